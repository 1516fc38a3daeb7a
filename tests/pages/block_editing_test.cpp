// Block editing by mouse, one click at a time, on a model of two rectangles and two
// check points. The view maps metres to twips 1:100 with the origin at the top-left
// corner, so a click at (X, Y) metres is at (100 X, -100 Y) twips.
#include "pages/block_editing.h"

#include <gtest/gtest.h>

#include <memory>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/message.h"

namespace pages {
namespace {

class BlockEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    geometry::RegisterGeometryWithModel();
    model::InitAllData(m);
    // A: 10 x 5 with its lower left corner at (0, -10); B: 4 x 5 on it at (0, -5).
    AddRectangle(0, 0, -10, 10, 5);
    AddRectangle(1, 0, -5, 4, 5);
    m.BlockCount = 2;
    m.CheckPointCount = 2;
    m.CheckPoints[0].State = 0;
    m.CheckPoints[0].RelatedBlocks[1] = 1;
    m.CheckPoints[0].RelatedBlockCount = 1;
    m.CheckPoints[1].State = 0;
    m.CheckPoints[1].RelatedBlocks[0] = 1;
    m.CheckPoints[1].RelatedBlocks[1] = 1;
    m.CheckPoints[1].RelatedBlockCount = 2;
    m.TsunamiCheckPoints[0].RelatedBlocks[1] = 1;
    m.TsunamiCheckPoints[0].RelatedBlockCount = 1;
    view.Scale = 100;
    view.MinX = 0;
    view.MaxY = 0;
    view.CurrentBlock = -1;
    plat::SetMessageService(&boxes);
  }
  void TearDown() override { plat::SetMessageService(nullptr); }

  void AddRectangle(int slot, double x0, double y0, double w, double h) {
    auto& p = m.Blocks[slot].Polygon;
    m.Blocks[slot].TypeCode = model::kBlockRectangle;
    p.ReferenceX = x0;
    p.ReferenceY = y0;
    p.PointXs[0] = w;
    p.PointYs[0] = h;
    m.BlockNos[slot] = static_cast<int16_t>(slot);
    geometry::BuildBlockOutline(m, slot);
    geometry::SetBlockLabelPoint(m, slot);
  }

  // The world X of a click at X metres, through the single-precision twips of the mouse.
  static double W(double X) { return static_cast<float>(100 * X) / 100.0; }

  BlockEditOutcome Click(double X, double Y, int button = 1) {
    return EditBlocksByMouse(m, view, ed_mode, mode, true, button, 100 * X, -100 * Y);
  }

  model::DesignModel m;
  geometry::FigureView view;
  int ed_mode = 0;
  int mode = kEditMode;
  plat::ScriptedMessageService boxes;
};

TEST_F(BlockEditing, ABlockIsSelectedByItsLabelPointAndEditedInItsDialog) {
  // Inside A, but nearer B's label (2, -2.5) than A's (5, -7.5): 2.7 m against 3.8 m.
  BlockEditOutcome out = Click(2, -5.2);
  EXPECT_EQ(ed_mode, 1);
  EXPECT_EQ(view.CurrentBlock, 1);
  EXPECT_EQ(out.hint, "左ボタンで編集／右ボタンで終了");
  EXPECT_TRUE(out.repaint);
  EXPECT_EQ(out.dialog_kind, -1);

  out = Click(60, 60);  // where the second click lands plays no part
  EXPECT_EQ(ed_mode, 0);
  EXPECT_EQ(out.dialog_kind, 1);  // 矩形形状ブロック
  EXPECT_TRUE(out.refit);
  EXPECT_FALSE(out.hint.has_value());
  EXPECT_TRUE(out.mode_hint);  // once the dialog has closed
}

TEST_F(BlockEditing, EditOfATypeWithoutADialogOpensNothingButRefits) {
  m.Blocks[1].TypeCode = 6;  // no dialog for this code
  ed_mode = 1;
  view.CurrentBlock = 1;
  const BlockEditOutcome out = Click(0, 0);
  EXPECT_EQ(out.dialog_kind, -1);
  EXPECT_TRUE(out.refit);
  EXPECT_EQ(ed_mode, 0);
}

