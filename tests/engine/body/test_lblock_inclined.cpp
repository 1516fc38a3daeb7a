// L-shaped block with the inclined front wall (shape 3): the sixteen members, the
// counterfort cut, the buoyancy by where the level lies, and the fill between the sloping
// back face and the back end.
#include <cmath>
#include <cstring>

#include "body_fixtures.h"
#include "engine_body/lblock_pieces.h"
#include "engine_control/settings.h"

namespace {

using namespace body_test;

struct P {
  double x, y;
};

double shoelace(std::initializer_list<P> pts) {
  std::vector<P> v(pts);
  double a = 0.0;
  for (size_t i = 0; i < v.size(); ++i) {
    const P u = v[i], w = v[(i + 1) % v.size()];
    a += u.x * w.y - w.x * u.y;
  }
  return std::fabs(a) / 2.0;
}

class LBlockInclined : public BodyTest {
 protected:
  // H 5.0, Tt 0.5, hv 0.7, L 4.0, Tz 0.4, Lz 0.5, B 3.0, Tf 0.4, Sh 0.2, cut Fa 0.8,
  // Fb 0.6, n 1, at (0, -5); γa 24, γb 14; fill layers 0.3, 2.0 and a last one whose
  // thickness (9.9) does not matter: it ends at the slab top.
  static LBlockPart& block(double Lz = 0.5) {
    EngineBlock& e = eng.block[0];
    e.type = 5;
    eng.block_label[0] = 1;
    LBlockPart& b = e.lblock;
    b.name = "傾斜L型";
    b.lshape = 3;
    b.psf_class = 1;
    b.place_x = 0.0;
    b.place_y = -5.0;
    b.gamma = {24.0, 14.0, 0, 0, 0, 0};
    b.counterforts = 1;
    b.total_height = 5.0;
    b.bottom_slab = 0.5;
    b.rib_back_height = 0.7;
    b.total_depth = 4.0;
    b.front_wall = 0.4;
    b.rib_top_length = Lz;
    b.total_width = 3.0;
    b.rib_thickness = 0.4;
    b.haunch_width = 0.2;
    b.footing_length = 0.8;
    b.footing_height = 0.6;
    b.backfill_count = 3;
    const char* names[] = {"上", "中", "下"};
    const double t[] = {0.3, 2.0, 9.9};
    for (int i = 0; i < 3; ++i) {
      b.backfill_name[i] = names[i];
      b.backfill_thickness[i] = t[i];
      b.backfill_saturated[i] = 20.0;
      b.backfill_wet[i] = 18.0;
      b.backfill_submerged[i] = 10.0;
      b.backfill_psf_class[i] = 3;
    }
    return b;
  }
  static PieceSet& build(double level, int clip) {
    PieceSet& set = wall_sets[0];
    clear_piece_set(set);
    build_block(0, set, level_line(level), clip);
    for (int p = 0; p < set.count; ++p) piece_weight(set.pieces[p]);
    return set;
  }
  static const WallElement* find(const WallPiece& p, const char* name, int nth = 0) {
    for (int i = 0; i < p.count; ++i)
      if (std::strcmp(p.element[i].name, name) == 0 && nth-- == 0) return &p.element[i];
    return nullptr;
  }
  // Sum of the volumes of the named elements of a piece (every match), divided by d.
  static double volume(const WallPiece& p, std::initializer_list<const char*> names, double d) {
    double v = 0.0;
    for (int i = 0; i < p.count; ++i)
      for (const char* n : names)
        if (std::strcmp(p.element[i].name, n) == 0) v += p.element[i].volume;
    return v / d;
  }

