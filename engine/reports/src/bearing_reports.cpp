// The bearing and eccentric-load pages as the report set calls them.
#include "engine_reports/bearing_pages.h"

namespace engine {

void add_bearing_reports(EnginePhases& phases) {
  phases.reports["shiji_pdt"] = [](int) { return shiji_pdt(); };
  phases.reports["hensin_pdt"] = [](int) { return hensin_pdt(); };
}

}  // namespace engine
