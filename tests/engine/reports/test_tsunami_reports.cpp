// The tsunami outputs against their line forms, from records filled by hand: the result
// file, the CSV tables (chained and direct), the page lines with their $R counts, the uplift
// figure and the level columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_checks/anchor.h"
#include "engine_checks/tsunami.h"
#include "engine_control/block_points.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

bool has(const Lines& lines, const std::string& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}

class TsunamiReport : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    engine::clear_tsunami_wave();
    engine::clear_tsunami_weights();
    engine::clear_tsunami_overturning();
    engine::tsunami_chain = {};
    eng.cond.standard = 1;
    eng.cond.title = "T1";
    eng.tsunami.tsunami_sw = 1;
    eng.tsunami.tsunami_overturn_sf = 1.2;
    auto& c = eng.tsunami.tide[2];
    c.tt_on = 1;
    c.tt_level = 1.5;
    c.tt_name = "津波";
    c.tt_formula = 2;
  }
  void TearDown() override { engine::reset_engine_tables(); }
  // One plane at −10 with reference (10, −10) and the hand case's results in case 2.
  void one_point() {
    eng.tsunami_point_count = 1;
    auto& tp = eng.tsunami_point[0];
    tp.x = 10.0;
    tp.y = tp.front_y = tp.rear_y = -10.0;
    tp.rear_x = 10.0;
    auto& o = engine::tsunami_overturning_rec[2][0];
    o.mr = o.mw = 12000.0;
    o.mo = 9280.027;
    o.f = 1.293;
    o.fa = 1.2;
  }
};

TEST_F(TsunamiReport, ResultFile) {
  test_support::WorkingScratchFolder work("qw_vxmres_t");
  ASSERT_EQ(engine::write_tsunami_result_file(), 0);
  EXPECT_EQ(test_support::ReadLines(work / "VXMRES_T.DAT"),
            (Lines{"0,0,0,\"T1\"", "2", "   1.500 , \"津波\"", " [静水圧差式]"}));
  one_point();
  eng.tsunami.tide[2].tt_formula = 3;
  eng.tsunami.tide[2].tt_overflow = 1;
  ASSERT_EQ(engine::write_tsunami_result_file(), 0);
  EXPECT_EQ(test_support::ReadLines(work / "VXMRES_T.DAT"),
            (Lines{"1,0,0,\"T1\"", "2", "   1.500 , \"津波\"", " [水工研式:浸水深より計算]",
                   "10.000,-10.000,12000.000,9280.027,1.293,0,0.000,0.000,0.000,0,1.200"}));
  const std::string bytes = test_support::ReadBytes(work / "VXMRES_T.DAT");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(engine::tsunami_formula_label(7, 0), "");
}

// A title and a tsunami level's name with double quotes: full-width inside their items.
TEST_F(TsunamiReport, ResultFileQuotesInUserTextsAreFullWidth) {
  test_support::WorkingScratchFolder work("qw_vxmres_t_quotes");
  eng.cond.title = "\"A\"案";
  eng.tsunami.tide[2].tt_name = "津波\"1\"";
  ASSERT_EQ(engine::write_tsunami_result_file(), 0);
  EXPECT_EQ(test_support::ReadLines(work / "VXMRES_T.DAT"),
            (Lines{"0,0,0,\"＂A＂案\"", "2", "   1.500 , \"津波＂1＂\"", " [静水圧差式]"}));
}

