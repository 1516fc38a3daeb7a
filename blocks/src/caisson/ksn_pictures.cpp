// The explanatory pictures of the caisson and cellular block dialog and of the slit
// dialog: white lines on black, green dimension arrows, the captions the dialogs name.
#include <string>

#include "blocks/caisson/ksn_sketch.h"

namespace blocks {

namespace {

// Draws four fixed explanatory pictures: the footing types, the fill layers, the head band and the
// slit openings. Coordinates are constants, chosen in places by the cellular flag, and nothing is
// read from the entered dimensions. The public functions compose their pictures from canvas lines
// and the helpers for text, dimension arrows, hatching and type sections. Colour and line style
// persist on the canvas from one call to the next, so the order of drawing matters.
const plat::Rgb kWhiteC = plat::QBColor(15);
const plat::Rgb kGreenC = plat::QBColor(10);

// The colour stays set after the text is printed, so a caller must choose white or green again
// before drawing lines of another colour.
void Text(plat::Canvas& c, double x, double y, const std::string& s, plat::Rgb color) {
  c.SetForeColor(color);
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(s);
}

// A dimension arrow between two points on one axis, heads at both ends.
void Dim(plat::Canvas& c, double x1, double y1, double x2, double y2) {
  c.SetForeColor(kGreenC);
  c.Line(x1, y1, x2, y2);
  if (y1 == y2) {
    // The sign turns the head strokes back along the shaft, whichever end is given first. For x1
    // 100 and x2 900 the strokes at the left tip start at 175 and those at the right tip at 825.
    const double s = x2 > x1 ? 1 : -1;
    c.Line(x1 + s * 75, y1 - 40, x1, y1);
    c.Line(x1, y1, x1 + s * 75, y1 + 40);
    c.Line(x2 - s * 75, y2 - 40, x2, y2);
    c.Line(x2, y2, x2 - s * 75, y2 + 40);
  } else {
    const double s = y2 > y1 ? 1 : -1;
    c.Line(x1 - 40, y1 + s * 75, x1, y1);
    c.Line(x1, y1, x1 + 40, y1 + s * 75);
    c.Line(x2 - 40, y2 - s * 75, x2, y2);
    c.Line(x2, y2, x2 + 40, y2 - s * 75);
  }
}

// Each d is one 45 degree line from the bottom edge to the left edge, with an end that overshoots
// slid along the line onto the right or top edge. In a rectangle 100 wide and 60 high from 0, 0, d
// 120 starts at 120, 60 and is clipped to run from 100, 40 to 60, 0. The step must be positive, or
// the loop would not end.
void Hatch(plat::Canvas& c, double x1, double y1, double x2, double y2, double step) {
  c.SetForeColor(kWhiteC);
  for (double d = step; d < (x2 - x1) + (y2 - y1); d += step) {
    // Diagonals clipped to the rectangle.
    double ax = x1 + d, ay = y2, bx = x1, by = y2 - d;
    if (ax > x2) {
      ay = y2 - (ax - x2);
      ax = x2;
    }
    if (by < y1) {
      bx = x1 + (y1 - by);
      by = y1;
    }
    if (bx <= x2 && ay >= y1) c.Line(ax, ay, bx, by);
  }
}

// One small footing-type section, its base centred at (cx, base).
void TypeSection(plat::Canvas& c, double cx, double base, int pos, bool cellular) {
  // The body is a fixed 900 by 720 with one partition 40 wide at its centre. A cellular section
  // has no floor, so its walls run down to the base; a caisson's inner lines stop 90 above it.
  const double w = 900, h = 720, L = cx - w / 2, R = cx + w / 2, T = base - h;
  c.SetForeColor(kWhiteC);
  c.Line(L, T, R, T);
  c.Line(L, T, L, base);
  c.Line(R, T, R, base);
  if (!cellular) c.Line(L, base, R, base);
  c.Line(L + 90, T, L + 90, cellular ? base : base - 90);
  c.Line(R - 90, T, R - 90, cellular ? base : base - 90);
  c.Line(cx - 20, T, cx - 20, cellular ? base : base - 90);
  c.Line(cx + 20, T, cx + 20, cellular ? base : base - 90);
  if (!cellular) c.Line(L + 90, base - 90, R - 90, base - 90);
  // The position is the type number less one: 0 and 1 have footings on both sides, 2 and 3 on the
  // left, 5 and 6 on the right, and 4 has none. This must match the order of the captions in
  // KsnDrawFootingKey.
  const bool left = pos <= 3, right = pos == 0 || pos == 1 || pos == 5 || pos == 6;
  const bool trap = pos == 1 || pos == 3 || pos == 6;
  for (int side = 0; side < 2; ++side) {
    if ((side == 0 && !left) || (side == 1 && !right)) continue;
    // F is the body face and s points away from it, so the same strokes serve both sides.
    const double F = side == 0 ? L : R, s = side == 0 ? -1 : 1;
    if (trap) {
      c.Line(F, base - 150, F + s * 270, base - 90);
    } else {
      c.Line(F, base - 130, F + s * 40, base - 100);
      c.Line(F + s * 40, base - 100, F + s * 270, base - 100);
    }
    c.Line(F + s * 270, trap ? base - 90 : base - 100, F + s * 270, base);
    c.Line(F + s * 270, base, F, base);
  }
}

}  // namespace

void KsnDrawFootingKey(plat::Canvas& c, bool cellular) {
  static const char* kTypes[7] = {"1.両側・水平",       "2.両側・台形", "3.片側・水平(海側)",
                                  "4.片側・台形(海側)", "5.なし",       "6.片側・水平(陸側)",
                                  "7.片側・台形(陸側)"};
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  Text(c, 120, 60, cellular ? "ﾌｰﾁﾝｸﾞ種類（セルラー）" : "ﾌｰﾁﾝｸﾞ種類（ケーソン）", kGreenC);
  for (int i = 0; i < 7; ++i) {
    // Two columns, filled row by row; the integer division gives the row. Item 5 lands at cx 4320
    // and base 1080 + 2 * 1230 = 3540.
    const double cx = i % 2 == 0 ? 1440 : 4320, base = 1080 + (i / 2) * 1230;
    TypeSection(c, cx, base, i, cellular);
    Text(c, cx - 900, base + 60, kTypes[i], kWhiteC);
  }
  Text(c, 3000, 4650, "←海側    陸側→", kGreenC);
}

void KsnDrawFillKey(plat::Canvas& c, bool cellular) {
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  const double L = 600, R = 2700, T = 900, B = cellular ? 4500 : 4200, slab = 300;
  // The fill rests on the floor slab of a caisson, at 4200 - 300 = 3900, and reaches the open
  // bottom of a cellular block at 4500.
  const double fill_bottom = cellular ? B : B - slab;
  c.SetForeColor(kWhiteC);
  c.Line(L - 240, T - 300, L - 240, B);
  c.Line(L, T - 300, L, fill_bottom);
  c.Line(R, T - 300, R, fill_bottom);
  c.Line(R + 240, T - 300, R + 240, B);
  if (!cellular) {
    c.Line(L, fill_bottom, R, fill_bottom);
    c.Line(L - 240, B, R + 240, B);
  }
  // The layer boundary lies 45 percent of the way down: 2250 for the caisson and 2520 for the
  // cellular block. Lines, hatching and arrows below all use it, so they move together.
  const double mid = T + (fill_bottom - T) * 0.45;
  c.Line(L, T, R, T);
  c.Line(L, mid, R, mid);
  // The wider step here and the narrower one below let the two layers be told apart.
  Hatch(c, L, T, R, mid, 360);
  Hatch(c, L, mid, R, fill_bottom, 180);
  Text(c, L + 300, T + 180, "中詰め材〈1〉", kWhiteC);
  Text(c, L + 300, mid + 180, "中詰め材〈2〉", kWhiteC);
  // The captions left the canvas white, so green is chosen again for the extension lines that the
  // two dimension arrows end on.
  c.SetForeColor(kGreenC);
  c.Line(R + 300, T, R + 700, T);
  c.Line(R + 300, mid, R + 700, mid);
  c.Line(R + 300, fill_bottom, R + 700, fill_bottom);
  Dim(c, R + 600, T, R + 600, mid);
  Dim(c, R + 600, mid, R + 600, fill_bottom);
  Text(c, R + 150, (T + mid) / 2 - 120, "層厚〈1〉", kGreenC);
  Text(c, R + 150, (mid + fill_bottom) / 2 - 120, "層厚〈2〉", kGreenC);
  Text(c, 240, 120, cellular ? "中詰め材（セルラー）" : "中詰め材（ケーソン）", kGreenC);
}

void KsnDrawHeadBandPicture(plat::Canvas& c) {
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.SetForeColor(kWhiteC);
  // Four levels shared by wall, partition and arrows: the top, the band's start and end, and the
  // end of the taper back to the normal thickness.
  const double top = 900, band_top = 1500, band_bottom = 2700, haunch_bottom = 3300;
  c.Line(240, top, 5520, top);
  // Side wall (left): thick within the band, tapering to the wall below.
  const double sw = 1200, st = 900, wall = 450;
  // The outer face is one straight line; just the inner face steps out by 450 at the band and
  // tapers back below it.
  c.Line(sw, top, sw, haunch_bottom + 1500);
  c.Line(sw + wall, top, sw + wall, band_top);
  c.Line(sw + wall, band_top, sw + st, band_top);
  c.Line(sw + st, band_top, sw + st, band_bottom);
  c.Line(sw + st, band_bottom, sw + wall, haunch_bottom);
  c.Line(sw + wall, haunch_bottom, sw + wall, haunch_bottom + 1500);
  // Partition (right), band on both faces.
  const double px = 4200, pw = 300, pt = 900;
  // The partition is built symmetrically about px, 300 thick outside the band and 900 within it.
  c.Line(px - pw / 2, top, px - pw / 2, band_top);
  c.Line(px + pw / 2, top, px + pw / 2, band_top);
  c.Line(px - pw / 2, band_top, px - pt / 2, band_top);
  c.Line(px + pw / 2, band_top, px + pt / 2, band_top);
  c.Line(px - pt / 2, band_top, px - pt / 2, band_bottom);
  c.Line(px + pt / 2, band_top, px + pt / 2, band_bottom);
  c.Line(px - pt / 2, band_bottom, px - pw / 2, haunch_bottom);
  c.Line(px + pt / 2, band_bottom, px + pw / 2, haunch_bottom);
  c.Line(px - pw / 2, haunch_bottom, px - pw / 2, haunch_bottom + 1500);
  c.Line(px + pw / 2, haunch_bottom, px + pw / 2, haunch_bottom + 1500);
  // This arrow and the partition's span the thickened widths, 900 each, although they stand at
  // 4200, below the band, where the bodies are narrower.
  Dim(c, sw, 4200, sw + st, 4200);
  Text(c, sw - 300, 4320, "側壁部厚さ", kGreenC);
  Dim(c, px - pt / 2, 4200, px + pt / 2, 4200);
  Text(c, px - 600, 4320, "隔壁部厚さ", kGreenC);
  Dim(c, 2700, top, 2700, band_top);
  Text(c, 2820, top + 120, "天端から", kGreenC);
  Dim(c, 2700, band_top, 2700, band_bottom);
  Text(c, 2820, (band_top + band_bottom) / 2 - 120, "高さ", kGreenC);
  Dim(c, 2700, band_bottom, 2700, haunch_bottom);
  Text(c, 2820, band_bottom + 120, "ハンチ高さ", kGreenC);
  Dim(c, 5280, band_top, 5280, band_bottom);
  Text(c, 5040, band_top - 300, "高さ", kGreenC);
  Text(c, 240, 240, "鉢巻き部", kGreenC);
}

// The letters drawn here are those that the slit dialog puts beside its boxes, so a change on one
// side has to be made on the other. The left view shows d, e and f1, the right one a, b, c1 and
// c2.
void KsnDrawSlitPicture(plat::Canvas& c) {
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  // Left: section of a partition across with one opening.
  c.SetForeColor(kWhiteC);
  const double top = 600, base = 3300, wl = 600, wr = 1500;
  c.Line(wl, top, wr, top);
  c.Line(wl, top, wl, base);
  c.Line(wr, top, wr, base);
  c.Line(wl, base, wr, base);
  c.Box(wl + 200, 1200, wr - 200, 2100, false);
  Dim(c, 300, top, 300, 1200);
  Text(c, 90, 780, "d", kGreenC);
  Dim(c, 300, 1200, 300, 2100);
  Text(c, 90, 1500, "e", kGreenC);
  Dim(c, wl + 200, 2400, wr - 200, 2400);
  Text(c, 950, 2460, "f1", kGreenC);
  Text(c, 240, 3420, "隔壁横断方向", kWhiteC);
  Text(c, 480, 3660, "断面図", kWhiteC);
  // Right: front view of the harbour-inner side wall over two chambers.
  c.SetForeColor(kWhiteC);
  // The partition line lies halfway, at (1950 + 4200) / 2 = 3075, and each opening keeps 300 from
  // the partition and the outer edge, so the left one runs from 2250 to 2775.
  const double L = 1950, R = 4200, mid = 3075;
  c.Box(L, top, R, base, false);
  // Dashed because the partition stands behind the wall in this view. The style must go back to
  // solid before the openings are drawn.
  c.SetDrawStyle(plat::DrawStyle::Dash);
  c.Line(mid, top, mid, base);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.Box(L + 300, 1200, mid - 300, 2100, false);
  c.Box(mid + 300, 1200, R - 300, 2100, false);
  Dim(c, R + 120, top, R + 120, 1200);
  Text(c, R + 200, 780, "a", kGreenC);
  Dim(c, R + 120, 1200, R + 120, 2100);
  Text(c, R + 200, 1500, "b", kGreenC);
  Dim(c, L + 300, 2400, mid - 300, 2400);
  Text(c, 2400, 2460, "c1", kGreenC);
  Dim(c, mid + 300, 2400, R - 300, 2400);
  Text(c, 3550, 2460, "c2", kGreenC);
  Text(c, 2500, 3420, "側壁港内側", kWhiteC);
  Text(c, 2680, 3660, "正面図", kWhiteC);
}

}  // namespace blocks
