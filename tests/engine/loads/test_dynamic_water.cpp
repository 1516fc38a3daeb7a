// Dynamic water pressure: Westergaard's intensity and resultant against the closed form and
// the integral of p(y), the reduction classes against integrals, the submerged crown, the
// switch, the tide at the wall bottom and the five sets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine_loads/dynamic_water.h"
#include "engine_loads/water_phases.h"
#include "water_test_util.h"

namespace {

using namespace engine;
using water_test::r3;

// Tide +1.0, wall bottom -10.0 (H 11.0), kh 0.15, w0 10.1, earthquake case of tide 0.
void hand_case(std::initializer_list<double> points = {-10.0}) {
  water_test::fresh_tables(10.1, 2.0, -10.0, points);
  eng.tide[0].tide_level = 1.0;
  eng.tide[0].rwl = 1.5;
  eng.cond.seismic_dwp_sw = 1;
  eng.cond.kh[3] = 0.15;
  water_test::case_on(0, 1);
}

const DynamicWaterSet& set0() { return dynamic_water_tides[0].set[0]; }

// Simpson's rule over [a, b] in u = √y, where p(y) = c·√y is smooth.
double integral(double a, double b, const std::function<double(double)>& f) {
  const int n = 2000;
  const double ua = std::sqrt(a), ub = std::sqrt(b), h = (ub - ua) / n;
  double s = 0.0;
  for (int k = 0; k <= n; ++k) {
    const double u = ua + k * h;
    const double w = (k == 0 || k == n) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
    s += w * f(u * u) * 2.0 * u;  // dy = 2u du
  }
  return s * h / 3.0;
}

// p(y) = 7/8·kh·w·√(H·y): 14.582 at y = H; P = 7/12·kh·w·H² at 0.6·H below the surface.
TEST(DynamicWater, WestergaardHandCalculation) {
  hand_case();
  EXPECT_EQ(calc_dynamic_water(), 0);
  const double kh = 0.15, w = 10.1, H = 11.0;
  auto p = [&](double y) { return 7.0 / 8.0 * kh * w * std::sqrt(H * y); };
  const auto& s = set0();
  EXPECT_EQ(dynamic_water_tides[0].state, 1);
  EXPECT_DOUBLE_EQ(s.depth, H);
  EXPECT_DOUBLE_EQ(s.intensity[0], r3(p(H)));
  EXPECT_DOUBLE_EQ(s.force[0], r3(7.0 / 12.0 * kh * w * H * H));
  EXPECT_NEAR(s.force[0], integral(0.0, H, p), 0.001);
  EXPECT_DOUBLE_EQ(s.force_depth[0], r3(0.6 * H));
  EXPECT_DOUBLE_EQ(s.arm[0], 1.0 - r3(0.6 * H) + 10.0);
  EXPECT_DOUBLE_EQ(s.moment[0], r3(s.force[0] * s.arm[0]));
  // the stated figures
  EXPECT_DOUBLE_EQ(s.intensity[0], 14.582);
  EXPECT_DOUBLE_EQ(s.force[0], 106.934);
  EXPECT_DOUBLE_EQ(s.force_depth[0], 6.600);
  EXPECT_NEAR(s.arm[0], 4.400, 1e-9);
  EXPECT_DOUBLE_EQ(s.moment[0], 470.510);
  EXPECT_EQ(s.crown_submerged, 0);
  EXPECT_DOUBLE_EQ(s.net_force[0], s.force[0]);
}

// A plane below the ground takes y = H; one above the surface has no load.
TEST(DynamicWater, PlanesBelowTheGroundAndAboveTheSurface) {
  hand_case({1.5, -4.0, -12.0});
  eng.cond.dwp_ground_mode = 1;
  eng.cond.dwp_ground_level = -9.0;  // H = 10
  calc_dynamic_water();
  const auto& s = set0();
  EXPECT_DOUBLE_EQ(s.depth, 10.0);
  EXPECT_EQ(s.force[0], 0.0);
  EXPECT_EQ(s.moment[0], 0.0);
  EXPECT_DOUBLE_EQ(s.force[1], r3(7.0 / 12.0 * 0.15 * 10.1 * std::sqrt(10.0) * std::pow(5.0, 1.5)));
  EXPECT_DOUBLE_EQ(s.plane_depth[2], 10.0);
  EXPECT_DOUBLE_EQ(s.check_level[2], -9.0);
  EXPECT_DOUBLE_EQ(s.force[2], r3(7.0 / 12.0 * 0.15 * 10.1 * 100.0));
}

// The four class pairs of the reduction, each against the integral of p(y) with the
// factor μ inside the range: P' = ∫ m·p dy, d' = ∫ m·p·y dy / P'.
TEST(DynamicWater, ReductionClassesAgainstIntegrals) {
  struct Case {
    const char* name;
    double upper, lower;
  };
  const Case cases[] = {
      {"upper above the surface, lower below the plane", 2.0, -11.0},
      {"upper above the surface, lower between", 1.0, -4.0},
      {"both between", -2.0, -6.0},
      {"upper between, lower below the plane", -3.0, -10.0},
  };
  const double kh = 0.15, w = 10.1, H = 11.0, mu = 0.6, wl = 1.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hand_case();
    eng.force_reduction[2] = {1, mu, c.upper, c.lower};
    calc_dynamic_water();
    auto p = [&](double y) { return 7.0 / 8.0 * kh * w * std::sqrt(H * y); };
    const double yu = std::max(0.0, wl - c.upper), yl = std::min(H, wl - c.lower);
    auto part = [&](double a, double b, double m, bool moment) {
      return b > a ? m * integral(a, b, [&](double y) { return p(y) * (moment ? y : 1.0); }) : 0.0;
    };
    const double P = part(0, yu, 1, false) + part(yu, yl, mu, false) + part(yl, H, 1, false);
    const double M = part(0, yu, 1, true) + part(yu, yl, mu, true) + part(yl, H, 1, true);
    EXPECT_NEAR(set0().force[0], P, 0.002);
    EXPECT_NEAR(set0().force_depth[0], M / P, 0.002);
    EXPECT_DOUBLE_EQ(set0().intensity[0], 14.582);  // never reduced
  }
}

