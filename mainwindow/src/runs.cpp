// The run, the seismic-coefficient trial run, printing and the dimension-trial entry.
#include "mainwindow/runs.h"

#include <cmath>
#include <memory>
#include <system_error>

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/input_check.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/startup.h"
#include "platform/message.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"

namespace fs = std::filesystem;

namespace mainwindow {

namespace {

constexpr const char* kRunTitle = "計算・帳票作成";
constexpr const char* kTrialTitle = "震度トライアル計算";
constexpr const char* kPrintTitle = "帳票印刷";

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

void ShowHandOverFailure(const fs::path& path, const char* title) {
  plat::MsgBox("計算用のファイルを作成できませんでした。\r\n [" + path.string() +
                   "]\r\n\r\n処理を中止します。",
               plat::Buttons::OK, plat::Icon::Exclamation, title);
}

namespace {

// The input check on the present model, with the wall's base level of the present
// blocks (a copy of the view is fitted, so the user's zoom and the model stay as they are).
int16_t CheckForRun(Form1& f) {
  geometry::FigureView view = f.View();
  auto copy = std::make_unique<model::DesignModel>(f.Model());
  geometry::SetFigureExtents(view, *copy);
  return CheckInputData(f.Model(), view);
}

void ShowResults(Form1& f) {
  if (RunWindows().show_results)
    RunWindows().show_results(f);
  else
    OpenReportViewer(f, kRunTitle);
}

void MakeProgramFolderCurrent(const fs::path& folder) {
  std::error_code ec;
  fs::current_path(folder, ec);
}

}  // namespace

std::vector<std::string> FormPosLines(int top, int left, int height, int width) {
  auto px = [](int twips) {
    return std::to_string(static_cast<long long>(std::floor(static_cast<double>(twips) / 15.0)));
  };
  return {px(top), px(left), px(height), px(width)};
}

bool WriteFormPos(const fs::path& folder, int top, int left, int height, int width) {
  return plat::WriteAllLines(folder / kFormPosFile, FormPosLines(top, left, height, width),
                             plat::TextWriter::Mode::Atomic);
}

std::string DtPathLine(const model::DesignModel& m, const fs::path& program_folder) {
  if (IsUntitled(m)) return (program_folder / kUntitledBase).string();
  const std::string& path = m.DataFilePath;
  return path.size() > 4 ? path.substr(0, path.size() - 4) : path;
}

bool WriteDtPath(const model::DesignModel& m, const fs::path& program_folder) {
  return plat::WriteAllLines(program_folder / kDtPathFile, {DtPathLine(m, program_folder)},
                             plat::TextWriter::Mode::AtomicNoSync);
}

bool WriteHandOverFiles(model::DesignModel& m, const fs::path& program_folder, bool keep_trial,
                        const char* title) {
  MakeProgramFolderCurrent(program_folder);
  if (!WriteDtPath(m, program_folder)) {
    ShowHandOverFailure(program_folder / kDtPathFile, title);
    return false;
  }
  if (!keep_trial) m.SeismicTrialRange.Switch = 0;
  // Without a whole VXMJKN.CAL the engine would calculate the previous run's model.
  if (!model::WriteDataFile(m, "CAL", 1)) {
    ShowHandOverFailure(program_folder / (std::string(model::kHandOverBase) + "CAL"), title);
    return false;
  }
  DeleteWorkFiles(program_folder);
  if (!keep_trial) {
    std::error_code ec;
    fs::remove(program_folder / kKhTrialCalFile, ec);
  }
  return true;
}

RunEnd EngineRunEnd(int exit_code) {
  return exit_code == 0 ? RunEnd::ShowResults : RunEnd::Nothing;
}

bool HasPagesToPrint(const model::DesignModel& m, const fs::path& folder) {
  return Exists(folder / kResultFile) || Exists(folder / kTsunamiResultFile) ||
         m.FloatingReportMade != 0 || Exists(folder / kWedgeReportFile);
}

bool ResultsAreStale(const model::DesignModel& m, const fs::path& folder) {
  if (!Exists(folder / kResultFile) && !Exists(folder / kTsunamiResultFile)) return false;
  return model::CompareJknFiles(m, "CAL", "EDT");
}

RunDialogs& RunWindows() {
  static RunDialogs dialogs;
  return dialogs;
}

int StartAndWait(Form1& f, const std::string& program, const std::vector<std::string>& args,
                 const char* title) {
  return StartAndWait(f, f.ProgramFolder(), program, args, title);
}

int StartAndWait(plat::qt::Form& window, const fs::path& folder, const std::string& program,
                 const std::vector<std::string>& args, const char* title) {
  const fs::path exe = folder / program;
  if (!Exists(exe)) {
    plat::MsgBox("実行ファイル[" + program + "]が見つかりません。\r\n処理を中止します。",
                 plat::Buttons::OK, plat::Icon::Critical, title);
    return plat::kStartFailed;
  }
  return plat::qt::RunAndWaitDisabled(window.Widget(), exe, args, folder);
}

void OpenReportViewer(Form1& f, const char* title) {
  MakeProgramFolderCurrent(f.ProgramFolder());
  StartAndWait(f, kViewerProgram, {kViewerArgument}, title);
}

void RunCalculation(Form1& f) {
  const fs::path& folder = f.ProgramFolder();
  // The engine only places its progress window by this file: a failed write is harmless.
  WriteFormPos(folder, f.Top(), f.Left(), f.Height(), f.Width());
  f.CommitInputPages(-1);
  if (CheckForRun(f) == 1) return;
  if (f.ConfirmSaveIfModified() == 2) return;
  if (!WriteHandOverFiles(f.Model(), folder, false, kRunTitle)) return;
  const int code = StartAndWait(f, kEngineProgram, {}, kRunTitle);
  if (EngineRunEnd(code) == RunEnd::ShowResults) ShowResults(f);
}

void RunSeismicTrial(Form1& f) {
  const fs::path& folder = f.ProgramFolder();
  if (f.ConfirmSaveIfModified() == 2) return;
  if (CheckForRun(f) == 1) return;
  // The dialog comes before any hand-over file: a cancelled trial writes and deletes
  // nothing, and the previous results stay.
  int16_t cancel = -1;
  if (RunWindows().seismic_trial) cancel = RunWindows().seismic_trial(f);
  if (cancel == -1) return;
  WriteFormPos(folder, f.Top(), f.Left(), f.Height(), f.Width());
  if (!WriteHandOverFiles(f.Model(), folder, true, kTrialTitle)) return;
  // The trial's tables are opened with their own result command.
  StartAndWait(f, kEngineProgram, {}, kTrialTitle);
}

void PrintReports(Form1& f) {
  const fs::path& folder = f.ProgramFolder();
  MakeProgramFolderCurrent(folder);
  f.CommitInputPages(-1);
  // Without a fresh snapshot the comparison below would look at an old one: the results
  // then count as stale.
  const bool snapshot = model::WriteDataFile(f.Model(), "EDT", 1);
  if (!HasPagesToPrint(f.Model(), folder)) {
    plat::MsgBox("未計算の為、印刷する帳票はありません。", plat::Buttons::OK,
                 plat::Icon::Information, kPrintTitle);
    return;
  }
  const bool results = Exists(folder / kResultFile) || Exists(folder / kTsunamiResultFile);
  if (results && (!snapshot || ResultsAreStale(f.Model(), folder)))
    plat::MsgBox("前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。",
                 plat::Buttons::OK, plat::Icon::Information, kPrintTitle);
  StartAndWait(f, kViewerProgram, {kViewerArgument}, kPrintTitle);
}

void StartDimensionTrial(Form1& f) {
  const model::DesignModel& m = f.Model();
  if (m.BlockCount < 1 || m.CheckPointCount < 1) {
    plat::MsgBox("「寸法トライアル」は、壁体・検討点など全ての条件を設定した状態で行って下さい。",
                 plat::Buttons::OK, plat::Icon::None, kProgramTitle);
    return;
  }
  f.CommitInputPages(-1);
  // The dialog restores the model from this file when the user cancels: without it a
  // cancel could not give the model back, so the trial does not start.
  if (!model::WriteDataFile(f.Model(), "STR", 1)) {
    ShowHandOverFailure(f.ProgramFolder() / (std::string(model::kHandOverBase) + "STR"), "寸法トライアル");
    return;
  }
  const bool applied = RunWindows().dimension_trial && RunWindows().dimension_trial(f);
  // Applied: every page shows the model as the dialog left it (the check-point page's
  // boxes would otherwise write the action points from before the trial back on their
  // next change), the current page is chosen again for its own figure (the pages' shows
  // leave the check-point page's marks) and the figure is fitted to the changed wall.
  // Cancelled: the model is the one the pages show; the window stays as it was.
  if (applied) {
    f.ShowAllPages();
    f.SelectPage(f.tab_no);
    f.zentai_Click();
  }
  f.Activate();
  if (f.FigureVisible()) f.pic_gm_Paint();
}

}  // namespace mainwindow
