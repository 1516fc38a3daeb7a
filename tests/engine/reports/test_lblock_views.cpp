// L-shaped block shape drawings: point lists and layout by hand, the records the report
// drawing and the plot differ in, the dimension chain placement, and the inclined wall's
// dimensions.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_control/outlines.h"
#include "engine_control/settings.h"
#include "engine_reports/block_shapes.h"
#include "platform/cp932.h"

namespace {

using namespace body_test;

// Counts the segments of each view; keeps those of the plan.
struct Counter : ViewSink {
  int per_view[3] = {};
  std::vector<std::array<double, 4>> plan;
  void Comment(const char*) override {}
  void Segment(int v, double x1, double y1, double x2, double y2, int) override {
    ++per_view[v];
    if (v == 2) plan.push_back({x1, y1, x2, y2});
  }
};

class LBlockViews : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    block_shape = BlockShapeDrawing{};
  }
  // H 10, slab 1.0, counterfort back face 2.0, footing 0.8 high and 1.0 long, L 8.0,
  // front wall 0.6, counterfort top 2.0, B 10.0, counterfort 0.5, haunch 0.3,
  // footing haunch 0.4, one counterfort in the middle.
  static LBlockPart& lblock(int shape, int n = 1) {
    EngineBlock& b = eng.block[0];
    b.type = 5;
    eng.block_label[0] = 0;
    b.lblock = LBlockPart{};
    LBlockPart& l = b.lblock;
    l.name = "L型ブロック";
    l.lshape = shape;
    l.counterforts = n;
    l.place_y = -10.0;
    l.total_height = 10.0, l.bottom_slab = 1.0, l.rib_back_height = 2.0;
    l.footing_height = 0.8, l.total_depth = 8.0, l.front_wall = 0.6;
    l.rib_top_length = 2.0, l.footing_length = 1.0, l.total_width = 10.0;
    l.rib_thickness = 0.5, l.haunch_width = 0.3, l.footing_haunch = 0.4;
    l.rib_list2[0] = n == 1 ? 4.75 : 1.75;  // (B − Bb − Tf)/2 with Bb 6.0
    l.rib_list2[1] = n == 1 ? 0.0 : 5.5;
    l.gamma = {24.0, 24.0, 0, 0, 0, 0};
    return l;
  }
  static std::vector<std::string> records(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> r;
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      r.push_back(plat::FromCp932Lossy(l));
    }
    return r;
  }
  static bool has(const std::vector<std::string>& r, const std::string& want) {
    for (const std::string& l : r)
      if (l == want) return true;
    return false;
  }
};

// Shape 1: point counts 14, 8n + 8, 8n + 12; the footing level top ends at La − Sa; the
// counterfort's back edge meets the back face at Tt + Hf. Two counterforts: the second's
// left face at g0 + Tf + g1 = 7.75, in the plan at B − 7.75 = 2.25.
TEST_F(LBlockViews, GeneralPointsByHand) {
  lblock(1, 2);
  lblock_view_points(0);
  const BlockShapeDrawing& g = block_shape;
  ASSERT_EQ(g.d_x.size(), 14u);
  EXPECT_EQ(g.s_x.size(), 24u);
  EXPECT_EQ(g.h_x.size(), 28u);
  EXPECT_DOUBLE_EQ(g.d_x[2], 1.0 - 0.4);
  EXPECT_DOUBLE_EQ(g.d_y[3], 0.8 + 0.4);
  EXPECT_DOUBLE_EQ(g.d_x[7], 9.0);
  EXPECT_DOUBLE_EQ(g.d_y[7], 3.0);
  EXPECT_DOUBLE_EQ(g.d_x[12], 1.0 + 0.6 + 0.3);
  EXPECT_DOUBLE_EQ(g.s_x[6 + 5], 7.75 - 0.3);  // c = 11 of counterfort 1
  EXPECT_DOUBLE_EQ(g.h_y[6 + 7 + 1], 10.0 - 7.75);
  EXPECT_DOUBLE_EQ(g.h_x[26], 1.0 - 0.4);  // footing haunch edge, shape 1 only

  // Without a back face (Hf 0) the edge slopes to the haunch: q = (L − Tz − Lf)·Sh/(H − Tt).
  lblock(2).rib_back_height = 0.0;
  lblock_view_points(0);
  const double q = (8.0 - 0.6 - 2.0) * 0.3 / (10.0 - 1.0);
  EXPECT_DOUBLE_EQ(g.d_x[7], 1.0 + 8.0 - q);
  EXPECT_DOUBLE_EQ(g.d_y[7], 1.0 + 0.3);
  EXPECT_DOUBLE_EQ(g.h_x[7 + 2], 9.0 - q);
  EXPECT_EQ(g.h_x.size(), 18u);
  EXPECT_DOUBLE_EQ(g.d_x[2], 0.0);  // shape 2: the footing top is one sloping line 1–3
}

