// Block outlines of the engine: once the condition file has been read, the entered
// dimensions of the 20 blocks become the working shape points in each EngineBlock record
// (read through block_point_range / block_point by every phase) and the closed hatch
// polygons of the drawings: block_outlines, shape_contours and fill_regions.
//
// Coordinates are metres in the cross-section, x from the sea face towards the back,
// y the level. Every stored point is absolute, except the entered points of a polygon
// block (type 0), which stay relative to its placement point. The outlines are built
// before the setting files are read, so their roundings never use the widened unit.
#pragma once

#include <array>
#include <string>

namespace engine {

inline constexpr int kOutlineMax = 200;     // points of one BlockOutline
inline constexpr int kFillRegionMax = 100;  // entries of fill_regions
inline constexpr int kContourWalkSteps = 1000;

// One closed polygon; it closes from its last point back to the first.
struct BlockOutline {
  int count = 0;  // 0 = empty
  std::array<double, kOutlineMax> x{}, y{};
  double fill_weight = 0.0;  // kN/m3, selects the hatch colour
  int owner = -1;            // block index 0-19; -1 none
};

extern std::array<BlockOutline, 20> block_outlines;            // by block index
extern std::array<BlockOutline, 20> shape_contours;            // by shape catalogue entry
extern std::array<BlockOutline, kFillRegionMax> fill_regions;  // from 0, block order

// make_block_outlines: resets the three tables, then builds the working shape of every
// block, its hatch polygon, the contour of every catalogue shape and the fill and
// backfill regions, in that order. Reads and writes the global tables only. Returns 0.
// Stops the run (mode.flg -1) on a shape network whose contour cannot be traced, more
// than 100 fill regions, an outline beyond its table, or an L-shaped block whose front
// wall cannot be constructed.
int make_block_outlines();

// make_block_shape: the working shape points of block `slot` in its own record (types
// 1, 2, 3, 4, 5, 8; type 0 and empty slots get nothing). Returns 0; 1 for a caisson or
// cellular block without cells across (nothing built). For a block without footing
// (kind 5) of a caisson or cellular block it zeroes the footing height, width and haunch.
int make_block_shape(int slot);

// make_hatch_outline: the block_outlines entry of block `slot`. Returns 0; 1 for a
// caisson or cellular block without cells across (entry stays empty).
int make_hatch_outline(int slot);

// The branches of make_block_shape and make_hatch_outline for the caisson and the
// cellular block (types 2, 3) and the L-shaped block (type 5), same results.
int caisson_block_shape(int slot);
int caisson_hatch_outline(int slot);
int lblock_block_shape(int slot);
int lblock_hatch_outline(int slot);

// round_outline: a coordinate of an outline rounded to 0.001 by the user's rule, never
// widened (the outlines are built before MARUME.DAT is read).
double round_outline(double value);

// The fill layers of a caisson's / cellular block's cells and the backfill layers of an
// L-shaped block, cut into one region per filled layer and appended to fill_regions at
// `next`, which each stored region advances. Return 0. Stop the run when the table is
// full.
int caisson_fill_regions(int slot, int& next);
int cellular_fill_regions(int slot, int& next);
int lblock_fill_regions(int slot, int& next);

// make_shape_contour: splits the edges of catalogue entry `entry` at T-junctions (the
// split edge list replaces the entry's own), then walks the network's outer contour
// clockwise into shape_contours[entry], in the shape's own coordinates. Returns 0 when
// traced, 1 when no edge crosses the shape's mid-height (count 0, no message). Stops the
// run with "直立消波ブロックのデータに不具合があります。..." (title "Warning") when the
// walk cannot come back to its start, or the contour or the split edges exceed their
// tables (200 points, 199 edges), or an edge names a point that does not exist.
int make_shape_contour(int entry);

// The texts of the stops of the outline builders.
inline constexpr const char* kShapeDataFault =
    "直立消波ブロックのデータに不具合があります。\n結線情報などを確認して下さい。";

}  // namespace engine
