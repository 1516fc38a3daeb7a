/*
 * Drives one run of the engine from the program's arguments to its exit code. engine_main puts the
 * file watch and the message service in place, then hands over to run_engine, which reads the
 * condition and setting files, derives the shared run values, tries the optional trials and ends
 * with the main phase sequence and its reports. The calculations themselves come in as callables
 * in EnginePhases and work on the shared tables in eng. The flags defined here carry results
 * between steps, so the order of the steps in run_engine matters. A phase that fails or a file
 * that cannot be written ends the run early through stop_run.
 */
#include "engine_control/run_driver.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/block_points.h"
#include "engine_control/checklist.h"
#include "engine_control/condition_reader.h"
#include "engine_control/outlines.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_files.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine {

int sptrial_mode = 0;
std::string point_label;
int lblock_related = 0;
int caisson_related = 0;
double crown_level_used = 0.0;
// Folded from cases.case_on by derive_run_values: an entry is 1 when at least one case of that
// tide is switched on. report_calls decides from it whether the ordinary report set is written.
std::array<int, 4> tide_any{};
std::array<int, 4> situation_any{};
double tide_trial_from = 0.0, tide_trial_to = 0.0;
double kh_inertia_used = 0.0;
std::array<int, 16> case_order_earth{}, case_order_other{};
// This flag and the next are cleared just before the main run, so closing_messages does not speak
// of what a trial left in them.
int negative_reaction_flag = 0;
int eccentric_position_flag = 0;
int anchor_needed = 0, tsunami_anchor_needed = 0;
double anchor_body_length = 0.0;
int earth_warning_answered = 0;
std::vector<MissingDrawing> missing_drawings;

// ---- Progress -------------------------------------------------------------------------

namespace {
ConsoleProgress console_progress;
// Null selects the console sink. The pointer is not owned here, so a sink that was set must
// outlive its use.
ProgressSink* progress = nullptr;
ProgressSink& sink() {
  if (progress) return *progress;
  return console_progress;
}

// Indexed by the line number given to show_progress; entry 0 is a filler because the phase lines
// count from 1.
const char* const kPhaseLines[12] = {
    "",
    "壁体重量の算定            ",
    "浮力の算定                ",
    "引き波波力の算定          ",
    "土圧の算定                ",
    "残留水圧の算定            ",
    "動水圧の算定              ",
    "壁体上の上載荷重の算定    ",
    "他外力の算定              ",
    "安定検討                  ",
    "支持力の検討              ",
    "帳票作成                  ",
};
}  // namespace

// The position is ignored and trailing blanks are cut. A text of blanks alone prints nothing, so
// the clearing calls of show_progress(0) add no empty lines to the console.
void ConsoleProgress::DrawText(int, int, const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) return;
  std::cout << text.substr(0, end + 1) << std::endl;
}

void set_progress_sink(ProgressSink* s) { progress = s; }

// j counts from 0. With notation 0, j = 2 gives "c点"; otherwise it gives "Sec.3", once
// derive_run_values has set point_label.
std::string check_point_name(int j) {
  if (eng.cond.point_notation == 0) return std::string(1, static_cast<char>('a' + j)) + "点";
  return point_label + std::to_string(j + 1);
}

std::string check_point_phrase(int j) {
  if (eng.cond.point_notation == 0) return "検討点 " + std::string(1, static_cast<char>('a' + j));
  return point_label + std::to_string(j + 1);
}

// The line number selects what is drawn: 0 writes the heading and blanks the status line and all
// eleven phase lines, -1 and -2 write the heading and the trial's tide level or seismic
// coefficient, and 1 to 11 write one phase line. value matters for -1 and -2 only.
int show_progress(int line, double value) {
  ProgressSink& out = sink();
  if (line <= 0) {
    out.DrawText(30, 25, plat::CFormat("処理FILE [%-8s]", eng.cond.title.c_str()));
    out.DrawText(30, 50, plat::CFormat("業務名称 [%-64s]", eng.cond.job_name.c_str()));
  }
  if (line == 0) {
    out.DrawText(30, 75, std::string(40, ' '));
    for (int i = 1; i <= 11; ++i) out.DrawText(50, 75 + 25 * i, std::string(25, ' '));
  } else if (line == -1) {
    out.DrawText(30, 75, plat::CFormat("トライアル 検討潮位 [%+8.3fm ]", value));
  } else if (line == -2) {
    out.DrawText(30, 75, plat::CFormat("設計震度トライアル  震度 [%6.3f ]", value));
  } else if (line >= 1 && line <= 11) {
    out.DrawText(50, 75 + 25 * line, kPhaseLines[line]);
  }
  return 0;
}

