// The two CSV tables of the earth pressure, byte for byte: the case heading, the two rows of
// every layer (also an empty one), the totals, the failure-angle iterations and the
// ground-line blocks per case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body_report_fixture.h"
#include "engine_reports/earth_reports.h"
#include "platform/cp932.h"
#include "test_support/files.h"

namespace {

using namespace engine;
using body_report_test::BodyReportTest;

std::string file_of(const std::vector<std::string>& lines) {
  std::string utf8;
  for (const auto& l : lines) utf8 += l + "\r\n";
  return *plat::ToCp932(utf8);
}

class EarthCsv : public BodyReportTest {
 protected:
  void SetUp() override {
    BodyReportTest::SetUp();
    clear_earth_cases();
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -3.0;
    eng.tide[0].tide_level = 0.0;
    eng.tide[0].rwl = 0.5;
    eng.cases.case_on[0][0] = 1;
    // One check point, layer 0 from +2.0 to -3.0 under q = 10 with Ka = 0.3, γ = 18:
    // p = 0.3·10 = 3.000 at the top, 3 + 0.3·18·5 = 30.000 at the bottom; layer 1 empty
    // (two equal action points at -3.0).
    EarthPressurePoint& e = earth_cases[0].points[0];
    e.n_points = 3;
    e.y[0] = 2.0;
    e.y[1] = e.y[2] = -3.0;
    e.level[0] = {2.0, -3.0};
    e.level[1] = {-3.0, -3.0};
    e.beta[0] = 0.0;
    e.phi[0] = 30.0;
    e.delta[0] = 15.0;
    e.psi[0] = 0.0;
    e.ka[0] = {0.3, 0.3};
    e.show_thick[0] = {0.0, 5.0};
    e.show_weight[0] = {0.0, 90.0};
    e.overburden[0] = {10.0, 100.0};
    e.w_conv[0] = {10.0, 100.0};
    e.q_eff[0] = {10.0, 100.0};
    e.k_used[0] = {0.3, 0.3};
    e.p[0] = {3.0, 30.0};
    e.force[0] = {7.5, 75.0};  // 3·5/2, 30·5/2
    e.cos_hv[0] = {1.0, 1.0};
    e.force_h[0] = {7.5, 75.0};
    e.arm_y[0] = {3.3333333, 1.6666667};  // 5·2/3, 5/3
    e.moment_h[0] = {25.0, 125.0};
    e.omega[0] = {57.5, 57.5};
    e.sum_h = 82.5;
    e.sum_mh = 150.0;
    e.omega_iter[0][0] = 1.5;
  }
};

TEST_F(EarthCsv, PointTableHasTwoRowsPerLayerAndTheIterations) {
  ASSERT_EQ(earth_csv(), 0);
  const std::string head = "【L.W.L.(+0.000m) 常  時】R.W.L.=+0.500m";
  const std::string point = ",a点< -3.000m 面>";
  const std::string cols =
      ",,Lv,β,φ,δ,ψ,k or k',θ,Ka,,h,γh,∑γh,ω,ω･cosψ/cos(ψ-β),Ka･cos(δ+ψ),pa,,PG,,cos(ψ+δ),PH,y,"
      "PH･y,,sin(ψ+δ),PV,x,PV･x,,ζa";
  std::string zeros15;  // the iterations after the first: 15 values of 0
  for (int i = 0; i < 15; ++i) zeros15 += ",0.000000";
  EXPECT_EQ(
      test_support::ReadBytes(folder.path() / "検討点毎の土圧.CSV"),
      file_of({head, point, cols,
               ",,2.000,0.0,30.0,15.0,0.0,0.00,0.00,0.3000,,0.000,0.000,10.000,10.000,10.000,"
               "0.3000,3.000,,7.500,,1.000,7.500,3.333,25.000,,0.000,0.000,0.000,0.000,,57.500000",
               ",,-3.000,,,,,0.00,0.00,0.3000,,5.000,90.000,100.000,100.000,100.000,0.3000,30.000,,"
               "75.000,,1.000,75.000,1.667,125.000,,0.000,0.000,0.000,0.000,,57.500000",
               ",,-3.000,0.0,0.0,0.0,0.0,0.00,0.00,0.0000,,0.000,0.000,0.000,0.000,0.000,0.0000,"
               "0.000,,0.000,,0.000,0.000,0.000,0.000,,0.000,0.000,0.000,0.000,,0.000000",
               ",,-3.000,,,,,0.00,0.00,0.0000,,0.000,0.000,0.000,0.000,0.000,0.0000,0.000,,0.000,,"
               "0.000,0.000,0.000,0.000,,0.000,0.000,0.000,0.000,,0.000000",
               ",,,,,,,,,,,,,,,,,,,,,,82.500,,150.000,,,0.000,,0.000", "", "", "", "", "", head,
               point, ",,Lv,,ζa", ",,2.000,-3.000,,1.500000" + zeros15,
               ",,-3.000,-3.000,,0.000000" + zeros15, "", ""}));
}

TEST_F(EarthCsv, GroundLineBlockPerCaseAndSectionNames) {
  eng.cases.case_on[1][1] = 1;
  eng.cond.point_notation = 1;
  GroundLineSet& g = earth_cases[0].ground_line;
  g.count = 1;
  g = {1, {2.5}, {3.0}, {999.0}, {3.0}, {20.0}};
  ASSERT_EQ(earth_csv(), 0);
  EXPECT_EQ(test_support::ReadBytes(folder.path() / "地表面形状の座標.CSV"),
            file_of({"【L.W.L. - 常  時】", "jsk.np = 1",
                     ">>> [  2.500   3.000]-[999.000   3.000]  ww= 20.000", "",
                     "【H.W.L. - 地震時】", "jsk.np = 0", ""}));
  const auto lines = read("検討点毎の土圧.CSV");
  EXPECT_EQ(lines[1], ",Sec.1< -3.000m 面>");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "【H.W.L.(+0.000m) 地震時】R.W.L.=+0.000m"),
            lines.end());
}

TEST_F(EarthCsv, TableThatCannotBeCreatedGetsItsBox) {
  std::filesystem::create_directory(folder.path() / "検討点毎の土圧.CSV");
  ASSERT_EQ(earth_csv(), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "error: 検討点毎の土圧.CSV OPEN不可");
  EXPECT_FALSE(read("地表面形状の座標.CSV").empty());
}

// A line that has no CP932 form (a check-point label) fails the table part way: the box,
// and the table of the run before stays whole instead of being cut at that line.
TEST_F(EarthCsv, TableThatFailsPartWayKeepsTheOlderFile) {
  test_support::WriteBytes(folder.path() / "検討点毎の土圧.CSV", "older\r\n");
  eng.cond.point_notation = 1;
  point_label = "\U0001F600";
  ASSERT_EQ(earth_csv(), 0);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "error: 検討点毎の土圧.CSV OPEN不可");
  EXPECT_EQ(test_support::ReadBytes(folder.path() / "検討点毎の土圧.CSV"), "older\r\n");
  EXPECT_FALSE(read("地表面形状の座標.CSV").empty());
}

}  // namespace
