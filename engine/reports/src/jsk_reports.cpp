// The sections 上載荷重の算定 of the earth-pressure page: per check point and layer the
// failure angles, the loads on the failure wedge and the equivalent uniform load W, under a
// straight ground line (strip surcharges) or the embankment shape (soil polygons).
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine_control/outlines.h"
#include "engine_control/plane_geometry.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/earth_reports.h"
#include "platform/cp932.h"
#include "body_report_text.h"

namespace engine {

namespace {

using body_text::point_count;
using plat::CFormat;

constexpr double kPi = 3.14159265358979323846;


// The (check point, layer point) pairs that get a section and a drawing.
struct Pair {
  // q is the index of the lower point of a layer, so the layer itself is q - 1. It is at least 1.
  int p, q;
};
// Picks the sections by multi_surcharge_mode: 0 takes each layer point of each check point, 2 only
// the last layer point of the last check point, other values the last layer point of each check
// point. The tables and the drawings both call this, which keeps the pages and their drawing files
// in step.
std::vector<Pair> section_pairs(const CasePoints& points, bool strips_only) {
  std::vector<Pair> pairs;
  const int n = point_count();
  const int mode = eng.cond.multi_surcharge_mode;
  for (int p = mode == 2 ? n - 1 : 0; p < n; ++p) {
    // Mode 2 starts at n - 1, which is -1 when there are no check points.
    if (p < 0) continue;
    const EarthPressurePoint& e = points[p];
    if (strips_only && e.strip_count == 0) continue;
    const int last = std::min(e.n_points - 1, kLayers);
    // With four layer points last is 3: mode 0 tries q = 1, 2, 3, the other modes only q = 3. A
    // layer thinner than 0.0001 m gets no section.
    for (int q = mode == 0 ? 1 : last; q <= last; ++q)
      if (q >= 1 && std::fabs(e.y[q] - e.y[q - 1]) >= 0.0001) pairs.push_back({p, q});
  }
  return pairs;
}

std::string caption(const EarthPressurePoint& e, int p, int q) {
  const double level = eng.check_point[p].pos_y;
  std::string c = CFormat("%s <%+8.3fm 面 >", body_text::point_name(p).c_str(), level);
  if (eng.cond.multi_surcharge_mode == 0) c += CFormat("   土層レベル[%+8.3fm]", e.y[q]);
  return c;
}

// The two sources differ in unit and layout. The earthquake angles are in radians and belong to
// the section q as well as the layer s; the others are already in degrees and depend on the layer
// alone.
double failure_angle_deg(const EarthPressurePoint& e, int situation, int q, int s) {
  if (situation == 1) return e.omega_iter[q - 1][s] * 180.0 / kPi;
  return e.omega[s][1];
}

// Lists layers 0 to q - 1, those above the section's lower point. An absent layer is skipped but
// keeps its number, so the printed numbers can run 1, 3.
void failure_angles(PageWriter& page, const EarthPressurePoint& e, int situation, int q) {
  page.Template(0, "VXM_JK02.PFM");
  for (int s = 0; s < q; ++s) {
    if (!layer_present(e, s)) continue;
    const AngleDms a = angle_dms(failure_angle_deg(e, situation, q, s));
    page.Template(0, "VXM_JK03.PFM");
    page.Field(1, CFormat("%3d", s + 1));
    page.Field(2, CFormat("%+8.3fm", e.y[s + 1]));
    page.Field(3, CFormat("%3d°%2d′%5.2f″", a.deg, a.min, a.sec));
  }
}

struct Piece {
  // q is the load per metre, start and width are in metres along x, and load is q * width.
  double q, start, width, load;
};

// The ground-line pieces on the wedge top between the back face xb and xw.
std::vector<Piece> wedge_pieces(const GroundLineSet& g, double xb, double xw) {
  std::vector<Piece> pieces;
  // The count is held to the shortest of the arrays, so a count larger than the data cannot index
  // past an end.
  const int n = std::min({std::max(g.count, 0), int(g.x1.size()), int(g.x2.size()),
                          int(g.value.size())});
  for (int s = 0; s < n; ++s) {
    const double x1 = g.x1[s], x2 = g.x2[s];
    if (!(x2 > xb && xw >= x1)) continue;
    // A piece straddling xb starts at xb, and one straddling xw ends at xw. With xb = 1, xw = 5
    // and a piece from 0 to 3 of load 10, start is 1, end is 3, the width 2 and the load 20.
    const double start = (x1 >= xb || xb >= x2) ? x1 : xb;
    const double end = (x1 >= xw || xw >= x2) ? x2 : xw;
    pieces.push_back({g.value[s], start, end - start, g.value[s] * (end - start)});
  }
  return pieces;
}

// The page refers to the drawing by this name and the drawing is written under it, so both must
// use this function. Tide 1, situation 2, p = 1, q = 3 gives 06, 01, 03 after the stem; 4 * tide +
// situation stays unique while situation is 0 to 3.
std::string drawing_name(const char* stem, int tide, int situation, const Pair& pr) {
  return CFormat("%s%02d%02d%02d.PZK", stem, 4 * tide + situation, pr.p, pr.q);
}

}  // namespace

AngleDms angle_dms(double degrees) {
  AngleDms a;
  a.deg = int(degrees);
  const double m = (degrees - a.deg) * 60.0;
  a.min = int(m);
  a.sec = (m - a.min) * 60.0;
  return a;
}

int jsk_table(int tide, int situation, const CasePoints& points, const GroundLineSet& ground,
              PageWriter& page) {
  page.Heading(eng.cond.heading1_print + 2, "上載荷重の算定");
  if (situation == 1)
    page.Template(0, "VXM_JK01.PFM", "VXM_JK01.PZK");
  else
    page.Template(0, "VXM_JK00.PFM", "VXM_JK00.PZK");
  const int mode = eng.cond.multi_surcharge_mode;
  // Only check points with strip surcharges get a section here; the jsk drawings filter in the
  // same way.
  for (const Pair& pr : section_pairs(points, true)) {
    const EarthPressurePoint& e = points[pr.p];
    const double xb = eng.check_point[pr.p].ep_x[0];
    const double xw = e.wedge_x[pr.q - 1];
    const std::vector<Piece> pieces = wedge_pieces(ground, xb, xw);
    const double b = xw - xb;
    double sum = 0.0;
    for (const Piece& c : pieces) sum += c.load;
    // The equivalent load is the total spread over the wedge top: a sum of 20 over b = 4 gives 5.
    // A wedge with no width gives 0 instead of a division by zero.
    const double w = b > 0.0001 ? sum / b : 0.0;
    // Reserves room that grows with the layers and pieces, plus one line for the caption, which
    // mode 2 leaves out, so that a section is not split over pages.
    page.KeepTogether(pr.q + int(pieces.size()) + 7 + (mode != 2 ? 1 : 0));
    if (mode != 2) {
      page.Template(0, "1行.PFM");
      page.Field(0, "  " + caption(e, pr.p, pr.q));
    }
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

// Prints results already worked out in wedges and computes no loads itself, so wedges must be
// filled for the same tide and situation. The ground line is not used.
int mrd_table(int tide, int situation, const CasePoints& points, const GroundLineSet&,
              const std::array<PointWedges, kCheckPoints>& wedges, PageWriter& page) {
  page.Heading(eng.cond.heading1_print + 2, "上載荷重の算定");
  if (situation == 1)
    page.Template(0, "VXM_MR01.PFM", "VXM_JK01.PZK");
  else
    page.Template(0, "VXM_MR00.PFM", "VXM_JK00.PZK");
  const int mode = eng.cond.multi_surcharge_mode;
  // Sections without strip surcharges are kept, since the soil above can load the wedge alone.
  for (const Pair& pr : section_pairs(points, false)) {
    const EarthPressurePoint& e = points[pr.p];
    // Wedges are stored by layer, hence q - 1 for the layer that ends at point q.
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
      // At most five rows are printed. The total below them is read from load_sum and not added up
      // from the rows.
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
      // Both the polygon count and each corner count are held to the array sizes before they are
      // used as indexes.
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
          // The polygon's number stands only on its first corner row. It is the number the drawing
          // writes at that polygon, m + 1.
          if (v == 0) page.Field(1, CFormat("%3d", m + 1));
          page.Field(2, CFormat("%8.4f", w.px[m][v]));
          page.Field(3, CFormat("%8.4f", w.py[m][v]));
          page.Field(4, CFormat("%16.8f", w.pterm[m][v]));
        }
        page.Template(0, "VXM_MR05.PFM");
        page.Field(1, CFormat("%16.8f", w.twice_area[m]));
        page.Field(2, CFormat("%16.9f", w.area[m]));
      }
      // The second table repeats each polygon in one row with its area, unit weight and weight, so
      // its room is counted from the polygons and not from the corners.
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

    page.KeepTogether(6);
    page.Template(0, "2行.PFM");
    page.Field(1, "   (換算後の等分布荷重)");
    page.Template(0, "VXM_MR09.PFM");
    // The soil and surcharge totals come first, then the wedge width and the converted uniform
    // load. They are printed even when both blocks above said that no load acts.
    page.Field(1, CFormat("%10.4f", w.fill_weight));
    page.Field(2, CFormat("%10.4f", w.load_sum));
    page.Field(3, CFormat("%8.4f", w.width));
    page.Field(4, CFormat("%10.4f", w.w_conv));
    page.Template(0, "1行.PFM");
    page.Drawing(0, drawing_name("MRD", tide, situation, pr));
  }
  return 0;
}

// Sets the drawing height per unit of load so that the largest surcharge is 150 drawing units
// high: with a largest value of 20 the scale is 7.5 and a load of 10 is drawn 75 high. With no
// positive value the scale is 0, which makes surcharge_drawings leave the loads out.
void surcharge_draw_scale(double& scale) {
  double largest = -999.0;
  for (const SurchargeRow& r : eng.surcharge)
    for (double v : r.sc_value) largest = std::max(largest, v);
  scale = largest > 0.0 ? 150.0 / largest : 0.0;
}

// Draws the arrows inside a run only; draw_surcharge_loads draws the end lines itself. From xa = 0
// to xb = 200 with step 50 they stand at 50, 100 and 150, and their upper ends follow the slope
// from ya to yb.
void draw_load_arrows(int xa, int xb, int ya, int yb, int length, int step, DrawingWriter& out) {
  if (xb <= xa || step <= 0) return;  // no run: the slope would divide by zero
  const double g = double(yb - ya) / double(xb - xa);
  for (int x = xa + step; x < xb; x += step) {
    const int y = ya + int((x - xa) * g);
    // A load drawn 25 units high or less gets a plain line without an arrowhead.
    if (length > 25)
      out.Dimension(x, y, x, y + length, 25, 12, 1);
    else
      out.Line(x, y, x, y + length, 0, 2);
  }
}

// Cuts the related blocks with a horizontal line and keeps the crossing with the largest x, the
// side where the backfill lies. Returns 0 when something was hit and 1 otherwise, with x set to 0,
// so callers must test the result before using x.
int wall_back_at_level(double level, double& x) {
  double best = -999.9;
  bool found = false;
  auto cross = [&](double x1, double y1, double x2, double y2) {
    double xo = 0.0, yo = 0.0;
    // seg_cross returns 0 for a crossing. The level line runs from -100 to 100 m, so a wall
    // outside that range is not found.
    if (seg_cross(-100.0, level, 100.0, level, x1, y1, x2, y2, xo, yo) != 0) return;
    found = true;
    best = std::max(best, xo);
  };
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const EngineBlock& b = eng.block[slot];
    if (!b.used() || !block_related(slot, 0)) continue;
    const BlockOutline& o = block_outlines[slot];
    const int n = std::min(std::max(o.count, 0), int(o.x.size()));
    for (int i = 0; i < n; ++i) {
      // The modulo closes the outline: with four corners the last edge runs from 3 back to 0.
      const int k = (i + 1) % n;
      cross(o.x[i], o.y[i], o.x[k], o.y[k]);
    }
    // Behind an L-shaped block the backfill between the counterforts reaches back to the
    // virtual back face: its layer lines count as the wall too.
    const LBlockPart& l = b.lblock;
    if (b.type != 5 || l.lshape == 3) continue;
    const int lines = std::min(std::max(l.lblock_layer_lines, 0), kFillLayers);
    for (int r = 0; r < lines; ++r) {
      const int p = l.layer_line_point(r);
      // Each layer line uses three points, p to p + 2, and the loop ends before the last of them
      // would leave the arrays.
      if (p + 2 >= kLBlockPoints) break;
      cross(l.lblock_x[p], l.lblock_y[p], l.lblock_x[p + 1], l.lblock_y[p + 1]);
      cross(l.lblock_x[p + 1], l.lblock_y[p + 1], l.lblock_x[p + 2], l.lblock_y[p + 2]);
    }
  }
  x = found ? best : 0.0;
  return found ? 0 : 1;
}

