// The bearing phase against hand calculations: the base reaction in its shapes and
// options, the spread through the rubble and the allowable capacity of sandy ground.
#include <gtest/gtest.h>

#include <cmath>

#include "checks_test_util.h"
#include "engine_checks/bearing.h"
#include "engine_control/status.h"
#include "platform/message.h"
#include "test_support/files.h"

namespace {

using checks_test::ChecksTest;
using checks_test::deg;
using engine::eng;

double up3(double v) { return std::ceil(v * 1000.0 - 1e-9) / 1000.0; }
double down3(double v) { return std::floor(v * 1000.0 + 1e-9) / 1000.0; }
double r3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Group 0, variant 0 (and 1) of the last check point.
engine::PointForceSums sums(double v, double h, double mv, double mh) {
  engine::PointForceSums s;
  for (int k = 0; k < 2; ++k) {
    s.normal[0][k] = v;
    s.tangent[0][k] = h;
    s.moment_v[0][k] = mv;
    s.moment_h[0][k] = mh;
  }
  return s;
}

class BearingTest : public ChecksTest {
 protected:
  void SetUp() override {
    ChecksTest::SetUp();
    engine::negative_reaction_flag = 0;
    engine::eccentric_position_flag = 0;
    eng.cond.reaction_width_mode = 1;
    eng.cond.reaction_width = 10.0;
    eng.cond.standard = 1;
    for (auto& bc : engine::bearing_cases) bc = engine::BearingCase{};
  }
  void TearDown() override {
    for (auto& c : engine::stability_cases) c = engine::StabilityCase{};
    for (auto& bc : engine::bearing_cases) bc = engine::BearingCase{};
    ChecksTest::TearDown();
  }
  // The sandy section of the hand calculation: rubble DS1 2.0 (γa' 10) below the R.W.L.,
  // φ 40 with computed factors, β 0.5, γb' 10, soil cover DS2 1.0 of γc' 8, F 2.5.
  static void sandy_section() {
    eng.ground_count = 1;
    auto& g = eng.ground[0];
    g.ground_type = 1;
    g.ds1 = 2.0;
    g.ds2 = 1.0;
    g.gamma_a = 18.0;
    g.gamma_a_sub = 10.0;
    g.gamma_b_sub = 10.0;
    g.gamma_c = 16.0;
    g.gamma_c_sub = 8.0;
    g.phi = 40.0;
    g.nq_mode = 1;
    g.phi_formula = 6;
    g.shape_beta = 0.5;
    eng.safety.sf[2] = {2.5, 2.0, 2.0, 2.0};
    eng.tide[0].rwl = 5.0;
    eng.check_point[0].pos_y_in = 0.0;
  }
  // The sandy section with SCP-improved ground of the given type under it: αs 0.7, γs 10,
  // Nr 48, Nq 30, between-pile c0 20 at the level given, Fs 2.0, Fc 1.5.
  static void scp_section(int type, double clay_level) {
    sandy_section();
    auto& g = eng.ground[0];
    g.ground_type = type;
    g.scp_as = 0.7;
    g.scp_gamma = 10.0;
    g.scp_nr = 48.0;
    g.scp_nq = 30.0;
    g.scp_c = 20.0;
    g.scp_level = clay_level;
    eng.safety.sf[4] = {2.0, 2.0, 2.0, 2.0};
    eng.safety.sf[5] = {1.5, 1.5, 1.5, 1.5};
  }
};

TEST_F(BearingTest, HandCaseThroughTheMoundToSandyGround) {
  sandy_section();
  eng.cases.case_on[0][0] = 1;
  engine::stability_cases[0].sums[0] = sums(2000.0, 300.0, 8000.0, 0.0);
  ASSERT_EQ(engine::run_bearing(), 0);
  const auto& bc = engine::bearing_cases[0];
  const auto& r = bc.reaction[0];
  // x = (ΣMv − ΣMh)/V = 4, e = B/2 − x = 1 ≤ B/6: trapezoid, p = (1 ± 6e/B) V/B.
  EXPECT_DOUBLE_EQ(r.x, 4.0);
  EXPECT_DOUBLE_EQ(r.e, 1.0);
  EXPECT_EQ(r.shape, engine::kShapeTrapezoidFront);
  EXPECT_EQ(r.raw_shape, 0);
  EXPECT_DOUBLE_EQ(r.p1, 320.0);
  EXPECT_DOUBLE_EQ(r.p2, 80.0);
  EXPECT_DOUBLE_EQ(r.b_loaded, 10.0);
  EXPECT_DOUBLE_EQ(r.x2, 4.0);
  EXPECT_DOUBLE_EQ(r.q_eq, 2000.0 / 8.0);  // V / (2x'')
  EXPECT_DOUBLE_EQ(r.two_x2, 8.0);
  // θ = atan(300/2000) = 8.53° → 8.5.
  EXPECT_DOUBLE_EQ(r.theta, 8.5);
  EXPECT_EQ(bc.variants, 1);
  EXPECT_EQ(engine::negative_reaction_flag, 0);

  // B' = 10 + 2 (tan 38.5° + tan 21.5°); p' = b0/B' p + DS1 γa'.
  const auto& ls = bc.spread[0][0][0];
  const double bs = r3(10.0 + 2.0 * (std::tan(deg(38.5)) + std::tan(deg(21.5))));
  EXPECT_DOUBLE_EQ(bs, 12.379);
  EXPECT_DOUBLE_EQ(ls.b_spread, bs);
  EXPECT_DOUBLE_EQ(ls.p1s, up3(10.0 / bs * 320.0 + 20.0));
  EXPECT_DOUBLE_EQ(ls.p1s, 278.503);
  EXPECT_DOUBLE_EQ(ls.p2s, up3(10.0 / bs * 80.0 + 20.0));
  EXPECT_DOUBLE_EQ(ls.p2s, 84.626);
  EXPECT_EQ(ls.slices, 1);

  // Nq = e^(π tan φ) (1 + sin φ)/(1 − sin φ), Nγ = (Nq − 1) tan 1.4φ at φ 40;
  // qa = (β γb' B' Nγ + DS1 γa' (Nq − 1)) / F + DS2 γc'.
  const auto& sb = bc.sand[0][0];
  EXPECT_DOUBLE_EQ(sb.n_q, 64.20);
  EXPECT_DOUBLE_EQ(sb.n_gamma, 93.69);
  const double qa = (0.5 * 10.0 * bs * 93.69 + 20.0 * 63.20) / 2.5 + 8.0;
  EXPECT_DOUBLE_EQ(sb.qa, down3(qa));
  EXPECT_DOUBLE_EQ(sb.qa, 2833.177);
  EXPECT_EQ(sb.water1, 0);
  EXPECT_EQ(sb.water2, 0);
}

TEST_F(BearingTest, ReactionShapesAndOptions) {
  struct Row {
    const char* what;
    double width, v, mv;
    int negative_e;
    int shape, raw;
    double e, e_used, p1, p2, b_loaded, x2;
  };
  const double third = 2.0 / 3.0;
  const Row rows[] = {
      // e = 0: uniform V/B over B, x'' = B/2.
      {"uniform", 10.0, 2000.0, 10000.0, 0, 2, 2, 0.0, 0.0, 200.0, 200.0, 10.0, 5.0},
      // e = B/6 exactly: trapezoid with p2 = 0, p1 = 2V/B.
      {"e = B/6", 6.0, 600.0, 1200.0, 0, 3, 0, 1.0, 1.0, 200.0, 0.0, 6.0, 2.0},
      // x = 1: triangle 2V/(3x) over 3x.
      {"triangle e > 0", 10.0, 2000.0, 2000.0, 0, 4, 1, 4.0, 4.0, up3(2000.0 * third), 0.0, 3.0,
       1.0},
      // x = 5.001: e −0.001 is shown, the uniform reaction uses e 0.
      {"e < 0 uniform", 10.0, 2000.0, 10002.0, 0, 2, 2, -0.001, 0.0, 200.0, 200.0, 10.0, 5.0},
      // Reversed: (1 ± 6|e|/B) V/B from the heel, x' = B − x.
      {"e < 0 reversed", 10.0, 2000.0, 10002.0, 1, 0, 3, -0.001, -0.001,
       up3((0.0006 + 1.0) * 200.0), up3((1.0 - 0.0006) * 200.0), 10.0, 4.999},
      // x = 9: x' = 1, triangle from the heel.
      {"triangle e < 0", 10.0, 2000.0, 18000.0, 1, 1, 4, -4.0, -4.0, up3(2000.0 * third), 0.0,
       3.0, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.cond.reaction_width = row.width;
    eng.cond.reaction_negative_e = row.negative_e;
    engine::BaseReaction r;
    EXPECT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, r, sums(row.v, 0.0, row.mv, 0.0)), 0);
    EXPECT_EQ(r.shape, row.shape);
    EXPECT_EQ(r.raw_shape, row.raw);
    EXPECT_DOUBLE_EQ(r.e, row.e);
    EXPECT_DOUBLE_EQ(r.e_used, row.e_used);
    EXPECT_DOUBLE_EQ(r.p1, row.p1);
    EXPECT_DOUBLE_EQ(r.p2, row.p2);
    EXPECT_DOUBLE_EQ(r.b_loaded, row.b_loaded);
    EXPECT_DOUBLE_EQ(r.x2, row.x2);
    EXPECT_DOUBLE_EQ(r.two_x2, 2.0 * row.x2);
    EXPECT_DOUBLE_EQ(r.q_eq, r3(row.v / (2.0 * row.x2)));
    EXPECT_EQ(r.negative, 0);
  }
  EXPECT_EQ(engine::eccentric_position_flag, 0);
  EXPECT_EQ(engine::negative_reaction_flag, 0);
}

