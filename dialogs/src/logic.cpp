// The rules behind the design-condition dialogs.
#include "dialogs/logic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "model/fixed_text.h"
#include "model/rounding.h"
#include "platform/vb.h"

namespace dialogs {

// Converts between the text in the dialogs' boxes and grids and the numbers of the design model,
// and does the calculations the dialogs show. Entered earth pressures follow one path: a table is
// initialised for the selected cases, turned into tab-separated rows, checked by CheckEpRows and
// written back by the Store functions. Those functions index by the row's letter without a test of
// their own, so rows must pass the check first. Other functions map numbered text boxes to
// partial-factor tables, estimate and plot φ from N-values, and store force reductions. State
// lives in the caller's model or record.
double ReadNumber(const std::string& text) { return vb::Val(text); }

namespace {

// A text that begins with a number (after blanks), as the boxes tell number from text.
bool StartsWithNumber(const std::string& text) {
  // Blanks, one sign and one point may precede the first digit, so " -.5" counts as a number,
  // while "+ 5" and "-" do not. What follows that digit is not looked at.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::string Fmt3(double v) { return vb::Format(v, "0.000"); }

}  // namespace

std::string JoinCells(std::initializer_list<std::string> cells) {
  std::string row;
  for (const std::string& c : cells) {
    // Comparing addresses finds the first cell even when its text is empty or repeated later: {"",
    // "x"} gives a tab and then x, so columns keep their places.
    if (&c != cells.begin()) row += '\t';
    row += c;
  }
  return row;
}

std::string ReformatNumberText(const std::string& text, const char* pattern) {
  // Text without a leading number must leave here, because formatting what vb::Val makes of it
  // would replace what the user typed.
  if (!StartsWithNumber(text)) return text;
  return vb::Format(vb::Val(text), pattern);
}

// ---- Entered earth pressures -----------------------------------------------------

model::EarthPressureInputCase& EpCase(model::DesignModel& m, int c) {
  // A case number packs two indices: c / 4 picks the tide and c % 4 the situation. Case 6 is
  // [1][2], which EpTabCaption names "HWL 波圧時". c must lie in 0 to 15; nothing checks it here.
  return m.EarthPressureInputCases[c / 4][c % 4];
}
const model::EarthPressureInputCase& EpCase(const model::DesignModel& m, int c) {
  return m.EarthPressureInputCases[c / 4][c % 4];
}

std::string EpTabCaption(int c) {
  static const char* const tides[4] = {"LWL", "HWL", "任意A", "任意B"};
  static const char* const situations[4] = {"常時", "地震時", "波圧時", "津波時"};
  return std::string(tides[c / 4]) + " " + situations[c % 4];
}

namespace {

// Sets State and the slot count from the selection alone. An unselected case gets a count of 0, so
// SlotCount makes its row lists empty, while the values in its tables stay as they are.
void MarkCasesPresent(model::DesignModel& m) {
  for (int c = 0; c < kEpCases; ++c) {
    model::EarthPressureInputCase& e = EpCase(m, c);
    if (m.CaseSelection[c / 4][c % 4] == 1) {
      e.State = static_cast<int16_t>(c);
      e.CheckPointCount = m.CheckPointCount;
    } else {
      e.State = -1;
      e.CheckPointCount = 0;
    }
  }
}

// The stored count is clamped before it serves as a loop bound, so a count outside the record's
// range cannot index past the slots. LevelCount does the same for the rows of one slot.
int SlotCount(const model::EarthPressureInputCase& e) {
  return std::clamp<int>(e.CheckPointCount, 0, kEpSlots);
}
int LevelCount(const model::EarthPressureInputCase& e, int p) {
  return std::clamp<int>(e.LevelCounts[p], 0, kEpLevelRows);
}
std::string Letter(int p) { return std::string(1, static_cast<char>('a' + p)); }

}  // namespace

void InitPointForceTable(model::DesignModel& m) { MarkCasesPresent(m); }

// Rebuilds the upper and lower levels of each selected case from the check points' action points.
// Tables 0 and 1, the last two columns of the grid, are left alone.
void InitPressureLevelTable(model::DesignModel& m) {
  MarkCasesPresent(m);
  for (int c = 0; c < kEpCases; ++c) {
    model::EarthPressureInputCase& e = EpCase(m, c);
    if (e.State < 0) continue;
    const double w = m.ResidualWaterLevels[c / 4];
    for (int p = 0; p < SlotCount(e) && p < static_cast<int>(m.CheckPoints.size()); ++p) {
      const model::CheckPoint& cp = m.CheckPoints[p];
      // 17 points make at most 16 neighbouring pairs. With 0 or 1 point the loop below does not
      // run and the slot's count becomes 0.
      const int n = std::clamp<int>(cp.ActionPointCount, 0, 17);
      auto& upper = e.IntensityTables[2][p];
      auto& lower = e.IntensityTables[3][p];
      int k = 0;
      // Monotonic action points give at most 16 pairs and one split: 17 rows, the
      // record's limit; points that cross the water level again stop at the limit.
      for (int l = 0; l + 1 < n && k < kEpLevelRows; ++l) {
        const double y0 = cp.ActionPointYs[l], y1 = cp.ActionPointYs[l + 1];
        upper[k] = y0;
        // A pair that spans the residual water level becomes two rows that meet there: 2.0 to -1.0
        // with the level at 0.5 gives 2.0 to 0.5 and 0.5 to -1.0. The strict comparisons avoid a
        // row of zero height when the level equals an end, and the test on k keeps room for the
        // second row.
        if (y0 > w && w > y1 && k + 1 < kEpLevelRows) {
          lower[k] = w;
          ++k;
          upper[k] = w;
        }
        lower[k] = y1;
        ++k;
      }
      e.LevelCounts[p] = static_cast<int16_t>(k);
    }
  }
}

// The columns are letter, then tables 2, 3, 0 and 1. StorePressureLevels reads cells 1 to 4 back
// in that order, so the two must change together. The slot is also kept beside the text of each
// row.
std::vector<EpGridRow> PressureLevelRows(const model::DesignModel& m, int c) {
  const model::EarthPressureInputCase& e = EpCase(m, c);
  std::vector<EpGridRow> rows;
  for (int p = 0; p < SlotCount(e); ++p)
    for (int n = 0; n < LevelCount(e, p); ++n)
      rows.push_back(
          {JoinCells({Letter(p), Fmt3(e.IntensityTables[2][p][n]), Fmt3(e.IntensityTables[3][p][n]),
                      Fmt3(e.IntensityTables[0][p][n]), Fmt3(e.IntensityTables[1][p][n])}),
           p});
  return rows;
}

// One row per slot, with load values in the order 1, 0, 3, 2, which StorePointForces reverses.
std::vector<EpGridRow> PointForceRows(const model::DesignModel& m, int c) {
  const model::EarthPressureInputCase& e = EpCase(m, c);
  std::vector<EpGridRow> rows;
  for (int p = 0; p < SlotCount(e); ++p)
    rows.push_back({JoinCells({Letter(p), Fmt3(e.LoadValues[1][p]), Fmt3(e.LoadValues[0][p]),
                               Fmt3(e.LoadValues[3][p]), Fmt3(e.LoadValues[2][p])}),
                    p});
  return rows;
}

// The grid has at least 199 rows, which leaves blank ones for entry, and grows if the stored
// levels need more.
int PressureLevelGridRows(const model::DesignModel& m, int c) {
  return std::max<int>(199, static_cast<int>(PressureLevelRows(m, c).size()));
}
int PointForceGridRows(const model::DesignModel& m, int c) {
  return std::max(15, SlotCount(EpCase(m, c)));
}

std::string RwlLabel(const model::DesignModel& m, int t) {
  return "検討潮位 " + model::funFmtNum(m.TideLevels[t], 7, 3, 0, 0) + "m\r\n残留水位 " +
         model::funFmtNum(m.ResidualWaterLevels[t], 7, 3, 0, 0) + "m";
}

namespace {

// The slot a row's first cell names: its first byte counted from "a".
int RowSlot(const std::string& first) { return static_cast<unsigned char>(first[0]) - 'a'; }

}  // namespace

// Returns the message for the first bad row, or nullopt when all rows can be stored. Rows with an
// empty first cell are skipped but still counted, so the number in the message matches the grid.
// With level_mode off only the letter is checked, and a slot may then appear more than once.
std::optional<std::string> CheckEpRows(const model::EarthPressureInputCase& e, int c,
                                       const std::vector<EpCells>& rows, bool level_mode) {
  const int slots = SlotCount(e);
  std::vector<int> counts(kEpSlots, 0);
  std::vector<bool> closed(kEpSlots, false);
  int previous = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty() || rows[i][0].empty()) continue;
    const std::string where = EpTabCaption(c) + " の " + std::to_string(i + 1) + " 行目：";
    // Only the first byte counts. "A" gives -32 and is refused below; "c" gives 2 and is refused
    // when the case has two slots.
    const int q = RowSlot(rows[i][0]);
    if (q < 0 || q >= slots)
      return where + "検討点「" + rows[i][0] + "」はこのケースの検討点にありません。";
    if (!level_mode) continue;
    if (q != previous) {
      // A slot is closed once another letter follows it. For a, a, b, a the b closes slot 0, so
      // the last row is reported. StorePressureLevels depends on this, as it restarts at level 0
      // on each change of letter. A blank row does not end a run.
      if (closed[q])
        return where + "検討点「" + Letter(q) +
               "」の行が続いていません。同じ検討点の行は続けて入力して下さい。";
      if (previous >= 0) closed[previous] = true;
      previous = q;
    }
    // Counting before the comparison lets the 17th row of a slot through and stops the 18th, which
    // would lie beyond the tables.
    if (++counts[q] > kEpLevelRows)
      return where + "検討点「" + Letter(q) + "」の土圧作用レベルが 17 行を超えています。";
  }
  return std::nullopt;
}

