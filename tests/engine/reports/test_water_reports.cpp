// The water tables and the residual water page: their lines against the line forms of the
// report set, from records filled by hand (the water-loads hand case: WL 0.0, R.W.L. +1.0,
// one check point at -10.0, γw 10.1, so pw = 10.1, P1 = 10.1/2 = 5.050 at 10 + 1/3,
// P2 = 10.1·10 = 101.000 at 5, ΣP 106.050, ΣM 5.050·10.333 + 101·5 = 557.182).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"
#include "engine_loads/dynamic_water.h"
#include "engine_loads/residual_water.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

class WaterReport : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::engine_settings.page_no[4] = 7;
    engine::point_label = "Sec.";
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    engine::situation_any = {};
    engine::tide_any = {};
    for (auto& t : engine::residual_water_tides) t = {};
    engine::clear_dynamic_water();
    for (auto& t : engine::backwash_wave_tides) t = {};
    eng.cond.PartialFactorMethod = 1;
    eng.cond.point_notation = 0;
    eng.cond.water_gamma = 10.1;
    const char* names[4] = {"永続状態", "変動状態(L1地震)", "変動状態(波浪)", "偶発状態"};
    for (int m = 0; m < 3; ++m)
      for (int s = 0; s < 4; ++s) eng.situation_names.name[m][s].sit_heading = names[s];
    const char* tides[4] = {"L.W.L.", "H.W.L.", "任意A", "任意B"};
    for (int t = 0; t < 4; ++t) eng.tide[t].tide_name = tides[t];
    eng.tide[0].rwl = 1.0;
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -10.0;
  }
  void TearDown() override { engine::reset_engine_tables(); }

  void on(int t, int s) {
    eng.cases.case_on[t][s] = 1;
    engine::situation_any[s] = 1;
    engine::tide_any[t] = 1;
  }
  // Set j of tide 0 as the hand case.
  void hand_set(int j, double factor = 1.0) {
    auto& tide = engine::residual_water_tides[0];
    tide.computed = 1;
    auto& lv = tide.level[j];
    lv = {0.0, 1.0, factor, 1.0, 0, 1.0, 10.1};
    auto& pr = tide.profile[j];
    pr.count = 2;
    pr.level_top = {1.0, 0.0};
    pr.level_bottom = {0.0, -10.0};
    pr.p_top = {0.0, 10.1};
    pr.p_bottom = {10.1, 10.1};
    pr.p_top_unreduced = pr.p_top;
    pr.p_bottom_unreduced = pr.p_bottom;
    pr.point[0] = pr.point[1] = 0;
    auto& ld = tide.load[j][0];
    ld.count = 2;
    ld.number = {1, 2};
    ld.kind = {3, 4};
    ld.p = {10.1, 10.1};
    ld.h = {1.0, 10.0};
    ld.force = {5.050, 101.000};
    ld.arm = {10.333, 5.0};
    ld.moment = {52.182, 505.000};
    ld.sum_force = 106.050;
    ld.sum_moment = 557.182;
  }
  Lines read(const std::string& name) { return test_support::ReadLines(dir_ / name); }
  std::string bytes(const std::string& name) { return test_support::ReadBytes(dir_ / name); }
  bool exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }

  test_support::WorkingScratchFolder dir_{"qw_water_reports"};
};

std::string cp932(const std::string& utf8) { return plat::ToCp932(utf8).value(); }

