// For tests of every library that reads the design model: a data set that uses every
// block type, every section of the data file and either form of entered earth
// pressure. Every value is one the data file carries (fields the file does not hold
// keep the defaults of a new data set), so writing and reading it back gives an equal
// model. Values have few digits, so their text in the file is exact.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "model/design_model.h"

namespace model::fixtures {

// earth_pressure_mode: 0 computed, 1 entered intensities, 2 entered loads.
inline std::unique_ptr<DesignModel> MakeRichModel(int16_t earth_pressure_mode = 2) {
  auto mp = std::make_unique<DesignModel>();
  DesignModel& m = *mp;
  InitAllData(m);
  m.FileVersion = kDataFileVersion;
  m.Title = "岸壁標準断面, \"A\"案";
  m.JobName = "○○港 岸壁改良設計業務";
  m.DesignStandard = 2;
  m.PartialFactorMethod = 1;
  m.H19SafetyFactorReport = 1;
  m.PsfH19.PsfH19Row17[5] = 1.25;
  m.PsfH19.PsfH19Table5[3][7] = 0.9;
  m.PsfH19.PsfH19Rows4[6][2] = 0.7;
  m.TideLevelNames = {"L.W.L.", "H.W.L.", "任意A", "", ""};
  for (int t = 0; t < 4; ++t) {
    m.TideLevels[t] = (5 * t - 2) / 10.0;
    m.ResidualWaterLevels[t] = (5 * t + 3) / 10.0;
  }
  m.CaseSelection[1][0] = m.CaseSelection[1][1] = m.CaseSelection[2][2] = 1;
  m.CaseSelection[3][3] = 1;
  m.WaterUnitWeight = 10.3;
  m.SeismicCoefficients = {0.15, 0.2, 0.16, 0.17, 0.01, 0.02, 0.03, 0.04, 0};
  m.ApparentSeismicMethod = 3;
  m.SafetyFactors[1][6] = 600;
  m.EccentricityLimitChoice[2] = 2;
  m.ActionPointLimitChoice[3] = 1;
  m.SurchargeGrouping = 1;
  for (int n = 0; n < 2; ++n) {
    m.SurchargeXmins[n] = 5 + 10 * n;
    m.SurchargeXmaxs[n] = 15 + 10 * n;
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) m.SurchargeIntensities[n][t][s] = 10 * (n + 1) + t + 0.5 * s;
  }
  m.SurchargeOnWallCalc = 1;
  m.GroundSurfaceShape = 1;
  m.EmbankmentFailureAngle = 1;
  m.EarthPressureReduction = 0.9;
  m.EarthPressureMode = earth_pressure_mode;
  m.LiquefactionOn = 1;
  m.LiquefactionValue = 25.5;
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s) {
      EarthPressureInputCase& e = m.EarthPressureInputCases[t][s];
      if (earth_pressure_mode == 0 || (t + s) % 3 == 2) continue;  // some cases stay unused
      e.State = 1;
      e.CheckPointCount = 2;
      for (int p = 0; p < 2; ++p) {
        if (earth_pressure_mode == 1) {
          e.LevelCounts[p] = static_cast<int16_t>(p + 1);
          for (int j = 0; j <= p; ++j) {
            e.IntensityTables[0][p][j] = 10 + j;  // upper intensity
            e.IntensityTables[1][p][j] = 20 + j;  // lower intensity
            e.IntensityTables[2][p][j] = 3 - j;   // upper level
            e.IntensityTables[3][p][j] = 2 - j;   // lower level
          }
        } else {
          for (int k = 0; k < 4; ++k) e.LoadValues[k][p] = 100 * (k + 1) + 10 * t + s + 0.25 * p;
        }
      }
    }
  m.ResidualPressureBottom = 1;
  m.DynamicWaterPressure = 1;
  m.DynamicPressureGroundMode = 1;
  m.DynamicPressureGroundLevel = -12.5;
  m.CrownLevelMode = 1;
  m.CrownLevel = 3.5;
  m.WaveBottomMode = 1;
  m.WaveBottomLevel = -8;
  m.NegativeUplift = 2;
  m.ReactionWidthMode = 1;
  m.ReactionWidth = 11.25;
  m.CellularPullOutOn = 1;
  m.CellularLoadLayerCount = 2;
  for (int i = 0; i < 2; ++i) {
    m.CellularLayerTops[i] = 3 - 2 * i;
    m.CellularLayerBottoms[i] = 1 - 2 * i;
    m.CellularLayerWeightsAbove[i] = 18;
    m.CellularLayerWeightsBelow[i] = 10;
  }
  m.CellularSurcharge = 10;
  m.PolygonSplitDirection = 1;
  m.AnchorCheckOn = 1;
  m.AnchorAngle = 30;
  m.AnchorX = 12.5;
  m.AnchorY = 1.5;
  m.AnchorSpacing = 2;
  m.AnchorMisc = 3;
  m.AnchorBondStresses = {0.8, 0.9, 1, 1.1, 0};
  m.AnchorBondStressTsunamiPush = 1.2;
  m.AnchorDesignTensions = {100, 120, 0, 0, 0};
  m.AnchorDesignTensionTsunamiPush = 130;
  m.AnchorPerCheckPoint = 1;
  m.AnchorCheckPointSwitches[0] = m.AnchorCheckPointSwitches[2] = 1;
  m.AnchorHorizontalAsAction = 0;
  m.AnchorKind = 1;
  m.AnchorUplift = 1;
  m.AnchorUpliftValues = {0.25, 9.87, -6.5};
  m.AnchorHoleDiameter = 135;
  m.AnchorTaMs[1] = 1.5;
  m.AnchorTaMTsunamiPush = 1.1;
  m.CheckPointNotation = 1;
  m.RoundingRule = 0;
  m.SeismicDigits = 3;
  m.HeadingOrder = 1;
  m.TideTrialOn = 1;
  m.TideTrialPitch = 0.25;
  m.SituationNames[2][0] = "波浪時";
  m.TsunamiPushName2 = "津波(押波)";
  m.TsunamiPushShortName2 = "押波";
  m.SoilLayerMode = 2;
  m.SurfaceSlopeAngle = 5;
  m.SingleLayerPhis[0] = 35;
  m.SingleLayerLiquefied[0] = 1;

  // Blocks: every type, slot 5 left empty between used slots.
  m.BlockCount = 7;
  {
    BlockRecord& b = m.Blocks[0];  // caisson with 10 cells across
    b.TypeCode = kBlockCaisson;
    CaissonPart& c = b.Caisson;
    c.Name = "ケーソン,A";
    c.FootingType = 2;
    c.UnitWeights = {24.5, 14.2, 0, 1, 2, 3};
    c.ReferenceX = 0;
    c.ReferenceY = -12;
    c.LabelX = 5;
    c.LabelY = -6;
    c.CentroidX = 5.1;
    c.CentroidY = -6.2;
    c.WeightKind = 0;
    c.HeightDims = {12, 0.6, 0.5, 11.4};
    c.WidthDims = {10, 1, 0.4, 0.2};
    c.LengthDims = {20, 0.4, 0.2, 0};
    c.HaunchDims = {0.3, 0.3, 0.2, 0};
    c.CellsAcross = 10;
    c.CellsAlong = 4;
    for (int k = 0; k < 10; ++k) c.CellWidths[k] = (80 + k) / 100.0;
    for (int k = 0; k < 10; ++k) c.CellLengths[k] = (450 + k) / 100.0;
    c.FillThicknessMode = 1;
    c.FillLayerCount = 3;
    const char* names[3] = {"蓋コン", "中詰砂", ""};
    for (int i = 0; i < 3; ++i) {
      c.FillLayerNames[i] = names[i];
      for (int k = 0; k < 10; ++k) c.FillLayerThicknesses[i][k] = (50 + 100 * i + k) / 100.0;
      c.FillUnitWeightsSaturated[i] = 20;
      c.FillUnitWeightsWet[i] = 18;
      c.FillUnitWeightsSubmerged[i] = 10;
      c.FillWeightKinds[i] = static_cast<int16_t>(i);
      c.FillPullOutSwitches[i] = static_cast<int16_t>(3 - i);
    }
    c.SideWallMode = 2;
    c.SlitShapes[1].HasSlit = 1;
    c.SlitShapes[1].SlitDepth = 1.5;
    c.SlitShapes[1].SlitHeight = 2;
    c.SlitShapes[1].SlitWidths = {0.3, 0.3, 0.3, 0, 0, 0, 0, 0.4};
    c.HasHeadBand = 1;
    c.PartitionsLowered = 1;
    c.HeadBandHeight = 1;
    c.HeadBandDepth = 0.5;
    c.HeadBandHaunchHeight = 0.2;
    c.HeadBandWallThickness = 0.6;
    c.HeadBandPartitionThickness = 0.3;
    c.PitchCount = 3;
    c.Pitches = {4, 4, 4, 0, 0, 0, 0, 0};
    m.BlockNos[0] = 0;
  }
  {
    BlockRecord& b = m.Blocks[1];  // cellular block
    b.TypeCode = kBlockCellular;
    CaissonPart& c = b.Caisson;
    c.Name = "セルラー";
    c.FootingType = 5;
    c.ReferenceX = 1;
    c.ReferenceY = 0;
    c.LabelX = 3;
    c.LabelY = 1;
    c.HeightDims = {2.5, 0, 0, 2.5};
    c.WidthDims = {6, 0, 0.3, 0.25};
    c.LengthDims = {5, 0.3, 0, 0};
    c.CellsAcross = 2;
    c.CellsAlong = 1;
    c.CellWidths[0] = 2.5;
    c.CellWidths[1] = 2.55;
    c.CellLengths[0] = 4.4;
    c.FillLayerCount = 1;
    c.FillLayerNames[0] = "中詰石";
    c.FillLayerThicknesses[0] = {2.5, 2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    c.FillUnitWeightsSaturated[0] = 20;
    m.BlockNos[1] = 1;
  }
  {
    BlockRecord& b = m.Blocks[2];  // polygon
    b.TypeCode = kBlockPolygon;
    PolygonPart& p = b.Polygon;
    p.Name = "上部工";
    p.WeightKind = 0;
    p.UnitWeights = {24, 14, 24.5, 0, 0, 0};
    p.ReferenceX = 0.5;
    p.ReferenceY = 2.5;
    p.LabelX = 2;
    p.LabelY = 3;
    p.PointCount = 4;
    const double xs[4] = {0, 0, 3, 3}, ys[4] = {0, 1, 1, 0};
    for (int k = 0; k < 4; ++k) {
      p.PointXs[k] = xs[k];
      p.PointYs[k] = ys[k];
    }
    p.WeightLength = 2;
    p.EquivalentLength = 1.5;
    p.Volume = 6;
    p.PolygonSpare = 7;
    m.BlockNos[2] = 2;
  }
  {
    BlockRecord& b = m.Blocks[3];  // rectangle
    b.TypeCode = kBlockRectangle;
    PolygonPart& p = b.Polygon;
    p.Name = "矩形ブロック";
    p.WeightKind = 1;
    p.PointXs[0] = 4;
    p.PointYs[0] = 1.5;
    p.PointCount = 3;  // stored, not used
    p.ReferenceX = 10;
    p.ReferenceY = -13.5;
    m.BlockNos[3] = 3;
  }
  {
    BlockRecord& b = m.Blocks[4];  // vertical wave-absorbing block
    b.TypeCode = kBlockWave;
    WaveBlockPart& w = b.WaveBlock;
    w.Name = "消波";
    w.UnitWeights = {23, 12.9, 0, 0, 0, 0};
    w.ReferenceX = -3;
    w.ReferenceY = -12;
    w.Weight = 450;
    w.Volume = 20;
    w.Width = 3;
    w.Height = 4;
    w.Length = 2;
    w.FaceSlope = 0.1;
    w.CentroidX = -1.5;
    w.CentroidY = -10;
    w.LabelX = -1.5;
    w.LabelY = -10;
    m.BlockNos[4] = 4;
  }
  {
    BlockRecord& b = m.Blocks[6];  // L-shaped block
    b.TypeCode = kBlockL;
    LBlockPart& l = b.LBlock;
    l.Name = "Ｌ型";
    l.ShapeType = 2;
    l.WeightKind = 1;
    l.ReferenceX = 20;
    l.ReferenceY = -4;
    l.CounterfortCount = 2;
    l.HeightDims = {5, 0.8, 3.5, 0.6};
    l.DepthDims = {6, 0.7, 3, 1};
    l.WidthDims = {5, 0.5, 0, 0};
    l.HaunchDims = {0.3, 0.2, 0, 0};
    l.CounterfortValues[3] = 1.5;
    l.CounterfortOffsets = {1, 2.5, 0, 0, 0, 0, 0, 0};
    l.FillLayerCount = 2;
    l.FillLayerNames[0] = "裏込石";
    l.FillLayerNames[1] = "埋土";
    for (int i = 0; i < 2; ++i) {
      l.FillLayerThicknesses[i] = 2 + i;
      l.FillUnitWeightsSaturated[i] = 20;
      l.FillUnitWeightsWet[i] = 18;
      l.FillUnitWeightsSubmerged[i] = 10;
      l.FillWeightKinds[i] = 2;
    }
    m.BlockNos[6] = 6;
  }
  {
    BlockRecord& b = m.Blocks[7];  // catalogue wave-absorbing block
    b.TypeCode = kBlockShape;
    ShapeBlockPart& s = b.ShapeBlock;
    s.Name = "A-1";
    s.ReferenceX = 30;
    s.ReferenceY = -12;
    s.Weight = 162.72;
    s.Volume = 7.2;
    s.Width = 3;
    s.Height = 2;
    s.Length = 1.5;
    s.CentroidX = 31.4;
    s.CentroidY = -11.1;
    s.LabelX = 31.6;
    s.LabelY = -11.1;
    s.Facing = 1;
    s.CatalogueIndex = 1;
    m.BlockNos[7] = 19;
  }
  m.ShoBlkShapeCount = 2;
  for (int e = 0; e < 2; ++e) {
    ShoBlkShape& sh = m.ShoBlkShapes[e];
    sh.Name = e == 0 ? "B-2" : "A-1";
    sh.Kind = "kind A";
    sh.Width = 3;
    sh.Height = 2;
    sh.Length = 1.5;
    sh.Volume = 7.2;
    sh.CentroidX = 1.4;
    sh.CentroidY = 0.9;
    sh.LayerSwitch = 1;
    sh.LayerCount = 2;
    sh.LayerRows[0] = {1, 0, 3.6, 1.3};
    sh.LayerRows[1] = {2, 0, 7.2, 1.4};
    sh.PointCount = 4;
    const double xs[5] = {0, 0, 3, 3, 0}, ys[5] = {0, 0, 0, 2, 2};
    for (int p = 1; p <= 4; ++p) {
      sh.PointXs[p] = xs[p];
      sh.PointYs[p] = ys[p];
    }
    sh.EdgeCount = 4;
    for (int g = 1; g <= 4; ++g) {
      sh.EdgeStarts[g] = static_cast<int16_t>(g);
      sh.EdgeEnds[g] = static_cast<int16_t>(g % 4 + 1);
      sh.EdgeStyles[g] = g == 4 ? 1 : 0;
    }
  }

  // Check points 0 and 2 in use, slot 1 free between them.
  m.CheckPointCount = 3;
  for (int c : {0, 2}) {
    CheckPoint& p = m.CheckPoints[c];
    p.State = static_cast<int16_t>(c);
    p.X = 0.5 + c;
    p.Y = -12 + c;
    p.Friction = 0.65;
    p.RelatedBlocks[0] = p.RelatedBlocks[4] = 1;
    p.RelatedBlockCount = 2;
    p.ActionPointCount = 3;
    const double levels[3] = {3, 0, -12};
    for (int k = 0; k < 3; ++k) {
      p.ActionPointXs[k] = 10;
      p.ActionPointYs[k] = levels[k] + c;
      p.LayerPhis[k] = 30 + k;
      p.LayerDeltas[k] = 15;
      p.LayerSeismicDeltas[k] = 7.5;
      p.LayerWetWeights[k] = 18;
      p.LayerSubmergedWeights[k] = 10;
      p.LayerSaturatedWeights[k] = 20;
      p.LayerLiquefied[k] = static_cast<int16_t>(k == 1);
    }
    p.SpareValue = 1.5;
    p.SurfaceInclination = 2.5;
  }
  m.PassiveResistanceOn = 2;
  m.PassiveResistanceModeA = 1;
  m.PassiveResistanceModeB = 0;
  for (int c = 0; c < 3; ++c) {
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        m.PassiveResistanceValues[0][t][s][c] = 100 + 10 * t + s + c;
        m.PassiveResistanceValues[1][t][s][c] = -(50 + 10 * t + s + c);
      }
    PassiveResistanceRow& r = m.PassiveResistanceRows[c];
    r.Switch = 2;
    r.Values = {-10, 5, 2};
    r.SoilValues = {18, 10, 35, 10};
    r.MoreValues = {1, 2};
    r.Flag = 1;
    r.ApparentSeismicCoefficient = 0.25;
  }
  for (int k = 0; k < 3; ++k) {
    m.ToePoints[k][0] = -0.5;
    m.ToePoints[k][3] = -12 + k;
    m.ToePoints[k][1] = 10.5;
    m.ToePoints[k][4] = -12.5 + k;
  }

  // Ground: two sections, one with a friction-angle table.
  m.GroundSectionCount = 2;
  for (int g = 0; g < 2; ++g) {
    GroundSection& s = m.GroundSections[g];
    s.GroundType = static_cast<int16_t>(g + 1);
    s.GammaA = 20;
    s.Ds1 = 1.5;
    s.D3 = 0.5;
    s.ShapeFactor = 1;
    s.NGamma = 15.67;
    s.Nq = 18.4;
    s.NFactorSource = 1;
    s.Phi = 30;
    s.MeanN = 12.5;
    s.PhiFormula = 2;
    s.ClayCohesion = 25;
    s.ScpValues[0] = 0.7;
    s.FishingPortDistances = {1, 2, 3, 4};
    s.FishingPortTs = {5, 6, 7, 8};
    s.FishingPortBearingMethod = 1;
    s.NqGammaRule = 1;
    s.RockBearingCapacities = {1000.0 + g, 1500, 1200, 1100};
  }
  {
    GroundSection& s = m.GroundSections[1];
    s.TableRowCount = 3;
    s.TableColumns[0] = {-12, 0, 0, 10, 0, 0};
    s.TableColumns[1] = {-14, 10, 2, 10, 20, 33.7};
    s.TableColumns[2] = {-17, 20, 3, 10, 50, 35.5};
    s.TableSwitch = 1;
    s.TableValueA = 9;
    s.TableValuesB = {30, 15};
    s.TableValuesC = {69.2, 34.6, 34};
  }

  // Other forces in two cases.
  m.OtherForceRowCounts[0][1] = 2;
  m.OtherForceRowCounts[3][3] = 1;
  for (auto [j, t, s] : {std::array<int, 3>{0, 0, 1}, {1, 0, 1}, {0, 3, 3}}) {
    OtherForceRow& f = m.OtherForceRows[j][t][s];
    f.Name = j == 0 ? "係船柱, \"牽引力\"" : "";
    f.Values = {10.5 + j, -3, 2, 1.5};
    f.MomentInput = static_cast<int16_t>(j);
    f.MomentV = 21;
    f.MomentH = -4.5;
    f.Factors = {1, 1.1, 1.2, 1, 0.9, 0};
    f.CheckPointSwitches[0] = f.CheckPointSwitches[14] = 1;
  }

  // Wave, dimension lines, embankment, tsunami.
  m.PressureFormula = 2;
  for (int i = 0; i < 4; ++i) {
    m.WaveLengthModes[i] = static_cast<int16_t>(i % 2);
    m.UpliftSwitches[i] = 1;
    m.WaveHeights[i] = 2.5 + i;
    m.WavePeriods[i] = 8;
    m.WaveLengths[i] = 80.5;
    m.SeaLevelsA[i] = 1.5;
    m.SeaBedLevelsB[i] = -10.5;
    m.WaveHeightFactors[i] = 1.1;
  }
  m.DimensionLineCounts = {3, 0, 3, 0, 51, 0};
  for (int j = 0; j < 51; ++j) {
    m.DimensionLineXs[4][j] = 0.5 * j;
    m.DimensionLineYs[4][j] = -j;
  }
  for (int j = 0; j < 3; ++j) {
    m.DimensionLineXs[0][j] = j;
    m.DimensionLineYs[0][j] = 3.5;
    m.DimensionLineXs[2][j] = 12;
    m.DimensionLineYs[2][j] = -j;
  }
  m.EmbankmentPointCount = 3;
  for (int i = 0; i < 3; ++i) {
    m.EmbankmentXs[i] = 10 + 5 * i;
    m.EmbankmentYs[i] = 3.5 + i;
    m.EmbankmentValuesA[i] = i / 10.0;
    m.EmbankmentValuesB[i] = 1;
  }
  m.EmbankmentLayerCount = 2;
  for (int i = 0; i < 2; ++i) {
    m.EmbankmentLayerTops[i] = 5.5 - i;
    m.EmbankmentLayerWeights[i] = 18;
    m.EmbankmentLayerSubmergedWeights[i] = 10;
    m.EmbankmentLayerSpares[i] = 1;
  }
  m.TsunamiOn = 1;
  m.TsunamiOverturnSafetyFactor = 1.1;
  m.TsunamiBuoyancyMode = 1;
  m.TsunamiTideLevels[0].Checked = 1;
  m.TsunamiTideLevels[0].Level = 1.8;
  m.TsunamiTideLevels[0].Formula = 2;
  m.TsunamiTideLevels[0].Values = {1.5, 3, 1.05};
  m.TsunamiTideLevels[0].OverflowValues = {2, 0.5, 0, 0};
  m.TsunamiTideLevels[1].Name = "";
  m.TsunamiCheckPointCount = 2;
  for (int k = 0; k < 2; ++k) {
    TsunamiCheckPoint& p = m.TsunamiCheckPoints[k];
    p.State = 0;
    p.X = 1;
    p.Y = -12 + k;
    p.FrontToeX = -0.5;
    p.FrontToeY = -12;
    p.RearToeX = 10.5;
    p.RearToeY = -12.5;
    p.RelatedBlocks[0] = 1;
    p.RelatedBlockCount = 1;
    p.AnchorTension = 1;
  }

  // Later sections.
  m.HatchingOn = 0;
  m.ExternalForceReductions[0] = {1, 0.8, 2.5, -5};
  m.ExternalForceReductions[3] = {1, 0.5, 1, -1};
  m.CellularPullOutOverturnFactors = {1.3, 1.15, 1.25, 1.2, 0};
  m.PsfH30.PsfH30GammaR[2][1] = 0.95;
  m.PsfH30.PsfH30MbClay[3] = 1.4;
  m.PsfH30.PsfH30BishopM[1] = 1.05;
  m.WaveBlockBuoyancyFront = 1;
  m.FrictionDigits = 3;
  m.EccentricityOverturnCheck = 1;
  // The switches the cases give, as every reader derives them.
  DeriveCaseSwitches(m);
  return mp;
}

