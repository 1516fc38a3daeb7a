// The figure, the wall-composition page and the dimension-line page in the main window, on
// the offscreen platform with the example data set open; clicks go through pic_gm's
// MouseDown in twips. A fake detail dialog stands on the block-dialog hook.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/block_points.h"
#include "geometry/figure_view.h"
#include "geometry/outline.h"
#include "page_window.h"
#include "pages/main_input_pages.h"

namespace mwtest {
namespace {

using pages::MainInputPages;

// Counts the repaints of the figure.
class CountingPages : public MainInputPages {
 public:
  void PaintFigure(mainwindow::Form1& form, plat::Canvas& canvas) override {
    ++paints;
    MainInputPages::PaintFigure(form, canvas);
  }
  int paints = 0;
};

struct DialogCall {
  bool register_new;
  int kind;
  int16_t slot;
};

class PagesWindow : public PageWindow<CountingPages> {
 protected:
  mainwindow::Form1& OpenExample() {
    mainwindow::Form1& f = PageWindow::OpenExample();
    EXPECT_EQ(f.tab_no, 4);
    return f;
  }
  // The fake detail dialog: records the call; with `accept` writes a 2 x 2 rectangle at
  // (30, 0) into the current slot as the OK button of a new block does.
  void InstallDialog(bool accept) {
    pages.wall.ShowBlockDialog = [this, accept](model::DesignModel& m, geometry::FigureView& v,
                                                geometry::FillWorkTable&, plat::qt::Form& owner,
                                                bool register_new, int kind) {
      EXPECT_EQ(&owner, static_cast<plat::qt::Form*>(form.get()));
      calls.push_back({register_new, kind, v.CurrentBlock});
      if (!accept || !register_new) return;
      auto& p = m.Blocks[v.CurrentBlock].Polygon;
      m.Blocks[v.CurrentBlock].TypeCode = model::kBlockRectangle;
      p.ReferenceX = 30;
      p.PointXs[0] = 2;
      p.PointYs[0] = 2;
      geometry::BuildBlockOutline(m, v.CurrentBlock);
      geometry::SetBlockLabelPoint(m, v.CurrentBlock);
      ++m.BlockCount;
    };
  }
  std::string Hint() const { return form->stv_gm->PanelText(1); }
  std::vector<DialogCall> calls;
};

// ---- the figure ------------------------------------------------------------------------

TEST_F(PagesWindow, ZoomModesZoomAboutTheClickUntilARightClickEndsThem) {
  mainwindow::Form1& f = OpenExample();
  geometry::FigureView& v = f.View();
  const geometry::FigureView fitted = v;
  v.Scale = 100;
  f.kakudai1->Press();
  EXPECT_EQ(f.bs_mode, 1);
  EXPECT_TRUE(f.Toolbar1->ButtonValue(9));
  EXPECT_FALSE(f.Toolbar1->ButtonValue(8));
  EXPECT_FALSE(f.Toolbar1->ButtonValue(10));
  // The click at (2000, 1000) twips is X = 2000 / 100 + MinX, Y = MaxY - 10.
  const double X = 20 + v.MinX, Y = v.MaxY - 10;
  const int before = pages.paints;
  f.pic_gm->MouseDown(1, 0, 2000, 1000);
  EXPECT_EQ(v.Scale, 125);
  EXPECT_DOUBLE_EQ((v.MinX + v.MaxX) / 2, X);
  EXPECT_DOUBLE_EQ((v.MinY + v.MaxY) / 2, Y);
  EXPECT_EQ(pages.paints, before + 1);
  EXPECT_EQ(f.ed_mode, 0);  // the page editor saw nothing

  f.Toolbar1->Press(10);  // zoom out from the toolbar
  EXPECT_EQ(f.bs_mode, 2);
  EXPECT_TRUE(f.Toolbar1->ButtonValue(10));
  EXPECT_FALSE(f.Toolbar1->ButtonValue(9));
  f.pic_gm->MouseDown(1, 0, 0, 0);
  EXPECT_EQ(v.Scale, 100);

  const int painted = pages.paints;
  f.pic_gm->MouseDown(2, 0, 0, 0);
  EXPECT_EQ(f.bs_mode, 0);
  EXPECT_FALSE(f.Toolbar1->ButtonValue(10));
  EXPECT_EQ(pages.paints, painted);  // no repaint
  EXPECT_EQ(f.ed_mode, 0);

  f.syukusyou1->Press();
  f.zentai->Press();
  EXPECT_EQ(f.bs_mode, 0);
  EXPECT_EQ(v.Scale, fitted.Scale);
  EXPECT_EQ(v.MinX, fitted.MinX);
  EXPECT_EQ(v.MaxY, fitted.MaxY);
  EXPECT_EQ(f.hsb_gm->Value(), 0);
  for (int b = 8; b <= 10; ++b) EXPECT_FALSE(f.Toolbar1->ButtonValue(b)) << b;
}

// Each zoom mode says what the next click does, and the click does it; a right click or
// fit ends the mode and the page's hint is back, which the next click then follows (here
// 登録 of the check-point page: a check point at the clicked corner).
TEST_F(PagesWindow, TheZoomModesHintsSayWhatTheNextClickDoes) {
  mainwindow::Form1& f = OpenExample();
  f.SelectPage(5);
  pages::CheckPointPage& p = pages.check_points;
  p.opt_KT1(0).Press();
  p.opt_KT1(0).GotFocus();
  const std::string register_hint = "登録する検討点位置を指定してください。";
  ASSERT_EQ(Hint(), register_hint);
  geometry::FigureView& v = f.View();
  struct Case {
    const char* what;
    std::function<void()> start;
    const char* hint;
    double factor;  // of the scale at the next left click
    std::function<void()> end;
  } cases[] = {
      {"拡大, ended by a right click", [&] { f.kakudai1->Press(); },
       "拡大する位置を指定してください。(右ボタンで終了)", 1.25,
       [&] { f.pic_gm->MouseDown(2, 0, 0, 0); }},
      {"縮小 from the toolbar, ended by 全表示", [&] { f.Toolbar1->Press(10); },
       "縮小する位置を指定してください。(右ボタンで終了)", 0.8, [&] { f.zentai->Press(); }},
      {"拡大 then 縮小, ended by a right click",
       [&] {
         f.kakudai1->Press();
         f.syukusyou1->Press();
       },
       "縮小する位置を指定してください。(右ボタンで終了)", 0.8,
       [&] { f.pic_gm->MouseDown(2, 0, 0, 0); }},
  };
  int points = f.Model().CheckPointCount;
  for (const Case& c : cases) {
    c.start();
    EXPECT_EQ(Hint(), c.hint) << c.what;
    const double scale = v.Scale;
    ClickAt(11, 3);
    EXPECT_DOUBLE_EQ(v.Scale, scale * c.factor) << c.what;
    EXPECT_EQ(f.Model().CheckPointCount, points) << c.what;  // the page saw nothing
    EXPECT_EQ(Hint(), c.hint) << c.what;
    c.end();
    EXPECT_EQ(f.bs_mode, 0) << c.what;
    EXPECT_EQ(Hint(), register_hint) << c.what;
    ClickAt(11, 3);
    ASSERT_EQ(f.Model().CheckPointCount, ++points) << c.what;
    EXPECT_EQ(f.Model().CheckPoints[points - 1].X, 11) << c.what;
    EXPECT_EQ(f.Model().CheckPoints[points - 1].Y, 3) << c.what;
  }
}

// The three delete buttons write, after their box and whatever its answer, the hint of what
// the next click on the figure does; that click then does it.
TEST_F(PagesWindow, EachDeleteButtonLeavesTheHintOfTheNextClick) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = f.Model();
  pages::TsunamiCheckPointPage& t = pages.tsunami_points;
  struct Case {
    const char* what;
    int page;
    std::function<void()> arrange;  // the option selected, the state before the button
    std::function<void()> press;
    plat::Answer answer;
    const char* hint;
    std::function<void()> check;  // after one click at the corner (11, -1.5)
  } cases[] = {
      {"寸法線 上部全解除, はい", 6,
       [&] {
         pages.dimensions.opt_SP(0).Press();
         ClickAt(11, 3);
         ASSERT_EQ(m.DimensionLineCounts[0], 1);
       },
       [&] { pages.dimensions.cmd_SP(0).Press(); }, plat::Answer::Yes,
       "ブロック分割図の上部に表示する寸法線の変化点を登録してください。",
       [&] {
         ASSERT_EQ(m.DimensionLineCounts[0], 1);
         EXPECT_EQ(m.DimensionLineXs[0][0], 11);
         EXPECT_EQ(m.DimensionLineYs[0][0], -1.5);
       }},
      {"寸法線 標高全解除, いいえ, under 標高解除", 6,
       [&] {
         pages.dimensions.opt_SP(8).Press();
         ClickAt(11, -1.5);
         pages.dimensions.opt_SP(9).Press();
       },
       [&] { pages.dimensions.cmd_SP(4).Press(); }, plat::Answer::No,
       "ブロック分割図に表示する標高位置を解除します。",
       [&] { EXPECT_EQ(m.DimensionLineCounts[4], 0); }},
      {"検討点 削除, はい", 5, [&] { pages.check_points.opt_KT1(0).Press(); },
       [&] { pages.check_points.cmd_KT1->Press(); }, plat::Answer::Yes,
       "登録する検討点位置を指定してください。",
       [&] {
         ASSERT_EQ(m.CheckPointCount, 2);  // a deleted, then one registered at the corner
         EXPECT_EQ(m.CheckPoints[1].X, 11);
         EXPECT_EQ(m.CheckPoints[1].Y, -1.5);
       }},
      {"検討点 削除, いいえ, under 移動", 5,
       [&] {
         pages.check_points.opt_KT1(2).Press();
         f.View().CurrentCheckPoint = 0;
       },
       [&] { pages.check_points.cmd_KT1->Press(); }, plat::Answer::No,
       "検討点の移動先を指定してください。現在表示中の検討点が対象です。",
       [&] {
         EXPECT_EQ(m.CheckPoints[0].X, 11);
         EXPECT_EQ(m.CheckPoints[0].Y, -1.5);
       }},
      {"津波 削除, いいえ, while the front toe is awaited", 9,
       [&] {
         t.Opt_TuKt1(0).Press();
         ClickAt(1, 3);  // a new point: its toes are awaited
         ASSERT_EQ(f.TK_mode, 6);
       },
       [&] { t.Cmd_TuKtDel->Press(); }, plat::Answer::No, "前趾点の位置を指定してください。",
       [&] {
         EXPECT_EQ(m.TsunamiCheckPoints[0].FrontToeX, 11);
         EXPECT_EQ(m.TsunamiCheckPoints[0].FrontToeY, -1.5);
       }},
      {"津波 削除, はい", 9, [] {}, [&] { t.Cmd_TuKtDel->Press(); }, plat::Answer::Yes,
       "登録する津波押波時の検討点位置を指定してください。",
       [&] {
         ASSERT_EQ(m.TsunamiCheckPointCount, 1);  // the pending one deleted, a new one placed
         EXPECT_EQ(m.TsunamiCheckPoints[0].X, 11);
         EXPECT_EQ(m.TsunamiCheckPoints[0].Y, -1.5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (f.tab_no != c.page) f.SelectPage(c.page);
    c.arrange();
    f.stv_gm->SetPanelText(1, "x");
    boxes.Reset();
    boxes.Expect(c.answer);
    c.press();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "削除確認");
    EXPECT_EQ(Hint(), c.hint);
    ClickAt(11, -1.5);
    c.check();
  }
}

TEST_F(PagesWindow, OneStripClickPansTwoMetresAtScaleOneHundred) {
  mainwindow::Form1& f = OpenExample();
  EXPECT_EQ(f.vsb_gm->Min(), -32768);
  EXPECT_EQ(f.hsb_gm->Min(), -32767);
  geometry::FigureView& v = f.View();
  v.Scale = 100;
  const double minX = v.MinX, maxY = v.MaxY;
  f.hsb_gm->SetValue(f.hsb_gm->Value() + 1);  // the strip right of the figure
  EXPECT_DOUBLE_EQ(v.MinX, minX + 2);
  f.vsb_gm->SetValue(f.vsb_gm->Value() - 1);  // the strip above it
  EXPECT_DOUBLE_EQ(v.MaxY, maxY + 2);
}

TEST_F(PagesWindow, TheReadOutShowsTheCoordinatesUnderTheMouse) {
  mainwindow::Form1& f = OpenExample();
  geometry::FigureView& v = f.View();
  v.Scale = 1;
  v.MinX = 1000;
  v.MaxY = -3.1;
  f.pic_gm->MouseMove(0, 0, 0, 0);
  EXPECT_EQ(f.stv_gm->PanelText(2), "X: 999.99 Y:  -3.10");
  v.MinX = -5000;
  f.pic_gm->MouseMove(0, 0, 0, 0);
  EXPECT_EQ(f.stv_gm->PanelText(2), "X:-999.99 Y:  -3.10");

  // New data opens page 0, which has no figure: no position; with no block a move over
  // the figure writes none either.
  f.new_->Press();
  EXPECT_EQ(f.stv_gm->PanelText(2), "");
  f.SelectPage(4);
  f.pic_gm->MouseMove(0, 0, 3000, 3000);
  EXPECT_EQ(f.stv_gm->PanelText(2), "");
}

// The read-out belongs to the figure: a page without it shows no position, a page with it
// the next one the mouse gives.
TEST_F(PagesWindow, APageWithoutTheFigureShowsNoPosition) {
  mainwindow::Form1& f = OpenExample();
  struct Case {
    int page;
    bool figure;
  };
  for (const Case c : {Case{0, false}, Case{4, true}, Case{2, false}, Case{5, true},
                       Case{1, false}, Case{6, true}, Case{3, false}, Case{8, false}}) {
    SCOPED_TRACE(c.page);
    f.SelectPage(4);
    f.pic_gm->MouseMove(0, 0, 0, 0);
    ASSERT_FALSE(f.stv_gm->PanelText(2).empty());
    const std::string shown = f.stv_gm->PanelText(2);
    f.SelectPage(c.page);
    EXPECT_EQ(f.FigureVisible(), c.figure);
    EXPECT_EQ(f.stv_gm->PanelText(2), c.figure ? shown : "");
  }
}

TEST_F(PagesWindow, WithNoBlockOnlyTheWallCompositionPageGetsClicks) {
  mainwindow::Form1& f = OpenMainWindow(&pages);
  f.SelectPage(6);
  f.sn_mode = -1;
  f.pic_gm->MouseDown(2, 0, 100, 100);
  EXPECT_EQ(f.sn_mode, -1);  // the right click did not reach the page
  f.SelectPage(4);
  f.ed_mode = -1;
  f.pic_gm->MouseDown(2, 0, 100, 100);
  EXPECT_EQ(f.ed_mode, 0);
  f.kakudai1->Press();
  const double scale = f.View().Scale;
  f.pic_gm->MouseDown(1, 0, 100, 100);
  EXPECT_EQ(f.View().Scale, scale);  // no zoom without a block
}

// ---- page 4 ----------------------------------------------------------------------------

TEST_F(PagesWindow, EditModesAreEnabledByTheBlocksAndTheCrownMode) {
  mainwindow::Form1& f = OpenMainWindow(&pages);
  pages::WallCompositionPage& w = pages.wall;
  f.SelectPage(4);
  EXPECT_TRUE(w.opt_mgm12(0).Value());
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(w.opt_mgm12(i).Enabled()) << i;
  f.Model().CrownLevelMode = 1;
  f.SelectPage(4);
  EXPECT_TRUE(w.opt_mgm12(6).Enabled());
  EXPECT_FALSE(w.opt_mgm12(5).Enabled());

  InstallDialog(false);  // cancelled
  w.opt_gm12(2).Press();
  w.cmd_gm12->Press();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].register_new);
  EXPECT_EQ(calls[0].kind, 2);
  EXPECT_EQ(calls[0].slot, 0);
  EXPECT_FALSE(w.opt_mgm12(1).Enabled());
  EXPECT_EQ(f.View().CurrentBlock, 0);

