// The quantity page printed by the viewer: its templates place every field the page
// writes (the texts come back from the PDF).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../body/body_fixtures.h"
#include "engine_control/settings.h"
#include "engine_reports/quantities.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

using namespace body_test;
using test_support::HaveTool;

// Describes one caisson with footing, partitions and a top band in the engine's block record, lets
// ktwaku_pdt write the quantity page, and looks for its headings and figures in the text of the
// viewer's PDF. The writer takes no path, so the test prints the current directory.
class QuantityPdf : public BodyTest {};

TEST_F(QuantityPdf, ViewerPrintsCaissonLiftsAndTotals) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EngineBlock& b = eng.block[0];
  b.type = 2;
  CaissonPart& c = b.caisson;
  c.name = "ケーソン";
  c.footing_kind = 1;
  c.place_y = -12.0;
  c.width = c.length = 10.0;
  c.height = 12.0;
  c.bottom_slab = 0.5;
  // The footing adds 1.0 m on both sides of the 10.0 m width, which gives the expected base of
  // 12.000×10.000 and its area of 120.000.
  c.footing_height = 0.5, c.footing_haunch = 0.3, c.footing_width = 1.0;
  c.side_wall_across = c.side_wall_along = 0.4;
  c.partition_across = c.partition_along = 0.2;
  c.haunch_width = c.haunch_height = 0.3;
  c.cells_across = c.cells_along = 2;
  // The cells must fill the width: two walls of 0.4, two cells of 4.5 and one partition of 0.2
  // make 10.0.
  c.cell_across = {4.5, 4.5};
  c.cell_along = {4.5, 4.5};
  c.band_sw = 1, c.band_depth = 1.0, c.band_height = 0.5, c.band_haunch = 0.3;
  c.band_side_width = c.band_partition_width = 0.2;
  c.pitch_count = 2;
  // Two lifts of 6.0 add up to the height of 12.0.
  c.pitch[0] = c.pitch[1] = 6.0;
  point(0, 0.0, 0.0, {0});
  engine_settings.page_no[23] = 20;
  ASSERT_EQ(ktwaku_pdt(), 0);

  const std::filesystem::path folder = std::filesystem::current_path();
  const std::string text = test_support::PrintFolderText(folder);
  for (const char* want : {"型枠の算定", "[コンクリート体積]", "1断面 (h = 6.000m)", "[型枠面積]",
                           "鉢巻部 隅角部ハンチA", "[底面型枠]", "底面積",
                           "12.000×10.000", "120.000"})
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
  if (const char* keep = std::getenv("QUANTITY_PDF_KEEP"))
    std::filesystem::copy_file(folder / "out.pdf", keep,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
