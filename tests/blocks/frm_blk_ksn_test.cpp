// FrmBlkKsn and FrmBlkKsnSL on the offscreen platform, driven through their controls.
#include "blocks/caisson/frm_blk_ksn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "block_fixture.h"
#include "blocks/block_dialog.h"
#include "blocks/caisson/frm_blk_ksn_sl.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using blocks::FrmBlkKsn;

using blocktest::Shoot;

// The text colour a control shows.
QColor Fore(const plat::qt::Control& c) {
  return c.Widget()->palette().color(QPalette::WindowText);
}
// In these tests blue marks a sum that agrees with its target, red one that differs, and black a
// pitch sum with nothing entered.
const QColor kBlue(0, 0, 255), kRed(255, 0, 0), kBlack(0, 0, 0);

// Holds one dialog at a time over the base fixture's model, view and work table. Tests drive it by
// calling handlers and pressing buttons, mostly without showing it.
class KsnDialog : public blocktest::BlockDialogTest {
 protected:
  // The dialog goes first, while the scripted message service is still installed; the base then
  // sets the service to null.
  void TearDown() override {
    dlg.reset();
    BlockDialogTest::TearDown();
  }
  // A caisson in slot 0 as the example builds it (cells along corrected to 13.6 / 4).
  void PutCaisson(int slot = 0) {
    // The sizes agree with each other, so End accepts the block unchanged: across 10 - 2 x 0.5 - 2
    // x 0.25 = 8.5 = 2.9 + 2.8 + 2.8, along 15 - 2 x 0.4 - 3 x 0.2 = 13.6 = 4 x 3.4. A test that
    // wants a refusal spoils one value.
    auto& b = m->Blocks[slot];
    b.TypeCode = model::kBlockCaisson;
    auto& c = b.Caisson;
    c.Name = "ケーソン";
    c.FootingType = 1;
    c.ReferenceY = -12.0;
    c.HeightDims = {10.5, 0.6, 0.8, 9.9};
    c.WidthDims = {10.0, 1.0, 0.5, 0.25};
    c.LengthDims = {15.0, 0.4, 0.2, 15.0};
    c.HaunchDims = {0.3, 0.3, 0.3, 0};
    c.CellsAcross = 3;
    c.CellsAlong = 4;
    c.CellWidths = {2.9, 2.8, 2.8};
    c.CellLengths = {3.4, 3.4, 3.4, 3.4};
    c.FillLayerCount = 1;
    c.FillLayerNames[0] = "中詰砂";
    // 9.9 is the effective thickness 10.5 - 0.6, so the layer check passes at End.
    for (int k = 0; k < 3; ++k) c.FillLayerThicknesses[0][k] = 9.9;
    c.FillUnitWeightsSaturated[0] = 20.0;
    // Puts the label at its default place, from which OpeningAnEditedBlock then moves it.
    geometry::SetBlockLabelPoint(*m, static_cast<int16_t>(slot));
    // Counts on each call, so filling the same slot twice would count it twice.
    ++m->BlockCount;
  }
  // Opens a dialog on the slot, as a new block or an edit. The new dialog is built before the
  // assignment destroys the previous one, so a reference from an earlier call is dead once this
  // returns.
  FrmBlkKsn& Open(bool register_new, int kind = 2, int slot = 0) {
    view.CurrentBlock = static_cast<int16_t>(slot);
    dlg = std::make_unique<FrmBlkKsn>(*m, view, work, register_new, kind);
    // Load fills the controls without showing the window; tests that need real focus or painting
    // call Show themselves.
    dlg->Load();
    return *dlg;
  }
  static void Type(plat::qt::TextBox& t, const std::string& text) { blocktest::Type(t, text); }
  std::unique_ptr<FrmBlkKsn> dlg;
};