// The residual table of the hand case: set 0 in full, CP932 with CR LF, a factor set of
// another state flagged 《特性値と違う》.
TEST_F(WaterReport, ResidualCsvOfTheHandCase) {
  on(0, 0);
  hand_set(0);
  engine::residual_water_tides[0].factor_state[1] = 1;
  ASSERT_EQ(engine::residual_water_csv(), 0);
  const std::string expected_head = cp932(
      "L.W.L.時 +0.000m 【特性値】 RWLk=+1.000m γRWL=1.000 RWLd=1.000m  《特性値と同じ》\r\n"
      "\r\n"
      ",【残留水圧強度】\r\n"
      ",no,KntNo,Lv,p\r\n"
      ",0,0,1.000,0.000\r\n"
      ",1,0,0.000,10.100\r\n"
      "\r\n"
      ",【残留水圧およびモーメント】\r\n"
      ",no,,pw,h,Pw,y,Pw・y\r\n"
      ",1,0.5,10.100,1.000,5.050,10.333,52.182\r\n"
      ",2,1.0,10.100,10.000,101.000,5.000,505.000\r\n"
      ",a点<-10.000m 面>,,,,106.050,,557.182\r\n"
      "\r\n"
      "\r\n");
  const std::string all = bytes("検討点毎の残留水圧.CSV");
  ASSERT_GE(all.size(), expected_head.size());
  EXPECT_EQ(all.substr(0, expected_head.size()), expected_head);
  const Lines csv = read("検討点毎の残留水圧.CSV");
  EXPECT_EQ(csv.size(), 14u + 16u * 10u);  // the other sets: no segment, one total line
  EXPECT_EQ(csv[14],
            "L.W.L.時 +0.000m 【永続状態-滑動】 RWLk=+0.000m γRWL=0.000 RWLd=0.000m  《特性値と違う》");
  EXPECT_NE(std::find(csv.begin(), csv.end(),
                      "L.W.L.時 +0.000m 【偶発状態(津波引波)-支持力】 RWLk=+0.000m γRWL=0.000 "
                      "RWLd=0.000m  《特性値と同じ》"),
            csv.end());
}

// Two check points: the carry line after the first, none after the last; "Sec." naming.
TEST_F(WaterReport, ResidualCsvCarryAndPrefixNaming) {
  on(0, 0);
  eng.cond.point_notation = 1;
  eng.check_point_count = 2;
  eng.check_point[0].pos_y = -5.0;
  eng.check_point[1].pos_y = -10.0;
  auto& ld = engine::residual_water_tides[0].load[0];
  ld[0].sum_force = 5.05;
  ld[0].dz = 5.0;
  ld[0].carry = 25.25;
  engine::residual_water_csv();
  const Lines csv = read("検討点毎の残留水圧.CSV");
  EXPECT_EQ(Lines(csv.begin() + 7, csv.begin() + 10),
            (Lines{",Sec.1< -5.000m 面>,,,,5.050,,0.000", ",,,,,,5.000,25.250",
                   ",Sec.2<-10.000m 面>,,,,0.000,,0.000"}));
  EXPECT_EQ(csv[10], "");
}

