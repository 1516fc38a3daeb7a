// FrmBlkKuk, FrmBlkLbk and FrmBlkNin on the offscreen platform, driven through their
// controls, and the example data set edited, saved and reopened.
#include <gtest/gtest.h>

#include <QTableWidget>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "block_fixture.h"
#include "blocks/block_dialog.h"
#include "blocks/lblock/frm_blk_lbk.h"
#include "blocks/moves/frm_mov.h"
#include "blocks/polygon/frm_blk_nin.h"
#include "blocks/rect/frm_blk_kuk.h"
#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/message.h"
#include "platform/vb.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

using blocktest::Shoot;
using blocktest::Type;

// Uses the base fixture as it is. The dialogs are locals of each test, so they are gone before
// TearDown takes the message service away.
class OtherDialogs : public blocktest::BlockDialogTest {};

TEST_F(OtherDialogs, RectangleConfirmationPresetAndCancel) {
  m->BlockCount = 3;
  view.CurrentBlock = 3;
  // The last argument picks the page of this dialog for a new block: 1 the rectangle, 5 the wave
  // block.
  blocks::FrmBlkKuk f(*m, view, true, 1);
  f.Load();
  EXPECT_EQ(f.Caption(), "矩形形状ブロックの詳細設定");
  EXPECT_TRUE(f.fra_gm(0).Visible());
  EXPECT_FALSE(f.fra_gm(1).Visible());
  EXPECT_EQ(f.cbo_RA->List(f.cbo_RA->ListIndex()), "D");
  // -1 means that no weight kind is chosen until the preset button sets one.
  EXPECT_EQ(f.Cbo_RA_GmTp->ListIndex(), -1);
  f.Btn_Tn(2).Press();
  EXPECT_EQ(f.txt_RA(1).Text(), "20.000");
  EXPECT_EQ(f.txt_RA(2).Text(), "18.000");
  EXPECT_EQ(f.txt_RA(3).Text(), "10.000");
  EXPECT_EQ(f.Cbo_RA_GmTp->List(f.Cbo_RA_GmTp->ListIndex()), "Ｗsand");
  // A numeric box turns text it can't read into 0.000 on leaving, while the name box below keeps
  // letters as typed.
  Type(f.txt_RA(4), "abc");
  EXPECT_EQ(f.txt_RA(4).Text(), "0.000");
  Type(f.txt_RA(0), "ab");
  EXPECT_EQ(f.txt_RA(0).Text(), "ab");
  // Box 4 is still 0.000 after the bad entry, so End stops at the size across.
  f.cmd_gm(0).Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "横断方向入力に誤りがあります。");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  Type(f.txt_RA(4), "2");
  Type(f.txt_RA(5), "3");
  // The sizes now pass, but 2.5 stands beside a conversion length still at 1.0, which brings up
  // the confirmation.
  Type(f.txt_RA(8), "2.5");
  // The answer is queued before the press, because the box is asked for and answered inside it.
  boxes.Expect(plat::Answer::Cancel);
  f.cmd_gm(0).Press();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "登録確認");
  EXPECT_EQ(
      boxes.Shown()[1].text,
      "[縦断方向の寸法]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\n"
      "このまま登録しますか？\r\n通常、[m換算用延長]は[縦断方向の寸法]と同じ値を設定します。");
  EXPECT_EQ(boxes.Shown()[1].buttons, plat::Buttons::OKCancel);
  // Cancel in the confirmation stores nothing and leaves the dialog open, so the same entries can
  // be sent again with OK.
  EXPECT_FALSE(f.Stored());
  EXPECT_EQ(m->Blocks[3].TypeCode, model::kBlockEmpty);
  boxes.Expect(plat::Answer::OK);
  f.cmd_gm(0).Press();
  EXPECT_TRUE(f.Stored());
  EXPECT_EQ(m->Blocks[3].TypeCode, model::kBlockRectangle);
  // A new block adds one to the count, 3 to 4, and takes number 3, the letter D shown at the
  // opening.
  EXPECT_EQ(m->BlockCount, 4);
  EXPECT_EQ(m->BlockNos[3], 3);
}

