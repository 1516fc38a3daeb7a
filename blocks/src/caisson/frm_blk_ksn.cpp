// FrmBlkKsn: the controls, the opening, the pages and the handlers of the caisson and
// cellular block dialog. The rules it applies live in ksn_logic, ksn_sketch and
// ksn_fill_grid.
#include "blocks/caisson/frm_blk_ksn.h"

#include <algorithm>
#include <cmath>

#include "blocks/block_dialog.h"
#include "blocks/caisson/frm_blk_ksn_sl.h"
#include "blocks/caisson/ksn_fill_grid.h"
#include "blocks/dialog_parts.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace blocks {

using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::OptionButton;
using plat::qt::PictureBox;
using plat::qt::TextBox;

namespace {

// The list position less nothing else carries the type: a stored FootingType of 3 selects index 2,
// and index 4 (なし) hides the footing boxes in cbo_KS1_Click. Keep the order and the printed
// numbers in step.
constexpr const char* kFootingTypes[7] = {
    "1.両側・水平", "2.両側・台形",       "3.片側・水平(海側)", "4.片側・台形(海側)",
    "5.なし",       "6.片側・水平(陸側)", "7.片側・台形(陸側)"};
constexpr const char* kPullOutLegend[4] = {
    "0:自重控除しない        (上部工食込部等)", "1:自重控除する,載荷重としない (中詰砂等)",
    "2:自重控除する,載荷重とする   (蓋コン等)", "3:自重控除する,土圧作用しない   (底版等)"};

// Three-decimal text for figures put into the entry boxes when a stored block is opened.
std::string F3(double v) { return vb::Format(v, "###0.000"); }

}  // namespace

void ShowCaissonDialog(model::DesignModel& m, geometry::FigureView& view,
                       geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                       int kind) {
  const model::CaissonPart& c = m.Blocks[view.CurrentBlock].Caisson;
  // Only a stored block can bring more layers than the grid has rows, so a new one skips this
  // check. It runs before the dialog exists, so a refusal opens nothing.
  if (!register_new && RefuseOverGrid("中詰材", "層", c.FillLayerCount, kKsnFillRows)) return;
  FrmBlkKsn dialog(m, view, work, register_new, kind);
  ShowCentred(dialog, owner);
}

// The slot is fixed here from the view's current block; ShowBlockDialog has already checked its
// range. Build makes every control first, because Form_Load fills and moves them without testing
// that they exist.
FrmBlkKsn::FrmBlkKsn(model::DesignModel& m, geometry::FigureView& view,
                     geometry::FillWorkTable& work, bool register_new, int kind)
    : Form("FrmBlkKsn"),
      m_(m),
      view_(view),
      work_(work),
      slot_(view.CurrentBlock),
      register_new_(register_new),
      kind_(kind),
      opt_(KsnOptionsOf(m)) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  Build();
  LoadEvent = [this] { Form_Load(); };
  // The close box closes as 取消 does: nothing is written.
  QueryUnload = [](bool&, int) {};
}

FrmBlkKsn::~FrmBlkKsn() = default;

void FrmBlkKsn::Build() {
  // The three pages lie on top of each other at the same place; Form_Load and cmd_fm2_Click keep
  // one of them visible and enabled.
  for (int i = 0; i < 3; ++i) {
    Frame& f = fra_fm2.Load(i, *this);
    f.SetBorder(false);
    f.Move(0, 0, i == 1 ? 11895 : 10995, 5475);
  }
  BuildPage1();
  BuildPage2();
  BuildPage3();

  // Side walls and slits, below the pages.
  Frame& walls = fra_KS.Load(5, *this);
  walls.SetCaption("側壁（港外・港内側）");
  walls.Move(120, 5520, 5820, 660);
  const char* wall_captions[3] = {"港外・内両方", "港外のみ", "港内のみ"};
  // The button index is the value kept in wal_sw and read from SideWallMode: 0 both walls, 1 the
  // sea side only, 2 the harbour side only. The first button is wider, so button 1 starts at 480 +
  // 1320 = 1800, just where button 0 ends (120 + 1680).
  for (int k = 0; k < 3; ++k) {
    OptionButton& o = Option2.Load(k, walls);
    o.Move(k == 0 ? 120 : 480 + k * 1320, 270, k == 0 ? 1680 : 1260, 300);
    o.SetCaption(wall_captions[k]);
    o.Click = [this, k] { Option2_Click(k); };
  }
  Command1 = std::make_unique<CommandButton>(walls, "Command1");
  Command1->Move(4500, 210, 1230, 375);
  Command1->SetCaption("スリット形状");
  Command1->Click = [this] { Command1_Click(); };

  const char* buttons[4] = {"前画面", "次画面", "終了", "取消"};
  for (int i = 0; i < 4; ++i) {
    CommandButton& b = cmd_fm2.Load(i, *this);
    b.Move(6120 + i * 1230, 5700, 1170, 420);
    b.SetCaption(buttons[i]);
    b.Click = [this, i] { cmd_fm2_Click(i); };
  }
}

