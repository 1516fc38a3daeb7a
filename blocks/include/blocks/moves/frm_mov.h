// FrmMovXY "沈下によるデータ移動" and FrmMovRot "データの移動・回転": the two dialogs of the
// data-input menu that move the whole model. Each changes the model only on its first
// button; Cancel and the close box change nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace blocks {

// The entries the main window's menu commands call, between storing the input pages
// and showing them again: each shows its dialog modally, centred on `owner`.
void ShowSettlementMove(model::DesignModel& m, plat::qt::Form& owner);
void ShowRotationMove(model::DesignModel& m, plat::qt::Form& owner);

class FrmMovXY : public plat::qt::Form {
 public:
  explicit FrmMovXY(model::DesignModel& m);
  int16_t yoko_sw = 0;
  bool Moved() const { return moved_; }

  void Form_Load();
  void Form_DblClick();
  void Command1_Click(int index);

  plat::qt::ControlArray<plat::qt::TextBox> Text1{"Text1"};
  plat::qt::ControlArray<plat::qt::Label> Label1{"Label1"};
  plat::qt::ControlArray<plat::qt::Label> Label2{"Label2"};
  plat::qt::ControlArray<plat::qt::CommandButton> Command1{"Command1"};

 private:
  // The form's height and the lateral row by yoko_sw.
  void ShowLateralRow();
  model::DesignModel& m_;
  bool moved_ = false;
};

class FrmMovRot : public plat::qt::Form {
 public:
  explicit FrmMovRot(model::DesignModel& m);
  bool Moved() const { return moved_; }

  void Cmd_Rot_Click();

  plat::qt::ControlArray<plat::qt::TextBox> Txt_Rot{"Txt_Rot"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_Rot{"Lbl_Rot"};
  std::unique_ptr<plat::qt::Label> Label2;
  std::unique_ptr<plat::qt::CommandButton> Cmd_Rot, Command1;

 private:
  model::DesignModel& m_;
  bool moved_ = false;
};

}  // namespace blocks
