// VXMRES.DAT, VXMHSK.DAT and the case tables from small record sets, against lines
// written out from the files' descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine_checks/bearing.h"
#include "engine_checks/infill.h"
#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/tables.h"
#include "engine_reports/result_files.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using engine::eng;

const std::string kZeros5 = "   0.000,   0.000,   0.000,   0.000,   0.000";

// The writers take no arguments: they read the global engine tables and write files with fixed
// names. Each test therefore changes the records left by SetUp, calls a writer and compares the
// lines read back from the scratch folder.
class ResultFileTest : public ::testing::Test {
 protected:
  // The tables are global and outlive a test, so they are cleared before the base records are
  // filled in. The base is one case, one check point and one ground section. The expected zeros in
  // the tests below rely on this clearing.
  void SetUp() override {
    engine::reset_engine_tables();
    engine::stability_cases = {};
    engine::bearing_cases = {};
    engine::infill_cases = {};
    // CaseTablesOfACheckNotRun switches this off. Setting it for each test keeps that from turning
    // the factors of a later test into "----".
    engine::safety_factor_checked = true;  // the records below stand for a check made
    eng.cond.title = "t";
    eng.cond.standard = 1;
    eng.check_point_count = 1;
    eng.check_point[0].pos_x = 1.0;
    eng.check_point[0].pos_y = -2.0;
    eng.ground_count = 1;
    eng.ground[0].ground_type = 1;
    eng.tide[0] = {"L.W.L.", 0.5, 0.7};
    eng.tide[1] = {"H.W.L.", 1.5, 1.5};
    // Case number c sits at [c / 4][c % 4], so this turns on case 0 alone.
    eng.cases.case_on[0][0] = 1;
    // 400.0 comes back as the fourth value of the two lines before the bearing lines in
    // VXMRES.DAT, and the 1.1 below as 許容F in VXMHSK.DAT, where a partial-factor method gives
    // 1.000 instead.
    eng.safety.sf[6][0] = 400.0;
    eng.safety.sf[7][0] = 1.1;
    auto& sc = engine::stability_cases[0];
    sc.variants[0] = 1;
    auto& r = sc.checks[0];
    r.f_slide[0][0] = 1.234;
    r.fs_slide[0] = 1.2;
    r.f_over[0][0] = 2.5;
    r.fs_over[0] = 1.2;
    // The pair holds one code for each of the two variants. In VXMRES.DAT the 0 ends the point's
    // first factor line and the 1 ends the second.
    r.judge_slide[0] = {0, 1};
    r.judge_over[0] = {0, 1};
    r.ecc[0] = 0.1;
    r.ecc_limit[0] = 0.833;
    // With standard 1 this 4.0 does not reach VXMRES.DAT. It shows in the case table under d, and
    // in the road and river lines when the overturning mode is 1.
    r.x[0] = 4.0;
    auto& bc = engine::bearing_cases[0];
    // VXMHSK.DAT gets one row for each variant counted here; BearingTableH19ValuesAndTwoVariants
    // raises the count to 2 and expects two rows.
    bc.variants = 1;
    bc.reaction[0].p1 = 100.0;
    bc.reaction[0].p2 = 50.0;
    bc.reaction[0].b_loaded = 5.0;
    bc.levels[0][0].first_plane = -3.0;
    bc.sand[0][0] = {};
    bc.sand[0][0].qa = 300.0;
    bc.sand[0][0].p1s = 80.0;
    bc.sand[0][0].p2s = 40.0;
    bc.sand[0][0].b_spread = 7.0;
  }
  // Writes the file afresh on each call, so a test can change a record and call again. The
  // writer's return value is dropped because it is 0 even when the file cannot be written.
  std::vector<std::string> Result() {
    engine::write_result_file();
    return test_support::ReadLines(folder_ / "VXMRES.DAT");
  }
  std::vector<std::string> Bearing() {
    engine::write_bearing_table();
    return test_support::ReadLines(folder_ / "VXMHSK.DAT");
  }

