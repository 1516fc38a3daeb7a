// A section drawing composed of the primitives, named by a page and printed by the viewer:
// the viewer reads every record the primitives write (its texts come back from the PDF).
#include <string>

#include "drawing_test_util.h"
#include "engine_control/page_writer.h"
#include "engine_reports/drawing_primitives.h"
#include "test_support/program_folder.h"

namespace {

using engine::eng;
using test_support::HaveTool;

// Draws one rectangular block with its hatch, outline, level marks and dimension line, names the
// drawing on a small page, and checks that the labels come back from the viewer's PDF. The
// primitives read the engine's shared records, so block, tide, levels and dimension list are set
// first. The drawing is closed before the page that names it is written and the folder printed.
class SectionPdf : public drawing_test::DrawingCase {};

TEST_F(SectionPdf, ViewerPrintsTheComposedDrawing) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  auto& b = eng.block[0];
  b.type = 1;
  b.polygon.place_x = 0.0;
  b.polygon.place_y = -3.0;
  b.polygon.point_x[0] = 4.0;  // a 4 x 5 m rectangle with its top at +2
  b.polygon.point_y[0] = 5.0;
  b.polygon.label_x = 2.0;
  b.polygon.label_y = 0.0;
  b.polygon.gamma[0] = 22.6;
  engine::make_block_outlines();
  eng.check_point_count = 1;
  eng.check_point[0].related[0] = 1;
  eng.check_point[0].pos_y = -3.0;
  eng.tide[1].tide_name = "H.W.L.";
  eng.tide[1].tide_level = 1.5;
  engine::tide_any[1] = 1;
  engine::tide_trial_to = 1.5;
  engine::crown_level_used = 2.0;
  engine::wall_bottom_level = -3.0;
  eng.dimension_lists[0].count = 2;
  eng.dimension_lists[0].x = {0.0, 4.0};

  // Extents, scale and h are worked out once and handed to the primitives, so that their parts
  // line up; changing one for a single call would shift that part against the rest.
  const engine::DrawingExtents e = engine::drawing_extents(0);
  const double s = engine::drawing_scale(1800, 1800, e.x_max - e.x_min, e.y_max - e.y_min);
  const int h = int((e.y_max - e.y_min) * s) + 450;
  out.Begin("SECT01.PZK", 46, (h + 500) / 100);
  engine::draw_hatch(out, 1000, h, s, e.x_min, e.y_min, 0);
  engine::draw_section(out, 1000, h, s, e.x_min, e.y_min, 0, 0);
  engine::draw_level_mark(out, 800, h, s, e.y_min, -1, 0, 0.0, 0, -1);
  engine::draw_dimension(out, 0, 1000, h, s, e.x_min, e.y_min, e.y_max);
  out.End();
  ASSERT_TRUE(out.Close());

  // The page names the drawing without a folder, so it is written beside the drawing file.
  const std::filesystem::path folder = path().parent_path();
  engine::PageWriter page;
  ASSERT_TRUE(engine::open_report_page(page, folder / "01SECT.PDT", "断面図"));
  page.Line("断面図");
  engine::write_pdt_header(page);
  page.Heading(0, "断面図");
  page.Drawing(0, "SECT01.PZK");
  page.End();
  ASSERT_TRUE(page.Close());

  const std::string text = test_support::PrintFolderText(folder);
  for (const char* want : {"H.W.L.", "+1.500", "a点", "-3.000", "+2.000", "4.000"})
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
}

}  // namespace
