// The computed earth pressure: coefficients and failure angles of every layer end, the
// wedge conversion of surcharges and of an embankment, and the level-1 earthquake with
// the apparent seismic coefficient and the iterated converted surcharge.
#include "engine_loads/earth_computed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine_control/plane_geometry.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_loads/earth_case_prep.h"
#include "platform/message.h"

namespace engine {

namespace {

// Works out coefficients, failure angles and the converted surcharge W for both ends of the layers
// at the check points. A failure line is walked up from a layer end to the level of the top action
// point, and the load above the wedge is spread over its width to give W. Without an earthquake
// this takes one pass from the top layer down; with one, W, the seismic coefficient and the
// failure angle depend on each other and are iterated before the final coefficients are formed.
// Results gather in d[i], and a layer reads values of the layers above it, so the downward order
// matters.
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kEq = 0.0001;
constexpr int kMaxPasses = 500;

bool thick_layer(const CasePoint& cp, int j) { return std::fabs(cp.y[j] - cp.y[j + 1]) >= kEq; }

// Failure angle (radians) of layer i as the walk up the wedge uses it.
using AngleOf = std::function<double(int)>;

// Surcharge load on [x0, xe] of the slots in use; with pieces, each part is recorded.
double strip_load(int c, double x0, double xe, WedgeWork* pieces) {
  // Places a strip edge left of the interval (0), inside it (1) or right of it (2); the pair of
  // codes selects the overlap. For the interval 0 to 4 and a strip from 1 to 10 with q = 10, the
  // codes are 1 and 2, the width is 3 and the load 30.
  auto where = [&](double v) { return v < x0 ? 0 : (v <= xe ? 1 : 2); };
  double load = 0.0;
  for (int s = 0; s < 5; ++s) {
    if (surcharge_on[s] == 0) continue;
    const SurchargeRow& r = eng.surcharge[s];
    const int a = where(r.sc_from), b = where(r.sc_to);
    double width = 0.0, from = 0.0;
    if (a == 0 && b == 1) {
      width = r.sc_to - x0, from = x0;
    } else if (a == 0 && b == 2) {
      width = xe - x0, from = x0;
    } else if (a == 1 && b == 1) {
      width = r.sc_to - r.sc_from, from = r.sc_from;
    } else if (a == 1 && b == 2) {
      width = xe - r.sc_from, from = r.sc_from;
    } else {
      continue;
    }
    const double q = r.sc_value[c];
    load += q * width;
    // A slot gives at most one piece, so five places are enough when the caller passes freshly
    // cleared wedge work; load_sum then equals the returned load.
    if (pieces != nullptr && pieces->piece_count < 5) {
      const int n = pieces->piece_count++;
      pieces->piece_q[n] = q;
      pieces->piece_width[n] = width;
      pieces->piece_x[n] = from;
      pieces->piece_load[n] = q * width;
      pieces->load_sum += q * width;
    }
  }
  return load;
}

// Intensity of the first slot in use that covers x0 (0 when none).
double covering_q(int c, double x0) {
  for (int s = 0; s < 5; ++s) {
    const SurchargeRow& r = eng.surcharge[s];
    // The right edge is excluded, so where one strip ends and the next begins at x0, the one that
    // begins there is taken.
    if (surcharge_on[s] != 0 && r.sc_from <= x0 && x0 < r.sc_to) return r.sc_value[c];
  }
  return 0.0;
}

// Where the failure surface from action point `from` reaches the top action point's level.
double walk_up(const CasePoint& cp, int from, const AngleOf& angle) {
  double xt = cp.x[from];
  // Step i climbs layer i-1 from its bottom point to its top, moving sideways by height /
  // tan(angle). A 3 m layer at 60° and a 2 m layer at 45° shift xt by 1.732 + 2 = 3.732.
  for (int i = from; i >= 1; --i) {
    if (!thick_layer(cp, i - 1)) continue;
    const double w = angle(i - 1);
    // A failure angle of zero is what failure_angle gives out of range; its tangent would be a
    // zero divisor, so such a layer adds no shift.
    if (std::fabs(w) < kEq) continue;
    xt += (cp.y[i - 1] - cp.y[i]) / std::tan(w);
  }
  return xt;
}

// Wall-top surcharge and the count of strips of limited width behind the wall back.
void wall_surcharge(int i, int c, double& wall_q) {
  // A strip over the wall top counts as limited if it ends before 999, and one that starts behind
  // the wall top counts whatever its end. A count of 0 therefore means a uniform load, which needs
  // no wedge conversion. If several strips cover x0, the last slot sets wall_q, unlike covering_q,
  // which takes the first.
  const double x0 = case_points[i].x[0];
  wall_q = 0.0;
  int strips = 0;
  for (int s = 0; s < 5; ++s) {
    if (surcharge_on[s] == 0) continue;
    const SurchargeRow& r = eng.surcharge[s];
    if (r.sc_to <= x0) continue;
    if (r.sc_from <= x0) {
      wall_q = r.sc_value[c];
      if (r.sc_to < 999.0) ++strips;
    } else {
      ++strips;
    }
  }
  d[i].strip_count = strips;
}

// Embankment shape at a bottom end: the wedge outline along the embankment polyline, its
// polygons per embankment layer, and W over the wedge width.
double embankment_wedge(int i, int j, int c, double xt, double angle0, double& wedge_x) {
  const CasePoint& cp = case_points[i];
  const double x0 = cp.x[0], y0 = cp.y[0];
  WedgeWork& ww = wedge_work[i][j][1];
  ww = WedgeWork{};
  const double a = eng.cond.embankment_angle_mode == 0 ? angle0 : kPi / 2.0;
  // The failure line above the wall top is a segment 100 long, so a crossing with the embankment
  // farther away is not found.
  const double lx2 = xt + 100.0 * std::cos(a), ly2 = y0 + 100.0 * std::sin(a);
  std::vector<double> ox, oy;
  const EmbankmentShape& e = eng.embankment;
  const int n = std::min(e.emb_count, kEmbankmentPoints);
  bool started = false, crossed = false;
  for (int p = 0; p < n; ++p) {
    if (!started) {
      // The outline starts at the polyline point that coincides with the top action point; earlier
      // points are skipped. Segments are tested from the following point on, so index p - 1 below
      // is valid.
      if (std::fabs(e.emb_x[p] - x0) < kEq && std::fabs(e.emb_y[p] - y0) < kEq) {
        started = true;
        ox.push_back(e.emb_x[p]);
        oy.push_back(e.emb_y[p]);
      }
      continue;
    }
    double cx = 0.0, cy = 0.0;
    if (seg_cross(e.emb_x[p - 1], e.emb_y[p - 1], e.emb_x[p], e.emb_y[p], xt, y0, lx2, ly2, cx,
                  cy) == 0) {
      ox.push_back(cx);
      oy.push_back(cy);
      ww.end_x = cx, ww.end_y = cy;
      crossed = true;
      break;
    }
    ox.push_back(e.emb_x[p]);
    oy.push_back(e.emb_y[p]);
  }
  // No starting point was found, so there is no fill outline and the wedge ends at the level of
  // the wall top.
  if (ox.empty()) {
    ww.end_x = xt, ww.end_y = y0;
  } else {
    // If the failure line meets no segment, the wedge ends at the last embankment point. Either
    // way the outline is closed along the level of the wall top.
    if (!crossed) ww.end_x = e.emb_x[n - 1], ww.end_y = e.emb_y[n - 1];
    ox.push_back(xt);
    oy.push_back(y0);
  }
  // The surcharge is collected up to where the failure line leaves the embankment, not up to xt,
  // although W is later divided by xt - x0.
  strip_load(c, x0, ww.end_x, &ww);
  const FillLayerList& fl = fill_layers[i];
  // Corners are added where layer boundaries cut the outline, since the polygons below are built
  // from outline corners alone. The lowest boundary is left out, and a cut within 0.001 of an
  // existing corner is dropped to avoid doubles.
  if (fl.count > 1 && !ox.empty()) {
    for (int en = 0; en + 1 < fl.count; ++en) {
      const double level = fl.bottom[en];
      for (std::size_t v = 0; v + 1 < ox.size(); ++v) {
        const double ax = ox[v], ay = oy[v], bx = ox[v + 1], by = oy[v + 1];
        double cx = 0.0, cy = 0.0;
        if (seg_cross(ax, ay, bx, by, -100.0, level, 200.0, level, cx, cy) != 0) continue;
        bool near = false;
        for (std::size_t u = 0; u < ox.size(); ++u)
          near = near || (std::fabs(ox[u] - cx) < 0.001 && std::fabs(oy[u] - cy) < 0.001);
        if (near) continue;
        ox.insert(ox.begin() + static_cast<long>(v) + 1, cx);
        oy.insert(oy.begin() + static_cast<long>(v) + 1, cy);
        // Steps over the inserted corner, so the second half of the split edge is not tested again
        // at this level.
        ++v;
      }
    }
  }
  for (int en = 0; en < fl.count && ww.poly_count < kWedgePolygons; ++en) {
    // The slot is taken up by raising poly_count at the end of the loop body; a layer rejected for
    // too few corners or no area leaves it to the next layer.
    const int pc = ww.poly_count;
    int m = 0;
    for (std::size_t v = 0; v < ox.size() && m < kWedgeCorners; ++v) {
      if (oy[v] < fl.bottom[en] - 0.001 || oy[v] > fl.top[en] + 0.001) continue;
      ww.px[pc][m] = ox[v];
      ww.py[pc][m] = oy[v];
      ++m;
    }
    if (m < 3) continue;
    ww.vert_count[pc] = m;
    // Finds the left and right ends of the polygon's base; the first corner on the layer bottom
    // sets both, and later ones widen the span.
    bool edge = false;
    for (int v = 0; v < m; ++v) {
      if (std::fabs(ww.py[pc][v] - fl.bottom[en]) >= kEq) continue;
      if (!edge || ww.px[pc][v] < ww.left_x[pc]) ww.left_x[pc] = ww.px[pc][v], ww.left_y[pc] = ww.py[pc][v];
      if (!edge || ww.px[pc][v] > ww.right_x[pc]) ww.right_x[pc] = ww.px[pc][v], ww.right_y[pc] = ww.py[pc][v];
      edge = true;
    }
    double mx = 0.0, my = 0.0;
    const double area = polygon_area_centroid(ww.px[pc].data(), ww.py[pc].data(), m, mx, my,
                                              ww.pterm[pc].data(), ww.twice_area[pc]);
    if (area < 1e-9) continue;
    ww.area[pc] = area;
    ww.poly_gamma[pc] = fl.under_water[en] != 0 ? fl.gamma[en][1] : fl.gamma[en][0];
    ww.poly_weight[pc] = area * ww.poly_gamma[pc];
    ww.fill_weight += ww.poly_weight[pc];
    ww.cx[pc] = mx, ww.cy[pc] = my;
    ++ww.poly_count;
  }
  ww.width = xt - x0;
  // Fill weight 60 and surcharge 20 over a width of 4 give W = 20; a width near zero gives 0
  // instead of a division.
  ww.w_conv = std::fabs(ww.width) < kEq ? 0.0 : (ww.fill_weight + ww.load_sum) / ww.width;
  wedge_x = ww.end_x;
  return ww.w_conv;
}

// The W of the embankment form at end k of layer j: the top action point takes the
// covering surcharge, a layer's top the W of the layer above, a bottom end its wedge.
void embankment_surcharge(int i, int j, int k, int c, const AngleOf& angle, double& w,
                          double& wedge_x) {
  // A layer's top reads the W stored for the bottom of the layer above, so layers must be handled
  // from the top down.
  if (k == 0) {
    w = j == 0 ? covering_q(c, case_points[i].x[0]) : d[i].w_conv[j - 1][1];
    wedge_x = 0.0;
    return;
  }
  const double xt = walk_up(case_points[i], j + 1, angle);
  w = embankment_wedge(i, j, c, xt, angle(0), wedge_x);
}

// Every layer's W of every point from one bottom end, by the rule for several surcharges.
void several_surcharge_rule() {
  const int n = eng.check_points_in_use();
  if (n == 0) return;
  const int rule = eng.cond.multi_surcharge_mode;
  if (rule != 1 && rule != 2) return;
  auto last_bottom = [](int i) {
    const int last = case_points[i].count - 2;
    return last < 0 ? 0.0 : d[i].w_conv[last][1];
  };
  // Read before the loop, which overwrites w_conv. Rule 1 spreads the lowest bottom end of a point
  // over its own layers; rule 2 spreads that of the last point in use over the layers of all
  // points, with its strip count.
  const double lowest = last_bottom(n - 1);
  const int lowest_strips = d[n - 1].strip_count;
  for (int i = 0; i < n; ++i) {
    const double w = rule == 1 ? last_bottom(i) : lowest;
    for (int j = 0; j + 1 < case_points[i].count; ++j) d[i].w_conv[j] = {w, w};
    if (rule == 2) d[i].strip_count = lowest_strips;
  }
}

// Filled by wall_surcharge for a point before wedge_surcharge or earth_seismic reads it for that
// point.
double wall_q_of[kCheckPoints];

}  // namespace

int wedge_surcharge(int i, int j, int k, double& w, double& wedge_x, int tide, int situation) {
  const int c = 4 * tide + situation;
  const CasePoint& cp = case_points[i];
  const LayerWork& lw = d[i];
  // Here the stored angles are in degrees. The walk from a bottom end includes layer j itself, so
  // omega[j][1] must be stored before this is called for k = 1.
  const AngleOf angle = [&](int m) { return lw.omega[m][1] * kDegree; };
  const double x0 = cp.x[0];
  if (eng.cond.embankment_mode == 1) {
    embankment_surcharge(i, j, k, c, angle, w, wedge_x);
    return 0;
  }
  if (lw.strip_count == 0) {
    w = wall_q_of[i];
    wedge_x = 0.0;
  } else if (j + k == 0) {
    w = covering_q(c, x0);
    wedge_x = 0.0;
  } else {
    const double xt = walk_up(cp, j + k, angle);
    // A failure line that ends in front of the wall top encloses no surcharge, so W is 0.
    if (x0 <= xt) {
      const double load = strip_load(c, x0, xt, nullptr);
      w = std::fabs(xt - x0) >= kEq ? load / (xt - x0) : 0.0;
      wedge_x = xt;
    } else {
      w = 0.0;
      wedge_x = 0.0;
    }
  }
  return 0;
}

int earth_persistent(int tide, int situation) {
  const int c = 4 * tide + situation;
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    CasePoint& cp = case_points[i];
    LayerWork& lw = d[i];
    wall_surcharge(i, c, wall_q_of[i]);
    const double beta = cp.beta * kDegree;
    for (int j = 0; j + 1 < cp.count; ++j) {
      if (!thick_layer(cp, j)) continue;
      const double phi = cp.phi[j] * kDegree, delta = cp.delta[j] * kDegree,
                   psi = lw.psi[j] * kDegree;
      for (int k = 0; k < 2; ++k) {
        double ka = 0.0, omega = 0.0;
        ka_active(beta, phi, delta, psi, 0.0, ka);
        lw.ka[j][k] = round_unit(ka, 0.0001, kRoundUser);
        failure_angle(beta, phi, delta, psi, 0.0, omega);
        // Stored ahead of the surcharge step, which walks up with this angle. wedge_x[j] is shared
        // by the two ends, so the bottom end's value remains.
        lw.omega[j][k] = omega / kDegree;
        wedge_surcharge(i, j, k, lw.w_conv[j][k], lw.wedge_x[j], tide, situation);
      }
    }
  }
  several_surcharge_rule();
  return 0;
}

