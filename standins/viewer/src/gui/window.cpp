/*
 * Shows a folder's report pages as stacked sheets beside a tickable list, and prints the ticked
 * ones or writes them to a PDF. The report is laid out once, in the constructor; after that a tick
 * changes just the numbering (Renumber) and which sheets go out (ChosenSheets). List row, folder
 * page and Sheet::page_index are the same index, so the list has to be filled before Frames is
 * used. Scrolled settles in_view_, the indicator and the list's current row, while the list drives
 * the view through ShowPage, ScrollToSheet and JumpTo.
 */
#include "viewer/window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/message.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"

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

// The numbers from 1 to count that the dialog's range admits, or all of them when no range was
// chosen. With count 5 and the range 2-3 the result is 2, 3; a range reaching past count adds
// nothing.
std::vector<int> PrintedNumbers(const QPrinter& printer, int count) {
  std::vector<int> numbers;
  const bool range = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
  for (int n = 1; n <= count; ++n)
    if (!range || printer.pageRanges().contains(n)) numbers.push_back(n);
  return numbers;
}

// Paints the sheets of the report stacked downwards, each scaled to the view's width;
// only those in the part to repaint.
class SheetView : public QWidget {
 public:
  explicit SheetView(QWidget* parent) : QWidget(parent) {}

  // Keeps the pointer, not a copy: the vector has to outlive the view, and a change in its length
  // needs another call, since the widget's size is worked out here.
  void SetSheets(const std::vector<Sheet>* sheets) {
    sheets_ = sheets;
    Resize();
    update();
  }
  void SetFrames(std::vector<SheetFrame> frames) {
    frames_ = std::move(frames);
    update();
  }
  // The width is held between 300 and 2400 pixels, so a zoom in followed by a zoom out need not
  // return to the start: 2200 * 1.25 is cut to 2400, and 2400 / 1.25 gives 1920.
  void SetZoom(double pixels_per_sheet_width) {
    width_ = std::clamp(pixels_per_sheet_width, 300.0, 2400.0);
    Resize();
    update();
  }
  double Zoom() const { return width_; }
  int SheetCount() const { return sheets_ ? static_cast<int>(sheets_->size()) : 0; }
  // Where sheet i begins, in the view's pixels.
  double SheetTop(int i) const { return kGap + i * Pitch(); }
  double SheetHeight() const { return width_ * SheetGeometry::kHeight / SheetGeometry::kWidth; }
  double Pitch() const { return SheetHeight() + kGap; }
  static constexpr double kGap = 16;

  // The sheet that takes most of the band [top, top + height); ties go to the upper one.
  int MostVisible(double top, double height) const {
    const int n = SheetCount();
    if (n == 0) return -1;
    // The gap above a sheet counts to the one before it, so the top of the view gives -1 here and
    // the clamp brings it to 0.
    const int first = std::clamp(static_cast<int>(std::floor((top - kGap) / Pitch())), 0, n - 1);
    int best = first;
    double most = -1;
    // With sheets 984 high and a pitch of 1000, the band from 700 to 1500 shows 300 of sheet 0 and
    // 484 of sheet 1, so 1 wins.
    for (int i = first; i < n && SheetTop(i) < top + height; ++i) {
      const double seen = std::min(SheetTop(i) + SheetHeight(), top + height) -
                          std::max(SheetTop(i), top);
      if (seen > most + 0.5) {  // a pixel's difference decides, not a rounding
        most = seen;
        best = i;
      }
    }
    return best;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, QColor(128, 128, 128));
    const int n = SheetCount();
    if (n == 0) {
      p.setPen(Qt::white);
      p.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("表示する帳票がありません。"));
      return;
    }
    const int from = std::max(0, static_cast<int>(std::floor((r.top() - kGap) / Pitch())));
    for (int i = from; i < n && SheetTop(i) <= r.bottom(); ++i) {
      // Translation and scale add up in the painter; without save and restore the second sheet
      // would be placed relative to the first.
      p.save();
      p.translate(kGap, SheetTop(i));
      ScaleToSheet(p, width_);
      const std::size_t k = static_cast<std::size_t>(i);
      PaintSheet(p, (*sheets_)[k], k < frames_.size() ? frames_[k] : SheetFrame{});
      p.restore();
    }
  }

 private:
  void Resize() {
    // Room for one sheet stays even when there are none, for the message painted instead.
    const int n = std::max(1, SheetCount());
    setFixedSize(static_cast<int>(width_ + 2 * kGap), static_cast<int>(kGap + n * Pitch()));
  }
  const std::vector<Sheet>* sheets_ = nullptr;
  std::vector<SheetFrame> frames_;
  double width_ = 794;
};

