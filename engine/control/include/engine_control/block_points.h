// Block point access and level queries: how the phases read a block's outline without
// knowing its type's fields, the wall's lowest level, the top of the blocks on the
// virtual back of the L-shaped blocks, and the per-check-point work areas of the
// earth-pressure phase.
#pragma once

#include <array>
#include <vector>

#include "engine_control/tables.h"

namespace engine {

// Smallest y of the outline points of all used blocks; 999.999 with no block.
extern double wall_bottom_level;
// Top of the related blocks standing on the virtual back of the related L-shaped
// blocks; -9999.999 when there is none.
extern double lblock_back_top;

// block_point_range: the block's outline points are first..end-1 (polygon 0..count,
// rectangle 10..count+10, caisson and cellular block 0..outline_count, wave-absorbing
// blocks 0..4, L-shaped block 0..lblock_count). An empty slot or another type code leaves
// both unchanged. Returns 0.
int block_point_range(int slot, int& first, int& end);

// block_point: outline point j of the block, absolute metres. Polygon: placement point
// plus entered point; caisson and cellular block (and any other type code): the working
// outline, each coordinate rounded to 0.001 under the rounding setting in force now (so
// MARUME.DAT's widening applies). The range closes from its last point to `first`.
// Returns 0; j must lie in the block's range.
int block_point(int slot, int j, double& x, double& y);

// The two as the water-line search takes them.
BlockPointAccess engine_block_points();

// lowest_block_level: sets wall_bottom_level. Returns 0.
int lowest_block_level();

// highest_lblock_level: sets lblock_back_top from the blocks related to a check point in
// use. Returns 0.
int highest_lblock_level();

// The earth-pressure phase's work record of one check point: four rows of 16; seven
// rows of 16 x 2 (per layer, top and bottom end); three rows of 16; a 16 x 16 table;
// 16 integers; two rows of 16; one integer. The phase gives the rows their meaning.
struct PointWork {
  std::array<std::array<double, 16>, 4> row_a{};
  std::array<std::array<std::array<double, 2>, 16>, 7> row_ends{};
  std::array<std::array<double, 16>, 3> row_b{};
  std::array<std::array<double, 16>, 16> table{};
  std::array<int, 16> flags{};
  std::array<std::array<double, 16>, 2> row_c{};
  int count = 0;
};
inline constexpr int kArdsBValues = 249;
using PointLayerWork = std::array<double, kArdsBValues>;

// One record per check point in use plus a spare one; allocated by alloc_point_work and
// kept until the engine ends.
extern std::vector<PointWork> d;
extern std::vector<PointLayerWork> ardsB;

// alloc_point_work: allocates d and ardsB with check_point_count + 1 records, every value
// 0 (so the rows the earth-pressure phase needs cleared are). Returns 0; stops the run
// ("メモリー(d)が確保できません", "メモリー(ardsB)が確保できません", title "error")
// when the memory cannot be had.
int alloc_point_work();

}  // namespace engine