// Dynamic table: a tide with state 2 is listed with its five sets, a tide with state 0 not;
// the crown-submerged block and the check-point rows with the crown part negated as stored.
TEST_F(WaterReport, DynamicCsv) {
  eng.tide[1].tide_level = 1.5;
  auto& tide = engine::dynamic_water_tides[1];
  tide.state = 1;
  for (int j = 0; j < 5; ++j) {
    auto& s = tide.set[j];
    s.factor = j == 0 ? 1.0 : 1.1;
    s.kh_characteristic = 0.1;
    s.kh = j == 0 ? 0.1 : 0.11;
    s.ground = -10.0;
    s.depth = 11.5;
    s.has_depth = 1;
  }
  auto& s0 = tide.set[0];
  s0.crown_submerged = 1;
  s0.crown = 1.0;
  s0.crown_depth = 0.5;
  s0.crown_force = 0.25;
  s0.crown_arm[0] = 11.2;
  s0.crown_moment[0] = -2.8;
  s0.intensity[0] = 9.5;
  s0.net_force[0] = 40.0;
  engine::dynamic_water_tides[2].state = 2;
  engine::dynamic_water_tides[3].state = 0;
  ASSERT_EQ(engine::dynamic_water_csv(), 0);
  const Lines csv = read("検討点毎の動水圧.CSV");
  ASSERT_GE(csv.size(), 14u);
  EXPECT_EQ(csv[0], " H.W.L.時  +1.500m 【特性値】khd = 1.000 × 0.100 = 0.100");
  EXPECT_EQ(csv[1], ",,（港外）,地盤高,-10.000000,,水深Ｈ,11.500000,作用する");
  EXPECT_EQ(Lines(csv.begin() + 2, csv.begin() + 7),
            (Lines{",,天端を超えて作用", "", ",静水面～天端面までの控除部分",
                   ",Lv,,y,pdw,Pdw,Hdw,DL", ",1.000000,控除（港外）"}));
  EXPECT_EQ(csv[7], ",0.500000,0.000000,0.250000,0.000000,0.000000");
  EXPECT_EQ(csv[8], "");
  EXPECT_EQ(csv[9], ",,,y,pdw,Pdw,Hdw,DL,Y,Pdw・Y");
  EXPECT_EQ(csv[10],
            ",a点 -10.000m,,0.000000,9.500000,0.000000,0.000000,0.000000,0.000000,0.000000");
  EXPECT_EQ(csv[11], ",,,,,0.250000,,,11.200000,-2.800000");
  EXPECT_EQ(csv[12], ",,,,,40.000000,,,,0.000000");
  EXPECT_EQ(csv[13], " H.W.L.時  +1.500m 【変動状態－滑動】khd = 1.100 × 0.100 = 0.110");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), ",,通常作用"), 4 + 5);
  EXPECT_EQ(std::count_if(csv.begin(), csv.end(),
                          [](const std::string& l) { return l.rfind(" 任意A時", 0) == 0; }),
            5);
  EXPECT_EQ(std::count_if(csv.begin(), csv.end(),
                          [](const std::string& l) { return l.rfind(" 任意B時", 0) == 0; }),
            0);
}

// Wave table: created empty without a backwash case; with one, the profile rows in pairs,
// the pieces and the uplift row (zeros when not considered).
TEST_F(WaterReport, WaveCsv) {
  ASSERT_EQ(engine::wave_csv(), 0);
  EXPECT_EQ(bytes("検討点毎の波圧・揚圧力.CSV"), "");
  on(0, 2);
  auto& w = engine::backwash_wave_tides[0][1];
  w.profile.count = 1;
  w.profile.kind[0] = 4;
  w.profile.point[0] = 0;
  w.profile.level_top[0] = 0.0;
  w.profile.level_bottom[0] = -10.0;
  w.profile.p_top[0] = w.profile.p_bottom[0] = -2.0;
  w.load[0].count = 1;
  w.load[0].number[0] = 1;
  w.load[0].kind[0] = 4;
  w.load[0].p[0] = -2.0;
  w.load[0].h[0] = 10.0;
  w.load[0].force[0] = -20.0;  // -2·10
  w.load[0].arm[0] = 5.0;
  w.load[0].moment[0] = -100.0;
  w.load[0].sum_force = -20.0;
  w.load[0].sum_moment = -100.0;
  engine::wave_csv();
  EXPECT_EQ(read("検討点毎の波圧・揚圧力.CSV"),
            (Lines{"L.W.L.時  +0.000m ", "", ",【波圧強度】", ",no,3 or 4,KntNo,Lv,p",
                   ",0,4,0,0.000,-2.000", ",  ,  ,  ,-10.000,-2.000", "", ",【波圧合力およびモーメント】",
                   ",no,,p,h,P,y,M", ",1,1.0,-2.000,10.000,-20.000,5.000,-100.000",
                   ",a点<-10.000m 面>,,,,-20.000,,-100.000", "", "", ",【揚圧力およびモーメント】",
                   ",検討点,,,yk,B,pu,x,pu・x",
                   ",a点<-10.000m 面>,,0.5,0.000,0.000,0.000,0.000,0.000", "", ""}));
}

