// FrmBlkKuk: controls, opening and buttons of the rectangular and vertical
// wave-absorbing block dialog; the rules live in kuk_logic.
#include "blocks/rect/frm_blk_kuk.h"

#include "blocks/block_dialog.h"
#include "blocks/dialog_parts.h"
#include "platform/message.h"

namespace blocks {

using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::TextBox;

// The fill work table goes unused here; kind matters just for a new block, as Form_Load shows.
void ShowRectDialog(model::DesignModel& m, geometry::FigureView& view, geometry::FillWorkTable&,
                    plat::qt::Form& owner, bool register_new, int kind) {
  FrmBlkKuk dialog(m, view, register_new, kind);
  ShowCentred(dialog, owner);
}

FrmBlkKuk::FrmBlkKuk(model::DesignModel& m, geometry::FigureView& view, bool register_new,
                     int kind)
    : Form("FrmBlkKuk"),
      m_(m),
      slot_(view.CurrentBlock),
      register_new_(register_new),
      kind_(kind) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  Build();
  LoadEvent = [this] { Form_Load(); };
  QueryUnload = [](bool&, int) {};  // the close box stores nothing
}

// Builds both frames in the same place, whatever the block's type. Form_Load shows one of them,
// and since the controls of both exist, the texts can be filled and read without asking for the
// type.
void FrmBlkKuk::Build() {
  for (int i = 0; i < 2; ++i) {
    Frame& f = fra_gm.Load(i, *this);
    f.SetBorder(false);
    f.Move(0, 0, 3855, 5175);
  }
  // Rectangular frame, top to bottom as the boxes are numbered on screen.
  Frame& ra = fra_gm(0);
  struct Row {
    int box, top;
    const char* caption;
    int width;
  };
  const int bx = 2100;
  PlaceCaption(lbl_RA, 0, ra, 120, 180, 1700, "名    称");
  PlaceCaption(lbl_RA, 1, ra, 120, 600, 2400, "単位体積重量(kN/m3 )");
  PlaceCaption(lbl_RA, 10, ra, 120, 2040, 2400, "ブロック寸法 (m)");
  PlaceCaption(lbl_RA, 11, ra, 120, 3480, 2400, "ブロック配置基準 (m)");
  // The box numbers do not follow the screen: 8 stands between 5 and 6. They are the positions in
  // KukEntries::ra, so a row may be moved on screen but must keep its number.
  const Row ra_rows[] = {{1, 900, "飽和", 0},        {2, 1260, "湿潤", 0},
                         {3, 1620, "水中", 0},       {4, 2340, "横断方向", 0},
                         {5, 2700, "高さ方向", 0},   {8, 3060, "縦断方向", 0},
                         {6, 3780, "Ｘ", 0},         {7, 4140, "Ｙ", 0},
                         {9, 4500, "m換算用延長", 0}};
  TextBox& name = txt_RA.Load(0, ra);
  name.Move(1380, 120, 2340, 330);
  name.SetMaxLength(16);
  MakeEntryBox(name, nullptr);
  for (const Row& r : ra_rows) {
    // Row captions take the numbers 21 to 29, clear of the fixed captions 0, 1, 10, 11, 40 and 41.
    // Box 9 belongs to no group above it, so its caption is not indented.
    PlaceCaption(lbl_RA, 20 + r.box, ra, r.box == 9 ? 120 : 360, r.top + 60, 1380, r.caption);
    TextBox& t = txt_RA.Load(r.box, ra);
    t.Move(bx - 600, r.top, 900, 330);
    t.SetAlignment(plat::qt::Align::Right);
    MakeEntryBox(t, "###0.000");
  }
  for (int i = 0; i < 3; ++i) {
    CommandButton& b = Btn_Tn.Load(i, ra);
    // The tops 900, 1260 and 1620 set each button beside its unit weight box, 1 to 3.
    b.Move(2520, 900 + i * 360, 1260, 330);
    b.SetCaption(kUnitWeightPresets[i].caption);
    b.Click = [this, i] { Btn_Tn_Click(i); };
  }
  PlaceCaption(lbl_RA, 40, ra, 2580, 2340, 900, "Ｎｏ");
  cbo_RA = std::make_unique<ComboBox>(ra, "cbo_RA");
  cbo_RA->Move(2580, 2640, 900, 330);
  FillNoList(*cbo_RA);
  PlaceCaption(lbl_RA, 41, ra, 120, 4860, 1500, "部分係数(H19)");
  Cbo_RA_GmTp = std::make_unique<ComboBox>(ra, "Cbo_RA_GmTp");
  Cbo_RA_GmTp->Move(bx - 600, 4800, 900, 330);
  FillWeightKindList(*Cbo_RA_GmTp);

  // Wave-absorbing frame.
  Frame& rb = fra_gm(1);
  PlaceCaption(lbl_RB, 0, rb, 120, 180, 1300, "名   称");
  TextBox& wname = txt_RB.Load(0, rb);
  wname.Move(1380, 120, 2340, 330);
  wname.SetMaxLength(16);
  MakeEntryBox(wname, nullptr);
  // Here too the first number is the position in KukEntries::rb. The captions become 11 to 20,
  // between the fixed ones at 0 and from 30 on.
  const Row rb_rows[] = {{1, 540, "実重量(kN/個)     Ｗ", 0}, {2, 900, "ｺﾝｸﾘｰﾄ体積(m3 )  V", 0},
                         {3, 1560, "B：横断方向", 0},          {4, 1920, "H：高さ方向", 0},
                         {5, 2280, "L：縦断方向", 0},          {6, 2640, "鉛直面勾配", 0},
                         {7, 3060, "ブロック重心(m)    X", 0},  {8, 3420, "Y", 0},
                         {9, 4080, "X", 0},                    {10, 4440, "Y", 0}};
  PlaceCaption(lbl_RB, 30, rb, 120, 1290, 1500, "寸法 (m)");
  PlaceCaption(lbl_RB, 31, rb, 120, 3780, 2400, "ブロック配置基準");
  // The centroid is entered from the block's lower-left corner: the note stands on the
  // centroid's second line, after its "Y".
  PlaceCaption(lbl_RB, 32, rb, 360, 3490, 1860, "ブロック左下からの距離").SetFont("ＭＳ Ｐゴシック", 8);
  for (const Row& r : rb_rows) {
    PlaceCaption(lbl_RB, 10 + r.box, rb, 120, r.top + 60, 2000, r.caption);
    TextBox& t = txt_RB.Load(r.box, rb);
    t.Move(2220, r.top, 1200, 330);
    t.SetAlignment(plat::qt::Align::Right);
    MakeEntryBox(t, "###0.000");
  }
  PlaceCaption(lbl_RB, 40, rb, 120, 4860, 600, "Ｎｏ");
  cbo_RB = std::make_unique<ComboBox>(rb, "cbo_RB");
  cbo_RB->Move(720, 4800, 700, 330);
  FillNoList(*cbo_RB);
  PlaceCaption(lbl_RB, 41, rb, 1500, 4860, 1300, "部分係数(H19)");
  Cbo_RB_GmTp = std::make_unique<ComboBox>(rb, "Cbo_RB_GmTp");
  Cbo_RB_GmTp->Move(2760, 4800, 1000, 330);
  FillWeightKindList(*Cbo_RB_GmTp);

  const char* captions[2] = {"終了", "取消"};
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = cmd_gm.Load(i, *this);
    // The buttons belong to the form and stand at 5250, below the frames' lower edge at 5175, so
    // one pair serves both block types.
    b.Move(1260 + i * 1320, 5250, 1200, 420);
    b.SetCaption(captions[i]);
    b.Click = [this, i] { cmd_gm_Click(i); };
  }
}

