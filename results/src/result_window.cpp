/*
 * Shows the calculation results on a tab strip: sixteen case tabs sharing one frame of three
 * grids, and a seventeenth tab for the tsunami results. The constructor builds and wires the
 * controls; loading the window then reads the result files, enables the tabs that have data and
 * opens one. Each change to a case tab rebuilds the empty grids, sets the headings that depend on
 * the case and fills in the values, in that order. The records read on loading stay in the window
 * and serve every later tab change, while the flag for anchor values is worked out afresh at each
 * fill.
 */
#include "results/result_window.h"

#include <algorithm>
#include <cmath>

#include "model/fixed_text.h"
#include "model/hsk_table.h"
#include "model/verdict_codes.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace results {
namespace {

constexpr const char* kGridFont = "ＭＳ ゴシック";
constexpr int kCenter = 4, kRight = 7;

// Indexed by 4 * tide level + situation, so case 6 is the second tide level with situation 2.
// Form_Load replaces the first sixteen once results are read; the tsunami caption at index 16
// stays.
const char* const kInitialCaptions[17] = {
    "L.W.L. 常  時",   "L.W.L. 地震時",   "L.W.L. 波圧時",   "L.W.L. 津波時",
    "H.W.L. 常  時",   "H.W.L. 地震時",   "H.W.L. 波圧時",   "H.W.L. 津波時",
    "任意潮位 常  時", "任意潮位 地震時", "任意潮位 波圧時", "任意潮位 津波時",
    "任意潮位 常　時", "任意潮位 地震時", "任意潮位 波圧時", "任意潮位 津波時",
    "津波-押波時"};

// Indexed by the design method after clamping to 0 to 2. The last entry also heads the
// eccentricity columns, whatever the method.
const char* const kMethodTitles[3] = {"安 全 率 法", "部分係数法(H19年基準)",
                                      "(H30年基準)部分係数法"};

// Writes both text and colour, since a cell may still hold the verdict of an earlier fill. A code
// that is neither OK nor a failure gives a black "---".
void Judge(FlexGrid& g, int row, int col, int code) {
  if (code == kOk) {
    g.SetCellText(row, col, "OK");
    g.SetCellForeColor(row, col, plat::QBColor(9));
  } else if (model::VerdictFails(code)) {
    g.SetCellText(row, col, "OUT");
    g.SetCellForeColor(row, col, plat::QBColor(12));
  } else {
    g.SetCellText(row, col, "---");
    g.SetCellForeColor(row, col, plat::QBColor(0));
  }
}

// grd2's column group of each ground kind.
const char* const kGroupTitles[4] = {"砂質土地盤", "粘性土地盤", "改良地盤", "岩盤"};
const char* const kGroupHeads[6] = {"Level", "反力P1", "反力P2", "幅b", "許容qa", "判定"};
// One group is 4620 wide, the judgement column included. FillGrd2 sets these widths again for
// groups it keeps and 0 for the others.
constexpr int kGroupWidths[6] = {720, 840, 840, 840, 840, 540};

// For checks the window decides itself from two values, where the file carries no code.
void OkOut(FlexGrid& g, int row, int col, bool ok) { Judge(g, row, col, ok ? kOk : kOut); }

constexpr const char* kNotComputed = "----";
// P1 alone tells whether the reaction was computed; P2, the width and the bearing checks of the
// same variant follow it.
bool ReactionFormed(const WallBaseReaction& w, int v) { return ReactionComputed(w.P1[v]); }

// The ground groups a section type has: sandy, clayey, improved, rock.
bool TypeHasGroup(int type, int group) {
  static constexpr bool kHas[6][4] = {{true, false, false, false}, {true, true, false, false},
                                      {false, true, false, false}, {true, false, true, false},
                                      {false, false, true, false}, {false, false, false, true}};
  // The type is tested before it indexes the table. Type 3, for instance, has groups 0 and 2,
  // sandy and improved; type 5 has rock alone.
  return type >= 0 && type < 6 && kHas[type][group];
}

// With notation 1 the third point is "Sec.3", otherwise "c". The index is zero-based.
std::string PointLabel(int notation, int i) {
  if (notation == 1) return "Sec." + std::to_string(i + 1);
  return std::string(1, static_cast<char>('a' + i));
}

}  // namespace

