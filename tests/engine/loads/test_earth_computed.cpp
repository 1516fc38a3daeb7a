// The computed earth pressure (earth mode 0): coefficients and failure angles against the
// closed forms, the questions asked out of range, the persistent situation with the wedge
// conversion of a strip, and the level-1 earthquake with the apparent seismic coefficient.
#include <cmath>
#include <cstdio>

#include "engine_control/rounding.h"
#include "engine_control/run_driver.h"
#include "engine_loads/earth_computed.h"
#include "loads_test_util.h"

namespace {

using engine::eng;
using loads_test::LoadsTest;
using plat::Answer;

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Textbook seismic Coulomb (Mononobe-Okabe) coefficient, angles in degrees:
//   Ka = cos²(φ-ψ-θ) / (cosθ cos²ψ cos(δ+ψ+θ) [1 + √(sin(φ+δ) sin(φ-β-θ) /
//        (cos(δ+ψ+θ) cos(ψ-β)))]²)
double mo_ka(double phi, double delta, double theta, double beta = 0.0, double psi = 0.0) {
  phi *= kDeg, delta *= kDeg, theta *= kDeg, beta *= kDeg, psi *= kDeg;
  const double r = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta - theta) /
                             (std::cos(delta + psi + theta) * std::cos(psi - beta)));
  return std::pow(std::cos(phi - psi - theta), 2) /
         (std::cos(theta) * std::pow(std::cos(psi), 2) * std::cos(delta + psi + theta) *
          (1 + r) * (1 + r));
}

// Failure plane of the level ground and vertical back, degrees:
//   cot ω = -tan(φ+δ) + sec(φ+δ) · √(cos(δ+θ) sin(φ+δ) / sin(φ-θ))
double mo_omega(double phi, double delta, double theta) {
  phi *= kDeg, delta *= kDeg, theta *= kDeg;
  const double s = phi + delta;
  const double cot =
      -std::tan(s) + std::sqrt(std::cos(delta + theta) * std::sin(s) / std::sin(phi - theta)) /
                         std::cos(s);
  return std::atan(1.0 / cot) / kDeg;
}

double r4(double v) { return engine::round_unit(v, 0.0001, engine::kRoundUser); }

class Coefficients : public LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    engine::earth_warning_answered = 0;
    engine::steep_wall_answer = 0;
  }
  double ka(double phi, double delta, double theta = 0.0, double beta = 0.0, double psi = 0.0) {
    double v = -1.0;
    engine::ka_active(beta * kDeg, phi * kDeg, delta * kDeg, psi * kDeg, theta * kDeg, v);
    return v;
  }
  double omega(double phi, double delta, double theta = 0.0, double beta = 0.0,
               double psi = 0.0) {
    double v = -1.0;
    engine::failure_angle(beta * kDeg, phi * kDeg, delta * kDeg, psi * kDeg, theta * kDeg, v);
    return v / kDeg;
  }
};

