/*
 * Shows the check results of one case and section at a time, lets the user edit captions and slip
 * factors, and starts the report. Loading reads the result files into one SummaryState, which the
 * tabs, scroll bars and boxes then work on through CurCase and CurSection. Edits live in the text
 * boxes until StoreSummaryInputs copies them into the current record, so that call has to come
 * before the current case or section changes and before anything is saved. The report button
 * stores, saves the typed values, asks for the number of decimals and writes the files.
 */
#include "results/summary_window.h"

#include <algorithm>
#include <string>

#include "dialogs/openers.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/vb.h"
#include "results/display_records.h"
#include "results/summary_report.h"

namespace results {
namespace {

using plat::qt::Align;
using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Parent;
using plat::qt::ScrollBar;
using plat::qt::TabStrip;

// The tab index is the case number, tide times 4 plus situation, so index 5 is the second
// situation of the second tide. The order must not change without the records, since Form_Load and
// CaseTabChanged use the index directly.
const char* const kCaseTabs[kSummaryCases] = {
    "LWL常 時",  "LWL地震時",   "LWL波圧時",   "LWL津波時",   "HWL常 時",    "HWL地震時",
    "HWL波圧時", "HWL津波時",   "任意A常時",   "任意A地震時", "任意A波圧時", "任意A津波時",
    "任意B常時", "任意B地震時", "任意B波圧時", "任意B津波時"};
const char* const kSectionTabs[kSummaryTabsB] = {"A断面", "B断面", "C断面", "D断面", "E断面"};

constexpr int kLabelHeight = 240;  // the form's 180 clips this platform's face
// This platform's face has wider digits than the form's: each result column is 2820
// twips (the form's 2580), its rules moved right to 6210 and 9030 (from 5970 and 8520),
// so that a bearing row's widest texts ("9999.999" kN/m2, "b=99.999" a blank after the
// unit) read whole, the width a few pixels clear of the rule.
constexpr int kColumn0 = 3390, kColumnWidth = 2820;
// A bearing row: its upper line (the captions, the unit, the width) at 180 + 660 i; a
// second reaction puts the two 105 twips above and below that line, so that the two (and
// the qa line 300 under it) stand a line's height apart; one reaction stands on the line.
constexpr int kBearingTop = 180, kBearingPitch = 660, kReactionShift = 105;
constexpr int kColumn1 = kColumnWidth;  // column 1 stands this far right of column 0
constexpr int kRight = kColumn0 + 2 * kColumnWidth;
// Works out to 1080, 1800, 3390, 6210 and 9030: the two caption columns, then the two result
// columns.
constexpr int kRules[5] = {1080, 1800, kColumn0, kColumn0 + kColumnWidth, kRight};
// Comes to 240, so a control that the form has at 6030 stands at 6270, just right of the rule at
// 6210.
constexpr int kShift = kColumnWidth - 2580;  // column 1's controls moved right by this

}  // namespace

// Asks for one, two or three decimals. The option buttons are loaded at indexes 1 to 3, so the
// index of the chosen button is itself the number of decimals.
FrmFiguresDialog::FrmFiguresDialog() : Form("FrmFiguresDialog") {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("小数点以下桁数");
  // The dialog's size is its client area: the button reaches down to 972 twips.
  ResizeClient(3090, 1005);
  const char* const captions[3] = {"小数点以下を1桁に設定", "小数点以下を２桁に設定",
                                   "小数点以下を３桁に設定"};
  for (int i = 1; i <= 3; ++i) {
    plat::qt::OptionButton& o = Opt.Load(i, *this);
    o.Move(144, 96 + 288 * (i - 1), 2220, 252);
    o.SetCaption(captions[i - 1]);
  }
  Opt(3).SetValue(true);
  CmdOK = std::make_unique<CommandButton>(*this, "CmdOK");
  CmdOK->Move(2448, 576, 588, 396);
  CmdOK->SetCaption("終了");
  CmdOK->SetDefault(true);
  // Hides instead of unloading, so that the caller can still read Decimals before it unloads the
  // dialog.
  CmdOK->Click = [this] { Hide(); };
  // The close box gives the preset (終了 has hidden the dialog before it is unloaded).
  QueryUnload = [this](bool&, int mode) {
    if (mode == 0 && Visible()) Opt(3).SetValue(true);
  };
}

FrmFiguresDialog::~FrmFiguresDialog() = default;

// Has to be read while the option buttons still hold their state, that is before Unload. Falls
// back to the preset of 3 when no button is set.
int FrmFiguresDialog::Decimals() const {
  for (int i = 1; i <= 3; ++i)
    if (Opt(i).Value()) return i;
  return 3;
}

// Builds the controls and connects the events; the files are read later, in Form_Load. The model
// is kept by reference and must outlive the window.
frmMatom::frmMatom(const model::DesignModel& m, std::filesystem::path program_folder)
    : Form("frmMatom"),
      m_(m),
      folder_(std::move(program_folder)),
      st_(std::make_unique<SummaryState>()) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption(kSummaryTitle);
  Resize(10710, 10170);
  STabA = std::make_unique<TabStrip>(*this, "STabA");
  STabA->SetTabs(std::vector<std::string>(std::begin(kCaseTabs), std::end(kCaseTabs)));
  STabA->SetTabRows(2);
  // One tab strip of sections and one set of panels serve every case tab: they lie on
  // the case strip itself, below its two tab rows (taller here than the room they had).
  grow_ = std::max(0, STabA->TabRowsHeight() + 60 - 780);
  STabB = std::make_unique<TabStrip>(*STabA, "STabB");
  STabB->SetTabs(std::vector<std::string>(std::begin(kSectionTabs), std::end(kSectionTabs)));
  // Needs STabB, the parent of the three frames. The tab handlers are connected further down,
  // because they store and redraw through the controls made here.
  BuildFrames();
  CmdMake = std::make_unique<CommandButton>(*this, "CmdMake");
  CmdMake->SetCaption("帳票作成");
  CmdMake->Click = [this] { CmdMake_Click(); };
  LblHeelNote = std::make_unique<Label>(*this, "LblHeelNote");
  LblHeelNote->SetCaption(kBehindHeelNote);
  LblHeelNote->SetForeColor(plat::MakeRgb(0, 0, 255));
  LblHeelNote->SetVisible(false);
  CmdCancel = std::make_unique<CommandButton>(*this, "CmdCancel");
  CmdCancel->SetCaption("キャンセル");
  CmdCancel->SetCancel(true);
  CmdCancel->Click = [this] { Unload(); };
  STabA->Click = [this](int) { CaseTabChanged(); };
  STabB->Click = [this](int) { SectionTabChanged(); };
  LoadEvent = [this] { Form_Load(); };
  // A failed read does not close the window from inside its own loading; ReadOk stays false and
  // the window unloads itself once it is activated.
  ActivateEvent = [this] {
    if (!st_->ReadOk) Unload();
  };
}

