// FrmBlkNin: controls, opening, preview and buttons of the polygon block dialog; the
// rules live in nin_logic.
#include "blocks/polygon/frm_blk_nin.h"

#include "blocks/block_dialog.h"
#include "blocks/dialog_parts.h"
#include "blocks/rect/kuk_logic.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace blocks {

namespace {
constexpr const char* kPointFormat = "##0.000";  // the points' X and Y in the grid
}  // namespace

using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::PictureBox;
using plat::qt::TextBox;

// A stored block with too many points is refused before the form is made: NinEntriesOf reads no
// more than kNinMaxPoints, so storing it again would drop the rest. A new block has nothing to
// test.
void ShowPolygonDialog(model::DesignModel& m, geometry::FigureView& view,
                       geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                       int) {
  const model::PolygonPart& p = m.Blocks[view.CurrentBlock].Polygon;
  if (!register_new && RefuseOverGrid("構成点", "点", p.PointCount, kNinMaxPoints)) return;
  FrmBlkNin dialog(m, view, work, register_new);
  ShowCentred(dialog, owner);
}

// The block to edit is fixed by view.CurrentBlock at this moment; Form_Load reads slot_ and
// cmd_NB_Click writes it.
FrmBlkNin::FrmBlkNin(model::DesignModel& m, geometry::FigureView& view,
                     geometry::FillWorkTable& work, bool register_new)
    : Form("FrmBlkNin"), m_(m), work_(work), slot_(view.CurrentBlock), register_new_(register_new) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  Build();
  LoadEvent = [this] { Form_Load(); };
  QueryUnload = [](bool&, int) {};  // the close box stores nothing
}