TEST(DynamicWater, ReductionClassToleranceIsFiner) {
  EXPECT_EQ(dynamic_reduction_class(1.000005, 1.0, -5.0), 0);
  EXPECT_EQ(dynamic_reduction_class(0.99999, 1.0, -5.0), 0);
  EXPECT_EQ(dynamic_reduction_class(0.99995, 1.0, -5.0), 1);  // within 0.0001, not 0.00001
  EXPECT_EQ(dynamic_reduction_class(-4.99995, 1.0, -5.0), 1);
  EXPECT_EQ(dynamic_reduction_class(-4.999995, 1.0, -5.0), 2);
  EXPECT_EQ(dynamic_reduction_class(-6.0, 1.0, -5.0), 2);
}

// A range that reduces the force to nothing leaves no depth (no division by zero).
TEST(DynamicWater, ForceReducedToNothingHasNoDepth) {
  hand_case();
  eng.force_reduction[2] = {1, 0.0, -2.0, -11.0};  // U between, Lr below: P' = P_U
  eng.tide[0].tide_level = 1.0;
  calc_dynamic_water();
  EXPECT_GT(set0().force[0], 0.0);
  eng.force_reduction[2] = {1, 0.0, 0.99995, -11.0};  // P_U below 0.0001
  calc_dynamic_water();
  EXPECT_EQ(set0().force[0], 0.0);
  EXPECT_EQ(set0().force_depth[0], 0.0);
  EXPECT_FALSE(std::isnan(set0().moment[0]));
}

// Crown 0.0 below the surface 1.0: yc = 1, its resultant taken off unreduced, also with
// the reduction on.
TEST(DynamicWater, SubmergedCrownIsSubtractedUnreduced) {
  hand_case({-4.0, -10.0});
  crown_level_used = 0.0;
  eng.force_reduction[2] = {1, 0.5, 2.0, -11.0};
  calc_dynamic_water();
  const double kh = 0.15, w = 10.1, H = 11.0;
  const auto& s = set0();
  EXPECT_EQ(s.crown_submerged, 1);
  EXPECT_DOUBLE_EQ(s.crown_depth, 1.0);
  EXPECT_DOUBLE_EQ(s.crown_intensity, r3(7.0 / 8.0 * kh * w * std::sqrt(H)));
  EXPECT_DOUBLE_EQ(s.crown_force, r3(7.0 / 12.0 * kh * w * std::sqrt(H)));
  EXPECT_DOUBLE_EQ(s.crown_force_depth, 0.6);
  EXPECT_DOUBLE_EQ(s.crown_force_level, 0.4);
  for (int i = 0; i < 2; ++i) {
    const double y2 = i == 0 ? -4.0 : -10.0, y = 1.0 - y2;
    const double P = r3(0.5 * 7.0 / 12.0 * kh * w * std::sqrt(H) * std::pow(y, 1.5));
    EXPECT_DOUBLE_EQ(s.force[i], P);
    EXPECT_DOUBLE_EQ(s.crown_arm[i], 0.4 - y2);
    EXPECT_DOUBLE_EQ(s.crown_moment[i], r3(s.crown_force * (0.4 - y2)));
    EXPECT_DOUBLE_EQ(s.net_force[i], P - s.crown_force);
    EXPECT_DOUBLE_EQ(s.net_moment[i], s.moment[i] - s.crown_moment[i]);
  }
}

