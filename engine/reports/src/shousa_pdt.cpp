// The verification page nnSHOUSA.PDT: per case, variant and check point the force table
// and the sliding and overturning verification, in the H19, H30 and safety-factor forms.
#include <cmath>
#include <functional>
#include <string>

#include "engine_checks/anchor.h"
#include "engine_control/settings.h"
#include "engine_loads/surcharge.h"
#include "engine_reports/force_sum_table.h"
#include "engine_reports/stability_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

// The small queries below read the global settings on each call, so a page follows whatever the
// settings hold while it is being written.
int point_count() { return eng.check_points_in_use(); }
bool case_active(int t, int s) { return eng.cases.case_on[t][s] == 1; }
// The count is also the upper bound of v: with 2, v = 0 is printed without the surcharge on the
// wall and v = 1 with it; with 1, the walk visits v = 0 alone.
int variants_shown() { return eng.cond.stability_with_wall_surcharge == 1 ? 2 : 1; }
// A setting other than 2 falls back to three decimals, so an unset value still gives a usable
// precision.
int digits() { return eng.cond.friction_digits == 2 ? 2 : 3; }

// The method index picks the set of names: the safety-factor form passes 0, H19 passes 1 and H30
// passes 2. The result refers into the global table, not to a copy.
const std::string& long_name(int method, int s) {
  return eng.situation_names.name[method][s].sit_heading;
}

// Every active case in the heading order, each variant and check point: body(t, s, v,
// variants, j, new_group, first) with new_group at the first point of a case whose outer
// key differs from the case before, first while nothing has been printed.
void walk_cases(const std::function<void(int, int, int, int, int, bool, bool)>& body) {
  // The order decides which key runs slowly. With 1 the situation s is the outer key and the tide
  // t changes fastest; with other values it is the reverse.
  const int order = eng.cond.heading_order;
  int previous = -1;
  bool first = true;
  for (int p = 0; p < kCases; ++p) {
    // For p = 6, order 1 gives t = 2, s = 1, while the other order gives t = 1, s = 2. The factor
    // 4 is the same as in the index t * 4 + s used to read stability_cases.
    const int t = order == 1 ? p % 4 : p / 4, s = order == 1 ? p / 4 : p % 4;
    // An inactive case is skipped before previous is updated, so a group whose first case is
    // switched off still gets its heading at its first active case.
    if (!case_active(t, s)) continue;
    const int outer = order == 1 ? s : t;
    // previous starts at -1, which no outer key can equal, so the first active case opens a group.
    const bool new_group = outer != previous;
    previous = outer;
    const int variants = variants_shown();
    for (int v = 0; v < variants; ++v)
      for (int j = 0; j < point_count(); ++j) {
        // new_group is narrowed to the first variant and first point here; without that the group
        // heading would be repeated for the later blocks of the same case.
        body(t, s, v, variants, j, new_group && v == 0 && j == 0, first);
        first = false;
      }
  }
}

// The headings of a check point block (group, case and variant, point label).
void headings(PageWriter& page, int t, int s, int v, int variants, int j, bool new_group,
              bool first, int method, bool sf_label) {
  // h1 is used below both as a condition and as a number: h1 + 1 makes the case heading $M2 under
  // a printed group heading and $M1 when group headings are off.
  const bool h1 = eng.cond.heading1_print == 1;
  const TideLevel& tide = eng.tide[t];
  const std::string& sit = long_name(method, s);
  // The group heading carries the outer key of the walk, so it must test the same heading_order:
  // the situation for 1, otherwise the tide name and level.
  if (new_group && h1) {
    page.Line(eng.cond.heading_order == 1
                  ? CFormat("$M1 %s", sit.c_str())
                  : CFormat("$M1 %s%+7.3fm", tide.tide_name.c_str(), tide.tide_level));
    page.Line(CFormat("$%1d  1行.PFM", first ? 0 : 1));
  }
  // The case heading belongs to the first check point but is repeated for each variant, because j
  // restarts at 0 for v = 1. The text added for two variants tells the blocks apart.
  if (j == 0) {
    std::string line = eng.cond.heading_order == 1
                           ? CFormat("$M%d %s %s%+7.3fm", h1 + 1, sit.c_str(),
                                     tide.tide_name.c_str(), tide.tide_level)
                           : CFormat("$M%d %s%+7.3fm %s", h1 + 1, tide.tide_name.c_str(),
                                     tide.tide_level, sit.c_str());
    if (variants == 2)
      line += v == 0 ? "  壁体上の上載荷重を考慮しない場合" : "  壁体上の上載荷重を考慮する場合";
    page.Line(line);
    // The first argument is 0 right below a group heading, at the very first block or with a
    // single check point, and 1 otherwise.
    page.Template((new_group && h1) || first || point_count() == 1 ? 0 : 1, "1行.PFM");
  }
  page.Template(0, "1行.PFM");
  const std::string name = check_point_name(j);
  const double y = eng.check_point[j].pos_y;
  page.Line(sf_label ? CFormat("00   %s < %+7.3fm 面 >", name.c_str(), y)
                     : CFormat("00    %s(%+7.3fm)", name.c_str(), y));
}

