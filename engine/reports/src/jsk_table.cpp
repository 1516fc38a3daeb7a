// The sections 上載荷重の算定 of the earth-pressure page: per check point and layer the
// failure angles, the loads on the failure wedge and the equivalent uniform load W, under a
// straight ground line (strip surcharges) or the embankment shape (soil polygons).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine_control/outlines.h"
#include "engine_control/plane_geometry.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/earth_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

constexpr double kPi = 3.14159265358979323846;

// Clamps the configured count to 0..kCheckPoints, so a negative count gives no sections and an
// oversized one stays within the per-point arrays.
int point_count() { return std::min(std::max(eng.check_point_count, 0), kCheckPoints); }
// Layer j lies between layer points j and j + 1, so point j + 1 must exist. Layers thinner than
// 0.0001 m count as empty.
bool empty_layer(const EarthPressurePoint& e, int j) {
  return std::fabs(e.y[j] - e.y[j + 1]) < 0.0001;
}

// The (check point, layer point) pairs that get a section and a drawing.
struct Pair {
  // Index of the check point, and index of the layer point that closes the section. q starts at 1
  // and equals the number of layers covered (0 to q - 1), so per-wedge arrays are read at q - 1.
  int p, q;
};
// Mode 2 keeps only the last check point. Mode 0 gives a section for each layer point, the other
// modes only for the last one: with n_points = 4, mode 0 yields q = 1, 2, 3 and the others q = 3.
// A layer point that closes an empty layer is left out.
std::vector<Pair> section_pairs(const CasePoints& points, bool strips_only) {
  std::vector<Pair> pairs;
  const int n = point_count();
  const int mode = eng.cond.multi_surcharge_mode;
  for (int p = mode == 2 ? n - 1 : 0; p < n; ++p) {
    // In mode 2 with no check points the loop starts at p = -1 and would index points[-1].
    if (p < 0) continue;
    const EarthPressurePoint& e = points[p];
    if (strips_only && e.strip_count == 0) continue;
    const int last = std::min(e.n_points - 1, kLayers);
    // With one layer point or none, last is 0 or less and the loop can still start there; the q >=
    // 1 test then keeps y[q - 1] from being read before the array.
    for (int q = mode == 0 ? 1 : last; q <= last; ++q)
      if (q >= 1 && std::fabs(e.y[q] - e.y[q - 1]) >= 0.0001) pairs.push_back({p, q});
  }
  return pairs;
}

// The check point is named by label and number from 1, or by a letter from 'a' (p = 2 gives "c点").
// Mode 0 adds the layer level, because there several sections can share one check point.
std::string caption(const EarthPressurePoint& e, int p, int q) {
  const double level = eng.check_point[p].pos_y;
  std::string c = eng.cond.point_notation != 0
                      ? CFormat("%s%d <%+8.3fm 面 >", point_label.c_str(), p + 1, level)
                      : CFormat("%c点 <%+8.3fm 面 >", 'a' + p, level);
  if (eng.cond.multi_surcharge_mode == 0) c += CFormat("   土層レベル[%+8.3fm]", e.y[q]);
  return c;
}

// Situation 1 has its own angles per wedge q - 1 and layer s, held in radians and converted here.
// The other situations read omega unconverted, and the value does not depend on q.
double failure_angle_deg(const EarthPressurePoint& e, int situation, int q, int s) {
  if (situation == 1) return e.omega_iter[q - 1][s] * 180.0 / kPi;
  return e.omega[s][1];
}

// Prints one row for each layer of the wedge that is not empty. The number is the layer's own, so
// with layer 2 empty the rows read 1, 3.
void failure_angles(PageWriter& page, const EarthPressurePoint& e, int situation, int q) {
  for (int s = 0; s < q; ++s) {
    if (empty_layer(e, s)) continue;
    const AngleDms a = angle_dms(failure_angle_deg(e, situation, q, s));
    page.Template(0, "VXM_JK03.PFM");
    page.Field(1, CFormat("%3d", s + 1));
    page.Field(2, CFormat("%+8.3fm", e.y[s + 1]));
    page.Field(3, CFormat("%3d°%2d′%5.2f″", a.deg, a.min, a.sec));
  }
}

struct Piece {
  double q, width, load;
};

