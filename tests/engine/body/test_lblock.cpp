// L-shaped counterfort block, shapes 1, 2 and 4: the body members, the counted shape of
// the counterfort below a level, the fill entries and their deductions.
#include <cstring>

#include "body_fixtures.h"
#include "engine_body/lblock_pieces.h"
#include "engine_control/settings.h"

namespace {

using namespace body_test;

class LBlock : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    keson_ = engine_settings.keson;
    engine_settings.keson = 1;
  }
  void TearDown() override {
    engine_settings.keson = keson_;
    BodyTest::TearDown();
  }

  // Shape 1: L 4.0, H 5.0, B 5.0, Tz 0.4, Tt 0.5, Tf 0.3, Lf 1.0, Hf 1.1, Sh 0.2, La 0.6,
  // Ha 0.5, Sa 0.2, n 2 at (0, -5); γa 24, γb 14. One fill layer of 4.5 m (the slab top
  // to the block top): γsat 20, γwet 18, γsub 10. So s = 2.6, v = 3.4, slab top -4.5.
  static LBlockPart& block(int slot = 0) {
    EngineBlock& e = eng.block[slot];
    e.type = 5;
    eng.block_label[slot] = slot;
    LBlockPart& b = e.lblock;
    b.name = "L型";
    b.lshape = 1;
    b.psf_class = 2;
    b.place_x = 0.0;
    b.place_y = -5.0;
    b.gamma = {24.0, 14.0, 0, 0, 0, 0};
    b.counterforts = 2;
    b.total_height = 5.0;
    b.bottom_slab = 0.5;
    b.rib_back_height = 1.1;
    b.footing_height = 0.5;
    b.total_depth = 4.0;
    b.front_wall = 0.4;
    b.rib_top_length = 1.0;
    b.footing_length = 0.6;
    b.total_width = 5.0;
    b.rib_thickness = 0.3;
    b.haunch_width = 0.2;
    b.footing_haunch = 0.2;
    layers(b, {{"裏込石", 4.5}});
    return b;
  }
  struct Layer {
    const char* name;
    double t;
  };
  static void layers(LBlockPart& b, std::initializer_list<Layer> list) {
    b.backfill_count = 0;
    for (const Layer& l : list) {
      const int i = b.backfill_count++;
      b.backfill_name[i] = l.name;
      b.backfill_thickness[i] = l.t;
      b.backfill_saturated[i] = 20.0;
      b.backfill_wet[i] = 18.0;
      b.backfill_submerged[i] = 10.0;
      b.backfill_psf_class[i] = 3;
    }
  }

  static PieceSet& build(double level, int clip, int* result = nullptr) {
    PieceSet& set = wall_sets[0];
    clear_piece_set(set);
    const int rc = build_block(0, set, level_line(level), clip);
    if (result) *result = rc;
    for (int p = 0; p < set.count; ++p) piece_weight(set.pieces[p]);
    return set;
  }
  // The nth element of the given name in a piece (nullptr when missing).
  static const WallElement* find(const WallPiece& p, const char* name, int nth = 0) {
    for (int i = 0; i < p.count; ++i)
      if (std::strcmp(p.element[i].name, name) == 0 && nth-- == 0) return &p.element[i];
    return nullptr;
  }
  static std::vector<std::string> names(const WallPiece& p) {
    std::vector<std::string> out;
    for (int i = 0; i < p.count; ++i) out.push_back(p.element[i].name);
    return out;
  }

  int keson_ = 1;
};

using Names = std::vector<std::string>;

