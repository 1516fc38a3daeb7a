// The infill outputs against the line forms of the check file, the page and the drawing,
// from a record filled by hand: the one-cell hand case (4.0 m cell between 0.5 m walls,
// 6.0 m pulled-out row, γ 18, K 0.6, f 0.7: p 43.2, P 172.8, F 120.96, Mf 604.8) with
// Wt 360, Ph 500, F = 964.8 / 500 → 1.929.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_checks/infill.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::eng;
using Lines = std::vector<std::string>;

// Each element is the text before one '\n', and the '\n' that closes the text adds no element of
// its own: "a\n\n" gives "a" and "". A last element of "" therefore means that the text ends in a
// blank line.
Lines split(const std::string& text) {
  Lines out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t nl = text.find('\n', from);
    out.push_back(text.substr(from, nl - from));
    from = nl + 1;
  }
  return out;
}

// The report functions read the engine's global tables, so SetUp fills those tables rather than
// members, and TearDown resets them so that nothing carries over into another test.
class InfillReport : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    engine::run_stamp = {26, 12, 19, 5, 0, 0};
    engine::pdt_header_name = "test";
    engine::clear_infill_cases();
    eng.tide[0].tide_name = "L.W.L.";
    eng.tide[0].tide_level = 1.0;
    eng.check_point_count = 1;
    eng.check_point[0].pos_y = 0.0;
    // The page takes its heading from this name ("$M1 L.W.L. +1.000m 永続状態"), while the check file
    // prints "[常  時]" for the same case.
    for (int m = 0; m < 3; ++m) eng.situation_names.name[m][0].sit_heading = "永続状態";
    auto& b = eng.block[0];
    b.type = 3;
    b.caisson.footing_kind = 5;
    b.caisson.height = 6.0;
    b.caisson.side_wall_across = 0.5;
    b.caisson.cells_across = 1;
    b.caisson.cell_across[0] = 4.0;
    b.caisson.fill_count = 1;
    b.caisson.fill_thickness[0][0] = 6.0;
    b.caisson.fill_pullout[0] = 1;
    auto& c = engine::infill_cases[0];
    c.computed = 1;
    c.variants[0] = 1;
    auto& pt = c.points[0];
    pt.computed = 1;
    pt.block_count = 1;
    pt.level_count = 2;
    pt.level = {6.0, 0.0};
    // Three entries give the three DL lines. The pressure grows over the upper 4.0 m to 4.0 × 18 ×
    // 0.60 = 43.2 and stays there for the lower 2.0 m, so P = 86.4 + 86.4 = 172.8. Just the middle
    // entry prints the product; the other two print their value alone.
    auto& l = pt.pressure;
    l.count = 3;
    l.level = {6.0, 2.0, 0.0};
    l.kind = {0, 3, 4};
    l.gamma = {0.0, 18.0, 18.0};
    l.thickness = {0.0, 4.0, 2.0};
    l.p = {0.0, 43.2, 43.2};
    l.owner = {-1, 0, 0};
    // P, then F = 172.8 × 0.70, then two arms: 0.5 is the wall, 4.5 the wall plus the cell. F
    // times each arm gives 60.48 and 544.32, together the 604.8 that sum_mf and mfd repeat.
    pt.parts[0] = {172.8, 120.96, 2, {0.5, 4.5}, {60.48, 544.32}, 604.8};
    pt.sum_mf = pt.mfd = 604.8;
    pt.gamma_mf = 1.0;
    // The second index is the variant. Just variant 0 is filled, with Wt = 1440 - 1080 = 360, so a
    // test that turns on a second variant has to supply its values itself.
    for (int s = 0; s < 3; ++s) {
      pt.sum_mv[s][0] = 1440.0;
      pt.deducted_weight[s][0] = 1080.0;
      pt.wt[s][0] = 360.0;
      pt.ph[s][0] = pt.sum_mh[s][0] = 500.0;
    }
    // The quotient 964.8 / 500 is 1.9296, which would round to 1.930. The reports print the stored
    // ratio and do not divide again, so the expected lines carry 1.929.
    pt.sf[0] = 1.929;
    pt.sf_required[0] = 1.2;
    pt.h19_resist[0] = 964.8;
    pt.h19_action[0] = pt.h19_design_action[0] = 500.0;
    pt.gamma_a[0] = 1.0;
    pt.h19_ratio[0] = 1.929;
    pt.rd[0] = 964.8;
    pt.sd[0] = 500.0;
    pt.m[0] = 1.2;
    // 1.2 × 500 / 964.8 = 0.6219, stored already rounded. This ratio passes at or below 1.0, while
    // the H19 ratio passes at or above it.
    pt.h30_ratio[0] = 0.622;
  }
  void TearDown() override { engine::reset_engine_tables(); }
  // A reference into the global case, so a change made through it also reaches snaka_pdt, which
  // takes no record as argument.
  engine::InfillPoint& point() { return engine::infill_cases[0].points[0]; }
};

