#include "fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform_qt/grids.h"

namespace apptest {

namespace {

QString Plain(QString t) {
  // Access-key marks are not drawn.
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return t;
}

QStringList Lines(QString t) {
  t.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// Width and height of a text laid out line by line, in whole pixels (a text that takes
// 40.9 pixels fits in 41).
QSize TextSize(const QFont& font, const QString& text) {
  const QFontMetricsF fm(font);
  const QStringList lines = Lines(text);
  qreal w = 0;
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  const qreal h = fm.height() + (lines.size() - 1) * fm.lineSpacing();
  return QSize(static_cast<int>(std::ceil(w - 0.01)), static_cast<int>(std::ceil(h - 0.01)));
}

// The same, wrapped at the width as a word-wrapping control wraps it.
QSize WrappedSize(const QFont& font, QString text, int width, int flags) {
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  const QRectF r = QFontMetricsF(font).boundingRect(QRectF(0, 0, std::max(1, width), 100000),
                                                    flags | Qt::TextWordWrap, text);
  return QSize(static_cast<int>(std::ceil(r.width() - 0.01)),
               static_cast<int>(std::ceil(r.height() - 0.01)));
}

std::string Name(const QWidget* w) {
  std::string path = w->objectName().toStdString();
  return path;
}

void Report(std::vector<std::string>& out, const QWidget* window, const std::string& control,
            const QString& text, QSize need, QSize room) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(QLatin1Char('\n'), '|');
  out.push_back(window->objectName().toStdString() + ": " + control + ": \"" +
                shown.toStdString() + "\" needs " + std::to_string(need.width()) + "x" +
                std::to_string(need.height()) + ", has " + std::to_string(room.width()) + "x" +
                std::to_string(room.height()));
}

bool Fits(QSize need, QSize room) {
  return need.width() <= room.width() && need.height() <= room.height();
}

std::string Rect(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

void ReportCut(std::vector<std::string>& out, const QWidget* window, const std::string& control,
               const QString& text) {
  out.push_back(window->objectName().toStdString() + ": " + control + ": \"" +
                text.toStdString() + "\" does not show its first character");
}

// A text wider than its room, aligned other than left, loses its beginning.
bool CutAtStart(Qt::Alignment a, QSize need, QSize room) {
  return (a & Qt::AlignHorizontal_Mask & ~Qt::AlignLeft & ~Qt::AlignAbsolute) != 0 &&
         need.width() > room.width();
}

// A line edit draws from its scroll position, which it sets to keep the caret in view
// when it paints: the character at its left edge must be the first.
bool ShowsFirstCharacter(QLineEdit* e) {
  if (e->text().isEmpty()) return true;
  (void)e->grab();
  const int frame =
      e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
  return e->cursorPositionAt(QPoint(frame + 3, e->height() / 2)) == 0;
}

void CheckButton(std::vector<std::string>& out, QWidget* window, QAbstractButton* b) {
  const QString text = Plain(b->text());
  if (text.isEmpty()) return;
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = text;
  QRect room = b->rect();
  if (qobject_cast<QRadioButton*>(b))
    room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
  else if (qobject_cast<QCheckBox*>(b))
    room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
  else if (qobject_cast<QPushButton*>(b))
    room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  else if (auto* t = qobject_cast<QToolButton*>(b)) {
    // A push-style option: the caption inside the button's edge, below its picture.
    room = b->rect().adjusted(1, 1, -1, -1);
    if (!t->icon().isNull() && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
      room.setTop(room.top() + t->iconSize().height());
  }
  const QSize need = TextSize(b->font(), text);
  if (!Fits(need, room.size())) Report(out, window, Name(b), text, need, room.size());
  // An option's or check box's caption runs from its mark to the caption's end: no other
  // control of its container may stand there.
  if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) return;
  // What is drawn: the mark and the caption, a line high about the middle (boxes of options
  // stacked closer than their height overlap without their texts touching).
  auto drawn = [](const QWidget* w, int width, int text_height) {
    const int h = std::min(w->height(), text_height);
    return QRect(w->x(), w->y() + (w->height() - h) / 2, width, h);
  };
  // A caption keeps a blank's width from the next control on its line.
  const int blank = static_cast<int>(std::ceil(QFontMetricsF(b->font()).horizontalAdvance(QLatin1Char(' '))));
  const QRect marked =
      drawn(b, room.left() + std::min(need.width(), room.width()) + blank, need.height());
  for (QWidget* other : b->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == b || !other->isVisible() || !other->property("plat_control").isValid()) continue;
    QRect there = other->geometry();
    if (qobject_cast<QRadioButton*>(other) || qobject_cast<QCheckBox*>(other))
      there = drawn(other, other->width(), need.height());
    if (there.intersects(marked))
      out.push_back(window->objectName().toStdString() + ": " + Name(b) + ": \"" +
                    text.toStdString() + "\" runs into " + Name(other));
  }
}

// What a view and a delegate make of a cell before drawing it (protected in Qt).
struct ViewOption : QTableWidget {
  using QTableWidget::initViewItemOption;
};
struct DelegateOption : QStyledItemDelegate {
  using QStyledItemDelegate::initStyleOption;
};

void CheckGrid(std::vector<std::string>& out, QWidget* window, QTableWidget* t,
               const plat::qt::GridBase* grid) {
  // Qt's item views keep a margin of three pixels on either side of a cell's text.
  const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
  for (int r = 0; r < t->rowCount(); ++r) {
    if (t->isRowHidden(r)) continue;
    for (int c = 0; c < t->columnCount(); ++c) {
      if (t->isColumnHidden(c) || t->columnWidth(c) == 0) continue;
      QTableWidgetItem* it = t->item(r, c);
      if (!it || it->text().isEmpty()) continue;
      // A cell inside a merged cell is measured with the merged cell.
      int w = 0, h = 0;
      const int rs = t->rowSpan(r, c), cs = t->columnSpan(r, c);
      bool covered = false;
      for (int rr = 0; rr <= r && !covered; ++rr)
        for (int cc = 0; cc <= c && !covered; ++cc)
          if ((rr != r || cc != c) && rr + t->rowSpan(rr, cc) > r && cc + t->columnSpan(rr, cc) > c)
            covered = true;
      if (covered) continue;
      for (int k = 0; k < cs; ++k) w += t->isColumnHidden(c + k) ? 0 : t->columnWidth(c + k);
      for (int k = 0; k < rs; ++k) h += t->isRowHidden(r + k) ? 0 : t->rowHeight(r + k);
      const QSize room(w - 2 * margin, h);
      // A cell without a font of its own draws in the grid's.
      const QFont font = it->data(Qt::FontRole).isValid() ? it->font() : t->font();
      // The text as the grid draws it, its line breaks included.
      QString text = it->text();
      if (auto* d = qobject_cast<QStyledItemDelegate*>(t->itemDelegateForIndex(t->model()->index(r, c))))
        text = d->displayText(it->data(Qt::DisplayRole), t->locale());
      const QSize need = t->wordWrap() ? WrappedSize(font, text, room.width(), 0)
                                       : TextSize(font, text);
      const bool fixed = r < grid->FixedRows() || c < grid->FixedCols();
      const std::string cell = Name(t) + (fixed ? " heading" : " cell") + "(" +
                               std::to_string(r) + "," + std::to_string(c) + ")";
      if (!Fits(need, room)) Report(out, window, cell, it->text(), need, room);
      // The alignment the grid draws the cell with, which may differ from the item's.
      const QModelIndex index = t->model()->index(r, c);
      QStyleOptionViewItem opt;
      (t->*&ViewOption::initViewItemOption)(&opt);
      opt.rect = t->visualRect(index);
      if (auto* d = qobject_cast<QStyledItemDelegate*>(t->itemDelegateForIndex(index)))
        (d->*&DelegateOption::initStyleOption)(&opt, index);
      if (CutAtStart(opt.displayAlignment, need, room)) ReportCut(out, window, cell, it->text());
    }
  }
}

struct TabOption : QTabBar {
  using QTabBar::initStyleOption;
};

// Each caption of a tab bar shows whole: its tab within the bar, clear of the bar's scroll
// arrows, and its text not shortened.
void CheckTabs(std::vector<std::string>& out, QWidget* window, QWidget* strip, QTabBar* bar) {
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;
    const QString text = Plain(bar->tabText(i));
    const std::string tab = Name(strip) + " tab(" + std::to_string(i) + ")";
    const QRect r = bar->tabRect(i);
    bool hidden = !bar->rect().contains(r);
    for (QToolButton* arrow : bar->findChildren<QToolButton*>())
      if (arrow->isVisible() && arrow->geometry().intersects(r)) hidden = true;
    if (hidden) {
      out.push_back(window->objectName().toStdString() + ": " + tab + ": \"" +
                    text.toStdString() + "\" lies behind the tab bar's edge or scroll arrows");
      continue;
    }
    QStyleOptionTab opt;
    (bar->*&TabOption::initStyleOption)(&opt, i);
    const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
    const QSize need = TextSize(bar->font(), text);
    if (Plain(opt.text) != text || !Fits(need, room.size()))
      Report(out, window, tab, text, need, room.size());
  }
}

}  // namespace

