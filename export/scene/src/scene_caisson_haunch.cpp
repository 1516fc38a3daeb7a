// Members 8-12 of the caisson and cellular block: the haunches in every cell (vertical in
// the four corners, horizontal along the floor, the corner pieces where they meet), then
// the footings on the sea and the land side.
#include "export_scene/scene_caisson.h"

namespace scene {

namespace {

// Adds the sloped pieces to the caisson body: triangular prisms and pyramids inside each cell,
// then the footings outside it. Look ties the script file and group name to the body's grey and
// opacity, so each call gives only geometry; it holds references and must not outlive them.
// EmitCaissonHaunches takes its positions from the CaissonFrame and changes nothing in it.
struct Look {
  SceneFile& f;
  const std::string& group;
  void Prism3(const ScenePoint& a, const ScenePoint& b, const ScenePoint& c, double depth,
              int16_t direction) const {
    WriteExtrude3x(f, a, b, c, depth, direction, kBodyGrey, kBodyGrey, kBodyGrey, 0, kBodyOpacity,
                   group);
  }
  void Prism4(const ScenePoint& a, const ScenePoint& b, const ScenePoint& c, const ScenePoint& d,
              double depth, int16_t direction) const {
    WriteExtrude4x(f, a, b, c, d, depth, direction, kBodyGrey, kBodyGrey, kBodyGrey, 0,
                   kBodyOpacity, group);
  }
  void Pyramid(const ScenePoint& p1, const ScenePoint& p2, const ScenePoint& p3,
               const ScenePoint& p4, const ScenePoint& p5) const {
    WritePyramidFaces(f, p1, p2, p3, p4, p5, kBodyGrey, kBodyGrey, kBodyGrey, 0, kBodyOpacity,
                      group);
  }
};

}  // namespace

void EmitCaissonHaunches(SceneFile& f, const CaissonFrame& k, const std::string& group) {
  const Look out{f, group};
  const double h = k.haunch, zf = k.zf;
  const double full = k.height - k.slab;
  // Equals the frame's hp when the partitions are lowered, so haunch and partition end at the same
  // height.
  const double lowered = k.height - k.slab - k.bandFromTop;

  f.Line("  //  垂直ハンチ");
  for (int i = 0; i < k.nx; ++i)
    for (int j = 0; j < k.ny; ++j) {
      const double xa = k.xa[i], ya = k.ya[j], w = k.cellWidth[i], l = k.cellLength[j];
      // True where that face of the cell is a partition and not an outer wall: with nx 3, column 0
      // has only highX, column 1 both, column 2 only lowX.
      const bool lowX = i > 0, highX = i<k.nx - 1, lowY = j> 0, highY = j < k.ny - 1;
      // A corner touching a partition stops below the band when the partitions do.
      auto depth = [&](bool a, bool b) { return k.lowersPartitions && (a || b) ? lowered : full; };
      // The four triangles start at the cell's corner and run counter-clockwise seen in x-y; keep
      // that order when changing a point.
      out.Prism3({xa, ya, zf}, {xa + h, ya, zf}, {xa, ya + h, zf}, depth(lowX, lowY), 0);
      out.Prism3({xa + w, ya, zf}, {xa + w, ya + h, zf}, {xa + w - h, ya, zf}, depth(lowY, highX),
                 0);
      out.Prism3({xa + w, ya + l, zf}, {xa + w - h, ya + l, zf}, {xa + w, ya + l - h, zf},
                 depth(highX, highY), 0);
      out.Prism3({xa, ya + l, zf}, {xa, ya + l - h, zf}, {xa + h, ya + l, zf}, depth(highY, lowX),
                 0);
    }

  // Same limit as the slab itself: without a slab there is no floor for these haunches to rest on.
  if (k.slab > 0.01) {
    f.Line("  //  水平ハンチ");
    for (int i = 0; i < k.nx; ++i)
      for (int j = 0; j < k.ny; ++j) {
        const double xa = k.xa[i], ya = k.ya[j], w = k.cellWidth[i], l = k.cellLength[j];
        // The four prisms go round the cell, each starting where the one before stops, which is
        // why the last two have negative depths. Each leaves h free at both ends for the corner
        // pieces: a 4 m cell with h 0.2 gets a 3.6 m prism.
        out.Prism3({xa + h, ya, zf + h}, {xa + h, ya + h, zf}, {xa + h, ya, zf}, w - 2 * h, 2);
        out.Prism3({xa + w, ya + h, zf + h}, {xa + w - h, ya + h, zf}, {xa + w, ya + h, zf},
                   l - 2 * h, 1);
        out.Prism3({xa + w - h, ya + l, zf + h}, {xa + w - h, ya + l - h, zf},
                   {xa + w - h, ya + l, zf}, -(w - 2 * h), 2);
        out.Prism3({xa, ya + l - h, zf + h}, {xa + h, ya + l - h, zf}, {xa, ya + l - h, zf},
                   -(l - 2 * h), 1);
      }
    f.Line("  //  隅角部ハンチ");
    // Each pyramid stands on the vertical haunch's sloping face, from the floor up to h, with its
    // tip on the floor at h from both walls. It closes the gap between the ends of two floor
    // haunches, and EmitCaissonFill narrows its lowest zone to the same four tips.
    for (int i = 0; i < k.nx; ++i)
      for (int j = 0; j < k.ny; ++j) {
        const double xa = k.xa[i], ya = k.ya[j], w = k.cellWidth[i], l = k.cellLength[j];
        // P1, P2 over K + h·v, P3, P4 over K + h·u, P5 = K + h·u + h·v on the floor.
        out.Pyramid({xa, ya + h, zf + h}, {xa, ya + h, zf}, {xa + h, ya, zf}, {xa + h, ya, zf + h},
                    {xa + h, ya + h, zf});
        out.Pyramid({xa + w - h, ya, zf + h}, {xa + w - h, ya, zf}, {xa + w, ya + h, zf},
                    {xa + w, ya + h, zf + h}, {xa + w - h, ya + h, zf});
        out.Pyramid({xa + w, ya + l - h, zf + h}, {xa + w, ya + l - h, zf},
                    {xa + w - h, ya + l, zf}, {xa + w - h, ya + l, zf + h},
                    {xa + w - h, ya + l - h, zf});
        out.Pyramid({xa + h, ya + l, zf + h}, {xa + h, ya + l, zf}, {xa, ya + l - h, zf},
                    {xa, ya + l - h, zf + h}, {xa + h, ya + l - h, zf});
      }
  }

  // Types 1 and 2 have footings on both sides, 3 and 4 on the left only, 6 and 7 on the right
  // only. Types 1, 3 and 6 slope over the haunch width fa, while 2, 4 and 7 slope over the whole
  // footing length.
  const int16_t t = k.footingType;
  const double X = k.refX, Y = k.refY, L = k.length;
  const double fl = k.footingLength, fh = k.footingHeight, fa = k.footingHaunch;
  if (t >= 1 && t <= 4) {
    f.Line("  //  フーチング左側");
    out.Prism4({X, 0, Y}, {X + fl, 0, Y}, {X + fl, 0, Y + fh}, {X, 0, Y + fh}, L, 1);
    if (t == 1 || t == 3)
      out.Prism3({X + fl - fa, 0, Y + fh}, {X + fl, 0, Y + fh}, {X + fl, 0, Y + fh + fa}, L, 1);
    else
      out.Prism3({X, 0, Y + fh}, {X + fl, 0, Y + fh}, {X + fl, 0, Y + fh + fa}, L, 1);
  }
  if (t == 1 || t == 2 || t == 6 || t == 7) {
    f.Line("  //  フーチング右側");
    // x0 already contains the left footing where there is one: with refX 0, footing 1 and width 10
    // the right footing starts at 11 for type 1 and at 10 for type 6.
    const double xl = k.x0 + k.width;
    out.Prism4({xl, 0, Y}, {xl + fl, 0, Y}, {xl + fl, 0, Y + fh}, {xl, 0, Y + fh}, L, 1);
    if (t == 1 || t == 6)
      out.Prism3({xl, 0, Y + fh}, {xl + fa, 0, Y + fh}, {xl, 0, Y + fh + fa}, L, 1);
    else
      out.Prism3({xl, 0, Y + fh}, {xl + fl, 0, Y + fh}, {xl, 0, Y + fh + fa}, L, 1);
  }
}

}  // namespace scene
