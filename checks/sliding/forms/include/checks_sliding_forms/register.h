// Registers the straight-line sliding dialog with the main window's 直線すべり command.
#pragma once

namespace sliding {

// ResultWindows().straight_sliding: frmSuberi on the program folder's eccentric-load
// table, centred on the main window; not shown when the table is damaged.
void RegisterStraightSliding();

}  // namespace sliding
