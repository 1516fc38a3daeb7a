// The design-conditions page: its sections by the tide levels and situations in use, the
// surcharge list, the factor tables, the check-condition drawings and the block-shape
// section that follows them.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_checks/anchor.h"
#include "engine_control/block_points.h"
#include "engine_control/run_driver.h"
#include "engine_reports/design_conditions.h"
#include "engine_reports/earth_reports.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/files.h"

namespace {

using namespace body_test;
using plat::CFormat;
namespace fs = std::filesystem;

class DesignConditions : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    tide_any = {};
    situation_any = {};
    anchor_demand = AnchorDemand{};
    point_label = "Sec.";
    auto& n = eng.situation_names.name;
    const char* names[4] = {"常時", "地震時", "引波時", "津波時"};
    for (int m = 0; m < 3; ++m)
      for (int s = 0; s < 4; ++s) n[m][s].sit_heading = names[s];
    eng.tide[0] = {"L.W.L.", 0.0, 0.5};
    eng.tide[1] = {"H.W.L.", 1.5, 1.0};
    eng.tide[2] = {"任意潮位", 0.8, 0.9};
    eng.tide[3] = {"予備", 0.2, 0.3};
    tide_trial_from = 0.0, tide_trial_to = 1.5;
    eng.cond.friction_digits = 2;
    rectangle(0, 0, 0.0, -10.0, 10.0, 12.0, 20, 10, 21);
    point(0, 0.0, -10.0, {0});
    eng.check_point[0].friction = 0.6;
    crown_level_used = 2.0;  // the driver's levels of this wall, marked beside it
    wall_bottom_level = -10.0;
    ASSERT_TRUE(plat::WriteAllLines("DT_PATH", {"data"}));
  }
  // Turns the case on with its tide level and situation in use.
  static void on(int t, int s) {
    eng.cases.case_on[t][s] = 1;
    tide_any[t] = 1;
    situation_any[s] = 1;
  }
  static std::vector<std::string> page() {
    EXPECT_EQ(skjkn_pdt(), 0);
    return test_support::ReadLines("01SKJKN.PDT");
  }
  static bool has(const std::vector<std::string>& l, const std::string& line) {
    return std::find(l.begin(), l.end(), line) != l.end();
  }
  static int count(const std::vector<std::string>& l, const std::string& prefix) {
    return int(std::count_if(l.begin(), l.end(),
                             [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
  }
  // The lines from the heading to the next heading.
  static std::vector<std::string> section(const std::vector<std::string>& l, const std::string& h) {
    auto it = std::find(l.begin(), l.end(), h);
    std::vector<std::string> out;
    if (it == l.end()) return out;
    for (++it; it != l.end() && it->rfind("$M", 0) != 0 && it->rfind("$N", 0) != 0; ++it)
      out.push_back(*it);
    return out;
  }
};

TEST_F(DesignConditions, TideAndResidualLevelsFollowTheTideLevelsInUse) {
  on(2, 0);  // tide level 2 alone
  std::vector<std::string> l = page();
  EXPECT_EQ(section(l, "$M1 潮　位"),
            (std::vector<std::string>{
                "$0  2行.PFM",
                CFormat("01    %-20s                                      %7.3f (m)", "任意潮位", 0.8),
                "$0  3行.PFM"}));
  EXPECT_EQ(section(l, "$M1 残留水位"),
            (std::vector<std::string>{
                "$0  2行.PFM",
                CFormat("01    R.W.L. %-24s                           %7.3f (m)", "(任意潮位時)", 0.9),
                "$2  3行.PFM"}));

  eng.cases = {};
  tide_any = {};
  on(0, 0);  // tide level 0 alone: both design levels
  l = page();
  EXPECT_TRUE(has(l, CFormat("01    H.W.L.                                                    %7.3f (m)", 1.5)));
  EXPECT_TRUE(has(l, CFormat("01    L.W.L.                                                    %7.3f (m)", 0.0)));
  EXPECT_TRUE(has(l, CFormat("01    R.W.L.                                                    %7.3f (m)", 0.5)));
  EXPECT_EQ(count(l, "01    R.W.L. (H.W.L.時)"), 0);
  EXPECT_EQ(l[0], "入力条件");
  EXPECT_EQ(l[2], "$M0 設計条件");
  crown_level_used = 3.0;
  EXPECT_TRUE(has(page(), CFormat("01    壁体天端高                                                %7.3f (m)", 3.0)));
}

TEST_F(DesignConditions, SeismicSectionByTheCoefficients) {
  on(0, 0);
  EXPECT_EQ(count(page(), "$M1 設計震度"), 0);  // no level-1 earthquake in use
  on(0, 1);
  eng.cond.kh = {0.15, 0, 0.15, 0.15};
  std::vector<std::string> l = page();
  EXPECT_EQ(section(l, "$M1 設計震度"),
            (std::vector<std::string>{
                "$0  3行.PFM",
                "00                                                                0.150"}));
  eng.cond.kh[3] = 0.1;
  eng.cond.PartialFactorMethod = 1;
  l = page();
  EXPECT_EQ(section(l, "$M1 照査用震度"),
            (std::vector<std::string>{
                "$0  2行.PFM",
                "01    地震時土圧用                                                0.150",
                "$0  2行.PFM",
                "01    地震時慣性力用                                              0.150",
                "$0  5行.PFM",
                "01    地震時動水圧用                                              0.100"}));
}

// A run with 「液状化土圧、動水圧」 in the earthquake names its liquefied layers (those
// flagged, between their action points; the single backfill layer as one) and the unit
// weight of the dynamic water, after the seismic coefficients; without the switch or
// without the earthquake the page has no such section.
TEST_F(DesignConditions, LiquefactionNamesItsLayersAndTheDynamicWatersUnitWeight) {
  on(0, 1);
  auto& p = eng.check_point[0];
  p.ep_count = 3;
  p.ep_y[0] = 2.0, p.ep_y[1] = 0.3, p.ep_y[2] = -10.0;
  eng.cond.liquefaction_gamma = 20.0;
  eng.cond.kh = {0.15, 0, 0.15, 0.1};
  using Lines = std::vector<std::string>;
  const Lines head = {"$0  2行.PFM", "01    液状化層 (地震時、残留水位以下)"};
  const Lines tail = {"$0  2行.PFM",
                      "01    動水圧用γ (残留水位から算定)                              20.000 (kN/m$U3$Z)",
                      "$2  3行.PFM"};
  struct Row {
    const char* what;
    int sw, layers, single_flag, layer_flag;
    Lines names;
  };
  const Row rows[] = {
      {"second layer of a", 1, 2, 0, 1, {"$0  1行.PFM", "00          a点 第2層 ( +0.300m～-10.000m)"}},
      {"the single backfill layer", 1, 1, 1, 0, {"$0  1行.PFM", "00          背面土(単層)"}},
      {"no layer flagged", 1, 2, 0, 0, {"$0  1行.PFM", "00          なし"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.cond.liquefaction_sw = row.sw;
    eng.cond.backfill_layers = row.layers;
    eng.cond.backfill_liquefied = row.single_flag;
    p.soil_liquefied[1] = row.layer_flag;
    const Lines l = page();
    Lines want = head;
    want.insert(want.end(), row.names.begin(), row.names.end());
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(section(l, "$M1 液状化土圧、動水圧"), want);
    // Right after the seismic section, before the friction.
    const auto at = std::find(l.begin(), l.end(), "$M1 液状化土圧、動水圧");
    ASSERT_NE(at, l.end());
    EXPECT_EQ(*(at - 1), "01    地震時動水圧用                                              0.100");
  }
  eng.cond.liquefaction_sw = 0;
  for (const std::string& line : page()) EXPECT_EQ(line.find("液状化"), std::string::npos) << line;
  eng.cond.liquefaction_sw = 1;
  eng.cases.case_on[0][1] = 0, situation_any[1] = 0;
  on(0, 0);
  for (const std::string& line : page()) EXPECT_EQ(line.find("液状化"), std::string::npos) << line;
}

TEST_F(DesignConditions, SurchargeListByLoadAndByCase) {
  on(0, 0);
  on(1, 1);
  eng.surcharge[0] = {5.0, 999.0, {}, 1};
  eng.surcharge[0].sc_value[0] = 10.0;
  eng.surcharge[1] = {20.0, 30.0, {}, 1};
  // load 0 reaches to the end: it alone is listed
  std::vector<std::string> l = page();
  EXPECT_EQ(section(l, "$M1 上載荷重"),
            (std::vector<std::string>{
                "$0  2行.PFM", CFormat("01    %-30s%28s%7.3f (kN/m$U2$Z)", "常時", "", 10.0),
                "$0  2行.PFM", CFormat("01    %-30s%28s%7.3f (kN/m$U2$Z)", "地震時", "", 0.0),
                "$0  3行.PFM"}));

  // load 0 with equal ends is left out, the first listed load still takes 1行Z
  eng.surcharge[0] = {5.0, 5.0, {}, 0};
  eng.surcharge[1].sc_value[0] = 12.0;
  l = page();
  std::vector<std::string> s = section(l, "$M1 上載荷重");
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0], "$0  1行Z.PFM");
  EXPECT_EQ(s[1], CFormat("00    %30s       %7.3fm ～%7.3fm  %7.3f (kN/m$U2$Z)", "", 20.0, 30.0,
                          12.0));

  // per case: calculated cases only, names padded to the longest in use
  eng.cond.surcharge_mode = 1;
  eng.surcharge[1].sc_value[5] = 7.0;
  s = section(page(), "$M1 上載荷重");
  EXPECT_EQ(s, (std::vector<std::string>{
                   "$0  1行Z.PFM",
                   CFormat("00    %s %s%7.3fm ～%7.3fm %7.3f (kN/m$U2$Z)", "      ", "      ",
                           20.0, 30.0, 12.0),
                   "$0  1行Z.PFM",
                   CFormat("00    %s %s%7.3fm ～%7.3fm %7.3f (kN/m$U2$Z)", "      ", "      ",
                           20.0, 30.0, 7.0),
                   "$0  3行.PFM"}));
}

TEST_F(DesignConditions, FactorTablesWidthsCriteriaAndBearingRows) {
  struct Case {
    int situations;
    int width;
  };
  for (const Case& c : {Case{1, 53}, Case{2, 41}, Case{3, 35}, Case{4, 27}}) {
    eng.cases = {};
    situation_any = {};
    for (int s = 0; s < c.situations; ++s) on(0, s);
    const std::vector<std::string> l = page();
    const std::string slide = CFormat("00    %-*s", c.width, "滑    動    ");
    EXPECT_EQ(count(l, slide), 1) << c.situations;
  }
  eng.cond.standard = 3;  // road and river: criteria instead of factors
  eng.cond.road_overturn_mode = 0;
  eng.safety.e_limit = {1, 0, 0, 0};
  eng.ground_count = 1;
  eng.ground[0].ground_type = 4;  // sandy over SCP: the sandy row and both SCP rows
  eng.safety.sf[6] = {0.0, 200.0, 0.0, 0.0};
  eng.cases = {};
  situation_any = {};
  on(0, 0), on(0, 1), on(0, 2);
  std::vector<std::string> l = page();
  const std::vector<std::string> t = section(l, "$M1 安全率");
  ASSERT_GE(t.size(), 13u);
  EXPECT_EQ(t[5], CFormat("00    %-35s", "転    倒    ") + "    |e|≦B/3    |e|≦B/6    |e|≦B/6");
  EXPECT_EQ(t[9], CFormat("00    %-35s%12.3f%12.3f%12.3f", "支 持 力(砂質土地盤)", 0.0, 0.0, 0.0));
  EXPECT_EQ(t[10], "$2  3行.PFM");
  EXPECT_EQ(t[11].rfind(CFormat("00    %-35s", "支 持 力(SCP:砂質土地盤)"), 0), 0u);
  EXPECT_EQ(t[12].rfind(CFormat("01    %-35s", "支 持 力(SCP:粘性土地盤)"), 0), 0u);
  // one toe pressure of three situations: width 53, all three columns
  const std::vector<std::string> toe = section(l, "$M1 許容端趾圧");
  ASSERT_EQ(toe.size(), 4u);
  EXPECT_EQ(toe[1], CFormat("00    %53s%12s%12s%12s", "", "常時", "地震時", "引波時"));
  EXPECT_EQ(toe[3], CFormat("00    %-57s%12.3f%12.3f%12.3f", "許容端趾圧(kN/m$U2$Z)", 0.0, 200.0,
                            0.0));
  eng.ground[0].ground_type = 6;  // rock: no bearing row
  EXPECT_EQ(count(page(), "00    支 持 力"), 0);
}

TEST_F(DesignConditions, DrawingsInTheirOrderAndTheBlockShapeSection) {
  on(0, 0), on(1, 0), on(0, 1);
  eng.cond.heading_order = 1;  // situations first
  std::vector<std::string> l = page();
  auto n = std::find(l.begin(), l.end(), "$N1 検討条件図");
  ASSERT_NE(n, l.end());
  EXPECT_EQ(*(n + 1), "$1                  KENTO00.PZK");
  EXPECT_EQ(*(n + 2), "$0                  KENTO04.PZK");
  EXPECT_EQ(*(n + 3), "$0                  KENTO01.PZK");
  EXPECT_FALSE(has(l, "$N1 寸法図"));  // no caisson, cellular or L-shaped block
  EXPECT_FALSE(fs::exists("01SKJKNS.PZA"));

  // an L-shaped block: its shape drawing is listed after the check-condition drawings
  eng.block[3].type = 5;
  eng.block[3].lblock.name = "L型";
  l = page();
  n = std::find(l.begin(), l.end(), "$N1 寸法図");
  ASSERT_NE(n, l.end());
  EXPECT_EQ(*(n + 1), "$1                  BLKSNP03.PZK");
  EXPECT_EQ(*(n + 2), "$E");
  EXPECT_TRUE(fs::exists("01SKJKNS.PZA"));

  // the dimension plot and its DXF come after the drawings and before the page
  fs::remove("DT_PATH");
  fs::remove("01SKJKN.PDT");
  fs::remove("01SKJKN.PZA");
  fs::remove("01SKJKNS.PZA");
  EXPECT_EQ(stop_text([] { skjkn_pdt(); }), "データパスファイル[DT_PATH]がオープンできません。");
  EXPECT_TRUE(fs::exists("01SKJKN.PZA"));
  EXPECT_TRUE(fs::exists("01SKJKNS.PZA"));
  EXPECT_FALSE(fs::exists("01SKJKN.PDT"));
}

// ---- drawings --------------------------------------------------------------------------

class KentoDrawings : public DesignConditions {
 protected:
  // The records of drawing KENTOcc.PZK of the collection.
  static std::vector<std::string> drawing(int c) {
    const std::vector<std::string> all = test_support::ReadLines("01SKJKN.PZA");
    const std::string name = CFormat("KENTO%02d.PZK", c);
    auto it = std::find(all.begin(), all.end(), name);
    std::vector<std::string> out;
    if (it == all.end()) return out;
    for (; it != all.end() && *it != "$E"; ++it) out.push_back(*it);
    return out;
  }
  // Back soil of the last check point: points at the levels, layer j from level j.
  static void back_soil(std::vector<double> levels, std::vector<std::array<double, 3>> soil) {
    EngineCheckPoint& p = eng.check_point[eng.check_point_count - 1];
    p.ep_count = int(levels.size());
    for (std::size_t j = 0; j < levels.size(); ++j) {
      p.ep_x[j] = 10.0;
      p.ep_y[j] = levels[j];
      if (j < soil.size()) {
        p.soil_phi[j] = soil[j][0];
        p.soil_wet[j] = soil[j][1];
        p.soil_submerged[j] = soil[j][2];
      }
    }
  }
  static int ground_right_end(const std::vector<std::string>& d) {
    for (const std::string& r : d) {
      int x1, y1, x2, y2, a, b;
      if (std::sscanf(r.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &a, &b) == 6 &&
          a == 0 && b == 2 && y1 == y2 && x1 > 1000 && x1 < x2 && x2 > 3000 && x2 != 4100)
        return x2;
    }
    return -1;
  }
};

TEST_F(KentoDrawings, FrameTitleAndTheTwoBoxes) {
  on(0, 0);
  back_soil({2.0, -10.0}, {{30, 18, 10}});
  eng.tide[0].rwl = 2.0;  // the R.W.L. on the ground
  ASSERT_EQ(skjkn_pza(), 0);
  std::vector<std::string> d = drawing(0);
  ASSERT_GE(d.size(), 9u);
  EXPECT_EQ(d[1], "46  30");
  EXPECT_EQ(std::vector<std::string>(d.begin() + 2, d.begin() + 9),
            (std::vector<std::string>{"L  100  100 4100  100 0 3", "L 4100  100 4100 2990 0 3",
                                      "L 4100 2990  100 2990 0 3", "L  100 2990  100  100 0 3",
                                      "L  100  300 4100  300 0 3", "K  200  250  100  100 0 2",
                                      "《 検 討 条 件 図 》  L.W.L. +0.000m  常時"}));
  // blocks alone: 1500 units for the wall, 900 more of ground (x 0..10, y -10..2)
  EXPECT_NEAR(ground_right_end(d), 1000 + 1500 + 900, 1);

  // a surcharge beyond the wall widens to the 2350 box
  eng.surcharge[0] = {12.0, 30.0, {}, 1};
  eng.surcharge[0].sc_value[0] = 10.0;
  ASSERT_EQ(skjkn_pza(), 0);
  EXPECT_NEAR(ground_right_end(drawing(0)), 1000 + 2350, 1);
}

TEST_F(KentoDrawings, BackSoilGroupsAndTheWaterLevelBand) {
  on(0, 0);
  eng.cond.backfill_layers = 2;
  // two equal layers, a layer of no thickness, then another soil
  back_soil({2.0, 0.0, -4.0, -4.0, -10.0},
            {{30, 18, 10}, {30, 18, 10}, {35, 19, 11}, {35, 19, 11}});
  eng.tide[0].rwl = -10.0;  // far below the labels
  ASSERT_EQ(skjkn_pza(), 0);
  std::vector<std::string> d = drawing(0);
  int boundaries = 0, labels = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    int x1, y1, x2, y2, a, b;
    if (std::sscanf(d[i].c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &a, &b) == 6 &&
        a == 1 && b == 2)
      ++boundaries;
    if (d[i].find("γ=") != std::string::npos && d[i].find("φ=") != std::string::npos) ++labels;
  }
  EXPECT_EQ(boundaries, 2);  // at -4 (the group of the two equal layers) and at -10
  EXPECT_EQ(labels, 2);
  EXPECT_NE(std::find(d.begin(), d.end(), "     γ= 18.00,γ'= 10.00,φ= 30.00ﾟ"), d.end());

  // a label that would fall on the R.W.L. text moves below it (the larger part)
  back_soil({2.0, -10.0}, {{30, 18, 10}});
  eng.tide[0].rwl = -3.9;  // the label's middle -4 lies in the band
  ASSERT_EQ(skjkn_pza(), 0);
  d = drawing(0);
  int label_y = 0, rwl_y = 0;
  for (std::size_t i = 0; i + 1 < d.size(); ++i) {
    int x, y, w, h, a, p;
    if (std::sscanf(d[i].c_str(), "K %d %d %d %d %d %d", &x, &y, &w, &h, &a, &p) != 6) continue;
    if (d[i + 1].find("φ=") != std::string::npos) label_y = y;
    if (d[i + 1].rfind("R.W.L", 0) == 0) rwl_y = y + 10;
  }
  ASSERT_NE(rwl_y, 0);
  EXPECT_GT(label_y, rwl_y + 90);  // below the band (y grows downward)
}

TEST_F(KentoDrawings, AnchorDataBoxAndAFlatAnchor) {
  on(0, 0);
  back_soil({2.0, -10.0}, {{30, 18, 10}});
  anchor_demand.needed = 1;
  eng.anchor.anchor_angle = 0.0;  // no end below the wall: no line, values still listed
  eng.anchor.anchor_x = 1.0, eng.anchor.anchor_y = 1.5, eng.anchor.anchor_spacing = 2.0;
  ASSERT_EQ(skjkn_pza(), 0);
  const std::vector<std::string> d = drawing(0);
  EXPECT_NE(std::find(d.begin(), d.end(), "アンカー諸元"), d.end());
  EXPECT_NE(std::find(d.begin(), d.end(), "傾角    0.000(度)"), d.end());
  EXPECT_EQ(std::find(d.begin(), d.end(), "グラウンドアンカー"), d.end());
  EXPECT_NEAR(ground_right_end(d), 1000 + 1500 + 900, 1);  // not widened
}

TEST_F(KentoDrawings, NumberedLabelsInTheListTheMarksAndTheFrictionLines) {
  on(0, 0);
  eng.cond.point_notation = 1;
  back_soil({2.0, -10.0}, {{30, 18, 10}});
  const std::vector<std::string> l = page();
  EXPECT_TRUE(has(l, CFormat("00                               %s%d < %+7.3fm 面 >        μ =%6.*f",
                             "Sec.", 1, -10.0, 2, 0.6)));
  const std::vector<std::string> d = drawing(0);
  auto text_after = [&](const std::string& record) {
    auto it = std::find(d.begin(), d.end(), record);
    return it == d.end() || it + 1 == d.end() ? std::string("(none)") : *(it + 1);
  };
  EXPECT_EQ(text_after("K 3550  415   50   50 0 2"), "Sec.1(  0.000,-10.000)");
  // the point (0, -10) maps to (1000, 2600); its label 140 units to the left
  EXPECT_NE(std::find(d.begin(), d.end(), "A 1000 2600   12 2"), d.end());
  EXPECT_EQ(text_after("K  860 2612   50   50 0 2"), "Sec.1");
}

TEST_F(KentoDrawings, EmbankmentLayersStartAtTheirOutline) {
  on(0, 0);
  back_soil({2.0, -10.0}, {{30, 18, 10}});
  eng.cond.embankment_mode = 1;
  EmbankmentShape& e = eng.embankment;
  e.emb_count = 4;
  e.emb_x = {10.0, 14.0, 18.0, 22.0};
  e.emb_y = {2.0, 4.0, 4.0, 2.0};
  e.emb_layer_count = 3;
  e.emb_top = {4.0, 3.0, 10.0};  // an outline point, a crossing, neither
  ASSERT_EQ(skjkn_pza(), 0);
  const std::vector<std::string> d = drawing(0);
  // the embankment widens to x 22: the 2350 box
  const double s = std::min(2350.0 / 22.0, 1800.0 / 14.0);
  auto X = [&](double x) { return 1000 + int(std::trunc(x * s)); };
  auto Y = [&](double y) { return 2600 - int(std::trunc((y + 10.0) * s)); };
  const int xb = ground_right_end(d);
  // A layer line starts at the outline; towards the right end it may be broken about the
  // texts over it, its pieces on its row, the last ending at the right end at the most.
  auto starts = [&](int x, int y) {
    const std::string head = CFormat("L %4d %4d ", x, y);
    for (const std::string& l : d) {
      if (l.rfind(head, 0) != 0) continue;
      int x2 = 0, y2 = 0;
      if (std::sscanf(l.c_str() + head.size(), "%d %d", &x2, &y2) == 2 && y2 == y && x2 > x &&
          x2 <= xb && l.substr(l.size() - 4) == " 1 2")
        return true;
    }
    return false;
  };
  EXPECT_TRUE(starts(X(18.0), Y(4.0)));  // the last outline point at the level
  EXPECT_TRUE(starts(X(12.0), Y(3.0)));  // the first segment crossed
  EXPECT_TRUE(starts(xb - 300, Y(10.0)));
}

// An L-shaped block of shape 1 behind a caisson (the caisson 10 m wide from X 0, bottom
// -10, top 0; the L block placed at (10, -10): footing Lf 1.0, hf 0.5, fh 0.2, front wall
// 0.5, counterfort top 1.0 and back height 2.0, depth 5.0, height 6.0, slab 0.6, haunch
// 0.3; backfill 2.0 m over 3.0 m). Its rows behind the envelope: the layer lines (11.5,
// -6.4) (16, -6.4) (16, -9.4) and (11.5, -4.4) (16, -4.4) (16, -6.4), so at -5.0 the wall
// back is the virtual back X0 + Lf + D = 16.0, where the concrete alone ends on the
// counterfort's slope at 12.5 + 1.0 / 3.4 x 3.5 = 13.529.
// Back soil of check point a at X 16: -4.0 / -5.0 / -10.0, the second layer of another
// soil, so the first layer line is at -5.0.
TEST_F(KentoDrawings, LayerLinesBehindAnLShapedBlockStartAtItsVirtualBack) {
  on(0, 0);
  tide_trial_from = tide_trial_to = 0.0;
  eng.tide[0] = {"L.W.L.", 0.0, -2.0};
  EngineBlock& k = eng.block[0];
  k.type = 2;
  k.caisson = CaissonPart{};
  CaissonPart& c = k.caisson;
  c.footing_kind = 5;
  c.place_y = -10.0;
  c.width = c.length = c.height = 10.0;
  c.bottom_slab = 0.5;
  c.side_wall_across = c.side_wall_along = 0.4;
  c.cells_across = c.cells_along = 1;
  c.cell_across[0] = c.cell_along[0] = 9.2;
  EngineBlock& b = eng.block[1];
  b.type = 5;
  eng.block_label[1] = 1;
  LBlockPart& l = b.lblock;
  l.lshape = 1;
  l.place_x = 10.0, l.place_y = -10.0;
  l.footing_length = 1.0, l.footing_height = 0.5, l.footing_haunch = 0.2;
  l.front_wall = 0.5, l.rib_top_length = 1.0, l.total_depth = 5.0, l.total_height = 6.0;
  l.bottom_slab = 0.6, l.rib_back_height = 2.0, l.haunch_width = 0.3;
  l.backfill_count = 2;
  l.backfill_thickness = {2.0, 3.0};
  for (int i = 0; i < 2; ++i)
    l.backfill_saturated[i] = 20.0, l.backfill_wet[i] = 18.0, l.backfill_submerged[i] = 10.0;
  eng.check_point[0].related[1] = 1;
  back_soil({-4.0, -5.0, -10.0}, {{30, 18, 10}, {35, 19, 11}});
  eng.check_point[0].ep_x.fill(16.0);
  make_block_outlines();
  crown_level_used = 0.0;  // the caisson's top

  double x = 0.0;
  ASSERT_EQ(wall_back_at_level(-5.0, x), 0);
  EXPECT_DOUBLE_EQ(x, 16.0);
  ASSERT_EQ(wall_back_at_level(-8.0, x), 0);  // below the counterfort's back top: the same
  EXPECT_DOUBLE_EQ(x, 16.0);
  ASSERT_EQ(wall_back_at_level(-2.0, x), 0);  // above the L block: the caisson's back
  EXPECT_DOUBLE_EQ(x, 10.0);

  // A layer line "L x y xb y 1 2" at the drawing level y; its start x, -1 when none.
  auto layer_line_start = [](const std::vector<std::string>& d, int y) {
    for (const std::string& r : d) {
      int x1, y1, x2, y2, a, p;
      if (std::sscanf(r.c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &a, &p) == 6 &&
          a == 1 && p == 2 && y1 == y && y2 == y)
        return x1;
    }
    return -1;
  };
  // Design conditions: blocks X 0 .. 16, levels -10 .. 0, the box 1500 x 1800:
  // s = min(1500 / 16, 1800 / 10) = 93.75; X(16) = 1000 + 1500 = 2500,
  // Y(-5) = 2600 - trunc(5 x 93.75) = 2132.
  ASSERT_EQ(skjkn_pza(), 0);
  EXPECT_EQ(layer_line_start(drawing(0), 2132), 2500);

  // The surcharge conversion drawing of the point (wedge to X 20): x max = max(16 + 5,
  // 20 + 5) = 25; k = min(3100 / 25, 1600 / 10) = 124; t = 10 x 124 + 650 = 1890;
  // sx(16) = 900 + 1984 = 2884, sy(-5) = 1890 - 620 = 1270.
  EarthPressureCase rec;
  EarthPressurePoint& e = rec.points[0];
  e.n_points = 3;
  e.x = {16.0, 16.0, 16.0};
  e.y = {-4.0, -5.0, -10.0};
  e.thick = {1.0, 5.0};
  e.phi = {30.0, 35.0};
  e.gamma[0] = {20.0, 18.0, 10.0};
  e.gamma[1] = {21.0, 19.0, 11.0};
  e.omega[0] = e.omega[1] = {45.0, 45.0};
  e.wedge_x[0] = e.wedge_x[1] = 20.0;
  e.strip_count = 1;
  const GroundLineSet g{1, {16.0}, {-4.0}, {999.0}, {-4.0}, {0.0}};
  DrawingWriter out;
  ASSERT_TRUE(out.Open("JSK.PZA"));
  jsk_pzk(out, 0, 0, rec.points, g);
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(layer_line_start(test_support::ReadLines("JSK.PZA"), 1270), 2884);
}

}  // namespace
