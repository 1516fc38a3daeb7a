// frmSuberi: the straight-line sliding dialog.
#include "checks_sliding_forms/frm_suberi.h"

#include <QFontMetrics>
#include <QTableWidget>
#include <algorithm>
#include <ctime>

#include "checks_sliding/sliding_files.h"
#include "checks_sliding/sliding_report.h"
#include "checks_sliding_forms/sliding_vrn.h"
#include "dialogs/logic.h"
#include "mainwindow/life_cycle.h"
#include "platform/message.h"
#include "platform/number_box.h"
#include "platform/vb.h"

namespace sliding {
namespace {

using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::OptionButton;
using plat::qt::TextBox;

// Boxes of factors show two decimals, the others three.
const char* BoxPattern(int k) { return k == 13 || k == 14 || k >= 21 ? "0.00" : "0.000"; }

// Box and label carry separate indices, since they run apart for the foot-protection blocks: box
// 15 goes with label 19, box 17 with label 15.
struct BoxPlace {
  int box, label;  // Txt_Sbr and its Lbl_Sbr
  int x, y;        // the label's corner; the box stands 1980 to its right
  const char* caption;
};

// Twips. The lowest row starts at 4620 + 6×345 = 6690 and its boxes end at 6990, just above Frame1
// at 7080.
constexpr int kRow0 = 4620, kRowStep = 345;
// The three columns under the grid: wall base and land side, sea side, rubble; the
// foot-protection blocks in the rows below (land side, sea side, unit weights).
constexpr BoxPlace kPlaces[] = {
    {0, 0, 120, kRow0, "壁体底面高"},
    {1, 1, 120, kRow0 + kRowStep, "捨石天端高（陸側）"},
    {2, 2, 120, kRow0 + 2 * kRowStep, "捨石下端高（陸側）"},
    {3, 3, 120, kRow0 + 3 * kRowStep, "法肩幅      （陸側）"},
    {4, 4, 120, kRow0 + 4 * kRowStep, "捨石法勾配（陸側） 1："},
    {9, 9, 3720, kRow0 + kRowStep, "捨石天端高（海側）"},
    {10, 10, 3720, kRow0 + 2 * kRowStep, "捨石下端高（海側）"},
    {11, 11, 3720, kRow0 + 3 * kRowStep, "法肩幅      （海側）"},
    {12, 12, 3720, kRow0 + 4 * kRowStep, "捨石法勾配（海側） 1："},
    {5, 5, 7320, kRow0 + kRowStep, "捨石 φ"},
    {6, 6, 7320, kRow0 + 2 * kRowStep, "捨石 γ （飽和）"},
    {7, 7, 7320, kRow0 + 3 * kRowStep, "捨石 γ’（水中）"},
    {15, 19, 120, kRow0 + 5 * kRowStep, "根固ブロックB（陸側）"},
    {16, 20, 120, kRow0 + 6 * kRowStep, "根固ブロックH（陸側）"},
    {17, 15, 3720, kRow0 + 5 * kRowStep, "根固ブロックB（海側）"},
    {18, 16, 3720, kRow0 + 6 * kRowStep, "根固ブロックH（海側）"},
    {19, 17, 7320, kRow0 + 5 * kRowStep, "根固ブロック γ （飽和）"},
    {20, 18, 7320, kRow0 + 6 * kRowStep, "根固ブロック γ’（水中）"},
    {8, 8, 2160, 7140, "設計震度"},
};

// Rows of Frame1: the situation and its boxes in the columns m (or Fa, γR), γR, γS.
struct FactorRow {
  int label;
  const char* caption;
  int boxes[3];
};
// These 12 boxes and the 19 of kPlaces make up indices 0 to 30 without gap or repeat. The loops
// over 31 boxes rely on that, so a box taken out of one table must appear in the other.
constexpr FactorRow kFactorRows[] = {{13, "常　時", {13, 23, 27}},
                                     {14, "地震時", {14, 24, 28}},
                                     {21, "波圧時", {21, 25, 29}},
                                     {22, "津波時", {22, 26, 30}}};

// Together 10320 twips in a grid of 10695; the small remainder is what wider numbers can use
// before the label column has to shrink.
constexpr int kGridWidths[kGridCols] = {2280, 840, 900, 900, 840, 840, 900, 900, 840, 1080};
// Pixels a cell keeps free beside its text (the frame and both margins).
constexpr int kCellPadding = 10;

void Warn(const std::string& text, const std::string& title) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::Exclamation, title);
}

}  // namespace

