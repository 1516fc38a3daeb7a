// Input page 0 "設計条件": the design conditions of the data set on eight sub-tabs (basis,
// cases and safety factors; surcharge and embankment; earth pressure; water and wave
// pressure; bearing reaction; wall body; anchors; report options) and the surcharge grid.
// The show only sets control values (their handlers run as for a user's action); the
// store reads every control back into the model, whichever sub-tab is visible.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/options.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/grids.h"

namespace mainwindow {
class Form1;
}

namespace pages {

// ---- bindings as plain functions -------------------------------------------------------

// The number a page's box or cell holds: the leading number of the text; a text that reads
// as infinite ("1E400") counts as no number, 0, so no page stores a value the data file
// refuses.
double BoxNumber(std::string_view text);

// The job name as stored: blanks trimmed at both ends, then every CR LF pair, then every
// remaining CR, then every remaining LF removed.
std::string CleanJobName(std::string_view text);

// The anchor angle as stored: a magnitude below 0.0001 becomes 1.0.
double StoredAnchorAngle(double angle);

// One surcharge layer row of the cellular pull-out check: top, bottom, weight above water,
// weight under water.
using CellularLayerRow = std::array<double, 4>;
// Writes the retained rows (top above bottom by at least 0.0001, one unit weight at least
// 0.0001) to entries 0 .. n-1 of the four layer arrays, zeroes entries 0-2 first and sets
// the layer count to n.
void StoreCellularLayers(model::DesignModel& m, const std::array<CellularLayerRow, 3>& rows);

// The surcharge strips as the grid reads and fills them.
struct SurchargeStrips {
  std::array<double, 5> xmin{};
  std::array<double, 5> xmax{};
  model::Arr3<double, 5, 5, 5> intensity{};  // [strip][tide level][state]
};
SurchargeStrips SurchargeStripsOf(const model::DesignModel& m);
void PutSurchargeStrips(model::DesignModel& m, const SurchargeStrips& s);

// ---- hints and input checks as plain functions (conditions_hints.cpp) ------------------

// The hint of an R.W.L. box: the difference to H.W.L. with its thirds, or the level itself
// when the difference is below 0.0001.
std::string RwlReferenceText(double level, double hwl);

// The text rewritten with the pattern when it reads wholly as a number; any other text,
// the empty text included, as typed.
std::string FormatTyped(const std::string& text, const char* pattern);

// The messages refusing a name of txt_gm1(index) (3, 17: tide levels, whose names go into
// file names; 21-23: push-wave levels), in the order they are shown; empty when it passes.
std::vector<std::string> TideNameMessages(int index, const std::string& text);

// The message refusing an anchor angle (0.0001 to 179.999 pass); empty when it passes.
std::string AnchorAngleMessage(const std::string& text);

// Draws explanation figure `figure` (1-5, 7-12) of the page on a 285-pixel-wide picture.
void DrawConditionsFigure(plat::Canvas& c, int figure);

// ---- the page -----------------------------------------------------------------------

class DesignConditionsPage {
 public:
  void Build(mainwindow::Form1& form);
  // SETEKIDO.DAT shows the liquefaction controls, SETDTTEI.DAT the reduction button.
  void ApplyOptions(const mainwindow::ProgramOptions& options);
  // The page-0 rule of the window's resize.
  void Layout();

  void ShowDesignConditions();
  void StoreDesignConditions();

  // The surcharge grid: layout 1 per case, any other value grouped.
  void ShowSurchargeGrid(int layout);
  void StoreSurchargeGrid(int layout);
  void opt_gm2_Click(int index);
  void Aflg_gm2_Scrolled(int top_row, int left_col);
  // The layout the grid was last laid out in.
  int SurchargeLayout() const { return surcharge_layout_; }

  // The crown height taken on the wall-composition page.
  void ShowCrownLevel(double level);

  // ---- the enabling rules (conditions_rules.cpp) ----
  void opt_gm1_Click(int index);
  void Opt_AGm_Click(int index);
  void Chk_KntPtn_Click(int index);
  void Chk_TNT_Click();
  void Opt_Anka_Click(int index);
  void Cmd_AGm_Click();
  void Cmd_Dat_Click();
  void Cmd_DtTei_Click();

  // ---- hints, figures and input checks (conditions_hints.cpp) ----
  void Chk_KntPtn_MouseMove(int index);
  void Frame3_MouseMove();
  void fra_gm1_MouseMove(int index);
  void Fra_Anka_MouseMove(int index);
  void fra_a_MouseMove(int index);
  void opt_a_MouseMove(int index);
  void fra_e_MouseMove(int index);
  void fra_b_MouseMove(int index);
  void opt_Fuyo_MouseMove(int index);
  void opt_gm1_GotFocus(int index);
  void opt_e_GotFocus(int index);
  void Opt_gm1B_GotFocus(int index);
  void txt_gm1_GotFocus(int index);
  void txt_gm2_GotFocus(int index);
  void Txt_Anka_GotFocus(int index);
  void txt_gm1_LostFocus(int index);
  void txt_gm2_LostFocus(int index);
  void Txt_Anka_LostFocus(int index);
  void Txt_seru_LostFocus(int index);
  void Txt_a_LostFocus();
  void txt_gm1_Validate(int index, bool& cancel);
  void Txt_Anka_Validate(bool& cancel);
  // The explanation figure (1-based, 0 none yet) that pic_a(box) shows.
  int FigureShown(int box) const { return figure_[box]; }
  std::unique_ptr<plat::qt::PictureBox> pic_a[3];

