// Cellular block pieces: the body rows by zone of the level, the slit deductions, the fill
// layers split at the water line, against hand calculations.
#include <cmath>
#include <string>

#include "body_fixtures.h"
#include "engine_body/caisson_pieces.h"

namespace {

using namespace body_test;

class CellularPieces : public BodyTest {
 protected:
  // 5 x 5 x 5 m on a bottom at -5.0, no footing, walls 0.5, one cell 4 x 4, γ 24.0 / 13.9,
  // one 5 m layer 砂 (wet 18, saturated 20, submerged 10), per metre over L.
  static CaissonPart& block() {
    EngineBlock& b = eng.block[0];
    b.type = 3;
    eng.block_label[0] = 0;
    b.caisson = CaissonPart{};
    CaissonPart& c = b.caisson;
    c.name = "セルラー";
    c.psf_class = 0;
    c.footing_kind = 5;
    c.place_x = 0.0;
    c.place_y = -5.0;
    c.height = c.width = c.length = 5.0;
    c.side_wall_across = c.side_wall_along = 0.5;
    c.partition_across = c.partition_along = 0.3;
    c.cells_across = c.cells_along = 1;
    c.cell_across[0] = c.cell_along[0] = 4.0;
    c.gamma = {24.0, 13.9, 0, 0, 0, 0};
    c.fill_count = 1;
    c.fill_name[0] = "砂";
    c.fill_thickness[0][0] = 5.0;
    c.fill_wet[0] = 18.0;
    c.fill_saturated[0] = 20.0;
    c.fill_submerged[0] = 10.0;
    c.fill_psf_class[0] = 2;
    c.fill_pullout[0] = 1;
    return c;
  }
  static const PieceSet& build(double level, int clip) {
    PieceSet& set = wall_sets[0];
    clear_piece_set(set);
    build_cellular(0, eng.block[0], set, level, clip);
    for (int i = 0; i < set.count; ++i) piece_weight(set.pieces[i]);
    return set;
  }
  static CaissonMemberList rows(double level, int clip) {
    CaissonMemberList l;
    CellCentres cc;
    list_cellular_members(0, level, clip, l, cc);
    return l;
  }
};

// The water line 2 m above the bottom (R.W.L. -3.0):
//   body: walls along 2 x 0.5 x 5 x 5 = 25, across 2 x 4 x 0.5 x 5 = 20: 45 x 24 / 5
//   = 216.000 kN/m (the partitions of one cell are left out);
//   砂-水上 4 x 4 x 3 = 48 x 18 / 5 = 172.800; 砂-水中 4 x 4 x 2 = 32 x 20 / 5 = 128.000;
//   all centred at 2.5; a set for each tide that is on.
TEST_F(CellularPieces, HandCalculatedBlockThroughTheWeightPhase) {
  block();
  ASSERT_EQ(make_block_shape(0), 0);
  lowest_block_level();
  point(0, 0.0, -5.0, {0});
  tides(-3.0, -3.0);
  tide_any = {1, 1, 0, 1};
  calc_wall_weight();
  EXPECT_EQ(one_set_for_all_tides, 0);
  for (int t = 0; t < kTides; ++t) {
    SCOPED_TRACE(t);
    const PieceSet& s = wall_sets[t];
    if (t == 2) {
      EXPECT_EQ(s.count, 0);
      continue;
    }
    ASSERT_EQ(s.count, 3);
    EXPECT_EQ(s.pieces[0].count, 2);
    EXPECT_STREQ(s.pieces[0].element[0].name, "側 壁   縦断側  ");
    EXPECT_STREQ(s.pieces[0].element[1].name, "側 壁   横断側  ");
    const char* names[3] = {"セルラー", "砂-水上", "砂-水中"};
    const double weights[3] = {216.0, 172.8, 128.0};
    for (int i = 0; i < 3; ++i) {
      EXPECT_STREQ(s.pieces[i].name, names[i]);
      EXPECT_NEAR(s.pieces[i].weight_per_m, weights[i], 1e-9);
      EXPECT_DOUBLE_EQ(s.pieces[i].xg, 2.5);
      EXPECT_EQ(s.pieces[i].mode, kModeMembers);
      EXPECT_EQ(s.pieces[i].is_fill, i > 0 ? 1 : 0);
    }
    EXPECT_STREQ(s.pieces[1].element[0].name, "砂-水上");
    EXPECT_EQ(s.pieces[1].infill_switch, 1);
    EXPECT_EQ(s.pieces[1].weight_kind, 2);
    EXPECT_NEAR(s.pieces[1].element[0].y, -5.0 + 2.0 + 1.5, 1e-12);  // centre of 2 to 5
    EXPECT_NEAR(tide_weights[t].weight[0].point[0].sum_w, 216.0 + 172.8 + 128.0, 1e-9);
  }
}

TEST_F(CellularPieces, FillLayersByWaterLine) {
  struct Case {
    const char* what;
    double wet, level;
    int clip;
    std::vector<std::string> names;
    std::vector<double> weights;  // per metre
  } cases[] = {
      // Equal wet and saturated: not split, 4 x 4 x 5 x 20 / 5.
      {"equal unit weights", 20.0, -3.0, 0, {"セルラー", "砂"}, {216.0, 320.0}},
      {"wholly below", 18.0, 1.0, 0, {"セルラー", "砂"}, {216.0, 320.0}},
      {"wholly above", 18.0, -5.0, 0, {"セルラー", "砂"}, {216.0, 288.0}},
      // Buoyancy 2 m deep: body 45 x 2/5 x 10.1 / 5 = 36.36; fill 32 x 10 / 5.
      {"buoyancy", 18.0, -3.0, 1, {"セルラー", "砂"}, {36.36, 64.0}},
      // The level at or below the bottom: no piece, not even the body.
      {"buoyancy below the bottom", 18.0, -5.0, 1, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    block().fill_wet[0] = k.wet;
    const PieceSet& s = build(k.level, k.clip);
    ASSERT_EQ(s.count, static_cast<int>(k.names.size()));
    for (int i = 0; i < s.count; ++i) {
      EXPECT_EQ(s.pieces[i].name, k.names[i]);
      EXPECT_NEAR(s.pieces[i].weight_per_m, k.weights[i], 1e-9);
    }
  }
  // The split names are cut to 23 bytes at a character boundary.
  block().fill_name[0] = "aあいうえおかきくけこ";  // 21 bytes
  EXPECT_STREQ(build(-3.0, 0).pieces[1].name, "aあいうえおかきくけこ-");
}

// Footing both sides Lf 1.0, hf 0.5, haunch 0.4; the level 0.3 above the footing top
// (e = 0.1 dry): ﾌｰﾁﾝｸﾞﾊﾝﾁ 1 a triangle 0.3 x 0.3 at hf + 0.1, ﾌｰﾁﾝｸﾞﾊﾝﾁ 2 a
// rectangle e x 0.3 at hf + 0.15; the walls 0.8 high; γ 10.1.
TEST_F(CellularPieces, BodyRowsByZone) {
  CaissonPart& c = block();
  c.footing_kind = 1;
  c.footing_width = 1.0;
  c.footing_height = 0.5;
  c.footing_haunch = 0.4;
  c.haunch_width = 0.2;
  CaissonMemberList l = rows(-5.0 + 0.8, 1);
  ASSERT_EQ(l.count, kCellularRows);
  EXPECT_STREQ(l.name[6], "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     ");
  EXPECT_STREQ(l.name[7], "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ");
  EXPECT_EQ(l.divisor[6], 2);
  EXPECT_EQ(l.divisor[7], 1);
  EXPECT_NEAR(l.width[6], 0.3, 1e-12);
  EXPECT_NEAR(l.height[6], 0.3, 1e-12);
  EXPECT_NEAR(l.y[6], 0.6, 1e-12);
  EXPECT_NEAR(l.width[7], 0.1, 1e-12);
  EXPECT_NEAR(l.y[7], 0.65, 1e-12);
  EXPECT_EQ(l.multiplier[7], 2);
  EXPECT_DOUBLE_EQ(l.x[7], 2.5 + 1.0);
  EXPECT_NEAR(l.height[0], 0.8, 1e-12);
  EXPECT_EQ(l.multiplier[4], 4);
  EXPECT_DOUBLE_EQ(l.gamma[0], 24.0 - 13.9);
  // Self-weight: the whole block at γ 24.0, the haunch under its plain name, rows 6 and
  // 7 (no dry part) with width hfh and 0.
  l = rows(-3.0, 0);
  EXPECT_STREQ(l.name[6], "フーチングハンチ");
  EXPECT_NEAR(l.height[0], 5.0, 1e-12);
  EXPECT_DOUBLE_EQ(l.gamma[0], 24.0);
  EXPECT_NEAR(l.width[6], 0.4, 1e-12);
  EXPECT_NEAR(l.width[7], 0.0, 1e-12);
  // In the footing (zone 3): rows 6 and 7 inactive, the footing 0.3 high.
  l = rows(-4.7, 1);
  EXPECT_EQ(l.multiplier[6], 0);
  EXPECT_EQ(l.multiplier[7], 0);
  EXPECT_NEAR(l.height[5], 0.3, 1e-12);
  // A sloped footing without haunch height: no 0 / 0, the haunch rows of width Lf and 0.
  c.footing_kind = 2;
  c.footing_haunch = 0.0;
  l = rows(-3.0, 0);
  EXPECT_NEAR(l.width[6], 1.0, 1e-12);
  EXPECT_NEAR(l.width[7], 0.0, 1e-12);
  for (int i = 0; i < kCellularRows; ++i) EXPECT_TRUE(std::isfinite(l.x[i] + l.y[i] + l.width[i]));
}

// side_walls 1 (sea side only): one long wall at tw/2, the cell after it, no land-side
// slit deduction; the sea-side slit tw x 1.0 x 2.0 (1.0 below the top) deducted at
// y = 5 - 1 - 2 + 1 = 3.0, with clip 1 at the level 3.0 above the bottom only its lower
// 1.0 (y 2.5). Slits across with no width are left out.
TEST_F(CellularPieces, OneSideWallAndSlits) {
  CaissonPart& c = block();
  c.side_walls = 1;
  for (int g : {0, 1, 3}) {
    c.slit[g].slit_on = 1;
    c.slit[g].depth = 1.0;
    c.slit[g].height = 2.0;
    c.slit[g].slit_width[0] = g == 3 ? 0.0 : 1.0;
  }
  CellCentres cc;
  CaissonMemberList l;
  list_cellular_members(0, -3.0, 0, l, cc);
  EXPECT_EQ(l.multiplier[0], 1);
  EXPECT_DOUBLE_EQ(l.x[0], 0.25);
  EXPECT_DOUBLE_EQ(cc.x[0], 0.5 + 2.0);
  EXPECT_NEAR(l.width[1], 4.5, 1e-12);  // W - tw
  EXPECT_EQ(l.multiplier[8], 0);        // land side: no wall there
  EXPECT_EQ(l.multiplier[9], 1);
  EXPECT_EQ(l.divisor[9], -1);
  EXPECT_NEAR(l.length[9], 1.0, 1e-12);
  EXPECT_NEAR(l.height[9], 2.0, 1e-12);
  EXPECT_NEAR(l.y[9], 3.0, 1e-12);
  EXPECT_EQ(l.multiplier[10], 0);
  list_cellular_members(0, -2.0, 1, l, cc);
  EXPECT_NEAR(l.height[9], 1.0, 1e-12);
  EXPECT_NEAR(l.y[9], 2.5, 1e-12);
  // By hand: wall along 0.5 x 5 x 5 = 12.5, across 2 x 4.5 x 0.5 x 5 = 22.5, the slit
  // 0.5 x 1.0 x 2.0 deducted: 34.0 m3.
  EXPECT_NEAR(build(-3.0, 0).pieces[0].sum_volume, 34.0, 1e-9);
}

// Cells along 4.0, 4.0, 3.5: lengths 4.0 twice and 3.5 once; the fill members carry 2 and
// 1, the haunch deductions 8 and 4, which (alike in size and height) merge into 12.
TEST_F(CellularPieces, EqualCellLengthsGroup) {
  const double lengths[3] = {4.0, 4.0, 3.5};
  double distinct[3];
  int counts[3], n = 0;
  group_equal_lengths(lengths, 3, distinct, counts, n);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(distinct[0], 4.0);
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(distinct[1], 3.5);
  EXPECT_EQ(counts[1], 1);

  CaissonPart& c = block();
  c.length = 0.5 * 2 + 0.3 * 2 + 11.5;
  c.cells_along = 3;
  c.cell_along = {4.0, 4.0, 3.5};
  c.haunch_width = 0.2;
  c.fill_wet[0] = 20.0;
  const WallPiece& f = build(-3.0, 0).pieces[1];
  ASSERT_EQ(f.count, 3);
  const int mult[3] = {2, 1, 12};
  const char* names[3] = {"砂", "", "      垂直ハンチ"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.element[i].multiplier, mult[i]);
    EXPECT_STREQ(f.element[i].name, names[i]);
  }
  EXPECT_DOUBLE_EQ(f.element[1].extent, 3.5);
  EXPECT_EQ(f.element[2].divisor, -2);
}

// Nine and ten cells across (cells 1 m wide, partitions 0.2, walls 0.5, one cell 4 m
// along, L 5.0, H 5.0, no footing, no haunch), the fill 5 m deep in the first eight cells:
//   walls along 2 x 0.5 x 5 x 5 = 25; across 2 x (W - 1) x 0.5 x 5; partitions along
//   (nx - 1) x 0.2 x 4 x 5 = 4 (nx - 1): ten cells W = 12.8: 25 + 59 + 36 = 120 m3,
//   x 24 / 5 = 576.000 kN/m; nine cells W = 11.6: 25 + 53 + 32 = 110 m3, 528.000 kN/m;
//   the fill of the eight cells, water 2 m above the bottom: above 8 x 1 x 4 x 3 = 96 m3
//   x 18 / 5 = 345.600, below 8 x 1 x 4 x 2 = 64 m3 x 20 / 5 = 256.000 kN/m, centred at
//   the mean of the cell centres 1.0 + 1.2 j (j 0-7): 5.2. Cells 9 and 10 hold no fill
//   (and, from the condition file, no width either).
TEST_F(CellularPieces, NineAndTenCellsAcrossFillTheFirstEight) {
  struct Case {
    int cells;
    double width, last_widths, body;
  } cases[] = {{10, 12.8, 0.0, 576.0}, {10, 12.8, 1.0, 576.0}, {9, 11.6, 1.0, 528.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.cells << " cells, the last " << k.last_widths);
    CaissonPart& c = block();
    c.cells_across = k.cells;
    c.width = k.width;
    c.partition_across = 0.2;
    for (int j = 0; j < k.cells; ++j) c.cell_across[j] = j < 8 ? 1.0 : k.last_widths;
    for (int j = 0; j < 8; ++j) c.fill_thickness[0][j] = 5.0;
    const PieceSet& s = build(-3.0, 0);
    ASSERT_EQ(s.count, 3);
    EXPECT_NEAR(s.pieces[0].weight_per_m, k.body, 1e-9);
    EXPECT_EQ(s.pieces[0].element[2].multiplier, k.cells - 1);
    const char* names[2] = {"砂-水上", "砂-水中"};
    const double weights[2] = {345.6, 256.0};
    for (int i = 0; i < 2; ++i) {
      const WallPiece& f = s.pieces[1 + i];
      EXPECT_STREQ(f.name, names[i]);
      EXPECT_NEAR(f.weight_per_m, weights[i], 1e-9);
      ASSERT_EQ(f.count, 1);
      EXPECT_EQ(f.element[0].multiplier, 8);  // the eight like cells merged
      EXPECT_NEAR(f.element[0].x, 5.2, 1e-12);
    }
  }
}

// The limits of the pieces still stop naming the block: three ten-cell blocks of eight
// layers, every layer split at the water line (cell 1 holds the layers in its top 0.8 m,
// above the water 1.0 below the top; cell 2 a first layer 1.5 m across the water and the
// rest below it), give 1 + 16 pieces each, past the 40 of a set in block C.
TEST_F(CellularPieces, TenCellsStillStopOnAFullSet) {
  CaissonPart& c = block();
  c.cells_across = 10;
  c.width = 12.8;
  c.partition_across = 0.2;
  for (int j = 0; j < 10; ++j) c.cell_across[j] = j < 8 ? 1.0 : 0.0;
  c.fill_count = 8;
  for (int i = 0; i < 8; ++i) {
    c.fill_name[i] = "砂" + std::to_string(i + 1);
    c.fill_wet[i] = 18.0;
    c.fill_saturated[i] = 20.0;
    c.fill_submerged[i] = 10.0;
    c.fill_thickness[i] = {};
    c.fill_thickness[i][0] = 0.1;
    c.fill_thickness[i][1] = i == 0 ? 1.5 : 0.4;
  }
  const EngineBlock one = eng.block[0];
  for (int slot : {1, 2}) {
    eng.block[slot] = one;
    eng.block_label[slot] = slot;
  }
  PieceSet& set = wall_sets[0];
  clear_piece_set(set);
  build_cellular(0, eng.block[0], set, -1.0, 0);
  EXPECT_EQ(set.count, 17);
  build_cellular(1, eng.block[1], set, -1.0, 0);
  EXPECT_EQ(stop_text([&] { build_cellular(2, eng.block[2], set, -1.0, 0); }),
            "ブロックC の重量計算の部材数が上限 (40) を超えます。\nデータを確認して下さい。");
  // A width below 0 stops as before, also for a cell past the eighth.
  c.cell_across[9] = -1.0;
  EXPECT_EQ(stop_text([] { build(-3.0, 0); }),
            "ブロックA の室の数または幅・長さに 0 以下の値があります。\nデータを確認して下さい。");
  c.cell_across[9] = 0.0;
  c.cells_across = 1;
  c.cell_along[0] = -1.0;
  EXPECT_EQ(stop_text([] { build(-3.0, 0); }),
            "ブロックA の室の数または幅・長さに 0 以下の値があります。\nデータを確認して下さい。");
}

}  // namespace
