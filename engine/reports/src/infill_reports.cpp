// The infill pull-out outputs: 中詰め抜け出し.TXT with all three methods, the page
// nnSNAKA.PDT with the chosen method, and its drawings nnSNAKA.PZA.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine_checks/stability.h"
#include "engine_control/block_points.h"
#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/drawing_primitives.h"
#include "engine_reports/infill_tsunami_reports.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine {

using plat::CFormat;

namespace {

// Turns the results held in infill_cases into output, walking cases by the index tide * 4 +
// situation and skipping those whose computed flag is not 1. The text file is built as one string
// per check point and then split into lines, while the page is written form by form through
// PageWriter. Both share the formula helpers, which return strings that may hold line breaks.
// snaka_pdt closes the page and then calls snaka_pza, and the two meet only through drawing names
// built from case and point number. The frame of each drawing must be complete before anything is
// drawn in it.
constexpr double kTol = 0.0001;

// Indexed by situation, the case number modulo 4. Only the text file uses these; the page takes
// its headings from eng.situation_names.
const char* const kFileSituations[4] = {"常  時", "地震時", "引波時", "津波時"};

std::string point_heading(int j, double level) {
  return check_point_name(j) + CFormat(" < %+7.3fm 面 >", level);
}

// The letter follows the label of the block's slot, not the place i in the point's list: a label
// of 2 gives 'C' even for the first part.
char part_letter(const InfillPoint& pt, int i) {
  return static_cast<char>('A' + eng.block_label[pt.blocks[i]]);
}

// Terms joined by " + ", breaking with `brk` after every `per_line` of them.
std::string join_terms(const std::vector<std::string>& terms, std::size_t per_line, const std::string& brk) {
  std::string s;
  for (std::size_t t = 0; t < terms.size(); ++t) {
    s += terms[t];
    // The separator and the break are added only when another term follows, so three terms at
    // three per line end without a break and a fourth starts the new line.
    if (t + 1 < terms.size()) {
      s += " + ";
      if ((t + 1) % per_line == 0) s += brk;
    }
  }
  return s;
}

// The q line's terms "%6.3f × %6.3f", three to a line.
std::string q_terms(const InfillPoint& pt, const std::string& brk) {
  std::vector<std::string> terms;
  for (int i = 0; i < pt.term_count; ++i)
    terms.push_back(formula_format("%6.3f × %6.3f", pt.term_thickness[i], pt.term_gamma[i]));
  return join_terms(terms, 3, brk);
}

// The surcharge lines of the file (prefix "") or the page (prefix "00  ", units with $U).
std::vector<std::string> q_lines(const InfillPoint& pt, bool page) {
  const char* unit = page ? "(kN/m$U2$Z)" : "(kN/m2)";
  const std::string lead = page ? "00   " : "  ";
  std::vector<std::string> lines;
  // ω gets its line only when the total q is above the tolerance too; with no surcharge the list
  // holds just the q line.
  if (pt.q > kTol && pt.omega > kTol) lines.push_back(lead + CFormat("ω = %1.3f %s", pt.omega, unit));
  std::string q;
  const std::string ql = page ? "00    q = " : "  q = ";
  if (pt.q <= kTol) {
    q = ql + CFormat(" 0.000 %s", unit);
  } else if (pt.term_count < 2) {
    // Fewer than two terms fit on one line, read from entry 0. A term_count of 0 also lands here,
    // so entry 0 must be readable whenever q is above the tolerance.
    if (pt.omega > kTol)
      q = ql + formula_format(" %1.3f + %1.3f × %1.3f  = %1.3f %s", pt.omega, pt.term_thickness[0],
                              pt.term_gamma[0], pt.q, unit);
    else
      q = ql + formula_format(" %1.3f × %1.3f  = %1.3f %s", pt.term_thickness[0], pt.term_gamma[0],
                              pt.q, unit);
  } else {
    q = ql + (pt.omega > kTol ? CFormat("%1.3f + ", pt.omega) : std::string());
    // On the page the break carries its own "$2  1行.PFM" line and the next row's "00" prefix.
    // write_lines later hands these out as separate page lines, so the form stays ahead of the
    // text it holds.
    q += q_terms(pt, page ? "\n$2  1行.PFM\n00     " : "\n   ");
    q += CFormat(" = %6.3f %s", pt.q, unit);
  }
  lines.push_back(q);
  return lines;
}

// Shows how the pressure at level k came about. The top level is q times K, a growing layer adds
// thickness × γ × K to the level before, and other levels show the value alone. With q = 10 and K
// = 0.6 the top reads 6.000; a growing layer of 2 m at γ = 10 then reads 12 + 6 = 18.000.
std::string level_line(const InfillPoint& pt, int k, const char* dl, const char* unit) {
  const InfillPressureList& l = pt.pressure;
  std::string s = CFormat(dl, l.level[k]);
  if (k == 0 && l.p[0] > kTol)
    return s + formula_format("    p = %6.3f × %4.2f = %7.3f %s", pt.q, pt.k, l.p[0], unit);
  // The k > 0 test must stay in front, because this form reads p[k - 1].
  if (k > 0 && l.kind[k] == kInfillGrowing)
    return s + formula_format("    p = %6.3f × %6.3f × %4.2f + %7.3f = %7.3f %s", l.thickness[k],
                              l.gamma[k], pt.k, l.p[k - 1], l.p[k], unit);
  return s + CFormat("    p = %7.3f %s", l.p[k], unit);
}

// The P terms of block part i, two to a line.
std::string p_terms(const InfillPoint& pt, int i, const std::string& brk) {
  const InfillPressureList& l = pt.pressure;
  std::vector<std::string> terms;
  // Each term is the trapezoid between levels k - 1 and k, so the loop starts at 1, and owner[k]
  // decides which block part it belongs to. Pressures of 6 and 18 over 2 m give 1/2×(6 + 18)×2 =
  // 24 kN/m.
  for (int k = 1; k < l.count; ++k)
    if (l.owner[k] == i)
      terms.push_back(
          formula_format("1/2×(%1.3f + %1.3f) × %1.3f", l.p[k - 1], l.p[k], l.thickness[k]));
  return join_terms(terms, 2, brk);
}

// Fills the bracket of the Mf formula with one arm per face. The first is printed plain; those
// after a plus sign go through formula_term.
std::string arms(const InfillBlockPart& part) {
  std::string s;
  for (int fc = 0; fc < part.face_count; ++fc)
    s += fc ? " + " + formula_term(part.arm[fc]) : CFormat("%1.3f", part.arm[fc]);
  return s;
}

// Gives only the left side of the sum. The callers print the total from pt.sum_mf, so it is not
// added up again here.
std::string mf_sum(const InfillPoint& pt) {
  std::string s;
  for (int i = 0; i < pt.block_count; ++i)
    s += i ? " + " + formula_term(pt.parts[i].mf) : CFormat("%1.3f", pt.parts[i].mf);
  return s;
}

// A check without a pull-out action formed no value: "----" and the reason, no verdict.
constexpr const char* kPullOutOmitted = "----  抜け出しモーメントが0.0以下のため省略";

// The value and its verdict after "= ".
std::string sf_result(const InfillPoint& pt, int v) {
  // Asked first so that a value that was never formed is not printed; the reason text then
  // replaces number and verdict together.
  if (!infill_sf_formed(pt, v)) return kPullOutOmitted;
  // The verdict comes from infill_sf_ok and not from the rounded figure in the text. Both format
  // strings must take exactly one number, the required factor.
  return CFormat("%1.3f", pt.sf[v]) +
         CFormat(infill_sf_ok(pt, v) ? "  ≧ %1.2f  ... OK" : "  ＜ %1.2f  ... OUT",
                 pt.sf_required[v]);
}
// This ratio is resistance over action, so a larger value is better and the limit of 1.0 is a
// lower one.
std::string h19_result(const InfillPoint& pt, int v) {
  if (!infill_h19_formed(pt, v)) return kPullOutOmitted;
  return CFormat("%6.3f", pt.h19_ratio[v]) +
         (infill_h19_ok(pt, v) ? "  ≧ 1.0  ... OK" : "  ＜ 1.0  ... OUT");
}
// Here the ratio is load over resistance, the reverse of the H19 one, so 1.0 is an upper limit and
// the signs in the verdict are swapped.
std::string h30_result(const InfillPoint& pt, int v) {
  if (!infill_h30_formed(pt, v)) return kPullOutOmitted;
  return CFormat("%6.3f", pt.h30_ratio[v]) +
         (infill_h30_ok(pt, v) ? "  ≦ 1.0  ... OK" : "  ＞ 1.0  ... OUT");
}

// s is the method (0 safety factor, 1 H19, 2 H30) and v the surcharge variant. The deducted infill
// weight is first reduced by its buoyancy: 500 - ( 200 - 80 ) = 380. The three lines below the
// formula explain its inputs in the same order.
void wt_lines(std::string& o, const InfillPoint& pt, int s, int v) {
  o += formula_format("  Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN･m/m)\n", pt.sum_mv[s][v],
                      pt.deducted_weight[s][v], pt.deducted_buoyancy[s][v], pt.wt[s][v]);
  o += CFormat("    壁体に作用する全鉛直力モーメント : %10.3f (kN･m/m)\n", pt.sum_mv[s][v]);
  o += CFormat("    控除する中詰め材の重量モーメント : %10.3f (kN･m/m)\n", pt.deducted_weight[s][v]);
  o += CFormat("    控除する中詰め材の浮力モーメント : %10.3f (kN･m/m)\n", pt.deducted_buoyancy[s][v]);
}

// Appends all three methods for one surcharge variant. The heading that tells the variants apart
// appears only when there are two, since a single one has nothing to be told from.
void variant_block(std::string& o, const InfillPoint& pt, int v, int variants) {
  o += "\n\n";
  if (variants == 2)
    o += v == 0 ? "《壁体上の上載荷重を鉛直力として考慮しない場合》\n"
                : "《壁体上の上載荷重を鉛直力として考慮する場合》\n";
  o += "\n";
  o += "《安全率法》\n中詰重量を除いた全鉛直力モーメント(特性値)\n";
  wt_lines(o, pt, 0, v);
  o += CFormat("\n全水平力モーメント(特性値)\n  Ph = %1.3f  (kN･m/m)\n", pt.ph[0][v]);
  // The fraction is drawn over three text lines: numerator, bar with the result, denominator.
  // Their order and leading blanks keep it aligned.
  o += formula_format("\n転倒に対する安全率\n       %9.3f +%9.3f  \n", pt.wt[0][v], pt.sum_mf);
  o += "   F = ─────────── = " + sf_result(pt, v) + "\n";
  o += CFormat("              %9.3f     \n", pt.ph[0][v]);
  o += "\n\n《H19部分係数法》\n中詰重量を除いた全鉛直力モーメント(設計用値)\n";
  wt_lines(o, pt, 1, v);
  o += CFormat("\n全水平力モーメント(設計用値)\n  Ph = %1.3f  (kN･m/m)\n", pt.ph[1][v]);
  // H19 adds the design value mfd, already multiplied by its factor, whereas the safety factor
  // above and H30 below add the unfactored sum_mf.
  o += formula_format("\n照査\n  耐力   Wt + Mfd = %8.3f + %8.3f  = %8.3f (kN・m/m)\n", pt.wt[1][v],
                      pt.mfd, pt.h19_resist[v]);
  o += formula_format("  作用力 γa・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)\n", pt.gamma_a[v],
                      pt.h19_action[v], pt.h19_design_action[v]);
  o += "  耐力作用比\n";
  o += formula_format("           %8.3f / %8.3f = ", pt.h19_resist[v], pt.h19_design_action[v]) +
       h19_result(pt, v) + "\n";
  o += "\n\n《H30部分係数法》\n中詰重量を除いた全鉛直力モーメント(設計用値=特性値)\n";
  wt_lines(o, pt, 2, v);
  o += CFormat("\n全水平力モーメント(設計用値=特性値)\n  Ph = %1.3f  (kN･m/m)\n", pt.ph[2][v]);
  // In H30 the factor γR is applied once, to the whole of Wt + Mf, which is why Mf enters
  // unfactored.
  o += formula_format(
      "\n照査\n  抵抗項 Rd = γR（Wt + Mf）= %4.2f × (%8.3f + %8.3f)  = %8.3f (kN・m/m)\n",
      pt.gamma_r[v], pt.wt[2][v], pt.sum_mf, pt.rd[v]);
  o += formula_format("  荷重項 Sd = γS・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)\n",
                      pt.gamma_s[v], pt.ph[2][v], pt.sd[v]);
  o += CFormat("  %10s\n", engine_settings.ratio_term.c_str());
  // For example m = 1.2, Sd = 300 and Rd = 400 give 1.2 × 300 / 400 = 0.900, which is within the
  // limit.
  o += formula_format("      m・Sd/Rd = %4.2f × %8.3f / %8.3f = ", pt.m[v], pt.sd[v], pt.rd[v]) +
       h30_result(pt, v) + "\n";
}

// Hands each line of the text (lines end "\n"; a last one may not) to put.
template <typename Put>
void for_each_line(const std::string& text, Put put) {
  std::size_t from = 0;
  // Empty lines inside the text are kept, but a closing line break adds none: "a\n\nb\n" gives
  // "a", "" and "b", after which from equals the size and the loop ends.
  while (from < text.size()) {
    const std::size_t nl = text.find('\n', from);
    put(text.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
}

void write_lines(plat::TextWriter& out, const std::string& text) {
  for_each_line(text, [&out](const std::string& line) { out.WriteLine(line); });
}

// Needed wherever a formula may have been broken by join_terms, because one string can then hold
// several page lines, form lines among them.
void write_lines(PageWriter& page, const std::string& text) {
  for_each_line(text, [&page](const std::string& line) { page.Line(line); });
}

}  // namespace

// Builds the text of one check point without writing it. pt must be the point j of the same tide
// and situation, because the number of variants is looked up again in infill_cases from those
// indexes.
std::string infill_check_block(int tide, int situation, int j, const InfillPoint& pt) {
  std::string o(90, '=');
  o += "\n";
  o += CFormat("%s  %+1.3f(m) [%s]   ", eng.tide[tide].tide_name.c_str(), eng.tide[tide].tide_level,
               kFileSituations[situation]);
  o += " " + point_heading(j, eng.check_point[j].pos_y) + "\n";
  o += std::string(90, '-') + "\n";
  o += "載荷重\n";
  for (const std::string& l : q_lines(pt, false)) o += l + "\n";
  o += "\n中詰め土圧強度\n";
  for (int k = 0; k < pt.pressure.count; ++k) o += level_line(pt, k, "  DL = %+7.3f(m)", "(kN/m2)") + "\n";
  o += "\n\n";
  // With a single block its own Mf line already stands for the total, so the part heading and the
  // sum are left out.
  const bool multi = pt.block_count > 1;
  for (int i = 0; i < pt.block_count; ++i) {
    const InfillBlockPart& part = pt.parts[i];
    if (multi) o += CFormat("ブロック%c部分\n", part_letter(pt, i));
    o += "中詰め土圧\n  P = " + p_terms(pt, i, "\n   ") + CFormat(" = %1.3f  (kN/m)\n", part.p);
    o += formula_format(
        "\n中詰めによる壁面摩擦によって生じる抵抗力\n  F = %1.3f × %1.2f = %1.3f (kN/m)\n", part.p,
        pt.f, part.f);
    o += "\n中詰めによる壁面摩擦によって生じる抵抗モーメント\n";
    // Continuing the example of 24 kN/m with f = 0.6, F is 14.400, and arms of 3 and 5 m give
    // 14.400 × (3 + 5) = 115.200.
    o += CFormat("  Mf = %1.3f × (", part.f) + arms(part) + CFormat(") = %1.3f (kN･m/m)\n", part.mf);
    o += "\n";
  }
  if (multi) o += "\n抵抗モーメントの合計\n  ∑Mf = " + mf_sum(pt) + CFormat(" = %1.3f (kN･m/m)\n", pt.sum_mf);
  o += "抵抗モーメントの設計用値(γmf = γwsand)\n";
  o += formula_format("  Mfd = %1.2f × %1.3f = %1.3f (kN･m/m)\n", pt.gamma_mf, pt.sum_mf, pt.mfd);
  const int variants = infill_cases[tide * 4 + situation].variants[j];
  // The second bound keeps v at 0 or 1 whatever count is stored, as the text knows only these two
  // variants.
  for (int v = 0; v < variants && v < 2; ++v) variant_block(o, pt, v, variants);
  o += std::string(90, '-') + "\n\n\n\n\n";
  return o;
}

// Returns 1 after a message when the file cannot be opened, otherwise 0. With no computed case the
// file is still opened and committed, just without any lines.
int infill_check_txt() {
  plat::TextWriter out;
  if (!out.Open(kInfillCheckFile, kRunFileMode)) {
    plat::MsgBox("中詰め抜け出し チェックファイル OPEN不可", plat::Buttons::OK, plat::Icon::None, "error");
    return 1;
  }
  for (int c = 0; c < kCases; ++c) {
    const InfillCase& rec = infill_cases[c];
    if (rec.computed != 1) continue;
    // The case index is taken apart again here: c = 6 is tide 1 and situation 2, which prints as
    // 引波時.
    for (int j = 0; j < kCheckPoints; ++j)
      if (rec.points[j].computed == 1) write_lines(out, infill_check_block(c / 4, c % 4, j, rec.points[j]));
  }
  out.Commit();
  return 0;
}

// Writes one check point as a run of forms. Each Template call names a form, and the lines after
// it begin with the two-digit row they fill, counted from 00, so a form and its lines must be
// moved together and rows renumbered when one is inserted.
void snaka_point_body(PageWriter& page, int tide, int situation, int j, const InfillPoint& pt) {
  page.Template(0, "1行.PFM");
  page.Line("00   載荷重");
  page.Template(2, "1行.PFM");
  const std::vector<std::string> q = q_lines(pt, true);
  for (std::size_t i = 0; i < q.size(); ++i) {
    write_lines(page, q[i]);
    // Opens the form for the next q line. After the last line this one stays without text before
    // the next heading.
    page.Template(2, "1行.PFM");
  }
  page.Template(0, "1行.PFM");
  page.Line(CFormat("00   中詰め土圧強度 (土圧係数 K=%4.2f)", pt.k));
  for (int k = 0; k < pt.pressure.count; ++k) {
    page.Template(2, "1行.PFM");
    page.Line(level_line(pt, k, "00    DL = %+7.3f (m)", "(kN/m$U2$Z)"));
  }
  page.Template(2, "1行.PFM");
  const bool multi = pt.block_count > 1;
  // One blank of indent sets the texts under a block heading; with a single block there is no
  // heading and it stays empty.
  std::string ind;
  for (int i = 0; i < pt.block_count; ++i) {
    const InfillBlockPart& part = pt.parts[i];
    if (multi) {
      page.Template(0, "1行.PFM");
      page.Line(CFormat("00   ブロック%c部分", part_letter(pt, i)));
      ind = " ";
    }
    page.Template(0, "1行.PFM");
    page.Line("00   " + ind + "中詰め土圧");
    page.Template(2, "1行.PFM");
    // p_terms may return several lines, so this goes through write_lines. The break repeats the
    // form line and the indent for the continued formula.
    write_lines(page, "00     " + ind + "P = " + p_terms(pt, i, "\n$2  1行.PFM\n00      " + ind) +
                          CFormat(" = %1.3f  (kN/m)", part.p));
    page.Template(2, "1行.PFM");
    page.Template(0, "3行.PFM");
    page.Line("00   " + ind + "中詰めによる壁面摩擦によって生じる抵抗力");
    page.Line("01     " + ind +
              formula_format("F = P・f = %1.3f × %1.2f = %1.3f (kN/m)", part.p, pt.f, part.f));
    page.Template(0, "1行.PFM");
    page.Line("00   " + ind + "中詰めによる壁面摩擦によって生じる抵抗モーメント");
    page.Template(2, "1行.PFM");
    page.Line("00     " + ind + CFormat("Mf = F・l = %1.3f × (", part.f) + arms(part) +
              CFormat(") = %1.3f (kN・m/m)", part.mf));
    page.Template(2, "1行.PFM");
  }
  if (multi) {
    page.Template(0, "1行.PFM");
    page.Line("00   抵抗モーメントの合計");
    page.Template(2, "1行.PFM");
    page.Line("00    ∑Mf = " + mf_sum(pt) + CFormat(" = %1.3f (kN・m/m)", pt.sum_mf));
    page.Template(2, "1行.PFM");
  }
  const int method = eng.cond.PartialFactorMethod;
  // Only the H19 check below uses mfd, so its derivation is shown for that method alone.
  if (method == 1) {
    page.Template(2, "2行.PFM");
    page.Line("00   抵抗モーメントの設計用値(γ$SMf$Z=γ$SWSAND$Z)");
    page.Line(formula_format("01     Mf$Sd$Z = γ$SMf$Z × Mf = %1.2f × %1.3f = %1.3f (kN・m/m)",
                             pt.gamma_mf, pt.sum_mf, pt.mfd));
    page.Template(2, "1行.PFM");
  }
  page.Template(2, "1行.PFM");
  // Dropped here because ind is used again for the variants, where it depends on there being two
  // of them and not on the block count.
  ind.clear();
  const int variants = infill_cases[tide * 4 + situation].variants[j];
  // Method 0, 1 or 2 is the first index of the moment arrays. A setting below 0 counts as 0 and
  // one above 2 as 2, so the arrays are not read outside these rows.
  const int s = std::clamp(method, 0, 2);
  for (int v = 0; v < variants && v < 2; ++v) {
    if (variants == 2) {
      page.Template(0, "2行.PFM");
      page.Line(v == 0 ? "00  〔壁体上の上載荷重を鉛直力として考慮しない場合〕"
                       : "00  〔壁体上の上載荷重を鉛直力として考慮した場合〕");
      ind = " ";
      page.Template(2, "6行.PFM");
    } else {
      page.Template(0, "6行.PFM");
    }
    page.Line("00   " + ind + "中詰重量を除いた全鉛直力モーメント");
    page.Line("01     " + ind +
              formula_format("Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN・m/m)", pt.sum_mv[s][v],
                             pt.deducted_weight[s][v], pt.deducted_buoyancy[s][v], pt.wt[s][v]));
    page.Line("02       " + ind + CFormat("壁体に作用する全鉛直力モーメント : %10.3f (kN・m/m)", pt.sum_mv[s][v]));
    page.Line("03       " + ind +
              CFormat("控除する中詰め材の重量モーメント : %10.3f (kN・m/m)", pt.deducted_weight[s][v]));
    page.Line("04       " + ind +
              CFormat("控除する中詰め材の浮力モーメント : %10.3f (kN・m/m)", pt.deducted_buoyancy[s][v]));
    page.Template(0, "3行.PFM");
    page.Line("00   " + ind + "全水平力モーメント");
    page.Line("01     " + ind + CFormat("Ph = %1.3f  (kN・m/m)", pt.ph[s][v]));
    // The Wt and Ph rows above are the same for each method and differ only in the index s; from
    // here the forms differ in height and in the terms they compare.
    if (s == 0) {
      page.Template(0, "6行.PFM");
      page.Line("00   " + ind + "転倒に対する安全率");
      page.Line("01   " + ind + formula_format("      %9.3f +%9.3f  ", pt.wt[0][v], pt.sum_mf));
      page.Line("02   " + ind + "  F = ─────────── = " + sf_result(pt, v));
      page.Line("03   " + ind + CFormat("             %9.3f     ", pt.ph[0][v]));
    } else if (s == 1) {
      page.Template(0, "7行.PFM");
      page.Line("00   " + ind + "転倒照査");
      page.Line("01   " + ind +
                formula_format(" 耐力   Wt + Mf$Sd$Z = %8.3f + %7.3f  = %8.3f (kN・m/m)",
                               pt.wt[1][v], pt.mfd, pt.h19_resist[v]));
      page.Line("02   " + ind +
                formula_format(" 作用力 γ$Sa$Z・Ph  = %4.2f × %8.3f    = %8.3f (kN・m/m)",
                               pt.gamma_a[v], pt.h19_action[v], pt.h19_design_action[v]));
      page.Line("03   " + ind + " 耐力作用比");
      page.Line(
          "04   " + ind +
          formula_format("           %8.3f /%8.3f = ", pt.h19_resist[v], pt.h19_design_action[v]) +
          h19_result(pt, v));
    } else {
      page.Template(0, "7行.PFM");
      page.Line("00   " + ind + "転倒照査");
      page.Line(
          "01   " + ind +
          formula_format(" 抵抗項 Rd = γ$SR$Z(Wt+Mf) = %4.2f ×(%8.3f + %7.3f) = %8.3f (kN・m/m)",
                         pt.gamma_r[v], pt.wt[2][v], pt.sum_mf, pt.rd[v]));
      page.Line(
          "02   " + ind +
          formula_format(" 荷重項 Sd = γ$SS$Z・Ph    = %4.2f × %8.3f            = %8.3f (kN・m/m)",
                         pt.gamma_s[v], pt.ph[2][v], pt.sd[v]));
      page.Line("03   " + ind + CFormat(" %10s", engine_settings.ratio_term.c_str()));
      page.Line("04   " + ind +
                formula_format("         m・Sd/Rd = %4.2f ×%8.3f /%8.3f = ", pt.m[v], pt.sd[v],
                               pt.rd[v]) +
                h30_result(pt, v));
    }
  }
}

// Returns 1 before opening anything when no case was computed, so no page without content arises,
// and also when the page cannot be opened.
int snaka_pdt() {
  bool any = false;
  for (const InfillCase& c : infill_cases) any = any || c.computed == 1;
  if (!any) return 1;
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[17], "SNAKA", ".PDT"),
                        "中詰め抜け出し"))
    return 1;
  page.Line("中詰め抜け出しの検討");
  write_pdt_header(page);
  page.Heading(0, "中詰め抜け出しの検討");
  page.Template(1, "1行.PFM");
  const int order = eng.cond.heading_order;
  const bool grouping = eng.cond.heading1_print == 1;
  const int method = std::clamp(eng.cond.PartialFactorMethod, 0, 2);
  int written = 0, previous = -1;
  for (int i = 0; i < kCases; ++i) {
    // Heading order 0 runs through the situations within each tide, any other value through the
    // tides within each situation. For i = 6 the first gives tide 1, situation 2, case 6; the
    // second gives tide 2, situation 1, case 9. The swap is one-to-one only with four tides as
    // well as four situations.
    const int t = order == 0 ? i / 4 : i % 4, s = order == 0 ? i % 4 : i / 4;
    const int c = t * 4 + s;
    const InfillCase& rec = infill_cases[c];
    if (rec.computed != 1) continue;
    const int group = order == 0 ? t : s;
    // previous starts at -1, so the first written case opens a group. It is updated only after a
    // case is written, so skipped cases neither open nor close one.
    const bool new_group = group != previous;
    const std::string& sname = eng.situation_names.name[method][s].sit_heading;
    const TideLevel& tide = eng.tide[t];
    if (grouping && new_group) {
      page.Line(order == 0 ? CFormat("$M1 %s%+7.3fm", tide.tide_name.c_str(), tide.tide_level)
                           : CFormat("$M1 %s", sname.c_str()));
      page.Template(written == 0 ? 0 : 1, "1行.PFM");
    }
    // With group headings the case heading moves down to level 2; without them it is itself level
    // 1.
    const int level = grouping ? 2 : 1;
    page.Line(order == 0 ? CFormat("$M%d %s%+7.3fm %s", level, tide.tide_name.c_str(), tide.tide_level,
                                   sname.c_str())
                         : CFormat("$M%d %s %s%+7.3fm", level, sname.c_str(), tide.tide_name.c_str(),
                                   tide.tide_level));
    // A later group heading has just passed 1 to its own form, so the case heading right after it
    // passes 0. Only a case that continues a group, or any later case without grouping, passes 1
    // itself.
    if (grouping)
      page.Template(new_group ? 0 : 1, "1行.PFM");
    else
      page.Template(written == 0 ? 0 : 1, "1行.PFM");
    ++written;
    previous = group;
    bool first = true;
    for (int j = 0; j < kCheckPoints; ++j) {
      const InfillPoint& pt = rec.points[j];
      if (pt.computed != 1) continue;
      // The first computed point follows its case heading with 0, later points pass 1. The flag is
      // used since point 0 need not be computed.
      page.Template(first ? 0 : 1, "2行.PFM");
      first = false;
      page.Line("00   " + point_heading(j, eng.check_point[j].pos_y));
      snaka_point_body(page, t, s, j, pt);
      // The name uses the case index c and not the loop counter i, so it is the same in both
      // heading orders and equals the one snaka_pza gives: case 9, point 2 is SNAKA092.PZK.
      page.Drawing(0, CFormat("SNAKA%02d%1d.PZK", c, j));
    }
  }
  page.End();
  page.Close();
  snaka_pza();
  return 0;
}

