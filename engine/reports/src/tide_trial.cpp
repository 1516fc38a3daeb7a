// The tide-level trial: tide level 0 at every level from L.W.L. to H.W.L., persistent and
// level-1 earthquake, anchors off; its three tables and the graph page.
#include <cmath>
#include <string>

#include "engine_checks/bearing.h"
#include "engine_control/page_writer.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_reports/trials.h"
#include "platform/cp932.h"
#include "platform/message.h"

namespace engine {

// Sized by tide_trial, filled one step at a time by store_tide_trial, then read by the table
// writers and the graph page. Its k is the number of steps really run, which can be smaller than
// steps.size().
TideTrialTable tide_trial_table;

namespace {

using plat::CFormat;

int points() { return eng.check_points_in_use(); }
// Clamped at both ends: a negative count gives no sections, and a count above kGroundSections
// cannot carry the section loop past that limit.
int sections() { return std::min(std::max(eng.ground_count, 0), kGroundSections); }

// What the trial overwrites, restored afterwards.
struct TideTrialSaved {
  CaseGrid cases;
  std::array<int, 4> tide_any{}, situation_any{};
  double from = 0.0, to = 0.0, kh_inertia = 0.0;
  std::array<int, 16> order_earth{}, order_other{};
  std::array<double, 4> level{}, rwl{};
  int anchor_sw = 0;

