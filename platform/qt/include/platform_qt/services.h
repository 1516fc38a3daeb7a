// The operating-system services of the windowed programs on Qt: the application object,
// message boxes, the common file dialog, per-user settings, shell open, waiting for a
// child program, and the per-user single-instance lock.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/process.h"

class QString;
class QWidget;
class QMessageBox;
class QFileDialog;
class QPaintDevice;
class QPainter;

namespace plat::qt {

// ---- application ----------------------------------------------------------------

// Creates the QApplication once when none exists (widget tests, small tools), sets the
// C numeric locale and installs Qt's Japanese translation. Returns false when none can be
// created.
bool EnsureApplication();
// Installs Qt's own Japanese translation once, so that the standard dialogs and buttons
// speak Japanese whatever the system's language. False when it is not installed.
bool InstallJapaneseTranslation();
// Called before the QApplication is made: Qt takes its system locale, which the file
// dialog's sizes and dates follow, from the environment once, so the Japanese one is put
// there; InstallJapaneseTranslation, once the application exists, gives the environment
// and the C library the machine's own again (for the programs this one starts).
void UseJapaneseSystemLocale();
// Qt's own translation leaves some texts of its dialogs in English (the print dialog's
// "Pages" and double-sided choices, the file dialog's "Folder"): the Japanese ones for
// them, put in by InstallJapaneseTranslation; empty for any other text.
QString SupplementaryJapanese(const char* context, const char* source);
// Sizes a main window for the screen it opens on: the size asked for (pixels), cut so
// that the window with its frame fits the screen's free area (the frame as the window
// system draws it once the window has been shown, else estimated from the title bar),
// and centred there.
void FitToScreen(QWidget& window, int width, int height);
// True when a real display is in use (not Qt's offscreen or minimal platform).
bool HasDisplay();
// Installs the Qt message service when a display is in use (or a box hook is set), else
// the console one.
void InstallMessageService();
// Tests: with a hook, the Qt message service builds its boxes offscreen too and hands
// each, once shown, to the hook, which reads and answers it (one left open takes its
// default button). An empty hook removes it.
using MessageBoxHook = std::function<void(QMessageBox&)>;
void SetMessageBoxHook(MessageBoxHook hook);

// The title of a box without a title of its own: the program's title, which each program
// names at its start. Unnamed, Qt's fallback for an empty title (the executable's name).
void SetApplicationTitle(const std::string& title);

// Message boxes as Qt dialogs (modal, the system's buttons and icons, the default
// button preselected, the application's title when the box has none of its own).
class QtMessageService : public plat::MessageService {
 public:
  plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon,
                    int default_button, const std::string& title) override;
};

// ---- a console program's screen module (platform/screen_module.h) -------------------

// The module's start: makes the application on the display named (falling back to Qt's
// offscreen platform when it cannot be reached, so that the run goes on on the console)
// with the Japanese translation and the C numeric locale. 1 when a display is in use.
int StartScreen(int* argc, char** argv);
// The module's box: the Qt message service's Show with C types.
int ShowScreenBox(const char* text, int buttons, int icon, int default_button, const char* title);

// ---- the Qt painter behind Canvas -------------------------------------------------

// Draws on a paint device in twips (15 per pixel), y down. The painter is opened per
// call, so the canvas may outlive paint events; the device must outlive the canvas.
class QtCanvas : public plat::Canvas {
 public:
  // on_change (if given) is called after every drawing call (to schedule a repaint).
  explicit QtCanvas(QPaintDevice* device, std::function<void()> on_change = {});
  void SetDevice(QPaintDevice* device) { device_ = device; }
  // on_clear (if given) is called by Cls, which begins a complete drawing.
  void SetOnClear(std::function<void()> on_clear) { on_clear_ = std::move(on_clear); }
  void SetBackColor(plat::Rgb color) { back_ = color; }
  plat::Rgb BackColor() const { return back_; }

  void SetForeColor(plat::Rgb color) override { fore_ = color; }
  void SetFillColor(plat::Rgb color) override { fill_ = color; }
  void SetDrawWidth(int pixels) override { width_ = pixels < 1 ? 1 : pixels; }
  void SetDrawStyle(plat::DrawStyle style) override { style_ = style; }
  void SetDrawMode(plat::DrawMode mode) override { mode_ = mode; }
  void SetFont(std::string_view name, double size_points, bool bold = false) override;
  plat::Rgb ForeColor() const override { return fore_; }
  int DrawWidth() const override { return width_; }

