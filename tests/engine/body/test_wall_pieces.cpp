// Phase 1: pieces, weighing, the sums per check point (plain and carried), the related-
// block check, the unit-factor flags, clearing and the checked limits.
#include <cmath>
#include <filesystem>
#include <vector>

#include "body_fixtures.h"
#include "platform/textfile.h"

namespace {

using namespace body_test;

using WallWeight = BodyTest;

// Which blocks make the wall need a set per tide level.
TEST_F(WallWeight, OneSetForAllTidesUnlessUnitWeightsSplitAtTheWater) {
  struct Case {
    const char* what;
    int type;
    double wet, sat;
    int one_set;
  } cases[] = {
      {"wet 18.0 / saturated 18.00005", 1, 18.0, 18.00005, 1},
      {"wet 18.0 / saturated 20.0", 1, 18.0, 20.0, 0},
      {"cellular block", 3, 0, 0, 0},
      {"L-shaped block", 5, 0, 0, 0},
      {"caisson", 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    tides(0.0, 0.0);
    rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, c.wet, 10.0, c.sat);
    eng.block[0].type = c.type;
    CaissonPart& k = eng.block[0].caisson;  // one cell, so that the member builders build
    k.cells_across = k.cells_along = 1;
    k.cell_across[0] = k.cell_along[0] = k.length = 1.0;
    point(0, 0.0, -5.0, {0});
    tide_any = {1, 1, 0, 1};
    calc_wall_weight();
    EXPECT_EQ(one_set_for_all_tides, c.one_set);
    if (c.type != 1) continue;
    for (int t = 0; t < kTides; ++t) {
      const int expected = c.one_set == 1 ? (t == 0) : (t != 2);
      EXPECT_EQ(wall_sets[t].count, expected) << "tide " << t;
      EXPECT_EQ(tide_weights[t].weight[0].point[0].count, expected) << "tide " << t;
    }
    // The tide that is off keeps zero sums.
    EXPECT_EQ(tide_weights[2].weight[5].point[0].sum_w, 0.0);
  }
}

TEST_F(WallWeight, NoRelatedBlockLeavesEverythingEmpty) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  point(0, 0.0, -5.0, {});
  calc_wall_weight();
  EXPECT_EQ(one_set_for_all_tides, 1);
  for (int t = 0; t < kTides; ++t) {
    EXPECT_EQ(wall_sets[t].count, 0);
    EXPECT_EQ(tide_weights[t].weight[0].point[0].count, 0);
    EXPECT_EQ(tide_weights[t].weight[0].point[0].sum_w, 0.0);
  }
}

