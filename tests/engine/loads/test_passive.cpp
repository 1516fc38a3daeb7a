// Passive resistance of the backfill berm: the coefficients, the cut wedge of the hand
// case, the water in the berm, the factors with the resistance, the three modes, the
// table 受働土圧抵抗.CSV and the stops outside the formula's domain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_loads/passive.h"
#include "loads_test_util.h"
#include "platform/cp932.h"
#include "test_support/files.h"

namespace {

using engine::eng;
using engine::PassiveResult;
using engine::PassiveWallSums;

constexpr double kPi = 3.141592653589793;

class PassiveTest : public loads_test::LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    eng.cases.case_on[0][0] = 1;
    eng.safety.sf[0] = {1.2, 1.1, 1.2, 1.1};
    eng.safety.sf[1] = {1.2, 1.1, 1.2, 1.1};
    eng.tide[0].tide_name = "L.W.L.";
    eng.tide[0].tide_level = 0.0;  // above the crown: the berm is submerged
    eng.check_point_count = 1;
    berm(0, 30.0, 15.0);
  }

  // The hand berm at point p: check plane -10.0, crown -7.0 (H 3.0), B 10.0, b 4.0,
  // γ 18, γ' 10, friction 0.6.
  void berm(int p, double phi, double delta, double k = 0.0) {
    auto& cp = eng.check_point[p];
    cp.state = 0;
    cp.pos_y = -10.0;
    cp.friction = 0.6;
    cp.pp_sw = engine::kPassiveComputed;
    cp.pp_crown_level = -7.0;
    cp.pp_base_width = 10.0;
    cp.pp_crown_width = 4.0;
    cp.pp_gamma = 18.0;
    cp.pp_gamma_sub = 10.0;
    cp.pp_phi = phi;
    cp.pp_delta = delta;
    cp.pp_k = k;
  }

  PassiveResult compute(int s = 0, PassiveWallSums w = wall(1000.0, 400.0, 5000.0, 2000.0)) {
    PassiveResult r;
    engine::passive_resistance_calc(0, 0, s, 0, r, w, 1, 0.0, 0.0);
    return r;
  }

  static PassiveWallSums wall(double v, double h, double mv, double mh) {
    PassiveWallSums w;
    w.v = {v, v};
    w.h = {h, h};
    w.mv = {mv, mv};
    w.mh = {mh, mh};
    w.fs = {1.5, 1.5};
    w.fo = {2.5, 2.5};
    w.fs_formed = w.fo_formed = {true, true};
    return w;
  }

  engine::PassiveBlocks blocks() {
    engine::PassiveBlocks b{};
    for (int c = 0; c < engine::kCases; ++c) b[c] = &block[c];
    return b;
  }

  std::array<engine::PassiveBlock, engine::kCases> block{};
};

// Rankine (δ 0, θ 0): Kp = tan²(45° + φ/2) = 3.000, tan ζ = tan(45° − φ/2) = 0.577.
// δ 15° (used as −15°): the coefficients stated for the backfill-resistance formula.
TEST_F(PassiveTest, CoefficientsOfTheFormula) {
  struct Row {
    double delta, cot_zeta, tan_zeta, kp;
  } rows[] = {
      {0.0, 1.0 / std::tan(kPi / 6.0), 0.577, 3.000},
      {15.0, 2.6529, 0.377, 4.977},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.delta);
    berm(0, 30.0, row.delta);
    const PassiveResult r = compute();
    EXPECT_NEAR(r.cot_zeta, row.cot_zeta, 0.00005);
    EXPECT_DOUBLE_EQ(r.tan_zeta, row.tan_zeta);
    EXPECT_DOUBLE_EQ(r.kp, row.kp);
    EXPECT_DOUBLE_EQ(r.wall_friction, -row.delta);
    EXPECT_EQ(r.seismic_angle, 0.0);
  }
}

