// 各ケースの支持力.CSV: the base reaction and the bearing check of every ground section of
// every case that is on, both variants, as formulas with their values, one step a line.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine_checks/bearing.h"
#include "engine_control/page_writer.h"
#include "engine_control/tables.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/check_reports.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"

namespace engine {

using plat::CFormat;

namespace {

using Lines = std::vector<std::string>;

// Builds the bearing report as a list of text rows in memory and hands the list over in one write
// at the end. bearing_csv walks situations, tide levels and the two variants; each variant prints
// its base reaction and then a block per ground section, where section_lines picks the helpers by
// ground type. The helpers only append rows, so the order of calls is the order on the page.
// Results are read from eng and bearing_cases, which must be filled beforehand; the rows
// substitute stored values into the formulas rather than redo the check.
constexpr const char* kSituations[4] = {"永続状態", "変動状態(レベル1地震動)",
                                        "変動状態(波圧波の谷時)", "偶発状態(津波引波時)"};
constexpr const char* kVariants[2] = {"上載荷重考慮しない", "上載荷重考慮する"};

void reaction_lines(Lines& out, const BaseReaction& r) {
  out.push_back(",【底面反力】");
  const UnformedReaction* unformed = unformed_reaction(r);
  // A null pointer means the reaction was formed, and both rows print. An unformed one prints them
  // only when |V| reaches 0.0001, since x is a quotient by V: V = 0.00005 skips them.
  if (!unformed || std::fabs(r.v) >= 0.0001) {
    out.push_back(
        formula_format(",, x = (Mv-Mh)/V = (%1.3f-%1.3f)/%1.3f = %1.3f (m)", r.mv, r.mh, r.v, r.x));
    out.push_back(formula_format(",, e = b/2-x = %1.3f/2.0-%1.3f = %1.3f (m)", r.width, r.x, r.e));
  }
  if (unformed) {
    // What was not computed shows "----", not the zeros the phase left.
    out.push_back(std::string(",,") + unformed->reaction);
    out.push_back(",,p1 = ---- (kN/m2)");
    out.push_back(",,p2 = ---- (kN/m2)");
    out.push_back(",, b = ---- (m)");
    // Leaving here keeps shape, p1 and p2 of an unformed reaction from being read; otherwise a
    // distribution would follow the dashes.
    return;
  }
  // The trapezoid rows take the magnitude of e, so for a positive V p1 is the larger edge pressure
  // whichever way the load leans. With e = 0.5, b = 6 and V = 600, p1 = 1.5*100 = 150 and p2 =
  // 0.5*100 = 50.
  const double e = std::fabs(r.e);
  // Shapes 0 and 3 share the trapezoid text, 1 and 4 the triangle, and any other value falls
  // through to the uniform row.
  if (r.shape == 0 || r.shape == 3) {
    out.push_back(",,台形分布");
    out.push_back(formula_format(
        ",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)", e, r.width,
        r.v, r.width, r.p1));
    out.push_back(formula_format(
        ",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*%1.3f/%1.3f)*(%1.3f/%1.3f) = %1.3f (kN/m2)", e, r.width,
        r.v, r.width, r.p2));
    out.push_back(CFormat(",, b = %1.3f (m)", r.b_loaded));
  } else if (r.shape == 1 || r.shape == 4) {
    // A triangle from the heel (e < 0) is measured by x' = B − x, one from the toe by x.
    double x = r.x;
    if (r.e < 0.0) {
      out.push_back(",,三角形分布(逆偏心)");
      out.push_back(
          formula_format(",,x' = b-x = %1.3f - %1.3f = %1.3f (m)", r.width, r.x, r.x_prime));
      x = r.x_prime;
    } else {
      out.push_back(",,三角形分布(通常偏心)");
    }
    // x is now the distance from the loaded edge, whichever side that is. The two rows balance V:
    // with V = 300 and x = 1, p1 = 200 and b' = 3, and the triangle 200*3/2 gives 300 back.
    out.push_back(
        formula_format(",,p1 = 2/3*v/x = 2.0/3.0* %1.3f / %1.3f = %1.3f (kN/m2)", r.v, x, r.p1));
    out.push_back(",,p2 = 0.000 (kN/m2)");
    out.push_back(formula_format(",,b' = 3*x' = 3.0 * %1.3f = %1.3f (m)", x, r.b_loaded));
  } else {
    out.push_back(",,等分布");
    out.push_back(
        formula_format(",,p1 = p2 = v/b = %1.3f / %1.3f = %1.3f (kN/m2)", r.v, r.width, r.p1));
  }
}

// The slices' weight γ·h as the spread added it: two shown always, a third when there is one.
std::string slice_terms(const LoadSpread& ls) {
  std::string s = formula_format("%1.3f*%1.3f+%1.3f*%1.3f", ls.gi[0], ls.hi[0], ls.gi[1], ls.hi[1]);
  // With ls.slices at 2 or less the loop does not run and the fixed pair stands alone; the i < 3
  // bound holds the text to three products.
  for (int i = 2; i < ls.slices && i < 3; ++i)
    s += formula_format("+%1.3f*%1.3f", ls.gi[i], ls.hi[i]);
  return s;
}

// The inclination as the page gives it: the note and the θ used where a uniform reaction
// takes θ = 0, else the formula naming what it divides (H - TH, V + TV with the anchor).
void theta_line(Lines& out, const BaseReaction& r) {
  // The zero case prints theta1_deg, the angle the rows after it also substitute, and returns so
  // that no tan-1 formula contradicts the note.
  if (theta_taken_zero(r)) {
    out.push_back(std::string(",,") + kThetaZeroNote);
    out.push_back(CFormat(",,θ = %1.1f (度)", r.theta1_deg));
    return;
  }
  // The anchor changes only the label. The same r.h and r.v are printed either way, so they must
  // already include the anchor's share for the row to be true.
  out.push_back(formula_format(r.anchor_added
                                   ? ",,θ = tan-1((H-TH)/(V+TV)) = tan-1(%1.3f/%1.3f) = %1.1f (度)"
                                   : ",,θ = tan-1(H/V) = tan-1(%1.3f/%1.3f) = %1.1f (度)",
                               r.h, r.v, r.theta));
}

// Serves both boundaries: section_lines passes spread 0 for the mound base and spread 1 for the
// second layer, with the same r. For θ = 0, b0 = 10 and h = 2 the width is 10 + 2*2*tan30 =
// 12.309, so p1 = 200 thins to 162.5 before the slices' weight is added.
void spread_lines(Lines& out, const BaseReaction& r, const LoadSpread& ls) {
  theta_line(out, r);
  out.push_back(
      formula_format(",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = %1.3f + "
                     "%1.3f*{tan(30+%1.1f)+tan(30-%1.1f)} = %1.3f (m)",
                     ls.b0, ls.h, r.theta1_deg, r.theta2_deg, ls.b_spread));
  // The number of products varies, so the text is joined between two formatted pieces instead of
  // sitting in one fixed format. Both edges carry the same weight.
  const std::string w = slice_terms(ls);
  out.push_back(
      formula_format(",,p1' = b/b1*p1+γ'D = %1.3f/%1.3f*%1.3f + ", ls.b0, ls.b_spread, ls.p1) + w +
      CFormat(" = %1.3f (kN/m2) ", ls.p1s));
  out.push_back(
      formula_format(",,p2' = b/b1*p2+γ'D = %1.3f/%1.3f*%1.3f + ", ls.b0, ls.b_spread, ls.p2) + w +
      CFormat(" = %1.3f (kN/m2) ", ls.p2s));
}

// Rows follow the order of dependence: Lf1 and Lf2, q', qR, the arms LR1 and LR2, P, the moments,
// then qG and its widths. Each intermediate is shown before a row substitutes it, so a moved row
// would use a value the reader has not met.
void finite_lines(Lines& out, const BaseReaction& r, const SectionLevels& lv,
                  const FiniteMoundLoad& fm) {
  out.push_back(",,合成地盤反力");
  theta_line(out, r);
  out.push_back(formula_format(",,Lf1 = x+D・tan(30°+θ) = %1.3f + %1.3f*tan(30°+%1.1f) = %1.3f (m)",
                               r.x2, lv.ds1, r.theta1_deg, fm.b1));
  out.push_back(formula_format(",,Lf2 = x+D・tan(30°-θ) = %1.3f + %1.3f*tan(30°-%1.1f) = %1.3f (m)",
                               r.x2, lv.ds1, r.theta2_deg, fm.b2));
  // The spread keeps the total load: with x = 3, q = 200, Lf1 = 5 and Lf2 = 3, q' = 6/8*200 = 150,
  // and 150*8 equals 6*200.
  out.push_back(
      formula_format(",,q' = 2・x/(Lf1+Lf2)・q = 2.0*%1.3f/(%1.3f+%1.3f)*%1.3f = %1.3f (kN/m2)",
                     r.x2, fm.b1, fm.b2, r.q_eq, fm.q2));
  out.push_back(formula_format(",,qR = γ2・D = %1.3f*%1.3f + %1.3f*%1.3f = %1.3f (kN/m2)", fm.ga,
                               fm.d_above, fm.ga_sub, fm.d_below, fm.gamma_d));
  out.push_back(
      formula_format(",,LR1 = B/2 + l1 + s1/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)", r.width,
                     fm.l1, fm.s1, fm.a1));
  out.push_back(
      formula_format(",,LR2 = B/2 + l2 + s2/2 = %1.3f/2 + %1.3f + %1.3f/2 = %1.3f (m)", r.width,
                     fm.l2, fm.s2, fm.a2));
  out.push_back(formula_format(
      ",,P = q'(Lf1+Lf2) + qR(LR1+LR2) = %1.3f*(%1.3f+%1.3f) + %1.3f*(%1.3f+%1.3f) = %1.3f (kN/m)",
      fm.q2, fm.b1, fm.b2, fm.gamma_d, fm.a1, fm.a2, fm.v2));
  // e_used is taken from LR1 here and added to LR2 in M2, which moves the dividing point while the
  // loaded length stays LR1+LR2. It is a separate field from the r.e of the reaction rows.
  out.push_back(
      formula_format(",,M1 = 1/2・q'・Lf1^2 + 1/2・qR(LR1-e)^2 = 1/2*%1.3f*%1.3f^2 + "
                     "1/2*%1.3f*(%1.3f-%1.3f)^2 = %1.3f (kN・m/m)",
                     fm.q2, fm.b1, fm.gamma_d, fm.a1, r.e_used, fm.m1));
  out.push_back(
      formula_format(",,M2 = 1/2・q'・Lf2^2 + 1/2・qR(LR2+e)^2 = 1/2*%1.3f*%1.3f^2 + "
                     "1/2*%1.3f*(%1.3f+%1.3f)^2 = %1.3f (kN・m/m)",
                     fm.q2, fm.b2, fm.gamma_d, fm.a2, r.e_used, fm.m2));
  // The denominator in parentheses: the line reads as it is computed.
  out.push_back(CFormat(
      ",,qG = P^2/( 2(√M1 + √M2)^2 ) = %1.3f^2 / (2*(sqrt(%1.3f)+sqrt(%1.3f))^2) = %1.3f (kN/m2)",
      fm.v2, fm.m1, fm.m2, fm.q_e));
  // The formulas for qG, L1 and L2 give P back as qG*(L1+L2). With P = 1000 and M1 = M2 = 2000, qG
  // = 1000^2/16000 = 62.5 and L1 = L2 = 8, and 62.5*16 = 1000.
  out.push_back(
      formula_format(",,L1 = 2/P・√M1・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + "
                     "sqrt(%1.3f) ) = %1.3f (m)",
                     fm.v2, fm.m1, fm.m1, fm.m2, fm.b1e));
  out.push_back(
      formula_format(",,L2 = 2/P・√M2・( √M1 + √M2 ) = 2/%1.3f * sqrt(%1.3f) * ( sqrt(%1.3f) + "
                     "sqrt(%1.3f) ) = %1.3f (m)",
                     fm.v2, fm.m2, fm.m1, fm.m2, fm.b2e));
  out.push_back(
      formula_format(",,L1+L2 = %1.3f + %1.3f = %1.3f (m)", fm.b1e, fm.b2e, fm.b1e + fm.b2e));
}

// The resistance factor as the formula that gave qa used it: 1/F under the safety
// factors and H30, F (γR) under H19, which multiplies.
struct FactorText {
  std::string symbol, value;
};
// The value ends in "*" because callers set it directly before a number or parenthesis. A factor
// of 2.5 under method 0 gives "1/2.5*"; 0.8 under method 1 gives "0.80*"; other methods print the
// quotient with two decimals.
FactorText factor_text(double f) {
  const int method = eng.cond.PartialFactorMethod;
  if (method == 1) return {"F", CFormat("%1.2f*", f)};
  return {"1/F", CFormat(method == 0 ? "1/%1.1f*" : "1/%1.2f*", f)};
}

// The sand formula that gave qa: the whole Nγ term under the safety factors, Nγ/2 under
// H19 and H30; Nq − 1 with computed factors.
void sand_lines(Lines& out, const SandBearing& sb) {
  out.push_back(",,砂のqa");
  const bool computed = sb.factor_mode == 1;
  const char* nq = computed ? "(Nq-1)" : "Nq";
  // This goes into the symbolic and the numeric half of the row alike, so the two must be changed
  // together.
  const char* half = eng.cond.PartialFactorMethod == 0 ? "" : "/2";
  const FactorText f = factor_text(sb.f);
  std::string line = CFormat(",,qa = %s(β・γ1・B・Nγ%s + γ2・D・%s)+γ2・D = %s(", f.symbol.c_str(),
                             half, nq, f.value.c_str());
  // γ2・D stands twice with its own fields: g1 and d1 are multiplied by the Nq term and the factor,
  // while g2 and d2 are added after the parenthesis with no factor on them.
  line += formula_format("%1.2f*%1.3f*%1.3f*%1.2f%s + (%1.3f*%1.3f+%1.3f*%1.3f)*", sb.beta,
                         sb.gamma_sub, sb.b_spread, sb.n_gamma, half, sb.g1, sb.d1, sb.g1_sub,
                         sb.d1_sub);
  line += CFormat(computed ? "(%1.2f-1)" : "%1.2f", sb.n_q);
  line += formula_format(") + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2)", sb.g2, sb.d2, sb.g2_sub,
                         sb.d2_sub, sb.qa);
  out.push_back(line);
}

void clay_lines(Lines& out, const ClayBearing& cb) {
  out.push_back(",,粘土のqa");
  // The factor as the bearing phase applies it to every form: H19 multiplies, the others
  // divide.
  const FactorText f = factor_text(cb.f);
  // Formula 0 has no k・B term and a fixed 5.52; any other value prints the stored coefficients a
  // and b, also in the symbolic half. With F = 2.5 as a divisor, Co = 50 and γ2・D = 20, formula 0
  // reads 276/2.5 + 20 = 130.4.
  if (cb.formula == 0)
    out.push_back(formula_format(
        ",,qa = %s(5.52・Co)+γ2・D = %s(5.52*%1.3f) + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ",
        f.symbol.c_str(), f.value.c_str(), cb.c, cb.g, cb.d, cb.g_sub, cb.d_sub, cb.qa));
  else
    out.push_back(
        formula_format(",,qa = %s(%1.3f・k・B+%1.2f・Co)+γ2・D = %s(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f) "
                       "+ %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ",
                       f.symbol.c_str(), cb.a, cb.b, f.value.c_str(), cb.a, cb.k, cb.b_spread, cb.b,
                       cb.c, cb.g, cb.d, cb.g_sub, cb.d_sub, cb.qa));
}

void scp_lines(Lines& out, const ScpBearing& sc) {
  out.push_back(",,SCPのqa");
  out.push_back(formula_format(
      ",,qas = 1/F・αs・(β・γ1・B・Nγ + γ2・D・Nq) = 1/%1.1f*%1.2f*(%1.2f*%1.3f*%1.3f*%1.2f ",
      sc.fs, sc.as, sc.ng_coef, sc.gs, sc.b_spread, sc.nr));
  // Second half of the qas row: it closes the parenthesis opened above and carries the result, so
  // the two rows must stay adjacent.
  out.push_back(
      ",," + std::string(48, ' ') +
      formula_format("+ (%1.3f*%1.3f+%1.3f*%1.3f + %1.3f*%1.3f+%1.3f*%1.3f)*%1.2f) = %1.3f (kN/m2)",
                     sc.h1, sc.ga, sc.h2, sc.ga_sub, sc.h3, sc.gb, sc.h4, sc.gb_sub, sc.nq, sc.qs));
  out.push_back(
      formula_format(",,qac = 1/F(%1.3f・k・B+%1.2f・Co)+(1-αs) = "
                     "1/%1.1f*(%1.3f*%1.3f*%1.3f+%1.2f*%1.3f)*(1-%1.2f) = %1.3f (kN/m2) ",
                     sc.a, sc.b, sc.fc, sc.a, sc.k, sc.b_spread, sc.b, sc.c, sc.as, sc.qc));
  // qs and qc already contain their own factors fs and fc; the overburden is added to them
  // unfactored.
  out.push_back(formula_format(
      ",,qa = qas + qac + γ2・D = %1.3f + %1.3f + %1.3f*%1.3f+%1.3f*%1.3f = %1.3f (kN/m2) ", sc.qs,
      sc.qc, sc.g1, sc.d, sc.g2, sc.d_sub, sc.qa));
}

// Expects i inside the ground table and, from the caller, a ground type of 1 to 6 and a formed
// reaction; it checks none of these itself.
void section_lines(Lines& out, const BearingCase& bc, int v, int i) {
  const int type = eng.ground[i].ground_type;
  const BaseReaction& r = bc.reaction[v];
  const SectionLevels& lv = bc.levels[v][i];
  out.push_back(CFormat(",,%c断面", static_cast<char>('A' + i)));
  if (lv.mound_mode > 0) {
    const MoundLimit& ml = bc.mound[v][i];
    out.push_back(ml.kind == 0 ? ",,限界法肩幅（砂）" : ",,限界法肩幅（粘土）");
    out.push_back(CFormat(",,Ln/B=%1.3f    Ln=%1.3f (m)", ml.ratio, ml.limit));
    out.push_back(formula_format(",,上層地盤の水平幅 = l+s/2 = %1.3f+%1.3f/2 = %1.3f (m)",
                                 ml.chosen_l, ml.chosen_s, ml.shoulder));
    out.push_back(lv.mound_mode == 1 ? ",,「捨石マウンド底面に作用する地盤反力」より算定する"
                  : lv.mound_mode == 2
                      ? ",,上層地盤は有限となるが、基礎形状より「二層地盤の境界面に作用する地盤反力」を用いて算定する"
                      : ",,「二層地盤の境界面に作用する地盤反力」より算定する");
  }
  // The finite mound replaces only the first spread. Types 2 and 4 still print spread 1 for their
  // second layer below.
  if (lv.finite_flag == 1) {
    finite_lines(out, r, lv, bc.finite[v][i]);
  } else {
    out.push_back(",,捨石底面の反力");
    spread_lines(out, r, bc.spread[v][i][0]);
  }
  // Types 1, 3, 5 and 6 are a single ground: sand, clay, SCP and rock. Types 2 and 4 print sand
  // here and add clay or SCP below, after the reaction at the second layer.
  if (type == 1 || type == 2 || type == 4) sand_lines(out, bc.sand[v][i]);
  if (type == 3) clay_lines(out, bc.clay[v][i]);
  if (type == 5) scp_lines(out, bc.scp[v][i]);
  if (type == 6) {
    out.push_back(",,岩盤のqa");
    out.push_back(CFormat(",,qa = %1.3f (kN/m2)", bc.rock[v][i].qa));
  }
  if (type == 2 || type == 4) {
    out.push_back(",,2層目の反力");
    spread_lines(out, r, bc.spread[v][i][1]);
    if (type == 2)
      clay_lines(out, bc.clay[v][i]);
    else
      scp_lines(out, bc.scp[v][i]);
  }
  out.push_back("");
}

}  // namespace

int bearing_csv() {
  Lines out;
  // A negative count becomes 0, which leaves the reaction rows without sections; a large one stops
  // at the table size.
  const int sections = std::min(std::max(eng.ground_count, 0), kGroundSections);
  for (int s = 0; s < 4; ++s) {
    for (int t = 0; t < 4; ++t) {
      if (eng.cases.case_on[t][s] != 1) continue;
      // Results are stored tide first while the page runs situation first, so t = 2, s = 1 is
      // entry 9. Swapping the loops changes the page order but must not change this index.
      const BearingCase& bc = bearing_cases[4 * t + s];
      for (int v = 0; v < 2; ++v) {
        out.push_back(CFormat("【%s】 %s %+7.3fm  %s ", kSituations[s],
                              eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level, kVariants[v]));
        reaction_lines(out, bc.reaction[v]);
        out.push_back("");
        out.push_back(",【支持地盤】");
        const UnformedReaction* unformed = unformed_reaction(bc.reaction[v]);
        if (unformed) out.push_back(std::string(",,") + unformed->ground);
        for (int i = 0; i < sections; ++i) {
          const int type = eng.ground[i].ground_type;
          // A skipped section does not shift the letters, which come from i: if section 1 is
          // skipped, A is followed by C.
          if (type < 1 || type > 6) continue;
          // Placeholders keep a heading for each section without reading any section result of a
          // reaction that was not formed.
          if (unformed) {
            out.push_back(CFormat(",,%c断面", static_cast<char>('A' + i)));
            out.push_back(",,qa = ---- (kN/m2)");
            out.push_back("");
          } else {
            section_lines(out, bc, v, i);
          }
        }
        out.push_back("");
      }
    }
  }
  surcharge_text::write_csv(kBearingCsv, out);
  return 0;
}

}  // namespace engine
