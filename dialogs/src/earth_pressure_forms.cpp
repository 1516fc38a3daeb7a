// FrmInpDat (entered earth pressures) and FrmInpPp (passive resistance).
#include <numeric>

#include "dialogs/forms.h"
#include "form_helpers.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace dialogs {

// Lets the user enter earth pressures or point forces for each case, and passive resistance
// values, through grids that show a DesignModel held by reference. Both dialogs fill their grids
// from the model in Form_Load. On 終了 they end open cell edits, run their checks and write the
// cells back after the checks pass; a refusal shows a message and leaves the form open. LevelMode
// picks between two table layouts in FrmInpDat, and filling, checking and storing have to follow
// the same one. CenterOnOwner places a dialog over its owner, or on the screen when there is none.
void CenterOnOwner(plat::qt::Form& dialog, const plat::qt::Form* owner) {
  if (owner)
    dialog.CenterOn(*owner);
  else
    dialog.CenterOnScreen();
}

// ---- FrmInpDat -------------------------------------------------------------------

FrmInpDat::FrmInpDat(model::DesignModel& m) : Form("FrmInpDat"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("土圧強度設定");
  Resize(11010, 8055);
  SSTab1 = std::make_unique<TabStrip>(*this, "SSTab1");
  SSTab1->Move(120, 60, 10815, 6315);
  std::vector<std::string> captions;
  for (int c = 0; c < kEpCases; ++c) captions.push_back(EpTabCaption(c));
  SSTab1->SetTabs(captions);
  SSTab1->SetTabRows(2);
  // The case number c indexes the tab page, its frame, grid and label as well as EpCase(m_, c), so
  // these arrays have to stay in step.
  for (int c = 0; c < kEpCases; ++c) {
    Frame& f = Frame1.Load(c, SSTab1->Page(c));
    f.Move(60, 660, 10695, 5595);
    InputGrid& g = QEL_FLG1.Load(c, f);
    g.Move(360, 360, 6090, 4935);
    // c is captured by value because the handler runs long after this loop has ended.
    g.CellEdited = [this, c] { QEL_FLG1_CellEdited(c); };
    Label& l = Lbl_Rwl.Load(c, f);
    l.Move(6900, 600, 2475, 855);
    l.SetFont("ＭＳ ゴシック", 9);
  }
  SSTab1->Click = [this](int previous) { SSTab1_Click(previous); };
  Command2 = std::make_unique<CommandButton>(*this, "Command2");
  Command2->Move(7080, 6600, 1695, 555);  // wide enough for its caption on one line
  Command2->SetCaption("土圧変化点初期化");
  Command2->SetFont("ＭＳ Ｐゴシック", 7);
  Command2->Click = [this] { Command2_Click(); };
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(8880, 6660, 855, 435);
  Command1->SetCaption("終了");
  Command1->Click = [this] { Command1_Click(); };
  Command3 = std::make_unique<CommandButton>(*this, "Command3");
  Command3->Move(9900, 6660, 855, 435);
  Command3->SetCaption("取消");
  Command3->Click = [this] { Command3_Click(); };
  Label1 = std::make_unique<Label>(*this, "Label1");
  Label1->Move(180, 6480, 6800, 270);
  // The bordered box takes index 2 and spans 6780 to 7320; the two text lines, indexes 0 and 1,
  // are laid over it at 6810 and 7050.
  Label& box2 = Label2.Load(2, *this);
  box2.Move(120, 6780, 6900, 540);
  box2.SetBorder(true);
  box2.SetBackColor(kTipBack);
  for (int i = 0; i < 2; ++i) {
    Label& l = Label2.Load(i, *this);
    l.Move(180, 6810 + 240 * i, 6780, 240);
    l.SetFont("ＭＳ Ｐゴシック", 9, true);
    l.SetForeColor(plat::MakeRgb(0, 0, 255));
    l.SetBackColor(kTipBack);
  }
  Label4 = std::make_unique<Label>(*this, "Label4");
  Label4->Move(120, 7380, 10800, 540);
  Label4->SetBorder(true);
  Label4->SetBackColor(kTipBack);
  static const char* const notes[2] = {
      "※土圧強度の水平成分を入力する場合は、必ず [設計条件] の [土圧,残留水圧] タブ [土圧係数] の設定を",
      "  「土圧強度を水平力とし鉛直力はTANで計算」 に設定して下さい。"};
  for (int i = 0; i < 2; ++i) {
    Label& l = Label3.Load(i, *this);
    l.Move(180, 7410 + 240 * i, 10680, 240);
    l.SetFont("ＭＳ Ｐゴシック", 9, true);
    l.SetForeColor(plat::MakeRgb(255, 0, 0));
    l.SetBackColor(kTipBack);
    l.SetCaption(notes[i]);
  }
  LoadEvent = [this] { Form_Load(); };
}

