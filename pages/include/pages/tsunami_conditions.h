// Input page 8 "津波条件": the tsunami formula and its values for the three push-wave
// levels, the action heights and tsunami water levels that follow from them, the wall's
// crest and base levels, the two formula pictures and the buoyancy choice.
#pragma once

#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/grids.h"

namespace mainwindow {
class Form1;
}

namespace pages {

// The formula names by code 0-4 ("" for code 4); any other code shows as "".
const char* TsunamiFormulaName(int16_t code);

class TsunamiConditionsPage {
 public:
  void Build(mainwindow::Form1& form);
  void ShowTsunamiConditions();
  void StoreTsunamiConditions();
  // Rewrites every derived level of FLG_TsuWtl from the cells of AFLG_Tsunami.
  void AFLG_Tsunami_CellEdited();
  void Opt_gm8_Click(int index);
  // The picture of imglst_Tsu in Image1(0): 1 or 2.
  int PictureShown() const { return picture_; }

  std::unique_ptr<plat::qt::InputGrid> AFLG_Tsunami;
  std::unique_ptr<plat::qt::FlexGrid> FLG_TsuWtl;
  plat::qt::ControlArray<plat::qt::Label> Lbl_gm8{"Lbl_gm8"};
  plat::qt::ControlArray<plat::qt::PictureBox> Image1{"Image1"};
  std::unique_ptr<plat::qt::Frame> Frame2;
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_gm8{"Opt_gm8"};

 private:
  mainwindow::Form1* form_ = nullptr;
  int picture_ = 1;
};

}  // namespace pages