TEST_F(LBlock, SelfWeightMembersOfTheExampleBlock) {
  struct Case {
    int keson;
    const char* name;
    double base, height, extent;
    int multiplier;
    double x, y;
  } cases[] = {
      // s = 4.0 - 0.4 - 1.0 = 2.6, v = 5.0 - 0.5 - 1.1 = 3.4.
      {1, "扶  壁  （三角）", 2.6, 3.4, 0.3, 2, 0.6 + 0.4 + 1.0 + 2.6 / 3,
       -5.0 + 0.5 + 1.1 + 3.4 / 3},
      {1, "扶  壁    （縦）", 1.0, 4.5, 0.3, 2, 1.5, -2.25},
      {1, "水平ハンチ縦断側", 0.2, 0.2, 3.6, 1, 1.0 + 0.2 / 3, -4.5 + 0.2 / 3},
      {1, "隅角部ハンチ    ", 0.2, 0.2, 0.2, 4, 1.125, -4.425},
      {0, "隅角部ハンチ    ", 0.2, 0.2, 0.2, 4, 1.067, -4.433},
      {1, "フーチングハンチ", 0.2, 0.2, 5.0, 1, 0.6 - 0.2 / 3, -4.5 + 0.2 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    block();
    engine_settings.keson = c.keson;
    const PieceSet& set = build(-2.5, 0);
    const WallElement* e = find(set.pieces[0], c.name);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->base, c.base, 1e-9);
    EXPECT_NEAR(e->height, c.height, 1e-9);
    EXPECT_NEAR(e->extent, c.extent, 1e-9);
    EXPECT_EQ(e->multiplier, c.multiplier);
    EXPECT_NEAR(e->x, r3(c.x), 1e-9);
    EXPECT_NEAR(e->y, r3(c.y), 1e-9);
    EXPECT_EQ(e->gamma, 24.0);
  }
  const PieceSet& set = build(-2.5, 0);
  EXPECT_EQ(names(set.pieces[0]),
            (Names{"底  版          ", "前  壁          ", "扶  壁    （縦）", "扶  壁  （三角）",
                   "扶  壁    （横）", "垂直ハンチ      ", "水平ハンチ横断側", "水平ハンチ縦断側",
                   "隅角部ハンチ    ", "フーチング      ", "フーチングハンチ"}));
  const WallPiece& body = set.pieces[0];
  EXPECT_STREQ(body.name, "L型");
  EXPECT_EQ(body.weight_kind, 2);
  EXPECT_EQ(body.is_fill, 0);
  EXPECT_EQ(body.mode, kModeMembers);
  EXPECT_EQ(body.length, 5.0);
}

// Hand calculation, γa 24, volumes r(b·h·e·n/d), weights r(V·γ):
//   slab 4·0.5·5 = 10 → 240; front wall 0.4·4.5·5 = 9 → 216; counterfort 1.0·4.5·0.3·2 =
//   2.7 → 64.8; triangle 2.6·3.4·0.3·2/2 = 2.652 → 63.648; lower 2.6·1.1·0.3·2 = 1.716 →
//   41.184; vertical haunches 0.2·4.5·0.2·4/2 = 0.36 → 8.64; horizontal 3.4·0.2·0.2·4/2 =
//   0.272 → 6.528; along the wall 0.2·0.2·3.6/2 = 0.072 → 1.728; corners 0.008·4/3 →
//   0.011 → 0.264; footing 0.6·0.5·5 = 1.5 → 36; footing haunch 0.2·0.2·5/2 = 0.1 → 2.4.
//   Sum 681.192 kN over B 5 → 136.238 kN/m.
// Fill of 4.5 m cut at -2.5 (block frame 2.5; k' = 1.6):
//   "-水上" 2.5 m at 18: box 3.6·2.5·5 = 45 → 810; counterfort Lt 1.0: 1.0·2.5·0.3·2 = 1.5
//   → 27; triangle Lb = r(1 + 2.6/3.4·2.5) = 2.912: 1.912·2.5·0.3·2/2 = 1.434 → 25.812;
//   vertical haunches 0.2·2.5·0.2·4/2 = 0.2 → 3.6. 810 - 56.412 = 753.588 → 150.718.
//   "-水中" 2.0 m at 20: Lt 2.912, Lb = min(r(1 + 2.6/3.4·4.5), 3.6) = 3.6, a 0.9, b 1.1;
//   box 36 → 720; counterfort 2.912·2·0.3·2 = 3.494 → 69.88; triangle 0.688·0.9·0.3·2/2 =
//   0.186 → 3.72; lower 0.688·1.1·0.3·2 = 0.454 → 9.08; vertical haunches 0.16 → 3.2;
//   horizontal 3.4·0.04·4/2 = 0.272 → 5.44; along 0.072 → 1.44; corners 0.011 → 0.22.
//   720 - 92.98 = 627.02 → 125.404.
TEST_F(LBlock, SelfWeightAgainstAHandCalculation) {
  block();
  const PieceSet& set = build(-2.5, 0);
  ASSERT_EQ(set.count, 3);
  EXPECT_NEAR(set.pieces[0].sum_weight, 681.192, 1e-9);
  EXPECT_NEAR(set.pieces[0].weight_per_m, 136.238, 1e-9);
  const WallPiece& dry = set.pieces[1];
  EXPECT_STREQ(dry.name, "裏込石-水上");
  EXPECT_EQ(dry.is_fill, 1);
  EXPECT_EQ(dry.weight_kind, 3);
  EXPECT_EQ(dry.infill_switch, 0);
  EXPECT_NEAR(dry.sum_weight, 753.588, 1e-9);
  EXPECT_NEAR(dry.weight_per_m, 150.718, 1e-9);
  const WallPiece& wet = set.pieces[2];
  EXPECT_STREQ(wet.name, "裏込石-水中");
  EXPECT_NEAR(wet.sum_weight, 627.02, 1e-9);
  EXPECT_NEAR(wet.weight_per_m, 125.404, 1e-9);
  EXPECT_EQ(names(wet), (Names{"裏込石-水中", "      扶壁   縦 ", "      扶壁  三角",
                               "      扶壁   横 ", "      垂直ハンチ", "    水平ハンチ横",
                               "    水平ハンチ縦", "    隅角部ハンチ"}));
  EXPECT_EQ(wet.element[1].divisor, -1);
  EXPECT_EQ(wet.element[7].divisor, -3);
}

