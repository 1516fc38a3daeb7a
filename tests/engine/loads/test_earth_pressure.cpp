// The earth-pressure phase: the case loop, the user's intensities (earth mode 1) and
// resultants (earth mode 2), and the steps from intensities to part forces, arms,
// moments and resultants.
#include <cmath>

#include "loads_test_util.h"

namespace {

using engine::eng;
using loads_test::LoadsTest;

// One layer from 0.0 to -5.0 on a vertical wall back at the check point's X, check
// point at -5.0; case (L.W.L., persistent) on with the user's intensities 0 / 29.997.
class EarthPhase : public LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -5.0}});
    eng.cases.case_on[0][0] = 1;
    eng.cond.ep_input_mode = 1;
    band(0, 0, 0.0, 29.997);
  }
  void band(int c, int j, double top, double bottom) {
    eng.ep_input[c][0].epi_top[j] = top;
    eng.ep_input[c][0].epi_bottom[j] = bottom;
  }
  const engine::EarthPressurePoint& run() {
    engine::calc_earth_pressure();
    return point(0);
  }
};

TEST_F(EarthPhase, CaseThatIsOffKeepsItsPointsUnset) {
  run();
  for (int c = 1; c < engine::kCases; ++c) {
    SCOPED_TRACE(c);
    const auto& p = point(c);
    EXPECT_EQ(p.n_points, 0);
    for (int j = 0; j < engine::kCasePoints; ++j) {
      EXPECT_EQ(p.x[j], 9999.0);
      EXPECT_EQ(p.y[j], 9999.0);
    }
    EXPECT_EQ(p.sum_h, 0.0);
  }
  EXPECT_EQ(point(0).n_points, 2);
}

TEST_F(EarthPhase, ModeTwoTakesTheResultantsAsEntered) {
  eng.cond.ep_input_mode = 2;
  auto& in = eng.ep_input[0][0];
  in.epi_h = 12.5;
  in.epi_mh = 30.25;
  in.epi_v = 4.75;
  in.epi_mv = -6.5;
  const auto& p = run();
  EXPECT_EQ(p.sum_h, 12.5);
  EXPECT_EQ(p.sum_mh, 30.25);
  EXPECT_EQ(p.sum_v, 4.75);
  EXPECT_EQ(p.sum_mv, -6.5);
  EXPECT_EQ(p.p[0][1], 0.0);  // intensities and part forces stay zero
  EXPECT_EQ(p.force[0][1], 0.0);
  EXPECT_EQ(p.arm_y[0][1], 0.0);
}

// Hand calculation (δ = 15°, ψ = 0, h = 5, p = 0 / 29.997, check point at -5.0):
//   force    = p h / 2 = 29.997 * 2.5 = 74.9925 -> 74.992 (rule A, half to even),
//                                                 74.993 (rule B, half up)
//   arm_y    = 0 - 2 * 5 / 3 - (-5) = 1.6667 -> 1.667
//   component mode 1: force_h = force; moment_h = 74.992 * 1.667 = 125.0117 -> 125.012
//   component mode 0: cos_hv = cos 15° = 0.96593 -> 0.966; force_h = 74.992 * 0.966
//     = 72.4423 -> 72.442; vfac = sin 15° = 0.25882 -> 0.259;
//     force_v = 74.992 * 0.259 = 19.4229 -> 19.423; arm_x = 0 + 2 * 0 / 3 - 0 = 0.000
TEST_F(EarthPhase, ModeOneHandCalculation) {
  struct Case {
    int rule, component;
    double force, force_h, moment_h, vfac, force_v;
  };
  // rule B: moment_h = 74.993 * 1.667 = 125.0133 -> 125.013; component mode 1:
  // vfac = tan 15° = 0.26795 -> 0.268, force_v = 74.992 * 0.268 = 20.0979 -> 20.098
  // (rule B 74.993 * 0.268 = 20.0981 -> 20.098); component mode 0: moment_h =
  // 72.442 * 1.667 = 120.7608 -> 120.761.
  const Case cases[] = {
      {0, 1, 74.992, 74.992, 125.012, 0.268, 20.098},
      {1, 1, 74.993, 74.993, 125.013, 0.268, 20.098},
      {0, 0, 74.992, 72.442, 120.761, 0.259, 19.423},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << k.rule << " component " << k.component);
    eng.cond.rounding_rule = k.rule;
    eng.cond.ep_component_mode = k.component;
    const auto& p = run();
    EXPECT_EQ(p.thick[0], 5.0);
    EXPECT_EQ(p.psi[0], 0.0);
    EXPECT_EQ(p.p[0][0], 0.0);
    EXPECT_EQ(p.force[0][0], 0.0);  // the top triangle has no intensity
    EXPECT_NEAR(p.force[0][1], k.force, 1e-9);
    EXPECT_NEAR(p.arm_y[0][1], 1.667, 1e-9);
    EXPECT_NEAR(p.force_h[0][1], k.force_h, 1e-9);
    EXPECT_NEAR(p.moment_h[0][1], k.moment_h, 1e-9);
    EXPECT_NEAR(p.vfac[0][1], k.vfac, 1e-9);
    EXPECT_NEAR(p.force_v[0][1], k.force_v, 1e-9);
    EXPECT_NEAR(p.arm_x[0][1], 0.0, 1e-9);
    EXPECT_NEAR(p.sum_h, k.force_h, 1e-9);
    EXPECT_NEAR(p.sum_mh, k.moment_h, 1e-9);
    EXPECT_NEAR(p.sum_v, k.force_v, 1e-9);
    EXPECT_NEAR(p.sum_mv, 0.0, 1e-9);
    if (k.component == 0) {
      EXPECT_NEAR(p.cos_hv[0][1], 0.966, 1e-9);
    }
  }
}

