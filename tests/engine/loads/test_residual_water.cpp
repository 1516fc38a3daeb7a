// Residual water pressure: the design level, the profile by the classes of RWLd and WL,
// its cuts, reduction, pieces and carried sums, against hand calculations.
#include <gtest/gtest.h>

#include "engine_loads/residual_water.h"
#include "engine_loads/water_phases.h"
#include "water_test_util.h"

namespace {

using namespace engine;
using water_test::r3;

// WL 0.0, R.W.L. +1.0, crown +2.0, wall bottom -10.0, γw 10.1, persistent case of tide 0.
void hand_case(std::initializer_list<double> points = {-10.0}, double wl = 0.0, double rwl = 1.0) {
  water_test::fresh_tables(10.1, 2.0, -10.0, points);
  eng.tide[0].tide_level = wl;
  eng.tide[0].rwl = rwl;
  water_test::case_on(0, 0);
}

const ResidualWaterTide& tide0() { return residual_water_tides[0]; }

// Segments 1.0 -> 0.0 (0 -> pw) and 0.0 -> -10.0 (pw), pw = γw·(RWL - WL) = 10.1.
// Pieces: triangle P = pw·1/2 at 1/3 + 10; rectangle P = pw·10 at 5.
TEST(ResidualWater, HandCalculationOfOneCheckPoint) {
  hand_case();
  EXPECT_EQ(run_residual_water(), 0);
  const double pw = r3(10.1 * 1.0);
  const double p1 = r3(0.5 * pw * 1.0), y1 = r3(1.0 / 3.0 + 10.0), m1 = r3(p1 * y1);
  const double p2 = r3(pw * 10.0), y2 = 5.0, m2 = r3(p2 * y2);
  ASSERT_EQ(tide0().computed, 1);
  const auto& lv = tide0().level[0];
  EXPECT_EQ(lv.status, 0);
  EXPECT_DOUBLE_EQ(lv.design_rwl, 1.0);
  EXPECT_DOUBLE_EQ(lv.pw, pw);
  const auto& pr = tide0().profile[0];
  ASSERT_EQ(pr.count, 2);
  EXPECT_DOUBLE_EQ(pr.level_top[0], 1.0);
  EXPECT_DOUBLE_EQ(pr.level_bottom[0], 0.0);
  EXPECT_DOUBLE_EQ(pr.p_top[0], 0.0);
  EXPECT_DOUBLE_EQ(pr.p_bottom[0], pw);
  EXPECT_DOUBLE_EQ(pr.level_bottom[1], -10.0);
  EXPECT_DOUBLE_EQ(pr.p_top_unreduced[1], pw);
  EXPECT_EQ(pr.point[0], 0);
  EXPECT_EQ(pr.point[1], 0);
  const auto& ld = tide0().load[0][0];
  ASSERT_EQ(ld.count, 2);  // the top triangle of ordinate 0 is left out
  EXPECT_EQ(ld.number[0], 1);
  EXPECT_EQ(ld.kind[0], 3);
  EXPECT_EQ(ld.kind[1], 4);
  EXPECT_DOUBLE_EQ(ld.force[0], p1);
  EXPECT_DOUBLE_EQ(ld.arm[0], y1);
  EXPECT_DOUBLE_EQ(ld.moment[0], m1);
  EXPECT_DOUBLE_EQ(ld.force[1], p2);
  EXPECT_DOUBLE_EQ(ld.arm[1], y2);
  EXPECT_DOUBLE_EQ(ld.moment[1], m2);
  EXPECT_NEAR(ld.sum_force, p1 + p2, 1e-9);
  EXPECT_NEAR(ld.sum_moment, m1 + m2, 1e-9);
  // the stated figures
  EXPECT_DOUBLE_EQ(ld.force[0], 5.050);
  EXPECT_DOUBLE_EQ(ld.arm[0], 10.333);
  EXPECT_DOUBLE_EQ(ld.moment[0], 52.182);
  EXPECT_DOUBLE_EQ(ld.moment[1], 505.000);
  EXPECT_NEAR(ld.sum_force, 106.050, 1e-9);
  EXPECT_NEAR(ld.sum_moment, 557.182, 1e-9);
  EXPECT_EQ(ld.dz, 0.0);  // the last point has no carry
  EXPECT_EQ(ld.carry, 0.0);
}

// A second run with one check point fewer finds the dropped point's loads empty, not the
// first run's.
TEST(ResidualWater, RerunWithFewerPointsClearsTheDroppedPoint) {
  hand_case({-4.0, -10.0});
  run_residual_water();
  ASSERT_GT(tide0().load[0][1].count, 0);
  hand_case({-10.0});
  run_residual_water();
  EXPECT_EQ(tide0().load[0][0].count, 2);
  EXPECT_EQ(tide0().load[0][1].count, 0);
  EXPECT_EQ(tide0().load[0][1].sum_force, 0.0);
  EXPECT_EQ(tide0().load[0][1].force[0], 0.0);
}

// Head-difference form: RWLd = WL + (RWL - WL)·γ = 0.5 + 0.5·1.1.
TEST(ResidualWater, HeadDifferenceForm) {
  hand_case({-10.0}, 0.5, 1.0);
  eng.cond.rwl_factor_mode = 1;
  eng.psf.f[3][1] = 1.1;
  run_residual_water();
  const auto& lv = tide0().level[1];
  EXPECT_DOUBLE_EQ(lv.factor, 1.1);
  EXPECT_DOUBLE_EQ(lv.design_rwl, r3(0.5 + (1.0 - 0.5) * 1.1));
  EXPECT_DOUBLE_EQ(lv.head, r3(lv.design_rwl - 0.5));
  EXPECT_DOUBLE_EQ(lv.pw, r3(10.1 * lv.head));
  EXPECT_DOUBLE_EQ(lv.design_rwl, 1.050);
  EXPECT_DOUBLE_EQ(lv.head, 0.550);
  EXPECT_DOUBLE_EQ(lv.pw, 5.555);
  // the level form on the same data: RWLd = RWL·γ
  eng.cond.rwl_factor_mode = 0;
  run_residual_water();
  EXPECT_DOUBLE_EQ(tide0().level[1].design_rwl, 1.1);
}

// Three check points, one on a segment boundary (0.0), one inside (-5.0, cut there).
// The sums move down by the carry: ΣM(i) = own + ΣM(i-1) + ΣP(i-1)·dz.
TEST(ResidualWater, CheckPointsOnABoundaryAndInsideASegment) {
  hand_case({0.0, -5.0, -10.0});
  run_residual_water();
  const auto& pr = tide0().profile[0];
  ASSERT_EQ(pr.count, 3);  // no cut at 0.0, one at -5.0
  EXPECT_DOUBLE_EQ(pr.level_bottom[1], -5.0);
  EXPECT_DOUBLE_EQ(pr.p_bottom[1], 10.1);
  EXPECT_EQ(pr.point[0], 0);  // the segment above the boundary belongs to that point
  EXPECT_EQ(pr.point[1], 1);
  EXPECT_EQ(pr.point[2], 2);
  const auto& ld = tide0().load[0];
  const double p0 = r3(0.5 * 10.1), m0 = r3(p0 * r3(1.0 / 3.0));
  const double p1 = r3(10.1 * 5.0), m1 = r3(p1 * 2.5);
  EXPECT_NEAR(ld[0].sum_force, p0, 1e-9);
  EXPECT_NEAR(ld[0].sum_moment, m0, 1e-9);
  EXPECT_DOUBLE_EQ(ld[0].dz, 5.0);
  EXPECT_DOUBLE_EQ(ld[0].carry, r3(p0 * 5.0));
  EXPECT_NEAR(ld[1].sum_force, p0 + p1, 1e-9);
  EXPECT_NEAR(ld[1].sum_moment, m1 + m0 + r3(p0 * 5.0), 1e-9);
  EXPECT_EQ(ld[1].number[0], 2);  // numbers run on through the factor set
  EXPECT_NEAR(ld[2].sum_force, 106.050, 1e-9);
  EXPECT_NEAR(ld[2].sum_moment, 557.182, 1e-9);  // as with the one check point
  EXPECT_EQ(ld[2].carry, 0.0);
}

// A check point with no pieces still carries the sums from above.
TEST(ResidualWater, PointWithoutPiecesCarriesTheSums) {
  hand_case({-2.0, -10.0});
  eng.tide[0].tide_level = -3.0;
  eng.tide[0].rwl = -2.4;  // the profile starts below the first point
  run_residual_water();
  const auto& ld = tide0().load[0];
  EXPECT_EQ(ld[0].count, 0);
  EXPECT_EQ(ld[0].sum_force, 0.0);
  const double pw = r3(10.1 * 0.6);
  const double p_tri = r3(0.5 * pw * 0.6), p_rect = r3(pw * 7.0);
  EXPECT_NEAR(ld[1].sum_force, p_tri + p_rect, 1e-9);
  EXPECT_NEAR(ld[1].sum_moment, r3(p_tri * r3(0.6 / 3.0 + 7.0)) + r3(p_rect * 3.5), 1e-9);
}

struct StatusCase {
  const char* name;
  double wl, rwl, factor;
  int bottom_mode;  // rwp_bottom_mode; the lowest earth-pressure point lies at -6.0
  int status;
  int segments;
};

TEST(ResidualWater, StatusAndProfileByLevels) {
  const StatusCase cases[] = {
      {"WL equal to RWL", 0.0, 0.00005, 1.0, 0, 1, 0},
      {"RWL at the wall bottom", -12.0, -10.0, 1.0, 0, 2, 0},
      {"RWL below the lowest earth-pressure point", -12.0, -7.0, 1.0, 1, 2, 0},
      {"RWLd below the lower end after the factor", -12.0, -4.0, 3.0, 0, 2, 0},
      {"RWLd and WL above the crown", 3.0, 4.0, 1.0, 0, 0, 1},
      {"RWLd above the crown, WL between", 0.0, 3.0, 1.0, 0, 0, 2},
      {"RWLd above the crown, WL below the lower end", -11.0, 3.0, 1.0, 0, 0, 1},
      {"RWLd between, WL below the lower end", -11.0, 1.0, 1.0, 0, 0, 1},
      {"RWLd between, WL above the crown", 3.0, 1.0, 1.0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hand_case({-10.0}, c.wl, c.rwl);
    eng.psf.f[3][0] = c.factor;
    eng.cond.rwp_bottom_mode = c.bottom_mode;
    eng.check_point[0].ep_count = 2;
    eng.check_point[0].ep_y[0] = 0.0;
    eng.check_point[0].ep_y[1] = -6.0;
    run_residual_water();
    EXPECT_EQ(tide0().level[0].status, c.status);
    EXPECT_EQ(tide0().profile[0].count, c.segments);
    if (c.status != 0) {
      EXPECT_EQ(tide0().level[0].pw, 0.0);
      EXPECT_EQ(tide0().load[0][0].count, 0);
    }
  }
}

// RWLd and WL above the crown: one rectangle from the crown to the bottom at pw.
TEST(ResidualWater, BothLevelsAboveTheCrownGiveOneRectangle) {
  hand_case({-10.0}, 3.0, 4.0);
  run_residual_water();
  const auto& ld = tide0().load[0][0];
  ASSERT_EQ(ld.count, 1);
  EXPECT_EQ(ld.kind[0], 4);
  EXPECT_DOUBLE_EQ(ld.p[0], 10.1);
  EXPECT_DOUBLE_EQ(ld.force[0], r3(10.1 * 12.0));
  EXPECT_DOUBLE_EQ(ld.arm[0], 6.0);
  // RWLd above the crown, WL below the lower end: a trapezoid γw(RWLd - C) .. γw(RWLd - B)
  hand_case({-10.0}, -11.0, 3.0);
  run_residual_water();
  const auto& pr = tide0().profile[0];
  EXPECT_DOUBLE_EQ(pr.p_top[0], r3(10.1 * 1.0));
  EXPECT_DOUBLE_EQ(pr.p_bottom[0], r3(10.1 * 13.0));
}

// RWLd below WL: head 0, pw 0, every piece without force or moment.
TEST(ResidualWater, DesignLevelBelowTheFrontWaterGivesZeroPressures) {
  hand_case({-10.0}, 0.0, -1.0);
  run_residual_water();
  const auto& lv = tide0().level[0];
  EXPECT_EQ(lv.status, 0);
  EXPECT_EQ(lv.head, 0.0);
  EXPECT_EQ(lv.pw, 0.0);
  const auto& ld = tide0().load[0][0];
  for (int n = 0; n < ld.count; ++n) {
    EXPECT_EQ(ld.force[n], 0.0);
    EXPECT_EQ(ld.moment[n], 0.0);
  }
  EXPECT_EQ(ld.sum_force, 0.0);
  EXPECT_EQ(ld.sum_moment, 0.0);
}

// Reduction over -2.0 .. -4.0 by 0.5: the rectangle is cut at both ends and only the part
// inside is halved; the unreduced pressures stay.
TEST(ResidualWater, ReductionOverPartOfASegment) {
  hand_case();
  eng.force_reduction[1] = {1, 0.5, -2.0, -4.0};
  run_residual_water();
  const auto& pr = tide0().profile[0];
  ASSERT_EQ(pr.count, 4);
  EXPECT_DOUBLE_EQ(pr.level_bottom[1], -2.0);
  EXPECT_DOUBLE_EQ(pr.level_bottom[2], -4.0);
  EXPECT_DOUBLE_EQ(pr.p_top[1], 10.1);
  EXPECT_DOUBLE_EQ(pr.p_top[2], r3(10.1 * 0.5));
  EXPECT_DOUBLE_EQ(pr.p_bottom[2], r3(10.1 * 0.5));
  EXPECT_DOUBLE_EQ(pr.p_top_unreduced[2], 10.1);
  EXPECT_DOUBLE_EQ(pr.p_top[3], 10.1);
  const auto& ld = tide0().load[0][0];
  const double f = r3(0.5 * 10.1) + r3(10.1 * 2) + r3(5.05 * 2) + r3(10.1 * 6);
  const double m = r3(5.05 * 10.333) + r3(20.2 * 9.0) + r3(10.1 * 7.0) + r3(60.6 * 3.0);
  EXPECT_NEAR(ld.sum_force, f, 1e-9);
  EXPECT_NEAR(ld.sum_moment, m, 1e-9);
}

// The table at its limit: 15 check points, each cut at its level and at its lowest
// earth-pressure point, and the two ends of the reduction range.
TEST(ResidualWater, ProfileTableHoldsEveryCut) {
  hand_case(
      {-0.1, -0.7, -1.3, -1.9, -2.5, -3.1, -3.7, -4.3, -4.9, -5.5, -6.1, -6.7, -7.3, -7.9, -8.5});
  eng.cond.rwp_bottom_mode = 1;
  for (int i = 0; i < kCheckPoints; ++i) {
    auto& cp = eng.check_point[i];
    cp.ep_count = 1;
    cp.ep_y[0] = cp.pos_y - 0.2;
  }
  eng.check_point[14].ep_y[0] = -9.0;  // the lower end
  eng.force_reduction[1] = {1, 0.5, 0.5, -8.8};
  EXPECT_EQ(run_residual_water(), 0);
  EXPECT_EQ(tide0().profile[0].count, kResidualSegments - 1);  // the lower end is no cut
  EXPECT_EQ(tide0().level[0].status, 0);
}

TEST(ResidualWater, SwitchedOffComputesNothing) {
  hand_case();
  engine_settings.no_residual_water = 1;
  EXPECT_EQ(run_residual_water(), -1);
  for (const auto& t : residual_water_tides) EXPECT_EQ(t.computed, 0);
  EnginePhases phases;
  add_water_phases(phases);
  EXPECT_EQ(phases.run_residual_water(), 0);  // the driver would stop on -1
  EXPECT_EQ(tide0().load[0][0].count, 0);
}

// A tide whose only case is the backwash wave, with its residual water switched off there.
TEST(ResidualWater, BackwashOnlyTideWithoutResidualWaterIsSkipped) {
  hand_case();
  eng.cases.case_on[0][0] = 0;
  water_test::case_on(0, 2);
  eng.wave.tide[0].wave_rwp_off = 1;
  run_residual_water();
  EXPECT_EQ(tide0().computed, 0);
  eng.wave.tide[0].wave_rwp_off = 0;
  run_residual_water();
  EXPECT_EQ(tide0().computed, 1);
  eng.wave.tide[0].wave_rwp_off = 1;
  water_test::case_on(0, 1);  // another case on: computed
  run_residual_water();
  EXPECT_EQ(tide0().computed, 1);
}

// γRWL 1.0 gives state 0 and the values of set 0; a backwash set equal to the persistent
// set of its check gives state 2.
TEST(ResidualWater, FactorStates) {
  hand_case();
  auto& f = eng.psf.f[3];
  f[1] = 1.2;   // persistent sliding
  f[9] = 1.2;   // backwash sliding, as persistent
  f[10] = 1.3;  // backwash overturning, persistent overturning 1.0
  run_residual_water();
  const auto& st = tide0().factor_state;
  EXPECT_EQ(st[0], 0);
  EXPECT_EQ(st[1], 1);
  EXPECT_EQ(st[2], 0);
  EXPECT_EQ(st[9], 2);
  EXPECT_EQ(st[10], 1);
  EXPECT_DOUBLE_EQ(tide0().load[2][0].sum_moment, tide0().load[0][0].sum_moment);
  eng.cases.case_on[0][0] = 0;  // without the persistent case no set is state 2
  water_test::case_on(0, 2);
  run_residual_water();
  EXPECT_EQ(tide0().factor_state[9], 1);
}

}  // namespace