  // Googletest builds a new fixture for each test, so each starts with its own folder object and
  // no files from the test before.
  test_support::WorkingScratchFolder folder_{"qw_result_files"};
  // Must stay declared before guard_, which is built from a reference to it. Members are
  // constructed in declaration order and destroyed in reverse, so the guard goes first.
  plat::ScriptedMessageService boxes_;
  plat::ScopedMessageService guard_{boxes_};
};

TEST_F(ResultFileTest, PortWithSafetyFactorsWholeFile) {
  // One header line, then 19 for the case. After the case number, tide and point lines come pairs
  // with one line per variant: factors at 4 and 5, H19 at 6 and 7, H30 at 8 and 9, eccentricity at
  // 13 and 14, bearing at 18 and 19. Index 10 is the infill flag. Tests below index into this
  // layout, so an added line shifts them too.
  EXPECT_EQ(Result(),
            (std::vector<std::string>{
                "   1,   1,   0,   0,   0,   0,   0,   0,\"t\"",
                "   0",
                "   0.500,   0.700,\"L.W.L.\"",
                "   1.000,  -2.000,   1",
                "   1.234,   1.200,   2.500,   1.200,   0,   0",
                "   0.000,   1.200,   0.000,   1.200,   1,   1",
                "   0.000,   0.000,   0.000,   0.000,   0,   0",
                "   0.000,   0.000,   0.000,   0.000,   0,   0",
                "   0.000,   1.000,   0.000,   1.000,   1,   1",
                "   0.000,   1.000,   0.000,   1.000,   1,   1",
                "   0",
                "   0.000,   1.200,   0.000,   1.200,0",
                "   0.000,   1.200,   0.000,   1.200,0",
                "   0.100,   0.833,0,0",
                "   0.000,   0.000,0,0",
                "   1",
                "  -2.000, 100.000,  50.000, 400.000,   5.000",
                "  -2.000,   0.000,   0.000, 400.000,   0.000",
                "0,  -3.000, 300.000,  80.000,  40.000,   7.000," + kZeros5 + "," + kZeros5 + ",       0",
                "0," + kZeros5 + "," + kZeros5 + "," + kZeros5 + ",       0",
            }));
  // A file written successfully must not raise a message box.
  EXPECT_TRUE(boxes_.Shown().empty());
}

// A title and a tide name with double quotes (a whole-line text of the data file may hold
// them): inside the quoted items of both files each is the full-width "＂" (CP932 FA 57),
// so the item ends where its text does; a text without one is written as it is.
TEST_F(ResultFileTest, QuotesInUserTextsAreWrittenFullWidth) {
  EXPECT_EQ(engine::quoted_item("L.W.L."), "\"L.W.L.\"");
  EXPECT_EQ(engine::quoted_item(""), "\"\"");
  EXPECT_EQ(engine::quoted_item("\"\""), "\"＂＂\"");
  eng.cond.title = "岸壁標準断面, \"A\"案";
  eng.tide[0].tide_name = "L\"W";
  const std::vector<std::string> result = Result();
  ASSERT_GE(result.size(), 3u);
  EXPECT_EQ(result[0], "   1,   1,   0,   0,   0,   0,   0,   0,\"岸壁標準断面, ＂A＂案\"");
  EXPECT_EQ(result[2], "   0.500,   0.700,\"L＂W\"");
  const std::vector<std::string> bearing = Bearing();
  ASSERT_GE(bearing.size(), 2u);
  // The numbers before the title include the run stamp, which this test does not set, so the
  // comparison starts at the first quote.
  EXPECT_EQ(bearing[1].substr(bearing[1].find('"')), "\"岸壁標準断面, ＂A＂案\"");
  const std::string bytes = test_support::ReadBytes(folder_ / "VXMRES.DAT");
  // The literal is split before the A because a hex escape takes in every hex digit that follows:
  // \x57A would be read as one oversized character.
  EXPECT_NE(bytes.find(", \xFA\x57"
                       "A\xFA\x57"),
            std::string::npos);
  // Two quotes around the title and two around the tide name of the only case. A quote left over
  // from the user's text would raise the count.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '"'), 4);
}

