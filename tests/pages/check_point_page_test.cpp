// The check-point page (page 5) in the main window, on the offscreen platform with the
// example data set open (check points a at (1, -1.5) and b at (0, -12), action points on
// the back face x = 11); through the controls and pic_gm's MouseDown in twips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <array>
#include <string>

#include "dialogs/openers.h"
#include "page_window.h"
#include "pages/check_point_moves.h"
#include "pages/main_input_pages.h"
#include "pages/page_dialogs.h"

namespace mwtest {
namespace {

constexpr const char* kAddLimit =
    "検討点数が最大値( 15)に達しています。これ以上の追加はできません。";
constexpr const char* kInsertLimit =
    "検討点数が最大値( 15)に達しています。これ以上の挿入はできません。";
constexpr const char* kActionLimit =
    "土圧作用点数が最大値(15)に達しています。これ以上の登録はできません。";

class CheckPointPage : public PageWindow<> {
 protected:
  mainwindow::Form1& OpenExample() {
    mainwindow::Form1& f = PageWindow::OpenExample();
    f.SelectPage(5);
    return f;
  }
  pages::CheckPointPage& P() { return pages.check_points; }
  model::DesignModel& M() { return form->Model(); }
  // A view in which whole metres map to whole twips, so that a click lands exactly.
  void ExactView() {
    geometry::FigureView& v = form->View();
    v.Scale = 100;
    v.MinX = -50;
    v.MaxY = 50;
  }
  void SubTab(int t) { form->tab_gm(5).SetTab(t); }
  void Delete(plat::Answer answer = plat::Answer::Yes) {
    boxes.Expect(answer);
    P().cmd_KT1->Press();
  }
  void TearDown() override {
    pages::PageDialogs() = {};
    PageWindow::TearDown();
  }
};

// ---- sub-tab 0: show, navigate, delete, edit -----------------------------------------------

TEST_F(CheckPointPage, DeletingTheOnlyPointLeavesAnEmptyPage) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  EXPECT_EQ(p.lbl_KT1->Caption(), "1");
  EXPECT_EQ(p.lbl_kno(0).Caption(), "<1/2>");
  EXPECT_EQ(p.txt_KT1(0).Text(), "1.000");
  EXPECT_EQ(p.txt_KT1(1).Text(), "-1.500");
  p.opt_KT1(2).SetValue(true);

  Delete(plat::Answer::No);
  EXPECT_EQ(M().CheckPointCount, 2);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "現在表示中の検討点を削除します。");
  EXPECT_EQ(boxes.Shown()[0].title, "削除確認");
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::YesNo);
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);

  Delete();
  EXPECT_EQ(p.lbl_KT1->Caption(), "1");
  EXPECT_EQ(p.txt_KT1(0).Text(), "0.000");  // b is number 1 now
  Delete();
  EXPECT_EQ(M().CheckPointCount, 0);
  EXPECT_EQ(f.View().CurrentCheckPoint, -1);
  EXPECT_EQ(p.lbl_KT1->Caption(), "0");
  for (int t = 1; t <= 3; ++t) EXPECT_FALSE(f.tab_gm(5).TabEnabled(t)) << t;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.txt_KT1(i).Text(), "0.000") << i;
  EXPECT_EQ(p.cmb_KT1->Text(), "0.60");
  EXPECT_FALSE(p.lbl_kno(0).Visible());
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(p.opt_KT1(i).Enabled()) << i;
  EXPECT_FALSE(p.cmd_KT1->Enabled());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(p.opt_KT1(i).Value()) << i;
  EXPECT_EQ(f.kt_mode, 0);

  // Nothing to step through, delete or store into.
  p.cbo_KT1(1).Press();
  p.cmd_KT1->Press();
  Type(p.txt_KT1(0), "5");
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_EQ(M().CheckPoints[0].X, 9999);
}

TEST_F(CheckPointPage, DeletingTheLastOfFiveAndTheFirstAndTheArrowsWrap) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  p.opt_KT1(0).Press();
  for (auto [x, y] : {std::pair{1.0, 3.0}, {1.0, -1.5}, {0.0, -12.0}}) ClickAt(x, y);
  ASSERT_EQ(M().CheckPointCount, 5);
  EXPECT_EQ(p.lbl_KT1->Caption(), "5");
  p.cbo_KT1(1).Press();  // ">" on the last shows the first
  EXPECT_EQ(p.lbl_KT1->Caption(), "1");
  p.cbo_KT1(0).Press();  // "<" on the first shows the last
  EXPECT_EQ(p.lbl_KT1->Caption(), "5");
  EXPECT_EQ(p.lbl_kno(0).Caption(), "<5/5>");

  Delete();
  EXPECT_EQ(M().CheckPointCount, 4);
  EXPECT_EQ(f.View().CurrentCheckPoint, 3);
  EXPECT_EQ(p.lbl_KT1->Caption(), "4");
  EXPECT_EQ(p.txt_KT1(1).Text(), "-1.500");  // the fourth, (1, -1.5)

  // The anchor flags go with their points also while anchors are not checked.
  M().AnchorCheckOn = 0;
  M().AnchorCheckPointSwitches[1] = 1;
  p.cbo_KT1(1).Press();
  Delete();
  EXPECT_EQ(p.lbl_KT1->Caption(), "1");
  EXPECT_EQ(M().CheckPoints[0].X, 0.0);  // the former second
  EXPECT_EQ(p.txt_KT1(0).Text(), "0.000");
  EXPECT_EQ(M().AnchorCheckPointSwitches[0], 1);
  EXPECT_TRUE(p.Opt_TblKnt(1).Value());
}

