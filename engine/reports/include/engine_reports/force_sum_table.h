// The force table of a check point: per load kind its vertical and horizontal force and
// their moments about the point, the sum row, the anchor row and the conversion onto an
// inclined check plane. The verification, bearing and eccentric-load pages share it.
#pragma once

#include <optional>

#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"

namespace engine {

// force_sum_table: forces from value group gf, moments from value group gm (one heading
// when they are the same group, the sliding/overturning heading otherwise), of the given
// variant of case tide * 4 + situation at check point `point`. The anchor row is written
// when show_anchor is set and the anchor acts in group gf; the row of the passive resisting
// moment when one is given (the base reaction adds it to the sums). Returns 0.
int force_sum_table(PageWriter& page, int gf, int gm, int tide, int situation, int variant,
                    int point, bool show_anchor, const PointForceSums& sums,
                    std::optional<double> passive_moment = std::nullopt);

// The number of template lines of the other-force rows of the table (vertical and
// horizontal), which the callers' keep-together counts add.
int other_force_rows(int tide, int situation, int point);

}  // namespace engine
