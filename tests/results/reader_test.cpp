#include <gtest/gtest.h>

#include "results/display_records.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

namespace fs = std::filesystem;
using results::DisplayResults;
using results::ReadDisplayResults;
using results::ReadStatus;

CaseSpec Case(int number) {
  CaseSpec c;
  c.number = number;
  c.ground_types = {1};
  return c;
}

struct Read {
  test_support::ScratchFolder dir{"qw_res"};
  DisplayResults d;
  results::ReadOutcome o;
  explicit Read(const FileSpec& f) { Again(VxmresLines(f)); }
  void Again(const std::vector<std::string>& lines) {
    WriteLines(dir / "VXMRES.DAT", lines);
    o = ReadDisplayResults(dir.path(), d);
  }
};

TEST(ReadDisplayResults, MissingFileLeavesTheRecordsUntouched) {
  test_support::ScratchFolder dir;
  DisplayResults d;
  d.Cases[3].Present = 1;
  EXPECT_EQ(ReadDisplayResults(dir.path(), d).status, ReadStatus::Missing);
  EXPECT_EQ(d.Cases[3].Present, 1);
}

TEST(ReadDisplayResults, HeadOnlyFileHoldsNoCase) {
  FileSpec f;
  f.method = 1;
  f.eccentric = 1;
  Read r(f);
  ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
  EXPECT_EQ(r.d.Header.PointCount, 2);
  EXPECT_EQ(r.d.Header.DesignMethod, 1);
  EXPECT_EQ(r.d.Header.EccentricityCheck, 1);
  for (const auto& c : r.d.Cases) EXPECT_EQ(c.Present, 0);
}

TEST(ReadDisplayResults, CasesPointsAndBearingLandInTheirRecords) {
  FileSpec f;
  f.sections = 2;
  CaseSpec a = Case(1);
  a.ground_types = {2, 6};
  a.infill = 1;
  a.anchor = 1;
  CaseSpec b = Case(13);
  b.tide = "任意潮位";
  b.ground_types = {4, 1};
  f.cases = {a, b};
  Read r(f);
  ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
  EXPECT_EQ(r.d.Cases[0].Present, 0);
  EXPECT_EQ(r.d.Cases[1].Present, 1);
  EXPECT_EQ(r.d.Cases[13].TideName, "任意潮位");
  EXPECT_DOUBLE_EQ(r.d.Cases[1].TideLevel, 1.5);
  EXPECT_DOUBLE_EQ(r.d.Cases[1].ResidualWaterLevel, 0.5);
  EXPECT_EQ(r.d.Cases[1].InfillPresent, 1);
  EXPECT_EQ(r.d.Cases[1].AnchorPresent, 1);
  EXPECT_EQ(r.d.Cases[13].AnchorPresent, 0);
  const auto& p = r.d.Points[1][1];
  EXPECT_DOUBLE_EQ(p.X, 1.0);
  EXPECT_DOUBLE_EQ(p.Y, -2.0);
  EXPECT_DOUBLE_EQ(p.PullOut[1], 2.3);  // variant 1 of the safety-factor line
  EXPECT_DOUBLE_EQ(p.PullOut[2], 0.8);  // H19 line of variant 0
  EXPECT_DOUBLE_EQ(p.PullOutLimit[4], 1.0);
  EXPECT_DOUBLE_EQ(p.SlidingBeforeAnchor[0], 1.1);
  EXPECT_DOUBLE_EQ(p.Eccentricity[1], 0.25);
  EXPECT_DOUBLE_EQ(r.d.Reactions[1].P1[1], 301.0);
  EXPECT_DOUBLE_EQ(r.d.Reactions[1].AllowableToePressure[0], 500.0);
  // Section A of case 1: sandy over clayey.
  const auto& s = r.d.Sections[1][0][1];
  EXPECT_EQ(s.SectionType, 1);
  EXPECT_DOUBLE_EQ(s.Sandy.P1, 251.0);
  EXPECT_DOUBLE_EQ(s.Clayey.Level, -14.0);
  // Section B of case 1: rock, its values from the first place, no sandy group.
  const auto& rock = r.d.Sections[1][1][0];
  EXPECT_EQ(rock.SectionType, 5);
  EXPECT_DOUBLE_EQ(rock.Rock.Allowable, 600.0);
  EXPECT_DOUBLE_EQ(rock.Sandy.Allowable, 0.0);
  EXPECT_DOUBLE_EQ(r.d.Header.RockGroundFlag, 1.0);
  EXPECT_DOUBLE_EQ(r.d.Sections[13][0][0].Improved.Level, -14.0);
}

