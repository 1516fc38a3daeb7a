// Cross-section, hatch and piece primitives: the record lines for small models worked by
// hand in the frame X = ox + trunc(s (x - x0)), Y = oy - trunc(s (y - y0)).
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drawing_test_util.h"
#include "engine_reports/drawing_primitives.h"

namespace {

using drawing_test::K;
using drawing_test::L;
using engine::eng;

// A rectangle block (type 1) with its corners clockwise from the top left.
void rectangle(int slot, int number, double left, double top, double right, double bottom,
               double label_x, double label_y) {
  auto& b = eng.block[slot];
  b.type = 1;
  eng.block_label[slot] = number;
  const double xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
  for (int i = 0; i < 4; ++i) {
    b.polygon.point_x[10 + i] = xs[i];
    b.polygon.point_y[10 + i] = ys[i];
  }
  b.polygon.label_x = label_x;
  b.polygon.label_y = label_y;
}

void outline(engine::BlockOutline& o, int owner, double weight, std::vector<double> xs,
             std::vector<double> ys) {
  o.count = int(xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    o.x[i] = xs[i];
    o.y[i] = ys[i];
  }
  o.owner = owner;
  o.fill_weight = weight;
}

void relate(int slot) {
  eng.check_point_count = 1;
  eng.check_point[0].related[slot] = 1;
}

class SectionDrawing : public drawing_test::DrawingCase {
 protected:
  // Three rectangles: slot 0 (4 x 3 m from the origin down) and slot 2 related to point a,
  // slot 1 unrelated; the numbers of slots 0 and 2 as given.
  void ThreeRectangles(int number0, int number2) {
    rectangle(0, number0, 0.0, 0.0, 4.0, -3.0, 2.0, -1.5);
    rectangle(1, 1, 5.0, 0.0, 6.0, -1.0, 5.5, -0.5);
    rectangle(2, number2, 7.0, 0.0, 8.0, -1.0, 7.5, -0.5);
    relate(0);
    relate(2);
  }
};

// Rectangle A (number 0) related to point a, an unrelated block, and a block numbered 3 in
// slot 2; frame ox 1000, oy 500, 100 units a metre, origin (0, 0).
TEST_F(SectionDrawing, OutlinesAndLettersOfRelatedBlocks) {
  ThreeRectangles(0, 3);
  EXPECT_EQ(engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 1, 0), 0);
  const std::vector<std::string> want = {
      L(1000, 500, 1400, 500, 0, 1), L(1400, 500, 1400, 800, 0, 1), L(1400, 800, 1000, 800, 0, 1),
      L(1000, 800, 1000, 500, 0, 1),
      // the letter 40 wide: 10 left of the label point (1200, 650), 20 below it
      K(1190, 670, 40, 0), "A", L(1500, 500, 1600, 500, 0, 1), L(1600, 500, 1600, 600, 0, 1),
      L(1600, 600, 1500, 600, 0, 1), L(1500, 600, 1500, 500, 0, 1), L(1700, 500, 1800, 500, 0, 1),
      L(1800, 500, 1800, 600, 0, 1), L(1800, 600, 1700, 600, 0, 1), L(1700, 600, 1700, 500, 0, 1),
      K(1740, 570, 40, 0), "D"};
  EXPECT_EQ(Records(), want);
}

// Filled in ascending block number whatever the slot; the unrelated block is not filled;
// colours "0x" blue green red with two digits each.
TEST_F(SectionDrawing, HatchesByBlockNumberAndUnitWeight) {
  ThreeRectangles(3, 0);
  outline(engine::block_outlines[0], 0, 18.0, {0, 4, 4, 0}, {0, 0, -3, -3});  // colour 3
  outline(engine::block_outlines[1], 1, 18.0, {5, 6, 6, 5}, {0, 0, -1, -1});
  outline(engine::block_outlines[2], 2, 24.0, {7, 8, 8, 7}, {0, 0, -1, -1});  // colour 1
  engine::hatch_colours[0] = {10, 0, 255};
  EXPECT_EQ(engine::draw_hatch(out, 1000, 500, 100.0, 0.0, 0.0, 0), 0);
  const std::vector<std::string> want = {
      "D  4  1  1  0xFFFFFF 1  0xff000a 1", "1700  500", "1800  500", "1800  600", "1700  600",
      "D  4  1  1  0xFFFFFF 1  0xb4d5fc 1", "1000  500", "1400  500", "1400  800", "1000  800"};
  EXPECT_EQ(Records(), want);
}