// Writes runs of rows with the same letter, where p is the slot being filled and n its next level.
// The rows must have passed CheckEpRows in level mode.
void StorePressureLevels(model::EarthPressureInputCase& e, const std::vector<EpCells>& rows) {
  int p = 0, n = 0;
  for (const EpCells& row : rows) {
    if (row.empty() || row[0].empty()) continue;
    const int q = RowSlot(row[0]);
    // A new letter ends the run, so its count is stored before n restarts. Rows a, a, b store 2
    // for slot 0 here and 1 for slot 1 after the loop.
    if (q != p) {
      e.LevelCounts[p] = static_cast<int16_t>(n);
      n = 0;
      p = q;
    }
    // A row shorter than five cells is allowed; each missing cell is stored as 0.
    auto cell = [&](std::size_t k) { return k < row.size() ? ReadNumber(row[k]) : 0.0; };
    e.IntensityTables[2][q][n] = cell(1);
    e.IntensityTables[3][q][n] = cell(2);
    e.IntensityTables[0][q][n] = cell(3);
    e.IntensityTables[1][q][n] = cell(4);
    ++n;
  }
  // The last run has no following letter to close it, so its count is written here. Without filled
  // rows this sets slot 0 to 0.
  e.LevelCounts[p] = static_cast<int16_t>(n);
}

