// ZEKCAL run as a program in a scratch copy of the program folder: a complete run and
// the stops, by exit code, mode.flg and the boxes the console service reports.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine_test_util.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#include "model/testing/rich_model.h"
#endif

namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;

class ZekcalProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program and the installed data files (the other programs are not needed).
    for (const auto& e : fs::directory_iterator(QW_BIN_DIR)) {
      const auto name = e.path().filename().string();
      if (e.is_regular_file() && (name == "ZEKCAL" || name.find('.') != std::string::npos))
        fs::copy_file(e.path(), folder.path() / name);
    }
    fs::copy_file(engine_test::fixture("full_model.CAL"), folder.path() / "VXMJKN.CAL");
    // the data set's path, as the main program writes it before a run
    ASSERT_TRUE(plat::WriteAllLines(folder.path() / "DT_PATH", {(folder.path() / "data").string()}));
  }
  // Runs ZEKCAL with the arguments; returns its exit code.
  int run(const std::string& args = "") {
    std::string cmd = "cd '" + folder.path().string() +
                      "' && env -u DISPLAY -u WAYLAND_DISPLAY ./ZEKCAL " + args +
                      " >out.txt 2>err.txt";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string err() { return ReadBytes(folder.path() / "err.txt"); }
  std::string out() { return ReadBytes(folder.path() / "out.txt"); }
  std::string mode_flg() { return ReadBytes(folder.path() / "mode.flg"); }

  test_support::WorkingScratchFolder folder;
};

TEST_F(ZekcalProgram, CompleteRun) {
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(mode_flg(), "0\r\n");
  // The fixture's resultant lies at the front toe of its last check point, so the run ends
  // with the bearing phase's closing box in place of the normal-end one.
  EXPECT_NE(err().find("[支持力・偏心傾斜荷重] 偏心位置が堤体前趾より前に位置する"), std::string::npos)
      << err();
  EXPECT_EQ(err().find("[END]"), std::string::npos) << err();
  EXPECT_NE(out().find("処理FILE [sample  ]"), std::string::npos) << out();
  EXPECT_NE(out().find("帳票作成"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder.path() / "PSF.CSV"));
}

TEST_F(ZekcalProgram, SptrialRunHasNoClosingBox) {
  EXPECT_EQ(run("SPTRIAL"), 0);
  EXPECT_EQ(mode_flg(), "0\r\n");
  EXPECT_EQ(err().find("[END]"), std::string::npos) << err();
  EXPECT_EQ(run("sptrial"), 0);  // any other text is a normal run, with its closing box
  EXPECT_NE(err().find("[支持力・偏心傾斜荷重]"), std::string::npos);
}

TEST_F(ZekcalProgram, StopsWriteMinusOneAndExitWithOne) {
  fs::remove(folder.path() / "TIBULANK.DAT");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_NE(err().find("タイブルアンカーファイル (TIBULANK.DAT) が見つかりません。"),
            std::string::npos);

  fs::remove(folder.path() / "VXMJKN.CAL");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_NE(err().find("条件設定ファイル (VXMJKN.CAL) が見つかりません。"), std::string::npos);

  // a damaged condition file: a check-point count beyond the table
  auto lines = *plat::ReadAllLines(engine_test::fixture("full_model.CAL"));
  auto it = std::find(lines.begin(), lines.end(), "#検討点");
  ASSERT_NE(it, lines.end());
  *(it + 1) = "16";
  plat::WriteAllLines(folder.path() / "VXMJKN.CAL", lines);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_NE(err().find("検討点の数 16"), std::string::npos) << err();
}

#ifdef QW_HAVE_MODEL
// The hand-over as PLOX_V6 makes it: the model written by its data-file writer.
TEST_F(ZekcalProgram, RunOnTheModelsHandOverFile) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    auto m = model::fixtures::MakeRichModel(static_cast<int16_t>(mode));
    for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);  // as the pages allow
    // Ten cells of ten widths by four lengths, each filled to its own depth, give the
    // caisson more fill members than a piece holds (a stop naming the block): cells of one
    // size, as a weighable caisson has.
    m->Blocks[0].Caisson.CellWidths.fill(0.8);
    m->Blocks[0].Caisson.CellLengths.fill(4.5);
    // the action points on the caisson's back, where the ground line over the wall ends
    for (auto& p : m->CheckPoints) p.ActionPointXs.fill(11.0);
    m->ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
    EXPECT_EQ(run(), 0) << err();
    EXPECT_EQ(mode_flg(), "0\r\n");
  }
}
#endif

}  // namespace