  InstallDialog(true);
  w.cmd_gm12->Press();
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(w.opt_mgm12(i).Enabled()) << i;
  f.Model().CrownLevelMode = 0;
  w.UpdateBlockEditModes();
  EXPECT_FALSE(w.opt_mgm12(6).Enabled());
  EXPECT_TRUE(w.opt_mgm12(5).Enabled());
}

TEST_F(PagesWindow, NewBlocksGoIntoTheLowestFreeSlotUntilAllTwentyAreUsed) {
  mainwindow::Form1& f = OpenExample();
  pages::WallCompositionPage& w = pages.wall;
  InstallDialog(true);
  f.Model().Blocks[3] = f.Model().Blocks[1];
  w.cmd_gm12->Press();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].slot, 2);
  EXPECT_EQ(f.Model().Blocks[2].TypeCode, model::kBlockRectangle);

  for (int slot = 4; slot < 20; ++slot) f.Model().Blocks[slot] = f.Model().Blocks[1];
  f.View().CurrentBlock = 7;
  boxes.Expect(plat::Answer::OK);
  w.cmd_gm12->Press();
  EXPECT_EQ(calls.size(), 1u);  // no dialog
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。"});
  EXPECT_EQ(boxes.Shown()[0].title, "Quorvin6");
  EXPECT_EQ(f.View().CurrentBlock, 7);
}

