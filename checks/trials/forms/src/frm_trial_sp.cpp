/*
 * Lets the user choose, for each check point, the blocks, vertices and earth-pressure points that
 * a dimension trial may vary, then runs the trial and shows its judgements in a grid. Mouse tools
 * and scroll bars change the session or the view, and the picture is redrawn from both.
 * CmdTrial_Click hands the model and session to RunDimensionTrial, which calls back through the
 * TrialHost methods for input, display, engine runs and results. The model is edited in place, so
 * a cancel has to put the wall back, and running_ keeps the buttons and mouse tools from acting
 * during a run.
 */
#include "checks_trials_forms/frm_trial_sp.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "checks_trials/trial_settings.h"
#include "checks_trials/trial_view.h"
#include "checks_trials_forms/trial_engine.h"
#include "geometry/block_points.h"
#include "mainwindow/form1.h"
#include "mainwindow/help.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/runs.h"
#include "platform/message.h"
#include "platform/vb.h"
#include "platform_qt/services.h"

namespace fs = std::filesystem;
using namespace plat::qt;

namespace trials {

namespace {

constexpr int kDesignedWidth = 12525;
constexpr int kDesignedHeight = 8415;
constexpr int kGridWidthExtra = 360;
// The grid's columns: the check-point labels and one per calculated case.
constexpr int kLabelColWidth = 1020;
constexpr int kCaseColWidth = 900;

}  // namespace

FrmTrialSp::FrmTrialSp(model::DesignModel& m, fs::path program_folder)
    : Form("FrmTrialSp"), m_(m), folder_(std::move(program_folder)) {
  SetCaption(kTrialTitle);
  // No minimise or maximise button; the trial itself widens it for the grid.
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  Resize(kDesignedWidth, kDesignedHeight);
  const std::string pics = (folder_ / "pictures").string() + "/";

  SptPic = std::make_unique<PictureBox>(*this, "SptPic");
  SptPic->Move(300, 300, 7935, 7455);
  SptPic->SetBackColor(plat::MakeRgb(0, 0, 0));
  SptPic->Paint = [this] { RepaintTrialPicture(); };
  SptPic->MouseDown = [this](int button, int shift, double x, double y) {
    SptPic_MouseDown(button, shift, x, y);
  };
  VScrl = std::make_unique<ScrollBar>(*this, "VScrl", -1, false);
  VScrl->Move(300 + 7935, 300, 255, 7455);
  HScrl = std::make_unique<ScrollBar>(*this, "HScrl", -1, true);
  HScrl->Move(300, 300 + 7455, 7935, 255);
  // The range is symmetric about 0, the position of the fitted view, so the bars can travel
  // equally far both ways. Both ends also fit the int16_t to which the Change handlers cast the
  // value.
  for (ScrollBar* s : {HScrl.get(), VScrl.get()}) {
    s->SetMin(-32767);
    s->SetMax(32767);
    s->SetSmallChange(1);
    s->SetLargeChange(1);
  }
  HScrl->Change = [this] { HScrl_Change(); };
  VScrl->Change = [this] { VScrl_Change(); };
  const char* const zoom_pictures[3] = {"tb_zoomin.png", "tb_zoomout.png", "tb_fit.png"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& b = Option2.Load(i, *this, true);
    b.Move(7080 + 360 * i, 7320, 330, 330);
    b.SetPicture(pics + zoom_pictures[i]);
    b.Click = [this, i] { Option2_Click(i); };
  }

  Frame1 = std::make_unique<Frame>(*this, "Frame1");
  Frame1->Move(8520, 240, 3195, 2655);
  Frame1->SetCaption("要素定義");
  const char* const modes[3] = {"ブロック変形", "ブロック移動", " 土圧  作用点"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& b = Option1.Load(i, *Frame1, true);
    b.Move(120 + 720 * i, 300, 735, 495);
    b.SetCaption(modes[i]);
    b.SetFont("ＭＳ Ｐゴシック", 8);
    b.Click = [this, i] { Option1_Click(i); };
  }
  Option1(2).SetToolTipText("土圧作用点は検討点単位で設定します");
  CmdEleClear = std::make_unique<CommandButton>(*Frame1, "CmdEleClear");
  CmdEleClear->Move(2385, 300, 765, 495);  // its caption whole in the forms' face
  CmdEleClear->SetCaption("リセット");
  CmdEleClear->Click = [this] { CmdEleClear_Click(); };
  Label1.Load(0, *Frame1).Move(420, 1080, 555, 195);
  Label1(0).SetCaption("検討点");
  Label1.Load(1, *Frame1).Move(1080, 1020, 615, 270);
  Label1(1).SetBackColor(plat::MakeRgb(255, 255, 255));
  Label1(1).SetBorder(true);
  Label1(1).SetAlignment(Align::Center);
  const char* const arrows[2] = {"<", ">"};
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = CmnKntDsp.Load(i, *Frame1);
    b.Move(1740 + 360 * i, 960, 300, 345);
    b.SetCaption(arrows[i]);
    b.Click = [this, i] { CmnKntDsp_Click(i); };
  }
  Label1.Load(2, *Frame1).Move(420, 1560, 915, 195);
  Label1(2).SetCaption("試行回数");
  Text1.Load(0, *Frame1).Move(1260, 1500, 915, 270);
  Text1(0).SetText("20");
  Label1.Load(3, *Frame1).Move(420, 1860, 915, 195);
  Label1(3).SetCaption("ピッチ(m)");
  Text1.Load(1, *Frame1).Move(1260, 1800, 915, 270);
  Text1(1).SetText("0.1");
  // As every number box: the focus, by a click too, selects the text, so typing replaces it.
  for (int i = 0; i < 2; ++i) Text1(i).GotFocus = [this, i] { Text1(i).SelectAll(); };
  Check1 = std::make_unique<CheckBox>(*Frame1, "Check1");
  Check1->Move(420, 2220, 2535, 255);
  Check1->SetCaption("滑動・転倒による判定を行う");
  Check1->SetFont("ＭＳ Ｐゴシック", 9);
  // This and the two texts above are only starting values; Form_Load replaces them with the
  // session's settings.
  Check1->SetValue(1);

