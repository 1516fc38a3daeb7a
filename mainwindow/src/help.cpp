// The help menu's commands: manuals, web pages, the update check, the version-check
// switch, the about box and the options dialog.
#include "mainwindow/help.h"

#include <cstdio>
#include <system_error>

#include "mainwindow/about.h"
#include "mainwindow/custom1.h"
#include "mainwindow/form1.h"
#include "mainwindow/runs.h"
#include "mainwindow/startup.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"

namespace fs = std::filesystem;

namespace mainwindow {

namespace {

bool StartsWithNoCase(std::string_view s, std::string_view head) {
  if (s.size() < head.size()) return false;
  for (std::size_t i = 0; i < head.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != head[i]) return false;
  return true;
}

}  // namespace

void SetShellOpener(ShellOpener opener) { plat::qt::SetShellOpenHook(std::move(opener)); }

// Failure can arrive in two ways: as a false return straight away, or later through the failed
// callback after a true return. Callers have to cover both.
bool ShellOpenTarget(std::string_view target, std::function<void()> failed) {
  return plat::qt::ShellOpen(target, std::move(failed));
}

std::string ShellFailureMessage(std::string_view target) {
  const bool page = IsWebAddress(target);
  return std::string(page ? "ページ" : "ファイル") + "を開くことができませんでした。\r\n [" +
         plat::qt::ShellTarget(target) + "]\r\n\r\n" +
         (page ? "Webブラウザ" : "関連づけられたアプリケーション") + "を確認して下さい。";
}

// The closure holds its own copies of the message and title, because the opener may call it after
// this function has returned and its arguments are gone.
bool OpenWithShell(std::string_view target, const std::string& title) {
  // The box for a failure said at once and for one the opener reports later alike.
  auto say = [message = ShellFailureMessage(target), title] {
    plat::MsgBox(message, plat::Buttons::OK, plat::Icon::Exclamation, title);
  };
  if (ShellOpenTarget(target, say)) return true;
  say();
  return false;
}

// tm_year counts from 1900 and tm_mon from 0, hence the two corrections. For 5 March 2024,
// 09:07:02, the fields 124 and 2 give "?20240305-090702".
std::string TimeStampQuery(const std::tm& t) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "?%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

// The address is the seventh line: each read overwrites the last, so the loop ends holding that
// one. A file that does not open or has fewer lines gives nullopt.
std::optional<std::string> UpdaterHistoryAddress(const fs::path& folder) {
  plat::TextReader in;
  if (!in.Open(folder / kUpdaterInfoFile)) return std::nullopt;
  std::string line;
  for (int i = 0; i < 7; ++i)
    if (!in.ReadLine(line)) return std::nullopt;
  return line;
}

bool IsWebAddress(std::string_view a) {
  return (StartsWithNoCase(a, "http://") && a.size() > 7) ||
         (StartsWithNoCase(a, "https://") && a.size() > 8);
}

void OpenManual(const fs::path& program_folder, const char* file) {
  const fs::path manual = program_folder / file;
  std::error_code ec;
  // With the error_code overload a failed lookup gives false instead of throwing, so an unreadable
  // path ends in the same box as an absent manual.
  if (!fs::is_regular_file(manual, ec)) {
    plat::MsgBox("マニュアルがインストールされていません。\r\n [" + manual.string() + "]",
                 plat::Buttons::OK, plat::Icon::Exclamation, kProgramTitle);
    return;
  }
  auto say = [shown = plat::qt::ShellTarget(manual.string())] {
    plat::MsgBox("pdfファイルに関連づけられたアプリケーションが見つかりません\r\n [" + shown + "]",
                 plat::Buttons::OK, plat::Icon::Exclamation, kProgramTitle);
  };
  if (!ShellOpenTarget(manual.string(), say)) say();
}

void OpenQuestionsPage() { OpenWithShell(kQuestionsPage, kProgramTitle); }

void OpenRevisionHistory(const fs::path& program_folder, const std::tm& now) {
  const auto address = UpdaterHistoryAddress(program_folder);
  if (!address) return;
  // The line comes from a file beside the program: only a web page is handed on.
  if (!IsWebAddress(*address)) {
    plat::MsgBox(
        "更新履歴のアドレスがWebページのアドレスではないため、開くことができません。\r\n [" +
            *address + "]\r\n\r\n" + "Skelmo.infの内容を確認して下さい。",
        plat::Buttons::OK, plat::Icon::Exclamation, "更新履歴の確認");
    return;
  }
  OpenWithShell(*address + TimeStampQuery(now), "更新履歴の確認");
}

// Typed input is committed before the save question. An answer of 2 returns -1 before close_sw,
// the current folder or the updater is touched.
int RunUpdateCheck(Form1& f, const std::function<void()>& end_program) {
  f.CommitInputPages(-1);
  if (f.ConfirmSaveIfModified() == 2) return -1;
  f.close_sw = 0;
  std::error_code ec;
  fs::current_path(f.ProgramFolder(), ec);
  // Disabled like every wait: an updater that asks to end cannot do so while the user is
  // in the middle of unsaved edits.
  const int code = StartAndWait(f, kUpdaterProgram, {}, "最新バージョンの確認");
  f.close_sw = -1;
  // The && order matters: Unload is asked only after the updater's end code, and end_program runs
  // only if Unload agrees and a callback was given.
  if (code == kUpdaterEndCode && f.Unload(1) && end_program) end_program();
  return code;
}

// The menu mark is set from the flag just flipped, so the two cannot drift apart.
void ToggleVersionCheck(Form1& f) {
  Program().version_check = !Program().version_check;
  f.mnuHelpNewver->SetChecked(Program().version_check);
}

void ShowAbout(Form1& f) {
  frmAbout box(f.ProgramFolder());
  box.Load();
  box.CenterOn(f);
  box.ShowModal();
}

void ShowOptions(Form1& f) {
  Custom1 dialog(f.ProgramFolder());
  dialog.ShowModal();
}

}  // namespace mainwindow
