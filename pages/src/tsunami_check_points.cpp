/*
 * Keeps the list of tsunami check points in the design model and runs the page that edits it
 * through buttons, text boxes and clicks in the figure. The caption of Lbl_TuKt1 holds the 1-based
 * number of the shown point, and its Change handler refills the other controls from the model.
 * TK_mode on the form carries the click sequence: 0 is idle, 1 to 4 are the operations, 6 and 7
 * wait for the front and the rear toe. TK_mode2 remembers which operation led to the toe steps, so
 * that giving up can take back a point just added.
 */
#include "pages/tsunami_check_points.h"

#include <algorithm>
#include <array>
#include <string>

#include "geometry/block_points.h"
#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace pages {
namespace {

using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::OptionButton;
using plat::qt::Parent;
using plat::qt::TextBox;

constexpr double kSnapRadius = 9999.9;  // m: reaches across any section
// Stands for a coordinate not given yet. A toe box shows no number for it, and emptying a toe box
// stores it again.
constexpr double kUnset = 9999;

constexpr std::array<const char*, 4> kModeCaptions{"登録", "挿入", "移動", "  関連  ブロック"};
constexpr std::array<const char*, 4> kModeHints{
    "登録する津波押波時の検討点位置を指定してください。",
    "挿入登録する津波押波時の検討点位置を指定してください。現在表示中の検討点の前に挿入します。",
    "検討点の移動先を指定してください。現在表示中の検討点が対象です。",
    "検討点に関連する壁体ブロックを選択してください。現在表示中の検討点が対象です。",
};
constexpr const char* kFrontToeHint = "前趾点の位置を指定してください。";
constexpr const char* kRearToeHint = "後趾点の位置を指定してください。";
constexpr const char* kAnchorHint =
    "[設計条件]-[アンカー工法]で設定したアンカー張力を考慮するかどうか、検討点毎に指定して"
    "下さい";
constexpr std::array<const char*, 3> kRowLegends{"検討点   □", "前趾点   ◇", "後趾点   ◇"};

// The six boxes: X, Y of the point, of the front toe, of the rear toe.
std::array<double*, 6> Fields(model::TsunamiCheckPoint& p) {
  // The order matches the indexes of the text boxes: even is X, odd is Y, and from 2 on the value
  // belongs to a toe.
  return {&p.X, &p.Y, &p.FrontToeX, &p.FrontToeY, &p.RearToeX, &p.RearToeY};
}

// Holds the stored count within 0 and the limit, so loops and index checks here never work with a
// count outside that range.
int Count(const model::DesignModel& m) {
  return std::clamp<int>(m.TsunamiCheckPointCount, 0, kTsunamiCheckPointLimit);
}

// "検討点数が最大値( 15)に達しています。..." with the count as a signed number.
std::string LimitMessage(bool insert) {
  return std::string("検討点数が最大値(") + vb::Str(kTsunamiCheckPointLimit) +
         (insert ? ")に達しています。これ以上の挿入はできません。"
                 : ")に達しています。これ以上の追加はできません。");
}

}  // namespace

// A blank record: State is -1 and all six coordinates are kUnset, so toes that are never clicked
// show no number.
model::TsunamiCheckPoint EmptyTsunamiCheckPoint() {
  model::TsunamiCheckPoint p;
  p.State = -1;
  p.X = p.Y = p.FrontToeX = p.RearToeX = p.FrontToeY = p.RearToeY = kUnset;
  return p;
}

// Appends behind the last point: with 3 points it fills index 3 and the count becomes 4. It writes
// just State, X and Y, so the slot's other fields must already be blank. A full list gives false
// and stays unchanged.
bool RegisterTsunamiCheckPoint(model::DesignModel& m, double x, double y) {
  const int count = Count(m);
  if (count >= kTsunamiCheckPointLimit) return false;
  model::TsunamiCheckPoint& p = m.TsunamiCheckPoints[count];
  p.State = static_cast<int16_t>(count);
  p.X = x;
  p.Y = y;
  m.TsunamiCheckPointCount = static_cast<int16_t>(count + 1);
  return true;
}

