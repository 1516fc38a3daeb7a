// The help menu of the main window: the manuals and the questions page opened through
// the shell, the revision-history page named in Skelmo.inf, the update check by the
// updater Skelmo, the version-check switch, the about box and the options dialog.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mainwindow {

class Form1;

inline constexpr const char* kManualFile = "Quor6操作説明.pdf";
inline constexpr const char* kOverviewFile = "Quor6商品概説.pdf";
inline constexpr const char* kUpdaterInfoFile = "Skelmo.inf";
inline constexpr const char* kUpdaterProgram = "Skelmo";
// The maker's pages. The reserved ".example" domain: the installer's own addresses go
// here; nothing outside this system is named.
inline constexpr const char* kQuestionsPage = "https://quorvin.example/quorvin6/faq/";
inline constexpr const char* kHomePage = "https://quorvin.example/";
// The updater's exit code that asks the program to end.
inline constexpr int kUpdaterEndCode = 3;

// The shell's "open" of a document or a web page; false when it failed at once. The
// desktop's opener is watched until it ends: a failure it reports later calls `failed`
// then (plat::qt::ShellOpen). Tests install their own opener (plat::qt's hook: it gets the
// absolute path and answers at once); nullptr restores the desktop's.
using ShellOpener = std::function<bool(std::string_view)>;
void SetShellOpener(ShellOpener opener);
bool ShellOpenTarget(std::string_view target, std::function<void()> failed = {});
// The box of a failed open: the file (absolute path) or page that could not be opened.
std::string ShellFailureMessage(std::string_view target);
// ShellOpenTarget, and on failure that box (warning icon, OK, the command's title), at
// once or whenever the opener reports it; the file stays where it is. False when it failed
// at once.
bool OpenWithShell(std::string_view target, const std::string& title);

// "?yyyymmdd-hhnnss" of the given local time (24-hour clock).
std::string TimeStampQuery(const std::tm& local);

// The seventh line of Skelmo.inf in folder; nullopt when the file is missing or has
// fewer than seven lines.
std::optional<std::string> UpdaterHistoryAddress(const std::filesystem::path& folder);
// True for an address the shell may be handed: http:// or https://, any letter case.
bool IsWebAddress(std::string_view address);

// help_Click / helpB_Click: opens the manual file of the program folder. A missing file
// is said to be not installed; a shell failure shows
// "pdfファイルに関連づけられたアプリケーションが見つかりません" and the file's path.
void OpenManual(const std::filesystem::path& program_folder, const char* file);
// helpC_Click: the questions page; a failure is said.
void OpenQuestionsPage();
// mnuHelpRevrec_Click: the revision-history page with the time stamp. A missing or short
// Skelmo.inf does nothing; an address that is not a web address is refused with a
// message (it is outside input handed to the shell).
void OpenRevisionHistory(const std::filesystem::path& program_folder, const std::tm& now);

// mnuHelpUpdate_Click: stores the pages, offers to save, then runs Skelmo with the main
// window disabled and the close prompt off. Exit code 3: the close prompt is switched on
// again and the window is unloaded through it (a cancelled save prompt keeps the program
// running); end_program is then called. Returns the updater's exit code, or -1 when the
// save prompt was cancelled.
int RunUpdateCheck(Form1& f, const std::function<void()>& end_program);
// mnuHelpNewver_Click: toggles the version check at start-up and its check mark.
void ToggleVersionCheck(Form1& f);
// ver_Click: the about box, modal. mnuOpt_Click: the options dialog, modal.
void ShowAbout(Form1& f);
void ShowOptions(Form1& f);

}  // namespace mainwindow
