// Upgrades of older data: tide levels and backwash cases, weight kinds, the values the
// oldest versions lack, and the gravitational units below version 2000.
#include <cmath>
#include <string>

#include "import/old_data_set.h"
#include "model/rounding.h"
#include "platform/message.h"

namespace importer {

using model::DesignModel;

namespace {

// Shown by ConvertOldTides for each further backwash case that would need a second arbitrary
// level, because the model has only one slot (index 2) for it.
constexpr const char* kSeveralArbitraryLevels =
    "旧データでは、引波時の検討において、複数の任意潮位で検討されています。\r\n"
    "今回のバージョンより任意潮位の検討は1潮位となりますので、お手数ですがデータを分けて処理を行って下さい。";

// The bound is absolute and strict, so 24.00005 matches 24 and 24.0002 does not.
bool Within(double a, double b) { return std::fabs(a - b) < 0.0001; }

// The residual water level of the arbitrary level A by the older rule.
double ArbitraryResidualLevel(const DesignModel& m) {
  // TideLevels[0] to [2] must already be set. With low 0, high 3 and l2 1.5, rules 0 to 3 give
  // 2.0, 2.5, 0.5 and 1.0: rules 0 and 1 go up from l2 towards high water, 2 and 3 up from low
  // water towards l2.
  const double l2 = m.TideLevels[2], low = m.TideLevels[0], high = m.TideLevels[1];
  switch (m.LegacyArbitraryTideRule) {
    case 0: return l2 + (high - l2) / 3;
    case 1: return l2 + 2 * (high - l2) / 3;
    case 2: return low + (l2 - low) / 3;
    case 3: return low + 2 * (l2 - low) / 3;
    // Any other rule number takes the stored residual level, the same value that L.W.L. receives.
    default: return m.LegacyTideLevels[2];
  }
}

// Multiplies and rounds in place (mode 0).
void Convert(const DesignModel& m, double& v, double factor, double unit) {
  // The value is overwritten, so a field passed twice would be multiplied twice.
  v = model::funRound(m, v * factor, unit, 0);
}

// Caissons and L-shaped blocks: the body from (水上, 水上, 水中), each fill layer from its three.
template <class Part>
void FilledBlockWeightKinds(Part& p) {
  p.WeightKind = GetWeightKind(p.UnitWeights[0], p.UnitWeights[0], p.UnitWeights[1]);
  // The count comes from the data, so the loop also stops at the ninth layer; kinds beyond the
  // count keep their old value.
  for (int j = 0; j < p.FillLayerCount && j < 9; ++j)
    p.FillWeightKinds[j] =
        GetWeightKind(p.FillUnitWeightsSaturated[j], p.FillUnitWeightsWet[j], p.FillUnitWeightsSubmerged[j]);
}

}  // namespace

// Rebuilds the tide tables from the legacy fields, then moves each active backwash case from its
// old index i to the index s of the tide level it matches. TideLevels[0] and [1] must be filled
// first, because the matching and the residual level rule read them.
void ConvertOldTides(DesignModel& m) {
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) m.CaseSelection[t][s] = 0;
  for (int t = 0; t < 3; ++t) {
    m.TideLevels[t] = 0;
    m.ResidualWaterLevels[t] = 0;
    m.TideLevelNames[t].clear();
  }
  // Pairs of tide level and situation for the four old flags: flag 2, for example, selects
  // CaseSelection[1][0], H.W.L. with situation 0.
  const int cases[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (int k = 0; k < 4; ++k)
    if (m.LegacyCaseFlags[k] == 1) m.CaseSelection[cases[k][0]][cases[k][1]] = 1;
  m.TideLevelNames[0] = "L.W.L.";
  m.TideLevelNames[1] = "H.W.L.";
  // The old order is H.W.L., L.W.L., residual level, whereas the new tables start with L.W.L.,
  // hence the crossed indices.
  m.TideLevels[0] = m.LegacyTideLevels[1];
  m.TideLevels[1] = m.LegacyTideLevels[0];
  m.ResidualWaterLevels[0] = m.LegacyTideLevels[2];
  // At H.W.L. the residual level equals the tide level itself.
  m.ResidualWaterLevels[1] = m.LegacyTideLevels[0];
  // Only 1 means on; the 2 that SetOldDataDefaults stores for version 1120 ends here, and the wave
  // arrays and the record stay as they are.
  if (m.BackwashCaseOn != 1) return;

  // The older record is indexed by backwash case; the new one by tide level.
  const model::LegacyWaveRecordRec old = m.LegacyWaveRecord;
  // Gathered ahead of the fills below, because the loop still needs the old rows at i while it
  // writes the cleared arrays at s.
  const model::BackwashRows rows{m.WaveLengthModes, m.UpliftSwitches, m.ResidualPressureSwitches,
                                 m.WaveHeights,     m.WavePeriods,    m.WaveLengths,
                                 m.SeaLevelsA,      m.SeaBedLevelsB};
  model::LegacyWaveRecordRec fresh{};
  m.WaveLengthModes.fill(0);
  m.UpliftSwitches.fill(0);
  m.ResidualPressureSwitches.fill(0);
  for (auto* a : {&m.WaveHeights, &m.WavePeriods, &m.WaveLengths, &m.SeaLevelsA, &m.SeaBedLevelsB})
    a->fill(0.0);
  // λ0 takes the value of a new data set: 0 would remove the backwash pressure of
  // formula 2.
  for (int t = 0; t < 4; ++t) m.WaveHeightFactors[t] = 1.0;
  // The first case has its flag in Switch and the later ones in Switches, shifted by one; the
  // write to fresh below keeps the same split.
  const int16_t on[4] = {old.Switch, old.Switches[0], old.Switches[1], old.Switches[2]};
  bool arbitrary_taken = false;
  for (int i = 0; i < 3; ++i) {
    if (on[i] != 1) continue;
    const double level = old.Levels[i];
    int s;
    // L.W.L. is tested first and wins if both levels coincide. Two cases that match one level
    // share s, so the later row replaces the earlier.
    if (Within(level, m.TideLevels[0])) {
      s = 0;
    } else if (Within(level, m.TideLevels[1])) {
      s = 1;
    } else if (!arbitrary_taken) {
      s = 2;
      arbitrary_taken = true;
      // Has to precede ArbitraryResidualLevel, which reads this slot. The rounding unit follows
      // the digits: 2 digits give 0.01.
      m.TideLevels[2] = level;
      m.TideLevelNames[2] = old.Names[i];
      m.ResidualWaterLevels[2] =
          model::funRound(m, ArbitraryResidualLevel(m), std::pow(10.0, -m.LegacyTideDigits), 0);
    } else {
      plat::MsgBox(kSeveralArbitraryLevels, plat::Buttons::OKCancel, plat::Icon::Exclamation, "");
      // The case is left out whichever button is pressed, and the remaining cases are still
      // handled.
      continue;
    }
    // Situation 2 is the backwash case.
    m.CaseSelection[s][2] = 1;
    if (s == 0) {
      fresh.Switch = 1;
    } else {
      fresh.Switches[s - 1] = 1;
    }
    // Takes the level from the tide table, not from the old record, so both agree exactly even if
    // the match was only within the tolerance.
    fresh.Levels[s] = m.TideLevels[s];
    fresh.Names[s] = m.TideLevelNames[s];
    m.WaveLengthModes[s] = rows.WaveLengthModes[i];
    m.UpliftSwitches[s] = rows.UpliftSwitches[i];
    m.ResidualPressureSwitches[s] = rows.ResidualPressureSwitches[i];
    m.WaveHeights[s] = rows.WaveHeights[i];
    m.WavePeriods[s] = rows.WavePeriods[i];
    m.WaveLengths[s] = rows.WaveLengths[i];
    m.SeaLevelsA[s] = rows.SeaLevelsA[i];
    m.SeaBedLevelsB[s] = rows.SeaBedLevelsB[i];
  }
  m.LegacyWaveRecord = fresh;
}

// Returns the row of the matching triple, 0 to 2. All three weights must fit: 24, 24, 13.9 gives
// 0, but 24, 24, 14 gives 3. The table is on the kN/m3 scale, so weights still in tf/m3 would
// match nothing.
int16_t GetWeightKind(double saturated, double wet, double submerged) {
  const double triples[3][3] = {{24, 24, 13.9}, {22.6, 22.6, 12.5}, {20, 18, 10}};
  for (int k = 0; k < 3; ++k)
    if (Within(saturated, triples[k][0]) && Within(wet, triples[k][1]) &&
        Within(submerged, triples[k][2]))
      return static_cast<int16_t>(k);
  return 3;
}

// Run this after ConvertOldUnits where the data needs it, since the kinds are found by comparing
// converted weights.
void SetBlockWeightKinds(DesignModel& m) {
  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    model::BlockRecord& b = m.Blocks[slot];
    switch (b.TypeCode) {
      case model::kBlockPolygon:
      case model::kBlockRectangle: {
        // Polygon weights are stored as wet, submerged, saturated, so they are reordered for
        // GetWeightKind.
        auto& w = b.Polygon.UnitWeights;
        b.Polygon.WeightKind = GetWeightKind(w[2], w[0], w[1]);
        break;
      }
      case model::kBlockCaisson:
      case model::kBlockCellular: FilledBlockWeightKinds(b.Caisson); break;
      case model::kBlockWave: b.WaveBlock.WeightKind = 1; break;
      case model::kBlockL: FilledBlockWeightKinds(b.LBlock); break;
      case model::kBlockShape: b.ShapeBlock.WeightKind = 1; break;
      default: break;
    }
  }
}

