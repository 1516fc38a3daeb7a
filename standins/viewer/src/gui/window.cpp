#include "viewer/window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "platform/message.h"
#include "platform/textfile.h"
#include "viewer/render.h"

namespace viewer {

namespace {
QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
const char* kTitle = "ViewQEL2007";
}  // namespace

QString DefaultPdfPath(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  auto lines = plat::ReadAllLines(folder / "DT_PATH");
  if (lines && !lines->empty() && !(*lines)[0].empty()) {
    const fs::path base((*lines)[0]);
    std::error_code ec;
    if (base.has_filename() && fs::is_directory(base.parent_path(), ec))
      return Q(base.string() + ".pdf");
  }
  return Q((folder / "帳票.pdf").string());
}

void PresetPrintToFile(QPrintDialog& dialog, const QString& path) {
  // The print widget's output-file box; setting the printer's output file instead would
  // also switch the dialog from the default printer to the PDF entry.
  for (QLineEdit* e : dialog.findChildren<QLineEdit*>(QStringLiteral("filename")))
    e->setText(path);
}

// Paints the sheets of one page stacked downwards, each scaled to the view's width.
class SheetView : public QWidget {
 public:
  explicit SheetView(QWidget* parent) : QWidget(parent) {}

  void SetSheets(std::vector<Sheet> sheets, std::vector<const Page*> pages) {
    sheets_ = std::move(sheets);
    pages_ = std::move(pages);
    Resize();
    update();
  }
  void SetZoom(double pixels_per_sheet_width) {
    width_ = std::clamp(pixels_per_sheet_width, 300.0, 2400.0);
    Resize();
    update();
  }
  double Zoom() const { return width_; }
  int SheetCount() const { return static_cast<int>(sheets_.size()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    const double h = SheetHeight();
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
      p.save();
      p.translate(kGap, kGap + static_cast<double>(i) * (h + kGap));
      ScaleToSheet(p, width_);
      PaintSheet(p, sheets_[i], FrameOf(sheets_, pages_, i));
      p.restore();
    }
    if (sheets_.empty()) {
      p.setPen(Qt::white);
      p.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("表示する帳票がありません。"));
    }
  }

 private:
  static constexpr double kGap = 16;
  double SheetHeight() const { return width_ * SheetGeometry::kHeight / SheetGeometry::kWidth; }
  void Resize() {
    const double h = SheetHeight();
    int n = std::max<int>(1, static_cast<int>(sheets_.size()));
    setFixedSize(static_cast<int>(width_ + 2 * kGap), static_cast<int>(kGap + n * (h + kGap)));
  }
  std::vector<Sheet> sheets_;
  std::vector<const Page*> pages_;
  double width_ = 794;
};

ViewerWindow::ViewerWindow(ReportFolder& folder, QWidget* parent)
    : QMainWindow(parent), folder_(folder) {
  setWindowTitle(QString::fromUtf8("ViewQEL2007 - 帳票 [%1]").arg(QDir::currentPath()));
  auto* split = new QSplitter(this);
  list_ = new QListWidget(split);
  for (const auto& pf : folder_.Pages()) {
    QString text = Q(pf.file_name) + "  " + Q(pf.page.title);
    if (!pf.problem.empty()) text += QString::fromUtf8("  (読めません)");
    auto* item = new QListWidgetItem(text, list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  scroll_ = new QScrollArea(split);
  scroll_->setAlignment(Qt::AlignHCenter);
  view_ = new SheetView(scroll_);
  scroll_->setWidget(view_);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  split->setSizes({300, 900});
  setCentralWidget(split);

  QToolBar* bar = addToolBar(QString::fromUtf8("操作"));
  bar->setMovable(false);
  bar->addAction(QString::fromUtf8("印刷(&P)..."), this, [this] { PrintChosen(); });
  bar->addAction(QString::fromUtf8("PDF出力(&D)..."), this, [this] { ExportChosen(); });
  bar->addSeparator();
  bar->addAction(QString::fromUtf8("全て選択"), this, [this] {
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(Qt::Checked);
  });
  bar->addAction(QString::fromUtf8("全て解除"), this, [this] {
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(Qt::Unchecked);
  });
  bar->addSeparator();
  bar->addAction(QString::fromUtf8("拡大"), this, [this] { view_->SetZoom(view_->Zoom() * 1.25); });
  bar->addAction(QString::fromUtf8("縮小"), this, [this] { view_->SetZoom(view_->Zoom() / 1.25); });
  bar->addSeparator();
  bar->addAction(QString::fromUtf8("閉じる(&X)"), this, [this] { close(); });

  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowPage(row); });
  if (list_->count() > 0)
    list_->setCurrentRow(0);
  else
    ShowPage(-1);
  resize(1200, 900);
}

