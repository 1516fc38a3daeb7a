#include <gtest/gtest.h>

#include "../mainwindow/fixture.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/runs.h"
#include "model/design_model.h"

namespace {

using mainwindow::ResultWindows;

class ResultCommands : public mwtest::ProgramFolder {
 protected:
  void SetUp() override {
    mwtest::ProgramFolder::SetUp();
    saved = ResultWindows();
    saved_runs = mainwindow::RunWindows();
    ResultWindows() = {};
    ResultWindows().results = [this](mainwindow::Form1&) { opened += "results;"; };
    ResultWindows().trial_table = [this](mainwindow::Form1&) { opened += "trial;"; };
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
    for (const char* n : {"VXMRES.DAT", "VXMRES_T.DAT", "TR_RES.CSV", "VXMJKN.CAL"}) fs::remove(folder / n);
    if (r.res) mwtest::WriteText(folder / "VXMRES.DAT", "x\r\n");
    if (r.res_t) mwtest::WriteText(folder / "VXMRES_T.DAT", "x\r\n");
    if (r.tr_res) mwtest::WriteText(folder / "TR_RES.CSV", "x\r\n");
    f.Model().TideTrialOn = r.trial ? 1 : 0;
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

}  // namespace
