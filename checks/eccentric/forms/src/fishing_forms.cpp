// frmFishingPort and the chart check windows frmGraph1 and frmGraph2.
#include <algorithm>

#include "checks_eccentric/chart_windows.h"
#include "checks_eccentric/fishing_port.h"
#include "checks_eccentric/fishing_report.h"
#include "checks_eccentric/hsk_rows.h"
#include "checks_eccentric_forms/hsk_forms.h"
#include "modal.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace checks_eccentric {

using plat::qt::CommandButton;
using plat::qt::InputGrid;
using plat::qt::Label;
using plat::qt::PictureBox;

namespace fs = std::filesystem;

namespace {

// Runs the grid dialog in which φ or N is typed per row and F follows, and the two windows that
// plot the current row on its charts. Form_Load reads the table and the charts, the edit handler
// recalculates single rows, and cmnClose_Click writes the results to disk. The evaluated rows live
// in Hensin(), which all three forms share: table_.Rows[k], Eval[k] and grid row k + 1 belong
// together. cmdG_Click must set GraphRow, GraphCase and GraphSurcharge before it opens a chart
// window, since the window reads them from there.
Label& Place(plat::qt::ControlArray<Label>& a, int i, plat::qt::Parent p, int x, int y, int w, int h,
             const std::string& text) {
  Label& l = a.Load(i, p);
  l.Move(x, y, w, h);
  l.SetCaption(text);
  return l;
}

// A ruling line of the value tables, drawn as a label one pixel thick.
void Rule(plat::qt::ControlArray<Label>& a, int i, plat::qt::Parent p, int x1, int y1, int x2, int y2) {
  Label& l = a.Load(i, p);
  // One of the two extents is zero for a straight rule, and the minimum of 15 gives it its
  // thickness: x 6048 to 6048, y 1248 to 2400 becomes 15 by 1152.
  l.Move(x1, y1, std::max(x2 - x1, 15), std::max(y2 - y1, 15));
  l.SetBackColor(plat::MakeRgb(0, 0, 0));
}

void AxisTitle(Label& l) { l.SetFont("ＭＳ Ｐゴシック", 9, true); }

void CannotWrite(const std::string& file) {
  plat::MsgBox(file + " が作成できません。", plat::Buttons::OK, plat::Icon::Exclamation,
               model::kHskTitle);
}

}  // namespace

// ---- frmFishingPort

frmFishingPort::frmFishingPort(model::DesignModel& m, fs::path folder)
    : Form("frmFishingPort"), m_(m), folder_(std::move(folder)) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("偏心傾斜荷重の検討 - 漁港基準1999年版");
  Resize(10185, 5895);
  AGridG = std::make_unique<InputGrid>(*this, "AGridG");
  AGridG->Move(180, 120, 9855, 4395);
  AGridG->CellEdited = [this] { OnFishingGridEdit(); };
  cmnClose = std::make_unique<CommandButton>(*this, "cmnClose");
  cmnClose->Move(8940, 4680, 1005, 465);
  cmnClose->SetCaption("終了");
  cmnClose->Click = [this] { cmnClose_Click(); };
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(8940, 5280, 1005, 465);
  Command1->SetCaption("取消");
  Command1->Click = [this] { Command1_Click(); };
  cmdG = std::make_unique<CommandButton>(*this, "cmdG");
  cmdG->Move(3240, 4740, 1440, 420);
  cmdG->SetCaption("グラフチェック");
  cmdG->Click = [this] { cmdG_Click(); };
  Place(lblT, 7, *this, 420, 4860, 2760, 240, "フォーカスのある行のグラフチェック").SetFont("ＭＳ Ｐゴシック", 8);
  Place(lblT, 5, *this, 420, 5400, 6000, 240, "Ｎ値を求めるφを入力してください(通常の値より 5ﾟ大きい値)");
  // Shown only while the charts read are the installed stand-ins.
  Place(lblT, 8, *this, 4800, 4860, 4080, 240, kFaiStandInNote).SetFont("ＭＳ Ｐゴシック", 8);
  // Hidden until Form_Load knows which charts were read.
  lblT(8).SetVisible(false);
  LoadEvent = [this] { Form_Load(); };
}