  // States of controls on other pages that page 0 decides: the per-point anchor tension
  // switches and the liquefied-layer box. The pages take them when built and follow the
  // two events.
  bool AnchorTensionChoice() const { return anchor_tension_choice_; }
  bool LiquefiedMark() const { return liquefied_mark_; }
  std::function<void(bool)> AnchorTensionChoiceChanged, LiquefiedMarkChanged;

  // ---- controls, under the system's names ----
  plat::qt::ControlArray<plat::qt::Frame> fra_gm1{"fra_gm1"}, fra_gm2{"fra_gm2"}, fra_a{"fra_a"},
      fra_b{"fra_b"}, fra_c{"fra_c"}, fra_e{"fra_e"}, Fra_Seru{"Fra_Seru"}, Fra_Anka{"Fra_Anka"};
  std::unique_ptr<plat::qt::Frame> Fra_AGm, Frame1, Frame3;
  plat::qt::ControlArray<plat::qt::Label> lbl_gm1{"lbl_gm1"}, lbl_gm2{"lbl_gm2"}, Label1{"Label1"},
      lbl_a{"lbl_a"}, lbl_seru{"lbl_seru"}, lbl_Anka{"lbl_Anka"};
  // Headings and row labels the page names no control for.
  plat::qt::ControlArray<plat::qt::Label> lbl_head{"lbl_head"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_gm1{"txt_gm1"}, txt_gm2{"txt_gm2"},
      txt_gm1B{"txt_gm1B"}, Txt_seru{"Txt_seru"}, Txt_Anka{"Txt_Anka"};
  std::unique_ptr<plat::qt::TextBox> Txt_a;
  plat::qt::ControlArray<plat::qt::OptionButton> opt_gm1{"opt_gm1"}, Opt_AGm{"Opt_AGm"},
      opt_gm2{"opt_gm2"}, opt_a{"opt_a"}, opt_b{"opt_b"}, opt_e{"opt_e"}, opt_Fuyo{"opt_Fuyo"},
      Opt_gm1B{"Opt_gm1B"}, Opt_Seru{"Opt_Seru"}, Opt_Anka{"Opt_Anka"};
  plat::qt::ControlArray<plat::qt::CheckBox> Chk_KntPtn{"Chk_KntPtn"}, Chk_gm1B{"Chk_gm1B"};
  std::unique_ptr<plat::qt::CheckBox> Chk_AGm, Chk_TNT, Chk_gm1;
  plat::qt::ControlArray<plat::qt::ComboBox> Cbo_gm1{"Cbo_gm1"};
  std::unique_ptr<plat::qt::CommandButton> Cmd_AGm, Cmd_Dat, Cmd_DtTei;
  std::unique_ptr<plat::qt::FlexGrid> FLG_Jsk;
  std::unique_ptr<plat::qt::InputGrid> Aflg_gm2;

 private:
  void BuildBasis(plat::qt::Parent page);
  void BuildSurcharge(plat::qt::Parent page);
  void BuildEarthPressure(plat::qt::Parent page);
  void BuildWaterPressure(plat::qt::Parent page);
  void BuildBearing(plat::qt::Parent page);
  void BuildWallBody(plat::qt::Parent page);
  void BuildAnchors(plat::qt::Parent page);
  void BuildReports(plat::qt::Parent page);
  void ShowSurchargeHeader(bool per_case);
  void FillSurchargeGrid(const SurchargeStrips& s, bool per_case);
  SurchargeStrips ReadSurchargeGrid(SurchargeStrips base, bool per_case);

  void ConnectRules();
  void ConnectHints();
  void Hint(std::string_view text);
  void ShowExplanation(int box, int figure);
  // The store's repeat of the box checks: false (message shown) when the box is refused.
  bool NameStorable(int index);
  bool AngleStorable();
  // True when message is not empty; shows it unless this text was reported already.
  bool Refused(int key, const std::string& text, const std::string& message);
  void UpdateSafetyFactorTable();
  void UpdateTsunamiCaseFrame();
  void UpdateAnchorFrames();
  void ShowAllowableLoadFrame(bool h30);
  void ShowLiquefactionControls(bool on);
  void EnableUpliftFrame();
  // Settings a change of standard or method may switch off, and the box that lists those
  // it did (nothing while the show fills the page).
  struct ClearableSettings {
    bool anchor, eccentricity_check, push_cases;
  };
  bool PushCaseTicked() const;
  void SayCleared(const std::string& choice, const ClearableSettings& was);
  // After the show: the rules once more on the values shown, the conflicts included.
  void ApplyRulesAfterShow();

  mainwindow::Form1* form_ = nullptr;
  int surcharge_layout_ = 0;
  // While the show fills the page the conflict checks wait (they would compare a freshly
  // shown option with the previous data set's partner and switch the stored one off).
  bool showing_ = false;
  bool anchor_tension_choice_ = false;
  bool liquefied_mark_ = false;
  bool liquefaction_option_ = false;  // SETEKIDO.DAT in the program folder
  bool switching_standard_ = false;   // the method follows a change of standard
  bool applying_shown_ = false;       // the rules run on the values a show filled in
  std::array<int, 3> figure_{};
  std::map<int, std::string> reported_;  // refused text by box (-1 the anchor angle)
};

}  // namespace pages
