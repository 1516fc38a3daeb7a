// Defaults of a new data set, the reset of one block slot, and the registration
// points through which geometry and the older-format import plug in.
#include <algorithm>

#include "model/design_model.h"

namespace model {
namespace {

// Puts a DesignModel into the state of a new data set, resets single block slots, and forwards
// outline requests to one callback shared by the whole process. InitAllData assigns named fields
// in place instead of replacing the model, so whatever it does not name keeps its earlier value.
// It fills the plain fields itself and hands ground sections, the legacy wave record, block slots
// and partial-factor tables to helpers. The reset never runs the callback, which has to be
// registered before an outline request has any effect.
BlockOutlineBuilder g_outline_builder = nullptr;

// Writes only the first n elements and leaves the rest alone, which the dimension lines rely on.
// There is no bounds check, so n must not exceed the size of the container.
template <class A, class T>
void FillN(A& a, int n, const T& v) {
  std::fill_n(a.begin(), n, v);
}

// The whole range 0-16 of each row is first set to 1.0, then the exceptions are written over it.
// The fill therefore has to stay ahead of the single assignments, or it would wipe them out.
void InitPsfH19(PsfH19Tables& p) {
  for (auto* row : {&p.PsfH19Row1, &p.PsfH19Row2, &p.PsfH19Row3, &p.PsfH19Row12, &p.PsfH19Row13,
                    &p.PsfH19Row14, &p.PsfH19Row15, &p.PsfH19Row16, &p.PsfH19Row17, &p.PsfH19Row18})
    FillN(*row, 17, 1.0);
  for (int r = 0; r < 4; ++r) {
    FillN(p.PsfH19Table4[r], 17, 1.0);
    FillN(p.PsfH19Table5[r], 17, 1.0);
  }
  p.PsfH19Row1[1] = 0.6;
  p.PsfH19Row2[1] = 1.15;
  p.PsfH19Row2[2] = 1.3;
  p.PsfH19Row2[4] = 1.15;
  p.PsfH19Row3[1] = 1.15;
  p.PsfH19Row3[2] = 1.3;
  // Only element 2 differs from 1.0 in this table, and it is the same in all four rows. The table
  // after it has exceptions that vary by row, hence the separate assignments.
  for (int r = 0; r < 4; ++r) p.PsfH19Table4[r][2] = 1.05;
  p.PsfH19Table5[0][1] = 0.95;
  p.PsfH19Table5[0][2] = 0.95;
  p.PsfH19Table5[0][3] = 0.98;
  p.PsfH19Table5[1][3] = 1.02;
  p.PsfH19Table5[2][2] = 0.95;
  p.PsfH19Table5[2][3] = 1.02;
  // Element 6 gets 1.1, while 9, 10, 13 and 14 get 1.2. The other elements keep the 1.0 of the
  // fill.
  for (int e : {6, 9, 10, 13, 14}) p.PsfH19Row12[e] = e == 6 ? 1.1 : 1.2;
  const double rows4[7][4] = {
      {1.0, 1.0, 1.0, 1.0},     // q
      {1.0, 1.0, 1.0, 1.0},     // w'
      {0.7, 1.0, 1.0, 1.0},     // tanφ'
      {0.9, 1.0, 1.0, 1.0},     // c'
      {1.0, 1.0, 1.2, 1.2},     // a
      {0.4, 0.4, 0.4, 0.4},     // 砂質土 γR
      {0.66, 0.66, 0.66, 0.66}  // 粘性土 γR
  };
  // Source and target share the index order here, quantity first and situation second, unlike the
  // H30 tables and the safety factors, which are transposed on copying.
  for (int a = 0; a < 7; ++a)
    for (int s = 0; s < 4; ++s) p.PsfH19Rows4[a][s] = rows4[a][s];
}

void InitPsfH30(PsfH30Tables& p) {
  const double gr[2][4] = {{0.87, 1.0, 1.0, 1.0}, {0.99, 1.0, 1.0, 1.0}};
  const double gs[2][4] = {{1.06, 1.0, 1.0, 1.0}, {1.23, 1.0, 1.0, 1.0}};
  const double mm[2][4] = {{1.0, 1.0, 1.2, 1.2}, {1.0, 1.1, 1.2, 1.2}};
  for (int s = 0; s < 4; ++s) {
    for (int c = 0; c < 2; ++c) {
      // The literals are laid out with c as the row and s as the column, but the model stores
      // [s][c]. For example, gr[1][0] = 0.99 ends up in PsfH30GammaR[0][1]. A new literal must
      // keep the [c][s] layout.
      p.PsfH30GammaR[s][c] = gr[c][s];
      p.PsfH30GammaS[s][c] = gs[c][s];
      p.PsfH30M[s][c] = mm[c][s];
    }
    p.PsfH30InfillGammaR[s] = 1.0;
    p.PsfH30InfillGammaS[s] = 1.0;
    // Situation 1 gets 1.1 and the others 1.2. The exception for PsfH30BishopM below sits at
    // situation 0 instead, so the two conditions cannot be merged.
    p.PsfH30InfillM[s] = (s == 1) ? 1.1 : 1.2;
    p.PsfH30MbSand[s] = 2.5;
    p.PsfH30MbClay[s] = 1.5;
    p.PsfH30BishopGammaR[s] = 1.0;
    p.PsfH30BishopGammaS[s] = 1.0;
    p.PsfH30BishopM[s] = (s == 0) ? 1.2 : 1.0;
  }
}

// Sets one section without looking at what it held. The row count becomes 0, yet the table cells
// are filled as well, so values of an earlier data set do not remain behind the count.
void InitGroundSection(GroundSection& g) {
  g.GroundType = 0;
  g.GammaA = g.GammaB = g.GammaC = 18.0;
  g.GammaASub = g.GammaBSub = g.GammaCSub = 10.0;
  g.Ds1 = g.Ds2 = g.Dn1 = g.Dn2 = g.D3 = 0.0;
  g.ShapeFactor = 0.5;
  g.NGamma = g.Nq = g.Phi = g.MeanN = 0.0;
  g.PhiFormula = 1;
  g.NFactorSource = 0;
  g.ClayCohesionGrowth = g.ClayCohesion = g.ClayReferenceLevel = 0.0;
  g.ScpValues.fill(0.0);
  g.ScpValues[2] = 10.0;
  g.FishingPortDistances.fill(0.0);
  g.FishingPortBearingMethod = 0;
  g.FishingPortTs.fill(0.0);
  g.NqGammaRule = 0;
  g.TableRowCount = 0;
  for (auto& row : g.TableColumns) {
    row.fill(0.0);
    // Has to follow the fill, which would otherwise clear element 3 back to 0.
    row[3] = 10.0;
  }
  g.TableValueA = 10.0;
  g.TableSwitch = 0;
  g.TableValuesB.fill(0.0);
  g.TableValuesC.fill(0.0);
  g.RockBearingCapacities.fill(0.0);
}

void InitLegacyWaveRecord(LegacyWaveRecordRec& w) {
  w.Kind = 0;
  w.Reals.fill(0.0);
  // High water comes first here, whereas TideLevelNames starts with low water and ends its names
  // with a period. Neither the index nor the text can be carried from one list to the other
  // unchanged.
  w.TideNames = {"H.W.L", "L.W.L"};
  w.Value = 0.1;
  w.Switch = 1;
  w.Switches.fill(0);
  w.Levels.fill(0.0);
  w.Names = {"H.W.L", "L.W.L", "", ""};
}

}  // namespace

// Only one builder is held: a later call replaces the earlier one, and a null pointer switches
// outline building off again.
void SetBlockOutlineBuilder(BlockOutlineBuilder builder) { g_outline_builder = builder; }

// Does nothing while no builder is registered. The slot is passed on without a range check, unlike
// in InitBlock.
void RunBlockOutlineBuilder(DesignModel& m, int slot) {
  if (g_outline_builder) g_outline_builder(m, slot);
}

void ShoBlkShapeClear(ShoBlkShape& shape) { shape = ShoBlkShape{}; }

// An index outside m.Blocks is ignored without a report. Defaults are set for every kind of
// sub-record named here, although the slot itself is marked empty, so they are already in place
// when a type is chosen later.
void InitBlock(DesignModel& m, int slot) {
  if (slot < 0 || slot >= static_cast<int>(m.Blocks.size())) return;
  BlockRecord& b = m.Blocks[slot];
  // Clears the whole record first, so the lines below need to name only the defaults that differ
  // from a freshly constructed one.
  b = BlockRecord{};
  b.TypeCode = kBlockEmpty;
  b.Caisson.FootingType = 1;
  b.Caisson.UnitWeights[0] = 24.0;
  b.Caisson.UnitWeights[1] = 13.9;
  b.Polygon.WeightKind = -1;
  b.Polygon.WeightLength = 1.0;
  b.Polygon.EquivalentLength = 1.0;
  b.WaveBlock.WeightKind = 1;
  b.LBlock.ShapeType = 1;
  b.LBlock.UnitWeights[0] = 24.0;
  b.LBlock.UnitWeights[1] = 13.9;
  b.LBlock.CounterfortCount = 1;
  b.ShapeBlock.WeightKind = 1;
  b.ShapeBlock.UnitWeights[0] = 22.6;
  b.ShapeBlock.UnitWeights[1] = 12.5;
  b.ShapeBlock.CatalogueIndex = -1;
}

void InitAllData(DesignModel& m) {
  // 1. Strings and basic conditions.
  m.RoundingRule = 1;
  m.Title.clear();
  m.JobName.clear();
  for (int i = 0; i < 3; ++i) m.LegacyCaseCodesA[i] = m.LegacyCaseCodesB[i] = 0;
  m.DesignStandard = 1;
  m.EccentricityOverturnCheck = 0;
  m.SeismicCaseOn = 1;
  for (int i = 0; i < 3; ++i) m.LegacyTideLevels[i] = 0.0;
  m.LegacyCaseSwitch1 = 2;
  m.ApparentSeismicMethod = 1;
  // Elements 0, 2 and 3 are set; element 1 is not named and keeps its value.
  m.SeismicCoefficients[0] = m.SeismicCoefficients[2] = m.SeismicCoefficients[3] = 0.1;
  m.SoilLayerMode = 1;
  m.LegacyCaseSwitch2 = 1;
  m.WaterUnitWeight = 10.1;
  m.BackwashCaseOn = 2;
  m.DynamicWaterPressure = 2;
  m.DynamicPressureGroundMode = 0;
  m.DynamicPressureGroundLevel = 0.0;
  m.LegacyCaseSwitch3 = 2;
  m.CrownLevel = 0.0;
  m.CrownLevelMode = 0;
  m.GroundSurfaceShape = 0;

  // 2.
  m.LegacyCaseFlags[0] = 1;
  m.LegacyCaseFlags[1] = 1;
  m.LegacyCaseFlags[2] = 0;
  m.LegacyCaseFlags[3] = 0;
  m.SurchargeOnWallCalc = 0;
  m.SurchargeOnWallCalc2 = 0;
  m.EarthPressureMode = 0;
  m.TideTrialOn = 0;
  m.TideTrialPitch = 0.1;
  m.EmbankmentFailureAngle = 0;
  m.ReactionWidthMode = 0;
  m.ReactionWidth = 0.0;
  m.SurchargeGrouping = 0;
  m.WaveBottomMode = 0;
  m.WaveBottomLevel = 0.0;
  m.EarthPressureReduction = 1.0;
  m.SeismicDigits = 2;
  m.OverturnByEccentricity = 0;
  m.LiquefactionOn = 0;
  m.LiquefactionValue = 20.0;
  m.CheckPointNotation = 0;
  m.PolygonSplitDirection = 0;
  m.SummaryFigure = 1;
  m.SummaryTable = 0;
  m.BishopSmallInclinationReport = 0;
  m.RwlFactorMode = 1;
  m.CaissonBuoyancyMode = 0;
  m.WaveBlockBuoyancyFront = 0;

  // 3. Cases and tide levels.
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) m.CaseSelection[t][s] = 0;
  // With the indexes as [tide][situation], a new data set starts with two of the 16 cases
  // selected: the first tide level in situations 0 and 1, the permanent and the seismic one.
  m.CaseSelection[0][0] = 1;
  m.CaseSelection[0][1] = 1;
  for (int t = 0; t < 4; ++t) m.TideLevels[t] = m.ResidualWaterLevels[t] = 0.0;
  m.TideLevelNames[0] = "L.W.L.";
  m.TideLevelNames[1] = "H.W.L.";
  m.TideLevelNames[2].clear();
  m.TideLevelNames[3].clear();

