// Forms, menus, the toolbar and the status bar.
#include "platform_qt/form.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>

#include "internal.h"

namespace plat::qt {

// The client area: a double-click on the form's background raises the form's DblClick.
class FormClient : public QWidget {
 public:
  explicit FormClient(Form* f) : form_(f) {}

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override { form_->DblClick(); }

 private:
  // Not owned. The form deletes its window, and this widget with it, in its destructor.
  Form* form_;
};

// Enter and Esc as a dialog takes them: Enter presses the command button that has the
// focus, else the form's default button; Esc presses its cancel button. A multi-line box
// or a grid cell being edited keeps the keys for itself. True when a button was pressed.
static bool PressFormButton(QWidget* window, bool enter) {
  // The window's own focus: the key came to this window, active or not.
  QWidget* focus = window->focusWidget();
  if (focus && focus->window() == window) {
    auto* lines = qobject_cast<QPlainTextEdit*>(focus);
    // Only Enter stays with an editable text box. Esc, or Enter in a read-only box, goes on to the
    // marked buttons below.
    if (enter && lines && !lines->isReadOnly()) return false;
    // A cell editor lies inside its grid's view.
    for (QWidget* p = focus->parentWidget(); p && p != window; p = p->parentWidget())
      if (qobject_cast<QAbstractItemView*>(p)) return false;
    // A focused push button that is not a CommandButton falls through, and Enter then goes to the
    // default button.
    if (enter && qobject_cast<QPushButton*>(focus)) {
      if (auto* b = dynamic_cast<CommandButton*>(ControlOf(focus))) {
        b->Press();
        return true;
      }
    }
  }
  const char* mark = enter ? kDefaultButtonMark : kCancelButtonMark;
  // The first marked button that is both visible and enabled wins. A hidden or disabled one is
  // passed over, so the key can still reach another or be left to the caller.
  for (QPushButton* w : window->findChildren<QPushButton*>()) {
    if (!w->property(mark).toBool() || !w->isVisible() || !w->isEnabled()) continue;
    if (auto* b = dynamic_cast<CommandButton*>(ControlOf(w))) {
      b->Press();
      return true;
    }
  }
  return false;
}

// A modal form's Esc without a marked cancel button: the command button captioned
// キャンセル, 取消 or Cancel (blanks and access keys aside). True when one was pressed.
static bool PressCancelCaption(QWidget* window) {
  for (QPushButton* w : window->findChildren<QPushButton*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    auto* b = dynamic_cast<CommandButton*>(ControlOf(w));
    if (!b) continue;
    QString caption = Q(b->Caption());
    caption.remove(QLatin1Char('&')).remove(QLatin1Char(' ')).remove(QChar(0x3000));
    if (caption == QStringLiteral("キャンセル") || caption == QStringLiteral("取消") ||
        caption == QStringLiteral("Cancel")) {
      b->Press();
      return true;
    }
  }
  return false;
}

// Turns Qt's window events into calls on the Form and ends the modal loop when the window is
// hidden. A key is offered to the marked buttons first, then to the modal Esc handling, and only
// then to the form's KeyPress.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form* f) : form_(f) {}
  // Not owned. The Form's destructor sets it to null before deleting the window, so events sent
  // during deletion do not reach a form that is half gone; the handlers test it for that reason.
  Form* form_;
  // Points to a loop on ShowModal's stack and is set only while that loop may run. Non-null
  // therefore also means that the form is modal.
  QEventLoop* modal_loop = nullptr;
  std::function<void()> on_layout;
  std::function<void()> on_show;