// The lines of the force table that depend on the situation and the variant.
int table_lines(int t, int s, int v, int j) {
  // The sum feeds the keep-together counts of the three forms, so a change in the rows of the
  // force table has to be matched here. For s = 1 with seismic_dwp_sw on and v = 1 it is 2 + 1 =
  // 3, plus the rows of other forces.
  int n = 0;
  if (s == 1) n += 1 + (eng.cond.seismic_dwp_sw == 1 ? 1 : 0);
  if (s == 2) n += 2;
  if (v == 1) n += 1;
  return n + other_force_rows(t, s, j);
}

// An action of zero or less has no quotient (judge_not_made): the line says so, as the
// safety-factor form.
constexpr const char* kSlideOmitted = "水平力が0.0以下のため省略";
constexpr const char* kOverturnOmitted = "転倒モーメントが0.0以下のため省略";

// H19 divides resistance by action, so a passing ratio is 1.00 or more, the opposite sense to the
// H30 form. A code that is neither OK nor OUT leaves the ratio without a verdict.
const char* ending(int code) {
  if (code == kJudgeOk) return "  ≧ 1.00 ... OK ";
  if (code == kJudgeOut) return "  ＜ 1.00 ... OUT";
  return "  ";
}

// Sliding reads set 1 of the sums and results and overturning reads set 2, matching the 1 and 2
// handed to the force table. Changing one of them alone would make the formulas disagree with the
// table above them.
void h19_point(PageWriter& page, int t, int s, int v, int variants, int j, bool new_group,
               bool first) {
  const StabilityCase& sc = stability_cases[t * 4 + s];
  const PointForceSums& f = sc.sums[j];
  const PointCheckResults& r = sc.checks[j];
  const bool h1 = eng.cond.heading1_print == 1;
  // The space is reserved before anything of the block is written. The 12 covers the two six-line
  // templates; a first point under a new group heading with no extra table lines gives 7 + 0 + 1 +
  // 12 + 2 + 2 = 24.
  page.KeepTogether(7 + table_lines(t, s, v, j) + 1 + 12 + (new_group && h1 ? 2 : 0) +
                    (j == 0 ? 2 : 0));
  headings(page, t, s, v, variants, j, new_group, first, 1, false);
  force_sum_table(page, 1, 2, t, s, v, j, true, f);
  const int d = digits();
  page.Template(0, "6行.PFM");
  page.Line("00   [滑 動] ");
  // The precision of %1.*f is an argument of its own, so d stands before each coefficient;
  // dropping one would shift the arguments after it.
  page.Line(formula_format("01     摩擦係数 f$Sd$Z = γ$Sf$Z・f$Sk$Z = %1.2f×%1.*f = %1.*f",
                           r.gamma_f[1], d, r.mu_k[1], d, r.mu_d[1]));
  page.Line(formula_format("02     耐力  f$Sd$Z・V = %1.*f×%1.3f = %1.3f (kN/m)", d, r.mu_d[1],
                           f.normal[1][v], r.resist_slide[1][v]));
  page.Line(formula_format("03     作用 γ$Sa$Z・H = %1.2f×%1.3f = %1.3f (kN/m)", r.gamma_a[1],
                           f.tangent[1][v], r.act_slide[1][v]));
  // The omitted case is tested first because there is no quotient to print; the terms above are
  // shown either way, so the reader can see the action that is zero or less.
  if (judge_not_made(r.judge_slide[1][v]))
    page.Line(std::string("04     耐力作用比   ") + kSlideOmitted);
  else
    page.Line(formula_format("04     耐力作用比   %1.3f / %1.3f = %1.3f", r.resist_slide[1][v],
                             r.act_slide[1][v], r.f_slide[1][v]) +
              ending(r.judge_slide[1][v]));
  page.Template(0, "6行.PFM");
  page.Line("00   [転 倒] ");
  page.Line(CFormat("01     耐力      M$SV$Z = %1.3f (kN・m/m)", f.moment_v[2][v]));
  page.Line(formula_format("02     作用 γ$Sa$Z・M$SH$Z = %1.2f×%1.3f = %1.3f (kN・m/m)",
                           r.gamma_a[2], f.moment_h[2][v], r.act_over[2][v]));
  // The overturning ratio takes M_V directly as resistance, with no factor on it; the factor
  // gamma_a[2] is on the action side.
  if (judge_not_made(r.judge_over[2][v]))
    page.Line(std::string("03     耐力作用比   ") + kOverturnOmitted);
  else
    page.Line(formula_format("03     耐力作用比   %1.3f / %1.3f = %1.3f", f.moment_v[2][v],
                             r.act_over[2][v], r.f_over[2][v]) +
              ending(r.judge_over[2][v]));
}

