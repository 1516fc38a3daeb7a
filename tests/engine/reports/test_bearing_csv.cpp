// 各ケースの支持力.CSV: its CP932 lines against the table's stated formats, from bearing
// records filled with the hand case of the bearing phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_checks/bearing.h"
#include "engine_control/tables.h"
#include "engine_reports/check_reports.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

class BearingCsvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    for (auto& bc : engine::bearing_cases) bc = engine::BearingCase{};
    const char* tides[4] = {"L.W.L.", "H.W.L.", "任意A", "任意B"};
    for (int t = 0; t < 4; ++t) {
      eng.tide[t].tide_name = tides[t];
      eng.tide[t].tide_level = t == 1 ? 1.5 : 0.0;
    }
    eng.ground_count = 1;
    eng.ground[0].ground_type = 1;
  }
  void TearDown() override {
    for (auto& bc : engine::bearing_cases) bc = engine::BearingCase{};
    engine::reset_engine_tables();
  }

  // The hand case at the wall bottom: V 2000, H 300, Mv − Mh = 8000, B 10: x 4.000,
  // e 1.000, a trapezoid p1 320.000, p2 80.000; θ 8.5°; the rubble 2.0 below the R.W.L.
  // (γ' 10): B' = 10 + 2(tan 38.5° + tan 21.5°) = 12.379, p1' 278.503, p2' 84.626; sand
  // with computed factors at φ 40 (Nq 64.20, Nγ 93.69), β 0.5, γ' 10, F 2.5, cover 1.0 of
  // γ' 8: qa = (0.5·10·12.379·93.69 + 20·63.20)/2.5 + 8 = 2833.177.
  static engine::BearingCase hand() {
    engine::BearingCase bc;
    engine::BaseReaction& r = bc.reaction[0];
    r.v = 2000.0;
    r.h = 300.0;
    r.mv = 9000.0;
    r.mh = 1000.0;
    r.width = 10.0;
    r.x = 4.0;
    r.e = 1.0;
    r.shape = engine::kShapeTrapezoidFront;
    r.p1 = 320.0;
    r.p2 = 80.0;
    r.b_loaded = 10.0;
    r.theta = r.theta1_deg = r.theta2_deg = 8.5;
    engine::LoadSpread& ls = bc.spread[0][0][0];
    ls.b0 = 10.0;
    ls.h = 2.0;
    ls.b_spread = 12.379;
    ls.p1 = 320.0;
    ls.p2 = 80.0;
    ls.slices = 1;
    ls.gi[0] = 10.0;
    ls.hi[0] = 2.0;
    ls.p1s = 278.503;
    ls.p2s = 84.626;
    engine::SandBearing& sb = bc.sand[0][0];
    sb.factor_mode = 1;
    sb.f = 2.5;
    sb.beta = 0.5;
    sb.gamma_sub = 10.0;
    sb.b_spread = 12.379;
    sb.n_gamma = 93.69;
    sb.n_q = 64.20;
    sb.g1_sub = 10.0;
    sb.d1_sub = 2.0;
    sb.g2_sub = 8.0;
    sb.d2_sub = 1.0;
    sb.qa = 2833.177;
    return bc;
  }

  static Lines table() { return test_support::ReadLines(engine::kBearingCsv); }
  static Lines slice(const Lines& l, const std::string& from, std::size_t n) {
    const auto it = std::find(l.begin(), l.end(), from);
    if (it == l.end()) return {};
    return Lines(it, it + std::min<std::ptrdiff_t>(n, l.end() - it));
  }

  test_support::WorkingScratchFolder folder{"qw_bearing_csv"};
};