 protected:
  // When code calls Form::Unload, its closing close() arrives here too. By then loaded_ is false,
  // so Unload(0) returns true at once and the event is accepted without asking the form a second
  // time.
  void closeEvent(QCloseEvent* e) override {
    if (!form_) return QMainWindow::closeEvent(e);
    // A window disabled while it waits for a child program cannot be closed meanwhile.
    if (!isEnabled()) {
      e->ignore();
      return;
    }
    // Closed by the user (or the window system): ask the form.
    if (form_->Unload(0))
      e->accept();
    else
      e->ignore();
  }
  void resizeEvent(QResizeEvent* e) override {
    QMainWindow::resizeEvent(e);
    // The bars are placed before the form's own resize handler runs, so that handler finds them at
    // their new size.
    if (on_layout) on_layout();
    if (form_) form_->ResizeEvent();
  }
  void changeEvent(QEvent* e) override {
    QMainWindow::changeEvent(e);
    // Qt sends ActivationChange on losing activation as well as on gaining it; isActiveWindow()
    // lets only the gain through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && form_) form_->ActivateEvent();
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Stays 0 for a key without text, such as an arrow key, and KeyPress is then not raised.
    // Otherwise it is the first UTF-16 unit of the text: "A" gives 65. Return and the keypad's
    // Enter both give 13.
    int key = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
      key = 13;
    else if (e->key() == Qt::Key_Escape)
      key = 27;
    else if (!e->text().isEmpty())
      key = e->text().at(0).unicode();
    if (form_ && (key == 13 || key == 27) && PressFormButton(this, key == 13)) {
      e->accept();
      return;
    }
    // Esc in a modal form: its cancel button, else its close box.
    if (form_ && key == 27 && modal_loop && EscapeAsCancel()) {
      e->accept();
      return;
    }
    if (form_ && key) form_->KeyPress(key);
    QMainWindow::keyPressEvent(e);
  }
  bool EscapeAsCancel() {
    // PressFormButton also returns false for a cell being edited, so this test is what keeps Esc
    // from closing the modal form in the middle of an edit.
    if (EditingCell()) return false;
    if (PressCancelCaption(this)) return true;
    // The result of close() is not looked at: even when the form refuses to close, Esc counts as
    // used and KeyPress is not raised.
    close();  // as the close box: the form's QueryUnload has its say
    return true;
  }
  // A grid cell being edited keeps Esc for itself.
  bool EditingCell() const {
    QWidget* focus = focusWidget();
    if (!focus || focus->window() != this) return false;
    for (QWidget* p = focus->parentWidget(); p && p != this; p = p->parentWidget())
      if (qobject_cast<QAbstractItemView*>(p)) return true;
    return false;
  }
  void showEvent(QShowEvent* e) override {
    QMainWindow::showEvent(e);
    if (on_show) on_show();
  }
  void hideEvent(QHideEvent* e) override {
    QMainWindow::hideEvent(e);
    // Hide() and an accepted close both hide the window, so either way ShowModal gets control back
    // here.
    if (modal_loop) modal_loop->quit();
  }
};

struct Form::Impl {
  // Deleted by the Form's destructor. The client widget belongs to this window as its central
  // widget and goes with it.
  FormWindow* window = nullptr;
  QWidget* client = nullptr;
  bool main = false;
};

Form::Form(std::string name, bool main_window)
    : name_(std::move(name)), impl_(std::make_unique<Impl>()) {
  impl_->main = main_window;
  impl_->window = new FormWindow(this);
  impl_->window->setObjectName(Q(name_));
  impl_->client = new FormClient(this);
  impl_->window->setCentralWidget(impl_->client);
  impl_->window->setFont(FormFont("ＭＳ Ｐゴシック", 9));
  impl_->window->on_show = [this] { FirstShown(); };
  // Runs on each resize, and directly from AddToolbar and AddStatusBar, so either bar may still be
  // missing. The bars are children of the client widget, not docked in QMainWindow's own areas, so
  // nothing else places them. The heights 420 and 360 are the ones Toolbar::Height and
  // StatusBar::Height report; change them together.
  impl_->window->on_layout = [this] {
    // The toolbar sits at the top of the client area, the status bar at its bottom,
    // both across its width, as the forms place them.
    const int w = impl_->client->width();
    if (toolbar_ && toolbar_->Visible()) {
      QWidget* tb = impl_->client->findChild<QToolBar*>();
      if (tb) tb->setGeometry(0, 0, w, TwipsToPixels(420));
    }
    if (status_) {
      QWidget* sb = impl_->client->findChild<QStatusBar*>();
      const int h = TwipsToPixels(360);
      if (sb) sb->setGeometry(0, impl_->client->height() - h, w, h);
    }
  };
}

// The wrappers go first, while the window that holds their Qt objects still exists. The window is
// then cut off from the form before it is deleted.
Form::~Form() {
  menus_.clear();
  toolbar_.reset();
  status_.reset();
  if (impl_->window) {
    impl_->window->form_ = nullptr;
    delete impl_->window;
  }
}

