// The results summary without its window: the records filled from VXMRES.DAT files typed
// from the engine's layout, the side files VXMHSK.DAT, VXMSBL.DAT and VXMMTM.DAT, and the
// texts of one record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "results/display_records.h"
#include "results/summary_files.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

namespace fs = std::filesystem;
using results::SummaryCaseRecord;
using results::SummaryReadStatus;
using results::SummaryState;

void Write(const fs::path& p, const std::string& utf8) {
  test_support::WriteBytes(p, plat::ToCp932(utf8).value());
}

// Line i of every check point: slide 1.1 + 0.1 i against 1.0 + 0.01 i, overturning
// 2.1 + 0.1 i against 1.2 + 0.01 i, sliding code i.
FileSpec Base() {
  FileSpec f;
  f.points = 2;
  f.sections = 1;
  CaseSpec c;
  c.number = 0;
  c.ground_types = {1};
  // Each line gets its own numbers, so a check can tell which line a record was filled from: i = 2
  // gives slide 1.3 against 1.02, overturning 2.3 against 1.22 and code 2. The index starts at 0,
  // while the line numbers in the table below start at 1.
  for (int i = 0; i < 6; ++i)
    c.lines[i] = {1.1 + 0.1 * i, 1.0 + 0.01 * i, 2.1 + 0.1 * i, 1.2 + 0.01 * i, i, 0};
  f.cases = {c};
  return f;
}

// Writes the file, reads it back through the reader and fills the summary from that. Only the
// summary state outlives the call. The read is checked with EXPECT because ASSERT cannot be used
// in a function that returns a value.
std::unique_ptr<SummaryState> Fill(const FileSpec& f, const fs::path& dir) {
  WriteLines(dir / "VXMRES.DAT", VxmresLines(f));
  auto d = std::make_unique<results::DisplayResults>();
  EXPECT_EQ(results::ReadDisplayResults(dir, *d).status, results::ReadStatus::Read);
  auto st = std::make_unique<SummaryState>();
  results::FillSummaryRecords(*d, *st);
  return st;
}

