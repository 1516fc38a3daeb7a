// REVURI, the trial-wedge calculator: reads REVURI.DAT, turns the failure plane about
// the heel of the wall back in steps of the pitch, weighs each wedge above and below the
// water level and keeps the trial with the largest active earth pressure; then writes
// REVURI.ANS, the result list, the report page REVURI.PDT and its drawing REVURI1.PZK.
// Everything is read from and written to one folder (the current folder of the run).
#pragma once

#include <ctime>
#include <filesystem>

namespace revuri {

// Hand-over and output file names, spelled as REVURI writes them.
inline constexpr const char* kInputFile = "REVURI.DAT";
inline constexpr const char* kAnswerFile = "REVURI.ANS";
inline constexpr const char* kResultListFile = "試行くさび結果一覧.CSV";
inline constexpr const char* kReportFile = "REVURI.PDT";
inline constexpr const char* kDrawingFile = "REVURI1.PZK";

// Table capacities (checked limits).
inline constexpr int kProfileCapacity = 100;  // profile arrays; points 30 to 99 stay (0, 0, 0)
inline constexpr int kProfileRead = 30;       // profile points carried by REVURI.DAT
inline constexpr int kMaxTrials = 1800;
inline constexpr int kMaxVertices = 100;

// The input as read from REVURI.DAT. Frame: origin at the top of the wall back, x into the
// backfill, y upward; point 0 is the heel, point 1 the top of the wall back.
struct WedgeInput {
  double H = 0;          // earth-pressure height (m)
  double B = 0;          // wall bottom width (m), used only in the moment lines
  double alpha = 0;      // wall-back inclination (deg); heel at x = H tan(alpha)
  double delta = 0;      // wall friction angle (deg)
  int delta_option = 0;  // 1: delta is the converted ground angle beta' of each trial
  double phi = 0;        // internal friction angle (deg)
  double gamma = 0;      // unit weight in air (kN/m3)
  double gamma_sub = 0;  // submerged unit weight gamma' (kN/m3)
  double Hw = 0;         // water level above the heel (m); 0 = no water
  double Kh = 0;         // design horizontal seismic coefficient
  double gamma_sat = 0;  // saturated unit weight gamma_t (kN/m3)
  int kh_option = 0;     // 1: the apparent coefficient W'/W * Kh is used
  double pitch = 0;      // step of the failure-plane angle (deg)
  double x[kProfileCapacity] = {};
  double y[kProfileCapacity] = {};
  double q[kProfileCapacity] = {};  // surcharge (kN/m2) on the segment ending at the point
};

struct WedgePolygon {
  double x[kMaxVertices] = {};
  double y[kMaxVertices] = {};
  int count = 0;
};

// One row of the trial table.
struct WedgeTrial {
  double omega = 0;  // failure-plane angle (deg)
  double Pa = 0;     // active earth pressure (kN/m)
  double W = 0;      // weight with gamma' below water (kN/m)
  double W_sat = 0;  // weight with gamma_t below water, W' (kN/m)
  double A1 = 0;     // area above water (m2)
  double A2 = 0;     // area below water (m2)
  double q = 0;      // surcharge resultant (kN/m)
  double k = 0;      // seismic coefficient used
};

// The trial with the largest Pa. All fields 0 until a trial gives Pa > 0.
struct GoverningWedge {
  int row = 0;
  double omega = 0, Pa = 0, Pah = 0, Pav = 0, W = 0, W_sat = 0, k = 0, theta = 0;
  double cx = 0, cy = 0;  // crossing of the failure plane with the ground, not rounded
  int nv = 0;             // wedge vertex count
  WedgePolygon above, below;
  double A1 = 0, A2 = 0, q = 0;
  double delta = 0;  // the delta the trial used
};

// Everything one run holds. Large: allocate once (static or on the heap).
struct WedgeState {
  WedgeInput in;
  // Number of profile points that form the real ground: the points up to the one laid
  // 1000 m out. The (0, 0, 0) fillers after it form no segment.
  int profile_points = 0;
  WedgeTrial trials[kMaxTrials];
  int n = 0;             // rows filled
  int valid_trials = 0;  // trials whose failure plane met the ground
  bool weightless = false;  // the apparent coefficient met a wedge of no weight
  GoverningWedge gov;
};

// --- geometry and rounding -------------------------------------------------------------

// vec_cross: cross product of (x2-x1, y2-y1) with (x4-x3, y4-y3).
double vec_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4);