// A caisson of three cells with both join switches: per cell 12, 11 and 12 chain lines, then
// the two join lines from point 12 of a cell to point 1 of the next.
TEST_F(SectionDrawing, JoinedCaissonCellsLeaveOutTheSharedPartitionLines) {
  auto& c = eng.block[0].caisson;
  eng.block[0].type = 2;
  c.outline_count = 4;
  const double ox[4] = {0, 6, 6, 0}, oy[4] = {0, 0, -5, -5};
  for (int i = 0; i < 4; ++i) {
    c.outline_x[i] = ox[i];
    c.outline_y[i] = oy[i];
  }
  c.cells_across = 3;
  c.band_sw = 1;
  c.band_partition_lowered = 1;
  // point k of cell j at (0.5 + 2j + k/16, -k/16): X = 1050 + 200j + trunc(6.25k)
  auto X = [](int j, int k) { return 1050 + 200 * j + int(6.25 * k); };
  auto Y = [](int k) { return 500 + int(6.25 * k); };
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 14; ++k) {
      c.outline_x[4 + 14 * j + k] = 0.5 + 2 * j + k / 16.0;
      c.outline_y[4 + 14 * j + k] = -k / 16.0;
    }
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 0, 0);
  std::vector<std::string> want = {L(1000, 500, 1600, 500, 0, 1), L(1600, 500, 1600, 1000, 0, 1),
                                   L(1600, 1000, 1000, 1000, 0, 1), L(1000, 1000, 1000, 500, 0, 1)};
  const int first_line[3] = {1, 2, 2}, last_line[3] = {12, 12, 13};  // line k: point k-1 to k
  for (int j = 0; j < 3; ++j)
    for (int k = first_line[j]; k <= last_line[j]; ++k)
      want.push_back(L(X(j, k - 1), Y(k - 1), X(j, k), Y(k), 0, 1));
  want.push_back(L(X(0, 12), Y(12), X(1, 1), Y(1), 0, 1));
  want.push_back(L(X(1, 12), Y(12), X(2, 1), Y(1), 0, 1));
  const std::vector<std::string> got = Records();
  EXPECT_EQ(got.size(), 4u + 12 + 11 + 12 + 2);
  EXPECT_EQ(got, want);
}

// Fill boundaries of a caisson cell: the level's crossing with the left lines 0-1, 2-3 ...
// 5-6 and the right lines 7-8 ... 10-11, 12-13; a level met only on line 1-2 draws nothing.
TEST_F(SectionDrawing, CaissonFillBoundariesNeedBothCellCrossings) {
  auto& c = eng.block[0].caisson;
  eng.block[0].type = 2;
  c.cells_across = 1;
  c.place_y = -6.0;
  c.height = 6.0;
  for (int k = 0; k < 7; ++k) {  // left face x = 1 from 0 down; right face x = 3 back up
    c.outline_x[k] = 1.0;
    c.outline_y[k] = -k;
    c.outline_x[7 + k] = 3.0;
    c.outline_y[7 + k] = -6.0 + k;
  }
  c.fill_count = 4;
  c.fill_thickness[0][0] = 1.5;  // level -1.5: on line 1-2 only
  c.fill_thickness[1][0] = 1.0;  // level -2.5: lines 2-3 and 10-11
  c.fill_thickness[2][0] = 1.0;  // level -3.5: lines 3-4 and 9-10
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 0, 0);
  const std::vector<std::string> lines = Records();
  ASSERT_EQ(lines.size(), 13u + 2);
  EXPECT_EQ(lines[13], L(1100, 750, 1300, 750, 0, 1));
  EXPECT_EQ(lines[14], L(1100, 850, 1300, 850, 0, 1));
}

