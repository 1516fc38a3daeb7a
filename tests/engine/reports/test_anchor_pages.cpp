// The anchor pages and table against the line forms of the report set, from the anchor
// record of the hand case (one persistent case, one check point at the origin, anchor at
// 30° through (5, 8) every 2.0 m: design tension 99 kN/m, TV 49.500, TH 85.737, 198 kN per
// anchor; tie rod D 32 mm, τa 0.8, bond 2461.9 mm; ground d 135 mm, τ 0.3, Fs 2.5,
// 3890.5 mm; body length 4.0 m).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_checks/anchor.h"
#include "engine_checks/stability.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "engine_reports/stability_reports.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::anchor_demand;
using engine::eng;
using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The cells of a CSV line, empty ones included.
Lines Cells(const std::string& line) {
  Lines cells(1);
  for (char ch : line) {
    if (ch == ',')
      cells.emplace_back();
    else
      cells.back().push_back(ch);
  }
  return cells;
}

class AnchorPages : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    engine::point_label = "Sec.";
    for (auto& sc : engine::stability_cases) sc = engine::StabilityCase{};
    const char* longs[5] = {"永続状態", "変動状態(地震)", "波浪", "津波", "津波(押し波)"};
    for (auto& method : eng.situation_names.name)
      for (int s = 0; s < 5; ++s) method[s] = {longs[s], longs[s]};
    eng.tide[0].tide_name = "L.W.L.";
    eng.cases.case_on[0][0] = 1;
    eng.check_point_count = 1;
    auto& a = eng.anchor;
    a.anchor_sw = 1;
    a.anchor_angle = 30.0, a.anchor_x = 5.0, a.anchor_y = 8.0, a.anchor_spacing = 2.0;
    a.anchor_tas_f = {2.4, 2.4, 2.4, 2.4, 2.4};
    a.anchor_tau_a = {0.8, 0.8, 0.8, 0.8, 0.8};
    a.anchor_fs = {2.5, 2.5, 2.5, 2.5, 2.5};
    a.anchor_tau = 0.3;
    a.anchor_min_length = 3.0;
    engine::anchor_catalogue = engine::AnchorCatalogue{};
    engine::AnchorEntry e;
    e.ac_name = "A-2";
    e.ac_tus = 600.0, e.ac_tys = 500.0, e.ac_tendon = 32.0, e.ac_drill_dia = 135.0;
    e.ac_allow = {250.0, 375.0, 250.0, 375.0, 300.0};
    engine::anchor_catalogue.entry = {e};
    engine::anchor_catalogue.anchor_count = 1;
    auto& d = anchor_demand;
    d = engine::AnchorDemand{};
    d.needed = 1;
    d.t_point[0][0][0] = {98.62, 0.0};
    d.t_design[0] = 99.0, d.tv[0] = 49.5, d.th[0] = 85.737, d.t_anchor[0] = 198.0;
    d.selected = 0, d.drill = 135.0;
    d.bond_len[0] = 2461.9, d.ground_len[0] = 3890.5, d.len_max = 4.0, d.length = 4.0;
  }
  void TearDown() override {
    anchor_demand = engine::AnchorDemand{};
    engine::anchor_catalogue = engine::AnchorCatalogue{};
    engine::reset_engine_tables();
  }
  Lines table() {
    const auto path = work.path() / "T.PDT";
    engine::PageWriter page;
    EXPECT_TRUE(page.Open(path));
    engine::anchor_table(page);
    page.Close();
    return test_support::ReadLines(path);
  }
  Lines file(const std::string& name) { return test_support::ReadLines(work.path() / name); }

  test_support::WorkingScratchFolder work{"anchor_pages"};
};

const Lines kTableHead = {"$M1 1本あたりの必要張力",
                          "$0  1行.PFM",
                          "$2  1行.PFM",
                          "00    アンカー設置間隔  2.000 (m)",
                          "$2  1行.PFM",
                          "00      [永続状態]       99.000 × 2.000  =    198.000 (kN/本)",
                          "$2  2行.PFM",
                          "$M1 アンカーの選定",
                          "$0  1行.PFM",
                          "$2  2行.PFM",
                          "00    アンカーを[A-2]と仮定する。"};