// The txt_NB numbers are also the positions in NinEntries::nb: 0 name, 1 to 3 saturated, wet and
// submerged unit weight, 4 and 5 reference X and Y, 6 and 7 the two lengths. Form_Load, Entries
// and NinStoreBlock depend on this order.
void FrmBlkNin::Build() {
  SetCaption("任意形状ブロックの詳細設定");
  pic_NB = std::make_unique<PictureBox>(*this, "pic_NB");
  pic_NB->Move(60, 60, 6540, 6540);
  pic_NB->SetBackColor(plat::QBColor(0));
  pic_NB->Paint = [this] { pic_NB_Paint(); };
  pic_NB->MouseMove = [this](int, int, double x, double y) { pic_NB_MouseMove(x, y); };
  // A locked box inside the picture, along its lower edge, where pic_NB_MouseMove writes the
  // pointer's coordinates.
  Text1 = std::make_unique<TextBox>(*pic_NB, "Text1");
  Text1->Move(0, 6540 - 300, 2400, 300);
  Text1->SetBackColor(plat::QBColor(0));
  Text1->SetForeColor(plat::QBColor(15));
  Text1->SetBorder(false);
  Text1->SetLocked(true);
  PlaceCaption(Label2, 0, *this, 60, 6660, 6540,
               "※構成点座標は、ブロック配置基準からの相対座標を入力して下さい。");

  Frame& f = fra_NB.Load(0, *this);
  f.SetCaption("ﾌﾞﾛｯｸ設定");
  f.Move(6720, 0, 3780, 3780);
  PlaceCaption(lbl_NB, 0, f, 120, 300, 900, "名    称");
  TextBox& name = txt_NB.Load(0, f);
  name.Move(1080, 240, 2580, 300);
  name.SetMaxLength(16);
  MakeEntryBox(name, nullptr);
  PlaceCaption(lbl_NB, 1, f, 120, 660, 3400, "単位体積重量        (kN/m3)");
  const char* uw[3] = {"飽和", "湿潤", "水中"};
  for (int k = 1; k <= 3; ++k) {
    PlaceCaption(lbl_NB, 1 + k, f, 240, 960 + (k - 1) * 330 + 30, 600, uw[k - 1]);
    TextBox& t = txt_NB.Load(k, f);
    t.Move(900, 960 + (k - 1) * 330, 1000, 300);
    // The buttons count from 0 and their boxes from 1, so k - 1 is both the button's index and its
    // place in kUnitWeightPresets.
    CommandButton& b = Btn_Tn.Load(k - 1, f);
    b.Move(2040, 960 + (k - 1) * 330, 1200, 300);
    b.SetCaption(kUnitWeightPresets[k - 1].caption);
    b.Click = [this, k] { Btn_Tn_Click(k - 1); };
  }
  PlaceCaption(lbl_NB, 5, f, 120, 2010, 3400, "ﾌﾞﾛｯｸ配置基準                 (m)");
  PlaceCaption(lbl_NB, 6, f, 120, 2310, 240, "X");
  PlaceCaption(lbl_NB, 7, f, 1200, 2310, 240, "Y");
  txt_NB.Load(4, f).Move(360, 2280, 800, 300);
  txt_NB.Load(5, f).Move(1440, 2280, 800, 300);
  Command1 = std::make_unique<CommandButton>(f, "Command1");
  Command1->Move(2340, 2280, 1380, 300);
  Command1->SetCaption("絶対座標に変換");
  Command1->Click = [this] { Command1_Click(); };
  PlaceCaption(lbl_NB, 8, f, 120, 2670, 1500, "重量計算用延長");
  txt_NB.Load(6, f).Move(1680, 2640, 900, 300);
  PlaceCaption(lbl_NB, 9, f, 120, 3000, 1500, "m換算用延長");
  txt_NB.Load(7, f).Move(1680, 2970, 900, 300);
  PlaceCaption(lbl_NB, 10, f, 120, 3390, 500, "Ｎｏ");
  cbo_BNo = std::make_unique<ComboBox>(f, "cbo_BNo");
  cbo_BNo->Move(600, 3330, 700, 300);
  FillNoList(*cbo_BNo);
  PlaceCaption(lbl_NB, 11, f, 1380, 3390, 1245, "部分係数(H19)");
  Cbo_GmTp = std::make_unique<ComboBox>(f, "Cbo_GmTp");
  Cbo_GmTp->Move(2640, 3330, 1000, 300);
  FillWeightKindList(*Cbo_GmTp);
  // This runs after boxes 1 to 7 have all been loaded. Box 0 is the name and stays out, as it
  // takes no number format.
  for (int k = 1; k <= 7; ++k) {
    txt_NB(k).SetAlignment(plat::qt::Align::Right);
    MakeEntryBox(txt_NB(k), "###0.000");
  }

  Frame& g = fra_NB.Load(1, *this);
  g.SetCaption("構成点座標");
  g.Move(6720, 3840, 3780, 2580);
  Aflg_NB = std::make_unique<plat::qt::InputGrid>(g, "Aflg_NB");
  Aflg_NB->Move(240, 240, 3270, 2220);
  Aflg_NB->CellEdited = [this] { Aflg_NB_Edited(); };

  const char* captions[2] = {"終了", "取消"};
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = cmd_NB.Load(i, *this);
    b.Move(7560 + i * 1440, 6480, 1200, 420);
    b.SetCaption(captions[i]);
    b.Click = [this, i] { cmd_NB_Click(i); };
  }
}

// Fills the work table first, then the controls from it. The table is what the preview, the check
// and the store read, while the grid is its editable view.
void FrmBlkNin::Form_Load() {
  Resize(10605, 7155);
  blk_sw = register_new_ ? 0 : 1;
  NinResetWork(work_);
  NinEntries e;
  if (register_new_) {
    e = NinEntriesNew(m_);
    // A new block opens with one point row to type over or add to; the preview draws nothing until
    // there are two.
    work_.PolygonPointCount = 1;
  } else {
    // This call does two things: it returns the texts for the boxes and also fills work_ with the
    // block's points.
    e = NinEntriesOf(m_, slot_, work_);
  }
  for (int k = 0; k < 8; ++k) txt_NB(k).SetText(e.nb[k]);
  cbo_BNo->SetListIndex(e.no_index);
  Cbo_GmTp->SetListIndex(e.weight_kind_index);
  label_sw = e.label_sw;

  plat::qt::InputGrid& a = *Aflg_NB;
  a.SetRedraw(false);
  a.SetDefaultRowHeight(270);
  // One heading row is added to the room for kNinMaxPoints points.
  a.SetRows(kNinMaxPoints + 1);
  a.SetCols(3);
  a.SetFixedRows(1);
  a.SetFixedCols(1);
  // The clearing comes before the headings and rows are written, as it would otherwise take them
  // away.
  a.Clear();
  const int widths[3] = {500, 1200, 1200};
  const char* heads[3] = {"No.", "X", "Y"};
  for (int c = 0; c < 3; ++c) {
    a.SetColWidth(c, widths[c]);
    a.SetCellText(0, c, heads[c]);
  }
  // A typed coordinate reads as the rows are written once its edit ends.
  for (int c : {1, 2}) a.SetColFormat(c, kPointFormat);
  a.SetGridName("ZAHYO");
  a.InitEditing(true, 0);
  // Row 0 is the heading, so point i stands in row i + 1. A first point (1.5, 2) is written as 1,
  // 1.500 and 2.000, parted by tabs.
  for (int i = 0; i < work_.PolygonPointCount; ++i)
    a.SetRowText(i + 1, vb::Format(i + 1, "#0") + "\t" +
                            vb::Format(work_.PolygonPoints[i].X, kPointFormat) + "\t" +
                            vb::Format(work_.PolygonPoints[i].Y, kPointFormat));
  a.SetRedraw(true);
}