frmMatom::~frmMatom() = default;

// Creates three panels on the section strip: sliding and overturning, overturning by eccentricity,
// and bearing with eccentric load and slip. Fixed texts and rules go into fixed_, while labels
// that change are loaded into indexed arrays which the Show methods fill later. Positions are in
// twips, and those of the second result column are the form's plus kShift, or the first column's
// plus kColumn1.
void frmMatom::BuildFrames() {
  auto fixed = [this](Parent p, int left, int top, int width, const char* text,
                      Align a = Align::Left) {
    auto l = std::make_unique<Label>(p, "Label");
    l->Move(left, top, width, kLabelHeight);
    l->SetAlignment(a);
    l->SetCaption(text);
    // fixed_ owns the label. The returned pointer stays good when the vector grows, as the labels
    // themselves do not move.
    fixed_.push_back(std::move(l));
    return fixed_.back().get();
  };
  // Ruling lines: thin filled labels, grey where the form has dotted ones.
  auto rule = [this](Parent p, int x1, int y1, int x2, int y2, bool dotted) {
    auto l = std::make_unique<Label>(p, "Line");
    // A side of no extent becomes 15 twips, which keeps a line from vanishing whichever way it
    // runs.
    l->Move(x1, y1, std::max(15, x2 - x1), std::max(15, y2 - y1));
    l->SetBackColor(dotted ? plat::MakeRgb(160, 160, 160) : plat::MakeRgb(0, 0, 0));
    fixed_.push_back(std::move(l));
  };
  auto value = [](Array<Label>& a, int i, Parent p, int left, int top, int width, Align al) {
    Label& l = a.Load(i, p);
    l.Move(left, top, width, kLabelHeight);
    l.SetAlignment(al);
  };

  FraMtm = std::make_unique<Frame>(*STabB, "FraMtm");
  FraMtm->SetBorder(false);
  fixed(*FraMtm, 1125, 225, 2220, "種      別", Align::Center);
  fixed(*FraMtm, 3435, 225, kColumnWidth - 75, "上載荷重考慮しない場合", Align::Center);
  fixed(*FraMtm, 6030 + kShift, 225, kColumnWidth - 120, "上載荷重考慮した場合", Align::Center);
  fixed(*FraMtm, 1185, 990, 600, "滑  動");
  fixed(*FraMtm, 1200, 2160, 600, "転  倒");
  // Both groups show four rows, 300 twips apart: the last sliding row stands at 1440 and the last
  // overturning row at 2640. Further points are reached by scrolling the texts, not the labels.
  for (int r = 0; r < 4; ++r) {
    const int ks = 540 + 300 * r, ts = 1740 + 300 * r;
    value(LblKK, r, *FraMtm, 1830, ks, 1545, Align::Center);
    value(LblLKL, r, *FraMtm, 3435, ks, 1110, Align::Right);
    value(LblLKSign, r, *FraMtm, 4635, ks, 150, Align::Left);
    value(LblLKR, r, *FraMtm, 4830, ks, 1110, Align::Left);
    value(LblRKL, r, *FraMtm, 6030 + kShift, ks, 1065, Align::Right);
    value(LblRKSign, r, *FraMtm, 7170 + kShift, ks, 150, Align::Left);
    value(LblRKR, r, *FraMtm, 7365 + kShift, ks, 1110, Align::Left);
    value(LblKT, r, *FraMtm, 1830, ts, 1545, Align::Center);
    value(LblLTL, r, *FraMtm, 3435, ts, 1110, Align::Right);
    value(LblLTSign, r, *FraMtm, 4635, ts, 150, Align::Left);
    value(LblLTR, r, *FraMtm, 4830, ts, 1110, Align::Left);
    value(LblRTL, r, *FraMtm, (r == 0 ? 6060 : 6030) + kShift, ts, 1065, Align::Right);
    value(LblRTSign, r, *FraMtm, 7170 + kShift, ts, 150, Align::Left);
    value(LblRTR, r, *FraMtm, 7365 + kShift, ts, 1110, Align::Left);
  }
  VsbK = std::make_unique<ScrollBar>(*FraMtm, "VsbK", -1, false);
  VsbK->Move(kRight + 45, 480, 204, 1200);
  VsbT = std::make_unique<ScrollBar>(*FraMtm, "VsbT", -1, false);
  VsbT->Move(kRight + 45, 1680, 204, 1200);
  for (int x : kRules) rule(*FraMtm, x, 180, x + 15, 2880, false);
  for (int y : {180, 480, 1680, 2880}) rule(*FraMtm, 1080, y, kRight, y + 15, false);
  for (int y : {780, 1080, 1380, 1980, 2280, 2580}) rule(*FraMtm, 1800, y, kRight, y + 15, true);

  Frame1 = std::make_unique<Frame>(*STabB, "Frame1");
  Frame1->SetBorder(false);
  // The caption in the lines a reader reads it in ("転  倒" / "偏心量e" / "による"), the
  // label as wide as its column: the form's 570 twips, broken at whatever character met
  // the edge, cut the words in this face ("転" / "倒偏心" / "量eに" / "よる").
  Label* ecc = fixed(*Frame1, 1095, 360, 690, "転  倒\n偏心量e\nによる");
  ecc->SetHeight(795);
  ecc->SetWordWrap(true);
  for (int r = 0; r < 4; ++r) {
    const int t = 60 + 300 * r;
    value(LblKTe, r, *Frame1, 1830, t, 1545, Align::Center);
    value(LblLTeL, r, *Frame1, 3435, t, 1110, Align::Right);
    value(LblLTeSign, r, *Frame1, 4635, t, 150, Align::Left);
    value(LblLTeR, r, *Frame1, 4830, t, 1110, Align::Left);
    value(LblRTeL, r, *Frame1, 6060 + kShift, t, 1065, Align::Right);
    value(LblRTeSign, r, *Frame1, 7170 + kShift, t, 150, Align::Left);
    value(LblRTeR, r, *Frame1, 7365 + kShift, t, 1110, Align::Left);
  }
  VsbTe = std::make_unique<ScrollBar>(*Frame1, "VsbTe", -1, false);
  VsbTe->Move(kRight + 60, 0, 204, 1200);
  for (int x : kRules) rule(*Frame1, x, 0, x + 15, 1200, false);
  for (int y : {0, 1185}) rule(*Frame1, 1080, y, kRight, y + 15, false);
  for (int y : {300, 600, 900}) rule(*Frame1, 1800, y, kRight, y + 15, true);

  Frame2 = std::make_unique<Frame>(*STabB, "Frame2");
  Frame2->SetBorder(false);
  fixed(*Frame2, 1140, 1200, 600, "支持力");
  fixed(*Frame2, 1200, 2520, 960, "直線すべり");
  fixed(*Frame2, 1200, 3060, 960, "円形すべり");
  const int caption_tops[7] = {120, 420, 780, 1080, 1440, 1740, 2100};
  // Boxes 0 to 5 are caption and level of the three bearing rows in pairs, 6 is the eccentric load
  // and 7 to 9 are the slip rows. SummaryCaptions has to list its texts in this same order.
  for (int i = 0; i < 10; ++i) {
    TextBox& t = TxtC.Load(i, *Frame2);
    if (i < 7)
      t.Move(1860, caption_tops[i], 1500, 264);
    else
      t.Move(2220, 2460 + 360 * (i - 7), 1116, 264);
    t.SetMaxLength(i < 7 ? kCaptionBytes : kSlipCaptionBytes);
    t.GotFocus = [&t] { t.SelectAll(); };
  }
  // Builds the left and the right result column from one set of positions; dx moves the right one
  // over by a column's width.
  for (int side = 0; side < 2; ++side) {
    const int dx = side * kColumn1;
    // Indexes in cap: 6 * i + c for the six texts of bearing row i (0 to 17), 18 and 19 for "F ="
    // and "Fa =", and 20 to 25 for the slip rows in pairs. The Show methods rely on these numbers.
    Array<Label>& cap = side == 0 ? LblL : LblR;
    // Indexes in sl: 0 to 2 the first reactions, 3 the eccentric load's F, 4 to 6 the second
    // reactions, 7 to 9 the widths. In sr and ss, 0 to 2 are the bearing rows and 3 is the load.
    Array<Label>& sl = side == 0 ? LblLSL : LblRSL;
    Array<Label>& sr = side == 0 ? LblLSR : LblRSR;
    Array<Label>& ss = side == 0 ? LblLSSign : LblRSSign;
    for (int i = 0; i < kSummaryRows; ++i) {
      const int y = kBearingTop + kBearingPitch * i;
      // Upper line: "P =", the two reactions one above the other, their unit and the
      // width; lower line: the sign, "qa = ", the allowable and its unit.
      const char* texts[6] = {"P =", "kN/m", "2", "qa = ", "kN/m", "2"};
      const int left[6] = {3435 + dx, 4635 + dx, 5130 + dx, 3930 + dx, 5235 + dx, 5730 + dx};
      const int top[6] = {y, y, y - 60, y + 300, y + 300, y + 240};
      const int width[6] = {330, 495, 105, 435, 495, 105};
      for (int c = 0; c < 6; ++c) {
        Label& l = cap.Load(6 * i + c, *Frame2);
        l.Move(left[c], top[c], width[c], kLabelHeight);
        l.SetCaption(texts[c]);
        if (c == 2 || c == 5) l.SetFont("ＭＳ Ｐゴシック", 7.5);
      }
      // Row 1 has its line at 840, so its two reactions start out at 735 and 945.
      // ShowSummaryBearing moves the first one back to 840 when it stands alone.
      value(sl, i, *Frame2, 3765 + dx, y - kReactionShift, 855, Align::Right);
      value(sl, i + 4, *Frame2, 3765 + dx, y + kReactionShift, 855, Align::Right);
      // A blank's width clear of the raised "2" before it ("kN/m2 b=11.250"), up to the rule.
      value(sl, i + 7, *Frame2, 5280 + dx, y, 840, Align::Left);
      value(ss, i, *Frame2, 3765 + dx, y + 300, 150, Align::Left);
      value(sr, i, *Frame2, 4365 + dx, y + 300, 855, Align::Right);
    }
    // The mark of a resultant behind the heel: before a bearing row's sign, after the
    // eccentric load's Fa.
    Array<Label>& heel = side == 0 ? LblLHeel : LblRHeel;
    // Marks 0 to 2 stand on the sign line of the bearing rows, 300 under the upper line; mark 3
    // belongs to the eccentric load.
    for (int i = 0; i <= kSummaryRows; ++i) {
      Label& l = heel.Load(i, *Frame2);
      l.Move(i < kSummaryRows ? 3540 + dx : 5865 + dx, i < kSummaryRows ? 480 + 660 * i : 2160, 210,
             kLabelHeight);
      l.SetCaption(kBehindHeelMark);
      l.SetForeColor(plat::MakeRgb(0, 0, 255));
      l.SetVisible(false);
    }
    Label& f = cap.Load(18, *Frame2);
    f.Move(3480 + dx, 2160, 300, kLabelHeight);
    f.SetCaption("F =");
    value(sl, 3, *Frame2, 3780 + dx, 2160, 690, Align::Right);
    value(ss, 3, *Frame2, 4560 + dx, 2160, 150, Align::Left);
    Label& fa = cap.Load(19, *Frame2);
    fa.Move(4740 + dx, 2160, 420, kLabelHeight);
    fa.SetCaption("Fa =");
    value(sr, 3, *Frame2, 5160 + dx, 2160, 690, Align::Left);
    Array<TextBox>& lo = side == 0 ? TxtLLL : TxtRLL;
    Array<TextBox>& hi = side == 0 ? TxtLLR : TxtRLR;
    Array<Label>& sign = side == 0 ? LblLLSign : LblRLSign;
    // A slip row: "Fmin = ", its box wide enough for six characters ("99.999"), the sign,
    // "Fa = " and its box.
    for (int n = 0; n < kSummaryRows; ++n) {
      const int top = 2520 + 360 * n;
      Label& fmin = cap.Load(20 + 2 * n, *Frame2);
      fmin.Move(3420 + dx, top, 600, kLabelHeight);
      fmin.SetCaption("Fmin = ");
      Label& fa2 = cap.Load(21 + 2 * n, *Frame2);
      fa2.Move(4905 + dx, top, 390, kLabelHeight);
      fa2.SetCaption("Fa = ");
      value(sign, n, *Frame2, 4770 + dx, top, 135, Align::Left);
      for (Array<TextBox>* a : {&lo, &hi}) {
        TextBox& t = a->Load(n, *Frame2);
        t.Move((a == &lo ? 4020 : 5295) + dx, 2460 + 360 * n, 750, 264);
        t.SetMaxLength(kSlipValueBytes);
        t.SetAlignment(Align::Right);
        t.GotFocus = [&t] { t.SelectAll(); };
        // Side and row are captured by value and the box by reference, so the box must stay where
        // it is in its array as long as the handler is connected.
        t.LostFocus = [this, side, n, &t] { SlipBoxLeft(side, n, t); };
      }
    }
  }
  for (int x : {kRules[0], kRules[2], kRules[3], kRules[4]})
    rule(*Frame2, x, 60, x + 15, 3480, false);
  rule(*Frame2, 1800, 60, 1815, 2400, false);
  rule(*Frame2, 2160, 2400, 2175, 3480, false);
  for (int y : {60, 2400, 2760, 3465}) rule(*Frame2, 1080, y, kRight, y + 15, false);
  for (int y : {720, 1380, 2040}) rule(*Frame2, 1800, y, kRight, y + 15, true);
  rule(*Frame2, 2160, 3120, kRight, 3135, true);
  // The three bars share one range and one handler, and ScrollTo keeps them at the same value. The
  // maximum of 12 is provisional; Form_Load sets it from the number of points when the bars are
  // shown.
  for (ScrollBar* b : {VsbK.get(), VsbT.get(), VsbTe.get()}) {
    b->SetMin(0);
    b->SetMax(12);
    b->SetSmallChange(1);
    b->SetLargeChange(3);
    b->Change = [this, b] { ScrollTo(b->Value()); };
  }
}

