// The display grid and the input grid on one table widget. Fixed rows and columns are
// ordinary cells shown shaded (Qt's own headers are hidden), so row and column indices
// are the forms' indices.
#include "platform_qt/grids.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "internal.h"
#include "platform/vb.h"
#include "platform_qt/form.h"

namespace plat::qt {

namespace {

const QColor kFixedBack(0xD4, 0xD0, 0xC8);

Qt::Alignment ToQt(int a, bool number) {
  Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
  switch (a) {
    case 0:
      h = Qt::AlignLeft;
      v = Qt::AlignTop;
      break;
    case 1:
      h = Qt::AlignLeft;
      break;
    case 2:
      h = Qt::AlignLeft;
      v = Qt::AlignBottom;
      break;
    case 3:
      h = Qt::AlignHCenter;
      v = Qt::AlignTop;
      break;
    case 4:
      h = Qt::AlignHCenter;
      break;
    case 5:
      h = Qt::AlignHCenter;
      v = Qt::AlignBottom;
      break;
    case 6:
      h = Qt::AlignRight;
      v = Qt::AlignTop;
      break;
    case 7:
      h = Qt::AlignRight;
      break;
    case 8:
      h = Qt::AlignRight;
      v = Qt::AlignBottom;
      break;
    default:
      h = number ? Qt::AlignRight : Qt::AlignLeft;
      break;
  }
  return h | v;
}

// A cell's text is a number by the rule of the boxes and the data files (one finite number,
// blanks around it): "nan", "inf" or "1e309" are text, which a column's pattern must not
// turn into a 0.
bool IsNumber(const std::string& t) { return vb::WholeNumber(t).has_value(); }

// A cell's text as the forms' grids draw it: broken at its line breaks (CR LF, CR or LF,
// as the headings of two and three lines are given), never shortened with an ellipsis.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    if (value.typeId() != QMetaType::QString) return QStyledItemDelegate::displayText(value, locale);
    // One break for CR LF (the base turns each LF into a line break).
    QString t = value.toString();
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return QStyledItemDelegate::displayText(t, locale);
  }

 protected:
  // A wrapping cell is laid out at its blanks (WrapText), so that Qt, which breaks between
  // any two kanji, has nothing left to break (" A位置   標高(m)" read "A位置 標" / "高(m)").
  // A text wider than its cell is shown from its first character, as a box shows it: right
  // or centred, Qt would cut its beginning ("1000.000" read "000.000").
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& idx) const override {
    QStyledItemDelegate::initStyleOption(o, idx);
    if (o->text.isEmpty()) return;
    const QWidget* w = o->widget;
    const QStyle* style = w ? w->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, o, w);
    if (o->features & QStyleOptionViewItem::WrapText) {
      QString t = o->text;
      t.replace(QChar::LineSeparator, QLatin1Char('\n'));
      t = WrapText(o->font, t, room.width(), WrapRule::AtBlanks);
      t.replace(QLatin1Char('\n'), QChar::LineSeparator);
      o->text = t;
    }
    const Qt::Alignment across = o->displayAlignment & Qt::AlignHorizontal_Mask;
    if ((across & ~Qt::AlignLeft & ~Qt::AlignAbsolute) == 0) return;
    const QFontMetricsF fm(o->font);
    qreal need = 0;
    for (const QString& line : o->text.split(QChar::LineSeparator))
      need = std::max(need, fm.horizontalAdvance(line));
    if (need > room.width())
      o->displayAlignment = (o->displayAlignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
  }

 public:
  // The lines the cell shows, as they are drawn.
  QStringList ShownLines(QStyleOptionViewItem o, const QModelIndex& idx) const {
    initStyleOption(&o, idx);
    return o.text.split(QChar::LineSeparator);
  }
};

// Typing on a cell that takes no typing (a locked or display cell) does nothing: Qt's
// keyboard search would move the current cell to one whose text begins with the key, where
// the next keys are typed ("1.5" on a locked cell put ".5" into the cell reading "1.200").
class GridTable : public QTableWidget {
 public:
  void keyboardSearch(const QString&) override {}
  // The view's drawing options for a cell, as its paint gives them to the delegate.
  QStyleOptionViewItem CellOption(const QModelIndex& idx) const {
    QStyleOptionViewItem o;
    initViewItemOption(&o);
    o.rect = visualRect(idx);
    return o;
  }
};