TEST_F(OtherDialogs, WaveBlockStoredAndCancelledEdit) {
  m->WaterUnitWeight = 10.1;
  view.CurrentBlock = 0;
  blocks::FrmBlkKuk f(*m, view, true, 5);
  f.Load();
  EXPECT_EQ(f.Caption(), "直立消波ブロックの詳細設定");
  EXPECT_EQ(f.Cbo_RB_GmTp->List(f.Cbo_RB_GmTp->ListIndex()), "ＷNC");
  // The values stand in box order. The two 0.000 entries, boxes 7 and 8, are the centre of gravity
  // that the first End refuses.
  const char* values[11] = {"消波", "100", "4", "2", "2", "2", "0", "0.000", "0.000", "1", "-5"};
  for (int k = 0; k < 11; ++k) Type(f.txt_RB(k), values[k]);
  Shoot(f, "kuk_wave_new.png");
  f.cmd_gm(0).Press();
  // Both coordinates are zero, but one press shows one box, which names X.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "ﾌﾞﾛｯｸ重心X入力に誤りがあります。");
  Type(f.txt_RB(7), "1");
  Type(f.txt_RB(8), "1");
  f.cmd_gm(0).Press();
  ASSERT_TRUE(f.Stored());
  // The value agrees with (100 - 4 x 10.1) / (2 x 2 x 2) = 59.6 / 8 = 7.45, so it depends on the
  // water unit weight set at the start.
  EXPECT_DOUBLE_EQ(m->Blocks[0].WaveBlock.UnitWeights[1], 7.45);

  auto before = std::make_unique<model::DesignModel>(*m);
  // For an edit the page comes from the stored block: kind 0 is passed, yet the wave page opens.
  blocks::FrmBlkKuk ed(*m, view, false, 0);
  ed.Load();
  EXPECT_TRUE(ed.fra_gm(1).Visible());
  EXPECT_EQ(ed.txt_RB(7).Text(), "1.000");
  Type(ed.txt_RB(1), "500");
  ed.cmd_gm(1).Press();
  // The whole model is compared, so a cancel that changed anything outside the block would show
  // too.
  EXPECT_TRUE(*before == *m);
}