TEST_F(ResultFileTest, RoadAndRiverLinesHaveNoCodes) {
  eng.cond.standard = 3;
  struct Row {
    int mode;
    std::string first;
  };
  engine::stability_cases[0].checks[0].ecc[0] = -0.5;
  engine::stability_cases[0].checks[0].ecc_limit[0] = -1.0;
  // Mode 1 prints the 4.0 from SetUp and the limit with its sign, -1.000. Mode 0 prints the
  // eccentricity with its sign, -0.500, against the limit without one, 1.000.
  for (const Row& r : {Row{1, "   1.234,   1.200,   4.000,  -1.000"},
                       Row{0, "   1.234,   1.200,  -0.500,   1.000"}}) {
    eng.cond.road_overturn_mode = r.mode;
    const auto l = Result();
    // The first three values take five characters each, so 15 characters reach just past the
    // third, which is 2 here and 0 for the port standard of SetUp.
    EXPECT_EQ(l[0].substr(0, 15), "   1,   1,   2,");
    EXPECT_EQ(l[4], r.first);
    EXPECT_EQ(l[6], "   0.000,   0.000,   0.000,   0.000");  // H19, no codes
    EXPECT_EQ(l[8], "   0.000,   1.000,   0.000,   1.000");  // H30, no codes
  }
}

// Type 6 is written as code 5. Type 7 has no form of its own and falls back to code 0 with zeros,
// yet still takes its two lines, so a reader can count lines per section.
TEST_F(ResultFileTest, RockAndAnUnknownGroundTypeKeepTwoLinesPerSection) {
  eng.ground_count = 2;
  eng.ground[0].ground_type = 6;
  eng.ground[1].ground_type = 7;
  auto& bc = engine::bearing_cases[0];
  // The file does not follow the order of this record: the second member, 6.0, is written last of
  // the four, after 90.0 and 30.0.
  bc.rock[0][0] = {1000.0, 6.0, 90.0, 30.0};
  // The second index is the ground section. The 1 must therefore end the second section's line at
  // 20 and leave the first section's line at 18 with 0.
  bc.judge[0][1] = 1;
  const auto l = Result();
  // The 20 lines of the one-section file plus two for the second section.
  ASSERT_EQ(l.size(), 22u);
  EXPECT_EQ(l[18], "5,  -3.000,1000.000,  90.000,  30.000,   6.000," + kZeros5 + "," + kZeros5 +
                       ",       0");
  EXPECT_EQ(l[20], "0," + kZeros5 + "," + kZeros5 + "," + kZeros5 + ",       1");
}

TEST_F(ResultFileTest, TwoLayerSectionsUseTheSecondFace) {
  eng.ground[0].ground_type = 2;
  auto& bc = engine::bearing_cases[0];
  // SetUp leaves the first plane at -3.0, so finding -6.000 next to the clay value 200.000 shows
  // that the second face was taken. The search does not fix which group of the line holds them.
  bc.levels[0][0].second_plane = -6.0;
  bc.clay[0][0].qa = 200.0;
  const auto l = Result();
  EXPECT_EQ(l[18].substr(0, 2), "1,");
  EXPECT_NE(l[18].find(",  -6.000, 200.000,"), std::string::npos);
}

// A checked case puts two extra lines, one per variant, after the flag at index 10. In an
// unchecked case the flag is 0 and the next pair of the file follows at once.
TEST_F(ResultFileTest, InfillLinesOfACheckedCase) {
  auto& ic = engine::infill_cases[0];
  ic.computed = 1;
  ic.points[0].computed = 1;
  ic.points[0].sf = {1.5, 0.0};
  ic.points[0].sf_required = {1.2, 1.2};
  ic.points[0].h19_ratio = {1.1, 0.0};
  ic.points[0].h30_ratio = {0.9, 0.0};
  const auto l = Result();
  EXPECT_EQ(l[10], "   1");
  // Point flag, factor and required factor, then the H19 and H30 ratios, each followed by its
  // limit 1.000. The second variant keeps ratios of 0.000 but the same limits.
  EXPECT_EQ(l[11], "   1,   1.500,   1.200,   1.100,   1.000,   0.900,   1.000");
  EXPECT_EQ(l[12], "   1,   0.000,   1.200,   0.000,   1.000,   0.000,   1.000");
}