std::vector<const Page*> ViewerWindow::AllPages() const {
  std::vector<const Page*> pages;
  for (const auto& pf : folder_.Pages()) pages.push_back(&pf.page);
  return pages;
}

std::vector<bool> ViewerWindow::Chosen() const {
  std::vector<bool> chosen;
  for (int i = 0; i < list_->count(); ++i)
    chosen.push_back(list_->item(i)->checkState() == Qt::Checked);
  return chosen;
}

void ViewerWindow::ShowPage(int i) {
  auto pages = AllPages();
  if (i < 0 || i >= static_cast<int>(pages.size())) {
    view_->SetSheets({}, pages);
    return;
  }
  std::vector<bool> one(pages.size(), false);
  one[static_cast<std::size_t>(i)] = true;
  auto sheets = LayoutPages(pages, folder_, one, SheetLayoutOptions());
  statusBar()->showMessage(QString::fromUtf8("%1  %2 枚")
                               .arg(Q(folder_.Pages()[static_cast<std::size_t>(i)].file_name))
                               .arg(sheets.size()));
  view_->SetSheets(std::move(sheets), pages);
}

void ViewerWindow::PrintChosen() {
  auto chosen = Chosen();
  if (std::find(chosen.begin(), chosen.end(), true) == chosen.end()) {
    plat::MsgBox("印刷する帳票が選ばれていません。", plat::Buttons::OK, plat::Icon::Information,
                 kTitle);
    return;
  }
  auto pages = AllPages();
  auto sheets = LayoutPages(pages, folder_, chosen, SheetLayoutOptions());
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setDocName(QString::fromUtf8("帳票"));
  QPrintDialog dialog(&printer, this);
  PresetPrintToFile(dialog, DefaultPdfPath(std::filesystem::current_path()));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PaintSheets(printer, sheets, pages))
    plat::MsgBox("印刷できませんでした。", plat::Buttons::OK, plat::Icon::Exclamation, kTitle);
}

void ViewerWindow::ExportChosen() {
  QString path = QFileDialog::getSaveFileName(
      this, QString::fromUtf8("PDF出力"), DefaultPdfPath(std::filesystem::current_path()),
      QString::fromUtf8("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  ExportTo(path);
}

bool ViewerWindow::ExportTo(const QString& path) {
  auto chosen = Chosen();
  if (std::find(chosen.begin(), chosen.end(), true) == chosen.end()) {
    plat::MsgBox("出力する帳票が選ばれていません。", plat::Buttons::OK, plat::Icon::Information,
                 kTitle);
    return false;
  }
  auto pages = AllPages();
  auto sheets = LayoutPages(pages, folder_, chosen, SheetLayoutOptions());
  QString error;
  if (!WritePdf(path, sheets, pages, &error)) {
    plat::MsgBox(error.toStdString(), plat::Buttons::OK, plat::Icon::Exclamation, kTitle);
    return false;
  }
  statusBar()->showMessage(
      QString::fromUtf8("%1 に %2 枚を出力しました。").arg(path).arg(sheets.size()));
  return true;
}

}  // namespace viewer
