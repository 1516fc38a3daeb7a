// The tsunami check-point page (page 9) in the main window, on the offscreen platform with
// the example data set open (no tsunami check points; blocks A and B with corners at (1, 3),
// (11, 3), (11, -1.5) and (12, -12)); through the controls and pic_gm's MouseDown in twips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "page_window.h"
#include "mainwindow/input_check.h"
#include "pages/main_input_pages.h"
#include "pages/tsunami_check_points.h"

namespace mwtest {
namespace {

constexpr const char* kAddLimit =
    "検討点数が最大値( 15)に達しています。これ以上の追加はできません。";
constexpr const char* kInsertLimit =
    "検討点数が最大値( 15)に達しています。これ以上の挿入はできません。";
constexpr const char* kRegisterHint = "登録する津波押波時の検討点位置を指定してください。";
constexpr const char* kFrontHint = "前趾点の位置を指定してください。";
constexpr const char* kRearHint = "後趾点の位置を指定してください。";
constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

// A free tsunami check point as a new data set holds it: state -1, every coordinate 9999
// (not set), no related block, no anchor tension.
model::TsunamiCheckPoint FreePoint() {
  model::TsunamiCheckPoint p;
  p.State = -1;
  p.X = p.Y = p.FrontToeX = p.FrontToeY = p.RearToeX = p.RearToeY = 9999;
  p.RelatedBlockCount = 0;
  p.RelatedBlocks.fill(0);
  p.AnchorTension = 0;
  return p;
}

class TsunamiPage : public PageWindow<> {
 protected:
  mainwindow::Form1& OpenExample() {
    mainwindow::Form1& f = PageWindow::OpenExample();
    f.SelectPage(9);
    return f;
  }
  pages::TsunamiCheckPointPage& P() { return pages.tsunami_points; }
  model::DesignModel& M() { return form->Model(); }
  model::TsunamiCheckPoint& Point(int k) { return M().TsunamiCheckPoints[k]; }
  // Register (mode 0) or insert (1) a point at (x, y) with its toes at the two corners.
  void Place(int mode, double x, double y, std::array<double, 2> front = {1, 3},
             std::array<double, 2> rear = {12, -12}) {
    P().Opt_TuKt1(mode).Press();
    ClickAt(x, y);
    ClickAt(front[0], front[1]);
    ClickAt(rear[0], rear[1]);
  }
  // Markers Lbl_TuKt(3), (4), (5).
  std::array<bool, 3> Markers() {
    return {P().Lbl_TuKt(3).Visible(), P().Lbl_TuKt(4).Visible(), P().Lbl_TuKt(5).Visible()};
  }
  std::array<std::string, 6> Boxes() {
    std::array<std::string, 6> b;
    for (int i = 0; i < 6; ++i) b[i] = P().Txt_TuKt1(i).Text();
    return b;
  }
};

TEST_F(TsunamiPage, TheEmptyListShowsZerosAndOnlyRegister) {
  mainwindow::Form1& f = OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  EXPECT_EQ(f.TK_mode, 0);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "0");
  for (const std::string& b : Boxes()) EXPECT_EQ(b, "0.000");
  EXPECT_FALSE(p.Lbl_TuKtNo->Visible());
  EXPECT_TRUE(p.Opt_TuKt1(0).Value());
  EXPECT_TRUE(p.Opt_TuKt1(0).Enabled());
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(p.Opt_TuKt1(i).Enabled()) << i;
  EXPECT_FALSE(p.Cmd_TuKtDel->Enabled());
  EXPECT_EQ(Markers(), (std::array<bool, 3>{true, false, false}));