// The anchor component beside a resistance or action: "-(...)" / "- ... " under the
// handling that subtracts it, "+(...)" / "+ ... " otherwise; a negative one in brackets.
void anchor_term(PageWriter& page, const char* format_width, double value, bool subtract,
                 const char* name) {
  // The sign tells how the component enters the formula and is independent of the sign of the
  // value. Subtracting -2.5 with "%8.3f" prints "-(  -2.500)".
  const char sign = subtract ? '-' : '+';
  // The format comes from the caller and must take exactly one double; its width has to suit the
  // field of the template in use.
  const std::string number = CFormat(format_width, value);
  // Values from -0.0001 up to zero count as not negative and go without brackets.
  page.Line(value < -0.0001 ? CFormat("09  %c(%s)", sign, number.c_str())
                            : CFormat("09  %c %s ", sign, number.c_str()));
  page.Line(CFormat("00  %c%s", sign, name));
}

// The ratio of the pass without anchors, when it was formed.
std::string plain_ratio(double plain, int plain_code) {
  // The dashes fill six columns, as %6.3f does, so the text after the ratio stays in place.
  return judge_ratio_formed(plain_code) ? CFormat("%6.3f", plain) : std::string("  ----");
}

// Writes the result part shared by sliding and overturning, in three forms: omitted, no
// resistance, or the full quotient m·Sd/Rd. The caller passes the template pair and the reason
// text; plain and plain_code belong to the pass without anchors and are printed only when anchor
// is set.
void h30_result(PageWriter& page, const char* plain_pfm, const char* anchor_pfm, bool anchor,
                double m, double sd, double rd, double ratio, int code, double plain,
                int plain_code, const char* omitted) {
  // This test comes before the one for resistance, so a code counted as not made ends here with
  // the reason alone and no verdict.
  if (judge_not_made(code)) {
    page.Template(2, "1行.PFM");
    page.Line(CFormat("00       %s  %s", engine_settings.ratio_term.c_str(), omitted));
    page.Template(2, "1行.PFM");
    return;
  }
  // The verdict is OUT although no ratio exists, so dashes stand in its place; the ratio without
  // anchors is still given when anchors are present.
  if (code == kJudgeNoResistance) {
    // No quotient by a resistance of zero: the verdict and why.
    page.Template(2, anchor ? "2行.PFM" : "1行.PFM");
    page.Line(CFormat("00       %10s  m・S$Sd$Z/R$Sd$Z =   ----   ... OUT",
                      engine_settings.ratio_term.c_str()));
    if (anchor)
      page.Line("01                   (アンカーを考慮しない場合 " + plain_ratio(plain, plain_code) +
                ")");
    page.Template(2, "1行.PFM");
    page.Line("00      ※ 抵抗項が0のためOUT");
    page.Template(2, "1行.PFM");
    return;
  }
  // The anchor template is the one that goes with field 06, written further down under the same
  // condition.
  page.Template(2, anchor ? anchor_pfm : plain_pfm);
  page.Line(CFormat("01  %4.2f", m));
  page.Line("02  " + formula_term(sd, 3, 9));
  page.Line("03  " + formula_term(rd, 3, 9));
  page.Line(CFormat("04  %6.3f", ratio));
  // The relation sign follows the number while the verdict follows the code. With a negative
  // resistance, 10 / -5 = -2.000 is below 1.00 and yet the check is OUT, so that code needs a
  // branch of its own.
  if (code == kJudgeOk)
    page.Line("05  ≦ 1.00 ... OK ");
  else if (code == kJudgeOut)
    page.Line("05  ＞ 1.00 ... OUT");
  else if (code == kJudgeNegativeResistance)
    page.Line("05  ≦ 1.00 ... OUT");
  else
    page.Line("05  ");
  if (anchor) page.Line("06  " + plain_ratio(plain, plain_code));
  page.Line(CFormat("10  %10s", engine_settings.ratio_term.c_str()));
  // The note explains an OUT printed beside a ratio that looks as if it passes.
  if (code == kJudgeNegativeResistance) {
    page.Template(2, "1行.PFM");
    page.Line("00      ※ 抵抗項がマイナスのためOUT");
  }
  page.Template(2, "1行.PFM");
}

