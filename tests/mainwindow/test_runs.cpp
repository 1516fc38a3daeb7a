// Calculation runs from the main window: the hand-over files a fake ZEKCAL finds (a small
// script in the scratch program folder that copies them aside and exits with a chosen
// code), the window disabled while it waits, the exit-code branch, the seismic trial's
// cancel, printing's preconditions, the dimension-trial entry, and one run of the real
// ZEKCAL on the example data set.
#include <sys/stat.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <set>

#include "fixture.h"
#include "mainwindow/help.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/runs.h"
#include "model/design_model.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace mwtest {

void BuildCleanModel(model::DesignModel& m);

namespace {

using plat::Answer;

struct FormPosCase {
  int top, left, height, width;
  std::vector<std::string> lines;
};

TEST(FormPos, TwipsArePixelsRoundedDown) {
  const FormPosCase cases[] = {
      {1200, 600, 9225, 12120, {"80", "40", "615", "808"}},
      {-70, -70, 14, 16, {"-5", "-5", "0", "1"}},  // rounded down, not towards zero
      {-60, -15, 15, 29, {"-4", "-1", "1", "1"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mainwindow::FormPosLines(c.top, c.left, c.height, c.width), c.lines)
        << c.top << "," << c.left;
}

class Runs : public ProgramFolder {
 protected:
  // ZEKCAL copies what it finds aside, lists the folder, waits while the test looks at
  // the window when it is asked to (RunWatching), runs the commands of engine_end when there
  // is one, and exits with the code in engine_code (0 when absent); with 0 it writes
  // mode.flg "0" as a finished run does.
  void InstallFakeEngine() {
    const std::string held = "'" + (root / "engine_held").string() + "'";
    const std::string waits = "'" + (root / "engine_waits").string() + "'";
    std::string script =
        "mkdir -p seen\n"
        "for f in FORMPOS.DAT DT_PATH VXMJKN.CAL KH_TRIAL.CAL mode.flg; do [ -f \"$f\" ] && cp "
        "\"$f\" seen/; done\n"
        "ls > seen/listing\n";
    script += "if [ -f " + held + " ]; then : > " + waits + "; ";
    script += test_support::ShellWaitFor(root / "engine_looked") + "fi\n";
    script +=
        "[ -f engine_end ] && . ./engine_end\n"
        "code=$(cat engine_code 2>/dev/null || echo 0)\n"
        "[ \"$code\" = 0 ] && printf '0\\r\\n' > mode.flg\n"
        "exit $code";
    WriteScript(folder / "ZEKCAL", script);
    WriteScript(folder / "ViewQEL2007", "echo \"$@\" >> viewer_args");
  }
  mainwindow::Form1& Ready() {
    InstallFakeEngine();
    mainwindow::Form1& f = OpenMainWindow();
    BuildCleanModel(f.Model());
    f.Move(600, 1200, 12120, 9225);
    QApplication::processEvents();
    return f;
  }
  bool Seen(const char* name) { return fs::exists(folder / "seen" / name); }
  std::string SeenText(const char* name) { return ReadBytes(folder / "seen" / name); }
  bool Listed(const std::string& name) {
    const std::string l = SeenText("listing");
    return l.find(name + "\n") != std::string::npos;
  }
  // Runs the command, sampling the main window's state while the program runs: the engine
  // waits until the window has been looked at.
  void RunWatching(mainwindow::Form1& f, const std::function<void(mainwindow::Form1&)>& command) {
    enabled_during = true;
    for (const char* name : {"engine_waits", "engine_looked"}) fs::remove(root / name);
    WriteText(root / "engine_held", "");
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (!fs::exists(root / "engine_waits")) return;
      enabled_during = f.Widget()->isEnabled();
      WriteText(root / "engine_looked", "");
      look.stop();
    });
    look.start(5);
    command(f);
    look.stop();
    fs::remove(root / "engine_held");
  }
  void LeavePreviousRun() {
    WriteText(folder / "VXMRES.DAT", "old\r\n");
    WriteText(folder / "01DOATSU.PDT", "old\r\n");
    WriteText(folder / "KH_TRIAL.CAL", "1\r\n0.1\r\n0.2\r\n0.05\r\n");
    WriteText(folder / "VXMJKN.CAL", "previous model\r\n");
  }
  bool enabled_during = true;
};

TEST_F(Runs, NamedDataSetHandsItsFilesOverAndOpensTheReportOnSuccess) {
  mainwindow::Form1& f = Ready();
  const std::string path = (root / "data" / "wall01.TJ3").string();
  mainwindow::SetDataFileName(f.Model(), path);
  f.Model().SeismicTrialRange.Switch = 1;
  LeavePreviousRun();
  const std::string formpos = [&] {
    std::string s;
    for (const auto& l : mainwindow::FormPosLines(f.Top(), f.Left(), f.Height(), f.Width()))
      s += l + "\r\n";
    return s;
  }();
  boxes.Expect(Answer::No);  // the save prompt
  RunWatching(f, mainwindow::RunCalculation);

  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"現在開いているデータが保存されていません。保存しますか？"});
  EXPECT_EQ(boxes.Unexpected(), 0);
  ASSERT_TRUE(Seen("listing")) << "the engine was not started";
  EXPECT_EQ(SeenText("FORMPOS.DAT"), formpos);
  EXPECT_EQ(SeenText("DT_PATH"), (root / "data" / "wall01").string() + "\r\n");
  // The engine's model is a mode-1 write of the model as it is now (trial switch off).
  EXPECT_EQ(f.Model().SeismicTrialRange.Switch, 0);
  ASSERT_TRUE(model::WriteDataFile(f.Model(), "EDT", 1));
  EXPECT_EQ(SeenText("VXMJKN.CAL"), ReadBytes(folder / "VXMJKN.EDT"));
  // The previous results and the trial file were gone before the engine started.
  EXPECT_FALSE(Seen("KH_TRIAL.CAL"));
  EXPECT_FALSE(Listed("VXMRES.DAT"));
  EXPECT_FALSE(Listed("01DOATSU.PDT"));
  EXPECT_FALSE(enabled_during) << "the main window took input while the engine ran";
  EXPECT_TRUE(f.Widget()->isEnabled());
  // Exit code 0: the report pages in the viewer, started in the program folder.
  EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");
  f.close_sw = 0;
}

