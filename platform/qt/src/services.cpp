// Application set-up, message boxes, the file dialog, settings, shell open, waiting for
// a child program and the single-instance lock.
#include "platform_qt/services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSocketNotifier>
#include <QSpacerItem>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "internal.h"
#include "platform/process.h"

namespace plat::qt {

// ---- application ----------------------------------------------------------------

namespace {

// The machine's locale variables while the Japanese ones stand in for them.
struct SavedLocaleVariables {
  bool active = false;
  std::optional<std::string> lc_all, language;
};
SavedLocaleVariables g_saved_locale;

std::optional<std::string> Variable(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void PutBack(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

// Qt has read its system locale by now; the programs this one starts, and the C library,
// get the machine's own again.
void RestoreLocaleVariables() {
  if (!g_saved_locale.active) return;
  (void)QLocale::system();
  PutBack("LC_ALL", g_saved_locale.lc_all);
  PutBack("LANGUAGE", g_saved_locale.language);
  g_saved_locale = {};
  std::setlocale(LC_ALL, "");
  plat::UseCNumericLocale();
}

}  // namespace

void UseJapaneseSystemLocale() {
  if (g_saved_locale.active || QCoreApplication::instance()) return;
  g_saved_locale.lc_all = Variable("LC_ALL");
  g_saved_locale.language = Variable("LANGUAGE");
  g_saved_locale.active = true;
  // LC_ALL outranks every other variable; the first entry of LANGUAGE could still name
  // another language.
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  unsetenv("LANGUAGE");
}

bool EnsureApplication() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "quaywall";
    static char* argv[] = {name, nullptr};
    UseJapaneseSystemLocale();
    new QApplication(argc, argv);
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  InstallJapaneseTranslation();
  // Making the application sets the C library to the user's locale: numbers in files
  // keep the point whoever made it.
  plat::UseCNumericLocale();
  return true;
}

QString SupplementaryJapanese(const char* context, const char* source) {
  struct Text {
    const char* context;
    const char* source;
    const char* japanese;
  };
  static const Text kTexts[] = {
      {"QPrintSettingsOutput", "Pages", "ページ指定"},
      {"QPrintSettingsOutput",
       "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
       "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
       "印刷するページをカンマで区切って指定します。範囲は二つの数字をハイフンで結びます。"
       "例: 3,5-7,9 は 3, 5, 6, 7, 9 ページを印刷します。"},
      {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
      {"QPrintSettingsOutput", "Off", "しない"},
      {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
      {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
      {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
      {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
       "矛盾する設定があります。設定を直して下さい。"},
      {"QAbstractFileIconProvider", "Drive", "ドライブ"},
      {"QAbstractFileIconProvider", "Folder", "フォルダー"},
  };
  if (!context || !source) return {};
  for (const Text& t : kTexts)
    if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, source) == 0)
      return QString::fromUtf8(t.japanese);
  return {};
}

namespace {
// Asked before Qt's own translation (the last installed is asked first); an empty answer
// leaves the text to it.
class SupplementaryTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    return SupplementaryJapanese(context, source);
  }
  bool isEmpty() const override { return false; }
};
}  // namespace

bool InstallJapaneseTranslation() {
  static QTranslator* installed = nullptr;
  if (QCoreApplication::instance()) RestoreLocaleVariables();
  if (installed) return true;
  if (!QCoreApplication::instance()) return false;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return false;
  }
  installed = t;
  QCoreApplication::installTranslator(
      new SupplementaryTranslator(QCoreApplication::instance()));
  return true;
}

void FitToScreen(QWidget& window, int width, int height) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window.resize(width, height);
    return;
  }
  const QRect free = screen->availableGeometry();
  // The frame the window system adds: known once the window has been shown; before that
  // a title bar of the style's height and a border of a few pixels.
  QSize frame = window.frameGeometry().size() - window.geometry().size();
  if (!window.isVisible() || frame.isEmpty()) {
    const int border = 4;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    frame = QSize(2 * border, std::max(title, window.fontMetrics().height() + 10) + 2 * border);
  }
  const QSize least = window.minimumSize();
  const int w = std::max(least.width(), std::min(width, free.width() - frame.width()));
  const int h = std::max(least.height(), std::min(height, free.height() - frame.height()));
  window.resize(w, h);
  window.move(free.x() + std::max(0, (free.width() - w - frame.width()) / 2),
              free.y() + std::max(0, (free.height() - h - frame.height()) / 2));
}