// A section 9.2 wide and 10.0 high, a side view 10.0 wide and a plan 10.0 high: scale
// 2700 / 19.2 = 140.625, section at (400, 2306), side view at (2193, 2306), plan at
// (400, 4312).
TEST_F(LBlockViews, SheetLayoutOfTheStatedCase) {
  LBlockPart& l = lblock(4);
  l.footing_length = l.footing_height = l.footing_haunch = 0.0;
  l.total_depth = 9.2;
  lblock_view_points(0);
  lblock_view_extents();
  lblock_sheet_layout();
  const BlockShapeDrawing& g = block_shape;
  EXPECT_DOUBLE_EQ(g.scale, 140.625);
  EXPECT_EQ(g.origin_x[0], 400);
  EXPECT_EQ(g.origin_y[0], 2306);
  EXPECT_EQ(g.origin_x[1], 2193);
  EXPECT_EQ(g.origin_y[1], 2306);
  EXPECT_EQ(g.origin_x[2], 400);
  EXPECT_EQ(g.origin_y[2], 4312);
}

// The report drawing leaves out each counterfort's back end in the plan and adds two
// diagonals per counterfort without back face; the plot does the opposite.
TEST_F(LBlockViews, DrawingAndPlotSegmentsDiffer) {
  struct Case {
    int shape, n;
    double hf;
    int section, side, plan_drawing, plan_plot;
  };
  // Section 15 lines; side 4 + (6n + 1) + 2n + (n + 1); plan 4 + 1 + (6n + 1 − n) + 2n +
  // (n + 1) [+ 1 shape 1] [+ 2n without back face], the plot with n more and no diagonals.
  const Case cases[] = {{1, 1, 2.0, 15, 15, 16, 17}, {2, 2, 2.0, 15, 24, 23, 25},
                        {4, 1, 0.0, 15, 15, 17, 16}};
  for (const Case& c : cases) {
    lblock(c.shape, c.n).rib_back_height = c.hf;
    lblock_view_points(0);
    Counter drawing, plot;
    lblock_view_segments(0, false, drawing);
    lblock_view_segments(0, true, plot);
    EXPECT_EQ(drawing.per_view[0], c.section) << c.shape;
    EXPECT_EQ(drawing.per_view[1], c.side) << c.shape;
    EXPECT_EQ(drawing.per_view[2], c.plan_drawing) << c.shape;
    EXPECT_EQ(plot.per_view[2], c.plan_plot) << c.shape;
  }
}

// The chain 0.8, 0.4, 0.8, 0.3, 6.9 from 400 on the base line 2406 at scale 140.625, flip
// −1: none of the first four numbers (125 units) fits its entry, so each stands at its
// entry's start, alternately above and below; 6.9 is centred at (723 + 1693)/2 − 62.
TEST_F(LBlockViews, ChainNumbersOfTheStatedCase) {
  block_shape.text_unit = 50;
  block_shape.scale = 140.625;
  {
    DrawingWriter out;
    ASSERT_TRUE(out.Open("chain.PZK"));
    dim_chain_across(400, 2406, {0.8, 0.4, 0.8, 0.3, 6.9}, -1, out);
    out.Close();
  }
  const auto r = records("chain.PZK");
  std::vector<std::string> texts;
  for (const std::string& l : r)
    if (l.rfind("K", 0) == 0) texts.push_back(l);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "K  400 2386   50   50 0 2");
  EXPECT_EQ(texts[1], "K  512 2476   50   50 0 2");
  EXPECT_EQ(texts[2], "K  568 2386   50   50 0 2");
  EXPECT_EQ(texts[3], "K  681 2476   50   50 0 2");
  EXPECT_EQ(texts[4], "K 1146 2386   50   50 0 2");
  // Ticks ±15 inside the chain, none at the last entry's end; arrows, 35 long and 10
  // across, on the entries of 100 units or more (0.8 twice at 112, 6.9 at 970).
  EXPECT_TRUE(has(r, "L  512 2391  512 2421 0 2"));
  EXPECT_FALSE(has(r, "L 1693 2391 1693 2421 0 2"));
  EXPECT_TRUE(has(r, "L  723 2406  758 2396 0 2"));
  EXPECT_TRUE(has(r, "L 1693 2406 1658 2416 0 2"));
  int lines = 0;
  for (const std::string& l : r) lines += l.rfind("L", 0) == 0;
  EXPECT_EQ(lines, 4 + 3 * 4);
}