// Each row sets all three options, so nothing carries over from the row before although the model
// is shared.
TEST_F(KsnDialog, OpeningByKindAndOptions) {
  struct Case {
    const char* what;
    int kind;
    int16_t hachi, eco, mx;
    int width;
    const char* caption;
    int list_size;
    bool band_shown, walls_shown, legend_shown;
    int member_left;
  } cases[] = {
      {"caisson", 2, 0, 0, 0, 11100, "ケーソン詳細設定", 8, false, false, false, 6520},
      {"caisson SETKSNMX", 2, 0, 0, -1, 11100, "ケーソン詳細設定", 10, false, false, false, 6520},
      {"caisson KSNHACHI", 2, -1, 0, 0, 12000, "ケーソン詳細設定", 8, true, false, false, 5820},
      {"cellular KSNHACHI", 3, -1, 0, -1, 11100, "セルラー詳細設定", 8, false, false, true, 6520},
      {"cellular ECOHSLIT", 3, 0, -1, 0, 11100, "セルラー詳細設定", 8, false, true, true, 6520},
  };
  for (const Case& c : cases) {
    m->OptionKsnHachi = c.hachi;
    m->OptionEcoSlit = c.eco;
    // The table's -1 only means "set" here; the model gets 1.
    m->OptionKsnMx = c.mx ? 1 : 0;
    m->BlockCount = 3;
    FrmBlkKsn& f = Open(true, c.kind, 3);
    EXPECT_EQ(f.Width(), c.width) << c.what;
    EXPECT_EQ(f.Height(), 6750) << c.what;
    EXPECT_EQ(f.Caption(), c.caption) << c.what;
    // The longer list of 10 needs both a caisson and the option: the fourth row has the option set
    // too, but its cellular block keeps 8.
    EXPECT_EQ(f.cbo_KS1(1).ListCount(), c.list_size) << c.what;
    EXPECT_EQ(f.cbo_KS1(2).ListCount(), c.list_size) << c.what;
    // The band frames need a caisson as well as the option. The form is then 900 wider and the
    // member frames stand 700 further left.
    EXPECT_EQ(f.fra_KS(3).Visible(), c.band_shown) << c.what;
    EXPECT_EQ(f.fra_KS(4).Visible(), c.band_shown) << c.what;
    EXPECT_EQ(f.fra_KS(5).Visible(), c.walls_shown) << c.what;
    EXPECT_EQ(f.fra_KS(7).Visible(), c.legend_shown) << c.what;
    EXPECT_EQ(f.txt_KS2(7).Visible(), c.kind == 2) << c.what;
    EXPECT_EQ(f.fra_KS(0).Left(), c.member_left) << c.what;
    EXPECT_EQ(f.fra_KS(1).Left(), c.member_left) << c.what;
    // This frame keeps its distance from the other two in both layouts: 6520 + 2100 = 8620 and
    // 5820 + 2100 = 7920.
    EXPECT_EQ(f.fra_KS(2).Left(), c.member_left + 2100) << c.what;
    EXPECT_TRUE(f.fra_fm2(0).Visible());
    EXPECT_FALSE(f.fra_fm2(1).Visible());
    EXPECT_EQ(f.fra_no, 0);
    EXPECT_EQ(f.txt_KS1(1).Text(), "24.000");
    EXPECT_EQ(f.txt_KS1(2).Text(), "13.900");
    EXPECT_EQ(f.cbo_KS1(3).Text(), "D") << c.what;  // three blocks present
    EXPECT_EQ(f.label_sw, -1);
    EXPECT_EQ(f.Option2(0).Value(), true);
  }
}