void FrmBlkKsn::BuildPage1() {
  Frame& page = fra_fm2(0);
  pic_KS1 = std::make_unique<PictureBox>(page, "pic_KS1");
  pic_KS1->Move(0, 0, 5760, 5460);
  pic_KS1->SetBackColor(plat::QBColor(0));
  // blk_no is read at each paint, not when the handler is made, so the picture follows the kind
  // that Form_Load sets later.
  pic_KS1->Paint = [this] { KsnDrawFootingKey(pic_KS1->Canvas(), blk_no == 1); };
  const int cx = 5940, bx = 8040;
  PlaceCaption(lbl_KS1, 0, page, cx, 300, 1900, "名称");
  TextBox& name = txt_KS1.Load(0, page);
  name.Move(bx, 240, 2700, 330);
  name.SetMaxLength(16);
  PlaceCaption(lbl_KS1, 1, page, cx, 780, 1900, "ﾌｰﾁﾝｸﾞ種類");
  // All five lists share one handler, but cbo_KS1_Click acts only on 0 (footing type), 1 and 2
  // (cell counts).
  for (int i = 0; i < 5; ++i) {
    ComboBox& cb = cbo_KS1.Load(i, page);
    cb.Click = [this, i] { cbo_KS1_Click(i); };
  }
  cbo_KS1(0).Move(bx, 720, 2700, 330);
  for (const char* t : kFootingTypes) cbo_KS1(0).AddItem(t);
  PlaceCaption(lbl_KS1, 2, page, cx, 1260, 2400, "単位体積重量(kN/m3)");
  PlaceCaption(lbl_KS1, 3, page, cx + 600, 1620, 1200, "水上");
  PlaceCaption(lbl_KS1, 4, page, cx + 600, 1980, 1200, "水中");
  for (int k = 1; k <= 2; ++k) {
    TextBox& t = txt_KS1.Load(k, page);
    t.Move(bx, 1560 + (k - 1) * 360, 1100, 330);
  }
  PlaceCaption(lbl_KS1, 5, page, cx, 2460, 1900, "室数  横断方向");
  PlaceCaption(lbl_KS1, 6, page, cx + 600, 2820, 1300, "縦断方向");
  cbo_KS1(1).Move(bx, 2400, 1100, 330);
  cbo_KS1(2).Move(bx, 2760, 1100, 330);
  PlaceCaption(lbl_KS1, 7, page, cx, 3300, 1900, "配置基準    Ｘ");
  PlaceCaption(lbl_KS1, 8, page, cx + 1200, 3660, 700, "Ｙ");
  for (int k = 3; k <= 4; ++k) {
    TextBox& t = txt_KS1.Load(k, page);
    t.Move(bx, 3240 + (k - 3) * 360, 1100, 330);
  }
  PlaceCaption(lbl_KS1, 9, page, cx, 4140, 1900, "Ｎｏ");
  cbo_KS1(3).Move(bx, 4080, 1100, 330);
  FillNoList(cbo_KS1(3));
  PlaceCaption(lbl_KS1, 10, page, cx, 4500, 1900, "部分係数(H19)");
  cbo_KS1(4).Move(bx, 4440, 1100, 330);
  FillWeightKindList(cbo_KS1(4));
  PlaceCaption(lbl_KS1, 11, page, cx, 4920, 1900, "m換算延長");
  TextBox& len = txt_KS1.Load(5, page);
  len.Move(bx, 4860, 1100, 330);
  PlaceCaption(lbl_KS1, 12, page, cx, 5220, 4800, "0.0ならば、縦断方向延長を使用します。");
  // The handlers hold a reference to their box, so the box must stay at its address while the form
  // lives.
  for (int k = 0; k <= 5; ++k) {
    TextBox& t = txt_KS1(k);
    t.GotFocus = [&t] { t.SelectAll(); };
    // Weights are rewritten with two decimals and the reference point with three; the name and the
    // conversion length stay as typed. Text that is no number becomes zero through Val.
    t.LostFocus = [this, &t, k] {
      if (loading_) return;
      if (k == 1 || k == 2) t.SetText(vb::Format(vb::Val(t.Text()), "###0.00"));
      if (k == 3 || k == 4) t.SetText(vb::Format(vb::Val(t.Text()), "###0.000"));
    };
  }
}

