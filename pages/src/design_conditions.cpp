/*
 * Builds the controls of the design-conditions page on eight sub-tab frames of the main window and
 * carries their values to and from the design model. Build has to run first: it keeps the form and
 * creates the controls under fixed index numbers, and the show and store methods find them again
 * by those numbers. ShowDesignConditions fills the controls from the model and then applies the
 * enabling rules; StoreDesignConditions reads them back and derives the case switches last. The
 * surcharge table is a heading grid above an input grid, and surcharge_layout_ remembers which
 * column layout the input grid has, so that its cells can be read correctly when the layout
 * changes.
 */
#include "pages/design_conditions.h"

#include <cmath>
#include <string>

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "platform/vb.h"
#include "platform_qt/form.h"

namespace pages {

using plat::qt::CheckBox;
using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::ControlArray;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::OptionButton;
using plat::qt::Parent;
using plat::qt::TextBox;

namespace {

// Positions and sizes are in twips, 15 to a pixel. AddLabel also uses this height as its limit: a
// label taller than one line gets word wrap.
constexpr int kLine = 255;  // height of a caption line
constexpr int kBox = 300;   // height of a number box
// Equal to kBox, so boxes in consecutive rows touch without a gap. Raising kBox alone would make
// them overlap.
constexpr int kStep = 300;  // rows of boxes
// Sub-tab 0: the frames on the left are this wide from 120, those on the right start here.
constexpr int kLeftWidth = 6120;
// The left frames end at 120 + 6120 = 6240, which leaves a gap of 60 before this column.
constexpr int kRightLeft = 6300;
// Pitch of stacked options. It is 15 less than kLine, so neighbouring options overlap slightly;
// the frame heights used below are worked out with this pitch.
constexpr int kOptStep = 240;
// The explanation figures (285 x 327 pixels) at the right of their pages, whole at the
// main window's own size, where the page is 11535 twips wide.
constexpr int kFigureWidth = 285 * 15, kFigureHeight = 327 * 15;
// Comes to 11535 - 120 - 4275 = 7140. The pages that carry a figure derive their column widths
// from this edge, so a wider figure narrows them.
constexpr int kFigureLeft = 11535 - 120 - kFigureWidth;

// The order is that of the design-state index s used throughout: s = 1 is the second column of the
// case table, the second box of a safety-factor row and the second element of the model's
// per-state arrays.
constexpr const char* kStateLabels[4] = {"常時", "地震時", "波圧時", "津波時"};
// The first four rows follow the design-state index. The fifth, the push wave, has no place in the
// per-state arrays; its values go to separate TsunamiPush fields of the model.
constexpr const char* kAnchorRows[5] = {"常時", "地震時", "波圧時", "津波時", "津波時(押波時)"};

// The index i is how later code finds the control again, so it has to stay in step with the show
// and store methods. The order of creation and the place on the page are free.
Frame& AddFrame(ControlArray<Frame>& a, int i, Parent p, const char* cap, int l, int t, int w,
                int h) {
  Frame& f = a.Load(i, p);
  f.Move(l, t, w, h);
  f.SetCaption(cap);
  return f;
}
// For a control that stands alone instead of in an indexed array. The caller receives ownership
// and keeps the pointer in a member of the page.
std::unique_ptr<Frame> MakeFrame(Parent p, const char* name, const char* cap, int l, int t, int w,
                                 int h) {
  auto f = std::make_unique<Frame>(p, name);
  f->Move(l, t, w, h);
  f->SetCaption(cap);
  return f;
}
// The parent matters as much as the position: showing a choice sets one option to true without
// clearing the others, which counts on options of the same parent excluding one another. Two
// independent choices therefore need two frames.
OptionButton& AddOpt(ControlArray<OptionButton>& a, int i, Parent p, const char* cap, int l, int t,
                     int w) {
  OptionButton& o = a.Load(i, p);
  o.Move(l, t, w, kLine);
  o.SetCaption(cap);
  return o;
}
// The box starts without text; its content comes from ShowDesignConditions.
TextBox& AddBox(ControlArray<TextBox>& a, int i, Parent p, int l, int t, int w) {
  TextBox& b = a.Load(i, p);
  b.Move(l, t, w, kBox);
  return b;
}
// A caption that needs more than one line has to be given a height above kLine, such as 540 or
// 720, because the height alone decides whether the text wraps.
Label& AddLabel(ControlArray<Label>& a, int i, Parent p, const char* cap, int l, int t, int w,
                int h = kLine) {
  Label& lb = a.Load(i, p);
  lb.Move(l, t, w, h);
  lb.SetCaption(cap);
  if (h > kLine) lb.SetWordWrap(true);
  return lb;
}
CheckBox& AddCheck(ControlArray<CheckBox>& a, int i, Parent p, const char* cap, int l, int t,
                   int w) {
  CheckBox& c = a.Load(i, p);
  c.Move(l, t, w, kLine);
  c.SetCaption(cap);
  return c;
}
std::unique_ptr<CheckBox> MakeCheck(Parent p, const char* name, const char* cap, int l, int t,
                                    int w) {
  auto c = std::make_unique<CheckBox>(p, name);
  c->Move(l, t, w, kLine);
  c->SetCaption(cap);
  return c;
}

// A frame with two options stacked under its caption.
Frame& PairFrame(ControlArray<Frame>& frames, int fi, Parent p, const char* cap,
                 ControlArray<OptionButton>& opts, int first, const char* cap0, int second,
                 const char* cap1, int l, int t, int w) {
  // The height of 780 holds both options: the second starts at 480 and ends at 480 + 255 = 735.
  Frame& f = AddFrame(frames, fi, p, cap, l, t, w, 780);
  AddOpt(opts, first, f, cap0, 120, 240, w - 240);
  AddOpt(opts, second, f, cap1, 120, 240 + kOptStep, w - 240);
  return f;
}
// A frame with two options side by side.
Frame& RowPairFrame(ControlArray<Frame>& frames, int fi, Parent p, const char* cap,
                    ControlArray<OptionButton>& opts, int first, const char* cap0, int second,
                    const char* cap1, int l, int t, int w, int split) {
  // One row of options needs less height: it ends at 220 + 255 = 475 within 540.
  Frame& f = AddFrame(frames, fi, p, cap, l, t, w, 540);
  // The first option ends 60 before the second begins. With split = 1700 it runs from 120 to 1640.
  // A caption too long for that needs a larger split.
  AddOpt(opts, first, f, cap0, 120, 220, split - 180);
  AddOpt(opts, second, f, cap1, split, 220, w - split - 120);
  return f;
}

// ---- binding helpers ----

void ShowNumber(TextBox& b, double v, const char* pattern) { b.SetText(vb::Format(v, pattern)); }
// Reads through BoxNumber, so a box whose text gives no finite number counts as 0 when stored.
double Number(const TextBox& b) { return BoxNumber(b.Text()); }
// Any code other than 0 shows as a tick. CheckValue gives back 1 for a tick, so a code of 2 in the
// model becomes 1 at the next store.
void ShowCheck(CheckBox& c, int v) { c.SetValue(v != 0 ? 1 : 0); }
int16_t CheckValue(const CheckBox& c) { return c.Value() != 0 ? 1 : 0; }

// Two options, code 0 and 1. `nonzero`: every code other than 0 selects the second;
// otherwise a code outside 0 and 1 selects neither.
void ShowPair(OptionButton& first, OptionButton& second, int code, bool nonzero) {
  // Setting one option to true is enough for a known code. For an unknown one both are cleared, so
  // that the selection of an earlier data set does not stay on the screen. Code 2 selects the
  // second option with `nonzero` and neither without it.
  if (code == 0) {
    first.SetValue(true);
  } else if (code == 1 || nonzero) {
    second.SetValue(true);
  } else {
    first.SetValue(false);
    second.SetValue(false);
  }
}
// Looks at the first option alone. If neither is selected the result is 1, the same as for the
// second option.
int16_t PairCode(const OptionButton& first) { return first.Value() ? 0 : 1; }

// Options base+0 .. base+n-1 for the codes 0 .. n-1; any other code selects none.
void ShowByCode(ControlArray<OptionButton>& opts, int base, int n, int code) {
  // With base 14 and n 3, code 2 selects option 16. The range test keeps a code read from a data
  // set from addressing an option outside the group.
  if (code >= 0 && code < n) {
    opts(base + code).SetValue(true);
    return;
  }
  for (int i = 0; i < n; ++i) opts(base + i).SetValue(false);
}
// The code of the first selected option of base .. base+n-2, else n-1.
int16_t CodeOf(const ControlArray<OptionButton>& opts, int base, int n) {
  // The last option is not tested, because it is the answer when no earlier one is selected. With
  // base 14 and n 3, option 15 selected gives 1, and option 16 or no option at all gives 2.
  for (int i = 0; i < n - 1; ++i)
    if (opts(base + i).Value()) return static_cast<int16_t>(i);
  return static_cast<int16_t>(n - 1);
}

// An index outside the list clears the selection. The lists here have two entries, so 0 and 1 are
// shown and 2 becomes -1; a store writes that -1 back to the model.
void ShowCombo(ComboBox& c, int index) {
  c.SetListIndex(index >= 0 && index < c.ListCount() ? index : -1);
}

}  // namespace

// ---- plain functions ----------------------------------------------------------------------

double BoxNumber(std::string_view text) {
  const double v = vb::Val(text);
  // Infinity and NaN are turned into 0 here, so neither can get from a typed text into the model
  // and its calculations.
  return std::isfinite(v) ? v : 0.0;
}

// Gives the job name as one line. Only plain spaces at the two ends are trimmed, not tabs or
// full-width spaces, and spaces inside the name stay.
std::string CleanJobName(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  std::string s(text.substr(b, e - b));
  // Searches again from the start after each erase until nothing is found. Each pass shortens the
  // string, so the loop ends; `what` must not be empty, since an empty text would be found
  // forever.
  auto remove_all = [&s](std::string_view what) {
    for (std::size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
  };
  remove_all("\r\n");
  remove_all("\r");
  remove_all("\n");
  return s;
}

// An angle whose size is below 0.0001 is replaced by 1.0, so an empty or zero box is stored as 1
// degree. Other values pass unchanged, negative ones included: -0.5 stays -0.5.
double StoredAnchorAngle(double angle) { return std::fabs(angle) < 0.0001 ? 1.0 : angle; }

// Packs the usable rows to the front of the model's arrays and counts them. A row holds top,
// bottom, weight above water and weight below water. With rows 1 and 3 usable and row 2 blank,
// they become layers 0 and 1 and the count is 2; the next show puts them in the first two rows.
void StoreCellularLayers(model::DesignModel& m, const std::array<CellularLayerRow, 3>& rows) {
  // Clearing first matters because fewer rows may be usable than last time. Without it, old layers
  // would remain behind the new count and show up in the boxes again.
  for (int r = 0; r < 3; ++r) {
    m.CellularLayerTops[r] = m.CellularLayerBottoms[r] = 0;
    m.CellularLayerWeightsAbove[r] = m.CellularLayerWeightsBelow[r] = 0;
  }
  int n = 0;
  for (const CellularLayerRow& row : rows) {
    const double top = row[0], bottom = row[1];
    // The top must lie at least 0.0001 above the bottom. A row with its levels exchanged, such as
    // 1.0 to 3.0, is dropped and not turned round.
    const bool height = top - bottom >= 0.0001 && top > bottom;
    // One of the two weights is enough, so a layer wholly above or wholly below water can leave
    // the other at 0.
    const bool weight = row[2] >= 0.0001 || row[3] >= 0.0001;
    if (!height || !weight) continue;
    m.CellularLayerTops[n] = top;
    m.CellularLayerBottoms[n] = bottom;
    m.CellularLayerWeightsAbove[n] = row[2];
    m.CellularLayerWeightsBelow[n] = row[3];
    ++n;
  }
  // Readers of the arrays can rely on the entries from 0 to this count - 1 being filled without
  // gaps.
  m.CellularLoadLayerCount = static_cast<int16_t>(n);
}

// Bundles the three strip arrays so that the grid can be filled and read without writing the
// model. Changes go back through PutSurchargeStrips.
SurchargeStrips SurchargeStripsOf(const model::DesignModel& m) {
  return {m.SurchargeXmins, m.SurchargeXmaxs, m.SurchargeIntensities};
}
void PutSurchargeStrips(model::DesignModel& m, const SurchargeStrips& s) {
  m.SurchargeXmins = s.xmin;
  m.SurchargeXmaxs = s.xmax;
  m.SurchargeIntensities = s.intensity;
}

// ---- building ----------------------------------------------------------------------

void DesignConditionsPage::Build(mainwindow::Form1& form) {
  // The address is kept for later calls, so the form has to outlive the use of this page. Layout
  // takes a null form_ as the sign that nothing has been built yet.
  form_ = &form;
  BuildBasis(form.fra_tb1(0));
  BuildSurcharge(form.fra_tb1(1));
  BuildEarthPressure(form.fra_tb1(2));
  BuildWaterPressure(form.fra_tb1(3));
  BuildBearing(form.fra_tb1(4));
  BuildWallBody(form.fra_tb1(5));
  BuildAnchors(form.fra_tb1(6));
  BuildReports(form.fra_tb1(7));
  // The explanation figures beside the earth-pressure, uplift and reaction options.
  constexpr int kFigureTabs[3] = {2, 4, 3};
  // The index of a figure follows kFigureTabs, not the order of the sub-tabs: 0 stands on the
  // earth-pressure page, 1 on the bearing page and 2 on the water-pressure page. figure_ uses the
  // same index.
  for (int b = 0; b < 3; ++b) {
    pic_a[b] = std::make_unique<plat::qt::PictureBox>(form.fra_tb1(kFigureTabs[b]), "pic_a", b);
    pic_a[b]->Move(kFigureLeft, 120, kFigureWidth, kFigureHeight);
    pic_a[b]->SetBackColor(0x000000);
    // The handler keeps a pointer to this page, so the page must not be moved or destroyed while
    // the picture can still be painted. A figure number of 0 draws nothing and leaves the black
    // background.
    pic_a[b]->Paint = [this, b] {
      if (figure_[b] != 0) DrawConditionsFigure(pic_a[b]->Canvas(), figure_[b]);
    };
  }
  // Both calls come after the last control has been created, so they can reach controls on any
  // sub-tab.
  ConnectRules();
  ConnectHints();
}

// Index numbers on this page follow neither position nor reading order. Renumbering a control here
// means changing the same number in ShowDesignConditions and StoreDesignConditions.
void DesignConditionsPage::BuildBasis(Parent page) {
  AddLabel(lbl_gm1, 0, page, "業務名称", 120, 150, 900);
  AddBox(txt_gm1, 0, page, 1020, 120, 5400);

  // Options 0 to 2 stand for design standards 1 to 3 in the model, hence the shift by one when
  // showing and storing.
  Frame& std_frame = AddFrame(fra_gm1, 0, page, "設計基準", 120, 480, 1900, 1020);
  AddOpt(opt_gm1, 0, std_frame, "港湾基準", 120, 240, 1740);
  AddOpt(opt_gm1, 1, std_frame, "漁港基準", 120, 480, 1740);
  AddOpt(opt_gm1, 2, std_frame, "道路、河川基準", 120, 720, 1740);

  // The two check boxes take a row each: side by side the longer caption was cut.
  Fra_AGm =
      MakeFrame(page, "Fra_AGm", "部分係数を考慮した検討", 2100, 480, kLeftWidth - 1980, 1500);
  Frame& agm = *Fra_AGm;
  // Options 0 to 2 are the model's PartialFactorMethod codes directly: safety factors, H19 and
  // H30.
  AddOpt(Opt_AGm, 0, agm, "検討しない(安全率法)", 120, 240, 2700);
  AddOpt(Opt_AGm, 1, agm, "検討する(材料係数：H19)", 120, 480, 2700);
  AddOpt(Opt_AGm, 2, agm, "検討する(荷重抵抗：H30)", 120, 720, 2700);
  Chk_AGm = MakeCheck(agm, "Chk_AGm", "安全率法の帳票作成", 120, 960, 2000);
  Chk_TNT = MakeCheck(agm, "Chk_TNT", "偏心量ｅによる転倒照査", 120, 1200, 2800);
  Cmd_AGm = std::make_unique<CommandButton>(agm, "Cmd_AGm");
  Cmd_AGm->Move(2840, 300, 1260, kBox);
  Cmd_AGm->SetCaption("部分係数設定");

  RowPairFrame(fra_gm1, 16, page, "転倒照査方法(道路,河川基準)", opt_gm1, 27, "偏心量ｅ", 28,
               "合力作用位置d (もたれ式)", 120, 2040, kLeftWidth, 1700);

  // The sixteen cases: tide level by row, design state by column.
  Frame1 = MakeFrame(page, "Frame1", "検討ケース(海←陸の検討)", 120, 2640, kLeftWidth, 1980);
  Frame& cases = *Frame1;
  // Number of the next fixed heading in lbl_head, an array shared by several sub-tabs. This page
  // uses 0 to 18, the wall body starts at 100, the anchors at 200 and the report names lie above
  // 300. The ranges must stay apart.
  int h = 0;
  AddLabel(lbl_head, h++, cases, "潮位名称", 120, 200, 1500);
  AddLabel(lbl_head, h++, cases, "(半角15文字)", 120, 420, 1500);
  AddLabel(lbl_head, h++, cases, "潮位", 1680, 200, 900);
  AddLabel(lbl_head, h++, cases, "(前面水位)", 1680, 420, 900);
  AddLabel(lbl_head, h++, cases, "R.W.L.", 2640, 200, 900);
  AddLabel(lbl_head, h++, cases, "(背面水位)", 2640, 420, 900);
  constexpr const char* kCaseHeads[4] = {"常　時", "地震時", "波圧時", "津波時"};
  // The last heading ends at the frame's edge.
  for (int s = 0; s < 4; ++s)
    AddLabel(lbl_head, h++, cases, kCaseHeads[s], 3600 + 640 * s, 420, s == 3 ? 600 : 640);
  // Box numbers for the front and the residual water level of each row. The rows are in the order
  // of the model's TideLevels and ResidualWaterLevels, so the last row, boxes 1 and 2, is element
  // 3 of both.
  constexpr int kLevelBox[4][2] = {{11, 14}, {12, 15}, {13, 16}, {1, 2}};
  // The first two levels have fixed names. The other two carry a name typed by the user, boxes 17
  // and 3, which is stored in TideLevelNames[2] and [3].
  for (int t = 0; t < 4; ++t) {
    const int y = 660 + kStep * t;
    if (t == 0) AddLabel(lbl_gm1, 11, cases, "L.W.L.", 120, y + 30, 1500);
    if (t == 1) AddLabel(lbl_gm1, 12, cases, "H.W.L.", 120, y + 30, 1500);
    if (t == 2) AddBox(txt_gm1, 17, cases, 120, y, 1500);
    if (t == 3) AddBox(txt_gm1, 3, cases, 120, y, 1500);
    AddBox(txt_gm1, kLevelBox[t][0], cases, 1680, y, 900);
    AddBox(txt_gm1, kLevelBox[t][1], cases, 2640, y, 900);
    // The check boxes are numbered 4 * level + state. H.W.L. with the earthquake state is 4 * 1 +
    // 1 = 5, and the sixteen cases take 0 to 15.
    for (int s = 0; s < 4; ++s)
      AddCheck(Chk_KntPtn, 4 * t + s, cases, "", 3780 + 640 * s, y + 30, 300);
  }

  Frame3 = MakeFrame(page, "Frame3", "検討ケース(海→陸の検討)　津波押し波時  (安全率法)", 120, 4680,
                     kLeftWidth, 1500);
  Frame& push = *Frame3;
  AddLabel(lbl_gm1, 2, push, "水位名称", 120, 240, 1800);
  AddLabel(lbl_gm1, 6, push, "検討", 2040, 240, 500);
  AddLabel(lbl_gm1, 5, push, "前面水位", 2640, 240, 900);
  AddLabel(lbl_gm1, 25, push, "転倒安全率", 4000, 240, 1200);
  // The push-wave rows continue the numbering of the case boxes at 16 to 18. Names are in boxes 21
  // to 23 and levels in 24 to 26, all with the row added to the first number.
  for (int r = 0; r < 3; ++r) {
    const int y = 480 + kStep * r;
    AddBox(txt_gm1, 21 + r, push, 120, y, 1800);
    AddCheck(Chk_KntPtn, 16 + r, push, "", 2100, y + 30, 300);
    AddBox(txt_gm1, 24 + r, push, 2640, y, 900);
  }
  // One overturning factor serves all three push-wave rows, so there is a single box beside the
  // first of them.
  AddBox(txt_gm1, 27, push, 4000, 480, 900);

  // Safety factors: a row per check, a column per design state. The state columns are
  // 825 twips at a pitch of 835 from 1875 (the form's 690 at 700 from 1980), so that
  // "400.000" and "B/6" read whole in this platform's face, the row labels 1755 wide; the
  // frame is 5220 wide from 6300 (the form's 4860 from 6540) and the frames on the left
  // 180 narrower.
  Frame& sf = AddFrame(fra_gm2, 0, page, "安全率", kRightLeft, 480, 5220, 3900);
  // The heading labels are numbered in the order they are listed here, not ascending. Numbers 10
  // and 11 of the same array belong to the two overturning-limit rows below.
  constexpr int kStateHead[4] = {14, 15, 8, 9};
  constexpr const char* kStateHeadText[4] = {"常  時", "地震時", "波圧時", "津波時"};
  // The last column ends at 1875 + 3 * 835 + 825 = 5205, just inside the frame's 5220. Widening a
  // column means widening the frame too.
  constexpr int kStateLeft = 1875, kStatePitch = 835, kStateWidth = 825;
  for (int s = 0; s < 4; ++s)
    AddLabel(lbl_gm2, kStateHead[s], sf, kStateHeadText[s], kStateLeft + kStatePitch * s, 220,
             kStateWidth);
  constexpr const char* kRows[11] = {
      "滑       動",           "転       倒",           "支持力（砂質土地盤）",
      "支持力（粘性土地盤）",  "支持力（SCP地盤：砂）", "支持力（SCP地盤：粘）",
      "許容端趾圧 (kN/m2)",    "偏心傾斜荷重",          "転倒(偏心量e)    |e|≦",
      "転倒(作用位置d)   d＞", "転倒(セルラー抜出時)"};
  // Three kinds of row share this table. Rows 0 to 7 are boxes numbered 8 * state + row, so row 2
  // in the earthquake column is box 10. Rows 8 and 9 are combo boxes 0 to 3 and 4 to 7. Row 10
  // uses boxes 32 to 35, after the 32 of the first block.
  for (int r = 0; r < 11; ++r) {
    const int y = 480 + kStep * r;
    // The two overturning-limit rows have labels of their own that the rules switch.
    if (r == 8 || r == 9)
      AddLabel(lbl_gm2, r + 2, sf, kRows[r], 120, y + 30, kStateLeft - 120);
    else
      AddLabel(lbl_head, h++, sf, kRows[r], 120, y + 30, kStateLeft - 120);
    for (int s = 0; s < 4; ++s) {
      const int x = kStateLeft + kStatePitch * s;
      if (r < 8) {
        AddBox(txt_gm2, 8 * s + r, sf, x, y, kStateWidth);
      } else if (r == 10) {
        AddBox(txt_gm2, 32 + s, sf, x, y, kStateWidth);
      } else {
        ComboBox& c = Cbo_gm1.Load(r == 8 ? s : 4 + s, sf);
        c.Move(x, y, kStateWidth, kBox);
        // The model stores the position in the list, not the text. Changing the order of the
        // entries would change the meaning of stored data: 0 is B/6 in the eccentricity row but
        // B/2 in the action-point row, and 1 is B/3 in both.
        c.AddItem(r == 8 ? "B/6" : "B/2");
        c.AddItem("B/3");
      }
    }
  }

  Frame& kh = AddFrame(fra_gm1, 6, page, "設計震度", kRightLeft, 4440, 2000, 1260);
  constexpr const char* kKh[3] = {"土圧用", "慣性力用", "動水圧用"};
  // Boxes 4, 7 and 28 belong to SeismicCoefficients[0], [2] and [3]. Element 1 is the apparent
  // coefficient, box 5 in the next frame.
  constexpr int kKhBox[3] = {4, 7, 28};
  constexpr int kKhLabel[3] = {3, 7, 26};
  for (int i = 0; i < 3; ++i) {
    AddLabel(lbl_gm1, kKhLabel[i], kh, kKh[i], 120, 270 + kStep * i, 880);
    AddBox(txt_gm1, kKhBox[i], kh, 1020, 240 + kStep * i, 840);
  }
  // Together with the offset of 2060 the width of 3160 makes 5220, so the right edge lines up with
  // the safety-factor frame above. Options 11 to 13 stand for methods 1 to 3.
  Frame& app = AddFrame(fra_gm1, 7, page, "見かけの震度 k'", kRightLeft + 2060, 4440, 3160, 1260);
  AddOpt(opt_gm1, 11, app, "入力値を使用", 120, 260, 1500);
  AddBox(txt_gm1, 5, app, 1740, 230, 900);
  AddOpt(opt_gm1, 12, app, "二建の提案式", 120, 580, 2600);
  AddOpt(opt_gm1, 13, app, "荒井・横井の提案式", 120, 860, 2600);
  Frame& water = AddFrame(fra_gm1, 8, page, "", kRightLeft, 5760, 5220, 480);
  AddLabel(lbl_gm1, 4, water, "水の単位体積重量 (kN/m3)", 120, 150, 2600);
  AddBox(txt_gm1, 6, water, 2800, 120, 900);
}

// The option pairs here use numbers 0 to 9 of opt_gm2, and all ten share one click handler,
// connected at the end of the method.
void DesignConditionsPage::BuildSurcharge(Parent page) {
  PairFrame(fra_gm2, 2, page, "地表面形状", opt_gm2, 0, "直線形状", 1, "盛土形状", 120, 120, 2700);
  PairFrame(fra_gm2, 5, page, "盛土形状内の崩壊角", opt_gm2, 6, "第１層の崩壊角使用", 7,
            "90度（直上がり）を使用", 2940, 120, 3300);
  // This frame and the next have the same caption and differ in the label inside. Options 2 and 3
  // concern bearing capacity and go to SurchargeOnWallCalc; options 4 and 5 concern sliding and
  // overturning and go to SurchargeOnWallCalc2.
  Frame& bearing = AddFrame(fra_gm2, 3, page, "壁体上の上載荷重を", 120, 960, 3600, 900);
  AddLabel(Label1, 1, bearing, "鉛直力として考慮した計算（支持力）", 120, 260, 3360);
  AddOpt(opt_gm2, 2, bearing, "計算しない", 120, 560, 1500);
  AddOpt(opt_gm2, 3, bearing, "計算する", 1740, 560, 1500);
  Frame& sliding = AddFrame(fra_gm2, 4, page, "壁体上の上載荷重を", 3840, 960, 3600, 900);
  AddLabel(Label1, 0, sliding, "鉛直力として考慮した計算（滑動／転倒）", 120, 260, 3360);
  AddOpt(opt_gm2, 4, sliding, "計算しない", 120, 560, 1500);
  AddOpt(opt_gm2, 5, sliding, "計算する", 1740, 560, 1500);

  Frame& strips = AddFrame(fra_gm2, 1, page, "上載荷重", 120, 1980, 11100, 3300);
  AddOpt(opt_gm2, 8, strips, "ケースでまとめる", 120, 260, 2000);
  AddOpt(opt_gm2, 9, strips, "ケース毎に設定する", 2240, 260, 2200);
  // The table is made of two controls: a heading grid and, directly below it at 600 + 615 = 1215,
  // the input grid. They look like one table as long as their left edges, column widths and
  // horizontal scroll positions agree.
  FLG_Jsk = std::make_unique<plat::qt::FlexGrid>(strips, "FLG_Jsk");
  FLG_Jsk->Move(120, 600, 10860, 615);
  FLG_Jsk->SetScrollBars(0);
  Aflg_gm2 = std::make_unique<plat::qt::InputGrid>(strips, "Aflg_gm2");
  // Five rows of 270 take 1350 of the 1710, so the strips fit without vertical scrolling.
  Aflg_gm2->Move(120, 1215, 10860, 1710);
  AddLabel(lbl_gm1, 27, strips, "※上載荷重が無限に作用する場合、Xmax=999として下さい。", 120, 2980,
           6000);
  // Options 0 to 7 are connected as well, because the handler brings the embankment menu item up
  // to date on each click. Only 8 and 9 change the grid.
  for (int i = 0; i <= 9; ++i) opt_gm2(i).Click = [this, i] { opt_gm2_Click(i); };
  // Passes the input grid's scroll position on, so the headings stay above their columns.
  Aflg_gm2->Scrolled = [this](int top, int left) { Aflg_gm2_Scrolled(top, left); };
}

void DesignConditionsPage::BuildEarthPressure(Parent page) {
  // Two columns beside the explanation figure, the two widest frames below both.
  constexpr int kLeftW = 4300, kRight = 4540, kRightW = kFigureLeft - 120 - kRight;
  // The left column runs from 120 to 4420. The right one starts at 4540 and is 7140 - 120 - 4540 =
  // 2480 wide, so it stops 120 short of the figure.
  PairFrame(fra_a, 0, page, "土圧係数", opt_a, 0, "土圧合力よりCOS、SINで水平、鉛直力を計算", 1,
            "土圧強度を水平力とし鉛直力はTANで計算", 120, 120, kLeftW);
  PairFrame(fra_a, 1, page, "地震時残留水位での土圧強度(入力値/荒井･横井式)", opt_a, 2, "不連続", 3,
            "連続", 120, 960, kLeftW);
  PairFrame(fra_a, 2, page, "土圧鉛直力  ｓｉｎ（Ψ+δ） ＜ 0 の場合", opt_a, 4, "－値で計算", 5,
            "0.0として計算", 120, 1800, kLeftW);
  // Starts at 5100 because the figure ends at 120 + 4905 = 5025; from there on a frame may use the
  // full width of the page.
  Frame& omega = AddFrame(fra_a, 3, page, "上載荷重複数作用時", 120, 5100, 6300, 1020);
  AddOpt(opt_a, 6, omega, "各土層の崩壊面で求めたωを使用", 120, 240, 6060);
  AddOpt(opt_a, 7, omega, "各検討面（最下土圧作用点）で求めたωを使用", 120, 480, 6060);
  AddOpt(opt_a, 8, omega, "最下検討面の最下土圧作用点で求めたωを全ての土層レベルで使用", 120, 720,
         6060);
  // The factor multiplies the earth-pressure intensity, so 1.00 is the value for no reduction, as
  // the note in the frame tells the user.
  Frame& reduce = AddFrame(fra_a, 4, page, "土圧強度の低減", 6540, 5100, 4300, 1200);
  AddLabel(lbl_a, 0, reduce, "低減係数", 120, 300, 900);
  Txt_a = std::make_unique<TextBox>(reduce, "Txt_a");
  Txt_a->Move(1080, 270, 900, kBox);
  AddLabel(lbl_a, 1, reduce,
           "※設定した低減係数を乗じた土圧強度を使用します     低減しない場合は1.00として下さい",
           120, 600, 4060, 540);

  PairFrame(fra_e, 0, page, "残留水圧下端", opt_e, 0, "検討面まで作用", 1, "最下土圧作用点まで作用",
            kRight, 120, kRightW);
  PairFrame(fra_e, 1, page, "RWLの部分係数(H19港湾基準)", opt_e, 2, "水位に係数を乗じる", 3,
            "前面潮位との水位差に係数を乗じる", 120, 2640, kLeftW);
  // The button below its options.
  Frame& source = AddFrame(fra_gm1, 10, page, "土圧計算", kRight, 960, kRightW, 1440);
  // Options 14 to 16 are EarthPressureMode 0 to 2. The two input modes also set
  // EarthPressureLoadInput when the page is stored.
  AddOpt(opt_gm1, 14, source, "計算値を使用する", 120, 240, kRightW - 240);
  AddOpt(opt_gm1, 15, source, "強度入力値を使用する", 120, 480, kRightW - 240);
  AddOpt(opt_gm1, 16, source, "土圧入力値を使用する", 120, 720, kRightW - 240);
  Cmd_Dat = std::make_unique<CommandButton>(source, "Cmd_Dat");
  Cmd_Dat->Move(120, 1020, 1800, 360);
  Cmd_Dat->SetCaption("土圧強度/土圧入力");
  // This frame and its contents are shown or hidden together by ShowLiquefactionControls. A
  // control added here has to be added to the list there.
  Frame& liq = AddFrame(fra_gm1, 17, page, "液状化土圧、動水圧", 120, 3480, kLeftW, 780);
  AddOpt(opt_gm1, 29, liq, "考慮しない", 120, 240, 1500);
  AddOpt(opt_gm1, 30, liq, "考慮する", 120, 480, 1500);
  AddLabel(lbl_gm1, 24, liq, "動水圧用γ(kN/m3)", 1680, 390, 1620);
  AddBox(txt_gm1, 20, liq, 3300, 360, 900);
  Cmd_DtTei = std::make_unique<CommandButton>(page, "Cmd_DtTei");
  Cmd_DtTei->Move(kRight, 2520, 1900, 360);
  Cmd_DtTei->SetCaption("各外力の低減");
}

void DesignConditionsPage::BuildWaterPressure(Parent page) {
  RowPairFrame(fra_gm1, 3, page, "地震時動水圧", opt_gm1, 7, "考慮する", 8, "考慮しない", 120, 120,
               5500, 1700);
  // Describes one frame with an automatic option, an option for a typed value and the box for that
  // value. The first option is code 0 and the second code 1 when stored through PairCode.
  struct LevelFrame {
    int frame;
    const char* caption;
    int first;
    const char* cap0;
    int second;
    const char* cap1;
    int label;
    const char* label_text;
    int box;
  };
  constexpr LevelFrame kLevels[3] = {
      {9, "動水圧 水深Ｈにおける地盤高", 3, "壁体底面位置を使用", 4, "入力位置を使用", 8, "地盤高",
       8},
      {11, "天端高表示", 17, "自動設定", 18, "入力位置を使用", 9, "天端高", 9},
      {14, "波圧作用下端高", 23, "自動（壁体底面）", 24, "入力位置を使用", 23, "地盤高", 19},
  };
  // The frames stand at 720, 1560 and 2400. Their boxes 8, 9 and 19 hold the hydrodynamic ground
  // level, the crown level and the lower end of the wave pressure.
  for (int i = 0; i < 3; ++i) {
    const LevelFrame& k = kLevels[i];
    Frame& f = PairFrame(fra_gm1, k.frame, page, k.caption, opt_gm1, k.first, k.cap0, k.second,
                         k.cap1, 120, 720 + 840 * i, 5500);
    // PairFrame makes the options as wide as the frame. Cut to 2600 they end at 2720, clear of the
    // label at 2900 that shares the second row.
    opt_gm1(k.first).SetWidth(2600);
    opt_gm1(k.second).SetWidth(2600);
    AddLabel(lbl_gm1, k.label, f, k.label_text, 2900, 510, 760);
    AddBox(txt_gm1, k.box, f, 3700, 480, 900);
  }
  // Short of the explanation figure at its right.
  constexpr int kUpliftW = kFigureLeft - 240;
  // The width is 7140 - 240 = 6900, so the frame ends at 7020. Options 0 to 2 are the codes of
  // NegativeUplift.
  Frame& uplift = AddFrame(fra_c, 1, page, "負の揚圧力", 120, 3240, kUpliftW, 1020);
  AddOpt(opt_Fuyo, 0, uplift, "壁体底面の揚圧力はｐｕの値、底面より上の検討面は波圧強度を使用", 120,
         240, kUpliftW - 300);
  AddOpt(opt_Fuyo, 1, uplift, "全ての検討面でｐｕの値を使用", 120, 480, kUpliftW - 300);
  AddOpt(opt_Fuyo, 2, uplift, "全ての検討面で波圧強度を使用", 120, 720, kUpliftW - 300);
}

void DesignConditionsPage::BuildBearing(Parent page) {
  // In opt_b the pairs are 0/1, 2/3 and so on, and the even option of each pair is code 0 in the
  // model.
  PairFrame(fra_b, 0, page, "偏心量 ｅ<0 の場合の分散角", opt_b, 0,
            "30゜+θ,30゜-θ （θ = tan-1(H/V) ）", 1, "30゜     ,30゜     （θ = 0）", 120, 120, 5500);
  PairFrame(fra_b, 1, page, "背面側分散角", opt_b, 2, "30゜-θ  （θ = tan-1(H/V) ）", 3,
            "30゜      （θ = 0）", 120, 960, 5500);
  PairFrame(fra_b, 2, page, "偏心量 e<0 の場合の反力", opt_b, 4, "等分布とする", 5,
            "偏心の方向を逆にする", 120, 1800, 5500);
  PairFrame(fra_b, 3, page, "２層目の地盤反力の計算方法", opt_b, 6, "１層目の地盤反力より求める", 7,
            "壁体底面の地盤反力より求める", 120, 2640, 5500);
  // One column: the explanation figure stands at its right.
  PairFrame(fra_b, 4, page, "荷重傾斜率 i<0.1 での帳票作成（Bishop）", opt_b, 8, "検討を省略する",
            9, "検討する", 120, 3480, 5500);
  Frame& width = PairFrame(fra_gm1, 13, page, "反力計算時底面幅", opt_gm1, 21, "自動（壁体底面幅）",
                           22, "入力幅を使用", 120, 4320, 5500);
  // As for the level frames, the options are narrowed from the full width so that the label and
  // the box fit beside them.
  opt_gm1(21).SetWidth(2600);
  opt_gm1(22).SetWidth(2600);
  AddLabel(lbl_gm1, 22, width, "底面幅", 2900, 510, 760);
  AddBox(txt_gm1, 18, width, 3700, 480, 900);
}

void DesignConditionsPage::BuildWallBody(Parent page) {
  // Opt_gm1B is shared with the report page: 4, 5, 10 and 11 are created here, 0 to 3 and 6 to 9
  // there.
  PairFrame(fra_gm1, 24, page, "ケーソン水没時の浮力計算", Opt_gm1B, 10, "浮力部分断面積A×γw", 11,
            "部材体積V×(γt－γ')", 120, 120, 5500);
  RowPairFrame(fra_gm1, 20, page, "任意形状ブロック分割方向", Opt_gm1B, 4, "縦切り", 5, "横切り",
               120, 960, 5500, 1700);
  Frame& line = AddFrame(fra_gm1, 26, page, "浮力ライン", 120, 1560, 5500, 900);
  Chk_gm1 = MakeCheck(line, "Chk_gm1", "直立消波ブロックは前面潮位で浮力計算する", 120, 260, 5260);
  AddLabel(lbl_gm1, 28, line, "直立消波ブロック（簡易版）、", 360, 560, 2600);
  AddLabel(lbl_gm1, 29, line, "（層別体積版）が対象", 2960, 560, 2200);

  // Frames 1 and 2 of Fra_Seru are children of this one, so their positions are relative to it.
  Frame& cell = AddFrame(Fra_Seru, 0, page, "セルラー抜け出しの検討", 5760, 120, 5600, 5400);
  Frame& check = AddFrame(Fra_Seru, 2, cell, "", 120, 240, 5360, 480);
  AddOpt(Opt_Seru, 0, check, "検討する", 120, 130, 1500);
  AddOpt(Opt_Seru, 1, check, "検討しない", 1740, 130, 1500);
  AddLabel(lbl_seru, 0, cell, "土圧係数 K", 120, 870, 1500);
  AddBox(Txt_seru, 0, cell, 1700, 840, 800);
  AddLabel(lbl_seru, 1, cell, "摩擦係数 f", 2700, 870, 1200);
  AddBox(Txt_seru, 1, cell, 4000, 840, 800);
  AddLabel(lbl_seru, 2, cell, "上載荷重 (kN/m2)", 120, 1230, 1500);
  AddBox(Txt_seru, 14, cell, 1700, 1200, 800);
  Frame& layers = AddFrame(Fra_Seru, 1, cell, "載荷重", 120, 1600, 5360, 2000);
  // Continues lbl_head in the range reserved for this page; the headings below use 100 to 110.
  int h = 100;
  AddLabel(lbl_head, h++, layers, "標  高", 360, 240, 1840);
  AddLabel(lbl_head, h++, layers, "上側", 360, 480, 800);
  AddLabel(lbl_head, h++, layers, "下側", 1400, 480, 800);
  AddLabel(lbl_head, h++, layers, "単重 水上 (kN/m3)", 2360, 240, 1400, 480);
  AddLabel(lbl_head, h++, layers, "単重 水中(kN/m3)", 3860, 240, 1400, 480);
  // Each row takes four consecutive numbers from 4 * r + 2: top, bottom, weight above water,
  // weight below water. Row 2 takes 10 to 13. Boxes 0, 1 and 14 around them hold the two factors
  // and the surcharge.
  for (int r = 0; r < 3; ++r) {
    const int y = 780 + kStep * r;
    AddLabel(lbl_head, h++, layers, std::to_string(r + 1).c_str(), 120, y + 30, 220);
    AddBox(Txt_seru, 4 * r + 2, layers, 360, y, 800);
    AddLabel(lbl_head, h++, layers, "～", 1180, y + 30, 220);
    AddBox(Txt_seru, 4 * r + 3, layers, 1400, y, 800);
    AddBox(Txt_seru, 4 * r + 4, layers, 2460, y, 900);
    AddBox(Txt_seru, 4 * r + 5, layers, 3960, y, 900);
  }
  AddLabel(lbl_seru, 12, layers, "※上載土などを考慮する場合入力して下さい。", 120, 1700, 5100);
  AddLabel(
      lbl_seru, 13, cell,
      "※中詰め材を考慮する場合、壁体構成のブロック編集　 で行って下さい。こちらで設定すると重複"
      "して作用す　 ることになります。",
      120, 3700, 5360, 720);
  AddLabel(
      lbl_seru, 16, cell,
      "中詰材を除いた重量モーメントを計算するため、セルラーブロックの中詰材にある「抜出しSW」を"
      "設定して下さい。",
      120, 4500, 5360, 720);
}

void DesignConditionsPage::BuildAnchors(Parent page) {
  // The right-hand column is 3960 twips (the form's 3780) and the whole frame as much wider,
  // into the sub-tab's margin: "部分係数法 … Ta = γR/(m・γs)・Tys" needs 255 pixels in this
  // platform's face, and its frame held 236.
  constexpr int kRight = 3960;
  // The width is 11200 + 3960 - 3780 = 11380. The right column ends at 7300 + 3960 = 11260, which
  // keeps a margin of 120.
  Frame& all =
      AddFrame(Fra_Anka, 0, page, "アンカー工法による検討", 120, 60, 11200 + kRight - 3780, 6360);
  RowPairFrame(Fra_Anka, 1, all, "検討", Opt_Anka, 0, "検討する", 1, "検討しない", 120, 240, 2800,
               1400);

  Frame& dims = AddFrame(Fra_Anka, 2, all, "アンカー諸元", 120, 840, 4100, 2400);
  constexpr const char* kDims[4] = {"アンカー傾角 α (度)", "アンカー設置位置 x (m)",
                                    "アンカー設置位置 y (m)", "アンカー設置間隔 L (m)"};
  // Headings of this page start at 200 in lbl_head, clear of the ranges of the other pages.
  int h = 200;
  for (int i = 0; i < 4; ++i) {
    AddLabel(lbl_head, h++, dims, kDims[i], 120, 270 + 270 * i, 2400);
    Txt_Anka.Load(i, dims).Move(2600, 240 + 270 * i, 900, 270);
  }
  AddLabel(lbl_Anka, 5, dims, "※アンカー傾角　水平となす角度（下向き＋）", 120, 1330, 3900);
  AddLabel(lbl_Anka, 4, dims,
           "※通常、アンカー設置間隔が1.5m以下の場     合、グループ効果による付着力の低減を      "
           "考慮する必要があります。",
           120, 1580, 3900, 780);

  // Boxes per design state: rows 常時 .. 津波時 and the push-wave row.
  auto state_rows = [&](Frame& f, int top, int label_w) {
    // Draws the five row names at a pitch of 270, the same as in state_boxes, so a name stands
    // beside its box when both get the same top.
    for (int r = 0; r < 5; ++r)
      AddLabel(lbl_head, h++, f, kAnchorRows[r], 120, top + 270 * r + 20, label_w);
  };
  // The box numbers are passed as a list because they are not consecutive. The first four entries
  // follow the design-state index and the fifth is the push wave.
  auto state_boxes = [&](Frame& f, const int(&boxes)[5], int left, int top, int w) {
    for (int r = 0; r < 5; ++r) Txt_Anka.Load(boxes[r], f).Move(left, top + 270 * r, w, 270);
  };
  Frame& tension = AddFrame(Fra_Anka, 3, all, "設計アンカー張力(kN/m)", 4300, 840, 2900, 2400);
  state_rows(tension, 240, 1500);
  state_boxes(tension, {12, 13, 14, 15, 20}, 1700, 240, 900);
  AddLabel(lbl_Anka, 19, tension, "0.0とした場合、内部計算した必要アンカー張力を使用します。", 120,
           1620, 2660, 720);

  // Frames 5, 13 and 12 fill the same space, one for each way of finding the allowable load. All
  // three exist from the start, so showing and storing can reach their boxes even while a frame is
  // hidden.
  Frame& tas = AddFrame(Fra_Anka, 5, all, "許容荷重Tas 安全率F", 7300, 840, kRight, 2100);
  AddLabel(lbl_Anka, 28, tas, "安全率法　                    Tas = 1/F･Tus", 120, 240, 3140);
  state_rows(tas, 540, 1500);
  state_boxes(tas, {16, 17, 18, 19, 21}, 1700, 540, 900);
  Frame& tasp = AddFrame(Fra_Anka, 13, all, "許容荷重Tas 部分係数f", 7300, 840, kRight, 2100);
  AddLabel(lbl_Anka, 41, tasp, "部分係数法                   Tas = f･Tys", 120, 240, 3140);
  state_rows(tasp, 540, 1500);
  state_boxes(tasp, {44, 45, 46, 47, 48}, 1700, 540, 900);
  Frame& ta = AddFrame(Fra_Anka, 12, all, "許容荷重Ta  部分係数", 7300, 840, kRight, 2100);
  AddLabel(lbl_Anka, 35, ta, "部分係数法                       Ta = γR/(m・γs)・Tys", 90, 220,
           kRight - 120);
  constexpr const char* kTaHeads[3] = {"γR", "γS", "m"};
  for (int c = 0; c < 3; ++c) AddLabel(lbl_head, h++, ta, kTaHeads[c], 1500 + 620 * c, 460, 600);
  state_rows(ta, 700, 1360);
  // The first four rows take 29 to 40, three to a row: row 2, column 1 is 29 + 6 + 1 = 36. The
  // push-wave row takes 41 to 43.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c)
      Txt_Anka.Load(r < 4 ? 29 + 3 * r + c : 41 + c, ta)
          .Move(1500 + 620 * c, 700 + 270 * r, 600, 270);

  Frame& body = AddFrame(Fra_Anka, 4, all, "アンカー体長", 120, 3300, 7080, 2100);
  // One line above both columns: wrapped, its second line ran into the 安全率 heading.
  AddLabel(lbl_head, h++, body, "許容付着応力度 τa (N/mm2)", 1500, 200, 2700);
  AddLabel(lbl_head, h++, body, "安全率 Fs", 2400, 440, 900);
  state_rows(body, 700, 1360);
  // The first bond-stress box is 4 while the next three are 25 to 27. The show and store loops
  // therefore treat state 0 apart.
  state_boxes(body, {4, 25, 26, 27, 28}, 1500, 700, 800);
  state_boxes(body, {6, 7, 8, 9, 22}, 2400, 700, 700);
  constexpr const char* kBody[4] = {"アンカー周面の摩擦抵抗τ(N/mm2)", "削孔径 dA (mm)",
                                    "丸め単位 (m)", "最小長 (m)"};
  // In row order these are skin friction, hole diameter, rounding unit and minimum length.
  constexpr int kBodyBox[4] = {5, 24, 10, 11};
  for (int i = 0; i < 4; ++i) {
    AddLabel(lbl_head, h++, body, kBody[i], 3260, 720 + 300 * i, 3120);
    AddBox(Txt_Anka, kBodyBox[i], body, 6400, 690 + 300 * i, 600);
  }

  PairFrame(Fra_Anka, 6, all, "アンカー張力の考慮", Opt_Anka, 2, "全検討点で考慮する", 3,
            "検討点毎に指定する(検討点設定画面で)", 7300, 3000, kRight);
  Frame& horizontal =
      AddFrame(Fra_Anka, 7, all, "アンカー水平力の取扱い", 7300, 3840, kRight, 1020);
  AddOpt(Opt_Anka, 4, horizontal, "作用力として", 120, 240, 3140);
  AddOpt(Opt_Anka, 5, horizontal, "抵抗力として", 120, 480, 3140);
  AddOpt(Opt_Anka, 6, horizontal, "抵抗力として（μ内）", 120, 720, 3140);
  PairFrame(Fra_Anka, 8, all, "アンカー水平力Ｍの取扱い", Opt_Anka, 7, "転倒モーメントとして", 8,
            "抵抗モーメントとして", 7300, 4920, kRight);
  RowPairFrame(Fra_Anka, 11, all, "アンカー種類", Opt_Anka, 13, "タイブルアンカー", 14,
               "EHDアンカー", 7300, 5760, kRight, 2000);
  Frame& in_bearing = PairFrame(Fra_Anka, 9, all, "アンカー張力を支持力計算に", Opt_Anka, 9,
                                "考慮する", 10, "考慮しない", 120, 5460, 2900);
  // Raised from PairFrame's 780 to match the uplift frame beside it, which has the same top.
  in_bearing.SetHeight(840);
  Frame& up = AddFrame(Fra_Anka, 10, all, "浮き上りの考慮", 3140, 5460, 4060, 840);
  AddOpt(Opt_Anka, 11, up, "考慮しない", 120, 240, 1300);
  AddOpt(Opt_Anka, 12, up, "考慮する", 120, 480, 1100);
  Txt_Anka.Load(23, up).Move(1340, 450, 650, 270);  // clear of the option above's caption
  AddLabel(lbl_Anka, 27, up, "※壁体底面にアンカーが配置    される場合が対象。", 2040, 180, 1980,
           640);
  // One allowable-load frame is visible at a time; the enabling rules choose it.
  Fra_Anka(12).SetVisible(false);
  // Leaves frame 5, the safety-factor form, visible until the rules run.
  Fra_Anka(13).SetVisible(false);
}

void DesignConditionsPage::BuildReports(Parent page) {
  Frame& kh = RowPairFrame(fra_gm1, 15, page, "震度桁数", opt_gm1, 25, "2桁", 26, "3桁", 120, 120,
                           3600, 900);
  // The second option would run to the end of the frame. At 800 it ends at 1700, clear of the
  // label at 1800.
  opt_gm1(26).SetWidth(800);
  AddLabel(lbl_gm1, 30, kh, "(震度トライアル)", 1800, 240, 1700);
  RowPairFrame(fra_gm1, 27, page, "摩擦係数 桁数", opt_gm1, 9, "2桁", 10, "3桁", 120, 720, 3600,
               900);
  PairFrame(fra_gm1, 25, page, "帳票　壁体、各外力のハッチング", opt_gm1, 5, "ハッチングしない", 6,
            "ハッチングする", 120, 1320, 3600);
  // Options 19 and 20 are TideTrialOn 0 and 1; box 10 holds the pitch that goes with the second.
  Frame& range =
      AddFrame(fra_gm1, 12, page, "L.W.L.からH.W.L.まで検討(安全率法)", 120, 2160, 3600, 1080);
  AddOpt(opt_gm1, 19, range, "検討しない", 120, 240, 3300);
  AddOpt(opt_gm1, 20, range, "指定ピッチで検討する", 120, 480, 3300);
  AddLabel(lbl_gm1, 10, range, "検討ピッチ(m)", 360, 780, 1300);
  AddBox(txt_gm1, 10, range, 1700, 750, 900);
  PairFrame(fra_gm1, 23, page, "帳票　見出し印字", Opt_gm1B, 8, "見出し1　印字しない", 9,
            "見出し1　印字する", 120, 3300, 3600);
  PairFrame(fra_gm1, 22, page, "帳票　見出し順序", Opt_gm1B, 6, "潮位－状態 (H.W.L. +9.999m 常時)",
            7, "状態－潮位 (常時 H.W.L. +9.999m)", 120, 4140, 3600);
  RowPairFrame(fra_gm1, 18, page, "検討点表記", Opt_gm1B, 0, "a点、b点・・・", 1,
               "Sec.1、Sec.2・・・", 120, 4980, 3600, 1700);

  PairFrame(fra_gm1, 19, page, "丸め方法", Opt_gm1B, 2, "五捨五入（JIS Z8401 規則A）", 3,
            "四捨五入（JIS Z8401 規則B）", 3840, 120, 3600);
  Frame& summary = AddFrame(fra_gm1, 21, page, "結果一覧表作成", 7560, 120, 3700, 780);
  AddCheck(Chk_gm1B, 0, summary, "図形式", 120, 240, 3460);
  AddCheck(Chk_gm1B, 1, summary, "表形式(Word、Excelコンバータ用)", 120, 480, 3460);

  // The tables one above the other: side by side their boxes were narrower than the
  // default names ("Lv1地震動に関する変動状態", "変動状態(波浪波谷)").
  constexpr int kLongW = 2400, kShortW = 1740, kShortX = 840 + kLongW + 60;
  // Comes to 3300 + 1740 + 120 = 5160: the short-name boxes start at 840 + 2400 + 60 = 3300. The
  // frame around the tables adds 120 on each side.
  constexpr int kTableW = kShortX + kShortW + 120;
  Frame& names = AddFrame(fra_gm1, 1, page, "帳票各名称", 3840, 960, kTableW + 240, 4380);
  // Builds one table of long and short names, one row per design state. The two bases give the
  // first box of each column, so state s is long_base + s and short_base + s.
  auto name_table = [&](int frame, const char* caption, int top, int long_base, int short_base) {
    Frame& f = AddFrame(fra_gm1, frame, names, caption, 120, top, kTableW, 1620);
    for (int s = 0; s < 4; ++s) {
      const int y = 300 + kStep * s;
      // The frame number keeps the labels of the two tables apart: frame 4 uses 340 to 343 and
      // frame 2 uses 320 to 323.
      AddLabel(lbl_head, 300 + 10 * frame + s, f, kStateLabels[s], 120, y + 30, 700);
      AddBox(txt_gm1B, long_base + s, f, 840, y, kLongW);
      AddBox(txt_gm1B, short_base + s, f, kShortX, y, kShortW);
    }
  };
  // Boxes 0 to 7 hold the names for the partial-factor method and 8 to 15 those for the
  // safety-factor method. They match the second index of SituationNames, 1 and 0. The push wave
  // follows in 16 and 17.
  name_table(4, "状態の名称（部分係数法）", 240, 0, 4);
  name_table(2, "状態の名称（安全率法）", 1920, 8, 12);
  Frame& push = AddFrame(fra_gm1, 5, names, "状態の名称（安全率法）", 120, 3600, kTableW, 600);
  AddLabel(lbl_gm1, 48, push, "津波   押波時", 120, 210, 700, 390);
  AddBox(txt_gm1B, 16, push, 840, 240, kLongW);
  AddBox(txt_gm1B, 17, push, kShortX, 240, kShortW);
}

// Switches visibility and enabling together for the frame and each control in it. ApplyOptions
// calls it with the program option alone, ShowDesignConditions with the option or the setting of
// the data set.
void DesignConditionsPage::ShowLiquefactionControls(bool on) {
  for (plat::qt::Control* c : {static_cast<plat::qt::Control*>(&fra_gm1(17)),
                               static_cast<plat::qt::Control*>(&opt_gm1(29)),
                               static_cast<plat::qt::Control*>(&opt_gm1(30)),
                               static_cast<plat::qt::Control*>(&lbl_gm1(24)),
                               static_cast<plat::qt::Control*>(&txt_gm1(20))}) {
    c->SetVisible(on);
    c->SetEnabled(on);
  }
}

void DesignConditionsPage::ApplyOptions(const mainwindow::ProgramOptions& options) {
  // Kept in a member because ShowDesignConditions needs it again: a data set that uses
  // liquefaction makes the controls appear even when the option is off.
  liquefaction_option_ = options.liquefaction;
  ShowLiquefactionControls(liquefaction_option_);
  // The button is both hidden and disabled when the option is absent, as are the digit controls
  // below.
  Cmd_DtTei->SetVisible(options.force_reduction);
  Cmd_DtTei->SetEnabled(options.force_reduction);
  // The digits belong to the seismic-coefficient trial: offered only where it is.
  for (plat::qt::Control* c : {static_cast<plat::qt::Control*>(&fra_gm1(15)),
                               static_cast<plat::qt::Control*>(&opt_gm1(25)),
                               static_cast<plat::qt::Control*>(&opt_gm1(26))}) {
    c->SetVisible(options.kh_trial);
    c->SetEnabled(options.kh_trial);
  }
}

void DesignConditionsPage::Layout() {
  // A resize may arrive before Build has run, when there are no controls to move.
  if (!form_) return;
  mainwindow::Form1& f = *form_;
  // The widths are passed on from the outside in, so the order counts. A tab of 11535 gives a page
  // of 11295, a frame of 10995 and grids of 10755.
  f.fra_tb1(1).SetWidth(f.tab_gm(0).Width() - 240);
  fra_gm2(1).SetWidth(f.fra_tb1(1).Width() - 300);
  // Only the per-case table stretches with the window. The grouped one keeps the width of its
  // seven columns, set when the grid was shown.
  if (opt_gm2(9).Value()) {
    FLG_Jsk->SetWidth(fra_gm2(1).Width() - 240);
    Aflg_gm2->SetWidth(fra_gm2(1).Width() - 240);
  }
}

// Changes the box alone, not the model. In automatic mode a store takes the crown from the wall
// anyway and does not read this box.
void DesignConditionsPage::ShowCrownLevel(double level) {
  ShowNumber(txt_gm1(9), level, "###0.000");
}

// ---- show and store -----------------------------------------------------------------

void DesignConditionsPage::ShowDesignConditions() {
  const model::DesignModel& m = form_->Model();
  // Marks that values are being set by the program and not by the user. It has to be cleared again
  // before the method ends, so a return added in between would leave it set.
  showing_ = true;
  // 1. Basis and the sixteen cases.
  txt_gm1(0).SetText(m.JobName);
  if (m.DesignStandard >= 1 && m.DesignStandard <= 3) opt_gm1(m.DesignStandard - 1).SetValue(true);
  // Codes 0 and 1 select their own option; any other code selects the H30 option.
  Opt_AGm(m.PartialFactorMethod == 0 ? 0 : m.PartialFactorMethod == 1 ? 1 : 2).SetValue(true);
  ShowCheck(*Chk_AGm, m.H19SafetyFactorReport);
  ShowCheck(*Chk_TNT, m.EccentricityOverturnCheck);
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) ShowCheck(Chk_KntPtn(4 * t + s), m.CaseSelection[t][s]);
  // 2. Tide levels.
  ShowNumber(txt_gm1(11), m.TideLevels[0], "0.000");
  ShowNumber(txt_gm1(14), m.ResidualWaterLevels[0], "0.000");
  ShowNumber(txt_gm1(12), m.TideLevels[1], "0.000");
  ShowNumber(txt_gm1(15), m.ResidualWaterLevels[1], "0.000");
  ShowNumber(txt_gm1(13), m.TideLevels[2], "0.000");
  ShowNumber(txt_gm1(16), m.ResidualWaterLevels[2], "0.000");
  txt_gm1(17).SetText(m.TideLevelNames[2]);
  txt_gm1(3).SetText(m.TideLevelNames[3]);
  ShowNumber(txt_gm1(1), m.TideLevels[3], "0.000");
  ShowNumber(txt_gm1(2), m.ResidualWaterLevels[3], "0.000");
  // 3. Seismic hydrodynamic pressure.
  if (m.DynamicWaterPressure == 1) opt_gm1(7).SetValue(true);
  // Here the codes are 1 for considered and 2 for not considered, unlike the 0/1 pairs. Any other
  // code leaves both options as they were.
  if (m.DynamicWaterPressure == 2) opt_gm1(8).SetValue(true);
  // 4. Seismic coefficients, apparent coefficient, water.
  ShowNumber(txt_gm1(4), m.SeismicCoefficients[0], "###0.000");
  // The second coefficient is the apparent one and appears in box 5, in a different frame from the
  // other three.
  ShowNumber(txt_gm1(5), m.SeismicCoefficients[1], "###0.000");
  ShowNumber(txt_gm1(7), m.SeismicCoefficients[2], "###0.000");
  ShowNumber(txt_gm1(28), m.SeismicCoefficients[3], "###0.000");
  if (m.ApparentSeismicMethod >= 1 && m.ApparentSeismicMethod <= 3)
    opt_gm1(10 + m.ApparentSeismicMethod).SetValue(true);
  ShowNumber(txt_gm1(6), m.WaterUnitWeight, "###0.000");
  // 5. Hydrodynamic ground level; crown height.
  ShowPair(opt_gm1(3), opt_gm1(4), m.DynamicPressureGroundMode, false);
  ShowNumber(txt_gm1(8), m.DynamicPressureGroundLevel, "###0.000");
  ShowNumber(txt_gm1(9), m.CrownLevel, "###0.000");
  ShowPair(opt_gm1(17), opt_gm1(18), m.CrownLevelMode, false);
  // 6. Earth-pressure calculation; L.W.L.-H.W.L. check.
  ShowByCode(opt_gm1, 14, 3, m.EarthPressureMode);
  ShowPair(opt_gm1(19), opt_gm1(20), m.TideTrialOn, false);
  ShowNumber(txt_gm1(10), m.TideTrialPitch, "###0.000");
  // 7. Ground surface; failure angle.
  ShowPair(opt_gm2(0), opt_gm2(1), m.GroundSurfaceShape, false);
  ShowPair(opt_gm2(6), opt_gm2(7), m.EmbankmentFailureAngle, false);
  // 8. Safety factors.
  for (int s = 0; s < 4; ++s) {
    // The same formula as in BuildBasis: state 3, check 7 is box 31, the last before the pull-out
    // factors at 32.
    for (int k = 0; k < 8; ++k) ShowNumber(txt_gm2(8 * s + k), m.SafetyFactors[s][k], "###0.000");
    ShowCombo(Cbo_gm1(s), m.EccentricityLimitChoice[s]);
    ShowCombo(Cbo_gm1(4 + s), m.ActionPointLimitChoice[s]);
    ShowNumber(txt_gm2(32 + s), m.CellularPullOutOverturnFactors[s], "0.000");
  }
  // 9. Surcharge on the wall.
  ShowPair(opt_gm2(2), opt_gm2(3), m.SurchargeOnWallCalc, false);
  ShowPair(opt_gm2(4), opt_gm2(5), m.SurchargeOnWallCalc2, false);
  // 10. Earth pressure.
  ShowPair(opt_a(0), opt_a(1), m.EarthForceMethod, false);
  ShowPair(opt_a(2), opt_a(3), m.ResidualLevelContinuity, false);
  ShowPair(opt_a(4), opt_a(5), m.NegativeVerticalForce, false);
  ShowByCode(opt_a, 6, 3, m.MultiSurchargeOmega);
  // 11. Reaction.
  ShowPair(opt_b(0), opt_b(1), m.NegativeEccentricitySpread, false);
  ShowPair(opt_b(2), opt_b(3), m.BackSpreadAngle, false);
  ShowPair(opt_b(4), opt_b(5), m.NegativeEccentricityReaction, false);
  ShowPair(opt_b(6), opt_b(7), m.SecondLayerReaction, false);
  // 12. Negative uplift.
  ShowByCode(opt_Fuyo, 0, 3, m.NegativeUplift);
  // 13. Residual water pressure.
  ShowPair(opt_e(0), opt_e(1), m.ResidualPressureBottom, false);
  ShowPair(opt_e(2), opt_e(3), m.RwlFactorMode, false);
  // 14, 15. Surcharge layout and grid.
  ShowPair(opt_gm2(8), opt_gm2(9), m.SurchargeGrouping, false);
  // Fills the grid from the model after the layout options have been set, so the cells end up with
  // the model's values even if setting an option has already rebuilt the grid.
  ShowSurchargeGrid(m.SurchargeGrouping);
  // 16. Reaction base width.
  ShowPair(opt_gm1(21), opt_gm1(22), m.ReactionWidthMode, false);
  ShowNumber(txt_gm1(18), m.ReactionWidth, "0.000");
  // 17. Cellular pull-out.
  ShowNumber(Txt_seru(0), m.CellularEarthPressureFactor, "0.00");
  ShowNumber(Txt_seru(1), m.CellularFrictionFactor, "0.00");
  for (int r = 0; r < 3; ++r) {
    ShowNumber(Txt_seru(4 * r + 2), m.CellularLayerTops[r], "0.000");
    ShowNumber(Txt_seru(4 * r + 3), m.CellularLayerBottoms[r], "0.000");
    ShowNumber(Txt_seru(4 * r + 4), m.CellularLayerWeightsAbove[r], "0.000");
    ShowNumber(Txt_seru(4 * r + 5), m.CellularLayerWeightsBelow[r], "0.000");
  }
  ShowNumber(Txt_seru(14), m.CellularSurcharge, "0.000");
  // Only code 1 means that the check is on; any other code shows it as off, and a store then
  // writes 0.
  Opt_Seru(m.CellularPullOutOn == 1 ? 0 : 1).SetValue(true);
  // 18. Wave-pressure lower end.
  ShowPair(opt_gm1(23), opt_gm1(24), m.WaveBottomMode, false);
  ShowNumber(txt_gm1(19), m.WaveBottomLevel, "0.000");
  // 19.
  ShowCheck(*Chk_AGm, m.H19SafetyFactorReport);
  // 20. Anchors.
  Opt_Anka(m.AnchorCheckOn == 1 ? 0 : 1).SetValue(true);
  ShowNumber(Txt_Anka(0), m.AnchorAngle, "0.000");
  ShowNumber(Txt_Anka(1), m.AnchorX, "0.000");
  ShowNumber(Txt_Anka(2), m.AnchorY, "0.000");
  ShowNumber(Txt_Anka(3), m.AnchorSpacing, "0.000");
  for (int s = 0; s < 4; ++s) {
    ShowNumber(Txt_Anka(12 + s), m.AnchorDesignTensions[s], "0.000");
    ShowNumber(Txt_Anka(16 + s), m.AnchorTasSafetyFactors[s], "0.0");
    ShowNumber(Txt_Anka(44 + s), m.AnchorTasPartialFactors[s], "0.0");
    // State 0 is box 4 and states 1 to 3 are boxes 25 to 27, as laid out in BuildAnchors.
    ShowNumber(Txt_Anka(s == 0 ? 4 : 24 + s), m.AnchorBondStresses[s], "0.000");
    ShowNumber(Txt_Anka(6 + s), m.AnchorLengthSafetyFactors[s], "0.0");
    ShowNumber(Txt_Anka(29 + 3 * s), m.AnchorTaGammaRs[s], "0.00");
    ShowNumber(Txt_Anka(30 + 3 * s), m.AnchorTaGammaSs[s], "0.00");
    ShowNumber(Txt_Anka(31 + 3 * s), m.AnchorTaMs[s], "0.00");
  }
  // The push-wave values fill the fifth row of each anchor table. They come from single fields
  // because the arrays hold the four design states.
  ShowNumber(Txt_Anka(20), m.AnchorDesignTensionTsunamiPush, "0.000");
  ShowNumber(Txt_Anka(21), m.AnchorTasSafetyFactorTsunamiPush, "0.0");
  ShowNumber(Txt_Anka(48), m.AnchorTasPartialFactorTsunamiPush, "0.0");
  ShowNumber(Txt_Anka(28), m.AnchorBondStressTsunamiPush, "0.000");
  ShowNumber(Txt_Anka(22), m.AnchorLengthSafetyFactorTsunamiPush, "0.0");
  ShowNumber(Txt_Anka(41), m.AnchorTaGammaRTsunamiPush, "0.00");
  ShowNumber(Txt_Anka(42), m.AnchorTaGammaSTsunamiPush, "0.00");
  ShowNumber(Txt_Anka(43), m.AnchorTaMTsunamiPush, "0.00");
  ShowNumber(Txt_Anka(5), m.AnchorSkinFriction, "0.000");
  ShowNumber(Txt_Anka(24), m.AnchorHoleDiameter, "0.0");
  ShowNumber(Txt_Anka(10), m.AnchorLengthRounding, "0.000");
  ShowNumber(Txt_Anka(11), m.AnchorMinLength, "0.000");
  // For the anchor pairs every code other than 0 selects the second option, so none of them can
  // come up without a selection.
  ShowPair(Opt_Anka(2), Opt_Anka(3), m.AnchorPerCheckPoint, true);
  // Code 0 selects the option for an acting force and 1 the one for a resisting force. Read the
  // value by the options, not by the field's name.
  ShowPair(Opt_Anka(4), Opt_Anka(5), m.AnchorHorizontalAsAction, true);
  ShowPair(Opt_Anka(7), Opt_Anka(8), m.AnchorMomentAsResisting, true);
  ShowPair(Opt_Anka(11), Opt_Anka(12), m.AnchorUplift, true);
  ShowPair(Opt_Anka(13), Opt_Anka(14), m.AnchorKind, true);
  ShowNumber(Txt_Anka(23), m.AnchorUpliftValues[0], "0.00");
  // 21. Earth-pressure reduction.
  ShowNumber(*Txt_a, m.EarthPressureReduction, "0.0000");
  // 22. Seismic digits; overturning method; liquefaction.
  (m.SeismicDigits == 2 ? opt_gm1(25) : opt_gm1(26)).SetValue(true);
  // Code 0 is the eccentricity method, option 27, and any other code the action-point method,
  // option 28, although the field's name suggests the reverse.
  ShowPair(opt_gm1(27), opt_gm1(28), m.OverturnByEccentricity, true);
  ShowPair(opt_gm1(29), opt_gm1(30), m.LiquefactionOn, true);
  ShowNumber(txt_gm1(20), m.LiquefactionValue, "0.000");
  // Without SETEKIDO.DAT the setting is offered only to a data set that uses it: the run
  // computes with it, so the user sees it and can switch it off.
  ShowLiquefactionControls(liquefaction_option_ || m.LiquefactionOn == 1);
  // 23. Notation, rounding, division, caisson buoyancy, buoyancy line.
  ShowPair(Opt_gm1B(0), Opt_gm1B(1), m.CheckPointNotation, true);
  ShowPair(Opt_gm1B(2), Opt_gm1B(3), m.RoundingRule, true);
  ShowPair(Opt_gm1B(4), Opt_gm1B(5), m.PolygonSplitDirection, true);
  ShowPair(Opt_gm1B(10), Opt_gm1B(11), m.CaissonBuoyancyMode, true);
  ShowCheck(*Chk_gm1, m.WaveBlockBuoyancyFront);
  // 24. State names and report options.
  for (int s = 0; s < 4; ++s) {
    // In the second index 1 is the partial-factor set and 0 the safety-factor set, so boxes 0 to 7
    // come from [1] and 8 to 15 from [0].
    txt_gm1B(s).SetText(m.SituationNames[s][1]);
    txt_gm1B(4 + s).SetText(m.SituationShortNames[s][1]);
    txt_gm1B(8 + s).SetText(m.SituationNames[s][0]);
    txt_gm1B(12 + s).SetText(m.SituationShortNames[s][0]);
  }
  txt_gm1B(16).SetText(m.TsunamiPushName);
  txt_gm1B(17).SetText(m.TsunamiPushShortName);
  ShowCheck(Chk_gm1B(0), m.SummaryFigure);
  ShowCheck(Chk_gm1B(1), m.SummaryTable);
  ShowPair(opt_b(8), opt_b(9), m.BishopSmallInclinationReport, true);
  ShowPair(Opt_gm1B(6), Opt_gm1B(7), m.HeadingOrder, true);
  ShowPair(Opt_gm1B(8), Opt_gm1B(9), m.HeadingPrint, true);
  ShowPair(opt_gm1(5), opt_gm1(6), m.HatchingOn, true);
  // 25. Push-wave cases.
  for (int r = 0; r < 3; ++r) txt_gm1(21 + r).SetText(m.TsunamiTideLevels[r].Name);
  for (int r = 0; r < 3; ++r) ShowNumber(txt_gm1(24 + r), m.TsunamiTideLevels[r].Level, "0.000");
  for (int r = 0; r < 3; ++r) ShowCheck(Chk_KntPtn(16 + r), m.TsunamiTideLevels[r].Checked);
  ShowNumber(txt_gm1(27), m.TsunamiOverturnSafetyFactor, "0.000");
  // 26. Friction digits.
  (m.FrictionDigits == 2 ? opt_gm1(9) : opt_gm1(10)).SetValue(true);
  // Cleared before the rules run, so they work on the completed page as they would after an action
  // of the user.
  showing_ = false;
  ApplyRulesAfterShow();
}

// Reads the controls by the same numbers that ShowDesignConditions fills, so a change of mapping
// has to be made in both. The model is written field by field as the method goes; the steps that
// depend on other fields, such as the crown level and the case switches, come after those fields.
void DesignConditionsPage::StoreDesignConditions() {
  model::DesignModel& m = form_->Model();
  // 1. Basis and cases.
  m.JobName = CleanJobName(txt_gm1(0).Text());
  m.DesignStandard = static_cast<int16_t>(CodeOf(opt_gm1, 0, 3) + 1);
  m.PartialFactorMethod = CodeOf(Opt_AGm, 0, 3);
  // The tick counts only while the H19 option is selected. With any other method 0 is stored, even
  // if the box is still ticked.
  m.H19SafetyFactorReport = Opt_AGm(1).Value() ? CheckValue(*Chk_AGm) : 0;
  m.EccentricityOverturnCheck = CheckValue(*Chk_TNT);
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) m.CaseSelection[t][s] = CheckValue(Chk_KntPtn(4 * t + s));
  // 2. Tide levels.
  m.TideLevels[0] = Number(txt_gm1(11));
  m.ResidualWaterLevels[0] = Number(txt_gm1(14));
  m.TideLevels[1] = Number(txt_gm1(12));
  m.ResidualWaterLevels[1] = Number(txt_gm1(15));
  m.TideLevels[2] = Number(txt_gm1(13));
  m.ResidualWaterLevels[2] = Number(txt_gm1(16));
  // The box checks again: a menu item or a toolbar button stores without leaving a box.
  if (NameStorable(17)) m.TideLevelNames[2] = txt_gm1(17).Text();
  // When the name cannot be stored, the model keeps its former one and the rest of the page is
  // stored all the same.
  if (NameStorable(3)) m.TideLevelNames[3] = txt_gm1(3).Text();
  m.TideLevels[3] = Number(txt_gm1(1));
  m.ResidualWaterLevels[3] = Number(txt_gm1(2));
  // 3. The switches derived from the cases follow at the end, with the push-wave cases.
  // 4.
  m.DynamicWaterPressure = opt_gm1(7).Value() ? 1 : 2;
  m.SeismicCoefficients[0] = Number(txt_gm1(4));
  m.SeismicCoefficients[1] = Number(txt_gm1(5));
  m.SeismicCoefficients[2] = Number(txt_gm1(7));
  m.SeismicCoefficients[3] = Number(txt_gm1(28));
  // Options 11 to 13 give 0 to 2 from CodeOf, and the added 1 makes them the method numbers 1 to
  // 3.
  m.ApparentSeismicMethod = static_cast<int16_t>(CodeOf(opt_gm1, 11, 3) + 1);
  m.WaterUnitWeight = Number(txt_gm1(6));
  // 5.
  m.DynamicPressureGroundMode = PairCode(opt_gm1(3));
  m.DynamicPressureGroundLevel = Number(txt_gm1(8));
  m.CrownLevelMode = PairCode(opt_gm1(17));
  // 自動設定: the box shows the crown as it was when the page was shown; the wall may have
  // changed since, and the crown follows the wall as it stands.
  if (m.CrownLevelMode == 0)
    geometry::FollowWall(form_->View(), m);
  else
    m.CrownLevel = Number(txt_gm1(9));
  m.EarthPressureMode = CodeOf(opt_gm1, 14, 3);
  // Mode 1 is intensity input and mode 2 is load input. In mode 0, calculated values, the flag is
  // left alone, so the kind of input chosen last is kept.
  if (m.EarthPressureMode == 1) m.EarthPressureLoadInput = 0;
  if (m.EarthPressureMode == 2) m.EarthPressureLoadInput = 1;
  m.TideTrialOn = PairCode(opt_gm1(19));
  m.TideTrialPitch = Number(txt_gm1(10));
  // 6.
  m.GroundSurfaceShape = PairCode(opt_gm2(0));
  m.EmbankmentFailureAngle = PairCode(opt_gm2(6));
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 8; ++k) m.SafetyFactors[s][k] = Number(txt_gm2(8 * s + k));
    // A combo box without a selection gives -1, and this is stored as it is; ShowCombo turns it
    // into no selection again.
    m.EccentricityLimitChoice[s] = static_cast<int16_t>(Cbo_gm1(s).ListIndex());
    m.ActionPointLimitChoice[s] = static_cast<int16_t>(Cbo_gm1(4 + s).ListIndex());
    m.CellularPullOutOverturnFactors[s] = Number(txt_gm2(32 + s));
  }
  m.SurchargeOnWallCalc = PairCode(opt_gm2(2));
  m.SurchargeOnWallCalc2 = PairCode(opt_gm2(4));
  m.EarthForceMethod = PairCode(opt_a(0));
  m.ResidualLevelContinuity = PairCode(opt_a(2));
  m.NegativeVerticalForce = PairCode(opt_a(4));
  m.MultiSurchargeOmega = CodeOf(opt_a, 6, 3);
  m.NegativeEccentricitySpread = PairCode(opt_b(0));
  m.BackSpreadAngle = PairCode(opt_b(2));
  m.NegativeEccentricityReaction = PairCode(opt_b(4));
  m.SecondLayerReaction = PairCode(opt_b(6));
  m.NegativeUplift = CodeOf(opt_Fuyo, 0, 3);
  m.ResidualPressureBottom = PairCode(opt_e(0));
  m.RwlFactorMode = PairCode(opt_e(2));
  // 7. Surcharge.
  m.SurchargeGrouping = PairCode(opt_gm2(8));
  // The code just read from the options says which columns hold the intensities, so it has to
  // match the layout on the screen. The click handler keeps the two together.
  StoreSurchargeGrid(m.SurchargeGrouping);
  // 8. Reaction width, cellular pull-out, wave-pressure lower end.
  m.ReactionWidthMode = PairCode(opt_gm1(21));
  m.ReactionWidth = Number(txt_gm1(18));
  m.CellularEarthPressureFactor = Number(Txt_seru(0));
  m.CellularFrictionFactor = Number(Txt_seru(1));
  // All rows are read first and then handed over at once, because StoreCellularLayers clears the
  // model's layers before it packs the usable ones.
  std::array<CellularLayerRow, 3> rows{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) rows[r][c] = Number(Txt_seru(4 * r + 2 + c));
  StoreCellularLayers(m, rows);
  m.CellularSurcharge = Number(Txt_seru(14));
  m.CellularPullOutOn = Opt_Seru(0).Value() ? 1 : 0;
  m.WaveBottomMode = PairCode(opt_gm1(23));
  m.WaveBottomLevel = Number(txt_gm1(19));
  // 9. Anchors and the remaining options.
  m.AnchorCheckOn = Opt_Anka(0).Value() ? 1 : 0;
  // An angle that fails the check leaves the stored one unchanged. One that passes still has a
  // zero replaced by 1.0.
  if (AngleStorable()) m.AnchorAngle = StoredAnchorAngle(Number(Txt_Anka(0)));
  m.AnchorX = Number(Txt_Anka(1));
  m.AnchorY = Number(Txt_Anka(2));
  m.AnchorSpacing = Number(Txt_Anka(3));
  for (int s = 0; s < 4; ++s) {
    m.AnchorDesignTensions[s] = Number(Txt_Anka(12 + s));
    m.AnchorTasSafetyFactors[s] = Number(Txt_Anka(16 + s));
    m.AnchorTasPartialFactors[s] = Number(Txt_Anka(44 + s));
    m.AnchorBondStresses[s] = Number(Txt_Anka(s == 0 ? 4 : 24 + s));
    m.AnchorLengthSafetyFactors[s] = Number(Txt_Anka(6 + s));
    m.AnchorTaGammaRs[s] = Number(Txt_Anka(29 + 3 * s));
    m.AnchorTaGammaSs[s] = Number(Txt_Anka(30 + 3 * s));
    m.AnchorTaMs[s] = Number(Txt_Anka(31 + 3 * s));
  }
  m.AnchorDesignTensionTsunamiPush = Number(Txt_Anka(20));
  m.AnchorTasSafetyFactorTsunamiPush = Number(Txt_Anka(21));
  m.AnchorTasPartialFactorTsunamiPush = Number(Txt_Anka(48));
  m.AnchorBondStressTsunamiPush = Number(Txt_Anka(28));
  m.AnchorLengthSafetyFactorTsunamiPush = Number(Txt_Anka(22));
  m.AnchorTaGammaRTsunamiPush = Number(Txt_Anka(41));
  m.AnchorTaGammaSTsunamiPush = Number(Txt_Anka(42));
  m.AnchorTaMTsunamiPush = Number(Txt_Anka(43));
  m.AnchorSkinFriction = Number(Txt_Anka(5));
  m.AnchorHoleDiameter = Number(Txt_Anka(24));
  m.AnchorLengthRounding = Number(Txt_Anka(10));
  m.AnchorMinLength = Number(Txt_Anka(11));
  m.AnchorPerCheckPoint = PairCode(Opt_Anka(2));
  m.AnchorHorizontalAsAction = PairCode(Opt_Anka(4));
  m.AnchorMomentAsResisting = PairCode(Opt_Anka(7));
  m.AnchorTensionInBearing = 1;
  m.AnchorUplift = PairCode(Opt_Anka(11));
  m.AnchorKind = PairCode(Opt_Anka(13));
  // Only element 0 has a box; the remaining elements of the array are left untouched.
  m.AnchorUpliftValues[0] = Number(Txt_Anka(23));
  m.EarthPressureReduction = Number(*Txt_a);
  m.SeismicDigits = opt_gm1(25).Value() ? 2 : 3;
  m.OverturnByEccentricity = PairCode(opt_gm1(27));
  m.LiquefactionOn = PairCode(opt_gm1(29));
  m.LiquefactionValue = Number(txt_gm1(20));
  m.CheckPointNotation = PairCode(Opt_gm1B(0));
  m.RoundingRule = PairCode(Opt_gm1B(2));
  m.PolygonSplitDirection = PairCode(Opt_gm1B(4));
  m.CaissonBuoyancyMode = PairCode(Opt_gm1B(10));
  m.WaveBlockBuoyancyFront = CheckValue(*Chk_gm1);
  // 10. State names (H30 takes those of H19) and report options.
  for (int s = 0; s < 4; ++s) {
    m.SituationNames[s][1] = txt_gm1B(s).Text();
    m.SituationShortNames[s][1] = txt_gm1B(4 + s).Text();
    m.SituationNames[s][0] = txt_gm1B(8 + s).Text();
    m.SituationShortNames[s][0] = txt_gm1B(12 + s).Text();
  }
  // Has to follow the loop, since it copies the names that the loop has just stored. Called
  // earlier it would hand H30 the names from before this store.
  model::CopyH30SituationNames(m);
  m.TsunamiPushName = txt_gm1B(16).Text();
  m.TsunamiPushShortName = txt_gm1B(17).Text();
  m.SummaryFigure = CheckValue(Chk_gm1B(0));
  m.SummaryTable = CheckValue(Chk_gm1B(1));
  m.BishopSmallInclinationReport = PairCode(opt_b(8));
  m.HeadingOrder = PairCode(Opt_gm1B(6));
  m.HeadingPrint = PairCode(Opt_gm1B(8));
  m.HatchingOn = PairCode(opt_gm1(5));
  // 11. Push-wave cases.
  for (int r = 0; r < 3; ++r)
    if (NameStorable(21 + r)) m.TsunamiTideLevels[r].Name = txt_gm1(21 + r).Text();
  for (int r = 0; r < 3; ++r) m.TsunamiTideLevels[r].Level = Number(txt_gm1(24 + r));
  for (int r = 0; r < 3; ++r) m.TsunamiTideLevels[r].Checked = CheckValue(Chk_KntPtn(16 + r));
  m.TsunamiOverturnSafetyFactor = Number(txt_gm1(27));
  // Works from the ticks stored above, those of the sixteen cases and of the push-wave rows.
  // Called before either of them, it would derive the switches from the previous ticks.
  model::DeriveCaseSwitches(m);
  // 12. Friction digits.
  m.FrictionDigits = opt_gm1(9).Value() ? 2 : 3;
}