// piece_weight by mode, against the closed forms.
TEST_F(WallWeight, PieceWeightByMode) {
  struct Case {
    int mode;
    double base, height, extent;
    int multiplier, divisor;
    double volume_given, gamma, length;
    double volume, weight, per_m;
  } cases[] = {
      // mode 0: volume unrounded 1.2345 * 1 * 1 / 1; weight r(1.2345 * 20) = 24.69
      {kModeArea, 1.2345, 1.0, 1.0, 1, 1, 0, 20.0, 1.0, 1.2345, 24.69, 24.69},
      // triangle: 3 * 2 * 2 / 2 = 6 m3 at 24 = 144, over 2 m = 72 per metre
      {kModeArea, 3.0, 2.0, 2.0, 1, 2, 0, 24.0, 2.0, 6.0, 144.0, 72.0},
      // mode 1: volume r(1.0 * 1.0 * 1.0 * 1 / 3) = 0.333, weight r(0.333 * 24) = 7.992
      {kModeMembers, 1.0, 1.0, 1.0, 1, 3, 0, 24.0, 1.0, 0.333, 7.992, 7.992},
      // deduction: divisor -1 gives a negative volume and weight
      {kModeMembers, 1.0, 2.0, 1.0, 2, -1, 0, 10.0, 1.0, -4.0, -40.0, -40.0},
      // mode 2: the builder's 7.2 m3 over 1.5 m at 23 = r(4.8 * 23) = 110.4, not divided again
      {kModeVolume, 0, 0, 1.5, 1, 1, 7.2, 23.0, 1.5, 7.2, 110.4, 110.4},
      // mode 3 as mode 0
      {kModeFooting, 10.0, 8.0, 1.0, 1, 1, 0, 10.1, 1.0, 80.0, 808.0, 808.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    WallPiece& p = wall_sets[0].pieces[0];
    p.mode = c.mode;
    p.length = c.length;
    p.count = 1;
    WallElement& e = p.element[0];
    e = WallElement{};
    e.base = c.base, e.height = c.height, e.extent = c.extent;
    e.multiplier = c.multiplier, e.divisor = c.divisor;
    e.volume = c.volume_given, e.gamma = c.gamma;
    e.x = 1.2345, e.y = -0.5;
    piece_weight(p);
    EXPECT_DOUBLE_EQ(e.volume, c.volume);
    EXPECT_DOUBLE_EQ(e.weight, c.weight);
    EXPECT_DOUBLE_EQ(p.weight_per_m, c.per_m);
    // One element: its centroid as it stands, not recomputed from the rounded moment.
    EXPECT_EQ(p.xg, 1.2345);
    EXPECT_EQ(p.yg, -0.5);
    EXPECT_DOUBLE_EQ(e.moment_x, r3(c.weight * 1.2345));
  }
}

TEST_F(WallWeight, CentroidOfSeveralElementsAndOfAWeightlessPiece) {
  WallPiece& p = wall_sets[0].pieces[0];
  p.mode = kModeArea;
  p.length = 1.0;
  p.count = 2;
  const double xs[2] = {0.5, 2.0}, ws[2] = {10.0, 30.0};
  for (int i = 0; i < 2; ++i) {
    WallElement& e = p.element[i];
    e.base = ws[i], e.height = e.extent = 1.0, e.multiplier = e.divisor = 1;
    e.gamma = 1.0, e.x = xs[i], e.y = 1.0 / 3.0;
  }
  piece_weight(p);
  // xg = r((5 + 60) / 40) = 1.625; yg = r((r(3.333) + r(10.0)) / 40) = r(13.333 / 40) = 0.333
  EXPECT_DOUBLE_EQ(p.xg, 1.625);
  EXPECT_DOUBLE_EQ(p.yg, r3((r3(10.0 / 3.0) + r3(30.0 / 3.0)) / 40.0));
  p.element[1].base = 10.0;  // weights 10 and -10 cancel: no centroid
  p.element[1].gamma = -1.0;
  piece_weight(p);
  EXPECT_EQ(p.xg, 0.0);
  EXPECT_EQ(p.yg, 0.0);
}

// Rectangle A 2 x 1 m, γ 24, from 0 to +1 on points a (0, 0) and b (0, -5); rectangle B
// 2 x 5 m, γ 20, from -5 to 0 on b only; kh 0.15, factors 1.0.
//   A: W 48, centroid (1, 0.5), H = 48 * 0.15 = 7.2.  B: W 200, centroid (1, -2.5), H 30.
//   a: ΣW 48, ΣH 7.2, ΣMy2 = 7.2 * (0.5 - 0) = 3.6, carry_y2 = 7.2 * (0 - (-5)) = 36.
//   b (rows B only): ΣW 248, ΣH 37.2, ΣMy2 = 30 * 2.5 + 3.6 + 36 = 114.6 = 75 + 7.2 * 5.5.
//   ΣMx1 at b: B's -200 * 1 plus a's -48 plus a's carry 48 * 0 = -248.
TEST_F(WallWeight, CarriedSumsByHand) {
  rectangle(0, 0, 0.0, 0.0, 2.0, 1.0, 24.0, 14.0, 24.0);
  rectangle(1, 1, 0.0, -5.0, 2.0, 5.0, 20.0, 10.0, 20.0);
  point(0, 0.0, 0.0, {0});
  point(1, 0.0, -5.0, {0, 1});
  tides(-10.0, -10.0);
  kh_inertia_used = 0.15;
  calc_wall_weight();
  ASSERT_EQ(related_block_ok, 1);
  const PointSum& a = tide_weights[0].weight[0].point[0];
  const PointSum& b = tide_weights[0].weight[0].point[1];
  EXPECT_EQ(a.count, 1);
  EXPECT_NEAR(a.sum_w, 48.0, 1e-9);
  EXPECT_NEAR(a.sum_h, 7.2, 1e-9);
  EXPECT_NEAR(a.sum_mom_y2, 3.6, 1e-9);
  EXPECT_NEAR(a.carry_y2, 36.0, 1e-9);
  ASSERT_EQ(b.count, 1);
  EXPECT_EQ(b.block[0], 1);
  EXPECT_STREQ(b.letter[0], "B");
  EXPECT_NEAR(b.sum_w, 248.0, 1e-9);
  EXPECT_NEAR(b.sum_h, 37.2, 1e-9);
  EXPECT_NEAR(b.sum_mom_y2, 114.6, 1e-9);
  EXPECT_NEAR(b.sum_mom_x1, -248.0, 1e-9);
  EXPECT_NEAR(b.sum_mom_x2, 248.0, 1e-9);
  // The infill-deducted variant equals the normal one without fill pieces.
  EXPECT_NEAR(tide_weights[0].weight_no_infill[0].point[1].sum_mom_y2, 114.6, 1e-9);
}

TEST_F(WallWeight, ABlockLeavingTheNextPointIsOutAndThePlainSumsAreUsed) {
  rectangle(0, 0, 0.0, 0.0, 2.0, 1.0, 24.0, 14.0, 24.0);
  rectangle(1, 1, 0.0, -5.0, 2.0, 5.0, 20.0, 10.0, 20.0);
  point(0, 0.0, 0.0, {0});
  point(1, 0.0, -5.0, {1});
  tides(-10.0, -10.0);
  calc_wall_weight();
  EXPECT_EQ(related_block_ok, 0);
  EXPECT_EQ(related_first[1][0], -99);
  const PointSum& b = tide_weights[0].weight[0].point[1];
  EXPECT_EQ(b.count, 1);
  EXPECT_NEAR(b.sum_w, 200.0, 1e-9);  // B alone, nothing carried
  auto lines = plat::ReadAllLines(kRelatedBlockCsv);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 4u);
  EXPECT_EQ((*lines)[0], ",A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T");
  EXPECT_EQ((*lines)[1], "a点,0,,,,,,,,,,,,,,,,,,,,");
  EXPECT_EQ((*lines)[2], "b点,-99,1,,,,,,,,,,,,,,,,,,,");
  EXPECT_EQ((*lines)[3], "ブロックチェック  ＯＵＴ");
}

