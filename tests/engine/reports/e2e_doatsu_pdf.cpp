// An earth-pressure drawing named by a small page and printed by the viewer: the viewer
// reads every record of the diagram (its intensity labels come back from the PDF).
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "body_report_fixture.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/outlines.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_reports/earth_reports.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

using namespace engine;
using test_support::HaveTool;

// Fills the engine's shared records by hand with one wall and its earth pressures, has the report
// code draw them, and reads the viewer's print back as text. Both tests clear the earth-pressure
// records, place the block, set tide and pressure data, write drawings and page, close the page
// and print the folder. The expected strings come from those records or are worked out from them,
// and the viewer must leave no notes.
class DoatsuPdf : public body_report_test::BodyReportTest {
 protected:
  void SetUp() override {
    BodyReportTest::SetUp();
    crown_level_used = 3.0;  // the wall levels the level column marks
    wall_bottom_level = -1.5;
    tide_trial_from = tide_trial_to = 0.0;
  }
  // The wall: block 1, a 10.0 x 4.5 polygon from (1.0, -1.5) up to the crown +3.0, with
  // the one check point at its base.
  void wall_block() {
    auto& b = eng.block[1];
    b.type = 1;
    // The right face comes to 1.0 + 10.0 = 11.0, the x the conversion test gives its pressure
    // points, and the top to -1.5 + 4.5 = 3.0, the crown level of SetUp.
    b.polygon.place_x = 1.0;
    b.polygon.place_y = -1.5;
    b.polygon.point_x[0] = 10.0;
    b.polygon.point_y[0] = 4.5;
    b.polygon.gamma[0] = 24.0;
    make_block_outlines();
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = -1.5;
    eng.check_point[0].related[1] = 1;
  }
};

TEST_F(DoatsuPdf, ViewerPrintsTheDiagram) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  clear_earth_cases();
  hatch_colours = default_hatch_colours();
  // The page number is a shared setting, so the old value is put back once the drawing is written;
  // 5 agrees with the 05 of the page file's name.
  const int saved = engine_settings.page_no[3];
  engine_settings.page_no[3] = 5;
  eng.cond.hatching_sw = 1;
  wall_block();
  tide_any = {1, 0, 0, 0};
  eng.tide[0].rwl = 0.5;
  eng.cases.case_on[0][0] = 1;
  EarthPressurePoint& e = earth_cases[0].points[0];
  e.n_points = 3;
  // Three levels bound two layers, 2.0 m and 2.5 m thick. The pressure jumps at 1.0 from 10.0 to
  // 12.0, so the labels of the two sides can be told apart in the text.
  e.y = {3.0, 1.0, -1.5};
  e.level[0] = {3.0, 1.0};
  e.level[1] = {1.0, -1.5};
  e.p[0] = e.p_unreduced[0] = {0.0, 10.0};
  e.p[1] = e.p_unreduced[1] = {12.0, 20.0};
  e.thick[0] = 2.0;
  e.thick[1] = 2.5;
  ASSERT_EQ(doatsu_pza(), 0);
  engine_settings.page_no[3] = saved;

  PageWriter page;
  ASSERT_TRUE(open_report_page(page, folder.path() / "05DOATSU.PDT", "土圧の算定"));
  page.Line("土圧の算定");
  write_pdt_header(page);
  page.Heading(0, "土圧の算定");
  page.Drawing(0, "DZU0000.PZK");
  page.End();
  ASSERT_TRUE(page.Close());

  const std::string text = test_support::PrintFolderText(folder.path());
  for (const char* want : {"a点", "-1.500m", "10.000 kN/m", "12.000 kN/m", "20.000 kN/m", "2.500"})
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  // The text checks above are EXPECTs, which do not stop the test, so the PDF is kept even when a
  // string is missing.
  if (const char* keep = std::getenv("QW_KEEP_PDF"))
    std::filesystem::copy_file(folder.path() / "out.pdf", keep,
                               std::filesystem::copy_options::overwrite_existing);
}