// ---- the surcharge grid -------------------------------------------------------------

namespace {
// Help texts for the Xmin and Xmax columns of the input grid, in that order.
constexpr const char* kColumnHints[2] = {
    "海側から順番に設定して下さい。また、オーバーラップしないように注意して下さい。",
    "荷重が無限に作用する場合，Xmaxに999を入力して下さい。"};
// A column holds "999.000" (Xmax of a load without end) whole in this platform's face:
// 840 twips where the form gave 750.
constexpr int kSurchargeColWidth = 840;
// One heading per water level, in the order of the first index of the case table, for the per-case
// layout.
constexpr const char* kTideHeads[4] = {"L.W.L.時 上載荷重", "H.W.L.時 上載荷重",
                                       "任意潮位A 上載荷重", "任意潮位B 上載荷重"};
}  // namespace

// Rebuilds the heading grid for one of the two layouts. Its columns must agree in number and width
// with those that ShowSurchargeGrid gives the input grid, or headings and cells drift apart.
void DesignConditionsPage::ShowSurchargeHeader(bool per_case) {
  plat::qt::FlexGrid& g = *FLG_Jsk;
  // The number column, Xmin and Xmax make 3; the per-case layout adds 4 levels * 4 states = 16,
  // the grouped one adds 4 states.
  const int cols = per_case ? 19 : 7;
  g.SetRedraw(false);
  // The two heading rows take 2 * 300 = 600 of the control's 615 twips, so the third row, which
  // holds no text, stays out of sight.
  g.SetRows(3);
  g.SetCols(cols);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetRowHeight(0, 300);
  g.SetRowHeight(1, 300);
  g.SetColWidth(0, 390);
  for (int c = 1; c < cols; ++c) g.SetColWidth(c, kSurchargeColWidth);
  if (per_case) {
    // Nineteen columns need 390 + 18 * 840 = 15510, more than the frame holds, so the table takes
    // the frame's width and is scrolled.
    g.SetWidth(fra_gm2(1).Width() - 240);
  } else {
    // The grouped table is as wide as its columns: 390 + 6 * 840 = 5430, and 120 more for the
    // edges.
    int w = 0;
    for (int c = 0; c < g.Cols(); ++c) w += g.ColWidth(c);
    g.SetWidth(w + 120);
  }
  for (int c = 0; c < cols; ++c) g.SetFixedAlignment(c, plat::qt::kAlignCenterCenter);
  // Removes the headings of the other layout before the new ones are written.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < cols; ++c) g.SetTextMatrix(r, c, "");
  g.SetTextMatrix(0, 0, "No");
  g.SetTextMatrix(1, 0, "No");
  g.SetTextMatrix(0, 1, "作用幅 (m)");
  g.SetTextMatrix(0, 2, "作用幅 (m)");
  g.SetTextMatrix(1, 1, "Xmin");
  g.SetTextMatrix(1, 2, "Xmax");
  if (per_case) {
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        // Column 3 is the first intensity. Level 2 with state 1 stands in column 3 + 8 + 1 = 12;
        // ReadSurchargeGrid uses the same formula.
        g.SetTextMatrix(0, 3 + 4 * t + s, kTideHeads[t]);
        g.SetTextMatrix(1, 3 + 4 * t + s, kStateLabels[s]);
      }
  } else {
    for (int s = 0; s < 4; ++s) {
      g.SetTextMatrix(0, 3 + s, "上載荷重 (kN/m2)");
      g.SetTextMatrix(1, 3 + s, kStateLabels[s]);
    }
  }
  g.SetMergeCells(per_case ? 1 : 2);
  // Merging joins neighbouring cells with equal text, which is why a heading such as the width is
  // written into every cell it is to span.
  g.SetMergeRow(0, true);
  g.SetMergeCol(0, true);
  g.SetRedraw(true);
}

