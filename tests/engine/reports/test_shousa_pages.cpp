// The verification page in its three forms against the line forms of the report set,
// from stability records filled by hand: headings and keep-together counts, the H19
// sliding and overturning lines, the H30 lines with anchors, the safety-factor lines
// with anchors, the skipped check, the road-and-river blocks and the extra surcharge call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/other_forces.h"
#include "engine_loads/surcharge.h"
#include "engine_reports/stability_reports.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

class ShousaPages : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    engine::clear_other_forces();
    for (auto& sc : engine::stability_cases) sc = engine::StabilityCase{};
    for (auto& sc : engine::surcharge_cases) sc = engine::SurchargeCase{};
    const char* names[5] = {"永続状態", "変動状態", "波浪", "津波", "押し波"};
    for (auto& method : eng.situation_names.name)
      for (int s = 0; s < 5; ++s) method[s] = {names[s], names[s]};
    eng.tide[0] = {"L.W.L.", 1.5};
    eng.tide[1] = {"H.W.L.", 2.0};
    eng.cond.friction_digits = 3;
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -5.0;
    for (auto& sc : engine::stability_cases) {
      for (auto& f : sc.sums) hand_sums(f);
      for (auto& r : sc.checks) hand_checks(r);
    }
  }
  void TearDown() override { engine::reset_engine_tables(); }

  // The hand case's loads in every group and variant.
  static void hand_sums(engine::PointForceSums& f) {
    for (int g = 0; g < 5; ++g) {
      f.pv[g] = 70.211, f.ph[g] = 262.032, f.m_pv[g] = 702.11, f.m_ph[g] = 873.44;
      f.wv[g] = 2000.0, f.m_wv[g] = 10000.0;
      for (int v = 0; v < 2; ++v) {
        f.sum_v[g][v] = f.normal[g][v] = 2070.211;
        f.sum_h[g][v] = f.tangent[g][v] = 262.032;
        f.sum_mv[g][v] = f.moment_v[g][v] = 10702.11;
        f.sum_mh[g][v] = f.moment_h[g][v] = 873.44;
      }
    }
  }
  static void hand_checks(engine::PointCheckResults& r) {
    for (int g = 0; g < 5; ++g) {
      r.gamma_f[g] = 1.0, r.mu_k[g] = 0.6, r.mu_d[g] = 0.6, r.gamma_a[g] = 1.2;
      r.fs_slide[g] = 1.2, r.fs_over[g] = 1.2;
      for (int v = 0; v < 2; ++v) {
        r.resist_slide[g][v] = 1242.127, r.act_slide[g][v] = 314.438, r.f_slide[g][v] = 3.950;
        r.act_over[g][v] = 1048.128, r.f_over[g][v] = 10.210;
        r.judge_slide[g][v] = engine::kJudgeOk, r.judge_over[g][v] = engine::kJudgeOut;
      }
    }
  }
  static void on(int t, int s) { eng.cases.case_on[t][s] = 1; }

  Lines page(const char* name) { return test_support::ReadLines(work.path() / name); }

  test_support::WorkingScratchFolder work{"shousa_pages"};
};

// The lines after the n-th occurrence of `line` (from 1), count of them.
Lines after(const Lines& l, const std::string& line, std::size_t count, int n = 1) {
  auto it = l.begin();
  for (int k = 0; k < n; ++k) {
    it = std::find(it, l.end(), line);
    if (it == l.end()) return {};
    ++it;
  }
  if (static_cast<std::size_t>(l.end() - it) < count) return Lines(it, l.end());
  return Lines(it, it + count);
}

std::string plat_format(double v) { return plat::CFormat("%6.3f", v); }

std::vector<int> keep_counts(const Lines& l) {
  std::vector<int> n;
  for (const auto& s : l)
    if (s.rfind("$R  ", 0) == 0) n.push_back(std::stoi(s.substr(4)));
  return n;
}

