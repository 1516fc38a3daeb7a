// The tsunami push-wave check against the closed forms: Tanimoto p1 = α·ρ0·g·ai,
// p2 = (1 − hc/η*)·p1, p3 = w0·h' + p1 (η* = 3ai), pieces P = p·h/2 at the thirds,
// uplift q·B at the plane's middle, weight W·(X − Xg), F = Mr / Mo rounded down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_body/wall_pieces.h"
#include "engine_checks/anchor.h"
#include "engine_checks/tsunami.h"
#include "engine_control/block_points.h"
#include "engine_control/outlines.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/message.h"

namespace {

using engine::eng;

double r3(double v) { return std::round(v * 1000.0) / 1000.0; }

class TsunamiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    for (auto& row : eng.psf.f) row.fill(1.0);
    // A rectangle 10 m wide from −10 to +2, γ 20.
    auto& b = eng.block[0];
    b.type = 1;
    eng.block_label[0] = 0;
    auto& p = b.polygon;
    p.name = "矩形";
    p.place_x = 0.0;
    p.place_y = -10.0;
    p.point_x[0] = 10.0;
    p.point_y[0] = 12.0;
    p.gamma = {20.0, 10.0, 20.0, 0, 0, 0};
    p.weight_length = p.length_per_metre = 1.0;
    engine::make_block_shape(0);
    engine::lowest_block_level();
    engine::crown_level_used = 2.0;
    engine::kh_inertia_used = 0.0;
    eng.tsunami.tsunami_sw = 1;
    eng.tsunami.tsunami_overturn_sf = 1.2;
    eng.tsunami.tsunami_buoyancy_mode = 0;
    auto& c = eng.tsunami.tide[0];
    c.tt_on = 1;
    c.tt_level = 0.0;
    c.tt_formula = 0;
    c.tt_ai = 1.0;
    eng.tsunami_point_count = 1;
    plane(0, -10.0, 10.0);
  }
  void TearDown() override { engine::reset_engine_tables(); }
  // Tsunami point i: plane at level z across the block, reference point (x_ref, z).
  static void plane(int i, double z, double x_ref) {
    auto& tp = eng.tsunami_point[i];
    tp.tp_state = 0;
    tp.x = x_ref;
    tp.y = z;
    tp.front_x = 0.0;
    tp.front_y = z;
    tp.rear_x = 10.0;
    tp.rear_y = z;
    tp.tp_related.fill(0);
    tp.tp_related[0] = 1;
  }
  static const engine::TsunamiOverturning& over(int k = 0, int i = 0) {
    return engine::tsunami_overturning_rec[k][i];
  }
  // The anchor method on, the head dx sea-side of and dy above plane 0's reference
  // point (10, -10), at the angle (degrees), every `spacing` m.
  static engine::AnchorConditions& anchor_at(double angle, double dx, double dy, double spacing) {
    auto& a = eng.anchor;
    a.anchor_sw = 1;
    a.anchor_angle = angle;
    a.anchor_x = 10.0 - dx;
    a.anchor_y = -10.0 + dy;
    a.anchor_spacing = spacing;
    return a;
  }
};

