// FrmBlkNin, the polygon block dialog "任意形状ブロックの詳細設定": the block's values, the
// vertex grid relative to the reference point and a preview of the polygon as typed.
// 終了 puts the vertices in clockwise order and stores; 取消 and the close box write
// nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "blocks/polygon/nin_logic.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"

namespace blocks {

// The entry of ShowBlockDialog for kind 0: refuses a block with more vertices than the
// grid holds, else shows FrmBlkNin modally.
void ShowPolygonDialog(model::DesignModel& m, geometry::FigureView& view,
                       geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                       int kind);

class FrmBlkNin : public plat::qt::Form {
 public:
  FrmBlkNin(model::DesignModel& m, geometry::FigureView& view, geometry::FillWorkTable& work,
            bool register_new);

  int16_t blk_sw = 0, label_sw = -1;
  NinExtent pv;
  bool Stored() const { return stored_; }

  void Form_Load();
  void cmd_NB_Click(int index);
  void Command1_Click();
  void Btn_Tn_Click(int index);
  void Aflg_NB_Edited();
  void pic_NB_Paint();
  void pic_NB_MouseMove(double x, double y);
  NinEntries Entries() const;

  std::unique_ptr<plat::qt::PictureBox> pic_NB;
  std::unique_ptr<plat::qt::TextBox> Text1;
  plat::qt::ControlArray<plat::qt::Label> Label2{"Label2"};
  plat::qt::ControlArray<plat::qt::Frame> fra_NB{"fra_NB"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_NB{"txt_NB"};
  plat::qt::ControlArray<plat::qt::Label> lbl_NB{"lbl_NB"};
  plat::qt::ControlArray<plat::qt::CommandButton> Btn_Tn{"Btn_Tn"};
  std::unique_ptr<plat::qt::CommandButton> Command1;
  std::unique_ptr<plat::qt::ComboBox> cbo_BNo, Cbo_GmTp;
  std::unique_ptr<plat::qt::InputGrid> Aflg_NB;
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_NB{"cmd_NB"};

 private:
  void Build();
  void ReadGrid();
  model::DesignModel& m_;
  geometry::FillWorkTable& work_;
  int slot_;
  bool register_new_;
  bool stored_ = false;
};

}  // namespace blocks
