// The bearing capacity page: the reaction block of the hand case and its forms, the
// toe pressure, the headings, the explanations, the ground blocks of every ground type.
#include "bearing_page_fixture.h"
#include "platform/message.h"

namespace {

using bearing_test::BearingPageTest;
using bearing_test::count;
using bearing_test::find;
using bearing_test::hand_reaction;
using bearing_test::Lines;
using bearing_test::slice;
using engine::eng;

TEST_F(BearingPageTest, ReactionBlockOfTheHandCase) {
  eng.safety.sf[6][0] = 0.0;  // no allowable toe pressure: no toe block
  const Lines lines = write([](engine::PageWriter& p, engine::DrawingWriter&) {
    engine::shiji_reaction_block(p, 0, 0, 0, 1, hand_reaction(), 1, 1);
  });
  // x = 8000 / 2000 = 4, e = 10/2 - 4 = 1, p1,2 = 2000/10 (1 ± 6/10) = 320 / 80, B/6 = 1.667.
  const Lines expected = {
      "$M1 L.W.L. +0.000m 常時  ",  // one variant: the empty text after two blanks
      "$0  1行.PFM",
      "$M2 壁体底面における地盤反力",
      "$0  VQZ_SJ00.PFM",
      "00    8000.000",
      "01       0.000",
      "02   2000.000",
      "03   4.000",
      "04  10.000",
      "05   1.000",
      "06   4.000",  // x as the term of "B/2 - x"
      "$0  VQZ_SJ01.PFM    VQZ_SJ01.PZK",
      "00   1.000",
      "01  10.000",
      "02   2000.000",
      "03   320.000",
      "04    80.000",
      "10   1.667",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(BearingPageTest, ReactionFormsAndTheToePressure) {
  struct Case {
    int shape;
    double e;
    Lines tail;
  };
  const Case cases[] = {
      {engine::kShapeTriangleBack, -2.0,
       {"$0  VQZ_SJ04.PFM", "00   2000.000", "01   4.000", "02   320.000", "03  10.000",
        "04  10.000", "05   6.000", "10   1.667"}},
      {engine::kShapeTriangleFront, 2.0,
       {"$0  VQZ_SJ02.PFM", "00   2000.000", "01   4.000", "02   320.000", "03  10.000",
        "10   1.667"}},
      {engine::kShapeUniform, 0.0,
       {"$0  VQZ_SJ03.PFM", "00   2000.000", "01  10.000", "02   320.000"}},
      {engine::kShapeTriangleFront, 0.0,  // a triangle with e exactly 0 prints as uniform
       {"$0  VQZ_SJ03.PFM", "00   2000.000", "01  10.000", "02   320.000"}},
  };
  eng.safety.sf[6][0] = 0.0;
  for (const Case& c : cases) {
    engine::BaseReaction r = hand_reaction();
    r.shape = c.shape;
    r.e = c.e;
    r.x_prime = 6.0;
    const Lines lines = write([&](engine::PageWriter& p, engine::DrawingWriter&) {
      engine::base_reaction_table(p, r);
    });
    EXPECT_EQ(lines[0], "$M2 壁体底面における地盤反力");
    EXPECT_EQ(slice(lines, 9, 20), c.tail) << "shape " << c.shape;
  }

  // The toe pressure: equal is ≦ OK, above is OUT; the switch text is fixed.
  struct Toe {
    double allowed;
    const char* sign;
    const char* judge;
  };
  for (const Toe& t : {Toe{320.0, "02  ≦", "03  OK "}, Toe{319.999, "02  ＞", "03  OUT"}}) {
    eng.safety.sf[6][0] = t.allowed;
    const Lines lines = write([](engine::PageWriter& p, engine::DrawingWriter&) {
      engine::shiji_reaction_block(p, 0, 0, 0, 1, hand_reaction(), 1, 1);
    });
    const auto at = find(lines, "$0  VQZ_SJ05.PFM");
    ASSERT_GE(at, 0);
    EXPECT_EQ(slice(lines, at + 1, 5),
              (Lines{"00   320.000", t.allowed == 320.0 ? "01   320.000" : "01   319.999", t.sign,
                     t.judge, "04  許容支持力　ならば　OK"}));
  }
}

TEST_F(BearingPageTest, HeadingsByOrderAndHeadingSwitch) {
  eng.cases.case_on[1][1] = 1;  // case 5: H.W.L., earthquake
  engine::bearing_cases[5].variants = 2;
  engine::bearing_cases[5].reaction = {hand_reaction(), hand_reaction()};
  struct Case {
    int order, sw;
    Lines head;
  };
  const Case cases[] = {
      {0, 0,
       {"$M1 H.W.L. +0.500m 地震時  壁体上の上載荷重を考慮しない場合", "$0  1行.PFM",
        "$M2 壁体底面における地盤反力"}},
      {1, 0,
       {"$M1 地震時 H.W.L. +0.500m  壁体上の上載荷重を考慮しない場合", "$0  1行.PFM",
        "$M2 壁体底面における地盤反力"}},
      {0, 1,
       {"$M1 H.W.L. +0.500m", "$0  1行.PFM",
        "$M2 H.W.L. +0.500m 地震時  壁体上の上載荷重を考慮しない場合", "$0  1行.PFM",
        "$M3 壁体底面における地盤反力"}},
      {1, 1,
       {"$M1 地震時", "$0  1行.PFM", "$M2 地震時 H.W.L. +0.500m  壁体上の上載荷重を考慮しない場合",
        "$0  1行.PFM", "$M3 壁体底面における地盤反力"}},
  };
  for (const Case& c : cases) {
    eng.cond.heading_order = c.order;
    eng.cond.heading1_print = c.sw;
    const Lines lines = shiji_page();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(slice(lines, 0, 1), Lines{"支持力の検討"});
    EXPECT_EQ(slice(lines, 2, 2), (Lines{"$M0 支持力の検討", "$1  1行.PFM"}));
    EXPECT_EQ(slice(lines, 4, c.head.size()), c.head) << c.order << c.sw;
    // The second variant follows on a new sheet, with its own text.
    const std::string second = c.order == 0
                                   ? "H.W.L. +0.500m 地震時  壁体上の上載荷重を考慮した場合"
                                   : "地震時 H.W.L. +0.500m  壁体上の上載荷重を考慮した場合";
    const auto at = find(lines, "$M" + std::to_string(c.sw + 1) + " " + second);
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at + 1], "$1  1行.PFM");
    // No ground section: one drawing per variant, lettered A and drawn from slot 0.
    EXPECT_EQ(count(lines, "$0                  JIB05A0.PZK"), 1);
    EXPECT_EQ(count(lines, "$0                  JIB05A1.PZK"), 1);
    EXPECT_EQ(find(pza, "JIB05A0.PZK"), 0);
    EXPECT_EQ(lines.back(), "$E");
  }
}

// A resultant behind the heel under the uniform reaction (the option "偏心量 e<0 の場合の
// 反力" 0): the reaction p = V/B is printed, and beside it the closing box's warning, with
// every verdict resting on it marked, so that no bare OK stands for it. A resultant on the
// base has neither.
TEST_F(BearingPageTest, ResultantBehindTheHeelCarriesTheBoxWarning) {
  eng.cases.case_on[0][0] = 1;
  eng.safety.sf[6][0] = 400.0;
  eng.ground_count = 3;
  eng.ground[0].ground_type = 1;
  eng.ground[1].ground_type = 3;
  eng.ground[2].ground_type = 6;
  auto& bc = engine::bearing_cases[0];
  bc.variants = 1;
  for (int i = 0; i < 3; ++i) {
    bc.sand[0][i].qa = bc.clay[0][i].qa = bc.rock[0][i].qa = 500.0;
    bc.sand[0][i].p1s = bc.clay[0][i].p1s = bc.rock[0][i].p1s = 250.0;
  }
  engine::BaseReaction r = hand_reaction();
  // V 2000 on B 10 with x = 12.5: e = -7.5, uniform p = V/B = 200.
  r.mv = 25000.0, r.x = 12.5, r.e = -7.5, r.p1 = r.p2 = 200.0;
  r.shape = engine::kShapeUniform, r.raw_shape = 2, r.e_used = 0.0;
  const Lines warning = {
      "$0  2行.PFM", "00    ※ 偏心位置が底面幅より後に位置する結果となりました。",
      "01       等分布として底面反力、偏心傾斜の載荷重を計算していますが値を確認して下さい。"};
  for (const bool behind : {true, false}) {
    SCOPED_TRACE(behind ? "behind the heel" : "on the base");
    bc.reaction[0] = behind ? r : hand_reaction();
    const Lines lines = shiji_page();
    const auto at = find(lines, "$0  VQZ_SJ03.PFM");
    if (behind) {
      ASSERT_GE(at, 0);
      EXPECT_EQ(slice(lines, at + 4, 3), warning);
    }
    EXPECT_EQ(find(lines, warning[1]) >= 0, behind);
    // The toe pressure, the sand, the clay and the rock each have their verdict.
    int marked = 0, bare = 0;
    for (const std::string& l : lines) {
      const bool verdict =
          l.find("OK") != std::string::npos && l.find("ならば") == std::string::npos;
      if (!verdict) continue;
      if (l.find("OK※") != std::string::npos)
        ++marked;
      else
        ++bare;
    }
    EXPECT_EQ(marked, behind ? 4 : 0);
    EXPECT_EQ(bare, behind ? 0 : 4);
  }
  // The eccentric-load page shows the same reaction with the same warning.
  bc.reaction[0] = r;
  eng.cond.inclined_report_mode = 1;
  engine::stability_cases[0].eccentric_params[0].reaction = r;
  test_support::WorkingScratchFolder dir("bearing_hensin_heel");
  ASSERT_EQ(engine::hensin_pdt(), 0);
  EXPECT_GE(find(test_support::ReadLines("09HENSIN.PDT"), warning[2]), 0);
}

// The resultant's inclination names what it divides: H - TH and V + TV where the reaction
// took the anchor in, H/V else; a uniform reaction spread with θ = 0 says so in its place.
TEST_F(BearingPageTest, InclinationNamesWhatItDivides) {
  struct Case {
    const char* what;
    bool anchor, uniform_zero;
    Lines lines;
  };
  const Case cases[] = {
      {"anchor in",
       true,
       false,
       {"$0  VQZ_SJ11.PFM    VQZ_SJ11.PZK", "01  {(H - T$SH$Z)/(V + T$SV$Z)}", "02    300.000",
        "03   2000.000", "04    8.5"}},
      {"no anchor",
       false,
       false,
       {"$0  VQZ_SJ11.PFM    VQZ_SJ11.PZK", "01  (H/V)", "02    300.000", "03   2000.000",
        "04    8.5"}},
      {"uniform at θ = 0",
       true,
       true,
       {"$0  1行.PFM", "00    反力は等分布とするため、θは 0°とする。", "$0  VQZ_SJ12.PFM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::BaseReaction r = hand_reaction();
    r.anchor_added = c.anchor;
    r.theta1_deg = c.uniform_zero ? 0.0 : 8.5;
    if (c.uniform_zero) r.shape = engine::kShapeUniform, r.raw_shape = 2;
    eng.cond.spread_negative_e = c.uniform_zero ? 1 : 0;
    const Lines lines = write([&](engine::PageWriter& p, engine::DrawingWriter&) {
      engine::shiji_spread(p, r, engine::LoadSpread{}, engine::SectionLevels{}, 1, 0);
    });
    EXPECT_EQ(slice(lines, 2, c.lines.size()), c.lines);
  }
}

// A resultant leaning landward (H < 0) inclines the spread by a negative θ: the angle is a
// term of "tan(30°+θ1)" and "tan(30°-θ2)", in parentheses there (and where it is shown
// beside them). B' = b0 + h{tan(30° + θ1) + tan(30° - θ2)} by hand: 10 + 2 (tan 21.5° +
// tan 38.5°) = 12.379.
TEST_F(BearingPageTest, SpreadByANegativeInclination) {
  engine::BaseReaction r = hand_reaction();
  r.h = -300.0;
  r.theta = r.theta1_deg = r.theta2_deg = std::round(std::atan(r.h / r.v) * 1800.0 / M_PI) / 10.0;
  ASSERT_DOUBLE_EQ(r.theta1_deg, -8.5);
  engine::LoadSpread ls;
  ls.b0 = 10.0, ls.h = 2.0;
  const double rad = M_PI / 180.0;
  ls.b_spread = std::round((ls.b0 + ls.h * (std::tan((30.0 + r.theta1_deg) * rad) +
                                            std::tan((30.0 - r.theta2_deg) * rad))) *
                           1000.0) /
                1000.0;
  const Lines lines = write([&](engine::PageWriter& p, engine::DrawingWriter&) {
    engine::shiji_spread(p, r, ls, engine::SectionLevels{}, 0, 0);
  });
  const auto at = find(lines, "$0  VQZ_SJ12.PFM");
  ASSERT_GE(at, 0);
  EXPECT_EQ(slice(lines, at + 1, 5),
            (Lines{"04  (-8.5)", "13  (-8.5)", "05  10.000", "06   2.000", "07  12.379"}));
}

TEST_F(BearingPageTest, NegativeVariantKeepsItsReactionBlockOnly) {
  eng.cases.case_on[0][0] = 1;
  eng.ground_count = 1;
  eng.ground[0].ground_type = 6;
  auto& bc = engine::bearing_cases[0];
  bc.variants = 2;
  bc.reaction = {hand_reaction(), hand_reaction()};
  bc.reaction[0].negative = 1;
  bc.rock[1][0].qa = 500.0;
  bc.rock[1][0].p1s = 320.0;
  const Lines lines = shiji_page();
  EXPECT_EQ(count(lines, "$M2 壁体底面における地盤反力"), 2);
  // The negative variant: its reason in place of the distribution and of the sections.
  EXPECT_EQ(count(lines, "$M2 支持地盤の検討"), 2);
  EXPECT_EQ(count(lines, "00    地盤反力が負となるため、反力分布を算定できません。"), 1);
  EXPECT_EQ(count(lines, "00    地盤反力が負となるため、支持地盤の検討を省略する。"), 1);
  EXPECT_EQ(count(lines, "$0  VQZ_SJ01.PFM    VQZ_SJ01.PZK"), 1);
  EXPECT_EQ(find(lines, "$0                  JIB00A0.PZK"), -1);
  EXPECT_GE(find(lines, "$0                  JIB00A1.PZK"), 0);
  // Rock only: the explanation is the figure alone.
  const auto at = find(lines, "$0  VXM_JBK0.PFM    VXM_JBK0.PZK");
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[at + 1], "$M3 A断面 ［ 岩盤(+0.000m) ］");
  EXPECT_GE(find(lines, "04     320.000(kN/m$U2$Z) ≦   500.000(kN/m$U2$Z)  ..........  OK"), 0);
}

TEST_F(BearingPageTest, ExplanationsOnceInBothForms) {
  eng.cases.case_on[0][0] = eng.cases.case_on[0][1] = 1;
  eng.ground_count = 2;
  eng.ground[0].ground_type = 1;
  eng.ground[1].ground_type = 3;
  for (int c : {0, 1}) engine::bearing_cases[c].reaction[0] = hand_reaction();

  // Ordinary form, port standard, safety factors: sandy and clay lines.
  Lines lines = shiji_page();
  EXPECT_EQ(count(lines, "$0  VXM_JBK0.PFM    VXM_JBK0.PZK"), 1);
  auto at = find(lines, "$0  VXM_JBK0.PFM    VXM_JBK0.PZK");
  EXPECT_EQ(slice(lines, at + 1, 7),
            (Lines{"$0  VXM_JBK1.PFM", "$0  VXM_JBK2.PFM", "00  * ", "01   *", "$0  VXM_JBK5.PFM",
                   "00  * ", "01   *"}));
  EXPECT_EQ(lines[at + 8], "$M3 A断面 ［ 砂質土地盤(+0.000m) ］");
  EXPECT_EQ(lines[at + 9], "$1  1行.PFM");  // first block: every section on a new sheet
  // The second case's first section continues the sheet.
  at = find(lines, "$M3 A断面 ［ 砂質土地盤(+0.000m) ］", at + 10);
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[at + 1], "$0  1行.PFM");

  // Limit-width form: fishing port, a sandy section with the limit-width method.
  eng.cond.standard = 2;
  eng.ground[0].bearing_method = 1;
  lines = shiji_page();
  EXPECT_EQ(find(lines, "$0  VXM_JBK0.PFM    VXM_JBK0.PZK"), -1);
  at = find(lines, "$0  VXM_JG20.PFM");
  ASSERT_GE(at, 0);
  EXPECT_EQ(slice(lines, at, 20),
            (Lines{"$0  VXM_JG20.PFM",
                   "$0  VXM_JG21.PFM    VXM_JG21.PZK",
                   "01  a) ",
                   "$0  VXM_JG23.PFM",
                   "01  b) ",
                   "$0  VXM_JG24.PFM",
                   "01  c) ",
                   "$0  VXM_JG25.PFM",
                   "01  d) ",
                   "$0  VXM_JG26.PFM",
                   "$0  VXM_JG27.PFM    VXM_JG27.PZK",
                   "$0                  VXM_JG28.PZK",
                   "$0  VXM_JG28.PFM",
                   "01  e) ",
                   "$0  VXM_JG32.PFM",
                   "02  q$Sa$Z = 1/F×(βγ'B'N$Sγ$Z + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z",
                   "$0  VXM_JG29.PFM",
                   "01  f) ",
                   "02  q$Sa$Z = 1/F×(a・k・B' + b・c$S0$Z) + γD",
                   "$2  2行.PFM"}));
  EXPECT_EQ(count(lines, "$0  VXM_JG20.PFM"), 1);
}

// The explanations give the formula the bearing phase computes with, by method and
// standard: the safety factor and H30's mB divide, H19's γR multiplies (clay too, under
// every standard); computed factors take (Nq-1); a page with entered and computed sandy
// sections gives both formulas.
TEST_F(BearingPageTest, ExplanationsGiveTheFormulasComputedWith) {
  eng.cases.case_on[0][0] = 1;
  eng.ground_count = 3;
  eng.ground[0].ground_type = 1;
  eng.ground[1].ground_type = 3;
  eng.ground[2].ground_type = 2;
  engine::bearing_cases[0].reaction[0] = hand_reaction();
  struct Case {
    int standard, method, first_nq, second_nq;
    Lines body;     // the ordinary form's templates after VXM_JBK1
    Lines fishing;  // the fishing-port form's formula fields, sand then clay
  };
  const std::string sf = "02  q$Sa$Z = 1/F×(βγ'B'N$Sγ$Z + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z";
  const std::string sfc = "02  q$Sa$Z = 1/F×{βγ'B'N$Sγ$Z + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z";
  const std::string h19 = "02  q = γ$SR$Z×(βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z";
  const std::string h19c = "02  q = γ$SR$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z";
  const std::string h30c =
      "02  q = 1/m$SB$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z";
  const std::string clay_sf = "02  q$Sa$Z = 1/F×(a・k・B' + b・c$S0$Z) + γD";
  const std::string clay_h19 = "02  q = γ$SR$Z×(a・k・B' + b・c$S0$Z) + γD";
  const std::string clay_h30 = "02  q = 1/m$SB$Z×(a・k・B' + b・c$S0$Z) + γD";
  const Case cases[] = {
      {0, 0, 1, 1, {"$0  VQZ_SJ57.PFM", "$0  VXM_JBK3.PFM"}, {sfc, clay_sf}},
      {0,
       0,
       0,
       1,
       {"$0  VXM_JBK2.PFM", "$0  VQZ_SJ57.PFM", "$0  VXM_JBK3.PFM"},
       {sf, sfc, clay_sf}},
      {0, 1, 1, 1, {"$0  VQZ_SJ51.PFM", "$0  VQZ_SJ58.PFM"}, {h19c, clay_h19}},
      {0, 1, 0, 0, {"$0  VQZ_SJ52.PFM", "$0  VQZ_SJ58.PFM"}, {h19, clay_h19}},
      {0, 2, 1, 1, {"$0  VQZ_SJ54.PFM", "$0  VQZ_SJ59.PFM"}, {h30c, clay_h30}},
      {1, 0, 1, 1, {"$0  VQZ_SJ57.PFM", "$0  VXM_JBK5.PFM"}, {}},
      {1, 1, 0, 0, {"$0  VQZ_SJ52.PFM", "$0  VQZ_SJ53.PFM"}, {}},
      {1, 2, 1, 1, {"$0  VQZ_SJ54.PFM", "$0  VQZ_SJ56.PFM"}, {}},
  };
  auto templates_after = [](const Lines& lines, const std::string& from) {
    Lines t;
    for (auto at = find(lines, from) + 1; at > 0 && at < long(lines.size()); ++at) {
      if (lines[at].rfind("$M", 0) == 0) break;
      if (lines[at].rfind("$0  ", 0) == 0) t.push_back(lines[at]);
    }
    return t;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "standard " << c.standard << " method " << c.method);
    eng.cond.standard = c.standard;
    eng.cond.PartialFactorMethod = c.method;
    eng.ground[0].bearing_method = 0;
    eng.ground[0].nq_mode = c.first_nq;
    eng.ground[2].nq_mode = c.second_nq;
    EXPECT_EQ(templates_after(shiji_page(), "$0  VXM_JBK1.PFM"), c.body);
    if (c.fishing.empty()) continue;
    eng.cond.standard = 2;
    eng.ground[0].bearing_method = 1;
    const Lines lines = shiji_page();
    Lines formulas;
    for (const std::string& l : lines)
      if (l.rfind("02  q", 0) == 0) formulas.push_back(l);
    EXPECT_EQ(formulas, c.fishing);
  }
}

