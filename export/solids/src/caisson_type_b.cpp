// The caisson as a wire frame (KSN_XYZ_LINE_TYPEB.CSV) and as surface triangles
// (KSN_XYZ_POLYGON_TYPEB.CSV): every room with its haunches, head band and floor, the wall
// and partition tops, the two end faces with the footings, the long faces and the underside.
#include <array>
#include <cmath>

#include "caisson_mm.h"
#include "solid_writers.h"

namespace section_export {
namespace {

// Turns the caisson into edge lines for one file and surface triangles for another. WriteKsnTypeB
// scales the part, opens both files, has WriteRoom write each room's inner surfaces, then has
// WriteOutlineAndFaces add the wall tops, ends, long faces and underside from Outline's section.
// The two steps meet at shared borders: rooms write the tops of their own corner haunches, the
// outer step the strips left bare above lowered partitions. Shapes of no size are passed on and
// dropped by the writers, so one point scheme serves with or without band and footings. Triangles
// are wound so that their normals point out of the concrete.
struct Room {
  double X0, X1, Y0, Y1;
  bool partX0, partX1, partY0, partY1;
};

// Keeps references, so the dimensions and both files have to outlive it, and both files have to be
// open before anything is written.
class TypeB {
 public:
  TypeB(const CaissonMm& c, Csv3dFile& lines, Csv3dFile& faces) : c_(c), ln_(lines), pg_(faces) {}