// A cellular block of two chambers: the inner wall faces, the chamber slit of the fourth
// record centred in chamber 0 (left 0.5 + (1.75 - 1) / 2), the front and rear wall slits
// from x 0.25 (the footing) and 0.25 + 4.5 - 0.5, then the fill boundaries per chamber.
TEST_F(SectionDrawing, CellularBlockSlitsAndFillBoundaries) {
  eng.block[0].type = 3;
  auto& c = eng.block[0].caisson;
  c.outline_count = 4;
  const double px[12] = {0, 5, 5, 0, 0.5, 0.5, 2.25, 2.25, 2.75, 2.75, 4.5, 4.5};
  const double py[12] = {0, 0, -4, -4, 0, -3.5, 0, -3.5, 0, -3.5, 0, -3.5};
  for (int i = 0; i < 12; ++i) {
    c.outline_x[i] = px[i];
    c.outline_y[i] = py[i];
  }
  c.cells_across = 2;
  c.cell_across = {1.75, 1.75};
  c.footing_kind = 1;
  c.footing_width = 0.25;
  c.place_y = -4.0;
  c.height = 4.0;
  c.width = 4.5;
  c.side_wall_across = 0.5;
  c.slit[3] = {1, 0.5, 1.0, {1.0, 0.0}};
  c.slit[0] = {1, 1.0, 0.5, {}};
  c.slit[1] = {1, 2.0, 0.25, {}};
  c.fill_count = 2;
  c.fill_thickness[0] = {1.0, 1.5};
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 0, 0);
  const std::vector<std::string> want = {
      L(1000, 500, 1500, 500, 0, 1), L(1500, 500, 1500, 900, 0, 1), L(1500, 900, 1000, 900, 0, 1),
      L(1000, 900, 1000, 500, 0, 1), L(1050, 500, 1050, 850, 0, 1), L(1225, 500, 1225, 850, 0, 1),
      L(1275, 500, 1275, 850, 0, 1), L(1450, 500, 1450, 850, 0, 1),
      // opening 0.875 to 1.875 (X 1087, 1187), -0.5 to -1.5
      L(1087, 550, 1187, 550, 1, 1), L(1187, 550, 1187, 650, 1, 1), L(1187, 650, 1087, 650, 1, 1),
      L(1087, 650, 1087, 550, 1, 1),
      // front wall: -1 to -1.5; rear wall: -2 to -2.25
      L(1025, 600, 1075, 600, 1, 1), L(1025, 650, 1075, 650, 1, 1), L(1425, 700, 1475, 700, 1, 1),
      L(1425, 725, 1475, 725, 1, 1),
      // fill boundaries at -1 and -1.5 from the first to the third point of each chamber
      L(1050, 600, 1225, 600, 0, 1), L(1275, 650, 1450, 650, 0, 1)};
  EXPECT_EQ(Records(), want);
}

// L-shaped blocks: with a vertical front the line n-4 to n-6, the chain of the four inner
// points n..n+3 and two lines per layer line; with the inclined front the six lines
// between outline points 3-9, 9-10, 10-7, 4-10, 6-9 and 15-16.
TEST_F(SectionDrawing, LShapedBlockInnerLines) {
  eng.block[0].type = 5;
  auto& l = eng.block[0].lblock;
  l.lshape = 1;
  l.lblock_count = 6;
  l.lblock_layer_lines = 1;
  const double px[13] = {0, 0, 1, 1, 3, 3, 1.25, 1.25, 1.5, 3, 1.25, 3, 3};
  const double py[13] = {0, 1, 1, 3, 3, 0, 2.75, 1.25, 1, 1, 2, 2, 1};
  for (int i = 0; i < 13; ++i) {
    l.lblock_x[i] = px[i];
    l.lblock_y[i] = py[i];
  }
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 0, 0);
  std::vector<std::string> lines = Records();
  ASSERT_EQ(lines.size(), 6u + 1 + 3 + 2);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()),
            (std::vector<std::string>{L(1100, 400, 1000, 500, 0, 1),  // point 2 to point 0
                                      L(1125, 225, 1125, 375, 0, 1), L(1125, 375, 1150, 400, 0, 1),
                                      L(1150, 400, 1300, 400, 0, 1), L(1125, 300, 1300, 300, 0, 1),
                                      L(1300, 300, 1300, 400, 0, 1)}));

  l.lshape = 3;
  l.lblock_count = 9;
  for (int k = 0; k < 17; ++k) {  // point k at (k/4, -k/8): X 1000 + 25k, Y 500 + trunc(12.5k)
    l.lblock_x[k] = k / 4.0;
    l.lblock_y[k] = -k / 8.0;
  }
  out.Open(path());
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 0, 0);
  lines = Records();
  ASSERT_EQ(lines.size(), 9u + 6);
  std::vector<std::string> want;
  for (const auto& [a, b] : {std::pair{3, 9}, {9, 10}, {10, 7}, {4, 10}, {6, 9}, {15, 16}})
    want.push_back(L(1000 + 25 * a, 500 + int(12.5 * a), 1000 + 25 * b, 500 + int(12.5 * b), 0, 1));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.end()), want);
}