// Sets the starting state, reads the files, and opens on the first case that has results. The
// layout comes last because it depends on EccTurnSw, and it is done after a failed read as well.
void frmMatom::Form_Load() {
  SummaryState& st = *st_;
  st.CurCase = 0;
  st.CurSection = 0;
  st.PointNotation = m_.CheckPointNotation;
  st.PointPrefix = "Sec.";
  st.CaseCount = kSummaryCases;
  // Set before reading, because ReadFiles tests the flag after the eccentric loads and clears it
  // when the results cannot be read.
  st.ReadOk = true;
  if (ReadFiles()) {
    MarkSummaryEmptyCases(st);
    // Four points fill the four rows, so bars appear from the fifth point on; with five points the
    // maximum is 2.
    const bool bars = st.PointCount >= 5;
    for (ScrollBar* b : {VsbK.get(), VsbT.get(), VsbTe.get()}) {
      if (bars) b->SetMax(st.PointCount - 3);
      b->SetVisible(bars);
    }
    int first = -1;
    for (int c = 0; c < kSummaryCases; ++c) {
      // A case is open when its first column holds its own number; the marking of empty cases has
      // to come before this test.
      const bool on = st.At(c, 0).CaseNo[0] == c;
      STabA->SetTabEnabled(c, on);
      if (on && first < 0) first = c;
    }
    // Disabling tabs may have run the click handler and changed the current case, so both are set
    // back before the first case is chosen.
    st.CurCase = 0;
    st.CurSection = 0;
    if (first > 0) {
      STabB->SetTab(0);
      // Disabling tab 0 may already have moved the strip there.
      if (STabA->Tab() != first)
        STabA->SetTab(first);
      else
        CaseTabChanged();
    } else if (first == 0) {
      // Case 0 is shown without CaseTabChanged, whose first step would copy the boxes, not yet
      // filled from this record, over the values just read.
      RefreshSummaryView();
    }
  } else {
    for (int c = 0; c < kSummaryCases; ++c) STabA->SetTabEnabled(c, false);
  }
  LayOut();
}