// The row has 23 values under 20 headings: the last three, from the shape code on, have none. The
// shape code is written as 1 although raw_shape is 3, so it is not copied as it stands. The
// eccentricity keeps its minus sign.
TEST_F(ResultFileTest, BearingTableSafetyFactorsAndReversedEccentricity) {
  engine::run_stamp = {26, 12, 19, 6, 35, 46};
  auto& p = engine::stability_cases[0].eccentric_params[0];
  p.reaction.v = 900.0;
  p.reaction.h = 50.0;
  p.reaction.width = 10.0;
  p.reaction.b_loaded = 9.0;
  p.reaction.x2 = 4.5;
  p.reaction.e = -0.5;
  p.reaction.p1 = 100.0;
  p.reaction.p2 = 80.0;
  p.reaction.raw_shape = 3;
  p.h_over_v = 0.055;
  p.q = 90.0;
  p.h = 50.0;
  p.two_x = 9.0;
  EXPECT_EQ(Bearing(),
            (std::vector<std::string>{
                "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'",
                "   0,   0,  26,  12,  19,   6,  35,  46,\"t\"",
                "0,0,1,900.000,50.000,10.000,9.000,4.5000,-0.500,100.000,80.000,1.100,0.000,0.000,"
                "0.000,45.000,0.055,90.000,50.000,9.000,1,0.000,0.000"}));
}

TEST_F(ResultFileTest, BearingTableH19ValuesAndTwoVariants) {
  eng.cond.PartialFactorMethod = 1;
  engine::bearing_cases[0].variants = 2;
  // Index 1 is the second variant, so these values must turn up in the last row only.
  auto& h = engine::stability_cases[0].eccentric_h19[1];
  h.h_over_v = 0.1;
  h.qd = 120.0;
  h.hd = 60.0;
  h.two_b_used = 8.0;
  h.shape = 2;
  h.v = 800.0;
  h.h = 55.0;
  const auto l = Bearing();
  ASSERT_EQ(l.size(), 4u);
  // The third column tells the methods apart: 2 here, 1 in the safety-factor row above. The second
  // column counts the variants from 0.
  EXPECT_EQ(l[2].substr(0, 6), "0,0,2,");
  EXPECT_EQ(l[3].substr(0, 6), "0,1,2,");
  // 許容F 1.0 under a partial-factor method; values 14-20 from the H19 design row.
  EXPECT_NE(l[3].find(",1.000,0.000,0.000,0.000,45.000,0.100,120.000,60.000,8.000,2,800.000,55.000"),
            std::string::npos);
}

// Cases 0, 1, 4 and 5 are on. Heading order keeps cases with the same c % 4 together, which gives
// 0, 4, 1, 5.
TEST_F(ResultFileTest, HeadingOrderListsCasesSituationBySituation) {
  for (int c : {1, 4, 5}) eng.cases.case_on[c / 4][c % 4] = 1;
  eng.cond.heading_order = 1;
  const auto hsk = Bearing();
  std::vector<std::string> cases;
  // The first two lines are the headings and the run line with the title. In each row after them
  // the case number is the text before the first comma.
  for (std::size_t i = 2; i < hsk.size(); ++i) cases.push_back(hsk[i].substr(0, hsk[i].find(',')));
  EXPECT_EQ(cases, (std::vector<std::string>{"0", "4", "1", "5"}));
  // VXMRES.DAT keeps the ascending case numbers (19 lines a case here).
  const auto res = Result();
  // One header and four blocks of 19 lines make 77, so the case numbers stand at 1, 20, 39 and 58.
  ASSERT_EQ(res.size(), 1u + 4 * 19);
  EXPECT_EQ(res[1], "   0");
  EXPECT_EQ(res[20], "   1");
  EXPECT_EQ(res[39], "   4");
  EXPECT_EQ(res[58], "   5");
}