// Writes the five strips into the input grid. The grid must already have the columns for this
// layout, which ShowSurchargeGrid sets up.
void DesignConditionsPage::FillSurchargeGrid(const SurchargeStrips& st, bool per_case) {
  plat::qt::InputGrid& g = *Aflg_gm2;
  for (int i = 0; i < 5; ++i) {
    std::string row = vb::Format(i + 1, "0");
    // Puts a tab in front of each value, so the row text becomes the number, Xmin, Xmax and the
    // intensities, one field per column.
    auto cell = [&row](double v) {
      row.push_back('\t');
      row.append(vb::Format(v, "0.000"));
    };
    cell(st.xmin[i]);
    cell(st.xmax[i]);
    // The grouped layout shows the intensities of the first water level only. Values that differ
    // for the other levels do not appear.
    for (int t = 0; t < (per_case ? 4 : 1); ++t)
      for (int s = 0; s < 4; ++s) cell(st.intensity[i][t][s]);
    g.SetRowText(i, row);
  }
}

void DesignConditionsPage::ShowSurchargeGrid(int layout) {
  // Any layout other than 1 is treated as grouped, so an unknown code in the model still gives a
  // usable table.
  const bool per_case = layout == 1;
  // The heading grid is switched first so that both controls change to the same layout in one
  // call.
  ShowSurchargeHeader(per_case);
  plat::qt::InputGrid& g = *Aflg_gm2;
  g.SetRedraw(false);
  if (per_case) g.Clear();
  g.SetRows(5);
  g.SetCols(per_case ? 19 : 7);
  g.SetFixedRows(0);
  g.SetFixedCols(1);
  for (int i = 0; i < 5; ++i) g.SetCellText(i, 0, vb::Format(i + 1, "0"));
  if (!per_case) g.SetColAlignment(0, plat::qt::kAlignCenterCenter);
  g.SetDefaultRowHeight(270);
  for (int i = 0; i < 5; ++i) g.SetRowHeight(i, 270);
  g.SetColWidth(0, 390);
  for (int c = 1; c < g.Cols(); ++c) g.SetColWidth(c, kSurchargeColWidth);
  // A typed cell reads as its neighbours once its edit ends.
  for (int c = 1; c < g.Cols(); ++c) g.SetColFormat(c, "0.000");
  // Must follow the same rule as the heading grid, the full frame width here and the sum of the
  // columns below, so that the two right edges meet.
  if (per_case) g.SetWidth(fra_gm2(1).Width() - 240);
  g.SetColHint(1, kColumnHints[0]);
  g.SetColHint(2, kColumnHints[1]);
  // The hints are shown in the main window's status bar control, stv_gm, not on this page.
  g.SetHintPanel(form_->stv_gm, 1);
  g.SetShowHints(true);
  g.InitEditing(true, 0);
  g.SetGridName("JS_KAJYU");
  g.SetFixedColsAsCells(false);
  if (!per_case) {
    int w = 0;
    for (int c = 0; c < g.Cols(); ++c) w += g.ColWidth(c);
    g.SetWidth(w + 120);
  }
  // Takes the strips from the model. The click handler overwrites them afterwards with what was
  // typed.
  FillSurchargeGrid(SurchargeStripsOf(form_->Model()), per_case);
  g.SetRedraw(true);
  // Recorded once the cells have their new meaning. Until then the member still names the layout
  // in which the old cells have to be read.
  surcharge_layout_ = per_case ? 1 : 0;
}