// Narrows the base grid's rule and does not replace it: a cell that InputGrid refuses stays closed
// in columns 2 and 3 as well.
bool SlidingGrid::CellEditable(int row, int col) const {
  return (col == 2 || col == 3) && InputGrid::CellEditable(row, col);
}

// Builds the controls and connects their events; the files are read later, in Form_Load. m is kept
// as a reference and must outlive the dialog, while the wall base is worked out here once and
// serves as a default. An unknown base becomes 0.
frmSuberi::frmSuberi(const model::DesignModel& m, const geometry::FigureView& view,
                     std::filesystem::path program_folder)
    : Form("frmSuberi"), m_(m), folder_(std::move(program_folder)) {
  const dialogs::ReductionFrame extents = dialogs::ReductionFrameOf(m, view);
  base_level_ = extents.base_known ? extents.base : 0.0;
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("直線すべりの検討");
  Resize(10920, 9015);

  QELGrd = std::make_unique<SlidingGrid>(*this, "QELGrd");
  QELGrd->Move(60, 60, 10695, 4455);
  // One row more than the load rows, for the header in row 0; load row i therefore stands in grid
  // row i + 1 throughout.
  QELGrd->SetRows(kSlidingRows + 1);
  QELGrd->SetCols(kGridCols);
  QELGrd->SetFixedRows(1);
  QELGrd->SetFixedCols(2);
  QELGrd->SetRowHeight(0, 270);
  for (int c = 0; c < kGridCols; ++c) {
    QELGrd->SetColWidth(c, kGridWidths[c]);
    if (c >= 2) {
      QELGrd->SetColAlignment(c, plat::qt::kAlignRightCenter);
      QELGrd->SetColFormat(c, "0.000");
    }
  }

  for (const BoxPlace& p : kPlaces) {
    Label& l = Lbl_Sbr.Load(p.label, *this);
    l.Move(p.x, p.y + 30, 1980, 270);
    l.SetCaption(p.caption);
    TextBox& t = Txt_Sbr.Load(p.box, *this);
    t.Move(p.x + 1980, p.y, 1080, 300);
  }

  Frame1 = std::make_unique<Frame>(*this, "Frame1");
  Frame1->Move(120, 7080, 1875, 1740);
  for (int c = 0; c < 3; ++c) {
    // The three column heads stay without caption here, because their texts depend on the method,
    // which is known only after the load table is read.
    Label& l = Lbl_Sbr.Load(23 + c, *Frame1);
    l.Move(795 + 780 * c, 240, 720, 240);
    l.SetAlignment(plat::qt::Align::Center);
  }
  for (int r = 0; r < 4; ++r) {
    const FactorRow& row = kFactorRows[r];
    Label& l = Lbl_Sbr.Load(row.label, *Frame1);
    l.Move(120, 540 + 300 * r, 660, 240);
    l.SetCaption(row.caption);
    for (int c = 0; c < 3; ++c) {
      TextBox& t = Txt_Sbr.Load(row.boxes[c], *Frame1);
      t.Move(795 + 780 * c, 510 + 300 * r, 720, 285);
    }
  }
  // Must follow both loops that load the boxes, as it reaches each index from 0 to 30. k is
  // captured by value because the handlers run long after the loop has ended.
  for (int k = 0; k < 31; ++k) {
    TextBox& t = Txt_Sbr(k);
    t.SetAlignment(plat::qt::Align::Right);
    t.GotFocus = [this, k] { Txt_Sbr_GotFocus(k); };
    t.LostFocus = [this, k] { Txt_Sbr_LostFocus(k); };
  }

  Frame2 = std::make_unique<Frame>(*this, "Frame2");
  Frame2->Move(3720, 7560, 2160, 1020);
  Frame2->SetCaption("すべり開始位置");
  static const char* const starts[2] = {"壁体底面端部", "荷重分布幅端部"};
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = Opt_Sbr.Load(i, *Frame2);
    o.Move(180, 270 + 330 * i, 1860, 300);
    o.SetCaption(starts[i]);
  }

  static const char* const notes[2] = {
      "計算結果値Ｖ、Ｈを変更し計算できますが、変更した内容は保存されませんので注意して下さい。",
      "部分係数法の場合、V、H、B、b' は特性値による結果です。"};
  for (int i = 0; i < 2; ++i) {
    Label& l = Label1.Load(i, *this);
    l.Move(6060, 7140 + 600 * i, 3300, 585);  // three lines of the first note
    l.SetCaption(notes[i]);
    l.SetWordWrap(true);
    l.SetForeColor(plat::MakeRgb(0, 0, 255));
  }
  Command3 = std::make_unique<CommandButton>(*this, "Command3");
  Command3->Move(6060, 8400, 3300, 420);
  Command3->SetCaption("Belmoss６用 直線すべりデータ(VRN)作成");
  Command3->SetFont("ＭＳ Ｐゴシック", 8);
  Command3->SetToolTipText("弊社システム「Belmoss６ Ver1.0」用のデータファイルを作成します。");
  Command3->SetEnabled(SlidingVrnAvailable());
  Command3->Click = [this] { Command3_Click(); };
  Command2 = std::make_unique<CommandButton>(*this, "Command2");
  Command2->Move(9540, 7200, 1200, 555);
  Command2->SetCaption("計  算");
  Command2->SetDefault(true);  // Enter in a box calculates
  Command2->Click = [this] { Command2_Click(); };
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(9540, 8040, 1200, 555);
  Command1->SetCaption("終  了");
  Command1->Click = [this] { Command1_Click(); };
  LoadEvent = [this] { Form_Load(); };
}

