#include "mainwindow/result_commands.h"

#include <system_error>

#include "mainwindow/form1.h"
#include "mainwindow/runs.h"
#include "platform/message.h"

namespace mainwindow {

namespace {

using MoveDialog = std::function<void(model::DesignModel&, plat::qt::Form&)>;

void RunDataMove(Form1& f, const MoveDialog& dialog) {
  if (!dialog) return;
  f.CommitInputPages(-1);
  dialog(f.Model(), f);
  f.ShowAllPages();
  f.SelectPage(4);
  f.zentai_Click();
}

constexpr const char* kResultsTitle = "計算結果表示";

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

ResultWindowTable& ResultWindows() {
  static ResultWindowTable table;
  return table;
}

void ShowResults(Form1& f) {
  const std::filesystem::path& folder = f.ProgramFolder();
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (!Exists(folder / kResultFile) && !Exists(folder / kTsunamiResultFile)) {
    plat::MsgBox("計算結果データがありません。\r\n計算を実行してください。", plat::Buttons::OK,
                 plat::Icon::Information, kResultsTitle);
    return;
  }
  f.CommitInputPages(-1);
  // Without a fresh snapshot the comparison would look at an old one: the results then
  // count as stale.
  const bool snapshot = model::WriteDataFile(f.Model(), "EDT", 1);
  if (!snapshot || model::CompareJknFiles(f.Model(), "EDT", "CAL"))
    plat::MsgBox("前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。",
                 plat::Buttons::OK, plat::Icon::Information, kResultsTitle);
  if (f.Model().TideTrialOn == 1) {
    if (!Exists(folder / "TR_RES.CSV"))
      plat::MsgBox(
          "潮位トライアルの結果データが見つかりません。\r\n計算が正しく実行されていない可能性があります。\r\n"
          "データを確認し、再度計算を行って下さい。",
          plat::Buttons::OK, plat::Icon::Information, "潮位トライアル結果表示");
    else if (ResultWindows().trial_table)
      ResultWindows().trial_table(f);
  }
  if (ResultWindows().results) ResultWindows().results(f);
}

DataMoveDialogs& MoveDialogs() {
  static DataMoveDialogs table;
  return table;
}

void mnuDataMov_Click(Form1& f) { RunDataMove(f, MoveDialogs().settlement); }
void mnuDataMovRot_Click(Form1& f) { RunDataMove(f, MoveDialogs().rotation); }

void ConnectResultCommands(Form1& f) {
  Form1* w = &f;
  if (ResultWindows().results) {
    // A run that ends with exit code 0 opens the results, no longer the viewer.
    RunWindows().show_results = ShowResults;
    if (f.kekka) {
      f.kekka->Click = [w] { ShowResults(*w); };
      f.kekka->SetEnabled(true);
    }
  }
  if (f.mnuDataMov && !f.mnuDataMov->Click.Connected())
    f.mnuDataMov->Click = [w] { mnuDataMov_Click(*w); };
  if (f.mnuDataMovRot && !f.mnuDataMovRot->Click.Connected())
    f.mnuDataMovRot->Click = [w] { mnuDataMovRot_Click(*w); };
}

}  // namespace mainwindow