  // The geometry of the fixture, from the lean θ (tan θ = Lz / (H - hv)).
  struct Geo {
    double th, ct, st, tn;
    P P1, P2, P3, P4, P5, P6, P9, P12, P13, P14;
  };
  static Geo geo(double Lz = 0.5) {
    Geo g{};
    g.th = std::atan2(Lz, 5.0 - 0.7);
    g.ct = std::cos(g.th);
    g.st = std::sin(g.th);
    g.tn = std::tan(g.th);
    g.P1 = {0.0, 0.7};
    g.P2 = {Lz, 5.0};
    g.P3 = {Lz + 0.4 * g.ct, 5.0 - 0.4 * g.st};
    g.P4 = {Lz + 0.6 * g.ct, 5.0 - 0.6 * g.st};
    g.P5 = {4.0, g.P4.y};
    g.P6 = {4.0, 0.5};
    g.P9 = {g.P3.x - g.tn * (g.P3.y - 0.5), 0.5};
    g.P12 = {g.P3.x - 0.2 * g.tn * g.st, g.P3.y - 0.2 * g.tn * g.ct};
    g.P13 = {4.0 - 0.8, g.P5.y};
    g.P14 = {4.0, g.P5.y - 0.6};
    return g;
  }
};

const char* const kWall[] = {"前  壁  １      ", "前  壁  ２      ", "前  壁  ３      ",
                             "前  壁  ４      "};
const char* const kRib[] = {"扶  壁  四角    ", "扶  壁  三角１  ", "扶  壁  三角２  ",
                            "扶  壁  三角３  ", "扶  壁  四角２  "};

// The members add up to the sections they stand for (volumes rounded to 0.001 per
// member, so within a few thousandths): the front wall is the polygon (0, Tt), P9, P3,
// P2, P1; the counterfort P9, P6, P14, P13, P4, P3; the fill's gross prisms the area
// between the back face and the back end below P5.y, and their counterfort deductions
// the counterfort below P5.y.
TEST_F(LBlockInclined, MembersAndFillAddUpToTheSection) {
  block();
  const Geo g = geo();
  const PieceSet& set = build(-100.0, 0);
  const WallPiece& body = set.pieces[0];
  EXPECT_EQ(body.count, 16);
  EXPECT_STREQ(body.name, "傾斜L型");
  const double wall = shoelace({{0.0, 0.5}, g.P9, g.P3, g.P2, g.P1});
  EXPECT_NEAR(volume(body, {kWall[0], kWall[1], kWall[2], kWall[3]}, 3.0), wall, 0.004);
  const double rib = shoelace({g.P9, g.P6, g.P14, g.P13, g.P4, g.P3});
  EXPECT_NEAR(volume(body, {kRib[0], kRib[1], kRib[2], kRib[3], kRib[4]}, 0.4), rib, 0.01);
  EXPECT_NEAR(volume(body, {"底  版          "}, 3.0), 2.0, 1e-9);

  // Three fill pieces from P5.y down; the last ends at the slab top.
  ASSERT_EQ(set.count, 4);
  double gross = 0.0, deducted = 0.0;
  for (int p = 1; p < 4; ++p) {
    const WallPiece& f = set.pieces[p];
    EXPECT_EQ(f.is_fill, 1);
    EXPECT_EQ(f.element[0].gamma, 18.0);
    gross += volume(f, {f.name}, 3.0);
    deducted -= volume(
        f, {"      扶壁  三角", "      扶壁  四角", "     扶壁  三角1", "     扶壁  四角1"}, 0.4);
  }
  EXPECT_STREQ(set.pieces[1].name, "上");
  EXPECT_NEAR(set.pieces[3].element[0].height, g.P5.y - 0.3 - 2.0 - 0.5, 0.001);
  EXPECT_NEAR(gross, shoelace({g.P9, g.P6, g.P5, g.P12}), 0.005);
  EXPECT_NEAR(deducted, shoelace({g.P9, g.P6, g.P14, g.P13, g.P12}), 0.01);
  // Rows 5 and 6 where the entry straddles P14.y: the middle one.
  EXPECT_NE(find(set.pieces[2], "     扶壁  四角1"), nullptr);
  EXPECT_EQ(find(set.pieces[1], "     扶壁  四角1"), nullptr);
  // Only the last entry loses the bottom haunches.
  EXPECT_EQ(find(set.pieces[2], "    ハンチ隅角部"), nullptr);
  const WallElement* c = find(set.pieces[3], "    ハンチ隅角部");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->divisor, -3);
}