// ---- Ground blocks ----------------------------------------------------------------------

engine::SandBearing sand() {
  engine::SandBearing sb;
  sb.qa = 2833.177, sb.f = 2.5, sb.n = 20.0, sb.d = 12, sb.e = 15, sb.phi = 30.5;
  sb.phi_entered = 40.0, sb.phi_factors = 40.0, sb.phi_formula = 6, sb.factor_mode = 1;
  sb.beta = 0.5;
  sb.n_gamma = 93.69, sb.n_q = 64.20, sb.gamma_sub = 10.0;
  sb.g1 = 18.0, sb.g1_sub = 10.0, sb.d1 = 0.0, sb.d1_sub = 2.0;
  sb.g2 = 16.0, sb.g2_sub = 8.0, sb.d2 = 0.0, sb.d2_sub = 1.0;
  sb.b_spread = 12.379, sb.p1s = 278.503, sb.p2s = 84.626;
  return sb;
}

TEST_F(BearingPageTest, SandTemplatesByMethodAndFactorMode) {
  struct Case {
    int method, mode;
    const char* pfm;
  };
  const Case cases[] = {{0, 1, "$0  VQZ_SJ35.PFM"}, {0, 0, "$0  VQZ_SJ15.PFM"},
                        {1, 1, "$0  VQZ_SJ34.PFM"}, {1, 0, "$0  VQZ_SJ36.PFM"},
                        {2, 1, "$0  VQZ_SJ45.PFM"}, {2, 0, "$0  VQZ_SJ46.PFM"}};
  for (const Case& c : cases) {
    eng.cond.PartialFactorMethod = c.method;
    engine::SandBearing sb = sand();
    sb.factor_mode = c.mode;
    const Lines lines = write([&](engine::PageWriter& p, engine::DrawingWriter& d) {
      engine::shiji_sand(p, sb, 0, 0, d);
    });
    EXPECT_EQ(lines[0], "$0  VQZ_SJ14.PFM");
    EXPECT_EQ(lines[1], c.mode == 1 ? "04  40.0" : "04    40");
    EXPECT_EQ(lines[2], c.method == 0 ? "05  許容支持力 **" : "05  支持力 **");
    EXPECT_EQ(find(lines, "$0  VQZ_SJ33.PFM") >= 0, c.mode == 1);
    EXPECT_GE(find(lines, c.pfm), 0) << c.method << c.mode;
    // qa 2833.177 against p1' 278.503: ≦ OK.
    EXPECT_EQ(slice(lines, lines.size() - 4, 4),
              (Lines{"14  2833.177", "15  278.503", "16  ≦", "17  OK "}));
  }
}