TEST_F(PagesWindow, AnOptionClickEndsAPendingOperationAndSetsTheBlockTypes) {
  mainwindow::Form1& f = OpenExample();
  pages::WallCompositionPage& w = pages.wall;
  w.opt_mgm12(2).Press();  // 移動
  EXPECT_FALSE(w.fra_gm12->Enabled());
  EXPECT_FALSE(w.cmd_gm12->Enabled());
  for (int k = 0; k < 7; ++k) EXPECT_FALSE(w.opt_gm12(k).Enabled());
  ClickAt(6, 0.75);
  ClickAt(1, 3);
  ASSERT_EQ(f.ed_mode, 3);
  const int before = pages.paints;
  w.opt_mgm12(0).Press();
  EXPECT_EQ(f.ed_mode, 0);
  EXPECT_EQ(pages.paints, before + 1);
  EXPECT_TRUE(w.fra_gm12->Enabled());
  EXPECT_TRUE(w.cmd_gm12->Enabled());

  f.CommitInputPages(-1);  // as before a save
  EXPECT_EQ(f.ed_mode, -1);
  w.opt_mgm12(1).Press();
  EXPECT_EQ(f.ed_mode, 0);
}

TEST_F(PagesWindow, HintsOfTheModesAndTheBlockTypes) {
  OpenExample();
  pages::WallCompositionPage& w = pages.wall;
  const char* hints[7] = {"登録するブロックタイプを指定して詳細設定ボタンを押してください。",
                          "編集する壁体ブロックを選択してください。",
                          "移動する壁体ブロックを選択してください。",
                          "複写する壁体ブロックを選択してください。",
                          "削除する壁体ブロックを選択してください。",
                          "No位置を移動する壁体ブロックを選択してください。",
                          "天端位置をマウスで指定してください。"};
  for (int i = 0; i < 7; ++i) {
    w.opt_mgm12(i).GotFocus();
    EXPECT_EQ(Hint(), hints[i]);
  }
  w.opt_gm12(4).GotFocus();
  EXPECT_EQ(Hint(), hints[0]);
  w.opt_gm12(4).LostFocus();
  EXPECT_EQ(Hint(), "");
}