TEST_F(CheckPointPage, TypedValuesAreStoredAtOnceAndRoundedOnLeaving) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  model::CheckPoint& a = M().CheckPoints[0];
  Type(p.txt_KT1(0), "12.34567");
  EXPECT_EQ(a.X, 12.34567);
  p.txt_KT1(0).LostFocus();
  EXPECT_EQ(p.txt_KT1(0).Text(), "12.346");
  EXPECT_EQ(a.X, 12.346);
  Type(p.txt_KT1(1), "abc");
  EXPECT_EQ(a.Y, 0);
  p.txt_KT1(1).LostFocus();
  EXPECT_EQ(p.txt_KT1(1).Text(), "0.000");

  struct Case {
    int16_t digits;
    const char* shown;
    double stored;
  };
  for (const Case& c : {Case{2, "0.56", 0.56}, Case{3, "0.556", 0.556}}) {
    M().FrictionDigits = c.digits;
    p.cmb_KT1->SetText("0.5555");
    EXPECT_EQ(a.Friction, 0.5555);
    p.cmb_KT1->LostFocus();
    EXPECT_EQ(p.cmb_KT1->Text(), c.shown) << c.digits;
    EXPECT_DOUBLE_EQ(a.Friction, c.stored) << c.digits;
  }
  p.cmb_KT1->GotFocus();
  EXPECT_EQ(f.stv_gm->PanelText(1), "摩擦係数を選択して下さい。（直接入力も可能です）");

  p.Opt_TblKnt(1).SetValue(true);
  EXPECT_EQ(M().AnchorCheckPointSwitches[0], 1);
  p.Opt_TblKnt(0).SetValue(true);
  EXPECT_EQ(M().AnchorCheckPointSwitches[0], 0);

  p.opt_KT1(1).GotFocus();
  EXPECT_EQ(f.stv_gm->PanelText(1),
            "挿入登録する検討点位置を指定してください。現在表示中の検討点の前に挿入します。");
}

TEST_F(CheckPointPage, TheToePointTabFollowsTheBackwashCases) {
  mainwindow::Form1& f = OpenExample();
  for (int16_t flag : {2, 1}) {
    M().BackwashCaseOn = flag;
    f.SelectPage(5);
    EXPECT_TRUE(f.tab_gm(5).TabEnabled(1));
    EXPECT_TRUE(f.tab_gm(5).TabEnabled(2));
    EXPECT_EQ(f.tab_gm(5).TabEnabled(3), flag == 1);
  }
}

TEST_F(CheckPointPage, WithoutTheOptionFilesThePlaneAngleAndTheLiquefiedMarkStayHidden) {
  OpenExample();
  EXPECT_FALSE(P().txt_KT1(2).Visible());
  EXPECT_FALSE(P().Cmd_PpInp->Visible());
  for (int k = 23; k <= 29; ++k) EXPECT_FALSE(P().lbl_gm5(k).Visible()) << k;
  EXPECT_FALSE(P().Chk_KT3->Visible());
  EXPECT_FALSE(pages.conditions.fra_gm1(17).Visible());
}

// Without SETEKIDO.DAT a data set that computes with liquefaction shows the setting (the
// run uses it): page 0's frame with 考慮する and the check-point page's 液状化層 box. The
// user can switch it off; a save with nothing changed writes the file it read, byte for
// byte; a set without it hides the frame again.
TEST_F(CheckPointPage, ADataSetUsingLiquefactionShowsItWithoutTheOptionFile) {
  mainwindow::Form1& f = PageWindow::OpenExample();
  model::DesignModel liq = M();
  liq.LiquefactionOn = 1;
  liq.LiquefactionValue = 20;
  liq.CheckPoints[1].LayerLiquefied[0] = 1;
  liq.Title = "saved";  // the title line a save of saved.TJ3 writes
  fs::create_directories(root / "liq");
  const fs::path file = root / "liq" / "saved.TJ3";
  ASSERT_TRUE(model::WriteDataFileTo(liq, file, 0));
  const std::string bytes = ReadBytes(file);
  f.OpenNamedFile(file.string());
  EXPECT_EQ(boxes.Shown().size(), 0u);
  pages::DesignConditionsPage& c = pages.conditions;
  for (plat::qt::Control* shown :
       std::initializer_list<plat::qt::Control*>{&c.fra_gm1(17), &c.opt_gm1(29), &c.opt_gm1(30),
                                                 &c.lbl_gm1(24), &c.txt_gm1(20)}) {
    EXPECT_TRUE(shown->Visible()) << shown->FullName();
    EXPECT_TRUE(shown->Enabled()) << shown->FullName();
  }
  EXPECT_TRUE(c.opt_gm1(30).Value());
  EXPECT_EQ(c.txt_gm1(20).Text(), "20.000");
  EXPECT_TRUE(P().Chk_KT3->Visible());
  EXPECT_EQ(SaveAs("liq"), bytes);

  f.SelectPage(0);
  f.tab_gm(0).SetTab(2);
  c.opt_gm1(29).Press();
  EXPECT_FALSE(P().Chk_KT3->Visible());
  EXPECT_TRUE(c.fra_gm1(17).Visible());  // still there to switch back
  f.CommitInputPages(-1);
  EXPECT_EQ(M().LiquefactionOn, 0);

  f.OpenNamedFile(ExampleFile());
  EXPECT_FALSE(c.fra_gm1(17).Visible());
  EXPECT_FALSE(P().Chk_KT3->Visible());
}