TEST_F(LBlockInclined, CornerHaunchIgnoresKeson) {
  const Geo g = geo();
  const double wh = 0.2 / g.ct;  // P8.x - P9.x: Sh along the slab under the lean
  for (int keson : {0, 1}) {
    block();
    const int saved = engine_settings.keson;
    engine_settings.keson = keson;
    const WallElement* c = find(build(-100.0, 0).pieces[0], "ハンチ隅角部    ");
    engine_settings.keson = saved;
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->x, r3(g.P9.x + 5 * wh / 8 + g.tn * 3 * 0.2 / 8), 1e-9);
    EXPECT_NEAR(c->y, r3(-5.0 + 0.5 + 3 * 0.2 / 8), 1e-9);
  }
}

TEST_F(LBlockInclined, SizesThatLeaveMembersOut) {
  // Lz = 0: the wall is vertical; the top triangles carry nothing, the fill wedges have
  // no base.
  {
    block(0.0);
    const PieceSet& set = build(-100.0, 0);
    for (const char* n : {"前  壁  ２      ", "扶  壁  三角２  ", "ハンチ前壁/扶壁2"}) {
      const WallElement* e = find(set.pieces[0], n);
      ASSERT_NE(e, nullptr) << n;
      EXPECT_EQ(e->volume, 0.0) << n;
    }
    EXPECT_EQ(set.pieces[1].element[0].base, 0.0);
    EXPECT_EQ(find(set.pieces[1], "      扶壁  三角")->base, 0.0);
  }
  // hv = Tt: no wall below the lean.
  {
    block().rib_back_height = 0.5;
    const WallPiece& body = build(-100.0, 0).pieces[0];
    EXPECT_EQ(find(body, kWall[2]), nullptr);
    EXPECT_EQ(find(body, kWall[3]), nullptr);
  }
  // No cut, and Fb = 0 with Fa > 0 as no cut as well: the counterfort's rectangle runs to
  // the back end; no fill entry deducts under a cut line.
  for (double fa : {0.0, 0.8}) {
    block();
    eng.block[0].lblock.footing_length = fa;
    eng.block[0].lblock.footing_height = 0.0;
    const Geo g = geo();
    const PieceSet& set = build(-100.0, 0);
    EXPECT_EQ(find(set.pieces[0], kRib[3]), nullptr);
    EXPECT_EQ(find(set.pieces[0], kRib[4]), nullptr);
    EXPECT_NEAR(find(set.pieces[0], kRib[0])->base, r3(4.0 - g.P12.x), 1e-9);
    for (int p = 1; p < set.count; ++p) {
      EXPECT_EQ(find(set.pieces[p], "     扶壁  三角1"), nullptr);
      EXPECT_EQ(find(set.pieces[p], "     扶壁  四角1"), nullptr);
    }
  }
}