TEST_F(TsunamiReport, CsvSections) {
  test_support::WorkingScratchFolder work("qw_tsu_csv");
  one_point();
  eng.tsunami_point_count = 2;
  eng.tsunami_point[1] = eng.tsunami_point[0];
  eng.tsunami_point[0].y = eng.tsunami_point[0].front_y = 0.0;
  auto& s = engine::tsunami_weights_rec.sums.point[0];
  s.count = 1;
  s.block[0] = 1;
  std::snprintf(s.letter[0], engine::kLetterField, "B");
  std::snprintf(s.name[0], engine::kSumNameBytes, "矩形");
  s.w_char[0] = s.w_base[0] = s.w_design[0] = s.sum_w = 2400.0;
  s.factor[0] = 1.0;
  s.arm_x1[0] = 5.0;
  s.mom_x1[0] = s.sum_mom_x1 = 12000.0;
  s.dx1 = 0.0;
  engine::tsunami_chain.ok = 1;
  ASSERT_EQ(engine::tsunami_csv(), 0);
  Lines csv = test_support::ReadLines(work / engine::kTsunamiCsv);
  EXPECT_EQ(csv[0], "【津波押波時】検討点毎の津波・揚圧力");
  EXPECT_EQ(csv[1], "津波  +1.500m [静水圧差式]");
  EXPECT_TRUE(has(csv, ",,,,,,,,,山と港外,,谷と港内,,,Kh=0.000,山と港外,,谷と港内,"));
  EXPECT_TRUE(has(csv, ",1,B,矩形,2400.000,1.000,2400.000,1.000,2400.000,5.000,12000.000,0.000,0.000,,0.000,0.000,0.000,0.000,0.000"));
  EXPECT_TRUE(has(csv, ",a点 <  +0.000m 面 >,,,,,,,2400.000,,12000.000,,0.000,,0.000,,0.000,,0.000"));
  // No anchor at the point: no check with it, its cells "----" (not a 0 and a code 0 of OK).
  EXPECT_TRUE(has(csv, ",\"a点 <+10.000, +0.000>\",12000.000,0.000,0.000,0.000,12000.000,9280.027,1.293, 0,,----,----,----,----,----,----"));
  EXPECT_TRUE(has(csv, ",a点< +0.000m 面>,,0.5,0.000,0.000,0.000,0.000,0.000"));
  // A broken chain: the heads under every point's label.
  engine::tsunami_chain.ok = 0;
  ASSERT_EQ(engine::tsunami_csv(), 0);
  csv = test_support::ReadLines(work / engine::kTsunamiCsv);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,"), 2);
  EXPECT_TRUE(has(csv, ",b点 < -10.000m 面 >"));
  EXPECT_TRUE(has(csv, ",,1,B,矩形,2400.000,1.000,2400.000,1.000,2400.000,5.000,12000.000,0.000,0.000,,0.000,0.000,0.000,0.000,0.000"));
}

TEST_F(TsunamiReport, PagesAndKeepTogetherCounts) {
  test_support::WorkingScratchFolder work("qw_tsu_pages");
  one_point();
  auto& f = engine::tsunami_forces[2][0];
  f.count = 2;
  f.number = {1, 2};
  f.kind = {3, 4};
  f.p = {7.41, 22.229};
  f.h = {2.0, 10.0};
  ASSERT_EQ(engine::tsunami_pdts(0), 0);
  EXPECT_FALSE(std::filesystem::exists(work / "30TSU_AISHI.PDT"));
  const Lines hp = test_support::ReadLines(work / "31TSU_HAATSU.PDT");
  EXPECT_EQ(hp[0], "津波波力および揚圧力の算定");
  EXPECT_TRUE(has(hp, "$M1 津波  +1.500m [静水圧差式]"));
  EXPECT_TRUE(has(hp, "$0                  TSUHZU02.PZK"));
  // 4 + (2 pieces + 1) + 0 transfers; the uplift table: 1 point + 4.
  EXPECT_TRUE(has(hp, "$R  7"));
  EXPECT_TRUE(has(hp, "$R  5"));
  EXPECT_TRUE(has(hp, "02   1/2 ×   7.410 ×  2.000 "));
  EXPECT_TRUE(has(hp, "02           22.229 × 10.000 "));
  EXPECT_TRUE(has(hp, "02  作用しない            "));
  const Lines tp = test_support::ReadLines(work / "35TSU_TENTOU.PDT");
  EXPECT_TRUE(has(tp, "00   a点 <-10.000m 面> 基準(+10.000,-10.000)"));
  EXPECT_TRUE(has(tp, "01   合  計"));
  EXPECT_TRUE(has(tp, "03     1.293 "));
  EXPECT_TRUE(has(tp, "05  ... OK "));
  EXPECT_TRUE(has(tp, "06  ≧ "));
  EXPECT_NE(tp.back(), "$E");
  const Lines mp = test_support::ReadLines(work / "30TSU_MATOME.PDT");
  EXPECT_TRUE(has(mp, "02       1.293 ≧ 1.20"));
  // No buoyancy, no anchor: neither page.
  EXPECT_FALSE(std::filesystem::exists(work / "33TSU_FURYOK.PDT"));
  EXPECT_FALSE(std::filesystem::exists(work / "34TSU_ANCHOR.PDT"));
}

