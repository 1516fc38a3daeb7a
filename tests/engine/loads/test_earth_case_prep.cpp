// Case preparation: surcharge slots, soil values, the split at the residual water
// level, layer weights and the merged layer tables.
#include "loads_test_util.h"

namespace {

using engine::case_points;
using engine::eng;
using loads_test::LoadsTest;

class CasePrep : public LoadsTest {
 protected:
  // Restores the case copies and prepares case (tide 0, situation).
  void prepare(double rwl, int situation = 0) {
    eng.tide[0].rwl = rwl;
    engine::restore_case_points();
    engine::prepare_surcharges(0, situation);
    engine::prepare_soil_values();
    engine::prepare_layers(0, situation);
  }
};

// Back from (0, 0) to (1, -5), R.W.L. -2: X = 0 + (1 - 0) / (-5 - 0) * (-2 - 0) = 0.4.
// Layer 0 (0 to -2) is dry: 2 * 18 = 36; layer 1 (-2 to -5) under water: 3 * 10 = 30.
TEST_F(CasePrep, SplitAtTheResidualWaterLevel) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {1.0, -5.0}});
  eng.check_point[0].soil_wet[0] = 18.0;
  prepare(-2.0);
  const auto& cp = case_points[0];
  ASSERT_EQ(cp.count, 3);
  EXPECT_NEAR(cp.x[1], 0.4, 1e-12);
  EXPECT_EQ(cp.y[1], -2.0);
  EXPECT_EQ(cp.x[2], 1.0);
  EXPECT_EQ(cp.y[2], -5.0);
  EXPECT_EQ(cp.wet[1], 18.0);  // the new layer takes the soil of the layer it split
  const auto& w = engine::d[0];
  EXPECT_NEAR(w.psi[0], 11.3, 1e-9);  // atan2(-5, 1) + 90° = 11.31°
  EXPECT_NEAR(w.psi[1], 11.3, 1e-9);
  EXPECT_EQ(w.thick[0], 2.0);
  EXPECT_EQ(w.thick[1], 3.0);
  EXPECT_EQ(w.gamma_used[0], 18.0);
  EXPECT_EQ(w.gamma_used[1], 10.0);
  EXPECT_EQ(w.weight[0], 36.0);
  EXPECT_EQ(w.weight[1], 30.0);
  EXPECT_EQ(w.cum_weight[1], 66.0);
  EXPECT_EQ(eng.check_point[0].ep_count, 2);  // the input stays as read
}

TEST_F(CasePrep, NoSplitAtAPointOnTheLevelOrBelowTheWater) {
  struct Case {
    const char* what;
    double rwl;
    int count;
    double gamma0, gamma1;
  };
  const Case cases[] = {
      // a bottom exactly at the R.W.L. counts as above water
      {"point at the R.W.L.", -2.0, 3, 18.0, 10.0},
      {"R.W.L. above the top point", 1.0, 3, 10.0, 10.0},
      {"R.W.L. below the wall", -8.0, 3, 18.0, 18.0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -2.0}, {0.0, -5.0}});
    prepare(k.rwl);
    EXPECT_EQ(case_points[0].count, k.count);
    EXPECT_EQ(engine::d[0].gamma_used[0], k.gamma0);
    EXPECT_EQ(engine::d[0].gamma_used[1], k.gamma1);
    EXPECT_EQ(engine::d[0].psi[0], 0.0);  // a vertical back going down
  }
}

// 16 action points from 0 to -15 and the R.W.L. at -14.5: the split gives the 17th
// point and the 16th layer; the check point's own 16 stay untouched.
TEST_F(CasePrep, SixteenPointsPlusASplit) {
  std::vector<loads_test::Point2> pts;
  for (int j = 0; j < 16; ++j) pts.push_back({0.0, -1.0 * j});
  check_point(0, 0.0, -15.0, pts);
  eng.cases.case_on[0][0] = 1;
  eng.cond.ep_input_mode = 1;
  eng.tide[0].rwl = -14.5;
  engine::calc_earth_pressure();
  const auto& p = point(0);
  ASSERT_EQ(p.n_points, 17);
  EXPECT_EQ(p.y[15], -14.5);
  EXPECT_EQ(p.y[16], -15.0);
  EXPECT_EQ(p.thick[13], 1.0);
  EXPECT_EQ(p.thick[14], 0.5);
  EXPECT_EQ(p.thick[15], 0.5);
  EXPECT_EQ(p.gamma_used[15], 10.0);
  EXPECT_EQ(p.level[15][1], -15.0);
  EXPECT_EQ(eng.check_point[0].ep_count, 16);
  EXPECT_EQ(eng.check_point[0].ep_y[15], -15.0);
  EXPECT_EQ(engine::case_points[0].count, 16);  // restored after the case
}

