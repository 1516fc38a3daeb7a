// Block point access and the levels derived from all blocks; the per-check-point work
// areas of the earth-pressure phase.
#include <cmath>
#include <new>

#include "engine_control/block_points.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"

namespace engine {

// Gives uniform access to the outline points of the blocks in eng.block and derives two levels
// from them. Callers take a slot's half-open index range from block_point_range and read each
// index through block_point, which hides where each block type keeps its coordinates. Two scans
// built on this pair leave their results in the globals wall_bottom_level and lblock_back_top,
// which hold extreme start values until then. The work arrays d and ardsB are sized separately,
// from the check point count.
double wall_bottom_level = 999.999;
double lblock_back_top = -9999.999;
std::vector<LayerWork> d;
std::vector<SoilColumnTable> ardsB;

int block_point_range(int slot, int& first, int& end) {
  const EngineBlock& b = eng.block[slot];
  switch (b.type) {
    case 0:
      first = 0;
      end = b.polygon.point_count;
      break;
    case 1:
      // Type 1 points start at index 10, so a count of 4 gives 10 to 13; block_point expects these
      // absolute indices.
      first = 10;
      end = b.polygon.point_count + 10;
      break;
    case 2:
    case 3:
      first = 0;
      end = b.caisson.outline_count;
      break;
    case 4:
    case 8:
      first = 0;
      end = 4;
      break;
    case 5:
      first = 0;
      end = b.lblock.lblock_count;
      break;
    // Other types leave first and end untouched, so callers must preset both to 0 to get an empty
    // range.
    default:
      break;
  }
  return 0;
}

int block_point(int slot, int j, double& x, double& y) {
  const EngineBlock& b = eng.block[slot];
  switch (b.type) {
    case 0:
      // Only type 0 adds the placement offset here; the other cases return coordinates without
      // one.
      x = b.polygon.place_x + b.polygon.point_x[j];
      y = b.polygon.place_y + b.polygon.point_y[j];
      break;
    case 1:
      x = b.polygon.point_x[j];
      y = b.polygon.point_y[j];
      break;
    case 4:
      x = b.wave.wab_x[j];
      y = b.wave.wab_y[j];
      break;
    case 5:
      x = b.lblock.lblock_x[j];
      y = b.lblock.lblock_y[j];
      break;
    case 8:
      x = b.shape.shape_x[j];
      y = b.shape.shape_y[j];
      break;
    default:
      // Rounded at every call under the setting in force, widening included.
      x = round_unit(b.caisson.outline_x[j], 0.001, kRoundUser);
      y = round_unit(b.caisson.outline_y[j], 0.001, kRoundUser);
      break;
  }
  return 0;
}

BlockPointAccess engine_block_points() {
  BlockPointAccess a;
  a.range = [](int slot) {
    int first = 0, end = 0;
    block_point_range(slot, first, end);
    return std::pair<int, int>(first, end);
  };
  a.point = [](int slot, int j) {
    double x = 0.0, y = 0.0;
    block_point(slot, j, x, y);
    return std::pair<double, double>(x, y);
  };
  return a;
}

int lowest_block_level() {
  // Reset on each run so that an old minimum cannot survive; with no used block the value stays
  // 999.999.
  wall_bottom_level = 999.999;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (!eng.block[slot].used()) continue;
    int first = 0, end = 0;
    block_point_range(slot, first, end);
    for (int j = first; j < end; ++j) {
      double x = 0.0, y = 0.0;
      block_point(slot, j, x, y);
      if (y < wall_bottom_level) wall_bottom_level = y;
    }
  }
  return 0;
}

namespace {
bool related_to_a_point(int slot) {
  for (int p = 0; p < eng.check_points_in_use(); ++p)
    if (eng.check_point[p].related[slot] == 1) return true;
  return false;
}
}  // namespace

// Works in two passes: the first finds the largest x of the related type 5 blocks, the second the
// highest y among points of other related blocks within 0.0001 of that x. If none matches,
// -9999.999 remains.
int highest_lblock_level() {
  double xmax = -999.999;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (eng.block[slot].type != 5 || !related_to_a_point(slot)) continue;
    int first = 0, end = 0;
    block_point_range(slot, first, end);
    for (int j = first; j < end; ++j) {
      double x = 0.0, y = 0.0;
      block_point(slot, j, x, y);
      if (x > xmax) xmax = x;
    }
  }
  double level = -9999.999;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const EngineBlock& b = eng.block[slot];
    if (!b.used() || b.type == 5 || !related_to_a_point(slot)) continue;
    int first = 0, end = 0;
    block_point_range(slot, first, end);
    for (int j = first; j < end; ++j) {
      double x = 0.0, y = 0.0;
      block_point(slot, j, x, y);
      if (std::fabs(x - xmax) < 0.0001 && y > level) level = y;
    }
  }
  lblock_back_top = level;
  return 0;
}

int alloc_point_work() {
  // A negative count is treated as 0, and one spare record is added: 3 check points give indices 0
  // to 3.
  const int n = eng.check_point_count < 0 ? 0 : eng.check_point_count;
  try {
    d.assign(n + 1, LayerWork{});
  } catch (const std::bad_alloc&) {
    stop_run("メモリー(d)が確保できません", "error");
  }
  try {
    ardsB.assign(n + 1, SoilColumnTable{});
  } catch (const std::bad_alloc&) {
    stop_run("メモリー(ardsB)が確保できません", "error");
  }
  // The records come value-initialised: every row of every record, the spare one
  // included, starts at 0.0, which covers the rows the phase needs cleared.
  return 0;
}

}  // namespace engine
