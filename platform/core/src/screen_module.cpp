#include "platform/screen_module.h"

#include <dlfcn.h>

#include <utility>

#include "platform/cp932.h"
#include "platform/process.h"
#include "platform/textfile.h"

namespace plat {
namespace {

bool g_failed = false;
bool g_report_lost = false;
ScreenModuleReport g_report;

// Rewritten whole at each addition: the starter reads it only after the end, and a
// process that dies on the way still leaves what was said until then. The module's path
// and the loader's reason come from outside (a folder named in any language): a character
// without a CP932 form must not cost the whole report.
void WriteReport() {
  // The starter reads only a plain file of the name, never through a link (a link's target
  // is nobody's report), and the atomic write would write through one into the file it
  // names: a link in the report's place keeps the report out, and the exit code says so.
  std::error_code ec;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(kScreenModuleReportFile, ec))) {
    g_report_lost = true;
    return;
  }
  std::vector<std::string> lines{Cp932Replaced(g_report.module), Cp932Replaced(g_report.reason)};
  for (const std::string& line : g_report.said) lines.push_back(Cp932Replaced(line));
  g_report_lost = !WriteAllLines(kScreenModuleReportFile, lines, TextWriter::Mode::AtomicNoSync);
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = text.find('\n', from);
    std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) return lines;
    from = end + 1;
    if (from == text.size()) return lines;  // a last line end starts no line
  }
}

const ScreenModuleHead* Fail(const std::string& file, const std::string& path,
                             const std::string& reason) {
  g_failed = true;
  ConsoleMessageService console;
  console.Show("表示モジュール " + file + " を読み込めません。\n" + reason, Buttons::OK,
               Icon::Critical, 0, "error");
  g_report = {path, reason, {}};
  for (char& c : g_report.reason)
    if (c == '\n' || c == '\r') c = ' ';
  WriteReport();
  return nullptr;
}

}  // namespace

const ScreenModuleHead* LoadScreenModule(const std::string& file, int version, int size) {
  static std::string loaded;
  static const ScreenModuleHead* table = nullptr;
  const std::string path = (ProgramFolder() / file).string();
  if (!table || loaded != file) {
    // Every symbol resolved now: a module that does not fit its libraries fails here, said,
    // and not at its first call. The module stays loaded for the process's life.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = ::dlerror();
      return Fail(file, path, why ? why : path);
    }
    using Entry = const ScreenModuleHead* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, kScreenModuleEntry));
    if (!entry) return Fail(file, path, path + ": " + kScreenModuleEntry + " がありません。");
    loaded = file;
    table = entry();
  }
  if (!table || table->version != version || table->size != size || !table->start ||
      !table->show_box)
    return Fail(file, path, path + ": 版が合いません。");
  return table;
}

bool ScreenModuleFailed() { return g_failed; }

int ScreenModuleExitCode(int code) {
  return g_failed && g_report_lost ? kScreenModuleReportLostExit : code;
}

namespace {

// The report's file as it stands, links not followed: a link's target is nobody's report.
std::filesystem::file_type ReportFileType(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::symlink_status(file, ec).type();
}

}  // namespace

void ClearScreenModuleReport(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kScreenModuleReportFile;
  if (ReportFileType(file) != std::filesystem::file_type::regular) return;
  std::error_code ec;
  std::filesystem::remove(file, ec);
}

std::optional<ScreenModuleReport> TakeScreenModuleReport(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kScreenModuleReportFile;
  if (ReportFileType(file) != std::filesystem::file_type::regular) return std::nullopt;
  std::error_code ec;
  ScreenModuleReport report;
  if (auto lines = ReadAllLines(file)) {
    if (lines->size() > 0) report.module = (*lines)[0];
    if (lines->size() > 1) report.reason = (*lines)[1];
    if (lines->size() > 2) report.said.assign(lines->begin() + 2, lines->end());
  }
  std::filesystem::remove(file, ec);
  return report;
}

std::string ScreenModuleReportLostText(const std::filesystem::path& folder, int code) {
  if (code != kScreenModuleReportLostExit) return {};
  const std::filesystem::path file = folder / kScreenModuleReportFile;
  const char* what = nullptr;
  switch (ReportFileType(file)) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::unknown:
      return {};  // the report was lost for another reason, or there is no telling
    case std::filesystem::file_type::directory:
      what = "フォルダ";
      break;
    case std::filesystem::file_type::symlink:
      what = "リンク";
      break;
    default:
      what = "特殊ファイル";
      break;
  }
  return std::string(
             "表示モジュールを読み込めず、画面に表示できなかったメッセージも"
             "受け取れませんでした。\r\nメッセージを受け渡すファイル[") +
         file.string() + "]の名前で" + what + "があるため、書き込めません。\r\nこの" + what +
         "を削除するか名前を変えてから、もう一度実行して下さい。";
}

std::string ScreenModuleReportText(const ScreenModuleReport& r) {
  std::string text = "表示モジュール[" + r.module + "]を読み込めません。";
  if (!r.reason.empty()) text += "\r\n" + r.reason;
  if (!r.said.empty()) {
    text += "\r\n\r\n画面に表示できなかったメッセージ：";
    for (const std::string& line : r.said) text += "\r\n" + line;
  }
  return text;
}

ScreenMessageService::ScreenMessageService(std::string file, int version, int size, int argc,
                                           char** argv)
    : file_(std::move(file)), version_(version), size_(size), argc_(argc), argv_(argv) {}

const ScreenModuleHead* ScreenMessageService::Open() {
  if (!opened_) {
    opened_ = true;
    const ScreenModuleHead* head = LoadScreenModule(file_, version_, size_);
    if (head && head->start(&argc_, argv_) == 1) screen_ = head;
  }
  return screen_;
}

Answer ScreenMessageService::Show(const std::string& text, Buttons buttons, Icon icon,
                                  int default_button, const std::string& title) {
  if (const ScreenModuleHead* screen = Open())
    return static_cast<Answer>(screen->show_box(text.c_str(), static_cast<int>(buttons),
                                                static_cast<int>(icon), default_button,
                                                title.c_str()));
  // What the module should have shown goes to the starter too, which has the screen.
  if (g_failed) {
    if (!g_report.said.empty()) g_report.said.emplace_back();
    for (std::string& line : TextLines(text)) g_report.said.push_back(std::move(line));
    WriteReport();
  }
  return console_.Show(text, buttons, icon, default_button, title);
}

}  // namespace plat