// ---- Drawings ------------------------------------------------------------------------------

namespace {

// Maps metres to drawing units. Y is turned over, since levels grow upwards and drawing rows
// downwards. The extents start inverted so that the first point replaces them; scale and then
// height must be set from the finished extents before X or Y is called. With height made in
// snaka_pza, the highest level lands about 200 units below the top.
struct InfillFrame {
  double min_x = 999.0, min_y = 999.0, max_x = -999.0, max_y = -999.0, scale = 0.0;
  int height = 0;
  int X(double x, int ox = 1000) const { return ox + static_cast<int>((x - min_x) * scale); }
  int Y(double y) const { return height - static_cast<int>((y - min_y) * scale); }
};

// Length as CP932 counts it. The callers allow half the text size per unit, so the 5 characters of
// "1.234" at size 40 are 100 wide.
int text_len(const std::string& s) { return plat::Cp932Length(s); }

// Only widens the frame, so it can be called for one block after another. It must have run for all
// blocks of a point before the scale is set.
void block_extents(int slot, InfillFrame& f) {
  int first = 0, end = 0;
  block_point_range(slot, first, end);
  for (int i = first; i < end; ++i) {
    double x = 0.0, y = 0.0;
    block_point(slot, i, x, y);
    f.min_x = std::min(f.min_x, x);
    f.max_x = std::max(f.max_x, x);
    f.min_y = std::min(f.min_y, y);
    f.max_y = std::max(f.max_y, y);
  }
}

// A 45° line from the land-side face at level top down to the sea side, with its mark.
void slope_line(DrawingWriter& out, const InfillFrame& f, double x_land, double top, double width) {
  double x2 = x_land - width, y2 = top - width;
  // The line drops as far as it runs, so cutting it at the bottom of the frame shortens both by
  // the same amount and keeps 45°. From a top at 2 m over a bottom at 0, a width of 3 m would end
  // at -1; it is cut to a run of 2 m ending at 0.
  if (y2 < f.min_y) {
    x2 = x_land - (top - f.min_y);
    y2 = f.min_y;
  }
  const int X = f.X(x_land), Y = f.Y(top);
  out.Line(X, Y, f.X(x2), f.Y(y2), 0, 1);
  // 225° points down and to the left once the sine is subtracted from Y. The third corner is
  // therefore 42 units left of and 42 below the top point, and the mark fills the angle between
  // the horizontal and the line.
  const double a = 225.0 * 3.141592653589793 / 180.0;
  out.Triangle(X - 60, Y, X, Y, X + static_cast<int>(60 * std::cos(a)), Y - static_cast<int>(60 * std::sin(a)), 1);
  out.Text(X - 120, Y + 60, 40, 40, 0, 2, "45°");
}

// A value of a block's dimension chain: its segment's ends and row, its text.
struct ChainLabel {
  int x1 = 0, x2 = 0, y = 0;
  std::string text;
};

// Draws outline, cells, letter, layers and dimension chain of one block. The chain's values are
// only collected in labels, because their places can be chosen only when everything else in the
// drawing is known.
void draw_infill_block(DrawingWriter& out, int slot, const InfillFrame& f,
                       std::vector<ChainLabel>& labels) {
  const CaissonPart& b = eng.block[slot].caisson;
  const int n = b.outline_count;
  for (int i = 0; i < n; ++i) {
    double x1, y1, x2, y2;
    block_point(slot, i, x1, y1);
    // The modulo joins the last outline point to the first.
    block_point(slot, (i + 1) % n, x2, y2);
    out.Line(f.X(x1), f.Y(y1), f.X(x2), f.Y(y2), 0, 1);
  }
  for (int c = 0; c < b.cells_across; ++c) {
    for (int l = 0; l < 2; ++l) {
      double x1, y1, x2, y2;
      // After the n outline points come four per cell, taken as two pairs. With n = 8, cell 1 and
      // l = 1 join points 14 and 15.
      block_point(slot, n + 4 * c + 2 * l, x1, y1);
      block_point(slot, n + 4 * c + 2 * l + 1, x2, y2);
      out.Line(f.X(x1), f.Y(y1), f.X(x2), f.Y(y2), 0, 1);
    }
  }
  const std::string letter(1, static_cast<char>('A' + eng.block_label[slot] % 26));
  out.Text(f.X(b.label_x) - text_len(letter) * 40 / 4, f.Y(b.label_y) + 20, 40, 40, 0, 2, letter);
  // The sea-side inner face of the first cell; the footing width counts only for kinds below 5, as
  // in the chain further down.
  double face = b.place_x + b.side_wall_across + (b.footing_kind < 5 ? b.footing_width : 0.0);
  for (int c = 0; c < b.cells_across; ++c) {
    const double sea = face, land = face + b.cell_across[c];
    double level = b.place_y;
    // Layer 0 is the uppermost, so the loop runs from the last one up, raising level from the
    // block's base by one thickness each time.
    for (int r = b.fill_count - 1; r >= 0; --r) {
      const double top = level + b.fill_thickness[r][c];
      if (r > 0) out.Line(f.X(sea), f.Y(top), f.X(land), f.Y(top), 0, 1);
      if (b.fill_pullout[r] == 1) {
        slope_line(out, f, land, top, b.cell_across[c]);
        // Something in the frame lies lower than this block's base, so a second 45° line starts
        // from the base too.
        if (b.place_y - f.min_y > kTol) slope_line(out, f, land, b.place_y, b.cell_across[c]);
      }
      level = top;
    }
    face = land + b.partition_across;
  }
  // The dimension chain at a third of the height.
  std::vector<double> xs{b.place_x};
  double x = b.place_x;
  if (b.footing_kind < 5) xs.push_back(x += b.footing_width);
  xs.push_back(x += b.side_wall_across);
  for (int c = 0; c < b.cells_across; ++c) {
    xs.push_back(x += b.cell_across[c]);
    // A partition follows each cell but the last, which is closed by the side wall.
    xs.push_back(x += c + 1 < b.cells_across ? b.partition_across : b.side_wall_across);
  }
  const int Y = f.Y(b.place_y + b.height / 3.0);
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    const int X1 = f.X(xs[i]), X2 = f.X(xs[i + 1]);
    // A segment shorter than 75 units gets a plain line instead of a dimension. Its value is
    // stored either way, in metres.
    if (X2 - X1 >= 75)
      out.Dimension(X1, Y, X2, Y, 30, 20, 2);
    else
      out.Line(X1, Y, X2, Y, 0, 1);
    labels.push_back({X1, X2, Y, CFormat("%1.3f", xs[i + 1] - xs[i])});
  }
}