TEST_F(KsnDialog, OpeningAnEditedBlock) {
  PutCaisson();
  m->Blocks[0].Caisson.CellsAcross = 9;  // nine cells without SETKSNMX.DAT: list to 10
  m->Blocks[0].Caisson.CellsAlong = 4;
  m->Blocks[0].Caisson.LabelX += 0.0002;  // moved: kept on storing
  FrmBlkKsn& f = Open(false);
  EXPECT_EQ(f.blk_sw, 1);
  EXPECT_EQ(f.cbo_KS1(1).ListCount(), 10);
  EXPECT_EQ(f.cbo_KS1(2).ListCount(), 8);
  // These are list indexes from 0, so nine cells give 8 and four cells give 3.
  EXPECT_EQ(f.acr_no, 8);
  EXPECT_EQ(f.alg_no, 3);
  EXPECT_EQ(f.label_sw, 0);
  EXPECT_EQ(f.txt_KS1(0).Text(), "ケーソン");
  EXPECT_EQ(f.txt_KS1(1).Text(), "24.000");
  EXPECT_EQ(f.txt_KS2(0).Text(), "10.000");
  EXPECT_EQ(f.txt_KS2(2).Text(), "0.250");
  EXPECT_EQ(f.txt_KS2(14).Text(), "2.800");
  EXPECT_EQ(f.txt_KS2(15).Text(), "0.000");  // beyond the three stored sizes
  EXPECT_EQ(f.txt_KS1(5).Text(), "15.000");
  // Nine cells: 10 - 1 - 8 x 0.25 = 7.000.
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "7.000");
  // The comparison is exact, so the expected value is the subtraction itself; a typed 9.9 need not
  // be the same double.
  EXPECT_EQ(f.eff_thk, 10.5 - 0.6);
  // Loading an edited block copies its fill layers into the shared work table, from which the grid
  // check below follows.
  EXPECT_EQ(work.FillLayerCount, 1);
  EXPECT_EQ(f.Aflg_Ks->CellText(1, 1), "中詰砂");

  // Label point at its default: -1.
  m->Blocks[0].Caisson.LabelX -= 0.0002;
  // Adding and taking off 0.0002 need not restore the same double, so the test for a moved label
  // must bear a rounding difference. This call also destroys the first dialog; f is not used after
  // it.
  EXPECT_EQ(Open(false).label_sw, -1);

  // One side wall (港外のみ) on opening and after a change of count: 10 - 0.5 - 7 x 0.25
  // = 7.75 for eight cells, 10 - 0.5 - 0.25 = 9.25 for two.
  m->Blocks[0].TypeCode = model::kBlockCellular;
  m->Blocks[0].Caisson.CellsAcross = 8;
  m->Blocks[0].Caisson.SideWallMode = 1;
  m->OptionEcoSlit = -1;
  FrmBlkKsn& g = Open(false);
  EXPECT_EQ(g.wal_sw, 1);
  EXPECT_TRUE(g.Option2(1).Value());
  EXPECT_EQ(g.lbl_KS2A(10).Caption(), "7.750");
  // Index 1 is two cells.
  g.cbo_KS1(1).SetListIndex(1);
  EXPECT_EQ(g.lbl_KS2A(10).Caption(), "9.250");
  // A change of count recomputes the free room only; the cell sizes stay until a dimension or the
  // wall choice changes.
  EXPECT_EQ(g.txt_KS2(12).Text(), "2.900");  // not divided again
}

// One dialog runs through the whole sequence, so each step starts from the values the step before
// left, and steps can't be reordered on their own.
TEST_F(KsnDialog, FootingCountsPagesAndFreeRoom) {
  FrmBlkKsn& f = Open(true);
  // Footing type 5 hides the footing row; type 1 again shows what was typed.
  f.txt_KS2(9).SetText("0.800");
  // Index 4 is type 5, as the list counts from 0.
  f.cbo_KS1(0).SetListIndex(4);
  EXPECT_FALSE(f.txt_KS2(9).Visible());
  EXPECT_FALSE(f.lbl_KS2(13).Visible());
  f.cbo_KS1(0).SetListIndex(0);
  EXPECT_TRUE(f.txt_KS2(10).Visible());
  EXPECT_EQ(f.txt_KS2(9).Text(), "0.800");
  // A new block shows 0.000 as free room.
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "0.000");
  // Width 10, walls 0.5, partitions 0.3, 3 cells: 8.400 divided 2.800 each, blue.
  f.cbo_KS1(1).SetListIndex(2);
  Type(f.txt_KS2(0), "10");
  Type(f.txt_KS2(1), "0.5");
  Type(f.txt_KS2(2), "0.3");
  // Two walls and two partitions come off the width: 10 - 2 x 0.5 - 2 x 0.3 = 8.4, and 8.4 / 3 =
  // 2.8 for each cell.
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "8.400");
  EXPECT_EQ(f.txt_KS2(12).Text(), "2.800");
  EXPECT_EQ(f.txt_KS2(14).Text(), "2.800");
  EXPECT_EQ(f.lbl_KS2A(11).Caption(), "8.400");
  EXPECT_EQ(Fore(f.lbl_KS2A(11)), kBlue);
  // 10.0004 over 10.000 reads back as 10.000 and divides nothing.
  Type(f.txt_KS2(12), "3.000");
  Type(f.txt_KS2(0), "10.0004");
  EXPECT_EQ(f.txt_KS2(0).Text(), "10.000");
  EXPECT_EQ(f.txt_KS2(12).Text(), "3.000");
  // The hand-typed 3.000 survives, so the sum is 3.0 + 2.8 + 2.8 = 8.6.
  EXPECT_EQ(f.lbl_KS2A(11).Caption(), "8.600");
  // Count 3 -> 2: box 14 hidden, values kept, free width for two cells, sum red.
  f.cbo_KS1(1).SetListIndex(1);
  EXPECT_FALSE(f.txt_KS2(14).Visible());
  EXPECT_FALSE(f.lbl_KS2A(2).Visible());
  EXPECT_EQ(f.txt_KS2(13).Text(), "2.800");
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "8.700");  // 10 - 1 - 0.3
  // The hidden third box is left out of the sum although it keeps its value: 3.0 + 2.8 = 5.8,
  // against 8.7 of room, hence red.
  EXPECT_EQ(f.lbl_KS2A(11).Caption(), "5.800");
  EXPECT_EQ(Fore(f.lbl_KS2A(11)), kRed);
  // 港外のみ re-divides with one wall (10 - 0.5 - 0.3 = 9.2); 港内のみ then leaves it.
  f.Option2(1).Press();
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "9.200");
  EXPECT_EQ(f.txt_KS2(12).Text(), "4.600");
  // A value other than 4.600 is typed so that a second division would show. Going from one
  // single-wall choice to the other leaves the room at 9.2, and so the cells too.
  Type(f.txt_KS2(12), "4.000");
  f.Option2(2).Press();
  EXPECT_EQ(f.txt_KS2(12).Text(), "4.000");
  f.Option2(0).Press();
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "8.700");
  // Side walls thicker than half the width: no room.
  Type(f.txt_KS2(1), "6");
  // 10 - 2 x 6 - 0.3 is negative, so the label is blank and the cell boxes are emptied instead of
  // showing a negative size. The empty boxes sum to 0.000, which is blue.
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "");
  EXPECT_EQ(f.txt_KS2(12).Text(), "");
  EXPECT_EQ(f.lbl_KS2A(11).Caption(), "0.000");
  EXPECT_EQ(Fore(f.lbl_KS2A(11)), kBlue);
  // A change of count with no room leaves the label as it was.
  f.cbo_KS1(1).SetListIndex(2);
  EXPECT_EQ(f.lbl_KS2A(10).Caption(), "");
  // The page ring.
  f.cmd_fm2(0).Press();
  // There are three pages, 0 to 2: back from 0 wraps to 2 and forward from 2 wraps to 0.
  EXPECT_EQ(f.fra_no, 2);
  EXPECT_TRUE(f.fra_fm2(2).Visible());
  EXPECT_FALSE(f.fra_fm2(0).Visible());
  f.cmd_fm2(1).Press();
  EXPECT_EQ(f.fra_no, 0);
  // -1 means that no dimension box is marked in the sketch.
  EXPECT_EQ(f.lin_no, -1);
}