TEST_F(WallWeight, AnUnwritableCheckFileIsSkipped) {
  rectangle(0, 0, 0.0, 0.0, 2.0, 1.0, 24.0, 14.0, 24.0);
  point(0, 0.0, 0.0, {0});
  point(1, 0.0, -5.0, {});
  std::filesystem::create_directory(kRelatedBlockCsv);  // in the way of the file
  EXPECT_EQ(related_block_csv(), 0);
  EXPECT_EQ(related_first[1][0], -99);
  EXPECT_TRUE(std::filesystem::is_directory(kRelatedBlockCsv));
}

TEST_F(WallWeight, OneCheckPointCarriedEqualsPlain) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  point(0, 3.0, -5.0, {0});
  tides(0.0, 0.0);
  kh_inertia_used = 0.2;
  calc_wall_weight();
  ASSERT_EQ(related_block_ok, 1);
  static WeightSum plain;
  clear_weight_sum(plain);
  sum_point_weights(wall_sets[0], plain, 3, 0);
  const PointSum& c = tide_weights[0].weight[3].point[0];
  EXPECT_EQ(c.sum_w, plain.point[0].sum_w);
  EXPECT_EQ(c.sum_mom_x1, plain.point[0].sum_mom_x1);
  EXPECT_EQ(c.sum_mom_y2, plain.point[0].sum_mom_y2);
  EXPECT_EQ(c.carry_x1, 0.0);
  // 236 kN/m; centroid x 1.0, so Mx1 = 236 * (3 - 1) = 472
  EXPECT_NEAR(c.sum_w, 236.0, 1e-9);
  EXPECT_NEAR(c.sum_mom_x1, 472.0, 1e-9);
}