// Reads in order of need: the display results, without which nothing can be shown, then the
// eccentric loads, then the optional sliding and user values. Returns false when the window has
// nothing to show; by then a message has been given for a failed display results file.
bool frmMatom::ReadFiles() {
  SummaryState& st = *st_;
  auto d = std::make_unique<DisplayResults>();
  const ReadOutcome o = ReadDisplayResults(folder_, *d);
  if (o.status != ReadStatus::Read) {
    if (o.status == ReadStatus::Missing)
      plat::MsgBox(kResultsMissingMessage, plat::Buttons::OK, plat::Icon::Critical, kErrorTitle);
    else
      plat::MsgBox(DamagedFileMessage(o), plat::Buttons::OK, plat::Icon::Exclamation,
                   kSummaryTitle);
    st.ReadOk = false;
    return false;
  }
  FillSummaryRecords(*d, st);
  for (int c = 0; c < kSummaryCases; ++c) STabA->SetTabEnabled(c, st.At(c, 0).CaseNo[0] >= 0);
  for (int a = 0; a < kSummaryTabsB; ++a) STabB->SetTabEnabled(a, a < st.SubSectionCount);
  // The status only chooses the message. Whether loading goes on depends on ReadOk, which is
  // tested right after.
  const SummaryRead hsk = ReadSummaryEccentricLoads(folder_, st);
  if (hsk.status == SummaryReadStatus::Missing)
    plat::MsgBox(hsk.message, plat::Buttons::OK, plat::Icon::Critical, kErrorTitle);
  else if (hsk.status == SummaryReadStatus::Damaged)
    plat::MsgBox(hsk.message, plat::Buttons::OK, plat::Icon::Exclamation, kSummaryTitle);
  if (!st.ReadOk) return false;
  // Optional files: a damaged one is reported and left out.
  for (auto read : {&ReadSummarySliding, &ReadSummaryUserValues}) {
    // A missing optional file passes without a message. The user values come last, when the other
    // reads have already filled the state.
    const SummaryRead r = read(folder_, st);
    if (r.status == SummaryReadStatus::Damaged)
      plat::MsgBox(r.message, plat::Buttons::OK, plat::Icon::Exclamation, kSummaryTitle);
  }
  return true;
}