// Pixels of one colour in a picture box's image.
int CountPixels(const plat::qt::PictureBox& p, QColor c) {
  // RGB32 gives opaque pixels, and only exact matches count, so a blended edge pixel is not found.
  const QImage img = p.Snapshot().convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (QColor(img.pixel(x, y)) == c) ++n;
  return n;
}

// Unlike the tests that call GotFocus directly, this one uses real Qt focus, which needs a shown
// and active window. Events are processed after each change so that the focus handlers and the
// repaint have run before the pixels are counted.
TEST_F(KsnDialog, MarkShownWhileFocusedAndErasedToBlack) {
  FrmBlkKsn& f = Open(true);
  f.cmd_fm2(1).Press();
  f.Show();
  f.Activate();
  // Parks the focus on a button, so that no dimension box is marked at the start.
  f.cmd_fm2(3).SetFocus();
  QApplication::processEvents();
  const QColor yellow(255, 255, 0);
  EXPECT_EQ(f.lin_no, -1);
  // The sketch itself must hold no yellow, or the counts below would prove nothing about the mark.
  EXPECT_EQ(CountPixels(*f.pic_KS2, yellow), 0);
  f.txt_KS2(6).SetFocus();  // the height: a mark right of both views
  QApplication::processEvents();
  // lin_no is the index of the box whose dimension is marked.
  EXPECT_EQ(f.lin_no, 6);
  EXPECT_GT(CountPixels(*f.pic_KS2, yellow), 0);
  f.cmd_fm2(3).SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.lin_no, -1);
  EXPECT_EQ(CountPixels(*f.pic_KS2, yellow), 0);
}

