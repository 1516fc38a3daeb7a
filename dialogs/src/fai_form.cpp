// frmFai: the internal friction angle from SPT N-values, with its plot.
#include "dialogs/forms.h"
#include "form_helpers.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace dialogs {

namespace {

// Estimates the internal friction angle from a table of elevations, N-values and unit weights, and
// plots the result. The form works on fai_, a copy of the model's record taken in Form_Load.
// Calculate reads the grid into a second copy, and only a successful calculation replaces fai_,
// from which the result grid and the plot are drawn. The model receives fai_ when the form is left
// by 終了. Option1 switches between one common unit weight and one per layer, which changes the
// layout and rebuilds both grids.
constexpr plat::Rgb kInputBand = plat::MakeRgb(255, 255, 208);
constexpr plat::Rgb kResultBand = plat::MakeRgb(208, 255, 255);
constexpr const char* kFaiTitle = "内部摩擦角の設定";

// Layout by unit-weight mode: form width, input grid width, then the lefts of Frame3,
// Frame2, Frame4, Command2(0) and Command2(1).
struct FaiLayout {
  int form, grid, frame3, frame2, frame4, end, cancel;
};
// The second row is the first with 800 added to each entry, the width SetupNValueGrid gives the
// unit weight column: the grid grows from 1950 to 2750 and everything to its right moves by as
// much. Changing that column width means changing this table.
constexpr FaiLayout kFaiLayouts[2] = {{10980, 1950, 2220, 5280, 3060, 7860, 9300},
                                      {11780, 2750, 3020, 6080, 3860, 8660, 10100}};

}  // namespace

