// The summary's report page and CSV table on records built in code: goldens typed from
// the page's and the table's layouts, and the rows that each rule changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/options.h"
#include "model/design_model.h"
#include "platform/cp932.h"
#include "results/summary_report.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using results::SummaryCaseRecord;
using results::SummaryState;
using Lines = std::vector<std::string>;

// Compares whole lines, so the trailing blanks in an expected string count: a page line padded to
// a different width is not found.
bool Has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }
int Count(const Lines& l, const std::string& s) { return static_cast<int>(std::count(l.begin(), l.end(), s)); }

// Holds one calculated section, case 5, whose values are chosen so that rounding, verdict codes
// and empty columns show in the output. Tests change m or the record and call Page() or Csv()
// again; both read the current state, so no rebuild step lies between.
class SummaryReport : public ::testing::Test {
 public:
  void SetUp() override {
    model::InitAllData(m);
    // A case number is four times the tide level index plus the situation index. Case 5 is
    // therefore level 1 (H.W.L.) with situation 1 (地震時), and both names must be set for its title.
    m.TideLevelNames[1] = "H.W.L.";
    m.TideLevels[1] = 1.5;
    m.TideLevelNames[0] = "L.W.L.";
    m.TideLevels[0] = -0.5;
    for (int s = 0; s < 4; ++s) {
      const char* const names[4] = {"常　時", "地震時", "波浪引波時", "津波引波時"};
      m.SituationNames[s][0] = names[s];
      // Entry 2 is the name printed when DesignMethod is 2, entry 0 the one for the default
      // method. The H30 prefix lets a test tell which was taken.
      m.SituationNames[s][2] = std::string("H30") + names[s];
    }
    m.HeadingOrder = 0;
    m.ChapterNumbers[2] = 2;
    m.EccentricityLimitChoice = {};
    m.ActionPointLimitChoice = {};
    // A new state drops whatever an earlier SetUp() call and its changes left, which the table
    // tests below rely on.
    st = std::make_unique<SummaryState>();
    st->PointCount = 2;
    st->SubSectionCount = 1;
    st->CalcDate = {26, 12, 19};
    st->CalcTime = {9, 5, 7};
    st->DataTitle = "試験断面";
    st->ReportDecimals = 3;
    SummaryCaseRecord& r = st->At(5, 0);
    // Index 0 is the column without surcharge, index 1 the one with it. A number of -1 means that
    // column was not calculated.
    r.CaseNo = {5, 5};
    r.PointY = {3.5, -1.25};
    // Indexed by point, then column. The second point has no value in column 1, so its rows there
    // are dashes even when the case has both columns.
    r.PointColumnOn[0] = {1, 1};
    r.PointColumnOn[1] = {1, 0};
    // 1.2389 shows the rounding direction: it prints as 1.238 as a safety factor, cut down, and as
    // 1.239 under DesignMethod 2, taken up. Both move the figure to the unfavourable side.
    r.SlideValue[0] = {1.2389, 1.5};
    r.SlideValue[1] = {1.1, 0};
    r.SlideVerdict[1] = {3, 0};
    r.OverturnValue[0] = {2.0, 1.1};
    // The sign on a point row comes from this code and not from the figures: 0 prints the passing
    // sign and 1 the failing one. So 1.100 against 1.200 prints ≦ or ＞ under DesignMethod 2
    // according to the code alone.
    r.OverturnVerdict[0] = {0, 1};
    r.OverturnValue[1] = {1.8, 0};
    r.OverturnVerdict[1] = {5, 0};
    for (int p = 0; p < 2; ++p) r.SlideLimit[p] = r.OverturnLimit[p] = {1.2, 1.2};
    r.BearingRowCount = 2;
    r.BearingColumnOn = {1, 1, 0};
    r.BearingCaption = {"壁 体 底 面", "砂 質 土 面", ""};
    r.BearingLevelText = {" (-8.000m)", " (-10.000m)", ""};
    // Reactions are rounded up and allowable values down: 300.0004 prints as 300.001, while the
    // 600.0009 of the second row prints as 600.000.
    r.BearingP1[0] = {300.0004, 310};
    r.BearingP2[0] = {150, 160};
    r.BearingQa[0] = {500, 500};
    r.BearingWidth[0] = {6, 6.5};
    r.BearingP1[1] = {250.0001, 251};
    r.BearingP2[1] = {120, 121};
    r.BearingQa[1] = {600.0009, 600};
    r.BearingWidth[1] = {8, 8};
    r.EccLoadOn = {1, 1};
    r.EccLoadF = {1.35, 0.95};
    r.EccLoadFa = {1.2, 1.2};
    r.EccLoadCaption = "偏心傾斜荷重";
    // Indexed by slip kind (0 straight, 1 and 2 circular), then column. Zero means no result;
    // circular kind 1 has one in column 1 alone, so switching that column off removes its row
    // altogether.
    r.SlipFmin[0] = {1.234, 0};
    r.SlipFa[0] = {1.2, 0};
    r.SlipFmin[1] = {0, 1.5};
    r.SlipFa[1] = {0, 1.3};
    r.SlipCaption = {"直線", "円形1", ""};
  }
  SummaryCaseRecord& R() { return st->At(5, 0); }
  Lines Page() const { return results::SummaryReportLines(m, *st); }
  Lines Csv() const { return results::SummaryCsvRows(m, *st); }

