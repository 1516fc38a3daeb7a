// frmHarbors: the Bishop-result input dialog.
#include <QTimer>

#include "checks_eccentric/hensin_completion.h"
#include "checks_eccentric/hsk_bishop.h"
#include "checks_eccentric/hsk_rows.h"
#include "checks_eccentric_forms/hsk_forms.h"
#include "dialogs/logic.h"
#include "modal.h"
#include "model/side_files.h"
#include "platform/message.h"
#include "platform/vb.h"
#include "platform_qt/clipboard.h"

namespace checks_eccentric {

using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::InputGrid;
using plat::qt::Label;
using plat::qt::TextBox;

namespace fs = std::filesystem;

namespace {

constexpr plat::Rgb kRed = plat::MakeRgb(255, 0, 0);

// Places of the 26 mound and soil boxes: x, y, and 0 the form, 1 the rubble frame, 2 the
// bearing-layer frame.
struct BoxPlace {
  int x, y, in;
};
// The place in this array is the index k shared by kSbbInputs, Lbl_Sbr, Txt_Sbr and the SbbValues,
// so entries can't be reordered to suit the layout. Positions inside a frame count from that
// frame.
constexpr BoxPlace kBoxes[model::kSbbCount] = {
    {5160, 6180, 0}, {5160, 6480, 0}, {2220, 6180, 0}, {2220, 6480, 0}, {2220, 5220, 0},
    {1200, 300, 1},  {1200, 600, 1},  {1200, 900, 1},  {1200, 1500, 1}, {1200, 1800, 1},
    {1200, 300, 2},  {1200, 600, 2},  {1200, 900, 2},  {1200, 1500, 2}, {1200, 1800, 2},
    {5160, 5580, 0}, {5160, 5880, 0}, {2220, 5580, 0}, {2220, 5880, 0}, {5160, 6840, 0},
    {5160, 7140, 0}, {2220, 6840, 0}, {2220, 7140, 0}, {2220, 7440, 0}, {1200, 1200, 1},
    {1200, 1200, 2}};

// Left edge of the label before box k; the constructor ends the label 30 short of the box. Box 0
// at x 5160 gives 3300 and a width of 5160 - 3300 - 30 = 1830; box 19 starts at 3240 and gets
// 1890.
int LabelX(int k, const BoxPlace& b) {
  if (b.in != 0) return 180;
  if (b.x == 5160) return k == 19 || k == 20 ? 3240 : 3300;
  return k >= 21 && k <= 23 ? 300 : 360;
}

Label& RedNote(plat::qt::ControlArray<Label>& a, int i, plat::qt::Parent p, int x, int y, int w,
               int h, const std::string& text) {
  Label& l = a.Load(i, p);
  l.Move(x, y, w, h);
  l.SetCaption(text);
  l.SetForeColor(kRed);
  l.SetFont("ＭＳ Ｐゴシック", 8, true);
  l.SetWordWrap(true);
  return l;
}

// The bordered label returned here becomes the parent of the RedNote texts, so it has to be made
// before them.
Label& NoteBox(plat::qt::ControlArray<Label>& a, int i, plat::qt::Parent p, int x, int y, int w,
               int h) {
  Label& l = a.Load(i, p);
  l.Move(x, y, w, h);
  l.SetBorder(true);
  return l;
}

// Only reports the failure. Whether to stop or go on is left to the caller: cmnClose_Click stops
// for the table file but goes on after the page and the typed-value file.
void CannotWrite(const std::string& file) {
  plat::MsgBox(file + " が作成できません。", plat::Buttons::OK, plat::Icon::Exclamation,
               model::kHskTitle);
}

}  // namespace

// Builds the controls and wires the handlers; what depends on the files is filled in by Form_Load.
// The figure view is needed only here, for base_level_, which Form_Load hands to ReadSbbValues.
frmHarbors::frmHarbors(model::DesignModel& m, const geometry::FigureView& view, fs::path folder)
    : Form("frmHarbors"), m_(m), folder_(std::move(folder)), base_level_(WallBaseLevel(m, view)) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("偏心傾斜荷重の検討 - ビショップ法結果入力");
  ResizeClient(11325, 9135);
  AGrid1 = std::make_unique<InputGrid>(*this, "AGrid1");
  AGrid1->Move(180, 120, 9855, 4335);
  AGrid1->CellEdited = [this] { OnBishopGridEdit(); };
  cmnClose = std::make_unique<CommandButton>(*this, "cmnClose");
  cmnClose->Move(10140, 3240, 1065, 480);
  cmnClose->SetCaption("終了");
  cmnClose->Click = [this] { cmnClose_Click(); };
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(10140, 3900, 1065, 480);
  Command1->SetCaption("取消");
  Command1->SetCancel(true);
  Command1->Click = [this] { Command1_Click(); };
  Label& t0 = lblT.Load(0, *this);
  t0.Move(300, 4560, 1700, 480);
  t0.SetCaption("円弧すべり結果を入力して下さい。");
  t0.SetWordWrap(true);
  Label& note = NoteBox(lblT, 2, *this, 2040, 4560, 5820, 480);
  RedNote(lblT, 1, note, 60, 0, 5700, 480,
          "前回の入力値をセットしていますが、諸元変更などで矛盾する場合があります。入力値を十分確認"
          "して下さい。");
  Command2 = std::make_unique<CommandButton>(*this, "Command2");
  Command2->Move(7980, 4560, 1995, 480);
  // No caption yet: it depends on the method in the table head, which Form_Load reads.
  Command2->Click = [this] { Command2_Click(); };
  Line1 = std::make_unique<Label>(*this, "Line1");
  Line1->Move(120, 5100, 11085, 15);
  Line1->SetBackColor(plat::MakeRgb(128, 128, 128));