TEST_F(BearingPageTest, ComputedFactorsPrintTheAngleTheyWereReadAt) {
  // An adopted φ of 45° gives the factors of 40° (Nγ 93.69, Nq 64.20): the factor lines
  // name 40.0°, the adopted angle stays 45.0°.
  engine::SandBearing sb = sand();
  sb.phi_entered = 45.0;
  const Lines lines = write([&](engine::PageWriter& p, engine::DrawingWriter& d) {
    engine::shiji_sand(p, sb, 0, 0, d);
  });
  EXPECT_EQ(lines[1], "04  45.0");
  const auto factors = find(lines, "$0  VQZ_SJ33.PFM");
  ASSERT_GE(factors, 0);
  EXPECT_EQ(slice(lines, factors + 1, 3), (Lines{"01  40.0", "02   64.20", "03   93.69"}));
  // One line says why: the factors are read at 40° at most.
  const Lines why = {"$0  1行.PFM",
                     "00      支持力係数は、φ が40°を超えるため φ = 40°として求める。"};
  EXPECT_EQ(slice(lines, factors + 4, 2), why);
  sb.phi_entered = 40.0;
  const Lines at_40 = write(
      [&](engine::PageWriter& p, engine::DrawingWriter& d) { engine::shiji_sand(p, sb, 0, 0, d); });
  EXPECT_EQ(find(at_40, why[1]), -1);
  const auto q = find(lines, "08  2.50");
  ASSERT_GE(q, 1);
  EXPECT_EQ(lines[q + 1], "04  40.0");
}