TEST_F(WallWeight, FactorsOfTheSetAndTheUnitFactorFlags) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 20.0, 10.0, 20.0);
  eng.block[0].polygon.psf_class = 1;  // row 8
  point(0, 0.0, -5.0, {0});
  tides(0.0, 0.0);
  kh_inertia_used = 0.15;
  eng.psf.f[8][2] = 0.9;
  eng.psf.f[12][2] = 1.2;
  eng.psf.f[10][4] = 1.1;  // row 10 is not looked at
  calc_wall_weight();
  const PointSum& s = tide_weights[0].weight[2].point[0];
  // W 240 * 0.9 = 216; kh r(0.15 * 1.2) = 0.18; H = 216 * 0.18 = 38.88
  EXPECT_DOUBLE_EQ(s.factor[0], 0.9);
  EXPECT_NEAR(s.sum_w, 216.0, 1e-9);
  EXPECT_DOUBLE_EQ(s.kh_design, 0.18);
  EXPECT_NEAR(s.sum_h, 38.88, 1e-9);
  // Set -1: every factor 1.0.
  static WeightSum unit;
  clear_weight_sum(unit);
  sum_point_weights(wall_sets[0], unit, -1, 0);
  EXPECT_EQ(unit.point[0].factor[0], 1.0);
  EXPECT_EQ(unit.point[0].kh_factor, 1.0);
  EXPECT_NEAR(unit.point[0].sum_w, 240.0, 1e-9);
  for (int t = 0; t < kTides; ++t) {
    EXPECT_EQ(tide_weights[t].weight_factors_one[2], 0);
    EXPECT_EQ(tide_weights[t].kh_factor_one[2], 0);
    EXPECT_EQ(tide_weights[t].weight_factors_one[4], 1);
    EXPECT_EQ(tide_weights[t].kh_factor_one[4], 1);
  }
}

TEST_F(WallWeight, InfillVariantAndWeightlessPiecesAreLeftOut) {
  point(0, 0.0, 0.0, {0, 1});
  eng.block[0].type = eng.block[1].type = 2;
  eng.block_label[1] = 1;
  PieceSet& set = wall_sets[0];
  const double w[3] = {50.0, 30.0, 0.00004};
  const int infill[3] = {0, 1, 0};
  for (int i = 0; i < 3; ++i) {
    WallPiece& p = next_piece(set, i == 0 ? 0 : 1);
    p.block = i == 0 ? 0 : 1;
    p.weight_kind = 2;
    p.infill_switch = infill[i];
    p.sum_weight = p.weight_per_m = w[i];
    ++set.count;
  }
  static WeightSum normal, deducted;
  clear_weight_sum(normal);
  clear_weight_sum(deducted);
  sum_point_weights(set, normal, 0, 0);
  sum_point_weights(set, deducted, 0, 1);
  EXPECT_EQ(normal.point[0].count, 2);
  EXPECT_NEAR(normal.point[0].sum_w, 80.0, 1e-9);
  EXPECT_EQ(deducted.point[0].count, 1);
  EXPECT_NEAR(deducted.point[0].sum_w, 50.0, 1e-9);
}

