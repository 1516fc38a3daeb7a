// ZEKCAL on a data set written by PLOX_V6's data-file writer (hand-over mode) whose check
// points relate a polygon, a rectangle and both wave-absorbing blocks: the run completes
// and the related-block check file says what the check points relate.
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

namespace fs = std::filesystem;

TEST(WallBodyRun, PolygonRectangleAndWaveBlocks) {
  test_support::ProgramFolderCopy folder("engine_body_e2e");
  auto m = model::fixtures::MakeRichModel(0);
  // The fixture's tsunami check points relate block A, the caisson these runs leave out.
  m->TsunamiOn = 0;
  // Entered design tensions that a catalogue anchor carries: the anchor phase selects
  // one and the run goes on to its pages.
  m->AnchorDesignTensions = {50.0, 50.0, 50.0, 50.0, 0.0};
  for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
  // Slots 2 polygon, 3 rectangle, 4 wave-absorbing block, 7 catalogue block (No 19, "T").
  // Point a relates the first three, point b all four; no third point.
  m->CheckPoints[1] = m->CheckPoints[0];
  m->CheckPoints[1].State = 1;
  m->CheckPoints[1].Y = -12.5;
  m->CheckPoints[2].State = -1;
  m->CheckPointCount = 2;
  for (int c = 0; c < 2; ++c) {
    auto& p = m->CheckPoints[c];
    p.RelatedBlocks.fill(0);
    for (int s : {2, 3, 4}) p.RelatedBlocks[s] = 1;
    if (c == 1) p.RelatedBlocks[7] = 1;
    p.RelatedBlockCount = static_cast<int16_t>(3 + c);
  }
  // DT_PATH as PLOX_V6 hands it over (the rich model runs the tide-level trial).
  EXPECT_TRUE(test_support::RunZekcal(*m, folder.path(), "d"));

  EXPECT_EQ(test_support::ReadBytes(folder.path() / "mode.flg"), "0\r\n");
  // One cell per slot, "%d," with the point where the block is first met, "," for none.
  auto cells = [](std::initializer_list<std::pair<int, const char*>> set) {
    std::string s;
    for (int j = 0; j < 20; ++j) {
      const char* v = nullptr;
      for (auto& [slot, text] : set)
        if (slot == j) v = text;
      s += v ? std::string(v) + "," : std::string(",");
    }
    return s;
  };
  const std::string expected = ",A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T\r\n"
                               "a点," + cells({{2, "0"}, {3, "0"}, {4, "0"}}) + "\r\n"
                               "b点," + cells({{2, "0"}, {3, "0"}, {4, "0"}, {7, "1"}}) + "\r\n"
                               "ブロックチェック  ＯＫ\r\n";
  auto bytes = test_support::ReadBytes(folder.path() / "関連ブロックチェック.csv");
  auto cp932 = plat::ToCp932(expected);
  ASSERT_TRUE(cp932.has_value());
  EXPECT_EQ(bytes, *cp932);
}

// A cellular block of ten cells across as the editor makes it: the data file carries the
// widths and fills of the first eight cells only, and the run weighs the block instead of
// stopping. By hand (W 5.5, H 2.5, L 5.0, walls 0.3, partitions 0.1, cells 0.4 across and
// 4.4 along, cells 9 and 10 of width 0, placed at x 1.0):
//   partitions along: 9 x 0.1 x (5.0 - 0.6) x 2.5 = 9.9 m3, x 24 = 237.6 kN, centred at
//   the mean of 1.0 + 0.75 + 0.5 j (j 0-7) and 1.0 + 0.75 + 3.5 + 0.1 (the ninth, after
//   a cell of width 0): 33.35 / 9 = 3.706;
//   the fill below water (R.W.L. +0.3 above the bottom 0.0): the eight cells 0.4 x 0.3 x
//   4.4 = 4.224 m3, x 20 = 84.48 kN at the mean cell centre 1.0 + 0.5 + 1.75 = 3.25.
TEST(WallBodyRun, CellularBlockOfTenCellsAcross) {
  test_support::ProgramFolderCopy folder("engine_body_e2e_cellular");
  auto m = model::fixtures::MakeRichModel(0);
  m->TsunamiOn = 0;  // the fixture's tsunami check points relate block A, left out here
  m->AnchorDesignTensions = {50.0, 50.0, 50.0, 50.0, 0.0};
  for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
  model::CaissonPart& c = m->Blocks[1].Caisson;  // slot 1: the cellular block
  c.WidthDims = {5.5, 0, 0.3, 0.1};
  c.CellsAcross = 10;
  c.CellWidths.fill(0.4);
  c.FillLayerThicknesses[0].fill(2.5);
  // Points a and b relate the cellular block alone, its back the wall back.
  m->CheckPoints[1] = m->CheckPoints[0];
  m->CheckPoints[1].State = 1;
  m->CheckPoints[1].Y = -12.5;
  m->CheckPoints[2].State = -1;
  m->CheckPointCount = 2;
  for (auto& p : m->CheckPoints) {
    p.RelatedBlocks.fill(0);
    p.RelatedBlocks[1] = 1;
    p.RelatedBlockCount = 1;
    p.ActionPointXs.fill(6.5);
  }
  EXPECT_TRUE(test_support::RunZekcal(*m, folder.path(), "d"));
  EXPECT_EQ(test_support::ReadBytes(folder.path() / "mode.flg"), "0\r\n");
  const auto csv = plat::FromCp932(test_support::ReadBytes(folder.path() / "壁体重量.CSV"));
  ASSERT_TRUE(csv.has_value());
  for (const char* line :
       {",,,隔 壁   縦断側  ,0.100000,2.500000,4.400000,1,9,9.900000,24.000000,237.600000,3.706000,",
        ",,,中詰石-水中,0.400000,0.300000,4.400000,1,8,4.224000,20.000000,84.480000,3.250000,"})
    EXPECT_NE(csv->find(line), std::string::npos) << line;
}
}  // namespace