  const auto before = M().TsunamiCheckPoints;
  p.Cmd_TuKt(0).Press();
  p.Cmd_TuKt(1).Press();
  p.Cmd_TuKtDel_Click();
  p.DeleteCurrentTsunamiCheckPoint();
  Type(p.Txt_TuKt1(2), "5");
  p.Opt_TblTuKnt(1).SetValue(true);
  EXPECT_EQ(boxes.Unexpected(), 0);
  EXPECT_EQ(M().TsunamiCheckPoints, before);
  EXPECT_EQ(M().TsunamiCheckPointCount, 0);
}

TEST_F(TsunamiPage, ThreeClicksPlaceAPointAndItsToes) {
  mainwindow::Form1& f = OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  p.Opt_TuKt1(0).Press();
  EXPECT_EQ(f.stv_gm->PanelText(1), kRegisterHint);
  ClickAt(100, 100);  // however far: the crown corner (11, 3)
  ASSERT_EQ(M().TsunamiCheckPointCount, 1);
  EXPECT_EQ(f.TK_mode, 6);
  EXPECT_EQ(f.TK_mode2, 1);
  EXPECT_EQ(Point(0).State, 0);
  EXPECT_EQ(Point(0).X, 11);
  EXPECT_EQ(Point(0).Y, 3);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "1");
  EXPECT_EQ(p.Lbl_TuKtNo->Caption(), "<1/1>");
  EXPECT_TRUE(p.Lbl_TuKtNo->Visible());
  EXPECT_EQ(Boxes(), (std::array<std::string, 6>{"11.000", "3.000", "", "", "", ""}));
  EXPECT_EQ(Point(0).FrontToeX, 9999);  // toes empty until picked
  EXPECT_EQ(Markers(), (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(f.stv_gm->PanelText(1), kFrontHint);

  ClickAt(1.2, 2.7, kMiddle);  // a middle click picks an awaited toe
  EXPECT_EQ(f.TK_mode, 7);
  EXPECT_EQ(Point(0).FrontToeX, 1);
  EXPECT_EQ(Point(0).FrontToeY, 3);
  EXPECT_EQ(Markers(), (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(f.stv_gm->PanelText(1), kRearHint);
  ClickAt(12, -12);
  EXPECT_EQ(f.TK_mode, 0);
  EXPECT_EQ(Boxes(),
            (std::array<std::string, 6>{"11.000", "3.000", "1.000", "3.000", "12.000", "-12.000"}));
  EXPECT_EQ(Markers(), (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(f.stv_gm->PanelText(1), kRegisterHint);

  ClickAt(11, 3, kMiddle);  // idle: a middle click starts nothing
  EXPECT_EQ(M().TsunamiCheckPointCount, 1);

  // A move re-picks both toes and is never taken back.
  p.Opt_TuKt1(2).Press();
  ClickAt(11, -1.5);
  EXPECT_EQ(f.TK_mode, 6);
  EXPECT_EQ(f.TK_mode2, 3);
  ClickAt(0, 0, kRight);
  EXPECT_EQ(f.TK_mode, 0);
  EXPECT_EQ(M().TsunamiCheckPointCount, 1);
  EXPECT_EQ(Point(0).Y, -1.5);

  // Related block twice: related, then not.
  p.Opt_TuKt1(3).Press();
  EXPECT_EQ(Markers(), (std::array<bool, 3>{false, false, false}));
  constexpr int b = 1;  // (6, 0) lies inside the superstructure B
  ClickAt(6, 0);
  EXPECT_EQ(Point(0).RelatedBlocks[b], 1);
  EXPECT_EQ(Point(0).RelatedBlockCount, 1);
  ClickAt(6, 0);
  EXPECT_EQ(Point(0).RelatedBlocks[b], 0);
  EXPECT_EQ(Point(0).RelatedBlockCount, 0);
  EXPECT_EQ(f.TK_mode, 0);
}

TEST_F(TsunamiPage, ARightClickTakesBackAPendingRegistrationOrInsertion) {
  mainwindow::Form1& f = OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  Place(0, 11, 3);
  Place(0, 12, -12);
  p.Opt_TuKt1(0).Press();
  ClickAt(1, 3);
  ASSERT_EQ(M().TsunamiCheckPointCount, 3);
  ClickAt(0, 0, kRight);  // the previous last becomes current
  EXPECT_EQ(M().TsunamiCheckPointCount, 2);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "2");
  EXPECT_EQ(f.View().CurrentTsunamiCheckPoint, 1);
  EXPECT_EQ(Point(2), FreePoint());
  EXPECT_EQ(f.TK_mode, 0);
  EXPECT_EQ(f.TK_mode2, -1);

  p.Opt_TuKt1(1).Press();  // insert before point 2, then a toe, then taken back
  ClickAt(1, 3);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "2");
  EXPECT_EQ(Point(2).X, 12);
  ClickAt(1, 3);
  EXPECT_EQ(f.TK_mode, 7);
  ClickAt(0, 0, kRight);
  EXPECT_EQ(M().TsunamiCheckPointCount, 2);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "2");  // the former current returns with its number
  EXPECT_EQ(Point(1).X, 12);
  EXPECT_EQ(Point(1).FrontToeX, 1);

  // The arrows and the mode options take it back as well.
  p.Opt_TuKt1(0).Press();
  ClickAt(1, 3);
  p.Cmd_TuKt(1).Press();
  EXPECT_EQ(M().TsunamiCheckPointCount, 2);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "1");  // from point 2 on, wrapping
  ClickAt(1, 3);
  p.Opt_TuKt1(1).Press();
  EXPECT_EQ(M().TsunamiCheckPointCount, 2);
  EXPECT_EQ(f.TK_mode, 0);
}

// "<" or ">" while a toe is awaited gives the toe up: the hint is the mode's again, and the
// next click starts the mode's operation as it says. A registration given up so leaves the
// data set as it was.
TEST_F(TsunamiPage, AnArrowThatGivesUpTheAwaitedToeWritesTheModesHint) {
  mainwindow::Form1& f = OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  Place(0, 11, 3);
  const std::string saved = SaveAs("saved");
  p.Opt_TuKt1(0).Press();
  ClickAt(12, -12);
  ASSERT_EQ(f.stv_gm->PanelText(1), kFrontHint);
  p.Cmd_TuKt(1).Press();
  EXPECT_EQ(M().TsunamiCheckPointCount, 1);
  EXPECT_EQ(f.TK_mode, 0);
  EXPECT_EQ(f.stv_gm->PanelText(1), kRegisterHint);
  f.save_Click();
  EXPECT_EQ(ReadBytes(root / "saved" / "saved.TJ3"), saved);
  ClickAt(12, -12);
  EXPECT_EQ(M().TsunamiCheckPointCount, 2);
  EXPECT_EQ(f.TK_mode, 6);
  EXPECT_EQ(f.stv_gm->PanelText(1), kFrontHint);

  ClickAt(1, 3);  // the rear toe awaited: "<" likewise
  ASSERT_EQ(f.stv_gm->PanelText(1), kRearHint);
  p.Cmd_TuKt(0).Press();
  EXPECT_EQ(M().TsunamiCheckPointCount, 1);
  EXPECT_EQ(f.stv_gm->PanelText(1), kRegisterHint);

  // A move keeps the moved point; the hint is 移動's.
  p.Opt_TuKt1(2).Press();
  ClickAt(11, -1.5);
  ASSERT_EQ(f.stv_gm->PanelText(1), kFrontHint);
  p.Cmd_TuKt(1).Press();
  EXPECT_EQ(Point(0).Y, -1.5);
  EXPECT_EQ(f.stv_gm->PanelText(1),
            "検討点の移動先を指定してください。現在表示中の検討点が対象です。");
  ClickAt(11, 3);
  EXPECT_EQ(Point(0).Y, 3);
  EXPECT_EQ(f.TK_mode, 6);

  // Stepping while idle leaves the hint alone.
  ClickAt(0, 0, kRight);
  f.stv_gm->SetPanelText(1, "");
  p.Cmd_TuKt(1).Press();
  EXPECT_EQ(f.stv_gm->PanelText(1), "");
}

TEST_F(TsunamiPage, AtFifteenPointsRegisterAndInsertAreRefused) {
  mainwindow::Form1& f = OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  for (int k = 0; k < 14; ++k) ASSERT_TRUE(pages::RegisterTsunamiCheckPoint(M(), 11, k));
  f.SelectPage(9);
  // Inserting before point 1 of 14 moves them to 2-15.
  Place(1, 1, 3);
  ASSERT_EQ(M().TsunamiCheckPointCount, 15);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "1");
  EXPECT_EQ(Point(0).X, 1);
  for (int k = 1; k < 15; ++k) EXPECT_EQ(Point(k).Y, k - 1) << k;
  EXPECT_EQ(Point(14).State, 13);  // not renumbered
  EXPECT_EQ(p.Lbl_TuKtNo->Caption(), "<1/15>");

  f.stv_gm->SetPanelText(1, "before");
  for (int mode : {0, 1}) {
    p.Opt_TuKt1(mode).SetValue(true);
    f.stv_gm->SetPanelText(1, "before");
    ClickAt(11, 3);
    EXPECT_EQ(f.TK_mode, 0);
    EXPECT_EQ(f.stv_gm->PanelText(1), "before");  // the hint stays
  }
  EXPECT_EQ(M().TsunamiCheckPointCount, 15);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, kAddLimit);
  EXPECT_EQ(boxes.Shown()[1].text, kInsertLimit);
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_EQ(boxes.Shown()[0].title, model::kApplicationTitle);