  CmdTrial = std::make_unique<CommandButton>(*this, "CmdTrial");
  CmdTrial->Move(8580, 3180, 3075, 555);
  CmdTrial->SetCaption("トライアル");
  CmdTrial->Click = [this] { CmdTrial_Click(); };
  CmdResult = std::make_unique<CommandButton>(*this, "CmdResult");
  CmdResult->Move(8580, 3900, 3075, 555);
  CmdResult->SetCaption("結果表示");
  CmdResult->Click = [this] { CmdResult_Click(); };
  const char* const ends[2] = {"適用", "キャンセル"};
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = CmdEnd.Load(i, *this);
    b.Move(9480 + 1140 * i, 7500, 1035, 435);
    b.SetCaption(ends[i]);
    b.Click = [this, i] { CmdEnd_Click(i); };
  }
  CmdEnd(1).SetCancel(true);
  GridA = std::make_unique<FlexGrid>(*this, "GridA");
  GridA->Move(11880, 300, 8175, 7995);
  GridA->SetFont("ＭＳ Ｐゴシック", 9);
  GridA->SetScrollBars(0);  // sized to its cells
  Lbl_Msg = std::make_unique<Label>(*this, "Lbl_Msg");
  Lbl_Msg->Move(60, 8070, 11655, 270);
  Lbl_Msg->SetBorder(true);

  LoadEvent = [this] { Form_Load(); };
  QueryUnload = [this](bool& cancel, int mode) { Form_QueryUnload(cancel, mode); };
  UnloadEvent = [this](bool&) { Form_Unload(); };
}

FrmTrialSp::~FrmTrialSp() = default;

