#include "engine_control/tables.h"

#include <algorithm>

#include "engine_control/plane_geometry.h"

namespace engine {

EngineTables eng;

void reset_engine_tables() { eng = EngineTables{}; }

int clear_block_tables() {
  for (auto& e : eng.sho_catalogue.entry) e = EngineShoBlkShape{};
  return 0;
}

int find_water_line_ends(const BlockPointAccess& points) {
  for (auto& t : eng.tide) {
    t.front_line_end = -999.0;
    t.back_line_start = 999.0;
    double wall_front = 999.0, wave_back = -999.0;
    for (int slot = 0; slot < kBlockSlots; ++slot) {
      const EngineBlock& b = eng.block[slot];
      if (!b.used()) continue;
      bool related = false;
      for (int p = 0; p < eng.check_points_in_use(); ++p)
        if (eng.check_point[p].related[slot] == 1) related = true;
      if (!related) continue;

      const bool wave_block = b.type == 4 || b.type == 8;
      const double level = wave_block ? t.tide_level : t.rwl;
      auto [first, end] = points.range(slot);
      for (int j = first; j < end; ++j) {
        auto [x1, y1] = points.point(slot, j);
        auto [x2, y2] = points.point(slot, j + 1 < end ? j + 1 : first);
        if (wave_block)
          wave_back = std::max(wave_back, x1);
        else
          wall_front = std::min(wall_front, x1);
        double cx = 0.0, cy = 0.0;
        if (seg_cross(x1, y1, x2, y2, -1000.0, level, 1000.0, level, cx, cy) != 0) continue;
        if (wave_block)
          t.front_line_end = std::max(t.front_line_end, cx);
        else
          t.back_line_start = std::min(t.back_line_start, cx);
      }
    }
    // A level that no outline crosses (the blocks wholly under it or above it): the water
    // line meets the wall at its front face, or the wave-absorbing blocks at their back
    // when they are all there is.
    const double meets = wall_front < 999.0 ? wall_front : wave_back;
    if (t.front_line_end == -999.0) t.front_line_end = meets;
    if (t.back_line_start == 999.0) t.back_line_start = meets > -999.0 ? meets : 999.0;
  }
  return 0;
}

}  // namespace engine