TEST(ReadDisplayResults, VariantFlagsAreRaisedByTheCounts) {
  FileSpec f;
  CaseSpec a = Case(0);
  a.variants = 2;
  f.cases = {a};
  Read r(f);
  ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
  EXPECT_EQ(r.d.Header.TwoRowStability(), 1);
  EXPECT_EQ(r.d.Header.TwoRowBearing(), 0);
  f.cases[0].variants = 1;
  f.cases[0].bearing_variants = 2;
  r.Again(VxmresLines(f));
  EXPECT_EQ(r.d.Header.TwoRowStability(), 0);
  EXPECT_EQ(r.d.Header.TwoRowBearing(), 1);
  EXPECT_DOUBLE_EQ(r.d.Header.RockGroundFlag, 0.0);
}

// The note on "---" is for want of an action (2, 3), not for a resistance of zero or below
// (4, 5), which the window shows as OUT.
TEST(ReadDisplayResults, UncomputableCodesMarkTheCase) {
  for (int code : {0, 1, 2, 3, 4, 5}) {
    FileSpec f;
    CaseSpec a = Case(0);
    a.lines[5].turn_code = code;
    f.cases = {a};
    Read r(f);
    ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
    EXPECT_EQ(r.d.Points[0][1].OverturningMark[5], code);
    EXPECT_EQ(r.d.Cases[0].UncomputablePresent, code == 2 || code == 3 ? 1 : 0) << "code " << code;
  }
}

// Road/river: the window judges with the tolerance 0.0001; d must exceed its bound.
TEST(ReadDisplayResults, RoadRiverJudgement) {
  struct Row {
    int by_d;
    double slide, slide_limit, turn, turn_limit;
    int slide_mark, turn_mark;
    double turn_shown;
  };
  const Row rows[] = {
      {0, 1.19995, 1.2, 0.5, 1.0, 0, 0, 0.5},   // sliding within the tolerance passes
      {0, 1.199, 1.2, 0.5, 1.0, 1, 0, 0.5},     // 0.001 short: OUT
      {0, 1.5, 1.2, -1.2, 1.0, 0, 1, 1.2},      // |e| = 1.2 beyond 1.0: OUT
      {0, 1.5, 1.2, 1.00005, 1.0, 0, 0, 1.00005},
      {1, 1.5, 1.2, 2.0, 2.0, 0, 1, 2.0},       // d at its bound fails
      {1, 1.5, 1.2, 2.001, 2.0, 0, 0, 2.001},
  };
  for (const Row& row : rows) {
    FileSpec f;
    f.standard = 3;
    f.road_mode = row.by_d;
    CaseSpec a = Case(0);
    a.lines[0] = {row.slide, row.slide_limit, row.turn, row.turn_limit, 9, 9};
    f.cases = {a};
    // The written file carries only four decimals' worth: type the values exactly.
    std::vector<std::string> lines = VxmresLines(f);
    char buf[200];
    std::snprintf(buf, sizeof buf, "%.5f,%.5f,%.5f,%.5f", row.slide, row.slide_limit, row.turn,
                  row.turn_limit);
    lines[2 + 1 + f.points] = buf;  // head, case number, tide, points: line 0 of point 0
    Read r(f);
    r.Again(lines);
    ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
    const auto& p = r.d.Points[0][0];
    EXPECT_EQ(p.SlidingMark[0], row.slide_mark) << row.slide;
    EXPECT_EQ(p.OverturningMark[0], row.turn_mark) << row.turn;
    EXPECT_DOUBLE_EQ(p.Overturning[0], row.turn_shown);
    EXPECT_EQ(r.d.Cases[0].UncomputablePresent, 0);
  }
}