TEST_F(PagesWindow, EditSelectsBlockBByItsLabelAndOpensItsDialog) {
  mainwindow::Form1& f = OpenExample();
  pages::WallCompositionPage& w = pages.wall;
  InstallDialog(true);
  w.opt_mgm12(1).Press();
  ClickAt(5.5, 1);  // B's letter stands at (6, 0.75)
  EXPECT_EQ(f.ed_mode, 1);
  EXPECT_EQ(f.View().CurrentBlock, 1);
  EXPECT_EQ(Hint(), "左ボタンで編集／右ボタンで終了");
  Shot("PLOX_V6_wall_composition.png");
  ClickAt(-20, -20);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].register_new);
  EXPECT_EQ(calls[0].kind, 1);
  EXPECT_EQ(calls[0].slot, 1);
  EXPECT_EQ(f.ed_mode, 0);

  // A right click while selected ends the selection and writes the hint again.
  ClickAt(5.5, 1);
  ClickAt(0, 0, 2);
  EXPECT_EQ(f.ed_mode, 0);
  EXPECT_EQ(Hint(), "編集する壁体ブロックを選択してください。");
}

// 上書き保存 with block B selected in 編集 ends the selection: the hint is the mode's again
// and the next clicks select and edit as it says. The save writes the data set unchanged.
TEST_F(PagesWindow, AfterASaveTheHintSaysWhatTheNextClickDoes) {
  mainwindow::Form1& f = OpenExample();
  pages::WallCompositionPage& w = pages.wall;
  InstallDialog(true);
  const std::string saved = SaveAs("saved");
  w.opt_mgm12(1).Press();
  ClickAt(5.5, 1);
  ASSERT_EQ(f.ed_mode, 1);
  ASSERT_EQ(Hint(), "左ボタンで編集／右ボタンで終了");
  const int paints = pages.paints;
  f.save_Click();
  EXPECT_EQ(ReadBytes(root / "saved" / "saved.TJ3"), saved);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  EXPECT_EQ(Hint(), "編集する壁体ブロックを選択してください。");
  EXPECT_GT(pages.paints, paints) << "the selection's highlight stays";
  ClickAt(5.5, 1);
  EXPECT_EQ(f.ed_mode, 1);
  EXPECT_EQ(f.View().CurrentBlock, 1);
  EXPECT_EQ(Hint(), "左ボタンで編集／右ボタンで終了");
  ClickAt(-20, -20);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].slot, 1);
  EXPECT_EQ(f.ed_mode, 0);
}

