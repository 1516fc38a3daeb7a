// Opening the older sets of tests/data/import: the values each record lands in, the
// upgrades by version, the damaged sets and the round trip through a .TJ3.
#include <cmath>
#include <sstream>

#include "import_fixture.h"

namespace importer::testing {
namespace {

using model::DesignModel;

// Truncates the file in the middle of line n: lines before it whole, then the first half
// of its items.
void CutInside(const fs::path& path, int n) {
  auto lines = test_support::ReadLines(path);
  ASSERT_LE(n, static_cast<int>(lines.size()));
  lines.resize(n);
  std::string& last = lines.back();
  std::size_t comma = last.find(',', last.size() / 2);
  last = comma == std::string::npos ? "" : last.substr(0, comma);
  ASSERT_TRUE(plat::WriteAllLines(path, lines));
}

TEST_F(ImportFiles, ASet3044LandsEveryRecordInItsField) {
  auto m = Open("S3044.TJ2");
  ExpectOnlyTheNote();
  const DesignModel& d = *m;
  EXPECT_EQ(d.FileVersion, 3044);
  EXPECT_EQ(d.Title, "旧データ岸壁");  // trimmed
  EXPECT_EQ(d.JobName, "工事名 3044");
  EXPECT_EQ(d.LegacyCaseCodesB[2], 6);
  EXPECT_EQ(d.WaterUnitWeight, 10.1);
  EXPECT_EQ(d.CrownLevelFromFigure, 0);
  EXPECT_EQ(d.CrownLevel, 3.0);
  // C18 front X, front Y, back X, back Y.
  EXPECT_EQ(d.ToePoints[1][0], 2);
  EXPECT_EQ(d.ToePoints[1][3], -2);
  EXPECT_EQ(d.ToePoints[1][1], 10);
  EXPECT_EQ(d.ToePoints[1][4], -3);
  EXPECT_EQ(d.GroundSections[0].FishingPortBearingMethod, 1);  // 2 is stored as 1
  EXPECT_EQ(d.GroundSections[0].ScpValues[7], -12);
  EXPECT_EQ(d.DimensionLineXs[4][0], 7);
  // G11: the tide levels as stored.
  EXPECT_EQ(d.TideLevelNames[2], "任意A");
  EXPECT_EQ(d.ResidualWaterLevels[2], 1.5);
  EXPECT_EQ(d.CaseSelection[2][2], 1);
  EXPECT_EQ(d.CaseSelection[2][0], 0);
  EXPECT_EQ(d.SafetyFactors[0][5], 2.7);
  // The other forces of G30 and G33 replace those of G4 and G17.
  EXPECT_EQ(d.OtherForceRowCounts[1][0], 1);
  EXPECT_EQ(d.OtherForceRows[0][1][0].Name, "外力G30-3");
  EXPECT_EQ(d.OtherForceRows[0][1][0].Factors[4], 1.4);
  EXPECT_EQ(d.OtherForceRows[0][1][0].CheckPointSwitches[1], 1);
  EXPECT_EQ(d.OtherForceRows[0][1][0].MomentV, 12.5);
  EXPECT_EQ(d.AnchorCheckPointSwitches[0], 1);
  EXPECT_EQ(d.SeismicDigits, 3);
  // Fix-ups after the main file: rock bearing of every situation from the persistent one.
  EXPECT_EQ(d.GroundSections[0].RockBearingCapacities[3], 800);
  EXPECT_EQ(d.SingleLayerLiquefied[0], 1);  // G37, the last record
  EXPECT_EQ(d.SingleLayerLiquefied[1], 0);
  // .TD2 from 3015: codes as they stand; code 6 is (A, persistent).
  const auto& e = d.EarthPressureInputCases[2][0];
  EXPECT_EQ(e.State, 6);
  EXPECT_EQ(e.LevelCounts[0], 2);
  EXPECT_EQ(e.IntensityTables[2][0][1], 0.0);   // upper level of row 1
  EXPECT_EQ(e.IntensityTables[3][0][1], -5.0);  // lower level
  EXPECT_EQ(e.IntensityTables[0][0][1], 20.0);  // upper intensity
  EXPECT_EQ(e.IntensityTables[1][0][1], 45.0);  // lower intensity
  EXPECT_EQ(d.EarthPressureLoadInput, 0);
  // Blocks.
  EXPECT_EQ(d.BlockSetCode, 7);
  EXPECT_EQ(d.BlockCount, 7);
  const int16_t types[] = {2, 3, 1, 0, 4, 5, 8, -1};
  for (int s = 0; s < 8; ++s) EXPECT_EQ(d.Blocks[s].TypeCode, types[s]) << s;
  EXPECT_EQ(d.BlockNos[0], 19);
  EXPECT_EQ(d.BlockNos[6], 13);
  const auto& caisson = d.Blocks[0].Caisson;
  EXPECT_EQ(caisson.Name, "ケーソン0");
  EXPECT_EQ(caisson.FillLayerThicknesses[0][1], 7.5);  // per room from 3010
  EXPECT_EQ(caisson.FillThicknessMode, 1);
  EXPECT_EQ(caisson.FillWeightKinds[0], 3);
  EXPECT_EQ(caisson.HasHeadBand, 1);
  EXPECT_EQ(caisson.Pitches[1], 6);
  EXPECT_EQ(caisson.HeadBandDepth, 1.0);
  EXPECT_EQ(caisson.PartitionsLowered, 1);
  const auto& cellular = d.Blocks[1].Caisson;
  EXPECT_EQ(cellular.FillPullOutSwitches[1], 2);
  EXPECT_EQ(cellular.SlitShapes[0].HasSlit, 1);
  EXPECT_EQ(cellular.SlitShapes[4].SlitWidths[7], 0.5);
  EXPECT_EQ(d.Blocks[2].Polygon.WeightLength, 2.0);
  EXPECT_EQ(d.Blocks[2].Polygon.EquivalentLength, 0.5);
  EXPECT_EQ(d.Blocks[5].LBlock.FillLayerNames[0], "裏込石");
  EXPECT_EQ(d.Blocks[6].ShapeBlock.UnitWeights[1], 0.0);  // from 3032 the file's value
  ASSERT_EQ(d.ShoBlkShapeCount, 1);
  const auto& shape = d.ShoBlkShapes[0];
  EXPECT_EQ(shape.Name, "テトラ型 ");  // untrimmed
  EXPECT_EQ(shape.Width, 2);
  EXPECT_EQ(shape.CentroidY, 0.8);
  EXPECT_EQ(shape.LayerSwitch, 1);
  EXPECT_EQ(shape.LayerRows[0][3], 0.9);
  EXPECT_EQ(shape.EdgeEnds[4], 1);
  EXPECT_EQ(shape.EdgeStyles[2], 1);
  // Check points.
  const auto& p = d.CheckPoints[1];
  EXPECT_EQ(p.State, 0);
  EXPECT_EQ(p.ActionPointYs[1], -10);
  EXPECT_EQ(p.SpareValue, 5);
  EXPECT_EQ(p.LayerSaturatedWeights[15], 20);
  EXPECT_EQ(p.SurfaceInclination, 10);  // from 3033 as stored
  EXPECT_EQ(p.LayerLiquefied[0], 1);
  // Pair t = 5 of check point 1: H.W.L., situation 2.
  EXPECT_EQ(d.PassiveResistanceValues[0][1][2][1], 61);
  EXPECT_EQ(d.PassiveResistanceRows[1].Switch, 2);
  EXPECT_EQ(d.PassiveResistanceRows[1].SoilValues[3], 15);
  EXPECT_EQ(d.PassiveResistanceRows[1].ApparentSeismicCoefficient, 0.1);
}

// Every gate of the four files reads a later record than the gate before it, so the 3044
// set with an earlier version in M1 is that version's set followed by records nobody
// reads (from 3015 on, where the .TD2 keeps its layout).
TEST_F(ImportFiles, TheVersionGatesOfTheSetFallWhereTheyAreStated) {
  struct Case {
    int version;
    double face_angle;       // read from 3029, negated below 3033
    double shape_submerged;  // 23 − 10.1 up to 3031, else as stored
    bool caisson_rebuilt;    // below 3027
    int16_t anchor_point_1;  // stored from 3036, else 1 for every point with anchors on
  } cases[] = {
      {3026, 0, 12.9, true, 1},    {3027, 0, 12.9, false, 1},   {3031, -10, 12.9, false, 1},
      {3032, -10, 0.0, false, 1},  {3033, 10, 0.0, false, 1},   {3035, 10, 0.0, false, 1},
      {3036, 10, 0.0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    SetLine("S3044.TJ2", 1, std::to_string(c.version));
    boxes_.Reset();
    auto m = Open("S3044.TJ2");
    ExpectOnlyTheNote();
    EXPECT_EQ(m->FileVersion, c.version);
    EXPECT_EQ(m->CheckPoints[1].SurfaceInclination, c.face_angle);
    EXPECT_NEAR(m->Blocks[6].ShapeBlock.UnitWeights[1], c.shape_submerged, 1e-12);
    EXPECT_EQ(m->Blocks[0].Caisson.OutlineCount != 4, c.caisson_rebuilt);
    EXPECT_EQ(m->AnchorCheckPointSwitches[1], c.anchor_point_1);
    EXPECT_EQ(m->SingleLayerLiquefied[0], 0);  // G37 only from 3044
  }
}

TEST_F(ImportFiles, ASetBelow3005ConvertsItsTidesAndBackwashCases) {
  auto m = Open("S3004.TJ2");
  ExpectOnlyTheNote();
  const DesignModel& d = *m;
  // Older case switches L.W.L. persistent, earthquake, H.W.L. persistent.
  EXPECT_EQ(d.CaseSelection[0][0], 1);
  EXPECT_EQ(d.CaseSelection[0][1], 1);
  EXPECT_EQ(d.CaseSelection[1][0], 1);
  EXPECT_EQ(d.CaseSelection[1][1], 0);
  EXPECT_EQ(d.TideLevels[0], 0.0);
  EXPECT_EQ(d.TideLevels[1], 2.1);
  EXPECT_EQ(d.ResidualWaterLevels[0], 0.7);
  EXPECT_EQ(d.ResidualWaterLevels[1], 2.1);
  // Backwash cases at 0.0, 2.10005 (within 0.0001 of H.W.L.) and 1.2 (arbitrary level A,
  // residual by rule 0: 1.2 + (2.1 - 1.2) / 3 = 1.5).
  for (int t = 0; t < 3; ++t) EXPECT_EQ(d.CaseSelection[t][2], 1) << t;
  EXPECT_EQ(d.TideLevels[2], 1.2);
  EXPECT_EQ(d.TideLevelNames[2], "任意A");
  EXPECT_NEAR(d.ResidualWaterLevels[2], 1.5, 1e-12);
  EXPECT_EQ(d.WaveHeights[1], 3.5);
  EXPECT_EQ(d.WaveHeights[2], 4.0);
  EXPECT_EQ(d.SeaBedLevelsB[2], -12);
  EXPECT_EQ(d.LegacyWaveRecord.Levels[1], 2.1);
  EXPECT_EQ(d.LegacyWaveRecord.Names[2], "任意A");
  EXPECT_EQ(d.LegacyWaveRecord.Value, 0);  // the older fields go with the old record
  for (int t = 0; t < 4; ++t) EXPECT_EQ(d.WaveHeightFactors[t], 1.0) << t;  // λ0 kept usable
  // Level A and (backwash, H.W.L.) keep the surcharges they had at L.W.L.; all equal, so
  // one surcharge for every case.
  EXPECT_EQ(d.SurchargeIntensities[0][2][0], 10);
  EXPECT_EQ(d.SurchargeIntensities[0][1][2], 10);
  EXPECT_EQ(d.SurchargeGrouping, 0);
  EXPECT_EQ(d.SurchargeIntensities[0][3][1], 5);  // copied to level B
  // .TD2 below 3005: code 6 is (A, backwash), stored as 8.
  EXPECT_EQ(d.EarthPressureInputCases[2][2].State, 8);
  EXPECT_EQ(d.EarthPressureInputCases[2][2].IntensityTables[1][0][0], 20);
  EXPECT_EQ(d.EarthPressureInputCases[2][0].State, -1);
  // Blocks below 3010 and 3012; caissons below 3027 rebuilt from their dimensions.
  const auto& c = d.Blocks[0].Caisson;
  EXPECT_EQ(c.FillLayerThicknesses[0][1], 8.0);
  EXPECT_EQ(c.FillThicknessMode, 0);
  EXPECT_NE(c.OutlineCount, 4);
  EXPECT_EQ(d.Blocks[1].Caisson.OutlineCount, 4);  // a cellular block keeps its outline
  EXPECT_EQ(d.Blocks[2].Polygon.WeightLength, 1.0);
  // Catalogue block up to 3031: submerged = above water − sea water (23 − 10.1).
  EXPECT_NEAR(d.Blocks[6].ShapeBlock.UnitWeights[1], 12.9, 1e-12);
  // From 3000 the weight kinds come from the file.
  EXPECT_EQ(c.FillWeightKinds[0], 3);
  // Check-face angles below 3033 negated (0 here, not read before 3029).
  EXPECT_EQ(d.CheckPoints[0].SurfaceInclination, 0);
}

TEST_F(ImportFiles, ASet2150WithoutTd2NumbersItsBlocksAndTakesTheCrownFromTheFigure) {
  fs::remove(Path("S2150.TD2"));
  auto m = Open("S2150.TJ2");
  ExpectOnlyTheNote();
  EXPECT_EQ(m->FileVersion, 2150);
  EXPECT_EQ(m->CrownLevelFromFigure, 1);
  EXPECT_EQ(m->LegacyCaseFlags[2], 0);  // the defaults of G2
  EXPECT_EQ(m->SurchargeIntensities[0][1][0], 10);
  EXPECT_EQ(m->DynamicPressureGroundLevel, -8.5);  // G1 from 2133
  for (int s = 0; s < 3; ++s) EXPECT_EQ(m->BlockNos[s], s);
  EXPECT_EQ(m->ShoBlkShapeCount, 0);
  EXPECT_EQ(m->SeismicCoefficients[2], 0.16);  // above 2100 as stored
  EXPECT_EQ(m->Blocks[2].Polygon.WeightKind, 2);  // 18 / 20 / 10 by SetBlockWeightKinds
  EXPECT_EQ(m->Blocks[0].Caisson.WeightKind, 0);
}

TEST_F(ImportFiles, ASet1130ConvertsItsGravitationalUnits) {
  auto m = Open("S1130.TJK");
  ExpectOnlyTheNote();
  const DesignModel& d = *m;
  EXPECT_EQ(d.FileVersion, 1130);
  EXPECT_EQ(d.WaterUnitWeight, 10.1);
  EXPECT_EQ(d.ToePoints[0][0], 1);  // C18 read
  EXPECT_EQ(d.DynamicWaterPressure, 2);
  EXPECT_EQ(d.SafetyFactors[0][3], 1.5);
  EXPECT_EQ(d.SafetyFactors[1][4], 2.5);
  EXPECT_EQ(d.SeismicCoefficients[2], 0.15);  // up to 2100 the earth-pressure one
  // 40 tf/m2 × 9.81 = 392.4 → 392; 50 × 9.81 = 490.5 → 491 (rule B of a new data set).
  EXPECT_EQ(d.SafetyFactors[0][6], 392);
  EXPECT_EQ(d.SafetyFactors[1][6], 491);
  // 1.0 tf/m2 × 9.80665 → 9.8, at every tide level.
  for (int t = 0; t < 4; ++t) EXPECT_NEAR(d.SurchargeIntensities[0][t][0], 9.8, 1e-12) << t;
  EXPECT_NEAR(d.SurchargeIntensities[0][2][1], 4.9, 1e-12);
  // γsat 2 tf/m3 (set for up to 1130) → 19.6 → 20; γ 1.8 → 18; γ' 1.0 → 10.
  EXPECT_EQ(d.SingleLayerSaturatedWeights[3], 20);
  EXPECT_EQ(d.SingleLayerWetWeights[3], 18);
  EXPECT_EQ(d.CheckPoints[1].LayerSaturatedWeights[0], 20);
  EXPECT_EQ(d.GroundSections[0].GammaCSub, 10);
  EXPECT_NEAR(d.OtherForceRows[0][0][0].Values[0], 9.807, 1e-12);  // 1.0 tf × 9.80665
  // A caisson of 2.45 / 1.42 tf/m3 → 24.0 / 13.9, then ＷRC from the converted values.
  const auto& c = d.Blocks[0].Caisson;
  EXPECT_NEAR(c.UnitWeights[0], 24.0, 1e-12);
  EXPECT_NEAR(c.UnitWeights[1], 13.9, 1e-12);
  EXPECT_EQ(c.WeightKind, 0);
  EXPECT_EQ(c.FillUnitWeightsSaturated[0], 20);  // 2.0 with the soil factor 9.8
  EXPECT_EQ(c.FillWeightKinds[0], 2);
  EXPECT_EQ(c.FillWeightKinds[1], 0);
  EXPECT_EQ(d.Blocks[2].Polygon.UnitWeights[0], 18);
  EXPECT_EQ(d.Blocks[2].Polygon.WeightKind, 2);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(d.BlockNos[s], s);
}

TEST_F(ImportFiles, ASet1120TakesTheDefaultsItLacks) {
  auto m = Open("S1120.TJK");
  ExpectOnlyTheNote();
  const DesignModel& d = *m;
  EXPECT_EQ(d.FileVersion, 1120);
  EXPECT_EQ(d.BackwashCaseOn, 2);
  EXPECT_EQ(d.LegacyWaveRecord.Value, 0.5);
  EXPECT_EQ(d.LegacyWaveRecord.Switches[0], 2);
  EXPECT_EQ(d.LegacyWaveRecord.Levels[0], 2.1);
  EXPECT_EQ(d.ToePoints[0][0], 9999);
  EXPECT_EQ(d.SafetyFactors[1][6], 392);  // earthquake = persistent, then converted
  // Fill layers reversed: the new top layer is the old last one, its thickness the
  // difference of the two levels stored for it (10.0 − 9.0), the next 9.0 − 0.5.
  const auto& c = d.Blocks[0].Caisson;
  EXPECT_EQ(c.FillLayerNames[0], "蓋コン");
  EXPECT_EQ(c.FillLayerNames[1], "中詰砂");
  EXPECT_EQ(c.FillLayerThicknesses[0][0], 1.0);
  EXPECT_EQ(c.FillLayerThicknesses[1][0], 8.5);
  // 2.3 tf/m3 (concrete factor) → 22.6; 1.3 → 12.8; 1.8 (soil) → 18.
  EXPECT_NEAR(c.FillUnitWeightsSaturated[0], 22.6, 1e-12);
  EXPECT_NEAR(c.FillUnitWeightsSubmerged[0], 12.8, 1e-12);
  EXPECT_EQ(c.FillUnitWeightsWet[1], 18);
  EXPECT_EQ(d.Blocks[2].Polygon.UnitWeights[2], 18);  // saturated := wet
  EXPECT_EQ(d.GroundSections[0].GammaC, 18);          // cover := below rubble
}

// Every file cut inside a record, a non-number, a count outside its table and each
// companion missing: the step's box, the line, Failed and the model unchanged.
TEST_F(ImportFiles, ADamagedSetIsRefusedWithItsStepAndLine) {
  struct Case {
    const char* what;
    const char* main;
    std::function<void(ImportFiles&)> damage;
    const char* file;   // the file the box names
    const char* title;
    const char* line;   // "<n>行目" expected in the box, or "" for a missing file
  };
  auto line = [](const char* file, int n, const char* text) {
    return [=](ImportFiles& t) { t.SetLine(file, n, text); };
  };
  auto remove = [](const char* file) { return [=](ImportFiles& t) { fs::remove(t.Path(file)); }; };
  const Case cases[] = {
      {"main file cut in M34", "S3044.TJ2", [](ImportFiles& t) { CutInside(t.Path("S3044.TJ2"), 36); },
       "S3044.TJ2", "INF", "36行目"},
      {"main file non-number", "S3044.TJ2", line("S3044.TJ2", 15, "abc"), "S3044.TJ2", "INF", "15行目"},
      {"block count 21", "S3044.TJ2", line("S3044.TJ2", 19, "21"), "S3044.TJ2", "INF", "19行目"},
      {"2200 ending after C25", "S3044.TJ2",
       [](ImportFiles& t) {
         auto lines = t.Lines("S3044.TJ2");
         lines.resize(113);
         lines[0] = "2200";
         t.WriteLines("S3044.TJ2", lines);
       },
       "S3044.TJ2", "INF", "行目"},
      {"1130 main file cut in C13", "S1130.TJK", [](ImportFiles& t) { CutInside(t.Path("S1130.TJK"), 77); },
       "S1130.TJK", "INF", "77行目"},
      {"missing .TD2", "S3044.TJ2", remove("S3044.TD2"), "S3044.TD2", "オープンエラー ", ""},
      {".TD2 cut in a row", "S3044.TJ2", [](ImportFiles& t) { CutInside(t.Path("S3044.TD2"), 5); },
       "S3044.TD2", "読み込みエラー ", "5行目"},
      {".TD2 code 12 (tide level 4)", "S3044.TJ2", line("S3044.TD2", 2, "12,1"), "S3044.TD2",
       "読み込みエラー ", "2行目"},
      {".TD2 older code 7", "S3004.TJ2", line("S3004.TD2", 2, "7,1"), "S3004.TD2", "読み込みエラー ",
       "2行目"},
      {".TD2 18 check points", "S3004.TJ2", line("S3004.TD2", 2, "6,18"), "S3004.TD2",
       "読み込みエラー ", "2行目"},
      {"missing .TB2", "S3044.TJ2", remove("S3044.TB2"), "S3044.TB2", "BLK", ""},
      {"missing .TBK", "S1130.TJK", remove("S1130.TBK"), "S1130.TBK", "BLK", ""},
      {".TB2 cut in slot 4", "S3044.TJ2", [](ImportFiles& t) { CutInside(t.Path("S3044.TB2"), 63); }, "S3044.TB2", "BLK", "63行目"},
      {".TB2 block type 6", "S3044.TJ2", line("S3044.TB2", 3, "6,1,0"), "S3044.TB2", "BLK", "3行目"},
      {".TB2 ten fill layers", "S3044.TJ2", line("S3044.TB2", 9, "10"), "S3044.TB2", "BLK", "9行目"},
      {"missing .TK2", "S3044.TJ2", remove("S3044.TK2"), "S3044.TK2", "KNT", ""},
      {".TK2 cut in point 3", "S3044.TJ2", [](ImportFiles& t) { CutInside(t.Path("S3044.TK2"), 22); },
       "S3044.TK2", "KNT", "22行目"},
      {"missing .TKT", "S1120.TJK", remove("S1120.TKT"), "S1120.TKT", "KNT", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy of the fixtures for each case.
    test_support::CopyFiles(fs::path(QW_TEST_DATA) / "import", dir_.path(),
                            [](const std::string& n) { return n != "README.md"; });
    c.damage(*this);
    boxes_.Reset();
    auto m = Fresh(c.main);
    auto before = std::make_unique<DesignModel>(*m);
    EXPECT_EQ(model::LoadDataFile(*m, Path(c.main).string()), model::ReadStatus::Failed);
    EXPECT_TRUE(*m == *before);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    const auto& box = boxes_.Shown()[0];
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.icon, plat::Icon::Exclamation);
    EXPECT_NE(box.text.find("[" + Path(c.file).string() + "]"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(c.line), std::string::npos) << box.text;
  }
}

TEST_F(ImportFiles, TheBoxesOfTheStepsSayWhatTheyAlwaysSaid) {
  fs::remove(Path("S3044.TD2"));
  Open("S3044.TJ2", model::ReadStatus::Failed);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, "土圧強度ファイル[" + Path("S3044.TD2").string() +
                                        "] NotFound\r\nファイルがありません");
  boxes_.Reset();
  SetLine("S3044.TJ2", 15, "x");
  Open("S3044.TJ2", model::ReadStatus::Failed);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, "FILE READ ERROR\r\n[" + Path("S3044.TJ2").string() +
                                        "]\r\n15行目: 数値として読めない項目があります");
}

TEST_F(ImportFiles, CompanionsAreFoundWhateverTheLetterCase) {
  fs::rename(Path("S3044.TB2"), Path("s3044.tb2"));
  fs::rename(Path("S3044.TK2"), Path("S3044.tk2"));
  auto m = Open("S3044.TJ2");
  EXPECT_EQ(m->BlockCount, 7);
  EXPECT_EQ(m->CheckPoints[1].SurfaceInclination, 10);
}

// fixture → model → .TJ3 → model → .TJ3: the two saves are the same bytes, the older
// files are untouched.
TEST_F(ImportFiles, AnOpenedSetSavesAndReopensAsTheSameTj3) {
  for (const char* name : {"S3044.TJ2", "S3004.TJ2", "S2150.TJ2", "S1130.TJK", "S1120.TJK"}) {
    SCOPED_TRACE(name);
    const std::string stem = fs::path(name).stem().string();
    std::vector<std::string> before;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().stem() == stem) before.push_back(test_support::ReadBytes(e.path()));
    auto m = Open(name);
    const std::string first = (dir_ / (stem + "-1")).string();
    const std::string second = (dir_ / (stem + "-2")).string();
    ASSERT_TRUE(model::WriteDataFile(*m, first, 0));
    auto again = Fresh(stem + "-1.TJ3");
    ASSERT_EQ(model::LoadDataFile(*again, first + ".TJ3"), model::ReadStatus::Ok);
    ASSERT_TRUE(model::WriteDataFile(*again, second, 0));
    EXPECT_EQ(test_support::ReadBytes(first + ".TJ3"), test_support::ReadBytes(second + ".TJ3"));
    std::vector<std::string> after;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().stem() == stem) after.push_back(test_support::ReadBytes(e.path()));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
    EXPECT_EQ(again->Blocks[0].Caisson.UnitWeights[0], m->Blocks[0].Caisson.UnitWeights[0]);
    EXPECT_EQ(again->TideLevels[2], m->TideLevels[2]);
  }
}

}  // namespace
}  // namespace importer::testing