// The rich model as ZEKCAL can compute it whole: every count within the engine's tables
// and the tsunami check on. The caisson's ten cells across by four along are of one size
// here (the L-block sets keep cells of their own sizes, each filled to its own depth, and
// weigh them in their tsunami check); the dimension lines keep the 50
// points the pages allow; entered design tensions that a catalogue anchor carries let the
// anchor phase select one; the action points stand on the caisson's back, where the
// ground line over the wall ends.
inline std::unique_ptr<DesignModel> MakeRichModelWithinLimits(int16_t earth_pressure_mode = 2) {
  auto m = MakeRichModel(earth_pressure_mode);
  m->AnchorDesignTensions = {50.0, 50.0, 50.0, 50.0, 0.0};
  for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
  m->Blocks[0].Caisson.CellWidths.fill(0.8);
  m->Blocks[0].Caisson.CellLengths.fill(4.5);
  for (auto& p : m->CheckPoints) p.ActionPointXs.fill(11.0);
  return m;
}

// The rich model (computed earth pressure) whose two check points relate the rectangle and
// the L-shaped block of slot 6, of the shape given (1 to 4), as ZEKCAL computes it whole:
// the tsunami check on, as its tide levels give it (its points relate block A, the caisson
// of ten cells across by four along, each of its own size and filled to its own depth),
// entered design tensions that a catalogue anchor carries, the dimension lines within 50
// points. The water levels of the tides (0.3 to 1.8) lie inside the block (-4 to 1).
inline std::unique_ptr<DesignModel> MakeLBlockModel(int16_t shape) {
  auto m = MakeRichModel(0);
  m->AnchorDesignTensions = {50.0, 50.0, 50.0, 50.0, 0.0};
  for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
  LBlockPart& l = m->Blocks[6].LBlock;
  l.ShapeType = shape;
  if (shape == 3) {
    // hv 1.0 (slab 0.8 + haunch 0.2), the face's top 0.5 back, a cut 1.0 by 0.8.
    l.CounterfortCount = 1;
    l.HeightDims = {5, 0.8, 1.0, 0.8};
    l.DepthDims = {6, 0.7, 0.5, 1.0};
    l.HaunchDims = {0.2, 0, 0, 0};
  } else if (shape == 4) {
    l.HeightDims[3] = l.DepthDims[3] = l.HaunchDims[1] = 0;
  }
  m->CheckPoints[1] = m->CheckPoints[0];
  m->CheckPoints[1].State = 1;
  m->CheckPoints[2].State = -1;
  m->CheckPointCount = 2;
  for (int c = 0; c < 2; ++c) {
    auto& p = m->CheckPoints[c];
    p.RelatedBlocks.fill(0);
    p.RelatedBlocks[3] = p.RelatedBlocks[6] = 1;
    p.RelatedBlockCount = 2;
  }
  return m;
}

}  // namespace model::fixtures