TEST_F(Runs, UntitledDataSetAndAFailedEngineOnlyGiveTheWindowBack) {
  mainwindow::Form1& f = Ready();
  mainwindow::SetDataFileName(f.Model(), "");
  f.Model().DataFileBase = (root / "data" / "elsewhere").string();  // ignored when untitled
  f.Model().DataFilePath = (root / "data" / "elsewhere.TJ3").string();
  WriteText(folder / "engine_code", "1\n");
  boxes.Expect(Answer::No);
  RunWatching(f, mainwindow::RunCalculation);
  ASSERT_TRUE(Seen("listing"));
  EXPECT_EQ(SeenText("DT_PATH"), (folder / "untitled").string() + "\r\n");
  EXPECT_FALSE(enabled_during);
  EXPECT_TRUE(f.Widget()->isEnabled());
  EXPECT_FALSE(fs::exists(folder / "viewer_args")) << "exit code 1 opened the report";
  f.close_sw = 0;
}

TEST_F(Runs, AFailedInputCheckLeavesThePreviousRunUntouched) {
  mainwindow::Form1& f = Ready();
  LeavePreviousRun();
  f.Model().ReactionWidthMode = 1;
  f.Model().ReactionWidth = 0;
  boxes.Expect(Answer::OK);
  mainwindow::RunCalculation(f);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_FALSE(Seen("listing"));
  EXPECT_EQ(ReadBytes(folder / "VXMJKN.CAL"), "previous model\r\n");
  EXPECT_TRUE(fs::exists(folder / "VXMRES.DAT"));
  EXPECT_TRUE(fs::exists(folder / "KH_TRIAL.CAL"));
  EXPECT_FALSE(fs::exists(folder / "DT_PATH"));
  f.close_sw = 0;
}

TEST_F(Runs, CancelledSaveEndsTheRunBeforeAnyHandOver) {
  mainwindow::Form1& f = Ready();
  LeavePreviousRun();
  boxes.Expect(Answer::Cancel);
  mainwindow::RunCalculation(f);
  EXPECT_FALSE(Seen("listing"));
  EXPECT_FALSE(fs::exists(folder / "DT_PATH"));
  EXPECT_EQ(ReadBytes(folder / "VXMJKN.CAL"), "previous model\r\n");
  f.close_sw = 0;
}

TEST_F(Runs, SeismicTrialCancelledWritesAndDeletesNothing) {
  mainwindow::Form1& f = Ready();
  LeavePreviousRun();
  fs::remove(folder / "KH_TRIAL.CAL");
  int shown = 0;
  mainwindow::RunWindows().seismic_trial = [&](mainwindow::Form1&) -> int16_t {
    ++shown;
    return -1;
  };
  boxes.Expect(Answer::No);
  mainwindow::RunSeismicTrial(f);
  mainwindow::RunWindows() = {};
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(Seen("listing"));
  EXPECT_FALSE(fs::exists(folder / "FORMPOS.DAT"));
  EXPECT_FALSE(fs::exists(folder / "DT_PATH"));
  EXPECT_EQ(ReadBytes(folder / "VXMJKN.CAL"), "previous model\r\n");
  EXPECT_TRUE(fs::exists(folder / "VXMRES.DAT"));
  f.close_sw = 0;
}

TEST_F(Runs, SeismicTrialConfirmedKeepsItsSettingFileForTheEngine) {
  mainwindow::Form1& f = Ready();
  LeavePreviousRun();
  fs::remove(folder / "KH_TRIAL.CAL");
  mainwindow::RunWindows().seismic_trial = [&](mainwindow::Form1& form) -> int16_t {
    form.Model().SeismicTrialRange = {1, 0.1, 0.2, 0.05};
    WriteText(folder / "KH_TRIAL.CAL", "1\r\n0.1\r\n0.2\r\n0.05\r\n");
    return 0;
  };
  boxes.Expect(Answer::No);
  RunWatching(f, mainwindow::RunSeismicTrial);
  mainwindow::RunWindows() = {};
  ASSERT_TRUE(Seen("listing"));
  EXPECT_TRUE(Seen("KH_TRIAL.CAL"));
  EXPECT_FALSE(Listed("VXMRES.DAT"));
  EXPECT_EQ(f.Model().SeismicTrialRange.Switch, 1);
  EXPECT_FALSE(enabled_during);
  // No results window and no report after a trial.
  EXPECT_FALSE(fs::exists(folder / "viewer_args"));
  f.close_sw = 0;
}

TEST_F(Runs, PrintingNeedsPagesAndNotesStaleResults) {
  mainwindow::Form1& f = Ready();
  // Nothing calculated: the notice and no viewer.
  boxes.Expect(Answer::OK);
  mainwindow::PrintReports(f);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "未計算の為、印刷する帳票はありません。");
  EXPECT_EQ(boxes.Shown()[0].title, "帳票印刷");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Information);
  EXPECT_FALSE(fs::exists(folder / "viewer_args"));

  // Only the trial-wedge report: the viewer without a notice.
  boxes.Reset();
  WriteText(folder / "REVURI.PDT", "x\r\n");
  mainwindow::PrintReports(f);
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");

  // Results of a model since changed: the notice, and the viewer still starts.
  boxes.Reset();
  fs::remove(folder / "viewer_args");
  ASSERT_TRUE(model::WriteDataFile(f.Model(), "CAL", 1));
  WriteText(folder / "VXMRES.DAT", "r\r\n");
  f.Model().JobName = "changed";
  boxes.Expect(Answer::OK);
  mainwindow::PrintReports(f);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。");
  EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");
  f.close_sw = 0;
}

TEST_F(Runs, PrintingCountsResultsStaleWhenTheSnapshotCannotBeWritten) {
  mainwindow::Form1& f = Ready();
  // The last run's model, and a snapshot equal to it left from before.
  ASSERT_TRUE(model::WriteDataFile(f.Model(), "CAL", 1));
  ASSERT_TRUE(model::WriteDataFile(f.Model(), "EDT", 1));
  WriteText(folder / "VXMRES.DAT", "r\r\n");
  // A job name with no CP932 form: the new snapshot fails and the old one is stale.
  f.Model().JobName = "岸壁 한";
  ASSERT_FALSE(model::WriteDataFile(f.Model(), "ORG", 1));
  boxes.Expect(Answer::OK);
  mainwindow::PrintReports(f);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"前回の計算よりデータが更新されています。\r\n"
                                                 "前回の計算結果の印刷を行います。"});
  EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");
  f.close_sw = 0;
}