TEST_F(ResultFileTest, FileThatCannotBeWrittenShowsABoxNamingIt) {
  struct Writer {
    const char* file;
    int (*write)();
  };
  for (const Writer& w : {Writer{"VXMRES.DAT", engine::write_result_file},
                          Writer{"VXMHSK.DAT", engine::write_bearing_table},
                          Writer{"各ケースの外力.CSV", engine::write_case_force_csv},
                          Writer{"検討点毎の結果.CSV", engine::write_point_result_csv}}) {
    SCOPED_TRACE(w.file);
    // Clears the boxes of the writer before, so the count of one below belongs to this writer
    // alone.
    boxes_.Reset();
    fs::create_directory(folder_ / w.file);  // a folder where the file goes
    // The writers return 0 on failure as well, so the message box is the only sign of it.
    EXPECT_EQ(w.write(), 0);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_NE(boxes_.Shown()[0].text.find(w.file), std::string::npos);
  }
}

// ---- Case tables ------------------------------------------------------------------------

TEST_F(ResultFileTest, CaseForceTableSetsCodesAndInclinedLoadForms) {
  // The first index of the judge arrays is the value set, in the order of the table's labels: 0
  // characteristic, 1 sliding, 2 overturning. The second index is the variant.
  auto& sc = engine::stability_cases[0];
  auto& r = sc.checks[0];
  r.mu_d = {0.6, 0.6, 0.6, 0.6, 0.6};
  r.judge_slide[1][0] = engine::kJudgeNegativeAction;
  r.judge_over[2][0] = engine::kJudgeNoAction;
  sc.eccentric_params[0].reaction.shape = 4;
  engine::write_case_force_csv();
  const auto l = test_support::ReadLines(folder_ / "各ケースの外力.CSV");
  ASSERT_GT(l.size(), 10u);
  EXPECT_EQ(l[0], " L.W.L.  +0.500m 常  時");
  EXPECT_EQ(l[1], ",【特性値】");
  EXPECT_EQ(l[2],
            ",,《上載なし》,ph,pw,wh,pdw,pn,jkH,tgH,作用力,作用・γa,,pv,wv,wf,pu,jkV,tgV,耐力,耐力・μ,,"
            "μ,F,,B,d,e,B/6 or B/3");
  const std::string z = "0.000000";
  // The seven horizontal parts, their sum and the sum times γa.
  auto nine = [&] {
    std::string s;
    for (int i = 0; i < 9; ++i) s += "," + z;
    return s;
  };
  // The six vertical parts and the resistance. Both helpers begin with a comma, so the extra comma
  // put between them leaves the blank column of the heading line.
  auto seven = [&] {
    std::string s;
    for (int i = 0; i < 7; ++i) s += "," + z;
    return s;
  };
  EXPECT_EQ(l[3], ",,a点( -2.000m 面)" + nine() + "," + seven() + "," + z + ",,0.600,1.234000");
  EXPECT_EQ(l[4], ",," + nine() + "," + seven() + ",,,,2.500000,,0.000000,4.000000,0.100000,0.833000");
  auto count = [&](const std::string& s) { return std::count(l.begin(), l.end(), s); };
  for (const char* label : {",【滑  動】", ",【転  倒】", ",【平均値】", ",【支持力】"})
    EXPECT_EQ(count(label), 1) << label;
  // Codes 3 and 2 (an action below zero, of zero) in the sliding and the overturning set:
  // no factor was formed.
  EXPECT_EQ(count(",,a点( -2.000m 面)" + nine() + "," + seven() + "," + z + ",,0.600,----"), 1);
  // The count compares whole lines, so a match also shows that this line ends after F, without the
  // B, d and e that the characteristic set carries.
  EXPECT_EQ(count(",,a点( -2.000m 面)" + nine() + "," + seven() + ",,,,----,,"), 1);
  // Mean and bearing sets: no μ and F.
  EXPECT_EQ(count(",,a点( -2.000m 面)" + nine() + "," + seven() + "," + z + ",,---,----"), 4);
  // The base-reaction form of the inclined load (triangle), both variants.
  EXPECT_EQ(count(",《偏心傾斜荷重の設計用値》 ω×"), 1);
  EXPECT_EQ(count(",《偏心傾斜荷重の設計用値》 ω○"), 1);
  EXPECT_EQ(count(", 三角形分布"), 1);
  EXPECT_EQ(count(", 台形分布"), 1);  // variant 1: shape code 0
  EXPECT_EQ(count(", 2b'= 2x = 2.0 * 0.000 = 0.000 (m)"), 2);
}