  model::DesignModel m;
  std::unique_ptr<SummaryState> st;
  test_support::ScratchFolder dir{"qw_summary_report"};
};

// Compares both output files byte for byte with the stored ones. The fixture's records feed them,
// so a changed value in SetUp() that is printed means new golden files as well as new expectations
// in the tests below.
TEST_F(SummaryReport, GoldensOfOneSectionWithBothColumns) {
  ASSERT_TRUE(results::WriteSummaryReport(dir.path(), m, *st));
  const fs::path golden = fs::path(QW_TEST_DATA) / "results";
  EXPECT_EQ(test_support::ReadBytes(dir / "02MATOM.PDT"),
            test_support::ReadBytes(golden / "summary_both_columns.PDT"));
  EXPECT_EQ(test_support::ReadBytes(dir / "結果のまとめ.CSV"),
            test_support::ReadBytes(golden / "summary_both_columns.CSV"));
}

// A case without the with-surcharge column still writes that column's dashes on its point
// rows ("04      ────────"): printed, the column has its own heading "壁体上の上載荷重を /
// 考慮した場合" beside the first, as in a case that has the column (the viewer's tests
// hold the installed templates' columns to each other).
TEST_F(SummaryReport, TheDashedColumnOfACaseWithoutItHasItsHeading) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  SummaryCaseRecord& r = R();
  // Taking column 1 away means clearing the case number and the switches of the points, the
  // bearing rows and the eccentric load. The second point's switch is already 0 in the fixture.
  r.CaseNo[1] = -1;
  r.PointColumnOn[0][1] = r.PointColumnOn[1][1] = 0;
  r.BearingColumnOn[1] = 0;
  r.EccLoadOn[1] = 0;
  ASSERT_TRUE(results::WriteSummaryReport(dir.path(), m, *st));
  // These two checks make sure the page really uses the one-column template with dashed point rows
  // before the printed positions are compared.
  ASSERT_TRUE(Has(Page(), "$0  VQZ_MT04.PFM"));
  ASSERT_TRUE(Has(Page(), "04      ────────"));
  const std::string text = test_support::PrintFolderText(dir.path());
  std::vector<std::string> lines;
  // Cuts the text at its newlines; a last piece without a newline is left out.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  // The column (in CP932 columns) where `what` stands in the line, from `from` on.
  const auto col = [](const std::string& line, const char* what, std::size_t from = 0) {
    // Positions are counted in CP932 bytes, where a kanji takes two, so that they follow printed
    // width and not the string's own byte offsets. A missing text gives -1, which fails the
    // greater-than checks below because `without` is at least 0 there.
    const auto at = line.find(what, from);
    return at == std::string::npos ? -1 : plat::Cp932Length(line.substr(0, at));
  };
  int heads = 0;
  // Starts at 1 and stops two short of the end because the body reads the line above and the
  // second line below.
  for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
    const int without = col(lines[i], "考慮しない場合");
    if (without < 0) continue;
    ++heads;
    EXPECT_GT(col(lines[i], "考慮した場合"), without) << lines[i];
    const std::string& above = lines[i - 1];
    const auto first = above.find("壁体上の上載荷重を");
    ASSERT_NE(first, std::string::npos) << above;
    // Searching from one byte past the first match finds the second copy of the same words, the
    // one that heads the dashed column.
    EXPECT_GT(col(above, "壁体上の上載荷重を", first + 1), without) << above;
    EXPECT_GT(col(lines[i + 2], "────────"), without) << lines[i + 2];  // the first point row
  }
  // Keeps the test from passing when no heading was found at all, and confirms that one section
  // prints one heading.
  EXPECT_EQ(heads, 1) << text;
}