// A catalogue block facing right is mirrored in its shape's width (x' = 2 - x + 3); edges of
// another line kind are drawn 1 1; its fill is its contour placed the same way.
TEST_F(SectionDrawing, CatalogueBlockMirroredAndEmbankmentLine) {
  auto& shape = eng.sho_catalogue.entry[0];
  shape.width = 2.0;
  shape.point_x = {0, 0, 1, 1};  // points 1-3
  shape.point_y = {0, 0, 0, 1};
  shape.edge_count = 2;
  shape.edge_start = {0, 1, 2};
  shape.edge_end = {0, 2, 3};
  shape.edge_attr = {0, 0, 4};
  outline(engine::shape_contours[0], -1, 0.0, {0, 1, 1}, {0, 0, 1});
  auto& b = eng.block[0];
  b.type = 8;
  b.shape.place_x = 3.0;
  b.shape.place_y = -2.0;
  b.shape.facing = 1;
  b.shape.label_x = 5.0;  // letter at X 1500 - 10, Y 500 + 20
  b.shape.gamma[0] = 18.0;
  relate(0);
  eng.cond.embankment_mode = 1;
  eng.embankment.emb_count = 3;
  eng.embankment.emb_x = {5.0, 6.0, 8.0};
  eng.embankment.emb_y = {0.0, 0.5, 0.5};
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 0, 0);  // no embankment asked
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 1, 0);
  engine::draw_hatch(out, 1000, 500, 100.0, 0.0, 0.0, 0);
  const std::vector<std::string> block = {L(1500, 700, 1400, 700, 0, 1),
                                          L(1400, 700, 1400, 600, 1, 1), K(1490, 520, 40, 0), "A"};
  std::vector<std::string> want = block;
  for (const std::string& l : block) want.push_back(l);
  for (const std::string& l :
       {L(1500, 500, 1600, 450, 0, 1), L(1600, 450, 1800, 450, 0, 1),
        std::string("D  3  1  1  0xFFFFFF 1  0xb4d5fc 1"), std::string("1500  700"),
        std::string("1400  700"), std::string("1400  600")})
    want.push_back(l);
  EXPECT_EQ(Records(), want);
}

// The water line under the whole block writes nothing, its regions included; a line across
// it keeps the outline's and the region's parts on and below it, in colour 10.
TEST_F(SectionDrawing, HatchBelowWaterLine) {
  eng.block[0].type = 2;
  relate(0);
  outline(engine::block_outlines[0], 0, 18.0, {0, 4, 4, 0}, {0, 0, -10, -10});
  outline(engine::fill_regions[0], 0, 18.0, {1, 3, 3, 1}, {-1, -1, -9, -9});
  engine::draw_hatch_below(out, 1000, 500, 100.0, 0.0, 0.0, 0, -100.0, -20.0, 100.0, -20.0, 0);
  engine::draw_hatch_below(out, 1000, 500, 100.0, 0.0, 0.0, 0, -100.0, -5.0, 100.0, -5.0, 0);
  const std::vector<std::string> lines = Records();
  const std::vector<std::string> heads = Only(lines, 'D');
  ASSERT_EQ(heads.size(), 2u);
  for (const std::string& h : heads) EXPECT_EQ(h.substr(h.size() - 10), "0xffffdd 1");
  // every vertex at or below level -5 (Y 1000); the cut edge lies at 1000
  int top = 1 << 30;
  for (const std::string& l : lines) {
    if (l[0] == 'D') continue;
    const int y = std::stoi(l.substr(5));
    EXPECT_GE(y, 1000) << l;
    top = std::min(top, y);
  }
  EXPECT_EQ(top, 1000);
}