// Drop-down cells of type-1 columns.
class ComboDelegate : public CellDelegate {
 public:
  explicit ComboDelegate(InputGrid* g, QObject* parent) : CellDelegate(parent), grid_(g) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o,
                        const QModelIndex& idx) const override {
    if (grid_->ColCellType(idx.column()) != 1)
      return QStyledItemDelegate::createEditor(parent, o, idx);
    auto* c = new QComboBox(parent);
    for (const auto& e : grid_->ComboEntries(idx.column())) c->addItem(Q(e));
    return c;
  }
  void setEditorData(QWidget* e, const QModelIndex& idx) const override {
    if (auto* c = dynamic_cast<QComboBox*>(e)) {
      c->setCurrentIndex(c->findText(idx.data().toString()));
      return;
    }
    QStyledItemDelegate::setEditorData(e, idx);
  }
  void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& idx) const override {
    if (auto* c = dynamic_cast<QComboBox*>(e)) {
      m->setData(idx, c->currentText());
      return;
    }
    QStyledItemDelegate::setModelData(e, m, idx);
  }
  // An open drop-down shows its entry whole beside its arrow: in a cell narrower than that
  // ("計算値" in the 900 twips of M計算SW) it reaches over the next cell while it is open.

 protected:
  // A locked cell's value is not in use (the moments of a force under 計算値, the amplitude
  // of a tsunami under 水工研式) and takes no typing: it reads in the grey of a disabled box.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& idx) const override {
    CellDelegate::initStyleOption(o, idx);
    if (grid_->CellLocked(idx.row(), idx.column()))
      o->palette.setBrush(QPalette::Text, o->palette.brush(QPalette::Disabled, QPalette::Text));
  }

 public:
  void updateEditorGeometry(QWidget* e, const QStyleOptionViewItem& o,
                            const QModelIndex& idx) const override {
    if (auto* c = dynamic_cast<QComboBox*>(e)) {
      QRect r = o.rect;
      r.setWidth(std::max(r.width(), c->sizeHint().width()));
      c->setGeometry(r);
      return;
    }
    QStyledItemDelegate::updateEditorGeometry(e, o, idx);
  }

 private:
  InputGrid* grid_;
};

}  // namespace

GridBase::GridBase(Parent parent, std::string name, int index, bool editable)
    : Control(parent, std::move(name), index, new GridTable) {
  table_ = static_cast<QTableWidget*>(Widget());
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  table_->setEditTriggers(editable ? QAbstractItemView::DoubleClicked |
                                         QAbstractItemView::AnyKeyPressed |
                                         QAbstractItemView::EditKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setMinimumSectionSize(1);
  table_->setTextElideMode(Qt::ElideNone);
  table_->setItemDelegate(new CellDelegate(table_));
  table_->horizontalHeader()->setMinimumSectionSize(0);
  table_->setRowCount(2);
  // The first rows too get the grid's row height, not the table's own.
  for (int r = 0; r < 2; ++r) table_->setRowHeight(r, RowPixels(default_row_height_));
  table_->setColumnCount(2);
  col_align_.assign(2, kAlignGeneral);
  col_width_.assign(2, 960);
  col_visible_.assign(2, true);
  RestyleAll();
  QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, table_,
                   [this] { OnScroll(); });
  QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, table_,
                   [this] { OnScroll(); });
  QObject::connect(table_, &QTableWidget::currentCellChanged, table_,
                   [this](int r, int c, int, int) { OnCurrentChanged(r, c); });
  QObject::connect(table_, &QTableWidget::cellClicked, table_, [this](int, int) { Click(); });
  QObject::connect(table_, &QTableWidget::cellDoubleClicked, table_,
                   [this](int, int) { DblClick(); });
}

int GridBase::Rows() const { return table_->rowCount(); }
int GridBase::Cols() const { return table_->columnCount(); }