void FrmBlkKsn::BuildPage2() {
  Frame& page = fra_fm2(1);
  pic_KS2 = std::make_unique<PictureBox>(page, "pic_KS2");
  pic_KS2->Move(0, 0, 5760, 5460);
  pic_KS2->SetBackColor(plat::QBColor(0));
  pic_KS2->Paint = [this] { PaintSketch(); };

  Frame& members = fra_KS.Load(0, page);
  members.SetCaption("各部寸法 (m)");
  // Two columns of eight lines: a group caption on a line of its own, then its boxes.
  struct Line {
    // One line of the member frame: its place in a grid of two columns, the index of its caption
    // in lbl_KS2 and of its box in txt_KS2.
    int col, line, label, box;  // box -1: a group caption alone
    const char* text;
  };
  // For example, {1, 1, 9, 6} gives x = 60 + 1860 = 1920 and y = 240 + 300 = 540, so caption 9
  // stands at 2160 and box 6 at 2940. Box numbers are the ones OpenExisting, the focus handlers
  // and Entries use.
  const Line lines[] = {
      {0, 0, 0, -1, "横断方向"}, {0, 1, 1, 0, "幅"},        {0, 2, 2, 1, "側壁厚さ"},
      {0, 3, 3, 2, "隔壁厚さ"},  {0, 4, 4, -1, "縦断方向"}, {0, 5, 5, 3, "長さ"},
      {0, 6, 6, 4, "側壁厚さ"},  {0, 7, 7, 5, "隔壁厚さ"},  {1, 0, 8, -1, "高さ方向"},
      {1, 1, 9, 6, "高さ"},      {1, 2, 10, 7, "底版厚さ"}, {1, 3, 11, -1, "ﾊﾝﾁ"},
      {1, 3, 12, 8, "幅"},       {1, 4, 13, -1, "ﾌｰﾁﾝｸﾞ"},  {1, 5, 14, 9, "高さ"},
      {1, 6, 15, 10, "長さ"},    {1, 7, 16, 11, "ﾊﾝﾁ"}};
  for (const Line& l : lines) {
    const int x = 60 + l.col * 1860, y = 240 + l.line * 300;
    if (l.box < 0) {
      PlaceCaption(lbl_KS2, l.label, members, x, y + 30, 900, l.text);
    } else {
      PlaceCaption(lbl_KS2, l.label, members, x + 240, y + 30, 840, l.text);
      txt_KS2.Load(l.box, members).Move(x + 1020, y, 780, 285);
    }
  }
  // Cell frames with their boxes, number labels, free room and sum.
  const char* frame_captions[2] = {"室寸法(横断) (m)", "室寸法(縦断) (m)"};
  for (int f = 0; f < 2; ++f) {
    Frame& cells = fra_KS.Load(1 + f, page);
    cells.SetCaption(frame_captions[f]);
    auto& numbers = f == 0 ? lbl_KS2A : lbl_KS2B;
    // Boxes 12-21 hold the cell sizes across and 22-31 those along. In each label array 0-9 are
    // the cell numbers, 10 the free room and 11 the sum of the entries.
    for (int i = 0; i < 10; ++i) {
      Label& l = numbers.Load(i, cells);
      l.SetCaption(std::to_string(i + 1));
      l.SetAlignment(plat::qt::Align::Right);
      txt_KS2.Load((f == 0 ? 12 : 22) + i, cells);
    }
    Label& room = numbers.Load(10, cells);
    room.SetAlignment(plat::qt::Align::Right);
    Label& sum = numbers.Load(11, cells);
    sum.SetAlignment(plat::qt::Align::Right);
    PlaceCaption(lbl_KS2, f == 0 ? 17 : 19, cells, 0, 0, 1300,
               f == 0 ? "幅-側壁/隔壁厚" : "長-側壁/隔壁厚");
    PlaceCaption(lbl_KS2, f == 0 ? 18 : 20, cells, 0, 0, 950, "入力値合計");
  }
  lbl_KS2B(10).SetForeColor(plat::MakeRgb(0, 0, 128));

  // Head band and construction pitches (caisson with KSNHACHI.DAT).
  Frame& band = fra_KS.Load(3, page);
  band.SetCaption("鉢巻き部(m)");
  band.Move(9660, 60, 2175, 2760);
  // Captions run in screen order while the box index comes from this table: the first place on
  // screen is box 4, the depth from the top. Place 3 is box 2, at x = 120 + 1020 = 1140 and y =
  // 270 + 600 = 870.
  const int band_order[5] = {4, 0, 1, 2, 3};
  const char* band_captions[5] = {"天端から", "高さ", "ハンチ高さ", "側壁部厚さ", "隔壁部厚さ"};
  for (int j = 0; j < 5; ++j) {
    const int k = band_order[j], x = 120 + (j % 2) * 1020, y = 270 + (j / 2) * 600;
    PlaceCaption(lbl_KSH, k, band, x, y, 1000, band_captions[j]);
    TextBox& t = txt_KSH.Load(k, band);
    t.Move(x, y + 240, 900, 330);
    t.GotFocus = [this, k] { txt_KSH_GotFocus(k); };
    t.LostFocus = [this, k] { txt_KSH_LostFocus(k); };
  }
  const char* lower_captions[2] = {"隔壁下げない", "隔壁下げる"};
  for (int k = 0; k < 2; ++k) {
    OptionButton& o = Option3.Load(k, band);
    o.Move(120, 2070 + k * 300, 1900, 285);
    o.SetCaption(lower_captions[k]);
  }
  Frame& pitches = fra_KS.Load(4, page);
  pitches.SetCaption("施工ピッチ(m)");
  pitches.Move(9660, 2880, 2175, 2520);
  for (int j = 0; j < 8; ++j) {
    const int col = j / 4, y = 300 + (j % 4) * 420, x = 90 + col * 1050;
    // Label 7 is kept for the Σ below the boxes, so the eighth pitch takes label 8.
    PlaceCaption(lbl_KSRot, j < 7 ? j : 8, pitches, x, y + 30, 240, std::to_string(j + 1).c_str());
    TextBox& t = txt_KSRot.Load(j, pitches);
    t.Move(x + 240, y, 720, 330);
    t.GotFocus = [&t] { t.SelectAll(); };
    t.LostFocus = [&t] { t.SetText(vb::Format(vb::Val(t.Text()), "0.000")); };
    t.Change = [this] { txt_KSRot_Change(); };
  }
  PlaceCaption(lbl_KSRot, 7, pitches, 90, 2040, 240, "Σ");
  lbl_KSRotA = std::make_unique<Label>(pitches, "lbl_KSRotA");
  lbl_KSRotA->Move(330, 2010, 960, 300);
  lbl_KSRotA->SetBorder(true);
  lbl_KSRotA->SetAlignment(plat::qt::Align::Right);

  // The handlers are attached in one pass here, once the member boxes and both cell frames have
  // made all 32 boxes.
  for (int k = 0; k < 32; ++k) {
    TextBox& t = txt_KS2(k);
    t.GotFocus = [this, k] { txt_KS2_GotFocus(k); };
    t.LostFocus = [this, k] { txt_KS2_LostFocus(k); };
    t.Change = [this, k] { txt_KS2_Change(k); };
  }
  KsnLayoutCellInputs(true);
}