// Puts a new point in front of an existing one. The index must name a point in the list, so an
// empty list is refused, as is a full one; nothing is changed then.
bool InsertTsunamiCheckPoint(model::DesignModel& m, int before, double x, double y) {
  const int count = Count(m);
  if (count >= kTsunamiCheckPointLimit || before < 0 || before >= count) return false;
  auto& r = m.TsunamiCheckPoints;
  // Runs from the top down so that each record is copied before it is overwritten. With before = 1
  // the last copy is slot 1 to slot 2, which frees slot 1. The old top slot drops out, but the
  // count check has shown that it held no listed point.
  for (int k = kTsunamiCheckPointLimit - 1; k > before; --k) r[k] = r[k - 1];
  r[before] = EmptyTsunamiCheckPoint();
  r[before].State = static_cast<int16_t>(before);
  r[before].X = x;
  r[before].Y = y;
  m.TsunamiCheckPointCount = static_cast<int16_t>(count + 1);
  return true;
}

bool DeleteTsunamiCheckPoint(model::DesignModel& m, int index) {
  const int count = Count(m);
  if (index < 0 || index >= count) return false;
  auto& r = m.TsunamiCheckPoints;
  // Runs upward, each slot taking its right neighbour; the last slot has none and is blanked after
  // the loop. Deleting index 1 of 3 points moves index 2 down to 1 and leaves a count of 2.
  for (int i = index; i < kTsunamiCheckPointLimit - 1; ++i) r[i] = r[i + 1];
  r[kTsunamiCheckPointLimit - 1] = EmptyTsunamiCheckPoint();
  m.TsunamiCheckPointCount = static_cast<int16_t>(count - 1);
  return true;
}

// Gives null for an index outside the four modes, which Opt_TuKt1_Click tests before it shows the
// hint.
const char* TsunamiModeHint(int index) {
  return index >= 0 && index < 4 ? kModeHints[index] : nullptr;
}

model::DesignModel& TsunamiCheckPointPage::Model() { return form_->Model(); }

void TsunamiCheckPointPage::Repaint() { form_->pic_gm_Paint(); }

void TsunamiCheckPointPage::Hint(const char* text) { form_->stv_gm->SetPanelText(1, text); }

// Turns the caption into a 0-based index: "3" gives 2 and "0" gives -1. A number beyond the count
// also gives -1, so callers need only test for a negative result before they index the array.
int TsunamiCheckPointPage::ShownPoint() const {
  const int k = vb::CInt(vb::Val(Lbl_TuKt1->Caption())) - 1;
  return k >= 0 && k < Count(form_->Model()) ? k : -1;
}

// Shows a point by its number and makes sure the controls are refilled. When the caption already
// has that number, the handler is called directly instead of relying on a Change event.
void TsunamiCheckPointPage::ShowNumber(int n) {
  const std::string caption = vb::Format(n, "###0");
  if (Lbl_TuKt1->Caption() == caption)
    Lbl_TuKt1_Change();
  else
    Lbl_TuKt1->SetCaption(caption);
}

// ---- building ----------------------------------------------------------------------------