TEST_F(Coefficients, ClosedFormValues) {
  const double th02 = std::atan(0.2) / kDeg, th15 = std::atan(0.15) / kDeg;
  struct Row {
    double phi, delta, theta, ka_text, omega_text;
  } rows[] = {
      {30, 0, 0, 0.3333, 60.0},      // Rankine: (1 - sin 30°) / (1 + sin 30°), 45° + φ/2
      {40, 15, 0, 0.2011, 63.15},    // Coulomb
      {30, 15, th02, 0.4520, 45.32}, // seismic angle atan 0.2
      {30, 15, 0, 0.3014, -1},       // Coulomb
      {30, 15, th15, 0.4073, -1},    // Mononobe-Okabe, kh 0.15
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.phi + r.delta + r.theta);
    EXPECT_NEAR(r4(ka(r.phi, r.delta, r.theta)), r.ka_text, 1e-9);
    EXPECT_NEAR(ka(r.phi, r.delta, r.theta), mo_ka(r.phi, r.delta, r.theta), 1e-12);
    EXPECT_NEAR(omega(r.phi, r.delta, r.theta), mo_omega(r.phi, r.delta, r.theta), 1e-9);
    if (r.omega_text > 0) {
      EXPECT_NEAR(omega(r.phi, r.delta, r.theta), r.omega_text, 0.005);
    }
  }
  EXPECT_NEAR(ka(30, 0), (1 - std::sin(30 * kDeg)) / (1 + std::sin(30 * kDeg)), 1e-12);
  EXPECT_NEAR(omega(30, 0), 60.0, 1e-9);
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST_F(Coefficients, YesGoesOnWithZeroAndSilencesTheOtherRoutine) {
  boxes.Expect(Answer::Yes);
  double v = -1.0;
  auto stop = stop_of([&] {
    EXPECT_EQ(engine::ka_active(0.0, 30 * kDeg, 35 * kDeg, 0.0, 0.0, v), 1);
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(omega(30, 35), 0.0);  // out of range too: no second box
  });
  EXPECT_FALSE(stop);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const auto& b = boxes.Shown()[0];
  EXPECT_EQ(b.title, "Warning");
  EXPECT_EQ(b.buttons, plat::Buttons::YesNo);
  EXPECT_EQ(b.icon, plat::Icon::Exclamation);
  EXPECT_EQ(b.default_button, 1);
  EXPECT_EQ(b.text,
            "主働土圧係数計算式の適用範囲を超えました。\n φ≧|δ|    φ=30.00 , δ=35.00 \n"
            "\nこの条件では√内が負の値になります。\n断面諸元を変更するなどデータを修正し、再計算してください。\n"
            "または、このまま土圧係数を 0.0 として計算を続行しますか？\n"
            "\n[はい(Y)]   土圧係数を 0.0 として計算を続行する\n[いいえ(N)] 計算をキャンセルしデータを修正する\n");
  EXPECT_EQ(engine::earth_warning_answered, 1);
}

TEST_F(Coefficients, FailureAngleRangeMessageAndNoStops) {
  boxes.Expect(Answer::No);
  auto stop = stop_of([&] { omega(30, 0, 0, 30); });  // β = φ fails c2
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  EXPECT_FALSE(stop->write_mode_flg);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "主働崩壊角計算式の適用範囲を超えました。\n φ＞|β+θ| φ=30.00 , β=30.00 , θ= 0.00 \n"
            "\nこの条件では√内が負の値になります。\n断面諸元を変更するなどデータを修正し、再計算してください。\n"
            "または、このまま崩壊角を 0.0 として計算を続行しますか？\n"
            "\n[はい(Y)]   崩壊角を 0.0 として計算を続行する\n[いいえ(N)] 計算をキャンセルしデータを修正する\n");
  // δ = φ passes c1
  EXPECT_FALSE(stop_of([&] { ka(30, 30); }));
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(Coefficients, SteepWallAnswers) {
  // π/2 + ψ ≤ φ: φ 40°, ψ -55°
  struct Row {
    Answer answer;
    int kept;
    bool zero, stops;
  } rows[] = {{Answer::Yes, 1, true, false},
              {Answer::No, 2, false, false},
              {Answer::Cancel, 3, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.answer));
    engine::steep_wall_answer = 0;
    boxes.Reset();
    boxes.Expect(r.answer);
    double v = -1.0;
    auto stop = stop_of([&] {
      engine::ka_active(0.0, 40 * kDeg, 15 * kDeg, -55 * kDeg, 0.0, v);
      engine::ka_active(0.0, 40 * kDeg, 15 * kDeg, -55 * kDeg, 0.0, v);  // asked once
    });
    EXPECT_EQ(bool(stop), r.stops);
    EXPECT_EQ(engine::steep_wall_answer, r.kept);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const auto& b = boxes.Shown()[0];
    EXPECT_EQ(b.buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(b.default_button, 2);
    EXPECT_EQ(b.title, "Warning");
    EXPECT_EQ(b.text.rfind("壁面が傾斜しすぎているためψ=-55.00 土圧係数の計算範囲を超えます。\n", 0),
              0u);
    if (!r.stops) {
      EXPECT_NEAR(v, r.zero ? 0.0 : mo_ka(40, 15, 0, 0, -55), 1e-12);
    }
  }
}