TEST_F(BearingTest, SpreadAngleOptions) {
  struct Row {
    const char* what;
    double mv;
    int spread_negative_e, spread_back;
    double front_deg, back_deg;
  };
  // H/V = 0.15: θ 8.5°.
  const Row rows[] = {
      {"30 ± θ", 8000.0, 0, 0, 38.5, 21.5},
      {"back 30", 8000.0, 0, 1, 38.5, 30.0},
      {"e < 0 as uniform, 30 and 30", 10002.0, 1, 0, 30.0, 30.0},
      {"option without e < 0", 8000.0, 1, 0, 38.5, 21.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.cond.spread_negative_e = row.spread_negative_e;
    eng.cond.spread_back = row.spread_back;
    engine::BaseReaction r;
    ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, r, sums(2000.0, 300.0, row.mv, 0.0)), 0);
    EXPECT_DOUBLE_EQ(r.front_angle, deg(row.front_deg));
    EXPECT_NEAR(r.back_angle, deg(row.back_deg), 1e-15);
  }
}

TEST_F(BearingTest, NegativeAndDegenerateReactions) {
  struct Row {
    const char* what;
    double v, mv;
    int negative_e, variant, wall_switch;
    int position_flag;
  };
  const Row rows[] = {
      {"no vertical force", 0.0, 100.0, 0, 0, 0, 0},
      {"resultant at the toe", 2000.0, 0.0, 0, 0, 0, 2},
      {"behind the heel, reversed", 2000.0, 22000.0, 1, 0, 0, 1},
      {"at the heel, reversed", 2000.0, 20000.0, 1, 0, 0, 0},
      {"variant 1 without the switch", 2000.0, 22000.0, 1, 1, 0, 0},
      {"variant 1 with the switch", 2000.0, 22000.0, 1, 1, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine::negative_reaction_flag = 0;
    engine::eccentric_position_flag = 0;
    eng.cond.reaction_negative_e = row.negative_e;
    eng.cond.bearing_with_wall_surcharge = row.wall_switch;
    engine::BaseReaction r;
    EXPECT_EQ(engine::base_reaction(0, 0, 1, row.variant, 0, 0, r, sums(row.v, 0.0, row.mv, 0.0)),
              -1);
    EXPECT_EQ(r.negative, 1);
    EXPECT_EQ(engine::negative_reaction_flag, 1);
    EXPECT_EQ(engine::eccentric_position_flag, row.position_flag);
    EXPECT_EQ(r.p1, 0.0);
    EXPECT_EQ(r.two_x2, 0.0);
  }
  // Behind the heel with the uniform option the reaction stays positive; only the
  // position is flagged.
  engine::eccentric_position_flag = 0;
  eng.cond.reaction_negative_e = 0;
  engine::BaseReaction r;
  EXPECT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, r, sums(2000.0, 0.0, 22000.0, 0.0)), 0);
  EXPECT_EQ(engine::eccentric_position_flag, 1);
  EXPECT_EQ(r.shape, engine::kShapeUniform);
}

