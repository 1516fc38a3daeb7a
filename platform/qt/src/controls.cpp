// The simple controls: the common base with its focus events, and the text, button,
// list and scroll controls.
#include "platform_qt/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "internal.h"
#include "platform/cp932.h"
#include "platform_qt/form.h"

namespace plat::qt {

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

std::string MapFontFamily(std::string_view f) {
  // The forms' fixed-pitch fonts carry "ゴシック" or "明朝" without the proportional "Ｐ";
  // the IPA faces are drawn to the same metrics as the faces the forms name.
  const std::string s(f);
  const bool proportional = s.find("Ｐ") != std::string::npos || s.find("UI") != std::string::npos;
  if (s.empty()) return "IPAPGothic";
  if ((s.find("ゴシック") != std::string::npos || s.find("明朝") != std::string::npos ||
       s.find("Mono") != std::string::npos) &&
      !proportional)
    return "IPAGothic";
  return "IPAPGothic";
}

QFont FormFont(std::string_view name, double size_points, bool bold, bool italic) {
  const std::string family = MapFontFamily(name);
  QFont f(Q(family));
  // Characters the IPA faces lack come from the CJK faces of the same pitch.
  f.setFamilies({Q(family), family == "IPAGothic" ? QStringLiteral("Noto Sans Mono CJK JP")
                                                  : QStringLiteral("Noto Sans CJK JP")});
  const double points = size_points > 0 ? size_points : 9;
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); }
bool IsWide(QChar c) { return c.unicode() >= 0x80; }
bool IsHiragana(QChar c) { return c.unicode() >= 0x3041 && c.unicode() <= 0x309F; }
// Marks that never start a line: closing brackets and punctuation, small kana, the long
// vowel and iteration marks.
bool NeverStartsLine(QChar c) {
  static const QString kMarks = QStringLiteral(
      "。、，．）」』】〕〉》］｝！？・：；ー～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ),.!?:;]}");
  return kMarks.contains(c);
}
bool NeverEndsLine(QChar c) {
  static const QString kMarks = QStringLiteral("（「『【〔〈《［｛([{");
  return kMarks.contains(c);
}
bool ClosesPhrase(QChar c) {
  static const QString kMarks = QStringLiteral("。、，．）」』】〕〉》］｝！？");
  return kMarks.contains(c);
}

// Where a Japanese line may break between two characters of a run without blanks: after a
// closing mark, before an opening one, and where a particle or an ending in hiragana is
// followed by the next word (kanji, katakana, a mark). A word in kanji, or a verb with its
// ending ("初期化", "配置される", "達しません。"), stays whole.
bool BreakBetween(QChar before, QChar after) {
  if (NeverStartsLine(after) || NeverEndsLine(before)) return false;
  if (ClosesPhrase(before)) return true;
  if (NeverEndsLine(after)) return true;
  return IsHiragana(before) && IsWide(after) && !IsHiragana(after);
}

// A paragraph cut where its lines may break, each piece with the blanks before it where
// they are kept. A run of blanks between two wide characters is the captions' own line
// break for another face: it breaks here, or vanishes where the line goes on. At blanks
// only: a grid cell's text, padded with blanks where it breaks, keeps them all.
QStringList BreakPieces(const QString& para, WrapRule rule) {
  const bool japanese = rule == WrapRule::Japanese;
  QStringList pieces;
  QString cur;
  auto end_piece = [&] {
    if (!cur.isEmpty()) pieces << cur;
    cur.clear();
  };
  for (qsizetype i = 0; i < para.size();) {
    const QChar c = para.at(i);
    if (IsBlank(c)) {
      qsizetype j = i;
      while (j < para.size() && IsBlank(para.at(j))) ++j;
      const bool between_wide = japanese && i > 0 && j < para.size() &&
                                IsWide(para.at(i - 1)) && !IsBlank(para.at(i - 1)) &&
                                IsWide(para.at(j));
      if (i > 0) end_piece();
      if (!between_wide || i == 0) cur += para.mid(i, j - i);
      i = j;
      continue;
    }
    if (japanese && i > 0 && !IsBlank(para.at(i - 1)) && BreakBetween(para.at(i - 1), c))
      end_piece();
    cur += c;
    ++i;
  }
  end_piece();
  return pieces;
}

}  // namespace

