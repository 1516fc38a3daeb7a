// PLOX_V6's composition: every page, window and forms library joined to the main window's
// hooks. The program calls it once before the main window is made; the manuals' figures
// and the tests that walk the whole window call the same function, so they show the
// windows the program shows.
#pragma once

#include "pages/main_input_pages.h"

namespace app {

// Fills the pages' dialog openers and the main window's hook tables. The pages outlive
// the main window, which refers to them until it is gone.
void RegisterWindows(pages::MainInputPages& pages);

}  // namespace app