TEST_F(KsnDialog, FillGridSumsModesAndScrolling) {
  FrmBlkKsn& f = Open(true);
  // Caisson: height 20, slab 1.5: effective 18.5 = 17 + 1.5.
  f.txt_KS2(6).SetText("20.000");
  f.txt_KS2(7).SetText("1.500");
  // Two presses go from page 0 to page 2, where the fill grid is; its label shows 20 - 1.5.
  f.cmd_fm2(1).Press();
  f.cmd_fm2(1).Press();
  EXPECT_EQ(f.Lbl_KS3(0).Caption(), "18.500");
  EXPECT_FALSE(f.Aflg_Ks->ColVisible(16));  // no pull-out column for a caisson
  f.Aflg_Ks->UserEdit(1, 1, "中詰砂");
  f.Aflg_Ks->UserEdit(1, 2, "17");
  f.Aflg_Ks->UserEdit(2, 1, "蓋コン");
  f.Aflg_Ks->UserEdit(2, 2, "1.5");
  // Row 0 of the lower grid is the column's sum and row 1 the sum less the effective thickness: 17
  // + 1.5 = 18.5, difference 0, blue.
  EXPECT_EQ(f.MSFlexGrid1->CellText(0, 2), "18.500");
  EXPECT_EQ(f.MSFlexGrid1->CellText(1, 2), "0.000");
  EXPECT_EQ(f.MSFlexGrid1->Table()->item(1, 2)->foreground().color(), kBlue);
  // Mode 1 with four cells: columns A-D; back to mode 0 one column; the values return.
  f.cbo_KS1(1).SetListIndex(3);
  f.Option1(1).Press();
  // Mode 1 gives every cell a thickness column from column 2 on: with four cells, columns 2 to 5
  // show and 6 to 11 are hidden.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(f.Aflg_Ks->ColVisible(k + 2), k < 4) << k;
  // Column 4 is the third cell. Mode 0 hides it, and the value has to be there again when mode 1
  // returns.
  f.Aflg_Ks->UserEdit(1, 4, "16");
  f.Option1(0).Press();
  EXPECT_TRUE(f.Aflg_Ks->ColVisible(2));
  EXPECT_FALSE(f.Aflg_Ks->ColVisible(3));
  f.Option1(1).Press();
  EXPECT_EQ(f.Aflg_Ks->CellText(1, 4), "16.000");
  EXPECT_EQ(f.MSFlexGrid1->CellText(1, 4), "-2.500");  // 16 + 0 - 18.5
  EXPECT_EQ(f.MSFlexGrid1->Table()->item(1, 4)->foreground().color(), kRed);
  // Page change: the rows pass through the work table; an empty kind reads as Ｗ.
  f.cmd_fm2(1).Press();
  EXPECT_EQ(work.FillLayerCount, 2);
  // The kind was never typed; the empty cell is stored as 3, which the grid then shows as Ｗ.
  EXPECT_EQ(work.FillLayers[0].WeightKind, 3);
  EXPECT_EQ(f.Aflg_Ks->CellText(1, 15), "Ｗ");
  // Scrolling either grid moves the other.
  f.Show();
  QApplication::processEvents();
  f.Aflg_Ks->SetLeftCol(5);
  QApplication::processEvents();
  // The exact column is not demanded, since a table scrolls no further than its last columns
  // allow.
  EXPECT_GT(f.Aflg_Ks->LeftCol(), 0);
  EXPECT_EQ(f.MSFlexGrid1->LeftCol(), f.Aflg_Ks->LeftCol());
  f.MSFlexGrid1->SetLeftCol(1);
  QApplication::processEvents();
  EXPECT_EQ(f.Aflg_Ks->LeftCol(), f.MSFlexGrid1->LeftCol());
}

TEST_F(KsnDialog, PitchSumColoursAndHeadBandPicture) {
  m->OptionKsnHachi = -1;
  FrmBlkKsn& f = Open(true);
  f.txt_KS2(6).SetText("20.000");
  for (int j = 0; j < 4; ++j) f.txt_KSRot(j).SetText("5.000");
  // The sum follows each change of text without leaving the box. Four pitches of 5 equal the
  // height of 20, hence blue; with one at zero, 15 is red.
  EXPECT_EQ(f.lbl_KSRotA->Caption(), "20.000");
  EXPECT_EQ(Fore(*f.lbl_KSRotA), kBlue);
  f.txt_KSRot(3).SetText("0.000");
  EXPECT_EQ(f.lbl_KSRotA->Caption(), "15.000");
  EXPECT_EQ(Fore(*f.lbl_KSRotA), kRed);
  for (int j = 0; j < 4; ++j) f.txt_KSRot(j).SetText("0.000");
  EXPECT_EQ(f.lbl_KSRotA->Caption(), "0.000");
  // All pitches at zero means that none is given, so the difference from the height is not marked
  // red.
  EXPECT_EQ(Fore(*f.lbl_KSRotA), kBlack);
  // The head-band picture replaces the sketch while a band box has the focus.
  f.cmd_fm2(1).Press();
  // The handler is called directly, so no real window focus is needed for the picture to change.
  f.txt_KSH(0).GotFocus();
  EXPECT_EQ(f.pic_sw, -1);
  Shoot(f, "ksn_head_band.png");
  f.txt_KSH(0).SetText("0.8");
  f.txt_KSH(0).LostFocus();
  EXPECT_EQ(f.pic_sw, 0);
  EXPECT_EQ(f.txt_KSH(0).Text(), "0.800");
}

