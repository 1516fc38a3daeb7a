#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <set>

#include "model/design_model.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "results/result_window.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

namespace fs = std::filesystem;
using results::frmDispResult;

class ResultWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    plat::SetMessageService(&boxes);
    m = std::make_unique<model::DesignModel>();
    model::InitAllData(*m);
  }
  void TearDown() override { plat::SetMessageService(nullptr); }
  std::unique_ptr<frmDispResult> Open(const FileSpec& f) {
    WriteLines(dir / "VXMRES.DAT", VxmresLines(f));
    auto w = std::make_unique<frmDispResult>(*m, dir.path());
    w->Load();
    return w;
  }
  test_support::ScratchFolder dir{"qw_res_win"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<model::DesignModel> m;
};

CaseSpec Case(int number, std::vector<int> ground = {1}) {
  CaseSpec c;
  c.number = number;
  c.ground_types = std::move(ground);
  return c;
}

TEST_F(ResultWindow, TabsFollowTheCasesOfTheFile) {
  FileSpec f;
  f.cases = {Case(1), Case(5)};
  f.cases[1].tide = "L.W.L.";
  auto w = Open(f);
  EXPECT_EQ(w->Caption(), "計算結果");
  EXPECT_EQ(w->SSTabA->Tabs(), 17);
  EXPECT_EQ(w->SSTabA->TabRowOf(3), 0);
  EXPECT_EQ(w->SSTabA->TabRowOf(4), 1);
  EXPECT_EQ(w->SSTabA->TabRowOf(16), 4);
  EXPECT_FALSE(w->SSTabA->TabEnabled(0));
  EXPECT_TRUE(w->SSTabA->TabEnabled(1));
  EXPECT_TRUE(w->SSTabA->TabEnabled(5));
  EXPECT_FALSE(w->SSTabA->TabEnabled(16));  // no tsunami results
  EXPECT_EQ(w->SSTabA->Tab(), 1);
  EXPECT_EQ(w->SSTabA->TabCaption(1), "H.W.L. " + m->SituationShortNames[1][0]);
  EXPECT_EQ(w->SSTabA->TabCaption(0), " " + m->SituationShortNames[0][0]);
  // No two-row result: the foot notes are hidden.
  EXPECT_FALSE(w->Label1[0]->Visible());
  EXPECT_EQ(w->lblP->Caption(),
            "《 H.W.L. +1.500m  (R.W.L.= +0.500 m)  " + m->SituationNames[1][0] + " 》");
}

// Enter (the keypad's, on the grid) presses the default button 終了.
TEST_F(ResultWindow, EnterPressesTheEndButton) {
  FileSpec f;
  f.cases = {Case(0)};
  auto w = Open(f);
  w->Show();
  QApplication::setActiveWindow(w->Widget());
  w->grd1->SetFocus();
  QTest::keyClick(w->grd1->Widget(), Qt::Key_Enter);
  EXPECT_FALSE(w->Loaded());
}

// Tab goes from each grid to the window's next control, as it goes round the window: every
// enabled case button and 終了 are reached, and the focus comes back to where it began.
// Tab and Ctrl+Tab on a grid leave its current cell where it was.
TEST_F(ResultWindow, TabReachesEveryButton) {
  FileSpec f;
  f.cases = {Case(0), Case(1), Case(5)};
  auto w = Open(f);
  w->Show();
  QApplication::setActiveWindow(w->Widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w->Widget()));
  std::vector<QWidget*> buttons{w->cmdClose->Widget()};
  for (QAbstractButton* b : w->SSTabA->Widget()->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled()) buttons.push_back(b);
  ASSERT_GE(buttons.size(), 4u);  // 終了 and the three cases' buttons
  for (Qt::KeyboardModifiers back : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
    w->grd1->SetFocus();
    QWidget* start = QApplication::focusWidget();
    ASSERT_EQ(start, w->grd1->Widget());
    w->grd1->SetCurrentCell(4, 3);
    std::set<QWidget*> reached;
    int presses = 0;
    do {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back);
      reached.insert(QApplication::focusWidget());
      ++presses;
    } while (QApplication::focusWidget() != start && presses < 200);
    EXPECT_LT(presses, 200) << "the focus never came back";
    EXPECT_GT(presses, 1);
    for (QWidget* b : buttons)
      EXPECT_EQ(reached.count(b), 1u) << b->metaObject()->className() << " "
                                      << b->objectName().toStdString();
    EXPECT_EQ(w->grd1->Row(), 4);
    EXPECT_EQ(w->grd1->Col(), 3);
  }
  QTest::keyClick(w->grd1->Widget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(w->grd1->Row(), 4);
  EXPECT_EQ(w->grd1->Col(), 3);
}

