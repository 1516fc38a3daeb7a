// One uniform view of every block's vertices in absolute coordinates, the label points
// at which block letters are drawn and blocks are picked, and the picking and snapping
// used by the mouse editing of the cross-section.
#pragma once

#include <cmath>
#include <cstdint>

#include "geometry/figure_view.h"
#include "model/design_model.h"

namespace geometry {

// GetBlockPointRange: the vertex indices first <= j < end of the block in `slot`, by type
// (polygon 0..PointCount, rectangle 10..14, caisson/cellular 0..OutlinePointTotal, wave
// block 0..4, L-block outline plus inner and backfill points, catalogue block
// 1..PointCount+1 of its entry). Other type codes leave both unchanged. Counts are bounded
// by their tables; a catalogue block whose entry is out of the catalogue gives first = end.
void GetBlockPointRange(const model::DesignModel& m, int16_t slot, int16_t& first, int16_t& end);

// GetBlockPoint: vertex j of the block in absolute metres; (9999, 9999) for a polygon or
// rectangle entry that is not set, and for an index outside the block's table.
void GetBlockPoint(const model::DesignModel& m, int16_t slot, int16_t j, double& X, double& Y);

// SetBlockLabelPoint: stores the label point of the block in `slot` (the mean of a
// polygon's set vertices, the middle of a rectangle, caisson or L-block, the centroid of a
// wave-absorbing block, mirrored for a catalogue block facing right). A polygon without
// any set vertex, and other type codes, keep their label point.
void SetBlockLabelPoint(model::DesignModel& m, int16_t slot);

// BlockLabelInside: whether the stored label point of the block in `slot` lies within the
// block's outer outline (a point within 0.0001 m of an edge lies on it, not within): the
// polygon's set vertices, the rectangle's corners 10-13, the caisson's, cellular and
// L-block's outline, the corners of a wave-absorbing or catalogue block. True for a free slot,
// another type code, or an outline of fewer than three points: nothing to say it lies outside.
bool BlockLabelInside(const model::DesignModel& m, int16_t slot);

// GetBlockLabelPoint: the stored label point of a block, by type (the L-block's for a type
// code without a part of its own).
void GetBlockLabelPoint(const model::BlockRecord& b, double& X, double& Y);

// NearestPick: the nearest search the pickers share. A candidate is taken when it lies
// within the best distance so far (at first the tolerance r), so the last of equally near
// candidates wins.
class NearestPick {
 public:
  NearestPick(double x, double y, double r) : x_(x), y_(y), R_(r), R2_(r * r) {}
  bool Offer(double Xc, double Yc) {
    const double dx = std::fabs(Xc - x_);
    if (dx > R_) return false;
    const double dy = std::fabs(Yc - y_);
    if (dy > R_) return false;
    const double d2 = dx * dx + dy * dy;
    if (d2 > R2_) return false;
    R_ = std::sqrt(d2);
    R2_ = d2;
    return true;
  }

 private:
  double x_, y_, R_, R2_;
};

// PickNearestBlock: the used slot whose label point is nearest to (x, y) within r metres,
// the higher slot among equally near ones; -1 when none. A catalogue block whose entry
// lies outside the catalogue's tables is not a candidate.
int16_t PickNearestBlock(const model::DesignModel& m, double x, double y, double r);

// SnapToBlockPoint: the nearest vertex within r of (x, y) over the used slots (all when
// filter is negative, else only that slot), skipping unset points. Returns 1 and sets
// (X, Y) when one was found, -1 otherwise (X, Y untouched).
int16_t SnapToBlockPoint(const model::DesignModel& m, double x, double y, double r, double& X,
                         double& Y, int16_t filter);

// PickEarthPressurePoint: index of the nearest action point within r of the check point
// view.CurrentCheckPoint, or -1.
int16_t PickEarthPressurePoint(const model::DesignModel& m, const FigureView& view, double x,
                               double y, double r);

// PickDimensionPoint: index of the nearest change point within r of dimension line
// `kind` (0-4), or -1.
int16_t PickDimensionPoint(const model::DesignModel& m, double x, double y, double r, int16_t kind);

// GetBlockFrontX: the greatest X of any block vertex within 0.00001 m of level Y, or -999.
double GetBlockFrontX(const model::DesignModel& m, double Y);

// funBottomXRange: the least and greatest X of the vertices of the blocks related to the
// last check point that lie at its level; 9999.999 and -9999.999 when none does (also
// when there is no check point).
void funBottomXRange(const model::DesignModel& m, double& minimum, double& maximum);

}  // namespace geometry
