// FrmBlkSho and FrmBlkShoSel: controls and handlers of the layered wave-absorbing block
// dialog and its shape picker; the rules live in sho_logic.
#include "blocks/wave/frm_blk_sho.h"

#include <cmath>

#include "blocks/block_dialog.h"
#include "blocks/dialog_parts.h"
#include "platform/message.h"
#include "platform/process.h"

namespace blocks {

using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::Label;
using plat::qt::TextBox;

// Runs the dialog for one shape block and the picker for its shape file. FrmBlkSho fills its
// controls from a ShoEntries state, and Command1_Click opens FrmBlkShoSel through Pick and shows
// the chosen shape, whose name waits in state.pending. Only 登録 changes the block, by handing the
// collected entries to ShoRegister; a message from there keeps the dialog open. The picker itself
// writes nothing to the model except ShapeFolder.
void ShowShapeBlockDialog(model::DesignModel& m, geometry::FigureView& view,
                          geometry::FillWorkTable&, plat::qt::Form& owner, bool register_new,
                          int) {
  FrmBlkSho f(m, view, register_new);
  ShowCentred(f, owner);
}

// ---- the picker

FrmBlkShoSel::FrmBlkShoSel(model::DesignModel& m)
    : Form("FrmBlkShoSel"), m_(m), preview_(std::make_unique<model::ShoBlkShape>()) {
  SetCaption("直立消波ブロック - 形状選択");
  Drive1 = std::make_unique<plat::qt::DriveListBox>(*this, "Drive1");
  Drive1->Move(120, 120, 3000, 330);
  Drive1->Click = [this] { Drive1_Change(Drive1->List(Drive1->ListIndex())); };
  Dir1 = std::make_unique<plat::qt::DirListBox>(*this, "Dir1");
  Dir1->Move(120, 540, 3000, 2700);
  Dir1->PathChange = [this] { Dir1_Change(); };
  Label1 = std::make_unique<Label>(*this, "Label1");
  Label1->Move(3240, 120, 8400, 255);
  Label1->SetFont("ＭＳ ゴシック", 9);
  Label1->SetCaption(kShoListHeader);
  List1 = std::make_unique<plat::qt::ListBox>(*this, "List1");
  List1->Move(3240, 420, 8400, 2820);
  List1->SetFont("ＭＳ ゴシック", 9);
  List1->Click = [this] { List1_Click(); };
  Picture1 = std::make_unique<plat::qt::PictureBox>(*this, "Picture1");
  Picture1->Move(120, 3360, 4000, 2000);
  Picture1->SetBackColor(plat::QBColor(0));
  Picture1->Paint = [this] { PaintPreview(); };
  Frame1 = std::make_unique<plat::qt::Frame>(*this, "Frame1");
  Frame1->SetCaption("選択ファイル");
  Frame1->Move(4320, 3360, 4200, 720);
  Label3 = std::make_unique<Label>(*Frame1, "Label3");
  Label3->Move(120, 300, 3900, 300);
  const char* captions[2] = {"選   択", "取   消"};
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = Command1.Load(i, *this);
    b.Move(8760 + i * 1440, 4920, 1320, 420);
    b.SetCaption(captions[i]);
    // i is captured by value, since the handler runs long after the loop variable is gone.
    b.Click = [this, i] { Command1_Click(i); };
  }
  LoadEvent = [this] { Form_Load(); };
  // The close box acts as 取消.
  QueryUnload = [](bool&, int) {};
}

void FrmBlkShoSel::Form_Load() {
  Resize(11880, 5880);
  Label3->SetCaption("");
  // Only Command1_Click with index 0 sets a name, so leaving by the close box hands the caller the
  // same empty string as 取消.
  BlkNm.clear();
  has_preview_ = false;
  // A copy, because Dir1_Change assigns m_.ShapeFolder and the path handed to SetPath must not
  // change if that handler runs during the call.
  std::string folder = m_.ShapeFolder;
  if (!Dir1->SetPath(folder)) Dir1->SetPath(plat::ProgramFolder());
}

void FrmBlkShoSel::Dir1_Change() {
  // The folder lives in the model, so the next picker opens there, even when this one is
  // cancelled.
  m_.ShapeFolder = ShoFolderWithSlash(Dir1->Path());
  ListShoBlkShapeFiles();
}

void FrmBlkShoSel::Drive1_Change(const std::string& drive) {
  // On failure the handler returns before touching Dir1, so the folder and the file list stay as
  // they were.
  if (!Drive1->SetDrive(drive)) {
    plat::MsgBox("デバイスが準備されていません。", plat::Buttons::OK, plat::Icon::Exclamation,
                 "Error");
    return;
  }
  Dir1->SetPath(drive);
}

