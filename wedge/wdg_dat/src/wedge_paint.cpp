// The result view's drawing of the governing wedge.

#include "wdg_dat/wedge_paint.h"

#include <cmath>

#include "platform/vb.h"

namespace wdg {
namespace {

// Draws the ground surface, its loads, the water level and the governing wedge's slip line in
// metres, with y upward. WedgeScale fixes the visible window, and PaintWedge sends its drawing
// through MetreCanvas, which converts each point to twips by that scale. Colour is canvas state,
// so it must be set before the lines and text it applies to.
class MetreCanvas {
 public:
  MetreCanvas(plat::Canvas& c, const UserScale& s) : c_(c), s_(s) {}
  void Color(int qb) { c_.SetForeColor(plat::QBColor(qb)); }
  void Line(double x1, double y1, double x2, double y2) {
    c_.Line(s_.ToTwipsX(x1), s_.ToTwipsY(y1), s_.ToTwipsX(x2), s_.ToTwipsY(y2));
  }
  void Text(double x, double y, const std::string& text) {
    c_.SetCurrentX(s_.ToTwipsX(x));
    c_.SetCurrentY(s_.ToTwipsY(y));
    c_.Print(text);
  }

 private:
  plat::Canvas& c_;
  const UserScale& s_;
};

}  // namespace

// Zero or negative cy, and NaN, count as 0. With H = 5 and cy = 0 the window runs from x = -2.1 to
// 11.7 and y = 2 down to -6.
UserScale WedgeScale(double H, double cy, double width_twips, double height_twips) {
  if (!(cy > 0)) cy = 0;
  UserScale s;
  s.left = -0.3 * (H + cy + 2);
  s.top = cy + 2;
  s.right = 1.2 * (cy + 3 + H) + 0.3 * (H + cy + 2);
  s.bottom = -H - 1;
  s.width_twips = width_twips;
  s.height_twips = height_twips;
  return s;
}

void PaintWedge(plat::Canvas& canvas, const UserScale& scale, const GroundProfile& p,
                const WedgeAnswer& a, double H, double Hw) {
  MetreCanvas m(canvas, scale);
  const int n = p.n;
  for (int i = 0; i <= n && i + 1 < kProfilePoints; ++i) {
    const double x1 = p.x[i], y1 = p.y[i], x2 = p.x[i + 1], y2 = p.y[i + 1];
    m.Color(15);
    m.Line(x1, y1, x2, y2);
    // The load on a segment is stored at its end point's index.
    const double q = p.q[i + 1];
    if (q > 0) {
      const double h = 0.1 * q;
      m.Color(10);
      m.Line(x1, y1 + h, x2, y2 + h);
      // Marks every metre, the surface height taken on the segment; none past the
      // picture's right edge, where they would not show.
      for (double x = x1; x <= x2 && x <= scale.right; x += 1) {
        // A vertical segment would divide by zero, so it takes y1.
        const double ys = x2 != x1 ? y1 + (y2 - y1) * (x - x1) / (x2 - x1) : y1;
        m.Line(x, ys, x, ys + h);
      }
      m.Line(x1, y1, x1, y1 + h);
      // Metre steps can miss x2, so the end is closed separately.
      m.Line(x2, y2, x2, y2 + h);
    }
  }
  m.Color(15);
  const double xe = p.x[n + 1], ye = p.y[n + 1];
  m.Line(xe, ye, xe + 100, ye);
  m.Line(p.x[0] - 100, p.y[0], p.x[0] + 100, p.y[0]);
  m.Line(p.x[1], p.y[1], p.x[1] - 2, p.y[1]);
  const double cy = a.y > 0 ? a.y : 0;
  if (Hw > 0.0001) {
    m.Color(11);
    // Hw is measured up from y = -H: H = 5, Hw = 2 gives y = -3.
    m.Line(p.x[0] - 100, Hw - H, p.x[0] + 100, Hw - H);
    m.Text(1.2 * (cy + 3 + H) - 5, Hw - H + 0.55, "R.W.L.");
  }
  m.Color(14);
  m.Line(p.x[0], p.y[0], a.x, a.y);
  m.Text(p.x[0] + 0.5, p.y[0] + 0.55, "ω " + vb::Format(a.omega, "0.0") + "°");
}

}  // namespace wdg
