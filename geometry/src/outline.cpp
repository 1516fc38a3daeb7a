#include "geometry/outline.h"

#include <cmath>

#include "geometry/fields.h"
#include "geometry/lblock_section.h"
#include "geometry/plane.h"
#include "model/rounding.h"

namespace geometry {
namespace {

using namespace model;
using namespace fields;

// Rectangular block: corners 10 to 13 from the width and height held in entry 0.
void BuildRectangle(BlockRecord& b) {
  auto& p = b.Polygon;
  const double x0 = p.ReferenceX, y0 = p.ReferenceY;
  const double w = p.PointXs[0], h = p.PointYs[0];
  p.PointXs[10] = x0;
  p.PointYs[10] = y0;
  p.PointXs[11] = x0;
  p.PointYs[11] = y0 + h;
  p.PointXs[12] = x0 + w;
  p.PointYs[12] = y0 + h;
  p.PointXs[13] = x0 + w;
  p.PointYs[13] = y0;
}

// Vertical wave-absorbing block: a parallelogram whose faces lean by n per metre.
void BuildWaveBlock(BlockRecord& b) {
  auto& w = b.WaveBlock;
  const double x0 = w.ReferenceX, y0 = w.ReferenceY;
  const double B = w.Width, H = w.Height, n = w.FaceSlope;
  w.CornerXs[0] = x0;
  w.CornerYs[0] = y0;
  w.CornerXs[1] = H * n + x0;
  w.CornerYs[1] = y0 + H;
  w.CornerXs[2] = w.CornerXs[1] + B;
  w.CornerYs[2] = y0 + H;
  w.CornerXs[3] = x0 + B;
  w.CornerYs[3] = y0;
}

// Catalogue block: the first four points of the catalogue shape, mirrored within the
// block's own copy of the width when it faces right (reversed to keep the turning).
void BuildCatalogueBlock(DesignModel& m, BlockRecord& b) {
  auto& s = b.ShapeBlock;
  const int e = s.CatalogueIndex;
  if (e < 0 || e >= Capacity(m.ShoBlkShapes)) return;  // no entry: nothing is written
  const ShoBlkShape& shape = m.ShoBlkShapes[e];
  const double x0 = s.ReferenceX, y0 = s.ReferenceY;
  if (s.Facing == 0) {
    for (int j = 0; j < 4; ++j) {
      s.CornerXs[j] = x0 + shape.PointXs[j + 1];
      s.CornerYs[j] = y0 + shape.PointYs[j + 1];
    }
  } else {
    const double Bc = s.Width;
    for (int j = 0; j < 4; ++j) {
      s.CornerXs[3 - j] = (Bc - shape.PointXs[j + 1]) + x0;
      s.CornerYs[3 - j] = y0 + shape.PointYs[j + 1];
    }
  }
}

class PointList {
 public:
  PointList(double* xs, double* ys) : xs_(xs), ys_(ys) {}
  void Append(double x, double y) {
    xs_[n_] = x;
    ys_[n_] = y;
    ++n_;
  }
  int Count() const { return n_; }