TEST_F(Coefficients, TangentTermAtNinetyStopsEvenAfterYes) {
  engine::earth_warning_answered = 1;
  auto stop = stop_of([&] { omega(40, 15, 0, 0, 35); });
  ASSERT_TRUE(stop);
  EXPECT_FALSE(stop->write_mode_flg);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::OK);
  EXPECT_EQ(boxes.Shown()[0].text,
            "砂質土主働崩壊角計算式のtan項の値(φ+δ+ψ-β)が 90°になりました。\n φ=40.00 δ=15.00 "
            "ψ=35.00 β= 0.00\n\n土圧作用点の位置を変更する等データを修正して下さい。計算を中止します。");
}

}  // namespace

namespace {

// Computed earth pressure (earth mode 0) of case c on the sections built by the tests.
class ComputedEarth : public LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    engine::earth_warning_answered = 0;
    eng.cond.ep_input_mode = 0;
    eng.cond.ep_component_mode = 0;
    eng.cond.water_gamma = 10.1;
  }
  // Every layer of point i: φ, δ = δe.
  void soil(int i, double phi, double delta) {
    auto& cp = eng.check_point[i];
    for (int j = 0; j < 16; ++j) {
      cp.soil_phi[j] = phi;
      cp.soil_delta[j] = cp.soil_delta_e[j] = delta;
    }
  }
  // The wall back of the persistent hand section: vertical at X 5 from +2.0 to -10.0,
  // check point at -10.0, R.W.L. +0.5, φ 40°, δ = δe = 15°, γt 18, γ' 10, 10 kN/m² from
  // in front of the wall to 999.0.
  void hand_section(int situation) {
    check_point(0, 0.0, -10.0, {{5.0, 2.0}, {5.0, -10.0}});
    soil(0, 40.0, 15.0);
    eng.tide[0].rwl = 0.5;
    surcharge(0, -5.0, 999.0, 10.0);
    eng.cases.case_on[0][situation] = 1;
  }
};

// Ka = 0.2011 (Coulomb, φ 40°, δ 15°); p = (Σγh + 10) · Ka:
//   +2.0: 10 · 0.2011 = 2.011;  +0.5: (18 · 1.5 + 10) · 0.2011 = 7.441
//   -10.0: (27 + 10 · 10.5 + 10) · 0.2011 = 28.556
// forces p · h / 2: 1.508, 5.581 (h 1.5), 39.065, 149.919 (h 10.5); cos 15° = 0.966:
//   1.457, 5.391, 37.737, 144.822 at arms 11.5, 11.0, 7.0, 3.5 above the check point
//   ΣH 189.407, ΣMH 16.756 + 59.301 + 264.159 + 506.877 = 847.093
TEST_F(ComputedEarth, PersistentHandSection) {
  hand_section(0);
  engine::calc_earth_pressure();
  const auto& p = point(0);
  ASSERT_EQ(p.n_points, 3);
  const double ka = r4(mo_ka(40, 15, 0));
  EXPECT_NEAR(ka, 0.2011, 1e-12);
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(p.ka[j][k], ka, 1e-12);
      EXPECT_NEAR(p.omega[j][k], mo_omega(40, 15, 0), 1e-9);
      EXPECT_NEAR(p.w_conv[j][k], 10.0, 1e-12);
    }
  EXPECT_EQ(p.strip_count, 0);
  EXPECT_NEAR(p.p[0][0], 2.011, 1e-9);
  EXPECT_NEAR(p.p[0][1], 7.441, 1e-9);
  EXPECT_NEAR(p.p[1][0], 7.441, 1e-9);
  EXPECT_NEAR(p.p[1][1], 28.556, 1e-9);
  const double fh[2][2] = {{1.457, 5.391}, {37.737, 144.822}};
  const double arm[2][2] = {{11.5, 11.0}, {7.0, 3.5}};
  for (int j = 0; j < 2; ++j)
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(p.force_h[j][k], fh[j][k], 1e-9);
      EXPECT_NEAR(p.arm_y[j][k], arm[j][k], 1e-9);
    }
  EXPECT_NEAR(p.sum_h, 189.407, 1e-9);
  EXPECT_NEAR(p.sum_mh, 847.093, 1e-9);
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

