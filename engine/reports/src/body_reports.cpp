// The wall-body writers as the report set calls them.
#include "engine_reports/body_reports.h"

namespace engine {

void add_body_reports(EnginePhases& phases) {
  phases.reports["weight_csv"] = [](int) { return weight_csv(); };
  phases.reports["point_weight_csv"] = [](int) { return point_weight_csv(); };
  phases.reports["jijyu_pdt"] = [](int) { return jijyu_pdt(); };
  phases.reports["furyoku_pdt"] = [](int) { return furyoku_pdt(); };
}

}  // namespace engine
