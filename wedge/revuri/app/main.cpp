// REVURI: the trial-wedge calculator. No arguments, no window; reads and writes in the
// current folder and ends with 0, or 1 after its message (a box when there is a display).
// A screen module that cannot be loaded is said on the console and in its report for
// WDG_DAT; the exit code stays the run's, or 2 when that report could not be written.

#include "platform/message.h"
#include "platform/process.h"
#include "platform/screen_module.h"
#include "revuri/revuri.h"
#include "revuri_program.h"

int main(int argc, char** argv) {
  plat::UseCNumericLocale();
  plat::ScreenMessageService boxes(revuri::kScreenModuleFile, revuri::kScreenTableVersion,
                                   sizeof(plat::ScreenModuleHead), argc, argv);
  if (revuri::DisplayNamed()) plat::SetMessageService(&boxes);
  const int code = revuri::revuri_main();
  plat::SetMessageService(nullptr);
  return plat::ScreenModuleExitCode(code);
}
