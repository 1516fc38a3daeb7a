// The dimension trial's records: the case names of the result table and the clearing of
// the element table.
#include "checks_trials/trial_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TrialCaseNames, FixedNamesForTheFirstTwoTideLevelsAndTheLevelNameAfterwards) {
  auto m = std::make_unique<model::DesignModel>();
  m->TideLevelNames[0] = "朔望平均干潮面";
  m->TideLevelNames[2] = "任意潮位A";
  m->TideLevelNames[3] = "潮位B";
  trials::TrialCaseNames names;
  trials::FillTrialCaseNames(names, *m);
  EXPECT_EQ(names[0], "LWL 常時");  // whatever tide level 0 is called
  EXPECT_EQ(names[5], "HWL 地震時");
  EXPECT_EQ(names[7], "HWL 津波引波時");
  EXPECT_EQ(names[8], "任意潮位A常時");  // no blank between the name and the situation
  EXPECT_EQ(names[14], "潮位B波浪引波時");
}

TEST(TrialElements, ClearingLeavesRecord15AndSlot20) {
  trials::TrialElementTable t;
  for (auto& r : t.Records) {
    r.Kinds.fill(trials::kBlockMove);
    for (auto& v : r.VertexFlags) v.fill(1);
    r.EarthPressureFlags.fill(1);
    r.HasElements = 1;
  }
  trials::ClearTrialElements(t);
  for (int e = 0; e < 15; ++e) {
    const auto& r = t.Records[e];
    for (int j = 0; j < 20; ++j) {
      EXPECT_EQ(r.Kinds[j], trials::kNoElement) << e << "," << j;
      for (int v = 0; v < 121; ++v) ASSERT_EQ(r.VertexFlags[j][v], 0) << e << "," << j;
    }
    for (int k = 0; k < 15; ++k) EXPECT_EQ(r.EarthPressureFlags[k], 0) << e << "," << k;
    EXPECT_EQ(r.Kinds[20], trials::kBlockMove) << e;
    EXPECT_EQ(r.VertexFlags[20][0], 1) << e;
    EXPECT_EQ(r.EarthPressureFlags[15], 1) << e;
    EXPECT_EQ(r.HasElements, 1) << e;  // the trial run recomputes it
  }
  EXPECT_EQ(t.Records[15].Kinds[3], trials::kBlockMove);
  EXPECT_EQ(t.Records[15].EarthPressureFlags[2], 1);
}

}  // namespace
