// FrmBlkLbk, the L-shaped block dialog "Ｌ型ブロックの詳細設定": page 0 basic data, page 1
// dimensions with the dimension picture of the shape, page 2 the backfill layers.
// 終了 checks and stores the block, 取消 and the close box write nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "blocks/lblock/lbk_logic.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"

namespace blocks {

// The entry of ShowBlockDialog for kind 4: refuses a block with more backfill layers
// than the dialog shows, else shows FrmBlkLbk modally.
void ShowLBlockDialog(model::DesignModel& m, geometry::FigureView& view,
                      geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                      int kind);

// The dimension picture of a shape type and counterfort count (1 or 2), drawn on a black
// ground with the dimension symbols of the dialog; `picture` 1-11 as the dialog numbers
// them (1-4 the backfill pictures).
void LbkDrawPicture(plat::Canvas& c, int picture, int width, int height);
// The picture numbers of page 1 and page 2 for a shape type and count.
int LbkDimensionPicture(int shape_type, int count);

class FrmBlkLbk : public plat::qt::Form {
 public:
  FrmBlkLbk(model::DesignModel& m, geometry::FigureView& view, geometry::FillWorkTable& work,
            bool register_new);

  int16_t fra_no = 0, blk_sw = 0, label_sw = -1;
  bool Stored() const { return stored_; }

  void Form_Load();
  void cbo_LB1_Click();
  void cmd_fm3_Click(int index);
  void txt_LB1_LostFocus(int index);
  void LbkSetupBackfillGrid();
  void LbkReadBackfillGrid();
  void LayerSum();
  LbkEntries Entries() const;
  std::vector<LbkLayerRow> GridRows() const;

  plat::qt::ControlArray<plat::qt::Frame> fra_fm3{"fra_fm3"};
  std::unique_ptr<plat::qt::PictureBox> pic_LB1, pic_LB2, pic_LB3;
  plat::qt::ControlArray<plat::qt::TextBox> txt_LB1{"txt_LB1"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_LB2{"txt_LB2"};
  plat::qt::ControlArray<plat::qt::Label> lbl_LB1{"lbl_LB1"};
  plat::qt::ControlArray<plat::qt::Label> lbl_LB2{"lbl_LB2"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_LB3{"Lbl_LB3"};
  plat::qt::ControlArray<plat::qt::Label> lbl_Note{"lbl_Note"};
  std::unique_ptr<plat::qt::Label> Lbl_Msg;
  std::unique_ptr<plat::qt::ComboBox> cbo_LB1, cbo_LBNo, Cbo_LB_GmTp;
  std::unique_ptr<plat::qt::InputGrid> Aflg_LB;
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_fm3{"cmd_fm3"};

 private:
  void Build();
  int Count() const;
  model::DesignModel& m_;
  geometry::FillWorkTable& work_;
  int slot_;
  bool register_new_;
  bool loading_ = false;
  bool stored_ = false;
};

}  // namespace blocks