// Cancel, the close box and End are tried in turn on the same slot; the record copied here is what
// the first two must leave as it was.
TEST_F(KsnDialog, EndStoresAndCancelWritesNothing) {
  PutCaisson();
  const model::BlockRecord before = m->Blocks[0];
  const int16_t count = m->BlockCount;
  {
    FrmBlkKsn& f = Open(false);
    f.txt_KS1(0).SetText("変更");
    // Picks another block letter, so that a cancel that wrote anything would also show in
    // BlockNos, which lies outside the block record.
    f.cbo_KS1(3).SetListIndex(7);
    f.cmd_fm2(3).Press();  // 取消
    EXPECT_FALSE(f.Stored());
  }
  EXPECT_EQ(m->Blocks[0], before);
  EXPECT_EQ(m->BlockNos[0], 0);
  {
    FrmBlkKsn& f = Open(false);
    f.txt_KS1(0).SetText("変更");
    // Closing the window counts as cancel: the changed name is dropped.
    f.Unload(0);  // the close box
  }
  EXPECT_EQ(m->Blocks[0], before);

  // Cells 3 -> 2: the third stored size stays.
  FrmBlkKsn& f = Open(false);
  f.cbo_KS1(1).SetListIndex(1);
  // The partition goes from 0.25 to 0.3, and this is what divides the room again; the change of
  // count alone would keep 2.9 and 2.8.
  Type(f.txt_KS2(2), "0.300");  // divides 10 - 1 - 0.3 = 8.7 into 4.350 x 2
  f.cmd_fm2(2).Press();
  // The streamed text is evaluated only on failure, when at least one box exists, so index 0 is in
  // range.
  ASSERT_EQ(boxes.Shown().size(), 0u) << boxes.Shown()[0].text;
  EXPECT_TRUE(f.Stored());
  // Storing an edit replaces the slot's block and adds none.
  EXPECT_EQ(m->BlockCount, count);
  EXPECT_EQ(m->Blocks[0].Caisson.CellsAcross, 2);
  EXPECT_EQ(m->Blocks[0].Caisson.CellWidths[0], 4.35);
  EXPECT_EQ(m->Blocks[0].Caisson.CellWidths[2], 2.8);
  EXPECT_EQ(m->Blocks[0].Caisson.WidthDims[3], 0.3);
}

// Each fault is put right before the next one is set, so every press of End meets exactly one
// fault and shows one box.
TEST_F(KsnDialog, EndRefusesAndKeepsTheDialog) {
  PutCaisson();
  const model::BlockRecord before = m->Blocks[0];
  FrmBlkKsn& f = Open(false);
  // Message 4 with 8.5 and 8.4, warning box, OK, the application title.
  f.txt_KS2(12).SetText("2.800");
  // 2.8 x 3 = 8.4 against 10 - 1 - 0.5 = 8.5.
  f.cmd_fm2(2).Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "横断室寸法に誤りがあります。\r\n\r\n幅－側壁/隔壁厚=8.5  入力値合計=8.4");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::OK);
  EXPECT_EQ(boxes.Shown()[0].title, model::kApplicationTitle);
  EXPECT_FALSE(f.Stored());
  f.txt_KS2(12).SetText("2.900");
  // A pull-out switch of 4 in the grid fails after the sums.
  f.Aflg_Ks->UserEdit(1, 16, "4");
  // Column 16 is hidden for a caisson, yet its value is still checked at End.
  f.cmd_fm2(2).Press();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "抜出しSWは0～3の値を入力して下さい。");
  // A layer short of the effective thickness: message 7, the label recomputed.
  f.Aflg_Ks->UserEdit(1, 16, "1");
  f.Aflg_Ks->UserEdit(1, 2, "9.8");
  // 9.8 is 0.1 short of the effective 10.5 - 0.6 = 9.9.
  f.cmd_fm2(2).Press();
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[2].text, "層厚指定に誤りがあります。");
  EXPECT_EQ(f.Lbl_KS3(0).Caption(), "9.900");
  EXPECT_EQ(m->Blocks[0], before);
  // No answer was announced with Expect, so the service counts all three boxes as unexpected.
  EXPECT_EQ(boxes.Unexpected(), 3);
}