TEST_F(ResultWindow, MissingOrDamagedFileDisablesTheCaseTabs) {
  auto w = std::make_unique<frmDispResult>(*m, dir.path());
  w->Load();
  for (int i = 0; i < 17; ++i) EXPECT_FALSE(w->SSTabA->TabEnabled(i)) << i;
  EXPECT_EQ(w->SSTabA->TabCaption(4), "H.W.L. 常  時");
  EXPECT_FALSE(w->Label1[2]->Visible());
  EXPECT_TRUE(boxes.Shown().empty());

  WriteLines(dir / "VXMRES.DAT", {"   2,   1,   0,   0,   0,   0,   0,   0,\"t\"", "   3", "1.0"});
  auto d = std::make_unique<frmDispResult>(*m, dir.path());
  d->Load();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("VXMRES.DAT"), std::string::npos);
  EXPECT_NE(boxes.Shown()[0].text.find("3 行目"), std::string::npos);
  EXPECT_FALSE(d->SSTabA->TabEnabled(3));
}

// The example run's file with an eccentricity code of 1E+10: the same box as the summary's.
TEST_F(ResultWindow, AnEccentricityCodeBeyondSixteenBitsIsDamage) {
  fs::copy_file(fs::path(QW_TEST_DATA) / ".." / "fuzz" / "result_file" / "eccentricity-code-1e10.DAT",
                dir / "VXMRES.DAT");
  auto w = std::make_unique<frmDispResult>(*m, dir.path());
  w->Load();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("[VXMRES.DAT]  23 行目"), std::string::npos);
  for (int i = 0; i < 17; ++i) EXPECT_FALSE(w->SSTabA->TabEnabled(i)) << i;
}

// Column plan of grd1 by method, standard and the eccentricity check.
TEST_F(ResultWindow, Grd1LayoutByRun) {
  struct Row {
    int standard, method, eccentric, road_mode, case_no, limit_choice;
    int cols, width;
    const char* title;
    const char* c4;
    const char* c6;
    const char* c7;
  };
  const Row rows[] = {
      {1, 0, 0, 0, 0, 0, 9, 8790, "安 全 率 法", "安全率", "計算値", "安全率"},
      {1, 2, 1, 0, 0, 0, 12, 11400, "(H30年基準)部分係数法", "許容", "計算値", "許容"},
      {3, 0, 0, 0, 5, 1, 9, 8790, "安 全 率 法", "安全率", "|e|", "B/3"},
      {3, 0, 0, 0, 4, 0, 9, 8790, "安 全 率 法", "安全率", "|e|", "B/6"},
      {3, 1, 0, 1, 4, 0, 9, 8790, "部分係数法(H19年基準)", "許容", "d", "B/2"},
      {3, 1, 0, 1, 6, 1, 9, 8790, "部分係数法(H19年基準)", "許容", "d", "B/3"},
  };
  for (const Row& r : rows) {
    FileSpec f;
    f.standard = r.standard;
    f.method = r.method;
    f.eccentric = r.eccentric;
    f.road_mode = r.road_mode;
    f.cases = {Case(r.case_no)};
    m->EccentricityLimitChoice[r.case_no % 4] = static_cast<int16_t>(r.limit_choice);
    m->ActionPointLimitChoice[r.case_no % 4] = static_cast<int16_t>(r.limit_choice);
    auto w = Open(f);
    const auto& g = *w->grd1;
    EXPECT_EQ(g.Cols(), r.cols) << r.title;
    EXPECT_EQ(g.Rows(), 33);
    EXPECT_EQ(g.Width(), r.width);
    EXPECT_EQ(g.CellText(0, 3), r.title);
    EXPECT_TRUE(g.CellBold(0, 3));
    EXPECT_EQ(g.CellText(2, 0), "No");
    EXPECT_EQ(g.CellText(2, 1), "Ｘ座標");
    EXPECT_EQ(g.CellText(2, 4), r.c4);
    EXPECT_EQ(g.CellText(2, 6), r.c6) << r.standard << r.case_no;
    EXPECT_EQ(g.CellText(2, 7), r.c7) << r.standard << r.case_no;
    // The method title spans the result columns.
    const auto span = g.MergedSpan(0, 3);
    EXPECT_EQ(span.cols, r.cols == 12 && r.method == 2 ? 9 : 6);
    EXPECT_EQ(w->grd2->Cols(), 19);
    EXPECT_EQ(w->Grd3->Rows(), 4);
  }
}

