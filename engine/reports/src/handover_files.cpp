// The hand-over files .SIN, .KSN and .KL2 for the detail-design programs.
#include "engine_reports/handover_files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine_checks/bearing.h"
#include "engine_checks/stability.h"
#include "engine_control/block_points.h"
#include "engine_control/page_writer.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"
#include "engine_loads/earth_pressure.h"
#include "engine_loads/residual_water.h"
#include "engine_reports/drawing_primitives.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine {

// Turns results of the stability, bearing, earth pressure and water calculations into plain lines
// and writes them to three files named after the DT_PATH entry. .SIN and .KSN are collected and
// written in one call, while .KL2 takes two: kl2_prepare fills lblock_detail and kl2_write prints
// it, so the first must have run before the second. The lines carry no keys, so their order and
// number are the format. The written files go through write_file, which stops the run on failure,
// and the four steps are reached by name through the report table.
std::array<DeepMixingRow, 4> deep_mixing_rows{};
LBlockDetailData lblock_detail{};

namespace {

using plat::CFormat;
using Lines = std::vector<std::string>;

constexpr double kPi = 3.141592653589793;

// The dereference below relies on stop_run not returning.
std::string data_path() {
  const std::optional<std::string> p = read_dt_path();
  if (!p) stop_run("データパスファイル[DT_PATH]がオープンできません。");
  return *p;
}

// The lines as the file's whole content, replacing an older file only when complete.
void write_file(const std::string& name, const char* topic, const Lines& lines) {
  plat::TextWriter out;
  bool ok = out.Open(name, kRunFileMode);
  // After the first failed line ok stays false, so no further line is written and the commit below
  // is not attempted.
  for (const std::string& l : lines) ok = ok && out.WriteLine(l);
  if (!ok || !out.Commit()) stop_run(CFormat("%s[%s]がオープンできません。", topic, name.c_str()));
}

// The clamp keeps the index inside the table: a count of 5 gives 4, and a count of 0 still gives
// 0.
int last_point() { return std::clamp(eng.check_point_count, 1, kCheckPoints) - 1; }

std::string reaction_line(const BaseReaction& r) {
  return CFormat("%1.3f,%1.3f,%1.3f,%d", r.p1, r.p2, r.b_loaded, ksn_shape(r.shape));
}

}  // namespace

// Exchanges 3 with 0 and 4 with 1 and passes other shapes through, so 2 stays 2. The mapping is
// its own inverse: applying it twice gives the engine's number back and would undo the conversion.
int ksn_shape(int shape) {
  switch (shape) {
    case 3:
      return 0;
    case 4:
      return 1;
    case 0:
      return 3;
    case 1:
      return 4;
    default:
      return shape;
  }
}

// ---- .SIN ----------------------------------------------------------------------------------

int sin_write() {
  // Resetting first means cases that are off keep a default row instead of the values of an
  // earlier call; the file has four lines either way.
  deep_mixing_rows.fill(DeepMixingRow{});
  const std::string name = data_path() + ".SIN";
  const int p = last_point();
  for (int c = 0; c < kCases; ++c) {
    // A case number is 4 * tide + situation. Only tides 0 and 1 with situations 0 and 1 are taken,
    // so cases 0, 1, 4 and 5 land in rows 0, 1, 2 and 3.
    const int t = c / 4, s = c % 4;
    if (t > 1 || s > 1 || eng.cases.case_on[t][s] != 1) continue;
    DeepMixingRow& r = deep_mixing_rows[2 * t + s];
    const BaseReaction& br = bearing_cases[c].reaction[0];
    r.x = eng.check_point[p].pos_x;
    r.y = eng.check_point[p].pos_y;
    r.b = br.b_loaded;
    r.theta = br.theta;
    r.p1 = br.p1;
    r.gamma_a = eng.ground[0].gamma_a_sub;
    // Only situation 1 carries this force. Its lever is moment over force, so a moment of 30 and a
    // force of 12 give 2.5; a force near zero gives 0 instead of a division.
    if (s == 1) {
      const PointForceSums& f = stability_cases[c].sums[p];
      r.pdw = f.pdw[0];
      r.lever = std::fabs(f.pdw[0]) > 0.0001 ? f.m_pdw[0] / f.pdw[0] : 0.0;
    }
  }
  Lines lines;
  for (const DeepMixingRow& r : deep_mixing_rows)
    lines.push_back(CFormat("%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f", r.x, r.y, r.b,
                            r.theta, r.p1, r.gamma_a, r.pdw, r.lever));
  write_file(name, kSinTopic, lines);
  return 0;
}