// Takes the first crossing in point order along the check point's back line. There is no failure
// result: x stays 0 when p is out of range or the level misses the line.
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


// ---- Drawings ----------------------------------------------------------------------------

GroundEnd ground_end;

namespace {

constexpr double kDeg = kPi / 180.0;

void text50(DrawingWriter& out, int x, int y, const std::string& t) { out.Text(x, y, 50, 50, 0, 2, t); }


double ground_beta() { return eng.cond.backfill_beta * kDeg; }

bool soil_differs(const EarthPressurePoint& e, int a, int b) {
  return std::fabs(e.phi[a] - e.phi[b]) >= 0.0001 ||
         std::fabs(e.gamma[a][1] - e.gamma[b][1]) >= 0.0001 ||
         std::fabs(e.gamma[a][2] - e.gamma[b][2]) >= 0.0001;
}

// A level's text above its line at the drawing's right end; where that is taken (another
// level close above or below), slid along its line.
void level_text(DrawingWriter& out, int ex, int y, double level) {
  label_text(out, kAlongLevelLine, ex - 250, y - 10, 50, 50, 0, 2, CFormat("%+8.3f", level));
}

// A layer boundary: a dashed line, broken about the texts over it, and its level.
void level_line(DrawingWriter& out, const SurchargeFrame& f, double level, int ex) {
  double xw = 0.0;
  // Where no block is cut at this level, the line starts at the frame's left origin x0.
  const int from = wall_back_at_level(level, xw) == 0 ? f.sx(xw) : f.x0;
  const int y = f.sy(level);
  out.Breakable(true);
  out.Line(from, y, ex, y, 1, 2);
  out.Breakable(false);
  level_text(out, ex, y, level);
}

// The ground and the layers are taken from the last check point, while p supplies the level text
// at the ground line and the back line where the water level starts. Besides drawing, this sets
// ground_end, which draw_surcharge_loads reads.
void ground_drawing(DrawingWriter& out, int p, int last, double xmax, int tide,
                    const CasePoints& points, const SurchargeFrame& f, bool embankment) {
  // last is the number of check points less one, so it is -1 when there are none.
  if (last < 0) return;
  const EarthPressurePoint& l = points[last];
  const double beta = ground_beta();
  const int ax = f.sx(l.x[0]), ay = f.sy(l.y[0]);
  const int ex = f.sx(xmax) + (embankment ? 250 : 0);
  // Drawing y grows downward, so rising ground needs a smaller y. With ex 100 to the right of ax
  // and a slope of 0.5 the term is -50, and the line ends 50 units higher.
  const int ey = ay + int(std::tan(beta) * (ax - ex));
  out.Line(ax, ay, ex, ey, 0, 2);
  // Turns the drawn end back into metres, the reverse of f.sx and f.sy, because open-ended loads
  // are placed in metres. Level ground takes its y straight from the point, so pixel rounding does
  // not creep in.
  ground_end.x = f.xmin + (ex - f.x0) / f.k;
  ground_end.y = std::fabs(beta) < 0.0001 ? l.y[0] : f.ymin + (f.y0 - ey) / f.k;
  // The quarter turn taken off here is put back inside draw_ground_symbol, so the hatch ends up
  // turned by beta alone.
  draw_ground_symbol(out, ex - int(300 * std::cos(beta)), ey + int(300 * std::sin(beta)),
                     beta - kPi / 2);
  level_text(out, ex, ey, points[p].y[0]);

  const double rwl = eng.tide[tide].rwl;
  double xr = 0.0;
  back_line_x_at_level(p, rwl, xr, points);
  const int yr = f.sy(rwl);
  out.Line(f.sx(xr), yr, ex, yr, 0, 2);
  // The R.W.L.'s mark with its symbol, slid left along its line off the ground's hatch.
  out.BeginLabel(leftward_places(1000), true, true);
  out.LabelLeads();
  text50(out, ex - 400, yr - 10, CFormat("R.W.L %+8.3f", rwl));
  draw_water_mark(out, ex - 500, yr, 0.0);
  out.EndLabel();

  const int n = std::min(l.n_points, kCasePoints);
  if (eng.cond.backfill_layers == 1) {
    if (n > 0) level_line(out, f, l.y[n - 1], ex);
  } else {
    // A boundary where the soil changes from the layer just above it, and the lowest point.
    int above = -1;
    for (int i = 0; i + 1 < n; ++i) {
      if (!layer_present(l, i)) continue;
      // With soils A, A, B only the top of B gets a line. Comparing with the last layer present,
      // not with i - 1, keeps an empty layer from adding or hiding a boundary.
      if (above >= 0 && soil_differs(l, i, above)) level_line(out, f, l.y[i], ex);
      above = i;
    }
    if (n > 1 && above >= 0) level_line(out, f, l.y[n - 1], ex);
  }
  if (!embankment) return;
  const int layers = std::min(std::max(eng.embankment.emb_layer_count, 0),
                              int(eng.embankment.emb_top.size()));
  // The embankment layers are marked by short dashes 300 units long at the right end, not by lines
  // from the wall.
  for (int m = 0; m < layers; ++m) {
    const int y = f.sy(eng.embankment.emb_top[m]);
    out.Breakable(true);
    out.Line(ex - 300, y, ex, y, 1, 2);
    out.Breakable(false);
    level_text(out, ex, y, eng.embankment.emb_top[m]);
  }
}

// The failure lines of the layers from q up; returns the last end point (metres).
std::pair<double, double> failure_lines(DrawingWriter& out, int p, int q, int situation,
                                        const CasePoints& points, const SurchargeFrame& f) {
  const EarthPressurePoint& e = points[p];
  // Starts at the lower point q and works up, each layer's line beginning where the one below
  // ended, so the order of the loop matters.
  double x = e.x[q], y = e.y[q];
  for (int i = q; i >= 1; --i) {
    if (!layer_present(e, i - 1)) continue;
    // From here w is in radians in both cases: omega_iter already is, omega is stored in degrees.
    const double w = situation == 1 ? e.omega_iter[q - 1][i - 1] : e.omega[i - 1][1] * kDeg;
    const double top = e.y[i - 1];
    // tan(0) would divide by zero. The layer gets no line; the path moves up to its top at the
    // same x.
    if (std::fabs(w) < 0.0001) {
      y = top;
      continue;
    }
    // The run to the right is the thickness over tan(w): 2 m at 45 degrees moves x by 2 m.
    const double ex = x + e.thick[i - 1] / std::tan(w);
    const int sx = f.sx(x), sy = f.sy(y);
    out.Line(sx, sy, f.sx(ex), f.sy(top), 0, 2);
    // The mark spans the angle from the horizontal to the failure line, 80 units along each leg.
    // The sine is subtracted because drawing y grows downward.
    out.Triangle(sx + 80, sy, sx, sy, sx + int(80 * std::cos(w)), sy - int(80 * std::sin(w)), 2);
    out.Line(sx, sy, sx + 120, sy, 0, 2);
    const AngleDms a = angle_dms(w / kDeg);
    label_text(out, kNumberSearch, sx + 105, sy - 12, 50, 50, 0, 2,
               CFormat("ζ=%2d°%2d′%5.2f″", a.deg, a.min, a.sec));
    x = ex;
    y = top;
  }
  return {x, y};
}

// One dimension line at drawing level y from X a to X b with its ticks and width text.
void dimension(DrawingWriter& out, int a, int b, int y, double width) {
  const std::string t = CFormat("%1.4fm", width);
  // Its text over the line, slid along it, or under it, or a row higher or lower, where
  // that is taken.
  out.BeginLabel(plat::ChainAlong(false, 400, 25, {0, 70, -60, 140, -120}));
  out.Line(a, y - 25, a, y + 25, 0, 2);
  out.Line(b, y - 25, b, y + 25, 0, 2);
  out.Dimension(a, y, b, y, 25, 12, 2);
  // Centres the text: a character of size 50 is taken as 25 wide, so half the text is its length
  // times 12.5. The seven characters of 1.2500m start 87 units left of the middle.
  text50(out, (a + b) / 2 - int(plat::Cp932Length(t) * 50 * 0.25), y - 10, t);
  out.EndLabel();
}

void frame_and_caption(DrawingWriter& out, int bottom, const std::string& caption_text) {
  out.Line(10, 100, 4100, 100, 0, 3);
  out.Line(4100, 100, 4100, bottom, 0, 3);
  out.Line(4100, bottom, 10, bottom, 0, 3);
  out.Line(10, bottom, 10, 100, 0, 3);
  // Mode 2 has a single section, so its drawing carries no caption, as its page carries none.
  if (eng.cond.multi_surcharge_mode != 2) out.Text(50, 100, 70, 70, 0, 2, caption_text);
}

struct DrawingSetup {
  SurchargeFrame f;
  double xmax = 0.0, ymax = 0.0;
  int rows = 0;
};

// Fixes one frame for all the sections of a call. The extents must be final before the scale is
// taken from them, since the scale, the origin and the row count all follow from them.
DrawingSetup drawing_setup(const CasePoints& points, bool embankment) {
  const DrawingExtents e = drawing_extents(0);
  double xmin = e.x_min, xmax = e.x_max, ymin = e.y_min, ymax = e.y_max;
  surcharge_extents(xmin, xmax, ymin, ymax);
  const int n = point_count();
  if (n > 0) {
    const EarthPressurePoint& l = points[n - 1];
    // Layer n_points - 2 lies above the last point, so four points give layer 2. The limits keep
    // the index valid for a check point with fewer than two points.
    const int last_layer = std::min(std::max(l.n_points - 2, 0), kLayers - 1);
    const double w = l.wedge_x[last_layer] + 5.0;
    if (embankment)
      xmax = std::max(xmax, w);
    else
      xmax = std::max(xmax + 5.0, w);
  }
  DrawingSetup d;
  // The embankment drawing gets 300 units less width; its ground line and level texts run 250
  // units past xmax.
  d.f.k = drawing_scale(embankment ? 2800 : 3100, 1600, xmax - xmin, ymax - ymin);
  d.f.xmin = xmin;
  d.f.ymin = ymin;
  // y0 is the drawing y of ymin. The 650 units above the highest point hold the loads, the
  // dimension rows and the caption.
  d.f.y0 = int((ymax - ymin) * d.f.k) + 650;
  // A row is 100 units and 400 units are left below y0: y0 = 2250 gives 26 rows.
  d.rows = (d.f.y0 + 400) / 100;
  d.xmax = xmax;
  d.ymax = ymax;
  return d;
}

}  // namespace

