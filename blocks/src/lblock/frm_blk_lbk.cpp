// FrmBlkLbk: controls, opening, pages and buttons of the L-shaped block dialog; the
// rules live in lbk_logic.
#include "blocks/lblock/frm_blk_lbk.h"

#include "blocks/block_dialog.h"
#include "blocks/dialog_parts.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace blocks {

using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::PictureBox;
using plat::qt::TextBox;

// Opens the L-shaped block dialog and carries its data from the model to the controls and back.
// The constructor builds the controls and wires their handlers, then Form_Load fills them from an
// LbkEntries set and selects the shape last. While the user works, cbo_LB1_Click adapts captions,
// visible boxes and pictures to shape and counterfort count, and LayerSum keeps the thickness
// totals current. The finish button collects the texts again, has them checked and only then
// writes the block. The flag loading_ keeps Change handlers quiet while code, not the user, sets a
// text.
void ShowLBlockDialog(model::DesignModel& m, geometry::FigureView& view,
                      geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                      int) {
  const model::LBlockPart& b = m.Blocks[view.CurrentBlock].LBlock;
  if (!register_new && RefuseOverGrid("裏込め材", "層", b.FillLayerCount, kLbkLayerRows)) return;
  FrmBlkLbk dialog(m, view, work, register_new);
  ShowCentred(dialog, owner);
}

// The result is a picture number that LbkDrawPicture turns back into shape and count: type 2 with
// two counterforts gives 9, drawn there as type 2, count 2. Type 3 has one picture whatever the
// count, and the default branch also takes type 0, when no shape is selected.
int LbkDimensionPicture(int shape_type, int count) {
  switch (shape_type) {
    case 1:
      return count == 1 ? 6 : 10;
    case 2:
      return count == 1 ? 5 : 9;
    case 3:
      return 7;
    default:
      return count == 1 ? 8 : 11;
  }
}

// The target slot is fixed here from view.CurrentBlock, so a later change of the current block
// does not redirect the store.
FrmBlkLbk::FrmBlkLbk(model::DesignModel& m, geometry::FigureView& view,
                     geometry::FillWorkTable& work, bool register_new)
    : Form("FrmBlkLbk"), m_(m), work_(work), slot_(view.CurrentBlock), register_new_(register_new) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  Build();
  LoadEvent = [this] { Form_Load(); };
  QueryUnload = [](bool&, int) {};  // the close box stores nothing
}