// The H19 form: the sliding group 1 and overturning group 2 verification, the head of the
// page and of the block ($R 7 + 1 + 12 + 2 at the first point).
TEST_F(ShousaPages, H19Body) {
  eng.cond.PartialFactorMethod = 1;
  on(0, 0);
  ASSERT_EQ(engine::shousa_pdt(), 0);
  const Lines got = page("13SHOUSA.PDT");
  const Lines head = {"安定性の照査(滑動・転倒)",
                      "  26  12  19   5   0   0        test",
                      "$M0 安定性の照査(滑動・転倒)",
                      "$1  1行.PFM",
                      "$R  22",
                      "$M1 L.W.L. +1.500m 永続状態",
                      "$0  1行.PFM",
                      "$0  1行.PFM",
                      "00    a点( -5.000m)",
                      "$0  VXM_AN10.PFM"};
  ASSERT_GE(got.size(), head.size());
  EXPECT_EQ(Lines(got.begin(), got.begin() + head.size()), head);
  const Lines checks = {"$0  6行.PFM",
                        "00   [滑 動] ",
                        "01     摩擦係数 f$Sd$Z = γ$Sf$Z・f$Sk$Z = 1.00×0.600 = 0.600",
                        "02     耐力  f$Sd$Z・V = 0.600×2070.211 = 1242.127 (kN/m)",
                        "03     作用 γ$Sa$Z・H = 1.20×262.032 = 314.438 (kN/m)",
                        "04     耐力作用比   1242.127 / 314.438 = 3.950  ≧ 1.00 ... OK ",
                        "$0  6行.PFM",
                        "00   [転 倒] ",
                        "01     耐力      M$SV$Z = 10702.110 (kN・m/m)",
                        "02     作用 γ$Sa$Z・M$SH$Z = 1.20×873.440 = 1048.128 (kN・m/m)",
                        "03     耐力作用比   10702.110 / 1048.128 = 10.210  ＜ 1.00 ... OUT",
                        "$E"};
  EXPECT_EQ(Lines(got.end() - checks.size(), got.end()), checks);
}

// The "$R" counts: heading-1 printing with two variants of an earthquake case with the
// dynamic water switch (7 + 1 + 1 + 1 + 12, + 1 for variant 1, + 2 at the new group,
// + 2 at the first point of a variant) and the group heading.
TEST_F(ShousaPages, H19KeepTogetherCountsAndHeadings) {
  eng.cond.PartialFactorMethod = 1;
  eng.cond.heading1_print = 1;
  eng.cond.seismic_dwp_sw = 1;
  eng.cond.stability_with_wall_surcharge = 1;
  eng.check_point_count = 2;
  on(0, 1);
  on(1, 2);
  engine::shousa_pdt();
  const Lines got = page("13SHOUSA.PDT");
  // L.W.L. earthquake: v0 a, v0 b, v1 a, v1 b; H.W.L. backwash (+2): the same.
  EXPECT_EQ(keep_counts(got), (std::vector<int>{26, 22, 25, 23, 26, 22, 25, 23}));
  EXPECT_EQ(
      after(got, "$R  26", 4),
      (Lines{"$M1 L.W.L. +1.500m", "$0  1行.PFM",
             "$M2 L.W.L. +1.500m 変動状態  壁体上の上載荷重を考慮しない場合", "$0  1行.PFM"}));
  EXPECT_EQ(after(got, "$R  26", 2, 2), (Lines{"$M1 H.W.L. +2.000m", "$1  1行.PFM"}));
  // The second variant's first point: a new page, with its own heading.
  EXPECT_EQ(after(got, "$R  25", 2),
            (Lines{"$M2 L.W.L. +1.500m 変動状態  壁体上の上載荷重を考慮する場合", "$1  1行.PFM"}));
}

// Heading order 1: situation, then tide level.
TEST_F(ShousaPages, HeadingOrderSituationFirst) {
  eng.cond.PartialFactorMethod = 1;
  eng.cond.heading_order = 1;
  eng.cond.heading1_print = 1;
  on(0, 0);
  on(1, 0);
  engine::shousa_pdt();
  const Lines got = page("13SHOUSA.PDT");
  EXPECT_EQ(after(got, "$R  24", 3),
            (Lines{"$M1 永続状態", "$0  1行.PFM", "$M2 永続状態 L.W.L. +1.500m"}));
  EXPECT_EQ(after(got, "$R  22", 2), (Lines{"$M2 永続状態 H.W.L. +2.000m", "$0  1行.PFM"}));
}