void frmFishingPort::Form_Load() {
  // Every early return below leaves this false, and ShowFishingPort then drops the form without
  // showing it.
  readable_ = false;
  table_ = {};
  case_names_ = BuildCaseNames(m_, true, 0);
  if (!ReadHskTableOrSay(folder_, table_)) return;
  HensinModule& h = Hensin();
  LoadEvalItems(table_, h);
  // The charts stay in the shared module, so a later opening skips the read once the flag is set.
  if (!h.FaiChartsLoaded) {
    const FaiReadResult charts = ReadFaiCharts(folder_, h);
    if (charts.Status == FaiReadStatus::Missing) {
      plat::MsgBox(FaiMissingMessage(charts.File), plat::Buttons::OK, plat::Icon::Critical);
      return;
    }
    if (charts.Status == FaiReadStatus::Damaged) {
      plat::MsgBox(FaiDamagedMessage(charts.File), plat::Buttons::OK, plat::Icon::Exclamation,
                   model::kHskTitle);
      return;
    }
  }
  // A row without V or B cannot be checked: the dialog closes and nothing is written (the
  // program goes on, keeping the user's unsaved design).
  std::string message;
  if (!PrepareFishingRows(m_, h, table_, &message)) {
    plat::MsgBox(message, plat::Buttons::OK);
    return;
  }
  // Set only after the table, the charts and the prepared rows are all in place.
  readable_ = true;
  lblT(8).SetVisible(h.FaiStandIn());
  FillFishingGrid();
}

void frmFishingPort::FillFishingGrid() {
  InputGrid& g = *AGridG;
  const HensinModule& h = Hensin();
  g.SetRedraw(false);
  // One row more than the table, for the headings.
  g.SetRows(static_cast<int>(table_.Rows.size()) + 1);
  g.SetCols(7);
  g.SetFixedRows(1);
  // Case, surcharge, tanθ and |ε| are fixed; φ, N and F can be typed into, and the edit handler
  // deals with those three.
  g.SetFixedCols(4);
  const char* heads[7] = {"", "上載荷重", "tanθ", "|ε|", "φ", "N", "F"};
  const int widths[7] = {2880, 900, 1140, 1140, 1140, 1140, 1140};
  for (int c = 0; c < 7; ++c) {
    g.SetCellText(0, c, heads[c]);
    g.SetColWidth(c, widths[c]);
    if (c >= 2) g.SetColAlignment(c, plat::qt::kAlignRightCenter);
  }
  g.SetRowHeight(0, 360);
  g.SetColFormat(4, "0.0");
  g.SetColFormat(5, "0.00");
  // Stops at the shorter of the two, so neither lookup runs past its end.
  for (std::size_t k = 0; k < table_.Rows.size() && k < h.Eval.size(); ++k) {
    const model::HskRow& r = table_.Rows[k];
    const HensinEvalRow& e = h.Eval[k];
    // case_names_ has 16 entries; a case number outside 0 to 15 shows a blank name.
    const std::string name = r.CaseNo >= 0 && r.CaseNo < 16 ? case_names_[r.CaseNo] : "";
    // The tabs separate the seven cells of the row. N and F go through FishingShown here as in the
    // edit handler, so a row reads the same after loading and after an edit.
    g.SetRowText(static_cast<int>(k) + 1,
                 name + "\t" + SurchargeLabel(r.Surcharge) + "\t" + vb::Format(e.TanTheta, "0.000") +
                     "\t" + vb::Format(e.AbsEps, "0.000") + "\t" + vb::Format(e.Phi, "0.0") + "\t" +
                     FishingShown(e, e.N, "0.00") + "\t" + FishingShown(e, e.F, "0.000"));
  }
  g.SetRedraw(true);
}