TEST_F(OtherDialogs, LBlockCountShapeAndPages) {
  m->BlockCount = 4;
  view.CurrentBlock = 4;
  blocks::FrmBlkLbk f(*m, view, work, true);
  f.Load();
  EXPECT_EQ(f.Caption(), "Ｌ型ブロックの詳細設定");
  EXPECT_EQ(f.cbo_LBNo->List(f.cbo_LBNo->ListIndex()), "E");
  EXPECT_EQ(f.txt_LB1(1).Text(), "24.000");
  // The count set by the dialog itself reads "1", whereas a typed one is formatted on leaving, as
  // "3.000" below.
  EXPECT_EQ(f.txt_LB1(3).Text(), "1");
  EXPECT_EQ(f.cbo_LB1->List(3), "4..ﾌｰﾁﾝｸﾞなし");
  Type(f.txt_LB1(3), "3");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "扶壁数は、1 or 2 を指定して下さい。");
  EXPECT_EQ(boxes.Shown()[0].title, "ERROR");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::None);
  // The wrong count is reported but not corrected; it stays in the box for the user to change.
  EXPECT_EQ(f.txt_LB1(3).Text(), "3.000");
  Type(f.txt_LB1(3), "2");
  EXPECT_EQ(f.txt_LB1(3).Text(), "2.000");
  // This box shows with two counterforts and is hidden again once the count falls to 1.
  EXPECT_TRUE(f.txt_LB2(12).Visible());
  f.cbo_LB1->SetListIndex(2);  // 前壁傾斜
  // This shape allows one counterfort only: the count is forced to 1 and its box locked.
  EXPECT_EQ(f.txt_LB1(3).Text(), "1");
  EXPECT_FALSE(f.txt_LB1(3).Enabled());
  EXPECT_FALSE(f.txt_LB2(12).Visible());
  EXPECT_EQ(f.lbl_LB2(6).Caption(), "Lz:前壁水平距離");
  EXPECT_EQ(f.lbl_LB2(10).Caption(), "Fb：扶壁控除高さ");
  EXPECT_FALSE(f.txt_LB2(11).Visible());
  f.cbo_LB1->SetListIndex(0);
  EXPECT_TRUE(f.txt_LB1(3).Enabled());
  // Going back to the first shape unlocks the box but doesn't bring back the earlier 2.
  EXPECT_EQ(f.txt_LB1(3).Text(), "1");
  EXPECT_EQ(f.lbl_LB2(9).Caption(), "La：ﾌｰﾁﾝｸﾞ長");
  // 前画面 on page 0 shows page 2, 次画面 on page 2 page 0.
  f.cmd_fm3(0).Press();
  EXPECT_EQ(f.fra_no, 2);
  EXPECT_TRUE(f.fra_fm3(2).Visible());
  f.cmd_fm3(1).Press();
  EXPECT_EQ(f.fra_no, 0);
  f.cmd_fm3(2).Press();
  // back() is used because the message about the count is already in the list.
  EXPECT_EQ(boxes.Shown().back().text, "寸法値の入力に誤りがあります。");
  EXPECT_EQ(m->Blocks[4].TypeCode, model::kBlockEmpty);
  f.cmd_fm3(3).Press();
  // Neither the refused End nor cancel has added a block.
  EXPECT_EQ(m->BlockCount, 4);
}

TEST_F(OtherDialogs, LBlockLayerSumsAndTooManyLayers) {
  view.CurrentBlock = 0;
  blocks::FrmBlkLbk f(*m, view, work, true);
  f.Load();
  // Type 1, H 6, Tt 0.8: effective 5.2; layers 2 and 3: difference -0.2.
  Type(f.txt_LB2(1), "6");
  Type(f.txt_LB2(4), "0.8");
  // Two presses lead to page 2, where the label shows 6 - 0.8 = 5.2.
  f.cmd_fm3(1).Press();
  f.cmd_fm3(1).Press();
  EXPECT_EQ(f.Lbl_LB3(1).Caption(), "5.200");
  ASSERT_TRUE(f.Aflg_LB->UserEdit(1, 1, "上層"));
  ASSERT_TRUE(f.Aflg_LB->UserEdit(1, 2, "2"));
  ASSERT_TRUE(f.Aflg_LB->UserEdit(2, 1, "下層"));
  ASSERT_TRUE(f.Aflg_LB->UserEdit(2, 2, "3"));
  // The sum is 2 + 3 = 5.0 and the difference 5.0 - 5.2 = -0.2, both kept up to date as the cells
  // are edited.
  EXPECT_EQ(f.Lbl_LB3(3).Caption(), "5.000");
  EXPECT_EQ(f.Lbl_LB3(5).Caption(), "-0.200");

  // A block with six layers is not opened; the block stays.
  m->Blocks[1].TypeCode = model::kBlockL;
  // Six is one more than the five layers the grid can show; opening the block would leave no place
  // for the last one.
  m->Blocks[1].LBlock.FillLayerCount = 6;
  auto before = std::make_unique<model::DesignModel>(*m);
  plat::qt::Form owner("owner");
  view.CurrentBlock = 1;
  // No timer waits to close a dialog here, so the call has to come back after the message alone.
  blocks::ShowBlockDialog(*m, view, work, owner, false, 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "裏込め材が6層あります。\r\nこの画面で設定できる裏込め材は5層までのため、開くことができ"
            "ません。");
  EXPECT_TRUE(*before == *m);

  // Likewise a polygon with more vertices than its grid's 100 rows.
  m->Blocks[2].TypeCode = model::kBlockPolygon;
  // 101 is the first count beyond the 100 rows.
  m->Blocks[2].Polygon.PointCount = 101;
  *before = *m;
  view.CurrentBlock = 2;
  blocks::ShowBlockDialog(*m, view, work, owner, false, 0);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text,
            "構成点が101点あります。\r\nこの画面で設定できる構成点は100点までのため、開くことができ"
            "ません。");
  EXPECT_TRUE(*before == *m);
}

