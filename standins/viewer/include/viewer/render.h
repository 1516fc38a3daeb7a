// Paints laid-out sheets with QPainter: A4 portrait, fixed-pitch template lines, headings,
// drawings from their records. The same painting serves the window, the printer and
// the PDF export.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "viewer_core/layout.h"

class QPainter;
class QPagedPaintDevice;

namespace viewer {

// Sheet geometry in painter units of 0.01 mm on an A4 sheet, origin at the top left.
struct SheetGeometry {
  static constexpr double kWidth = 21000, kHeight = 29700;
  static constexpr double kLinePitch = 420;          // one page line, 100 drawing units
  static constexpr double kUnit = kLinePitch / 100;  // one drawing unit
  static constexpr double kContentWidth = 4300 * kUnit;
  static constexpr double kLeft = (kWidth - kContentWidth) / 2;
  static constexpr double kTop = 1500;
  static constexpr double kColumn = 176;  // one CP932 column of the fixed-pitch font
  static constexpr int kLines = 64;
};

// The report face: "Quorvin Mono JP" from <folder>/QuorvinMonoJP-Regular.otf and -Bold.otf
// (a copy of the system's fixed-pitch Japanese face whose glyphs each stand for one
// character, so that a PDF's text layer holds the characters printed). The program
// folder's fonts/ is loaded on first use; the system face is the fallback. Returns the
// family in use after the load.
QString LoadReportFonts(const std::filesystem::path& folder);

// What a sheet's header and footer show.
struct SheetFrame {
  const Page* page = nullptr;
  int number = 0;  // 1-based within the printed set; 0: a sheet that does not print
  int count = 0;   // sheets of the printed set
};

// The frame of sheet i of a printed set: the page it shows (none for an index without a
// page), its number and the set's count.
SheetFrame FrameOf(const std::vector<Sheet>& sheets, const std::vector<const Page*>& pages,
                   std::size_t i);

// The footer of a sheet: "- n / N -", or for a sheet shown but not printed "- 印刷しない -".
QString FooterText(const SheetFrame& frame);

// Paints one sheet; the painter's coordinates must be 0.01 mm units (see ScaleToSheet).
void PaintSheet(QPainter& painter, const Sheet& sheet, const SheetFrame& frame);

// Scales the painter so that 0.01 mm units fill a device of the given pixel width.
void ScaleToSheet(QPainter& painter, double device_width);

// Paints the sheets of a printed set onto a paged device (printer or PDF writer), one page
// each, numbered within the set: all of them, or only those whose number (1-based)
// `numbers` holds, in its order. False when the device cannot be painted on.
bool PaintSheets(QPagedPaintDevice& device, const std::vector<Sheet>& sheets,
                 const std::vector<const Page*>& pages, const std::vector<int>& numbers = {});

// Writes the sheets to a PDF file titled `title`, through a temporary file renamed over
// the target when complete. False with a message when it fails.
bool WritePdf(const QString& path, const std::vector<Sheet>& sheets,
              const std::vector<const Page*>& pages, const QString& title, QString* error);

// The line-layout options that match the painting.
LayoutOptions SheetLayoutOptions();

}  // namespace viewer