// ---- .KSN ----------------------------------------------------------------------------------

int ksn_write() {
  // Returns -1 and leaves any .KSN already on disk untouched when no caisson takes part, here or
  // after the block search below.
  if (caisson_related != 1) return -1;
  int slot = -1;
  // The first related block of type 2 wins; further caissons do not reach the file.
  for (int i = 0; i < kBlockSlots && slot < 0; ++i)
    if (eng.block[i].type == 2 && block_related(i, 0)) slot = i;
  if (slot < 0) return -1;
  const std::string name = data_path() + ".KSN";
  const CaissonPart& k = eng.block[slot].caisson;
  Lines l = {"#1", "0", eng.cond.job_name, CFormat("%d", eng.cond.standard),
             CFormat("%1.3f,%1.3f,%1.3f", eng.tide[1].tide_level, eng.tide[0].tide_level,
                     eng.tide[0].rwl),
             CFormat("%d,%1.3f,%1.3f", k.footing_kind, k.gamma[0], k.gamma[1]),
             CFormat("%1.3f,%1.3f,%1.3f", k.width, k.side_wall_across, k.partition_across),
             CFormat("%1.3f,%1.3f,%1.3f", k.length, k.side_wall_along, k.partition_along),
             CFormat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", crown_level_used, k.height, k.place_y,
                     k.bottom_slab, k.haunch_width),
             CFormat("%1.3f,%1.3f,%1.3f", k.footing_width, k.footing_height, k.footing_haunch)};
  // Puts the count and its sizes on one line, such as "3,4.000,4.000,4.000". The clamp on the loop
  // keeps it within the array, and a count of zero or less prints no sizes.
  auto cells = [](int n, const std::array<double, kCells>& size) {
    std::string s = CFormat("%d", n);
    for (int i = 0; i < std::clamp(n, 0, kCells); ++i) s += CFormat(",%1.3f", size[i]);
    return s;
  };
  l.push_back(cells(k.cells_across, k.cell_across));
  l.push_back(cells(k.cells_along, k.cell_along));
  // Clamped before it is printed, so the number written matches the layers that follow, each
  // taking two lines: its name, then its values.
  const int fills = std::clamp(k.fill_count, 0, kFillLayers);
  l.push_back(CFormat("%d", fills));
  for (int i = 0; i < fills; ++i) {
    l.push_back(k.fill_name[i]);
    l.push_back(CFormat("%1.3f,%1.3f,%1.3f,%1.3f", k.fill_thickness[i][0], k.fill_saturated[i],
                        k.fill_wet[i], k.fill_submerged[i]));
  }
  // These two lines are fixed zeros that hold their places, so the reaction lines after them do
  // not move.
  l.push_back(CFormat("%1.3f", 0.0));
  l.push_back(CFormat("%1.3f,%1.3f", 0.0, 0.0));
  l.push_back(reaction_line(bearing_cases[0].reaction[0]));
  l.push_back(reaction_line(bearing_cases[1].reaction[0]));
  l.push_back(CFormat("%1.3f,%1.3f,%1.3f", eng.tide[0].rwl, eng.tide[1].rwl, eng.tide[2].rwl));
  // Nine cases with two lines each make 18 lines whatever is switched on. A case that is off gives
  // two zero lines, and a case with one variant gives zeros for its second. The index skips every
  // fourth case number: tide 1, situation 2 is 6.
  for (int t = 0; t < 3; ++t) {
    for (int s = 0; s < 3; ++s) {
      const int c = 4 * t + s;
      if (eng.cases.case_on[t][s] != 1) {
        l.push_back("0.0,0.0,0.0,0");
        l.push_back("0.0,0.0,0.0,0");
        continue;
      }
      const BearingCase& b = bearing_cases[c];
      l.push_back(reaction_line(b.reaction[0]));
      l.push_back(b.variants == 2 ? reaction_line(b.reaction[1]) : "0.0,0.0,0.0,0");
    }
  }
  write_file(name, kKsnTopic, l);
  return 0;
}

