/*
 * Gives uniform access to the vertices and label points of all block types, and answers the
 * picking, snapping and level queries built on them. The range function yields a half-open index
 * range for a slot and the point function turns each index into section coordinates, with 9999 for
 * an unset or invalid one. Most vertex searches run through a shared visitor over these two. Label
 * points are stored in the block record, so they must be set again after the geometry changes
 * before picking or the inside test can use them.
 */
#include "geometry/block_points.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/fields.h"

namespace geometry {
namespace {

using namespace model;
using namespace fields;

bool UsedSlot(const DesignModel& m, int slot) {
  return slot >= 0 && slot <= 19 && m.Blocks[slot].TypeCode >= 0;
}

const ShoBlkShape* CatalogueEntry(const DesignModel& m, const BlockRecord& b) {
  return UsableCatalogueEntry(m, b);
}

// Unset vertices reach the visitor too, as 9999 in both coordinates, so a visitor that does more
// than compare levels has to drop them itself.
template <typename Visit>
void ForEachVertex(const DesignModel& m, int slot, Visit visit) {
  int16_t first = 0, end = 0;
  GetBlockPointRange(m, static_cast<int16_t>(slot), first, end);
  for (int16_t j = first; j < end; ++j) {
    double X = 0, Y = 0;
    GetBlockPoint(m, static_cast<int16_t>(slot), j, X, Y);
    visit(X, Y);
  }
}

}  // namespace

// An invalid slot or an unknown type leaves first and end untouched. Callers therefore set both to
// 0 beforehand, which makes their loop empty.
void GetBlockPointRange(const DesignModel& m, int16_t slot, int16_t& first, int16_t& end) {
  if (slot < 0 || slot > 19) return;
  const BlockRecord& b = m.Blocks[slot];
  int f, e;
  switch (b.TypeCode) {
    case 0:
      f = 0;
      e = Clamp(b.Polygon.PointCount, Capacity(b.Polygon.PointXs));
      break;
    case 1:
      f = 10;
      e = 14;
      break;
    case 2:
    case 3:
      f = 0;
      // The total is used here, so inner chamber or cell points can be snapped to as well. The
      // label test below uses OutlineCount to stay on the outer ring.
      e = Clamp(b.Caisson.OutlinePointTotal, Capacity(b.Caisson.OutlineXs));
      break;
    case 4:
      f = 0;
      e = 4;
      break;
    case 5: {
      const auto& l = b.LBlock;
      // Except for shape type 3, the inner points follow the outline: 4 fixed ones, then 3 for
      // each fill line group. An outline of 6 with 2 groups gives 6 + 4 + 6 = 16.
      const int count =
          l.ShapeType == 3 ? l.OutlineCount : l.OutlineCount + 4 + 3 * l.FillLineGroupCount;
      f = 0;
      e = Clamp(count, Capacity(l.OutlineXs));
      break;
    }
    case 8: {
      const ShoBlkShape* s = CatalogueEntry(m, b);
      // Catalogue points are numbered from 1, so 4 points give the range 1 to 5, exclusive of 5.
      // The capacity is lowered by one to leave room for the unused entry 0, and a missing entry
      // gives the empty range 1 to 1.
      f = 1;
      e = s ? Clamp(s->PointCount, Capacity(s->PointXs) - 1) + 1 : 1;
      break;
    }
    default:
      return;
  }
  first = static_cast<int16_t>(f);
  end = static_cast<int16_t>(e);
}

// X and Y are set to 9999 first, so every early return reports an unset point.
void GetBlockPoint(const DesignModel& m, int16_t slot, int16_t j, double& X, double& Y) {
  X = 9999;
  Y = 9999;
  if (slot < 0 || slot > 19 || j < 0) return;
  const BlockRecord& b = m.Blocks[slot];
  switch (b.TypeCode) {
    case 0:
    case 1: {
      const auto& p = b.Polygon;
      if (j >= Capacity(p.PointXs) || p.PointXs[j] == 9999 || p.PointYs[j] == 9999) return;
      // Type 0 stores its points relative to the reference point, type 1 stores them in section
      // coordinates. Adding the reference to type 1 would shift it twice.
      if (b.TypeCode == 0) {
        X = p.PointXs[j] + p.ReferenceX;
        Y = p.PointYs[j] + p.ReferenceY;
      } else {
        X = p.PointXs[j];
        Y = p.PointYs[j];
      }
      return;
    }
    case 2:
    case 3:
      if (j >= Capacity(b.Caisson.OutlineXs)) return;
      X = b.Caisson.OutlineXs[j];
      Y = b.Caisson.OutlineYs[j];
      return;
    case 4:
      if (j >= Capacity(b.WaveBlock.CornerXs)) return;
      X = b.WaveBlock.CornerXs[j];
      Y = b.WaveBlock.CornerYs[j];
      return;
    case 5:
      if (j >= Capacity(b.LBlock.OutlineXs)) return;
      X = b.LBlock.OutlineXs[j];
      Y = b.LBlock.OutlineYs[j];
      return;
    case 8: {
      const ShoBlkShape* s = CatalogueEntry(m, b);
      if (s == nullptr || j >= Capacity(s->PointXs)) return;
      const auto& sb = b.ShapeBlock;
      // Any facing other than 0 mirrors the shape within its own width. With Width 3, point 1 and
      // reference 10 the result is 3 - 1 + 10 = 12, against 11 unmirrored.
      X = sb.Facing == 0 ? s->PointXs[j] + sb.ReferenceX : s->Width - s->PointXs[j] + sb.ReferenceX;
      Y = s->PointYs[j] + sb.ReferenceY;
      return;
    }
    default:
      return;
  }
}

void SetBlockLabelPoint(DesignModel& m, int16_t slot) {
  if (slot < 0 || slot > 19) return;
  BlockRecord& b = m.Blocks[slot];
  switch (b.TypeCode) {
    case 0: {
      auto& p = b.Polygon;
      const int n = Clamp(p.PointCount, Capacity(p.PointXs));
      double sx = 0, sy = 0;
      int set = 0;
      for (int j = 0; j < n; ++j) {
        if (p.PointXs[j] == 9999 || p.PointYs[j] == 9999) continue;
        sx += p.PointXs[j] + p.ReferenceX;
        sy += p.PointYs[j] + p.ReferenceY;
        ++set;
      }
      // Unset vertices take no part in the mean.
      if (set == 0) return;
      p.LabelX = sx / set;
      p.LabelY = sy / set;
      return;
    }
    case 1: {
      auto& p = b.Polygon;
      // Entry 0 serves here as an extent measured from the reference point, not as a vertex; the
      // vertices of this type stand at 10 to 13. Reference 2 and entry 4 put the label at 4.
      p.LabelX = p.ReferenceX + p.PointXs[0] / 2;
      p.LabelY = p.ReferenceY + p.PointYs[0] / 2;
      return;
    }
    case 2:
    case 3: {
      auto& c = b.Caisson;
      // Below footing type 5 the body starts one footing length in from the reference point.
      // Reference 0, footing 1 and width 10 give 6; from type 5 on they give 5.
      c.LabelX = c.FootingType >= 5 ? c.ReferenceX + Width(c) / 2
                                    : c.ReferenceX + FootingLength(c) + Width(c) / 2;
      c.LabelY = c.ReferenceY + Height(c) / 2;
      return;
    }
    case 4:
      b.WaveBlock.LabelX = b.WaveBlock.CentroidX;
      b.WaveBlock.LabelY = b.WaveBlock.CentroidY;
      return;
    case 5: {
      auto& l = b.LBlock;
      l.LabelX = l.ShapeType == 3 ? l.ReferenceX + TotalDepth(l) / 2
                                  : l.ReferenceX + TotalDepth(l) / 2 + FootingLength(l);
      l.LabelY = l.ReferenceY + TotalHeight(l) / 2;
      return;
    }
    case 8: {
      auto& s = b.ShapeBlock;
      // CentroidX is held for the unmirrored position, so its offset is taken from the far side
      // when mirrored: reference 10, width 3 and centroid 11 give 10 + 3 - 1 = 12.
      s.LabelX =
          s.Facing == 0 ? s.CentroidX : s.ReferenceX + s.Width - (s.CentroidX - s.ReferenceX);
      s.LabelY = s.CentroidY;
      return;
    }
    default:
      return;
  }
}

void GetBlockLabelPoint(const BlockRecord& b, double& X, double& Y) {
  // Any other code keeps the L-shaped block's point, as the label lookup always did.
  const model::BlockPlacement* p = model::PlacementOf(b);
  if (!p) p = &b.LBlock;
  X = p->LabelX, Y = p->LabelY;
}

// Returns true whenever no judgement is possible: an invalid slot, an unknown type, or fewer than
// three set points. False thus means that a real outline was tested and the label is outside or on
// it.
bool BlockLabelInside(const DesignModel& m, int16_t slot) {
  if (slot < 0 || slot > 19) return true;
  const BlockRecord& b = m.Blocks[slot];
  std::vector<std::pair<double, double>> ring;
  auto take = [&](const auto& xs, const auto& ys, int first, int end, double dx, double dy) {
    for (int j = first; j < end; ++j)
      if (xs[j] != 9999 && ys[j] != 9999) ring.emplace_back(xs[j] + dx, ys[j] + dy);
  };
  switch (b.TypeCode) {
    case 0: {
      const auto& p = b.Polygon;
      take(p.PointXs, p.PointYs, 0, Clamp(p.PointCount, Capacity(p.PointXs)), p.ReferenceX,
           p.ReferenceY);
      break;
    }
    case 1:
      take(b.Polygon.PointXs, b.Polygon.PointYs, 10, 14, 0, 0);
      break;
    case 2:
    case 3: {
      const auto& c = b.Caisson;
      take(c.OutlineXs, c.OutlineYs, 0, Clamp(c.OutlineCount, Capacity(c.OutlineXs)), 0, 0);
      break;
    }
    case 4:
      take(b.WaveBlock.CornerXs, b.WaveBlock.CornerYs, 0, 4, 0, 0);
      break;
    case 5: {
      const auto& l = b.LBlock;
      take(l.OutlineXs, l.OutlineYs, 0, Clamp(l.OutlineCount, Capacity(l.OutlineXs)), 0, 0);
      break;
    }
    case 8:
      take(b.ShapeBlock.CornerXs, b.ShapeBlock.CornerYs, 0, 4, 0, 0);
      break;
    default:
      return true;
  }
  if (ring.size() < 3) return true;
  double X = 0, Y = 0;
  GetBlockLabelPoint(b, X, Y);
  constexpr double kOnEdge = 0.0001;
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is tested along with the
  // others.
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const auto [x1, y1] = ring[j];
    const auto [x2, y2] = ring[i];
    // On the outline (within the tolerance of an edge) is not within: a letter there
    // stands half outside its block.
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    // t is the place of the nearest point on the edge, held to 0..1 so that the ends count and not
    // the extended line. An edge of zero length takes t = 0 and becomes a plain distance to its
    // point.
    const double t = len2 > 0 ? std::clamp(((X - x1) * dx + (Y - y1) * dy) / len2, 0.0, 1.0) : 0;
    if (std::hypot(x1 + t * dx - X, y1 + t * dy - Y) <= kOnEdge) return false;
    // Even-odd crossing of the ray to the right of the point.
    if ((y1 > Y) != (y2 > Y) && X < x1 + (Y - y1) * dx / dy) inside = !inside;
  }
  return inside;
}

