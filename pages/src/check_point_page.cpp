/*
 * Runs the four sub-tabs that edit check points, their action points, soil layers and toe points,
 * by text box or by clicking the section figure. Build makes the controls and hooks their events,
 * so it must come before calls that use form_ or those controls. Each sub-tab has a 1-based number
 * label whose Change handler fills the boxes; the boxes store their text in the design model and
 * repaint. The sub-tabs share the view's CurrentCheckPoint and CurrentPoint (0-based, -1 for none)
 * and the form's kt_mode, the figure action waiting for a click.
 */
#include "pages/check_point_page.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "geometry/block_points.h"
#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "pages/check_point_moves.h"
#include "pages/page_dialogs.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace pages {
namespace {

using plat::qt::CheckBox;
using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::OptionButton;
using plat::qt::Parent;
using plat::qt::TextBox;

constexpr double kSnapRadius = 9999.9;       // m: reaches across any section
constexpr double kSameVertexRadius = 0.001;  // m: an action point already on the vertex
constexpr double kActionPickRadius = 1.0;    // m: a delete click takes a point within it

constexpr const char* kOrderNote =
    "検討点は必ず上のレベルから指定し、最後の検討点が壁体底面のレベルとなるように指定して"
    "下さい。（最後の検討点の外力より、支持力計算を行うため）";
// The position here is the index of opt_KT1 and of kModeHints, and kentou_edit uses index + 1 as
// kt_mode, so 挿入 at index 1 runs as mode 2. Reordering one list means reordering the others and
// the switch in kentou_edit.
constexpr std::array<const char*, 4> kModeCaptions{"登録", "挿入", "移動", "関連ﾌﾞﾛｯｸ"};
constexpr std::array<const char*, 4> kModeHints{
    "登録する検討点位置を指定してください。",
    "挿入登録する検討点位置を指定してください。現在表示中の検討点の前に挿入します。",
    "検討点の移動先を指定してください。現在表示中の検討点が対象です。",
    "検討点に関連する壁体ブロックを選択してください。現在表示中の検討点が対象です。",
};
constexpr std::array<const char*, 2> kActionHints{
    "登録する土圧作用点を指定してください。",
    "削除する土圧作用点を指定してください。",
};
constexpr const char* kFrictionHint = "摩擦係数を選択して下さい。（直接入力も可能です）";
constexpr const char* kAnchorHint =
    "[設計条件]-[アンカー工法]で設定したアンカー張力を考慮するかどうか、検討点毎に指定して"
    "下さい";
constexpr const char* kActionLimitMessage =
    "土圧作用点数が最大値(15)に達しています。これ以上の登録はできません。";
// The inclined check plane: lbl_gm5(23) to (28), then (29).
constexpr std::array<const char*, 7> kPlaneCaptions{
    "傾斜角(度)", " (水平方向より", "反時計回り", "が", "＋", ")", "検討面"};
constexpr std::array<const char*, 7> kSoilCaptions{"内部摩擦角(度)           φ",
                                                   "壁面摩擦角(度)     常時δ",
                                                   "地震時δｅ",
                                                   "単位体積重量          飽和",
                                                   "(kN/m3)",
                                                   "湿潤",
                                                   "水中"};
constexpr const char* kAngleFormat = "###0.00";
constexpr const char* kWeightFormat = "###0.000";

std::string Number(int n) { return vb::Format(n, "###0"); }

// The number in a caption or box, rounded to an integer.
int NumberIn(const plat::qt::Control& c) { return vb::CInt(vb::Val(c.Caption())); }

// CountCaption(3, 12) gives "<3/12>". The count is passed in as stored, so an empty model shows
// "<0/0>".
std::string CountCaption(int n, int count) {
  std::string caption("<");
  caption += std::to_string(n);
  caption += '/';
  caption += std::to_string(count);
  caption += '>';
  return caption;
}

// "検討点数が最大値( 15)に達しています。..." with the count as a signed number.
std::string CheckPointLimitMessage(bool insert) {
  return std::string("検討点数が最大値(") + vb::Str(kCheckPointLimit) +
         (insert ? ")に達しています。これ以上の挿入はできません。"
                 : ")に達しています。これ以上の追加はできません。");
}

void LimitBox(const std::string& text) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::Exclamation, model::kApplicationTitle);
}

// The six soil values of a layer, or of the single set, in the order of txt_KT3(0-5).
std::array<double*, 6> LayerFields(model::CheckPoint& p, int k) {
  // Entries 0 to 2 are angles and 3 to 5 are weights; WriteLayerValues and txt_KT3_LostFocus pick
  // the number format by that split. The pointers lead straight into p, so writing through one
  // edits the model, and k must be a valid layer slot.
  return {&p.LayerPhis[k],          &p.LayerDeltas[k],
          &p.LayerSeismicDeltas[k], &p.LayerSaturatedWeights[k],
          &p.LayerWetWeights[k],    &p.LayerSubmergedWeights[k]};
}
std::array<double*, 6> SingleFields(model::DesignModel& m) {
  // Single-layer mode keeps one set for the whole model, in element 0 of these arrays, instead of
  // one per check point.
  return {&m.SingleLayerPhis[0],          &m.SingleLayerDeltas[0],
          &m.SingleLayerSeismicDeltas[0], &m.SingleLayerSaturatedWeights[0],
          &m.SingleLayerWetWeights[0],    &m.SingleLayerSubmergedWeights[0]};
}
// The values behind the fields, read before any box is written (each box stores itself back).
std::array<double, 6> Values(const std::array<double*, 6>& fields) {
  std::array<double, 6> v{};
  for (int i = 0; i < 6; ++i) v[i] = *fields[i];
  return v;
}

// Layer k of a check point has no thickness when its two action points lie at one level.
bool ZeroThickness(const model::CheckPoint& p, int k) {
  // The levels are compared exactly, so two points that differ by the smallest step still bound a
  // layer. Point k + 1 is read, hence k may not exceed kLayerSlots - 1.
  return p.ActionPointYs[k] == p.ActionPointYs[k + 1];
}

constexpr int kLayerSlots = 16;  // layer k needs action points k and k + 1 of 17

// Toe points: ToePoints[c][t] is the X and [c][t + 3] the Y of toe t (0 front, 1 rear);
// txt_KT4(i) holds coordinate kToeField[i].
constexpr double kUnsetToe = 9999;
// Box 2, the rear X, goes to element 1 and box 3, the rear Y, to element 4. Elements 2 and 5 are
// not reached from here.
constexpr std::array<int, 4> kToeField{0, 3, 1, 4};
constexpr std::array<const char*, 2> kToeHints{
    "登録する前趾点を指定してください。",
    "登録する後趾点を指定してください。",
};

}  // namespace

const char* CheckPointModeHint(int index) {
  // A null result for an index outside the table tells the caller to leave the hint panel as it
  // is.
  return index >= 0 && index < 4 ? kModeHints[index] : nullptr;
}

const char* ActionPointModeHint(int index) {
  return index >= 0 && index < 2 ? kActionHints[index] : nullptr;
}

model::DesignModel& CheckPointPage::Model() { return form_->Model(); }

void CheckPointPage::Repaint() { form_->pic_gm_Paint(); }

void CheckPointPage::Hint(const char* text) { form_->stv_gm->SetPanelText(1, text); }

// Turns the 1-based caption of a number label into an index, or -1 when it names no stored check
// point. Caption "3" gives 2 with a count of 5, but -1 with a count of 2, and "0" gives -1. The
// second bound, kCheckPointLimit, keeps the index inside the table even if the stored count is
// larger. The box handlers rely on the -1 to ignore texts written while nothing is selected.
int CheckPointPage::UsedCheckPoint(const Label& number) const {
  const int c = NumberIn(number) - 1;
  const int count = std::min<int>(form_->Model().CheckPointCount, kCheckPointLimit);
  return c >= 0 && c < count ? c : -1;
}

