// Phase 2: design water levels per set, the parts below them, the caisson by its
// submerged section, and the registered phase entry.
#include <cmath>
#include <string>

#include "body_fixtures.h"
#include "engine_body/body_phases.h"

namespace {

using namespace body_test;

class Buoyancy : public BodyTest {
 protected:
  // A caisson W 10 x H 10 on a bottom at -10, footings Lf 1.0 x hf 0.5 of the given type
  // and haunch, γ 24.0 above / 13.9 under water (γ - γ' = 10.1), per metre (length 0).
  static CaissonPart& caisson(int slot, int footing_type, double haunch) {
    EngineBlock& b = eng.block[slot];
    b.type = 2;
    CaissonPart& c = b.caisson;
    c.name = "ケーソン";
    c.footing_kind = footing_type;
    c.place_x = 0.0;
    c.place_y = -10.0;
    c.height = 10.0;
    c.width = 10.0;
    c.footing_width = 1.0;
    c.footing_height = 0.5;
    c.footing_haunch = haunch;
    c.length = 5.0;
    c.length_per_metre = 0.0;
    c.gamma = {24.0, 13.9, 0, 0, 0, 0};
    c.cells_across = c.cells_along = 1;  // one open cell: the members' self-weight builds
    c.cell_across[0] = 10.0;
    c.cell_along[0] = 5.0;
    const double xs[8] = {0, 0, 1, 1, 11, 11, 12, 12}, ys[8] = {-10, -9.5, -9.5, 0, 0, -9.5, -9.5, -10};
    c.outline_count = 8;
    for (int k = 0; k < 8; ++k) c.outline_x[k] = xs[k], c.outline_y[k] = ys[k];
    lowest_block_level();
    return c;
  }
  static const WallPiece& footing(int slot, double level) {
    PieceSet& set = wall_sets[0];
    clear_piece_set(set);
    build_caisson_footing(slot, set, level);
    piece_weight(set.pieces[0]);
    return set.pieces[0];
  }
};

// Zone 1 (R.W.L. -2.0): body 10 x 8 x 10.1 = 808.0, footings 2 x 1.0 x 0.5 x 10.1 = 10.1,
// haunch 0: 818.100 kN/m, every member centred at W/2 + Lf = 6.000.
// Zone 0 (R.W.L. +1.0, above the top): body 10 x 10 x 10.1 = 1010.0: 1020.100.
TEST_F(Buoyancy, CaissonBySectionByHand) {
  caisson(0, 1, 0.0);
  point(0, 0.0, -10.0, {0});
  for (auto [rwl, weight] : {std::pair{-2.0, 818.1}, std::pair{1.0, 1020.1}}) {
    SCOPED_TRACE(rwl);
    tides(rwl, rwl);
    calc_wall_weight();
    ASSERT_EQ(calc_buoyancy(), 0);
    const WallPiece& p = buoyancy_sets[0][0].pieces[0];
    EXPECT_EQ(buoyancy_sets[0][0].count, 1);
    EXPECT_EQ(p.mode, kModeFooting);
    EXPECT_EQ(p.weight_kind, -1);
    EXPECT_EQ(p.length, 1.0);
    EXPECT_EQ(p.with_length, 0);
    ASSERT_EQ(p.count, 3);
    EXPECT_STREQ(p.element[0].name, "ケーソン  ");
    EXPECT_STREQ(p.element[1].name, "フーチング");
    EXPECT_STREQ(p.element[2].name, "フーチングハンチ");
    EXPECT_EQ(p.element[1].multiplier, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.element[i].extent, 1.0);
    EXPECT_NEAR(p.weight_per_m, weight, 1e-9);
    EXPECT_DOUBLE_EQ(p.xg, 6.0);
    const PointSum& s = tide_weights[0].buoyancy[0].point[0];
    EXPECT_NEAR(s.sum_w, weight, 1e-9);
    EXPECT_NEAR(s.sum_mom_x2, weight * 6.0, 1e-9);
    EXPECT_EQ(tide_weights[0].buoyancy_acts, 1);
  }
}

// Footing type 3 (sea side only), haunch 0.4, level -9.3 inside the haunch: d = -9.1 -
// (-9.3) = 0.2 dry. Members (base x height, centroid from the reference point):
//   body 10 x 0.7 at (6, 0.35); footing 1 x 0.5 at (0.5, 0.25);
//   haunch A (triangle) 0.2 x 0.2 at ((1 - 0.2) - 0.2/3, 0.5 + 0.2/3);
//   haunch B 0.2 x 0.2 at (1 - 0.1, 0.5 + 0.1).
// Weights at 10.1: 70.7, 5.05, 0.202, 0.404 = 76.356.
TEST_F(Buoyancy, FootingHaunchSplitWhenTheLevelIsInside) {
  caisson(0, 3, 0.4);
  const WallPiece& p = footing(0, -9.3);
  ASSERT_EQ(p.count, 4);
  const char* names[4] = {"ケーソン  ", "フーチング", "フーチングハンチA", "フーチングハンチB"};
  const int divisors[4] = {1, 1, 2, 1};
  const double weights[4] = {70.7, 5.05, 0.202, 0.404};
  const double xs[4] = {6.0, 0.5, r3(0.8 - 0.2 / 3), 0.9};
  const double ys[4] = {-9.65, -9.75, r3(-10.0 + 0.5 + 0.2 / 3), -9.4};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(p.element[i].name, names[i]);
    EXPECT_EQ(p.element[i].divisor, divisors[i]);
    EXPECT_EQ(p.element[i].multiplier, 1);
    EXPECT_NEAR(p.element[i].weight, weights[i], 1e-12);
    EXPECT_NEAR(p.element[i].x, xs[i], 1e-12);
    EXPECT_NEAR(p.element[i].y, ys[i], 1e-12);
  }
  EXPECT_NEAR(p.weight_per_m, 76.356, 1e-9);
}