TEST_F(BearingPageTest, SandNqTermByWaterCodes) {
  struct Case {
    int mode, water1, water2;
    const char* l11;
    const char* l12;
  };
  const Case cases[] = {
      {0, 0, 0, "11  10.000× 2.000× 64.20)", "12   +  8.000× 1.000"},
      {1, 0, 0, "11  10.000× 2.000×( 64.20-1.0) }", "12           +  8.000× 1.000"},
      {0, 1, 1, "11  (18.000× 0.500+10.000× 1.500)", "12  × 64.20) + 16.000× 0.200+ 8.000× 0.800"},
      {1, 1, 2, "11  (18.000× 0.500+10.000× 1.500)", "12  ×( 64.20-1.0) } + 16.000× 0.200"},
      {0, 2, 2, "11  18.000× 0.500× 64.20)", "12   + 16.000× 0.200"},
      {1, 2, 0, "11  18.000× 0.500×( 64.20-1.0) }", "12           +  8.000× 1.000"},
  };
  for (const Case& c : cases) {
    engine::SandBearing sb = sand();
    sb.factor_mode = c.mode;
    sb.water1 = c.water1;
    sb.water2 = c.water2;
    sb.d1 = 0.5, sb.d1_sub = 1.5, sb.d2 = 0.2, sb.d2_sub = 0.8;
    if (c.water1 == 0) sb.d1_sub = 2.0;
    if (c.water2 == 0) sb.d2_sub = 1.0;
    const Lines lines = write([&](engine::PageWriter& p, engine::DrawingWriter& d) {
      engine::shiji_sand(p, sb, 0, 0, d);
    });
    const auto at = find(lines, "10  12.379");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at + 1], c.l11);
    EXPECT_EQ(lines[at + 2], c.l12);
  }
}

