// Registers the results display's windows with the main window's commands.
#pragma once

namespace results {

// ResultWindows().results: frmDispResult on the program folder's result files.
void RegisterResultWindows();

}  // namespace results