// H30 with anchors: the handling-0 templates, the bracketed negative TH, the ratio
// without anchors, the negative-resistance note.
TEST_F(ShousaPages, H30BodyWithAnchors) {
  eng.cond.PartialFactorMethod = 2;
  engine::engine_settings.ratio_term = "作用耐力比";
  on(0, 0);
  auto& f = engine::stability_cases[0].sums[0];
  f.anchor_on[0] = 1;
  f.tv[0] = 49.5, f.th[0] = -5.0, f.m_tv[0] = 247.5, f.m_th[0] = 685.896;
  auto& h = engine::stability_cases[0].h30[0];
  h = engine::H30Check{};
  h.mu = 0.6, h.gr_slide = 1.0, h.gs_slide = 1.0, h.m_slide = 1.2;
  h.rd_slide = {1271.827, 0}, h.sd_slide = {267.032, 0}, h.ratio_slide = {0.252, 0};
  h.judge_slide = {engine::kJudgeOk, 1}, h.ratio_slide_plain = {0.254, 0};
  h.gr_over = 0.9, h.gs_over = 1.1, h.m_over = 1.0;
  h.rd_over = {-10.0, 0}, h.sd_over = {205.326, 0}, h.ratio_over = {-22.592, 0};
  h.judge_over = {engine::kJudgeNegativeResistance, 1}, h.ratio_over_plain = {0.099, 0};
  engine::shousa_pdt();
  const Lines got = page("13SHOUSA.PDT");
  EXPECT_EQ(
      after(got, "$0  VQZ_AN12.PFM", 10),
      (Lines{"01   2070.211", "02    262.032", "03  0.600", "04  1.00", "05  1.00", "06   1271.827",
             "07    267.032", "08    49.500", "09  -(  -5.000)", "00  -TH"}));
  EXPECT_EQ(after(got, "$2  VQZ_AN20.PFM", 8),
            (Lines{"01  1.20", "02    267.032", "03   1271.827", "04   0.252", "05  ≦ 1.00 ... OK ",
                   "06   0.254", "10  作用耐力比", "$2  1行.PFM"}));
  EXPECT_EQ(after(got, "$0  VQZ_AN32.PFM", 9),
            (Lines{"01   10702.110", "02     873.440", "04  0.90", "05  1.10", "06     -10.000",
                   "07     205.326", "08    247.500", "09  -   685.896 ", "00  -MTH"}));
  EXPECT_EQ(after(got, "$2  VQZ_AN38.PFM", 10),
            (Lines{"01  1.00", "02    205.326", "03  (-10.000)", "04  -22.592",
                   "05  ≦ 1.00 ... OUT", "06   0.099", "10  作用耐力比", "$2  1行.PFM",
                   "00      ※ 抵抗項がマイナスのためOUT", "$2  1行.PFM"}));
  // The other handlings add the components: "+".
  eng.anchor.anchor_h_mode = 1;
  eng.anchor.anchor_m_mode = 1;
  f.th[0] = 85.737;
  engine::shousa_pdt();
  const Lines plus = page("13SHOUSA.PDT");
  EXPECT_EQ(after(plus, "$0  VQZ_AN13.PFM", 10).back(), "00  +TH");
  EXPECT_EQ(after(plus, "$0  VQZ_AN13.PFM", 9).back(), "09  +   85.737 ");
  EXPECT_EQ(after(plus, "$0  VQZ_AN33.PFM", 9).back(), "00  +MTH");
  // Without anchor force: VQZ_AN11 / AN19 / AN31 / AN37.
  f.anchor_on[0] = 0;
  engine::shousa_pdt();
  const Lines plain = page("13SHOUSA.PDT");
  for (const char* t :
       {"$0  VQZ_AN11.PFM", "$2  VQZ_AN19.PFM", "$0  VQZ_AN31.PFM", "$2  VQZ_AN37.PFM"})
    EXPECT_NE(std::find(plain.begin(), plain.end(), t), plain.end()) << t;
}

// The eccentricity block of the H30 form.
TEST_F(ShousaPages, H30Eccentricity) {
  eng.cond.PartialFactorMethod = 2;
  eng.cond.eccentric_overturn = 1;
  on(0, 0);
  auto& h = engine::stability_cases[0].h30[0];
  h.mr = {10702.11, 0}, h.ms = {873.44, 0}, h.vn = {2070.211, 0}, h.x = {4.748, 0};
  h.width = {10.0, 0}, h.ecc = {0.252, 0}, h.ecc_limit = {1.667, 0}, h.judge_ecc = {0, 0};
  engine::shousa_pdt();
  EXPECT_EQ(
      after(page("13SHOUSA.PDT"), "00   [転 倒：偏心量による照査]", 3),
      (Lines{"01     d = (M$SV$Z-M$SH$Z)/V = ( 10702.110 -   873.440) / 2070.211  =   4.748 (m)",
             "02     e = B/2 - d =  10.000 / 2 -   4.748    =   0.252 (m)",
             "03    |e| =  0.252  ≦  B/6 =  1.667 ... OK"}));
}