// The chain values of a drawing, once everything else is drawn: each centred over its
// segment where it stands clear there; the others (a wall thinner than its value, a value
// that would meet its neighbour) slid along the chain's row or into a row below or above
// it, as near to their segment as they stand clear of the drawing's texts and lines,
// towards the wider of the segments beside it first (a wall's value in its cell, not under
// the footing's).
void place_chain_labels(DrawingWriter& out, const std::vector<ChainLabel>& labels,
                        const TextBox& frame) {
  constexpr int kSize = 40;
  auto centred = [](const ChainLabel& l) {
    return LabelSpot{(l.x1 + l.x2) / 2 - text_len(l.text) * kSize / 4, l.y - 4, 0};
  };
  // The width of the segment beside label i on one side (0: none in its chain).
  auto beside = [&](std::size_t i, int side) -> int {
    // labels holds the chains of several blocks one after another, so the entry next to it counts
    // as a neighbour only if it lies in the same row and touches this segment.
    const ChainLabel& l = labels[i];
    if (side < 0 && i > 0 && labels[i - 1].y == l.y && labels[i - 1].x2 == l.x1)
      return labels[i - 1].x2 - labels[i - 1].x1;
    if (side > 0 && i + 1 < labels.size() && labels[i + 1].y == l.y && labels[i + 1].x1 == l.x2)
      return labels[i + 1].x2 - labels[i + 1].x1;
    return 0;
  };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const ChainLabel* l = &labels[i];
    const LabelSpot c = centred(*l);
    const int len = text_len(l->text) * kSize / 2;
    // Half the text plus half the segment plus 30: a 100 wide value over a 20 wide wall may move
    // up to 50 + 10 + 30 = 90 from the centre.
    const int reach = len / 2 + (l->x2 - l->x1) / 2 + 30;  // its near end 30 beyond its segment
    // With equal neighbours, or none, the right side goes first.
    const int first = beside(i, 1) >= beside(i, -1) ? 1 : -1;
    std::vector<int> shifts{0};
    for (int d = 5; d <= reach; d += 5) shifts.push_back(first * d), shifts.push_back(-first * d);
    std::vector<LabelSpot> spots;
    // Spots are listed row by row, each with the centre first and then growing shifts to both
    // sides. For a chain at y = 500 the rows are 496, 544, 448 and 592.
    for (const int row : {c.y, l->y + 4 + kSize, c.y - 48, l->y + 4 + kSize + 48})
      for (const int d : shifts) spots.push_back({c.x + d, row, 0});
    place_label(out, spots, kSize, 2, l->text, frame);
  }
}