// The text broken into lines of at most `width` pixels where it is wider: at the blanks
// and the places a Japanese line breaks (BreakBetween), inside a word only when the word
// alone is wider than the line.
QString WrapText(const QFont& font, const QString& text, int width, WrapRule rule) {
  const QFontMetricsF fm(font);
  if (width <= 0 || text.isEmpty()) return text;
  auto fits = [&](const QString& t) { return fm.horizontalAdvance(t) <= width; };
  bool wide = false;
  for (const QString& line : text.split(QLatin1Char('\n')))
    if (!fits(line)) wide = true;
  if (!wide) return text;
  auto right_trimmed = [](QString t) {
    while (!t.isEmpty() && IsBlank(t.back())) t.chop(1);
    return t;
  };
  auto left_trimmed = [](QString t) {
    while (!t.isEmpty() && IsBlank(t.front())) t.remove(0, 1);
    return t;
  };
  QStringList out;
  for (const QString& para : text.split(QLatin1Char('\n'))) {
    if (fits(para)) {
      out << para;
      continue;
    }
    QString line;
    bool first = true;  // the paragraph's first piece keeps its leading blanks
    auto flush = [&] {
      out << right_trimmed(line);
      line.clear();
    };
    for (const QString& piece : BreakPieces(para, rule)) {
      if (fits(right_trimmed(line + piece))) {
        line += piece;
        first = false;
        continue;
      }
      if (!line.isEmpty()) flush();
      QString rest = first ? piece : left_trimmed(piece);
      first = false;
      // A piece wider than the line breaks between its characters, never before a mark
      // that cannot start a line; in a grid cell a number or a Latin word stays whole (cut
      // at the cell's edge, as Qt leaves it: "1234567" over "8.900" would read as a value).
      const bool breakable = rule == WrapRule::Japanese ||
                             std::any_of(rest.begin(), rest.end(), [](QChar c) { return IsWide(c); });
      while (breakable && !fits(rest) && rest.size() > 1) {
        int n = 1;
        while (n < rest.size() && fits(rest.left(n + 1))) ++n;
        while (n > 1 && n < rest.size() && NeverStartsLine(rest.at(n))) --n;
        out << rest.left(n);
        rest = rest.mid(n);
      }
      line = rest;
    }
    flush();
  }
  return out.join(QLatin1Char('\n'));
}

QString WrapMessageText(const QFont& font, const QString& text) {
  // A message box wraps its text itself once it is wider than half the screen, at most 500
  // pixels, less its icon and margins, and then breaks between any two kanji: lines laid
  // out here to within that width leave it nothing to break.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screen_width = screen ? screen->availableGeometry().width() : 1024;
  return WrapText(font, text, std::min(screen_width / 2, 500) - 100);
}

// As the forms' captions wrap: only where the control holds more than one line.
QString WrapCaption(const QFont& font, const QString& text, int width, int height) {
  const QFontMetricsF fm(font);
  if (height < 2 * fm.lineSpacing()) return text;
  return WrapText(font, text, width);
}

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
std::string U(const QString& s) { return s.toStdString(); }
QColor ToQColor(plat::Rgb c) { return QColor((c >> 16) & 255, (c >> 8) & 255, c & 255); }

Parent::Parent(Form& form) : host_(form.Client()) {}
Parent::Parent(Control& c) : host_(c.Host()) {}

// ---- focus and key filter shared by every control ------------------------------------

Control* ControlOf(QObject* o) {
  while (o) {
    QVariant v = o->property("plat_control");
    if (v.isValid()) return static_cast<Control*>(v.value<void*>());
    // An inner widget (a combo box's line edit) belongs to its parent's control.
    o = o->parent();
    if (o && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) break;
  }
  return nullptr;
}

namespace {
// The control whose GotFocus runs for a focus that a mouse press gave: a SelectAll there
// keeps its selection through that press.
const Control* focus_by_mouse = nullptr;
}  // namespace

class FocusFilter : public QObject {
 public:
  static FocusFilter& Instance() {
    static FocusFilter* f = new FocusFilter;
    return *f;
  }

  // The press that gave a box the focus would put the caret where it was pressed and
  // undo the box's select-all: it is kept from the box, with its drag and release.
  static bool HoldPress(Control* c, QEvent* ev) {
    auto* tb = dynamic_cast<TextBox*>(c);
    if (!tb || tb->press_hold_ == TextBox::PressHold::None) return false;
    const auto* me = static_cast<QMouseEvent*>(ev);
    switch (ev->type()) {
      case QEvent::MouseButtonPress:
        if (tb->press_hold_ == TextBox::PressHold::Armed && me->button() == Qt::LeftButton) {
          tb->press_hold_ = TextBox::PressHold::Held;
          return true;
        }
        tb->press_hold_ = TextBox::PressHold::None;
        return false;
      case QEvent::MouseMove:
        return tb->press_hold_ == TextBox::PressHold::Held;
      case QEvent::MouseButtonRelease:
        if (tb->press_hold_ != TextBox::PressHold::Held || me->button() != Qt::LeftButton)
          return false;
        tb->press_hold_ = TextBox::PressHold::None;
        return true;
      default:
        return false;
    }
  }

