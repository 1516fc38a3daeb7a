// The VB-compatible controls on Qt widgets. Every form of the windowed programs is built
// on these: geometry in twips (15 per pixel), names and indices as the forms name them
// (`opt_menu(3)` is element 3 of the array `opt_menu`), and the system's events raised
// synchronously on the window's thread, also when code sets a value (a Text set from code
// raises Change before the assignment returns, as a user's typing does).
//
// Values are read back as they were set: a Left of 1001 twips reads 1001 although the
// widget sits on a whole pixel.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform_qt/event.h"

class QWidget;
class QImage;

namespace plat::qt {

constexpr int kTwipsPerPixel = 15;
// Twips to whole pixels (rounded to nearest) and back.
int TwipsToPixels(double twips);
int PixelsToTwips(int pixels);

class Control;
class Form;

// Where a control is placed: a form's client area, a frame, a picture box or one tab
// of a tab strip. Option buttons in one container form one group, as in the forms.
class Parent {
 public:
  Parent(QWidget* host) : host_(host) {}  // NOLINT: implicit on purpose
  Parent(Form& form);                     // NOLINT
  Parent(Control& container);             // NOLINT
  QWidget* Host() const { return host_; }

 private:
  QWidget* host_;
};

// Mouse buttons and shift state as the forms pass them.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Alignment of text boxes and labels: 0 left, 1 right, 2 centre.
enum class Align { Left = 0, Right = 1, Center = 2 };

// The common properties and focus events of every control.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }  // -1 when not an element of an array
  std::string FullName() const;         // "opt_menu(3)" or "cmdOk"

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  void Move(int left, int top, int width, int height);

  // The control's own flag: a control inside a hidden frame still reads Visible.
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int TabIndex() const { return tab_index_; }
  void SetTabIndex(int index);
  void SetToolTipText(std::string_view text);
  // Font by the forms' names ("ＭＳ ゴシック" maps to the fixed-pitch font), sized in
  // pixels from the points at 96 dots per inch.
  void SetFont(std::string_view name, double size_points, bool bold = false, bool italic = false);
  void SetForeColor(plat::Rgb color);
  void SetBackColor(plat::Rgb color);

  // Caption of labels, buttons, frames; Text of text boxes and combo boxes.
  virtual std::string Caption() const { return caption_; }
  virtual void SetCaption(std::string_view text);
  std::string Text() const { return Caption(); }
  void SetText(std::string_view text) { SetCaption(text); }

  void SetFocus();
  bool HasFocus() const;
  // False: leaving another control for this one raises no Validate there.
  bool CausesValidation() const { return causes_validation_; }
  void SetCausesValidation(bool on) { causes_validation_ = on; }

  // Focus events. Validate runs when the focus leaves the control for one that causes
  // validation; a handler that sets cancel keeps the focus here (LostFocus is not
  // raised then).
  Event<> GotFocus;
  Event<> LostFocus;
  Event<bool&> Validate;
  // The mouse moved onto or over the control (hints and figures; no position given).
  Event<> MouseOver;

  QWidget* Widget() const { return widget_; }
  // The widget that children are placed in (the control itself for containers).
  virtual QWidget* Host() const { return widget_; }

  // Used by the focus filter: raises Validate on the control losing the focus.
  bool RaiseValidate();

 protected:
  Control(Parent parent, std::string name, int index, QWidget* widget);
  void ApplyGeometry();
  // Puts caption_ on the widget, broken into lines where it is wider than the control
  // and the control is high enough for more lines, as the forms' captions wrap. Called
  // again when the size or the font changes.
  virtual void ShowCaption() {}
  std::string caption_;

 private:
  friend class FocusFilter;
  std::string name_;
  int index_;
  QWidget* widget_;
  int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
  bool visible_ = true;
  bool enabled_ = true;
  bool causes_validation_ = true;
  std::string tag_;
  int tab_index_ = 0;
  bool refocusing_ = false;
};

// A control array: elements under one name, created by index (gaps allowed), reached
// as `opt_menu(i)`. Asking for an index that was not created is a programming error
// and throws std::out_of_range naming the element.
template <class T>
class ControlArray {
 public:
  explicit ControlArray(std::string name) : name_(std::move(name)) {}