int16_t PickNearestBlock(const DesignModel& m, double x, double y, double r) {
  NearestPick near(x, y, r);
  int16_t result = -1;
  for (int slot = 0; slot <= 19; ++slot) {
    const BlockRecord& b = m.Blocks[slot];
    double lx, ly;
    GetBlockLabelPoint(b, lx, ly);
    if (b.TypeCode < 0) continue;
    // A catalogue block without a usable entry is not drawn, so it cannot be picked either.
    if (b.TypeCode == 8 && CatalogueEntry(m, b) == nullptr) continue;
    if (near.Offer(lx, ly)) result = static_cast<int16_t>(slot);
  }
  return result;
}

// A negative filter searches all used slots, otherwise only the given one. X and Y are written
// only on a hit, and the return value is 1 or -1, not a slot number.
int16_t SnapToBlockPoint(const DesignModel& m, double x, double y, double r, double& X, double& Y,
                         int16_t filter) {
  NearestPick near(x, y, r);
  bool found = false;
  double bx = 0, by = 0;
  for (int slot = 0; slot <= 19; ++slot) {
    if (!UsedSlot(m, slot) || (filter >= 0 && filter != slot)) continue;
    ForEachVertex(m, slot, [&](double Xj, double Yj) {
      if (Xj == 9999 || Yj == 9999) return;
      if (near.Offer(Xj, Yj)) {
        found = true;
        bx = Xj;
        by = Yj;
      }
    });
  }
  if (!found) return -1;
  X = bx;
  Y = by;
  return 1;
}