  bool eventFilter(QObject* obj, QEvent* ev) override {
    QVariant v = obj->property("plat_control");
    if (!v.isValid()) return false;
    auto* c = static_cast<Control*>(v.value<void*>());
    switch (ev->type()) {
      case QEvent::FocusIn: {
        if (c->refocusing_) {
          c->refocusing_ = false;
          return false;
        }
        const Control* outer = focus_by_mouse;
        focus_by_mouse =
            static_cast<QFocusEvent*>(ev)->reason() == Qt::MouseFocusReason ? c : nullptr;
        c->GotFocus();
        focus_by_mouse = outer;
        return false;
      }
      case QEvent::FocusOut: {
        if (auto* tb = dynamic_cast<TextBox*>(c)) tb->press_hold_ = TextBox::PressHold::None;
        auto* fe = static_cast<QFocusEvent*>(ev);
        if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason)
          return false;
        // A box left shows its text from the first character again (Qt keeps it scrolled
        // to the caret).
        if (auto* e = qobject_cast<QLineEdit*>(obj)) e->setCursorPosition(0);
        if (auto* box = qobject_cast<QComboBox*>(obj); box && box->lineEdit())
          box->lineEdit()->setCursorPosition(0);
        QWidget* next = QApplication::focusWidget();
        Control* to = next ? ControlOf(next) : nullptr;
        if (to != c && (!to || to->CausesValidation()) && !c->RaiseValidate()) {
          // Cancelled: the focus goes back once the change under way has finished.
          c->refocusing_ = true;
          QWidget* w = c->Widget();
          QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
          return false;
        }
        c->LostFocus();
        return false;
      }
      case QEvent::KeyPress: {
        auto* tb = dynamic_cast<TextBox*>(c);
        if (!tb) return false;
        auto* ke = static_cast<QKeyEvent*>(ev);
        int key = 0;
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
          key = 13;
        else if (ke->key() == Qt::Key_Escape)
          key = 27;
        else if (ke->key() == Qt::Key_Backspace)
          key = 8;
        else if (!ke->text().isEmpty())
          key = ke->text().at(0).unicode();
        if (key == 0) return false;
        return tb->FilterKey(key);
      }
      case QEvent::MouseButtonPress:
        return HoldPress(c, ev);
      case QEvent::MouseButtonRelease: {
        if (HoldPress(c, ev)) return true;
        if (auto* l = dynamic_cast<Label*>(c)) l->Click();
        return false;
      }
      case QEvent::Enter:
        c->MouseOver();
        return false;
      case QEvent::MouseMove:
        c->MouseOver();
        return HoldPress(c, ev);
      default:
        return false;
    }
  }
};

Control::Control(Parent parent, std::string name, int index, QWidget* widget)
    : name_(std::move(name)), index_(index), widget_(widget) {
  if (parent.Host()) widget_->setParent(parent.Host());
  widget_->setObjectName(Q(FullName()));
  widget_->setProperty("plat_control", QVariant::fromValue<void*>(this));
  widget_->installEventFilter(&FocusFilter::Instance());
  QObject::connect(widget_, &QObject::destroyed, widget_, [this] { widget_ = nullptr; });
  widget_->setFont(FormFont("ＭＳ Ｐゴシック", 9));
  ApplyGeometry();
  widget_->show();
}

Control::~Control() {
  if (widget_) {
    QWidget* w = widget_;
    w->setProperty("plat_control", QVariant());
    w->removeEventFilter(&FocusFilter::Instance());
    delete w;
  }
}

std::string Control::FullName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::ApplyGeometry() {
  if (!widget_) return;
  widget_->setGeometry(TwipsToPixels(left_), TwipsToPixels(top_),
                       std::max(0, TwipsToPixels(width_)), std::max(0, TwipsToPixels(height_)));
  ShowCaption();
}

void Control::SetLeft(int t) {
  left_ = t;
  ApplyGeometry();
}
void Control::SetTop(int t) {
  top_ = t;
  ApplyGeometry();
}
void Control::SetWidth(int t) {
  width_ = t;
  ApplyGeometry();
}
void Control::SetHeight(int t) {
  height_ = t;
  ApplyGeometry();
}
void Control::Move(int l, int t, int w, int h) {
  left_ = l;
  top_ = t;
  width_ = w;
  height_ = h;
  ApplyGeometry();
}

void Control::SetVisible(bool on) {
  visible_ = on;
  if (widget_) widget_->setVisible(on);
}
void Control::SetEnabled(bool on) {
  enabled_ = on;
  if (widget_) widget_->setEnabled(on);
}
void Control::SetTabIndex(int i) { tab_index_ = i; }
void Control::SetToolTipText(std::string_view t) {
  if (widget_) widget_->setToolTip(Q(t));
}
void Control::SetFont(std::string_view name, double size, bool bold, bool italic) {
  if (!widget_) return;
  widget_->setFont(FormFont(name, size, bold, italic));
  ShowCaption();
}
void Control::SetForeColor(plat::Rgb c) {
  if (!widget_) return;
  QPalette p = widget_->palette();
  p.setColor(QPalette::WindowText, ToQColor(c));
  p.setColor(QPalette::Text, ToQColor(c));
  p.setColor(QPalette::ButtonText, ToQColor(c));
  widget_->setPalette(p);
}
void Control::SetBackColor(plat::Rgb c) {
  if (!widget_) return;
  QPalette p = widget_->palette();
  p.setColor(QPalette::Window, ToQColor(c));
  p.setColor(QPalette::Base, ToQColor(c));
  widget_->setPalette(p);
  widget_->setAutoFillBackground(true);
}
void Control::SetCaption(std::string_view t) { caption_ = std::string(t); }

void Control::SetFocus() {
  if (!widget_) return;
  widget_->setFocus(Qt::OtherFocusReason);
}
bool Control::HasFocus() const { return widget_ && widget_->hasFocus(); }

bool Control::RaiseValidate() {
  if (!Validate.Connected()) return true;
  bool cancel = false;
  Validate(cancel);
  return !cancel;
}

// ---- Label ---------------------------------------------------------------------------

