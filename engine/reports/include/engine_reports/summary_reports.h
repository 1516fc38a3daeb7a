// The results summaries 結果一覧: per calculated case one table drawing KEKKAccm.PZK in
// nnKEKA.PZA named by the page nnKEKA.PDT (keka_pdt), and the same results as template
// fields in nnKEKB.PDT (kekb_pdt). Under a partial-factor method the safety-factor
// companion of a run is written as nnKEKA_SF.PDT / nnKEKA_SF.PZA and nnKEKB_SF.PDT, so it
// does not replace the partial-factor page; it sorts right after it.
#pragma once

#include <string>

#include "engine_checks/infill.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"

namespace engine {

// Registers "keka_pdt" and "kekb_pdt" (each with the method) with the report set.
void add_summary_reports(EnginePhases& phases);

// keka_pdt / kekb_pdt: method 0 safety factors, 1 H19, 2 H30. Return 0; a page or
// collection that cannot be created was reported by its box.
int keka_pdt(int method);
int kekb_pdt(int method);

// The file stem of the summary pages for the method: "KEKA" / "KEKB", with "_SF" for the
// safety-factor companion under a partial-factor run.
std::string summary_stem(const char* stem, int method);

// The case of position k in the heading order (tide levels first, or situations first).
int summary_case(int k);

// What both summaries show of a check point, by the method: the seismic coefficients
// differ (three coefficient lines instead of one); the sums of a result row for the
// variant ("  ΣV=...", or " "-separated without the lead when tight); the sliding ratio;
// the overturning ratio, or on the road standard |e| or d; the infill pull-out ratio.
bool summary_seismic_apart();
std::string summary_sums_text(int method, const PointForceSums& f, const PointCheckResults& r,
                              const H30Check& h, int v, bool tight);
double summary_slide_ratio(int method, const PointCheckResults& r, const H30Check& h, int v);
double summary_over_value(int method, const PointCheckResults& r, const H30Check& h, int v);
double summary_pullout_ratio(int method, const InfillPoint& p, int v);
// A sliding or overturning cell of the summaries: the value ("%*.3f"); "----" in its width
// where the check was not made (an action of zero or less, codes 2 and 3; on the road
// standard no normal force to place e or d); "OUT" where the H30 check found a resistance
// of zero (no ratio formed) or below zero.
std::string summary_slide_text(int method, const PointCheckResults& r, const H30Check& h, int v,
                               int width);
std::string summary_over_text(int method, const PointCheckResults& r, const H30Check& h, int v,
                              int width);

}  // namespace engine