void GridBase::SetRows(int rows) {
  if (rows < 0) rows = 0;
  const int before = table_->rowCount();
  filling_ = true;
  table_->setRowCount(rows);
  if (static_cast<int>(own_height_.size()) > rows) own_height_.resize(rows);
  for (int r = before; r < rows; ++r) {
    table_->setRowHeight(r, RowPixels(default_row_height_));
    for (int c = 0; c < Cols(); ++c) Restyle(r, c);
  }
  filling_ = false;
}

void GridBase::SetCols(int cols) {
  if (cols < 0) cols = 0;
  const int before = table_->columnCount();
  filling_ = true;
  table_->setColumnCount(cols);
  col_align_.resize(cols, kAlignGeneral);
  col_width_.resize(cols, 960);
  col_visible_.resize(cols, true);
  for (int c = before; c < cols; ++c) {
    table_->setColumnWidth(c, TwipsToPixels(col_width_[c]));
    for (int r = 0; r < Rows(); ++r) Restyle(r, c);
  }
  filling_ = false;
}

void GridBase::SetFixedRows(int n) {
  fixed_rows_ = std::max(0, n);
  RestyleAll();
}
void GridBase::SetFixedCols(int n) {
  fixed_cols_ = std::max(0, n);
  RestyleAll();
}

// The display grid edits nothing.
bool GridBase::CellEditable(int, int) const { return false; }

void GridBase::Restyle(int row, int col) {
  QTableWidgetItem* it = table_->item(row, col);
  const bool was = filling_;
  filling_ = true;
  if (!it) {
    it = new QTableWidgetItem;
    table_->setItem(row, col, it);
  }
  const bool fixed = row < fixed_rows_ || col < fixed_cols_;
  Qt::ItemFlags f = Qt::ItemIsEnabled;
  if (!fixed) f |= Qt::ItemIsSelectable;
  if (CellEditable(row, col)) f |= Qt::ItemIsEditable;
  it->setFlags(f);
  if (fixed)
    it->setBackground(kFixedBack);
  else if (it->background().color() == kFixedBack)
    it->setBackground(QBrush());
  it->setTextAlignment(ToQt(AlignmentOf(row, col), IsNumber(U(it->text()))));
  filling_ = was;
}

int GridBase::AlignmentOf(int row, int col) const {
  if (row < fixed_rows_) return header_align_;
  return col < static_cast<int>(col_align_.size()) ? col_align_[col] : kAlignGeneral;
}

int GridBase::RowPixels(int twips) const {
  return std::max(1, TwipsToPixels(std::max(twips, MinRowHeight())));
}

void GridBase::RestyleAll() {
  table_->setUpdatesEnabled(false);
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Cols(); ++c) Restyle(r, c);
  table_->setUpdatesEnabled(redraw_);
}

std::vector<std::string> GridBase::ShownLines(int row, int col) const {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return {};
  const QModelIndex idx = table_->model()->index(row, col);
  const auto* delegate = dynamic_cast<const CellDelegate*>(table_->itemDelegate());
  std::vector<std::string> lines;
  if (!delegate) return lines;
  for (const QString& line :
       delegate->ShownLines(static_cast<const GridTable*>(table_)->CellOption(idx), idx))
    lines.push_back(U(line));
  return lines;
}

std::string GridBase::CellText(int row, int col) const {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return {};
  QTableWidgetItem* it = table_->item(row, col);
  return it ? U(it->text()) : std::string();
}

void GridBase::SetCellText(int row, int col, std::string_view text) {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
  filling_ = true;
  QTableWidgetItem* it = table_->item(row, col);
  if (!it) {
    Restyle(row, col);
    it = table_->item(row, col);
  }
  it->setText(Q(text));
  // The cell may be the key of a lock on another cell of its row.
  for (int c = 0; c < Cols(); ++c) Restyle(row, c);
  filling_ = false;
  if (redraw_) TextsChanged();
}

void GridBase::SetRowText(int row, std::string_view t) {
  int col = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = t.find('\t', start);
    SetCellText(
        row, col,
        t.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
    ++col;
  }
}

