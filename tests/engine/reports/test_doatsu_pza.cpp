// The earth-pressure drawings: names and head value per case and check point, the frame and
// title, the triangle numbers, the unreduced outline and the fill of the diagram.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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
// rfind with position 0 can match only at the start of the line, so this counts lines that begin
// with p and ignores p further in.
int count_prefix(const Lines& l, const std::string& p) {
  return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& r) {
    return r.rfind(p, 0) == 0;
  }));
}

// A 10 x 4.5 m block from -1.5 to +3.0; tides 0.0 and R.W.L. +1.5. Check point a at -1.5
// with two layers: +3.0..+1.0 with p 0 → 10, +1.0..-1.5 with p 10 → 20 kN/m².
class DoatsuPza : public BodyReportTest {
 protected:
  void SetUp() override {
    BodyReportTest::SetUp();
    clear_earth_cases();
    hatch_colours = default_hatch_colours();
    // Page number 3 lives in the shared engine settings, so the old value is kept here and
    // TearDown puts it back. The 5 goes with the 05 at the start of the file name that drawing()
    // reads.
    saved3_ = engine_settings.page_no[3];
    engine_settings.page_no[3] = 5;
    auto& b = eng.block[1];
    b.type = 1;
    b.polygon.place_x = 1.0;
    b.polygon.place_y = -1.5;
    b.polygon.point_x[0] = 10.0;
    b.polygon.point_y[0] = 4.5;
    b.polygon.gamma[0] = 24.0;
    make_block_outlines();
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -1.5;
    eng.check_point[0].related[1] = 1;
    tide_any = {1, 1, 0, 0};
    eng.tide[1].rwl = 1.5;
    eng.cases.case_on[0][0] = 1;
    eng.cases.case_on[1][1] = 1;
    // Case numbers are tide * 4 + situation, so 0 and 5 are the two entries switched on above:
    // case_on[0][0] and case_on[1][1].
    for (int c : {0, 5}) {
      // Three levels bound two layers. level and thick repeat what y already says (3.0 - 1.0 =
      // 2.0, 1.0 + 1.5 = 2.5), so a changed y must be carried into both.
      EarthPressurePoint& e = earth_cases[c].points[0];
      e.n_points = 3;
      e.y[0] = 3.0;
      e.y[1] = 1.0;
      e.y[2] = -1.5;
      e.level[0] = {3.0, 1.0};
      e.level[1] = {1.0, -1.5};
      // Equal reduced and unreduced pressures are the starting state; the outline test then
      // changes a single value.
      e.p[0] = e.p_unreduced[0] = {0.0, 10.0};
      e.p[1] = e.p_unreduced[1] = {10.0, 20.0};
      e.thick[0] = 2.0;
      e.thick[1] = 2.5;
    }
  }
  void TearDown() override {
    engine_settings.page_no[3] = saved3_;
    BodyReportTest::TearDown();
  }
  // Runs the writer anew on each call, so a test can change the engine state and compare two
  // results.
  Lines drawing() {
    EXPECT_EQ(doatsu_pza(), 0);
    return read("05DOATSU.PZA");
  }
  int saved3_ = 0;
};

// s = min(1600 / 10, 1600 / 4.5) = 160; Yb = trunc(4.5001 · 160) + 300 = 1020;
// n = (1020 + 200) div 100 = 12; x0 = trunc(10 · 160) + 1200 = 2800; sp = 500 / 20 = 25.
TEST_F(DoatsuPza, NamesHeadFrameAndTitle) {
  const Lines l = drawing();
  Lines names;
  // Starts at 1 because the drawing name stands on the line before its "46  " line.
  for (std::size_t i = 1; i < l.size(); ++i)
    if (l[i].rfind("46  ", 0) == 0) names.push_back(l[i - 1] + " " + l[i]);
  EXPECT_EQ(names, (Lines{"DZU0000.PZK 46  12", "DZU0500.PZK 46  12"}));
  for (const std::string& r : {L(10, 100, 4100, 100, 0, 3), L(4100, 100, 4100, 1190, 0, 3),
                               L(4100, 1190, 10, 1190, 0, 3), L(10, 1190, 10, 100, 0, 3)})
    EXPECT_TRUE(has(l, r)) << r;
  // The K line holds position and size and the text follows on the next line, hence title + 1
  // below.
  const auto title = std::find(l.begin(), l.end(), K(50, 100, 70, 0));
  ASSERT_NE(title, l.end());
  EXPECT_EQ(*(title + 1), "a点 <  -1.500m 面 >");
  EXPECT_EQ(count_prefix(l, "$E"), 2);
}