void FrmBlkShoSel::ListShoBlkShapeFiles() {
  // The blocks:: prefix is needed: inside the class the plain name finds this member function, not
  // the free function.
  const ShoFileList list = blocks::ListShoBlkShapeFiles(m_);
  if (list.more)
    plat::MsgBox(ShoTooManyFilesMessage(), plat::Buttons::OK, plat::Icon::Exclamation,
                 model::kApplicationTitle);
  // names_ and the rows of List1 run in parallel, row i showing names_[i], so both are replaced
  // together.
  names_ = list.names;
  List1->Clear();
  for (const std::string& line : list.lines) List1->AddItem(line);
  if (List1->ListCount() > 0) {
    // Either way the first file should be previewed: when row 0 is already current the handler is
    // called directly, otherwise selecting the row is left to raise Click.
    if (List1->ListIndex() == 0)
      List1_Click();
    else
      List1->SetListIndex(0);
  }
}

void FrmBlkShoSel::List1_Click() {
  const int i = List1->ListIndex();
  // The index is negative when no row is selected.
  if (i < 0 || i >= static_cast<int>(names_.size())) return;
  // The file is read into a temporary, so an unreadable one leaves the preview, its caption and
  // has_preview_ untouched.
  auto shape = std::make_unique<model::ShoBlkShape>();
  if (!model::ShoBlkShapeRead(m_, *shape, names_[i])) return;
  *preview_ = *shape;
  has_preview_ = true;
  Label3->SetCaption(names_[i]);
  Picture1->Refresh();
}

void FrmBlkShoSel::PaintPreview() {
  plat::Canvas& c = Picture1->Canvas();
  c.Cls();
  if (!has_preview_) return;
  const model::ShoBlkShape& s = *preview_;
  const ShoPreview p = ShoPreviewOf(s, Picture1->Width(), Picture1->Height());
  c.SetForeColor(plat::QBColor(15));
  // Edges are counted from 1, and at most 200 are drawn whatever EdgeCount says.
  for (int e = 1; e <= s.EdgeCount && e <= 200; ++e) {
    const int a = s.EdgeStarts[e], b = s.EdgeEnds[e];
    // An edge that names a point outside 0 to 100 is skipped, which keeps the lookups below within
    // range.
    if (a < 0 || a > 100 || b < 0 || b > 100) continue;
    c.SetDrawStyle(s.EdgeStyles[e] != 0 ? plat::DrawStyle::Dot : plat::DrawStyle::Solid);
    // Shape Y grows upward and picture Y downward, hence y0 minus Y. With x0 -1, y0 5 and scale
    // 100, the point (2, 2) lands at (300, 300).
    c.Line(std::floor((s.PointXs[a] - p.x0) * p.s), std::floor((p.y0 - s.PointYs[a]) * p.s),
           std::floor((s.PointXs[b] - p.x0) * p.s), std::floor((p.y0 - s.PointYs[b]) * p.s));
  }
  // The last edge may have been dotted; the canvas is left in solid style.
  c.SetDrawStyle(plat::DrawStyle::Solid);
}

void FrmBlkShoSel::Command1_Click(int index) {
  const int i = List1->ListIndex();
  // 選択 without a selected row yields an empty name and so ends like 取消.
  BlkNm = index == 0 && i >= 0 && i < static_cast<int>(names_.size()) ? names_[i] : "";
  Unload();
}

// ---- the dialog

