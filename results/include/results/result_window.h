// frmDispResult: the modal window "計算結果", one tab per calculated case and the
// tsunami tab, filled from the result files of the program folder.
#pragma once

#include <filesystem>
#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"
#include "results/display_records.h"
#include "results/tsunami_records.h"

namespace results {

using plat::qt::CheckBox;
using plat::qt::CommandButton;
using plat::qt::FlexGrid;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::TabStrip;

class frmDispResult : public plat::qt::Form {
 public:
  frmDispResult(const model::DesignModel& m, std::filesystem::path program_folder);
  ~frmDispResult() override;

  // The grids' shape and headings for the run; then the two headings of the open case.
  void LayoutResultGrids(int index);
  void SetEccentricityHeadings(int c);
  void FillCaseTab(int c);
  void FillTsunamiTab();

  const DisplayResults& Records() const { return *records_; }
  // After Load: VXMRES.DAT or VXMRES_T.DAT was read (a missing or damaged one alone
  // leaves nothing to show).
  bool Readable() const { return results_read_ || tsunami_read_; }

  std::unique_ptr<TabStrip> SSTabA;
  std::unique_ptr<Frame> Frame1, Frame2;
  std::unique_ptr<Label> lblP, Lbl_Ank, Lbl_Fkt, Lbl_AnkT;
  // kBehindHeelNote, below the case frame while the open case marks a verdict with it.
  std::unique_ptr<Label> Lbl_Heel;
  std::unique_ptr<FlexGrid> grd1, grd2, Grd3, AGridT;
  std::unique_ptr<CheckBox> Chk_Snk;
  std::array<std::unique_ptr<Label>, 3> Label1;
  std::unique_ptr<CommandButton> cmdClose;

 private:
  void Form_Load();
  void SSTabA_Click();
  void FillGrd1(int c, bool infill);
  void FillGrd3(int c);
  void FillGrd2(int c);

  const model::DesignModel& m_;
  std::filesystem::path folder_;
  std::unique_ptr<DisplayResults> records_;
  TsunamiResults tsunami_;
  bool results_read_ = false;
  bool tsunami_read_ = false;
  bool anchor_shown_ = false;
  // Per case and variant: the reaction's resultant behind the heel (VXMHSK.DAT; without
  // a readable one nothing is marked).
  std::array<std::array<bool, 2>, kCaseSlots> behind_heel_{};
  bool BehindHeel(int c, int v) const;
  // "OK" or "OUT" of a verdict resting on variant v's reaction, marked when behind the heel.
  void MarkBehindHeel(FlexGrid& g, int row, int col, int c, int v);
};

}  // namespace results
