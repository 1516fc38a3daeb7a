/*
 * Clicks the main window's result commands against a program folder whose files each test writes
 * or removes, and checks which windows open, which message boxes appear and which paths go to the
 * shell. The fixture replaces the process-wide table of result windows with recorders that append
 * a name to one string, and puts the old table back afterwards. The table has to be filled before
 * the commands are connected, because an item whose window is not registered stays disabled. Later
 * tests register the real windows or replace the shell opener, and take that opener out again
 * before the list it writes to goes away.
 */
#include <gtest/gtest.h>

#include "../mainwindow/fixture.h"
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "mainwindow/help.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/runs.h"
#include "model/design_model.h"
#include "results/register.h"

namespace {

using mainwindow::ResultWindows;

// Both window tables outlive a test, so they are copied before the change and restored after it.
// The recorders hold this fixture's address and must not stay registered once it is gone.
class ResultCommands : public mwtest::ProgramFolder {
 protected:
  void SetUp() override {
    mwtest::ProgramFolder::SetUp();
    saved = ResultWindows();
    saved_runs = mainwindow::RunWindows();
    // Emptied first, so that a window registered earlier in the process cannot enable an item
    // here.
    ResultWindows() = {};
    // The semicolon keeps order and repetition visible: "trial;results;" means the trial table
    // opened first, then the results.
    ResultWindows().results = [this](mainwindow::Form1&) { opened += "results;"; };
    ResultWindows().trial_table = [this](mainwindow::Form1&) { opened += "trial;"; };
    ResultWindows().harbors = [this](mainwindow::Form1&) { opened += "harbors;"; };
    ResultWindows().summary = [this](mainwindow::Form1&) { opened += "summary;"; };
    ResultWindows().straight_sliding = [this](mainwindow::Form1&) { opened += "sliding;"; };
    ResultWindows().floating = [this](mainwindow::Form1&) { opened += "floating;"; };
  }
  void TearDown() override {
    ResultWindows() = saved;
    mainwindow::RunWindows() = saved_runs;
    mwtest::ProgramFolder::TearDown();
  }
  mainwindow::ResultWindowTable saved;
  mainwindow::RunDialogs saved_runs;
  std::string opened;
};

// kekka_Click by the files of the program folder and the trial switch.
TEST_F(ResultCommands, ResultsCommandByFiles) {
  // The flags say which files exist and whether the trial is on; stale means that the CAL copy of
  // the data is left out. boxes holds the expected texts in the order they appear.
  struct Row {
    bool res, res_t, trial, tr_res, stale;
    std::vector<std::string> boxes;
    const char* opened;
  };
  const std::string none = "計算結果データがありません。\r\n計算を実行してください。";
  const std::string stale = "前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。";
  const std::string no_trial =
      "潮位トライアルの結果データが見つかりません。\r\n計算が正しく実行されていない可能性があります。\r\n"
      "データを確認し、再度計算を行って下さい。";
  // The last row has VXMRES.DAT, the trial on, no TR_RES.CSV and no CAL copy: the stale box comes
  // first, then the missing trial box, and the results window still opens without the trial table.
  // In the row above it both files are current, so both windows open and no box appears.
  const Row rows[] = {
      {false, false, false, false, false, {none}, ""},
      {true, false, false, false, false, {}, "results;"},
      {false, true, false, false, false, {}, "results;"},
      {true, false, false, false, true, {stale}, "results;"},
      {true, false, true, true, false, {}, "trial;results;"},
      {true, false, true, false, true, {stale, no_trial}, "results;"},
  };
  auto& f = OpenMainWindow();
  mainwindow::ConnectResultCommands(f);
  for (const Row& r : rows) {
    namespace fs = std::filesystem;
    // Files of the row before would otherwise decide this one, since the folder is shared by the
    // whole loop.
    for (const char* n : {"VXMRES.DAT", "VXMRES_T.DAT", "TR_RES.CSV", "VXMJKN.CAL"}) fs::remove(folder / n);
    if (r.res) mwtest::WriteText(folder / "VXMRES.DAT", "x\r\n");
    if (r.res_t) mwtest::WriteText(folder / "VXMRES_T.DAT", "x\r\n");
    if (r.tr_res) mwtest::WriteText(folder / "TR_RES.CSV", "x\r\n");
    f.Model().TideTrialOn = r.trial ? 1 : 0;
    // Written after the trial switch is set, so the copy agrees with the model as it stands at the
    // click.
    if (!r.stale) {
      ASSERT_TRUE(model::WriteDataFile(f.Model(), "CAL", 1));
    }
    boxes = {};
    opened.clear();
    f.kekka->Click();
    EXPECT_EQ(BoxTexts(), r.boxes) << r.res << r.res_t << r.trial << r.tr_res;
    EXPECT_EQ(opened, r.opened) << r.res << r.res_t << r.trial << r.tr_res;
    for (const auto& b : boxes.Shown())
      EXPECT_EQ(b.title, b.text == no_trial ? "潮位トライアル結果表示" : "計算結果表示");
  }
  // A run's exit code 0 opens the results window now.
  ASSERT_TRUE(mainwindow::RunWindows().show_results);
}

// The examinations by the files of the program folder; unregistered windows keep their
// items disabled.
TEST_F(ResultCommands, ExaminationsByFiles) {
  namespace fs = std::filesystem;
  // An empty box or opened text means that no box, or no window, is expected.
  struct Row {
    bool res, res_t, hsk;
    const char* item;
    const char* box;
    const char* title;
    const char* opened;
  };
  const char* none = "計算結果データがありません。\r\n計算を実行してください。";
  // mnuSuberi goes by VXMHSK.DAT alone: it opens with neither result file there. matome with that
  // same file but no results still gives the box. With just VXMRES_T.DAT, henshin and matome
  // explain that they are not needed instead of reporting missing data.
  const Row rows[] = {
      {true, false, true, "henshin", "", "", "harbors;"},
      {false, true, false, "henshin", "津波押波時のみ検討のため、偏心傾斜荷重の検討は不要です。", "偏心傾斜荷重", ""},
      {false, false, false, "mnuSuberi", none, "直線すべり", ""},
      {false, false, true, "mnuSuberi", "", "", "sliding;"},
      {false, false, true, "matome", none, "検討結果のまとめ", ""},
      {false, true, true, "matome", "津波押波時のみ検討のため、[検討結果のまとめ]は不要です。", "検討結果のまとめ", ""},
      {true, false, true, "matome", "", "", "summary;"},
  };
  auto& f = OpenMainWindow();
  mainwindow::ConnectResultCommands(f);
  EXPECT_FALSE(f.henshin_OLD->Enabled());  // its window is not registered
  EXPECT_FALSE(f.mnuFileBlkXY->Enabled());
  for (const Row& r : rows) {
    for (const char* n : {"VXMRES.DAT", "VXMRES_T.DAT", "VXMHSK.DAT"}) fs::remove(folder / n);
    if (r.res) mwtest::WriteText(folder / "VXMRES.DAT", "x\r\n");
    if (r.res_t) mwtest::WriteText(folder / "VXMRES_T.DAT", "x\r\n");
    if (r.hsk) mwtest::WriteText(folder / "VXMHSK.DAT", "x\r\n");
    boxes = {};
    opened.clear();
    // As a std::string the name is compared by content; == on the char pointers would compare
    // addresses. A name other than the first two falls through to matome.
    const std::string item = r.item;
    (item == "henshin" ? f.henshin : item == "mnuSuberi" ? f.mnuSuberi : f.matome)->Click();
    EXPECT_EQ(opened, r.opened) << r.item << r.res << r.res_t << r.hsk;
    // Tests the first character, so "" takes the branch that expects no box.
    if (*r.box) {
      ASSERT_EQ(boxes.Shown().size(), 1u) << r.item;
      EXPECT_EQ(boxes.Shown()[0].text, r.box);
      EXPECT_EQ(boxes.Shown()[0].title, r.title);
    } else {
      EXPECT_TRUE(boxes.Shown().empty()) << r.item;
    }
  }
}

// Boxes are cleared between steps but shell never is, so its size counts the tables opened so far
// and its last entry is the newest.
TEST_F(ResultCommands, FloatingNeedsACaissonAndTablesTheirFiles) {
  auto& f = OpenMainWindow();
  mainwindow::ConnectResultCommands(f);
  f.MnuFuyuji->Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "ケーソンは登録されていません。キャンセルします。");
  EXPECT_EQ(boxes.Shown()[0].title, "浮遊時安定検討");
  // One block with TypeCode 2 is enough, and it need not be the first. As opened is not cleared,
  // the check below also shows that the refused click opened nothing.
  f.Model().Blocks[3].TypeCode = 2;
  f.MnuFuyuji->Click();
  EXPECT_EQ(opened, "floating;");