// The passive MR enters the resisting moment of a computed or entered resistance when
// the option is on: V 2000, Mv 8000, MR 500, B 10: x = (8000 + 500)/2000 = 4.250,
// without it x = 4.000.
TEST_F(BearingTest, PassiveMomentInTheBaseReaction) {
  eng.cond.reaction_width_mode = 1;
  eng.cond.reaction_width = 10.0;
  struct Row {
    int kind, option;
    double x;
  } rows[] = {{engine::kPassiveFormula, 1, 4.25},
              {engine::kPassiveUser, 1, 4.25},
              {engine::kPassiveUser, 0, 4.0},
              {engine::kPassiveNone, 1, 4.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.kind << " " << row.option);
    eng.passive.pp_in_bearing = row.option;
    engine::PassiveResult passive;
    passive.kind = row.kind;
    passive.moment = 500.0;
    engine::BaseReaction r;
    ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, r, sums(2000.0, 0.0, 8000.0, 0.0), passive),
              0);
    EXPECT_DOUBLE_EQ(r.x, row.x);
    EXPECT_DOUBLE_EQ(r.mv, 8000.0 + (row.x > 4.0 ? 500.0 : 0.0));
  }
}

// The anchor taken into the bearing: V + TV, H - TH and their moments, and θ of them; the
// reaction says it holds the anchor (its formulas name H - TH and V + TV) only where a
// tension was added. V 2000, H 300, Mv 8000 with TV 25, TH 43.301, MTV 250, MTH 497.962
// on B 10: x = (8250 - (-497.962))/2025 = 4.320, θ = tan-1(256.699/2025) = 7.22° → 7.2.
TEST_F(BearingTest, AnchorInTheBaseReaction) {
  struct Row {
    const char* what;
    int in_bearing;
    double tv, th;
    bool added;
    double v, h, theta;
  } rows[] = {{"taken in", 1, 25.0, 43.301, true, 2025.0, 256.699, 7.2},
              {"not taken in", 0, 25.0, 43.301, false, 2000.0, 300.0, 8.5},
              {"taken in, no tension", 1, 0.0, 0.0, false, 2000.0, 300.0, 8.5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.anchor.anchor_in_bearing = row.in_bearing;
    auto s = sums(2000.0, 300.0, 8000.0, 0.0);
    s.tv[0] = row.tv, s.th[0] = row.th;
    s.m_tv[0] = row.tv * 10.0, s.m_th[0] = row.th * 11.5;
    engine::BaseReaction r;
    ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, r, s), 0);
    EXPECT_EQ(r.anchor_added, row.added);
    EXPECT_DOUBLE_EQ(r.v, row.v);
    EXPECT_NEAR(r.h, row.h, 1e-9);
    EXPECT_DOUBLE_EQ(r.theta, row.theta);
    EXPECT_NEAR(r.theta, std::atan(row.h / row.v) * 180.0 / M_PI, 0.05);
    const double mv = 8000.0 + (row.in_bearing ? row.tv * 10.0 : 0.0);
    const double mh = row.in_bearing ? -row.th * 11.5 : 0.0;
    EXPECT_DOUBLE_EQ(r.x, r3((mv - mh) / row.v));
  }
}

TEST_F(BearingTest, NegativeVariantLeavesItsSectionsUnchecked) {
  sandy_section();
  eng.cases.case_on[0][0] = 1;
  eng.cond.bearing_with_wall_surcharge = 1;
  engine::surcharge_cases[0].point_has_load[0] = 1;
  auto s = sums(2000.0, 300.0, 8000.0, 0.0);
  s.normal[0][1] = 0.0;  // variant 1 cannot be formed
  engine::stability_cases[0].sums[0] = s;
  ASSERT_EQ(engine::run_bearing(), 0);
  const auto& bc = engine::bearing_cases[0];
  EXPECT_EQ(bc.variants, 2);
  EXPECT_GT(bc.sand[0][0].qa, 0.0);
  EXPECT_EQ(bc.sand[1][0].qa, 0.0);
  EXPECT_EQ(bc.spread[1][0][0].b_spread, 0.0);
  EXPECT_EQ(engine::negative_reaction_flag, 1);
  engine::surcharge_cases[0].point_has_load[0] = 0;
}