// Builds the controls but reads no file: the data arrive when the window is loaded, so whether
// there is anything to show is known only after Load.
frmDispResult::frmDispResult(const model::DesignModel& m, std::filesystem::path program_folder)
    : Form("frmDispResult"),
      m_(m),
      folder_(std::move(program_folder)),
      records_(std::make_unique<DisplayResults>()) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("計算結果");
  Resize(13110, 8400);
  SSTabA = std::make_unique<TabStrip>(*this, "SSTabA");
  SSTabA->Move(60, 120, 12960, 7620);
  SSTabA->SetFont(kGridFont, 9);
  SSTabA->SetTabs(std::vector<std::string>(std::begin(kInitialCaptions), std::end(kInitialCaptions)));
  SSTabA->SetTabRows(5);  // 4 tabs a row
  // The five tab rows of this platform may be taller than the room the frames leave
  // them: the window grows by the difference.
  const int grow = std::max(0, SSTabA->TabRowsHeight() + 60 - 1410);
  // With tab rows 1500 high, grow is 1500 + 60 - 1410 = 150, and the window becomes 8550 high; at
  // 1350 or less it is 0 and the layout is unchanged.
  Resize(13110, 8400 + grow);
  SSTabA->Move(60, 120, 12960, 7620 + grow);
  // One case frame serves every case tab; it lies on the tab strip's page.
  Frame1 = std::make_unique<Frame>(*SSTabA, "Frame1");
  // The shift is added to the frame once. The controls inside are placed relative to it and need
  // no correction of their own.
  Frame1->Move(60, 1410 + grow, 12240, 6120);
  lblP = std::make_unique<Label>(*Frame1, "lblP", 0);
  lblP->Move(120, 135, 7050, 195);
  lblP->SetFont(kGridFont, 9, true);
  lblP->SetCaption("《常時》");
  grd1 = std::make_unique<FlexGrid>(*Frame1, "grd1", 0);
  grd1->Move(120, 360, 7365, 2280);
  Grd3 = std::make_unique<FlexGrid>(*Frame1, "Grd3", 0);
  Grd3->Move(120, 2760, 5070, 1020);
  Chk_Snk = std::make_unique<CheckBox>(*Frame1, "Chk_Snk", 0);
  Chk_Snk->Move(5700, 2820, 2115, 195);
  Chk_Snk->SetCaption("セルラー抜け出し結果");
  // The box switches grd1 between the ordinary checks and the pull-out results, so the current
  // case is filled again in place without a new layout.
  Chk_Snk->Click = [this] { FillCaseTab(SSTabA->Tab()); };
  Lbl_Ank = std::make_unique<Label>(*Frame1, "Lbl_Ank", 0);
  Lbl_Ank->Move(5700, 3120, 5835, 195);
  Lbl_Fkt = std::make_unique<Label>(*Frame1, "Lbl_Fkt");
  Lbl_Fkt->Move(5700, 3360, 5955, 405);  // two lines whole, above grd2 at 3840
  grd2 = std::make_unique<FlexGrid>(*Frame1, "grd2", 0);
  grd2->Move(120, 3840, 12000, 2220);
  for (FlexGrid* g : {grd1.get(), Grd3.get(), grd2.get()}) g->SetFont(kGridFont, 9);
  Frame2 = std::make_unique<Frame>(*SSTabA, "Frame2");
  // Lies exactly over Frame1; SSTabA_Click keeps one of the two hidden.
  Frame2->Move(60, 1410 + grow, 12240, 6120);
  AGridT = std::make_unique<FlexGrid>(*Frame2, "AGridT");
  AGridT->Move(240, 360, 11505, 2040);
  Lbl_AnkT = std::make_unique<Label>(*Frame2, "Lbl_AnkT");
  Lbl_AnkT->Move(840, 2520, 5835, 240);
  const char* const notes[3] = {"二段表示の場合の計算値は以下の通りです。",
                                "上段　「壁体上の上載荷重を考慮しない場合」",
                                "下段　「壁体上の上載荷重を考慮した場合」"};
  // The mapped face is wider than the form's: the lower-row note stands further right.
  const int note_pos[3][2] = {{180, 7860}, {360, 8100}, {4980, 8100}};
  for (int k = 0; k < 3; ++k) {
    Label1[k] = std::make_unique<Label>(*this, "Label1", k);
    // These labels stand on the form itself, not in a frame, so each must add the shift, as do the
    // heel note and the close button.
    Label1[k]->Move(note_pos[k][0], note_pos[k][1] + grow, 4500, 240);
    Label1[k]->SetCaption(notes[k]);
  }
  // Beside the first note line, where the two-row notes leave room.
  Lbl_Heel = std::make_unique<Label>(*this, "Lbl_Heel");
  Lbl_Heel->Move(4980, 7860 + grow, 6600, 240);
  Lbl_Heel->SetCaption(kBehindHeelNote);
  Lbl_Heel->SetForeColor(plat::MakeRgb(0, 0, 255));
  Lbl_Heel->SetVisible(false);
  cmdClose = std::make_unique<CommandButton>(*this, "cmdClose");
  cmdClose->Move(11700, 7800 + grow, 1080, 510);
  cmdClose->SetCaption("終  了");
  cmdClose->SetDefault(true);
  cmdClose->Click = [this] { Unload(); };
  // The handler takes the tab from the strip itself, which lets Form_Load call it directly as
  // well.
  SSTabA->Click = [this](int) { SSTabA_Click(); };
  LoadEvent = [this] { Form_Load(); };
}

