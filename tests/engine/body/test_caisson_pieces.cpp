// Caisson pieces: the member list, the fill members of a layer, the builder and the
// caisson through both phases, against hand calculations.
#include <cmath>
#include <string>
#include <vector>

#include "body_fixtures.h"
#include "engine_body/caisson_pieces.h"
#include "engine_control/settings.h"

namespace {

using namespace body_test;

class CaissonPieces : public BodyTest {
 protected:
  void SetUp() override {
    BodyTest::SetUp();
    engine_settings.keson = 1;
  }
  void TearDown() override {
    engine_settings.keson = 1;
    BodyTest::TearDown();
  }

  // W = L = H = 10.0 on a bottom at -10.0, slab 0.5, walls 0.4, nx x nz equal cells,
  // no haunches, no footing, γ 24.0 / 13.9, per metre over L (length_per_m 0).
  static CaissonPart& caisson(int nx = 1, int nz = 1) {
    EngineBlock& b = eng.block[0];
    b.type = 2;
    eng.block_label[0] = 0;
    b.caisson = CaissonPart{};
    CaissonPart& c = b.caisson;
    c.name = "ケーソン";
    c.footing_kind = 5;
    c.place_x = 0.0;
    c.place_y = -10.0;
    c.height = c.width = c.length = 10.0;
    c.bottom_slab = 0.5;
    c.side_wall_across = c.side_wall_along = 0.4;
    c.partition_across = c.partition_along = 0.2;
    c.cells_across = nx;
    c.cells_along = nz;
    for (int j = 0; j < nx; ++j) c.cell_across[j] = (9.2 - (nx - 1) * 0.2) / nx;
    for (int k = 0; k < nz; ++k) c.cell_along[k] = (9.2 - (nz - 1) * 0.2) / nz;
    c.gamma = {24.0, 13.9, 0, 0, 0, 0};
    return c;
  }
  static void layer(CaissonPart& c, int i, const char* name, double thickness, double sat,
                    double sub) {
    c.fill_count = std::max(c.fill_count, i + 1);
    c.fill_name[i] = name;
    for (int j = 0; j < c.cells_across; ++j) c.fill_thickness[i][j] = thickness;
    c.fill_saturated[i] = sat;
    c.fill_wet[i] = sat;
    c.fill_submerged[i] = sub;
    c.fill_psf_class[i] = 1;
  }
  static void band(CaissonPart& c, int lowered) {
    c.band_sw = 1;
    c.band_partition_lowered = lowered;
    c.band_depth = 1.0;
    c.band_height = 0.5;
    c.band_haunch = 0.3;
    c.band_side_width = c.band_partition_width = 0.2;
  }
  static CaissonMemberList members(double top, double bottom, CellCentres* out = nullptr) {
    CaissonMemberList list;
    CellCentres cc;
    list_caisson_members(0, list, top, bottom, cc);
    if (out) *out = cc;
    return list;
  }
  static MemberWorkList fill(int i) {
    CaissonMemberList list;
    CellCentres cc;
    list_caisson_members(0, list, eng.block[0].caisson.height, 0.0, cc);
    MemberWorkList w;
    list_caisson_fill(0, i, cc, 20.0, w);
    average_positions(w);
    return w;
  }
  static int find(const CaissonMemberList& l, const char* name, const char* note = nullptr) {
    for (int i = 0; i < l.count; ++i)
      if (std::string(l.name[i]) == name && (!note || std::string(l.note[i]) == note)) return i;
    return -1;
  }
  // The entries of a kind, in list order.
  static std::vector<MemberEntry> kind(const MemberWorkList& w, int k) {
    std::vector<MemberEntry> v;
    for (int i = 0; i < w.count; ++i)
      if (w.entry[i].member_kind == k) v.push_back(w.entry[i]);
    return v;
  }
  static const PieceSet& build(int clip, double level = 0.0) {
    PieceSet& set = wall_sets[0];
    clear_piece_set(set);
    build_caisson(0, eng.block[0], set, level, clip);
    for (int i = 0; i < set.count; ++i) piece_weight(set.pieces[i]);
    return set;
  }
};

// The hand-calculated caisson: W = L = H = 10.0, bottom -10.0, ts 0.5, tw = twL = 0.4, one
// cell 9.2 x 9.2, no haunches, footings both sides Lf 1.0 x hf 0.5, γ 24.0 / 13.9, one
// layer of 9.5 m (down to the slab top), γsat 20.0, γ' 10.0.
//   body: slab 10 x 10 x 0.5 = 50; walls along 2 x 0.4 x 10 x 9.5 = 76, across
//   2 x 9.2 x 0.4 x 9.5 = 69.92; footings 2 x 1.0 x 10 x 0.5 = 10: 205.920 m3,
//   x 24.0 / 10 m = 494.208 kN/m; fill 9.2 x 9.2 x 9.5 = 804.080 m3 x 20.0 / 10 = 1608.160;
//   both centred at Lf + W/2 = 6.000.
//   Buoyancy by member volume at R.W.L. +1.0 (the caisson wholly below):
//   205.920 x 10.1 / 10 = 207.979, 804.080 x 10.0 / 10 = 804.080: 1012.059 kN/m.
TEST_F(CaissonPieces, HandCalculatedCaissonThroughBothPhases) {
  CaissonPart& c = caisson();
  c.footing_kind = 1;
  c.footing_width = 1.0;
  c.footing_height = 0.5;
  c.partition_across = c.partition_along = 0.0;
  layer(c, 0, "中詰砂", 9.5, 20.0, 10.0);
  ASSERT_EQ(make_block_shape(0), 0);
  lowest_block_level();
  point(0, 0.0, -10.0, {0});
  tides(1.0, 1.0);
  eng.cond.caisson_buoyancy_mode = 1;
  calc_wall_weight();
  EXPECT_EQ(one_set_for_all_tides, 1);
  const PieceSet& set = wall_sets[0];
  ASSERT_EQ(set.count, 2);
  const WallPiece& body = set.pieces[0];
  ASSERT_EQ(body.count, 4);
  const char* names[4] = {"底  版          ", "側  壁    縦断側", "側  壁    横断側", "フーチング      "};
  const double volumes[4] = {50.0, 76.0, 69.92, 10.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(body.element[i].name, names[i]);
    EXPECT_NEAR(body.element[i].volume, volumes[i], 1e-9);
    EXPECT_DOUBLE_EQ(body.element[i].x, 6.0);
  }
  EXPECT_NEAR(body.sum_volume, 205.92, 1e-9);
  EXPECT_NEAR(body.weight_per_m, 494.208, 1e-9);
  EXPECT_DOUBLE_EQ(body.xg, 6.0);
  EXPECT_EQ(body.mode, kModeMembers);
  EXPECT_EQ(body.length, 10.0);
  const WallPiece& f = set.pieces[1];
  EXPECT_STREQ(f.name, "中詰砂");
  EXPECT_EQ(f.is_fill, 1);
  EXPECT_EQ(f.weight_kind, 1);
  EXPECT_NEAR(f.sum_volume, 804.08, 1e-9);
  EXPECT_NEAR(f.weight_per_m, 1608.16, 1e-9);
  EXPECT_DOUBLE_EQ(f.xg, 6.0);
  EXPECT_NEAR(tide_weights[0].weight[0].point[0].sum_w, 494.208 + 1608.16, 1e-9);

  ASSERT_EQ(calc_buoyancy(), 0);
  const PieceSet& b = buoyancy_sets[0][0];
  ASSERT_EQ(b.count, 2);
  EXPECT_EQ(b.pieces[0].mode, kModeMembers);
  EXPECT_NEAR(b.pieces[0].weight_per_m, 207.979, 1e-9);
  EXPECT_NEAR(b.pieces[1].weight_per_m, 804.08, 1e-9);
  EXPECT_NEAR(tide_weights[0].buoyancy[0].point[0].sum_w, 1012.059, 1e-9);
}

// One cell, no footing, no band, slab 0.5, hv = hh = 0.3 over the whole height: members
// 1-6 and 8-10; the partitions with multiplier 0 and no partition centre.
TEST_F(CaissonPieces, MemberListOfOneCell) {
  CaissonPart& c = caisson();
  c.haunch_width = c.haunch_height = 0.3;
  CellCentres cc;
  const CaissonMemberList l = members(10.0, 0.0, &cc);
  ASSERT_EQ(l.count, 9);
  const char* names[9] = {"底  版          ", "側  壁    縦断側", "側  壁    横断側",
                          "隔  壁    縦断側", "隔  壁    横断側", "垂直ハンチ      ",
                          "水平ハンチ縦断側", "水平ハンチ横断側", "隅角部ハンチ    "};
  const int mult[9] = {1, 2, 2, 0, 0, 4, 2, 2, 4}, div[9] = {1, 1, 1, 1, 1, 2, 2, 2, 3};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(l.name[i], names[i]);
    EXPECT_STREQ(l.note[i], "");
    EXPECT_EQ(l.multiplier[i], mult[i]);
    EXPECT_EQ(l.divisor[i], div[i]);
  }
  EXPECT_EQ(cc.xp, 0.0);
  EXPECT_DOUBLE_EQ(cc.xm, 5.0);  // tw + c/2 = 0.4 + 4.6
  // Walls from the slab top: 9.5 high centred at 0.5 + 4.75.
  EXPECT_DOUBLE_EQ(l.height[1], 9.5);
  EXPECT_DOUBLE_EQ(l.y[1], 5.25);
  // Slab haunches along: L - 2twL - 2hh = 8.6; across: W - 2tw - 2hh = 8.6; at ts + hh/3.
  EXPECT_NEAR(l.length[6], 8.6, 1e-12);
  EXPECT_NEAR(l.width[7], 8.6, 1e-12);
  EXPECT_NEAR(l.y[6], 0.6, 1e-12);
  // KESON 1: the corner haunch at ts + 3hh/8; KESON 0: ts + hh/3.
  EXPECT_NEAR(l.y[8], 0.5 + 3 * 0.3 / 8, 1e-12);
  engine_settings.keson = 0;
  EXPECT_NEAR(members(10.0, 0.0).y[8], 0.5 + 0.3 / 3, 1e-12);
}

