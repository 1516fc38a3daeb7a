// The rules of the design-condition dialogs as plain functions: the entered
// earth-pressure tables, the passive-resistance rows, the H19 boxes, φ from N-values and
// its plot, and the external-force reductions.
#include "dialogs/logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/design_model.h"
#include "platform/canvas.h"

namespace {

using dialogs::EpCells;

// Clearing every CaseSelection row means a test sees only the earth-pressure cases it selects
// itself, whatever selection InitAllData makes.
std::unique_ptr<model::DesignModel> NewModel() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  for (auto& row : m->CaseSelection) row.fill(0);
  return m;
}

// One check point in slot p with the given action-point elevations.
void SetCheckPoint(model::DesignModel& m, int p, double y, std::vector<double> actions) {
  // Only the first actions.size() elevations are written and counted; an empty list gives a check
  // point without action points.
  model::CheckPoint& cp = m.CheckPoints[p];
  cp.State = 0;
  cp.Y = y;
  cp.ActionPointCount = static_cast<int16_t>(actions.size());
  for (std::size_t i = 0; i < actions.size(); ++i) cp.ActionPointYs[i] = actions[i];
  // The count only ever grows, so slots can be set in any order: setting slot 0 after slot 1
  // leaves it at 2.
  m.CheckPointCount = std::max<int16_t>(m.CheckPointCount, static_cast<int16_t>(p + 1));
}

// ---- Level rows split at the R.W.L. ----------------------------------------------

struct LevelCase {
  double rwl;
  std::vector<std::pair<double, double>> rows;  // upper, lower
};

// Three action points bound two levels. A residual water level strictly between two of them cuts
// that level in two: 0.5 lies between 2.0 and -1.0, which gives three rows. A level on a point,
// above the top or below the bottom cuts nothing.
TEST(EarthPressureLevels, ActionPointsSplitAtTheResidualWaterLevel) {
  const LevelCase cases[] = {
      {0.5, {{2.0, 0.5}, {0.5, -1.0}, {-1.0, -6.0}}},
      {-1.0, {{2.0, -1.0}, {-1.0, -6.0}}},  // exactly at an action point: no split
      {3.0, {{2.0, -1.0}, {-1.0, -6.0}}},
      {-7.0, {{2.0, -1.0}, {-1.0, -6.0}}},
  };
  for (const LevelCase& lc : cases) {
    SCOPED_TRACE(lc.rwl);
    auto m = NewModel();
    SetCheckPoint(*m, 0, -6.0, {2.0, -1.0, -6.0});
    SetCheckPoint(*m, 1, -6.0, {-6.0});  // one action point: no rows
    // The pressure cases run four to a tide: row 0, column 0 here is case 0, while row 1, column 0
    // in the next test is case 4.
    m->CaseSelection[0][0] = 1;
    m->ResidualWaterLevels[0] = lc.rwl;
    dialogs::InitPressureLevelTable(*m);
    const model::EarthPressureInputCase& e = dialogs::EpCase(*m, 0);
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(e.CheckPointCount, 2);
    // This must be an ASSERT, because the loop below compares stored rows that exist only when the
    // counts agree.
    ASSERT_EQ(e.LevelCounts[0], static_cast<int16_t>(lc.rows.size()));
    EXPECT_EQ(e.LevelCounts[1], 0);
    for (std::size_t k = 0; k < lc.rows.size(); ++k) {
      // The first index picks the column (2 upper level, 3 lower level), the second the
      // check-point slot, the third the row within that check point.
      EXPECT_EQ(e.IntensityTables[2][0][k], lc.rows[k].first);
      EXPECT_EQ(e.IntensityTables[3][0][k], lc.rows[k].second);
    }
    // Case 1 was not selected, so it is marked -1 and holds no check points.
    EXPECT_EQ(dialogs::EpCase(*m, 1).State, -1);
    EXPECT_EQ(dialogs::EpCase(*m, 1).CheckPointCount, 0);
  }
}

