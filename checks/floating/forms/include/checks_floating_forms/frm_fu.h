// FrmFU "ケーソン浮遊時安定計算": the floating check caisson by caisson. The window lists
// the caissons, takes the fill, mat and load inputs, runs the symmetric or the eccentric
// calculation into the page <NN>FYJ<kk>.PDT, shows the twelve values before and after
// with their judgements and keeps the inputs in the .KFD.
#pragma once

#include <memory>
#include <vector>

#include "checks_floating/parts.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace floating {

class FrmFU : public plat::qt::Form {
 public:
  // fc: the caller's FloatingCase, kept for the program's life.
  FrmFU(model::DesignModel& m, FloatingCase& fc);

  void Form_Load();
  void cmdFU_Click(int index);
  void Command1_Click();
  void Command2_Click();
  void ShowCaissonSelector();

  // Form state.
  std::vector<int16_t> caissonSlots;
  std::vector<int16_t> asymmetricFlags;
  int currentCaisson = 0;

  template <class T>
  using ControlArray = plat::qt::ControlArray<T>;
  ControlArray<plat::qt::Frame> Frame1{"Frame1"};
  ControlArray<plat::qt::Label> Lbl_Inp{"Lbl_Inp"}, Lbl_Note{"Lbl_Note"};
  ControlArray<plat::qt::TextBox> Txt_Inp{"Txt_Inp"};
  ControlArray<plat::qt::OptionButton> Opt_Mat{"Opt_Mat"};
  std::unique_ptr<plat::qt::CheckBox> Check1;
  ControlArray<plat::qt::Label> Lbl_KekName{"Lbl_KekName"}, Lbl_KekOrg{"Lbl_KekOrg"},
      Lbl_Kek{"Lbl_Kek"}, Lbl_HanOrg{"Lbl_HanOrg"}, Lbl_Han{"Lbl_Han"}, Lbl_Head{"Lbl_Head"};
  std::unique_ptr<plat::qt::Label> Label1, Label2, Label3;
  std::unique_ptr<plat::qt::Label> Lbl_Fill;  // where the fills of the last run went
  ControlArray<plat::qt::CommandButton> cmdFU{"cmdFU"};
  std::unique_ptr<plat::qt::CommandButton> Command1, Command2;

 private:
  void ShowFloatingResults(const FloatingOutputs& values, bool upper, const FloatingInputs& in,
                           bool colourGxCx);
  void ShowDashes(bool upper);
  model::DesignModel& m_;
  FloatingCase& fc_;
};

}  // namespace floating
