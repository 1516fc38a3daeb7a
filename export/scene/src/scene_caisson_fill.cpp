// The cell fill of a caisson or cellular block, in its own group: every layer of every cell
// cut by the six fill levels into up to five zones, each written with the cell's outline in
// that zone (the plain outline with its corner chamfers, the band outline, and the
// outlines changing straight through the band's haunch and the floor haunch).
#include <array>
#include <cmath>

#include "export_scene/scene_blocks.h"
#include "export_scene/scene_caisson.h"
#include "geometry/fields.h"

namespace scene {

namespace {

struct P2 {
  double x, y;
};
using Outline = std::array<P2, 8>;

std::vector<ScenePoint> At(const Outline& o, double z) {
  std::vector<ScenePoint> v;
  for (const P2& p : o) v.push_back({p.x, p.y, z});
  return v;
}

void Append(std::vector<ScenePoint>& a, const std::vector<ScenePoint>& b) {
  a.insert(a.end(), b.begin(), b.end());
}

}  // namespace

void EmitCaissonFill(SceneFile& f, const model::CaissonPart& c, const CaissonFrame& k,
                     int16_t block_number, SceneGroupList& groups) {
  const double h = k.haunch;
  const bool slab = k.slab > 0.01;
  double level[6];
  level[0] = k.refY + k.height;
  level[1] = level[0] - k.bandFromTop;
  level[2] = level[1] - k.bandHeight;
  level[3] = level[2] - k.bandHaunchHeight;
  level[4] = slab ? k.refY + k.slab + h : k.refY + k.slab;
  level[5] = k.refY + k.slab;
  // An even code 2n: on level n; an odd code 2n − 1: inside zone n; 9 also below the floor.
  // Above the top (only a negative thickness gets there) the code is 0.
  auto code = [&](double e) {
    for (int n = 5; n >= 0; --n)
      if (std::fabs(e - level[n]) < 0.001) return 2 * n;
    if (e > level[0]) return 0;
    if (e < level[4]) return 9;
    if (e < level[3]) return 7;
    if (e < level[2]) return 5;
    if (e < level[1]) return 3;
    return 1;
  };

  const std::string group = OpenSceneGroup(f, groups, block_number, 1);
  f.Line();
  f.Line("  //  中詰材");
  const int layers =
      geometry::fields::Clamp(c.FillLayerCount, geometry::fields::Capacity(c.FillUnitWeightsWet));
  static constexpr int16_t kPalette[5][3] = {
      {237, 125, 29}, {255, 192, 0}, {248, 203, 173}, {255, 230, 153}, {198, 89, 17}};

  for (int i = 0; i < k.nx; ++i)
    for (int j = 0; j < k.ny; ++j) {
      const double xa = k.xa[i], ya = k.ya[j];
      const double xb = xa + k.cellWidth[i], yb = ya + k.cellLength[j];
      const double tL = k.tx0[i], tR = k.tx1[i], tN = k.ty0[j], tF = k.ty1[j];
      const Outline plain = {{{xa, ya + h},
                              {xa + h, ya},
                              {xb - h, ya},
                              {xb, ya + h},
                              {xb, yb - h},
                              {xb - h, yb},
                              {xa + h, yb},
                              {xa, yb - h}}};
      const Outline band = {{{xa + tL, ya + tN + h},
                             {xa + tL + h, ya + tN},
                             {xb - h - tR, ya + tN},
                             {xb - tR, ya + tN + h},
                             {xb - tR, yb - h - tF},
                             {xb - h - tR, yb - tF},
                             {xa + tL + h, yb - tF},
                             {xa + tL, yb - h - tF}}};
      const std::array<P2, 4> floor = {{{plain[1].x, plain[0].y},
                                        {plain[2].x, plain[3].y},
                                        {plain[5].x, plain[4].y},
                                        {plain[6].x, plain[7].y}}};
      // The haunch zones' outlines; without a height to divide by, the zone's lower one.
      auto zone3 = [&](double e) {
        if (k.bandHaunchHeight < 0.0001) return At(plain, e);
        Outline o;
        for (int v = 0; v < 8; ++v) {
          const P2 p = plain[v], q = band[v];
          o[v] = {(p.x - q.x) / k.bandHaunchHeight * (level[2] - e) + q.x,
                  (p.y - q.y) / k.bandHaunchHeight * (level[2] - e) + q.y};
        }
        return At(o, e);
      };
      auto zone5 = [&](double e) {
        Outline o;
        for (int v = 0; v < 8; ++v) {
          const P2 p = plain[v], q = floor[v / 2];
          o[v] = h < 0.0001 ? q
                            : P2{(q.x - p.x) / h * (level[4] - e) + p.x,
                                 (q.y - p.y) / h * (level[4] - e) + p.y};
        }
        return At(o, e);
      };

      double top = level[0];
      int others = 0;
      for (int n = 0; n < layers; ++n) {
        const double thickness = c.FillLayerThicknesses[n][i];
        const double bottom = top - thickness;
        const double w = c.FillUnitWeightsWet[n];
        int16_t r, g, b;
        if (w == 22.6) {
          r = g = b = 221;
        } else if (w == 24.0) {
          r = g = b = 192;
        } else {
          const int16_t* p = kPalette[others < 4 ? others : 4];
          r = p[0], g = p[1], b = p[2];
          ++others;
        }
        const int t = code(top), bc = code(bottom);
        auto extrude = [&](const std::vector<ScenePoint>& face, double depth) {
          WriteExtrudeXx(f, face, -depth, 0, r, g, b, 0, 1.0, group);
        };
        // A negative thickness (the editor never stores one) writes no piece.
        if (thickness >= 0) {
          if (t <= 1)
            extrude(At(plain, t == 1 ? top : level[0]), bc <= 2 ? thickness : top - level[1]);
          if (t <= 3 && bc >= 3) {
            const double depth = t == 3 ? (bc == 3 ? thickness : top - level[2])
                                        : (bc == 3 ? level[1] - bottom : level[1] - level[2]);
            extrude(At(band, t == 3 ? top : level[1]), depth);
          }
          if (t <= 5 && bc >= 5) {
            std::vector<ScenePoint> pts = t == 5 ? zone3(top) : At(band, level[2]);
            Append(pts, bc >= 6 ? At(plain, level[3]) : zone3(bottom));
            WriteConvexGeo(f, pts, r, g, b, 0, 1.0, group);
          }
          if (t <= 7 && bc >= 7) {
            const double depth = t == 7 ? (bc == 7 ? thickness : top - level[4])
                                        : (bc == 7 ? level[3] - bottom : level[3] - level[4]);
            extrude(At(plain, t == 7 ? top : level[3]), depth);
          }
          if (slab && t <= 9 && bc >= 9) {
            std::vector<ScenePoint> pts = t == 9 ? zone5(top) : At(plain, level[4]);
            if (bc == 10) {
              for (const P2& q : floor) pts.push_back({q.x, q.y, level[5]});
            } else {
              Append(pts, zone5(bottom));
            }
            WriteConvexGeo(f, pts, r, g, b, 0, 1.0, group);
          }
        }
        top = bottom;
      }
    }
}

}  // namespace scene
