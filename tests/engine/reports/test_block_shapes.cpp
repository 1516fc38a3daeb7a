// Block shape drawings: the collection's drawings by slot, the sheet layout from the
// closed form, and the view records of caissons and cellular blocks.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_control/outlines.h"
#include "engine_control/settings.h"
#include "engine_reports/block_shapes.h"
#include "platform/cp932.h"

namespace {

using namespace body_test;

class BlockShapes : public BodyTest {
 protected:
  // W = L = 10, H = 12, slab 0.5, walls 0.4, partitions 0.2, haunch 0.3, n × m cells.
  static CaissonPart& caisson(int slot, int n = 1, int m = 1, int type = 2) {
    EngineBlock& b = eng.block[slot];
    b.type = type;
    eng.block_label[slot] = slot;
    b.caisson = CaissonPart{};
    CaissonPart& c = b.caisson;
    c.name = "ケーソン";
    c.footing_kind = 5;
    c.place_y = -12.0;
    c.width = c.length = 10.0;
    c.height = 12.0;
    c.bottom_slab = type == 2 ? 0.5 : 0.0;
    c.side_wall_across = c.side_wall_along = 0.4;
    c.partition_across = c.partition_along = 0.2;
    c.haunch_width = c.haunch_height = 0.3;
    c.cells_across = n;
    c.cells_along = m;
    for (int k = 0; k < n; ++k) c.cell_across[k] = (9.2 - (n - 1) * 0.2) / n;
    for (int k = 0; k < m; ++k) c.cell_along[k] = (9.2 - (m - 1) * 0.2) / m;
    c.gamma = {24.0, 13.9, 0, 0, 0, 0};
    return c;
  }
  static void band(CaissonPart& c, int lowered) {
    c.band_sw = 1;
    c.band_partition_lowered = lowered;
    c.band_depth = 1.0;
    c.band_height = 0.5;
    c.band_haunch = 0.3;
    c.band_side_width = c.band_partition_width = 0.2;
  }
  static std::vector<std::string> names() {
    make_block_outlines();
    std::vector<std::string> n;
    EXPECT_EQ(skjkns_pza(n), 0);
    return n;
  }
  // The records of the collection by comment group ("" before the first comment).
  static std::map<std::string, std::vector<std::string>> groups() {
    std::ifstream in("01SKJKNS.PZA", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = plat::FromCp932Lossy(ss.str());
    std::map<std::string, std::vector<std::string>> g;
    std::string group;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      const std::string l = text.substr(at, end - at);
      if (!l.empty() && l[0] == '#') group = l.substr(1);
      else g[group].push_back(l);
      at = end + 2;
    }
    return g;
  }
  static int kind_count(const std::vector<std::string>& records, char kind) {
    int n = 0;
    for (const std::string& r : records) {
      std::istringstream is(r);
      std::string letter;
      int v[6];
      is >> letter >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5];
      if (letter == "L" && v[4] == kind - '0') ++n;
    }
    return n;
  }
  void SetUp() override {
    BodyTest::SetUp();
    engine_settings.page_no[1] = 1;
  }
};

TEST_F(BlockShapes, NoBlockOfTheKindsWritesNoCollection) {
  rectangle(0, 0, 0.0, -5.0, 4.0, 5.0, 20, 10, 20);
  std::vector<std::string> n{"x"};
  EXPECT_EQ(skjkns_pza(n), -1);
  EXPECT_TRUE(n.empty());
  EXPECT_FALSE(std::filesystem::exists("01SKJKNS.PZA"));
}