namespace importer::testing {
namespace {

// The note an opened set gets names its format and version, says each conversion the
// reading made for that version, and what to check.
TEST_F(ImportFiles, TheNoteOfAnOpenedSetNamesItsFormatAndWhatWasConverted) {
  const std::string units = "・重力単位 (tf、tf/m2、tf/m3) の値をSI単位 (kN、kN/m2、kN/m3) に換算しました。";
  const std::string tides = "・潮位と引波時の検討ケースを、潮位ごとの設定 (L.W.L.、H.W.L.、任意潮位) に移しました。";
  const std::string strips = "・荷重のない上載荷重の行は空欄にしました。";
  const std::string crown = "・天端高は壁体の上端の高さとしました。";
  const std::string caisson = "・ケーソンの形状は配置基準と寸法から作り直しました。";
  struct Case {
    const char* name;
    const char* head;
    bool units, tides, strips, crown, caisson;
  } cases[] = {
      // 3044: every record read; its unused strips 1-4 run from 0 to 999 unloaded.
      {"S3044.TJ2", "旧バージョンの形式 (.TJ2、Ver.3044)", false, false, true, false, false},
      // Below 3005 the tides are converted, below 3027 the caissons rebuilt.
      {"S3004.TJ2", "旧バージョンの形式 (.TJ2、Ver.3004)", false, true, true, false, true},
      // Below 2200 the crown level comes from the figure.
      {"S2150.TJ2", "旧バージョンの形式 (.TJ2、Ver.2150)", false, true, true, true, true},
      // Below 2000 the values are gravitational.
      {"S1130.TJK", "旧バージョンの形式 (.TJK、Ver.1130)", true, true, true, true, true},
      {"S1120.TJK", "旧バージョンの形式 (.TJK、Ver.1120)", true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.Reset();
    Open(c.name);
    ExpectOnlyTheNote();
    if (boxes_.Shown().size() != 1) continue;
    const std::string& text = boxes_.Shown()[0].text;
    EXPECT_EQ(text.rfind(std::string(c.head) + " のデータを読み込み、現在の形式に変換しました。\r\n", 0), 0u)
        << text;
    for (const auto& [line, expected] : {std::pair{&units, c.units}, {&tides, c.tides}, {&strips, c.strips},
                                         {&crown, c.crown}, {&caisson, c.caisson}})
      EXPECT_EQ(text.find(*line + "\r\n") != std::string::npos, expected) << *line;
    EXPECT_TRUE(text.ends_with("\r\n\r\n計算の前に、設計条件、壁体構成、検討点の各ページで値を確認して下さい。"));
  }
}

// The older editions kept all their surcharge strips; an unused one ran from 0 to 999
// with no load. It comes in empty (Xmin = Xmax = 0), as the current data set marks a strip
// it does not use; a loaded strip keeps its range and loads as the file holds them.
TEST_F(ImportFiles, UnloadedSurchargeStripsComeInEmpty) {
  struct Case {
    const char* name;
    int xmin_line, xmax_line;  // M27 and M28: four strips each
  } cases[] = {{"S1130.TJK", 26, 27}, {"S2150.TJ2", 27, 28}};  // .TJK: no M1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = Lines(c.name);
    ASSERT_EQ(lines[c.xmin_line - 1], "0,0,0,0");
    ASSERT_EQ(lines[c.xmax_line - 1], "999,999,999,999");
    auto m = Open(c.name);
    // Strip 0 carries 1.0 tf/m2 (1130) or 10 kN/m2 (2150) persistent: kept from 0 to 999.
    EXPECT_EQ(m->SurchargeXmins[0], 0);
    EXPECT_EQ(m->SurchargeXmaxs[0], 999);
    EXPECT_GT(m->SurchargeIntensities[0][0][0], 0);
    for (int i = 1; i < 5; ++i) {
      EXPECT_EQ(m->SurchargeXmins[i], 0) << i;
      EXPECT_EQ(m->SurchargeXmaxs[i], 0) << i;
      for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 4; ++s) EXPECT_EQ(m->SurchargeIntensities[i][t][s], 0) << i << t << s;
    }
  }
  // A strip loaded in one case only (strip 2 under the earthquake) keeps its range.
  SetLine("S1130.TJK", 28, "1,0,0,0,0.5,0,0.5,0");
  auto m = Open("S1130.TJK");
  EXPECT_EQ(m->SurchargeXmaxs[2], 999);
  EXPECT_EQ(m->SurchargeXmaxs[1], 0);
}

// A caisson of a set below 3027 is rebuilt from its placement point and dimensions: it
// stands where the file's own outline has it (S1130.TBK: footing type 5, placement
// (0, −10), H 10, W 8; outline lines 22 and 23), and the rectangle on it keeps the corners
// the file stores (entries 10 to 13 of lines 28 and 29).
TEST_F(ImportFiles, AnOlderWallStandsWhereItsFilesHaveIt) {
  const auto lines = Lines("S1130.TBK");
  auto items = [&](int n) {
    std::vector<double> v;
    std::stringstream in(lines[n - 1]);
    for (std::string item; std::getline(in, item, ',');) v.push_back(std::stod(item));
    return v;
  };
  const auto xs = items(22), ys = items(23);  // count, then X; then Y
  auto m = Open("S1130.TJK");
  const auto& c = m->Blocks[0].Caisson;
  ASSERT_EQ(c.OutlineCount, static_cast<int>(xs[0]));
  for (int i = 0; i < c.OutlineCount; ++i) {
    EXPECT_EQ(c.OutlineXs[i], xs[1 + i]) << i;
    EXPECT_EQ(c.OutlineYs[i], ys[i]) << i;
  }
  const auto rx = items(28), ry = items(29);  // point count, spare, X[118]; Y[118]
  const auto& r = m->Blocks[1].Polygon;
  for (int k = 10; k <= 13; ++k) {
    EXPECT_EQ(r.PointXs[k], rx[2 + k]) << k;
    EXPECT_EQ(r.PointYs[k], ry[k]) << k;
  }
  // The check points stand at the caisson's sea-side toe, their earth pressure from the
  // rectangle's top down the caisson's back.
  EXPECT_EQ(m->CheckPoints[0].X, c.OutlineXs[0]);
  EXPECT_EQ(m->CheckPoints[0].Y, c.OutlineYs[0]);
}

}  // namespace
}  // namespace importer::testing