// ---- Phase sequences ------------------------------------------------------------------

namespace {

// One phase call: skipped when the routine is not part of this build; a result other
// than 0 stops the run with the phase's name, and so does a file it could not write.
void call(const Phase& phase, const char* name) {
  if (!phase) return;
  if (phase() != 0) {
    stop_run(
        std::string("計算処理 (") + name + ") が正常に終了しませんでした。\n処理を中止します。",
        "error");
  }
  // While the phase runs, the write watcher only records a failure. The stop comes here, after the
  // phase has returned, unless a message box shown by the phase has already brought it out.
  stop_at_failed_write();
}

// The member's name is also the text shown in the stop message, so renaming a member of
// EnginePhases changes what the user reads. The macro has no semicolon of its own, which lets it
// stand in an if/else without braces.
#define PHASE(p, name) call(p.name, #name)

// Steps 1 to 9, the same in all three runs; progress lines only in the main run.
void force_phases(const EnginePhases& p, bool main_run) {
  // In a trial step the phases stay silent, which leaves the heading and trial value drawn by
  // show_progress in view.
  auto line = [&](int n) {
    if (main_run) show_progress(n);
  };
  PHASE(p, calc_wall_weight);
  line(1);
  PHASE(p, calc_buoyancy);
  line(2);
  PHASE(p, calc_backwash);
  line(3);
  PHASE(p, calc_earth_pressure);
  line(4);
  PHASE(p, run_residual_water);
  line(5);
  PHASE(p, calc_dynamic_water);
  line(6);
  PHASE(p, run_surcharge);
  line(7);
  PHASE(p, calc_other_forces);
  line(8);
  PHASE(p, sum_case_forces);
  line(9);
}

}  // namespace

// Runs one trial value through the forces, stability, eccentric load and bearing, then hands the
// step to store_kh_trial. kh is only displayed and passed on here; it is not put into eng, so the
// caller must have set the tables before the call.
int run_kh_trial_step(const EnginePhases& p, int step, double kh) {
  show_progress(-2, kh);
  force_phases(p, false);
  PHASE(p, run_stability);
  // A trial step takes one of the two eccentric load phases, while the main run under method 1
  // runs both.
  if (eng.cond.PartialFactorMethod == 1)
    PHASE(p, eccentric_load_h19);
  else
    PHASE(p, eccentric_load_params);
  PHASE(p, run_bearing);
  if (p.store_kh_trial && p.store_kh_trial(step, kh) != 0)
    stop_run("計算処理 (store_kh_trial) が正常に終了しませんでした。\n処理を中止します。");
  return 0;
}

// Like the seismic step but without an eccentric load phase. level is likewise only displayed and
// stored, so the tide tables must already hold it.
int run_tide_trial_step(const EnginePhases& p, int step, double level) {
  show_progress(-1, level);
  force_phases(p, false);
  PHASE(p, run_stability);
  PHASE(p, run_bearing);
  if (p.store_tide_trial && p.store_tide_trial(step, level) != 0)
    stop_run("計算処理 (store_tide_trial) が正常に終了しませんでした。\n処理を中止します。");
  return 0;
}

int run_main_phases(const EnginePhases& p) {
  show_progress(0);
  force_phases(p, true);
  // Method 2 has a stability phase of its own in the main run; the trial steps use run_stability
  // whatever the method.
  if (eng.cond.PartialFactorMethod == 2)
    PHASE(p, run_stability_h30);
  else
    PHASE(p, run_stability);
  // Under method 1 this runs first and eccentric_load_params follows it; under the other methods
  // only the latter runs.
  if (eng.cond.PartialFactorMethod == 1) PHASE(p, eccentric_load_h19);
  PHASE(p, eccentric_load_params);
  PHASE(p, run_bearing);
  show_progress(10);
  show_progress(11);
  PHASE(p, run_infill);
  if (eng.tsunami.tsunami_sw == 1) PHASE(p, run_tsunami);
  PHASE(p, anchor_select);
  // Reports come last, after the infill, tsunami and anchor phases have returned.
  dispatch_reports(p);
  return 0;
}

#undef PHASE

// ---- Report set -------------------------------------------------------------------------

