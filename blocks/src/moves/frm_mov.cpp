// FrmMovXY and FrmMovRot: the boxes and buttons of the two whole-model moves; the moves
// themselves live in mov_xy and mov_rot.
#include "blocks/moves/frm_mov.h"

#include "blocks/block_dialog.h"
#include "blocks/dialog_parts.h"
#include "blocks/moves/mov_rot.h"
#include "blocks/moves/mov_xy.h"
#include "platform/vb.h"

namespace blocks {

using plat::qt::CommandButton;
using plat::qt::Label;
using plat::qt::TextBox;

namespace {

constexpr int kShortHeight = 1800;  // the lateral row lies outside the form
constexpr int kTallHeight = 2340;

void Note(Label& l, const char* text) {
  l.SetCaption(text);
  l.SetForeColor(plat::QBColor(9));
  l.SetFont("ＭＳ Ｐゴシック", 9, true);
}

// Val reads the number at the start of the text and gives 0 when there is none, so an emptied box
// counts as no movement or no turn.
double Value(const TextBox& t) { return vb::Val(t.Text()); }

}  // namespace

// The form is a local object: it is destroyed when ShowCentred returns, and the typed values go
// with it. The model is changed earlier, from the form's own OK handler.
void ShowSettlementMove(model::DesignModel& m, plat::qt::Form& owner) {
  FrmMovXY f(m);
  ShowCentred(f, owner);
}

void ShowRotationMove(model::DesignModel& m, plat::qt::Form& owner) {
  FrmMovRot f(m);
  ShowCentred(f, owner);
}

// Index 1 of Label1 and Text1 is the settlement and index 0 the lateral movement. Command1_Click
// reads the boxes by these numbers, so they must stay in step with it.
FrmMovXY::FrmMovXY(model::DesignModel& m) : Form("FrmMovXY"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("沈下によるデータ移動");
  PlaceCaption(Label1, 1, *this, 240, 210, 1500, "沈下量  (m)");
  PlaceCaption(Label1, 0, *this, 240, 1530, 1500, "横移動量 (m)");
  for (int i : {1, 0}) {
    TextBox& t = Text1.Load(i, *this);
    t.Move(1800, i == 1 ? 150 : 1470, 1200, 330);
    t.SetAlignment(plat::qt::Align::Right);
    MakeEntryBox(t, "0.000");
  }
  PlaceCaption(Label2, 1, *this, 120, 660, 200, "");
  Note(Label2(1), "※");
  PlaceCaption(Label2, 0, *this, 360, 660, 4900, "");
  Note(Label2(0), "設定した沈下量分、ブロックや検討点の位置を移動します。");
  const char* captions[2] = {"OK", "Cancel"};
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = Command1.Load(i, *this);
    // The lefts come to 2160 and 3480. The top of 960 keeps both buttons above the lateral row at
    // 1470, so they can be reached in the short form too.
    b.Move(2160 + i * 1320, 960, 1200, 375);
    b.SetCaption(captions[i]);
    // The index is captured by value because the loop variable no longer exists when the click
    // comes.
    b.Click = [this, i] { Command1_Click(i); };
  }
  LoadEvent = [this] { Form_Load(); };
  DblClick = [this] { Form_DblClick(); };
  QueryUnload = [](bool&, int) {};
}

// Both boxes start at zero and the lateral row starts hidden, so OK pressed at once hands 0 and 0
// to MovXYApply.
void FrmMovXY::Form_Load() {
  Text1(0).SetText("0.000");
  Text1(1).SetText("0.000");
  yoko_sw = 0;
  ShowLateralRow();
}

// A double click on the form switches the lateral row on, and the next one switches it off again.
void FrmMovXY::Form_DblClick() {
  yoko_sw = yoko_sw == 0 ? 1 : 0;
  ShowLateralRow();
}

void FrmMovXY::ShowLateralRow() {
  Resize(5400, yoko_sw == 1 ? kTallHeight : kShortHeight);
  // The short form leaves the row below its edge; a frame without a title bar (or a
  // thin one) would still show part of it, so the row is hidden outright. Its text stays.
  Label1(0).SetVisible(yoko_sw == 1);
  Text1(0).SetVisible(yoko_sw == 1);
}

// Button 0 applies the move and button 1 just closes. The settlement is passed first and the
// lateral movement second. Text1(0) is read whether or not its row is shown, so a value typed
// before the row was hidden still counts.
void FrmMovXY::Command1_Click(int index) {
  if (index == 0) {
    MovXYApply(m_, Value(Text1(1)), Value(Text1(0)));
    moved_ = true;
  }
  Unload();
}

FrmMovRot::FrmMovRot(model::DesignModel& m) : Form("FrmMovRot"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("データの移動・回転");
  struct Row {
    int box, label, left, top;
    const char* caption;
  };
  // Box and label numbers differ for the same row. Boxes 3 and 4 hold the turning centre, 0 and 1
  // the movement and 2 the angle in degrees; Cmd_Rot_Click relies on these numbers.
  const Row rows[] = {{3, 0, 120, 180, "基準点X"},  {4, 1, 120, 600, "基準点Y"},
                      {0, 2, 2880, 180, "移動量X"}, {1, 3, 2880, 600, "移動量Y"},
                      {2, 4, 2880, 1020, "傾斜角(度)"}};
  for (const Row& r : rows) {
    PlaceCaption(Lbl_Rot, r.label, *this, r.left, r.top + 45, 1080, r.caption);
    TextBox& t = Txt_Rot.Load(r.box, *this);
    t.Move(r.left + 1140, r.top, 1200, 330);
    t.SetAlignment(plat::qt::Align::Right);
    MakeEntryBox(t, "0.000");
    t.SetText("0.000");
  }
  PlaceCaption(Lbl_Rot, 5, *this, 2880, 1380, 2700, " (水平方向より反時計回りが＋)");
  Label2 = std::make_unique<Label>(*this, "Label2");
  Label2->Move(120, 1080, 2640, 780);
  Label2->SetWordWrap(true);
  Note(*Label2, "※任意・矩形ブロックが対象。     矩形ブロックは任意ブロック    に変換します。");
  Cmd_Rot = std::make_unique<CommandButton>(*this, "Cmd_Rot");
  Cmd_Rot->Move(2880, 1800, 1200, 375);
  Cmd_Rot->SetCaption("壁体回転");
  Cmd_Rot->Click = [this] { Cmd_Rot_Click(); };
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(4200, 1800, 1200, 375);
  Command1->SetCaption("Cancel");
  Command1->Click = [this] { Unload(); };
  LoadEvent = [this] { Resize(5700, 2800); };
  QueryUnload = [](bool&, int) {};
}

// Reads the five boxes into one record by the numbers given in the constructor's table, applies it
// and closes. The Cancel button and the close box do not pass through here, so they leave the
// model and moved_ alone.
void FrmMovRot::Cmd_Rot_Click() {
  MovRotEntries e;
  e.a = Value(Txt_Rot(2));
  e.cx = Value(Txt_Rot(3));
  e.cy = Value(Txt_Rot(4));
  e.dx = Value(Txt_Rot(0));
  e.dy = Value(Txt_Rot(1));
  MovRotApply(m_, e);
  moved_ = true;
  Unload();
}

}  // namespace blocks