// The letter selects the slot, so row order does not matter, and when a letter is repeated the
// later row wins. Slots without a row keep their values.
void StorePointForces(model::EarthPressureInputCase& e, const std::vector<EpCells>& rows) {
  for (const EpCells& row : rows) {
    if (row.empty() || row[0].empty()) continue;
    const int q = RowSlot(row[0]);
    auto cell = [&](std::size_t k) { return k < row.size() ? ReadNumber(row[k]) : 0.0; };
    e.LoadValues[1][q] = cell(1);
    e.LoadValues[0][q] = cell(2);
    e.LoadValues[3][q] = cell(3);
    e.LoadValues[2][q] = cell(4);
  }
}

// ---- Passive resistance ----------------------------------------------------------

std::string PassiveRowLabel(const model::DesignModel& m, int p) {
  const bool sections = m.CheckPointNotation == 1;
  // p indexes CheckPoints before it is compared with the count, so it must be a valid index there
  // even for an unused row. Unused rows show the bare name: for p = 2 that is "Sec.3" or "c",
  // without a level.
  const bool used = m.CheckPoints[p].State >= 0 && p < m.CheckPointCount;
  std::string label = sections ? "Sec." + std::to_string(p + 1) : Letter(p);
  if (!used) return label;
  if (!sections) label += "点";
  return label + " (" + model::funFmtNum(m.CheckPoints[p].Y, 7, 3, 0, 0) + "m)";
}

