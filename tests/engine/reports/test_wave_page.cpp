// The wave page 波力の算定: its sections against the line forms of the report set, from
// backwash records filled by hand. Hand case: one check point at -10.0, γw 10.1, uniform
// model with H 2.0: p' = 0.5·10.1·2.0 = 10.100 from 1.0 (still water level 0.0 - 0.5H)
// down to -10.0: pieces 1/2·10.1·1.0 = 5.050 at 10 + 1/3 and 10.1·9.0 = 90.900 at 4.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_checks/stability.h"
#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;
using plat::CFormat;

int count(const Lines& l, const std::string& s) {
  return static_cast<int>(std::count(l.begin(), l.end(), s));
}

// The lines that follow the first occurrence of `from`, n of them.
Lines after(const Lines& l, const std::string& from, int n) {
  auto it = std::find(l.begin(), l.end(), from);
  if (it == l.end() || l.end() - it <= n) return {};
  return Lines(it + 1, it + 1 + n);
}

class WavePage : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::engine_settings.page_no[5] = 9;
    engine::point_label = "Sec.";
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    engine::situation_any = {};
    engine::tide_any = {};
    for (auto& t : engine::backwash_wave_tides) t = {};
    for (auto& c : engine::stability_cases) c = {};
    eng.cond.PartialFactorMethod = 0;
    eng.cond.water_gamma = 10.1;
    const char* tides[4] = {"L.W.L.", "H.W.L.", "任意A", "任意B"};
    for (int t = 0; t < 4; ++t) eng.tide[t].tide_name = tides[t];
    eng.tide[1].tide_level = 1.5;
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -10.0;
    engine::wall_bottom_level = -10.0;
  }
  void TearDown() override { engine::reset_engine_tables(); }

  // Tide t's backwash case with the uniform hand case.
  engine::BackwashWaveTide& uniform(int t) {
    eng.cases.case_on[t][2] = 1;
    engine::situation_any[2] = 1;
    engine::tide_any[t] = 1;
    auto& w = engine::backwash_wave_tides[t][1];
    w.conditions.kind = 1;
    w.conditions.height = 2.0;
    w.conditions.h_b = 12.0;
    w.conditions.p_uniform = w.conditions.pu = 10.1;
    w.conditions.has_wave = 1;
    auto& ld = w.load[0];
    ld.count = 2;
    ld.number = {1, 2};
    ld.kind = {3, 4};
    ld.p = {10.1, 10.1};
    ld.h = {1.0, 9.0};
    ld.force = {5.050, 90.900};
    ld.arm = {10.333, 4.5};
    ld.moment = {52.182, 409.050};
    ld.sum_force = 95.950;
    ld.sum_moment = 461.232;
    return w;
  }
  Lines page() { return test_support::ReadLines(dir_ / "09HAATSU.PDT"); }
  bool exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }

  test_support::WorkingScratchFolder dir_{"qw_wave_page"};
};

// No backwash case with a wave: neither the page nor its drawings.
TEST_F(WavePage, NothingWithoutAWave) {
  uniform(0).conditions.has_wave = 0;
  EXPECT_EQ(engine::haatsu_pdt(), 0);
  EXPECT_FALSE(exists("09HAATSU.PDT"));
  EXPECT_FALSE(exists("09HAATSU.PZA"));
}

// A page that cannot be created: the box, 1, and the run goes on without its drawings.
TEST_F(WavePage, PageThatCannotBeCreated) {
  uniform(0);
  std::filesystem::create_directory(dir_ / "09HAATSU.PDT");
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  EXPECT_EQ(engine::haatsu_pdt(), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "帳票-波力の算定  PDTFile OPEN不可");
  EXPECT_FALSE(exists("09HAATSU.PZA"));
}