bool HasDisplay() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  const QString p = QGuiApplication::platformName();
  return p != "offscreen" && p != "minimal" && !p.isEmpty();
}

namespace {
MessageBoxHook g_box_hook;
QString g_application_title;
}  // namespace

void SetApplicationTitle(const std::string& title) { g_application_title = Q(title); }

void SetMessageBoxHook(MessageBoxHook hook) { g_box_hook = std::move(hook); }

void InstallMessageService() {
  static QtMessageService qt_service;
  plat::SetMessageService(HasDisplay() || g_box_hook ? &qt_service : nullptr);
}

int StartScreen(int* argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", wayland && *wayland ? "wayland;xcb;offscreen" : "xcb;offscreen", 1);
  }
  if (!QCoreApplication::instance()) {
    UseJapaneseSystemLocale();
    new QApplication(*argc, argv);
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
  InstallJapaneseTranslation();
  // Making the application set the C library to the user's locale: the files' numbers keep
  // their point.
  plat::UseCNumericLocale();
  return HasDisplay() ? 1 : 0;
}

int ShowScreenBox(const char* text, int buttons, int icon, int default_button, const char* title) {
  static QtMessageService boxes;
  return static_cast<int>(boxes.Show(text, static_cast<plat::Buttons>(buttons),
                                     static_cast<plat::Icon>(icon), default_button, title));
}

namespace {
int MessageBoxTitleWidth(const QString& title, const QFont& font) {
  // Title bars draw their text bold; beside it stand the window's icon and up to three
  // buttons, each about as wide as the bar is high.
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics fm(bold);
  const int bar = fm.height() + 8;
  return fm.horizontalAdvance(title) + 4 * bar + 24;
}
}  // namespace

plat::Answer QtMessageService::Show(const std::string& text, plat::Buttons buttons, plat::Icon icon,
                                    int default_button, const std::string& title) {
  if (!HasDisplay() && !g_box_hook) {
    plat::ConsoleMessageService console;
    return console.Show(text, buttons, icon, default_button, title);
  }
  using SB = QMessageBox::StandardButton;
  std::vector<std::pair<SB, plat::Answer>> set;
  switch (buttons) {
    case plat::Buttons::OK:
      set = {{SB::Ok, plat::Answer::OK}};
      break;
    case plat::Buttons::OKCancel:
      set = {{SB::Ok, plat::Answer::OK}, {SB::Cancel, plat::Answer::Cancel}};
      break;
    case plat::Buttons::AbortRetryIgnore:
      set = {{SB::Abort, plat::Answer::Abort},
             {SB::Retry, plat::Answer::Retry},
             {SB::Ignore, plat::Answer::Ignore}};
      break;
    case plat::Buttons::YesNoCancel:
      set = {{SB::Yes, plat::Answer::Yes},
             {SB::No, plat::Answer::No},
             {SB::Cancel, plat::Answer::Cancel}};
      break;
    case plat::Buttons::YesNo:
      set = {{SB::Yes, plat::Answer::Yes}, {SB::No, plat::Answer::No}};
      break;
    case plat::Buttons::RetryCancel:
      set = {{SB::Retry, plat::Answer::Retry}, {SB::Cancel, plat::Answer::Cancel}};
      break;
  }
  QMessageBox box(QApplication::activeWindow());
  // Qt shows an empty title as the executable's name ("PLOX_V6"), not the program's.
  box.setWindowTitle(title.empty() ? g_application_title : Q(title));
  // The forms' face: a text reads in a box as on the window that gave it (the face's
  // backslash is its yen sign, in the hints and the boxes alike).
  box.setFont(FormFont("ＭＳ Ｐゴシック", 9));
  box.setText(WrapMessageText(box.font(), Q(text)));
  switch (icon) {
    case plat::Icon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case plat::Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case plat::Icon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case plat::Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  QMessageBox::StandardButtons all;
  for (auto& [b, a] : set) all |= b;
  box.setStandardButtons(all);
  const int d =
      default_button >= 0 && default_button < static_cast<int>(set.size()) ? default_button : 0;
  box.setDefaultButton(set[d].first);
  if (set.size() == 1 || buttons == plat::Buttons::YesNoCancel ||
      buttons == plat::Buttons::OKCancel || buttons == plat::Buttons::RetryCancel)
    box.setEscapeButton(set.back().first);
  // A box with a short text is as narrow as its text: its title would show cut behind the
  // frame's icon and buttons ("寸…"). Qt's own allowance for the title is too small. Added
  // last: setting the icon rebuilds the box's layout, and the spacer with it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int width = MessageBoxTitleWidth(box.windowTitle(), box.font());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (g_box_hook) {
    // Once the box is up: the hook reads it and answers it; one it leaves open takes the
    // default button.
    QTimer::singleShot(0, &box, [&box, d, &set] {
      g_box_hook(box);
      if (box.isVisible()) box.done(set[d].first);
    });
  }
  const int r = box.exec();
  for (auto& [b, a] : set)
    if (r == b) return a;
  return plat::DefaultAnswer(buttons, default_button);
}

