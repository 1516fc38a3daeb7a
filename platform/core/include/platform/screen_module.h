// The windowed part of a console program (its message boxes, its window) is a module in the
// program folder, loaded when the program first shows something: a run that shows nothing
// loads no window library. Program and module meet through a table of C functions, so that
// neither hands the other an object of its own build.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/message.h"

namespace plat {

// The first members of every module's table; a program's table may go on after them.
struct ScreenModuleHead {
  int version;  // the program's table version
  int size;     // sizeof the whole table
  // Makes the application on the display (argc and argv as main got them, kept for the
  // application's life): 1 when a display is in use, 0 when none can be reached.
  int (*start)(int* argc, char** argv);
  // One message box as MessageService::Show; the answer as an Answer's value.
  int (*show_box)(const char* text, int buttons, int icon, int default_button, const char* title);
};

// The name of the function every module exports: const ScreenModuleHead* (void).
inline constexpr const char* kScreenModuleEntry = "qw_screen_module";

// Loads the module file (a name in the program folder) once and returns its table when
// version and size match the program's. Otherwise nullptr, the reason said on the console
// (once), the report below left in the working folder and ScreenModuleFailed() true: the
// program goes on on the console and ends with its run's own exit code.
const ScreenModuleHead* LoadScreenModule(const std::string& file, int version, int size);
bool ScreenModuleFailed();

// What a program whose module failed leaves in its working folder for the program that
// started it, which has the display the user looks at: the module, the loader's reason and
// the boxes said on the console in place of the screen (their text lines, a blank line
// between two), each character without a CP932 form as "?" (a folder's name may hold
// one). The starter clears it before the start and takes it after the end.
inline constexpr const char* kScreenModuleReportFile = "SCREEN.ERR";
struct ScreenModuleReport {
  std::string module;               // the module file's path
  std::string reason;               // why it could not be loaded, one line
  std::vector<std::string> said;    // the lines of the boxes said on the console
};
// Only a regular file of that name is a report: the starter clears, reads and removes
// nothing else (a folder a user made there stays as it is).
void ClearScreenModuleReport(const std::filesystem::path& folder);
// The report of folder, removed; nullopt when the child left none.
std::optional<ScreenModuleReport> TakeScreenModuleReport(const std::filesystem::path& folder);
// What a starter adds to its box of an abnormal end with `code`: when the code is
// kScreenModuleReportLostExit and something other than a regular file (a folder, a
// link) stands in the report's place in folder, why nothing was said and what to do,
// naming it; otherwise "" (the end has no such reason).
std::string ScreenModuleReportLostText(const std::filesystem::path& folder, int code);
// The starter's box: "表示モジュール[<path>]を読み込めません。", the reason, then what the
// program said on the console.
std::string ScreenModuleReportText(const ScreenModuleReport& report);

// The exit code a program ends with: its run's own, unless its module failed and the
// report could not be written (its last rewrite failed), when nobody has been told what
// the console said: then kScreenModuleReportLostExit, which every starter takes as an
// abnormal end (neither 0, finished, nor 1, a stop the program has explained).
inline constexpr int kScreenModuleReportLostExit = 2;
int ScreenModuleExitCode(int code);

// The message service of a console program whose boxes are in its module. Open() (called
// by the first box, or by the program for its window) loads the module and starts the
// application; boxes then come from the module when a display is in use, else from the
// console.
class ScreenMessageService : public MessageService {
 public:
  ScreenMessageService(std::string file, int version, int size, int argc, char** argv);
  // The module's table when the application runs on a display, else nullptr.
  const ScreenModuleHead* Open();
  Answer Show(const std::string& text, Buttons buttons, Icon icon, int default_button,
              const std::string& title) override;

 private:
  std::string file_;
  int version_, size_;
  int argc_;
  char** argv_;
  bool opened_ = false;
  const ScreenModuleHead* screen_ = nullptr;
  ConsoleMessageService console_;
};

}  // namespace plat