void GridBase::Clear() {
  filling_ = true;
  for (int r = 0; r < Rows(); ++r)
    for (int c = 0; c < Cols(); ++c)
      if (auto* it = table_->item(r, c)) it->setText(QString());
  RestyleAll();  // locks keyed on the cleared texts end
  filling_ = false;
  if (redraw_) TextsChanged();
}

int GridBase::ColWidth(int col) const {
  return col >= 0 && col < static_cast<int>(col_width_.size()) ? col_width_[col] : 0;
}
void GridBase::SetColWidth(int col, int twips) {
  if (col < 0 || col >= Cols()) return;
  col_width_[col] = twips;
  table_->setColumnWidth(col, TwipsToPixels(twips));
  table_->setColumnHidden(col, twips <= 0 || !col_visible_[col]);
}
int GridBase::RowHeight(int row) const {
  if (row < 0 || row >= Rows() || table_->isRowHidden(row)) return 0;
  return PixelsToTwips(table_->rowHeight(row));
}
void GridBase::SetRowHeight(int row, int twips) {
  if (row < 0 || row >= Rows()) return;
  if (row >= static_cast<int>(own_height_.size())) own_height_.resize(row + 1, false);
  own_height_[row] = true;
  // A height of 0 hides the row, as a width of 0 hides a column.
  table_->setRowHidden(row, twips <= 0);
  if (twips > 0) table_->setRowHeight(row, RowPixels(twips));
}
void GridBase::SetDefaultRowHeight(int twips) {
  // The height of the rows not given one of their own (a heading row of two lines keeps
  // its height).
  default_row_height_ = twips;
  for (int r = 0; r < Rows(); ++r)
    if (r >= static_cast<int>(own_height_.size()) || !own_height_[r])
      table_->setRowHeight(r, RowPixels(twips));
}
int GridBase::ColAlignment(int col) const {
  return col >= 0 && col < static_cast<int>(col_align_.size()) ? col_align_[col] : kAlignGeneral;
}
void GridBase::SetColAlignment(int col, int a) {
  if (col < 0 || col >= Cols()) return;
  col_align_[col] = a;
  for (int r = 0; r < Rows(); ++r) Restyle(r, col);
}
void GridBase::SetHeaderAlignment(int a) {
  header_align_ = a;
  RestyleAll();
}
bool GridBase::ColVisible(int col) const {
  return col >= 0 && col < static_cast<int>(col_visible_.size()) && col_visible_[col];
}
void GridBase::SetColVisible(int col, bool on) {
  if (col < 0 || col >= Cols()) return;
  col_visible_[col] = on;
  table_->setColumnHidden(col, !on || col_width_[col] <= 0);
}

int GridBase::Row() const { return table_->currentRow(); }
int GridBase::Col() const { return table_->currentColumn(); }
void GridBase::SetCurrentCell(int row, int col) { table_->setCurrentCell(row, col); }
int GridBase::TopRow() const { return table_->rowAt(0) < 0 ? 0 : table_->rowAt(0); }
int GridBase::LeftCol() const { return table_->columnAt(0) < 0 ? 0 : table_->columnAt(0); }
void GridBase::SetTopRow(int row) {
  if (row >= 0 && row < Rows()) table_->verticalScrollBar()->setValue(row);
}
void GridBase::SetLeftCol(int col) {
  if (col < 0 || col >= Cols()) return;
  // Per-item scrolling: the scroll value counts visible columns.
  int v = 0;
  for (int c = 0; c < col; ++c)
    if (!table_->isColumnHidden(c)) ++v;
  table_->horizontalScrollBar()->setValue(v);
}

void GridBase::SetRedraw(bool on) {
  redraw_ = on;
  table_->setUpdatesEnabled(on);
  if (on) {
    TextsChanged();
    table_->viewport()->update();
  }
}