TEST_F(TsunamiTest, TanimotoHandCase) {
  ASSERT_EQ(engine::run_tsunami(), 0);
  const auto& par = engine::tsunami_params[0];
  // p1 = 2.2 × 1.03 × 9.81 × 1 = 22.22946; η* = 3, hc = 2: p2 = p1 / 3 = 7.40982;
  // p3 = 10.1043 × 10 + 22.22946 = 123.27246.
  EXPECT_DOUBLE_EQ(par.eta, 3.0);
  EXPECT_DOUBLE_EQ(par.hc, 2.0);
  EXPECT_NEAR(par.p1, 22.229, 1e-9);
  EXPECT_NEAR(par.p2, 7.410, 1e-9);
  EXPECT_NEAR(par.p3, 123.272, 1e-9);
  const auto& pr = engine::tsunami_profiles[0];
  ASSERT_EQ(pr.count, 2);
  EXPECT_EQ(pr.kind[0], 3);
  EXPECT_EQ(pr.kind[1], 3);
  EXPECT_EQ(pr.point[1], 0);
  // Pieces: ½·7.410·2, ½·22.229·2, ½·22.229·10, ½·123.272·10.
  const auto& f = engine::tsunami_forces[0][0];
  ASSERT_EQ(f.count, 4);
  const double P[4] = {7.410, 22.229, 111.145, 616.360};
  const double y[4] = {r3(-10.0 - (4.0 / 3.0)), r3(-10.0 - 2.0 / 3.0), r3(-10.0 - (20.0 / 3.0 - 10.0)),
                       r3(-10.0 - (10.0 / 3.0 - 10.0))};
  double m = 0.0;
  for (int j = 0; j < 4; ++j) {
    EXPECT_NEAR(f.force[j], P[j], 1e-9) << j;
    EXPECT_NEAR(f.arm[j], y[j], 1e-9) << j;
    m += r3(P[j] * y[j]);
  }
  EXPECT_NEAR(f.sum_moment, m, 1e-9);
  EXPECT_NEAR(f.sum_moment, -3116.427, 1e-9);
  // Uplift: q = the bottom pressure 123.272 over B 10 at x = 10 − 5.
  const auto& u = engine::tsunami_uplifts[0][0];
  EXPECT_NEAR(u.force, 1232.72, 1e-9);
  EXPECT_DOUBLE_EQ(u.arm, 5.0);
  EXPECT_NEAR(u.moment, 6163.6, 1e-9);
  // W = 10 × 12 × 20 = 2400 at arm 5: MW = 12000; Mo = 6163.6 + 3116.427.
  EXPECT_NEAR(over().w, 2400.0, 1e-9);
  EXPECT_NEAR(over().mw, 12000.0, 1e-9);
  EXPECT_EQ(engine::tsunami_buoyancy_rec[0].flag, 0);
  EXPECT_NEAR(over().mo, 9280.027, 1e-9);
  EXPECT_NEAR(over().f, std::floor(12000.0 / 9280.027 * 1000.0) / 1000.0, 1e-9);
  EXPECT_NEAR(over().f, 1.293, 1e-9);
  EXPECT_EQ(over().judge, 0);
}