// Put together at each call from the data set's current ExportBase, so reading and writing agree
// on the file.
std::filesystem::path frmSuberi::InputsFile() const {
  return std::filesystem::path(m_.ExportBase + kSlidingInputsExt);
}

// Loads in the order of dependence: the load table first, since its header gives the method for
// the labels, the grid heads and the frame; then the inputs, and last the display.
void frmSuberi::Form_Load() {
  ResetSlidingCases(records_);
  const SlidingLoadResult loads =
      ReadSlidingLoads(folder_, records_.header, records_.rows, records_.count);
  if (loads.status == SlidingLoadStatus::Damaged) {
    Warn(loads.message, kSlidingTitle);
    // Leaves boxes and grid unfilled; whoever opens the dialog has to ask Usable() before showing
    // it.
    usable_ = false;
    return;
  }
  // A missing table is only announced, and loading goes on, unlike a damaged one.
  if (loads.status == SlidingLoadStatus::Missing)
    plat::MsgBox(loads.message, plat::Buttons::OK, plat::Icon::None, "Error");
  records_.labels = BuildSlidingCaseLabels(m_, records_.header.Method);

  SlidingInputs in = SlidingDefaults(base_level_);
  // An untitled data set does not look for an inputs file and starts from the defaults.
  if (!mainwindow::IsUntitled(m_)) {
    // Read into a copy, so whatever a damaged file has put there is dropped and the defaults are
    // shown.
    SlidingInputs read = in;
    const SlidingInputsStatus s = ReadSlidingInputs(InputsFile(), read);
    if (s == SlidingInputsStatus::Read) in = read;
    if (s == SlidingInputsStatus::Damaged)
      Warn(SlidingInputsDamagedMessage(InputsFile().filename().string()), kSlidingTitle);
  }
  ShowInputs(in);
  FillSlidingGrid();
  LayOutFrame1();
}

void frmSuberi::ShowInputs(const SlidingInputs& in) {
  const std::array<double, 31> boxes = BoxValues(in);
  for (int k = 0; k < 31; ++k) Txt_Sbr(k).SetText(vb::Format(boxes[k], BoxPattern(k)));
  // Every start point other than 0 selects the second button; StoreInputs turns the choice back
  // into 0 or 1.
  Opt_Sbr(in.StartPoint == 0 ? 0 : 1).SetValue(true);
}

// The reverse of ShowInputs. It judges nothing, so the calculation calls it only after
// CheckSlidingTexts has accepted the box texts.
SlidingInputs frmSuberi::StoreInputs() const {
  std::array<double, 31> boxes{};
  for (int k = 0; k < 31; ++k) boxes[k] = vb::Val(Txt_Sbr(k).Text());
  SlidingInputs in;
  SetBoxValues(in, boxes);
  in.StartPoint = Opt_Sbr(0).Value() ? 0 : 1;
  return in;
}