  template <class... Args>
  T& Load(int index, Parent parent, Args&&... args) {
    auto p = std::make_unique<T>(parent, name_, index, std::forward<Args>(args)...);
    T& ref = *p;
    items_[index] = std::move(p);
    return ref;
  }
  T& operator()(int index) const {
    auto it = items_.find(index);
    if (it == items_.end())
      throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
    return *it->second;
  }
  bool Exists(int index) const { return items_.count(index) != 0; }
  void Unload(int index) { items_.erase(index); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  int Count() const { return static_cast<int>(items_.size()); }
  std::vector<int> Indices() const {
    std::vector<int> v;
    for (const auto& [i, p] : items_) v.push_back(i);
    return v;
  }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::map<int, std::unique_ptr<T>> items_;
};

class Label : public Control {
 public:
  Label(Parent parent, std::string name, int index = -1);
  void SetCaption(std::string_view text) override;  // raises Change when it differs
  void SetAlignment(Align a);
  void SetBorder(bool on);
  void SetWordWrap(bool on);
  Event<> Change;
  Event<> Click;

 protected:
  void ShowCaption() override;
};

class TextBox : public Control {
 public:
  TextBox(Parent parent, std::string name, int index = -1, bool multi_line = false);
  std::string Caption() const override;
  // Raises Change when the text differs (code and typing alike).
  void SetCaption(std::string_view text) override;
  bool Locked() const { return locked_; }
  void SetLocked(bool on);
  // Longest text in CP932 bytes; 0 for no limit. Longer typing is refused.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int bytes) { max_length_ = bytes; }
  void SetAlignment(Align a);
  // BorderStyle 0 draws the box without its frame.
  void SetBorder(bool on);
  // Selects the whole text. Called while a mouse press gives the box the focus (a GotFocus
  // that selects all), the selection outlasts that press: typing replaces the text, and
  // the next click places the caret.
  void SelectAll();

  Event<> Change;
  // The key typed (its character code; 13 for Enter). A handler may set it to 0 to
  // swallow the key.
  Event<int&> KeyPress;

  void OnEdited(const std::string& text);  // internal: the widget's text changed
  bool FilterKey(int& key);                // internal

 private:
  friend class FocusFilter;
  // The mouse press that gave the focus, once it has selected all: armed until the press
  // arrives, held until its button is released.
  enum class PressHold { None, Armed, Held };
  PressHold press_hold_ = PressHold::None;
  bool locked_ = false;
  int max_length_ = 0;
  bool multi_line_;
};

class CommandButton : public Control {
 public:
  CommandButton(Parent parent, std::string name, int index = -1);
  void SetCaption(std::string_view text) override;
  void SetPicture(const std::string& image_path);
  // Press() is what a click does: raises Click when the button is enabled.
  void Press();
  // Enter in the form presses its default button (the command button with the focus
  // instead, when one has it), Esc its cancel button; not while a multi-line box or a
  // grid cell is being edited, nor when the button is hidden or disabled. One of each
  // per form: setting one clears the other buttons of its form.
  void SetDefault(bool on);
  bool Default() const;
  void SetCancel(bool on);
  bool Cancel() const;
  Event<> Click;

 protected:
  void ShowCaption() override;
};

// An option button; `graphical` draws it as a push button with a picture above its
// caption (the page buttons of the main window). Options in one container exclude
// each other.
class OptionButton : public Control {
 public:
  OptionButton(Parent parent, std::string name, int index = -1, bool graphical = false);
  void SetCaption(std::string_view text) override;
  void SetPicture(const std::string& image_path);
  bool Value() const;
  // True selects it (clearing the others of its container) and raises Click when it
  // was not selected; False clears it without an event.
  void SetValue(bool on);
  // A user's click: selects and raises Click (also on the selected button).
  void Press();
  Event<> Click;

  void OnToggled(bool on);  // internal
  void OnClicked();         // internal

 protected:
  void ShowCaption() override;

 private:
  bool graphical_;
  bool toggled_now_ = false;
};

class CheckBox : public Control {
 public:
  CheckBox(Parent parent, std::string name, int index = -1);
  void SetCaption(std::string_view text) override;
  int Value() const;         // 0 unchecked, 1 checked, 2 grayed
  void SetValue(int value);  // raises Click when it changes
  void Press();              // a user's click: toggles 0 and 1
  Event<> Click;

  void OnStateChanged();  // internal

 protected:
  void ShowCaption() override;

