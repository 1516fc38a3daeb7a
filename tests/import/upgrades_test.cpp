// The upgrades of older data on small models, against the closed forms.
#include <gtest/gtest.h>

#include <memory>

#include "import/old_data_set.h"
#include "model/design_model.h"
#include "platform/message.h"

namespace importer {
namespace {

using model::DesignModel;

// Every test here starts from the model InitAllData leaves, sets just the older fields its upgrade
// reads and calls that upgrade directly, so no data file or companion takes part.
std::unique_ptr<DesignModel> Reset() {
  auto m = std::make_unique<DesignModel>();
  model::InitAllData(*m);
  return m;
}

TEST(GetWeightKind, MatchesTheThreeTriplesWithin0001) {
  // All three weights have to match one triple. 24.00009 is 0.00009 off 24 and still gives kind 0,
  // while 13.95 is 0.05 off 13.9 and drops to 3, the kind for no match.
  struct Case {
    double sat, wet, sub;
    int16_t kind;
  } cases[] = {
      {24, 24, 13.9, 0},    {22.6, 22.6, 12.5, 1}, {20, 18, 10, 2},
      {24, 24, 13.95, 3},   {24.00009, 24, 13.9, 0}, {20, 20, 10, 3},  // a caisson never gets 2
      {18, 18, 10, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(GetWeightKind(c.sat, c.wet, c.sub), c.kind) << c.sat << " " << c.sub;
}

TEST(ConvertOldTd2Code, RenumbersTheOlderCases) {
  // The index is the older code. A new code reads as tide level × 3 + situation, so older 6
  // becomes 8 = 2 × 3 + 2, level A under backwash. Codes without a counterpart give -1.
  const int16_t expected[] = {0, 1, 3, 4, 2, 5, 8, -1, -1};
  for (int16_t code = 0; code < 9; ++code) EXPECT_EQ(ConvertOldTd2Code(code), expected[code]) << code;
  EXPECT_EQ(ConvertOldTd2Code(-1), -1);
}

// One older backwash set-up: L.W.L. 0.0, H.W.L. 2.1, older residual 0.7.
std::unique_ptr<DesignModel> OlderTides(std::array<double, 3> levels, int16_t rule) {
  auto m = Reset();
  // The older array holds H.W.L. before L.W.L., the reverse of TideLevels after the conversion.
  m->LegacyTideLevels[0] = 2.1;
  m->LegacyTideLevels[1] = 0.0;
  m->LegacyTideLevels[2] = 0.7;
  m->BackwashCaseOn = 1;
  m->LegacyArbitraryTideRule = rule;
  m->LegacyTideDigits = 3;
  auto& w = m->LegacyWaveRecord;
  w.Switch = 1;
  w.Switches = {1, 1, 0};
  w.Levels = {levels[0], levels[1], levels[2], 0};
  w.Names = {"a", "b", "c", ""};
  // Heights count up by backwash case, so a test can tell from the value which case ended up at
  // which tide level.
  m->WaveHeights = {1, 2, 3, 4, 0};
  return m;
}

TEST(ConvertOldTides, TheArbitraryLevelsResidualFollowsTheRule) {
  // Level 1.2 between L.W.L. 0.0 and H.W.L. 2.1.
  struct Case {
    int16_t rule;
    double residual;
  } cases[] = {
      {0, 1.2 + (2.1 - 1.2) / 3},      // 1.5 before rounding
      {1, 1.2 + 2 * (2.1 - 1.2) / 3},  // 1.8
      {2, 0.0 + (1.2 - 0.0) / 3},      // 0.4
      {3, 0.0 + 2 * (1.2 - 0.0) / 3},  // 0.8
      {7, 0.7},                        // the older residual level
  };
  // 2.10005 is 0.00005 off H.W.L. and has to count as H.W.L.; taken as a second arbitrary level it
  // would bring up the warning box.
  for (const Case& c : cases) {
    auto m = OlderTides({1.2, 0.0, 2.10005}, c.rule);
    ConvertOldTides(*m);
    EXPECT_NEAR(m->ResidualWaterLevels[2], c.residual, 1e-9) << c.rule;
    EXPECT_EQ(m->TideLevels[2], 1.2);
    EXPECT_EQ(m->TideLevelNames[2], "a");
    // Case 0 at 1.2 → level A, case 1 at 0.0 → L.W.L., case 2 at 2.10005 → H.W.L.
    EXPECT_EQ(m->WaveHeights[2], 1);
    // Heights go from case order {1, 2, 3} to tide order {2, 3, 1}, so the conversion can't
    // overwrite a slot before its old height has been read.
    EXPECT_EQ(m->WaveHeights[0], 2);
    EXPECT_EQ(m->WaveHeights[1], 3);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(m->CaseSelection[t][2], 1);
  }
}

TEST(ConvertOldTides, ASecondArbitraryLevelIsSkippedAfterTheWarning) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  boxes.Expect(plat::Answer::Cancel);  // either button goes on
  auto m = OlderTides({1.2, 1.2, 0.0}, 0);
  ConvertOldTides(*m);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "旧データでは、引波時の検討において、複数の任意潮位で検討されています。\r\n"
            "今回のバージョンより任意潮位の検討は1潮位となりますので、お手数ですがデータを分けて処理を行って下さい。");
  EXPECT_EQ(boxes.Shown()[0].title, "");
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::OKCancel);
  EXPECT_EQ(m->WaveHeights[2], 1);  // the first case keeps level A
  EXPECT_EQ(m->WaveHeights[0], 3);
  // No case stands at 2.1, so backwash stays off for H.W.L.
  EXPECT_EQ(m->CaseSelection[1][2], 0);
}

TEST(ConvertOldTides, WithoutTheBackwashCheckTheRecordStaysInCaseOrder) {
  auto m = OlderTides({1.2, 0.0, 2.1}, 0);
  // With 2 the backwash check is off, whatever the wave record holds; the flags below are L.W.L.
  // persistent, earthquake and H.W.L. persistent.
  m->BackwashCaseOn = 2;
  m->LegacyCaseFlags = {0, 1, 1, 0, 0};
  ConvertOldTides(*m);
  EXPECT_EQ(m->WaveHeights[0], 1);
  EXPECT_EQ(m->LegacyWaveRecord.Levels[0], 1.2);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(m->CaseSelection[t][2], 0);
  EXPECT_EQ(m->CaseSelection[0][0], 0);
  EXPECT_EQ(m->CaseSelection[0][1], 1);
  EXPECT_EQ(m->CaseSelection[1][0], 1);
  EXPECT_EQ(m->TideLevels[0], 0.0);
  EXPECT_EQ(m->TideLevels[1], 2.1);
}

TEST(ConvertOldUnits, BlockUnitWeightsTakeTheConcreteFactorOnlyAbove2) {
  auto m = Reset();
  m->RoundingRule = 1;
  struct Case {
    // The factor jumps just above 2: 2.0 × 9.8 = 19.6 goes to 20, but 2.0001 × 9.81 = 19.62 goes
    // to 19.6.
    double wet, converted;  // wet → wet × factor rounded
  } cases[] = {{2.0, 20}, {2.45, 24.0}, {1.42, 14}, {2.0001, 19.6}};
  for (const Case& c : cases) {
    // ConvertOldUnits writes its results into the model all cases share, so each case needs its
    // block reset and filled with tf/m3 values again.
    model::InitBlock(*m, 0);
    m->Blocks[0].TypeCode = model::kBlockRectangle;
    m->Blocks[0].Polygon.UnitWeights = {c.wet, 1.42, 0, 0, 0, 0};
    ConvertOldUnits(*m);
    EXPECT_NEAR(m->Blocks[0].Polygon.UnitWeights[0], c.converted, 1e-12) << c.wet;
    // The group goes together: 1.42 × 9.81 = 13.93 → 13.9 with concrete, × 9.8 → 14.
    EXPECT_NEAR(m->Blocks[0].Polygon.UnitWeights[1], c.wet > 2 ? 13.9 : 14, 1e-12) << c.wet;
  }
}

TEST(SetOldDataDefaults, TheInertiaCoefficientFollowsUpTo2100) {
  // 2100 is the last version whose coefficient 2 is replaced by coefficient 0; from 2101 the
  // stored 0.15 stays.
  for (int16_t v : {2100, 2101}) {
    auto m = Reset();
    m->FileVersion = v;
    m->SeismicCoefficients[0] = 0.2;
    m->SeismicCoefficients[2] = 0.15;
    SetOldDataDefaults(*m);
    EXPECT_EQ(m->SeismicCoefficients[2], v == 2100 ? 0.2 : 0.15) << v;
  }
}

}  // namespace
}  // namespace importer