TEST_F(BlockEditing, MoveTakesTheNearestVertexThenSnapsTheTargetWithinFortyFiveTwips) {
  mode = kMoveMode;
  EXPECT_EQ(Click(2, -2).hint, "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)");
  ASSERT_EQ(view.CurrentBlock, 1);
  // B's corners are (0, -5), (4, -5), (4, 0), (0, 0); (3.6, -1) lies nearest (4, 0).
  BlockEditOutcome out = Click(3.6, -1);
  EXPECT_EQ(out.hint, "移動先を指定してください。(右ボタンで終了)");
  EXPECT_EQ(ed_mode, 3);
  EXPECT_EQ(view.PickedX, 4);
  EXPECT_EQ(view.PickedY, 0);
  EXPECT_TRUE(out.repaint);

  // Far from every vertex. The mouse gives single-precision twips, so the world point is
  // W(X) = float(100 X) / 100; the block moves by (W(20.00005) - 4, W(5.00003) - 0), and
  // its reference Y of -5 + W(5.00003) = 0.0000299 lies within 0.0001 of zero: it becomes 0.
  const double tx = W(20.00005), ty = W(5.00003);
  out = Click(20.00005, 5.00003);
  EXPECT_EQ(ed_mode, 4);
  const auto& p = m.Blocks[1].Polygon;
  EXPECT_DOUBLE_EQ(p.ReferenceX, tx - 4);
  EXPECT_EQ(p.ReferenceY, 0);
  EXPECT_DOUBLE_EQ(p.LabelX, 2 + (tx - 4));
  EXPECT_DOUBLE_EQ(p.LabelY, -2.5 + ty);
  EXPECT_DOUBLE_EQ(p.PointXs[10], tx - 4);  // the outline follows
  EXPECT_EQ(view.PickedX, tx);
  EXPECT_EQ(view.PickedY, ty);

  // 0.36 m from A's corner (10, -5), within 45 / 100 m: the picked point lands on it.
  Click(10.3, -5.2);
  EXPECT_EQ(ed_mode, 4);
  EXPECT_EQ(view.PickedX, 10);
  EXPECT_EQ(view.PickedY, -5);
  EXPECT_DOUBLE_EQ(p.ReferenceX, (tx - 4) + (10 - tx));
  EXPECT_DOUBLE_EQ(p.ReferenceY, 0 + (-5 - ty));
  // 0.5 m from it: no snap, the clicked point itself.
  Click(10.5, -5);
  EXPECT_EQ(view.PickedX, W(10.5));
  // Nothing else of the model moved.
  EXPECT_EQ(m.Blocks[0].Polygon.ReferenceX, 0);
  EXPECT_EQ(m.CheckPoints[0].X, 9999);
}

TEST_F(BlockEditing, CopyTakesTheLowestFreeSlotAndLaterClicksMoveTheCopy) {
  m.Blocks[1].Polygon.LabelX = 3.5;  // off its default place
  mode = kCopyMode;
  BlockEditOutcome out = Click(3, -1);
  EXPECT_EQ(out.hint, "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)");
  EXPECT_EQ(ed_mode, 1);
  ASSERT_EQ(view.CurrentBlock, 1);
  EXPECT_EQ(Click(0.2, -4.9).hint, "複写先を指定してください。(右ボタンで終了)");
  EXPECT_EQ(view.PickedX, 0);
  EXPECT_EQ(view.PickedY, -5);

  Click(20, -10);  // the copy's reference goes from (0, -5) to (20, -10)
  EXPECT_EQ(ed_mode, 4);
  ASSERT_EQ(view.CurrentBlock, 2);
  EXPECT_EQ(m.BlockCount, 3);
  EXPECT_EQ(m.BlockNos[2], 2);  // the block count before the copy
  const auto& copy = m.Blocks[2].Polygon;
  EXPECT_EQ(m.Blocks[2].TypeCode, model::kBlockRectangle);
  EXPECT_EQ(copy.ReferenceX, 20);
  EXPECT_EQ(copy.ReferenceY, -10);
  EXPECT_EQ(copy.LabelX, 22);  // the default middle (2, -2.5), moved with the block
  EXPECT_EQ(copy.LabelY, -7.5);
  EXPECT_EQ(m.CheckPoints[1].RelatedBlocks[2], 0);

  Click(30, -10);
  EXPECT_EQ(copy.ReferenceX, 30);
  EXPECT_EQ(m.Blocks[1].Polygon.ReferenceX, 0);  // the original stays
  EXPECT_EQ(m.BlockCount, 3);
}