// Only widens the limits it is given, so the caller must set them first. The embankment outline
// counts only when embankment_mode is 1.
void surcharge_extents(double& xmin, double& xmax, double& ymin, double& ymax) {
  for (const SurchargeRow& r : eng.surcharge) {
    if (r.sc_used == 0) continue;
    xmin = std::min(xmin, r.sc_from);
    xmax = std::max(xmax, r.sc_from);
    // An end at 999 marks a strip without end. It must not enter the extents, or the scale would
    // shrink the wall to almost nothing.
    if (r.sc_to + 0.0001 < 999.0) {
      xmin = std::min(xmin, r.sc_to);
      xmax = std::max(xmax, r.sc_to);
    }
  }
  if (eng.cond.embankment_mode != 1) return;
  const int n = std::min(std::max(eng.embankment.emb_count, 0), int(eng.embankment.emb_x.size()));
  for (int i = 0; i < n; ++i) {
    xmin = std::min(xmin, eng.embankment.emb_x[i]);
    xmax = std::max(xmax, eng.embankment.emb_x[i]);
    ymin = std::min(ymin, eng.embankment.emb_y[i]);
    ymax = std::max(ymax, eng.embankment.emb_y[i]);
  }
}

void draw_surcharge_loads(int, DrawingWriter& out, const GroundLineSet& g, int x0, int y0,
                          double xmin, double ymin, double scale, double load_scale,
                          int situation) {
  // Needs the ground drawn first: pieces without an end stop at ground_end, which ground_drawing
  // sets.
  const SurchargeFrame f{x0, y0, xmin, ymin, scale};
  const int n = std::min({std::max(g.count, 0), int(g.x1.size()), int(g.y1.size()),
                          int(g.x2.size()), int(g.y2.size()), int(g.value.size())});
  int run_start = 0, lowest = 0;
  bool new_run = true;
  for (int i = 0; i < n; ++i) {
    const double q = g.value[i];
    const int sx1 = f.sx(g.x1[i]), sy1 = f.sy(g.y1[i]);
    // The cast drops the fraction: a load of 10 at scale 7.5 is drawn 75 units high.
    const int h = int(load_scale * q);
    const bool open = g.x2[i] >= 999.0;
    const int sx2 = open ? f.sx(ground_end.x) : f.sx(g.x2[i]);
    const int sy2 = open ? f.sy(ground_end.y) : f.sy(g.y2[i]);
    const int top1 = sy1 - h, top2 = sy2 - h;
    out.Line(sx1, sy1, sx1, top1, 0, 2);
    out.Line(sx1, top1, sx2, top2, 0, 2);
    // A load without end is left open on the right, with no closing line.
    if (!open) out.Line(sx2, top2, sx2, sy2, 0, 2);
    draw_load_arrows(sx1, sx2, top1, top2, h, 50, out);
    if (new_run) {
      run_start = sx1;
      // Drawing y grows downward, so the minimum is the highest point of the run, and the label
      // clears all its pieces.
      lowest = std::min(top1, top2);
      new_run = false;
    } else {
      lowest = std::min({lowest, top1, top2});
    }
    const double next = i + 1 < n ? g.value[i + 1] : 0.0;
    // Neighbouring pieces of equal load share one label, written at the last of them. Loads 10,
    // 10, 20 give a label after the second piece and one after the third, because 0 is taken as
    // the load after the last. A run of zero load gets none.
    if (q != next) {
      if (q != 0.0)
        label_text(out, kOverLoad, (run_start + sx2) / 2 - 200, lowest - 10, 50, 50, 0, 2,
                   CFormat(situation == 1 ? "ω'=%7.3fkN/m\\U2" : "ω =%7.3fkN/m\\U2", q));
      new_run = true;
    }
  }
}

