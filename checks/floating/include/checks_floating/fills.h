// Floating check: the fills and loads of a caisson as part lists (a fill layer over all
// rooms by groups of equal rooms, the friction-increasing mat, an arbitrary load, ballast
// in one room column, a stabiliser layer per room column), and the grouping of equal room
// sizes that the fill layers and the free-surface deduction use. None of the builders
// sums its list; haunches inside a layer are parts with a negative divisor.
#pragma once

#include <array>
#include <string>

#include "checks_floating/parts.h"

namespace floating {

// Distinct sizes of one direction (at most ten rooms) with how many rooms share each.
struct SizeGroups {
  int16_t count = 0;
  std::array<double, 11> value{};
  std::array<int16_t, 11> pieces{};
};

// Every pairing of a group of list 1 (inner loop) with one of list 2 (outer loop).
struct SizeCombinations {
  int16_t count = 0;
  std::array<double, 121> first{}, second{};
  std::array<int16_t, 121> pieces{};
};

// Distinct (size, offset) pairs of one direction.
struct PairGroups {
  int16_t count = 0;
  std::array<double, 11> size{}, offset{};
  std::array<int16_t, 11> pieces{};
};

// GroupRoomSizes: the distinct values among values[0..n-1] in order of first appearance
// (exact equality) with their counts; n = 0 still gives one group of values[0].
SizeGroups GroupRoomSizes(const double* values, int n);
// CombineRoomSizes: entry i * len1 + j = (list1 value j, list2 value i, counts1 j *
// counts2 i).
SizeCombinations CombineRoomSizes(const SizeGroups& list1, const SizeGroups& list2);
// GroupRoomSizePairs: distinct pairs, a pair joining a group when both values lie within
// 0.0001 of the group's first member.
PairGroups GroupRoomSizePairs(const double* sizes, const double* offsets, int n);
// CombineRoomSizePairs: every pairing into the result's room groups: roomX/roomOffsetX
// from the pairs across, roomY/roomOffsetY from those along; list1 (inner loop) is along
// when B >= L, across otherwise. False (result untouched) beyond 21 groups.
bool CombineRoomSizePairs(const PairGroups& across, const PairGroups& along, bool alongInner,
                          FloatingResult& result);

// BuildFillLayerParts: the layer of the given thickness on base level (m above the top
// of the base slab), boxes per room group less the haunches it meets. A thickness below
// 0.0001 gives an empty list.
void BuildFillLayerParts(const model::DesignModel& m, int slot, FloatingPartList& list,
                         double thickness, const std::string& name, double unitWeight,
                         double baseLevel, const std::array<double, 11>& roomCentreX,
                         double meanRoomCentreX);

// BuildMatParts: the mat under the whole base; empty when t or γ is 0.
void BuildMatParts(const model::DesignModel& m, int slot, FloatingPartList& list, double t,
                   double gamma);
// BuildExtraLoadPart: name and totals only (W, X, Y, W X, W Y, not rounded); cleared when
// W is 0.
void BuildExtraLoadPart(FloatingPartList& list, const std::string& name, double W, double X,
                        double Y);
// BuildBallastParts: ballast of thickness t in room column col (0-based; none when
// negative), the whole column or, with one column, the half halfRoomSide names.
void BuildBallastParts(const model::DesignModel& m, int slot, FloatingPartList& list, int col,
                       double t, double gamma, const std::array<double, 11>& roomCentreX,
                       int16_t halfRoomSide);
// BuildStabiliserParts: a layer of thickness t in every room column, on the ballast in
// column col and on the lower layer tl (kind 0 stabiliser 1, 1 stabiliser 2).
void BuildStabiliserParts(const model::DesignModel& m, int slot, FloatingPartList& list,
                          double t, double gamma, const std::array<double, 11>& roomCentreX,
                          int col, double tb, int16_t halfRoomSide, double tl, int kind);

}  // namespace floating