// The version tests are cumulative: 1120 passes through all three blocks, 1130 through the last
// two, 2100 through the last alone. Weights set here are in tf/m3, so this has to come before
// ConvertOldUnits.
void SetOldDataDefaults(DesignModel& m) {
  if (m.FileVersion == 1120) {
    m.BackwashCaseOn = 2;
    m.PressureFormula = 0;
    model::LegacyWaveRecordRec& w = m.LegacyWaveRecord;
    w.Kind = 0;
    w.Reals = {0.0, 0.0};
    w.TideNames = {"H.W.L", "L.W.L"};
    w.Value = 0.5;
    w.Switch = 1;
    w.Switches[0] = 2;
    w.Switches[1] = 2;
    w.Levels[0] = m.LegacyTideLevels[0];
    w.Levels[1] = m.LegacyTideLevels[1];
    w.Levels[2] = 0;
    w.Names[0] = "H.W.L";
    w.Names[1] = "L.W.L";
    w.Names[2] = "";
    for (int s = 0; s < 3; ++s) {
      m.WaveLengthModes[s] = m.UpliftSwitches[s] = m.ResidualPressureSwitches[s] = 0;
      m.WaveHeights[s] = m.WavePeriods[s] = m.WaveLengths[s] = m.SeaLevelsA[s] = m.SeaBedLevelsB[s] = 0;
    }
    // Entry 2 is skipped and keeps its value.
    for (int c = 0; c < 16; ++c)
      for (int e : {0, 1, 3, 4}) m.ToePoints[c][e] = 9999;
    for (int k = 0; k < 5; ++k) {
      model::GroundSection& g = m.GroundSections[k];
      g.GammaC = g.GammaB;
      g.GammaCSub = g.GammaBSub;
    }
    for (int slot = 0; slot < model::kBlockSlots; ++slot) {
      model::BlockRecord& b = m.Blocks[slot];
      if (b.TypeCode == model::kBlockCaisson || b.TypeCode == model::kBlockCellular) {
        // The 1120 layout keeps two levels per layer and lists the layers from the bottom.
        const model::CaissonPart old = b.Caisson;
        model::CaissonPart& c = b.Caisson;
        const int n = c.FillLayerCount;
        // Reverses the layers, reading from the copy because source and target overlap: with n =
        // 3, layer 0 comes from old layer 2.
        for (int k = 0; k < n && k < 9; ++k) {
          const int j = n - 1 - k;
          // In this layout the saturated slot holds one of the layer's two levels, so 5.0 there
          // and 3.5 in the thickness slot give a thickness of 1.5. The real saturated weight is
          // then taken from the wet one.
          c.FillLayerThicknesses[k][0] = old.FillUnitWeightsSaturated[j] - old.FillLayerThicknesses[j][0];
          c.FillUnitWeightsSaturated[k] = old.FillUnitWeightsWet[j];
          c.FillUnitWeightsWet[k] = old.FillUnitWeightsWet[j];
          c.FillUnitWeightsSubmerged[k] = old.FillUnitWeightsSubmerged[j];
          c.FillLayerNames[k] = old.FillLayerNames[j];
        }
      } else if (b.TypeCode == model::kBlockPolygon || b.TypeCode == model::kBlockRectangle) {
        b.Polygon.UnitWeights[2] = b.Polygon.UnitWeights[0];
      }
    }
    m.SafetyFactors[1][6] = m.SafetyFactors[0][6];
  }
  if (m.FileVersion <= 1130) {
    m.DynamicWaterPressure = 2;
    for (int s = 0; s < 2; ++s) {
      m.SafetyFactors[s][3] = 1.5;
      m.SafetyFactors[s][4] = 2.5;
    }
    // Still in tf/m3; ConvertOldUnits multiplies it to 19.6 before rounding.
    for (int k = 0; k < 16; ++k) m.SingleLayerSaturatedWeights[k] = 2;
    m.OtherForceRowCounts[0][2] = 0;
    for (int j = 0; j < 3; ++j) {
      m.OtherForceRows[j][0][2].Name.clear();
      m.OtherForceRows[j][0][2].Values.fill(0.0);
    }
    for (int c = 0; c < 15; ++c)
      for (int k = 0; k < 16; ++k) m.CheckPoints[c].LayerSaturatedWeights[k] = 2;
  }
  if (m.FileVersion <= 2100) m.SeismicCoefficients[2] = m.SeismicCoefficients[0];
}

