// Input page 6 "寸法線": the change points of the dimension lines of the block division
// drawing, picked on block vertices with the mouse. Five kinds (0 upper, 1 lower, 2 right
// inner, 3 right outer, 4 elevation), each with a register and a release option, a
// release-all button and a colour legend. Every change goes straight into the model.
#pragma once

#include <memory>

#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"

namespace mainwindow {
class Form1;
}

namespace pages {

inline constexpr int kDimensionKinds = 5;
inline constexpr int kDimensionPointLimit = 50;

// The hint of option opt_SP(index), nullptr for any other index.
const char* DimensionModeHint(int index);
// The question of the release-all button of a kind.
const char* ReleaseAllQuestion(int kind);

// One MouseDown on the figure while page 6 is visible: `selected_option` the first
// selected opt_SP index (-1 none). Registers the block vertex within 1 m of the click as
// the next point of the kind, or releases the kind's point within 1 m; true when the
// figure is to be repainted.
bool EditDimensionPointsByMouse(model::DesignModel& m, const geometry::FigureView& view,
                                int& sn_mode, int selected_option, int button, double x,
                                double y);

// Removes every point of a kind (count 0, all 51 entries 0).
void ClearDimensionPoints(model::DesignModel& m, int kind);

class DimensionLinePage {
 public:
  void Build(mainwindow::Form1& form);

  void opt_SP_GotFocus(int index);
  void cmd_SP_Click(int kind);
  void EditDimensionPointsByMouse(int button, double x, double y);
  // The page switch: the hint of opt_SP(0) or opt_SP(1) when one of them is selected.
  void ShowDimensionModeHint();
  // The first selected option in index order, -1 when none is.
  int SelectedOption() const;

  plat::qt::ControlArray<plat::qt::Label> lbl_SP{"lbl_SP"};
  plat::qt::ControlArray<plat::qt::OptionButton> opt_SP{"opt_SP"};
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_SP{"cmd_SP"};

 private:
  mainwindow::Form1* form_ = nullptr;
};

}  // namespace pages