void TsunamiCheckPointPage::Build(mainwindow::Form1& form) {
  form_ = &form;
  Parent page = *form.fra_tb9;
  Label& title = Lbl_gm9.Load(7, page);
  title.Move(120, 180, 2400, 300);
  title.SetCaption("【津波押波時】");

  for (int i = 0; i < 4; ++i) {
    OptionButton& o = Opt_TuKt1.Load(i, page);
    o.Move(120 + 750 * i, 600, i < 3 ? 700 : 1500, 330);
    o.SetCaption(kModeCaptions[i]);
    o.Click = [this, i] { Opt_TuKt1_Click(i); };
  }
  Cmd_TuKtDel = std::make_unique<CommandButton>(page, "Cmd_TuKtDel");
  Cmd_TuKtDel->Move(3300, 1020, 660, 360);
  Cmd_TuKtDel->SetCaption("削除");
  Cmd_TuKtDel->Click = [this] { Cmd_TuKtDel_Click(); };

  Lbl_gm9.Load(0, page).Move(120, 1080, 720, 300);
  Lbl_gm9(0).SetCaption("検討点");
  Lbl_TuKt1 = std::make_unique<Label>(page, "Lbl_TuKt1");
  Lbl_TuKt1->Move(840, 1050, 480, 300);
  Lbl_TuKt1->SetBorder(true);
  // Change is hooked on the next line, after this first caption, because the handler uses boxes
  // and buttons that are created further down.
  Lbl_TuKt1->SetCaption("0");
  Lbl_TuKt1->Change = [this] { Lbl_TuKt1_Change(); };
  Lbl_TuKtNo = std::make_unique<Label>(page, "Lbl_TuKtNo");
  Lbl_TuKtNo->Move(1380, 1080, 840, 300);
  Lbl_TuKtNo->SetForeColor(plat::QBColor(9));
  Lbl_TuKtNo->SetCaption("<1/1>");
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = Cmd_TuKt.Load(i, page);
    b.Move(2280 + 480 * i, 1020, 420, 360);
    b.SetCaption(i == 0 ? "<" : ">");
    b.Click = [this, i] { Cmd_TuKt_Click(i); };
  }

  Lbl_gm9.Load(1, page).Move(1560, 1560, 1080, 300);
  Lbl_gm9(1).SetCaption("X座標");
  Lbl_gm9.Load(2, page).Move(2760, 1560, 1080, 300);
  Lbl_gm9(2).SetCaption("Y座標");
  for (int row = 0; row < 3; ++row) {
    const int top = 1920 + 480 * row;
    // Markers take the indexes 3 to 5 and legends 0 to 2, so the front toe's marker is
    // Lbl_TuKt(4), as ShowMarkers expects.
    Label& marker = Lbl_TuKt.Load(3 + row, page);
    marker.Move(120, top + 60, 240, 300);
    marker.SetForeColor(plat::QBColor(9));
    marker.SetCaption("▼");
    Label& legend = Lbl_TuKt.Load(row, page);
    legend.Move(360, top + 60, 1140, 300);
    legend.SetCaption(kRowLegends[row]);
    for (int k = 0; k < 2; ++k) {
      // Keeps the box index in step with Fields: row 1, column 0 gives 2, the X of the front toe.
      const int i = 2 * row + k;
      TextBox& t = Txt_TuKt1.Load(i, page);
      t.Move(1560 + 1200 * k, top, 1140, 360);
      t.Change = [this, i] { Txt_TuKt1_Change(i); };
      // Capturing t by reference binds to the control that Load returned, not to the loop's name
      // for it, so the handler still works after the loop as long as the control lives.
      t.GotFocus = [&t] { t.SelectAll(); };
      t.LostFocus = [this, i] { Txt_TuKt1_LostFocus(i); };
    }
  }

  Fra_TblTuKnt = std::make_unique<Frame>(page, "Fra_TblTuKnt");
  Fra_TblTuKnt->Move(120, 3420, 3840, 720);
  Fra_TblTuKnt->SetCaption("アンカー張力の考慮");
  for (int i : {0, 1}) {
    OptionButton& o = Opt_TblTuKnt.Load(i, *Fra_TblTuKnt);
    o.Move(i == 0 ? 240 : 1920, 300, 1560, 330);
    o.SetCaption(i == 0 ? "考慮しない" : "考慮する");
    o.Click = [this] { Opt_TblTuKnt_Click(); };
    // The frame has no MouseMove of its own here; its hint shows when an option gets the focus.
    o.GotFocus = [this] { Fra_TblTuKnt_MouseMove(); };
  }
  // Off to begin with; MainInputPages passes in the real state right after Build.
  EnableAnchorTensionChoice(false);

  // Indexes 3 and 5 are the bordered boxes, 4 and 6 the notes placed inside them.
  for (int box = 0; box < 2; ++box) {
    const int top = 4320 + 1020 * box;
    Label& frame = Lbl_gm9.Load(3 + 2 * box, page);
    frame.Move(120, top, 3840, 900);
    frame.SetBorder(true);
    Label& note = Lbl_gm9.Load(4 + 2 * box, page);
    note.Move(240, top + 120, 3600, 660);
    note.SetWordWrap(true);
    note.SetCaption(box == 0 ? "検討点は転倒照査時の原点となるブロック右上を指定して下さい。"
                             : "検討点/前趾点/後趾点の３点を登録して下さい。");
  }
}

