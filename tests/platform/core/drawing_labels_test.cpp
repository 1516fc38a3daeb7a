// The drawings' label rule on what it knows of a drawing (its marks): the places a label
// searches, the boxes of drawn texts and lines cut to a frame, worked by hand; and drawn
// sheets read for what the rule promises: a label stands at its place or at one of its own,
// a moved one clear of the texts and lines that stay and inside its sheet, hatch strokes
// pass no text, no line leaves the sheet.
#include "platform/drawing_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "test_support/text_frame.h"

namespace {

// The nearest places first: a step across or up weighing one, of two as near the one
// that moves less across, then the one that moves up.
TEST(DrawingLabels, SearchPlacesNearestFirst) {
  std::vector<std::pair<int, int>> got;
  for (const plat::LabelPlace& p : plat::SearchPlaces({50, 25, 25, 1, 1}))
    got.push_back({p.dx, p.dy});
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, -25},
                                                   {0, 25},
                                                   {-25, 0},
                                                   {25, 0},
                                                   {-25, -25},
                                                   {-25, 25},
                                                   {25, -25},
                                                   {25, 25},
                                                   {-50, 0},
                                                   {50, 0},
                                                   {-50, -25},
                                                   {-50, 25},
                                                   {50, -25},
                                                   {50, 25}}));
  // A step across weighing twice: one up or down before one across.
  got.clear();
  for (const plat::LabelPlace& p : plat::SearchPlaces({25, 25, 25, 2, 1}))
    got.push_back({p.dx, p.dy});
  EXPECT_EQ(got,
            (std::vector<std::pair<int, int>>{
                {0, -25}, {0, 25}, {-25, 0}, {25, 0}, {-25, -25}, {-25, 25}, {25, -25}, {25, 25}}));
}

// A drawn text's box counts its bytes without the drawing markup, turned by its angle.
TEST(DrawingLabels, BoxOfADrawnText) {
  auto box = [](int angle, const char* text) {
    const plat::SheetBox b = plat::DrawnTextBox(100, 500, 50, 50, angle, text);
    return std::vector<int>{b.left, b.top, b.right, b.bottom};
  };
  // "p\D1=0.000 kN/m\U2": 14 of its 18 bytes show, 14 × 25 = 350.
  EXPECT_EQ(box(0, "p\\D1=0.000 kN/m\\U2"), (std::vector<int>{100, 450, 450, 500}));
  EXPECT_EQ(box(90, "p\\D1=0.000 kN/m\\U2"), (std::vector<int>{50, 150, 100, 500}));
  // Turned by 180°: to the left of the point and below it.
  EXPECT_EQ(box(180, "ab"), (std::vector<int>{50, 500, 100, 550}));
}

