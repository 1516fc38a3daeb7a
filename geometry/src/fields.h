// The dimensions of a block record by the names the outline and drawing routines use
// (the record keeps them in four-element arrays), and the bounds of the model's tables.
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

#undef QW_GEOMETRY_FIELD

}  // namespace geometry::fields