frmDispResult::~frmDispResult() = default;

// The two result files are read independently: a missing one is passed over in silence, a damaged
// one is reported, and either alone is enough to fill the window.
void frmDispResult::Form_Load() {
  const ReadOutcome res = ReadDisplayResults(folder_, *records_);
  if (res.status == ReadStatus::Damaged) plat::MsgBox(DamagedFileMessage(res), plat::Buttons::OK, plat::Icon::Exclamation, "計算結果");
  results_read_ = res.status == ReadStatus::Read;
  const ReadOutcome tsu = ReadDisplayTsunamiResults(folder_, tsunami_);
  if (tsu.status == ReadStatus::Damaged)
    plat::MsgBox(DamagedFileMessage(tsu), plat::Buttons::OK, plat::Icon::Exclamation, "計算結果");
  tsunami_read_ = tsu.status == ReadStatus::Read;
  const bool tsunami_read = tsunami_read_;
  // The reactions' B and e; the summary reports a missing or damaged table.
  model::HskTable hsk;
  // The flags belong to the wall-bottom reactions, so they are gathered only when those were read.
  // A table that is not read Ok adds no flag and no message here.
  if (results_read_ &&
      model::ReadHskTable(folder_ / model::kHskTableFile, hsk).Status == model::HskReadStatus::Ok)
    for (const model::HskRow& row : hsk.Rows)  // the reader keeps cases 0-15, rows 0/1
      behind_heel_[row.CaseNo][row.Surcharge] = ResultantBehindHeel(row.B, row.E);
  const ResultHeader& h = records_->Header;
  if (!results_read_) {
    // Disables the sixteen case tabs only; the tsunami tab is decided further down by its own
    // file.
    for (int i = 0; i < kCaseCount; ++i) SSTabA->SetTabEnabled(i, false);
    for (auto& l : Label1) l->SetVisible(false);
    Frame1->SetVisible(false);
  } else {
    LayoutResultGrids(0);
    // The notes explain upper and lower rows, so they go when neither the bearing nor the
    // stability results have two.
    if (h.TwoRowBearing() == 0 && h.TwoRowStability() == 0)
      for (auto& l : Label1) l->SetVisible(false);
    int first = -1;
    for (int i = 0; i < kCaseCount; ++i) {
      // Captions are set for absent cases too; their tabs are merely disabled. The situation is
      // the remainder by 4, so case 9 is situation 1.
      SSTabA->SetTabCaption(
          i, records_->Cases[i].TideName + " " + model::SituationShortName(m_, i % 4, h.DesignMethod));
      const bool on = records_->Cases[i].Present == 1;
      SSTabA->SetTabEnabled(i, on);
      if (on && first < 0) first = i;
    }
    // Opens the lowest case present. The handler is then called directly, so the page is filled
    // even when the strip already stands on that tab and SetTab is skipped.
    if (first >= 0 && SSTabA->Tab() != first) SSTabA->SetTab(first);
    SSTabA_Click();
  }
  if (!tsunami_read) {
    SSTabA->SetTabEnabled(16, false);
    Frame2->SetVisible(false);
  } else {
    FillTsunamiTab();
    SSTabA->SetTabEnabled(16, true);
    // The tsunami tab opens first only when there are no case results; otherwise the case page
    // chosen above stays in front.
    if (!results_read_) {
      if (SSTabA->Tab() != 16) SSTabA->SetTab(16);
      SSTabA_Click();
    }
  }
  Frame1->SetBorder(false);
  Frame2->SetBorder(false);
}

// The order of the three calls matters: the layout empties the grids and leaves two headings
// blank, the second call writes those headings, and the fill then puts values into clean rows.
// Without the new layout, a case with fewer points would keep the last rows of the case before it.
void frmDispResult::SSTabA_Click() {
  const int tab = SSTabA->Tab();
  if (tab >= 0 && tab < kCaseCount) {
    Frame2->SetVisible(false);
    Frame1->SetVisible(results_read_);
    Frame1->SetEnabled(true);
    LayoutResultGrids(0);
    SetEccentricityHeadings(tab);
    FillCaseTab(tab);
  } else {
    Frame1->SetVisible(false);
    Frame2->SetVisible(true);
    Frame2->SetEnabled(true);
  }
}