std::vector<ReportCall> report_calls() {
  // Only the list is built here; dispatch_reports makes the calls in this order. With no tide in
  // use and the tsunami switch on, it holds just the three tsunami writers and anchorsel_pdt.
  std::vector<ReportCall> calls;
  auto add = [&](const char* writer, int method = 0) { calls.push_back({writer, method}); };
  const int method = eng.cond.PartialFactorMethod;
  const bool sf_too = eng.cond.sf_reports_too == 1;
  bool ordinary = false;
  for (int t : tide_any) ordinary = ordinary || t == 1;

  if (ordinary) {
    for (const char* w :
         {"weight_csv", "point_weight_csv", "jijyu_pdt", "furyoku_pdt", "wave_csv", "haatsu_pdt",
          "earth_csv", "doatsu_pdt", "residual_water_csv", "zansui_pdt", "dosui_pdt",
          "dynamic_water_csv", "surcharge_csv", "jskajyu_pdt", "other_force_csv", "gairyoku_pdt",
          "write_case_force_csv", "write_point_result_csv"})
      add(w);
    if (eng.anchor.anchor_sw == 1) {
      add("anchor_pdt");
      add("anchor_csv");
    }
    // Method 0 gives shousa_sf_pdt alone, method 1 or 2 gives shousa_pdt, and sf_reports_too adds
    // shousa_sf_pdt after it.
    if (method >= 1) add("shousa_pdt");
    if (method < 1 || sf_too) add("shousa_sf_pdt");
    for (const char* w : {"hensin_pdt", "uragome_pdt", "infill_check_txt", "snaka_pdt",
                          "bearing_csv", "shiji_pdt", "write_result_file", "write_bearing_table"})
      add(w);
    for (const char* list : {"keka_pdt", "kekb_pdt"}) {
      // The fourth letter of the writer's name tells the two summaries apart, so a renamed writer
      // would pick the wrong switch.
      bool on = list[3] == 'a' ? eng.cond.summary_figure == 1 : eng.cond.summary_table == 1;
      if (!on) continue;
      if (method != 0) {
        // With method 2 and sf_too the same writer is listed twice, first with 2 and then with 0.
        add(list, method);
        if (sf_too) add(list, 0);
      } else {
        add(list, 0);
      }
    }
    add("skjkn_pdt");
    add("sin_write");
    if (caisson_related == 1) add("ksn_write");
    if (lblock_related == 1) {
      add("kl2_prepare");
      add("kl2_write");
    }
    add("ktwaku_pdt");
  }
  if (eng.tsunami.tsunami_sw == 1) {
    add("write_tsunami_result_file");
    add("tsunami_csv");
    // The number passed here is no method: it is 1 when the ordinary reports precede the tsunami
    // pages and 0 when they do not.
    add("tsunami_pdts", ordinary ? 1 : 0);
  }
  add("anchorsel_pdt");
  return calls;
}

int dispatch_reports(const EnginePhases& phases) {
  for (const ReportCall& c : report_calls()) {
    auto it = phases.reports.find(c.writer);
    // A name with no callable behind it is passed over, so a build may leave writers out.
    if (it != phases.reports.end() && it->second) it->second(c.method);
    // A file the writer could not make ends the report set there.
    stop_at_failed_write();
  }
  return 0;
}

// ---- Files of the run -------------------------------------------------------------------

const std::array<const char*, 43> kPreviousRunFiles = {
    "00CHKLST.PDT",   "00SKJKN.PDT",    "01DOATSU.PDT", "02ZANSUI.PDT",  "03HAATSU.PDT",
    "03JIJYU.PDT",    "04FURYOKU.PDT",  "05DOSUI.PDT",  "06JSKAJYU.PDT", "07GAIRYOKU.PDT",
    "07SHOUSA.PDT",   "08SHOUSA.PDT",   "09HENSIN.PDT", "11SHIJI.PDT",   "12KEKA.PDT",
    "12KEKB.PDT",     "13KEKA.PDT",     "13KEKB.PDT",   "14SUBERIL.PDT", "16HSKKJ.PDT",
    "19SNAKA.PDT",    "20KTWAKU.PDT",   "23TRIALG.PDT", "00SKJKN.PZA",   "00SKJKNS.PZA",
    "01DOATSU.PZA",   "01JSKAJY.PZA",   "02ZANSUI.PZA", "03HAATSU.PZA",  "03JIJYU.PZA",
    "04FURYOKUA.PZA", "04FURYOKUB.PZA", "05DOSUI.PZA",  "11SHIJI.PZA",   "12KEKA.PZA",
    "12KEKB.PZA",     "14SUBERIL.PZA",  "16HSKKJ.PZA",  "19SNAKA.PZA",   "23TRIALG.PZA",
    // the safety-factor companions of the summaries under a partial-factor run
    "12KEKA_SF.PDT",  "12KEKA_SF.PZA",  "12KEKB_SF.PDT",
};

