// The drawings' label rule in ZEKCAL (engine_reports label_places.h) against the main
// program's copy (model pzk_sheet.h), which lays out the fishing-port figures: the two
// programs link nothing of each other, so each has its own, and they must lay out every
// drawing alike. The same sheets (drawn from a fixed seed: texts turned or not, lines,
// hatch strokes, arrowheads, circles, fills and labels of every kind) go through both.
//
// Needs the main program's model headers; without them the comparison is skipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine_reports/label_places.h"

#if __has_include("model/pzk_sheet.h")
#include "model/pzk_sheet.h"
#endif

namespace {

#if __has_include("model/pzk_sheet.h")

// A small linear congruential generator: the same sheets on every machine.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : state_(seed) {}
  int In(int lo, int hi) {
    // The unsigned state wraps at 2^32, which the language defines, so no range check is needed
    // here.
    state_ = state_ * 1664525u + 1013904223u;
    // Both ends are included and hi must not be below lo: hi == lo - 1 would divide by zero. The
    // low 8 bits are shifted out because they repeat with short periods in a generator of this
    // kind.
    return lo + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }
  // True for the draws 0 to percent - 1, so 30 is true for 30 of the 100 values. Each call uses up
  // one draw and so shifts all that follow.
  bool Chance(int percent) { return In(0, 99) < percent; }

 private:
  std::uint32_t state_;
};

// One sheet in the types of both programs; whatever is written to one side must be written to the
// other, or the comparison means nothing.
struct Sheets {
  engine::DrawingSheet engine;
  model::PzkSheet main;
};

void AddRecord(Sheets& s, char letter, std::vector<int> v, const std::string& text, int label,
               bool breakable, std::vector<std::pair<int, int>> points = {}) {
  engine::SheetRecord& e = s.engine.records.emplace_back();
  model::PzkRecord& m = s.main.records.emplace_back();
  e.letter = m.letter = letter;
  e.label = m.label = label;
  e.breakable = m.breakable = breakable;
  // At most seven values are taken; a shorter list leaves the remaining ones as the new record had
  // them.
  for (std::size_t i = 0; i < v.size() && i < 7; ++i) e.v[i] = m.v[i] = v[i];
  e.text = m.text = text;
  for (const auto& [x, y] : points) {
    e.points.push_back({x, y});
    m.points.push_back({x, y});
  }
}

// MakeSheets picks from these with In(0, 7), so that bound must follow the number of entries.
const char* const kTexts[] = {
    "12.345",    "R.W.L   +1.500",         "ζ=55°31′30.29″",   "A",
    "b=11.250m", "p\\D1=320.000 kN/m\\U2", "γ=18.00,γ'=10.00", "グラウンドアンカー"};

// Each value is drawn once and stored on both sides, so a difference found later comes from the
// two rules and not from their input.
Sheets MakeSheets(std::uint32_t seed) {
  Draw d(seed);
  Sheets s;
  s.engine.height = s.main.height = d.In(8, 30);
  const int height = 100 * s.engine.height;
  const int records = d.In(10, 60);
  // label is the index of the open label, or -1 outside one; label_end is the record index just
  // past it.
  int label = -1, label_end = 0;
  for (int i = 0; i < records; ++i) {
    // now and then a label of one to three records
    if (label < 0 && d.Chance(30)) {
      engine::SheetLabel& el = s.engine.labels.emplace_back();
      model::PzkLabel& ml = s.main.labels.emplace_back();
      el.first = ml.first = i;
      // Opened at i = 5 with a draw of 2, the label covers records 5 and 6 and is closed in the
      // pass for 6.
      label_end = i + d.In(1, 3);
      el.lines_move = ml.lines_move = d.Chance(30);
      el.clear_of_hatches = ml.clear_of_hatches = d.Chance(30);
      if (d.Chance(20)) {
        el.framed = ml.framed = true;
        // The ranges keep left below right and top below bottom; height is at least 800, so the
        // last range is never empty.
        el.frame = {d.In(0, 400), d.In(0, 400), d.In(2000, 4300), d.In(600, height)};
        ml.frame = {el.frame.left, el.frame.top, el.frame.right, el.frame.bottom};
      }
      if (d.Chance(20)) el.clearance = ml.clearance = 10;
      el.leading = ml.leading = d.Chance(10);
      if (d.Chance(40)) {
        const int n = d.In(1, 8);
        // Taken before the places are added: a label refers to n consecutive entries of the
        // sheet's common list.
        el.first_place = ml.first_place = static_cast<int>(s.engine.places.size());
        el.places = ml.places = n;
        for (int k = 0; k < n; ++k) {
          const int dx = d.In(-300, 300), dy = d.In(-300, 300);
          const int angle = d.Chance(20) ? (d.Chance(50) ? 90 : 330) : engine::kKeepAngle;
          s.engine.places.push_back({dx, dy, angle});
          // Each program has its own mark for "keep the angle", so it is translated rather than
          // copied.
          s.main.places.push_back(
              {dx, dy, angle == engine::kKeepAngle ? model::kPzkKeepAngle : angle});
        }
      } else {
        const int step = d.Chance(50) ? 5 : 25;
        // The reaches are whole multiples of the step, 0 to 8 of them: up to 200 for a step of 25.
        el.search = {d.In(0, 8) * step, d.In(0, 8) * step, step, d.In(1, 3), d.In(1, 3)};
        ml.search = {el.search.reach_x, el.search.reach_y, step, el.search.wx, el.search.wy};
      }
      label = static_cast<int>(s.engine.labels.size()) - 1;
    }
    // Points fall up to 200 units outside the sheet, so that lines get clipped or dropped.
    const int x = d.In(-200, 4500), y = d.In(-200, height + 200);
    // Of the ten values four give a text, three a line, and one each a dimension line, an
    // arrowhead or circle, and a fill.
    const int kind = d.In(0, 9);
    if (kind <= 3) {
      const int angle = d.Chance(70) ? 0 : d.Chance(50) ? 90 : 330;
      const int size = d.Chance(50) ? 50 : 40;
      AddRecord(s, 'K', {x, y, size, size, angle, 2}, kTexts[d.In(0, 7)], label, false);
    } else if (kind <= 6) {
      // Only a line outside a label can be a hatch stroke.
      AddRecord(s, 'L', {x, y, x + d.In(-800, 800), y + d.In(-400, 400), d.In(0, 3), 2}, "", label,
                label < 0 && d.Chance(40));
    } else if (kind == 7) {
      AddRecord(s, 'Y', {x, y, x + d.In(-600, 600), y, 25, 12, 2}, "", label, false);
    } else if (kind == 8) {
      if (d.Chance(50))
        AddRecord(s, 'A', {x, y, 12, 2}, "", label, false);
      else
        AddRecord(s, 'P', {x, y, x + 40, y - 20, x + 40, y + 20, 2}, "", label, false);
    } else {
      AddRecord(s, 'D', {1, 3, 1, d.Chance(80) ? 1 : 0}, "0x000000 0xffcc99", label, false,
                {{x, y}, {x + 300, y}, {x + 300, y + 200}, {x, y + 200}});
    }
    if (label >= 0 && i + 1 >= label_end) {
      s.engine.labels.back().end = s.main.labels.back().end = i + 1;
      label = -1;
    }
  }
  // A label opened near the end may ask for more records than remain: with 20 records, one opened
  // at 19 for three would end at 22, so it is cut at 20.
  if (label >= 0) s.engine.labels.back().end = s.main.labels.back().end = records;
  return s;
}

