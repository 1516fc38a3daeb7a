/*
 * Works out which part of the cross-section the picture shows and converts between section
 * coordinates and canvas units. The extents are collected from the blocks, the embankment and the
 * tide levels, widened, and then turned into a scale and a window fitted to the picture. Mapping,
 * zoom, pan and the readout all rest on the view's minimum, maximum and scale, which must be kept
 * consistent with each other. Along the way the model's crown level is updated when it is in
 * automatic mode.
 */
#include "geometry/figure_view.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/fields.h"
#include "platform/cp932.h"
#include "platform/vb.h"

namespace geometry {
namespace {

struct Bounds {
  double minX, minY, maxX, maxY;
  // Both limits are tested for each value without else, because the first point added to an
  // inverted start box has to set minimum and maximum together.
  void Add(double X, double Y) {
    if (X < minX) minX = X;
    if (X > maxX) maxX = X;
    if (Y < minY) minY = Y;
    if (Y > maxY) maxY = Y;
  }
  void AddY(double Y) {
    if (Y < minY) minY = Y;
    if (Y > maxY) maxY = Y;
  }
};

using namespace model;
using fields::Capacity;
using fields::Clamp;

// The third argument limits how many situations count: the extents look at 4, the label strip only
// at the first 3.
bool TideLevelChecked(const DesignModel& m, int t, int situations) {
  for (int s = 0; s < situations; ++s)
    if (m.CaseSelection[t][s] == 1) return true;
  return false;
}

// Takes outline or corner points only; inner points lie within them and would not change the box.
// Unset polygon points are skipped, as a 9999 would blow up the extents.
void AddBlockPoints(const BlockRecord& b, Bounds& box) {
  switch (b.TypeCode) {
    case 0: {
      const auto& p = b.Polygon;
      const int n = Clamp(p.PointCount, Capacity(p.PointXs));
      for (int i = 0; i < n; ++i) {
        if (p.PointXs[i] == 9999 || p.PointYs[i] == 9999) continue;
        box.Add(p.PointXs[i] + p.ReferenceX, p.PointYs[i] + p.ReferenceY);
      }
      break;
    }
    case 1: {
      const auto& p = b.Polygon;
      for (int i = 10; i <= 13; ++i) {
        if (p.PointXs[i] == 9999 || p.PointYs[i] == 9999) continue;
        box.Add(p.PointXs[i], p.PointYs[i]);
      }
      break;
    }
    case 2:
    case 3: {
      const auto& c = b.Caisson;
      const int n = Clamp(c.OutlineCount, Capacity(c.OutlineXs));
      for (int i = 0; i < n; ++i) box.Add(c.OutlineXs[i], c.OutlineYs[i]);
      break;
    }
    case 4:
      for (int i = 0; i < 4; ++i) box.Add(b.WaveBlock.CornerXs[i], b.WaveBlock.CornerYs[i]);
      break;
    case 5: {
      const auto& l = b.LBlock;
      const int n = Clamp(l.OutlineCount, Capacity(l.OutlineXs));
      for (int i = 0; i < n; ++i) box.Add(l.OutlineXs[i], l.OutlineYs[i]);
      break;
    }
    case 8:
      for (int i = 0; i < 4; ++i) box.Add(b.ShapeBlock.CornerXs[i], b.ShapeBlock.CornerYs[i]);
      break;
    default:
      break;
  }
}

// First the widened maximum, then the minimum with the already widened span.
void Widen(double& lo, double& hi) {
  // The order matters: 0 to 10 first gets hi = 11.5, then lo = -0.15 * 11.5 = -1.725. A span under
  // 10 just gains 1 at each end, so 0 to 4 becomes -1 to 5.
  if (hi - lo >= 10) {
    hi = hi + 0.15 * (hi - lo);
    lo = lo - 0.15 * (hi - lo);
  } else {
    hi = hi + 1;
    lo = lo - 1;
  }
}

// The blocks' points into the box; false when every slot is empty.
bool AddWallPoints(const model::DesignModel& m, Bounds& box) {
  bool anyBlock = false;
  for (int slot = 0; slot < 20; ++slot) {
    const model::BlockRecord& b = m.Blocks[slot];
    if (b.TypeCode != -1) anyBlock = true;
    AddBlockPoints(b, box);
  }
  return anyBlock;
}

// The wall's extents into the view: the blocks' points (CrownY), then the embankment's.
Bounds SetWallExtents(FigureView& view, const model::DesignModel& m) {
  Bounds box{9999.9, 9999.9, -9999.9, -9999.9};
  AddWallPoints(m, box);
  // Must be read before the embankment is added, so that ground higher than the wall does not
  // raise the crown.
  view.CrownY = box.maxY;

  const int embankment = Clamp(m.EmbankmentPointCount, Capacity(m.EmbankmentXs));
  for (int i = 0; i < embankment; ++i) box.Add(m.EmbankmentXs[i], m.EmbankmentYs[i]);

  view.WallMinX = box.minX;
  view.WallMaxX = box.maxX;
  view.WallBaseY = box.minY;
  view.WallTopY = box.maxY;
  return box;
}

}  // namespace

void FollowWallCrown(model::DesignModel& m) {
  if (m.CrownLevelMode != 0) return;
  Bounds box{9999.9, 9999.9, -9999.9, -9999.9};
  // With all slots empty the box still holds its start values, so the stored crown level is kept.
  if (AddWallPoints(m, box)) m.CrownLevel = box.maxY;
}

void FollowWall(FigureView& view, model::DesignModel& m) {
  SetWallExtents(view, m);
  FollowWallCrown(m);
}

void SetFigureExtents(FigureView& view, model::DesignModel& m) {
  Bounds box = SetWallExtents(view, m);

  // Tide levels join only after the wall extents were stored: they enlarge the window but not
  // WallTopY or WallBaseY.
  box.AddY(m.TideLevels[0]);
  box.AddY(m.TideLevels[1]);
  if (TideLevelChecked(m, 2, 4)) box.AddY(m.TideLevels[2]);
  if (TideLevelChecked(m, 3, 4)) box.AddY(m.TideLevels[3]);

  // The exact comparison works because an untouched limit still holds the very literal it started
  // with. An empty section gets X from 0 to 10.
  if (box.minX == 9999.9) box.minX = 0;
  if (box.maxX == -9999.9) box.maxX = 10;
  if (box.minY == 9999.9) box.minY = 0;
  if (box.maxY == -9999.9) box.maxY = 10;

  Widen(box.minX, box.maxX);
  Widen(box.minY, box.maxY);
  view.MinX = box.minX;
  view.MinY = box.minY;
  view.MaxX = box.maxX;
  view.MaxY = box.maxY;

  // The automatic crown height follows the wall here, where the blocks changed, rather
  // than while the levels are painted.
  FollowWallCrown(m);

  SetFigureScale(view, m);
}

void SetFigureScale(FigureView& view, const model::DesignModel& m) {
  const double spanX = view.MaxX - view.MinX;
  const double spanY = view.MaxY - view.MinY;
  // The centre is taken first, because the limits it comes from are overwritten at the end.
  const double cx = view.MinX + spanX / 2;
  const double cy = view.MinY + spanY / 2;
  const double W = view.PictureWidth;
  const double H = view.PictureHeight;

  // The left strip holds the level labels; only level A's name widens it, and only when
  // A is checked outside the tsunami situation.
  int L = 6;
  if (TideLevelChecked(m, 2, 3)) {
    const int len = plat::Cp932Length(m.TideLevelNames[2]);
    if (len > 6) L = len;
  }
  // A strip for 6 characters takes 90 * 14 + 645 = 1905 canvas units, a name of 10 bytes 90 * 18 +
  // 645 = 2265.
  const double mX = 90.0 * (L + 8) + 645;
  const double mY = 420;

  const double sx = (W - mX) / spanX;
  const double sy = (H - mY) / spanY;
  // The smaller scale lets both directions fit: 8000 units over 20 m give 400, 6000 over 20 m give
  // 300, so 300 is used. The lower limit of 1 also covers a picture smaller than its margins,
  // where the scale would be negative.
  view.Scale = (sx < sy) ? sx : sy;
  if (view.Scale < 1) view.Scale = 1;

  // Puts the centre in the middle of the area right of the strip: with W = 9905 and mX = 1905, cx
  // maps to 1905 + 4000 = 5905. Vertically the margin ends up at the top.
  view.MinX = cx - (W - mX) * 0.5 / view.Scale - mX / view.Scale;
  view.MinY = cy - (H - mY) * 0.5 / view.Scale;
  view.MaxX = view.MinX + W / view.Scale;
  view.MaxY = view.MinY + H / view.Scale;
}

// Converting a double outside the int32_t range is undefined in C++, so such values are held at
// the limits and NaN becomes 0.
int32_t TruncTwips(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);  // truncation toward zero
}