void TsunamiCheckPointPage::EnableAnchorTensionChoice(bool on) {
  Fra_TblTuKnt->SetEnabled(on);
  for (int i = 0; i < 2; ++i) Opt_TblTuKnt(i).SetEnabled(on);
}

// ---- showing --------------------------------------------------------------------------------

void TsunamiCheckPointPage::ShowTsunamiCheckPoints() {
  mainwindow::Form1& f = *form_;
  f.ed_mode = f.kt_mode = f.sn_mode = -1;
  f.TK_mode = 0;
  f.View().CurrentCheckPoint = -1;
  f.View().CurrentTsunamiCheckPoint = static_cast<int16_t>(Count(Model()) > 0 ? 0 : -1);
  // An empty list gives -1 + 1 = 0, the number that ShownPoint reads as no point.
  ShowNumber(f.View().CurrentTsunamiCheckPoint + 1);
  ShowMarkers();
  Repaint();
}

// Refills the boxes, the options and the counter from the record that the caption names. Without a
// point it falls back to registering, the one operation that needs no existing point, and switches
// the other three and the delete button off.
void TsunamiCheckPointPage::Lbl_TuKt1_Change() {
  model::DesignModel& m = Model();
  const int k = ShownPoint();
  if (k < 0) {
    // Writing a box runs its Change handler, which returns without storing because ShownPoint is
    // negative here.
    for (int i = 0; i < 6; ++i) Txt_TuKt1(i).SetText("0.000");
    Lbl_TuKtNo->SetVisible(false);
    for (int i = 1; i < 4; ++i) Opt_TuKt1(i).SetEnabled(false);
    Cmd_TuKtDel->SetEnabled(false);
    Opt_TuKt1(0).SetValue(true);
    return;
  }
  form_->View().CurrentTsunamiCheckPoint = static_cast<int16_t>(k);
  for (int i = 1; i < 4; ++i) Opt_TuKt1(i).SetEnabled(true);
  Cmd_TuKtDel->SetEnabled(true);
  // Read the record first: each box stores itself back as it is written.
  const model::TsunamiCheckPoint p = m.TsunamiCheckPoints[k];
  Txt_TuKt1(0).SetText(vb::Format(p.X, "0.000"));
  Txt_TuKt1(1).SetText(vb::Format(p.Y, "0.000"));
  const std::array<std::array<double, 2>, 2> toes{
      {{p.FrontToeX, p.FrontToeY}, {p.RearToeX, p.RearToeY}}};
  for (int t = 0; t < 2; ++t) {
    // A toe counts as given only when both coordinates differ from kUnset: with X 12.5 and Y 9999
    // neither box shows a number.
    const bool set = toes[t][0] != kUnset && toes[t][1] != kUnset;
    Txt_TuKt1(2 + 2 * t).SetText(set ? vb::Format(toes[t][0], "0.000") : "");
    Txt_TuKt1(3 + 2 * t).SetText(set ? vb::Format(toes[t][1], "0.000") : "");
  }
  Opt_TblTuKnt(p.AnchorTension == 0 ? 0 : 1).SetValue(true);
  std::string number("<");
  number += std::to_string(k + 1);
  number += '/';
  number += std::to_string(Count(m));
  number += '>';
  Lbl_TuKtNo->SetCaption(number);
  Lbl_TuKtNo->SetVisible(true);
}