  void Cls() override;
  void Line(double x1, double y1, double x2, double y2) override;
  void LineTo(double x, double y) override;
  void Box(double x1, double y1, double x2, double y2, bool filled) override;
  void Circle(double x, double y, double r) override;
  void PSet(double x, double y) override;
  void Polygon(const std::vector<plat::PointD>& points, bool filled) override;
  void Print(std::string_view utf8) override;

  double CurrentX() const override { return cur_x_; }
  double CurrentY() const override { return cur_y_; }
  void SetCurrentX(double x) override { cur_x_ = x; }
  void SetCurrentY(double y) override { cur_y_ = y; }

  double TextWidth(std::string_view utf8) const override;
  double TextHeight(std::string_view utf8) const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;

  // While a Batch lives, the drawing calls of its canvas share one painter instead of
  // opening one each, for a complete repaint of many lines. Nothing for a canvas that
  // is not a QtCanvas, or when an outer batch is already open.
  class Batch {
   public:
    explicit Batch(plat::Canvas& canvas);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    QtCanvas* canvas_ = nullptr;
  };

 private:
  void Setup(QPainter& p) const;
  // Runs draw with the batch's painter or a painter of its own, set up with the pen.
  template <class Draw>
  void Paint(Draw&& draw);
  void Changed();
  std::shared_ptr<QPainter> painter_;  // open while a Batch lives
  QPaintDevice* device_;
  std::function<void()> on_change_;
  std::function<void()> on_clear_;
  plat::Rgb fore_ = 0, fill_ = 0, back_ = 0xFFFFFF;
  int width_ = 1;
  plat::DrawStyle style_ = plat::DrawStyle::Solid;
  plat::DrawMode mode_ = plat::DrawMode::CopyPen;
  std::string font_family_ = "ＭＳ ゴシック";  // the forms' name, mapped when drawing
  double font_size_ = 9;
  bool font_bold_ = false;
  double cur_x_ = 0, cur_y_ = 0;
};

// ---- common file dialog -----------------------------------------------------------

// What a form asks of the open or save dialog. Filter is the forms' "text|pattern|..."
// form; FileName the proposed name.
struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;
  int filter_index = 1;
  std::string init_dir;
  std::string file_name;
  bool file_must_exist = false;
  bool overwrite_prompt = false;
};

// Answers a request with the chosen path, or nullopt for Cancel.
class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  virtual std::optional<std::string> Ask(const FileDialogRequest& request) = 0;
};

// Real dialogs (only with a display; without one every dialog answers Cancel). Always
// Qt's own dialog: the desktop's would speak the machine's language.
class QtFileDialogService : public FileDialogService {
 public:
  std::optional<std::string> Ask(const FileDialogRequest& request) override;
};
// Tests: with a hook, the Qt dialog is built offscreen too and handed, once shown, to the
// hook, which reads it and closes it (one left open is cancelled). Empty removes it.
using FileDialogHook = std::function<void(QFileDialog&)>;
void SetFileDialogHook(FileDialogHook hook);

// For tests: queued answers (a path, or nullopt for Cancel) and the requests seen. A
// dialog with nothing queued counts as unexpected and answers Cancel.
class ScriptedFileDialogService : public FileDialogService {
 public:
  void Expect(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  std::optional<std::string> Ask(const FileDialogRequest& request) override;
  const std::vector<FileDialogRequest>& Requests() const { return requests_; }
  int Unexpected() const { return unexpected_; }
  std::size_t Pending() const { return answers_.size(); }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<FileDialogRequest> requests_;
  int unexpected_ = 0;
};

FileDialogService& FileDialogs();
// Installs a service (not owned); nullptr restores the default one.
void SetFileDialogService(FileDialogService* service);

class ScopedFileDialogService {
 public:
  explicit ScopedFileDialogService(FileDialogService& s);
  ~ScopedFileDialogService();

 private:
  FileDialogService* previous_;
};

// The common dialog control of a form (`dlg1`): set the properties, then ShowOpen or
// ShowSave; true when a file was chosen (FileName then holds its full path).
class CommonDialog {
 public:
  std::string Filter;
  int FilterIndex = 1;
  std::string InitDir;
  std::string FileName;
  std::string DialogTitle;
  bool FileMustExist = false;
  bool OverwritePrompt = false;
  bool HideReadOnly = true;