TEST_F(Runs, DimensionTrialNeedsBlocksAndCheckPoints) {
  mainwindow::Form1& f = Ready();
  int shown = 0;
  mainwindow::RunWindows().dimension_trial = [&](mainwindow::Form1&) {
    ++shown;
    return false;
  };
  f.Model().CheckPointCount = 0;
  boxes.Expect(Answer::OK);
  mainwindow::StartDimensionTrial(f);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "「寸法トライアル」は、壁体・検討点など全ての条件を設定した状態で行って下さい。");
  EXPECT_EQ(boxes.Shown()[0].title, "Quorvin6");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::None);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(fs::exists(folder / "VXMJKN.STR"));

  f.Model().CheckPointCount = 1;
  mainwindow::StartDimensionTrial(f);
  mainwindow::RunWindows() = {};
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(fs::exists(folder / "VXMJKN.STR"));
  ASSERT_TRUE(model::WriteDataFile(f.Model(), "EDT", 1));
  EXPECT_EQ(ReadBytes(folder / "VXMJKN.STR"), ReadBytes(folder / "VXMJKN.EDT"));
  f.close_sw = 0;
}

TEST_F(Runs, AMissingEngineIsReportedAndTheWindowStaysUsable) {
  mainwindow::Form1& f = Ready();
  fs::remove(folder / "ZEKCAL");
  boxes.Expect(Answer::No);
  boxes.Expect(Answer::OK);
  mainwindow::RunCalculation(f);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "実行ファイル[ZEKCAL]が見つかりません。\r\n処理を中止します。");
  EXPECT_TRUE(f.Widget()->isEnabled());
  EXPECT_FALSE(fs::exists(folder / "viewer_args"));
  f.close_sw = 0;
}

// How the engine ended decides what stays: a finished run keeps its results and opens
// them; a run that stopped with the engine's own message (exit code 1, mode.flg -1) or
// ended abnormally leaves no results or pages that read as current, and only the
// abnormal end is said by the main window.
TEST_F(Runs, ARunThatDidNotFinishLeavesNoResultsThatReadAsCurrent) {
  const std::string partial = "printf 'r\\r\\n' > VXMRES.DAT; printf 'p\\r\\n' > 01DOATSU.PDT\n";
  const std::string tail = "\r\n途中までの計算結果と帳票は削除しました。";
  struct Case {
    const char* what;
    std::string end;  // commands the engine runs after its results
    const char* code;
    std::string box;  // the main window's box after the engine, "" for none
  };
  const Case cases[] = {
      {"killed after some results", partial + "kill -9 $$", "0",
       "計算が正常に終了しませんでした。\r\n(シグナル 9 で終了しました)" + tail},
      {"crashed", partial + "kill -11 $$", "0",
       "計算が正常に終了しませんでした。\r\n(シグナル 11 で終了しました)" + tail},
      {"an exit code of neither 0 nor 1", partial, "3",
       "計算が正常に終了しませんでした。\r\n(終了コード 3)" + tail},
      // A mode.flg "0" of the previous run does not vouch for this one.
      {"exit code 0 without its mode.flg", partial + "exit 0", "0",
       "計算が正常に終了しませんでした。\r\n(計算の終了が記録されていません)" + tail},
      {"stopped by the engine", partial + "printf -- '-1\\r\\n' > mode.flg", "1", ""},
  };
  mainwindow::Form1& f = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder / "seen");
    fs::remove(folder / "viewer_args");
    WriteText(folder / "mode.flg", "0\r\n");
    WriteText(folder / "engine_end", c.end + "\n");
    WriteText(folder / "engine_code", std::string(c.code) + "\n");
    boxes.Reset();
    boxes.Expect(Answer::No);  // the save prompt
    if (!c.box.empty()) boxes.Expect(Answer::OK);
    mainwindow::RunCalculation(f);
    ASSERT_TRUE(Seen("listing"));
    EXPECT_FALSE(Seen("mode.flg")) << "the previous run's mode.flg was there for the engine";
    std::vector<std::string> want{"現在開いているデータが保存されていません。保存しますか？"};
    if (!c.box.empty()) want.push_back(c.box);
    ASSERT_EQ(BoxTexts(), want);
    if (!c.box.empty()) {
      EXPECT_EQ(boxes.Shown()[1].title, "計算・帳票作成");
      EXPECT_EQ(boxes.Shown()[1].icon, plat::Icon::Critical);
    }
    EXPECT_FALSE(fs::exists(folder / "VXMRES.DAT"));
    EXPECT_FALSE(fs::exists(folder / "01DOATSU.PDT"));
    EXPECT_FALSE(fs::exists(folder / "viewer_args")) << "the report was opened";
    EXPECT_TRUE(f.Widget()->isEnabled());
    // Neither the results command nor printing presents the run.
    boxes.Reset();
    boxes.Expect(Answer::OK);
    boxes.Expect(Answer::OK);
    mainwindow::ShowResults(f);
    mainwindow::PrintReports(f);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"計算結果データがありません。\r\n計算を実行してください。",
                                                    "未計算の為、印刷する帳票はありません。"}));
    EXPECT_FALSE(fs::exists(folder / "viewer_args"));
  }

  // Running again works as before, and a finished run keeps what it wrote.
  fs::remove(folder / "engine_code");
  WriteText(folder / "engine_end", partial);
  boxes.Reset();
  boxes.Expect(Answer::No);
  mainwindow::RunCalculation(f);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ReadBytes(folder / "VXMRES.DAT"), "r\r\n");
  EXPECT_EQ(ReadBytes(folder / "01DOATSU.PDT"), "p\r\n");
  EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");
  f.close_sw = 0;
}