TEST(SummaryRecords, FilledFromTheResultFile) {
  test_support::ScratchFolder dir{"qw_summary_fill"};
  struct Row {
    const char* name;
    std::function<void(FileSpec&)> set;
    std::function<void(const SummaryState&)> check;
  };
  const Row rows[] = {
      {"no ground section",
       [](FileSpec& f) {
         f.sections = 0;
         f.cases[0].ground_types.clear();
       },
       [](const SummaryState& st) {
         // Even without a ground section one sub-section stays in use, and its one bearing row is
         // the wall bottom. Sub-section 1 has the -1 of an unused record.
         EXPECT_EQ(st.SectionCount, 0);
         EXPECT_EQ(st.SubSectionCount, 1);
         EXPECT_EQ(st.At(0, 0).BearingRowCount, 1);
         EXPECT_EQ(st.At(0, 1).CaseNo[0], -1);
       }},
      {"absent case",
       [](FileSpec& f) { f.cases[0].number = 5; },
       [](const SummaryState& st) {
         // A case number of -1 in both columns marks a case the file does not hold; a case it
         // holds carries its own number in both.
         EXPECT_EQ(st.At(0, 0).CaseNo, (std::array<int16_t, 2>{-1, -1}));
         EXPECT_EQ(st.At(5, 0).CaseNo, (std::array<int16_t, 2>{5, 5}));
       }},
      {"variant count 1", [](FileSpec& f) { f.cases[0].variants = 1; },
       [](const SummaryState& st) {
         EXPECT_EQ(st.At(0, 0).PointColumnOn[1], (std::array<int16_t, 2>{1, 0}));
       }},
      {"variant count 2", [](FileSpec& f) { f.cases[0].variants = 2; },
       [](const SummaryState& st) {
         EXPECT_EQ(st.At(0, 0).PointColumnOn[1], (std::array<int16_t, 2>{1, 1}));
       }},
      {"bearing variant 1: the ground's second line read, not used",
       [](FileSpec& f) { f.cases[0].bearing_variants = 1; },
       [](const SummaryState& st) {
         const SummaryCaseRecord& r = st.At(0, 0);
         EXPECT_EQ(r.BearingColumnOn[1], 0);
         // The ground's second line holds 251.0, as the next row shows, but column 1 is off and
         // stays 0.0. The wall bottom's second value is stored regardless, so a non-zero value
         // does not mean that its column is in use: BearingColumnOn tells that.
         EXPECT_DOUBLE_EQ(r.BearingP1[1][0], 250.0);
         EXPECT_DOUBLE_EQ(r.BearingP1[1][1], 0.0);
         EXPECT_DOUBLE_EQ(r.BearingP1[0][1], 301.0);  // the wall bottom's lines both stored
       }},
      {"bearing variant 2",
       [](FileSpec& f) { f.cases[0].bearing_variants = 2; },
       [](const SummaryState& st) {
         EXPECT_EQ(st.At(0, 0).BearingColumnOn[1], 1);
         EXPECT_DOUBLE_EQ(st.At(0, 0).BearingP1[1][1], 251.0);
       }},
      // Shown set: lines 1-2 (safety factors), 3-4 (H19), 5-6 (H30).
      {"safety-factor method shows lines 1 and 2", [](FileSpec& f) { f.method = 0; },
       [](const SummaryState& st) {
         // Column 0 comes from Base's i = 0 and column 1 from i = 1: 1.1 + 0.1 = 1.2, with code 1
         // as its verdict. The Pf fields still keep a set that is not shown, here i = 2 with 1.3.
         const SummaryCaseRecord& r = st.At(0, 0);
         EXPECT_DOUBLE_EQ(r.SlideValue[1][1], 1.2);
         EXPECT_DOUBLE_EQ(r.OverturnLimit[1][0], 1.2);
         EXPECT_EQ(r.SlideVerdict[1][1], 1);
         EXPECT_DOUBLE_EQ(r.PfSlideValue[1][0], 1.3);
       }},
      {"H19 shows lines 3 and 4", [](FileSpec& f) { f.method = 1; },
       [](const SummaryState& st) {
         // The shown set is now i = 2 and 3: 1.1 + 0.2 = 1.3 in column 0; limit 1.03, overturning
         // 2.1 + 0.3 = 2.4 and code 3 in column 1. The Sf fields still hold i = 0.
         const SummaryCaseRecord& r = st.At(0, 0);
         EXPECT_DOUBLE_EQ(r.SlideValue[0][0], 1.3);
         EXPECT_DOUBLE_EQ(r.SlideLimit[0][1], 1.03);
         EXPECT_DOUBLE_EQ(r.OverturnValue[0][1], 2.4);
         EXPECT_EQ(r.SlideVerdict[0][1], 3);
         EXPECT_DOUBLE_EQ(r.SfSlideValue[0][0], 1.1);
       }},
      {"H30 shows lines 5 and 6", [](FileSpec& f) { f.method = 2; },
       [](const SummaryState& st) {
         const SummaryCaseRecord& r = st.At(0, 0);
         EXPECT_DOUBLE_EQ(r.SlideValue[0][0], 1.5);
         EXPECT_DOUBLE_EQ(r.SlideValue[0][1], 1.6);
         EXPECT_EQ(r.SlideVerdict[0][1], 5);
         EXPECT_DOUBLE_EQ(r.SfSlideValue[0][1], 1.2);
         EXPECT_EQ(st.At(0, 1).SfSlideValue[0][0], 0.0);  // the sets stay in sub-section 0
       }},
      {"road/river: plain sliding verdict, |e|, lines 5-6 under H19",
       [](FileSpec& f) {
         f.standard = 3;
         f.method = 1;
         f.cases[0].lines[0] = {1.2, 1.2, -0.25, 1.5, 0, 0};
         f.cases[0].lines[1] = {1.199, 1.2, 0.25, 1.5, 0, 0};
       },
       [](const SummaryState& st) {
         // 1.2 against 1.2 passes, 1.199 is 0.001 short and fails. Base gives the shown line, i =
         // 4, the code 4, yet its verdict is 0: under this standard the numbers decide, 1.5
         // against 1.04.
         const SummaryCaseRecord& r = st.At(0, 0);
         EXPECT_EQ(r.SfSlideVerdict[0][0], 0);
         EXPECT_EQ(r.SfSlideVerdict[0][1], 1);
         EXPECT_DOUBLE_EQ(r.SfOverturnValue[0][0], 0.25);
         EXPECT_DOUBLE_EQ(r.SlideValue[0][0], 1.5);  // line 5
         EXPECT_EQ(r.SlideVerdict[0][0], 0);
         EXPECT_EQ(r.SfOverturnVerdict[0][0], 0);
       }},
      {"road/river by d keeps its sign",
       [](FileSpec& f) {
         f.standard = 3;
         f.road_mode = 1;
         f.cases[0].lines[0] = {1.2, 1.2, -0.25, 1.5, 0, 0};
       },
       [](const SummaryState& st) {
         EXPECT_EQ(st.TurnCheckKind, 1);
         EXPECT_DOUBLE_EQ(st.At(0, 0).OverturnValue[0][0], -0.25);
       }},
      {"infill 0", [](FileSpec& f) { f.cases[0].infill = 0; },
       [](const SummaryState& st) {
         EXPECT_EQ(st.At(0, 0).InfillOn[0][0], 0);
         EXPECT_EQ(st.At(0, 0).InfillValue[0][0], 0.0);
       }},
      {"infill 1 under the safety-factor method",
       [](FileSpec& f) {
         f.cases[0].infill = 1;
         f.cases[0].infill_switch = {1, 0};
       },
       [](const SummaryState& st) {
         const SummaryCaseRecord& r = st.At(0, 0);
         // Column 1's switch is 0, but its value and limit are stored all the same, so InfillOn
         // and not the value tells whether the column is on.
         EXPECT_EQ(r.InfillOn[1], (std::array<int16_t, 2>{1, 0}));
         EXPECT_DOUBLE_EQ(r.InfillValue[1][0], 1.3);
         EXPECT_DOUBLE_EQ(r.InfillValue[1][1], 2.3);
         EXPECT_DOUBLE_EQ(r.InfillLimit[1][1], 1.2);
       }},
      {"infill 1 under H30: d5 and d6",
       [](FileSpec& f) {
         f.method = 2;
         f.cases[0].infill = 1;
       },
       [](const SummaryState& st) {
         EXPECT_DOUBLE_EQ(st.At(0, 0).InfillValue[0][0], 0.7);
         EXPECT_DOUBLE_EQ(st.At(0, 0).InfillLimit[0][0], 1.0);
       }},
      {"ground types 1 and 5 in two sections; the rest copied",
       [](FileSpec& f) {
         // The file's ground types are one above the record's: 2 and 6 are the types 1 and 5 of
         // this row's name. Type 1 makes two bearing rows, sandy and clayey, which with the wall
         // bottom gives 3; type 5 makes one, rock, which gives 2.
         f.sections = 2;
         f.cases[0].ground_types = {2, 6};
         f.cases[0].ground_code = 1;
         f.cases[0].e_code = 1;
         f.cases[0].e_switch = 1;
       },
       [](const SummaryState& st) {
         const SummaryCaseRecord& a = st.At(0, 0);
         const SummaryCaseRecord& b = st.At(0, 1);
         EXPECT_EQ(a.BearingRowCount, 3);
         EXPECT_EQ(a.BearingCaption[1], "砂 質 土 面");
         EXPECT_EQ(a.BearingCaption[2], "粘 性 土 面");
         EXPECT_DOUBLE_EQ(a.BearingQa[2][0], 400.0);
         EXPECT_DOUBLE_EQ(a.BearingLevel[2], -14.0);
         EXPECT_EQ(b.BearingRowCount, 2);
         EXPECT_EQ(b.BearingCaption[1], "岩盤面 ");
         EXPECT_DOUBLE_EQ(b.BearingP1[1][0], 250.0);
         EXPECT_EQ(b.BearingQgFlag, 1);
         // From here on the second sub-section repeats what belongs to the case and not to the
         // ground: check points, wall bottom caption and eccentricity. The Sf set is not repeated,
         // as the H30 row checks.
         EXPECT_EQ(b.CaseNo[0], 0);
         EXPECT_DOUBLE_EQ(b.PointY[1], -2.0);
         EXPECT_DOUBLE_EQ(b.SlideValue[0][0], 1.1);
         EXPECT_EQ(b.BearingCaption[0], "壁 体 底 面");
         EXPECT_EQ(b.EccVerdict[0][0], 1);
         EXPECT_EQ(b.EccLimitKind[0][1], 1);
         EXPECT_DOUBLE_EQ(b.EccLimit[0][0], 0.5);
       }},
      {"level texts",
       [](FileSpec& f) {
         f.cases[0].wall_level = -3.5;
         f.cases[0].ground_level = 0.25;
       },
       [](const SummaryState& st) {
         EXPECT_EQ(st.At(0, 0).BearingLevelText[0], " (-3.500m)");
         EXPECT_EQ(st.At(0, 0).BearingLevelText[1], " (0.250m)");
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    FileSpec f = Base();
    r.set(f);
    auto st = Fill(f, dir.path());
    r.check(*st);
  }
}

TEST(SummaryRecords, HeaderValues) {
  test_support::ScratchFolder dir{"qw_summary_head"};
  FileSpec f = Base();
  f.points = 3;
  f.sections = 1;
  // The state's StandardCode is one below the file's number, so 2 is expected as 1, while the
  // design method passes through unchanged.
  f.standard = 2;
  f.method = 2;
  f.eccentric = 1;
  f.title = "岸壁 断面";
  auto st = Fill(f, dir.path());
  EXPECT_EQ(st->PointCount, 3);
  EXPECT_EQ(st->StandardCode, 1);
  EXPECT_EQ(st->DesignMethod, 2);
  EXPECT_EQ(st->EccTurnSw, 1);
  EXPECT_EQ(st->DataTitle, "岸壁 断面");
}

// A VXMHSK.DAT row in the engine's form: case, row, count, then 20 numbers of which 9 is
// the allowable F, 10 the Bishop result and 12 the fishing-port result.
// Items 6 and 9 are the reaction's base width B and signed e.
std::string HskRow(int c, int k, double fa, double bishop, double fishing, double B = 10,
                   double e = 1) {
  // The two counts above start at different places. Numbers 9, 10 and 12 are counted after the
  // three leading integers, items 6 and 9 from the start of the line, so B is the third and e the
  // sixth of the twenty numbers.
  char buf[400];
  std::snprintf(
      buf, sizeof buf,
      "%d,%d,2,1000.000,300.000,%.3f,8.000,4.000,%.3f,150.000,50.000,%.3f,%.3f,0.000,%.3f,"
      "45.000,0.3000,25.000,300.000,8.000,0,0.000,0.000",
      c, k, B, e, fa, bishop, fishing);
  return buf;
}

std::string Hsk(const std::vector<std::string>& rows) {
  std::string t = "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n"
                  "   0,   0,  26,  12,  19,   9,   5,   7,\"data.TJ3\"\r\n";
  for (const std::string& r : rows) t += r + "\r\n";
  return t;
}

class SideFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    st = std::make_unique<SummaryState>();
    // Two sub-sections are in use and case 5 is marked present in both, because the rows of
    // VXMHSK.DAT and VXMSBL.DAT name a case but no section: their values are expected in each
    // sub-section.
    st->SubSectionCount = 2;
    for (int s = 0; s < 2; ++s) st->At(5, s).CaseNo = {5, 5};
  }
  test_support::ScratchFolder dir{"qw_summary_side"};
  std::unique_ptr<SummaryState> st;
};

