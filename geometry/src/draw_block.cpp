/*
 * Draws one block on a canvas: a cross at its reference point, its letter, then its outline and
 * inner lines with red vertex dots. The entry points choose colours, reject empty or undrawable
 * slots and hand over to one routine per block type. These routines work in section coordinates
 * and leave the mapping to a small pen class. Colour, line style and width are state of the canvas
 * shared by all steps, so each routine must leave the style solid and the width at 1 for the next
 * one.
 */
#include "geometry/draw_block.h"

#include <cmath>
#include <string>

#include "fields.h"
#include "geometry/block_points.h"
#include "geometry/plane.h"

namespace geometry {
namespace {

using namespace model;
using namespace fields;

constexpr int kLightRed = 12;
constexpr int kLightMagenta = 13;
constexpr int kYellow = 14;
constexpr int kBrightWhite = 15;

struct Pt {
  double X, Y;
};

// Draws on the canvas through the view's mapping; every point is mapped by truncation,
// except that the catalogue shapes take the floor.
class Pen {
 public:
  Pen(plat::Canvas& c, const FigureView& v, bool floorMapping = false)
      : c_(c), v_(v), floor_(floorMapping) {}
  double x(double X) const {
    return floor_ ? FloorTwips((X - v_.MinX) * v_.Scale) : static_cast<double>(MapX(v_, X));
  }
  double y(double Y) const {
    return floor_ ? FloorTwips((v_.MaxY - Y) * v_.Scale) : static_cast<double>(MapY(v_, Y));
  }
  void Line(Pt a, Pt b) { c_.Line(x(a.X), y(a.Y), x(b.X), y(b.Y)); }
  void Line(double X1, double Y1, double X2, double Y2) { Line(Pt{X1, Y1}, Pt{X2, Y2}); }
  void Dot(Pt p) { c_.PSet(x(p.X), y(p.Y)); }