// An engine whose screen module could not be loaded said everything on its console; its
// report in the program folder is said in a box, and the run is judged by its own end: a
// finished run keeps and shows its results, a stop removes them and adds no other box. A
// report left from before the run is not said.
TEST_F(Runs, AnEngineWithoutItsScreenModuleIsSaidAndJudgedByItsOwnEnd) {
  const std::string module = (folder / "ZEKCAL_QT.so").string();
  const std::string report = "printf '%s\\r\\nno such file\\r\\nline 1\\r\\n\\r\\nline 2\\r\\n' '" +
                             module + "' > SCREEN.ERR\n";
  const std::string partial = "printf 'r\\r\\n' > VXMRES.DAT\n";
  const std::string box = "表示モジュール[" + module +
                          "]を読み込めません。\r\nno such file\r\n\r\n"
                          "画面に表示できなかったメッセージ：\r\nline 1\r\n\r\nline 2";
  struct Case {
    const char* what;
    std::string end;
    const char* code;
    bool box;
    bool results;
  };
  const Case cases[] = {
      {"finished", partial + report, "0", true, true},
      {"stopped", partial + report + "printf -- '-1\\r\\n' > mode.flg", "1", true, false},
      {"a report of before the run", partial, "0", false, true},
  };
  mainwindow::Form1& f = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder / "viewer_args");
    WriteText(folder / "SCREEN.ERR", "old\r\nold\r\n");
    WriteText(folder / "engine_end", c.end + "\n");
    WriteText(folder / "engine_code", std::string(c.code) + "\n");
    boxes.Reset();
    boxes.Expect(Answer::No);  // the save prompt
    if (c.box) boxes.Expect(Answer::OK);
    mainwindow::RunCalculation(f);
    std::vector<std::string> want{"現在開いているデータが保存されていません。保存しますか？"};
    if (c.box) want.push_back(box);
    ASSERT_EQ(BoxTexts(), want);
    if (c.box) {
      EXPECT_EQ(boxes.Shown()[1].title, "計算・帳票作成");
      EXPECT_EQ(boxes.Shown()[1].icon, plat::Icon::Critical);
    }
    EXPECT_FALSE(fs::exists(folder / "SCREEN.ERR"));
    EXPECT_EQ(fs::exists(folder / "VXMRES.DAT"), c.results);
    EXPECT_EQ(fs::exists(folder / "viewer_args"), c.results) << "the results were not shown";
  }
  f.close_sw = 0;
}

// A folder named SCREEN.ERR (a file inside it) in the program folder is no report and
// stays as the user made it: a run that ends well shows its results and no box; an engine
// whose module is missing, whose report that folder keeps out (it ends with 2), is said
// in one box that names the folder and says what to do.
TEST_F(Runs, AFolderNamedAsTheScreenReportIsNoReport) {
  const fs::path in_place = folder / "SCREEN.ERR";
  fs::create_directories(in_place);
  WriteText(in_place / "memo.txt", "kept\r\n");
  const std::string partial = "printf 'r\\r\\n' > VXMRES.DAT\n";
  const std::string lost =
      "計算が正常に終了しませんでした。\r\n(終了コード 2)\r\n"
      "途中までの計算結果と帳票は削除しました。\r\n\r\n"
      "表示モジュールを読み込めず、画面に表示できなかったメッセージも受け取れませんでした。\r\n"
      "メッセージを受け渡すファイル[" +
      in_place.string() +
      "]の名前でフォルダがあるため、書き込めません。\r\n"
      "このフォルダを削除するか名前を変えてから、もう一度実行して下さい。";
  struct Case {
    const char* what;
    const char* code;
    std::string box;  // after the save prompt; "" for none
    bool results;
  };
  const Case cases[] = {
      {"a run that ended well", "0", "", true},
      {"an engine without its module, its report kept out", "2", lost, false},
      {"an engine stopped by a reason of its own", "3", "", false},
  };
  mainwindow::Form1& f = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder / "viewer_args");
    WriteText(folder / "engine_end", partial);
    WriteText(folder / "engine_code", std::string(c.code) + "\n");
    boxes.Reset();
    boxes.Expect(Answer::No);  // the save prompt
    if (c.code != std::string("0")) boxes.Expect(Answer::OK);
    mainwindow::RunCalculation(f);
    std::vector<std::string> want{"現在開いているデータが保存されていません。保存しますか？"};
    if (!c.box.empty()) want.push_back(c.box);
    if (c.code == std::string("3"))
      want.push_back(
          "計算が正常に終了しませんでした。\r\n(終了コード 3)\r\n"
          "途中までの計算結果と帳票は削除しました。");
    EXPECT_EQ(BoxTexts(), want);
    EXPECT_EQ(fs::exists(folder / "VXMRES.DAT"), c.results);
    EXPECT_EQ(fs::exists(folder / "viewer_args"), c.results) << "the results were not shown";
    EXPECT_EQ(ReadBytes(in_place / "memo.txt"), "kept\r\n");
  }
  f.close_sw = 0;
}

// What the user typed into the summary (VXMMTM.DAT, its slip factors and captions) goes
// with the results a run replaces, and is not removed without a word: the run and the
// seismic trial ask first, No preselected. No starts nothing and removes nothing; Yes
// clears the summary's values together with its page and table (12MATOM.PDT and
// 結果のまとめ.CSV, which the seismic trial once left behind) before the engine starts.
TEST_F(Runs, TheSummarysTypedValuesAreAskedAboutBeforeARunRemovesThem) {
  const std::string question =
      "「検討結果のまとめ」で入力した値（すべりの安全率、見出し）は、計算を行うと、前回の計算結果と"
      "ともに削除されます。\r\n\r\n計算を続けますか？";
  struct Case {
    const char* title;
    void (*command)(mainwindow::Form1&);
  };
  const Case cases[] = {{"計算・帳票作成", mainwindow::RunCalculation},
                        {"震度トライアル計算", mainwindow::RunSeismicTrial}};
  mainwindow::Form1& f = Ready();
  mainwindow::RunWindows().seismic_trial = [](mainwindow::Form1&) -> int16_t { return 0; };
  const char* const summary[] = {"VXMMTM.DAT", "12MATOM.PDT", "結果のまとめ.CSV", "VXMRES.DAT"};
  for (const Case& c : cases)
    for (const Answer a : {Answer::No, Answer::Yes}) {
      SCOPED_TRACE(std::string(c.title) + (a == Answer::Yes ? " yes" : " no"));
      fs::remove_all(folder / "seen");
      for (const char* name : summary) WriteText(folder / name, "before\r\n");
      boxes.Reset();
      boxes.Expect(Answer::No);  // the save prompt
      boxes.Expect(a);
      c.command(f);
      ASSERT_EQ(boxes.Shown().size(), 2u);
      EXPECT_EQ(boxes.Shown()[1].text, question);
      EXPECT_EQ(boxes.Shown()[1].title, c.title);
      EXPECT_EQ(boxes.Shown()[1].buttons, plat::Buttons::YesNo);
      EXPECT_EQ(boxes.Shown()[1].default_button, 1);
      EXPECT_EQ(Seen("listing"), a == Answer::Yes) << "the engine's start";
      for (const char* name : summary) {
        if (a == Answer::No) {
          EXPECT_EQ(ReadBytes(folder / name), "before\r\n") << name;
        } else {
          EXPECT_FALSE(Listed(name)) << name << " was there for the engine";
        }
      }
    }
  // The summary judges its file: one its 帳票作成 wrote with nothing typed is no question,
  // and goes with the results; one it finds typed values in is asked about.
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "typed" : "nothing typed");
    std::vector<fs::path> judged;
    mainwindow::ResultWindows().summary_values_typed = [&](const fs::path& p) {
      judged.push_back(p);
      return typed;
    };
    fs::remove_all(folder / "seen");
    for (const char* name : summary) WriteText(folder / name, "before\r\n");
    boxes.Reset();
    boxes.Expect(Answer::No);  // the save prompt
    boxes.Expect(Answer::No);  // the question, when it comes
    mainwindow::RunCalculation(f);
    EXPECT_EQ(judged, std::vector<fs::path>{folder});
    EXPECT_EQ(boxes.Shown().size(), typed ? 2u : 1u);
    EXPECT_EQ(Seen("listing"), !typed) << "the engine's start";
    if (typed) {
      EXPECT_EQ(ReadBytes(folder / "VXMMTM.DAT"), "before\r\n");
    } else {
      EXPECT_FALSE(Listed("VXMMTM.DAT")) << "VXMMTM.DAT was there for the engine";
    }
  }
  mainwindow::ResultWindows().summary_values_typed = nullptr;
  mainwindow::RunWindows() = {};
  f.close_sw = 0;
}