// ---- file dialog ----------------------------------------------------------------------

namespace {

// "text|pattern|text|pattern" to Qt's "text (pattern);;text (pattern)".
QString QtFilter(const std::string& f) {
  QStringList parts = Q(f).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(';', ' ');
    // Files of the system come in either letter case.
    QStringList both;
    for (const QString& p : pattern.split(' ', Qt::SkipEmptyParts)) {
      both << p;
      if (p.toLower() != p) both << p.toLower();
    }
    out << parts[i] + " (" + both.join(' ') + ")";
  }
  return out.join(";;");
}

FileDialogService* g_dialogs = nullptr;
FileDialogHook g_dialog_hook;

// Qt's own dialog keeps columns and a side bar of a fixed width that cut their texts (the
// type, the date, the places): each is sized to what it lists, the dialog widened to hold
// them (up to the screen's width), whenever a folder has been listed or its rows change.
void FitFileDialog(QFileDialog& d) {
  auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* side = d.findChild<QListView*>(QStringLiteral("sidebar"));
  auto* split = d.findChild<QSplitter*>(QStringLiteral("splitter"));
  if (!tree || !tree->model() || !side || !split || split->count() != 2) return;
  int list = 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
  const int columns = tree->header()->count();
  for (int c = 0; c < columns; ++c) {
    if (tree->isColumnHidden(c)) continue;
    // Its rows and its heading; the last column stretches over what is left besides.
    tree->resizeColumnToContents(c);
    list += tree->columnWidth(c);
  }
  const int places = side->sizeHintForColumn(0) + 2 * side->frameWidth() +
                     side->verticalScrollBar()->sizeHint().width();
  const QList<int> sizes = split->sizes();
  const int room = sizes.value(0) + sizes.value(1);
  const int wanted = places + list;
  if (room < wanted) {
    int width = d.width() + wanted - room;
    if (const QScreen* screen = d.screen())
      width = std::min(width, screen->availableGeometry().width());
    d.resize(width, d.height());
  }
  const int total = std::max(room, std::min(wanted, split->width() - split->handleWidth()));
  split->setSizes({places, std::max(total - places, 0)});
}

// Refits the dialog once the events under way have been handled (a folder lists its rows
// a few at a time).
void FitFileDialogWhenListed(QFileDialog& d) {
  auto* model = d.findChild<QFileSystemModel*>();
  auto* timer = new QTimer(&d);
  timer->setSingleShot(true);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, &d, [&d] { FitFileDialog(d); });
  auto later = [timer] { timer->start(); };
  if (model) {
    QObject::connect(model, &QFileSystemModel::directoryLoaded, timer, later);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, timer, later);
    QObject::connect(model, &QAbstractItemModel::dataChanged, timer, later);
  }
  timer->start();
}

}  // namespace