ViewerWindow::ViewerWindow(ReportFolder& folder, QWidget* parent)
    : QMainWindow(parent), folder_(folder) {
  setWindowTitle(QString::fromUtf8("ViewQEL2007 - 帳票 [%1]").arg(QDir::currentPath()));
  const auto pages = AllPages();
  // Each page lays out alone (every page begins a sheet, headings are numbered over the
  // whole list): the report is laid out once, and a choice of pages takes its sheets.
  sheets_ = LayoutPages(pages, folder_, {}, SheetLayoutOptions());
  first_sheet_.assign(pages.size(), -1);
  // Walking backwards lets the lowest sheet of a page be written last and win: page indices 0, 0,
  // 1 give first sheets 0 and 2. A page without sheets keeps -1.
  for (std::size_t i = sheets_.size(); i-- > 0;)
    first_sheet_[static_cast<std::size_t>(sheets_[i].page_index)] = static_cast<int>(i);

  auto* split = new QSplitter(this);
  list_ = new QListWidget(split);
  for (const auto& pf : folder_.Pages()) {
    QString text = Q(pf.file_name) + "  " + Q(pf.page.title);
    if (!pf.problem.empty()) text += QString::fromUtf8("  (読めません: %1)").arg(Q(pf.problem));
    auto* item = new QListWidgetItem(text, list_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  scroll_ = new QScrollArea(split);
  scroll_->setAlignment(Qt::AlignHCenter);
  view_ = new SheetView(scroll_);
  view_->SetSheets(&sheets_);
  scroll_->setWidget(view_);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  split->setSizes({300, 900});
  setCentralWidget(split);

  // The toolbar's texts name their keys; the keys work wherever the focus is. Space pages
  // on in the sheets only: in the list it ticks the page.
  QToolBar* bar = addToolBar(QString::fromUtf8("操作"));
  bar->setMovable(false);
  QAction* print = bar->addAction(QString::fromUtf8("印刷(&P)..."), this, [this] { PrintChosen(); });
  print->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_P)});
  QAction* pdf = bar->addAction(QString::fromUtf8("PDF出力(&D)..."), this, [this] { ExportChosen(); });
  pdf->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
  bar->addSeparator();
  bar->addAction(QString::fromUtf8("全て選択"), this, [this] {
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(Qt::Checked);
  });
  bar->addAction(QString::fromUtf8("全て解除"), this, [this] {
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(Qt::Unchecked);
  });
  bar->addSeparator();
  QAction* in = bar->addAction(QString::fromUtf8("拡大"), this, [this] { Zoom(1.25); });
  in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Semicolon)});
  QAction* out = bar->addAction(QString::fromUtf8("縮小"), this, [this] { Zoom(1 / 1.25); });
  out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  bar->addSeparator();
  QAction* quit = bar->addAction(QString::fromUtf8("閉じる(&X)"), this, [this] { close(); });
  quit->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_X), QKeySequence(Qt::Key_Escape),
                      QKeySequence(Qt::CTRL | Qt::Key_W)});

  QScrollBar* vertical = scroll_->verticalScrollBar();
  // Binds keys that have no toolbar button. With WidgetWithChildrenShortcut they work just while
  // the focus is in the owner or below it, which keeps Space out of the list.
  auto key = [this](QWidget* owner, std::initializer_list<QKeySequence> keys, Qt::ShortcutContext context,
                    auto&& run) {
    auto* a = new QAction(owner);
    a->setShortcuts(QList<QKeySequence>(keys));
    a->setShortcutContext(context);
    connect(a, &QAction::triggered, this, run);
    owner->addAction(a);
  };
  auto page_down = [vertical] { vertical->triggerAction(QAbstractSlider::SliderPageStepAdd); };
  auto page_up = [vertical] { vertical->triggerAction(QAbstractSlider::SliderPageStepSub); };
  key(this, {QKeySequence(Qt::Key_PageDown)}, Qt::WindowShortcut, page_down);
  key(this, {QKeySequence(Qt::Key_PageUp)}, Qt::WindowShortcut, page_up);
  key(scroll_, {QKeySequence(Qt::Key_Space)}, Qt::WidgetWithChildrenShortcut, page_down);
  key(scroll_, {QKeySequence(Qt::SHIFT | Qt::Key_Space)}, Qt::WidgetWithChildrenShortcut, page_up);
  key(this, {QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)}, Qt::WindowShortcut,
      [this] { ScrollToSheet(0); });
  // The last sheet is named outright: at the bottom of the bar a sheet above may fill more of the
  // view, and MostVisible would pick that one.
  key(this, {QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)}, Qt::WindowShortcut,
      [this, vertical] { JumpTo(static_cast<int>(sheets_.size()) - 1, vertical->maximum()); });

  indicator_ = new QLabel(this);
  statusBar()->addPermanentWidget(indicator_);
  connect(vertical, &QScrollBar::valueChanged, this, [this] { Scrolled(); });
  // Resizing the window can change what is visible without moving the bar's value, so the range is
  // watched too.
  connect(vertical, &QScrollBar::rangeChanged, this, [this] { Scrolled(); });
  // A row change made by Scrolled itself must not scroll the view, or following the view would
  // snap it to the top of the page's first sheet.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!following_) ShowPage(row);
  });
  // A click on a page's name jumps also when the list already stands at that page (it
  // follows the view); a click on its check box only ticks it (the list's check box takes
  // the press itself, and the click toggles it).
  connect(list_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
    pressed_ = {list_->row(item), item->checkState()};
  });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const Pressed pressed = std::exchange(pressed_, Pressed{});
    if (pressed.row == list_->row(item) && pressed.check == item->checkState()) ShowPage(pressed.row);
  });
  // Connected after the rows are filled, as the check states set there would otherwise call
  // Renumber while the list still has fewer rows than there are pages.
  connect(list_, &QListWidget::itemChanged, this, [this] { Renumber(); });
  Renumber();
  if (list_->count() > 0) list_->setCurrentRow(0);
  Scrolled();
  scroll_->setFocus();
  plat::qt::FitToScreen(*this, 1200, 900);
}