QWidget* Form::Widget() const { return impl_->window; }
QWidget* Form::Client() const { return impl_->client; }

std::string Form::Caption() const { return U(impl_->window->windowTitle()); }
void Form::SetCaption(std::string_view t) { impl_->window->setWindowTitle(Q(t)); }

// What the frame adds to the client size: a frame of 816 x 639 around a client of 800 x 600 gives
// 16 x 39. It is 0 x 0 as long as the frame is not known.
static QSize FrameExtra(QWidget* w) {
  const QRect fg = w->frameGeometry(), g = w->geometry();
  return QSize(fg.width() - g.width(), fg.height() - g.height());
}

int Form::Left() const { return PixelsToTwips(impl_->window->frameGeometry().x()); }
int Form::Top() const { return PixelsToTwips(impl_->window->frameGeometry().y()); }
int Form::Width() const { return PixelsToTwips(impl_->window->frameGeometry().width()); }
int Form::Height() const { return PixelsToTwips(impl_->window->frameGeometry().height()); }
int Form::ScaleWidth() const { return PixelsToTwips(impl_->client->width()); }
int Form::ScaleHeight() const { return PixelsToTwips(impl_->client->height()); }

// Takes the outer size in twips and keeps it. Before the frame is known the extra is zero, so the
// client gets the whole size for now; FirstShown calls this again once the frame can be
// subtracted. The client is at least one pixel each way, however small the request.
void Form::Resize(int width, int height) {
  outer_width_ = width;
  outer_height_ = height;
  const QSize extra = FrameExtra(impl_->window);
  const QSize client(std::max(1, TwipsToPixels(width) - extra.width()),
                     std::max(1, TwipsToPixels(height) - extra.height()));
  // A fixed dialog has equal minimum and maximum sizes, which would hold back a plain resize(), so
  // the limits themselves are moved.
  if (border_style_ == BorderStyle::FixedDialog)
    impl_->window->setFixedSize(client);
  else
    impl_->window->resize(client);
}

void Form::ResizeClient(int width, int height) {
  outer_width_ = outer_height_ = -1;  // no outer size to keep once the frame is known
  const QSize client(std::max(1, TwipsToPixels(width)), std::max(1, TwipsToPixels(height)));
  if (border_style_ == BorderStyle::FixedDialog)
    impl_->window->setFixedSize(client);
  else
    impl_->window->resize(client);
}

// Called on each show event, not just the first. The size correction above the shown_once_ test
// can therefore still happen at a later show if the frame was unknown earlier; the placing below
// it happens once.
void Form::FirstShown() {
  // The frame is known only now: the size asked for is the outer size.
  if (outer_width_ > 0 && FrameExtra(impl_->window) != QSize(0, 0) &&
      (Width() != outer_width_ || Height() != outer_height_))
    Resize(outer_width_, outer_height_);
  if (shown_once_) return;
  shown_once_ = true;
  // CenterOwner without an owner falls to the next branch and centers on the screen. Manual leaves
  // the position alone.
  if (start_up_ == StartUpPosition::CenterOwner && owner_)
    CenterOn(*owner_);
  else if (start_up_ != StartUpPosition::Manual)
    CenterOnScreen();
  // The owner is needed for the first placing only; dropping the pointer means the owner need not
  // live longer than that.
  owner_ = nullptr;
}