// ---- building ------------------------------------------------------------------------

void CheckPointPage::Build(mainwindow::Form1& form) {
  // Must be set first: the four builders take their parent frames from form_, and the event
  // handlers reach the model through it.
  form_ = &form;
  BuildCheckPointTab();
  BuildActionPointTab();
  BuildSoilLayerTab();
  BuildToePointTab();
}

// The lbl_gm5 indices run across the sub-tabs: 0 to 3 and 23 to 30 are loaded here, 4 to 6 and 22
// on the action point tab, 7 to 15 on the soil tab and 16 to 20 on the toe tab. A new label needs
// a number outside these.
void CheckPointPage::BuildCheckPointTab() {
  Parent tab = form_->fra_tb5(0);
  Label& note = lbl_gm5.Load(30, tab);
  note.Move(120, 180, 3840, 1080);
  note.SetWordWrap(true);
  note.SetCaption(kOrderNote);

  lbl_gm5.Load(0, tab).Move(120, 1380, 720, 300);
  lbl_gm5(0).SetCaption("検討点");
  lbl_KT1 = std::make_unique<Label>(tab, "lbl_KT1");
  lbl_KT1->Move(840, 1380, 480, 300);
  // The caption is written before Change is hooked, so lbl_KT1_Change cannot run while the boxes
  // and options it fills are still missing.
  lbl_KT1->SetCaption("0");
  lbl_KT1->Change = [this] { lbl_KT1_Change(); };
  lbl_kno.Load(0, tab).Move(1380, 1380, 960, 300);
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = cbo_KT1.Load(i, tab);
    b.Move(2400 + 480 * i, 1320, 420, 360);
    b.SetCaption(i == 0 ? "<" : ">");
    b.Click = [this, i] { cbo_KT1_Click(i); };
  }
  cmd_KT1 = std::make_unique<CommandButton>(tab, "cmd_KT1");
  cmd_KT1->Move(3420, 1320, 600, 360);
  cmd_KT1->SetCaption("削除");
  cmd_KT1->Click = [this] { cmd_KT1_Click(); };

  for (int i = 0; i < 3; ++i) {
    TextBox& t = txt_KT1.Load(i, tab);
    t.Change = [this, i] { txt_KT1_Change(i); };
    // The lambda refers to the control itself, so the control array has to keep its elements in
    // place for as long as the event can fire.
    t.GotFocus = [&t] { t.SelectAll(); };
    t.LostFocus = [this, i] { txt_KT1_LostFocus(i); };
  }
  lbl_gm5.Load(1, tab).Move(120, 1860, 300, 300);
  lbl_gm5(1).SetCaption("X");
  txt_KT1(0).Move(420, 1800, 1320, 360);
  lbl_gm5.Load(2, tab).Move(1920, 1860, 300, 300);
  lbl_gm5(2).SetCaption("Y");
  txt_KT1(1).Move(2220, 1800, 1320, 360);
  lbl_gm5.Load(3, tab).Move(120, 2340, 300, 300);
  lbl_gm5(3).SetCaption("μ");
  cmb_KT1 = std::make_unique<ComboBox>(tab, "cmb_KT1", -1, 0);
  cmb_KT1->Move(420, 2280, 1320, 360);
  for (const char* v : {"0.50", "0.60", "0.70", "0.75", "0.80"}) cmb_KT1->AddItem(v);
  cmb_KT1->Change = [this] { cmb_KT1_Change(); };
  // Picking from the list and typing a value share one handler, so both store the coefficient in
  // the same way.
  cmb_KT1->Click = [this] { cmb_KT1_Change(); };
  cmb_KT1->GotFocus = [this] { Hint(kFrictionHint); };
  cmb_KT1->LostFocus = [this] { cmb_KT1_LostFocus(); };

  // The inclined check plane: "検討面 傾斜角(度) [box]" and the sign rule below it.
  for (int k = 0; k < 7; ++k) lbl_gm5.Load(23 + k, tab).SetCaption(kPlaneCaptions[k]);
  lbl_gm5(29).Move(120, 2820, 720, 300);
  lbl_gm5(23).Move(840, 2820, 1200, 300);
  txt_KT1(2).Move(2220, 2760, 1320, 360);
  // Entry k places lbl_gm5(24 + k). Each label starts where the one before ends, for example 120 +
  // 1440 = 1560, so the five parts read as one line.
  const std::array<int, 5> lefts{120, 1560, 2640, 2940, 3240};
  const std::array<int, 5> widths{1440, 1080, 300, 300, 300};
  for (int k = 0; k < 5; ++k) lbl_gm5(24 + k).Move(lefts[k], 3180, widths[k], 300);

  for (int i = 0; i < 4; ++i) {
    OptionButton& o = opt_KT1.Load(i, tab);
    o.Move(120 + 760 * i, 3660, i < 3 ? 740 : 1400, 330);
    o.SetCaption(kModeCaptions[i]);
    o.GotFocus = [this, i] { opt_KT1_GotFocus(i); };
  }

  Fra_TblKnt = std::make_unique<Frame>(tab, "Fra_TblKnt");
  Fra_TblKnt->Move(120, 4140, 3840, 720);
  Fra_TblKnt->SetCaption("アンカー張力の考慮");
  // The option index equals the value kept in AnchorCheckPointSwitches: 1 takes the anchor tension
  // into account, 0 does not.
  for (int i : {1, 0}) {
    OptionButton& o = Opt_TblKnt.Load(i, *Fra_TblKnt);
    o.Move(i == 1 ? 240 : 1920, 300, 1560, 330);
    o.SetCaption(i == 1 ? "考慮する" : "考慮しない");
    o.Click = [this] { Opt_TblKnt_Click(); };
  }
  // The frame has no MouseMove of its own here; its hint shows when an option gets the focus.
  for (int i : {0, 1}) Opt_TblKnt(i).GotFocus = [this] { Hint(kAnchorHint); };
  // The choice starts greyed out and stays so until EnableAnchorTensionChoice(true) is called.
  EnableAnchorTensionChoice(false);

  Cmd_PpInp = std::make_unique<CommandButton>(tab, "Cmd_PpInp");
  Cmd_PpInp->Move(120, 5040, 2160, 390);
  Cmd_PpInp->SetCaption("受働抵抗の入力");
  Cmd_PpInp->Click = [this] { Cmd_PpInp_Click(); };
}

