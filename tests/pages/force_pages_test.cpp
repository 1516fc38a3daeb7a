// The other-external-force (2), backwash-wave (3), embankment (7) and tsunami-condition (8)
// pages in the main window, on the offscreen platform with the example data set open
// (check points a at (1, -1.5) and b at (0, -12)); typing goes through the grids'
// UserEdit as a user's entry does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>

#include "geometry/figure_view.h"
#include "mainwindow/runs.h"
#include "page_window.h"
#include "pages/check_point_moves.h"
#include "pages/main_input_pages.h"
#include "platform/cp932.h"
#include "platform/vb.h"

namespace mwtest {
namespace {

constexpr const char* kMissingColumns =
    "検討点追加後、その他外力の設定が行われていません。\r\n"
    "その他外力の検討点考慮SWを確認して下さい。\r\n"
    "現時点では｢考慮しない｣となります。";

// Counts the repaints of the figure.
class CountingPages : public pages::MainInputPages {
 public:
  void PaintFigure(mainwindow::Form1& form, plat::Canvas& canvas) override {
    ++paints;
    MainInputPages::PaintFigure(form, canvas);
  }
  int paints = 0;
};

class ForcePages : public PageWindow<CountingPages> {
 protected:
  model::DesignModel& M() { return form->Model(); }
  plat::qt::InputGrid& Forces(int i) { return pages.external_forces.Aflg_gm9(i); }
};

// ---- page 2 -------------------------------------------------------------------------------

TEST_F(ForcePages, SwitchColumnsFollowTheCheckPointsAndTheirNotation) {
  mainwindow::Form1& f = OpenExample();
  struct Case {
    int points;
    int16_t notation;
    std::vector<std::string> headers;
  };
  const std::vector<Case> cases{{0, 0, {}}, {3, 0, {"a", "b", "c"}}, {3, 1, {"1", "2", "3"}}};
  for (const Case& c : cases) {
    M().CheckPointCount = static_cast<int16_t>(c.points);
    M().CheckPointNotation = c.notation;
    f.SelectPage(2);
    plat::qt::InputGrid& g = Forces(5);
    EXPECT_EQ(g.Cols(), 13 + c.points);
    for (int k = 0; k < c.points; ++k) {
      EXPECT_EQ(g.CellText(0, 13 + k), c.headers[k]);
      EXPECT_EQ(g.ColWidth(13 + k), 270);
    }
    EXPECT_EQ(g.CellText(0, 6), "M計算\r\nSW");
    EXPECT_EQ(g.CellText(0, 4), " Ｘ座標    (m)");
    EXPECT_EQ(g.ColWidth(1), 2490);
    EXPECT_EQ(g.RowHeight(0), 435);
    EXPECT_EQ(g.GridName(), "GAIRYOKU");
    f.SelectPage(4);
  }
  EXPECT_EQ(pages.external_forces.fra_gm9(9).Caption(), "任意潮位A 地震時");
  EXPECT_EQ(pages.external_forces.fra_gm9(12).Caption(), "任意潮位B 常  時");
}

TEST_F(ForcePages, FactorColumnsShowOnlyUnderH19AndHiddenOnesKeepTheirValues) {
  mainwindow::Form1& f = OpenExample();
  M().PartialFactorMethod = 0;
  model::OtherForceRow& row = M().OtherForceRows[0][0][0];
  row = {};
  row.Values = {10, 0, 1, 2};
  row.Factors = {1.0, 1.1, 1.2, 1.05, 0.9, 7};
  M().OtherForceRowCounts[0][0] = 1;
  f.SelectPage(2);
  for (int c = 9; c <= 12; ++c) EXPECT_FALSE(Forces(0).ColVisible(c));
  // A new row typed while the factor columns are hidden.
  Forces(0).SetCellText(2, 2, "5");
  f.SelectPage(4);
  EXPECT_EQ(M().OtherForceRowCounts[0][0], 2);
  EXPECT_EQ(M().OtherForceRows[0][0][0].Factors,
            (std::array<double, 6>{1.0, 1.1, 1.2, 1.05, 0.9, 7}));
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(M().OtherForceRows[1][0][0].Factors[j], 0.0);
  // The columns follow the method page 0 shows.
  f.SelectPage(0);
  pages.conditions.Opt_AGm(1).Press();
  f.SelectPage(2);
  for (int c = 9; c <= 12; ++c) EXPECT_TRUE(Forces(0).ColVisible(c));
  EXPECT_EQ(Forces(0).CellText(1, 11), "1.050");
}

// A set whose stored method does not fit its standard (H19 under the fishing-port standard)
// is shown as page 0's rules settle it, from the first look after the open: no factor
// column to type into, and the save writes the safety-factor method.
TEST_F(ForcePages, AnOpenedSetShowsTheMethodPageZeroSettles) {
  mainwindow::Form1& f = OpenExample();
  // The file as another program may write it: the model written as it is.
  model::DesignModel odd = M();
  odd.DesignStandard = 2;
  odd.PartialFactorMethod = 1;
  const fs::path odd_file = root / "data" / "odd.TJ3";
  ASSERT_TRUE(model::WriteDataFileTo(odd, odd_file, 0));
  boxes.Reset();
  f.OpenNamedFile(odd_file.string());
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_EQ(M().PartialFactorMethod, 1);  // as read, until page 0 is stored
  EXPECT_TRUE(pages.conditions.Opt_AGm(0).Value());
  f.SelectPage(2);
  for (int i : {0, 1, 5})
    for (int c = 9; c <= 12; ++c) EXPECT_FALSE(Forces(i).ColVisible(c)) << i << " " << c;
  // Storing every page, as a save or a run does, writes the method shown.
  f.CommitInputPages(-1);
  EXPECT_EQ(M().PartialFactorMethod, 0);
}

TEST_F(ForcePages, StoreKeepsRowsInUseInGridOrder) {
  mainwindow::Form1& f = OpenExample();
  M().CheckPointCount = 2;
  // Page 2 follows page 0's case boxes: only L.W.L. 常時 ticked there.
  for (int i = 0; i < 16; ++i) pages.conditions.Chk_KntPtn(i).SetValue(i == 0 ? 1 : 0);
  f.SelectPage(2);
  plat::qt::InputGrid& g = Forces(4);  // H.W.L. 常時: unticked, still stored
  EXPECT_FALSE(g.GridEnabled());
  EXPECT_FALSE(pages.external_forces.fra_gm9(4).Enabled());
  EXPECT_TRUE(Forces(0).GridEnabled());
  // row: name, V, H, X, Y, M-SW, MV, MH, switch a, switch b
  struct Row {
    const char* cells[10];
  };
  const Row rows[10] = {
      {{"", "", "", "", "", "", "", "", "", ""}},                              // 1 empty
      {{"  荷重A ", "12.5", "-3", "1", "2", "計算値", "99", "", "1", "0.5"}},  // 2 kept
      {{"名称だけ", "", "", "4", "5", "", "", "", "", ""}},                    // 3 name only
      {{"", "", "", "", "", "入力値", "", "7", "1.5", ""}},                    // 4 MH only
      {{"", "", "", "", "", "計算値", "7", "7", "1", "1"}},                    // 5 computed
      {{"", "0.0001", "-0.0001", "", "", "", "", "", "1", "1"}},               // 6 zero
      {{"", "0.00011", "", "", "", "計算値", "", "", "", ""}},                 // 7 counts
      {{"", "", "", "", "", "", "", "", "", ""}},
      {{"", "", "", "", "", "", "", "", "", ""}},
      {{"", "", "", "", "", "", "", "", "", ""}}};
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      const int col = c < 8 ? c + 1 : 13 + (c - 8);
      g.SetCellText(r + 1, col, rows[r].cells[c]);
    }
  f.SelectPage(4);
  EXPECT_EQ(boxes.Shown().size(), 0u);
  ASSERT_EQ(M().OtherForceRowCounts[1][0], 3);
  const model::OtherForceRow& a = M().OtherForceRows[0][1][0];
  EXPECT_EQ(a.Name, "荷重A");
  EXPECT_EQ(a.Values, (std::array<double, 4>{12.5, -3, 1, 2}));
  EXPECT_EQ(a.MomentInput, 0);
  EXPECT_EQ(a.MomentV, 99);  // kept also when computed
  EXPECT_EQ(a.CheckPointSwitches[0], 1);
  EXPECT_EQ(a.CheckPointSwitches[1], 0);  // 0.5 to the even neighbour
  const model::OtherForceRow& b = M().OtherForceRows[1][1][0];
  EXPECT_EQ(b.MomentInput, 1);
  EXPECT_EQ(b.MomentH, 7);
  EXPECT_EQ(b.CheckPointSwitches[0], 2);  // 1.5 to the even neighbour
  EXPECT_EQ(b.CheckPointSwitches[1], 0);  // empty
  const model::OtherForceRow& c = M().OtherForceRows[2][1][0];
  EXPECT_EQ(c.Values[0], 0.00011);
  EXPECT_EQ(c.MomentInput, 0);
  // After the next show the records are rows 1-3, the rows after them new ones.
  f.SelectPage(2);
  EXPECT_EQ(g.CellText(1, 0), "1");
  EXPECT_EQ(g.CellText(1, 1), "荷重A");
  EXPECT_EQ(g.CellText(1, 2), "12.500");
  EXPECT_EQ(g.CellText(2, 6), "入力値");
  EXPECT_EQ(g.CellText(3, 6), "計算値");
  EXPECT_EQ(g.CellText(3, 0), "3");
  EXPECT_EQ(g.CellText(4, 2), "");
}

// A force takes its moments from its point of action unless 入力値 is chosen: a new row
// starts at 計算値 (its moment cells locked), and a row with a force whose switch is blank
// is refused with the cell named, nothing stored.
TEST_F(ForcePages, ANewRowsMomentFollowsItsPointOfAction) {
  mainwindow::Form1& f = OpenExample();
  M().OtherForceRowCounts = {};
  f.SelectPage(2);
  for (int i : {0, 7, 15})
    for (int r = 1; r <= 10; ++r) {
      EXPECT_EQ(Forces(i).CellText(r, 6), "計算値") << i << " " << r;
      EXPECT_TRUE(Forces(i).CellLocked(r, 7));
      EXPECT_TRUE(Forces(i).CellLocked(r, 8));
    }
  struct Case {
    const char* name;
    const char* sw;
    int16_t stored;  // MomentInput; -1 refused
  };
  const Case cases[] = {{"as a new row starts", nullptr, 0},
                        {"entered chosen", "入力値", 1},
                        {"blank switch", "", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.SelectPage(4);
    M().OtherForceRowCounts = {};
    f.SelectPage(2);
    boxes.Reset();
    plat::qt::InputGrid& g = Forces(0);
    ASSERT_TRUE(g.UserEdit(2, 1, "W"));
    ASSERT_TRUE(g.UserEdit(2, 2, "20000"));
    ASSERT_TRUE(g.UserEdit(2, 4, "30"));
    ASSERT_TRUE(g.UserEdit(2, 5, "-12"));
    if (c.sw) g.SetCellText(2, 6, c.sw);
    boxes.Expect(plat::Answer::OK);
    pages.StoreExternalForces();
    if (c.stored < 0) {
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_EQ(boxes.Shown()[0].text,
                "L.W.L. 常  時 の 2 行目の「M計算SW」が設定されていません。\r\n"
                "計算値 or 入力値 を設定して下さい。（その他外力は保存されていません）");
      EXPECT_EQ(boxes.Shown()[0].title, "確認");
      EXPECT_EQ(M().OtherForceRowCounts[0][0], 0);
      continue;
    }
    EXPECT_EQ(boxes.Shown().size(), 0u);
    ASSERT_EQ(M().OtherForceRowCounts[0][0], 1);
    const model::OtherForceRow& row = M().OtherForceRows[0][0][0];
    EXPECT_EQ(row.Values, (std::array<double, 4>{20000, 0, 30, -12}));
    EXPECT_EQ(row.MomentInput, c.stored);
  }
}

// The saved data file: the new row's record carries 計算値 (0) after its four values; a
// record stored as 入力値 with no moments, from a file saved before, keeps 入力値.
TEST_F(ForcePages, TheSavedFileHoldsTheSwitchANewRowStartsWith) {
  mainwindow::Form1& f = OpenExample();
  const std::string before = SaveAs("before");
  f.SelectPage(2);
  plat::qt::InputGrid& g = Forces(0);
  ASSERT_TRUE(g.UserEdit(1, 1, "W"));
  ASSERT_TRUE(g.UserEdit(1, 2, "20000"));
  ASSERT_TRUE(g.UserEdit(1, 4, "30"));
  ASSERT_TRUE(g.UserEdit(1, 5, "-12"));
  ASSERT_TRUE(g.UserEdit(1, 14, "1"));  // considered at b
  f.SelectPage(4);
  const std::string after = SaveAs("after");
  // "#他外力", case 0: the count, the name, V H X Y, M計算SW 0 (計算値), MV MH, the factors
  // (the hidden H19 cells of a new row read 0), the fifteen switches (b's set).
  const std::string tag = *plat::ToCp932("#他外力") + "\r\n";
  const std::string record =
      "1\r\nW\r\n20000,0,30,-12,0,0,0,1,0,0,0,0\r\n0,1,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  // Everything else as before the row: case 0's count line gives way to its record.
  std::string expected = before;
  const std::size_t at = expected.find(tag);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(expected.substr(at + tag.size(), 3), "0\r\n");
  expected.replace(at + tag.size(), 3, record);
  EXPECT_EQ(after, expected);

  // A file saved before: its 入力値 record without moments reads back 入力値 and keeps 1.
  f.OpenNamedFile((root / "after" / "saved.TJ3").string());
  M().OtherForceRows[0][0][0].MomentInput = 1;
  f.SelectPage(2);
  EXPECT_EQ(Forces(0).CellText(1, 6), "入力値");
  f.SelectPage(4);
  EXPECT_EQ(M().OtherForceRows[0][0][0].MomentInput, 1);
}

TEST_F(ForcePages, AnAddedCheckPointGivesTheMessageOnceAndOnlyWithRows) {
  mainwindow::Form1& f = OpenExample();
  for (bool with_rows : {false, true}) {
    M().OtherForceRowCounts = {};
    f.SelectPage(2);
    if (with_rows) {
      Forces(0).SetCellText(1, 2, "1");
      Forces(3).SetCellText(1, 3, "2");
    }
    f.SelectPage(5);
    // Page 5 appends a point; the save stores every page, page 2's old grids included.
    ASSERT_TRUE(pages::RegisterCheckPoint(M(), 12, -6));
    boxes.Expect(plat::Answer::OK);
    pages.StoreExternalForces();
    if (with_rows) {
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_EQ(boxes.Shown()[0].text, kMissingColumns);
      EXPECT_EQ(boxes.Shown()[0].title, "確認");
      EXPECT_EQ(M().OtherForceRows[0][0][3].CheckPointSwitches[2], 0);
    } else {
      EXPECT_EQ(boxes.Shown().size(), 0u);
    }
    M().CheckPointCount = 2;
  }
}

TEST_F(ForcePages, AnInsertedCheckPointKeepsEveryForcesSwitches) {
  mainwindow::Form1& f = OpenExample();
  M().CheckPointCount = 2;
  model::OtherForceRow& row = M().OtherForceRows[0][0][0];
  row = {};
  row.Values = {5, 0, 0, 0};
  row.CheckPointSwitches[0] = 0;
  row.CheckPointSwitches[1] = 1;
  M().OtherForceRowCounts[0][0] = 1;
  f.SelectPage(2);
  // Page 5 inserts a point between a and b: the model's switches move with it.
  ASSERT_TRUE(pages::InsertCheckPoint(M(), 1, 11.5, -6));
  boxes.Expect(plat::Answer::OK);
  pages.StoreExternalForces();
  const auto& s = M().OtherForceRows[0][0][0].CheckPointSwitches;
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(s[1], 0);  // the new point
  EXPECT_EQ(s[2], 1);  // b keeps its switch
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(ForcePages, ASwitchOutsideSixteenBitsIsRefusedAndNothingIsStored) {
  mainwindow::Form1& f = OpenExample();
  M().CheckPointCount = 2;
  M().OtherForceRowCounts = {};
  f.SelectPage(2);
  const auto before = M().OtherForceRows;
  Forces(1).SetCellText(3, 2, "4");
  Forces(1).SetCellText(3, 14, "40000");
  boxes.Expect(plat::Answer::OK);
  pages.StoreExternalForces();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("L.W.L. 地震時 の 3 行目、検討点 b"), std::string::npos);
  EXPECT_EQ(M().OtherForceRowCounts[0][1], 0);
  EXPECT_EQ(M().OtherForceRows, before);
}

TEST_F(ForcePages, ANameCellRefusesACharacterTheFileCannotHold) {
  mainwindow::Form1& f = OpenExample();
  f.SelectPage(2);
  ASSERT_TRUE(Forces(0).UserEdit(1, 1, "防舷材"));
  boxes.Expect(plat::Answer::OK);
  ASSERT_TRUE(Forces(0).UserEdit(1, 1, "防舷材\U0001F600"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(Forces(0).CellText(1, 1), "防舷材");
}

TEST_F(ForcePages, AnEleventhForceIsAnnouncedAndDroppedAtTheStore) {
  mainwindow::Form1& f = OpenExample();
  for (int j = 0; j < 11; ++j) {
    M().OtherForceRows[j][0][0] = {};
    M().OtherForceRows[j][0][0].Values[0] = j + 1;
  }
  M().OtherForceRowCounts[0][0] = 11;
  boxes.Expect(plat::Answer::OK);
  f.SelectPage(2);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(Forces(0).CellText(10, 2), "10.000");
  f.SelectPage(4);
  EXPECT_EQ(M().OtherForceRowCounts[0][0], 10);
}

// ---- page 3 -------------------------------------------------------------------------------

TEST_F(ForcePages, BackwashDefaultsAndTheFormulaLayout) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = M();
  m.PressureFormula = 0;
  for (int i = 0; i < 4; ++i) {
    m.WaveHeights[i] = m.WavePeriods[i] = m.WaveLengths[i] = m.SeaLevelsA[i] = 0;
    m.SeaBedLevelsB[i] = 0;
    m.WaveLengthModes[i] = m.UpliftSwitches[i] = m.ResidualPressureSwitches[i] = 0;
    m.WaveHeightFactors[i] = 1.0;
  }
  f.SelectPage(3);
  pages::BackwashWavePage& p = pages.backwash;
  plat::qt::InputGrid& g = *p.Aflg_Fnami;
  EXPECT_EQ(p.PictureShown(), 6);
  EXPECT_EQ(g.ColWidth(3), 0);
  EXPECT_EQ(g.CellText(0, 2), "設計波高   HD(m)");
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(g.CellText(r, 3), "1.000");
    for (int c : {2, 5, 6, 7, 8}) EXPECT_EQ(g.CellText(r, c), "0.000");
    EXPECT_EQ(g.CellText(r, 4), "Tより計算");
    EXPECT_EQ(g.CellText(r, 9), "考慮する");
    EXPECT_EQ(g.CellText(r, 10), "考慮する");
  }
  EXPECT_EQ(g.CellText(1, 0), m.TideLevelNames[0]);
  const int narrow = g.Width();
  // Formula 2: the λ0 column opens and the grid widens by its 800 twips; typing is kept.
  g.SetCellText(2, 2, "3.5");
  p.opt_gm10(2).Press();
  EXPECT_EQ(p.PictureShown(), 11);
  EXPECT_EQ(g.ColWidth(3), 800);
  EXPECT_EQ(g.CellText(0, 2), "波高   H(m)");
  EXPECT_EQ(g.Width(), narrow + 800);
  EXPECT_EQ(g.CellText(2, 2), "3.5");
  p.opt_gm10(1).Press();
  EXPECT_EQ(p.PictureShown(), 7);
  EXPECT_EQ(g.Width(), narrow);
  f.SelectPage(4);
  EXPECT_EQ(m.PressureFormula, 1);
  EXPECT_EQ(m.WaveHeights[1], 3.5);
}

TEST_F(ForcePages, BackwashValuesPassThroughTheirPatterns) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = M();
  m.PressureFormula = 5;
  m.WaveHeights[0] = 2.34567;
  m.WaveHeightFactors[0] = 1.2;
  m.WaveLengthModes[1] = 3;
  m.WaveLengthModes[2] = 1;
  m.TideLevelNames[3] = "朔望平均";
  f.SelectPage(3);
  plat::qt::InputGrid& g = *pages.backwash.Aflg_Fnami;
  EXPECT_TRUE(pages.backwash.opt_gm10(2).Value());
  EXPECT_EQ(g.CellText(2, 4), "");
  EXPECT_EQ(g.CellText(4, 0), "朔望平均");
  // Locks by 波長SW: the period under L直接入力, the wavelength under Tより計算.
  EXPECT_TRUE(g.CellLocked(3, 5));
  EXPECT_FALSE(g.CellLocked(3, 6));
  EXPECT_TRUE(g.CellLocked(1, 6));
  EXPECT_FALSE(g.CellLocked(1, 5));
  g.SetCellText(3, 5, "8");
  g.SetCellText(3, 6, "90");
  g.SetCellText(4, 2, "");
  pages.backwash.opt_gm10(0).Press();
  f.SelectPage(4);
  EXPECT_EQ(m.PressureFormula, 0);
  EXPECT_EQ(m.WaveHeights[0], 2.346);
  EXPECT_EQ(m.WaveHeights[3], 0);
  EXPECT_EQ(m.WaveLengthModes[1], 1);
  EXPECT_EQ(m.WavePeriods[2], 8);
  EXPECT_EQ(m.WaveLengths[2], 90);
  for (int round = 0; round < 2; ++round) {
    f.SelectPage(3);
    f.SelectPage(4);
  }
  EXPECT_EQ(m.WaveHeightFactors[0], 1.2);  // kept under formula 0
}

// ---- page 7 -------------------------------------------------------------------------------

TEST_F(ForcePages, EmbankmentPointsReachTheModelAsTheyAreTyped) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = M();
  m.EmbankmentPointCount = 0;
  m.EmbankmentLayerCount = 0;
  m.GroundSurfaceShape = 1;
  f.SelectPage(7);
  pages::EmbankmentPage& p = pages.embankment;
  EXPECT_EQ(p.Aflg_mkj->Rows(), 17);
  EXPECT_EQ(p.Aflg_mkj->CellText(0, 1), "X");
  EXPECT_EQ(p.Aflg_mrd->CellText(0, 3), "γ'");
  EXPECT_EQ(p.Aflg_mkj->DataRows(), 0);
  const double before = f.View().MaxX;
  int paints = pages.paints;
  ASSERT_TRUE(p.Aflg_mkj->UserEdit(1, 1, "5"));
  EXPECT_EQ(pages.paints, paints + 1);
  ASSERT_TRUE(p.Aflg_mkj->UserEdit(1, 2, "2.5"));
  EXPECT_EQ(m.EmbankmentPointCount, 1);
  EXPECT_EQ(m.EmbankmentXs[0], 5);
  EXPECT_EQ(m.EmbankmentYs[0], 2.5);
  ASSERT_TRUE(p.Aflg_mkj->UserEdit(3, 1, "60"));
  EXPECT_EQ(m.EmbankmentPointCount, 3);
  EXPECT_EQ(m.EmbankmentXs[1], 0);  // the empty row inside is (0, 0)
  EXPECT_EQ(m.EmbankmentYs[1], 0);
  EXPECT_GE(f.View().MaxX, 60);  // refitted to take the new point in
  EXPECT_LT(before, 60);
  // Layers reach the model only with the store, and never repaint the figure.
  paints = pages.paints;
  p.Aflg_mrd->UserEdit(1, 1, "3.14159");
  p.Aflg_mrd->UserEdit(1, 2, "18");
  EXPECT_EQ(m.EmbankmentLayerCount, 0);
  EXPECT_EQ(pages.paints, paints);
  f.SelectPage(4);
  EXPECT_EQ(m.EmbankmentLayerCount, 1);
  EXPECT_EQ(m.EmbankmentLayerWeights[0], 18);
  m.EmbankmentLayerTops[0] = 3.14159;
  f.SelectPage(7);
  EXPECT_EQ(p.Aflg_mkj->CellText(1, 0), "1");
  EXPECT_EQ(p.Aflg_mkj->CellText(1, 2), "2.500");
  EXPECT_EQ(p.Aflg_mrd->CellText(1, 1), "3.142");
  p.StoreEmbankment();
  EXPECT_EQ(m.EmbankmentLayerTops[0], 3.142);
}