// Settles which kind of block is edited, shows its frame and fills the controls. blk_no is 0 for
// the rectangle and 1 for the wave-absorbing block.
void FrmBlkKuk::Form_Load() {
  Resize(4005, 6225);
  fra_gm(0).Move(0, 0, 3855, 5175);
  fra_gm(1).Move(0, 0, 3855, 5175);
  blk_sw = register_new_ ? 0 : 1;
  // A new block goes by the kind the caller passed, where 1 is the rectangle and any other value
  // the wave-absorbing block. A stored block goes by its own type code, and kind_ is not looked
  // at.
  if (register_new_)
    blk_no = kind_ == 1 ? 0 : 1;
  else
    blk_no = m_.Blocks[slot_].TypeCode == model::kBlockRectangle ? 0 : 1;
  // The frames cover the same area, so exactly one of them may be visible.
  fra_gm(0).SetVisible(blk_no == 0);
  fra_gm(1).SetVisible(blk_no == 1);
  SetCaption(blk_no == 0 ? "矩形形状ブロックの詳細設定" : "直立消波ブロックの詳細設定");
  const KukEntries e = register_new_ ? KukEntriesNew(m_, blk_no) : KukEntriesOf(m_, slot_);
  // The texts of both frames are set, the hidden one's as well: ten for the rectangle and eleven
  // for the wave-absorbing block.
  for (int k = 0; k < 10; ++k) txt_RA(k).SetText(e.ra[k]);
  for (int k = 0; k < 11; ++k) txt_RB(k).SetText(e.rb[k]);
  cbo_RA->SetListIndex(e.ra_no_index);
  Cbo_RA_GmTp->SetListIndex(e.ra_weight_kind_index);
  cbo_RB->SetListIndex(e.rb_no_index);
  Cbo_RB_GmTp->SetListIndex(e.rb_weight_kind_index);
  label_sw = e.label_sw;
}

