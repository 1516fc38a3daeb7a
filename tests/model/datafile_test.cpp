// The data file: defaults of a new data set, the initial-values form, the round trip of
// a rich model, version gates and the reader's refusal of damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/testing/rich_model.h"
#include "model_test_support.h"

using namespace model;
using namespace model_test;

namespace {

TEST_F(ModelFolder, NewDataSetWritesTheStatedFile) {
  auto m = NewModel();
  ASSERT_TRUE(WriteDataFile(*m, Base("NEW"), 0));
  // Expected bytes built line by line from the stated defaults (make_new_data_set.py).
  EXPECT_EQ(Bytes(dir_ / "NEW.TJ3"), Bytes(fs::path(QW_TEST_DATA) / "model" / "new_data_set.TJ3"));
  auto lines = Lines(dir_ / "NEW.TJ3");
  ASSERT_GE(lines.size(), 53u);
  EXPECT_EQ(lines[38], "1,1,0,0");  // line 39: L.W.L. in 常時 and 地震時
  EXPECT_EQ(lines[42], "10.1");     // line 43
  EXPECT_EQ(After(lines, "#H30港湾基準", 1), std::vector<std::string>{"0.87,1.06,1"});
}

TEST_F(ModelFolder, InitAllDataKeepsWhatItDoesNotName) {
  auto m = NewModel();
  m->SeismicCoefficients[1] = 0.2;
  m->SeismicCoefficients[0] = 0.3;
  m->FileVersion = 5003;
  m->DataFileTitle = "無題";
  m->MarumeSetting = 1;
  m->AnchorPerCheckPoint = 1;
  m->H19SafetyFactorReport = 1;
  m->CheckPoints[15].X = 7;
  m->GroundSections[5].Phi = 33;
  m->OtherForceRows[10][0][0].Name = "x";
  m->Blocks[0].TypeCode = kBlockCaisson;
  m->Title = "t";
  InitAllData(*m);
  EXPECT_EQ(m->SeismicCoefficients[1], 0.2);
  EXPECT_EQ(m->SeismicCoefficients[0], 0.1);
  EXPECT_EQ(m->FileVersion, 5003);
  EXPECT_EQ(m->DataFileTitle, "無題");
  EXPECT_EQ(m->MarumeSetting, 1);
  EXPECT_EQ(m->AnchorPerCheckPoint, 1);
  EXPECT_EQ(m->H19SafetyFactorReport, 1);
  EXPECT_EQ(m->CheckPoints[15].X, 7);
  EXPECT_EQ(m->GroundSections[5].Phi, 33);
  EXPECT_EQ(m->OtherForceRows[10][0][0].Name, "x");
  EXPECT_EQ(m->Blocks[0].TypeCode, kBlockEmpty);
  EXPECT_EQ(m->Blocks[0].Caisson.UnitWeights[0], 24.0);
  EXPECT_EQ(m->Blocks[0].ShapeBlock.UnitWeights[1], 12.5);
  EXPECT_EQ(m->Blocks[0].ShapeBlock.CatalogueIndex, -1);
  EXPECT_EQ(m->Title, "");
  auto twice = std::make_unique<DesignModel>(*m);
  InitAllData(*twice);
  EXPECT_TRUE(*twice == *m);
}

// Elements beyond the ranges a new data set names keep what they held: situation 4,
// element 16 of the (0 To 16) arrays, seismic coefficients 1 and 4-8, dimension point
// 50, catalogue entry 20, the names of situation 4, the second push-wave names.
TEST_F(ModelFolder, InitAllDataLeavesElementsBeyondItsRanges) {
  auto m = NewModel();
  m->SafetyFactors[4][0] = 9;
  m->AnchorBondStresses[4] = 9;
  m->CaseSelection[4][4] = 9;
  m->LegacyCaseCodesA[3] = 9;
  m->SingleLayerPhis[16] = 9;
  m->CheckPoints[0].LayerPhis[16] = 9;
  for (int e = 4; e <= 8; ++e) m->SeismicCoefficients[e] = e;
  m->DimensionLineXs[0][50] = 9;
  m->DimensionLineYs[4][50] = 9;
  m->DimensionLineXs[0][49] = 9;
  m->ShoBlkShapes[20].Name = "S";
  m->SituationNames[4][2] = "copy";
  m->TsunamiPushName2 = "押波2";
  m->PsfH19.PsfH19Row1[17] = 9;
  m->EmbankmentLayerTops[3] = 9;
  InitAllData(*m);
  EXPECT_EQ(m->SafetyFactors[4][0], 9);
  EXPECT_EQ(m->AnchorBondStresses[4], 9);
  EXPECT_EQ(m->CaseSelection[4][4], 9);
  EXPECT_EQ(m->LegacyCaseCodesA[3], 9);
  EXPECT_EQ(m->SingleLayerPhis[16], 9);
  EXPECT_EQ(m->CheckPoints[0].LayerPhis[16], 9);
  for (int e = 4; e <= 8; ++e) EXPECT_EQ(m->SeismicCoefficients[e], e);
  EXPECT_EQ(m->DimensionLineXs[0][50], 9);
  EXPECT_EQ(m->DimensionLineYs[4][50], 9);
  EXPECT_EQ(m->DimensionLineXs[0][49], 0);  // points 0-49 are cleared
  EXPECT_EQ(m->ShoBlkShapes[20].Name, "S");
  EXPECT_EQ(m->SituationNames[4][2], "copy");
  EXPECT_EQ(m->TsunamiPushName2, "押波2");
  EXPECT_EQ(m->PsfH19.PsfH19Row1[17], 9);
  EXPECT_EQ(m->EmbankmentLayerTops[3], 9);
}

// The H30 names are the partial-factor names after the reset and after a read, as the
// design-conditions page's store leaves them, and every method finds its column through
// the accessors: 0 the safety-factor names, 1 and 2 (and any other method) the
// partial-factor names.
TEST_F(ModelFolder, H30SituationNamesAfterResetAndRead) {
  auto m = NewModel();
  for (int s = 0; s < 4; ++s) m->SituationNames[s][2] = m->SituationShortNames[s][2] = "古い名前";
  InitAllData(*m);
  const struct {
    int method;
    const char* long1;
    const char* short1;
  } reset[] = {{0, "地震時", "地震時"},
               {1, "Lv1地震動に関する変動状態", "変動状態(L1地震)"},
               {2, "Lv1地震動に関する変動状態", "変動状態(L1地震)"},
               {5, "Lv1地震動に関する変動状態", "変動状態(L1地震)"},
               {-1, "Lv1地震動に関する変動状態", "変動状態(L1地震)"}};
  for (const auto& r : reset) {
    SCOPED_TRACE(r.method);
    EXPECT_EQ(SituationName(*m, 1, r.method), r.long1);
    EXPECT_EQ(SituationShortName(*m, 1, r.method), r.short1);
  }
  EXPECT_EQ(SituationName(*m, 0, 0), "常　時");
  EXPECT_EQ(SituationShortName(*m, 3, 2), "偶発状態(津波引波)");

  for (int s = 0; s < 4; ++s) {
    m->SituationNames[s][1] = "部分" + std::to_string(s);
    m->SituationShortNames[s][1] = "短" + std::to_string(s);
  }
  m->PartialFactorMethod = 2;
  ASSERT_TRUE(WriteDataFile(*m, Base("H30"), 0));
  auto back = NewModel();
  for (int s = 0; s < 4; ++s) back->SituationNames[s][2] = back->SituationShortNames[s][2] = "古い名前";
  ASSERT_EQ(ReadDataFile(*back, (dir_ / "H30.TJ3").string()), ReadStatus::Ok);
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(SituationName(*back, s, back->PartialFactorMethod), "部分" + std::to_string(s));
    EXPECT_EQ(SituationShortName(*back, s, 2), "短" + std::to_string(s));
    EXPECT_EQ(back->SituationNames[s][2], back->SituationNames[s][1]);
  }
}