// The ground-line pieces on the wedge top between the back face xb and xw.
std::vector<Piece> wedge_pieces(const GroundLineSet& g, double xb, double xw) {
  std::vector<Piece> pieces;
  const int n = std::min({std::max(g.count, 0), int(g.x1.size()), int(g.x2.size()),
                          int(g.value.size())});
  // n is bounded by the shortest of the three arrays, so a count larger than the data reads
  // nothing past their ends.
  for (int s = 0; s < n; ++s) {
    const double x1 = g.x1[s], x2 = g.x2[s];
    if (!(x2 > xb && xw >= x1)) continue;
    // Example with xb = 0, xw = 3 and a value of 10: a piece from -1 to 2 starts at 0 and gives
    // width 2, load 20; a piece from 2 to 5 ends at 3 and gives width 1, load 10.
    const double start = (x1 >= xb || xb >= x2) ? x1 : xb;
    const double end = (x1 >= xw || xw >= x2) ? x2 : xw;
    pieces.push_back({g.value[s], end - start, g.value[s] * (end - start)});
  }
  return pieces;
}

// The name carries the case number 4 * tide + situation, then p and q, two digits each: tide 1,
// situation 2, p = 0, q = 3 with stem JSK gives "JSK060003.PZK".
std::string drawing_name(const char* stem, int tide, int situation, const Pair& pr) {
  return CFormat("%s%02d%02d%02d.PZK", stem, 4 * tide + situation, pr.p, pr.q);
}

}  // namespace

// Truncates at each step and carries the remainder on: 45.5125 gives 45 degrees, 30.75 minutes,
// hence 30 minutes and 45 seconds. The seconds keep their fraction.
AngleDms angle_dms(double degrees) {
  AngleDms a;
  a.deg = int(degrees);
  const double m = (degrees - a.deg) * 60.0;
  a.min = int(m);
  a.sec = (m - a.min) * 60.0;
  return a;
}

// Only check points with strip surcharges get a section here. For each pair the ground line is cut
// into pieces over the wedge top, the piece loads are summed and spread over the wedge width, and
// angles, pieces and result are printed before the drawing is referenced by name.
int jsk_table(int tide, int situation, const CasePoints& points, const GroundLineSet& ground,
              PageWriter& page) {
  page.Heading(eng.cond.heading1_print + 2, "上載荷重の算定");
  if (situation == 1)
    page.Template(0, "VXM_JK01.PFM", "VXM_JK01.PZK");
  else
    page.Template(0, "VXM_JK00.PFM", "VXM_JK00.PZK");
  const int mode = eng.cond.multi_surcharge_mode;
  for (const Pair& pr : section_pairs(points, true)) {
    const EarthPressurePoint& e = points[pr.p];
    const double xb = eng.check_point[pr.p].ep_x[0];
    const double xw = e.wedge_x[pr.q - 1];
    const std::vector<Piece> pieces = wedge_pieces(ground, xb, xw);
    const double b = xw - xb;
    double sum = 0.0;
    for (const Piece& c : pieces) sum += c.load;
    // W is the total load over the wedge width: the loads 20 and 10 on a width of 3 give 10. A
    // width of 0.0001 or less gives 0 instead of a division by almost nothing.
    const double w = b > 0.0001 ? sum / b : 0.0;
    // Reserves room for the whole section before its first row. pr.q also counts empty layers,
    // which print no row, so the angle rows never exceed their share; the extra line is for the
    // caption.
    page.KeepTogether(pr.q + int(pieces.size()) + 7 + (mode != 2 ? 1 : 0));
    if (mode != 2) {
      page.Template(0, "1行.PFM");
      page.Field(0, "  " + caption(e, pr.p, pr.q));
    }
    page.Template(0, "VXM_JK02.PFM");
    failure_angles(page, e, situation, pr.q);
    page.Template(0, "1行.PFM");
    page.Template(0, "VXM_JK05.PFM");
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      page.Template(0, "VXM_JK06.PFM");
      page.Field(0, CFormat("%3d", int(i) + 1));
      page.Field(1, CFormat("%8.3f", pieces[i].q));
      page.Field(2, CFormat("%9.5f", pieces[i].width));
      page.Field(3, CFormat("%10.4f", pieces[i].load));
    }
    page.Template(0, "VXM_JK07.PFM");
    page.Field(0, CFormat("%9.5f", b));
    page.Field(1, CFormat("%10.4f", sum));
    page.Field(2, CFormat("%10.4f", w));
    page.Template(0, "1行.PFM");
    page.Drawing(0, drawing_name("JSK", tide, situation, pr));
  }
  return 0;
}

