// REVURI: the trial-wedge calculator. No arguments, no window; reads and writes in the
// current folder and ends with 0, or 1 after its message (a box when there is a display).

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "platform/process.h"
#include "platform_qt/services.h"
#include "revuri/revuri.h"
#include "revuri_program.h"

int main(int argc, char** argv) {
  plat::UseCNumericLocale();
  std::unique_ptr<QApplication> app;
  if (revuri::DisplayNamed()) {
    // A display that cannot be reached must not stop the calculation: the boxes then go
    // to the console.
    if (!std::getenv("QT_QPA_PLATFORM")) {
      const char* wayland = std::getenv("WAYLAND_DISPLAY");
      setenv("QT_QPA_PLATFORM", wayland && *wayland ? "wayland;xcb;offscreen" : "xcb;offscreen", 1);
    }
    plat::qt::UseJapaneseSystemLocale();
    app = std::make_unique<QApplication>(argc, argv);
  }
  // Without an application the console service stays.
  if (!app) return revuri::revuri_main();
  return revuri::RunWithMessageBoxes();
}