  // Stacks six octagonal rings from the caisson top down to the floor haunch and joins each to the
  // next. A side on the first or last index is an outer wall, the others are partitions: with nx =
  // 3, room i = 1 has partitions on both x sides.
  void WriteRoom(int i, int j) {
    Room r{c_.X[i], c_.X[i] + c_.a[i], c_.Y[j], c_.Y[j] + c_.b[j], i > 0, i < c_.nx - 1, j > 0,
           j < c_.ny - 1};
    const double kT = c_.d, kH = c_.e, kN = c_.g;
    // With the band off both insets are 0, so the inset rings fall on the room's own outline.
    auto band = [&](bool partition) { return partition ? c_.q : c_.s; };
    // Ring rectangles and heights.
    struct Ring {
      double xa, xb, ya, yb, z;
    };
    const Ring room{r.X0, r.X1, r.Y0, r.Y1, 0};
    const Ring inset{r.X0 + band(r.partX0), r.X1 - band(r.partX1), r.Y0 + band(r.partY0),
                     r.Y1 - band(r.partY1), 0};
    // With H = 10000, d = 300, e = 500, g = 200, T = 600 and h = 200 the rings lie at 10000, 9700,
    // 9700, 9200, 9000 and 800. Rings 1 and 2 share a height, which makes the step between them
    // the flat top of the band.
    std::array<Ring, 6> rings{room, room, inset, inset, room, room};
    rings[0].z = c_.H;
    rings[1].z = c_.H - kT;
    rings[2].z = c_.H - kT;
    rings[3].z = c_.H - kT - kH;
    rings[4].z = c_.H - kT - kH - kN;
    rings[5].z = c_.T + c_.h;
    const double h = c_.h;
    std::array<std::array<Point3, 8>, 6> p;
    for (int k = 0; k < 6; ++k) {
      const Ring& g = rings[k];
      // The points run counterclockwise seen from above. Points 2k and 2k+1 end the chamfer of
      // corner k, 2k+1 and 2k+2 end a straight side; the index arithmetic below relies on this
      // numbering.
      p[k] = {Point3{g.xa, g.ya + h, g.z}, Point3{g.xa + h, g.ya, g.z},
              Point3{g.xb - h, g.ya, g.z}, Point3{g.xb, g.ya + h, g.z},
              Point3{g.xb, g.yb - h, g.z}, Point3{g.xb - h, g.yb, g.z},
              Point3{g.xa + h, g.yb, g.z}, Point3{g.xa, g.yb - h, g.z}};
    }
    const std::array<Point3, 4> dp{Point3{r.X0 + h, r.Y0 + h, c_.T}, Point3{r.X1 - h, r.Y0 + h, c_.T},
                                   Point3{r.X1 - h, r.Y1 - h, c_.T}, Point3{r.X0 + h, r.Y1 - h, c_.T}};
    const bool lowered = c_.lower;
    // With no depth above the band, rings 0 and 1 coincide at the top and both are left out.
    // Lowered partitions remove ring 0 for the whole room. A line down to the next ring follows
    // the upper ring's answer.
    auto drawn = [&](int k) {
      if (k <= 1 && std::fabs(kT) < 0.0001) return false;
      return !(k == 0 && lowered);
    };

    // (A) lines.
    for (int k = 0; k < 6; ++k) {
      if (!drawn(k)) continue;
      for (int q = 0; q < 8; ++q) WriteCsvLine(ln_, p[k][q], p[k][(q + 1) % 8]);
    }
    for (int q = 0; q < 8; ++q)
      for (int g = 0; g <= 4; ++g)
        if (drawn(g)) WriteCsvLine(ln_, p[g][q], p[g + 1][q]);
    // Both chamfer ends of a corner run to the same floor corner: points 4 and 5 both go to dp[2].
    for (int q = 0; q < 8; ++q) WriteCsvLine(ln_, p[5][q], dp[q / 2]);
    for (int k = 0; k < 4; ++k) WriteCsvLine(ln_, dp[k], dp[(k + 1) % 4]);

    // (B) triangles. A corner's two sides; a side's partition flag.
    const std::array<bool, 4> corner_partition{r.partX0 || r.partY0, r.partX1 || r.partY0,
                                               r.partX1 || r.partY1, r.partX0 || r.partY1};
    for (int k = 0; k < 4; ++k) {
      const int q = 2 * k;
      for (int g = 0; g <= 4; ++g) {
        // Above a lowered partition there is no concrete between H and H - d, so this corner is
        // skipped if either of its sides is a partition. WriteOutlineAndFaces closes the outer
        // wall beside it with its strips, so the two conditions have to change together.
        if (g == 0 && lowered && corner_partition[k]) continue;
        WriteCsvTriangle(pg_, p[g][q], p[g][q + 1], p[g + 1][q + 1]);
        WriteCsvTriangle(pg_, p[g + 1][q + 1], p[g + 1][q], p[g][q]);
      }
    }
    const struct {
      int a, b;
      bool partition;
    } sides[4] = {{1, 2, r.partY0}, {3, 4, r.partX1}, {5, 6, r.partY1}, {7, 0, r.partX0}};
    for (const auto& s : sides)
      for (int g = 0; g <= 4; ++g) {
        if (g == 0 && lowered && s.partition) continue;
        WriteCsvTriangle(pg_, p[g][s.a], p[g][s.b], p[g + 1][s.b]);
        WriteCsvTriangle(pg_, p[g + 1][s.b], p[g + 1][s.a], p[g][s.a]);
      }
    for (int k = 0; k <= 2; ++k) {
      WriteCsvTriangle(pg_, p[5][2 * k + 1], p[5][2 * k + 2], dp[k + 1]);
      WriteCsvTriangle(pg_, dp[k + 1], dp[k], p[5][2 * k + 1]);
    }
    // The fourth side wraps from point 7 to point 0, which the index 2k + 2 in the loop above
    // would not reach.
    WriteCsvTriangle(pg_, p[5][7], p[5][0], dp[0]);
    WriteCsvTriangle(pg_, dp[0], dp[3], p[5][7]);
    for (int k = 0; k < 4; ++k) WriteCsvTriangle(pg_, p[5][2 * k], p[5][2 * k + 1], dp[k]);
    WriteCsvTriangle(pg_, dp[0], dp[1], dp[2]);
    WriteCsvTriangle(pg_, dp[2], dp[3], dp[0]);
    // Fills the triangle between the square room corner and the chamfer, which the wall and
    // partition tops below leave open. It drops to H - d under the same condition that skips the
    // corner's upper faces.
    auto top = [&](int k) { return lowered && corner_partition[k] ? c_.H - kT : c_.H; };
    WriteCsvTriangle(pg_, {r.X0, r.Y0, top(0)}, {r.X0 + h, r.Y0, top(0)}, {r.X0, r.Y0 + h, top(0)});
    WriteCsvTriangle(pg_, {r.X1, r.Y0, top(1)}, {r.X1, r.Y0 + h, top(1)}, {r.X1 - h, r.Y0, top(1)});
    WriteCsvTriangle(pg_, {r.X1, r.Y1, top(2)}, {r.X1 - h, r.Y1, top(2)}, {r.X1, r.Y1 - h, top(2)});
    WriteCsvTriangle(pg_, {r.X0, r.Y1, top(3)}, {r.X0, r.Y1 - h, top(3)}, {r.X0 + h, r.Y1, top(3)});
  }