// With the buoyancy-line switch, a wave-absorbing block is cut at the tide level (-2, Y 700)
// and the other block at the caller's line (-5, Y 1000); not so in a tsunami drawing.
TEST_F(SectionDrawing, BuoyancyLineSwitchCutsWaveAbsorbingBlocksAtTheTide) {
  eng.block[0].type = 4;
  eng.block[1].type = 0;
  eng.block_label[1] = 1;
  outline(engine::block_outlines[0], 0, 22.6, {0, 2, 2, 0}, {0, 0, -10, -10});
  outline(engine::block_outlines[1], 1, 22.6, {3, 5, 5, 3}, {0, 0, -10, -10});
  relate(0);
  relate(1);
  eng.tsunami_point_count = 1;
  eng.tsunami_point[0].tp_related[0] = eng.tsunami_point[0].tp_related[1] = 1;
  eng.cond.buoyancy_line = 1;
  eng.tide[1].tide_level = -2.0;
  auto tops = [&](int tsunami) {
    out.Close();
    out.Open(path());
    engine::draw_hatch_below(out, 1000, 500, 100.0, 0.0, 0.0, tsunami, -100.0, -5.0, 100.0, -5.0,
                             1);
    std::vector<int> result;
    for (const std::string& l : Records()) {
      if (l[0] == 'D')
        result.push_back(1 << 30);
      else
        result.back() = std::min(result.back(), std::stoi(l.substr(5)));
    }
    return result;
  };
  EXPECT_EQ(tops(0), (std::vector<int>{700, 1000}));
  EXPECT_EQ(tops(1), (std::vector<int>{1000, 1000}));
}

TEST_F(SectionDrawing, ExtentsOfBlocksAndWaterLevels) {
  rectangle(0, 0, 0.0, 3.0, 5.0, -10.0, 0, 0);
  auto& p = eng.block[1].polygon;  // a polygon's points are relative to its placement
  eng.block[1].type = 0;
  p.place_x = 5.0;
  p.place_y = -4.0;
  p.point_count = 3;
  p.point_x = {0.0, 7.5, 0.0};
  p.point_y = {0.0, 0.0, -2.0};
  engine::tide_trial_to = 4.5;  // H.W.L.
  engine::tide_trial_from = 0.0;
  engine::tide_any[2] = 1;
  eng.tide[2].tide_level = 1.0;
  eng.tide[2].rwl = -12.0;
  eng.tide[3].rwl = -20.0;  // not in use

  const engine::DrawingExtents all = engine::drawing_extents(0);
  EXPECT_DOUBLE_EQ(all.x_min, 0.0);
  EXPECT_DOUBLE_EQ(all.x_max, 12.5);
  EXPECT_DOUBLE_EQ(all.y_max, 4.5);
  EXPECT_DOUBLE_EQ(all.y_min, -12.0);
  const engine::DrawingExtents blocks = engine::drawing_extents(1);
  EXPECT_DOUBLE_EQ(blocks.y_max, 3.0);
  EXPECT_DOUBLE_EQ(blocks.y_min, -10.0);

  engine::reset_engine_tables();
  engine::tide_trial_to = 0.0;
  const engine::DrawingExtents none = engine::drawing_extents(1);
  EXPECT_DOUBLE_EQ(none.x_max, -9999.9);
  EXPECT_DOUBLE_EQ(none.x_min, 9999.9);
}

// The levels the columns of level marks will mark are in the range too: the elevation
// points (-49 beside a wall based at -10, and +6 above its crown), the check points' working
// and entered levels, the crown; an unset wall bottom (999.999) is no level.
TEST_F(SectionDrawing, ExtentsTakeTheLevelsTheColumnsMark) {
  rectangle(0, 0, 0.0, 3.0, 5.0, -10.0, 0, 0);
  auto& elevations = eng.dimension_lists[4];
  elevations.count = 3;
  elevations.y[0] = -2.0;
  elevations.y[1] = -49.0;
  elevations.y[2] = 6.0;
  elevations.y[3] = -80.0;  // beyond the count
  eng.check_point_count = 1;
  eng.check_point[0].pos_y = -11.0;
  eng.check_point[0].pos_y_in = 7.0;
  eng.check_point[1].pos_y = -90.0;  // not in use
  engine::crown_level_used = 6.5;
  engine::wall_bottom_level = 999.999;

  const engine::DrawingExtents all = engine::drawing_extents(0);
  EXPECT_DOUBLE_EQ(all.y_max, 7.0);
  EXPECT_DOUBLE_EQ(all.y_min, -49.0);
  EXPECT_DOUBLE_EQ(all.x_min, 0.0);
  EXPECT_DOUBLE_EQ(all.x_max, 5.0);
  const engine::DrawingExtents blocks = engine::drawing_extents(1);
  EXPECT_DOUBLE_EQ(blocks.y_max, 3.0);
  EXPECT_DOUBLE_EQ(blocks.y_min, -10.0);

  engine::wall_bottom_level = -12.0;
  elevations.count = 0;
  EXPECT_DOUBLE_EQ(engine::drawing_extents(0).y_min, -12.0);
}