// The click that ends an operation leaves the mode's hint, which says what the next click
// does: after B's dialog has closed 編集 selects again, after a deletion 削除 does, and the
// last block gone brings back 登録 with its hint. Closing the dialog unchanged leaves the
// data set as it was.
TEST_F(PagesWindow, WhenAnOperationEndsTheHintIsTheModesAgain) {
  mainwindow::Form1& f = OpenExample();
  pages::WallCompositionPage& w = pages.wall;
  InstallDialog(true);
  const std::string saved = SaveAs("saved");
  w.opt_mgm12(1).Press();
  ClickAt(5.5, 1);
  ASSERT_EQ(Hint(), "左ボタンで編集／右ボタンで終了");
  ClickAt(-20, -20);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(f.ed_mode, 0);
  EXPECT_EQ(Hint(), "編集する壁体ブロックを選択してください。");
  ClickAt(6, -7);  // A's letter
  EXPECT_EQ(f.ed_mode, 1);
  EXPECT_EQ(f.View().CurrentBlock, 0);
  EXPECT_EQ(Hint(), "左ボタンで編集／右ボタンで終了");
  ClickAt(0, 0, 2);
  f.save_Click();
  EXPECT_EQ(ReadBytes(root / "saved" / "saved.TJ3"), saved);

  w.opt_mgm12(4).Press();
  ClickAt(5.5, 1);
  ClickAt(5.5, 1);
  ASSERT_EQ(f.Model().BlockCount, 1);
  EXPECT_EQ(Hint(), "削除する壁体ブロックを選択してください。");
  ClickAt(6, -7);
  EXPECT_EQ(f.ed_mode, 1);
  EXPECT_EQ(f.View().CurrentBlock, 0);
  EXPECT_EQ(Hint(), "左ボタンで削除／右ボタンで終了");
  ClickAt(6, -7);
  EXPECT_EQ(f.Model().BlockCount, 0);
  EXPECT_TRUE(w.opt_mgm12(0).Value());
  EXPECT_EQ(Hint(), "登録するブロックタイプを指定して詳細設定ボタンを押してください。");
}

TEST_F(PagesWindow, DeletingTheLastBlockBringsBackRegister) {
  mainwindow::Form1& f = OpenExample();
  pages::WallCompositionPage& w = pages.wall;
  w.opt_mgm12(4).Press();
  for (int k = 0; k < 2; ++k) {
    ClickAt(6, -7);
    ClickAt(6, -7);
  }
  EXPECT_EQ(f.Model().BlockCount, 0);
  EXPECT_EQ(f.Model().CheckPoints[1].RelatedBlockCount, 0);
  EXPECT_TRUE(w.opt_mgm12(0).Value());
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w.opt_mgm12(i).Enabled()) << i;
}

TEST_F(PagesWindow, TheCrownPositionTakesTheNearestVertexLevel) {
  mainwindow::Form1& f = OpenExample();
  f.Model().CrownLevelMode = 1;
  f.Model().CrownLevel = 0;
  pages.wall.UpdateBlockEditModes();
  pages.wall.opt_mgm12(6).Press();
  ClickAt(10.8, 2.6);  // B's corner (11, 3)
  EXPECT_EQ(f.Model().CrownLevel, 3.0);
  EXPECT_EQ(f.ed_mode, 0);
}

// ---- page 6 ----------------------------------------------------------------------------

class DimensionPage : public PagesWindow {
 protected:
  void SetUp() override {
    PagesWindow::SetUp();
    OpenExample();
    form->SelectPage(6);
  }
  model::DesignModel& M() { return form->Model(); }
  pages::DimensionLinePage& P() { return pages.dimensions; }
};

// Storing all pages with page 6 in view (上書き保存, 名前を付けて保存) leaves it idle: its
// points stay drawn, the hint of 上部登録 stays, and the next click registers a point as
// it says. The save writes the data set unchanged.
TEST_F(DimensionPage, AfterASaveTheNextClickDoesWhatTheHintSays) {
  const char* hint = "ブロック分割図の上部に表示する寸法線の変化点を登録してください。";
  auto drawn = [this] {
    plat::RecordingCanvas c;
    pages.PaintFigure(*form, c);
    int points = 0;
    for (const auto& call : c.Calls())  // the numbers " 1", " 2" ... in 上部's colour
      points += call.op == "Print" && call.color == plat::QBColor(11) && call.text.size() > 1 &&
                call.text[0] == ' ' &&
                call.text.find_first_not_of("0123456789", 1) == std::string::npos;
    return points;
  };
  P().opt_SP(0).Press();
  P().opt_SP(0).GotFocus();
  ClickAt(11, 3);
  ASSERT_EQ(M().DimensionLineCounts[0], 1);
  const std::string saved = SaveAs("saved");
  EXPECT_EQ(form->sn_mode, 0);
  EXPECT_EQ(drawn(), 1);
  form->save_Click();
  EXPECT_EQ(ReadBytes(root / "saved" / "saved.TJ3"), saved);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  EXPECT_EQ(form->sn_mode, 0);
  EXPECT_EQ(Hint(), hint);
  EXPECT_EQ(drawn(), 1);
  ClickAt(1.3, 2.9);
  ASSERT_EQ(M().DimensionLineCounts[0], 2);
  EXPECT_EQ(M().DimensionLineXs[0][1], 1);
  EXPECT_EQ(M().DimensionLineYs[0][1], 3);
  EXPECT_EQ(drawn(), 2);

  // Leaving the page ends it as before: the points are not drawn over page 4.
  form->SelectPage(4);
  EXPECT_EQ(form->sn_mode, -1);
  EXPECT_EQ(drawn(), 0);
}

TEST_F(DimensionPage, ACornerNearTheClickBecomesTheNextPointOfTheKind) {
  EXPECT_EQ(form->sn_mode, 0);
  P().opt_SP(0).Press();
  ClickAt(11.6, 3);  // 0.6 m from B's corner (11, 3)
  ASSERT_EQ(M().DimensionLineCounts[0], 1);
  EXPECT_EQ(M().DimensionLineXs[0][0], 11);
  EXPECT_EQ(M().DimensionLineYs[0][0], 3);
  EXPECT_EQ(form->sn_mode, 0);
  // Drawn numbered 1 in light cyan.
  plat::RecordingCanvas c;
  pages.PaintFigure(*form, c);
  bool numbered = false;
  for (const auto& call : c.Calls())
    if (call.op == "Print" && call.text == " 1" && call.color == plat::QBColor(11)) numbered = true;
  EXPECT_TRUE(numbered);

  ClickAt(11.2, 3.1);  // the same corner again
  EXPECT_EQ(M().DimensionLineCounts[0], 1);
  ClickAt(13, 3);  // 2 m from every vertex
  EXPECT_EQ(M().DimensionLineCounts[0], 1);
  ClickAt(1.3, 2.9);
  ClickAt(11, -1.6);
  EXPECT_EQ(M().DimensionLineCounts[0], 3);
  Shot("PLOX_V6_dimension_lines.png");
}