// Copies the grid back into work_, with row r going to point r - 1. The number column is ignored,
// a cell without a number reads as 0, and rows beyond kNinMaxPoints are not taken.
void FrmBlkNin::ReadGrid() {
  const plat::qt::InputGrid& a = *Aflg_NB;
  const int n = std::min(a.DataRows(), kNinMaxPoints);
  work_.PolygonPointCount = static_cast<int16_t>(n);
  for (int r = 1; r <= n; ++r)
    work_.PolygonPoints[r - 1] = {vb::Val(a.CellText(r, 1)), vb::Val(a.CellText(r, 2))};
}

// The grid must be read before the refresh, because the painting takes its points from work_ and
// not from the grid.
void FrmBlkNin::Aflg_NB_Edited() {
  ReadGrid();
  Aflg_NB->NumberDataRows("#0");  // a row typed below the last one is a point now
  pic_NB->Refresh();
}

// A preset overwrites all three unit weights and also picks the matching weight kind, so the four
// controls agree. Each can still be changed by hand afterwards.
void FrmBlkNin::Btn_Tn_Click(int index) {
  const UnitWeightPreset& p = kUnitWeightPresets[index];
  txt_NB(1).SetText(p.saturated);
  txt_NB(2).SetText(p.wet);
  txt_NB(3).SetText(p.submerged);
  Cbo_GmTp->SetListIndex(p.weight_kind);
}

// Folds the reference into the points, so the block stays where it is: reference (10, 5) and point
// (1, 2) become reference (0, 0) and point (11, 7). Just the dialog changes here; the model waits
// for cmd_NB_Click.
void FrmBlkNin::Command1_Click() {
  if (plat::MsgBox(kNinConvertText, plat::Buttons::YesNo, plat::Icon::None, kNinConvertTitle) !=
      plat::Answer::Yes)
    return;
  const double dx = vb::Val(txt_NB(4).Text()), dy = vb::Val(txt_NB(5).Text());
  plat::qt::InputGrid& a = *Aflg_NB;
  a.SetRedraw(false);
  // Brings work_ up to date with the grid, so the shift starts from the coordinates shown there.
  ReadGrid();
  NinShiftPoints(work_, dx, dy);
  for (int r = 1; r <= work_.PolygonPointCount; ++r) {
    a.SetCellText(r, 1, vb::Format(work_.PolygonPoints[r - 1].X, "0.000"));
    a.SetCellText(r, 2, vb::Format(work_.PolygonPoints[r - 1].Y, "0.000"));
  }
  a.SetRedraw(true);
  // The offset now sits in the points; left in the boxes it would be counted twice when the block
  // is stored.
  txt_NB(4).SetText("0.000");
  txt_NB(5).SetText("0.000");
  pic_NB->Refresh();
}