// Along a chain: slid in steps each way, the nearer first, row by row in the order given;
// each place once, and the place written is none of them.
TEST(DrawingLabels, ChainPlacesRowByRow) {
  auto offsets = [](const std::vector<plat::LabelPlace>& places) {
    std::vector<std::pair<int, int>> got;
    for (const plat::LabelPlace& p : places) got.push_back({p.dx, p.dy});
    return got;
  };
  EXPECT_EQ(
      offsets(plat::ChainPlaces(false, 10, 5, {0, 60})),
      (std::vector<std::pair<int, int>>{
          {5, 0}, {-5, 0}, {10, 0}, {-10, 0}, {0, 60}, {5, 60}, {-5, 60}, {10, 60}, {-10, 60}}));
  // An upright text slides along y, its rows are columns across.
  EXPECT_EQ(offsets(plat::ChainPlaces(true, 5, 5, {0, -60})),
            (std::vector<std::pair<int, int>>{{0, 5}, {0, -5}, {-60, 0}, {-60, 5}, {-60, -5}}));
  // At most eight rows are kept.
  const plat::LabelChain c = plat::ChainAlong(false, 5, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(c.row_count, 8);
  EXPECT_EQ(offsets(plat::ChainPlaces(c)).size(), 8u * 3u);
}

// A drawing text's bytes: CP932's (full-width two), without the markup that raises or
// lowers the character after it.
TEST(DrawingLabels, BytesOfADrawingText) {
  const std::pair<const char*, int> cases[] = {
      {"12.345", 6},  {"p\\D1=0.000 kN/m\\U2", 14},
      {"γ=18.00", 8}, {"ζ=55°31′30.29″", 18},
      {"\\Dγ", 2},    {"a\\", 2},  // a backslash at the end is a character
      {"\\X1", 3},                 // and so is one before another letter
      {"", 0},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(plat::DrawingTextBytes(text), bytes) << text;
}

// "グラウンドアンカー" (18 bytes, 450 by 50) turned to 330° about (100, 500): its foot
// runs to (489.7, 725), its head from (125, 456.7) to (514.7, 681.7).
TEST(DrawingLabels, BoxOfATurnedText) {
  const plat::SheetBox b = plat::TurnedTextBox(100, 500, 50, 50, 330, 18);
  EXPECT_EQ(std::vector<int>({b.left, b.top, b.right, b.bottom}),
            std::vector<int>({100, 457, 515, 725}));
}

TEST(DrawingLabels, ALineCutToItsFrame) {
  struct Case {
    std::vector<int> line;
    bool inside;
    std::vector<int> cut;
  };
  const plat::SheetBox frame{0, 0, 4300, 1000};
  const Case cases[] = {
      {{-100, 500, 500, 500}, true, {0, 500, 500, 500}},
      {{5000, 100, 6000, 100}, false, {}},
      {{-100, -100, 200, 200}, true, {0, 0, 200, 200}},
      {{4200, 900, 4400, 1100}, true, {4200, 900, 4300, 1000}},
      // leaves at x 4300, 4300/4400 of the way: y 0.977, to the nearest unit 1
      {{0, 0, 4400, 1}, true, {0, 0, 4300, 1}},
      {{100, 100, 200, 200}, true, {100, 100, 200, 200}},
  };
  for (const Case& c : cases) {
    int x1 = c.line[0], y1 = c.line[1], x2 = c.line[2], y2 = c.line[3];
    ASSERT_EQ(plat::ClipLine(frame, x1, y1, x2, y2), c.inside) << c.line[0] << " " << c.line[1];
    if (c.inside) {
      EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), c.cut) << c.line[0];
    }
  }
  // The box is closed: a line from its corner meets it, one a unit off does not.
  EXPECT_TRUE(plat::SegmentMeets({0, 0, 10, 10}, 10, 0, 20, 0));
  EXPECT_FALSE(plat::SegmentMeets({0, 0, 10, 10}, 11, 0, 20, 0));
}

// A fill drawn after a label would hide it: the label moves off it. One drawn before lies
// under it (a block's hatch under its letter): the label stays.
TEST(DrawingLabels, AFillDrawnAfterALabelMovesIt) {
  // "12.345" in size 40 at (100, 300): 100..220 by 260..300; the fill 90..300 by 250..310.
  const std::vector<plat::SheetPoint> fill = {{90, 250}, {300, 250}, {300, 310}, {90, 310}};
  for (const bool fill_first : {true, false}) {
    plat::LabelSheet s;
    s.Clear(10);
    if (fill_first) s.AddFill(fill);
    s.BeginLabel(plat::LabelSearch{100, 100, 25, 1, 1});
    s.AddText(100, 300, 40, 40, 0, 6);
    s.EndLabel();
    if (!fill_first) s.AddFill(fill);
    plat::SettleLabels(s);
    const plat::SheetMark& t = s.marks[fill_first ? 1 : 0];
    // Clear of the fill by a unit: 51 up or down at least; across it would take 131 to the
    // left. Of the steps of 25 within 100 the nearest is 75 up.
    EXPECT_EQ(std::vector<int>({t.x, t.y}),
              fill_first ? std::vector<int>({100, 300}) : std::vector<int>({100, 225}));
  }
}

// ---- drawn sheets ----

// A small linear congruential generator: the same sheets on every machine.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : state_(seed) {}
  int In(int lo, int hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  }
  bool Chance(int percent) { return In(0, 99) < percent; }

 private:
  std::uint32_t state_;
};