// Names come from method 2, but the sums are taken from set 0, as the two zeros given to the force
// table show. The factors and results come from the H30Check of the same case and point.
void h30_point(PageWriter& page, int t, int s, int v, int variants, int j, bool new_group,
               bool first) {
  const StabilityCase& sc = stability_cases[t * 4 + s];
  const PointForceSums& f = sc.sums[j];
  const H30Check& h = sc.h30[j];
  const bool h1 = eng.cond.heading1_print == 1;
  const bool anchor = f.anchor_on[0] == 1;
  const bool ecc = eng.cond.eccentric_overturn == 1;
  // Beyond the H19 count, anchors add 2 lines and the eccentricity check 4. With both, at a later
  // point with no extra table lines, it is 7 + 0 + 1 + 12 + 2 + 4 = 26.
  page.KeepTogether(7 + table_lines(t, s, v, j) + 1 + 12 + (anchor ? 2 : 0) + (ecc ? 4 : 0) +
                    (new_group && h1 ? 2 : 0) + (j == 0 ? 2 : 0));
  headings(page, t, s, v, variants, j, new_group, first, 2, false);
  force_sum_table(page, 0, 0, t, s, v, j, true, f);
  const int h_mode = eng.anchor.anchor_h_mode, m_mode = eng.anchor.anchor_m_mode;
  static const char* kSlide[3] = {"VQZ_AN12.PFM", "VQZ_AN13.PFM", "VQZ_AN14.PFM"};
  // The clamp keeps the index inside the three-entry table: a mode of 5 uses the last template and
  // a negative one the first.
  page.Template(0, anchor ? kSlide[std::clamp(h_mode, 0, 2)] : "VQZ_AN11.PFM");
  page.Line("01  " + formula_term(f.normal[0][v], 3, 9));
  page.Line("02  " + formula_term(f.tangent[0][v], 3, 9));
  page.Line(CFormat("03  %5.*f", digits(), h.mu));
  page.Line(CFormat("04  %4.2f", h.gr_slide));
  page.Line(CFormat("05  %4.2f", h.gs_slide));
  page.Line(CFormat("06  %9.3f", h.rd_slide[v]));
  page.Line(CFormat("07  %9.3f", h.sd_slide[v]));
  if (anchor) {
    page.Line("08  " + formula_term(f.tv[0], 3, 8));
    // TH is subtracted in mode 0 and added in the other modes; the template chosen above depends
    // on the same mode, so the two must change together.
    anchor_term(page, "%8.3f", f.th[0], h_mode == 0, "TH");
  }
  h30_result(page, "VQZ_AN19.PFM", "VQZ_AN20.PFM", anchor, h.m_slide, h.sd_slide[v], h.rd_slide[v],
             h.ratio_slide[v], h.judge_slide[v], h.ratio_slide_plain[v], h.judge_slide_plain[v],
             kSlideOmitted);
  // The same predicate picks the template here and the sign of MTH below, which keeps the printed
  // formula and its term consistent.
  page.Template(0, anchor ? (anchor_mth_resists(m_mode) ? "VQZ_AN33.PFM" : "VQZ_AN32.PFM")
                          : "VQZ_AN31.PFM");
  page.Line("01  " + formula_term(f.moment_v[0][v], 3, 10));
  page.Line("02  " + formula_term(f.moment_h[0][v], 3, 10));
  // Overturning has no friction coefficient, so field 03 is not written in this block.
  page.Line(CFormat("04  %4.2f", h.gr_over));
  page.Line(CFormat("05  %4.2f", h.gs_over));
  page.Line(CFormat("06  %10.3f", h.rd_over[v]));
  page.Line(CFormat("07  %10.3f", h.sd_over[v]));
  if (anchor) {
    page.Line("08  " + formula_term(f.m_tv[0], 3, 9));
    anchor_term(page, "%9.3f", f.m_th[0], !anchor_mth_resists(m_mode), "MTH");
  }
  h30_result(page, "VQZ_AN37.PFM", "VQZ_AN38.PFM", anchor, h.m_over, h.sd_over[v], h.rd_over[v],
             h.ratio_over[v], h.judge_over[v], h.ratio_over_plain[v], h.judge_over_plain[v],
             kOverturnOmitted);
  if (ecc) {
    // No resultant to place (no vertical force) or no overturning moment: no width was
    // formed and there is nothing to check; the block keeps its blank lines after it.
    const bool not_made = h.judge_ecc[v] == kEccentricityNotFormed;
    // The two heights match what follows: a title and one reason line, or a title and three
    // calculation lines, each leaving blank lines after it.
    page.Template(0, not_made ? "4行.PFM" : "6行.PFM");
    page.Line("00   [転 倒：偏心量による照査]");
    if (not_made) {
      // The vertical force is examined first, so when both it and the overturning moment are
      // missing, the force is given as the reason.
      page.Line(h.vn[v] < 0.00001 ? "01     鉛直力が0.0以下のため省略"
                                  : "01     転倒モーメントが0.0以下のため省略");
      // This leaves the whole method, so a step added after the eccentricity block would not run
      // for these cases.
      return;
    }
    // The numbers were worked out beforehand and are only printed here. With M_V = 300, M_H = 100
    // and V = 100, d is 2.000; a width of 5.000 then gives e = 2.500 - 2.000 = 0.500.
    page.Line(formula_format("01     d = (M$SV$Z-M$SH$Z)/V = (%10.3f -%10.3f) /%9.3f  = %7.3f (m)",
                             h.mr[v], h.ms[v], h.vn[v], h.x[v]));
    page.Line(formula_format("02     e = B/2 - d = %7.3f / 2 - %7.3f    = %7.3f (m)", h.width[v],
                             h.x[v], h.ecc[v]));
    // The verdict and the relation sign both come from the stored code, not from a new comparison
    // of the rounded figures. For B = 5.000 and a limit of B/6 = 0.833, an e of 0.500 reads as OK.
    const bool out = h.judge_ecc[v] == kJudgeOut;
    // e turns negative when d exceeds B/2, hence the absolute value. The divisor is chosen from
    // e_limit while the limit is read from the check, so both must rest on the same setting.
    std::string line =
        CFormat("03    |e| =%7.3f  %s  B/%d =%7.3f ", std::fabs(h.ecc[v]), out ? "＞" : "≦",
                eng.safety.e_limit[s] == 1 ? 3 : 6, h.ecc_limit[v]);
    line += out ? "... OUT" : "... OK";
    page.Line(line);
  }
}