// Finds the soil table layer m that holds the top of layer j; a top lying exactly on a boundary
// belongs to the layer below it. The sums cover the table layers above m.
int kprime_arai_yokoi(int i, int j, int, double w, double& kprime, bool record) {
  const SoilColumnTable& t = engine_settings.arayoko == 0 ? lowest_soil_table : ardsB[i];
  const double top = case_points[i].y[j];
  int m = 0;
  while (m + 1 < t.count && top <= t.bottom[m]) ++m;
  double s = 0.0, s10 = 0.0;
  for (int n = 0; n < m; ++n) s += t.w_sat[n], s10 += t.w_sat10[n];
  const double kh = eng.cond.kh[0];
  const double den = 2.0 * (s10 + w) + t.w_sat10[m];
  // With s = 20, s10 = 10, w = 10, w_sat[m] = 20 and w_sat10[m] = 10 the ratio is 80 / 50, so kh =
  // 0.1 becomes 0.16. A denominator near zero gives plain kh.
  kprime = std::fabs(den) < kEq ? kh : (2.0 * (s + w) + t.w_sat[m]) / den * kh;
  if (record) d[i].kprime_layer[j] = m;
  return 0;
}

int kprime_second(int i, int j, int k, double w, double& kprime, double rwl) {
  const CasePoint& cp = case_points[i];
  LayerWork& lw = d[i];
  double s = 0.0;
  for (int n = 0; n < j + k; ++n) s += lw.weight[n];
  const double y0 = cp.y[0];
  // Water is counted from the lower of the wall top and rwl, so water standing above the wall top
  // adds nothing.
  const double from = y0 < rwl ? y0 : rwl;
  const double depth = from - cp.y[j + k];
  const double gw = eng.cond.water_gamma;
  const double kh = eng.cond.kh[0];
  // With depth 2, gw = 10, s = 30 and w = 10, kh = 0.1 becomes 60 * 0.1 / 40 = 0.15. Without load
  // above the end, kh is kept to avoid dividing by zero.
  kprime = s + w >= kEq ? (depth * gw + s + w) * kh / (s + w) : kh;
  if (k == 1) lw.water_press[j] = gw * (from - cp.y[j + 1]);
  return 0;
}