// One counterfort: the side-view chains are symmetric about it, g0 = (B − Tf)/2 = 4.75.
// The section's right chain ends with its zero entry: a tick at Tt + Hf + (H − Tt − Hf)
// lands on the chain's upper end.
TEST_F(LBlockViews, DimensionsOfTheGeneralShape) {
  LBlockPart& l = lblock(1);
  l.rib_list2[0] = 1.0;  // a stored value the one-counterfort chains do not take
  std::vector<std::string> names;
  make_block_outlines();
  ASSERT_EQ(skjkns_pza(names), 0);
  const auto r = records("01SKJKNS.PZA");
  std::vector<std::string> numbers;
  for (size_t i = 0; i + 1 < r.size(); ++i)
    if (r[i].rfind("K", 0) == 0) numbers.push_back(r[i + 1]);
  const std::vector<std::string> side_below = {"4.450", "0.300", "0.500", "0.300", "4.450"};
  EXPECT_NE(std::search(numbers.begin(), numbers.end(), side_below.begin(), side_below.end()),
            numbers.end());
  const std::vector<std::string> side_above = {"4.750", "0.500", "4.750", "10.000"};
  EXPECT_NE(std::search(numbers.begin(), numbers.end(), side_above.begin(), side_above.end()),
            numbers.end());
  for (const char* title : {"断  面  図", "側  面  図", "平  面  図"})
    EXPECT_TRUE(has(r, title)) << title;
  const BlockShapeDrawing& g = block_shape;
  const int Xr = g.origin_x[0] + int(std::trunc(g.view[0].width * g.scale));
  const int top = g.origin_y[0] - int(std::trunc(10.0 * g.scale));
  EXPECT_TRUE(has(r, plat::CFormat("L %4d %4d %4d %4d 0 2", Xr + 110, top, Xr + 130, top)));
}

// Shape 3 with H 10, Hv 1, Lz 1.5 (9.46° from the vertical), Tz 0.8: the thickness reads
// 0.80 at the angle 351; with Fa = Fb = 0 the top chain has four entries, the right three.
TEST_F(LBlockViews, InclinedWallDimensions) {
  LBlockPart& l = lblock(3);
  l.rib_back_height = 1.0;  // Hv
  l.rib_top_length = 1.5;   // Lz
  l.front_wall = 0.8;
  l.footing_length = 0.0;  // Fa
  l.footing_height = 0.0;  // Fb
  make_block_outlines();
  std::vector<std::string> names;
  ASSERT_EQ(skjkns_pza(names), 0);
  const auto r = records("01SKJKNS.PZA");
  int at = -1;
  for (size_t i = 0; i + 1 < r.size(); ++i)
    if (r[i + 1] == "0.80") at = int(i);
  ASSERT_GE(at, 0);
  EXPECT_EQ(r[size_t(at)].substr(r[size_t(at)].size() - 6), " 351 2");
  EXPECT_EQ(r[size_t(at) - 1].substr(0, 1), "Y");
  EXPECT_EQ(r[size_t(at) - 1].substr(r[size_t(at) - 1].size() - 8), " 35 20 2");
  EXPECT_TRUE(has(r, plat::CFormat("%1.3f", 1.5)));
  // The counterfort in the middle: 4.75 either side of it in the side view.
  lblock_view_points_inclined(0);
  EXPECT_DOUBLE_EQ(block_shape.s_x[5 + 1], 4.75);
  EXPECT_EQ(block_shape.s_x.size(), 18u);
  EXPECT_EQ(block_shape.h_x.size(), 16u);
  EXPECT_NEAR(block_shape.d_x[2], 1.5, 1e-12);
  EXPECT_NEAR(block_shape.d_y[2], 10.0, 1e-12);
}

}  // namespace