TEST_F(Buoyancy, FootingByCase) {
  struct Case {
    const char* what;
    int type;
    double haunch, level, length_per_m;
    int elements;
    double weight;  // closed form
  } cases[] = {
      // Sloped footing without haunch: no haunch members (no 0 / 0).
      {"trapezoid footing without haunch", 2, 0.0, -2.0, 0.0, 2, 808.0 + 10.1},
      // No footing: the body alone, W/2 from the reference point.
      {"no footing", 5, 0.0, -2.0, 0.0, 1, 808.0},
      // In the footing: body 10 x 0.3 and footing 1 x 0.3, one side: (3 + 0.3) * 10.1.
      {"level within the footing", 3, 0.0, -9.7, 0.0, 2, r3(3.0 * 10.1) + r3(0.3 * 10.1)},
      // Length 5 over 2.5 m: (10 x 8 x 5 + 2 x 1 x 0.5 x 5) x 10.1 / 2.5 = 1636.2.
      {"length per metre 2.5", 1, 0.0, -2.0, 2.5, 3, 1636.2},
      {"at the bottom", 1, 0.0, -10.0, 0.0, -1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    caisson(0, c.type, c.haunch).length_per_metre = c.length_per_m;
    const WallPiece& p = footing(0, c.level);
    if (c.elements < 0) {
      EXPECT_EQ(wall_sets[0].count, 0);
      continue;
    }
    ASSERT_EQ(p.count, c.elements);
    EXPECT_TRUE(std::isfinite(p.xg));
    EXPECT_NEAR(p.weight_per_m, c.weight, 1e-9);
    EXPECT_EQ(p.with_length, c.length_per_m > 0 ? 1 : 0);
    EXPECT_EQ(p.element[0].extent, c.length_per_m > 0 ? 5.0 : 1.0);
  }
  caisson(0, 5, 0.0);
  EXPECT_DOUBLE_EQ(footing(0, -2.0).element[0].x, 5.0);
}

TEST_F(Buoyancy, MemberVolumesAskedForButTheCaissonStandsAboveTheLevel) {
  caisson(0, 1, 0.0);
  eng.cond.caisson_buoyancy_mode = 1;
  point(0, 0.0, -10.0, {0});
  tides(-2.0, -2.0);
  calc_wall_weight();
  calc_buoyancy();
  ASSERT_EQ(buoyancy_sets[0][0].count, 1);
  EXPECT_EQ(buoyancy_sets[0][0].pieces[0].mode, kModeFooting);
}

// The rectangle 2 m wide from -5 to +1, saturated 20 / submerged 10, R.W.L. 0:
// 2 x 5 x 10 = 100.000 kN/m in every set, with every factor 1.0.
TEST_F(Buoyancy, RectangleBelowTheResidualWaterLevel) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  point(0, 0.0, -5.0, {0});
  tides(0.0, 0.0);
  calc_wall_weight();
  calc_buoyancy();
  for (int t = 0; t < kTides; ++t)
    for (int j = 0; j < kFactorSets; ++j) {
      EXPECT_NEAR(tide_weights[t].buoyancy[j].point[0].sum_w, 100.0, 1e-9);
      EXPECT_EQ(tide_weights[t].level_differs[j], 0);
    }
}