// The user's intensities are reduced too: factor 0.8 gives 29.997 * 0.8 = 23.9976
// -> 23.998 at the bottom, force 23.998 * 2.5 = 59.995; unreduced 74.992 (rule A).
TEST_F(EarthPhase, ModeOneWithAReduction) {
  eng.cond.ep_component_mode = 1;
  eng.force_reduction[0] = {1, 0.8, 0.0, -5.0};
  struct Case {
    int by_section;
    double top, bottom, p, force;
  };
  const Case cases[] = {
      {0, 0.0, -5.0, 23.998, 59.995},           // everywhere
      {1, 0.0, -5.0, 23.998, 59.995},           // the layer lies in the range
      {1, 0.0, -4.0, 29.997, 74.992},           // the layer reaches below it
      {1, -1.0, -5.0, 29.997, 74.992},          // the layer starts above it
      {1, -0.00005, -4.99995, 23.998, 59.995},  // within 0.0001 of the range is in it
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.by_section << " " << k.top << " " << k.bottom);
    eng.cond.ep_reduce_by_section = k.by_section;
    eng.force_reduction[0].fr_top = k.top;
    eng.force_reduction[0].fr_bottom = k.bottom;
    const auto& p = run();
    EXPECT_NEAR(p.p_unreduced[0][1], 29.997, 1e-9);
    EXPECT_NEAR(p.p[0][1], k.p, 1e-9);
    EXPECT_NEAR(p.force[0][1], k.force, 1e-9);
  }
  eng.force_reduction[0].fr_on = 0;
  EXPECT_NEAR(run().p[0][1], 29.997, 1e-9);
}

// Two layers, the upper one without intensity: it keeps its zero fields and only the
// lower one enters the sums.
TEST_F(EarthPhase, LayerOfZeroIntensityKeepsItsZeroFields) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -2.0}, {0.0, -5.0}});
  eng.cond.ep_component_mode = 1;
  band(0, 0, 0.0, 0.0);
  band(0, 1, 10.0, 10.0);
  const auto& p = run();
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(p.force[0][k], 0.0);
    EXPECT_EQ(p.arm_y[0][k], 0.0);
    EXPECT_EQ(p.moment_h[0][k], 0.0);
    EXPECT_EQ(p.force_v[0][k], 0.0);
    EXPECT_EQ(p.vfac[0][k], 0.0);
  }
  // lower layer, h = 3: forces 10 * 3 / 2 = 15 each at -2 - 1 + 5 = 2.0 and -2 - 2 + 5 = 1.0
  EXPECT_NEAR(p.force[1][0], 15.0, 1e-9);
  EXPECT_NEAR(p.arm_y[1][0], 2.0, 1e-9);
  EXPECT_NEAR(p.arm_y[1][1], 1.0, 1e-9);
  EXPECT_NEAR(p.sum_h, 30.0, 1e-9);
  EXPECT_NEAR(p.sum_mh, 45.0, 1e-9);
}

