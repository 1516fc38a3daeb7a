// The surcharge page and CSV and the other-forces page and CSV: their lines against the
// line forms of the report set, from records filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/other_forces.h"
#include "engine_loads/surcharge.h"
#include "engine_reports/surcharge_pages.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

class ReportCase : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::point_label = "Sec.";
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    engine::situation_any = {};
    for (auto& sc : engine::surcharge_cases) sc = engine::SurchargeCase{};
    engine::clear_other_forces();
    eng.cond.bearing_with_wall_surcharge = 1;
    eng.cond.PartialFactorMethod = 1;
    eng.cond.surcharge_mode = 1;
    eng.cond.point_notation = 1;
    const char* names[4] = {"常時", "レベル1地震時", "波浪時", "津波時"};
    for (int m = 0; m < 3; ++m)
      for (int s = 0; s < 4; ++s) eng.situation_names.name[m][s].sit_heading = names[s];
    const char* tides[4] = {"L.W.L.", "H.W.L.", "任意A", "任意B"};
    for (int t = 0; t < 4; ++t) {
      eng.tide[t].tide_name = tides[t];
      eng.tide[t].tide_level = t == 1 ? 1.5 : 0.0;
    }
    eng.check_point_count = 2;
    eng.check_point[0].pos_y = -5.0;
    eng.check_point[1].pos_y = -10.0;
  }
  void TearDown() override { engine::reset_engine_tables(); }

  void on(int t, int s) {
    eng.cases.case_on[t][s] = 1;
    engine::situation_any[s] = 1;
  }
  // Strips of case c at check point k, the same in every value group: (ω, b, vd, x, vd·x,
  // hd, y, hd·y) per strip.
  void strips(int c, int k, const std::vector<std::array<double, 8>>& list, double khd = 0.0) {
    auto& sc = engine::surcharge_cases[c];
    for (int g = 0; g < engine::kSurchargeGroups; ++g) {
      auto& p = sc.points[g][k];
      p = engine::SurchargePointLoad{};
      p.count = static_cast<int>(list.size());
      p.khd = khd;
      p.kh = khd;
      for (const auto& v : list) {
        p.omega.push_back(v[0]);
        p.b.push_back(v[1]);
        p.vk.push_back(v[0] * v[1]);
        p.vd.push_back(v[2]);
        p.x.push_back(v[3]);
        p.vd_x.push_back(v[4]);
        p.hd.push_back(v[5]);
        p.y.push_back(v[6]);
        p.hd_y.push_back(v[7]);
        p.sum_vd += v[2];
        p.sum_vd_x += v[4];
        p.sum_hd += v[5];
        p.sum_hd_y += v[7];
      }
    }
    sc.any_load = 1;
    sc.point_has_load[k] = 1;
  }
  Lines read(const std::string& name) { return test_support::ReadLines(dir_ / name); }
  bool exists(const std::string& name) { return std::filesystem::exists(dir_ / name); }
  // The lines from the first equal to `from`, n of them.
  static Lines slice(const Lines& all, const std::string& from, std::size_t n) {
    auto it = std::find(all.begin(), all.end(), from);
    if (it == all.end()) return {"<" + from + " not found>"};
    return Lines(it, it + std::min<std::ptrdiff_t>(n, all.end() - it));
  }

  test_support::WorkingScratchFolder dir_{"qw_surcharge_pages"};
};

