// FrmBlkKsn, the caisson and cellular block dialog "ケーソン詳細設定" / "セルラー詳細設定":
// page 1 name, footing, unit weights, cell counts and placement; page 2 member and cell
// dimensions with the sketch, head band and pitches; page 3 the fill layers. 終了 checks
// and stores the block, 取消 and the close box write nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "blocks/caisson/ksn_fill_grid.h"
#include "blocks/caisson/ksn_logic.h"
#include "blocks/caisson/ksn_sketch.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"

namespace blocks {

// The entry of ShowBlockDialog for kinds 2 (caisson) and 3 (cellular): refuses a block
// with more fill layers than the dialog edits, else shows FrmBlkKsn modally.
void ShowCaissonDialog(model::DesignModel& m, geometry::FigureView& view,
                       geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                       int kind);

class FrmBlkKsn : public plat::qt::Form {
 public:
  // The slot is view.CurrentBlock; `kind` 2 or 3 chooses caisson or cellular for a new
  // block (an edit takes the slot's type code).
  FrmBlkKsn(model::DesignModel& m, geometry::FigureView& view, geometry::FillWorkTable& work,
            bool register_new, int kind);
  ~FrmBlkKsn() override;

  // Dialog state.
  int16_t blk_sw = 0, blk_no = 0, fra_no = 0, label_sw = -1, acr_no = -1, alg_no = -1;
  int16_t grd_sw = 0, thk_sw = 0, wal_sw = 0, lin_no = -1, pic_sw = 0;
  double eff_thk = 0, lin_val = 0;
  // True once 終了 has written the block.
  bool Stored() const { return stored_; }

  void Form_Load();
  void cbo_KS1_Click(int index);
  void cmd_fm2_Click(int index);
  void Command1_Click();
  void Option1_Click(int index);
  void Option2_Click(int index);
  void txt_KS2_GotFocus(int k);
  void txt_KS2_LostFocus(int k);
  void txt_KS2_Change(int k);
  void txt_KSH_GotFocus(int k);
  void txt_KSH_LostFocus(int k);
  void txt_KSRot_Change();
  void KsnSumCellsAcross();
  void KsnSumCellsAlong();
  void KsnLayoutCellInputs(bool wide);
  void PaintSketch();
  // The entries as 終了 reads them.
  KsnEntries Entries() const;
  KsnSketchInput SketchInput() const;

  plat::qt::ControlArray<plat::qt::Frame> fra_fm2{"fra_fm2"};
  plat::qt::ControlArray<plat::qt::Frame> fra_KS{
      "fra_KS"};  // 0 members, 1-2 cells, 3 head band, 4 pitches, 5 side walls, 6 thickness mode, 7
                  // legend
  std::unique_ptr<plat::qt::PictureBox> pic_KS1, pic_KS2, pic_KS3;
  plat::qt::ControlArray<plat::qt::TextBox> txt_KS1{"txt_KS1"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_KS2{"txt_KS2"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_KSH{"txt_KSH"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_KSRot{"txt_KSRot"};
  plat::qt::ControlArray<plat::qt::ComboBox> cbo_KS1{"cbo_KS1"};
  plat::qt::ControlArray<plat::qt::Label> lbl_KS1{"lbl_KS1"};
  plat::qt::ControlArray<plat::qt::Label> lbl_KS2{"lbl_KS2"};
  plat::qt::ControlArray<plat::qt::Label> lbl_KS2A{"lbl_KS2A"};
  plat::qt::ControlArray<plat::qt::Label> lbl_KS2B{"lbl_KS2B"};
  plat::qt::ControlArray<plat::qt::Label> lbl_KSH{"lbl_KSH"};
  plat::qt::ControlArray<plat::qt::Label> lbl_KSRot{"lbl_KSRot"};
  std::unique_ptr<plat::qt::Label> lbl_KSRotA;
  plat::qt::ControlArray<plat::qt::Label> Lbl_KS3{"Lbl_KS3"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_SubSw{"Lbl_SubSw"};
  std::unique_ptr<plat::qt::Label> lbl_Hint;
  std::unique_ptr<plat::qt::InputGrid> Aflg_Ks;
  std::unique_ptr<plat::qt::FlexGrid> MSFlexGrid1;
  plat::qt::ControlArray<plat::qt::OptionButton> Option1{"Option1"};
  plat::qt::ControlArray<plat::qt::OptionButton> Option2{"Option2"};
  plat::qt::ControlArray<plat::qt::OptionButton> Option3{"Option3"};
  std::unique_ptr<plat::qt::CommandButton> Command1;
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_fm2{"cmd_fm2"};

 private:
  void Build();
  void BuildPage1();
  void BuildPage2();
  void BuildPage3();
  void OpenExisting();
  void OpenNew();
  void ChangeCount(int which);
  void RefreshCellSum(bool across);
  void RecomputeEffThk();
  KsnFillGrids Grids();
  int CountAcross() const;
  int CountAlong() const;

  model::DesignModel& m_;
  geometry::FigureView& view_;
  geometry::FillWorkTable& work_;
  int slot_;
  bool register_new_;
  int kind_;
  KsnOptions opt_;
  bool loading_ = false;
  bool stored_ = false;
};

}  // namespace blocks