TEST_F(ModelFolder, InitialValuesFormTakesOnlyTheStatedModelValues) {
  auto m = fixtures::MakeRichModel(2);
  m->ProgramFolder = dir_.string();
  m->TsunamiOverturnSafetyFactor = 1.2;
  m->TsunamiBuoyancyMode = 1;
  m->JobName = "  業務  ";
  auto before = std::make_unique<DesignModel>(*m);
  ASSERT_TRUE(WriteDataFile(*m, Base(kInitialValuesName), 2));
  EXPECT_TRUE(*m == *before) << "mode 2 changes nothing in the model";
  auto lines = Lines(dir_ / "初期値.TJ3");
  ASSERT_GT(lines.size(), 70u);
  EXPECT_EQ(lines[1], "初期値");
  EXPECT_EQ(lines[2], std::string(64, ' '));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 30, lines.begin() + 42),
            (std::vector<std::string>{"L.W.L.", "H.W.L.", "", "", "0,0", "0,0", "0,0", "0,0",
                                      "1,1,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"}));
  EXPECT_EQ(lines[43], "0.1,0,0.1,0.1,0,0,0,0");
  // Line 64 carries earth-pressure mode 0 and no input block follows.
  EXPECT_EQ(lines[63], "1,0,0,2,0.9,0,1,25.5");
  EXPECT_EQ(lines[64], "1,1");             // C1 of the model
  EXPECT_EQ(lines[68], "0,0.6,0.7,10,0");  // C5: switch and count 0, no layer lines
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 70, lines.begin() + 79),
      (std::vector<std::string>{"0", "45,0,0,0,0", "0.8,0.1,0.5,3", "2.5,2,2.5,2.5", "0,0,0,0", "0",
                                "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "3.8,2.5,3.8,3.8", "0,3.8,2.5"}));
  int s1 = Find(lines, "#壁体構成") - 2;
  EXPECT_EQ(lines[s1], "1");
  EXPECT_EQ(lines[s1 + 1], "0,40,15,15,18,10,20,0");

  std::vector<std::string> wall = {"0"};
  for (const auto& l : Repeat("-1", 20)) wall.push_back(l);
  wall.push_back("0");
  EXPECT_EQ(After(lines, "#壁体構成", 22), wall);
  std::vector<std::string> checks = {"0"};
  for (const auto& l : Repeat("-1", 15)) checks.push_back(l);
  checks.insert(checks.end(), {"#受働抵抗", "0", "1", "0"});
  EXPECT_EQ(After(lines, "#検討点", 20), checks);
  EXPECT_EQ(After(lines, "#地盤条件", 2), (std::vector<std::string>{"0", "#他外力"}));
  EXPECT_EQ(After(lines, "#他外力", 16), Repeat("0", 16));
  EXPECT_EQ(After(lines, "#波条件", 6),
            (std::vector<std::string>{"0", "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0",
                                      "0,0,0,0,0,0,0,0", "#寸法"}));
  EXPECT_EQ(After(lines, "#寸法", 5), Repeat("0", 5));
  EXPECT_EQ(After(lines, "#盛土形状", 3), (std::vector<std::string>{"0", "0", "#津波押し波時"}));
  EXPECT_EQ(After(lines, "#津波押し波時", 4),
            (std::vector<std::string>{"0,1.2,1", "S.W.L.", "0,2,0", "1.8,1.5,3,1.05,2,0.5,0,0"}));
  EXPECT_EQ(After(lines, "#ハッチングSW", 1), std::vector<std::string>{"0"});
  EXPECT_EQ(After(lines, "#外力の低減", 4), Repeat("0,1,0,0", 4));
  EXPECT_EQ(After(lines, "#セルラー抜出し安全率", 1),
            std::vector<std::string>{"1.3,1.15,1.25,1.2"});
  EXPECT_EQ(After(lines, "#ケーソン室数増加分", 21)[20], "#地盤条件その２");
  EXPECT_EQ(After(lines, "#ケーソン室数増加分", 20), Repeat("-1", 20));
  EXPECT_EQ(After(lines, "#地盤条件その２", 1), std::vector<std::string>{"0"});
  EXPECT_EQ(After(lines, "#摩擦係数 桁数", 1), std::vector<std::string>{"3"});
  EXPECT_EQ(After(lines, "#アンカー条件その３", 2),
            (std::vector<std::string>{"1,1,9.87,-6.5,0.25,135", "0.9,1,1.1,1.2"}));
  EXPECT_EQ(lines.back(), "1");
  // The tsunami section: names from the model, every level unchecked, no check points.
  int t = Find(lines, "#津波押し波時");
  EXPECT_EQ(lines[t + 14], "0");
  EXPECT_EQ(lines[t + 15], "#ハッチングSW");
}

// Every line ends with CR LF and holds at most 1022 bytes.
void ExpectLineForm(const std::string& bytes) {
  ASSERT_FALSE(bytes.empty());
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF";
    EXPECT_LE(line.size(), 1022u);
    start = end + 2;
  }
}