ViewerWindow::~ViewerWindow() = default;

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

std::vector<const Page*> ViewerWindow::ChosenPages() const {
  const auto chosen = Chosen();
  std::vector<const Page*> pages;
  for (std::size_t i = 0; i < chosen.size() && i < folder_.Pages().size(); ++i)
    if (chosen[i]) pages.push_back(&folder_.Pages()[i].page);
  return pages;
}

// The copies keep their page_index into the full list, which is why printing and export pass
// AllPages beside them, not ChosenPages.
std::vector<Sheet> ViewerWindow::ChosenSheets() const {
  const auto chosen = Chosen();
  std::vector<Sheet> out;
  for (const Sheet& s : sheets_)
    if (static_cast<std::size_t>(s.page_index) < chosen.size() &&
        chosen[static_cast<std::size_t>(s.page_index)])
      out.push_back(s);
  return out;
}

double ViewerWindow::SheetHeight() const { return view_->SheetHeight(); }

int ViewerWindow::FirstSheetOf(int page) const {
  return page >= 0 && page < static_cast<int>(first_sheet_.size())
             ? first_sheet_[static_cast<std::size_t>(page)]
             : -1;
}

// One frame per sheet, in the order of sheets_. Ticked sheets are numbered through, unticked ones
// get 0: three one-sheet pages with the middle one unticked give 1, 0, 2 with a count of 2.
std::vector<SheetFrame> ViewerWindow::Frames() const {
  const auto chosen = Chosen();
  const auto pages = AllPages();
  int count = 0;
  for (const Sheet& s : sheets_)
    if (chosen[static_cast<std::size_t>(s.page_index)]) ++count;
  std::vector<SheetFrame> frames;
  int number = 0;
  for (const Sheet& s : sheets_) {
    SheetFrame f;
    f.page = pages[static_cast<std::size_t>(s.page_index)];
    f.number = chosen[static_cast<std::size_t>(s.page_index)] ? ++number : 0;
    f.count = count;
    frames.push_back(f);
  }
  return frames;
}