void FrmTrialSp::Form_Load() {
  // The copy must be taken before RectanglesToPolygons changes the model, so that it still holds
  // the rectangles. RestoreWallSnapshot uses it both as the base for reading the file and as the
  // fallback.
  at_load_ = std::make_unique<model::DesignModel>(m_);
  RectanglesToPolygons(m_);
  // The clearing has to come before the load, which fills the same element table.
  ClearTrialElements(Session.Elements);
  LoadTrialSettings(Session.Settings, Session.Elements, m_);
  Text1(0).SetText(vb::Format(Session.Settings.Count, "0"));
  // The general number form: "0.0" would show, and then run, a saved 0.05 as 0.1.
  Text1(1).SetText(vb::GeneralNumber(Session.Settings.Pitch));
  Check1->SetValue(Session.Settings.Judge == 1 ? 1 : 0);
  FillTrialCaseNames(Session.CaseNames, m_);
  // The view takes nine tenths of the inner picture size, rounded to a whole number: 7001 gives
  // 6300.9 and so 6301. It is set before SetFigureExtents receives the view.
  TrialView.PictureWidth = static_cast<int32_t>(std::lround(0.9 * SptPic->ScaleWidth()));
  TrialView.PictureHeight = static_cast<int32_t>(std::lround(0.9 * SptPic->ScaleHeight()));
  // -1 stands for a model without check points; the reset button and the picture's mouse handler
  // do nothing while it is negative.
  Session.StudyPoint = -1;
  if (m_.CheckPointCount > 0) {
    Session.StudyPoint = 0;
    Label1(1).SetCaption(vb::Format(1, "###0"));
  }
  Session.EditBlock = -1;
  geometry::SetFigureExtents(TrialView, m_);
  HScrl->SetValue(0);
  VScrl->SetValue(0);
  TrialView.HScrollValue = TrialView.VScrollValue = 0;
  Session.MouseMode = kMouseNone;
  LayoutGrid();
  Widen(false);
}

void FrmTrialSp::LayoutGrid() {
  FlexGrid& g = *GridA;
  g.SetRedraw(false);
  g.SetRows(kGridRows);
  g.SetCols(kGridCols);
  g.SetFixedRows(2);
  g.SetFixedCols(2);
  g.SetMergeCells(1);
  g.SetMergeCol(0, true);
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  g.SetColWidth(0, kLabelColWidth);
  g.SetColWidth(1, 510);
  for (int c = 0; c < 2; ++c) {
    g.SetColAlignment(c, kAlignCenterCenter);
    g.SetFixedAlignment(c, kAlignCenterCenter);
  }
  for (int i = 0; i < kUsedRecords; ++i) {
    // Two rows per check point follow the two header rows: i = 3 takes rows 8 and 9, for sliding
    // and overturning. The last record, i = 14, takes rows 30 and 31 and so ends the grid exactly.
    const int r = 2 * i + 2;
    // Rows of absent check points are flattened rather than removed, so that a check point's row
    // numbers stay fixed for ShowGrid and the height sum below counts only what is seen.
    if (i >= m_.CheckPointCount) {
      g.SetRowHeight(r, 0);
      g.SetRowHeight(r + 1, 0);
      continue;
    }
    const std::string name = "検討点" + std::string(1, static_cast<char>('a' + i));
    // The same name in both rows lets the merging column 0 show it as one cell.
    g.SetCellText(r, 0, name);
    g.SetCellText(r + 1, 0, name);
    g.SetCellText(r, 1, "滑動");
    g.SetCellText(r + 1, 1, "転倒");
  }
  // Equal text within a header row merges the two label columns, while one space against two keeps
  // the rows themselves from merging in column 0.
  for (int c = 0; c < 2; ++c) {
    g.SetCellText(0, c, " ");
    g.SetCellText(1, c, "  ");
  }
  for (int c = 0; c < kTrialCases; ++c) {
    const int col = c + 2;
    // Case c is tide level c / 4 and situation c % 4: c = 6 reads level 1, situation 2, and stands
    // in column 8. A case that is not selected keeps its column at width 0, so the columns never
    // shift.
    if (m_.CaseSelection[c / 4][c % 4] != 1) {
      g.SetCellText(0, col, "");
      g.SetCellText(1, col, "");
      g.SetColWidth(col, 0);
      continue;
    }
    g.SetColWidth(col, kCaseColWidth);
    g.SetCellText(0, col, m_.TideLevelNames[c / 4]);
    g.SetCellText(1, col, kTrialSituationNames[c % 4]);
    g.SetFixedAlignment(col, kAlignCenterCenter);
  }
  // Flattened rows and columns add nothing to the sums. With three selected cases the width comes
  // to 150 + 1020 + 510 + 3 x 900 = 4380. Widen later reads this width to size the dialog.
  int width = 150, height = 150;
  for (int c = 0; c < kGridCols; ++c) width += g.ColWidth(c);
  for (int r = 0; r < kGridRows; ++r) height += g.RowHeight(r);
  g.Move(g.Left(), g.Top(), width, height);
  g.SetRedraw(true);
}