  p.Opt_TuKt1(2).Press();  // move and related block still work
  ClickAt(12, -12);
  EXPECT_EQ(Point(0).X, 12);
  p.Opt_TuKt1(3).Press();
  ClickAt(6, 0);
  EXPECT_EQ(Point(0).RelatedBlockCount, 1);
}

TEST_F(TsunamiPage, DeletingAndTheArrows) {
  mainwindow::Form1& f = OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  Place(0, 11, 3);
  Place(0, 12, -12);
  p.Cmd_TuKt(1).Press();  // > on the last shows point 1
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "1");
  p.Cmd_TuKt(0).Press();  // < on point 1 shows the last
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "2");

  boxes.Expect(plat::Answer::No);
  p.Cmd_TuKtDel->Press();
  EXPECT_EQ(M().TsunamiCheckPointCount, 2);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "現在表示中の検討点を削除します。");
  EXPECT_EQ(boxes.Shown()[0].title, "削除確認");
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::YesNo);
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);

  boxes.Expect(plat::Answer::Yes);
  p.Cmd_TuKtDel->Press();  // the last: the previous becomes current
  EXPECT_EQ(M().TsunamiCheckPointCount, 1);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "1");
  EXPECT_EQ(Point(0).X, 11);
  EXPECT_EQ(Point(1), FreePoint());
  p.Cmd_TuKt(1).Press();  // with one point both arrows stay on it
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "1");
  boxes.Expect(plat::Answer::Yes);
  p.Cmd_TuKtDel->Press();  // the only one
  EXPECT_EQ(M().TsunamiCheckPointCount, 0);
  EXPECT_EQ(f.View().CurrentTsunamiCheckPoint, -1);
  EXPECT_EQ(p.Lbl_TuKt1->Caption(), "0");
  EXPECT_FALSE(p.Cmd_TuKtDel->Enabled());
}