void FrmBlkNin::pic_NB_Paint() {
  plat::Canvas& c = pic_NB->Canvas();
  c.Cls();
  // The extent is kept in a member because pic_NB_MouseMove needs the same scale and corner to
  // turn pointer positions back into coordinates.
  pv = NinComputeExtent(work_);
  const double step = NinGridStep(pv.scale);
  const int size = pic_NB->Width();
  c.SetDrawWidth(1);
  c.SetDrawStyle(plat::DrawStyle::Dot);
  c.SetForeColor(plat::MakeRgb(47, 79, 79));
  // Int rounds down, so the first line falls on a multiple of the step at or left of the edge.
  // With min_x = 3.5 and a step of 2 the lines start at 2, just outside, and go on with 4 and 6.
  for (double gx = step * vb::Int(pv.min_x / step); gx <= vb::Int(pv.max_x); gx += step) {
    const double px = vb::Fix((gx - pv.min_x) * pv.scale);
    c.Line(px, 0, px, size);
  }
  for (double gy = step * vb::Int(pv.min_y / step); gy <= vb::Int(pv.max_y); gy += step) {
    const double py = vb::Fix((pv.max_y - gy) * pv.scale);
    c.Line(0, py, size, py);
  }
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.SetFont("ＭＳ ゴシック", 9);
  auto X = [this](int i) { return (work_.PolygonPoints[i].X - pv.min_x) * pv.scale; };
  // Screen Y runs downwards, so it is taken from 6480. This agrees with the grid lines, measured
  // from max_y, because NinComputeExtent makes the height times the scale equal 6480.
  auto Y = [this](int i) { return 6480 - (work_.PolygonPoints[i].Y - pv.min_y) * pv.scale; };
  // The small offsets to the left and upwards bring the printed number over its point.
  auto Number = [&c](double x, double y, int n) {
    c.SetForeColor(plat::MakeRgb(0, 255, 0));
    c.SetCurrentX(x - 70);
    c.SetCurrentY(y - 75);
    c.Print(vb::Format(n, "###"));
  };
  const int n = work_.PolygonPointCount;
  // Each pass draws the side from point i - 1 to i and numbers its start. The last pass also
  // closes the outline and numbers the last point: with four points, three sides and then the one
  // from 4 back to 1.
  for (int i = 1; i < n; ++i) {
    c.SetForeColor(plat::QBColor(15));
    c.Line(X(i - 1), Y(i - 1), X(i), Y(i));
    Number(X(i - 1), Y(i - 1), i);
    if (i == n - 1) {
      c.SetForeColor(plat::QBColor(15));
      c.Line(X(i), Y(i), X(0), Y(0));
      Number(X(i), Y(i), i + 1);
    }
  }
}

void FrmBlkNin::pic_NB_MouseMove(double x, double y) {
  // Guards the divisions below against a scale that is zero or nearly so.
  if (pv.scale < 0.0001) return;
  // The reverse of the painting: with scale 100 and min_x = -2, a pointer at 500 reads X = 3.00. Y
  // counts down from max_y at the top edge.
  const double X = x / pv.scale + pv.min_x, Y = pv.max_y - y / pv.scale;
  std::string text = "(";
  text += vb::Format(X, "0.00");
  text += ',';
  text += vb::Format(Y, "0.00");
  text += ')';
  Text1->SetText(text);
}

// Collects the boxes as raw text; NinNeedsConfirm and NinStoreBlock turn them into numbers.
NinEntries FrmBlkNin::Entries() const {
  NinEntries e;
  e.blk_sw = blk_sw;
  e.label_sw = label_sw;
  for (int k = 0; k < 8; ++k) e.nb[k] = txt_NB(k).Text();
  e.no_index = cbo_BNo->ListIndex();
  e.weight_kind_index = Cbo_GmTp->ListIndex();
  return e;
}

// Button 1 closes without storing. Button 0 reads the grid, checks it, asks if needed and then
// stores; a failed check or a refused question returns with the dialog still open and the model
// untouched.
void FrmBlkNin::cmd_NB_Click(int index) {
  if (index == 1) {
    Unload();
    return;
  }
  // Closes a cell still being typed in, so that its text is in the grid when ReadGrid runs.
  Aflg_NB->EndEdit();
  ReadGrid();
  const std::string msg = NinCheck(work_);
  if (!msg.empty()) {
    plat::MsgBox(msg, plat::Buttons::OK, plat::Icon::Exclamation, model::kApplicationTitle);
    return;
  }
  const NinEntries e = Entries();
  if (NinNeedsConfirm(e) && plat::MsgBox(kNinConfirmText, plat::Buttons::OKCancel, plat::Icon::None,
                                         kNinConfirmTitle) != plat::Answer::OK)
    return;
  const bool clockwise = NinIsClockwise(work_);
  // This message does not stop the storing. NinStoreBlock gets the same flag and turns the order
  // of the points round.
  if (!clockwise)
    plat::MsgBox(kNinMsgAnticlockwise, plat::Buttons::OK, plat::Icon::Exclamation,
                 model::kApplicationTitle);
  NinStoreBlock(m_, slot_, e, work_, clockwise);
  stored_ = true;
  Unload();
}

}  // namespace blocks