TEST(EarthPressureLevels, GridRowsAndLabels) {
  auto m = NewModel();
  SetCheckPoint(*m, 0, -6.0, {2.0, -1.0, -6.0});
  m->CaseSelection[1][0] = 1;
  m->TideLevels[1] = 1.5;
  m->ResidualWaterLevels[1] = 0.5;
  dialogs::InitPressureLevelTable(*m);
  // The intensity goes into row 1 after the table is built, so it must show up in the part below
  // the R.W.L., 0.5 to -1.0, as the fourth cell of that row.
  dialogs::EpCase(*m, 4).IntensityTables[0][0][1] = 12.5;
  const auto rows = dialogs::PressureLevelRows(*m, 4);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].text, "a\t0.500\t-1.000\t12.500\t0.000");
  EXPECT_EQ(rows[1].slot, 0);
  EXPECT_EQ(dialogs::RwlLabel(*m, 1), "検討潮位   1.500m\r\n残留水位   0.500m");
  EXPECT_EQ(dialogs::EpTabCaption(4), "HWL 常時");
  EXPECT_EQ(dialogs::EpTabCaption(15), "任意B 津波時");
  // Three rows are far fewer than 199, so 199 is the least number of rows the grid has.
  EXPECT_EQ(dialogs::PressureLevelGridRows(*m, 4), 199);
  // Fifteen check points of seventeen levels do not fit 199 rows: the grid grows.
  auto big = NewModel();
  for (int p = 0; p < 15; ++p) {
    std::vector<double> ys;
    // Seventeen elevations from 0 to -16 bound sixteen levels. The R.W.L. of -0.5 set below splits
    // the first, which makes 17 rows a point and 15 × 17 = 255 in all.
    for (int i = 0; i < 17; ++i) ys.push_back(-i);
    SetCheckPoint(*big, p, -16, ys);
  }
  big->CaseSelection[0][0] = 1;
  big->ResidualWaterLevels[0] = -0.5;
  dialogs::InitPressureLevelTable(*big);
  EXPECT_EQ(dialogs::EpCase(*big, 0).LevelCounts[0], 17);
  EXPECT_EQ(dialogs::PressureLevelGridRows(*big, 0), 15 * 17);
}

// ---- Storing and refusing rows ---------------------------------------------------

TEST(EarthPressureStore, RowsOfOneLetterStandTogether) {
  model::EarthPressureInputCase e{};
  e.State = 0;
  e.CheckPointCount = 2;
  const std::vector<EpCells> rows = {{"a", "2", "0.5", "10", "12"},
                                     {"a", "0.5", "-1", "12", "15"},
                                     {"", "9", "9", "9", "9"},  // no letter: skipped
                                     {"b", "-1", "-6", "abc", ""},
                                     {"b", "-6", "-8", "1", "2"}};
  // A false result means there is no message and the rows are accepted. The row without a letter
  // between "a" and "b" is not refused either.
  EXPECT_FALSE(dialogs::CheckEpRows(e, 0, rows, true));
  dialogs::StorePressureLevels(e, rows);
  EXPECT_EQ(e.LevelCounts[0], 2);
  EXPECT_EQ(e.LevelCounts[1], 2);
  // The cells after the letter are upper level, lower level and the two intensities, but they are
  // stored in columns 2, 3, 0 and 1. Index 1 is the second "a" row.
  EXPECT_EQ(e.IntensityTables[2][0][1], 0.5);
  EXPECT_EQ(e.IntensityTables[1][0][1], 15);
  EXPECT_EQ(e.IntensityTables[0][1][0], 0);  // letters only store 0
  EXPECT_EQ(e.IntensityTables[3][1][1], -8);
}