// Turns the cells into strips without touching the model. `per_case` must describe the grid as it
// stands, because it decides which column an intensity is read from.
SurchargeStrips DesignConditionsPage::ReadSurchargeGrid(SurchargeStrips st, bool per_case) {
  plat::qt::InputGrid& g = *Aflg_gm2;
  // Clears all five strips, so that those beyond the rows found below are zero and not left over
  // from the values passed in.
  for (int i = 0; i < 5; ++i) {
    st.xmin[i] = st.xmax[i] = 0;
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) st.intensity[i][t][s] = 0;
  }
  // Closes a cell that is still being edited, so that the text typed last is among the cells read
  // below.
  g.EndEdit();
  int n = 0;
  for (int i = 0; i < 5; ++i) {
    const double a = BoxNumber(g.CellText(i, 1)), b = BoxNumber(g.CellText(i, 2));
    // A row without width is left out and the next one moves up. With 0 to 5 in row 1, nothing in
    // row 2 and 5 to 999 in row 3, the result has two strips. Intensities typed in a row without
    // width are dropped with it.
    if (std::fabs(a - b) < 0.0001) continue;
    st.xmin[n] = a;
    st.xmax[n] = b;
    // In the grouped layout the four typed intensities are copied to all four water levels. State
    // 1 is read from column 4 for each of them.
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s)
        st.intensity[n][t][s] = BoxNumber(g.CellText(i, per_case ? 3 + 4 * t + s : 3 + s));
    ++n;
  }
  return st;
}