TEST_F(BlockShapes, DrawingsNamedBySlotInSlotOrderWithFrameAndTitle) {
  caisson(4);
  caisson(1, 1, 1, 3).name = "セルラー";
  EXPECT_EQ(names(), (std::vector<std::string>{"BLKSNP01.PZK", "BLKSNP04.PZK"}));
  const auto g = groups();
  const std::vector<std::string>& head = g.at("");
  ASSERT_GE(head.size(), 9u);
  EXPECT_EQ(head[0], "BLKSNP01.PZK");
  EXPECT_EQ(head[1], "46  65");
  EXPECT_EQ(head[2], "L  100  100 4000  100 0 3");
  EXPECT_EQ(head[3], "L 4000  100 4000 6000 0 3");
  EXPECT_EQ(head[4], "L 4000 6000  100 6000 0 3");
  EXPECT_EQ(head[5], "L  100 6000  100  100 0 3");
  EXPECT_EQ(head[6], "L  100  300 4000  300 0 3");
  EXPECT_EQ(head[7], "K  300  250  100  100 0 2");  // codes as " %d", the house record form
  EXPECT_EQ(head[8], " 〈 セルラー 〉");
}

// W1 = 10, H1 = 12 (section), Ws = 10 (side), Hh = 10 (plan), t = 50:
// s = min(3000 / 20, 4200 / 22) = 150; Y1 = 1800 + 300 + 600 = 2700; X2 = 200 + 1500 +
// 300 + 100 = 2100; Y3 = 2700 + 300 + 1500 + 300 = 4800. The section's top at 900.
TEST_F(BlockShapes, SheetLayoutByHand) {
  caisson(0);
  names();
  const BlockShapeDrawing& g = block_shape;
  EXPECT_DOUBLE_EQ(g.scale, 150.0);
  EXPECT_EQ(g.origin_y[0], 2700);
  EXPECT_EQ(g.origin_x[1], 2100);
  EXPECT_EQ(g.origin_y[1], 2700);
  EXPECT_EQ(g.origin_x[2], 200);
  EXPECT_EQ(g.origin_y[2], 4800);
  EXPECT_EQ(g.sheet_y(0, g.view[0].y_max), 900);
  // The side view's rectangle: (0,0)-(0,H) from (2100, 2700) up 1800.
  const auto g2 = groups();
  const auto& side = g2.at("側面図-本体");
  ASSERT_EQ(side.size(), 4u);
  EXPECT_EQ(side[0], "L 2100 2700 2100  900 0 2");
}

// Three cells across with a lowered band: 3 × 13 segments less the two partition tops
// of each side, plus two joins; not lowered: all 39.
TEST_F(BlockShapes, LoweredPartitionsJoinTheCellTops) {
  band(caisson(0, 3, 1), 1);
  names();
  EXPECT_EQ(groups().at("断面図-室構成").size(), 37u);
  EXPECT_EQ(groups().at("側面図-室構成").size(), 13u);
  band(eng.block[0].caisson, 0);
  names();
  EXPECT_EQ(groups().at("断面図-室構成").size(), 39u);
}

TEST_F(BlockShapes, PlanCellsUnderTheBandAreHidden) {
  band(caisson(0, 2, 2), 0);
  names();
  auto g = groups();
  EXPECT_EQ(kind_count(g.at("平面図-室構成"), '1'), 4 * 8);
  EXPECT_EQ(kind_count(g.at("平面図-鉢巻き"), '0'), 4 * 8);
  eng.block[0].caisson.band_sw = 0;
  names();
  g = groups();
  EXPECT_EQ(kind_count(g.at("平面図-室構成"), '0'), 4 * 8);
  EXPECT_EQ(g.count("平面図-鉢巻き"), 0u);
}

// Side-wall option 2: the first cell starts at x = 0, its band octagon at bs + hv.
TEST_F(BlockShapes, HarbourWallOnlyStartsTheCellsAtZero) {
  CaissonPart& c = caisson(0);
  band(c, 0);
  c.side_walls = 2;
  caisson_view_points(0);
  EXPECT_DOUBLE_EQ(block_shape.h_x[4], 0.0);
  EXPECT_DOUBLE_EQ(block_shape.h_x[5], 0.3);  // q1 = x + hh
  c.side_walls = 0;
  caisson_view_points(0);
  EXPECT_DOUBLE_EQ(block_shape.h_x[4], 0.4);
}

