// The caisson built from solids (KSN_XYZ_POLYGON_TYPEC.CSV), one layer per structural part,
// with its 52 reference points per room (KSN_XYZ_POINT.CSV); the head band's six groups
// follow the body when the band is on.
#include <array>
#include <vector>

#include "caisson_mm.h"
#include "solid_writers.h"

namespace section_export {
namespace {

// Points given in a record's written order, back into the block frame.
Point3 W1(double x, double z, double y) { return {x, y, z}; }  // code "1": (x, z, y)
// The arguments follow the record, not Point3: W2(Y, T + h, X + h) gives x = X + h, y = Y, z = T +
// h. As all three are doubles, a wrong order still compiles.
Point3 W2(double y, double z, double x) { return {x, y, z}; }  // code "2": (y, z, x)

// One room's plan with its corner point (X, Y), its size a by b, and the band's inset on each
// side. The three point lists share one numbering, so entry k of each belongs to the same place on
// the octagon.
struct RoomPlan {
  double X, Y, a, b;
  double kx1, kx2, ky1, ky2;
  bool partXmin, partXmax, partYmin, partYmax;
  std::array<std::array<double, 2>, 8> o, in, u;  // octagon, inset octagon, wall-face points
};

// Takes q as the inset on a partition side and s on an outer wall. With the band off both are 0,
// and o, in and u become the same octagon.
RoomPlan Plan(const CaissonMm& c, int i, int j) {
  RoomPlan r{};
  r.X = c.X[i];
  r.Y = c.Y[j];
  r.a = c.a[i];
  r.b = c.b[j];
  r.partXmin = i > 0;
  r.partXmax = i < c.nx - 1;
  r.partYmin = j > 0;
  r.partYmax = j < c.ny - 1;
  r.kx1 = r.partXmin ? c.q : c.s;
  r.kx2 = r.partXmax ? c.q : c.s;
  r.ky1 = r.partYmin ? c.q : c.s;
  r.ky2 = r.partYmax ? c.q : c.s;
  const double X = r.X, Y = r.Y, a = r.a, b = r.b, h = c.h;
  const double kx1 = r.kx1, kx2 = r.kx2, ky1 = r.ky1, ky2 = r.ky2;
  // Counterclockwise from above, with the chamfer of corner k between entries 2k and 2k+1 and a
  // straight side from 2k+1 to 2k+2. The loops over four corners below depend on this.
  r.o = {{{X, Y + h}, {X + h, Y}, {X + a - h, Y}, {X + a, Y + h}, {X + a, Y + b - h},
          {X + a - h, Y + b}, {X + h, Y + b}, {X, Y + b - h}}};
  r.in = {{{X + kx1, Y + ky1 + h}, {X + kx1 + h, Y + ky1}, {X + a - kx2 - h, Y + ky1},
           {X + a - kx2, Y + ky1 + h}, {X + a - kx2, Y + b - ky2 - h}, {X + a - kx2 - h, Y + b - ky2},
           {X + kx1 + h, Y + b - ky2}, {X + kx1, Y + b - ky2 - h}}};
  // Each point is the inset point of the same index pushed straight back onto the wall: with X =
  // 400, h = 200 and kx1 = 300, in[1] and u[1] both have x = 900, but u[1] lies at Y.
  r.u = {{{X, Y + ky1 + h}, {X + kx1 + h, Y}, {X + a - kx2 - h, Y}, {X + a, Y + ky1 + h},
          {X + a, Y + b - ky2 - h}, {X + a - kx2 - h, Y + b}, {X + kx1 + h, Y + b},
          {X, Y + b - ky2 - h}}};
  return r;
}

Point3 At(const std::array<double, 2>& p, double z) { return {p[0], p[1], z}; }

// The 52 points of a room, in list order.
std::vector<Point3> RoomPoints(const CaissonMm& c, const RoomPlan& r) {
  std::vector<Point3> pts;
  auto ring = [&](const std::array<std::array<double, 2>, 8>& ring, double z) {
    for (const auto& p : ring) pts.push_back(At(p, z));
  };
  // Six rings of 8 points from the top downward, then 4 floor corners, make 52. With the band off
  // several rings coincide but stay in the list, so the floor corners keep the indices 48 to 51
  // that WriteBody reads.
  ring(r.o, c.H);
  ring(r.o, c.H - c.d);
  ring(r.in, c.H - c.d);
  ring(r.in, c.H - c.d - c.e);
  ring(r.o, c.H - c.d - c.e - c.g);
  ring(r.o, c.T + c.h);
  const double X = r.X, Y = r.Y, a = r.a, b = r.b, h = c.h;
  for (const auto& p : {std::array<double, 2>{X + h, Y + h}, {X + a - h, Y + h},
                        {X + a - h, Y + b - h}, {X + h, Y + b - h}})
    pts.push_back(At(p, c.T));
  return pts;
}

// Visits rooms with the index along the wall running fastest, which fixes the record order in both
// files. The plan is a temporary, so a callback must not keep a reference to it.
template <typename Each>
void ForRooms(const CaissonMm& c, Each each) {
  for (int i = 0; i < c.nx; ++i)
    for (int j = 0; j < c.ny; ++j) each(Plan(c, i, j));
}

// Builds the body from solids that touch without sharing volume: slab, walls, partitions,
// haunches, then footings. Walls and partitions stand on the slab, so their depths count from T.
void WriteBody(Csv3dFile& f, const CaissonMm& c) {
  const double x0 = c.x0, B = c.B, L = c.L, T = c.T, tx = c.tx, ty = c.ty, h = c.h;
  // With H = 10000, T = 600 and d = 300, walls rise 9400, and lowered partitions 9100, to the top
  // of the band.
  const double D = c.H - T, Dp = c.lower ? c.H - c.d - T : D;
  auto prism = [&](const char* name, Point3 p1, Point3 p2, Point3 p3, Point3 p4, double depth) {
    WriteCsvPrism(f, name, p1, p2, p3, p4, depth);
  };
  f.Layer("底版");
  prism("底版", {x0, 0, 0}, {x0 + B, 0, 0}, {x0 + B, L, 0}, {x0, L, 0}, T);
  f.Layer("前壁");
  prism("前壁", {x0, 0, T}, {x0 + tx, 0, T}, {x0 + tx, L, T}, {x0, L, T}, D);
  f.Layer("後壁");
  prism("後壁", {x0 + B - tx, 0, T}, {x0 + B, 0, T}, {x0 + B, L, T}, {x0 + B - tx, L, T}, D);
  f.Layer("右側壁");
  // The end walls fit between the front and back walls, which already take the full length and the
  // corners.
  prism("右側壁", {x0 + tx, 0, T}, {x0 + B - tx, 0, T}, {x0 + B - tx, ty, T}, {x0 + tx, ty, T}, D);
  f.Layer("左側壁");
  prism("左側壁", {x0 + tx, L - ty, T}, {x0 + B - tx, L - ty, T}, {x0 + B - tx, L, T},
        {x0 + tx, L, T}, D);
  f.Layer("隔壁(法平)");
  // Starts at 1 because a partition lies between two rooms; with a single room across, just the
  // layer line is written.
  for (int i = 1; i < c.nx; ++i) {
    const double xs = c.X[i - 1] + c.a[i - 1];
    prism("隔壁(法平)", {xs, ty, T}, {c.X[i], ty, T}, {c.X[i], L - ty, T}, {xs, L - ty, T}, Dp);
  }
  f.Layer("隔壁(法直)");
  for (int j = 1; j < c.ny; ++j)
    for (int i = 0; i < c.nx; ++i) {
      // Runs from the far side of the previous room to this room's start, and just across the
      // room's width, since the partitions above already fill the crossings.
      const double ys = c.Y[j - 1] + c.b[j - 1], X = c.X[i], a = c.a[i];
      prism("隔壁(法直)", {X, ys, T}, {X + a, ys, T}, {X + a, c.Y[j], T}, {X, c.Y[j], T}, Dp);
    }

  f.Layer("垂直ハンチ");
  ForRooms(c, [&](const RoomPlan& r) {
    const double X = r.X, Y = r.Y, a = r.a, b = r.b;
    // A vertical haunch ends at the lowered height as soon as one of its two sides is a partition;
    // between two outer walls it goes to the top.
    auto depth = [&](bool one, bool two) { return one || two ? Dp : D; };
    const char* n = "垂直ハンチ";
    WriteCsvTrianglePrism(f, n, {X, Y, T}, {X + h, Y, T}, {X, Y + h, T},
                          depth(r.partYmin, r.partXmin));
    WriteCsvTrianglePrism(f, n, {X + a, Y, T}, {X + a, Y + h, T}, {X + a - h, Y, T},
                          depth(r.partYmin, r.partXmax));
    WriteCsvTrianglePrism(f, n, {X + a, Y + b, T}, {X + a - h, Y + b, T}, {X + a, Y + b - h, T},
                          depth(r.partXmax, r.partYmax));
    WriteCsvTrianglePrism(f, n, {X, Y + b, T}, {X, Y + b - h, T}, {X + h, Y + b, T},
                          depth(r.partYmax, r.partXmin));
  });
  f.Layer("水平ハンチ");
  ForRooms(c, [&](const RoomPlan& r) {
    const double X = r.X, Y = r.Y, a = r.a, b = r.b;
    const char* n = "水平ハンチ";
    // The floor haunches stop h short of each corner, where the corner pieces of the next layer
    // take over: a = 4000 and h = 200 give a length of 3600.
    WriteTrianglePrismRecord(f, n, W2(Y, T + h, X + h), W2(Y + h, T, X + h), W2(Y, T, X + h),
                             a - 2 * h, Orient::X);
    WriteTrianglePrismRecord(f, n, W1(X + a, T + h, Y + h), W1(X + a - h, T, Y + h),
                             W1(X + a, T, Y + h), b - 2 * h, Orient::Y);
    // The opposite side starts at the far end and sweeps back with a negative depth, from X + a -
    // h to X + h, so the four sides are written going round the room.
    WriteTrianglePrismRecord(f, n, W2(Y + b, T + h, X + a - h), W2(Y + b - h, T, X + a - h),
                             W2(Y + b, T, X + a - h), -(a - 2 * h), Orient::X);
    WriteTrianglePrismRecord(f, n, W1(X, T + h, Y + b - h), W1(X + h, T, Y + b - h),
                             W1(X, T, Y + b - h), -(b - 2 * h), Orient::Y);
  });
  f.Layer("隅角部ハンチ");
  ForRooms(c, [&](const RoomPlan& r) {
    const std::vector<Point3> pts = RoomPoints(c, r);
    for (int k = 0; k < 4; ++k)
      WriteCornerHaunchFaces(f, At(r.o[2 * k], T + h), At(r.o[2 * k], T), At(r.o[2 * k + 1], T),
                             At(r.o[2 * k + 1], T + h), pts[48 + k]);
  });

  const double fh = c.fh, fl = c.fl, fn = c.fn;
  if (c.SeaFooting()) {
    f.Layer("フーチング");
    // The section is drawn at y = 0 and swept over the full length. It ends at x = fl, which is
    // also x0 for these types, so it meets the front wall and slab.
    WritePrismRecord(f, "フーチング前壁側", W1(0, 0, 0), W1(fl, 0, 0), W1(fl, fh, 0), W1(0, fh, 0), L,
                     Orient::Y);
    f.Layer("フーチングハンチ");
    // Here the haunch begins fn before the wall: fl = 1500 and fn = 300 put its toe at x = 1200.
    // Otherwise it slopes over the whole footing from x = 0.
    if (c.F == 1 || c.F == 3)
      WriteTrianglePrismRecord(f, "フーチングハンチ前壁側", W1(fl - fn, fh, 0), W1(fl, fh, 0),
                               W1(fl, fh + fn, 0), L, Orient::Y);
    else
      WriteTrianglePrismRecord(f, "フーチングハンチ前壁側", W1(0, fh, 0), W1(fl, fh, 0),
                               W1(fl, fh + fn, 0), L, Orient::Y);
  }
  if (c.LandFooting()) {
    f.Layer("フーチング");
    WritePrismRecord(f, "フーチング後壁側", W1(x0 + B, 0, 0), W1(x0 + B + fl, 0, 0),
                     W1(x0 + B + fl, fh, 0), W1(x0 + B, fh, 0), L, Orient::Y);
    f.Layer("フーチングハンチ");
    if (c.F == 1 || c.F == 6)
      WriteTrianglePrismRecord(f, "フーチングハンチ後壁側", W1(x0 + B, fh, 0), W1(x0 + B + fn, fh, 0),
                               W1(x0 + B, fh + fn, 0), L, Orient::Y);
    else
      WriteTrianglePrismRecord(f, "フーチングハンチ後壁側", W1(x0 + B, fh, 0), W1(x0 + B + fl, fh, 0),
                               W1(x0 + B, fh + fn, 0), L, Orient::Y);
  }
}

// Adds the band as a ring around each room, then the sloping haunch beneath it. With H = 10000, d
// = 300, e = 500 and g = 200 the band reaches from zb = 9200 up to zt = 9700, and the haunch runs
// down to zh = 9000.
void WriteHeadBand(Csv3dFile& f, const CaissonMm& c) {
  const double zt = c.H - c.d, zb = zt - c.e, zh = zb - c.g, e = c.e, h = c.h;
  f.Layer("鉢巻拡幅部-側壁隔壁面");
  ForRooms(c, [&](const RoomPlan& r) {
    // One block per straight side, between the wall points and the inset points. For k = 3 the
    // remainder wraps index 8 to 0, joining point 7 to point 0.
    for (int k = 0; k < 4; ++k)
      WriteCsvPrism(f, "拡幅部", At(r.u[2 * k + 1], zb), At(r.u[(2 * k + 2) % 8], zb),
                    At(r.in[(2 * k + 2) % 8], zb), At(r.in[2 * k + 1], zb), e);
  });
  f.Layer("鉢巻拡幅部-隅角部A");
  ForRooms(c, [&](const RoomPlan& r) {
    // The piece between the wall's chamfer and the inset chamfer. It leaves a right triangle open
    // at each end, which the next layer fills.
    for (int k = 0; k < 4; ++k)
      WriteCsvPrism(f, "拡幅部隅角部A", At(r.o[2 * k], zb), At(r.o[2 * k + 1], zb),
                    At(r.in[2 * k + 1], zb), At(r.in[2 * k], zb), e);
  });
  f.Layer("鉢巻拡幅部-隅角部B");
  ForRooms(c, [&](const RoomPlan& r) {
    for (int k = 0; k < 4; ++k) {
      WriteCsvTrianglePrism(f, "拡幅部隅角部B", At(r.o[2 * k + 1], zb), At(r.u[2 * k + 1], zb),
                            At(r.in[2 * k + 1], zb), e);
      // Names the inset point before the wall point, the reverse of the triangle above, so both
      // are wound counterclockwise.
      WriteCsvTrianglePrism(f, "拡幅部隅角部B", At(r.o[2 * k], zb), At(r.in[2 * k], zb),
                            At(r.u[2 * k], zb), e);
    }
  });
  f.Layer("鉢巻ハンチ-側壁隔壁面");
  ForRooms(c, [&](const RoomPlan& r) {
    const double X = r.X, Y = r.Y, a = r.a, b = r.b;
    // The straight haunch lengths between the inset corners: a = 4000, h = 200, kx1 = 300 and kx2
    // = 200 leave 3100. The far sides use them negated, starting from the opposite end.
    const double Lx = a - 2 * h - r.kx1 - r.kx2, Ly = b - 2 * h - r.ky1 - r.ky2;
    WriteTrianglePrismRecord(f, "鉢巻ハンチ下", W2(Y, zb, X + h + r.kx1), W2(Y + r.ky1, zb, X + h + r.kx1),
                             W2(Y, zh, X + h + r.kx1), Lx, Orient::X);
    WriteTrianglePrismRecord(f, "鉢巻ハンチ右", W1(X + a, zb, Y + h + r.ky1),
                             W1(X + a - r.kx2, zb, Y + h + r.ky1), W1(X + a, zh, Y + h + r.ky1), Ly,
                             Orient::Y);
    WriteTrianglePrismRecord(f, "鉢巻ハンチ上", W2(Y + b, zb, X + a - h - r.kx2),
                             W2(Y + b - r.ky2, zb, X + a - h - r.kx2),
                             W2(Y + b, zh, X + a - h - r.kx2), -Lx, Orient::X);
    WriteTrianglePrismRecord(f, "鉢巻ハンチ左", W1(X, zb, Y + b - h - r.ky2),
                             W1(X + r.kx1, zb, Y + b - h - r.ky2), W1(X, zh, Y + b - h - r.ky2), -Ly,
                             Orient::Y);
  });
  f.Layer("鉢巻ハンチ-隅角部A");
  ForRooms(c, [&](const RoomPlan& r) {
    // Wedge under corner piece A: its flat top matches that piece at zb, and its lower edge lies
    // on the wall chamfer at zh.
    for (int k = 0; k < 4; ++k)
      WriteHeadbandCornerFaces(f, At(r.o[2 * k], zb), At(r.o[2 * k + 1], zb), At(r.in[2 * k + 1], zb),
                               At(r.in[2 * k], zb), At(r.o[2 * k], zh), At(r.o[2 * k + 1], zh));
  });
  f.Layer("鉢巻ハンチ-隅角部B");
  ForRooms(c, [&](const RoomPlan& r) {
    for (int k = 0; k < 4; ++k)
      WriteFivePointCsvFaces(f, "鉢巻ハンチ隅角部B1", At(r.o[2 * k + 1], zb), At(r.o[2 * k + 1], zh),
                             At(r.u[2 * k + 1], zh), At(r.u[2 * k + 1], zb), At(r.in[2 * k + 1], zb));
    // Mirrors the loop above at the chamfer's other end, so the wall points start from u instead
    // of o. In both, a rectangle on the wall narrows to the inset point at zb.
    for (int k = 0; k < 4; ++k)
      WriteFivePointCsvFaces(f, "鉢巻ハンチ隅角部B2", At(r.u[2 * k], zb), At(r.u[2 * k], zh),
                             At(r.o[2 * k], zh), At(r.o[2 * k], zb), At(r.in[2 * k], zb));
  });
}

}  // namespace

// Returns the path of the first file that fails, or an empty string. It needs a part that
// satisfies Writable, as the room counts index fixed arrays unchecked. Both files are opened
// before any record is written.
std::string WriteKsnTypeC(const model::CaissonPart& part, const std::filesystem::path& folder) {
  const CaissonMm c(part);
  Csv3dFile solids;
  if (!solids.Open(folder / kKsnPolygonTypeC, kLineType254)) return (folder / kKsnPolygonTypeC).string();
  Csv3dFile points;
  if (!points.Open(folder / kKsnPoint, kLineType14)) return (folder / kKsnPoint).string();
  ForRooms(c, [&](const RoomPlan& r) {
    for (const Point3& p : RoomPoints(c, r)) WriteCsvPoint(points, p);
  });
  // The point file is committed before the solids are begun, so it stays in place if the solids
  // then fail to close.
  if (!points.Close()) return (folder / kKsnPoint).string();
  WriteBody(solids, c);
  // Without the band its height and insets are 0, and the faces written by WriteCsvFace are never
  // dropped, so the band's solids are left out here as a whole.
  if (c.band) WriteHeadBand(solids, c);
  if (!solids.Close()) return (folder / kKsnPolygonTypeC).string();
  return {};
}

}  // namespace section_export
