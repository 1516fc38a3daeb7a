// REVURI_QT.so: REVURI's message boxes on Qt.
#include "platform/screen_module.h"

#include "platform_qt/services.h"
#include "revuri_program.h"

namespace {

// Version and head size are the same two values main.cpp hands to ScreenMessageService, so a
// change to either concerns both binaries.
const plat::ScreenModuleHead kTable = {revuri::kScreenTableVersion, sizeof(plat::ScreenModuleHead),
                                       &plat::qt::StartScreen, &plat::qt::ShowScreenBox};

}  // namespace

// C linkage keeps the name unmangled and the attribute exports it, so it can be looked up by name.
extern "C" __attribute__((visibility("default"))) const plat::ScreenModuleHead* qw_screen_module() {
  return &kTable;
}
