// ZEKCAL's screen module (ZEKCAL_QT.so in the program folder): the progress window and the
// message boxes on Qt. The program loads it only for a run that shows one of them.
#pragma once

#include "platform/screen_module.h"

namespace zekcal {

inline constexpr const char* kScreenModuleFile = "ZEKCAL_QT.so";
inline constexpr int kScreenTableVersion = 1;

// The module's table: the common head, then the progress window.
struct ScreenTable {
  plat::ScreenModuleHead head;
  // The primary screen's size in pixels.
  void (*screen_size)(int* width, int* height);
  // A new progress window at x, y (shown, or hidden with show 0), and its calls.
  void* (*open_window)(int show, int x, int y);
  void (*draw_text)(void* window, int x, int y, const char* utf8);
  void (*close_window)(void* window);
};

}  // namespace zekcal