TEST_F(BearingPageTest, SandPhiFromTheNValueTable) {
  engine::SandBearing sb = sand();
  sb.phi_formula = 7;
  sb.factor_mode = 0;
  auto& t = sb.spt;
  t.n_count = 3;
  t.n_level = {-10.0, -12.0, -15.0};
  t.n_n = {0.0, 12.0, 20.0};
  t.n_thickness = {0.0, 2.0, 3.0};
  t.n_gamma_row = {0.0, 18.0, 19.0};
  t.n_pvo = {0.0, 18.0, 57.0};
  t.n_phi = {0.0, 31.0, 34.5};
  t.n_mean = 16.0, t.phi_mean = 32.74, t.phi_adopted = 32.5;
  eng.ground[2].n_unit_mode = 1;
  const Lines lines = write([&](engine::PageWriter& p, engine::DrawingWriter& d) {
    engine::shiji_sand(p, sb, 6, 2, d);
  });
  const Lines expected = {
      "$0  VQZ_SJ61.PFM    VQZ_SJ61.PZK", "05  許容支持力 **", "$0  VQZ_SJ63.PFM",
      "$0  VQZ_SJ65.PFM", "01   -10.00", "$0  VQZ_SJ65.PFM", "01   -12.00", "02     12.0",
      "03     2.00", "04    18.00", "05    18.00", "06     31.0", "$0  VQZ_SJ65.PFM",
      "01   -15.00", "02     20.0", "03     3.00", "04    19.00", "05    57.00", "06     34.5",
      "$0  VQZ_SJ67.PFM", "02     16.0", "06     32.7", "$0  2行.PFM",
      "01     よって、φ=32.5 とする。", "$0                  JIBF06C.PZK"};
  EXPECT_EQ(slice(lines, 0, expected.size()), expected);
  EXPECT_EQ(find(pza, "JIBF06C.PZK"), 0);
}

