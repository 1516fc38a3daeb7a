// The CSV tables and drawing collections of the wall body: which sets and tides each file
// holds, the carried rows, the drawings per tide and set, their height value and hatches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "body_report_fixture.h"
#include "engine_control/outlines.h"
#include "platform/cp932.h"
#include "test_support/files.h"

namespace {

using namespace engine;
using body_report_test::BodyReportTest;
using body_report_test::Lines;

// Runs the CSV and drawing writers of the wall body on engine state filled in by hand, then reads
// the written files back and compares their lines. Each test sets the shared sums, wall pieces or
// tide levels first and calls a writer after that, since the writers take their input from this
// global state. The drawing tests build on the same check points and tides and add a block
// outline. Table lines are compared whole, so column order, padding and trailing spaces count.
int count(const Lines& l, const std::string& s) {
  return static_cast<int>(std::count(l.begin(), l.end(), s));
}

// Two check points, a at -1.5 and b at -12.0, with tides 0 and 1 in use. Tide 0 keeps its starting
// residual level, which the headings show as +0.000m, while tide 1 gets 1.5, so the two can be
// told apart in the files.
class BodyFiles : public BodyReportTest {
 protected:
  void SetUp() override {
    BodyReportTest::SetUp();
    eng.check_point_count = 2;
    eng.check_point[0].pos_y = -1.5;
    eng.check_point[1].pos_y = -12.0;
    tide_any = {1, 1, 0, 0};
    eng.tide[1].rwl = 1.5;
  }
};

TEST_F(BodyFiles, CarriedRowsOfOneSetForAllTides) {
  one_set_for_all_tides = 1;
  related_block_ok = 1;
  // a: one row of 100 kN at arm -5 (x2), carried by 1.0 m shift to b: -100; b: no row.
  auto& p = tide_weights[0].weight[0].point[0];
  // The row, its sums and its carry are typed in and not computed, so they have to agree with each
  // other: 100.0 × 5.0 = 500.0 on side one and 100.0 × -5.0 = -500.0 on side two.
  p.count = 1;
  p.block[0] = 1;
  std::strcpy(p.letter[0], "B");
  std::strcpy(p.name[0], "上部工");
  p.w_char[0] = p.w_base[0] = p.w_design[0] = 100.0;
  p.factor[0] = 1.0;
  p.arm_x1[0] = 5.0;
  p.mom_x1[0] = 500.0;
  p.arm_x2[0] = -5.0;
  p.mom_x2[0] = -500.0;
  p.sum_w = 100.0;
  p.sum_mom_x1 = 500.0;
  p.sum_mom_x2 = -500.0;
  p.dx1 = 1.0;
  p.carry_x1 = 100.0;  // 100 kN × 1.0 m
  p.dx2 = -1.0;
  p.carry_x2 = -100.0;
  // Shows up in the column heading as Kh=0.150. The inertia columns stay at zero because the row's
  // horizontal force and its moments are not filled.
  p.kh_design = 0.15;
  ASSERT_EQ(point_weight_csv(), 0);
  const Lines l = read("検討点毎の自重.CSV");
  ASSERT_GE(l.size(), 10u);
  // In the carried form a point's rows come before its label, and the sum and the carry follow.
  // Point b has no row, so its label stands directly after the carry of a.
  EXPECT_EQ((Lines(l.begin(), l.begin() + 9)),
            (Lines{"【特性値】", "潮位に関係なく自重は一定",
                   ",,,,,,,,,山と港外,,谷と港内,,,Kh=0.150,山と港外,,谷と港内,",
                   ",要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y",
                   ",1,B,上部工,100.000,1.000,100.000,1.000,100.000,5.000,500.000,-5.000,-500.000,,"
                   "0.000,0.000,0.000,0.000,0.000",
                   ",a点 <  -1.500m 面 >,", ",,,,,,100.000,,500.000,,-500.000,,0.000,,0.000,,0.000",
                   ",,,,,,,,,1.000,100.000,-1.000,-100.000,,,0.000,0.000,0.000,0.000",
                   ",b点 < -12.000m 面 >,"}));
  // One notice per factor set shows that tide 1, although in use, adds no weight blocks of its
  // own.
  EXPECT_EQ(count(l, "潮位に関係なく自重は一定"), kFactorSets);

  const Lines deducted = read("検討点毎の自重(中詰め控除).CSV");
  EXPECT_EQ(count(deducted, "【特性値】") + count(deducted, "【転倒(常時)】") +
                count(deducted, "【滑動(地震時)】"),
            3);
  EXPECT_EQ(count(deducted, "潮位に関係なく自重は一定"), 3);
  const Lines buoyancy = read("検討点毎の浮力(中詰め控除).CSV");
  // Buoyancy depends on the water level, so its blocks are still headed by tide even when one set
  // of weights serves all tides.
  EXPECT_EQ((Lines{buoyancy[0]}), (Lines{"【特性値】 L.W.L時  RWL= +0.000m "}));
  int blocks = 0;
  // With position 0, rfind can match only at the start of a line, so brackets further along are
  // not counted.
  for (const auto& line : buoyancy) blocks += line.rfind("【", 0) == 0;
  EXPECT_EQ(blocks, 3 * 2);  // three sets, two tides

  // the wall pieces once, for tide 0
  ASSERT_EQ(weight_csv(), 0);
  const Lines weight = read("壁体重量.CSV");
  ASSERT_GE(weight.size(), 2u);
  EXPECT_EQ(weight[0], "");
  EXPECT_EQ(weight[1], "L.W.L時  RWL=  +0.000m ");  // "%s %+7.3fm "
  EXPECT_EQ(count(weight, ",【壁体重量】"), 1);
}

TEST_F(BodyFiles, PlainRowsAndPieceBlocks) {
  // Only point b of tide 1 gets a row. Point a stays empty and must still print its headings and a
  // sum line of zeros.
  auto& p = tide_weights[1].buoyancy[0].point[1];
  p.count = 1;
  p.block[0] = 0;
  std::strcpy(p.letter[0], "A");
  std::strcpy(p.name[0], "ケーソン");
  p.w_char[0] = p.w_base[0] = p.w_design[0] = 1077.569;
  p.factor[0] = 1.0;
  p.sum_w = 1077.569;
  // The index order is reversed here: buoyancy_sets takes the set and then the tide, while
  // tide_weights takes the tide first. Both lines address set 0 of tide 1.
  WallPiece& piece = buoyancy_sets[0][1].pieces[0];
  buoyancy_sets[0][1].count = 1;
  buoyancy_sets[0][1].level_factor = 1.0;
  buoyancy_sets[0][1].rwl = 1.5;
  buoyancy_sets[0][1].design_level = 1.5;
  std::strcpy(piece.name, "ケーソン");
  piece.mode = 3;
  piece.weight_kind = -1;
  piece.count = 1;
  std::strcpy(piece.element[0].name, "底版");
  piece.element[0].base = 10.0;
  piece.element[0].divisor = 1;
  piece.length = 1.0;
  piece.line_count = 1;
  piece.line_x2[0] = 10.0;
  ASSERT_EQ(point_weight_csv(), 0);
  ASSERT_EQ(weight_csv(), 0);

  const Lines l = read("検討点毎の浮力(通常).CSV");
  auto at = std::find(l.begin(), l.end(), "【特性値】 H.W.L時  RWL= +1.500m ");
  ASSERT_NE(at, l.end());
  // In the plain form the label opens each point and the column headings are repeated below it, so
  // the two points fill nine lines.
  EXPECT_EQ((Lines(at + 1, at + 10)),
            (Lines{",a点 <  -1.500m 面 >", ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,",
                   ",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y",
                   ",,,,,,,,,0.000,,0.000,,0.000,,0.000,,0.000,,0.000", ",b点 < -12.000m 面 >",
                   ",,,,,,,,,,山と港外,,谷と港内,,,,山と港外,,谷と港内,",
                   ",,要素No,BLKNo,名称,重量,縦断長さ,ｍ単位重量,γw,Wd,X,W･X,X,W･X,,慣性力,Y,W･Y,Y,W･Y",
                   ",,0,A,ケーソン,1077.569,1.000,1077.569,1.000,1077.569,0.000,0.000,0.000,0.000,,0.000,"
                   "0.000,0.000,0.000,0.000",
                   ",,,,,,,,,1077.569,,0.000,,0.000,,0.000,,0.000,,0.000"}));

  const Lines b = read("壁体浮力.CSV");
  at = std::find(b.begin(), b.end(), "【特性値】 H.W.L時  RWL= +1.500m  kntwtl=1.00×1.500= +1.500m");
  ASSERT_NE(at, b.end());
  EXPECT_EQ((Lines(at + 1, at + 5)),
            (Lines{",【壁体浮力】", ",,〈ケーソン〉 caltype=3  部分係数No=-1 ", ",,,名称,B,H,L,係数,個数,V,γ,W,x,y,Wx,Wy",
                   ",,,底版,10.000000,0.000000,0.000000,1,0,0.000000,0.000000,0.000000,0.000000,0.000000,"
                   "0.000000,0.000000"}));
  // The search starts at the heading of tide 1, so an equal line in an earlier block cannot
  // satisfy it.
  EXPECT_NE(std::find(at, b.end(), ",,,,0.000000,0.000000,10.000000,0.000000"), b.end());
}

// The design residual water level's equation with a negative level: each negative term in
// parentheses, the result the closed form of the printed terms (head-difference form
// WL + (RWL - WL)·γ, level form γ·RWL).
TEST_F(BodyFiles, BuoyancyEquationWithANegativeLevel) {
  struct Case {
    int mode;
    double wl, rwl, factor;
    const char* want;
  };
  const Case cases[] = {
      // -0.200 + (0.300 - (-0.200)) × 1.05 = +0.325
      {1, -0.2, 0.3, 1.05, "kntwtl=1.05×(0.300-(-0.200))+(-0.200)= +0.325m"},
      // 1.05 × (-0.500) = -0.525
      {0, 0.0, -0.5, 1.05, "kntwtl=1.05×(-0.500)= -0.525m"},
  };
  for (const Case& c : cases) {
    eng.cond.rwl_factor_mode = c.mode;
    eng.tide[1].tide_level = c.wl;
    eng.tide[1].rwl = c.rwl;
    PieceSet& set = buoyancy_sets[0][1];
    // The residual level is held by the tide and by the piece set, so each case changes both to
    // keep them equal.
    set.level_factor = c.factor, set.rwl = c.rwl;
    set.design_level = c.mode == 1 ? c.wl + (c.rwl - c.wl) * c.factor : c.factor * c.rwl;
    ASSERT_EQ(weight_csv(), 0);
    const Lines b = read("壁体浮力.CSV");
    const std::string head =
        std::string("【特性値】 H.W.L時  RWL=") + plat::CFormat("%+7.3fm  ", c.rwl) + c.want;
    EXPECT_EQ(count(b, head), 1) << head;
  }
}

TEST_F(BodyFiles, UnwritableTableGetsItsBoxAndTheRestAreWritten) {
  // A directory that already bears the file's name makes opening it for writing fail without
  // touching permissions.
  std::filesystem::create_directory(folder.path() / "壁体重量.CSV");
  // One table that cannot be opened is reported in a box and does not change the return value.
  ASSERT_EQ(weight_csv(), 0);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"error: 壁体重量.CSV OPEN不可"}));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "壁体浮力.CSV"));
}

