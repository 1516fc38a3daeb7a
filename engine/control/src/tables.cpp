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
        double cx = 0.0, cy = 0.0;
        if (seg_cross(x1, y1, x2, y2, -1000.0, level, 1000.0, level, cx, cy) != 0) continue;
        if (wave_block)
          t.front_line_end = std::max(t.front_line_end, cx);
        else
          t.back_line_start = std::min(t.back_line_start, cx);
      }
    }
  }
  return 0;
}

}  // namespace engine
