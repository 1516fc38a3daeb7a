// The earth-pressure page 土圧の算定: golden lines typed from the page's description for
// small case records, the notes of the cases equal to the persistent one, the earth and
// component modes, the earthquake, the H19 design values and the headings; and the page of
// the computed hand section (the phase run in-process).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../loads/loads_test_util.h"
#include "body_report_fixture.h"
#include "engine_checks/stability.h"
#include "engine_reports/earth_reports.h"

namespace {

using namespace engine;
using body_report_test::Lines;

const char* const kSfNames[4] = {"常　時", "地震時", "波浪時", "津波時"};
const char* const kH19Names[4] = {"永続状態", "Lv1地震動", "波浪", "津波"};

class DoatsuPage : public body_report_test::BodyReportTest {
 protected:
  void SetUp() override {
    BodyReportTest::SetUp();
    clear_earth_cases();
    stability_cases = {};
    saved_chapter_ = engine_settings.page_no[3];
    engine_settings.page_no[3] = 1;
    point_label = "Sec.";
    eng.tide[0] = {"L.W.L.", 0.0, 0.5, 0.0, 0.0};
    eng.tide[1] = {"H.W.L.", 1.5, 1.5, 0.0, 0.0};
    for (int s = 0; s < 4; ++s) {
      eng.situation_names.name[0][s].sit_heading = kSfNames[s];
      eng.situation_names.name[1][s].sit_heading = kH19Names[s];
    }
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -1.5;
    eng.cond.kh_digits = 2;
    for (auto& row : eng.psf.f) row.fill(1.0);
  }
  void TearDown() override {
    engine_settings.page_no[3] = saved_chapter_;
    BodyReportTest::TearDown();
  }

  // One layer from +3.0 to -1.5 at point p of case c: p 3.014 / 27.427 (Ka 0.3014).
  EarthPressurePoint& one_layer(int c, int p = 0) {
    eng.cases.case_on[c / 4][c % 4] = 1;
    EarthPressurePoint& e = earth_cases[c].points[p];
    e.n_points = 2;
    e.x[0] = e.x[1] = 5.0;
    e.y[0] = 3.0;
    e.y[1] = -1.5;
    e.level[0] = {3.0, -1.5};
    e.phi[0] = 30.0;
    e.delta[0] = 15.0;
    e.ka[0] = e.k_used[0] = {0.3014, 0.3014};
    e.show_thick[0] = {0.0, 4.5};
    e.gamma_used[0] = 18.0;
    e.show_weight[0] = e.overburden[0] = {0.0, 81.0};
    e.q_eff[0] = {10.0, 10.0};
    e.p[0] = e.p_unreduced[0] = {3.014, 27.427};
    e.thick[0] = 4.5;
    e.force[0] = {6.782, 61.711};
    e.cos_hv[0] = {0.966, 0.966};
    e.force_h[0] = {6.551, 59.613};
    e.arm_y[0] = {3.0, 1.5};
    e.moment_h[0] = {19.653, 89.420};
    e.vfac[0] = {0.259, 0.259};
    e.force_v[0] = {1.757, 15.983};
    e.arm_x[0] = {2.0, 2.0};
    e.moment_v[0] = {3.514, 31.966};
    e.sum_h = 66.164;
    e.sum_mh = 109.073;
    e.sum_v = 17.740;
    e.sum_mv = 35.480;
    return e;
  }

  // The page's lines after its title and header line.
  Lines page() {
    EXPECT_EQ(doatsu_pdt(), 0);
    Lines l = read("01DOATSU.PDT");
    EXPECT_GE(l.size(), 2u);
    if (l.size() >= 2) {
      EXPECT_EQ(l[0], "土圧の算定");
      l.erase(l.begin(), l.begin() + 2);
    }
    return l;
  }

  static bool has(const Lines& l, const std::string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
  }
  // The lines from the first s on, up to (not including) the first that starts with stop.
  static Lines from(const Lines& l, const std::string& s, const std::string& stop = "$M") {
    auto it = std::find(l.begin(), l.end(), s);
    Lines out;
    if (it == l.end()) return out;
    out.push_back(*it++);
    for (; it != l.end() && it->rfind(stop, 0) != 0; ++it) out.push_back(*it);
    return out;
  }