void FrmTrialSp::CmnKntDsp_Click(int index) {
  if (running_ || m_.CheckPointCount < 1) return;
  const int n = m_.CheckPointCount;
  // Going back adds n - 1 instead of subtracting 1, which keeps the left side of % from being
  // negative. With n = 5, back from 0 gives (0 + 4) % 5 = 4 and forward from 4 gives 0.
  Session.StudyPoint = static_cast<int16_t>((Session.StudyPoint + (index == 0 ? n - 1 : 1)) % n);
  Label1(1).SetCaption(vb::Format(Session.StudyPoint + 1, "###0"));
  SptPic->Refresh();
}

void FrmTrialSp::CmdEleClear_Click() {
  if (running_ || Session.StudyPoint < 0) return;
  if (plat::MsgBox("現在表示中の検討点の設定要素を初期化しますか？", plat::Buttons::OKCancel,
                   plat::Icon::None, "リセット") != plat::Answer::OK)
    return;
  // Only the record of the study point on show is emptied; the other points, the count and the
  // pitch stay.
  TrialElementRecord& r = Session.Elements.Records[Session.StudyPoint];
  for (int j = 0; j < kUsedSlots; ++j) {
    r.Kinds[j] = kNoElement;
    r.VertexFlags[j].fill(0);
  }
  for (int k = 0; k < kUsedRecords; ++k) r.EarthPressureFlags[k] = 0;
  r.HasElements = 0;
  SptPic->Refresh();
}

void FrmTrialSp::CmdTrial_Click() {
  if (running_) return;
  // The flag must be up for the whole run, because the run works on m_ and Session themselves and
  // calls back into this form. A click or a close handled meanwhile would change them under it.
  running_ = true;
  RunDimensionTrial(m_, Session, *this);
  running_ = false;
}

void FrmTrialSp::CmdResult_Click() {
  if (running_) return;
  const fs::path csv = TrialCsvPath(m_);
  std::error_code ec;
  // With the error code overload, a path that cannot be examined counts as no file and leads to
  // the message instead of an exception.
  if (fs::is_regular_file(csv, ec)) {
    mainwindow::OpenWithShell(csv.string(), model::kApplicationTitle);
    return;
  }
  plat::MsgBox("寸法トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。",
               plat::Buttons::OK, plat::Icon::None, model::kApplicationTitle);
}

void FrmTrialSp::CmdEnd_Click(int index) {
  if (running_) return;
  // The wall is put back before Unload, because Form_Unload passes m_ to SaveTrialSettings and
  // should see the restored model.
  if (index == 1) RestoreWallSnapshot();
  applied_ = index == 0;
  Unload();
}

void FrmTrialSp::Form_QueryUnload(bool& cancel, int mode) {
  if (running_) {
    cancel = true;
    return;
  }
  // Mode 0 is the window's own close box in the VB numbering, and it counts as a cancel. The
  // restore must not run for the Unload of the apply button, or the applied wall would be lost.
  if (mode == 0) RestoreWallSnapshot();
}

// This runs after a cancel as well: the wall goes back, but the chosen elements and the settings
// are still saved.
void FrmTrialSp::Form_Unload() { SaveTrialSettings(Session.Settings, Session.Elements, m_); }