// A point or a layer typed below the last one reads at once as the rows a show fills in:
// its number in No., its values to the right; what the grids show after the next show is
// the same.
TEST_F(ForcePages, EmbankmentRowsTypedReadAsRowsShown) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = M();
  m.EmbankmentPointCount = 1;
  m.EmbankmentXs[0] = 12;
  m.EmbankmentYs[0] = 3;
  m.EmbankmentLayerCount = 0;
  m.GroundSurfaceShape = 1;
  f.SelectPage(7);
  pages::EmbankmentPage& p = pages.embankment;
  struct Typed {
    plat::qt::InputGrid* grid;
    int row, col;
    const char* text;
  } typed[] = {{p.Aflg_mkj.get(), 2, 1, "40"}, {p.Aflg_mkj.get(), 2, 2, "3"},
               {p.Aflg_mkj.get(), 3, 1, "60"}, {p.Aflg_mkj.get(), 3, 2, "0"},
               {p.Aflg_mrd.get(), 1, 1, "3"},  {p.Aflg_mrd.get(), 1, 2, "18"},
               {p.Aflg_mrd.get(), 1, 3, "10"}, {p.Aflg_mrd.get(), 2, 1, "0"},
               {p.Aflg_mrd.get(), 2, 2, "19"}, {p.Aflg_mrd.get(), 2, 3, "10.5"}};
  for (const Typed& t : typed) ASSERT_TRUE(t.grid->UserEdit(t.row, t.col, t.text)) << t.text;
  auto shown = [&] {
    std::vector<std::string> cells;
    for (plat::qt::InputGrid* g : {p.Aflg_mkj.get(), p.Aflg_mrd.get()})
      for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
          cells.push_back(g->CellText(r, c));
          if (!g->CellText(r, c).empty() && c > 0) {
            EXPECT_TRUE(g->Table()->item(r, c)->textAlignment() & Qt::AlignRight) << r << "," << c;
          }
        }
    return cells;
  };
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(p.Aflg_mkj->CellText(r, 0), std::to_string(r)) << r;
  EXPECT_EQ(p.Aflg_mkj->CellText(4, 0), "");
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(p.Aflg_mrd->CellText(r, 0), std::to_string(r)) << r;
  EXPECT_EQ(p.Aflg_mrd->CellText(3, 0), "");
  const std::vector<std::string> as_typed = shown();
  f.SelectPage(4);
  EXPECT_EQ(m.EmbankmentPointCount, 3);
  EXPECT_EQ(m.EmbankmentLayerCount, 2);
  f.SelectPage(7);
  EXPECT_EQ(shown(), as_typed);
}