  Frame1 = std::make_unique<Frame>(*this, "Frame1");
  Frame1->Move(6360, 5460, 2175, 2175);
  Frame1->SetCaption("基礎捨石");
  Frame2 = std::make_unique<Frame>(*this, "Frame2");
  Frame2->Move(8820, 5460, 2175, 2175);
  Frame2->SetCaption("支持層");
  for (int k = 0; k < model::kSbbCount; ++k) {
    const BoxPlace& b = kBoxes[k];
    plat::qt::Parent p = b.in == 1   ? plat::qt::Parent(*Frame1)
                         : b.in == 2 ? plat::qt::Parent(*Frame2)
                                     : plat::qt::Parent(*this);
    const int lx = LabelX(k, b);
    Label& l = Lbl_Sbr.Load(k, p);
    l.Move(lx, b.y + 30, b.x - lx - 30, 240);
    l.SetCaption(model::kSbbInputs[k].Label);
    l.SetFont("ＭＳ Ｐゴシック", 8);
    TextBox& t = Txt_Sbr.Load(k, p);
    // 855 wide (the form's 795): a three-digit strength ("100.000" kN/m2) reads whole.
    t.Move(b.x, b.y, 855, 270);
    t.SetAlignment(plat::qt::Align::Right);
    // k is captured by value because the handler runs long after the loop variable is gone.
    t.GotFocus = [this, k] { Txt_Sbr_GotFocus(k); };
    t.LostFocus = [this, k] { Txt_Sbr_LostFocus(k); };
  }
  for (int k : {0, 2})
    Txt_Sbr(k).SetToolTipText(
        "根固ブロックを考慮する場合、根固ブロック幅を含めない長さを入力して下さい");
  for (int k : {15, 17})
    Txt_Sbr(k).SetToolTipText(
        "被覆石を考慮する場合、「マウンド天端+被覆石厚さ」の標高を入力してください");