// The body-length section keeps together with its three headings: 14 lines and two a row.
const Lines kTableTail = {"$2  1行.PFM",
                          "$2  1行.PFM",
                          "00      [永続状態]      198.000 (kN/本)  ≦   250.0 (kN/本)  ...  OK",
                          "$2  2行.PFM",
                          "$R  16",
                          "$M1 アンカー体長",
                          "$0  1行.PFM",
                          "$M2 テンドン付着長",
                          "$0  VXM_ANK0.PFM",
                          "$0  VXM_ANK1.PFM",
                          "00  [永続状態]",
                          "01   198.000",
                          "02   32.0",
                          "03   0.80",
                          "04    2461.9",
                          "$M2 アンカー体長",
                          "$0  VXM_ANK2.PFM",
                          "$0  VXM_ANK3.PFM",
                          "00  [永続状態]",
                          "01   198.000",
                          "02   2.5",
                          "03  135.0",
                          "04   0.30",
                          "05    3890.5",
                          "$2  4行.PFM",
                          "01     アンカー体長       4.0 (m)",
                          "02     最小アンカー体長   3.0 (m)",
                          "03     したがって、アンカー体長  4.0 (m)"};
// Tus with the decimal of the allowable formed from it: 600.0 / 2.4 = 250.0.
const Lines kSafetyFactorForm = {"01       引張荷重            Tus              =  600.0 (kN/本)",
                                 "$2  1行.PFM",
                                 "00       許容荷重 [永続状態] Tas = 1/2.4・Tus =  250.0 (kN/本)"};

TEST_F(AnchorPages, AnchorPageOfTheHandCase) {
  ASSERT_EQ(engine::anchor_pdt(), 0);
  const Lines expected =
      Lines{"アンカー張力の算定",
            "  26  12  19   5   0   0        test",
            "$M0 アンカー張力の算定",
            "$1  1行.PFM",
            "$M1 各検討ケースでの必要アンカー張力",
            "$0  1行.PFM",
            "$0  1行.PFM",
            "00     L.W.L.時",
            "$0  VQZ_TBL21.PFM",
            "01  永続状態",
            "$0  VQZ_TBL31.PFM",
            "00  a点",
            "01     98.62",
            "02      0.00",
            "$0  1行.PFM",
            "$0  1行.PFM",
            "00    ※ 設計アンカー張力を以下とする。",
            "$2  1行.PFM",
            "00      [永続状態]        99.00 (kN/m)",
            "$2  2行.PFM",
            "$M1 設計アンカー張力およびモーメント",
            "$0  1行.PFM",
            "$0  2行.PFM",
            "00    アンカー設置角度  30.000 (度)    アンカー設置位置( x=5.000 , y=8.000 )",
            "$R  7",
            "$0  3行.PFM",
            "00    [永続状態]",
            "01      TV = T・sinα =   99.000 × sin30.000   =    49.500 (kN/m)",
            "02      TH = T・cosα =   99.000 × cos30.000   =    85.737 (kN/m)",
            "$0  VQZ_TBL45.PFM",
            "$2  VQZ_TBL46.PFM",
            "01  a点",
            "03     49.500",
            "04     85.737",
            "05    5.000",
            "06    8.000",
            "07      247.500",
            "08      685.896",
            "$0  1行.PFM",
            "$0  1行.PFM"} +
      kTableHead + kSafetyFactorForm + kTableTail + Lines{"$E"};
  EXPECT_EQ(file("13ANCHOR.PDT"), expected);
}

// The other point notation: the label and number in the tension table and the moments.
TEST_F(AnchorPages, PointsUnderTheNumberedNotation) {
  eng.cond.point_notation = 1;
  ASSERT_EQ(engine::anchor_pdt(), 0);
  const Lines got = file("13ANCHOR.PDT");
  EXPECT_EQ(std::count(got.begin(), got.end(), "00  Sec.1"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "01  Sec.1"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "00  a点"), 0);
}