TEST_F(BearingTest, EnteredWidthOfZeroStops) {
  eng.cond.reaction_width = 0.0;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  boxes.Expect(plat::Answer::OK);
  test_support::WorkingScratchFolder work("qw_bearing_width");
  engine::BaseReaction r;
  EXPECT_THROW(engine::base_reaction(0, 0, 1, 0, 0, 0, r, sums(2000.0, 0.0, 10000.0, 0.0)),
               engine::EngineStop);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "反力計算で用いる底面幅が計算できませんでした。\n処理を中止します。");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
}

TEST_F(BearingTest, SandyGroundForms) {
  sandy_section();
  engine::BaseReaction r;
  ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, r, sums(2000.0, 300.0, 8000.0, 0.0)), 0);
  const double bs = 12.379;
  struct Row {
    const char* what;
    int method, nq_mode;
    double phi, rwl;
    double qa;
  };
  // Entered factors Nγ 80.123, Nq 50.456 are used unrounded with Nq itself.
  const Row rows[] = {
      {"phi 45 as 40", 0, 1, 45.0, 5.0, (0.5 * 10.0 * bs * 93.69 + 20.0 * 63.20) / 2.5 + 8.0},
      {"entered factors", 0, 0, 40.0, 5.0, (0.5 * 10.0 * bs * 80.123 + 20.0 * 50.456) / 2.5 + 8.0},
      {"H19", 1, 1, 40.0, 5.0, 0.9 * (0.5 * 10.0 * bs * 93.69 / 2.0 + 20.0 * 63.20) + 8.0},
      {"H30", 2, 1, 40.0, 5.0, (0.5 * 10.0 * bs * 93.69 / 2.0 + 20.0 * 63.20) / 1.2 + 8.0},
      // R.W.L. at the base: the rubble divided with 0 above.
      {"R.W.L. at the base", 0, 1, 40.0, 0.0,
       (0.5 * 10.0 * bs * 93.69 + 20.0 * 63.20) / 2.5 + 8.0},
      // R.W.L. at the plane: rubble γa 18 and soil cover γc 16 above water.
      {"R.W.L. at the plane", 0, 1, 40.0, -2.0,
       (0.5 * 10.0 * bs * 93.69 + 36.0 * 63.20) / 2.5 + 16.0},
  };
  eng.h19.gamma_r_sandy[0] = 0.9;
  eng.h30.mb_sandy[0] = 1.2;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.cond.PartialFactorMethod = row.method;
    auto& g = eng.ground[0];
    g.nq_mode = row.nq_mode;
    g.phi = row.phi;
    g.n_gamma = 80.123;
    g.n_q = 50.456;
    eng.tide[0].rwl = row.rwl;
    engine::LoadSpread ls;
    engine::spread_first_layer(0, 0, 1, 0, ls, r);
    engine::SectionLevels lv;
    lv.ds1 = 2.0;
    lv.ds2 = 1.0;
    lv.base_level = 0.0;
    lv.first_plane = -2.0;
    engine::SandBearing sb;
    engine::sand_bearing(0, 0, 0, 1, 0, sb, lv, ls, engine::FiniteMoundLoad{});
    EXPECT_DOUBLE_EQ(sb.qa, down3(row.qa));
    // Computed factors are those of 40° (45° is read as 40°): the page prints that angle.
    if (row.nq_mode == 1) {
      EXPECT_EQ(sb.phi_factors, 40.0);
    }
  }
  // The R.W.L. at the base: two rubble slices, the first 0 thick.
  eng.tide[0].rwl = 0.0;
  engine::LoadSpread ls;
  engine::spread_first_layer(0, 0, 1, 0, ls, r);
  EXPECT_EQ(ls.slices, 2);
  EXPECT_EQ(ls.hi[0], 0.0);
  EXPECT_EQ(ls.hi[1], 2.0);
}

