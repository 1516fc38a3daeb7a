/*
 * Carries out the menu commands that show results, open the examination windows and move data. The
 * windows themselves are callbacks in two shared tables, ResultWindows() and MoveDialogs(), so a
 * command whose window is not registered does nothing or its item is disabled. Most result
 * commands first look for the files a run left in the program folder and show a message when these
 * are missing. ConnectResultCommands ties the handlers to the menu and must run after the result
 * windows are registered, because it decides then which items are enabled.
 */
#include "mainwindow/result_commands.h"

#include <optional>
#include <system_error>

#include "mainwindow/form1.h"
#include "mainwindow/help.h"
#include "mainwindow/startup.h"
#include "mainwindow/runs.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace mainwindow {

namespace {

using MoveDialog = std::function<void(model::DesignModel&, plat::qt::Form&)>;

// Input still in the page boxes is committed first, so the dialog works on current values.
// Afterwards the pages are filled again from the model; otherwise they would go on showing the
// values from before the move.
void RunDataMove(Form1& f, const MoveDialog& dialog) {
  if (!dialog) return;
  f.CommitInputPages(-1);
  dialog(f.Model(), f);
  f.ShowAllPages();
  f.SelectPage(4);
  f.zentai_Click();
}

constexpr const char* kResultsTitle = "計算結果表示";
constexpr const char* kNoResults = "計算結果データがありません。\r\n計算を実行してください。";

// A failure is ignored: the checks in this file use full paths and do not depend on the current
// folder.
void MakeFolderCurrent(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

// The table is created at the first call and handed out by reference, so what one caller registers
// is seen by all later ones.
ResultWindowTable& ResultWindows() {
  static ResultWindowTable table;
  return table;
}

// Either result file is enough to go on. The model is then written as EDT and compared with CAL,
// the copy handed to the engine for the run; a difference brings a notice, but the old results are
// still shown.
void ShowResults(Form1& f) {
  const std::filesystem::path& folder = f.ProgramFolder();
  MakeFolderCurrent(folder);
  if (!Exists(folder / kResultFile) && !Exists(folder / kTsunamiResultFile)) {
    plat::MsgBox(kNoResults, plat::Buttons::OK, plat::Icon::Information, kResultsTitle);
    return;
  }
  f.CommitInputPages(-1);
  // Without a fresh snapshot the comparison would look at an old one: the results then
  // count as stale.
  const bool snapshot = model::WriteDataFile(f.Model(), "EDT", 1);
  if (!snapshot || model::CompareJknFiles(f.Model(), "EDT", "CAL"))
    plat::MsgBox("前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。",
                 plat::Buttons::OK, plat::Icon::Information, kResultsTitle);
  // A missing trial table only brings a message; the results window below opens all the same.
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

namespace {

// An examination on the eccentric-load table: its window when the files it needs lie
// in the program folder, else why not.
void Examine(Form1& f, const std::function<void(Form1&)>& window, bool needs_results,
             const char* tsunami_message, const char* title) {
  // With no window registered the command ends without a message, before the current folder is
  // changed.
  if (!window) return;
  const std::filesystem::path& folder = f.ProgramFolder();
  MakeFolderCurrent(folder);
  const bool ready = Exists(folder / "VXMHSK.DAT") && (!needs_results || Exists(folder / kResultFile));
  if (ready) {
    window(f);
    return;
  }
  // Tsunami results without the needed files mean that this examination does not apply, so the
  // caller's own message explains that; otherwise the user is asked to calculate first.
  plat::MsgBox(Exists(folder / kTsunamiResultFile) ? tsunami_message : kNoResults,
               plat::Buttons::OK, plat::Icon::Information, title);
}

}  // namespace

void mnuDispResultP_Click(Form1& f) {
  const std::filesystem::path table = f.ProgramFolder() / "検討点毎の結果.CSV";
  if (!Exists(table)) {
    plat::MsgBox(kNoResults, plat::Buttons::OK, plat::Icon::Information, "結果表示(受働抵抗考慮)");
    return;
  }
  OpenWithShell(table.string(), "結果表示(受働抵抗考慮)");
}

// Gives the first line of DT_PATH, the data set's path without its extension. A file that is
// missing, unreadable or starts with an empty line gives nullopt, so callers need not test for an
// empty base.
std::optional<std::string> RunDataPath(const std::filesystem::path& folder) {
  plat::TextReader in;
  std::string line;
  if (!in.Open(folder / kDtPathFile) || !in.ReadLine(line) || line.empty()) return std::nullopt;
  return line;
}

void mnuDispResultKh_Click(Form1& f) {
  // The engine named the table after the base the run wrote into DT_PATH; the data set
  // may have been saved under another name since.
  const std::optional<std::string> base = RunDataPath(f.ProgramFolder());
  // A base of "/data/wall" leads to "/data/wall_KhTrl.CSV", beside the data set and not in the
  // program folder.
  const std::filesystem::path table = base ? SeismicTrialTable(*base) : std::filesystem::path();
  if (!base || !Exists(table)) {
    plat::MsgBox("震度トライアル計算結果が見つかりません。\r\n計算を実行して下さい。", plat::Buttons::OK,
                 plat::Icon::None, kProgramTitle);
    return;
  }
  OpenWithShell(table.string(), kProgramTitle);
}

void mnuRevuri_Click(Form1& f) { StartAndWait(f, "WDG_DAT", {}, "試行くさび法による土圧計算"); }

void henshin_Click(Form1& f) {
  Examine(f, ResultWindows().harbors, false,
          "津波押波時のみ検討のため、偏心傾斜荷重の検討は不要です。", "偏心傾斜荷重");
}
void henshin_OLD_Click(Form1& f) {
  Examine(f, ResultWindows().fishing_port, false,
          "津波押波時のみ検討のため、偏心傾斜荷重の検討は不要です。", "偏心傾斜荷重");
}
void mnuSuberi_Click(Form1& f) {
  Examine(f, ResultWindows().straight_sliding, false,
          "津波押波時のみ検討のため、直線すべりの検討は不要です。", "直線すべり");
}
// Unlike the three examinations above, the summary also needs the ordinary result file, hence the
// true.
void matome_Click(Form1& f) {
  Examine(f, ResultWindows().summary, true,
          "津波押波時のみ検討のため、[検討結果のまとめ]は不要です。", "検討結果のまとめ");
}

// One block of type code 2 in any slot is enough to open the window; the search looks at the
// model, so no earlier run is needed.
void MnuFuyuji_Click(Form1& f) {
  if (!ResultWindows().floating) return;
  for (int s = 0; s < model::kBlockSlots; ++s)
    if (f.Model().Blocks[s].TypeCode == 2) {
      ResultWindows().floating(f);
      return;
    }
  plat::MsgBox("ケーソンは登録されていません。キャンセルします。", plat::Buttons::OK,
               plat::Icon::Information, "浮遊時安定検討");
}

void mnuFileBlkXY_Click(Form1& f) {
  if (ResultWindows().make_blk_xy) ResultWindows().make_blk_xy(f);
}

DataMoveDialogs& MoveDialogs() {
  static DataMoveDialogs table;
  return table;
}

void mnuDataMov_Click(Form1& f) { RunDataMove(f, MoveDialogs().settlement); }
void mnuDataMovRot_Click(Form1& f) { RunDataMove(f, MoveDialogs().rotation); }

// The click handlers keep a pointer to the form, so the form must outlive its menu items'
// connections.
void ConnectResultCommands(Form1& f) {
  Form1* w = &f;
  if (ResultWindows().results) {
    // A run that ends with exit code 0 opens the results, no longer the viewer.
    RunWindows().show_results = ShowResults;
    // This item is connected anew on each call, replacing an earlier handler, while the items
    // below keep theirs.
    if (f.kekka) {
      f.kekka->Click = [w] { ShowResults(*w); };
      f.kekka->SetEnabled(true);
    }
  }
  // The examination windows come with their own issues: an item stays disabled until
  // its window is registered.
  struct Item {
    plat::qt::MenuItem* item;
    bool available;
    void (*handler)(Form1&);
  };
  const ResultWindowTable& t = ResultWindows();
  const Item items[] = {
      {f.mnuDispResultP, true, mnuDispResultP_Click},
      {f.mnuDispResultKh, true, mnuDispResultKh_Click},
      {f.mnuRevuri, true, mnuRevuri_Click},
      {f.henshin, static_cast<bool>(t.harbors), henshin_Click},
      {f.henshin_OLD, static_cast<bool>(t.fishing_port), henshin_OLD_Click},
      {f.mnuSuberi, static_cast<bool>(t.straight_sliding), mnuSuberi_Click},
      {f.matome, static_cast<bool>(t.summary), matome_Click},
      {f.MnuFuyuji, static_cast<bool>(t.floating), MnuFuyuji_Click},
      {f.mnuFileBlkXY, static_cast<bool>(t.make_blk_xy), mnuFileBlkXY_Click},
  };
  for (const Item& it : items) {
    // Items the form lacks are passed over, and one already connected keeps its handler and its
    // enabled state, so a repeated call does no harm.
    if (!it.item || it.item->Click.Connected()) continue;
    if (!it.available) {
      it.item->SetEnabled(false);
      continue;
    }
    // The function pointer is copied into the lambda, because the items array is gone when the
    // click comes.
    auto handler = it.handler;
    it.item->Click = [w, handler] { handler(*w); };
  }
  // These two are connected even without a dialog; RunDataMove looks the dialog up at the click,
  // so it may be registered later.
  if (f.mnuDataMov && !f.mnuDataMov->Click.Connected())
    f.mnuDataMov->Click = [w] { mnuDataMov_Click(*w); };
  if (f.mnuDataMovRot && !f.mnuDataMovRot->Click.Connected())
    f.mnuDataMovRot->Click = [w] { mnuDataMovRot_Click(*w); };
}

}  // namespace mainwindow
