// The viewer's window: the report pages of the folder in file-name order, each with a
// check box choosing it for printing and export, beside the sheets of the whole report
// laid out on A4 one under the other; printing through the system print dialog and export
// to one PDF. A page of the list is a chapter of the report: choosing one brings its first
// sheet to the top. The sheets carry the numbers they print with: counted over the chosen
// pages; a sheet of a page not chosen is marked as one that does not print.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <vector>

#include "viewer/render.h"
#include "viewer_core/layout.h"

class QLabel;
class QListWidget;
class QPrintDialog;
class QPrinter;
class QScrollArea;

namespace viewer {

// Where a PDF of the pages in `folder` starts: beside the data file, under its name with
// ".pdf" (DT_PATH there holds its path without the extension); <folder>/帳票.pdf when
// DT_PATH is missing or names no existing folder.
QString DefaultPdfPath(const std::filesystem::path& folder);

// Sets the file the print dialog's print-to-file entry starts with, leaving the printer
// choice as it is (the dialog would start from the home folder).
void PresetPrintToFile(QPrintDialog& dialog, const QString& path);

// The numbers (1-based, ascending) of the sheets a printer set up by the print dialog
// prints out of a set of `count`: all of them, or those of the page range asked.
std::vector<int> PrintedNumbers(const QPrinter& printer, int count);

class SheetView;

class ViewerWindow : public QMainWindow {
 public:
  explicit ViewerWindow(ReportFolder& folder, QWidget* parent = nullptr);
  ~ViewerWindow() override;

  // The pages whose check box is set, as a selection for LayoutPages.
  std::vector<bool> Chosen() const;
  // Brings the first sheet of page index i to the top of the view.
  void ShowPage(int i);
  void PrintChosen();
  // Asks where to (after checking that something is chosen), then ExportTo.
  void ExportChosen();
  // Exports the chosen pages to path and says where; false (after a message) when nothing
  // is chosen or the file cannot be written.
  bool ExportTo(const QString& path);

  // The sheets of the whole report, every page's, in list order.
  const std::vector<Sheet>& Sheets() const { return sheets_; }
  // The sheets that print (those of the chosen pages), numbered 1 to their count.
  std::vector<Sheet> ChosenSheets() const;
  // The index (into Sheets) of the sheet in view: the one that takes most of the view.
  int SheetInView() const { return in_view_; }
  // The first sheet of each page (index into Sheets).
  int FirstSheetOf(int page) const;
  // A sheet's height on the screen at the zoom in use, in pixels.
  double SheetHeight() const;
  // What the status bar says of the sheet in view ("ページ 16 / 203 ...").
  QString PageIndicator() const;

  QListWidget* PageList() const { return list_; }
  SheetView* View() const { return view_; }
  QScrollArea* ScrollArea() const { return scroll_; }

 private:
  std::vector<const Page*> AllPages() const;
  std::vector<const Page*> ChosenPages() const;
  void Renumber();
  void Scrolled();
  void ScrollToSheet(int sheet);
  // Scrolls to value (within the bar's range) with `sheet` the one in view there.
  void JumpTo(int sheet, int value);
  void Zoom(double factor);
  std::vector<SheetFrame> Frames() const;
  ReportFolder& folder_;
  std::vector<Sheet> sheets_;
  std::vector<int> first_sheet_;  // per page
  QListWidget* list_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  SheetView* view_ = nullptr;
  QLabel* indicator_ = nullptr;
  int in_view_ = -1;
  // The sheet a jump (a chapter chosen, Home, End) brought into view, and the scroll
  // position it left, until the view is scrolled elsewhere: at the end of the report a
  // short chapter's sheet cannot reach the top, and still is the one asked for.
  int jumped_to_ = -1;
  int jumped_value_ = -1;
  bool following_ = false;  // the list follows the view: no jump
  // The page a click on the list began on (its name, not its check box), and its tick.
  struct Pressed {
    int row = -1;
    Qt::CheckState check = Qt::Unchecked;
  } pressed_;
};

}  // namespace viewer