TEST_F(ResultWindow, Grd1RowsJudgementsAndAnchorValues) {
  FileSpec f;
  f.points = 2;
  CaseSpec c = Case(0);
  c.variants = 2;
  c.anchor = 1;
  c.lines[0].slide_code = 2;     // point rows use lines 0 and 1 under the safety factors
  c.lines[1].slide_code = 5;
  c.before_slide = 1.234;
  f.cases = {c};
  m->CheckPointNotation = 1;
  auto w = Open(f);
  const auto& g = *w->grd1;
  EXPECT_EQ(g.CellText(3, 0), "Sec.1");
  EXPECT_EQ(g.CellText(4, 0), "Sec.1");
  EXPECT_EQ(g.CellText(5, 0), "Sec.2");
  EXPECT_EQ(g.CellText(3, 3), "---(1.234)");
  EXPECT_EQ(g.CellText(3, 5), "---");
  EXPECT_EQ(g.CellForeColor(3, 5), plat::QBColor(0));
  EXPECT_EQ(g.CellText(4, 3), "1.500(1.234)");
  EXPECT_EQ(g.CellText(4, 5), "OUT");
  EXPECT_EQ(g.CellForeColor(4, 5), plat::QBColor(12));
  EXPECT_EQ(g.CellText(5, 8), "OK");
  EXPECT_EQ(g.CellForeColor(5, 8), plat::QBColor(9));
  EXPECT_EQ(g.CellText(5, 4), "1.20");
  EXPECT_EQ(g.CellText(5, 2), "-2.000");
  EXPECT_TRUE(w->Lbl_Ank->Visible());
  EXPECT_TRUE(w->Lbl_Fkt->Visible());
  EXPECT_TRUE(w->Label1[0]->Visible());
  EXPECT_FALSE(w->Chk_Snk->Enabled());
}

// The file's e is signed; the column under ｜e｜ shows its magnitude.
TEST_F(ResultWindow, EccentricityColumnShowsTheMagnitude) {
  FileSpec f;
  f.eccentric = 1;
  CaseSpec c = Case(0);
  c.e = -0.469;
  c.e_bound = 1.167;
  f.cases = {c};
  auto w = Open(f);
  EXPECT_EQ(w->grd1->CellText(3, 9), "0.469");
  EXPECT_EQ(w->grd1->CellText(3, 10), "1.167");
  EXPECT_EQ(w->grd1->CellText(3, 11), "OK");
}