// An H30 run without its safety-factor pages makes no safety-factor check: what it would
// have formed (作用・γa, 耐力・μ, F; B, d, e and the bound; Fs and Fo without the passive
// resistance) is "----", never the cleared 0; the sums and μ, formed by the force sums,
// stand. A resultant without a normal force has no d and e either.
TEST_F(ResultFileTest, CaseTablesOfACheckNotRun) {
  auto& sc = engine::stability_cases[0];
  sc.sums[0].sum_h[0][0] = 120.0;
  sc.sums[0].tangent[0][0] = 120.0;
  sc.checks[0].mu_d[0] = 0.6;
  sc.checks[0].width[0] = 11.25;
  sc.checks[0].judge_ecc[0] = 2;
  engine::write_case_force_csv();
  auto l = test_support::ReadLines(folder_ / "各ケースの外力.CSV");
  ASSERT_GT(l.size(), 4u);
  // With the check made but judge_ecc at 2, only d and e become "----"; the width 11.25 and the
  // bound 0.833 are still written.
  EXPECT_TRUE(l[4].ends_with(",2.500000,,11.250000,----,----,0.833000")) << l[4];
  // The same records are written a second time with only this flag changed. The stored 1.234, 2.5
  // and 11.25 are still there, so their "----" comes from the flag alone.
  engine::safety_factor_checked = false;
  engine::write_case_force_csv();
  l = test_support::ReadLines(folder_ / "各ケースの外力.CSV");
  const std::string z = "0.000000";
  std::string six, seven;
  for (int i = 0; i < 6; ++i) six += "," + z;
  for (int i = 0; i < 7; ++i) seven += "," + z;
  // Six zero parts and tgH, then the sum 120.000000, which stands. The product with γa, the
  // product with μ, and F are dashes, while μ itself stays 0.600.
  EXPECT_EQ(l[3], ",,a点( -2.000m 面)" + six + ",0.000000,120.000000,----," + seven +
                      ",----,,0.600,----");
  EXPECT_EQ(l[4],
            ",," + six + ",0.000000,0.000000,----," + seven + ",,,,----,,----,----,----,----");
  engine::write_point_result_csv();
  l = test_support::ReadLines(folder_ / "検討点毎の結果.CSV");
  EXPECT_NE(
      l[3].find(",120.000000,0.000000,0.000000,,0.600000,----,----,,0.000000,0.000000,,----,----"),
      std::string::npos)
      << l[3];
}

TEST_F(ResultFileTest, CaseForceTableH19InclinedLoadValues) {
  // The numbers must agree with the formulas printed around them: 2 (5000 - 1000) / 1000 = 8, 1000
  // / 8 = 125 and 1.1 times 125 = 137.5.
  eng.cond.PartialFactorMethod = 1;
  auto& h = engine::stability_cases[0].eccentric_h19[0];
  h.sum_mv = 5000.0;
  h.sum_mh = 1000.0;
  h.v = 1000.0;
  h.two_b = 8.0;
  h.two_b_used = 8.0;
  h.q = 125.0;
  h.gamma_q = 1.1;
  h.qd = 137.5;
  h.hd = 60.0;
  engine::write_case_force_csv();
  const auto l = test_support::ReadLines(folder_ / "各ケースの外力.CSV");
  const std::vector<std::string> five = {
      ", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(5000.000 - 1000.000)/1000.000 = 8.000 (m)",
      ", q   = ∑V/2b' = 1000.000/8.000 = 125.000 (kN/m2)",
      ", qd  = γq・q = 1.100 * 125.000 = 137.500 (kN/m2)", ", Hd  = 60.000 (kN/m)", ""};
  const auto at = std::find(l.begin(), l.end(), ",《偏心傾斜荷重の設計用値》 ω×");
  ASSERT_NE(at, l.end());
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 6), five);
}