 private:
  // Floor and truncation differ only for negative values, that is for points left of or above the
  // picture: -0.5 becomes -1 here and 0 with MapX.
  static double FloorTwips(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<double>(TruncTwips(std::floor(v)));
  }
  // Both are held by reference, so a pen must not outlive the canvas or view it was made with, and
  // it follows later changes of the view's scale.
  plat::Canvas& c_;
  const FigureView& v_;
  bool floor_;
};

// Vertex dots: 2 pixels wide, always light red; the line colour comes back afterwards
// because a dot's colour is its own, not the pen's.
template <typename PointAt>
void DrawDots(plat::Canvas& canvas, Pen& pen, int first, int end, PointAt at) {
  const plat::Rgb lineColor = canvas.ForeColor();
  canvas.SetDrawWidth(2);
  canvas.SetForeColor(plat::QBColor(kLightRed));
  for (int k = first; k < end; ++k) {
    Pt p;
    // The callback returns false to leave out a dot; p is read only after it returned true.
    if (at(k, p)) pen.Dot(p);
  }
  // The width goes back to a fixed 1, while the colour goes back to the value read at the start.
  canvas.SetDrawWidth(1);
  canvas.SetForeColor(lineColor);
}

// Draws b - 1 edges and then the closing one, so 4 points give 4 lines. The caller must keep b
// within the tables.
template <typename Table>
void DrawOutline(Pen& pen, const Table& xs, const Table& ys, int b) {
  if (b < 1) return;
  for (int k = 1; k < b; ++k) pen.Line(xs[k - 1], ys[k - 1], xs[k], ys[k]);
  pen.Line(xs[b - 1], ys[b - 1], xs[0], ys[0]);
}

// Types 0 and 1: a chain through the set points, closed back to the first; nothing when
// the first point is unset.
void DrawPolygonBlock(plat::Canvas& canvas, Pen& pen, const BlockRecord& blk) {
  const auto& p = blk.Polygon;
  const bool relative = blk.TypeCode == 0;
  const int first = relative ? 0 : 10;
  const int end = relative ? Clamp(p.PointCount, Capacity(p.PointXs)) : 14;
  auto set = [&](int k) { return p.PointXs[k] != 9999 && p.PointYs[k] != 9999; };
  auto at = [&](int k) {
    return relative ? Pt{p.ReferenceX + p.PointXs[k], p.ReferenceY + p.PointYs[k]}
                    : Pt{p.PointXs[k], p.PointYs[k]};
  };
  if (!set(first)) return;
  // Unset points are skipped and their neighbours joined directly: with points 0, 1 and 3 set and
  // 2 unset, the lines are 0-1, 1-3 and 3-0.
  Pt last = at(first);
  for (int k = first + 1; k < end; ++k) {
    if (!set(k)) continue;
    pen.Line(last, at(k));
    last = at(k);
  }
  pen.Line(last, at(first));
  DrawDots(canvas, pen, first, end, [&](int k, Pt& out) {
    if (!set(k)) return false;
    out = at(k);
    return true;
  });
}

// Caisson: outline, the open line of every chamber, and the boundaries between its infill
// layers found by scanning the chamber's faces.
void DrawCaisson(plat::Canvas& canvas, Pen& pen, const BlockRecord& blk) {
  const auto& c = blk.Caisson;
  const auto& X = c.OutlineXs;
  const auto& Y = c.OutlineYs;
  const int cap = Capacity(c.OutlineXs);
  const int b = Clamp(c.OutlineCount, cap);
  DrawOutline(pen, X, Y, b);

  // Chambers that fit the cell and point tables.
  int n = Clamp(c.CellsAcross, Capacity(c.CellWidths));
  while (n > 0 && b + 14 * n > cap) --n;
  // Each chamber has 14 points stored behind the outline. With b = 8, point 3 of chamber 1 is
  // entry 8 + 14 + 3 = 25. The loop above has already reduced n until all these entries fit the
  // table.
  auto P = [&](int chamber, int k) { return Pt{X[b + 14 * chamber + k], Y[b + 14 * chamber + k]}; };
  const bool lowered = c.HasHeadBand == 1 && c.PartitionsLowered == 1;
  for (int ch = 0; ch < n; ++ch) {
    for (int k = 1; k <= 13; ++k) {
      if (lowered && k == 13 && ch < n - 1) continue;
      if (lowered && k == 1 && ch > 0) continue;
      pen.Line(P(ch, k - 1), P(ch, k));
    }
  }
  // These lines replace the omitted pieces, joining point 12 of each chamber to point 1 of the
  // next.
  if (lowered)
    for (int v = 0; v + 1 < n; ++v) pen.Line(P(v, 12), P(v + 1, 1));

  const int layers = Clamp(c.FillLayerCount, Capacity(c.FillLayerThicknesses));
  for (int ch = 0; ch < n; ++ch) {
    double h = c.ReferenceY + Height(c);
    // The bottom layer has no boundary beneath it, so 3 layers give 2 lines. From a top of 10 with
    // thicknesses 2 and 3 they lie at 8 and 5.
    for (int j = 0; j <= layers - 2; ++j) {
      h = h - c.FillLayerThicknesses[j][ch];
      // The scan line covers the body and a footing on both sides. It only fixes the level and
      // direction, since crossings beyond its ends are accepted below.
      const double sx1 = c.ReferenceX, sx2 = c.ReferenceX + Width(c) + 2 * FootingLength(c);
      // The first face that is hit wins, so the order of the indices decides when the level passes
      // through a corner shared by two faces.
      auto scan = [&](std::initializer_list<int> ks, double& found) {
        for (int k : ks) {
          double x = 0, y = 0;
          const Pt a = P(ch, k - 1), e = P(ch, k);
          const int16_t r = funIntersect(sx1, h, sx2, h, a.X, a.Y, e.X, e.Y, x, y);
          // 0 and 1 both mean that the crossing lies on the chamber face; 1 only says that it is
          // beyond the scan line's ends. Parallel faces (-1) and crossings off the face (2, 3) are
          // passed over.
          if (r == 0 || r == 1) {
            found = x;
            return true;
          }
        }
        return false;
      };
      // Left and right faces are scanned separately, and nothing is drawn unless both are hit. A
      // level below the chamber floor therefore leaves no stray line.
      double left = 0, right = 0;
      if (scan({1, 3, 4, 5, 6}, left) && scan({8, 9, 10, 11, 13}, right))
        pen.Line(left, h, right, h);
    }
  }
  DrawDots(canvas, pen, 0, b, [&](int k, Pt& out) {
    out = Pt{X[k], Y[k]};
    return true;
  });
}

// Cellular block: outline, the two wall faces of every cell, dotted wall openings, the
// infill boundaries across each cell.
void DrawCellular(plat::Canvas& canvas, Pen& pen, const BlockRecord& blk) {
  const auto& c = blk.Caisson;
  const auto& X = c.OutlineXs;
  const auto& Y = c.OutlineYs;
  const int cap = Capacity(c.OutlineXs);
  const int b = Clamp(c.OutlineCount, cap);
  DrawOutline(pen, X, Y, b);

  int n = Clamp(c.CellsAcross, Capacity(c.CellWidths));
  while (n > 0 && b + 4 * n > cap) --n;
  for (int t = 0; t < n; ++t) {
    // Each cell has 4 points behind the outline: p to p + 1 is one wall face, p + 2 to p + 3 the
    // other.
    const int p = b + 4 * t;
    pen.Line(X[p], Y[p], X[p + 1], Y[p + 1]);
    pen.Line(X[p + 2], Y[p + 2], X[p + 3], Y[p + 3]);
  }

  canvas.SetDrawStyle(plat::DrawStyle::Dot);
  const SlitShape& partitions = c.SlitShapes[3];
  if (partitions.HasSlit == 1) {
    // Cells beyond the widths the slit record holds have no opening.
    const int cells = n < Capacity(partitions.SlitWidths) ? n : Capacity(partitions.SlitWidths);
    for (int m = 0; m < cells; ++m) {
      const double w = partitions.SlitWidths[m];
      // Written as a negated comparison so that a NaN width is skipped as well as a tiny or
      // negative one.
      if (!(w > 0.0001)) continue;
      const int p = b + 4 * m;
      // Centres the opening in its cell: a left face at 2, a cell width of 4 and an opening of 1
      // give 2 + 1.5 = 3.5 to 4.5.
      const double x1 = X[p] + (c.CellWidths[m] - w) * 0.5;
      const double x2 = x1 + w;
      const double y1 = Y[p] - partitions.SlitDepth;
      const double y2 = y1 - partitions.SlitHeight;
      pen.Line(x1, y1, x2, y1);
      pen.Line(x2, y1, x2, y2);
      pen.Line(x2, y2, x1, y2);
      pen.Line(x1, y2, x1, y1);
    }
  }
  // Only the top and bottom edges are drawn, as the wall faces close the sides. With reference 0,
  // footing 1, width 10 and wall 0.5, the land side runs from 10.5 to 11 and the other from 1 to
  // 1.5.
  auto sideWall = [&](const SlitShape& slit, bool landSide) {
    if (slit.HasSlit != 1) return;
    double x1 = c.ReferenceX;
    if (c.FootingType < 5) x1 = x1 + FootingLength(c);
    if (landSide) x1 = x1 + Width(c) - SideWallThickness(c);
    const double x2 = x1 + SideWallThickness(c);
    const double y1 = c.ReferenceY + Height(c) - slit.SlitDepth;
    const double y2 = y1 - slit.SlitHeight;
    pen.Line(x1, y1, x2, y1);
    pen.Line(x1, y2, x2, y2);
  };
  sideWall(c.SlitShapes[1], true);
  sideWall(c.SlitShapes[0], false);
  // Has to come before the infill boundaries, which would otherwise be dotted like the openings.
  canvas.SetDrawStyle(plat::DrawStyle::Solid);

  const int layers = Clamp(c.FillLayerCount, Capacity(c.FillLayerThicknesses));
  for (int i = 0; i < n; ++i) {
    double h = c.ReferenceY + Height(c);
    for (int j = 0; j <= layers - 2; ++j) {
      h = h - c.FillLayerThicknesses[j][i];
      // The boundary runs straight between the X values of the cell's two faces, without the face
      // scan the caisson needs.
      pen.Line(X[b + 4 * i], h, X[b + 4 * i + 2], h);
    }
  }
  DrawDots(canvas, pen, 0, b, [&](int k, Pt& out) {
    out = Pt{X[k], Y[k]};
    return true;
  });
}

void DrawWaveBlock(plat::Canvas& canvas, Pen& pen, const BlockRecord& blk) {
  const auto& w = blk.WaveBlock;
  DrawOutline(pen, w.CornerXs, w.CornerYs, 4);
  DrawDots(canvas, pen, 0, 4, [&](int k, Pt& out) {
    out = Pt{w.CornerXs[k], w.CornerYs[k]};
    return true;
  });
}

// L-shaped block: outline, then the inner lines of its kind.
void DrawLBlock(plat::Canvas& canvas, Pen& pen, const BlockRecord& blk) {
  const auto& l = blk.LBlock;
  const auto& X = l.OutlineXs;
  const auto& Y = l.OutlineYs;
  const int cap = Capacity(l.OutlineXs);
  const int b = Clamp(l.OutlineCount, cap);
  DrawOutline(pen, X, Y, b);
  auto line = [&](int i, int j) { pen.Line(X[i], Y[i], X[j], Y[j]); };
  if (l.ShapeType == 3) {
    // Shape type 3 has its inner lines between fixed point numbers, up to 16, whatever the outline
    // count is. A change in the numbering of its points must be carried over here.
    line(3, 9);
    line(9, 10);
    line(10, 7);
    line(4, 10);
    line(6, 9);
    line(15, 16);
  } else if (b + 3 < cap) {
    // Same layout as in GetBlockPointRange: with an outline of 6, points 6 to 9 form one open
    // chain and the fill line groups follow as 10 to 12, 13 to 15 and so on.
    line(b, b + 1);
    line(b + 1, b + 2);
    line(b + 2, b + 3);
    int c = b + 4;
    // The group count is not clamped beforehand; the test on c + 2 ends the loop where the table
    // does.
    for (int g = 0; g < l.FillLineGroupCount && c + 2 < cap; ++g) {
      line(c, c + 1);
      line(c + 1, c + 2);
      c += 3;
    }
  }
  DrawDots(canvas, pen, 0, b, [&](int k, Pt& out) {
    out = Pt{X[k], Y[k]};
    return true;
  });
}

// Catalogue block: the edges of its catalogue shape, dotted where the edge says so,
// mirrored when it faces right.
void DrawCatalogueBlock(plat::Canvas& canvas, const FigureView& view, const DesignModel& m,
                        const BlockRecord& blk) {
  const ShoBlkShape* e = UsableCatalogueEntry(m, blk);
  if (e == nullptr) return;
  const auto& sb = blk.ShapeBlock;
  // Uses its own pen, because this type is mapped by floor while the caller's pen truncates.
  Pen pen(canvas, view, /*floorMapping=*/true);
  auto at = [&](int a) {
    const double x =
        sb.Facing == 0 ? sb.ReferenceX + e->PointXs[a] : sb.ReferenceX + e->Width - e->PointXs[a];
    return Pt{x, sb.ReferenceY + e->PointYs[a]};
  };
  // Edges are numbered from 1, hence the inclusive end. The style is set for every edge, as the
  // previous one may have been dotted.
  for (int i = 1; i <= e->EdgeCount; ++i) {
    canvas.SetDrawStyle(e->EdgeStyles[i] != 0 ? plat::DrawStyle::Dot : plat::DrawStyle::Solid);
    pen.Line(at(e->EdgeStarts[i]), at(e->EdgeEnds[i]));
  }
  canvas.SetDrawStyle(plat::DrawStyle::Solid);
  DrawDots(canvas, pen, 0, 4, [&](int k, Pt& out) {
    out = at(e->EdgeEnds[k]);
    return true;
  });
}

// A catalogue block whose entry is out of its tables draws nothing at all.
bool Drawable(const DesignModel& m, const BlockRecord& b) {
  return b.TypeCode != 8 || UsableCatalogueEntry(m, b) != nullptr;
}

Pt ReferencePoint(const BlockRecord& b) {
  switch (b.TypeCode) {
    case 0:
    case 1:
      return {b.Polygon.ReferenceX, b.Polygon.ReferenceY};
    case 2:
    case 3:
      return {b.Caisson.ReferenceX, b.Caisson.ReferenceY};
    case 4:
      return {b.WaveBlock.ReferenceX, b.WaveBlock.ReferenceY};
    case 8:
      return {b.ShapeBlock.ReferenceX, b.ShapeBlock.ReferenceY};
    default:
      return {b.LBlock.ReferenceX, b.LBlock.ReferenceY};
  }
}

}  // namespace

void DrawBlock(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
               int16_t slot, int16_t mode) {
  // Mode 0 gives the cross, label and outline their own colours; any other mode paints all three
  // yellow.
  const BlockPens pens = mode == 0 ? BlockPens{kLightRed, kLightMagenta, kBrightWhite}
                                   : BlockPens{kYellow, kYellow, kYellow};
  DrawBlockWithPens(canvas, m, view, slot, pens);
}

void DrawBlockWithPens(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                       int16_t slot, const BlockPens& pens) {
  if (slot < 0 || slot > 19) return;
  const model::BlockRecord& b = m.Blocks[slot];
  if (b.TypeCode < 0 || !Drawable(m, b)) return;
  Pen pen(canvas, view);

  canvas.SetDrawStyle(plat::DrawStyle::Solid);
  canvas.SetForeColor(plat::QBColor(pens.Cross));
  const Pt ref = ReferencePoint(b);
  const double x = pen.x(ref.X), y = pen.y(ref.Y);
  // The arms are 15 canvas units, added after the mapping, so the cross keeps its size at every
  // zoom.
  canvas.Line(x - 15, y, x + 15, y);
  canvas.Line(x, y - 15, x, y + 15);

  DrawBlockLabelWithPen(canvas, m, view, slot, pens.Label);

  canvas.SetDrawStyle(plat::DrawStyle::Solid);
  // The outline colour must be set after the label, which leaves its own colour on the canvas.
  canvas.SetForeColor(plat::QBColor(pens.Outline));
  switch (b.TypeCode) {
    case 0:
    case 1:
      DrawPolygonBlock(canvas, pen, b);
      break;
    case 2:
      DrawCaisson(canvas, pen, b);
      break;
    case 3:
      DrawCellular(canvas, pen, b);
      break;
    case 4:
      DrawWaveBlock(canvas, pen, b);
      break;
    case 5:
      DrawLBlock(canvas, pen, b);
      break;
    case 8:
      DrawCatalogueBlock(canvas, view, m, b);
      break;
    default:
      break;
  }
}

void DrawBlockLabel(plat::Canvas& canvas, const model::DesignModel& m, const FigureView& view,
                    int16_t slot, int16_t mode) {
  DrawBlockLabelWithPen(canvas, m, view, slot, mode == 0 ? kLightMagenta : kYellow);
}

void DrawBlockLabelWithPen(plat::Canvas& canvas, const model::DesignModel& m,
                           const FigureView& view, int16_t slot, int16_t colour) {
  if (slot < 0 || slot > 19) return;
  const model::BlockRecord& b = m.Blocks[slot];
  if (b.TypeCode < 0 || !Drawable(m, b)) return;
  // Letters repeat after 26 blocks: number 0 gives A, 25 gives Z and 27 gives B.
  const std::string letter(1, static_cast<char>('A' + m.BlockNos[slot] % 26));
  Pt p;
  GetBlockLabelPoint(b, p.X, p.Y);
  canvas.SetDrawMode(plat::DrawMode::CopyPen);
  // The offsets of 70 and 75 are canvas units, so the letter stays equally far up and left of its
  // label point at any scale.
  canvas.SetCurrentX(static_cast<double>(MapX(view, p.X)) - 70);
  canvas.SetCurrentY(static_cast<double>(MapY(view, p.Y)) - 75);
  canvas.SetForeColor(plat::QBColor(colour));
  canvas.Print(letter);
}

}  // namespace geometry