TEST_F(BearingPageTest, ClayFormulaCodes) {
  struct Case {
    int method, formula;
    const char* pfm;
    const char* l00;
  };
  // c = 20, k = 2, B' = 12.5: c/(k B') = 0.8, k B'/c = 1.25.
  const Case cases[] = {
      {0, 0, "$0  VQZ_SJ16.PFM", "00  (k・B/c$S0$Z≦4.0)  k・B/c$S0$Z = 1.250"},
      {1, 1, "$0  VQZ_SJ38.PFM", "00  (H/B≧0.4の場合)  H/B = c$S0$Z/(k・B) = 0.800"},
      {2, 2, "$0  VQZ_SJ48.PFM", "00  (H/B＜0.4の場合)  H/B = c$S0$Z/(k・B) = 0.800"},
      {1, 3, "$0  VQZ_SJ38.PFM", "00  (k・B/c$S0$Z≦4.0)  k・B/c$S0$Z = 1.250"},
      {2, 0, "$0  VQZ_SJ47.PFM", "00  (k・B/c$S0$Z≦4.0)  k・B/c$S0$Z = 1.250"},
  };
  for (const Case& c : cases) {
    eng.cond.PartialFactorMethod = c.method;
    engine::ClayBearing cb;
    cb.formula = c.formula, cb.c = 20.0, cb.k = 2.0, cb.b_spread = 12.5;
    cb.qa = 150.0, cb.p1s = 150.0, cb.water = 1, cb.g = 16.0, cb.d = 1.0, cb.g_sub = 8.0;
    cb.d_sub = 2.0;
    const Lines lines =
        write([&](engine::PageWriter& p, engine::DrawingWriter&) { engine::shiji_clay(p, cb); });
    EXPECT_EQ(lines[0], c.pfm);
    EXPECT_EQ(lines[1], c.l00);
    EXPECT_EQ(slice(lines, 8, 3), (Lines{"07  16.000× 1.000", "08  + 8.000× 2.000", "09   150.000"}));
    EXPECT_EQ(lines[lines.size() - 3], "02  ≦");
    EXPECT_EQ(lines.back(), c.method == 0 ? "05  許容支持力  ならば  OK" : "05  支持力  ならば  OK");
  }
}