void ViewerWindow::Renumber() {
  view_->SetFrames(Frames());
  indicator_->setText(PageIndicator());
}

QString ViewerWindow::PageIndicator() const {
  if (in_view_ < 0 || in_view_ >= static_cast<int>(sheets_.size()))
    return QString::fromUtf8("表示する帳票がありません。");
  const SheetFrame f = Frames()[static_cast<std::size_t>(in_view_)];
  const auto& pf = folder_.Pages()[static_cast<std::size_t>(sheets_[static_cast<std::size_t>(in_view_)].page_index)];
  const QString page = f.number > 0
                           ? QString::fromUtf8("ページ %1 / %2").arg(f.number).arg(f.count)
                           : QString::fromUtf8("ページ ---- / %1 (印刷しない帳票)").arg(f.count);
  return page + "   " + Q(pf.file_name) + "  " + Q(pf.page.title);
}

// After a jump the sheet asked for counts as the one in view while the bar stays at the value the
// jump gave it; MostVisible might name a neighbour. With any other value the jump is forgotten and
// visibility decides.
void ViewerWindow::Scrolled() {
  QScrollBar* bar = scroll_->verticalScrollBar();
  const int value = bar->value();
  if (jumped_to_ >= 0 && value == jumped_value_) {
    in_view_ = jumped_to_;
  } else {
    jumped_to_ = -1;
    in_view_ = view_->MostVisible(value, scroll_->viewport()->height());
  }
  indicator_->setText(PageIndicator());
  if (in_view_ < 0) return;
  const int page = sheets_[static_cast<std::size_t>(in_view_)].page_index;
  if (list_->currentRow() != page) {
    following_ = true;
    list_->setCurrentRow(page);
    following_ = false;
  }
}

// Puts the gap above the sheet at the top edge, so sheet 0 lands on 0. The -1 of a page without
// sheets is ignored.
void ViewerWindow::ScrollToSheet(int sheet) {
  if (sheet < 0 || sheet >= static_cast<int>(sheets_.size())) return;
  JumpTo(sheet, static_cast<int>(std::lround(view_->SheetTop(sheet) - SheetView::kGap)));
}

// Sheet and value are recorded before the bar moves, because setValue runs Scrolled through
// valueChanged before it returns.
void ViewerWindow::JumpTo(int sheet, int value) {
  if (sheet < 0 || sheet >= static_cast<int>(sheets_.size())) return;
  QScrollBar* bar = scroll_->verticalScrollBar();
  jumped_to_ = sheet;
  // Scrolled compares with the value the bar really takes, so a target of 5000 on a bar ending at
  // 4600 is stored as 4600.
  jumped_value_ = std::clamp(value, bar->minimum(), bar->maximum());
  // setValue sends no signal when the value is unchanged; the indicator and the list still have to
  // follow.
  if (bar->value() == jumped_value_)
    Scrolled();
  else
    bar->setValue(jumped_value_);
}

void ViewerWindow::ShowPage(int i) { ScrollToSheet(FirstSheetOf(i)); }