// An overturning moment of zero or less forms no factor (codes 2 and 3): the summary, the
// overturning page and the table show "----" and the reason other pages give, with no
// relation to the allowable and no verdict; with the anchor it is the anchored check's.
TEST_F(TsunamiReport, MomentOfZeroOrLessFormsNoFactor) {
  test_support::WorkingScratchFolder work("qw_tsu_not_formed");
  const std::string reason = "転倒モーメントが0.0以下のため省略";
  struct Row {
    const char* what;
    double mo;
    int judge, anchor;
  };
  for (const Row& row : {Row{"no moment", 0.0, 2, 0}, Row{"negative", -105.554, 3, 0},
                         Row{"anchored, negative", -105.554, 3, 1}}) {
    SCOPED_TRACE(row.what);
    one_point();
    auto& o = engine::tsunami_overturning_rec[2][0];
    o.mo = row.mo;
    o.f = 0.0;
    o.judge = row.judge;
    o.anchor = row.anchor;
    o.mo_a = row.mo;
    o.mr_a = o.mr;
    o.judge_a = row.judge;
    o.f_a = 0.0;
    ASSERT_EQ(engine::tsunami_pdts(0), 0);
    const Lines mp = test_support::ReadLines(work / "30TSU_MATOME.PDT");
    // The dashes end where a factor's digits end ("02       1.293 ≧ 1.20"), a blank before
    // the reason.
    EXPECT_TRUE(has(mp, "02        ---- " + reason));
    EXPECT_EQ(std::string("02        ----").size(), plat::CFormat("02    %8.3f", 1.293).size());
    const Lines tp = test_support::ReadLines(work / "35TSU_TENTOU.PDT");
    const auto at = std::find(tp.begin(), tp.end(), "$0  VXM_TSUAN03.PFM");
    ASSERT_NE(at, tp.end());
    EXPECT_EQ(Lines(at + 1, std::min(at + 7, tp.end())),
              (Lines{"01    12000.000", plat::CFormat("02  %11.3f", row.mo), "03      ----",
                     "04  ", "05  " + reason, "06  "}));
    for (const std::string& l : mp) EXPECT_EQ(l.find("≧"), std::string::npos) << l;
    ASSERT_EQ(engine::tsunami_csv(), 0);
    const Lines csv = test_support::ReadLines(work / engine::kTsunamiCsv);
    const std::string head = ",\"a点 <+10.000,-10.000>\",12000.000,0.000,0.000,0.000,12000.000," +
                             plat::CFormat("%1.3f", row.mo) + ",----," +
                             plat::CFormat("%2d", row.judge) + ",,";
    EXPECT_TRUE(has(csv, head + (row.anchor == 1 ? "0.000,0.000,12000.000," +
                                                       plat::CFormat("%1.3f", row.mo) +
                                                       ",----," + std::to_string(row.judge)
                                                 : std::string("----,----,----,----,----,----"))))
        << ::testing::PrintToString(csv);
  }
}

// The anchor page says why a point the anchor would weaken is sized no tension.
TEST_F(TsunamiReport, AnchorPageSaysWhereTheAnchorLowersTheFactor) {
  test_support::WorkingScratchFolder work("qw_tsu_anchor_lowers");
  one_point();
  eng.anchor.anchor_sw = 1;
  engine::anchor_demand.tsunami_needed = 1;
  engine::anchor_demand.needed = 1;
  engine::anchor_demand.t_tsunami_m = 130.0;
  engine::tsunami_anchor_rec = engine::TsunamiAnchorTension{};
  engine::tsunami_anchor_rec.lowers[2][0] = 1;
  ASSERT_EQ(engine::tsu_anchor_pdt(), 0);
  EXPECT_TRUE(has(test_support::ReadLines(work / "34TSU_ANCHOR.PDT"),
                  "00      a点      0.000 (kN/m)  ※アンカーにより転倒安全率が低下するため張力を考慮しない"));
  engine::tsunami_anchor_rec.lowers[2][0] = 0;
  ASSERT_EQ(engine::tsu_anchor_pdt(), 0);
  EXPECT_TRUE(has(test_support::ReadLines(work / "34TSU_ANCHOR.PDT"), "00      a点      0.000 (kN/m)"));
  engine::anchor_demand = engine::AnchorDemand{};
}

