// The explanation figures of the design-conditions page: light lines on black in pixels
// of a 285 x 325 (1-4) or 285 x 327 (5-12) picture, the way the ground page draws its
// schematics, so the labels use the page's own font.
#include <string>

#include "pages/design_conditions.h"

namespace pages {
namespace {

constexpr plat::Rgb kWhite = 0xFFFFFF;
constexpr plat::Rgb kCyan = 0x00FFFF;
constexpr plat::Rgb kYellow = 0xFFFF00;
constexpr double kTwips = 15;

class Pen {
 public:
  explicit Pen(plat::Canvas& c) : c_(c) { c_.SetFont("ＭＳ ゴシック", 8); }
  void Line(double x1, double y1, double x2, double y2, plat::Rgb color = kWhite) {
    c_.SetForeColor(color);
    c_.Line(x1 * kTwips, y1 * kTwips, x2 * kTwips, y2 * kTwips);
  }
  void Box(double x1, double y1, double x2, double y2, plat::Rgb color = kWhite) {
    c_.SetForeColor(color);
    c_.Box(x1 * kTwips, y1 * kTwips, x2 * kTwips, y2 * kTwips, false);
  }
  void Text(double x, double y, const std::string& text, plat::Rgb color = kWhite) {
    c_.SetForeColor(color);
    c_.SetCurrentX(x * kTwips);
    c_.SetCurrentY(y * kTwips);
    c_.Print(text);
  }