  // The section of the whole caisson in the x-z plane, points 1-12 (index 0 unused).
  std::array<std::array<double, 2>, 13> Outline() const {
    const double x0 = c_.x0, B = c_.B, H = c_.H, fh = c_.fh, fn = c_.fn, fl = c_.fl;
    std::array<std::array<double, 2>, 13> o{};
    const bool sea_level = c_.F == 1 || c_.F == 3, sea_trap = c_.F == 2 || c_.F == 4;
    o[1] = {0, 0};
    if (sea_level) {
      o[2] = {0, fh};
      o[3] = {x0 - fn, fh};
      o[4] = {x0, fh + fn};
    } else if (sea_trap) {
      o[2] = {0, fh};
      o[3] = {x0, fh + fn};
      o[4] = {x0, fh + fn};
    } else {
      // Without a front footing x0 is 0, so points 1 to 4 and point 12 all meet at the origin and
      // the edges between them vanish.
      o[2] = o[3] = o[4] = {0, 0};
    }
    o[5] = {x0, H};
    o[6] = {x0 + B, H};
    const bool land_level = c_.F == 1 || c_.F == 6, land_trap = c_.F == 2 || c_.F == 7;
    if (land_level) {
      o[7] = {x0 + B, fh + fn};
      o[8] = {x0 + B + fn, fh};
      o[9] = {x0 + B + fl, fh};
      o[10] = {x0 + B + fl, 0};
    } else if (land_trap) {
      o[7] = {x0 + B, fh + fn};
      // The haunch spans the whole footing here, so 7 and 8 coincide; the numbering stays the same
      // for each footing type.
      o[8] = {x0 + B, fh + fn};
      o[9] = {x0 + B + fl, fh};
      o[10] = {x0 + B + fl, 0};
    } else {
      o[7] = o[8] = o[9] = o[10] = {x0 + B, 0};
    }
    o[11] = {x0 + B, 0};
    o[12] = {x0, 0};
    return o;
  }