// A colour is item data too: set from code it must not pass for the user's edit.
void GridBase::SetCellBackColor(int row, int col, plat::Rgb color) {
  QTableWidgetItem* it = table_->item(row, col);
  if (!it) return;
  const bool was = filling_;
  filling_ = true;
  it->setBackground(ToQColor(color));
  filling_ = was;
}
void GridBase::SetCellForeColor(int row, int col, plat::Rgb color) {
  QTableWidgetItem* it = table_->item(row, col);
  if (!it) return;
  const bool was = filling_;
  filling_ = true;
  it->setForeground(ToQColor(color));
  filling_ = was;
}

plat::Rgb GridBase::CellForeColor(int row, int col) const {
  QTableWidgetItem* it = table_->item(row, col);
  if (!it || it->foreground().style() == Qt::NoBrush) return plat::MakeRgb(0, 0, 0);
  const QColor c = it->foreground().color();
  return plat::MakeRgb(c.red(), c.green(), c.blue());
}

void GridBase::SetCellBold(int row, int col, bool on) {
  QTableWidgetItem* it = table_->item(row, col);
  if (!it) return;
  const bool was = filling_;
  filling_ = true;
  QFont f = it->font();
  f.setBold(on);
  it->setFont(f);
  filling_ = was;
}

bool GridBase::CellBold(int row, int col) const {
  QTableWidgetItem* it = table_->item(row, col);
  return it && it->font().bold();
}

void GridBase::OnScroll() {
  const int top = TopRow(), left = LeftCol();
  if (top == top_row_ && left == left_col_) return;
  top_row_ = top;
  left_col_ = left;
  Scrolled(top, left);
}
void GridBase::OnCurrentChanged(int row, int col) {
  if (row >= 0 && col >= 0) EnterCell();
}

namespace {
// A display grid is one stop of its window's Tab order, as a list is: Tab and Shift+Tab go
// on to the next control (the arrow keys move within the grid). Qt's table took them from
// cell to cell, so that no button after the grid could be reached by keyboard.
void TabLeavesTheGrid(QTableWidget& table) { table.setTabKeyNavigation(false); }
}  // namespace

FlexGrid::FlexGrid(Parent parent, std::string name, int index)
    : GridBase(parent, std::move(name), index, false) {
  // The display grid wraps only when asked to; the input grid wraps its headings.
  table_->setWordWrap(false);
  TabLeavesTheGrid(*table_);
}

void FlexGrid::SetMergeCells(int mode) {
  merge_cells_ = mode;
  if (redraw_) ApplyMerges();
}
bool FlexGrid::MergeRow(int row) const {
  return row >= 0 && row < static_cast<int>(merge_row_.size()) && merge_row_[row];
}
void FlexGrid::SetMergeRow(int row, bool on) {
  if (row < 0) return;
  if (row >= static_cast<int>(merge_row_.size())) merge_row_.resize(row + 1, false);
  merge_row_[row] = on;
  if (redraw_) ApplyMerges();
}
bool FlexGrid::MergeCol(int col) const {
  return col >= 0 && col < static_cast<int>(merge_col_.size()) && merge_col_[col];
}
void FlexGrid::SetMergeCol(int col, bool on) {
  if (col < 0) return;
  if (col >= static_cast<int>(merge_col_.size())) merge_col_.resize(col + 1, false);
  merge_col_[col] = on;
  if (redraw_) ApplyMerges();
}

FlexGrid::Span FlexGrid::MergedSpan(int row, int col) const {
  for (const Span& s : spans_)
    if (row >= s.row && row < s.row + s.rows && col >= s.col && col < s.col + s.cols) return s;
  return {row, col, 1, 1};
}

int FlexGrid::FixedAlignment(int col) const {
  return col >= 0 && col < static_cast<int>(fixed_align_.size()) ? fixed_align_[col] : -1;
}
void FlexGrid::SetFixedAlignment(int col, int align) {
  if (col < 0) return;
  if (col >= static_cast<int>(fixed_align_.size())) fixed_align_.resize(col + 1, -1);
  fixed_align_[col] = align;
  for (int r = 0; r < Rows(); ++r) Restyle(r, col);
}
int FlexGrid::AlignmentOf(int row, int col) const {
  const bool fixed = row < fixed_rows_ || col < fixed_cols_;
  if (fixed && FixedAlignment(col) >= 0) return FixedAlignment(col);
  return GridBase::AlignmentOf(row, col);
}