TEST(EarthPressureStore, RefusedRowsAreNamed) {
  model::EarthPressureInputCase e{};
  e.CheckPointCount = 2;
  std::vector<EpCells> many;
  // Eighteen rows is one more than a check point may have, so the refusal must name row 18 and not
  // the first row.
  for (int i = 0; i < 18; ++i) many.push_back({"a", "0", "0", "0", "0"});
  const struct {
    std::vector<EpCells> rows;
    bool level;
    const char* message;
  } cases[] = {
      {{{"a"}, {"b"}, {"a"}},
       true,
       "LWL 地震時 の 3 "
       "行目：検討点「a」の行が続いていません。同じ検討点の行は続けて入力して下さい。"},
      {{{"a"}, {"c"}}, true, "LWL 地震時 の 2 行目：検討点「c」はこのケースの検討点にありません。"},
      {{{"A"}}, false, "LWL 地震時 の 1 行目：検討点「A」はこのケースの検討点にありません。"},
      {many, true, "LWL 地震時 の 18 行目：検討点「a」の土圧作用レベルが 17 行を超えています。"},
  };
  // Case index 1 supplies the "LWL 地震時" in the messages, and rows are counted from 1. With two
  // check points only "a" and "b" belong to the case; the capital "A" is refused because letters
  // are matched by case.
  for (const auto& c : cases) {
    const auto message = dialogs::CheckEpRows(e, 1, c.rows, c.level);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, c.message);
  }
  // In check-point mode a returning letter overwrites its slot, as one row per letter.
  EXPECT_FALSE(dialogs::CheckEpRows(e, 1, {{"a"}, {"b"}, {"a"}}, false));
}

TEST(EarthPressureStore, PointForcesGoToTheirColumns) {
  model::EarthPressureInputCase e{};
  e.CheckPointCount = 2;
  // The cells arrive as H, V, MH, MV, while LoadValues keeps them as V, H, MV, MH, so each pair is
  // swapped on storing. The letter "b" selects slot 1.
  dialogs::StorePointForces(e, {{"b", "10", "20", "30", "40"}});
  EXPECT_EQ(e.LoadValues[1][1], 10);  // H
  EXPECT_EQ(e.LoadValues[0][1], 20);  // V
  EXPECT_EQ(e.LoadValues[3][1], 30);  // MH
  EXPECT_EQ(e.LoadValues[2][1], 40);  // MV
}

// ---- Passive resistance ----------------------------------------------------------

TEST(PassiveResistance, RowLabelsInBothNamingStyles) {
  auto m = NewModel();
  SetCheckPoint(*m, 0, -5.0, {});
  SetCheckPoint(*m, 1, -12.5, {});
  // The elevation is padded to seven characters, so " -5.000" and "-12.500" line up. Slots this
  // test does not set get the bare letter or number.
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 0), "a点 ( -5.000m)");
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 1), "b点 (-12.500m)");
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 2), "c");
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 14), "o");
  m->CheckPointNotation = 1;
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 0), "Sec.1 ( -5.000m)");
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 1), "Sec.2 (-12.500m)");
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 2), "Sec.3");
  EXPECT_EQ(dialogs::PassiveRowLabel(*m, 14), "Sec.15");
}

TEST(PassiveResistance, DefaultRowsAndSwConversion) {
  auto m = NewModel();
  EXPECT_EQ(dialogs::BackfillGridRow(*m, 3),
            "d\t0\t0.000\t0.000\t0.000\t18.000\t10.000\t40.000\t15.000\t0.000");
  EXPECT_EQ(dialogs::PassiveGridRow(*m, 0, 0),
            "a\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000\t0.000");
  // SW = shown value + 1, half to even.
  const struct {
    const char* cell;
    // The 1 is added before rounding: 1.5 + 1 = 2.5 goes to 2, and 2.5 + 1 = 3.5 goes to 4.
    // Rounding first would give 3 for the cell "1.5". Text that is no number reads as 0 and gives
    // 1.
    int sw;
  } sw[] = {{"1", 2}, {"0.5", 2}, {"1.5", 2}, {"2.5", 4}, {"abc", 1}, {"", 1}};
  for (const auto& c : sw) EXPECT_EQ(dialogs::BackfillSwFromCell(c.cell), c.sw) << c.cell;
  // The result has to fit a 16-bit integer: 40001 is refused with an empty result, while 32766 + 1
  // = 32767 just fits.
  EXPECT_FALSE(dialogs::BackfillSwFromCell("40000"));
  EXPECT_EQ(dialogs::BackfillSwFromCell("32766"), 32767);
}