// φ 30°, δ 0, level ground, vertical back at X 0 from 0.0 over -5.0 to -10.0, 20 kN/m²
// from 5 to 10 behind the back; ω = 60°:
//   at -5.0  xt = 5 / tan 60° = 2.887 < 5: W = 0
//   at -10.0 xt = 10 / tan 60° = 5.774: W = 20 · (5.774 - 5) / 5.774 = 2.679
TEST_F(ComputedEarth, StripConvertedThroughTheWedge) {
  check_point(0, 0.0, -10.0, {{0.0, 0.0}, {0.0, -5.0}, {0.0, -10.0}}, 0.0);
  soil(0, 30.0, 0.0);
  surcharge(0, 5.0, 10.0, 20.0);
  eng.cases.case_on[0][0] = 1;
  engine::calc_earth_pressure();
  const auto& p = point(0);
  EXPECT_EQ(p.strip_count, 1);
  const double xt = 10.0 / std::tan(60.0 * kDeg);
  EXPECT_EQ(p.w_conv[0][0], 0.0);  // top action point: no slot covers X 0
  EXPECT_EQ(p.w_conv[0][1], 0.0);
  EXPECT_EQ(p.w_conv[1][0], 0.0);
  EXPECT_NEAR(p.w_conv[1][1], 20.0 * (xt - 5.0) / xt, 1e-9);
  EXPECT_NEAR(p.q_eff[1][1], 2.679, 1e-9);
  EXPECT_NEAR(p.wedge_x[1], xt, 1e-9);
}

// A load reaching 999.0 from in front of the back counts no strip: W = 10 everywhere
// (the hand section). With a second, limited load the wall-top value stays 10 at the top
// action point. Two check points and the rule "lowest point": the upper point takes the W
// of the lower point's bottom.
TEST_F(ComputedEarth, SeveralSurchargesTakeTheLowestPointsW) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -5.0}}, 0.0);
  check_point(1, 0.0, -10.0, {{0.0, 0.0}, {0.0, -5.0}, {0.0, -10.0}}, 0.0);
  soil(0, 30.0, 0.0);
  soil(1, 30.0, 0.0);
  surcharge(0, -5.0, 3.0, 10.0);
  surcharge(1, 5.0, 10.0, 20.0);
  eng.cases.case_on[0][0] = 1;
  engine::calc_earth_pressure();
  // unchanged rule: point 0's wedge (xt 2.887) lies on the first load only
  const double xt5 = 5.0 / std::tan(60.0 * kDeg), xt10 = 10.0 / std::tan(60.0 * kDeg);
  EXPECT_EQ(point(0).strip_count, 2);  // the first load ends at 3.0, the second starts behind
  EXPECT_NEAR(point(0).w_conv[0][0], 10.0, 1e-12);
  EXPECT_NEAR(point(0).w_conv[0][1], 10.0, 1e-9);
  const double lowest = (10.0 * 3.0 + 20.0 * (xt10 - 5.0)) / xt10;
  EXPECT_NEAR(point(0, 1).w_conv[1][1], lowest, 1e-9);
  EXPECT_LT(xt5, 3.0);

  eng.cond.multi_surcharge_mode = 2;
  engine::calc_earth_pressure();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(point(0, i).w_conv[0][0], lowest, 1e-9);
    EXPECT_NEAR(point(0, i).w_conv[0][1], lowest, 1e-9);
    EXPECT_EQ(point(0, i).strip_count, 2);
  }
}

}  // namespace