// Runs once, on loading, since the tsunami page does not depend on a chosen case.
void frmDispResult::FillTsunamiTab() {
  FlexGrid& g = *AGridT;
  g.SetRedraw(false);
  g.SetCols(12);
  // Two heading rows and fifteen rows for check points.
  g.SetRows(17);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  // Wider value columns than the form's 1260: a factor with the anchor and the one without
  // it in brackets ("-15.639(-12.635)") fits whole, within the grid beside its scroll bar.
  const int widths[12] = {600, 840, 840, 1590, 780, 600, 1590, 780, 600, 1590, 780, 600};
  for (int c = 0; c < 12; ++c) {
    g.SetColWidth(c, widths[c]);
    g.SetFixedAlignment(c, kCenter);
  }
  g.SetCellText(0, 0, "");
  g.SetCellText(0, 1, "検討点");
  g.SetCellText(0, 2, "検討点");
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 3; ++k) {
      // The same text goes into three neighbouring cells because merging joins cells of equal
      // content into one heading. Case m takes columns 3 * m + 3 to 3 * m + 5, so the second one
      // has 6 to 8.
      g.SetCellText(0, 3 * m + 3 + k, "転  倒(ケース" + std::to_string(m + 1) + ")");
      g.SetCellText(1, 3 * m + 3 + k, k == 0 ? "計算値" : k == 1 ? "安全率" : "判定");
    }
  g.SetMergeCells(1);
  g.SetMergeRow(0, true);
  g.SetCellText(1, 0, "No");
  g.SetCellText(1, 1, "Ｘ座標");
  g.SetCellText(1, 2, "Ｙ座標");
  for (int c : {0, 5, 8, 11}) g.SetColAlignment(c, kCenter);
  const int n = tsunami_.TsunamiPointCount;
  bool anchored = false;
  // An index of -1 means the file held no block: the labels and coordinates stay empty, and no
  // array is indexed with it.
  if (tsunami_.first_case >= 0) {
    const TsunamiResultCase& first = tsunami_.Cases[tsunami_.first_case];
    for (int j = 0; j < n; ++j) {
      g.SetCellText(j + 2, 0, PointLabel(m_.CheckPointNotation, j));
      g.SetCellText(j + 2, 1, vb::Format(first.PointX[j], "0.000"));
      g.SetCellText(j + 2, 2, vb::Format(first.PointY[j], "0.000"));
    }
  }
  for (int m = 0; m < 3; ++m) {
    // A case not ticked in the model keeps its headings but has empty cells below them.
    if (m_.TsunamiTideLevels[m].Checked != 1) continue;
    const TsunamiResultCase& k = tsunami_.Cases[m];
    const int c = 3 * m + 3;
    for (int j = 0; j < n; ++j) {
      const bool with_anchor = k.AnchorApplied[j] == 1;
      // The judgement with the anchor decides the row where an anchor applies; the one without it
      // then only controls the bracketed number.
      const int f = with_anchor ? k.JudgementAnchored[j] : k.Judgement[j];
      // Each factor by its own code: one not formed (a moment of 0 or below) is no 0.000.
      auto factor = [](double value, int code) {
        return model::VerdictValueFormed(code) ? vb::Format(value, "0.000") : std::string("----");
      };
      std::string value;
      if (!model::VerdictValueFormed(f)) {
        value = "----";
      } else if (with_anchor) {
        // Gives "1.500(1.200)", the factor with the anchor first. If only the one without it could
        // not be formed, the cell reads "1.500(----)".
        value = factor(k.SafetyFactorAnchored[j], k.JudgementAnchored[j]) + '(' +
                factor(k.SafetyFactor[j], k.Judgement[j]) + ')';
        // Set only where brackets are really shown, since it decides whether the note explaining
        // them appears.
        anchored = true;
      } else {
        value = factor(k.SafetyFactor[j], k.Judgement[j]);
      }
      g.SetCellText(j + 2, c, value);
      g.SetCellText(j + 2, c + 1, vb::Format(k.RequiredFactor[j], "0.000"));
      // Codes other than 0 and 1 are passed on as a check not made, so they show "---" and not a
      // verdict.
      Judge(g, j + 2, c + 2, f == 0 || f == 1 ? f : kNearZero);
    }
  }
  g.SetRedraw(true);
  Lbl_AnkT->SetCaption("※ 転倒の( )内の数値は、アンカー張力を考慮する前の値です。");
  Lbl_AnkT->SetForeColor(plat::MakeRgb(0, 0, 255));
  Lbl_AnkT->SetVisible(anchored);
}