// Layer 0: y_t = 1020 - trunc(4.5 · 160) = 300, y_b = 1020 - trunc(2.5 · 160) = 620,
// x_t = 2800, x_b = 2800 + 250 = 3050. Layer 1: 620 .. 1020, 3050 .. 3300.
// Numbers: layer 0 bottom at ((3050 + 2800 + 2800) / 3 - 10, (300 + 1240) / 3 + 20);
// layer 1 top at ((2800 + 3050 + 2800) / 3 - 10, (1240 + 1020) / 3 + 20), bottom at
// ((3050 + 3300 + 2800) / 3 - 10, (620 + 2040) / 3 + 20).
TEST_F(DoatsuPza, NoNumberInATriangleOfZeroTopIntensity) {
  // With case 5 off a single drawing remains, so the numbers and lines of the second do not double
  // the lists.
  eng.cases.case_on[1][1] = 0;
  const Lines l = drawing();
  Lines numbers;
  // A triangle number is a K line of size 40 followed by a line starting with a digit. The cast
  // keeps isdigit defined for the high bytes of Japanese text.
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i].rfind("K ", 0) == 0 && l[i].find("   40   40 ") != std::string::npos &&
        std::isdigit(static_cast<unsigned char>(l[i + 1][0])))
      numbers.push_back(l[i] + " " + l[i + 1]);
  // Four triangles give three numbers: the one with p = 0 at the top of layer 0 is skipped without
  // using up a number. Divisions drop the remainder, as in 8650 / 3 = 2883, less 10 = 2873.
  EXPECT_EQ(numbers, (Lines{K(2873, 533, 40, 0) + " 1", K(2873, 773, 40, 0) + " 2",
                            K(3040, 906, 40, 0) + " 3"}));
  // The top edge of layer 0 has no length because p is 0 there, yet its line is expected.
  EXPECT_TRUE(has(l, L(2800, 300, 2800, 300, 1, 1)));
  EXPECT_TRUE(has(l, L(2800, 300, 3050, 620, 1, 1)));
  EXPECT_TRUE(has(l, L(2800, 620, 2800, 300, 1, 1)));
  EXPECT_TRUE(has(l, L(3050, 620, 3300, 1020, 1, 1)));
}

// Reduced layer 0 only (unreduced bottom 12.5: x' = 2800 + trunc(12.5 · 25) = 3112).
TEST_F(DoatsuPza, UnreducedOutlineOnlyOnChangedLayers) {
  eng.cases.case_on[1][1] = 0;
  // The count with equal pressures is the base; layer 1 stays equal, so the three extra lines
  // belong to layer 0.
  const int plain = count_prefix(drawing(), "L") - 0;
  eng.force_reduction[0].fr_on = 1;
  earth_cases[0].points[0].p_unreduced[0][1] = 12.5;
  const Lines l = drawing();
  EXPECT_EQ(count_prefix(l, "L"), plain + 3);
  EXPECT_TRUE(has(l, L(2800, 300, 3112, 620, 1, 1)));
  EXPECT_TRUE(has(l, L(3112, 620, 2800, 620, 1, 1)));
}

TEST_F(DoatsuPza, HatchingOffFillsNothing) {
  EXPECT_EQ(count_prefix(drawing(), "D "), 0);
  eng.cond.hatching_sw = 1;
  // The expected colour is taken from the table that SetUp filled, so other default colours do not
  // break the test.
  const HatchColour& c = hatch_colours[4];
  const std::string fill = "D  4  1  3  0x000000 1  " + colour_field(c.r, c.g, c.b) + " 1";
  EXPECT_EQ(count_prefix(drawing(), fill), 4);  // two layers in each of the two drawings
}

}  // namespace
