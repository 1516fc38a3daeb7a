// The files of a run as a whole: the check that keeps a figure that is no number out of
// every file, and the stop at the first write that fails, said once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine_control/run_files.h"
#include "engine_control/status.h"
#include "engine_test_util.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using engine_test::stop_of;

class RunFiles : public ::testing::Test {
 protected:
  void SetUp() override { engine::watch_run_files(); }
  void TearDown() override { engine::unwatch_run_files(); }
  test_support::WorkingScratchFolder folder;
};

// printf writes a double that is no number "inf", "-inf", "nan" or "-nan"; such a word
// set off from the text around it is refused, a word that holds the letters is not.
TEST_F(RunFiles, TheFigureCheckFindsWhatPrintfWritesForNoNumber) {
  struct Case {
    const char* line;
    const char* figure;  // "" when the line may be written
  } cases[] = {
      {"05  W = 1.000 × inf (kN/m)", "inf"},
      {"    -nan ＜ 1.20    OUT", "-nan"},
      {"A,1,Ln/B=inf,2.000", "inf"},
      {"1.000,-inf", "-inf"},
      {"φ = √(12N) + 15 = -nan", "-nan"},
      {"nan", "nan"},
      {"+inf", "+inf"},
      {"information", ""},
      {"infill, nanometre, Finland", ""},
      {"INF NAN Infinity", ""},  // the engine prints no figure in capitals
      {"1.5E+10,2.250,-0.000", ""},
      {"ブロックinf", "inf"},  // a character that is no letter of a word sets it off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto reason = engine::non_finite_figure(c.line);
    if (c.figure[0] == '\0') {
      EXPECT_FALSE(reason);
    } else {
      ASSERT_TRUE(reason);
      EXPECT_EQ(*reason, std::string("a figure that is no number: ") + c.figure);
    }
  }
}

// A word of the user's own text is no figure, wherever the text stands; the same word
// beside it, in a place of the program's, still is.
TEST_F(RunFiles, TheUsersTextsAreNoFigures) {
  engine::allow_user_text("ブロック nan");
  engine::allow_user_text("ケーソン");  // no figure's word in it: nothing kept
  EXPECT_FALSE(engine::non_finite_figure("ブロック nan"));
  EXPECT_FALSE(engine::non_finite_figure("05  ブロック nan     12.500"));
  EXPECT_TRUE(engine::non_finite_figure("05  ブロック nan     nan"));
  EXPECT_TRUE(engine::non_finite_figure("05  ブロック inf"));
}

// A line refused makes its writer fail: the file is not made, and the run's first failed
// write names the file, the figure and the text around it.
TEST_F(RunFiles, ALineHoldingAFigureThatIsNoNumberIsNeverWritten) {
  {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open("壁体重量.CSV", plat::TextWriter::Mode::AtomicNoSync));
    EXPECT_TRUE(out.WriteLine("ブロック,重量"));
    EXPECT_FALSE(out.WriteLine("A,1,inf,6.000"));
    EXPECT_FALSE(out.Commit());
  }
  EXPECT_FALSE(fs::exists("壁体重量.CSV"));
  for (const auto& e : fs::directory_iterator(folder.path())) ADD_FAILURE() << "left: " << e.path();
  const auto failed = engine::first_failed_write();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->file, fs::path("壁体重量.CSV"));
  EXPECT_EQ(failed->message,
            "計算結果に数値として表せない値「inf」が現れたため、ファイル[壁体重量.CSV]を作成できま"
            "せん。\n  A,1,inf,6.000\n入力データを確認して下さい。\n処理を中止します。");
}

// A long line is named by the part around its figure.
TEST_F(RunFiles, ALongLineIsNamedByThePartAroundItsFigure) {
  const std::string line = std::string(50, '1') + ",nan," + std::string(30, '2');
  ASSERT_TRUE(engine::non_finite_figure(line));
  engine::note_failed_write("x.CSV", "refused");
  const auto failed = engine::first_failed_write();
  ASSERT_TRUE(failed);
  // 40 bytes before the figure, the figure and 20 after it, the cuts marked.
  EXPECT_NE(
      failed->message.find("\n  …" + std::string(39, '1') + ",nan," + std::string(19, '2') + "…\n"),
      std::string::npos)
      << failed->message;
}

// A write that fails for the disk (/dev/full takes no byte) names its file; the run's
// later failures are not said. The stop comes once: after the writer, or at the run's next
// box, which then never shows.
TEST_F(RunFiles, TheFirstFailedWriteIsTheRunsOneStop) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
  {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open("/dev/full", plat::TextWriter::Mode::Replace));
    out.WriteLine("03JIJYU");
    EXPECT_FALSE(out.Commit());
  }
  {
    plat::TextWriter later;
    ASSERT_FALSE(later.Open(folder.path() / "no such folder" / "VXMRES.DAT",
                            plat::TextWriter::Mode::AtomicNoSync));
  }
  const std::string said =
      "ファイル[/dev/full]を書き込めません。\nディスクの空き容量と書き込みの権限を確認して下さい。"
      "\n処理を中止します。";
  ASSERT_TRUE(engine::first_failed_write());
  EXPECT_EQ(engine::first_failed_write()->message, said);

  plat::ScriptedMessageService boxes;
  engine::RunMessageService run(boxes);
  plat::ScopedMessageService use(run);
  // The writer's own box after the failure becomes the stop.
  auto stop = stop_of([] { plat::MsgBox("VXMRES.DAT が作成できません。"); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  EXPECT_TRUE(stop->write_mode_flg);
  // Said: the driver's check lets the run end as it is ending, and later boxes show.
  EXPECT_FALSE(stop_of([] { engine::stop_at_failed_write(); }));
  plat::MsgBox("処理を中止します。");
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, said);
  EXPECT_EQ(boxes.Shown()[0].title, "error");
  EXPECT_EQ(boxes.Shown()[1].text, "処理を中止します。");
}

TEST_F(RunFiles, TheDriversCheckStopsAfterTheWriterThatFailed) {
  plat::ScriptedMessageService boxes;
  engine::RunMessageService run(boxes);
  plat::ScopedMessageService use(run);
  EXPECT_FALSE(stop_of([] { engine::stop_at_failed_write(); }));  // nothing failed
  engine::note_failed_write("11SHIJI.PDT", "cannot write 11SHIJI.PDT: No space left on device");
  engine::note_failed_write("12KEKA.PDT", "cannot write 12KEKA.PDT: No space left on device");
  auto stop = stop_of([] { engine::stop_at_failed_write(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "ファイル[11SHIJI.PDT]を書き込めません。\nディスクの空き容量と書き込みの権限を確認して"
            "下さい。\n処理を中止します。");
  EXPECT_FALSE(stop_of([] { engine::stop_at_failed_write(); }));
}

// The screen module's report beside the run is no file of the run: the boxes it repeats
// may name a figure, and its own failure has its own exit code.
TEST_F(RunFiles, TheScreenModulesReportIsNoFileOfTheRun) {
  EXPECT_TRUE(plat::WriteAllLines("SCREEN.ERR", {"W = inf"}, plat::TextWriter::Mode::AtomicNoSync));
  EXPECT_FALSE(engine::first_failed_write());
  EXPECT_EQ(test_support::ReadBytes("SCREEN.ERR"), "W = inf\r\n");
}

}  // namespace