// ---- page 8 -------------------------------------------------------------------------------

TEST_F(ForcePages, TsunamiDerivedLevelsAndLabels) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = M();
  m.TsunamiTideLevels[0] = {};
  m.TsunamiTideLevels[0].Level = 1.234;
  m.TsunamiTideLevels[0].Formula = 0;
  m.TsunamiTideLevels[0].Values = {2, 0, 1.1};
  m.TsunamiTideLevels[1] = m.TsunamiTideLevels[0];
  m.TsunamiTideLevels[1].Formula = 3;
  m.TsunamiTideLevels[1].Values = {0, 3, 1.1};
  m.TsunamiTideLevels[2].Formula = 9;
  f.View().WallTopY = 3.5;
  f.View().WallBaseY = -12;
  f.SelectPage(8);
  pages::TsunamiConditionsPage& p = pages.tsunami;
  plat::qt::FlexGrid& w = *p.FLG_TsuWtl;
  // 谷本式: η* = SWL + 3 ai = 1.234 + 6, level = SWL + 2 ai = 1.234 + 4.
  EXPECT_EQ(w.TextMatrix(1, 0), "7.234");
  EXPECT_EQ(w.TextMatrix(1, 1), "5.234");
  // 水工研式: no action height; level = SWL + η = 1.234 + 3.
  EXPECT_EQ(w.TextMatrix(2, 0), "----");
  EXPECT_EQ(w.TextMatrix(2, 1), "4.234");
  EXPECT_EQ(p.AFLG_Tsunami->CellText(3, 2), "");  // code 9
  EXPECT_EQ(p.Lbl_gm8(0).Caption(), "壁体天端高 \r\n  +3.500m");
  EXPECT_EQ(p.Lbl_gm8(1).Caption(), "壁体底面高 \r\n -12.000m");
  // Switching row 1 to 水工研式 rewrites its levels at once.
  ASSERT_TRUE(p.AFLG_Tsunami->UserEdit(1, 2, "水工研式"));
  EXPECT_EQ(w.TextMatrix(1, 0), "----");
  EXPECT_EQ(w.TextMatrix(1, 1), "1.234");
  f.View().WallTopY = -9999.9;
  f.View().WallBaseY = 9999.9;
  p.ShowTsunamiConditions();
  EXPECT_EQ(p.Lbl_gm8(0).Caption(), "壁体天端高 \r\n-9999.900m");
  EXPECT_EQ(p.Lbl_gm8(1).Caption(), "壁体底面高 \r\n+9999.900m");
  p.StoreTsunamiConditions();
  EXPECT_EQ(m.TsunamiTideLevels[2].Formula, 4);
}

