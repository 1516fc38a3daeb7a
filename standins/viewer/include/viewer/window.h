// The viewer's window: the report pages of the folder in file-name order, each with a
// check box choosing it for printing and export; the sheets of the current page laid
// out on A4; printing through the system print dialog and export to one PDF.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "viewer_core/layout.h"

class QListWidget;
class QPrintDialog;
class QScrollArea;

namespace viewer {

// Where a PDF of the pages in `folder` starts: beside the data file, under its name with
// ".pdf" (DT_PATH there holds its path without the extension); <folder>/帳票.pdf when
// DT_PATH is missing or names no existing folder.
QString DefaultPdfPath(const std::filesystem::path& folder);

// Sets the file the print dialog's print-to-file entry starts with, leaving the printer
// choice as it is (the dialog would start from the home folder).
void PresetPrintToFile(QPrintDialog& dialog, const QString& path);

class SheetView;

class ViewerWindow : public QMainWindow {
 public:
  explicit ViewerWindow(ReportFolder& folder, QWidget* parent = nullptr);

  // The pages whose check box is set, as a selection for LayoutPages.
  std::vector<bool> Chosen() const;
  // Shows the sheets of page index i.
  void ShowPage(int i);
  void PrintChosen();
  void ExportChosen();
  // Exports the chosen pages to path; false (after a message) when nothing is chosen or
  // the file cannot be written.
  bool ExportTo(const QString& path);

  QListWidget* PageList() const { return list_; }
  SheetView* View() const { return view_; }

 private:
  std::vector<const Page*> AllPages() const;
  ReportFolder& folder_;
  QListWidget* list_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  SheetView* view_ = nullptr;
};

}  // namespace viewer