// δ = -20°, ψ = 0: sin(-20°) = -0.34202 -> -0.342. With negative verticals set to 0 the
// layer leaves the vertical sums; otherwise force_v = 74.992 * -0.342 = -25.6473 -> -25.647.
TEST_F(EarthPhase, NegativeVerticalComponent) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -5.0}}, -20.0);
  eng.cond.ep_component_mode = 0;
  eng.cond.ep_negative_vertical = 1;
  const auto* p = &run();
  EXPECT_NEAR(p->vfac[0][1], -0.342, 1e-9);
  EXPECT_EQ(p->force_v[0][1], 0.0);
  EXPECT_EQ(p->moment_v[0][1], 0.0);
  EXPECT_EQ(p->v_zeroed[0], 1);
  EXPECT_EQ(p->sum_v, 0.0);
  EXPECT_GT(p->sum_h, 0.0);

  eng.cond.ep_negative_vertical = 0;
  p = &run();
  EXPECT_NEAR(p->force_v[0][1], -25.647, 1e-9);
  EXPECT_EQ(p->v_zeroed[0], 0);
  EXPECT_NEAR(p->sum_v, -25.647, 1e-9);
}

// The level-1 earthquake takes δe; the vertical arm follows an inclined back:
// back from (0, 0) to (1, -5), ψ = atan2(-5, 1) + 90° = 11.31° -> 11.3°; the bottom
// triangle's arm_x = 0 + 2 * 1 / 3 - 0 = 0.6667 -> 0.667.
TEST_F(EarthPhase, EarthquakeTakesDeltaEAndArmsFollowTheBack) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {1.0, -5.0}}, 20.0);
  eng.cases.case_on[0][0] = 0;
  eng.cases.case_on[0][1] = 1;
  band(1, 0, 0.0, 29.997);
  const auto& p = point(1);
  engine::calc_earth_pressure();
  EXPECT_EQ(p.delta[0], 10.0);
  EXPECT_NEAR(p.psi[0], 11.3, 1e-9);
  EXPECT_NEAR(p.arm_x[0][1], 0.667, 1e-9);
  // vfac = sin(21.3°) = 0.36325 -> 0.363
  EXPECT_NEAR(p.vfac[0][1], 0.363, 1e-9);
}

// The computed intensity from the coefficient: φ = 30°, β = δ = ψ = 0, γt 18, one layer
// 0.0 to -5.0 above water, no surcharge: overburden at the bottom 5 * 18 = 90,
// Ka = 0.3333, p = 90 * 0.3333 = 29.997 (top 0).
TEST_F(EarthPhase, IntensityFromTheCoefficient) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -5.0}}, 0.0);
  eng.cond.ep_input_mode = 0;
  engine::calc_earth_pressure();
  auto rec = std::make_unique<engine::EarthPressureCase>();
  rec->points[0] = point(0);
  rec->points[0].ka[0] = {0.3333, 0.3333};
  engine::layer_intensities(0, 0, *rec);
  const auto& p = rec->points[0];
  EXPECT_EQ(p.overburden[0][0], 0.0);
  EXPECT_NEAR(p.overburden[0][1], 90.0, 1e-9);
  EXPECT_EQ(p.show_thick[0][0], 0.0);
  EXPECT_NEAR(p.show_thick[0][1], 5.0, 1e-9);
  EXPECT_NEAR(p.show_weight[0][1], 90.0, 1e-9);
  EXPECT_EQ(p.p[0][0], 0.0);
  EXPECT_NEAR(p.p[0][1], 29.997, 1e-9);
  engine::horizontal_forces(0, 0, *rec);
  EXPECT_NEAR(rec->points[0].arm_y[0][1], 1.667, 1e-9);
}

// The record's unit weights are saturated, wet, submerged (the check point holds wet,
// submerged, saturated).
TEST_F(EarthPhase, RecordUnitWeightOrder) {
  const auto& p = run();
  EXPECT_EQ(p.gamma[0][0], 20.0);
  EXPECT_EQ(p.gamma[0][1], 18.0);
  EXPECT_EQ(p.gamma[0][2], 10.0);
  EXPECT_EQ(p.weight[0], 90.0);
  EXPECT_EQ(p.level[0][0], 0.0);
  EXPECT_EQ(p.level[0][1], -5.0);
}

}  // namespace