TEST_F(TsunamiTest, ProfilesByFormula) {
  struct Row {
    const char* what;
    int formula, buoyancy;
    double crown, lower;  // lower limit, 99 none
    double p1;
    int count;
    double top_level, top_p, bottom_level, bottom_p;
    int kind1;
  };
  const Row rows[] = {
      // α 3.0: 3 × 1.03 × 9.81 = 30.3129.
      {"modified Tanimoto", 1, 0, 2.0, 99, 30.313, 2, 2.0, r3(30.313 / 3.0), -10.0, r3(101.043 + 30.3129), 3},
      // Crown +5 above η* = 3: hc = η*, p2 = 0 at SWL + 3.
      {"crown above η*", 0, 0, 5.0, 99, 22.229, 2, 3.0, 0.0, -10.0, 123.272, 3},
      // Buoyancy switch 1: p3 = p1, the lower segment a rectangle.
      {"uniform below the SWL", 0, 1, 2.0, 99, 22.229, 2, 2.0, 7.410, -10.0, 22.229, 4},
      // Lower limit −5: p = 22.229 + (123.272 − 22.229) × 0.5 = 72.7505 → 72.750 (rule A).
      {"lower limit", 0, 0, 2.0, -5.0, 22.229, 2, 2.0, 7.410, -5.0, 72.750, 3},
      {"lower limit outside", 0, 0, 2.0, -20.0, 22.229, 2, 2.0, 7.410, -10.0, 123.272, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.tsunami.tide[0].tt_formula = row.formula;
    eng.tsunami.tsunami_buoyancy_mode = row.buoyancy;
    engine::crown_level_used = row.crown;
    eng.cond.wave_lower_mode = row.lower < 90 ? 1 : 0;
    eng.cond.wave_lower_level = row.lower;
    engine::TsunamiWaveParams par;
    engine::WavePressureProfile pr;
    engine::tsunami_profile(0, par, pr);
    EXPECT_NEAR(par.p1, row.p1, 1e-9);
    ASSERT_EQ(pr.count, row.count);
    EXPECT_NEAR(pr.level_top[0], row.top_level, 1e-9);
    EXPECT_NEAR(pr.p_top[0], row.top_p, 1e-9);
    EXPECT_NEAR(pr.level_bottom[pr.count - 1], row.bottom_level, 1e-9);
    EXPECT_NEAR(pr.p_bottom[pr.count - 1], row.bottom_p, 1e-9);
    EXPECT_EQ(pr.kind[pr.count - 1], row.kind1);
  }
  // No amplitude: η* = 0, one segment from the crown, no division by η*.
  eng.cond.wave_lower_mode = 0;
  eng.tsunami.tide[0].tt_ai = 0.0;
  engine::crown_level_used = 2.0;
  engine::TsunamiWaveParams par;
  engine::WavePressureProfile pr;
  engine::tsunami_profile(0, par, pr);
  EXPECT_EQ(par.p2, 0.0);
  ASSERT_EQ(pr.count, 1);
  EXPECT_DOUBLE_EQ(pr.level_top[0], 2.0);
}

TEST_F(TsunamiTest, PlanesSplitAndOwnTheSegments) {
  // Planes at −4 (inside the lower segment) and at 0.0 (on a boundary).
  eng.tsunami_point_count = 3;
  plane(0, 0.0, 10.0);
  plane(1, -4.0, 10.0);
  plane(2, -10.0, 10.0);
  engine::TsunamiWaveParams par;
  engine::WavePressureProfile pr;
  engine::tsunami_profile(0, par, pr);
  engine::split_profile_at_planes(pr);
  engine::assign_profile_segments(pr);
  ASSERT_EQ(pr.count, 3);
  EXPECT_DOUBLE_EQ(pr.level_bottom[1], -4.0);
  // 22.229 + (123.272 − 22.229) × 0.4 = 62.6462 → 62.646.
  EXPECT_NEAR(pr.p_bottom[1], 62.646, 1e-9);
  EXPECT_EQ(pr.point[0], 0);
  EXPECT_EQ(pr.point[1], 1);
  EXPECT_EQ(pr.point[2], 2);
}

TEST_F(TsunamiTest, OverflowFormulasAndTheirBuoyancy) {
  auto& c = eng.tsunami.tide[0];
  c.tt_formula = 3;
  c.tt_eta = 4.0;
  c.tt_alpha = 1.0;
  c.tt_overflow = 1;
  c.tt_extra1 = 2.0;  // inundation depth
  c.tt_extra2 = 0.5;  // its coefficient
  ASSERT_EQ(engine::run_tsunami(), 0);
  const auto& par = engine::tsunami_params[0];
  // hc = min(2, 4); p1 = (10 + 4) × 10.1043 = 141.4602; p2 = (4 − 2) / 14 × p1.
  EXPECT_NEAR(par.p1, 141.460, 1e-9);
  EXPECT_NEAR(par.p2, r3(2.0 / 14.0 * 141.46), 1e-9);
  // q = 0.5 × 1.03 × 9.81 × 2 = 10.1043 → 10.104 over B 10.
  const auto& u = engine::tsunami_uplifts[0][0];
  EXPECT_EQ(u.kind, 2);
  EXPECT_NEAR(u.q, 10.104, 1e-9);
  // The whole block submerged: buoyancy (20 − 10) × 120 = 1200 at arm 5.
  EXPECT_EQ(engine::tsunami_buoyancy_rec[0].flag, 1);
  EXPECT_NEAR(over().b, 1200.0, 1e-9);
  EXPECT_NEAR(over().mb, 6000.0, 1e-9);
  // Velocity form: q = CL × ½ × 1.03 × U² = 0.4 × 0.5 × 1.03 × 9 = 1.854.
  c.tt_overflow = 0;
  c.tt_u = 3.0;
  c.tt_cl = 0.4;
  engine::run_tsunami();
  EXPECT_NEAR(engine::tsunami_uplifts[0][0].q, 1.854, 1e-9);
  EXPECT_STREQ(engine::tsunami_formula_name(3), "水工研式");
  EXPECT_STREQ(engine::tsunami_formula_name(5), "");
}

TEST_F(TsunamiTest, Judgements) {
  struct Row {
    double mr, mo;
    int judge;
    double f;
  };
  const Row rows[] = {
      {0.0, 100.0, 1, 0.0},        // no resistance
      {100.0, 0.00005, 2, 0.0},    // no overturning moment
      {100.0, -5.0, 3, 0.0},       // negative
      {119.999, 100.0, 1, 1.199},  // 1.19999 rounds down, OUT
      {120.0, 100.0, 0, 1.2},      // equal: OK
  };
  for (const Row& row : rows) {
    double f = -1.0;
    EXPECT_EQ(engine::tsunami_judge(row.mr, row.mo, 1.2, f), row.judge) << row.mr;
    EXPECT_NEAR(f, row.f, 1e-9) << row.mr;
  }
}

TEST_F(TsunamiTest, AnchorTension) {
  ASSERT_EQ(engine::run_tsunami(), 0);
  auto& a = eng.anchor;
  a.anchor_sw = 1;
  a.anchor_angle = 90.0;  // vertical: T = (Fa·Mo − Mr) / dx
  a.anchor_x = 10.0 - 1.0;
  a.anchor_y = 0.0;
  a.anchor_spacing = 2.0;
  // Fa 1.5: (1.5 × 9280.027 − 12000) / 1 = 1920.0405 → 1920.05 (up to 0.01), T 1921.
  eng.tsunami.tsunami_overturn_sf = 1.5;
  engine::tsunami_overturning();
  const auto& t = engine::tsunami_anchor_rec;
  EXPECT_NEAR(t.point[0][0], 1920.05, 1e-9);
  EXPECT_DOUBLE_EQ(t.t_m, 1921.0);
  EXPECT_EQ(t.needed, 1);
  EXPECT_EQ(engine::tsunami_anchor_needed, 1);
  EXPECT_EQ(engine::anchor_demand.tsunami_needed, 1);
  EXPECT_DOUBLE_EQ(engine::anchor_demand.t_tsunami_m, 1921.0);
  EXPECT_NEAR(engine::anchor_demand.t_tsunami, 3842.0, 1e-9);
  EXPECT_NEAR(t.tv, 1921.0, 1e-9);
  EXPECT_NEAR(t.t, 3842.0, 1e-9);
  EXPECT_EQ(over().anchor, 1);
  EXPECT_NEAR(over().mr_a, 12000.0 + 1921.0, 1e-9);
  // F' = 13921 / 9280.027 = 1.50010 → 1.500, OK.
  EXPECT_NEAR(over().f_a, 1.5, 1e-9);
  EXPECT_EQ(over().judge_a, 0);
  // Fa 1.2: no positive tension, nothing applied.
  eng.tsunami.tsunami_overturn_sf = 1.2;
  engine::tsunami_overturning();
  EXPECT_EQ(engine::tsunami_anchor_rec.needed, 0);
  EXPECT_EQ(engine::tsunami_anchor_needed, 0);
  EXPECT_EQ(over().anchor, 0);
  EXPECT_EQ(over().mr_a, 0.0);
}

TEST_F(TsunamiTest, AnchorRoundingAndZeroDenominator) {
  ASSERT_EQ(engine::run_tsunami(), 0);
  auto& a = eng.anchor;
  a.anchor_sw = 1;
  a.anchor_angle = 90.0;
  a.anchor_x = 10.0 - 100.0;  // dx 100
  // Mr chosen so that (1.5 · Mo − Mr) / 100 = 12.341: 12.35 per point, T 13.
  eng.tsunami.tsunami_overturn_sf = 1.5;
  auto& o = engine::tsunami_overturning_rec[0][0];
  o.mo = 1000.0;
  o.mr = 1500.0 - 1234.1;
  engine::tsunami_anchor();
  EXPECT_NEAR(engine::tsunami_anchor_rec.point[0][0], 12.35, 1e-9);
  EXPECT_DOUBLE_EQ(engine::tsunami_anchor_rec.t_m, 13.0);
  // dx 0 with tension needed: a stop.
  a.anchor_x = 10.0;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  boxes.Expect(plat::Answer::OK);
  eng.situation_names.name[0][4].sit_short = "津波(押し波)";
  EXPECT_THROW(engine::tsunami_anchor(), engine::EngineStop);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // The anchor method's form: case, situation, point and check, then the reason.
  EXPECT_EQ(boxes.Shown()[0].title, "アンカー工法による検討");
  EXPECT_EQ(boxes.Shown()[0].text, eng.tsunami.tide[0].tt_name +
                                       "  津波(押し波)  a点  転倒\n\nアンカー張力が算定できません。");
}

// The tension is sized and checked by the same moment switch, as the ordinary overturning
// check takes it: 0 M(TH) on the overturning side, T = (Fa·Mo − Mr)/(sinθ·dx + Fa·cosθ·dy)
// and F' = (Mr + MTV)/(Mo − MTH); 1 M(TH) resisting, T = (Fa·Mo − Mr)/(sinθ·dx + cosθ·dy)
// and F' = (Mr + MTV + MTH)/Mo. The anchor head 8 m sea-side of and 10 m above the
// reference point (dx = x − xa = 8, dy = y − ya = −10, so MTH < 0), θ 60°, Fa 1.2.
TEST_F(TsunamiTest, SizedTensionPassesTheCheckOfItsMomentSwitch) {
  ASSERT_EQ(engine::run_tsunami(), 0);
  auto& a = anchor_at(60.0, 8.0, 10.0, 2.0);
  eng.tsunami.tsunami_overturn_sf = 1.2;
  const double mr = 22000.0, mo = 20279.663, fa = 1.2, dx = 8.0, dy = -10.0;
  const double sn = std::sin(60.0 * M_PI / 180.0), cs = std::cos(60.0 * M_PI / 180.0);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    a.anchor_m_mode = mode;
    auto& o = engine::tsunami_overturning_rec[0][0];
    o.mr = mr, o.mo = mo, o.fa = fa;
    ASSERT_EQ(engine::tsunami_anchor(), 0);
    const double den = mode == 0 ? sn * dx + fa * cs * dy : sn * dx + cs * dy;
    const double t_point = std::ceil((fa * mo - mr) / den * 100.0) / 100.0;
    const double t = std::ceil(t_point);
    const double tv = r3(sn * t), th = r3(cs * t);
    const double mtv = r3(tv * dx), mth = r3(th * dy);
    const double mr_a = mode == 0 ? mr + mtv : mr + mtv + mth;
    const double mo_a = mode == 0 ? mo - mth : mo;
    EXPECT_NEAR(engine::tsunami_anchor_rec.point[0][0], t_point, 1e-9);
    EXPECT_DOUBLE_EQ(engine::tsunami_anchor_rec.t_m, t);
    EXPECT_NEAR(o.mtv, mtv, 1e-9);
    EXPECT_NEAR(o.mth, mth, 1e-9);
    EXPECT_NEAR(o.mr_a, mr_a, 1e-9);
    EXPECT_NEAR(o.mo_a, mo_a, 1e-9);
    EXPECT_NEAR(o.f_a, std::floor(mr_a / mo_a * 1000.0) / 1000.0, 1e-9);
    EXPECT_GE(o.f_a, fa);
    EXPECT_EQ(o.judge_a, 0);
  }
}