TEST(DynamicWater, SwitchTwoComputesNothing) {
  hand_case();
  eng.psf.f[13][5] = 1.2;
  eng.cond.seismic_dwp_sw = 2;
  EXPECT_EQ(calc_dynamic_water(), 1);
  for (const auto& t : dynamic_water_tides) {
    EXPECT_EQ(t.state, 0);
    for (int a : t.factor_applied) EXPECT_EQ(a, 0);
  }
  EnginePhases phases;
  add_water_phases(phases);
  EXPECT_EQ(phases.calc_dynamic_water(), 0);  // the driver would stop on 1
}

// The tide level decides, not the R.W.L. that liquefaction uses.
TEST(DynamicWater, TideAtTheWallBottom) {
  for (int liquefaction : {0, 1}) {
    SCOPED_TRACE(liquefaction);
    hand_case();
    eng.tide[0].tide_level = -10.00005;
    eng.tide[0].rwl = 1.0;
    eng.cond.liquefaction_sw = liquefaction;
    eng.cond.liquefaction_gamma = 12.0;
    calc_dynamic_water();
    EXPECT_EQ(dynamic_water_tides[0].state, 2);
    EXPECT_DOUBLE_EQ(set0().water_level, -10.00005);
    EXPECT_EQ(set0().force[0], 0.0);
    EXPECT_EQ(dynamic_water_tides[0].set[1].water_level, 0.0);
  }
  // with liquefaction above the bottom: the R.W.L. and the liquefaction unit weight
  hand_case();
  eng.cond.liquefaction_sw = 1;
  eng.cond.liquefaction_gamma = 12.5;
  calc_dynamic_water();
  EXPECT_DOUBLE_EQ(set0().water_level, 1.5);
  EXPECT_DOUBLE_EQ(set0().water_unit_weight, 12.5);
  EXPECT_DOUBLE_EQ(set0().force[0], r3(7.0 / 12.0 * 0.15 * 12.5 * 11.5 * 11.5));
}

// Under the safety-factor method every factor is 1.0: five equal sets, none flagged.
// A design factor of 1.3 on sliding gives kh = 0.195 in set 1 only.
TEST(DynamicWater, FiveSetsAndTheirFactors) {
  hand_case();
  calc_dynamic_water();
  const auto& tide = dynamic_water_tides[0];
  for (int j = 1; j < 5; ++j) {
    EXPECT_DOUBLE_EQ(tide.set[j].force[0], tide.set[0].force[0]);
    EXPECT_DOUBLE_EQ(tide.set[j].moment[0], tide.set[0].moment[0]);
    EXPECT_EQ(tide.factor_applied[j], 0);
  }
  eng.psf.f[13][5] = 1.3;
  calc_dynamic_water();
  EXPECT_DOUBLE_EQ(tide.set[1].factor, 1.3);
  EXPECT_DOUBLE_EQ(tide.set[1].kh, 0.195);
  EXPECT_DOUBLE_EQ(tide.set[1].force[0], r3(7.0 / 12.0 * 0.195 * 10.1 * 121.0));
  EXPECT_EQ(tide.factor_applied[1], 1);
  EXPECT_EQ(tide.factor_applied[2], 0);
  EXPECT_DOUBLE_EQ(tide.set[2].force[0], tide.set[0].force[0]);
  // a tide without its earthquake case keeps cleared sets
  EXPECT_EQ(dynamic_water_tides[1].state, 0);
  EXPECT_DOUBLE_EQ(dynamic_water_tides[1].set[0].factor, 1.0);
}

}  // namespace