// Each table row starts from the fixture, makes its change and then lists page lines that must or
// must not appear. Lines are looked up anywhere on the page, so their order is not tested here.
TEST_F(SummaryReport, PageRules) {
  struct Row {
    const char* name;
    // Takes the fixture as an argument because the lambdas in the table capture nothing; the loop
    // passes *this.
    std::function<void(SummaryReport&)> set;
    std::vector<std::string> present, absent;
  };
  const Row rows[] = {
      {"no column 1",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         r.CaseNo[1] = -1;
         r.PointColumnOn[0][1] = 0;
         r.BearingColumnOn[1] = 0;
         r.EccLoadOn[1] = 0;
         // An infill check at the second point, in column 0, brings its template into the
         // one-column set: VQZ_MT25 here, against VQZ_MT21 when column 1 exists.
         r.InfillOn[1][0] = 1;
         r.InfillValue[1][0] = 1.3;
         r.InfillLimit[1][0] = 1.2;
         // With no allowable value in the wall base row, that row moves to VQZ_MT17 and its
         // figures are indented four blanks further. With column 1 present the same rule gives
         // VQZ_MT16.
         r.BearingQa[0][0] = 0;
         r.BearingRowCount = 3;
         // The flag makes the second bearing row print one qG value in place of P1' and P2'. The
         // figure is still BearingP1, 250.0001 rounded up to 250.001.
         r.BearingQgFlag = 1;
       },
       {"$0  VQZ_MT04.PFM", "$0  VQZ_MT05.PFM", "$0  VQZ_MT25.PFM", "$0  VQZ_MT05.PFM /F",
        "$0  VQZ_MT17.PFM", "$0  VQZ_MT06.PFM", "$0  VQZ_MT06.PFM", "$0  VQZ_MT07.PFM /F",
        "05      P$S1$Z = 300.001 kN/m$U2$Z   ", "09      P$S2$Z = 150.000 kN/m$U2$Z   ",
        "11       b =   6.000 m       ", "05  q$SG$Z= 250.001 kN/m$U2$Z       "},
       {"$0  VQZ_MT00.PFM", "03   壁体上の上載荷重を     ", "04     F= 0.950 ＜ Fa= 1.200",
        "$0  VQZ_MT01.PFM", "07  P$S1$Z = 310.000 kN/m$U2$Z       "}},
      {"H30: no resistance (4) and a negative one (5) fail, with no relation printed",
       [](SummaryReport& t) {
         t.st->DesignMethod = 2;
         // Code 4 hides the value, so 1.2389 does not appear in column 0. Code 5 keeps it, which
         // gives 1.500 in column 1 with OUT(Rd<0) in place of the sign and limit.
         t.R().SlideVerdict[0] = {4, 5};
       },
       {"03         ----  OUT(Rd=0)  ", "04        1.500  OUT(Rd<0)  "},
       {"03         0.000 ≦ 1.200    "}},
      {"a reaction not computed in column 0: ----, no sign; the wall base's qa stays",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         // Zero stands for a reaction that was not formed. Its 500 for qa is left in place and
         // prints without a sign, since there is nothing to compare it with.
         r.BearingP1[0][0] = r.BearingP2[0][0] = r.BearingWidth[0][0] = 0;
         // Here qa is cleared too, and prints as ---- because the reaction is missing as well.
         // Column 1 keeps its figures, so the rule works per column.
         r.BearingP1[1][0] = r.BearingP2[1][0] = r.BearingWidth[1][0] = r.BearingQa[1][0] = 0;
       },
       {"05  P$S1$Z =    ---- kN/m$U2$Z       ", "09  P$S2$Z =    ---- kN/m$U2$Z       ",
        "11   b =    ---- m       ", "06        qa = 500.000 kN/m$U2$Z",
        "05  P$S1$Z'=    ---- kN/m$U2$Z       ", "06        qa =    ---- kN/m$U2$Z",
        "07  P$S1$Z = 310.000 kN/m$U2$Z       "},
       {"06     ≦ qa = 500.000 kN/m$U2$Z"}},
      {"two decimals under the safety factors: 1.2389 down to 1.23",
       [](SummaryReport& t) { t.st->ReportDecimals = 2; },
       {"03         1.23 ≧  1.20    ", "06     ≦ qa =  600.00 kN/m$U2$Z",
        "05  P$S1$Z =  300.01 kN/m$U2$Z       "},
       {}},
      {"two decimals under H30: 0.8512 up to 0.86",
       [](SummaryReport& t) {
         t.st->ReportDecimals = 2;
         t.st->DesignMethod = 2;
         // 0.8512 goes up to 0.86 at two decimals. The same change of method turns the eccentric
         // load's F= and Fa= form into bare numbers, where 1.35 against 1.20 now fails.
         t.R().SlideValue[0][0] = 0.8512;
         t.R().SlideLimit[0][0] = 1.0;
       },
       {"03         0.86 ≦  1.00    ", "01    H.W.L. +1.500m  H30地震時",
        "03         1.35 ＞  1.20", "04         0.95 ≦  1.20", "04         1.10 ＞  1.20    "},
       {"03     F=  1.35 ≧ Fa=  1.20"}},
      {"bearing row 0 without qa in either column: MT16",
       [](SummaryReport& t) {
         // The reactions stay, so the 06 line is still written, with qa as 0.000 and the failing
         // sign. A zero qa turns into ---- when its reaction is zero too.
         t.R().BearingQa[0] = {0, 0};
       },
       {"$0  VQZ_MT16.PFM", "07      P$S1$Z = 310.000 kN/m$U2$Z   ",
        "12       b =   6.500 m       ", "06     ＞ qa =   0.000 kN/m$U2$Z"},
       {}},
      {"qg rows with column 1: MT02",
       [](SummaryReport& t) { t.R().BearingQgFlag = 1; },
       {"$R   21 ", "$0  VQZ_MT02.PFM", "05  q$SG$Z= 250.001 kN/m$U2$Z       ",
        "07  q$SG$Z= 251.000 kN/m$U2$Z       "},
       {"05  P$S1$Z'= 250.001 kN/m$U2$Z       "}},
      {"only circular slips, row 2",
       [](SummaryReport& t) {
         // 0.0001 counts as no result, just like 0, so the straight slip heading must vanish
         // although the value is not exactly zero.
         t.R().SlipFmin[0] = {0.0001, 0};
         t.R().SlipFmin[1] = {0, 0};
         t.R().SlipFmin[2] = {1.4, 0};
         t.R().SlipFa[2] = {1.2, 0};
         t.R().SlipCaption[2] = "円形2";
         // Switches off the eccentric load in both columns, so its caption line must not be
         // written.
         t.R().EccLoadOn = {0, 0};
       },
       {"$R   17 ", "01  円形すべり", "$0  VQZ_MT03.PFM", "02  円形2       ",
        "03  Fmin= 1.400 ≧ Fa= 1.200", "$0  VQZ_MT14.PFM /F"},
       {"01  直線すべり", "$0  VQZ_MT03.PFM /F", "02  偏心傾斜荷重    "}},
      {"an infill point with column 1: MT21, its rows and the footnote",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         r.InfillOn[0] = {1, 1};
         // Equal to the limit passes. 1.19995 is cut to 1.199; rounding to nearest would print
         // 1.200 ＜ 1.200, a line that contradicts itself.
         r.InfillValue[0] = {1.2, 1.19995};
         r.InfillLimit[0] = {1.2, 1.2};
       },
       {"$R   19 ", "$0  VQZ_MT21.PFM", "03        1.200 ≧ 1.200 *  ",
        "04        1.199 ＜ 1.200 *  ", "$0  1行.PFM", "00     * セルラー中詰め抜け出しの検討結果"},
       {}},
      {"an infill check without action: no value formed, \"----\" and no sign",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         r.InfillOn[0] = {1, 0};
         // A value of 0 means that none was formed. Printed as a number it would read 0.000 ＜
         // 1.200, a failed check, so the limit stands alone beside the dashes.
         r.InfillValue[0] = {0.0, 0.0};
         r.InfillLimit[0] = {1.2, 0.0};
       },
       {"03         ----    1.200 *  "},
       {"03        0.000 ＜ 1.200 *  "}},
      {"road/river by d with B/3",
       [](SummaryReport& t) {
         t.st->StandardCode = 2;
         // Selects the distance d in place of |e|. A smaller value passes in both forms, so 0.812
         // gets ≦ and 1.600 gets ＞ against 1.500.
         t.st->TurnCheckKind = 1;
         t.m.ActionPointLimitChoice[1] = 1;  // case 5: situation 1
         t.R().OverturnValue[0] = {0.812, 1.6};
         t.R().OverturnLimit[0] = {1.5, 1.5};
       },
       {"03   d= 0.812 ≦ B/3= 1.500", "04   d= 1.600 ＞ B/3= 1.500"},
       {}},
      {"road/river by |e| with B/6",
       [](SummaryReport& t) {
         t.st->StandardCode = 2;
         t.R().OverturnValue[0] = {0.25, 0.25};
         // Column 1 still has verdict code 1 from the fixture, yet 0.25 against 0.25 must print ≦.
         // In this form the values decide the sign, and equality passes.
         t.R().OverturnLimit[0] = {1.5, 0.25};
       },
       {"03  |e|= 0.250 ≦ B/6= 1.500", "04  |e|= 0.250 ≦ B/6= 0.250"},
       {}},
      {"the H30 eccentricity part",
       [](SummaryReport& t) {
         // Adds eccentricity rows beside the overturning ones. EccLimitKind picks the label, 0 for
         // B/6 and 1 for B/3; the limit itself is printed from EccLimit as it stands, 1.000 under
         // both labels.
         t.st->EccTurnSw = 1;
         SummaryCaseRecord& r = t.R();
         r.EccValue[0] = {0.25, 1.2};
         r.EccLimit[0] = {1.0, 1.0};
         r.EccVerdict[0] = {0, 1};
         r.EccLimitKind[0] = {0, 1};
         r.EccVerdict[1][0] = 2;
       },
       {"$R   21 ", "03  |e|= 0.250 ≦ B/6= 1.000", "04  |e|= 1.200 ＞ B/3= 1.000",
        "03      ────────"},
       {}},
      {"a resultant behind the middle: the file's signed e prints as |e|",
       [](SummaryReport& t) {
         t.st->EccTurnSw = 1;
         SummaryCaseRecord& r = t.R();
         // The sign is dropped before the width is set. 10.792 then fills the six places after the
         // equals sign, where 0.469 leaves one blank.
         r.EccValue[0] = {-0.469, -10.792};
         r.EccLimit[0] = {1.167, 1.875};
         r.EccVerdict[0] = {0, 1};
         r.EccLimitKind[0] = {0, 1};
       },
       {"03  |e|= 0.469 ≦ B/6= 1.167", "04  |e|=10.792 ＞ B/3= 1.875"},
       {"03  |e|=-0.469 ≦ B/6= 1.167", "04  |e|=-10.792 ＞ B/3= 1.875"}},
      {"a resultant behind the heel in column 0: its verdicts marked, the note kept with the block",
       [](SummaryReport& t) {
         // The mark belongs to a column: 06 and 03 carry it for column 0, while 08 and 04 of
         // column 1 stay plain. The added note raises the count on the $R line from 19 to 20.
         t.R().BehindHeel = {1, 0};
       },
       {"$R   20 ", "06  ※ ≦ qa = 500.000 kN/m$U2$Z", "06  ※ ≦ qa = 600.000 kN/m$U2$Z",
        "08     ≦ qa = 500.000 kN/m$U2$Z", "03     F= 1.350 ≧ Fa= 1.200 ※",
        "04     F= 0.950 ＜ Fa= 1.200", "$0  1行.PFM",
        "00     ※ 偏心位置が底面幅より後：反力は等分布、値を確認して下さい。"},
       {"$R   19 ", "06     ≦ qa = 500.000 kN/m$U2$Z", "08  ※ ≦ qa = 500.000 kN/m$U2$Z"}},
      {"behind the heel in column 1 only, under H30",
       [](SummaryReport& t) {
         t.st->DesignMethod = 2;
         // The other column takes the marks this time, and the eccentric load's mark follows the
         // bare-number form that DesignMethod 2 uses.
         t.R().BehindHeel = {0, 1};
       },
       {"$R   20 ", "06     ≦ qa = 500.000 kN/m$U2$Z", "08  ※ ≦ qa = 500.000 kN/m$U2$Z",
        "04        0.950 ≦ 1.200 ※"},
       {}},
      {"a reaction not formed carries no mark: its values are ----",
       [](SummaryReport& t) {
         t.R().BehindHeel = {1, 0};
         // A zero P1 in the first bearing row is enough to drop the eccentric load's mark and the
         // note, and the $R count stays at 19.
         t.R().BearingP1[0][0] = 0;
       },
       {"$R   19 ", "06        qa = 500.000 kN/m$U2$Z", "03     F= 1.350 ≧ Fa= 1.200"},
       {"00     ※ 偏心位置が底面幅より後：反力は等分布、値を確認して下さい。"}},
      {"two sub-sections",
       [](SummaryReport& t) {
         t.st->SubSectionCount = 2;
         // The second index of At() is the sub-section. With two of them each block's title gains
         // its letter, and the title without a letter must be gone.
         t.st->At(5, 1) = t.st->At(5, 0);
       },
       {"01    H.W.L. +1.500m  地震時  A 断面", "01    H.W.L. +1.500m  地震時  B 断面"},
       {"01    H.W.L. +1.500m  地震時"}},
      {"situation first",
       [](SummaryReport& t) { t.m.HeadingOrder = 1; },
       {"01    地震時  H.W.L. +1.500m"},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one fixture object, so its model and records are rebuilt before each change;
    // otherwise one row's settings would carry over into the next.
    SetUp();
    row.set(*this);
    const Lines l = Page();
    for (const std::string& s : row.present) EXPECT_TRUE(Has(l, s)) << s;
    for (const std::string& s : row.absent) EXPECT_FALSE(Has(l, s)) << s;
  }
  // Without column 1 the eccentric load and slips write no 04 line.
  SetUp();
  // EccLoadOn[1] and the slips of column 1 stay set on purpose: the missing case number alone has
  // to suppress their 04 lines.
  R().CaseNo[1] = -1;
  R().PointColumnOn[0][1] = 0;
  const Lines l = Page();
  EXPECT_EQ(Count(l, "04      ────────"), 4);  // the four check-point rows
  // Circular kind 1 has a value in column 1 alone and drops out, so the straight slip comes last.
  // Its caption, one value line and then $E leave no place for a 04 line.
  EXPECT_EQ(l[std::find(l.begin(), l.end(), "02  直線        ") - l.begin() + 2], "$E");
}

