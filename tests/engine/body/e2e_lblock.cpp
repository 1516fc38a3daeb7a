// ZEKCAL on data sets written by PLOX_V6's data-file writer (hand-over mode) whose check
// points relate an L-shaped block, once per shape: every run completes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/design_model.h"
#include "test_support/example_run.h"
#include "model/testing/rich_model.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

TEST(WallBodyRun, LShapedBlockOfEachShape) {
  for (int16_t shape : {1, 2, 3, 4}) {
    SCOPED_TRACE(shape);
    test_support::ProgramFolderCopy folder("engine_body_e2e_lblock");
    auto m = model::fixtures::MakeRichModel(0);
    // The fixture's tsunami check points relate block A, the caisson these runs leave out.
    m->TsunamiOn = 0;
    // Entered design tensions that a catalogue anchor carries: the anchor phase selects
    // one and the run goes on to its pages.
    m->AnchorDesignTensions = {50.0, 50.0, 50.0, 50.0, 0.0};
    for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
    model::LBlockPart& l = m->Blocks[6].LBlock;  // slot 6: the L-shaped block
    l.ShapeType = shape;
    if (shape == 3) {
      // hv 1.0 (slab 0.8 + haunch 0.2), the face's top 0.5 back, a cut 1.0 by 0.8.
      l.CounterfortCount = 1;
      l.HeightDims = {5, 0.8, 1.0, 0.8};
      l.DepthDims = {6, 0.7, 0.5, 1.0};
      l.HaunchDims = {0.2, 0, 0, 0};
    } else if (shape == 4) {
      l.HeightDims[3] = l.DepthDims[3] = l.HaunchDims[1] = 0;
    }
    // Both points relate the rectangle and the L-shaped block; the water levels of the
    // tides (0.3 to 1.8) lie inside the block (-4 to 1).
    m->CheckPoints[1] = m->CheckPoints[0];
    m->CheckPoints[1].State = 1;
    m->CheckPoints[2].State = -1;
    m->CheckPointCount = 2;
    for (int c = 0; c < 2; ++c) {
      auto& p = m->CheckPoints[c];
      p.RelatedBlocks.fill(0);
      p.RelatedBlocks[3] = p.RelatedBlocks[6] = 1;
      p.RelatedBlockCount = 2;
    }
    // DT_PATH as PLOX_V6 hands it over (the rich model runs the tide-level trial).
    EXPECT_TRUE(test_support::RunZekcal(*m, folder.path(), "d"));
    EXPECT_EQ(test_support::ReadBytes(folder.path() / "mode.flg"), "0\r\n");
    // The weights phase ran through: its related-block check passed.
    const std::string csv = test_support::ReadBytes(folder.path() / "関連ブロックチェック.csv");
    const auto ok = plat::ToCp932("ブロックチェック  ＯＫ");
    ASSERT_TRUE(ok.has_value());
    EXPECT_NE(csv.find(*ok), std::string::npos);
  }
}

}  // namespace