// Unlike jsk_table, this computes no loads: it prints the pieces, polygons and totals already held
// in wedges. Points without strip surcharges are kept, since fill weight alone can load the wedge.
// The ground line is not used.
int mrd_table(int tide, int situation, const CasePoints& points, const GroundLineSet&,
              const std::array<PointWedges, kCheckPoints>& wedges, PageWriter& page) {
  page.Heading(eng.cond.heading1_print + 2, "上載荷重の算定");
  if (situation == 1)
    page.Template(0, "VXM_MR01.PFM", "VXM_JK01.PZK");
  else
    page.Template(0, "VXM_MR00.PFM", "VXM_JK00.PZK");
  const int mode = eng.cond.multi_surcharge_mode;
  for (const Pair& pr : section_pairs(points, false)) {
    const EarthPressurePoint& e = points[pr.p];
    const WedgeWork& w = wedges[pr.p][pr.q - 1][1];
    page.KeepTogether(mode == 2 ? pr.q + 2 : pr.q + 3);
    if (mode == 2) {
      page.Template(0, "1行.PFM");
    } else {
      page.Template(0, "2行.PFM");
      page.Field(1, "  " + caption(e, pr.p, pr.q));
    }
    failure_angles(page, e, situation, pr.q);

    if (w.load_sum > 0.0001) {
      // The printed rows are capped at five, while the total under them is the stored load_sum and
      // not a sum of the rows.
      const int n = std::min(std::max(w.piece_count, 0), 5);
      page.KeepTogether(n + 5);
      page.Template(0, "2行.PFM");
      page.Field(1, "   (上載荷重の換算)");
      page.Template(0, "VXM_MR10.PFM");
      for (int i = 0; i < n; ++i) {
        page.Template(0, "VXM_MR11.PFM");
        page.Field(1, CFormat("%8.3f", w.piece_q[i]));
        page.Field(2, CFormat("%9.5f", w.piece_width[i]));
        page.Field(3, CFormat("%10.4f", w.piece_load[i]));
      }
      page.Template(0, "VXM_MR12.PFM");
      page.Field(1, CFormat("%10.4f", w.load_sum));
    } else {
      page.Template(0, "3行.PFM");
      page.Field(1, "   (上載荷重の換算)");
      page.Field(2, "     上載荷重は作用しない");
    }

    if (w.fill_weight > 0.0001) {
      const int polys = std::min(std::max(w.poly_count, 0), kWedgePolygons);
      for (int m = 0; m < polys; ++m) {
        const int verts = std::min(std::max(w.vert_count[m], 0), kWedgeCorners);
        page.KeepTogether(verts + 5);
        if (m == 0) {
          page.Template(0, "2行.PFM");
          page.Field(1, "   (土荷重の換算)");
        } else {
          page.Template(0, "1行.PFM");
        }
        page.Template(0, "VXM_MR02.PFM");
        for (int v = 0; v < verts; ++v) {
          page.Template(0, "VXM_MR03.PFM");
          // The polygon number appears on its first vertex row only; the weight table below uses
          // the same number to refer back to the polygon.
          if (v == 0) page.Field(1, CFormat("%3d", m + 1));
          page.Field(2, CFormat("%8.4f", w.px[m][v]));
          page.Field(3, CFormat("%8.4f", w.py[m][v]));
          page.Field(4, CFormat("%16.8f", w.pterm[m][v]));
        }
        page.Template(0, "VXM_MR05.PFM");
        page.Field(1, CFormat("%16.8f", w.twice_area[m]));
        page.Field(2, CFormat("%16.9f", w.area[m]));
      }
      page.KeepTogether(polys + 4);
      page.Template(0, "1行.PFM");
      page.Template(0, "VXM_MR06.PFM");
      for (int m = 0; m < polys; ++m) {
        page.Template(0, "VXM_MR07.PFM");
        page.Field(1, CFormat("%3d", m + 1));
        page.Field(2, CFormat("%16.9f", w.area[m]));
        page.Field(3, CFormat("%8.3f", w.poly_gamma[m]));
        page.Field(4, CFormat("%10.4f", w.poly_weight[m]));
      }
      page.Template(0, "VXM_MR08.PFM");
      page.Field(1, CFormat("%10.4f", w.fill_weight));
    } else {
      page.Template(0, "3行.PFM");
      page.Field(1, "   (土荷重の換算)");
      page.Field(2, "     土荷重は作用しない");
    }

    // This block is printed even when both loads above were reported as not acting, so each
    // section ends with its converted load and drawing.
    page.KeepTogether(6);
    page.Template(0, "2行.PFM");
    page.Field(1, "   (換算後の等分布荷重)");
    page.Template(0, "VXM_MR09.PFM");
    page.Field(1, CFormat("%10.4f", w.fill_weight));
    page.Field(2, CFormat("%10.4f", w.load_sum));
    page.Field(3, CFormat("%8.4f", w.width));
    page.Field(4, CFormat("%10.4f", w.w_conv));
    page.Template(0, "1行.PFM");
    page.Drawing(0, drawing_name("MRD", tide, situation, pr));
  }
  return 0;
}