// A negative term of the eccentricity's lines stands in parentheses: an overturning moment
// below zero after the minus of d = (ΣMV - ΣMH)/V, a resultant behind the toe (d < 0)
// after the minus of e = B/2 - d. d and e are the closed forms of the printed terms.
TEST_F(ShousaPages, H30EccentricityNegativeTerms) {
  eng.cond.PartialFactorMethod = 2;
  eng.cond.eccentric_overturn = 1;
  on(0, 0);
  struct Case {
    double mv, mh, v, b;
    const char* d_text;  // d by hand, to three decimals
    const char* e_text;  // e = B/2 - d by hand
    Lines want;
  };
  const Case cases[] = {
      // d = (1767.433 + 254.555) / 695.611 = 2.907, e = 5.625 - 2.907 = 2.718
      {1767.433,
       -254.555,
       695.611,
       11.25,
       "2.907",
       "2.718",
       {"01     d = (M$SV$Z-M$SH$Z)/V = (  1767.433 -(-254.555)) /  695.611  =   2.907 (m)",
        "02     e = B/2 - d =  11.250 / 2 -   2.907    =   2.718 (m)"}},
      // d = (-300.250 - 142.810) / 100.250 = -4.420, e = 5.625 + 4.420 = 10.045
      {-300.25,
       142.81,
       100.25,
       11.25,
       "-4.420",
       "10.045",
       {"01     d = (M$SV$Z-M$SH$Z)/V = (  -300.250 -   142.810) /  100.250  =  -4.420 (m)",
        "02     e = B/2 - d =  11.250 / 2 - (-4.420)    =  10.045 (m)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d_text);
    const double d = std::round((c.mv - c.mh) / c.v * 1000.0) / 1000.0;
    const double e = std::round((c.b / 2.0 - d) * 1000.0) / 1000.0;
    EXPECT_EQ(plat::CFormat("%.3f", d), c.d_text);
    EXPECT_EQ(plat::CFormat("%.3f", e), c.e_text);
    auto& h = engine::stability_cases[0].h30[0];
    h.mr = {c.mv, 0}, h.ms = {c.mh, 0}, h.vn = {c.v, 0}, h.x = {d, 0};
    h.width = {c.b, 0}, h.ecc = {e, 0}, h.ecc_limit = {c.b / 6.0, 0};
    h.judge_ecc = {std::fabs(e) > c.b / 6.0 ? 1 : 0, 0};
    engine::shousa_pdt();
    EXPECT_EQ(after(page("13SHOUSA.PDT"), "00   [転 倒：偏心量による照査]", 2), c.want);
  }
}

// The H19 actions γa・H and γa・MH of a horizontal force and an overturning moment below
// zero: the negative term in parentheses, the action its product (the check not made).
TEST_F(ShousaPages, H19NegativeActionsInParentheses) {
  eng.cond.PartialFactorMethod = 1;
  on(0, 0);
  auto& f = engine::stability_cases[0].sums[0];
  auto& r = engine::stability_cases[0].checks[0];
  f.tangent[1][0] = -12.5, f.moment_h[2][0] = -254.555;
  r.act_slide[1][0] = 1.2 * -12.5, r.act_over[2][0] = 1.2 * -254.555;
  r.judge_slide[1][0] = engine::kJudgeNegativeAction;
  r.judge_over[2][0] = engine::kJudgeNegativeAction;
  engine::shousa_pdt();
  const Lines got = page("13SHOUSA.PDT");
  EXPECT_EQ(after(got, "00   [滑 動] ", 4).back(), "04     耐力作用比   水平力が0.0以下のため省略");
  EXPECT_EQ(after(got, "00   [滑 動] ", 3).back(),
            "03     作用 γ$Sa$Z・H = 1.20×(-12.500) = -15.000 (kN/m)");
  EXPECT_EQ(after(got, "00   [転 倒] ", 2).back(),
            "02     作用 γ$Sa$Z・M$SH$Z = 1.20×(-254.555) = -305.466 (kN・m/m)");
}

// Beyond its bound the relation printed is "＞" (B/6 and B/3); where there is no normal
// force or no overturning moment no width is formed, and one line says why.
TEST_F(ShousaPages, H30EccentricityOutAndNotMade) {
  eng.cond.PartialFactorMethod = 2;
  eng.cond.eccentric_overturn = 1;
  on(0, 0);
  auto& h = engine::stability_cases[0].h30[0];
  h.mr = {300.25, 0}, h.ms = {142.81, 0}, h.vn = {100.25, 0}, h.x = {1.570, 0};
  h.width = {11.25, 0}, h.ecc = {4.055, 0}, h.ecc_limit = {1.875, 0}, h.judge_ecc = {1, 0};
  engine::shousa_pdt();
  EXPECT_EQ(after(page("13SHOUSA.PDT"), "00   [転 倒：偏心量による照査]", 3).back(),
            "03    |e| =  4.055  ＞  B/6 =  1.875 ... OUT");
  eng.safety.e_limit[0] = 1;
  h.ecc_limit = {3.75, 0};
  engine::shousa_pdt();
  EXPECT_EQ(after(page("13SHOUSA.PDT"), "00   [転 倒：偏心量による照査]", 3).back(),
            "03    |e| =  4.055  ＞  B/3 =  3.750 ... OUT");
  struct Case {
    double ms, vn;
    std::string why;
  };
  for (const Case& c : {Case{-254.555, 0.0, "01     鉛直力が0.0以下のため省略"},
                        Case{-254.555, 100.25, "01     転倒モーメントが0.0以下のため省略"}}) {
    h.ms = {c.ms, 0}, h.vn = {c.vn, 0}, h.x = {0, 0}, h.width = {0, 0}, h.ecc = {0, 0};
    h.judge_ecc = {2, 0};
    engine::shousa_pdt();
    const Lines got = after(page("13SHOUSA.PDT"), "00   [転 倒：偏心量による照査]", 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], c.why);
    EXPECT_EQ(got[1].rfind("$", 0), 0u) << got[1];  // nothing more of the block
  }
}

// A resistance of zero against an action (code 4): no quotient by it, the verdict OUT and
// why; with anchors the ratio without them beside it ("----" where it has none either).
TEST_F(ShousaPages, H30NoResistanceFails) {
  eng.cond.PartialFactorMethod = 2;
  engine::engine_settings.ratio_term = "作用耐力比";
  on(0, 0);
  auto& h = engine::stability_cases[0].h30[0];
  h = engine::H30Check{};
  h.gr_slide = 0.87, h.gs_slide = 1.06, h.m_slide = 1.0;
  h.rd_slide = {0.0, 0}, h.sd_slide = {267.128, 0}, h.ratio_slide = {0.0, 0};
  h.judge_slide = {engine::kJudgeNoResistance, 1};
  h.gr_over = h.gs_over = h.m_over = 1.0;
  h.rd_over = {297.248, 0}, h.sd_over = {175.656, 0}, h.ratio_over = {0.591, 0};
  h.judge_over = {engine::kJudgeOk, 1};
  engine::shousa_pdt();
  Lines got = page("13SHOUSA.PDT");
  EXPECT_EQ(std::count(got.begin(), got.end(), "$2  VQZ_AN19.PFM"), 0);
  EXPECT_EQ(after(got, "07    267.128", 5),
            (Lines{"$2  1行.PFM", "00       作用耐力比  m・S$Sd$Z/R$Sd$Z =   ----   ... OUT",
                   "$2  1行.PFM", "00      ※ 抵抗項が0のためOUT", "$2  1行.PFM"}));
  EXPECT_EQ(std::count(got.begin(), got.end(), "$2  VQZ_AN37.PFM"), 1);
  // With anchors: the ratio without them, formed or not.
  auto& f = engine::stability_cases[0].sums[0];
  f.anchor_on[0] = 1;
  h.ratio_slide_plain = {0.0, 0}, h.judge_slide_plain = {engine::kJudgeNoResistance, 1};
  h.ratio_over_plain = {0.0, 0}, h.judge_over_plain = {engine::kJudgeNoResistance, 1};
  engine::shousa_pdt();
  got = page("13SHOUSA.PDT");
  EXPECT_EQ(after(got, "00  -TH", 3),
            (Lines{"$2  2行.PFM", "00       作用耐力比  m・S$Sd$Z/R$Sd$Z =   ----   ... OUT",
                   "01                   (アンカーを考慮しない場合   ----)"}));
  EXPECT_EQ(after(got, "$2  VQZ_AN38.PFM", 6).back(), "06    ----");
}

// The safety-factor form with anchors (handling 0): VXM_AN20 and VXM_AN21 with the
// components and the factors without anchors; its "$R": 1 + 2 + 5 + 1 + 4 + 4 + 2.
TEST_F(ShousaPages, SafetyFactorBodyWithAnchors) {
  on(0, 0);
  auto& f = engine::stability_cases[0].sums[0];
  f.anchor_on[0] = 1;
  f.tv[0] = 49.5, f.th[0] = 85.737, f.m_tv[0] = 247.5, f.m_th[0] = 685.896;
  auto& r = engine::stability_cases[0].checks[0];
  r.f_slide[0][0] = 1.202, r.judge_slide[0][0] = engine::kJudgeOk, r.f_slide_plain[0][0] = 0.790;
  r.f_over[0][0] = 57.477, r.judge_over[0][0] = engine::kJudgeOk, r.f_over_plain[0][0] = 12.252;
  ASSERT_EQ(engine::shousa_sf_pdt(), 0);
  const Lines got = page("14SHOUSA.PDT");
  EXPECT_EQ(Lines(got.begin(), got.begin() + 9),
            (Lines{"壁体の安定検討", "  26  12  19   5   0   0        test", "$M0 壁体の安定検討",
                   "$1  1行.PFM", "$R  19", "$M1 L.W.L. +1.500m 永続状態", "$0  1行.PFM",
                   "$0  1行.PFM", "00   a点 <  -5.000m 面 >"}));
  EXPECT_EQ(after(got, "$0  VXM_AN20.PFM", 7),
            (Lines{"00    2070.211", "01     262.032", "02  0.600", "03    1.202  ≧  1.20 ... OK ",
                   "20      49.500", "21      85.737", "24  (  0.790)"}));
  EXPECT_EQ(after(got, "$0  VXM_AN21.PFM", 8),
            (Lines{"07     10702.110", "08       873.440", "09   57.477  ≧  1.20 ... OK ",
                   "22       247.500", "23       685.896", "25  ( 12.252)", "$0  2行.PFM", "$E"}));
  // The anchor row of the force table.
  EXPECT_NE(std::find(got.begin(), got.end(), "01  アンカー張力"), got.end());
}

// No horizontal action: only the table and the note ($R 1 + 2 + 5 + 1 + 3).
TEST_F(ShousaPages, SafetyFactorCheckSkippedWithoutHorizontalForce) {
  on(0, 0);
  auto& r = engine::stability_cases[0].checks[0];
  r.judge_slide[0][0] = r.judge_over[0][0] = engine::kJudgeNoAction;
  engine::shousa_sf_pdt();
  const Lines got = page("14SHOUSA.PDT");
  EXPECT_EQ(keep_counts(got), (std::vector<int>{12}));
  EXPECT_EQ(after(got, "$0  3行.PFM", 3),
            (Lines{"01     水平力が作用しないので検討を省略する", "$0  2行.PFM", "$E"}));
  // One check without action: its terms, then why it has no factor on a line of its own,
  // in place of the quotient's template (never "F = ... = 水平力が0.0以下のため省略").
  r.judge_over[0][0] = engine::kJudgeOk;
  engine::shousa_sf_pdt();
  Lines sf = page("14SHOUSA.PDT");
  EXPECT_EQ(std::count(sf.begin(), sf.end(), "$0  VXM_AN03.PFM"), 0);
  EXPECT_EQ(after(sf, "$0  3行.PFM", 3),
            (Lines{"00     [滑 動]", "01       f = 0.600   V = 2070.211 (kN/m)   H = 262.032 (kN/m)",
                   "02       安全率  水平力が0.0以下のため省略"}));
  EXPECT_EQ(after(sf, "$0  VXM_AN04.PFM", 3),
            (Lines{"07     10702.110", "08       873.440", "09   10.210  ≧  1.20 ... OK "}));
  r.judge_slide[0][0] = engine::kJudgeOk;
  r.judge_over[0][0] = engine::kJudgeNegativeAction;
  engine::shousa_sf_pdt();
  sf = page("14SHOUSA.PDT");
  EXPECT_EQ(std::count(sf.begin(), sf.end(), "$0  VXM_AN04.PFM"), 0);
  EXPECT_EQ(after(sf, "$0  3行.PFM", 3),
            (Lines{"00     [転 倒]", "01       ΣM$SV$Z = 10702.110   ΣM$SH$Z = 873.440 (kN・m/m)",
                   "02       安全率  転倒モーメントが0.0以下のため省略"}));
}

struct RoadCase {
  int mode;  // 0 eccentricity e, 1 distance d
  double x, e, limit;
  const char* verdict;
  const char* sign;
};

// Road and river works: the e block (|e| at the limit passes) and the d block (x at the
// limit does not); "$R" 1 + 2 + 5 + 1 + 4 + 10 (e) or 7 (d) + 2.
TEST_F(ShousaPages, RoadAndRiverBlocks) {
  eng.cond.standard = 3;
  on(0, 0);
  const RoadCase cases[] = {{0, 4.748, 0.252, 0.252, "14  OK ", "15  ≦ "},
                            {0, 4.748, -1.8, 1.667, "14  OUT", "15  ＞ "},
                            {1, 5.0, 0.0, 5.0, "14  OUT", "15  ≦ "},
                            {1, 5.1, 0.0, 5.0, "14  OK ", "15  ＞ "},
                            {1, 4.9, 0.0, 5.0, "14  OUT", "15  ≦ "}};
  for (const RoadCase& c : cases) {
    eng.cond.road_overturn_mode = c.mode;
    auto& r = engine::stability_cases[0].checks[0];
    r.x[0] = c.x, r.ecc[0] = c.e, r.ecc_limit[0] = c.limit, r.width[0] = 10.0;
    engine::shousa_sf_pdt();
    const Lines got = page("14SHOUSA.PDT");
    SCOPED_TRACE(c.x);
    EXPECT_EQ(keep_counts(got), (std::vector<int>{c.mode == 0 ? 25 : 22}));
    if (c.mode == 0) {
      EXPECT_EQ(after(got, "$0  VXM_AN05.PFM", 12),
                (Lines{"00    2070.211", "07     10702.110", "08       873.440", "09   4.748",
                       "10  10.000", "17   4.748", "11  " + plat_format(c.e),
                       "12  " + plat_format(c.limit),
                       "13    6", c.verdict, c.sign, "16  " + plat_format(std::fabs(c.e))}));
    } else {
      EXPECT_EQ(after(got, "$0  VXM_AN06.PFM", 9),
                (Lines{"00    2070.211", "07     10702.110", "08       873.440",
                       "09  " + plat_format(c.x), "10  10.000", "12  " + plat_format(c.limit),
                       "13    2", c.verdict, c.sign}));
    }
  }
}

// The road form's resultant behind the toe (x < 0): x is also the term after "B/2 -", in
// parentheses there (its own field 17) and not as the result after "=";
// e = B/2 - x = 10.000 / 2 - (-0.500) = 5.500.
TEST_F(ShousaPages, RoadEccentricityWithTheResultantBehindTheToe) {
  eng.cond.standard = 3;
  eng.cond.road_overturn_mode = 0;
  on(0, 0);
  auto& r = engine::stability_cases[0].checks[0];
  r.x[0] = -0.5, r.width[0] = 10.0, r.ecc[0] = 10.0 / 2.0 - (-0.5), r.ecc_limit[0] = 10.0 / 6.0;
  engine::shousa_sf_pdt();
  const Lines got = after(page("14SHOUSA.PDT"), "$0  VXM_AN05.PFM", 7);
  EXPECT_EQ(got, (Lines{"00    2070.211", "07     10702.110", "08       873.440", "09  -0.500",
                        "10  10.000", "17  (-0.500)", "11   5.500"}));
}

// After the points of a case shown without its surcharge variant: the note and the force
// table of variant 1 of the lowest point ($R 4 + 5 + 1 + 1).
TEST_F(ShousaPages, SurchargeVariantForTheBearingCheck) {
  on(0, 0);
  eng.cond.bearing_with_wall_surcharge = 1;
  engine::surcharge_cases[0].point_has_load[0] = 1;
  engine::shousa_sf_pdt();
  const Lines got = page("14SHOUSA.PDT");
  EXPECT_EQ(keep_counts(got), (std::vector<int>{19, 11}));
  const Lines tail = after(got, "$R  11", 3);
  EXPECT_EQ(
      tail,
      (Lines{
          "$0  2行.PFM",
          "01   ※ 支持力の検討では以下の壁体上の上載荷重を鉛直力として考慮した値での計算も行う。",
          "$0  VXM_AN00.PFM"}));
  EXPECT_NE(std::find(got.begin(), got.end(), "01  上載荷重"), got.end());
  EXPECT_EQ(got[got.size() - 2], "$0  2行.PFM");
  // Shown with both variants: no extra call.
  eng.cond.stability_with_wall_surcharge = 1;
  engine::shousa_sf_pdt();
  EXPECT_EQ(keep_counts(page("14SHOUSA.PDT")).size(), 2u);
}

// An inclined plane adds its nine lines to the count.
TEST_F(ShousaPages, InclinedPlaneCount) {
  on(0, 0);
  engine::stability_cases[0].sums[0].incline_on = 1;
  engine::shousa_sf_pdt();
  EXPECT_EQ(keep_counts(page("14SHOUSA.PDT")), (std::vector<int>{28}));
}

// H19 with the safety-factor report switch: both pages, by entries 13 and 14.
TEST_F(ShousaPages, TwoPagesUnderH19WithTheSafetyFactorSwitch) {
  eng.cond.PartialFactorMethod = 1;
  eng.cond.sf_reports_too = 1;
  engine::tide_any = {1, 0, 0, 0};
  engine::engine_settings.page_no[13] = 7;
  engine::engine_settings.page_no[14] = 8;
  on(0, 0);
  engine::EnginePhases phases;
  engine::add_stability_reports(phases);
  engine::dispatch_reports(phases);
  const Lines psf = page("07SHOUSA.PDT"), sf = page("08SHOUSA.PDT");
  ASSERT_FALSE(psf.empty());
  ASSERT_FALSE(sf.empty());
  EXPECT_EQ(psf[0], "安定性の照査(滑動・転倒)");
  EXPECT_EQ(sf[0], "壁体の安定検討(安全率法)");
  EXPECT_EQ(sf[2], "$M0 壁体の安定検討(安全率法)");
  engine::tide_any = {};
}

}  // namespace

