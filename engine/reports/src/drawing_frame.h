// The drawing frame of the primitives and the record writers that leave out a record whose
// coordinates do not fit the drawing (not finite or beyond an int). Positions are carried
// as long long so that offsets added to a mapped position cannot overflow; a point that is
// off the drawing maps far outside the int range and stays there under such offsets.
// Also the comb sort the level columns and dimension lists share.
#pragma once

#include <climits>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_control/drawing_records.h"

namespace engine::drawing {

inline constexpr long long kOffSheet = -(1LL << 52);

inline bool fits(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// origin + trunc(scale * (value - base)); kOffSheet when not a drawing position.
inline long long map_offset(int origin, double scale, double value, double base) {
  const double v = std::trunc(scale * (value - base));
  if (!std::isfinite(v) || std::fabs(v) > 1e15) return kOffSheet;
  return static_cast<long long>(origin) + static_cast<long long>(v);
}

struct Frame {
  int ox = 0, oy = 0;
  double scale = 0.0, x0 = 0.0, y0 = 0.0;
  long long X(double x) const { return map_offset(ox, scale, x, x0); }
  long long Y(double y) const { return oy - (map_offset(0, scale, y, y0)); }
};

inline void line(DrawingWriter& out, long long x1, long long y1, long long x2, long long y2,
                 int style, int pen) {
  if (fits(x1) && fits(y1) && fits(x2) && fits(y2))
    out.Line(int(x1), int(y1), int(x2), int(y2), style, pen);
}

inline void text(DrawingWriter& out, long long x, long long y, int size, int angle,
                 std::string_view t) {
  if (fits(x) && fits(y)) out.Text(int(x), int(y), size, size, angle, 2, t);
}

inline void dimension(DrawingWriter& out, long long x1, long long y1, long long x2, long long y2) {
  if (fits(x1) && fits(y1) && fits(x2) && fits(y2))
    out.Dimension(int(x1), int(y1), int(x2), int(y2), 40, 20, 2);
}

// The comb sort of the level columns and the dimension lists: gap divided by 1.3 each pass
// (0 becomes 1, 9 and 10 become 11), until a pass with gap 1 exchanges nothing.
template <class T, class Before>
void comb_sort(std::vector<T>& v, Before before) {
  const int n = int(v.size());
  int gap = n;
  for (;;) {
    gap = int(gap / 1.3);
    if (gap == 0) gap = 1;
    if (gap == 9 || gap == 10) gap = 11;
    bool exchanged = false;
    for (int i = 0; i + gap < n; ++i) {
      if (before(v[i + gap], v[i])) {
        std::swap(v[i], v[i + gap]);
        exchanged = true;
      }
    }
    if (gap == 1 && !exchanged) break;
  }
}

// A filled polygon with the white outline of the section hatches; left out when a vertex is
// off the drawing.
void hatch_polygon(DrawingWriter& out, const Frame& f, int n, const double* x, const double* y,
                   int red, int green, int blue);

}  // namespace engine::drawing