// Rebuilds the three case grids with headings and no values; the argument is not used. The column
// counts come from the header, so FillGrd1 and FillGrd2 must test the same flags before they write
// to the optional columns.
void frmDispResult::LayoutResultGrids(int) {
  const ResultHeader& h = records_->Header;
  const bool ecc = h.EccentricityCheck == 1;
  // Clamped because it indexes kMethodTitles, and the reader does not limit the method code.
  const int method = std::clamp<int>(h.DesignMethod, 0, 2);
  // grd1: sliding, overturning and eccentricity per check point.
  FlexGrid& g1 = *grd1;
  g1.SetRedraw(false);
  // Going down to no rows and no columns discards the contents of the case shown before.
  g1.SetRows(0);
  g1.SetCols(0);
  g1.SetCols(ecc ? 12 : 9);
  // Three heading rows plus fifteen points of two variants: 3 + 15 * 2 = 33.
  g1.SetRows(33);
  g1.SetFixedRows(3);
  g1.SetFixedCols(1);
  // The nine columns add up to 8400 and the twelve to 10980, so the grid leaves 390 or 420 free
  // beside them.
  g1.Move(120, 360, ecc ? 11400 : 8790, 2280);
  g1.SetMergeCells(1);
  g1.SetMergeRow(0, true);
  g1.SetMergeRow(1, true);
  // Two variant rows of one point carry the same label and coordinates, so merging shows them once
  // for both.
  for (int c = 0; c < 3; ++c) g1.SetMergeCol(c, true);
  g1.SetScrollBars(2);
  struct Col {
    int width;
    const char* r1;
    const char* r2;
    int align;
  };
  // Columns 6 and 7 have no third heading here, because it depends on the case:
  // SetEccentricityHeadings writes it. The last three entries are used only with the eccentricity
  // check.
  const Col cols[12] = {{600, " ", "No", kCenter},         {900, "検討点", "Ｘ座標", kRight},
                        {900, "検討点", "Ｙ座標", kRight},  {1440, "滑  動", "計算値", kRight},
                        {900, "滑  動", method == 0 ? "安全率" : "許容", kRight},
                        {660, "滑  動", "判定", kCenter},    {1440, "転  倒", "", kRight},
                        {900, "転  倒", "", kRight},        {660, "転  倒", "判定", kCenter},
                        {900, "転倒 (偏心量e)", "｜e｜", kRight},
                        {1020, "転倒 (偏心量e)", "B/6 or B/3", kRight},
                        {660, "転倒 (偏心量e)", "判定", kCenter}};
  for (int c = 0; c < g1.Cols(); ++c) {
    g1.SetColWidth(c, cols[c].width);
    g1.SetFixedAlignment(c, kCenter);
    g1.SetColAlignment(c, cols[c].align);
    const char* r0 = c < 3 ? " " : c < 9 ? kMethodTitles[method] : kMethodTitles[2];
    g1.SetCellText(0, c, r0);
    g1.SetCellText(1, c, cols[c].r1);
    g1.SetCellText(2, c, cols[c].r2);
    if (c >= 3 && c <= 8) g1.SetCellBold(0, c, true);
  }
  g1.SetRedraw(true);

  // grd2: bearing capacity per check section and ground group.
  FlexGrid& g2 = *grd2;
  // The rock group exists only if a section of that type was read in some case; the grid then has
  // 1 + 6 * 4 = 25 columns instead of 19.
  const int groups = h.RockGroundFlag == 1.0 ? 4 : 3;
  g2.SetRedraw(false);
  g2.SetRows(0);
  g2.SetCols(0);
  g2.SetCols(1 + 6 * groups);
  // Two heading rows plus five sections of two variants: 2 + 5 * 2 = 12.
  g2.SetRows(12);
  g2.SetFixedRows(2);
  g2.SetFixedCols(1);
  g2.SetMergeCells(1);
  g2.SetMergeRow(0, true);
  g2.SetMergeCol(0, true);
  g2.SetScrollBars(3);
  g2.SetColWidth(0, 300);
  g2.SetColAlignment(0, kCenter);
  for (int g = 0; g < groups; ++g)
    for (int k = 0; k < 6; ++k) {
      // Column 0 holds the section letter, so the judgement of group 2 is column 6 * 2 + 1 + 5 =
      // 18. FillGrd2 uses the same arithmetic.
      const int c = 6 * g + 1 + k;
      g2.SetColWidth(c, kGroupWidths[k]);
      g2.SetFixedAlignment(c, kCenter);
      g2.SetColAlignment(c, k == 5 ? kCenter : kRight);
      g2.SetCellText(0, c, kGroupTitles[g]);
      g2.SetCellText(1, c, kGroupHeads[k]);
    }
  g2.SetRedraw(true);

  // Grd3: the wall-bottom reaction.
  FlexGrid& g3 = *Grd3;
  g3.SetRedraw(false);
  g3.SetRows(0);
  g3.SetCols(0);
  g3.SetCols(6);
  g3.SetRows(4);
  g3.SetFixedRows(2);
  g3.SetFixedCols(0);
  g3.SetMergeCells(1);
  g3.SetMergeRow(0, true);
  g3.SetScrollBars(0);
  g3.SetDefaultRowHeight(240);  // two heading and two data rows within its height
  const int widths3[6] = {780, 900, 900, 780, 1050, 540};
  const char* const heads3[6] = {"Level", "反力P1", "反力P2", "幅b", "許容端趾圧", "判定"};
  for (int c = 0; c < 6; ++c) {
    g3.SetColWidth(c, widths3[c]);
    g3.SetFixedAlignment(c, kCenter);
    g3.SetCellText(0, c, "壁体底面反力");
    g3.SetCellText(1, c, heads3[c]);
  }
  g3.SetColAlignment(5, kCenter);
  g3.SetRedraw(true);

  lblP->Move(120, 135, 9000, 195);
  // The texts and colours of the two notes are set here; FillCaseTab decides whether they are
  // visible.
  Lbl_Ank->SetCaption("※ 滑動・転倒の( )内の数値は、アンカー張力を考慮する前の値です。");
  Lbl_Ank->SetForeColor(plat::MakeRgb(0, 0, 255));
  Lbl_Fkt->SetCaption(
      "※ 滑動・転倒の---表示は、水平力(HまたはMH)が0.0以下のためです。\r\n"
      "      詳しくは帳票を確認して下さい。");
  Lbl_Fkt->SetForeColor(plat::MakeRgb(0, 0, 255));
}