// Draws the pressure diagram to the right of the blocks with its values and layer thicknesses. The
// list needs at least one level, since the first and last are read without a test, and it must run
// from top to bottom for the spacing of the values to work.
void draw_infill_pressure(DrawingWriter& out, const InfillFrame& f, const InfillPoint& pt) {
  const InfillPressureList& l = pt.pressure;
  // Blocks start at X = 1000, so the axis stands 400 units beyond their land-side end.
  const int x1 = static_cast<int>((f.max_x - f.min_x) * f.scale) + 1400;
  double p_max = 0.0;
  for (int k = 0; k < l.count; ++k) p_max = std::max(p_max, l.p[k]);
  // The largest pressure is drawn 400 units long: with a maximum of 20, a pressure of 5 becomes
  // 100 units.
  const double sp = p_max > kTol ? 400.0 / p_max : 0.0;  // all zero: the diagram on its axis
  auto px = [&](int k) { return x1 + static_cast<int>(l.p[k] * sp); };
  out.Line(x1, f.Y(l.level[0]), px(0), f.Y(l.level[0]), 0, 1);
  for (int k = 1; k < l.count; ++k) {
    out.Line(px(k - 1), f.Y(l.level[k - 1]), px(k), f.Y(l.level[k]), 0, 1);
    out.Line(px(k), f.Y(l.level[k]), x1, f.Y(l.level[k]), 0, 1);
  }
  int row = 0;
  for (int k = 0; k < l.count; ++k) {
    const int Y = f.Y(l.level[k]);
    // Values keep at least 70 units between rows. After one at 300, a level at 340 gets its text
    // at 370, and the leader line is bent to reach it.
    const int Yp = Y < row + 70 ? row + 70 : Y;
    if (Yp == Y) {
      out.Line(px(k) + 30, Y, x1 + 680, Y, 0, 2);
    } else {
      out.Line(px(k) + 30, Y, x1 + 455, Y, 0, 2);
      out.Line(x1 + 455, Y, x1 + 480, Yp, 0, 2);
      out.Line(x1 + 480, Yp, x1 + 680, Yp, 0, 2);
    }
    out.Text(x1 + 492, Yp - 5, 50, 50, 0, 2, CFormat("%7.3f", l.p[k]));
    row = Yp;
  }
  out.Line(x1, f.Y(l.level[l.count - 1]), x1, f.Y(l.level[0]), 0, 1);
  // The level chain left of the axis.
  int last = f.Y(l.level[0]) - 500;
  for (int k = 0; k < l.count; ++k) out.Line(x1 - 50, f.Y(l.level[k]), x1 - 100, f.Y(l.level[k]), 0, 1);
  for (int k = 1; k < l.count; ++k) {
    const int Y1 = f.Y(l.level[k - 1]), Y2 = f.Y(l.level[k]);
    if (Y2 - Y1 > 60)
      out.Dimension(x1 - 80, Y1, x1 - 80, Y2, 30, 20, 2);
    else
      out.Line(x1 - 80, Y1, x1 - 80, Y2, 0, 1);
    const std::string t = CFormat("%1.3f", l.thickness[k]);
    const int n = text_len(t);
    // The text is turned by 90° and runs upwards from y, so y lies half its length below the
    // middle. Five characters around 300 start at 362 and end at 237.
    const int y = (Y1 + Y2) / 2 + n * 50 / 4;
    // The upper end would run into the value last placed in this column, so the text goes to the
    // other side of the chain. last stays as it is, because that column has gained nothing.
    if (y - n * 50 / 2 < last) {
      out.Text(x1 - 20, y, 50, 50, 90, 2, t);
    } else {
      out.Text(x1 - 90, y, 50, 50, 90, 2, t);
      last = y;
    }
  }
}

