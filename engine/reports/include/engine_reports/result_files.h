// The files an ordinary run hands back: VXMRES.DAT (the verdicts of every active case,
// read by PLOX_V6's results window, summary and dimension trial), VXMHSK.DAT (the loads
// of the eccentric inclined load check that PLOX_V6 completes), and the two case tables
// for the engineer's spreadsheet, 各ケースの外力.CSV and 検討点毎の結果.CSV. All read the
// check records only.
#pragma once

#include <string>
#include <string_view>

#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "platform/textfile.h"

namespace engine {

inline constexpr const char* kResultFile = "VXMRES.DAT";
inline constexpr const char* kBearingTableFile = "VXMHSK.DAT";
inline constexpr const char* kCaseForceCsv = "各ケースの外力.CSV";
inline constexpr const char* kPointResultCsv = "検討点毎の結果.CSV";

// write_result_file / write_bearing_table: VXMRES.DAT and VXMHSK.DAT, each written to a
// temporary file renamed over the target, so a reader finds the whole file or none. A
// file that cannot be written shows a box naming it; the run goes on. Return 0.
int write_result_file();
int write_bearing_table();

// write_case_force_csv: 各ケースの外力.CSV; write_point_result_csv: 検討点毎の結果.CSV.
// A table that cannot be written shows a box naming it. Return 0.
int write_case_force_csv();
int write_point_result_csv();

// The lines of 各ケースの外力.CSV: the force line of a check point (nothing for the
// overturning set), its moment line (nothing for the sliding set), and the design
// values of the eccentric inclined load of one variant.
void write_force_line(plat::TextWriter& out, int point, int set, int variant,
                      const StabilityCase& sc);
void write_moment_line(plat::TextWriter& out, int point, int set, int variant,
                       const StabilityCase& sc);
void write_inclined_load_values(plat::TextWriter& out, const EccentricLoadH19& h19,
                                const EccentricLoadParams& values);

// Opening and committing a hand-back file written to a temporary file: one that cannot
// be written shows a box naming it; the run goes on.
bool open_hand_back_file(plat::TextWriter& out, const char* file);
void commit_hand_back_file(plat::TextWriter& out, const char* file);

// A user's text (the title, a tide name) as a quoted item of a file PLOX_V6 reads
// (VXMRES.DAT, VXMHSK.DAT, VXMRES_T.DAT): an item cannot hold a double quote, which would
// end it early, so one inside the text is written as the full-width "＂".
std::string quoted_item(std::string_view text);

// The infill pull-out values of the result file (from the infill check's records).
struct InfillResultLine {
  int point_flag = 0;
  double factor = 0.0, required = 0.0, h19 = 0.0, h30 = 0.0;
};
int infill_case_flag(int c);
InfillResultLine infill_result_line(int c, int point, int variant);

// add_result_reports: registers the four writers above under their names.
void add_result_reports(EnginePhases& phases);

}  // namespace engine