TEST_F(SideFiles, EccentricLoadsByResult) {
  // Case 5 row 0 has a Bishop result, so F is 1.35. Its row 1 has neither result, which leaves the
  // column off and its allowable at 0, although the row gives 1.2. Case 6 has no Bishop result,
  // and its fishing-port result 1.45 is taken instead.
  Write(dir / "VXMHSK.DAT", Hsk({HskRow(5, 0, 1.2, 1.35, 0.0), HskRow(5, 1, 1.2, 0.0, 0.0),
                                  HskRow(6, 0, 1.1, 0.0, 1.45)}));
  const results::SummaryRead r = results::ReadSummaryEccentricLoads(dir.path(), *st);
  ASSERT_EQ(r.status, SummaryReadStatus::Read) << r.message;
  EXPECT_TRUE(st->ReadOk);
  EXPECT_EQ(st->CalcDate, (std::array<int16_t, 3>{26, 12, 19}));
  EXPECT_EQ(st->CalcTime, (std::array<int16_t, 3>{9, 5, 7}));
  for (int s = 0; s < 2; ++s) {
    const SummaryCaseRecord& c5 = st->At(5, s);
    EXPECT_DOUBLE_EQ(c5.EccLoadF[0], 1.35);
    EXPECT_DOUBLE_EQ(c5.EccLoadFa[0], 1.2);
    EXPECT_EQ(c5.EccLoadOn[0], 1);
    EXPECT_EQ(c5.EccLoadOn[1], 0);
    EXPECT_EQ(c5.EccLoadF[1], 0.0);
    EXPECT_EQ(c5.EccLoadFa[1], 0.0);
    EXPECT_EQ(c5.EccLoadCaption, "偏心傾斜荷重");
    EXPECT_DOUBLE_EQ(st->At(6, s).EccLoadF[0], 1.45);
  }
}