// The names are relative to the working directory, and an error in removing one does not stop the
// run. It has to come before the first page writer, checklist_make, or it could delete pages of
// the current run.
int delete_previous_reports() {
  for (const char* name : kPreviousRunFiles) {
    std::error_code ec;
    plat::RemoveFile(name, ec);  // a file that is not there is skipped
  }
  return 0;
}

// Writes the partial factors as three heading lines, eighteen factor rows, nine groups and two
// ground rows. The number beside each label is the row in eng.psf.f; the printed order differs
// from the table's, as row 11 comes after row 15.
int write_psf_csv() {
  static const struct {
    const char* label;
    int row;
  } kRows[18] = {{",摩擦係数", 0},      {",水平土圧", 1},        {",鉛直土圧", 2},
                 {",潮位 L.W.L.", 3},   {",潮位 H.W.L.", 4},     {",潮位 任意", 5},
                 {",潮位 予備", 6},     {",自重 鉄筋C", 7},      {",自重 無筋C", 8},
                 {",自重 中詰砂", 9},   {",自重 その他", 10},    {",照査用震度", 12},
                 {",動水圧", 13},       {",上載荷重慣性力", 14}, {",上載荷重", 15},
                 {",構造解析係数", 11}, {",引き波波力", 16},     {",負の揚圧力", 17}};
  const H19BearingFactors& h = eng.h19;
  // Groups without a bearing factor of their own point here and print as 0.000.
  const std::array<double, 4> none{};
  const struct {
    const char* label;
    const std::array<double, 4>* v;
  } kGroups[9] = {
      {",上載荷重 q", &h.gamma_q},  {",水平土圧 Ph", &none},   {",照査用震度 Kh", &none},
      {",残留水位 RWL", &none},     {",引き波波圧 pn", &none}, {",分割片重量w'", &h.gamma_w},
      {",tanφ'", &h.gamma_tan_phi}, {",粘着力c'", &h.gamma_c}, {",構造解析係数γa", &h.gamma_a}};

  std::vector<std::string> lines;
  lines.push_back("");
  lines.push_back(",,,常時,,,,地震時,,,,引波時");
  lines.push_back(
      ",,特性値,滑  動,転  倒,平均値,支持力,滑  動,転  倒,平均値,支持力,滑  動,転  "
      "倒,平均値,支持力");
  for (const auto& r : kRows) {
    std::string l = r.label;
    // Thirteen columns: one characteristic value, then four checks for each of three situations.
    // Column 0 is the one derive_run_values sets to 1.0 under method 0, so that must run first.
    for (int c = 0; c <= 12; ++c) l += plat::CFormat(",%1.3f", eng.psf.f[r.row][c]);
    lines.push_back(l);
  }
  lines.push_back("");
  auto group = [&](const char* label, const std::array<double, 4>& v) {
    // Only the first three of the four values are written.
    lines.push_back(std::string(label) + plat::CFormat(",%1.3f,%1.3f,%1.3f", v[0], v[1], v[2]));
  };
  for (const auto& g : kGroups) group(g.label, *g.v);
  lines.push_back("");
  group(",砂質土地盤のγR", h.gamma_r_sandy);
  group(",粘性土地盤のγR", h.gamma_r_clayey);

  // If the watcher has recorded the failure, RunMessageService shows that message in place of this
  // box and ends the run.
  if (!plat::WriteAllLines("PSF.CSV", lines, kRunFileMode))
    plat::MsgBox("PSF.CSV が作成できません。", plat::Buttons::OK, plat::Icon::Exclamation, "error");
  return 0;
}

std::string missing_drawings_note() {
  if (missing_drawings.empty()) return {};
  std::string s = "次のブロックの寸法図(DXF)を作成できませんでした。";
  // Slots count from 0 and are shown from 1, so slot 0 reads as ブロック1.
  for (const MissingDrawing& d : missing_drawings)
    s += "\nブロック" + std::to_string(d.slot + 1) + " [" + d.file + "]";
  return s;
}