Label::Label(Parent parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QLabel) {
  static_cast<QLabel*>(Widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
void Label::SetCaption(std::string_view t) {
  if (caption_ == t) return;
  caption_ = std::string(t);
  ShowCaption();
  Change();
}
void Label::ShowCaption() {
  auto* l = static_cast<QLabel*>(Widget());
  if (!l) return;
  const QRect r = l->contentsRect();
  l->setText(WrapCaption(l->font(), Q(caption_), r.width(), r.height()));
}
void Label::SetAlignment(Align a) {
  auto* l = static_cast<QLabel*>(Widget());
  l->setAlignment((a == Align::Left    ? Qt::AlignLeft
                   : a == Align::Right ? Qt::AlignRight
                                       : Qt::AlignHCenter) |
                  Qt::AlignTop);
}
void Label::SetBorder(bool on) {
  static_cast<QLabel*>(Widget())->setFrameStyle(on ? QFrame::Panel | QFrame::Sunken
                                                   : QFrame::NoFrame);
  ShowCaption();
}
void Label::SetWordWrap(bool on) { static_cast<QLabel*>(Widget())->setWordWrap(on); }

// ---- TextBox -------------------------------------------------------------------------

TextBox::TextBox(Parent parent, std::string name, int index, bool multi_line)
    : Control(parent, std::move(name), index,
              multi_line ? static_cast<QWidget*>(new QPlainTextEdit) : new QLineEdit),
      multi_line_(multi_line) {
  if (multi_line_) {
    auto* e = static_cast<QPlainTextEdit*>(Widget());
    QObject::connect(e, &QPlainTextEdit::textChanged, e,
                     [this, e] { OnEdited(U(e->toPlainText())); });
  } else {
    auto* e = static_cast<QLineEdit*>(Widget());
    QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString& t) { OnEdited(U(t)); });
  }
}

std::string TextBox::Caption() const { return caption_; }

void TextBox::OnEdited(const std::string& text) {
  if (text == caption_) return;
  if (max_length_ > 0 && plat::Cp932Length(text) > max_length_) {
    // Refuse what does not fit: back to the text that did, the caret where the typing is.
    auto* e = multi_line_ ? nullptr : static_cast<QLineEdit*>(Widget());
    const int caret = e ? e->cursorPosition() : 0;
    SetCaption(plat::Cp932Truncate(text, max_length_));
    if (e) e->setCursorPosition(std::min(caret, static_cast<int>(e->text().size())));
    return;
  }
  caption_ = text;
  Change();
}

void TextBox::SetCaption(std::string_view t) {
  if (!Widget()) {
    caption_ = std::string(t);
    return;
  }
  if (multi_line_) {
    auto* e = static_cast<QPlainTextEdit*>(Widget());
    if (U(e->toPlainText()) != t) e->setPlainText(Q(t));
  } else {
    auto* e = static_cast<QLineEdit*>(Widget());
    if (U(e->text()) != t) {
      e->setText(Q(t));
      // A text set by the program is shown from its first character (Qt puts the caret,
      // and so the view, at its end).
      e->setCursorPosition(0);
    }
  }
}

void TextBox::SetLocked(bool on) {
  locked_ = on;
  if (multi_line_)
    static_cast<QPlainTextEdit*>(Widget())->setReadOnly(on);
  else
    static_cast<QLineEdit*>(Widget())->setReadOnly(on);
}

void TextBox::SetAlignment(Align a) {
  if (multi_line_) return;
  static_cast<QLineEdit*>(Widget())->setAlignment((a == Align::Left    ? Qt::AlignLeft
                                                   : a == Align::Right ? Qt::AlignRight
                                                                       : Qt::AlignHCenter) |
                                                  Qt::AlignVCenter);
}

void TextBox::SetBorder(bool on) {
  if (multi_line_)
    static_cast<QPlainTextEdit*>(Widget())->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
  else
    static_cast<QLineEdit*>(Widget())->setFrame(on);
}

void TextBox::SelectAll() {
  if (multi_line_) {
    static_cast<QPlainTextEdit*>(Widget())->selectAll();
    return;
  }
  static_cast<QLineEdit*>(Widget())->selectAll();
  if (focus_by_mouse == this) press_hold_ = PressHold::Armed;
}

bool TextBox::FilterKey(int& key) {
  if (!KeyPress.Connected()) return false;
  const int before = key;
  KeyPress(key);
  return key == 0 && before != 0;  // swallowed
}

// ---- CommandButton -------------------------------------------------------------------