// Two situations in use, the second only at L.W.L.: the H.W.L. row leaves its fields out.
TEST_F(AnchorPages, InactiveCaseLeavesItsFieldsOut) {
  eng.cases.case_on[0][1] = 1;
  eng.cases.case_on[1][0] = 1;
  eng.tide[1].tide_name = "H.W.L.";
  anchor_demand.t_point[1][0][0] = {10.5, 0.0};
  anchor_demand.t_point[4][0][0] = {20.25, 1.0};
  engine::anchor_pdt();
  const Lines got = file("13ANCHOR.PDT");
  const Lines expected = {"00     L.W.L.時",    "$0  VQZ_TBL22.PFM", "01  永続状態",
                          "03  変動状態(地震)", "$0  VQZ_TBL32.PFM", "00  a点",
                          "01     98.62",       "02      0.00",      "03     10.50",
                          "04      0.00",       "$0  1行.PFM",       "$0  1行.PFM",
                          "00     H.W.L.時",    "$0  VQZ_TBL22.PFM", "01  永続状態",
                          "03  変動状態(地震)", "$0  VQZ_TBL32.PFM", "00  a点",
                          "01     20.25",       "02      1.00",      "$0  1行.PFM"};
  ASSERT_GE(got.size(), 7 + expected.size());
  EXPECT_EQ(Lines(got.begin() + 7, got.begin() + 7 + expected.size()), expected);
  // CP932 with CR LF: the page's first line as bytes.
  const std::string bytes = test_support::ReadBytes(work.path() / "13ANCHOR.PDT");
  EXPECT_EQ(bytes.substr(0, 20),
            "\x83\x41\x83\x93\x83\x4A\x81\x5B\x92\xA3\x97\xCD\x82\xCC"
            "\x8E\x5A\x92\xE8\r\n");
}

// The three allowable-load forms: H30 tie rod, H30 EHD anchor, the other methods.
TEST_F(AnchorPages, AllowableLoadForms) {
  Lines got = table();
  EXPECT_EQ(Lines(got.begin() + 11, got.begin() + 14), kSafetyFactorForm);
  eng.cond.PartialFactorMethod = 2;
  eng.anchor.anchor_ta_gr[0] = 1.0, eng.anchor.anchor_ta_m[0] = 1.0,
  eng.anchor.anchor_ta_gs[0] = 2.0;
  eng.anchor.anchor_tas_pf[0] = 0.6;
  got = table();
  EXPECT_EQ(Lines(got.begin() + 11, got.begin() + 16),
            (Lines{"01     許容荷重    Ta  = γ$SR$Z/(m・γ$SS$Z)・Tys", "$2  1行.PFM",
                   "00     降伏点荷重  Tys =  500.0 (kN/本)", "$2  1行.PFM",
                   "00      許容荷重 [永続状態] Ta = 1.00/(1.00×2.00)× 500.0 =  250.0 (kN/本)"}));
  eng.anchor.anchor_kind = 1;
  got = table();
  EXPECT_EQ(Lines(got.begin() + 11, got.begin() + 14),
            (Lines{"01       降伏点荷重          Tys            =  500.0 (kN/本)", "$2  1行.PFM",
                   "00       許容荷重 [永続状態] Tas = 0.6・Tys =  250.0 (kN/本)"}));
  // The EHD anchor's bond table: its own templates and the perimeter to two decimals.
  int ank4 = 0, ank5 = 0;
  for (const auto& l : got) ank4 += l == "$0  VXM_ANK4.PFM", ank5 += l == "$0  VXM_ANK5.PFM";
  EXPECT_EQ(ank4, 1);
  EXPECT_EQ(ank5, 1);
  EXPECT_NE(std::find(got.begin(), got.end(), "02  32.00"), got.end());
}