frmFai::frmFai(model::DesignModel& m) : Form("frmFai"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption(kFaiTitle);
  Resize(10980, 8625);
  Frame1 = std::make_unique<Frame>(*this, "Frame1");
  Frame1->Move(120, 60, 4300, 660);
  Frame1->SetCaption("単位体積重量 (kN/m3)");
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = Option1.Load(i, *Frame1);
    o.Move(120 + 1260 * i, 300, 1200, 270);
    o.SetCaption(i == 0 ? "一括設定" : "各層で設定");
    o.Click = [this, i] { Option1_Click(i); };
  }
  Text1 = std::make_unique<TextBox>(*Frame1, "Text1");
  Text1->Move(2760, 270, 900, 300);
  NumberBox(*Text1, "0.00");
  PlaceLabel(Label4, 0, *this, 120, 840, 1500, 240, "入力項目");
  AGrd_Fai = std::make_unique<InputGrid>(*this, "AGrd_Fai");
  AGrd_Fai->Move(120, 1080, 1950, 4800);
  PlaceLabel(Label1, 1, *this, 120, 5970, 900, 300, "平均N値");
  Label& mean_n = PlaceLabel(Label2, 1, *this, 1020, 5940, 800, 330, "");
  mean_n.SetBorder(true);
  mean_n.SetAlignment(plat::qt::Align::Right);
  Frame3 = std::make_unique<Frame>(*this, "Frame3");
  Frame3->Move(2220, 780, 2900, 5520);
  PlaceLabel(Label4, 1, *Frame3, 0, 60, 1500, 240, "計算結果");
  FGrd_FaiC = std::make_unique<FlexGrid>(*Frame3, "FGrd_FaiC");
  FGrd_FaiC->Move(0, 300, 2750, 4800);
  PlaceLabel(Label1, 0, *Frame3, 900, 5190, 800, 300, "平均φ");
  Label& mean_phi = PlaceLabel(Label2, 0, *Frame3, 1700, 5160, 800, 330, "");
  mean_phi.SetBorder(true);
  mean_phi.SetAlignment(plat::qt::Align::Right);
  Frame2 = std::make_unique<Frame>(*this, "Frame2");
  Frame2->Move(5280, 60, 5000, 6300);
  Picture2 = std::make_unique<PictureBox>(*Frame2, "Picture2");
  Picture2->Move(0, 240, 4815, 6015);
  Picture1 = std::make_unique<PictureBox>(*Picture2, "Picture1");
  Picture1->Move(480, 360, 3855, 5295);
  Picture1->SetBackColor(plat::MakeRgb(255, 255, 255));
  PlaceLabel(Label3, 0, *Frame2, 2200, 0, 600, 240, "φ", true);
  PlaceLabel(Label3, 1, *Picture2, 0, 60, 480, 240, "標高");
  Picture2->Paint = [this] { Picture2_Paint(); };
  // The input and the result grid scroll together.
  AGrd_Fai->Scrolled = [this](int top, int) {
    // Scrolling one grid sets the other, whose own handler may then answer. The comparison ends
    // that exchange once both show the same top row.
    if (FGrd_FaiC->TopRow() != top) FGrd_FaiC->SetTopRow(top);
  };
  FGrd_FaiC->Scrolled = [this](int top, int) {
    if (AGrd_Fai->TopRow() != top) AGrd_Fai->SetTopRow(top);
  };
  Frame4 = std::make_unique<Frame>(*this, "Frame4");
  Frame4->Move(3060, 6420, 2160, 420);
  PlaceLabel(Label1, 2, *Frame4, 0, 60, 1000, 270, "φ採用値");
  Text2 = std::make_unique<TextBox>(*Frame4, "Text2");
  Text2->Move(1080, 30, 900, 300);
  NumberBox(*Text2, "0.0");
  // The adopted angle goes into fai_ at once and the plot is redrawn, so it can be tried out
  // without pressing 計算. The model is not written here.
  Text2->Change = [this] {
    FaiAdoptedPhi(fai_) = ReadNumber(Text2->Text());
    Picture2->Refresh();
  };
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(120, 6420, 1200, 420);
  Command1->SetCaption("計  算");
  Command1->Click = [this] { Command1_Click(); };
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = Command2.Load(i, *this);
    b.Move(i == 0 ? 7860 : 9300, 7560, 1200, 420);
    b.SetCaption(i == 0 ? "終  了" : "取 消");
    b.Click = [this, i] { Command2_Click(i); };
  }
  Label& box = Label5.Load(3, *this);
  box.Move(120, 6960, 7560, 1140);
  box.SetBorder(true);
  box.SetBackColor(kTipBack);
  static const char* const notes[4] = {"1 入力項目（標高、N値、単位体積重量）を入力して下さい。",
                                       "2 計算ボタンを押して下さい。各層のφと平均φが計算されます。",
                                       "3 平均φより、φの採用値を入力して下さい。",
                                       "入力項目1行目は「標高」のみ入力して下さい。"};
  // Index 3 is taken by the box behind the notes, so the fourth note uses 4.
  static const int note_index[4] = {0, 1, 2, 4};
  for (int i = 0; i < 4; ++i) {
    Label& l = PlaceLabel(Label5, note_index[i], *this, 180, 7000 + 265 * i, 7440, 255, notes[i]);
    l.SetFont("ＭＳ Ｐゴシック", 9, true);
    l.SetForeColor(plat::MakeRgb(0, 0, 255));
    l.SetBackColor(kTipBack);
  }
  LoadEvent = [this] { Form_Load(); };
}

void frmFai::Form_Load() {
  EndSw = 0;
  fai_ = m_.PhiEstimationWork;
  // A mode that no option shows opens as one unit weight per layer, so no weight is lost.
  if (fai_.TableSwitch != 0) fai_.TableSwitch = 1;
  Frame2->SetBorder(false);
  Frame3->SetBorder(false);
  Frame4->SetBorder(false);
  Picture2->SetBackColor(plat::MakeRgb(240, 240, 240));
  // Selecting the option runs Option1_Click, which lays out the form and fills both grids from
  // fai_. grid_ready_ is set only afterwards, so that this first pass does not try to save cells
  // from a grid not yet set up.
  Option1(fai_.TableSwitch).SetValue(true);
  grid_ready_ = true;
}