// Marks the row that the next click fills: the front toe in mode 6, the rear toe in mode 7,
// otherwise the point itself. Relating a block fills no row, so with that option no marker shows
// outside the toe steps.
void TsunamiCheckPointPage::ShowMarkers() {
  const int mode = form_->TK_mode;
  Lbl_TuKt(4).SetVisible(mode == 6);
  Lbl_TuKt(5).SetVisible(mode == 7);
  Lbl_TuKt(3).SetVisible(mode != 6 && mode != 7 && !Opt_TuKt1(3).Value());
}

void TsunamiCheckPointPage::ModeHint() {
  for (int i = 0; i < 4; ++i)
    if (Opt_TuKt1(i).Value()) {
      Hint(kModeHints[i]);
      return;
    }
}

// ---- moves ----------------------------------------------------------------------------------

void TsunamiCheckPointPage::DeleteCurrentTsunamiCheckPoint() {
  model::DesignModel& m = Model();
  geometry::FigureView& view = form_->View();
  int current = view.CurrentTsunamiCheckPoint;
  if (!DeleteTsunamiCheckPoint(m, current)) return;
  if (current + 1 > Count(m)) --current;
  view.CurrentTsunamiCheckPoint = static_cast<int16_t>(current);
  Lbl_TuKt1->SetCaption(vb::Format(current + 1, "###0"));
}

// Removes a point whose toes are still awaited, but only one that was registered or inserted,
// TK_mode2 being 1 or 2. A moved point has 3 there and keeps its new position.
void TsunamiCheckPointPage::TakeBackPendingPoint() {
  mainwindow::Form1& f = *form_;
  if ((f.TK_mode != 6 && f.TK_mode != 7) || (f.TK_mode2 != 1 && f.TK_mode2 != 2)) return;
  // Idle before the point goes: showing the empty list selects an option, whose Click
  // would otherwise take back a second point.
  f.TK_mode = 0;
  f.TK_mode2 = -1;
  DeleteCurrentTsunamiCheckPoint();
  Lbl_TuKt1_Change();
}

