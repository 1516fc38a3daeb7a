// The commands of the main window that hand the design model to the calculation engine
// ZEKCAL or to the report viewer and wait for them: the run ("計算・帳票作成"), the
// seismic-coefficient trial run, printing ("帳票印刷") and the entry of the dimension
// trial. The model travels as VXMJKN.CAL; FORMPOS.DAT and DT_PATH go beside it in the
// program folder, the working folder of every run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "platform/process.h"

namespace plat::qt {
class Form;
}

namespace mainwindow {

class Form1;

// Hand-over files and programs of the program folder, one spelling each.
inline constexpr const char* kFormPosFile = "FORMPOS.DAT";
inline constexpr const char* kDtPathFile = "DT_PATH";
inline constexpr const char* kKhTrialCalFile = "KH_TRIAL.CAL";
inline constexpr const char* kResultFile = "VXMRES.DAT";
inline constexpr const char* kTsunamiResultFile = "VXMRES_T.DAT";
inline constexpr const char* kWedgeReportFile = "REVURI.PDT";
inline constexpr const char* kModeFlagFile = "mode.flg";
inline constexpr const char* kEngineProgram = "ZEKCAL";
inline constexpr const char* kViewerProgram = "ViewQEL2007";
inline constexpr const char* kViewerArgument = "/PDTOPEN";
inline constexpr const char* kDimensionTrialArgument = "SPTRIAL";

// The four lines of FORMPOS.DAT: top, left, height and width of the main window, each
// twips / 15 rounded towards minus infinity (-70 twips give -5).
std::vector<std::string> FormPosLines(int top, int left, int height, int width);
// Writes FORMPOS.DAT into folder; false when it cannot be written.
bool WriteFormPos(const std::filesystem::path& folder, int top, int left, int height, int width);

// The line of DT_PATH: the data file's path without its extension, or
// <program folder>/untitled for an untitled data set, whatever its base path says.
std::string DtPathLine(const model::DesignModel& m, const std::filesystem::path& program_folder);
// Writes DT_PATH; false when it cannot be written, or when the line holds a line break (the
// engine reads the first line only) or a character without a CP932 form.
bool WriteDtPath(const model::DesignModel& m, const std::filesystem::path& program_folder);

// What a run leaves for the engine (steps 6 to 9 of the run): DT_PATH, VXMJKN.CAL, the
// previous results deleted and, unless keep_trial, the seismic-coefficient trial
// switched off and KH_TRIAL.CAL deleted. Stops at the first file that cannot be
// written, with its message (title the command's); false then, nothing deleted.
bool WriteHandOverFiles(model::DesignModel& m, const std::filesystem::path& program_folder,
                        bool keep_trial, const char* title);

// How an engine run ended. Finished: exit code 0 and mode.flg saying "0". Stopped: exit
// code 1, after the engine's own message. Abnormal: a signal, any other code, or 0
// without the finished mode.flg. NotStarted: the start failed (and was said).
enum class EngineEnd { Finished, Stopped, Abnormal, NotStarted };
EngineEnd JudgeEngineEnd(const plat::ChildEnd& end, const std::filesystem::path& program_folder);
// The box of an abnormal end ("計算が正常に終了しませんでした。" with the signal or code).
std::string AbnormalEndMessage(const plat::ChildEnd& end);
// RunEngine: ZEKCAL of the program folder with args, `window` disabled (StartAndWaitEnd),
// after the mode.flg of an earlier run is removed; then judged by JudgeEngineEnd. A run that
// did not finish leaves no results or pages that read as current (they are deleted as
// before a run); an abnormal end is said in one box (title the command's). The one road of
// the main run, the seismic-coefficient trial and each step of the dimension trial.
EngineEnd RunEngine(plat::qt::Form& window, const std::filesystem::path& program_folder,
                    const std::vector<std::string>& args, const char* title);

// The seismic-coefficient trial's table beside the data set: <DT_PATH base>_KhTrl.CSV.
std::filesystem::path SeismicTrialTable(const std::string& base);

// Printing's preconditions, on the files of the program folder (VXMJKN.EDT written).
// Something to print: VXMRES.DAT, VXMRES_T.DAT or REVURI.PDT exists, or the floating-
// stability pages were written.
bool HasPagesToPrint(const model::DesignModel& m, const std::filesystem::path& program_folder);
// The stale-results notice: engine results exist and the model differs from the one
// they were calculated from (VXMJKN.CAL against VXMJKN.EDT).
bool ResultsAreStale(const model::DesignModel& m, const std::filesystem::path& program_folder);

// The windows that other parts of the program provide. Unset: the results are shown as
// the report pages in the viewer, and a trial dialog counts as cancelled.
struct RunDialogs {
  // kekka_Click: the results window.
  std::function<void(Form1&)> show_results;
  // FrmTrialKh: returns its cancel flag (-1 cancelled, 0 run); on run it has set the
  // trial switch of the model and written KH_TRIAL.CAL.
  std::function<int16_t(Form1&)> seismic_trial;
  // FrmTrialSp: runs the engine itself with SPTRIAL; true when closed with "適用" (else
  // the model is as it was before the dialog).
  std::function<bool(Form1&)> dimension_trial;
};
RunDialogs& RunWindows();

// CanStart: whether program (a file of folder) can be started; when not, the box says so
// (title the command's): "実行ファイル[ZEKCAL]が見つかりません。" for a missing one,
// "実行ファイル[<path>]を起動できません。" with the system's reason for one that cannot run.
bool CanStart(const std::filesystem::path& folder, const std::string& program, const char* title);
// The box text of a program that cannot be started.
std::string CannotStartMessage(const std::filesystem::path& exe, int error);

// StartAndWait: starts program (a file of the program folder) with args there and
// waits with the main window disabled and painting; enables it again and gives it the
// focus. Returns the exit code. A program that cannot start is reported as CanStart
// does (also when only the start itself fails) and gives plat::kStartFailed. A program
// whose screen module could not be loaded has said so only on its console: its report
// (plat::TakeScreenModuleReport) is said in a box here (title the command's).
int StartAndWait(Form1& f, const std::string& program, const std::vector<std::string>& args,
                 const char* title);
// The same for any window: program of `folder`, started there, with `window` disabled.
int StartAndWait(plat::qt::Form& window, const std::filesystem::path& folder,
                 const std::string& program, const std::vector<std::string>& args,
                 const char* title);
// The same, telling how the program ended.
plat::ChildEnd StartAndWaitEnd(plat::qt::Form& window, const std::filesystem::path& folder,
                               const std::string& program, const std::vector<std::string>& args,
                               const char* title);

// The runs' box for a hand-over file that cannot be written ("計算用のファイルを作成でき
// ませんでした。" with the path and, when the model holds a value the file cannot carry,
// that value's reason), title the command's.
void ShowHandOverFailure(const std::filesystem::path& path, const char* title,
                         const std::string& refusal = {});
// The same for DT_PATH: when its line has a character without a CP932 form (the engine
// reads it in that code page) or a line break (it reads one line), the box names them and
// the folder or file name that holds them and says to save the data set under another name.
void ShowDtPathFailure(const model::DesignModel& m, const std::filesystem::path& program_folder,
                       const char* title);

// The commands, as the handlers of Form1 call them.
void RunCalculation(Form1& f);       // mnuCalCal_Click
void RunSeismicTrial(Form1& f);      // mnuCalCalKh_Click
void PrintReports(Form1& f);         // printout_Click
void StartDimensionTrial(Form1& f);  // CmdSpTrial_Click
// Connects the commands of runs.h and help.h to the menu items, the toolbar's run, print
// and help buttons and the dimension-trial button of the main window. Binds nothing
// that another part of the program has already bound.
void ConnectRunAndHelpCommands(Form1& f);

// The report pages of the program folder in the viewer.
void OpenReportViewer(Form1& f, const char* title);

}  // namespace mainwindow