  bool ShowOpen();
  bool ShowSave();
  // The chosen file's name without its folder.
  std::string FileTitle() const;

 private:
  bool Ask(bool save);
};

// ---- settings in place of the registry ----------------------------------------------

// Per-user settings of application app: an INI file <config folder>/<app>.ini with one
// group per section. A missing value gives def.
std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view def = {});
void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value);
// The keys of a section, in the file's order (empty when the section is absent).
std::vector<std::string> GetSettingKeys(std::string_view app, std::string_view section);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(std::string_view app, std::string_view section, std::string_view key = {});
// The folder of the settings files; tests point it at a temporary folder. An empty
// path restores the user's configuration folder.
void SetSettingsFolder(const std::filesystem::path& folder);
std::filesystem::path SettingsFile(std::string_view app);

// ---- shell, child programs, single instance -----------------------------------------------

// Opens a document (an existing local file) or a web page (http, https) with the
// program the desktop associates with it. Anything else is refused (false). A local
// file is handed over by its absolute path (ShellTarget). False also when the opener
// cannot be started: the caller says so at once. Otherwise the opener is watched without
// holding the caller (the window goes on), and `failed` is called from the event loop when
// it reports a failure to open: a non-zero end within kShellOpenGrace of its start
// (xdg-open's 1 to 4: a bad call, no such file, nothing to open it with, the program
// refused to start). A later end is the end of the program that opened the document:
// under a desktop it does not know, xdg-open runs that program itself and passes on its
// exit (4 for a viewer that was closed with an error or killed, hours later), which says
// nothing about the opening.
bool ShellOpen(std::string_view target, std::function<void()> failed = {});
inline constexpr std::chrono::milliseconds kShellOpenGrace{5000};
// Tests: the grace in place of kShellOpenGrace; a negative one restores it.
void SetShellOpenGrace(std::chrono::milliseconds grace);
// Tests: called with the exit code of every watched opener when it ends, after `failed`
// (if that was called); an empty hook removes it.
void SetShellOpenEndHook(std::function<void(int)> hook);
// What ShellOpen hands over: a web page as given, a local path made absolute against
// the current folder.
std::string ShellTarget(std::string_view target);
// Tests: the hook stands in for the desktop's opener and gets what would be handed over
// (after the checks above); its answer is the opener's, at once. An empty hook restores
// the desktop's.
using ShellOpenHook = std::function<bool(std::string_view)>;
void SetShellOpenHook(ShellOpenHook hook);
// Tests: the program run and watched in place of xdg-open (a stand-in script), also
// without a display; an empty path restores xdg-open.
void SetShellOpenerProgram(const std::filesystem::path& program);
// Starts program with args and watches it until it ends, without blocking: false when it
// cannot start (or no application runs); else true, and `ended` is called from the event
// loop with its exit code (128 + the signal) once it has ended, however long it ran. It is
// never killed. ShellOpen runs the desktop's opener so.
bool StartAndWatch(const std::filesystem::path& program, const std::vector<std::string>& args,
                   std::function<void(int)> ended);

// Starts program with args in working_dir and waits for it with window disabled; the
// window keeps painting meanwhile. Afterwards the window is enabled and activated again.
// Returns the exit code, plat::kStartFailed when the program cannot start.
int RunAndWaitDisabled(QWidget* window, const std::filesystem::path& program,
                       const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir);
// The same, telling how the program ended (a start error, a signal, its exit code).
plat::ChildEnd RunAndWaitDisabledEnd(QWidget* window, const std::filesystem::path& program,
                                     const std::vector<std::string>& args,
                                     const std::filesystem::path& working_dir);

// One running instance per folder: Acquire takes the lock file <name>.lock in folder
// (a program's own folder, whose hand-over files it guards; empty: the user's runtime
// folder); false when another process (or another lock object) holds it, whoever started
// that process. The file is readable by all, so another user's instance finds the lock;
// a lock file that cannot be opened at all (a read-only folder without one) or is no
// regular file (a symlink, a FIFO) counts as free: true with Held() false. The lock ends
// with the object or with the process.
class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  bool Acquire(const std::string& name, const std::filesystem::path& folder = {});
  void Release();
  bool Held() const { return fd_ >= 0; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace plat::qt