// The safety-factor verdict: "%7.3f  ≧  %4.2f ... OK " and the like.
std::string sf_verdict(const char* nn, double f, double required, int code) {
  // Codes other than OK print OUT, so callers must turn away a check that was not made before
  // coming here. nn is the number of the template field that receives the text.
  if (code == kJudgeOk) return CFormat("%s  %7.3f  ≧  %4.2f ... OK ", nn, f, required);
  return CFormat("%s  %7.3f  ＜  %4.2f ... OUT", nn, f, required);
}

// A check whose action is zero or less has no factor: its terms, then on a line of its
// own why it is omitted, where the quotient's template would stand.
void sf_omitted(PageWriter& page, const char* head, const std::string& terms, const char* why) {
  // Fields 0 to 2 fill the three lines of the template in order: title, terms, reason.
  page.Template(0, "3行.PFM");
  page.Field(0, head);
  page.Field(1, "     " + terms);
  page.Field(2, std::string("     安全率  ") + why);
}

// Counts the lines shousa_sf_body is about to write, so its branches must mirror the ones there.
// full = 1 means headings, table and checks; otherwise it is the table with its note.
int sf_keep_lines(int t, int s, int v, int j, bool new_group, int full, bool skip_checks,
                  bool incline) {
  const bool h1 = eng.cond.heading1_print == 1;
  int n = full == 1 ? 1 + (new_group && h1 ? 2 : 0) + (j == 0 ? 2 : 0) : 4;
  // An incline adds 9 lines, whichever form is printed.
  n += 5 + table_lines(t, s, v, j) + 1 + (incline ? 9 : 0);
  // The table-only form has no checks, so its count ends here.
  if (full != 1) return n;
  if (skip_checks) return n + 3;
  // The overturning block takes 4 lines, or 10 or 7 for standard 3. A first point under a printed
  // group heading, without extra table lines or incline, gives 5 + 6 + 4 + 4 + 2 = 21.
  int block = 4;
  if (eng.cond.standard == 3) block = eng.cond.road_overturn_mode == 0 ? 10 : 7;
  return n + 4 + block + 2;
}