// The resultant's position x = B/2 - e against the base width B, both as VXMHSK.DAT
// writes them (three decimals), computed here by hand.
TEST(ResultantBehindHeel, PositionAgainstTheBaseWidth) {
  struct Case {
    const char* what;
    double B, e;
    bool behind;
  };
  const Case cases[] = {
      {"lblock1 L.W.L.: x = 5.625 + 9.801 = 15.426 on B = 11.250", 11.25, -9.801, true},
      {"x = 5.625 + 5.626 = 11.251, a millimetre behind", 11.25, -5.626, true},
      {"x = 5.625 + 5.625 = 11.250, at the heel", 11.25, -5.625, false},
      {"x = 5.625 - 0.469 = 5.156, behind the middle only", 11.25, -0.469, false},
      {"x = 5.625 - 9.821 < 0, before the toe", 11.25, 9.821, false},
      // B/2 = 5.6255 is rounded in e either way: x = 11.2515 may be the heel or 1 mm
      // behind it, and is marked; x = 11.2505 lies within.
      {"B = 11.251, x = 5.6255 + 5.626 = 11.2515", 11.251, -5.626, true},
      {"B = 11.251, x = 5.6255 + 5.625 = 11.2505", 11.251, -5.625, false},
  };
  // x beyond B is the same as -e beyond B/2: 9.801 against 5.625 is behind. The cases also bound
  // any tolerance: an excess of 0 is not marked, while 11.2515 - 11.251 = 0.0005 is, so it must
  // stay below half a millimetre.
  for (const Case& c : cases) EXPECT_EQ(results::ResultantBehindHeel(c.B, c.e), c.behind) << c.what;
}

TEST_F(SideFiles, ResultantBehindTheHeelByRow) {
  // Row 1 of case 5 has x = 5.625 + 5.625 = 11.250, just at the heel, and stays unmarked. Case 6
  // has only a row 1, with x = 5.625 + 6.672 = 12.297, so its column 0 keeps 0.
  Write(dir / "VXMHSK.DAT", Hsk({HskRow(5, 0, 1.2, 1.35, 0.0, 11.25, -9.801),
                                 HskRow(5, 1, 1.2, 0.0, 0.0, 11.25, -5.625),
                                 HskRow(6, 1, 1.1, 0.0, 1.45, 11.25, -6.672)}));
  ASSERT_EQ(results::ReadSummaryEccentricLoads(dir.path(), *st).status, SummaryReadStatus::Read);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(st->At(5, s).BehindHeel, (std::array<int16_t, 2>{1, 0})) << s;
    EXPECT_EQ(st->At(6, s).BehindHeel, (std::array<int16_t, 2>{0, 1})) << s;
  }
}