int apparent_seismic(int i, int j, int k, double w, double& kout, bool record, double rwl) {
  // The layer's bottom decides for both ends; a bottom exactly at rwl still takes the first
  // coefficient.
  if (case_points[i].y[j + 1] < rwl) {
    const int mode = eng.cond.apparent_kh_mode;
    if (mode == 1) {
      kout = eng.cond.kh[1];
    } else if (mode == 3) {
      kprime_arai_yokoi(i, j, k, w, kout, record);
    } else {
      kprime_second(i, j, k, w, kout, rwl);
    }
  } else {
    kout = eng.cond.kh[0];
  }
  return 0;
}

int wedge_surcharge_seismic(int i, int j, int k, double& w, double& wedge_x, int tide,
                            int situation) {
  const int c = 4 * tide + situation;
  const CasePoint& cp = case_points[i];
  const LayerWork& lw = d[i];
  // Uses row j of omega_iter, in radians, which the iteration for layer j fills for layers 0 to j
  // before this call.
  const AngleOf angle = [&](int m) { return lw.omega_iter[j][m]; };
  const double x0 = cp.x[0];
  if (eng.cond.embankment_mode == 1) {
    embankment_surcharge(i, j, k, c, angle, w, wedge_x);
    return 0;
  }
  if (j + k == 0) {
    w = covering_q(c, x0);
    wedge_x = x0;
  } else if (k == 0) {
    w = lw.w_conv[j - 1][1];
    wedge_x = 0.0;
  } else {
    const double xt = walk_up(cp, j + 1, angle);
    const double load = strip_load(c, x0, xt, nullptr);
    w = std::fabs(xt - x0) >= kEq ? load / (xt - x0) : 0.0;
    wedge_x = xt;
  }
  return 0;
}

