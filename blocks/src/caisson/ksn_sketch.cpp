// The section sketch of page 2 and its dimension marks. Proportions are fixed twips that
// depend only on the cell counts, the footing type and the block kind.
#include "blocks/caisson/ksn_sketch.h"

#include <algorithm>
#include <cmath>

namespace blocks {

namespace {

// Draws the cross and lengthwise sections of a block one above the other and highlights the
// dimension that belongs to one entry box. KsnPaintSketch is the entry: it lays out both views
// with KsnLayoutView, draws the block in white, then lets set_blk_lin add the yellow mark for the
// given box number. The marks repeat the drawing's fixed sizes, such as 120 for an outer wall and
// 60 for a partition, so the two must be changed together. Colour is canvas state that the callers
// set before the mark helpers run.
constexpr int kWhite = 15, kGreen = 10, kYellow = 14, kBlack = 0;

// Halves go to the even integer, as the layout rounds.
int16_t RoundEven(double v) { return static_cast<int16_t>(std::nearbyint(v)); }

// Position 4 satisfies none of these three tests, and neither does an index outside 0 to 6, so
// such a block is drawn without footings.
bool HasLeftFooting(int pos) { return pos >= 0 && pos <= 3; }
bool HasRightFooting(int pos) { return pos == 0 || pos == 1 || pos == 5 || pos == 6; }
bool Trapezoidal(int pos) { return pos == 1 || pos == 3 || pos == 6; }

// Arrow heads: two strokes from the tip, `back` along the shaft and 45 to either side.
// (dx, dy) is the direction the arrow points in.
void Head(plat::Canvas& c, int x, int y, int dx, int dy, int back = 90) {
  // For a tip at 100, 50 pointing right, the strokes run from 10, 5 and from 10, 95 to the tip.
  // The direction must be a unit step along one axis.
  if (dy == 0) {
    c.Line(x - dx * back, y - 45, x, y);
    c.Line(x, y, x - dx * back, y + 45);
  } else {
    c.Line(x - 45, y - dy * back, x, y);
    c.Line(x, y, x + 45, y - dy * back);
  }
}

// Two arrows outside the faces f1 < f2 pointing at each other, tips 15 short of the faces.
void HPinch(plat::Canvas& c, int f1, int f2, int y) {
  // Keeps the space between the faces free, which suits members too thin for an inner arrow. For
  // faces 1000 and 1120 the shafts run from 805 to 985 and from 1315 to 1135.
  c.Line(f1 - 195, y, f1 - 15, y);
  Head(c, f1 - 15, y, 1, 0);
  c.Line(f2 + 195, y, f2 + 15, y);
  Head(c, f2 + 15, y, -1, 0);
}
void VPinch(plat::Canvas& c, int x, int f1, int f2) {
  c.Line(x, f1 - 195, x, f1 - 15);
  Head(c, x, f1 - 15, 0, 1);
  c.Line(x, f2 + 195, x, f2 + 15);
  Head(c, x, f2 + 15, 0, -1);
}
// One shaft between the faces with a head at each end pointing outward.
void HSpan(plat::Canvas& c, int f1, int f2, int y) {
  // Lets callers pass the faces in either order; FootingMark gives the outer end first, which is
  // the larger x for a right footing.
  if (f1 > f2) std::swap(f1, f2);
  c.Line(f1 + 15, y, f2 - 15, y);
  Head(c, f1 + 15, y, -1, 0);
  Head(c, f2 - 15, y, 1, 0);
}
// Unlike HSpan this does not swap, so f1 must be the upper face. A smaller back shortens the heads
// for low spans.
void VSpan(plat::Canvas& c, int x, int f1, int f2, int back = 90) {
  c.Line(x, f1 + 15, x, f2 - 15);
  Head(c, x, f1 + 15, 0, -1, back);
  Head(c, x, f2 - 15, 0, 1, back);
}

void Labels(plat::Canvas& c, const KsnSketchView& cross, const KsnSketchView& lng) {
  c.SetForeColor(plat::QBColor(kGreen));
  const char* across[4] = {"横", "断", "方", "向"};
  const char* along[4] = {"縦", "断", "方", "向"};
  for (int i = 0; i < 4; ++i) {
    c.SetCurrentX(120);
    c.SetCurrentY(cross.Top + 550 + 240 * i);
    c.Print(across[i]);
  }
  for (int i = 0; i < 4; ++i) {
    c.SetCurrentX(120);
    c.SetCurrentY(lng.Top + 550 + 240 * i);
    c.Print(along[i]);
  }
}

void Outline(plat::Canvas& c, const KsnSketchView& v) {
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.Box(v.Left, v.Top, v.Right, v.Bottom, false);
}

void CaissonCells(plat::Canvas& c, const KsnSketchView& v, int n) {
  const int T = v.Top, B = v.Bottom;
  for (int i = 0; i < n; ++i) {
    const int a = v.a(i), b = v.b(i);
    c.SetDrawStyle(plat::DrawStyle::Solid);
    // The inside of a cell ends 120 above the block's bottom, the floor, with its lower corners
    // cut by 60. The dotted lines below carry the edges of those cuts on through the view.
    c.Line(a, T, a, B - 180);
    c.Line(a, B - 180, a + 60, B - 120);
    c.Line(a + 60, B - 120, b - 60, B - 120);
    c.Line(b - 60, B - 120, b, B - 180);
    c.Line(b, B - 180, b, T);
    c.SetDrawStyle(plat::DrawStyle::Dot);
    c.Line(a + 60, T, a + 60, B - 120);
    c.Line(b - 60, T, b - 60, B - 120);
    c.Line(a, B - 180, b, B - 180);
  }
  c.SetDrawStyle(plat::DrawStyle::Solid);
}

void CellularCells(plat::Canvas& c, const KsnSketchView& v, int n) {
  const int T = v.Top, B = v.Bottom;
  for (int i = 0; i < n; ++i) {
    const int a = v.a(i), b = v.b(i);
    c.SetDrawStyle(plat::DrawStyle::Solid);
    // No floor here: the walls run to the bottom edge and the cell stays open.
    c.Line(a, T, a, B);
    c.Line(b, T, b, B);
    c.SetDrawStyle(plat::DrawStyle::Dot);
    c.Line(a + 60, T, a + 60, B);
    c.Line(b - 60, T, b - 60, B);
  }
  c.SetDrawStyle(plat::DrawStyle::Solid);
}

// One footing; x(d) is L - d on the left side and R + d on the right.
void Footing(plat::Canvas& c, bool left, bool trapezoid, const KsnSketchView& v) {
  const int F = left ? v.Left : v.Right, s = left ? -1 : 1, B = v.Bottom;
  auto x = [&](int d) { return F + s * d; };
  c.SetDrawStyle(plat::DrawStyle::Solid);
  if (!trapezoid) {
    c.Line(F, B - 300, x(60), B - 240);
    c.Line(x(60), B - 240, x(360), B - 240);
    c.Line(x(360), B - 240, x(360), B);
    c.Line(x(360), B, F, B);
    // Black over the stretch of body outline behind the footing removes it on a black ground, so
    // footing and body read as one shape. The outline must therefore be drawn first, and the ends
    // stop 15 short to keep the corners.
    c.SetForeColor(plat::QBColor(kBlack));
    c.Line(F, B - 285, F, B - 15);
  } else {
    c.Line(F, B - 240, x(360), B - 150);
    c.Line(x(360), B - 150, x(360), B);
    c.Line(x(360), B, F, B);
    c.SetForeColor(plat::QBColor(kBlack));
    c.Line(F, B - 225, F, B - 15);
  }
  // White again, because the next footing or outline is drawn without choosing a colour.
  c.SetForeColor(plat::QBColor(kWhite));
}

void Sketch(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& cross,
            const KsnSketchView& lng, bool cellular) {
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetDrawWidth(1);
  Labels(c, cross, lng);
  // Labels leaves the canvas green, so the body needs its colour set after it.
  c.SetForeColor(plat::QBColor(kWhite));
  Outline(c, cross);
  if (cellular)
    CellularCells(c, cross, in.n_across);
  else
    CaissonCells(c, cross, in.n_across);
  // Footings appear in the cross view alone; the lengthwise view shows the plain body.
  if (HasLeftFooting(in.footing_index)) Footing(c, true, Trapezoidal(in.footing_index), cross);
  if (HasRightFooting(in.footing_index)) Footing(c, false, Trapezoidal(in.footing_index), cross);
  Outline(c, lng);
  if (cellular)
    CellularCells(c, lng, in.n_along);
  else
    CaissonCells(c, lng, in.n_along);
}

// Width or length (boxes 0, 3): extension lines below the outer faces and a span.
void OverallMark(plat::Canvas& c, const KsnSketchView& v) {
  const int L = v.Left, R = v.Right, B = v.Bottom;
  c.Line(L, B + 60, L, B + 240);
  c.Line(R, B + 60, R, B + 240);
  HSpan(c, L, R, B + 150);
}

void HeightMark(plat::Canvas& c, const KsnSketchView& v, bool right_footing) {
  const int R = v.Right, T = v.Top, B = v.Bottom;
  // A footing reaches 360 beyond the face, so the mark moves out by that much: 360 + 150 = 510.
  // The lower extension line starts 90 before X, still clear of the footing.
  const int X = right_footing ? R + 510 : R + 150;
  c.Line(R + 60, T, X + 90, T);
  c.Line(X - 90, B, X + 90, B);
  VSpan(c, X, T, B);
}

void HaunchMark(plat::Canvas& c, const KsnSketchView& v, bool caisson) {
  const int L = v.Left, T = v.Top, B = v.Bottom;
  HPinch(c, L + 120, L + 180, T + 900);
  // Stands under the middle of the first cell and marks the 60 high corner cut above the floor,
  // which a cellular block does not have.
  if (caisson) VPinch(c, L + 120 + v.Pitch / 2, B - 180, B - 120);
}

void FootingMark(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& v, int box) {
  const int pos = in.footing_index;
  bool left;
  // With footings on both sides the left one carries the mark; without any footing nothing is
  // drawn.
  if (HasLeftFooting(pos))
    left = true;
  else if (pos == 5 || pos == 6)
    left = false;
  else
    return;
  const int F = left ? v.Left : v.Right, s = left ? -1 : 1, B = v.Bottom;
  auto x = [&](int d) { return F + s * d; };
  const bool trap = Trapezoidal(pos);
  if (box == 9) {
    // The outer edge is 150 high on a trapezoidal footing and 240 on a flat one. The lower one is
    // pinched from outside, the higher one has room for an inner span with heads shortened to 75.
    const int top = trap ? B - 150 : B - 240;
    c.Line(x(420), top, x(600), top);
    c.Line(x(420), B, x(600), B);
    if (trap)
      VPinch(c, x(510), top, B);
    else
      VSpan(c, x(510), top, B, 75);
  } else if (box == 10) {
    c.Line(x(360), B + 60, x(360), B + 240);
    c.Line(F, B + 60, F, B + 240);
    HSpan(c, x(360), F, B + 150);
  } else {
    // Marks the sloping part, from where it meets the wall down to where it ends: 90 high for a
    // trapezoidal footing, 60 for a flat one.
    const int yw = trap ? B - 240 : B - 300, yt = trap ? B - 150 : B - 240;
    c.Line(x(60), yw, x(600), yw);
    c.Line(x(420), yt, x(600), yt);
    VPinch(c, x(510), yw, yt);
  }
}

}  // namespace

KsnSketchView KsnLayoutView(int n, bool long_view, double inner_height) {
  KsnSketchView v;
  // Cells get narrower as their number grows so that the row stays within the picture: pitch 840
  // for three cells, 420 for ten. The formula is meant for counts of 1 to 10, and reaches zero at
  // 17.
  const int pitch = n == 1 ? 1260 : (n == 2 ? 960 : 840 - 60 * (n - 3));
  v.Pitch = static_cast<int16_t>(pitch);
  v.Left = RoundEven((5100.0 - n * pitch) / 2 + 480);
  // The 180 is two outer walls of 120 less one partition of 60, since n cells have n - 1
  // partitions between them. Three cells give Left 1770 and Right 2520 + 1770 + 180 = 4470.
  v.Right = RoundEven(static_cast<double>(n) * pitch + v.Left + 180);
  // The lengthwise view starts 220 below the middle of the picture, as the cross view does below
  // its top.
  v.Top = long_view ? RoundEven(inner_height / 2 + 220) : 220;
  v.Bottom = static_cast<int16_t>(v.Top + 2040);
  return v;
}

void set_blk_kayson2_pic(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& cross,
                         const KsnSketchView& lng) {
  Sketch(c, in, cross, lng, false);
}

void set_blk_cellular2_pic(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& cross,
                           const KsnSketchView& lng) {
  Sketch(c, in, cross, lng, true);
}

void set_blk_lin(plat::Canvas& c, const KsnSketchInput& in, const KsnSketchView& cross,
                 const KsnSketchView& lng, int lin_no) {
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  const bool caisson = in.blk_no == 0;
  switch (lin_no) {
    case 0:
      OverallMark(c, cross);
      return;
    case 3:
      OverallMark(c, lng);
      return;
    case 1:
    case 4: {
      const KsnSketchView& v = lin_no == 1 ? cross : lng;
      HPinch(c, v.Left, v.Left + 120, v.Top + 900);
      HPinch(c, v.Right - 120, v.Right, v.Top + 900);
      return;
    }
    case 2:
    case 5: {
      const KsnSketchView& v = lin_no == 2 ? cross : lng;
      const int n = lin_no == 2 ? in.n_across : in.n_along;
      // Starts at 1, so a single cell, having no partition, gets no mark.
      for (int m = 1; m < n; ++m)
        HPinch(c, v.Left + m * v.Pitch + 60, v.Left + m * v.Pitch + 120, v.Top + 900);
      return;
    }
    case 6:
      // The height applies to both views, but just the cross view can have a footing that pushes
      // the mark outward.
      HeightMark(c, cross, HasRightFooting(in.footing_index));
      HeightMark(c, lng, false);
      return;
    case 7:
      for (const KsnSketchView* v : {&cross, &lng})
        VPinch(c, v->Left + 120 + v->Pitch / 2, v->Bottom - 120, v->Bottom);
      return;
    case 8:
      HaunchMark(c, cross, caisson);
      HaunchMark(c, lng, caisson);
      return;
    case 9:
    case 10:
    case 11:
      FootingMark(c, in, cross, lin_no);
      return;
    default:
      break;
  }
  if (lin_no >= 12 && lin_no <= 21) {
    // Boxes 12 to 21 are the cells across and 22 to 31 the cells along; box 14 marks the third
    // cell across. A box past the current cell count draws nothing, as that cell is not in the
    // sketch.
    const int j = lin_no - 12;
    if (j < in.n_across) HSpan(c, cross.a(j), cross.b(j), cross.Top + 900);
  } else if (lin_no >= 22 && lin_no <= 31) {
    const int j = lin_no - 22;
    if (j < in.n_along) HSpan(c, lng.a(j), lng.b(j), lng.Top + 900);
  }
}

void KsnPaintSketch(plat::Canvas& c, const KsnSketchInput& in, int lin_no, int pic_sw) {
  // A pic_sw of -1 suppresses the drawing altogether.
  if (pic_sw == -1) return;
  const KsnSketchView cross = KsnLayoutView(in.n_across, false, in.inner_height);
  const KsnSketchView lng = KsnLayoutView(in.n_along, true, in.inner_height);
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  c.SetForeColor(plat::QBColor(kWhite));
  const double mid = in.inner_height / 2;
  c.Line(0, mid, c.ScaleWidth(), mid);
  if (in.blk_no == 1)
    set_blk_cellular2_pic(c, in, cross, lng);
  else
    set_blk_kayson2_pic(c, in, cross, lng);
  if (lin_no != -1) {
    // set_blk_lin picks no colour itself. The mark comes last so that it lies on top of the white
    // lines; a lin_no of -1 leaves the sketch unmarked.
    c.SetForeColor(plat::QBColor(kYellow));
    set_blk_lin(c, in, cross, lng, lin_no);
  }
}

}  // namespace blocks