void closing_messages() {
  // The limit is exclusive: a body of exactly 10.0 raises no box.
  if (eng.anchor.anchor_sw == 1 && (anchor_needed == 1 || tsunami_anchor_needed == 1) &&
      anchor_body_length > 10.0) {
    plat::MsgBox("アンカー体長が10mを超えました。\n削孔径を変更するなどの対策が必要となります。",
                 plat::Buttons::OK, plat::Icon::Exclamation, "Warning");
  }
  const char* kTitle = "支持力・偏心傾斜荷重";
  // A resultant outside the base forms no reaction and no load: the box says so, as the
  // pages do.
  if (eccentric_position_flag == 1 && eng.cond.reaction_negative_e == 0) {
    // With reaction_negative_e at 0, a resultant behind the heel is an exclamation with the shared
    // warning text; with another setting it becomes the critical box below.
    std::string text = kBehindHeelWarning[0];
    text += "\n";
    text += kBehindHeelWarning[1];
    text += "\n";
    plat::MsgBox(text, plat::Buttons::OK, plat::Icon::Exclamation, kTitle);
  } else if (eccentric_position_flag == 1) {
    plat::MsgBox(
        "偏心位置が堤体後趾より後に位置する結果となりました。\n底面反力、偏心傾斜荷重("
        "載荷重、載荷幅)を算定できません。\nデータを確認して下さい。\n",
        plat::Buttons::OK, plat::Icon::Critical, kTitle);
  } else if (eccentric_position_flag == 2) {
    plat::MsgBox(
        "偏心位置が堤体前趾より前に位置する結果となりました。\n底面反力、偏心傾斜荷重("
        "載荷重、載荷幅)を算定できません。\nデータを確認して下さい。\n",
        plat::Buttons::OK, plat::Icon::Critical, kTitle);
  }
  // A drawing that could not be made is named where the run ends; the dimension trial's
  // many runs say nothing of it.
  const std::string drawings = sptrial_mode == 0 ? missing_drawings_note() : std::string();
  // The normal-end box needs both flags clear and a run outside the dimension trial. Missing
  // drawings do not withhold it but are added to its text.
  if (negative_reaction_flag == 0 && eccentric_position_flag == 0 && sptrial_mode == 0) {
    if (drawings.empty())
      plat::MsgBox("安定計算 正常終了しました。", plat::Buttons::OK, plat::Icon::None, "END");
    else
      plat::MsgBox("安定計算 正常終了しました。\n\n" + drawings, plat::Buttons::OK,
                   plat::Icon::Exclamation, "END");
  } else if (!drawings.empty()) {
    // Reached when a flag has withheld the normal-end box, so that the drawings are still named.
    plat::MsgBox(drawings, plat::Buttons::OK, plat::Icon::Exclamation, "寸法図");
  }
}

// ---- The run ------------------------------------------------------------------------------

namespace {

// Steps 4 and 8 to 14: the values the driver derives beside the tables.
void derive_run_values() {
  crown_level_used = eng.cond.crown_level;
  point_label = "Sec.";
  // The working positions start again from the input ones, which stay unchanged.
  for (auto& p : eng.check_point) {
    p.pos_x = p.pos_x_in;
    p.pos_y = p.pos_y_in;
  }
  lblock_related = 0;
  caisson_related = 0;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    for (int p = 0; p < eng.check_points_in_use(); ++p) {
      // Only blocks tied to a check point in use count: a block of type 5 or 2 that none of them
      // refers to leaves its flag at 0, and its reports are not listed.
      if (eng.check_point[p].related[slot] != 1) continue;
      if (eng.block[slot].type == 5) lblock_related = 1;
      if (eng.block[slot].type == 2) caisson_related = 1;
    }
  }
  if (eng.cond.PartialFactorMethod == 0)
    for (auto& row : eng.psf.f) row[0] = 1.0;
  for (int i = 0; i < 4; ++i) {
    tide_any[i] = 0;
    situation_any[i] = 0;
  }
  // Each case that is on marks both its tide and its situation: case_on[1][2] alone sets
  // tide_any[1] and situation_any[2].
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s)
      if (eng.cases.case_on[t][s] == 1) {
        tide_any[t] = 1;
        situation_any[s] = 1;
      }
  tide_trial_to = eng.tide[1].tide_level;
  tide_trial_from = eng.tide[0].tide_level;
  kh_inertia_used = eng.cond.kh[2];
  // Both orders start as the identity, each case in its own place.
  for (int i = 0; i < 16; ++i) case_order_earth[i] = case_order_other[i] = i;
}

}  // namespace