int g_outline_calls = 0;
void CountOutline(DesignModel&, int) { ++g_outline_calls; }

class DataFileRoundTrip : public ModelFolder, public ::testing::WithParamInterface<int> {};

TEST_P(DataFileRoundTrip, WriteReadWriteIsByteIdentical) {
  auto rich = fixtures::MakeRichModel(static_cast<int16_t>(GetParam()));
  rich->ProgramFolder = dir_.string();
  ASSERT_TRUE(WriteDataFile(*rich, Base("RICH"), 0));
  ASSERT_TRUE(WriteDataFile(*rich, "EDT", 1));
  const std::string first = Bytes(dir_ / "RICH.TJ3");
  EXPECT_EQ(first, Bytes(dir_ / "VXMJKN.EDT")) << "modes 0 and 1 write the same text";
  ExpectLineForm(first);

  auto back = NewModel();
  g_outline_calls = 0;
  SetBlockOutlineBuilder(CountOutline);
  EXPECT_EQ(ReadDataFile(*back, (dir_ / "RICH.TJ3").string()), ReadStatus::Ok);
  SetBlockOutlineBuilder(nullptr);
  EXPECT_EQ(g_outline_calls, 20);
  EXPECT_TRUE(*back == *rich) << "the file reads back into an equal model";
  ASSERT_TRUE(WriteDataFile(*back, "CAL", 1));
  EXPECT_EQ(Bytes(dir_ / "VXMJKN.CAL"), first);
  EXPECT_FALSE(CompareJknFiles(*back, "EDT", "CAL"));
  EXPECT_TRUE(boxes_.Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(EarthPressureModes, DataFileRoundTrip, ::testing::Values(0, 1, 2));

TEST_F(ModelFolder, EnteredEarthPressureBlockLayout) {
  for (int mode : {1, 2}) {
    auto m = fixtures::MakeRichModel(static_cast<int16_t>(mode));
    m->ProgramFolder = dir_.string();
    ASSERT_TRUE(WriteDataFile(*m, "CAL", 1));
    auto lines = Lines(dir_ / "VXMJKN.CAL");
    std::vector<std::string> expected;
    if (mode == 1)  // upper level, lower level, upper intensity, lower intensity
      expected = {"0,0", "1,2", "1", "3,2,10,20", "2", "3,2,10,20", "2,1,11,21", "0,1"};
    else  // in the array's order: V, H, MV, MH
      expected = {"0,0", "1,2", "100,200,300,400", "100.25,200.25,300.25,400.25", "0,1"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 64, lines.begin() + 64 + expected.size()),
              expected)
        << "mode " << mode;
  }
}

// Wall-composition lines of a rectangular block (its point count and exactly one point
// line), a catalogue block and a catalogue entry (points and edges from 1).
TEST_F(ModelFolder, WallCompositionLinesOfRectangleAndCatalogueBlocks) {
  auto m = fixtures::MakeRichModel();
  m->ProgramFolder = dir_.string();
  ASSERT_TRUE(WriteDataFile(*m, "CAL", 1));
  auto lines = Lines(dir_ / "VXMJKN.CAL");
  int rect = Find(lines, "矩形ブロック") - 1;
  EXPECT_EQ(std::vector<std::string>(lines.begin() + rect, lines.begin() + rect + 10),
            (std::vector<std::string>{"1", "矩形ブロック", "0,0,0,0,0,0", "10,-13.5,0,0,0,0", "1,1",
                                      "1,3", "0,0", "3", "4,1.5", "4"}));
  int shape = Find(lines, "A-1") - 1;
  std::vector<std::string> expected = {
      "8",    "A-1", "22.6,12.5,0,0,0,0", "30,-12,31.6,-11.1,31.4,-11.1", "162.72,7.2", "3,2,1.5,0",
      "1,19", "1,1"};
  for (const auto& l : Repeat("-1", 12)) expected.push_back(l);  // slots 8-19
  expected.insert(expected.end(), {"2", "B-2", "kind A", "3,2,1.5,7.2,1.4,0.9,1", "2",
                                   "1,0,3.6,1.3", "2,0,7.2,1.4"});
  EXPECT_EQ(std::vector<std::string>(lines.begin() + shape, lines.begin() + shape + 27), expected);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + shape + 27, lines.begin() + shape + 37),
            (std::vector<std::string>{"4", "0,0", "3,0", "3,2", "0,2", "4", "1,2,0", "2,3,0",
                                      "3,4,0", "4,1,1"}));
}