// The slit work lies in the model and the fill work in the fixture, so both outlive a dialog. A
// new block has to clear them, or it would take over the slits and layers of the block opened
// before.
TEST_F(KsnDialog, NewBlockAfterOneWithSlitsAndFills) {
  PutCaisson();
  m->Blocks[0].Caisson.SlitShapes[1].HasSlit = 1;
  m->Blocks[0].Caisson.SlitShapes[1].SlitHeight = 0.5;
  Open(false);
  EXPECT_EQ(m->SlitShapeWork[1].SlitHeight, 0.5);
  EXPECT_EQ(work.FillLayerCount, 1);
  FrmBlkKsn& f = Open(true, 3, 1);
  EXPECT_EQ(m->SlitShapeWork[1].SlitHeight, 0);
  EXPECT_EQ(work.FillLayerCount, 0);
  EXPECT_EQ(work.FillLayers[0].Name, "");
  EXPECT_EQ(f.Aflg_Ks->DataRows(), 0);
  // One block is present, so the new one gets the second letter.
  EXPECT_EQ(f.cbo_KS1(3).Text(), "B");
}

TEST_F(KsnDialog, SixLayersAreNotOpened) {
  PutCaisson();
  m->Blocks[0].Caisson.FillLayerCount = 6;
  const model::BlockRecord before = m->Blocks[0];
  plat::qt::Form owner("owner");
  view.CurrentBlock = 0;
  // Nothing here would close a modal dialog, so the call must return by itself after the message.
  blocks::ShowBlockDialog(*m, view, work, owner, false, 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "中詰材が6層あります。\r\nこの画面で設定できる中詰材は5層までのため、開くことができません。");
  EXPECT_EQ(m->Blocks[0], before);
}

TEST_F(KsnDialog, ShowBlockDialogOpensTheCaissonDialogModally) {
  PutCaisson();
  const model::BlockRecord before = m->Blocks[0];
  plat::qt::Form owner("owner");
  view.CurrentBlock = 0;
  bool seen = false;
  // The timer is set before the call because ShowBlockDialog returns only once the dialog is
  // closed; it fires inside the modal event loop and presses the cancel button, found by its
  // object name.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = w->findChild<QPushButton*>("cmd_fm2(3)"); b && w->isVisible()) {
        seen = true;
        b->click();
      }
  });
  blocks::ShowBlockDialog(*m, view, work, owner, false, 4);  // kind ignored for an edit
  // Without this check the test would also pass if no dialog had opened.
  EXPECT_TRUE(seen);
  EXPECT_EQ(m->Blocks[0], before);
  // Every kind has its dialog now; a slot outside 0-19 and an unknown kind open nothing.
  view.CurrentBlock = 20;
  // Kind 0 is valid, so only the slot can be the reason that nothing opens; below, slot 5 is valid
  // and the kind is not.
  blocks::ShowBlockDialog(*m, view, work, owner, true, 0);
  view.CurrentBlock = 5;
  blocks::ShowBlockDialog(*m, view, work, owner, true, 7);
  EXPECT_EQ(m->Blocks[5].TypeCode, model::kBlockEmpty);
}