// Moves everything that depends on the width of the input grid. mode must be 0 or 1, as it indexes
// the table directly.
void frmFai::Layout(int mode) {
  const FaiLayout& l = kFaiLayouts[mode];
  Resize(l.form, Height());
  AGrd_Fai->SetWidth(l.grid);
  Frame3->SetLeft(l.frame3);
  Frame2->SetLeft(l.frame2);
  Frame4->SetLeft(l.frame4);
  Command2(0).SetLeft(l.end);
  Command2(1).SetLeft(l.cancel);
}

// Saves the typed cells, rebuilds the grids for the new mode and writes the cells back, because
// SetupNValueGrid fills them from fai_, which holds the last calculation and not later typing. The
// third column is saved even while hidden, so weights per layer survive a switch to the common
// weight and back.
void frmFai::Option1_Click(int index) {
  // The cells typed since the last 計算 stay when the layout changes.
  std::vector<std::array<std::string, 3>> typed;
  if (grid_ready_) {
    AGrd_Fai->EndEdit();
    for (int r = 1; r <= AGrd_Fai->DataRows(); ++r)
      typed.push_back(
          {AGrd_Fai->CellText(r, 0), AGrd_Fai->CellText(r, 1), AGrd_Fai->CellText(r, 2)});
  }
  Layout(index);
  SetupNValueGrid(index);
  // On the first pass typed is empty, and writing it back would blank the rows just filled from
  // the record.
  if (grid_ready_) {
    for (int r = 1; r <= kFaiInputRows; ++r)
      for (int k = 0; k < 3; ++k)
        AGrd_Fai->SetCellText(r, k, r <= static_cast<int>(typed.size()) ? typed[r - 1][k] : "");
  }
}

// Shows fai_ in both grids, the text boxes and the two mean values. The input grid and the result
// grid get the same row count and row heights, so that the shared scrolling keeps each layer on
// one line across them.
void frmFai::SetupNValueGrid(int mode) {
  InputGrid& g = *AGrd_Fai;
  g.SetRedraw(false);
  g.Clear();
  g.SetRows(kFaiInputRows + 1);
  g.SetCols(3);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  g.SetRowText(0, "標高\tＮ値\t単重");
  for (int k = 0; k < 3; ++k) g.SetColWidth(k, 800);
  g.SetColFormat(0, "0.00");
  g.SetColFormat(1, "0.0");
  g.SetColFormat(2, "0.00");
  // The weight column is hidden and not removed when one weight serves all layers, so cell indexes
  // are the same in both modes.
  g.SetColVisible(2, mode == 1);
  g.SetRowHeight(0, 400);
  for (int r = 1; r <= kFaiInputRows; ++r) {
    g.SetRowHeight(r, 270);
    ColourRow(g, r, r % 2 == 0 ? kInputBand : kNoHighlight);
  }
  g.SetGridName("φ→N");
  // Limits a stored count to the rows the grid has; a negative one shows no rows.
  const int n = std::clamp<int>(fai_.TableRowCount, 0, kFaiInputRows);
  const auto& t = fai_.TableColumns;
  for (int r = 1; r <= n; ++r) {
    const auto& row = t[r - 1];
    const std::string elevation = vb::Format(row[kFaiElevation], "0.00");
    // The first row carries an elevation alone, so its other cells show dashes, as the first
    // result row does below.
    g.SetRowText(r, r == 1 ? JoinCells({elevation, "---", "---"})
                           : JoinCells({elevation, vb::Format(row[kFaiN], "0.0"),
                                        vb::Format(row[kFaiWeight], "0.00")}));
  }
  g.SetRedraw(true);

  FlexGrid& f = *FGrd_FaiC;
  f.SetRedraw(false);
  f.Clear();
  f.SetRows(kFaiInputRows + 1);
  f.SetCols(3);
  f.SetFixedRows(1);
  f.SetFixedCols(0);
  f.SetRowText(0, "層厚\t有効土被り圧\tφ");
  f.SetHeaderAlignment(plat::qt::kAlignCenterCenter);
  for (int k = 0; k < 3; ++k) f.SetColWidth(k, 800);
  f.SetRowHeight(0, 400);
  f.SetDefaultRowHeight(270);
  f.SetWordWrap(true);
  for (int r = 1; r <= kFaiInputRows; ++r) f.SetRowHeight(r, 270);
  f.SetRowText(1, "---\t---\t---");
  // Record row i goes to grid row i + 1, starting at 1: with n = 4, rows 1 to 3 of the record fill
  // grid rows 2 to 4.
  for (int i = 1; i < std::max(n, 1); ++i)
    f.SetRowText(
        i + 1, JoinCells({vb::Format(t[i][kFaiThickness], "0.00"),
                          vb::Format(t[i][kFaiSigma], "0.00"), vb::Format(t[i][kFaiPhi], "0.0")}));
  for (int r = 2; r <= kFaiInputRows; r += 2) ColourRow(f, r, kResultBand);
  f.SetCurrentCell(1, 0);
  f.SetRedraw(true);

  Text1->SetText(vb::Format(FaiCommonWeight(fai_), "0.00"));
  Text2->SetText(vb::Format(FaiAdoptedPhi(fai_), "0.0"));
  Label2(0).SetCaption(vb::Format(FaiMeanPhi(fai_), "0.0"));
  Label2(1).SetCaption(vb::Format(FaiMeanN(fai_), "0.0"));
}