// A 10 x 4.5 m rectangle from -1.5 to +3.0 related to check point a.
class BodyDrawings : public BodyFiles {
 protected:
  void SetUp() override {
    BodyFiles::SetUp();
    auto& b = eng.block[1];
    b.type = 1;
    b.polygon.place_x = 1.0;
    b.polygon.place_y = -1.5;
    b.polygon.point_x[0] = 10.0;
    b.polygon.point_y[0] = 4.5;
    b.polygon.gamma[0] = 24.0;
    // The outlines are made from the polygon's data, so the block has to be complete before this
    // call.
    make_block_outlines();
    eng.check_point[0].related[1] = 1;
  }
  Lines records(const std::string& file) { return read(file); }
};

TEST_F(BodyDrawings, DrawingsPerTideAndSetWithTheirHeight) {
  one_set_for_all_tides = 1;
  // Set for tide 1 only, so the buoyancy collection must hold no drawing of tide 0. In a name such
  // as FDVA102 the 1 is the tide and the final 2 the set.
  tide_weights[1].buoyancy_acts = 1;
  // Set 2 has a level of its own and earns a drawing beside set 0; set 3 does not.
  tide_weights[1].level_differs[2] = 1;
  tide_weights[1].level_differs[3] = 0;
  ASSERT_EQ(jijyu_pza(), 0);
  ASSERT_EQ(furyoku_pza(), 0);
  auto names = [&](const std::string& file) {
    Lines out;
    const Lines l = records(file);
    // Starts at the second line because each match also reads the line before it, which holds the
    // drawing's name.
    for (std::size_t i = 1; i < l.size(); ++i)
      if (l[i].rfind("46  ", 0) == 0) out.push_back(l[i - 1] + " " + l[i]);
    return out;
  };
  // y range: the block -1.5 .. +3.0, the tides 0.0 and R.W.L. +1.5 and the marked check
  // point b at -12.0: 15 m, x range 10 m; s = min(1800 / 10, 1800 / 15) = 120;
  // H = (trunc(15 · 120) + 950) div 100 = 27
  EXPECT_EQ(names("03JIJYU.PZA"), (Lines{"BDV00.PZK 46  27"}));
  EXPECT_EQ(names("04FURYOKUA.PZA"), (Lines{"FDVA100.PZK 46  27", "FDVA102.PZK 46  27"}));
  for (const char* f : {"03JIJYU.PZA", "04FURYOKUA.PZA"}) {
    const Lines l = records(f);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& r) { return r.rfind("D ", 0) == 0; }), 0)
        << f;
  }
  // Until here the switch was left alone and no "D " record was allowed. The same drawing is now
  // written again and must contain some; their number is left open.
  eng.cond.hatching_sw = 1;
  ASSERT_EQ(jijyu_pza(), 0);
  const Lines l = records("03JIJYU.PZA");
  EXPECT_GT(std::count_if(l.begin(), l.end(), [](const std::string& r) { return r.rfind("D ", 0) == 0; }), 0);
}

}  // namespace