// A typed φ renews N and then F, a typed N renews only F, and a text typed into F is replaced by
// the calculated value.
void frmFishingPort::OnFishingGridEdit() {
  InputGrid& g = *AGridG;
  const int r = g.Row(), c = g.Col();
  // Grid row 0 holds the headings, so row 1 is slot 0.
  const int slot = r - 1;
  if (slot < 0 || slot >= static_cast<int>(table_.Rows.size())) return;
  HensinModule& h = Hensin();
  HensinEvalRow& e = h.Eval[slot];
  if (c == 4 || c == 5) {
    // The cell shows the text in its column's pattern: that is the value used. Anything
    // else, or a value its field cannot mean, is refused, the row keeps what it had.
    std::string refusal;
    const std::optional<double> v = FishingTypedValue(c == 4 ? "φ" : "N", g.CellText(r, c), &refusal);
    if (!v) {
      // e has not been changed yet, so it still supplies the previous text. The cell is restored
      // before the message and made current again after it.
      g.SetCellText(r, c, c == 4 ? vb::Format(e.Phi, "0.0") : FishingShown(e, e.N, "0.00"));
      plat::MsgBox(refusal, plat::Buttons::OK, plat::Icon::Exclamation, model::kHskTitle);
      g.SetCurrentCell(r, c);
      g.SetFocus();
      return;
    }
    if (c == 4) {
      e.Phi = *v;
      // Runs before FishingQF, because F has to be calculated from the N that belongs to the new
      // φ.
      EvalFishingRow(m_, h, slot, 1);
    } else {
      e.N = *v;
      e.OutsideCharts = false;  // the typed N stands for the charts
    }
  } else if (c != 6) {
    return;
  }
  // Reached for columns 4, 5 and 6 alike, once φ and N are settled.
  FishingQF(m_, h, slot, table_.Rows[slot]);
  g.SetRedraw(false);
  if (c == 4) g.SetCellText(r, 5, FishingShown(e, e.N, "0.00"));
  g.SetCellText(r, 6, FishingShown(e, e.F, "0.000"));  // a text typed into F gives way to F
  g.SetRedraw(true);
  // Goes back to the edited cell after the neighbouring cells were rewritten.
  g.SetCurrentCell(r, c);
  // Comes last, so the grid already shows the new values behind the message. Only a typed φ can
  // lead here, as a typed N clears the flag.
  if (c == 4 && e.OutsideCharts)
    plat::MsgBox(FishingOutsideChartsMessage(e), plat::Buttons::OK, plat::Icon::Exclamation,
                 model::kHskTitle);
}

void frmFishingPort::cmdG_Click() {
  const int r = AGridG->Row();
  // The heading row, or no row at all, has nothing to plot.
  if (r < 1 || r > static_cast<int>(table_.Rows.size())) return;
  HensinModule& h = Hensin();
  // Zero-based, unlike the grid: grid row 3 becomes 2.
  h.GraphRow = static_cast<int16_t>(r - 1);
  const HensinEvalRow& e = h.Eval[h.GraphRow];
  if (e.Phi == 0) {
    plat::MsgBox("φ = 0 時のグラフチェックは無効です", plat::Buttons::OK, plat::Icon::None,
                 model::kHskTitle);
    return;
  }
  h.GraphCase = table_.Rows[h.GraphRow].CaseNo;
  h.GraphSurcharge = table_.Rows[h.GraphRow].Surcharge;
  // One chart is enough when the row uses a single one. Otherwise frmGraph2 shows the pair around
  // φ, for example the 35 and 40 charts for φ 37.
  if (e.ChartCount == 1) {
    frmGraph1 w(m_);
    // Load raises ShowGraphCase, so the captions are set before the window appears.
    w.Load();
    ShowEccentricModal(w, this);
  } else {
    frmGraph2 w(m_);
    w.Load();
    ShowEccentricModal(w, this);
  }
}

void frmFishingPort::cmnClose_Click() {
  const HensinModule& h = Hensin();
  // The results go into a copy; table_ takes it over only after the save succeeded.
  const model::HskTable rewrite = FishingRewrite(table_, h);
  if (!model::SaveHskTable(folder_ / model::kHskTableFile, rewrite)) {
    CannotWrite(model::kHskTableFile);
    return;  // the dialog stays open, nothing else is written
  }
  table_ = rewrite;
  std::string failed;
  // The table is already saved here, so a failed report is only announced and the dialog closes
  // all the same.
  if (!WriteHskkjReport(folder_, m_, rewrite, h, &failed)) CannotWrite(failed);
  Unload();
}

// Writes nothing to disk; the edits were made only in Hensin().
void frmFishingPort::Command1_Click() { Unload(); }

