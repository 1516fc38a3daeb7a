// ZEKCAL_QT.so: the progress window and the Qt message boxes behind ZEKCAL's screen table.
#include "platform_qt/services.h"
#include "screen_table.h"
#include "zekcal_qt/progress_window.h"

namespace {

// The caller owns the returned window and must hand it to close_window once.
void* open_window(int show, int x, int y) {
  return new zekcal::ProgressWindow(show != 0, engine::WindowPlace{x, y});
}

void draw_text(void* window, int x, int y, const char* utf8) {
  static_cast<zekcal::ProgressWindow*>(window)->DrawText(x, y, utf8);
}

void close_window(void* window) { delete static_cast<zekcal::ProgressWindow*>(window); }

// The entries must keep the member order of ScreenTable, as they are matched by position.
const zekcal::ScreenTable kTable = {
    {zekcal::kScreenTableVersion, sizeof(zekcal::ScreenTable), &plat::qt::StartScreen,
     &plat::qt::ShowScreenBox},
    &zekcal::screen_size,
    &open_window,
    &draw_text,
    &close_window,
};

}  // namespace

// C linkage keeps the exported name unmangled. head is the first member, so the program can cast
// the pointer back to the whole table.
extern "C" __attribute__((visibility("default"))) const plat::ScreenModuleHead* qw_screen_module() {
  return &kTable.head;
}