// The result is the index within the current check point's own action points, so it has meaning
// only together with view.CurrentCheckPoint.
int16_t PickEarthPressurePoint(const DesignModel& m, const FigureView& view, double x, double y,
                               double r) {
  const int cp = view.CurrentCheckPoint;
  if (cp < 0 || cp >= Capacity(m.CheckPoints)) return -1;
  const CheckPoint& p = m.CheckPoints[cp];
  const int n = Clamp(p.ActionPointCount, Capacity(p.ActionPointXs));
  NearestPick near(x, y, r);
  int16_t result = -1;
  for (int i = 0; i < n; ++i)
    if (near.Offer(p.ActionPointXs[i], p.ActionPointYs[i])) result = static_cast<int16_t>(i);
  return result;
}

int16_t PickDimensionPoint(const DesignModel& m, double x, double y, double r, int16_t kind) {
  if (kind < 0 || kind >= Capacity(m.DimensionLineCounts)) return -1;
  const int n = Clamp(m.DimensionLineCounts[kind], Capacity(m.DimensionLineXs[kind]));
  NearestPick near(x, y, r);
  int16_t result = -1;
  for (int j = 0; j < n; ++j)
    if (near.Offer(m.DimensionLineXs[kind][j], m.DimensionLineYs[kind][j]))
      result = static_cast<int16_t>(j);
  return result;
}

