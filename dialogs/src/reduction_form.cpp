// FrmDtTei: the reduction of four external forces between two elevations.
#include "dialogs/forms.h"
#include "form_helpers.h"
#include "platform/vb.h"

namespace dialogs {

// Shows four reductions, each in a frame with an on/off pair and three text boxes, and stores them
// when the button is pressed. Reduction k owns options 2k and 2k + 1 and boxes 3k to 3k + 2, an
// index rule shared by all the handlers. Form_Load fills the controls from the model,
// Option1_Click enables the boxes, and Command1_Click hands their text to StoreReduction. The
// crown and base levels are taken once, on construction.
FrmDtTei::FrmDtTei(model::DesignModel& m, const geometry::FigureView& view)
    : Form("FrmDtTei"), m_(m), frame_(ReductionFrameOf(m, view)) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("外力の低減");
  Resize(8055, 4995);
  static const char* const titles[4] = {"土圧強度の低減", "残留水圧強度の低減", "動水圧の低減",
                                        "引波波圧の低減"};
  static const char* const names[3] = {"低減係数", "上限高", "下限高"};
  for (int k = 0; k < 4; ++k) {
    Frame& f = Frame1.Load(k, *this);
    // Frames fill the left column first: k = 1 is below k = 0, and k = 3 sits at 4020, 1980.
    f.Move(k < 2 ? 120 : 4020, k % 2 == 0 ? 60 : 1980, 3795, 1860);
    f.SetCaption(titles[k]);
    for (int j = 0; j < 2; ++j) {
      OptionButton& o = Option1.Load(2 * k + j, f);
      o.Move(240 + 1500 * j, 270, 1440, 270);
      o.SetCaption(j == 0 ? "低減しない" : "低減する");
      o.Click = [this] { Option1_Click(); };
    }
    for (int j = 0; j < 3; ++j) {
      PlaceLabel(Label1, 3 * k + j, f, 360, 630 + 330 * j, 1000, 270, names[j]);
      TextBox& t = Text1.Load(3 * k + j, f);
      t.Move(1380, 600 + 330 * j, 1100, 300);
      NumberBox(t, j == 0 ? "0.0000" : "0.000");
    }
  }
  // The red note beside the boxes: the first line wraps over three lines, then the second.
  for (int i = 1; i <= 2; ++i) {
    Label& l = PlaceLabel(Label3, i, Frame1(0), 2580, i == 1 ? 600 : 1350, 1180, i == 1 ? 750 : 240,
                          i == 1 ? "※上限高、下限高の位置で土圧作用点を" : "設定すること");
    l.SetForeColor(plat::MakeRgb(255, 0, 0));
    l.SetFont("ＭＳ Ｐゴシック", 8);
    l.SetWordWrap(true);
  }
  for (int i = 0; i < 2; ++i) {
    PlaceLabel(Label2, i, *this, 240 + 2400 * i, 3960, 720, 270, i == 0 ? "天端高" : "設置高");
    Label& v = PlaceLabel(Label2, 2 + i, *this, 960 + 2400 * i, 3960, 1320, 270, "");
    v.SetAlignment(plat::qt::Align::Right);
  }
  PlaceLabel(Label3, 0, *this, 240, 4260, 5400, 270, "※ 低減範囲は天端高～設置高の範囲で設定");
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(6840, 3960, 975, 435);
  Command1->SetCaption("終了");
  Command1->Click = [this] { Command1_Click(); };
  LoadEvent = [this] { Form_Load(); };
}

void FrmDtTei::Form_Load() {
  for (int k = 0; k < 4; ++k) {
    const model::ExternalForceReduction& r = m_.ExternalForceReductions[k];
    // A flag other than 0 shows 低減する (and is stored as 1).
    Option1(2 * k + (r.Flag != 0 ? 1 : 0)).SetValue(true);
    Text1(3 * k).SetText(vb::Format(r.Factor, "0.0000"));
    Text1(3 * k + 1).SetText(vb::Format(r.UpperLevel, "0.000"));
    Text1(3 * k + 2).SetText(vb::Format(r.LowerLevel, "0.000"));
  }
  // Called directly so that the enabled state matches the loaded flags, whether or not SetValue
  // raises Click.
  Option1_Click();
  Label2(2).SetCaption(ReductionLevelText(frame_.crown, frame_.crown_known));
  Label2(3).SetCaption(ReductionLevelText(frame_.base, frame_.base_known));
}

// Goes through all four reductions on each click, so one handler serves the eight buttons.
// Disabled boxes keep their text.
void FrmDtTei::Option1_Click() {
  for (int k = 0; k < 4; ++k) {
    const bool on = Option1(2 * k + 1).Value();
    for (int j = 0; j < 3; ++j) {
      Label1(3 * k + j).SetEnabled(on);
      Text1(3 * k + j).SetEnabled(on);
    }
  }
}

// Boxes of a switched-off reduction are stored too, so its factor and levels are there when it is
// switched on again. StoreReduction may still clear the flag or raise the lower level.
void FrmDtTei::Command1_Click() {
  for (int k = 0; k < 4; ++k)
    StoreReduction(m_.ExternalForceReductions[k], !Option1(2 * k).Value(), Text1(3 * k).Text(),
                   Text1(3 * k + 1).Text(), Text1(3 * k + 2).Text(), frame_);
  Unload();
}

}  // namespace dialogs