TEST_F(OtherDialogs, PolygonNewDialogOrderAndConversion) {
  m->BlockCount = 2;
  view.CurrentBlock = 2;
  blocks::FrmBlkNin f(*m, view, work, true);
  f.Load();
  EXPECT_EQ(f.txt_NB(0).Text(), "");
  EXPECT_EQ(f.txt_NB(1).Text(), "0.000");
  EXPECT_EQ(f.txt_NB(6).Text(), "1.000");
  EXPECT_EQ(f.cbo_BNo->List(f.cbo_BNo->ListIndex()), "C");
  EXPECT_EQ(f.Cbo_GmTp->ListIndex(), -1);
  // A new polygon starts with its first row already numbered and at 0.000.
  EXPECT_EQ(f.Aflg_NB->CellText(1, 0), "1");
  EXPECT_EQ(f.Aflg_NB->CellText(1, 1), "0.000");
  EXPECT_EQ(f.Aflg_NB->CellText(0, 2), "Y");
  // Anticlockwise square typed at reference (10, -5), then converted.
  const double pts[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Grid row 0 is the header, so vertex i goes into row i + 1. std::to_string gives six decimals,
  // which the grid then shortens to three.
  for (int i = 0; i < 4; ++i) {
    f.Aflg_NB->UserEdit(i + 1, 0, std::to_string(i + 1));
    f.Aflg_NB->UserEdit(i + 1, 1, std::to_string(pts[i][0]));
    f.Aflg_NB->UserEdit(i + 1, 2, std::to_string(pts[i][1]));
  }
  // Each edit reaches the work table at once, without waiting for End.
  EXPECT_EQ(work.PolygonPointCount, 4);
  // A typed coordinate ("1.000000") reads in the grid's format once the cell is left.
  EXPECT_EQ(f.Aflg_NB->CellText(2, 1), "1.000");
  EXPECT_EQ(f.Aflg_NB->CellText(3, 2), "1.000");
  Type(f.txt_NB(4), "10");
  Type(f.txt_NB(5), "-5");
  // The picture is redrawn by hand before it is saved, so that it shows the points just typed.
  f.pic_NB->Refresh();
  Shoot(f, "nin_new.png");
  boxes.Expect(plat::Answer::Yes);
  f.Command1->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "構成点座標を絶対座標値に変換しますか？");
  EXPECT_EQ(boxes.Shown()[0].title, "座標値変換");
  // Row 3 is the vertex (1, 1): with the reference added, 1 + 10 = 11 and 1 - 5 = -4.
  EXPECT_EQ(f.Aflg_NB->CellText(3, 1), "11.000");
  EXPECT_EQ(f.Aflg_NB->CellText(3, 2), "-4.000");
  // The reference goes back to zero, or the shift would count twice when the block is placed.
  EXPECT_EQ(f.txt_NB(4).Text(), "0.000");
  f.cmd_NB(0).Press();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "入力順が左回りになっています。\r\n右回りに変換します。");
  ASSERT_TRUE(f.Stored());
  const model::PolygonPart& p = m->Blocks[2].Polygon;
  // Converted, the square is (10, -5), (11, -5), (11, -4), (10, -4). Keeping the first and
  // reversing the rest makes (10, -4) the second vertex.
  EXPECT_EQ(p.PointXs[1], 10);  // vertex 0 first, the rest reversed
  EXPECT_EQ(p.PointYs[1], -4);
  EXPECT_EQ(m->BlockCount, 3);
}

