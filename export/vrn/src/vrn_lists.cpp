/*
 * Fills fixed-size point and segment lists and cleans them up by merging coincident points. A
 * segment refers to its points by list index, so entries are marked -1 rather than erased, which
 * keeps later indices valid. It also finds the centre of the circle through three points of a
 * broken slope line.
 */
#include "export_vrn/vrn_lists.h"

#include <cmath>
#include <stdexcept>

#include "geometry/plane.h"

namespace vrn {

int VrnPointList::Add(double x, double y) {
  if (count >= kSlots) throw std::length_error("VRN point list: more than 21 points");
  const int k = count++;
  numbers[k] = static_cast<int16_t>(k);
  xs[k] = x;
  ys[k] = y;
  return k;
}

int VrnSegmentList::Add(int16_t kind, int16_t start, int16_t end) {
  if (count >= kSlots) throw std::length_error("VRN segment list: more than 51 segments");
  const int k = count++;
  kinds[k] = kind;
  starts[k] = start;
  ends[k] = end;
  return k;
}

void MergeVrnPoints(VrnPointList& points, VrnSegmentList& segments) {
  const int n = points.count;
  std::array<bool, VrnPointList::kSlots> left_out{};
  for (int k = 0; k < n; ++k) left_out[k] = points.numbers[k] == -1;
  for (int i = 0; i + 1 < n; ++i) {
    if (left_out[i]) continue;
    for (int j = i + 1; j < n; ++j) {
      if (left_out[j]) continue;
      // Strictly less: entries exactly 0.0001 apart stay two points.
      if (std::fabs(points.xs[i] - points.xs[j]) < 0.0001 &&
          std::fabs(points.ys[i] - points.ys[j]) < 0.0001) {
        points.numbers[j] = -1;
        // Ends move to the kept lower index. With a shoulder width of 0, points 7 and 14 coincide,
        // so segment 14-7 becomes 7-7 and the last loop marks it -1.
        for (int s = 0; s < segments.count; ++s) {
          if (segments.starts[s] == j) segments.starts[s] = static_cast<int16_t>(i);
          if (segments.ends[s] == j) segments.ends[s] = static_cast<int16_t>(i);
        }
      }
    }
  }
  for (int s = 0; s < segments.count; ++s)
    if (segments.starts[s] == segments.ends[s]) segments.kinds[s] = -1;
}

// Intersects two perpendicular bisectors. From (0, 0) to (-8, -4) the middle point is (-4, -4) and
// the centre (-6, 2). On an early return cx and cy keep the caller's values.
void SlopeOffsetCorner(double x1, double y1, double x2, double y2, double& cx, double& cy) {
  const double mx = (x1 + x2) / 2, my = y2;
  const double q1x = (x1 + mx) / 2, q1y = (y1 + y2) / 2;
  const double q2x = (mx + x2) / 2, q2y = y2;
  double n1x = 0, n1y = 0, n2x = 0, n2y = 0;
  // The offset 3 only gives a second point on each bisector.
  if (geometry::funPerpPoint(x1, y1, q1x, q1y, 3, n1x, n1y) != 0) return;
  if (geometry::funPerpPoint(mx, my, q2x, q2y, 3, n2x, n2y) != 0) return;
  geometry::funIntersect(q1x, q1y, n1x, n1y, q2x, q2y, n2x, n2y, cx, cy);
}

}  // namespace vrn