TEST_F(BearingPageTest, ScpSliceCases) {
  struct Case {
    int slice_case;
    Lines overburden;
  };
  const Case cases[] = {
      {5, {"08   9.000× 2.000× 20.00)"}},
      {7, {"08  18.000× 1.000× 20.00)"}},
      {1, {"09  ( 9.000× 2.000+10.000× 4.000)× 20.00)"}},
      {4, {"09  (18.000× 1.000+19.000× 3.000)× 20.00)"}},
      {6, {"09  (18.000× 1.000+ 9.000× 2.000)× 20.00)"}},
      {2, {"08  18.000× 1.000", "09  + 9.000× 2.000+10.000× 4.000)× 20.00)"}},
      {3, {"08  18.000× 1.000", "09  +19.000× 3.000+10.000× 4.000)× 20.00)"}},
  };
  for (const Case& c : cases) {
    engine::ScpBearing sc;
    sc.slice_case = c.slice_case;
    sc.ga = 18.0, sc.h1 = 1.0, sc.ga_sub = 9.0, sc.h2 = 2.0, sc.gb = 19.0, sc.h3 = 3.0;
    sc.gb_sub = 10.0, sc.h4 = 4.0, sc.nq = 20.0, sc.qa = 100.0, sc.p1s = 100.001;
    const Lines lines =
        write([&](engine::PageWriter& p, engine::DrawingWriter&) { engine::shiji_scp(p, sc); });
    const auto at = find(lines, "10     0.000");
    ASSERT_GE(at, 0);
    EXPECT_EQ(slice(lines, at + 1, c.overburden.size()), c.overburden) << c.slice_case;
    EXPECT_EQ(slice(lines, lines.size() - 2, 2), (Lines{"06  ＞", "07  OUT"}));
  }
}