// Nine cells: the label, then a pair of values for each of the four s. The row is passed back to
// JoinCells as its own first cell, which appends without disturbing the tabs already in it.
std::string PassiveGridRow(const model::DesignModel& m, int t, int p) {
  std::string row = PassiveRowLabel(m, p);
  for (int s = 0; s < 4; ++s)
    row = JoinCells({row, Fmt3(m.PassiveResistanceValues[0][t][s][p]),
                     Fmt3(m.PassiveResistanceValues[1][t][s][p])});
  return row;
}

std::string BackfillGridRow(const model::DesignModel& m, int p) {
  const model::PassiveResistanceRow& r = m.PassiveResistanceRows[p];
  // The grid shows the switch one lower than it is stored; BackfillSwFromCell adds the 1 back, so
  // a stored 1 is shown as 0 and read as 1.
  std::string row = JoinCells({PassiveRowLabel(m, p), vb::Format(r.Switch - 1, "0")});
  // Values is listed as 0, 2, 1, so a grid column does not equal the array index.
  for (double v : {r.Values[0], r.Values[2], r.Values[1], r.SoilValues[0], r.SoilValues[1],
                   r.SoilValues[2], r.SoilValues[3], r.ApparentSeismicCoefficient})
    row = JoinCells({row, Fmt3(v)});
  return row;
}