// Completes the two headings the layout leaves blank, so it must run after LayoutResultGrids. For
// road/river results, the overturning columns show either an eccentricity or a distance d, and the
// bound named in the heading follows the model's choice for the situation, case number modulo 4.
void frmDispResult::SetEccentricityHeadings(int c) {
  const ResultHeader& h = records_->Header;
  const int s = c % 4;
  if (h.StandardCode == 2 && h.OverturningByD == 0) {
    grd1->SetCellText(2, 6, "|e|");
    grd1->SetCellText(2, 7, m_.EccentricityLimitChoice[s] == 0 ? "B/6" : "B/3");
  } else if (h.StandardCode == 2) {
    grd1->SetCellText(2, 6, "d");
    grd1->SetCellText(2, 7, m_.ActionPointLimitChoice[s] == 0 ? "B/2" : "B/3");
  } else {
    grd1->SetCellText(2, 6, "計算値");
    grd1->SetCellText(2, 7, h.DesignMethod == 0 ? "安全率" : "許容");
  }
}

void frmDispResult::FillCaseTab(int c) {
  // The check box can be clicked only on a case page, but the guard also keeps the tsunami tab,
  // index 16, away from the sixteen-case arrays.
  if (c < 0 || c >= kCaseCount) return;
  const bool infill = Chk_Snk->Value() == 1;
  // Cleared before FillGrd1, which sets it when it writes a bracketed value; the note's visibility
  // further down reads the result.
  anchor_shown_ = false;
  for (FlexGrid* g : {grd1.get(), grd2.get(), Grd3.get()}) g->SetRedraw(false);
  FillGrd1(c, infill);
  FillGrd3(c);
  FillGrd2(c);
  for (FlexGrid* g : {grd1.get(), grd2.get(), Grd3.get()}) g->SetRedraw(true);
  const DisplayCase& dc = records_->Cases[c];
  lblP->SetCaption("《 " + dc.TideName + model::funFmtNum(dc.TideLevel, 7, 3, 1, 0) +
                   "m  (R.W.L.=" + model::funFmtNum(dc.ResidualWaterLevel, 7, 3, 1, 0) + " m)  " +
                   model::SituationName(m_, c % 4, records_->Header.DesignMethod) + " 》");
  Chk_Snk->SetEnabled(dc.InfillPresent == 1);
  // H19 rows carry no value before the anchor tension: the note only where one is shown.
  Lbl_Ank->SetVisible(dc.AnchorPresent == 1 && anchor_shown_);
  Lbl_Fkt->SetVisible(dc.UncomputablePresent == 1);
  // The count comes from the file unchecked, while the arrays hold two variants, hence the limit.
  const int variants = std::min<int>(records_->Reactions[c].VariantCount, 2);
  bool heel = false;
  for (int v = 0; v < variants; ++v) heel = heel || BehindHeel(c, v);
  Lbl_Heel->SetVisible(heel);
}

// The mark needs both the flag from the table and a computed reaction, so a cell showing dashes
// never gets it. Out-of-range indices simply give false.
bool frmDispResult::BehindHeel(int c, int v) const {
  return c >= 0 && c < kCaseCount && v >= 0 && v < 2 && behind_heel_[c][v] &&
         ReactionFormed(records_->Reactions[c], v);
}

void frmDispResult::MarkBehindHeel(FlexGrid& g, int row, int col, int c, int v) {
  // Appends to the text already in the cell, so it must follow the verdict. As the verdict is
  // rewritten at each fill, marks do not pile up.
  if (BehindHeel(c, v)) g.SetCellText(row, col, g.CellText(row, col) + kBehindHeelMark);
}