TEST_F(CheckPointPage, TheOptionFilesShowThePlaneAngleAndThePassiveResistanceButton) {
  WriteText(folder / "KNTLVROT.DAT", "");
  WriteText(folder / "SETEKIDO.DAT", "");
  OpenExample();
  pages::CheckPointPage& p = P();
  EXPECT_TRUE(p.txt_KT1(2).Visible());
  EXPECT_TRUE(p.Cmd_PpInp->Enabled());
  EXPECT_EQ(p.lbl_gm5(24).Caption(), " (水平方向より");
  EXPECT_FALSE(p.Chk_KT3->Visible());  // until liquefaction is considered
  p.ShowLiquefiedMark(true);
  EXPECT_TRUE(p.Chk_KT3->Visible());

  p.Cmd_PpInp->Press();  // no dialog registered: nothing happens
  int opened = 0;
  pages::PageDialogs().passive_resistance = [&](model::DesignModel& m, plat::qt::Form& owner) {
    EXPECT_EQ(&m, &M());
    EXPECT_EQ(&owner, static_cast<plat::qt::Form*>(form.get()));
    ++opened;
  };
  p.Cmd_PpInp->Press();
  EXPECT_EQ(opened, 1);
}

// The program's connection: 受働抵抗の入力 opens the passive-resistance dialog itself.
TEST_F(CheckPointPage, TheConnectedButtonOpensThePassiveResistanceDialog) {
  WriteText(folder / "KNTLVROT.DAT", "");
  OpenExample();
  pages::ConnectDialogs();
  std::string caption;
  dialogs::SetDialogShownHook([&](plat::qt::Form& f) {
    caption = f.Caption();
    f.Widget()->close();  // the close box: 取消
  });
  P().Cmd_PpInp->Press();
  dialogs::SetDialogShownHook(nullptr);
  pages::PageDialogs() = pages::PageDialogTable{};
  EXPECT_EQ(caption, "受働抵抗");
}

// ---- sub-tab 0: mouse editing ---------------------------------------------------------------

TEST_F(CheckPointPage, RegisterAppendsAtTheNearestVertexAndWritesOnlyFourFields) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  model::CheckPoint& free = M().CheckPoints[2];
  free.SurfaceInclination = 7;
  free.LayerPhis[0] = 33;
  const auto records = M().EarthPressureInputCases;
  p.opt_KT1(0).Press();
  ClickAt(100, 100);  // far up and right: the crown corner (11, 3) is nearest
  ASSERT_EQ(M().CheckPointCount, 3);
  EXPECT_EQ(f.View().CurrentCheckPoint, 2);
  EXPECT_EQ(p.lbl_KT1->Caption(), "3");
  EXPECT_EQ(free.State, 2);
  EXPECT_EQ(free.X, 11.0);
  EXPECT_EQ(free.Y, 3.0);
  EXPECT_EQ(free.Friction, 0.6);
  EXPECT_EQ(free.SurfaceInclination, 7);
  EXPECT_EQ(free.LayerPhis[0], 33);
  EXPECT_EQ(f.kt_mode, 0);
  EXPECT_EQ(M().EarthPressureInputCases, records);  // registering leaves them
}

TEST_F(CheckPointPage, AtFifteenPointsRegisterAndInsertShowTheLimit) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  for (int c = 2; c < 15; ++c) ASSERT_TRUE(pages::RegisterCheckPoint(M(), 1, 3));
  for (int mode : {0, 1}) {
    p.opt_KT1(mode).Press();
    ClickAt(1, 3);
    EXPECT_EQ(f.kt_mode, 0);
  }
  EXPECT_EQ(M().CheckPointCount, 15);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, kAddLimit);
  EXPECT_EQ(boxes.Shown()[1].text, kInsertLimit);
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_EQ(boxes.Shown()[0].title, model::kApplicationTitle);
}