TEST_F(BlockEditing, CopyWithEveryUsedSlotsBelowSkipsToTheGap) {
  AddRectangle(3, 20, 0, 1, 1);
  m.BlockCount = 3;
  mode = kCopyMode;
  Click(2, -2);
  Click(0, -5);
  Click(40, 0);
  EXPECT_EQ(view.CurrentBlock, 2);
  EXPECT_EQ(m.BlockNos[2], 3);
}

TEST_F(BlockEditing, CopyWithAllTwentySlotsUsedShowsTheLimit) {
  for (int slot = 2; slot < 20; ++slot) AddRectangle(slot, 50 + slot, 0, 1, 1);
  m.BlockCount = 20;
  mode = kCopyMode;
  boxes.Expect(plat::Answer::OK);
  const BlockEditOutcome out = Click(2, -2);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_EQ(ed_mode, 0);
  EXPECT_EQ(out.hint, "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)");
  EXPECT_EQ(m.BlockCount, 20);
}

TEST_F(BlockEditing, DeleteClearsTheSlotAndRecountsTheRelatedBlocks) {
  mode = kDeleteMode;
  EXPECT_EQ(Click(2, -2).hint, "左ボタンで削除／右ボタンで終了");
  const BlockEditOutcome out = Click(2, -2);
  EXPECT_EQ(ed_mode, 0);
  EXPECT_EQ(m.Blocks[1].TypeCode, model::kBlockEmpty);
  EXPECT_EQ(m.BlockCount, 1);
  EXPECT_TRUE(out.repaint);
  EXPECT_TRUE(out.update_modes);
  EXPECT_FALSE(out.refit);
  EXPECT_EQ(m.CheckPoints[0].RelatedBlockCount, 0);  // its only related block
  EXPECT_EQ(m.CheckPoints[1].RelatedBlockCount, 1);
  EXPECT_EQ(m.CheckPoints[1].RelatedBlocks[1], 0);
  EXPECT_EQ(m.TsunamiCheckPoints[0].RelatedBlockCount, 0);
  EXPECT_EQ(m.BlockNos[0], 0);
  EXPECT_EQ(view.CurrentBlock, 1);  // still names the freed slot
}

TEST_F(BlockEditing, ACopyOfACatalogueBlockSharesItsEntryUntilBothAreDeleted) {
  m.ShoBlkShapeCount = 1;
  m.ShoBlkShapes[0].Name = "消波";
  m.ShoBlkShapes[0].Width = 2;
  m.ShoBlkShapes[0].Height = 2;
  auto& b = m.Blocks[2];
  b.TypeCode = model::kBlockShape;
  b.ShapeBlock.CatalogueIndex = 0;
  b.ShapeBlock.ReferenceX = 30;
  b.ShapeBlock.ReferenceY = -10;
  b.ShapeBlock.LabelX = 31;
  b.ShapeBlock.LabelY = -9;
  m.BlockCount = 3;
  mode = kCopyMode;
  Click(31, -9);
  ASSERT_EQ(view.CurrentBlock, 2);
  view.PickedX = 30;
  view.PickedY = -10;
  ed_mode = 3;
  Click(40, -10);
  ASSERT_EQ(view.CurrentBlock, 3);
  EXPECT_EQ(m.Blocks[3].ShapeBlock.CatalogueIndex, 0);

  mode = kDeleteMode;
  ed_mode = 1;
  view.CurrentBlock = 2;
  Click(0, 0);
  EXPECT_EQ(m.ShoBlkShapeCount, 1);  // the copy still uses it
  ed_mode = 1;
  view.CurrentBlock = 3;
  Click(0, 0);
  EXPECT_EQ(m.ShoBlkShapeCount, 0);
}