// Writes one row per point and variant, so rows close up where a point has a single variant. In
// pull-out mode the sliding columns show dashes and the overturning columns carry the pull-out
// values.
void frmDispResult::FillGrd1(int c, bool infill) {
  const ResultHeader& h = records_->Header;
  FlexGrid& g = *grd1;
  const int group = std::clamp<int>(h.DesignMethod, 0, 2);
  const char* limit_fmt = h.StandardCode == 2 ? "0.000" : "0.00";
  int row = 3;
  for (int i = 0; i < h.PointCount; ++i) {
    const PointResult& p = records_->Points[c][i];
    for (int v = 0; v < p.VariantCount && v < 2 && row < g.Rows(); ++v, ++row) {
      // The same slot rule as in the reader: method 2 with its second variant gives 2 * 2 + 1 = 5.
      const int j = 2 * group + v;
      g.SetCellText(row, 0, PointLabel(m_.CheckPointNotation, i));
      g.SetCellText(row, 1, vb::Format(p.X, "##0.000"));
      g.SetCellText(row, 2, vb::Format(p.Y, "##0.000"));
      if (!infill) {
        // A value with the anchor tension carries the value without it in parentheses.
        auto value = [&](double x, int code, double before) {
          // The verdict code, not the number, decides whether a value is shown, so a value that
          // could not be formed does not appear as 0.000.
          std::string t = model::VerdictValueFormed(code) ? vb::Format(x, "0.000") : "---";
          // Method 1 is left out because the reader puts the values before the anchor into slots 0
          // and 1 for it, not into its own slots 2 and 3.
          if (p.AnchorFlag == 1 && group != 1) {
            anchor_shown_ = true;
            t += '(';
            t += vb::Format(before, "0.000");
            t += ')';
          }
          return t;
        };
        g.SetCellText(row, 3, value(p.Sliding[j], p.SlidingMark[j], p.SlidingBeforeAnchor[j]));
        g.SetCellText(row, 4, vb::Format(p.SlidingLimit[j], "0.00"));
        Judge(g, row, 5, p.SlidingMark[j]);
        g.SetCellText(row, 6, value(p.Overturning[j], p.OverturningMark[j], p.OverturningBeforeAnchor[j]));
        g.SetCellText(row, 7, vb::Format(p.OverturningLimit[j], limit_fmt));
        Judge(g, row, 8, p.OverturningMark[j]);
      } else {
        for (int col : {3, 4, 5}) g.SetCellText(row, col, "---");
        // The colour is reset along with the text, as the cell may still be coloured by the
        // verdict of the ordinary view.
        g.SetCellForeColor(row, 5, plat::QBColor(0));
        if (p.InfillFlag == 1) {
          // Without a pull-out action no value was formed: "---" as a check not made.
          const bool formed = PullOutFormed(p.PullOut[j], h.DesignMethod == 2);
          g.SetCellText(row, 6, formed ? vb::Format(p.PullOut[j], "0.000") : "---");
          g.SetCellText(row, 7, vb::Format(p.PullOutLimit[j], limit_fmt));
          // Method 2 compares against an upper bound, the others against a lower one: 0.95 against
          // 1.00 passes under method 2, and a factor of 1.25 against 1.20 passes otherwise.
          // Equality passes in both.
          const bool ok = h.DesignMethod == 2 ? !(p.PullOut[j] > p.PullOutLimit[j])
                                              : !(p.PullOut[j] < p.PullOutLimit[j]);
          if (formed)
            OkOut(g, row, 8, ok);
          else
            Judge(g, row, 8, kNearZero);
        } else {
          for (int col : {6, 7, 8}) g.SetCellText(row, col, "---");
          g.SetCellForeColor(row, 8, plat::QBColor(0));
        }
      }
      // The same condition gave the grid its columns 9 to 11; without it they do not exist.
      if (h.EccentricityCheck == 1) {
        g.SetCellText(row, 9, vb::Format(std::fabs(p.Eccentricity[v]), "0.000"));  // under ｜e｜
        g.SetCellText(row, 10, vb::Format(p.EccentricityLimitValue[v], "0.000"));
        const double mark = p.EccentricityMark[v];
        // Only 0 and 1 are verdicts here; another code shows as a check not made.
        Judge(g, row, 11, mark == 0.0 ? kOk : mark == 1.0 ? kOut : kNearZero);
      }
    }
  }
}