// Footing lines after the cell octagons: kind 5 none, 3 sea side (four, at negative x),
// 7 land side (three); plan points 4 + 8 + footing points.
TEST_F(BlockShapes, FootingLinesByKind) {
  CaissonPart& c = caisson(0);
  c.footing_width = 1.0, c.footing_height = 0.5, c.footing_haunch = 0.3;
  struct Case {
    int kind;
    size_t lines, points;
  } cases[] = {{5, 0, 0}, {3, 4, 4}, {4, 3, 2}, {7, 3, 2}, {6, 4, 4}, {1, 8, 8}, {2, 6, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    c.footing_kind = k.kind;
    names();
    EXPECT_EQ(kind_count(groups().at("平面図-室構成"), '0'), 8 + int(k.lines));
    EXPECT_EQ(block_shape.h_x.size(), 0u);  // released after the drawing
    caisson_view_points(0);
    EXPECT_EQ(block_shape.h_x.size(), 12u + k.points);
  }
}

// A cellular block's side-view cells reach the bottom: points 5 to 8 at y 0, 6 and 7 at
// hh from the cell faces.
TEST_F(BlockShapes, CellularCellsToTheBottom) {
  caisson(0, 1, 1, 3);
  caisson_view_points(0);
  const auto& y = block_shape.s_y;
  const auto& x = block_shape.s_x;
  for (int p = 5; p <= 8; ++p) EXPECT_DOUBLE_EQ(y[4 + p], 0.0);
  EXPECT_DOUBLE_EQ(x[4 + 6], 0.4 + 0.3);
  EXPECT_DOUBLE_EQ(x[4 + 7], 0.4 + 9.2 - 0.3);
  names();
  EXPECT_EQ(groups().at("断面図-室構成").size(), 2u);
}

}  // namespace

namespace {

using namespace body_test;

// Records of a chain written into a scratch drawing file.
class DimensionChains : public BodyTest {
 protected:
  std::vector<std::string> write(const std::vector<double>& v, int alternate, bool up = false) {
    {
      DrawingWriter out;
      EXPECT_TRUE(out.Open("chain.PZK"));
      if (up)
        caisson_dim_chain_up(1000, 2000, v, alternate, out);
      else
        caisson_dim_chain_across(0, 1000, v, alternate, out);
      out.Close();
    }
    std::ifstream in("chain.PZK", std::ios::binary);
    std::vector<std::string> records;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      records.push_back(l);
    }
    return records;
  }
  void SetUp() override {
    BodyTest::SetUp();
    block_shape.text_unit = 50;
  }
};

// 0.25 at s = 108 spans 27 units; its text "0.250" takes tw = 5·50/2 = 125. With 2.0 next
// (27 + 216 > 150) it starts at the segment start x = 108; with 0.5 next (27 + 54) and
// no segment before index 1 counted (27 + 200 > 150) it ends at the segment end:
// trunc(2.25·108) − 125 = 118.
TEST_F(DimensionChains, NarrowSegmentTexts) {
  block_shape.scale = 108.0;
  auto r = write({1.0, 0.25, 2.0}, 1);
  ASSERT_EQ(r.size(), 8u);  // 2 ticks, 3 texts with their lines
  EXPECT_EQ(r[3], "L  135  990  135 1010 0 2");  // tick at trunc(1.25·108), ±k(0.2)
  EXPECT_EQ(r[4], "K  108  980   50   50 0 2");
  EXPECT_EQ(r[5], "0.250");
  r = write({2.0, 0.25, 0.5}, 1);
  EXPECT_EQ(r[4], "K  118  980   50   50 0 2");
}

// Alternation −1: above (base − 20), below (base + 70), above; 1: all above. The last
// value has no inner tick. Centred: (prev + x)/2 − tw/2 with tw/2 = 125/2 = 62.
TEST_F(DimensionChains, AlternationAndLastTick) {
  block_shape.scale = 100.0;
  auto r = write({3.0, 3.0, 3.0}, -1);
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[0], "L  300  990  300 1010 0 2");
  EXPECT_EQ(r[1], "K   88  980   50   50 0 2");  // (0 + 300)/2 − 62
  EXPECT_EQ(r[4], "K  388 1070   50   50 0 2");
  EXPECT_EQ(r[6], "K  688  980   50   50 0 2");
  r = write({3.0, 3.0, 3.0}, 1);
  EXPECT_EQ(r[4], "K  388  980   50   50 0 2");
  // Up: texts at x − 20 reading upwards, centred at (prev + y)/2 + 62.
  r = write({3.0, 3.0}, 1, true);
  EXPECT_EQ(r[0], "L  990 1700 1010 1700 0 2");
  EXPECT_EQ(r[1], "K  980 1912   50   50 90 2");
  // Values of 0 are passed over: no tick, no text (the 3.0 is not last: its tick stays).
  r = write({0.0, 3.0, 0.0}, 1);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[2], "3.000");
}