// A point typed into a new row reads as one shown at the load: its number in No., its
// coordinates to the right as numbers stand, before the dialog is opened again.
TEST_F(OtherDialogs, PolygonNewRowsShowAsStoredOnes) {
  view.CurrentBlock = 0;
  blocks::FrmBlkNin f(*m, view, work, true);
  f.Load();
  plat::qt::InputGrid& g = *f.Aflg_NB;
  const char* typed[3][2] = {{"4", "0"}, {"4", "3"}, {"0", "3"}};
  for (int i = 0; i < 3; ++i) {
    // Row 1 is already filled by the dialog, so the three typed points go into rows 2 to 4 and the
    // count becomes 4.
    ASSERT_TRUE(g.UserEdit(i + 2, 1, typed[i][0]));
    ASSERT_TRUE(g.UserEdit(i + 2, 2, typed[i][1]));
  }
  EXPECT_EQ(work.PolygonPointCount, 4);
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(g.CellText(r, 0), std::to_string(r));
    for (int c = 1; c <= 2; ++c)
      EXPECT_TRUE(g.Table()->item(r, c)->textAlignment() & Qt::AlignRight) << c;
  }
  // The row after the last point stays without a number.
  EXPECT_EQ(g.CellText(5, 0), "");
  EXPECT_EQ(g.CellText(3, 1), "4.000");
}

TEST_F(OtherDialogs, PolygonFewVerticesRefused) {
  view.CurrentBlock = 0;
  blocks::FrmBlkNin f(*m, view, work, true);
  f.Load();
  // With the ready-made first row this makes two points, one short of a polygon.
  f.Aflg_NB->UserEdit(2, 1, "1");
  f.cmd_NB(0).Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "構成点は3点以上入力して下さい。");
  EXPECT_FALSE(f.Stored());
  EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockEmpty);
}