TEST_F(Buoyancy, DesignWaterLevels) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 8.0, 18.0, 10.0, 20.0);
  point(0, 0.0, -5.0, {0});
  tides(0.5, 1.0);
  eng.psf.f[3][1] = 1.1;  // tide 0 (L.W.L.), set 1
  eng.psf.f[4][2] = 1.2;  // tide 1 (H.W.L.), set 2
  struct Case {
    int switch_value, tide, set;
    double level;
    int differs;
  } cases[] = {
      {1, 0, 1, 1.05, 1},  // r((1.0 - 0.5) * 1.1 + 0.5)
      {0, 0, 1, 1.1, 1},   // r(1.0 * 1.1)
      {0, 1, 2, 1.2, 1},
      {1, 0, 0, 1.0, 0},   // characteristic: the R.W.L. itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    eng.cond.rwl_factor_mode = c.switch_value;
    calc_wall_weight();
    calc_buoyancy();
    const PieceSet& s = buoyancy_sets[c.set][c.tide];
    EXPECT_DOUBLE_EQ(s.design_level, c.level);
    EXPECT_EQ(s.rwl, 1.0);
    EXPECT_EQ(tide_weights[c.tide].level_differs[c.set], c.differs);
    // 2 m wide from -5 to the design level, at 10.
    EXPECT_NEAR(tide_weights[c.tide].buoyancy[c.set].point[0].sum_w, r3(2.0 * (c.level + 5.0) * 10.0),
                1e-9);
  }
}

TEST_F(Buoyancy, NoBuoyancyAtOrBelowTheWallBottomOrWithTheLineSwitchTwo) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  point(0, 0.0, -5.0, {0});
  tides(0.0, -4.99995);  // within 0.0001 of the bottom
  eng.tide[1].rwl = -4.9;
  tide_any = {1, 1, 0, 1};
  eng.tide[2].rwl = 0.0;  // off: acts, but its sets stay empty
  calc_wall_weight();
  EXPECT_EQ(calc_buoyancy(), 0);
  EXPECT_EQ(tide_weights[0].buoyancy_acts, 0);
  EXPECT_EQ(tide_weights[1].buoyancy_acts, 1);
  EXPECT_EQ(tide_weights[2].buoyancy_acts, 1);
  EXPECT_EQ(buoyancy_sets[4][0].count, 0);
  EXPECT_EQ(buoyancy_sets[4][1].count, 1);
  EXPECT_EQ(buoyancy_sets[4][2].count, 0);

  eng.cond.buoyancy_line = 2;
  calc_wall_weight();
  EXPECT_EQ(calc_buoyancy(), 1);
  for (int t = 0; t < kTides; ++t) {
    EXPECT_EQ(tide_weights[t].buoyancy_acts, 0);
    for (int j = 0; j < kFactorSets; ++j) EXPECT_EQ(buoyancy_sets[j][t].count, 0);
  }
  // The driver stops on a non-zero result: the registered entry gives 0.
  EnginePhases phases;
  add_body_phases(phases);
  ASSERT_TRUE(phases.calc_wall_weight && phases.calc_buoyancy);
  EXPECT_EQ(phases.calc_wall_weight(), 0);
  EXPECT_EQ(phases.calc_buoyancy(), 0);
}

// With the line switch 1 a wave-absorbing block takes the tide level (-1.0: half of the
// 2 m block, 2 x 1 x 4.208 = 8.416) in every set, whatever the design level.
TEST_F(Buoyancy, WaveBlockAtTheTideLevelInAllSets) {
  EngineBlock& b = eng.block[0];
  b.type = 4;
  WaveBlockPart& w = b.wave;
  w.place_y = -2.0;
  w.wab_piece_weight = 60.0;
  w.volume = 2.5;
  w.size_across = w.size_vertical = 2.0;
  w.size_along = 1.5;
  w.wab_y = {-2.0, 0.0, 0.0, -2.0};
  lowest_block_level();
  point(0, 0.0, -2.0, {0});
  tides(-1.0, 0.5);
  for (int j = 0; j < kFactorSets; ++j) eng.psf.f[3][j] = 1.0 + 0.1 * j;
  eng.cond.buoyancy_line = 1;
  calc_wall_weight();
  calc_buoyancy();
  for (int j = 0; j < kFactorSets; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(tide_weights[0].buoyancy[j].point[0].sum_w, 8.416, 1e-9);
  }
  // Without the switch the design level (above the block) counts: submerged, 16.832.
  eng.cond.buoyancy_line = 0;
  calc_wall_weight();
  calc_buoyancy();
  EXPECT_NEAR(tide_weights[0].buoyancy[0].point[0].sum_w, 16.832, 1e-9);
}

}  // namespace