TEST_F(LBlockInclined, BuoyancyByTheLevel) {
  const Geo g = geo();
  // At the slab top and below it: the slab alone, as high as the level.
  for (double lev : {0.5, 0.2}) {
    block();
    const PieceSet& set = build(-5.0 + lev, 1);
    ASSERT_EQ(set.count, 1);
    ASSERT_EQ(set.pieces[0].count, 1);
    EXPECT_STREQ(set.pieces[0].element[0].name, "底  版          ");
    EXPECT_NEAR(set.pieces[0].element[0].height, lev, 1e-9);
    EXPECT_NEAR(set.pieces[0].element[0].y, r3(-5.0 + lev / 2), 1e-9);
  }
  // Above the top: everything, concrete at 24 - 14, fill at 20 - 10.
  {
    block();
    const PieceSet& set = build(1.0, 1);
    ASSERT_EQ(set.count, 4);
    EXPECT_EQ(set.pieces[0].count, 16);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(set.pieces[p].element[0].gamma, 10.0);
  }
  // Between hv and P5.y (level 3.0): the top triangles are left out; the wall's face runs
  // from P1 to the level, its centroid midway between P1 and the back face at the level.
  {
    block();
    const WallPiece& body = build(-2.0, 1).pieces[0];
    for (const char* n : {"前  壁  ２      ", "扶  壁  三角２  ", "ハンチ前壁/扶壁2"})
      EXPECT_EQ(find(body, n), nullptr) << n;
    const WallElement* w = find(body, kWall[0]);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->height, r3((3.0 - 0.7) / g.ct), 1e-9);
    const double qx = g.P3.x - g.tn * (g.P3.y - 3.0);
    EXPECT_NEAR(w->x, r3(qx / 2), 1e-9);
    EXPECT_NEAR(w->y, r3(-5.0 + (0.7 + 3.0) / 2), 1e-9);
    EXPECT_NEAR(find(body, kRib[0])->height, 2.5, 1e-9);
    EXPECT_NEAR(find(body, kRib[0])->base, r3(4.0 - qx), 1e-9);  // the back face to L: no cut below
    EXPECT_EQ(find(body, kRib[3]), nullptr);
  }
  // Inside the cut (level between P14.y and P5.y): the cut triangle below the level.
  {
    block();
    const double lev = g.P14.y + 0.3;
    const WallPiece& body = build(-5.0 + lev, 1).pieces[0];
    const WallElement* t = find(body, kRib[3]);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->height, 0.3, 1e-9);
    EXPECT_NEAR(t->base, r3(0.8 * 0.3 / 0.6), 1e-9);
  }
  // Between P5.y and H: the members below the level by their part below it; the top
  // triangle of the counterfort is cut halfway up (3/4 of its area).
  {
    block();
    const double lev = (g.P5.y + g.P3.y) / 2;
    const WallPiece& body = build(-5.0 + lev, 1).pieces[0];
    EXPECT_EQ(find(body, kWall[1]), nullptr);  // wholly above
    ASSERT_NE(find(body, kRib[2]), nullptr);
    EXPECT_NEAR(find(body, kRib[2])->base, r3(0.2 * 0.75), 1e-9);
    EXPECT_NEAR(find(body, kRib[0])->height, r3(g.P5.y - 0.5), 1e-9);  // whole
  }
}

// Hand calculation: the vertical wall (Lz 0), no cut, hv = Tt + Sh = 0.7, the level
// 0.1 above the slab (lev 0.6, half the bottom haunch), concrete at 10, fill at 10.
// Body: wall triangles below hv cut halfway: 0.4·0.75 = 0.3 · 0.2 · 3 / 2 = 0.09 and
// 0.4·0.25 = 0.1 · 0.2 · 3 / 2 = 0.03 (together Tz·0.1·B); slab 4·0.5·3 = 6; counterfort
// 3.6 · 0.1 · 0.4 = 0.144; vertical haunches 0.2·0.1·0.2·2/2 = 0.004; bottom haunch prism
// 3/4: 3.4·0.75 = 2.55 · 0.2 · 0.2 · 2/2 = 0.102; haunch along the wall 3/4: 0.15 · 0.2 ·
// 2.2 / 2 = 0.033; corner pyramid 7/8: 0.175 · 0.2 · 0.2 · 2/3 = 0.00467 → 0.005.
// Sum 6.408 m3 → 64.08 kN. Fill "-水中" 0.1 m: soil 3.6·0.1·3 = 1.08 less the
// counterfort 0.144, the vertical haunches 0.004 and the bottom haunches below the level
// 0.102 + 0.033 + 0.005: 0.792 m3 → 7.92 kN.
TEST_F(LBlockInclined, BuoyancyInsideTheBottomHaunchAgainstAHandCalculation) {
  LBlockPart& b = block(0.0);
  b.footing_length = b.footing_height = 0.0;
  b.backfill_count = 1;
  b.backfill_thickness[0] = 4.5;
  const PieceSet& set = build(-4.4, 1);
  ASSERT_EQ(set.count, 2);
  EXPECT_NEAR(set.pieces[0].sum_weight, 64.08, 1e-9);
  EXPECT_EQ(find(set.pieces[0], kWall[0]), nullptr);  // dry
  EXPECT_STREQ(set.pieces[1].name, "上-水中");
  EXPECT_NEAR(set.pieces[1].sum_weight, 7.92, 1e-9);
}

TEST_F(LBlockInclined, OneCounterfortOnly) {
  block().counterforts = 2;
  const std::string text = stop_text([] { build(-100.0, 0); });
  EXPECT_NE(text.find("ブロックB "), std::string::npos) << text;
  EXPECT_NE(text.find("扶壁数"), std::string::npos) << text;
}

}  // namespace