// The H19 inclined load with a negative term and with a loaded width of zero or less:
// 2b' = 2(ΣV·x - ΣH·y)/ΣV by hand, the negative term in parentheses; no width, no load:
// q and qd "----" with the page's reason, never the 0 the phase left.
TEST_F(ResultFileTest, CaseForceTableH19InclinedLoadNegativeTermsAndNoWidth) {
  eng.cond.PartialFactorMethod = 1;
  auto& h = engine::stability_cases[0].eccentric_h19[0];
  struct Case {
    double mv, mh, v;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      // 2b' = 2 (5000 - (-1000)) / 1000 = 12.000; q = 1000 / 12 = 83.333; qd = 1.1 q
      {5000.0,
       -1000.0,
       1000.0,
       {", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(5000.000 - (-1000.000))/1000.000 = 12.000 (m)",
        ", q   = ∑V/2b' = 1000.000/12.000 = 83.333 (kN/m2)",
        ", qd  = γq・q = 1.100 * 83.333 = 91.666 (kN/m2)", ", Hd  = 60.000 (kN/m)", ""}},
      // 2b' = 2 (1000 - 5000) / 1000 = -8.000: no load
      {1000.0,
       5000.0,
       1000.0,
       {", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(1000.000 - 5000.000)/1000.000 = -8.000 (m)",
        ", q   = ∑V/2b' = ---- (kN/m2)  載荷幅が0以下のため、載荷重を算定できません。",
        ", qd  = γq・q = ---- (kN/m2)", ", Hd  = 60.000 (kN/m)", ""}},
  };
  for (const Case& c : cases) {
    h.sum_mv = c.mv, h.sum_mh = c.mh, h.v = c.v;
    h.two_b = h.two_b_used = 2.0 * (c.mv - c.mh) / c.v;
    h.gamma_q = 1.1;
    h.q = h.two_b_used > 0.0 ? std::round(c.v / h.two_b_used * 1000.0) / 1000.0 : 0.0;
    // Taken from the rounded q, as in the printed formula: 1.1 times 83.333 gives 91.666, while
    // the unrounded quotient would give 91.667.
    h.qd = std::round(h.gamma_q * h.q * 1000.0) / 1000.0;
    h.hd = 60.0;
    engine::write_case_force_csv();
    const auto l = test_support::ReadLines(folder_ / "各ケースの外力.CSV");
    const auto at = std::find(l.begin(), l.end(), ",《偏心傾斜荷重の設計用値》 ω×");
    ASSERT_NE(at, l.end());
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 6), c.want);
  }
}

// The base-reaction form with the resultant before the toe (x = (1767.433 - 1992.709) /
// 695.611 = -0.324 on B = 11.250, e = 5.625 - (-0.324) = 5.949): no reaction was formed,
// so no load: its reason and "----" in the seven lines, H as formed.
TEST_F(ResultFileTest, CaseForceTableInclinedLoadOfAReactionNotFormed) {
  auto& p = engine::stability_cases[0].eccentric_params[0];
  auto& r = p.reaction;
  r.v = 695.611, r.mv = 1767.433, r.mh = 1992.709, r.width = 11.25;
  // Rounded to three decimals before e is formed, so both printed lines agree: -225.276 / 695.611
  // gives -0.324, and 5.625 + 0.324 gives 5.949.
  r.x = std::round((r.mv - r.mh) / r.v * 1000.0) / 1000.0;
  r.e = r.width / 2.0 - r.x;
  // A triangle code is set together with the negative mark. The expected block still names no
  // distribution: the reason line stands in its place.
  r.shape = engine::kShapeTriangleFront, r.negative = 1;
  p.h = 120.5;
  engine::write_case_force_csv();
  const auto l = test_support::ReadLines(folder_ / "各ケースの外力.CSV");
  const auto at = std::find(l.begin(), l.end(), ",《偏心傾斜荷重の設計用値》 ω×");
  ASSERT_NE(at, l.end());
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 9),
            (std::vector<std::string>{
                ", x = (∑V・x - ∑H・y)/∑V = (1767.433 - 1992.709)/695.611 = -0.324 (m)",
                ", e = B/2-x = 11.250/2.0 - (-0.324) = 5.949 (m)",
                ", 合力作用位置が底面の外にあるため、地盤反力を算定できません。",
                ", p1 = ---- (kN/m2)   p2 = ---- (kN/m2)   b' = ---- (m)",
                ", q  = (p1 + p2)*b'/(4*x) = ---- (kN/m2)", ", 2b'= 2x = ---- (m)",
                ", H  = 120.500 (kN/m)", ""}));
}