void ShowFishingPort(model::DesignModel& m, const fs::path& folder, plat::qt::Form* owner) {
  frmFishingPort f(m, folder);
  // Load runs Form_Load, and its outcome has to be known before the modal loop starts.
  f.Load();
  if (!f.Readable()) return;
  ShowEccentricModal(f, owner);
}

// ---- the chart check windows

namespace {

// The φ of each chart, in the order of HensinModule::Charts: index 1 is the 35 chart. frmGraph2
// takes its headings from here.
constexpr double kChartPhi[kFaiCharts] = {30, 35, 40, 45};

void DrawOn(PictureBox& pic, int chart) {
  const HensinModule& h = Hensin();
  // The clamp keeps the row inside Eval whatever GraphRow holds.
  const HensinEvalRow& e = h.Eval[std::clamp<int>(h.GraphRow, 0, kEvalSlots - 1)];
  plat::Canvas& c = pic.Canvas();
  // Cleared before the index is tested, so a row without a valid chart leaves an empty picture and
  // not the previous curve.
  c.Cls();
  if (chart < 0 || chart >= kFaiCharts) return;
  c.SetFont("ＭＳ ゴシック", 8);
  // Both ratios are handed over times 100: |ε| 0.25 goes in as 25, though the axis labels keep the
  // plain ratio.
  DrawFaiChart(c, h.Charts[chart], chart, 100 * e.AbsEps, 100 * e.TanTheta, pic.ScaleWidth(),
               pic.ScaleHeight());
}

}  // namespace

frmGraph1::frmGraph1(const model::DesignModel& m) : Form("frmGraph1"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("偏心傾斜荷重の検討  グラフチェック１");
  Resize(7710, 4815);
  pic1 = std::make_unique<PictureBox>(*this, "pic1");
  pic1->Move(960, 144, 5000, 4000);
  pic1->SetBackColor(plat::MakeRgb(0, 0, 0));
  pic1->Paint = [this] { pic1_Paint(); };
  Place(lblT, 0, *this, 6048, 240, 1596, 204, "");
  Place(lblT, 1, *this, 6048, 576, 1596, 204, "");
  const int rows[5] = {1248, 1536, 1824, 2112, 2400};
  for (int k = 0; k < 5; ++k) Rule(Lin1, k, *this, 6048, rows[k], 7536, rows[k]);
  const int cols[3] = {6048, 6768, 7536};
  // Indexes 5 to 7 follow the five horizontal rules, 0 to 4; together they frame a table of four
  // rows and two columns.
  for (int k = 0; k < 3; ++k) Rule(Lin1, 5 + k, *this, cols[k], 1248, cols[k], 2400);
  const char* names[4] = {"φ", "tanθ", "|ε|", "Ｎ"};
  for (int k = 0; k < 4; ++k) {
    Place(lblD, k, *this, 6096, 1296 + 288 * k, 636, 204, names[k]).SetAlignment(plat::qt::Align::Center);
    // Labels 0 to 3 carry the names and 4 to 7 the values, which stay blank until pic1_Paint fills
    // them.
    Place(lblD, 4 + k, *this, 6816, 1296 + 288 * k, 684, 204, "").SetAlignment(plat::qt::Align::Right);
  }
  // Listed from the bottom up: k 0 is "0.0" at 4032, k 8 is "0.8" at 48.
  const int ys[9] = {4032, 3552, 3072, 2592, 2064, 1584, 1056, 576, 48};
  for (int k = 0; k < 9; ++k) Place(lblY, k, *this, 624, ys[k], 300, 156, vb::Format(0.1 * k, "0.0"));
  AxisTitle(Place(lblY, 9, *this, 48, 240, 540, 252, "tanθ"));
  const int xs[6] = {864, 1824, 2832, 3840, 4848, 5856};
  for (int k = 0; k < 6; ++k)
    Place(lblX, k, *this, xs[k], 4176, k < 2 ? 300 : 348, 204, vb::Format(0.2 * k, "0.0"));
  AxisTitle(Place(lblX, 6, *this, 5424, 4500, 396, 252, "|ε|"));  // its foot on the form's edge
  cmnClose = std::make_unique<CommandButton>(*this, "cmnClose");
  cmnClose->Move(6816, 4416, 828, 348);
  cmnClose->SetCaption("終了");
  // Only hides the window; the object belongs to cmdG_Click and goes when that returns.
  cmnClose->Click = [this] { Hide(); };
  LoadEvent = [this] { ShowGraphCase(); };
}

