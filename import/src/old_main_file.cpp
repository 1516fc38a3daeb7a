// The main file of an older data set (.TJ2, .TJK), the order in which the set's files
// are read, the fix-ups between them and the error steps with their boxes.
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "import/old_data_set.h"
#include "old_items.h"
#include "platform/message.h"

namespace importer {
namespace {

using namespace detail;
using model::DesignModel;
using model::OtherForceRow;

constexpr int kOtherForceRows = 10;

// The size of f.Values sets how many reals are consumed, so changing that array in the model would
// change how the files are read.
void ForceRow(OldItems& in, OtherForceRow& f) {
  f.Name = in.Trimmed();
  for (double& v : f.Values) v = in.D();
}

// ---- M1-M42: every version

void ReadFirstBlock(OldItems& in, DesignModel& m) {
  // ReadSet puts 2000 here for a .TJ2, whose first item is its real version. A .TJK has no such
  // item and starts directly with the title; its version is settled in ReadMainFile.
  if (m.FileVersion == 2000) m.FileVersion = in.I();
  m.Title = in.Trimmed();
  in.I(m.LegacyCaseCodesA, 3);
  in.I(m.LegacyCaseCodesB, 3);
  m.JobName = in.Trimmed();
  m.DesignStandard = in.I();
  m.SeismicCaseOn = in.I();
  in.D(m.LegacyTideLevels, 8);
  m.LegacyCaseSwitch1 = in.I();
  m.ApparentSeismicMethod = in.I();
  in.D(m.SeismicCoefficients, 8);
  m.SoilLayerMode = in.I();
  // Here and at the other bare reads, an item is consumed only to stay in step with the layout.
  in.I();
  m.LegacyCaseSwitch2 = in.I();
  m.WaterUnitWeight = in.D();
  in.I();
  in.D();
  m.GroundSectionCount = in.Count(0, 5, "地盤区間数");
  m.BlockCount = in.Count(0, model::kBlockSlots, "ブロック数");
  m.CheckPointCount = in.Count(0, 15, "検討点数");
  for (int s = 0; s < 2; ++s) m.OtherForceRowCounts[0][s] = in.Count(0, kOtherForceRows, "他外力数");
  // These are the indices in file order. Factors 3 and 4 come in the backwash block and 5 only
  // from version 3018, so a loop over 0 to 7 would misplace them.
  for (int k : {0, 1, 2, 6, 7})
    for (int s = 0; s < 2; ++s) m.SafetyFactors[s][k] = in.D();
  in.D(m.SurchargeXmins, 4);
  in.D(m.SurchargeXmaxs, 4);
  // The situation is the outer loop: four intensities for situation 0, then four for situation 1,
  // at the first tide level only. The other levels are filled by later records or defaults.
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 4; ++i) m.SurchargeIntensities[i][0][s] = in.D();
  m.SurfaceSlopeAngle = in.D();
  in.D(m.SingleLayerPhis, 16);
  in.D(m.SingleLayerDeltas, 16);
  in.D(m.SingleLayerSeismicDeltas, 16);
  in.D(m.SingleLayerWetWeights, 16);
  in.D(m.SingleLayerSubmergedWeights, 16);
  for (int k = 0; k < 5; ++k) {
    model::GroundSection& g = m.GroundSections[k];
    g.GroundType = in.I();
    for (double* v : {&g.GammaA, &g.GammaASub, &g.GammaB, &g.GammaBSub, &g.Ds1, &g.Ds2, &g.Dn1,
                      &g.Dn2, &g.ShapeFactor, &g.NGamma, &g.Nq, &g.Phi, &g.MeanN})
      *v = in.D();
    g.PhiFormula = in.I();
    g.ClayCohesionGrowth = in.D();
    g.ClayCohesion = in.D();
    in.D(g.ScpValues, 7);
  }
  // Three rows per situation are stored whatever the count says. Later versions repeat the forces
  // in longer tables, which then replace these.
  for (int s = 0; s < 2; ++s)
    for (int j = 0; j < 3; ++j) ForceRow(in, m.OtherForceRows[j][0][s]);
  m.EmbankmentPointCount = in.Count(0, 16, "盛土点数");
  in.D(m.EmbankmentXs, 16);
  in.D(m.EmbankmentYs, 16);
  in.D(m.EmbankmentValuesA, 16);
  in.D(m.EmbankmentValuesB, 16);
  for (int k = 0; k < 2; ++k) m.DimensionLineCounts[k] = in.Count(0, 50, "寸法線点数");
  for (int k = 0; k < 2; ++k) in.D(m.DimensionLineXs[k], 50);
  for (int k = 0; k < 2; ++k) in.D(m.DimensionLineYs[k], 50);
}

// ---- C1-C25: the backwash block

void ReadBackwashBlock(OldItems& in, DesignModel& m) {
  // Comes directly after the first block. The version must be set before the call, since it
  // decides whether the part after the ground sections is read.
  model::LegacyWaveRecordRec& w = m.LegacyWaveRecord;
  m.BackwashCaseOn = in.I();
  m.PressureFormula = in.I();
  w.Switch = in.I();
  in.I(w.Switches, 3);
  in.D(w.Levels, 4);
  for (auto& name : w.Names) name = in.Line();
  // The older fields: the model keeps the ones its upgrades touch.
  w.Reals[0] = in.D();
  w.Reals[1] = in.D();
  in.SkipD(2);
  w.Value = in.D();
  w.Kind = in.I();
  w.TideNames[0] = in.Line();
  w.TideNames[1] = in.Line();
  in.Line();
  in.Line();
  in.I(m.WaveLengthModes, 4);
  in.I(m.UpliftSwitches, 4);
  in.I(m.ResidualPressureSwitches, 4);
  in.D(m.WaveHeights, 4);
  in.D(m.WavePeriods, 4);
  in.D(m.WaveLengths, 4);
  in.D(m.SeaLevelsA, 4);
  in.D(m.SeaBedLevelsB, 4);
  for (int c = 0; c < 15; ++c)
    for (int e : {0, 3, 1, 4}) m.ToePoints[c][e] = in.D();
  for (int k = 0; k < 5; ++k) {
    m.GroundSections[k].GammaC = in.D();
    m.GroundSections[k].GammaCSub = in.D();
  }
  // A .TJK, set to 1130 by then, ends its block here; the items below exist from 2000 on.
  if (m.FileVersion < 2000) return;
  m.DynamicWaterPressure = in.I();
  for (int k : {3, 4})
    for (int s = 0; s < 2; ++s) m.SafetyFactors[s][k] = in.D();
  in.D(m.SingleLayerSaturatedWeights, 16);
  m.OtherForceRowCounts[0][2] = in.Count(0, kOtherForceRows, "他外力数");
  for (int j = 0; j < 3; ++j) ForceRow(in, m.OtherForceRows[j][0][2]);
}

// ---- G1-G37: records gated by version

// Loads 0-2 (G11) or 3-4 (G25): ends, then the intensities at L.W.L., H.W.L. and A.
void ReadSurchargeLoad(OldItems& in, DesignModel& m, int i) {
  m.SurchargeXmins[i] = in.D();
  m.SurchargeXmaxs[i] = in.D();
  for (int t = 0; t < 3; ++t)
    for (int s = 0; s < 3; ++s) m.SurchargeIntensities[i][t][s] = in.D();
}

// The nine cases of the later layouts: tide level c div 3, situation c mod 3.
template <class F>
void ForNineCases(F f) {
  for (int c = 0; c < 9; ++c) f(c / 3, c % 3);
}

void ReadG2(OldItems& in, DesignModel& m) {
  // The middle index is the tide level and the last the situation: first H.W.L. for situations 0
  // and 1, then the backwash situation 2 at L.W.L. The normal L.W.L. values are already in from
  // the first block.
  for (int i = 0; i < 3; ++i) m.SurchargeIntensities[i][1][0] = in.D();
  for (int i = 0; i < 3; ++i) m.SurchargeIntensities[i][1][1] = in.D();
  for (int i = 0; i < 3; ++i) m.SurchargeIntensities[i][0][2] = in.D();
  m.LegacyCaseSwitch3 = in.I();
  m.CrownLevel = in.D();
  for (int k = 0; k < 5; ++k) m.GroundSections[k].ClayReferenceLevel = in.D();
  for (int k = 0; k < 5; ++k) m.GroundSections[k].ScpValues[7] = in.D();
  for (int k = 2; k < 5; ++k) m.DimensionLineCounts[k] = in.Count(0, 50, "寸法線点数");
  for (int k = 2; k < 5; ++k) in.D(m.DimensionLineXs[k], 50);
  for (int k = 2; k < 5; ++k) in.D(m.DimensionLineYs[k], 50);
  m.GroundSurfaceShape = in.I();
  m.EmbankmentLayerCount = in.Count(0, 3, "盛土層数");
  // Only the layers counted are in the file here, unlike the fixed-length arrays of the first
  // block.
  for (int k = 0; k < m.EmbankmentLayerCount; ++k) {
    m.EmbankmentLayerTops[k] = in.D();
    m.EmbankmentLayerWeights[k] = in.D();
    m.EmbankmentLayerSubmergedWeights[k] = in.D();
  }
  for (int16_t* v : {&m.EarthForceMethod, &m.ResidualLevelContinuity, &m.NegativeVerticalForce,
                     &m.MultiSurchargeOmega, &m.ResidualPressureBottom, &m.NegativeEccentricityReaction,
                     &m.NegativeEccentricitySpread, &m.BackSpreadAngle, &m.SecondLayerReaction,
                     &m.LegacyArbitraryTideRule, &m.LegacyTideDigits, &m.NegativeUplift})
    *v = in.I();
  in.I(m.LegacyCaseFlags, 4);
  m.SurchargeOnWallCalc = in.I();
  m.SurchargeOnWallCalc2 = in.I();
  m.EarthPressureMode = in.I();
  m.CrownLevelMode = in.I();
  m.TideTrialOn = in.I();
  m.TideTrialPitch = in.D();
}

void DefaultG2(DesignModel& m) {
  m.CrownLevelFromFigure = 1;
  // Without values of their own, the loads at H.W.L. repeat those at L.W.L., and the backwash
  // situation takes the intensity of situation 0. An intensity of 10 in situation 0 at L.W.L. thus
  // also appears at H.W.L. and in backwash.
  for (int i = 0; i < 3; ++i) {
    m.SurchargeIntensities[i][1][0] = m.SurchargeIntensities[i][0][0];
    m.SurchargeIntensities[i][1][1] = m.SurchargeIntensities[i][0][1];
    m.SurchargeIntensities[i][0][2] = m.SurchargeIntensities[i][0][0];
  }
  // The braces assign the whole array, so the fifth flag is passed back in to keep its value.
  m.LegacyCaseFlags = {1, 1, 0, 0, m.LegacyCaseFlags[4]};
  m.SurchargeOnWallCalc = m.SurchargeOnWallCalc2 = 0;
  m.EarthPressureMode = 0;
  m.CrownLevelMode = 0;
}

// The H19 arrays numbered 1-12 in the older files.
std::span<double> PsfArray(model::PsfH19Tables& h, int n, int row = 0) {
  // The row matters only for arrays 4 and 5, which are tables; the others ignore it. The numbers
  // do not follow the names in the model: 6 is Row12 and 12 is Row18.
  switch (n) {
    case 1: return h.PsfH19Row1;
    case 2: return h.PsfH19Row2;
    case 3: return h.PsfH19Row3;
    case 4: return h.PsfH19Table4[row];
    case 5: return h.PsfH19Table5[row];
    case 6: return h.PsfH19Row12;
    case 7: return h.PsfH19Row13;
    case 8: return h.PsfH19Row14;
    case 9: return h.PsfH19Row15;
    case 10: return h.PsfH19Row16;
    case 11: return h.PsfH19Row17;
    default: return h.PsfH19Row18;
  }
}

void ReadOtherForceCounts9(OldItems& in, DesignModel& m) {
  ForNineCases([&](int t, int s) { m.OtherForceRowCounts[t][s] = in.Count(0, kOtherForceRows, "他外力数"); });
}

// Reads the records that successive versions added to the end of the file, in ascending order of
// version. Where a later version repeats an earlier table in a fuller form, both are read and the
// later one overwrites. Records that are not there mostly leave a default behind, so that the
// model does not depend on the age of the file. Moving a gate breaks every record after it.
bool ReadGated(OldItems& in, DesignModel& m) {
  const int v = m.FileVersion;
  // Read only from version n and while the file goes on.
  auto gate = [&](int n) { return v >= n && !in.AtEof(); };
  bool tidesConverted = false;
  // These first two tests look at the version alone: a file that claims 2133 or 2200 and ends here
  // is a fault, whereas from 2203 on a missing tail is accepted.
  if (v >= 2133) {
    m.DynamicPressureGroundMode = in.I();
    m.DynamicPressureGroundLevel = in.D();
  }
  if (v >= 2200) {
    ReadG2(in, m);
    m.CrownLevelFromFigure = 0;
  } else {
    DefaultG2(m);
  }
  m.CheckPointNotation = gate(2203) ? in.I() : 0;
  if (gate(2204)) {
    // The five cases are the three situations at L.W.L. and situations 0 and 1 at H.W.L.: c = 3 is
    // tide level 1, situation 0. All ten rows of each case are stored, whatever its count.
    const int t_of[5] = {0, 0, 0, 1, 1}, s_of[5] = {0, 1, 2, 0, 1};
    for (int c = 0; c < 5; ++c)
      m.OtherForceRowCounts[t_of[c]][s_of[c]] = in.Count(0, kOtherForceRows, "他外力数");
    for (int c = 0; c < 5; ++c)
      for (int j = 0; j < kOtherForceRows; ++j) ForceRow(in, m.OtherForceRows[j][t_of[c]][s_of[c]]);
  }
  m.EmbankmentFailureAngle = gate(2204) ? in.I() : 0;
  if (gate(2300)) {
    for (int k = 0; k < 5; ++k) {
      model::GroundSection& g = m.GroundSections[k];
      g.FishingPortBearingMethod = in.I();
      // The code 2 of the older files is carried on as 1.
      if (g.FishingPortBearingMethod == 2) g.FishingPortBearingMethod = 1;
      in.D(g.FishingPortDistances, 4);
    }
  } else {
    for (int k = 0; k < 5; ++k) {
      m.GroundSections[k].FishingPortBearingMethod = 0;
      m.GroundSections[k].FishingPortDistances.fill(0.0);
    }
  }
  for (int k = 0; k < 5; ++k) {
    model::GroundSection& g = m.GroundSections[k];
    // The gate is asked anew for each section, so a file that ends after two sections still gives
    // the other three their defaults.
    if (gate(2301)) {
      in.D(g.FishingPortTs, 4);
      g.NqGammaRule = in.I();
    } else {
      g.FishingPortTs.fill(0.0);
      g.NqGammaRule = 0;
    }
  }
  model::PsfH19Tables& h = m.PsfH19;
  if (gate(3002)) {
    m.RoundingRule = in.I();
    m.PartialFactorMethod = in.I();
    struct Line {
      int array, row;
    };
    // The order in which the file lists the arrays, six values a line: array 10 stands between 3
    // and 4, and 9 comes before 8. Sorting this table would put the factors into the wrong rows.
    const Line lines[] = {{1, 0}, {2, 0}, {3, 0}, {10, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3},
                          {5, 0}, {5, 1}, {5, 2}, {6, 0}, {7, 0}, {9, 0}, {8, 0}};
    for (const Line& l : lines) in.D(PsfArray(h, l.array, l.row), 6);
  }
  if (gate(3003)) {
    in.D(PsfArray(h, 11), 6);
    in.D(PsfArray(h, 12), 6);
  }
  if (gate(3004)) {
    m.ReactionWidthMode = in.I();
    m.ReactionWidth = in.D();
    for (int k = 0; k < 5; ++k) m.GroundSections[k].NFactorSource = in.I();
  } else {
    m.ReactionWidthMode = 0;
    m.ReactionWidth = 0;
    for (int k = 0; k < 5; ++k) m.GroundSections[k].NFactorSource = 0;
  }
  if (gate(3005)) {
    for (int t = 0; t < 3; ++t)
      for (int s = 0; s < 3; ++s) m.CaseSelection[t][s] = in.I();
    in.D(m.TideLevels, 3);
    in.D(m.ResidualWaterLevels, 3);
    for (int t = 0; t < 3; ++t) m.TideLevelNames[t] = in.Line();
    for (int i = 0; i < 3; ++i) ReadSurchargeLoad(in, m, i);
  } else {
    // Works on the older tide levels and the backwash record read above, so it must come after
    // both blocks. It also runs for a file of 3005 or later that ends before this record.
    ConvertOldTides(m);
    tidesConverted = true;
    // One backwash surcharge and no level A below 3005: the levels a backwash case may
    // move to take the intensities they had at L.W.L.
    for (int i = 0; i < 3; ++i) {
      for (int s = 0; s < 3; ++s) m.SurchargeIntensities[i][2][s] = m.SurchargeIntensities[i][0][s];
      m.SurchargeIntensities[i][1][2] = m.SurchargeIntensities[i][0][2];
    }
  }
  if (gate(3006)) {
    in.SkipD(2);
    for (int r = 0; r < 5; ++r) in.D(h.PsfH19Rows4[r], 2);
  }
  if (gate(3008)) {
    m.CellularEarthPressureFactor = in.D();
    m.CellularFrictionFactor = in.D();
    m.CellularLoadLayerCount = in.Count(0, 3, "中詰め荷重層数");
    for (int k = 0; k < 3; ++k) {
      double* row[4] = {&m.CellularLayerTops[k], &m.CellularLayerBottoms[k],
                        &m.CellularLayerWeightsAbove[k], &m.CellularLayerWeightsBelow[k]};
      // Only the counted layers are in the file. Reading all three would take items of the next
      // record, so the rest are set to zero without a read.
      for (double* x : row) *x = k < m.CellularLoadLayerCount ? in.D() : 0.0;
    }
    m.CellularSurcharge = in.D();
  } else {
    m.CellularEarthPressureFactor = 0.6;
    m.CellularFrictionFactor = 0.7;
    m.CellularSurcharge = 0;
    m.CellularLoadLayerCount = 0;
    for (int k = 0; k < 3; ++k)
      m.CellularLayerTops[k] = m.CellularLayerBottoms[k] = m.CellularLayerWeightsAbove[k] =
          m.CellularLayerWeightsBelow[k] = 0.0;
  }
  if (gate(3009)) {
    m.SurchargeGrouping = in.I();
  } else {
    // Derives the switch that older files lack: 0 if the first three loads have the same
    // intensities at all three tide levels, else 1. A load with 10 at L.W.L. and 20 at H.W.L.
    // gives 1. The 0 matters later, because FixUpsAfterMainFile then spreads the L.W.L. values
    // over the other levels.
    bool same = true;
    for (int i = 0; i < 3; ++i)
      for (int s = 0; s < 3; ++s) {
        const double low = m.SurchargeIntensities[i][0][s];
        same = same && low == m.SurchargeIntensities[i][1][s] && low == m.SurchargeIntensities[i][2][s];
      }
    m.SurchargeGrouping = same ? 0 : 1;
  }
  if (gate(3011)) {
    // Only the sections in use have a table in the file, whereas the other ground records here
    // hold all five. GroundSectionCount from the first block therefore decides how much is read.
    for (int k = 0; k < m.GroundSectionCount; ++k) {
      model::GroundSection& g = m.GroundSections[k];
      g.TableRowCount = in.Count(0, 52, "φ推定表の行数");
      for (int r = 0; r < g.TableRowCount; ++r) in.D(g.TableColumns[r], 6);
      g.TableSwitch = in.I();
      g.TableValueA = in.D();
      g.TableValuesB[0] = in.D();
      g.TableValuesB[1] = in.D();
      in.D(g.TableValuesC, 3);
    }
  } else {
    for (int k = 0; k < 5; ++k) {
      model::GroundSection& g = m.GroundSections[k];
      g.TableRowCount = 0;
      for (auto& row : g.TableColumns) row = {0, 0, 0, 10.0, 0, 0};
      g.TableValueA = 10.0;
      g.TableSwitch = 0;
      g.TableValuesB.fill(0.0);
      g.TableValuesC.fill(0.0);
    }
  }
  if (gate(3013)) {
    // From 3013 the factor tables are stored again, with 13 values a row instead of 6, in plain
    // number order and with four rows for array 5 instead of three. The shorter ones from 3002
    // must still be read to reach this point.
    m.PartialFactorMethod = in.I();
    for (int n = 1; n <= 3; ++n) in.D(PsfArray(h, n), 13);
    for (int n = 4; n <= 5; ++n)
      for (int r = 0; r < 4; ++r) in.D(PsfArray(h, n, r), 13);
    for (int n = 6; n <= 12; ++n) in.D(PsfArray(h, n), 13);
    for (int r = 0; r < 5; ++r) in.D(h.PsfH19Rows4[r], 3);
  }
  if (gate(3016)) {
    // All nine counts come first and set how many rows follow for each case. They replace the
    // counts and rows of the five cases above.
    ReadOtherForceCounts9(in, m);
    ForNineCases([&](int t, int s) {
      for (int j = 0; j < m.OtherForceRowCounts[t][s]; ++j) ForceRow(in, m.OtherForceRows[j][t][s]);
    });
  }
  if (gate(3017)) {
    m.WaveBottomMode = in.I();
    m.WaveBottomLevel = in.D();
  }
  for (int s = 0; s < 2; ++s) {
    // Without its own value, factor 5 takes factor 4 of the same situation, which must have been
    // read by now.
    if (gate(3018)) {
      m.SafetyFactors[s][5] = in.D();
    } else {
      m.SafetyFactors[s][5] = m.SafetyFactors[s][4];
    }
  }
  if (gate(3019)) {
    in.D(h.PsfH19Rows4[5], 3);
    in.D(h.PsfH19Rows4[6], 3);
  }
  if (gate(3021)) m.H19SafetyFactorReport = in.I();
  // Asked once for the whole table: a file that ends midway through the switches is a fault, not a
  // table half read and half defaulted. Without the record, each force acts on every check point
  // in use.
  const bool switches = gate(3022);
  ForNineCases([&](int t, int s) {
    for (int j = 0; j < m.OtherForceRowCounts[t][s]; ++j) {
      auto& sw = m.OtherForceRows[j][t][s].CheckPointSwitches;
      if (switches)
        in.I(sw, 15);
      else
        for (int c = 0; c < m.CheckPointCount; ++c) sw[c] = 1;
    }
  });
  m.CellularPullOutOn = gate(3023) ? in.I() : 1;
  if (gate(3024)) {
    m.AnchorCheckOn = in.I();
    m.AnchorAngle = in.D();
    m.AnchorX = in.D();
    m.AnchorY = in.D();
    m.AnchorSpacing = in.D();
    m.AnchorMisc = in.I();
  } else {
    m.AnchorCheckOn = 0;
    m.AnchorAngle = 45.0;
    m.AnchorX = m.AnchorY = m.AnchorSpacing = 0;
    m.AnchorMisc = 0;
  }
  // The first three loads were read at 3005. From 3026 loads 3 and 4 have the same full form,
  // which also replaces the ends and intensities that the first block gave load 3.
  if (gate(3026))
    for (int i = 3; i < 5; ++i) ReadSurchargeLoad(in, m, i);
  if (gate(3028)) m.PolygonSplitDirection = in.I();
  if (gate(3030)) {
    m.AnchorBondStresses[0] = in.D();
    m.AnchorSkinFriction = in.D();
    m.AnchorLengthRounding = in.D();
    m.AnchorMinLength = in.D();
    in.D(m.AnchorLengthSafetyFactors, 3);
    in.D(m.AnchorDesignTensions, 3);
  }
  if (gate(3031))
    for (int k = 0; k < 5; ++k) m.GroundSections[k].D3 = in.D();
  if (gate(3034)) m.EarthPressureReduction = in.D();
  if (gate(3035)) {
    // From 3035 count and rows alternate case by case, and each row carries its factors and
    // switches. This replaces the counts, values and switches read at 3016 and 3022.
    ForNineCases([&](int t, int s) {
      m.OtherForceRowCounts[t][s] = in.Count(0, kOtherForceRows, "他外力数");
      for (int j = 0; j < m.OtherForceRowCounts[t][s]; ++j) {
        OtherForceRow& f = m.OtherForceRows[j][t][s];
        ForceRow(in, f);
        in.D(f.Factors, 5);
        in.I(f.CheckPointSwitches, 15);
      }
    });
  }
  // An anchor check without a list of points applies to all fifteen; with the check off the
  // switches stay as they are. The condition relies on AnchorCheckOn having been set at 3024.
  if (gate(3036))
    in.I(m.AnchorCheckPointSwitches, 15);
  else if (m.AnchorCheckOn == 1)
    for (int c = 0; c < 15; ++c) m.AnchorCheckPointSwitches[c] = 1;
  if (gate(3038)) in.D(m.AnchorTasSafetyFactors, 3);
  if (gate(3039)) {
    // Adds the moments to the rows read at 3035, matched only by case and position. The repeated
    // count sets how many rows are consumed.
    ForNineCases([&](int t, int s) {
      m.OtherForceRowCounts[t][s] = in.Count(0, kOtherForceRows, "他外力数");
      for (int j = 0; j < m.OtherForceRowCounts[t][s]; ++j) {
        OtherForceRow& f = m.OtherForceRows[j][t][s];
        f.MomentInput = in.I();
        f.MomentV = in.D();
        f.MomentH = in.D();
      }
    });
  }
  if (gate(3040)) m.SeismicDigits = in.I();
  if (gate(3041)) m.OverturnByEccentricity = in.I();
  if (gate(3043)) {
    for (int k = 0; k < 5; ++k) m.GroundSections[k].RockBearingCapacities[0] = in.D();
    m.LiquefactionOn = in.I();
    m.LiquefactionValue = in.D();
  }
  if (gate(3044)) in.I(m.SingleLayerLiquefied, 16);
  return tidesConverted;
}

// The older editions kept every surcharge strip, used or not: an unused one from 0 to 999
// with no load in any case. The current data set marks a strip it does not use by
// Xmin = Xmax = 0, which the input check and the engine skip; a strip that carries no load
// anywhere comes in that way, so that the set computes as it always did.
// Returns whether a strip with a range was cleared.
bool ClearUnloadedSurcharges(DesignModel& m) {
  bool cleared = false;
  for (int i = 0; i < 5; ++i) {
    bool loaded = false;
    for (const auto& tide : m.SurchargeIntensities[i])
      for (double q : tide) loaded = loaded || q != 0.0;
    // A strip already at 0 to 0 is passed over, so the result is true only if a range was really
    // changed and the closing note speaks of it.
    if (loaded || (m.SurchargeXmins[i] == 0 && m.SurchargeXmaxs[i] == 0)) continue;
    m.SurchargeXmins[i] = 0;
    m.SurchargeXmaxs[i] = 0;
    cleared = true;
  }
  return cleared;
}

// What the reading changed from the older files, for the note at the end.
struct Conversions {
  bool tides = false;       // ConvertOldTides ran
  bool surcharges = false;  // unloaded strips cleared
};

// Settles what depends on several records at once, so it runs after the whole main file is in and
// before the companion files are read.
void FixUpsAfterMainFile(DesignModel& m, Conversions& done) {
  // Grouping 0 means one intensity for every tide level: 15 at L.W.L. in situation 1 is written to
  // the other levels of situation 1, for all five loads.
  if (m.SurchargeGrouping == 0)
    for (int s = 0; s < 4; ++s)
      for (int t = 1; t < 4; ++t)
        for (int i = 0; i < 5; ++i) m.SurchargeIntensities[i][t][s] = m.SurchargeIntensities[i][0][s];
  for (int k = 0; k < 5; ++k) {
    auto& r = m.GroundSections[k].RockBearingCapacities;
    // The file gives one capacity per section; the other three entries repeat it.
    r[1] = r[2] = r[3] = r[0];
  }
  for (int c = 0; c < 9; ++c) m.EarthPressureInputCases[c / 4][c % 4].State = -1;
  // Comes after the spreading above, because the test for a load looks at every tide level and
  // would otherwise see values that are about to be replaced.
  done.surcharges = ClearUnloadedSurcharges(m);
}

// Returns whether the older tide levels were converted.
bool ReadMainFile(OldItems& in, DesignModel& m) {
  ReadFirstBlock(in, m);
  if (m.FileVersion >= 2000) {
    ReadBackwashBlock(in, m);
  } else if (in.AtEof()) {
    // A .TJK does not state its version, so its length decides: ending after the first block it is
    // 1120, going on with a backwash block it is 1130.
    m.FileVersion = 1120;  // the gated records below take their defaults
  } else {
    m.FileVersion = 1130;
    ReadBackwashBlock(in, m);
  }
  return ReadGated(in, m);
}

// The error steps of a set: each has its box.
struct Step {
  const char* head;  // before "[path]"
  const char* tail;  // after it
  const char* title;
};
const Step kMainStep{"FILE READ ERROR\r\n[", "]", "INF"};
// The earth-pressure file has two steps, so that a file that cannot be opened and one with a bad
// item get different boxes.
const Step kTd2OpenStep{"土圧強度ファイル[", "] NotFound", "オープンエラー "};
const Step kTd2ReadStep{"土圧強度ファイル[", "]", "読み込みエラー "};
const Step kBlockStep{"FILE READ ERROR\r\n[", "]", "BLK"};
const Step kCheckPointStep{"FILE READ ERROR\r\n[", "]", "KNT"};

class StepFault {
 public:
  // Keeps a reference to the step but copies the path and the fault. That holds because the steps
  // are constants that last for the whole run; a temporary Step would be gone when the box is
  // shown.
  StepFault(const Step& step, std::string path, const ReadFault& fault)
      : step(step), path(std::move(path)), fault(fault) {}
  const Step& step;
  std::string path;
  ReadFault fault;
};

template <class F>
void RunStep(const Step& step, const std::filesystem::path& path, F f) {
  // Only ReadFault is given a step here; any other exception passes through unchanged and is not
  // caught by ReadOldDataSet either.
  try {
    f();
  } catch (const ReadFault& fault) {
    throw StepFault(step, path.string(), fault);
  }
}

// Reads the files of the set in a fixed order: the main file gives the version that decides which
// companions exist and how they are read, and the check points come last because the defaults and
// the unit conversion then work on the complete model.
void ReadSet(DesignModel& m, const std::string& path, Conversions& done) {
  const bool tj2 = !path.empty() && path.back() == '2';
  const std::string& base = m.DataFileBase;
  // Provisional: 2000 tells ReadFirstBlock to take the real version from the file, and 1000 is
  // replaced by 1120 or 1130 once the first block is read.
  m.FileVersion = tj2 ? 2000 : 1000;
  m.CrownLevelFromFigure = 0;
  RunStep(kMainStep, path, [&] {
    // The braces are needed: with round brackets this line would declare a function instead of
    // opening the file.
    OldItems in{std::filesystem::path(path)};
    done.tides = ReadMainFile(in, m);
    FixUpsAfterMainFile(m, done);
  });
  const int v = m.FileVersion;
  if (v >= 2200) {
    const auto td2 = Companion(base, ".TD2");
    // Held by pointer so that opening and reading can run as separate steps on the same file,
    // which is closed at the end of this block.
    std::unique_ptr<OldItems> in;
    RunStep(kTd2OpenStep, td2, [&] { in = std::make_unique<OldItems>(td2); });
    RunStep(kTd2ReadStep, td2, [&] { ReadOldTd2(*in, m); });
  }
  const auto blocks = Companion(base, tj2 ? ".TB2" : ".TBK");
  RunStep(kBlockStep, blocks, [&] {
    {
      // The inner scope closes the block file before the fix-ups, which work on the model alone.
      OldItems in(blocks);
      ReadOldBlockFile(in, m, v, kOldBlockFileGates);
    }
    FinishOldBlockFile(m, v, kOldBlockFileGates);
    // Below 2000 the unit weights are still gravitational: the kinds follow the conversion.
    if (v >= 2000 && v < 3000) SetBlockWeightKinds(m);
  });
  const auto points = Companion(base, tj2 ? ".TK2" : ".TKT");
  RunStep(kCheckPointStep, points, [&] {
    {
      OldItems in(points);
      ReadOldCheckPoints(in, m);
    }
    // Below 3033 the sign of the inclination was the opposite: a stored 5 becomes -5. Files below
    // 3029 hold no inclination, so there only the value already in the model is turned.
    if (v < 3033)
      for (int c = 0; c < 15; ++c) m.CheckPoints[c].SurfaceInclination = -m.CheckPoints[c].SurfaceInclination;
    SetOldDataDefaults(m);
    if (v < 2000) {
      // The kinds are recognised by SI weights such as 24 or 22.6, which a value in tf/m3 would
      // not match. The conversion must therefore come first.
      ConvertOldUnits(m);
      SetBlockWeightKinds(m);
    }
  });
}

// The note an opened older set gets once: its format, what the reading converted, what the
// engineer checks before the first run.
std::string ConversionNote(const DesignModel& m, const std::string& path, const Conversions& done) {
  std::string ext = std::filesystem::path(path).extension().string();
  // The cast to unsigned char is needed because toupper is undefined for the negative values that
  // bytes of a Japanese name can have.
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int v = m.FileVersion;
  auto any = [&](int16_t type) {
    for (int slot = 0; slot < model::kBlockSlots; ++slot)
      if (m.Blocks[slot].TypeCode == type) return true;
    return false;
  };
  std::string text = "旧バージョンの形式 (" + ext + "、Ver." + std::to_string(v) +
                     ") のデータを読み込み、現在の形式に変換しました。\r\n";
  std::string lines;
  if (v < 2000) lines += "・重力単位 (tf、tf/m2、tf/m3) の値をSI単位 (kN、kN/m2、kN/m3) に換算しました。\r\n";
  if (done.tides) lines += "・潮位と引波時の検討ケースを、潮位ごとの設定 (L.W.L.、H.W.L.、任意潮位) に移しました。\r\n";
  if (done.surcharges) lines += "・荷重のない上載荷重の行は空欄にしました。\r\n";
  if (m.CrownLevelFromFigure == 1) lines += "・天端高は壁体の上端の高さとしました。\r\n";
  // Uses the same limit as the rebuild in FinishOldBlockFile, so the note tells of it exactly when
  // it took place. The L-shaped blocks below use 3000, the limit in ReadOldBlockFile.
  if (v < kOldBlockFileGates.rebuildCaissons && any(model::kBlockCaisson))
    lines += "・ケーソンの形状は配置基準と寸法から作り直しました。\r\n";
  if (v < 3000 && any(model::kBlockL)) lines += "・L型ブロックの形状は寸法から作り直しました。\r\n";
  text += lines;
  text += "\r\n計算の前に、設計条件、壁体構成、検討点の各ページで値を確認して下さい。";
  return text;
}

}  // namespace

model::ReadStatus ReadOldDataSet(model::DesignModel& m, const std::string& path) {
  auto work = std::make_unique<DesignModel>(m);
  Conversions done;
  try {
    ReadSet(*work, path, done);
  } catch (const StepFault& f) {
    plat::MsgBox(std::string(f.step.head) + f.path + f.step.tail + "\r\n" + FaultLine(f.fault),
                 plat::Buttons::OK, plat::Icon::Exclamation, f.step.title);
    return model::ReadStatus::Failed;
  }
  // From here on the note has to be made from m, because the working copy has been moved from.
  m = std::move(*work);
  plat::MsgBox(ConversionNote(m, path, done), plat::Buttons::OK, plat::Icon::Information,
               "旧データの読み込み");
  return model::ReadStatus::Ok;
}

void RegisterOldDataSetReader() { model::SetOldDataSetReader(ReadOldDataSet); }

}  // namespace importer