  CommandButton& b0 = Command3.Load(0, *this);
  b0.Move(9000, 7800, 2055, 555);
  b0.SetCaption("Belmoss2007用Bishopデータ(VRN)作成");
  b0.SetToolTipText("弊社システム「Belmoss2007 Ver2.0」用のデータファイルを作成します。");
  CommandButton& b1 = Command3.Load(1, *this);
  b1.Move(9000, 8460, 2055, 555);
  b1.SetToolTipText("弊社システム「Belmoss６ Ver1.0」用のデータファイルを作成します。");
  for (int i = 0; i < 2; ++i) Command3(i).SetFont("ＭＳ Ｐゴシック", 8);
  for (int i = 0; i < 2; ++i) Command3(i).Click = [this, i] { Command3_Click(i); };
  Label& n1 = NoteBox(Label2, 1, *this, 180, 7920, 8700, 360);
  RedNote(Label1, 2, n1, 60, 60, 8580, 270,
          "円弧中心領域は設定しませんので、「Belmoss６」で適切な範囲を設定して下さい。");
  Label& n0 = NoteBox(Label2, 0, *this, 180, 8280, 8700, 780);
  RedNote(Label1, 0, n0, 60, 60, 8580, 210, "H19部分係数法による検討の場合");
  RedNote(Label1, 1, n0, 120, 240, 8520, 510,
          "水平力H、載荷重qは部分係数を考慮した設計用値を出力しています。そのため、「Belmoss６」側"
          "で水平力H、載荷重qの部分係数を設定する必要はありません。");
  LoadEvent = [this] { Form_Load(); };
}

// Form_Load and SetupBishopGrid both ask here, so the warning about earlier results and the grid's
// rows follow the same rule.
bool frmHarbors::NoCheck(const model::HskRow& r) const {
  return BishopNoCheck(r.I, m_.BishopSmallInclinationReport);
}

// readable_ turns true only after the table is read; on failure ShowHarbors finds it false and
// never shows the dialog. The steps build on each other: table, typed values, case names, then the
// grid that shows them all.
void frmHarbors::Form_Load() {
  table_ = {};
  readable_ = false;
  if (!ReadHskTableOrSay(folder_, table_)) return;
  readable_ = true;
  LoadEvalItems(table_, Hensin());
  model::SbbValues sbb{};
  // A damaged file is reported but doesn't stop the load. The boxes are filled from sbb either
  // way, and an entry the read leaves alone shows as 0.000 because sbb starts zeroed.
  if (model::ReadSbbValues(m_, base_level_, sbb) == model::SbbStatus::Damaged)
    plat::MsgBox(model::SbbDamagedMessage(model::SbbPath(m_)), plat::Buttons::OK,
                 plat::Icon::Exclamation, model::kHskTitle);
  for (int k = 0; k < model::kSbbCount; ++k) Txt_Sbr(k).SetText(vb::Format(sbb[k], "0.000"));
  // The typed values of an untitled data set are never another data set's.
  if (m_.DataFileTitle != "無題") {
    // Takes the table's rows, which the test for entered results and the grid both use, so it has
    // to come before them.
    const SbfRead sbf = ReadSbfFile(SbfPath(m_), table_.Rows);
    if (!sbf.Message.empty())
      plat::MsgBox(sbf.Message, plat::Buttons::OK, plat::Icon::Exclamation, model::kHskTitle);
  }
  // The data changed since a result was entered: only where the grid offers one again.
  bool entered = false;
  // A BishopF of 0 counts as nothing entered.
  for (const model::HskRow& r : table_.Rows)
    entered = entered || (r.BishopF != 0 && !NoCheck(r) && model::HskLoadFormed(r));
  // The red note says the previous values were set: only when there were any.
  lblT(1).SetVisible(entered);
  lblT(2).SetVisible(entered);
  // The files are compared only when a result was entered; without one there is nothing that could
  // be out of date.
  if (entered && model::CompareJknFiles(m_, "ORG", "EDT"))
    plat::MsgBox(
        "前回「円弧すべり結果」を入力した際よりデータが更新されています。\r\n"
        "入力値は正しくない可能性がありますので確認して下さい。",
        plat::Buttons::OK, plat::Icon::Information, "Bishop結果");
  Command2->SetCaption(ClipboardButtonCaption(table_.Head.Method));
  // Has to precede SetupBishopGrid, which looks the names up by case number. The clipboard text
  // and the VRN export use them later.
  case_names_ = BuildCaseNames(m_, false, table_.Head.Method);
  Command3(1).SetCaption("Belmoss６用\r\nBishopデータ(VRN)作成");
  SetupBishopGrid();
}

