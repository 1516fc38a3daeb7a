// The hand case against the closed forms: Coulomb (persistent) and Mononobe-Okabe
// (level-1 earthquake), sliding, overturning, eccentricity, and the H30 ratio.
#include "checks_test_util.h"

namespace checks_test {
namespace {

using engine::run_stability;
using engine::sum_case_forces;

// Persistent: Ka 0.3014, PH 262.03 at H/3, PV 70.21 at the heel, W 2000 at B/2.
// sliding (W + PV)·μ / PH = 4.740; overturning (W·B/2 + PV·B) / (PH·H/3) = 12.252;
// x = (ΣMv − ΣMh) / ΣV = 4.748, e = B/2 − x = 0.252.
TEST_F(ChecksTest, PersistentCaseAgainstCoulomb) {
  case_on(0);
  hand_loads(0, false);
  sum_case_forces();
  run_stability();
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  EXPECT_NEAR(coulomb_ka(30.0, 15.0), 0.3014, 0.0001);
  const double sliding = (kW + e.pv) * kMu / e.ph;
  const double overturning = (kW * kB / 2.0 + e.pv * kB) / (e.ph * kH / 3.0);
  const double x = (kW * kB / 2.0 + e.pv * kB - e.ph * kH / 3.0) / (kW + e.pv);
  const auto& r = rec(0).checks[0];
  EXPECT_NEAR(r.f_slide[0][0], sliding, 0.002);
  EXPECT_NEAR(r.f_slide[0][0], 4.740, 0.002);
  EXPECT_NEAR(r.f_over[0][0], overturning, 0.002);
  EXPECT_NEAR(r.f_over[0][0], 12.252, 0.002);
  EXPECT_EQ(r.judge_slide[0][0], engine::kJudgeOk);
  EXPECT_EQ(r.judge_over[0][0], engine::kJudgeOk);
  EXPECT_NEAR(r.x[0], x, 0.002);
  EXPECT_NEAR(r.ecc[0], kB / 2.0 - x, 0.002);
  EXPECT_NEAR(r.ecc[0], 0.252, 0.002);
  EXPECT_DOUBLE_EQ(r.width[0], kB);
  EXPECT_NEAR(r.ecc_limit[0], kB / 6.0, 0.0006);
  EXPECT_EQ(r.judge_ecc[0], 0);  // |e| 0.252 within B/6
  // Under the safety-factor method all five groups hold the same values.
  for (int g = 1; g < 5; ++g) EXPECT_DOUBLE_EQ(r.f_slide[g][0], r.f_slide[0][0]) << g;
  EXPECT_EQ(rec(0).variants[0], 1);
}

// The stability step fills the passive block from its own sums: the user's R 100 and MR
// 250 at the hand case's point: Fs = (μ·(W + PV) + 100) / PH, Fo = (ΣMv + 250) / ΣMh,
// with the ordinary factors of the first pass in the table.
TEST_F(ChecksTest, StabilityStepFillsThePassiveBlock) {
  case_on(0);
  hand_loads(0, false);
  eng.passive.pp_mode = 2;
  eng.passive.pp_r[0][0] = 100.0;
  eng.passive.pp_mr[0][0] = 250.0;
  sum_case_forces();
  run_stability();
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  const auto& block = rec(0).passive;
  EXPECT_EQ(block.passive_on, 1);
  const engine::PassiveResult& p = block.point[0];
  EXPECT_EQ(p.kind, engine::kPassiveUser);
  EXPECT_NEAR(p.wall_v[0], kW + e.pv, 0.001);
  EXPECT_NEAR(p.wall_h[0], e.ph, 0.001);
  EXPECT_NEAR(p.fs[0], ((kW + e.pv) * kMu + 100.0) / e.ph, 0.002);
  EXPECT_NEAR(p.fo[0], (kW * kB / 2.0 + e.pv * kB + 250.0) / (e.ph * kH / 3.0), 0.002);
  EXPECT_EQ(rec(1).passive.passive_on, 0);
  // The ordinary factors are untouched by the resistance.
  EXPECT_NEAR(rec(0).checks[0].f_slide[0][0], 4.740, 0.002);
  EXPECT_TRUE(std::filesystem::exists(engine::kPassiveResistanceCsv));
}

// Level-1 earthquake, kh 0.15: MO coefficient with θ = atan kh, inertia W·kh at H/2.
// sliding (W + PV)·μ / (PH + W·kh) = 1.921; overturning
// (W·B/2 + PV·B) / (PH·H/3 + W·kh·H/2) = 4.084.
TEST_F(ChecksTest, EarthquakeCaseAgainstMononobeOkabe) {
  case_on(1);
  hand_loads(1, true);
  sum_case_forces();
  run_stability();
  const EarthResultant e = earth(mononobe_okabe_ka(30.0, 15.0, kKh));
  const double sliding = (kW + e.pv) * kMu / (e.ph + kW * kKh);
  const double overturning =
      (kW * kB / 2.0 + e.pv * kB) / (e.ph * kH / 3.0 + kW * kKh * kH / 2.0);
  const auto& r = rec(1).checks[0];
  EXPECT_NEAR(r.f_slide[0][0], sliding, 0.002);
  EXPECT_NEAR(r.f_slide[0][0], 1.921, 0.002);
  EXPECT_NEAR(r.f_over[0][0], overturning, 0.002);
  EXPECT_NEAR(r.f_over[0][0], 4.084, 0.002);
  EXPECT_DOUBLE_EQ(rec(1).sums[0].wh[0], kW * kKh);
}

// H30 with γR = γS = 1.0, m = 1.2: m·PH / (μ·(W + PV)) = 0.254 (rounded up).
TEST_F(ChecksTest, H30RatioOfTheHandCase) {
  test_support::WorkingScratchFolder work("qw_h30");
  eng.cond.PartialFactorMethod = 2;
  case_on(0);
  hand_loads(0, false);
  sum_case_forces();
  engine::run_stability_h30();
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  const double ratio = 1.2 * e.ph / (kMu * (kW + e.pv));
  const auto& h = rec(0).h30[0];
  EXPECT_NEAR(h.ratio_slide[0], ratio, 0.002);
  EXPECT_NEAR(h.ratio_slide[0], 0.254, 0.0005);
  EXPECT_GE(h.ratio_slide[0], ratio);  // rounded up
  EXPECT_EQ(h.judge_slide[0], engine::kJudgeOk);
  EXPECT_NEAR(h.ratio_over[0], 1.2 * (e.ph * kH / 3.0) / (kW * kB / 2.0 + e.pv * kB), 0.002);
  EXPECT_NEAR(h.ecc[0], 0.252, 0.002);
  EXPECT_EQ(h.judge_ecc[0], 0);
  EXPECT_DOUBLE_EQ(h.mu, kMu);
}

// H30 sliding with μ entered to more digits than the friction digits: Rd is formed with the
// μ to those digits, the one the page prints (γR 0.87, N = W + PV):
// rule B (half up) 0.785 → 0.79, Rd = 0.87 × 0.79 × N; rule A (half to even) 0.785 → 0.78;
// three digits keep 0.785.
TEST_F(ChecksTest, H30SlidingTakesTheMuOfTheFrictionDigits) {
  test_support::WorkingScratchFolder work("qw_h30_mu");
  eng.cond.PartialFactorMethod = 2;
  eng.check_point[0].friction = 0.785;
  for (int s = 0; s < 4; ++s) eng.h30.sliding[s] = {0.87, 1.0, 1.0};
  struct Row {
    int digits, rule;
    double mu;
  };
  for (const Row& row : {Row{2, 1, 0.79}, Row{2, 0, 0.78}, Row{3, 1, 0.785}}) {
    SCOPED_TRACE(row.digits * 10 + row.rule);
    eng.cond.friction_digits = row.digits;
    eng.cond.rounding_rule = row.rule;
    case_on(0);
    hand_loads(0, false);
    sum_case_forces();
    engine::run_stability_h30();
    const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
    const double n = kW + r3(e.pv);
    const auto& h = rec(0).h30[0];
    EXPECT_DOUBLE_EQ(h.mu, row.mu);
    EXPECT_NEAR(h.rd_slide[0], r3(0.87 * row.mu * n), 1e-9);
    // m·Sd/Rd of the printed terms, rounded up.
    EXPECT_NEAR(h.ratio_slide[0], std::ceil(1.0 * r3(e.ph) / r3(0.87 * row.mu * n) * 1000 - 1e-6) / 1000,
                1e-9);
  }
}

}  // namespace
}  // namespace checks_test