// Rebuilds the grid of case c from nothing, so it serves the first showing and every later refresh
// alike. data_rows sets how many rows can be typed in and rows holds the texts to show; rows past
// the end of rows stay blank and uncoloured. data_rows must be at least rows.size(), since text i
// goes to grid row i + 1.
void FrmInpDat::FillGrid(int c, const std::vector<EpGridRow>& rows, int data_rows) {
  InputGrid& g = QEL_FLG1(c);
  const bool level = LevelMode();
  g.SetRedraw(false);
  g.Clear();
  g.SetRows(data_rows + 1);
  g.SetCols(5);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  g.SetRowText(
      0, level ? "検討点No.\t  土圧作用         レベル    上限\t  土圧作用         レベル    下限\t"
                 "土圧強度上限\t土圧強度下限"
               : "検討点No.\t土圧水平力\t土圧鉛直力\t土圧水平力モーメント\t土圧鉛直力モーメント");
  g.SetRowHeight(0, 800);
  g.SetColWidth(0, 900);
  for (int k = 1; k <= 4; ++k) g.SetColWidth(k, 1200);
  // A typed number reads as the rows are written once its edit ends.
  for (int k = 1; k <= 4; ++k) g.SetColFormat(k, "0.000");
  g.SetGridName(level ? "PA_KAJYU" : "DT_KAJYU");
  // The sum of the five columns plus a margin: in level mode 900 + 4800 + 390 = 6090, the width
  // the constructor gave the grid, and otherwise 6050.
  g.SetWidth(900 + 4 * 1200 + (level ? 390 : 350));
  for (int r = 1; r <= data_rows; ++r) {
    g.SetRowHeight(r, g.DefaultRowHeight());  // rows the grid had before keep no other height
    ColourRow(g, r, kNoHighlight);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    g.SetRowText(static_cast<int>(i) + 1, rows[i].text);
    // The band follows the slot and not the row number, so neighbouring rows of one slot share a
    // colour: slots 0 and 2 are tinted, slot 1 is plain.
    ColourRow(g, static_cast<int>(i) + 1,
              rows[i].slot % 2 == 0 ? plat::MakeRgb(255, 255, 208) : kNoHighlight);
  }
  g.SetRedraw(true);
}

void FrmInpDat::ShowPressureLevelGrid(int c) {
  FillGrid(c, PressureLevelRows(m_, c), PressureLevelGridRows(m_, c));
  // Integer division gives four successive cases the same label index: cases 4 to 7 all pass 1.
  Lbl_Rwl(c).SetCaption(RwlLabel(m_, c / 4));
}

void FrmInpDat::ShowPointForceGrid(int c) {
  FillGrid(c, PointForceRows(m_, c), PointForceGridRows(m_, c));
  // Point forces have no such label, so the text a level grid may have left is cleared.
  Lbl_Rwl(c).SetCaption("");
}

// Builds a table in the model when no case has a State of 0 or more, then fills every grid and
// enables the tabs of the cases that are present. The initialisation has to come before the grids
// and the State tests below, because both read what it sets.
void FrmInpDat::Form_Load() {
  bool present = false;
  for (int c = 0; c < kEpCases; ++c) present = present || EpCase(m_, c).State >= 0;
  const bool level = LevelMode();
  if (!present) level ? InitPressureLevelTable(m_) : InitPointForceTable(m_);
  for (int c = 0; c < kEpCases; ++c) level ? ShowPressureLevelGrid(c) : ShowPointForceGrid(c);
  Label1->SetCaption(level ? "現在登録済みの土圧作用レベルにおける土圧強度を入力して下さい。"
                           : "各検討点の土圧水平力／鉛直力、およびモーメントを入力して下さい。");
  Label2(0).SetCaption(level ? "※はじめに[土圧変化点初期化]を必ず行い、表示されたレベルの"
                             : "※はじめに[土圧変化点初期化]を必ず行い、表示された検討点の");
  Label2(1).SetCaption(level ? "土圧強度を入力して下さい。" : "荷重を入力して下さい。");
  // Remembers the lowest present case so that the dialog opens on a usable tab; it stays -1 when
  // there is none, and then no tab is selected and no frame enabled.
  int first = -1;
  for (int c = 0; c < kEpCases; ++c) {
    const bool on = EpCase(m_, c).State >= 0;
    SSTab1->SetTabEnabled(c, on);
    if (on && first < 0) first = c;
    Frame1(c).SetBorder(false);
    Frame1(c).SetEnabled(false);
  }
  if (first >= 0) {
    SSTab1->SetTab(first);
    Frame1(first).SetEnabled(true);
  }
}