TEST_F(ForcePages, TsunamiStoreFollowsTheFormula) {
  mainwindow::Form1& f = OpenExample();
  model::DesignModel& m = M();
  for (int i = 0; i < 5; ++i) {
    m.TsunamiTideLevels[i].Switch = 7;
    m.TsunamiTideLevels[i].OverflowValues = {2, 0.5, 8, 9};
    m.TsunamiTideLevels[i].Values = {1, 3, 1.5};
  }
  m.TsunamiTideLevels[0].Formula = 0;
  m.TsunamiTideLevels[1].Formula = 1;
  m.TsunamiTideLevels[2].Formula = 2;
  m.TsunamiBuoyancyMode = 2;
  f.SelectPage(8);
  pages::TsunamiConditionsPage& p = pages.tsunami;
  EXPECT_EQ(p.AFLG_Tsunami->CellText(2, 2), "修正谷本式");
  EXPECT_EQ(p.AFLG_Tsunami->CellText(3, 2), "静水圧差式");
  EXPECT_EQ(p.FLG_TsuWtl->TextMatrix(2, 1), vb::Format(m.TsunamiTideLevels[1].Level + 2, "0.000"));
  EXPECT_TRUE(p.Opt_gm8(1).Value());
  EXPECT_EQ(p.PictureShown(), 2);
  f.SelectPage(4);
  const auto& t = m.TsunamiTideLevels;
  // Tanimoto rows: η, U and CL zero, αI 1.1; the modified formula keeps its code.
  for (int i : {0, 1}) {
    EXPECT_EQ(t[i].Values, (std::array<double, 3>{1, 0, 1.1}));
    EXPECT_EQ(t[i].OverflowValues, (std::array<double, 4>{0, 0, 0, 0}));
  }
  EXPECT_EQ(t[1].Formula, 1);
  // 静水圧差式 keeps its five values; the aux values are 0 in slots 0-2 only.
  EXPECT_EQ(t[2].Formula, 2);
  EXPECT_EQ(t[2].Values, (std::array<double, 3>{1, 3, 1.5}));
  EXPECT_EQ(t[2].OverflowValues, (std::array<double, 4>{2, 0.5, 0, 0}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t[i].Switch, 0);
  EXPECT_EQ(t[3].Switch, 7);
  EXPECT_EQ(t[4].OverflowValues[2], 8);
  EXPECT_EQ(m.TsunamiBuoyancyMode, 1);
  // An overflow row stores ai 0 whatever column 3 shows.
  f.SelectPage(8);
  p.AFLG_Tsunami->SetCellText(1, 2, "水工研式");
  p.AFLG_Tsunami->SetCellText(1, 6, "2.5");
  p.Opt_gm8(0).Press();
  EXPECT_EQ(p.PictureShown(), 1);
  f.SelectPage(4);
  EXPECT_EQ(t[0].Formula, 3);
  EXPECT_EQ(t[0].Values, (std::array<double, 3>{0, 0, 1.1}));
  EXPECT_EQ(t[0].OverflowValues[0], 2.5);
  EXPECT_EQ(m.TsunamiBuoyancyMode, 0);
}

// ---- the four pages together --------------------------------------------------------------

TEST_F(ForcePages, TheExamplePassesThroughTheFourPagesUnchangedAndSavesWhatIsTyped) {
  mainwindow::Form1& f = OpenExample();
  const model::DesignModel before = M();
  for (int page : {2, 3, 7, 8, 4}) f.SelectPage(page);
  EXPECT_TRUE(M() == before);
  EXPECT_EQ(boxes.Shown().size(), 0u);

  f.SelectPage(2);
  Forces(0).UserEdit(1, 1, "係船柱");
  Forces(0).UserEdit(1, 3, "25");
  f.SelectPage(3);
  pages.backwash.Aflg_Fnami->UserEdit(1, 2, "1.8");
  M().GroundSurfaceShape = 1;
  f.SelectPage(7);
  pages.embankment.Aflg_mkj->UserEdit(1, 1, "12");
  pages.embankment.Aflg_mkj->UserEdit(1, 2, "3");
  pages.embankment.Aflg_mkj->UserEdit(2, 1, "40");
  pages.embankment.Aflg_mkj->UserEdit(2, 2, "3");
  pages.embankment.Aflg_mrd->UserEdit(1, 1, "3");
  Shot("PLOX_V6_page7.png");
  f.SelectPage(8);
  pages.tsunami.AFLG_Tsunami->UserEdit(1, 3, "1.5");
  f.SelectPage(2);
  const fs::path saved = root / "data" / "typed.TJ3";
  dialogs.Expect(saved.string());
  f.add_save->Press();
  ASSERT_TRUE(fs::exists(saved));
  const std::string bytes = ReadBytes(saved);
  const model::DesignModel typed = M();
  EXPECT_EQ(typed.OtherForceRowCounts[0][0], 1);
  EXPECT_EQ(typed.OtherForceRows[0][0][0].Name, "係船柱");
  EXPECT_EQ(typed.WaveHeights[0], 1.8);
  EXPECT_EQ(typed.EmbankmentPointCount, 2);
  EXPECT_EQ(typed.EmbankmentLayerCount, 1);
  EXPECT_EQ(typed.TsunamiTideLevels[0].Values[0], 1.5);

  f.OpenNamedFile(saved.string());
  for (int page : {2, 3, 7, 8, 4}) f.SelectPage(page);
  fs::create_directories(root / "again");
  const fs::path again = root / "again" / "typed.TJ3";
  dialogs.Expect(again.string());
  f.add_save->Press();
  EXPECT_EQ(ReadBytes(again), bytes);
}

// Every grid of the four pages shows a typed number in its column's format as soon as the
// cell is left, as the surcharge grid does, and a save writes what it shows: the data
// file is the same byte for byte as after the pages have been shown again from the model
// (a value of more decimals is stored as the three the grid shows).
TEST_F(ForcePages, ATypedNumberReadsInItsColumnsFormatAtOnceAndIsSavedSo) {
  mainwindow::Form1& f = OpenExample();
  M().GroundSurfaceShape = 1;  // the embankment page in use
  struct Case {
    int page;
    std::function<plat::qt::InputGrid&()> grid;
    int row, col;
    const char* typed;
    const char* shown;
  } cases[] = {
      {2, [&]() -> plat::qt::InputGrid& { return Forces(0); }, 1, 1, "係船柱", "係船柱"},
      {2, [&]() -> plat::qt::InputGrid& { return Forces(0); }, 1, 2, "3.0", "3.000"},
      {2, [&]() -> plat::qt::InputGrid& { return Forces(0); }, 1, 3, "-12.0", "-12.000"},
      {2, [&]() -> plat::qt::InputGrid& { return Forces(0); }, 1, 4, "2.34567", "2.346"},
      {2, [&]() -> plat::qt::InputGrid& { return Forces(0); }, 1, 9, "1.2", "1.20"},
      {3, [&]() -> plat::qt::InputGrid& { return *pages.backwash.Aflg_Fnami; }, 1, 2, "3.0",
       "3.000"},
      {3, [&]() -> plat::qt::InputGrid& { return *pages.backwash.Aflg_Fnami; }, 2, 7, "-12.0",
       "-12.000"},
      {3, [&]() -> plat::qt::InputGrid& { return *pages.backwash.Aflg_Fnami; }, 1, 5, "2.34567",
       "2.346"},
      {7, [&]() -> plat::qt::InputGrid& { return *pages.embankment.Aflg_mkj; }, 1, 1, "12.0",
       "12.000"},
      {7, [&]() -> plat::qt::InputGrid& { return *pages.embankment.Aflg_mkj; }, 1, 2, "-3.21987",
       "-3.220"},
      {7, [&]() -> plat::qt::InputGrid& { return *pages.embankment.Aflg_mrd; }, 1, 1, "3", "3.000"},
      {8, [&]() -> plat::qt::InputGrid& { return *pages.tsunami.AFLG_Tsunami; }, 1, 3, "1.5",
       "1.500"},
  };
  for (const Case& c : cases) {
    if (f.tab_no != c.page) f.SelectPage(c.page);
    ASSERT_TRUE(c.grid().UserEdit(c.row, c.col, c.typed)) << c.typed;
    EXPECT_EQ(c.grid().CellText(c.row, c.col), c.shown)
        << "page " << c.page << " (" << c.row << ", " << c.col << ")";
  }
  const std::string typed = SaveAs("typed");
  EXPECT_EQ(M().WavePeriods[0], 2.346);
  EXPECT_EQ(M().EmbankmentYs[0], -3.22);
  for (int page : {2, 3, 7, 8, 4}) f.SelectPage(page);
  for (const Case& c : cases) {
    f.SelectPage(c.page);
    EXPECT_EQ(c.grid().CellText(c.row, c.col), c.shown) << "shown again on page " << c.page;
  }
  EXPECT_EQ(SaveAs("shown"), typed);
  EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST_F(ForcePages, ScreenshotsOfTheFourPages) {
  mainwindow::Form1& f = OpenExample();
  f.SelectPage(2);
  Shot("PLOX_V6_page2.png");
  f.SelectPage(3);
  Shot("PLOX_V6_page3.png");
  pages.backwash.opt_gm10(1).Press();
  Shot("PLOX_V6_page3_formula1.png");
  f.SelectPage(8);
  Shot("PLOX_V6_page8.png");
}

}  // namespace
}  // namespace mwtest