TEST_F(DimensionPage, TheNearerOfTwoCornersIsTaken) {
  auto& p = M().Blocks[2].Polygon;  // corners (20, 0) and (20.8, 0) 0.8 m apart
  M().Blocks[2].TypeCode = model::kBlockRectangle;
  p.ReferenceX = 20;
  p.PointXs[0] = 0.8;
  p.PointYs[0] = 2;
  geometry::BuildBlockOutline(M(), 2);
  P().opt_SP(2).Press();
  ClickAt(20.5, 0.1);
  ASSERT_EQ(M().DimensionLineCounts[1], 1);
  EXPECT_EQ(M().DimensionLineXs[1][0], 20.8);
}

TEST_F(DimensionPage, TheFiftyFirstPointIsRefused) {
  M().DimensionLineCounts[4] = 50;
  for (int j = 0; j < 50; ++j) M().DimensionLineXs[4][j] = 100 + j;
  P().opt_SP(8).Press();
  boxes.Expect(plat::Answer::OK);
  ClickAt(11, 3);
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{
                "寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。"});
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_EQ(boxes.Shown()[0].title, "Quorvin6");
  EXPECT_EQ(M().DimensionLineCounts[4], 50);
}

TEST_F(DimensionPage, ReleasingPointTwoOfFourRenumbersTheRest) {
  const double xs[4] = {1, 11, 11, 1}, ys[4] = {3, 3, -1.5, -1.5};
  M().DimensionLineCounts[3] = 4;
  for (int j = 0; j < 4; ++j) {
    M().DimensionLineXs[3][j] = xs[j];
    M().DimensionLineYs[3][j] = ys[j];
  }
  P().opt_SP(7).Press();
  ClickAt(10.5, 2.5);
  ASSERT_EQ(M().DimensionLineCounts[3], 3);
  EXPECT_EQ(M().DimensionLineXs[3][1], 11);
  EXPECT_EQ(M().DimensionLineYs[3][1], -1.5);
  EXPECT_EQ(M().DimensionLineXs[3][2], 1);
  EXPECT_EQ(M().DimensionLineXs[3][3], 0);
  EXPECT_EQ(M().DimensionLineYs[3][3], 0);
  ClickAt(30, 30);  // nothing within 1 m
  EXPECT_EQ(M().DimensionLineCounts[3], 3);
}

TEST_F(DimensionPage, ReleaseAllAsksAndKeepsThePointsOnNo) {
  P().cmd_SP(2).Press();  // no inner point: nothing
  EXPECT_EQ(boxes.Shown().size(), 0u);
  M().DimensionLineCounts[2] = 3;
  for (int j = 0; j < 3; ++j) M().DimensionLineXs[2][j] = j + 1;
  form->stv_gm->SetPanelText(1, "x");
  boxes.Expect(plat::Answer::No);
  P().cmd_SP(2).Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "全ての左側構成点を削除します。");
  EXPECT_EQ(boxes.Shown()[0].title, "削除確認");
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::YesNo);
  EXPECT_EQ(Hint(), "");
  EXPECT_EQ(M().DimensionLineCounts[2], 3);
  boxes.Expect(plat::Answer::Yes);
  P().cmd_SP(2).Press();
  EXPECT_EQ(M().DimensionLineCounts[2], 0);
  EXPECT_EQ(M().DimensionLineXs[2][2], 0);
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST_F(DimensionPage, WithNoOptionSelectedClicksDoNothing) {
  ClickAt(11, 3);
  ClickAt(11, 3, 2);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(M().DimensionLineCounts[k], 0);
  EXPECT_EQ(form->sn_mode, 0);
}

TEST_F(DimensionPage, TheHintsOfTheOptions) {
  P().opt_SP(4).GotFocus();
  EXPECT_EQ(Hint(), "ブロック分割図の左側に表示する寸法線の変化点を登録してください。");
  P().opt_SP(9).GotFocus();
  EXPECT_EQ(Hint(), "ブロック分割図に表示する標高位置を解除します。");
  P().opt_SP(1).Press();
  form->SelectPage(5);
  form->SelectPage(6);
  EXPECT_EQ(Hint(), "ブロック分割図の上部に表示する寸法線の変化点を解除します。");
}

// ---- the pop-up menus -------------------------------------------------------------------------

class PopupMenus : public PagesWindow {
 protected:
  pages::FigureMenus& Menus() { return pages.menus; }
  model::DesignModel& M() { return form->Model(); }
  // The menu is a window of its own: its image is drawn over the form's where the click was.
  void ShotWithMenu(plat::qt::MenuItem* menu, const char* name) {
    QApplication::processEvents();
    const fs::path shot = fs::path(QW_BIN_DIR).parent_path() / "tests" / name;
    QImage image = form->Widget()->grab().toImage();
    {
      QPainter painter(&image);
      const QPoint at = form->pic_gm->Widget()->mapTo(form->Widget(), QPoint(120, 140));
      painter.drawImage(at, menu->Menu()->grab().toImage());
    }
    EXPECT_TRUE(image.save(QString::fromStdString(shot.string()), "PNG"));
    std::printf("screenshot: %s\n", shot.c_str());
  }
  // Whether `menu` is open; closes it for the next check.
  bool Opened(plat::qt::MenuItem* menu) {
    const bool open = menu->Menu()->isVisible();
    menu->Menu()->hide();
    return open;
  }
};