void FrmTrialSp::RestoreWallSnapshot() {
  // The snapshot is read over the model as the dialog found it, not over a reset one:
  // what the data file does not carry belongs to the main window's pages (the ground
  // page's working copy of the sections, the switches page 0 derives from its cases) and
  // must stay as they left it, or their next store writes the reset's defaults back.
  auto copy = std::make_unique<model::DesignModel>(at_load_ ? *at_load_ : m_);
  const fs::path snapshot = folder_ / (std::string(model::kHandOverBase) + "STR");
  const model::ReadStatus status = model::ReadDataFile(*copy, snapshot.string());
  // m_ is replaced only after a complete read, so a file that fails halfway cannot leave a mixed
  // model. Any other status ends at the last line, which brings back the model copied at load.
  if (status == model::ReadStatus::Ok) {
    m_ = *copy;
    return;
  }
  // ReadDataFile has reported a damaged file; a missing one is told here.
  if (status == model::ReadStatus::CannotOpen)
    plat::MsgBox(
        "VXMJKN.STR を読み込めませんでした。\r\n寸法トライアルを開く前のデータに戻します。",
        plat::Buttons::OK, plat::Icon::Exclamation, kTrialTitle);
  if (at_load_) m_ = *at_load_;
}

void FrmTrialSp::RepaintTrialPicture() {
  plat::Canvas& canvas = SptPic->Canvas();
  const QtCanvas::Batch batch(canvas);  // one painter for the whole picture
  // The namespace is needed: the member function of the same name would otherwise hide the free
  // one.
  trials::RepaintTrialPicture(canvas, m_, TrialView, Session, SptPic->Width(), SptPic->Height());
}

void FrmTrialSp::ShowTrialModeMessage() {
  Lbl_Msg->SetCaption(TrialModeMessage(Session.MouseMode));
}

void FrmTrialSp::Option1_Click(int /*index*/) {
  if (running_) return;
  const int16_t modes[3] = {kMouseDeformBlock, kMouseBlockMove, kMouseEarthPressure};
  // The mode comes from the button that is on, not from the clicked index; if none is on, the mode
  // stays as it was.
  for (int i = 0; i < 3; ++i)
    if (Option1(i).Value()) Session.MouseMode = modes[i];
  ShowTrialModeMessage();
}

void FrmTrialSp::Option2_Click(int index) {
  if (running_) return;
  // The two zoom buttons choose a tool that stays until a right click. The third acts at once and
  // is switched off again at the end, leaving the mouse mode alone.
  if (index < 2) {
    Session.MouseMode = index == 0 ? kMouseZoomIn : kMouseZoomOut;
    SptPic->SetMousePointer(99);
    ShowTrialModeMessage();
    return;
  }
  // The bars' Change events pan the old window; the fit then replaces it.
  HScrl->SetValue(0);
  VScrl->SetValue(0);
  geometry::SetFigureExtents(TrialView, m_);
  TrialView.HScrollValue = TrialView.VScrollValue = 0;
  SptPic->Refresh();
  Option2(2).SetValue(false);
}