TEST_F(InfillReport, CheckFileBlock) {
  const Lines lines = split(engine::infill_check_block(0, 0, 0, point()));
  // The opening of the block is compared line by line, so the blank lines count too: one more or
  // one less shifts every line after it.
  const Lines head = {
      std::string(90, '='),
      "L.W.L.  +1.000(m) [常  時]    a点 <  +0.000m 面 >",
      std::string(90, '-'),
      "載荷重",
      "  q =  0.000 (kN/m2)",
      "",
      "中詰め土圧強度",
      "  DL =  +6.000(m)    p =   0.000 (kN/m2)",
      "  DL =  +2.000(m)    p =  4.000 × 18.000 × 0.60 +   0.000 =  43.200 (kN/m2)",
      "  DL =  +0.000(m)    p =  43.200 (kN/m2)",
      "",
      "",
      "中詰め土圧",
      "  P = 1/2×(0.000 + 43.200) × 4.000 + 1/2×(43.200 + 43.200) × 2.000 = 172.800  (kN/m)",
      "",
      "中詰めによる壁面摩擦によって生じる抵抗力",
      "  F = 172.800 × 0.70 = 120.960 (kN/m)",
      "",
      "中詰めによる壁面摩擦によって生じる抵抗モーメント",
      "  Mf = 120.960 × (0.500 + 4.500) = 604.800 (kN･m/m)",
      "",
      "抵抗モーメントの設計用値(γmf = γwsand)",
      "  Mfd = 1.00 × 604.800 = 604.800 (kN･m/m)",
      "",
      "",
      "",  // one variant: no variant heading
      "《安全率法》",
      "中詰重量を除いた全鉛直力モーメント(特性値)",
      "  Wt = 1440.000 - ( 1080.000 - 0.000 ) = 360.000  (kN･m/m)",
  };
  // Stops the test before the loop can index past the end of a block that came out too short.
  ASSERT_GE(lines.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
  // Looks for a whole line anywhere in the block, padding included; the order of these later lines
  // is not checked.
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("   F = ─────────── = 1.929  ≧ 1.20  ... OK"));
  EXPECT_TRUE(has("            964.800 /  500.000 =  1.929  ≧ 1.0  ... OK"));
  EXPECT_TRUE(has("  抵抗項 Rd = γR（Wt + Mf）= 1.00 × ( 360.000 +  604.800)  =  964.800 (kN・m/m)"));
  EXPECT_TRUE(has("  作用耐力比"));
  EXPECT_TRUE(has("      m・Sd/Rd = 1.20 ×  500.000 /  964.800 =  0.622  ≦ 1.0  ... OK"));
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 5], std::string(90, '-'));
}

TEST_F(InfillReport, SurchargeLinesOfFileAndPage) {
  auto& pt = point();
  pt.omega = 5.0;
  pt.term_count = 4;
  pt.term_thickness = {1.0, 1.0, 2.0, 0.5};
  pt.term_gamma = {18.0, 10.0, 18.0, 10.0};
  // ω plus the four thickness × γ terms: 5 + 18 + 10 + 36 + 5 = 74.
  pt.q = 5.0 + 18.0 + 10.0 + 36.0 + 5.0;
  const Lines lines = split(engine::infill_check_block(0, 0, 0, pt));
  EXPECT_EQ(lines[4], "  ω = 5.000 (kN/m2)");
  // Three terms fit on the first line, which ends in "+ "; the fourth goes on the next line
  // together with the sum.
  EXPECT_EQ(lines[5], "  q = 5.000 +  1.000 × 18.000 +  1.000 × 10.000 +  2.000 × 18.000 + ");
  EXPECT_EQ(lines[6], "    0.500 × 10.000 = 74.000 (kN/m2)");
  // One term, ω above zero.
  pt.term_count = 1;
  // 5 + 1.0 × 18 = 23. The term arrays still hold four entries, but term_count limits what is
  // printed. The single-term form pads its numbers differently from the longer one.
  pt.q = 23.0;
  EXPECT_EQ(split(engine::infill_check_block(0, 0, 0, pt))[5],
            "  q =  5.000 + 1.000 × 18.000  = 23.000 (kN/m2)");
}

