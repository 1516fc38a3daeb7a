// Backwash wave force: the wave length, the profiles of the uniform and standing-wave
// models, the lower end, the reduction, the cuts at the check points, the pieces with
// their carried sums and the negative uplift, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_control/status.h"
#include "engine_loads/backwash.h"
#include "platform/message.h"
#include "water_test_util.h"

namespace {

using namespace engine;
using water_test::kPi;
using water_test::r3;

// Tide 0.0, H 2.0, w0 10.1, crown +2.0, wall bottom -10.0, formula 0, uplift toes at 0.0
// and 12.0 under every check point.
void hand_case(std::initializer_list<double> points = {-10.0}) {
  water_test::fresh_tables(10.1, 2.0, -10.0, points);
  eng.tide[0].tide_name = "L.W.L.";
  eng.tide[0].tide_level = 0.0;
  auto& w = eng.wave.tide[0];
  w.wave_h = 2.0;
  w.wave_t = 8.0;
  w.sea_bed_h = -12.0;
  w.sea_bed_d = -12.0;
  for (auto& toe : eng.uplift_toes) toe = {0.0, -10.0, 12.0, -10.0};
  water_test::case_on(0, 2);
}

// A standing wave: formula 1, L entered 50 m, sea bed at -15.0 (h_a = h_b = 15 > 2H).
void standing_case(std::initializer_list<double> points = {-10.0}) {
  hand_case(points);
  eng.wave.wave_formula = 1;
  auto& w = eng.wave.tide[0];
  w.wave_len_mode = 1;
  w.wave_l = 50.0;
  w.sea_bed_h = -15.0;
  w.sea_bed_d = -15.0;
}

const BackwashWaveTide& rec() { return backwash_wave_tides[0][1]; }

void expect_segment(const WaveProfile& pr, int k, int kind, double top, double p_top, double bottom,
                    double p_bottom) {
  SCOPED_TRACE(k);
  ASSERT_LT(k, pr.count);
  EXPECT_EQ(pr.kind[k], kind);
  EXPECT_NEAR(pr.level_top[k], top, 1e-9);
  EXPECT_NEAR(pr.p_top[k], p_top, 1e-9);
  EXPECT_NEAR(pr.level_bottom[k], bottom, 1e-9);
  EXPECT_NEAR(pr.p_bottom[k], p_bottom, 1e-9);
}

// L = L0·tanh(2πh/L), L0 = 9.81T²/2π.
TEST(Backwash, WaveLength) {
  const double L = wave_length(10.0, 10.0);
  const double L0 = 9.81 * 100.0 / (2.0 * kPi);
  EXPECT_NEAR(L, L0 * std::tanh(2.0 * kPi * 10.0 / L), 1e-4);
  EXPECT_DOUBLE_EQ(r3(L), 92.374);
  EXPECT_EQ(wave_length(0.00005, 10.0), 0.0);
  EXPECT_EQ(wave_length(10.0, 0.00005), 0.0);
  hand_case();  // computed from T and h_a, rounded, when not entered
  calc_backwash();
  EXPECT_DOUBLE_EQ(rec().conditions.length, r3(wave_length(8.0, 12.0)));
  EXPECT_EQ(rec().conditions.length_entered, 0);
}

// p' = 0.5·w0·H = 10.1 down to d = 0.5·H = 1.0, then uniform to the bottom. Pieces of the
// check point at -10.0: triangle 0.5·p'·d at 9 + d/3, rectangle p'·9 at 4.5; uplift with the
// toes 12 apart: 0.5·p'·12 at 12/3.
TEST(Backwash, HandCalculationUniformModel) {
  hand_case();
  EXPECT_EQ(calc_backwash(), 0);
  const auto& c = rec().conditions;
  EXPECT_EQ(c.kind, 1);
  EXPECT_EQ(c.has_wave, 1);
  EXPECT_DOUBLE_EQ(c.p_uniform, r3(0.5 * 10.1 * 2.0));
  const auto& pr = rec().profile;
  ASSERT_EQ(pr.count, 2);
  expect_segment(pr, 0, 3, 0.0, 0.0, -1.0, 10.1);
  expect_segment(pr, 1, 4, -1.0, 10.1, -10.0, 10.1);
  const auto& ld = rec().load[0];
  ASSERT_EQ(ld.count, 2);
  const double f1 = r3(0.5 * 10.1 * 1.0), a1 = r3(9.0 + 1.0 / 3.0);
  const double f2 = r3(10.1 * 9.0), a2 = 4.5;
  EXPECT_DOUBLE_EQ(ld.force[0], f1);
  EXPECT_DOUBLE_EQ(ld.arm[0], a1);
  EXPECT_DOUBLE_EQ(ld.moment[0], r3(f1 * a1));
  EXPECT_DOUBLE_EQ(ld.force[1], f2);
  EXPECT_DOUBLE_EQ(ld.moment[1], r3(f2 * a2));
  // the stated figures
  EXPECT_DOUBLE_EQ(ld.force[0], 5.050);
  EXPECT_DOUBLE_EQ(ld.arm[0], 9.333);
  EXPECT_DOUBLE_EQ(ld.moment[0], 47.132);
  EXPECT_DOUBLE_EQ(ld.force[1], 90.900);
  EXPECT_DOUBLE_EQ(ld.moment[1], 409.050);
  EXPECT_NEAR(ld.sum_force, 95.950, 1e-9);
  EXPECT_NEAR(ld.sum_moment, 456.182, 1e-9);
  const auto& u = rec().uplift[0];
  EXPECT_DOUBLE_EQ(u.pu, 10.100);
  EXPECT_DOUBLE_EQ(u.width, 12.0);
  EXPECT_DOUBLE_EQ(u.force, r3(0.5 * 10.1 * 12.0));
  EXPECT_DOUBLE_EQ(u.arm, 4.000);
  EXPECT_DOUBLE_EQ(u.moment, 242.400);
  // the coordinate pair 0 and the other tides stay cleared
  EXPECT_EQ(backwash_wave_tides[0][0].profile.count, 0);
  EXPECT_EQ(backwash_wave_tides[1][1].conditions.has_wave, 0);
}

// δ0 = (πH²/L)/tanh(2πh_a/L), p1 = w0(H - δ0) at the trough, p2 = w0·H/cosh(2πh_a/L) at
// the sea bed, linear between; pu = w0·H/cosh(2π(s - zb)/L).
TEST(Backwash, StandingWaveModel) {
  standing_case({-5.0, -10.0});
  eng.cond.backwash_uplift_mode = 0;
  calc_backwash();
  const double H = 2.0, L = 50.0, ha = 15.0, w0 = 10.1;
  const double d0 = r3((kPi * H * H / L) / std::tanh(2 * kPi * ha / L));
  const double p1 = r3(w0 * (H - d0)), p2 = r3(w0 * H / std::cosh(2 * kPi * ha / L));
  const double zt = -(H - d0);
  const double pb = r3(p1 + (p2 - p1) * (-10.0 - zt) / (-15.0 - zt));
  const double p5 = r3(p1 + (pb - p1) * (-5.0 - zt) / (-10.0 - zt));  // the cut at -5.0
  const double pu = w0 * H / std::cosh(2 * kPi * 10.0 / L);
  const auto& c = rec().conditions;
  EXPECT_EQ(c.kind, 0);
  EXPECT_EQ(c.length_entered, 1);
  EXPECT_DOUBLE_EQ(c.delta0, d0);
  EXPECT_DOUBLE_EQ(c.p1, p1);
  EXPECT_DOUBLE_EQ(c.p2, p2);
  EXPECT_DOUBLE_EQ(c.pu, pu);
  const auto& pr = rec().profile;
  ASSERT_EQ(pr.count, 3);
  expect_segment(pr, 0, 3, 0.0, 0.0, zt, p1);
  expect_segment(pr, 1, 3, zt, p1, -5.0, p5);
  expect_segment(pr, 2, 3, -5.0, p5, -10.0, pb);
  EXPECT_EQ(pr.point[1], 0);
  EXPECT_EQ(pr.point[2], 1);
  // uplift option 0: the profile at -5.0, the conditions' pu at the wall bottom
  EXPECT_DOUBLE_EQ(rec().uplift[0].pu, p5);
  EXPECT_DOUBLE_EQ(rec().uplift[1].pu, r3(pu));
  eng.cond.backwash_uplift_mode = 1;  // always the conditions' pu
  calc_backwash();
  EXPECT_DOUBLE_EQ(rec().uplift[0].pu, r3(pu));
  EXPECT_DOUBLE_EQ(rec().uplift[1].pu, r3(pu));
  eng.cond.backwash_uplift_mode = 2;  // always the profile
  calc_backwash();
  EXPECT_DOUBLE_EQ(rec().uplift[0].pu, p5);
  EXPECT_DOUBLE_EQ(rec().uplift[1].pu, pb);
  EXPECT_DOUBLE_EQ(rec().uplift[1].force, r3(0.5 * pb * 12.0));
  EXPECT_DOUBLE_EQ(rec().uplift[1].arm, 4.0);
}

// A crown below the still water level starts the standing-wave profile on the line above
// the trough; one at or below the trough starts it with the full p1.
TEST(Backwash, StandingWaveCrownBelowTheTide) {
  const double H = 2.0, L = 50.0, ha = 15.0, w0 = 10.1;
  const double d0 = r3((kPi * H * H / L) / std::tanh(2 * kPi * ha / L));
  const double p1 = r3(w0 * (H - d0)), p2 = r3(w0 * H / std::cosh(2 * kPi * ha / L));
  const double zt = -(H - d0);
  const double pb = r3(p1 + (p2 - p1) * (-10.0 - zt) / (-15.0 - zt));
  standing_case();
  crown_level_used = -0.5;
  calc_backwash();
  ASSERT_EQ(rec().profile.count, 2);
  expect_segment(rec().profile, 0, 3, -0.5, r3(p1 / (H - d0) * 0.5), zt, p1);
  expect_segment(rec().profile, 1, 3, zt, p1, -10.0, pb);
  standing_case();
  crown_level_used = -3.0;
  calc_backwash();
  ASSERT_EQ(rec().profile.count, 1);
  expect_segment(rec().profile, 0, 3, -3.0, p1, -10.0, pb);
}

// Formula 1: the breaking (uniform) model unless h_b > 2H.
TEST(Backwash, FormulaOneChoosesTheModelByDepth) {
  const struct {
    double b_level;
    int kind;
  } cases[] = {{-4.0, 1}, {-4.00005, 1}, {-3.0, 1}, {-4.01, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b_level);
    standing_case();
    eng.wave.tide[0].sea_bed_d = c.b_level;
    calc_backwash();
    EXPECT_EQ(rec().conditions.kind, c.kind);
  }
}

struct ProfileCase {
  const char* name;
  int formula;
  double lambda0, crown, bottom;
  int count;
  int kind0;
  double top0, p_top0, bottom0, p_bottom0;
};

TEST(Backwash, UniformProfileShapes) {
  const double pl = r3(0.5 * 10.1 * 2.0 * 0.8);  // p' and d scaled by λ0
  const ProfileCase cases[] = {
      {"formula 2: λ0 scales p' and d", 2, 0.8, 2.0, -10.0, 2, 3, 0.0, 0.0, -0.8, pl},
      {"crown below the trough", 0, 0.0, -2.0, -10.0, 1, 4, -2.0, 10.1, -10.0, 10.1},
      {"crown between the trough and the tide", 0, 0.0, -0.3, -10.0, 2, 3, -0.3,
       r3(10.1 / 1.0 * 0.3), -1.0, 10.1},
      {"wall bottom within the linear part", 0, 0.0, 2.0, -0.6, 1, 3, 0.0, 0.0, -0.6,
       r3(10.1 / 1.0 * 0.6)},
      {"wall bottom within the linear part, crown below the tide", 0, 0.0, -0.2, -0.6, 1, 3, -0.2,
       r3(10.1 * 0.2), -0.6, r3(10.1 * 0.6)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    hand_case({c.bottom});
    eng.wave.wave_formula = c.formula;
    eng.wave.tide[0].wave_lambda0 = c.lambda0;
    crown_level_used = c.crown;
    wall_bottom_level = c.bottom;
    calc_backwash();
    const auto& pr = rec().profile;
    EXPECT_EQ(pr.count, c.count);
    expect_segment(pr, 0, c.kind0, c.top0, c.p_top0, c.bottom0, c.p_bottom0);
  }
  EXPECT_EQ(rec().conditions.lambda_applied, 0);
  hand_case();
  eng.wave.wave_formula = 2;
  eng.wave.tide[0].wave_lambda0 = 0.8;
  calc_backwash();
  EXPECT_EQ(rec().conditions.lambda_applied, 1);
  EXPECT_DOUBLE_EQ(rec().conditions.pu, pl);
  expect_segment(rec().profile, 1, 4, -0.8, pl, -10.0, pl);
}

// The wave-action lower end cuts the profile there and drops what lies below.
TEST(Backwash, LowerEndEndsTheProfile) {
  hand_case();
  eng.cond.wave_lower_mode = 1;
  eng.cond.wave_lower_level = -0.4;
  calc_backwash();
  ASSERT_EQ(rec().profile.count, 1);
  expect_segment(rec().profile, 0, 3, 0.0, 0.0, -0.4, r3(10.1 * 0.4));
  eng.cond.wave_lower_level = -4.0;
  calc_backwash();
  ASSERT_EQ(rec().profile.count, 2);
  expect_segment(rec().profile, 1, 4, -1.0, 10.1, -4.0, 10.1);
  EXPECT_DOUBLE_EQ(rec().load[0].arm[1], 6.0 + 1.5);
  eng.cond.wave_lower_level = -12.0;  // below the profile: nothing changes
  calc_backwash();
  EXPECT_EQ(rec().profile.count, 2);
  EXPECT_DOUBLE_EQ(rec().profile.level_bottom[1], -10.0);
}

// The reduction over -0.5 .. -5.0 by 0.5 cuts two segments and halves what lies between;
// a later cut at a check point interpolates the design and the unreduced pressures apart.
TEST(Backwash, ReductionAndCheckPointCuts) {
  hand_case({-0.7, -10.0});
  eng.force_reduction[3] = {1, 0.5, -0.5, -5.0};
  calc_backwash();
  const auto& pr = rec().profile;
  ASSERT_EQ(pr.count, 5);
  expect_segment(pr, 0, 3, 0.0, 0.0, -0.5, 5.05);
  expect_segment(pr, 1, 3, -0.5, 2.525, -0.7, r3(2.525 + 2.525 * 0.4));
  expect_segment(pr, 2, 3, -0.7, r3(2.525 + 2.525 * 0.4), -1.0, 5.05);
  expect_segment(pr, 3, 4, -1.0, 5.05, -5.0, 5.05);
  expect_segment(pr, 4, 4, -5.0, 10.1, -10.0, 10.1);
  EXPECT_DOUBLE_EQ(pr.p_bottom_unreduced[1], r3(5.05 + 5.05 * 0.4));
  EXPECT_DOUBLE_EQ(pr.p_top_unreduced[3], 10.1);
  EXPECT_DOUBLE_EQ(pr.p_top_unreduced[0], 0.0);
  EXPECT_DOUBLE_EQ(pr.p_bottom_unreduced[0], 5.05);
  EXPECT_EQ(pr.point[1], 0);
  EXPECT_EQ(pr.point[2], 1);
  // the sums of the lower point carry the upper one's force over dz = 9.3
  const auto& ld = rec().load;
  EXPECT_DOUBLE_EQ(ld[0].dz, -0.7 + 10.0);
  EXPECT_DOUBLE_EQ(ld[0].carry, r3(ld[0].sum_force * 9.3));
  double own = 0.0;
  for (int n = 0; n < ld[1].count; ++n) own += ld[1].moment[n];
  EXPECT_NEAR(ld[1].sum_moment, own + ld[0].sum_moment + ld[0].carry, 1e-9);
  EXPECT_EQ(ld[1].number[0], ld[0].count + 1);
}

// A check point above the profile gets no pieces and no uplift; with the uplift switched
// off the uplift records stay 0.
TEST(Backwash, PointAboveTheProfileAndUpliftSwitchedOff) {
  hand_case({1.0, -10.0});
  calc_backwash();
  EXPECT_EQ(rec().load[0].count, 0);
  EXPECT_EQ(rec().uplift[0].pu, 0.0);
  EXPECT_EQ(rec().uplift[0].force, 0.0);
  EXPECT_DOUBLE_EQ(rec().uplift[1].pu, 10.1);
  eng.wave.tide[0].wave_uplift_off = 1;
  eng.cond.backwash_uplift_mode = 1;
  calc_backwash();
  EXPECT_EQ(rec().uplift[1].pu, 0.0);
  EXPECT_EQ(rec().uplift[1].moment, 0.0);
  EXPECT_NEAR(rec().load[1].sum_force, 95.950, 1e-9);
}

// A wall bottom at or above the tide level: no profile, no loads, no uplift.
TEST(Backwash, NoProfileAboveTheTide) {
  hand_case();
  eng.tide[0].tide_level = -10.00005;
  eng.cond.backwash_uplift_mode = 1;
  calc_backwash();
  EXPECT_EQ(rec().profile.count, 0);
  EXPECT_EQ(rec().load[0].count, 0);
  EXPECT_EQ(rec().uplift[0].pu, 0.0);
}

// Standing-wave model with the wall bottom above the trough: the linear part alone.
TEST(Backwash, StandingWaveWallBottomAboveTheTrough) {
  standing_case({-1.0});
  wall_bottom_level = -1.0;
  calc_backwash();
  const auto& c = rec().conditions;
  ASSERT_LT(-(2.0 - c.delta0), -1.0);
  ASSERT_EQ(rec().profile.count, 1);
  expect_segment(rec().profile, 0, 3, 0.0, 0.0, -1.0, r3(c.p1 / (2.0 - c.delta0) * 1.0));
}

// The standing-wave formulas cannot take a wave length or a depth of 0: a stop naming
// the tide level.
TEST(Backwash, StandingWaveWithoutLengthStops) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    standing_case();
    if (variant == 0) {
      eng.wave.tide[0].wave_len_mode = 0;
      eng.wave.tide[0].wave_t = 0.0;
    } else {
      eng.wave.tide[0].sea_bed_h = 0.0;  // h_a = 0
    }
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService use(boxes);
    boxes.Expect(plat::Answer::OK);
    bool stopped = false;
    try {
      calc_backwash();
    } catch (const EngineStop& s) {
      stopped = true;
      EXPECT_EQ(s.code, -1);
    }
    EXPECT_TRUE(stopped);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("潮位：L.W.L."), std::string::npos);
    EXPECT_NE(boxes.Shown()[0].text.find("波長または水深が 0 です。"), std::string::npos);
  }
}

TEST(Backwash, NothingWithoutABackwashCase) {
  hand_case();
  situation_any[2] = 0;
  calc_backwash();
  EXPECT_EQ(rec().conditions.has_wave, 0);
  EXPECT_EQ(rec().profile.count, 0);
  EXPECT_EQ(rec().profile.point[0], -1);
}

}  // namespace