TEST_F(ModelFolder, CheckPointLayersOfZeroThicknessRepeatANeighbour) {
  auto m = NewModel();
  m->CheckPointCount = 2;
  struct Case {
    std::vector<double> levels;
    std::vector<int> sources;  // the layer whose values each written layer carries
  };
  const Case cases[] = {{{5, 5, 3}, {1, 1, 2}}, {{5, 3, 3, 1}, {0, 0, 2, 3}}};
  for (int c = 0; c < 2; ++c) {
    CheckPoint& p = m->CheckPoints[c];
    p.State = 0;
    p.ActionPointCount = static_cast<int16_t>(cases[c].levels.size());
    for (std::size_t k = 0; k < cases[c].levels.size(); ++k) {
      p.ActionPointYs[k] = cases[c].levels[k];
      p.LayerPhis[k] = 30 + k;  // marks the layer
    }
  }
  ASSERT_TRUE(WriteDataFile(*m, "CAL", 1));
  auto lines = Lines(dir_ / "VXMJKN.CAL");
  int at = Find(lines, "#検討点") + 2;
  for (int c = 0; c < 2; ++c) {
    int n = static_cast<int>(cases[c].levels.size());
    int first_layer = at + 1 + 4 + n + 1;  // State, X Y μ, count, blocks, n, points, spare
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(lines[first_layer + k].substr(0, 3), std::to_string(30 + cases[c].sources[k]) + ",")
          << "check point " << c << " layer " << k;
    at = first_layer + n + 1;
  }
}

TEST_F(ModelFolder, TextItemsJobNameAndLineLength) {
  auto m = NewModel();
  m->JobName = "   ";
  m->Title = "題名\r\n二行目";
  m->TideLevelNames[2] = "任意\nA";
  ASSERT_TRUE(WriteDataFile(*m, Base("T"), 0));
  EXPECT_EQ(m->JobName, "");
  auto lines = Lines(dir_ / "T.TJ3");
  EXPECT_EQ(lines.size(), 265u) << "a line end inside a text shifts no line";
  EXPECT_EQ(lines[1], "題名  二行目");
  EXPECT_EQ(lines[2], std::string(64, ' '));
  EXPECT_EQ(lines[32], "任意 A");

  // A job-name line of 64 blanks reads back as 64 blanks, and writes back the same.
  auto back = NewModel();
  ASSERT_EQ(ReadDataFile(*back, (dir_ / "T.TJ3").string()), ReadStatus::Ok);
  EXPECT_EQ(back->JobName, std::string(64, ' '));
  m->JobName = "  港湾  ";
  ASSERT_TRUE(WriteDataFile(*m, Base("T"), 0));
  EXPECT_EQ(m->JobName, "港湾");

  // A line beyond the engine's buffer, or text without a CP932 form, is refused and the
  // file written before stays as it was.
  const std::string good = Bytes(dir_ / "T.TJ3");
  for (const std::string& title :
       {std::string(1023, 'x'), std::string(1021, 'x') + "あ", std::string("\xF0\x9F\x98\x80")}) {
    auto bad = NewModel();
    bad->Title = title;
    EXPECT_FALSE(WriteDataFile(*bad, Base("T"), 0));
    EXPECT_EQ(Bytes(dir_ / "T.TJ3"), good);
  }
  auto widest = NewModel();
  widest->Title = std::string(1020, 'x') + "あ";  // 1022 bytes: accepted
  EXPECT_TRUE(WriteDataFile(*widest, Base("W"), 0));
  fs::remove(dir_ / "W.TJ3");
  auto bad = NewModel();
  bad->OtherForceRowCounts[1][2] = 12;
  EXPECT_FALSE(WriteDataFile(*bad, Base("T"), 0));
  EXPECT_EQ(Bytes(dir_ / "T.TJ3"), good);
  EXPECT_FALSE(WriteDataFile(*NewModel(), (dir_ / "no such folder" / "T").string(), 0));
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"T.TJ3"}) << "no temporary file is left behind";
}

