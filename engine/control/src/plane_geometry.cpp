/*
 * Plane geometry on bare coordinates: products, crossings, projections, offsets, angles, and
 * polygon area and clipping. The vector products and dist are the base; seg_cross and pt_line_dist
 * build on them, and clip_polygon_by_line on both of those. Results come back through reference
 * arguments, with a status code where the input can be degenerate. Comparisons use the shared
 * tolerances, so nearly equal points count as equal.
 */
#include "engine_control/plane_geometry.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {
constexpr double kTwoPi = 6.283185307179586;

double dist(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
bool differs(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) >= tol_pos || std::fabs(ay - by) >= tol_pos;
}
}  // namespace

double vec_dot(double ax, double ay, double bx, double by, double cx, double cy, double dx,
               double dy) {
  return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
}

// Positive when CD turns counterclockwise from AB, zero when they are parallel; the signs of
// pt_line_dist and the clipping sides rest on this.
double vec_cross(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                 double dy) {
  return (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
}

// Returns -1 for parallel lines, leaving xo and yo untouched. Otherwise the crossing of the
// endless lines is set, and bit 1 says it lies outside the first segment, bit 2 outside the
// second. For (0,0)-(10,0) and (12,-1)-(12,1), t = 1.2 and u = 0.5, so the result is 1 with the
// crossing at (12,0).
int seg_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, double& xo, double& yo) {
  double d = vec_cross(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d) < tol_len) return -1;
  double t = vec_cross(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  double u = vec_cross(x3, y3, x1, y1, x1, y1, x2, y2) / vec_cross(x3, y3, x4, y4, x1, y1, x2, y2);
  // The crossing is taken from the parameter of smaller magnitude: less cancellation.
  if (std::fabs(t) <= std::fabs(u)) {
    xo = x1 + t * (x2 - x1);
    yo = y1 + t * (y2 - y1);
  } else {
    xo = x3 + u * (x4 - x3);
    yo = y3 + u * (y4 - y3);
  }
  return ((t < 0 || t > 1) ? 1 : 0) + ((u < 0 || u > 1) ? 2 : 0);
}

// The foot may fall beyond the segment: it is still set, and the result is 1 instead of 0.
int project_point_segment(double x1, double y1, double x2, double y2, double qx, double qy,
                          double& fx, double& fy) {
  double l2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  if (l2 < tol_len) return -1;
  double t = vec_dot(x1, y1, x2, y2, x1, y1, qx, qy) / l2;
  fx = x1 * (1 - t) + x2 * t;
  fy = y1 * (1 - t) + y2 * t;
  return (t > 1 || t < 0) ? 1 : 0;
}

// Moves e past the second point, or back from it when e is negative: (0,0)-(10,0) with e = 5 gives
// f = 1.5 and (15,0).
int extend_point(double x1, double y1, double x2, double y2, double e, double& rx, double& ry) {
  double l = dist(x1, y1, x2, y2);
  if (l < tol_len) return -1;
  double f = (l + e) / l;
  rx = x1 * (1 - f) + x2 * f;
  ry = y1 * (1 - f) + y2 * f;
  return 0;
}

// Steps e square to the segment at its second point, to the left for positive e: (0,0)-(10,0) with
// e = 2 gives (10,2).
int offset_point(double x1, double y1, double x2, double y2, double e, double& rx, double& ry) {
  double l = dist(x1, y1, x2, y2);
  if (l < tol_len) return -1;
  double h = e / l;
  rx = x2 + h * (y1 - y2);
  ry = y2 + h * (x2 - x1);
  return 0;
}

// Signed distance, positive left of the direction from first to second point; for coinciding
// points it is the plain distance, never negative.
double pt_line_dist(double x1, double y1, double x2, double y2, double qx, double qy) {
  double l = dist(x1, y1, x2, y2);
  if (l >= tol_len) return vec_cross(x1, y1, x2, y2, x1, y1, qx, qy) / l;
  return dist(x1, y1, qx, qy);
}

// Counterclockwise angle from OP to OQ, from 0 up to a full turn: arms at 350 and 10 degrees give
// 20, not -340. An arm without length gives 0.
double angle_between(double ox, double oy, double px, double py, double qx, double qy) {
  if (dist(ox, oy, px, py) < tol_len || dist(ox, oy, qx, qy) < tol_len) return 0.0;
  double a1 = std::atan2(py - oy, px - ox);
  double a2 = std::atan2(qy - oy, qx - ox);
  if (a1 < 0) a1 += kTwoPi;
  if (a2 < 0) a2 += kTwoPi;
  double a = a2 - a1;
  if (a < 0) a += kTwoPi;
  return a;
}

