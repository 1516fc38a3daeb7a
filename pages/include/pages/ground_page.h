// Input page 1 "地盤条件": sub-tab 0 lists up to five ground sections with their types;
// sub-tabs 1-5 share one section-detail frame with the constants of the open section, a
// schematic of its type and a legend of the surface levels below the wall bottom. The page
// edits the model's working copy of the sections; a section's type waits in its label on
// sub-tab 0 until the page store, which compacts the typed sections to the front.
#pragma once

#include <memory>

#include "mainwindow/options.h"
#include "model/design_model.h"
#include "platform/canvas.h"
#include "platform_qt/controls.h"

namespace mainwindow {
class Form1;
}

namespace pages {

// The texts of the section labels (and captions of opt_gm3(type + 4)) by GroundType code.
const char* GroundTypeText(int type);
// φ from the mean N-value by the formula of list index `formula` of cbo_gm4; 0 for the
// entered value, the overburden formula and no formula.
double PhiFromMeanN(int formula, double n);
// Nγ and Nq of the sandy ground from φ: the factor table when `computed` is false, the
// formulas otherwise.
void SandFactors(const model::DesignModel& m, double phi, bool computed, double& n_gamma,
                 double& n_q);
// The status-bar hint of a field (0-38) or of codes 41-43; empty for every other code.
const char* GroundFieldHint(int code);
// Picture n (1-5, 8-10) of the section schematics, drawn over a w x h twips surface.
void DrawGroundPicture(plat::Canvas& c, int picture, double w, double h);

class GroundPage {
 public:
  void Build(mainwindow::Form1& form);
  void ApplyOptions(const mainwindow::ProgramOptions& o);

  // The page protocol.
  void ShowGroundSections();
  void StoreGroundSections();
  void ShowGroundSection(int s);
  void StoreGroundSection(int s);
  void ShowGroundFigure(int t);
  void LayoutGroundLevels(int t);

  // Handlers.
  void cbo_gm3_Click();
  void opt_gm3_Click(int index);
  void lbl_gm3_Change(int index);
  void cbo_gm4_Click();
  void Opt_Jb_NrNq_Click(int index);
  void cmd_gm4_Click(int index);
  void txt_gm4_Change(int index);
  void txt_gm4_LostFocus(int index);
  void txt_gm4_GotFocus(int index);
  void cbo_gm4_GotFocus();
  void cmd_gm4_GotFocus(int index);
  void Fra_Jb_NrNq_MouseMove();
  void ShowGroundFieldHint(int code);

  // The picture of img_lst3 that pic_gm4 shows (0 none yet).
  int Picture() const { return picture_; }

  // Sub-tab 0.
  plat::qt::ControlArray<plat::qt::Label> lbl_gm3{"lbl_gm3"};
  std::unique_ptr<plat::qt::ComboBox> cbo_gm3;
  plat::qt::ControlArray<plat::qt::Frame> fra_gm3{"fra_gm3"};
  plat::qt::ControlArray<plat::qt::OptionButton> opt_gm3{"opt_gm3"};
  // The section-detail frame.
  std::unique_ptr<plat::qt::PictureBox> pic_gm4;
  plat::qt::ControlArray<plat::qt::Label> Shp_Sij{"Shp_Sij"};
  plat::qt::ControlArray<plat::qt::Label> Lne_Sij{"Lne_Sij"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_SijNm{"Lbl_SijNm"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_SijLv{"Lbl_SijLv"};
  plat::qt::ControlArray<plat::qt::Frame> fra_gm4{"fra_gm4"};
  plat::qt::ControlArray<plat::qt::Label> lbl_gm4{"lbl_gm4"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_gm4{"txt_gm4"};
  std::unique_ptr<plat::qt::ComboBox> cbo_gm4;
  std::unique_ptr<plat::qt::Frame> Fra_Jb_NrNq;
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_Jb_NrNq{"Opt_Jb_NrNq"};
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_gm4{"Opt_gm4"};
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_gm4{"cmd_gm4"};

 private:
  void BuildSectionList();
  void BuildSectionDetail();
  void BuildSandFrame(plat::qt::Frame& f);
  void BuildScpFrame(plat::qt::Frame& f);
  // A caption label, and a text box 60 twips above it to its right.
  plat::qt::TextBox& Field(plat::qt::Parent parent, int box, const char* caption, int left,
                           int top, int width = 855);
  void Caption(plat::qt::Parent parent, const char* text, int left, int top, int width);
  // Checks an option (a combo index) and runs its handler also when it already held it.
  void Check(plat::qt::OptionButton& o, void (GroundPage::*handler)(int), int index);
  // The show; with keep_open_section the sub-tab stays as it is (the store's show).
  void ShowSections(bool keep_open_section);
  void SandFactorUpdate(double phi);
  void CopyComputed(int box, const plat::qt::Label& computed, const char* pattern);
  void PaintPicture();
  double Value(int box) const;
  model::DesignModel& Model();
  mainwindow::Form1* form_ = nullptr;
  int picture_ = 0;
  int next_caption_ = 40;  // lbl_gm4 indices of the plain captions
  bool fields_loading_ = false;  // groundFieldsLoading
  bool showing_ = false;         // ShowGroundSections runs: the sub-tab switch stores nothing
  bool inclined_plane_ = false;  // KNTLVROT.DAT
};

}  // namespace pages