TEST(DrawingScale, SmallerRatioOverTheRangesInUse) {
  struct Case {
    double width, height, want;
  } cases[] = {
      {10.0, 20.0, 1800.0 / 20.0},  // both ranges: the smaller ratio
      {0.0, 20.0, 1800.0 / 20.0},   // zero width: the height alone
      {10.0, 0.00005, 180.0},       // height below 0.0001: the width alone
      {0.0, 0.0, 0.0},              // neither
      {-19999.8, -19999.8, 0.0},    // the extents of a model without blocks
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(engine::drawing_scale(1800.0, 1800.0, c.width, c.height), c.want)
        << c.width << " x " << c.height;
}

// A scale of 0 puts everything at the origin; a point that is not finite leaves out the
// records that use it.
TEST_F(SectionDrawing, ZeroScaleAndPointsOffTheDrawing) {
  rectangle(0, 0, 0.0, 0.0, 4.0, -3.0, 2.0, -1.5);
  engine::draw_section(out, 1000, 500, 0.0, 0.0, 0.0, 0, 0);
  const double inf = std::numeric_limits<double>::infinity();
  rectangle(0, 0, 0.0, 0.0, inf, -3.0, 2.0, -1.5);
  engine::draw_section(out, 1000, 500, 100.0, 0.0, 0.0, 0, 0);
  rectangle(0, 0, 0.0, 0.0, 4.0, -3.0, 2.0, -1.5);
  engine::draw_section(out, 1000, 500, 1e9, 0.0, 0.0, 0, 0);  // 4e9 units: beyond an int
  const std::vector<std::string> want = {
      L(1000, 500, 1000, 500, 0, 1), L(1000, 500, 1000, 500, 0, 1), L(1000, 500, 1000, 500, 0, 1),
      L(1000, 500, 1000, 500, 0, 1),
      L(1000, 800, 1000, 500, 0, 1)};  // the only side without the infinite corner
  EXPECT_EQ(Records(), want);
}

TEST_F(SectionDrawing, PieceLinesWaterLinesAndNumbers) {
  eng.block[0].type = 1;
  eng.block[1].type = 2;
  eng.tide[0].tide_level = -1.0;
  eng.tide[0].front_line_end = 1.0;
  eng.tide[0].back_line_start = 3.0;
  engine::PieceSetDrawing set;
  set.water_level = -2.0;
  set.pieces.push_back({0, {{0.0, -1.0, 4.0, -1.0}}, {{1.0, -0.5}, {2.0, -2.0}}});
  set.pieces.push_back({1, {{4.0, 0.0, 4.0, -3.0}}, {{5.0, -1.0}}});  // a caisson: no numbers
  engine::draw_piece_lines(set, out, 1000, 500, 100.0, 0.0, 0.0, 6.0, engine::kPieceLinesOnly);
  engine::draw_piece_lines(set, out, 1000, 500, 100.0, 0.0, 0.0, 6.0, engine::kPieceLinesWithWater);
  engine::draw_water_lines(set, out, 1000, 500, 100.0, 0.0, 0.0, 6.0, 0);
  engine::draw_piece_numbers(set, out, 1000, 500, 100.0, 0.0, 0.0);
  const std::vector<std::string> want = {
      L(1000, 600, 1400, 600, 1, 2), L(1400, 500, 1400, 800, 1, 2),
      L(1000, 600, 1400, 600, 1, 2), L(1400, 500, 1400, 800, 1, 2),
      L(950, 700, 1650, 700, 3, 2),        // water level -2 from ox - 50 to X(6) + 50
      L(950, 600, 1100, 600, 3, 2),        // tide -1 up to its front line end x 1
      L(1300, 700, 1650, 700, 3, 2),       // the set's level from the back line start x 3
      K(1090, 570, 40, 0),           "1",  // (1100, 550): 10 left, 20 down
      K(1190, 720, 40, 0),           "2"};
  EXPECT_EQ(Records(), want);
}

}  // namespace