void FrmBlkKsn::BuildPage3() {
  Frame& page = fra_fm2(2);
  pic_KS3 = std::make_unique<PictureBox>(page, "pic_KS3");
  pic_KS3->Move(0, 0, 4020, 5460);
  pic_KS3->SetBackColor(plat::QBColor(0));
  pic_KS3->Paint = [this] { KsnDrawFillKey(pic_KS3->Canvas(), blk_no == 1); };
  lbl_Hint = std::make_unique<Label>(page, "lbl_KS3Title");
  lbl_Hint->Move(4200, 120, 1500, 255);
  lbl_Hint->SetCaption("中詰材設定");
  PlaceCaption(Lbl_KS3, 1, page, 6300, 120, 900, "有効層厚");
  Label& eff = Lbl_KS3.Load(0, page);
  eff.Move(7260, 90, 1000, 300);
  eff.SetBorder(true);
  eff.SetAlignment(plat::qt::Align::Right);
  Aflg_Ks = std::make_unique<plat::qt::InputGrid>(page, "Aflg_Ks");
  Aflg_Ks->Move(4140, 480, 6840, 2100);
  // eff_thk is read at the time of the edit, so the sums use the thickness last set by
  // RecomputeEffThk or the opening.
  Aflg_Ks->CellEdited = [this] { KsnRefreshFillSums(*Aflg_Ks, *MSFlexGrid1, eff_thk); };
  MSFlexGrid1 = std::make_unique<plat::qt::FlexGrid>(page, "MSFlexGrid1");
  MSFlexGrid1->Move(4140, 2610, 6840, 840);
  // The two grids scroll sideways together.
  Aflg_Ks->Scrolled = [this](int, int left) {
    // The test stops the two grids from answering each other's scroll without end.
    if (MSFlexGrid1->LeftCol() != left) MSFlexGrid1->SetLeftCol(left);
  };
  MSFlexGrid1->Scrolled = [this](int, int left) {
    if (Aflg_Ks->LeftCol() != left) Aflg_Ks->SetLeftCol(left);
  };
  Label& hint = Lbl_KS3.Load(2, page);
  hint.Move(4140, 3510, 6840, 255);
  hint.SetCaption("※ 全角文字を入力する場合、セルをダブルクリックして下さい。");
  hint.SetForeColor(plat::MakeRgb(0, 0, 255));
  Frame& mode = fra_KS.Load(6, page);
  mode.SetCaption("中詰め材層厚設定");
  mode.Move(4140, 3840, 2280, 1020);
  const char* mode_captions[2] = {"隔室共通", "隔室毎に設定"};
  for (int k = 0; k < 2; ++k) {
    OptionButton& o = Option1.Load(k, mode);
    o.Move(180, 270 + k * 330, 1900, 300);
    o.SetCaption(mode_captions[k]);
    o.Click = [this, k] { Option1_Click(k); };
  }
  Frame& legend = fra_KS.Load(7, page);
  legend.SetCaption("抜け出し検討時");
  legend.Move(6540, 3840, 4440, 1500);
  for (int k = 0; k < 4; ++k) {
    Label& l = Lbl_SubSw.Load(k, legend);
    l.Move(120, 270 + k * 285, 4260, 270);
    // A fixed-pitch font keeps the bracketed parts of the legend lines in their padded columns.
    l.SetFont("ＭＳ ゴシック", 9);
    l.SetCaption(kPullOutLegend[k]);
  }
}

// With nothing selected the index is -1 and the count 0; SketchInput raises that to 1 for drawing.
int FrmBlkKsn::CountAcross() const { return cbo_KS1(1).ListIndex() + 1; }
int FrmBlkKsn::CountAlong() const { return cbo_KS1(2).ListIndex() + 1; }

KsnFillGrids FrmBlkKsn::Grids() {
  // Bundles both grids with the present kind and switches for the fill grid functions. acr_no is
  // the cell count across less one and is held at 0 or more, so callers that change the count must
  // update acr_no first.
  return KsnFillGrids{*Aflg_Ks, *MSFlexGrid1, blk_no == 1,
                      grd_sw,   thk_sw,       static_cast<int16_t>(std::max<int16_t>(acr_no, 0))};
}

void FrmBlkKsn::Form_Load() {
  // While this is set, the focus handlers and the option buttons do not reformat, redraw or
  // redivide the cells. The change handlers and the list clicks do not look at it, so visibility
  // and sums still follow the values being filled in.
  loading_ = true;
  grd_sw = 0;
  for (int i = 0; i < 3; ++i) {
    fra_fm2(i).Move(0, 0, fra_fm2(i).Width(), fra_fm2(i).Height());
    fra_fm2(i).SetVisible(false);
    fra_fm2(i).SetEnabled(false);
  }
  fra_fm2(0).SetEnabled(true);
  fra_fm2(0).SetVisible(true);
  fra_no = 0;

  const model::BlockRecord& r = m_.Blocks[slot_];
  if (register_new_) {
    // From here on blk_sw is 0 for a new block and 1 for an edit, and blk_no is 0 for a caisson
    // and 1 for a cellular block. The kind passed in counts only for a new block; an edit goes by
    // the stored type code.
    blk_sw = 0;
    blk_no = kind_ == 2 ? 0 : 1;
  } else {
    blk_sw = 1;
    blk_no = r.TypeCode == model::kBlockCaisson ? 0 : 1;
  }
  const bool caisson = blk_no == 0;
  const bool hachi = caisson && opt_.head_band;
  Resize(hachi ? 12000 : 11100, 6750);
  // The member page is as wide as the form: the head-band frames at its right stand only
  // on the wider form.
  fra_fm2(1).SetWidth(hachi ? 11895 : 10995);

  // Count lists.
  for (int i = 1; i <= 2; ++i) {
    // The lists must be filled before OpenExisting or OpenNew, which select an entry by index: a
    // stored count of 4 needs a list of at least four entries.
    const int stored = i == 1 ? r.Caisson.CellsAcross : r.Caisson.CellsAlong;
    const int n = KsnCountListSize(caisson, opt_.ten_cells, blk_sw == 1, stored);
    cbo_KS1(i).Clear();
    for (int k = 1; k <= n; ++k) cbo_KS1(i).AddItem(std::to_string(k));
  }

  // By kind.
  SetCaption(caisson ? "ケーソン詳細設定" : "セルラー詳細設定");
  // A cellular block has no bottom slab thickness to enter, so box 7 and its caption are hidden,
  // and the effective fill thickness leaves it out.
  txt_KS2(7).SetVisible(caisson);
  lbl_KS2(10).SetVisible(caisson);
  fra_KS(7).SetVisible(!caisson);
  fra_KS(7).SetEnabled(!caisson);
  const bool walls = !caisson && opt_.eco_slit;
  fra_KS(5).SetVisible(walls);
  for (int k = 0; k < 3; ++k) Option2(k).SetVisible(walls);
  fra_KS(3).SetVisible(hachi);
  fra_KS(4).SetVisible(hachi);
  // With the head-band frames shown, the member frame moves left to end at 5820 + 3765 = 9585,
  // short of the band frame at 9660.
  const int x0 = hachi ? 5820 : 6520;
  fra_KS(0).Move(x0, 60, 3765, 2760);
  fra_KS(1).SetLeft(x0);
  fra_KS(2).SetLeft(x0 + 2100);
  // Both key pictures depend on blk_no, which has just been set.
  pic_KS1->Refresh();
  pic_KS3->Refresh();

  // The fill work table is shared with the caller and may hold layers of another block, so it is
  // emptied before either opening fills it.
  KsnClearFillWork(work_);
  if (blk_sw == 1)
    OpenExisting();
  else
    OpenNew();
  loading_ = false;
}