TEST_F(BlockEditing, NoPositionPutsTheLabelAtTheClickedPointItself) {
  mode = kLabelMode;
  EXPECT_EQ(Click(2, -2).hint, "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)");
  Click(3.99, -0.01);  // 0.01 m from B's corner (4, 0): no snapping
  EXPECT_EQ(ed_mode, 1);
  EXPECT_NEAR(m.Blocks[1].Polygon.LabelX, 3.99, 1e-6);
  EXPECT_NEAR(m.Blocks[1].Polygon.LabelY, -0.01, 1e-6);
  Click(9, -9);  // the same block's label again, although A's lies nearer now
  EXPECT_EQ(view.CurrentBlock, 1);
  EXPECT_NEAR(m.Blocks[1].Polygon.LabelX, 9, 1e-6);
}

TEST_F(BlockEditing, CrownPositionTakesTheLevelOfTheNearestVertexAnywhere) {
  mode = kCrownMode;
  m.CrownLevel = 1.0;
  m.CrownLevelMode = 1;
  BlockEditOutcome out = Click(-100, 80);  // the nearest vertex is B's (0, 0)
  EXPECT_EQ(m.CrownLevel, 0);
  EXPECT_TRUE(out.crown_taken);
  EXPECT_TRUE(out.repaint);
  EXPECT_EQ(ed_mode, 0);
  EXPECT_EQ(m.CrownLevelMode, 1);

  for (int slot = 0; slot < 20; ++slot) model::InitBlock(m, slot);
  m.CrownLevel = 2.5;
  out = Click(1, 1);
  EXPECT_EQ(m.CrownLevel, 2.5);
  EXPECT_FALSE(out.crown_taken);
  EXPECT_TRUE(out.repaint);
  EXPECT_EQ(ed_mode, 0);
}

TEST_F(BlockEditing, RightClicksEndTheOperationThenOpenThePopUp) {
  mode = kMoveMode;
  Click(2, -2);
  Click(3.6, -1);
  ASSERT_EQ(ed_mode, 3);
  BlockEditOutcome out = Click(0, 0, 2);
  EXPECT_EQ(ed_mode, 0);
  EXPECT_TRUE(out.repaint);
  EXPECT_TRUE(out.mode_hint);
  EXPECT_FALSE(out.popup);  // only the selection ends
  out = Click(0, 0, 2);
  EXPECT_TRUE(out.popup);

  ed_mode = -1;  // all pages stored while the page stays visible
  EXPECT_FALSE(Click(0, 0, 2).popup);
  EXPECT_EQ(ed_mode, 0);
  // A left click there starts the mode's operation, as the hint the store wrote says: the
  // move's first click selects the nearest block. With no mode selected it does nothing.
  ed_mode = -1;
  EXPECT_TRUE(Click(2, -2).repaint);
  EXPECT_EQ(ed_mode, 1);
  ed_mode = -1;
  mode = -1;
  EXPECT_FALSE(Click(2, -2).repaint);
  EXPECT_EQ(ed_mode, -1);
  EXPECT_FALSE(Click(0, 0, 2).mode_hint);  // no mode selected: no hint to write again
}

