// The figures of the operations manual: PLOX_V6's windows drawn offscreen on the example
// data set, by the same composition as the program (app::RegisterWindows), so that the
// manual never shows an older window than the program's.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace manual {

struct Figure {
  std::string name;  // the PNG file's name, as the manual's source names it
  QImage image;
};

struct Figures {
  std::vector<Figure> figures;
  std::string failure;  // empty when every figure was drawn
};

// folder: a copy of the program folder (the main window, ZEKCAL's run and the settings
// write there); example: the data set opened. The main window on every input page (main.png,
// page0_<tab>.png for the design conditions' tabs, page<i>.png for the others), the results
// window on ZEKCAL's run of the example (results.png) and the results summary (summary.png).
// The settings go to folder/config and stay there. Needs a QApplication. A message box
// shown on the way is a failure.
Figures DrawFigures(const std::filesystem::path& folder, const std::filesystem::path& example);

}  // namespace manual