namespace mwtest {
namespace {

// b's row of the first case (L.W.L. 常時) in 検討点毎の結果.CSV: V, MV, MH and Fo without
// passive resistance, ωなし.
struct PointResult {
  double V = 0, MV = 0, MH = 0, Fo = 0;
};
PointResult CaseOneAtB(const fs::path& csv) {
  const std::string text = plat::FromCp932Lossy(ReadBytes(csv));
  PointResult r;
  const std::size_t row = text.find(",b点(-12.000m 面),");
  EXPECT_NE(row, std::string::npos) << csv;
  if (row == std::string::npos) return r;
  std::vector<std::string> cells;
  std::string line = text.substr(row, text.find('\n', row) - row);
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
    cells.push_back(line.substr(start, comma - start));
  cells.push_back(line.substr(start));
  EXPECT_GE(cells.size(), 21u);
  if (cells.size() < 21) return r;
  return {std::stod(cells[2]), std::stod(cells[4]), std::stod(cells[5]), std::stod(cells[20])};
}

// The engine run: a force typed into a new row of L.W.L. 常時 (W, 鉛直力 20000 at X 30,
// Y -12, considered at a and b) adds its weight and V·x to b's resisting moment, the arm
// from b's toe at X 0; the overturning factor is MV / MH of the sums.
class ForceRun : public ForcePages {};

TEST_F(ForceRun, ANewRowsForceTurnsAboutTheToeWithItsArm) {
  const fs::path bin = QW_BIN_DIR;
  if (!fs::exists(bin / "ZEKCAL")) GTEST_SKIP() << "ZEKCAL is not built in " << bin;
  std::error_code ec;
  fs::copy(bin, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  ASSERT_FALSE(ec) << ec.message();
  WriteScript(folder / "ViewQEL2007", "exit 0");
  mainwindow::Form1& f = OpenMainWindow(&pages);
  const fs::path data = root / "data" / "caisson_quay_wall.TJ3";
  fs::copy_file(ExampleFile(), data);
  f.OpenNamedFile(data.string());
  mainwindow::RunCalculation(f);
  const PointResult without = CaseOneAtB(folder / "検討点毎の結果.CSV");
  ASSERT_GT(without.MH, 0);

  f.SelectPage(2);
  plat::qt::InputGrid& g = Forces(0);
  for (auto [col, text] : std::initializer_list<std::pair<int, const char*>>{
           {1, "W"}, {2, "20000"}, {4, "30"}, {5, "-12"}, {13, "1"}, {14, "1"}})
    ASSERT_TRUE(g.UserEdit(1, col, text));
  f.SelectPage(4);
  boxes.Reset();
  boxes.Expect(plat::Answer::No);  // the save prompt before the run
  mainwindow::RunCalculation(f);
  const PointResult with = CaseOneAtB(folder / "検討点毎の結果.CSV");

  constexpr double V = 20000, X = 30, toe_x = 0;
  EXPECT_NEAR(with.V, without.V + V, 5e-4);
  EXPECT_NEAR(with.MV, without.MV + V * (X - toe_x), 5e-3);
  EXPECT_NEAR(with.MH, without.MH, 5e-4);
  // 6.452 before the force; (13278.825 + 600000) / 2058.035 = 297.992 with it.
  EXPECT_NEAR(with.Fo, (without.MV + V * (X - toe_x)) / without.MH, 5e-4);
  EXPECT_GT(with.Fo, 290.0);
  f.close_sw = 0;
}

}  // namespace
}  // namespace mwtest