// The eccentricity panel takes 1275 twips more in window, strips and buttons when it is shown.
// Without it the bearing panel moves up from 4500 to 3300 on a page that starts at 360.
void frmMatom::LayOut() {
  const bool ecc = st_->EccTurnSw != 0;
  const int extra = ecc ? 1275 : 0;
  const int g = grow_;
  Resize(10710, 9330 + extra + g);
  STabA->Move(120, 120, 10455, 8040 + extra + g);
  STabB->Move(240, 780 + g, 9960, 7020 + extra);
  // Normally 360; taller section tabs push the three panels down together. With a tab height of
  // 370 the page starts at 400 and each panel stands 40 lower.
  const int page = std::max(360, STabB->TabRowsHeight() + 30);
  FraMtm->Move(120, page, 9555, 2895);
  Frame1->Move(120, page - 360 + 3240, 9555, 1275);
  Frame1->SetVisible(ecc);
  Frame2->Move(120, page - 360 + (ecc ? 4500 : 3300), 9555, 3555);
  CmdMake->Move(6960, 8325 + extra + g, 1635, 495);
  CmdCancel->Move(8760, 8325 + extra + g, 1635, 495);
  LblHeelNote->Move(240, 8460 + extra + g, 6600, kLabelHeight);
}

// The boxes still show the old case when the tab changes, so they are stored before CurCase moves;
// the other way round they would overwrite the new case's record.
void frmMatom::CaseTabChanged() {
  StoreSummaryInputs();
  st_->CurCase = static_cast<int16_t>(STabA->Tab());
  RefreshSummaryView();
  // One bar is enough: its change goes through ScrollTo, which brings the other two along.
  VsbK->SetValue(0);
}

