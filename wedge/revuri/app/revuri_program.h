// REVURI as a program: its message boxes on the screen when there is one, on the console
// otherwise. Neither the calculator nor the program links Qt: the boxes are the screen
// module REVURI_QT.so, loaded by the first box a run on a display shows.
#pragma once

namespace revuri {

inline constexpr const char* kScreenModuleFile = "REVURI_QT.so";
inline constexpr int kScreenTableVersion = 1;

// True when a display is named (DISPLAY, WAYLAND_DISPLAY) and Qt's platform is not set to
// offscreen: a box may then be shown.
bool DisplayNamed();

}  // namespace revuri
