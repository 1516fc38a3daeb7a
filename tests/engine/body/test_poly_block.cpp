// Polygon and rectangular block pieces: the cut by the water line, the unit weight of
// each side, the division lines that are drawn, the lengths.
#include <algorithm>
#include <cmath>
#include <vector>

#include "body_fixtures.h"

namespace {

using namespace body_test;

using PolyBlock = BodyTest;

// The weight per metre of the one piece the builder appends for the line at the level.
double built_weight(int clip, double level) {
  PieceSet& set = wall_sets[0];
  clear_piece_set(set);
  build_poly_block(0, set, -1000.0, level, 1000.0, level, clip);
  EXPECT_EQ(set.count, 1);
  piece_weight(set.pieces[0]);
  return set.pieces[0].weight_per_m;
}

TEST_F(PolyBlock, RectangleAcrossTheWaterWeighsEachSideWithItsUnitWeight) {
  // 2 m wide from -5 to +1, R.W.L. 0: 2 * 1 * 18.0 + 2 * 5 * 20.0 = 236.0
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  EXPECT_DOUBLE_EQ(built_weight(0, 0.0), 236.0);
  const WallPiece& p = wall_sets[0].pieces[0];
  ASSERT_EQ(p.count, 2);
  EXPECT_EQ(p.element[0].gamma, 18.0);  // above water first
  EXPECT_DOUBLE_EQ(p.element[0].y, 0.5);
  EXPECT_EQ(p.element[1].gamma, 20.0);
  EXPECT_DOUBLE_EQ(p.element[1].y, -2.5);
  EXPECT_EQ(p.with_length, 0);
  EXPECT_EQ(p.mode, kModeArea);
  EXPECT_STREQ(p.name, "矩形");
  EXPECT_EQ(p.block, 0);
  // yg = r((36 * 0.5 + 200 * -2.5) / 236) = r(-482 / 236) = -2.042
  EXPECT_DOUBLE_EQ(p.yg, r3(-482.0 / 236.0));
  EXPECT_DOUBLE_EQ(p.xg, 1.0);
}

TEST_F(PolyBlock, WeightByCase) {
  struct Case {
    const char* what;
    double wet, sat;
    int clip;
    double level;
    double weight;  // closed form
    double gamma;   // unit weight of every element
    int elements;
  } cases[] = {
      {"wet = saturated: the whole outline once", 20.0, 20.0, 0, 0.0, 2 * 6 * 20.0, 20.0, 1},
      {"wholly below, unit weights apart", 18.0, 20.0, 0, 5.0, 2 * 6 * 20.0, 20.0, 1},
      {"wholly above in phase 2", 18.0, 20.0, 1, -6.0, 0.0, 0.0, 0},
      {"buoyancy: saturated 20 - submerged 10", 18.0, 20.0, 1, 0.0, 2 * 5 * 10.0, 10.0, 1},
      {"line at the block's top, phase 2", 18.0, 20.0, 1, 1.0, 2 * 6 * 10.0, 10.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, c.wet, 10.0, c.sat);
    EXPECT_DOUBLE_EQ(built_weight(c.clip, c.level), c.weight);
    const WallPiece& p = wall_sets[0].pieces[0];
    ASSERT_EQ(p.count, c.elements);
    for (int i = 0; i < p.count; ++i) EXPECT_EQ(p.element[i].gamma, c.gamma);
  }
}

TEST_F(PolyBlock, LengthsOtherThanOneMetre) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  eng.block[0].polygon.weight_length = eng.block[0].polygon.length_per_metre = 2.0;
  EXPECT_DOUBLE_EQ(built_weight(0, 0.0), 236.0);  // r(472 / 2): that of a 1 m slice
  EXPECT_EQ(wall_sets[0].pieces[0].with_length, 1);
  EXPECT_EQ(wall_sets[0].pieces[0].element[0].extent, 2.0);
  EXPECT_DOUBLE_EQ(wall_sets[0].pieces[0].sum_weight, 472.0);
}