// H19, the earthquake case at H.W.L. with one strip at a and two at b, inertia factors
// 1.0 (sliding), 1.2 (overturning), 1.0 (bearing): the note names 滑動、支持力 and one
// further inertia section, for overturning, follows the characteristic one.
TEST_F(ReportCase, SurchargePageEarthquakeUnderH19) {
  on(1, 1);
  const int c = 5;
  strips(c, 0, {{10.0, 6.0, 60.0, 5.0, 300.0, 9.0, 12.0, 108.0}}, 0.15);
  strips(
      c, 1,
      {{10.0, 2.0, 20.0, 1.0, 20.0, 3.0, 7.0, 21.0}, {5.0, 1.0, 5.0, 2.5, 12.5, 0.75, 7.0, 5.25}},
      0.15);
  auto& sc = engine::surcharge_cases[c];
  sc.kh_factor_differs = {0, 0, 1, 0, 0};
  sc.points[2][0].gamma_pf = 1.2;
  sc.points[2][0].kh = 0.15;
  sc.points[2][0].khd = 0.18;
  ASSERT_EQ(engine::jskajyu_pdt(), 0);
  const Lines page = read("11JSKAJYU.PDT");
  ASSERT_GE(page.size(), 4u);
  EXPECT_EQ(page[0], "壁体上の上載荷重の算定");
  EXPECT_EQ(page[2], "$M0 壁体上の上載荷重の算定");
  EXPECT_EQ(page[3], "$1  1行.PFM");
  // 7 + 1 (a: one strip) + 3 (b: two strips and a sum)
  const Lines vertical = {"$R  11",
                          "$M1  H.W.L. +1.500m レベル1地震時 ",
                          "$0  1行.PFM",
                          "$M2  鉛直力",
                          "$0  1行.PFM",
                          "$0  VQZ_JW01.PFM",
                          "01  Vj$Sk$Z",
                          "$0  VQZ_JW02.PFM /F",
                          "01  Sec.1(-5.000m)",
                          "02  1",
                          "03    10.000 ×  6.000",
                          "05    60.000",
                          "06    5.000",
                          "07    300.000",
                          "$0  VQZ_JW02.PFM",
                          "01  Sec.2(-10.000m)",
                          "02  1",
                          "03    10.000 ×  2.000",
                          "05    20.000",
                          "06    1.000",
                          "07     20.000",
                          "$0  VQZ_JW02.PFM",
                          "02  2",
                          "03     5.000 ×  1.000",
                          "05     5.000",
                          "06    2.500",
                          "07     12.500",
                          "$0  VQZ_JW03.PFM",
                          "05    25.000",
                          "07     32.500",
                          "$0  1行.PFM"};
  EXPECT_EQ(slice(page, "$R  11", vertical.size()), vertical);
  const Lines inertia = {"$R  9",         "$M2  慣性力",           "$0  1行.PFM",
                         "00   [特性値]", "$0  VQZ_JW04.PFM",      "01       Vj$Sk$Z       k$Shk$Z",
                         "02  Hj$Sk$Z",   "$0  VQZ_JW05.PFM /F",   "01  Sec.1(-5.000m)",
                         "02  1",         "03    60.000 ×  0.150", "04     9.000",
                         "05   12.000",   "06    108.000"};
  EXPECT_EQ(slice(page, "$R  9", inertia.size()), inertia);
  const Lines note = {"$0  1行.PFM",
                      "00    ※ 滑動、支持力の部分係数は 1.0 のため特性値を使用する。",
                      "$R  8",
                      "$0  1行.PFM",
                      "00   [転  倒]  k$Shd$Z = γ$Skh$Z・k$Shk$Z = 1.20×0.150 = 0.180",
                      "$0  VQZ_JW04.PFM",
                      "01       Vj$Sk$Z       k$Shd$Z",
                      "02  Hj$Sd$Z"};
  auto at = std::find(page.begin(), page.end(), note[1]);
  ASSERT_NE(at, page.end());
  EXPECT_EQ(Lines(at - 1, at - 1 + note.size()), note);
  EXPECT_EQ(std::count(page.begin(), page.end(), "$0  VQZ_JW04.PFM"), 2);
  EXPECT_EQ(page[page.size() - 2], "$0  2行.PFM");
  EXPECT_EQ(page.back(), "$E");
}

// Both switches 0: no page, the CSV still written. A case without load gets its full CSV
// block: headings and a zero sum line per check point, the mean and bearing groups under
// the page's names.
TEST_F(ReportCase, SurchargeSwitchesOffAndACaseWithoutLoad) {
  eng.cond.bearing_with_wall_surcharge = 0;
  eng.cond.stability_with_wall_surcharge = 0;
  on(0, 0);
  engine::surcharge_cases[0].factor_differs[1] = 1;
  EXPECT_EQ(engine::jskajyu_pdt(), 1);
  EXPECT_FALSE(exists("11JSKAJYU.PDT"));
  ASSERT_EQ(engine::surcharge_csv(), 0);
  const Lines csv = read("検討点毎の上載荷重.CSV");
  ASSERT_EQ(csv.size(), 1u + 5 * 5 + 1);
  EXPECT_EQ(csv[0], "【L.W.L.(+0.000m) 常  時】");
  EXPECT_EQ(csv[1], ",[特性値]  V=特性値と同じ  H=特性値と同じ");
  EXPECT_EQ(csv[2], ",,No,ω,b,Vk,γq,Vd,x,Vd・x,,Kh,γPF,Khd,Hd,y,Hd・y");
  EXPECT_EQ(csv[3], ",,Sec.1(-5.000m),,,,,0.000,,0.000,,,,,0.000,,0.000");
  EXPECT_EQ(csv[4], ",,Sec.2(-10.000m),,,,,0.000,,0.000,,,,,0.000,,0.000");
  EXPECT_EQ(csv[5], "");
  EXPECT_EQ(csv[6], ",[滑  動A]  V=特性値と違う(帳票作成)  H=特性値と同じ");
  EXPECT_EQ(csv[16], ",[平  均]  V=特性値と同じ  H=特性値と同じ");
  EXPECT_EQ(csv[21], ",[支持力]  V=特性値と同じ  H=特性値と同じ");
  EXPECT_EQ(csv.back(), "");

  eng.cond.bearing_with_wall_surcharge = 1;  // the page now, but without a block
  ASSERT_EQ(engine::jskajyu_pdt(), 0);
  const Lines page = read("11JSKAJYU.PDT");
  EXPECT_EQ(Lines(page.begin() + 2, page.end()),
            (Lines{"$M0 壁体上の上載荷重の算定", "$1  1行.PFM", "$E"}));
}

