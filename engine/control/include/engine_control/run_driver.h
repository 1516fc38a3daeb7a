// The run driver of ZEKCAL: reads the condition file, the anchor catalogue and the
// setting files, takes the run stamp, deletes the previous run's report pages, writes
// PSF.CSV, runs the trials and then the calculation phases in their fixed order, the
// report set, and last the closing messages. Progress lines go to a ProgressSink (the
// progress window, or standard output without a display).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// ---- Values owned by the driver (static, read by the phases) ----------------------

extern int sptrial_mode;                       // 1 when the command line is exactly "SPTRIAL"
extern std::string point_label;                // "Sec."
extern int lblock_related;                     // an L-shaped block is related to some check point
extern int caisson_related;                    // a caisson is related to some check point
extern double crown_level_used;                // the crown level the phases use
extern std::array<int, 4> tide_any;            // per tide level: some case on
extern std::array<int, 4> situation_any;       // per situation: some case on
extern double tide_trial_from, tide_trial_to;  // L.W.L. and H.W.L.
extern double kh_inertia_used;                 // kh[2]
extern std::array<int, 16> case_order_earth, case_order_other;

// How messages name check point j by the notation switch: check_point_name "a点" or
// "Sec.1" (point_label and j + 1); check_point_phrase "検討点 a" or "Sec.1", where a
// message puts 検討点 before the letter.
std::string check_point_name(int j);
std::string check_point_phrase(int j);

// Set by the phases, read at the end (closing messages) and cleared between runs.
extern int negative_reaction_flag;   // a negative base reaction in some case
extern int eccentric_position_flag;  // 0 none, 1 behind the heel, 2 in front of the toe
extern int anchor_needed, tsunami_anchor_needed;
extern double anchor_body_length;  // m
extern int earth_warning_answered;
// The DXF files of the dimension drawings that could not be made, with their block slots.
struct MissingDrawing {
  int slot;
  std::string file;
};
extern std::vector<MissingDrawing> missing_drawings;
// The closing note naming them ("" when every drawing was made).
std::string missing_drawings_note();

// ---- Progress -----------------------------------------------------------------------

// Receives the progress lines: each text with the window position (pixels) of its
// top-left corner. A later text at the same position replaces the earlier one.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void DrawText(int x, int y, const std::string& text) = 0;
};

// Prints every text that is not blank on standard output, one per line.
class ConsoleProgress : public ProgressSink {
 public:
  void DrawText(int x, int y, const std::string& text) override;
};

// Draws nothing (SPTRIAL runs, tests).
class NullProgress : public ProgressSink {
 public:
  void DrawText(int, int, const std::string&) override {}
};

// The sink show_progress draws on (not owned; nullptr restores standard output).
void set_progress_sink(ProgressSink* sink);

// show_progress: line 0 header (and blanks over the phase lines), 1-11 phase lines,
// -1 tide-trial line with the level, -2 seismic-trial line with the coefficient.
// Returns 0.
int show_progress(int line, double value = 0.0);

// ---- Phases ---------------------------------------------------------------------------

// A calculation phase: returns 0 when it has finished; a phase that cannot go on
// stops the run itself. A non-zero result stops the run naming the phase.
using Phase = std::function<int()>;

// The routines the driver calls, by their names; a routine not yet set is skipped.
struct EnginePhases {
  Phase calc_wall_weight, calc_buoyancy, calc_backwash, calc_earth_pressure, run_residual_water,
      calc_dynamic_water, run_surcharge, calc_other_forces, sum_case_forces, run_stability,
      run_stability_h30, eccentric_load_h19, eccentric_load_params, run_bearing, run_infill,
      run_tsunami, anchor_select;
  // The trial bookkeeping after each step: step number and coefficient or level.
  std::function<int(int step, double value)> store_kh_trial, store_tide_trial;
  // The two trials (they loop over their coefficients or levels and call
  // run_kh_trial_step / run_tide_trial_step); each gets the whole phase set.
  std::function<int(const EnginePhases&)> kh_trial, tide_trial;
  // The report writers of the report set by name ("weight_csv", "keka_pdt", ...); the
  // argument is the design method for keka_pdt and kekb_pdt, 0 otherwise.
  std::map<std::string, std::function<int(int method)>> reports;
};

// run_engine: the whole run in its fixed order. Returns 0 when complete; every stop
// inside it ends the run instead (EngineStop).
int run_engine(const EnginePhases& phases);

// The phase sequences of one coefficient of the seismic-coefficient trial, one level
// of the tide-level trial, and the main run.
int run_kh_trial_step(const EnginePhases& phases, int step, double kh);
int run_tide_trial_step(const EnginePhases& phases, int step, double level);
int run_main_phases(const EnginePhases& phases);

// ---- Report set -----------------------------------------------------------------------

struct ReportCall {
  std::string writer;
  int method = 0;
};
// The writers of the report set in their fixed order, each under its condition, from
// the switches and flags set before it runs.
std::vector<ReportCall> report_calls();
// dispatch_reports: calls the writers of report_calls() that are set. Returns 0.
int dispatch_reports(const EnginePhases& phases);

// ---- Files of the run -----------------------------------------------------------------

// The report pages and drawings of the previous run, deleted at the start (fixed
// names, not those of PDT_NO.DAT).
extern const std::array<const char*, 43> kPreviousRunFiles;
int delete_previous_reports();

// write_psf_csv: PSF.CSV with the partial factors of the run. Returns 0; a file that
// cannot be written shows a box and the run goes on.
int write_psf_csv();

// The closing messages after the report set.
void closing_messages();
// The two sentences of the closing box of a resultant behind the heel under the uniform
// reaction ("偏心量 e<0 の場合の反力" 0), which the pages also print beside that reaction.
inline constexpr std::array<const char*, 2> kBehindHeelWarning = {
    "偏心位置が底面幅より後に位置する結果となりました。",
    "等分布として底面反力、偏心傾斜の載荷重を計算していますが値を確認して下さい。"};

// ---- Entry ------------------------------------------------------------------------------

// True when the command line (the arguments joined by one blank) is exactly "SPTRIAL".
bool is_sptrial(const std::vector<std::string>& args);

// True when a display can show the progress window: DISPLAY or WAYLAND_DISPLAY set and
// QT_QPA_PLATFORM not "offscreen".
bool display_available();

// The engine's main: sptrial_mode from the arguments, run_engine, mode_flg_exit(0); a
// stop ends here with its exit code after mode.flg is written. Returns the exit code.
int engine_main(const std::vector<std::string>& args, const EnginePhases& phases);

}  // namespace engine