TEST(WaterReportText, FactorOneChecks) {
  struct Case {
    int s, o, m, b;
    const char* text;
  } cases[] = {{0, 0, 0, 0, "滑動、転倒、支持力、平均値"},
               {1, 1, 1, 1, ""},
               {0, 1, 1, 0, "滑動、支持力"},
               {1, 1, 0, 1, "平均値"}};
  for (const Case& c : cases) EXPECT_EQ(engine::factor_one_checks(c.s, c.o, c.m, c.b), c.text);
}

// Residual water switched off: the page holds only the heading lines and the one line;
// the drawing file is still written.
TEST_F(WaterReport, ResidualPageSwitchedOff) {
  on(0, 0);
  engine::engine_settings.no_residual_water = 1;
  EXPECT_EQ(engine::zansui_pdt(), -1);
  const Lines page = read("07ZANSUI.PDT");
  ASSERT_EQ(page.size(), 7u);
  EXPECT_EQ(page[0], "残留水圧の算定");
  EXPECT_EQ(Lines(page.begin() + 2, page.end()),
            (Lines{"$M0 残留水圧の算定", "$1  1行.PFM", "$0  2行.PFM", "00   　残留水圧は作用しない",
                   "$E"}));
  EXPECT_TRUE(exists("07ZANSUI.PZA"));
}

// Status 1 and 2 of set 0: the message line only, no table.
TEST_F(WaterReport, ResidualPageStatusLines) {
  on(0, 0);
  on(1, 0);
  engine::wall_bottom_level = -12.0;
  eng.tide[1].tide_level = 1.5;
  eng.tide[1].rwl = 0.5;
  auto& t0 = engine::residual_water_tides[0];
  t0.computed = 1;
  t0.level[0] = {1.0, 1.0, 1.0, 1.0, 1, 0.0, 0.0};
  auto& t1 = engine::residual_water_tides[1];
  t1.computed = 1;
  t1.level[0] = {1.5, 0.5, 1.0, 0.5, 2, 0.0, 0.0};
  eng.tide[0].tide_level = 1.0;
  ASSERT_EQ(engine::zansui_pdt(), 0);
  const Lines page = read("07ZANSUI.PDT");
  EXPECT_EQ(Lines(page.begin() + 4, page.end()),
            (Lines{"$M1  L.W.L. +1.000m (R.W.L.= +1.000m)", "$0  2行.PFM",
                   "00    水位差 0.0 のため、残留水圧は作用しない。前面水位=+1.000m  残留水位=+1.000m",
                   "$M1  H.W.L. +1.500m (R.W.L.= +0.500m)", "$0  2行.PFM",
                   "00    残留水位が堤体底面より下に位置するため残留水圧は作用しない。堤体底面=-12.000m",
                   "$E"}));
}

// H19 with every factor 1.0: only set 0, then the note with the names padded to the
// longest name in CP932 bytes ("変動状態(L1地震)" 16 bytes); the earthquake's list never
// names the mean value. Set 7 is never written even with a factor state of 1.
TEST_F(WaterReport, ResidualPageAllFactorsOne) {
  on(0, 0);
  on(0, 1);
  hand_set(0);
  engine::residual_water_tides[0].factor_state[7] = 1;
  ASSERT_EQ(engine::zansui_pdt(), 0);
  const Lines page = read("07ZANSUI.PDT");
  const Lines expected{"$M1  L.W.L. +0.000m (R.W.L.= +1.000m)",
                       "$0  1行.PFM",
                       "$M2 残留水位(特性値)  +1.000m",
                       "$0  1行.PFM",
                       "$0  2行.PFM",
                       "00     水位差 = 1.000 - 0.000 = 1.000 (m)",
                       "01     残留水圧強度 pw = 1.000×10.100 = 10.100 (kN/m$U2$Z)",
                       "$0                  ZSU000.PZK",
                       "$R  6",
                       "$0  VXM_ZSU4.PFM",
                       "01  P$SWk$Z",
                       "02  P$SWk$Z・y",
                       "$0  VXM_ZSU5.PFM",
                       "01  1",
                       "02  1/2 ×  10.100 ×  1.000 ",
                       "03       5.050",
                       "04    10.333",
                       "05        52.182",
                       "$0  VXM_ZSU5.PFM",
                       "01  2",
                       "02         10.100 × 10.000 ",
                       "03     101.000",
                       "04     5.000",
                       "05       505.000",
                       "$0  VXM_ZSU6.PFM",
                       "01  a点(-10.000m)",
                       "03     106.050",
                       "05       557.182",
                       "$0  1行.PFM",
                       "$2  2行.PFM",
                       "00   ※ 以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値となる。",
                       "01      よって、各照査時の残留水圧の設計用値として特性値を使用する。",
                       "$2  1行.PFM",
                       "00        永続状態          滑動、転倒、支持力、平均値",
                       "$2  1行.PFM",
                       "00        変動状態(L1地震)  滑動、転倒、支持力",
                       "$2  2行.PFM",
                       "$E"};
  EXPECT_EQ(Lines(page.begin() + 4, page.end()), expected);
}