// Formula 0 on two tide levels: the head of the page, each tide's heading, the formula
// explained on the first tide only, the drawing of record 2t + 1, the resultant table
// ($R = 4 + (2 + 1) pieces and total + 0 carries = 7) and the drawings written last.
TEST_F(WavePage, UniformFormulaZeroOnTwoTides) {
  uniform(0);
  uniform(1);
  eng.wave.tide[0].wave_uplift_off = eng.wave.tide[1].wave_uplift_off = 1;
  ASSERT_EQ(engine::haatsu_pdt(), 0);
  const Lines p = page();
  ASSERT_GE(p.size(), 6u);
  EXPECT_EQ(p[0], "波力の算定");
  EXPECT_EQ(Lines(p.begin() + 2, p.begin() + 8),
            (Lines{"$M0 波力の算定", "$1  1行.PFM", "$M1  L.W.L. +0.000m ", "$0  1行.PFM",
                   "$M2 設計波高", "$0  VQZ_HT03.PFM"}));
  EXPECT_EQ(p[8], "00    2.000");
  EXPECT_EQ(count(p, "$M2 波  長"), 0);  // the uniform model has no wave-length section
  EXPECT_EQ(count(p, "$M1  H.W.L. +1.500m "), 1);
  EXPECT_EQ(count(p, "$1  1行.PFM"), 2);
  EXPECT_EQ(count(p, "$M2 波圧強度"), 2);
  EXPECT_EQ(count(p, "$0  VQZ_HTB25.PFM"), 1);
  EXPECT_EQ(count(p, "$0  VQZ_HTB26.PFM"), 2);
  EXPECT_EQ(after(p, "$0  VQZ_HTB26.PFM", 3), (Lines{"00  10.100", "01   2.000", "02   10.100"}));
  EXPECT_EQ(count(p, "$0                  HZU01.PZK"), 1);
  EXPECT_EQ(count(p, "$0                  HZU03.PZK"), 1);
  EXPECT_EQ(after(p, "$0                  HZU01.PZK", 10),
            (Lines{"$R  7", "$M2 波圧合力およびモーメント", "$0  1行.PFM", "00    ",
                   "$0  VQZ_HTB01.PFM", "01  P$SH$Z", "02  P$SH$Z・y", "03  y", "$0  VQZ_HTB02.PFM",
                   "01  1"}));
  EXPECT_EQ(after(p, "01  1", 4), (Lines{"02  1/2 ×  10.100 ×  1.000 ", "03       5.050",
                                         "04    10.333", "05        52.182"}));
  EXPECT_EQ(after(p, "01  2", 1), (Lines{"02  " + std::string(6, ' ') + "  10.100 ×  9.000 "}));
  EXPECT_EQ(after(p, "$0  VQZ_HTB03.PFM", 3),
            (Lines{"01  a点(-10.000m)", "03      95.950", "05       461.232"}));
  EXPECT_EQ(after(p, "$M2 揚圧力およびモーメント", 2),
            (Lines{"$0  2行.PFM", "00    ※ 揚圧力は考慮しない"}));
  EXPECT_EQ(count(p, "$M2 引波波力・揚圧力の設計用値"), 0);  // not the H19 method
  EXPECT_EQ(p.back(), "$E");
  const Lines pza = test_support::ReadLines(dir_ / "09HAATSU.PZA");
  EXPECT_EQ(count(pza, "HZU01.PZK"), 1);
  EXPECT_EQ(count(pza, "HZU03.PZK"), 1);
}

// Formula 1: the uniform model is the breaking wave (h_b ≦ 2H); formula 2: the λ0 form in
// 9行 and 3行 (0.5 × 10.1 × 0.8 × 2.0 = 8.080), no design-height section, and the uplift
// in 4行.
TEST_F(WavePage, BreakingWaveAndTheLambdaForm) {
  auto& w = uniform(0);
  eng.wave.wave_formula = 1;
  w.conditions.h_b = 3.5;
  engine::haatsu_pdt();
  EXPECT_EQ(count(page(), "$M2 波圧強度  (砕波 h= 3.500m ≦ 2H= 4.000m)"), 1);

  eng.wave.wave_formula = 2;
  w.conditions.lambda_applied = 1;
  w.conditions.lambda0 = 0.8;
  w.conditions.p_uniform = w.conditions.pu = 8.08;
  engine::haatsu_pdt();
  const Lines p = page();
  EXPECT_EQ(count(p, "$M2 設計波高"), 0);
  // the lines as the page forms them, with w0 10.1, λ0 0.8, H 2.0 and p' 8.080
  EXPECT_EQ(
      after(p, "$0  9行.PFM", 12),
      (Lines{"00  ", "01    p' = 0.50・ω・λ$S0$Z・H", "02  ", "03   ここに",
             "04     p':一様部における波圧強度                                         (kN/m$U2$Z)",
             CFormat("05     ω:海水の単位体積重量                                      %6.3f (kN/m$U3$Z)", 10.1),
             CFormat("06    λ$S0$Z:波高の補正係数                                           %5.3f", 0.8),
             CFormat("07      H:壁体設置位置における進行波としての波高                  %6.3f (m)", 2.0),
             "08  ", "$0  3行.PFM",
             CFormat("00     p' = 0.5 × %6.3f × %5.3f × %6.3f                   = %7.3f (kN/m$U2$Z)",
                     10.1, 0.8, 2.0, 8.08),
             "$0                  HZU01.PZK"}));
  EXPECT_EQ(after(p, "$M2 揚圧力強度", 3),
            (Lines{"$0  4行.PFM", "01    pu = p' = 0.5・ω・λ$S0$Z・H",
                   CFormat("02            = 0.5 × %6.3f × %5.3f × %6.3f    = %7.3f (kN/m$U2$Z)",
                           10.1, 0.8, 2.0, 8.08)}));
}