// VXMHSK.DAT gives the reaction's B and e: case 0 behind the heel (x = 11.250 / 2 + 9.801 =
// 15.426 on B = 11.250), case 1 inside (e = 0.5). The verdicts resting on case 0's
// reaction carry the mark and the note is shown on its tab; without the table nothing is
// marked.
TEST_F(ResultWindow, AResultantBehindTheHeelIsMarked) {
  FileSpec f;
  f.cases = {Case(0), Case(1)};
  auto hsk_row = [](int c, const char* e) {
    return std::to_string(c) + ",0,1,530.122,552.517,11.250,11.250,5.6250," + e +
           ",47.122,47.122,1.000,0.000,0.000,0.000,45.000,1.015,48.418,598.888,11.250,2,0,0";
  };
  WriteLines(dir / "VXMHSK.DAT", {"ptno", "   0,   0,  26,  12,  19,   9,   5,   7,\"data.TJ3\"",
                                  hsk_row(0, "-9.801"), hsk_row(1, "0.500")});
  auto w = Open(f);
  w->SSTabA->SetTab(0);
  EXPECT_EQ(w->Grd3->CellText(2, 5), "OK※");
  EXPECT_EQ(w->grd2->CellText(2, 6), "OK※");  // the sandy group's judgement
  EXPECT_TRUE(w->Lbl_Heel->Visible());
  EXPECT_EQ(w->Lbl_Heel->Caption(), "※ 偏心位置が底面幅より後：反力は等分布、値を確認して下さい。");
  EXPECT_LE(w->Lbl_Heel->Widget()->sizeHint().width(), w->Lbl_Heel->Widget()->width());
  w->SSTabA->SetTab(1);
  EXPECT_EQ(w->Grd3->CellText(2, 5), "OK");
  EXPECT_EQ(w->grd2->CellText(2, 6), "OK");
  EXPECT_FALSE(w->Lbl_Heel->Visible());

  fs::remove(dir / "VXMHSK.DAT");
  auto plain = Open(f);
  plain->SSTabA->SetTab(0);
  EXPECT_EQ(plain->Grd3->CellText(2, 5), "OK");
  EXPECT_FALSE(plain->Lbl_Heel->Visible());
  EXPECT_TRUE(boxes.Shown().empty());
}

// H30, a resistance of zero against an action (code 4): no value ("---", it formed no
// ratio) and OUT in red; the note on "---" for want of an action stays hidden.
TEST_F(ResultWindow, NoResistanceIsOut) {
  FileSpec f;
  f.method = 2;
  CaseSpec c = Case(0);
  c.lines[4].slide_code = 4;  // H30 rows use lines 4 and 5
  c.lines[4].turn_code = 5;
  f.cases = {c};
  auto w = Open(f);
  const auto& g = *w->grd1;
  EXPECT_EQ(g.CellText(3, 3), "---");
  EXPECT_EQ(g.CellText(3, 5), "OUT");
  EXPECT_EQ(g.CellForeColor(3, 5), plat::QBColor(12));
  EXPECT_NE(g.CellText(3, 6), "---");  // a negative resistance forms its ratio
  EXPECT_EQ(g.CellText(3, 8), "OUT");
  EXPECT_FALSE(w->Lbl_Fkt->Visible());
}

TEST_F(ResultWindow, InfillPullOutAndTickKeptAcrossTabs) {
  FileSpec f;
  f.points = 1;
  CaseSpec a = Case(0);
  a.infill = 1;
  CaseSpec b = Case(1);
  f.cases = {a, b};
  auto w = Open(f);
  ASSERT_TRUE(w->Chk_Snk->Enabled());
  w->Chk_Snk->Press();
  const auto& g = *w->grd1;
  EXPECT_EQ(g.CellText(3, 3), "---");
  EXPECT_EQ(g.CellText(3, 6), "1.300");  // pull-out, safety-factor line of variant 0
  EXPECT_EQ(g.CellText(3, 8), "OK");      // 1.3 against the required 1.2
  w->SSTabA->PressTab(1);
  EXPECT_EQ(w->Chk_Snk->Value(), 1);
  EXPECT_FALSE(w->Chk_Snk->Enabled());
  EXPECT_EQ(g.CellText(3, 6), "---");
  w->SSTabA->PressTab(0);
  EXPECT_EQ(g.CellText(3, 6), "1.300");
}