void FrmBlkLbk::Build() {
  SetCaption("Ｌ型ブロックの詳細設定");
  // The three pages lie on the same spot; Form_Load and cmd_fm3_Click show one at a time.
  for (int i = 0; i < 3; ++i) {
    Frame& f = fra_fm3.Load(i, *this);
    f.SetBorder(false);
    f.Move(0, 0, 10335, 5235);
  }
  // Page 0: basic data.
  Frame& p0 = fra_fm3(0);
  pic_LB1 = std::make_unique<PictureBox>(p0, "pic_LB1");
  pic_LB1->Move(60, 60, 5760, 5100);
  pic_LB1->SetBackColor(plat::QBColor(0));
  pic_LB1->Paint = [this] { LbkDrawPicture(pic_LB1->Canvas(), 0, 5760, 5100); };
  const int cx = 6060, bx = 8100;
  PlaceCaption(lbl_LB1, 0, p0, cx, 300, 1900, "名  称");
  TextBox& name = txt_LB1.Load(0, p0);
  name.Move(bx, 240, 2100, 330);
  name.SetMaxLength(16);
  MakeEntryBox(name, nullptr);
  PlaceCaption(lbl_LB1, 1, p0, cx, 780, 1900, "形状タイプ");
  cbo_LB1 = std::make_unique<ComboBox>(p0, "cbo_LB1");
  cbo_LB1->Move(bx, 720, 2100, 330);
  for (const char* s : kLbkShapes) cbo_LB1->AddItem(s);
  cbo_LB1->Click = [this] { cbo_LB1_Click(); };
  PlaceCaption(lbl_LB1, 2, p0, cx, 1260, 2400, "単位体積重量(kN/m3)");
  PlaceCaption(lbl_LB1, 3, p0, cx + 600, 1620, 1200, "水上");
  PlaceCaption(lbl_LB1, 4, p0, cx + 600, 1980, 1200, "水中");
  PlaceCaption(lbl_LB1, 5, p0, cx, 2460, 1900, "扶壁数");
  PlaceCaption(lbl_LB1, 6, p0, cx, 2940, 1900, "配置基準    Ｘ");
  PlaceCaption(lbl_LB1, 7, p0, cx + 1200, 3300, 700, "Ｙ");
  const int tops[6] = {240, 1560, 1920, 2400, 2880, 3240};
  for (int k = 1; k <= 5; ++k) {
    TextBox& t = txt_LB1.Load(k, p0);
    t.Move(bx, tops[k], 1100, 330);
    t.SetAlignment(plat::qt::Align::Right);
    // Box 3 gets no pattern because its own LostFocus handler, set below, tests the range as well
    // as formatting.
    MakeEntryBox(t, k == 3 ? nullptr : "###0.000");
  }
  txt_LB1(3).LostFocus = [this] { txt_LB1_LostFocus(3); };
  // The count decides whether the spacing box is shown, so an edit reruns the shape handler. That
  // handler may itself write this box, hence the loading_ test.
  txt_LB1(3).Change = [this] {
    if (!loading_) cbo_LB1_Click();
  };
  PlaceCaption(lbl_LB1, 8, p0, cx, 3780, 1900, "Ｎｏ");
  cbo_LBNo = std::make_unique<ComboBox>(p0, "cbo_LBNo");
  cbo_LBNo->Move(bx, 3720, 1100, 330);
  FillNoList(*cbo_LBNo);
  PlaceCaption(lbl_LB1, 9, p0, cx, 4260, 1900, "部分係数(H19)");
  Cbo_LB_GmTp = std::make_unique<ComboBox>(p0, "Cbo_LB_GmTp");
  Cbo_LB_GmTp->Move(bx, 4200, 1100, 330);
  FillWeightKindList(*Cbo_LB_GmTp);

  // Page 1: dimensions.
  Frame& p1 = fra_fm3(1);
  pic_LB2 = std::make_unique<PictureBox>(p1, "pic_LB2");
  pic_LB2->Move(60, 60, 5760, 5100);
  pic_LB2->SetBackColor(plat::QBColor(0));
  // The picture number is worked out at paint time, so a Refresh is enough after a change of shape
  // or count. A count other than 1 shows the two-counterfort picture.
  pic_LB2->Paint = [this] {
    LbkDrawPicture(pic_LB2->Canvas(),
                   LbkDimensionPicture(cbo_LB1->ListIndex() + 1, Count() == 1 ? 1 : 2), 5760,
                   5100);
  };
  PlaceCaption(lbl_Note, 0, p1, 9000, 60, 1200, "単位(m)");
  const char* captions[13] = {" L：全奥行",    " H：全高",       " B：全幅",
                              "Tz：前壁厚",    "Tt：底版厚",     "Tf：扶壁厚",
                              "Lf:扶壁天端長", "Hf:扶壁背面高",  "Sh：ﾊﾝﾁ幅",
                              "La：ﾌｰﾁﾝｸﾞ長",  "Ha：ﾌｰﾁﾝｸﾞ高",  "Sa：ﾌｰﾁﾝｸﾞﾊﾝﾁ",
                              "Bb：扶壁間隔"};
  for (int k = 0; k < 13; ++k) {
    const int top = 300 + k * 330;
    PlaceCaption(lbl_LB2, k, p1, 6060, top + 40, 2300, captions[k]);
    TextBox& t = txt_LB2.Load(k, p1);
    t.Move(8700, top, 1200, 300);
    t.SetAlignment(plat::qt::Align::Right);
    MakeEntryBox(t, "###0.000");
    t.Change = [this] {
      if (!loading_ && fra_no == 1) pic_LB2->Refresh();
    };
  }
  Lbl_Msg = std::make_unique<Label>(p1, "Lbl_Msg");
  Lbl_Msg->Move(6060, 4620, 4200, 600);
  Lbl_Msg->SetWordWrap(true);
  Lbl_Msg->SetForeColor(plat::QBColor(9));

  // Page 2: backfill layers.
  Frame& p2 = fra_fm3(2);
  pic_LB3 = std::make_unique<PictureBox>(p2, "pic_LB3");
  pic_LB3->Move(60, 60, 4020, 5160);
  pic_LB3->SetBackColor(plat::QBColor(0));
  pic_LB3->Paint = [this] { LbkDrawPicture(pic_LB3->Canvas(), cbo_LB1->ListIndex() + 1, 4020, 5160); };
  PlaceCaption(lbl_Note, 1, p2, 4140, 120, 3000, "裏込め材設定");
  Aflg_LB = std::make_unique<plat::qt::InputGrid>(p2, "Aflg_LB");
  Aflg_LB->Move(4140, 420, 6150, 1860);
  Aflg_LB->CellEdited = [this] { LayerSum(); };
  const char* notes[3] = {"※ 全角文字を入力する場合、セルをダブルクリックして下さい。",
                          "※ 水位にかかる層は計算時に自動分割しますので、水位で層を分ける",
                          "　　必要はありません。"};
  for (int i = 0; i < 3; ++i)
    PlaceCaption(lbl_Note, 2 + i, p2, 4140, 2400 + i * 270, 6150, notes[i])
        .SetForeColor(plat::QBColor(9));
  // Index 3 lies outside the 0 to 2 range used for page switching, so this inner frame is never
  // treated as a page.
  Frame& sums = fra_fm3.Load(3, p2);
  sums.Move(4140, 3300, 3600, 1260);
  const char* sum_captions[3] = {"裏込め材有効層厚", "設定層厚", "層厚差"};
  // Even indexes are captions, odd ones values: 1 is the effective thickness, 3 the entered sum, 5
  // the difference.
  for (int i = 0; i < 3; ++i) {
    PlaceCaption(Lbl_LB3, 2 * i, sums, 120, 180 + i * 330, 1800, sum_captions[i]);
    Label& v = Lbl_LB3.Load(2 * i + 1, sums);
    v.Move(2000, 180 + i * 330, 1200, 255);
    v.SetAlignment(plat::qt::Align::Right);
    v.SetForeColor(plat::MakeRgb(0, 0, 128));
    v.SetCaption("0.000");
  }
  // A new effective thickness changes the difference too. LayerSum writes labels 3 and 5 but not
  // 1, so this does not call itself again.
  Lbl_LB3(1).Change = [this] { LayerSum(); };

  const char* buttons[4] = {"前画面", "次画面", "終了", "取消"};
  for (int i = 0; i < 4; ++i) {
    CommandButton& b = cmd_fm3.Load(i, *this);
    b.Move(5160 + i * 1260, 5340, 1170, 420);
    b.SetCaption(buttons[i]);
    b.Click = [this, i] { cmd_fm3_Click(i); };
  }
}