TEST_F(CasePrep, InclinedGroundKeepsSlotZeroAlone) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -5.0}});
  eng.check_point[0].surface_slope = 3.0;
  surcharge(0, 2.0, 6.0, 10.0);
  surcharge(1, 6.0, 10.0, 20.0);
  surcharge(2, 10.0, 20.0, 30.0);
  eng.cond.backfill_beta = 5.0;
  prepare(-10.0);
  EXPECT_EQ(engine::surcharge_on, (std::array<int, 5>{1, 0, 0, 0, 0}));
  EXPECT_EQ(engine::several_surcharges, 0);
  EXPECT_EQ(eng.surcharge[0].sc_from, 2.0);
  EXPECT_EQ(eng.surcharge[0].sc_to, 999.0);
  for (int j = 1; j < 5; ++j) {
    EXPECT_EQ(eng.surcharge[j].sc_from, 0.0);
    EXPECT_EQ(eng.surcharge[j].sc_to, 0.0);
    EXPECT_EQ(eng.surcharge[j].sc_value[0], 0.0);
    EXPECT_EQ(eng.surcharge[j].sc_used, 0);
  }
  EXPECT_EQ(case_points[0].beta, 5.0);  // the head's β serves every point
}

TEST_F(CasePrep, TwoSurchargesOnLevelGround) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -5.0}});
  eng.check_point[0].surface_slope = 3.0;
  surcharge(0, 2.0, 6.0, 10.0);
  surcharge(1, 6.0, 10.0, 20.0);
  prepare(-10.0);
  EXPECT_EQ(engine::surcharge_on, (std::array<int, 5>{1, 1, 0, 0, 0}));
  EXPECT_EQ(engine::several_surcharges, 1);
  EXPECT_EQ(case_points[0].beta, 0.0);
  EXPECT_EQ(eng.surcharge[1].sc_to, 10.0);
}

TEST_F(CasePrep, SingleBackfillLayerServesEveryLayer) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -2.0}, {0.0, -5.0}});
  auto& c = eng.cond;
  c.backfill_layers = 1;
  c.backfill_phi = 35.0;
  c.backfill_delta = 17.5;
  c.backfill_wet = 17.0;
  c.backfill_sub = 9.0;
  c.backfill_sat = 19.0;
  prepare(-10.0);
  for (int j = 0; j < 2; ++j) {
    EXPECT_EQ(case_points[0].phi[j], 35.0);
    EXPECT_EQ(case_points[0].delta[j], 17.5);
    EXPECT_EQ(case_points[0].wet[j], 17.0);
  }
  EXPECT_EQ(engine::d[0].weight[1], 51.0);  // 3 * 17
}

// Liquefiable layer under water in the level-1 earthquake: δe and ψ become 0.
TEST_F(CasePrep, LiquefiableLayerInTheEarthquake) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {1.0, -5.0}});
  eng.check_point[0].soil_liquefied[0] = 1;
  eng.cond.liquefaction_sw = 1;
  prepare(1.0, 1);
  EXPECT_EQ(engine::d[0].psi[0], 0.0);
  EXPECT_EQ(case_points[0].delta_e[0], 0.0);
  prepare(1.0, 0);
  EXPECT_NEAR(engine::d[0].psi[0], 11.3, 1e-9);
}