// A cleared piece: as clear_piece_set leaves it, elements and lines included.
void expect_cleared(const WallPiece& p) {
  EXPECT_EQ(p.block, -1);
  EXPECT_EQ(p.weight_kind, -1);
  EXPECT_EQ(p.count, 0);
  EXPECT_EQ(p.line_count, 0);
  EXPECT_EQ(p.name[0], '\0');
  EXPECT_EQ(p.length, 1.0);
  EXPECT_EQ(p.sum_weight, 0.0);
  EXPECT_EQ(p.weight_per_m, 0.0);
  for (int i = 0; i < 8; ++i) {
    const WallElement& e = p.element[i];
    EXPECT_EQ(e.name[0], '\0');
    EXPECT_EQ(e.divisor, 0);
    EXPECT_EQ(e.multiplier, 0);
    EXPECT_EQ(e.base + e.height + e.extent + e.volume + e.gamma + e.weight, 0.0);
    EXPECT_EQ(e.x + e.y + e.moment_x + e.moment_y, 0.0);
    EXPECT_EQ(p.line_x1[i] + p.line_y1[i] + p.line_x2[i] + p.line_y2[i], 0.0);
  }
}

// A second run on a smaller model leaves nothing of the first behind.
TEST_F(WallWeight, ASecondRunStartsFromClearedRecords) {
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  rectangle(1, 1, 2.0, -5.0, 2.0, 6.0, 18.0, 10.0, 20.0);
  point(0, 0.0, -5.0, {0});
  point(1, 0.0, -6.0, {0, 1});
  tides(0.0, 0.0);
  kh_inertia_used = 0.1;
  calc_wall_weight();
  calc_buoyancy();
  ASSERT_EQ(wall_sets[3].count, 2);
  ASSERT_GT(buoyancy_sets[16][3].pieces[1].count, 0);
  ASSERT_EQ(tide_weights[3].buoyancy[16].point[1].block[0], 1);
  ASSERT_EQ(tide_weights[3].weight[16].point[1].block[0], 1);

  reset_engine_tables();
  for (auto& row : eng.psf.f) row.fill(1.0);
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 20.0, 10.0, 20.0);
  point(0, 0.0, -5.0, {0});
  tides(-9.0, -9.0);  // below the wall: no buoyancy
  calc_wall_weight();
  calc_buoyancy();
  ASSERT_EQ(wall_sets[0].count, 1);
  expect_cleared(wall_sets[0].pieces[1]);
  for (int t = 1; t < kTides; ++t) expect_cleared(wall_sets[t].pieces[0]);
  for (int j = 0; j < kFactorSets; ++j) {
    for (int t = 0; t < kTides; ++t) {
      const PieceSet& s = buoyancy_sets[j][t];
      ASSERT_EQ(s.count, 0);
      expect_cleared(s.pieces[0]);
      expect_cleared(s.pieces[1]);
      EXPECT_EQ(s.level_factor, 1.0);
      EXPECT_EQ(s.design_level, 0.0);
      EXPECT_EQ(tide_weights[t].buoyancy_acts, 0);
      for (const WeightSum* w : {&tide_weights[t].buoyancy[j], &tide_weights[t].weight[j]}) {
        // the row the first run wrote is cleared; rows beyond the count no run wrote
        const PointSum& b = w->point[1];
        EXPECT_EQ(b.count, 0);
        EXPECT_EQ(b.rows_filled, 0);
        EXPECT_EQ(b.block[0], -1);
        EXPECT_EQ(b.weight_kind[0], -1);
        EXPECT_EQ(b.factor[0], 1.0);
        EXPECT_EQ(b.sum_w + b.sum_h + b.w_design[0] + b.mom_y2[1], 0.0);
        EXPECT_EQ(b.name[0][0], '\0');
        EXPECT_EQ(kh_factor_of(*w, 1), 1.0);
      }
    }
  }
  // A third run clears what the second wrote: a sum cleared once is cleared again.
  ASSERT_EQ(tide_weights[0].weight[0].point[0].block[0], 0);
  reset_engine_tables();
  for (auto& row : eng.psf.f) row.fill(1.0);
  rectangle(0, 0, 0.0, -5.0, 2.0, 6.0, 20.0, 10.0, 20.0);
  tides(-9.0, -9.0);
  calc_wall_weight();
  for (int j = 0; j < kFactorSets; ++j) {
    const PointSum& p = tide_weights[0].weight[j].point[0];
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(p.block[0], -1);
    EXPECT_EQ(p.sum_w, 0.0);
  }
  // A sum no run wrote is left as zeros by the clear and reads as cleared.
  static WeightSum never_written;
  clear_weight_sum(never_written);
  EXPECT_EQ(never_written.points_made, 0);
  EXPECT_EQ(never_written.point[0].kh_factor, 0.0);
  EXPECT_EQ(kh_factor_of(never_written, 0), 1.0);
}