// Edits a rectangle and adds an L block and a polygon to the example, then checks that all three
// survive a save and a reload.
TEST_F(OtherDialogs, ExampleEditedExtendedSavedAndReopened) {
  test_support::ScratchFolder scratch("other_example");
  model::InitAllData(*m);
  ASSERT_EQ(model::ReadDataFile(*m, QW_SOURCE_DIR "/examples/caisson_quay_wall.TJ3"),
            model::ReadStatus::Ok);
  ASSERT_EQ(m->Blocks[1].TypeCode, model::kBlockRectangle);
  // Taken before the edits: the rectangle is only changed, so just the two new blocks raise the
  // count.
  const int count = m->BlockCount;

  view.CurrentBlock = 1;
  {
    blocks::FrmBlkKuk f(*m, view, false, 0);
    f.Load();
    Shoot(f, "kuk_example_slot1.png");
    Type(f.txt_RA(0), "上部工改");
    f.cmd_gm(0).Press();
    // The list is tested for being empty first, since End could fail without a message and index 0
    // would then be out of range.
    ASSERT_TRUE(f.Stored()) << (boxes.Shown().empty() ? "" : boxes.Shown()[0].text);
  }
  view.CurrentBlock = 2;
  {
    blocks::FrmBlkLbk f(*m, view, work, true);
    f.Load();
    Type(f.txt_LB1(0), "L型");
    Type(f.txt_LB1(4), "25");
    Type(f.txt_LB1(5), "-12");
    Type(f.txt_LB1(3), "2");
    const char* dims[13] = {"6", "6",   "10", "0.5", "0.8", "0.5", "3",
                            "1", "0.3", "1",  "0.5", "0.2", "5"};
    for (int k = 0; k < 13; ++k) Type(f.txt_LB2(k), dims[k]);
    Shoot(f, "lbk_page0.png");
    f.cmd_fm3(1).Press();
    Shoot(f, "lbk_page1.png");
    f.cmd_fm3(1).Press();
    f.Aflg_LB->UserEdit(1, 1, "裏込石");
    // One layer fills the whole effective height, 6 - 0.8 = 5.2, so End accepts it.
    f.Aflg_LB->UserEdit(1, 2, "5.2");
    f.Aflg_LB->UserEdit(1, 3, "20");
    f.Aflg_LB->UserEdit(1, 6, "Ｗsand");
    Shoot(f, "lbk_page2.png");
    f.cmd_fm3(2).Press();
    ASSERT_TRUE(f.Stored()) << (boxes.Shown().empty() ? "" : boxes.Shown()[0].text);
  }
  view.CurrentBlock = 3;
  {
    blocks::FrmBlkNin f(*m, view, work, true);
    f.Load();
    Type(f.txt_NB(4), "40");
    Type(f.txt_NB(5), "-12");
    // These points run clockwise, so End stores them in this order and shows no box about turning
    // them round.
    const double pts[5][2] = {{0, 0}, {0, 4}, {3, 6}, {6, 4}, {5, 0}};
    for (int i = 0; i < 5; ++i) {
      f.Aflg_NB->UserEdit(i + 1, 1, vb::Format(pts[i][0], "0.000"));
      f.Aflg_NB->UserEdit(i + 1, 2, vb::Format(pts[i][1], "0.000"));
    }
    f.pic_NB->Refresh();
    Shoot(f, "nin_example.png");
    f.cmd_NB(0).Press();
    ASSERT_TRUE(f.Stored());
  }
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_EQ(m->BlockCount, count + 2);
  // The offset agrees with (10 - 5 - 0.5) / 2 = 2.25, which leaves equal room at both ends.
  EXPECT_EQ(m->Blocks[2].LBlock.CounterfortOffsets[0], 2.25);

  const fs::path a = scratch.path() / "a", b = scratch.path() / "b";
  ASSERT_TRUE(model::WriteDataFile(*m, a.string(), 0));
  auto again = std::make_unique<model::DesignModel>();
  model::InitAllData(*again);
  ASSERT_EQ(model::ReadDataFile(*again, a.string() + ".TJ3"), model::ReadStatus::Ok);
  // The rectangle and the L block come back equal in every compared field; the polygon is checked
  // by parts below.
  for (int s = 1; s <= 2; ++s) EXPECT_EQ(again->Blocks[s], m->Blocks[s]) << s;
  // The file keeps a polygon's vertices up to its count; the unset marks beyond are the
  // dialog's and are not stored.
  const model::PolygonPart &p0 = m->Blocks[3].Polygon, &p1 = again->Blocks[3].Polygon;
  // Stops the test on a wrong count, since the loop relies on five points.
  ASSERT_EQ(p1.PointCount, 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p1.PointXs[i], p0.PointXs[i]);
    EXPECT_EQ(p1.PointYs[i], p0.PointYs[i]);
  }
  EXPECT_EQ(p1.LabelX, p0.LabelX);
  // The casts limit the comparison to the placement part both records share, leaving out the
  // vertex arrays.
  EXPECT_EQ(static_cast<const model::BlockPlacement&>(p1),
            static_cast<const model::BlockPlacement&>(p0));
  ASSERT_TRUE(model::WriteDataFile(*again, b.string(), 0));
  EXPECT_EQ(test_support::ReadBytes(a.string() + ".TJ3"),
            test_support::ReadBytes(b.string() + ".TJ3"));
}

