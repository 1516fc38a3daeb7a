// What the bearing and eccentric-load pages share: the case walk in heading order, the
// tide and situation texts of their headings, field lines from a C format, and the base
// reaction's distribution.
#pragma once

#include <algorithm>
#include <string>

#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/tables.h"
#include "platform/cp932.h"

namespace engine::bearing_text {

// Field nn of the last template, its text from a C format (a formula's negative terms in
// parentheses, formula_format).
template <typename... A>
void field(PageWriter& page, int nn, const char* fmt, A... values) {
  page.Field(nn, formula_format(fmt, values...));
}

inline const std::string& situation_name(int s) {
  const int m = std::clamp(eng.cond.PartialFactorMethod, 0, 2);
  return eng.situation_names.name[m][s].sit_heading;
}

// "%s%+7.3fm": the tide level's name and level.
inline std::string tide_text(int t) {
  return plat::CFormat("%s%+7.3fm", eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level);
}

// The case heading without its variant text: "<tide> <situation>" under heading order 0,
// "<situation> <tide>" otherwise.
inline std::string case_text(int t, int s) {
  if (eng.cond.heading_order == 0) return tide_text(t) + " " + situation_name(s);
  return situation_name(s) + " " + tide_text(t);
}

// Position p of the 16-case walk: tide and situation by the heading order.
inline void walk_case(int p, int& t, int& s) {
  if (eng.cond.heading_order == 0) {
    t = p / 4;
    s = p % 4;
  } else {
    t = p % 4;
    s = p / 4;
  }
}

inline int last_point() { return std::clamp(eng.check_point_count, 1, kCheckPoints) - 1; }

}  // namespace engine::bearing_text

namespace engine {

// The base reaction's forces and its distribution by shape (VQZ_SJ00 to VQZ_SJ04); a
// reaction that was not formed gets its reason in place of the distribution, one formed on
// a resultant behind the heel the closing box's warning after it.
int reaction_distribution(PageWriter& page, const BaseReaction& r);

// The closing box's warning of a resultant behind the heel, as a "※" note of two lines
// ("2行.PFM").
void behind_heel_note(PageWriter& page);

}  // namespace engine