TEST_F(BearingTest, ClayGroundForms) {
  sandy_section();
  auto& g = eng.ground[0];
  g.ground_type = 3;
  g.ds1 = g.ds2 = 0.0;
  g.dn1 = 2.0;  // taken as the rubble thickness of a clay section
  g.dn2 = 1.0;
  g.clay_level = -2.0;  // the clay surface: c = c0 there
  g.clay_c = 30.0;
  eng.safety.sf[3] = {2.5, 2.0, 2.0, 2.0};
  engine::BaseReaction r;
  ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, r, sums(2000.0, 300.0, 8000.0, 0.0)), 0);
  const double bs = 12.379;  // the spread of the sandy hand case: the same DS1 and θ
  eng.h19.gamma_r_clayey[0] = 0.66;
  eng.h30.mb_clayey[0] = 1.1;
  struct Row {
    const char* what;
    int standard, method;
    double k, d3;
    int formula;
    double qa;
  };
  const Row rows[] = {
      // Port: (1.018 k B' + 5.14 c) / F + γc' DN2, k B'/c = 0.83 within 4.
      {"port", 1, 0, 2.0, 0.0, 3, (1.018 * 2.0 * bs + 5.14 * 30.0) / 2.5 + 8.0},
      // Fishing port, k = 0: 5.52 c / F + cover.
      {"fishing k 0", 2, 0, 0.0, 0.0, 0, 5.52 * 30.0 / 2.5 + 8.0},
      // c/(k B') = 1.21 ≥ 0.4.
      {"fishing c/kB' >= 0.4", 2, 0, 2.0, 0.0, 1, (1.84 * 2.0 * bs + 5.52 * 30.0) / 2.5 + 8.0},
      // c/(k B') = 0.24 < 0.4.
      {"fishing c/kB' < 0.4", 2, 0, 10.0, 0.0, 2, (1.18 * 10.0 * bs + 6.94 * 30.0) / 2.5 + 8.0},
      // D3 1.5 replaces the soil cover: 1.5 γc'.
      {"forced cover", 1, 0, 2.0, 1.5, 3, (1.018 * 2.0 * bs + 5.14 * 30.0) / 2.5 + 12.0},
      // H19's γR multiplies under every standard, so a factor below 1 lowers the capacity:
      // q = γR×(a・k・B' + b・c) + γD.
      {"port H19", 1, 1, 2.0, 0.0, 3, 0.66 * (1.018 * 2.0 * bs + 5.14 * 30.0) + 8.0},
      {"fishing k 0 H19", 2, 1, 0.0, 0.0, 0, 0.66 * (5.52 * 30.0) + 8.0},
      {"fishing c/kB' < 0.4 H19", 2, 1, 10.0, 0.0, 2,
       0.66 * (1.18 * 10.0 * bs + 6.94 * 30.0) + 8.0},
      // H30's mB divides: q = 1/mB×(...) + γD.
      {"fishing c/kB' >= 0.4 H30", 2, 2, 2.0, 0.0, 1, (1.84 * 2.0 * bs + 5.52 * 30.0) / 1.1 + 8.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.cond.standard = row.standard;
    eng.cond.PartialFactorMethod = row.method;
    g.clay_k = row.k;
    g.d3 = row.d3;
    engine::BearingCase bc;
    bc.reaction[0] = r;
    engine::bearing_items(0, 0, 1, 0, 0, bc);
    EXPECT_DOUBLE_EQ(eng.ground[0].ds1, 2.0);  // the overwrite stays in the section
    EXPECT_DOUBLE_EQ(bc.spread[0][0][0].b_spread, bs);
    EXPECT_EQ(bc.clay[0][0].formula, row.formula);
    EXPECT_DOUBLE_EQ(bc.clay[0][0].c, 30.0);
    EXPECT_DOUBLE_EQ(bc.clay[0][0].qa, down3(row.qa));
  }
}

TEST_F(BearingTest, ClayOutsideThePracticalFormulaStops) {
  sandy_section();
  auto& g = eng.ground[0];
  g.ground_type = 3;
  g.dn1 = 2.0;
  g.clay_level = -2.0;
  g.clay_k = 2.0;
  g.clay_c = 0.0;  // no cohesion: k B'/c is not formed, the formula does not apply
  eng.safety.sf[3] = {2.5, 2.0, 2.0, 2.0};
  engine::BearingCase bc;
  ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, bc.reaction[0],
                                  sums(2000.0, 300.0, 8000.0, 0.0)),
            0);
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  boxes.Expect(plat::Answer::OK);
  test_support::WorkingScratchFolder work("qw_bearing_clay");
  EXPECT_THROW(engine::bearing_items(0, 0, 1, 0, 0, bc), engine::EngineStop);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "実用式の範囲外のため処理を中止します");
  EXPECT_EQ(boxes.Shown()[0].title, "粘性土許容支持力");
}

// A factor that divides the capacity, set to 0 (or below) for the case's design state, gives
// no capacity: the run stops naming the factor, the state and the section, before any
// capacity is formed. The H19 resistance factor multiplies: 0 gives the cover alone.
TEST_F(BearingTest, AFactorThatDividesStopsAtZero) {
  struct Case {
    const char* what;
    int type, method;
    void (*zero)();
    const char* factor;  // "" when the run goes on
  };
  const Case cases[] = {
      {"sandy, safety factor", 1, 0, [] { eng.safety.sf[2][0] = 0.0; },
       "安全率「支持力（砂質土地盤）」"},
      {"sandy, mB", 1, 2, [] { eng.h30.mb_sandy[0] = 0.0; }, "調整係数 mB（砂質土）"},
      {"clay, negative safety factor", 3, 0, [] { eng.safety.sf[3][0] = -1.0; },
       "安全率「支持力（粘性土地盤）」"},
      {"clay, mB", 3, 2, [] { eng.h30.mb_clayey[0] = 0.0; }, "調整係数 mB（粘性土）"},
      {"SCP sand", 5, 1, [] { eng.safety.sf[4][0] = 0.0; }, "安全率「支持力（SCP地盤：砂）」"},
      {"SCP clay", 5, 2, [] { eng.safety.sf[5][0] = 0.0; }, "安全率「支持力（SCP地盤：粘）」"},
      {"sandy, H19 γR", 1, 1, [] { eng.h19.gamma_r_sandy[0] = 0.0; }, ""},
  };
  test_support::WorkingScratchFolder work("qw_bearing_factor");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scp_section(5, -2.0);
    auto& g = eng.ground[0];
    g.ground_type = c.type;
    g.dn1 = 2.0;
    g.clay_level = -2.0;
    g.clay_c = 20.0;
    eng.safety.sf[3] = {2.5, 2.0, 2.0, 2.0};
    eng.h30.mb_sandy[0] = 1.2;
    eng.h30.mb_clayey[0] = 1.0;
    eng.h19.gamma_r_sandy[0] = 0.9;
    eng.cond.PartialFactorMethod = c.method;
    c.zero();
    engine::BearingCase bc;
    ASSERT_EQ(
        engine::base_reaction(0, 0, 1, 0, 0, 0, bc.reaction[0], sums(2000.0, 300.0, 8000.0, 0.0)),
        0);
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService use(boxes);
    if (c.factor[0] == '\0') {
      engine::bearing_items(0, 0, 1, 0, 0, bc);
      EXPECT_TRUE(boxes.Shown().empty());
      // qa = γR (...) + cover: with γR 0 the soil cover DS2 γc' alone.
      EXPECT_DOUBLE_EQ(bc.sand[0][0].qa, 8.0);
      continue;
    }
    boxes.Expect(plat::Answer::OK);
    EXPECT_THROW(engine::bearing_items(0, 0, 1, 0, 0, bc), engine::EngineStop);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, std::string("A断面の許容支持力を計算できません。\n") +
                                         c.factor +
                                         " (常時) が0.0以下に設定されています。\n"
                                         "データを確認して下さい。\n処理を中止します。");
    EXPECT_EQ(boxes.Shown()[0].title, "支持力の検討");
  }
}

