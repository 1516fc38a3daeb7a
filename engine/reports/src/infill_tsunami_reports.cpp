// Registers the infill and tsunami outputs with the report set.
#include "engine_reports/infill_tsunami_reports.h"

namespace engine {

void add_infill_tsunami_reports(EnginePhases& phases) {
  phases.reports["infill_check_txt"] = [](int) { return infill_check_txt(); };
  phases.reports["snaka_pdt"] = [](int) { return snaka_pdt(); };
  phases.reports["write_tsunami_result_file"] = [](int) { return write_tsunami_result_file(); };
  phases.reports["tsunami_csv"] = [](int) { return tsunami_csv(); };
  phases.reports["tsunami_pdts"] = [](int flag) { return tsunami_pdts(flag); };
}

}  // namespace engine