// The dialog edits the model's slit work, not a block. Boxes 24 and 25 belong to widths 2 and 3 of
// slot 0, box 10 to the distance of slot 3 and box 9 to width 7 of slot 1.
TEST_F(KsnDialog, SlitDialog) {
  m->SlitShapeWork[2].SlitDepth = 9;
  m->SlitShapeWork[1].SlitWidths[7] = 0.25;
  {
    blocks::FrmBlkKsnSL s(*m);
    s.Load();
    EXPECT_EQ(s.Text1(9).Text(), "0.250");
    s.Text1(10).SetText("1.000");  // distance only in slot 3
    s.Text1(24).SetText("0.500");  // chamber 3 of slot 0
    s.Text1(25).GotFocus();
    s.Text1(25).SetText("");
    s.Text1(25).LostFocus();
    EXPECT_EQ(s.Text1(25).Text(), "");  // an emptied box stays empty
    s.Command1(1).Press();              // 取消
    EXPECT_EQ(s.EndSw, 0);
  }
  // Cancel leaves the 1.000 typed for slot 3 unwritten, so the second dialog starts from the same
  // work as the first.
  EXPECT_EQ(m->SlitShapeWork[3].SlitDepth, 0);
  blocks::FrmBlkKsnSL s(*m);
  s.Load();
  s.Text1(10).SetText("1.000");
  s.Text1(24).SetText("0.500");
  s.Text1(25).SetText("");
  Shoot(s, "slit_dialog.png");
  s.Command1(0).Press();
  EXPECT_EQ(s.EndSw, -1);
  // A distance alone is stored but makes no slit; slot 0 counts as one because it has a chamber
  // width.
  EXPECT_EQ(m->SlitShapeWork[3].HasSlit, 0);
  EXPECT_EQ(m->SlitShapeWork[3].SlitDepth, 1.0);
  EXPECT_EQ(m->SlitShapeWork[0].HasSlit, 1);
  EXPECT_EQ(m->SlitShapeWork[0].SlitWidths[2], 0.5);
  // The emptied box is stored as 0.
  EXPECT_EQ(m->SlitShapeWork[0].SlitWidths[3], 0);
  EXPECT_EQ(m->SlitShapeWork[2].SlitDepth, 9);
}

TEST_F(KsnDialog, ExampleEditedSavedAndReopened) {
  test_support::ScratchFolder scratch("ksn_example");
  model::InitAllData(*m);
  ASSERT_EQ(model::ReadDataFile(*m, QW_SOURCE_DIR "/examples/caisson_quay_wall.TJ3"),
            model::ReadStatus::Ok);
  ASSERT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson);
  FrmBlkKsn& f = Open(false);
  Shoot(f, "ksn_page1.png");
  f.cmd_fm2(1).Press();
  f.txt_KS2(0).GotFocus();
  Shoot(f, "ksn_page2_box0.png");
  f.txt_KS2(0).LostFocus();
  // The cells: unequal across, and along 15 - 0.8 - 0.6 = 13.6 over four.
  f.txt_KS2(12).SetText("3.000");
  // One cell gains 0.1 and another loses 0.1, so the sum across is unchanged and End still accepts
  // it.
  f.txt_KS2(13).SetText("2.700");
  for (int i = 0; i < 4; ++i) f.txt_KS2(22 + i).SetText("3.400");
  f.cmd_fm2(1).Press();
  Shoot(f, "ksn_page3.png");
  f.cmd_fm2(2).Press();
  ASSERT_EQ(boxes.Shown().size(), 0u) << boxes.Shown()[0].text;
  ASSERT_TRUE(f.Stored());
  EXPECT_EQ(m->Blocks[0].Caisson.CellWidths[0], 3.0);
  // The outline is the one the record gives.
  auto copy = std::make_unique<model::DesignModel>(*m);
  // Rebuilt on a copy, so that the stored record stays as End left it; equality shows that End had
  // already brought the outline up to date.
  geometry::BuildBlockOutline(*copy, 0);
  EXPECT_EQ(copy->Blocks[0], m->Blocks[0]);

  const fs::path a = scratch.path() / "a", b = scratch.path() / "b";
  ASSERT_TRUE(model::WriteDataFile(*m, a.string(), 0));
  auto again = std::make_unique<model::DesignModel>();
  model::InitAllData(*again);
  ASSERT_EQ(model::ReadDataFile(*again, a.string() + ".TJ3"), model::ReadStatus::Ok);
  EXPECT_EQ(again->Blocks[0], m->Blocks[0]);
  ASSERT_TRUE(model::WriteDataFile(*again, b.string(), 0));
  // Writing what was read back must give the same bytes, which catches fields lost or altered
  // anywhere in the file, not only in block 0.
  EXPECT_EQ(test_support::ReadBytes(a.string() + ".TJ3"),
            test_support::ReadBytes(b.string() + ".TJ3"));
}

// Takes pictures only; apart from running through, nothing is checked.
TEST_F(KsnDialog, CellularScreenshot) {
  m->OptionEcoSlit = -1;
  FrmBlkKsn& f = Open(true, 3);
  f.cmd_fm2(1).Press();
  f.cmd_fm2(1).Press();
  Shoot(f, "cellular_page3.png");
  f.cmd_fm2(0).Press();
  f.txt_KS2(6).GotFocus();
  Shoot(f, "cellular_page2_box6.png");
}

}  // namespace
