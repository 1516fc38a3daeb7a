// The two trials of a run and their files: the tide-level trial (every level from L.W.L.
// to H.W.L. at a pitch; TR_RES.CSV, <data path>_TRH.CSV, <data path>_TRV.CSV and the
// graph page nnTRIALG) and the seismic-coefficient trial (every coefficient of
// KH_TRIAL.CAL; <data path>_KhTrl.CSV and VXMKHBSP.DAT). The loops call the driver's
// trial step sequences; the store routines copy what each step's phases left.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"

namespace engine {

// The most records a trial table holds (the rows PLOX_V6's trial table can show); a
// trial that needs more stops as one whose table cannot be allocated.
inline constexpr double kTrialStepLimit = 16000.0;

// ---- Tide-level trial -----------------------------------------------------------------

// [situation 0 persistent, 1 level-1 earthquake][check point][variant] and so on.
template <typename T>
using PerSituationPoint = std::array<std::array<T, kCheckPoints>, 2>;
using PointVariantValues = PerSituationPoint<std::array<double, 2>>;
using SituationVariantValues = std::array<std::array<double, 2>, 2>;
using SectionValues = std::array<std::array<std::array<double, kGroundSections>, 2>, 2>;

struct TideTrialStep {
  double level = 0.0, level_rwl = 0.0, hwl = 0.0, lwl = 0.0;
  PointVariantValues sliding{}, overturning{};
  // A factor of a step whose action was zero or less was not computed (its 0 stays in
  // the files, the graph leaves it out).
  PerSituationPoint<std::array<bool, 2>> sliding_omitted{}, overturning_omitted{};
  PerSituationPoint<double> ph{}, pv{}, pw{}, w{}, wh{}, wf{}, pdw{};
  PerSituationPoint<double> mph{}, mpv{}, mpw{}, mw{}, mwh{}, mwf{}, mpdw{};
  PointVariantValues sum_h{}, sum_v{}, sum_mh{}, sum_mv{};
  SituationVariantValues p1{}, p2{}, b{};
  SectionValues bp1{}, bp2{}, bb{}, qa{};      // the (upper) layer of section g
  SectionValues bp1b{}, bp2b{}, bbb{}, qab{};  // the lower layer of a two-layer ground
};

// The n records allocated for the trial and the count k filled; kept to the end of the
// process (the graph reads them).
struct TideTrialTable {
  std::vector<TideTrialStep> steps;  // size n
  int k = 0;
};
extern TideTrialTable tide_trial_table;

inline constexpr const char* kTideTrialResultFile = "TR_RES.CSV";

// tide_trial: the whole trial (save, loop over the levels through run_tide_trial_step,
// files, graph, restore). Runs only when the switch is 1; a pitch of 0.0001 or less is
// refused with a box and the run goes on. Returns 0.
int tide_trial(const EnginePhases& phases);
// store_tide_trial: fills record step from the phases just run; a step beyond the table
// stops the run. Returns 0.
int store_tide_trial(int step, double level);
// write_tide_trial: TR_RES.CSV, <data path>_TRH.CSV and <data path>_TRV.CSV of the first
// k records; a file that cannot be created stops the run. Returns 0.
int write_tide_trial(int k);

// ---- Seismic-coefficient trial ----------------------------------------------------------

struct KhTrialStep {
  double trial_kh = 0.0;
  std::array<std::array<double, 2>, kCheckPoints> sliding{}, overturning{};
  std::array<std::array<double, 2>, kCheckPoints> sum_h{}, sum_v{}, sum_mh{}, sum_mv{};
  std::array<double, 2> p1{}, p2{}, b{};
  std::array<double, 2> ecc_h{}, ecc_q{}, ecc_x{}, ecc_b{};
};

// One array of n records per tide level, and the count k filled.
struct KhTrialTable {
  std::array<std::vector<KhTrialStep>, 4> tide;
  int k = 0;
};
extern KhTrialTable kh_trial_table;

inline constexpr const char* kKhBearingFile = "VXMKHBSP.DAT";

// kh_trial: the whole trial over the coefficients of KH_TRIAL.CAL (save, loop through
// run_kh_trial_step, files, restore). A step of 0.0001 or less in size, or one whose
// sign does not lead from the first coefficient to the last, is refused with a box and
// the run goes on; equal coefficients give one step. Returns 0.
int kh_trial(const EnginePhases& phases);
int store_kh_trial(int step, double kh);
// write_kh_trial: <data path>_KhTrl.CSV, then write_kh_bearing (VXMKHBSP.DAT); a file
// that cannot be created stops the run. Return 0.
int write_kh_trial();
int write_kh_bearing();

// ---- Trial result graph -------------------------------------------------------------------

struct TrialGraphAxis {
  double top = 0.0, bottom = 0.0, step = 0.0;
  int divisions = 0;
  double scale = 0.0;
};
// Axis 0 sliding (lower), 1 overturning (upper), 2 tide level (vertical).
extern std::array<TrialGraphAxis, 3> trial_graph_axes;

// The step search of one axis over [low, high]: steps of 1, 2, 2.5 and 5 times a power of
// ten from 0.1 with 3 to 5 divisions; level_axis takes floor/ceil bounds. False when no
// step up to 10^12 fits or a bound is not finite (the axis is then left as it was).
bool trial_axis_step(double largest, double smallest, bool level_axis, double length,
                     TrialGraphAxis& axis);

// write_trial_graph: nnTRIALG.PDT and nnTRIALG.PZA (page-number entry 24) of the tide
// trial table; a file that cannot be created is skipped with the page writer's box.
int write_trial_graph();
void write_trial_drawing(int j, PageWriter& page, int v, DrawingWriter& drawing);
void trial_graph_frame(int j, DrawingWriter& drawing, int v);
// trial_graph_scale: the three axes of point j and variant v; false when the values give
// no usable range (frame and ticks are then drawn without curves).
bool trial_graph_scale(int j, int v);
void trial_graph_ticks(DrawingWriter& drawing);
void trial_graph_curves(int j, DrawingWriter& drawing, int v);

// add_trial_phases: the two trial loops and their store routines on the driver's hooks.
void add_trial_phases(EnginePhases& phases);

}  // namespace engine