// Hand case, φ 30°, δ 15°, H 3.0, B 10.0, b 4.0, γu = γ' = 10:
//   x0 = 10 / (6/3 · 0.377 + 1) = 5.701
//   Pp = 0.5 · 10 · 3² · 4.977 = 223.965
//   ζ = atan 0.377 = 20.66° < ω = atan2(3, 4) = 36.87°: the wedge is cut,
//   Pp' = Pp · 0.377 · ((5.701 + 4)(3 − 5.701 · 0.377) + 5.701² · 0.377) / 9 = 192.379
//   R = cos 15° · Pp' = 185.824, y = 3 / 3 = 1.000, MR = 185.824
//   Fs = (0.6 · 1000 + 185.824) / 400 = 1.9645 → 1.964 (rounded down)
//   Fo = (5000 + 185.824) / 2000 = 2.5929 → 2.592
TEST_F(PassiveTest, HandCaseWithTheCutWedge) {
  const PassiveResult r = compute();
  EXPECT_EQ(r.kind, engine::kPassiveFormula);
  EXPECT_DOUBLE_EQ(r.height, 3.0);
  EXPECT_EQ(r.converted, 0);
  EXPECT_DOUBLE_EQ(r.used_weight, 10.0);
  EXPECT_DOUBLE_EQ(r.reach, 5.701);
  EXPECT_DOUBLE_EQ(r.pp, 223.965);
  EXPECT_EQ(r.full_wedge, 0);
  EXPECT_DOUBLE_EQ(r.pp_reduced, 192.379);
  EXPECT_DOUBLE_EQ(r.resistance, 185.824);
  EXPECT_DOUBLE_EQ(r.lever, 1.0);
  EXPECT_DOUBLE_EQ(r.moment, 185.824);
  EXPECT_DOUBLE_EQ(r.fs[0], 1.964);
  EXPECT_EQ(r.fs_judge[0], 0);
  EXPECT_DOUBLE_EQ(r.fo[0], 2.592);
  EXPECT_EQ(r.fo_judge[0], 0);
  EXPECT_DOUBLE_EQ(r.fs_required[0], 1.2);
  EXPECT_DOUBLE_EQ(r.wall_v[0], 1000.0);
  EXPECT_DOUBLE_EQ(r.friction, 0.6);
}

// The plane reaches the crown when ζ ≥ ω: Pp' = Pp. Rankine, ζ = atan 0.577 = 29.98°;
// b 5.3 gives ω = atan2(3, 5.3) = 29.51° (full wedge), b 5.0 gives 30.96° (cut).
TEST_F(PassiveTest, PlaneThroughTheCrownKeepsTheFullWedge) {
  berm(0, 30.0, 0.0);
  eng.check_point[0].pp_crown_width = 5.3;
  const PassiveResult full = compute();
  EXPECT_EQ(full.full_wedge, 1);
  EXPECT_DOUBLE_EQ(full.pp_reduced, full.pp);
  // Pp = 0.5 · 10 · 9 · 3.000 = 135.000; R = cos 0 · Pp
  EXPECT_DOUBLE_EQ(full.pp, 135.0);
  EXPECT_DOUBLE_EQ(full.resistance, 135.0);
  eng.check_point[0].pp_crown_width = 5.0;
  EXPECT_EQ(compute().full_wedge, 0);
}