// A model whose file the reader would refuse is not written: the file saved before
// stays, so a save never leaves a file that no longer opens.
TEST_F(ModelFolder, WhatTheReaderRefusesIsNotWritten) {
  ASSERT_TRUE(WriteDataFile(*fixtures::MakeRichModel(), Base("S"), 0));
  const std::string good = Bytes(dir_ / "S.TJ3");
  struct Case {
    const char* what;
    void (*spoil)(DesignModel&);
    const char* refusal;  // what the save's box says of it
  };
  // The rich model's slot 7 is block T, as the figure letters it.
  const Case cases[] = {
      {"a catalogue block without an entry (-1 from AddShoBlkShape)",
       [](DesignModel& m) { m.Blocks[7].ShapeBlock.CatalogueIndex = -1; },
       "ブロックT の消波ブロック形状 -1 がありません (形状の数 2)。"},
      {"a catalogue block naming an entry past the catalogue",
       [](DesignModel& m) { m.Blocks[7].ShapeBlock.CatalogueIndex = 2; },
       "ブロックT の消波ブロック形状 2 がありません (形状の数 2)。"},
      {"a block count beyond the 20 slots", [](DesignModel& m) { m.BlockCount = 21; },
       "ブロックの数 21 が範囲 (0～20) を超えています。"},
      {"a negative count of check points", [](DesignModel& m) { m.CheckPointCount = -1; },
       "検討点の数 -1 が範囲 (0～16) を超えています。"},
      {"backfill layers of an L-shaped block beyond its table",
       [](DesignModel& m) {
         m.Blocks[3].TypeCode = model::kBlockL;  // block D
         m.Blocks[3].LBlock.FillLayerCount = 10;
       },
       "裏込め材の層の数 10 が上限 (9) を超えています。"},
      {"a shape edge naming a point the shape does not have",
       [](DesignModel& m) { m.ShoBlkShapes[0].EdgeEnds[2] = 5; },
       "消波ブロック形状「B-2」の辺 2 の点 5 がありません (点の数 4)。"},
      {"an undefined number in a block",
       [](DesignModel& m) { m.Blocks[4].WaveBlock.UnitWeights[0] = NAN; },
       "ブロックE に数値として表せない値があります。"},
      {"an infinite number in a header table",
       [](DesignModel& m) { m.PsfH19.PsfH19Table5[1][3] = INFINITY; },
       "設計条件 に数値として表せない値があります。"},
      // Each value named by the page it is entered on: a check point's toe points (the
      // negative uplift) among the wave conditions, a tsunami check point among the
      // tsunami's, a wave height factor among the later sections.
      {"an infinite toe point of a check point",
       [](DesignModel& m) { m.ToePoints[1][3] = INFINITY; },
       "検討点 に数値として表せない値があります。"},
      {"an undefined tsunami check point",
       [](DesignModel& m) {
         m.TsunamiCheckPointCount = 1;
         m.TsunamiCheckPoints[0].FrontToeY = NAN;
       },
       "津波検討点 に数値として表せない値があります。"},
      {"an infinite wave height factor",
       [](DesignModel& m) { m.WaveHeightFactors[2] = -INFINITY; },
       "波浪条件 に数値として表せない値があります。"},
      {"a negative caisson height",
       [](DesignModel& m) { m.Blocks[0].Caisson.HeightDims[0] = -10.5; },
       "ブロックA の寸法・単位体積重量に負の値 (-10.5) があります。"},
      {"a negative cell width past the eighth cell",
       [](DesignModel& m) { m.Blocks[0].Caisson.CellWidths[9] = -0.1; },
       "ブロックA の寸法・単位体積重量に負の値 (-0.1) があります。"},
      {"a negative unit weight of a ground section",
       [](DesignModel& m) { m.GroundSections[1].GammaBSub = -1; },
       "地盤条件 の寸法・単位体積重量に負の値 (-1) があります。"},
  };
  for (const Case& c : cases) {
    auto m = fixtures::MakeRichModel();
    c.spoil(*m);
    std::string refusal = "before";
    EXPECT_FALSE(WriteDataFile(*m, Base("S"), 0, &refusal)) << c.what;
    EXPECT_EQ(Bytes(dir_ / "S.TJ3"), good) << c.what;
    EXPECT_EQ(refusal, c.refusal) << c.what;
  }
  // A file that can be written leaves no reason behind.
  std::string refusal = "before";
  EXPECT_TRUE(WriteDataFile(*fixtures::MakeRichModel(), Base("S"), 0, &refusal));
  EXPECT_EQ(refusal, "");
}

// ---- reading older versions

class DataFileVersions : public ModelFolder {
 protected:
  // The rich model's file with another version number, cut before the tag line of
  // section `stop` (nothing cut when stop is empty).
  std::string Variant(int version, const std::string& stop = "") {
    auto rich = fixtures::MakeRichModel(2);
    rich->ProgramFolder = dir_.string();
    for (int s = 0; s < 4; ++s) rich->SafetyFactors[s][1] = 1.4 + 0.1 * s;
    EXPECT_TRUE(WriteDataFile(*rich, Base("V"), 0));
    auto lines = Lines(dir_ / "V.TJ3");
    lines[0] = std::to_string(version);
    if (!stop.empty()) lines.resize(Find(lines, stop));
    std::string name = "V" + std::to_string(version) + ".TJ3";
    WriteLines(dir_ / name, lines);
    return (dir_ / name).string();
  }
};

TEST_F(DataFileVersions, Version5001EndingAfterSection8) {
  auto m = NewModel();
  LoadDataFile(*m, Variant(5001, "#ハッチングSW"));
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->FileVersion, 5001);
  EXPECT_EQ(m->HatchingOn, 1);  // not read: the new data set's value
  EXPECT_EQ(m->ExternalForceReductions[0].Flag, 0);
  for (int s = 0; s < 4; ++s) EXPECT_DOUBLE_EQ(m->CellularPullOutOverturnFactors[s], 1.4 + 0.1 * s);
  EXPECT_EQ(m->GroundSections[0].RockBearingCapacities,
            (std::array<double, 4>{1000, 1000, 1000, 1000}));
  EXPECT_EQ(m->GroundSections[1].RockBearingCapacities,
            (std::array<double, 4>{1001, 1001, 1001, 1001}));
  EXPECT_EQ(m->Blocks[0].Caisson.CellWidths[8], 0);
  EXPECT_EQ(m->SeismicCoefficients[3], 0.15);  // fix-up: element 0
  EXPECT_EQ(m->AnchorMomentAsResisting, 0);
  EXPECT_EQ(m->AnchorTensionInBearing, 1);
  EXPECT_EQ(m->AnchorBondStresses[2], 0.8);
  EXPECT_EQ(m->Blocks[7].TypeCode, kBlockShape);  // sections 1-8 are all read
  EXPECT_EQ(m->TsunamiCheckPointCount, 2);
}