TEST_F(TsunamiPage, TypedValuesAndTheAnchorChoice) {
  OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  p.Opt_TuKt1(0).Press();
  ClickAt(11, 3);
  ClickAt(0, 0, kRight);  // taken back: nothing left
  Place(0, 11, 3);
  Type(p.Txt_TuKt1(4), "");  // the rear X emptied: unset
  EXPECT_EQ(Point(0).RearToeX, 9999);
  Type(p.Txt_TuKt1(2), "");
  Type(p.Txt_TuKt1(3), "");
  Type(p.Txt_TuKt1(2), "5");  // the front X alone
  EXPECT_EQ(Point(0).FrontToeX, 5);
  p.Lbl_TuKt1_Change();  // shown again: both front boxes empty, the X gone
  EXPECT_EQ(p.Txt_TuKt1(2).Text(), "");
  EXPECT_EQ(Point(0).FrontToeX, 9999);
  Type(p.Txt_TuKt1(0), "abc");  // no number: 0
  EXPECT_EQ(Point(0).X, 0);
  Type(p.Txt_TuKt1(1), "");  // an empty Y is 0, not unset
  EXPECT_EQ(Point(0).Y, 0);
  Type(p.Txt_TuKt1(0), "2.34567");
  p.Txt_TuKt1(0).LostFocus();
  EXPECT_EQ(p.Txt_TuKt1(0).Text(), "2.346");
  EXPECT_EQ(Point(0).X, 2.346);

  EXPECT_FALSE(p.Fra_TblTuKnt->Enabled());  // until the design conditions enable it
  p.EnableAnchorTensionChoice(true);
  p.Opt_TblTuKnt(1).Press();
  EXPECT_EQ(Point(0).AnchorTension, 1);
  p.Opt_TblTuKnt(0).GotFocus();
  EXPECT_EQ(form->stv_gm->PanelText(1),
            "[設計条件]-[アンカー工法]で設定したアンカー張力を考慮するかどうか、検討点毎に指定"
            "して下さい");
}