TEST_F(CheckPointPage, InsertMoveAndRelatedBlock) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  p.opt_KT1(1).Press();
  ClickAt(1.2, 2.7);  // insert before a, at the corner (1, 3)
  ASSERT_EQ(M().CheckPointCount, 3);
  EXPECT_EQ(p.lbl_KT1->Caption(), "1");
  EXPECT_EQ(p.txt_KT1(0).Text(), "1.000");
  EXPECT_EQ(M().CheckPoints[0].RelatedBlockCount, 0);
  EXPECT_EQ(M().CheckPoints[1].X, 1.0);  // a is number 2, its blocks along
  EXPECT_EQ(M().CheckPoints[1].RelatedBlocks[1], 1);

  p.cbo_KT1(1).Press();  // a
  const auto actions = M().CheckPoints[1].ActionPointYs;
  p.opt_KT1(2).Press();
  ClickAt(1.1, -1.4);
  EXPECT_EQ(M().CheckPoints[1].X, 1.0);
  EXPECT_EQ(M().CheckPoints[1].Y, -1.5);
  EXPECT_EQ(M().CheckPoints[1].ActionPointYs, actions);  // the action points stay
  EXPECT_EQ(p.txt_KT1(1).Text(), "-1.500");
  EXPECT_EQ(f.View().CurrentCheckPoint, 1);

  p.opt_KT1(3).Press();
  ClickAt(6, 0.75);  // the label point of block B
  EXPECT_EQ(M().CheckPoints[1].RelatedBlocks[1], 0);
  EXPECT_EQ(M().CheckPoints[1].RelatedBlockCount, 0);
  ClickAt(6, 0.75);
  EXPECT_EQ(M().CheckPoints[1].RelatedBlocks[1], 1);
  EXPECT_EQ(M().CheckPoints[1].RelatedBlockCount, 1);
  ClickAt(6, -7);  // block A
  EXPECT_EQ(M().CheckPoints[1].RelatedBlockCount, 2);
  EXPECT_EQ(f.kt_mode, 0);
}

// ---- sub-tab 1: earth-pressure action points ------------------------------------------------

TEST_F(CheckPointPage, ActionPointsAreShownSteppedAndTyped) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  M().CheckPoints[1].ActionPointYs[0] = 2.5;
  SubTab(1);
  EXPECT_EQ(p.lbl_KT2(0).Caption(), "1");
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "1");
  EXPECT_EQ(p.txt_KT2(1).Text(), "3.000");
  EXPECT_EQ(p.lbl_kno(1).Caption(), "<1/2>");
  p.cmd_KT2(1).Press();  // b: the number stays 1, the boxes follow
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "1");
  EXPECT_EQ(p.txt_KT2(1).Text(), "2.500");
  EXPECT_EQ(p.lbl_kno(1).Caption(), "<2/2>");
  p.cmd_KT2(2).Press();  // "<" on point 1 shows the last
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "2");
  EXPECT_EQ(p.txt_KT2(1).Text(), "-12.000");
  p.cmd_KT2(3).Press();
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "1");

  Type(p.txt_KT2(0), "12.34567");
  EXPECT_EQ(M().CheckPoints[1].ActionPointXs[0], 12.34567);
  p.txt_KT2(0).LostFocus();
  EXPECT_EQ(p.txt_KT2(0).Text(), "12.346");
  EXPECT_EQ(M().CheckPoints[1].ActionPointXs[0], 12.346);

  p.opt_KT2(1).GotFocus();
  EXPECT_EQ(f.stv_gm->PanelText(1), "削除する土圧作用点を指定してください。");
  SubTab(0);  // the number of the current point reaches sub-tab 0
  EXPECT_EQ(p.lbl_KT1->Caption(), "2");
}

TEST_F(CheckPointPage, RegisteringActionPointsByMouse) {
  OpenExample();
  pages::CheckPointPage& p = P();
  SubTab(1);
  p.opt_KT2(0).Press();
  ClickAt(100, 100);  // the nearest vertex (11, 3) is a's point 1 already
  EXPECT_EQ(M().CheckPoints[0].ActionPointCount, 2);
  ClickAt(-100, -100);  // the caisson's front toe (0, -12)
  ASSERT_EQ(M().CheckPoints[0].ActionPointCount, 3);
  EXPECT_EQ(M().CheckPoints[0].ActionPointXs[2], 0.0);
  EXPECT_EQ(M().CheckPoints[0].ActionPointYs[2], -12.0);
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "3");
  EXPECT_EQ(p.txt_KT2(1).Text(), "-12.000");
  ClickAt(-100, -100);
  EXPECT_EQ(M().CheckPoints[0].ActionPointCount, 3);

  model::CheckPoint& a = M().CheckPoints[0];
  a.ActionPointCount = 15;
  for (int j = 0; j < 15; ++j) a.ActionPointYs[j] = j;
  ClickAt(1, -1.5);
  EXPECT_EQ(a.ActionPointCount, 15);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, kActionLimit);
  EXPECT_EQ(boxes.Shown()[0].title, model::kApplicationTitle);
}