// design_rwl_line in both forms, from the water-loads hand case of the head-difference
// form (RWLd = WL + (RWL - WL)·γ = 0.5 + (1.0 - 0.5)·1.1 = 1.050), the same with the front
// level below zero (-0.2 + (0.3 + 0.2)·1.05 = 0.325: the negative term in parentheses) and
// the level form with the mean-value symbol (1.1 × 1.0; 1.1 × -0.5 = -0.55).
TEST_F(WaterReport, DesignLevelLine) {
  auto head = [](double wl, double rwl, double g) { return wl + (rwl - wl) * g; };
  {
    engine::PageWriter page;
    ASSERT_TRUE(page.Open(dir_ / "a.PDT"));
    eng.cond.rwl_factor_mode = 1;
    engine::design_rwl_line(page, head(0.5, 1.0, 1.1), 1.0, 0.5, 1.1, 0, 0, 0);
    engine::design_rwl_line(page, head(-0.2, 0.3, 1.05), 0.3, -0.2, 1.05, 0, 1, 1);
    eng.cond.rwl_factor_mode = 0;
    engine::design_rwl_line(page, 1.1 * 1.0, 1.0, 0.5, 1.1, 1, 2, 1);
    engine::design_rwl_line(page, 1.1 * -0.5, -0.5, 0.5, 1.1, 1, 2, 1);
    page.Close();
  }
  EXPECT_EQ(
      read("a.PDT"),
      (Lines{"$M2 滑動用(永続状態) 残留水位  +1.050m", "$0  1行.PFM",
             "00     RWL$Sd$Z = WL + (RWL-WL)・γ$SRWL$Z = 0.500 + (1.000 - 0.500) × 1.10 = +1.050 (m)",
             "$M2 転倒用(永続状態) 残留水位  +0.325m", "$1  1行.PFM",
             "00     RWL$Sd$Z = WL + (RWL-WL)・γ$SRWL$Z = -0.200 + (0.300 - (-0.200)) × 1.05 = +0.325 (m)",
             "$M2 平均値(変動状態(L1地震)) 残留水位  +1.100m", "$1  1行.PFM",
             "00     RWL$Sd$Z = μ$SRWL$Z/RWL$Sk$Z・RWL = 1.10 ×1.000 = +1.100 (m)",
             "$M2 平均値(変動状態(L1地震)) 残留水位  -0.550m", "$1  1行.PFM",
             "00     RWL$Sd$Z = μ$SRWL$Z/RWL$Sk$Z・RWL = 1.10 ×(-0.500) = -0.550 (m)"}));
}

}  // namespace

