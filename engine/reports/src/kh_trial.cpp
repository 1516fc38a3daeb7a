// The seismic-coefficient trial: every active case at every coefficient of KH_TRIAL.CAL;
// per tide level the level-1 earthquake case's results, <data path>_KhTrl.CSV and
// VXMKHBSP.DAT (the side file of the slope-stability export).
#include <cmath>
#include <string>

#include "engine_checks/bearing.h"
#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_reports/trials.h"
#include "platform/cp932.h"
#include "platform/message.h"

namespace engine {

// Repeats the calculation while the seismic coefficient moves from a first to a last value, then
// writes two result files. The trial loop sizes this shared table and overwrites the coefficients
// in the global conditions for each step. Storing a step copies the global case results into its
// row, so it has to happen while they still belong to that step. The writers read the rows back
// and rely on k, which must be set before they run.
KhTrialTable kh_trial_table;

namespace {

using plat::CFormat;

int points() { return eng.check_points_in_use(); }
// Index 1 within a tide is the earthquake case, the same one store_kh_trial addresses as t * 4 +
// 1.
bool earthquake_on(int t) { return eng.cases.case_on[t][1] == 1; }

void open_or_stop(plat::TextWriter& out, const std::string& file) {
  if (!out.Open(file, kRunFileMode))
    stop_run(CFormat("トライアル結果ファイル[%s] がオープンできません。\n", file.c_str()));
}
void commit_or_stop(plat::TextWriter& out, const std::string& file) {
  if (!out.Commit())
    stop_run(CFormat("トライアル結果ファイル[%s] がオープンできません。\n", file.c_str()));
}

// Writes one tide level as up to two CSV blocks, without and with the wall surcharge, one row per
// step. Heads and values must keep the same number of commas, or the columns shift.
void write_tide_block(plat::TextWriter& out, int t) {
  const EngineConditions& c = eng.cond;
  const int m = points(), k = kh_trial_table.k;
  const bool stab = c.stability_with_wall_surcharge == 1, bear = c.bearing_with_wall_surcharge == 1;
  out.WriteLine(CFormat("%s %1.3fm", eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level));
  for (int v = 0; v < 2; ++v) {
    // The second block is dropped only when neither check uses the surcharge. If just one does,
    // the other's columns stay empty.
    if (v == 1 && !stab && !bear) continue;
    out.WriteLine(v == 0 ? "壁体上の上載荷重考慮しない場合" : "壁体上の上載荷重考慮した場合");
    if (m > 1) {
      std::string line;
      for (int j = 0; j < m; ++j) line += CFormat(",%c点,", 'a' + j);
      // These ten commas span a gap, p1, p2, b, a gap, H, q, x, B and a last gap, so that the
      // point letters land above the sums.
      line += ",,,,,,,,,,";
      for (int j = 0; j < m; ++j) line += CFormat(",%c点,,,", 'a' + j);
      out.WriteLine(line);
    }
    std::string heads = "震度";
    for (int j = 0; j < m; ++j) heads += ",滑動,転倒";
    heads += ",,p1,p2,b,";
    heads += ",H,q,x,B,";
    for (int j = 0; j < m; ++j) heads += ",V,H,MV,MH";
    out.WriteLine(heads);
    for (int r = 0; r < k; ++r) {
      const KhTrialStep& s = kh_trial_table.tide[t][r];
      std::string line = CFormat("%1.3f", s.trial_kh);
      for (int j = 0; j < m; ++j)
        line += v == 1 && !stab ? ",," : CFormat(",%1.3f,%1.3f", s.sliding[j][v], s.overturning[j][v]);
      const bool no_bearing = v == 1 && !bear;
      // The four bare commas replace a gap and three values, which keeps the later columns in
      // place.
      line += no_bearing ? ",,,," : CFormat(",,%1.3f,%1.3f,%1.3f", s.p1[v], s.p2[v], s.b[v]);
      line += ",";
      line += no_bearing ? ",,,,"
                         : CFormat(",%1.3f,%1.3f,%1.3f,%1.3f", s.ecc_h[v], s.ecc_q[v], s.ecc_x[v],
                                   s.ecc_b[v]);
      line += ",";
      for (int j = 0; j < m; ++j)
        line += CFormat(",%1.3f,%1.3f,%1.3f,%1.3f", s.sum_v[j][v], s.sum_h[j][v], s.sum_mv[j][v],
                        s.sum_mh[j][v]);
      out.WriteLine(line);
    }
  }
  out.WriteLine("");
}

// Refuses a step that cannot lead from the first coefficient to the last.
bool usable_step(double from, double to, double step) {
  // Equal ends need no step, so even a zero step is accepted; kh_trial then runs once.
  if (std::fabs(to - from) < 0.0001) return true;
  // The product is positive only if the step points towards the end: from 0.10 to 0.20 with -0.02
  // it is -0.002 and is refused.
  return std::fabs(step) > 0.0001 && (to - from) * step > 0.0;
}

}  // namespace

// Copies the earthquake results of each tide in use into row step. The row must already exist, as
// the table is sized by kh_trial; an index outside it stops the run.
int store_kh_trial(int step, double kh) {
  for (int t = 0; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    std::vector<KhTrialStep>& table = kh_trial_table.tide[t];
    if (step < 0 || step >= static_cast<int>(table.size()))
      stop_run("設計震度トライアルの計算結果の記録が足りません。\n処理を中止します。");
    KhTrialStep& r = table[step];
    r = KhTrialStep{};
    r.trial_kh = kh;
    const int c = t * 4 + 1;
    const StabilityCase& sc = stability_cases[c];
    const bool h19 = eng.cond.PartialFactorMethod == 1;
    // Under H19 the sliding fields and sums are those of the sliding group, the
    // overturning ones those of the overturning group.
    const int gs = h19 ? 1 : 0, go = h19 ? 2 : 0;
    for (int j = 0; j < points(); ++j) {
      const PointForceSums& f = sc.sums[j];
      const PointCheckResults& k = sc.checks[j];
      for (int v = 0; v < 2; ++v) {
        r.sliding[j][v] = k.f_slide[gs][v];
        r.overturning[j][v] = k.f_over[go][v];
        r.sum_h[j][v] = f.sum_h[gs][v];
        r.sum_v[j][v] = f.sum_v[gs][v];
        r.sum_mh[j][v] = f.sum_mh[go][v];
        r.sum_mv[j][v] = f.sum_mv[go][v];
      }
    }
    const BearingCase& bc = bearing_cases[c];
    for (int v = 0; v < 2; ++v) {
      r.p1[v] = bc.reaction[v].p1;
      r.p2[v] = bc.reaction[v].p2;
      r.b[v] = bc.reaction[v].b_loaded;
      if (h19) {
        const EccentricLoadH19& h = sc.eccentric_h19[v];
        r.ecc_h[v] = h.hd;
        r.ecc_q[v] = h.qd;
        // H19 supplies the doubled width, so it is halved for the column that otherwise takes x2.
        r.ecc_x[v] = h.two_b_used / 2.0;
        r.ecc_b[v] = h.width;
      } else {
        const EccentricLoadParams& p = sc.eccentric_params[v];
        r.ecc_h[v] = p.h;
        r.ecc_q[v] = p.q;
        r.ecc_x[v] = p.reaction.x2;
        r.ecc_b[v] = p.reaction.width;
      }
    }
  }
  return 0;
}

int write_kh_trial() {
  const std::optional<std::string> path = read_dt_path();
  if (!path) stop_run("データパスファイル (DT_PATH) がオープンできません。");
  const std::string file = *path + "_KhTrl.CSV";
  plat::TextWriter out;
  open_or_stop(out, file);
  for (int t = 0; t < 4; ++t)
    if (earthquake_on(t)) write_tide_block(out, t);
  commit_or_stop(out, file);
  write_kh_bearing();
  return 0;
}

// Each block opens with tide, variant and row count, so exactly k lines have to follow it.
int write_kh_bearing() {
  plat::TextWriter out;
  open_or_stop(out, kKhBearingFile);
  const int k = kh_trial_table.k;
  for (int t = 0; t < 4; ++t) {
    if (!earthquake_on(t)) continue;
    for (int v = 0; v < 2; ++v) {
      if (v == 1 && eng.cond.bearing_with_wall_surcharge != 1) continue;
      out.WriteLine(CFormat("%d,%d,%d", t, v, k));
      for (int r = 0; r < k; ++r) {
        const KhTrialStep& s = kh_trial_table.tide[t][r];
        // A row without a usable width is still written, with flag 0 and zeros, which keeps the
        // announced count true.
        if (s.ecc_x[v] >= 0.0001)
          out.WriteLine(CFormat("%1.3f,1,%1.3f,%1.3f,%1.3f,%1.3f", s.trial_kh, s.ecc_h[v],
                                s.ecc_q[v], s.ecc_x[v], s.ecc_b[v]));
        else
          out.WriteLine(CFormat("%1.3f,0,0.000,0.000,0.000,0.000", s.trial_kh));
      }
    }
  }
  commit_or_stop(out, kKhBearingFile);
  return 0;
}

// Refuses an unusable step before anything is changed. Otherwise it runs all steps, writes the
// files and puts the original coefficients back.
int kh_trial(const EnginePhases& phases) {
  const EngineSettings& k = engine_settings;
  const double from = k.kh_trial_from, to = k.kh_trial_to, step = k.kh_trial_step;
  if (!usable_step(from, to, step)) {
    plat::MsgBox("設計震度トライアルの震度の刻みが正しくありません。\n設計震度トライアルは行いません。",
                 plat::Buttons::OK, plat::Icon::Exclamation, "error");
    return 0;
  }
  // The loop overwrites these three entries, so they are saved for the restore at the end.
  const double kh0 = eng.cond.kh[0], kh2 = eng.cond.kh[2], kh3 = eng.cond.kh[3];
  negative_reaction_flag = 0;
  const bool one_step = std::fabs(to - from) < 0.0001;
  // The extra 2 covers the starting value and a shortened last step: 0.10 to 0.20 by 0.03 gives 3
  // + 2 = 5 rows, for 0.10, 0.13, 0.16, 0.19 and 0.20. When the step divides the range evenly, a
  // row may stay unused.
  const double count = one_step ? 1.0 : std::trunc((to - from) / step) + 2.0;
  if (count > kTrialStepLimit) stop_run("Kh_TRS のエリアを確保できません(main)");
  for (auto& table : kh_trial_table.tide)
    table.assign(static_cast<std::size_t>(count), KhTrialStep{});
  kh_trial_table.k = 0;
  double kh = from;
  int n = 0;
  for (;;) {
    // An overshoot is pulled back to the end value, for rising and falling trials alike, so the
    // last step lands on it and the loop ends.
    if (step > 0.0001 && kh > to) kh = to;
    if (step <= 0.0001 && kh < to) kh = to;
    eng.cond.kh[0] = eng.cond.kh[2] = eng.cond.kh[3] = kh;
    kh_inertia_used = kh;
    run_kh_trial_step(phases, n, kh);
    ++n;
    if (std::fabs(kh - to) < 0.0001) break;
    kh += step;
  }
  // Only the steps actually run are counted, and this must precede the writing, which takes its
  // row count from here.
  kh_trial_table.k = n;
  write_kh_trial();
  eng.cond.kh[0] = kh0;
  eng.cond.kh[2] = kh2;
  eng.cond.kh[3] = kh3;
  kh_inertia_used = kh2;
  return 0;
}

}  // namespace engine
