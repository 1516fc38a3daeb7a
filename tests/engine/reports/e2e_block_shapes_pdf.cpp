// The block shape drawings printed by the viewer from a page that names them.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_control/outlines.h"
#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_reports/block_shapes.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

using namespace body_test;

// Describes four blocks in the engine's global state, has their outlines and drawing collection
// made, and writes a small page by hand that names each drawing, so that the viewer has something
// to print. Control runs from the block data through make_block_outlines and skjkns_pza, whose
// name list feeds the page, to the PDF text, where each block's name is looked for. The block
// names set here and the expected headings must therefore stay the same.
class BlockShapePdf : public BodyTest {};

TEST_F(BlockShapePdf, ViewerPrintsEveryBlockSheet) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  for (int slot : {0, 2}) {
    EngineBlock& b = eng.block[slot];
    b.type = slot == 0 ? 2 : 3;
    eng.block_label[slot] = slot;
    CaissonPart& c = b.caisson;
    c.name = slot == 0 ? "ケーソン" : "セルラーブロック";
    c.footing_kind = slot == 0 ? 1 : 5;
    c.place_x = slot == 0 ? 0.0 : 12.0;
    c.place_y = -12.0;
    c.width = 10.0, c.length = 15.0, c.height = 12.0;
    // The cellular block has no bottom slab, the caisson one of 0.5.
    c.bottom_slab = slot == 0 ? 0.5 : 0.0;
    c.footing_height = 0.5, c.footing_haunch = 0.3, c.footing_width = 1.0;
    c.side_wall_across = c.side_wall_along = 0.4;
    c.partition_across = c.partition_along = 0.2;
    c.haunch_width = c.haunch_height = 0.3;
    c.cells_across = 3, c.cells_along = 4;
    // Cells fill what the walls leave: across, 10.0 less two side walls of 0.4 is 9.2, less two
    // partitions of 0.2 is 8.8, so 2.933 each; along, 15.0 gives 14.2, less three partitions 13.6,
    // so 3.4 each. A change of width, wall or cell count has to be carried into these literals.
    for (int k = 0; k < 3; ++k) c.cell_across[k] = (9.2 - 0.4) / 3;
    for (int k = 0; k < 4; ++k) c.cell_along[k] = (14.2 - 0.6) / 4;
    if (slot == 0) {
      c.band_sw = 1, c.band_partition_lowered = 1;
      c.band_depth = 1.0, c.band_height = 0.5, c.band_haunch = 0.3;
      c.band_side_width = c.band_partition_width = 0.2;
    }
  }
  // Two L-shaped blocks: a level footing with two counterforts, an inclined front wall.
  for (int slot : {4, 6}) {
    EngineBlock& b = eng.block[slot];
    b.type = 5;
    eng.block_label[slot] = slot;
    LBlockPart& l = b.lblock;
    l.name = slot == 4 ? "L型ブロック" : "L型ブロック(前壁傾斜)";
    l.lshape = slot == 4 ? 1 : 3;
    l.counterforts = slot == 4 ? 2 : 1;
    l.place_x = slot == 4 ? 25.0 : 40.0;
    l.place_y = -10.0;
    l.total_height = 10.0, l.bottom_slab = 1.0, l.total_depth = 8.0, l.front_wall = 0.6;
    l.total_width = 10.0, l.rib_thickness = 0.5, l.haunch_width = 0.3;
    l.rib_back_height = slot == 4 ? 2.0 : 1.0;   // Hv of the inclined wall
    l.rib_top_length = slot == 4 ? 2.0 : 1.5;    // Lz
    l.footing_height = slot == 4 ? 0.8 : 0.5;    // Fb
    l.footing_length = slot == 4 ? 1.0 : 1.0;    // Fa
    l.footing_haunch = 0.4;
    // The entries fit as clear gaps, not positions: 1.75 + 0.5 + 5.5 + 0.5 + 1.75 makes the total
    // width 10.0. With one counterfort it is 4.75 + 0.5 + 4.75, and the second entry is unused at
    // 0.0.
    l.rib_list2[0] = slot == 4 ? 1.75 : 4.75;  // (B − Bb − Tf)/2 with Bb 6.0
    l.rib_list2[1] = slot == 4 ? 5.5 : 0.0;
  }
  // Runs once all four blocks are filled in, and before the drawings are written.
  make_block_outlines();
  engine_settings.page_no[1] = 0;
  std::vector<std::string> names;
  ASSERT_EQ(skjkns_pza(names), 0);
  PageWriter page;
  ASSERT_TRUE(page.Open("00SKJKN.PDT"));
  page.Line("設計条件");
  write_pdt_header(page);
  page.Unnumbered(1, "寸法図");
  for (const std::string& n : names) page.Drawing(1, n);
  page.End();
  // The page has to be closed before the viewer opens it from the current folder, where its
  // relative name put it.
  ASSERT_TRUE(page.Close());
  const std::filesystem::path folder = std::filesystem::current_path();
  const std::string text = test_support::PrintFolderText(folder);
  for (const char* want : {"〈 ケーソン 〉", "〈 セルラーブロック 〉", "〈 L型ブロック 〉",
                           "〈 L型ブロック(前壁傾斜) 〉"})
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
  if (const char* keep = std::getenv("SHAPE_PDF_KEEP"))
    std::filesystem::copy_file(folder / "out.pdf", keep,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