// ---- H19 boxes -------------------------------------------------------------------

TEST(H19Factors, DefaultsShownInTheirPatterns) {
  auto m = NewModel();
  // Txt_Psfph boxes 0-3 and Txt_Psfmf box 0 of a new data set.
  EXPECT_EQ(dialogs::FormatPsfValue(dialogs::H19BoxValue(m->PsfH19, 1, 0), 0), "1.15");
  // Box k shows element k + 1 of its row, as element 0 has no box here. The second argument of
  // FormatPsfValue picks the pattern, and box 2 has three decimals.
  EXPECT_EQ(dialogs::FormatPsfValue(dialogs::H19BoxValue(m->PsfH19, 1, 1), 1), "1.30");
  EXPECT_EQ(dialogs::FormatPsfValue(dialogs::H19BoxValue(m->PsfH19, 1, 2), 2), "1.000");
  EXPECT_EQ(dialogs::FormatPsfValue(dialogs::H19BoxValue(m->PsfH19, 1, 3), 3), "1.15");
  EXPECT_EQ(dialogs::FormatPsfValue(dialogs::H19BoxValue(m->PsfH19, 0, 0), 0), "0.60");
  // Txt_Psfkh shows 照査用震度 and Txt_Psfaa 構造解析係数 (rows 13 and 12 of the table).
  EXPECT_EQ(&dialogs::H19BoxValue(m->PsfH19, 8, 4), &m->PsfH19.PsfH19Row13[5]);
  // Addresses are compared because many factors default to the same value, so equal numbers would
  // not prove that the right element was reached.
  EXPECT_EQ(&dialogs::H19BoxValue(m->PsfH19, 9, 5), &m->PsfH19.PsfH19Row12[6]);
  // The four-situation rows have no shift: box 3 is element 3.
  EXPECT_EQ(&dialogs::H19BoxValue(m->PsfH19, 18, 3), &m->PsfH19.PsfH19Rows4[6][3]);
  EXPECT_EQ(dialogs::H19FormatIndex(12, 2), 0);  // slice boxes always two decimals
  EXPECT_TRUE(dialogs::H19BoxDisabled(0, 1));
  EXPECT_FALSE(dialogs::H19BoxDisabled(0, 12));
  EXPECT_FALSE(dialogs::H19BoxDisabled(11, 10));
  EXPECT_TRUE(dialogs::H19BoxDisabled(11, 11));
  EXPECT_EQ(dialogs::ReformatNumberText("1.234", "0.00"), "1.23");
  EXPECT_EQ(dialogs::ReformatNumberText("-0.5", "0.00"), "-0.50");
  // Text that is no number comes back unchanged instead of turning into 0.
  EXPECT_EQ(dialogs::ReformatNumberText("abc", "0.00"), "abc");
}

// The sources and the cells to be overwritten start with different values, and the rest of the
// table is 0, so a derived cell that was not written cannot pass by chance.
TEST(H19Factors, DerivedRowsFollowTheirSources) {
  model::PsfH19Tables p{};
  p.PsfH19Row2[0] = 7;
  p.PsfH19Table4[0][3] = 1.05;
  p.PsfH19Table4[2][3] = 9;
  p.PsfH19Row13[5] = 1.3;
  p.PsfH19Row16[5] = 4;
  dialogs::FixH19DerivedRows(p);
  EXPECT_EQ(p.PsfH19Row2[0], 1.0);
  EXPECT_EQ(p.PsfH19Table5[3][0], 1.0);
  // Rows 1 to 3 of this table repeat row 0, so the 9 entered in row 2 is lost.
  for (int k = 1; k < 4; ++k) EXPECT_EQ(p.PsfH19Table4[k][3], 1.05);
  EXPECT_EQ(p.PsfH19Row14[5], 1.3);
  EXPECT_EQ(p.PsfH19Row15[5], 1.3);
  EXPECT_EQ(p.PsfH19Row16[5], 1.0);
  EXPECT_EQ(p.PsfH19Row16[16], 1.0);
}