// The input check mends what is derived from the data (here the anchor's crossing with
// the wall's base, stored for the engine): no change of the user's. A data set saved
// and unchanged stays unchanged whether the check stops the run (τa not set) or lets it
// go on: 開く afterwards asks nothing, and the run asks no save either.
TEST_F(Runs, TheInputChecksMendingLeavesAnUnchangedDataSetUnchanged) {
  mainwindow::Form1& f = Ready();
  model::DesignModel& m = f.Model();
  m.AnchorCheckOn = 1;
  m.AnchorKind = 1;
  m.AnchorAngle = 90;  // vertical, through the base at x = 5
  m.AnchorX = 5;
  m.AnchorY = 0;
  m.AnchorUplift = 1;
  m.AnchorSkinFriction = 0.5;
  m.AnchorBondStresses = {0, 0, 0, 0, 0};
  m.AnchorUpliftValues[1] = m.AnchorUpliftValues[2] = 0;
  const std::string set = (root / "data" / "anchored.TJ3").string();
  dialogs.Expect(set);
  f.add_save_Click();
  ASSERT_FALSE(f.DataModified());
  boxes.Reset();
  boxes.Expect(Answer::OK);
  mainwindow::RunCalculation(f);
  ASSERT_FALSE(Seen("listing")) << "the check let the run go on";
  EXPECT_NE(BoxTexts().back().find("「許容付着応力度τa」"), std::string::npos);
  EXPECT_DOUBLE_EQ(f.Model().AnchorUpliftValues[1], 5);  // the mend stays for the engine
  EXPECT_DOUBLE_EQ(f.Model().AnchorUpliftValues[2], -10);
  boxes.Reset();
  EXPECT_FALSE(f.DataModified());
  const std::string other = (root / "data" / "other.TJ3").string();
  WriteText(other, ReadBytes(set));
  dialogs.Expect(other);
  f.open_Click();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{}) << "開く asked to save";
  EXPECT_EQ(f.Model().DataFilePath, other);

  // τa set and saved, the crossing not yet: the run goes on without a save prompt.
  f.Model().AnchorBondStresses = {0.5, 0.5, 0.5, 0.5, 0};
  f.save_Click();
  boxes.Reset();
  mainwindow::RunCalculation(f);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  EXPECT_TRUE(Seen("listing"));
  EXPECT_FALSE(f.DataModified());
  f.close_sw = 0;
}

// A data set whose path has a character without a CP932 form, or a line break, cannot be
// named to the engine, which reads DT_PATH as one line in that code page (a folder "a
// newline b" made it write its files into the parent folder, over a user's files there):
// the box says which character, in which name, and what to do; nothing is handed over and
// the previous results stay. A name that is not UTF-8 has its damaged byte named alone,
// not swallowed with the character after it.
TEST_F(Runs, APathTheEngineCannotTakeIsSaidBeforeAnyHandOver) {
  const fs::path data = root / "data";
  struct Case {
    const char* what;
    fs::path file;
    std::string reason;
  };
  const Case cases[] = {
      {"a folder", data / "für" / "wall01.TJ3",
       "データファイルのフォルダの名前に、計算プログラムに渡せない文字「ü」があります。\r\n [" +
           (data / "für").string() +
           "]\r\n[名前を付けて保存] で、この文字を含まない名前のフォルダに保存し直してから"
           "計算して下さい。"},
      {"a file", data / "wäll ö.TJ3",
       "データファイルの名前に、計算プログラムに渡せない文字「äö」があります。\r\n [" +
           (data / "wäll ö.TJ3").string() +
           "]\r\n[名前を付けて保存] で、この文字を含まない名前を付けて保存し直してから"
           "計算して下さい。"},
      {"a folder with a line break", data / "a\nb" / "wall01.TJ3",
       "データファイルのフォルダの名前に、計算プログラムに渡せない改行があります。\r\n [" +
           (data / "a\nb").string() +
           "]\r\n[名前を付けて保存] で、改行を含まない名前のフォルダに保存し直してから"
           "計算して下さい。"},
      {"a folder with a line break and an umlaut", data / "für\r\nx" / "wall01.TJ3",
       "データファイルのフォルダの名前に、計算プログラムに渡せない文字「ü」と改行があります。\r\n "
       "[" +
           (data / "für\r\nx").string() +
           "]\r\n[名前を付けて保存] で、この文字と改行を含まない名前のフォルダに保存し直してから"
           "計算して下さい。"},
      {"a file whose name is not UTF-8",
       data / "w\xC3"
              "all.TJ3",
       "データファイルの名前に、計算プログラムに渡せない文字「\xC3」があります。\r\n [" +
           (data / "w\xC3"
                   "all.TJ3")
               .string() +
           "]\r\n[名前を付けて保存] で、この文字を含まない名前を付けて保存し直してから"
           "計算して下さい。"},
  };
  mainwindow::Form1& f = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mainwindow::SetDataFileName(f.Model(), c.file.string());
    LeavePreviousRun();
    boxes.Reset();
    boxes.Expect(Answer::No);  // the save prompt
    boxes.Expect(Answer::OK);
    mainwindow::RunCalculation(f);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, "計算用のファイルを作成できませんでした。\r\n [" +
                                         (folder / "DT_PATH").string() + "]\r\n\r\n" + c.reason +
                                         "\r\n\r\n処理を中止します。");
    EXPECT_EQ(boxes.Shown()[1].title, "計算・帳票作成");
    EXPECT_FALSE(Seen("listing")) << "the engine was started";
    EXPECT_EQ(ReadBytes(folder / "VXMRES.DAT"), "old\r\n");
    EXPECT_EQ(ReadBytes(folder / "VXMJKN.CAL"), "previous model\r\n");
    EXPECT_FALSE(fs::exists(folder / "DT_PATH"));
  }
  f.close_sw = 0;
}