TEST_F(OtherDialogs, SettlementDialogLateralRowAndCancel) {
  ASSERT_EQ(model::ReadDataFile(*m, QW_SOURCE_DIR "/examples/caisson_quay_wall.TJ3"),
            model::ReadStatus::Ok);
  // Kept from before the moves, as the expected values at the end are offsets from them.
  const double y0 = m->CheckPoints[0].Y, ref0 = m->Blocks[0].Caisson.ReferenceX;
  auto before = std::make_unique<model::DesignModel>(*m);
  {
    blocks::FrmMovXY f(*m);
    f.Load();
    EXPECT_EQ(f.Height(), 1800);
    EXPECT_FALSE(f.Text1(0).Visible());  // the lateral row waits for the double-click
    EXPECT_FALSE(f.Label1(0).Visible());
    Type(f.Text1(1), "0.5");
    f.Command1(1).Press();  // Cancel
    EXPECT_FALSE(f.Moved());
  }
  // A cancelled settlement leaves the whole model as it was, so the second dialog starts from the
  // same data.
  EXPECT_TRUE(*before == *m);
  blocks::FrmMovXY f(*m);
  f.Load();
  // Each double-click switches the lateral row on or off and changes the height of the form with
  // it, 1800 to 2340 and back.
  f.DblClick();
  EXPECT_EQ(f.yoko_sw, 1);
  EXPECT_EQ(f.Height(), 2340);
  EXPECT_TRUE(f.Text1(0).Visible());
  Type(f.Text1(1), "0.5");
  Type(f.Text1(0), "1");
  EXPECT_EQ(f.Text1(0).Text(), "1.000");
  Shoot(f, "mov_xy.png");
  f.DblClick();  // hidden again: the lateral move still counts
  EXPECT_EQ(f.Height(), 1800);
  f.Command1(0).Press();
  EXPECT_TRUE(f.Moved());
  // A settlement of 0.5 lowers Y by that much, and a lateral move of 1 raises X by 1.
  EXPECT_DOUBLE_EQ(m->CheckPoints[0].Y, y0 - 0.5);
  EXPECT_DOUBLE_EQ(m->Blocks[0].Caisson.ReferenceX, ref0 + 1);
}

TEST_F(OtherDialogs, RotationDialog) {
  m->EmbankmentPointCount = 1;
  m->EmbankmentXs[0] = 1;
  blocks::FrmMovRot f(*m);
  f.Load();
  EXPECT_EQ(f.Txt_Rot(2).Text(), "0.000");
  // Only the angle is typed; the other boxes keep what Load put there.
  Type(f.Txt_Rot(2), "90");
  Shoot(f, "mov_rot.png");
  f.Cmd_Rot->Press();
  EXPECT_TRUE(f.Moved());
  // Turning (1, 0) by 90 degrees gives (0, 1), so a positive angle runs anticlockwise. The
  // comparison is exact, while a plain double cosine of 90 degrees leaves about 6e-17, so the
  // stored value has to come out rounded.
  EXPECT_EQ(m->EmbankmentXs[0], 0);
  EXPECT_EQ(m->EmbankmentYs[0], 1);
}

TEST_F(OtherDialogs, ShowBlockDialogOpensEveryKindModally) {
  // Kinds 1 and 5 share a cancel button name because they are pages of the same dialog, so only
  // the caption tells them apart.
  const struct {
    int kind;
    const char* cancel;
    const char* caption;
  } kinds[] = {{0, "cmd_NB(1)", "任意形状ブロックの詳細設定"},
               {1, "cmd_gm(1)", "矩形形状ブロックの詳細設定"},
               {4, "cmd_fm3(3)", "Ｌ型ブロックの詳細設定"},
               {5, "cmd_gm(1)", "直立消波ブロックの詳細設定"},
               {6, "Cmd_SHB(1)", "直立消波ブロック"}};
  plat::qt::Form owner("owner");
  view.CurrentBlock = 0;
  for (const auto& k : kinds) {
    // Fresh in each pass, so a kind that opens nothing can't pass on the caption of the one
    // before. The timer's function refers to it and to k, and runs while the modal call below is
    // still waiting.
    std::string seen;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = w->findChild<QPushButton*>(k.cancel); b && w->isVisible()) {
          // The title is read before the click, which closes the dialog.
          seen = w->windowTitle().toStdString();
          b->click();
        }
    });
    blocks::ShowBlockDialog(*m, view, work, owner, true, k.kind);
    EXPECT_EQ(seen, k.caption) << k.kind;
    // Cancel leaves slot 0 free, so the next kind can open on it as a new block.
    EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockEmpty);
  }
}

}  // namespace