namespace {

class SeismicEarth : public ComputedEarth {
 protected:
  void SetUp() override {
    ComputedEarth::SetUp();
    eng.cond.kh[0] = 0.15;
    eng.cond.kh[1] = 0.30;
    eng.cond.kh_digits = 2;
    eng.cond.apparent_kh_mode = 1;
  }
};

// kh 0.15 above the R.W.L. (+0.5), the entered k' 0.30 below, φ 40°, δe 15°:
//   θ = atan 0.15 = 8.53°, Ka 0.2833;  θ = atan 0.30 = 16.70°, Ka 0.3958
// continuous at the R.W.L.: the top of the first layer below takes 0.15 (Ka 0.2833).
TEST_F(SeismicEarth, HandSectionWithTheEnteredApparentCoefficient) {
  hand_section(1);
  for (int continuous = 0; continuous < 2; ++continuous) {
    SCOPED_TRACE(continuous);
    eng.cond.ep_rwl_continuous = continuous;
    engine::calc_earth_pressure();
    const auto& p = point(1);
    ASSERT_EQ(p.n_points, 3);
    const double above = std::round(std::atan(0.15) / kDeg * 100) / 100;
    const double below = std::round(std::atan(0.30) / kDeg * 100) / 100;
    EXPECT_NEAR(above, 8.53, 1e-9);
    EXPECT_NEAR(below, 16.70, 1e-9);
    EXPECT_NEAR(r4(mo_ka(40, 15, above)), 0.2833, 1e-12);
    EXPECT_NEAR(r4(mo_ka(40, 15, below)), 0.3958, 1e-12);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(p.k_seis[0][k], 0.15, 1e-12);
      EXPECT_NEAR(p.theta[0][k], above, 1e-9);
      EXPECT_NEAR(p.ka[0][k], 0.2833, 1e-12);
      EXPECT_NEAR(p.omega[0][k], mo_omega(40, 15, above), 1e-9);
      EXPECT_NEAR(p.w_conv[0][k], 10.0, 1e-12);  // no strip: no iteration
    }
    EXPECT_NEAR(p.k_seis[1][0], continuous ? 0.15 : 0.30, 1e-12);
    EXPECT_NEAR(p.ka[1][0], continuous ? 0.2833 : 0.3958, 1e-12);
    EXPECT_NEAR(p.k_seis[1][1], 0.30, 1e-12);
    EXPECT_NEAR(p.theta[1][1], below, 1e-9);
    EXPECT_NEAR(p.ka[1][1], 0.3958, 1e-12);
    EXPECT_NEAR(p.delta[1], 15.0, 1e-12);  // δe
  }
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

// R.W.L. above every layer: k' everywhere; below every layer: kh everywhere. At the top
// action point itself the continuity rule has no layer above: the first layer keeps k'.
TEST_F(SeismicEarth, WaterLevelAboveAndBelowAllLayers) {
  hand_section(1);
  eng.cond.ep_rwl_continuous = 1;
  struct Row {
    double rwl, k;
  } rows[] = {{5.0, 0.30}, {-20.0, 0.15}, {2.0, 0.30}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.rwl);
    eng.tide[0].rwl = r.rwl;
    engine::calc_earth_pressure();
    const auto& p = point(1);
    ASSERT_EQ(p.n_points, 2);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(p.k_seis[0][k], r.k, 1e-12);
      EXPECT_NEAR(p.ka[0][k], r4(mo_ka(40, 15, std::round(std::atan(r.k) / kDeg * 100) / 100)),
                  1e-12);
    }
  }
}