// The seismic trial's table lies beside the data set, out of reach of the clean-up of the
// program folder. A trial run removes the table of the run before it, and a run that did
// not finish the part it wrote: 結果表示(震度トライアル) then finds none instead of opening
// another run's table as this one's result.
TEST_F(Runs, TheSeismicTrialTableOfARunThatDidNotFinishIsNeverShown) {
  mainwindow::Form1& f = Ready();
  mainwindow::SetDataFileName(f.Model(), (root / "data" / "wall01.TJ3").string());
  const fs::path table = root / "data" / "wall01_KhTrl.CSV";
  mainwindow::RunWindows().seismic_trial = [&](mainwindow::Form1& form) -> int16_t {
    form.Model().SeismicTrialRange = {1, 0.1, 0.2, 0.05};
    return 0;
  };
  std::vector<std::string> shell;
  mainwindow::SetShellOpener([&](std::string_view t) {
    shell.emplace_back(t);
    return true;
  });
  const std::string write_table = "[ -f '" + table.string() + "' ] && touch seen/old_table\n" +
                                  "printf 'new\\r\\n' > '" + table.string() + "'\n";
  struct Case {
    const char* what;
    std::string end;
    const char* code;
    int boxes;  // after the save prompt
    bool kept;
  };
  const Case cases[] = {
      {"killed after its table", write_table + "kill -9 $$", "0", 1, false},
      {"stopped after its table", write_table + "printf -- '-1\\r\\n' > mode.flg", "1", 0, false},
      {"stopped before its table", "printf -- '-1\\r\\n' > mode.flg", "1", 0, false},
      {"finished", write_table, "0", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder / "seen");
    WriteText(table, "old\r\n");
    WriteText(folder / "engine_end", c.end + "\n");
    WriteText(folder / "engine_code", std::string(c.code) + "\n");
    boxes.Reset();
    boxes.Expect(Answer::No);
    for (int i = 0; i < c.boxes; ++i) boxes.Expect(Answer::OK);
    mainwindow::RunSeismicTrial(f);
    ASSERT_TRUE(Seen("listing"));
    EXPECT_FALSE(Seen("old_table")) << "the table of the run before was there for the engine";
    EXPECT_EQ(boxes.Shown().size(), 1u + c.boxes);
    EXPECT_EQ(boxes.Unexpected(), 0);
    shell.clear();
    boxes.Reset();
    boxes.Expect(Answer::OK);
    mainwindow::mnuDispResultKh_Click(f);
    if (c.kept) {
      EXPECT_EQ(ReadBytes(table), "new\r\n");
      EXPECT_EQ(shell, std::vector<std::string>{table.string()});
      EXPECT_TRUE(boxes.Shown().empty());
    } else {
      EXPECT_FALSE(fs::exists(table));
      EXPECT_TRUE(shell.empty()) << "a table was opened as the trial's result";
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                                "震度トライアル計算結果が見つかりません。\r\n計算を実行して下さい。"});
    }
  }
  mainwindow::SetShellOpener(nullptr);
  mainwindow::RunWindows() = {};
  f.close_sw = 0;
}

// A table of the run before that cannot be removed (a folder with something in it stands
// in its place) ends the trial before the hand-over: the previous results, the model and
// DT_PATH the engine would be handed stay as they were, and no engine starts.
TEST_F(Runs, ASeismicTrialTableThatCannotBeRemovedLeavesThePreviousResults) {
  mainwindow::Form1& f = Ready();
  mainwindow::SetDataFileName(f.Model(), (root / "data" / "wall01.TJ3").string());
  const fs::path table = root / "data" / "wall01_KhTrl.CSV";
  fs::create_directories(table / "held");
  LeavePreviousRun();
  WriteText(folder / "DT_PATH", "previous\r\n");
  mainwindow::RunWindows().seismic_trial = [&](mainwindow::Form1& form) -> int16_t {
    form.Model().SeismicTrialRange = {1, 0.1, 0.2, 0.05};
    return 0;
  };
  boxes.Expect(Answer::No);  // the save prompt
  boxes.Expect(Answer::OK);
  mainwindow::RunSeismicTrial(f);
  mainwindow::RunWindows() = {};
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"現在開いているデータが保存されていません。保存しますか？",
                                      "震度トライアル計算結果を削除できませんでした。\r\n [" +
                                          table.string() + "]\r\n\r\n処理を中止します。"}));
  EXPECT_FALSE(Seen("listing")) << "the engine was started";
  EXPECT_EQ(ReadBytes(folder / "VXMRES.DAT"), "old\r\n");
  EXPECT_EQ(ReadBytes(folder / "01DOATSU.PDT"), "old\r\n");
  EXPECT_EQ(ReadBytes(folder / "VXMJKN.CAL"), "previous model\r\n");
  EXPECT_EQ(ReadBytes(folder / "DT_PATH"), "previous\r\n");
  EXPECT_TRUE(fs::is_directory(table / "held"));
  f.close_sw = 0;
}