TEST_F(SideFiles, EccentricLoadsMissingOrDamaged) {
  results::SummaryRead r = results::ReadSummaryEccentricLoads(dir.path(), *st);
  EXPECT_EQ(r.status, SummaryReadStatus::Missing);
  EXPECT_EQ(r.message, "偏心傾斜荷重データファイル [VXMHSK.DAT] が開けません!");
  EXPECT_FALSE(st->ReadOk);
  struct Bad {
    std::string text;
    int line;
  };
  const std::string head = "ptno\r\n";
  // In turn: a date line that ends after three items, a row cut in its middle, case 16 beyond 0 to
  // 15, row 2 beyond 0 and 1, and a good row followed by a bad one.
  const Bad bad[] = {
      {head + "   0,   0,  26\r\n", 2},
      {Hsk({HskRow(5, 0, 1.2, 1.35, 0.0).substr(0, 40)}), 3},
      {Hsk({HskRow(16, 0, 1.2, 1.35, 0.0)}), 3},
      {Hsk({HskRow(5, 2, 1.2, 1.35, 0.0)}), 3},
      {Hsk({HskRow(5, 0, 1.2, 1.35, 0.0), "5,1,x"}), 4},
  };
  for (const Bad& b : bad) {
    Write(dir / "VXMHSK.DAT", b.text);
    // Raised before each read, so the check below sees the reader lower it and not a false left
    // from the round before.
    st->ReadOk = true;
    r = results::ReadSummaryEccentricLoads(dir.path(), *st);
    EXPECT_EQ(r.status, SummaryReadStatus::Damaged);
    EXPECT_EQ(r.message, "VXMHSK.DAT の " + std::to_string(b.line) + " 行目が読めません。");
    EXPECT_FALSE(st->ReadOk);
    // Holds for the last text too, whose first row is good: a damaged file leaves none of its rows
    // behind.
    EXPECT_EQ(st->At(5, 0).EccLoadOn[0], 0);
  }
}

TEST_F(SideFiles, SlidingRowTakesPrecedenceOverTheSavedOne) {
  // VXMSBL.DAT: case and surcharge, then value and allowable, per row.
  Write(dir / "VXMSBL.DAT", "5,1\r\n1.234,1.2\r\n");
  ASSERT_EQ(results::ReadSummarySliding(dir.path(), *st).status, SummaryReadStatus::Read);
  EXPECT_EQ(st->SlidingFileRead, 1);
  st->At(5, 0).SlipCaption[0] = "x";
  ASSERT_TRUE(results::WriteSummaryUserValues(dir.path(), *st));
  // The saved file has 9 and 8 in every straight-line pair and 1 to 4 in the circular ones.
  std::vector<std::string> lines = test_support::ReadLines(dir / "VXMMTM.DAT");
  // Each block is 13 lines: its head, then one line of values for each column, k - 1 being the
  // column. The six values are pairs of result and allowable for the straight line and the two
  // circular slips, so 1 lands in SlipFmin[1] and 4 in SlipFa[2].
  for (std::size_t b = 0; b < lines.size(); b += 13)
    for (int k = 1; k <= 2; ++k) lines[b + k] = "9,8,1,2,3,4";
  WriteLines(dir / "VXMMTM.DAT", lines);
  ASSERT_EQ(results::ReadSummaryUserValues(dir.path(), *st).status, SummaryReadStatus::Read);
  for (int s = 0; s < 2; ++s) {
    const SummaryCaseRecord& r = st->At(5, s);
    EXPECT_DOUBLE_EQ(r.SlipFmin[0][1], 1.234);
    EXPECT_DOUBLE_EQ(r.SlipFa[0][1], 1.2);
    // VXMSBL.DAT has no row for column 0, and the saved 9 is still not taken: once that file has
    // been read, it rules the straight-line values as a whole and not pair by pair.
    EXPECT_EQ(r.SlipFmin[0][0], 0.0);
    EXPECT_DOUBLE_EQ(r.SlipFmin[1][0], 1.0);
    EXPECT_DOUBLE_EQ(r.SlipFa[2][1], 4.0);
  }
  EXPECT_EQ(st->At(5, 0).SlipCaption[0], "x");
  // Without VXMSBL.DAT the saved straight-line values come back.
  st->SlidingFileRead = 0;
  // VXMSBL.DAT is still in the folder, but SlidingFileRead decides. The sliding file must
  // therefore be read before the saved values if it is to take precedence.
  ASSERT_EQ(results::ReadSummaryUserValues(dir.path(), *st).status, SummaryReadStatus::Read);
  EXPECT_DOUBLE_EQ(st->At(5, 0).SlipFmin[0][1], 9.0);
  EXPECT_DOUBLE_EQ(st->At(5, 0).SlipFa[0][0], 8.0);
}

TEST_F(SideFiles, SavedBlocksPerCaseAndSection) {
  SummaryCaseRecord& r = st->At(1, 0);
  r.SlipFmin[1][0] = 1.25;
  r.SlipFa[1][0] = 1.2;
  r.SlipFmin[2][1] = 0.5;
  r.BearingCaption[1] = "  砂 質 土 面 ";
  r.EccLoadCaption = "偏心,\"傾斜\"";
  r.SlipCaption[2] = "円形 \"B\",2";
  ASSERT_TRUE(results::WriteSummaryUserValues(dir.path(), *st));
  const std::vector<std::string> lines = test_support::ReadLines(dir / "VXMMTM.DAT");
  ASSERT_EQ(lines.size(), 416u);  // 16 cases x 2 sections x 13 lines
  EXPECT_EQ(lines[0], "0,A断面");
  EXPECT_EQ(lines[13], "0,B断面");
  // The block of case c and section s starts at 13 * (2c + s), so case 1, section A starts at 26
  // and its two value lines are 27 and 28.
  EXPECT_EQ(lines[26], "1,A断面");
  EXPECT_EQ(lines[27], "0,0,1.25,1.2,0,0");
  EXPECT_EQ(lines[28], "0,0,0,0,0.5,0");
  EXPECT_EQ(lines[31], "  砂 質 土 面 ");
  // A caption has a line to itself, so its commas and quotes are written as they are, without
  // quoting or escaping, and come back whole.
  EXPECT_EQ(lines[35], "偏心,\"傾斜\"");
  EXPECT_EQ(lines[38], "円形 \"B\",2");
  auto back = std::make_unique<SummaryState>();
  back->SubSectionCount = 2;
  ASSERT_EQ(results::ReadSummaryUserValues(dir.path(), *back).status, SummaryReadStatus::Read);
  const SummaryCaseRecord& b = back->At(1, 0);
  EXPECT_DOUBLE_EQ(b.SlipFmin[1][0], 1.25);
  EXPECT_DOUBLE_EQ(b.SlipFmin[2][1], 0.5);
  EXPECT_EQ(b.BearingCaption[1], "砂 質 土 面");  // outer blanks dropped
  EXPECT_EQ(b.EccLoadCaption, "偏心,\"傾斜\"");
  EXPECT_EQ(b.SlipCaption[2], "円形 \"B\",2");
}