// Dry section, strip 20 kN/m² from 5 to 10 (the persistent strip case) in the earthquake:
// k = kh in every pass, so the iteration settles at once on the wedge of θ = atan 0.15:
//   xt = 10 / tan ω(φ 30°, δe 0, θ), W = 20 (xt - 5) / xt at -10.0; 0 at -5.0 (xt < 5).
TEST_F(SeismicEarth, StripIteratedOnTheSeismicWedge) {
  check_point(0, 0.0, -10.0, {{0.0, 0.0}, {0.0, -5.0}, {0.0, -10.0}}, 0.0);
  soil(0, 30.0, 0.0);
  surcharge(0, 5.0, 10.0, 20.0);
  eng.cases.case_on[0][1] = 1;
  engine::calc_earth_pressure();
  const auto& p = point(1);
  const double omega = mo_omega(30, 0, std::atan(0.15) / kDeg) * kDeg;
  const double xt = 10.0 / std::tan(omega);
  ASSERT_GT(xt, 5.0);
  ASSERT_LT(5.0 / std::tan(omega), 5.0);
  EXPECT_EQ(p.strip_count, 1);
  EXPECT_EQ(p.w_conv[0][1], 0.0);
  EXPECT_NEAR(p.w_conv[1][0], 0.0, 1e-12);
  EXPECT_NEAR(p.w_conv[1][1], 20.0 * (xt - 5.0) / xt, 1e-9);
  EXPECT_NEAR(p.wedge_x[1], xt, 1e-9);
  EXPECT_NEAR(p.omega_iter[1][0], omega, 1e-9);
  EXPECT_NEAR(p.omega_iter[1][1], omega, 1e-9);
}

// The apparent coefficient by the two formulas, one layer from 0.0 to -5.0, R.W.L. 0.0,
// γ' 10, γsat 20, 10 kN/m² over the whole ground, kh 0.15, γw 10.1 (three digits):
//   second formula, top:    d 0, S 0:   k' = (0 + 0 + 10) · 0.15 / 10 = 0.15
//                   bottom: d 5, S 50:  k' = (5 · 10.1 + 50 + 10) · 0.15 / 60 = 0.27625
//   Arai-Yokoi (both ends, merged layer 0, nothing above):
//                   k' = (2 · 10 + 100) / (2 · 10 + 50) · 0.15 = 0.25714
TEST_F(SeismicEarth, ApparentCoefficientFormulas) {
  check_point(0, 0.0, -5.0, {{0.0, 0.0}, {0.0, -5.0}}, 0.0);
  soil(0, 30.0, 0.0);
  eng.tide[0].rwl = 0.0;
  surcharge(0, -5.0, 999.0, 10.0);
  eng.cases.case_on[0][1] = 1;
  eng.cond.kh_digits = 3;
  eng.cond.apparent_kh_mode = 0;
  engine::calc_earth_pressure();
  EXPECT_NEAR(point(1).k_seis[0][0], 0.15, 1e-12);
  EXPECT_NEAR(point(1).k_seis[0][1], 0.276, 1e-12);
  EXPECT_NEAR(point(1).water_press[0], 10.1 * 5.0, 1e-9);

  eng.cond.apparent_kh_mode = 3;
  engine::calc_earth_pressure();
  EXPECT_NEAR(point(1).k_seis[0][0], 0.257, 1e-12);
  EXPECT_NEAR(point(1).k_seis[0][1], 0.257, 1e-12);
  EXPECT_EQ(point(1).kprime_layer[0], 0);

  // no soil above and no surcharge: k' = kh
  double k = -1.0;
  engine::kprime_second(0, 0, 0, 0.0, k, 0.0);
  EXPECT_EQ(k, 0.15);
}

// A liquefiable layer under water with the switch on: Ka 1.0, δe and ψ 0.
TEST_F(SeismicEarth, LiquefiableLayerUnderWater) {
  hand_section(1);
  eng.cond.liquefaction_sw = 1;
  eng.check_point[0].soil_liquefied.fill(1);
  engine::calc_earth_pressure();
  const auto& p = point(1);
  EXPECT_NEAR(p.ka[0][0], 0.2833, 1e-12);  // above the R.W.L.
  EXPECT_EQ(p.ka[1][0], 1.0);
  EXPECT_EQ(p.ka[1][1], 1.0);
  EXPECT_EQ(p.delta[1], 0.0);
  EXPECT_EQ(p.psi[1], 0.0);
}

}  // namespace