// Input mode 0: a situation on for tide levels 1 and 3 only is shown once, from tide
// level 1, named by the situation alone. A strip line of the CSV, with the notation
// switch 0 ("a点").
TEST_F(ReportCase, SurchargeModeZeroAndCsvStripLine) {
  eng.cond.surcharge_mode = 0;
  eng.cond.PartialFactorMethod = 0;
  eng.cond.point_notation = 0;
  on(1, 0);
  on(3, 0);
  strips(4, 0, {{10.0, 6.0, 60.0, 5.0, 300.0, 0.0, 0.0, 0.0}});
  strips(12, 0, {{10.0, 6.0, 60.0, 5.0, 300.0, 0.0, 0.0, 0.0}});
  engine::surcharge_cases[4].points[0][0].gamma_q = 1.0;
  engine::surcharge_cases[4].points[0][0].gamma_pf = 1.0;
  ASSERT_EQ(engine::jskajyu_pdt(), 0);
  const Lines page = read("11JSKAJYU.PDT");
  EXPECT_EQ(std::count(page.begin(), page.end(), "$M1  常時"), 1);
  EXPECT_EQ(std::count(page.begin(), page.end(), "$0  VQZ_JW01.PFM"), 1);
  EXPECT_EQ(std::count(page.begin(), page.end(), "01  Vj"), 1);
  EXPECT_EQ(std::count(page.begin(), page.end(), "01  a点(-5.000m)"), 1);
  engine::surcharge_csv();
  const Lines csv = read("検討点毎の上載荷重.CSV");
  ASSERT_GT(csv.size(), 4u);
  EXPECT_EQ(csv[0], "【H.W.L.(+1.500m) 常  時】");
  EXPECT_EQ(
      csv[3],
      ",,1,10.000,6.000,60.000,1.000,60.000,5.000,300.000,,0.000,1.000,0.000,0.000,0.000,0.000");
  EXPECT_EQ(csv[4], ",,a点(-5.000m),,,,,60.000,,300.000,,,,,0.000,,0.000");
}

// The other-forces records of case c at check point k: one force in both lists.
void force(int c, int k, const std::string& name, double v, double x, double h, double y, int given,
           std::array<double, 5> f) {
  auto& p = engine::other_force_cases[c].points[k];
  auto add = [&](int& count, auto& nm, auto& force, auto& arm, auto& moment, auto& g, auto& fac,
                 auto& des, auto& desm, auto& sum, auto& summ, double value, double a) {
    const int i = count++;
    nm[i] = name;
    force[i] = value;
    arm[i] = a;
    moment[i] = value * a;
    g[i] = given;
    for (int j = 0; j < 5; ++j) {
      fac[i][j] = f[j];
      des[i][j] = value * f[j];
      desm[i][j] = value * a * f[j];
      sum[j] += des[i][j];
      summ[j] += desm[i][j];
    }
  };
  add(p.v_count, p.v_name, p.v_force, p.v_arm, p.v_moment, p.v_moment_given, p.v_factor, p.v_design,
      p.v_design_moment, p.v_sum, p.v_sum_moment, v, x);
  add(p.h_count, p.h_name, p.h_force, p.h_arm, p.h_moment, p.h_moment_given, p.h_factor, p.h_design,
      p.h_design_moment, p.h_sum, p.h_sum_moment, h, y);
  auto& oc = engine::other_force_cases[c];
  oc.any_force = oc.any_vertical = oc.any_horizontal = 1;
}

// No case with a force: no page, the CSV one empty line per case.
TEST_F(ReportCase, OtherForcesNone) {
  on(0, 0);
  EXPECT_EQ(engine::gairyoku_pdt(), 1);
  EXPECT_FALSE(exists("12GAIRYOKU.PDT"));
  ASSERT_EQ(engine::other_force_csv(), 0);
  EXPECT_EQ(read("検討点毎の他外力.CSV"), Lines(16, ""));
}