TEST_F(BearingTest, SandyOverClaySpreadsFromTheFirstLayer) {
  sandy_section();
  auto& g = eng.ground[0];
  g.ground_type = 2;
  g.dn1 = 3.0;  // the layer under the rubble, γb' 10
  g.dn2 = 1.0;
  g.clay_level = -5.0;  // the clay surface: base − DS1 − DN1
  g.clay_c = 40.0;
  eng.safety.sf[3] = {2.5, 2.0, 2.0, 2.0};
  engine::BearingCase bc;
  ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, bc.reaction[0],
                                  sums(2000.0, 300.0, 8000.0, 0.0)),
            0);
  engine::bearing_items(0, 0, 1, 0, 0, bc);
  const double bs = 12.379;
  EXPECT_DOUBLE_EQ(bc.sand[0][0].qa, 2833.177);
  EXPECT_DOUBLE_EQ(bc.levels[0][0].second_plane, -5.0);
  // B'' = B' + DN1 (tan 38.5° + tan 21.5°); p'' = B'/B'' p1' + DN1 γb'.
  const auto& second = bc.spread[0][0][1];
  const double b2 = r3(bs + 3.0 * (std::tan(deg(38.5)) + std::tan(deg(21.5))));
  EXPECT_DOUBLE_EQ(second.b_spread, b2);
  EXPECT_DOUBLE_EQ(second.p1s, up3(bs / b2 * 278.503 + 30.0));
  EXPECT_DOUBLE_EQ(second.second_bottom, -5.0);
  // Port: (5.14 c) / F + γc' DN2 with k 0.
  EXPECT_DOUBLE_EQ(bc.clay[0][0].qa, down3(5.14 * 40.0 / 2.5 + 8.0));
}

TEST_F(BearingTest, ScpImprovedGround) {
  scp_section(5, -2.0);  // the improved surface: c = c0
  engine::BearingCase bc;
  ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, bc.reaction[0],
                                  sums(2000.0, 300.0, 8000.0, 0.0)),
            0);
  engine::bearing_items(0, 0, 1, 0, 0, bc);
  const auto& sc = bc.scp[0][0];
  // qs = αs/Fs (0.5 γs B' Nr + DS1 γa' Nq); qc = 5.14 c / Fc (1 − αs) with k 0 (port);
  // qo = DS2 γa' (the improved ground's cover).
  const double qs = r3(0.7 / 2.0 * (0.5 * 10.0 * 12.379 * 48.0 + 20.0 * 30.0));
  const double qc = r3(5.14 * 20.0 / 1.5 * 0.3);
  EXPECT_EQ(sc.slice_case, 5);
  EXPECT_DOUBLE_EQ(sc.qs, qs);
  EXPECT_DOUBLE_EQ(sc.qc, qc);
  EXPECT_DOUBLE_EQ(sc.qo, 10.0);
  EXPECT_DOUBLE_EQ(sc.qa, down3(qs + qc + 10.0));
}

// The clay between the piles without strength increase under the fishing-port standard:
// qc = 5.52 c / Fc (1 − αs), printed as (a k B' + b c) with a 0 and b 5.52, so that the
// printed form gives the printed qc.
TEST_F(BearingTest, ScpClayWithoutStrengthIncrease) {
  scp_section(5, -2.0);
  eng.ground[0].scp_k = 0.0;
  eng.cond.standard = 2;
  engine::BearingCase bc;
  ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, bc.reaction[0],
                                  sums(2000.0, 300.0, 8000.0, 0.0)),
            0);
  engine::bearing_items(0, 0, 1, 0, 0, bc);
  const auto& sc = bc.scp[0][0];
  EXPECT_EQ(sc.formula, 0);
  EXPECT_DOUBLE_EQ(sc.a, 0.0);
  EXPECT_DOUBLE_EQ(sc.b, 5.52);
  EXPECT_DOUBLE_EQ(sc.qc, r3(5.52 * 20.0 / 1.5 * 0.3));
  EXPECT_DOUBLE_EQ(sc.qc, r3((sc.a * sc.k * sc.b_spread + sc.b * sc.c) / sc.fc * (1.0 - sc.as)));
}