  void WriteOutlineAndFaces() {
    const auto o = Outline();
    auto N = [&](int k) { return Point3{o[k][0], 0, o[k][1]}; };
    auto Fp = [&](int k) { return Point3{o[k][0], c_.L, o[k][1]}; };
    // (C) outline lines.
    ln_.Line("*ライン  側面手前");
    // The remainder closes the loop: k = 12 joins back to point 1.
    for (int k = 1; k <= 12; ++k) WriteCsvLine(ln_, N(k), N(k % 12 + 1));
    ln_.Line("*ライン  側面奥");
    for (int k = 1; k <= 12; ++k) WriteCsvLine(ln_, Fp(k), Fp(k % 12 + 1));
    ln_.Line("*ライン  側面手前－側面奥");
    for (int k = 1; k <= 12; ++k) WriteCsvLine(ln_, N(k), Fp(k));

    // (D) top faces.
    const double x0 = c_.x0, B = c_.B, H = c_.H, L = c_.L, tw = c_.tx, ts = c_.ty;
    auto tri = [&](Point3 a, Point3 b, Point3 c) { WriteCsvTriangle(pg_, a, b, c); };
    tri(N(5), {x0 + tw, 0, H}, {x0 + tw, L, H});
    tri({x0 + tw, L, H}, Fp(5), N(5));
    tri(N(6), Fp(6), {x0 + B - tw, L, H});
    tri({x0 + B - tw, L, H}, {x0 + B - tw, 0, H}, N(6));
    tri({x0 + tw, 0, H}, {x0 + B - tw, 0, H}, {x0 + B - tw, ts, H});
    tri({x0 + B - tw, ts, H}, {x0 + tw, ts, H}, {x0 + tw, 0, H});
    tri({x0 + tw, L, H}, {x0 + tw, L - ts, H}, {x0 + B - tw, L - ts, H});
    tri({x0 + B - tw, L - ts, H}, {x0 + B - tw, L, H}, {x0 + tw, L, H});
    const double zp = c_.lower ? H - c_.d : H;
    // These partitions run the full length between the end walls and so cover the crossings. The
    // next loop stays within each room's width to avoid covering them twice.
    for (int i = 0; i + 1 < c_.nx; ++i) {
      const double xa = c_.X[i] + c_.a[i], xb = xa + c_.px;
      tri({xa, ts, zp}, {xb, ts, zp}, {xb, L - ts, zp});
      tri({xb, L - ts, zp}, {xa, L - ts, zp}, {xa, ts, zp});
    }
    for (int i = 0; i < c_.nx; ++i)
      for (int j = 0; j + 1 < c_.ny; ++j) {
        const double X0 = c_.X[i], X1 = X0 + c_.a[i];
        const double ya = c_.Y[j] + c_.b[j], yb = ya + c_.py;
        tri({X0, ya, zp}, {X1, ya, zp}, {X1, yb, zp});
        tri({X1, yb, zp}, {X0, yb, zp}, {X0, ya, zp});
      }
    // Above a lowered partition the outer wall's inner face stands bare across the
    // partition and the two corner haunches beside it; no room's faces cover that strip.
    if (c_.lower) {
      const double h = c_.h;
      // The strip from plan point (xp, yp) to (xq, yq), seen from above with the wall on its left.
      auto strip = [&](double xp, double yp, double xq, double yq) {
        tri({xp, yp, zp}, {xq, yq, zp}, {xq, yq, H});
        tri({xq, yq, H}, {xp, yp, H}, {xp, yp, zp});
      };
      const double xs = c_.X[0], xl = c_.X[c_.nx - 1] + c_.a[c_.nx - 1];
      for (int j = 0; j + 1 < c_.ny; ++j) {
        // The strip is the partition plus a haunch on each side: with py = 200 and h = 200 it is
        // 600 long, ending where the neighbouring rooms' straight wall faces begin.
        const double ya = c_.Y[j] + c_.b[j] - h, yb = c_.Y[j] + c_.b[j] + c_.py + h;
        strip(xs, ya, xs, yb);
        strip(xl, yb, xl, ya);
      }
      const double yn = c_.Y[0], yf = c_.Y[c_.ny - 1] + c_.b[c_.ny - 1];
      for (int i = 0; i + 1 < c_.nx; ++i) {
        const double xa = c_.X[i] + c_.a[i] - h, xb = c_.X[i] + c_.a[i] + c_.px + h;
        strip(xb, yn, xa, yn);
        strip(xa, yf, xb, yf);
      }
    }

    // (E) outer faces.
    tri(N(12), N(11), N(6));
    tri(N(6), N(5), N(12));
    tri(Fp(5), Fp(6), Fp(11));
    tri(Fp(11), Fp(12), Fp(5));
    const bool sea_level = c_.F == 1 || c_.F == 3;
    if (c_.SeaFooting()) {
      // An extra point on the wall at footing height, not part of the outline; it splits the
      // footing's end into a rectangle and the haunch triangle above it.
      const Point3 Ns{x0, 0, c_.fh}, Fs{x0, L, c_.fh};
      tri(N(12), N(2), N(1));
      tri(N(12), Ns, N(2));
      if (sea_level)
        tri(Ns, N(4), N(3));
      else
        tri(Ns, N(4), N(2));
      tri(Fp(1), Fp(2), Fp(12));
      tri(Fp(12), Fp(2), Fs);
      if (sea_level)
        tri(Fp(3), Fp(4), Fs);
      else
        tri(Fp(2), Fp(4), Fs);
    }
    const bool land_level = c_.F == 1 || c_.F == 6;
    if (c_.LandFooting()) {
      const Point3 Nl{x0 + B, 0, c_.fh}, Fl{x0 + B, L, c_.fh};
      tri(N(11), N(10), N(9));
      tri(N(11), N(9), Nl);
      if (land_level)
        tri(Nl, N(8), N(7));
      else
        tri(Nl, N(9), N(8));
      tri(Fp(11), Fp(9), Fp(10));
      tri(Fp(11), Fl, Fp(9));
      if (land_level)
        tri(Fl, Fp(7), Fp(8));
      else
        tri(Fl, Fp(8), Fp(9));
    }
    // Sweeps outline edge a to b along the full length. Going up the front and down the back keeps
    // the normals outward, so a and b must not be swapped.
    auto quad = [&](int a, int b) {
      tri(N(a), N(b), Fp(b));
      tri(Fp(b), Fp(a), N(a));
    };
    if (sea_level) {
      quad(1, 2), quad(2, 3), quad(3, 4), quad(4, 5);
    } else if (c_.SeaFooting()) {
      // Edge 3 to 4 has no length for this footing shape, so it is left out.
      quad(1, 2), quad(2, 3), quad(4, 5);
    } else {
      quad(1, 5);
    }
    if (land_level) {
      quad(9, 10), quad(8, 9), quad(7, 8), quad(6, 7);
    } else if (c_.LandFooting()) {
      quad(9, 10), quad(8, 9), quad(6, 7);
    } else {
      quad(6, 10);
    }
    // Points 1 and 10 are the outermost feet, so one rectangle covers the body and any footings.
    tri(N(10), N(1), Fp(1));
    tri(Fp(1), Fp(10), N(10));
  }

 private:
  const CaissonMm& c_;
  Csv3dFile& ln_;
  Csv3dFile& pg_;
};

}  // namespace

// Returns the path of the first file that fails, or an empty string on success. The part has to
// satisfy Writable beforehand: the room counts index fixed arrays of 11 and are not checked here.
std::string WriteKsnTypeB(const model::CaissonPart& part, const std::filesystem::path& folder) {
  const CaissonMm c(part);
  Csv3dFile lines, faces;
  if (!lines.Open(folder / kKsnLineTypeB, kLineType14)) return (folder / kKsnLineTypeB).string();
  if (!faces.Open(folder / kKsnPolygonTypeB, kLineType14)) return (folder / kKsnPolygonTypeB).string();
  TypeB w(c, lines, faces);
  for (int i = 0; i < c.nx; ++i)
    for (int j = 0; j < c.ny; ++j) w.WriteRoom(i, j);
  w.WriteOutlineAndFaces();
  // The files commit one after the other, so the line file is already in place when the triangle
  // file closes.
  if (!lines.Close()) return (folder / kKsnLineTypeB).string();
  if (!faces.Close()) return (folder / kKsnPolygonTypeB).string();
  return {};
}

}  // namespace section_export