// The strokes are laid out for a level line at (x, y) and then turned about that point, so the
// symbol follows the slope of the ground.
void draw_ground_symbol(DrawingWriter& out, int x, int y, double angle) {
  auto stroke = [&](double x1, double y1, double x2, double y2) {
    double r[4];
    const double in[4] = {x1, y1, x2, y2};
    for (int e = 0; e < 2; ++e) {
      double ax = 0.0, ay = 0.0;
      rotate_point(in[2 * e], in[2 * e + 1], x, y, std::cos(angle), std::sin(angle), 1.0, x, y, ax,
                   ay);
      // A further quarter turn about the same point, on top of angle. Callers therefore pass the
      // slope less 90 degrees.
      rotate_point(ax, ay, x, y, 0.0, 1.0, 1.0, x, y, r[2 * e], r[2 * e + 1]);
    }
    out.Line(int(r[0]), int(r[1]), int(r[2]), int(r[3]), 0, 2);
  };
  // the strokes are a hatch: broken about the level texts over them
  out.Breakable(true);
  for (int r = 0; r < 3; ++r)
    for (int s = 0; s < 3; ++s)
      stroke(x + 100 * r + 20 * s, y, x + 100 * r + 20 * s - 20, y + 50);
  // The strokes between the three slanted groups lie at a slope of 0.4; len is the extra rise of
  // their far ends.
  const double a = std::atan(0.4), len = 60 * std::sin(a);
  for (int r = 0; r < 2; ++r)
    for (int s = 0; s < 3; ++s)
      stroke(int(x + 100 * r + 40 - 10 * s * std::sin(a)), int(y + 10 * s * std::cos(a)),
             int(x + 100 * r + 100 - (10 * s + len) * std::sin(a)),
             int(y + (10 * s + len) * std::cos(a)));
  out.Breakable(false);
}