void FrmTrialSp::SptPic_MouseDown(int button, int /*shift*/, double x, double y) {
  if (running_ || Session.StudyPoint < 0 || Session.StudyPoint >= kTrialRecords) return;
  TrialElementRecord& r = Session.Elements.Records[Session.StudyPoint];
  // A reference, so that each assignment to mode below changes the session itself.
  int16_t& mode = Session.MouseMode;
  // A right click goes back one level: from choosing vertices to choosing a block, and from the
  // other tools to none. Vertex mode therefore takes two right clicks to leave entirely.
  if (button == kRightButton) {
    if (mode == kMouseZoomIn || mode == kMouseZoomOut) {
      Option2(0).SetValue(false);
      Option2(1).SetValue(false);
      mode = kMouseNone;
      SptPic->SetMousePointer(0);
    } else if (mode == kMouseDeformVertices) {
      mode = kMouseDeformBlock;
      const int16_t e = Session.EditBlock;
      // Choosing a polygon marks it for a vertex move before any vertex is picked. If none was
      // picked, the mark is taken off here, so the slot does not count as an element with nothing
      // to move.
      if (e >= 0 && e < kUsedSlots && r.Kinds[e] == kVertexMove) {
        bool chosen = false;
        for (int v = 0; v < 120; ++v) chosen = chosen || r.VertexFlags[e][v] == 1;
        if (!chosen) r.Kinds[e] = kNoElement;
      }
      Session.EditBlock = -1;
    } else {
      if (mode == kMouseDeformBlock) Option1(0).SetValue(false);
      if (mode == kMouseBlockMove) Option1(1).SetValue(false);
      if (mode == kMouseEarthPressure) Option1(2).SetValue(false);
      mode = kMouseNone;
    }
    ShowTrialModeMessage();
    SptPic->Refresh();
    return;
  }
  // The picking functions below work in the model's coordinates, whereas ZoomFigure takes the
  // picture's own x and y.
  const double X = geometry::UnmapX(TrialView, x), Y = geometry::UnmapY(TrialView, y);
  // Switches a slot between none and the given kind only. A block set to another kind keeps it: a
  // block marked for deformation ignores a click of the move tool until the deform tool has
  // cleared it.
  auto toggle = [](int16_t& kind, int16_t on) {
    if (kind == kNoElement)
      kind = on;
    else if (kind == on)
      kind = kNoElement;
  };
  switch (mode) {
    case kMouseZoomIn:
    case kMouseZoomOut:
      geometry::ZoomFigure(TrialView, x, y, mode == kMouseZoomIn);
      break;
    case kMouseDeformBlock: {
      const int16_t slot = geometry::PickNearestBlock(m_, X, Y, 9999.9);
      if (slot < 0) break;
      const int16_t type = m_.Blocks[slot].TypeCode;
      if (type == model::kBlockPolygon) {
        if (r.Kinds[slot] == kNoElement) r.Kinds[slot] = kVertexMove;
        // The slot is remembered because later clicks pick vertices of this block alone, until a
        // right click ends vertex mode.
        Session.EditBlock = slot;
        mode = kMouseDeformVertices;
      } else if (type == model::kBlockWave || type == model::kBlockShape) {
        plat::MsgBox("直立消波ブロックは変形の対象外となります。", plat::Buttons::OK,
                     plat::Icon::None, model::kApplicationTitle);
      } else {
        toggle(r.Kinds[slot], kMemberDeform);
      }
      break;
    }
    case kMouseDeformVertices: {
      const int16_t v = SPT_Sel_BlkPnt(m_, X, Y, 0.5, Session.EditBlock);
      // 1 - flag turns 0 into 1 and 1 into 0, so a second click on a vertex takes it back. This
      // relies on the flags holding nothing but 0 and 1.
      if (v >= 0)
        r.VertexFlags[Session.EditBlock][v] =
            static_cast<int16_t>(1 - r.VertexFlags[Session.EditBlock][v]);
      break;
    }
    case kMouseBlockMove: {
      const int16_t slot = geometry::PickNearestBlock(m_, X, Y, 0.5);
      if (slot >= 0) toggle(r.Kinds[slot], kBlockMove);
      break;
    }
    case kMouseEarthPressure: {
      const int16_t k = SPT_Sel_Knt(m_, X, Y, 9999.9);
      // These flags are kept apart from the block kinds, so marking a point leaves the chosen
      // blocks as they are.
      if (k >= 0) r.EarthPressureFlags[k] = static_cast<int16_t>(1 - r.EarthPressureFlags[k]);
      break;
    }
    default:
      break;
  }
  ShowTrialModeMessage();
  SptPic->Refresh();
}

void FrmTrialSp::HScrl_Change() {
  // The picture is drawn directly here, not through Refresh, and only when PanFigure returns true.
  if (geometry::PanFigure(TrialView, true, static_cast<int16_t>(HScrl->Value())))
    RepaintTrialPicture();
}

void FrmTrialSp::VScrl_Change() {
  if (geometry::PanFigure(TrialView, false, static_cast<int16_t>(VScrl->Value())))
    RepaintTrialPicture();
}

// ---- TrialHost ----