// The clay between the piles: the form by its code with the symbol c$So$Z, then a, b, Fc,
// k, B', c, αs and qc in the widths of VQZ_SJ20/21 (5, 4, 4, 6, 6, 7, 5, 8).
TEST_F(BearingPageTest, ScpClayFormulaCodes) {
  struct Case {
    int formula;
    const char* pfm;
    const char* l00;
  };
  // c = 20, k = 2, B' = 12.5: c/(k B') = 0.8, k B'/c = 1.25.
  const Case cases[] = {
      {0, "$0  VQZ_SJ20.PFM", "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z = 1.250"},
      {1, "$0  VQZ_SJ21.PFM", "00  (H/B≧0.4の場合)  H/B = c$So$Z/(k・B) = 0.800"},
      {2, "$0  VQZ_SJ21.PFM", "00  (H/B＜0.4の場合)  H/B = c$So$Z/(k・B) = 0.800"},
      {3, "$0  VQZ_SJ21.PFM", "00  (k・B/c$So$Z≦4.0)  k・B/c$So$Z = 1.250"},
  };
  for (const Case& c : cases) {
    engine::ScpBearing sc;
    sc.formula = c.formula, sc.c = 20.0, sc.k = 2.0, sc.b_spread = 12.5;
    sc.a = 1.18, sc.b = 6.94, sc.fc = 1.3, sc.as = 0.7, sc.qc = 100.0;
    const Lines lines =
        write([&](engine::PageWriter& p, engine::DrawingWriter&) { engine::shiji_scp(p, sc); });
    const auto at = find(lines, c.pfm);
    ASSERT_GE(at, 0) << c.formula;
    EXPECT_EQ(slice(lines, at + 1, 9),
              (Lines{c.l00, "01  1.180", "02  6.94", "03   1.3", "04   2.000", "05  12.500",
                     "06   20.000", "07  0.700", "08   100.000"}))
        << c.formula;
  }
}

TEST_F(BearingPageTest, RockOkAndOut) {
  for (double p1s : {500.0, 500.001}) {
    engine::RockBearing rb;
    rb.qa = 500.0, rb.p1s = p1s;
    eng.cond.PartialFactorMethod = 0;
    const Lines lines =
        write([&](engine::PageWriter& p, engine::DrawingWriter&) { engine::shiji_rock(p, rb); });
    const Lines head = {"$0  6行.PFM", "00   ** 岩盤の許容支持力 **", "01    qa =   500.000 (kN/m$U2$Z)",
                        "03    岩盤位置の反力  ≦  岩盤の許容支持力  ならば  OK"};
    EXPECT_EQ(slice(lines, 0, 4), head);
    EXPECT_EQ(lines[4], p1s > 500.0
                            ? "04     500.001(kN/m$U2$Z) ＞   500.000(kN/m$U2$Z)  ..........  OUT"
                            : "04     500.000(kN/m$U2$Z) ≦   500.000(kN/m$U2$Z)  ..........  OK");
  }
}

TEST_F(BearingPageTest, PageNotWrittenWhenItsCollectionCannotBeCreated) {
  test_support::WorkingScratchFolder dir("bearing_shiji_fail");
  std::filesystem::create_directory("11SHIJI.PZA");  // a folder where the collection goes
  eng.cases.case_on[0][0] = 1;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  EXPECT_EQ(engine::shiji_pdt(), 1);
  EXPECT_FALSE(std::filesystem::exists("11SHIJI.PDT"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "帳票-支持力の検討  PZAFile OPEN不可");
}

}  // namespace

// A resultant before the front toe (the overturning case of the rich model's L.W.L.
// earthquake case: x = (1767.433 - 1992.709) / 695.611 = -0.324 on a base of 11.250): the
// forces and x stand, the distribution and the sections give their one-line reason; no
// formula divides by the zero width, no toe pressure and no drawing follow.
TEST_F(BearingPageTest, ResultantOutsideTheBaseSaysSoInOneLine) {
  eng.cases.case_on[0][1] = 1;
  eng.safety.sf[6][1] = 500.0;
  eng.ground_count = 1;
  eng.ground[0].ground_type = 1;
  auto& r = engine::bearing_cases[1].reaction[0];
  engine::bearing_cases[1].variants = 1;
  r.v = 695.611, r.mv = 1767.433, r.mh = 1992.709, r.width = 11.25;
  r.x = std::round((r.mv - r.mh) / r.v * 1000.0) / 1000.0;
  r.e = r.width / 2.0 - r.x;
  r.shape = engine::kShapeTriangleFront, r.negative = 1;
  const Lines lines = shiji_page();
  const auto at = find(lines, "$0  VQZ_SJ00.PFM");
  ASSERT_GE(at, 0);
  // x as the result after "=" reads "-0.324", as the term after "B/2 -" "(-0.324)".
  EXPECT_EQ(slice(lines, at + 1, 12),
            (Lines{"00    1767.433", "01    1992.709", "02    695.611", "03  -0.324",
                   "04  11.250", "05   5.949", "06  (-0.324)", "$0  1行.PFM",
                   "00    合力作用位置が底面の外にあるため、地盤反力を算定できません。",
                   "$M2 支持地盤の検討", "$0  1行.PFM",
                   "00    合力作用位置が底面の外にあるため、支持地盤の検討を省略する。"}));
  EXPECT_EQ(lines[at + 13], "$E");
  EXPECT_TRUE(pza.size() <= 1u);
  // Behind the heel the same reason holds.
  r.x = 11.3, r.e = r.width / 2.0 - r.x, r.shape = engine::kShapeTriangleBack;
  EXPECT_GE(find(shiji_page(), "00    合力作用位置が底面の外にあるため、地盤反力を算定できません。"), 0);
}