TEST_F(TsunamiPage, PointsAreSavedAndReopenedAndPassTheInputCheck) {
  mainwindow::Form1& f = OpenExample();
  pages::TsunamiCheckPointPage& p = P();
  Place(0, 11, 3);
  p.Opt_TuKt1(3).Press();
  ClickAt(6, 0);
  Place(0, 12, -12, {11, -1.5}, {1, 3});
  p.Opt_TuKt1(3).Press();
  ClickAt(6, 0);
  const fs::path saved = root / "data" / "tsunami.TJ3";
  dialogs.Expect(saved.string());
  f.add_save->Press();
  ASSERT_TRUE(fs::exists(saved));
  const auto before = std::make_unique<model::DesignModel>(M());
  f.new_->Press();
  f.OpenNamedFile(saved.string());
  ASSERT_EQ(M().TsunamiCheckPointCount, 2);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(Point(k), before->TsunamiCheckPoints[k]) << k;

  // With the tsunami switch on, the input check's tsunami checks pass once each point has a
  // related block, and stop the run while one has none.
  auto tsunami_boxes = [this] {
    int n = 0;
    for (const auto& b : boxes.Shown()) n += b.text.find("津波押波時用の検討点") != std::string::npos;
    return n;
  };
  M().TsunamiOn = 1;
  mainwindow::CheckInputData(M(), form->View());
  EXPECT_EQ(tsunami_boxes(), 0);
  Point(1).RelatedBlocks.fill(0);
  mainwindow::CheckInputData(M(), form->View());
  EXPECT_EQ(tsunami_boxes(), 1);
}

TEST_F(TsunamiPage, Screenshot) {
  OpenExample();
  Place(0, 11, 3);
  P().Opt_TuKt1(3).Press();
  ClickAt(6, 0);
  Place(0, 12, -12, {11, -1.5}, {1, 3});
  P().Opt_TuKt1(3).Press();
  ClickAt(6, 0);
  P().Opt_TuKt1(0).Press();
  Shot("PLOX_V6_tsunami_check_points.png");
}

}  // namespace
}  // namespace mwtest

namespace {

// The moves alone: a full list and indices outside the used points change nothing.
TEST(TsunamiCheckPointMoves, AFullListAndIndicesOutsideItChangeNothing) {
  auto m = std::make_unique<model::DesignModel>();
  for (auto& p : m->TsunamiCheckPoints) p = mwtest::FreePoint();
  EXPECT_FALSE(pages::InsertTsunamiCheckPoint(*m, 0, 1, 2));  // empty list: no current
  EXPECT_FALSE(pages::DeleteTsunamiCheckPoint(*m, 0));
  EXPECT_FALSE(pages::DeleteTsunamiCheckPoint(*m, -1));
  for (int k = 0; k < 15; ++k) ASSERT_TRUE(pages::RegisterTsunamiCheckPoint(*m, k, -k));
  const auto full = m->TsunamiCheckPoints;
  EXPECT_FALSE(pages::RegisterTsunamiCheckPoint(*m, 1, 1));
  EXPECT_FALSE(pages::InsertTsunamiCheckPoint(*m, 3, 1, 1));
  EXPECT_FALSE(pages::DeleteTsunamiCheckPoint(*m, 15));
  EXPECT_EQ(m->TsunamiCheckPoints, full);
  EXPECT_EQ(m->TsunamiCheckPointCount, 15);
  m->TsunamiCheckPoints[15].X = 77;  // record 15 is never a point
  ASSERT_TRUE(pages::DeleteTsunamiCheckPoint(*m, 0));
  EXPECT_EQ(m->TsunamiCheckPoints[0].X, 1);
  EXPECT_EQ(m->TsunamiCheckPoints[13].X, 14);
  EXPECT_EQ(m->TsunamiCheckPoints[14], mwtest::FreePoint());
  EXPECT_EQ(m->TsunamiCheckPoints[15].X, 77);
  ASSERT_TRUE(pages::InsertTsunamiCheckPoint(*m, 13, 5, 6));
  EXPECT_EQ(m->TsunamiCheckPoints[13].State, 13);
  EXPECT_EQ(m->TsunamiCheckPoints[13].X, 5);
  EXPECT_EQ(m->TsunamiCheckPoints[14].X, 14);
  EXPECT_EQ(m->TsunamiCheckPoints[15].X, 77);
}

}  // namespace