void SetFileDialogHook(FileDialogHook hook) { g_dialog_hook = std::move(hook); }

std::optional<std::string> QtFileDialogService::Ask(const FileDialogRequest& r) {
  if (!HasDisplay() && !g_dialog_hook) return std::nullopt;
  QFileDialog d(QApplication::activeWindow(), Q(r.title));
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(r.save ? QFileDialog::AnyFile
                       : (r.file_must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
  const QStringList filters = QtFilter(r.filter).split(";;", Qt::SkipEmptyParts);
  d.setNameFilters(filters);
  if (r.filter_index >= 1 && r.filter_index <= filters.size())
    d.selectNameFilter(filters[r.filter_index - 1]);
  if (!r.init_dir.empty()) d.setDirectory(Q(r.init_dir));
  if (!r.file_name.empty()) d.selectFile(Q(r.file_name));
  d.setOption(QFileDialog::DontConfirmOverwrite, !r.overwrite_prompt);
  FitFileDialogWhenListed(d);
  if (g_dialog_hook)
    QTimer::singleShot(0, &d, [&d] {
      g_dialog_hook(d);
      if (d.isVisible()) d.reject();
    });
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return U(d.selectedFiles().front());
}

std::optional<std::string> ScriptedFileDialogService::Ask(const FileDialogRequest& r) {
  requests_.push_back(r);
  if (answers_.empty()) {
    ++unexpected_;
    return std::nullopt;
  }
  auto a = answers_.front();
  answers_.pop_front();
  return a;
}

FileDialogService& FileDialogs() {
  static QtFileDialogService qt_dialogs;
  return g_dialogs ? *g_dialogs : qt_dialogs;
}
void SetFileDialogService(FileDialogService* s) { g_dialogs = s; }
ScopedFileDialogService::ScopedFileDialogService(FileDialogService& s) : previous_(g_dialogs) {
  g_dialogs = &s;
}
ScopedFileDialogService::~ScopedFileDialogService() { g_dialogs = previous_; }

bool CommonDialog::Ask(bool save) {
  FileDialogRequest r;
  r.save = save;
  r.title = DialogTitle;
  r.filter = Filter;
  r.filter_index = FilterIndex;
  r.init_dir = InitDir;
  r.file_name = FileName;
  r.file_must_exist = FileMustExist;
  r.overwrite_prompt = OverwritePrompt;
  auto answer = FileDialogs().Ask(r);
  if (!answer) return false;
  FileName = *answer;
  return true;
}
bool CommonDialog::ShowOpen() { return Ask(false); }
bool CommonDialog::ShowSave() { return Ask(true); }
std::string CommonDialog::FileTitle() const {
  return std::filesystem::path(FileName).filename().string();
}

// ---- settings ------------------------------------------------------------------------

namespace {
std::filesystem::path g_settings_folder;

std::filesystem::path SettingsFolder() {
  if (!g_settings_folder.empty()) return g_settings_folder;
  QString c = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (c.isEmpty()) c = QDir::homePath() + "/.config";
  return std::filesystem::path(U(c));
}

QString GroupKey(std::string_view section, std::string_view key) {
  return Q(section) + "/" + Q(key);
}
}  // namespace

std::filesystem::path SettingsFile(std::string_view app) {
  return SettingsFolder() / (std::string(app) + ".ini");
}

std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                       std::string_view def) {
  QSettings s(Q(SettingsFile(app).string()), QSettings::IniFormat);
  QVariant v = s.value(GroupKey(section, key));
  return v.isValid() ? U(v.toString()) : std::string(def);
}

void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                 std::string_view value) {
  std::error_code ec;
  std::filesystem::create_directories(SettingsFolder(), ec);
  QSettings s(Q(SettingsFile(app).string()), QSettings::IniFormat);
  s.setValue(GroupKey(section, key), Q(value));
  s.sync();
}