void frmGraph1::ShowGraphCase() {
  const HensinModule& h = Hensin();
  lblT(0).SetCaption(GraphCaseLabel(m_, h.GraphCase));
  lblT(1).SetCaption(h.GraphSurcharge == 0 ? "上載なし" : "上載あり");
  // The repaint also fills the value labels, which are written in pic1_Paint.
  pic1->Refresh();
}

void frmGraph1::pic1_Paint() {
  const HensinModule& h = Hensin();
  const HensinEvalRow& e = h.Eval[std::clamp<int>(h.GraphRow, 0, kEvalSlots - 1)];
  DrawOn(*pic1, e.ChartIndex[0]);
  lblD(4).SetCaption(vb::Format(e.Phi, "0.0"));
  lblD(5).SetCaption(vb::Format(e.TanTheta, "0.000"));
  lblD(6).SetCaption(vb::Format(e.AbsEps, "0.000"));
  lblD(7).SetCaption(FishingShown(e, e.N, "0.00"));
}

frmGraph2::frmGraph2(const model::DesignModel& m) : Form("frmGraph2"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("偏心傾斜荷重の検討  グラフチェック２");
  Resize(9570, 6075);  // wide enough for the right chart's last axis number
  for (int i = 0; i < 2; ++i) {
    PictureBox& p = pic1.Load(i, *this);
    p.Move(i == 0 ? 624 : 5280, 1776, 4000, 3200);
    p.SetBackColor(plat::MakeRgb(0, 0, 0));
    // Both pictures share one handler, which draws the pair.
    p.Paint = [this] { pic1_Paint(); };
  }
  Place(lblT, 0, *this, 96, 144, 1596, 204, "");
  Place(lblT, 1, *this, 96, 480, 1596, 204, "");
  // Three value boxes from y 96 to 1248: top, bottom, two sides and a divider each.
  const int lefts[3] = {2352, 4176, 6000};
  const int first[3] = {0, 8, 16};
  for (int b = 0; b < 3; ++b) {
    const int x1 = lefts[b], x2 = x1 + 1488, mid = x1 + 720;
    Rule(Lin1, first[b], *this, x1, 96, x2, 96);
    Rule(Lin1, first[b] + (b == 0 ? 4 : 1), *this, x1, 1248, x2, 1248);
    Rule(Lin1, first[b] + (b == 0 ? 5 : 2), *this, x1, 96, x1, 1248);
    Rule(Lin1, first[b] + (b == 0 ? 6 : 3), *this, x2, 96, x2, 1248);
    Rule(Lin1, first[b] + 7, *this, mid, 96, mid, 1248);
  }
  const char* names[4] = {"φ", "tanθ", "|ε|", "Ｎ"};
  const int ys[4] = {144, 432, 720, 1008};
  for (int k = 0; k < 4; ++k) {
    Place(lblD, k, *this, 2400, ys[k], 636, 204, names[k]).SetAlignment(plat::qt::Align::Center);
    // Values 4 to 7 belong to the left chart and 10 to 13 to the right one; 8 and 9, in the middle
    // box, are the row's own φ and N. pic1_Paint relies on these numbers.
    Place(lblD, 4 + k, *this, 3120, ys[k], 684, 204, "").SetAlignment(plat::qt::Align::Right);
    Place(lblD, 16 + k, *this, 6048, ys[k], 636, 204, names[k]).SetAlignment(plat::qt::Align::Center);
    Place(lblD, 10 + k, *this, 6768, ys[k], 684, 204, "").SetAlignment(plat::qt::Align::Right);
  }
  Place(lblD, 14, *this, 4224, 144, 636, 204, "φ").SetAlignment(plat::qt::Align::Center);
  Place(lblD, 15, *this, 4224, 1008, 636, 204, "Ｎ").SetAlignment(plat::qt::Align::Center);
  Place(lblD, 8, *this, 4944, 144, 684, 204, "").SetAlignment(plat::qt::Align::Right);
  Place(lblD, 9, *this, 4944, 1008, 684, 204, "").SetAlignment(plat::qt::Align::Right);
  const int yy[9] = {4896, 4512, 4080, 3696, 3264, 2880, 2496, 2112, 1728};
  const int x0[6] = {528, 1296, 2064, 2880, 3696, 4512};
  const int x1[6] = {5184, 5952, 6720, 7536, 8352, 9168};
  for (int k = 0; k < 9; ++k) {
    Place(lblY, k, *this, 288, yy[k], 300, 156, vb::Format(0.1 * k, "0.0"));
    // The right chart's numbers start at 10, because 9 is the left axis title; its own title is
    // 19.
    Place(lblY, 10 + k, *this, 4944, yy[k], 300, 156, vb::Format(0.1 * k, "0.0"));
  }
  AxisTitle(Place(lblY, 9, *this, 48, 1392, 540, 252, "tanθ"));
  AxisTitle(Place(lblY, 19, *this, 4704, 1392, 540, 252, "tanθ"));
  for (int k = 0; k < 6; ++k) {
    Place(lblX, k, *this, x0[k], 4992, k < 2 ? 300 : 348, 204, vb::Format(0.2 * k, "0.0"));
    Place(lblX, 7 + k, *this, x1[k], 4992, k < 2 ? 300 : 348, 204, vb::Format(0.2 * k, "0.0"));
  }
  AxisTitle(Place(lblX, 6, *this, 4128, 5280, 396, 252, "|ε|"));
  AxisTitle(Place(lblX, 13, *this, 8784, 5280, 396, 252, "|ε|"));
  cmnClose = std::make_unique<CommandButton>(*this, "cmnClose");
  cmnClose->Move(8592, 5664, 828, 348);
  cmnClose->SetCaption("終了");
  cmnClose->Click = [this] { Hide(); };
  LoadEvent = [this] { ShowGraphCase(); };
}

