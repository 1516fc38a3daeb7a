// Surcharge on the wall and other external forces in the report set: the pages
// nnJSKAJYU.PDT and nnGAIRYOKU.PDT and the tables 検討点毎の上載荷重.CSV and
// 検討点毎の他外力.CSV, written in the working folder from the records of the two phases.
#pragma once

#include <array>

#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_loads/other_forces.h"

namespace engine {

// jskajyu_pdt: the surcharge page. Returns 1 without a file when both switches of the
// surcharge on the wall are 0 (or the page cannot be created), else 0.
int jskajyu_pdt();
// The vertical-force section of case c; heading form 0 names the situation only, 1 the
// tide level and the situation.
void surcharge_vertical_section(PageWriter& page, int c, int t, int s, int g, int form);
// The inertia-force section of case c and value group g.
void surcharge_inertia_section(PageWriter& page, int c, int t, int s, int g);
// surcharge_csv: 検討点毎の上載荷重.CSV. Returns 0 (a file that cannot be created gets
// the box "<file> OPEN不可" and the run goes on).
int surcharge_csv();

// other_force_csv: 検討点毎の他外力.CSV. Returns 0.
int other_force_csv();
// One case's part of the CSV, appended to lines.
void other_force_csv_case(const OtherForcePoints& points, int c, std::vector<std::string>& lines);
// gairyoku_pdt: the other-forces page. Returns 1 without a file when no case has a force
// (or the page cannot be created), else 0.
int gairyoku_pdt();
// One case's block of the page.
void other_forces_block(const OtherForcePoints& points, int c, bool new_group, bool first_block,
                        PageWriter& page);

// The four writers under their report-set names.
void add_surcharge_reports(EnginePhases& phases);

}  // namespace engine