// ---- .KL2 ----------------------------------------------------------------------------------

int clear_kl2_staging() {
  // Both are reset together because kl2_write prints both.
  lblock_detail = LBlockDetailData{};
  lblock_back_top = 0.0;
  return 0;
}

int kl2_prepare() {
  // Must come before the block search, which runs only while d.slot is negative and so relies on
  // the reset value.
  clear_kl2_staging();
  LBlockDetailData& d = lblock_detail;
  // Earth pressure and uplift are taken at this last check point, and the water profile is cut off
  // after it. The reactions, water and backwash are those of tide 0.
  const int p = last_point();
  for (int slot = 0; slot < kBlockSlots && d.slot < 0; ++slot)
    if (eng.block[slot].type == 5 && eng.check_point[p].related[slot] == 1) d.slot = slot;
  // Related only to another check point: the block that set the L-block flag.
  for (int slot = 0; slot < kBlockSlots && d.slot < 0; ++slot)
    if (eng.block[slot].type == 5 && block_related(slot, 0)) d.slot = slot;

  // Only the first list to overflow is kept; kl2_write names it in its message and then writes no
  // file.
  auto note_overflow = [&](const char* list) {
    if (d.overflow.empty()) d.overflow = list;
  };
  for (int s = 0; s < 3; ++s) {
    const EarthPressurePoint& e = earth_cases[s].points[p];
    const int n = std::clamp(e.n_points, 0, kCasePoints);
    int m = 0;
    // n levels bound n - 1 layers, and each pass reads level j + 1, hence the test on j + 1. The
    // second limit guards the arrays held per layer.
    for (int j = 0; j + 1 < n && j < kLayers; ++j) {
      // A layer without thickness would only add two points at the same level.
      if (std::fabs(e.y[j] - e.y[j + 1]) < 0.0001) continue;
      // Unless the mode is 1, the intensity is reduced to its horizontal component by cos(delta +
      // psi), with the angles in degrees. For 15 degrees in total that is 0.9659 before rounding.
      // The factor is rounded first and the product again, so the order affects the last digit.
      const double factor =
          eng.cond.ep_component_mode == 1
              ? 1.0
              : round_unit(std::cos((e.delta[j] + e.psi[j]) * kPi / 180.0), 0.001, kRoundUser);
      // Each layer gives its top and its bottom as separate entries, so a jump between layers
      // survives as two entries at one level. Three layers make six entries.
      for (int end = 0; end < 2; ++end) {
        if (m >= kKl2Entries) {
          note_overflow("土圧強度の点");
          // This leaves only the inner loop; later layers meet the same full list and add nothing.
          break;
        }
        d.earth_level[s][m] = e.y[j + end];
        d.earth_intensity[s][m] = round_unit(factor * e.p[j][end], 0.001, kRoundUser);
        ++m;
      }
    }
    d.earth_points[s] = std::min(m, kKl2Entries);
  }

  const ResidualPressureProfile& w = residual_water_tides[0].profile[0];
  int m = 0;
  for (int i = 0; i < std::clamp(w.count, 0, kResidualSegments); ++i) {
    // Segments belonging to a check point beyond p are left out, and only the remaining ones
    // advance m, so the entries stay contiguous.
    if (w.point[i] > p) continue;
    if (m >= kKl2Entries) {
      note_overflow("残留水圧の点");
      break;
    }
    // One residual water profile serves all three situations, each entry being the top of a
    // segment, which is why all the counts are set to the same m below.
    for (int s = 0; s < 3; ++s) {
      d.water_level[s][m] = w.level_top[i];
      d.water_pressure[s][m] = w.p_top[i];
    }
    ++m;
  }
  d.water_entries.fill(m);

  for (int s = 0; s < 3; ++s) {
    const BaseReaction& r = bearing_cases[s].reaction[0];
    d.reaction[s] = {r.p1, r.p2, r.b_loaded};
  }

  const BackwashWaveTide& bw = backwash_wave_tides[0][1];
  // When the list is full the count stays at the limit and the overflow is noted, so the index
  // cannot pass the end of the arrays.
  auto add_point = [&](double level, double pressure) {
    if (d.backwash_points >= kKl2Entries) {
      note_overflow("引き波波圧の点");
      return;
    }
    d.backwash_level[d.backwash_points] = level;
    d.backwash_pressure[d.backwash_points] = pressure;
    ++d.backwash_points;
  };
  for (int i = 0; i < std::clamp(bw.profile.count, 0, kWaveSegments); ++i) {
    // A top is added only at the start or where the pressure jumps; otherwise the previous bottom
    // already stands for it. Three segments without a jump give four points, and each jump adds
    // one.
    if (i == 0 || std::fabs(bw.profile.p_top[i] - bw.profile.p_bottom[i - 1]) > 0.0001)
      add_point(bw.profile.level_top[i], bw.profile.p_top[i]);
    add_point(bw.profile.level_bottom[i], bw.profile.p_bottom[i]);
  }

  d.uplift_rows = 1;
  d.uplift_intensity = bw.uplift[p].pu;
  if (d.slot >= 0) {
    double x = 0.0, y = 0.0;
    int first = 0, end = 0;
    // The width is measured from the block's first point to the front toe: 0.5 and 4.0 give 3.5.
    // The range is tested first because a block may have no points.
    block_point_range(d.slot, first, end);
    if (end > first) block_point(d.slot, first, x, y);
    d.uplift_width = std::fabs(x - eng.uplift_toes[p].front_x);
  }
  // The "off" flags become switches counted from 1, so 0 is written as 1 and 1 as 2.
  d.uplift_switch = eng.wave.tide[0].wave_uplift_off + 1;
  d.water_switch = eng.wave.tide[0].wave_rwp_off + 1;
  d.tide_name = eng.tide[0].tide_name;
  d.tide_level = eng.tide[0].tide_level;
  return 0;
}