// Scales the largest surcharge value to a drawn length of 150: a largest value of 30 gives 5, so
// 10 is drawn 50 long. With no positive value the scale is 0, which also avoids dividing by zero.
void surcharge_draw_scale(double& scale) {
  double largest = -999.0;
  for (const SurchargeRow& r : eng.surcharge)
    for (double v : r.sc_value) largest = std::max(largest, v);
  scale = largest > 0.0 ? 150.0 / largest : 0.0;
}

// Arrows stand only at interior steps, not at the ends: from 0 to 100 with step 25 they are at 25,
// 50 and 75. Each foot follows the straight line from ya to yb, so with ya = 10 and yb = 30 the
// one at 50 starts at y = 20.
void draw_load_arrows(int xa, int xb, int ya, int yb, int length, int step, DrawingWriter& out) {
  if (xb <= xa || step <= 0) return;  // no run: the slope would divide by zero
  const double g = double(yb - ya) / double(xb - xa);
  for (int x = xa + step; x < xb; x += step) {
    const int y = ya + int((x - xa) * g);
    if (length > 25)
      out.Dimension(x, y, x, y + length, 25, 12, 1);
    else
      out.Line(x, y, x, y + length, 0, 2);
  }
}

// Cuts the outlines of the used, related blocks with a horizontal line from -100 to 100 and keeps
// the largest x. Returns 0 when a crossing was found; otherwise it returns 1 and sets x to 0, so
// callers must test the result before using x.
int wall_back_at_level(double level, double& x) {
  double best = -999.9;
  bool found = false;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (!eng.block[slot].used() || !block_related(slot, 0)) continue;
    const BlockOutline& o = block_outlines[slot];
    const int n = std::min(std::max(o.count, 0), int(o.x.size()));
    for (int i = 0; i < n; ++i) {
      // The modulo joins the last vertex to the first, so the closing edge is tested too.
      const int k = (i + 1) % n;
      double xo = 0.0, yo = 0.0;
      if (seg_cross(-100.0, level, 100.0, level, o.x[i], o.y[i], o.x[k], o.y[k], xo, yo) != 0)
        continue;
      found = true;
      best = std::max(best, xo);
    }
  }
  x = found ? best : 0.0;
  return found ? 0 : 1;
}

// Takes the first crossing along the point's line, not the largest x as wall_back_at_level does. x
// is 0 both for an index out of range and for a level that is not crossed, and the caller gets no
// other sign of it.
void back_line_x_at_level(int p, double level, double& x, const CasePoints& points) {
  x = 0.0;
  if (p < 0 || p >= kCheckPoints) return;
  const EarthPressurePoint& e = points[p];
  const int n = std::min(e.n_points, kCasePoints);
  for (int i = 0; i + 1 < n; ++i) {
    double xo = 0.0, yo = 0.0;
    if (seg_cross(e.x[i], e.y[i], e.x[i + 1], e.y[i + 1], -100.0, level, 100.0, level, xo, yo) ==
        0) {
      x = xo;
      return;
    }
  }
}

}  // namespace engine