// The water in the berm: h1 = Hc − WL, h2 = WL − Ycp, H = h1·γ/γ' + h2 with the
// conversion; the lever always a third of the true height 3.0.
TEST_F(PassiveTest, WaterLevelInTheBerm) {
  struct Row {
    const char* what;
    double wl;
    int no_conversion;
    double h, h1, h2, gamma_used;
    int converted;
  } rows[] = {
      {"wholly below water", 0.0, 0, 3.0, 0.0, 0.0, 10.0, 0},
      {"water at the crown, converted", -7.0, 0, 3.0, 0.0, 3.0, 10.0, 1},
      {"water inside, converted", -8.0, 0, 1.0 * 18.0 / 10.0 + 2.0, 1.0, 2.0, 10.0, 1},
      {"water inside, no conversion", -8.0, 1, 3.0, 0.0, 0.0, 10.0, 0},
      {"water at the check plane: dry", -10.0, 0, 3.0, 0.0, 0.0, 18.0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.tide[0].tide_level = row.wl;
    eng.passive.pp_no_conversion = row.no_conversion;
    const PassiveResult r = compute();
    EXPECT_DOUBLE_EQ(r.height, row.h);
    EXPECT_DOUBLE_EQ(r.h_above, row.h1);
    EXPECT_DOUBLE_EQ(r.h_below, row.h2);
    EXPECT_DOUBLE_EQ(r.used_weight, row.gamma_used);
    EXPECT_EQ(r.converted, row.converted);
    EXPECT_DOUBLE_EQ(r.lever, 1.0);
    // Pp = 0.5 · γu · H² · Kp with Kp 4.977
    EXPECT_NEAR(r.pp, 0.5 * row.gamma_used * row.h * row.h * 4.977, 0.0005);
  }
}

// θ = atan k' in the level-1 earthquake situation only.
TEST_F(PassiveTest, SeismicAngleOnlyInTheEarthquake) {
  berm(0, 30.0, 0.0, 0.1);
  EXPECT_EQ(compute(0).seismic_angle, 0.0);
  EXPECT_EQ(compute(2).seismic_angle, 0.0);
  const PassiveResult r = compute(1);
  EXPECT_DOUBLE_EQ(r.seismic_angle, std::atan(0.1));
  // Mononobe-Okabe passive, δ 0:
  //   Kp = cos²(φ − θ) / (cos²θ (1 − sqrt(sin φ sin(φ − θ) / cos θ))²)
  const double phi = kPi / 6.0, t = std::atan(0.1);
  const double root = std::sqrt(std::sin(phi) * std::sin(phi - t) / std::cos(t));
  const double kp =
      std::pow(std::cos(phi - t), 2) / (std::cos(t) * std::cos(t) * std::pow(1.0 - root, 2));
  EXPECT_NEAR(r.kp, kp, 0.0005);
  EXPECT_DOUBLE_EQ(r.fs_required[0], 1.1);
}

// No horizontal force: factor 0, judgement 2; a factor 0.00005 below the requirement is OK.
TEST_F(PassiveTest, FactorsWithTheResistance) {
  PassiveResult r = compute(0, wall(1000.0, 0.000005, 5000.0, 0.0));
  EXPECT_EQ(r.fs[0], 0.0);
  EXPECT_EQ(r.fs_judge[0], 2);
  EXPECT_EQ(r.fo[0], 0.0);
  EXPECT_EQ(r.fo_judge[0], 2);
  // mode 2, R 0: Fs = 0.6 · 1000 / 500.0208 = 1.19995 → 1.199, 0.001 below 1.2: OUT;
  // Fo = 5000 / 4166.67 = 1.199999 → 1.199 as well. Required 1.1999 instead: both OK.
  engine::passive_resistance_calc(0, 0, 0, 0, r, wall(1000.0, 500.0208, 5000.0, 4166.67), 2, 0.0,
                                  0.0);
  EXPECT_DOUBLE_EQ(r.fs[0], 1.199);
  EXPECT_EQ(r.fs_judge[0], 1);
  eng.safety.sf[0][0] = 1.19905;
  eng.safety.sf[1][0] = 1.19905;
  engine::passive_resistance_calc(0, 0, 0, 0, r, wall(1000.0, 500.0208, 5000.0, 4166.67), 2, 0.0,
                                  0.0);
  EXPECT_EQ(r.fs_judge[0], 0);
  EXPECT_EQ(r.fo_judge[0], 0);
}

// An action below zero forms no factor with the resistance either: (ΣMV + MR)/ΣMH over a
// ΣMH of −254.555 (rich, H.W.L. 地震時, b点) would read 0.243 OUT, and with ΣMV + MR
// below zero as well an OK. Code 3, factor 0; the other check stands as formed:
// Fs = (0.6·1000 + 100)/400 = 1.750.
TEST_F(PassiveTest, AnActionBelowZeroFormsNoFactor) {
  struct Case {
    double h, mv, mh;
    int fs_judge, fo_judge;
    double fs, fo;
  } cases[] = {
      {400.0, -161.8, -254.555, engine::kJudgeOk, engine::kJudgeNegativeAction, 1.750, 0.0},
      {400.0, -5250.0, -254.555, engine::kJudgeOk, engine::kJudgeNegativeAction, 1.750, 0.0},
      {-60.0, 5000.0, 2000.0, engine::kJudgeNegativeAction, engine::kJudgeOk, 0.0,
       std::floor((5000.0 + 250.0) / 2000.0 * 1000) / 1000},
  };
  for (const Case& c : cases) {
    PassiveResult r;
    engine::passive_resistance_calc(0, 0, 0, 0, r, wall(1000.0, c.h, c.mv, c.mh), 2, 100.0, 250.0);
    EXPECT_EQ(r.fs_judge[0], c.fs_judge) << c.h;
    EXPECT_EQ(r.fo_judge[0], c.fo_judge) << c.mh;
    EXPECT_DOUBLE_EQ(r.fs[0], c.fs) << c.h;
    EXPECT_DOUBLE_EQ(r.fo[0], c.fo) << c.mh;
  }
}

// 受働土圧抵抗.CSV writes "----" for a factor not formed: with the resistance over a ΣMH
// below zero, and without it where the check was not made (its action zero or less, or
// not run, as under H30); a point without a resistance of its own (mode 1, switch not 2)
// has its wall's sums and no factors with one.
TEST_F(PassiveTest, TableWritesNoFactorNotFormed) {
  eng.passive.pp_mode = 1;
  eng.check_point_count = 2;
  berm(1, 30.0, 15.0);
  eng.check_point[1].pos_y = -12.0;
  eng.check_point[1].pp_sw = 1;
  engine::PassiveWallTable sums{};
  sums[0][0] = wall(1000.0, 400.0, 161.8, -254.555);
  sums[0][0].fo_formed = {false, false};
  sums[0][1] = wall(1200.0, 500.0, 9000.0, 3000.0);
  sums[0][1].fs_formed = {false, true};
  engine::calc_passive_resistance(sums, blocks());
  const engine::PassiveResult& r = block[0].point[0];
  ASSERT_EQ(r.kind, engine::kPassiveFormula);
  EXPECT_EQ(r.fo_judge[0], engine::kJudgeNegativeAction);
  const auto lines = test_support::ReadLines(engine::kPassiveResistanceCsv);
  ASSERT_GE(lines.size(), 5u);
  const double fs = std::floor((0.6 * 1000.0 + r.resistance) / 400.0 * 1000) / 1000;
  EXPECT_EQ(lines[3], plat::CFormat(",a点(-10.000m 面),1000.000000,400.000000,161.800000,"
                                    "-254.555000,,%f,%f,%f,,1.500000,----,,%f,----",
                                    r.resistance, r.lever, r.moment, fs));
  EXPECT_EQ(lines[4],
            ",b点(-12.000m 面),1200.000000,500.000000,9000.000000,3000.000000,,"
            "0.000000,0.000000,0.000000,,----,2.500000,,----,----");
}

// Mode 0: nothing computed and an empty table; mode 1 needs a point of switch 2; mode 2
// takes the user's values at every point.
TEST_F(PassiveTest, ModesOfTheDriver) {
  engine::PassiveWallTable sums{};
  eng.passive.pp_mode = 0;
  engine::calc_passive_resistance(sums, blocks());
  EXPECT_EQ(block[0].passive_on, 0);
  EXPECT_EQ(block[0].point[0].kind, 0);
  EXPECT_EQ(test_support::ReadBytes(engine::kPassiveResistanceCsv), "");
  ASSERT_TRUE(std::filesystem::exists(engine::kPassiveResistanceCsv));

  eng.passive.pp_mode = 1;
  eng.check_point[0].pp_sw = 1;
  engine::calc_passive_resistance(sums, blocks());
  EXPECT_EQ(block[0].passive_on, 0);
  eng.check_point[0].pp_sw = engine::kPassiveComputed;
  engine::calc_passive_resistance(sums, blocks());
  EXPECT_EQ(block[0].passive_on, 1);
  EXPECT_EQ(block[0].point[0].kind, engine::kPassiveFormula);
  EXPECT_EQ(block[1].passive_on, 0);  // an inactive case stays cleared

  eng.passive.pp_mode = 2;
  eng.check_point[0].pp_sw = 1;
  eng.check_point_count = 2;
  eng.passive.pp_r[1][0] = 12.5;
  eng.passive.pp_mr[1][0] = 7.25;
  engine::calc_passive_resistance(sums, blocks());
  EXPECT_EQ(block[0].point[0].kind, engine::kPassiveUser);
  EXPECT_EQ(block[0].point[1].kind, engine::kPassiveUser);
  EXPECT_EQ(block[0].point[1].resistance, 12.5);
  EXPECT_EQ(block[0].point[1].moment, 7.25);
  EXPECT_EQ(block[0].point[1].pp, 0.0);
}

// The table of one case in mode 2: both variants, R in the column Pp, y 0.
// Fs = (0.6·1000 + 100)/400 = 1.750, Fo = (5000 + 250)/2000 = 2.625; variant 1 with
// ΣV 1200: Fs = (720 + 100)/400 = 2.050.
TEST_F(PassiveTest, TableOfTheUsersValues) {
  eng.passive.pp_mode = 2;
  eng.tide[0].tide_level = 1.5;
  eng.check_point[0].pos_y = -5.0;
  eng.passive.pp_r[0][0] = 100.0;
  eng.passive.pp_mr[0][0] = 250.0;
  engine::PassiveWallTable sums{};
  sums[0][0] = wall(1000.0, 400.0, 5000.0, 2000.0);
  sums[0][0].v[1] = 1200.0;
  engine::calc_passive_resistance(sums, blocks());
  const std::string expected =
      " L.W.L.  +1.500m 常  時\r\n"
      ",,,,,,,受働土圧抵抗,,,,受働土圧抵抗なし,,,受働土圧抵抗あり,\r\n"
      ",検討面,ΣV,ΣH,ΣMV,ΣMH,,Pp,y,Pp・y,,Fs,Fo,,Fs,Fo\r\n"
      ",a点( -5.000m 面),1000.000000,400.000000,5000.000000,2000.000000,,100.000000,0.000000,"
      "250.000000,,1.500000,2.500000,,1.750000,2.625000\r\n"
      "\r\n"
      ",a点( -5.000m 面),1200.000000,400.000000,5000.000000,2000.000000,,100.000000,0.000000,"
      "250.000000,,1.500000,2.500000,,2.050000,2.625000\r\n"
      "\r\n";
  EXPECT_EQ(test_support::ReadBytes(engine::kPassiveResistanceCsv), *plat::ToCp932(expected));
}

// Inputs outside the formula's domain stop the run, naming the case and the check point.
TEST_F(PassiveTest, DomainErrorsStopTheRun) {
  struct Row {
    const char* what;
    std::function<void()> set;
    int situation;
    const char* reason;
  } rows[] = {
      {"H <= 0", [] { eng.check_point[0].pp_crown_level = -10.0; }, 0, "天端が検討面以下"},
      {"b > B", [] { eng.check_point[0].pp_crown_width = 10.5; }, 0, "天端幅が底面幅より大きく"},
      {"γ' <= 0 converted",
       [] {
         eng.tide[0].tide_level = -8.0;
         eng.check_point[0].pp_gamma_sub = 0.0;
       },
       0, "水中単位体積重量が0以下"},
      {"sin(φ − θ) = 0", [] { eng.check_point[0].pp_phi = 0.0; }, 0, "算定式の範囲外"},
      {"negative root",
       [] {
         eng.check_point[0].pp_phi = 5.0;
         eng.check_point[0].pp_k = 0.2;
       },
       1, "算定式の範囲外"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    eng.cases.case_on[0][1] = 1;
    row.set();
    boxes.Reset();
    PassiveResult r;
    const auto stop = stop_of([&] {
      engine::passive_resistance_calc(0, 0, row.situation, 0, r, wall(1, 1, 1, 1), 1, 0, 0);
    });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->code, -1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::string& text = boxes.Shown()[0].text;
    EXPECT_EQ(text.rfind("L.W.L. ", 0), 0u) << text;
    EXPECT_NE(text.find(row.situation == 1 ? "m 地震時 a点" : "m 常  時 a点"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(row.reason), std::string::npos) << text;
    EXPECT_NE(text.find("処理を中止します。"), std::string::npos);
  }
}

}  // namespace

namespace {

// A table that cannot be created: the box, and the records are still filled.
TEST_F(PassiveTest, TableThatCannotBeCreatedShowsABox) {
  std::filesystem::create_directory(engine::kPassiveResistanceCsv);
  eng.passive.pp_mode = 1;
  engine::PassiveWallTable sums{};
  const auto stop = stop_of([&] { engine::calc_passive_resistance(sums, blocks()); });
  EXPECT_FALSE(stop.has_value());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, std::string(engine::kPassiveResistanceCsv) + " OPEN不可");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
  EXPECT_EQ(block[0].point[0].kind, engine::kPassiveFormula);
}

}  // namespace