TEST_F(CaissonPieces, MemberListByRangeAndFooting) {
  struct Case {
    const char* what;
    int footing;
    double top, bottom;
    int count;            // members
    double wall_h, wall_y;  // member 2 (side walls along)
    double foot_x, haunch_w, haunch_x;
  } cases[] = {
      // A lift below ts + hv = 0.8: no slab, no slab haunches; walls 0.7 from 0.
      {"lift below the slab haunch", 5, 0.7, 0.0, 5, 0.7, 0.35, 0, 0, 0},
      // A range above the slab top: no slab; walls 8.0 from 2.0.
      {"range above the slab", 5, 10.0, 2.0, 5, 8.0, 6.0, 0, 0, 0},
      // Sea side, level: footing at Lf/2, haunch hfh 0.3 wide at Lf - hfh/3.
      {"footing type 3", 3, 10.0, 0.0, 11, 9.5, 5.25, 0.5, 0.3, 1.0 - 0.1},
      // Land side, sloped: footing at W + Lf/2, haunch over Lf at W + Lf/3.
      {"footing type 7", 7, 10.0, 0.0, 11, 9.5, 5.25, 10.5, 1.0, 10.0 + 1.0 / 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CaissonPart& c = caisson();
    c.haunch_width = c.haunch_height = 0.3;
    c.footing_kind = k.footing;
    c.footing_width = 1.0;
    c.footing_height = 0.5;
    c.footing_haunch = 0.3;
    const CaissonMemberList l = members(k.top, k.bottom);
    ASSERT_EQ(l.count, k.count);
    const int wall = find(l, "側  壁    縦断側");
    ASSERT_GE(wall, 0);
    EXPECT_NEAR(l.height[wall], k.wall_h, 1e-12);
    EXPECT_NEAR(l.y[wall], k.wall_y, 1e-12);
    EXPECT_EQ(find(l, "底  版          ") >= 0, k.count == 11);
    if (k.footing == 5) continue;
    const int f = find(l, "フーチング      "), h = find(l, "フーチングハンチ");
    ASSERT_EQ(f, 9);
    ASSERT_EQ(h, 10);
    EXPECT_EQ(l.multiplier[f], 1);
    EXPECT_EQ(l.multiplier[h], 1);
    EXPECT_NEAR(l.x[f], k.foot_x, 1e-12);
    EXPECT_NEAR(l.width[h], k.haunch_w, 1e-12);
    EXPECT_NEAR(l.x[h], k.haunch_x, 1e-12);
    EXPECT_NEAR(l.y[h], 0.5 + 0.1, 1e-12);
  }
}

// Head band with lowered partitions, 2 x 2 cells: the partitions and all but four vertical
// haunches end ft = 1.0 below the top; "(隔壁部)" carries 4·2·2 - 4 = 12 of them.
// The corner pieces (band and partition widths alike) merge into one entry per kind:
// 16 A-pieces and 32 B-pieces of each, centred in plan at (W/2, L/2).
TEST_F(CaissonPieces, HeadBandLoweredPartitionsAndMergedCorners) {
  CaissonPart& c = caisson(2, 2);
  c.haunch_width = c.haunch_height = 0.3;
  band(c, 1);
  const CaissonMemberList l = members(10.0, 0.0);
  const int part = find(l, "隔壁  法平    ");
  ASSERT_GE(part, 0);
  EXPECT_NEAR(l.height[part], 9.5 - 1.0, 1e-12);
  const int vh = find(l, "垂直ハンチ    ", "              ");
  const int low = find(l, "垂直ハンチ    ", "      (隔壁部)");
  ASSERT_GE(vh, 0);
  ASSERT_EQ(low, vh + 1);
  EXPECT_EQ(l.multiplier[vh], 4);
  EXPECT_EQ(l.multiplier[low], 12);
  EXPECT_NEAR(l.height[low], 8.5, 1e-12);
  EXPECT_NEAR(l.y[low], 0.5 + 8.5 / 2, 1e-12);

  struct Corner {
    const char* name;
    const char* note;
    int divisor, multiplier;
    double height, y;
  } corners[4] = {
      {"鉢巻拡幅部    ", "       隅角部A", 1, 16, 0.5, 10.0 - 1.0 - 0.25},
      {"鉢巻拡幅部    ", "       隅角部B", 2, 32, 0.5, 10.0 - 1.0 - 0.25},
      {"鉢巻ハンチ    ", "       隅角部A", 2, 16, 0.3, 10.0 - 1.0 - 0.5 - 0.1},
      {"鉢巻ハンチ    ", "       隅角部B", 3, 32, 0.3, 10.0 - 1.0 - 0.5 - 3 * 0.3 / 8},
  };
  ASSERT_GE(l.count, 4);
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const int i = l.count - 4 + n;
    EXPECT_STREQ(l.name[i], corners[n].name);
    EXPECT_STREQ(l.note[i], corners[n].note);
    EXPECT_EQ(l.divisor[i], corners[n].divisor);
    EXPECT_EQ(l.multiplier[i], corners[n].multiplier);
    EXPECT_NEAR(l.height[i], corners[n].height, 1e-12);
    EXPECT_NEAR(l.y[i], corners[n].y, 1e-12);
    EXPECT_NEAR(l.x[i], 5.0, 1e-9);
    EXPECT_NEAR(l.z[i], 5.0, 1e-9);
  }
  // A-piece: √2·hh wide, (bs + bp)/√2 long.
  EXPECT_NEAR(l.width[l.count - 4], std::sqrt(2.0) * 0.3, 1e-12);
  EXPECT_NEAR(l.length[l.count - 4], 0.4 / std::sqrt(2.0), 1e-12);
}