// Two selectors are nested here. lbl_KT2(0) with buttons 0 and 1 steps through the check points,
// while lbl_KT2(1) with buttons 2 and 3, inside the frame, steps through the action points of the
// chosen one.
void CheckPointPage::BuildActionPointTab() {
  Parent tab = form_->fra_tb5(1);
  lbl_gm5.Load(4, tab).Move(120, 360, 720, 300);
  lbl_gm5(4).SetCaption("検討点");
  Label& number = lbl_KT2.Load(0, tab);
  number.Move(840, 360, 480, 300);
  number.SetCaption("0");
  number.Change = [this] { lbl_KT2_Change(0); };
  lbl_kno.Load(1, tab).Move(1380, 360, 960, 300);
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = cmd_KT2.Load(i, tab);
    b.Move(2400 + 480 * i, 300, 420, 360);
    b.SetCaption(i == 0 ? "<" : ">");
    b.Click = [this, i] { cmd_KT2_Click(i); };
  }

  fra_KT2 = std::make_unique<Frame>(tab, "fra_KT2");
  fra_KT2->Move(120, 840, 3840, 1800);
  fra_KT2->SetCaption("土圧作用点");
  Label& point = lbl_KT2.Load(1, *fra_KT2);
  point.Move(240, 420, 480, 300);
  point.SetCaption("0");
  point.Change = [this] { lbl_KT2_Change(1); };
  for (int i = 2; i < 4; ++i) {
    CommandButton& b = cmd_KT2.Load(i, *fra_KT2);
    b.Move(2280 + 480 * (i - 2), 360, 420, 360);
    b.SetCaption(i == 2 ? "<" : ">");
    b.Click = [this, i] { cmd_KT2_Click(i); };
  }
  for (int i = 0; i < 2; ++i) {
    lbl_gm5.Load(5 + i, *fra_KT2).Move(240, 960 + 420 * i, 300, 300);
    lbl_gm5(5 + i).SetCaption(i == 0 ? "X" : "Y");
    TextBox& t = txt_KT2.Load(i, *fra_KT2);
    t.Move(600, 900 + 420 * i, 1440, 360);
    t.Change = [this, i] { txt_KT2_Change(i); };
    t.GotFocus = [&t] { t.SelectAll(); };
    t.LostFocus = [this, i] { txt_KT2_LostFocus(i); };
  }
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = opt_KT2.Load(i, tab);
    o.Move(120 + 1200 * i, 2820, 1080, 330);
    o.SetCaption(i == 0 ? "登録" : "削除");
    o.GotFocus = [this, i] { opt_KT2_GotFocus(i); };
  }
  Label& note = lbl_gm5.Load(22, tab);
  note.Move(120, 3300, 3840, 600);
  note.SetWordWrap(true);
  note.SetCaption("土圧作用点は必ず上のレベルから指定して下さい。");
}

// lbl_KT3(0) is the check point number, lbl_KT3(1) the layer number and lbl_KT3(2) the levels
// between which that layer lies. Buttons 0 and 1 change the check point, 2 and 3 the layer, and 4
// copies values from a layer above.
void CheckPointPage::BuildSoilLayerTab() {
  Parent tab = form_->fra_tb5(2);
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = opt_KT3.Load(i, tab);
    o.Move(120 + 1200 * i, 300, 1080, 330);
    o.SetCaption(i == 0 ? "単層" : "複数層");
    o.Click = [this, i] { opt_KT3_Click(i); };
  }
  lbl_gm5.Load(7, tab).Move(120, 840, 720, 300);
  lbl_gm5(7).SetCaption("検討点");
  Label& number = lbl_KT3.Load(0, tab);
  number.Move(840, 840, 480, 300);
  number.SetCaption("0");
  number.Change = [this] { lbl_KT3_Change(0); };
  lbl_kno.Load(2, tab).Move(1380, 840, 960, 300);
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = cmd_KT3.Load(i, tab);
    b.Move(2400 + 480 * i, 780, 420, 360);
    b.SetCaption(i == 0 ? "<" : ">");
    b.Click = [this, i] { cmd_KT3_Click(i); };
  }

  Frame& soil = fra_KT3.Load(0, tab);
  soil.Move(120, 1320, 3840, 3960);
  soil.SetCaption("土層条件");
  Label& layer = lbl_KT3.Load(1, soil);
  layer.Move(240, 420, 360, 300);
  layer.SetCaption("0");
  layer.Change = [this] { lbl_KT3_Change(1); };
  lbl_KT3.Load(2, soil).Move(600, 420, 1680, 300);
  lbl_KT3(2).SetCaption("0.000～0.000");
  for (int i = 2; i < 4; ++i) {
    CommandButton& b = cmd_KT3.Load(i, soil);
    b.Move(2400 + 480 * (i - 2), 360, 420, 360);
    b.SetCaption(i == 2 ? "<" : ">");
    b.Click = [this, i] { cmd_KT3_Click(i); };
  }
  CommandButton& copy = cmd_KT3.Load(4, soil);
  copy.Move(2400, 780, 900, 360);
  copy.SetCaption("前コピー");
  copy.Click = [this] { cmd_KT3_Click(4); };

  // Rows φ, δ, δe, saturated, wet, submerged: "地震時δｅ", "湿潤" and "水中" stand under the
  // end of the caption above them, "(kN/m3)" under "単位体積重量".
  const std::array<int, 6> label_of{8, 9, 10, 11, 13, 14};
  const std::array<int, 6> label_left{240, 240, 1380, 240, 1560, 1560};
  for (int i = 0; i < 6; ++i) {
    const int top = 1260 + 420 * i;
    Label& l = lbl_gm5.Load(label_of[i], soil);
    l.Move(label_left[i], top + 60, 2400 - label_left[i], 300);
    // Caption 4 is the unit, so the rows after it are shifted by one: row 4 takes caption 5 (湿潤)
    // and row 5 takes caption 6 (水中).
    l.SetCaption(kSoilCaptions[i < 4 ? i : i + 1]);
    TextBox& t = txt_KT3.Load(i, soil);
    t.Move(2520, top, 1080, 360);
  }
  lbl_gm5.Load(12, soil).Move(240, 1260 + 420 * 4 + 60, 1200, 300);
  lbl_gm5(12).SetCaption(kSoilCaptions[4]);
  Chk_KT3 = std::make_unique<CheckBox>(soil, "Chk_KT3");
  Chk_KT3->Move(240, 3780 - 240, 1800, 330);
  Chk_KT3->SetCaption("液状化層");
  Chk_KT3->Click = [this] { Chk_KT3_Click(); };
  ShowLiquefiedMark(false);

  lbl_gm5.Load(15, tab).Move(120, 5520, 2160, 300);
  lbl_gm5(15).SetCaption("地表面傾斜角(度)  β");
  txt_KT3.Load(6, tab).Move(2640, 5460, 1080, 360);
  // The events are hooked in a pass of their own because box 6 sits directly on the tab and is
  // loaded after the six boxes of the frame, yet shares their handlers.
  for (int i = 0; i < 7; ++i) {
    TextBox& t = txt_KT3(i);
    t.Change = [this, i] { txt_KT3_Change(i); };
    t.GotFocus = [&t] { t.SelectAll(); };
    t.LostFocus = [this, i] { txt_KT3_LostFocus(i); };
  }
  // Has to follow the loading of the labels and of all five cmd_KT3 buttons, since it touches each
  // of them. The selectors appear once opt_KT3_Click(1) runs.
  ShowLayerSelectors(false);
}

void CheckPointPage::ApplyOptions(const mainwindow::ProgramOptions& o) {
  // One switch governs the whole inclined-plane group: the angle box, labels 23 to 29 and the
  // passive resistance button. They are disabled as well as hidden.
  const bool plane = o.inclined_plane != 0;
  std::vector<plat::qt::Control*> controls{&txt_KT1(2), Cmd_PpInp.get()};
  for (int k = 23; k <= 29; ++k) controls.push_back(&lbl_gm5(k));
  for (plat::qt::Control* c : controls) {
    c->SetVisible(plane);
    c->SetEnabled(plane);
  }
  // This only ever takes the mark away. Having the option does not show it, because that depends
  // on the choice made on page 0.
  if (!o.liquefaction) ShowLiquefiedMark(false);
}

void CheckPointPage::EnableAnchorTensionChoice(bool on) {
  Fra_TblKnt->SetEnabled(on);
  for (int i = 0; i < 2; ++i) Opt_TblKnt(i).SetEnabled(on);
}

// Page 0 decides: the mark is offered while its liquefaction option reads 考慮する, which
// it shows without SETEKIDO.DAT only to a data set that uses it.
void CheckPointPage::ShowLiquefiedMark(bool on) {
  Chk_KT3->SetVisible(on);
  Chk_KT3->SetEnabled(on);
}

// Exists is asked first, so the question can be put before the soil tab is built; the answer is
// then false.
bool CheckPointPage::SingleLayer() const { return opt_KT3.Exists(0) && opt_KT3(0).Value(); }

