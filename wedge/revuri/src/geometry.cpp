// REVURI's own plane geometry and rounding: the cross product, the point rotation, the
// segment crossing, the shoelace area and wedge_round.

#include <cmath>
#include <cstdint>

#include "revuri/revuri.h"

namespace revuri {

double vec_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

int rotate_point(double px, double py, double cx, double cy, double e, double f, double s,
                 double ox, double oy, double& out_x, double& out_y) {
  const double dx = px - cx;
  const double dy = py - cy;
  out_x = (dx * e + dy * f) * s + ox;
  out_y = s * (e * dy - dx * f) + oy;
  return 0;
}

int seg_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, double& out_x, double& out_y) {
  out_x = 0;
  out_y = 0;
  const double l = vec_cross(x1, y1, x2, y2, x3, y3, x4, y4);
  const double m = vec_cross(x3, y3, x4, y4, x1, y1, x2, y2);
  const double o = vec_cross(x1, y1, x3, y3, x3, y3, x4, y4);
  const double r = vec_cross(x3, y3, x1, y1, x1, y1, x2, y2);
  if (std::fabs(l) < 1e-10) return -1;
  const double t = o / l;
  const double v = r / m;
  // The point comes from the parameter of smaller magnitude: the nearer end is the
  // more accurate one.
  if (std::fabs(v) >= std::fabs(t)) {
    out_x = (1 - t) * x1 + t * x2;
    out_y = (1 - t) * y1 + t * y2;
  } else {
    out_x = (1 - v) * x3 + v * x4;
    out_y = (1 - v) * y3 + v * y4;
  }
  int result = 0;
  if (t < 0 || t > 1) result += 1;
  if (v < 0 || v > 1) result += 2;
  return result;
}

double wedge_round(double value, double digits) {
  if (value == 0) return 0;
  const bool negative = value < 0;
  const double scale = std::pow(10.0, digits);
  const double a = std::fabs(value) * scale;
  // Beyond the double range (or no number) there is no digit to round: the value stays.
  if (!std::isfinite(a)) return value;
  const int d = static_cast<int>(std::trunc(std::log10(a)));
  // A nudge of one unit in the 15th significant digit, so that a decimal tie stored
  // just below .5 in binary still counts as the tie.
  const double g = 1.0 / std::pow(10.0, 15 - d);
  const double f = std::floor(a + g);
  const double r = a - f;
  double result;
  if (r > 0.4999 && r < 0.5001) {
    // Parity in 64 bits: area terms times 10^6 exceed 32 bits. Doubles from 2^63 on
    // are even integers anyway.
    const bool odd = f < 9.0e18 && (static_cast<int64_t>(f) & 1) != 0;
    result = odd ? f + 1 : f;
  } else {
    result = std::floor(a + 0.5 + g);
  }
  result /= scale;
  return negative ? -result : result;
}

double shoelace_term(const double* x, const double* y, int count, int index) {
  const double prev = index == 0 ? x[count - 1] : x[index - 1];
  const double next = index == count - 1 ? x[0] : x[index + 1];
  return wedge_round((prev - next) * y[index], 6);
}

double rounded_area_centroid(const double* x, const double* y, int count) {
  if (count < 3) return 0;
  double s = 0;
  for (int i = 0; i < count; ++i) s += shoelace_term(x, y, count, i);
  return std::fabs(s) * 0.5;
}

}  // namespace revuri