// Inside a drawing's texts a chain text moves clear of what was written before it; the bare
// chain writer (no DimensionTexts) places it as the chain puts it. At s = 100 the values
// 1.25, 1.25 (alternation 1, all above at base - 20 = 980): the first centred at
// (0 + 125)/2 - 62 = 0, its box 0 .. 125; the second (tw = 125 not under its 125 units) at
// its segment start 125, against the first: slid by the clearance 10 to 135.
TEST_F(DimensionChains, InsideADrawingATextMovesClearOfTheTextsBefore) {
  block_shape.scale = 100.0;
  auto r = write({1.25, 1.25}, 1);
  EXPECT_EQ(r[3], "K  125  980   50   50 0 2");
  {
    const DimensionTexts texts;
    r = write({1.25, 1.25}, 1);
  }
  EXPECT_EQ(r[1], "K    0  980   50   50 0 2");
  EXPECT_EQ(r[3], "K  135  980   50   50 0 2");
  // A title over the whole row (x -500 .. 300, y 900 .. 980): 3.0 centred at 88 would need
  // more than half its width of sliding; it goes to the row away from the view (down),
  // base + 70 = 1070, its box 1020 .. 1070 clear of the title.
  {
    const DimensionTexts texts;
    note_drawing_text(-500, 980, 80, 0, "XXXXXXXXXXXXXXXXXXXX");
    r = write({3.0}, 1);
  }
  EXPECT_EQ(r[0], "K   88 1070   50   50 0 2");
  // Upright, the text at the column's start against a text below it (y 2000 .. 2125 over
  // 1990 .. 2040 at x 960 .. 980): slid up to end at 1990 - 10 = 1980.
  {
    const DimensionTexts texts;
    note_drawing_text(930, 2040, 50, 0, "0.4");
    r = write({0.6, 9.0}, 1, true);
  }
  EXPECT_EQ(r[1], "K  980 1980   50   50 90 2");
  r = write({0.6, 9.0}, 1, true);
  EXPECT_EQ(r[1], "K  980 2000   50   50 90 2");
}

// Footing kind 5, side walls both, three cells: 17 values below the section, the first
// text the wall's; no outer plan chain; a cellular block's side column only H − 0 − 0 and
// no outer column; the caisson's outer column at R + k(4.6) = R + 229.
TEST_F(BlockShapes, CaissonDimensions) {
  caisson(0, 3, 1);
  names();
  auto g = groups();
  const auto& low = g.at("断面図-下側寸法");
  int texts = 0;
  std::string first;
  for (size_t i = 0; i < low.size() && low[i].rfind("#", 0) != 0; ++i)
    if (low[i].rfind("K", 0) == 0 && ++texts == 1) first = low[i + 1];
  EXPECT_EQ(first, "0.400");
  const BlockShapeDrawing& s = block_shape;
  const int R2 = s.origin_x[1] + int(std::trunc(s.view[1].width * s.scale));
  bool outer = false;
  for (const std::string& r : g.at("断面図-右側－左 寸法"))
    if (r.rfind(plat::CFormat("L %4d", R2 + 229), 0) == 0) outer = true;
  EXPECT_TRUE(outer);
  caisson(0, 1, 1, 3);
  names();
  g = groups();
  outer = false;
  for (const std::string& r : g.at("断面図-右側－左 寸法"))
    if (r.rfind(plat::CFormat("L %4d", R2 + 229), 0) == 0) outer = true;
  EXPECT_FALSE(outer);
}

}  // namespace