int kl2_write() {
  const std::string name = data_path() + ".KL2";
  highest_lblock_level();
  const LBlockDetailData& d = lblock_detail;
  if (!d.overflow.empty()) {
    // A list the file cannot hold: no file rather than a stale or cut one.
    std::error_code ec;
    // The error code form raises no exception when there is no old file to remove, so the message
    // still appears.
    std::filesystem::remove(name, ec);
    plat::MsgBox(CFormat("%s[%s]は作成しません。\n%sが %d を超えています。", kKl2Topic,
                         name.c_str(), d.overflow.c_str(), kKl2Entries),
                 plat::Buttons::OK, plat::Icon::None, "error");
    // An overflow ends only this file: the step reports 0 and, unlike a failed write, does not
    // stop the run.
    return 0;
  }
  // Without an L-block the dimension lines are filled from a default part, which keeps the layout
  // the same. It is static so that the reference never dangles.
  static const LBlockPart kNoBlock{};
  const LBlockPart& b = d.slot >= 0 ? eng.block[d.slot].lblock : kNoBlock;
  const SurchargeRow& q = eng.surcharge[0];
  Lines l = {eng.cond.job_name, CFormat("%d", eng.cond.standard),
             CFormat("%1.3f,%1.3f,%1.3f", crown_level_used, wall_bottom_level, lblock_back_top),
             CFormat("%1.3f,%1.3f,%1.3f", tide_trial_to, tide_trial_from, eng.tide[0].rwl),
             CFormat("%1.3f,%1.3f,%1.3f", q.sc_value[0], q.sc_value[1], q.sc_value[2]),
             CFormat("%1.3f,%1.3f,%1.3f", eng.cond.water_gamma, eng.cond.backfill_wet,
                     eng.cond.backfill_sub),
             CFormat("%d", b.lshape),
             CFormat("%1.3f,%1.3f,%1.3f", b.total_depth, b.total_height, b.total_width),
             CFormat("%1.3f,%1.3f,%1.3f", b.front_wall, b.bottom_slab, b.rib_thickness)};
  // Both branches write three lines, so everything after them keeps its place. Shape 3 has its rib
  // values on the third line and zeros for the footing; other shapes have them on the first and
  // zeros on the third.
  if (b.lshape == 3) {
    l.push_back(CFormat("0.000,0.000,%1.3f", b.haunch_width));
    l.push_back("0.000,0.000,0.000");
    l.push_back(CFormat("%1.3f,%1.3f", b.rib_top_length, b.rib_back_height));
  } else {
    l.push_back(CFormat("%1.3f,%1.3f,%1.3f", b.rib_top_length, b.rib_back_height, b.haunch_width));
    l.push_back(
        CFormat("%1.3f,%1.3f,%1.3f", b.footing_length, b.footing_height, b.footing_haunch));
    l.push_back("0.000,0.000");
  }
  l.push_back(CFormat("%d", d.earth_points[0]));
  // Situations 0 and 1 share this table, paired by index and using the levels of situation 0. With
  // 6 and 4 points, the last two rows get 0.0 in the third column.
  for (int i = 0; i < d.earth_points[0]; ++i)
    l.push_back(CFormat("%1.3f,%1.3f,%1.3f", d.earth_level[0][i], d.earth_intensity[0][i],
                        i < d.earth_points[1] ? d.earth_intensity[1][i] : 0.0));
  l.push_back(CFormat("%d", d.earth_points[2]));
  for (int i = 0; i < d.earth_points[2]; ++i)
    l.push_back(CFormat("%1.3f,%1.3f", d.earth_level[2][i], d.earth_intensity[2][i]));
  // Situation 1 is not written here; kl2_prepare gave it the same water entries as the other two.
  for (int s : {0, 2}) {
    l.push_back(CFormat("%d", d.water_entries[s]));
    for (int i = 0; i < d.water_entries[s]; ++i)
      l.push_back(CFormat("%1.3f,%1.3f", d.water_level[s][i], d.water_pressure[s][i]));
  }
  for (int s = 0; s < 3; ++s)
    l.push_back(CFormat("%1.3f,%1.3f,%1.3f", d.reaction[s][0], d.reaction[s][1], d.reaction[s][2]));
  l.push_back(CFormat("%d", d.backwash_points));
  for (int i = 0; i < d.backwash_points; ++i)
    l.push_back(CFormat("%1.3f,%1.3f", d.backwash_level[i], d.backwash_pressure[i]));
  l.push_back(CFormat("%d", d.uplift_rows));
  for (int i = 0; i < d.uplift_rows; ++i)
    l.push_back(CFormat("%1.3f,%1.3f", d.uplift_intensity, d.uplift_width));
  l.push_back(CFormat("%d,%d", d.water_switch, d.uplift_switch));
  l.push_back(d.tide_name);
  l.push_back(CFormat("%1.3f", d.tide_level));
  l.push_back(CFormat("%d", b.counterforts));
  l.push_back(CFormat("%1.3f", b.rib_list2[1] + b.rib_thickness));  // the clear spacing + Tf
  write_file(name, kKl2Topic, l);
  return 0;
}

// The names are the keys by which a run calls these steps, and the int argument is ignored.
// Results are passed on, including the -1 of ksn_write. Registration sets no order, so the caller
// must run kl2_prepare ahead of kl2_write.
void add_handover_files(EnginePhases& phases) {
  phases.reports["sin_write"] = [](int) { return sin_write(); };
  phases.reports["ksn_write"] = [](int) { return ksn_write(); };
  phases.reports["kl2_prepare"] = [](int) { return kl2_prepare(); };
  phases.reports["kl2_write"] = [](int) { return kl2_write(); };
}

}  // namespace engine