  // Must be called before tide_trial clears the anchor switch and trial_cases rewrites the case
  // grid, or the trial's own settings would be what is put back. The engine:: prefix is needed
  // where a member has the same name as the global.
  static TideTrialSaved take() {
    TideTrialSaved s;
    s.cases = eng.cases;
    s.tide_any = engine::tide_any;
    s.situation_any = engine::situation_any;
    s.from = tide_trial_from;
    s.to = tide_trial_to;
    s.kh_inertia = kh_inertia_used;
    s.order_earth = case_order_earth;
    s.order_other = case_order_other;
    for (int t = 0; t < 4; ++t) {
      s.level[t] = eng.tide[t].tide_level;
      s.rwl[t] = eng.tide[t].rwl;
    }
    s.anchor_sw = eng.anchor.anchor_sw;
    return s;
  }
  // Needed on each return path after take(), including the one where the tide range gives no
  // steps.
  void restore() const {
    eng.cases = cases;
    engine::tide_any = tide_any;
    engine::situation_any = situation_any;
    tide_trial_from = from;
    tide_trial_to = to;
    kh_inertia_used = kh_inertia;
    case_order_earth = order_earth;
    case_order_other = order_other;
    for (int t = 0; t < 4; ++t) {
      eng.tide[t].tide_level = level[t];
      eng.tide[t].rwl = rwl[t];
    }
    eng.anchor.anchor_sw = anchor_sw;
  }
};

// Tide level 0 alone, persistent and level-1 earthquake.
void trial_cases() {
  for (auto& row : eng.cases.case_on) row.fill(0);
  eng.cases.case_on[0][0] = 1;
  eng.cases.case_on[0][1] = 1;
  // These flags have to agree with the grid above: entry 0 is the only tide level on, and
  // situations 0 and 1 are the two that store_tide_trial later reads as s.
  tide_any = {1, 0, 0, 0};
  situation_any = {1, 1, 0, 0};
}

std::string data_path_or_stop() {
  // The dereference below relies on stop_run not returning when the path is absent.
  const std::optional<std::string> path = read_dt_path();
  if (!path) stop_run("データパスファイル (DT_PATH) がオープンできません。");
  return *path;
}

// Opens one of the trial's files; one that cannot be created stops the run.
void open_or_stop(plat::TextWriter& out, const std::string& file) {
  if (!out.Open(file, kRunFileMode))
    stop_run(CFormat("トライアル結果用ファイル (%s) がオープンできません。", file.c_str()));
}
void commit_or_stop(plat::TextWriter& out, const std::string& file) {
  if (!out.Commit())
    stop_run(CFormat("トライアル結果用ファイル (%s) がオープンできません。", file.c_str()));
}

// The upper layer's capacity and the lower layer's by the ground type.
void section_values(TideTrialStep& r, int s, int v, int g, const BearingCase& bc) {
  const SandBearing& sand = bc.sand[v][g];
  const ClayBearing& clay = bc.clay[v][g];
  const ScpBearing& scp = bc.scp[v][g];
  const RockBearing& rock = bc.rock[v][g];
  auto upper = [&](double p1, double p2, double b, double qa) {
    r.bp1[s][v][g] = p1;
    r.bp2[s][v][g] = p2;
    r.bb[s][v][g] = b;
    r.qa[s][v][g] = qa;
  };
  auto lower = [&](double p1, double p2, double b, double qa) {
    r.bp1b[s][v][g] = p1;
    r.bp2b[s][v][g] = p2;
    r.bbb[s][v][g] = b;
    r.qab[s][v][g] = qa;
  };
  // Types 2 and 4 have two layers and fill both sets; the other types leave the lower set at the
  // zeros store_tide_trial put there. The two-layer types must stay the same as in
  // two_layer_first_section, which decides whether the lower columns are printed.
  switch (eng.ground[g].ground_type) {
    case 1: upper(sand.p1s, sand.p2s, sand.b_spread, sand.qa); break;
    case 2:
      upper(sand.p1s, sand.p2s, sand.b_spread, sand.qa);
      lower(clay.p1s, clay.p2s, clay.b_spread, clay.qa);
      break;
    case 3: upper(clay.p1s, clay.p2s, clay.b_spread, clay.qa); break;
    case 4:
      upper(sand.p1s, sand.p2s, sand.b_spread, sand.qa);
      lower(scp.p1s, scp.p2s, scp.b_spread, scp.qa);
      break;
    case 5: upper(scp.p1s, scp.p2s, scp.b_spread, scp.qa); break;
    // Rock passes a fixed 0 for qa, so its column prints 0.000 beside real pressures and width.
    case 6: upper(rock.p1s, rock.p2s, rock.b_spread, 0.0); break;
    default: break;  // no capacity: qa and qab 0
  }
}

// ---- The tables --------------------------------------------------------------------------

using StepValue = double (*)(const TideTrialStep&, int s, int j, int v);

// ",%1.3f" of every step.
std::string per_step(int k, int s, int j, int v, StepValue value) {
  // Each value brings its own leading comma, so the result can be appended straight to a row
  // label. For two steps with 1.25 and 1.5 it is ",1.250,1.500".
  std::string line;
  for (int r = 0; r < k; ++r)
    line += CFormat(",%1.3f", value(tide_trial_table.steps[r], s, j, v));
  return line;
}

bool two_layer_first_section() {
  // Only section 0 is looked at, since the bearing columns of the tables show that section alone;
  // without any section the type is 0 and the answer is false.
  const int type = eng.ground_count >= 1 ? eng.ground[0].ground_type : 0;
  return type == 2 || type == 4;
}

// The table lies on its side: each quantity is a row and each step a column. steps[0] is read
// straight away, so k must be at least 1, which write_tide_trial checks.
void write_trh(const std::string& file, int k) {
  plat::TextWriter out;
  open_or_stop(out, file);
  const TideTrialStep& first = tide_trial_table.steps[0];
  const EngineConditions& c = eng.cond;
  // Three commas put the value in the fourth column, where the first step's values also start: the
  // other labels fill three columns and per_step adds the comma before its first value.
  out.WriteLine(CFormat("H.W.L.,,,%1.3f", first.hwl));
  out.WriteLine(CFormat("L.W.L.,,,%1.3f", first.lwl));
  out.WriteLine("検討潮位,," + per_step(k, 0, 0, 0, [](const TideTrialStep& r, int, int, int) {
                  return r.level;
                }));
  out.WriteLine("R.W.L.,," + per_step(k, 0, 0, 0, [](const TideTrialStep& r, int, int, int) {
                  return r.level_rwl;
                }));
  out.WriteLine("");
  struct Row {
    const char* label;
    StepValue value;
  };
// The accessors capture nothing, which is what lets them convert to the plain function pointer
// StepValue. FORCE ignores the variant because a step keeps those forces once per point; VARIANT
// picks the value without (0) or with (1) wall surcharge.
#define FORCE(name, field) \
  Row { name, [](const TideTrialStep& r, int s, int j, int) { return r.field[s][j]; } }
#define VARIANT(name, field) \
  Row { name, [](const TideTrialStep& r, int s, int j, int v) { return r.field[s][j][v]; } }
  const Row kForces[] = {FORCE(",,PH", ph), FORCE(",,MPH", mph), FORCE(",,PV", pv),
                         FORCE(",,MPV", mpv), FORCE(",,Pw", pw),  FORCE(",,MPw", mpw),
                         FORCE(",,W", w),     FORCE(",,MW", mw),  FORCE(",,Wf", wf),
                         FORCE(",,MWf", mwf)};
  const Row kSeismic[] = {FORCE(",,WH", wh), FORCE(",,MWH", mwh)};
  const Row kDynamic[] = {FORCE(",,Pdw", pdw), FORCE(",,MPdw", mpdw)};
  const Row kTotals[] = {VARIANT(",,∑H", sum_h), VARIANT(",,∑V", sum_v), VARIANT(",,∑MH", sum_mh),
                         VARIANT(",,∑MV", sum_mv)};
  const Row kReaction[] = {
      {",,P1", [](const TideTrialStep& r, int s, int, int v) { return r.p1[s][v]; }},
      {",,P2", [](const TideTrialStep& r, int s, int, int v) { return r.p2[s][v]; }},
      {",,b", [](const TideTrialStep& r, int s, int, int v) { return r.b[s][v]; }}};
#undef FORCE
#undef VARIANT
  for (int s = 0; s < 2; ++s) {
    // The situation's name opens its first row.
    std::string lead = s == 0 ? "常  時" : "地震時";
    if (s == 1) out.WriteLine("");
    for (int v = 0; v < 2; ++v) {
      // Variant 1 has two separate switches: this one governs the rows per check point, the
      // bearing switch further down governs the base reaction rows. Either block can therefore
      // appear without the other.
      if (v == 1 && c.stability_with_wall_surcharge != 1) continue;
      for (int j = 0; j < points(); ++j) {
        out.WriteLine(lead + CFormat(",検討点 %c,滑動", 'a' + j) +
                      per_step(k, s, j, v, [](const TideTrialStep& r, int s, int j, int v) {
                        return r.sliding[s][j][v];
                      }));
        // Cleared after its first use so that the situation's name stands on one row only and the
        // rows below keep that column empty.
        lead.clear();
        out.WriteLine(",,転倒" + per_step(k, s, j, v, [](const TideTrialStep& r, int s, int j, int v) {
                        return r.overturning[s][j][v];
                      }));
        for (const Row& row : kForces) out.WriteLine(row.label + per_step(k, s, j, v, row.value));
        if (s == 1)
          for (const Row& row : kSeismic)
            out.WriteLine(row.label + per_step(k, s, j, v, row.value));
        if (s == 1 && c.seismic_dwp_sw == 1)
          for (const Row& row : kDynamic)
            out.WriteLine(row.label + per_step(k, s, j, v, row.value));
        for (const Row& row : kTotals) out.WriteLine(row.label + per_step(k, s, j, v, row.value));
      }
      out.WriteLine("");
    }
    for (int v = 0; v < 2; ++v) {
      if (v == 1 && c.bearing_with_wall_surcharge != 1) continue;
      // The reaction belongs to the whole base and not to a check point, so the point index passed
      // is a 0 that these accessors ignore.
      for (const Row& row : kReaction)
        out.WriteLine(lead + row.label + per_step(k, s, 0, v, row.value));
      lead.clear();
      out.WriteLine("");
    }
  }
  commit_or_stop(out, file);
}

// Gives 0, 4 or 8 values. The number must match bearing_cols in write_trv, which makes the same
// choice, or the columns after it would shift.
std::string bearing_heading_values(const TideTrialStep& r, int s, int v) {
  if (eng.ground_count < 1) return "";
  std::string line = CFormat(",%1.3f,%1.3f,%1.3f,%1.3f", r.bp1[s][v][0], r.bp2[s][v][0],
                             r.bb[s][v][0], r.qa[s][v][0]);
  if (two_layer_first_section())
    line += CFormat(",%1.3f,%1.3f,%1.3f,%1.3f", r.bp1b[s][v][0], r.bp2b[s][v][0], r.bbb[s][v][0],
                    r.qab[s][v][0]);
  return line;
}

// Here each step is a row, in one block per situation. The heading strings are built from the same
// switches as the data rows, so a new column has to be added to both.
void write_trv(const std::string& file, int k) {
  plat::TextWriter out;
  open_or_stop(out, file);
  const EngineConditions& c = eng.cond;
  const int m = points();
  const bool stab = c.stability_with_wall_surcharge == 1, bear = c.bearing_with_wall_surcharge == 1;
  const bool ground = eng.ground_count >= 1, two = two_layer_first_section();
  std::string point_heads, factor_heads;
  for (int j = 0; j < m; ++j) {
    point_heads += CFormat(",検討点 %c,", 'a' + j);
    factor_heads += ",滑動,転倒";
  }
  // The commas pad the heading to the width of its values: 8 columns for two layers, 4 for one,
  // none without a ground section.
  const std::string bearing_head = ground ? (two ? ",支持力,,,,,,," : ",支持力,,,") : "";
  const std::string bearing_cols =
      ground ? (two ? ",P1',P2',b',qa,P1',P2',b',qa" : ",P1',P2',b',qa") : "";
  for (int s = 0; s < 2; ++s) {
    out.WriteLine(s == 0 ? "常  時" : "地震時");
    if (stab || bear) {
      // The commas run over the columns of variant 0. With two points and no ground section there
      // are 2 levels, 4 factors and 3 reaction values, so 9 commas lead to column 10, where the
      // surcharge columns begin.
      std::string line = ",,上載荷重を考慮しない場合,,";
      for (int j = 1; j < m; ++j) line += ",,";
      line += ",,,";
      if (ground) line += two ? ",,,,,,,," : ",,,,";
      if (stab) line += "上載荷重を考慮する場合";
      if (bear) line += "上載荷重を考慮する場合";
      out.WriteLine(line);
    }
    std::string heads = "," + point_heads + ",壁体底面反力,," + bearing_head;
    if (stab) heads += point_heads;
    if (bear) heads += ",壁体底面反力,," + bearing_head;
    out.WriteLine(heads);
    std::string cols = "検討潮位,R.W.L." + factor_heads + ",Ｐ1,Ｐ2,ｂ" + bearing_cols;
    if (stab) cols += factor_heads;
    if (bear) cols += ",Ｐ1,Ｐ2,ｂ" + bearing_cols;
    out.WriteLine(cols);
    for (int r = 0; r < k; ++r) {
      const TideTrialStep& t = tide_trial_table.steps[r];
      std::string line = CFormat("%1.3f,%1.3f", t.level, t.level_rwl);
      auto factors = [&](int v) {
        for (int j = 0; j < m; ++j)
          line += CFormat(",%1.3f,%1.3f", t.sliding[s][j][v], t.overturning[s][j][v]);
      };
      auto reaction = [&](int v) {
        line += CFormat(",%1.3f,%1.3f,%1.3f", t.p1[s][v], t.p2[s][v], t.b[s][v]);
        line += bearing_heading_values(t, s, v);
      };
      // This order has to follow the headings above: factors and reaction without surcharge, then
      // the factors with it, then the reaction with it.
      factors(0);
      reaction(0);
      if (stab) factors(1);
      if (bear) reaction(1);
      out.WriteLine(line);
    }
    out.WriteLine("");
  }
  commit_or_stop(out, file);
}

// The counts and switches come first because the row width depends on them: 2 + 2m + 3 fields,
// plus 2m for stability and 3 for bearing with surcharge. With m = 2 and both switches on that is
// 16. The k rows of the persistent situation are followed directly by the k earthquake rows.
void write_tr_res(int k) {
  plat::TextWriter out;
  open_or_stop(out, kTideTrialResultFile);
  const EngineConditions& c = eng.cond;
  const int m = points();
  out.WriteLine(CFormat("%d", k));
  out.WriteLine(CFormat("%d", m));
  // The bearing switch is written first here, although in the rows the stability values come
  // before the bearing ones.
  out.WriteLine(CFormat("%d,%d", c.bearing_with_wall_surcharge, c.stability_with_wall_surcharge));
  for (int s = 0; s < 2; ++s) {
    for (int r = 0; r < k; ++r) {
      const TideTrialStep& t = tide_trial_table.steps[r];
      std::string line = CFormat("%1.3f,%1.3f", t.level, t.level_rwl);
      for (int j = 0; j < m; ++j)
        line += CFormat(",%1.3f,%1.3f", t.sliding[s][j][0], t.overturning[s][j][0]);
      line += CFormat(",%1.3f,%1.3f,%1.3f", t.p1[s][0], t.p2[s][0], t.b[s][0]);
      if (c.stability_with_wall_surcharge == 1)
        for (int j = 0; j < m; ++j)
          line += CFormat(",%1.3f,%1.3f", t.sliding[s][j][1], t.overturning[s][j][1]);
      if (c.bearing_with_wall_surcharge == 1)
        line += CFormat(",%1.3f,%1.3f,%1.3f", t.p1[s][1], t.p2[s][1], t.b[s][1]);
      out.WriteLine(line);
    }
  }
  commit_or_stop(out, kTideTrialResultFile);
}

}  // namespace

// Copies the results now held in the stability and bearing cases into one step. The table must
// already be sized; an index outside it stops the run.
int store_tide_trial(int step, double level) {
  if (step < 0 || step >= static_cast<int>(tide_trial_table.steps.size()))
    stop_run("潮位トライアルの計算結果の記録が足りません。\n処理を中止します。");
  TideTrialStep& r = tide_trial_table.steps[step];
  // Clears what an earlier run left, so that unused points, sections and lower layers read as 0.
  r = TideTrialStep{};
  r.level = level;
  r.level_rwl = eng.tide[0].rwl;
  r.hwl = tide_trial_to;
  r.lwl = tide_trial_from;
  for (int s = 0; s < 2; ++s) {
    const StabilityCase& sc = stability_cases[s];
    for (int j = 0; j < points(); ++j) {
      const PointForceSums& f = sc.sums[j];
      const PointCheckResults& k = sc.checks[j];
      for (int v = 0; v < 2; ++v) {
        r.sliding[s][j][v] = k.f_slide[0][v];
        r.overturning[s][j][v] = k.f_over[0][v];
        // The flag is kept beside the factor because the number alone cannot show that the check
        // was not made. The graph turns a flagged factor into a gap in its curve.
        r.sliding_omitted[s][j][v] = judge_not_made(k.judge_slide[0][v]);
        r.overturning_omitted[s][j][v] = judge_not_made(k.judge_over[0][v]);
        r.sum_h[s][j][v] = f.sum_h[0][v];
        r.sum_v[s][j][v] = f.sum_v[0][v];
        r.sum_mh[s][j][v] = f.sum_mh[0][v];
        r.sum_mv[s][j][v] = f.sum_mv[0][v];
      }
      r.ph[s][j] = f.ph[0];
      r.pv[s][j] = f.pv[0];
      r.pw[s][j] = f.pw[0];
      r.w[s][j] = f.wv[0];
      r.wh[s][j] = f.wh[0];
      r.wf[s][j] = f.wf[0];
      r.pdw[s][j] = f.pdw[0];
      r.mph[s][j] = f.m_ph[0];
      r.mpv[s][j] = f.m_pv[0];
      r.mpw[s][j] = f.m_pw[0];
      r.mw[s][j] = f.m_wv[0];
      r.mwh[s][j] = f.m_wh[0];
      r.mwf[s][j] = f.m_wf[0];
      r.mpdw[s][j] = f.m_pdw[0];
    }
    const BearingCase& bc = bearing_cases[s];
    for (int v = 0; v < 2; ++v) {
      r.p1[s][v] = bc.reaction[v].p1;
      r.p2[s][v] = bc.reaction[v].p2;
      r.b[s][v] = bc.reaction[v].b_loaded;
      for (int g = 0; g < sections(); ++g) section_values(r, s, v, g, bc);
    }
  }
  return 0;
}

int write_tide_trial(int k) {
  // An empty or oversized k writes no file and still returns 0. Past this point steps[0] exists
  // and each index below k is valid.
  if (k < 1 || k > static_cast<int>(tide_trial_table.steps.size())) return 0;
  const std::string path = data_path_or_stop();
  write_trh(path + "_TRH.CSV", k);
  write_trv(path + "_TRV.CSV", k);
  write_tr_res(k);
  return 0;
}

int tide_trial(const EnginePhases& phases) {
  if (eng.cond.tide_trial_sw != 1) return 0;
  const double pitch = eng.cond.tide_trial_pitch;
  // Written as a negation so that a NaN pitch is refused as well. The bound equals the tolerance
  // of the loop's end test, so a step is always longer than that tolerance.
  if (!(pitch > 0.0001)) {
    plat::MsgBox("潮位トライアルの刻み幅が正しくありません。\n潮位トライアルは行いません。",
                 plat::Buttons::OK, plat::Icon::Exclamation, "error");
    return 0;
  }
  const TideTrialSaved saved = TideTrialSaved::take();
  eng.anchor.anchor_sw = 0;
  trial_cases();
  const double lwl = tide_trial_from, hwl = tide_trial_to;
  // An upper bound for the steps, with room for both ends. From 0 to 1.8 by 0.5 gives trunc(3.6) +
  // 2 = 5, all used (0, 0.5, 1.0, 1.5, 1.8); from 0 to 2.0 it gives 6, of which 5 are used.
  const double count = std::trunc((hwl - lwl) / pitch) + 2.0;
  // True when H.W.L. lies two or more pitches below L.W.L., or when the quotient is NaN. A smaller
  // inversion passes and gives a single step at H.W.L.
  if (!(count >= 1.0)) {
    saved.restore();
    return 0;
  }
  // The table is bounded like the trial table of PLOX_V6 that shows it.
  if (count > kTrialStepLimit) stop_run("TRS のエリアを確保できません(main)");
  tide_trial_table.steps.assign(static_cast<std::size_t>(count), TideTrialStep{});
  tide_trial_table.k = 0;
  double level = lwl;
  int step = 0;
  for (;;) {
    // Pulls the last step back onto H.W.L., as from 2.0 to 1.8 in the example above; this also
    // makes sure that the end test is met.
    if (level > hwl) level = hwl;
    eng.tide[0].tide_level = level;
    // The residual level stands a third of the remaining height above the tide. With H.W.L. 1.8,
    // tide 0 gives 0.6 and tide 1.5 gives 1.6; at H.W.L. both are equal. It must be set before the
    // step is stored, because store_tide_trial reads it from here.
    eng.tide[0].rwl = round_unit(level + (hwl - level) * 1.0 / 3.0, 0.01, kRoundUser);
    run_tide_trial_step(phases, step, level);
    ++step;
    // Compared with a tolerance because level is a running sum: a total a hair short of H.W.L.
    // would otherwise add a second, nearly equal step.
    if (std::fabs(level - hwl) < 0.0001) break;
    level += pitch;
  }
  // Must be set before the graph is written: the graph takes its number of steps from k and draws
  // nothing while it is 0.
  tide_trial_table.k = step;
  write_tide_trial(step);
  write_trial_graph();
  saved.restore();
  return 0;
}

// Hooks the tide-level and kh trials into the phase table. tide_trial gets that table back as its
// argument and hands it on to each step's run.
void add_trial_phases(EnginePhases& phases) {
  phases.tide_trial = [](const EnginePhases& p) { return tide_trial(p); };
  phases.store_tide_trial = [](int step, double level) { return store_tide_trial(step, level); };
  phases.kh_trial = [](const EnginePhases& p) { return kh_trial(p); };
  phases.store_kh_trial = [](int step, double kh) { return store_kh_trial(step, kh); };
}

}  // namespace engine