int run_engine(const EnginePhases& phases) {
  // 1-3. The tables from the condition file, then the anchor catalogue.
  clear_block_tables();
  // Everything below reads the tables this fills, so it must stay ahead of the outlines, the
  // setting files and the derived values.
  read_condition_file();
  // The close of the condition file: the block outlines, then the water-line ends
  // from them, both before the setting files can widen a rounding.
  make_block_outlines();
  find_water_line_ends(engine_block_points());
  anchor_cat_read();
  // 5. The setting files, after the condition file: roundings made while it and the
  // catalogue were read are never widened.
  read_setting_files();
  // 6. One date-and-time stamp for every page of the run.
  run_stamp = take_run_stamp();
  pdt_header_name = eng.cond.title;
  // 7, 9. The earth-pressure work areas and the wall's lowest level.
  alloc_point_work();
  lowest_block_level();
  // 4, 8, 10-14. Derived values (the point work areas and the lowest block level come
  // with the block point access).
  derive_run_values();
  // 15. The previous run's report pages.
  delete_previous_reports();
  // 16. The input check list pages and texts (checklist_make).
  checklist_make();
  stop_at_failed_write();
  // 17.
  write_psf_csv();
  stop_at_failed_write();
  // 18-19. The seismic-coefficient trial.
  earth_warning_answered = 0;
  // The switch comes from KH_TRIAL.CAL, so read_setting_files must have run. The box further down
  // reports a flag left by the trial, before the main run clears it.
  if (engine_settings.kh_trial_switch == 1) {
    if (phases.kh_trial && phases.kh_trial(phases) != 0)
      stop_run("設計震度トライアルが正常に終了しませんでした。\n処理を中止します。");
    if (negative_reaction_flag == 1)
      plat::MsgBox("底面反力値がマイナスとなるケースがありました。", plat::Buttons::OK,
                   plat::Icon::None, "error");
  }
  // 20-21. The tide-level trial (it decides from its switch and restores what it changes).
  earth_warning_answered = 0;
  if (phases.tide_trial && phases.tide_trial(phases) != 0)
    stop_run("潮位トライアルが正常に終了しませんでした。\n処理を中止します。");
  // 22-23. The main run, ending with the report set.
  negative_reaction_flag = 0;
  eccentric_position_flag = 0;
  earth_warning_answered = 0;
  // Drawings noted up to now are dropped, so the closing message names only those the main run
  // could not make.
  missing_drawings.clear();
  run_main_phases(phases);
  // 24.
  stop_at_failed_write();
  closing_messages();
  return 0;
}

// ---- Entry --------------------------------------------------------------------------------

bool is_sptrial(const std::vector<std::string>& args) {
  std::string line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ' ';
    line += args[i];
  }
  // The arguments are joined by blanks and must match exactly: a second argument or lower case
  // letters make this an ordinary run.
  return line == "SPTRIAL";
}

bool display_available() {
  // A variable that is set but empty counts as not set.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  // The offscreen platform rules out a display even when DISPLAY is set.
  if (qpa != nullptr && std::string(qpa) == "offscreen") return false;
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int engine_main(const std::vector<std::string>& args, const EnginePhases& phases) {
  // Every file of the run is watched: a figure that is no number is never written, and
  // the first write that fails is the run's stop.
  watch_run_files();
  EngineStop end;
  std::string fault;
  {
    // The wrapper says a recorded write failure ahead of any other box. It lasts for this block
    // only, so the internal-error box below goes to the service that was there before.
    RunMessageService messages(plat::Messages());
    plat::ScopedMessageService run_boxes(messages);
    try {
      // Set before run_engine because closing_messages reads it.
      sptrial_mode = is_sptrial(args) ? 1 : 0;
      run_engine(phases);
      mode_flg_exit(0);
    } catch (const EngineStop& stop) {
      end = stop;
    } catch (const std::exception& e) {
      // The text is kept and shown after the block has closed; -1 is the code handed on for such a
      // fault.
      fault = e.what();
      end = EngineStop{-1, true};
    }
  }
  if (!fault.empty()) {
    // A fault of the program itself: said as such, and the run counts as stopped.
    plat::MsgBox(
        std::string("計算中に内部エラーが発生しました。\n") + fault + "\n処理を中止します。",
        plat::Buttons::OK, plat::Icon::Critical, "error");
  }
  // The watch is lifted only after finish_process, so whatever that writes is still checked.
  const int code = finish_process(end);
  unwatch_run_files();
  return code;
}

}  // namespace engine