// At -2.0: Lc = r(1.0 + 2.6/3.4·2.0) = 2.529, sc = 3.6 - 2.529 = 1.071, vc = -2.0 -
// (-5.0 + 0.5 + 1.1) = 1.4, hc = 1.1: the wall parts are 2.5 high, all at 24 - 14 = 10.
TEST_F(LBlock, BuoyancyFollowsTheSlopeOfTheCounterfort) {
  block();
  const PieceSet& set = build(-2.0, 1);
  const WallPiece& body = set.pieces[0];
  const WallElement* rib = find(body, "扶  壁    （縦）");
  const WallElement* tri = find(body, "扶  壁  （三角）");
  const WallElement* low = find(body, "扶  壁    （横）");
  ASSERT_TRUE(rib && tri && low);
  EXPECT_NEAR(rib->base, 2.529, 1e-9);
  EXPECT_NEAR(tri->base, 1.071, 1e-9);
  EXPECT_NEAR(tri->height, 1.4, 1e-9);
  EXPECT_NEAR(low->height, 1.1, 1e-9);
  for (const char* name : {"前  壁          ", "扶  壁    （縦）", "垂直ハンチ      "})
    EXPECT_NEAR(find(body, name)->height, 2.5, 1e-9) << name;
  for (int i = 0; i < body.count; ++i) EXPECT_EQ(body.element[i].gamma, 10.0);
  // Only the fill below the level, at γsat - γsub.
  ASSERT_EQ(set.count, 2);
  EXPECT_STREQ(set.pieces[1].name, "裏込石-水中");
  EXPECT_EQ(set.pieces[1].element[0].gamma, 10.0);
  EXPECT_NEAR(set.pieces[1].element[0].height, 2.5, 1e-9);
}

TEST_F(LBlock, BuoyancyLevelsAtTheEnds) {
  block();
  int rc = 0;
  EXPECT_EQ(build(-5.0 + 0.00005, 1, &rc).count, 0);
  EXPECT_EQ(rc, -1);
  EXPECT_EQ(build(-6.0, 1, &rc).count, 0);
  EXPECT_EQ(rc, -1);

  // At the slab top: the slab to the level and the footing, no fill.
  const PieceSet& at_slab = build(-4.5, 1, &rc);
  EXPECT_EQ(rc, 0);
  ASSERT_EQ(at_slab.count, 1);
  EXPECT_EQ(names(at_slab.pieces[0]),
            (Names{"底  版          ", "フーチング      ", "フーチングハンチ"}));
  EXPECT_NEAR(at_slab.pieces[0].element[0].height, 0.5, 1e-9);
  EXPECT_NEAR(at_slab.pieces[0].element[0].y, -4.75, 1e-9);
  // Below the slab top: the slab's height is the level's.
  const PieceSet& low = build(-4.8, 1);
  EXPECT_NEAR(low.pieces[0].element[0].height, 0.2, 1e-9);
  EXPECT_NEAR(low.pieces[0].element[0].y, -4.9, 1e-9);

  // Above the top: the whole block and every fill entry at γsat - γsub.
  block();
  layers(eng.block[0].lblock, {{"上層", 2.0}, {"下層", 2.5}});
  const PieceSet& all = build(1.0, 1);
  ASSERT_EQ(all.count, 3);
  EXPECT_EQ(all.pieces[0].count, 11);
  EXPECT_NEAR(all.pieces[0].sum_weight, 681.192 * 10.0 / 24.0, 0.01);  // rounded per row
  EXPECT_STREQ(all.pieces[1].name, "上層");
  EXPECT_STREQ(all.pieces[2].name, "下層");
  for (int p = 1; p < 3; ++p) EXPECT_EQ(all.pieces[p].element[0].gamma, 10.0);
}