// A pull-out check without action: the engine's 0 is no value, "---" and no verdict, as the
// window shows a check not made; a value formed keeps it (H19 0.8 < 1.0, H30 0.7 ≦ 1.0).
TEST_F(ResultWindow, PullOutNotFormedShowsNoVerdict) {
  struct Row {
    int method;
    bool formed;
    const char *value, *verdict;
  };
  const Row rows[] = {{0, true, "1.300", "OK"}, {0, false, "---", "---"}, {1, true, "0.800", "OUT"},
                      {1, false, "---", "---"}, {2, true, "0.700", "OK"}, {2, false, "---", "---"}};
  for (const Row& r : rows) {
    FileSpec f;
    f.points = 1;
    f.method = r.method;
    CaseSpec a = Case(0);
    a.infill = 1;
    a.pullout_formed = r.formed;
    f.cases = {a};
    auto w = Open(f);
    w->Chk_Snk->Press();
    const auto& g = *w->grd1;
    EXPECT_EQ(g.CellText(3, 6), r.value) << r.method << r.formed;
    EXPECT_EQ(g.CellText(3, 7), r.method == 0 ? "1.20" : "1.00") << r.method << r.formed;
    EXPECT_EQ(g.CellText(3, 8), r.verdict) << r.method << r.formed;
  }
}

TEST_F(ResultWindow, WallBaseAndBearingGrids) {
  FileSpec f;
  f.sections = 2;
  CaseSpec a = Case(0, {1, 6});
  a.bearing_variants = 2;
  f.cases = {a};
  auto w = Open(f);
  const auto& g3 = *w->Grd3;
  EXPECT_EQ(g3.CellText(0, 0), "壁体底面反力");
  EXPECT_EQ(g3.CellText(2, 0), "-8.000");
  EXPECT_EQ(g3.CellText(3, 1), "301.000");
  EXPECT_EQ(g3.CellText(2, 5), "OK");  // 300 against 500
  const auto& g2 = *w->grd2;
  EXPECT_EQ(g2.Cols(), 25);  // a rock section adds the rock group
  EXPECT_EQ(g2.CellText(2, 0), "A");
  EXPECT_EQ(g2.CellText(4, 0), "B");
  EXPECT_EQ(g2.CellText(2, 2), "250.000");
  EXPECT_EQ(g2.CellText(2, 6), "OK");
  EXPECT_EQ(g2.CellText(4, 20), "250.000");  // rock group of section B
  // No row fills the clayey and improved groups: their columns go.
  EXPECT_EQ(g2.ColWidth(7), 0);
  EXPECT_EQ(g2.CellText(0, 7), "");
  EXPECT_EQ(g2.ColWidth(19), 720);
  EXPECT_TRUE(w->Label1[0]->Visible());

  w->Show();
  QApplication::processEvents();
  const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "tests";
  fs::create_directories(shots);
  w->Widget()->grab().save(QString::fromStdString((shots / "results_window.png").string()));
}

// Grd3's judgement: allowable 0, P1 0 (no reaction formed: "---" in black, a check not
// made, not OUT's red), P1 at the allowable.
TEST_F(ResultWindow, WallBaseJudgement) {
  struct Row {
    double p1, allow;
    const char* text4;
    const char* judge;
    int colour;
  };
  const Row rows[] = {{300, 0, "----- ", "---", 0}, {0, 500, "500.000", "---", 0},
                      {500, 500, "500.000", "OK", 9}, {500.001, 500, "500.000", "OUT", 12}};
  for (const Row& r : rows) {
    FileSpec f;
    f.cases = {Case(0)};
    std::vector<std::string> lines = VxmresLines(f);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == "   1" && lines[i + 1].rfind("  -8.000", 0) == 0) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f", -8.0, r.p1, 150.0, r.allow, 6.0);
        lines[i + 1] = buf;
      }
    WriteLines(dir / "VXMRES.DAT", lines);
    frmDispResult w(*m, dir.path());
    w.Load();
    EXPECT_EQ(w.Grd3->CellText(2, 4), r.text4);
    EXPECT_EQ(w.Grd3->CellText(2, 5), r.judge) << r.p1;
    EXPECT_EQ(w.Grd3->CellForeColor(2, 5), plat::QBColor(r.colour)) << r.p1;
  }
}