int earth_seismic(int tide, int situation) {
  const int c = 4 * tide + situation;
  const double rwl = eng.tide[tide].rwl;
  const EngineConditions& cond = eng.cond;
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    CasePoint& cp = case_points[i];
    LayerWork& lw = d[i];
    wall_surcharge(i, c, wall_q_of[i]);
    const double beta = cp.beta * kDegree;
    for (int j = 0; j + 1 < cp.count; ++j) {
      if (!thick_layer(cp, j)) continue;
      // A uniform surcharge does not depend on the wedge width, so W is known at once and the
      // iteration is skipped.
      if (lw.strip_count == 0 && cond.embankment_mode == 0) {
        lw.w_conv[j] = {wall_q_of[i], wall_q_of[i]};
        continue;
      }
      // Iteration for the bottom end of layer j: from a trial W of 50, k and the failure angle are
      // found for the layers down to j, then the wedge gives a new W, which becomes the next
      // trial. It ends when the two differ by less than 0.0001, or with a message and a stop after
      // 500 passes.
      double w = 50.0, wa = 0.0, wxa = 0.0;
      bool converged = false;
      for (int pass = 0; pass < kMaxPasses; ++pass) {
        for (int m = 0; m <= j; ++m) {
          double k = 0.0, omega = 0.0;
          apparent_seismic(i, m, 1, w, k, false, rwl);
          lw.k_seis[m] = {k, k};
          const double theta = std::atan(k);
          lw.theta[m] = {theta, theta};
          failure_angle(beta, cp.phi[m] * kDegree, cp.delta_e[m] * kDegree, lw.psi[m] * kDegree,
                        theta, omega);
          // Radians during the iteration; the final loop below stores degrees for the layers it
          // handles.
          lw.omega[m] = {omega, omega};
          lw.omega_iter[j][m] = omega;
        }
        const double wx_before = lw.wedge_x[j];
        double top_x = 0.0;
        wedge_surcharge_seismic(i, j, 0, lw.w_conv[j][0], top_x, tide, situation);
        wedge_surcharge_seismic(i, j, 1, lw.w_conv[j][1], lw.wedge_x[j], tide, situation);
        if (std::fabs(w - lw.w_conv[j][1]) < kEq) {
          converged = true;
          break;
        }
        wa = w;
        wxa = wx_before;
        w = lw.w_conv[j][1];
      }
      if (!converged) {
        char buf[256];
        std::snprintf(buf, sizeof buf,
                      "上載荷重の換算で崩壊角の変動が大きいため収束計算できません。%1.3fm面\n  "
                      "wa=%1.3f,wb=%1.3f  wxa=%1.3f,wxb=%1.3f",
                      cp.y[j + 1], wa, lw.w_conv[j][1], wxa, lw.wedge_x[j]);
        plat::MsgBox(buf, plat::Buttons::OK, plat::Icon::Exclamation, "Warning");
        throw EngineStop{-1, false};
      }
      // Keeps the trial value with which the stored angles were found; it differs from the new one
      // by less than 0.0001.
      lw.w_conv[j][1] = w;
    }
  }
  // Must come after the iteration of all points and before the final loop, whose seismic
  // coefficients use the W it may replace.
  several_surcharge_rule();
  const double unit = cond.kh_digits == 2 ? 0.01 : 0.001;
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    CasePoint& cp = case_points[i];
    LayerWork& lw = d[i];
    const double beta = cp.beta * kDegree;
    for (int j = 0; j + 1 < cp.count; ++j) {
      if (!thick_layer(cp, j)) continue;
      const double phi = cp.phi[j] * kDegree, delta = cp.delta_e[j] * kDegree,
                   psi = lw.psi[j] * kDegree;
      for (int k = 0; k < 2; ++k) {
        double ks = 0.0;
        // Both ends are given the bottom W of the layer. The record flag is set here and not
        // during the iteration, so the table layer is noted from final values.
        apparent_seismic(i, j, k, lw.w_conv[j][1], ks, true, rwl);
        lw.k_seis[j][k] = ks;
        // The first layer has no layer above and keeps its own value.
        if (k == 0 && j > 0 && std::fabs(cp.y[j] - rwl) < kEq &&
            (cond.apparent_kh_mode == 1 || cond.apparent_kh_mode == 3) &&
            cond.ep_rwl_continuous == 1)
          lw.k_seis[j][0] = lw.k_seis[j - 1][1];
        lw.k_seis[j][k] = round_unit(lw.k_seis[j][k], unit, kRoundUser);
        // The angle comes from the rounded coefficient and is rounded itself before the formulas
        // use it; k = 0.15 gives about 8.531°, then taken to the 0.01 unit.
        lw.theta[j][k] = round_unit(std::atan(lw.k_seis[j][k]) / kDegree, 0.01, kRoundUser);
        const double theta = lw.theta[j][k] * kDegree;
        double omega = 0.0, ka = 0.0;
        failure_angle(beta, phi, delta, psi, theta, omega);
        lw.omega[j][k] = omega / kDegree;
        // A liquefied layer whose top is at or below rwl takes a coefficient of 1 and bypasses
        // ka_active, so that function's questions do not arise for it.
        if (cond.liquefaction_sw == 1 && cp.liquefied[j] != 0 && cp.y[j] < rwl + kEq) {
          lw.ka[j][k] = 1.0;
        } else {
          ka_active(beta, phi, delta, psi, theta, ka);
          lw.ka[j][k] = round_unit(ka, 0.0001, kRoundUser);
        }
      }
    }
  }
  return 0;
}

}  // namespace engine