namespace {

// A computed earthquake tide 0: kh 0.1 (characteristic), sets 1, 2, 4 at γ 1.2 (kh 0.12),
// the mean set 3 also applied; one check point with its pressure.
void dynamic_tide(int state) {
  eng.cases.case_on[0][1] = 1;
  engine::situation_any[1] = 1;
  eng.cond.seismic_dwp_sw = 1;
  engine::engine_settings.page_no[10] = 12;
  auto& tide = engine::dynamic_water_tides[0];
  tide.state = state;
  tide.factor_applied = {0, 1, 1, 1, 1};
  for (int j = 0; j < 5; ++j) {
    auto& s = tide.set[j];
    s.kh_characteristic = 0.1;
    s.factor = j == 0 ? 1.0 : 1.2;
    s.kh = j == 0 ? 0.1 : 0.12;
    s.has_depth = 1;
    s.net_force[0] = 10.0;
  }
}

int count(const Lines& l, const std::string& s) {
  return static_cast<int>(std::count(l.begin(), l.end(), s));
}

// H19: sets 0, 1, 2, 4 on the page, never the mean set 3; every set drawn.
TEST_F(WaterReport, DynamicPageSetsUnderH19) {
  dynamic_tide(1);
  ASSERT_EQ(engine::dosui_pdt(), 0);
  const Lines page = read("12DOSUI.PDT");
  EXPECT_EQ(page[4], "$0  VQZ_DS01.PFM    VQZ_DS01.PZK");
  EXPECT_EQ(page[5], "$2  1行.PFM");
  EXPECT_EQ(count(page, "$M2 特性値 設計震度 Kh=0.100"), 1);
  EXPECT_EQ(count(page, "$M2 滑動用(変動状態(L1地震))設計震度"), 1);
  EXPECT_EQ(count(page, "00     k$Shd$Z = γ$Skh$Z・k$Shk$Z = 1.20×0.100 = 0.120"), 3);
  EXPECT_EQ(count(page, "$0                  DSU003.PZK"), 0);
  EXPECT_EQ(count(page, "$0                  DSU004.PZK"), 1);
  EXPECT_EQ(count(page, "$0  VQZ_DS07.PFM"), 4);
  const Lines pza = read("12DOSUI.PZA");
  EXPECT_EQ(count(pza, "DSU003.PZK"), 1);
}

// Safety-factor method: one set with Kh and w0 given on the page; the tide at the wall
// bottom prints its note only.
TEST_F(WaterReport, DynamicPageSafetyFactorAndTideAtBottom) {
  dynamic_tide(1);
  eng.cond.PartialFactorMethod = 0;
  eng.cond.kh[3] = 0.15;
  engine::dosui_pdt();
  Lines page = read("12DOSUI.PDT");
  EXPECT_EQ(Lines(page.begin() + 5, page.begin() + 7), (Lines{"03   0.150", "04  10.100"}));
  EXPECT_EQ(count(page, "$0  VQZ_DS08.PFM"), 1);
  EXPECT_EQ(count(page, "$M2 特性値 設計震度 Kh=0.100"), 0);

  engine::wall_bottom_level = -12.0;
  engine::dynamic_water_tides[0].state = 2;
  engine::dynamic_water_tides[0].set[0].water_level = -12.5;
  engine::dosui_pdt();
  page = read("12DOSUI.PDT");
  EXPECT_EQ(count(page, "00   前面潮位(-12.500m)が壁体底面(-12.000m)より下に位置するため動水圧は作用しない"),
            1);
  EXPECT_EQ(count(page, "$0  VQZ_DS08.PFM"), 0);
}

// The crown rows of the page are negated; the CSV keeps them as stored.
TEST_F(WaterReport, DynamicCrownRowsNegatedOnThePage) {
  dynamic_tide(1);
  auto& s = engine::dynamic_water_tides[0].set[0];
  s.crown_submerged = 1;
  s.crown_force = 0.25;
  s.crown_moment[0] = 2.8;
  engine::dosui_pdt();
  const Lines page = read("12DOSUI.PDT");
  EXPECT_EQ(count(page, "01     控除"), 1);  // set 0 alone has the crown submerged
  EXPECT_EQ(count(page, "04   -0.250"), 2);  // the crown part's table and the row
  EXPECT_EQ(count(page, "07    -2.800"), 1);
}

TEST(WaterReportText, DynamicUnitFactorNames) {
  EXPECT_EQ(engine::dosui_unit_factor_names(0, 0, 0), "滑動、転倒、支持力");
  EXPECT_EQ(engine::dosui_unit_factor_names(0, 0, 1), "滑動、転倒");
  EXPECT_EQ(engine::dosui_unit_factor_names(1, 0, 0), "転倒、支持力");
  EXPECT_EQ(engine::dosui_unit_factor_names(1, 1, 0), "支持力");
  EXPECT_EQ(engine::dosui_unit_factor_names(1, 1, 1), "");
}

// The installed row templates as the viewer fills them: a field's text, padded with blanks
// to the field's width; a longer text pushes the rest of the line right. The column where
// the text of field nn ends on the filled template line.
int end_column(const std::string& pfm, const std::map<int, std::string>& fields, int nn) {
  const Lines t =
      test_support::ReadLines(std::filesystem::path(QW_SOURCE_DIR) / "data" / "templates" / pfm);
  if (t.size() < 3) return -1;
  std::string line;
  const std::regex field(R"(\{(\d\d)(:(\d+))?\}|\{_\})");
  std::string_view rest = t[2];
  int end = -1;
  for (std::cmatch m; std::regex_search(rest.data(), rest.data() + rest.size(), m, field);
       rest.remove_prefix(m.position(0) + m.length(0))) {
    line.append(rest.substr(0, m.position(0)));
    if (!m[1].matched) continue;
    const int n = std::stoi(m[1].str());
    const auto it = fields.find(n);
    const std::string text = it == fields.end() ? std::string() : it->second;
    line += text;
    if (n == nn) end = plat::Cp932Length(line);
    if (m[3].matched) {
      const int width = std::stoi(m[3].str());
      line.append(std::max(0, width - plat::Cp932Length(text)), ' ');
    }
  }
  return end;
}

// Piece rows of both forms of "02" (a triangle's "1/2 ×" or a rectangle's blanks before
// "%8.3f ×%7.3f ", 25 and 24 or 25 columns, × taking two) keep the force, arm and moment
// columns of the totals and carries under them.
TEST(WaterTemplates, PieceRowsKeepTheColumnsOfTheirTotals) {
  struct Table {
    const char *piece, *total, *carry, *rectangle;
  } tables[] = {{"VXM_ZSU5.PFM", "VXM_ZSU6.PFM", "VXM_ZSU7.PFM", "     "},
                {"VQZ_HTB02.PFM", "VQZ_HTB03.PFM", "VQZ_HTB04.PFM", "      "}};
  const std::string pq = "  10.100 ×  1.000 ";  // "%8.3f ×%7.3f "
  const std::map<int, std::string> total = {
      {1, "a点(-10.000m)"}, {3, "   106.050"}, {5, "     557.182"}};
  const std::map<int, std::string> carry = {{4, "  10.500"}, {5, "    1113.525"}};
  for (const Table& t : tables) {
    for (const std::string& pair : {"1/2 ×" + pq, t.rectangle + pq}) {
      SCOPED_TRACE(std::string(t.piece) + " [" + pair + "]");
      const std::map<int, std::string> piece = {
          {1, "  1"}, {2, pair}, {3, "     5.050"}, {4, "  10.333"}, {5, "      52.182"}};
      EXPECT_EQ(end_column(t.piece, piece, 3), end_column(t.total, total, 3));
      EXPECT_EQ(end_column(t.piece, piece, 4), end_column(t.carry, carry, 4));
      EXPECT_EQ(end_column(t.piece, piece, 5), end_column(t.total, total, 5));
      EXPECT_EQ(end_column(t.piece, piece, 5), end_column(t.carry, carry, 5));
    }
  }
}

}  // namespace