  // 4. Counts.
  m.GroundSectionCount = 0;
  m.BlockCount = 0;
  m.CheckPointCount = 0;
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) m.OtherForceRowCounts[t][s] = 0;

  // 5. Safety factors [s][k].
  const double sf[8][4] = {
      {1.2, 1.0, 1.2, 1.2},         {1.2, 1.1, 1.2, 1.2}, {2.5, 2.5, 2.5, 2.5},
      {2.5, 2.5, 2.5, 2.5},         {2.5, 2.5, 2.5, 2.5}, {2.5, 2.5, 2.5, 2.5},
      {400.0, 400.0, 400.0, 400.0}, {1.2, 1.0, 1.0, 1.0},
  };
  // Each row of sf is one factor k across the four situations, and the copy swaps the indexes.
  // sf[0][1] = 1.0, for instance, becomes SafetyFactors[1][0].
  for (int k = 0; k < 8; ++k)
    for (int s = 0; s < 4; ++s) m.SafetyFactors[s][k] = sf[k][s];
  const int16_t limit_choice[4] = {0, 1, 0, 0};
  const double pull_out[4] = {1.2, 1.1, 1.2, 1.2};
  for (int s = 0; s < 4; ++s) {
    // Both limit choices start from the same list, so they agree until one is edited: 1 in the
    // seismic situation, 0 elsewhere.
    m.EccentricityLimitChoice[s] = limit_choice[s];
    m.ActionPointLimitChoice[s] = limit_choice[s];
    m.CellularPullOutOverturnFactors[s] = pull_out[s];
  }

  // 6. Surcharges.
  for (int i = 0; i < 5; ++i) {
    m.SurchargeXmins[i] = m.SurchargeXmaxs[i] = 0.0;
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) m.SurchargeIntensities[i][t][s] = 0.0;
  }

  // 7. Single-layer soil.
  m.SurfaceSlopeAngle = 0.0;
  // All 16 layers get the same soil values, and the check points below repeat these numbers for
  // their own layers. A changed default has to be changed in both places.
  for (int i = 0; i < 16; ++i) {
    m.SingleLayerPhis[i] = 40.0;
    m.SingleLayerDeltas[i] = 15.0;
    m.SingleLayerSeismicDeltas[i] = 15.0;
    m.SingleLayerWetWeights[i] = 18.0;
    m.SingleLayerSubmergedWeights[i] = 10.0;
    m.SingleLayerSaturatedWeights[i] = 20.0;
    m.SingleLayerLiquefied[i] = 0;
  }

  // 8. Check points 0-14 (slot 15 is not touched).
  for (int c = 0; c < 15; ++c) {
    CheckPoint& p = m.CheckPoints[c];
    p.State = -1;
    // The same 9999 starts the action points, the toe points and the tsunami check points, so
    // changing it here alone would make them disagree.
    p.X = p.Y = 9999;
    p.Friction = 0.6;
    p.RelatedBlockCount = 0;
    p.RelatedBlocks.fill(0);
    p.ActionPointCount = 0;
    for (int i = 0; i < 16; ++i) {
      p.ActionPointXs[i] = p.ActionPointYs[i] = 9999;
      p.LayerPhis[i] = 40.0;
      p.LayerDeltas[i] = 15.0;
      p.LayerSeismicDeltas[i] = 15.0;
      p.LayerWetWeights[i] = 18.0;
      p.LayerSubmergedWeights[i] = 10.0;
      p.LayerSaturatedWeights[i] = 20.0;
      p.LayerLiquefied[i] = 0;
    }
    p.SurfaceInclination = 0.0;
  }

  // 9. Embankment outline.
  m.EmbankmentPointCount = 0;
  for (int i = 0; i < 16; ++i)
    m.EmbankmentXs[i] = m.EmbankmentYs[i] = m.EmbankmentValuesA[i] = m.EmbankmentValuesB[i] = 0.0;

  // 10. Ground sections 0-4, each copied into the working copy.
  for (int g = 0; g < 5; ++g) {
    InitGroundSection(m.GroundSections[g]);
    // Copied only after the section has been filled; in the other order the working copy would
    // keep the previous data set's values.
    m.GroundSectionsWork[g] = m.GroundSections[g];
  }

  // 11. Other forces, rows 0-9 of the 16 cases.
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < 10; ++r) {
        // The row is the first index here and tide and situation follow, while the row counts are
        // indexed by tide and situation alone.
        OtherForceRow& f = m.OtherForceRows[r][t][s];
        f.Name.clear();
        f.Values.fill(0.0);
        f.MomentInput = 0;
        f.MomentV = f.MomentH = 0.0;
        // Factors start at 1.0, which leaves a multiplied value unchanged, while the entered
        // values start at 0.
        FillN(f.Factors, 5, 1.0);
        FillN(f.CheckPointSwitches, 15, int16_t{0});
      }

  // 12. Dimension lines 0-4, points 0-49 (point 50 keeps what it held, like every
  // element the reset does not name).
  for (int k = 0; k < 5; ++k) {
    // The count alone empties the line; the coordinates are cleared too so that old points do not
    // reappear when it grows.
    m.DimensionLineCounts[k] = 0;
    FillN(m.DimensionLineXs[k], 50, 0.0);
    FillN(m.DimensionLineYs[k], 50, 0.0);
  }

  // 13. Wave conditions.
  InitLegacyWaveRecord(m.LegacyWaveRecord);
  m.PressureFormula = 0;
  for (int t = 0; t < 4; ++t) {
    m.WaveLengthModes[t] = m.UpliftSwitches[t] = m.ResidualPressureSwitches[t] = 0;
    m.WaveHeights[t] = m.WavePeriods[t] = m.WaveLengths[t] = 0.0;
    m.SeaLevelsA[t] = m.SeaBedLevelsB[t] = 0.0;
    m.WaveHeightFactors[t] = 1.0;
  }

  // 14. Toe points.
  for (auto& toe : m.ToePoints) toe[0] = toe[1] = toe[3] = toe[4] = 9999;

  // 15. Embankment layers 0-2.
  m.EmbankmentLayerCount = 0;
  for (int i = 0; i < 3; ++i)
    m.EmbankmentLayerTops[i] = m.EmbankmentLayerWeights[i] = m.EmbankmentLayerSubmergedWeights[i] =
        m.EmbankmentLayerSpares[i] = 0.0;

  // 16.
  m.FloatingReportMade = 0;
  m.EarthPressureLoadInput = 0;

  // 17. Entered earth pressure of the 16 cases.
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) {
      EarthPressureInputCase& e = m.EarthPressureInputCases[t][s];
      e.State = -1;
      e.CheckPointCount = 0;
      for (int p = 0; p < 16; ++p) {
        e.LevelCounts[p] = 0;
        // The point index p comes second in these tables and 16 values follow it; in LoadValues p
        // is the last index.
        for (auto& table : e.IntensityTables) FillN(table[p], 16, 0.0);
        for (auto& load : e.LoadValues) load[p] = 0.0;
      }
    }

  // 18. Shape catalogue, cleared before the blocks.
  m.ShoBlkShapeCount = 0;
  for (int e = 0; e < 20; ++e) ShoBlkShapeClear(m.ShoBlkShapes[e]);
  // Taken from slot 0 after the loop has cleared it, so the current shape starts empty as well.
  m.CurrentShoBlkShape = m.ShoBlkShapes[0];
  FillN(m.BlockNos, 20, int16_t{0});

  // 19. Earth-pressure and bearing options.
  m.NegativeVerticalForce = 0;
  m.EarthForceMethod = 1;
  m.ResidualLevelContinuity = 0;
  m.LegacyArbitraryTideRule = 0;
  m.MultiSurchargeOmega = 2;
  m.LegacyTideDigits = 3;
  m.ResidualPressureBottom = 0;
  m.NegativeUplift = 0;
  m.NegativeEccentricitySpread = 1;
  m.BackSpreadAngle = 0;
  m.NegativeEccentricityReaction = 0;
  m.SecondLayerReaction = 1;

  // 20. Blocks.
  m.BlockSetCode = 0;
  // InitBlock checks each slot against the size of m.Blocks, so a larger kBlockSlots would skip
  // the surplus slots instead of writing past the end.
  for (int slot = 0; slot < kBlockSlots; ++slot) InitBlock(m, slot);

  // 21-23. Partial factors.
  m.PartialFactorMethod = 0;
  // Both table sets are filled whatever the method is, so changing PartialFactorMethod later finds
  // its defaults ready.
  InitPsfH19(m.PsfH19);
  InitPsfH30(m.PsfH30);

  // 24. Cellular pull-out.
  m.CellularPullOutOn = 0;
  m.CellularEarthPressureFactor = 0.6;
  m.CellularFrictionFactor = 0.7;
  m.CellularSurcharge = 0.0;
  m.CellularLoadLayerCount = 0;
  for (int i = 0; i < 4; ++i)
    m.CellularLayerTops[i] = m.CellularLayerBottoms[i] = m.CellularLayerWeightsAbove[i] =
        m.CellularLayerWeightsBelow[i] = 0.0;

  // 25. Anchor (AnchorPerCheckPoint is not reset).
  m.AnchorCheckOn = 0;
  m.AnchorAngle = 45.0;
  m.AnchorX = m.AnchorY = m.AnchorSpacing = 0.0;
  m.AnchorMisc = 0;
  const double length_sf[4] = {2.5, 2.0, 2.5, 2.5};
  const double tas_sf[4] = {3.8, 2.5, 3.8, 3.8};
  const double ta_gr[4] = {0.64, 1.0, 0.64, 0.64};
  const double ta_gs[4] = {1.29, 1.0, 1.29, 1.29};
  const double ta_m[4] = {1.0, 1.67, 1.0, 1.0};
  const double tas_f[4] = {0.5, 0.6, 0.5, 0.5};
  // Situation 1, the seismic one, has its own values in all six lists, such as 2.5 against 3.8 for
  // the Tas safety factor. The other three situations share one value per list.
  for (int s = 0; s < 4; ++s) {
    m.AnchorBondStresses[s] = 0.0;
    m.AnchorLengthSafetyFactors[s] = length_sf[s];
    m.AnchorDesignTensions[s] = 0.0;
    m.AnchorTasSafetyFactors[s] = tas_sf[s];
    m.AnchorTaGammaRs[s] = ta_gr[s];
    m.AnchorTaGammaSs[s] = ta_gs[s];
    m.AnchorTaMs[s] = ta_m[s];
    m.AnchorTasPartialFactors[s] = tas_f[s];
  }
  // The tsunami push case has no place in the four-element arrays, so it has fields of its own.
  // They start with the same numbers as situation 0, for example 3.8, 0.64 and 1.29.
  m.AnchorBondStressTsunamiPush = 0.0;
  m.AnchorSkinFriction = 0.1;
  m.AnchorLengthSafetyFactorTsunamiPush = 2.5;
  m.AnchorHoleDiameter = 0.0;
  m.AnchorLengthRounding = 0.5;
  m.AnchorMinLength = 3.0;
  m.AnchorDesignTensionTsunamiPush = 0.0;
  FillN(m.AnchorCheckPointSwitches, 15, int16_t{0});
  m.AnchorTasSafetyFactorTsunamiPush = 3.8;
  m.AnchorTaGammaRTsunamiPush = 0.64;
  m.AnchorTaGammaSTsunamiPush = 1.29;
  m.AnchorTaMTsunamiPush = 1.0;
  m.AnchorTasPartialFactorTsunamiPush = 0.5;
  m.AnchorHorizontalAsAction = 1;
  m.AnchorMomentAsResisting = 1;
  m.AnchorTensionInBearing = 1;
  m.AnchorKind = 0;
  m.AnchorUplift = 0;
  m.AnchorUpliftValues.fill(0.0);

  // 26. Passive resistance, check points 0-14.
  m.PassiveResistanceOn = 0;
  m.PassiveResistanceModeA = 0;
  m.PassiveResistanceModeB = 1;
  for (int c = 0; c < 15; ++c) {
    // The check point is the last index here, after tide and situation, so one pass of c clears a
    // single column of each table.
    for (auto& values : m.PassiveResistanceValues)
      for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 4; ++s) values[t][s][c] = 0.0;
    PassiveResistanceRow& r = m.PassiveResistanceRows[c];
    r.Switch = 1;
    r.Values.fill(0.0);
    // The same numbers as the single-layer defaults for wet weight, submerged weight, phi and
    // delta, in that order.
    r.SoilValues = {18.0, 10.0, 40.0, 15.0};
    r.MoreValues.fill(0.0);
    r.Flag = 0;
    r.ApparentSeismicCoefficient = 0.0;
  }

  // 27. Seismic-coefficient trial.
  m.SeismicTrialRange = {0, 0.01, 0.25, 0.01};

  // 28. Situation names.
  const char* names1[4] = {"永続状態", "Lv1地震動に関する変動状態", "波浪に関する変動状態",
                           "津波に関する偶発状態"};
  const char* short1[4] = {"永続状態", "変動状態(L1地震)", "変動状態(波浪波谷)",
                           "偶発状態(津波引波)"};
  const char* names0[4] = {"常　時", "地震時", "波浪引波時", "津波引波時"};
  const char* short0[4] = {"常時", "地震時", "波浪引波時", "津波引波時"};
  for (int s = 0; s < 4; ++s) {
    // The second index picks the wording: 1 holds the names by permanent, variable and accidental
    // situation, 0 the plain ones. Both are stored, so the choice can be made when a name is read.
    m.SituationNames[s][1] = names1[s];
    m.SituationShortNames[s][1] = short1[s];
    m.SituationNames[s][0] = names0[s];
    m.SituationShortNames[s][0] = short0[s];
  }
  CopyH30SituationNames(m);
  m.TsunamiPushName = "津波押波時";
  m.TsunamiPushShortName = "津波押波時";

  // 29.
  m.HeadingOrder = 0;
  m.HeadingPrint = 0;
  m.TsunamiOn = 0;
  m.TsunamiOverturnSafetyFactor = 1.2;
  m.TsunamiBuoyancyMode = 0;

  // 30. Tsunami tide levels 0-3.
  for (int t = 0; t < 4; ++t) {
    TsunamiTideLevel& l = m.TsunamiTideLevels[t];
    l.Checked = 0;
    l.Level = 0.0;
    // All four levels start with the same name, so a name does not identify a level until it has
    // been edited.
    l.Name = "S.W.L.";
    l.Formula = 0;
    l.Values = {0.0, 0.0, 1.1};
    l.Switch = 0;
    l.OverflowValues.fill(0.0);
  }

  // 31. Tsunami check points 0-14.
  m.TsunamiCheckPointCount = 0;
  for (int c = 0; c < 15; ++c) {
    TsunamiCheckPoint& p = m.TsunamiCheckPoints[c];
    p.State = -1;
    // The two toes are reset along with the point itself, so no toe position of an earlier data
    // set stays attached to it.
    p.X = p.Y = p.FrontToeX = p.RearToeX = p.FrontToeY = p.RearToeY = 9999;
    p.RelatedBlockCount = 0;
    p.RelatedBlocks.fill(0);
    p.AnchorTension = 0;
  }

  // 32-34.
  m.HatchingOn = 1;
  // Replaces each record as a whole, with 1.0 as its second value and zeros around it.
  for (auto& r : m.ExternalForceReductions) r = {0, 1.0, 0.0, 0.0};
  m.FrictionDigits = 2;
}

}  // namespace model
