// ZEKCAL on data sets written by PLOX_V6's data-file writer (hand-over mode) whose check
// points relate an L-shaped block, once per shape: every run completes.
#include <gtest/gtest.h>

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
    auto m = model::fixtures::MakeLBlockModel(shape);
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
