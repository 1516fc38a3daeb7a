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
    // DT_PATH as PLOX_V6 hands it over (the tide-level trial's tables go beside it).
    test_support::WriteBytes(folder.path() / "DT_PATH", (folder.path() / "d").string() + "\r\n");
    enter_anchor_tensions();
  }
  // The fixture has the anchor method on: entered design tensions that a catalogue anchor
  // carries (line 206, after the switch and the geometry lines) let the run reach its end.
  void enter_anchor_tensions() {
    const fs::path cal = folder.path() / "VXMJKN.CAL";
    std::string text = ReadBytes(cal);
    const std::string geometry = "\r\n1\r\n20,1.5,2.5,2,0\r\n";
    const std::size_t at = text.find(geometry);
    ASSERT_NE(at, std::string::npos);
    std::size_t line = at + geometry.size();
    for (int k = 0; k < 2; ++k) line = text.find("\r\n", line) + 2;
    const std::size_t end = text.find("\r\n", line);
    ASSERT_EQ(text.substr(line, end - line), "0,0,0,0");
    text.replace(line, end - line, "50,50,50,50");
    test_support::WriteBytes(cal, text);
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
  EXPECT_NE(err().find("[支持力・偏心傾斜荷重] 偏心位置が堤体前趾より前に位置する"),
            std::string::npos)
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
// The hand-over as PLOX_V6 makes it: the model written by its data-file writer. The rich
// model within the engine's limits runs every phase, the tsunami check among them.
TEST_F(ZekcalProgram, RunOnTheModelsHandOverFile) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    auto m = model::fixtures::MakeRichModelWithinLimits(static_cast<int16_t>(mode));
    ASSERT_EQ(m->TsunamiOn, 1);
    m->ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
    const fs::path result = folder.path() / "VXMRES_T.DAT";
    const fs::path table = folder.path() / "(津波押波時)各外力算定および転倒照査.CSV";
    fs::remove(result);
    fs::remove(table);
    EXPECT_EQ(run(), 0) << err();
    EXPECT_EQ(mode_flg(), "0\r\n");
    // the tsunami check's result file for the main program and its table
    EXPECT_FALSE(ReadBytes(result).empty());
    EXPECT_FALSE(ReadBytes(table).empty());
  }
}
#endif

}  // namespace