namespace {

// An action of zero or less has no quotient: the H19 and H30 bodies print the omission
// lines of the safety-factor form ("水平力が0.0以下のため省略", "転倒モーメントが0.0以下のため
// 省略") where the ratio stood; an action above zero keeps its quotient.
class ShousaNoAction : public ShousaPages,
                       public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ShousaNoAction, H19OmitsTheQuotient) {
  const auto [slide, over] = GetParam();
  eng.cond.PartialFactorMethod = 1;
  on(0, 0);
  auto& r = engine::stability_cases[0].checks[0];
  r.act_slide[1][0] = slide == engine::kJudgeNoAction ? 0.0 : -763.081;
  r.f_slide[1][0] = 0.0, r.judge_slide[1][0] = slide;
  r.act_over[2][0] = over == engine::kJudgeNoAction ? 0.0 : -280.010;
  r.f_over[2][0] = 0.0, r.judge_over[2][0] = over;
  ASSERT_EQ(engine::shousa_pdt(), 0);
  const Lines got = page("13SHOUSA.PDT");
  EXPECT_EQ(after(got, "00   [滑 動] ", 4).back(), "04     耐力作用比   水平力が0.0以下のため省略");
  EXPECT_EQ(after(got, "00   [転 倒] ", 3).back(),
            "03     耐力作用比   転倒モーメントが0.0以下のため省略");
}