FrmBlkSho::FrmBlkSho(model::DesignModel& m, geometry::FigureView& view, bool register_new)
    : Form("FrmBlkSho"), m_(m), slot_(view.CurrentBlock), register_new_(register_new) {
  SetCaption("直立消波ブロック");
  struct Row {
    int label, top;
    const char* caption;
    bool box;
    int index;
  };
  // index counts within Txt_SHB for entry boxes and within TLbl_SHB for display labels, so both
  // may hold the same number. It also matches the position in ShoEntries: the γ row, box 3, is
  // shb[3], and the V row, label 0, is lbl[0].
  const Row rows[] = {{0, 120, "名     称", true, 0},
                      {1, 540, "ｺﾝｸﾘｰﾄ体積(m3 )       V", false, 0},
                      {2, 900, "寸法 (m)   B：横断方向", false, 1},
                      {3, 1230, "H：高さ方向", false, 2},
                      {4, 1560, "L：縦断方向", false, 3},
                      {5, 1980, "単位体積重量(kN/m3) γ", true, 3},
                      {6, 2310, "γ'", true, 4},
                      {7, 2730, "ﾌﾞﾛｯｸ重心(m)        X", false, 4},
                      {8, 3060, "Y", false, 5},
                      {9, 3480, "ﾌﾞﾛｯｸ配置基準(m)    X", true, 1},
                      {10, 3810, "Y", true, 2}};
  for (const Row& r : rows) {
    PlaceCaption(Lbl_SHB, r.label, *this, 120, r.top + 45, 2300, r.caption);
    if (r.box) {
      TextBox& t = Txt_SHB.Load(r.index, *this);
      t.Move(2460, r.top, r.index == 0 ? 2400 : 1200, 330);
      if (r.index != 0) t.SetAlignment(plat::qt::Align::Right);
      // The name box gets no number pattern; the numeric boxes share one.
      MakeEntryBox(t, r.index == 0 ? nullptr : "###0.000");
    } else {
      Label& l = TLbl_SHB.Load(r.index, *this);
      l.Move(2460, r.top, 1200, 330);
      l.SetAlignment(plat::qt::Align::Right);
      l.SetBorder(true);
    }
  }
  Label& note = PlaceCaption(Lbl_SHB, 11, *this, 120, 4200, 4800,
                             "重心位置はブロック左下（左向き）を原点とした値");
  note.SetForeColor(plat::QBColor(9));
  fra_Facing = std::make_unique<plat::qt::Frame>(*this, "fra_Facing");
  fra_Facing->SetCaption("向き");
  fra_Facing->Move(3780, 540, 1200, 900);
  const char* facing[2] = {"左向き", "右向き"};
  for (int i = 0; i < 2; ++i) {
    plat::qt::OptionButton& o = Opt_SHB.Load(i, *fra_Facing);
    o.Move(120, 240 + i * 300, 960, 270);
    o.SetCaption(facing[i]);
  }
  PlaceCaption(Lbl_SHB, 12, *this, 120, 4620, 600, "Ｎｏ");
  cbo_SHB = std::make_unique<ComboBox>(*this, "cbo_SHB");
  cbo_SHB->Move(720, 4560, 700, 330);
  FillNoList(*cbo_SHB);
  PlaceCaption(Lbl_SHB, 13, *this, 1560, 4620, 1300, "部分係数(H19)");
  cbo_SHB_GmTp = std::make_unique<ComboBox>(*this, "cbo_SHB_GmTp");
  cbo_SHB_GmTp->Move(2880, 4560, 1000, 330);
  FillWeightKindList(*cbo_SHB_GmTp);
  Command1 = std::make_unique<CommandButton>(*this, "Command1");
  Command1->Move(3780, 1560, 1200, 375);
  Command1->SetCaption("形状選択");
  Command1->Click = [this] { Command1_Click(); };
  const char* captions[2] = {"登録", "取消"};
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = Cmd_SHB.Load(i, *this);
    b.Move(2460 + i * 1320, 5040, 1200, 420);
    b.SetCaption(captions[i]);
    b.Click = [this, i] { Cmd_SHB_Click(i); };
  }
  // The picker exists only during this call, so its name is returned as a copy once the modal run
  // ends.
  Pick = [this] {
    FrmBlkShoSel sel(m_);
    ShowCentred(sel, *this);
    return sel.BlkNm;
  };
  LoadEvent = [this] { Form_Load(); };
  QueryUnload = [](bool&, int) {};
}

void FrmBlkSho::ShowEntries(const ShoEntries& e) {
  for (int k = 0; k < 5; ++k) Txt_SHB(k).SetText(e.shb[k]);
  for (int k = 0; k < 6; ++k) TLbl_SHB(k).SetCaption(e.lbl[k]);
}

void FrmBlkSho::Form_Load() {
  Resize(5250, 6000);
  state = register_new_ ? ShoEntriesNew(m_) : ShoEntriesOf(m_, slot_);
  ShowEntries(state);
  // ShowEntries covers only the texts and labels; the facing and the two lists are set here.
  Opt_SHB(state.facing_left ? 0 : 1).SetValue(true);
  cbo_SHB->SetListIndex(state.no_index);
  cbo_SHB_GmTp->SetListIndex(state.weight_kind_index);
}

void FrmBlkSho::Command1_Click() {
  const std::string name = Pick();
  if (name.empty()) return;
  // The typed values are collected first, otherwise ShowEntries would put the older state back
  // over them; a reference X just typed survives the pick.
  state = Entries();
  // The name is kept even if the read below fails; ShoRegister then answers 登録 with a message.
  state.pending = name;
  auto shape = std::make_unique<model::ShoBlkShape>();
  if (model::ShoBlkShapeRead(m_, *shape, name)) {
    ShoShowShape(state, *shape);
    ShowEntries(state);
  }
}

ShoEntries FrmBlkSho::Entries() const {
  // Starts from state because blk_sw, label_sw, previous_entry and pending have no control to be
  // read from.
  ShoEntries e = state;
  for (int k = 0; k < 5; ++k) e.shb[k] = Txt_SHB(k).Text();
  for (int k = 0; k < 6; ++k) e.lbl[k] = TLbl_SHB(k).Caption();
  e.facing_left = Opt_SHB(0).Value();
  e.no_index = cbo_SHB->ListIndex();
  e.weight_kind_index = cbo_SHB_GmTp->ListIndex();
  return e;
}

void FrmBlkSho::Cmd_SHB_Click(int index) {
  if (index == 1) {
    Unload();
    return;
  }
  const ShoEntries e = Entries();
  const std::string msg = ShoRegister(m_, slot_, e);
  if (!msg.empty()) {
    plat::MsgBox(msg, plat::Buttons::OK, plat::Icon::Exclamation, model::kApplicationTitle);
    return;
  }
  // A new block without a picked shape also comes back with no message, though nothing was
  // registered. The dialog still closes, and stored_ stays false.
  stored_ = !e.pending.empty() || e.blk_sw == 1;
  Unload();
}

}  // namespace blocks