// Decimals are cut off, so the formatted text "2.000" counts as 2.
int FrmBlkLbk::Count() const { return static_cast<int>(vb::Val(txt_LB1(3).Text())); }

// Fills the dialog in a fixed order: texts and lists first, then the grid, and the shape last,
// because the shape handler reads the boxes and can lead to LayerSum, which reads the grid.
void FrmBlkLbk::Form_Load() {
  loading_ = true;
  Resize(10395, 6240);
  for (int i = 0; i < 3; ++i) {
    fra_fm3(i).Move(0, 0, 10335, 5235);
    fra_fm3(i).SetVisible(false);
    fra_fm3(i).SetEnabled(false);
  }
  fra_fm3(0).SetEnabled(true);
  fra_fm3(0).SetVisible(true);
  fra_no = 0;
  blk_sw = register_new_ ? 0 : 1;
  // The work table comes from the caller and may hold rows of another block, so it is grown if
  // needed and its first five rows are emptied.
  if (work_.FillLayers.size() < 6) work_.FillLayers.resize(6);
  for (int i = 0; i < 5; ++i) {
    geometry::FillLayerRow& f = work_.FillLayers[i];
    f.Name.clear();
    f.Thicknesses[0] = 0;
    f.UnitWeightSaturated = f.UnitWeightWet = f.UnitWeightSubmerged = 0;
    f.WeightKind = 0;
  }
  const LbkEntries e = register_new_ ? LbkEntriesNew(m_) : LbkEntriesOf(m_, slot_);
  for (int k = 0; k < 6; ++k) txt_LB1(k).SetText(e.lb1[k]);
  for (int k = 0; k < 13; ++k) txt_LB2(k).SetText(e.lb2[k]);
  cbo_LBNo->SetListIndex(e.no_index);
  Cbo_LB_GmTp->SetListIndex(e.weight_kind_index);
  label_sw = e.label_sw;
  LbkSetupBackfillGrid();
  loading_ = false;
  // If the list already stands on the wanted index, assigning it again is not relied on to raise
  // Click, and the handler is called directly.
  if (cbo_LB1->ListIndex() == e.shape_index)
    cbo_LB1_Click();
  else
    cbo_LB1->SetListIndex(e.shape_index);
  if (!register_new_) LayerSum();
}