  std::vector<std::string> shell;
  // The opener gets the path and returns whether it could be opened; here it succeeds, so no box
  // follows.
  mainwindow::SetShellOpener([&](std::string_view t) {
    shell.emplace_back(t);
    return true;
  });
  boxes = {};
  f.mnuDispResultP->Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "結果表示(受働抵抗考慮)");
  mwtest::WriteText(folder / "検討点毎の結果.CSV", "x\r\n");
  f.mnuDispResultP->Click();
  ASSERT_EQ(shell.size(), 1u);
  EXPECT_EQ(shell[0], (folder / "検討点毎の結果.CSV").string());
  // The trial table lies under the base the run wrote into DT_PATH: for an untitled data
  // set the program folder's untitled base.
  const std::string not_found = "震度トライアル計算結果が見つかりません。\r\n計算を実行して下さい。";
  boxes = {};
  f.mnuDispResultKh->Click();  // no run yet: no DT_PATH
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, not_found);
  // DT_PATH now names a base, but the table itself is not there yet, so the same box appears as
  // without a run.
  ASSERT_TRUE(mainwindow::WriteDtPath(f.Model(), folder));
  boxes = {};
  f.mnuDispResultKh->Click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, not_found);
  mwtest::WriteText(folder / "untitled_KhTrl.CSV", "x\r\n");
  f.mnuDispResultKh->Click();
  ASSERT_EQ(shell.size(), 2u);
  EXPECT_EQ(shell[1], (folder / "untitled_KhTrl.CSV").string());
  // Saved under a name since the run: still the run's table, not one of the new name.
  mainwindow::SetDataFileName(f.Model(), (root / "data" / "岸壁.TJ3").string());
  boxes = {};
  f.mnuDispResultKh->Click();
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(shell.size(), 3u);
  EXPECT_EQ(shell[2], (folder / "untitled_KhTrl.CSV").string());
  // A run of a named data set, whose file the user then saved as another.
  ASSERT_TRUE(mainwindow::WriteDtPath(f.Model(), folder));
  // The base is the data file's path without its extension: 岸壁.TJ3 gives 岸壁_KhTrl.CSV. DT_PATH was
  // written while that name was set, so the rename to 別名 below does not change which table opens.
  mwtest::WriteText(root / "data" / "岸壁_KhTrl.CSV", "x\r\n");
  mainwindow::SetDataFileName(f.Model(), (root / "data" / "別名.TJ3").string());
  f.mnuDispResultKh->Click();
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_EQ(shell.size(), 4u);
  EXPECT_EQ(shell[3], (root / "data" / "岸壁_KhTrl.CSV").string());
  mainwindow::SetShellOpener(nullptr);
}

