// An earth-pressure drawing named by a small page and printed by the viewer: the viewer
// reads every record of the diagram (its intensity labels come back from the PDF).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "body_report_fixture.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/outlines.h"
#include "engine_reports/earth_reports.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

using namespace engine;
using test_support::Capture;
using test_support::HaveTool;

class DoatsuPdf : public body_report_test::BodyReportTest {};

TEST_F(DoatsuPdf, ViewerPrintsTheDiagram) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  clear_earth_cases();
  hatch_colours = default_hatch_colours();
  const int saved = engine_settings.page_no[3];
  engine_settings.page_no[3] = 5;
  auto& b = eng.block[1];
  b.type = 1;
  b.polygon.place_x = 1.0;
  b.polygon.place_y = -1.5;
  b.polygon.point_x[0] = 10.0;
  b.polygon.point_y[0] = 4.5;
  b.polygon.gamma[0] = 24.0;
  make_block_outlines();
  eng.cond.hatching_sw = 1;
  eng.check_point_count = 1;
  eng.check_point[0].pos_y = -1.5;
  eng.check_point[0].related[1] = 1;
  tide_any = {1, 0, 0, 0};
  eng.tide[0].rwl = 0.5;
  eng.cases.case_on[0][0] = 1;
  EarthPressurePoint& e = earth_cases[0].points[0];
  e.n_points = 3;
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

  ASSERT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"}, folder.path()),
            0);
  const std::string text = Capture("pdftotext -layout '" + (folder.path() / "out.pdf").string() + "' -");
  for (const char* want : {"a点", "-1.500m", "10.000 kN/m", "12.000 kN/m", "20.000 kN/m", "2.500"})
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
  EXPECT_EQ(text.find("見つかりません"), std::string::npos) << text;
  if (const char* keep = std::getenv("QW_KEEP_PDF"))
    std::filesystem::copy_file(folder.path() / "out.pdf", keep,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