int64_t MapX(const FigureView& view, double X) { return TruncTwips((X - view.MinX) * view.Scale); }
int64_t MapY(const FigureView& view, double Y) { return TruncTwips((view.MaxY - Y) * view.Scale); }
double UnmapX(const FigureView& view, double x) { return x / view.Scale + view.MinX; }
double UnmapY(const FigureView& view, double y) { return view.MaxY - y / view.Scale; }

void ZoomFigure(FigureView& view, double x, double y, bool zoom_in) {
  // The pointed position is read with the old scale before it changes, and then becomes the centre
  // of the new window. Since 1.25 * 0.8 = 1, zooming in and out again restores the scale unless a
  // limit was hit.
  const double X = UnmapX(view, x);
  const double Y = UnmapY(view, y);
  double s = view.Scale * (zoom_in ? 1.25 : 0.8);
  if (s > kMaxFigureScale) s = kMaxFigureScale;
  if (s < kMinFigureScale) s = kMinFigureScale;
  view.Scale = s;
  const double halfW = view.PictureWidth / 2.0 / s;
  const double halfH = view.PictureHeight / 2.0 / s;
  view.MinX = X - halfW;
  view.MaxX = X + halfW;
  view.MinY = Y - halfH;
  view.MaxY = Y + halfH;
}