TEST_F(PolyBlock, PolygonDividedIntoARectangleAndARightTriangle) {
  // (0,0) (0,2) (1,2) (3,0) placed at (1, -1): a 1 x 2 rectangle and a triangle of base 2
  // and height 2: area 2 + 2 = 4, at 24: 96 kN/m.
  EngineBlock& b = eng.block[0];
  b.type = 0;
  PolygonPart& p = b.polygon;
  p.place_x = 1.0;
  p.place_y = -1.0;
  p.point_count = 4;
  const double xs[4] = {0, 0, 1, 3}, ys[4] = {0, 2, 2, 0};
  for (int k = 0; k < 4; ++k) p.point_x[k] = xs[k], p.point_y[k] = ys[k];
  p.gamma = {24.0, 14.0, 24.0, 0, 0, 0};
  p.weight_length = p.length_per_metre = 1.0;
  EXPECT_DOUBLE_EQ(built_weight(0, 0.0), 96.0);
  const WallPiece& piece = wall_sets[0].pieces[0];
  ASSERT_EQ(piece.count, 2);
  std::vector<int> divisors = {piece.element[0].divisor, piece.element[1].divisor};
  std::sort(divisors.begin(), divisors.end());
  EXPECT_EQ(divisors, (std::vector<int>{1, 2}));
  // Cut at level 0 through the slanted side: above (1,0) (1,1) (2,1) (3,0), area
  // (1 + 2) / 2 = 1.5 at 18 = 27; below (1,-1) (1,0) (3,0) (4,-1), area (2 + 3) / 2 = 2.5
  // at 20 = 50: 77 kN/m.
  p.gamma = {18.0, 10.0, 20.0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(built_weight(0, 0.0), 77.0);
  for (int i = 0; i < piece.count; ++i)
    EXPECT_EQ(piece.element[i].gamma, piece.element[i].y > 0 ? 18.0 : 20.0);
}

TEST_F(PolyBlock, ClipKeepsTheChosenSideWithTheCrossings) {
  using Poly = std::vector<std::pair<double, double>>;
  struct Case {
    const char* what;
    double level;
    int side;
    Poly expected;
  } cases[] = {
      {"above the middle", 0.0, 1, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}},
      {"below the middle", 0.0, 0, {{0, -5}, {0, 0}, {2, 0}, {2, -5}}},
      {"above a line along the top: the top edge only", 1.0, 1, {{0, 1}, {2, 1}}},
      {"below a line along the top: all of it", 1.0, 0, {{0, -5}, {0, 1}, {2, 1}, {2, -5}}},
      {"above a line over the block: nothing", 5.0, 1, {}},
  };
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double x[kClipPoints], y[kClipPoints];
    int n = -1;
    clip_block_outline(0, -1000.0, c.level, 1000.0, c.level, x, y, n, c.side);
    Poly got;
    for (int i = 0; i < n; ++i) got.push_back({x[i], y[i]});
    EXPECT_EQ(got, c.expected);
  }
  // A triangle cut at mid height gains the crossings on both slanted sides' line.
  EngineBlock& t = eng.block[1];
  t.type = 0;
  t.polygon.point_count = 3;
  const double xs[3] = {0, 0, 2}, ys[3] = {0, 2, 0};
  for (int k = 0; k < 3; ++k) t.polygon.point_x[k] = xs[k], t.polygon.point_y[k] = ys[k];
  double x[kClipPoints], y[kClipPoints];
  int n = 0;
  clip_block_outline(1, -1000.0, 1.0, 1000.0, 1.0, x, y, n, 1);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(Poly({{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}}), Poly({{0, 1}, {0, 2}, {1, 1}}));
}

TEST_F(PolyBlock, DivisionLinesAlongTheOutlineAreNotDrawn) {
  const double x[4] = {0, 0, 2, 2}, y[4] = {-5, 1, 1, -5};
  struct Case {
    const char* what;
    double ax, ay, bx, by;
    int visible;
  } cases[] = {
      {"across the inside", 0, 0, 2, 0, 1},
      {"on part of the left edge", 0, -2, 0, 0, 0},
      {"the whole right edge, reversed", 2, 1, 2, -5, 0},
      {"on part of the top edge", 0, 1, 1, 1, 0},
      {"on the top edge's line, beyond its end", -1, 1, 1, 1, 1},
      {"parallel to the edges, inside", 1, -5, 1, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(division_line_visible(c.ax, c.ay, c.bx, c.by, x, y, 4), c.visible) << c.what;
}

// The division of each part gives its edges as lines: those on the block's outline are
// dropped; the one on the water line stays for the self-weight and goes for the buoyancy.
TEST_F(PolyBlock, LinesOnTheWaterLevelAreDrawnForTheSelfWeightOnly) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  auto on_water = [](const WallPiece& p) {
    int n = 0;
    for (int i = 0; i < p.line_count; ++i)
      n += std::fabs(p.line_y1[i]) < 0.0001 && std::fabs(p.line_y2[i]) < 0.0001;
    return n;
  };
  built_weight(0, 0.0);
  EXPECT_GE(on_water(wall_sets[0].pieces[0]), 1);
  EXPECT_EQ(wall_sets[0].pieces[0].line_count, on_water(wall_sets[0].pieces[0]));
  built_weight(1, 0.0);
  EXPECT_EQ(wall_sets[0].pieces[0].line_count, 0);
}

TEST_F(PolyBlock, APerMetreLengthOfZeroIsAnInputError) {
  rectangle(3, 4, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  eng.block[3].polygon.length_per_metre = 0.0;
  EXPECT_EQ(stop_text([] { build_poly_block(3, wall_sets[0], -1000, 0, 1000, 0, 0); }),
            "ブロックE のm換算用延長が 0 です。\nデータを確認して下さい。");
  EXPECT_EQ(wall_sets[0].count, 0);
}

}  // namespace
