// The engine tables as the check-list writers read them: short read-only accessors over
// `eng`, so that every line of the list names its value the way the list describes it.
#pragma once

#include <algorithm>
#include <string>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/tables.h"

namespace engine::cl {

// %s argument of a text field.
inline const char* S(const std::string& text) { return text.c_str(); }

// A count as a loop bound: never below 0 nor above its table.
inline int limit(int count, int capacity) { return std::clamp(count, 0, capacity); }

inline const EngineConditions& conditions() { return eng.cond; }
inline const TideLevel& tide(int t) { return eng.tide[t]; }
inline int case_on(int t, int s) { return eng.cases.case_on[t][s]; }
inline const TsunamiTideRecord& tsunami_tide(int i) { return eng.tsunami.tide[i]; }
inline double tsunami_overturn_sf() { return eng.tsunami.tsunami_overturn_sf; }
inline double safety_factor(int row, int s) { return eng.safety.sf[row][s]; }
inline int e_limit(int s) { return eng.safety.e_limit[s]; }
inline int d_limit(int s) { return eng.safety.d_limit[s]; }
inline const CellularPullOut& cellular() { return eng.cellular; }
inline const SurchargeRow& surcharge(int r) { return eng.surcharge[r]; }
inline const AnchorConditions& anchor() { return eng.anchor; }
// The situation comes first in the call but the method comes first in the table. Both are plain
// ints, so a swapped pair still compiles and fetches another heading or runs past the table. The
// condition reader fills situations 0 to 4 for methods 0 and 1, then copies method 1 to method 2.
inline const std::string& sit_heading(int s, int method) {
  return eng.situation_names.name[method][s].sit_heading;
}
inline const std::string& sit_short(int s, int method) {
  return eng.situation_names.name[method][s].sit_short;
}

// Clamped by limit(), so a loop up to this count stays inside the table: a stored -1 gives no
// pass. ground(i) does no check of its own, so its index has to come from such a loop.
inline int ground_count() { return limit(eng.ground_count, kGroundSections); }
inline const EngineGroundSection& ground(int i) { return eng.ground[i]; }
inline int check_point_count() { return limit(eng.check_point_count, kCheckPoints); }
inline const EngineCheckPoint& check_point(int i) { return eng.check_point[i]; }
inline int of_count(int k) { return eng.other_force.of_count[k]; }
inline const OtherForceRow& other_force(int k, int f) { return eng.other_force.row[k][f]; }
inline int dimension_count(int list) {
  return limit(eng.dimension_lists[list].count, kDimensionPoints);
}
inline double dimension_x(int list, int i) { return eng.dimension_lists[list].x[i]; }
inline double dimension_y(int list, int i) { return eng.dimension_lists[list].y[i]; }
inline const WaveCondition& wave() { return eng.wave; }
inline const WaveTide& wave_tide(int t) { return eng.wave.tide[t]; }
inline const EmbankmentShape& embankment() { return eng.embankment; }
// The first index joins tide and situation as tide * 4 + situation, the way the condition reader
// stores the entered values; tide 2 with situation 1 is k = 9.
inline const EarthPressureInput& earth_input(int k, int point) { return eng.ep_input[k][point]; }
inline int tsunami_point_count() { return limit(eng.tsunami_point_count, kTsunamiPoints); }
inline const EngineTsunamiCheckPoint& tsunami_point(int i) { return eng.tsunami_point[i]; }
inline double tp_x(const EngineTsunamiCheckPoint& p) { return p.x; }
inline double tp_y(const EngineTsunamiCheckPoint& p) { return p.y; }
inline double tp_front_x(const EngineTsunamiCheckPoint& p) { return p.front_x; }
inline double tp_front_y(const EngineTsunamiCheckPoint& p) { return p.front_y; }
inline double tp_rear_x(const EngineTsunamiCheckPoint& p) { return p.rear_x; }
inline double tp_rear_y(const EngineTsunamiCheckPoint& p) { return p.rear_y; }

// Blocks.
inline int block_type(int slot) { return eng.block[slot].type; }
inline int block_label(int slot) { return eng.block_label[slot]; }
// Returned whatever type the slot has. The condition reader fills the caisson part for types 2 and
// 3 alone, so block_type(slot) decides which of these part accessors gives values that belong to
// the block.
inline const CaissonPart& caisson(int slot) { return eng.block[slot].caisson; }
inline const PolygonPart& poly(int slot) { return eng.block[slot].polygon; }
inline const WaveBlockPart& wab4(int slot) { return eng.block[slot].wave; }
inline const LBlockPart& lblock(int slot) { return eng.block[slot].lblock; }
inline const ShapeBlockPart& wab8(int slot) { return eng.block[slot].shape; }
// The default branch serves type 8 and also an empty slot, whose type is negative; there the
// result is whatever name the shape part holds.
inline const std::string& block_name(int slot) {
  const EngineBlock& b = eng.block[slot];
  switch (b.type) {
    case 0:
    case 1:
      return b.polygon.name;
    case 2:
    case 3:
      return b.caisson.name;
    case 4:
      return b.wave.name;
    case 5:
      return b.lblock.name;
    default:
      return b.shape.name;
  }
}
inline int shape_count() { return limit(eng.sho_catalogue.count, kShapeEntries); }
inline const EngineShoBlkShape& shape(int e) { return eng.sho_catalogue.entry[e]; }

// Partial factors.
inline double psf(int row, int column) { return eng.psf.f[row][column]; }
inline const H19BearingFactors& h19() { return eng.h19; }
inline const H30FactorTable& h30() { return eng.h30; }

// The anchor catalogue of the chosen anchor kind.
inline int anchor_count() {
  // Bounded by the number of entries really held instead of a constant, so a count that is ahead
  // of the entries cannot send anchor_entry past the end.
  return limit(anchor_catalogue.anchor_count, static_cast<int>(anchor_catalogue.entry.size()));
}
inline const AnchorEntry& anchor_entry(int i) { return anchor_catalogue.entry[i]; }

// Which optional parts of the list are written.
inline int checklist_method() { return eng.cond.PartialFactorMethod; }
inline bool checklist_anchor_on() { return eng.anchor.anchor_sw == 1; }
// Situation 2 is looked up under each of the four tides and one hit is enough: with case_on[3][2]
// alone set to 1, the loop returns true at t = 3.
inline bool checklist_backwash_on() {
  for (int t = 0; t < 4; ++t) {
    if (eng.cases.case_on[t][2] == 1) return true;
  }
  return false;
}
inline bool checklist_fill_shape_on() { return eng.cond.embankment_mode == 1; }
// Tested against 0 because two modes carry entered values: 1 for pressure bands, 2 for loads with
// their moments. The neighbouring switches take 1 alone as on.
inline bool checklist_earth_input_on() { return eng.cond.ep_input_mode != 0; }
inline bool checklist_tsunami_on() { return eng.tsunami.tsunami_sw == 1; }

}  // namespace engine::cl