  int saved_chapter_ = 1;
};

// A persistent case under the safety factors, earth mode 0, components resolved on the page
// (component mode 0), tide-major headings without group headings.
TEST_F(DoatsuPage, PersistentCaseInFull) {
  one_layer(0);
  const Lines expected = {
      "$M0 土圧の算定", "$1  1行.PFM",
      "$M1  L.W.L. +0.000m 常　時 (R.W.L.= +0.500m)", "$0  1行.PFM",
      "$M2 土圧係数", "$0  VXM_DKS0.PFM    VXM_DKS0.PZK",
      "$R  6", "$0  1行.PFM", "00    a点 <  -1.500m 面 >", "$0  VXM_DKS2.PFM",
      "$0  VXM_DKS3.PFM", "01    3.000～ -1.500", "02    0.0", "03   30.0", "04   15.0",
      "05    0.0", "06  0.3014", "$0  2行.PFM",
      "$M2 土圧強度", "$0  VXM_DKK.PFM     VXM_DKK.PZK",
      "$R  6", "$0  1行.PFM", "00    a点 <  -1.500m 面 >", "$0  VXM_DKK3.PFM", "00  Ka",
      "$0  VXM_DKK4.PFM", "01     3.000", "02   0.000", "03  18.000", "04     0.000",
      "05     0.000", "06     0.0", "07     10.000", "08  0.3014", "09     3.014",
      "10    -1.500", "11   4.500", "12  18.000", "13    81.000", "14    81.000", "15     0.0",
      "16     10.000", "17  0.3014", "18    27.427", "$0  1行.PFM",
      "$0                  DZU0000.PZK", "$0  1行.PFM",
      "$R  17", "$M2 土  圧", "$0  VXM_DAT.PFM", "00   PG", "$0  1行.PFM",
      "00    a点 <  -1.500m 面 >", "$0  VXM_DAT1.PFM", "$0  VXM_DAT2.PFM", "01  1",
      "02  1/2 ×    3.014 ×    4.500", "03     6.782", "04     3.000", "05     19.653", "06  2",
      "07  1/2 ×   27.427 ×    4.500", "08    61.711", "09     1.500", "10     89.420",
      "$0  2行.PFM",
      "$R  10", "$M2 土圧水平力及びモーメント", "$0  1行.PFM", "$0  1行.PFM",
      "00    a点 <  -1.500m 面 >", "$0  VXM_DHV1.PFM", "01  PH (kN/m)", "02  モーメント",
      "03  MPH(kN・m/m)", "$0  VXM_DHV2.PFM", "01  1", "02      6.782", "03      0.966",
      "04      6.551", "05      3.000", "06     19.653", "07  2", "08     61.711", "09      0.966",
      "10     59.613", "11      1.500", "12     89.420", "$0  VXM_DHV4.PFM", "01    66.164",
      "02    109.073", "$0  2行.PFM",
      "$R  10", "$M2 土圧鉛直力及びモーメント", "$0  1行.PFM", "$0  1行.PFM",
      "00    a点 <  -1.500m 面 >", "$0  VXM_DHV5.PFM", "01  PV (kN/m)", "02  モーメント",
      "03  MPV(kN・m/m)", "04  PH (kN/m)", "$0  VXM_DHV2.PFM", "01  1", "02      6.782",
      "03      0.259", "04      1.757", "05      2.000", "06      3.514", "07  2",
      "08     61.711", "09      0.259", "10     15.983", "11      2.000", "12     31.966",
      "$0  VXM_DHV4.PFM", "01    17.740", "02     35.480", "$0  2行.PFM",
      "$E"};
  EXPECT_EQ(page(), expected);
  EXPECT_TRUE(std::filesystem::exists("01JSKAJY.PZA"));
  EXPECT_TRUE(std::filesystem::exists("01DOATSU.PZA"));
  EXPECT_TRUE(boxes.texts.empty());
}

// Backwash case 2 against persistent case 0: which note ends or shortens it.
TEST_F(DoatsuPage, CasesEqualToThePersistentOne) {
  struct Row {
    const char* name;
    int method;
    double backwash_factor;  // PartialFactorTable row 1, column 9 (backwash sliding)
    bool persistent_on;
    std::vector<std::string> after;  // the lines after the backwash case heading
  } rows[] = {
      {"safety factors", 0, 1.0, true,
       {"$1  1行.PFM", "$0  3行.PFM", "00   ※ 常時と同じため、常時の土圧を使用する", "$E"}},
      {"H19, same factors", 1, 1.0, true,
       {"$1  1行.PFM", "$0  3行.PFM", "00   ※ 永続状態と同じため、永続状態の土圧を使用する",
        "$E"}},
      {"H19, other factors", 1, 1.2, true,
       {"$1  1行.PFM", "$0  2行.PFM",
        "00   ※ 特性値は永続状態と同じため、永続状態の特性値を使用する", "$R  6",
        "$M2 土圧水平力・鉛直力の設計用値"}},
      {"persistent off", 0, 1.0, false, {"$0  1行.PFM", "$M2 土圧係数"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clear_earth_cases();
    eng.cases = {};
    eng.cond.PartialFactorMethod = r.method;
    for (auto& row : eng.psf.f) row.fill(1.0);
    eng.psf.f[1][9] = r.backwash_factor;
    one_layer(0);
    one_layer(2);
    if (!r.persistent_on) eng.cases.case_on[0][0] = 0;
    const Lines l = page();
    const std::string heading =
        r.method == 0 ? "$M1  L.W.L. +0.000m 波浪時 (R.W.L.= +0.500m)"
                      : "$M1  L.W.L. +0.000m 波浪 (R.W.L.= +0.500m)";
    auto it = std::find(l.begin(), l.end(), heading);
    ASSERT_NE(it, l.end());
    const Lines got(it + 1, it + 1 + std::min<std::ptrdiff_t>(r.after.size(), l.end() - it - 1));
    EXPECT_EQ(got, r.after);
  }
  // A surcharge that differs makes the backwash case its own.
  clear_earth_cases();
  eng.cases = {};
  eng.cond.PartialFactorMethod = 0;
  one_layer(0);
  one_layer(2);
  eng.surcharge[1].sc_value[2] = 5.0;
  int differ = -1;
  EXPECT_EQ(same_as_persistent(0, 2, differ), 1);
  eng.surcharge[1].sc_value[2] = 0.0;
  earth_cases[2].points[0].sum_mv += 0.01;
  EXPECT_EQ(same_as_persistent(0, 2, differ), 1);
  earth_cases[2].points[0].sum_mv -= 0.01;
  EXPECT_EQ(same_as_persistent(0, 2, differ), 0);
  EXPECT_EQ(differ, 0);
}

// Earth mode 2: the user's resultants alone, and under H19 the design values after them;
// earth mode 1: drawings and resultants without coefficients and intensities.
TEST_F(DoatsuPage, EarthModes) {
  one_layer(0);
  eng.cond.ep_input_mode = 2;
  Lines l = page();
  const Lines user = {"$M2 土圧及びモーメント", "$0  1行.PFM", "$0  VXM_DK00.PFM", "02  P$SH$Z",
                      "03  P$SH$Z・y", "04  P$SV$Z", "05  P$SV$Z・x", "$0  VXM_DK01.PFM",
                      "01   a点( -1.500m)", "02    66.164", "03    109.073", "04    17.740",
                      "05     35.480", "$E"};
  EXPECT_EQ(from(l, "$M2 土圧及びモーメント"), user);
  EXPECT_FALSE(has(l, "$0                  DZU0000.PZK"));

  eng.cond.PartialFactorMethod = 1;
  l = page();
  EXPECT_TRUE(has(l, "02  P$SHk$Z"));
  EXPECT_TRUE(has(l, "$M2 土圧水平力・鉛直力の設計用値"));

  eng.cond.PartialFactorMethod = 0;
  eng.cond.ep_input_mode = 1;
  l = page();
  EXPECT_FALSE(has(l, "$M2 土圧係数"));
  EXPECT_FALSE(has(l, "$M2 土圧強度"));
  EXPECT_TRUE(has(l, "$0                  DZU0000.PZK"));
  EXPECT_TRUE(has(l, "$M2 土  圧"));
}

// A check point without a present layer ends the coefficient section; the intensities and
// resultants skip it.
TEST_F(DoatsuPage, PointWithoutLayers) {
  eng.check_point_count = 2;
  eng.check_point[1].pos_y = -12.0;
  one_layer(0, 1);
  EarthPressurePoint& e = earth_cases[0].points[0];
  e.n_points = 2;
  e.y[0] = e.y[1] = 3.0;
  const Lines l = page();
  EXPECT_EQ(from(l, "$M2 土圧係数"), (Lines{"$M2 土圧係数", "$0  VXM_DKS0.PFM    VXM_DKS0.PZK"}));
  const Lines intensities = from(l, "$M2 土圧強度");
  ASSERT_GE(intensities.size(), 5u);
  EXPECT_EQ(intensities[2], "$R  6");
  EXPECT_EQ(intensities[4], "00    b点 < -12.000m 面 >");
  EXPECT_TRUE(has(l, "$0                  DZU0000.PZK"));
  EXPECT_TRUE(has(l, "$0                  DZU0001.PZK"));
  EXPECT_FALSE(has(l, "00    a点 <  -1.500m 面 >"));
}

// Component mode 1: the resultants carry the totals of PH, no horizontal section; the
// vertical section writes tan, and the note of a layer whose vertical part is ignored.
TEST_F(DoatsuPage, ComponentModeOne) {
  eng.cond.ep_component_mode = 1;
  EarthPressurePoint& e = one_layer(0);
  e.v_zeroed[0] = 1;
  const Lines l = page();
  EXPECT_FALSE(has(l, "$0  VXM_DHV1.PFM"));
  EXPECT_FALSE(has(l, "$M2 土  圧"));
  const Lines res = from(l, "$R  18", "$R");
  ASSERT_GE(res.size(), 10u);
  EXPECT_EQ(res[1], "$M2 土圧水平力及びモーメント");
  EXPECT_EQ(res[3], "00   PH");
  EXPECT_EQ((Lines(res.begin() + 6, res.begin() + 10)),
            (Lines{"$0  VXM_DAT4.PFM", "01  PH", "02  モーメント", "03  MPH(kN・m/m)"}));
  EXPECT_EQ((Lines(res.end() - 4, res.end())),
            (Lines{"$0  VXM_DAT7.PFM", "01    66.164", "02    109.073", "$0  2行.PFM"}));
  EXPECT_TRUE(has(l, "00  ・cos(δ+ψ)"));
  EXPECT_TRUE(has(l, "00  Kacos("));
  EXPECT_TRUE(has(l, "$0  VXM_DHV6.PFM"));
  const Lines vertical = from(l, "$0  VXM_DHV7.PFM", "$0  VXM_DHV4");
  EXPECT_EQ(vertical, (Lines{"$0  VXM_DHV7.PFM", "01  1", "02      6.782", "03      0.259",
                             "04  tan(ψ+δ)<0のため土圧を無視する", "07  2", "08     61.711",
                             "09      0.259"}));
}

// The level-1 earthquake: the Mononobe-Okabe head, the apparent-coefficient explanation by
// mode, the rows of modes 2 and 3 below the R.W.L., two-row layers where Ka changes.
TEST_F(DoatsuPage, Earthquake) {
  EarthPressurePoint& e = one_layer(1);
  e.k_seis[0] = {0.15, 0.30};
  e.theta[0] = {8.53, 16.70};
  e.ka[0] = {0.2833, 0.3958};
  e.cum_weight[0] = 45.0;
  e.water_press[0] = 20.2;
  e.w_conv[0] = {5.0, 5.0};
  e.kprime_layer[0] = 1;
  earth_cases[1].lowest_layers.cum_above[1] = 27.0;
  earth_cases[1].lowest_layers.cum_sat[1] = 40.0;
  earth_cases[1].lowest_layers.w_sat[1] = 20.0;
  earth_cases[1].lowest_layers.cum_sat10[1] = 20.0;
  earth_cases[1].lowest_layers.w_sat10[1] = 10.0;
  eng.cond.kh[0] = 0.15;
  struct Row {
    int mode;
    Lines head;
  } rows[] = {
      {1, {"$M2 土圧係数", "$0  VXM_DKS1.PFM    VXM_DKS1.PZK", "$0  VXM_SHI1.PFM", "$R  7"}},
      {2,
       {"$M2 土圧係数", "$0  VXM_DKS1.PFM    VXM_DKS1.PZK", "$0  VXM_SHI0.PFM", "$0  VXM_SHI4.PFM",
        "00  a点 < -1.500m 面 >     土層  -1.500 m", "01   45.000", "02   20.200", "03    5.000",
        "04   0.15", "05   0.30", "$R  7"}},
      {3,
       {"$M2 土圧係数", "$0  VXM_DKS1.PFM    VXM_DKS1.PZK", "$0  VXM_SHI2.PFM", "$0  VXM_SHI3.PFM",
        "00  a点 < -1.500m 面 >     土層  -1.500 m", "01   27.000", "02   40.000", "03    5.000",
        "04   20.000", "05   20.000", "06   10.000", "07   0.15", "08   0.30", "$R  7"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    eng.cond.apparent_kh_mode = r.mode;
    const Lines l = page();
    const Lines c = from(l, "$M2 土圧係数");
    ASSERT_GE(c.size(), r.head.size());
    EXPECT_EQ(Lines(c.begin(), c.begin() + r.head.size()), r.head);
    EXPECT_EQ(Lines(c.begin() + r.head.size(), c.end()),
              (Lines{"$0  1行.PFM", "00    a点 <  -1.500m 面 >", "$0  VXM_DKS4.PFM",
                     "$0  VXM_DKS6.PFM", "01    3.000～", "02    0.0", "03   30.0", "04   15.0",
                     "05    0.0", "06    0.15", "07    8.53", "08  0.2833", "09   -1.500",
                     "10    0.30", "11   16.70", "12  0.3958", "$0  2行.PFM"}));
  }
  // Under H19 the earthquake has no mean-value table.
  eng.cond.PartialFactorMethod = 1;
  eng.psf.f[1][5] = 1.1;
  eng.psf.f[1][7] = 1.2;
  const Lines l = page();
  EXPECT_TRUE(has(l, "01   [滑動用]"));
  EXPECT_FALSE(has(l, "11   [平均値]"));
  EXPECT_FALSE(has(l, "00   ※ 支持力照査時の平均値の偏りは1.0のため、平均値として特性値を使用する。"));
}

// The H19 design values: factors and forces as the stability record holds them, the notes
// of the factor flags.
TEST_F(DoatsuPage, DesignValues) {
  eng.cond.PartialFactorMethod = 1;
  one_layer(0);
  PointForceSums& f = stability_cases[0].sums[0];
  f.ph = {66.164, 79.397, 66.164, 69.472, 66.164};
  f.m_ph = {109.073, 109.073, 130.888, 114.527, 109.073};
  f.pv = {17.740, 17.740, 17.740, 17.740, 17.740};
  f.m_pv = {35.480, 35.480, 35.480, 35.480, 35.480};
  eng.psf.f[1][1] = 1.2;  // sliding
  eng.psf.f[1][2] = 1.2;  // overturning
  eng.psf.f[1][3] = 1.05;
  Lines l = page();
  const Lines design = {"$M2 土圧水平力・鉛直力の設計用値", "$0  1行.PFM",
                        "$0  VXM_DV01.PFM", "01   [滑動用]", "02  P$SHk$Z", "03  γ$SPH$Z",
                        "04  P$SHd$Z", "05  P$SVk$Z", "06  γ$SPV$Z", "07  P$SVd$Z",
                        "11  (kN/m)", "$0  VXM_DV02.PFM", "01   a点( -1.500m)",
                        "02        66.164", "03    1.20", "04        79.397", "05        17.740",
                        "06    1.00", "07        17.740", "$0  1行.PFM", "$R  4",
                        "$0  VXM_DV01.PFM", "01   [転倒用]", "02  P$SHk$Z・y", "03  γ$SPH$Z",
                        "04  P$SHd$Z・y", "05  P$SVk$Z・x", "06  γ$SPV$Z", "07  P$SVd$Z・x",
                        "11  (kN・m/m)", "$0  VXM_DV02.PFM", "01   a点( -1.500m)",
                        "02       109.073", "03    1.20", "04       130.888", "05        35.480",
                        "06    1.00", "07        35.480", "$0  1行.PFM", "$R  7"};
  const auto heading = std::find(l.begin(), l.end(), design[0]);
  ASSERT_NE(heading, l.end());
  EXPECT_EQ(*(heading - 1), "$R  6");  // keeps heading, table and spacer together
  EXPECT_EQ(from(l, design[0], "$0  VXM_DV06"), design);
  EXPECT_EQ(from(l, "$0  VXM_DV07.PFM", "$0  1行"),
            (Lines{"$0  VXM_DV07.PFM", "01   a点( -1.500m)", "02        66.164", "03   1.050",
                   "04        69.472", "05        17.740", "06   1.000", "07        17.740",
                   "12       109.073", "13   1.050", "14       114.527", "15        35.480",
                   "16   1.000", "17        35.480"}));
  EXPECT_TRUE(has(l, "00   ※ 支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。"));

  // Sliding and overturning factors 1.0, mean and bearing not: the sliding note, then
  // the mean and bearing tables.
  eng.psf.f[1][1] = eng.psf.f[1][2] = 1.0;
  eng.psf.f[1][4] = 1.1;
  l = page();
  EXPECT_EQ(from(l, "$M2 土圧水平力・鉛直力の設計用値", "$R"),
            (Lines{"$M2 土圧水平力・鉛直力の設計用値", "$0  2行.PFM",
                   "00   ※ 滑動・転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。"}));
  EXPECT_EQ(from(l, "$0  VXM_DV05.PFM", "$E"),
            (Lines{"$0  VXM_DV05.PFM", "01   a点( -1.500m)", "02        66.164", "03    1.10",
                   "04        66.164", "$0  1行.PFM", "$0  1行.PFM"}));

  // Every factor 1.0.
  for (auto& row : eng.psf.f) row.fill(1.0);
  l = page();
  EXPECT_EQ(from(l, "$M2 土圧水平力・鉛直力の設計用値"),
            (Lines{"$M2 土圧水平力・鉛直力の設計用値", "$0  4行.PFM",
                   "00   ※ 滑動・転倒・支持力照査時の部分係数、および、平均値の偏りは1.0のため、",
                   "01      設計用値、平均値として特性値を使用する。", "$E"}));
}

// Heading order and group headings: the case order, the group heading, the levels.
TEST_F(DoatsuPage, Headings) {
  eng.cond.ep_input_mode = 2;  // the shortest cases
  one_layer(0);
  one_layer(1);
  one_layer(4);
  struct Row {
    int order, group;
    Lines headings;
  } rows[] = {
      {0, 0,
       {"$M1  L.W.L. +0.000m 常　時 (R.W.L.= +0.500m)", "$M1  L.W.L. +0.000m 地震時 (R.W.L.= +0.500m)",
        "$M1  H.W.L. +1.500m 常　時 (R.W.L.= +1.500m)"}},
      {1, 0,
       {"$M1  常　時 L.W.L. +0.000m (R.W.L.= +0.500m)", "$M1  常　時 H.W.L. +1.500m (R.W.L.= +1.500m)",
        "$M1  地震時 L.W.L. +0.000m (R.W.L.= +0.500m)"}},
      {0, 1,
       {"$M1 L.W.L. +0.000m", "$M2  L.W.L. +0.000m 常　時 (R.W.L.= +0.500m)",
        "$M2  L.W.L. +0.000m 地震時 (R.W.L.= +0.500m)", "$M1 H.W.L. +1.500m",
        "$M2  H.W.L. +1.500m 常　時 (R.W.L.= +1.500m)"}},
      {1, 1,
       {"$M1 常　時", "$M2  常　時 L.W.L. +0.000m (R.W.L.= +0.500m)",
        "$M2  常　時 H.W.L. +1.500m (R.W.L.= +1.500m)", "$M1 地震時",
        "$M2  地震時 L.W.L. +0.000m (R.W.L.= +0.500m)"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.order * 10 + r.group);
    eng.cond.heading_order = r.order;
    eng.cond.heading1_print = r.group;
    const Lines l = page();
    Lines got;
    for (const std::string& s : l)
      if (s.rfind("$M1", 0) == 0 || (r.group == 1 && s.rfind("$M2  ", 0) == 0)) got.push_back(s);
    EXPECT_EQ(got, r.headings);
    EXPECT_TRUE(has(l, r.group == 1 ? "$M3 土圧及びモーメント" : "$M2 土圧及びモーメント"));
    if (r.group == 1) {
      // The first group opens with "$0", the next with "$1"; a case opening its group "$0".
      const auto g = std::find(l.begin(), l.end(), r.headings[3]);
      ASSERT_NE(g, l.end());
      EXPECT_EQ(*(g + 1), "$1  1行.PFM");
      EXPECT_EQ(*(g + 3), "$0  1行.PFM");
      EXPECT_EQ(l[3], "$0  1行.PFM");
      // The second case of the first group begins a new page.
      const auto c2 = std::find(l.begin(), l.end(), r.headings[2]);
      EXPECT_EQ(*(c2 + 1), "$1  1行.PFM");
    }
  }
}

// The reduction table: the unreduced and reduced intensities with the note of the factor.
TEST_F(DoatsuPage, ReductionTable) {
  EarthPressurePoint& e = one_layer(0);
  e.p[0] = {2.411, 21.942};
  eng.force_reduction[0] = {1, 0.8, 0.0, -1.5};
  Lines l = page();
  EXPECT_TRUE(has(l, "18    27.427"));  // the first table keeps the unreduced intensity
  EXPECT_EQ(from(l, "$0  VXM_DKK5.PFM", "$0  1行"),
            (Lines{"$0  VXM_DKK5.PFM", "$0  VXM_DKK6.PFM", "01     3.000", "02     3.014",
                   "03     2.411", "11    -1.500", "12    27.427", "13    21.942"}));
  EXPECT_TRUE(has(l, "01   ※ 低減係数(0.8000)を考慮した土圧強度"));
  eng.cond.ep_reduce_by_section = 1;
  l = page();
  EXPECT_TRUE(has(l, "01   ※ 低減係数(0.8000)、範囲(0.000～-1.500)を考慮した土圧強度"));
}

// A page that cannot be created: its box and nothing written; a conversion collection that
// cannot be created: its box and the page still written.
TEST_F(DoatsuPage, FilesThatCannotBeCreated) {
  one_layer(0);
  std::filesystem::create_directory("01DOATSU.PDT");
  EXPECT_EQ(doatsu_pdt(), 1);
  EXPECT_EQ(boxes.texts, (Lines{"error: 帳票-土圧  PDTFile OPEN不可"}));
  EXPECT_FALSE(std::filesystem::exists("01JSKAJY.PZA"));
  EXPECT_FALSE(std::filesystem::exists("01DOATSU.PZA"));
  std::filesystem::remove("01DOATSU.PDT");
  boxes.texts.clear();
  std::filesystem::create_directory("01JSKAJY.PZA");
  const Lines l = page();
  EXPECT_EQ(boxes.texts, (Lines{"error: 帳票-土圧  PZAFile OPEN不可"}));
  EXPECT_TRUE(has(l, "$M2 土圧係数"));
  EXPECT_EQ(l.back(), "$E");
}

// The computed earth pressure of the persistent hand section (φ 40°, δ 15°, 10 kN/m² from
// in front of the wall): Ka 0.2011, p at -10.0 = (18 · 1.5 + 10 · 10.5 + 10) · 0.2011 =
// 28.556, ΣH = 1.457 + 5.391 + 37.737 + 144.822 = 189.407 (cos 15° = 0.966).
class DoatsuHandSection : public loads_test::LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    plat::SetMessageService(&boxes_seen);
    saved_ = engine_settings.page_no[3];
    stability_cases = {};
  }
  void TearDown() override {
    plat::SetMessageService(nullptr);
    LoadsTest::TearDown();
  }
  body_report_test::RecordingBoxes boxes_seen;
  int saved_ = 1;
};

TEST_F(DoatsuHandSection, ComputedValuesInTheirFieldLines) {
  eng.cond.water_gamma = 10.1;
  check_point(0, 0.0, -10.0, {{5.0, 2.0}, {5.0, -10.0}});
  for (int j = 0; j < 16; ++j) {
    eng.check_point[0].soil_phi[j] = 40.0;
    eng.check_point[0].soil_delta[j] = eng.check_point[0].soil_delta_e[j] = 15.0;
  }
  eng.tide[0].rwl = 0.5;
  surcharge(0, -5.0, 999.0, 10.0);
  eng.cases.case_on[0][0] = 1;
  calc_earth_pressure();
  engine_settings.page_no[3] = 1;
  ASSERT_EQ(doatsu_pdt(), 0);
  engine_settings.page_no[3] = saved_;
  const auto lines = plat::ReadAllLines("01DOATSU.PDT");
  ASSERT_TRUE(lines.has_value());
  auto has = [&](const std::string& s) {
    return std::find(lines->begin(), lines->end(), s) != lines->end();
  };
  EXPECT_TRUE(has("06  0.2011"));
  EXPECT_TRUE(has("18    28.556"));
  EXPECT_TRUE(has("01   189.407"));
  EXPECT_TRUE(has("00    a点 < -10.000m 面 >"));
}

}  // namespace