// The standing wave (formula 1 with h_b > 2H): wave length computed and entered, the
// formula with its drawing on the first tide only, the values with theirs on every tide,
// the uplift formula with the depth tide level - wall bottom.
TEST_F(WavePage, StandingWave) {
  eng.wave.wave_formula = 1;
  for (int t : {0, 1}) {
    auto& c = uniform(t).conditions;
    c = {};
    c.kind = 0;
    c.height = 2.0;
    c.period = 8.0;
    c.length = 69.876;
    c.h_a = 11.5;
    c.h_b = 12.0;
    c.delta0 = 0.321;
    c.p1 = 16.958;
    c.p2 = 12.345;
    c.pu = 12.3456;
    c.has_wave = 1;
  }
  engine::backwash_wave_tides[1][1].conditions.length_entered = 1;
  ASSERT_EQ(engine::haatsu_pdt(), 0);
  const Lines p = page();
  EXPECT_EQ(after(p, "$M2 波  長", 4),
            (Lines{"$0  VQZ_HT01.PFM", "00   69.876", "01  11.500", "02   8.000"}));
  EXPECT_EQ(after(p, "$0  VQZ_HT02.PFM", 1), (Lines{"00   69.876"}));
  EXPECT_EQ(count(p, "$M2 波圧強度  (重複波 h=12.000m ＞ 2H= 4.000m)"), 2);
  EXPECT_EQ(count(p, "$0  VQZ_HTB23.PFM    VQZ_HTB23.PZK"), 1);
  EXPECT_EQ(after(p, "$0  VQZ_HTB23.PFM    VQZ_HTB23.PZK", 4),
            (Lines{"00  10.100", "01  11.500", "02   2.000", "03   69.876"}));
  EXPECT_EQ(count(p, "$0  VQZ_HTB24.PFM    VQZ_HTB24.PZK"), 2);
  EXPECT_EQ(after(p, "$0  VQZ_HTB24.PFM    VQZ_HTB24.PZK", 7),
            (Lines{"00  10.100", "01  11.500", "02   2.000", "03   69.876", "04   0.321",
                   "05   16.958", "06   12.345"}));
  // one check point: no HT31 after the formula
  EXPECT_EQ(after(p, "$0  VQZ_HT28.PFM", 6),
            (Lines{"01  10.100", "02   2.000", "03  10.000", "04   69.876", "05   12.346",
                   "$2  1行.PFM"}));
}

// Uplift by its option and its records: option 2 the one template; option 0 with two
// check points the note HT31; no intensity "作用しない", intensity without width
// "考慮しない"; a triangle 1/2 × 5.0 × 8.0 = 20.000 at 8/3 = 2.667.
TEST_F(WavePage, UpliftSections) {
  auto& w = uniform(0);
  eng.cond.backwash_uplift_mode = 2;
  engine::haatsu_pdt();
  Lines p = page();
  EXPECT_EQ(after(p, "$M2 揚圧力強度", 2), (Lines{"$0  VQZ_HT35.PFM", "$R  5"}));
  EXPECT_EQ(after(p, "$R  5", 4), (Lines{"$M2 揚圧力およびモーメント", "$0  1行.PFM", "$0  3行.PFM",
                                        "00   ※ 揚圧力は作用しない"}));

  eng.cond.backwash_uplift_mode = 0;
  eng.check_point_count = 2;
  eng.check_point[1].pos_y = -12.0;
  w.uplift[0] = {5.0, 8.0, 20.0, 2.667, 53.34};
  w.uplift[1].pu = 4.0;
  engine::haatsu_pdt();
  p = page();
  EXPECT_EQ(after(p, "$0  VQZ_HT29.PFM", 5),
            (Lines{"01  10.100", "02   2.000", "03   10.100", "$2  VQZ_HT31.PFM", "$2  1行.PFM"}));
  EXPECT_EQ(after(p, "$2  1行.PFM", 5),
            (Lines{"$R  6", "$M2 揚圧力およびモーメント", "$0  1行.PFM", "$0  VQZ_HTB05.PFM",
                   "01  P$SU$Z"}));
  EXPECT_EQ(after(p, "$0  VQZ_HTB06.PFM", 5),
            (Lines{"01  a点(-10.000m)", "02  1/2 ×   5.000 ×  8.000", "03      20.000",
                   "04     2.667", "05        53.340"}));
  const Lines b_point = after(p, "$0  VQZ_HTB06.PFM", 11);  // a's five lines, then b's
  EXPECT_EQ(Lines(b_point.begin() + 6, b_point.end()),
            (Lines{"01  b点(-12.000m)", "02  考慮しない            ", "03       0.000",
                   "05         0.000", "$0  2行.PFM"}));

  w.uplift[0] = {0.0, 8.0, 0.0, 0.0, 0.0};
  w.uplift[1] = {};
  engine::haatsu_pdt();
  p = page();
  EXPECT_EQ(count(p, "00   ※ 揚圧力は作用しない"), 1);
  EXPECT_EQ(count(p, "$R  6"), 1);  // a width without intensity still counts the rows
}

