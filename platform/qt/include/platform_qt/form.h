// Forms and the controls that belong to a form's frame: the menu bar with its items,
// the toolbar and the status bar. A form's geometry is in twips like its controls';
// Width and Height are the outer size, ScaleWidth and ScaleHeight the client area
// below the menu bar (where the controls are placed, toolbar included).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform_qt/controls.h"

class QMainWindow;
class QAction;
class QMenu;
class QToolBar;
class QStatusBar;
class QLabel;

namespace plat::qt {

class MenuItem;
class Toolbar;
class StatusBar;

// A form's border style, as the forms number it. A fixed dialog has no minimise or
// maximise button and keeps the size the form gives it (the user cannot resize it).
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
// Where a form first appears: where it was put, centred on its owner, centred on the screen.
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2 };

class Form {
 public:
  // A main window (menu bar, toolbar and status bar available) or a dialog-like form.
  explicit Form(std::string name, bool main_window = false);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  QWidget* Widget() const;
  QWidget* Client() const;  // the area controls are placed in

  std::string Caption() const;
  void SetCaption(std::string_view text);

  int Left() const;
  int Top() const;
  int Width() const;  // outer size, twips
  int Height() const;
  void Move(int left, int top, int width, int height);
  void Resize(int width, int height);
  // The client area's size (where a form gives that instead of its outer size); the frame
  // comes on top of it.
  void ResizeClient(int width, int height);
  void CenterOnScreen();
  // Centred on the owner form, kept off negative positions.
  void CenterOn(const Form& owner);
  int ScaleWidth() const;  // client size, twips
  int ScaleHeight() const;

  bool Enabled() const;
  void SetEnabled(bool on);
  bool Visible() const;
  // 11 hourglass, 0 default.
  void SetMousePointer(int pointer);

  // Raises Load once (the first Show or an explicit Load).
  void Load();
  bool Loaded() const { return loaded_; }
  void Show();
  // Shows the form modally and returns when it is hidden or unloaded.
  void ShowModal();
  void Hide();
  // Asks QueryUnload and Unload; true when the form was unloaded (not cancelled).
  // mode 0: closed by the user, 1: by code.
  bool Unload(int mode = 1);
  // Brings the form to the front and raises Activate.
  void Activate();

  // Window decorations: false gives a window without border and title bar.
  void SetBorder(bool on);
  // Set before the form is first shown.
  void SetBorderStyle(BorderStyle style);
  BorderStyle GetBorderStyle() const { return border_style_; }
  // Applied when the form is first shown, once its frame is known; CenterOwner without an
  // owner centres on the screen. The owner must outlive the form's first showing.
  void SetStartUpPosition(StartUpPosition position, const Form* owner = nullptr);
  // Menu bar (main windows): a top-level menu.
  MenuItem& AddMenu(std::string name, std::string_view caption);
  Toolbar& AddToolbar(std::string name);
  StatusBar& AddStatusBar(std::string name);
  Toolbar* GetToolbar() const { return toolbar_.get(); }
  StatusBar* GetStatusBar() const { return status_.get(); }

  Event<> LoadEvent;
  Event<> ActivateEvent;
  Event<> ResizeEvent;
  // cancel, unload mode (0 user, 1 code)
  Event<bool&, int> QueryUnload;
  Event<bool&> UnloadEvent;
  // A double-click on the form's background.
  Event<> DblClick;
  // A key typed while the form (or a control without its own handler) has the focus:
  // its character code (13 Enter, 27 Esc).
  Event<int> KeyPress;

  struct Impl;

 private:
  void FirstShown();
  std::string name_;
  BorderStyle border_style_ = BorderStyle::Sizable;
  StartUpPosition start_up_ = StartUpPosition::Manual;
  const Form* owner_ = nullptr;
  bool shown_once_ = false;
  int outer_width_ = -1, outer_height_ = -1;  // the outer size last asked for, twips
  bool loaded_ = false;
  bool unloading_ = false;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<Toolbar> toolbar_;
  std::unique_ptr<StatusBar> status_;
  std::vector<std::unique_ptr<MenuItem>> menus_;
};

// One item of a menu. An item to which items are added becomes a submenu; the
// caption "-" makes a separator. Captions keep their "&" access keys.
class MenuItem {
 public:
  MenuItem(QMenu* owner, std::string name, int index, std::string_view caption);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  MenuItem& AddItem(std::string name, std::string_view caption, int index = -1);
  // Finds a child item by name and index (nullptr when absent).
  MenuItem* Find(std::string_view name, int index = -1) const;

  std::string Caption() const;
  void SetCaption(std::string_view text);
  bool Checked() const;
  void SetChecked(bool on);
  bool Enabled() const;
  void SetEnabled(bool on);
  bool Visible() const;
  void SetVisible(bool on);
  // What choosing the item does: raises Click when it is enabled and visible.
  void Press();
  // Shows the item's submenu at the mouse as a pop-up menu and returns at once.
  void PopupMenu();
  Event<> Click;
  // Raised when the item's submenu opens (before its items show).
  Event<> Opened;

  QAction* Action() const { return action_; }
  QMenu* Menu();
  // Takes an existing menu as this item's submenu (top-level menus of the menu bar).
  void AdoptMenu(QMenu* menu);

 private:
  std::string name_;
  int index_;
  QMenu* owner_;
  QAction* action_;
  QMenu* submenu_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
  bool visible_ = true;
};

// Toolbar buttons are numbered from 1. Styles: 0 default, 1 check (stays pressed),
// 3 separator.
class Toolbar {
 public:
  explicit Toolbar(QMainWindow* window, std::string name);
  ~Toolbar();
  // Adds a button and returns its number.
  int AddButton(std::string key, std::string_view tooltip, const std::string& image_path,
                int style = 0);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  bool ButtonValue(int button) const;  // pressed
  void SetButtonValue(int button, bool pressed);
  bool ButtonEnabled(int button) const;
  void SetButtonEnabled(int button, bool on);
  void SetButtonVisible(int button, bool on);
  const std::string& ButtonKey(int button) const;
  // A user's click on the button: raises ButtonClick(button) when it is enabled.
  void Press(int button);
  Event<int> ButtonClick;
  int Height() const;  // twips
  bool Visible() const;

 private:
  struct Button {
    std::string key;
    QAction* action;
    int style;
  };
  std::string name_;
  QMainWindow* window_;
  QToolBar* bar_;
  std::vector<Button> buttons_;
};

// Status bar panels are numbered from 1.
class StatusBar {
 public:
  explicit StatusBar(QMainWindow* window, std::string name);
  ~StatusBar();
  int AddPanel(int width_twips = 0, std::string_view text = {});  // 0: takes the rest
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  std::string PanelText(int panel) const;
  void SetPanelText(int panel, std::string_view text);
  int Height() const;  // twips

 private:
  std::string name_;
  QStatusBar* bar_;
  std::vector<QLabel*> panels_;
};

}  // namespace plat::qt