// Table row k sits in grid row k + 1 under the heading row, and the six fixed columns leave only
// column 6, the F, for typing.
void frmHarbors::SetupBishopGrid() {
  InputGrid& g = *AGrid1;
  g.SetRedraw(false);
  g.SetRows(static_cast<int>(table_.Rows.size()) + 1);
  g.SetCols(7);
  g.SetFixedRows(1);
  g.SetFixedCols(6);
  const std::array<std::string, 7> heads =
      BishopGridHeaders(table_.Head.Method, m_.ResistanceRatioTerm);
  for (int c = 0; c < 7; ++c) g.SetCellText(0, c, heads[c]);
  g.SetRowHeight(0, 480);
  const int widths[7] = {2880, 900, 1140, 1140, 1140, 1140, 1140};
  for (int c = 0; c < 7; ++c) g.SetColWidth(c, widths[c]);
  for (int c = 2; c < 7; ++c) g.SetColAlignment(c, plat::qt::kAlignRightCenter);
  g.SetColFormat(6, "0.000");  // a typed F reads as the rows are written ("検討不要" stays)
  for (std::size_t k = 0; k < table_.Rows.size(); ++k) {
    const model::HskRow& r = table_.Rows[k];
    // A case number outside 0 to 15 gets a blank name instead of an index past the names: 15 is
    // looked up, 16 is not.
    const std::string name = r.CaseNo >= 0 && r.CaseNo < 16 ? case_names_[r.CaseNo] : "";
    g.SetRowText(static_cast<int>(k) + 1, BishopGridRowText(r, name, NoCheck(r)));
  }
  // A typed F under "検討不要" would put a verdict under the page's omitted sentence, and
  // one under "----" a verdict on a load the engine could not form.
  g.LockColumnWhen(6, 6, kNoCheck);
  g.LockColumnWhen(6, 6, kNoLoad);
  g.SetRedraw(true);
  // Copies are taken from the filled grid, not from the table, so a refused entry is replaced by
  // the very text the cell showed. f_cells_[0] belongs to grid row 1.
  f_cells_.clear();
  for (std::size_t k = 0; k < table_.Rows.size(); ++k)
    f_cells_.push_back(g.CellText(static_cast<int>(k) + 1, 6));
}

// Keeps an accepted F as the new fallback text, or puts the last accepted one back and returns the
// cursor to the cell.
void frmHarbors::OnBishopGridEdit() {
  InputGrid& g = *AGrid1;
  const int r = g.Row(), c = g.Col();
  // The heading row gives slot -1 and is turned away below, as is an edit before f_cells_ is
  // filled.
  const int slot = r - 1;
  if (c != 6 || slot < 0 || slot >= static_cast<int>(f_cells_.size())) return;
  std::string message;
  if (BishopTypedFOk(g.CellText(r, c), g.CellText(0, c), &message)) {
    f_cells_[slot] = g.CellText(r, c);
    return;
  }
  // Restored before the message opens, so the refused text is already gone from the grid while the
  // box is up.
  g.SetCellText(r, c, f_cells_[slot]);
  plat::MsgBox(message, plat::Buttons::OK, plat::Icon::Exclamation, model::kHskTitle);
  g.SetCurrentCell(r, c);
  g.SetFocus();
}

// One value per table row in table order, which is how BishopRewrite gets them. EndEdit comes
// first so that a cell still being edited is finished before it is read.
std::vector<double> frmHarbors::CollectBishopGrid() {
  AGrid1->EndEdit();
  std::vector<double> f;
  for (std::size_t k = 0; k < table_.Rows.size(); ++k)
    f.push_back(BishopCellValue(AGrid1->CellText(static_cast<int>(k) + 1, 6)));
  return f;
}