// Fills the controls from the stored block. The wall mode and the two counts come before the free
// room, which is worked out from them, and the effective thickness comes before the fill grid,
// which is set up with it.
void FrmBlkKsn::OpenExisting() {
  const model::CaissonPart& c = m_.Blocks[slot_].Caisson;
  // A stored mode outside 0-2 is taken as both walls, since the value picks one of three option
  // buttons.
  wal_sw = c.SideWallMode >= 0 && c.SideWallMode <= 2 ? c.SideWallMode : 0;
  Option2(wal_sw).SetValue(true);
  // The slit shapes are copied to the model's work area, and it is this copy that 終了 passes to
  // KsnStoreBlock.
  m_.SlitShapeWork = c.SlitShapes;
  txt_KS1(0).SetText(c.Name);
  cbo_KS1(0).SetListIndex(c.FootingType - 1);
  txt_KS1(1).SetText(F3(c.UnitWeights[0]));
  txt_KS1(2).SetText(F3(c.UnitWeights[1]));
  cbo_KS1(1).SetListIndex(c.CellsAcross - 1);
  cbo_KS1(2).SetListIndex(c.CellsAlong - 1);
  txt_KS1(3).SetText(F3(c.ReferenceX));
  txt_KS1(4).SetText(F3(c.ReferenceY));
  cbo_KS1(3).SetListIndex(m_.BlockNos[slot_]);
  cbo_KS1(4).SetListIndex(c.WeightKind);
  txt_KS1(5).SetText(vb::Format(c.LengthDims[3], "0.000"));
  acr_no = static_cast<int16_t>(c.CellsAcross - 1);
  alg_no = static_cast<int16_t>(c.CellsAlong - 1);
  // In the order of boxes 0-11, which is not the order of the record: WidthDims[1] is the footing
  // length in box 10, and HeightDims[2] the footing height in box 9. A change to either order must
  // be made here too.
  const double dims[12] = {c.WidthDims[0],  c.WidthDims[2],  c.WidthDims[3],  c.LengthDims[0],
                           c.LengthDims[1], c.LengthDims[2], c.HeightDims[0], c.HeightDims[1],
                           c.HaunchDims[0], c.HeightDims[2], c.WidthDims[1],  c.HaunchDims[2]};
  for (int k = 0; k < 12; ++k) txt_KS2(k).SetText(F3(dims[k]));
  const double F1 = KsnFreeWidth(dims[0], dims[1], dims[2], CountAcross(), wal_sw);
  const double F2 = KsnFreeLength(dims[3], dims[4], dims[5], CountAlong());
  // A negative free room is not written, so the caption keeps what it showed before.
  if (F1 >= 0) lbl_KS2A(10).SetCaption(vb::Format(F1, "#0.000"));
  if (F2 >= 0) lbl_KS2B(10).SetCaption(vb::Format(F2, "#0.000"));
  for (int i = 0; i < 10; ++i) {
    // Boxes beyond the stored count show zero instead of any size left in the record.
    txt_KS2(12 + i).SetText(i < c.CellsAcross ? F3(c.CellWidths[i]) : "0.000");
    txt_KS2(22 + i).SetText(i < c.CellsAlong ? F3(c.CellLengths[i]) : "0.000");
  }
  // The sums come after the room captions, because RefreshCellSum takes its colour from comparing
  // the two.
  RefreshCellSum(true);
  RefreshCellSum(false);
  thk_sw = c.FillThicknessMode == 1 ? 1 : 0;
  Option1(thk_sw).SetValue(true);
  KsnFillWorkFromBlock(c, work_);
  // A caisson loses its bottom slab: height 10 and slab 0.6 leave 9.4 for the fill. A cellular
  // block uses the full 10.
  eff_thk = blk_no == 1 ? c.HeightDims[0] : c.HeightDims[0] - c.HeightDims[1];
  KsnSetupFillGrid(Grids(), work_, eff_thk);
  label_sw = KsnLabelSwitch(c);
  // In the order of the txt_KSH indices, not of the places on screen; the depth from the top is
  // box 4.
  const double band[5] = {c.HeadBandHeight, c.HeadBandHaunchHeight, c.HeadBandWallThickness,
                          c.HeadBandPartitionThickness, c.HeadBandDepth};
  for (int k = 0; k < 5; ++k) txt_KSH(k).SetText(vb::Format(band[k], "0.000"));
  Option3(c.PartitionsLowered != 0 ? 1 : 0).SetValue(true);
  for (int i = 0; i < 8; ++i) txt_KSRot(i).SetText(vb::Format(c.Pitches[i], "0.000"));
  txt_KSRot_Change();
}

