// Input page 5 "検討点": sub-tab 0 the check points (position, friction, inclined check
// plane, anchor-tension option, mouse modes, delete, passive resistance), sub-tab 1 their
// earth-pressure action points, sub-tab 2 the backfill soil as one layer or per layer,
// sub-tab 3 the front and rear toe of the backwash wave's negative uplift. All
// sub-tabs work on the figure view's current check point; every field is stored the moment
// it changes, except β and the layer option, which the page's store routine takes.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "mainwindow/options.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"

namespace mainwindow {
class Form1;
}

namespace pages {

// The hint of mode option opt_KT1(i) / opt_KT2(i), nullptr for any other index.
const char* CheckPointModeHint(int index);
const char* ActionPointModeHint(int index);

class CheckPointPage {
 public:
  void Build(mainwindow::Form1& form);
  void ApplyOptions(const mainwindow::ProgramOptions& o);

  // The page protocol.
  void ShowCheckPoints();
  void StoreCheckPoints();
  void RefreshCheckPointTab(int sub_tab);
  // The design-conditions page: the anchor-tension choice is enabled exactly while the
  // anchors are checked per check point; the liquefied mark shows while liquefaction is
  // considered.
  void EnableAnchorTensionChoice(bool on);
  void ShowLiquefiedMark(bool on);
  // The single-layer option as the figure's repaint reads it.
  bool SingleLayer() const;

  // Sub-tab 0.
  void lbl_KT1_Change();
  void cbo_KT1_Click(int i);
  void cmd_KT1_Click();
  void txt_KT1_Change(int i);
  void txt_KT1_LostFocus(int i);
  void cmb_KT1_Change();
  void cmb_KT1_LostFocus();
  void opt_KT1_GotFocus(int i);
  void Opt_TblKnt_Click();
  void Cmd_PpInp_Click();
  void kentou_edit(int button, double x, double y);
  // Sub-tab 1.
  void lbl_KT2_Change(int i);
  void cmd_KT2_Click(int i);
  void txt_KT2_Change(int i);
  void txt_KT2_LostFocus(int i);
  void opt_KT2_GotFocus(int i);
  void EditEarthPressurePointsByMouse(int button, double x, double y);
  // Sub-tab 2.
  void lbl_KT3_Change(int i);
  void opt_KT3_Click(int i);
  void cmd_KT3_Click(int i);
  void txt_KT3_Change(int i);
  void txt_KT3_LostFocus(int i);
  void Chk_KT3_Click();
  // Clicks in the figure do nothing on the soil-layer sub-tab.
  void EditSoilLayersByMouse(int, double, double) {}
  // Sub-tab 3.
  void lbl_KT4_Change();
  void cmd_KT4_Click(int i);
  void cmd_KT4_GotFocus(int) { Hint(""); }
  void opt_KT4_GotFocus(int i);
  void txt_KT4_Change(int i);
  void txt_KT4_LostFocus(int i);
  void EditToePointsByMouse(int button, double x, double y);
  // The layer arrow that is the form's default button: 2 "<", 3 ">", -1 neither.
  int DefaultLayerButton() const { return default_layer_button_; }

  plat::qt::ControlArray<plat::qt::Label> lbl_gm5{"lbl_gm5"};
  plat::qt::ControlArray<plat::qt::Label> lbl_kno{"lbl_kno"};
  // Sub-tab 0.
  std::unique_ptr<plat::qt::Label> lbl_KT1;
  plat::qt::ControlArray<plat::qt::CommandButton> cbo_KT1{"cbo_KT1"};
  std::unique_ptr<plat::qt::CommandButton> cmd_KT1;
  plat::qt::ControlArray<plat::qt::TextBox> txt_KT1{"txt_KT1"};
  std::unique_ptr<plat::qt::ComboBox> cmb_KT1;
  plat::qt::ControlArray<plat::qt::OptionButton> opt_KT1{"opt_KT1"};
  std::unique_ptr<plat::qt::Frame> Fra_TblKnt;
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_TblKnt{"Opt_TblKnt"};
  std::unique_ptr<plat::qt::CommandButton> Cmd_PpInp;
  // Sub-tab 1.
  plat::qt::ControlArray<plat::qt::Label> lbl_KT2{"lbl_KT2"};
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_KT2{"cmd_KT2"};
  std::unique_ptr<plat::qt::Frame> fra_KT2;
  plat::qt::ControlArray<plat::qt::TextBox> txt_KT2{"txt_KT2"};
  plat::qt::ControlArray<plat::qt::OptionButton> opt_KT2{"opt_KT2"};
  // Sub-tab 2.
  plat::qt::ControlArray<plat::qt::OptionButton> opt_KT3{"opt_KT3"};
  plat::qt::ControlArray<plat::qt::Label> lbl_KT3{"lbl_KT3"};
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_KT3{"cmd_KT3"};
  plat::qt::ControlArray<plat::qt::Frame> fra_KT3{"fra_KT3"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_KT3{"txt_KT3"};
  std::unique_ptr<plat::qt::CheckBox> Chk_KT3;
  // Sub-tab 3.
  std::unique_ptr<plat::qt::Label> lbl_KT4;
  plat::qt::ControlArray<plat::qt::CommandButton> cmd_KT4{"cmd_KT4"};
  plat::qt::ControlArray<plat::qt::OptionButton> opt_KT4{"opt_KT4"};
  plat::qt::ControlArray<plat::qt::TextBox> txt_KT4{"txt_KT4"};

  // Opens a sub-tab's pop-up menu at the mouse (the menu work installs it); 0 the
  // check-point menu, 1 the earth-pressure menu, 3 the toe-point menu.
  std::function<void(int sub_tab)> OpenPopup;

 private:
  void BuildCheckPointTab();
  void BuildActionPointTab();
  void BuildSoilLayerTab();
  void BuildToePointTab();
  void ShowLayerSelectors(bool on);
  void SetDefaultLayerButton(int i);
  // Writes six soil values into txt_KT3(0-5) and the mark into Chk_KT3.
  void WriteLayerValues(const std::array<double, 6>& values, const char* angle_format,
                        const char* weight_format, int16_t liquefied);
  // The layer of check point c shown on sub-tab 2 when both are in their tables, else -1.
  int ShownLayer(int c) const;
  // The check point whose number a label shows (its number - 1) when it is one of the
  // used points, else -1.
  int UsedCheckPoint(const plat::qt::Label& number) const;
  void Repaint();
  void Hint(const char* text);
  model::DesignModel& Model();
  mainwindow::Form1* form_ = nullptr;
  int default_layer_button_ = -1;
  int layer_skip_depth_ = 0;  // nested moves of the zero-thickness skip
};

}  // namespace pages