void draw_infill_levels(DrawingWriter& out, const InfillFrame& f, const InfillPoint& pt) {
  struct Entry {
    double level;
    bool water;
  };
  // The water level goes in first, so a layer boundary or frame edge at the same height is dropped
  // by add and the entry keeps its water mark.
  std::vector<Entry> e{{pt.rwl, true}};
  auto add = [&](double level) {
    for (const Entry& x : e)
      if (std::fabs(x.level - level) < kTol) return;
    e.push_back({level, false});
  };
  for (int k = 0; k < pt.pressure.count; ++k) add(pt.pressure.level[k]);
  add(f.max_y);
  add(f.min_y);
  // Highest first, because the rows below are only ever pushed downwards.
  std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) { return a.level > b.level; });
  int row = 0;
  for (const Entry& x : e) {
    const std::string t = CFormat(" %s%+7.3f ", x.water ? "  W.L.  " : "", x.level);
    const int n = text_len(t);
    const int Y = f.Y(x.level);
    const int Yp = Y < row + 70 ? row + 70 : Y;
    // The texts end at 750 whatever their length, where the leader line to the blocks begins.
    const int left = 750 - n * 50 / 2;
    out.Text(left, Yp - 5, 50, 50, 0, 2, t);
    // The water level's line runs 120 units further left to carry the water mark.
    const int end = x.water ? left - 120 : left;
    if (Yp == Y) {
      out.Line(800, Y, end, Y, 0, 2);
    } else {
      out.Line(800, Y, 775, Y, 0, 2);
      out.Line(775, Y, 750, Yp, 0, 2);
      out.Line(750, Yp, end, Yp, 0, 2);
    }
    if (x.water) draw_water_mark(out, end + 25 + 60, Yp, 0.0);
    row = Yp;
  }
}

}  // namespace

