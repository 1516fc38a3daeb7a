// FrmTrialSp "寸法トライアル": the modal dialog of the dimension trial. It prepares the model
// and its own tables when it loads, steps through the study points, lets the user choose
// elements with the mouse, runs the trial ("トライアル") with the result grid shown beside
// the picture, opens the result table, and when it closes keeps the changed wall ("適用")
// or gives the model back from VXMJKN.STR ("キャンセル", the close box).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "checks_trials/trial_data.h"
#include "checks_trials/trial_loop.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"

namespace trials {

// The dialog's width without and (plus the grid's) with the grid shown.
inline constexpr int kTrialDialogWidth = 12000;

class FrmTrialSp : public plat::qt::Form, private TrialHost {
 public:
  FrmTrialSp(model::DesignModel& m, std::filesystem::path program_folder);
  ~FrmTrialSp() override;
  // True once closed with "適用": the model keeps the dialog's changes.
  bool Applied() const { return applied_; }

  void Form_Load();
  void CmnKntDsp_Click(int index);
  void CmdEleClear_Click();
  void CmdTrial_Click();
  void CmdResult_Click();
  void CmdEnd_Click(int index);
  void Form_QueryUnload(bool& cancel, int mode);
  void Form_Unload();
  // The model from VXMJKN.STR, read into a fresh copy that replaces it only when whole;
  // when the snapshot cannot be read, the model as the dialog found it.
  void RestoreWallSnapshot();
  // The trial picture drawn anew from the model and the session, with one painter.
  void RepaintTrialPicture();
  // The mouse tools: element modes, zoom and fit, the picture's mouse state machine and
  // the scroll bars.
  void Option1_Click(int index);
  void Option2_Click(int index);
  void SptPic_MouseDown(int button, int shift, double x, double y);
  void HScrl_Change();
  void VScrl_Change();
  void ShowTrialModeMessage();

  // Controls, as the form names them.
  std::unique_ptr<plat::qt::PictureBox> SptPic;
  std::unique_ptr<plat::qt::ScrollBar> HScrl, VScrl;
  plat::qt::ControlArray<plat::qt::OptionButton> Option2{"Option2"};
  std::unique_ptr<plat::qt::Frame> Frame1;
  plat::qt::ControlArray<plat::qt::OptionButton> Option1{"Option1"};
  std::unique_ptr<plat::qt::CommandButton> CmdEleClear;
  plat::qt::ControlArray<plat::qt::Label> Label1{"Label1"};
  plat::qt::ControlArray<plat::qt::CommandButton> CmnKntDsp{"CmnKntDsp"};
  plat::qt::ControlArray<plat::qt::TextBox> Text1{"Text1"};
  std::unique_ptr<plat::qt::CheckBox> Check1;
  std::unique_ptr<plat::qt::CommandButton> CmdTrial, CmdResult;
  plat::qt::ControlArray<plat::qt::CommandButton> CmdEnd{"CmdEnd"};
  std::unique_ptr<plat::qt::FlexGrid> GridA;
  std::unique_ptr<plat::qt::Label> Lbl_Msg;

  // The dialog's state beside the model.
  TrialSession Session;
  geometry::FigureView TrialView;
  // True while a trial runs: buttons, mouse tools and the close box do nothing.
  bool Running() const { return running_; }

 private:
  // TrialHost
  std::string CountText() override;
  std::string PitchText() override;
  bool JudgeTicked() override;
  void ShowStudyPoint(int16_t point) override;
  void Repaint() override;
  void Widen(bool wide) override;
  void ShowGrid(const TrialGrid& grid) override;
  int RunEngine(model::DesignModel& m) override;
  TrialReadStatus ReadResults(TrialResultTable& table) override;
  // The runs replace the program folder's results: the summary's typed values are asked
  // about, and every file of the last run goes, as before a run of the main window.
  bool BeginEngineRuns() override;

  void LayoutGrid();

  model::DesignModel& m_;
  std::filesystem::path folder_;
  std::unique_ptr<model::DesignModel> at_load_;  // the model before the dialog changed it
  bool running_ = false;
  bool applied_ = false;
  // Where the narrow dialog stood (pixels of its frame) while the trial has it moved to
  // keep the wide one on the screen.
  std::optional<std::pair<int, int>> narrow_place_;
};

// The dialog modally over `owner`, centred on it; true when closed with "適用".
bool ShowDimensionTrialDialog(model::DesignModel& m, const std::filesystem::path& program_folder,
                              plat::qt::Form& owner);

// Installs the dialog as the main window's dimension-trial window.
void RegisterDimensionTrialWindow();

}  // namespace trials