std::vector<std::string> GetSettingKeys(std::string_view app, std::string_view section) {
  QSettings s(Q(SettingsFile(app).string()), QSettings::IniFormat);
  s.beginGroup(Q(section));
  std::vector<std::string> keys;
  for (const QString& k : s.childKeys()) keys.push_back(U(k));
  s.endGroup();
  return keys;
}

void DeleteSetting(std::string_view app, std::string_view section, std::string_view key) {
  QSettings s(Q(SettingsFile(app).string()), QSettings::IniFormat);
  if (key.empty())
    s.remove(Q(section));
  else
    s.remove(GroupKey(section, key));
  s.sync();
}

void SetSettingsFolder(const std::filesystem::path& folder) { g_settings_folder = folder; }

// ---- shell open ---------------------------------------------------------------------

namespace {
ShellOpenHook g_shell_hook;
std::filesystem::path g_opener_program;
std::chrono::milliseconds g_open_grace = kShellOpenGrace;
std::function<void(int)> g_open_end_hook;

bool IsWebPage(std::string_view target) {
  const QString t = Q(target);
  return t.startsWith("http://", Qt::CaseInsensitive) ||
         t.startsWith("https://", Qt::CaseInsensitive);
}

// One started program watched until it ends, without holding the event loop: the
// descriptor of its process turns readable when it ends (a timer asks in its place on a
// kernel without one). It goes with the application, its child reaped when it ends.
class ChildWatch : public QObject {
 public:
  ChildWatch(std::function<void(int)> ended, QObject* parent)
      : QObject(parent), ended_(std::move(ended)) {}
  ~ChildWatch() override {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::error_code ec;
    if (!child_.Start(program, args, std::filesystem::current_path(ec))) return false;
    fd_ = static_cast<int>(::syscall(SYS_pidfd_open, child_.Pid(), 0));
    if (fd_ >= 0) {
      notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
      QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { Check(); });
    } else {
      timer_ = new QTimer(this);
      QObject::connect(timer_, &QTimer::timeout, this, [this] { Check(); });
      timer_->start(100);
    }
    return true;
  }

 private:
  void Check() {
    int code = 0;
    if (done_ || !child_.Poll(code)) return;
    done_ = true;
    // Quiet before the report: a box it shows runs an event loop of its own, in which the
    // ended process's descriptor would keep calling.
    if (notifier_) notifier_->setEnabled(false);
    if (timer_) timer_->stop();
    deleteLater();
    if (ended_) ended_(code);
  }
  plat::ChildProcess child_;
  std::function<void(int)> ended_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* timer_ = nullptr;
  int fd_ = -1;
  bool done_ = false;
};
}  // namespace

std::string ShellTarget(std::string_view target) {
  if (IsWebPage(target) || target.empty()) return std::string(target);
  // A relative path means the current folder; the opener runs elsewhere and would
  // read "file:DATA/..." as nothing.
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(std::string(target), ec);
  return ec ? std::string(target) : p.lexically_normal().string();
}

bool ShellOpen(std::string_view target, std::function<void()> failed) {
  const std::string resolved = ShellTarget(target);
  QUrl url;
  if (IsWebPage(resolved)) {
    url = QUrl(Q(resolved), QUrl::StrictMode);
    if (!url.isValid()) return false;
  } else {
    std::error_code ec;
    if (resolved.empty() || !std::filesystem::exists(std::filesystem::path(resolved), ec))
      return false;
    url = QUrl::fromLocalFile(Q(resolved));
  }
  if (g_shell_hook) return g_shell_hook(resolved);
  const std::string handed = IsWebPage(resolved) ? U(url.toString(QUrl::FullyEncoded)) : resolved;
  // A failure to open shows within the start-up; a later end is that of the program the
  // document opened in (xdg-open runs it itself under a desktop it does not know).
  QElapsedTimer started;
  started.start();
  auto report = [failed = std::move(failed), started, grace = g_open_grace](int code) {
    if (code != 0 && std::chrono::milliseconds(started.elapsed()) < grace && failed) failed();
    if (g_open_end_hook) g_open_end_hook(code);
  };
  if (!g_opener_program.empty()) return StartAndWatch(g_opener_program, {handed}, report);
  if (!HasDisplay()) return false;
  // Qt's openUrl reports success once it has started the desktop's opener, which then fails
  // on its own when nothing can open the file (exit 3) or the program refuses to start
  // (exit 4), after however long its look-ups take: that opener is run and watched here.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return QDesktopServices::openUrl(url);
  return StartAndWatch(U(opener), {handed}, report);
}

