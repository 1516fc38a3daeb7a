// REVURI as a program: its message boxes on the screen when there is one, on the console
// otherwise. The calculator library itself knows no Qt.
#pragma once

namespace revuri {

// True when a Qt application may be made: a display is named (DISPLAY, WAYLAND_DISPLAY)
// or a Qt platform chosen (QT_QPA_PLATFORM).
bool DisplayNamed();

// The program in the current folder with the message service of the application that
// exists (the console one without it). Returns the exit code.
int RunWithMessageBoxes();

}  // namespace revuri