// An engine that is there but cannot start is said with its path and the system's
// reason before anything of the previous run is written over or deleted; so is a viewer
// that cannot start.
TEST_F(Runs, AProgramThatCannotStartIsSaidAndNothingIsDeleted) {
  struct Case {
    const char* what;
    std::string bytes;
    fs::perms perms;
    const char* reason;
  };
  const Case cases[] = {
      {"not executable", "#!/bin/sh\nexit 0\n", fs::perms::owner_read | fs::perms::owner_write,
       "実行が許可されていません。"},
      {"not a program", "ZEKCAL\r\n", fs::perms::owner_all, "実行できる形式のファイルではありません。"},
  };
  mainwindow::Form1& f = Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeavePreviousRun();
    fs::remove(folder / "ZEKCAL");
    WriteText(folder / "ZEKCAL", c.bytes);
    fs::permissions(folder / "ZEKCAL", c.perms);
    boxes.Reset();
    boxes.Expect(Answer::No);
    boxes.Expect(Answer::OK);
    mainwindow::RunCalculation(f);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, "実行ファイル[" + (folder / "ZEKCAL").string() +
                                         "]を起動できません。\r\n" + c.reason + "\r\n処理を中止します。");
    EXPECT_EQ(boxes.Shown()[1].title, "計算・帳票作成");
    EXPECT_EQ(boxes.Shown()[1].icon, plat::Icon::Critical);
    EXPECT_EQ(ReadBytes(folder / "VXMJKN.CAL"), "previous model\r\n");
    EXPECT_EQ(ReadBytes(folder / "VXMRES.DAT"), "old\r\n");
    EXPECT_EQ(ReadBytes(folder / "01DOATSU.PDT"), "old\r\n");
    EXPECT_TRUE(fs::exists(folder / "KH_TRIAL.CAL"));
    EXPECT_FALSE(fs::exists(folder / "DT_PATH"));
    EXPECT_TRUE(f.Widget()->isEnabled());

    fs::remove(folder / "ViewQEL2007");
    WriteText(folder / "ViewQEL2007", c.bytes);
    fs::permissions(folder / "ViewQEL2007", c.perms);
    boxes.Reset();
    boxes.Expect(Answer::OK);
    boxes.Expect(Answer::OK);
    mainwindow::PrintReports(f);
    ASSERT_EQ(boxes.Shown().size(), 2u);  // the stale-results notice, then the viewer's
    EXPECT_EQ(boxes.Shown()[1].text, "実行ファイル[" + (folder / "ViewQEL2007").string() +
                                         "]を起動できません。\r\n" + c.reason + "\r\n処理を中止します。");
    EXPECT_EQ(boxes.Shown()[1].title, "帳票印刷");
  }
  f.close_sw = 0;
}