TEST_F(CheckPointPage, DeletingActionPointsByMouse) {
  OpenExample();
  pages::CheckPointPage& p = P();
  ExactView();
  model::CheckPoint& a = M().CheckPoints[0];
  a.ActionPointCount = 2;
  a.ActionPointXs[0] = 5;
  a.ActionPointXs[1] = 7;
  a.ActionPointYs[0] = a.ActionPointYs[1] = 0;
  SubTab(1);
  p.opt_KT2(1).Press();
  ClickAt(6, 0);  // 1 m from both: the higher number goes
  ASSERT_EQ(a.ActionPointCount, 1);
  EXPECT_EQ(a.ActionPointXs[0], 5);
  EXPECT_EQ(a.ActionPointXs[1], 9999);

  a.ActionPointCount = 4;
  for (int j = 0; j < 4; ++j) {
    a.ActionPointXs[j] = 0;
    a.ActionPointYs[j] = 10 * j;
  }
  SubTab(0);
  SubTab(1);
  p.cmd_KT2(2).Press();  // point 4 current
  ClickAt(0, 10.5);      // deletes point 2
  EXPECT_EQ(a.ActionPointCount, 3);
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "3");
  EXPECT_EQ(p.txt_KT2(1).Text(), "30.000");  // the former point 4
  ClickAt(3, 3);                             // no point within 1 m
  EXPECT_EQ(a.ActionPointCount, 3);

  a.ActionPointCount = 1;
  ClickAt(0, 0);
  EXPECT_EQ(a.ActionPointCount, 0);
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "0");
  EXPECT_EQ(p.txt_KT2(0).Text(), "0.000");
  EXPECT_EQ(p.txt_KT2(1).Text(), "0.000");
  p.cmd_KT2(3).Press();
  EXPECT_EQ(p.lbl_KT2(1).Caption(), "0");
  Type(p.txt_KT2(0), "4");
  EXPECT_EQ(a.ActionPointXs[0], 9999);  // nothing is stored without a point
}

// ---- sub-tab 2: soil layers -----------------------------------------------------------------

class SoilLayers : public CheckPointPage {
 protected:
  // Check point a with action points at the given levels, multiple layers, sub-tab 2.
  void Open(std::initializer_list<double> levels) {
    OpenExample();
    model::CheckPoint& a = M().CheckPoints[0];
    a.ActionPointCount = static_cast<int16_t>(levels.size());
    a.ActionPointXs.fill(9999);
    a.ActionPointYs.fill(9999);
    int j = 0;
    for (double y : levels) {
      a.ActionPointXs[j] = 11;
      a.ActionPointYs[j] = y;
      a.LayerPhis[j] = 31 + j;
      ++j;
    }
    form->SelectPage(5);
    SubTab(2);
    P().opt_KT3(1).Press();
  }
  std::string Layer() { return P().lbl_KT3(1).Caption(); }
  std::string Phi() { return P().txt_KT3(0).Text(); }
};

TEST_F(SoilLayers, ZeroThicknessLayersArePassedInTheDirectionOfTheMarkedArrow) {
  Open({5, 3, 3, 0});
  pages::CheckPointPage& p = P();
  EXPECT_TRUE(p.opt_KT3(1).Value());
  EXPECT_EQ(Layer(), "1");
  EXPECT_EQ(p.lbl_KT3(2).Caption(), "5.000～ 3.000");
  EXPECT_EQ(Phi(), "31.00");
  EXPECT_FALSE(p.cmd_KT3(4).Enabled());
  EXPECT_EQ(p.DefaultLayerButton(), -1);

  p.cmd_KT3(3).Press();  // no arrow marked: forwards over layer 2
  EXPECT_EQ(Layer(), "3");
  EXPECT_EQ(Phi(), "33.00");
  EXPECT_EQ(p.lbl_KT3(2).Caption(), "3.000～ 0.000");
  p.cmd_KT3(4).Press();  // "前コピー" takes layer 1, all six with three decimals
  EXPECT_EQ(Phi(), "31.000");
  EXPECT_EQ(p.txt_KT3(5).Text(), "10.000");
  EXPECT_EQ(M().CheckPoints[0].LayerPhis[2], 31);

  ASSERT_EQ(p.DefaultLayerButton(), 3);
  p.cmd_KT3(2).Press();  // meets layer 2, skips forwards with ">" marked
  EXPECT_EQ(Layer(), "3");
  EXPECT_EQ(p.DefaultLayerButton(), 2);
  p.cmd_KT3(2).Press();
  EXPECT_EQ(Layer(), "1");
  EXPECT_EQ(Phi(), "31.00");
  p.cmd_KT3(3).Press();  // "<" marked: layer 2 skips back to layer 1
  EXPECT_EQ(Layer(), "1");
  EXPECT_EQ(p.DefaultLayerButton(), 3);
}