TEST_F(AnchorPages, SelectionPage) {
  ASSERT_EQ(engine::anchorsel_pdt(), 0);
  const Lines expected = Lines{"アンカーの選定",
                               "  26  12  19   5   0   0        test",
                               "$N0 ----アンカーの検討----",
                               "$1  9行.PFM",
                               "$2  9行.PFM",
                               "08      アンカーの検討",
                               "$M0 アンカーの選定",
                               "$1  1行.PFM"} +
                         kTableHead + kSafetyFactorForm + kTableTail;  // no "$E"
  EXPECT_EQ(file("36ANCHORSEL.PDT"), expected);
}

// No demand: the page ends after the cancellation note, no selection page.
TEST_F(AnchorPages, NoDemandCancels) {
  anchor_demand.needed = 0;
  anchor_demand.t_point[0][0][0] = {0.0, 0.0};
  engine::anchor_pdt();
  const Lines got = file("13ANCHOR.PDT");
  ASSERT_GE(got.size(), 3u);
  EXPECT_EQ(
      Lines(got.end() - 3, got.end()),
      (Lines{
          "$0  3行.PFM",
          "01    ※ 壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。",
          "$E"}));
  EXPECT_EQ(engine::anchorsel_pdt(), 0);
  EXPECT_FALSE(std::filesystem::exists(work.path() / "36ANCHORSEL.PDT"));
}

// A demand of the push wave alone: the table on the selection page only, with the
// tsunami line in the label width of its name.
TEST_F(AnchorPages, TsunamiOnlyDemand) {
  auto& d = anchor_demand;
  d.needed = 0;
  d.t_design = {}, d.tv = {}, d.th = {}, d.t_anchor = {};
  d.tsunami_needed = 1;
  d.t_tsunami_m = 60.0, d.t_tsunami = 120.0, d.bond_len_t = 1492.1, d.ground_len_t = 2357.9;
  engine::anchor_pdt();
  for (const auto& l : file("13ANCHOR.PDT")) EXPECT_NE(l, "$M1 1本あたりの必要張力");
  engine::anchorsel_pdt();
  const Lines sel = file("36ANCHORSEL.PDT");
  ASSERT_GT(sel.size(), 14u);
  EXPECT_EQ(sel[8], "$M1 1本あたりの必要張力");
  EXPECT_EQ(sel[13], "00      [津波(押し波)]       60.000 × 2.000  =    120.000 (kN/本)");
  EXPECT_NE(std::find(sel.begin(), sel.end(),
                      "00      [津波(押し波)]      120.000 (kN/本)  ≦   300.0 (kN/本)  ...  OK"),
            sel.end());
}

// The tsunami anchor page ends with the table only when no ordinary case used an anchor.
TEST_F(AnchorPages, TsunamiAnchorPageEndsWithTheTableWithoutOrdinaryDemand) {
  eng.tsunami.tsunami_sw = 1;
  engine::engine_settings.page_no[34] = 34;
  auto& d = anchor_demand;
  d.tsunami_needed = 1;
  d.t_tsunami_m = 60.0, d.t_tsunami = 120.0, d.bond_len_t = 1492.1, d.ground_len_t = 2357.9;
  auto has_table = [&] {
    const Lines l = file("34TSU_ANCHOR.PDT");
    EXPECT_FALSE(l.empty());
    return std::find(l.begin(), l.end(), "$M1 1本あたりの必要張力") != l.end();
  };
  ASSERT_EQ(engine::tsu_anchor_pdt(), 0);
  EXPECT_FALSE(has_table());
  d.needed = 0;
  d.t_design = {}, d.tv = {}, d.th = {}, d.t_anchor = {};
  ASSERT_EQ(engine::tsu_anchor_pdt(), 0);
  EXPECT_TRUE(has_table());
}