TEST_P(ShousaNoAction, H30OmitsTheQuotient) {
  const auto [slide, over] = GetParam();
  eng.cond.PartialFactorMethod = 2;
  engine::engine_settings.ratio_term = "作用耐力比";
  on(0, 0);
  auto& h = engine::stability_cases[0].h30[0];
  h = engine::H30Check{};
  h.gr_slide = h.gs_slide = h.gr_over = h.gs_over = 1.0;
  h.m_slide = 1.2, h.rd_slide = {1271.827, 0}, h.sd_slide = {slide == 2 ? 0.0 : -5.0, 0};
  h.judge_slide = {slide, 0};
  h.m_over = 1.0, h.rd_over = {9631.899, 0}, h.sd_over = {over == 2 ? 0.0 : -20.0, 0};
  h.judge_over = {over, 0};
  ASSERT_EQ(engine::shousa_pdt(), 0);
  const Lines got = page("13SHOUSA.PDT");
  EXPECT_EQ(std::count(got.begin(), got.end(), "$2  VQZ_AN19.PFM"), 0);
  EXPECT_EQ(std::count(got.begin(), got.end(), "$2  VQZ_AN37.PFM"), 0);
  EXPECT_EQ(after(got, "$0  VQZ_AN11.PFM", 9),
            (Lines{"01   2070.211", "02    262.032", "03  0.000", "04  1.00", "05  1.00",
                   "06   1271.827", plat::CFormat("07  %9.3f", h.sd_slide[0]), "$2  1行.PFM",
                   "00       作用耐力比  水平力が0.0以下のため省略"}));
  EXPECT_EQ(after(got, "$0  VQZ_AN31.PFM", 8),
            (Lines{"01   10702.110", "02     873.440", "04  1.00", "05  1.00", "06    9631.899",
                   plat::CFormat("07  %10.3f", h.sd_over[0]), "$2  1行.PFM",
                   "00       作用耐力比  転倒モーメントが0.0以下のため省略"}));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ShousaNoAction,
    ::testing::Values(std::pair{engine::kJudgeNoAction, engine::kJudgeNegativeAction},
                      std::pair{engine::kJudgeNegativeAction, engine::kJudgeNoAction}));

}  // namespace