TEST_F(LBlock, FillEntriesByTheLevel) {
  struct Case {
    const char* what;
    double level;
    int clip;
    Names pieces;
    std::vector<double> gamma, thickness;
  } cases[] = {
      {"inside the upper layer",
       -1.0,
       0,
       {"上層-水上", "上層-水中", "下層"},
       {18, 20, 20},
       {1.0, 1.0, 2.5}},
      {"inside, buoyancy", -1.0, 1, {"上層-水中", "下層"}, {10, 10}, {1.0, 2.5}},
      {"just below a boundary", -2.00005, 0, {"上層", "下層"}, {18, 20}, {2.0, 2.5}},
      {"just above a boundary", -1.99995, 0, {"上層", "下層"}, {18, 20}, {2.0, 2.5}},
      {"below the fill", -4.6, 0, {"上層", "下層"}, {18, 18}, {2.0, 2.5}},
      {"tsunami self-weight", 1000.0, 0, {"上層", "下層"}, {20, 20}, {2.0, 2.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    block();
    layers(eng.block[0].lblock, {{"上層", 2.0}, {"下層", 2.5}});
    const PieceSet& set = build(c.level, c.clip);
    ASSERT_EQ(set.count, 1 + static_cast<int>(c.pieces.size()));
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const WallPiece& p = set.pieces[1 + i];
      EXPECT_EQ(p.name, c.pieces[i]);
      EXPECT_EQ(p.element[0].gamma, c.gamma[i]);
      EXPECT_NEAR(p.element[0].height, c.thickness[i], 1e-9);
    }
  }
  // A 16-byte name has no room for the suffix.
  block();
  layers(eng.block[0].lblock, {{"裏込め材料ABCDEF", 4.5}});
  const PieceSet& set = build(-2.5, 0);
  ASSERT_EQ(set.count, 3);
  EXPECT_STREQ(set.pieces[1].name, "裏込め材料ABCDEF");
  EXPECT_STREQ(set.pieces[2].name, "裏込め材料ABCDEF");
}

// An entry ending inside the bottom haunches (level 0.1 above the slab top, below
// h' = 0.7): the part above takes the rows of zone 2 at its foot, the part below reaches
// the slab and alone carries the bottom haunches.
TEST_F(LBlock, EntryEndingInsideTheBottomHaunches) {
  block();
  const PieceSet& set = build(-4.4, 0);
  ASSERT_EQ(set.count, 3);
  EXPECT_EQ(names(set.pieces[1]), (Names{"裏込石-水上", "      扶壁   縦 ", "      扶壁  三角",
                                         "      扶壁   横 ", "      垂直ハンチ"}));
  EXPECT_EQ(names(set.pieces[2]),
            (Names{"裏込石-水中", "      扶壁   縦 ", "      垂直ハンチ", "    水平ハンチ横",
                   "    水平ハンチ縦", "    隅角部ハンチ"}));
  // Below the back face's top the counterfort runs its full length L - Tz.
  EXPECT_NEAR(set.pieces[2].element[1].base, 3.6, 1e-9);
}

TEST_F(LBlock, CounterfortShapes) {
  // Lf = L - Tz: no sloping edge, so neither the triangle nor the part below it.
  {
    block().rib_top_length = 3.6;
    const PieceSet& set = build(-2.5, 0);
    EXPECT_EQ(find(set.pieces[0], "扶  壁  （三角）"), nullptr);
    EXPECT_EQ(find(set.pieces[0], "扶  壁    （横）"), nullptr);
  }
  // Hf = 0: tapered; e = r(2.6 / 4.5 · 0.2) = 0.116, the second horizontal haunch a
  // pyramid of base e; the lowest fill entry has HP in place of Hz.
  {
    block().rib_back_height = 0.0;
    const PieceSet& set = build(-2.5, 0);
    const WallPiece& body = set.pieces[0];
    EXPECT_EQ(find(body, "扶  壁    （横）"), nullptr);
    const WallElement* first = find(body, "水平ハンチ横断側", 0);
    const WallElement* tip = find(body, "水平ハンチ横断側", 1);
    ASSERT_TRUE(first && tip);
    const double e = r3(2.6 / 4.5 * 0.2);
    EXPECT_NEAR(first->base, 4.0 - 0.4 - 0.2 - e, 1e-9);
    EXPECT_EQ(tip->divisor, 3);
    EXPECT_NEAR(tip->base, e, 1e-9);
    EXPECT_NEAR(tip->x, r3(0.6 + 4.0 - 5 * e / 8), 1e-9);
    const WallPiece& low = set.pieces[2];
    EXPECT_EQ(find(low, "      扶壁   横 "), nullptr);
    ASSERT_NE(find(low, "    水平ハンチ横", 1), nullptr);
    EXPECT_EQ(find(low, "    水平ハンチ横", 1)->divisor, -3);
  }
  // Hf = H - Tt: no slope (v = 0); the counterfort is a rectangle 3.6 long and 4.5 high,
  // below -2.0 it is 2.5 high; the fill deducts its full length.
  {
    block().rib_back_height = 4.5;
    const PieceSet& whole = build(-2.5, 0);
    const WallElement* rib = find(whole.pieces[0], "扶  壁    （縦）");
    ASSERT_NE(rib, nullptr);
    EXPECT_NEAR(rib->base, 3.6, 1e-9);
    EXPECT_NEAR(rib->height, 4.5, 1e-9);
    EXPECT_EQ(find(whole.pieces[0], "扶  壁  （三角）"), nullptr);
    EXPECT_NEAR(whole.pieces[1].element[1].base, 3.6, 1e-9);
    const PieceSet& wet = build(-2.0, 1);
    EXPECT_NEAR(find(wet.pieces[0], "扶  壁    （縦）")->height, 2.5, 1e-9);
    EXPECT_NEAR(find(wet.pieces[0], "扶  壁    （縦）")->base, 3.6, 1e-9);
  }
  // n = 0: no counterfort or counterfort haunch; the haunch along the wall runs over B.
  {
    block().counterforts = 0;
    const PieceSet& set = build(-2.5, 0);
    EXPECT_EQ(names(set.pieces[0]),
              (Names{"底  版          ", "前  壁          ", "水平ハンチ縦断側", "フーチング      ",
                     "フーチングハンチ"}));
    EXPECT_NEAR(find(set.pieces[0], "水平ハンチ縦断側")->extent, 5.0, 1e-9);
  }
}

TEST_F(LBlock, FootingShapes) {
  // Shape 2: the footing haunch spans the footing, its centroid at 2/3 of La.
  block().lshape = 2;
  const WallElement* h = find(build(-2.5, 0).pieces[0], "フーチングハンチ");
  ASSERT_NE(h, nullptr);
  EXPECT_NEAR(h->base, 0.6, 1e-9);
  EXPECT_NEAR(h->x, 0.4, 1e-9);
  EXPECT_NEAR(h->y, r3(-5.0 + 0.5 + 0.2 / 3), 1e-9);
  // Shape 4: no footing members; the editor stores La, Ha and Sa as 0.
  LBlockPart& b = block();
  b.lshape = 4;
  b.footing_length = b.footing_height = b.footing_haunch = 0.0;
  const WallPiece& body = build(-2.5, 0).pieces[0];
  EXPECT_EQ(find(body, "フーチング      "), nullptr);
  EXPECT_EQ(find(body, "フーチングハンチ"), nullptr);
  EXPECT_NEAR(find(body, "扶  壁    （縦）")->x, 0.4 + 0.5, 1e-9);
}

// Both phases reach the builder through the table: the self-weight once per tide at its
// R.W.L. (an L-shaped block's fill parts by the water), the buoyancy below a line.
TEST_F(LBlock, BothPhasesBuildTheBlock) {
  block();
  point(0, 0.0, -5.0, {0});
  tides(0.0, -2.5);
  eng.tide[1].rwl = 1.0;  // above the block: the layer is not split
  calc_wall_weight();
  EXPECT_EQ(one_set_for_all_tides, 0);
  EXPECT_EQ(wall_sets[0].count, 3);
  EXPECT_EQ(wall_sets[1].count, 2);
  EXPECT_NEAR(wall_sets[0].pieces[0].weight_per_m, 136.238, 1e-9);
  EXPECT_NEAR(wall_sets[0].pieces[1].weight_per_m, 150.718, 1e-9);
  EXPECT_EQ(tide_weights[0].weight[0].point[0].count, 3);

  PieceSet& set = buoyancy_sets[0][0];
  clear_piece_set(set);
  build_blocks_clipped(set, -1000.0, -2.0, 1000.0, -2.0, 0);
  ASSERT_EQ(set.count, 2);
  EXPECT_NEAR(set.pieces[0].element[2].base, 2.529, 1e-9);
  EXPECT_STREQ(set.pieces[1].name, "裏込石-水中");
}

}  // namespace