bool StartAndWatch(const std::filesystem::path& program, const std::vector<std::string>& args,
                   std::function<void(int)> ended) {
  QObject* app = QCoreApplication::instance();
  if (!app) return false;  // no event loop to watch it from
  // Never killed: an opener still waiting for the program it started outlives the watch
  // when the application ends; its output goes where every child's goes.
  auto* watch = new ChildWatch(std::move(ended), app);
  if (watch->Start(program, args)) return true;
  delete watch;
  return false;
}

void SetShellOpenerProgram(const std::filesystem::path& program) { g_opener_program = program; }

void SetShellOpenGrace(std::chrono::milliseconds grace) {
  g_open_grace = grace.count() < 0 ? kShellOpenGrace : grace;
}

void SetShellOpenEndHook(std::function<void(int)> hook) { g_open_end_hook = std::move(hook); }

void SetShellOpenHook(ShellOpenHook hook) { g_shell_hook = std::move(hook); }

// ---- waiting for a child ----------------------------------------------------------------

int RunAndWaitDisabled(QWidget* window, const std::filesystem::path& program,
                       const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir) {
  return RunAndWaitDisabledEnd(window, program, args, working_dir).code;
}

plat::ChildEnd RunAndWaitDisabledEnd(QWidget* window, const std::filesystem::path& program,
                                     const std::vector<std::string>& args,
                                     const std::filesystem::path& working_dir) {
  if (window) window->setEnabled(false);
  // Keep painting (and answering the window system) while the child runs; input to the
  // disabled window is refused by Qt itself.
  const plat::ChildEnd end = plat::RunAndWaitEnd(program, args, working_dir, [] {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
  });
  if (window) {
    window->setEnabled(true);
    window->raise();
    window->activateWindow();
  }
  return end;
}

// ---- single instance ---------------------------------------------------------------

namespace {

// The lock file as only a regular file of its own name: a symlink is not followed (it
// would lend the lock's mode or a new file to its target) and a FIFO or device does not
// block the open. Read access is enough for flock: an instance of another user opens the
// file that the first one made, so the lock holds whoever started either. -1 when no such
// file can be had.
int OpenLockFile(const std::filesystem::path& path) {
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  // A file removed between the two opens is made again: a few tries.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
      ::fchmod(fd, 0644);  // past a umask; only the file made just now
      return fd;
    }
    // One already there (a folder that takes no new file may still hold one).
    const bool existed = errno == EEXIST;
    fd = ::open(path.c_str(), kFlags);
    if (fd < 0) {
      if (existed && errno == ENOENT) continue;
      return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  return -1;
}

}  // namespace

SingleInstanceLock::~SingleInstanceLock() { Release(); }

bool SingleInstanceLock::Acquire(const std::string& name, const std::filesystem::path& folder) {
  Release();
  std::filesystem::path dir = folder;
  if (dir.empty()) {
    // The runtime folder is per user; without one, the temp folder with the user id.
    QString r = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!r.isEmpty()) dir = U(r);
  }
  std::string file = name + ".lock";
  if (dir.empty()) {
    dir = std::filesystem::temp_directory_path();
    file = name + "-" + std::to_string(getuid()) + ".lock";
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  path_ = dir / file;
  const int fd = OpenLockFile(path_);
  if (fd < 0) return true;  // nothing to lock with: the start goes on
  // flock locks belong to the open file: a second open in this process is refused too,
  // and the lock ends with the process however it ends.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void SingleInstanceLock::Release() {
  if (fd_ >= 0) {
    flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace plat::qt