// Fill layers of one cell 9.2 x 9.2 (cell centre X = 5.0), hv = hh = 0.3, slab top 0.5.
TEST_F(CaissonPieces, FillLayerCases) {
  const double hv = 0.3;
  struct Case {
    const char* what;
    std::vector<double> layers;  // thicknesses from the top; the last one is looked at
    double box_w, box_h, box_y;  // the fill box (kind 0)
    double haunch;               // vertical-haunch width (kind 1)
    int slab_haunches;           // entries of kinds 2-6
  } cases[] = {
      // Case 1: from H down to ts + hh: no slab haunch members.
      {"down to the slab haunch top", {9.2}, 9.2, 9.2, 0.8 + 4.6, hv, 0},
      // Case 4: down to the slab top: wedges of hh (kinds 2, 3) and the cube (kind 4).
      {"down to the slab top", {9.5}, 9.2, 9.5, 0.5 + 4.75, hv, 3},
      // Bottom inside the slab: weighed down to the slab top (as case 4).
      {"into the slab", {9.7}, 9.2, 9.5, 0.5 + 4.75, hv, 3},
      // Case 5, wholly in the slab haunch (0.7 to 0.6): the clear section at the top,
      // c - 2hv + 2(T - ts) = 9.0 wide, haunch T - ts = 0.2; wedges and corner A/B.
      {"inside the slab haunch", {9.3, 0.1}, 9.0, 0.1, 0.65, 0.2, 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CaissonPart& c = caisson();
    c.haunch_width = c.haunch_height = hv;
    for (std::size_t i = 0; i < k.layers.size(); ++i)
      layer(c, static_cast<int>(i), "砂", k.layers[i], 20.0, 10.0);
    const MemberWorkList w = fill(static_cast<int>(k.layers.size()) - 1);
    const auto box = kind(w, 0), vh = kind(w, 1);
    ASSERT_EQ(box.size(), 1u);
    ASSERT_EQ(vh.size(), 1u);
    EXPECT_NEAR(box[0].width, k.box_w, 1e-12);
    EXPECT_NEAR(box[0].length, k.box_w, 1e-12);
    EXPECT_NEAR(box[0].height, k.box_h, 1e-12);
    EXPECT_NEAR(box[0].y, k.box_y, 1e-12);
    EXPECT_NEAR(box[0].x, 5.0, 1e-12);
    EXPECT_EQ(box[0].divisor, 1);
    EXPECT_EQ(box[0].weight_kind, 1);
    EXPECT_EQ(box[0].gamma, 20.0);
    EXPECT_STREQ(box[0].name, "砂");
    EXPECT_NEAR(vh[0].width, k.haunch, 1e-12);
    EXPECT_EQ(vh[0].divisor, -2);
    EXPECT_EQ(vh[0].multiplier, 4);
    EXPECT_STREQ(vh[0].name, "      垂直ハンチ");
    EXPECT_EQ(w.count - 2, k.slab_haunches);
    if (k.slab_haunches == 3) {
      // Wedges (c - 2hv) x hh x hh, two per side, at ts + hh/3; the cube at ts + 3hv/8.
      const auto along = kind(w, 2), cube = kind(w, 4);
      ASSERT_EQ(along.size(), 1u);
      EXPECT_NEAR(along[0].width, 8.6, 1e-12);
      EXPECT_NEAR(along[0].height, 0.3, 1e-12);
      EXPECT_EQ(along[0].multiplier, 2);
      EXPECT_NEAR(along[0].y, 0.6, 1e-12);
      ASSERT_EQ(cube.size(), 1u);
      EXPECT_EQ(cube[0].divisor, -3);
      EXPECT_NEAR(cube[0].y, 0.5 + 3 * 0.3 / 8, 1e-12);
    }
  }
  // A layer whose top lies inside the slab adds nothing.
  CaissonPart& c = caisson();
  c.haunch_width = c.haunch_height = hv;
  layer(c, 0, "砂", 9.7, 20.0, 10.0);
  layer(c, 1, "砂", 0.2, 20.0, 10.0);
  EXPECT_EQ(fill(1).count, 0);
}

// Head band (Yt 9.0, Yb 8.5, Yh 8.2, bs = bp = 0.2, hbh 0.3), 2 x 1 cells 4.5 x 9.2.
TEST_F(CaissonPieces, FillLayerThroughTheHeadBand) {
  for (int lowered : {0, 1}) {
    SCOPED_TRACE(lowered);
    CaissonPart& c = caisson(2, 1);
    c.haunch_width = c.haunch_height = 0.3;
    band(c, lowered);
    // Case 22: from H down to the band haunch bottom Yh.
    layer(c, 0, "砂", 1.8, 20.0, 10.0);
    const MemberWorkList w = fill(0);
    const auto box = kind(w, 0);
    // Above the band 1.0 high: per cell 4.5 x 9.2 (x2), or one room (W - 2tw) x (L - 2twL).
    ASSERT_EQ(box.size(), 3u);
    EXPECT_NEAR(box[lowered ? 2 : 0].height, 1.0, 1e-12);
    EXPECT_NEAR(box[lowered ? 2 : 0].width, lowered ? 9.2 : 4.5, 1e-12);
    EXPECT_EQ(box[lowered ? 2 : 0].multiplier, lowered ? 1 : 2);
    EXPECT_NEAR(box[lowered ? 2 : 0].x, 5.0, 1e-12);
    // The cell below the band, Yh to Yb; inside the band, less the band on both sides.
    const MemberEntry& below = box[lowered ? 0 : 1];
    const MemberEntry& inside = box[lowered ? 1 : 2];
    EXPECT_NEAR(below.height, 0.3, 1e-12);
    EXPECT_NEAR(below.y, 8.35, 1e-12);
    EXPECT_NEAR(inside.width, 4.5 - 0.4, 1e-12);
    EXPECT_NEAR(inside.length, 9.2 - 0.4, 1e-12);
    EXPECT_NEAR(inside.height, 0.5, 1e-12);
    EXPECT_NEAR(inside.y, 8.75, 1e-12);
    // Band haunch sides: e = 0, s = hbh, wedges of the band width 0.2;
    // width c - 2hv - 2·0.2 = 3.5 at Yh + 2s/3 = 8.4, per cell front and back.
    const auto sides = kind(w, 9);
    ASSERT_EQ(sides.size(), 1u);
    EXPECT_NEAR(sides[0].width, 3.5, 1e-12);
    EXPECT_NEAR(sides[0].length, 0.2, 1e-12);
    EXPECT_NEAR(sides[0].y, 8.4, 1e-12);
    EXPECT_EQ(sides[0].multiplier, 4);
    EXPECT_STREQ(sides[0].note, "     水平 法直");
    EXPECT_EQ(kind(w, 11).size(), 1u);
    EXPECT_EQ(kind(w, 12).size(), 1u);
  }
  // Case 7: a layer from inside the band (8.8) to inside its haunch (8.35): the clear
  // section at the bottom c - 2bs + 2·e'·bs/hbh = 4.5 - 0.4 + 0.2 = 4.3 (e' = 0.15), and
  // the haunch slice from the bottom, e = 0.15, s = 0.15: width 4.5 - 0.6 - 2·0.1 - 2·0.1.
  CaissonPart& c = caisson(2, 1);
  c.haunch_width = c.haunch_height = 0.3;
  band(c, 0);
  layer(c, 0, "砂", 1.2, 20.0, 10.0);
  layer(c, 1, "砂", 0.45, 20.0, 10.0);
  const MemberWorkList w = fill(1);
  const auto box = kind(w, 0);
  ASSERT_EQ(box.size(), 2u);
  EXPECT_NEAR(box[1].width, 4.3, 1e-12);
  EXPECT_NEAR(box[1].height, 0.15, 1e-12);
  const auto sides = kind(w, 9);
  ASSERT_EQ(sides.size(), 1u);
  EXPECT_NEAR(sides[0].width, 3.5, 1e-12);
  EXPECT_NEAR(sides[0].y, 8.2 + 0.15 + 0.1, 1e-12);
  // A band without haunch height: no 0 / 0, no band haunch members.
  c.band_haunch = 0.0;
  layer(c, 0, "砂", 5.0, 20.0, 10.0);
  const MemberWorkList z = fill(0);
  for (int i = 0; i < z.count; ++i) {
    EXPECT_TRUE(std::isfinite(z.entry[i].width + z.entry[i].length + z.entry[i].x));
    EXPECT_LT(z.entry[i].member_kind, 9);
  }
}

TEST_F(CaissonPieces, BuilderPiecesAndUnitWeights) {
  // No fill: the body alone; length over L unless length_per_m is set.
  CaissonPart& c = caisson();
  EXPECT_EQ(build(0).count, 1);
  EXPECT_EQ(build(0).pieces[0].length, 10.0);
  c.length = 20.0;
  c.length_per_metre = 10.0;
  EXPECT_EQ(build(0).pieces[0].length, 10.0);

  // Clip 1: 24.0 - 13.9 = 10.1 on the body, 20.0 - 10.0 on the fill; the level changes
  // nothing (1000.0 gives the pieces of the R.W.L.).
  caisson();
  layer(c, 0, "砂", 9.5, 20.0, 10.0);
  const PieceSet& s = build(1);
  ASSERT_EQ(s.count, 2);
  for (int i = 0; i < s.pieces[0].count; ++i) EXPECT_DOUBLE_EQ(s.pieces[0].element[i].gamma, 10.1);
  for (int i = 0; i < s.pieces[1].count; ++i) EXPECT_DOUBLE_EQ(s.pieces[1].element[i].gamma, 10.0);
  const double at_rwl = build(0, -2.0).pieces[1].weight_per_m;
  const double body_rwl = wall_sets[0].pieces[0].weight_per_m;
  EXPECT_EQ(build(0, 1000.0).pieces[1].weight_per_m, at_rwl);
  EXPECT_EQ(wall_sets[0].pieces[0].weight_per_m, body_rwl);

  // Three cells filled to different depths: three vertical-haunch heights, the labels on
  // the first of each kind only (no band).
  caisson(3, 1);
  c.haunch_width = c.haunch_height = 0.3;
  layer(c, 0, "砂", 9.0, 20.0, 10.0);
  c.fill_thickness[0][1] = 8.0;
  c.fill_thickness[0][2] = 7.0;
  // A layer of no thickness keeps its empty piece.
  layer(c, 1, "空", 0.0, 20.0, 10.0);
  const PieceSet& t = build(0);
  ASSERT_EQ(t.count, 3);
  const WallPiece& f = t.pieces[1];
  ASSERT_EQ(f.count, 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(f.element[i].name, i == 0 ? "砂" : i == 3 ? "      垂直ハンチ" : "");
    EXPECT_EQ(f.element[i].divisor, i < 3 ? 1 : -2);
  }
  EXPECT_LT(f.element[3].volume, 0.0);
  EXPECT_EQ(t.pieces[2].count, 0);
  EXPECT_STREQ(t.pieces[2].name, "空");
}

TEST_F(CaissonPieces, InputErrorsAndLimitsStopNamingTheBlock) {
  caisson().cell_across[0] = 0.0;
  EXPECT_EQ(stop_text([] { build(0); }),
            "ブロックA の室の数または幅・長さに 0 以下の値があります。\nデータを確認して下さい。");
  CaissonPart& c = caisson();
  c.length = 0.0;
  EXPECT_EQ(stop_text([] { build(0); }), "ブロックA の延長 L が 0 です。\nデータを確認して下さい。");
}

// A caisson a user can enter: 10 x 10 cells all of other sizes and depths. Its fill gives
// 100 boxes cw_j x d_k x h_j and 10 vertical haunch deductions (4 a cell, hv x hv x h_j / 2,
// alike along the wall: 40 of them a row), 110 members where a list of 100 once stopped the
// run; by hand each member's volume as its row prints it (to 0.001, a half to the even
// digit, the rounding rule A of the condition file), summed:
// V = Σj Σk r(cw_j d_k h_j) − Σj r(40 hv² h_j / 2), the weight Σ r(20 V_i) over L = 10.
TEST_F(CaissonPieces, EveryCellOfItsOwnSizeIsWeighed) {
  CaissonPart& c = caisson(10, 10);
  c.haunch_width = c.haunch_height = 0.1;
  layer(c, 0, "砂", 5.0, 20.0, 10.0);
  for (int j = 0; j < 10; ++j) {
    c.cell_across[j] = 0.5 + 0.01 * j;
    c.cell_along[j] = 0.6 + 0.01 * j;
    c.fill_thickness[0][j] = 5.0 + 0.1 * j;
  }
  auto r = [](double v) {
    const double q = std::fabs(v) * 1000.0, whole = std::floor(q + 1e-9);
    const double n = std::fabs(q - whole - 0.5) < 1e-6 ? whole + std::fmod(whole, 2.0)
                                                      : std::floor(q + 0.5);
    return std::copysign(n / 1000.0, v);
  };
  double volume = 0.0, weight = 0.0;
  for (int j = 0; j < 10; ++j) {
    const double h = 5.0 + 0.1 * j;
    for (int k = 0; k < 10; ++k) {
      const double box = r((0.5 + 0.01 * j) * (0.6 + 0.01 * k) * h);
      volume += box;
      weight += r(box * 20.0);
    }
    const double haunches = -r(40 * 0.1 * 0.1 * h / 2);
    volume += haunches;
    weight += r(haunches * 20.0);
  }
  const PieceSet& set = build(0);
  ASSERT_EQ(set.count, 2);
  const WallPiece& f = set.pieces[1];
  EXPECT_EQ(f.count, 110);
  EXPECT_NEAR(f.sum_volume, volume, 1e-6);
  EXPECT_NEAR(f.weight_per_m, r(weight / 10.0), 1e-6);
  EXPECT_NEAR(volume, 181.217, 0.0005);  // the 181.21325 of the unrounded members, to 0.001 each
}

TEST(MergeMember, LikeMembersMergeAndLowOnesAreRefused) {
  MemberWorkList w;
  EXPECT_EQ(merge_member(w, make_member("a", "", 0, 1, 1, 1.0, 2.0, 0.00005, 0, 0, 0)), 1);
  EXPECT_EQ(w.count, 0);
  EXPECT_EQ(merge_member(w, make_member("a", "", 0, 1, 1, 1.0, 2.0, 3.0, 1.0, 0.5, 2.0)), 0);
  // Same sizes within 0.0001, another divisor: merged; another kind: a new entry.
  EXPECT_EQ(merge_member(w, make_member("b", "", 0, 2, 2, 1.00005, 2.0, 3.0, 3.0, 0.5, 4.0)), 0);
  EXPECT_EQ(merge_member(w, make_member("c", "", 1, 1, 1, 1.0, 2.0, 3.0, 3.0, 0.5, 4.0)), 0);
  ASSERT_EQ(w.count, 2);
  average_positions(w);
  EXPECT_EQ(w.entry[0].multiplier, 3);
  EXPECT_EQ(w.entry[0].merged, 2);
  EXPECT_DOUBLE_EQ(w.entry[0].x, 2.0);
  EXPECT_DOUBLE_EQ(w.entry[0].z, 3.0);
  EXPECT_STREQ(w.entry[0].name, "a");
  for (int i = 2; i < kWorkEntries; ++i)
    merge_member(w, make_member("d", "", 0, 1, 1, 1.0, 2.0, 3.0 + i, 0, 0, 0));
  EXPECT_EQ(merge_member(w, make_member("e", "", 0, 1, 1, 9.0, 9.0, 9.0, 0, 0, 0)), 2);
  EXPECT_EQ(merge_member(w, make_member("a", "", 0, 1, 1, 1.0, 2.0, 3.0, 0, 0.5, 0)), 0);
}

}  // namespace