 private:
  plat::Canvas& c_;
};

// A wall of three stacked blocks standing at x0 with its back at x0 + 60, base at y 250.
void Wall(Pen& p, double x0) {
  p.Box(x0, 190, x0 + 70, 250);
  p.Box(x0 + 5, 130, x0 + 65, 190);
  p.Box(x0 + 10, 80, x0 + 60, 130);
}

void Figure1(Pen& p) {
  for (int k = 0; k < 2; ++k) {
    const double x = 20 + 140 * k;
    p.Text(x, 20, k == 0 ? "(1)" : "(2)");
    p.Line(x + 20, 50, x + 20, 290);  // the wall's back
    p.Line(x + 15, 150, x + 120, 150, kCyan);
    p.Text(x + 70, 136, "R.W.L.", kCyan);
    // Above the water the outline grows with the full unit weight, below with the
    // submerged one; (1) jumps at the level, (2) runs on.
    p.Line(x + 20, 60, x + 70, 150, kYellow);
    if (k == 0) {
      p.Line(x + 70, 150, x + 55, 150, kYellow);
      p.Line(x + 55, 150, x + 85, 280, kYellow);
    } else {
      p.Line(x + 70, 150, x + 100, 280, kYellow);
    }
    p.Line(x + 20, 280, x + (k == 0 ? 85 : 100), 280, kYellow);
  }
}

// The surcharge width figures 2-4: one wall, soil layers 1 and 2, check planes A and B.
void SurchargeFigure(Pen& p, int figure) {
  Wall(p, 30);
  p.Line(100, 100, 280, 100);  // ground surface
  p.Line(100, 180, 280, 180, kCyan);
  p.Text(250, 140, "1");
  p.Text(250, 210, "2");
  p.Text(20, 185, "A");
  p.Text(20, 245, "B");
  p.Line(25, 190, 35, 190);
  p.Line(25, 250, 35, 250);
  // Failure planes from the check planes.
  p.Line(95, 190, 160, 100, kYellow);
  p.Line(100, 250, 200, 100, kYellow);
  switch (figure) {
    case 2:  // a width per soil layer of each plane
      p.Line(100, 70, 145, 70, kCyan);
      p.Text(112, 56, "A1", kCyan);
      p.Line(100, 85, 160, 85, kCyan);
      p.Text(140, 72, "A2", kCyan);
      p.Line(100, 40, 175, 40, kCyan);
      p.Text(125, 26, "B1", kCyan);
      p.Line(100, 55, 200, 55, kCyan);
      p.Text(185, 42, "B2", kCyan);
      break;
    case 3:  // one width per plane, at its lowest earth-pressure point
      p.Line(100, 70, 160, 70, kCyan);
      p.Text(125, 56, "A", kCyan);
      p.Line(100, 45, 200, 45, kCyan);
      p.Text(145, 31, "B", kCyan);
      break;
    default:  // one width for every soil level
      p.Line(100, 60, 200, 60, kCyan);
      p.Text(135, 46, "A,B", kCyan);
      break;
  }
  p.Text(10, 300, figure == 2 ? "各土層のすべり面より" : figure == 3 ? "最下土圧作用点より" : "全土層で同一幅");
}

// A block on its base with the reaction spread below it at the two given angles.
void Spread(Pen& p, double x, const std::string& mark, const std::string& left,
            const std::string& right, double l, double r) {
  p.Text(x, 20, mark);
  p.Box(x + 40, 60, x + 90, 160);
  p.Line(x + 20, 160, x + 110, 160);
  p.Line(x + 40, 160, x + 40 - l, 280, kYellow);
  p.Line(x + 90, 160, x + 90 + r, 280, kYellow);
  p.Line(x + 40 - l, 280, x + 90 + r, 280, kCyan);
  p.Text(x + 2, 290, left, kCyan);
  p.Text(x + 70, 305, right, kCyan);
}

// Negative uplift at check planes a, b and the base c: what acts at each plane.
void Uplift(Pen& p, const char* at_a, const char* at_b, const char* at_c) {
  Wall(p, 80);
  const char* names[3] = {"a", "b", "c"};
  const double ys[3] = {130, 190, 250};
  const char* values[3] = {at_a, at_b, at_c};
  for (int k = 0; k < 3; ++k) {
    p.Line(60, ys[k], 170, ys[k], kCyan);
    p.Text(45, ys[k] - 7, names[k], kCyan);
    p.Line(100, ys[k] + 20, 100, ys[k], kYellow);
    p.Line(95, ys[k] + 8, 100, ys[k], kYellow);
    p.Line(105, ys[k] + 8, 100, ys[k], kYellow);
    p.Text(180, ys[k] - 7, values[k], kYellow);
  }
}

}  // namespace

void DrawConditionsFigure(plat::Canvas& c, int figure) {
  Pen p(c);
  switch (figure) {
    case 1: Figure1(p); break;
    case 2:
    case 3:
    case 4: SurchargeFigure(p, figure); break;
    case 5:
      Spread(p, 5, "(1)", "30°+θ", "30°-θ", 35, 20);
      Spread(p, 145, "(2)", "30°", "30°", 28, 28);
      break;
    case 7: Uplift(p, "ph", "ph", "pu"); break;
    case 8: Uplift(p, "pu", "pu", "pu"); break;
    case 9: Uplift(p, "ph", "ph", "ph"); break;
    case 10:
      Spread(p, 5, "(1)", "30°+θ", "30°-θ", 35, 20);
      Spread(p, 145, "(2)", "30°+θ", "30°", 35, 28);
      break;
    case 11:
      p.Text(10, 20, "(1) 等分布");
      p.Box(40, 40, 240, 120);
      p.Box(40, 120, 240, 150, kCyan);
      p.Text(10, 180, "(2) 偏心を反転");
      p.Box(40, 200, 240, 260);
      p.Line(40, 260, 40, 310, kCyan);
      p.Line(40, 310, 240, 260, kCyan);
      break;
    case 12:
      p.Line(120, 40, 120, 300);  // the wall's back
      p.Line(20, 220, 120, 220, kCyan);
      p.Text(20, 206, "検討面", kCyan);
      p.Line(120, 60, 200, 60, kCyan);
      p.Text(205, 54, "R.W.L.", kCyan);
      p.Line(120, 60, 150, 220, kYellow);
      p.Line(150, 220, 150, 290, kYellow);
      p.Line(120, 290, 150, 290, kYellow);
      p.Text(155, 210, "検討面まで", kYellow);
      p.Text(155, 280, "最下土圧作用点まで", kYellow);
      break;
    default: break;
  }
}

}  // namespace pages