CommandButton::CommandButton(Parent parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QPushButton) {
  auto* b = static_cast<QPushButton*>(Widget());
  QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); });
}
void CommandButton::SetCaption(std::string_view t) {
  caption_ = std::string(t);
  ShowCaption();
}
void CommandButton::ShowCaption() {
  auto* b = static_cast<QPushButton*>(Widget());
  if (!b) return;
  const int edge = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
  b->setText(WrapCaption(b->font(), Q(caption_), b->width() - 2 * edge, b->height() - 4));
}
void CommandButton::SetPicture(const std::string& path) {
  static_cast<QPushButton*>(Widget())->setIcon(QIcon(Q(path)));
}
void CommandButton::Press() {
  if (Widget() && Widget()->isEnabled() && Enabled()) static_cast<QPushButton*>(Widget())->click();
}
// The form finds its default and cancel buttons by these marks (form.cpp).
static void MarkFormButton(QWidget* button, const char* mark, bool on) {
  if (on && button->window())
    for (QPushButton* other : button->window()->findChildren<QPushButton*>())
      if (other != button && other->property(mark).toBool()) {
        other->setProperty(mark, false);
        if (std::string_view(mark) == kDefaultButtonMark) other->setDefault(false);
      }
  button->setProperty(mark, on);
}
void CommandButton::SetDefault(bool on) {
  MarkFormButton(Widget(), kDefaultButtonMark, on);
  static_cast<QPushButton*>(Widget())->setDefault(on);
}
bool CommandButton::Default() const {
  return Widget() && Widget()->property(kDefaultButtonMark).toBool();
}
void CommandButton::SetCancel(bool on) { MarkFormButton(Widget(), kCancelButtonMark, on); }
bool CommandButton::Cancel() const {
  return Widget() && Widget()->property(kCancelButtonMark).toBool();
}

// ---- OptionButton --------------------------------------------------------------------

static QAbstractButton* MakeOption(bool graphical) {
  if (!graphical) return new QRadioButton;
  auto* b = new QToolButton;
  b->setCheckable(true);
  b->setAutoExclusive(true);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setIconSize(QSize(20, 20));
  // A click focuses it as it does every option, so that its GotFocus hint shows.
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

OptionButton::OptionButton(Parent parent, std::string name, int index, bool graphical)
    : Control(parent, std::move(name), index, MakeOption(graphical)), graphical_(graphical) {
  auto* b = static_cast<QAbstractButton*>(Widget());
  // One exclusive group per container: Qt's own auto-exclusion also reaches the options of
  // frames inside the container, so that selecting an option there would clear one here.
  if (QWidget* host = b->parentWidget()) {
    auto* group = host->findChild<QButtonGroup*>("qw_options", Qt::FindDirectChildrenOnly);
    if (!group) {
      group = new QButtonGroup(host);
      group->setObjectName("qw_options");
    }
    group->addButton(b);
  }
  QObject::connect(b, &QAbstractButton::toggled, b, [this](bool on) { OnToggled(on); });
  QObject::connect(b, &QAbstractButton::clicked, b, [this] { OnClicked(); });
}
void OptionButton::SetCaption(std::string_view t) {
  caption_ = std::string(t);
  ShowCaption();
}
void OptionButton::ShowCaption() {
  auto* b = static_cast<QAbstractButton*>(Widget());
  if (!b) return;
  int width = b->width() - 2, height = b->height() - 2;
  if (!graphical_) {
    width = b->width() - b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) -
            b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    height = b->height();
  } else if (!b->icon().isNull()) {
    return;  // a picture above the caption: the caption keeps its one line
  }
  b->setText(WrapCaption(b->font(), Q(caption_), width, height));
}
void OptionButton::SetPicture(const std::string& path) {
  static_cast<QAbstractButton*>(Widget())->setIcon(QIcon(Q(path)));
}
bool OptionButton::Value() const {
  return Widget() && static_cast<QAbstractButton*>(Widget())->isChecked();
}
void OptionButton::SetValue(bool on) {
  auto* b = static_cast<QAbstractButton*>(Widget());
  if (on) {
    b->setChecked(true);  // toggled raises Click
    return;
  }
  if (!b->isChecked()) return;
  // An exclusive button cannot be cleared while exclusive.
  QButtonGroup* group = b->group();
  if (group)
    group->setExclusive(false);
  else
    b->setAutoExclusive(false);
  b->setChecked(false);
  if (group)
    group->setExclusive(true);
  else
    b->setAutoExclusive(true);
}
void OptionButton::Press() {
  if (Widget() && Widget()->isEnabled() && Enabled())
    static_cast<QAbstractButton*>(Widget())->click();
}
void OptionButton::OnToggled(bool on) {
  if (!on) return;
  toggled_now_ = true;
  Click();
}
void OptionButton::OnClicked() {
  // A click on the selected button toggles nothing but is still a Click.
  if (!toggled_now_) Click();
  toggled_now_ = false;
}

// ---- CheckBox ------------------------------------------------------------------------