// After the box of a damaged VXMRES.DAT (and no tsunami results) no empty results window
// follows; with readable tsunami results beside it the window opens on them.
TEST_F(ResultCommands, ADamagedResultFileGivesItsBoxAndNoEmptyWindow) {
  auto& f = OpenMainWindow();
  // Puts the real windows in place of the recorders, as this test looks for an actual
  // frmDispResult on the screen.
  results::RegisterResultWindows();
  mainwindow::ConnectResultCommands(f);
  int windows = 0;
  // Must be called before ShowResults: the zero timer fires when events are next processed, counts
  // the visible results window and closes it, so that a call waiting on the window can return.
  auto count_window = [&] {
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmDispResult" && w->isVisible()) {
          ++windows;
          w->close();
        }
    });
  };
  // The header and the case number 0 are well formed; the x stands where the case's tide level
  // belongs.
  mwtest::WriteText(folder / "VXMRES.DAT", "   1,   1,   0,   0,   0,   0,   0,   0,\"t\"\r\n   0\r\nx\r\n");
  // Keeps the stale-data box away, so the one box counted below is the reader's.
  ASSERT_TRUE(model::WriteDataFile(f.Model(), "CAL", 1));  // the results are current
  boxes.Expect(plat::Answer::OK);
  count_window();
  mainwindow::ShowResults(f);
  // Without a window ShowResults need not process events, so the timer is run here; otherwise the
  // count of 0 would prove nothing and the timer would still be pending in the second half.
  QApplication::processEvents();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "計算結果");
  EXPECT_NE(boxes.Shown()[0].text.find("VXMRES.DAT"), std::string::npos) << boxes.Shown()[0].text;
  EXPECT_EQ(windows, 0);

  // One case at level 3.000 with a single point, whose fifth item, 1.667, is its safety factor.
  // VXMRES.DAT stays damaged, so its box is expected again, this time followed by the window.
  mwtest::WriteText(folder / "VXMRES_T.DAT",
                    "   1,   1,   0,\"t\"\r\n   0\r\n   3.000 , \"津波1\"\r\n [修正谷本式]\r\n"
                    "1.000,-2.000,500.000,300.000,1.667,0,0.000,0.000,0.000,0,1.200\r\n");
  boxes = {};
  boxes.Expect(plat::Answer::OK);
  count_window();
  mainwindow::ShowResults(f);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(windows, 1);
  f.close_sw = 0;
}