// Takes the largest X among vertices within 0.00001 of the level, and -999 when there is none.
// Only vertices count: an edge that merely crosses the level adds nothing.
double GetBlockFrontX(const DesignModel& m, double Y) {
  double result = -999;
  for (int slot = 0; slot <= 19; ++slot) {
    if (!UsedSlot(m, slot)) continue;
    ForEachVertex(m, slot, [&](double Xj, double Yj) {
      if (std::fabs(Yj - Y) < 0.00001 && Xj > result) result = Xj;
    });
  }
  return result;
}

// Uses the level of the last check point and only the blocks related to it. If no vertex lies on
// that level the start values remain, so minimum > maximum marks an empty range.
void funBottomXRange(const DesignModel& m, double& minimum, double& maximum) {
  minimum = 9999.999;
  maximum = -9999.999;
  const int count = Clamp(m.CheckPointCount, Capacity(m.CheckPoints));
  if (count < 1) return;
  const CheckPoint& last = m.CheckPoints[count - 1];
  const double level = last.Y;
  for (int slot = 0; slot <= 19; ++slot) {
    if (!UsedSlot(m, slot) || last.RelatedBlocks[slot] != 1) continue;
    ForEachVertex(m, slot, [&](double Xj, double Yj) {
      if (std::fabs(Yj - level) < 0.00001) {
        if (Xj <= minimum) minimum = Xj;
        if (Xj >= maximum) maximum = Xj;
      }
    });
  }
}

}  // namespace geometry