// One row per variant below the two headings. The level is shown even if the reaction was not
// computed; P1, P2 and the width then show dashes.
void frmDispResult::FillGrd3(int c) {
  const WallBaseReaction& w = records_->Reactions[c];
  FlexGrid& g = *Grd3;
  for (int v = 0; v < w.VariantCount && v < 2; ++v) {
    const int row = 2 + v;
    g.SetCellText(row, 0, vb::Format(w.Level[v], "##0.000"));
    const bool formed = ReactionFormed(w, v);
    g.SetCellText(row, 1, formed ? vb::Format(w.P1[v], "##0.000") : kNotComputed);
    g.SetCellText(row, 2, formed ? vb::Format(w.P2[v], "##0.000") : kNotComputed);
    g.SetCellText(row, 3, formed ? vb::Format(w.Width[v], "##0.000") : kNotComputed);
    const double allow = w.AllowableToePressure[v];
    g.SetCellText(row, 4, allow > 0.0001 ? vb::Format(allow, "##0.000") : "----- ");
    // An allowable pressure of 0.0001 or less means there is nothing to compare with. This is
    // tested first, so no verdict is given even when the reaction itself was formed.
    if (allow <= 0.0001) {
      g.SetCellText(row, 5, "---");
      g.SetCellForeColor(row, 5, plat::QBColor(0));
    } else if (!ReactionFormed(w, v)) {
      Judge(g, row, 5, kNearZero);  // no check made: no verdict's colour
    } else {
      // Only P1 is compared, and a value equal to the allowable pressure passes.
      OkOut(g, row, 5, !(w.P1[v] > allow));
      MarkBehindHeel(g, row, 5, c, v);
    }
  }
}

// Writes one row per section and variant: with two variants, the second row of section B is 2 + 1
// * 2 + 1 = 5. It also notes which ground groups received something, and hides the others at the
// end.
void frmDispResult::FillGrd2(int c) {
  const ResultHeader& h = records_->Header;
  FlexGrid& g = *grd2;
  const int groups = h.RockGroundFlag == 1.0 ? 4 : 3;
  bool filled[4] = {false, false, false, false};
  const int variants = std::min<int>(records_->Reactions[c].VariantCount, 2);
  int row = 2;
  for (int k = 0; k < h.SectionCount; ++k) {
    for (int v = 0; v < variants && row < g.Rows(); ++v, ++row) {
      const BearingSection& b = records_->Sections[c][k][v];
      g.SetCellText(row, 0, std::string(1, static_cast<char>('A' + k)));
      // The order must match kGroupTitles and the columns of TypeHasGroup, since one index n
      // serves all three.
      const GroundGroup* gg[4] = {&b.Sandy, &b.Clayey, &b.Improved, &b.Rock};
      const bool formed = ReactionFormed(records_->Reactions[c], v);
      for (int n = 0; n < groups; ++n) {
        const int f = 6 * n + 1;
        const GroundGroup& x = *gg[n];
        // Without a reaction the stored numbers mean nothing, so the groups this section type has
        // show dashes. They still count as filled, which keeps their columns visible.
        if (!formed && TypeHasGroup(b.SectionType, n)) {
          for (int col = f; col < f + 5; ++col) g.SetCellText(row, col, kNotComputed);
          Judge(g, row, f + 5, kNearZero);
          filled[n] = true;
          continue;
        }
        // Both values near zero mean that the section has no such ground. An allowable value of 0
        // with P1 at 35 is not skipped: it is shown and judged OUT.
        if (x.Allowable < 0.00001 && x.P1 < 0.00001) {
          for (int col = f; col < f + 6; ++col) g.SetCellText(row, col, "");
          continue;
        }
        g.SetCellText(row, f, vb::Format(x.Level, "##0.000"));
        g.SetCellText(row, f + 1, vb::Format(x.P1, "##0.000"));
        g.SetCellText(row, f + 2, vb::Format(x.P2, "##0.000"));
        g.SetCellText(row, f + 3, vb::Format(x.Width, "##0.000"));
        g.SetCellText(row, f + 4, vb::Format(x.Allowable, "##0.000"));
        OkOut(g, row, f + 5, x.Allowable >= x.P1);
        MarkBehindHeel(g, row, f + 5, c, v);
        filled[n] = true;
      }
    }
  }
  // If no group received a row, hiding them all would leave an empty grid, so the full headings
  // stay.
  if (!(filled[0] || filled[1] || filled[2] || filled[3])) return;
  // Groups that no row fills give up their columns.
  for (int n = 0; n < groups; ++n)
    for (int k = 0; k < 6; ++k) {
      const int col = 6 * n + 1 + k;
      // Three groups need 300 + 3 * 4620 = 14160 in a grid 12000 wide; with one of them hidden,
      // the remaining 9540 fit. The width is set in both directions, so filling the same case
      // again gives the same layout.
      g.SetColWidth(col, filled[n] ? kGroupWidths[k] : 0);
      g.SetCellText(0, col, filled[n] ? kGroupTitles[n] : "");
      g.SetCellText(1, col, filled[n] ? kGroupHeads[k] : "");
    }
}

}  // namespace results