// Follows the same order as CaseTabChanged: store under the old section, switch, then redraw.
void frmMatom::SectionTabChanged() {
  StoreSummaryInputs();
  st_->CurSection = static_cast<int16_t>(STabB->Tab());
  RefreshSummaryView();
  VsbK->SetValue(0);
}

// Setting another bar can bring control back here with the same value. The comparison ends that:
// once the three agree, no bar is set again.
void frmMatom::ScrollTo(int value) {
  RedrawSummaryRows(value);
  for (ScrollBar* b : {VsbK.get(), VsbT.get(), VsbTe.get()})
    if (b->Value() != value) b->SetValue(value);
}

// Visibility goes first because it shows the captions of a whole bearing row; ShowSummaryBearing
// then hides those of an unused right column or of a missing allowable. In the reverse order they
// would reappear.
void frmMatom::RefreshSummaryView() {
  SetSummaryRowVisibility();
  RedrawSummaryRows(0);
  ShowSummaryBearing();
  ShowSummarySlipInputs();
  ShowSummaryEccentricLoad();
}

void frmMatom::RedrawSummaryRows(int offset) {
  for (int q = 0; q < 4; ++q) ShowSummaryLevelRow(offset + q, offset);
}

// Fills one of the four visible rows in the three groups at once. The row is the point less the
// offset: point 5 at offset 3 goes to row 2. Points outside the four rows are ignored.
void frmMatom::ShowSummaryLevelRow(int point, int offset) {
  const int r = point - offset;
  if (r < 0 || r > 3) return;
  const SummaryState& st = *st_;
  LimitChoices lim;
  lim.ecc = m_.EccentricityLimitChoice;
  lim.dist = m_.ActionPointLimitChoice;
  const PointRowTexts t = SummaryPointRow(st, st.At(st.CurCase, st.CurSection), point, lim);
  LblKK(r).SetCaption(t.label);
  LblKT(r).SetCaption(t.label);
  LblKTe(r).SetCaption(t.label);
  auto put = [r](const CheckTexts& c, Array<Label>& v, Array<Label>& s, Array<Label>& l) {
    v(r).SetCaption(c.value);
    s(r).SetCaption(c.sign);
    l(r).SetCaption(c.limit);
  };
  put(t.slide[0], LblLKL, LblLKSign, LblLKR);
  put(t.slide[1], LblRKL, LblRKSign, LblRKR);
  put(t.turn[0], LblLTL, LblLTSign, LblLTR);
  put(t.turn[1], LblRTL, LblRTSign, LblRTR);
  put(t.ecc[0], LblLTeL, LblLTeSign, LblLTeR);
  put(t.ecc[1], LblRTeL, LblRTeSign, LblRTeR);
}

