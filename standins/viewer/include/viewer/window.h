// The viewer's window: the report pages of the folder in file-name order, each with a
// check box choosing it for printing and export; the sheets of the current page laid
// out on A4; printing through the system print dialog and export to one PDF.
#pragma once

#include <QMainWindow>
#include <memory>

#include "viewer_core/layout.h"

class QListWidget;
class QScrollArea;

namespace viewer {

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