namespace {

// One uniform backwash segment of -2.0 kN/m² from 0.0 to -10.0 at scale 10 and pressure
// scale 50 beside x0 = 1000, bottom -10.0 at y 600, p_min -4.0:
// X(-2.0) = 1000 - trunc((-2.0 + 4.0)·50) = 900, Y(0.0) = 600 - 100 = 500, Y(-10.0) = 600.
TEST_F(WaterReport, WavePressureDiagramOutlineAndArrows) {
  engine::WaveProfile pr;
  pr.count = 1;
  pr.kind[0] = 4;
  pr.point[0] = 0;
  pr.level_top[0] = 0.0;
  pr.level_bottom[0] = -10.0;
  pr.p_top[0] = pr.p_bottom[0] = -2.0;
  pr.p_top_unreduced[0] = pr.p_bottom_unreduced[0] = -2.0;
  {
    engine::DrawingWriter out;
    ASSERT_TRUE(out.Open(dir_ / "w.PZA"));
    out.Begin("HZU01.PZK", 46, 8);
    engine::draw_wave_pressure(out, pr, -4.0, 0.0, -10.0, 0.0, 50.0, 10.0, 1000, 600, 0, 1);
    out.End();
    out.Close();
  }
  const Lines d = read("w.PZA");
  EXPECT_EQ(count(d, "L 1000  500  900  500 0 3"), 1);
  EXPECT_EQ(count(d, "L  900  500  900  600 0 3"), 1);
  EXPECT_EQ(count(d, "L  900  600 1000  600 0 3"), 1);
  EXPECT_EQ(count(d, "L 1000  500 1000  600 0 3"), 1);  // the wall line
  EXPECT_EQ(count(d, " -2.000 kN/m\\U2"), 2);  // the top and the bottom value
  EXPECT_EQ(count(d, "10.000"), 1);              // the segment height
}

}  // namespace