// Must run once only, as each value is scaled in place. The water unit weight is set outright
// instead of being converted.
void ConvertOldUnits(DesignModel& m) {
  m.WaterUnitWeight = 10.1;
  for (int s = 0; s < 2; ++s) Convert(m, m.SafetyFactors[s][6], 9.81, 1.0);
  // Every tide level: the H.W.L. and level-A copies were taken from L.W.L. in tf/m2.
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 3; ++s)
      for (int i = 0; i < 4; ++i) Convert(m, m.SurchargeIntensities[i][t][s], 9.80665, 0.1);
  for (int k = 0; k < 16; ++k) {
    Convert(m, m.SingleLayerWetWeights[k], 9.8, 1.0);
    Convert(m, m.SingleLayerSubmergedWeights[k], 9.8, 1.0);
    Convert(m, m.SingleLayerSaturatedWeights[k], 9.8, 1.0);
  }
  for (int c = 0; c < 15; ++c) {
    model::CheckPoint& p = m.CheckPoints[c];
    for (int k = 0; k < 16; ++k) {
      Convert(m, p.LayerWetWeights[k], 9.8, 1.0);
      Convert(m, p.LayerSubmergedWeights[k], 9.8, 1.0);
      Convert(m, p.LayerSaturatedWeights[k], 9.8, 1.0);
    }
  }
  for (int k = 0; k < 6; ++k) {
    model::GroundSection& g = m.GroundSections[k];
    for (double* v : {&g.GammaA, &g.GammaASub, &g.GammaB, &g.GammaBSub, &g.GammaC, &g.GammaCSub})
      Convert(m, *v, 9.8, 1.0);
    for (double* v : {&g.ClayCohesionGrowth, &g.ClayCohesion, &g.ScpValues[5], &g.ScpValues[6]})
      Convert(m, *v, 9.80665, 0.001);
    Convert(m, g.ScpValues[2], 9.8, 1.0);
  }
  for (int s = 0; s < 3; ++s)
    for (int j = 0; j < 3; ++j) {
      auto& v = m.OtherForceRows[j][0][s].Values;
      Convert(m, v[0], 9.80665, 0.001);
      Convert(m, v[1], 9.80665, 0.001);
    }
  // Concrete (above 2 tf/m3) to 0.1 kN/m3, soil to whole kN/m3.
  auto group = [&](std::initializer_list<double*> values, double test) {
    // One weight decides for the whole group, and the choice is fixed before the loop changes that
    // weight. A body of 2.45 gives 24.0345, rounded by 0.1, and its submerged 1.42 uses the same
    // factor; 1.8 gives 17.64, rounded by 1. Exactly 2 counts as soil.
    const bool concrete = test > 2;
    for (double* v : values) Convert(m, *v, concrete ? 9.81 : 9.8, concrete ? 0.1 : 1.0);
  };
  // Caissons and L-shaped blocks: the body, then each of the eight fill layers.
  auto filled = [&](auto& part) {
    // Each fill layer is judged by its own wet weight, so a concrete body can hold soil fill. All
    // eight are converted whatever the layer count.
    auto& w = part.UnitWeights;
    group({&w[0], &w[1], &w[2]}, w[0]);
    for (int j = 0; j < 8; ++j)
      group({&part.FillUnitWeightsWet[j], &part.FillUnitWeightsSubmerged[j],
             &part.FillUnitWeightsSaturated[j]},
            part.FillUnitWeightsWet[j]);
  };
  for (int slot = 0; slot < model::kBlockSlots; ++slot) {
    model::BlockRecord& b = m.Blocks[slot];
    switch (b.TypeCode) {
      case model::kBlockPolygon:
      case model::kBlockRectangle: {
        auto& w = b.Polygon.UnitWeights;
        group({&w[0], &w[1], &w[2]}, w[0]);
        break;
      }
      case model::kBlockCaisson:
      case model::kBlockCellular: filled(b.Caisson); break;
      case model::kBlockWave: {
        auto& w = b.WaveBlock.UnitWeights;
        group({&w[0], &w[1], &w[2]}, w[0]);
        group({&b.WaveBlock.Weight}, b.WaveBlock.Weight);
        break;
      }
      case model::kBlockL: filled(b.LBlock); break;
      default: break;
    }
  }
}

// Maps the old numbering to tide level × 3 + situation. Codes 0 to 3 are situations 0 and 1 at
// L.W.L. and H.W.L.; 4 to 6 are situation 2 at levels 0 to 2, so 5 becomes 1 × 3 + 2 = 5 and 6
// becomes 8. CaseOf reports the -1 as a failure with the number it read.
int16_t ConvertOldTd2Code(int16_t code) {
  switch (code) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 3;
    case 3: return 4;
    case 4: return 2;
    case 5: return 5;
    case 6: return 8;
    default: return -1;
  }
}

}  // namespace importer