// ---- the page protocol -------------------------------------------------------------------

void CheckPointPage::ShowCheckPoints() {
  mainwindow::Form1& f = *form_;
  f.ed_mode = -1;
  f.kt_mode = 0;
  f.sn_mode = -1;
  f.TK_mode = -1;
  f.View().CurrentCheckPoint = Model().CheckPointCount > 0 ? 0 : -1;
  lbl_KT1->SetCaption(Number(f.View().CurrentCheckPoint + 1));
  // Called directly so that the boxes are refilled even if the label already showed this number,
  // as when another data set also starts at check point 1.
  lbl_KT1_Change();
  Repaint();
  // Box 6 belongs to the whole model, not to a check point, so lbl_KT1_Change and lbl_KT3_Change
  // do not fill it.
  txt_KT3(6).SetText(vb::Format(Model().SurfaceSlopeAngle, "###0.000"));
  // SoilLayerMode 1 selects 単層 and any other value 複数層; StoreCheckPoints writes the choice back as
  // 1 or 2.
  opt_KT3(Model().SoilLayerMode == 1 ? 0 : 1).SetValue(true);
  for (int i = 0; i < 4; ++i)
    if (opt_KT1(i).Value()) {
      opt_KT1_GotFocus(i);
      break;
    }
}

// Collects the two values that no Change or Click handler stores: the surface slope and the choice
// between single and multiple layers. The other boxes have already written theirs while being
// edited.
void CheckPointPage::StoreCheckPoints() {
  Repaint();
  Model().SurfaceSlopeAngle = vb::Val(txt_KT3(6).Text());
  Model().SoilLayerMode = opt_KT3(0).Value() ? 1 : 2;
}

// Run for the sub-tab that comes into view. The sub-tabs do not watch each other's labels, so a
// check point chosen on one reaches the next through CurrentCheckPoint: index 2 becomes caption
// "3". A figure action still waiting is dropped, since its mode number means something else on
// another sub-tab.
void CheckPointPage::RefreshCheckPointTab(int sub_tab) {
  form_->kt_mode = 0;
  const std::string number = Number(form_->View().CurrentCheckPoint + 1);
  switch (sub_tab) {
    case 0:
      lbl_KT1->SetCaption(number);
      for (int i = 0; i < 4; ++i)
        if (opt_KT1(i).Value()) opt_KT1_GotFocus(i);
      break;
    case 1:
      lbl_KT2(0).SetCaption(number);
      // The direct call also moves the selection back to the first action point, even when the
      // check point number stays the same.
      lbl_KT2_Change(0);
      for (int i = 0; i < 2; ++i)
        if (opt_KT2(i).Value()) opt_KT2_GotFocus(i);
      break;
    case 2:
      lbl_KT3(0).SetCaption(number);
      lbl_KT3_Change(0);
      break;
    default:
      lbl_KT4->SetCaption(number);
      lbl_KT4_Change();
      for (int i = 0; i < 2; ++i)
        if (opt_KT4(i).Value()) {
          opt_KT4_GotFocus(i);
          break;
        }
      break;
  }
  Repaint();
}

// ---- sub-tab 0: check points ---------------------------------------------------------------

void CheckPointPage::lbl_KT1_Change() {
  mainwindow::Form1& f = *form_;
  const model::DesignModel& m = Model();
  const int n = NumberIn(*lbl_KT1);
  const int count = m.CheckPointCount;
  if (n < 1 || n > std::min(count, kCheckPointLimit)) {
    // The other sub-tabs edit the check point selected here, so without one they are closed.
    for (int t = 1; t <= 3; ++t) f.tab_gm(5).SetTabEnabled(t, false);
    // These filler texts do not reach the model. The boxes' Change handlers run on them, but
    // UsedCheckPoint rejects the same number and they return early.
    for (int i = 0; i < 3; ++i) txt_KT1(i).SetText("0.000");
    cmb_KT1->SetText("0.60");
    lbl_kno(0).SetVisible(false);
    for (int i = 1; i <= 3; ++i) opt_KT1(i).SetEnabled(false);
    cmd_KT1->SetEnabled(false);
    // Setting an option button releases the others of its group, and clearing it again leaves none
    // selected. With no option set, a left click on the figure starts no mode.
    opt_KT1(0).SetValue(true);
    opt_KT1(0).SetValue(false);
    return;
  }
  const int c = n - 1;
  // Set before the boxes are written, because their Change handlers repaint and the figure should
  // already have the new check point.
  f.View().CurrentCheckPoint = static_cast<int16_t>(c);
  f.tab_gm(5).SetTabEnabled(1, true);
  f.tab_gm(5).SetTabEnabled(2, true);
  // Toe points can be edited only while BackwashCaseOn is 1.
  f.tab_gm(5).SetTabEnabled(3, m.BackwashCaseOn == 1);
  for (int i = 1; i <= 3; ++i) opt_KT1(i).SetEnabled(true);
  cmd_KT1->SetEnabled(true);
  // Each text stores itself back as shown: X, Y and the angle end rounded to three decimals.
  const model::CheckPoint& p = m.CheckPoints[c];
  // A stored X of 1.23456 is written as 1.235, and that is the value the model holds afterwards.
  txt_KT1(0).SetText(vb::Format(p.X, "##0.000"));
  txt_KT1(1).SetText(vb::Format(p.Y, "##0.000"));
  txt_KT1(2).SetText(vb::Format(p.SurfaceInclination, "0.000"));
  // With FrictionDigits 2, a coefficient of 0.654 is shown and stored back as 0.65; any other
  // setting keeps three decimals.
  cmb_KT1->SetText(vb::Format(p.Friction, m.FrictionDigits == 2 ? "0.00" : "0.000"));
  Opt_TblKnt(m.AnchorCheckPointSwitches[c] != 0 ? 1 : 0).SetValue(true);
  lbl_kno(0).SetCaption(CountCaption(n, count));
  lbl_kno(0).SetVisible(true);
}

// Steps back or forward and wraps round at both ends: with 5 check points, "<" on index 0 gives -1
// and so 4, and ">" on index 4 gives 5 and so 0. The new caption then makes lbl_KT1_Change fill
// the boxes.
void CheckPointPage::cbo_KT1_Click(int i) {
  const int count = Model().CheckPointCount;
  if (count <= 0) return;
  int c = form_->View().CurrentCheckPoint + (i == 0 ? -1 : 1);
  if (c < 0) c = count - 1;
  if (c > count - 1) c = 0;
  form_->View().CurrentCheckPoint = static_cast<int16_t>(c);
  lbl_KT1->SetCaption(Number(c + 1));
  form_->kt_mode = 0;
  Repaint();
}

void CheckPointPage::cmd_KT1_Click() {
  model::DesignModel& m = Model();
  if (m.CheckPointCount < 1) return;
  Hint("");
  const bool yes = plat::MsgBox("現在表示中の検討点を削除します。", plat::Buttons::YesNo,
                                plat::Icon::Exclamation, "削除確認") == plat::Answer::Yes;
  int c = form_->View().CurrentCheckPoint;
  // The index is checked again here, since CurrentCheckPoint is -1 when nothing is selected.
  if (yes && c >= 0 && c < m.CheckPointCount) {
    DeleteCheckPoint(m, c);
    // Deleting the last of 3 leaves c = 2 with a count of 2, so c drops to 1. Deleting the only
    // one gives c = -1 and caption "0", the empty state. Otherwise the same index now holds the
    // following check point.
    if (c + 1 > m.CheckPointCount) --c;
    form_->View().CurrentCheckPoint = static_cast<int16_t>(c);
    lbl_KT1->SetCaption(Number(c + 1));
    // After a deletion in the middle the number stays the same while the data behind it is new, so
    // the boxes are refilled explicitly.
    lbl_KT1_Change();
    form_->kt_mode = 0;
    Repaint();
  }
  // Whatever the answer, the next click on the figure starts the selected mode.
  for (int i = 0; i < 4; ++i)
    if (opt_KT1(i).Value()) opt_KT1_GotFocus(i);
}

