// The sections 上載荷重の算定: the strip-surcharge section line by line, the embankment's
// polygons and its equivalent load, the multiple-surcharge rule, and the shared helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "body_report_fixture.h"
#include "drawing_test_util.h"
#include "engine_control/outlines.h"
#include "engine_reports/earth_reports.h"

namespace {

using namespace engine;
using body_report_test::BodyReportTest;
using body_report_test::Lines;

// Every line of `want` appears in `got`, in that order.
::testing::AssertionResult in_order(const Lines& got, const Lines& want) {
  auto at = got.begin();
  for (const std::string& w : want) {
    at = std::find(at, got.end(), w);
    if (at == got.end()) return ::testing::AssertionFailure() << "missing or out of order: " << w;
    ++at;
  }
  return ::testing::AssertionSuccess();
}

// One check point a at -10.0 with one 10 m layer, failure angle 60°: the wedge reaches
// Xw = 10 / tan 60° = 5.773503 from the back face at X 0. One strip of 20 kN/m² from X 5.0
// to the open end.
class SurchargeTables : public BodyReportTest {
 protected:
  void SetUp() override {
    BodyReportTest::SetUp();
    clear_earth_cases();
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -10.0;
    for (EarthPressurePoint& e : rec.points) {
      e.n_points = 2;
      e.y[0] = 0.0;
      e.y[1] = -10.0;
      e.omega[0] = {60.0, 60.0};
      e.wedge_x[0] = 10.0 / std::tan(60.0 * 3.14159265358979323846 / 180.0);
      e.strip_count = 1;
    }
    ground = {1, {5.0}, {0.0}, {999.0}, {0.0}, {20.0}};
  }
  EarthPressureCase rec;
  GroundLineSet ground;
};

// width 5.773503 - 5.0 = 0.773503, load 20 · 0.773503 = 15.47005, B 5.773503,
// W = 15.47005 / 5.773503 = 2.679492.
TEST_F(SurchargeTables, StripSectionLineByLine) {
  const Lines l = write([&](PageWriter& page) { jsk_table(0, 0, rec.points, ground, page); });
  EXPECT_EQ(l, (Lines{"$M2 上載荷重の算定", "$0  VXM_JK00.PFM    VXM_JK00.PZK", "$R  10",
                      "$0  1行.PFM", "00    a点 < -10.000m 面 >   土層レベル[ -10.000m]",
                      "$0  VXM_JK02.PFM", "$0  VXM_JK03.PFM", "01    1", "02   -10.000m",
                      "03   60° 0′ 0.00″", "$0  1行.PFM", "$0  VXM_JK05.PFM", "$0  VXM_JK06.PFM",
                      "00    1", "01    20.000", "02    0.77350", "03     15.4701",
                      "$0  VXM_JK07.PFM", "00    5.77350", "01     15.4701", "02      2.6795",
                      "$0  1行.PFM", "$0                  JSK000001.PZK"}));
}

// Level-1 earthquake: the angle from omega_iter in radians, 0.5 rad = 28.6478898°
// = 28° 38′ 52.40″; the earthquake template and drawing.
TEST_F(SurchargeTables, EarthquakeAngleFromTheIterationInDegreesMinutesSeconds) {
  rec.points[0].omega_iter[0][0] = 0.5;
  const Lines l = write([&](PageWriter& page) { jsk_table(1, 1, rec.points, ground, page); });
  EXPECT_TRUE(in_order(l, {"$0  VXM_JK01.PFM    VXM_JK01.PZK", "03   28°38′52.40″",
                           "$0                  JSK050001.PZK"}));
}

TEST_F(SurchargeTables, WedgeWithoutWidthGivesNoLoad) {
  rec.points[0].wedge_x[0] = 0.00005;
  const Lines l = write([&](PageWriter& page) { jsk_table(0, 0, rec.points, ground, page); });
  EXPECT_TRUE(in_order(l, {"$0  VXM_JK07.PFM", "00    0.00005", "01      0.0000", "02      0.0000"}));
}

// Rule 2: only the last check point's lowest layer, no caption and one line less kept.
TEST_F(SurchargeTables, LastPointOnlyWithoutCaptionUnderRuleTwo) {
  eng.check_point_count = 2;
  eng.check_point[1].pos_y = -12.0;
  rec.points[1].n_points = 3;
  rec.points[1].y[2] = -12.0;
  rec.points[1].omega[1] = {50.0, 50.0};
  rec.points[1].wedge_x[1] = 6.0;
  eng.cond.multi_surcharge_mode = 2;
  eng.cond.heading1_print = 1;
  const Lines l = write([&](PageWriter& page) { jsk_table(0, 0, rec.points, ground, page); });
  // q = 2, one piece (5.0 .. 6.0): 2 + 1 + 7
  EXPECT_TRUE(in_order(l, {"$M3 上載荷重の算定", "$R  10", "$0  VXM_JK02.PFM", "01    1",
                           "03   60° 0′ 0.00″", "01    2", "02   -12.000m", "03   50° 0′ 0.00″",
                           "02    1.00000", "$0                  JSK000102.PZK"}));
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  1行.PFM"), 2);  // no caption line
  EXPECT_EQ(std::count_if(l.begin(), l.end(),
                          [](const std::string& s) { return s.find("JSK0000") != std::string::npos; }),
            0);  // nothing of check point a
}

// Embankment of two layers under rule 1: polygon 1 the rectangle (0,0) (4,0) (4,1) (0,1),
// terms x_i y_i+1 - x_i+1 y_i = 0, 4, 4, 0: 2A = 8, A = 4, γ 18: 72 kN/m; polygon 2 the
// triangle (0,1) (4,1) (0,3): terms -4, 12, 0: 2A = 8, A = 4, γ 16: 64; Σ 136 over
// B = 4: W = 34.
TEST_F(SurchargeTables, EmbankmentPolygonsAndTheirEquivalentLoad) {
  eng.cond.multi_surcharge_mode = 1;
  rec.points[0].omega[0] = {45.0, 45.0};
  WedgeWork& w = rec.wedges[0][0][1];
  w.poly_count = 2;
  w.vert_count = {4, 3};
  w.px[0] = {0, 4, 4, 0};
  w.py[0] = {0, 0, 1, 1};
  w.pterm[0] = {0, 4, 4, 0};
  w.px[1] = {0, 4, 0};
  w.py[1] = {1, 1, 3};
  w.pterm[1] = {-4, 12, 0};
  w.twice_area = {8, 8};
  w.area = {4, 4};
  w.poly_gamma = {18, 16};
  w.poly_weight = {72, 64};
  w.fill_weight = 136;
  w.width = 4;
  w.w_conv = 34;
  const Lines l =
      write([&](PageWriter& page) { mrd_table(0, 0, rec.points, ground, rec.wedges, page); });
  EXPECT_TRUE(in_order(
      l, {"$M2 上載荷重の算定", "$0  VXM_MR00.PFM    VXM_JK00.PZK", "$R  4", "$0  2行.PFM",
          "01    a点 < -10.000m 面 >", "$0  VXM_JK02.PFM", "03   45° 0′ 0.00″", "$0  3行.PFM", "01     (上載荷重の換算)",
          "02       上載荷重は作用しない", "$R  9", "$0  2行.PFM", "01     (土荷重の換算)",
          "$0  VXM_MR02.PFM", "$0  VXM_MR03.PFM", "01    1", "02    0.0000", "03    0.0000",
          "04        0.00000000", "$0  VXM_MR03.PFM", "02    4.0000", "04        4.00000000",
          "$0  VXM_MR05.PFM", "01        8.00000000", "02       4.000000000", "$R  8", "$0  1行.PFM",
          "$0  VXM_MR02.PFM", "01    2", "04       -4.00000000", "04       12.00000000", "$R  6",
          "$0  1行.PFM", "$0  VXM_MR06.PFM", "$0  VXM_MR07.PFM", "01    1", "02       4.000000000",
          "03    18.000", "04     72.0000", "$0  VXM_MR07.PFM", "01    2", "03    16.000",
          "04     64.0000", "$0  VXM_MR08.PFM", "01    136.0000", "$R  6", "$0  2行.PFM",
          "01     (換算後の等分布荷重)", "$0  VXM_MR09.PFM", "01    136.0000", "02      0.0000",
          "03    4.0000", "04     34.0000", "$0  1行.PFM", "$0                  MRD000001.PZK"}));
}

TEST_F(SurchargeTables, NoPositiveIntensityGivesNoBandScale) {
  double s = -1.0;
  surcharge_draw_scale(s);
  EXPECT_EQ(s, 0.0);
  eng.surcharge[3].sc_value[9] = 30.0;  // 150 / 30
  eng.surcharge[0].sc_value[0] = 10.0;
  surcharge_draw_scale(s);
  EXPECT_DOUBLE_EQ(s, 5.0);
}

// Arrows every 50 under a band top sloping from (100, 500) to (300, 400): g = -0.5, at
// x 150, 200, 250: y 475, 450, 425. Length 30 > 25 gives dimension arrows, 20 lines.
TEST_F(SurchargeTables, LoadArrowsUnderTheBandTop) {
  DrawingWriter out;
  ASSERT_TRUE(out.Open(folder.path() / "A.PZA"));
  draw_load_arrows(100, 300, 500, 400, 30, 50, out);
  draw_load_arrows(100, 200, 500, 500, 20, 50, out);
  draw_load_arrows(300, 300, 500, 400, 30, 50, out);  // no run: nothing
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(read("A.PZA"), (Lines{"Y  150  475  150  505 25 12 1", "Y  200  450  200  480 25 12 1",
                                  "Y  250  425  250  455 25 12 1",
                                  drawing_test::L(150, 500, 150, 520, 0, 2)}));
}

// A 10 x 4.5 m block from X 1 (-1.5 .. +3.0) related to check point a.
TEST_F(SurchargeTables, WallBackAtLevel) {
  auto& b = eng.block[1];
  b.type = 1;
  b.polygon.place_x = 1.0;
  b.polygon.place_y = -1.5;
  b.polygon.point_x[0] = 10.0;
  b.polygon.point_y[0] = 4.5;
  make_block_outlines();
  eng.check_point[0].related[1] = 1;
  double x = -1.0;
  EXPECT_EQ(wall_back_at_level(1.0, x), 0);
  EXPECT_DOUBLE_EQ(x, 11.0);
  EXPECT_EQ(wall_back_at_level(3.5, x), 1);
  EXPECT_EQ(x, 0.0);
  eng.check_point[0].related[1] = 0;  // not related: no wall
  EXPECT_EQ(wall_back_at_level(1.0, x), 1);
}

// The action points (0, 0) (1, -4) (1, -10): the level -2 crosses at X 0.5; none at +1.
TEST_F(SurchargeTables, BackLineAtLevel) {
  EarthPressurePoint& e = rec.points[0];
  e.n_points = 3;
  e.x = {0.0, 1.0, 1.0};
  e.y = {0.0, -4.0, -10.0};
  double x = -1.0;
  back_line_x_at_level(0, -2.0, x, rec.points);
  EXPECT_DOUBLE_EQ(x, 0.5);
  back_line_x_at_level(0, 1.0, x, rec.points);
  EXPECT_EQ(x, 0.0);
}

}  // namespace