// A text's rectangle in its own frame: along its baseline and up from it.
struct Rect {
  test_support::TextFrame frame;
  double len = 0, h = 0;
};
Rect RectOf(const plat::SheetMark& t) {
  return {test_support::TextFrame(t.x, t.y, t.angle), t.bytes * t.w / 2.0, double(t.h)};
}

// Whether the segment has a point in the text's rectangle shrunk by `in`.
bool Enters(const Rect& r, double in, double x1, double y1, double x2, double y2) {
  if (2 * in >= r.len || 2 * in >= r.h) return false;
  return r.frame.SegmentIn(in, -r.h + in, r.len - in, -in, x1, y1, x2, y2);
}

struct Box {
  double left, top, right, bottom;
};
// An upright or level text's box: along the baseline and up, or up from its point.
Box BoxOf(const plat::SheetMark& t) {
  const double len = t.bytes * t.w / 2;
  if (t.angle == 90) return {double(t.x - t.h), t.y - len, double(t.x), double(t.y)};
  return {double(t.x), double(t.y - t.h), t.x + len, double(t.y)};
}
bool Within(const Box& a, const Box& b, double gap) {
  return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap &&
         b.top < a.bottom + gap;
}

struct Sheet {
  plat::LabelSheet s;
  std::vector<plat::LabelPlace> places;  // each label's own places, as given
};

// Texts level, upright or turned, lines (hatch strokes among them), dimension lines,
// arrowheads, rectangular fills, and labels of one to three of them with every kind of
// places, frames, clearances and leads; some of it off the sheet.
plat::LabelSheet MakeSheet(std::uint32_t seed) {
  Draw d(seed);
  plat::LabelSheet s;
  s.Clear(d.In(8, 30));
  const int height = 100 * s.height;
  const int marks = d.In(10, 60);
  int label_end = -1;
  for (int i = 0; i < marks; ++i) {
    if (label_end < 0 && d.Chance(30)) {
      label_end = i + d.In(1, 3);
      const bool lines_move = d.Chance(30), clear_of_hatches = d.Chance(30);
      const int kind = d.In(0, 9);
      if (kind < 4) {
        std::vector<plat::LabelPlace> places;
        for (int k = d.In(1, 8); k > 0; --k)
          places.push_back({d.In(-300, 300), d.In(-300, 300),
                            d.Chance(20) ? (d.Chance(50) ? 90 : 330) : plat::kKeepAngle});
        s.BeginLabel(places, lines_move, clear_of_hatches);
      } else if (kind < 6) {
        s.BeginLabel(plat::ChainAlong(d.Chance(50), d.In(1, 8) * 25, d.Chance(50) ? 5 : 25,
                                      {0, d.In(-80, 80), d.In(-80, 80)}),
                     lines_move, clear_of_hatches);
      } else {
        const int step = d.Chance(50) ? 5 : 25;
        s.BeginLabel(
            plat::LabelSearch{d.In(0, 8) * step, d.In(0, 8) * step, step, d.In(1, 3), d.In(1, 3)},
            lines_move, clear_of_hatches);
      }
      if (d.Chance(20))
        s.LabelFrame({d.In(0, 400), d.In(0, 400), d.In(2000, 4300), d.In(600, height)});
      if (d.Chance(20)) s.LabelClearance(10);
      if (d.Chance(10)) s.LabelLeads();
    }
    const int x = d.In(-200, 4500), y = d.In(-200, height + 200);
    const int kind = d.In(0, 9);
    if (kind <= 3) {
      const int angle = d.Chance(70) ? 0 : d.Chance(50) ? 90 : 330;
      const int size = d.Chance(50) ? 50 : 40;
      s.AddText(x, y, size, size, angle, d.In(1, 18));
    } else if (kind <= 6) {
      s.AddLine(x, y, x + d.In(-800, 800), y + d.In(-400, 400), label_end < 0 && d.Chance(40));
    } else if (kind == 7) {
      s.AddDimension(x, y, x + d.In(-600, 600), y);
    } else if (kind == 8) {
      s.AddMark({x - 12, y - 12, x + 12, y + 12});
    } else {
      s.AddFill({{x, y}, {x + 300, y}, {x + 300, y + 200}, {x, y + 200}});
    }
    if (label_end >= 0 && i + 1 >= label_end) {
      s.EndLabel();
      label_end = -1;
    }
  }
  s.EndLabel();
  return s;
}