// Runs for typed text and for text written by lbl_KT1_Change alike, so the model follows the boxes
// at each change.
void CheckPointPage::txt_KT1_Change(int i) {
  const int c = UsedCheckPoint(*lbl_KT1);
  if (c < 0) return;
  model::CheckPoint& p = Model().CheckPoints[c];
  const double v = vb::Val(txt_KT1(i).Text());
  (i == 0 ? p.X : i == 1 ? p.Y : p.SurfaceInclination) = v;
  Repaint();
}

void CheckPointPage::txt_KT1_LostFocus(int i) {
  // Writing the tidied text goes through Change again, so the model ends up with the three-decimal
  // value that is shown.
  txt_KT1(i).SetText(vb::Format(vb::Val(txt_KT1(i).Text()), "###0.000"));
}

void CheckPointPage::cmb_KT1_Change() {
  const int c = UsedCheckPoint(*lbl_KT1);
  if (c < 0) return;
  Model().CheckPoints[c].Friction = vb::Val(cmb_KT1->Text());
  Repaint();
}

void CheckPointPage::cmb_KT1_LostFocus() {
  // As with the text boxes, the rounded text is stored back, here with the number of decimals set
  // by FrictionDigits.
  cmb_KT1->SetText(
      vb::Format(vb::Val(cmb_KT1->Text()), Model().FrictionDigits == 2 ? "0.00" : "0.000"));
}

void CheckPointPage::opt_KT1_GotFocus(int i) {
  if (const char* hint = CheckPointModeHint(i)) Hint(hint);
}

void CheckPointPage::Opt_TblKnt_Click() {
  const int c = UsedCheckPoint(*lbl_KT1);
  if (c < 0) return;
  // Reads the state of option 0 instead of being told which button was pressed, so one handler
  // serves both.
  Model().AnchorCheckPointSwitches[c] = Opt_TblKnt(0).Value() ? 0 : 1;
}

void CheckPointPage::Cmd_PpInp_Click() {
  // The dialog is an optional callable; while none is registered the button does nothing.
  if (const PageDialog& open = PageDialogs().passive_resistance) open(Model(), *form_);
}

// Handles a mouse press on the figure for this sub-tab. A left press turns the selected option
// into kt_mode 1 to 4 and carries it out at once. A right press cancels a waiting mode, or opens
// the pop-up menu if none was waiting.
void CheckPointPage::kentou_edit(int button, double x, double y) {
  mainwindow::Form1& f = *form_;
  model::DesignModel& m = f.Model();
  geometry::FigureView& view = f.View();
  // Kept because a right press clears kt_mode below, and the menu may open only if nothing was
  // pending before that.
  const int on_entry = f.kt_mode;
  if (button == plat::qt::kLeftButton) {
    // A mode that is already set when the press arrives takes precedence over the option buttons.
    if (f.kt_mode == 0)
      for (int i = 0; i < 4; ++i)
        if (opt_KT1(i).Value()) f.kt_mode = i + 1;
  } else if (button == plat::qt::kRightButton) {
    f.kt_mode = 0;
  }
  const double X = geometry::UnmapX(view, static_cast<float>(x));
  const double Y = geometry::UnmapY(view, static_cast<float>(y));
  const int mode = f.kt_mode;
  if (mode < 1 || mode > 4) {
    if (button == plat::qt::kRightButton && on_entry == 0 && OpenPopup) OpenPopup(0);
    return;
  }
  // Cleared before the checks that follow, so a press is used up even when it fails, and no stale
  // mode is left for the next one.
  f.kt_mode = 0;
  const int count = m.CheckPointCount;
  const int current = view.CurrentCheckPoint;
  const bool current_used = current >= 0 && current < std::min(count, kCheckPointLimit);
  // A full table is reported before a position is searched for. Moving a check point and choosing
  // blocks add no entry, so they stay possible at the limit.
  if ((mode == 1 || mode == 2) && count >= kCheckPointLimit) {
    LimitBox(CheckPointLimitMessage(mode == 2));
    return;
  }
  // Insert, move and block selection refer to the check point on display; registering the first
  // one does not need any.
  if (mode >= 2 && !current_used) return;
  if (mode == 4) {
    const int16_t k = geometry::PickNearestBlock(m, X, Y, kSnapRadius);
    if (k < 0 || k >= model::kBlockSlots) return;
    model::CheckPoint& p = m.CheckPoints[current];
    // A second click on the same block takes the relation away again. Values other than 1 become
    // 1.
    p.RelatedBlocks[k] = p.RelatedBlocks[k] == 1 ? 0 : 1;
    // Recounted from the flags instead of being raised or lowered by one, so the count cannot
    // drift away from them.
    p.RelatedBlockCount = static_cast<int16_t>(std::count_if(
        p.RelatedBlocks.begin(), p.RelatedBlocks.end(), [](int16_t v) { return v != 0; }));
    Repaint();
    return;
  }
  double vx = 0, vy = 0;
  // A check point is placed on a block vertex, not where the mouse was. If no vertex is found the
  // model stays untouched.
  if (geometry::SnapToBlockPoint(m, X, Y, kSnapRadius, vx, vy, -1) != 1) return;
  switch (mode) {
    case 1:
      RegisterCheckPoint(m, vx, vy);
      // Has to follow the registration, because the label takes the new count and its handler
      // accepts only numbers up to that count.
      lbl_KT1->SetCaption(Number(m.CheckPointCount));
      break;
    case 2:
      InsertCheckPoint(m, current, vx, vy);
      lbl_KT1->SetCaption(Number(current + 1));
      // Inserting before check point 2 shows number 2 again, now for the new point. The caption is
      // unchanged, so the boxes need this direct call.
      lbl_KT1_Change();
      break;
    default: {
      model::CheckPoint& p = m.CheckPoints[current];
      p.State = static_cast<int16_t>(count);
      p.X = vx;
      p.Y = vy;
      // The number does not change on a move either. Refilling the boxes also rounds the vertex
      // coordinates to three decimals in the model.
      lbl_KT1_Change();
      break;
    }
  }
  Repaint();
}

// ---- sub-tab 1: earth-pressure action points ----------------------------------------------

void CheckPointPage::lbl_KT2_Change(int i) {
  model::DesignModel& m = Model();
  geometry::FigureView& view = form_->View();
  if (i == 0) {
    const int n = NumberIn(lbl_KT2(0));
    const int c = UsedCheckPoint(lbl_KT2(0));
    view.CurrentPoint = c >= 0 && m.CheckPoints[c].ActionPointCount > 0 ? 0 : -1;
    lbl_KT2(1).SetCaption(Number(view.CurrentPoint + 1));
    lbl_KT2_Change(1);
    lbl_kno(1).SetCaption(CountCaption(n, m.CheckPointCount));
    return;
  }
  const int point = NumberIn(lbl_KT2(1)) - 1;
  // The check point comes from the view here, not from the label, so a caller has to set
  // CurrentCheckPoint before changing the captions.
  const int c = view.CurrentCheckPoint;
  const bool used = c >= 0 && c < std::min<int>(m.CheckPointCount, kCheckPointLimit) &&
                    point >= 0 &&
                    point < std::min<int>(m.CheckPoints[c].ActionPointCount, kActionPointLimit);
  if (used) {
    const double x = m.CheckPoints[c].ActionPointXs[point];
    const double y = m.CheckPoints[c].ActionPointYs[point];
    txt_KT2(0).SetText(vb::Format(x, "###0.000"));
    txt_KT2(1).SetText(vb::Format(y, "###0.000"));
  } else {
    txt_KT2(0).SetText("0.000");
    txt_KT2(1).SetText("0.000");
  }
  // A number beyond the stored action points is turned into -1, so that the view does not keep an
  // index without data.
  view.CurrentPoint = static_cast<int16_t>(used ? point : -1);
}