CheckBox::CheckBox(Parent parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QCheckBox) {
  auto* b = static_cast<QCheckBox*>(Widget());
  QObject::connect(b, &QCheckBox::stateChanged, b, [this](int) { OnStateChanged(); });
}
void CheckBox::SetCaption(std::string_view t) {
  caption_ = std::string(t);
  ShowCaption();
}
void CheckBox::ShowCaption() {
  auto* b = static_cast<QCheckBox*>(Widget());
  if (!b) return;
  const int width = b->width() - b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) -
                    b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
  b->setText(WrapCaption(b->font(), Q(caption_), width, b->height()));
}
int CheckBox::Value() const { return value_; }
void CheckBox::SetValue(int v) {
  auto* b = static_cast<QCheckBox*>(Widget());
  b->setTristate(v == 2);
  b->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
void CheckBox::Press() {
  if (Widget() && Widget()->isEnabled() && Enabled()) static_cast<QCheckBox*>(Widget())->click();
}
void CheckBox::OnStateChanged() {
  auto s = static_cast<QCheckBox*>(Widget())->checkState();
  const int v = s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
  if (v == value_) return;
  value_ = v;
  Click();
}

// ---- ComboBox ------------------------------------------------------------------------

ComboBox::ComboBox(Parent parent, std::string name, int index, int style)
    : Control(parent, std::move(name), index, new QComboBox), style_(style) {
  auto* c = static_cast<QComboBox*>(Widget());
  c->setEditable(style_ == 0);
  c->setInsertPolicy(QComboBox::NoInsert);
  QObject::connect(c, &QComboBox::currentIndexChanged, c, [this](int i) { OnIndexChanged(i); });
  if (style_ == 0)
    QObject::connect(c, &QComboBox::editTextChanged, c, [this](const QString&) { OnTextEdited(); });
}
std::string ComboBox::Caption() const {
  auto* c = static_cast<QComboBox*>(Widget());
  return U(c->currentText());
}
void ComboBox::SetCaption(std::string_view t) {
  auto* c = static_cast<QComboBox*>(Widget());
  if (style_ == 0) {
    c->setEditText(Q(t));
    if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
    return;
  }
  const int i = c->findText(Q(t));
  if (i >= 0) SetListIndex(i);
}
void ComboBox::AddItem(std::string_view t, int index) {
  auto* c = static_cast<QComboBox*>(Widget());
  filling_ = true;
  const int before = c->currentIndex();
  if (index < 0 || index >= c->count())
    c->addItem(Q(t));
  else
    c->insertItem(index, Q(t));
  // Adding items selects nothing, as in the forms.
  if (before < 0 && c->currentIndex() >= 0) c->setCurrentIndex(-1);
  last_index_ = c->currentIndex();
  filling_ = false;
}
void ComboBox::RemoveItem(int index) {
  auto* c = static_cast<QComboBox*>(Widget());
  filling_ = true;
  c->removeItem(index);
  last_index_ = c->currentIndex();
  filling_ = false;
}
void ComboBox::Clear() {
  auto* c = static_cast<QComboBox*>(Widget());
  filling_ = true;
  c->clear();
  last_index_ = -1;
  filling_ = false;
}
int ComboBox::ListCount() const { return static_cast<QComboBox*>(Widget())->count(); }
std::string ComboBox::List(int i) const {
  return U(static_cast<QComboBox*>(Widget())->itemText(i));
}
int ComboBox::ListIndex() const { return static_cast<QComboBox*>(Widget())->currentIndex(); }
void ComboBox::SetListIndex(int i) {
  auto* c = static_cast<QComboBox*>(Widget());
  if (i < -1 || i >= c->count()) return;
  c->setCurrentIndex(i);
}
void ComboBox::OnIndexChanged(int i) {
  if (filling_ || i == last_index_) return;
  last_index_ = i;
  Click();
}
void ComboBox::OnTextEdited() {
  if (!filling_) Change();
}

// ---- Frame ---------------------------------------------------------------------------

Frame::Frame(Parent parent, std::string name, int index)
    : Control(parent, std::move(name), index, new QGroupBox) {}
void Frame::SetCaption(std::string_view t) {
  caption_ = std::string(t);
  static_cast<QGroupBox*>(Widget())->setTitle(Q(t));
}
void Frame::SetBorder(bool on) {
  auto* g = static_cast<QGroupBox*>(Widget());
  g->setFlat(!on);
  g->setTitle(on ? Q(caption_) : QString());
  g->setStyleSheet(on ? QString() : QStringLiteral("QGroupBox{border:0;margin:0;padding:0}"));
}

// ---- ListBox -------------------------------------------------------------------------

ListBox::ListBox(Parent parent, std::string name, int index, bool multi_select)
    : Control(parent, std::move(name), index, new QListWidget) {
  auto* l = static_cast<QListWidget*>(Widget());
  l->setSelectionMode(multi_select ? QAbstractItemView::MultiSelection
                                   : QAbstractItemView::SingleSelection);
  QObject::connect(l, &QListWidget::currentRowChanged, l, [this](int r) { OnRowChanged(r); });
  QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this](QListWidgetItem*) { DblClick(); });
}
void ListBox::AddItem(std::string_view t, int index) {
  auto* l = static_cast<QListWidget*>(Widget());
  filling_ = true;
  if (index < 0 || index >= l->count())
    l->addItem(Q(t));
  else
    l->insertItem(index, Q(t));
  filling_ = false;
}
void ListBox::RemoveItem(int i) {
  auto* l = static_cast<QListWidget*>(Widget());
  filling_ = true;
  delete l->takeItem(i);
  filling_ = false;
}
void ListBox::Clear() {
  auto* l = static_cast<QListWidget*>(Widget());
  filling_ = true;
  l->clear();
  filling_ = false;
}
int ListBox::ListCount() const { return static_cast<QListWidget*>(Widget())->count(); }
std::string ListBox::List(int i) const {
  auto* it = static_cast<QListWidget*>(Widget())->item(i);
  return it ? U(it->text()) : std::string();
}
void ListBox::SetList(int i, std::string_view t) {
  auto* it = static_cast<QListWidget*>(Widget())->item(i);
  if (it) it->setText(Q(t));
}
int ListBox::ListIndex() const { return static_cast<QListWidget*>(Widget())->currentRow(); }
void ListBox::SetListIndex(int i) {
  auto* l = static_cast<QListWidget*>(Widget());
  if (i < -1 || i >= l->count()) return;
  l->setCurrentRow(i);
}
bool ListBox::Selected(int i) const {
  auto* it = static_cast<QListWidget*>(Widget())->item(i);
  return it && it->isSelected();
}
void ListBox::SetSelected(int i, bool on) {
  auto* it = static_cast<QListWidget*>(Widget())->item(i);
  if (it) it->setSelected(on);
}
void ListBox::OnRowChanged(int) {
  if (!filling_) Click();
}

