// The schematics of the ground page's section figure: a cross-section of the wall on its
// rubble mound over the section's ground, white and cyan on black, drawn in pixels of a
// 361 x 175 (8 and 9: 361 x 199) picture.
#include <string>

#include "pages/ground_page.h"

namespace pages {
namespace {

constexpr plat::Rgb kWhite = 0xFFFFFF;
constexpr plat::Rgb kCyan = 0x00FFFF;
constexpr double kTwipsPerPixel = 15;

class Sketch {
 public:
  explicit Sketch(plat::Canvas& c) : c_(c) { c_.SetFont("ＭＳ ゴシック", 8); }
  void Line(double x1, double y1, double x2, double y2, plat::Rgb color) {
    c_.SetForeColor(color);
    c_.Line(x1 * kTwipsPerPixel, y1 * kTwipsPerPixel, x2 * kTwipsPerPixel, y2 * kTwipsPerPixel);
  }
  void Text(double x, double y, const char* text, plat::Rgb color = kWhite) {
    c_.SetForeColor(color);
    c_.SetCurrentX(x * kTwipsPerPixel);
    c_.SetCurrentY(y * kTwipsPerPixel);
    c_.Print(text);
  }
  // A vertical dimension from y1 down to y2 at x, with its name to the right.
  void Dimension(double x, double y1, double y2, const char* name) {
    Line(x, y1, x, y2, kCyan);
    Line(x - 3, y1, x + 3, y1, kCyan);
    Line(x - 3, y2, x + 3, y2, kCyan);
    Text(x + 4, (y1 + y2) / 2 - 6, name, kCyan);
  }
  void HorizontalDimension(double x1, double x2, double y, const char* name) {
    Line(x1, y, x2, y, kCyan);
    Line(x1, y - 3, x1, y + 3, kCyan);
    Line(x2, y - 3, x2, y + 3, kCyan);
    Text((x1 + x2) / 2 - 8, y - 13, name, kCyan);
  }

 private:
  plat::Canvas& c_;
};

}  // namespace

void DrawGroundPicture(plat::Canvas& c, int picture, double, double) {
  Sketch s(c);
  const bool tall = picture == 8 || picture == 9;
  const double top = tall ? 30 : 8;  // the widths of 8 and 9 stand above the section
  // Water level and seabed.
  s.Line(5, top + 15, 356, top + 15, kCyan);
  s.Text(8, top + 1, "W.L", kCyan);
  const double bed = top + 70;        // seabed on the sea side
  const double mound_top = top + 62;  // top of the rubble = wall bottom
  const double mound_bottom = top + (picture == 10 ? 78 : 96);
  s.Line(5, bed, 95, bed, kWhite);
  s.Text(8, bed - 13, "海底面");
  // The wall.
  for (double x : {150.0, 215.0}) s.Line(x, top + 2, x, mound_top, kWhite);
  s.Line(150, top + 2, 215, top + 2, kWhite);
  s.Line(150, mound_top, 215, mound_top, kWhite);
  // The rubble mound (a thin layer on rock).
  const double slope = mound_bottom - mound_top;
  s.Line(120, mound_top, 245, mound_top, kWhite);
  s.Line(120, mound_top, 120 - slope, mound_bottom, kWhite);
  s.Line(245, mound_top, 245 + slope, mound_bottom, kWhite);
  s.Line(5, mound_bottom, 356, mound_bottom, kWhite);
  s.Text(158, mound_top + 3, picture == 10 ? "γa,γa’" : "基礎捨石");
  if (picture != 10) s.Text(160, mound_top + 17, "γa,γa’");
  // Soil cover beside the mound, from the seabed down.
  if (picture != 10) {
    s.Line(255 + slope, bed, 356, bed, kWhite);
    s.Text(292, bed + 3, "土かぶり用");
    s.Text(296, bed + 16, "γc,γc’");
  }
  const double ground = mound_bottom;
  const double lower = ground + 40;
  switch (picture) {
    case 1:
    case 8:
      s.Text(100, ground + 12, "砂質土地盤  γb,γb’");
      break;
    case 2:
      s.Text(100, ground + 12, "砂質土地盤");
      s.Line(5, lower, 356, lower, kWhite);
      s.Text(100, lower + 8, "粘性土地盤");
      break;
    case 3:
    case 9:
      s.Text(100, ground + 12, "粘性土地盤  γb,γb’");
      break;
    case 4:
      s.Text(100, ground + 12, "砂質土地盤");
      s.Line(5, lower, 356, lower, kWhite);
      for (double x = 100; x <= 240; x += 20) s.Line(x, lower + 2, x, lower + 30, kCyan);
      s.Text(262, lower + 4, "SCP改良地盤");
      s.Text(262, lower + 18, "砂杭", kCyan);
      break;
    case 5:
      for (double x = 100; x <= 240; x += 20) s.Line(x, ground + 4, x, ground + 40, kCyan);
      s.Text(262, ground + 6, "SCP改良地盤");
      s.Text(262, ground + 20, "砂杭", kCyan);
      break;
    case 10:
      s.Text(100, ground + 12, "岩盤");
      break;
    default:
      break;
  }
  // Embedment depths: from the wall bottom under the land-side edge of the wall, from the
  // seabed on the sea side.
  const bool clay_only = picture == 3 || picture == 9;
  s.Dimension(232, mound_top, mound_bottom, clay_only ? "DN1" : "DS1");
  if (picture != 10) s.Dimension(55, bed, mound_bottom, clay_only ? "DN2" : "DS2");
  if (picture == 2 || picture == 4) {
    s.Dimension(232, mound_bottom, lower, "DN1");
    s.Dimension(25, bed, lower, "DN2");
  }
  if (tall) {
    // Mound widths along the top, excavation widths along the bottom.
    s.HorizontalDimension(120 - slope, 120, top - 8, "ｓ1");
    s.HorizontalDimension(120, 150, top - 8, "ｌ1");
    s.HorizontalDimension(215, 245, top - 8, "ｌ2");
    s.HorizontalDimension(245, 245 + slope, top - 8, "ｓ2");
    const double pit = mound_bottom + 46;
    s.HorizontalDimension(60, 100, pit, "Tｓ1");
    s.HorizontalDimension(100, 150, pit, "Tl1");
    s.HorizontalDimension(215, 265, pit, "Tl2");
    s.HorizontalDimension(265, 305, pit, "Tｓ2");
  }
}

}  // namespace pages