void ViewerWindow::Zoom(double factor) {
  // The sheet in view stays where it was, at its new size.
  QScrollBar* bar = scroll_->verticalScrollBar();
  const int sheet = std::max(0, in_view_);
  // The offset is kept as a share of the pitch. With sheets 984 high, sheet 2 starts at 2016 and a
  // bar at 2516 is 0.5 in; at 1.25 times the size the pitch is 1246, the sheet starts at 2508 and
  // the bar goes to 3131.
  const double within = (bar->value() - view_->SheetTop(sheet)) / view_->Pitch();
  view_->SetZoom(view_->Zoom() * factor);
  jumped_to_ = -1;
  bar->setValue(static_cast<int>(std::lround(view_->SheetTop(sheet) + within * view_->Pitch())));
  Scrolled();
}

// Numbers run over the ticked sheets alone: the dialog offers 1 to count, and PrintedNumbers reads
// the user's choice back from the printer once the dialog is accepted. Cancelling ends it without
// a message.
void ViewerWindow::PrintChosen() {
  auto chosen = Chosen();
  if (std::find(chosen.begin(), chosen.end(), true) == chosen.end()) {
    plat::MsgBox("印刷する帳票が選ばれていません。", plat::Buttons::OK, plat::Icon::Information,
                 kTitle);
    return;
  }
  const auto pages = AllPages();
  const auto sheets = ChosenSheets();
  const int count = static_cast<int>(sheets.size());
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setFullPage(true);
  printer.setDocName(Q(DocumentTitle(ChosenPages())));
  printer.setFromTo(1, count);
  QPrintDialog dialog(&printer, this);
  // The range is of the numbers the sheets print with.
  dialog.setMinMax(1, count);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  PresetPrintToFile(dialog, DefaultPdfPath(std::filesystem::current_path()));
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PaintSheets(printer, sheets, pages, PrintedNumbers(printer, count)))
    plat::MsgBox("印刷できませんでした。", plat::Buttons::OK, plat::Icon::Exclamation, kTitle);
}

// Checks the ticks before asking for a file name and leaves the writing to ExportTo. A cancelled
// dialog or an empty answer ends it silently.
void ViewerWindow::ExportChosen() {
  auto chosen = Chosen();
  if (std::find(chosen.begin(), chosen.end(), true) == chosen.end()) {
    plat::MsgBox("出力する帳票が選ばれていません。", plat::Buttons::OK, plat::Icon::Information,
                 kTitle);
    return;
  }
  const std::filesystem::path start = DefaultPdfPath(std::filesystem::current_path()).toStdString();
  plat::qt::FileDialogRequest r;
  r.save = true;
  r.title = "PDF出力";
  r.filter = "PDFファイル|*.pdf";
  r.init_dir = start.parent_path().string();
  r.file_name = start.filename().string();
  r.overwrite_prompt = true;
  const auto answer = plat::qt::FileDialogs().Ask(r);
  if (!answer || answer->empty()) return;
  ExportTo(Q(*answer));
}

// True once the PDF is written; with nothing ticked or a failed write the user sees a message and
// the caller gets false. It tests the ticks itself, so it does not rely on ExportChosen.
bool ViewerWindow::ExportTo(const QString& path) {
  auto chosen = Chosen();
  if (std::find(chosen.begin(), chosen.end(), true) == chosen.end()) {
    plat::MsgBox("出力する帳票が選ばれていません。", plat::Buttons::OK, plat::Icon::Information,
                 kTitle);
    return false;
  }
  const auto sheets = ChosenSheets();
  QString error;
  if (!WritePdf(path, sheets, AllPages(), Q(DocumentTitle(ChosenPages())), &error)) {
    plat::MsgBox(error.toStdString(), plat::Buttons::OK, plat::Icon::Exclamation, kTitle);
    return false;
  }
  const QString done =
      QString::fromUtf8("PDFファイル[%1]に %2 ページを出力しました。").arg(path).arg(sheets.size());
  statusBar()->showMessage(done);
  plat::MsgBox(done.toStdString(), plat::Buttons::OK, plat::Icon::Information, kTitle);
  return true;
}

}  // namespace viewer