TEST_F(ResultFileTest, PointResultTableLine) {
  auto& f = engine::stability_cases[0].sums[0];
  // The row carries V twice: 900 is the plain sum in the first group, and 880, set below as the
  // normal force, opens the group after the 5 degree inclination.
  f.sum_v[0][0] = 900.0;
  f.normal[0][0] = 880.0;
  f.incline_deg = 5.0;
  engine::stability_cases[0].checks[0].mu_d[0] = 0.6;
  engine::write_point_result_csv();
  const auto l = test_support::ReadLines(folder_ / "検討点毎の結果.CSV");
  ASSERT_EQ(l.size(), 7u);
  // Searching backwards from position 0 can match only at the start of the line, so this is a
  // prefix test.
  EXPECT_EQ(l[3].rfind(",a点( -2.000m 面),900.000000,0.000000,0.", 0), 0u);
  EXPECT_NE(l[3].find(",,5.000000,"), std::string::npos);
  EXPECT_NE(l[3].find(",,880.000000,"), std::string::npos);
  EXPECT_NE(l[3].find(",,0.600000,1.234000,2.500000,,0.000000,0.000000,,1.234000,2.500000"),
            std::string::npos) << l[3];
  EXPECT_EQ(l[4], ",ωあり,V,H,MV,MH,,θ(度),Vv,Vh,Hh,Hv,,V,H,MV,MH,,μ,Fs,Fo,,R,MR,,Fs,Fo");
  // A factor whose action is zero or less was not formed: "----", in the plain factors
  // the passive columns repeat too.
  engine::stability_cases[0].checks[0].judge_slide[0][0] = engine::kJudgeNoAction;
  engine::stability_cases[0].checks[0].judge_over[0][0] = engine::kJudgeNegativeAction;
  engine::write_point_result_csv();
  const auto m = test_support::ReadLines(folder_ / "検討点毎の結果.CSV");
  ASSERT_EQ(m.size(), 7u);
  EXPECT_NE(m[3].find(",,0.600000,----,----,,0.000000,0.000000,,----,----"), std::string::npos)
      << m[3];
}

// A point with its berm's resistance: R, MR and the factors with them come from the
// passive block; a case without the block keeps the plain factors.
TEST_F(ResultFileTest, PointResultTableTakesThePassiveResistance) {
  // The resistance counts for the case only while passive_on is set, and the factor pairs hold one
  // value per variant, so 1.964 and 3.1 belong to the first.
  auto& p = engine::stability_cases[0].passive;
  p.passive_on = 1;
  p.point[0].kind = engine::kPassiveFormula;
  p.point[0].resistance = 185.824;
  p.point[0].moment = 310.5;
  p.point[0].fs = {1.964, 0.0};
  p.point[0].fo = {3.1, 0.0};
  engine::write_point_result_csv();
  auto l = test_support::ReadLines(folder_ / "検討点毎の結果.CSV");
  ASSERT_EQ(l.size(), 7u);
  EXPECT_NE(l[3].find(",1.234000,2.500000,,185.824000,310.500000,,1.964000,3.100000"),
            std::string::npos) << l[3];
  // The point's block stays filled; only the switch goes off. R and MR must then print as zero and
  // the last two columns must repeat 1.234 and 2.5.
  p.passive_on = 0;
  engine::write_point_result_csv();
  l = test_support::ReadLines(folder_ / "検討点毎の結果.CSV");
  EXPECT_NE(l[3].find(",1.234000,2.500000,,0.000000,0.000000,,1.234000,2.500000"), std::string::npos)
      << l[3];
}

}  // namespace