// ---- φ from N-values -------------------------------------------------------------

model::PhiEstimation Profile(std::vector<std::array<double, 3>> rows) {
  model::PhiEstimation e{};
  dialogs::ClearFaiRecord(e);
  // The count includes row 0, the top of the profile, which is no layer itself: n rows describe n
  // - 1 layers.
  e.TableRowCount = static_cast<int16_t>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    e.TableColumns[i][dialogs::kFaiElevation] = rows[i][0];
    e.TableColumns[i][dialogs::kFaiN] = rows[i][1];
    e.TableColumns[i][dialogs::kFaiWeight] = rows[i][2];
  }
  return e;
}

// The expected values follow φ = 25 + 3.2 √(100 N / (σv' + 70)), rounded to 0.1, with σv' summed
// from the top down to the lower end of each layer.
TEST(FrictionAngle, LayersFromTheClosedForm) {
  auto m = NewModel();
  model::PhiEstimation e = Profile({{0, 0, 10}, {-5, 10, 10}, {-10, 20, 10}, {-12, 0, 10}});
  ASSERT_FALSE(dialogs::CalcFaiFromN(e, *m));
  const auto& t = e.TableColumns;
  // σv' = 5 × 10 = 50, φ = 25 + 3.2 √(1000 / 120) = 34.238 → 34.2.
  EXPECT_DOUBLE_EQ(t[1][dialogs::kFaiThickness], 5);
  EXPECT_DOUBLE_EQ(t[1][dialogs::kFaiSigma], 50);
  EXPECT_DOUBLE_EQ(t[1][dialogs::kFaiPhi], 34.2);
  // σv' = 100, φ = 25 + 3.2 √(2000 / 170) = 35.976 → 36.0.
  EXPECT_DOUBLE_EQ(t[2][dialogs::kFaiSigma], 100);
  EXPECT_DOUBLE_EQ(t[2][dialogs::kFaiPhi], 36.0);
  // N = 0 gives 25.0.
  EXPECT_DOUBLE_EQ(t[3][dialogs::kFaiSigma], 120);
  EXPECT_DOUBLE_EQ(t[3][dialogs::kFaiPhi], 25.0);
  // Means over three layers: (34.2 + 36.0 + 25.0) / 3 = 31.73 → 31.7, N 30 / 3 = 10.0.
  EXPECT_DOUBLE_EQ(dialogs::FaiMeanPhi(e), 31.7);
  // The top row is not counted: the divisor is 3, although the table has four rows.
  EXPECT_DOUBLE_EQ(dialogs::FaiMeanN(e), 10.0);
  EXPECT_DOUBLE_EQ(dialogs::FaiNSum(e), 30);
}

TEST(FrictionAngle, UndefinedLayerStopsAndChangesNothing) {
  auto m = NewModel();
  const struct {
    model::PhiEstimation e;
    const char* message;
  } cases[] = {
      {Profile({{0, 0, 10}, {-5, -1, 10}}),
       "1 層目（標高 -5.00m）のφが求められません。\r\nN値、標高、単位体積重量を確認して下さい。"},
      // Elevations rising downwards: σv' = -80, σv' + 70 below 0.
      {Profile({{0, 0, 10}, {2, 10, 10}, {8, 10, 10}}),
       "2 層目（標高 8.00m）のφが求められません。\r\nN値、標高、単位体積重量を確認して下さい。"},
  };
  for (const auto& c : cases) {
    // The calculation writes into its record, so it works on a copy and c.e stays as the reference
    // for the comparison below.
    model::PhiEstimation e = c.e;
    const auto message = dialogs::CalcFaiFromN(e, *m);
    ASSERT_TRUE(message);
    EXPECT_EQ(*message, c.message);
    // In the second case layer 1 can be solved (σv' = -20, so 50 under the root) and only layer 2
    // fails, yet not even layer 1's results may remain in the record.
    EXPECT_EQ(e, c.e);
  }
  model::PhiEstimation none = Profile({{0, 0, 10}});
  ASSERT_FALSE(dialogs::CalcFaiFromN(none, *m));
  // With no layers the calculation succeeds and the mean is 0, with no division by the layer
  // count.
  EXPECT_EQ(dialogs::FaiMeanPhi(none), 0);
}

