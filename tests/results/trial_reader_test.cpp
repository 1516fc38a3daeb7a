/*
 * Writes TR_RES.CSV files line by line into a scratch folder, reads them back with
 * ReadTideTrialResults and compares the status, the reported line and the stored steps. TrialLines
 * codes each factor by its position, so a value stored in the wrong place shows up as a wrong
 * digit. The damage cases start from the same good lines and spoil one thing at a time.
 */
#include <gtest/gtest.h>

#include "results/trial_records.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

using results::ReadStatus;

// TR_RES.CSV of two steps, two check points, both surcharge switches: the persistent
// block of every step, then the earthquake block.
std::vector<std::string> TrialLines(int b, int s) {
  std::vector<std::string> l = {"2,2," + std::to_string(b) + "," + std::to_string(s)};
  for (int sit = 0; sit < 2; ++sit)
    for (int k = 0; k < 2; ++k) {
      const std::string id = std::to_string(sit) + std::to_string(k);
      l.push_back(std::to_string(k) + ".500,0.250");
      // The whole digit is the factor, 1 sliding and 2 overturning (3 and 4 with surcharge); the
      // decimals are situation, step and point, so 1.111 is sliding at situation 1, step 1, first
      // point.
      l.push_back("1." + id + "1,2." + id + "1,1." + id + "2,2." + id + "2");
      l.push_back("100,50,6");
      if (s == 1) l.push_back("3." + id + "1,4." + id + "1,3." + id + "2,4." + id + "2");
      if (b == 1) l.push_back("110,60,7");
    }
  return l;
}

TEST(ReadTideTrialResults, BlocksLandBySituationStepAndVariant) {
  test_support::ScratchFolder dir;
  results::TideTrialResults t;
  EXPECT_EQ(results::ReadTideTrialResults(dir.path(), t).status, ReadStatus::Missing);
  for (int b : {0, 1})
    for (int s : {0, 1}) {
      WriteLines(dir / "TR_RES.CSV", TrialLines(b, s));
      const auto o = results::ReadTideTrialResults(dir.path(), t);
      ASSERT_EQ(o.status, ReadStatus::Read) << o.detail;
      ASSERT_EQ(t.Steps.size(), 2u);
      EXPECT_DOUBLE_EQ(t.Steps[1].TideLevel, 1.5);
      EXPECT_DOUBLE_EQ(t.Steps[1].Sliding[1][0][0], 1.111);     // earthquake, step 1, point a
      EXPECT_DOUBLE_EQ(t.Steps[0].Overturning[0][1][0], 2.002);  // persistent, step 0, point b
      // t is reused, so b = 1, s = 0 is read over the results of b = 0, s = 1 and this must be
      // back at 0.
      EXPECT_DOUBLE_EQ(t.Steps[1].Sliding[0][1][1], s == 1 ? 3.012 : 0.0);
      EXPECT_DOUBLE_EQ(t.Steps[0].P1[1][1], b == 1 ? 110.0 : 0.0);
      EXPECT_DOUBLE_EQ(t.Steps[0].B[1][0], 6.0);
    }
}

TEST(ReadTideTrialResults, DamagedFilesAreRefusedWhole) {
  test_support::ScratchFolder dir;
  const std::vector<std::string> good = TrialLines(1, 1);
  results::TideTrialResults t;
  // good has 21 lines, a head and four blocks of five, so the cuts keep 1 to 20 of them.
  for (std::size_t n = 1; n < good.size(); ++n) {
    WriteLines(dir / "TR_RES.CSV", std::vector<std::string>(good.begin(), good.begin() + n));
    EXPECT_EQ(results::ReadTideTrialResults(dir.path(), t).status, ReadStatus::Damaged) << n;
    EXPECT_TRUE(t.Steps.empty());
  }
  // 17 check points, no steps, and a switch that is neither 0 nor 1.
  const std::vector<std::string> heads = {"2,17,1,1", "0,2,1,1", "2,2,2,1"};
  for (const std::string& h : heads) {
    std::vector<std::string> l = good;
    l[0] = h;
    WriteLines(dir / "TR_RES.CSV", l);
    const auto o = results::ReadTideTrialResults(dir.path(), t);
    EXPECT_EQ(o.status, ReadStatus::Damaged) << h;
    EXPECT_EQ(o.line, 1);
  }
  std::vector<std::string> extra = good;
  // A value left over behind the last announced block counts as damage too.
  extra.push_back("1");
  WriteLines(dir / "TR_RES.CSV", extra);
  EXPECT_EQ(results::ReadTideTrialResults(dir.path(), t).status, ReadStatus::Damaged);
  std::vector<std::string> text = good;
  text[2] = "1.001,x,1,2";
  WriteLines(dir / "TR_RES.CSV", text);
  const auto o = results::ReadTideTrialResults(dir.path(), t);
  EXPECT_EQ(o.status, ReadStatus::Damaged);
  EXPECT_EQ(o.line, 3);
}

}  // namespace
}  // namespace results_test