TEST_F(SoilLayers, OneActionPointShowsOneLayerDownToTheUnsetLevel) {
  Open({5});
  pages::CheckPointPage& p = P();
  EXPECT_EQ(Layer(), "1");
  EXPECT_EQ(p.lbl_KT3(2).Caption(), "5.000～ 9999.000");
  p.cmd_KT3(2).Press();
  EXPECT_EQ(Layer(), "0");
  EXPECT_EQ(Phi(), "0.00");
  EXPECT_EQ(p.txt_KT3(3).Text(), "0.000");
  EXPECT_EQ(p.lbl_KT3(2).Caption(), "0.000～0.000");
  Type(p.txt_KT3(0), "25");
  EXPECT_EQ(M().CheckPoints[0].LayerPhis[0], 31);  // no layer shown, nothing stored
  p.cmd_KT3(3).Press();
  EXPECT_EQ(Layer(), "1");
  EXPECT_EQ(Phi(), "31.00");
}

TEST_F(SoilLayers, WithoutActionPointsNothingIsStored) {
  Open({});
  pages::CheckPointPage& p = P();
  EXPECT_EQ(Layer(), "0");
  EXPECT_EQ(Phi(), "0.00");
  EXPECT_EQ(p.txt_KT3(5).Text(), "0.000");
  const auto before = M().CheckPoints[0];
  Type(p.txt_KT3(1), "20");
  p.cmd_KT3(3).Press();
  EXPECT_EQ(M().CheckPoints[0], before);
}

TEST_F(SoilLayers, AllPointsAtOneLevelEndOnTheLayerWhereTheSkipBegan) {
  Open({3, 3, 3, 3});
  EXPECT_EQ(Layer(), "1");
  P().cmd_KT3(3).Press();
  EXPECT_EQ(Layer(), "2");  // from layer 2 every layer was met once: it stays
  P().cmd_KT3(2).Press();
  EXPECT_EQ(Layer(), "1");
}

TEST_F(SoilLayers, TheSingleSetAndBetaAreKeptApartFromTheLayers) {
  Open({5, 3, 0});
  pages::CheckPointPage& p = P();
  p.opt_KT3(0).Press();
  EXPECT_FALSE(p.lbl_KT3(1).Visible());
  EXPECT_FALSE(p.cmd_KT3(0).Visible());
  EXPECT_TRUE(p.txt_KT3(0).Visible());
  EXPECT_EQ(Phi(), "40.00");  // the single set
  Type(p.txt_KT3(0), "38.5");
  EXPECT_EQ(M().SingleLayerPhis[0], 38.5);
  EXPECT_EQ(M().CheckPoints[0].LayerPhis[0], 31);
  EXPECT_EQ(M().CheckPoints[1].LayerPhis[0], 40);

  p.opt_KT3(1).Press();
  EXPECT_TRUE(p.lbl_KT3(1).Visible());
  EXPECT_EQ(Layer(), "1");
  EXPECT_EQ(Phi(), "31.00");

  Type(p.txt_KT3(6), "10.5");
  p.txt_KT3(6).LostFocus();
  EXPECT_EQ(p.txt_KT3(6).Text(), "10.5");
  EXPECT_EQ(M().SurfaceSlopeAngle, 0);  // until the page is stored
  p.opt_KT3(0).Press();
  form->SelectPage(4);
  EXPECT_EQ(M().SurfaceSlopeAngle, 10.5);
  EXPECT_EQ(M().SoilLayerMode, 1);
}

// ---- the data set -------------------------------------------------------------------------

TEST_F(CheckPointPage, EditsAreSavedAndReopenedUnchanged) {
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  p.opt_KT1(1).Press();
  ClickAt(1, 3);  // a new first point
  p.cbo_KT1(0).Press();
  Delete();  // b, the last
  p.opt_KT1(0).Press();
  ClickAt(0, -12);
  SubTab(1);
  p.opt_KT2(0).Press();
  ClickAt(1, -1.5);
  SubTab(2);
  p.opt_KT3(1).Press();
  Type(p.txt_KT3(2), "17.5");
  Type(p.txt_KT3(6), "2.5");

  const fs::path saved = root / "data" / "edited.TJ3";
  dialogs.Expect(saved.string());
  f.add_save->Press();
  ASSERT_TRUE(fs::exists(saved));
  const auto before = std::make_unique<model::DesignModel>(M());
  f.new_->Press();
  f.OpenNamedFile(saved.string());
  ASSERT_EQ(M().CheckPointCount, 3);
  EXPECT_EQ(M().SurfaceSlopeAngle, 2.5);
  EXPECT_EQ(M().SoilLayerMode, 2);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(M().CheckPoints[c], before->CheckPoints[c]) << c;
  EXPECT_EQ(M().CheckPoints[2].ActionPointCount, 1);
  EXPECT_EQ(M().CheckPoints[2].LayerSeismicDeltas[0], 17.5);
  EXPECT_EQ(M().ToePoints, before->ToePoints);
  EXPECT_EQ(M().AnchorCheckPointSwitches, before->AnchorCheckPointSwitches);
}