// A length without a bond stress has no value (T·1000/(π·D·τa) would divide by zero): its
// row shows "----", the reason stands under its table and is counted in the section's
// keep-together line; with no length formed at all the body length is "----" too (the
// minimum is still adopted).
TEST_F(AnchorPages, LengthsWithoutABondStressAreNotFormed) {
  const std::string bond_note = "00    ※ τ$Sa$Zが0.0以下のため、テンドン付着長は算定できません。";
  const std::string ground_note =
      "00    ※ τが0.0以下のため、アンカー体長 l$Sg$Z は算定できません。";
  struct Case {
    const char* what;
    double tau_a, tau;
    const char *bond, *ground, *keep, *longest;
  } cases[] = {
      {"both given", 0.8, 0.3, "04    2461.9", "05    3890.5", "$R  16",
       "01     アンカー体長       4.0 (m)"},
      {"no tendon bond stress", 0.0, 0.3, "04      ----", "05    3890.5", "$R  17",
       "01     アンカー体長       4.0 (m)"},
      {"no skin friction", 0.8, 0.0, "04    2461.9", "05      ----", "$R  17",
       "01     アンカー体長       4.0 (m)"},
      {"neither", 0.0, 0.0, "04      ----", "05      ----", "$R  18",
       "01     アンカー体長      ---- (m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng.anchor.anchor_tau_a[0] = c.tau_a;
    eng.anchor.anchor_tau = c.tau;
    anchor_demand.bond_len[0] = c.tau_a > 0 ? 2461.9 : 0.0;
    anchor_demand.ground_len[0] = c.tau > 0 ? 3890.5 : 0.0;
    const Lines got = table();
    auto has = [&](const std::string& l) {
      return std::find(got.begin(), got.end(), l) != got.end();
    };
    EXPECT_TRUE(has(c.bond));
    EXPECT_TRUE(has(c.ground));
    EXPECT_TRUE(has(c.keep));
    EXPECT_TRUE(has(c.longest));
    EXPECT_EQ(has(bond_note), c.tau_a == 0.0);
    EXPECT_EQ(has(ground_note), c.tau == 0.0);
    EXPECT_TRUE(has("03     したがって、アンカー体長  4.0 (m)"));
  }
}

TEST_F(AnchorPages, SelectionPageThatCannotBeCreated) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  std::filesystem::create_directory(work.path() / "36ANCHORSEL.PDT");
  EXPECT_EQ(engine::anchorsel_pdt(), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "帳票-アンカー選定  PDTFile OPEN不可");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
}

// The CSV of the hand case: N 2070.211, T 262.032, ΣMv 10702.11, ΣMh 873.44 under
// V, H, MV, MH; the point's anchor components under TV, TH, MTV, MTH.
TEST_F(AnchorPages, RequiredTensionCsv) {
  auto& f = engine::stability_cases[0].sums[0];
  f.normal[0][0] = 2070.211, f.tangent[0][0] = 262.032;
  f.moment_v[0][0] = 10702.11, f.moment_h[0][0] = 873.44;
  f.tv[0] = 49.5, f.th[0] = 85.737, f.m_tv[0] = 247.5, f.m_th[0] = 685.896;
  auto& r = engine::stability_cases[0].checks[0];
  r.f_slide_plain[0][0] = 0.790, r.f_over_plain[0][0] = 12.252, r.mu_d[0] = 0.1;
  r.fs_slide[0] = 1.2, r.fs_over[0] = 1.2, r.f_slide[0][0] = 1.202, r.f_over[0][0] = 12.0;
  engine::anchor_csv();
  const Lines expected = {
      "",
      "アンカー諸元",
      ",取付位置,x,(m),5.000",
      ",,y,(m),8.000",
      ",傾角,α,(度),30.000",
      ",間隔,L,(m),2.0000",
      "",
      "必要アンカー引張力",
      ",,Tmax,TV,TH,Tmax(本)",
      ",,(kN/m),(kN/m),(kN/m),(kN/本)",
      ",常  時,99.000,49.500,85.737,198.000",
      ",地震時,0.000,0.000,0.000,0.000",
      ",波圧時,0.000,0.000,0.000,0.000",
      ",津波時,0.000,0.000,0.000,0.000",
      "",
      "対応アンカー",
      ",種別,,A-2",
      ",常時許容荷重,,250.000000",
      ",地震時許容荷重,,375.000000",
      "",
      "各ケース結果",
      ",,,,,,,,,,,,,,,,,必要アンカー張力,,,アンカー張力を考慮した結果,",
      ",,,,,,V,H,MV,MH,,F滑動,F転倒,μ,Fa滑動,Fa転倒,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,F滑動,F転倒",
      ",,,,,,(kN/m),(kN/m),(kN・m/m),(kN・m/m),,,,,,,,(kN/m),(kN/m)",
      ",L.W.L.,常  時,上載なし,a点( +0.000m 面),,2070.211,262.032,10702.110,873.440,,0.790,"
      "12.252,0.100,1.200,1.200,,98.620,0.000,,49.500,85.737,247.500,685.896,1.202,12.000"};
  EXPECT_EQ(test_support::ReadLines(work.path() / engine::kAnchorCsv), expected);
  // Column by column: the labels of the header line over the values of the row.
  const Lines head = Cells(expected[22]), row = Cells(expected[24]);
  EXPECT_EQ(head[6], "V");
  EXPECT_EQ(row[6], "2070.211");
  EXPECT_EQ(head[20], "TV");
  EXPECT_EQ(row[20], "49.500");
  EXPECT_EQ(head[25], "F転倒");
  EXPECT_EQ(row[25], "12.000");
}