// A marked line fits its template field (27 bytes of CP932 for the printed text after the
// field number, the sub- and superscript escapes printing nothing of their own), and the
// bearing rows' keep their length.
TEST_F(SummaryReport, MarkedLinesFitTheirFields) {
  // Cuts the two-digit field number and its two blanks, then removes each escape but keeps its
  // digit, so kN/m$U2$Z counts as kN/m2. The marked 06 line comes to 24 bytes like the plain one,
  // as the mark takes two of its three leading blanks; the marked F= line comes to exactly 27.
  auto printed = [](std::string line) {
    line = line.substr(4);
    for (const char* esc : {"$U", "$S", "$Z"})
      for (std::size_t at; (at = line.find(esc)) != std::string::npos;) line.erase(at, 2);
    return plat::Cp932Length(line);
  };
  // Both number forms are measured because the eccentric load is laid out differently under
  // DesignMethod 2.
  for (int method : {0, 2}) {
    SetUp();
    st->DesignMethod = static_cast<int16_t>(method);
    const Lines plain = Page();
    R().BehindHeel = {1, 1};
    const Lines marked = Page();
    ASSERT_EQ(marked.size(), plain.size() + 2) << method;  // the note and its template
    int marks = 0;
    // Pairs the two pages by index, which works while the added lines come after the marked ones.
    // The note contains the same mark but lies past the plain page's length, so it is not counted.
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (marked[i].find("※") == std::string::npos) continue;
      ++marks;
      EXPECT_LE(printed(marked[i]), 27) << marked[i];
      if (marked[i].find(" qa =") != std::string::npos) {
        EXPECT_EQ(printed(marked[i]), printed(plain[i])) << marked[i];
      }
    }
    EXPECT_EQ(marks, 6) << method;  // two bearing rows and the eccentric load, both columns
  }
}

