// The run, the seismic-coefficient trial run, printing and the dimension-trial entry.
#include "mainwindow/runs.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <system_error>

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "mainwindow/input_check.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/startup.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/process.h"
#include "platform/screen_module.h"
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

void ShowHandOverFailure(const fs::path& path, const char* title, const std::string& refusal) {
  const std::string why = refusal.empty() ? std::string() : refusal + "\r\n";
  plat::MsgBox("計算用のファイルを作成できませんでした。\r\n [" + path.string() + "]\r\n\r\n" +
                   why + "処理を中止します。",
               plat::Buttons::OK, plat::Icon::Exclamation, title);
}

namespace {

bool IsLineBreak(std::string_view c) { return c == "\r" || c == "\n"; }

// What of a text cannot be handed to the engine in DT_PATH: the characters without a
// CP932 form, each once in the order met, and whether it breaks the line (DT_PATH is one).
struct NotHanded {
  std::string characters;
  bool line_break = false;
  bool Any() const { return !characters.empty() || line_break; }
  // As the box names them: 文字「ü」, 改行, 文字「ü」と改行.
  std::string Named() const {
    const std::string chars = characters.empty() ? "" : "文字「" + characters + "」";
    return chars + (line_break ? (chars.empty() ? "改行" : "と改行") : "");
  }
  // As the advice names them: この文字, 改行, この文字と改行.
  std::string Avoided() const {
    const std::string chars = characters.empty() ? "" : "この文字";
    return chars + (line_break ? (chars.empty() ? "改行" : "と改行") : "");
  }
};

NotHanded WhatCannotBeHanded(std::string_view text) {
  NotHanded what;
  std::vector<std::string_view> found;
  for (std::string_view c : plat::Utf8Characters(text)) {
    if (IsLineBreak(c))
      what.line_break = true;
    else if (!plat::IsCp932Encodable(c) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
  }
  for (std::string_view c : found) what.characters += c;
  return what;
}

}  // namespace

void ShowDtPathFailure(const model::DesignModel& m, const fs::path& program_folder,
                       const char* title) {
  const std::string line = DtPathLine(m, program_folder);
  const NotHanded what = WhatCannotBeHanded(line);
  if (!what.Any()) {
    ShowHandOverFailure(program_folder / kDtPathFile, title);
    return;
  }
  // The engine takes the data set's path as one line in its own code page: a name with a
  // character it lacks, or a line break, cannot be handed over, and only another name helps.
  const fs::path path(line);
  const bool untitled = IsUntitled(m);
  const std::string folder = path.parent_path().string();
  const bool in_folder = WhatCannotBeHanded(folder).Any();
  std::string why, remedy = "[名前を付けて保存] で、" + what.Avoided() + "を含まない名前";
  if (untitled) {
    why = "プログラムフォルダの名前";
    remedy += "のフォルダにデータを保存してから";
  } else if (in_folder) {
    why = "データファイルのフォルダの名前";
    remedy += "のフォルダに保存し直してから";
  } else {
    why = "データファイルの名前";
    remedy += "を付けて保存し直してから";
  }
  plat::MsgBox("計算用のファイルを作成できませんでした。\r\n [" +
                   (program_folder / kDtPathFile).string() + "]\r\n\r\n" + why +
                   "に、計算プログラムに渡せない" + what.Named() + "があります。\r\n [" +
                   (untitled || in_folder ? folder : m.DataFilePath) + "]\r\n" + remedy +
                   "計算して下さい。\r\n\r\n処理を中止します。",
               plat::Buttons::OK, plat::Icon::Exclamation, title);
}

namespace {

// The input check on the present model, with the wall's base level of the present
// blocks (a copy of the view is fitted, so the user's zoom and the model stay as they are).
// What the check mends (the tsunami planes' related-block counts, the anchor's crossing
// with the base) is derived and no change of the user's: a data set unchanged before the
// check stays so, whether the run goes on or stops.
int16_t CheckForRun(Form1& f) {
  const bool unchanged = !f.DataModified();
  geometry::FigureView view = f.View();
  auto copy = std::make_unique<model::DesignModel>(f.Model());
  geometry::SetFigureExtents(view, *copy);
  const int16_t result = CheckInputData(f.Model(), view);
  if (unchanged) model::WriteDataFile(f.Model(), "ORG", 1);
  return result;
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
  const std::string line = DtPathLine(m, program_folder);
  // The engine reads the first line only: a line break would name another file, in another
  // folder, for every file it writes beside the data set.
  if (line.find_first_of("\r\n") != std::string::npos) return false;
  return plat::WriteAllLines(program_folder / kDtPathFile, {line},
                             plat::TextWriter::Mode::AtomicNoSync);
}

bool WriteHandOverFiles(model::DesignModel& m, const fs::path& program_folder, bool keep_trial,
                        const char* title) {
  MakeProgramFolderCurrent(program_folder);
  if (!WriteDtPath(m, program_folder)) {
    ShowDtPathFailure(m, program_folder, title);
    return false;
  }
  if (!keep_trial) m.SeismicTrialRange.Switch = 0;
  // Without a whole VXMJKN.CAL the engine would calculate the previous run's model.
  std::string refusal;
  if (!model::WriteDataFile(m, "CAL", 1, &refusal)) {
    ShowHandOverFailure(program_folder / (std::string(model::kHandOverBase) + "CAL"), title,
                        refusal);
    return false;
  }
  DeleteWorkFiles(program_folder);
  std::error_code ec;
  if (!keep_trial) fs::remove(program_folder / kKhTrialCalFile, ec);
  return true;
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
  return StartAndWaitEnd(f, f.ProgramFolder(), program, args, title).code;
}

int StartAndWait(plat::qt::Form& window, const fs::path& folder, const std::string& program,
                 const std::vector<std::string>& args, const char* title) {
  return StartAndWaitEnd(window, folder, program, args, title).code;
}

std::string CannotStartMessage(const fs::path& exe, int error) {
  return "実行ファイル[" + exe.string() + "]を起動できません。\r\n" + plat::StartErrorReason(error) +
         "\r\n処理を中止します。";
}

bool CanStart(const fs::path& folder, const std::string& program, const char* title) {
  const fs::path exe = folder / program;
  const int error = plat::StartableError(exe);
  if (error == 0) return true;
  if (error == ENOENT)
    plat::MsgBox("実行ファイル[" + program + "]が見つかりません。\r\n処理を中止します。",
                 plat::Buttons::OK, plat::Icon::Critical, title);
  else
    plat::MsgBox(CannotStartMessage(exe, error), plat::Buttons::OK, plat::Icon::Critical, title);
  return false;
}

plat::ChildEnd StartAndWaitEnd(plat::qt::Form& window, const fs::path& folder,
                               const std::string& program, const std::vector<std::string>& args,
                               const char* title) {
  if (!CanStart(folder, program, title)) return {};
  const fs::path exe = folder / program;
  // One left by an earlier program would be said for this one.
  plat::ClearScreenModuleReport(folder);
  const plat::ChildEnd end = plat::qt::RunAndWaitDisabledEnd(window.Widget(), exe, args, folder);
  // What the look beforehand cannot see (a program for another machine, no memory).
  if (!end.started)
    plat::MsgBox(CannotStartMessage(exe, end.start_error), plat::Buttons::OK,
                 plat::Icon::Critical, title);
  else if (const auto report = plat::TakeScreenModuleReport(folder))
    plat::MsgBox(plat::ScreenModuleReportText(*report), plat::Buttons::OK, plat::Icon::Critical,
                 title);
  return end;
}

EngineEnd JudgeEngineEnd(const plat::ChildEnd& end, const fs::path& folder) {
  if (!end.started) return EngineEnd::NotStarted;
  if (end.signal != 0) return EngineEnd::Abnormal;
  if (end.code == 1) return EngineEnd::Stopped;
  if (end.code != 0) return EngineEnd::Abnormal;
  // Exit code 0 alone is not enough: the engine writes "0" into mode.flg only at the very
  // end of a complete run.
  plat::TextReader in;
  std::string line;
  if (!in.Open(folder / kModeFlagFile) || !in.ReadLine(line)) return EngineEnd::Abnormal;
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line == "0" ? EngineEnd::Finished : EngineEnd::Abnormal;
}

std::string AbnormalEndMessage(const plat::ChildEnd& end) {
  std::string detail;
  if (end.signal != 0)
    detail = "(シグナル " + std::to_string(end.signal) + " で終了しました)";
  else if (end.code != 0)
    detail = "(終了コード " + std::to_string(end.code) + ")";
  else
    detail = "(計算の終了が記録されていません)";
  return "計算が正常に終了しませんでした。\r\n" + detail +
         "\r\n途中までの計算結果と帳票は削除しました。";
}

EngineEnd RunEngine(plat::qt::Form& window, const fs::path& folder,
                    const std::vector<std::string>& args, const char* title) {
  // The engine writes it at its very end; one of an earlier run would vouch for this one.
  std::error_code ec;
  fs::remove(folder / kModeFlagFile, ec);
  const plat::ChildEnd end = StartAndWaitEnd(window, folder, kEngineProgram, args, title);
  const EngineEnd how = JudgeEngineEnd(end, folder);
  if (how == EngineEnd::Finished || how == EngineEnd::NotStarted)
    return how;  // a failed start was said, and left nothing of a run to remove
  // What a run that did not finish left would read as current results and pages.
  DeleteWorkFiles(folder);
  if (how == EngineEnd::Abnormal) {
    // An engine that could not load its module nor hand over what it said: the box
    // tells why nothing was said, in the words that name what stands in the way.
    std::string text = AbnormalEndMessage(end);
    const std::string lost = plat::ScreenModuleReportLostText(folder, end.Exited() ? end.code : 0);
    if (!lost.empty()) text += "\r\n\r\n" + lost;
    plat::MsgBox(text, plat::Buttons::OK, plat::Icon::Critical, title);
  }
  return how;
}

fs::path SeismicTrialTable(const std::string& base) { return fs::path(base + "_KhTrl.CSV"); }

namespace {

// The trial's table lies beside the data set, out of reach of the clean-up of the program
// folder: one of an earlier run, or the part of a run that did not finish, would be opened
// as this run's result.
bool RemoveSeismicTrialTable(const fs::path& table, bool before_run) {
  std::error_code ec;
  if (fs::remove(table, ec) || !ec) return true;
  plat::MsgBox("震度トライアル計算結果を削除できませんでした。\r\n [" + table.string() + "]" +
                   (before_run ? "\r\n\r\n処理を中止します。" : ""),
               plat::Buttons::OK, plat::Icon::Critical, kTrialTitle);
  return false;
}

}  // namespace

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
  // Nothing is written or deleted for an engine that cannot start.
  if (!CanStart(folder, kEngineProgram, kRunTitle)) return;
  if (!ConfirmRemovingSummaryValues(folder, true, kRunTitle)) return;
  if (!WriteHandOverFiles(f.Model(), folder, false, kRunTitle)) return;
  if (RunEngine(f, folder, {}, kRunTitle) == EngineEnd::Finished) ShowResults(f);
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
  if (!CanStart(folder, kEngineProgram, kTrialTitle)) return;
  if (!ConfirmRemovingSummaryValues(folder, true, kTrialTitle)) return;
  // The table goes before the hand-over, which deletes the previous results: a table that
  // cannot be removed ends the command with those results still there.
  const fs::path table = SeismicTrialTable(DtPathLine(f.Model(), folder));
  if (!RemoveSeismicTrialTable(table, true)) return;
  if (!WriteHandOverFiles(f.Model(), folder, true, kTrialTitle)) return;
  // The trial's tables are opened with their own result command.
  if (RunEngine(f, folder, {}, kTrialTitle) != EngineEnd::Finished)
    RemoveSeismicTrialTable(table, false);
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