void sf_road_block(PageWriter& page, int s, int v, const PointForceSums& f,
                   const PointCheckResults& r) {
  // Mode 0 checks the eccentricity against an upper limit; other modes check the distance x
  // against a lower limit, so the comparison is reversed between the branches.
  const bool mode_e = eng.cond.road_overturn_mode == 0;
  page.Template(0, mode_e ? "VXM_AN05.PFM" : "VXM_AN06.PFM");
  page.Line("00  " + formula_term(f.normal[0][v], 3, 10));
  page.Line(CFormat("07  %12.3f", f.moment_v[0][v]));
  page.Line("08  " + formula_term(f.moment_h[0][v], 3, 12));
  // x as the result after "=" and, in a field of its own, as the term after "B/2 -" of the
  // eccentricity's line.
  page.Line(CFormat("09  %6.3f", r.x[v]));
  page.Line(CFormat("10  %6.3f", r.width[v]));
  if (mode_e) page.Line("17  " + formula_term(r.x[v], 3, 6));
  // The one stored limit serves both modes: it bounds e in the first and x in the second.
  const double limit = r.ecc_limit[v];
  if (mode_e) {
    page.Line(CFormat("11  %6.3f", r.ecc[v]));
    page.Line(CFormat("12  %6.3f", limit));
    page.Line(eng.safety.e_limit[s] == 1 ? "13    3" : "13    6");
    const double e = std::fabs(r.ecc[v]);
    // Here the verdict is formed from the values themselves. A difference below 0.0001 counts as
    // equal and passes: with a limit of 0.8333, an e of 0.83335 is OK.
    const bool ok = std::fabs(e - limit) < 0.0001 || e < limit;
    page.Line(ok ? "14  OK " : "14  OUT");
    page.Line(ok ? "15  ≦ " : "15  ＞ ");
    page.Line(CFormat("16  %6.3f", e));
  } else {
    page.Line(CFormat("12  %6.3f", limit));
    page.Line(eng.safety.d_limit[s] == 1 ? "13    3" : "13    2");
    // A resultant exactly at the limit distance does not pass.
    const bool ok = !(std::fabs(r.x[v] - limit) < 0.0001) && r.x[v] > limit;
    // The tolerance works against the check in this mode: with a limit of 1.000, an x of 1.00005
    // is OUT and 1.0002 is OK.
    page.Line(ok ? "14  OK " : "14  OUT");
    page.Line(ok ? "15  ＞ " : "15  ≦ ");
  }
}

}  // namespace