TEST_F(DataFileVersions, Version5003ReadsHatchingAndReductionsOnly) {
  auto m = NewModel();
  LoadDataFile(*m, Variant(5003));
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->HatchingOn, 0);
  EXPECT_EQ(m->ExternalForceReductions[0].Factor, 0.8);
  for (int s = 0; s < 4; ++s) EXPECT_DOUBLE_EQ(m->CellularPullOutOverturnFactors[s], 1.4 + 0.1 * s);
  EXPECT_EQ(m->Blocks[0].Caisson.CellWidths[8], 0);  // cells 9 and 10 keep 0
  EXPECT_EQ(m->FrictionDigits, 2);
  EXPECT_EQ(m->PsfH30.PsfH30MbClay[3], 1.5);
}

TEST_F(DataFileVersions, Version6003AnchorFixUps) {
  auto m = NewModel();
  LoadDataFile(*m, Variant(6003));
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->Blocks[0].Caisson.CellWidths[8], 0.88);
  EXPECT_EQ(m->PsfH30.PsfH30MbClay[3], 1.4);
  EXPECT_EQ(m->AnchorHorizontalAsAction, 0);
  EXPECT_EQ(m->AnchorMomentAsResisting, 1);  // read, kept
  EXPECT_EQ(m->AnchorTensionInBearing, 1);
  EXPECT_EQ(m->AnchorKind, 0);  // section 17 not read
  for (int s = 1; s < 4; ++s) EXPECT_EQ(m->AnchorBondStresses[s], 0.8);
  EXPECT_EQ(m->AnchorBondStressTsunamiPush, 0.8);
  EXPECT_EQ(m->SeismicCoefficients[3], 0.17);
}

TEST_F(DataFileVersions, Version6008EndingAfterSection19) {
  auto m = NewModel();
  LoadDataFile(*m, Variant(6008, "#アンカー条件その４"));
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->FrictionDigits, 3);
  EXPECT_EQ(m->AnchorTaMs[1], 1.67);  // the new data set's value
  EXPECT_EQ(m->EccentricityOverturnCheck, 0);
  EXPECT_EQ(m->AnchorKind, 1);
  EXPECT_EQ(m->AnchorBondStresses[2], 1);
}

TEST_F(DataFileVersions, NewerVersionReadsLikeTheCurrentOne) {
  std::string path = Variant(6010);
  auto lines = Lines(path);
  lines.push_back("#後の版の区分");
  lines.push_back("1,2,3");
  WriteLines(path, lines);
  auto m = NewModel();
  LoadDataFile(*m, path);
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->FileVersion, 6010);
  EXPECT_EQ(m->EccentricityOverturnCheck, 1);
}