TEST(FrictionAngle, PlotOfTheStatedProfile) {
  auto m = NewModel();
  model::PhiEstimation e = Profile({{0, 0, 10}, {-5, 10, 10}, {-10, 20, 10}});
  ASSERT_FALSE(dialogs::CalcFaiFromN(e, *m));
  dialogs::FaiAdoptedPhi(e) = 35;
  plat::RecordingCanvas p1(3855, 5295), p2(4815, 6015);
  dialogs::DrawFaiPlot(e, *m, p1, p2);
  // φ 30-40 over 3855 twips (385.5 per degree), elevation +5 to -15 over 5295 (264.75 per m).
  std::vector<std::string> lines;
  // Each call is flattened to one line of text, so the comparison covers the drawing order too and
  // a mismatch prints readably.
  for (const auto& c : p1.Calls()) {
    std::string l = c.op;
    for (long v : c.coords) {
      l += ' ';
      l += std::to_string(v);
    }
    l += " rgb";
    l += std::to_string(c.color);
    l += " w";
    l += std::to_string(c.width);
    lines.push_back(l);
  }
  const auto row = [](std::string head, int r, int g, int b, int w) {
    head += " rgb";
    head += std::to_string(plat::MakeRgb(r, g, b));
    head += " w";
    head += std::to_string(w);
    return head;
  };
  // Positions are cut to whole twips, not rounded: 10 × 264.75 = 2647.5 becomes 2647 and 4.2 ×
  // 385.5 = 1619.1 becomes 1619. The adopted φ comes last, so it lies over the grid line at the
  // same x.
  const std::vector<std::string> expected = {
      row("Cls", 0, 0, 0, 1),
      row("Line 0 1323 3855 1323", 220, 220, 220, 1),  // y = 0: 5 × 264.75
      row("Line 0 2647 3855 2647", 220, 220, 220, 1),  // y = -5
      row("Line 0 3971 3855 3971", 220, 220, 220, 1),  // y = -10
      row("Line 1927 0 1927 5295", 191, 191, 191, 1),  // φ = 35: 5 × 385.5
      row("Line 1619 2647 2313 3971", 0, 0, 0, 1),     // (34.2, -5) to (36.0, -10)
      row("PSet 1619 2647", 0, 0, 255, 4),
      row("PSet 2313 3971", 0, 0, 255, 4),
      row("Line 1927 0 1927 5295", 255, 0, 255, 2),  // adopted φ
  };
  EXPECT_EQ(lines, expected);
  // Labels on Picture2 (120 twips a byte, 240 a line on the recording canvas): elevations
  // right-aligned against x = 480 and centred on their line, φ centred over theirs.
  std::vector<std::string> labels;
  for (const auto& c : p2.Calls())
    if (c.op == "Print") {
      std::string l = c.text;
      l += '@';
      l += std::to_string(c.coords[0]);
      l += ',';
      l += std::to_string(c.coords[1]);
      labels.push_back(l);
    }
  // The plot's origin lies at (480, 360) on Picture2. Elevation labels end in a space that counts
  // towards their width: "-5 " is 360 wide and starts at 480 - 360 = 120, and its y is 2647 + 360
  // - 120 = 2887. For φ = 35, x is 1927 + 480 - 120 = 2287.
  const std::vector<std::string> expected_labels = {"5 @240,240",  "0 @240,1563", "-5 @120,2887",
                                                    "-10 @0,4211", "-15 @0,5535", "30@360,0",
                                                    "35@2287,0",   "40@4215,0"};
  EXPECT_EQ(labels, expected_labels);
}