// Writes the bearing texts of both columns and corrects the visibility set before. Whatever a
// former case left in unused rows or in an unused right column has to be blanked here, since the
// same labels serve all cases.
void frmMatom::ShowSummaryBearing() {
  const SummaryCaseRecord& rec = st_->At(st_->CurCase, st_->CurSection);
  const int n = std::clamp<int>(rec.BearingRowCount, 0, kSummaryRows);
  // Index 6 is the leading text of bearing row 1, the row whose reaction may be a qg.
  if (rec.BearingQgFlag == 1) {
    LblL(6).SetCaption("qg=");
    if (rec.BearingColumnOn[1] == 1) LblR(6).SetCaption("qg=");
  } else {
    LblL(6).SetCaption("p =");
    LblR(6).SetCaption("p =");
  }
  LblHeelNote->SetVisible(SummaryBehindHeelNoted(rec));
  for (int side = 0; side < 2; ++side) {
    Array<Label>& sl = side == 0 ? LblLSL : LblRSL;
    Array<Label>& sr = side == 0 ? LblLSR : LblRSR;
    Array<Label>& ss = side == 0 ? LblLSSign : LblRSSign;
    Array<Label>& cap = side == 0 ? LblL : LblR;
    Array<Label>& heel = side == 0 ? LblLHeel : LblRHeel;
    const bool on = side == 0 || rec.BearingColumnOn[1] == 1;
    // Clears the marks of the former case first, so that rows beyond n and an unused column do not
    // keep one.
    for (int i = 0; i < kSummaryRows; ++i) heel(i).SetVisible(false);
    for (int i = 0; i < n; ++i) {
      if (!on) {
        for (Label* l : {&sl(i), &sl(i + 4), &sl(i + 7), &sr(i), &ss(i)}) l->SetCaption("");
        for (int c = 0; c < 6; ++c) cap(6 * i + c).SetVisible(false);
        continue;
      }
      const BearingCellTexts t = SummaryBearingCell(rec, i, side);
      heel(i).SetVisible(t.behind_heel);
      const int y = kBearingTop + kBearingPitch * i;
      sl(i).SetCaption(t.p1);
      // A single reaction stands on the row's line, while two stand 105 above and below it. The
      // top is set on each redraw because the label may have been moved for another case.
      sl(i).SetTop(t.single ? y : y - kReactionShift);
      sl(i + 4).SetVisible(!t.single);
      sl(i + 7).SetVisible(!t.single);
      if (!t.single) {
        sl(i + 4).SetCaption(t.p2);
        sl(i + 4).SetTop(y + kReactionShift);
        sl(i + 7).SetCaption(t.width);
      }
      sr(i).SetCaption(t.qa);
      ss(i).SetCaption(t.sign);
      // The wall base alone can lack an allowable; its value, sign, "qa = " and unit then
      // disappear together.
      if (i == 0)
        for (Label* l : {&sr(0), &ss(0), &cap(3), &cap(4), &cap(5)})
          l->SetVisible(t.allowable_shown);
    }
    // SetSummaryRowVisibility hides the captions of these rows but not the value labels, so the
    // values are emptied instead.
    for (int i = n; i < kSummaryRows; ++i)
      for (Label* l : {&sl(i), &sl(i + 4), &sl(i + 7), &sr(i), &ss(i)}) l->SetCaption("");
  }
}

// Uses the load's places in the shared arrays: 3 for value, sign and mark, 18 and 19 for the
// captions. A column without a load is blanked, so nothing remains from another case.
void frmMatom::ShowSummaryEccentricLoad() {
  const SummaryCaseRecord& rec = st_->At(st_->CurCase, st_->CurSection);
  for (int k = 0; k < 2; ++k) {
    Array<Label>& sl = k == 0 ? LblLSL : LblRSL;
    Array<Label>& sr = k == 0 ? LblLSR : LblRSR;
    Array<Label>& ss = k == 0 ? LblLSSign : LblRSSign;
    Array<Label>& cap = k == 0 ? LblL : LblR;
    const bool on = rec.EccLoadOn[k] >= 1;
    sl(3).SetCaption(on ? SummaryNumber(rec.EccLoadF[k]) : "");
    sr(3).SetCaption(on ? SummaryNumber(rec.EccLoadFa[k]) : "");
    ss(3).SetCaption(on ? GetCompareSign(rec.EccLoadF[k], rec.EccLoadFa[k]) : "");
    (k == 0 ? LblLHeel : LblRHeel)(3).SetVisible(on && SummaryReactionBehindHeel(rec, k));
    cap(18).SetVisible(on);
    cap(19).SetVisible(on);
  }
}

// Fills the boxes from the record; from then on they hold the current values until they are
// stored. The right boxes are filled even when hidden, so a later store does not write another
// case's figures into this record.
void frmMatom::ShowSummarySlipInputs() {
  const SummaryCaseRecord& rec = st_->At(st_->CurCase, st_->CurSection);
  for (int n = 0; n < kSummaryRows; ++n) {
    TxtLLL(n).SetText(SummaryNumber(rec.SlipFmin[n][0]));
    TxtLLR(n).SetText(SummaryNumber(rec.SlipFa[n][0]));
    LblLLSign(n).SetCaption(GetCompareSign(rec.SlipFmin[n][0], rec.SlipFa[n][0]));
    TxtRLL(n).SetText(SummaryNumber(rec.SlipFmin[n][1]));
    TxtRLR(n).SetText(SummaryNumber(rec.SlipFa[n][1]));
    LblRLSign(n).SetCaption(GetCompareSign(rec.SlipFmin[n][1], rec.SlipFa[n][1]));
  }
  const auto texts = SummaryCaptions(rec);
  for (std::size_t i = 0; i < texts.size(); ++i) TxtC(static_cast<int>(i)).SetText(*texts[i]);
}

