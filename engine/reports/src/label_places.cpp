// Labels placed clear of the texts and lines their drawing already has.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_reports/drawing_primitives.h"
#include "platform/cp932.h"

namespace engine {

namespace {

int drawing_text_bytes(std::string_view text) {
  int markup = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '\\' && (text[i + 1] == 'U' || text[i + 1] == 'D')) markup += 2, ++i;
  return plat::Cp932Length(std::string(text)) - markup;
}

// Whether any part of the segment lies inside the box (Liang-Barsky clipping).
bool crosses(const TextBox& b, const DrawnRecords::Segment& s) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const std::pair<double, double> sides[4] = {
      {-dx, s.x1 - b.left}, {dx, b.right - s.x1}, {-dy, s.y1 - b.top}, {dy, b.bottom - s.y1}};
  for (const auto& [p, q] : sides) {
    if (p == 0.0) {
      if (q < 0.0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

TextBox drawn_text_box(const DrawnRecords::Text& t) {
  const int bytes = drawing_text_bytes(t.text);
  if (t.angle == 0 || t.angle == 90 || t.angle == 360)
    return text_box(t.x, t.y, t.w, t.h, t.angle % 360, bytes);
  const double len = bytes * t.w / 2.0, a = t.angle * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  double l = 1e300, tp = 1e300, r = -1e300, bt = -1e300;
  for (const auto& [u, v] :
       {std::pair{0.0, 0.0}, {len, 0.0}, {0.0, -double(t.h)}, {len, -double(t.h)}}) {
    const double x = t.x + u * c + v * s, y = t.y - u * s + v * c;
    l = std::min(l, x), r = std::max(r, x), tp = std::min(tp, y), bt = std::max(bt, y);
  }
  return {int(std::lround(l)), int(std::lround(tp)), int(std::lround(r)), int(std::lround(bt))};
}

bool stands_clear(const DrawnRecords& drawn, const TextBox& box, int clearance) {
  for (const DrawnRecords::Text& t : drawn.texts)
    if (texts_meet(box, drawn_text_box(t), clearance)) return false;
  const TextBox near{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
  return std::none_of(drawn.lines.begin(), drawn.lines.end(),
                      [&](const DrawnRecords::Segment& s) { return crosses(near, s); });
}

LabelSpot place_label(DrawingWriter& out, const DrawnRecords& drawn,
                      const std::vector<LabelSpot>& spots, int size, int pen, std::string_view text,
                      const TextBox& frame, int clearance) {
  LabelSpot chosen = spots.empty() ? LabelSpot{} : spots.front();
  for (const LabelSpot& s : spots) {
    const TextBox b = drawn_text_box({s.x, s.y, size, size, s.angle, std::string(text)});
    const bool inside = b.left >= frame.left && b.right <= frame.right && b.top >= frame.top &&
                        b.bottom <= frame.bottom;
    if (inside && stands_clear(drawn, b, clearance)) {
      chosen = s;
      break;
    }
  }
  out.Text(chosen.x, chosen.y, size, size, chosen.angle, pen, text);
  return chosen;
}

}  // namespace engine