TEST_F(BearingTest, SecondLayerSpreadFromTheBase) {
  scp_section(4, -5.0);
  auto& g = eng.ground[0];
  g.dn1 = 3.0;
  g.gamma_b = 19.0;
  eng.cond.second_layer_reaction = 1;
  eng.tide[0].rwl = -1.0;  // inside the rubble
  const double spread = r3(10.0 + 5.0 * (std::tan(deg(38.5)) + std::tan(deg(21.5))));
  struct Row {
    const char* what;
    double gb_sub;
    int slices;
    double weight;
  };
  const Row rows[] = {
      // 1 m rubble dry (18), 1 m below water (10), DN1 3 m of γb' 9.
      {"three slices", 9.0, 3, 18.0 + 10.0 + 27.0},
      // Equal submerged weights: 1 m of 18 and 4 m of 10.
      {"merged", 10.0, 2, 18.0 + 40.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g.gamma_b_sub = row.gb_sub;
    engine::BearingCase bc;
    ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, bc.reaction[0],
                                    sums(2000.0, 300.0, 8000.0, 0.0)),
              0);
    engine::bearing_items(0, 0, 1, 0, 0, bc);
    const auto& second = bc.spread[0][0][1];
    EXPECT_DOUBLE_EQ(second.b_spread, spread);
    EXPECT_EQ(second.slices, row.slices);
    EXPECT_DOUBLE_EQ(second.p1s, up3(10.0 / spread * 320.0 + row.weight));
    EXPECT_DOUBLE_EQ(second.p2s, up3(10.0 / spread * 80.0 + row.weight));
    EXPECT_EQ(bc.scp[0][0].slice_case, 2);
    EXPECT_DOUBLE_EQ(bc.scp[0][0].b_spread, spread);
  }
}

TEST_F(BearingTest, FishingPortFiniteMound) {
  sandy_section();
  auto& g = eng.ground[0];
  eng.cond.standard = 2;
  g.bearing_method = 1;
  g.l1 = 5.0;
  g.s1 = 4.0;
  g.l2 = 3.0;
  g.s2 = 2.0;
  engine::BearingCase bc;
  ASSERT_EQ(engine::base_reaction(0, 0, 1, 0, 0, 0, bc.reaction[0],
                                  sums(2000.0, 300.0, 8000.0, 0.0)),
            0);
  engine::bearing_items(0, 0, 1, 0, 0, bc);
  const double t1 = std::tan(deg(38.5)), t2 = std::tan(deg(21.5));
  // K = e^(π/2 tan φ) cos(45° − φ/2) / cos(45° + φ/2); ratio = K ((t1 + t2) DS1/B + 2x''/B)
  // + t1 DS1/B with x'' 4, DS1 2, B 10.
  const double k = r3(std::exp(3.141592653589793 / 2.0 * std::tan(deg(40.0))) *
                      std::cos(deg(25.0)) / std::cos(deg(65.0)));
  const auto& ml = bc.mound[0][0];
  EXPECT_DOUBLE_EQ(ml.k, k);
  const double ratio = r3(k * ((t1 + t2) * 0.2 + 0.8) + t1 * 0.2);
  EXPECT_DOUBLE_EQ(ml.ratio, ratio);
  EXPECT_DOUBLE_EQ(ml.limit, r3(ratio * 10.0));
  // Mound shoulder l1 + s1/2 = 7 (no excavation shoulder): finite, DS1 > DS2.
  EXPECT_DOUBLE_EQ(ml.shoulder, 7.0);
  EXPECT_EQ(bc.levels[0][0].mound_mode, 1);
  EXPECT_EQ(bc.levels[0][0].finite_flag, 1);

  const auto& fm = bc.finite[0][0];
  const double b1 = r3(t1 * 2.0 + 4.0), b2 = r3(t2 * 2.0 + 4.0);
  const double q2 = r3(8.0 / (b1 + b2) * 250.0);  // 2x''/(b1 + b2) q'
  const double gd = 20.0, a1 = 12.0, a2 = 9.0, e = 1.0;  // a = B/2 + l + s/2
  const double v2 = r3((b1 + b2) * q2 + (a1 + a2) * gd);
  const double m1 = r3(q2 * b1 * b1 / 2.0 + gd * (a1 - e) * (a1 - e) / 2.0);
  const double m2 = r3(q2 * b2 * b2 / 2.0 + gd * (a2 + e) * (a2 + e) / 2.0);
  const double sum = std::sqrt(m1) + std::sqrt(m2);
  EXPECT_DOUBLE_EQ(fm.b1, b1);
  EXPECT_DOUBLE_EQ(fm.b2, b2);
  EXPECT_DOUBLE_EQ(fm.q2, q2);
  EXPECT_DOUBLE_EQ(fm.gamma_d, gd);
  EXPECT_DOUBLE_EQ(fm.a1, a1);
  EXPECT_DOUBLE_EQ(fm.a2, a2);
  EXPECT_DOUBLE_EQ(fm.v2, v2);
  EXPECT_DOUBLE_EQ(fm.m1, m1);
  EXPECT_DOUBLE_EQ(fm.m2, m2);
  EXPECT_DOUBLE_EQ(fm.q_e, up3(v2 * v2 / 2.0 / sum / sum));
  const double b1e = r3(2.0 * std::sqrt(m1) * sum / v2), b2e = r3(2.0 * std::sqrt(m2) * sum / v2);
  EXPECT_DOUBLE_EQ(fm.b1e, b1e);
  EXPECT_DOUBLE_EQ(fm.b2e, b2e);
  // The sand takes the equivalent load over B1' + B2'; its Nq depth is DS2 (DS1 ≥ DS2).
  const auto& sb = bc.sand[0][0];
  EXPECT_DOUBLE_EQ(sb.b_spread, b1e + b2e);
  EXPECT_DOUBLE_EQ(sb.qa, down3((0.5 * 10.0 * (b1e + b2e) * 93.69 + 10.0 * 63.20) / 2.5 + 8.0));

  // A wide shoulder: the limit equals it, so the upper layer counts as infinite.
  g.l1 = ml.limit - 2.0;
  engine::BearingCase wide;
  wide.reaction[0] = bc.reaction[0];
  engine::bearing_items(0, 0, 1, 0, 0, wide);
  EXPECT_EQ(wide.levels[0][0].mound_mode, 3);
  EXPECT_EQ(wide.levels[0][0].finite_flag, 0);
  EXPECT_DOUBLE_EQ(wide.spread[0][0][0].b_spread, 12.379);
}

