#include <gtest/gtest.h>

#include "results/tsunami_records.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

using results::ReadStatus;
using results::TsunamiResults;

// VXMRES_T.DAT of two check points: case 2 before case 0, an anchor at point b of case 0.
std::vector<std::string> Lines() {
  return {"   2,   1,   0,\"t\"",
          "   2",
          "   2.000 , \"津波3\"",
          " [修正谷本式]",
          "1.000,-2.000,500.000,300.000,1.667,0,0.000,0.000,0.000,0,1.200",
          "2.000,-4.000,500.000,600.000,0.833,1,0.000,0.000,0.000,0,1.200",
          "   0",
          "   3.000 , \"津波1\"",
          "",
          "1.000,-2.000,0.000,0.000,0.000,2,0.00005,0.000,0.00005,0,1.100",
          "2.000,-4.000,500.000,600.000,0.833,1,700.000,600.000,1.167,1,1.200"};
}

struct Read {
  test_support::ScratchFolder dir{"qw_res_t"};
  TsunamiResults t;
  results::ReadOutcome o;
  void Again(const std::vector<std::string>& lines) {
    WriteLines(dir / "VXMRES_T.DAT", lines);
    o = results::ReadDisplayTsunamiResults(dir.path(), t);
  }
};

TEST(ReadDisplayTsunamiResults, CasesLandByTheirNumberAndTheFirstBlockIsKept) {
  Read r;
  r.t.Cases[3].Present = 1;  // a missing file leaves the records empty
  EXPECT_EQ(results::ReadDisplayTsunamiResults(r.dir.path(), r.t).status, ReadStatus::Missing);
  EXPECT_EQ(r.t.Cases[3].Present, 0);

  r.Again(Lines());
  ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
  EXPECT_EQ(r.t.TsunamiPointCount, 2);
  EXPECT_EQ(r.t.first_case, 2);
  EXPECT_EQ(r.t.Cases[1].Present, 0);
  const auto& c2 = r.t.Cases[2];
  EXPECT_EQ(c2.CaseName, "津波3");
  EXPECT_DOUBLE_EQ(c2.Level, 2.0);
  EXPECT_EQ(c2.MethodNote, " [修正谷本式]");
  EXPECT_DOUBLE_EQ(c2.PointY[1], -4.0);
  EXPECT_EQ(c2.Judgement[1], 1);
  const auto& c0 = r.t.Cases[0];
  EXPECT_EQ(c0.MethodNote, "");
  EXPECT_DOUBLE_EQ(c0.RequiredFactor[0], 1.1);
  // The anchored factor counts as given above 0.0001 only.
  EXPECT_EQ(c0.AnchorApplied[0], 0);
  EXPECT_EQ(c0.AnchorApplied[1], 1);
  EXPECT_DOUBLE_EQ(c0.SafetyFactorAnchored[1], 1.167);
}

// A damaged file is reported at its line and keeps nothing of itself.
TEST(ReadDisplayTsunamiResults, DamagedFilesAreReportedWithTheirLine) {
  struct Bad {
    std::size_t line;
    std::string text;
    int reported_line;
  };
  const Bad bad[] = {
      {0, "  16,   1,   0,\"t\"", 1},  // 16 check points
      {0, "  -1,   1,   0,\"t\"", 1},
      {1, "   4", 2},  // case 4
      {6, "   2", 7},  // case 2 twice
      {4, "1.000,-2.000,abc", 5},
  };
  Read r;
  for (const Bad& b : bad) {
    std::vector<std::string> lines = Lines();
    lines[b.line] = b.text;
    r.Again(lines);
    EXPECT_EQ(r.o.status, ReadStatus::Damaged) << b.text;
    EXPECT_EQ(r.o.line, b.reported_line) << b.text << ": " << r.o.detail;
    EXPECT_EQ(r.t.first_case, -1) << b.text;
    EXPECT_EQ(r.t.Cases[2].Present, 0) << b.text;
  }
  // A file that ends inside a block: reported at its last line.
  std::vector<std::string> cut = Lines();
  cut.pop_back();
  r.Again(cut);
  EXPECT_EQ(r.o.status, ReadStatus::Damaged);
  EXPECT_EQ(r.o.line, static_cast<int>(cut.size()));
  EXPECT_NE(results::DamagedFileMessage(r.o).find("VXMRES_T.DAT"), std::string::npos);
}

}  // namespace
}  // namespace results_test