// Whether (dx, dy, angle) is the label's written place or one of its own.
bool OneOfItsPlaces(const plat::LabelSheet& s, const plat::SheetLabel& l, int dx, int dy, int angle,
                    int written_angle) {
  if (dx == 0 && dy == 0 && angle == written_angle) return true;
  if (l.places > 0) {
    for (int k = 0; k < l.places; ++k) {
      const plat::LabelPlace& p = s.places[static_cast<std::size_t>(l.first_place + k)];
      if (p.dx == dx && p.dy == dy &&
          (p.angle == plat::kKeepAngle ? written_angle : p.angle) == angle)
        return true;
    }
    return false;
  }
  if (angle != written_angle) return false;
  if (l.chained) {
    const plat::LabelChain& c = l.chain;
    const int along = c.upright ? dy : dx, across = c.upright ? dx : dy;
    return std::abs(along) <= c.reach && along % c.step == 0 &&
           std::find(c.rows.begin(), c.rows.begin() + c.row_count, across) !=
               c.rows.begin() + c.row_count;
  }
  const plat::LabelSearch& q = l.search;
  return std::abs(dx) <= q.reach_x && std::abs(dy) <= q.reach_y && dx % q.step == 0 &&
         dy % q.step == 0;
}

TEST(DrawingLabels, DrawnSheetsKeepWhatTheRulePromises) {
  using Kind = plat::SheetMark::Kind;
  int moved = 0, broken = 0, dropped = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    plat::LabelSheet s = MakeSheet(seed);
    const std::vector<plat::SheetMark> written = s.marks;
    plat::SettleLabels(s);
    const double sheet_bottom = 100.0 * s.height;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Every line left is inside the sheet and on the line written; a line left out has no
    // point on the sheet.
    auto pieces_of = [&](const plat::SheetMark& m) {
      std::vector<std::array<int, 4>> p;
      if (m.dropped) return p;
      if (m.pieces == 0) p.push_back({m.x1, m.y1, m.x2, m.y2});
      for (int k = 0; k < m.pieces; ++k)
        p.push_back(s.pieces[static_cast<std::size_t>(m.first_piece + k)]);
      return p;
    };
    for (std::size_t i = 0; i < s.marks.size(); ++i) {
      const plat::SheetMark& m = s.marks[i];
      if (m.kind != Kind::line && m.kind != Kind::dimension) continue;
      const plat::SheetMark& w = written[i];
      const bool moves = w.label >= 0 && s.labels[static_cast<std::size_t>(w.label)].lines_move;
      SCOPED_TRACE(testing::Message() << "line " << i);
      if (m.dropped) {
        ++dropped;
        // (a hatch stroke may lie wholly under a text; a line may touch the sheet's edge)
        if (!moves && !(w.breakable && w.label < 0)) {
          EXPECT_FALSE(test_support::SegmentInBox(0.5, 0.5, 4299.5, sheet_bottom - 0.5, w.x1, w.y1,
                                                  w.x2, w.y2))
              << w.x1 << " " << w.y1 << " " << w.x2 << " " << w.y2;
        }
        continue;
      }
      broken += m.pieces > 1;
      for (const auto& p : pieces_of(m)) {
        EXPECT_TRUE(p[0] >= 0 && p[0] <= 4300 && p[2] >= 0 && p[2] <= 4300) << p[0] << " " << p[2];
        EXPECT_TRUE(p[1] >= 0 && p[1] <= sheet_bottom && p[3] >= 0 && p[3] <= sheet_bottom);
        if (moves) continue;
        // on the written line, to the nearest unit
        const double lx = w.x2 - w.x1, ly = w.y2 - w.y1, n = std::hypot(lx, ly);
        for (const auto& [px, py] : {std::pair{p[0], p[1]}, {p[2], p[3]}})
          EXPECT_LE(std::abs(lx * (py - w.y1) - ly * (px - w.x1)) / n, 1.0);
      }
      if (m.kind != Kind::line || !m.breakable || m.label >= 0) continue;
      // a hatch stroke passes no text
      for (const plat::SheetMark& t : s.marks) {
        if (t.kind != Kind::text) continue;
        for (const auto& p : pieces_of(m)) {
          EXPECT_FALSE(Enters(RectOf(t), 0.5, p[0], p[1], p[2], p[3]))
              << "stroke " << p[0] << " " << p[1] << " " << p[2] << " " << p[3] << " over text at "
              << t.x << " " << t.y;
        }
      }
    }
    // A text outside the labels stays; a label's texts move together, to one of its places;
    // a moved label stands inside its sheet and frame, its clearance from every level or
    // upright text that stays, clear of the lines that stay but hatch strokes (they may
    // graze its margin, a tenth of its height), of arrowheads and of fills drawn after it.
    for (int id = 0; id < static_cast<int>(s.labels.size()); ++id) {
      const plat::SheetLabel& l = s.labels[static_cast<std::size_t>(id)];
      SCOPED_TRACE(testing::Message() << "label " << id);
      int dx = 0, dy = 0;
      bool first = true, any_moved = false;
      for (int i = l.first; i < l.end; ++i) {
        const plat::SheetMark& t = s.marks[static_cast<std::size_t>(i)];
        const plat::SheetMark& w = written[static_cast<std::size_t>(i)];
        if (t.kind != Kind::text) continue;
        if (first) dx = t.x - w.x, dy = t.y - w.y, first = false;
        EXPECT_EQ(t.x - w.x, dx);
        EXPECT_EQ(t.y - w.y, dy);
        EXPECT_TRUE(OneOfItsPlaces(s, l, t.x - w.x, t.y - w.y, t.angle, w.angle))
            << t.x - w.x << " " << t.y - w.y << " " << t.angle;
        any_moved = any_moved || t.x != w.x || t.y != w.y || t.angle != w.angle;
      }
      if (!any_moved) continue;
      ++moved;
      const double clearance = l.clearance < 0 ? plat::kLabelClearance : l.clearance;
      for (int i = l.first; i < l.end; ++i) {
        const plat::SheetMark& t = s.marks[static_cast<std::size_t>(i)];
        if (t.kind != Kind::text || (t.angle != 0 && t.angle != 90)) continue;
        const Box b = BoxOf(t);
        EXPECT_TRUE(b.left >= 0 && b.right <= 4300 && b.top >= 0 && b.bottom <= sheet_bottom);
        if (l.framed) {
          EXPECT_TRUE(b.left >= l.frame.left && b.right <= l.frame.right && b.top >= l.frame.top &&
                      b.bottom <= l.frame.bottom);
        }
        const double margin = std::max(1, t.h / 10);
        for (std::size_t k = 0; k < s.marks.size(); ++k) {
          const plat::SheetMark& o = s.marks[k];
          if (o.label >= 0) continue;
          if (o.kind == Kind::text && (o.angle == 0 || o.angle == 90)) {
            EXPECT_FALSE(Within(b, BoxOf(o), clearance)) << "text at " << o.x << " " << o.y;
          }
          if ((o.kind == Kind::line && !o.breakable) || o.kind == Kind::dimension) {
            for (const auto& p : pieces_of(o)) {
              EXPECT_FALSE(Enters(RectOf(t), margin, p[0], p[1], p[2], p[3]))
                  << "line " << p[0] << " " << p[1] << " " << p[2] << " " << p[3];
            }
          }
          const Box o_box{double(o.box.left), double(o.box.top), double(o.box.right),
                          double(o.box.bottom)};
          if (o.kind == Kind::mark || (o.kind == Kind::fill && static_cast<int>(k) > l.first)) {
            EXPECT_FALSE(Within(b, o_box, 1))
                << "mark or fill at " << o.box.left << " " << o.box.top;
          }
        }
      }
    }
  }
  // the sheets reach every part of the rule
  EXPECT_GT(moved, 100);
  EXPECT_GT(broken, 20);
  EXPECT_GT(dropped, 20);
}

}  // namespace