// A case of one variant still lists both; the second here is a uniform reaction
// (V 2000 on B 10, e 0: p1 = 200.000) over a zero section.
TEST_F(BearingCsvTest, TrapezoidAndSandOfTheHandCase) {
  eng.cases.case_on[0][0] = 1;
  engine::bearing_cases[0] = hand();
  engine::BaseReaction& uniform = engine::bearing_cases[0].reaction[1];
  uniform.v = 2000.0;
  uniform.mv = 10000.0;
  uniform.width = 10.0;
  uniform.x = 5.0;
  uniform.shape = engine::kShapeUniform;
  uniform.p1 = uniform.p2 = 200.0;
  ASSERT_EQ(engine::bearing_csv(), 0);
  const Lines expected = {
      "【永続状態】 L.W.L.  +0.000m  上載荷重考慮しない ",
      ",【底面反力】",
      ",, x = (Mv-Mh)/V = (9000.000-1000.000)/2000.000 = 4.000 (m)",
      ",, e = b/2-x = 10.000/2.0-4.000 = 1.000 (m)",
      ",,台形分布",
      ",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*1.000/10.000)*(2000.000/10.000) = 320.000 (kN/m2)",
      ",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*1.000/10.000)*(2000.000/10.000) = 80.000 (kN/m2)",
      ",, b = 10.000 (m)",
      "",
      ",【支持地盤】",
      ",,A断面",
      ",,捨石底面の反力",
      ",,θ = tan-1(H/V) = tan-1(300.000/2000.000) = 8.5 (度)",
      ",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = 10.000 + 2.000*{tan(30+8.5)+tan(30-8.5)} = 12.379 (m)",
      ",,p1' = b/b1*p1+γ'D = 10.000/12.379*320.000 + 10.000*2.000+0.000*0.000 = 278.503 (kN/m2) ",
      ",,p2' = b/b1*p2+γ'D = 10.000/12.379*80.000 + 10.000*2.000+0.000*0.000 = 84.626 (kN/m2) ",
      ",,砂のqa",
      ",,qa = 1/F(β・γ1・B・Nγ + γ2・D・(Nq-1))+γ2・D = 1/2.5*(0.50*10.000*12.379*93.69 + "
      "(0.000*0.000+10.000*2.000)*(64.20-1)) + 0.000*0.000+8.000*1.000 = 2833.177 (kN/m2)",
      "",
      "",
      "【永続状態】 L.W.L.  +0.000m  上載荷重考慮する ",
      ",【底面反力】",
      ",, x = (Mv-Mh)/V = (10000.000-0.000)/2000.000 = 5.000 (m)",
      ",, e = b/2-x = 10.000/2.0-5.000 = 0.000 (m)",
      ",,等分布",
      ",,p1 = p2 = v/b = 2000.000 / 10.000 = 200.000 (kN/m2)",
      "",
      ",【支持地盤】",
      ",,A断面",
      ",,捨石底面の反力",
      ",,θ = tan-1(H/V) = tan-1(0.000/2000.000) = 0.0 (度)",
      ",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = 0.000 + 0.000*{tan(30+0.0)+tan(30-0.0)} = 0.000 (m)",
      ",,p1' = b/b1*p1+γ'D = 0.000/0.000*0.000 + 0.000*0.000+0.000*0.000 = 0.000 (kN/m2) ",
      ",,p2' = b/b1*p2+γ'D = 0.000/0.000*0.000 + 0.000*0.000+0.000*0.000 = 0.000 (kN/m2) ",
      ",,砂のqa",
      ",,qa = 1/F(β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = 1/0.0*(0.00*0.000*0.000*0.00 + "
      "(0.000*0.000+0.000*0.000)*0.00) + 0.000*0.000+0.000*0.000 = 0.000 (kN/m2)",
      "",
      "",
  };
  EXPECT_EQ(table(), expected);
  // CP932 bytes with CR LF.
  const std::string bytes = test_support::ReadBytes(engine::kBearingCsv);
  EXPECT_EQ(bytes.substr(0, 2), *plat::ToCp932("【"));
  EXPECT_NE(bytes.find(*plat::ToCp932("\r\n,【底面反力】\r\n")), std::string::npos);
}