// Fits the factor frame to the method: caption, width and up to three columns, where a column with
// an empty head hides its label.
void frmSuberi::LayOutFrame1() {
  const SlidingFrameLayout f = FrameLayout(records_.header.Method);
  Frame1->SetCaption(f.caption);
  Frame1->SetWidth(f.width);
  for (int c = 0; c < 3; ++c) {
    Lbl_Sbr(23 + c).SetCaption(f.columns[c]);
    Lbl_Sbr(23 + c).SetVisible(!f.columns[c].empty());
  }
  // Boxes 23 to 30 are the second and third columns of all four rows; the first column (13, 14, 21
  // and 22) is in use with every method.
  for (int k = 23; k <= 30; ++k) {
    Txt_Sbr(k).SetEnabled(f.h30_boxes);
    Txt_Sbr(k).SetVisible(f.h30_boxes);
  }
}

// Rewrites the whole grid from records_, so V or H typed since the last TakeGridLoads would be
// lost here. Redrawing is held back until the widths are settled.
void frmSuberi::FillSlidingGrid() {
  QELGrd->SetRedraw(false);
  const auto header = SlidingGridHeader(records_.header.Method, m_.ResistanceRatioTerm);
  for (int c = 0; c < kGridCols; ++c) QELGrd->SetCellText(0, c, header[c]);
  const std::vector<SlidingGridRow> rows = SlidingGridRows(records_);
  for (int r = 1; r <= kSlidingRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    if (i < rows.size()) {
      QELGrd->SetRowText(r, rows[i].text);
      QELGrd->SetCellForeColor(r, kGridCols - 1, rows[i].value_colour);
    } else {
      // Rows beyond the data are cleared, so that nothing of a longer earlier filling remains.
      for (int c = 0; c < kGridCols; ++c) QELGrd->SetCellText(r, c, "");
    }
  }
  FitGridColumns();
  QELGrd->SetRedraw(true);
}

// A column keeps its width unless a value needs more: then it widens to the widest one,
// so that every number shows whole; the label column gives back what the grid then lacks,
// down to the width of its own longest label.
void frmSuberi::FitGridColumns() {
  const QFontMetrics fm(QELGrd->Table()->font());
  // Width of the widest text in column c, the header row included, with the padding added in
  // pixels before the change to twips.
  auto need = [&](int c) {
    int px = 0;
    for (int r = 0; r <= kSlidingRows; ++r)
      px = std::max(px, fm.horizontalAdvance(QString::fromStdString(QELGrd->CellText(r, c))));
    return plat::qt::PixelsToTwips(px + kCellPadding);
  };
  int total = 0;
  for (int c = 1; c < kGridCols; ++c) {
    // Column 1 keeps its set width; only the number columns from 2 on may grow.
    const int w = c >= 2 ? std::max(kGridWidths[c], need(c)) : kGridWidths[c];
    QELGrd->SetColWidth(c, w);
    total += w;
  }
  const int room = plat::qt::PixelsToTwips(QELGrd->Table()->viewport()->width());
  int first = kGridWidths[0];
  // With room = 10400 and the other columns at 8200, the label column gets 2200 in place of 2280,
  // unless its longest label needs more. A viewport that has no width yet changes nothing.
  if (room > 0 && total + first > room) first = std::max(need(0), room - total);
  // Caps the label column at its set width, even when a longer label would ask for more.
  QELGrd->SetColWidth(0, std::min(first, kGridWidths[0]));
}

// Closes a cell still being edited first, as its new text would otherwise be missed. Only the rows
// that hold loads are taken, without any check of the texts.
void frmSuberi::TakeGridLoads() {
  QELGrd->EndEdit();
  for (int i = 0; i < records_.count; ++i) {
    records_.rows[i].V = vb::Val(QELGrd->CellText(i + 1, 2));
    records_.rows[i].H = vb::Val(QELGrd->CellText(i + 1, 3));
  }
}