void CheckPointPage::cmd_KT2_Click(int i) {
  model::DesignModel& m = Model();
  geometry::FigureView& view = form_->View();
  if (i < 2) {
    const int count = m.CheckPointCount;
    if (count <= 0) return;
    int c = view.CurrentCheckPoint + (i == 0 ? -1 : 1);
    if (c < 0) c = count - 1;
    if (c > count - 1) c = 0;
    // Set ahead of the caption, whose Change handler reads this index to find the action points.
    view.CurrentCheckPoint = static_cast<int16_t>(c);
    lbl_KT2(0).SetCaption(Number(c + 1));
    form_->kt_mode = 0;
    Repaint();
    return;
  }
  const int c = view.CurrentCheckPoint;
  if (c < 0 || c >= std::min<int>(m.CheckPointCount, kCheckPointLimit)) return;
  const int n = std::min<int>(m.CheckPoints[c].ActionPointCount, kActionPointLimit);
  if (n <= 0) return;
  // Wraps like the check point buttons: with 4 action points, ">" on index 3 gives 4 and so 0.
  int k = view.CurrentPoint + (i == 2 ? -1 : 1);
  if (k < 0) k = n - 1;
  if (k > n - 1) k = 0;
  lbl_KT2(1).SetCaption(Number(k + 1));
  form_->kt_mode = 0;
}

void CheckPointPage::txt_KT2_Change(int i) {
  const int c = UsedCheckPoint(lbl_KT2(0));
  if (c < 0) return;
  model::CheckPoint& p = Model().CheckPoints[c];
  const int k = NumberIn(lbl_KT2(1)) - 1;
  // Drops the "0.000" texts written while no action point is selected, since caption "0" gives k =
  // -1.
  if (k < 0 || k >= std::min<int>(p.ActionPointCount, kActionPointLimit)) return;
  (i == 0 ? p.ActionPointXs : p.ActionPointYs)[k] = vb::Val(txt_KT2(i).Text());
  Repaint();
}

void CheckPointPage::txt_KT2_LostFocus(int i) {
  txt_KT2(i).SetText(vb::Format(vb::Val(txt_KT2(i).Text()), "###0.000"));
}

void CheckPointPage::opt_KT2_GotFocus(int i) {
  if (const char* hint = ActionPointModeHint(i)) Hint(hint);
}

// Follows the same press rules as kentou_edit, with two modes: 1 adds an action point at a block
// vertex, 2 removes the one near the click. Both work on CurrentCheckPoint.
void CheckPointPage::EditEarthPressurePointsByMouse(int button, double x, double y) {
  mainwindow::Form1& f = *form_;
  model::DesignModel& m = f.Model();
  geometry::FigureView& view = f.View();
  const int on_entry = f.kt_mode;
  if (button == plat::qt::kLeftButton) {
    if (opt_KT2(0).Value() && f.kt_mode == 0)
      f.kt_mode = 1;
    else if (opt_KT2(1).Value() && f.kt_mode == 0)
      f.kt_mode = 2;
  } else if (button == plat::qt::kRightButton) {
    f.kt_mode = 0;
  }
  const double X = geometry::UnmapX(view, static_cast<float>(x));
  const double Y = geometry::UnmapY(view, static_cast<float>(y));
  const int mode = f.kt_mode;
  if (mode != 1 && mode != 2) {
    if (button == plat::qt::kRightButton && on_entry == 0 && OpenPopup) OpenPopup(1);
    return;
  }
  f.kt_mode = 0;
  const int c = view.CurrentCheckPoint;
  if (c < 0 || c >= std::min<int>(m.CheckPointCount, kCheckPointLimit)) return;
  model::CheckPoint& p = m.CheckPoints[c];
  if (mode == 1) {
    if (p.ActionPointCount >= kActionPointLimit) {
      LimitBox(kActionLimitMessage);
      return;
    }
    double vx = 0, vy = 0;
    if (geometry::SnapToBlockPoint(m, X, Y, kSnapRadius, vx, vy, -1) != 1) return;
    // Tested with the snapped vertex, not the click, so a second click near the same vertex adds
    // nothing. A duplicate would give a layer without thickness.
    if (geometry::PickEarthPressurePoint(m, view, vx, vy, kSameVertexRadius) >= 0) return;
    const int n = std::max<int>(p.ActionPointCount, 0);
    // New points go to the end of the list and are not sorted. Layers are formed between
    // neighbouring entries, so the points have to be given from the top level down.
    p.ActionPointXs[n] = vx;
    p.ActionPointYs[n] = vy;
    p.ActionPointCount = static_cast<int16_t>(n + 1);
    // Comes after the count is raised, because lbl_KT2_Change(1) treats a number above the count
    // as no selection and would show zeros.
    lbl_KT2(1).SetCaption(Number(n + 1));
    Repaint();
    return;
  }
  // Removal uses the raw click position, since the existing points themselves are the targets.
  // Farther than kActionPickRadius from any of them, nothing happens.
  const int i = geometry::PickEarthPressurePoint(m, view, X, Y, kActionPickRadius);
  if (i < 0) return;
  RemoveActionPoint(p, i);
  // Removing the last of 3 while index 2 is selected moves the selection to 1. When the list
  // becomes empty the index is -1 and the label shows "0".
  if (view.CurrentPoint >= p.ActionPointCount)
    view.CurrentPoint = static_cast<int16_t>(p.ActionPointCount - 1);
  lbl_KT2(1).SetCaption(Number(view.CurrentPoint + 1));
  lbl_KT2_Change(1);
  Repaint();
}

// ---- sub-tab 2: soil layers -----------------------------------------------------------------

void CheckPointPage::ShowLayerSelectors(bool on) {
  std::vector<plat::qt::Control*> controls{&lbl_gm5(7), &lbl_KT3(0), &lbl_kno(2), &lbl_KT3(1),
                                           &lbl_KT3(2)};
  for (int i = 0; i < 5; ++i) controls.push_back(&cmd_KT3(i));
  for (plat::qt::Control* c : controls) c->SetVisible(on);
}

// Marks one of the two layer arrows as the default button and remembers it; lbl_KT3_Change takes
// the direction for skipping layers from that memory.
void CheckPointPage::SetDefaultLayerButton(int i) {
  for (int b = 2; b <= 3; ++b) cmd_KT3(b).SetDefault(b == i);
  default_layer_button_ = i;
}

// Passing on a negative c makes the result -1, so callers can test both indices together. The
// upper bound keeps point k + 1 inside the action point arrays; it does not compare k with the
// number of layers in use.
int CheckPointPage::ShownLayer(int c) const {
  const int k = NumberIn(lbl_KT3(1)) - 1;
  return c >= 0 && k >= 0 && k < kLayerSlots ? k : -1;
}

// Shows six values and the mark, and through the boxes' Change handlers also stores the values in
// whatever layer or single set is on display. 前コピー depends on this: it writes another layer's
// values here and the shown layer receives them.
void CheckPointPage::WriteLayerValues(const std::array<double, 6>& values, const char* angle_format,
                                      const char* weight_format, int16_t liquefied) {
  for (int i = 0; i < 6; ++i)
    txt_KT3(i).SetText(vb::Format(values[i], i < 3 ? angle_format : weight_format));
  Chk_KT3->SetValue(liquefied != 0 ? 1 : 0);
}