// The triangles from the heel (measured by x') and from the toe (by x): V 2000, B 10;
// heel: x 7.0, x' 3.0, p1 = 2·2000/(3·3) = 444.444, b' 9.0; toe: x 2.0, p1 666.667, b' 6.0.
// A section of ground type 0 is left out with its letter; rock is its qa.
TEST_F(BearingCsvTest, TrianglesAndSectionLetters) {
  eng.cases.case_on[0][0] = 1;
  eng.ground_count = 2;
  eng.ground[0].ground_type = 0;
  eng.ground[1].ground_type = 6;
  engine::BearingCase& bc = engine::bearing_cases[0];
  bc.reaction[0] = {};
  bc.reaction[0].v = 2000.0;
  bc.reaction[0].width = 10.0;
  bc.reaction[0].x = 7.0;
  bc.reaction[0].e = -2.0;
  bc.reaction[0].x_prime = 3.0;
  bc.reaction[0].shape = engine::kShapeTriangleBack;
  bc.reaction[0].p1 = 444.444;
  bc.reaction[0].b_loaded = 9.0;
  bc.reaction[1] = bc.reaction[0];
  bc.reaction[1].x = 2.0;
  bc.reaction[1].e = 3.0;
  bc.reaction[1].x_prime = 2.0;
  bc.reaction[1].shape = engine::kShapeTriangleFront;
  bc.reaction[1].p1 = 666.667;
  bc.reaction[1].b_loaded = 6.0;
  bc.rock[0][1].qa = 1500.0;
  engine::bearing_csv();
  const Lines l = table();
  EXPECT_EQ(slice(l, ",,三角形分布(逆偏心)", 5),
            (Lines{",,三角形分布(逆偏心)", ",,x' = b-x = 10.000 - 7.000 = 3.000 (m)",
                   ",,p1 = 2/3*v/x = 2.0/3.0* 2000.000 / 3.000 = 444.444 (kN/m2)",
                   ",,p2 = 0.000 (kN/m2)", ",,b' = 3*x' = 3.0 * 3.000 = 9.000 (m)"}));
  EXPECT_EQ(slice(l, ",,三角形分布(通常偏心)", 4),
            (Lines{",,三角形分布(通常偏心)",
                   ",,p1 = 2/3*v/x = 2.0/3.0* 2000.000 / 2.000 = 666.667 (kN/m2)",
                   ",,p2 = 0.000 (kN/m2)", ",,b' = 3*x' = 3.0 * 2.000 = 6.000 (m)"}));
  EXPECT_EQ(std::count(l.begin(), l.end(), ",,A断面"), 0);
  EXPECT_EQ(std::count(l.begin(), l.end(), ",,B断面"), 2);
  EXPECT_EQ(slice(l, ",,岩盤のqa", 2), (Lines{",,岩盤のqa", ",,qa = 1500.000 (kN/m2)"}));
}

