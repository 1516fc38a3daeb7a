// The pages of the stability checks: the verification page nnSHOUSA.PDT in its
// partial-factor form (H19 or H30 body) and its safety-factor form, and the anchor pages
// nnANCHOR.PDT, nnANCHORSEL.PDT with 必要アンカー張力.CSV.
#pragma once

#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"

namespace engine {

inline constexpr const char* kAnchorCsv = "必要アンカー張力.CSV";

// shousa_pdt: the partial-factor form (entry 13); shousa_sf_pdt: the safety-factor form
// (entry 14). Return 0 (1 when the page cannot be created).
int shousa_pdt();
int shousa_sf_pdt();

// The bodies: every active case, variant and check point in the heading order.
int shousa_psf_body(PageWriter& page);
int shousa_h30_body(PageWriter& page);
// One check point of the safety-factor form; full 0 writes only the note and the force
// table of the surcharge variant that the bearing check also uses.
int shousa_sf_body(PageWriter& page, int tide, int situation, int variant, int variants, int point,
                   bool new_group, bool first, const PointForceSums& sums,
                   const PointCheckResults& results, int full);

// anchor_pdt (entry 13), anchor_csv, anchorsel_pdt (entry 36; 1 when it cannot be
// created), and anchor_table, the block of tensions per anchor, selection and body
// length that the anchor pages end with.
int anchor_pdt();
int anchor_csv();
int anchorsel_pdt();
int anchor_table(PageWriter& page);

// Registers the writers above under their names.
void add_stability_reports(EnginePhases& phases);

}  // namespace engine
