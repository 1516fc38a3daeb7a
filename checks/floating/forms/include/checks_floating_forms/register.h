// The floating-stability window joins the main window's calculation menu.
#pragma once

namespace floating {

// RegisterFloatingWindow: sets the main window's floating hook to FrmFU on the one
// FloatingCase kept for the program's life (the menu command checks for a caisson).
void RegisterFloatingWindow();

}  // namespace floating