namespace {

// Embankment shape over a vertical back at X 0 from 0.0 to -10.0, φ 30°, δ 0 (ω 60°),
// one embankment layer γ 18 from +2.0 down to the top action point, 10 kN/m² from in
// front of the wall to 999.0. The wedge at -10.0 reaches the top level at
// xt = 10 / tan 60° = 5.774.
class EmbankmentWedge : public ComputedEarth {
 protected:
  void SetUp() override {
    ComputedEarth::SetUp();
    check_point(0, 0.0, -10.0, {{0.0, 0.0}, {0.0, -10.0}}, 0.0);
    soil(0, 30.0, 0.0);
    surcharge(0, -5.0, 999.0, 10.0);
    eng.cases.case_on[0][0] = 1;
    eng.cond.embankment_mode = 1;
    auto& e = eng.embankment;
    e.emb_layer_count = 1;
    e.emb_top[0] = 2.0;
    e.emb_gamma[0] = 18.0;
    e.emb_gamma_sub[0] = 10.0;
  }
  void polyline(const std::vector<loads_test::Point2>& pts) {
    auto& e = eng.embankment;
    e.emb_count = static_cast<int>(pts.size());
    for (int i = 0; i < e.emb_count; ++i) e.emb_x[i] = pts[i].x, e.emb_y[i] = pts[i].y;
  }
  const engine::WedgeWork& bottom_wedge() { return engine::earth_cases[0].wedges[0][0][1]; }
  const double xt = 10.0 / std::tan(60.0 * kDeg);
};

// Slope (0,0)-(2,2), then level: the failure line from (xt, 0) at 60° meets the level at
// X = xt + 2 / tan 60° = 6.928. Trapezoid (0,0) (2,2) (6.928,2) (xt,0):
//   area = ((6.928 - 2) + xt) / 2 · 2, weight 18 · area; load 10 · 6.928 (up to end X)
//   W = (18 · area + 10 · 6.928) / xt
TEST_F(EmbankmentWedge, TrapezoidOnTheWedge) {
  polyline({{0.0, 0.0}, {2.0, 2.0}, {100.0, 2.0}});
  engine::calc_earth_pressure();
  const double end_x = xt + 2.0 / std::tan(60.0 * kDeg);
  const double area = ((end_x - 2.0) + xt) / 2.0 * 2.0;
  const auto& w = bottom_wedge();
  EXPECT_NEAR(w.end_x, end_x, 1e-9);
  EXPECT_NEAR(w.end_y, 2.0, 1e-9);
  ASSERT_EQ(w.poly_count, 1);
  EXPECT_EQ(w.vert_count[0], 4);
  EXPECT_NEAR(w.area[0], area, 1e-9);
  EXPECT_NEAR(w.poly_weight[0], 18.0 * area, 1e-9);
  EXPECT_NEAR(w.cx[0], (0.0 + 2.0 + end_x + xt) / 4.0, 1e-9);
  EXPECT_NEAR(w.left_x[0], 0.0, 1e-12);
  EXPECT_NEAR(w.right_x[0], xt, 1e-9);
  ASSERT_EQ(w.piece_count, 1);
  EXPECT_NEAR(w.load_sum, 10.0 * end_x, 1e-9);
  EXPECT_NEAR(w.width, xt, 1e-9);
  const auto& p = point(0);
  EXPECT_NEAR(p.w_conv[0][0], 10.0, 1e-12);  // the top action point: the load on it
  EXPECT_NEAR(p.w_conv[0][1], (18.0 * area + 10.0 * end_x) / xt, 1e-9);
  EXPECT_NEAR(p.wedge_x[0], end_x, 1e-9);
}

// A polyline that ends before the failure line: the wedge ends at its last point (4, 2).
// One that misses the top action point: no outline, only the load over [0, xt].
TEST_F(EmbankmentWedge, LineNeverMetAndPointMissed) {
  polyline({{0.0, 0.0}, {2.0, 2.0}, {4.0, 2.0}});
  engine::calc_earth_pressure();
  EXPECT_NEAR(bottom_wedge().end_x, 4.0, 1e-12);
  EXPECT_NEAR(bottom_wedge().end_y, 2.0, 1e-12);
  ASSERT_EQ(bottom_wedge().poly_count, 1);
  EXPECT_NEAR(bottom_wedge().area[0], (2.0 + xt) / 2.0 * 2.0, 1e-9);

  polyline({{0.0, 1.0}, {2.0, 2.0}, {100.0, 2.0}});
  engine::calc_earth_pressure();
  EXPECT_EQ(bottom_wedge().poly_count, 0);
  EXPECT_NEAR(bottom_wedge().end_x, xt, 1e-9);
  EXPECT_NEAR(point(0).w_conv[0][1], 10.0 * xt / xt, 1e-9);
}

}  // namespace