// Serves as the general refresh: besides a click in the list, Form_Load, an edited count and each
// page change come through here.
void FrmBlkLbk::cbo_LB1_Click() {
  const int type = cbo_LB1->ListIndex() + 1;
  txt_LB1(3).SetEnabled(type != 3);
  // An inclined wall has exactly one counterfort, so the box is locked and set to 1. The flag
  // stops the box's Change handler from re-entering this method.
  if (type == 3 && txt_LB1(3).Text() != "1") {
    loading_ = true;
    txt_LB1(3).SetText("1");
    loading_ = false;
  }
  const bool two = Count() == 2 && type != 3;
  txt_LB2(12).SetVisible(two);
  lbl_LB2(12).SetVisible(two);
  if (type >= 1) {
    const bool inclined = type == 3, none = type == 4;
    // Boxes 6, 7, 9 and 10 mean different dimensions for different shapes. Only the captions
    // change here; the entered numbers stay when the shape is switched.
    lbl_LB2(6).SetCaption(inclined ? "Lz:前壁水平距離" : (none ? "Lf:扶壁頂長" : "Lf:扶壁天端長"));
    lbl_LB2(7).SetCaption(inclined ? "Ha:前壁鉛直部高" : "Hf:扶壁背面高");
    lbl_LB2(9).SetCaption(inclined ? "Fa：扶壁控除長さ" : "La：ﾌｰﾁﾝｸﾞ長");
    lbl_LB2(10).SetCaption(inclined ? "Fb：扶壁控除高さ" : "Ha：ﾌｰﾁﾝｸﾞ高");
    for (int k : {9, 10}) {
      txt_LB2(k).SetVisible(!none);
      lbl_LB2(k).SetVisible(!none);
    }
    txt_LB2(11).SetVisible(type <= 2);
    lbl_LB2(11).SetVisible(type <= 2);
    Lbl_Msg->SetCaption(inclined ? "前壁鉛直部高は「底版厚＋ハンチ幅」までの値を入力して下さい。\r\n"
                                   "扶壁控除がない場合0.0を入力して下さい。"
                                 : "扶壁天端長／扶壁背面高の寸法がない場合、ハンチ幅を入力して下さい。");
    double eff = 0;
    // If no thickness can be worked out, the label keeps its last value. Otherwise the new caption
    // leads to LayerSum through the label's Change handler.
    if (LbkEffectiveThickness(m_, Entries(), eff)) Lbl_LB3(1).SetCaption(vb::Format(eff, "###0.000"));
  }
  pic_LB2->Refresh();
  pic_LB3->Refresh();
}

// An out-of-range count brings a message but is still formatted and left in the box: 2.5 becomes
// "2.500". LbkCheckDimensions refuses it again at the finish button.
void FrmBlkLbk::txt_LB1_LostFocus(int index) {
  if (index != 3) return;
  const double n = vb::Val(txt_LB1(3).Text());
  if (n < 1 || n > 2) plat::MsgBox(kLbkMsgCount, plat::Buttons::OK, plat::Icon::None, "ERROR");
  txt_LB1(3).SetText(vb::Format(n, "###0.000"));
}