int point_on_segment(double x1, double y1, double x2, double y2, double qx, double qy) {
  double s = dist(x1, y1, qx, qy) + dist(qx, qy, x2, y2);
  return std::fabs(dist(x1, y1, x2, y2) - s) < tol_pos ? 1 : 0;
}

double polygon_area_centroid(const double* x, const double* y, int n, double& mx, double& my,
                             double* strip, double& twice_area) {
  mx = my = 0.0;
  if (n < 3) return 0.0;
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    int prev = i == 0 ? n - 1 : i - 1;
    int next = i == n - 1 ? 0 : i + 1;
    // The signed strips add up to twice the area; for (0,0), (2,0), (2,1), (0,1) they are 0, 0, 2,
    // 2, so the area is 2. Only the sum loses its sign, and with it the winding direction.
    strip[i] = (x[prev] - x[next]) * y[i];
    s += strip[i];
  }
  twice_area = std::fabs(s);
  double area = std::fabs(s) / 2.0;
  if (area > 0.0) {
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i) {
      sx += x[i];
      sy += y[i];
    }
    mx = sx / n;
    my = sy / n;
  }
  return area;
}

// Mean of the corners, leaving out those inside a level run so that extra points on a horizontal
// edge don't pull it. With (0,0), (5,0), (10,0), (10,4), (0,4) the second is skipped and the mean
// is (5,2).
int polygon_corner_mean(const double* x, const double* y, int n, double& mx, double& my) {
  mx = my = 0.0;
  if (n > kCornerMeanMax || n <= 0) return -1;
  std::vector<double> yy(y, y + n);
  yy.push_back(y[0]);
  yy.push_back(n > 1 ? y[1] : y[0]);
  std::vector<char> mark(n + 1, 0);
  for (int i = 0; i < n; ++i)
    if (std::fabs(yy[i] - yy[i + 1]) < tol_pos && std::fabs(yy[i + 1] - yy[i + 2]) < tol_pos)
      mark[i + 1] = 1;
  double sx = 0.0, sy = 0.0;
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    // Corner 0 is tested as the middle of a run through the wrapped copy, so its mark sits at
    // index n.
    bool marked = i == 0 ? (mark[0] || mark[n]) : mark[i];
    if (marked) continue;
    sx += x[i];
    sy += y[i];
    ++kept;
  }
  if (kept == 0) return -1;
  mx = sx / kept;
  my = sy / kept;
  return 0;
}

// Side 0 keeps what is below the line, side 1 what is above, points on it included. The line must
// run from left to right; beyond its ends the levels ay and by decide. A corner can add itself and
// one crossing, so xo and yo need room for 2n points and must not overlap the input.
int clip_polygon_by_line(int n, const double* x, const double* y, double ax, double ay, double bx,
                         double by, int& m, double* xo, double* yo, int side) {
  m = 0;
  for (int i = 0; i < n; ++i) {
    double px = x[i], py = y[i];
    double nx = x[i == n - 1 ? 0 : i + 1], ny = y[i == n - 1 ? 0 : i + 1];
    bool keep = false;
    auto level_test = [&](double ly) {
      return std::fabs(py - ly) < tol_pos || (py < ly && side == 0) || (py > ly && side == 1);
    };
    if (std::fabs(px - ax) < tol_pos || px < ax) {
      keep = level_test(ay);
    } else if (std::fabs(px - bx) < tol_pos || px > bx) {
      keep = level_test(by);
    } else {
      double s = pt_line_dist(ax, ay, bx, by, px, py);
      keep = (s < tol_dist && side == 0) || (s > -tol_dist && side == 1);
    }
    if (keep) {
      xo[m] = px;
      yo[m] = py;
      ++m;
    }
    double cx = 0.0, cy = 0.0;
    int r = seg_cross(ax, ay, bx, by, px, py, nx, ny, cx, cy);
    bool add = false;
    if (r == 0) {
      // A crossing at a corner is left out, since the corner itself is already kept as lying on
      // the line.
      add = differs(cx, cy, px, py) && differs(cx, cy, nx, ny);
    } else if (r == 1) {
      add = (dist(ax, ay, cx, cy) < tol_end || dist(bx, by, cx, cy) < tol_end) &&
            differs(cx, cy, px, py) && differs(cx, cy, nx, ny);
    }
    if (add) {
      xo[m] = cx;
      yo[m] = cy;
      ++m;
    }
  }
  return 0;
}

// Codes 0 to 4 run from below a to above b, for a not above b. The ends are tested first, so a
// value within tolerance of one counts as on it.
int range_position(double a, double b, double c) {
  if (std::fabs(c - a) < tol_pos) return 1;
  if (std::fabs(c - b) < tol_pos) return 3;
  if (c < a) return 0;
  if (c > b) return 4;
  return 2;
}

}  // namespace engine