// Shares its parameter list with draw_mrd_ground, since surcharge_drawings picks one of the two in
// a single expression. Change both together.
void draw_jsk_ground(DrawingWriter& out, int p, int last, double xmax, int tide,
                     const CasePoints& points, const SurchargeFrame& f) {
  ground_drawing(out, p, last, xmax, tide, points, f, false);
}

void draw_mrd_ground(DrawingWriter& out, int p, int last, double xmax, int tide,
                     const CasePoints& points, const SurchargeFrame& f) {
  ground_drawing(out, p, last, xmax, tide, points, f, true);
}

void draw_jsk_failure_lines(DrawingWriter& out, int p, int q, int situation,
                            const CasePoints& points, const SurchargeFrame& f) {
  failure_lines(out, p, q, situation, points, f);
}

void draw_mrd_failure_lines(DrawingWriter& out, int p, int q, int situation,
                            const CasePoints& points,
                            const std::array<PointWedges, kCheckPoints>& wedges,
                            const SurchargeFrame& f) {
  const auto [lx, ly] = failure_lines(out, p, q, situation, points, f);
  const WedgeWork& w = wedges[p][q - 1][1];
  // The failure lines stop at the top of the uppermost layer. This one carries the wedge on from
  // there to its end on the embankment surface.
  out.Line(f.sx(lx), f.sy(ly), f.sx(w.end_x), f.sy(w.end_y), 0, 2);
  const int tx = f.sx(w.end_x), ty = f.sy(w.end_y);
  const int bx = f.sx(points[p].x[0]), by = f.sy(points[p].y[0]);
  const std::string t = CFormat("%1.4fm", w.width);
  // The width under its dimension, slid along it, or over it, where that is taken.
  out.BeginLabel(plat::ChainAlong(false, 400, 25, {0, -125, 60, -185}));
  out.Dimension(tx, ty - 50, bx, by - 50, 25, 12, 2);
  out.Line(tx, ty - 75, tx, ty - 25, 0, 2);
  out.Line(bx, by - 75, bx, by - 25, 0, 2);
  text50(out, (tx + bx) / 2 - int(plat::Cp932Length(t) * 50 * 0.25), ty + 65, t);
  out.EndLabel();
  const int polys = std::min(std::max(w.poly_count, 0), kWedgePolygons);
  for (int m = 0; m < polys; ++m) {
    const std::string n = CFormat("%d", m + 1);
    label_text(out, kNumberSearch, f.sx(w.cx[m]) - int(plat::Cp932Length(n) * 50 * 0.25),
               f.sy(w.cy[m]) + 25, 50, 50, 0, 2, n);
  }
  // One dividing line between neighbouring polygons, so three polygons have two.
  for (int m = 0; polys >= 2 && m + 1 < polys; ++m)
    out.Line(f.sx(w.left_x[m]), f.sy(w.left_y[m]), f.sx(w.right_x[m]), f.sy(w.right_y[m]), 0, 2);
}