TEST_F(PopupMenus, TheMenusAreHiddenEntriesOfTheMenuBar) {
  OpenExample();
  pages::FigureMenus& m = Menus();
  for (auto* menu : {m.PopEditBlkMain, m.PopKntMain, m.PopDpntMain, m.PopFyatMain}) {
    EXPECT_FALSE(menu->Visible());
    EXPECT_FALSE(menu->Action()->isVisible());
  }
  EXPECT_EQ(m.PopEditBlkMain->Caption(), "壁体構成");
  EXPECT_EQ(m.PopFyatMain->Caption(), "負の揚圧力");
  EXPECT_EQ(m.PopEditBlkAdd[6]->Caption(), "直立消波ブロック(カタログ値)");
  EXPECT_EQ(m.PopKntEdit[3]->Caption(), "関連ブロック");
  EXPECT_EQ(m.PopDpntKin[0]->Caption(), "検討点");
  EXPECT_EQ(m.PopFyatKin[1]->Caption(), "土圧作用点");
  EXPECT_EQ(m.PopKntClr->Caption(), "キャンセル");
}

TEST_F(PopupMenus, TheWallCompositionMenuOpensOnAnIdleRightClick) {
  mainwindow::Form1& f = OpenExample();
  pages::FigureMenus& m = Menus();
  pages::WallCompositionPage& w = pages.wall;
  w.opt_mgm12(2).Press();  // 移動: a block picked and its point taken
  ClickAt(6, 0.75);
  ClickAt(1, 3);
  ASSERT_EQ(f.ed_mode, 3);
  ClickAt(0, 0, 2);  // ends the move without a menu
  EXPECT_EQ(f.ed_mode, 0);
  EXPECT_FALSE(Opened(m.PopEditBlkMain));
  ClickAt(0, 0, 2);
  EXPECT_TRUE(Opened(m.PopEditBlkMain));
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(m.PopEditBlk[i]->Enabled()) << i;

  m.PopEditBlkDisp[0]->Press();  // 拡大 as the toolbar's zoom-in
  EXPECT_EQ(f.bs_mode, 1);
  EXPECT_TRUE(f.Toolbar1->ButtonValue(9));
  ClickAt(0, 0, 2);
  EXPECT_EQ(f.bs_mode, 0);

  m.PopEditBlkClr->Press();
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(w.opt_mgm12(i).Value()) << i;
  EXPECT_FALSE(w.fra_gm12->Enabled());
  EXPECT_FALSE(w.cmd_gm12->Enabled());
  for (int k = 0; k < 7; ++k) EXPECT_FALSE(w.opt_gm12(k).Enabled()) << k;
  EXPECT_EQ(Hint(), "");

  // Opening 登録 selects the register mode; a block type then opens its dialog.
  InstallDialog(false);
  m.PopEditBlk[0]->Opened();
  EXPECT_TRUE(w.opt_mgm12(0).Value());
  EXPECT_TRUE(w.cmd_gm12->Enabled());
  m.PopEditBlkAdd[2]->Press();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].register_new);
  EXPECT_EQ(calls[0].kind, 2);
  EXPECT_TRUE(w.opt_gm12(2).Value());

  // Without blocks only 登録, the display items and キャンセル can be chosen.
  f.new_->Press();
  f.SelectPage(4);
  ClickAt(0, 0, 2);
  EXPECT_TRUE(Opened(m.PopEditBlkMain));
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(m.PopEditBlk[i]->Enabled()) << i;
  EXPECT_TRUE(m.PopEditBlk[0]->Enabled());
}

TEST_F(PopupMenus, ApplyPopupModeSelectsTheOptionOfEachKind) {
  mainwindow::Form1& f = OpenExample();
  pages::FigureMenus& m = Menus();
  pages::CheckPointPage& cp = pages.check_points;
  m.ApplyPopupMode(1, 3);
  EXPECT_TRUE(pages.wall.opt_mgm12(3).Value());
  m.ApplyPopupMode(2, 1);
  EXPECT_TRUE(cp.opt_KT1(1).Value());
  EXPECT_EQ(Hint(),
            "挿入登録する検討点位置を指定してください。現在表示中の検討点の前に挿入します。");
  m.ApplyPopupMode(3, 1);
  EXPECT_TRUE(cp.opt_KT2(1).Value());
  EXPECT_EQ(Hint(), "削除する土圧作用点を指定してください。");
  m.ApplyPopupMode(5, 1);
  EXPECT_TRUE(cp.opt_KT4(1).Value());
  EXPECT_EQ(Hint(), "登録する後趾点を指定してください。");
  m.ApplyPopupMode(6, 0);  // no such kind
  m.ApplyPopupMode(2, 9);  // no such option
  EXPECT_EQ(Hint(), "登録する後趾点を指定してください。");
  m.ApplyPopupMode(1, 0);
  InstallDialog(false);
  m.ApplyPopupMode(4, 5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, 5);
  EXPECT_EQ(f.ed_mode, 0);
}

