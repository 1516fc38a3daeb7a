// The commands of the main window around results and examinations that open windows of
// other libraries: their hook tables and handlers. Today the two data moves.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "model/design_model.h"
#include "platform_qt/form.h"

namespace mainwindow {

class Form1;

// The data-move dialogs (the block editors' library fills the table when the program
// starts). Each moves the model in place, or leaves it as it was when cancelled.
struct DataMoveDialogs {
  std::function<void(model::DesignModel&, plat::qt::Form& owner)> settlement;  // FrmMovXY
  std::function<void(model::DesignModel&, plat::qt::Form& owner)> rotation;    // FrmMovRot
};
DataMoveDialogs& MoveDialogs();

// mnuDataMov_Click / mnuDataMovRot_Click: every page stored, the dialog, then (moved or
// cancelled) every page shown again, page 4 selected and the figure fitted. The ORG
// snapshot is not renewed, so a move counts as a modification. Nothing happens while
// the dialog is not registered.
void mnuDataMov_Click(Form1& f);
void mnuDataMovRot_Click(Form1& f);

// The windows of the results and examinations that other libraries register when the
// program starts. A command whose window is not registered keeps its item disabled.
struct ResultWindowTable {
  std::function<void(Form1&)> trial_table;       // FrmTrial
  std::function<void(Form1&)> results;           // frmDispResult
  std::function<void(Form1&)> floating;          // FrmFU
  std::function<void(Form1&)> harbors;           // frmHarbors
  std::function<void(Form1&)> fishing_port;      // frmFishingPort
  std::function<void(Form1&)> straight_sliding;  // frmSuberi
  std::function<void(Form1&)> summary;           // frmMatom
  std::function<void(Form1&)> make_blk_xy;       // MakeBlkXY
  // Whether the summary's file in the folder holds values the user typed there (a file
  // its 帳票作成 wrote with nothing typed holds none).
  std::function<bool(const std::filesystem::path&)> summary_values_typed;
};
ResultWindowTable& ResultWindows();

// kekka_Click: with results in the program folder, every page stored and the model
// written as VXMJKN.EDT; the stale notice; the tide-level trial table when the trial ran;
// then the results window.
void ShowResults(Form1& f);

// mnuDispResultP_Click: 検討点毎の結果.CSV of the program folder in the spreadsheet
// program; without the file the results command's message. A failed shell names the
// file in a box (both commands).
void mnuDispResultP_Click(Form1& f);
// The base name the last run wrote into DT_PATH of the program folder (its first line);
// nullopt without one.
std::optional<std::string> RunDataPath(const std::filesystem::path& program_folder);
// mnuDispResultKh_Click: <DT_PATH base>_KhTrl.CSV in the spreadsheet program, the base as
// the run wrote it into DT_PATH, or its message when the run left none.
void mnuDispResultKh_Click(Form1& f);
// mnuRevuri_Click: the trial-wedge front end, waited for.
void mnuRevuri_Click(Form1& f);
// The examinations on the eccentric-load table: the window when its result files exist,
// else the tsunami-only message (VXMRES_T.DAT present) or the results command's.
void henshin_Click(Form1& f);
void henshin_OLD_Click(Form1& f);
void mnuSuberi_Click(Form1& f);
void matome_Click(Form1& f);
// MnuFuyuji_Click: floating stability, only with a caisson among the blocks.
void MnuFuyuji_Click(Form1& f);
// mnuFileBlkXY_Click: the block outline points written out.
void mnuFileBlkXY_Click(Form1& f);

// Connects the menu items of these commands (items already connected keep their command).
void ConnectResultCommands(Form1& f);

}  // namespace mainwindow
