// frmSuberi "直線すべりの検討": the load rows of the last run in a grid, the mound, block and
// factor inputs below it; 計  算 checks, calculates, shows and writes the page, the .SBL
// inputs and VXMSBL.DAT; the VRN button hands the rows to the slope-stability export.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "checks_sliding/straight_sliding.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"

namespace sliding {

// The grid of the rows: only V and H (columns 2 and 3) take typing.
class SlidingGrid : public plat::qt::InputGrid {
 public:
  using InputGrid::InputGrid;

 protected:
  bool CellEditable(int row, int col) const override;
};

class frmSuberi : public plat::qt::Form {
 public:
  // m and view as the main window holds them (the default wall base comes from a copy);
  // files in the program folder and beside the data set (ExportBase).
  frmSuberi(const model::DesignModel& m, const geometry::FigureView& view,
            std::filesystem::path program_folder);

  void Form_Load();
  void Command2_Click();  // 計  算
  void Command3_Click();  // VRN
  void Command1_Click();  // 終  了
  void Txt_Sbr_GotFocus(int index);
  void Txt_Sbr_LostFocus(int index);
  void FillSlidingGrid();

  // False when the eccentric-load table was found damaged on loading (the box was shown):
  // the dialog is not to be shown.
  bool Usable() const { return usable_; }
  const model::DesignModel& Model() const { return m_; }
  const SlidingRecords& Records() const { return records_; }
  SlidingRecords& Records() { return records_; }
  // <data path>.SBL.
  std::filesystem::path InputsFile() const;

  plat::qt::ControlArray<plat::qt::TextBox> Txt_Sbr{"Txt_Sbr"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_Sbr{"Lbl_Sbr"};
  plat::qt::ControlArray<plat::qt::Label> Label1{"Label1"};
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_Sbr{"Opt_Sbr"};
  std::unique_ptr<plat::qt::Frame> Frame1, Frame2;
  std::unique_ptr<plat::qt::CommandButton> Command1, Command2, Command3;
  std::unique_ptr<SlidingGrid> QELGrd;

 private:
  void ShowInputs(const SlidingInputs& in);
  SlidingInputs StoreInputs() const;
  void TakeGridLoads();
  void LayOutFrame1();
  void FitGridColumns();

  const model::DesignModel& m_;
  double base_level_ = 0;
  std::filesystem::path folder_;
  SlidingRecords records_;
  bool usable_ = true;
};

}  // namespace sliding
