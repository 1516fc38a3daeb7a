// The L-shaped block as solids (LBLK_XYZ_POLYGON_TYPEC.CSV): base slab, front wall,
// counterforts and their haunches, footing; and the block with the inclined front wall,
// whose section is constructed first.
#include <cmath>
#include <vector>

#include "geometry/lblock_section.h"
#include "solid_writers.h"

namespace section_export {
namespace {

Point3 P(double x, double y, double z) { return {x, y, z}; }

}  // namespace

// Lengths are scaled by 1000 first. x runs from front to back, y across the width and z up from
// the slab's underside.
std::string WriteLblkTypeC(const model::LBlockPart& l, const std::filesystem::path& folder) {
  const int shape = l.ShapeType;
  const int n = l.CounterfortCount;
  const double H = l.HeightDims[0] * 1000, Tt = l.HeightDims[1] * 1000;
  const double Hf = l.HeightDims[2] * 1000, Ha = l.HeightDims[3] * 1000;
  const double L = l.DepthDims[0] * 1000, Tz = l.DepthDims[1] * 1000;
  const double Lf = l.DepthDims[2] * 1000, La = l.DepthDims[3] * 1000;
  const double B = l.WidthDims[0] * 1000, Tf = l.WidthDims[1] * 1000;
  const double Sh = l.HaunchDims[0] * 1000, Sa = l.HaunchDims[1] * 1000;
  const double e = l.CounterfortOffsets[0] * 1000, g = l.CounterfortOffsets[1] * 1000;
  // With shape 1 or 2 the footing takes up 0 to La, so the slab starts behind it.
  const double x0 = shape > 2 ? 0.0 : La;
  const bool back_face = std::fabs(Hf) >= 0.0001;
  // Without a back face the sloping edge's offset at the haunch height; a sloping part of
  // no height has no slope, so no offset (never a division by zero).
  double taper = 0;
  // The back edge's horizontal run per unit of height, times the haunch height. With L 4000, Tz
  // 400, Lf 600, H 5000, Tt 500, Hf 0 and Sh 300 it is 3000 / 4500 * 300 = 200.
  if (!back_face && std::fabs(H - Tt - Hf) >= 0.0001) taper = (L - Tz - Lf) / (H - Tt - Hf) * Sh;
  std::vector<double> ys;
  double y = e;
  // Collects the near face of each counterfort: e 1000, Tf 400 and g 2000 give 1000 and 3400. The
  // far face is always y + Tf.
  for (int i = 0; i < n; ++i) {
    ys.push_back(y);
    y = y + Tf + g;
  }

  Csv3dFile f;
  const std::filesystem::path path = folder / kLblkPolygonTypeC;
  if (!f.Open(path, kLineType254)) return path.string();
  auto prism = [&](const char* layer, Point3 a, Point3 b, Point3 c, Point3 d, double depth,
                   Orient o) { WritePrismRecord(f, layer, a, b, c, d, depth, o); };
  auto tprism = [&](const char* layer, Point3 a, Point3 b, Point3 c, double depth, Orient o) {
    WriteTrianglePrismRecord(f, layer, a, b, c, depth, o);
  };
  f.Layer("底版");
  prism("底版", P(x0, 0, 0), P(x0 + L, 0, 0), P(x0 + L, B, 0), P(x0, B, 0), Tt, Orient::Z);
  f.Layer("前壁");
  prism("前壁", P(x0, 0, Tt), P(x0 + Tz, 0, Tt), P(x0 + Tz, B, Tt), P(x0, B, Tt), H - Tt, Orient::Z);
  f.Layer("扶壁縦");
  for (double y : ys)
    prism("扶壁縦", P(x0 + Tz, y, Tt), P(x0 + Tz + Lf, y, Tt), P(x0 + Tz + Lf, y + Tf, Tt),
          P(x0 + Tz, y + Tf, Tt), H - Tt, Orient::Z);
  f.Layer("扶壁三角");
  // The sloping back part stands on top of the rectangular one, or on the slab itself when Hf is
  // 0.
  for (double y : ys)
    tprism("扶壁三角", P(x0 + Tz + Lf, y, Tt + Hf), P(x0 + L, y, Tt + Hf), P(x0 + Tz + Lf, y, H), Tf,
           Orient::Y);
  if (back_face) {
    f.Layer("扶壁横");
    for (double y : ys)
      prism("扶壁横", P(x0 + Tz + Lf, y, Tt), P(x0 + L, y, Tt), P(x0 + L, y + Tf, Tt),
            P(x0 + Tz + Lf, y + Tf, Tt), Hf, Orient::Z);
  }
  f.Layer("垂直ハンチ");
  for (double y : ys) {
    tprism("垂直ハンチ", P(x0 + Tz, y, Tt), P(x0 + Tz, y - Sh, Tt), P(x0 + Tz + Sh, y, Tt), H - Tt,
           Orient::Z);
    tprism("垂直ハンチ", P(x0 + Tz, y + Tf, Tt), P(x0 + Tz + Sh, y + Tf, Tt), P(x0 + Tz, y + Tf + Sh, Tt),
           H - Tt, Orient::Z);
  }
  f.Layer("水平ハンチ法平");
  // One stretch of the haunch between slab and front wall, starting at yp. The stretches stop Sh
  // short of a counterfort, where the corner pieces take over.
  auto along_front = [&](double yp, double depth) {
    tprism("水平ハンチ法平", P(x0 + Tz, yp, Tt), P(x0 + Tz + Sh, yp, Tt), P(x0 + Tz, yp, Tt + Sh), depth,
           Orient::Y);
  };
  along_front(0, e - Sh);
  // Takes the last counterfort to end at B - e, so this stretch mirrors the first and ends at B.
  along_front(B - e + Sh, e - Sh);
  // With the numbers above the stretch runs from 1700 to 3100, Sh short of the second counterfort
  // at 3400.
  if (n == 2) along_front(e + Tf + Sh, g - 2 * Sh);
  f.Layer("水平ハンチ法直");
  // Ends where the sloping back edge passes the haunch height: 4000 - 400 - 300 - 200 = 3100, from
  // 700 to 3800 behind x0.
  const double run = L - Tz - Sh - taper;
  for (double y : ys) {
    tprism("水平ハンチ法直", P(x0 + Tz + Sh, y, Tt), P(x0 + Tz + Sh, y - Sh, Tt), P(x0 + Tz + Sh, y, Tt + Sh),
           run, Orient::X);
    tprism("水平ハンチ法直", P(x0 + Tz + Sh, y + Tf, Tt), P(x0 + Tz + Sh, y + Tf, Tt + Sh),
           P(x0 + Tz + Sh, y + Tf + Sh, Tt), run, Orient::X);
  }
  if (!back_face) {
    f.Layer("水平ハンチ法直B");
    const double xe = x0 + L - taper, xh = xe + taper;
    // The base's second and fourth points swapped, so that the faces turn outward.
    for (double y : ys) {
      // The pyramid fills the last taper of length. Its side at xe is the end triangle of the
      // prism before it, and its tip lies on the sloping back edge.
      WriteFivePointCsvFaces(f, "水平ハンチ法直B", P(xe, y, Tt), P(xh, y, Tt), P(xh, y - Sh, Tt),
                             P(xe, y - Sh, Tt), P(xe, y, Tt + Sh));
      // On the far side the base starts at the outer corner and the tip stands over the fourth
      // point. Mirroring the near side point for point would turn the faces inward.
      WriteFivePointCsvFaces(f, "水平ハンチ法直B", P(xe, y + Tf + Sh, Tt), P(xh, y + Tf + Sh, Tt),
                             P(xh, y + Tf, Tt), P(xe, y + Tf, Tt), P(xe, y + Tf, Tt + Sh));
    }
  }
  f.Layer("隅角部ハンチ");
  for (double y : ys) {
    // Fills the corner where the three haunches meet: the base is the upright slanting face
    // between counterfort and wall, the tip the slab point Sh away from both.
    WriteCornerHaunchFaces(f, P(x0 + Tz + Sh, y, Tt + Sh), P(x0 + Tz + Sh, y, Tt), P(x0 + Tz, y - Sh, Tt),
                           P(x0 + Tz, y - Sh, Tt + Sh), P(x0 + Tz + Sh, y - Sh, Tt));
    WriteCornerHaunchFaces(f, P(x0 + Tz, y + Tf + Sh, Tt + Sh), P(x0 + Tz, y + Tf + Sh, Tt),
                           P(x0 + Tz + Sh, y + Tf, Tt), P(x0 + Tz + Sh, y + Tf, Tt + Sh),
                           P(x0 + Tz + Sh, y + Tf + Sh, Tt));
  }
  if (shape == 1 || shape == 2) {
    f.Layer("フーチング");
    prism("フーチング", P(0, 0, 0), P(La, 0, 0), P(La, 0, Ha), P(0, 0, Ha), B, Orient::Y);
    f.Layer("フーチングハンチ");
    // Both haunches rise Sa against the slab side; shape 1 starts Sa in front of it, shape 2
    // slopes over the footing's whole length La.
    if (shape == 1)
      tprism("フーチングハンチ", P(La - Sa, 0, Ha), P(La, 0, Ha), P(La, 0, Ha + Sa), B, Orient::Y);
    else
      tprism("フーチングハンチ", P(0, 0, Ha), P(La, 0, Ha), P(La, 0, Ha + Sa), B, Orient::Y);
  }
  if (!f.Close()) return path.string();
  return {};
}

// Gives the section in millimetres, its height as z. On nullopt WriteLblkCsvs reports the block as
// not built and writes no file.
std::optional<InclinedSection> BuildInclinedSectionMm(const model::LBlockPart& l) {
  // No inclined part: the inclination is undefined.
  if (std::fabs(l.HeightDims[0] - l.HeightDims[2]) < 0.0001) return std::nullopt;
  // The one construction of the section (from the toe at the origin); its points 14-16 are
  // the back face at the counterfort's top and the two ends of the cut.
  const geometry::InclinedLBlockSection g = geometry::BuildInclinedLBlockSection(l, 0, 0);
  if (!g.built) return std::nullopt;
  InclinedSection s;
  for (int k = 0; k < 16; ++k) {
    // The geometry's point 13 is skipped, so from there on the numbers here are one lower: 13
    // holds its point 14, and 15 its point 16.
    const int from = k <= 12 ? k : k + 1;
    s.x[k] = g.x[from] * 1000;
    s.z[k] = g.y[from] * 1000;
  }
  return s;
}

std::string WriteLblkTypeCVariant3(const model::LBlockPart& l, const InclinedSection& s,
                                   const std::filesystem::path& folder) {
  const double B = l.WidthDims[0] * 1000, Tf = l.WidthDims[1] * 1000, Sh = l.HaunchDims[0] * 1000;
  const double Tt = l.HeightDims[1] * 1000, Hv = l.HeightDims[2] * 1000;
  const double Fb = l.HeightDims[3] * 1000, Fa = l.DepthDims[3] * 1000;
  // One counterfort in the middle of the width: 3 m and 0.4 m give 1300 on either side.
  const double c = (l.WidthDims[0] - l.WidthDims[1]) / 2 * 1000;
  // Puts section point k at width y. Corners that are not section points are made with P from one
  // point's X and another's Z.
  auto Q = [&](int k, double y) { return Point3{s.x[k], y, s.z[k]}; };
  const auto& X = s.x;
  const auto& Z = s.z;

  Csv3dFile f;
  const std::filesystem::path path = folder / kLblkPolygonTypeC;
  if (!f.Open(path, kLineType254)) return path.string();
  f.Layer("鉛直ハンチ");
  // This haunch follows the inclined wall from point 11 to 13, so it is given by its two end
  // triangles instead of a prism along one axis.
  WriteHaunchFaces(f, Q(11, c), Q(11, c - Sh), Q(10, c), Q(13, c), Q(13, c - Sh), Q(4, c));
  WriteHaunchFaces(f, Q(11, c + Tf + Sh), Q(11, c + Tf), Q(10, c + Tf), Q(13, c + Tf + Sh), Q(13, c + Tf),
                   Q(4, c + Tf));
  f.Layer("鉛直ハンチB");
  // Carries the haunch on from point 13 to point 3, sharing the end triangle at 13 and narrowing
  // to nothing at 3.
  WriteFivePointCsvFaces(f, "鉛直ハンチB", Q(3, c), Q(13, c), Q(13, c - Sh), Q(3, c - Sh), Q(4, c));
  WriteFivePointCsvFaces(f, "鉛直ハンチB", Q(13, c + Tf), Q(3, c + Tf), Q(3, c + Tf + Sh), Q(13, c + Tf + Sh),
                         Q(4, c + Tf));
  f.Layer("水平ハンチ法直");
  // The depth is the signed distance from point 6 to point 12, so it belongs to a triangle placed
  // at X[6].
  WriteTrianglePrismRecord(f, "水平ハンチ法直", P(X[6], c, Z[6]), P(X[6], c - Sh, Z[7]), P(X[6], c, Z[7]),
                           X[12] - X[6], Orient::X);
  WriteTrianglePrismRecord(f, "水平ハンチ法直", P(X[6], c + Tf, Z[6]), P(X[6], c + Tf, Z[7]),
                           P(X[6], c + Tf + Sh, Z[7]), X[12] - X[6], Orient::X);
  // These two pyramid groups with the base's second and fourth points swapped, so that
  // their faces turn outward like every other solid's.
  f.Layer("水平ハンチ法直B");
  // Continues the haunch from X[12], where it has its full height, down to nothing at X[10].
  WriteFivePointCsvFaces(f, "水平ハンチ法直B", P(X[12], c, Z[10]), P(X[12], c - Sh, Z[10]), P(X[10], c - Sh, Z[10]),
                         P(X[10], c, Z[10]), P(X[12], c, Z[12]));
  WriteFivePointCsvFaces(f, "水平ハンチ法直B", P(X[10], c + Tf, Z[10]), P(X[10], c + Tf + Sh, Z[10]),
                         P(X[12], c + Tf + Sh, Z[10]), P(X[12], c + Tf, Z[10]), P(X[12], c + Tf, Z[12]));
  f.Layer("水平ハンチ法平");
  WriteTrianglePrismRecord(f, "水平ハンチ法平", Q(11, 0), Q(10, 0), Q(9, 0), c - Sh, Orient::Y);
  // Starts Sh past the counterfort and ends at the far side, as c + Tf + Sh + c - Sh equals B.
  WriteTrianglePrismRecord(f, "水平ハンチ法平", Q(11, c + Tf + Sh), Q(10, c + Tf + Sh), Q(9, c + Tf + Sh),
                           c - Sh, Orient::Y);
  f.Layer("隅角部ハンチ");
  WriteCornerHaunchFaces(f, P(X[9], c - Sh, Z[9]), P(X[12], c, Z[9]), P(X[10], c, Z[11]),
                         P(X[11], c - Sh, Z[11]), P(X[10], c - Sh, Z[11]));
  // The near corner mirrored, with the points of each pair exchanged so that the faces keep their
  // turn.
  WriteCornerHaunchFaces(f, P(X[12], c + Tf, Z[9]), P(X[9], c + Tf + Sh, Z[9]), P(X[11], c + Tf + Sh, Z[11]),
                         P(X[10], c + Tf, Z[11]), P(X[10], c + Tf + Sh, Z[11]));
  f.Layer("底版");
  WritePrismRecord(f, "底版", P(X[0], 0, Z[0]), P(X[8], 0, Z[0]), Q(7, 0), P(X[1], 0, Z[7]), B, Orient::Y);
  // An exact comparison is enough, since equal model values stay equal after the same scaling.
  // Equal heights leave out the triangle and rename the layer; the four-cornered part is the same.
  if (Tt != Hv) {
    f.Layer("前壁A");
    WriteTrianglePrismRecord(f, "前壁A", P(X[1], 0, Z[11]), Q(1, 0), Q(11, 0), B, Orient::Y);
    f.Layer("前壁B");
    WritePrismRecord(f, "前壁B", Q(1, 0), Q(2, 0), Q(3, 0), Q(11, 0), B, Orient::Y);
  } else {
    f.Layer("前壁");
    WritePrismRecord(f, "前壁", Q(1, 0), Q(2, 0), Q(3, 0), Q(11, 0), B, Orient::Y);
  }
  f.Layer("扶壁A");
  WriteTrianglePrismRecord(f, "扶壁A", Q(11, c), Q(13, c), P(X[13], c, Z[11]), Tf, Orient::Y);
  f.Layer("扶壁B");
  WriteTrianglePrismRecord(f, "扶壁B", Q(3, c), Q(13, c), Q(4, c), Tf, Orient::Y);
  // The cut needs both of its sizes. With it the lower counterfort is split at X[14] into two
  // prisms; otherwise point 5 is the corner and one prism is enough.
  if (Fa > 0.0001 && Fb > 0.0001) {
    f.Layer("扶壁C");
    WritePrismRecord(f, "扶壁C", Q(13, c), Q(14, c), P(X[14], c, Z[7]), P(X[13], c, Z[7]), Tf, Orient::Y);
    f.Layer("扶壁D");
    WritePrismRecord(f, "扶壁D", Q(14, c), Q(15, c), Q(7, c), P(X[14], c, Z[7]), Tf, Orient::Y);
  } else {
    f.Layer("扶壁C");
    WritePrismRecord(f, "扶壁C", Q(13, c), Q(5, c), Q(7, c), P(X[13], c, Z[7]), Tf, Orient::Y);
  }
  if (!f.Close()) return path.string();
  return {};
}

}  // namespace section_export
