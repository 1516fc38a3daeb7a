// StartApplication, ReadSysVer and the splash window.
#include "mainwindow/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>

#include "mainwindow/form1.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/runs.h"
#include "mainwindow/scene_connect.h"
#include "mainwindow/section_export.h"
#include "mainwindow/splash.h"
#include "platform/message.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"

namespace fs = std::filesystem;

namespace mainwindow {

// The values are built on the first call and shared by all callers: ReadSysVer stores the version
// text here and the splash reads it back when it loads.
ProgramValues& Program() {
  static ProgramValues values;
  return values;
}

// Checks the companions in table order and returns the finished message for the first one that
// fails, or nullopt when all are in place. stat follows symbolic links, so a link to a regular
// file passes.
std::optional<std::string> FindMissingCompanion(const fs::path& folder) {
  for (const auto& c : kCompanions) {
    const fs::path p = folder / c.file;
    // An entry without a shown name is a module, which needs read permission; the others are
    // programs and need execute permission.
    const bool module = c.shown == nullptr;
    struct stat st {};
    const bool ok = ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                    ::access(p.c_str(), module ? R_OK : X_OK) == 0;
    if (ok) continue;
    // Both prefixes open a bracket that the common text closes. A module is named by its full
    // path, a program by its shown name.
    return (module ? "表示モジュール[" + p.string() : "実行ファイル[" + std::string(c.shown)) +
           "]が見つかりません。\r\n" + "セットアップが正常に行われていない可能性があります。\r\n" +
           "システムを終了します。";
  }
  return std::nullopt;
}

// Returns the first item of a comma-separated line. A quoted item keeps its commas and blanks, an
// unquoted one is trimmed at both ends: a line holding  a b , c  gives "a b".
std::string SysVerItem(const std::string& line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i < line.size() && line[i] == '"') {
    // For the line "6.1",x the opening quote is at 0 and the closing one at 4, so 3 characters are
    // taken from position 1. Without a closing quote the rest of the line is the item.
    const std::size_t end = line.find('"', i + 1);
    return line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
  }
  const std::size_t comma = line.find(',', i);
  std::string item = line.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
  while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  return item;
}

void ReadSysVer(const fs::path& folder) {
  // Cleared first, so that a failed read leaves an empty text and not one from an earlier call.
  Program().version_text.clear();
  plat::TextReader in;
  std::string line;
  // The tests run left to right: the line is read only from an opened file and parsed only after a
  // successful read. An empty first item counts as a failure too.
  if (!in.Open(folder / kSysVerFile) || !in.ReadLine(line) || SysVerItem(line).empty()) {
    plat::MsgBox("システムファイルを確認して下さい。[SYSVER.DAT]", plat::Buttons::OK,
                 plat::Icon::None, kProgramTitle);
    return;
  }
  Program().version_text = SysVerItem(line);
}

// Returns 1 for an incomplete installation or a second instance, 0 when the updater asks for the
// end, and otherwise kKeepRunning with the window and the lock handed over in running.
int StartApplication(const StartOptions& o, Running& running) {
  const fs::path& folder = o.program_folder;
  // What every box without a title of its own shows, whichever window opens it.
  plat::qt::SetApplicationTitle(kProgramTitle);
  // 1. The installation must be complete.
  if (auto missing = FindMissingCompanion(folder)) {
    plat::MsgBox(*missing, plat::Buttons::OK, plat::Icon::Critical, "エラー");
    return 1;
  }
  // 2-3. Version text and splash.
  ReadSysVer(folder);
  auto splash = std::make_shared<frmSplash>((folder / "pictures" / "splash.png").string());
  splash->Show();
  // No event loop runs yet at this point, so the splash gets its first painting from this call.
  QApplication::processEvents();
  // 4. One running instance per program folder: every hand-over file lives there.
  auto lock = std::make_shared<plat::qt::SingleInstanceLock>();
  // An empty lock folder means the program folder itself. Until the lock is handed to running it
  // belongs to this function, and the early returns let go of it.
  if (!lock->Acquire("PLOX_V6", o.lock_folder.empty() ? folder : o.lock_folder)) {
    plat::MsgBox("このアプリケーションは既に起動しています。", plat::Buttons::OK,
                 plat::Icon::Critical, "ロードエラー");
    splash->Unload();
    return 1;
  }
  // 5-8. The updater, waited for while the splash stays painted.
  Program().version_check =
      plat::qt::GetSetting(kSettingsApp, "Settings", "VerCheckFlag", "False") == "True";
  // The updater gets the stored setting as the word True or False. While waiting, each callback
  // handles pending events for at most 30 ms, which keeps the splash painted.
  const int code =
      plat::RunAndWait(folder / "Skelmo", {Program().version_check ? "True" : "False"}, folder,
                       [] { QApplication::processEvents(QEventLoop::AllEvents, 30); });
  // Exit code 3 ends the start without an error; any other code goes on to the main window.
  if (code == 3) {
    splash->Unload();
    return 0;
  }
  // 9. The main window; its load sequence unloads the splash.
  running.main = std::make_unique<Form1>(folder);
  // The commands are connected before Show, so they are in place when the user can first click.
  ConnectRunAndHelpCommands(*running.main);
  ConnectSceneExport(*running.main);
  ConnectSectionExport();
  ConnectResultCommands(*running.main);
  running.main->SetInputPages(o.pages);
  // The form gets a plain pointer while this function keeps ownership. It is taken back after
  // Show, before the splash can be destroyed.
  running.main->SetSplash(splash.get());
  running.main->Show();
  running.main->SetSplash(nullptr);
  // The splash may be unloaded already, by the main window's loading or by a key press.
  splash->Unload();
  // Keeping the lock in running makes it outlast this function; a second start is refused while
  // the caller holds it.
  running.lock = lock;
  return kKeepRunning;
}

// ---- frmSplash ---------------------------------------------------------------------

frmSplash::frmSplash(const std::string& picture_path) : Form("frmSplash") {
  SetBorder(false);
  Resize(4800, 3000);
  picSplash = std::make_unique<plat::qt::PictureBox>(*this, "picSplash");
  picSplash->Move(0, 0, 4800, 3000);
  picSplash->SetPicture(picture_path);
  // The labels are children of the picture box, so they lie over the picture and are placed
  // relative to it. The version label ends at 3180 + 1500 = 4680, 120 short of the right edge.
  lblVersion = std::make_unique<plat::qt::Label>(*picSplash, "lblVersion");
  lblProductName = std::make_unique<plat::qt::Label>(*picSplash, "lblProductName");
  lblVersion->Move(3180, 1620, 1500, 300);
  lblVersion->SetFont("ＭＳ Ｐゴシック", 12, true);
  lblVersion->SetForeColor(0xFFFFFF);
  lblVersion->SetAlignment(plat::qt::Align::Right);
  lblProductName->Move(1830, 960, 2400, 450);
  lblProductName->SetFont("ＭＳ Ｐゴシック", 18, true, true);
  lblProductName->SetForeColor(0xFFFFFF);
  lblProductName->SetAlignment(plat::qt::Align::Center);
  // The captions are filled on loading, so ReadSysVer must have run before the form loads.
  LoadEvent = [this] { Form_Load(); };
  KeyPress = [this](int) { Unload(); };
  CenterOnScreen();
}

void frmSplash::Form_Load() {
  lblVersion->SetCaption("ﾊﾞｰｼﾞｮﾝ " + Program().version_text);
  lblProductName->SetCaption(kProgramTitle);
}

}  // namespace mainwindow