std::optional<int16_t> BackfillSwFromCell(const std::string& text) {
  try {
    // An overflow in the conversion becomes nullopt, so the caller can refuse the cell instead of
    // handling an exception.
    return vb::CInt(ReadNumber(text) + 1);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

// ---- H19 and H30 partial factors -------------------------------------------------

const char* const kH19ArrayNames[kH19Arrays] = {
    "Txt_Psfmf",  "Txt_Psfph",  "Txt_Psfpv",  "Txt_Psfwl", "Txt_Psfwrc", "Txt_Psfwnc", "Txt_Psfwsa",
    "Txt_Psfwet", "Txt_Psfkh",  "Txt_Psfaa",  "Txt_Psfpn", "Txt_Psfpu",  "Txt_PsfSqq", "Txt_PsfSww",
    "Txt_PsfSfi", "Txt_PsfScc", "Txt_PsfSaa", "Txt_PsfZs", "Txt_PsfZc"};

int H19ArrayBoxes(int array) { return array < kH19FactorArrays ? 16 : 4; }

// Returns a reference, so the same mapping serves reading and writing. Box i of a factor array is
// column i + 1, because FixH19DerivedRows holds column 0 at 1.0; the four-box arrays use i
// directly. Arrays 3 and 8 reach only Table4[0] and Row13, whose dependent rows are filled by that
// function.
double& H19BoxValue(model::PsfH19Tables& p, int array, int i) {
  switch (array) {
    case 0:
      return p.PsfH19Row1[i + 1];
    case 1:
      return p.PsfH19Row2[i + 1];
    case 2:
      return p.PsfH19Row3[i + 1];
    case 3:
      return p.PsfH19Table4[0][i + 1];
    case 4:
    case 5:
    case 6:
    case 7:
      return p.PsfH19Table5[array - 4][i + 1];
    case 8:
      return p.PsfH19Row13[i + 1];
    case 9:
      return p.PsfH19Row12[i + 1];
    case 10:
      return p.PsfH19Row17[i + 1];
    case 11:
      return p.PsfH19Row18[i + 1];
    default:
      return p.PsfH19Rows4[array - kH19FactorArrays][i];
  }
}

bool H19BoxDisabled(int array, int i) {
  auto in = [i](std::initializer_list<int> set) {
    for (int k : set)
      if (k == i) return true;
    return false;
  };
  // Some cases list the disabled boxes and others, with the !, the enabled ones. In array 0 only
  // boxes 0, 4, 8 and 12 are open; in array 1 only box 6 is closed. Numbers are box indices, one
  // below the table column.
  switch (array) {
    case 0:
      return !in({0, 4, 8, 12});
    case 1:
    case 3:
      return i == 6;
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
      return in({3, 6, 7, 11, 15});
    case 8:
      return !in({4, 5, 7});
    case 9:
      return in({2, 3, 6, 7, 10, 11, 14, 15});
    case 10:
      return !in({8, 9, 10, 11});
    case 11:
      return !in({8, 9, 10});
    default:
      return false;
  }
}

// Every fourth box, starting with index 2, shows three decimals: 1.05 is "1.050" at index 6 and
// "1.05" at index 5. H19FormatIndex passes 0 for the four-box arrays, which keeps them at two
// decimals.
std::string FormatPsfValue(double value, int format_index) {
  return vb::Format(value, format_index % 4 == 2 ? "0.000" : "0.00");
}

int H19FormatIndex(int array, int i) { return array < kH19FactorArrays ? i : 0; }

// Run this after the boxes have been stored, since it copies from rows they edit. Earlier, the
// dependent rows would keep the previous factors.
void FixH19DerivedRows(model::PsfH19Tables& p) {
  for (auto* row : {&p.PsfH19Row1, &p.PsfH19Row2, &p.PsfH19Row3, &p.PsfH19Row12, &p.PsfH19Row13,
                    &p.PsfH19Row14, &p.PsfH19Row15, &p.PsfH19Row16, &p.PsfH19Row17, &p.PsfH19Row18})
    (*row)[0] = 1.0;
  for (int k = 0; k < 4; ++k) {
    p.PsfH19Table4[k][0] = 1.0;
    p.PsfH19Table5[k][0] = 1.0;
  }
  // Columns 1 to 16 match the 16 boxes of a factor array. Whatever Table4[1] to [3], Row14, Row15
  // and Row16 held there is overwritten.
  for (int s = 1; s <= 16; ++s) {
    for (int k = 1; k < 4; ++k) p.PsfH19Table4[k][s] = p.PsfH19Table4[0][s];
    p.PsfH19Row14[s] = p.PsfH19Row13[s];
    p.PsfH19Row15[s] = p.PsfH19Row13[s];
    p.PsfH19Row16[s] = 1.0;
  }
}

const char* const kH30ArrayNames[kH30Arrays] = {"Txt_PsfGr",     "Txt_PsfGs",     "Txt_PsfMm",
                                                "Txt_PsfSnkGr",  "Txt_PsfSnkGs",  "Txt_PsfSnkMm",
                                                "Txt_PsfSijSMm", "Txt_PsfSijNMm", "Txt_PsfBspGr",
                                                "Txt_PsfBspGs",  "Txt_PsfBspMm"};

int H30ArrayBoxes(int array) { return array < 3 ? 8 : 4; }

// The eight-box arrays are stored as pairs, so box 5 is [2][1]. The four-box arrays use the box
// index as it is.
double& H30BoxValue(model::PsfH30Tables& p, int array, int i) {
  switch (array) {
    case 0:
      return p.PsfH30GammaR[i / 2][i % 2];
    case 1:
      return p.PsfH30GammaS[i / 2][i % 2];
    case 2:
      return p.PsfH30M[i / 2][i % 2];
    case 3:
      return p.PsfH30InfillGammaR[i];
    case 4:
      return p.PsfH30InfillGammaS[i];
    case 5:
      return p.PsfH30InfillM[i];
    case 6:
      return p.PsfH30MbSand[i];
    case 7:
      return p.PsfH30MbClay[i];
    case 8:
      return p.PsfH30BishopGammaR[i];
    case 9:
      return p.PsfH30BishopGammaS[i];
    default:
      return p.PsfH30BishopM[i];
  }
}

// ---- Friction angle from SPT N-values --------------------------------------------

void ClearFaiRecord(model::PhiEstimation& e) {
  for (auto& row : e.TableColumns) {
    row.fill(0.0);
    // The weight is set after the fill, which would otherwise leave it at 0. TableRowCount is not
    // changed.
    row[kFaiWeight] = 10.0;
  }
  FaiCommonWeight(e) = 10.0;
  e.TableValuesB.fill(0.0);
  e.TableValuesC.fill(0.0);
}

// Row 0 is the top elevation with σv' = 0, and each later row closes one layer. The work is done
// on a copy, so a refused row returns its message and leaves e as it was.
std::optional<std::string> CalcFaiFromN(model::PhiEstimation& e, const model::DesignModel& m) {
  model::PhiEstimation r = e;
  const int n = std::clamp<int>(r.TableRowCount, 0, static_cast<int>(r.TableColumns.size()));
  double phi_sum = 0, n_sum = 0;
  if (n > 0) r.TableColumns[0][kFaiSigma] = 0;
  for (int i = 1; i < n; ++i) {
    auto& row = r.TableColumns[i];
    const auto& above = r.TableColumns[i - 1];
    // Elevations are expected to fall: from 5.0 to 3.0 with a weight of 10 the thickness is 2.0
    // and σv' grows by 20.
    row[kFaiThickness] = above[kFaiElevation] - row[kFaiElevation];
    // The rounded σv' is carried to the next layer.
    row[kFaiSigma] =
        model::funRound(m, above[kFaiSigma] + row[kFaiThickness] * row[kFaiWeight], 0.01, 0);
    const double divisor = row[kFaiSigma] + 70;
    // Keeps a negative value out of the square root and a zero out of the division. i is also the
    // layer number for the message, since row 0 is no layer.
    if (row[kFaiN] < 0 || divisor <= 0)
      return std::to_string(i) + " 層目（標高 " + vb::Format(row[kFaiElevation], "0.00") +
             "m）のφが求められません。" + "\r\n" + "N値、標高、単位体積重量を確認して下さい。";
    // With N = 10 and σv' = 30 the root is of 1000 / 100, so φ is 25 + 3.2 × 3.162 = 35.12 before
    // rounding.
    row[kFaiPhi] = model::funRound(m, 25 + 3.2 * std::sqrt(100 * row[kFaiN] / divisor), 0.1, 0);
    phi_sum += row[kFaiPhi];
    n_sum += row[kFaiN];
  }
  FaiPhiSum(r) = phi_sum;
  FaiNSum(r) = n_sum;
  // n rows hold n - 1 layers, hence the divisor; layers of 35.1 and 32.3 average 33.7. With fewer
  // than two rows the means are 0 instead of a division by zero.
  FaiMeanPhi(r) = n >= 2 ? model::funRound(m, phi_sum / (n - 1), 0.1, 0) : 0;
  FaiMeanN(r) = n >= 2 ? model::funRound(m, n_sum / (n - 1), 0.1, 0) : 0;
  e = r;
  return std::nullopt;
}

void DrawFaiPlot(const model::PhiEstimation& e, const model::DesignModel& m, plat::Canvas& picture1,
                 plat::Canvas& picture2) {
  // Both canvases are cleared before the early returns, so no earlier plot remains when there is
  // nothing to draw.
  picture1.Cls();
  picture2.Cls();
  const int n = std::clamp<int>(e.TableRowCount, 0, static_cast<int>(e.TableColumns.size()));
  if (n < 2) return;
  const auto& t = e.TableColumns;
  // φ is searched from row 1 because row 0 has none, while the elevations below include row 0.
  double phi_min = t[1][kFaiPhi], phi_max = t[1][kFaiPhi];
  for (int i = 1; i < n; ++i) {
    phi_min = std::min(phi_min, t[i][kFaiPhi]);
    phi_max = std::max(phi_max, t[i][kFaiPhi]);
  }
  double low = t[0][kFaiElevation], high = t[0][kFaiElevation];
  for (int i = 0; i < n; ++i) {
    low = std::min(low, t[i][kFaiElevation]);
    high = std::max(high, t[i][kFaiElevation]);
  }
  // Also true for a single layer, whose smallest and largest φ are the same; the canvases then
  // stay blank.
  if (phi_max - phi_min < 0.0001) return;

  // Lower bounds towards the smaller multiple of 5, upper bounds towards the larger.
  auto lower = [&](double v) { return model::funRound(m, v, 5, v > 0.0001 ? 1 : 2); };
  auto upper = [&](double v) { return model::funRound(m, v, 5, v > 0.0001 ? 2 : 1); };
  // The 2.5 margin keeps points off the frame: φ from 31.2 to 38.4 gives an axis from 25 to 45,
  // and elevations from -8 to 3 give -15 to 10.
  const double x0 = lower(phi_min - 2.5), x1 = upper(phi_max + 2.5);
  const double y0 = lower(low - 2.5), y1 = upper(high + 2.5);
  constexpr double kW = 3855, kH = 5295, kLeft = 480, kTop = 360;
  const double fx = (x1 - x0) / kW, fy = (y1 - y0) / kH;
  auto tx = [&](double x) { return (x - x0) / fx; };
  // Canvas y grows downwards, so the highest elevation y1 maps to 0 and y0 to kH.
  auto ty = [&](double y) { return (y1 - y) / fy; };

  picture1.SetDrawWidth(1);
  picture1.SetForeColor(plat::MakeRgb(220, 220, 220));
  // Lines run one step inside the frame: between 10 and -15 they fall at 5, 0, -5 and -10.
  for (double y = y1 - 5;; y -= 5) {
    picture1.Line(0, ty(y), kW, ty(y));
    if (!(y - 5 > y0)) break;
  }
  picture1.SetForeColor(plat::MakeRgb(191, 191, 191));
  for (double x = x0 + 5;; x += 5) {
    picture1.Line(tx(x), 0, tx(x), kH);
    if (!(x + 5 < x1)) break;
  }

  picture2.SetForeColor(plat::MakeRgb(0, 0, 0));
  // Unlike the grid lines, the labels include both ends. They are shifted by kLeft and kTop
  // because picture2 has margins around the plot area.
  for (double y = y1; y >= y0; y -= 5) {
    const std::string text = vb::Format(y, "0") + " ";
    picture2.SetCurrentX(kLeft - picture2.TextWidth(text));
    picture2.SetCurrentY(kTop + ty(y) - picture2.TextHeight(text) / 2);
    picture2.Print(text);
  }
  for (double x = x0; x <= x1; x += 5) {
    const std::string text = vb::Format(x, "0");
    picture2.SetCurrentX(kLeft + tx(x) - picture2.TextWidth(text) / 2);
    picture2.SetCurrentY(kTop - 1.5 * picture2.TextHeight(text));
    picture2.Print(text);
  }

  picture1.SetForeColor(plat::MakeRgb(0, 0, 0));
  // A segment needs two layers, so it starts at row 2; the dots drawn afterwards start at row 1
  // and lie over the line.
  for (int i = 2; i < n; ++i)
    picture1.Line(tx(t[i - 1][kFaiPhi]), ty(t[i - 1][kFaiElevation]), tx(t[i][kFaiPhi]),
                  ty(t[i][kFaiElevation]));
  picture1.SetDrawWidth(4);
  picture1.SetForeColor(plat::MakeRgb(0, 0, 255));
  for (int i = 1; i < n; ++i) picture1.PSet(tx(t[i][kFaiPhi]), ty(t[i][kFaiElevation]));
  picture1.SetDrawWidth(2);
  picture1.SetForeColor(plat::MakeRgb(255, 0, 255));
  const double adopted = e.TableValuesC[2];
  picture1.Line(tx(adopted), 0, tx(adopted), kH);
  picture1.SetDrawWidth(1);
}

// ---- External-force reduction ----------------------------------------------------

ReductionFrame ReductionFrameOf(const model::DesignModel& m, const geometry::FigureView& view) {
  // SetFigureExtents works on copies, so the caller's view and model stay unchanged.
  geometry::FigureView fitted = view;
  auto copy = std::make_unique<model::DesignModel>(m);
  geometry::SetFigureExtents(fitted, *copy);
  ReductionFrame f;
  // SetFigureExtents leaves its starting bounds where no block or embankment point lies.
  f.crown_known = fitted.CrownY > -9999.0;
  f.base_known = fitted.WallBaseY < 9999.0;
  f.crown = fitted.CrownY;
  f.base = fitted.WallBaseY;
  return f;
}

std::string ReductionLevelText(double level, bool known) {
  return known ? vb::Format(level, "0.000") + "m" : "---";
}

void StoreReduction(model::ExternalForceReduction& r, bool reduced, const std::string& factor,
                    const std::string& upper, const std::string& lower, const ReductionFrame& f) {
  r.Flag = reduced ? 1 : 0;
  r.Factor = ReadNumber(factor);
  r.UpperLevel = ReadNumber(upper);
  r.LowerLevel = ReadNumber(lower);
  // The lower level is raised to the base only if the base is known; otherwise f.base is just a
  // starting bound.
  if (f.base_known && r.LowerLevel < f.base) r.LowerLevel = f.base;
  if (std::abs(r.Factor - 1) < 0.0001) r.Flag = 0;
  // Tested after the raise above: upper 1.0 and lower 0.5 with a base at 1.0 leave no range, so
  // the flag is cleared. Factor and levels stay stored.
  if (std::abs(r.UpperLevel - r.LowerLevel) < 0.0001) r.Flag = 0;
}

}  // namespace dialogs