// The table file decides: if it can't be saved, table_ stays as it was and the user can try again.
// Failures after that are only reported, and the dialog still closes.
void frmHarbors::cmnClose_Click() {
  const model::HskTable rewrite = BishopRewrite(table_, CollectBishopGrid(), Hensin());
  if (!model::SaveHskTable(folder_ / model::kHskTableFile, rewrite)) {
    CannotWrite(model::kHskTableFile);
    return;  // the dialog stays open, nothing else is written
  }
  table_ = rewrite;
  const int page = m_.ChapterNumbers[15];
  if (CompleteHensinReport(folder_, page, rewrite, m_.ResistanceRatioTerm) == HensinStatus::Failed)
    CannotWrite(HensinPageBase(folder_, page).filename().string() + ".PDT");
  if (!WriteSbfFile(SbfPath(m_), rewrite.Rows)) CannotWrite(SbfPath(m_).string());
  Unload();
}

// Leaves without saving: F values typed since opening are dropped, but box values already written
// by a VRN button stay in their file.
void frmHarbors::Command1_Click() { Unload(); }

// Built from table_, not from the grid's cells; typed F values enter table_ only in
// cmnClose_Click.
void frmHarbors::Command2_Click() {
  plat::qt::SetClipboardText(BishopClipboardText(table_, case_names_));
}

void frmHarbors::Command3_Click(int index) {
  // The inputs are saved first, also when the export is then refused.
  model::SbbValues v{};
  // Val reads the leading number of the text, so an empty box counts as 0.
  for (int k = 0; k < model::kSbbCount; ++k) v[k] = vb::Val(Txt_Sbr(k).Text());
  if (!model::WriteSbbValues(model::SbbPath(m_), v)) CannotWrite(model::SbbPath(m_).string());
  vrn::RunBelmossButton(index, m_, table_.Head.Date, table_.Head.Time, BishopVrnRows(table_),
                        case_names_, v);
}

void frmHarbors::Txt_Sbr_GotFocus(int index) { Txt_Sbr(index).SelectAll(); }

void frmHarbors::Txt_Sbr_LostFocus(int index) {
  TextBox& t = Txt_Sbr(index);
  t.SetText(dialogs::ReformatNumberText(t.Text(), "0.000"));
}

// ---- opener

namespace {

// A function-local static exists from the first call on, whatever the order in which other statics
// are set up. It starts empty, which ShowEccentricModal takes as no hook.
std::function<void(plat::qt::Form&)>& Hook() {
  static std::function<void(plat::qt::Form&)> hook;
  return hook;
}

}  // namespace

void SetEccentricDialogShownHook(std::function<void(plat::qt::Form&)> hook) {
  Hook() = std::move(hook);
}

void ShowEccentricModal(plat::qt::Form& f, const plat::qt::Form* owner) {
  // Centred once the frame is known, at the first showing.
  f.SetStartUpPosition(
      owner ? plat::qt::StartUpPosition::CenterOwner : plat::qt::StartUpPosition::CenterScreen,
      owner);
  if (Hook()) {
    // Queued before ShowModal because that call blocks; the timer fires once the event loop runs,
    // with the form on screen. f is still alive then, as its owner waits in ShowModal.
    QTimer::singleShot(0, [&f] {
      Hook()(f);
      // The hook may have closed the form itself. If not, this unload ends ShowModal, which would
      // otherwise wait for a user.
      if (f.Loaded()) f.Unload(0);
    });
  }
  f.ShowModal();
}

// Load runs Form_Load, so Readable has its answer only after it. The form lives on this stack
// frame until the modal showing returns.
void ShowHarbors(model::DesignModel& m, const geometry::FigureView& view, const fs::path& folder,
                 plat::qt::Form* owner) {
  frmHarbors f(m, view, folder);
  f.Load();
  if (!f.Readable()) return;
  ShowEccentricModal(f, owner);
}

}  // namespace checks_eccentric
