// FrmBlkKsnSL: the slit openings dialog.
#include "blocks/caisson/frm_blk_ksn_sl.h"

#include <cmath>

#include "blocks/caisson/ksn_sketch.h"
#include "platform/vb.h"

namespace blocks {

// Moves slit dimensions between forty text boxes and the model's five-slot slit work array.
// Form_Load fills the boxes from m_.SlitShapeWork, and Command1_Click collects their texts and
// hands them to KsnReadSlitBoxes, which writes them back. Both directions go through
// kSlitColumnSlots, so a column returns to the slot it came from, and a slot that the table does
// not name is left untouched. EndSw reports the outcome: -1 after the values were taken over, 0
// otherwise.
void KsnReadSlitBoxes(const std::array<std::string, 40>& texts,
                      std::array<model::SlitShape, 5>& work) {
  for (int col = 0; col < 4; ++col) {
    const int b = col * 10;
    model::SlitShape& s = work[kSlitColumnSlots[col]];
    s.HasSlit = 0;
    // The scan starts at b + 1, so the height and the eight widths decide HasSlit while the depth
    // does not: a column holding just a depth of 1.5 stores that depth with HasSlit 0.
    for (int j = b + 1; j <= b + 9; ++j)
      if (vb::Val(texts[j]) > 0.0001) s.HasSlit = 1;
    s.SlitDepth = vb::Val(texts[b]);
    s.SlitHeight = vb::Val(texts[b + 1]);
    for (int k = 0; k < 8; ++k) s.SlitWidths[k] = vb::Val(texts[b + 2 + k]);
  }
}

FrmBlkKsnSL::FrmBlkKsnSL(model::DesignModel& m) : Form("FrmBlkKsnSL"), m_(m) {
  SetBorderStyle(plat::qt::BorderStyle::FixedDialog);
  SetCaption("スリット形状");
  Resize(11400, 5100);
  Image1 = std::make_unique<plat::qt::PictureBox>(*this, "Image1");
  Image1->Move(120, 120, 313 * 15, 269 * 15);
  Image1->SetBackColor(plat::QBColor(0));
  Image1->Paint = [this] { KsnDrawSlitPicture(Image1->Canvas()); };
  const int x0 = 6300, cw = 1140;
  const char* headers[4] = {"側壁港内側", "隔壁横断方向", "側壁港外側", "側壁横断方向"};
  const char* letters[3][3] = {{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}};
  for (int col = 0; col < 4; ++col) {
    plat::qt::Label& h = Label1.Load(col, *this);
    h.Move(x0 + col * cw, 120, cw - 60, 255);
    h.SetCaption(headers[col]);
    h.SetAlignment(plat::qt::Align::Center);
    for (int row = 0; row < 10; ++row) {
      // Ten boxes per column: row 0 is the depth, row 1 the height, rows 2 to 9 the widths. Box 23
      // is column 2, row 3, labelled "i2". Form_Load and KsnReadSlitBoxes rely on the same
      // numbering.
      const int j = col * 10 + row, y = 420 + row * 360;
      plat::qt::TextBox& t = Text1.Load(j, *this);
      t.Move(x0 + col * cw + 300, y, cw - 360, 300);
      t.GotFocus = [&t] { t.SelectAll(); };
      t.LostFocus = [&t] {
        // Only a text that reads as a number is rewritten; other text stays.
        const std::string s = t.Text();
        const double v = vb::Val(s);
        // Plain text and a typed 0 both give the value 0, so the digit search tells them apart:
        // "0" becomes "0.000", an empty box stays empty.
        if (v != 0 || s.find_first_of("0123456789") != std::string::npos)
          t.SetText(vb::Format(v, "0.000"));
      };
      if (col < 3) {
        // The offset of 100 keeps these labels clear of indexes 0 to 3 and 10 to 13, which the
        // headings and row captions use.
        plat::qt::Label& l = Label1.Load(100 + j, *this);
        l.Move(x0 + col * cw, y + 30, 280, 255);
        l.SetCaption(row < 2 ? letters[col][row]
                             : std::string(letters[col][2]) + std::to_string(row - 1));
      }
    }
  }
  const char* rows[3] = {"天端からの距離", "開口部の高さ", "開口部の幅"};
  for (int r = 0; r < 3; ++r) {
    plat::qt::Label& l = Label1.Load(10 + r, *this);
    l.Move(x0 - 1440, 450 + r * 360, 1400, 255);
    l.SetCaption(rows[r]);
  }
  plat::qt::Label& each = Label1.Load(13, *this);
  each.Move(x0 - 1440, 450 + 3 * 360, 1400, 255);
  each.SetCaption("隔室毎");
  const char* buttons[2] = {"終了", "取消"};
  for (int i = 0; i < 2; ++i) {
    plat::qt::CommandButton& b = Command1.Load(i, *this);
    b.Move(8400 + i * 1320, 4200, 1200, 420);
    b.SetCaption(buttons[i]);
    b.Click = [this, i] { Command1_Click(i); };
  }
  LoadEvent = [this] { Form_Load(); };
}

FrmBlkKsnSL::~FrmBlkKsnSL() = default;

void FrmBlkKsnSL::Form_Load() {
  // Reset on load, so closing the dialog without a button counts as a cancel.
  EndSw = 0;
  for (int col = 0; col < 4; ++col) {
    const int b = col * 10;
    const model::SlitShape& s = m_.SlitShapeWork[kSlitColumnSlots[col]];
    Text1(b).SetText(vb::Format(s.SlitDepth, "0.000"));
    Text1(b + 1).SetText(vb::Format(s.SlitHeight, "0.000"));
    for (int k = 0; k < 8; ++k) Text1(b + 2 + k).SetText(vb::Format(s.SlitWidths[k], "0.000"));
  }
  Image1->Refresh();
}

void FrmBlkKsnSL::Command1_Click(int index) {
  if (index == 0) {
    std::array<std::string, 40> texts;
    for (int j = 0; j < 40; ++j) texts[j] = Text1(j).Text();
    KsnReadSlitBoxes(texts, m_.SlitShapeWork);
    EndSw = -1;
  } else {
    EndSw = 0;
  }
  Unload();
}

}  // namespace blocks