void FrmBlkLbk::cmd_fm3_Click(int index) {
  if (index == 0 || index == 1) {
    fra_fm3(fra_no).SetVisible(false);
    fra_fm3(fra_no).SetEnabled(false);
    // Pages wrap round: back from page 0 gives (0 + 2) % 3 = 2, and next from page 2 gives 0.
    fra_no = static_cast<int16_t>(index == 0 ? (fra_no + 2) % 3 : (fra_no + 1) % 3);
    fra_fm3(fra_no).SetEnabled(true);
    fra_fm3(fra_no).SetVisible(true);
    // Editing a dimension box redraws only the picture, so the effective thickness is brought up
    // to date here on the page change.
    cbo_LB1_Click();
    return;
  }
  if (index == 3) {
    Unload();
    return;
  }
  // Finish works on one snapshot of the entries, so the values checked are the values stored. The
  // layers are read into the work table only once the dimensions have passed.
  const LbkEntries e = Entries();
  std::string msg = LbkCheckDimensions(e);
  if (msg.empty()) {
    Aflg_LB->EndEdit();
    LbkReadBackfillGrid();
    msg = LbkCheckLayers(m_, e, work_);
  }
  if (!msg.empty()) {
    // A failed check leaves the dialog open and the model unchanged, though the work table may
    // already hold the new layers.
    plat::MsgBox(msg, plat::Buttons::OK, plat::Icon::Exclamation, model::kApplicationTitle);
    return;
  }
  LbkStoreBlock(m_, slot_, e, work_);
  stored_ = true;
  Unload();
}

void FrmBlkLbk::LbkSetupBackfillGrid() {
  plat::qt::InputGrid& g = *Aflg_LB;
  g.SetRedraw(false);
  g.SetRows(1 + kLbkLayerRows);
  g.SetCols(7);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.Clear();
  const char* heads[7] = {"No.", "名 称  (半角16文字)", "層厚", "飽和", "湿潤", "水中",
                          "部分係数\r\n(H19)"};
  const int widths[7] = {400, 1800, 800, 720, 720, 720, 840};
  for (int c = 0; c < 7; ++c) {
    g.SetCellText(0, c, heads[c]);
    g.SetColWidth(c, widths[c]);
    if (c >= 2 && c <= 5) g.SetColFormat(c, "0.000");
  }
  g.SetColAlignment(0, plat::qt::kAlignCenterCenter);
  g.SetRowHeight(0, 400);
  g.SetDefaultRowHeight(270);
  g.SetColCellType(6, 1);
  // These texts must stay equal to kWeightKindTexts, because WeightKindOfText compares whole
  // strings and turns an unknown one into kind 3.
  g.SetColComboList(6, "ＷRC|ＷNC|Ｗsand|Ｗ");
  g.InitEditing(true, 0);
  if (!register_new_) {
    const auto rows = LbkLayerRowsOf(m_.Blocks[slot_].LBlock);
    for (std::size_t i = 0; i < rows.size() && i < kLbkLayerRows; ++i) {
      // A grid row is one tab-separated line: the layer number counted from 1, then the six fields
      // in column order.
      std::string line = vb::Format(static_cast<double>(i + 1), "0");
      for (const std::string& s : rows[i]) line += "\t" + s;
      g.SetRowText(static_cast<int>(i) + 1, line);
    }
  }
  g.SetRedraw(true);
}

std::vector<LbkLayerRow> FrmBlkLbk::GridRows() const {
  const plat::qt::InputGrid& g = *Aflg_LB;
  std::vector<LbkLayerRow> rows;
  const int n = g.DataRows();
  for (int i = 0; i < n; ++i) {
    const int r = i + g.FixedRows();
    LbkLayerRow row;
    // Column 0 holds the row number and is left out, so grid column 1 becomes field 0.
    for (int c = 1; c <= 6; ++c) row[c - 1] = g.CellText(r, c);
    rows.push_back(row);
  }
  return rows;
}

void FrmBlkLbk::LbkReadBackfillGrid() { LbkLayersToWork(GridRows(), work_); }

void FrmBlkLbk::LayerSum() {
  const double sum = LbkLayerSum(GridRows());
  Lbl_LB3(5).SetCaption(vb::Format(sum - vb::Val(Lbl_LB3(1).Text()), "###0.000"));
  Lbl_LB3(3).SetCaption(vb::Format(sum, "###0.000"));
}

LbkEntries FrmBlkLbk::Entries() const {
  LbkEntries e;
  e.blk_sw = blk_sw;
  e.label_sw = label_sw;
  for (int k = 0; k < 6; ++k) e.lb1[k] = txt_LB1(k).Text();
  for (int k = 0; k < 13; ++k) e.lb2[k] = txt_LB2(k).Text();
  // With no shape selected the first one is taken, so the rules get no negative shape index.
  e.shape_index = cbo_LB1->ListIndex() < 0 ? 0 : cbo_LB1->ListIndex();
  e.no_index = cbo_LBNo->ListIndex();
  e.weight_kind_index = Cbo_LB_GmTp->ListIndex();
  return e;
}

}  // namespace blocks