// Writes one drawing for each computed point, the same points snaka_pdt refers to. Returns 1 if
// the drawing file cannot be opened. A new frame is made for each point, so scales differ between
// drawings.
int snaka_pza() {
  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(engine_settings.page_no[17], "SNAKA", ".PZA"),
                            "中詰め土圧図"))
    return 1;
  for (int c = 0; c < kCases; ++c) {
    if (infill_cases[c].computed != 1) continue;
    for (int j = 0; j < kCheckPoints; ++j) {
      const InfillPoint& pt = std::as_const(infill_cases[c].points)[j];
      if (pt.computed != 1) continue;
      InfillFrame f;
      for (int i = 0; i < pt.block_count; ++i) block_extents(pt.blocks[i], f);
      // The water level may lie above or below the blocks and must fit in the frame as well.
      f.min_y = std::min(f.min_y, pt.rwl);
      f.max_y = std::max(f.max_y, pt.rwl);
      f.scale = drawing_scale(1300.0, 1300.0, f.max_x - f.min_x, f.max_y - f.min_y);
      f.height = static_cast<int>((f.max_y - f.min_y) * f.scale) + 200;
      // The sheet is counted in lines of 100 units with 300 added: a frame height of 1500 gives 18
      // lines. The label frame below uses 100 * lines so that it matches this sheet.
      const int lines = (f.height + 300) / 100;
      out.Begin(CFormat("SNAKA%02d%1d.PZK", c, j), 46, lines);
      std::vector<ChainLabel> chain;
      for (int i = 0; i < pt.block_count; ++i) draw_infill_block(out, pt.blocks[i], f, chain);
      const EngineCheckPoint& cp = eng.check_point[j];
      const int X = f.X(cp.pos_x_in), Y = f.Y(cp.pos_y_in);
      out.Circle(X, Y, 12, 2);
      const std::string name = check_point_name(j);
      out.Text(X - text_len(name) * 50 / 2 - 25, Y + 25, 50, 50, 0, 2, name);
      draw_infill_pressure(out, f, pt);
      draw_infill_levels(out, f, pt);
      // Must stay the last drawing step, as the values are fitted around the texts and lines
      // already drawn.
      place_chain_labels(out, chain, {0, 0, plat::kSheetWidth, 100 * lines});
      out.End();
    }
  }
  out.Close();
  return 0;
}

}  // namespace engine