TEST(VersionFixUps, ByVersion) {
  struct Case {
    int16_t version;
    double seismic3;
    int16_t horizontal, moment, bearing;
    double bond2;
  };
  const Case cases[] = {
      {5006, 0.15, 0, 0, 1, 0.8}, {6002, 0.17, 0, 0, 1, 0.8}, {6003, 0.17, 0, 1, 1, 0.8},
      {6004, 0.17, 1, 1, 0, 1},   {6008, 0.17, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    auto m = fixtures::MakeRichModel();
    m->AnchorHorizontalAsAction = 1;
    m->AnchorTensionInBearing = 0;
    m->FileVersion = c.version;
    ApplyVersionFixUps(*m);
    EXPECT_EQ(m->SeismicCoefficients[3], c.seismic3) << c.version;
    EXPECT_EQ(m->AnchorHorizontalAsAction, c.horizontal) << c.version;
    EXPECT_EQ(m->AnchorMomentAsResisting, c.moment) << c.version;
    EXPECT_EQ(m->AnchorTensionInBearing, c.bearing) << c.version;
    EXPECT_EQ(m->AnchorBondStresses[2], c.bond2) << c.version;
  }
}

std::vector<std::string> g_old_reads;
// Reads every path but one named "BAD.*", which it reports as failed.
ReadStatus FakeOldReader(DesignModel& m, const std::string& path) {
  g_old_reads.push_back(path);
  m.FileVersion = 5000;
  m.SeismicCoefficients[0] = 0.3;
  return fs::path(path).stem() == "BAD" ? ReadStatus::Failed : ReadStatus::Ok;
}

// The last character of the path chooses the reader; the fix-ups follow either.
TEST_F(DataFileVersions, LoadDataFileChoosesTheReaderByTheLastCharacter) {
  SetOldDataSetReader(FakeOldReader);
  g_old_reads.clear();
  for (const char* name : {"OLD.TJ2", "OLD.TJK"}) {
    auto m = NewModel();
    EXPECT_EQ(LoadDataFile(*m, (dir_ / name).string()), ReadStatus::Ok) << name;
    EXPECT_EQ(m->SeismicCoefficients[3], 0.3) << name;  // version 5000 fixed up
    EXPECT_EQ(m->AnchorHorizontalAsAction, 0) << name;
    EXPECT_EQ(m->AnchorMomentAsResisting, 0) << name;
  }
  std::string tj3 = Variant(6008);
  std::string other = (dir_ / "COPY.DA3").string();
  fs::copy_file(tj3, other);
  auto m = NewModel();
  LoadDataFile(*m, other);
  // A failed older read reports so and gets no fix-ups.
  auto failed = NewModel();
  const double before = failed->SeismicCoefficients[3];
  EXPECT_EQ(LoadDataFile(*failed, (dir_ / "BAD.TJ2").string()), ReadStatus::Failed);
  EXPECT_EQ(failed->SeismicCoefficients[3], before);
  SetOldDataSetReader(nullptr);
  EXPECT_EQ(LoadDataFile(*failed, (dir_ / "OLD.TJ2").string()), ReadStatus::Failed);
  EXPECT_EQ(g_old_reads, (std::vector<std::string>{(dir_ / "OLD.TJ2").string(),
                                                   (dir_ / "OLD.TJK").string(),
                                                   (dir_ / "BAD.TJ2").string()}));
  EXPECT_EQ(m->FileVersion, 6008);
  EXPECT_EQ(m->EccentricityOverturnCheck, 1);
}

// ---- damaged files

class DamagedFiles : public DataFileVersions {
 protected:
  // Reads the file into a prepared model; expects "ReadFileError" with the place and the
  // reason below it, and no change.
  void ExpectRefused(const std::vector<std::string>& lines, const std::string& what,
                     const std::string& place_and_reason) {
    WriteLines(dir_ / "BAD.TJ3", lines);
    auto m = fixtures::MakeRichModel(1);
    m->ProgramFolder = dir_.string();
    m->DataFilePath = "/data/before.TJ3";
    auto before = std::make_unique<DesignModel>(*m);
    boxes_.Reset();
    boxes_.Expect(plat::Answer::OK);
    g_outline_calls = 0;
    SetBlockOutlineBuilder(CountOutline);
    EXPECT_EQ(ReadDataFile(*m, (dir_ / "BAD.TJ3").string()), ReadStatus::Failed) << what;
    SetBlockOutlineBuilder(nullptr);
    EXPECT_EQ(g_outline_calls, 0) << what;
    EXPECT_TRUE(*m == *before) << what << ": the model is left as it was";
    ASSERT_EQ(boxes_.Shown().size(), 1u) << what;
    const auto& box = boxes_.Shown()[0];
    EXPECT_EQ(box.text, "ReadFileError\r\n\r\n" + place_and_reason) << what;
    EXPECT_EQ(box.title, "Quorvin6");  // the program title
    EXPECT_EQ(box.buttons, plat::Buttons::OK);
    EXPECT_EQ(box.icon, plat::Icon::None);
  }
  std::vector<std::string> Good() { return Lines(Variant(6008)); }
  // "<n> 行目 <k> 番目の項目: " of the line at index (0-based) and item k.
  static std::string At(int index, int item) {
    return std::to_string(index + 1) + " 行目 " + std::to_string(item) + " 番目の項目: ";
  }
};

TEST_F(DamagedFiles, TruncatedAnywhereInsideTheHeaderOrASection) {
  auto good = Good();
  for (std::size_t keep : {std::size_t{1}, std::size_t{40}, std::size_t{120}}) {
    auto lines = good;
    lines.resize(keep);
    // The end comes where line keep + 1 was expected.
    ExpectRefused(lines, "cut after line " + std::to_string(keep),
                  std::to_string(keep + 1) + " 行目: ファイルが途中で終わっています。");
  }
  auto lines = good;
  const int s20 = Find(lines, "#アンカー条件その４");
  lines.resize(s20 + 2);  // inside section 20
  ExpectRefused(lines, "cut inside section 20",
                std::to_string(s20 + 3) + " 行目: ファイルが途中で終わっています。");
  lines = good;
  lines.resize(s20);
  lines.push_back("");  // an empty line is not the end of the file
  ExpectRefused(lines, "empty line where section 20 should start",
                std::to_string(s20 + 2) + " 行目: ファイルが途中で終わっています。");
}

TEST_F(DamagedFiles, DamagedNumbersAndIndicesOutOfRange) {
  auto good = Good();
  struct Edit {
    const char* what;
    const char* after_tag;  // "" for the header
    int offset;             // line after the tag (or header line index)
    const char* text;
    int item;  // the item named
    const char* reason;
  };
  const Edit edits[] = {
      {"damaged number", "", 42, "10.1x", 1, "「10.1x」は数値ではありません。"},
      {"16-bit item out of range", "", 3, "40000,0", 1,
       "「40000」は整数の範囲 (-32768～32767) を超えています。"},
      {"unknown block type", "#壁体構成", 2, "7", 1, "ブロックの種類 7 は読み込めません。"},
      {"block count beyond the table", "#壁体構成", 1, "21", 1,
       "ブロックの数 21 が範囲 (0～20) を超えています。"},
      {"other-force rows beyond the table", "#他外力", 1, "12", 1,
       "他外力の数 12 が範囲 (0～11) を超えています。"},
      {"check-point count beyond the table", "#検討点", 1, "17", 1,
       "検討点の数 17 が範囲 (0～16) を超えています。"},
      {"dimension line of 52 points", "#寸法", 1, "52", 1,
       "寸法線の構成点の数 52 が範囲 (0～51) を超えています。"},
      {"earth-pressure tide level outside its table", "", 64, "5,0", 1,
       "土圧入力の潮位番号 5 が範囲 (0～4) を超えています。"},
      {"earth-pressure state outside its table", "", 64, "0,-1", 2,
       "土圧入力の状態番号 -1 が範囲 (0～4) を超えています。"},
      {"infill layers beyond the table", "#ケーソン室数増加分", 4, "10", 1,
       "中詰め材の層の数 10 が上限 (9) を超えています。"},
  };
  for (const Edit& e : edits) {
    auto lines = good;
    int at = e.after_tag[0] ? Find(lines, e.after_tag) + e.offset : e.offset;
    lines[at] = e.text;
    ExpectRefused(lines, e.what, At(at, e.item) + e.reason);
  }
  // A catalogue block naming an entry the catalogue does not hold: said of the block once
  // the whole file was read (its slot's type is read twice).
  auto lines = good;
  int shape_block = Find(lines, "A-1");
  lines[shape_block + 6] = "1,2";
  ExpectRefused(lines, "catalogue index 2 of 2 entries",
                "ブロックT の消波ブロック形状 2 がありません (形状の数 2)。");
  // A shape edge naming a point the shape does not have: said on the end that names it.
  lines = good;
  const int edge = Find(lines, "1,2,0");
  lines[edge] = "1,9,0";
  ExpectRefused(lines, "edge to point 9 of 4",
                At(edge, 2) + "消波ブロック形状「B-2」の辺 1 の点 9 がありません (点の数 4)。");
}

// A value that cannot be what its field means is refused on its item: a number no double
// holds, "nan" and "inf", a negative size, thickness, width or weight. 1E308 is a number
// its field holds: it reads (what it gives in a calculation is the engine's to refuse).
TEST_F(DamagedFiles, ValuesThatCannotBeWhatTheirFieldMeans) {
  auto good = Good();
  const int wall = Find(good, "#壁体構成");
  const int ground = Find(good, "#地盤条件");
  ASSERT_EQ(good[wall + 8], "12,0.6,0.5,11.4");    // the caisson's height, slab, footing, inner
  ASSERT_EQ(good[ground + 7], "1,2,3,4,5,6,7,8");  // section A's mound and excavation widths
  struct Edit {
    const char* what;
    int at;
    const char* text;
    int item;
    const char* reason;
  };
  const Edit edits[] = {
      {"caisson height beyond the double range", wall + 8, "1e309,0.6,0.5,11.4", 1,
       "「1e309」は数値の範囲を超えています。"},
      {"caisson height nan", wall + 8, "nan,0.6,0.5,11.4", 1, "「nan」は数値ではありません。"},
      {"caisson footing inf", wall + 8, "12,0.6,inf,11.4", 3, "「inf」は数値ではありません。"},
      {"negative caisson height", wall + 8, "-10.5,0.6,0.5,11.4", 1,
       "「-10.5」: ブロックの寸法に負の値は使えません。"},
      {"negative caisson unit weight", wall + 5, "24.5,-14.2,0,1,2,3", 2,
       "「-14.2」: 単位体積重量に負の値は使えません。"},
      {"negative cell width", wall + 13, "0.8,-0.81,0.82,0.83,0.84,0.85,0.86,0.87", 2,
       "「-0.81」: ブロックの寸法に負の値は使えません。"},
      {"negative infill thickness", wall + 18, "0.5,0.51,-0.52,0.53,0.54,0.55,0.56,0.57", 3,
       "「-0.52」: 層厚に負の値は使えません。"},
      {"negative DS1", ground + 3, "20,10,18,10,18,10,-1.5,0,0,0,0.5", 7,
       "「-1.5」: 地盤条件の根入れ深さ・層厚に負の値は使えません。"},
      {"negative mound width", ground + 7, "1,2,3,4,5,-6,7,8", 6,
       "「-6」: マウンド・床掘りの肩幅に負の値は使えません。"},
  };
  for (const Edit& e : edits) {
    auto lines = good;
    lines[e.at] = e.text;
    ExpectRefused(lines, e.what, At(e.at, e.item) + e.reason);
  }
  // A number of a million digits is beyond the range, and the box quotes its first 40
  // characters, not the million (a million digits after the point read: 1.000… is 1).
  {
    auto lines = good;
    lines[wall + 8] = std::string(1000000, '9') + ",0.6,0.5,11.4";
    ExpectRefused(lines, "a million digits",
                  At(wall + 8, 1) + "「" + std::string(40, '9') + "…」は数値の範囲を超えています。");
    lines[wall + 8] = "12." + std::string(1000000, '0') + ",0.6,0.5,11.4";
    WriteLines(dir_ / "LONG.TJ3", lines);
    auto m = NewModel();
    boxes_.Reset();
    ASSERT_EQ(ReadDataFile(*m, (dir_ / "LONG.TJ3").string()), ReadStatus::Ok);
    EXPECT_EQ(m->Blocks[0].Caisson.HeightDims[0], 12);
  }

  auto lines = good;
  lines[wall + 8] = "1e308,0.6,0.5,11.4";
  WriteLines(dir_ / "BIG.TJ3", lines);
  auto m = NewModel();
  boxes_.Reset();
  ASSERT_EQ(ReadDataFile(*m, (dir_ / "BIG.TJ3").string()), ReadStatus::Ok);
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->Blocks[0].Caisson.HeightDims[0], 1e308);
  EXPECT_EQ(m->Blocks[0].Caisson.HeightDims[1], 0.6);
}