 private:
  int value_ = 0;
};

// Style 0: a text box with a drop-down list; style 2: a list only.
class ComboBox : public Control {
 public:
  ComboBox(Parent parent, std::string name, int index = -1, int style = 2);
  std::string Caption() const override;
  void SetCaption(std::string_view text) override;
  void AddItem(std::string_view text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  int ListIndex() const;
  void SetListIndex(int index);  // raises Click when it changes
  Event<> Click;
  Event<> Change;  // style 0: the text was edited

  void OnIndexChanged(int index);  // internal
  void OnTextEdited();             // internal

 private:
  int style_;
  int last_index_ = -1;
  bool filling_ = false;
};

class Frame : public Control {
 public:
  Frame(Parent parent, std::string name, int index = -1);
  void SetCaption(std::string_view text) override;
  // BorderStyle 0 draws neither border nor caption.
  void SetBorder(bool on);
};

class ListBox : public Control {
 public:
  ListBox(Parent parent, std::string name, int index = -1, bool multi_select = false);
  void AddItem(std::string_view text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void SetList(int index, std::string_view text);
  int ListIndex() const;
  void SetListIndex(int index);  // raises Click when it changes
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  Event<> Click;
  Event<> DblClick;

  void OnRowChanged(int row);  // internal

 private:
  bool filling_ = false;
};

class ScrollBar : public Control {
 public:
  ScrollBar(Parent parent, std::string name, int index = -1, bool horizontal = true);
  int Min() const;
  int Max() const;
  int Value() const;
  void SetMin(int v);
  void SetMax(int v);
  void SetValue(int v);  // clamped to Min..Max; raises Change when it changes
  void SetSmallChange(int v);
  void SetLargeChange(int v);
  Event<> Change;  // after every change of Value, by code, arrows, page or thumb release
  Event<> Scroll;  // while the thumb is dragged

  void OnValueChanged();  // internal
  void OnSliderMoved();   // internal
};

// A picture box: a container and a drawing surface in twips. Drawing goes through
// Canvas() into a kept image that is shown on every repaint; Paint is raised when the
// surface must be drawn anew (first shown, resized, Refresh()).
class PictureBox : public Control {
 public:
  PictureBox(Parent parent, std::string name, int index = -1);
  ~PictureBox() override;
  plat::Canvas& Canvas();
  // Inner size in twips.
  double ScaleWidth() const;
  double ScaleHeight() const;
  void SetBackColor(plat::Rgb color);
  void SetPicture(const std::string& image_path);
  // Clears the surface and raises Paint at once.
  void Refresh();
  // The surface as it is now; SavePng writes it (false when it cannot).
  QImage Snapshot() const;
  bool SavePng(const std::string& path) const;
  // Mouse pointer: 0 default, 2 cross, 11 hourglass, 99 the custom one (a magnifier).
  void SetMousePointer(int pointer);

  Event<> Paint;
  Event<int, int, double, double> MouseDown;  // button, shift, x, y in twips
  Event<int, int, double, double> MouseMove;
  Event<int, int, double, double> MouseUp;
  Event<> Click;
  Event<> DblClick;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// A tabbed page (one or more sub-tabs). Controls of a sub-tab are placed on Page(i);
// Click(previous tab) is raised whenever the selected tab changes. The tabs stand in
// one row, or in SetTabRows(n) rows of equal count (16 tabs in 2 rows: 0-7 and 8-15),
// the pages then lying below n tab rows (about 330 twips each).
class TabStrip : public Control {
 public:
  TabStrip(Parent parent, std::string name, int index = -1);
  void SetTabs(const std::vector<std::string>& captions);
  int Tabs() const;
  int Tab() const;
  void SetTab(int tab);  // raises Click(previous) when it changes
  std::string TabCaption(int tab) const;
  void SetTabCaption(int tab, std::string_view text);
  void SetTabEnabled(int tab, bool on);
  bool TabEnabled(int tab) const;
  void SetTabVisible(int tab, bool on);
  void SetTabRows(int rows);
  int TabRows() const;
  int TabRowOf(int tab) const;  // -1 for no such tab
  // Height in twips of the tab rows above the page area.
  int TabRowsHeight() const;
  // A user's click on a tab: selects it when it is enabled.
  void PressTab(int tab);
  Parent Page(int tab) const;
  Event<int> Click;

  void OnCurrentChanged(int tab);  // internal

 private:
  int current_ = -1;
  bool filling_ = false;
};

// Fonts of the forms mapped to the installed faces of the same metrics: "ＭＳ ゴシック" and
// "ＭＳ 明朝" (fixed pitch) to "IPAGothic", the proportional and UI ones to "IPAPGothic".
// Characters these lack fall back to the Noto Sans CJK faces of the same pitch.
std::string MapFontFamily(std::string_view form_font);

}  // namespace plat::qt