// Regression: a point registered after the earth-pressure loads were entered and deleted
// again took the loads of the record's last point out of the saved file.
TEST_F(CheckPointPage, DeletingANewlyRegisteredPointKeepsTheEnteredLoads) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = M();
  m.EarthPressureMode = 2;
  pages.conditions.ShowDesignConditions();  // page 0 holds the mode the save stores
  model::EarthPressureInputCase& e = m.EarthPressureInputCases[0][0];
  e.State = 0;
  e.CheckPointCount = 2;
  for (int k = 0; k < 4; ++k) {
    e.LoadValues[k][0] = 10 + k;
    e.LoadValues[k][1] = 20 + k;
  }
  P().opt_KT1(0).Press();
  ClickAt(0, -12);
  ASSERT_EQ(m.CheckPointCount, 3);
  EXPECT_EQ(P().lbl_KT1->Caption(), "3");
  Delete();
  ASSERT_EQ(m.CheckPointCount, 2);
  EXPECT_EQ(e.CheckPointCount, 2);

  const fs::path saved = root / "data" / "loads.TJ3";
  dialogs.Expect(saved.string());
  f.add_save->Press();
  f.new_->Press();
  f.OpenNamedFile(saved.string());
  const model::EarthPressureInputCase& r = M().EarthPressureInputCases[0][0];
  ASSERT_EQ(r.CheckPointCount, 2);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(r.LoadValues[k][0], 10 + k) << k;
    EXPECT_EQ(r.LoadValues[k][1], 20 + k) << k;
  }
}

// Showing the page stores its fields back as displayed: on the example that changes
// nothing, so the data set is not reported as modified and calculates as before.
TEST_F(CheckPointPage, ShowingTheExampleChangesNothing) {
  mainwindow::Form1& f = OpenExample();
  SubTab(1);
  SubTab(2);
  SubTab(0);
  EXPECT_FALSE(f.DataModified());
}

// ---- sub-tab 3: toe points ----------------------------------------------------------------

class ToePoints : public CheckPointPage {
 protected:
  mainwindow::Form1& OpenToeTab() {
    mainwindow::Form1& f = OpenExample();
    M().BackwashCaseOn = 1;
    f.SelectPage(5);
    SubTab(3);
    return f;
  }
  // X, Y of the front toe, X, Y of the rear toe of check point c.
  std::array<double, 4> Toes(int c) {
    const auto& t = M().ToePoints[c];
    return {t[0], t[3], t[1], t[4]};
  }
  std::array<std::string, 4> Boxes() {
    std::array<std::string, 4> b;
    for (int i = 0; i < 4; ++i) b[i] = P().txt_KT4(i).Text();
    return b;
  }
};

TEST_F(ToePoints, ClicksTakeTheNearestVertexAndTheClearButtonEmptiesBoth) {
  mainwindow::Form1& f = OpenToeTab();
  pages::CheckPointPage& p = P();
  EXPECT_EQ(p.lbl_KT4->Caption(), "1");
  EXPECT_EQ(p.lbl_kno(3).Caption(), "<1/2>");
  EXPECT_FALSE(p.opt_KT4(2).Visible());
  p.opt_KT4(0).SetValue(true);
  p.opt_KT4(0).GotFocus();
  EXPECT_EQ(f.stv_gm->PanelText(1), "登録する前趾点を指定してください。");
  ClickAt(100, 100);  // however far: the crown corner (11, 3)
  EXPECT_EQ(Toes(0), (std::array<double, 4>{11, 3, 9999, 9999}));
  EXPECT_EQ(Boxes(), (std::array<std::string, 4>{"11.000", "3.000", "", ""}));
  ClickAt(1.2, 2.7);  // a second click moves it to (1, 3)
  EXPECT_EQ(Toes(0), (std::array<double, 4>{1, 3, 9999, 9999}));
  p.opt_KT4(1).SetValue(true);
  p.opt_KT4(1).GotFocus();
  EXPECT_EQ(f.stv_gm->PanelText(1), "登録する後趾点を指定してください。");
  ClickAt(100, 100);
  EXPECT_EQ(Toes(0), (std::array<double, 4>{1, 3, 11, 3}));
  EXPECT_EQ(f.kt_mode, 0);

  p.cmd_KT4(2).Press();  // no question asked
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_EQ(Toes(0), (std::array<double, 4>{9999, 9999, 9999, 9999}));
  EXPECT_EQ(Boxes(), (std::array<std::string, 4>{"", "", "", ""}));

  // The arrows wrap over the two points and show b's toes.
  M().ToePoints[1] = {12, 13, 9999, -12, -13, 9999};
  p.cmd_KT4(0).Press();
  EXPECT_EQ(p.lbl_KT4->Caption(), "2");
  EXPECT_EQ(f.View().CurrentCheckPoint, 1);
  EXPECT_EQ(Boxes(), (std::array<std::string, 4>{"12.000", "-12.000", "13.000", "-13.000"}));
  p.cmd_KT4(1).Press();
  EXPECT_EQ(p.lbl_KT4->Caption(), "1");
  p.cmd_KT4(0).GotFocus();
  EXPECT_EQ(f.stv_gm->PanelText(1), "");
}