TEST_F(SummaryReport, BlocksInHeadingOrder) {
  // Cases 0 and 1 are L.W.L. with situations 0 and 1, case 4 is H.W.L. with situation 0, and 8 and
  // 12 are situation 0 at levels 2 and 3.
  for (int c : {0, 1, 4, 8, 12}) {
    SummaryCaseRecord& r = st->At(c, 0);
    r = st->At(5, 0);
    r.CaseNo = {static_cast<int16_t>(c), static_cast<int16_t>(c)};
  }
  // Takes the source record out after it was copied, which leaves five blocks.
  st->At(5, 0).CaseNo = {-1, -1};
  // Collects the titles in page order. The four blanks after 01 matter: the slip headings also use
  // field 01, but with two blanks.
  auto order = [&] {
    std::vector<std::string> titles;
    for (const std::string& l : Page())
      if (l.rfind("01    ", 0) == 0) titles.push_back(l.substr(6));
    return titles;
  };
  const std::string lwl = "L.W.L. -0.500m  ";
  // With HeadingOrder 0 the tide level leads, so the order is 0, 1, 4, 8, 12 and case 1 comes
  // second.
  EXPECT_EQ(order()[1], lwl + "地震時");
  EXPECT_EQ(order()[2], "H.W.L. +1.500m  常　時");
  m.HeadingOrder = 1;
  const std::vector<std::string> t = order();
  ASSERT_EQ(t.size(), 5u);
  // With HeadingOrder 1 the situation leads, so the order becomes 0, 4, 8, 12, 1 and case 1 moves
  // to the end. The first 14 bytes of lwl leave out its two separating blanks.
  EXPECT_EQ(t[0], "常　時  " + lwl.substr(0, 14));
  EXPECT_EQ(t[1], "常　時  H.W.L. +1.500m");
  EXPECT_EQ(t[4], "地震時  " + lwl.substr(0, 14));
  // Nothing calculated: the head and "$E".
  for (auto& c : st->Records)
    for (auto& r : c) r.CaseNo = {-1, -1};
  const Lines empty = Page();
  ASSERT_EQ(empty.size(), 6u);
  EXPECT_EQ(empty.back(), "$E");
  EXPECT_TRUE(Csv().empty());
}