TEST(LabelRuleTwin, TheMainProgramLaysOutEveryDrawingAsTheEngine) {
  int moved = 0, broken = 0, dropped = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    Sheets s = MakeSheets(seed);
    // Labels are settled in place, so the written positions are copied first to count the texts
    // that moved.
    const std::vector<engine::SheetRecord> before = s.engine.records;
    engine::settle_labels(s.engine);
    model::SettlePzkLabels(s.main);
    ASSERT_EQ(s.engine.records.size(), s.main.records.size()) << seed;
    for (std::size_t i = 0; i < s.engine.records.size(); ++i) {
      const engine::SheetRecord& e = s.engine.records[i];
      const model::PzkRecord& m = s.main.records[i];
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", record " << i << " " << e.letter);
      EXPECT_EQ(std::vector<int>(e.v, e.v + 7), std::vector<int>(m.v, m.v + 7));
      EXPECT_EQ(e.dropped, m.dropped);
      // Must stop the test on a difference, as the loop below uses the engine's count to index
      // both lists of pieces.
      ASSERT_EQ(e.pieces, m.pieces);
      for (int k = 0; k < e.pieces; ++k)
        EXPECT_EQ(s.engine.pieces[static_cast<std::size_t>(e.first_piece + k)],
                  s.main.pieces[static_cast<std::size_t>(m.first_piece + k)]);
      moved += e.letter == 'K' && (e.v[0] != before[i].v[0] || e.v[1] != before[i].v[1]);
      broken += e.pieces > 1;
      dropped += e.dropped;
    }
  }
  // the sheets reach every part of the rule
  EXPECT_GT(moved, 100);
  // These counts keep the test from passing on sheets where nothing was broken or dropped.
  EXPECT_GT(broken, 20);
  EXPECT_GT(dropped, 20);
}

TEST(LabelRuleTwin, TheSameSearchesAndBoxes) {
  // Reaches of up to 40 steps (1000 / 25) and a wy of 6 go beyond what MakeSheets draws.
  for (const engine::LabelSearch& s :
       {engine::LabelSearch{100, 100, 25, 1, 1}, engine::LabelSearch{1000, 100, 25, 1, 6},
        engine::LabelSearch{200, 200, 10, 1, 1}, engine::LabelSearch{150, 150, 10, 2, 1}}) {
    const auto& a = engine::search_places(s);
    const auto& b = model::PzkSearchPlaces({s.reach_x, s.reach_y, s.step, s.wx, s.wy});
    ASSERT_EQ(a.size(), b.size());
    // Compared index by index because the order counts: a label takes the first clear place.
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_EQ(std::vector<int>({a[i].dx, a[i].dy}), std::vector<int>({b[i].dx, b[i].dy})) << i;
  }
  // The angle 180 is tried only here; the drawn sheets use 0, 90 and 330.
  for (const char* t : kTexts)
    for (const int angle : {0, 90, 180, 330}) {
      const engine::TextBox a = engine::drawn_text_box(100, 500, 50, 50, angle, t);
      const model::PzkBox b = model::PzkTextBox(100, 500, 50, 50, angle, t);
      EXPECT_EQ(std::vector<int>({a.left, a.top, a.right, a.bottom}),
                std::vector<int>({b.left, b.top, b.right, b.bottom}))
          << t << " " << angle;
    }
  const auto a = engine::chain_places(true, 100, 5, {0, -60});
  const auto b = model::PzkChainPlaces(true, 100, 5, {0, -60});
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    EXPECT_EQ(std::vector<int>({a[i].dx, a[i].dy}), std::vector<int>({b[i].dx, b[i].dy})) << i;
}

#endif

}  // namespace