// Runs three checks in turn: the texts, the mound layers, then the inputs together with the typed
// loads. Each one warns and returns with records_ unchanged. Only after the last are loads and
// inputs stored, the results calculated and the files written.
void frmSuberi::Command2_Click() {
  // Texts first: a box or a typed V or H that is no number or out of its range is named,
  // before anything is calculated or written.
  QELGrd->EndEdit();
  std::array<std::string, 31> texts;
  for (int k = 0; k < 31; ++k) texts[k] = Txt_Sbr(k).Text();
  std::vector<std::array<std::string, 2>> loads;
  for (int i = 0; i < records_.count; ++i)
    loads.push_back({QELGrd->CellText(i + 1, 2), QELGrd->CellText(i + 1, 3)});
  if (const auto problem = CheckSlidingTexts(texts, loads, records_)) {
    Warn(problem->message, kInputCheckTitle);
    // A problem in a box carries its index and gets the focus; a negative index means that the
    // fault lies in the grid, at the given row and column.
    if (problem->box >= 0)
      Txt_Sbr(problem->box).SetFocus();
    else
      QELGrd->SetCurrentCell(problem->row, problem->col);
    return;
  }
  std::array<double, 31> boxes{};
  for (int k = 0; k < 31; ++k) boxes[k] = vb::Val(Txt_Sbr(k).Text());
  if (!MoundLayersThick(boxes)) {
    Warn(kMoundWarning, kInputCheckTitle);
    return;
  }
  // The rows are checked with the V and H typed into the grid, before anything changes.
  SlidingRecords trial = records_;
  QELGrd->EndEdit();
  // The typed loads go into the trial copy, so a refusal leaves the stored rows as they were at
  // the last calculation.
  for (int i = 0; i < trial.count; ++i) {
    trial.rows[i].V = vb::Val(QELGrd->CellText(i + 1, 2));
    trial.rows[i].H = vb::Val(QELGrd->CellText(i + 1, 3));
  }
  trial.inputs = StoreInputs();
  const std::string refusal = CheckSlidingInputs(m_, trial.inputs, trial.rows, trial.count,
                                                 trial.header.Method, trial.labels);
  if (!refusal.empty()) {
    Warn(refusal, kInputCheckTitle);
    return;
  }
  // Has to come before FillSlidingGrid below, which would otherwise put the old V and H back over
  // the typed ones.
  TakeGridLoads();
  records_.inputs = trial.inputs;
  CalcStraightSliding(m_, records_.inputs, records_.rows, records_.count, records_.header.Method,
                      records_.results);
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  // tm_year counts from 1900 and tm_mon from 0: 125 becomes year 25, and month 0 becomes 1.
  records_.CheckedDate = {static_cast<int16_t>(t.tm_year % 100), static_cast<int16_t>(t.tm_mon + 1),
                          static_cast<int16_t>(t.tm_mday)};
  records_.CheckedTime = {static_cast<int16_t>(t.tm_hour), static_cast<int16_t>(t.tm_min),
                          static_cast<int16_t>(t.tm_sec)};
  FillSlidingGrid();
  // The report, the inputs and the results are written independently; a file that fails gets its
  // own warning and the others are still tried. The calculated values are in the grid by then.
  for (const std::string& file : WriteSlidingReport(folder_, m_, records_))
    Warn(CannotWriteMessage(file), kSlidingTitle);
  if (!WriteSlidingInputs(InputsFile(), records_.inputs))
    Warn(CannotWriteMessage(InputsFile().filename().string()), kSlidingTitle);
  if (!WriteSlidingResults(folder_ / kSlidingResultsFile, records_))
    Warn(CannotWriteMessage(kSlidingResultsFile), kSlidingTitle);
}

// Hands over the V and H now in the grid but calculates nothing, so records_.results stay those of
// the last calculation.
void frmSuberi::Command3_Click() {
  TakeGridLoads();
  WriteSlidingVrn(*this);
}

void frmSuberi::Command1_Click() { Unload(); }

void frmSuberi::Txt_Sbr_GotFocus(int index) { Txt_Sbr(index).SelectAll(); }

// Brings the text into the box's own pattern on leaving, two decimals for a factor such as box 13
// and three for a level such as box 0.
void frmSuberi::Txt_Sbr_LostFocus(int index) {
  TextBox& t = Txt_Sbr(index);
  t.SetText(plat::ReformatNumberBox(t.Text(), BoxPattern(index)));
}

}  // namespace sliding