std::string FrmTrialSp::CountText() { return Text1(0).Text(); }
// Count and pitch go out as typed; the run itself refuses unusable values and ends with
// BadSettings.
std::string FrmTrialSp::PitchText() { return Text1(1).Text(); }
bool FrmTrialSp::JudgeTicked() { return Check1->Value() == 1; }

void FrmTrialSp::ShowStudyPoint(int16_t point) { Label1(1).SetCaption(std::to_string(point + 1)); }

void FrmTrialSp::Repaint() { SptPic->Refresh(); }

void FrmTrialSp::Widen(bool wide) {
  // The table stands beyond the narrow dialog's edge; hidden, no sliver of it shows there.
  GridA->SetVisible(wide);
  QWidget& w = *Widget();
  // Only the first widening records the place. A second call while wide would otherwise store the
  // shifted position, and narrowing would not return the dialog to where it stood.
  if (wide && !narrow_place_) narrow_place_ = std::pair{w.x(), w.y()};
  Resize(wide ? GridA->Width() + kTrialDialogWidth + kGridWidthExtra : kTrialDialogWidth, Height());
  if (!wide) {
    if (narrow_place_) w.move(narrow_place_->first, narrow_place_->second);
    // Forgotten after use, so that the next widening records wherever the user has put the dialog
    // by then.
    narrow_place_.reset();
    return;
  }
  // The wide dialog runs past the screen's right edge from where the narrow one stood (the
  // example's three cases on a 1280-pixel screen, and any screen with many cases): moved
  // left as far as that needs, to the screen's left edge at most.
  if (const QScreen* screen = w.screen()) {
    const QRect free = screen->availableGeometry();
    const QRect frame = w.frameGeometry();
    // On a screen from 0 to 1280, a frame 1100 wide at 400 moves to min(400, 180) = 180. One 1500
    // wide would get -220, which max raises to 0, so its left edge stays reachable.
    const int x = std::max(free.left(), std::min(frame.left(), free.left() + free.width() - frame.width()));
    if (x != frame.left()) w.move(x, frame.top());
  }
}

void FrmTrialSp::ShowGrid(const TrialGrid& grid) {
  FlexGrid& g = *GridA;
  g.SetRedraw(false);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridCols; ++c) {
      // The test is true where exactly one index is below 2, which is the case headings and the
      // row labels. The cell at row 1, column 5 is skipped; row 7, column 5 and the corner cells
      // are written.
      if ((r < 2) != (c < 2)) continue;  // the labels stay as laid out
      g.SetCellText(r, c, grid[r][c].Text);
      if (r >= 2) g.SetCellForeColor(r, c, grid[r][c].Color);
    }
  g.SetRedraw(true);
}

int FrmTrialSp::RunEngine(model::DesignModel& m) {
  // The place is read at each call, so a dialog moved or widened since the last step hands over
  // its current position and size.
  return RunEngineTrial(m, folder_, {Top(), Left(), Height(), Width()}, *this);
}

TrialReadStatus FrmTrialSp::ReadResults(TrialResultTable& table) {
  return ReadTrialResults(folder_, table);
}

bool FrmTrialSp::BeginEngineRuns() {
  // The question comes before the deletion: when the user declines, the work files are left in
  // place and the run ends without starting the engine.
  if (!mainwindow::ConfirmRemovingSummaryValues(folder_, true, kTrialTitle)) return false;
  mainwindow::DeleteWorkFiles(folder_);
  return true;
}

bool ShowDimensionTrialDialog(model::DesignModel& m, const fs::path& program_folder,
                              plat::qt::Form& owner) {
  FrmTrialSp dialog(m, program_folder);
  dialog.Load();
  dialog.CenterOn(owner);
  dialog.ShowModal();
  // The dialog object outlives its closed window, so the choice made in CmdEnd_Click can still be
  // read here.
  return dialog.Applied();
}

void RegisterDimensionTrialWindow() {
  mainwindow::RunWindows().dimension_trial = [](mainwindow::Form1& f) {
    return ShowDimensionTrialDialog(f.Model(), f.ProgramFolder(), f);
  };
}

}  // namespace trials