TEST_F(InfillReport, PageAndDrawings) {
  test_support::WorkingScratchFolder work("qw_snaka");
  // This number becomes the prefix of the file names, 19SNAKA.PDT and 19SNAKA.PZA.
  engine::engine_settings.page_no[17] = 19;
  engine::infill_cases[0].variants[0] = 2;
  // Variant 1 gets its own action and a factor of 1.0, below the required 1.2, so that one page
  // shows both an OK and an OUT line.
  point().ph[0][1] = 500.0;
  point().sf[1] = 1.0;
  point().sf_required[1] = 1.2;
  ASSERT_EQ(engine::snaka_pdt(), 0);
  const Lines page = test_support::ReadLines(work / "19SNAKA.PDT");
  ASSERT_GT(page.size(), 10u);
  EXPECT_EQ(page[0], "中詰め抜け出しの検討");
  EXPECT_EQ(page[2], "$M0 中詰め抜け出しの検討");
  EXPECT_EQ(page[3], "$1  1行.PFM");
  EXPECT_EQ(page[4], "$M1 L.W.L. +1.000m 永続状態");
  auto has = [&](const std::string& l) { return std::find(page.begin(), page.end(), l) != page.end(); };
  EXPECT_TRUE(has("00   a点 <  +0.000m 面 >"));
  // The page's form of the line differs from the check file's: a blank before "(m)", and $U2$Z in
  // place of the plain 2.
  EXPECT_TRUE(has("00    DL =  +2.000 (m)    p =  4.000 × 18.000 × 0.60 +   0.000 =  43.200 (kN/m$U2$Z)"));
  EXPECT_TRUE(has("00     P = 1/2×(0.000 + 43.200) × 4.000 + 1/2×(43.200 + 43.200) × 2.000 = 172.800  (kN/m)"));
  // Two variants: headings and the one-blank indent.
  EXPECT_TRUE(has("00  〔壁体上の上載荷重を鉛直力として考慮しない場合〕"));
  EXPECT_TRUE(has("00  〔壁体上の上載荷重を鉛直力として考慮した場合〕"));
  EXPECT_TRUE(has("02      F = ─────────── = 1.929  ≧ 1.20  ... OK"));
  EXPECT_TRUE(has("02      F = ─────────── = 1.000  ＜ 1.20  ... OUT"));
  EXPECT_TRUE(has("$0                  SNAKA000.PZK"));
  EXPECT_EQ(page.back(), "$E");
  const Lines pza = test_support::ReadLines(work / "19SNAKA.PZA");
  ASSERT_GT(pza.size(), 3u);
  EXPECT_EQ(pza[0], "SNAKA000.PZK");
  // The block has no outline here, so only the R.W.L. (0.0) spans the y range: scale 0,
  // H = 0 + 200, the head line (200 + 300) / 100; the check point at (1000, H).
  EXPECT_EQ(pza[1], "46  5");
  EXPECT_TRUE(std::find(pza.begin(), pza.end(), "A 1000  200   12 2") != pza.end());
  EXPECT_EQ(pza.back(), "$E");
  // The check file beside it.
  EXPECT_EQ(engine::infill_check_txt(), 0);
  EXPECT_FALSE(test_support::ReadLines(work / engine::kInfillCheckFile).empty());
}

