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

// LayerWork: the earth-pressure phase's work record of one check point, per layer j
// (between action points j and j + 1) and, for the [2] rows, per layer end (0 top,
// 1 bottom). The case preparation fills the geometry and weights; the computed earth
// pressure fills the coefficients, angles and wedge results.
struct LayerWork {
  std::array<double, 16> psi{}, thick{}, gamma_used{}, weight{};
  std::array<std::array<double, 2>, 16> k_seis{}, theta{}, w_conv{}, omega{}, ka{};
  std::array<double, 16> cum_weight{}, wedge_x{}, water_press{};
  std::array<std::array<double, 16>, 16> omega_iter{};
  std::array<int, 16> kprime_layer{};
  int strip_count = 0;
};

// SoilColumnTable: the merged soil layers of one check point. Unit weights in the order
// saturated, wet, submerged; water 0 above the residual water level, 1 below, 2 the
// first layer below.
struct SoilColumnTable {
  int count = 0;
  std::array<std::array<double, 3>, 16> gamma{};
  std::array<double, 16> top{}, bottom{}, thick{}, phi{}, delta{}, delta_e{};
  std::array<double, 16> w_eff{}, w_sat{}, w_sat10{};
  std::array<int, 16> water{};
  std::array<double, 16> cum_above{}, cum_sat{}, cum_sat10{};
};

// One record per check point in use plus a spare one; allocated by alloc_point_work and
// kept until the engine ends.
extern std::vector<LayerWork> d;
extern std::vector<SoilColumnTable> ardsB;

// alloc_point_work: allocates d and ardsB with check_point_count + 1 records, every value
// 0 (so the rows the earth-pressure phase needs cleared are). Returns 0; stops the run
// ("メモリー(d)が確保できません", "メモリー(ardsB)が確保できません", title "error")
// when the memory cannot be had.
int alloc_point_work();

}  // namespace engine