// A wall-bottom reaction the engine did not form (resultant outside the base, or negative):
// it writes P1, P2 and b of zero and leaves the sections unchecked (zeros). Its row shows
// "----" for the reaction and for the ground groups of its sections, not 0.000; the
// formed variant beside it keeps its values.
TEST_F(ResultWindow, ReactionNotFormedShowsDashes) {
  FileSpec f;
  CaseSpec a = Case(0, {2});
  a.bearing_variants = 2;
  f.cases = {a};
  std::vector<std::string> lines = VxmresLines(f);
  const std::string zeros = "   0.000,   0.000,   0.000,   0.000,   0.000";
  for (std::size_t i = 0; i + 3 < lines.size(); ++i)
    if (lines[i] == "   2" && lines[i + 1].rfind("  -8.000", 0) == 0) {
      lines[i + 1] = "  -8.000,   0.000,   0.000, 500.000,   0.000";
      lines[i + 3] = "1," + zeros + "," + zeros + "," + zeros + ",       0";
    }
  WriteLines(dir / "VXMRES.DAT", lines);
  frmDispResult w(*m, dir.path());
  w.Load();
  const auto& g3 = *w.Grd3;
  EXPECT_EQ(g3.CellText(2, 0), "-8.000");
  for (int col : {1, 2, 3}) EXPECT_EQ(g3.CellText(2, col), "----") << col;
  EXPECT_EQ(g3.CellText(2, 5), "---");
  EXPECT_EQ(g3.CellText(3, 1), "301.000");
  const auto& g2 = *w.grd2;
  for (int group : {0, 1}) {
    const int f0 = 6 * group + 1;
    for (int col = f0; col < f0 + 5; ++col) EXPECT_EQ(g2.CellText(2, col), "----") << col;
    EXPECT_EQ(g2.CellText(2, f0 + 5), "---");
    EXPECT_EQ(g2.ColWidth(f0), 720);
  }
  EXPECT_EQ(g2.CellText(3, 2), "251.000");
  EXPECT_EQ(g2.CellText(2, 13), "");  // the improved group, which sandy over clayey lacks
}

// VXMRES_T.DAT of two check points: cases 0 and 2, an anchor at point b of case 2.
std::vector<std::string> TsunamiLines() {
  return {"   2,   1,   0,\"t\"",
          "   0",
          "   3.000 , \"津波1\"",
          " [修正谷本式]",
          "1.000,-2.000,500.000,300.000,1.667,0,0.000,0.000,0.000,0,1.200",
          "2.000,-4.000,500.000,600.000,0.833,1,0.000,0.000,0.000,0,1.200",
          "   2",
          "   2.000 , \"津波3\"",
          "",
          "1.000,-2.000,0.000,0.000,0.000,2,0.00005,0.000,0.00005,0,1.200",
          "2.000,-4.000,500.000,600.000,0.833,1,700.000,600.000,1.167,1,1.200"};
}