// H19: resultants as characteristic values; all eight backwash factors 1.0 give the note.
TEST_F(WavePage, H19AllFactorsOne) {
  uniform(0);
  eng.cond.PartialFactorMethod = 1;
  for (int k = 9; k <= 12; ++k) eng.psf.f[16][k] = eng.psf.f[17][k] = 1.0;
  engine::haatsu_pdt();
  const Lines p = page();
  EXPECT_EQ(count(p, "$M2 波圧合力およびモーメント(特性値)"), 1);
  EXPECT_EQ(count(p, "01  P$SHk$Z"), 1);
  EXPECT_EQ(count(p, "$M2 揚圧力およびモーメント(特性値)"), 1);
  EXPECT_EQ(after(p, "$M2 引波波力・揚圧力の設計用値", 2),
            (Lines{"$0  1行.PFM",
                   "00   ※ 滑動・転倒検討時の部分係数は1.0のため、設計用値として特性値を使用する。"}));
  EXPECT_EQ(p[p.size() - 2], "00   ※ 滑動・転倒検討時の部分係数は1.0のため、設計用値として特性値を使用する。");
}

// H19 with factors other than 1.0: the four blocks print the stability record of case
// 4t + 2 as it stands (γPn 1.2 sliding, 1.1 overturning, 1.0 mean and bearing; γPU 0.9):
// Pnd = 1.2 × -95.950 = -115.140, Pnd·y = 1.1 × -461.232 = -507.355. Uplift off: the
// templates without the uplift columns.
TEST_F(WavePage, H19DesignValuesFromTheStabilityRecord) {
  uniform(1);
  eng.cond.PartialFactorMethod = 1;
  const double gn[4] = {1.2, 1.1, 1.0, 1.0};
  for (int k = 0; k < 4; ++k) {
    eng.psf.f[16][9 + k] = gn[k];
    eng.psf.f[17][9 + k] = 0.9;
  }
  auto& s = engine::stability_cases[4 * 1 + 2].sums[0];
  s.pn = {-95.950, -115.140, -95.950, -95.950, -95.950};
  s.m_pn = {-461.232, -461.232, -507.355, -461.232, -461.232};
  eng.wave.tide[1].wave_uplift_off = 1;
  engine::haatsu_pdt();
  const Lines p = page();
  EXPECT_EQ(after(p, "00    ※ 揚圧力は考慮しない", 4),
            (Lines{"$R  6", "$M2 引波波力・揚圧力の設計用値", "$0  1行.PFM", "$0  VXM_DV04.PFM"}));
  EXPECT_EQ(after(p, "01   [滑動用]", 1), (Lines{"02  P$Snk$Z"}));
  EXPECT_EQ(after(p, "11  (kN/m)", 5),
            (Lines{"$0  VXM_DV05.PFM", "01   a点(-10.000m)", "02       -95.950", "03    1.20",
                   "04      -115.140"}));
  EXPECT_EQ(after(p, "11  (kN・m/m)", 5),
            (Lines{"$0  VXM_DV05.PFM", "01   a点(-10.000m)", "02      -461.232", "03    1.10",
                   "04      -507.355"}));
  EXPECT_EQ(count(p, "$0  VXM_DV08.PFM"), 1);
  EXPECT_EQ(after(p, "$0  VXM_DV09.PFM", 4),
            (Lines{"01   a点(-10.000m)", "02       -95.950", "03  1.000", "04       -95.950"}));
  EXPECT_EQ(after(p, "01   [支持力]", 7),
            (Lines{"02  P$Snk$Z", "03  γ$SPn$Z", "04  P$Sn$Z", "$0  VXM_DV05.PFM",
                   "01   a点(-10.000m)", "02       -95.950", "03    1.00"}));
  EXPECT_EQ(count(p, "$R  3"), 2);  // overturning (check points + 2) and bearing
  EXPECT_EQ(count(p, "$R  5"), 1);  // the mean block
}

}  // namespace
