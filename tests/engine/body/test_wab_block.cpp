// Wave-absorbing block pieces: the apparent unit weights of a block given by its weight
// (type 4) and the layer volumes of a catalogue shape (type 8), by where the level lies.
#include "body_fixtures.h"

namespace {

using namespace body_test;

class WabBlock : public BodyTest {
 protected:
  // Type 4: W 60 kN, V 2.5 m3, B 2 x H 2 x L 1.5, lower left corner (0.5, -2), centroid 1.0
  // right of it and 1.0 up, held absolute as the data file holds it: (1.5, -1.0). γw 10.1.
  static void weight_block(int slot) {
    EngineBlock& b = eng.block[slot];
    b.type = 4;
    WaveBlockPart& w = b.wave;
    w.name = "消波";
    w.psf_class = 1;
    w.place_x = 0.5;
    w.place_y = -2.0;
    w.wab_piece_weight = 60.0;
    w.volume = 2.5;
    w.size_across = w.size_vertical = 2.0;
    w.size_along = 1.5;
    w.centroid_x = 1.5;
    w.centroid_y = -1.0;
  }
  // Type 8 at (30, -12), γ 23, γ' 13, L 1.5, of a shape 3 wide, 2 high, V 7.2, G (1.4, 0.9),
  // layer rows (level, volume, centroid x): (1, 3.6, 1.3), (2, 7.2, 1.4).
  static void catalogue_block(int slot, int centroid_mode, int facing) {
    EngineShoBlkShape& s = eng.sho_catalogue.entry[1];
    s.width = 3.0;
    s.height = 2.0;
    s.depth = 1.5;
    s.volume = 7.2;
    s.centroid_x = 1.4;
    s.centroid_y = 0.9;
    s.centroid_mode = centroid_mode;
    s.layer_count = 2;
    s.layer_height = {1.0, 2.0};
    s.layer_v = {3.6, 7.2};
    s.layer_gx = {1.3, 1.4};
    eng.sho_catalogue.count = 2;
    EngineBlock& b = eng.block[slot];
    b.type = 8;
    ShapeBlockPart& p = b.shape;
    p.name = "A-1";
    p.place_x = 30.0;
    p.place_y = -12.0;
    p.gamma = {23.0, 13.0, 0, 0, 0, 0};
    p.size_along = 1.5;
    p.shape_index = 1;
    p.facing = facing;
  }
  static const WallPiece& build(int slot, double level, int clip) {
    PieceSet& set = wall_sets[0];
    clear_piece_set(set);
    build_block(slot, set, level_line(level), clip);
    EXPECT_EQ(set.count, 1);
    piece_weight(set.pieces[0]);
    return set.pieces[0];
  }
};

TEST_F(WabBlock, LevelAgainstTheBlock) {
  struct Case {
    double level;
    LevelCase expected;
  } cases[] = {{0.0, LevelCase::Submerged},  {0.00005, LevelCase::Submerged},
               {-2.0, LevelCase::Dry},       {-1.99995, LevelCase::Dry},
               {3.0, LevelCase::Submerged},  {-1.0, LevelCase::Partly},
               {-5.0, LevelCase::Dry}};
  for (const Case& c : cases)
    EXPECT_EQ(classify_level(-2.0, 0.0, c.level), c.expected) << c.level;
}

// γa = r(60 / 6) = 10.0, γa' = r((60 - 10.1 * 2.5) / 6) = r(5.79166) = 5.792.
// Self-weight 2 * 2 * 10.0 = 40.0 kN/m (= W / L); submerged buoyancy 2 * 2 * 4.208 = 16.832.
TEST_F(WabBlock, BlockGivenByItsWeight) {
  weight_block(0);
  struct Case {
    int clip;
    double level;
    int elements;
    double height, weight;
  } cases[] = {
      {0, -1.0, 1, 2.0, 40.0},         // the whole block whatever the level
      {1, 0.0, 1, 2.0, 16.832},        // at its top: submerged
      {1, 4.0, 1, 2.0, 16.832},
      {1, -1.0, 1, 1.0, 2 * 1 * 4.208},  // half submerged: half the height
      {1, -2.0, 0, 0.0, 0.0},          // at its bottom: dry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const WallPiece& p = build(0, c.level, c.clip);
    EXPECT_EQ(eng.block[0].wave.gamma[0], 10.0);
    EXPECT_EQ(eng.block[0].wave.gamma[1], 5.792);
    ASSERT_EQ(p.count, c.elements);
    EXPECT_NEAR(p.weight_per_m, c.weight, 1e-9);
    EXPECT_EQ(p.weight_kind, 1);
    EXPECT_STREQ(p.name, "消波");
    if (c.elements == 0) continue;
    EXPECT_EQ(p.element[0].height, c.height);
    EXPECT_EQ(p.element[0].x, 1.5);  // the block's centroid in every case
    EXPECT_EQ(p.element[0].y, -1.0);
  }
}

// Weight per metre r(V / L * γ): self-weight r(7.2 / 1.5 * 23) = 110.4; below the level
// at γ - γ' = 10. Partly submerged volumes from the layer rows, interpolated from (0, 0)
// below the first row: d 0.5: 1.8; d 1.0: 3.6; d 1.5: 3.6 + 3.6 * 0.5 = 5.4.
TEST_F(WabBlock, CatalogueBlockByItsLayerVolumes) {
  struct Case {
    const char* what;
    int clip, centroid_mode, facing;
    double level;
    double volume, weight, x;
  } cases[] = {
      {"self-weight", 0, 1, 0, -11.5, 7.2, 110.4, 31.4},
      {"self-weight, right-facing", 0, 1, 1, -11.5, 7.2, 110.4, 31.6},
      {"submerged at its top", 1, 1, 0, -10.0, 7.2, 48.0, 31.4},
      {"below the first row, centroid fixed", 1, 0, 0, -11.5, 1.8, 12.0, 31.4},
      {"below the first row, centroid from the rows", 1, 1, 0, -11.5, 1.8, 12.0, 31.3},
      {"on a row", 1, 1, 0, -11.0, 3.6, 24.0, 31.3},
      {"between rows", 1, 1, 0, -10.5, 5.4, 36.0, 30.0 + r3(1.3 + 0.1 * 0.5)},
      {"between rows, right-facing", 1, 1, 1, -10.5, 5.4, 36.0, 30.0 + (3.0 - r3(1.35))},
      {"dry", 1, 1, 0, -12.0, 0.0, 0.0, 31.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    catalogue_block(2, c.centroid_mode, c.facing);
    const WallPiece& p = build(2, c.level, c.clip);
    ASSERT_EQ(p.count, 1);
    EXPECT_EQ(p.mode, kModeVolume);
    EXPECT_EQ(p.length, 1.5);
    EXPECT_NEAR(p.element[0].volume, c.volume, 1e-12);
    EXPECT_NEAR(p.weight_per_m, c.weight, 1e-9);
    EXPECT_NEAR(p.element[0].x, c.x, 1e-12);
    EXPECT_NEAR(p.element[0].y, -11.1, 1e-12);  // the whole shape's centroid height
  }
  // A dry block weighs nothing and is not listed at its check point.
  point(0, 30.0, -12.0, {2});
  static WeightSum sums;
  clear_weight_sum(sums);
  sum_point_weights(wall_sets[0], sums, -1, 0);
  EXPECT_EQ(sums.point[0].count, 0);
}

TEST_F(WabBlock, DivisionsWithoutAValueAreInputErrors) {
  weight_block(0);
  eng.block[0].wave.size_along = 0.0;
  EXPECT_EQ(stop_text([] { build_wab_block(0, wall_sets[0], 0.0, 0); }),
            "ブロックA の寸法 B×H×L が 0 です。\nデータを確認して下さい。");
  catalogue_block(2, 1, 0);
  eng.block_label[2] = 2;
  eng.sho_catalogue.entry[1].layer_height = {1.5, 1.0};
  EXPECT_EQ(stop_text([] { build_wab_layers(2, wall_sets[0], -11.5, 1); }),
            "ブロックC の消波ブロック形状の層の高さが下から順に増えていません。\n"
            "形状データを確認して下さい。");
  eng.sho_catalogue.entry[1].layer_count = 0;
  EXPECT_EQ(stop_text([] { build_wab_layers(2, wall_sets[0], -11.5, 1); }),
            "ブロックC の消波ブロック形状に層データがありません。\n形状データを確認して下さい。");
  // The self-weight needs no layer rows.
  clear_piece_set(wall_sets[0]);
  EXPECT_EQ(stop_text([] { build_wab_layers(2, wall_sets[0], -11.5, 0); }), "");
  EXPECT_EQ(wall_sets[0].count, 1);
}

}  // namespace