// Equal layers merge unless their boundary is the R.W.L. With the R.W.L. at -2:
// row 0 (0 to -2) dry: w_eff = 2 * 18 = 36, cum_above 36; row 1 (-2 to -5) the first
// under water: w_eff = 3 * 10 = 30, w_sat = 3 * 20 = 60, w_sat10 = 3 * (20 - 10) = 30,
// water 2, cum_sat 0, cum_above 36.
TEST_F(CasePrep, LayerTables) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -2.0}, {0.0, -5.0}});
  prepare(-10.0);
  auto t = engine::ardsB[0];
  ASSERT_EQ(t.count, 1);
  EXPECT_EQ(t.top[0], 0.0);
  EXPECT_EQ(t.bottom[0], -5.0);
  EXPECT_EQ(t.w_eff[0], 90.0);
  EXPECT_EQ(t.cum_above[0], 90.0);
  EXPECT_EQ(t.water[0], 0);

  prepare(-2.0);
  t = engine::ardsB[0];
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.w_eff[0], 36.0);
  EXPECT_EQ(t.cum_above[0], 36.0);
  EXPECT_EQ(t.water[0], 0);
  EXPECT_EQ(t.thick[1], 3.0);
  EXPECT_EQ(t.w_eff[1], 30.0);
  EXPECT_EQ(t.w_sat[1], 60.0);
  EXPECT_EQ(t.w_sat10[1], 30.0);
  EXPECT_EQ(t.water[1], 2);
  EXPECT_EQ(t.cum_sat[1], 0.0);
  EXPECT_EQ(t.cum_above[1], 36.0);
  // unit weights saturated, wet, submerged
  EXPECT_EQ(t.gamma[1][0], 20.0);
  EXPECT_EQ(t.gamma[1][1], 18.0);
  EXPECT_EQ(t.gamma[1][2], 10.0);
  EXPECT_EQ(engine::lowest_soil_table.count, 2);

  // different soil below -2 starts a row of its own; two rows under water add up
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -2.0}, {0.0, -5.0}});
  eng.check_point[0].soil_saturated[1] = 21.0;
  prepare(1.0);
  t = engine::ardsB[0];
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.water[0], 2);
  EXPECT_EQ(t.water[1], 1);
  EXPECT_EQ(t.cum_sat[1], 40.0);    // 2 * 20
  EXPECT_EQ(t.cum_sat10[1], 20.0);  // 2 * (20 - 10)
  EXPECT_EQ(t.cum_above[1], 0.0);
}

// Embankment layers with tops 0 and -2, the last reaching down to the point's top
// action point at -6, with the R.W.L. at -3: (0, -2) dry, (-2, -3) dry and (-3, -6) under water.
TEST_F(CasePrep, EmbankmentLayersSplitAtTheWater) {
  check_point(0, 0.0, -8.0, {{0.0, -6.0}, {0.0, -8.0}});
  auto& e = eng.embankment;
  e.emb_layer_count = 2;
  e.emb_top[0] = 0.0;
  e.emb_top[1] = -2.0;
  e.emb_gamma[1] = 17.0;
  e.emb_gamma_sub[1] = 9.0;
  e.emb_gamma_sat[1] = 19.0;
  prepare(-3.0);
  const auto& f = engine::fill_layers[0];
  ASSERT_EQ(f.count, 3);
  EXPECT_EQ(f.top[0], 0.0);
  EXPECT_EQ(f.bottom[0], -2.0);
  EXPECT_EQ(f.under_water[0], 0);
  EXPECT_EQ(f.top[1], -2.0);
  EXPECT_EQ(f.bottom[1], -3.0);
  EXPECT_EQ(f.under_water[1], 0);
  EXPECT_EQ(f.top[2], -3.0);
  EXPECT_EQ(f.bottom[2], -6.0);
  EXPECT_EQ(f.under_water[2], 1);
  EXPECT_EQ(f.gamma[2], (std::array<double, 3>{17.0, 9.0, 19.0}));
}

TEST_F(CasePrep, LimitsAreChecked) {
  // five embankment layers and a split: six entries for a list of five
  check_point(0, 0.0, -8.0, {{0.0, -6.0}, {0.0, -8.0}});
  auto& e = eng.embankment;
  e.emb_layer_count = 5;
  for (int k = 0; k < 5; ++k) e.emb_top[k] = -1.0 * k;
  auto stop = stop_of([&] { prepare(-4.5); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "盛土層の数が上限 5 を超えます。");

  // more action points than the table holds
  e.emb_layer_count = 0;
  eng.check_point[0].ep_count = 17;
  boxes.Reset();
  stop = stop_of([&] { engine::restore_case_points(); });
  ASSERT_TRUE(stop);
  EXPECT_NE(boxes.Shown()[0].text.find("土圧作用点の数 17"), std::string::npos);
}

}  // namespace