TEST_F(SideFiles, DamagedSideFilesAreLeftOut) {
  struct Bad {
    const char* file;
    std::string text;
    int line;
  };
  ASSERT_TRUE(results::WriteSummaryUserValues(dir.path(), *st));
  std::vector<std::string> good = test_support::ReadLines(dir / "VXMMTM.DAT");
  auto saved = [&](std::size_t at, const std::string& text) {
    std::vector<std::string> l = good;
    l[at] = text;
    std::string t;
    for (const std::string& s : l) t += s + "\r\n";
    return t;
  };
  std::string early;
  for (std::size_t i = 0; i + 1 < good.size(); ++i) early += good[i] + "\r\n";
  // The texts for VXMSBL.DAT break the case range, the column range, a number and, after a good
  // pair, the count of values. The first for VXMMTM.DAT lacks the last of its 416 lines, and the
  // missing line is the one reported.
  const Bad bad[] = {
      {"VXMSBL.DAT", "16,0\r\n1.2,1.2\r\n", 1},
      {"VXMSBL.DAT", "5,2\r\n1.2,1.2\r\n", 1},
      {"VXMSBL.DAT", "5,0\r\nx,1.2\r\n", 2},
      {"VXMSBL.DAT", "5,0\r\n1.2,1.2\r\n6,0\r\n1.3\r\n", 4},
      {"VXMMTM.DAT", early, 416},
      {"VXMMTM.DAT", saved(40, "1,2,x,4,5,6"), 41},
      {"VXMMTM.DAT", saved(2, "1,2,3,4,5"), 3},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text.substr(0, 20));
    Write(dir / b.file, b.text);
    // A value the failed read must not touch: it survives even when just the last line is missing,
    // so a partly read file leaves no trace in the records.
    st->At(5, 0).SlipFmin[1][0] = 7.0;
    const bool sliding = std::string(b.file) == "VXMSBL.DAT";
    const results::SummaryRead r = sliding ? results::ReadSummarySliding(dir.path(), *st)
                                           : results::ReadSummaryUserValues(dir.path(), *st);
    EXPECT_EQ(r.status, SummaryReadStatus::Damaged);
    EXPECT_EQ(r.message, std::string(b.file) + " の " + std::to_string(b.line) + " 行目が読めません。");
    EXPECT_EQ(st->SlidingFileRead, 0);
    EXPECT_EQ(st->At(5, 0).SlipFmin[0][0], 0.0);
    EXPECT_EQ(st->At(5, 0).SlipFmin[1][0], 7.0);
    if (sliding) fs::remove(dir / b.file);
  }
}

TEST_F(SideFiles, UnwritableSavedFileIsReported) {
  // A folder with something in it takes the file's name, so the file can neither be opened for
  // writing nor be put in place by a rename.
  fs::create_directories(dir / "VXMMTM.DAT" / "held");
  std::string message;
  EXPECT_FALSE(results::WriteSummaryUserValues(dir.path(), *st, &message));
  EXPECT_EQ(message, "VXMMTM.DAT が作成できません。");
}

TEST(SummaryRecords, EmptyCasesLoseTheirSurchargeColumn) {
  auto st = std::make_unique<SummaryState>();
  st->PointCount = 2;
  st->SubSectionCount = 1;
  for (int c : {0, 1, 2, 3}) st->At(c, 0).CaseNo = {static_cast<int16_t>(c), static_cast<int16_t>(c)};
  // One use of column 1 is enough to keep it: a check point, the bearing or the eccentric load,
  // one each for cases 1 to 3. Case 0's only flag is on point 2, and with PointCount 2 just points
  // 0 and 1 count, so its second number becomes -1.
  st->At(1, 0).PointColumnOn[1][1] = 1;
  st->At(2, 0).BearingColumnOn[1] = 1;
  st->At(3, 0).EccLoadOn[1] = 1;
  st->At(0, 0).PointColumnOn[2][1] = 1;  // beyond the check points in use
  results::MarkSummaryEmptyCases(*st);
  EXPECT_EQ(st->At(0, 0).CaseNo, (std::array<int16_t, 2>{0, -1}));
  for (int c : {1, 2, 3}) EXPECT_EQ(st->At(c, 0).CaseNo[1], c);
}