// The walk calls the lambda before it returns, so capturing the page by reference is sufficient.
int shousa_psf_body(PageWriter& page) {
  walk_cases([&](int t, int s, int v, int variants, int j, bool new_group, bool first) {
    h19_point(page, t, s, v, variants, j, new_group, first);
  });
  return 0;
}

// Shares the walk with the H19 form, so both print the same cases in the same order and differ in
// the block for each point.
int shousa_h30_body(PageWriter& page) {
  walk_cases([&](int t, int s, int v, int variants, int j, bool new_group, bool first) {
    h30_point(page, t, s, v, variants, j, new_group, first);
  });
  return 0;
}

// Sums and results are passed in instead of being looked up, so the caller decides what is
// printed; tide and situation still select the headings, the table rows and the limits. The order
// is fixed: reserve space, headings, force table, sliding, overturning.
int shousa_sf_body(PageWriter& page, int tide, int situation, int variant, int variants, int point,
                   bool new_group, bool first, const PointForceSums& f, const PointCheckResults& r,
                   int full) {
  const int v = variant;
  // Both checks must lack an action for the joint note to replace them; if one still has an
  // action, they are handled one by one below.
  const bool skip_checks =
      r.judge_slide[0][v] == kJudgeNoAction && r.judge_over[0][v] == kJudgeNoAction;
  page.KeepTogether(
      sf_keep_lines(tide, situation, v, point, new_group, full, skip_checks, f.incline_on == 1));
  // The table-only form returns before the headings, since it continues under those of the block
  // before it.
  if (full == 0) {
    page.Template(0, "2行.PFM");
    page.Line(
        "01   ※ 支持力の検討では以下の壁体上の上載荷重を鉛直力として考慮した値での計算も行う。");
    force_sum_table(page, 0, 0, tide, situation, v, point, true, f);
    page.Template(0, "2行.PFM");
    return 0;
  }
  headings(page, tide, situation, v, variants, point, new_group, first, 0, true);
  force_sum_table(page, 0, 0, tide, situation, v, point, true, f);
  if (skip_checks) {
    page.Template(0, "3行.PFM");
    page.Line("01     水平力が作用しないので検討を省略する");
    page.Template(0, "2行.PFM");
    return 0;
  }
  const bool anchor = f.anchor_on[0] == 1;
  // An omitted check still shows its terms, with the anchor forces when present, so the reason can
  // be followed from the figures.
  if (judge_not_made(r.judge_slide[0][v])) {
    std::string terms = CFormat("f = %1.*f   V = %1.3f (kN/m)   H = %1.3f (kN/m)", digits(),
                                r.mu_d[0], f.normal[0][v], f.tangent[0][v]);
    if (anchor) terms += CFormat("   TV = %1.3f   TH = %1.3f (kN/m)", f.tv[0], f.th[0]);
    sf_omitted(page, "   [滑 動]", terms, kSlideOmitted);
  } else {
    static const char* kSlide[3] = {"VXM_AN20.PFM", "VXM_AN22.PFM", "VXM_AN41.PFM"};
    page.Template(0,
                  anchor ? kSlide[std::clamp(eng.anchor.anchor_h_mode, 0, 2)] : "VXM_AN03.PFM");
    page.Line("00  " + formula_term(f.normal[0][v], 3, 10));
    page.Line("01  " + formula_term(f.tangent[0][v], 3, 10));
    page.Line(CFormat("02  %5.*f", digits(), r.mu_d[0]));
    page.Line(sf_verdict("03", r.f_slide[0][v], r.fs_slide[0], r.judge_slide[0][v]));
    if (anchor) {
      page.Line("20  " + formula_term(f.tv[0], 3, 10));
      page.Line("21  " + formula_term(f.th[0], 3, 10));
      page.Line(CFormat("24  (%7.3f)", r.f_slide_plain[0][v]));
    }
  }
  // Standard 3 judges overturning by the position of the resultant, so it goes to the road block
  // without looking at judge_over.
  if (eng.cond.standard == 3) {
    sf_road_block(page, situation, v, f, r);
  } else if (judge_not_made(r.judge_over[0][v])) {
    std::string terms =
        CFormat("ΣM$SV$Z = %1.3f   ΣM$SH$Z = %1.3f (kN・m/m)", f.moment_v[0][v], f.moment_h[0][v]);
    if (anchor)
      terms += CFormat("   M(TV) = %1.3f   M(TH) = %1.3f (kN・m/m)", f.m_tv[0], f.m_th[0]);
    sf_omitted(page, "   [転 倒]", terms, kOverturnOmitted);
  } else {
    // The template must agree with how the anchor moment is counted, so it depends on the same
    // predicate as in the H30 form.
    page.Template(0, anchor ? (anchor_mth_resists(eng.anchor.anchor_m_mode) ? "VXM_AN23.PFM"
                                                                             : "VXM_AN21.PFM")
                            : "VXM_AN04.PFM");
    page.Line(CFormat("07  %12.3f", f.moment_v[0][v]));
    page.Line("08  " + formula_term(f.moment_h[0][v], 3, 12));
    page.Line(sf_verdict("09", r.f_over[0][v], r.fs_over[0], r.judge_over[0][v]));
    if (anchor) {
      page.Line("22  " + formula_term(f.m_tv[0], 3, 12));
      page.Line("23  " + formula_term(f.m_th[0], 3, 12));
      page.Line(CFormat("25  (%7.3f)", r.f_over_plain[0][v]));
    }
  }
  page.Template(0, "2行.PFM");
  return 0;
}