void FrmBlkKsn::OpenNew() {
  wal_sw = 0;
  Option2(0).SetValue(true);
  txt_KS1(0).SetText("");
  for (int i : {0, 1, 2, 4}) cbo_KS1(i).SetListIndex(0);
  txt_KS1(1).SetText("24.000");
  txt_KS1(2).SetText("13.900");
  for (int k : {3, 4, 5}) txt_KS1(k).SetText("0.000");
  // The number list starts at the present block count, held within 0 to 19: 3 blocks select index
  // 3, 25 select index 19.
  cbo_KS1(3).SetListIndex(std::min<int>(std::max<int>(m_.BlockCount, 0), 19));
  for (int k = 0; k < 32; ++k) txt_KS2(k).SetText("0.000");
  lbl_KS2A(10).SetCaption("0.000");
  lbl_KS2B(10).SetCaption("0.000");
  RefreshCellSum(true);
  RefreshCellSum(false);
  thk_sw = 0;
  Option1(0).SetValue(true);
  eff_thk = 0;
  work_.FillLayerCount = 0;
  // The work copy is set for a new block as well, so that shapes from a block opened earlier do
  // not stay in it.
  m_.SlitShapeWork = m_.Blocks[slot_].Caisson.SlitShapes;
  KsnSetupFillGrid(Grids(), work_, eff_thk);
  label_sw = -1;
  for (int k = 0; k < 5; ++k) txt_KSH(k).SetText("0.000");
  for (int k = 0; k < 8; ++k) txt_KSRot(k).SetText("0.000");
  Option3(0).SetValue(true);
  txt_KSRot_Change();
}

void FrmBlkKsn::cbo_KS1_Click(int index) {
  if (index == 0) {
    // Without a footing its boxes and captions are only hidden; the texts stay and Entries still
    // returns them.
    const bool shown = cbo_KS1(0).ListIndex() != 4;
    for (int k : {9, 10, 11}) txt_KS2(k).SetVisible(shown);
    for (int k : {13, 14, 15, 16}) lbl_KS2(k).SetVisible(shown);
  } else if (index == 1 || index == 2) {
    ChangeCount(index);
  }
}

// Shows the boxes for the chosen count and, when the count really changed, renews the free room
// and the sum. The cell sizes themselves stay as typed; only KsnSumCellsAcross and
// KsnSumCellsAlong divide them anew.
void FrmBlkKsn::ChangeCount(int which) {
  const bool across = which == 1;
  const int k = cbo_KS1(which).ListIndex();
  if (k < 0) return;
  const int base = across ? 12 : 22;
  auto& numbers = across ? lbl_KS2A : lbl_KS2B;
  for (int i = 0; i < 10; ++i) {
    // k is a list index, so a choice of 3 cells gives k = 2 and shows boxes 0, 1 and 2.
    txt_KS2(base + i).SetVisible(i <= k);
    numbers(i).SetVisible(i <= k);
  }
  // A single cell has no partition, so the partition thickness is hidden.
  txt_KS2(across ? 2 : 5).SetVisible(k > 0);
  lbl_KS2(across ? 3 : 7).SetVisible(k > 0);
  int16_t& last = across ? acr_no : alg_no;
  if (k != last) {
    const auto V = [this](int box) { return vb::Val(txt_KS2(box).Text()); };
    const double F = across ? KsnFreeWidth(V(0), V(1), V(2), k + 1, wal_sw)
                            : KsnFreeLength(V(3), V(4), V(5), k + 1);
    if (F > 0) numbers(10).SetCaption(vb::Format(F, "#0.000"));
    // The base index only tells the handler which direction to sum; no text has changed.
    txt_KS2_Change(base);
    last = static_cast<int16_t>(k);
  }
  // The fill grid's columns go by the cells across only. This has to follow the update of acr_no
  // above, since Grids passes it on.
  if (across) KsnLayoutFillColumns(Grids());
}

// Sums the cell boxes within the chosen count and colours the sum by its match with the free room.
// The room is read back from its caption, so callers set that caption first, and the comparison
// uses the rounded figure on screen.
void FrmBlkKsn::RefreshCellSum(bool across) {
  const int base = across ? 12 : 22;
  const int n = across ? CountAcross() : CountAlong();
  auto& numbers = across ? lbl_KS2A : lbl_KS2B;
  double sum = 0;
  for (int i = 0; i < n && i < 10; ++i) sum += vb::Val(txt_KS2(base + i).Text());
  numbers(11).SetCaption(vb::Format(sum, "0.000"));
  numbers(11).SetForeColor(KsnMatchColor(sum, vb::Val(numbers(10).Caption())));
}

void FrmBlkKsn::txt_KS2_Change(int k) {
  if (k >= 12 && k <= 21) RefreshCellSum(true);
  if (k >= 22 && k <= 31) RefreshCellSum(false);
}

// Overwrites the sizes in the visible cell boxes with the division of the free width, including
// any typed by hand. Callers run it only when the width, a wall thickness or the wall mode has
// changed.
void FrmBlkKsn::KsnSumCellsAcross() {
  const auto V = [this](int box) { return vb::Val(txt_KS2(box).Text()); };
  const int n = CountAcross();
  const KsnDivision d = KsnDivide(KsnFreeWidth(V(0), V(1), V(2), n, wal_sw), n);
  lbl_KS2A(10).SetCaption(d.room);
  for (int i = 0; i < n; ++i) txt_KS2(12 + i).SetText(d.cells[i]);
  RefreshCellSum(true);
}