TEST_F(DamagedFiles, MissingFileChangesNothingAndShowsNothing) {
  auto m = NewModel();
  m->Title = "before";
  auto before = std::make_unique<DesignModel>(*m);
  EXPECT_EQ(ReadDataFile(*m, (dir_ / "初期値.TJ3").string()), ReadStatus::CannotOpen);
  LoadDataFile(*m, (dir_ / "NONE.TJ3").string());
  EXPECT_TRUE(*m == *before);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(ModelFolder, CompareJknFiles) {
  auto m = NewModel();
  const std::vector<std::string> a = {"6008", "x", ""};
  auto longer = a;
  longer.push_back("1");
  auto changed = a;
  changed[1] = "X";
  WriteLines(dir_ / "VXMJKN.CAL", a);
  WriteLines(dir_ / "VXMJKN.EDT", a);
  EXPECT_FALSE(CompareJknFiles(*m, "EDT", "CAL"));
  WriteLines(dir_ / "VXMJKN.ORG", longer);
  EXPECT_TRUE(CompareJknFiles(*m, "ORG", "EDT"));
  EXPECT_TRUE(CompareJknFiles(*m, "EDT", "ORG"));
  WriteLines(dir_ / "VXMJKN.ORG", changed);
  EXPECT_TRUE(CompareJknFiles(*m, "EDT", "ORG"));
  WriteLines(dir_ / "VXMJKN.STR", {});
  EXPECT_TRUE(CompareJknFiles(*m, "STR", "EDT"));  // an empty first file differs too
  EXPECT_TRUE(CompareJknFiles(*m, "EDT", "XXX"));  // a missing file counts as different
}

}  // namespace