bool PanFigure(FigureView& view, bool horizontal, int16_t value) {
  if (view.Scale < kMinFigureScale) return false;
  // Only the direction of the scroll value counts, not its distance: each call moves 200 canvas
  // units, which is 2 m at scale 100. An unchanged value moves like a smaller one.
  const double step = 200 / view.Scale;
  if (horizontal) {
    const double d = value > view.HScrollValue ? step : -step;
    view.MinX += d;
    view.MaxX += d;
    view.HScrollValue = value;
  } else {
    // The sign is reversed against the horizontal case, because a larger scroll value means
    // further down, where Y is smaller.
    const double d = value > view.VScrollValue ? -step : step;
    view.MinY += d;
    view.MaxY += d;
    view.VScrollValue = value;
  }
  return true;
}

std::string CoordinateReadout(const FigureView& view, double x, double y) {
  auto field = [](double v) {
    // The limits keep the text within 7 characters, the length of -999.99. Shorter values are
    // padded on the left, 3.5 to three blanks and 3.50, so the readout keeps its length.
    if (v > 999.99) v = 999.99;
    if (v < -999.99) v = -999.99;
    std::string t = vb::Format(v, "####0.00");
    if (t.size() < 7) t.insert(0, 7 - t.size(), ' ');
    return t;
  };
  return "X:" + field(UnmapX(view, x)) + " Y:" + field(UnmapY(view, y));
}

}  // namespace geometry