std::vector<std::string> TitleMisfits(QWidget* window) {
  std::vector<std::string> out;
  const QString title = window->windowTitle();
  if (title.isEmpty()) return out;
  // A title bar draws its text bold, beside the window's icon on the left and the minimise,
  // maximise and close buttons on the right, each a square as high as the bar.
  QFont font = window->font();
  font.setBold(true);
  const QSize text = TextSize(font, title);
  const int bar = text.height() + 8;
  const QSize room(window->width() - 4 * bar, bar);
  if (!Fits(text, room))
    Report(out, window, "title", title, text, room);
  return out;
}

std::vector<std::string> Misfits(QWidget* window, Texts texts) {
  std::vector<std::string> out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->property("plat_control").isValid() || !w->isVisible()) continue;
    auto* control = static_cast<plat::qt::Control*>(w->property("plat_control").value<void*>());
    // Whatever lies outside its parent is not seen there (a form's client area, a frame,
    // a tab's page).
    if (QWidget* p = w->parentWidget(); p && !w->geometry().isEmpty() &&
                                        !p->rect().contains(w->geometry()))
      out.push_back(window->objectName().toStdString() + ": " + Name(w) +
                    ": lies partly outside " + (p->objectName().isEmpty()
                                                    ? std::string("its parent")
                                                    : Name(p)) +
                    " (" + Rect(w->geometry()) + " in " + Rect(p->rect()) + ")");
    if (auto* l = qobject_cast<QLabel*>(w)) {
      QString text = l->text();
      if (text.isEmpty() || !l->pixmap().isNull()) continue;
      // Blanks after a left-aligned caption are not drawn: they cannot be cut.
      if ((l->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft && !l->wordWrap())
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
      const QRect room = l->contentsRect();
      const QSize need = l->wordWrap()
                             ? WrappedSize(l->font(), text, room.width(), static_cast<int>(l->alignment()))
                             : TextSize(l->font(), text);
      if (!Fits(need, room.size())) Report(out, window, Name(w), text, need, room.size());
      if (!l->wordWrap() && CutAtStart(l->alignment(), need, room.size()))
        ReportCut(out, window, Name(w), text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      CheckButton(out, window, b);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      const QString title = Plain(g->title());
      if (title.isEmpty()) continue;
      // The caption stands in the frame's top line, a few pixels in from either side.
      const QSize need = TextSize(g->font(), title);
      const QSize room(g->width() - 2 * 4, g->height());
      if (!Fits(need, room)) Report(out, window, Name(w), title, need, room);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (!ShowsFirstCharacter(e)) ReportCut(out, window, Name(w), e->text());
      // Names and notes may run on past their box, as a typed text does; a number may not,
      // nor a text the program gave.
      bool number = false;
      e->text().trimmed().toDouble(&number);
      if (!number && texts != Texts::All) continue;
      // A box's text keeps two pixels from its frame.
      const int frame =
          e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
      const QRect room = e->rect().adjusted(frame + 2, frame, -(frame + 2), -frame);
      const QSize need = TextSize(e->font(), e->text());
      if (!Fits(need, room.size())) Report(out, window, Name(w), e->text(), need, room.size());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      const QString text = c->currentText();
      if (text.isEmpty()) continue;
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.editable = c->isEditable();
      const QRect room =
          c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
      const QSize need = TextSize(c->font(), text);
      if (!Fits(need, room.size())) Report(out, window, Name(w), text, need, room.size());
    } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
      if (auto* grid = dynamic_cast<plat::qt::GridBase*>(control)) CheckGrid(out, window, t, grid);
    } else if (dynamic_cast<plat::qt::TabStrip*>(control)) {
      for (QTabBar* bar : w->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly))
        if (bar->isVisible()) CheckTabs(out, window, w, bar);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace apptest
