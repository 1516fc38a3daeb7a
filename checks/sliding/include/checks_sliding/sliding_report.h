// The report page 直線すべり (nnSUBERIL.PDT) with one block per load row of the selected
// cases, and its drawing collection nnSUBERIL.PZA with one figure B_SBR<case><row>.PZK
// per block, in the page language and drawing records of the engine's pages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "checks_sliding/straight_sliding.h"
#include "model/design_model.h"
#include "platform/textfile.h"

namespace sliding {

// "<NN>SUBERIL" + ext, NN entry 19 of the page numbers with two digits.
std::string SlidingPageName(const model::DesignModel& m, const std::string& ext);
// "B_SBR<case><surcharge>.PZK".
std::string SlidingFigureName(const SlidingCase& c);

// WriteSlidingReport: the page and the collection in folder, each written whole
// (atomically) from the records as the last calculation left them; the head carries the
// time of that calculation (CheckedDate, CheckedTime) and the run's data file name. Returns the names of
// the files that could not be written (none when both were); a file that fails keeps
// what it held.
std::vector<std::string> WriteSlidingReport(const std::filesystem::path& folder,
                                            const model::DesignModel& m,
                                            const SlidingRecords& source);

// WriteSlidingCaseReport: the block of row i on the page and its figure in the
// collection. new_group: the first row of a new tide level (or situation) group;
// not_first: any block but the first of the page.
void WriteSlidingCaseReport(plat::TextWriter& page, plat::TextWriter& drawings,
                            const model::DesignModel& m, const SlidingRecords& source, int i,
                            bool new_group, bool not_first);

// DrawSlidingFigure: the figure of row i (the mound section with the block, the wall's
// base, the sliding line, its dimensions, levels, slope, angle and loads), ending with
// "$E".
void DrawSlidingFigure(plat::TextWriter& drawings, const SlidingRecords& source, int i,
                       const std::string& name);

}  // namespace sliding
