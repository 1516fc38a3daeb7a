// Input page 3 "波浪引波": the wave-pressure formula of the backwash case with its
// diagram, and the wave values of the four tide levels in one grid.
#pragma once

#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/grids.h"

namespace mainwindow {
class Form1;
}

namespace pages {

class BackwashWavePage {
 public:
  void Build(mainwindow::Form1& form);
  void ShowBackwashWave();
  void StoreBackwashWave();
  // Builds the grid for the selected formula; `fill` rewrites the rows from the model.
  // A formula change relays the grid and keeps the cells as typed.
  void LayoutBackwashGrid(bool fill);
  void opt_gm10_Click(int index);
  // The image of img_lst3 in pic_gm10 (6, 7 or 11).
  int PictureShown() const { return picture_; }

  std::unique_ptr<plat::qt::PictureBox> pic_gm10;
  plat::qt::ControlArray<plat::qt::Frame> fra_gm10{"fra_gm10"};
  plat::qt::ControlArray<plat::qt::OptionButton> opt_gm10{"opt_gm10"};
  std::unique_ptr<plat::qt::InputGrid> Aflg_Fnami;

 private:
  mainwindow::Form1* form_ = nullptr;
  int picture_ = 0;
};

}  // namespace pages
