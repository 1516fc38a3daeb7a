// The surcharge-conversion drawings: the load bands with their arrows and labels, an open
// band ending at the ground-line end, the drawing names and head value, no bands without a
// positive intensity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "body_report_fixture.h"
#include "drawing_test_util.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/outlines.h"
#include "engine_reports/earth_reports.h"

namespace {

using namespace engine;
using body_report_test::BodyReportTest;
using body_report_test::Lines;
using drawing_test::K;
using drawing_test::L;

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }
int count_with(const Lines& l, const std::string& s) {
  return static_cast<int>(
      std::count_if(l.begin(), l.end(), [&](const std::string& r) { return r.find(s) != std::string::npos; }));
}

class SurchargeDrawings : public BodyReportTest {
 protected:
  void SetUp() override {
    BodyReportTest::SetUp();
    clear_earth_cases();
    hatch_colours = default_hatch_colours();
    ASSERT_TRUE(out.Open(folder.path() / "JSK.PZA"));
  }
  Lines records() {
    out.Close();
    return read("JSK.PZA");
  }
  DrawingWriter out;
};

// Frame x0 900, y0 1000, k 100, band scale 5. Segments 0..2 and 2..4 of q 10 (h 50, tops at
// 950), then 4..open of q 20 (h 100, top 900) ending at ground_end X 6: 900 + 6·100 = 1500.
// Labels: the run 900..1300 at ((900 + 1300)/2 - 200, 950 - 10); the open one at
// ((1300 + 1500)/2 - 200, 900 - 10).
TEST_F(SurchargeDrawings, BandsArrowsAndOneLabelPerRun) {
  ground_end = {6.0, 0.0};
  const GroundLineSet g{3, {0.0, 2.0, 4.0}, {0.0, 0.0, 0.0}, {2.0, 4.0, 999.0}, {0.0, 0.0, 0.0},
                        {10.0, 10.0, 20.0}};
  draw_surcharge_loads(0, out, g, 900, 1000, 0.0, 0.0, 100.0, 5.0, 0);
  const Lines l = records();
  for (const std::string& r : {L(900, 1000, 900, 950, 0, 2), L(900, 950, 1100, 950, 0, 2),
                               L(1100, 950, 1100, 1000, 0, 2), L(1300, 1000, 1300, 900, 0, 2),
                               L(1300, 900, 1500, 900, 0, 2), std::string("Y  950  950  950 1000 25 12 1")})
    EXPECT_TRUE(has(l, r)) << r;
  EXPECT_FALSE(has(l, L(1500, 900, 1500, 1000, 0, 2)));  // open: no right edge
  const auto first = std::find(l.begin(), l.end(), K(900, 940, 50, 0));
  ASSERT_NE(first, l.end());
  EXPECT_EQ(*(first + 1), "ω = 10.000kN/m\\U2");
  const auto second = std::find(l.begin(), l.end(), K(1200, 890, 50, 0));
  ASSERT_NE(second, l.end());
  EXPECT_EQ(*(second + 1), "ω = 20.000kN/m\\U2");
  EXPECT_EQ(count_with(l, "ω"), 2);
}

TEST_F(SurchargeDrawings, EarthquakeLabelAndNoLabelForZeroLoad) {
  ground_end = {6.0, 0.0};
  const GroundLineSet g{2, {0.0, 2.0}, {0.0, 0.0}, {2.0, 4.0}, {0.0, 0.0}, {0.0, 10.0}};
  draw_surcharge_loads(0, out, g, 900, 1000, 0.0, 0.0, 100.0, 5.0, 1);
  const Lines l = records();
  EXPECT_EQ(count_with(l, "ω"), 1);
  EXPECT_EQ(count_with(l, "ω'= 10.000kN/m\\U2"), 1);
}

// Block 10 x 4.5 m from X 1 (-1.5 .. +3.0); check point a at -1.5 with its back face at
// X 11 and the wedge to X 15; a strip from X 12 on. Extents x 1 .. max(12 + 5, 15 + 5) = 20,
// y -1.5 .. 3.0: k = min(3100 / 19, 1600 / 4.5) = 163.158; t = trunc(4.5 k) + 650 = 1384;
// R = (1384 + 400) div 100 = 17, frame bottom (17 - 1)·100 - 10 = 1590.
TEST_F(SurchargeDrawings, NamesHeadFrameAndBandsOnlyWithAPositiveLoad) {
  auto& b = eng.block[1];
  b.type = 1;
  b.polygon.place_x = 1.0;
  b.polygon.place_y = -1.5;
  b.polygon.point_x[0] = 10.0;
  b.polygon.point_y[0] = 4.5;
  make_block_outlines();
  eng.check_point_count = 1;
  eng.check_point[0].pos_y = -1.5;
  eng.check_point[0].related[1] = 1;
  eng.check_point[0].ep_x[0] = 11.0;
  tide_any = {1, 0, 0, 0};
  eng.surcharge[0].sc_used = 1;
  eng.surcharge[0].sc_from = 12.0;
  eng.surcharge[0].sc_to = 999.0;
  EarthPressureCase rec;
  EarthPressurePoint& e = rec.points[0];
  e.n_points = 2;
  e.x = {11.0, 11.0};
  e.y = {3.0, -1.5};
  e.thick[0] = 4.5;
  e.omega[0] = {45.0, 45.0};
  e.wedge_x[0] = 15.0;
  e.strip_count = 1;
  const GroundLineSet g{1, {12.0}, {3.0}, {999.0}, {3.0}, {20.0}};
  jsk_pzk(out, 0, 0, rec.points, g);
  Lines l = records();
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "JSK000001.PZK");
  EXPECT_EQ(l[1], "46  17");
  EXPECT_TRUE(has(l, L(4100, 1590, 10, 1590, 0, 3)));
  const auto title = std::find(l.begin(), l.end(), K(50, 100, 70, 0));
  ASSERT_NE(title, l.end());
  EXPECT_EQ(*(title + 1), "a点 <  -1.500m 面 >   土層レベル[  -1.500m]");
  EXPECT_EQ(count_with(l, "ω"), 0);  // no positive intensity: no bands
  EXPECT_EQ(count_with(l, "ζ=45° 0′ 0.00″"), 1);
  EXPECT_EQ(count_with(l, "3.0000m"), 2);  // the piece 12 .. 15 and the total

  eng.surcharge[0].sc_value[0] = 20.0;
  ASSERT_TRUE(out.Open(folder.path() / "JSK.PZA"));
  jsk_pzk(out, 0, 0, rec.points, g);
  l = records();
  EXPECT_EQ(count_with(l, "ω = 20.000kN/m\\U2"), 1);

  eng.cond.embankment_mode = 1;
  ASSERT_TRUE(out.Open(folder.path() / "JSK.PZA"));
  mrd_pzk(out, 0, 0, rec.points, g, rec.wedges);
  l = records();
  EXPECT_EQ(l[0], "MRD000001.PZK");
}

}  // namespace