// rotate_point: turns (px-cx, py-cy) by the factors e (cosine) and f (minus sine), scales
// by s and adds (ox, oy). Returns 0.
int rotate_point(double px, double py, double cx, double cy, double e, double f, double s,
                 double ox, double oy, double& out_x, double& out_y);

// seg_cross: crossing of segment P1P2 with segment P3P4. Returns -1 for parallel lines
// (outputs 0), else bit 0 set when the crossing lies outside P1P2 and bit 1 when outside
// P3P4; the point of the lines' crossing is returned in every non-parallel case.
int seg_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
              double y4, double& out_x, double& out_y);

// wedge_round: value rounded to `digits` decimals; half to even when the remainder lies
// within 0.4999 to 0.5001, else half away from zero.
double wedge_round(double value, double digits);

// shoelace_term: term i of the polygon's area sum, (x[i-1] - x[i+1]) * y[i], rounded to 6
// decimals, the indices wrapping around.
double shoelace_term(const double* x, const double* y, int count, int index);

// rounded_area_centroid: |sum of the shoelace terms| / 2; 0 for fewer than 3 vertices.
double rounded_area_centroid(const double* x, const double* y, int count);

// --- the run -----------------------------------------------------------------------------

// read_wedge_input: fills `in` from REVURI.DAT in `folder`. Returns 0, or 1 after a message
// box: a missing, unreadable or short file, or a value line that is not its number whole by
// the data files' item rule ("nan", "inf", a number beyond the double range, a second sign,
// text after the number, an option that is no whole number, a point short of an item):
// "REVURI.DAT の 8 行目（空中重量 γ）が数値として読めません。".
int read_wedge_input(const std::filesystem::path& folder, WedgeInput& in);

// Checks what the search relies on: every value within kMaxInputMagnitude, a pitch above 0
// that needs at most kMaxTrials trials. Returns 0, or 1 after a message box.
inline constexpr double kMaxInputMagnitude = 1e12;
int check_wedge_input(const WedgeInput& in);

// Number of trials the loop of the search runs for this input's pitch and alpha, counted
// as the search counts them; stops counting past `cap`.
int count_trials(const WedgeInput& in, int cap = kMaxTrials + 1);

// The search over a state whose input is filled: clears the tables and fills the trial
// table and the governing wedge. Returns the number of rows filled. A failure plane that
// meets the ground at the heel under the converted ground angle gives no trial; with the
// apparent coefficient a wedge of no weight gives none either and sets `weightless`.
int search_wedges(WedgeState& s);

// wedge_results_finite: false when a stored trial or the governing wedge holds a value
// that is not finite (inputs so large that the arithmetic overflows).
bool wedge_results_finite(const WedgeState& s);

// write_wedge_answer: REVURI.ANS and the result list. Returns 0, or 1 after a message box.
int write_wedge_answer(const std::filesystem::path& folder, const WedgeState& s);

// write_wedge_drawing: REVURI1.PZK from a copy of the profile. Returns 0, or 1 after a
// message box.
int write_wedge_drawing(const std::filesystem::path& folder, const WedgeState& s);

// write_wedge_report: REVURI.PDT (stamped with `when`, local time) with its drawing.
// Returns 0, or 1 after a message box.
int write_wedge_report(const std::filesystem::path& folder, const WedgeState& s,
                       const std::tm& when);

// trial_wedge: read, check, search, answer, report, all in `folder`. Returns the exit code
// of the run: 0, or 1 after a message box.
int trial_wedge(const std::filesystem::path& folder);

// revuri_main: the program: trial_wedge in the current folder. Returns the exit code.
int revuri_main();

}  // namespace revuri