// Keeps one frame enabled at a time, that of the tab now in front, so the controls on hidden pages
// take no input. Form_Load sets up the same state for the first tab.
void FrmInpDat::SSTab1_Click(int) {
  for (int c = 0; c < kEpCases; ++c) Frame1(c).SetEnabled(false);
  Frame1(SSTab1->Tab()).SetEnabled(true);
}

// Returns the typed text of case c as one five-cell entry per data row, unparsed. EndEdit comes
// first so that a cell still being edited is counted with its new text. Row 0 is the heading, so
// entry 0 of the result is grid row 1.
std::vector<EpCells> FrmInpDat::GridCells(int c) {
  InputGrid& g = QEL_FLG1(c);
  g.EndEdit();
  std::vector<EpCells> rows;
  for (int r = 1; r <= g.DataRows(); ++r) {
    EpCells cells;
    for (int k = 0; k < 5; ++k) cells.push_back(g.CellText(r, k));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void FrmInpDat::Command1_Click() {
  const bool level = LevelMode();
  // Indexed by case number, with absent cases left empty. The second loop stores these same texts
  // and does not read the grids again, so what is stored is exactly what was checked.
  std::vector<std::vector<EpCells>> cases(kEpCases);
  // Every present case is checked before any is stored, so a refusal stores nothing.
  for (int c = 0; c < kEpCases; ++c) {
    // A negative State marks an absent case; its tab is disabled and its grid is neither checked
    // nor stored.
    if (EpCase(m_, c).State < 0) continue;
    cases[c] = GridCells(c);
    if (auto error = CheckEpRows(EpCase(m_, c), c, cases[c], level)) {
      plat::MsgBox(*error, plat::Buttons::OK, plat::Icon::Exclamation, "土圧強度設定");
      return;
    }
  }
  for (int c = 0; c < kEpCases; ++c) {
    if (EpCase(m_, c).State < 0) continue;
    level ? StorePressureLevels(EpCase(m_, c), cases[c])
          : StorePointForces(EpCase(m_, c), cases[c]);
  }
  Unload();
}

// Rebuilds the table in the model and shows it again, so numbers typed in the grids of present
// cases are replaced. The State values are read after the rebuild because it may change which
// cases are present, and the tabs are enabled to match.
void FrmInpDat::Command2_Click() {
  const bool level = LevelMode();
  level ? InitPressureLevelTable(m_) : InitPointForceTable(m_);
  for (int c = 0; c < kEpCases; ++c) {
    const bool on = EpCase(m_, c).State >= 0;
    if (on) level ? ShowPressureLevelGrid(c) : ShowPointForceGrid(c);
    SSTab1->SetTabEnabled(c, on);
  }
}

void FrmInpDat::Command3_Click() { Unload(); }

// Colours the rows again after an edit, since a changed point name may move a row to another band.
// A row whose first cell is empty keeps the colour it has.
void FrmInpDat::QEL_FLG1_CellEdited(int c) {
  InputGrid& g = QEL_FLG1(c);
  for (int r = 1; r <= g.DataRows(); ++r) {
    const std::string first = g.CellText(r, 0);
    if (first.empty()) continue;
    // The first letter of the point name gives the band: 'a' is 0 and tinted, 'b' is 1 and plain,
    // 'c' is 2 and tinted again.
    const int q = static_cast<unsigned char>(first[0]) - 'a';
    ColourRow(g, r, q % 2 == 0 ? plat::MakeRgb(255, 255, 208) : kNoHighlight);
  }
}

// ---- FrmInpPp --------------------------------------------------------------------

FrmInpPp::FrmInpPp(model::DesignModel& m) : Form("FrmInpPp"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("受働抵抗");
  Resize(10500, 8100);
  SSTab1 = std::make_unique<TabStrip>(*this, "SSTab1");
  SSTab1->Move(120, 120, 10260, 6375);
  // The first four tabs are the tide levels in the order of the index t, which SetupPassiveGrid
  // uses for its headings and StorePassiveResistance for the model. Reordering these captions
  // alone would show values under the wrong tide.
  SSTab1->SetTabs({"L.W.L.", "H.W.L.", "任意潮位A", "任意潮位B", "受働土圧諸元"});
  for (int t = 0; t < 4; ++t) {
    InputGrid& g = AGridPpA.Load(t, SSTab1->Page(t));
    g.Move(180, 480, 8910, 4935);
  }
  AGridPpB = std::make_unique<InputGrid>(SSTab1->Page(4), "AGridPpB");
  AGridPpB->Move(180, 480, 9405, 4935);
  Label1 = std::make_unique<Label>(SSTab1->Page(4), "Label1");
  Label1->Move(480, 5640, 4600, 270);
  Label1->SetCaption("※ SW 受働土圧計算　0：計算しない  1：計算する");
  Frame2 = std::make_unique<Frame>(SSTab1->Page(4), "Frame2");
  Frame2->Move(5220, 5460, 3675, 795);
  Frame2->SetCaption("裏込めが水位で分かれる場合（漁港基準）");
  static const char* const h1[2] = {"γ/γ'の比率でh1を換算する", "換算しない（全て水中として計算）"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = Option2.Load(i, *Frame2);
    o.Move(120, 240 + 240 * i, 3400, 240);
    o.SetCaption(h1[i]);
  }
  Frame3 = std::make_unique<Frame>(*this, "Frame3");
  Frame3->Move(360, 6600, 3135, 1035);
  Frame3->SetCaption("受働抵抗を考慮した検討");
  static const char* const modes[3] = {"受働抵抗考慮しない", "裏込抵抗式で計算する",
                                       "入力値を使用する"};
  for (int i = 0; i < 3; ++i) {
    OptionButton& o = Option3.Load(i, *Frame3);
    o.Move(120, 240 + 250 * i, 2900, 250);
    o.SetCaption(modes[i]);
  }
  Frame1 = std::make_unique<Frame>(*this, "Frame1");
  Frame1->Move(3720, 6600, 2955, 855);
  Frame1->SetCaption("受働抵抗");
  static const char* const bearing[2] = {"支持力計算で考慮しない", "支持力計算で考慮する"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = Option1.Load(i, *Frame1);
    o.Move(120, 240 + 250 * i, 2700, 250);
    o.SetCaption(bearing[i]);
  }
  CommandButton& cancel = Cmd_End.Load(1, *this);
  cancel.Move(9240, 6660, 975, 435);
  cancel.SetCaption("取  消");
  cancel.Click = [this] { Cmd_End_Click(1); };
  CommandButton& end = Cmd_End.Load(0, *this);
  end.Move(9240, 7200, 975, 435);
  end.SetCaption("終  了");
  end.Click = [this] { Cmd_End_Click(0); };
  LoadEvent = [this] { Form_Load(); };
}

void FrmInpPp::Form_Load() { ShowPassiveResistance(); }

// Builds the grid of tide t with a label column and two columns, R and MR, for each of four
// situations, nine in all. Situation s takes columns 2s + 1 and 2s + 2, so situation 2 is in
// columns 5 and 6; StorePassiveResistance reads the cells back by the same rule.
void FrmInpPp::SetupPassiveGrid(int t) {
  static const char* const tides[4] = {"LWL", "HWL", "任意A", "任意B"};
  static const char* const situations[4] = {"常時", "地震時", "波圧時", "津波時"};
  InputGrid& g = AGridPpA(t);
  g.SetRedraw(false);
  g.Clear();
  g.SetRows(16);
  g.SetCols(9);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  std::string head = "検討点";
  for (int s = 0; s < 4; ++s) {
    std::string name = tides[t];
    name += "\r\n";
    name += situations[s];
    name += "\r\n";
    // Each pass appends two cells to the heading built so far, so after four passes it holds 1 + 4
    // * 2 = 9 cells, one per column.
    head = JoinCells({head, name + "R", name + "MR"});
  }
  g.SetRowText(0, head);
  g.SetRowHeight(0, 750);
  for (int r = 1; r <= 15; ++r) g.SetRowHeight(r, 270);
  g.SetColWidth(0, 1575);
  for (int k = 1; k <= 8; ++k) g.SetColWidth(k, k % 2 == 1 ? 850 : 950);
  for (int k = 1; k <= 8; ++k) g.SetColFormat(k, "0.000");  // as the rows are written
  g.SetGridName("Pp_KAJYU");
  // The grid has 15 data rows, so kPassiveSlots must not exceed 15 unless SetRows is raised with
  // it.
  for (int p = 0; p < kPassiveSlots; ++p) {
    g.SetRowText(p + 1, PassiveGridRow(m_, t, p));
    ColourRow(g, p + 1, p % 2 == 0 ? plat::MakeRgb(255, 255, 208) : kNoHighlight);
  }
  g.SetRedraw(true);
}

void FrmInpPp::SetupBackfillResistanceGrid() {
  InputGrid& g = *AGridPpB;
  g.SetRedraw(false);
  g.Clear();
  g.SetRows(16);
  g.SetCols(10);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetRowText(0, "検討点\tSW\t天端標高\t天端幅\t底面幅\tγ\tγ'\tφ\tδ\tk'");
  // The SW column keeps its typed text: the grid's display format would rewrite it
  // (1.5 shown as 2), and the store rounds the text as typed.
  g.SetRowHeight(0, 750);
  for (int r = 1; r <= 15; ++r) g.SetRowHeight(r, 270);
  g.SetColWidth(0, 1575);
  for (int k = 1; k <= 9; ++k) g.SetColWidth(k, 850);
  for (int k = 2; k <= 9; ++k) g.SetColFormat(k, "0.000");  // as the rows are written
  g.SetGridName("Pp_INF");
  for (int p = 0; p < kPassiveSlots; ++p) {
    g.SetRowText(p + 1, BackfillGridRow(m_, p));
    ColourRow(g, p + 1, p % 2 == 0 ? plat::MakeRgb(208, 255, 255) : kNoHighlight);
  }
  g.SetRedraw(true);
}

void FrmInpPp::ShowPassiveResistance() {
  for (int t = 0; t < 4; ++t) SetupPassiveGrid(t);
  SetupBackfillResistanceGrid();
  // A stored value outside the buttons selects none; the store then writes its fallback.
  auto select = [](ControlArray<OptionButton>& group, int16_t value) {
    // The test guards the lookup against a model value that has no button, such as 5.
    if (group.Exists(value)) group(value).SetValue(true);
  };
  select(Option3, m_.PassiveResistanceOn);
  select(Option1, m_.PassiveResistanceModeA);
  select(Option2, m_.PassiveResistanceModeB);
}

// Writes the five grids and the option groups to the model, or returns false with the model
// untouched. All SW cells are parsed into sw before the first assignment, so a bad one in the last
// row cannot leave earlier rows half stored.
bool FrmInpPp::StorePassiveResistance() {
  for (int t = 0; t < 4; ++t) AGridPpA(t).EndEdit();
  AGridPpB->EndEdit();
  std::array<int16_t, kPassiveSlots> sw{};
  for (int p = 0; p < kPassiveSlots; ++p) {
    const std::string text = AGridPpB->CellText(p + 1, 1);
    const auto v = BackfillSwFromCell(text);
    if (!v) {
      plat::MsgBox("受働土圧諸元 " + PassiveRowLabel(m_, p) + " の SW「" + text +
                       "」は扱えません。" + "\r\n" + "0 または 1 を入力して下さい。",
                   plat::Buttons::OK, plat::Icon::Exclamation, "受働抵抗");
      return false;
    }
    sw[p] = *v;
  }
  for (int p = 0; p < kPassiveSlots; ++p)
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        // The first index is 0 for R and 1 for MR.
        m_.PassiveResistanceValues[0][t][s][p] = ReadNumber(AGridPpA(t).CellText(p + 1, 2 * s + 1));
        m_.PassiveResistanceValues[1][t][s][p] = ReadNumber(AGridPpA(t).CellText(p + 1, 2 * s + 2));
      }
  for (int p = 0; p < kPassiveSlots; ++p) {
    model::PassiveResistanceRow& r = m_.PassiveResistanceRows[p];
    auto cell = [&](int col) { return ReadNumber(AGridPpB->CellText(p + 1, col)); };
    r.Switch = sw[p];
    r.Values[0] = cell(2);
    // The model order differs from the column order here: crest width in column 3 goes to
    // Values[2] and bottom width in column 4 to Values[1]. Assigning them in a plain loop would
    // swap the two widths.
    r.Values[2] = cell(3);
    r.Values[1] = cell(4);
    for (int k = 0; k < 4; ++k) r.SoilValues[k] = cell(5 + k);
    r.ApparentSeismicCoefficient = cell(9);
  }
  // With no button selected the last branch applies, so the fallback is 2 here and 1 in the two
  // modes below.
  m_.PassiveResistanceOn = Option3(0).Value() ? 0 : Option3(1).Value() ? 1 : 2;
  m_.PassiveResistanceModeA = Option1(0).Value() ? 0 : 1;
  m_.PassiveResistanceModeB = Option2(0).Value() ? 0 : 1;
  return true;
}

// 終了 is index 0 and unloads only when the store succeeds, so a refused SW can be corrected in the
// open form; index 1 unloads without storing.
void FrmInpPp::Cmd_End_Click(int index) {
  if (index == 0 && !StorePassiveResistance()) return;
  Unload();
}

}  // namespace dialogs
