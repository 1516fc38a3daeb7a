// Input page 4 "壁体構成": the edit-mode options, the block-type frame with its detail
// button, their events and the enabling of the edit modes; and the block editing by
// mouse that the figure hands the page's clicks to.
#pragma once

#include <functional>
#include <memory>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace mainwindow {
class Form1;
}

namespace pages {

// Opens the detail dialog of a block modally: `register_new` when the register mode is
// selected (a new block in the view's current slot), else the block in that slot is
// edited; `kind` is the block-type option index (for an edit, the one of the slot's type).
using BlockDialog = std::function<void(model::DesignModel& m, geometry::FigureView& view,
                                       geometry::FillWorkTable& work, plat::qt::Form& owner,
                                       bool register_new, int kind)>;

class WallCompositionPage {
 public:
  void Build(mainwindow::Form1& form);

  // The detail dialogs; unset, nothing opens and the page goes on as after a cancel.
  BlockDialog ShowBlockDialog;
  // Called with the new crown height after the crown position was taken by mouse.
  std::function<void(double)> CrownLevelTaken;
  // Opens the page's pop-up menu at the mouse (the figure's menus install it).
  std::function<void()> OpenPopup;

  void cmd_gm12_Click();
  void opt_mgm12_Click(int index);
  void opt_mgm12_GotFocus(int index);
  void opt_gm12_GotFocus(int index);
  void opt_gm12_LostFocus(int index);
  void UpdateBlockEditModes();
  void SelectBlockRegisterMode();
  // The hint of the selected edit mode, once storing all pages ended the operation.
  void ShowEditModeHint();
  void EditBlocksByMouse(int button, double x, double y);
  // The selected edit mode (opt_mgm12 index), -1 when none is.
  int SelectedEditMode() const;

  plat::qt::ControlArray<plat::qt::OptionButton> opt_mgm12{"opt_mgm12"};
  std::unique_ptr<plat::qt::Frame> fra_gm12;
  plat::qt::ControlArray<plat::qt::OptionButton> opt_gm12{"opt_gm12"};
  std::unique_ptr<plat::qt::CommandButton> cmd_gm12;
  // The fill-layer and polygon work table the block dialogs share.
  geometry::FillWorkTable work;

 private:
  void OpenDialog(bool register_new, int kind);
  int SelectedBlockKind() const;
  void Repaint();
  mainwindow::Form1* form_ = nullptr;
};

}  // namespace pages