TEST_F(PopupMenus, TheCheckPointMenusFollowThePointsAndTheBackwashCases) {
  mainwindow::Form1& f = OpenExample();
  pages::FigureMenus& m = Menus();
  pages::CheckPointPage& cp = pages.check_points;
  M().BackwashCaseOn = 2;
  f.SelectPage(5);
  ClickAt(0, 0, 2);
  EXPECT_TRUE(Opened(m.PopKntMain));
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(m.PopKntEdit[i]->Enabled()) << i;
  EXPECT_FALSE(m.PopKntKin[1]->Enabled());
  EXPECT_TRUE(m.PopKntKin[0]->Enabled());

  // The jumps select a sub-tab, which refreshes it.
  f.View().CurrentCheckPoint = 1;
  m.PopKntKin[0]->Press();
  EXPECT_EQ(f.tab_gm(5).Tab(), 1);
  EXPECT_EQ(cp.lbl_KT2(0).Caption(), "2");
  ClickAt(0, 0, 2);
  EXPECT_TRUE(Opened(m.PopDpntMain));
  EXPECT_FALSE(m.PopDpntKin[1]->Enabled());
  m.PopDpntInc[1]->Press();  // 前の検討点
  EXPECT_EQ(cp.lbl_KT2(0).Caption(), "1");
  m.PopDpntClr->Press();
  EXPECT_FALSE(cp.opt_KT2(0).Value());
  EXPECT_FALSE(cp.opt_KT2(1).Value());
  m.PopDpntKin[0]->Press();
  EXPECT_EQ(f.tab_gm(5).Tab(), 0);

  // 削除 deletes the current point as the button does.
  boxes.Expect(plat::Answer::Yes);
  m.PopKntEdit[4]->Press();
  EXPECT_EQ(M().CheckPointCount, 1);
  EXPECT_EQ(boxes.Shown().back().title, "削除確認");
  boxes.Expect(plat::Answer::Yes);
  m.PopKntEdit[4]->Press();
  ClickAt(0, 0, 2);  // no check point left
  EXPECT_TRUE(Opened(m.PopKntMain));
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(m.PopKntEdit[i]->Enabled()) << i;
  EXPECT_TRUE(m.PopKntEdit[0]->Enabled());
  m.PopKntClr->Press();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(cp.opt_KT1(i).Value()) << i;
  EXPECT_EQ(Hint(), "");
}

TEST_F(PopupMenus, TheToePointMenu) {
  mainwindow::Form1& f = OpenExample();
  pages::FigureMenus& m = Menus();
  pages::CheckPointPage& cp = pages.check_points;
  M().BackwashCaseOn = 1;
  f.SelectPage(5);
  ClickAt(0, 0, 2);
  EXPECT_TRUE(m.PopKntKin[1]->Enabled());
  ShotWithMenu(m.PopKntMain, "PLOX_V6_figure_check_point_menu.png");
  Opened(m.PopKntMain);
  m.PopKntKin[1]->Press();
  ASSERT_EQ(f.tab_gm(5).Tab(), 3);
  EXPECT_EQ(cp.lbl_KT4->Caption(), "1");
  m.PopFyatEdit[0]->Press();
  ClickAt(100, 100);
  EXPECT_EQ(M().ToePoints[0][0], 11);
  m.PopFyatInc[0]->Press();  // 次の検討点
  EXPECT_EQ(cp.lbl_KT4->Caption(), "2");
  m.PopFyatInc[1]->Press();
  m.PopFyatEdit[2]->Press();  // 削除 clears both toes
  EXPECT_EQ(M().ToePoints[0][0], 9999);
  ClickAt(0, 0, 2);
  EXPECT_TRUE(m.PopFyatMain->Menu()->isVisible());
  ShotWithMenu(m.PopFyatMain, "PLOX_V6_figure_toe_point_menu.png");
  m.PopFyatClr->Press();
  EXPECT_FALSE(cp.opt_KT4(0).Value());
  Opened(m.PopFyatMain);
}

// The switches that follow the cases are the data set's own as soon as it is read: after
// ファイル → 開く (or 新規作成) 検討点's 「負の揚圧力」 tab and its pop-up item follow the data set
// that is open, before 設計条件 is shown, and a save of the set so opened is its file.
TEST_F(PopupMenus, TheToeTabAndItsMenuItemFollowEachDataSetAsItIsRead) {
  mainwindow::Form1& f = OpenExample();
  pages::DesignConditionsPage& dc = pages.conditions;
  f.SelectPage(0);
  // A push wave and no earthquake case; then, from the example, an H.W.L. 波浪引波 case.
  dc.Chk_KntPtn(1).SetValue(0);   // L.W.L. 地震時
  dc.Chk_KntPtn(16).SetValue(1);  // 津波 押波, level 1
  const std::string push = SaveAs("push");
  dc.Chk_KntPtn(1).SetValue(1);
  dc.Chk_KntPtn(16).SetValue(0);
  dc.Chk_KntPtn(6).SetValue(1);  // H.W.L. 波浪引波
  const std::string wave = SaveAs("wave");
  ASSERT_NE(push, wave);

  struct Step {
    const char* set;  // nullptr: 新規作成
    int16_t seismic, backwash, tsunami;
  };
  const Step steps[] = {{"push", 2, 2, 1},
                        {"wave", 1, 1, 0},
                        {"push", 2, 2, 1},
                        {nullptr, 1, 2, 0},
                        {"wave", 1, 1, 0}};
  pages::FigureMenus& m = Menus();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set ? s.set : "新規作成");
    f.SelectPage(5);  // the page the user looks at when the next set comes
    if (s.set)
      f.OpenNamedFile((root / s.set / "saved.TJ3").string());
    else
      f.new_->Press();
    EXPECT_EQ(M().SeismicCaseOn, s.seismic);
    EXPECT_EQ(M().BackwashCaseOn, s.backwash);
    EXPECT_EQ(M().TsunamiOn, s.tsunami);
    f.SelectPage(5);
    EXPECT_EQ(f.tab_gm(5).TabEnabled(3), s.backwash == 1);
    if (!s.set) continue;  // a figure without blocks has no menu
    ClickAt(0, 0, 2);
    ASSERT_TRUE(Opened(m.PopKntMain));
    EXPECT_EQ(m.PopKntKin[1]->Enabled(), s.backwash == 1);
  }
  EXPECT_EQ(boxes.Shown().size(), 0u);
  // The set last opened, shown on its toe tab, saves as the file it came from.
  f.tab_gm(5).SetTab(3);
  EXPECT_EQ(SaveAs("again"), wave);
}

}  // namespace
}  // namespace mwtest