TEST(FrictionAngle, PlotStaysEmptyWithoutASpreadOfPhi) {
  auto m = NewModel();
  // The three profiles have no layer, a single layer, and two layers that both come to 25.0
  // because N is 0. The calculation succeeds for each, but there is no range of φ to scale the
  // axis by.
  for (auto e : {Profile({{0, 0, 10}}), Profile({{0, 0, 10}, {-5, 10, 10}}),
                 Profile({{0, 0, 10}, {-5, 0, 10}, {-8, 0, 10}})}) {
    ASSERT_FALSE(dialogs::CalcFaiFromN(e, *m));
    plat::RecordingCanvas p1, p2;
    dialogs::DrawFaiPlot(e, *m, p1, p2);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(p1.Calls().size(), 1u);
    EXPECT_EQ(p1.Calls()[0].op, "Cls");
    EXPECT_EQ(p2.Calls().size(), 1u);
  }
}

// ---- External-force reduction ----------------------------------------------------

TEST(ForceReduction, StoreRules) {
  const dialogs::ReductionFrame base15{3.0, -15.0, true, true};
  const dialogs::ReductionFrame base_above{3.0, 1.0, true, true};
  const dialogs::ReductionFrame unknown{0, 0, false, false};
  // The flag becomes 1 only when the reduction is on, the factor does not count as 1, and the
  // upper level differs from the stored lower level. The lower level is raised to a known base
  // first, even when the reduction is off: upper -15 with lower -20 over a base of -15 ends up
  // equal and gives 0.
  const struct {
    const char* what;
    bool on;
    const char *factor, *upper, *lower;
    dialogs::ReductionFrame frame;
    int flag;
    double lower_stored;
  } cases[] = {
      {"factor 1", true, "1.0000", "0", "-10", base15, 0, -10},
      {"factor 0.99995", true, "0.99995", "0", "-10", base15, 0, -10},
      {"lower raised to the base", true, "0.5", "0", "-20", base15, 1, -15},
      {"upper at the raised lower", true, "0.5", "-15", "-20", base15, 0, -15},
      {"upper below lower stays on", true, "0.5", "-10.001", "-10", base15, 1, -10},
      {"upper above the crest", true, "0.5", "9", "-10", base15, 1, -10},
      {"off keeps its values", false, "0.5", "2", "-20", base15, 0, -15},
      {"defaults, base above 0", false, "1", "0", "0", base_above, 0, 1},
      {"unknown base: no raise", true, "0.5", "0", "-20", unknown, 1, -20},
      {"text reads 0", true, "abc", "1", "x", base15, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    model::ExternalForceReduction r{};
    dialogs::StoreReduction(r, c.on, c.factor, c.upper, c.lower, c.frame);
    EXPECT_EQ(r.Flag, c.flag);
    EXPECT_DOUBLE_EQ(r.LowerLevel, c.lower_stored);
    // The upper level is stored as entered and never limited: 9 stays 9 above a crest of 3.0.
    EXPECT_DOUBLE_EQ(r.UpperLevel, dialogs::ReadNumber(c.upper));
  }
  EXPECT_EQ(dialogs::ReductionLevelText(-12.5, true), "-12.500m");
  // When the level is not known the number is ignored and dashes are shown.
  EXPECT_EQ(dialogs::ReductionLevelText(9999.9, false), "---");
}

TEST(ForceReduction, FrameOfAModelWithoutBlocks) {
  auto m = NewModel();
  geometry::FigureView view;
  // Without blocks neither elevation can be found, which is the kind of frame that leaves the
  // lower level unraised in the table above.
  const dialogs::ReductionFrame f = dialogs::ReductionFrameOf(*m, view);
  EXPECT_FALSE(f.base_known);
  EXPECT_FALSE(f.crown_known);
}

}  // namespace