TEST_F(BearingTest, ShoulderWidthCandidates) {
  sandy_section();
  auto& g = eng.ground[0];
  g.l1 = 5.0;
  g.s1 = 4.0;
  g.tl1 = 2.0;
  g.ts1 = 3.0;
  struct Row {
    const char* what;
    double ds1, ds2, width, chosen_l, chosen_s;
  };
  const Row rows[] = {
      // a = l1 + s1/2 = 7, c = tl1 + ts1/2 = 3.5: the smaller.
      {"both", 2.0, 1.0, 3.5, 2.0, 3.0},
      // DS1 ≤ DS2: no mound candidate, ts1 scaled by DS1/DS2: c = 2 + 1.5·0.5.
      {"DS1 <= DS2", 1.0, 2.0, 2.75, 2.0, 1.5},
      // No excavation: a.
      {"no excavation", 2.0, 0.0, 7.0, 5.0, 4.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    engine::SectionLevels lv;
    lv.ds1 = row.ds1;
    lv.ds2 = row.ds2;
    engine::MoundLimit ml;
    engine::mound_shoulder_width(0, +1, lv, ml);
    EXPECT_DOUBLE_EQ(ml.shoulder, row.width);
    EXPECT_DOUBLE_EQ(ml.chosen_l, row.chosen_l);
    EXPECT_DOUBLE_EQ(ml.chosen_s, row.chosen_s);
  }
}

TEST_F(BearingTest, EccentricLoadValues) {
  eng.cases.case_on[0][0] = 1;
  eng.h19.gamma_q[0] = 1.1;
  eng.cond.reaction_negative_e = 1;
  auto& f = engine::stability_cases[0].sums[0];
  f = sums(2000.0, 300.0, 8000.0, 0.0);
  struct Row {
    const char* what;
    double mv;  // group 3, V 2000, B 10
    int shape;
    double two_b_used;
  };
  const Row rows[] = {
      // x = 4 < B/2: 2b' = 2x = 8.
      {"front half", 8000.0, 0, 8.0},
      // x = B/2 falls in the second branch: reversed, 2 (B − x) = 10.
      {"x = B/2", 10000.0, 1, 10.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    f.normal[3] = {2000.0, 2000.0};
    f.tangent[3] = {300.0, 300.0};
    f.moment_v[3] = {row.mv, row.mv};
    f.ph[4] = 250.0;
    f.jkh[4] = 30.0;
    ASSERT_EQ(engine::eccentric_load_h19(), 0);
    const auto& r = engine::stability_cases[0].eccentric_h19[0];
    EXPECT_EQ(r.shape, row.shape);
    EXPECT_DOUBLE_EQ(r.two_b_used, row.two_b_used);
    EXPECT_DOUBLE_EQ(r.h_over_v, 0.15);
    EXPECT_DOUBLE_EQ(r.q, r3(2000.0 / row.two_b_used));
    EXPECT_DOUBLE_EQ(r.qd, r3(1.1 * r.q));
    // Hd: the horizontal surcharge only in variant 1.
    EXPECT_DOUBLE_EQ(r.hd, 250.0);
    EXPECT_DOUBLE_EQ(engine::stability_cases[0].eccentric_h19[1].hd, 280.0);
  }
  // Without a vertical force nothing is formed.
  f.normal[3] = {0.0, 0.0};
  ASSERT_EQ(engine::eccentric_load_h19(), 0);
  EXPECT_EQ(engine::stability_cases[0].eccentric_h19[0].q, 0.0);
  EXPECT_EQ(engine::stability_cases[0].eccentric_h19[0].two_b, 0.0);

  // From the base reaction of the hand case: q = (p1 + p2) b'/4/x'' = 250, 2x'' = 8.
  ASSERT_EQ(engine::eccentric_load_params(), 0);
  const auto& p = engine::stability_cases[0].eccentric_params[0];
  EXPECT_DOUBLE_EQ(p.reaction.p1, 320.0);
  EXPECT_DOUBLE_EQ(p.q, 400.0 * 10.0 / 4.0 / 4.0);
  EXPECT_DOUBLE_EQ(p.two_x, 8.0);
  EXPECT_DOUBLE_EQ(p.h_over_v, 0.15);
  EXPECT_DOUBLE_EQ(p.h, 300.0);
}

TEST_F(BearingTest, RockTakesTheEnteredCapacity) {
  sandy_section();
  eng.ground[0].ground_type = 6;
  eng.ground[0].rock_qa = {1000.0, 1200.0, 1300.0, 1400.0};
  eng.cases.case_on[0][1] = 1;
  engine::stability_cases[1].sums[0] = sums(2000.0, 300.0, 8000.0, 0.0);
  ASSERT_EQ(engine::run_bearing(), 0);
  const auto& bc = engine::bearing_cases[1];
  EXPECT_EQ(bc.rock[0][0].qa, 1200.0);
  EXPECT_DOUBLE_EQ(bc.rock[0][0].b_spread, 12.379);
  EXPECT_DOUBLE_EQ(bc.rock[0][0].p1s, 278.503);
  EXPECT_EQ(bc.sand[0][0].qa, 0.0);
  EXPECT_EQ(bc.judge[0][0], 0);  // p1' 278.503 within 1200
  // A capacity below the spread pressure judges the section OUT.
  eng.ground[0].rock_qa[1] = 278.0;
  ASSERT_EQ(engine::run_bearing(), 0);
  EXPECT_EQ(engine::bearing_cases[1].judge[0][0], 1);
}

}  // namespace
