// The L-shaped block of shape 3 (inclined front wall, one counterfort centred along the
// block, an optional cut-out at the counterfort's top heel corner): its members from the
// shared cross-section, then its backfill in the fill group.
#include <cmath>

#include "export_scene/scene_blocks.h"
#include "geometry/fields.h"
#include "geometry/lblock_section.h"
#include "scene_lblock.h"

namespace scene {

using namespace geometry::fields;

bool EmitLBlockVariant3(SceneFile& f, const model::BlockRecord& rec, int16_t block_number,
                        SceneGroupList& groups) {
  const model::LBlockPart& l = rec.LBlock;
  // The section is flat: its y values are used as heights in the scene, while the scene's y runs
  // along the block.
  const geometry::InclinedLBlockSection s =
      geometry::BuildInclinedLBlockSection(l, l.ReferenceX, l.ReferenceY);
  const double H = TotalHeight(l), Tt = BaseSlabThickness(l), Ha = CounterfortBackHeight(l);
  const double B = TotalWidth(l), Tf = CounterfortThickness(l), Sh = HaunchWidth(l);
  const double Fa = FootingLength(l), Fb = FootingHeight(l);
  const std::string group = OpenSceneGroup(f, groups, block_number, 0);
  // A section that cannot be built, or no backfill height above the slab: the block keeps
  // its two groups and gets no solid (the driver names it).
  const bool usable = s.built && std::fabs(H - Ha) >= 0.0001 && s.y[4] - s.y[10] > 0;
  // The usability test comes after the first group is opened, so both outcomes register two
  // groups. Its last condition also protects xh, which divides by z[4] - z[10].
  if (!usable) {
    OpenSceneGroup(f, groups, block_number, 1);
    f.Line("  //中詰材");
    return false;
  }
  const auto& x = s.x;
  const auto& z = s.y;
  // In this shape the footing's length and height serve as the size of the cut-out. Both must
  // exceed the tolerance; otherwise points 15 and 16 are not read and both fall back to point 5.
  const bool cut = Fa > 0.0001 && Fb > 0.0001;
  const double x15 = cut ? x[15] : x[5], z15 = cut ? z[15] : z[5];
  const double x16 = cut ? x[16] : x[5], z16 = cut ? z[16] : z[5];
  const double e = (B - Tf) / 2;
  // P places section point k at y. Q mixes the x of one section point with the height of another,
  // for corners the section doesn't hold itself.
  auto P = [&](int k, double y) { return ScenePoint{x[k], y, z[k]}; };
  auto Q = [&](int kx, double y, int kz) { return ScenePoint{x[kx], y, z[kz]}; };
  const int16_t g = 192;
  const double op = 0.8;
  auto four = [&](ScenePoint a, ScenePoint b, ScenePoint c, ScenePoint d, double depth,
                  int16_t dir) {
    WriteExtrude4x(f, a, b, c, d, depth, dir, g, g, g, 0, op, group);
  };
  auto three = [&](ScenePoint a, ScenePoint b, ScenePoint c, double depth, int16_t dir) {
    WriteExtrude3x(f, a, b, c, depth, dir, g, g, g, 0, op, group);
  };
  auto five = [&](ScenePoint a, ScenePoint b, ScenePoint c, ScenePoint d, ScenePoint q) {
    WriteFivePointFaces(f, a, b, c, d, q, g, g, g, 0, op, group);
  };
  // e and ef are the two faces of the counterfort. With B = 5 and Tf = 0.4 they lie at 2.3 and
  // 2.7, and what is left on either side is equal.
  const double ef = e + Tf;

  f.Line("  //鉛直ハンチ");
  // The wall leans, so the haunch between wall and counterfort isn't a straight extrusion; it is
  // given as the hull of its lower triangle (points 11 and 10) and its upper one (14 and 4).
  WriteConvexGeo(f, {P(11, e), P(11, e - Sh), P(10, e), P(14, e), P(14, e - Sh), P(4, e)}, g, g, g,
                 0, op, group);
  WriteConvexGeo(f, {P(11, ef + Sh), P(11, ef), P(10, ef), P(14, ef + Sh), P(14, ef), P(4, ef)}, g,
                 g, g, 0, op, group);
  f.Line("  //鉛直ハンチB");
  five(P(3, e), P(14, e), P(14, e - Sh), P(3, e - Sh), P(4, e));
  // The far side starts from the other end of the base edge, so that the mirrored faces keep their
  // turn. The other paired pieces follow the same rule.
  five(P(14, ef), P(3, ef), P(3, ef + Sh), P(14, ef + Sh), P(4, ef));
  f.Line("  //水平ハンチ法直");
  // The depth is a signed difference, so the haunch runs from point 6 to point 12 whichever of
  // them has the larger x.
  three(P(6, e), Q(6, e - Sh, 7), Q(6, e, 7), x[12] - x[6], 2);
  three(P(6, ef), Q(6, ef, 7), Q(6, ef + Sh, 7), x[12] - x[6], 2);
  f.Line("  //水平ハンチ法直B");
  // Between points 12 and 10 the haunch loses height: the base lies at the level of point 10 and
  // the apex is point 12 on the counterfort's face.
  five(Q(12, e, 10), P(10, e), P(10, e - Sh), Q(12, e - Sh, 10), P(12, e));
  five(P(10, ef), Q(12, ef, 10), Q(12, ef + Sh, 10), P(10, ef + Sh), P(12, ef));
  f.Line("  //水平ハンチ法平");
  three(P(11, 0), P(10, 0), P(9, 0), e - Sh, 1);
  // This stretch starts at ef + Sh and has the same length as the first, which brings it exactly
  // to B: with Sh = 0.2 the two cover 0 to 2.1 and 2.9 to 5.
  three(P(11, ef + Sh), P(10, ef + Sh), P(9, ef + Sh), e - Sh, 1);
  f.Line("  //隅角部ハンチ");
  WritePyramidFaces(f, P(9, e - Sh), P(11, e - Sh), Q(10, e, 11), Q(12, e, 9), Q(10, e - Sh, 11), g,
                    g, g, 0, op, group);
  WritePyramidFaces(f, Q(12, ef, 9), Q(10, ef, 11), P(11, ef + Sh), P(9, ef + Sh),
                    Q(10, ef + Sh, 11), g, g, g, 0, op, group);
  f.Line("  //底版");
  four(P(0, 0), P(8, 0), P(7, 0), Q(1, 0, 7), B, 1);
  // The equality is exact, so the smallest difference selects the wall in two parts. The
  // four-sided piece is the same either way; the second case adds the triangle on its edge from
  // point 1 to point 11.
  if (Tt == Ha) {
    f.Line("  //前壁");
    four(P(1, 0), P(2, 0), P(3, 0), P(11, 0), B, 1);
  } else {
    f.Line("  //前壁A");
    three(Q(1, 0, 11), P(1, 0), P(11, 0), B, 1);
    f.Line("  //前壁B");
    four(P(1, 0), P(2, 0), P(3, 0), P(11, 0), B, 1);
  }
  f.Line("  //扶壁A");
  // The leaning wall leaves a triangle between its back and the vertical through point 14; parts C
  // and D can then start from that vertical.
  three(P(11, e), P(14, e), Q(14, e, 11), Tf, 1);
  f.Line("  //扶壁B");
  three(P(3, e), P(14, e), P(4, e), Tf, 1);
  const ScenePoint p15{x15, e, z15}, p16{x16, e, z16};
  // With a cut-out the body is divided at x15: a rectangle up to there, then a piece whose top
  // slopes down from point 15 to point 16. Without one a single piece reaches point 5.
  if (cut) {
    f.Line("  //扶壁C");
    four(P(14, e), p15, {x15, e, z[7]}, Q(14, e, 7), Tf, 1);
    f.Line("  //扶壁D");
    four(p15, p16, P(7, e), {x15, e, z[7]}, Tf, 1);
  } else {
    f.Line("  //扶壁C");
    four(P(14, e), P(5, e), P(7, e), Q(14, e, 7), Tf, 1);
  }

  // The backfill beside the counterfort, behind the leaning wall, and in the cut.
  const std::string fill = OpenSceneGroup(f, groups, block_number, 1);
  f.Line("  //中詰材");
  // The colours are those of EmitLBlockSolid with the second and fourth exchanged, so sharing one
  // table would recolour the layers.
  static constexpr SceneColour kPalette[5] = {
      {255, 230, 153}, {237, 125, 29}, {248, 203, 173}, {255, 192, 0}, {198, 89, 17}};
  const double xe = x[5];
  // xb follows the back of the leaning wall through points 14 and 11, and xh the edge of the
  // vertical haunch on the counterfort through 4 and 10. With x 1 and 0.4 at heights 6 and 0, xb
  // at height 3 is 0.7.
  auto xb = [&](double zz) { return x[14] - (x[14] - x[11]) / (z[14] - z[11]) * (z[14] - zz); };
  auto xh = [&](double zz) { return x[4] - (x[4] - x[10]) / (z[4] - z[10]) * (z[4] - zz); };
  // Width of the cut-out at a height: Fa at z[5], shrinking to 0 at Fb below it. Fb may be zero,
  // so it must be called only when cut is set.
  auto w3 = [&](double zz) { return Fa - Fa / Fb * (z[5] - zz); };
  const int layers = Clamp(l.FillLayerCount, Capacity(l.FillLayerThicknesses));
  int others = 0;
  double ZT = z[4];
  for (int i = 0; i < layers; ++i) {
    const double ZB = ZT - l.FillLayerThicknesses[i];
    const SceneColour col = BackfillColour(l.FillUnitWeightsWet[i], others, kPalette);
    auto hull = [&](std::vector<ScenePoint> p) {
      WriteConvexGeo(f, p, col.r, col.g, col.b, 0, op, fill);
    };
    for (int side = 0; side < 2; ++side) {
      auto Y = [&](double y) { return side == 0 ? y : B - y; };
      // The upper five points are the layer's plan at ZT. Because the wall leans, the plan at the
      // bottom differs, so each layer is a hull of two plans rather than an extrusion.
      std::vector<ScenePoint> body = {{xb(ZT), Y(0), ZT},
                                      {xb(ZT), Y(e - Sh), ZT},
                                      {xh(ZT), Y(e), ZT},
                                      {xe, Y(e), ZT},
                                      {xe, Y(0), ZT}};
      // While the layer ends above the wall haunch, the lower plan is taken at ZB; otherwise it
      // stops at z[9] with the section's own points, and the next hull takes over from there.
      if (ZB > z[9])
        body.insert(body.end(), {{xb(ZB), Y(0), ZB},
                                 {xb(ZB), Y(e - Sh), ZB},
                                 {xh(ZB), Y(e), ZB},
                                 {xe, Y(e), ZB},
                                 {xe, Y(0), ZB}});
      else
        body.insert(body.end(), {{x[9], Y(0), z[9]},
                                 {x[9], Y(e - Sh), z[9]},
                                 {x[12], Y(e), z[9]},
                                 {xe, Y(e), z[9]},
                                 {xe, Y(0), z[9]}});
      hull(body);
    }
    if (ZB < z[6])
      for (int side = 0; side < 2; ++side) {
        auto Y = [&](double y) { return side == 0 ? y : B - y; };
        // From z[9] down to z[10] the plan draws in to x[10] and e - Sh, along the sloping haunch
        // faces. Both levels come from the section, not from ZT or ZB.
        hull({{x[9], Y(0), z[9]},
              {x[9], Y(e - Sh), z[9]},
              {x[12], Y(e), z[9]},
              {xe, Y(e), z[9]},
              {xe, Y(0), z[9]},
              {x[10], Y(0), z[10]},
              {x[10], Y(e - Sh), z[10]},
              {xe, Y(e - Sh), z[10]},
              {xe, Y(0), z[10]}});
      }
    // This wedge at the head, between points 14, 4 and 3, doesn't depend on the layer's heights,
    // so it is written once, in the first layer's colour.
    if (i == 0)
      for (int side = 0; side < 2; ++side) {
        auto Y = [&](double y) { return side == 0 ? y : B - y; };
        hull({{x[14], Y(0), z[14]},
              {x[14], Y(e - Sh), z[14]},
              {x[4], Y(e), z[14]},
              {x[4], Y(0), z[14]},
              {x[3], Y(0), z[3]},
              {x[3], Y(e - Sh), z[3]}});
      }
    // The cut-out is as thick as the counterfort and belongs to no side body. With Fa = 1 and Fb =
    // 2, a layer from z[5] to 0.5 below it is 1 wide at the top and 0.75 at the bottom; one
    // passing below z16 closes to a point there.
    if (cut && ZT > z16) {
      if (ZB >= z16)
        WriteExtrude4x(f, {xe, e, ZT}, {xe - w3(ZT), e, ZT}, {xe - w3(ZB), e, ZB}, {xe, e, ZB}, Tf,
                       1, col.r, col.g, col.b, 0, op, fill);
      else
        WriteExtrude3x(f, {xe, e, ZT}, {xe - w3(ZT), e, ZT}, {xe, e, z16}, Tf, 1, col.r, col.g,
                       col.b, 0, op, fill);
    }
    ZT = ZB;
  }
  return true;
}

}  // namespace scene