// The result cells by the method: the safety factors, or under H30 the m·Sd/Rd ratios the
// verification page prints with μ and m (the terms the tensions are sized with) under
// heads that say so; a check not made (codes 2, 3) is "----", an H30 check that failed by
// its resistance (codes 4, 5) "OUT", never a 0.000 that reads as a factor.
TEST_F(AnchorPages, RequiredTensionCsvWritesTheChecksOfTheMethod) {
  auto& r = engine::stability_cases[0].checks[0];
  r.f_slide_plain[0][0] = 0.0, r.judge_slide_plain[0][0] = engine::kJudgeNoAction;
  r.f_over_plain[0][0] = 12.252, r.judge_over_plain[0][0] = engine::kJudgeOk;
  r.f_slide[0][0] = 0.0, r.judge_slide[0][0] = engine::kJudgeNegativeAction;
  r.f_over[0][0] = 12.0, r.judge_over[0][0] = engine::kJudgeOk;
  r.mu_d[0] = 0.1, r.fs_slide[0] = 1.2, r.fs_over[0] = 1.2;
  auto& h = engine::stability_cases[0].h30[0];
  h.mu = 0.6, h.m_slide = 1.0, h.m_over = 1.1;
  h.ratio_slide_plain[0] = 1.660, h.judge_slide_plain[0] = engine::kJudgeOut;
  h.ratio_over_plain[0] = 0.0, h.judge_over_plain[0] = engine::kJudgeNoResistance;
  h.ratio_slide[0] = 0.999, h.judge_slide[0] = engine::kJudgeOk;
  h.ratio_over[0] = -0.2, h.judge_over[0] = engine::kJudgeNegativeResistance;
  struct Case {
    int method;
    Lines heads, cells;  // columns 11-15 and 24-25
  } cases[] = {
      {0,
       {"F滑動", "F転倒", "μ", "Fa滑動", "Fa転倒", "F滑動", "F転倒"},
       {"----", "12.252", "0.100", "1.200", "1.200", "----", "12.000"}},
      {2,
       {"m･Sd/Rd滑動", "m･Sd/Rd転倒", "μ", "m滑動", "m転倒", "m･Sd/Rd滑動", "m･Sd/Rd転倒"},
       {"1.660", "OUT", "0.600", "1.000", "1.100", "0.999", "OUT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    eng.cond.PartialFactorMethod = c.method;
    engine::anchor_csv();
    const Lines got = test_support::ReadLines(work.path() / engine::kAnchorCsv);
    ASSERT_EQ(got.size(), 25u);
    const Lines head = Cells(got[22]), row = Cells(got[24]);
    ASSERT_EQ(head.size(), 26u);
    ASSERT_EQ(row.size(), 26u);
    for (int k = 0; k < 7; ++k) {
      const std::size_t col = k < 5 ? 11 + k : 19 + k;
      EXPECT_EQ(head[col], c.heads[k]) << col;
      EXPECT_EQ(row[col], c.cells[k]) << col;
    }
  }
}

}  // namespace
