// VXMRES.DAT and VXMHSK.DAT: the verdicts and the eccentric inclined loads of every
// active case, in the line order PLOX_V6 reads them (no version number: the reader
// relies on the order alone).
#include "engine_reports/result_files.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "engine_checks/bearing.h"
#include "engine_checks/infill.h"
#include "engine_control/page_writer.h"
#include "platform/cp932.h"
#include "platform/message.h"

namespace engine {

namespace {

using plat::CFormat;

int points() { return eng.check_points_in_use(); }
// Clamped to the table size, since case_block uses every value below this to index the ground
// table and the bearing results.
int sections() { return std::min(std::max(eng.ground_count, 0), kGroundSections); }
// A case number is tide * 4 + column, so case 6 is tide 1, column 2. A stored value other than 1
// counts as off.
bool active(int c) { return eng.cases.case_on[c / 4][c % 4] == 1; }

// The head line of both files: eight "%4d," and the quoted title.
std::string int_head(const std::array<int, 8>& v) {
  // Every number carries its own trailing comma, so the title can follow directly as the ninth
  // item.
  std::string line;
  for (int x : v) line += CFormat("%4d,", x);
  return line + quoted_item(eng.cond.title);
}

// One result line: "%8.3f" values and, when given, "%4d" codes.
std::string values_line(std::initializer_list<double> values) {
  // The empty test leaves out the comma before the first value. The width of 8 is a minimum:
  // 123456.789 takes ten characters, so the commas separate the values and not the column
  // positions.
  std::string line;
  for (double x : values) {
    if (!line.empty()) line += ',';
    line += CFormat("%8.3f", x);
  }
  return line;
}

// A ground group: face level, qa, P1', P2', b' at that face.
std::string group(double level, double qa, double p1, double p2, double b) {
  return values_line({level, qa, p1, p2, b});
}
// The same text that group() gives for five zeros; it must follow any change to the format in
// values_line.
const std::string kZeroGroup = "   0.000,   0.000,   0.000,   0.000,   0.000";

// The foundation line of section s and variant v. A section of a type outside 1-6 still
// gets its line (type digit 0, zeros), so the reader keeps two lines per section.
std::string foundation_line(const BearingCase& bc, int v, int s) {
  // Each line has 17 items: the type digit (type less 1), three groups of five values and the
  // verdict code. The first group holds sand or rock, the second clay, the third the scp values; a
  // group that does not apply is zeros, so items keep their positions for every type.
  const int type = eng.ground[s].ground_type;
  const SectionLevels& lv = bc.levels[v][s];
  const SandBearing& sb = bc.sand[v][s];
  const ClayBearing& cb = bc.clay[v][s];
  const ScpBearing& sc = bc.scp[v][s];
  const RockBearing& rb = bc.rock[v][s];
  const std::string sand = group(lv.first_plane, sb.qa, sb.p1s, sb.p2s, sb.b_spread);
  // The level is a parameter because the same result stands at the second plane under sand (types
  // 2 and 4) and at the first plane when there is no sand above it (types 3 and 5).
  auto clay = [&](double level) { return group(level, cb.qa, cb.p1s, cb.p2s, cb.b_spread); };
  auto scp = [&](double level) { return group(level, sc.qa, sc.p1s, sc.p2s, sc.b_spread); };
  std::string line;
  switch (type) {
    case 1: line = "0," + sand + "," + kZeroGroup + "," + kZeroGroup; break;
    case 2: line = "1," + sand + "," + clay(lv.second_plane) + "," + kZeroGroup; break;
    case 3: line = "2," + kZeroGroup + "," + clay(lv.first_plane) + "," + kZeroGroup; break;
    case 4: line = "3," + sand + "," + kZeroGroup + "," + scp(lv.second_plane); break;
    case 5: line = "4," + kZeroGroup + "," + kZeroGroup + "," + scp(lv.first_plane); break;
    case 6:
      line = "5," + group(lv.first_plane, rb.qa, rb.p1s, rb.p2s, rb.b_spread) + "," + kZeroGroup +
             "," + kZeroGroup;
      break;
    default: line = "0," + kZeroGroup + "," + kZeroGroup + "," + kZeroGroup; break;
  }
  return line + CFormat(",%8d", bc.judge[v][s]);
}

// Block d: the six sliding and overturning lines of a check point.
void stability_lines(plat::TextWriter& out, const StabilityCase& sc, int j) {
  // Three loops write two lines each, one per variant. Under standard 3 the lines stop after four
  // values; otherwise two verdict codes follow, making six items.
  const PointCheckResults& r = sc.checks[j];
  const H30Check& h = sc.h30[j];
  const bool road = eng.cond.standard == 3;
  for (int v = 0; v < 2; ++v) {
    if (!road) {
      out.WriteLine(values_line({r.f_slide[0][v], r.fs_slide[0], r.f_over[0][v], r.fs_over[0]}) +
                    CFormat(",%4d,%4d", r.judge_slide[0][v], r.judge_over[0][v]));
    } else if (eng.cond.road_overturn_mode == 1) {
      out.WriteLine(values_line({r.f_slide[0][v], r.fs_slide[0], r.x[v], r.ecc_limit[v]}));
    } else {
      // The limit loses its sign here while the eccentricity keeps its own; the branch for mode 1
      // writes the limit as it is stored.
      out.WriteLine(
          values_line({r.f_slide[0][v], r.fs_slide[0], r.ecc[v], std::fabs(r.ecc_limit[v])}));
    }
  }
  // Sliding comes from row 1 but overturning from row 2, so the two indices differ on purpose of
  // the line layout and cannot be merged into one.
  for (int v = 0; v < 2; ++v) {
    const std::string line =
        values_line({r.f_slide[1][v], r.fs_slide[1], r.f_over[2][v], r.fs_over[2]});
    out.WriteLine(road ? line : line + CFormat(",%4d,%4d", r.judge_slide[1][v], r.judge_over[2][v]));
  }
  for (int v = 0; v < 2; ++v) {
    const std::string line = values_line({h.ratio_slide[v], h.lim_slide, h.ratio_over[v], h.lim_over});
    out.WriteLine(road ? line : line + CFormat(",%4d,%4d", h.judge_slide[v], h.judge_over[v]));
  }
}

void case_block(plat::TextWriter& out, int c) {
  // Each lettered block runs over all check points before the next block starts, so the results of
  // one point are spread over the case and not kept together.
  const int n = points();
  // For case 6 this gives t = 1 and s = 2: t picks the tide, s the column of the safety factor and
  // eccentricity limit tables.
  const int t = c / 4, s = c % 4;
  const StabilityCase& sc = stability_cases[c];
  const BearingCase& bc = bearing_cases[c];
  const bool h30 = eng.cond.PartialFactorMethod == 2;
  out.WriteLine(CFormat("%4d", c));
  out.WriteLine(CFormat("%8.3f,%8.3f,", eng.tide[t].tide_level, eng.tide[t].rwl) +
                quoted_item(eng.tide[t].tide_name));
  for (int j = 0; j < n; ++j)
    out.WriteLine(CFormat("%8.3f,%8.3f,%4d", eng.check_point[j].pos_x, eng.check_point[j].pos_y,
                          sc.variants[j]));
  for (int j = 0; j < n; ++j) stability_lines(out, sc, j);
  // e. Infill pull-out.
  const int infill = infill_case_flag(c);
  // The flag line is written for every case. Two rows per check point follow when it is 1 and none
  // otherwise, so the flag tells how many lines come next.
  out.WriteLine(CFormat("%4d", infill));
  if (infill == 1) {
    for (int j = 0; j < n; ++j)
      for (int v = 0; v < 2; ++v) {
        const InfillResultLine l = infill_result_line(c, j, v);
        // Seven items per row: the point flag, then six values in which a fixed 1.0 follows each
        // of the two ratios.
        out.WriteLine(CFormat("%4d,", l.point_flag) +
                      values_line({l.factor, l.required, l.h19, 1.0, l.h30, 1.0}));
      }
  }
  // f. Before the anchor tension.
  for (int j = 0; j < n; ++j) {
    const PointCheckResults& r = sc.checks[j];
    const H30Check& h = sc.h30[j];
    for (int v = 0; v < 2; ++v) {
      // Both sources give four values, so the line has the same shape for either method. The
      // anchor flag after them belongs to the point and is the same on both of its lines.
      const std::string line =
          h30 ? values_line({h.ratio_slide_plain[v], h.lim_slide, h.ratio_over_plain[v], h.lim_over})
              : values_line({r.f_slide_plain[0][v], r.fs_slide[0], r.f_over_plain[0][v],
                             r.fs_over[0]});
      out.WriteLine(line + CFormat(",%d", sc.sums[j].anchor_on[0]));
    }
  }
  // g. Eccentricity.
  for (int j = 0; j < n; ++j) {
    const PointCheckResults& r = sc.checks[j];
    const H30Check& h = sc.h30[j];
    for (int v = 0; v < 2; ++v) {
      // Value, limit and code are all taken from the same check; mixing the sources would pair a
      // verdict with a limit it was not judged against.
      const double e = h30 ? h.ecc[v] : r.ecc[v];
      const double limit = h30 ? h.ecc_limit[v] : r.ecc_limit[v];
      const int code = h30 ? h.judge_ecc[v] : r.judge_ecc[v];
      out.WriteLine(CFormat("%8.3f,%8.3f,%d,%d", e, limit, code, eng.safety.e_limit[s]));
    }
  }
  // h. Bearing capacity.
  out.WriteLine(CFormat("%4d", bc.variants));
  // The level of the last check point; the test keeps an empty list from reading index -1.
  const double bottom = n > 0 ? eng.check_point[n - 1].pos_y : 0.0;
  // Two reaction lines are written whatever variant count stands on the line before.
  for (int v = 0; v < 2; ++v) {
    const BaseReaction& r = bc.reaction[v];
    out.WriteLine(values_line({bottom, r.p1, r.p2, eng.safety.sf[6][s], r.b_loaded}));
  }
  // The section is the outer loop, so both variants of a section stand together: three sections
  // give six lines, 0/0, 0/1, 1/0 and so on.
  for (int g = 0; g < sections(); ++g)
    for (int v = 0; v < 2; ++v) out.WriteLine(foundation_line(bc, v, g));
}

void cannot_write(const char* file) {
  plat::MsgBox(std::string(file) + " が作成できません。", plat::Buttons::OK, plat::Icon::Exclamation,
               "error");
}

}  // namespace

// A plain double quote inside the text would end the item early, so it becomes the full-width one:
// A"B is written as "A＂B". Going byte by byte works because neither CP932 nor UTF-8 uses the
// quote's byte inside a longer character. An empty text gives two quotes.
std::string quoted_item(std::string_view text) {
  std::string item = "\"";
  for (const char c : text) {
    if (c == '"')
      item += "＂";
    else
      item += c;
  }
  return item + "\"";
}

// On false the user has already been told, and the caller must return without writing.
bool open_hand_back_file(plat::TextWriter& out, const char* file) {
  if (out.Open(file, kRunFileMode)) return true;
  cannot_write(file);
  return false;
}

// Call it once, after the last line. A failure is shown to the user and not passed back to the
// caller.
void commit_hand_back_file(plat::TextWriter& out, const char* file) {
  if (!out.Commit()) cannot_write(file);
}

int infill_case_flag(int c) { return infill_cases[c].computed; }

InfillResultLine infill_result_line(int c, int point, int v) {
  // Nothing is range checked here: the caller must pass a valid case and point, and v as 0 or 1.
  // as_const makes the subscript use its const form.
  const InfillPoint& pt = std::as_const(infill_cases[c].points)[point];
  return {pt.computed, pt.sf[v], pt.sf_required[v], pt.h19_ratio[v], pt.h30_ratio[v]};
}

// Returns 0 on every path; a file that cannot be opened or committed is reported by message box
// alone.
int write_result_file() {
  plat::TextWriter out;
  if (!open_hand_back_file(out, kResultFile)) return 0;
  const EngineConditions& k = eng.cond;
  // The standard is written from zero, so the road standard, 3 in the program, appears as 2. The
  // head has no case count; each case block begins with its own number.
  out.WriteLine(int_head({points(), sections(), k.standard - 1, k.bearing_with_wall_surcharge,
                          k.stability_with_wall_surcharge, k.PartialFactorMethod,
                          k.road_overturn_mode, k.eccentric_overturn}));
  for (int c = 0; c < kCases; ++c)
    if (active(c)) case_block(out, c);
  commit_hand_back_file(out, kResultFile);
  return 0;
}

int write_bearing_table() {
  plat::TextWriter out;
  if (!open_hand_back_file(out, kBearingTableFile)) return 0;
  const int method = eng.cond.PartialFactorMethod;
  out.WriteLine("ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'");
  const RunStamp& st = run_stamp;
  out.WriteLine(int_head({method, 0, st.year, st.month, st.day, st.hour, st.minute, st.second}));
  // The loop follows the order of the headings while c stays the usual case number. With
  // heading_order 1, n = 1 gives t = 1, s = 0 and case 4, and n = 4 gives case 1; otherwise c
  // equals n.
  for (int n = 0; n < kCases; ++n) {
    const int t = eng.cond.heading_order == 1 ? n % 4 : n / 4;
    const int s = eng.cond.heading_order == 1 ? n / 4 : n % 4;
    const int c = t * 4 + s;
    if (!active(c)) continue;
    const StabilityCase& sc = stability_cases[c];
    // Held to 1 or 2, so an active case gets at least one row even when its variant count is 0.
    const int rows = std::min(std::max(bearing_cases[c].variants, 1), 2);
    for (int j = 0; j < rows; ++j) {
      const EccentricLoadParams& p = sc.eccentric_params[j];
      const BaseReaction& r = p.reaction;
      const EccentricLoadH19& h = sc.eccentric_h19[j];
      std::string line = CFormat("%d,%d,%d,", c, j, rows);
      line += CFormat("%1.3f,%1.3f,%1.3f,%1.3f,%1.4f,", r.v, r.h, r.width, r.b_loaded, r.x2);
      line += CFormat("%1.3f,%1.3f,%1.3f,%1.3f,", r.e, r.p1, r.p2,
                      method == 0 ? eng.safety.sf[7][s] : 1.0);
      // The same four constants stand in every row and keep the later columns at their places.
      line += CFormat("%1.3f,%1.3f,%1.3f,%1.3f,", 0.0, 0.0, 0.0, 45.0);
      // Both branches write seven values, which makes 23 items in each row. The second has no
      // counterpart for the last two and fills them with zeros; its shape code is reduced to 1 for
      // a raw shape above 2 and 0 for the rest.
      if (method == 1)
        line += CFormat("%1.3f,%1.3f,%1.3f,%1.3f,%d,%1.3f,%1.3f", h.h_over_v, h.qd, h.hd,
                        h.two_b_used, h.shape, h.v, h.h);
      else
        line += CFormat("%1.3f,%1.3f,%1.3f,%1.3f,%d,%1.3f,%1.3f", p.h_over_v, p.q, p.h, p.two_x,
                        r.raw_shape > 2 ? 1 : 0, 0.0, 0.0);
      out.WriteLine(line);
    }
  }
  commit_hand_back_file(out, kBearingTableFile);
  return 0;
}

// Makes the four writers callable by name. The int that each entry receives is ignored.
void add_result_reports(EnginePhases& phases) {
  phases.reports["write_case_force_csv"] = [](int) { return write_case_force_csv(); };
  phases.reports["write_point_result_csv"] = [](int) { return write_point_result_csv(); };
  phases.reports["write_result_file"] = [](int) { return write_result_file(); };
  phases.reports["write_bearing_table"] = [](int) { return write_bearing_table(); };
}

}  // namespace engine