namespace {

// An iteration that never settles: one layer 0.0 to -10.0 under water (R.W.L. 0.0,
// γ' 10: S = 100), the second formula k' = (10 · 10.1 + 100 + w) · 0.15 / (100 + w):
//   w = 50: k' 0.251, w = 0: k' 0.3015; a heavy strip starts between the two wedge ends,
// so W is 0 for the steeper wedge and large for the flatter, and w jumps between them.
TEST_F(SeismicEarth, IterationThatAlternatesStopsAfterFiveHundredPasses) {
  check_point(0, 0.0, -10.0, {{0.0, 0.0}, {0.0, -10.0}}, 0.0);
  soil(0, 40.0, 0.0);
  eng.tide[0].rwl = 0.0;
  eng.cond.apparent_kh_mode = 0;
  eng.cases.case_on[0][1] = 1;
  auto xt_of = [](double w) {
    const double k = (10.0 * 10.1 + 100.0 + w) * 0.15 / (100.0 + w);
    return 10.0 / std::tan(mo_omega(40, 0, std::atan(k) / kDeg) * kDeg);
  };
  const double steep = xt_of(50.0), flat = xt_of(0.0), a = (steep + flat) / 2.0;
  ASSERT_LT(steep, flat);
  surcharge(0, a, 50.0, 5000.0);
  const double wb = 5000.0 * (flat - a) / flat;
  ASSERT_LT(xt_of(wb), a);
  auto stop = stop_of([] { engine::calc_earth_pressure(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  EXPECT_FALSE(stop->write_mode_flg);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  char text[256];
  std::snprintf(text, sizeof text,
                "上載荷重の換算で崩壊角の変動が大きいため収束計算できません。-10.000m面\n  "
                "wa=0.000,wb=%1.3f  wxa=%1.3f,wxb=%1.3f",
                wb, xt_of(wb), flat);
  EXPECT_EQ(boxes.Shown()[0].text, text);
  EXPECT_EQ(boxes.Shown()[0].title, "Warning");
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::OK);
}

}  // namespace

namespace {

// A wall back leaning towards the sea, ψ = -55° (π/2 + ψ ≤ φ 40°): every case asks anew.
TEST_F(ComputedEarth, SteepWallIsAskedInEveryCase) {
  check_point(0, 0.0, -1.0, {{0.0, 0.0}, {-1.0 * std::tan(55.0 * kDeg), -1.0}});
  soil(0, 40.0, 15.0);
  eng.cases.case_on[0][0] = eng.cases.case_on[1][0] = 1;
  boxes.Expect(Answer::Yes);
  boxes.Expect(Answer::Yes);
  EXPECT_FALSE(stop_of([] { engine::calc_earth_pressure(); }));
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_NEAR(point(0).psi[0], -55.0, 1e-9);
  EXPECT_EQ(point(0).ka[0][0], 0.0);
  EXPECT_EQ(point(4).ka[0][1], 0.0);
}

}  // namespace