void CheckPointPage::opt_KT3_Click(int i) {
  ShowLayerSelectors(i == 1);
  // The number stays the same when the layer mode changes, so the boxes are switched to the other
  // set of values by this direct call.
  lbl_KT3_Change(0);
  Repaint();
}

// With 0 the check point changed: single-layer mode shows the model's one set and stops there,
// otherwise the first layer is chosen and the call continues with 1. With 1 the layer named by
// lbl_KT3(1) is shown, after stepping past layers without thickness.
void CheckPointPage::lbl_KT3_Change(int i) {
  model::DesignModel& m = Model();
  geometry::FigureView& view = form_->View();
  if (i == 0) {
    const int n = NumberIn(lbl_KT3(0));
    if (n == 0) return;
    view.CurrentPoint = -1;
    lbl_kno(2).SetCaption(CountCaption(n, m.CheckPointCount));
    const int c = UsedCheckPoint(lbl_KT3(0));
    if (c >= 0 && m.CheckPoints[c].ActionPointCount > 0) view.CurrentPoint = 0;
    if (opt_KT3(0).Value()) {
      WriteLayerValues(Values(SingleFields(m)), kAngleFormat, kWeightFormat,
                       m.SingleLayerLiquefied[0]);
      return;
    }
    // For a check point without action points CurrentPoint is -1, the layer label becomes "0" and
    // the branch below shows zeros.
    lbl_KT3(1).SetCaption(Number(view.CurrentPoint + 1));
    lbl_KT3_Change(1);
    return;
  }

  const int a = NumberIn(lbl_KT3(1));
  // The first layer has none above it to copy from.
  cmd_KT3(4).SetEnabled(a > 1);
  view.CurrentPoint = static_cast<int16_t>(a - 1);
  const int c = UsedCheckPoint(lbl_KT3(0));
  const int k = ShownLayer(c);
  if (k >= 0) {
    const model::CheckPoint& p = m.CheckPoints[c];
    // Zero-thickness skip: move on in the direction of the marked arrow, forwards when none
    // is; each layer is visited at most once, so a check point whose layers all lack
    // thickness ends where the skip began.
    const int layers = std::max(std::min<int>(p.ActionPointCount, kActionPointLimit) - 1, 1);
    // With levels 5, 3, 3, 1 and a forward step to index 1, the layer from 3 to 3 is skipped and
    // index 2, from 3 to 1, is shown.
    if (ZeroThickness(p, k) && layer_skip_depth_ < layers) {
      // The depth is a member because the recursion runs through cmd_KT3_Click and the label's
      // Change event, where no argument can carry it. The decrement must match, or later skips
      // would stop too early.
      ++layer_skip_depth_;
      cmd_KT3_Click(default_layer_button_ == 2 ? 2 : 3);
      --layer_skip_depth_;
    }
    // After a skip CurrentPoint is the layer reached by the inner calls, no longer k. Using it
    // here keeps this outer call from writing the values of the skipped layer into the boxes of
    // the new one.
    const int shown = std::clamp<int>(view.CurrentPoint, 0, kLayerSlots - 1);
    model::CheckPoint& q = m.CheckPoints[c];
    WriteLayerValues(Values(LayerFields(q, shown)), kAngleFormat, kWeightFormat,
                     q.LayerLiquefied[shown]);
    lbl_KT3(2).SetCaption(vb::Format(q.ActionPointYs[shown], "###0.000") + "～ " +
                          vb::Format(q.ActionPointYs[shown + 1], "###0.000"));
  } else {
    for (int b = 0; b < 6; ++b) txt_KT3(b).SetText(b < 3 ? "0.00" : "0.000");
    lbl_KT3(2).SetCaption("0.000～0.000");
    Chk_KT3->SetValue(0);
  }
  form_->kt_mode = 0;
  Repaint();
}

// Buttons 0 and 1 change the check point, 2 and 3 the layer, and 4 copies into the shown layer.
// lbl_KT3_Change also calls this with 2 or 3 to step past a layer without thickness.
void CheckPointPage::cmd_KT3_Click(int i) {
  model::DesignModel& m = Model();
  geometry::FigureView& view = form_->View();
  const int count = m.CheckPointCount;
  if (i < 2) {
    if (count <= 0) return;
    int c = view.CurrentCheckPoint + (i == 0 ? -1 : 1);
    if (c < 0) c = count - 1;
    if (c > count - 1) c = 0;
    view.CurrentCheckPoint = static_cast<int16_t>(c);
    lbl_KT3(0).SetCaption(Number(c + 1));
    form_->kt_mode = 0;
    Repaint();
    return;
  }
  const int c = view.CurrentCheckPoint;
  if (c < 0 || c >= std::min(count, kCheckPointLimit)) return;
  model::CheckPoint& p = m.CheckPoints[c];
  const int n = std::min<int>(p.ActionPointCount, kActionPointLimit);
  if (n <= 0) return;
  if (i == 4) {
    // "前コピー": the nearest layer above with thickness.
    const int current = std::min<int>(view.CurrentPoint, kLayerSlots - 1);
    for (int k = current - 1; k >= 0; --k) {
      // A layer without thickness is never offered for editing in a normal step, so its values are
      // passed over in favour of the next one up.
      if (ZeroThickness(p, k)) continue;
      // The angles are written with three decimals here, so a copied 30.125 keeps its last digit
      // until the box loses focus or the layer is shown again.
      WriteLayerValues(Values(LayerFields(p, k)), kWeightFormat, kWeightFormat,
                       p.LayerLiquefied[k]);
      return;
    }
    return;
  }
  int k = view.CurrentPoint + (i == 2 ? -1 : 1);
  // n action points give n - 1 layers, so the last index is n - 2. With 4 points, "<" on 0 wraps
  // to 2 and ">" on 2 wraps to 0.
  if (k < 0) k = n - 2;
  if (k > n - 2) k = 0;
  lbl_KT3(1).SetCaption(Number(k + 1));
  form_->kt_mode = 0;
  SetDefaultLayerButton(i);
}

void CheckPointPage::txt_KT3_Change(int i) {
  model::DesignModel& m = Model();
  if (opt_KT3(0).Value()) {
    // Box 6 only repaints; the surface slope is written to the model by StoreCheckPoints.
    if (i < 6) *SingleFields(m)[i] = vb::Val(txt_KT3(i).Text());
    Repaint();
    return;
  }
  const int c = UsedCheckPoint(lbl_KT3(0));
  const int k = ShownLayer(c);
  // Ignores the zeros that lbl_KT3_Change writes when no layer is selected.
  if (c < 0 || k < 0) return;
  if (i < 6) *LayerFields(m.CheckPoints[c], k)[i] = vb::Val(txt_KT3(i).Text());
  Repaint();
}

void CheckPointPage::txt_KT3_LostFocus(int i) {
  if (i >= 6) return;  // β keeps its text as typed
  txt_KT3(i).SetText(vb::Format(vb::Val(txt_KT3(i).Text()), i < 3 ? kAngleFormat : kWeightFormat));
}

// The mark goes to the same place as the soil values: the single set in single-layer mode,
// otherwise the shown layer of the shown check point.
void CheckPointPage::Chk_KT3_Click() {
  model::DesignModel& m = Model();
  const int16_t mark = static_cast<int16_t>(Chk_KT3->Value());
  if (opt_KT3(0).Value()) {
    m.SingleLayerLiquefied[0] = mark;
    Repaint();
    return;
  }
  const int c = UsedCheckPoint(lbl_KT3(0));
  const int k = ShownLayer(c);
  if (c < 0 || k < 0) return;
  m.CheckPoints[c].LayerLiquefied[k] = mark;
  Repaint();
}

// ---- sub-tab 3: toe points -------------------------------------------------------------------