// Where no pull-out action acts, the engine stores 0 (a ratio it did not form): the check
// file and the page show "----" and the reason, never 0.000 beside OK or OUT. A value formed
// keeps its verdict, a negative safety factor and the H30 999.999 without resistance too.
TEST_F(InfillReport, ValueNotFormedShowsNoVerdict) {
  const std::string omitted = "----  抜け出しモーメントが0.0以下のため省略";
  struct Case {
    // The check file prints all three methods in every case, so file_line is found whatever the
    // method; page_line appears just when method selects its section.
    const char* name;
    int method;  // the page shows the chosen one
    void (*set)(engine::InfillPoint&);
    std::string file_line, page_line;
  };
  // The same numbers are padded differently in the two outputs: the action is eight wide in the
  // file and seven on the page, hence the separate expected strings.
  const Case cases[] = {
      {"SF, no moment", 0, [](engine::InfillPoint& p) { p.ph[0][0] = 0.0, p.sf[0] = 0.0; },
       "   F = ─────────── = " + omitted, "02     F = ─────────── = " + omitted},
      {"SF formed, below zero", 0, [](engine::InfillPoint& p) { p.sf[0] = -0.5; },
       "   F = ─────────── = -0.500  ＜ 1.20  ... OUT",
       "02     F = ─────────── = -0.500  ＜ 1.20  ... OUT"},
      {"H19, no moment", 1,
       [](engine::InfillPoint& p) {
         p.h19_action[0] = p.h19_design_action[0] = 0.0, p.h19_ratio[0] = 0.0;
       },
       "            964.800 /    0.000 = " + omitted,
       "04               964.800 /   0.000 = " + omitted},
      {"H19 formed", 1, [](engine::InfillPoint& p) { p.h19_ratio[0] = 0.5; },
       "            964.800 /  500.000 =  0.500  ＜ 1.0  ... OUT",
       "04               964.800 / 500.000 =  0.500  ＜ 1.0  ... OUT"},
      {"H30, no action nor resistance", 2,
       [](engine::InfillPoint& p) { p.rd[0] = p.sd[0] = 0.0, p.h30_ratio[0] = 0.0; },
       "      m・Sd/Rd = 1.20 ×    0.000 /    0.000 = " + omitted,
       "04            m・Sd/Rd = 1.20 ×   0.000 /   0.000 = " + omitted},
      {"H30, no action", 2, [](engine::InfillPoint& p) { p.sd[0] = 0.0, p.h30_ratio[0] = 0.0; },
       "      m・Sd/Rd = 1.20 ×    0.000 /  964.800 = " + omitted,
       "04            m・Sd/Rd = 1.20 ×   0.000 / 964.800 = " + omitted},
      {"H30, no resistance against an action", 2,
       [](engine::InfillPoint& p) {
         // Resistance 0 against an action of 500 counts as a formed ratio and keeps its OUT; with
         // the action at 0 as well, the case above expects "----".
         p.rd[0] = 0.0, p.h30_ratio[0] = engine::kInfillNoResistanceRatio;
       },
       "      m・Sd/Rd = 1.20 ×  500.000 /    0.000 = 999.999  ＞ 1.0  ... OUT",
       "04            m・Sd/Rd = 1.20 × 500.000 /   0.000 = 999.999  ＞ 1.0  ... OUT"},
  };
  for (const Case& c : cases) {
    // Refills the record, since each case alters the shared one and the changes would otherwise
    // add up. It also replaces engine_settings, so page_no has to be set after it.
    SetUp();
    c.set(point());
    const Lines lines = split(engine::infill_check_block(0, 0, 0, point()));
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.file_line), lines.end()) << c.name;
    test_support::WorkingScratchFolder work("qw_snaka_nf");
    engine::engine_settings.page_no[17] = 19;
    eng.cond.PartialFactorMethod = c.method;
    ASSERT_EQ(engine::snaka_pdt(), 0) << c.name;
    const Lines page = test_support::ReadLines(work / "19SNAKA.PDT");
    EXPECT_NE(std::find(page.begin(), page.end(), c.page_line), page.end()) << c.name;
  }
}

TEST_F(InfillReport, NothingComputed) {
  test_support::WorkingScratchFolder work("qw_snaka0");
  // Removes the case that SetUp marked as computed. The two outputs then differ: the page returns
  // 1, while the check file still returns 0 and is created with no content.
  engine::clear_infill_cases();
  EXPECT_EQ(engine::snaka_pdt(), 1);
  EXPECT_FALSE(std::filesystem::exists(work / "17SNAKA.PDT"));
  EXPECT_EQ(engine::infill_check_txt(), 0);
  EXPECT_TRUE(std::filesystem::exists(work / engine::kInfillCheckFile));
  EXPECT_TRUE(test_support::ReadBytes(work / engine::kInfillCheckFile).empty());
}

}  // namespace