// The rounding of TV can leave a tension the closed form sizes exactly short of its check;
// it then rises by whole units until it passes. θ 60°, dx 100, dy 0, Mo 1000, Fa 1.2 and
// Mr = 1200 − 100·sin60°: the closed form asks for exactly 1.00, T 1, whose TV rounds to
// 0.866 and leaves F' = (Mr + 86.600)/1000 = 1.199; T 2 (TV 1.732, MTV 173.200) gives
// F' = 1.286. An entered tension stays as entered.
TEST_F(TsunamiTest, SizedTensionRisesPastTheRoundingOfItsComponents) {
  ASSERT_EQ(engine::run_tsunami(), 0);
  auto& a = anchor_at(60.0, 100.0, 0.0, 1.0);
  const double sn = std::sin(60.0 * M_PI / 180.0);
  auto& o = engine::tsunami_overturning_rec[0][0];
  struct Case {
    double entered, t, f;
    int judge;
  } cases[] = {{0.0, 2.0, std::floor((1200.0 - 100.0 * sn + 173.2) / 1000.0 * 1000.0) / 1000.0, 0},
               {1.0, 1.0, 1.199, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    a.anchor_tension[4] = c.entered;
    o.mr = 1200.0 - 100.0 * sn, o.mo = 1000.0, o.fa = 1.2;
    ASSERT_EQ(engine::tsunami_anchor(), 0);
    EXPECT_NEAR(engine::tsunami_anchor_rec.point[0][0], 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(engine::tsunami_anchor_rec.t_m, c.t);
    EXPECT_NEAR(engine::anchor_demand.t_tsunami, c.t, 1e-9);
    EXPECT_NEAR(o.f_a, c.f, 1e-9);
    EXPECT_EQ(o.judge_a, c.judge);
  }
}

// A point the anchor would weaken (sinθ·dx + cosθ·dy < 0) asks for no tension, whichever
// way its factor stands without one: its root is where the anchor would make it fail.
TEST_F(TsunamiTest, PointTheAnchorWeakensAsksForNoTension) {
  ASSERT_EQ(engine::run_tsunami(), 0);
  // Horizontal, 5 m above the reference point: sin0·dx + cos0·dy = −5.
  anchor_at(0.0, 0.0, 5.0, 1.0).anchor_m_mode = 1;
  auto& o = engine::tsunami_overturning_rec[0][0];
  o.mr = 1300.0, o.mo = 1000.0, o.fa = 1.2;  // passes without the anchor
  ASSERT_EQ(engine::tsunami_anchor(), 0);
  EXPECT_EQ(engine::tsunami_anchor_rec.point[0][0], 0.0);
  EXPECT_EQ(engine::tsunami_anchor_rec.needed, 0);
  // The point is marked, so that its page can say why it asks for none.
  EXPECT_EQ(engine::tsunami_anchor_rec.lowers[0][0], 1);
  // Failing without the anchor (Fa·Mo − Mr = 1200 − 1100 > 0) it still asks for none.
  o.mr = 1100.0;
  ASSERT_EQ(engine::tsunami_anchor(), 0);
  EXPECT_EQ(engine::tsunami_anchor_rec.point[0][0], 0.0);
  EXPECT_EQ(engine::tsunami_anchor_rec.lowers[0][0], 1);
  // A vertical anchor with dx = 2 (sin90·dx = 2 > 0) helps: (1.2·1000 − 1100) / 2 = 50,
  // and no mark.
  anchor_at(90.0, 2.0, 0.0, 1.0).anchor_m_mode = 1;
  ASSERT_EQ(engine::tsunami_anchor(), 0);
  EXPECT_NEAR(engine::tsunami_anchor_rec.point[0][0], 50.0, 1e-9);
  EXPECT_EQ(engine::tsunami_anchor_rec.lowers[0][0], 0);
}

TEST_F(TsunamiTest, ChainedSumsAboutTheReferenceAndTheOrigin) {
  // The 10 × 12 rectangle (W 2400 at Xg 5, Yg −4) related to planes a (reference (10, 0))
  // and b (reference (12, −10)): one row at a, carried to b. k = 0.2, H = 480.
  engine::kh_inertia_used = 0.2;
  eng.tsunami_point_count = 2;
  plane(0, 0.0, 10.0);
  plane(1, -10.0, 12.0);
  ASSERT_EQ(engine::run_tsunami(), 0);
  ASSERT_EQ(engine::tsunami_chain.ok, 1);
  const auto& a = engine::tsunami_weights_rec.sums.point[0];
  ASSERT_EQ(a.count, 1);
  EXPECT_STREQ(a.letter[0], "A");
  EXPECT_STREQ(a.name[0], "矩形");
  // x = X − Xg = 5, x2 = Xg − 0 = 5; y = Y − Yg = 4, y2 = 0 − Yg = 4.
  EXPECT_NEAR(a.arm_x1[0], 5.0, 1e-9);
  EXPECT_NEAR(a.arm_x2[0], 5.0, 1e-9);
  EXPECT_NEAR(a.h_design[0], 480.0, 1e-9);
  EXPECT_NEAR(a.arm_y1[0], 4.0, 1e-9);
  EXPECT_NEAR(a.arm_y2[0], 4.0, 1e-9);
  EXPECT_NEAR(a.sum_mom_x1, 12000.0, 1e-9);
  EXPECT_NEAR(a.sum_mom_y1, 1920.0, 1e-9);
  // Transfers: W·(X(b) − X(a)) = 2400 × 2, H·(Y(b) − Y(a)) = 480 × (−10); none about the origin.
  EXPECT_NEAR(a.carry_x1, 4800.0, 1e-9);
  EXPECT_NEAR(a.carry_y1, -4800.0, 1e-9);
  EXPECT_EQ(a.carry_x2, 0.0);
  EXPECT_EQ(a.carry_y2, 0.0);
  // b: no row of its own; the moments equal the direct ones about b: 2400 × (12 − 5) and
  // 480 × (−10 − (−4)).
  const auto& b = engine::tsunami_weights_rec.sums.point[1];
  EXPECT_EQ(b.count, 0);
  EXPECT_NEAR(b.sum_w, 2400.0, 1e-9);
  EXPECT_NEAR(b.sum_mom_x1, 16800.0, 1e-9);
  EXPECT_NEAR(b.sum_h, 480.0, 1e-9);
  EXPECT_NEAR(b.sum_mom_y1, -2880.0, 1e-9);
  EXPECT_NEAR(b.sum_mom_x2, 12000.0, 1e-9);
  EXPECT_NEAR(b.sum_mom_y2, 1920.0, 1e-9);
  EXPECT_NEAR(over(0, 1).mw, 16800.0, 1e-9);
}

TEST_F(TsunamiTest, BrokenChainAndNoCase) {
  eng.tsunami_point_count = 2;
  plane(0, 0.0, 10.0);
  plane(1, -10.0, 10.0);
  eng.tsunami_point[1].tp_related[0] = 0;  // block A at a but not at b: broken
  ASSERT_EQ(engine::run_tsunami(), 0);
  EXPECT_EQ(engine::tsunami_chain.ok, 0);
  EXPECT_EQ(engine::tsunami_chain.chain[1][0], -99);
  // The direct sums: the block counts at a alone, b has nothing.
  EXPECT_NEAR(engine::tsunami_weights_rec.sums.point[0].sum_w, 2400.0, 1e-9);
  EXPECT_EQ(engine::tsunami_weights_rec.sums.point[1].count, 0);
  eng.tsunami.tide[0].tt_on = 0;
  EXPECT_EQ(engine::run_tsunami(), 1);
}

}  // namespace