// Handles one click in the figure. Registering takes three: the first picks mode 1 from the
// selected option and places the point at once, leaving mode 6; the second sets the front toe and
// leaves 7; the third sets the rear toe and returns to 0. Inserting and moving follow the same
// route from 2 and 3, while relating a block is done in a single click.
void TsunamiCheckPointPage::Tukentou_edit(int button, double x, double y) {
  mainwindow::Form1& f = *form_;
  model::DesignModel& m = f.Model();
  geometry::FigureView& view = f.View();
  if (button == plat::qt::kLeftButton && f.TK_mode == 0) {
    // Each pair holds TK_mode and TK_mode2 for one option. The last has -1 because relating a
    // block leaves no point that could be taken back.
    static constexpr std::array<std::array<int, 2>, 4> kStart{{{1, 1}, {2, 2}, {3, 3}, {4, -1}}};
    for (int i = 0; i < 4; ++i)
      if (Opt_TuKt1(i).Value()) {
        f.TK_mode = kStart[i][0];
        f.TK_mode2 = kStart[i][1];
      }
  }
  // A right click cancels. The code then runs on with TK_mode 0, so the switch does nothing, but
  // the markers and the hint are still brought up to date.
  if (button == plat::qt::kRightButton) {
    TakeBackPendingPoint();
    f.TK_mode = 0;
    Repaint();
  }
  const double X = geometry::UnmapX(view, static_cast<float>(x));
  const double Y = geometry::UnmapY(view, static_cast<float>(y));
  const int current = ShownPoint();
  double vx = 0, vy = 0;
  // Only the result 1 counts as a hit. What gets stored afterwards is vx and vy, not the clicked X
  // and Y, so points and toes sit on block points.
  auto snap = [&] { return geometry::SnapToBlockPoint(m, X, Y, kSnapRadius, vx, vy, -1) == 1; };
  bool limit = false;
  switch (f.TK_mode) {
    case 1:
    case 2: {
      const bool insert = f.TK_mode == 2;
      // Tested before the snap, so a click on a full list brings the message wherever it lands.
      if (Count(m) >= kTsunamiCheckPointLimit) {
        f.TK_mode = 0;
        plat::MsgBox(LimitMessage(insert), plat::Buttons::OK, plat::Icon::Exclamation,
                     model::kApplicationTitle);
        limit = true;
        break;
      }
      // Inserting needs a shown point to go in front of. On failure the mode returns to 0, so the
      // next left click starts the selected operation again.
      if ((insert && current < 0) || !snap()) {
        f.TK_mode = 0;
        break;
      }
      f.TK_mode = 6;
      if (insert) {
        InsertTsunamiCheckPoint(m, current, vx, vy);
        // The new record takes over the number of the point it was put before. The caption
        // therefore stays as it is, and ShowNumber has to refill the boxes itself.
        ShowNumber(current + 1);
      } else {
        RegisterTsunamiCheckPoint(m, vx, vy);
        ShowNumber(Count(m));
      }
      Repaint();
      break;
    }
    case 3:
      if (current < 0 || !snap()) {
        f.TK_mode = 0;
        break;
      }
      // A moved point goes on to the toe clicks as well. TK_mode2 is still 3, so giving up at this
      // stage does not delete it.
      f.TK_mode = 6;
      m.TsunamiCheckPoints[current].X = vx;
      m.TsunamiCheckPoints[current].Y = vy;
      Lbl_TuKt1_Change();
      Repaint();
      break;
    case 4: {
      f.TK_mode = 0;
      const int16_t b = geometry::PickNearestBlock(m, X, Y, kSnapRadius);
      if (current < 0 || b < 0 || b >= model::kBlockSlots) break;
      model::TsunamiCheckPoint& p = m.TsunamiCheckPoints[current];
      // Clicking a block that is already related takes it out again.
      p.RelatedBlocks[b] = p.RelatedBlocks[b] == 1 ? 0 : 1;
      // Counted anew from the flags instead of stepped up or down, so the count cannot drift away
      // from them.
      p.RelatedBlockCount = static_cast<int16_t>(std::count_if(
          p.RelatedBlocks.begin(), p.RelatedBlocks.end(), [](int16_t v) { return v != 0; }));
      Repaint();
      break;
    }
    case 6:
    case 7: {
      const int toe = f.TK_mode - 6;
      f.TK_mode = toe == 0 ? 7 : 0;  // the pick advances even without a vertex
      if (current < 0 || !snap()) break;
      model::TsunamiCheckPoint& p = m.TsunamiCheckPoints[current];
      (toe == 0 ? p.FrontToeX : p.RearToeX) = vx;
      (toe == 0 ? p.FrontToeY : p.RearToeY) = vy;
      Lbl_TuKt1_Change();
      Repaint();
      break;
    }
    default:
      break;
  }
  ShowMarkers();
  if (limit) return;  // the hint stays as it was
  NextClickHint();
}

void TsunamiCheckPointPage::NextClickHint() {
  if (form_->TK_mode == 6)
    Hint(kFrontToeHint);
  else if (form_->TK_mode == 7)
    Hint(kRearToeHint);
  else
    ModeHint();
}

// ---- buttons, options and boxes ---------------------------------------------------------------

