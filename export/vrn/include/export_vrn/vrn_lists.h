// The point and segment lists of a slope-stability (VRN) section: fixed slots, entries
// numbered -1 when the arrangement leaves them out or the merge joins them to an
// earlier entry, and the circle construction that places the trial centre.
#pragma once

#include <array>
#include <cstdint>

namespace vrn {

// Point list: entry k is written with its number (k, or -1), x (landwards) and y (level).
// 21 slots; Add beyond them throws std::length_error (the writers use 19).
struct VrnPointList {
  static constexpr int kSlots = 21;
  std::array<int16_t, kSlots> numbers{};
  std::array<double, kSlots> xs{};
  std::array<double, kSlots> ys{};
  int16_t count = 0;

  // Appends an entry numbered by its index; returns the index.
  int Add(double x, double y);
};

// Segment list: kind (1 outline, 2 outer boundary, -1 joined ends), start and end entry.
// 51 slots; Add beyond them throws std::length_error (the writers use at most 24).
struct VrnSegmentList {
  static constexpr int kSlots = 51;
  std::array<int16_t, kSlots> kinds{};
  std::array<int16_t, kSlots> starts{};
  std::array<int16_t, kSlots> ends{};
  int16_t count = 0;

  int Add(int16_t kind, int16_t start, int16_t end);
};

// MergeVrnPoints: for every pair i < j of entries that lie on one spot (x and y each
// differ by less than 0.0001), entry j is numbered -1 and every segment end naming j
// names i; then every segment whose ends are equal gets kind -1. Entries already
// numbered -1 on entry (left out by the writer) take no part, so a left-out corner
// never takes the place of a used one. Counts, x and y stay.
void MergeVrnPoints(VrnPointList& points, VrnSegmentList& segments);

// SlopeOffsetCorner: the centre of the circle through (x1, y1), ((x1 + x2) / 2, y2) and
// (x2, y2), from two perpendicular bisectors (geometry::funPerpPoint, funIntersect).
// When the three points lie on one line (y1 = y2), or x1 = x2, cx and cy are left as
// they were.
void SlopeOffsetCorner(double x1, double y1, double x2, double y2, double& cx, double& cy);

}  // namespace vrn