// The conversion sections of both forms with their drawings and installed templates.
TEST_F(DoatsuPdf, ViewerPrintsTheConversionSections) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  clear_earth_cases();
  wall_block();
  eng.check_point[0].ep_x[0] = 11.0;
  tide_any = {1, 0, 0, 0};
  eng.tide[0].rwl = 0.5;
  eng.surcharge[0].sc_used = 1;
  eng.surcharge[0].sc_from = 12.0;
  eng.surcharge[0].sc_to = 999.0;
  eng.surcharge[0].sc_value[0] = 20.0;
  EarthPressureCase& rec = earth_cases[0];
  EarthPressurePoint& e = rec.points[0];
  e.n_points = 2;
  e.x = {11.0, 11.0};
  e.y = {3.0, -1.5};
  e.thick[0] = 4.5;
  e.omega[0] = {45.0, 45.0};
  // At 45 degrees the wedge reaches out as far as the layer is thick: 11.0 + 4.5 = 15.5, also the
  // end_x of the fill record below.
  e.wedge_x[0] = 15.5;
  e.strip_count = 1;
  // One ground segment from (12.0, 3.0) to (999.0, 3.0) carrying 20.0, the same stretch and load
  // as surcharge 0. It starts 1.0 m beyond the face, so 3.5 m of the 4.5 m wedge is loaded.
  rec.ground_line = {1, {12.0}, {3.0}, {999.0}, {3.0}, {20.0}};
  WedgeWork& w = rec.wedges[0][0][1];
  w.poly_count = 1;
  w.vert_count[0] = 3;
  w.px[0] = {11.0, 15.5, 11.0};
  w.py[0] = {3.0, 3.0, 4.0};
  w.pterm[0] = {-33.0, 62.0, 0.0};
  // The triangle has base 4.5 and height 1.0, so twice its area is 4.5 and its area 2.25; times
  // 18.0 this weighs 40.5, and spread over the width 4.5 it gives the 9.0 of w_conv.
  w.twice_area[0] = 4.5;
  w.area[0] = 2.25;
  w.poly_gamma[0] = 18.0;
  w.poly_weight[0] = 40.5;
  w.cx[0] = 12.5;
  w.cy[0] = 3.333;
  w.fill_weight = 40.5;
  w.width = 4.5;
  w.w_conv = 9.0;
  w.end_x = 15.5;
  w.end_y = 3.0;

  DrawingWriter drawings;
  ASSERT_TRUE(open_drawing_collection(drawings, folder.path() / "05JSKAJY.PZA", "上載荷重の算定"));
  jsk_pzk(drawings, 0, 0, rec.points, rec.ground_line);
  eng.cond.embankment_mode = 1;
  mrd_pzk(drawings, 0, 0, rec.points, rec.ground_line, rec.wedges);
  ASSERT_TRUE(drawings.Close());

  PageWriter page;
  ASSERT_TRUE(open_report_page(page, folder.path() / "05DOATSU.PDT", "土圧の算定"));
  page.Line("土圧の算定");
  write_pdt_header(page);
  page.Heading(0, "土圧の算定");
  jsk_table(0, 0, rec.points, rec.ground_line, page);
  page.Template(0, "1行.PFM");
  mrd_table(0, 0, rec.points, rec.ground_line, rec.wedges, page);
  page.Template(0, "1行.PFM");
  page.End();
  ASSERT_TRUE(page.Close());

  const std::string text = test_support::PrintFolderText(folder.path());
  // piece 12 .. 15.5: 3.5 m, 70 kN/m over B 4.5: W 15.5556
  for (const char* want : {"上載荷重の算定", "崩壊角", "下端レベル", "45° 0′ 0.00″", "3.50000",
                           "70.0000", "4.50000", "15.5556", "換算等分布荷重", "土荷重", "40.5000",
                           "9.0000", "ζ=45° 0′ 0.00″", "ω = 20.000kN/m", "R.W.L", "3.5000m"})
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("QW_KEEP_JSK_PDF")) {
    std::filesystem::copy_file(folder.path() / "out.pdf", keep,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(folder.path() / "05JSKAJY.PZA", std::string(keep) + ".PZA",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