void FrmBlkKsn::KsnSumCellsAlong() {
  const auto V = [this](int box) { return vb::Val(txt_KS2(box).Text()); };
  const int n = CountAlong();
  const KsnDivision d = KsnDivide(KsnFreeLength(V(3), V(4), V(5), n), n);
  lbl_KS2B(10).SetCaption(d.room);
  for (int i = 0; i < n; ++i) txt_KS2(22 + i).SetText(d.cells[i]);
  RefreshCellSum(false);
}

// Places the two cell frames either side by side, each with two columns of five boxes, or one
// above the other with four boxes to a row. Box 6 stands at (1200, 600) in the first layout and at
// (2040, 540) in the second.
void FrmBlkKsn::KsnLayoutCellInputs(bool wide) {
  // Form_Load moves the member frame according to the head band, and the cell frames line up with
  // it. During Build it has no place yet, so the plain position is used.
  const int x0 = fra_KS(0).Left() > 0 ? fra_KS(0).Left() : 6520;
  for (int f = 0; f < 2; ++f) {
    Frame& frame = fra_KS(1 + f);
    auto& numbers = f == 0 ? lbl_KS2A : lbl_KS2B;
    const int base = f == 0 ? 12 : 22;
    Label& room_caption = lbl_KS2(f == 0 ? 17 : 19);
    Label& sum_caption = lbl_KS2(f == 0 ? 18 : 20);
    if (wide) {
      frame.Move(x0 + f * 2100, 2880, 2025, 2520);
      for (int i = 0; i < 10; ++i) {
        const int x = i < 5 ? 240 : 1200, y = 300 * (i % 5 + 1);
        txt_KS2(base + i).Move(x, y, 700, 300);
        numbers(i).Move(x - 240, y + 30, 220, 255);
      }
      sum_caption.Move(80, 1920, 950, 255);
      numbers(11).Move(1040, 1890, 900, 285);
      room_caption.Move(80, 2160, 1300, 255);
      numbers(10).Move(1040, 2160, 900, 285);
    } else {
      frame.Move(x0, f == 0 ? 3240 : 4380, 3765, 1080);
      for (int i = 0; i < 10; ++i) {
        const int x = 240 + 900 * (i % 4), y = 240 + 300 * (i / 4);
        txt_KS2(base + i).Move(x, y, 620, 285);
        numbers(i).Move(x - 240, y + 15, 220, 255);
      }
      room_caption.Move(80, 870 - 300 + 300, 1300, 200);
      numbers(10).Move(1440, 840, 700, 225);
      sum_caption.Move(2220, 870, 900, 200);
      numbers(11).Move(3120, 840, 630, 225);
    }
  }
}

// Works from the text boxes, not from the record, so it has to run again whenever the height or
// the slab may have been edited: at each page change and before the fill check.
void FrmBlkKsn::RecomputeEffThk() {
  const double h = vb::Val(txt_KS2(6).Text());
  eff_thk = blk_no == 1 ? h : h - vb::Val(txt_KS2(7).Text());
  Lbl_KS3(0).SetCaption(vb::Format(eff_thk, "#0.000"));
}

void FrmBlkKsn::cmd_fm2_Click(int index) {
  if (index == 0 || index == 1) {
    fra_fm2(fra_no).SetVisible(false);
    fra_fm2(fra_no).SetEnabled(false);
    // The pages go round: back from page 0 gives -1 and so page 2, and next from page 2 gives 3
    // and so page 0.
    fra_no = static_cast<int16_t>(fra_no + (index == 0 ? -1 : 1));
    if (fra_no < 0) fra_no = 2;
    if (fra_no > 2) fra_no = 0;
    fra_fm2(fra_no).SetEnabled(true);
    fra_fm2(fra_no).SetVisible(true);
    // Nine or ten cells in either direction need the side-by-side layout: in the other, boxes 8
    // and 9 fall on y = 240 + 600 = 840, the line of the room and sum labels.
    KsnLayoutCellInputs(cbo_KS1(1).ListIndex() >= 8 || cbo_KS1(2).ListIndex() >= 8);
    RecomputeEffThk();
    // The typed layers are read into the work table before the grid is set up again from it; the
    // other way round would lose them.
    KsnReadFillGrid(*Aflg_Ks, work_);
    KsnSetupFillGrid(Grids(), work_, eff_thk);
    // No box is marked in the sketch when the member page appears, until one gets the focus.
    lin_no = -1;
    if (fra_no == 1) pic_KS2->Refresh();
    return;
  }
  if (index == 3) {
    Unload();
    return;
  }
  // 終了: the checks in order, the first failing one shows its message and stops.
  const KsnEntries e = Entries();
  std::string msg = KsnCheckDimensions(e, opt_.shape_free);
  if (msg.empty()) {
    // A cell still open for editing is closed first, so that its text is in the grid when the
    // layers are read. The fill is checked only after the dimensions have passed, because its
    // thickness comes from them.
    Aflg_Ks->EndEdit();
    KsnReadFillGrid(*Aflg_Ks, work_);
    RecomputeEffThk();
    msg = KsnCheckFill(e, work_, eff_thk);
  }
  if (!msg.empty()) {
    plat::MsgBox(msg, plat::Buttons::OK, plat::Icon::Exclamation, model::kApplicationTitle);
    return;
  }
  // The handlers here write the block record only at this point, after both checks; a refusal or
  // 取消 leaves it as it was.
  KsnStoreBlock(m_, slot_, e, work_, m_.SlitShapeWork);
  stored_ = true;
  Unload();
}

