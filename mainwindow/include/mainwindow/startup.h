// Start-up of PLOX_V6: the companion programs, the version text, the splash window, the
// single running instance, the updater, then the main window.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace mainwindow {

class Form1;
class InputPages;
class frmSplash;

inline constexpr const char* kProgramTitle = "Quorvin6";
inline constexpr const char* kSettingsApp = "ZEK_WIN6";
inline constexpr const char* kSysVerFile = "SYSVER.DAT";

// The companions that must lie in the program folder, in the order they are looked
// for: the file looked for (a program: an executable regular file; a screen module of
// ZEKCAL or REVURI: a readable regular file) and the name the message shows (a module by
// its path, shown == nullptr).
struct Companion {
  const char* file;
  const char* shown;
};
inline constexpr std::array<Companion, 9> kCompanions{{{"ZEKCAL", "ZEKCAL.EXE"},
                                                       {"Skelmo", "Skelmo.exe"},
                                                       {"ViewQEL2007", "ViewQEL2007.exe"},
                                                       {"Lumdoc", "Lumdoc.exe"},
                                                       {"Carvex", "Carvex.exe"},
                                                       {"WDG_DAT", "WDG_DAT.exe"},
                                                       {"REVURI", "REVURI.exe"},
                                                       {"ZEKCAL_QT.so", nullptr},
                                                       {"REVURI_QT.so", nullptr}}};

// The program-wide values of a run.
struct ProgramValues {
  std::string version_text;    // first item of SYSVER.DAT; empty until read
  bool version_check = false;  // the setting VerCheckFlag
};
ProgramValues& Program();

// The box text of the first companion missing from folder (a directory of that name
// does not count), or nullopt when all are there: "実行ファイル[<shown>]が見つかりません。"
// for a program, "表示モジュール[<path>]が見つかりません。" for a module, then the set-up notice.
std::optional<std::string> FindMissingCompanion(const std::filesystem::path& folder);

// ReadSysVer: the first item of <folder>/SYSVER.DAT into Program().version_text: the first
// line up to the first comma, leading blanks skipped, quotes removed. A missing or empty
// file shows "システムファイルを確認して下さい。[SYSVER.DAT]" and leaves the text empty.
void ReadSysVer(const std::filesystem::path& folder);
// The first item of a SYSVER.DAT line.
std::string SysVerItem(const std::string& line);

struct StartOptions {
  std::filesystem::path program_folder;  // the folder of the executable
  std::filesystem::path lock_folder;     // empty: the program folder
  InputPages* pages = nullptr;           // the input pages (not owned); nullptr: empty pages
};

// What StartApplication leaves running: the main window (and the lock it holds).
struct Running {
  std::unique_ptr<Form1> main;
  std::shared_ptr<void> lock;
};

inline constexpr int kKeepRunning = -1;

// StartApplication: runs the start-up steps. When the main window is shown it is left in
// running and kKeepRunning is returned; otherwise the program is to end with the returned
// code (1 for a missing companion or a second instance, 0 when the updater asked to end).
int StartApplication(const StartOptions& options, Running& running);

}  // namespace mainwindow