// The leading digits of the page name come from the options read from a program folder: an empty
// folder gives 02, the installed copy 12. The same model is used twice, so the second set of
// options has to replace the first.
TEST_F(SummaryReport, PageNameByThePageNumbers) {
  test_support::ScratchFolder bare{"qw_summary_pdtno"};
  model::DesignModel a;
  model::InitAllData(a);
  mainwindow::ApplyOptionsToModel(mainwindow::ReadProgramOptions(bare.path()), a);
  EXPECT_EQ(results::SummaryPageName(a), "02MATOM.PDT");
  test_support::ProgramFolderCopy installed("qw_summary_pdtno2");
  mainwindow::ApplyOptionsToModel(mainwindow::ReadProgramOptions(installed.path()), a);
  EXPECT_EQ(results::SummaryPageName(a), "12MATOM.PDT");
}

// Follows the scheme of PageRules for the CSV rows. Expected strings are whole rows with their
// quotes and commas, so a missing empty field is caught as well.
TEST_F(SummaryReport, CsvRules) {
  struct Row {
    const char* name;
    std::function<void(SummaryReport&)> set;
    std::vector<std::string> present, absent;
  };
  const Row rows[] = {
      {"no column 1: trailing commas",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         // The row keeps its comma for the absent column, so the field count does not change.
         // Circular kind 1, with a result in column 1 alone, gets no row.
         r.CaseNo[1] = -1;
         r.PointColumnOn[0][1] = 0;
         r.BearingColumnOn[1] = 0;
       },
       {",,\"壁体上の上載荷重を考慮しない場合\",",
        "\"滑  動\",\"a点 ( +3.500m) \",\"   1.238 ≧ 1.200\",",
        ",\"偏心傾斜荷重\",\"F= 1.350 ≧ Fa= 1.200\",",
        "\"直線すべり\",\"直線\",\"Fmin= 1.234 ≧ Fa= 1.200\","},
       {"\"円形すべり\",\"円形1\",\"────\","}},
      {"codes 1, 5 and 2 under H30 (5: a negative resistance fails, no relation printed)",
       [](SummaryReport& t) {
         t.st->DesignMethod = 2;
         // Code 1 prints the failing sign, here ＞, with 1.2389 taken up to 1.239.
         t.R().SlideVerdict[0] = {1, 5};
         // Code 2 prints dashes for the value and no sign, but keeps the limit.
         t.R().OverturnVerdict[0] = {2, 0};
       },
       {"\"滑  動\",\"a点 ( +3.500m) \",\"   1.239 ＞ 1.200\",\"   1.500  OUT(Rd<0)\"",
        "\"転  倒\",\"a点 ( +3.500m) \",\"  ------    1.200\",\"   1.100 ≦ 1.200\""},
       {}},
      {"equal values",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         r.InfillOn[0] = {1, 0};
         r.InfillValue[0] = {1.2, 0};
         r.InfillLimit[0] = {1.2, 0};
         r.EccLoadF[0] = 1.2;
         // Equal to qa before rounding. Printed, the reaction goes up to 600.001 and qa down to
         // 600.000, yet the sign must stay ≦: it does not come from the printed digits.
         r.BearingP1[1][0] = 600.0009;
         r.SlipFmin[0][0] = 1.2;
       },
       {",,\"   1.200 ≧ 1.200 *\",\"    ----    0.000 *\"",
        ",\"砂 質 土 面 (-10.000m)\",\"P1= 600.001 , P2= 120.000 ≦ qa = 600.000\",\"P1= 251.000 , "
        "P2= 121.000 ≦ qa = 600.000\"",
        ",\"偏心傾斜荷重\",\"F= 1.200 ≧ Fa= 1.200\",\"F= 0.950 ＜ Fa= 1.200\"",
        "\"直線すべり\",\"直線\",\"Fmin= 1.200 ≧ Fa= 1.200\",\"────\"",
        "\" * セルラー中詰め抜け出しの検討結果\""},
       {}},
      {"equal values under H30",
       [](SummaryReport& t) {
         t.st->DesignMethod = 2;
         // Equality passes under this method too, now with ≦. Together with the row above, this
         // covers equal values for both directions of the comparison.
         t.R().EccLoadF[0] = 1.2;
         t.R().SlipFmin[0][0] = 1.2;
       },
       {",\"偏心傾斜荷重\",\"   1.200 ≦  1.200\",\"   0.950 ≦  1.200\"",
        "\"直線すべり\",\"直線\",\"   1.200 ≦  1.200\",\"────\""},
       {}},
      {"F or Fa of 0.0001 is no value; both circular kinds",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         // The limit is tested as well as the value: Fmin is still 1.234, but a limit this small
         // means no result, so the row must not appear with Fa= 0.000.
         r.SlipFa[0][0] = 0.0001;
         r.SlipFmin[2] = {1.4, 0};
         r.SlipFa[2] = {1.2, 0};
         r.SlipCaption[2] = "円形2";
       },
       {"\"円形すべり\",\"円形1\",\"────\",\"Fmin= 1.500 ≧ Fa= 1.300\"",
        ",\"円形2\",\"Fmin= 1.400 ≧ Fa= 1.200\",\"────\""},
       {"\"直線すべり\",\"直線\",\"Fmin= 1.234 ≧ Fa= 0.000\",\"────\""}},
      {"only circular kind 2",
       [](SummaryReport& t) {
         SummaryCaseRecord& r = t.R();
         // With kind 1 gone, kind 2 is the first circular row and has to carry the 円形すべり heading;
         // in the case above it follows kind 1 and leaves that field empty.
         r.SlipFmin[0] = r.SlipFmin[1] = {0, 0};
         r.SlipFmin[2] = {1.4, 0};
         r.SlipFa[2] = {1.2, 0};
         r.SlipCaption[2] = "円形2";
       },
       {"\"円形すべり\",\"円形2\",\"Fmin= 1.400 ≧ Fa= 1.200\",\"────\""},
       {}},
      {"Sec. labels, two sub-sections, qG, |e| form",
       [](SummaryReport& t) {
         t.st->PointNotation = 1;
         // The second sub-section's record is not filled, so the expected title row is that of
         // sub-section A alone.
         t.st->SubSectionCount = 2;
         t.st->StandardCode = 2;
         t.R().BearingQgFlag = 1;
         t.R().OverturnValue[0] = {0.25, 0.25};
         t.R().OverturnLimit[0] = {1.5, 0.25};
       },
       {"\"H.W.L. 地震時\",\"A 断面\"",
        "\"滑  動\",\"Sec.1 ( +3.500m)\",\"   1.238 ≧ 1.200\",\"   1.500 ≧ 1.200\"",
        ",\"砂 質 土 面 (-10.000m)\",\"qG= 250.001 ≦ qa = 600.000\",\"qG= 251.000 ≦ qa = 600.000\"",
        "\"転  倒\",\"Sec.1 ( +3.500m)\",\" |e|= 0.250 ≦ B/6= 1.500\",\" |e|= 0.250 ≦ B/6= "
        "0.250\""},
       {}},
      {"H30 code 4 and a reaction not computed",
       [](SummaryReport& t) {
         t.st->DesignMethod = 2;
         SummaryCaseRecord& r = t.R();
         r.SlideVerdict[0] = {4, 0};
         // P2 keeps its value, but a zero P1 alone marks the reaction as not computed, so both
         // print as ----. In the second bearing row qa is cleared too and loses its number.
         r.BearingP1[0][1] = 0;
         r.BearingP1[1][1] = r.BearingQa[1][1] = 0;
       },
       {"\"滑  動\",\"a点 ( +3.500m) \",\"  ------  OUT(Rd=0)\",\"   1.500 ≦ 1.200\"",
        ",\"砂 質 土 面 (-10.000m)\",\"P1= 250.001 , P2= 120.000 ≦ qa = 600.000\",\"P1=    ---- , "
        "P2=    ----    qa =    ----\""},
       {}},
      {"a resultant behind the heel in column 0: its verdicts marked, the note after the block",
       [](SummaryReport& t) {
         // The table puts the mark at the end of the field, where the page puts it in front of the
         // sign on the bearing rows.
         t.R().BehindHeel = {1, 0};
       },
       {"\"支持力\",\"壁 体 底 面 (-8.000m)\",\"P1= 300.001 , P2= 150.000 ≦ qa = 500.000 ※\",\"P1= "
        "310.000 , P2= 160.000 ≦ qa = 500.000\"",
        ",\"砂 質 土 面 (-10.000m)\",\"P1= 250.001 , P2= 120.000 ≦ qa = 600.000 ※\",\"P1= 251.000 "
        ", P2= 121.000 ≦ qa = 600.000\"",
        ",\"偏心傾斜荷重\",\"F= 1.350 ≧ Fa= 1.200 ※\",\"F= 0.950 ＜ Fa= 1.200\"",
        "\" ※ 偏心位置が底面幅より後：反力は等分布、値を確認して下さい。\""},
       {}},
      {"a caption with a quote reads back",
       [](SummaryReport& t) { t.R().SlipCaption[0] = "直\"線"; },
       {"\"直線すべり\",\"直\"\"線\",\"Fmin= 1.234 ≧ Fa= 1.200\",\"────\""},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    row.set(*this);
    const Lines l = Csv();
    for (const std::string& s : row.present) EXPECT_TRUE(Has(l, s)) << s;
    for (const std::string& s : row.absent) EXPECT_FALSE(Has(l, s)) << s;
  }
  // Two blocks: two blank rows between them, the note once.
  SetUp();
  // Case 6 is H.W.L. with situation 2, 波浪引波時. The first block fills rows 0 to 10, so the second
  // one's title stands at row 13.
  st->At(6, 0) = st->At(5, 0);
  st->At(6, 0).CaseNo = {6, 6};
  const Lines two = Csv();
  ASSERT_EQ(two.size(), 26u);
  EXPECT_EQ(two[11], "");
  EXPECT_EQ(two[12], "");
  EXPECT_EQ(two[13], "\"H.W.L. 波浪引波時\",");
}