void Form::SetBorderStyle(BorderStyle style) {
  border_style_ = style;
  QWidget* w = impl_->window;
  if (style == BorderStyle::FixedDialog) {
    // Qt hides a window when its flags are changed, so set the style before Show, or show the
    // window again afterwards.
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    w->setFixedSize(w->size());
  } else if (style == BorderStyle::None) {
    SetBorder(false);
  } else {
    w->setWindowFlags(Qt::Window);
    // Lifts the limits that setFixedSize left behind if the form was a fixed dialog before;
    // without this it would stay unresizable.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

// Only stores the choice; FirstShown acts on it. The owner is kept as a plain pointer and must
// live until the form is first shown.
void Form::SetStartUpPosition(StartUpPosition position, const Form* owner) {
  start_up_ = position;
  owner_ = owner;
}
// All four values are twips of the outer frame: QWidget::move places the frame's corner, and
// Resize takes the outer size.
void Form::Move(int left, int top, int width, int height) {
  impl_->window->move(TwipsToPixels(left), TwipsToPixels(top));
  Resize(width, height);
}
void Form::CenterOnScreen() {
  QScreen* s = impl_->window->screen() ? impl_->window->screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  QRect a = s->availableGeometry();
  QRect f = impl_->window->frameGeometry();
  // The screen's own origin has to be added, or a form on a second screen would land on the first.
  // With an area starting at 1920 and 1920 wide, an 800 wide frame goes to 1920 + 560 = 2480.
  impl_->window->move(a.x() + (a.width() - f.width()) / 2, a.y() + (a.height() - f.height()) / 2);
}

// Reckoned in twips: an owner at 3000 and 9000 wide puts a 6000 wide form at 3000 + 1500 = 4500. A
// form larger than its owner can come out negative and is then held at 0.
void Form::CenterOn(const Form& owner) {
  const int left = owner.Left() + (owner.Width() - Width()) / 2;
  const int top = owner.Top() + (owner.Height() - Height()) / 2;
  Move(left < 0 ? 0 : left, top < 0 ? 0 : top, Width(), Height());
}

bool Form::Enabled() const { return impl_->window->isEnabled(); }
void Form::SetEnabled(bool on) { impl_->window->setEnabled(on); }
bool Form::Visible() const { return impl_->window->isVisible(); }
void Form::SetMousePointer(int pointer) {
  if (pointer == 11)
    impl_->window->setCursor(Qt::WaitCursor);
  else
    impl_->window->unsetCursor();
}

void Form::Load() {
  if (loaded_) return;
  // Set before LoadEvent, so a Load or Show made from inside the handler does not run it again.
  loaded_ = true;
  LoadEvent();
}
void Form::Show() {
  Load();
  // LoadEvent may have unloaded the form, which clears loaded_; the window then stays hidden.
  if (!loaded_) return;
  impl_->window->show();
}
void Form::ShowModal() {
  Load();
  if (!loaded_) return;
  impl_->window->setWindowModality(Qt::ApplicationModal);
  impl_->window->show();
  QEventLoop loop;
  impl_->window->modal_loop = &loop;
  // A handler run by show() may already have hidden the window, before modal_loop was set. No hide
  // event would then be left to quit the loop, and exec() would not return.
  if (impl_->window->isVisible()) loop.exec();
  // The loop dies with this call, so the pointer is cleared before a later hide event could use
  // it.
  impl_->window->modal_loop = nullptr;
  impl_->window->setWindowModality(Qt::NonModal);
}
void Form::Hide() { impl_->window->hide(); }

// Asks QueryUnload first and UnloadEvent only if that did not cancel; either can keep the form
// open, and the result is then false. A form that is not loaded, or whose unloading is already
// under way, gets true without its handlers being called. closeEvent passes 0 as the mode.
bool Form::Unload(int mode) {
  if (!loaded_ || unloading_) return true;
  unloading_ = true;
  bool cancel = false;
  QueryUnload(cancel, mode);
  if (!cancel) UnloadEvent(cancel);
  unloading_ = false;
  if (cancel) return false;
  // Must be cleared before close(), because closeEvent calls Unload again and has to find nothing
  // left to ask. It also makes the next Show run LoadEvent afresh.
  loaded_ = false;
  // Closing (not only hiding) lets the application end with its last window.
  impl_->window->close();
  return true;
}

// Raises ActivateEvent directly, even if the window was active already. If activation does change,
// changeEvent raises it as well, so a handler must bear being called twice.
void Form::Activate() {
  impl_->window->raise();
  impl_->window->activateWindow();
  ActivateEvent();
}

void Form::SetBorder(bool on) {
  impl_->window->setWindowFlag(Qt::FramelessWindowHint, !on);
  impl_->window->setWindowFlag(Qt::Tool, !on);
}

// With no owner menu the item creates no action of its own; AdoptMenu supplies it. The returned
// reference stays good as more menus are added, because the vector holds pointers to the items.
MenuItem& Form::AddMenu(std::string name, std::string_view caption) {
  QMenu* m = impl_->window->menuBar()->addMenu(Q(caption));
  auto item = std::make_unique<MenuItem>(nullptr, std::move(name), -1, caption);
  // A top-level menu's action is its title in the menu bar.
  item->AdoptMenu(m);
  menus_.push_back(std::move(item));
  return *menus_.back();
}

Toolbar& Form::AddToolbar(std::string name) {
  toolbar_ = std::make_unique<Toolbar>(impl_->window, std::move(name));
  // Adding a bar causes no resize of the window, so the layout is run by hand.
  impl_->window->on_layout();
  return *toolbar_;
}
StatusBar& Form::AddStatusBar(std::string name) {
  status_ = std::make_unique<StatusBar>(impl_->window, std::move(name));
  impl_->window->on_layout();
  return *status_;
}

// ---- MenuItem ------------------------------------------------------------------------

MenuItem::MenuItem(QMenu* owner, std::string name, int index, std::string_view caption)
    : name_(std::move(name)), index_(index), owner_(owner) {
  // An item with an owner gets its action in that menu, or a separator for the caption "-". The
  // connection uses the action as context, so it ends when the action is deleted.
  if (owner_) {
    action_ = caption == "-" ? owner_->addSeparator() : owner_->addAction(Q(caption));
    QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
  } else {
    action_ = nullptr;
  }
  // An index below 0 means an item without one. Name "mnuWin" with index 2 becomes "mnuWin(2)",
  // with -1 just "mnuWin".
  if (action_)
    action_->setObjectName(Q(index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"));
}

// Frees the child wrappers only. The actions and menus belong to their Qt parents and are not
// deleted here.
MenuItem::~MenuItem() { children_.clear(); }

void MenuItem::AdoptMenu(QMenu* m) {
  submenu_ = m;
  QObject::connect(m, &QMenu::aboutToShow, m, [this] { Opened(); });
  action_ = m->menuAction();
  action_->setObjectName(Q(name_));
}

// The submenu is made on first need, so an item turns from a plain command into a submenu when its
// first child is added. Items from AddMenu already have theirs through AdoptMenu.
QMenu* MenuItem::Menu() {
  if (!submenu_) {
    submenu_ = new QMenu(owner_);
    submenu_->setTitle(action_ ? action_->text() : QString());
    QObject::connect(submenu_, &QMenu::aboutToShow, submenu_, [this] { Opened(); });
    action_->setMenu(submenu_);
  }
  return submenu_;
}

MenuItem& MenuItem::AddItem(std::string name, std::string_view caption, int index) {
  children_.push_back(std::make_unique<MenuItem>(Menu(), std::move(name), index, caption));
  return *children_.back();
}

// Searches depth first below this item and does not test the item itself. Name and index must both
// match; the first hit is returned, or null.
MenuItem* MenuItem::Find(std::string_view name, int index) const {
  for (const auto& c : children_) {
    if (c->name_ == name && c->index_ == index) return c.get();
    if (MenuItem* f = c->Find(name, index)) return f;
  }
  return nullptr;
}

std::string MenuItem::Caption() const { return action_ ? U(action_->text()) : std::string(); }
void MenuItem::SetCaption(std::string_view t) {
  if (action_) action_->setText(Q(t));
}
bool MenuItem::Checked() const { return action_ && action_->isChecked(); }
// Makes the action checkable for good, even when on is false. Setting the mark this way does not
// emit triggered, so Click is not raised.
void MenuItem::SetChecked(bool on) {
  if (!action_) return;
  action_->setCheckable(true);
  action_->setChecked(on);
}
bool MenuItem::Enabled() const { return action_ && action_->isEnabled(); }
void MenuItem::SetEnabled(bool on) {
  if (action_) action_->setEnabled(on);
}
// Reports the flag last set here and not whether the item is on screen, so it can be asked while
// the menu is closed.
bool MenuItem::Visible() const { return visible_; }
void MenuItem::SetVisible(bool on) {
  visible_ = on;
  if (action_) action_->setVisible(on);
}
void MenuItem::Press() {
  if (!action_ || !action_->isEnabled() || !visible_) return;
  // A checkable item toggles its mark on trigger; the forms set the mark themselves.
  const bool checked = action_->isChecked();
  action_->trigger();
  if (action_->isCheckable() && action_->isChecked() != checked) action_->setChecked(checked);
}
void MenuItem::PopupMenu() {
  // popup() returns at once and does not wait for a choice. An item that never had a child has no
  // submenu, and nothing opens.
  if (submenu_) submenu_->popup(QCursor::pos());
}

// ---- Toolbar -------------------------------------------------------------------------

Toolbar::Toolbar(QMainWindow* window, std::string name) : name_(std::move(name)), window_(window) {
  // The window's central widget must exist already: the bar becomes its child, and the form's
  // layout looks for it there.
  bar_ = new QToolBar(window->centralWidget());
  bar_->setObjectName(Q(name_));
  bar_->setMovable(false);
  bar_->setFloatable(false);
  bar_->setIconSize(QSize(20, 20));
  bar_->show();
}
Toolbar::~Toolbar() = default;

int Toolbar::AddButton(std::string key, std::string_view tooltip, const std::string& image_path,
                       int style) {
  QAction* a = nullptr;
  // Style 3 is a separator and is not connected to ButtonClick; style 1 is a button that stays
  // pressed.
  if (style == 3) {
    a = bar_->addSeparator();
  } else {
    a = bar_->addAction(QIcon(Q(image_path)), Q(tooltip));
    a->setToolTip(Q(tooltip));
    if (style == 1) a->setCheckable(true);
  }
  // Numbers start at 1 and separators use them up too: after a button and a separator, the next
  // button is 3 and reports ButtonClick(3).
  const int number = static_cast<int>(buttons_.size()) + 1;
  a->setObjectName(Q(name_ + "." + key));
  if (style != 3)
    QObject::connect(a, &QAction::triggered, a, [this, number] { ButtonClick(number); });
  buttons_.push_back({std::move(key), a, style});
  return number;
}

// Buttons are numbered from 1. A number of 0 or beyond the last makes at() throw
// std::out_of_range, here and in the other button methods.
bool Toolbar::ButtonValue(int b) const { return buttons_.at(b - 1).action->isChecked(); }
// Makes a button of another style checkable too. setChecked does not emit triggered, so
// ButtonClick is not raised.
void Toolbar::SetButtonValue(int b, bool pressed) {
  QAction* a = buttons_.at(b - 1).action;
  a->setCheckable(true);
  a->setChecked(pressed);
}
bool Toolbar::ButtonEnabled(int b) const { return buttons_.at(b - 1).action->isEnabled(); }
void Toolbar::SetButtonEnabled(int b, bool on) { buttons_.at(b - 1).action->setEnabled(on); }
void Toolbar::SetButtonVisible(int b, bool on) { buttons_.at(b - 1).action->setVisible(on); }
const std::string& Toolbar::ButtonKey(int b) const { return buttons_.at(b - 1).key; }
void Toolbar::Press(int b) {
  QAction* a = buttons_.at(b - 1).action;
  if (a->isEnabled() && a->isVisible()) a->trigger();
}
// In twips. isVisible() is false until the window itself is shown, so this gives 0 before then
// even for a bar that was never hidden.
int Toolbar::Height() const { return bar_->isVisible() ? 420 : 0; }
// Tells only whether the bar itself is hidden, so it is true before the window is shown; the
// form's layout relies on that to place the bar early.
bool Toolbar::Visible() const { return !bar_->isHidden(); }

// ---- StatusBar -----------------------------------------------------------------------

StatusBar::StatusBar(QMainWindow* window, std::string name) : name_(std::move(name)) {
  bar_ = new QStatusBar(window->centralWidget());
  bar_->setObjectName(Q(name_));
  bar_->setSizeGripEnabled(false);
  bar_->show();
}
StatusBar::~StatusBar() = default;

// A width above 0 fixes the panel; 0 or less makes it stretch and share the room left over with
// other such panels. The result is the panel's number, counted from 1.
int StatusBar::AddPanel(int width_twips, std::string_view text) {
  auto* l = new QLabel(Q(text));
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (width_twips > 0) {
    l->setFixedWidth(TwipsToPixels(width_twips));
    bar_->addWidget(l, 0);
  } else {
    bar_->addWidget(l, 1);
  }
  panels_.push_back(l);
  return static_cast<int>(panels_.size());
}
std::string StatusBar::PanelText(int p) const {
  // Unlike the toolbar's buttons, a panel number out of range is let pass: reading gives an empty
  // string and writing does nothing.
  if (p < 1 || p > PanelCount()) return {};
  return U(panels_[p - 1]->text());
}
void StatusBar::SetPanelText(int p, std::string_view t) {
  if (p < 1 || p > PanelCount()) return;
  panels_[p - 1]->setText(Q(t));
}
int StatusBar::Height() const { return 360; }

}  // namespace plat::qt