// The real engine on the example data set, in a scratch copy of the program folder.
// The run's list against the engine itself: every file a run of the real ZEKCAL makes in
// the program folder, with the tsunami check, a cellular block, the tide-level trial and
// the H30 method with anchors, is one the clean-up takes (IsRunFile), but for the two
// hand-over files the main window writes anew before every run. The files named after the
// data set lie beside it, outside the program folder.
TEST(RunFiles, EveryFileAnEngineRunMakesInTheProgramFolderIsOnTheRunsList) {
  if (!fs::exists(fs::path(QW_BIN_DIR) / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built";
  struct Case {
    const char* what;
    std::function<void(model::DesignModel&)> change;
  };
  const Case cases[] = {
      {"the example", [](model::DesignModel&) {}},
      {"the tsunami check", test_support::AddExampleTsunamiCase},
      {"a cellular block", test_support::MakeExampleCellular},
      {"the tide-level trial",
       [](model::DesignModel& m) {
         m.TideTrialOn = 1;
         m.TideTrialPitch = 0.5;
       }},
      {"H30 with anchors",
       [](model::DesignModel& m) {
         m.PartialFactorMethod = 2;
         m.AnchorCheckOn = 1;
         m.AnchorKind = 1;
         m.AnchorAngle = 80;
         m.AnchorX = 5;
         m.AnchorSkinFriction = 0.5;
         m.AnchorBondStresses = {1, 1, 1, 1, 1};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ProgramFolderCopy copy("qw_run_files");
    const fs::path& bin = copy.path();
    fs::create_directories(bin / "sets");
    std::set<std::string> before;
    for (const auto& e : fs::directory_iterator(bin)) before.insert(e.path().filename().string());
    auto m = test_support::LoadExampleModel();
    c.change(*m);
    ASSERT_TRUE(test_support::RunZekcal(*m, bin, "sets/wall"));
    std::vector<std::string> made, left;
    for (const auto& e : fs::directory_iterator(bin)) {
      const std::string name = e.path().filename().string();
      if (before.count(name) || name == "DT_PATH" || name == "VXMJKN.CAL") continue;
      made.push_back(name);
      if (!mainwindow::IsRunFile(name)) left.push_back(name);
    }
    EXPECT_GT(made.size(), 20u) << "the engine made hardly anything";
    EXPECT_EQ(left, std::vector<std::string>{});
    mainwindow::DeleteWorkFiles(bin);
    for (const std::string& name : made) EXPECT_FALSE(fs::exists(bin / name)) << name;
  }
}

class RealEngine : public ProgramFolder {};

TEST_F(RealEngine, TheExampleIsCalculatedAndItsCheckListWritten) {
  const fs::path bin = QW_BIN_DIR;
  if (!fs::exists(bin / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built in " << bin;
  std::error_code ec;
  fs::copy(bin, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  ASSERT_FALSE(ec) << ec.message();
  // The viewer only records that it was asked (its window needs a display).
  WriteScript(folder / "ViewQEL2007", "echo \"$@\" >> viewer_args");
  mainwindow::Form1& f = OpenMainWindow();
  const fs::path example = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  fs::copy_file(example, root / "data" / example.filename());
  f.OpenNamedFile((root / "data" / example.filename()).string());
  ASSERT_EQ(f.Model().BlockCount, 2);
  // The example as stored passes the input check without a single box, and is not
  // modified, so no save prompt either.
  boxes.Reset();
  mainwindow::RunCalculation(f);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(folder / "DT_PATH"), (root / "data" / "caisson_quay_wall").string() + "\r\n");
  EXPECT_TRUE(fs::exists(folder / "CHECKLIST.TXT"));
  EXPECT_TRUE(fs::exists(folder / "00CHKLST.PDT")) << "no check-list pages";
  // Exit code 0: the report pages opened.
  EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");
  f.close_sw = 0;
}

// The real engine in a program folder whose name holds a character without a CP932 form,
// without its screen module, on a display it cannot reach: a stand-in ZEKCAL starts it so
// (PLOX_V6's tests run offscreen, which would need no module). Its report comes back
// whole, the character as "?", and the finished run's results are shown; a report the
// engine cannot write (a folder in its place while it runs) ends as an abnormal run.
TEST_F(RealEngine, TheReportOfAnEngineInAFolderNamedWithUmlautIsSaid) {
  const fs::path bin = QW_BIN_DIR;
  if (!fs::exists(bin / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built in " << bin;
  folder = root / "Quorvin6 für Kai";
  std::error_code ec;
  fs::copy(bin, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  ASSERT_FALSE(ec) << ec.message();
  fs::remove(folder / "ZEKCAL_QT.so");
  fs::rename(folder / "ZEKCAL", folder / "ZEKCAL.real");
  WriteScript(folder / "ZEKCAL",
              "[ -f block_report ] && mkdir -p SCREEN.ERR/held\n"
              "env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:87999 ./ZEKCAL.real \"$@\"\n"
              "code=$?\n"
              "[ -d SCREEN.ERR ] && rm -r SCREEN.ERR\n"
              "exit $code");
  WriteScript(folder / "ViewQEL2007", "echo \"$@\" >> viewer_args");
  mainwindow::Form1& f = OpenMainWindow();
  const fs::path example = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  fs::copy_file(example, root / "data" / example.filename());
  f.OpenNamedFile((root / "data" / example.filename()).string());
  std::string module = (folder / "ZEKCAL_QT.so").string();
  module.replace(module.find("ü"), std::string("ü").size(), "?");

  boxes.Reset();
  boxes.Expect(Answer::OK);
  mainwindow::RunCalculation(f);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text.rfind("表示モジュール[" + module + "]を読み込めません。\r\n" +
                                            module + ": cannot open shared object file",
                                        0),
            0u)
      << boxes.Shown()[0].text;
  EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");
  EXPECT_TRUE(fs::exists(folder / "VXMRES.DAT"));

  fs::remove(folder / "viewer_args");
  WriteText(folder / "block_report", "");
  boxes.Reset();
  boxes.Expect(Answer::OK);
  mainwindow::RunCalculation(f);
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"計算が正常に終了しませんでした。\r\n(終了コード 2)\r\n"
                                     "途中までの計算結果と帳票は削除しました。"});
  EXPECT_FALSE(fs::exists(folder / "VXMRES.DAT"));
  EXPECT_FALSE(fs::exists(folder / "viewer_args"));
  f.close_sw = 0;
}

// The real engine beside something a user left in the report's place: a folder with a
// file inside, a link to a file of the user's, a FIFO. A run that needs no module ends
// well and shows its results without a box. One without its module, on a display it
// cannot reach, cannot hand its report over: it ends with 2, and the one box says why and
// names what stands there, which stays as it was. The engine writes no report through a
// link (its atomic write would go into the file the link names, which the main window
// never reads as a report), nor over a FIFO (which a rename would replace).
TEST_F(RealEngine, WhatStandsInTheReportsPlaceIsNoFailureAndIsNamedWhenItKeepsAReportOut) {
  const fs::path bin = QW_BIN_DIR;
  if (!fs::exists(bin / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built in " << bin;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;  // makes SCREEN.ERR
    const char* named;
  };
  const Case cases[] = {
      {"a folder with a file inside",
       [](const fs::path& p) {
         fs::create_directories(p);
         WriteText(p / "memo.txt", "kept\r\n");
       },
       "フォルダ"},
      {"a link to a file of the user's",
       [this](const fs::path& p) {
         WriteText(root / "memo.txt", "kept\r\n");
         fs::create_symlink(root / "memo.txt", p);
       },
       "リンク"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "特殊ファイル"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder = root / "Quorvin6";
    fs::remove_all(folder);
    std::error_code ec;
    fs::copy(bin, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::remove(folder / "ZEKCAL_QT.so");
    fs::rename(folder / "ZEKCAL", folder / "ZEKCAL.real");
    WriteScript(folder / "ZEKCAL",
                "[ -f on_display ] && exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "
                "DISPLAY=:87999 ./ZEKCAL.real \"$@\"\n"
                "exec ./ZEKCAL.real \"$@\"");
    WriteScript(folder / "ViewQEL2007", "echo \"$@\" >> viewer_args");
    const fs::path in_place = folder / "SCREEN.ERR";
    c.make(in_place);
    const auto type = fs::symlink_status(in_place).type();
    mainwindow::Form1& f = OpenMainWindow();
    const fs::path example = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
    fs::copy_file(example, root / "data" / example.filename(),
                  fs::copy_options::overwrite_existing);
    f.OpenNamedFile((root / "data" / example.filename()).string());

    boxes.Reset();
    mainwindow::RunCalculation(f);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(ReadBytes(folder / "viewer_args"), "/PDTOPEN\n");

    fs::remove(folder / "viewer_args");
    WriteText(folder / "on_display", "");
    boxes.Reset();
    boxes.Expect(Answer::OK);
    mainwindow::RunCalculation(f);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "計算が正常に終了しませんでした。\r\n(終了コード 2)\r\n"
              "途中までの計算結果と帳票は削除しました。\r\n\r\n"
              "表示モジュールを読み込めず、画面に表示できなかったメッセージも受け取れませんでした。"
              "\r\nメッセージを受け渡すファイル[" +
                  in_place.string() + "]の名前で" + c.named +
                  "があるため、書き込めません。\r\nこの" + c.named +
                  "を削除するか名前を変えてから、もう一度実行して下さい。");
    EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Critical);
    EXPECT_FALSE(fs::exists(folder / "viewer_args"));
    EXPECT_EQ(fs::symlink_status(in_place).type(), type) << "what stood there was replaced";
    if (type == fs::file_type::directory) {
      EXPECT_EQ(ReadBytes(in_place / "memo.txt"), "kept\r\n");
    }
    if (type == fs::file_type::symlink) {
      EXPECT_EQ(ReadBytes(root / "memo.txt"), "kept\r\n");
    }
    f.close_sw = 0;
    form.reset();
  }
}

}  // namespace
}  // namespace mwtest
