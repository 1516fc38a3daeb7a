// FrmPSafetyFactor (H19 partial factors, .psf files) and FrmPsfH30 (H30 partial factors).
#include "dialogs/forms.h"
#include "dialogs/psf_file.h"
#include "form_helpers.h"
#include "platform/message.h"
#include "platform_qt/services.h"

namespace dialogs {

// Edits the partial factors of a DesignModel in text boxes, with one dialog for the H19 table and
// one for the H30 table. Each box is addressed by an array number and a box index, and one
// accessor per table maps that pair to a model field for loading and storing alike. The H19 dialog
// can write the model before it closes, through import and export, so it keeps a copy of the whole
// factor block from Form_Load and puts it back on cancel. The H30 dialog writes the model on 終了
// alone and keeps no copy.
PartialFactorBlock TakePartialFactorBlock(const model::DesignModel& m) {
  return {m.PartialFactorMethod, m.PsfH19, m.H19SafetyFactorReport, m.PsfH30};
}
// Counterpart of TakePartialFactorBlock: the four members restored here have to be the four taken
// there, or a cancelled dialog would leave part of its changes behind.
void PutPartialFactorBlock(model::DesignModel& m, const PartialFactorBlock& b) {
  m.PartialFactorMethod = b.method;
  m.PsfH19 = b.PsfH19;
  m.H19SafetyFactorReport = b.PsfH19Report;
  m.PsfH30 = b.PsfH30;
}

// ---- FrmPSafetyFactor ------------------------------------------------------------

FrmPSafetyFactor::FrmPSafetyFactor(model::DesignModel& m) : Form("FrmPSafetyFactor"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("部分係数設定（H19港湾基準）");
  Resize(13770, 9930);
  constexpr int kCaptionW = 1500, kCol = 735, kRow = 300, kGridTop = 1080;
  Fra_Psf = std::make_unique<Frame>(*this, "Fra_Psf");
  Fra_Psf->Move(120, 60, 13440, 6660);
  Fra_Psf->SetCaption("部分係数γk（滑動・転倒・支持力） 、 平均値の偏り μ/Xk");
  static const char* const situations[4] = {"永続状態", "レベル１地震動に関する変動状態",
                                            "波浪に関する変動状態（引波時）",
                                            "津波に関する偶発状態（引波時）"};
  static const char* const checks[4] = {"滑動", "転倒", "平均値の偏り", "支持力"};
  const int x0 = 120 + kCaptionW;
  // The 16 columns are four situations of four checks, so column 4k + c is check c of situation k.
  // The boxes below use the same index: box 6 is situation 1, check 2.
  for (int k = 0; k < 4; ++k) {
    Label& a = PlaceLabel(LabelA, k, *Fra_Psf, x0 + k * 4 * kCol, 300, 4 * kCol - 30, 300,
                          situations[k], true);
    a.SetBorder(true);
    a.SetFont("ＭＳ Ｐゴシック", 8);
    for (int c = 0; c < 4; ++c) {
      Label& b = PlaceLabel(LabelB, 4 * k + c, *Fra_Psf, x0 + (4 * k + c) * kCol, 630, kCol - 30,
                            420, checks[c], true);
      b.SetFont("ＭＳ Ｐゴシック", 8);
      b.SetWordWrap(true);
    }
  }
  // Box rows top to bottom: the twelve factor arrays, a line, the five slice rows.
  // The fourth unit-weight row (other materials) is captioned too: Lbl_Psf(12).
  static const char* const captions[13] = {
      "摩擦係数  f", "土圧水平 PH", "土圧鉛直 PV", "残留水位 RWL", "単重",       "RC",
      "NC",          "Sand",        "照査用震度",  "構造解析係数", "引き波波力", "負の揚圧力",
      "その他"};
  // Gives the grid row of each caption. The unit weight heading and RC share row 4, the heading at
  // the left edge and the material indented beside it, and caption 12 goes to row 7 after the
  // other materials.
  static const int caption_rows[13] = {0, 1, 2, 3, 4, 4, 5, 6, 8, 9, 10, 11, 7};
  for (int i = 0; i < 13; ++i) {
    const bool kind = (i >= 5 && i <= 7) || i == 12;
    PlaceLabel(Lbl_Psf, i, *Fra_Psf, kind ? 840 : 120, kGridTop + caption_rows[i] * kRow + 30,
               kind ? 780 : 1400, 270, captions[i]);
  }
  // The array number a is shared by the box names, the layout and the value accessors. The 16-box
  // arrays come first, then five slice rows and two soil rows of four boxes each, which is why
  // later loops add kH19FactorArrays and then 5.
  for (int a = 0; a < kH19Arrays; ++a)
    arrays_[a] = std::make_unique<ControlArray<TextBox>>(kH19ArrayNames[a]);
  for (int a = 0; a < kH19FactorArrays; ++a)
    for (int i = 0; i < 16; ++i) {
      TextBox& b = arrays_[a]->Load(i, *Fra_Psf);
      b.Move(x0 + i * kCol, kGridTop + a * kRow, kCol - 30, kRow - 15);
      // Neither loading nor storing looks at the enabled state, so a disabled box still carries
      // its value back to the model.
      b.SetEnabled(!H19BoxDisabled(a, i));
      // Check 2, the mean value bias, is shown with three decimals and the factors with two.
      // FormatPsfValue writes the loaded text, so H19FormatIndex should agree with this pattern.
      NumberBox(b, i % 4 == 2 ? "0.000" : "0.00");
    }
  // Room for the twelve rows above plus a gap for the line: 1080 + 12 * 300 + 150 = 4830. Another
  // factor array would need the 12 changed.
  const int slice_top = kGridTop + 12 * kRow + 150;
  Label& line = PlaceLabel(Lbl_Etc, 0, *Fra_Psf, 120, slice_top - 90, 13200, 15, "");
  line.SetBorder(true);
  static const char* const slices[5] = {"上載荷重 q", "分割片重量 w'", "tanφ'", "粘着力 c'",
                                        "構造解析係数 a"};
  for (int a = 0; a < 5; ++a) {
    PlaceLabel(Lbl_Etc, 1 + a, *Fra_Psf, 120, slice_top + a * kRow + 30, 1400, 270, slices[a]);
    for (int k = 0; k < 4; ++k) {
      TextBox& b = arrays_[kH19FactorArrays + a]->Load(k, *Fra_Psf);
      // Slice rows have one value per situation, placed under its bearing capacity check: k = 1
      // goes to column 7, at 1620 + 7 * 735 = 6765.
      b.Move(x0 + (4 * k + 3) * kCol, slice_top + a * kRow, kCol - 30, kRow - 15);
      NumberBox(b, "0.00");
    }
  }
  Fra_PsfZ = std::make_unique<Frame>(*this, "Fra_PsfZ");
  Fra_PsfZ->Move(120, 6840, 5400, 1260);
  Fra_PsfZ->SetCaption("浅い基礎の支持力");
  static const char* const short_names[4] = {"永続", "地震", "波浪", "津波"};
  for (int k = 0; k < 4; ++k)
    PlaceLabel(Lbl_Etc, 10 + k, *Fra_PsfZ, 1620 + k * 900, 270, 870, 270, short_names[k], true);
  static const char* const soils[2] = {"砂質土 γR", "粘性土 γR"};
  for (int a = 0; a < 2; ++a) {
    PlaceLabel(Lbl_Etc, 20 + a, *Fra_PsfZ, 120, 585 + a * kRow, 1400, 270, soils[a]);
    for (int k = 0; k < 4; ++k) {
      TextBox& b = arrays_[kH19FactorArrays + 5 + a]->Load(k, *Fra_PsfZ);
      b.Move(1620 + k * 900, 555 + a * kRow, 870, kRow - 15);
      NumberBox(b, "0.00");
    }
  }
  Cmd_OpenFile = std::make_unique<CommandButton>(*this, "Cmd_OpenFile");
  Cmd_OpenFile->Move(7800, 8760, 1275, 435);
  Cmd_OpenFile->SetCaption("インポート");
  Cmd_OpenFile->Click = [this] { ImportPsfFile(); };
  Cmd_CloseFile = std::make_unique<CommandButton>(*this, "Cmd_CloseFile");
  Cmd_CloseFile->Move(9195, 8760, 1275, 435);
  Cmd_CloseFile->SetCaption("エクスポート");
  Cmd_CloseFile->Click = [this] { ExportPsfFile(); };
  for (int i : {1, 0}) {
    CommandButton& b = Cmd_End.Load(i, *this);
    b.Move(i == 1 ? 10920 : 12240, 8760, 1155, 435);
    b.SetCaption(i == 1 ? "取  消" : "終  了");
    b.Click = [this, i] { Cmd_End_Click(i); };
  }
  LoadEvent = [this] { Form_Load(); };
  // The close box acts as 取消: nothing that an import or an export stored stays.
  QueryUnload = [this](bool&, int mode) {
    // Mode 0 is the close box. Cmd_End_Click has already stored or restored the block when it
    // unloads the form, so restoring in other modes would undo a 終了.
    if (mode == 0) PutPartialFactorBlock(m_, kept_);
  };
}

void FrmPSafetyFactor::Form_Load() {
  Resize(Width(), 9930);
  // Taken before anything in the dialog can write the model; both cancel paths return to this
  // copy.
  kept_ = TakePartialFactorBlock(m_);
  LoadH19Factors();
}

// Fills every box from the model, replacing text not yet stored. It runs when the form opens and
// again after a successful import.
void FrmPSafetyFactor::LoadH19Factors() {
  for (int a = 0; a < kH19Arrays; ++a)
    for (int i = 0; i < H19ArrayBoxes(a); ++i)
      Box(a, i).SetText(FormatPsfValue(H19BoxValue(m_.PsfH19, a, i), H19FormatIndex(a, i)));
}

// Reads every box into the model through the same accessor that loaded it, so a change to the
// mapping affects both directions together.
void FrmPSafetyFactor::StoreH19Factors() {
  for (int a = 0; a < kH19Arrays; ++a)
    for (int i = 0; i < H19ArrayBoxes(a); ++i)
      H19BoxValue(m_.PsfH19, a, i) = ReadNumber(Box(a, i).Text());
  // Has to follow the loop, which writes every box and would overwrite whatever this call had set.
  FixH19DerivedRows(m_.PsfH19);
}

void FrmPSafetyFactor::Cmd_End_Click(int index) {
  if (index == 0)
    StoreH19Factors();
  else
    PutPartialFactorBlock(m_, kept_);
  Unload();
}

// Stores the boxes first because the file is written from the model and not from the screen. The
// stored values remain in the model even when the file dialog is cancelled; leaving the form by 取消
// then brings back kept_.
void FrmPSafetyFactor::ExportPsfFile() {
  StoreH19Factors();
  plat::qt::CommonDialog dlg;
  dlg.Filter = kPsfFilter;
  dlg.InitDir = m_.ProgramFolder;
  dlg.OverwritePrompt = true;
  if (!dlg.ShowSave()) return;
  if (!WritePsfFile(m_.PsfH19, dlg.FileName)) plat::MsgBox("係数を正しく書き込めない！");
}

// Reads the chosen file straight into the model's table and reloads the boxes only on Ok. In the
// two error cases the boxes are not touched, so numbers typed before the import are still there.
void FrmPSafetyFactor::ImportPsfFile() {
  plat::qt::CommonDialog dlg;
  dlg.Filter = kPsfFilter;
  dlg.InitDir = m_.ProgramFolder;
  dlg.FileMustExist = true;
  dlg.HideReadOnly = true;
  if (!dlg.ShowOpen()) return;
  switch (ReadPsfFile(m_.PsfH19, dlg.FileName)) {
    case PsfRead::Ok:
      LoadH19Factors();
      break;
    case PsfRead::NotPsf:
      plat::MsgBox("Quorvin2007の形式ではありません。\r\nファイルを選択し直して下さい。",
                   plat::Buttons::OK, plat::Icon::None, "インポートエラー");
      break;
    case PsfRead::Failed:
      plat::MsgBox("係数が正しく読めない！");
      break;
  }
}

// ---- FrmPsfH30 -------------------------------------------------------------------

FrmPsfH30::FrmPsfH30(model::DesignModel& m) : Form("FrmPsfH30"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("部分係数設定（H30港湾基準）");
  Resize(11910, 6360);
  // Array numbers follow the frames: 0 to 2 for ordinary stability, 3 to 5 for the cell check, 6
  // and 7 for shallow foundations, 8 to 10 for the Bishop check. The calls to box below add these
  // offsets.
  for (int a = 0; a < kH30Arrays; ++a)
    arrays_[a] = std::make_unique<ControlArray<TextBox>>(kH30ArrayNames[a]);
  static const char* const states[4] = {"永続状態", "レベル1 地震動に関する変動状態",
                                        "波浪に対する変動状態（引波時）",
                                        "津波に対する偶発状態（引波時）"};
  constexpr int kRow = 285, kBox = 690;
  int label = 0;
  // Puts the three column headings at x and advances label, which is captured by reference so that
  // all frames draw from one running index.
  auto head3 = [&](Frame& f, int x) {
    static const char* const top[3] = {"抵抗項", "荷重項", "調整係数"};
    static const char* const sym[3] = {"γR", "γS", "m"};
    for (int j = 0; j < 3; ++j) {
      PlaceLabel(Labels, label++, f, x + j * (kBox + 30), 240, kBox + 30, 240, top[j], true);
      PlaceLabel(Labels, label++, f, x + j * (kBox + 30), 480, kBox + 30, 240, sym[j], true);
    }
  };
  auto box = [&](int a, int i, Frame& f, int x, int y) {
    TextBox& b = arrays_[a]->Load(i, f);
    b.Move(x, y, kBox, kRow - 15);
    NumberBox(b, "0.00");
  };
  // 安定性照査（通常）: two rows per state.
  Frame& f0 = Frames.Load(0, *this);
  f0.Move(120, 60, 5820, 3300);
  f0.SetCaption("安定性照査（通常）");
  head3(f0, 3480);
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 2; ++j) {
      // Two rows per state with 60 extra between states: state 1, second row, is at 780 + 3 * 285
      // + 60 = 1695. The box index is 2k + j, here 3, so the first three arrays hold eight boxes.
      const int y = 780 + (2 * k + j) * kRow + k * 60;
      if (j == 0) PlaceLabel(Labels, label++, f0, 120, y + 15, 2760, 255, states[k]);
      PlaceLabel(Labels, label++, f0, 2880, y + 15, 540, 255, j == 0 ? "滑動" : "転倒");
      for (int a = 0; a < 3; ++a) box(a, 2 * k + j, f0, 3480 + a * (kBox + 30), y);
    }
  Frame& f1 = Frames.Load(1, *this);
  f1.Move(6060, 60, 5700, 2100);
  f1.SetCaption("セルラー中詰抜出し照査（転倒）");
  head3(f1, 3360);
  for (int k = 0; k < 4; ++k) {
    const int y = 780 + k * kRow;
    PlaceLabel(Labels, label++, f1, 120, y + 15, 2640, 255, states[k]);
    PlaceLabel(Labels, label++, f1, 2760, y + 15, 540, 255, "転倒");
    for (int a = 0; a < 3; ++a) box(3 + a, k, f1, 3360 + a * (kBox + 30), y);
  }
  Frame& f2 = Frames.Load(2, *this);
  f2.Move(6060, 2220, 5700, 2040);
  f2.SetCaption("浅い基礎の支持力照査");
  PlaceLabel(Labels, label++, f2, 3360, 240, 2 * (kBox + 30), 240, "調整係数 mB", true);
  PlaceLabel(Labels, label++, f2, 3360, 480, kBox + 30, 240, "砂質土", true);
  PlaceLabel(Labels, label++, f2, 3360 + kBox + 30, 480, kBox + 30, 240, "粘性土", true);
  for (int k = 0; k < 4; ++k) {
    const int y = 780 + k * kRow;
    PlaceLabel(Labels, label++, f2, 120, y + 15, 3120, 255, states[k]);
    for (int a = 0; a < 2; ++a) box(6 + a, k, f2, 3360 + a * (kBox + 30), y);
  }
  Frame& f3 = Frames.Load(3, *this);
  f3.Move(120, 3420, 5820, 2460);
  f3.SetCaption("支持力（ビショップ）照査");
  head3(f3, 3480);
  for (int k = 0; k < 4; ++k) {
    const int y = 780 + k * kRow;
    PlaceLabel(Labels, label++, f3, 120, y + 15, 3300, 255, states[k]);
    for (int a = 0; a < 3; ++a) box(8 + a, k, f3, 3480 + a * (kBox + 30), y);
  }
  for (int i = 0; i < 2; ++i)
    PlaceLabel(
        Labels, label++, f3, 60, 1980 + 210 * i, 5730, 210,
        i == 0
            ? "※ 安定計算では使用しません。"
            : "「偏心傾斜荷重（ビショップ法）の検討」－「ビショップデータ作成」機能で使用します。")
        .SetForeColor(plat::MakeRgb(255, 0, 0));
  for (int i = 0; i < 2; ++i)
    PlaceLabel(Labels, label++, *this, 6060, 4380 + 420 * i, 5700, 420,
               i == 0 ? "※ 波浪引波時、津波引波時の部分係数は基準には掲載されていません。"
                      : "「過去の経験に基づく方法」として安全率を調整係数として設定しています。")
        .SetForeColor(plat::MakeRgb(255, 0, 0));
  for (int i = 0; i < 2; ++i) {
    CommandButton& b = Command1.Load(i, *this);
    b.Move(i == 0 ? 9300 : 10560, 5280, 1155, 435);
    b.SetCaption(i == 0 ? "終　了" : "取　消");
    b.Click = [this, i] { Command1_Click(i); };
  }
  for (int i : Labels.Indices()) {
    // Counts back from the end: the last four labels are the notes, and the first two of them,
    // inside the Bishop frame, get the smaller font. A label added after the notes would shift
    // this range.
    Labels(i).SetFont("ＭＳ Ｐゴシック", i >= label - 4 && i < label - 2 ? 7 : 8);
    Labels(i).SetWordWrap(true);
  }
  LoadEvent = [this] { Form_Load(); };
}

void FrmPsfH30::Form_Load() { LoadH30Factors(); }

void FrmPsfH30::LoadH30Factors() {
  for (int a = 0; a < kH30Arrays; ++a)
    for (int i = 0; i < H30ArrayBoxes(a); ++i)
      Box(a, i).SetText(FormatPsfValue(H30BoxValue(m_.PsfH30, a, i), 0));
}

// Reads all boxes back in the pattern of LoadH30Factors; no derived rows need settling afterwards.
void FrmPsfH30::StoreH30Factors() {
  for (int a = 0; a < kH30Arrays; ++a)
    for (int i = 0; i < H30ArrayBoxes(a); ++i)
      H30BoxValue(m_.PsfH30, a, i) = ReadNumber(Box(a, i).Text());
}

// Index 0 stores and index 1 does not. Nothing else in this form writes the model, so closing
// without the store is enough to cancel.
void FrmPsfH30::Command1_Click(int index) {
  if (index == 0) StoreH30Factors();
  Unload();
}

}  // namespace dialogs