TEST(SummaryTexts, SignsAndBoxes) {
  EXPECT_EQ(results::GetCompareSign(1.3, 1.2), ">");
  // The tolerance for equality lies between these two differences: 0.0002 short gives "<", 0.00005
  // short still gives "=".
  EXPECT_EQ(results::GetCompareSign(1.0, 1.0002), "<");
  EXPECT_EQ(results::GetCompareSign(1.0, 1.00005), "=");
  EXPECT_EQ(results::GetCompareSign(-0.5, 0.5), "<");
  // Zero takes the plus. A negative number gets no prefix, since its own minus is already in the
  // formatted text.
  EXPECT_EQ(results::GetSignPrefix(0), "+");
  EXPECT_EQ(results::GetSignPrefix(2.5), "+");
  EXPECT_EQ(results::GetSignPrefix(-0.001), "");
  // What is out of range or no number becomes 0.000: 99.999 stays, 100 and -0.5 do not. A number
  // followed by other characters counts up to them, so 1.5x gives 1.500.
  const std::pair<const char*, const char*> boxes[] = {
      {"1.25", "1.250"}, {"-0.5", "0.000"}, {"100", "0.000"}, {"99.999", "99.999"},
      {"abc", "0.000"},  {"12.3456", "12.346"}, {"1.5x", "1.500"}};
  for (auto [in, out] : boxes) EXPECT_EQ(results::CheckSlipValue(in), out) << in;
}

class RowTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    st = std::make_unique<SummaryState>();
    st->PointCount = 2;
    SummaryCaseRecord& r = st->At(5, 0);
    r.CaseNo = {5, 5};
    r.PointY = {3.5, -1.25};
    r.PointColumnOn[0] = {1, 1};
    r.PointColumnOn[1] = {1, 0};
    r.SlideValue[0] = {1.3, 1.25};
    r.SlideLimit[0] = {1.2, 1.2};
    r.OverturnValue[0] = {0.812, 0.812};
    r.OverturnLimit[0] = {1.5, -1.5};
    r.EccValue[0] = {0.25, 0.3};
    r.EccLimit[0] = {1.0, 2.0};
    r.EccLimitKind[0] = {0, 1};
    // The code 1 goes with 0.3 against 2.0, numbers that would pass, so the ">" expected for this
    // column can come only from the code.
    r.EccVerdict[0] = {0, 1};
  }
  results::PointRowTexts Row(int j) { return results::SummaryPointRow(*st, st->At(5, 0), j, lim); }
  std::unique_ptr<SummaryState> st;
  results::LimitChoices lim;
};

TEST_F(RowTexts, PointLabelsAndEmptyRows) {
  EXPECT_EQ(Row(0).label, "a点(+3.500m)");
  st->PointNotation = 1;
  EXPECT_EQ(Row(1).label, "Sec.2(-1.250m)");
  st->At(5, 0).PointY[0] = 0.0;
  st->PointNotation = 0;
  EXPECT_EQ(Row(0).label, "a点(+0.000m)");
  // Column 1 of a point without it, and rows beyond the check points, are empty.
  const results::PointRowTexts one = Row(1);
  EXPECT_EQ(one.slide[1], results::CheckTexts{});
  EXPECT_EQ(one.turn[1], results::CheckTexts{});
  EXPECT_EQ(one.ecc[1], results::CheckTexts{});
  const results::PointRowTexts two = Row(2);
  EXPECT_EQ(two.label, "");
  EXPECT_EQ(two.slide[0], results::CheckTexts{});
}

TEST_F(RowTexts, VerdictCodesByMethod) {
  struct Case {
    int code, method;
    results::CheckTexts want;
  };
  // Code and method choose the sign, not the numbers, which stay 1.3 and 1.2. For code 0 it is ">"
  // under method 0 and "<" under method 2, where a passing value lies below its limit. Code 1
  // turns both round, and -1 reads like 1 under method 0. Codes 2 and 3 show no value but keep the
  // limit.
  const Case cases[] = {
      {0, 0, {"1.300", ">", "1.200"}}, {0, 2, {"1.300", "<", "1.200"}}, {1, 0, {"1.300", "<", "1.200"}},
      {1, 2, {"1.300", ">", "1.200"}}, {2, 0, {"----", " ", "1.200"}},  {3, 2, {"----", " ", "1.200"}},
      {-1, 0, {"1.300", "<", "1.200"}},
      // H30, a resistance of zero or below against an action: failed, and why, with no
      // relation to the limit (the value's formed only below zero).
      {4, 2, {"----", " ", "OUT(Rd=0)"}}, {5, 2, {"1.300", " ", "OUT(Rd<0)"}},
  };
  for (const Case& c : cases) {
    st->DesignMethod = static_cast<int16_t>(c.method);
    st->At(5, 0).SlideVerdict[0][0] = static_cast<int16_t>(c.code);
    EXPECT_EQ(Row(0).slide[0], c.want) << "code " << c.code << " method " << c.method;
  }
}