// Fills a record from the screen, clearing it first so that no earlier results remain next to new
// input. The caller passes a copy, since the record is overwritten before anything has been
// checked.
void frmFai::ReadNValueGrid(model::PhiEstimation& into) {
  ClearFaiRecord(into);
  AGrd_Fai->EndEdit();
  const int n = std::min(AGrd_Fai->DataRows(), kFaiInputRows);
  for (int r = 1; r <= n; ++r) {
    auto& row = into.TableColumns[r - 1];
    row[kFaiElevation] = ReadNumber(AGrd_Fai->CellText(r, 0));
    row[kFaiN] = ReadNumber(AGrd_Fai->CellText(r, 1));
    row[kFaiWeight] = ReadNumber(AGrd_Fai->CellText(r, 2));
  }
  into.TableRowCount = static_cast<int16_t>(n);
  FaiCommonWeight(into) = ReadNumber(Text1->Text());
  into.TableSwitch = Option1(0).Value() ? 0 : 1;
  // The common weight replaces whatever the hidden column holds, so the calculation can read a
  // weight per row in either mode.
  if (into.TableSwitch == 0)
    for (int i = 0; i < n; ++i) into.TableColumns[i][kFaiWeight] = FaiCommonWeight(into);
  FaiAdoptedPhi(into) = ReadNumber(Text2->Text());
}

// Reads and calculates in a copy and takes it over only on success. After an error the message is
// shown, false is returned, and fai_ with its results and plot stays at the last good state.
bool frmFai::Calculate() {
  model::PhiEstimation work = fai_;
  ReadNValueGrid(work);
  if (auto error = CalcFaiFromN(work, m_)) {
    plat::MsgBox(*error, plat::Buttons::OK, plat::Icon::Exclamation, kFaiTitle);
    return false;
  }
  fai_ = work;
  return true;
}

// Refills the grids from the new fai_, which also rewrites the typed numbers in their display
// format, and then redraws the plot.
void frmFai::Command1_Click() {
  if (!Calculate()) return;
  SetupNValueGrid(fai_.TableSwitch);
  Picture2->Refresh();
}

// EndSw is -1 only when the record was stored, and 0 after a cancel or while a failed calculation
// keeps the form open.
void frmFai::Command2_Click(int index) {
  EndSw = 0;
  if (index == 0) {
    // 終了 keeps what the grid shows, calculated.
    if (!Calculate()) return;
    m_.PhiEstimationWork = fai_;
    EndSw = -1;
  }
  Unload();
}

// Draws from fai_, so cells typed since the last calculation do not appear in the plot until they
// are calculated.
void frmFai::Picture2_Paint() { DrawFaiPlot(fai_, m_, Picture1->Canvas(), Picture2->Canvas()); }

}  // namespace dialogs