// ---- ScrollBar -----------------------------------------------------------------------

ScrollBar::ScrollBar(Parent parent, std::string name, int index, bool horizontal)
    : Control(parent, std::move(name), index,
              new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical)) {
  auto* s = static_cast<QScrollBar*>(Widget());
  s->setRange(0, 32767);
  s->setTracking(false);  // Change after the thumb is released, Scroll while dragging
  QObject::connect(s, &QScrollBar::valueChanged, s, [this](int) { OnValueChanged(); });
  QObject::connect(s, &QScrollBar::sliderMoved, s, [this](int) { OnSliderMoved(); });
}
int ScrollBar::Min() const { return static_cast<QScrollBar*>(Widget())->minimum(); }
int ScrollBar::Max() const { return static_cast<QScrollBar*>(Widget())->maximum(); }
int ScrollBar::Value() const { return static_cast<QScrollBar*>(Widget())->value(); }
void ScrollBar::SetMin(int v) { static_cast<QScrollBar*>(Widget())->setMinimum(v); }
void ScrollBar::SetMax(int v) { static_cast<QScrollBar*>(Widget())->setMaximum(v); }
void ScrollBar::SetValue(int v) { static_cast<QScrollBar*>(Widget())->setValue(v); }
void ScrollBar::SetSmallChange(int v) { static_cast<QScrollBar*>(Widget())->setSingleStep(v); }
void ScrollBar::SetLargeChange(int v) { static_cast<QScrollBar*>(Widget())->setPageStep(v); }
void ScrollBar::OnValueChanged() { Change(); }
void ScrollBar::OnSliderMoved() { Scroll(); }

// ---- TabStrip ------------------------------------------------------------------------

// Tabs that would not all stand in the bar at the style's spacing around their captions
// give up part of it (down to a few pixels), as the forms' strips share their width out
// among their tabs: Qt would shorten the captions and hide tabs behind scroll arrows.
class TabSpacing : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    const int spacing = QProxyStyle::pixelMetric(m, o, w);
    const auto* bar = qobject_cast<const QTabBar*>(w);
    if (m != PM_TabBarTabHSpace || !bar) return spacing;
    const QFontMetrics fm(bar->font());
    int tabs = 0, text = 0;
    for (int i = 0; i < bar->count(); ++i)
      if (bar->isTabVisible(i)) {
        ++tabs;
        text += fm.size(Qt::TextShowMnemonic, bar->tabText(i)).width();
      }
    // Besides its caption and spacing a tab takes a few pixels of its own edges.
    constexpr int kEdges = 4, kLeast = 6;
    if (tabs == 0) return spacing;
    const int share = (bar->width() - text) / tabs - kEdges;
    return share >= spacing ? spacing : std::max(share & ~1, kLeast);
  }
};

// A tab bar across the top and one page per tab covering the whole control, so that
// controls on a tab are placed in the control's own coordinates (below the tab row).
// With more than one row the tabs are shown as rows of buttons that stand for the bar's
// tabs; the bar stays the one record of captions, enabling and the current tab.
class TabWidget : public QFrame {
 public:
  TabWidget() {
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    bar = new QTabBar(this);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    auto* spacing = new TabSpacing;
    spacing->setParent(bar);
    bar->setStyle(spacing);
  }
  void resizeEvent(QResizeEvent* e) override {
    QFrame::resizeEvent(e);
    Layout();
  }
  int PerRow() const {
    const int n = static_cast<int>(buttons.size());
    return rows > 1 && n > 0 ? (n + rows - 1) / rows : n;
  }
  void Layout() {
    for (QWidget* p : pages) p->setGeometry(0, 0, width(), height());
    bar->setGeometry(0, 0, width(), bar->sizeHint().height());
    bar->setVisible(rows <= 1);
    bar->raise();
    const int per_row = PerRow();
    const int h = std::max(bar->sizeHint().height(), 20);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      const int r = i / per_row, k = i % per_row;
      const int w = width() / per_row;
      buttons[i]->setGeometry(k * w, r * h, k == per_row - 1 ? width() - k * w : w, h);
      buttons[i]->setVisible(rows > 1 && bar->isTabVisible(i));
      buttons[i]->raise();
    }
  }
  void RebuildButtons() {
    for (QToolButton* b : buttons) delete b;
    buttons.clear();
    if (rows > 1) {
      for (int i = 0; i < bar->count(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("tab%1").arg(i));
        b->setText(bar->tabText(i));
        b->setCheckable(true);
        b->setChecked(i == bar->currentIndex());
        b->setEnabled(bar->isTabEnabled(i));
        QObject::connect(b, &QToolButton::clicked, this, [this, i] {
          bar->setCurrentIndex(i);
          SyncButtons();
        });
        buttons.push_back(b);
      }
    }
    Layout();
  }
  void SyncButtons() {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      buttons[i]->setChecked(i == bar->currentIndex());
      buttons[i]->setText(bar->tabText(i));
      buttons[i]->setEnabled(bar->isTabEnabled(i));
    }
  }
  QTabBar* bar;
  std::vector<QWidget*> pages;
  std::vector<QToolButton*> buttons;
  int rows = 1;
};