// H19 with heading1_print 1 and heading_order 0: the tide heading opens the block, the
// case heading moves to level 2; a given moment shows "-----" on the page and "――" in the
// CSV; the mean and bearing sections show only the last check point, μ with three
// decimals, γ with two.
TEST_F(ReportCase, OtherForcesPageAndCsvUnderH19) {
  eng.cond.heading1_print = 1;
  on(0, 1);
  force(1, 0, "牽引力", 100.0, 3.0, 20.0, 4.0, 0, {1.0, 1.1, 1.2, 1.0, 0.9});
  force(1, 1, "係船柱", 50.0, 2.0, 10.0, 1.0, 1, {1.0, 1.1, 1.2, 1.05, 0.9});
  ASSERT_EQ(engine::gairyoku_pdt(), 0);
  const Lines page = read("12GAIRYOKU.PDT");
  ASSERT_GE(page.size(), 8u);
  EXPECT_EQ(page[0], "その他外力の算定");
  // nH = 4 + 1 + 1 = 6, nV the same: 6 + 2 + 2 for the tide heading
  const Lines head = {"$R  10",
                      "$M1 L.W.L. +0.000m",
                      "$0  1行.PFM",
                      "$M2 L.W.L. +0.000m レベル1地震時",
                      "$0  1行.PFM",
                      "$R  6",
                      "$0  1行.PFM",
                      "00   水平力[特性値]",
                      "$0  VQZ_GA21.PFM",
                      "03  Hk",
                      "04  y",
                      "05  Hk・y",
                      "$0  VQZ_GA22.PFM",
                      "01  Sec.1( -5.000m)",
                      "02  牽引力",
                      "03    20.000",
                      "04    4.000",
                      "05      80.000",
                      "$0  VQZ_GA22.PFM",
                      "01  Sec.2(-10.000m)",
                      "02  係船柱",
                      "03    10.000",
                      "04  -----",
                      "05      10.000",
                      "$0  1行.PFM"};
  EXPECT_EQ(slice(page, "$R  10", head.size()), head);
  const Lines mean = {"00   水平力[支持力用:平均値]",
                      "$0  VQZ_GA24.PFM",
                      "04  y",
                      "03  H",
                      "05  H・y",
                      "07  μ$SH$Z/Hk",
                      "$0  VQZ_GA25.PFM",
                      "01  Sec.2(-10.000m)",
                      "02  係船柱",
                      "03    10.500",
                      "04  -----",
                      "05      10.500",
                      "07   1.050"};
  EXPECT_EQ(slice(page, mean[0], mean.size()), mean);
  EXPECT_EQ(slice(page, "00   水平力[滑動用]", 13).back(), "07    1.10");
  // the bearing group of the vertical list is written too (it has forces)
  EXPECT_EQ(slice(page, "00   鉛直力[支持力用]", 1)[0], "00   鉛直力[支持力用]");
  EXPECT_EQ(std::count(page.begin(), page.end(), "$2  1行.PFM"), 2);
  EXPECT_EQ(page.back(), "$E");

  engine::other_force_csv();
  const Lines csv = read("検討点毎の他外力.CSV");
  ASSERT_GT(csv.size(), 12u);
  EXPECT_EQ(csv[0], "");  // case 0 is empty
  EXPECT_EQ(csv[1], " L.W.L.  +0.000m 地震時");
  EXPECT_EQ(csv[2], ",水平力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,");
  EXPECT_EQ(
      csv[4],
      ",牽引力,20.000000,4.000000,80.000000,,1.000000,20.000000,80.000000,,1.100000,22.000000,"
      "88.000000,,1.200000,24.000000,96.000000,,1.000000,20.000000,80.000000,,0.900000,18.000000,"
      "72.000000");
  EXPECT_EQ(csv[5].substr(0, 25), ",Sec.1  -5.000m,,,,,,20.0");
  EXPECT_EQ(csv[6].rfind(",係船柱,10.000000,――,10.000000", 0), 0u);
  EXPECT_EQ(csv[8], "");
  EXPECT_EQ(csv[9], ",鉛直力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,");
}

// A CSV that cannot be created: the box "<file> OPEN不可" and the run goes on; a page
// that cannot be created: the page box and 1.
TEST_F(ReportCase, FilesThatCannotBeCreated) {
  on(0, 0);
  force(0, 0, "牽引力", 100.0, 3.0, 20.0, 4.0, 0, {1.0, 1.0, 1.0, 1.0, 1.0});
  std::filesystem::create_directory(dir_ / "検討点毎の他外力.CSV");
  std::filesystem::create_directory(dir_ / "12GAIRYOKU.PDT");
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  EXPECT_EQ(engine::other_force_csv(), 0);
  EXPECT_EQ(engine::gairyoku_pdt(), 1);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "検討点毎の他外力.CSV OPEN不可");
  EXPECT_EQ(boxes.Shown()[1].text, "帳票-その他外力の算定  PDTFile OPEN不可");
}

}  // namespace