// Takes the entries as texts, hidden boxes included, so the checks and the storing work without
// the controls. The fill layers are not among them; they travel in the work table.
KsnEntries FrmBlkKsn::Entries() const {
  KsnEntries e;
  e.blk_sw = blk_sw;
  e.blk_no = blk_no;
  e.wal_sw = wal_sw;
  e.thk_sw = thk_sw;
  e.acr_no = static_cast<int16_t>(std::max<int16_t>(acr_no, 0));
  e.label_sw = label_sw;
  for (int k = 0; k < 6; ++k) e.ks1[k] = txt_KS1(k).Text();
  for (int k = 0; k < 32; ++k) e.ks2[k] = txt_KS2(k).Text();
  for (int k = 0; k < 5; ++k) e.ksh[k] = txt_KSH(k).Text();
  for (int k = 0; k < 8; ++k) e.rot[k] = txt_KSRot(k).Text();
  e.footing_index = cbo_KS1(0).ListIndex();
  e.across_text = cbo_KS1(1).List(cbo_KS1(1).ListIndex());
  e.along_text = cbo_KS1(2).List(cbo_KS1(2).ListIndex());
  e.no_index = cbo_KS1(3).ListIndex();
  e.weight_kind_index = cbo_KS1(4).ListIndex();
  e.partitions_not_lowered = Option3(0).Value();
  return e;
}

KsnSketchInput FrmBlkKsn::SketchInput() const {
  KsnSketchInput in;
  in.footing_index = cbo_KS1(0).ListIndex();
  // The sketch is laid out for at least one cell each way, even when a list has no selection.
  in.n_across = std::max(1, CountAcross());
  in.n_along = std::max(1, CountAlong());
  in.blk_no = blk_no;
  in.inner_height = pic_KS2->ScaleHeight();
  return in;
}

void FrmBlkKsn::PaintSketch() {
  // The head-band picture stands in for the sketch while a band box has the focus; a
  // repaint then keeps it (the platform's picture is drawn, not stored).
  if (pic_sw == -1) {
    KsnDrawHeadBandPicture(pic_KS2->Canvas());
    return;
  }
  KsnPaintSketch(pic_KS2->Canvas(), SketchInput(), lin_no, pic_sw);
}

void FrmBlkKsn::txt_KS2_GotFocus(int k) {
  if (loading_) return;
  txt_KS2(k).SelectAll();
  lin_no = static_cast<int16_t>(k);
  // The value on entry is kept so that txt_KS2_LostFocus can tell a real change from a mere pass
  // through the box.
  lin_val = vb::Val(txt_KS2(k).Text());
  PaintSketch();
}

void FrmBlkKsn::txt_KS2_LostFocus(int k) {
  if (loading_) return;
  TextBox& t = txt_KS2(k);
  t.SetText(vb::Format(vb::Val(t.Text()), "###0.000"));
  const KsnSketchInput in = SketchInput();
  plat::Canvas& c = pic_KS2->Canvas();
  // The line of this box is drawn once more in the background colour of the picture, which wipes
  // its mark without repainting the whole sketch.
  c.SetForeColor(plat::QBColor(0));
  set_blk_lin(c, in, KsnLayoutView(in.n_across, false, in.inner_height),
              KsnLayoutView(in.n_along, true, in.inner_height), k);
  lin_no = -1;
  // The cells are divided anew only when the number differs: 0.5 retyped as .50 changes nothing,
  // so sizes typed by hand survive tabbing through. Boxes 0-2 decide the room across and 3-5 the
  // room along.
  if (vb::Val(t.Text()) != lin_val) {
    if (k >= 0 && k <= 2) KsnSumCellsAcross();
    if (k >= 3 && k <= 5) KsnSumCellsAlong();
  }
}

void FrmBlkKsn::txt_KSH_GotFocus(int k) {
  if (loading_) return;
  // Makes PaintSketch choose the head-band picture until the box loses the focus.
  pic_sw = -1;
  plat::Canvas& c = pic_KS2->Canvas();
  c.Cls();
  KsnDrawHeadBandPicture(c);
  txt_KSH(k).SelectAll();
}

void FrmBlkKsn::txt_KSH_LostFocus(int k) {
  if (loading_) return;
  // Must be reset before the refresh, since the paint handler reads it to choose between the two
  // pictures.
  pic_sw = 0;
  pic_KS2->Refresh();
  txt_KSH(k).SetText(vb::Format(vb::Val(txt_KSH(k).Text()), "0.000"));
}

void FrmBlkKsn::txt_KSRot_Change() {
  // A change can arrive while the page is still being built, before the sum label and all eight
  // boxes exist.
  if (!lbl_KSRotA || txt_KSRot.Count() < 8) return;
  double sum = 0;
  for (int j = 0; j < 8; ++j) {
    const double v = vb::Val(txt_KSRot(j).Text());
    // Pitches within 0.0001 of zero count as not entered.
    if (std::fabs(v) > 0.0001) sum += v;
  }
  lbl_KSRotA->SetCaption(vb::Format(sum, "0.000"));
  // With no pitches entered the sum stays black and is not compared; otherwise its colour shows
  // whether it matches the height in box 6.
  lbl_KSRotA->SetForeColor(sum == 0 ? plat::QBColor(0)
                                    : KsnMatchColor(sum, vb::Val(txt_KS2(6).Text())));
}

void FrmBlkKsn::Option1_Click(int index) {
  thk_sw = static_cast<int16_t>(index == 0 ? 0 : 1);
  // During the opening the columns are left alone, because KsnSetupFillGrid follows once the
  // layers are loaded.
  if (!loading_) KsnLayoutFillColumns(Grids());
}

void FrmBlkKsn::Option2_Click(int index) {
  const int16_t previous = wal_sw;
  wal_sw = static_cast<int16_t>(index);
  if (loading_) return;
  // Going between both walls and one wall changes the free width, so the cells are divided anew.
  // From 1 to 2 one wall remains either way, and the typed sizes stay.
  if (previous == 0 || index == 0) KsnSumCellsAcross();
}

// The slit dialog opens over this one and works on the model, not on this form's entries.
void FrmBlkKsn::Command1_Click() {
  FrmBlkKsnSL slits(m_);
  ShowCentred(slits, *this);
}

}  // namespace blocks