// Rows follow BearingRowCount and the load captions follow EccLoadOn, but the right slip column
// follows CaseNo: factors can be typed there as soon as the second column has a case.
void frmMatom::SetSummaryRowVisibility() {
  const SummaryCaseRecord& rec = st_->At(st_->CurCase, st_->CurSection);
  TxtC(6).SetVisible(rec.EccLoadOn[0] > 0 || rec.EccLoadOn[1] > 0);
  LblL(18).SetVisible(rec.EccLoadOn[0] > 0);
  LblL(19).SetVisible(rec.EccLoadOn[0] > 0);
  LblR(18).SetVisible(rec.EccLoadOn[1] > 0);
  LblR(19).SetVisible(rec.EccLoadOn[1] > 0);
  for (int i = 0; i < kSummaryRows; ++i) {
    const bool on = i < rec.BearingRowCount;
    TxtC(2 * i).SetVisible(on);
    TxtC(2 * i + 1).SetVisible(on);
    for (int c = 0; c < 6; ++c) {
      LblL(6 * i + c).SetVisible(on);
      LblR(6 * i + c).SetVisible(on);
    }
  }
  const bool right = rec.CaseNo[1] != -1;
  for (int n = 0; n < kSummaryRows; ++n) {
    TxtRLL(n).SetVisible(right);
    LblRLSign(n).SetVisible(right);
    TxtRLR(n).SetVisible(right);
  }
  for (int i = 20; i <= 25; ++i) LblR(i).SetVisible(right);
}

// Copies the boxes into the record of the current case and section. Numbers are read back from
// their text, so a record goes on with the digits the box showed.
void frmMatom::StoreSummaryInputs() {
  SummaryState& st = *st_;
  // The current numbers index the record table, so values outside it end the call before At is
  // reached.
  if (st.CurCase < 0 || st.CurSection < 0 || st.CurCase >= kSummaryCaseSlots ||
      st.CurSection >= kSummarySubSections)
    return;
  SummaryCaseRecord& rec = st.At(st.CurCase, st.CurSection);
  // An empty record takes nothing, which keeps leftover box texts from turning up under a case
  // without results.
  if (rec.CaseNo[0] == -1 && rec.CaseNo[1] == -1) return;
  for (int n = 0; n < kSummaryRows; ++n) {
    // Val gives 0 for an empty box, and the report then leaves that pair out through HasSlip.
    rec.SlipFmin[n][0] = vb::Val(TxtLLL(n).Text());
    rec.SlipFa[n][0] = vb::Val(TxtLLR(n).Text());
    rec.SlipFmin[n][1] = vb::Val(TxtRLL(n).Text());
    rec.SlipFa[n][1] = vb::Val(TxtRLR(n).Text());
  }
  const auto texts = SummaryCaptions(rec);
  // The list holds pointers into the record, so assigning through them changes the captions in
  // place.
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = TxtC(static_cast<int>(i)).Text();
}

// Tidies the text of the box just left and judges the row again from both boxes, as either may
// have changed. The record is not touched here; that waits for StoreSummaryInputs.
void frmMatom::SlipBoxLeft(int column, int row, TextBox& box) {
  Array<TextBox>& lo = column == 0 ? TxtLLL : TxtRLL;
  Array<TextBox>& hi = column == 0 ? TxtLLR : TxtRLR;
  const std::string checked = CheckSlipValue(box.Text());
  if (box.Text() != checked) box.SetText(checked);
  (column == 0 ? LblLLSign : LblRLSign)(row).SetCaption(
      GetCompareSign(vb::Val(lo(row).Text()), vb::Val(hi(row).Text())));
}

// Runs store, save, decimals, report in this order. A failure in saving or in the report leaves
// the window open with its contents.
void frmMatom::CmdMake_Click() {
  StoreSummaryInputs();
  std::string message;
  if (!WriteSummaryUserValues(folder_, *st_, &message)) {
    plat::MsgBox(message, plat::Buttons::OK, plat::Icon::Exclamation, kSummaryTitle);
    return;
  }
  {
    // Closing this dialog by its close box does not cancel the report; it goes on with three
    // decimals.
    FrmFiguresDialog d;
    dialogs::ShowDialog(d, this);
    // Read before Unload, while the option buttons still stand as the user left them.
    st_->ReportDecimals = static_cast<int16_t>(d.Decimals());
    d.Unload();
  }
  // A page or table held open elsewhere: reported; everything typed is saved already,
  // and 帳票作成 may be pressed again.
  std::string failed;
  if (!WriteSummaryReport(folder_, m_, *st_, &failed)) {
    plat::MsgBox(failed + " が作成できません。", plat::Buttons::OK, plat::Icon::Exclamation,
                 kSummaryTitle);
    return;
  }
  Hide();
  Unload();
}

}  // namespace results
