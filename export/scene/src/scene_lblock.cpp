// The L-shaped block of the scene, shapes 1 (level footing), 2 (trapezoidal footing) and 4
// (no footing): slab, front wall, counterforts and haunches, the footing, then the
// backfill layers in the block's fill group. Shape 3 is in scene_lblock3.cpp.
#include "scene_lblock.h"

#include <cmath>

#include "export_scene/scene_blocks.h"
#include "geometry/fields.h"

namespace scene {

using namespace geometry::fields;

SceneColour BackfillColour(double w, int& others, const SceneColour (&palette)[5]) {
  // The comparison is exact, so a weight of 22.61 takes a palette colour. Greys leave others
  // untouched: weights 18, 22.6 and 19 give the first palette colour, the light grey and the
  // second palette colour.
  if (w == 22.6) return {221, 221, 221};
  if (w == 24.0) return {192, 192, 192};
  const SceneColour c = palette[others < 4 ? others : 4];
  ++others;
  return c;
}

bool EmitLBlockSolid(SceneFile& f, const model::BlockRecord& rec, int16_t block_number,
                     SceneGroupList& groups) {
  const model::LBlockPart& l = rec.LBlock;
  const std::string group = OpenSceneGroup(f, groups, block_number, 0);
  const int16_t grey = 192;
  const double op = 0.8;
  auto four = [&](ScenePoint a, ScenePoint b, ScenePoint c, ScenePoint d, double depth,
                  int16_t dir) {
    WriteExtrude4x(f, a, b, c, d, depth, dir, grey, grey, grey, 0, op, group);
  };
  auto three = [&](ScenePoint a, ScenePoint b, ScenePoint c, double depth, int16_t dir) {
    WriteExtrude3x(f, a, b, c, depth, dir, grey, grey, grey, 0, op, group);
  };

  const double Xr = l.ReferenceX, z0 = l.ReferenceY;
  const int n = l.CounterfortCount;
  const double H = TotalHeight(l), Tt = BaseSlabThickness(l), Hf = CounterfortBackHeight(l);
  const double Ha = FootingHeight(l), L = TotalDepth(l), Tz = FrontWallThickness(l);
  const double Lf = CounterfortTopLength(l), La = FootingLength(l), B = TotalWidth(l);
  const double Tf = CounterfortThickness(l), Sh = HaunchWidth(l), Sa = FootingHaunch(l);
  const double e = CounterfortOffset(l), g = CounterfortGap(l);
  const int16_t shape = l.ShapeType;

  // With a footing, the reference point is the footing's front end and the wall starts La behind
  // it; otherwise the wall starts at the reference itself.
  const double x0 = shape <= 2 ? Xr + La : Xr;
  const double zs = z0 + Tt;
  // With no upright back the counterfort's slope runs right down to the heel of the slab, which
  // changes how the haunches and the backfill end there.
  const bool triangular = std::fabs(Hf) < 0.0001;
  // Without a height above the slab the sloped back has no run to measure: no cut-back.
  const double Hc = H - Tt - Hf;
  // c is how far the sloped back recedes over the haunch height. With L = 4, Tz = Lf = 0.5, Hc = 6
  // and Sh = 0.2 it is 3 / 6 * 0.2 = 0.1, so at the haunch's top the counterfort stops 0.1 short
  // of the heel.
  const double c = triangular && std::fabs(Hc) >= 0.0001 ? (L - Tz - Lf) / Hc * Sh : 0;
  // Hands each counterfort's near face to member: with e = 1, Tf = 0.4 and g = 2 these are y = 1
  // and 3.4. A count of zero writes no members, though the headings remain.
  auto each = [&](auto member) {
    double y = e;
    for (int k = 0; k < n; ++k) {
      member(y);
      y = y + (Tf + g);
    }
  };

  f.Line("  //底版");
  four({x0, 0, z0}, {x0 + L, 0, z0}, {x0 + L, B, z0}, {x0, B, z0}, Tt, 0);
  f.Line("  //前壁");
  four({x0, 0, zs}, {x0 + Tz, 0, zs}, {x0 + Tz, B, zs}, {x0, B, zs}, H - Tt, 0);
  f.Line("  //扶壁縦");
  each([&](double yk) {
    four({x0 + Tz, yk, zs}, {x0 + Tz + Lf, yk, zs}, {x0 + Tz + Lf, yk + Tf, zs},
         {x0 + Tz, yk + Tf, zs}, H - Tt, 0);
  });
  f.Line("  //扶壁三角");
  each([&](double yk) {
    three({x0 + Tz + Lf, yk, zs + Hf}, {x0 + L, yk, zs + Hf}, {x0 + Tz + Lf, yk, z0 + H}, Tf, 1);
  });
  if (!triangular) {
    f.Line("  //扶壁横");
    each([&](double yk) {
      four({x0 + Tz + Lf, yk, zs}, {x0 + L, yk, zs}, {x0 + L, yk + Tf, zs},
           {x0 + Tz + Lf, yk + Tf, zs}, Hf, 0);
    });
  }
  f.Line("  //垂直ハンチ");
  each([&](double yk) {
    three({x0 + Tz, yk, zs}, {x0 + Tz, yk - Sh, zs}, {x0 + Tz + Sh, yk, zs}, H - Tt, 0);
    three({x0 + Tz, yk + Tf, zs}, {x0 + Tz + Sh, yk + Tf, zs}, {x0 + Tz, yk + Tf + Sh, zs}, H - Tt,
          0);
  });
  f.Line("  //水平ハンチ法平");
  auto along = [&](double ya, double depth) {
    three({x0 + Tz, ya, zs}, {x0 + Tz + Sh, ya, zs}, {x0 + Tz, ya, zs + Sh}, depth, 1);
  };
  // The wall haunch is interrupted at each counterfort by its thickness plus Sh on both sides,
  // where the corner pieces go. The second stretch is measured back from B and so relies on the
  // last counterfort ending at B - e.
  along(0, e - Sh);
  along(B - e + Sh, e - Sh);
  if (n == 2) along(e + Tf + Sh, g - 2 * Sh);
  f.Line("  //水平ハンチ法直");
  each([&](double yk) {
    // Starting Sh behind the wall leaves room for the corner piece, and taking off c stops the
    // full profile where the sloped back would cut into it.
    const double x = x0 + Tz + Sh, depth = L - Tz - Sh - c;
    three({x, yk, zs}, {x, yk - Sh, zs}, {x, yk, zs + Sh}, depth, 2);
    three({x, yk + Tf, zs}, {x, yk + Tf, zs + Sh}, {x, yk + Tf + Sh, zs}, depth, 2);
  });
  if (triangular) {
    f.Line("  //水平ハンチ法直B");
    each([&](double yk) {
      // Over the last c the haunch tapers to nothing: the apex sits at full height at xc, and its
      // edge down to the heel follows the counterfort's slope. Without this piece a gap would
      // remain at the heel.
      const double xc = x0 + L - c, xe = x0 + L;
      WriteFivePointFaces(f, {xc, yk, zs}, {xc, yk - Sh, zs}, {xe, yk - Sh, zs}, {xe, yk, zs},
                          {xc, yk, zs + Sh}, grey, grey, grey, 0, op, group);
      WriteFivePointFaces(f, {xc, yk + Tf + Sh, zs}, {xc, yk + Tf, zs}, {xe, yk + Tf, zs},
                          {xe, yk + Tf + Sh, zs}, {xc, yk + Tf, zs + Sh}, grey, grey, grey, 0, op,
                          group);
    });
  }
  f.Line("  //隅角部ハンチ");
  each([&](double yk) {
    // The corner piece has its rectangular base against the slanted face of the vertical haunch,
    // and its apex on the slab where the toes of the two horizontal haunches meet. The far side
    // lists the base in the opposite order, because mirroring would otherwise reverse its turn.
    const double xa = x0 + Tz, xb = x0 + Tz + Sh;
    WritePyramidFaces(f, {xb, yk, zs + Sh}, {xb, yk, zs}, {xa, yk - Sh, zs}, {xa, yk - Sh, zs + Sh},
                      {xb, yk - Sh, zs}, grey, grey, grey, 0, op, group);
    WritePyramidFaces(f, {xa, yk + Tf + Sh, zs + Sh}, {xa, yk + Tf + Sh, zs}, {xb, yk + Tf, zs},
                      {xb, yk + Tf, zs + Sh}, {xb, yk + Tf + Sh, zs}, grey, grey, grey, 0, op,
                      group);
  });
  if (shape == 1 || shape == 2) {
    f.Line("  //フーチング");
    four({Xr, 0, z0}, {Xr + La, 0, z0}, {Xr + La, 0, z0 + Ha}, {Xr, 0, z0 + Ha}, B, 1);
    // In shape 1 the triangle is a fillet with both legs Sa against the wall; in shape 2 it spans
    // the whole footing, rising by Sa over La.
    if (shape == 1)
      three({Xr + La - Sa, 0, z0 + Ha}, {Xr + La, 0, z0 + Ha}, {Xr + La, 0, z0 + Ha + Sa}, B, 1);
    else
      three({Xr, 0, z0 + Ha}, {Xr + La, 0, z0 + Ha}, {Xr + La, 0, z0 + Ha + Sa}, B, 1);
  }

  // The backfill: between the counterforts and the block's sides, behind the front wall.
  const std::string fill = OpenSceneGroup(f, groups, block_number, 1);
  f.Line();
  f.Line("  //中詰材");
  static constexpr SceneColour kPalette[5] = {
      {255, 230, 153}, {255, 192, 0}, {248, 203, 173}, {237, 125, 29}, {198, 89, 17}};
  // zh is the top of the horizontal haunches. Above it a layer has a constant plan and can be
  // extruded; below it the plan shrinks towards the slab, so hulls are used.
  const double xr = x0 + Tz, xe = x0 + L, zh = z0 + Tt + Sh;
  const double Lc = L - Tz - Lf, zk = z0 + H - Hc;
  const double e1 = e, e2 = g, ya = e1 + Tf, yb = e1 + Tf + e2;
  // Width of the fill behind the sloped back at height z: Lc at the top and 0 at zk. With Lc = 3
  // and Hc = 6 it is 2 at two below the top. It divides by Hc, but when Hc is zero zk equals the
  // top and the layers below never call it.
  auto w = [&](double z) { return Lc - Lc / Hc * (z0 + H - z); };
  const int layers = Clamp(l.FillLayerCount, Capacity(l.FillLayerThicknesses));
  int others = 0;
  double ZT = z0 + H;
  for (int i = 0; i < layers; ++i) {
    const double ZB = ZT - l.FillLayerThicknesses[i];
    // The extrusion goes down from ZT, hence the negative depth, and stops at the haunch top if
    // the layer reaches lower. With ZT = 1, ZB = 0 and zh = 0.7 the depth is -0.3.
    const double zb = zh > ZB ? zh : ZB;
    const double d = -(ZT - zb);
    const SceneColour col = BackfillColour(l.FillUnitWeightsWet[i], others, kPalette);
    auto xx = [&](std::vector<ScenePoint> p) {
      WriteExtrudeXx(f, p, d, 0, col.r, col.g, col.b, 0, op, fill);
    };
    auto hull = [&](std::vector<ScenePoint> p) {
      WriteConvexGeo(f, p, col.r, col.g, col.b, 0, op, fill);
    };
    // Side A from y = 0, side B mirrored from y = B.
    for (int side = 0; side < 2; ++side) {
      auto Y = [&](double y) { return side == 0 ? y : B - y; };
      xx({{xr, Y(0), ZT},
          {xr, Y(e1 - Sh), ZT},
          {xr + Sh, Y(e1), ZT},
          {xe, Y(e1), ZT},
          {xe, Y(0), ZT}});
      if (zh > ZB) {
        // The upper face repeats the prism's plan at zh; the lower one on the slab is drawn in by
        // Sh from wall and counterfort. It ends at zs rather than ZB, so a layer passing below zh
        // fills the whole haunch zone.
        hull({{xr, Y(0), zh},
              {xr, Y(e1 - Sh), zh},
              {xr + Sh, Y(e1), zh},
              {xe, Y(e1), zh},
              {xe, Y(0), zh},
              {xr + Sh, Y(0), zs},
              {xr + Sh, Y(e1 - Sh), zs},
              {xe, Y(e1 - Sh), zs},
              {xe, Y(0), zs}});
        // Fills the tetrahedron left above the tapered haunch end within the last c before the
        // heel.
        if (triangular)
          hull({{xe, Y(e1 - Sh), zs}, {xe, Y(e1), zs}, {xe, Y(e1), zh}, {xe - c, Y(e1), zh}});
      }
    }
    if (n == 2) {
      // The bay between two counterforts has haunches on both sides, so it is one outline with two
      // cut corners and needs no mirroring.
      xx({{xr + Sh, ya, ZT},
          {xr, ya + Sh, ZT},
          {xr, yb - Sh, ZT},
          {xr + Sh, yb, ZT},
          {xe, yb, ZT},
          {xe, ya, ZT}});
      if (zh > ZB) {
        hull({{xr, ya + Sh, zh},
              {xr + Sh, ya, zh},
              {xe, ya, zh},
              {xe, yb, zh},
              {xr + Sh, yb, zh},
              {xr, yb - Sh, zh},
              {xr + Sh, ya + Sh, zs},
              {xe, ya + Sh, zs},
              {xe, yb - Sh, zs},
              {xr + Sh, yb - Sh, zs}});
        if (triangular) {
          hull({{xe, ya + Sh, zs}, {xe, ya, zs}, {xe, ya, zh}, {xe - c, ya, zh}});
          hull({{xe, yb - Sh, zs}, {xe, yb, zs}, {xe, yb, zh}, {xe - c, yb, zh}});
        }
      }
    }
    // Behind the sloped back the fill also takes up the counterfort's own thickness, which the
    // side and middle bodies leave out. Layers wholly below zk have nothing to add there.
    if (ZT > zk) {
      const double wt = w(ZT), wb = w(ZB);
      double yk = e1;
      for (int k = 0; k < n; ++k) {
        // A layer crossing zk ends in a point at zk, since w would turn negative below it;
        // otherwise the piece is a trapezoid with widths wt and wb.
        if (zk > ZB)
          WriteExtrude3x(f, {xe, yk, ZT}, {xe - wt, yk, ZT}, {xe, yk, zk}, Tf, 1, col.r, col.g,
                         col.b, 0, op, fill);
        else
          WriteExtrude4x(f, {xe, yk, ZT}, {xe - wt, yk, ZT}, {xe - wb, yk, ZB}, {xe, yk, ZB}, Tf, 1,
                         col.r, col.g, col.b, 0, op, fill);
        yk = yk + (Tf + e2);
      }
    }
    // Layers are stacked downwards, so ZT may move only after every piece of this layer has been
    // written.
    ZT = ZB;
  }
  return true;
}

}  // namespace scene
