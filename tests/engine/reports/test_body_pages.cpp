// The per-check-point tables and the two pages of the wall body: headings by design
// method, the carried sums, the notes on factors of 1.0 and the buoyancy page's tides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "body_report_fixture.h"

namespace {

using namespace engine;
using body_report_test::BodyReportTest;
using body_report_test::Lines;

// Checks the table writers and the two finished pages of the wall body against the records they
// should print. The table tests take a small set of sums from a shared fixture, alter single
// values and capture a table's output, where the first record carries a row count and the next
// ones the heading and forms. The page tests set tides, situations and factor flags in the global
// state, run the whole page and read its file. Those flags decide which headings, notes and
// drawings appear.
bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

class PointTables : public BodyReportTest {
 protected:
  // Two check points a (-1.5) and b (-12.0); a holds block B, b blocks B and A.
  static WeightSum& sums() {
    // Static, so the returned reference outlives the call. The next line clears it, which gives
    // each caller fresh sums but also means that two callers would share one object.
    static WeightSum s;
    s = WeightSum{};
    eng.check_point_count = 2;
    eng.check_point[0].pos_y = -1.5;
    eng.check_point[1].pos_y = -12.0;
    // Appends one row and keeps the point's totals in step. Both sides get the same arm, so a test
    // of the both-sides form has to change one of them.
    auto row = [](PointSum& p, const char* letter, const char* name, double w, double arm) {
      const int r = p.count++;
      std::strcpy(p.letter[r], letter);
      std::strcpy(p.name[r], name);
      p.w_char[r] = p.w_base[r] = p.w_design[r] = w;
      p.factor[r] = 1.0;
      p.arm_x1[r] = p.arm_x2[r] = arm;
      p.mom_x1[r] = p.mom_x2[r] = w * arm;
      // The 0.15 matches the kh given to the points below: 100 kN yields 15 kN, and at a height of
      // 2.0 a moment of 30.
      p.h_design[r] = w * 0.15;
      p.arm_y1[r] = p.arm_y2[r] = 2.0;
      p.mom_y1[r] = p.mom_y2[r] = w * 0.15 * 2.0;
      p.sum_w += w;
      // Both totals grow from the side-two value, which works because the sides are equal here.
      // Point b ends at -600 - 6000 = -6600.
      p.sum_mom_x1 = p.sum_mom_x2 = p.sum_mom_x2 + w * arm;
      p.sum_h += w * 0.15;
    };
    row(s.point[0], "B", "上部工", 100.0, -5.0);
    row(s.point[1], "B", "上部工", 100.0, -6.0);
    row(s.point[1], "A", "ケーソン", 1000.0, -6.0);
    for (auto& p : s.point) p.kh = p.kh_design = 0.15, p.kh_factor = 1.0;
    s.points_made = 2;  // as the phase that writes the sums marks them
    return s;
  }
};

TEST_F(PointTables, WeightTablePlainAndCarried) {
  WeightSum& s = sums();
  // plain: 4 + (1 + 1) + (2 + 1) + 1 between = 10, "$R" one more
  Lines l = write([&](PageWriter& p) { point_weight_table(s, kOneSide, 0, 2, p); });
  EXPECT_EQ((Lines(l.begin(), l.begin() + 14)),
            (Lines{"$R  11", "$M2 検討点毎の重量", "$0  1行.PFM", "$0  VQZ_BV01.PFM", "01  W",
                   "02  W・x", "$0  VQZ_BV02.PFM", "01  B", "02  上部工", "04     100.000",
                   "05   -5.000", "06    -500.000", "$0  VQZ_BV03.PFM", "01   a点( -1.500m)"}));
  EXPECT_TRUE(has(l, "$0  VQZ_BV04.PFM"));
  EXPECT_EQ(l.back(), "$0  1行.PFM");

  // carried: a carry line only above 0.0001
  related_block_ok = 1;
  eng.cond.PartialFactorMethod = 1;
  s.point[0].dx2 = -1.0;
  // Exactly on the limit, which does not count as above it, so no carry line may appear.
  s.point[0].carry_x2 = 0.0001;
  l = write([&](PageWriter& p) { point_weight_table(s, kOneSide, 1, 3, p); });
  EXPECT_EQ(l[0], "$R  10");
  EXPECT_EQ(l[1], "$M2 検討点毎の浮力(特性値)");
  EXPECT_EQ(l[4], "01  P$SBk$Z");
  // These are the block rows alone, one for a and two for b. A carry line uses the same form and
  // would make it four.
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  VQZ_BV02.PFM"), 3);
  // Now the carry is printed and the row count rises from 10 to 11. It follows the three records
  // of the point's total and fills only the arm and moment fields.
  s.point[0].carry_x2 = -100.0;
  l = write([&](PageWriter& p) { point_weight_table(s, kOneSide, 1, 3, p); });
  EXPECT_EQ(l[0], "$R  11");
  const auto total = std::find(l.begin(), l.end(), "01   a点( -1.500m)");
  EXPECT_EQ((Lines(total + 3, total + 6)), (Lines{"$0  VQZ_BV02.PFM", "05    -1.000", "06    -100.000"}));
}

// The both-sides form: side 1 in the arm and moment fields of the one-side form, side 2 in
// the two after; the same for the sums and the carry. Point a with arms -4 (side 1) and -5
// (side 2): moments 100·-4 = -400 and 100·-5 = -500; its carry -0.4·100 = -40 and
// -0.5·100 = -50 to point b.
TEST_F(PointTables, BothSidesTakeSideOneThenSideTwo) {
  WeightSum& s = sums();
  PointSum& a = s.point[0];
  a.arm_x1[0] = -4.0;
  // Row and sum are changed together, since a has a single row. Side two keeps the -5.0 and -500
  // from the shared sums.
  a.mom_x1[0] = a.sum_mom_x1 = -400.0;
  a.dx1 = -0.4;
  a.carry_x1 = -40.0;
  a.dx2 = -0.5;
  a.carry_x2 = -50.0;
  related_block_ok = 1;
  Lines l = write([&](PageWriter& p) { point_weight_table(s, kBothSides, 0, 2, p); });
  auto row = std::find(l.begin(), l.end(), "$0  VQZ_BV06.PFM");
  ASSERT_NE(row, l.end());
  // The total leaves out fields 05 and 07 because a sum has no arm. The carry goes back to the
  // row's form and uses 05 to 08, of which the last three are checked next.
  EXPECT_EQ((Lines(row, row + 15)),
            (Lines{"$0  VQZ_BV06.PFM", "01  B", "02  上部工", "04     100.000", "05   -4.000",
                   "06    -400.000", "07   -5.000", "08    -500.000", "$0  VQZ_BV07.PFM",
                   "01   a点( -1.500m)", "04     100.000", "06    -400.000", "08    -500.000",
                   "$0  VQZ_BV06.PFM", "05    -0.400"}));
  EXPECT_EQ((Lines(row + 15, row + 18)), (Lines{"06     -40.000", "07    -0.500", "08     -50.000"}));

  // This table has one more field before the arms, so the same four values move from 05-08 to
  // 06-09.
  l = write([&](PageWriter& p) { moment_design_table(s, kBothSides, 1, p); });
  row = std::find(l.begin(), l.end(), "$0  VQZ_BV19.PFM");
  ASSERT_NE(row, l.end());
  EXPECT_EQ((Lines(row + 6, row + 10)),
            (Lines{"06   -4.000", "07    -400.000", "08   -5.000", "09    -500.000"}));
}

TEST_F(PointTables, HeadingsByDesignMethod) {
  WeightSum& s = sums();
  struct Case {
    int method, code;
    const char* heading;
    const char* label;
  };
  // Method 0 prints no suffix, while 1 and 2 both add 特性値, but only 1 puts a subscript on the
  // label. Codes 7 and 10 name a check and situation and change the subscript from k to d.
  const Case cases[] = {{0, 1, "$M1 検討点毎の重量", "01  W"},
                        {1, 1, "$M1 検討点毎の重量(特性値)", "01  W$Sk$Z"},
                        {2, 1, "$M1 検討点毎の重量(特性値)", "01  W"},
                        {1, 4, "$M2 検討点毎の浮力(特性値)(岩着)", "01  P$SBk$Z"},
                        {1, 5, "$M3 浮力およびモーメント(特性値)", "01  P$SBk$Z"},
                        {1, 7, "$M3 浮力およびモーメント(転倒用:永続状態)", "01  P$SBd$Z"},
                        {1, 10, "$M3 浮力およびモーメント(滑動用:変動状態(レベル1地震動))", "01  P$SBd$Z"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    eng.cond.PartialFactorMethod = c.method;
    // Codes from 3 upward are buoyancy tables, so the weight-or-buoyancy argument is derived from
    // the code.
    const Lines l =
        write([&](PageWriter& p) { point_weight_table(s, kOneSide, c.code >= 3 ? 1 : 0, c.code, p); });
    EXPECT_EQ(l[1], c.heading);
    EXPECT_EQ(l[4], c.label);
  }
}

TEST_F(PointTables, DesignAndInertiaTables) {
  WeightSum& s = sums();
  Lines l = write([&](PageWriter& p) { sliding_design_table(s, 0, 0, p); });
  // 3 + (2 + 3) + 2 points with plain sums = 10
  EXPECT_EQ((Lines(l.begin(), l.begin() + 5)),
            (Lines{"$R  11", "$0  1行.PFM", "$0  1行.PFM", "00  ［滑動］", "$0  VQZ_BV09.PFM"}));
  EXPECT_TRUE(has(l, "05\t   100.000"));
  // One total form for each of the two points.
  EXPECT_EQ(std::count(l.begin(), l.end(), "$0  VQZ_BV12.PFM"), 2);

  l = write([&](PageWriter& p) { moment_design_table(s, kOneSide, 1, p); });
  EXPECT_EQ((Lines(l.begin(), l.begin() + 4)),
            (Lines{"$R  11", "$0  1行.PFM", "00  ［転倒］", "$0  VQZ_BV13.PFM"}));
  // The last argument before the writer picks the check: 1 gave overturning above, 0 gives the
  // mean value of the bearing capacity, with another form and one more row.
  l = write([&](PageWriter& p) { moment_design_table(s, kOneSide, 0, p); });
  EXPECT_EQ((Lines(l.begin(), l.begin() + 4)),
            (Lines{"$R  12", "$0  1行.PFM", "00  ［支持力:平均値］", "$0  VQZ_BV17.PFM"}));

  // inertia: 2 + 2 + 5 + 1 between = 10; both sides 2 + 3 + 5 + 1 with Kh
  l = write([&](PageWriter& p) { inertia_table(s, kOneSide, 1, 0, p); });
  EXPECT_EQ((Lines(l.begin(), l.begin() + 4)),
            (Lines{"$R  11", "$M1 検討点毎の慣性力", "$0  1行.PFM", "$0  VQZ_BH01.PFM"}));
  EXPECT_TRUE(has(l, "01   b点(-12.000m)"));
  // The both-sides form prints Kh on a line of its own, which adds a row, and names the points
  // without their level.
  l = write([&](PageWriter& p) { inertia_table(s, kBothSides, 2, 0, p); });
  EXPECT_EQ((Lines(l.begin(), l.begin() + 5)),
            (Lines{"$R  12", "$M2 検討点毎の慣性力", "$0  1行.PFM", "00    Kh = 0.150",
                   "$0  VQZ_BH06.PFM"}));
  EXPECT_TRUE(has(l, "01   b点"));
  // Factor and design value are set as a pair, 1.2 × 0.15 = 0.18, because the line prints both.
  s.point[0].kh_factor = 1.2;
  s.point[0].kh_design = 0.18;
  // Heading level 0 leaves out the $M line, and code 6 puts the check's name and the factor
  // equation in its place.
  l = write([&](PageWriter& p) { inertia_table(s, kOneSide, 0, 6, p); });
  EXPECT_EQ((Lines(l.begin(), l.begin() + 4)),
            (Lines{"$R  10", "$0  1行.PFM", "00   [転倒]  γ$SKh$Z・Kh = 1.20 × 0.150 = 0.180",
                   "$0  VQZ_BH01.PFM"}));
}

// A raised flag removes its check from the list: a removes sliding, b overturning and c bearing
// capacity. All eight combinations are covered, and with every flag raised the list is empty. The
// variant ending in _eq takes two flags and never names bearing capacity.
TEST(UnitFactorNames, ListsByFlags) {
  struct Case {
    int a, b, c;
    const char* weight;
    const char* buoyancy;
  };
  const Case cases[] = {{0, 0, 0, "滑動、転倒、支持力", "滑動、転倒、支持力(平均値)"},
                        {0, 0, 1, "滑動、転倒", "滑動、転倒"},
                        {0, 1, 0, "滑動、支持力", "滑動、支持力(平均値)"},
                        {1, 0, 0, "転倒、支持力", "転倒、支持力(平均値)"},
                        {0, 1, 1, "滑動", "滑動"},
                        {1, 0, 1, "転倒", "転倒"},
                        {1, 1, 0, "支持力", "支持力(平均値)"},
                        {1, 1, 1, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(checks_with_unit_factors(c.a, c.b, c.c), c.weight);
    EXPECT_EQ(buoyancy_unit_checks(c.a, c.b, c.c), c.buoyancy);
  }
  EXPECT_EQ(buoyancy_unit_checks_eq(0, 0), "滑動、転倒");
  EXPECT_EQ(buoyancy_unit_checks_eq(0, 1), "滑動");
  EXPECT_EQ(buoyancy_unit_checks_eq(1, 0), "転倒");
  EXPECT_EQ(buoyancy_unit_checks_eq(1, 1), "");
}

// Two tides are in use, but buoyancy acts only at the second, so a page shows both the note for a
// tide without buoyancy and a full section.
class BuoyancyPage : public PointTables {
 protected:
  void SetUp() override {
    PointTables::SetUp();
    for (int t = 0; t < 2; ++t) {
      tide_any[t] = 1;
      eng.tide[t].tide_name = t == 0 ? "L.W.L." : "H.W.L.";
    }
    eng.tide[1].tide_level = 1.5;
    eng.tide[1].rwl = 1.5;
    eng.cases.case_on[1][0] = eng.cases.case_on[1][1] = 1;
    for (int s = 0; s < 2; ++s) eng.situation_names.name[1][s].sit_heading = s == 0 ? "永続" : "変動(L1)";
    tide_weights[1].buoyancy_acts = 1;
  }
  Lines page() {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(furyoku_pdt(), 0);
    return read("04FURYOKU.PDT");
  }
};

TEST_F(BuoyancyPage, TideWithoutBuoyancyAndTheSafetyFactorMethod) {
  const Lines l = page();
  const Lines head(l.begin() + 2, l.begin() + 9);
  EXPECT_EQ(head, (Lines{"$M0 浮力の算定", "$1  1行.PFM", "$M1  L.W.L. +0.000m (R.W.L.= +0.000m)",
                         "$0  1行.PFM", "$0  3行.PFM",
                         "00   残留水位は堤体底面以下に位置するため浮力は作用しない",
                         "$M1  H.W.L. +1.500m (R.W.L.= +1.500m)"}));
  EXPECT_EQ(l[9], "$0  1行.PFM");
  EXPECT_EQ(l[10], "$M2 各ブロックの浮力、浮心");
  EXPECT_TRUE(has(l, "$0                  FDVA100.PZK"));
  // No set was marked as having a different level, so only the drawing of set 0 is listed.
  EXPECT_FALSE(has(l, "$0                  FDVA101.PZK"));
}

TEST_F(BuoyancyPage, H19NamesSetsEqualToTheCharacteristicAndTheZeroLevel) {
  eng.cond.PartialFactorMethod = 1;
  buoyancy_sets[0][1].rwl = 1.5;
  buoyancy_sets[0][1].design_level = 1.5;
  // persistent sliding differs; overturning and mean value equal; earthquake both equal
  tide_weights[1].level_differs[1] = 1;
  // Matches the equation expected below: 1.2 × 1.5 = 1.8.
  buoyancy_sets[1][1].design_level = 1.8;
  buoyancy_sets[1][1].rwl = 1.5;
  buoyancy_sets[1][1].level_factor = 1.2;
  Lines l = page();
  EXPECT_TRUE(has(l, "$M2 残留水位(特性値)  +1.500m"));
  EXPECT_TRUE(has(l, "00   ※以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値となる。"));
  EXPECT_TRUE(has(l, "00       永続      転倒、支持力(平均値)"));
  EXPECT_TRUE(has(l, "00       変動(L1)  滑動、転倒"));
  EXPECT_TRUE(has(l, "$M2 滑動用(永続) 残留水位  +1.800m"));
  EXPECT_TRUE(has(l, "00     γ$SRWL$Z・RWL = 1.20 ×1.500 = +1.800 (m)"));
  EXPECT_TRUE(has(l, "$0                  FDVA101.PZK"));
  EXPECT_FALSE(has(l, "$0                  FDVA102.PZK"));

  // Changes the form in which the equation is printed; the result shown is still the design_level
  // of 1.8 stored above.
  eng.cond.rwl_factor_mode = 1;
  // A characteristic level of zero brings in the note on ±0.000m.
  buoyancy_sets[0][1].rwl = 0.0;
  l = page();
  EXPECT_TRUE(has(l, "00     WL + (RWL-WL)・γ$SRWL$Z = 1.500 + (1.500 - 1.500) × 1.20 = +1.800 (m)"));
  EXPECT_TRUE(has(l, "00   ※ 残留水位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時における"));
}

TEST_F(BuoyancyPage, BuoyancyLineTwoWritesNoPage) {
  eng.cond.buoyancy_line = 2;
  // Called directly because page() expects a return value of 0. With this setting neither the page
  // nor its drawing collection may be left in the folder.
  EXPECT_EQ(furyoku_pdt(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "04FURYOKU.PDT"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "04FURYOKUA.PZA"));
}

TEST_F(PointTables, SelfWeightPageNotesUnitFactorsUnderH19) {
  eng.cond.PartialFactorMethod = 1;
  one_set_for_all_tides = 1;
  situation_any = {1, 1, 0, 0};
  tide_any[0] = 1;
  eng.situation_names.name[1][0].sit_heading = "永続";
  eng.situation_names.name[1][1].sit_heading = "変動(L1)";
  auto& tw = tide_weights[0];
  // With all three persistent factors at 1.0 the situation is only named in the note and gets no
  // design tables.
  for (int j : {1, 2, 3}) tw.weight_factors_one[j] = 1;  // persistent: all 1.0
  tw.weight_factors_one[5] = 1;                          // earthquake sliding 1.0 ...
  tw.kh_factor_one[5] = 1;                               // ... with its seismic factor
  // Overturning in the earthquake has a factor other than 1.0, so that situation keeps its design
  // section and only sliding is covered by a note there.
  tw.weight_factors_one[6] = 0;
  EXPECT_EQ(jijyu_pdt(), 0);
  const Lines l = read("03JIJYU.PDT");
  EXPECT_EQ(l[0], "自重の算定");
  EXPECT_EQ(l[4], "$M1 各ブロックの重量、重心座標");
  EXPECT_TRUE(has(l, "00   ※以下のケースでは各係数が1.0のため、設計用値として特性値を使用する。"));
  EXPECT_TRUE(has(l, "00      永続"));
  EXPECT_TRUE(has(l, "$M1 重量およびモーメント(設計用値)"));
  EXPECT_TRUE(has(l, "$M2 変動(L1)"));
  EXPECT_TRUE(has(l, "00    ※ 滑動照査時の部分係数は1.0のため、設計用値として特性値を使用する。"));
  EXPECT_TRUE(has(l, "$M1 慣性力およびモーメント(設計用値)"));
  EXPECT_TRUE(has(l, "$0                  BDV00.PZK"));
}

}  // namespace
