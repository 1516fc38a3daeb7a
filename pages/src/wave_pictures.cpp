/*
 * Draws fixed explanatory sketches of wave pressure on a wall, one per picture number, with
 * nothing calculated from input. Each entry point clears the canvas, then builds a Frame that maps
 * 1000 x 1000 units onto the given size, so coordinates below are units with y growing downwards.
 * Shapes and labels all go through Frame, which sets the colour before each stroke or text, so
 * drawing order matters only where marks overlap. A number without a sketch leaves the canvas
 * blank.
 */
#include "pages/wave_pictures.h"

#include <string>
#include <vector>

namespace pages {
namespace {

constexpr plat::Rgb kLine = 0xFFFFFF;
constexpr plat::Rgb kWater = 0x00FFFF;
constexpr plat::Rgb kLoad = 0xFF8080;
constexpr plat::Rgb kText = 0xFFFF80;

// Drawing in a unit frame of 1000 x 1000 scaled to the canvas.
struct Frame {
  // Held by reference, so a Frame must not outlive its canvas.
  plat::Canvas& c;
  double ox, oy, sx, sy;
  // Across and down scale separately, so a sketch stretches with the canvas: at width 6000, sx is
  // 6 and unit 500 lands at 3000.
  double X(double u) const { return ox + u * sx; }
  double Y(double v) const { return oy + v * sy; }
  void Line(double x1, double y1, double x2, double y2, plat::Rgb color) const {
    c.SetForeColor(color);
    c.Line(X(x1), Y(y1), X(x2), Y(y2));
  }
  void Text(double x, double y, const std::string& s, plat::Rgb color = kText) const {
    c.SetForeColor(color);
    c.SetCurrentX(X(x));
    c.SetCurrentY(Y(y));
    c.Print(s);
  }
  void Arrow(double x1, double y, double x2, plat::Rgb color) const {
    Line(x1, y, x2, y, color);
    // The barbs trail back from the tip at x2: an arrow from 410 to 310 gets d = 12, so they end
    // at 322.
    const double d = x2 < x1 ? 12 : -12;
    Line(x2, y, x2 + d, y - 8, color);
    Line(x2, y, x2 + d, y + 8, color);
  }
  // Joins neighbouring points only: a closed outline must repeat its first point, and fewer than
  // two points draw nothing.
  void Polyline(const std::vector<std::pair<double, double>>& p, plat::Rgb color) const {
    for (std::size_t i = 1; i < p.size(); ++i)
      Line(p[i - 1].first, p[i - 1].second, p[i].first, p[i].second, color);
  }
};

// A wall on a rubble mound with the still water level at `swl`, the sea to the left.
void WallOnMound(const Frame& f, double top, double swl, double base) {
  f.Polyline({{40, base + 120}, {200, base + 120}, {300, base}, {760, base}, {860, base + 120},
              {980, base + 120}},
             kLine);
  f.Polyline({{420, base}, {420, top}, {680, top}, {680, base}}, kLine);
  // Stops at 420, the wall's seaward face.
  f.Line(40, swl, 420, swl, kWater);
  f.Text(250, swl - 45, "▽", kWater);
}

// The uniform backwash pressure, pointing seaward, and the uplift triangle.
void UniformBackwash(const Frame& f, double swl, double base, const std::string& title,
                     const std::string& formula) {
  f.Text(40, 30, title);
  WallOnMound(f, swl - 160, swl, base);
  f.Line(300, swl, 300, base, kLoad);
  // With swl 300 and base 780 this gives eight arrows, at 330 to 750, each 10 units clear of the
  // wall and of the load line.
  for (double y = swl + 30; y < base; y += 60) f.Arrow(410, y, 310, kLoad);
  f.Text(150, (swl + base) / 2, formula, kLoad);
  // The uplift is 70 units deep at the seaward edge and tapers to nothing at 680.
  f.Polyline({{420, base + 10}, {680, base + 10}, {420, base + 80}, {420, base + 10}}, kLoad);
  // This height runs down to the mound's foot, 120 below base; the one at 240 stops at the mound's
  // top.
  f.Line(120, swl, 120, base + 120, kText);
  f.Text(60, base + 60, "h");
  f.Text(60, base + 140, "A");
  f.Line(240, swl, 240, base, kText);
  f.Text(250, base - 50, "d");
  f.Text(300, base - 10, "B");
}

}  // namespace

void DrawBackwashDiagram(plat::Canvas& c, int image, double width, double height) {
  c.Cls();
  const Frame f{c, 0, 0, width / 1000, height / 1000};
  switch (image) {
    case 6:
      UniformBackwash(f, 300, 780, "波圧式：p' = 0.5･w･H", "p'");
      break;
    case 11:
      UniformBackwash(f, 300, 780, "波圧式：p' = 0.5･w･λ0･H", "p'");
      break;
    case 7: {
      // Dividing by 2000 squeezes a full 1000-unit frame into the top half; the lower frame has
      // the same scale, shifted by height / 2.
      const Frame upper{c, 0, 0, width / 1000, height / 2000};
      upper.Text(40, 30, "重複波");
      WallOnMound(upper, 200, 320, 800);
      upper.Polyline({{300, 320}, {220, 800}}, kLoad);
      // The tips follow the sloping load edge, which moves 80 units seaward over 480 down, hence
      // the division by 6: at y = 560 the tip is at 260.
      for (double y = 360; y < 800; y += 80) upper.Arrow(410, y, 300 - (y - 320) / 6, kLoad);
      upper.Text(40, 250, "P1' = w･(H - δo)", kLoad);
      upper.Text(40, 840, "P2' = w･H / cosh(2πh/L)", kLoad);
      const Frame lower{c, 0, height / 2, width / 1000, height / 2000};
      lower.Text(40, 30, "砕波");
      WallOnMound(lower, 200, 320, 800);
      lower.Line(300, 320, 300, 800, kLoad);
      for (double y = 360; y < 800; y += 80) lower.Arrow(410, y, 310, kLoad);
      lower.Text(60, 560, "P' = 0.5･w･H", kLoad);
      break;
    }
    default:
      break;
  }
}

void DrawTsunamiDiagram(plat::Canvas& c, int picture, double width, double height) {
  c.Cls();
  const Frame f{c, 0, 0, width / 1000, height / 1000};
  if (picture == 1 || picture == 2) {
    // The superstructure on its wall, the action height above S.W.L.
    f.Polyline({{450, 250}, {450, 900}, {750, 900}, {750, 250}, {450, 250}}, kLine);
    f.Line(40, 480, 450, 480, kWater);
    f.Text(60, 420, "S.W.L.", kWater);
    f.Line(40, 160, 450, 160, kWater);
    f.Text(60, 100, "η*", kText);
    // Left open along the wall: zero width at 160, widest (190) at the still water level, 140 at
    // the foot.
    f.Polyline({{440, 160}, {250, 480}, {300, 900}, {440, 900}}, kLoad);
    for (double y = 220; y < 900; y += 90) f.Arrow(300, y, 440, kLoad);
    f.Text(230, 470, "p1", kLoad);
    f.Text(260, 880, "p2", kLoad);
    f.Text(780, 880, picture == 2 ? "pu = p1" : "pu = p3", kLoad);
    f.Text(460, 930, "p3", kLoad);
    f.Text(770, 250, "hc");
    f.Text(770, 560, "l");
    if (picture == 2) {
      // Water lines inside the wall's outline, 10 units short of either side, appear only in
      // picture 2.
      for (double y = 520; y < 900; y += 70) f.Line(460, y, 740, y, kWater);
      f.Text(540, 640, "浮力", kWater);
    }
  } else if (picture == 3) {
    // Overflow: flow over the crest, front-face pressure p1 to p2, uplift pu.
    f.Polyline({{400, 300}, {400, 750}, {700, 750}, {700, 300}, {400, 300}}, kLine);
    f.Line(40, 600, 400, 600, kWater);
    f.Text(60, 540, "S.W.L.", kWater);
    f.Arrow(380, 220, 760, kWater);
    f.Text(560, 140, "U", kWater);
    f.Polyline({{390, 300}, {250, 300}, {200, 750}, {390, 750}}, kLoad);
    for (double y = 340; y < 750; y += 90) f.Arrow(240, y, 390, kLoad);
    f.Text(200, 260, "p1", kLoad);
    f.Text(150, 760, "p2", kLoad);
    // Frame::Arrow draws only horizontal shafts, so these upward arrows are built by hand, tips at
    // 760, just under the bottom edge at 750.
    for (double x = 430; x < 700; x += 60) {
      f.Line(x, 850, x, 760, kLoad);
      f.Line(x, 760, x - 8, 775, kLoad);
      f.Line(x, 760, x + 8, 775, kLoad);
    }
    f.Text(720, 800, "pu", kLoad);
    f.Text(530, 880, "B");
    f.Text(720, 500, "l");
    f.Text(720, 320, "↻", kText);
  }
}

}  // namespace pages