// Whatever breaks the records' counts or ends a block early makes the file damaged,
// and nothing of it is kept.
TEST(ReadDisplayResults, DamagedFilesAreReportedWithTheirLine) {
  FileSpec f;
  f.sections = 1;
  CaseSpec a = Case(2);
  a.infill = 1;
  a.variants = 2;
  CaseSpec b = Case(6);
  b.ground_types = {6};
  f.cases = {a, b};
  const std::vector<std::string> good = VxmresLines(f);
  Read r(f);
  ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;

  // Each cut after an item inside a case block (between two blocks the file is whole).
  std::size_t second_block = 0;
  for (std::size_t i = 1; i < good.size(); ++i)
    if (good[i] == "   6") second_block = i;
  ASSERT_GT(second_block, 0u);
  int cuts = 0;
  for (std::size_t line = 1; line < good.size(); ++line) {
    if (line == second_block) continue;
    std::vector<std::string> cut(good.begin(), good.begin() + line + 1);
    const std::string full = cut.back();
    for (std::size_t pos = 0; pos <= full.size(); ++pos) {
      if (pos < full.size() && full[pos] != ',') continue;
      if (pos == full.size() && (line + 1 == good.size() || line + 1 == second_block)) continue;
      cut.back() = full.substr(0, pos);
      if (pos == 0) cut.pop_back();
      r.Again(cut);
      EXPECT_EQ(r.o.status, ReadStatus::Damaged) << "cut in line " << line + 1 << " at " << pos;
      EXPECT_EQ(r.d.Cases[2].Present, 0);
      if (pos == 0) cut.push_back(full);
      ++cuts;
    }
  }
  EXPECT_GT(cuts, 50);

  struct Bad {
    std::size_t line;
    std::string text;
    int reported_line;
  };
  const Bad bad[] = {
      {0, "  16,   1,   0,   0,   0,   0,   0,   0,\"t\"", 1},  // 16 check points
      {0, "   2,   6,   0,   0,   0,   0,   0,   0,\"t\"", 1},  // 6 sections
      {1, "  16", 2},                                          // case 16
      {1, "  -1", 2},
      {second_block, "   2", static_cast<int>(second_block) + 1},  // case 2 twice
      {4, "   1.000,  -2.000,abc", 5},                         // not a number
      {3, "   0.000,   0.000,\"1\"", 4},                       // a text for a number
  };
  for (const Bad& b : bad) {
    std::vector<std::string> lines = good;
    lines[b.line] = b.text;
    r.Again(lines);
    EXPECT_EQ(r.o.status, ReadStatus::Damaged) << b.text;
    EXPECT_EQ(r.o.line, b.reported_line) << b.text;
    EXPECT_EQ(r.d.Cases[6].Present, 0);
  }

  // Items left after the last block.
  std::vector<std::string> extra = good;
  extra.push_back("   1.000");
  r.Again(extra);
  EXPECT_EQ(r.o.status, ReadStatus::Damaged);
  EXPECT_EQ(r.o.line, static_cast<int>(extra.size()) + 0) << r.o.detail;
  EXPECT_NE(results::DamagedFileMessage(r.o).find("VXMRES.DAT"), std::string::npos);
}

// The eccentricity code is written "%d": anything but a whole number within 16 bits is
// damage of its line, so the summary never casts a real into its 16-bit verdict.
TEST(ReadDisplayResults, TheEccentricityCodeIsASixteenBitInteger) {
  FileSpec f;
  f.eccentric = 1;
  CaseSpec c = Case(4);
  c.e_code = 1;
  f.cases = {c};
  const std::vector<std::string> good = VxmresLines(f);
  std::size_t at = 0;  // the first eccentricity line: "   0.250,   0.500,1,0"
  for (std::size_t i = 0; i < good.size() && at == 0; ++i)
    if (good[i] == "   0.250,   0.500,1,0") at = i;
  ASSERT_GT(at, 0u);
  Read r(f);
  ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
  struct Item {
    const char* code;
    bool read;
    double value;
  };
  const Item items[] = {
      {"1E+10", false, 0}, {"0.5", false, 0}, {"32768", false, 0}, {"-32769", false, 0},
      {"1.0000001", false, 0}, {"nan", false, 0}, {"\"1\"", false, 0},
      // Codes other than 0 and 1 are read and keep their meaning ("not computed").
      {"2", true, 2}, {"-1", true, -1}, {"32767", true, 32767}, {"-32768", true, -32768},
      {"1.0", true, 1},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.code);
    std::vector<std::string> lines = good;
    lines[at] = std::string("   0.250,   0.500,") + it.code + ",0";
    r.Again(lines);
    if (!it.read) {
      EXPECT_EQ(r.o.status, ReadStatus::Damaged);
      EXPECT_EQ(r.o.line, static_cast<int>(at) + 1);
      EXPECT_EQ(r.d.Cases[4].Present, 0);
      continue;
    }
    ASSERT_EQ(r.o.status, ReadStatus::Read) << r.o.detail;
    EXPECT_EQ(r.d.Points[4][0].EccentricityMark[0], it.value);
  }
}

// The example run's file with the code of line 23 made 1E+10, as found by fuzzing.
TEST(ReadDisplayResults, TheExampleWithAHugeEccentricityCodeIsDamagedAtItsLine) {
  test_support::ScratchFolder dir{"qw_res"};
  const fs::path corpus = fs::path(QW_TEST_DATA) / ".." / "fuzz" / "result_file";
  fs::copy_file(corpus / "eccentricity-code-1e10.DAT", dir / "VXMRES.DAT");
  DisplayResults d;
  const results::ReadOutcome o = ReadDisplayResults(dir.path(), d);
  EXPECT_EQ(o.status, ReadStatus::Damaged);
  EXPECT_EQ(o.line, 23);
  for (const auto& c : d.Cases) EXPECT_EQ(c.Present, 0);
  // The example itself reads.
  fs::copy_file(corpus / "seed-example-run.DAT", dir / "VXMRES.DAT",
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(ReadDisplayResults(dir.path(), d).status, ReadStatus::Read);
}

}  // namespace
}  // namespace results_test
