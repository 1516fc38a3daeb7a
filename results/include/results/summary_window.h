// frmMatom: the modal window "検討結果のまとめ", every check of the last run case by case
// and ground section by ground section, with the slip factors and row captions the user
// types; 帳票作成 saves them (VXMMTM.DAT) and writes the summary report.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "results/summary_files.h"
#include "results/summary_records.h"

namespace results {

// The dialog "小数点以下桁数": one, two or three decimals for the summary's page (three
// preset; its close box keeps the preset).
class FrmFiguresDialog : public plat::qt::Form {
 public:
  FrmFiguresDialog();
  ~FrmFiguresDialog() override;
  // The first option set, 1 to 3.
  int Decimals() const;

  plat::qt::ControlArray<plat::qt::OptionButton> Opt{"Opt"};
  std::unique_ptr<plat::qt::CommandButton> CmdOK;
};

class frmMatom : public plat::qt::Form {
 public:
  using Label = plat::qt::Label;
  using TextBox = plat::qt::TextBox;
  template <class T>
  using Array = plat::qt::ControlArray<T>;

  frmMatom(const model::DesignModel& m, std::filesystem::path program_folder);
  ~frmMatom() override;

  // False after a required file was missing or damaged (reported): not to be shown.
  bool Readable() const { return st_->ReadOk; }
  SummaryState& State() { return *st_; }
  // What the window, its strips and buttons grow by where the case strip's two tab rows
  // are taller than the form leaves them.
  int TabRowGrowth() const { return grow_; }
  const SummaryState& State() const { return *st_; }

  void RefreshSummaryView();
  void RedrawSummaryRows(int offset);
  void ShowSummaryLevelRow(int point, int offset);
  void ShowSummaryBearing();
  void ShowSummaryEccentricLoad();
  void ShowSummarySlipInputs();
  void SetSummaryRowVisibility();
  void StoreSummaryInputs();

  std::unique_ptr<plat::qt::TabStrip> STabA, STabB;
  std::unique_ptr<plat::qt::Frame> FraMtm, Frame1, Frame2;
  Array<Label> LblKK{"LblKK"}, LblLKL{"LblLKL"}, LblLKR{"LblLKR"}, LblLKSign{"LblLKSign"};
  Array<Label> LblRKL{"LblRKL"}, LblRKR{"LblRKR"}, LblRKSign{"LblRKSign"};
  Array<Label> LblKT{"LblKT"}, LblLTL{"LblLTL"}, LblLTR{"LblLTR"}, LblLTSign{"LblLTSign"};
  Array<Label> LblRTL{"LblRTL"}, LblRTR{"LblRTR"}, LblRTSign{"LblRTSign"};
  Array<Label> LblKTe{"LblKTe"}, LblLTeL{"LblLTeL"}, LblLTeR{"LblLTeR"}, LblLTeSign{"LblLTeSign"};
  Array<Label> LblRTeL{"LblRTeL"}, LblRTeR{"LblRTeR"}, LblRTeSign{"LblRTeSign"};
  Array<Label> LblLSL{"LblLSL"}, LblLSR{"LblLSR"}, LblLSSign{"LblLSSign"};
  Array<Label> LblRSL{"LblRSL"}, LblRSR{"LblRSR"}, LblRSSign{"LblRSSign"};
  Array<Label> LblL{"LblL"}, LblR{"LblR"};
  Array<Label> LblLLSign{"LblLLSign"}, LblRLSign{"LblRLSign"};
  // kBehindHeelMark beside bearing rows 0-2 and the eccentric load (3) of each column, and
  // the note below the tab strip.
  Array<Label> LblLHeel{"LblLHeel"}, LblRHeel{"LblRHeel"};
  std::unique_ptr<Label> LblHeelNote;
  Array<TextBox> TxtC{"TxtC"}, TxtLLL{"TxtLLL"}, TxtLLR{"TxtLLR"}, TxtRLL{"TxtRLL"}, TxtRLR{"TxtRLR"};
  std::unique_ptr<plat::qt::ScrollBar> VsbK, VsbT, VsbTe;
  std::unique_ptr<plat::qt::CommandButton> CmdMake, CmdCancel;

 private:
  void Form_Load();
  bool ReadFiles();
  void LayOut();
  void CaseTabChanged();
  void SectionTabChanged();
  void ScrollTo(int value);
  void CmdMake_Click();
  void SlipBoxLeft(int column, int row, TextBox& box);
  void BuildFrames();

  const model::DesignModel& m_;
  std::filesystem::path folder_;
  std::unique_ptr<SummaryState> st_;
  std::vector<std::unique_ptr<Label>> fixed_;  // headings and ruling lines
  int grow_ = 0;
};

}  // namespace results