// The click that ends an operation (its dialog closed, its block deleted, nothing current
// to act on) asks for the mode's hint again: the step's own hint ("左ボタンで編集／右ボタンで
// 終了") would tell of a click that now selects. Steps that go on, and the clicks that
// start from idle, leave the hint to the table.
TEST_F(BlockEditing, TheClickThatEndsAnOperationWritesTheModesHintAgain) {
  struct Case {
    const char* what;
    int mode;
    int from;
    int16_t current;
    int to;
    bool mode_hint;
  };
  const Case cases[] = {
      {"edit: the dialog opened and closed", kEditMode, 1, 1, 0, true},
      {"edit: nothing current to open", kEditMode, 1, -1, 0, true},
      {"delete: the block deleted", kDeleteMode, 1, 1, 0, true},
      {"move: a target with nothing current", kMoveMode, 4, -1, 0, true},
      {"copy: a target with nothing current", kCopyMode, 3, -1, 0, true},
      {"No position: nothing current", kLabelMode, 1, -1, 0, true},
      {"edit: a block selected", kEditMode, 0, -1, 1, false},
      {"edit after all pages were stored", kEditMode, -1, -1, 1, false},
      {"move: the reference picked", kMoveMode, 1, 1, 3, false},
      {"move: moved, the next click moves again", kMoveMode, 3, 1, 4, false},
      {"No position: placed, the block stays selected", kLabelMode, 1, 1, 1, false},
      {"crown: taken from idle", kCrownMode, 0, -1, 0, false},
  };
  const auto start = std::make_unique<model::DesignModel>(m);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m = *start;
    mode = c.mode;
    ed_mode = c.from;
    view.CurrentBlock = c.current;
    view.PickedX = 0;
    view.PickedY = -5;
    const BlockEditOutcome out = Click(2, -2);
    EXPECT_EQ(ed_mode, c.to);
    EXPECT_EQ(out.mode_hint, c.mode_hint);
  }
  // No mode selected: no hint to write.
  m = *start;
  mode = -1;
  ed_mode = 4;
  view.CurrentBlock = -1;
  EXPECT_FALSE(Click(2, -2).mode_hint);
  EXPECT_EQ(ed_mode, 0);
}

TEST_F(BlockEditing, TheMiddleButtonRepeatsThePresentStateWithoutAStep) {
  mode = kMoveMode;
  EXPECT_FALSE(Click(2, -2, 4).repaint);  // idle: nothing
  EXPECT_EQ(ed_mode, 0);
  Click(2, -2);
  Click(7, -8, 4);  // selects again: A
  EXPECT_EQ(ed_mode, 1);
  EXPECT_EQ(view.CurrentBlock, 0);
  Click(9.9, -5.1);
  ASSERT_EQ(ed_mode, 3);
  Click(0.1, -9.9, 4);  // picks A's reference again: (0, -10)
  EXPECT_EQ(ed_mode, 3);
  EXPECT_EQ(view.PickedX, 0);
  EXPECT_EQ(view.PickedY, -10);
  Click(30, -10);
  Click(40, -10, 4);  // moves again
  EXPECT_EQ(ed_mode, 4);
  EXPECT_EQ(m.Blocks[0].Polygon.ReferenceX, 40);
}

TEST_F(BlockEditing, StepsOnTheCurrentBlockWithNoneCurrentDoNothing) {
  for (int state : {1, 3, 4}) {
    for (int md : {kEditMode, kMoveMode, kCopyMode, kDeleteMode, kLabelMode}) {
      ed_mode = state;
      mode = md;
      view.CurrentBlock = -1;
      const auto before = std::make_unique<model::DesignModel>(m);
      const BlockEditOutcome out = Click(2, -2);
      EXPECT_TRUE(m == *before) << "state " << state << " mode " << md;
      EXPECT_EQ(out.dialog_kind, -1);
      EXPECT_TRUE(ed_mode == 0 || ed_mode == 3) << "state " << state << " mode " << md;
    }
  }
}

TEST_F(BlockEditing, RegisterModeAndAHiddenPageIgnoreLeftClicks) {
  mode = kRegisterMode;
  EXPECT_FALSE(Click(2, -2).repaint);
  EXPECT_EQ(ed_mode, 0);
  mode = kEditMode;
  EXPECT_FALSE(EditBlocksByMouse(m, view, ed_mode, mode, false, 1, 200, 200).repaint);
  EXPECT_EQ(ed_mode, 0);
}

}  // namespace
}  // namespace pages