// Uses the same wedge_pieces as jsk_table, so the widths in the drawing are those in the table.
// The row lies 280 units above the highest point, and nothing is drawn when no piece meets the
// wedge.
void draw_jsk_dimensions(DrawingWriter& out, int p, int q, const CasePoints& points,
                         const GroundLineSet& ground, double ymax, const SurchargeFrame& f) {
  const double xb = eng.check_point[p].ep_x[0];
  const double xw = points[p].wedge_x[q - 1];
  const int y = f.sy(ymax) - 280;
  const std::vector<Piece> pieces = wedge_pieces(ground, xb, xw);
  if (pieces.empty()) return;
  double sum = 0.0;
  for (const Piece& c : pieces) {
    dimension(out, f.sx(c.start), f.sx(c.start + c.width), y, c.width);
    sum += c.width;
  }
  // the total over the run of pieces, one row higher
  const Piece& end = pieces.back();
  dimension(out, f.sx(pieces.front().start), f.sx(end.start + end.width), y - 100, sum);
}

void draw_mrd_dimensions(DrawingWriter& out, int p, int q,
                         const std::array<PointWedges, kCheckPoints>& wedges, double ymax,
                         const SurchargeFrame& f) {
  const WedgeWork& w = wedges[p][q - 1][1];
  // Only the first piece gets a dimension, and index 0 is read only once the count shows that
  // there is one.
  if (w.piece_count < 1) return;
  dimension(out, f.sx(w.piece_x[0]), f.sx(w.piece_x[0] + w.piece_width[0]), f.sy(ymax) - 280,
            w.piece_width[0]);
}