TEST_F(ResultWindow, TsunamiTabAlone) {
  WriteLines(dir / "VXMRES_T.DAT", TsunamiLines());
  m->TsunamiTideLevels[0].Checked = 1;
  m->TsunamiTideLevels[2].Checked = 1;
  frmDispResult w(*m, dir.path());
  w.Load();
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(w.SSTabA->TabEnabled(i));
  EXPECT_TRUE(w.SSTabA->TabEnabled(16));
  EXPECT_EQ(w.SSTabA->Tab(), 16);
  EXPECT_FALSE(w.Label1[0]->Visible());
  const auto& g = *w.AGridT;
  EXPECT_EQ(g.Cols(), 12);
  EXPECT_EQ(g.Rows(), 17);
  EXPECT_EQ(g.CellText(0, 3), "転  倒(ケース1)");
  EXPECT_EQ(g.CellText(0, 6), "転  倒(ケース2)");
  EXPECT_EQ(g.MergedSpan(0, 1).cols, 2);
  EXPECT_EQ(g.CellText(2, 0), "a");
  EXPECT_EQ(g.CellText(3, 2), "-4.000");
  EXPECT_EQ(g.CellText(2, 3), "1.667");
  EXPECT_EQ(g.CellText(2, 5), "OK");
  EXPECT_EQ(g.CellText(3, 5), "OUT");
  EXPECT_EQ(g.CellText(2, 6), "");  // case 2 is off
  // 0.00005 counts as no anchor; code 2 formed no factor: "----", not its 0.000.
  EXPECT_EQ(g.CellText(2, 9), "----");
  EXPECT_EQ(g.CellText(2, 11), "---");
  EXPECT_EQ(g.CellText(3, 9), "1.167(0.833)");
  EXPECT_EQ(g.CellText(3, 11), "OUT");
  EXPECT_EQ(g.CellText(4, 0), "");
  EXPECT_TRUE(w.Lbl_AnkT->Visible());
  w.Show();
  QApplication::processEvents();
  const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "tests";
  fs::create_directories(shots);
  w.Widget()->grab().save(QString::fromStdString((shots / "results_tsunami_tab.png").string()));
}

// An anchored point whose factor without the anchor was not formed (its overturning
// moment -238.984, code 3): the brackets read "----", not the 0.000 of the file. A point
// without anchor tension (its anchored factor 0) shows the factor without it alone.
TEST_F(ResultWindow, TsunamiFactorNotFormedReadsDashesInItsBrackets) {
  WriteLines(dir / "VXMRES_T.DAT",
             {"   3,   1,   0,\"t\"", "   0", "   3.000 , \"津波1\"", " [修正谷本式]",
              "1.000,-2.000,500.000,-238.984,0.000,3,700.000,3.035,230.652,0,1.200",
              "2.000,-4.000,500.000,600.000,0.833,1,0.000,-5.000,0.00005,3,1.200",
              "3.000,-6.000,500.000,-10.000,0.000,2,700.000,600.000,1.167,1,1.200"});
  m->TsunamiTideLevels[0].Checked = 1;
  frmDispResult w(*m, dir.path());
  w.Load();
  const auto& g = *w.AGridT;
  struct Row {
    int row;
    const char* value;
    const char* judge;
  } rows[] = {{2, "230.652(----)", "OK"}, {3, "0.833", "OUT"}, {4, "1.167(----)", "OUT"}};
  for (const Row& r : rows) {
    EXPECT_EQ(g.CellText(r.row, 3), r.value) << r.row;
    EXPECT_EQ(g.CellText(r.row, 5), r.judge) << r.row;
  }
  EXPECT_TRUE(w.Lbl_AnkT->Visible());
}

TEST_F(ResultWindow, BothFilesOpenTheFirstCase) {
  WriteLines(dir / "VXMRES_T.DAT", TsunamiLines());
  FileSpec f;
  f.cases = {Case(4)};
  auto w = Open(f);
  EXPECT_EQ(w->SSTabA->Tab(), 4);
  EXPECT_TRUE(w->SSTabA->TabEnabled(16));
  w->SSTabA->PressTab(16);
  EXPECT_FALSE(w->Frame1->Visible());
  w->SSTabA->PressTab(4);
  EXPECT_EQ(w->grd1->CellText(3, 0), "a");
}

}  // namespace
}  // namespace results_test
