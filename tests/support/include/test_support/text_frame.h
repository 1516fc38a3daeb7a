// A drawing's geometry as a test reads it, apart from the program's own: whether a segment
// meets a box, and a text's own frame as the viewer paints it (u along the baseline from
// the text's point, v up from the baseline, negative since the sheet's y grows downward;
// the baseline turned by the angle, 90 reading upward).
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

namespace test_support {

// Whether any point of the segment lies in the closed box [left, right] × [top, bottom]:
// the part of the segment inside each of the four sides, narrowed side by side.
inline bool SegmentInBox(double left, double top, double right, double bottom, double x1, double y1,
                         double x2, double y2) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const std::pair<double, double> sides[4] = {
      {-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}};
  for (const auto& [p, q] : sides) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

struct TextFrame {
  double x = 0, y = 0, c = 1, s = 0;
  TextFrame() = default;
  TextFrame(double px, double py, double angle_degrees)
      : x(px),
        y(py),
        c(std::cos(angle_degrees * 3.14159265358979323846 / 180.0)),
        s(std::sin(angle_degrees * 3.14159265358979323846 / 180.0)) {}
  // The sheet's point at (u, v) of the frame, and a sheet point in the frame.
  std::pair<double, double> Sheet(double u, double v) const {
    return {x + u * c + v * s, y - u * s + v * c};
  }
  std::pair<double, double> Local(double px, double py) const {
    const double dx = px - x, dy = py - y;
    return {dx * c - dy * s, dx * s + dy * c};
  }
  // Whether any point of the segment lies in the closed rectangle [u0, u1] × [v0, v1].
  bool SegmentIn(double u0, double v0, double u1, double v1, double x1, double y1, double x2,
                 double y2) const {
    const auto [a, b] = Local(x1, y1);
    const auto [e, f] = Local(x2, y2);
    return SegmentInBox(u0, v0, u1, v1, a, b, e, f);
  }
};

}  // namespace test_support