namespace {

// Common course of both kinds of drawing; body adds the failure lines and dimensions of its kind.
// It runs after the ground and loads and before the frame, inside the Begin and End of each file.
template <typename Body>
int surcharge_drawings(DrawingWriter& out, int tide, int situation, const CasePoints& points,
                       const GroundLineSet& ground, bool embankment, Body&& body) {
  const DrawingSetup d = drawing_setup(points, embankment);
  double band = 0.0;
  surcharge_draw_scale(band);
  const int last = point_count() - 1;
  // The filter must match the tables: strips only for the straight ground line, all sections for
  // the embankment. Otherwise a page would name a drawing that is not written.
  for (const Pair& pr : section_pairs(points, !embankment)) {
    // The border runs one line above the drawing's lower edge.
    const int rows = std::max(
        d.rows, lines_holding(level_mark_bottom(d.f.y0, d.f.k, d.f.ymin, pr.p, 0, 0.0, 1, tide)) + 1);
    out.Begin(drawing_name(embankment ? "MRD" : "JSK", tide, situation, pr), 46, rows);
    if (eng.cond.hatching_sw == 1) draw_hatch(out, 900, d.f.y0, d.f.k, d.f.xmin, d.f.ymin, 0);
    draw_section(out, 900, d.f.y0, d.f.k, d.f.xmin, d.f.ymin, embankment ? 1 : 0, 0);
    draw_level_mark(out, 800, d.f.y0, d.f.k, d.f.ymin, pr.p, 0, 0.0, 1, tide);
    (embankment ? draw_mrd_ground : draw_jsk_ground)(out, pr.p, last, d.xmax, tide, points, d.f);
    // Must stay after the ground call above, which sets ground_end for the loads that have no end.
    if (band != 0.0)
      draw_surcharge_loads(last, out, ground, 900, d.f.y0, d.f.xmin, d.f.ymin, d.f.k, band,
                           situation);
    body(pr, d);
    frame_and_caption(out, (rows - 1) * 100 - 10, caption(points[pr.p], pr.p, pr.q));
    out.End();
  }
  return 0;
}

}  // namespace

int jsk_pzk(DrawingWriter& out, int tide, int situation, const CasePoints& points,
            const GroundLineSet& ground) {
  return surcharge_drawings(out, tide, situation, points, ground, false,
                            [&](const Pair& pr, const DrawingSetup& d) {
                              draw_jsk_failure_lines(out, pr.p, pr.q, situation, points, d.f);
                              draw_jsk_dimensions(out, pr.p, pr.q, points, ground, d.ymax, d.f);
                            });
}

int mrd_pzk(DrawingWriter& out, int tide, int situation, const CasePoints& points,
            const GroundLineSet& ground, const std::array<PointWedges, kCheckPoints>& wedges) {
  return surcharge_drawings(out, tide, situation, points, ground, true,
                            [&](const Pair& pr, const DrawingSetup& d) {
                              draw_mrd_failure_lines(out, pr.p, pr.q, situation, points, wedges,
                                                     d.f);
                              draw_mrd_dimensions(out, pr.p, pr.q, wedges, d.ymax, d.f);
                            });
}

}  // namespace engine