void FlexGrid::SetRowHeightMin(int twips) {
  row_height_min_ = std::max(0, twips);
  for (int r = 0; r < Rows(); ++r)
    if (RowHeight(r) < row_height_min_) table_->setRowHeight(r, RowPixels(row_height_min_));
}

void FlexGrid::SetWordWrap(bool on) {
  word_wrap_ = on;
  table_->setWordWrap(on);
}

void FlexGrid::SetScrollBars(int bars) {
  table_->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void FlexGrid::TextsChanged() { ApplyMerges(); }

void FlexGrid::ApplyMerges() {
  if (!spans_.empty()) table_->clearSpans();
  spans_.clear();
  if (merge_cells_ <= 0) return;
  const int rows = Rows(), cols = Cols();
  const bool restrict_rows = merge_cells_ == 2 || merge_cells_ == 4;
  const bool restrict_cols = merge_cells_ == 3 || merge_cells_ == 4;
  // run_id[r][c]: the horizontal run a cell belongs to (its first column), -1 alone.
  std::vector<std::vector<int>> run(rows, std::vector<int>(cols, -1));
  auto same = [this](int r1, int c1, int r2, int c2) {
    const std::string a = CellText(r1, c1);
    return !a.empty() && a == CellText(r2, c2);
  };
  auto joined_across = [&](int r, int c1, int c2) {
    return r >= 0 && run[r][c1] >= 0 && run[r][c1] == run[r][c2];
  };
  for (int r = 0; r < rows; ++r) {
    if (!MergeRow(r)) continue;
    for (int c = 0; c < cols;) {
      int e = c + 1;
      while (e < cols && same(r, c, r, e) && (!restrict_rows || r == 0 || joined_across(r - 1, e - 1, e)))
        ++e;
      if (e - c > 1) {
        for (int k = c; k < e; ++k) run[r][k] = c;
        spans_.push_back({r, c, 1, e - c});
      }
      c = e;
    }
  }
  auto joined_down = [&](int c, int r1, int r2) {
    for (const Span& s : spans_)
      if (s.cols == 1 && s.col == c && r1 >= s.row && r2 < s.row + s.rows) return true;
    return false;
  };
  for (int c = 0; c < cols; ++c) {
    if (!MergeCol(c)) continue;
    for (int r = 0; r < rows;) {
      int e = r + 1;
      if (run[r][c] < 0)
        while (e < rows && run[e][c] < 0 && same(r, c, e, c) &&
               (!restrict_cols || c == 0 || joined_down(c - 1, e - 1, e)))
          ++e;
      if (e - r > 1) spans_.push_back({r, c, e - r, 1});
      r = e;
    }
  }
  for (const Span& s : spans_) table_->setSpan(s.row, s.col, s.rows, s.cols);
}

// ---- InputGrid -----------------------------------------------------------------------

InputGrid::InputGrid(Parent parent, std::string name, int index)
    : GridBase(parent, std::move(name), index, true) {
  table_->setItemDelegate(new ComboDelegate(this, table_));
  RestyleAll();
  QObject::connect(table_, &QTableWidget::cellChanged, table_,
                   [this](int r, int c) { OnItemEdited(r, c); });
  EnterCell.Add([this] {
    const int c = Col();
    if (!show_hints_ || !hint_bar_ || c < 0) return;
    if (c < static_cast<int>(col_hint_.size()) && !col_hint_[c].empty())
      hint_bar_->SetPanelText(hint_panel_, col_hint_[c]);
  });
}

int InputGrid::DataRows() const {
  for (int r = Rows() - 1; r >= fixed_rows_; --r)
    for (int c = 0; c < Cols(); ++c)
      if (!CellText(r, c).empty() && c >= fixed_cols_) return r - fixed_rows_ + 1;
  return 0;
}

void InputGrid::NumberDataRows(std::string_view pattern) {
  const int rows = DataRows();
  for (int r = fixed_rows_; r < fixed_rows_ + rows; ++r)
    if (CellText(r, 0).empty()) SetCellText(r, 0, vb::Format(r - fixed_rows_ + 1, pattern));
}

template <class T>
static T At(const std::vector<T>& v, int i, T def) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : def;
}
template <class T>
static void Put(std::vector<T>& v, int i, T value) {
  if (i < 0) return;
  if (i >= static_cast<int>(v.size())) v.resize(i + 1);
  v[i] = std::move(value);
}

