// FrmBlkKuk, the dialog of a rectangular block ("矩形形状ブロックの詳細設定") or a vertical
// wave-absorbing block ("直立消波ブロックの詳細設定"): one frame per kind, 終了 checks,
// asks and stores, 取消 and the close box write nothing.
#pragma once

#include <cstdint>

#include "blocks/rect/kuk_logic.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace blocks {

// The entry of ShowBlockDialog for kinds 1 (rectangle) and 5 (vertical wave-absorbing).
void ShowRectDialog(model::DesignModel& m, geometry::FigureView& view,
                    geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                    int kind);

class FrmBlkKuk : public plat::qt::Form {
 public:
  FrmBlkKuk(model::DesignModel& m, geometry::FigureView& view, bool register_new, int kind);

  int16_t blk_sw = 0, blk_no = 0, label_sw = -1;
  bool Stored() const { return stored_; }

  void Form_Load();
  void cmd_gm_Click(int index);
  void Btn_Tn_Click(int index);
  KukEntries Entries() const;

  plat::qt::ControlArray<plat::qt::Frame> fra_gm{"fra_gm"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_RA{"txt_RA"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_RB{"txt_RB"};
  plat::qt::ControlArray<plat::qt::Label> lbl_RA{"lbl_RA"};
  plat::qt::ControlArray<plat::qt::Label> lbl_RB{"lbl_RB"};
  std::unique_ptr<plat::qt::ComboBox> cbo_RA, Cbo_RA_GmTp, cbo_RB, Cbo_RB_GmTp;
  plat::qt::ControlArray<plat::qt::CommandButton> Btn_Tn{"Btn_Tn"};
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_gm{"cmd_gm"};

 private:
  void Build();
  model::DesignModel& m_;
  int slot_;
  bool register_new_;
  int kind_;
  bool stored_ = false;
};

}  // namespace blocks