void frmGraph2::ShowGraphCase() {
  const HensinModule& h = Hensin();
  lblT(0).SetCaption(GraphCaseLabel(m_, h.GraphCase));
  lblT(1).SetCaption(h.GraphSurcharge == 0 ? "上載なし" : "上載あり");
  // Refreshing the first picture is enough, as its Paint draws the second too.
  pic1(0).Refresh();
}

void frmGraph2::pic1_Paint() {
  // A repaint of either picture draws both; the second's own Paint must not recurse.
  if (painting_) return;
  painting_ = true;
  const HensinModule& h = Hensin();
  const HensinEvalRow& e = h.Eval[std::clamp<int>(h.GraphRow, 0, kEvalSlots - 1)];
  DrawOn(pic1(0), e.ChartIndex[0]);
  // Comes before the drawing, so the refresh cannot follow what DrawOn puts there; a Paint raised
  // meanwhile returns at once.
  pic1(1).Refresh();
  DrawOn(pic1(1), e.ChartIndex[1]);
  // Guards the lookup in the four-entry kChartPhi; DrawOn tests the unclamped index itself.
  const int g0 = std::clamp<int>(e.ChartIndex[0], 0, 3), g1 = std::clamp<int>(e.ChartIndex[1], 0, 3);
  // The outer boxes show the φ of their charts, the middle one that of the row: φ 37 reads 35.0,
  // 37.0, 40.0 from left to right.
  lblD(4).SetCaption(vb::Format(kChartPhi[g0], "0.0"));
  lblD(5).SetCaption(vb::Format(e.TanTheta, "0.000"));
  lblD(6).SetCaption(vb::Format(e.AbsEps, "0.000"));
  lblD(7).SetCaption(FishingChartShown(e, 0, "0.00"));
  lblD(8).SetCaption(vb::Format(e.Phi, "0.0"));
  lblD(9).SetCaption(FishingShown(e, e.N, "0.00"));
  lblD(10).SetCaption(vb::Format(kChartPhi[g1], "0.0"));
  lblD(11).SetCaption(vb::Format(e.TanTheta, "0.000"));
  lblD(12).SetCaption(vb::Format(e.AbsEps, "0.000"));
  lblD(13).SetCaption(FishingChartShown(e, 1, "0.00"));
  // Has to be reset on the way out, or every later repaint would return without drawing.
  painting_ = false;
}

}  // namespace checks_eccentric