std::string InputGrid::ColFormat(int col) const { return At(col_format_, col, std::string()); }
void InputGrid::SetColFormat(int col, std::string_view p) { Put(col_format_, col, std::string(p)); }
int InputGrid::ColCellType(int col) const { return At(col_type_, col, 0); }
void InputGrid::SetColCellType(int col, int type) { Put(col_type_, col, type); }
std::string InputGrid::ColComboList(int col) const { return At(col_list_, col, std::string()); }
void InputGrid::SetColComboList(int col, std::string_view list) {
  Put(col_list_, col, std::string(list));
}
std::vector<std::string> InputGrid::ComboEntries(int col) const {
  std::vector<std::string> out;
  const std::string l = ColComboList(col);
  if (l.empty()) return out;
  std::size_t s = 0;
  while (true) {
    const std::size_t bar = l.find('|', s);
    out.push_back(l.substr(s, bar == std::string::npos ? std::string::npos : bar - s));
    if (bar == std::string::npos) break;
    s = bar + 1;
  }
  return out;
}

void InputGrid::LockColumnWhen(int col, int key_col, std::string_view text) {
  locks_.push_back({col, key_col, std::string(text)});
  RestyleAll();
}
void InputGrid::ClearColumnLocks() {
  locks_.clear();
  RestyleAll();
}
bool InputGrid::CellLocked(int row, int col) const {
  for (const auto& l : locks_)
    if (l.col == col && CellText(row, l.key_col) == l.text) return true;
  return false;
}

bool InputGrid::CellEditable(int row, int col) const {
  return grid_enabled_ && row >= fixed_rows_ && col >= fixed_cols_ && !CellLocked(row, col);
}

void InputGrid::SetGridEnabled(bool on) {
  grid_enabled_ = on;
  RestyleAll();
}
void InputGrid::SetColHint(int col, std::string_view hint) {
  Put(col_hint_, col, std::string(hint));
}
void InputGrid::SetHintPanel(StatusBar* bar, int panel) {
  hint_bar_ = bar;
  hint_panel_ = panel;
}
void InputGrid::InitEditing(bool, int) {}
void InputGrid::SetFixedColsAsCells(bool) {}

void InputGrid::EndEdit() {
  // An open cell editor is a direct child of the viewport: commit what it holds, close it.
  for (QWidget* editor : table_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!editor->isVisible()) continue;
    QMetaObject::invokeMethod(table_->itemDelegate(), "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(table_->itemDelegate(), "closeEditor", Q_ARG(QWidget*, editor));
  }
}

std::string InputGrid::Normalise(int col, std::string_view text) const {
  const std::string pattern = ColFormat(col);
  std::string t(text);
  if (pattern.empty()) return t;
  const std::optional<double> v = vb::WholeNumber(t);
  return v ? vb::Format(*v, pattern) : t;
}

bool InputGrid::UserEdit(int row, int col, std::string_view text) {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols() || !CellEditable(row, col)) return false;
  table_->setCurrentCell(row, col);
  QTableWidgetItem* it = table_->item(row, col);
  it->setText(Q(text));  // cellChanged does the rest, as for typing
  return true;
}

void InputGrid::OnItemEdited(int row, int col) {
  if (filling_) return;
  const std::string t = CellText(row, col);
  const std::string n = Normalise(col, t);
  if (n != t) {
    filling_ = true;
    table_->item(row, col)->setText(Q(n));
    filling_ = false;
  }
  // The cell stands as its new text does (a number to the right), and a lock may now
  // apply to other cells of the row.
  if (locks_.empty())
    Restyle(row, col);
  else
    for (int c = 0; c < Cols(); ++c) Restyle(row, c);
  CellEdited();
}

}  // namespace plat::qt