 private:
  double* xs_;
  double* ys_;
  int n_ = 0;
};

// The caisson (type 2) and cellular block (type 3): the outer outline of body and
// footings, then 14 points per caisson chamber or two wall-face and two haunch lines per
// cellular cell.
void BuildCaisson(BlockRecord& b) {
  auto& c = b.Caisson;
  const int n = c.CellsAcross;
  // Eleven cells fill the cell tables (12 + 14 x 11 = 166 points of 201); beyond them, as
  // for no cells at all, the block keeps its previous list.
  if (n <= 0 || n > Capacity(c.CellWidths)) return;
  const int ft = c.FootingType;
  if (ft == 5) {
    FootingHeight(c) = 0;
    FootingLength(c) = 0;
    FootingHaunch(c) = 0;
  }
  const double X0 = c.ReferenceX, Y0 = c.ReferenceY;
  const double H = Height(c), T = BottomSlabThickness(c);
  const double Hf = FootingHeight(c), Lf = FootingLength(c), Hh = FootingHaunch(c);
  const double W = Width(c), Tw = SideWallThickness(c), Tp = PartitionThickness(c);
  const double Ch = HaunchWidth(c), Cv = HaunchHeight(c);
  const double Eh = c.HeadBandHeight, Ed = c.HeadBandDepth, Eq = c.HeadBandHaunchHeight;
  const double Ew = c.HeadBandWallThickness, Ep = c.HeadBandPartitionThickness;
  const bool seaFooting = ft >= 1 && ft <= 4;
  const double Xs = seaFooting ? X0 + Lf : X0;

  PointList list(c.OutlineXs.data(), c.OutlineYs.data());
  list.Append(X0, Y0);
  if (seaFooting) {
    list.Append(X0, Y0 + Hf);
    if (ft == 1 || ft == 3) {
      list.Append(X0 + Lf - Hh, Y0 + Hf);
      list.Append(X0 + Lf, Y0 + Hf + Hh);
    } else {
      list.Append(X0 + Lf, Y0 + Hf + Hh);
    }
  }
  list.Append(Xs, Y0 + H);
  list.Append(Xs + W, Y0 + H);
  if (ft == 1 || ft == 2 || ft == 6 || ft == 7) {
    list.Append(Xs + W, Y0 + Hf + Hh);
    if (ft == 1 || ft == 6) {
      list.Append(Xs + W + Hh, Y0 + Hf);
      list.Append(Xs + W + Lf, Y0 + Hf);
    } else {
      list.Append(Xs + W + Lf, Y0 + Hf);
    }
    list.Append(Xs + W + Lf, Y0);
  }
  list.Append(Xs + W, Y0);
  if (seaFooting) list.Append(X0 + Lf, Y0);
  c.OutlineCount = static_cast<int16_t>(list.Count());

  if (b.TypeCode == 2) {
    const double Yc = Y0 + H;
    const double Y1 = Yc - Ed;
    const double Y2 = Y1 - Eh;
    const double Y3 = Y2 - Eq;
    const double Ys = Y0 + T;
    double xl = Xs + Tw;
    for (int k = 0; k < n; ++k) {
      const double xr = xl + c.CellWidths[k];
      const double a = (k == 0) ? Ew : Ep;
      const double bb = (k == n - 1) ? Ew : Ep;
      list.Append(xl, Yc);
      list.Append(xl, Y1);
      list.Append(xl + a, Y1);
      list.Append(xl + a, Y2);
      list.Append(xl, Y3);
      list.Append(xl, Ys + Cv);
      list.Append(xl + Ch, Ys);
      list.Append(xr - Ch, Ys);
      list.Append(xr, Ys + Cv);
      list.Append(xr, Y3);
      list.Append(xr - bb, Y2);
      list.Append(xr - bb, Y1);
      list.Append(xr, Y1);
      list.Append(xr, Yc);
      xl = xr + Tp;
    }
  } else {
    double xb = X0;
    if (seaFooting) xb = xb + Lf;
    if (c.SideWallMode != 2) xb = xb + Tw;
    const double Yc = Y0 + H;
    double s = 0;
    for (int k = 0; k < n; ++k) {
      const double xl = xb + s, xr = xl + c.CellWidths[k];
      list.Append(xl, Yc);
      list.Append(xl, Y0);
      list.Append(xr, Yc);
      list.Append(xr, Y0);
      s = s + c.CellWidths[k] + Tp;
    }
    s = 0;
    for (int k = 0; k < n; ++k) {
      const double xl = xb + s, xr = xl + c.CellWidths[k];
      list.Append(xl + Ch, Yc);
      list.Append(xl + Ch, Y0);
      list.Append(xr - Ch, Yc);
      list.Append(xr - Ch, Y0);
      s = s + c.CellWidths[k] + Tp;
    }
  }
  c.OutlinePointTotal = static_cast<int16_t>(list.Count());
}

// L-shaped block with a vertical front wall (kinds 1, 2, 4 and any unknown kind):
// outline, the inner line along the wall's back face, haunch and slab top, then one
// three-point line per backfill layer with positive unit weights, bottom layer first.
void BuildLBlockVertical(BlockRecord& b) {
  auto& l = b.LBlock;
  double* X = l.OutlineXs.data();
  double* Y = l.OutlineYs.data();
  const double x0 = l.ReferenceX, y0 = l.ReferenceY;
  const double H = TotalHeight(l), Tt = BaseSlabThickness(l), Hf = CounterfortBackHeight(l);
  const double Ha = FootingHeight(l), L = TotalDepth(l), Tz = FrontWallThickness(l);
  const double Lf = CounterfortTopLength(l), La = FootingLength(l), Sh = HaunchWidth(l);
  const double Sa = FootingHaunch(l);

  X[0] = x0;
  Y[0] = y0;
  int i;
  if (l.ShapeType == 1) {
    X[1] = x0;
    Y[1] = y0 + Ha;
    X[2] = x0 + La - Sa;
    Y[2] = y0 + Ha;
    X[3] = x0 + La;
    Y[3] = y0 + Ha + Sa;
    i = 4;
  } else {
    X[1] = x0;
    Y[1] = y0 + Ha;
    X[2] = x0 + La;
    Y[2] = y0 + Ha + Sa;
    i = 3;
  }
  X[i] = x0 + La;
  Y[i] = y0 + H;
  X[i + 1] = X[i] + Tz;
  Y[i + 1] = Y[i];
  X[i + 2] = X[i + 1] + Lf;
  Y[i + 2] = Y[i + 1];
  X[i + 3] = x0 + La + L;
  Y[i + 3] = y0 + Tt + Hf;
  X[i + 4] = x0 + La + L;
  Y[i + 4] = y0 + Tt;
  X[i + 5] = x0 + La + L;
  Y[i + 5] = y0;
  X[i + 6] = x0 + La;
  Y[i + 6] = y0;
  const int m = i + 7;
  l.OutlineCount = static_cast<int16_t>(m);

  X[m] = x0 + La + Tz;
  Y[m] = y0 + H;
  X[m + 1] = x0 + La + Tz;
  Y[m + 1] = y0 + Tt + Sh;
  X[m + 2] = x0 + La + Tz + Sh;
  Y[m + 2] = y0 + Tt;
  X[m + 3] = x0 + La + L;
  Y[m + 3] = y0 + Tt;

  // The record holds nine layers; a larger count gets no backfill lines at all rather
  // than lines read from outside the layer tables.
  int g = 0;
  if (l.FillLayerCount <= Capacity(l.FillLayerThicknesses)) {
    int j = m + 4;
    double y = y0 + Tt;
    for (int k = l.FillLayerCount - 1; k >= 0; --k) {
      const double t = l.FillLayerThicknesses[k];
      if (l.FillUnitWeightsSaturated[k] > 0.0001 && l.FillUnitWeightsWet[k] > 0.0001 &&
          l.FillUnitWeightsSubmerged[k] > 0.0001) {
        X[j] = x0 + La + Tz;
        Y[j] = y + t;
        y = Y[j];
        X[j + 1] = x0 + La + L;
        Y[j + 1] = Y[j];
        X[j + 2] = X[j + 1];
        Y[j + 2] = Y[j] - t;
        j = j + 3;
        g = g + 1;
      }
    }
  }
  l.FillLineGroupCount = static_cast<int16_t>(g);
}

// L-shaped block with an inclined front wall (kind 3): nine outline points, six
// construction points and the counterfort deduction line; the points that come from
// constructions are rounded afterwards.
void BuildLBlockInclined(DesignModel& m, BlockRecord& b) {
  auto& l = b.LBlock;
  const InclinedLBlockSection s = BuildInclinedLBlockSection(l, l.ReferenceX, l.ReferenceY);
  for (int k = 0; k <= 2; ++k) {
    l.OutlineXs[k] = s.x[k];
    l.OutlineYs[k] = s.y[k];
  }
  // Without a rise above the vertical part the lean has no value: the rest of the list
  // stays as it was (the dialog refuses such dimensions).
  if (TotalHeight(l) == CounterfortBackHeight(l)) return;
  for (int k = 3; k <= 16; ++k) {
    l.OutlineXs[k] = s.x[k];
    l.OutlineYs[k] = s.y[k];
  }
  l.OutlineCount = 9;
  for (int k : {3, 4, 9, 10, 11, 12, 13, 14}) {
    l.OutlineXs[k] = funRound(m, l.OutlineXs[k], 0.001, 0);
    l.OutlineYs[k] = funRound(m, l.OutlineYs[k], 0.001, 0);
  }
}

}  // namespace

InclinedLBlockSection BuildInclinedLBlockSection(const model::LBlockPart& l, double x0, double y0) {
  InclinedLBlockSection s;
  for (int k = 0; k <= 16; ++k) {
    s.x[k] = l.OutlineXs[k];
    s.y[k] = l.OutlineYs[k];
  }
  double* X = s.x.data();
  double* Y = s.y.data();
  const double H = TotalHeight(l), Tt = BaseSlabThickness(l), Hv = CounterfortBackHeight(l);
  const double L = TotalDepth(l), Tz = FrontWallThickness(l), Lz = CounterfortTopLength(l);
  const double Sh = HaunchWidth(l), Fa = FootingLength(l), Fb = FootingHeight(l);

  X[0] = x0;
  Y[0] = y0;
  X[1] = X[0];
  Y[1] = Y[0] + Hv;
  X[2] = X[1] + Lz;
  Y[2] = Y[0] + H;
  if (H == Hv) return s;
  const double theta = std::atan(Lz / (H - Hv));
  const double c = std::cos(theta), sn = std::sin(theta);
  X[3] = c * Tz + X[2];
  Y[3] = Y[2] - sn * Tz;
  X[4] = c * Sh + X[3];
  Y[4] = Y[3] - sn * Sh;
  X[5] = X[0] + L;
  Y[5] = Y[4];
  X[6] = X[5];
  Y[6] = Y[0] + Tt + Sh;
  X[7] = X[6];
  Y[7] = Y[6] - Sh;
  X[8] = X[7];
  Y[8] = Y[0];

  bool ok = true;
  auto step = [&ok](int16_t code) { ok = ok && code >= 0; };
  double qx = 0, qy = 0, ex = 0, ey = 0;
  step(funPerpPoint(X[2], Y[2], X[1], Y[1], Tz, qx, qy));
  step(funExtendPoint(X[3], Y[3], qx, qy, 1, ex, ey));
  step(funIntersect(-100, Y[6], 100, Y[6], X[3], Y[3], ex, ey, X[9], Y[9]));
  double q2x = 0, q2y = 0, e2x = 0, e2y = 0;
  step(funPerpPoint(X[3], Y[3], X[9], Y[9], Sh, q2x, q2y));
  step(funExtendPoint(X[4], Y[4], q2x, q2y, 1, e2x, e2y));
  step(funIntersect(-100, Y[7], 100, Y[7], X[4], Y[4], e2x, e2y, X[10], Y[10]));
  step(funIntersect(X[3], Y[3], X[9], Y[9], X[7], Y[7], X[10], Y[10], X[11], Y[11]));
  step(funIntersect(X[6], Y[6], X[9], Y[9], X[4], Y[4], X[10], Y[10], X[12], Y[12]));
  step(funIntersect(X[1], Y[1], X[2], Y[2], X[3], Y[3], x0, Y[3], X[13], Y[13]));
  step(funIntersect(X[3], Y[3], X[11], Y[11], X[4], Y[4], x0, Y[4], X[14], Y[14]));
  X[15] = X[5] - Fa;
  Y[15] = Y[5];
  X[16] = X[5];
  Y[16] = Y[5] - Fb;
  s.built = ok && std::isfinite(theta);
  return s;
}

void BuildBlockOutline(model::DesignModel& m, int slot) {
  if (slot < 0 || slot > 19) return;
  model::BlockRecord& b = m.Blocks[slot];
  switch (b.TypeCode) {
    case 1:
      BuildRectangle(b);
      break;
    case 2:
    case 3:
      BuildCaisson(b);
      break;
    case 4:
      BuildWaveBlock(b);
      break;
    case 5:
      if (b.LBlock.ShapeType == 3)
        BuildLBlockInclined(m, b);
      else
        BuildLBlockVertical(b);
      break;
    case 8:
      BuildCatalogueBlock(m, b);
      break;
    default:
      break;
  }
}

}  // namespace geometry