namespace {

// Uplift under a toe pair (front 0.0, rear 10.0 at level -10.0), pu 5.0 at u_scale 20:
// the triangle's front side runs from Y(-10) = 600 down to 600 + 20·5 = 700 at
// X(0) = 1400; a point without width gets nothing.
TEST_F(WaterReport, UpliftTriangle) {
  eng.check_point_count = 2;
  eng.uplift_toes[0] = {0.0, -10.0, 10.0, -10.0};
  std::array<engine::WaveUplift, engine::kCheckPoints> up{};
  up[0].pu = 5.0;
  up[0].width = 10.0;
  up[1].pu = 5.0;
  {
    engine::DrawingWriter out;
    ASSERT_TRUE(out.Open(dir_ / "u.PZA"));
    out.Begin("HZU01.PZK", 46, 8);
    engine::draw_uplift(out, up, 1400, 600, 0.0, -10.0, 10.0, 20.0);
    out.End();
    out.Close();
  }
  const Lines d = read("u.PZA");
  EXPECT_EQ(count(d, "L 1400  600 1400  700 0 1"), 1);
  EXPECT_EQ(count(d, "L 1400  700 1500  600 0 1"), 1);
  EXPECT_EQ(count(d, "L 1500  600 1400  600 0 1"), 1);
  EXPECT_EQ(count(d, "5.000 kN/m\\U2"), 1);
}

}  // namespace

namespace {

// The drawing of tide level t is named after record 2t + 1; only backwash cases on.
TEST_F(WaterReport, BackwashDrawingNames) {
  engine::engine_settings.page_no[5] = 5;
  for (int t : {0, 1, 3}) on(t, 2);
  on(2, 0);
  engine::haatsu_pza();
  const Lines d = read("05HAATSU.PZA");
  EXPECT_EQ(count(d, "HZU01.PZK"), 1);
  EXPECT_EQ(count(d, "HZU03.PZK"), 1);
  EXPECT_EQ(count(d, "HZU05.PZK"), 0);
  EXPECT_EQ(count(d, "HZU07.PZK"), 1);
}

}  // namespace