// Check-point labels: the table's letter form is the letter, "点 (", the level in 7 bytes
// with its sign and "m) "; the page keeps its own form with a blank in front. The
// numbered form is the same on both.
TEST_F(SummaryReport, CheckPointLabelsOfTableAndPage) {
  st->PointCount = 3;
  // A level of zero prints without a sign, with blanks in its place, which the two other levels
  // cannot show.
  R().PointY[2] = 0.0;
  R().PointColumnOn[2] = {1, 0};
  // Tests the start of a line alone, since the values after the labels are not the subject here.
  auto starts = [](const Lines& l, const std::string& head) {
    return std::any_of(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(head, 0) == 0; });
  };
  const struct {
    int notation;
    std::vector<std::string> csv, page;
  } styles[] = {
      {0,
       {"\"滑  動\",\"a点 ( +3.500m) \",", ",\"b点 ( -1.250m) \",", ",\"c点 (  0.000m) \",",
        "\"転  倒\",\"a点 ( +3.500m) \","},
       {"02   a点 ( +3.500m) ", "02   b点 ( -1.250m) ", "02   c点 (  0.000m) "}},
      {1,
       {"\"滑  動\",\"Sec.1 ( +3.500m)\",", ",\"Sec.2 ( -1.250m)\",", ",\"Sec.3 (  0.000m)\","},
       {"02  Sec.1 ( +3.500m)", "02  Sec.2 ( -1.250m)", "02  Sec.3 (  0.000m)"}},
  };
  for (const auto& style : styles) {
    SCOPED_TRACE(style.notation);
    st->PointNotation = static_cast<int16_t>(style.notation);
    // Set for both notations, so the letter form is also shown to ignore the prefix.
    st->PointPrefix = "Sec.";
    const Lines csv = Csv(), page = Page();
    for (const std::string& row : style.csv) EXPECT_TRUE(starts(csv, row)) << row;
    for (const std::string& line : style.page) EXPECT_TRUE(starts(page, line)) << line;
    EXPECT_FALSE(starts(csv, ",\" ")) << "no table label starts with a blank";
  }
}

TEST_F(SummaryReport, HeldFilesAreReported) {
  // A folder of the same name with something in it cannot be replaced by a file, which makes the
  // write fail.
  fs::create_directories(dir / "02MATOM.PDT" / "held");
  std::string failed;
  EXPECT_FALSE(results::WriteSummaryReport(dir.path(), m, *st, &failed));
  EXPECT_EQ(failed, "02MATOM.PDT");
  // The page is written first, and a failure there stops the table from being written.
  EXPECT_FALSE(fs::exists(dir / "結果のまとめ.CSV"));
  fs::remove_all(dir / "02MATOM.PDT");
  fs::create_directories(dir / "結果のまとめ.CSV" / "held");
  EXPECT_FALSE(results::WriteSummaryReport(dir.path(), m, *st, &failed));
  EXPECT_EQ(failed, "結果のまとめ.CSV");
  // A failure of the table leaves the finished page in place, so the folder can hold a new page
  // without its table. The name in `failed` tells the caller which of the two is missing.
  EXPECT_TRUE(fs::exists(dir / "02MATOM.PDT"));
}

}  // namespace