// The presets write to the rectangle's boxes and its weight kind; the wave-absorbing frame has no
// such buttons.
void FrmBlkKuk::Btn_Tn_Click(int index) {
  const UnitWeightPreset& p = kUnitWeightPresets[index];
  txt_RA(1).SetText(p.saturated);
  txt_RA(2).SetText(p.wet);
  txt_RA(3).SetText(p.submerged);
  Cbo_RA_GmTp->SetListIndex(p.weight_kind);
}

// Takes the texts and choices of both frames as they stand. blk_no goes with them to tell which
// frame was on show.
KukEntries FrmBlkKuk::Entries() const {
  KukEntries e;
  e.blk_sw = blk_sw;
  e.blk_no = blk_no;
  e.label_sw = label_sw;
  for (int k = 0; k < 10; ++k) e.ra[k] = txt_RA(k).Text();
  for (int k = 0; k < 11; ++k) e.rb[k] = txt_RB(k).Text();
  e.ra_no_index = cbo_RA->ListIndex();
  e.ra_weight_kind_index = Cbo_RA_GmTp->ListIndex();
  e.rb_no_index = cbo_RB->ListIndex();
  e.rb_weight_kind_index = Cbo_RB_GmTp->ListIndex();
  return e;
}

// Button 1 closes without storing. Button 0 checks, asks if needed and stores; a message from the
// check or a refused question returns with the dialog open, so the entries can be corrected.
void FrmBlkKuk::cmd_gm_Click(int index) {
  if (index == 1) {
    Unload();
    return;
  }
  // The controls are read once, so what is checked and confirmed is exactly what gets stored.
  const KukEntries e = Entries();
  const std::string msg = KukCheck(e);
  if (!msg.empty()) {
    plat::MsgBox(msg, plat::Buttons::OK, plat::Icon::Exclamation, model::kApplicationTitle);
    return;
  }
  // The question appears just when KukNeedsConfirm asks for it, and any answer other than OK stops
  // the storing.
  if (KukNeedsConfirm(e) && plat::MsgBox(kKukConfirmText, plat::Buttons::OKCancel,
                                         plat::Icon::None, kKukConfirmTitle) != plat::Answer::OK)
    return;
  KukStoreBlock(m_, slot_, e);
  // Set after the block has been written; Cancel and the close box never reach this line.
  stored_ = true;
  Unload();
}

}  // namespace blocks
