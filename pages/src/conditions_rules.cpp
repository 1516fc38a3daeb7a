// Page 0's enabling rules: the standard, the method and the ticked cases open and close the
// inputs and the pages that depend on them; the anchor check and the L.W.L.-H.W.L. pitch
// check exclude each other. Every rule reads the controls as they stand and keeps no state.
#include <initializer_list>
#include <string>

#include "mainwindow/form1.h"
#include "model/design_model.h"
#include "model/rounding.h"
#include "pages/design_conditions.h"
#include "pages/page_dialogs.h"
#include "platform/message.h"
#include "platform_qt/form.h"

namespace pages {

using plat::qt::Control;

namespace {

// Click handlers recompute which inputs are open from the options and check boxes, sharing a few
// update routines because one input can depend on several groups. A choice that rules out another
// setting resets it, and SayCleared then compares a snapshot taken beforehand with the controls
// and names what went. The flags showing_, applying_shown_ and switching_standard_ hold messages
// back while values are set by code instead of by the user. After a data set is shown,
// ApplyRulesAfterShow replays the handlers, with the standard and method first. Some clicks also
// write the model directly: the friction values and the earth-pressure input kind.
constexpr const char* kCheckTitle = "設定確認";
constexpr const char* kCrLf = "\r\n";

void Enable(std::initializer_list<Control*> controls, bool on) {
  for (Control* c : controls) c->SetEnabled(on);
}
// Hides and disables together, so a hidden frame cannot keep taking input.
void Show(std::initializer_list<Control*> controls, bool on) {
  for (Control* c : controls) {
    c->SetVisible(on);
    c->SetEnabled(on);
  }
}
// Both bounds are included, and numbers missing from the control array are skipped, so a range may
// span gaps.
template <typename Array>
void EnableAll(Array& a, int first, int last, bool on) {
  for (int i = first; i <= last; ++i)
    if (a.Exists(i)) a(i).SetEnabled(on);
}

// Just tells the user; the caller puts the option back afterwards.
void Conflict(const std::string& line1, const std::string& line2, const std::string& title) {
  plat::MsgBox(line1 + kCrLf + line2, plat::Buttons::OK, plat::Icon::None, title);
}

}  // namespace

// Exists is asked where the numbering of an option array may have gaps; the other arrays must hold
// the whole range given here.
void DesignConditionsPage::ConnectRules() {
  for (int i = 0; i <= 30; ++i)
    if (opt_gm1.Exists(i)) opt_gm1(i).Click = [this, i] { opt_gm1_Click(i); };
  for (int i = 0; i <= 2; ++i) Opt_AGm(i).Click = [this, i] { Opt_AGm_Click(i); };
  for (int i = 0; i <= 18; ++i) Chk_KntPtn(i).Click = [this, i] { Chk_KntPtn_Click(i); };
  Chk_TNT->Click = [this] { Chk_TNT_Click(); };
  for (int i = 0; i <= 14; ++i)
    if (Opt_Anka.Exists(i)) Opt_Anka(i).Click = [this, i] { Opt_Anka_Click(i); };
  Cmd_AGm->Click = [this] { Cmd_AGm_Click(); };
  Cmd_Dat->Click = [this] { Cmd_Dat_Click(); };
  Cmd_DtTei->Click = [this] { Cmd_DtTei_Click(); };
}

void DesignConditionsPage::opt_gm1_Click(int index) {
  model::DesignModel& m = form_->Model();
  // What a change of standard switches off is said once, after all its rules.
  const ClearableSettings was{Opt_Anka(0).Value(), Chk_TNT->Value() == 1, PushCaseTicked()};
  switch (index) {
    case 0:
    case 1:
    case 2: {
      const bool port = index == 0;
      Fra_AGm->SetEnabled(port);
      // The flag is up while the method is forced to the safety-factor option, so an Opt_AGm_Click
      // raised by SetValue does not report cleared settings. opt_gm1_Click reports them itself at
      // the end.
      switching_standard_ = true;
      if (!port) Opt_AGm(0).SetValue(true);
      switching_standard_ = false;
      Enable({&Opt_AGm(0), &Opt_AGm(1), &Opt_AGm(2)}, port);
      Enable({&fra_gm1(16), &opt_gm1(27), &opt_gm1(28)}, index == 2);
      break;
    }
    case 3:
    case 4:
      // Asks the option's value instead of the clicked index, so the same line serves both buttons
      // and the replay in ApplyRulesAfterShow.
      Enable({&lbl_gm1(8), &txt_gm1(8)}, opt_gm1(4).Value());
      break;
    case 9:
      // Rounded values replace those in the model, and choosing option 10 does not bring the old
      // ones back. The loop is bounded by both the count and the vector's size, so a count larger
      // than the vector does no harm. ApplyRulesAfterShow leaves this group out, so replaying the
      // rules does not round.
      if (opt_gm1(9).Value())
        for (int k = 0; k < m.CheckPointCount && k < static_cast<int>(m.CheckPoints.size()); ++k)
          m.CheckPoints[k].Friction = model::funRound(m, m.CheckPoints[k].Friction, 0.01, 0);
      break;
    case 11:
    case 12:
    case 13:
      txt_gm1(5).SetEnabled(opt_gm1(11).Value());
      break;
    case 14:
    case 15:
    case 16:
      // Option 14 closes the button but leaves EarthPressureLoadInput as it was; 15 and 16 set it
      // to 0 and 1.
      Cmd_Dat->SetEnabled(!opt_gm1(14).Value());
      if (index == 15) m.EarthPressureLoadInput = 0;
      if (index == 16) m.EarthPressureLoadInput = 1;
      break;
    case 17:
    case 18:
      Enable({&lbl_gm1(9), &txt_gm1(9)}, opt_gm1(18).Value());
      break;
    case 19:
    case 20:
      Enable({&lbl_gm1(10), &txt_gm1(10)}, opt_gm1(20).Value());
      // Counterpart of the check in Opt_Anka_Click: whichever of the two was chosen last gives
      // way. While a data set is being shown neither check interferes.
      if (!showing_ && opt_gm1(20).Value() && Opt_Anka(0).Value()) {
        Conflict("アンカー工法による検討を行うように設定している場合、",
                 "本検討 [L.W.L.からH.W.L.までの検討] は行えません。", kCheckTitle);
        opt_gm1(19).SetValue(true);
      }
      break;
    case 21:
    case 22:
      Enable({&lbl_gm1(22), &txt_gm1(18)}, opt_gm1(22).Value());
      break;
    case 23:
    case 24:
      Enable({&lbl_gm1(23), &txt_gm1(19)}, opt_gm1(24).Value());
      break;
    case 29:
    case 30: {
      const bool liq = opt_gm1(30).Value();
      Enable({&lbl_gm1(24), &txt_gm1(20)}, liq);
      // Stored as well as announced, and the callback may be unset.
      liquefied_mark_ = liq;
      if (LiquefiedMarkChanged) LiquefiedMarkChanged(liq);
      break;
    }
    default:
      break;
  }
  // Run for every index, because the table depends on options 2, 27 and 28 and the tsunami frame
  // on options 0 and 1.
  UpdateSafetyFactorTable();
  UpdateTsunamiCaseFrame();
  if (index <= 2) {
    UpdateAnchorFrames();
    SayCleared(opt_gm1(index).Caption(), was);
  }
}

void DesignConditionsPage::Opt_AGm_Click(int index) {
  mainwindow::Form1& f = *form_;
  // The rules follow the options' values; index serves only for the caption and the status text.
  const bool sf = Opt_AGm(0).Value(), h19 = Opt_AGm(1).Value(), h30 = Opt_AGm(2).Value();
  // What the method cannot use is switched off; a user's switch says which settings went.
  const bool anchor_was = Opt_Anka(0).Value(), tnt_was = Chk_TNT->Value() == 1;
  // Must be read before the calls below, since UpdateTsunamiCaseFrame can untick these boxes.
  const bool push_was = PushCaseTicked();
  Cmd_AGm->SetEnabled(!sf);
  if (f.henshin_OLD) f.henshin_OLD->SetEnabled(sf);
  Chk_TNT->SetEnabled(h30);
  // Without this a tick would stay on behind a disabled box and still count in
  // UpdateSafetyFactorTable.
  if (!h30) Chk_TNT->SetValue(0);
  Enable({&fra_gm1(12), &opt_gm1(19), &opt_gm1(20)}, sf);
  // The pitch box needs both the method and its own option, so returning to the safety-factor
  // method does not open it by itself.
  Enable({&lbl_gm1(10), &txt_gm1(10)}, sf && opt_gm1(20).Value());
  Enable({&fra_e(1), &opt_e(2), &opt_e(3)}, h19);
  UpdateTsunamiCaseFrame();
  UpdateAnchorFrames();
  if (!switching_standard_) SayCleared(Opt_AGm(index).Caption(), {anchor_was, tnt_was, push_was});
  if (f.stv_gm)
    f.stv_gm->SetPanelText(
        1, index == 0   ? "安全率法による安定計算を行います。"
           : index == 1 ? "H19港湾基準 各外力に部分係数を考慮する材料係数アプローチによる安定計算を行います。"
                        : "H30港湾基準 照査時の荷重項、抵抗項に部分係数を考慮する荷重抵抗係数アプローチによる安定計算を行います。");
}

bool DesignConditionsPage::PushCaseTicked() const {
  for (int i = 16; i <= 18; ++i)
    if (Chk_KntPtn(i).Value() == 1) return true;
  return false;
}

// Names a setting only if it was on in the snapshot and is off now. Choosing H19 with the anchor
// check on, for example, makes UpdateAnchorFrames select "none", which gives one line here. If
// nothing was lost, no box appears.
void DesignConditionsPage::SayCleared(const std::string& choice, const ClearableSettings& was) {
  if (showing_ || applying_shown_) return;
  std::string cleared;
  if (was.eccentricity_check && Chk_TNT->Value() != 1)
    cleared += "\r\n・[基本] 偏心量ｅによる転倒照査：チェックを外しました。";
  if (was.push_cases && !PushCaseTicked())
    cleared += "\r\n・[基本] 津波押し波時の検討ケース：チェックを外しました。";
  if (was.anchor && !Opt_Anka(0).Value())
    cleared += "\r\n・[アンカー] アンカー工法による検討：「検討しない」にしました。";
  if (cleared.empty()) return;
  plat::MsgBox("「" + choice + "」では次の設定は使えないため、変更しました。" + cleared +
                   "\r\n元に戻しても、これらの設定は戻りません。",
               plat::Buttons::OK, plat::Icon::None, kCheckTitle);
}

void DesignConditionsPage::Chk_KntPtn_Click(int) {
  mainwindow::Form1& f = *form_;
  // Boxes are numbered 4 * t + s, so s = 1 looks at 1, 5, 9 and 13. Stopping at t = 3 keeps box
  // 18, which would also match s = 2, out of the wave cases.
  auto flag = [this](int s) {
    for (int t = 0; t < 4; ++t)
      if (Chk_KntPtn(4 * t + s).Value() == 1) return true;
    return false;
  };
  const bool seismic = flag(1), wave = flag(2);
  Enable({&fra_gm1(3), &opt_gm1(7), &opt_gm1(8), &fra_gm1(9), &opt_gm1(3), &opt_gm1(4)}, seismic);
  Enable({&lbl_gm1(8), &txt_gm1(8)}, seismic && opt_gm1(4).Value());
  Enable({&fra_gm1(6), &lbl_gm1(3), &txt_gm1(4), &lbl_gm1(7), &txt_gm1(7), &lbl_gm1(26),
          &txt_gm1(28), &fra_gm1(7), &opt_gm1(11), &opt_gm1(12), &opt_gm1(13), &txt_gm1(5)},
         seismic);
  f.opt_menu(3).SetEnabled(wave);
  if (f.inp_menu[3]) f.inp_menu[3]->SetEnabled(wave);
  Enable({&fra_gm1(14), &opt_gm1(23), &opt_gm1(24)}, wave);
  Enable({&txt_gm1(19), &lbl_gm1(23)}, wave && opt_gm1(24).Value());
  Enable({&fra_c(1), &opt_Fuyo(0), &opt_Fuyo(1), &opt_Fuyo(2)}, wave);
  UpdateSafetyFactorTable();
  // The push-wave boxes 16 to 18 lie outside the four-by-four grid and open pages 8 and 9 by
  // themselves.
  const bool push = Chk_KntPtn(16).Value() == 1 || Chk_KntPtn(17).Value() == 1 ||
                    Chk_KntPtn(18).Value() == 1;
  for (int p : {8, 9}) {
    f.opt_menu(p).SetEnabled(push);
    if (f.inp_menu[p]) f.inp_menu[p]->SetEnabled(push);
  }
}

void DesignConditionsPage::Chk_TNT_Click() {
  const bool on = Chk_TNT->Value() == 1;
  // The anchor check is the one setting that this tick can switch off, so the other two are passed
  // as false.
  const ClearableSettings was{Opt_Anka(0).Value(), false, false};
  lbl_gm2(10).SetEnabled(on);
  for (int s = 0; s < 4; ++s) Cbo_gm1(s).SetEnabled(on);
  UpdateAnchorFrames();
  SayCleared(Chk_TNT->Caption(), was);
}

void DesignConditionsPage::Opt_Anka_Click(int) {
  if (!showing_ && Opt_Anka(0).Value() && opt_gm1(20).Value()) {
    Conflict("L.W.L.からH.W.L.までの検討を行うように設定している場合、",
             "本検討 [アンカー工法による検討] は行えません。", kCheckTitle);
    // The remaining rules are skipped here because they would work with a choice that was just
    // withdrawn.
    Opt_Anka(1).SetValue(true);
    return;
  }
  // Option 3 counts only while the anchor check itself is on.
  anchor_tension_choice_ = Opt_Anka(0).Value() && Opt_Anka(3).Value();
  if (AnchorTensionChoiceChanged) AnchorTensionChoiceChanged(anchor_tension_choice_);
  if (Opt_Anka(13).Value() && !showing_ && Opt_Anka(12).Value()) {
    Conflict("タイブルアンカーでは「浮き上がりの考慮」は不要です。", "「考慮しない」に変更します。",
             model::kApplicationTitle);
    Opt_Anka(11).SetValue(true);
  }
  EnableUpliftFrame();
  // The method option is enough here: opt_gm1_Click selects the safety-factor method for the other
  // two standards, so H30 can be set only under the first.
  ShowAllowableLoadFrame(Opt_AGm(2).Value());
}

// The uplift frame follows the anchor kind, its value box the option beside it.
void DesignConditionsPage::EnableUpliftFrame() {
  if (Opt_Anka(13).Value()) {
    Enable({&Fra_Anka(10), &Opt_Anka(11), &Opt_Anka(12), &lbl_Anka(27), &Txt_Anka(23)}, false);
  } else {
    Enable({&Fra_Anka(10), &Opt_Anka(11), &Opt_Anka(12), &lbl_Anka(27)}, true);
    Txt_Anka(23).SetEnabled(Opt_Anka(12).Value());
  }
}

void DesignConditionsPage::ShowAllowableLoadFrame(bool h30) {
  // One of the three frames is visible at a time: 5 without H30, 12 for H30 with anchor option 13,
  // and 13 for H30 with another anchor.
  const int shown = !h30 ? 5 : Opt_Anka(13).Value() ? 12 : 13;
  for (int i : {5, 12, 13}) Show({&Fra_Anka(i)}, i == shown);
}

void DesignConditionsPage::UpdateSafetyFactorTable() {
  bool f[4];
  for (int s = 0; s < 4; ++s) {
    f[s] = false;
    for (int t = 0; t < 4; ++t) f[s] = f[s] || Chk_KntPtn(4 * t + s).Value() == 1;
  }
  constexpr int kRowLabels[4] = {14, 15, 8, 9};
  for (int s = 0; s < 4; ++s) {
    // Each case kind owns one row. For s = 2 these are boxes 16 to 23, the extra box 34 and label
    // 8, opened when 2, 6, 10 or 14 is ticked.
    for (int k = 0; k < 8; ++k) txt_gm2(8 * s + k).SetEnabled(f[s]);
    txt_gm2(32 + s).SetEnabled(f[s]);
    lbl_gm2(kRowLabels[s]).SetEnabled(f[s]);
  }
  const bool road = opt_gm1(2).Value();
  // Under standard option 2 the eccentricity method comes from option 27, otherwise from the
  // Chk_TNT tick; the distance method exists under option 2 alone.
  const bool by_e = road ? opt_gm1(27).Value() : Chk_TNT->Value() == 1;
  const bool by_d = road && opt_gm1(28).Value();
  lbl_gm2(10).SetEnabled(by_e);
  lbl_gm2(11).SetEnabled(by_d);
  for (int s = 0; s < 4; ++s) {
    // Under the other standards all four lists open with the tick, whether or not their case kind
    // is ticked.
    Cbo_gm1(s).SetEnabled(by_e && (!road || f[s]));
    Cbo_gm1(4 + s).SetEnabled(by_d && f[s]);
  }
}

void DesignConditionsPage::UpdateTsunamiCaseFrame() {
  // Standard 0 opens the frame with the safety-factor method only, standard 1 with no condition,
  // and standard 2 keeps it closed.
  const bool open = opt_gm1(0).Value() ? Opt_AGm(0).Value() : opt_gm1(1).Value();
  Frame3->SetEnabled(open);
  for (int i = 21; i <= 27; ++i) txt_gm1(i).SetEnabled(open);
  Enable({&lbl_gm1(2), &lbl_gm1(5), &lbl_gm1(6), &lbl_gm1(25)}, open);
  for (int i = 16; i <= 18; ++i) Chk_KntPtn(i).SetEnabled(open);
  // The ticks are removed as well as disabled, because PushCaseTicked and the page menus read the
  // values and ignore the enabled state.
  if (!open)
    for (int i = 16; i <= 18; ++i) Chk_KntPtn(i).SetValue(0);
}

void DesignConditionsPage::UpdateAnchorFrames() {
  const bool road = opt_gm1(2).Value(), fishing = opt_gm1(1).Value();
  bool available = false, h30 = false;
  if (road) {
    available = false;
  } else if (fishing) {
    available = true;
  } else if (Opt_AGm(0).Value()) {
    available = true;
  } else if (Opt_AGm(1).Value()) {
    available = false;
  } else if (Opt_AGm(2).Value()) {
    h30 = true;
    // Under H30 the anchor check and the eccentricity check exclude each other.
    available = Chk_TNT->Value() != 1;
  }
  // Falls back to "none" so that a closed frame does not leave the anchor check selected.
  if (!available) Opt_Anka(1).SetValue(true);
  ShowAllowableLoadFrame(h30);
  EnableAll(Fra_Anka, 0, 13, available);
  EnableAll(Opt_Anka, 0, 14, available);
  EnableAll(Txt_Anka, 0, 48, available);
  EnableAll(lbl_Anka, 0, 49, available);
  // Has to follow the bulk enabling above, which would open these again; they stay closed under
  // every standard.
  Enable({&Fra_Anka(9), &Opt_Anka(6), &Opt_Anka(9), &Opt_Anka(10)}, false);
  // Opened again, the frames keep the rules of their own options.
  if (available) EnableUpliftFrame();
}

void DesignConditionsPage::ApplyRulesAfterShow() {
  // What the rules switch off here is the data set's own combination, not a user's switch.
  applying_shown_ = true;
  // Gives the first selected option in the group, or -1 when none is set, in which case the
  // group's rules are not replayed.
  auto selected = [this](int first, int count) {
    for (int i = first; i < first + count; ++i)
      if (opt_gm1(i).Value()) return i;
    return -1;
  };
  for (int first : {0, 3, 11, 14, 17, 19, 21, 23, 29}) {
    const int count = first == 0 || first == 11 || first == 14 ? 3 : 2;
    const int i = selected(first, count);
    if (i >= 0) opt_gm1_Click(i);
    if (first == 0)
      for (int k = 0; k <= 2; ++k)
        if (Opt_AGm(k).Value()) Opt_AGm_Click(k);
    if (first == 0) {
      // Comes after the method's rules, which can clear Chk_TNT and untick the push-wave cases.
      Chk_TNT_Click();
      Chk_KntPtn_Click(0);
    }
  }
  // Opt_Anka_Click ignores its argument, so this simply runs the anchor rules once. The flag drops
  // after it, so later clicks by the user are reported again.
  Opt_Anka_Click(Opt_Anka(12).Value() ? 12 : 11);
  applying_shown_ = false;
}

void DesignConditionsPage::Cmd_AGm_Click() {
  PageDialogTable& t = PageDialogs();
  // The dialogs are looked up in a table whose entries may be unset; then the button does nothing,
  // as it does for the safety-factor method.
  if (Opt_AGm(1).Value() && t.h19_factors) t.h19_factors(form_->Model(), *form_);
  if (Opt_AGm(2).Value() && t.h30_factors) t.h30_factors(form_->Model(), *form_);
}

void DesignConditionsPage::Cmd_Dat_Click() {
  // Commits the input pages first, so the dialog starts from a model that holds what was just
  // typed.
  form_->CommitInputPages(form_->tab_no);
  PageDialogTable& t = PageDialogs();
  if (t.earth_pressure) t.earth_pressure(form_->Model(), *form_);
}

void DesignConditionsPage::Cmd_DtTei_Click() {
  PageDialogTable& t = PageDialogs();
  if (t.force_reduction) t.force_reduction(form_->Model(), form_->View(), *form_);
}

}  // namespace pages
