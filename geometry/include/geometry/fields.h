// The dimensions of a block record by the names the outline, drawing and export routines
// use (the record keeps them in four-element arrays), and the bounds of the model's tables.
#pragma once

#include <array>
#include <cstddef>

#include "model/design_model.h"

namespace geometry::fields {

template <typename T, std::size_t N>
constexpr int Capacity(const std::array<T, N>&) {
  return static_cast<int>(N);
}

// Counts from the model are used as stored but never beyond their tables.
inline int Clamp(int count, int capacity) {
  if (count < 0) return 0;
  return count > capacity ? capacity : count;
}

#define QW_GEOMETRY_FIELD(Part, Name, Array, Index)              \
  inline double& Name(model::Part& p) { return p.Array[Index]; } \
  inline double Name(const model::Part& p) { return p.Array[Index]; }

// Caisson and cellular block.
QW_GEOMETRY_FIELD(CaissonPart, Height, HeightDims, 0)
QW_GEOMETRY_FIELD(CaissonPart, BottomSlabThickness, HeightDims, 1)
QW_GEOMETRY_FIELD(CaissonPart, FootingHeight, HeightDims, 2)
QW_GEOMETRY_FIELD(CaissonPart, Width, WidthDims, 0)
QW_GEOMETRY_FIELD(CaissonPart, FootingLength, WidthDims, 1)
QW_GEOMETRY_FIELD(CaissonPart, SideWallThickness, WidthDims, 2)
QW_GEOMETRY_FIELD(CaissonPart, PartitionThickness, WidthDims, 3)
QW_GEOMETRY_FIELD(CaissonPart, HaunchWidth, HaunchDims, 0)
QW_GEOMETRY_FIELD(CaissonPart, HaunchHeight, HaunchDims, 1)
QW_GEOMETRY_FIELD(CaissonPart, FootingHaunch, HaunchDims, 2)
QW_GEOMETRY_FIELD(CaissonPart, Length, LengthDims, 0)
QW_GEOMETRY_FIELD(CaissonPart, SideWallThicknessAlong, LengthDims, 1)
QW_GEOMETRY_FIELD(CaissonPart, PartitionThicknessAlong, LengthDims, 2)

// L-shaped block (kind 3 relabels CounterfortBackHeight as Hv, CounterfortTopLength as
// Lz, FootingLength as Fa and FootingHeight as Fb).
QW_GEOMETRY_FIELD(LBlockPart, TotalHeight, HeightDims, 0)
QW_GEOMETRY_FIELD(LBlockPart, BaseSlabThickness, HeightDims, 1)
QW_GEOMETRY_FIELD(LBlockPart, CounterfortBackHeight, HeightDims, 2)
QW_GEOMETRY_FIELD(LBlockPart, FootingHeight, HeightDims, 3)
QW_GEOMETRY_FIELD(LBlockPart, TotalDepth, DepthDims, 0)
QW_GEOMETRY_FIELD(LBlockPart, FrontWallThickness, DepthDims, 1)
QW_GEOMETRY_FIELD(LBlockPart, CounterfortTopLength, DepthDims, 2)
QW_GEOMETRY_FIELD(LBlockPart, FootingLength, DepthDims, 3)
QW_GEOMETRY_FIELD(LBlockPart, HaunchWidth, HaunchDims, 0)
QW_GEOMETRY_FIELD(LBlockPart, FootingHaunch, HaunchDims, 1)
QW_GEOMETRY_FIELD(LBlockPart, TotalWidth, WidthDims, 0)
QW_GEOMETRY_FIELD(LBlockPart, CounterfortThickness, WidthDims, 1)
QW_GEOMETRY_FIELD(LBlockPart, CounterfortOffset, CounterfortOffsets, 0)
QW_GEOMETRY_FIELD(LBlockPart, CounterfortGap, CounterfortOffsets, 1)

#undef QW_GEOMETRY_FIELD

// The catalogue entry of a type-8 block when the entry and every point its edges and
// vertex dots name lie within their tables; nullptr otherwise. Such a block is neither
// drawn nor picked, so that no routine reads outside the catalogue.
inline const model::ShoBlkShape* UsableCatalogueEntry(const model::DesignModel& m,
                                                      const model::BlockRecord& b) {
  const int e = b.ShapeBlock.CatalogueIndex;
  if (e < 0 || e >= Capacity(m.ShoBlkShapes)) return nullptr;
  const model::ShoBlkShape& s = m.ShoBlkShapes[e];
  if (s.EdgeCount < 0 || s.EdgeCount >= Capacity(s.EdgeStarts)) return nullptr;
  const int points = Capacity(s.PointXs);
  auto inTable = [&](int k) { return k >= 0 && k < points; };
  // Edges 1..EdgeCount, and the ends of edges 0..3 that carry the vertex dots.
  for (int i = 0; i <= s.EdgeCount || i < 4; ++i) {
    if (!inTable(s.EdgeEnds[i])) return nullptr;
    if (i >= 1 && i <= s.EdgeCount && !inTable(s.EdgeStarts[i])) return nullptr;
  }
  return &s;
}

}  // namespace geometry::fields
