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

// The programs of the program folder that the figures need: ZEKCAL, which runs the
// example, and its screen module.
inline constexpr const char* kFigurePrograms[] = {"ZEKCAL", "ZEKCAL_QT.so"};

// Copies into folder (made if missing) the fixed set of files the figures are drawn from:
// the installed data files (data: the source's data folder, which the build copies into the
// program folder) and kFigurePrograms from program_folder. Nothing else of the program
// folder: an option file a user put there changes no figure, and a program being linked
// there is not read half-written. Returns what could not be copied, empty on success.
std::string PrepareFigureFolder(const std::filesystem::path& folder,
                                const std::filesystem::path& data,
                                const std::filesystem::path& program_folder);

// folder: one made by PrepareFigureFolder (the main window, ZEKCAL's run and the settings
// write there); example: the data set opened. The main window on every input page (main.png,
// page0_<tab>.png for the design conditions' tabs, page<i>.png for the others), the results
// window on ZEKCAL's run of the example (results.png) and the results summary (summary.png).
// The settings go to folder/config and stay there. Needs a QApplication. A message box
// shown on the way is a failure.
Figures DrawFigures(const std::filesystem::path& folder, const std::filesystem::path& example);

}  // namespace manual