// The sand formula that computed qa: the whole Nγ term with 1/F under the safety factors,
// F·(… Nγ/2 …) under H19, 1/F·(… Nγ/2 …) under H30; Nq or (Nq − 1).
TEST_F(BearingCsvTest, SandFormulaOfEachMethod) {
  eng.cases.case_on[0][0] = 1;
  struct Row {
    int method, computed;
    double f;
    const char* line;
  } rows[] = {
      {0, 0, 2.5,
       ",,qa = 1/F(β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = 1/2.5*(0.50*10.000*12.379*93.69 + "
       "(0.000*0.000+10.000*2.000)*64.20) + 0.000*0.000+8.000*1.000 = 2833.177 (kN/m2)"},
      {1, 0, 0.55,
       ",,qa = F(β・γ1・B・Nγ/2 + γ2・D・Nq)+γ2・D = 0.55*(0.50*10.000*12.379*93.69/2 + "
       "(0.000*0.000+10.000*2.000)*64.20) + 0.000*0.000+8.000*1.000 = 2833.177 (kN/m2)"},
      {2, 1, 1.25,
       ",,qa = 1/F(β・γ1・B・Nγ/2 + γ2・D・(Nq-1))+γ2・D = 1/1.25*(0.50*10.000*12.379*93.69/2 + "
       "(0.000*0.000+10.000*2.000)*(64.20-1)) + 0.000*0.000+8.000*1.000 = 2833.177 (kN/m2)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.method);
    eng.cond.PartialFactorMethod = row.method;
    engine::bearing_cases[0] = hand();
    engine::bearing_cases[0].sand[0][0].factor_mode = row.computed;
    engine::bearing_cases[0].sand[0][0].f = row.f;
    engine::bearing_csv();
    const Lines l = table();
    EXPECT_EQ(slice(l, ",,砂のqa", 2), (Lines{",,砂のqa", row.line}));
  }
}

// A finite upper layer: the fifteen lines of the equivalent load replace the rubble base,
// each giving its result as it reads (the denominator of qG in parentheses), with the units
// of what it is: LR1, LR2 lengths, P a force and M1, M2 moments per metre. The values from
// the closed forms: q' = 2·4/(5.5 + 4.5)·250 = 200, qR = 10·2 = 20, LR1 = 10/2 + 5 + 4/2 =
// 12, LR2 = 10/2 + 3 + 2/2 = 9, P = 200·10 + 20·21 = 2420, M1 = 200·5.5²/2 + 20·11²/2 =
// 4235, M2 = 200·4.5²/2 + 20·10²/2 = 3025, qG = P²/(2(√M1 + √M2)²) = 203.087,
// L1 = 2/P·√M1·(√M1 + √M2) = 6.458, L2 = 5.458.
TEST_F(BearingCsvTest, FiniteMoundLines) {
  eng.cases.case_on[0][0] = 1;
  engine::BearingCase bc = hand();
  bc.reaction[0].x2 = 4.0;
  bc.reaction[0].q_eq = 250.0;
  bc.reaction[0].e_used = 1.0;
  bc.levels[0][0].finite_flag = 1;
  bc.levels[0][0].ds1 = 2.0;
  engine::FiniteMoundLoad& fm = bc.finite[0][0];
  fm.b1 = 5.5;
  fm.b2 = 4.5;
  fm.q2 = 2.0 * 4.0 / (5.5 + 4.5) * 250.0;
  fm.ga_sub = 10.0;
  fm.d_below = 2.0;
  fm.gamma_d = 10.0 * 2.0;
  fm.l1 = 5.0;
  fm.s1 = 4.0;
  fm.l2 = 3.0;
  fm.s2 = 2.0;
  fm.a1 = 10.0 / 2 + 5.0 + 4.0 / 2;
  fm.a2 = 10.0 / 2 + 3.0 + 2.0 / 2;
  fm.v2 = fm.q2 * (fm.b1 + fm.b2) + fm.gamma_d * (fm.a1 + fm.a2);
  fm.m1 = fm.q2 * fm.b1 * fm.b1 / 2 + fm.gamma_d * (fm.a1 - 1.0) * (fm.a1 - 1.0) / 2;
  fm.m2 = fm.q2 * fm.b2 * fm.b2 / 2 + fm.gamma_d * (fm.a2 + 1.0) * (fm.a2 + 1.0) / 2;
  const double roots = std::sqrt(fm.m1) + std::sqrt(fm.m2);
  fm.q_e = fm.v2 * fm.v2 / (2 * roots * roots);
  fm.b1e = 2 / fm.v2 * std::sqrt(fm.m1) * roots;
  fm.b2e = 2 / fm.v2 * std::sqrt(fm.m2) * roots;
  EXPECT_NEAR(fm.m1, 4235.0, 1e-9);
  EXPECT_NEAR(fm.q_e, 203.0869, 1e-4);
  engine::bearing_cases[0] = bc;
  engine::bearing_csv();
  const Lines expected = {
      ",,合成地盤反力",
      ",,θ = tan-1(H/V) = tan-1(300.000/2000.000) = 8.5 (度)",
      ",,Lf1 = x+D・tan(30°+θ) = 4.000 + 2.000*tan(30°+8.5) = 5.500 (m)",
      ",,Lf2 = x+D・tan(30°-θ) = 4.000 + 2.000*tan(30°-8.5) = 4.500 (m)",
      ",,q' = 2・x/(Lf1+Lf2)・q = 2.0*4.000/(5.500+4.500)*250.000 = 200.000 (kN/m2)",
      ",,qR = γ2・D = 0.000*0.000 + 10.000*2.000 = 20.000 (kN/m2)",
      ",,LR1 = B/2 + l1 + s1/2 = 10.000/2 + 5.000 + 4.000/2 = 12.000 (m)",
      ",,LR2 = B/2 + l2 + s2/2 = 10.000/2 + 3.000 + 2.000/2 = 9.000 (m)",
      ",,P = q'(Lf1+Lf2) + qR(LR1+LR2) = 200.000*(5.500+4.500) + 20.000*(12.000+9.000) = 2420.000 "
      "(kN/m)",
      ",,M1 = 1/2・q'・Lf1^2 + 1/2・qR(LR1-e)^2 = 1/2*200.000*5.500^2 + 1/2*20.000*(12.000-1.000)^2 "
      "= 4235.000 (kN・m/m)",
      ",,M2 = 1/2・q'・Lf2^2 + 1/2・qR(LR2+e)^2 = 1/2*200.000*4.500^2 + 1/2*20.000*(9.000+1.000)^2 "
      "= 3025.000 (kN・m/m)",
      ",,qG = P^2/( 2(√M1 + √M2)^2 ) = 2420.000^2 / (2*(sqrt(4235.000)+sqrt(3025.000))^2) = 203.087 "
      "(kN/m2)",
      ",,L1 = 2/P・√M1・( √M1 + √M2 ) = 2/2420.000 * sqrt(4235.000) * ( sqrt(4235.000) + "
      "sqrt(3025.000) ) = 6.458 (m)",
      ",,L2 = 2/P・√M2・( √M1 + √M2 ) = 2/2420.000 * sqrt(3025.000) * ( sqrt(4235.000) + "
      "sqrt(3025.000) ) = 5.458 (m)",
      ",,L1+L2 = 6.458 + 5.458 = 11.916 (m)",
  };
  const Lines l = table();
  EXPECT_EQ(slice(l, ",,合成地盤反力", 15), expected);
  EXPECT_EQ(std::count(l.begin(), l.end(), ",,捨石底面の反力"), 1);  // variant 1 only
}

// The inclination as the page gives it: with the anchor in the reaction it names H - TH
// and V + TV (2000 + 25, 300 - 43.301: tan-1(256.699/2025) = 7.2°); a uniform reaction
// (lblock1's resultant behind the heel, tan-1(552.517/530.122) = 46.2°) spread with
// θ = 0 gives the page's note and the θ its spread used, never the 46.2.
TEST_F(BearingCsvTest, InclinationAsThePageGivesIt) {
  eng.cases.case_on[0][0] = 1;
  struct Case {
    const char* what;
    bool anchor, uniform_zero;
    Lines lines;
  };
  const Case cases[] = {
      {"anchor in",
       true,
       false,
       {",,捨石底面の反力", ",,θ = tan-1((H-TH)/(V+TV)) = tan-1(256.699/2025.000) = 7.2 (度)",
        ",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = 10.000 + 2.000*{tan(30+7.2)+tan(30-7.2)} = 12.359 "
        "(m)"}},
      {"uniform at θ = 0",
       false,
       true,
       {",,捨石底面の反力", ",,反力は等分布とするため、θは 0°とする。", ",,θ = 0.0 (度)",
        ",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = 10.000 + 2.000*{tan(30+0.0)+tan(30-0.0)} = 12.309 "
        "(m)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::BearingCase bc = hand();
    engine::BaseReaction& r = bc.reaction[0];
    engine::LoadSpread& ls = bc.spread[0][0][0];
    eng.cond.spread_negative_e = c.uniform_zero ? 1 : 0;
    if (c.anchor) {
      r.anchor_added = true;
      r.v = 2025.0, r.h = 300.0 - 43.301;
      r.theta = r.theta1_deg = r.theta2_deg =
          std::round(std::atan(r.h / r.v) * 180.0 / M_PI * 10.0) / 10.0;
    } else {
      r.v = 530.122, r.h = 552.517;
      r.shape = engine::kShapeUniform;
      r.theta = std::round(std::atan(r.h / r.v) * 180.0 / M_PI * 10.0) / 10.0;
      r.theta1_deg = r.theta2_deg = 0.0;
    }
    // B' = b0 + h (tan(30° + θ1) + tan(30° - θ2)).
    ls.b_spread = std::round((10.0 + 2.0 * (std::tan((30.0 + r.theta1_deg) * M_PI / 180.0) +
                                            std::tan((30.0 - r.theta2_deg) * M_PI / 180.0))) *
                             1000.0) /
                  1000.0;
    engine::bearing_cases[0] = bc;
    ASSERT_EQ(engine::bearing_csv(), 0);
    EXPECT_EQ(slice(table(), ",,捨石底面の反力", c.lines.size()), c.lines);
  }
}

// Situation first, tide level second; the third slice of a second spread is shown.
TEST_F(BearingCsvTest, OrderAndSecondLayerWithThreeSlices) {
  eng.cases.case_on[1][0] = 1;
  eng.cases.case_on[0][1] = 1;
  eng.ground[0].ground_type = 2;
  engine::BearingCase bc = hand();
  engine::LoadSpread& second = bc.spread[0][0][1];
  second.b0 = 10.0;
  second.slices = 3;
  second.gi = {10.0, 8.0, 9.0};
  second.hi = {2.0, 1.0, 0.5};
  engine::bearing_cases[4] = bc;
  engine::bearing_cases[1] = bc;
  engine::bearing_csv();
  const Lines l = table();
  Lines heads;
  for (const auto& line : l)
    if (line.rfind("【", 0) == 0) heads.push_back(line);
  EXPECT_EQ(heads, (Lines{"【永続状態】 H.W.L.  +1.500m  上載荷重考慮しない ",
                          "【永続状態】 H.W.L.  +1.500m  上載荷重考慮する ",
                          "【変動状態(レベル1地震動)】 L.W.L.  +0.000m  上載荷重考慮しない ",
                          "【変動状態(レベル1地震動)】 L.W.L.  +0.000m  上載荷重考慮する "}));
  const Lines layer = slice(l, ",,2層目の反力", 6);
  ASSERT_EQ(layer.size(), 6u);
  EXPECT_EQ(layer[3],
            ",,p1' = b/b1*p1+γ'D = 10.000/0.000*0.000 + 10.000*2.000+8.000*1.000+9.000*0.500 = "
            "0.000 (kN/m2) ");
  EXPECT_EQ(layer[5], ",,粘土のqa");
}

TEST_F(BearingCsvTest, FileThatCannotBeCreatedShowsABox) {
  eng.cases.case_on[0][0] = 1;
  std::filesystem::create_directory(engine::kBearingCsv);
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  EXPECT_EQ(engine::bearing_csv(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, std::string(engine::kBearingCsv) + " OPEN不可");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
}

}  // namespace

namespace {

// A reaction the bearing phase did not form (the resultant before the front toe: x =
// (1767.433 - 1992.709) / 695.611 = -0.324 on B = 11.250) keeps its x and e lines; the
// distribution and each section show "----" under the one-line reason, no formula.
TEST_F(BearingCsvTest, ReactionNotFormedShowsItsReasonAndDashes) {
  eng.cases.case_on[0][1] = 1;
  engine::BearingCase& bc = engine::bearing_cases[1];
  engine::BaseReaction& r = bc.reaction[0];
  r.v = 695.611, r.mv = 1767.433, r.mh = 1992.709, r.width = 11.25;
  r.x = std::round((r.mv - r.mh) / r.v * 1000.0) / 1000.0;
  r.e = r.width / 2.0 - r.x;
  r.shape = engine::kShapeTriangleFront, r.negative = 1;
  bc.reaction[1] = hand().reaction[0];
  engine::bearing_csv();
  const Lines l = table();
  EXPECT_EQ(
      slice(l, ",【底面反力】", 13),
      (Lines{",【底面反力】", ",, x = (Mv-Mh)/V = (1767.433-1992.709)/695.611 = -0.324 (m)",
             ",, e = b/2-x = 11.250/2.0-(-0.324) = 5.949 (m)",
             ",,合力作用位置が底面の外にあるため、地盤反力を算定できません。",
             ",,p1 = ---- (kN/m2)", ",,p2 = ---- (kN/m2)", ",, b = ---- (m)", "", ",【支持地盤】",
             ",,合力作用位置が底面の外にあるため、支持地盤の検討を省略する。", ",,A断面",
             ",,qa = ---- (kN/m2)", ""}));
  // The formed variant after it keeps its formulas.
  EXPECT_EQ(std::count(l.begin(), l.end(), ",,台形分布"), 1);
  EXPECT_EQ(std::count(l.begin(), l.end(), ",,qa = ---- (kN/m2)"), 1);
}

}  // namespace
