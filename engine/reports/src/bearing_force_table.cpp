// The force table of the bearing and eccentric-load pages and their registration with the
// report set.
#include "bearing_report_text.h"
#include "engine_reports/bearing_pages.h"

namespace engine {

// Seam: the verification pages' force table is not in this build yet; until it is, the
// bearing and eccentric-load pages print no force table.
int bearing_force_table(PageWriter&, int, int, int, int, int, int, bool, const PointForceSums&) {
  return 0;
}

void add_bearing_reports(EnginePhases& phases) {
  phases.reports["shiji_pdt"] = [](int) { return shiji_pdt(); };
  phases.reports["hensin_pdt"] = [](int) { return hensin_pdt(); };
}

}  // namespace engine