TEST_F(RowTexts, RoadRiverOverturningAndEccentricity) {
  st->StandardCode = 2;
  struct Case {
    int kind, choice;
    results::CheckTexts want;
  };
  // Case 5 is situation 1; d = 0.812 against |1.5|.
  const Case cases[] = {{1, 0, {"d=0.812", "<", "B/2=1.500"}},
                        {1, 1, {"d=0.812", "<", "B/3=1.500"}},
                        {0, 0, {"|e|=0.812", "<", "B/6=1.500"}},
                        {0, 1, {"|e|=0.812", "<", "B/3=1.500"}}};
  for (const Case& c : cases) {
    st->TurnCheckKind = static_cast<int16_t>(c.kind);
    // The array of the kind in use gets the choice and the other one its opposite, so reading the
    // wrong array would give the wrong limit name. Choice 0 is B/2 for d and B/6 for |e|; choice 1
    // is B/3 for both.
    lim = {};
    (c.kind == 1 ? lim.dist : lim.ecc)[1] = static_cast<int16_t>(c.choice);
    (c.kind == 1 ? lim.ecc : lim.dist)[1] = static_cast<int16_t>(1 - c.choice);
    EXPECT_EQ(Row(0).turn[0], c.want) << c.kind << " " << c.choice;
  }
  // The limit's magnitude is compared: -1.5 in column 1.
  EXPECT_EQ(Row(0).turn[1].sign, "<");
  // The limit's name comes from the record's EccLimitKind, 0 for B/6 and 1 for B/3, and not from
  // lim: after the loop lim.ecc[1] is 1, yet column 0 reads B/6.
  EXPECT_EQ(Row(0).ecc[0], (results::CheckTexts{"|e|=0.250", "<", "B/6=1.000"}));
  EXPECT_EQ(Row(0).ecc[1], (results::CheckTexts{"|e|=0.300", ">", "B/3=2.000"}));
  // The file's e is signed: a resultant behind the middle shows its magnitude.
  st->At(5, 0).EccValue[0] = {-0.469, -10.792};
  EXPECT_EQ(Row(0).ecc[0], (results::CheckTexts{"|e|=0.469", "<", "B/6=1.000"}));
  EXPECT_EQ(Row(0).ecc[1], (results::CheckTexts{"|e|=10.792", ">", "B/3=2.000"}));
  st->At(5, 0).EccVerdict[0][0] = 2;  // no check made
  EXPECT_EQ(Row(0).ecc[0], (results::CheckTexts{"----", " ", "B/6=1.000"}));
}

TEST(SummaryTexts, BearingCells) {
  SummaryCaseRecord r;
  r.BearingRowCount = 2;
  r.BearingP1[0] = {310.5, 0};
  r.BearingP2[0] = {120.25, 0};
  r.BearingWidth[0] = {6.5, 0};
  r.BearingP1[1] = {250, 0};
  r.BearingQa[1] = {250.00005, 0};
  results::BearingCellTexts t = results::SummaryBearingCell(r, 0, 0);
  EXPECT_EQ(t.p1, "310.500");
  EXPECT_EQ(t.p2, "120.250");
  EXPECT_EQ(t.width, "b=6.500");
  EXPECT_FALSE(t.allowable_shown);  // qa 0 at the wall bottom
  t = results::SummaryBearingCell(r, 1, 0);
  EXPECT_TRUE(t.allowable_shown);
  EXPECT_EQ(t.sign, "=");
  EXPECT_FALSE(t.single);
  // With the flag set, a ground row shows one value in p1 and leaves p2 and the width empty; the
  // wall bottom, row 0, is not affected.
  r.BearingQgFlag = 1;
  t = results::SummaryBearingCell(r, 1, 0);
  EXPECT_TRUE(t.single);
  EXPECT_EQ(t.p1, "250.000");
  EXPECT_EQ(t.p2, "");
  EXPECT_EQ(t.width, "");
  EXPECT_FALSE(results::SummaryBearingCell(r, 0, 0).single);
}

// A wall-bottom reaction the engine did not form (P1 of 0.0001 or less, the results
// window's rule): "----" for the reaction and the sections' values and qa, no sign; the
// wall bottom keeps its allowable toe pressure. The other column, formed, keeps its values.
TEST(SummaryTexts, BearingCellsOfAReactionNotFormed) {
  SummaryCaseRecord r;
  r.BearingRowCount = 2;
  r.BearingP1[0] = {0.0001, 310.5};
  r.BearingQa[0] = {400.0, 400.0};
  r.BearingQa[1] = {0.0, 500.0};
  r.BearingP1[1] = {0.0, 250.0};
  const results::BearingCellTexts wall = results::SummaryBearingCell(r, 0, 0);
  EXPECT_EQ((std::vector<std::string>{wall.p1, wall.p2, wall.width, wall.qa, wall.sign}),
            (std::vector<std::string>{"----", "----", "b=----", "400.000", " "}));
  const results::BearingCellTexts ground = results::SummaryBearingCell(r, 1, 0);
  EXPECT_EQ((std::vector<std::string>{ground.p1, ground.p2, ground.width, ground.qa, ground.sign}),
            (std::vector<std::string>{"----", "----", "b=----", "----", " "}));
  // A single value has no width, so the text is empty here too and not "b=----".
  r.BearingQgFlag = 1;
  EXPECT_EQ(results::SummaryBearingCell(r, 1, 0).width, "");
  const results::BearingCellTexts formed = results::SummaryBearingCell(r, 1, 1);
  EXPECT_EQ(formed.p1, "250.000");
  EXPECT_EQ(formed.sign, "<");
}

}  // namespace
}  // namespace results_test