// Writes the partial-factor page; a failed open returns 1 before anything is written. Method 2
// takes the H30 form and other values the H19 form.
int shousa_pdt() {
  PageWriter page;
  const std::string name = page_file_name(engine_settings.page_no[13], "SHOUSA", ".PDT");
  if (!open_report_page(page, name, "安定性の照査(滑動・転倒)")) return 1;
  page.Line("安定性の照査(滑動・転倒)");
  write_pdt_header(page);
  page.Heading(0, "安定性の照査(滑動・転倒)");
  page.Template(1, "1行.PFM");
  if (eng.cond.PartialFactorMethod == 2)
    shousa_h30_body(page);
  else
    shousa_psf_body(page);
  page.End();
  page.Close();
  return 0;
}

// Follows the same sequence as shousa_pdt but takes its page number from entry 14 instead of 13,
// and calls the body per point itself because of the extra table below.
int shousa_sf_pdt() {
  PageWriter page;
  const std::string name = page_file_name(engine_settings.page_no[14], "SHOUSA", ".PDT");
  const char* title =
      eng.cond.PartialFactorMethod == 1 ? "壁体の安定検討(安全率法)" : "壁体の安定検討";
  if (!open_report_page(page, name, title)) return 1;
  page.Line(title);
  write_pdt_header(page);
  page.Heading(0, title);
  page.Template(1, "1行.PFM");
  // n - 1 marks the last check point of a case, where the extra surcharge table may follow.
  const int n = point_count();
  walk_cases([&](int t, int s, int v, int variants, int j, bool new_group, bool first) {
    const StabilityCase& sc = stability_cases[t * 4 + s];
    // The full block comes first because the extra table has no headings of its own. That table
    // reads variant 1 of the same sums, so they must be filled for it even when one variant is
    // shown; with two variants it has already been printed in full.
    shousa_sf_body(page, t, s, v, variants, j, new_group, first, sc.sums[j], sc.checks[j], 1);
    // After the last point of a case shown without its surcharge variant: the surcharge
    // variant of the lowest point that the bearing check also takes.
    if (j == n - 1 && variants == 1 && eng.cond.bearing_with_wall_surcharge == 1 &&
        surcharge_cases[t * 4 + s].point_has_load[n - 1] == 1)
      shousa_sf_body(page, t, s, 1, variants, j, false, false, sc.sums[j], sc.checks[j], 0);
  });
  page.End();
  page.Close();
  return 0;
}

}  // namespace engine