TEST_F(ToePoints, TypedCoordinatesSetAToeOnlyWithItsPartner) {
  mainwindow::Form1& f = OpenToeTab();
  pages::CheckPointPage& p = P();
  Type(p.txt_KT4(0), "5");  // front X alone
  EXPECT_EQ(Toes(0)[0], 5);
  EXPECT_EQ(Toes(0)[1], 9999);
  p.txt_KT4(0).LostFocus();
  EXPECT_EQ(p.txt_KT4(0).Text(), "5.000");
  // Entering and leaving an empty box keeps it empty and unset.
  p.txt_KT4(1).GotFocus();
  p.txt_KT4(1).LostFocus();
  EXPECT_EQ(p.txt_KT4(1).Text(), "");
  EXPECT_EQ(Toes(0)[1], 9999);
  // Shown again, the half-typed toe is emptied (it was unset either way).
  p.lbl_KT4_Change();
  EXPECT_EQ(p.txt_KT4(0).Text(), "");
  EXPECT_EQ(Toes(0)[0], 9999);

  Type(p.txt_KT4(2), "7.25");
  Type(p.txt_KT4(3), "-4");
  EXPECT_EQ(Toes(0)[2], 7.25);
  EXPECT_EQ(Toes(0)[3], -4);
  Type(p.txt_KT4(3), "");  // emptying one box unsets the toe
  EXPECT_EQ(Toes(0)[3], 9999);
  Type(p.txt_KT4(2), "abc");  // no number reads as 0
  EXPECT_EQ(Toes(0)[2], 0);

  // With no check point the boxes and the clear button touch nothing.
  M().CheckPointCount = 0;
  p.lbl_KT4->SetCaption("0");
  const auto before = M().ToePoints;
  p.cmd_KT4(2).Press();
  Type(p.txt_KT4(0), "3");
  p.opt_KT4(0).SetValue(true);
  ClickAt(11, 3);
  EXPECT_EQ(M().ToePoints, before);
  EXPECT_EQ(f.kt_mode, 0);
}

TEST_F(ToePoints, Screenshot) {
  OpenToeTab();
  pages::CheckPointPage& p = P();
  p.cmd_KT4(1).Press();  // b
  p.opt_KT4(0).SetValue(true);
  ClickAt(1.2, 2.7);
  p.opt_KT4(1).SetValue(true);
  ClickAt(12, -12);
  EXPECT_EQ(Toes(1), (std::array<double, 4>{1, 3, 12, -12}));
  Shot("PLOX_V6_check_point_toe_points.png");
}

TEST_F(ToePoints, ToesAreSavedAndReopened) {
  mainwindow::Form1& f = OpenToeTab();
  pages::CheckPointPage& p = P();
  p.opt_KT4(0).SetValue(true);
  ClickAt(1, 3);
  p.opt_KT4(1).SetValue(true);
  ClickAt(12, -12);
  p.cmd_KT4(1).Press();
  Type(p.txt_KT4(0), "2.5");
  Type(p.txt_KT4(1), "-3.25");
  const fs::path saved = root / "data" / "toes.TJ3";
  dialogs.Expect(saved.string());
  f.add_save->Press();
  ASSERT_TRUE(fs::exists(saved));
  f.new_->Press();
  f.OpenNamedFile(saved.string());
  EXPECT_EQ(Toes(0), (std::array<double, 4>{1, 3, 12, -12}));
  EXPECT_EQ(Toes(1), (std::array<double, 4>{2.5, -3.25, 9999, 9999}));
}

TEST_F(ToePoints, WithoutABackwashCaseTheSubTabIsDisabled) {
  mainwindow::Form1& f = OpenToeTab();
  M().BackwashCaseOn = 2;
  f.SelectPage(5);
  EXPECT_FALSE(f.tab_gm(5).TabEnabled(3));
}

// ---- screenshots --------------------------------------------------------------------------

TEST_F(CheckPointPage, Screenshots) {
  WriteText(folder / "KNTLVROT.DAT", "");  // the inclined check plane shows on sub-tab 0
  mainwindow::Form1& f = OpenExample();
  pages::CheckPointPage& p = P();
  p.opt_KT1(0).SetValue(true);
  Shot("PLOX_V6_check_point_page.png");
  SubTab(1);
  p.cmd_KT2(1).Press();  // b
  p.opt_KT2(1).Press();
  ClickAt(11, -12);  // its lower point goes; then the base of a and the base of b
  p.opt_KT2(0).Press();
  ClickAt(11, -1.5);
  ClickAt(11, -12);
  ASSERT_EQ(M().CheckPoints[1].ActionPointCount, 3);
  EXPECT_EQ(M().CheckPoints[1].ActionPointYs[1], -1.5);
  Shot("PLOX_V6_check_point_action_points.png");
  SubTab(2);
  p.opt_KT3(1).Press();
  p.cmd_KT3(3).Press();  // layer 2 of b, from -1.5 down to -12
  EXPECT_EQ(p.lbl_KT3(1).Caption(), "2");
  EXPECT_EQ(p.lbl_KT3(2).Caption(), "-1.500～ -12.000");
  EXPECT_EQ(f.View().CurrentPoint, 1);
  Shot("PLOX_V6_check_point_soil_layers.png");
}

}  // namespace
}  // namespace mwtest