void TsunamiCheckPointPage::Cmd_TuKtDel_Click() {
  if (Count(Model()) <= 0) return;
  Hint("");
  if (plat::MsgBox("現在表示中の検討点を削除します。", plat::Buttons::YesNo,
                   plat::Icon::Exclamation, "削除確認") == plat::Answer::Yes) {
    DeleteCurrentTsunamiCheckPoint();
    Lbl_TuKt1_Change();
    form_->TK_mode = 0;
    ShowMarkers();
    Repaint();
  }
  // Whatever the answer: a No keeps an awaited toe awaited.
  NextClickHint();
}

void TsunamiCheckPointPage::Cmd_TuKt_Click(int i) {
  mainwindow::Form1& f = *form_;
  if (Count(Model()) <= 0) return;
  const bool toe_awaited = f.TK_mode == 6 || f.TK_mode == 7;
  // This may delete the shown point, so the current index and the count are read only after it.
  TakeBackPendingPoint();
  int current = f.View().CurrentTsunamiCheckPoint;
  const int count = Count(Model());
  if (count > 0) {
    // Steps round the ends: with 3 points, ">" leads from index 2 to 0 and "<" from 0 to 2.
    current += i == 0 ? -1 : 1;
    if (current < 0) current = count - 1;
    if (current > count - 1) current = 0;
  } else {
    current = -1;
  }
  f.View().CurrentTsunamiCheckPoint = static_cast<int16_t>(current);
  Lbl_TuKt1->SetCaption(vb::Format(current + 1, "###0"));
  f.TK_mode = 0;
  ShowMarkers();
  Repaint();
  // The awaited toe is given up: the toe's hint would name a click that now starts the
  // mode's operation.
  if (toe_awaited) ModeHint();
}

// Choosing an option during the toe steps gives them up, and a point just added goes with them. In
// the other modes only the hint and the markers change.
void TsunamiCheckPointPage::Opt_TuKt1_Click(int i) {
  mainwindow::Form1& f = *form_;
  if (f.TK_mode == 6 || f.TK_mode == 7) {
    TakeBackPendingPoint();
    f.TK_mode = 0;
    Repaint();
  }
  if (const char* hint = TsunamiModeHint(i)) Hint(hint);
  ShowMarkers();
}

// Both options share this handler, so it reads option 0 to tell them apart: AnchorTension becomes
// 0 when that one is selected and 1 otherwise.
void TsunamiCheckPointPage::Opt_TblTuKnt_Click() {
  const int k = ShownPoint();
  if (k < 0) return;
  Model().TsunamiCheckPoints[k].AnchorTension = Opt_TblTuKnt(0).Value() ? 0 : 1;
}

void TsunamiCheckPointPage::Fra_TblTuKnt_MouseMove() { Hint(kAnchorHint); }

// Stores a box in the shown record at each change of its text, whether typed or set by
// Lbl_TuKt1_Change, and redraws the figure. With no point shown nothing is stored.
void TsunamiCheckPointPage::Txt_TuKt1_Change(int i) {
  const int k = ShownPoint();
  if (k < 0) return;
  form_->View().CurrentTsunamiCheckPoint = static_cast<int16_t>(k);
  // An emptied toe box, index 2 or higher, stores kUnset; the point's own X and Y always go
  // through Val.
  const std::string text = Txt_TuKt1(i).Text();
  *Fields(Model().TsunamiCheckPoints[k])[i] = i >= 2 && text.empty() ? kUnset : vb::Val(text);
  Repaint();
}

// Formatting waits until the focus leaves, since rewriting the text at each change would get in
// the way of typing: "1.5" becomes "1.500". The new text is stored through the Change handler too,
// so 1.23456 ends up in the model with three decimals. An empty box is left alone, which keeps an
// unset toe unset.
void TsunamiCheckPointPage::Txt_TuKt1_LostFocus(int i) {
  const std::string text = Txt_TuKt1(i).Text();
  if (!text.empty()) Txt_TuKt1(i).SetText(vb::Format(vb::Val(text), "0.000"));
}

}  // namespace pages
