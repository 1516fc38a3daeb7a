// The pictures of the L-shaped block dialog, drawn by code: white sections on black,
// green dimension symbols, the placement reference point as a red dot.
#include <string>
#include <vector>

#include "blocks/lblock/frm_blk_lbk.h"

namespace blocks {

namespace {

const plat::Rgb kWhite = plat::QBColor(15);
const plat::Rgb kGreen = plat::QBColor(10);
const plat::Rgb kRed = plat::QBColor(12);
const plat::Rgb kYellow = plat::QBColor(14);

void Text(plat::Canvas& c, double x, double y, const std::string& s, plat::Rgb color) {
  c.SetForeColor(color);
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(s);
}

// A section in a box: model units (0-10 across, 0-10 up) mapped onto (ox, oy, w, h).
struct Box {
  double ox, oy, w, h;
  double X(double u) const { return ox + u * w / 10; }
  double Y(double v) const { return oy + h - v * h / 10; }
};

void Outline(plat::Canvas& c, const Box& b, const std::vector<std::pair<double, double>>& pts) {
  c.SetForeColor(kWhite);
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto& p = pts[i];
    const auto& q = pts[(i + 1) % pts.size()];
    c.Line(b.X(p.first), b.Y(p.second), b.X(q.first), b.Y(q.second));
  }
}

// The section of a shape type (1-4); with `symbols` the dimension symbols beside it.
void Section(plat::Canvas& c, const Box& b, int type, bool symbols) {
  const double la = (type == 1 || type == 2) ? 2 : 0;  // footing length
  const double ha = 0.7, sa = type == 2 ? 0.8 : 0, tz = 1, tt = 1.2;
  std::vector<std::pair<double, double>> pts;
  double ref_u = 0;
  if (type == 3) {
    pts = {{0, 0}, {0.8, 2.5}, {2.5, 10}, {3.5, 10}, {1.8, 2.5}, {1.8, tt}, {10, tt}, {10, 0}};
  } else {
    if (la > 0) {
      pts = {{0, 0}, {0, ha}, {la, ha + sa}};
    } else {
      pts = {{0, 0}};
    }
    const std::vector<std::pair<double, double>> rest = {
        {la, 10}, {la + tz, 10}, {la + tz, tt}, {10, tt}, {10, 0}};
    pts.insert(pts.end(), rest.begin(), rest.end());
  }
  Outline(c, b, pts);
  // The counterfort behind the front wall, dotted.
  c.SetDrawStyle(plat::DrawStyle::Dot);
  c.SetForeColor(kWhite);
  const double wall = type == 3 ? 3.5 : la + tz;
  c.Line(b.X(wall), b.Y(10), b.X(wall + 1.5), b.Y(10));
  c.Line(b.X(wall + 1.5), b.Y(10), b.X(10), b.Y(tt + 2.5));
  c.Line(b.X(10), b.Y(tt + 2.5), b.X(10), b.Y(tt));
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.SetForeColor(kRed);
  c.Circle(b.X(ref_u), b.Y(0), 50);
  if (!symbols) return;
  const double dy = -230;
  Text(c, b.X(wall - 0.4), b.Y(10) + dy, "Tz", kGreen);
  Text(c, b.X(wall + 0.4), b.Y(10) + dy, type == 3 ? "Lz" : "Lf", kGreen);
  Text(c, b.X(10.2), b.Y(6), "H", kGreen);
  Text(c, b.X(10.2), b.Y(tt + 1.2), type == 3 ? "Ha" : "Hf", kGreen);
  Text(c, b.X(10.2), b.Y(0.8), "Tt", kGreen);
  Text(c, b.X(6), b.Y(0) + 40, "L", kGreen);
  Text(c, b.X(wall + 0.3), b.Y(tt + 0.6), "Sh", kGreen);
  if (la > 0) {
    Text(c, b.X(0.6), b.Y(0) + 40, "La", kGreen);
    Text(c, b.X(-0.9), b.Y(0.9), "Ha", kGreen);
    Text(c, b.X(0.6), b.Y(ha + sa + 1.2), "Sa", kGreen);
  }
  if (type == 3) {
    Text(c, b.X(6), b.Y(8.5), "Fa", kGreen);
    Text(c, b.X(8.2), b.Y(5), "Fb", kGreen);
  }
}

// The side view along the wall: the slab, the front wall and one or two counterforts.
void SideView(plat::Canvas& c, const Box& b, int count) {
  Outline(c, b, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  c.SetForeColor(kWhite);
  const std::vector<double> centres = count == 1 ? std::vector<double>{5} : std::vector<double>{3, 7};
  for (double u : centres) {
    c.Line(b.X(u - 0.5), b.Y(0), b.X(u - 0.5), b.Y(10));
    c.Line(b.X(u + 0.5), b.Y(0), b.X(u + 0.5), b.Y(10));
  }
  Text(c, b.X(centres[0] - 0.4), b.Y(10) - 230, "Tf", kGreen);
  Text(c, b.X(4.6), b.Y(0) + 40, "B", kGreen);
  if (count == 2) Text(c, b.X(4.6), b.Y(5), "Bb", kGreen);
}

}  // namespace

void LbkDrawPicture(plat::Canvas& c, int picture, int width, int height) {
  c.Cls();
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.SetFont("ＭＳ ゴシック", 9);
  if (picture == 0) {
    // The four shape types with their placement reference points.
    Text(c, 120, 60, "形状タイプ", kYellow);
    for (int t = 1; t <= 4; ++t) {
      const double ox = 300 + ((t - 1) % 2) * (width / 2.0);
      const double oy = 500 + ((t - 1) / 2) * (height / 2.0 - 150);
      Text(c, ox - 180, oy - 260, kLbkShapes[t - 1], kWhite);
      Section(c, Box{ox, oy, width / 2.0 - 700, height / 2.0 - 900}, t, false);
    }
    c.SetForeColor(kRed);
    c.Circle(240, height - 200, 50);
    Text(c, 360, height - 290, "配置基準点", kRed);
    return;
  }
  if (picture >= 1 && picture <= 4) {
    // Backfill: two hatched layers behind the front wall, numbered from the top.
    const Box b{500, 500, width - 1100.0, height - 1200.0};
    Section(c, b, picture, false);
    const double wall = picture == 3 ? 3.5 : ((picture <= 2) ? 3 : 1);
    c.SetForeColor(kGreen);
    c.SetDrawStyle(plat::DrawStyle::Dot);
    c.Line(b.X(wall), b.Y(5.5), b.X(10), b.Y(5.5));
    c.SetDrawStyle(plat::DrawStyle::Solid);
    Text(c, b.X(6.5), b.Y(8), "1", kGreen);
    Text(c, b.X(6.5), b.Y(3.5), "2", kGreen);
    Text(c, b.X(10.2), b.Y(8), "t1", kGreen);
    Text(c, b.X(10.2), b.Y(3.5), "t2", kGreen);
    return;
  }
  // Dimension pictures: the section above, the side view below.
  int type = 1, count = 1;
  switch (picture) {
    case 5: type = 2; break;
    case 6: type = 1; break;
    case 7: type = 3; break;
    case 8: type = 4; break;
    case 9: type = 2; count = 2; break;
    case 10: type = 1; count = 2; break;
    case 11: type = 4; count = 2; break;
    default: break;
  }
  Section(c, Box{600, 500, width - 1400.0, height * 0.55}, type, true);
  SideView(c, Box{600, height * 0.55 + 1000, width - 1400.0, height * 0.25}, count);
}

}  // namespace blocks