// The wave-pressure strength by Tanimoto's formula prints hc and p2 with its terms, each
// from the closed form: η* = 3 aI, hc = min(crown - SWL, η*), p1 = 2.2 ρ0 g aI,
// p2 = (1 - hc/η*) p1; with the crown at or below the still water level p2 is not used.
TEST_F(TsunamiReport, TanimotoStrengthPrintsHcAndP2WithItsTerms) {
  test_support::WorkingScratchFolder work("qw_tsu_tanimoto");
  one_point();
  auto r3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  struct Case {
    double ai, crown;
    bool p2_used;
  };
  for (const Case& c : {Case{1.0, 2.0, true}, Case{1.0, 5.0, true}, Case{1.5, -0.5, false}}) {
    SCOPED_TRACE(c.crown);
    auto& t = eng.tsunami.tide[2];
    t.tt_formula = 0, t.tt_ai = c.ai, t.tt_level = 0.0;
    engine::crown_level_used = c.crown;
    engine::wall_bottom_level = -10.0;
    engine::tsunami_profile(2, engine::tsunami_params[2], engine::tsunami_profiles[2]);
    ASSERT_EQ(engine::tsunami_pdts(0), 0);
    const Lines hp = test_support::ReadLines(work / "31TSU_HAATSU.PDT");
    const double eta = 3.0 * c.ai, hc0 = c.crown - 0.0, hc = std::min(hc0, eta);
    const double p1 = r3(2.2 * 1.03 * 9.81 * c.ai), p2 = r3((1.0 - hc / eta) * p1);
    EXPECT_TRUE(has(hp, "$0  VXM_TSUHT01.PFM"));
    EXPECT_TRUE(has(hp, plat::CFormat("07  %7.3f", hc0)));
    EXPECT_TRUE(has(hp, plat::CFormat("08  %7.3f", hc)));
    EXPECT_TRUE(has(hp, c.p2_used ? plat::CFormat("09   = (1 - %1.3f / %1.3f) × %1.3f = %1.3f "
                                                  "(kN/m$U2$Z)",
                                                  hc, eta, p1, p2)
                                  : std::string("09      (h$Sc$Z ≦ 0: 天端が静水面以下のため用いない)")));
  }
}

TEST_F(TsunamiReport, UpliftFigureAndLevelColumn) {
  test_support::WorkingScratchFolder work("qw_tsu_draw");
  one_point();
  auto& u = engine::tsunami_uplifts[2][0];
  u.q = 10.0;
  u.width = 10.0;
  engine::crown_level_used = 2.0;
  engine::wall_bottom_level = -10.0;
  {
    engine::DrawingWriter out;
    ASSERT_TRUE(out.Open("u.PZK"));
    // s 10 units a metre, sp 5 units a kN/m2, base −20: P1 (1400, 800), P2 (1400, 850), P4 (1500, 800).
    engine::tsu_uplift_diagram(out, engine::tsunami_uplifts[2], 1400, 900, 0.0, -20.0, 10.0, 5.0);
    out.Close();
  }
  const Lines ul = test_support::ReadLines(work / "u.PZK");
  ASSERT_GE(ul.size(), 4u);
  EXPECT_EQ(ul[0], "L 1400  800 1400  850 0 3");
  EXPECT_EQ(ul[1], "L 1400  850 1500  850 0 3");
  EXPECT_TRUE(has(ul, "K 1390  840   50   50 90 2"));
  EXPECT_TRUE(has(ul, "10.000 kN/m\\U2"));
  // Head lines: (900 + 400)/100 = 13 while the figure (to 850) fits; at sp 50 it reaches
  // 800 + 500 and its text 50 more: 14 lines.
  EXPECT_EQ(engine::haatsu_lines(engine::tsunami_uplifts[2], 900, 10.0, -20.0, 5.0), 13);
  EXPECT_EQ(engine::haatsu_lines(engine::tsunami_uplifts[2], 900, 10.0, -20.0, 50.0), 14);
  {
    engine::DrawingWriter out;
    ASSERT_TRUE(out.Open("l.PZK"));
    // SWL +1.5, plane a at −10, crown +2.0 (bottom −10 coincides with the plane).
    engine::tsu_level_column_left(out, 800, 1000, 10.0, -10.0, 2, -1);
    out.Close();
  }
  const Lines ll = test_support::ReadLines(work / "l.PZK");
  // Sorted from high to low: crown (y 880), SWL (885 → pushed to 960), plane (1000 → 1040).
  EXPECT_TRUE(has(ll, "L  800  880  775  880 0 2"));
  EXPECT_TRUE(has(ll, "   +2.000"));
  EXPECT_TRUE(has(ll, "L  775  885  750  960 0 2"));
  EXPECT_TRUE(has(ll, " 津波  +1.500"));
  EXPECT_TRUE(has(ll, "  a点   -10.000"));
  EXPECT_EQ(std::count_if(ll.begin(), ll.end(), [](const std::string& l) { return l.rfind("K ", 0) == 0; }), 3);
}

}  // namespace
