// The pull-out check of cellular-block infill.
#include "engine_checks/infill.h"

namespace engine {

std::array<InfillCase, kCases> infill_cases;

void clear_infill_point(InfillPoint& pt) { pt = InfillPoint{}; }

void clear_infill_cases() {
  for (auto& c : infill_cases) {
    c.computed = 0;
    for (auto& p : c.points) clear_infill_point(p);
    c.variants.fill(0);
  }
}

bool infill_sf_ok(const InfillPoint& pt, int v) {
  return pt.sf[v] > 0.0001 && pt.sf[v] >= pt.sf_required[v] - 0.0001;
}
bool infill_h19_ok(const InfillPoint& pt, int v) {
  return pt.h19_ratio[v] > 0.0001 && pt.h19_ratio[v] >= 1.0 - 0.0001;
}
bool infill_h30_ok(const InfillPoint& pt, int v) { return pt.h30_ratio[v] <= 1.0 + 0.0001; }

int run_infill() {
  clear_infill_cases();
  if (eng.cellular.cp_sw != 1) return 1;
  return 0;
}

}  // namespace engine