void CheckPointPage::BuildToePointTab() {
  Parent tab = form_->fra_tb5(3);
  lbl_gm5.Load(16, tab).Move(120, 360, 720, 300);
  lbl_gm5(16).SetCaption("検討点");
  lbl_KT4 = std::make_unique<Label>(tab, "lbl_KT4");
  lbl_KT4->Move(840, 360, 480, 300);
  lbl_KT4->SetCaption("0");
  lbl_KT4->Change = [this] { lbl_KT4_Change(); };
  lbl_kno.Load(3, tab).Move(1380, 360, 960, 300);
  for (int i = 0; i < 3; ++i) {
    CommandButton& b = cmd_KT4.Load(i, tab);
    b.Move(i < 2 ? 2400 + 480 * i : 3240, i < 2 ? 300 : 840, i < 2 ? 420 : 720, 360);
    b.SetCaption(i == 0 ? "<" : i == 1 ? ">" : "削除");
    b.Click = [this, i] { cmd_KT4_Click(i); };
    b.GotFocus = [this, i] { cmd_KT4_GotFocus(i); };
  }
  constexpr std::array<const char*, 3> kToeCaptions{"前趾点", "後趾点", "削除"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = opt_KT4.Load(i, tab);
    o.Move(120 + 1200 * i, 840, 1080, 330);
    o.SetCaption(kToeCaptions[i]);
    o.GotFocus = [this, i] { opt_KT4_GotFocus(i); };
  }
  opt_KT4(2).SetVisible(false);  // clearing goes through cmd_KT4(2) and the pop-up menu
  lbl_gm5.Load(19, tab).Move(1080, 1380, 1200, 300);
  lbl_gm5(19).SetCaption("Ｘ");
  lbl_gm5.Load(20, tab).Move(2520, 1380, 1200, 300);
  lbl_gm5(20).SetCaption("Ｙ");
  for (int row = 0; row < 2; ++row) {
    Label& l = lbl_gm5.Load(17 + row, tab);
    l.Move(120, 1800 + 480 * row + 60, 840, 300);
    l.SetCaption(row == 0 ? "前趾点" : "後趾点");
    for (int k = 0; k < 2; ++k) {
      const int i = 2 * row + k;
      TextBox& t = txt_KT4.Load(i, tab);
      t.Move(1080 + 1440 * k, 1800 + 480 * row, 1320, 360);
      t.Change = [this, i] { txt_KT4_Change(i); };
      t.GotFocus = [&t] { t.SelectAll(); };
      t.LostFocus = [this, i] { txt_KT4_LostFocus(i); };
    }
  }
}

// Fills the four toe boxes for the check point in the label and makes it current; a number without
// a stored check point makes CurrentCheckPoint -1.
void CheckPointPage::lbl_KT4_Change() {
  model::DesignModel& m = Model();
  const int n = NumberIn(*lbl_KT4);
  const int c = UsedCheckPoint(*lbl_KT4);
  form_->View().CurrentCheckPoint = static_cast<int16_t>(c);
  if (c >= 0) {
    // Read both toes first: each box stores itself back as it is written.
    const auto toe = m.ToePoints[c];
    for (int t = 0; t < 2; ++t) {
      // A toe counts as set only when both coordinates are. If just X was entered, both boxes are
      // blanked on the next refresh, and the blank text is stored back as unset.
      const bool set = toe[t] != kUnsetToe && toe[t + 3] != kUnsetToe;
      txt_KT4(2 * t).SetText(set ? vb::Format(toe[t], "##0.000") : "");
      txt_KT4(2 * t + 1).SetText(set ? vb::Format(toe[t + 3], "##0.000") : "");
    }
  } else {
    for (int i = 0; i < 4; ++i) txt_KT4(i).SetText("");
  }
  lbl_kno(3).SetCaption(CountCaption(n, m.CheckPointCount));
}

void CheckPointPage::cmd_KT4_Click(int i) {
  model::DesignModel& m = Model();
  geometry::FigureView& view = form_->View();
  if (i < 2) {
    const int count = m.CheckPointCount;
    if (count <= 0) return;
    int c = view.CurrentCheckPoint + (i == 0 ? -1 : 1);
    if (c < 0) c = count - 1;
    if (c > count - 1) c = 0;
    view.CurrentCheckPoint = static_cast<int16_t>(c);
    lbl_KT4->SetCaption(Number(c + 1));
    form_->kt_mode = 0;
    Repaint();
    return;
  }
  const int c = UsedCheckPoint(*lbl_KT4);
  if (c < 0) return;  // no check point shown: nothing to clear
  // Clears the front and the rear toe together, for this check point only.
  for (int f : kToeField) m.ToePoints[c][f] = kUnsetToe;
  form_->kt_mode = 0;
  // The check point number has not changed, so the boxes are blanked by a direct call.
  lbl_KT4_Change();
  Repaint();
}

void CheckPointPage::opt_KT4_GotFocus(int i) {
  if (i >= 0 && i < 2) Hint(kToeHints[i]);
}

void CheckPointPage::txt_KT4_Change(int i) {
  const int c = UsedCheckPoint(*lbl_KT4);
  if (c < 0) return;
  const std::string text = txt_KT4(i).Text();
  // An empty box means no toe, while "0" is a real coordinate. The marker shares the field with
  // the values, so a typed 9999 also reads as unset.
  Model().ToePoints[c][kToeField[i]] = text.empty() ? kUnsetToe : vb::Val(text);
  Repaint();
}

void CheckPointPage::txt_KT4_LostFocus(int i) {
  const std::string text = txt_KT4(i).Text();
  // An empty box is left alone. Formatting it would write "0.000" and turn a missing toe into one
  // at coordinate 0.
  if (!text.empty()) txt_KT4(i).SetText(vb::Format(vb::Val(text), "###0.000"));
}

// Follows the same press rules as the other figure handlers: mode 1 places the front toe and mode
// 2 the rear toe of the check point shown in lbl_KT4, each on a block vertex. A toe that is
// already set is overwritten.
void CheckPointPage::EditToePointsByMouse(int button, double x, double y) {
  mainwindow::Form1& f = *form_;
  model::DesignModel& m = f.Model();
  const geometry::FigureView& view = f.View();
  const int on_entry = f.kt_mode;
  if (button == plat::qt::kLeftButton) {
    if (opt_KT4(0).Value() && f.kt_mode == 0)
      f.kt_mode = 1;
    else if (opt_KT4(1).Value() && f.kt_mode == 0)
      f.kt_mode = 2;
  } else if (button == plat::qt::kRightButton) {
    f.kt_mode = 0;
  }
  const double X = geometry::UnmapX(view, static_cast<float>(x));
  const double Y = geometry::UnmapY(view, static_cast<float>(y));
  const int mode = f.kt_mode;
  if (mode == 1 || mode == 2) {
    // The mode is used up even if no vertex or check point is found, so the next left press starts
    // afresh from the option buttons.
    f.kt_mode = 0;
    const int c = UsedCheckPoint(*lbl_KT4);
    double vx = 0, vy = 0;
    if (c >= 0 && geometry::SnapToBlockPoint(m, X, Y, kSnapRadius, vx, vy, -1) == 1) {
      // Mode 2 writes X to element 1 and, on the next line, Y to element 4, the places kToeField
      // gives for boxes 2 and 3.
      m.ToePoints[c][mode - 1] = vx;
      m.ToePoints[c][mode + 2] = vy;
      lbl_KT4_Change();
      Repaint();
    }
    return;
  }
  // The number passed on is the sub-tab index, as in the other figure handlers. A right press that
  // cancelled a waiting mode does not open the menu.
  if (button == plat::qt::kRightButton && on_entry == 0 && OpenPopup) OpenPopup(3);
}

}  // namespace pages