TEST_F(WallWeight, TablesBeyondTheirCapacityStopTheRunNamingTheBlock) {
  eng.block[3].type = 2;
  eng.block_label[3] = 2;
  PieceSet& set = wall_sets[0];
  EXPECT_EQ(stop_text([&] {
              for (int i = 0; i <= kSetPieces; ++i) {
                next_piece(set, 3).block = 3;
                ++set.count;
              }
            }),
            "ブロックC の重量計算の部材数が上限 (40) を超えます。\nデータを確認して下さい。");
  EXPECT_EQ(set.count, kSetPieces);
  EXPECT_NO_THROW(check_piece_elements(3, kPieceElements));
  EXPECT_EQ(stop_text([&] { check_piece_elements(3, kPieceElements + 1); }),
            "ブロックC の部材の要素数が上限 (2602) を超えます。\nデータを確認して下さい。");
  EXPECT_EQ(stop_text([&] { check_piece_lines(3, 301); }),
            "ブロックC の部材の分割線数が上限 (300) を超えます。\nデータを確認して下さい。");
  EXPECT_EQ(stop_text([&] {
              check_piece_elements(3, 100);
              check_piece_lines(3, 300);
            }),
            "");
}

// Every table at its capacity in use: 20 blocks (rectangles 1 x 1 m side by side from X 0
// on a bottom at 0, γt 18, γ' 10, γsat 20), 15 check points each relating all of them,
// every tide at R.W.L. +0.5, and two sequences in a row. By hand: each block weighs
// 0.5 x 18 above the R.W.L. and 0.5 x 20 below it, 19 kN/m, the carried sum at the last
// point 20 x 19 = 380; its buoyancy 0.5 x (20 - 10) = 5.0, 100.0 in all; the first point
// lists the 20 blocks, the others none.
TEST_F(WallWeight, EveryTableAtItsCapacityRunsTwiceAlike) {
  std::vector<int> all;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    rectangle(slot, slot, slot, 0.0, 1.0, 1.0, 18.0, 10.0, 20.0);
    all.push_back(slot);
  }
  for (int i = 0; i < kCheckPoints; ++i) {
    point(i, 0.0, 0.0, {});
    for (int slot : all) eng.check_point[i].related[slot] = 1;
  }
  ASSERT_EQ(eng.check_points_in_use(), kCheckPoints);
  tides(-1.0, 0.5);
  // By hand: each 1 x 1 block stands from 0 to 1, the sea below it and the R.W.L. at 0.5.
  // Its weight is 0.5 * 18 (wet, above 0.5) + 0.5 * 20 (saturated, below) = 19, its
  // buoyancy 0.5 * (20 - 10) = 5 (saturated less submerged, below 0.5). The pieces are
  // counted at the first point and carried to the others: 20 * 19 = 380, 20 * 5 = 100.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    calc_wall_weight();
    ASSERT_EQ(calc_buoyancy(), 0);
    EXPECT_EQ(wall_sets[0].count, kBlockSlots);
    const WeightSum& w = tide_weights[0].weight[0];
    EXPECT_EQ(w.point[0].count, kBlockSlots);
    EXPECT_EQ(w.point[kCheckPoints - 1].count, 0);
    EXPECT_NEAR(w.point[kCheckPoints - 1].sum_w, 380.0, 1e-9);
    for (int t = 0; t < kTides; ++t) {
      const WeightSum& b = tide_weights[t].buoyancy[0];
      EXPECT_EQ(buoyancy_sets[0][t].count, kBlockSlots);
      EXPECT_EQ(b.point[0].count, kBlockSlots);
      EXPECT_NEAR(b.point[kCheckPoints - 1].sum_w, 100.0, 1e-9);
    }
  }
}

}  // namespace