// A shell that cannot open the table: each CSV command says so and names the file by its
// absolute path, also when the data set was opened by a path relative to the folder.
TEST_F(ResultCommands, AFailedShellNamesTheTableByItsAbsolutePath) {
  namespace fs = std::filesystem;
  auto& f = OpenMainWindow();
  mainwindow::ConnectResultCommands(f);
  fs::create_directories(folder / "DATA");
  fs::copy_file(fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3",
                folder / "DATA" / "wall.TJ3");
  // The relative path below resolves against the current folder, so this has to hold first.
  ASSERT_EQ(fs::current_path(), folder);
  f.OpenCommandLineFile("DATA/wall.TJ3");
  ASSERT_EQ(f.Model().DataFilePath, "DATA/wall.TJ3");
  mwtest::WriteText(folder / "DATA" / "wall_KhTrl.CSV", "x\r\n");
  mwtest::WriteText(folder / "検討点毎の結果.CSV", "x\r\n");
  ASSERT_TRUE(mainwindow::WriteDtPath(f.Model(), folder));  // as the run wrote it: DATA/wall
  std::vector<std::string> shell;
  // Returning false plays a shell that could not open the file; the path is still recorded.
  mainwindow::SetShellOpener([&](std::string_view t) {
    shell.emplace_back(t);
    return false;
  });
  struct Case {
    plat::qt::MenuItem* item;
    fs::path table;
    const char* title;
  } cases[] = {
      {f.mnuDispResultKh, folder / "DATA" / "wall_KhTrl.CSV", "Quorvin6"},
      {f.mnuDispResultP, folder / "検討点毎の結果.CSV", "結果表示(受働抵抗考慮)"},
  };
  for (const Case& c : cases) {
    boxes = {};
    shell.clear();
    c.item->Click();
    ASSERT_EQ(shell.size(), 1u) << c.title;
    // DT_PATH holds the relative base DATA/wall, yet the shell has to get the full path under the
    // program folder.
    EXPECT_EQ(shell[0], c.table.string());
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.title;
    EXPECT_EQ(boxes.Shown()[0].text, "ファイルを開くことができませんでした。\r\n [" + c.table.string() +
                                         "]\r\n\r\n関連づけられたアプリケーションを確認して下さい。");
    EXPECT_EQ(boxes.Shown()[0].title, c.title);
    EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
    // The table is there, so the box speaks of a failed opening and not of a missing result.
    EXPECT_TRUE(fs::exists(c.table));
  }
  mainwindow::SetShellOpener(nullptr);
  f.close_sw = 0;
}

}  // namespace