TabStrip::TabStrip(Parent parent, std::string name, int index)
    : Control(parent, std::move(name), index, new TabWidget) {
  auto* t = static_cast<TabWidget*>(Widget());
  QObject::connect(t->bar, &QTabBar::currentChanged, t, [this](int i) { OnCurrentChanged(i); });
}
void TabStrip::SetTabs(const std::vector<std::string>& captions) {
  auto* t = static_cast<TabWidget*>(Widget());
  filling_ = true;
  while (t->bar->count() > 0) t->bar->removeTab(t->bar->count() - 1);
  for (QWidget* p : t->pages) delete p;
  t->pages.clear();
  for (const auto& c : captions) {
    t->bar->addTab(Q(c));
    auto* p = new QWidget(t);
    p->setGeometry(0, 0, t->width(), t->height());
    p->setVisible(false);
    t->pages.push_back(p);
  }
  t->bar->raise();
  filling_ = false;
  current_ = -1;
  if (!captions.empty()) {
    current_ = t->bar->currentIndex();
    if (current_ >= 0) t->pages[current_]->setVisible(true);
  }
  t->RebuildButtons();
}
int TabStrip::Tabs() const { return static_cast<TabWidget*>(Widget())->bar->count(); }
int TabStrip::Tab() const { return current_; }
void TabStrip::SetTab(int tab) {
  auto* t = static_cast<TabWidget*>(Widget());
  if (tab < 0 || tab >= t->bar->count() || tab == current_) return;
  t->bar->setCurrentIndex(tab);
}
std::string TabStrip::TabCaption(int tab) const {
  return U(static_cast<TabWidget*>(Widget())->bar->tabText(tab));
}
void TabStrip::SetTabCaption(int tab, std::string_view text) {
  auto* t = static_cast<TabWidget*>(Widget());
  t->bar->setTabText(tab, Q(text));
  t->SyncButtons();
}
void TabStrip::SetTabEnabled(int tab, bool on) {
  auto* t = static_cast<TabWidget*>(Widget());
  t->bar->setTabEnabled(tab, on);
  t->SyncButtons();
}
bool TabStrip::TabEnabled(int tab) const {
  return static_cast<TabWidget*>(Widget())->bar->isTabEnabled(tab);
}
void TabStrip::SetTabVisible(int tab, bool on) {
  auto* t = static_cast<TabWidget*>(Widget());
  t->bar->setTabVisible(tab, on);
  t->Layout();
}
void TabStrip::SetTabRows(int rows) {
  auto* t = static_cast<TabWidget*>(Widget());
  t->rows = std::max(1, rows);
  t->RebuildButtons();
}
int TabStrip::TabRows() const { return static_cast<TabWidget*>(Widget())->rows; }
int TabStrip::TabRowOf(int tab) const {
  auto* t = static_cast<TabWidget*>(Widget());
  if (tab < 0 || tab >= t->bar->count()) return -1;
  const int per_row = t->rows > 1 ? t->PerRow() : t->bar->count();
  return tab / std::max(per_row, 1);
}
void TabStrip::PressTab(int tab) {
  auto* t = static_cast<TabWidget*>(Widget());
  if (tab < 0 || tab >= t->bar->count() || !t->bar->isTabEnabled(tab)) return;
  if (t->rows > 1)
    t->buttons[tab]->click();
  else
    t->bar->setCurrentIndex(tab);
}
int TabStrip::TabRowsHeight() const {
  auto* t = static_cast<TabWidget*>(Widget());
  const int h = std::max(t->bar->sizeHint().height(), 20);
  return PixelsToTwips(h * std::max(t->rows, 1));
}

Parent TabStrip::Page(int tab) const {
  auto* t = static_cast<TabWidget*>(Widget());
  if (tab < 0 || tab >= static_cast<int>(t->pages.size()))
    throw std::out_of_range(FullName() + ": no tab " + std::to_string(tab));
  return Parent(t->pages[tab]);
}
void TabStrip::OnCurrentChanged(int tab) {
  auto* t = static_cast<TabWidget*>(Widget());
  if (filling_) return;
  t->SyncButtons();
  const int previous = current_;
  if (tab == previous) return;
  for (int i = 0; i < static_cast<int>(t->pages.size()); ++i) t->pages[i]->setVisible(i == tab);
  current_ = tab;
  Click(previous);
}

}  // namespace plat::qt