// The layout passed in has to be the one on the screen; with the wrong one the intensities would
// be taken from other columns.
void DesignConditionsPage::StoreSurchargeGrid(int layout) {
  model::DesignModel& m = form_->Model();
  PutSurchargeStrips(m, ReadSurchargeGrid(SurchargeStripsOf(m), layout == 1));
}

void DesignConditionsPage::opt_gm2_Click(int index) {
  // Looked up on each click, whichever option was clicked, so the menu entry follows the
  // embankment option without a separate handler.
  const bool embankment = opt_gm2(1).Value();
  form_->opt_menu(7).SetEnabled(embankment);
  // The pointer can be empty, and then there is no such menu control to enable.
  if (form_->inp_menu[7]) form_->inp_menu[7]->SetEnabled(embankment);
  if (index != 8 && index != 9) return;
  // The new layout is filled from the grid's own cells, read as a store would read them,
  // so what was typed survives the switch; the model is not written.
  const int layout = index - 8;
  // Must come before the grid is rebuilt, and reads by surcharge_layout_ because the options
  // already show the new choice. Going from per-case to grouped keeps the first water level's
  // intensities on the screen; switching back then gives those to all four levels.
  const SurchargeStrips typed =
      ReadSurchargeGrid(SurchargeStripsOf(form_->Model()), surcharge_layout_ == 1);
  ShowSurchargeGrid(layout);
  Aflg_gm2->SetRedraw(false);
  // Replaces the model's values that ShowSurchargeGrid has just put in. Rows without a width are
  // gone by now, so the strips stand without gaps after a switch.
  FillSurchargeGrid(typed, layout == 1);
  Aflg_gm2->SetRedraw(true);
}

// Only the left column matters: the heading grid has no rows to scroll, so the first argument is
// ignored.
void DesignConditionsPage::Aflg_gm2_Scrolled(int, int left_col) { FLG_Jsk->SetLeftCol(left_col); }

}  // namespace pages
