// The bearing capacity page 支持力の検討: per case and variant the base reaction, then per
// ground section the spread of the reaction to the bearing plane and the capacity there
// with the formulas filled in, each section with its foundation drawing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "bearing_report_text.h"
#include "engine_control/settings.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/force_sum_table.h"
#include "engine_reports/label_places.h"

namespace engine {

namespace {

using bearing_text::field;
using plat::CFormat;

// The ranges overlap: type 2 is sand over clay and answers to both sandy_type and clay_type, type
// 4 is sand over improved ground and answers to sandy_type and scp_type. Types 1, 3 and 5 are one
// layer, and rock, type 6, answers to none of the three. A new type must be entered here as well
// as in shiji_ground_block.
bool sandy_type(int type) { return type == 1 || type == 2 || type == 4; }
bool clay_type(int type) { return type == 2 || type == 3; }
bool scp_type(int type) { return type == 4 || type == 5; }

// The entered count is held between 0 and the array size, so loops over eng.ground and the section
// results cannot run past kGroundSections. A negative count reads as no sections, and shiji_pdt
// then draws the reaction alone.
int section_count() { return std::clamp(eng.ground_count, 0, kGroundSections); }

// The resultant of the reaction with its inclination (VQZ_SJ11), or the note that a
// uniform reaction is not inclined. The formula names what it divides: H - TH and V + TV
// where the reaction took the anchor in.
void resultant(PageWriter& page, const BaseReaction& r, const char* h_fmt, const char* v_fmt) {
  // A reaction taken as not inclined ends here with the note; h_fmt and v_fmt are then unused and
  // none of the numbered fields below is filled.
  if (theta_taken_zero(r)) {
    page.Template(0, "1行.PFM");
    page.Field(0, std::string("  ") + kThetaZeroNote);
    return;
  }
  page.Template(0, "VQZ_SJ11.PFM", "VQZ_SJ11.PZK");
  page.Field(1, r.anchor_added ? "{(H - T$SH$Z)/(V + T$SV$Z)}" : "(H/V)");
  field(page, 2, h_fmt, r.h);
  field(page, 3, v_fmt, r.v);
  field(page, 4, "%5.1f", r.theta1_deg);
}

// ">" and OUT, or "≦" and OK, in two fields; a verdict resting on a resultant behind the
// heel is marked.
void judge(PageWriter& page, int sign_nn, double acting, double allowed, const char* ok,
           bool behind_heel = false) {
  // The comparison is strict, so a reaction equal to the capacity is OK. It uses the unrounded
  // values: 200.0004 against 200.0 is OUT although both print as 200.000.
  const bool out = acting > allowed;
  page.Field(sign_nn, out ? "＞" : "≦");
  std::string verdict = out ? "OUT" : ok;
  // Some callers pass "OK " with a trailing blank to fill the field; it is cut off here so that
  // the mark stands directly behind the verdict.
  if (behind_heel) {
    while (!verdict.empty() && verdict.back() == ' ') verdict.pop_back();
    verdict += kBehindHeelMark;
  }
  // The verdict takes the number after the sign, so a template needs both free: shiji_clay judges
  // at 2, which uses 2 and 3, and puts its own text in 5.
  page.Field(sign_nn + 1, verdict);
}

// Method 0 divides by a safety factor, 1 and 2 are the partial-factor methods. The answer decides
// the wording in the section blocks: an allowable capacity 許容支持力 with a safety factor, otherwise
// plainly 支持力.
bool safety_factors() { return eng.cond.PartialFactorMethod == 0; }

// a / b, 0 without a divisor (a clay without cohesion or strength increase prints 0).
double ratio(double a, double b) { return std::fabs(b) > 1e-12 ? a / b : 0.0; }

// The clay formula's terms of clay ground and of the clay between sand piles (fields 0
// to 6): the range line with its ratio, a, b, the factor, k, B' and c; c0 is the
// cohesion's symbol in the template.
template <typename Clay>
void clay_terms(PageWriter& page, const Clay& r, const char* c0, const char* f_fmt, double f) {
  // Formulas 1 and 2 print c/(k・B), every other code prints the inverse k・B/c, and B is the spread
  // width in each. With c = 30, k = 2 and B' = 10 the first form gives 30/20 = 1.500, the other
  // 20/30 = 0.667. The range is not tested here: the line states the one that r.formula already
  // names.
  if (r.formula == 1)
    field(page, 0, "(H/B≧0.4の場合)  H/B = %s/(k・B) =%6.3f", c0, ratio(r.c, r.k * r.b_spread));
  else if (r.formula == 2)
    field(page, 0, "(H/B＜0.4の場合)  H/B = %s/(k・B) =%6.3f", c0, ratio(r.c, r.k * r.b_spread));
  else
    field(page, 0, "(k・B/%s≦4.0)  k・B/%s =%6.3f", c0, c0, ratio(r.k * r.b_spread, r.c));
  field(page, 1, "%5.3f", r.a);
  field(page, 2, "%4.2f", r.b);
  field(page, 3, f_fmt, f);
  field(page, 4, "%6.3f", r.k);
  field(page, 5, "%6.3f", r.b_spread);
  field(page, 6, "%7.3f", r.c);
}

}  // namespace

// Null means that the reaction was formed and the page can go on. Otherwise the result points to a
// static pair of notes, which callers may keep and must not free: reaction_distribution prints the
// reaction note, shiji_pdt prints the ground note in place of the ground sections.
const UnformedReaction* unformed_reaction(const BaseReaction& r) {
  static constexpr UnformedReaction kOutside{
      "合力作用位置が底面の外にあるため、地盤反力を算定できません。",
      "合力作用位置が底面の外にあるため、支持地盤の検討を省略する。"};
  static constexpr UnformedReaction kNegative{
      "地盤反力が負となるため、反力分布を算定できません。",
      "地盤反力が負となるため、支持地盤の検討を省略する。"};
  if (r.negative != 1) return nullptr;
  // The position decides which note applies. With a width of 10, x = -0.2 or x = 10.5 lies outside
  // the base, while x = 1.0 lies inside and gets the note on a negative reaction. An x of exactly
  // 0 counts as outside, being below 0.0001.
  return r.x < 0.0001 || r.x > r.width ? &kOutside : &kNegative;
}

// The position of the resultant is a moment divided by V, so a V near zero leaves nothing to
// place. An x beyond the width rules the resultant out only together with negative == 1; without
// that flag it still counts as placed.
bool resultant_placed(const BaseReaction& r) {
  const bool outside = r.negative == 1 && (r.x < 0.0001 || r.x > r.width);
  return std::fabs(r.v) >= 0.0001 && !outside;
}

// Both conditions must hold: a uniform reaction with the option off still gets its inclination
// formula from resultant().
bool theta_taken_zero(const BaseReaction& r) {
  return r.shape == kShapeUniform && eng.cond.spread_negative_e == 1;
}

// This cannot be true together with unformed_reaction, which needs negative == 1. The reaction
// here was formed although its resultant lies beyond the base, for example x = 8.3 on a width of
// 8.0, so the checks are still carried out and their verdicts carry the mark.
bool reaction_behind_heel(const BaseReaction& r) {
  return r.negative != 1 && r.x > r.width && eng.cond.reaction_negative_e == 0;
}

// The first line opens with the same mark that judge() and shiji_rock append to a verdict, which
// ties the warning to the marked results. The second line is indented to continue the first.
void behind_heel_note(PageWriter& page) {
  page.Template(0, "2行.PFM");
  page.Field(0, std::string("  ") + kBehindHeelMark + " " + kBehindHeelWarning[0]);
  page.Field(1, std::string("     ") + kBehindHeelWarning[1]);
}

// The base reaction's forces (VQZ_SJ00) and its distribution by shape.
int reaction_distribution(PageWriter& page, const BaseReaction& r) {
  const UnformedReaction* unformed = unformed_reaction(r);
  // Without a vertical force there is no resultant to place.
  if (!unformed || std::fabs(r.v) >= 0.0001) {
    page.Template(0, "VQZ_SJ00.PFM");
    field(page, 0, "%10.3f", r.mv);
    field(page, 1, "%10.3f", r.mh);
    field(page, 2, "%9.3f", r.v);
    // x as the result after "=" and, in its own field, as the term of "B/2 - x".
    field(page, 3, "%6.3f", r.x);
    field(page, 4, "%6.3f", r.width);
    field(page, 5, "%6.3f", r.e);
    page.Field(6, formula_term(r.x, 3, 6));
  }
  // An unformed reaction stops at its note. Its shape and edge pressures must not reach the
  // templates below, and the callers test unformed_reaction again before they judge anything.
  if (unformed) {
    page.Template(0, "1行.PFM");
    page.Field(0, std::string("  ") + unformed->reaction);
    return 0;
  }

  // A triangle is told apart by the sign of e, not by its Back or Front shape: a negative e also
  // prints the full width and x'. A triangle with e exactly 0 falls through to the uniform
  // template at the end.
  const bool triangle = r.shape == kShapeTriangleBack || r.shape == kShapeTriangleFront;
  if (r.shape == kShapeTrapezoidBack || r.shape == kShapeTrapezoidFront) {
    page.Template(0, "VQZ_SJ01.PFM", "VQZ_SJ01.PZK");
    field(page, 0, "%6.3f", std::fabs(r.e));
    field(page, 1, "%6.3f", r.width);
    field(page, 2, "%9.3f", r.v);
    field(page, 3, "%8.3f", r.p1);
    field(page, 4, "%8.3f", r.p2);
    // B/6 is the limit of e between a trapezoidal and a triangular distribution, so it is printed
    // with both kinds; a width of 9.0 gives 1.500. The uniform template does without it.
    field(page, 10, "%6.3f", r.width / 6.0);
  } else if (triangle && r.e < 0.0) {
    page.Template(0, "VQZ_SJ04.PFM");
    field(page, 0, "%9.3f", r.v);
    field(page, 1, "%6.3f", r.x);
    field(page, 2, "%8.3f", r.p1);
    field(page, 3, "%6.3f", r.b_loaded);
    field(page, 4, "%6.3f", r.width);
    field(page, 5, "%6.3f", r.x_prime);
    field(page, 10, "%6.3f", r.width / 6.0);
  } else if (triangle && r.e > 0.0) {
    page.Template(0, "VQZ_SJ02.PFM");
    field(page, 0, "%9.3f", r.v);
    field(page, 1, "%6.3f", r.x);
    field(page, 2, "%8.3f", r.p1);
    field(page, 3, "%6.3f", r.b_loaded);
    field(page, 10, "%6.3f", r.width / 6.0);
  } else {
    page.Template(0, "VQZ_SJ03.PFM");
    field(page, 0, "%9.3f", r.v);
    field(page, 1, "%6.3f", r.width);
    field(page, 2, "%8.3f", r.p1);
  }
  if (reaction_behind_heel(r)) behind_heel_note(page);
  return 0;
}

int shiji_reaction_block(PageWriter& page, int tide, int situation, int variant, int variants,
                         const BaseReaction& r, int first, int headed) {
  // With heading1_print at 1, shiji_pdt has used heading level 1 for the tide or situation group,
  // so the case moves to level 2 and its parts to level 3. Otherwise they stand at 1 and 2.
  // shiji_ground_block shifts its levels by the same value and must stay in step.
  const int sw = eng.cond.heading1_print;
  const char* vtext = variants == 2 ? (variant == 0 ? "壁体上の上載荷重を考慮しない場合"
                                                    : "壁体上の上載荷重を考慮した場合")
                                    : "";
  page.Heading(sw + 1, bearing_text::case_text(tide, situation) + "  " + vtext);
  // The first block of a page, or of a group where group headings are printed, passes 0 and later
  // blocks pass 1. With group headings headed decides this, without them first does.
  if (sw == 1)
    page.Template(headed == 0 ? 1 : 0, "1行.PFM");
  else
    page.Template(first == 0 ? 1 : 0, "1行.PFM");
  page.Heading(sw + 2, "壁体底面における地盤反力");
  if (eng.cond.PartialFactorMethod == 1) {
    page.Template(0, "2行.PFM");
    page.Field(1, "  外力一覧(特性値)");
    const int j = bearing_text::last_point();
    // The table reads the sums at the last point of the case, and tide * 4 + situation is the same
    // index that bearing_cases uses. The passive moment is handed over only where the reaction
    // took it in; nullopt keeps "not included" apart from a moment of zero.
    force_sum_table(page, 0, 0, tide, situation, variant, j, eng.anchor.anchor_sw == 1,
                    stability_cases[tide * 4 + situation].sums[j],
                    r.passive_added ? std::optional<double>(r.passive_moment) : std::nullopt);
  }
  reaction_distribution(page, r);

  // This check of the edge pressure p1 is separate from the ground sections. A limit of zero in
  // sf[6] for the situation leaves it out, as does a p1 of zero, and an unformed reaction has no
  // pressure to judge.
  const double toe = eng.safety.sf[6][situation];
  if (toe > 0.0001 && r.p1 > 0.0001 && !unformed_reaction(r)) {
    page.Template(0, "VQZ_SJ05.PFM");
    field(page, 0, "%8.3f", r.p1);
    field(page, 1, "%8.3f", toe);
    judge(page, 2, r.p1, toe, "OK ", reaction_behind_heel(r));
    page.Field(4, "許容支持力　ならば　OK");
  }
  return 0;
}

namespace {

// The capacity formulas as the bearing phase forms them: the safety factor and H30's mB
// divide, H19's γR multiplies (the Nγ term halved under both partial-factor methods);
// computed factors take Nq - 1.
std::string sand_formula(int method, bool computed) {
  static const char* const kEntered[3] = {
      "q$Sa$Z = 1/F×(βγ'B'N$Sγ$Z + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z",
      "q = γ$SR$Z×(βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z",
      "q = 1/m$SB$Z×(βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$ZN$Sq$Z) + γ$S2$ZD$S2$Z"};
  static const char* const kComputed[3] = {
      "q$Sa$Z = 1/F×{βγ'B'N$Sγ$Z + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z",
      "q = γ$SR$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z",
      "q = 1/m$SB$Z×{βγ'B'N$Sγ$Z/2 + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z"};
  // The tables are indexed by PartialFactorMethod, and the clamp sends an unknown value to the
  // nearest row. Method 2 with computed factors, for instance, gives the 1/mB form with (Nq-1).
  const int m = std::clamp(method, 0, 2);
  return computed ? kComputed[m] : kEntered[m];
}

// Clay needs no second table for computed factors, because a and b enter the formula as they are.
// The term inside the brackets is the same for all three methods; what stands before it changes.
std::string clay_formula(int method) {
  static const char* const kClay[3] = {"q$Sa$Z = 1/F×(a・k・B' + b・c$S0$Z) + γD",
                                       "q = γ$SR$Z×(a・k・B' + b・c$S0$Z) + γD",
                                       "q = 1/m$SB$Z×(a・k・B' + b・c$S0$Z) + γD"};
  return kClay[std::clamp(method, 0, 2)];
}

}  // namespace

int shiji_explanations(PageWriter& page) {
  // Sandy sections with entered and with computed factors each have their formula.
  bool sandy = false, sandy_entered = false, sandy_computed = false, clay = false, scp = false,
       sand_limit = false, clay_limit = false, rock = false, limit_form_method = false;
  // The first pass only collects what occurs in the sections, so that a formula is explained once
  // however many sections use it. The flags then choose between the two layouts below and their
  // parts.
  for (int i = 0; i < section_count(); ++i) {
    const EngineGroundSection& g = eng.ground[i];
    const int t = g.ground_type;
    sandy = sandy || sandy_type(t);
    // The conditional picks one of the two flags as the target of the assignment, so a section
    // sets exactly one. Ground that mixes both kinds sets both over the loop and gets both
    // formulas, the entered one first.
    if (sandy_type(t)) (g.nq_mode == 1 ? sandy_computed : sandy_entered) = true;
    clay = clay || clay_type(t);
    scp = scp || scp_type(t);
    rock = rock || t == 6;
    sand_limit = sand_limit || (t == 1 && g.bearing_method == 1);
    clay_limit = clay_limit || (t == 3 && g.bearing_method == 1);
    // This is wider than sand_limit and clay_limit, which need bearing_method == 1. A value of 2
    // in a type 1 or 3 section still selects the long layout, but without the limit parts.
    limit_form_method = limit_form_method || ((t == 1 || t == 3) && g.bearing_method > 0);
  }
  const int standard = eng.cond.standard;
  const int method = eng.cond.PartialFactorMethod;

  // The long layout is complete in itself and returns at its end. Other standards, and ground
  // without such a section, get the short layout further down.
  if (standard == 2 && limit_form_method) {
    char letter = 'a';
    // The letter goes into field 1 of the template placed last, so the call has to follow its
    // Template directly. Counting here keeps the letters without gaps when parts drop out: with a
    // sand limit alone JG21 is a, JG23 b, JG24 c and JG25 d, without any limit JG24 becomes a.
    auto next_letter = [&] {
      field(page, 1, "%c) ", letter);
      ++letter;
    };
    if (sand_limit || clay_limit) {
      page.Template(0, "VXM_JG20.PFM");
      if (sand_limit) {
        page.Template(0, "VXM_JG21.PFM", "VXM_JG21.PZK");
        next_letter();
      }
      if (clay_limit) {
        page.Template(0, "VXM_JG22.PFM", "VXM_JG22.PZK");
        next_letter();
      }
      page.Template(0, "VXM_JG23.PFM");
      next_letter();
    } else {
      page.Template(1, "VXM_JG30.PFM");
    }
    page.Template(0, "VXM_JG24.PFM");
    next_letter();
    page.Template(0, "VXM_JG25.PFM");
    next_letter();
    page.Template(0, "VXM_JG26.PFM");
    page.Template(0, "VXM_JG27.PFM", "VXM_JG27.PZK");
    page.Drawing(0, "VXM_JG28.PZK");
    if (sandy) {
      page.Template(0, "VXM_JG28.PFM");
      next_letter();
      // Both sand formulas share the one letter given above; the loop adds a template line for
      // each kind that occurs and fills the formula in as text.
      for (const bool computed : {false, true}) {
        if (!(computed ? sandy_computed : sandy_entered)) continue;
        page.Template(0, (sand_limit || clay_limit) ? "VXM_JG32.PFM" : "VXM_JG33.PFM");
        page.Field(2, sand_formula(method, computed));
      }
    }
    if (clay) {
      page.Template(0, "VXM_JG29.PFM");
      next_letter();
      page.Field(2, clay_formula(method));
    }
    if (scp) {
      page.Template(0, standard == 1 ? "VXM_JBK6.PFM" : "VXM_JBK4.PFM");
      page.Field(0, "** ");
      page.Field(1, " **");
      ++letter;
    }
    page.Template(2, "2行.PFM");
    return 0;
  }

  page.Template(0, "VXM_JBK0.PFM", "VXM_JBK0.PZK");
  // Rock has no formula to explain, since shiji_rock compares the reaction with a single value qa.
  // Ground of rock alone therefore ends after the general part.
  if (rock && !sandy && !clay && !scp) return 0;
  page.Template(0, "VXM_JBK1.PFM");
  // In the short layout the formula belongs to the template, so method and kind of factor choose
  // the file, not a text field. For sand the standard makes no difference; for clay and improved
  // ground below it does.
  for (const bool computed : {false, true}) {
    if (!(computed ? sandy_computed : sandy_entered)) continue;
    if (method == 1)
      page.Template(0, computed ? "VQZ_SJ51.PFM" : "VQZ_SJ52.PFM");
    else if (method == 2)
      page.Template(0, computed ? "VQZ_SJ54.PFM" : "VQZ_SJ55.PFM");
    else
      page.Template(0, computed ? "VQZ_SJ57.PFM" : "VXM_JBK2.PFM");
    page.Field(0, "* ");
    page.Field(1, " *");
  }
  if (clay) {
    if (standard == 1)
      page.Template(0, method == 1 ? "VQZ_SJ53.PFM"
                       : method == 2 ? "VQZ_SJ56.PFM"
                                     : "VXM_JBK5.PFM");
    else
      page.Template(0, method == 1   ? "VQZ_SJ58.PFM"
                       : method == 2 ? "VQZ_SJ59.PFM"
                                     : "VXM_JBK3.PFM");
    page.Field(0, "* ");
    page.Field(1, " *");
  }
  if (scp) {
    page.Template(0, standard == 1 ? "VXM_JBK6.PFM" : "VXM_JBK4.PFM");
    page.Field(0, "* ");
    page.Field(1, " *");
  }
  return 0;
}

int shiji_spread(PageWriter& page, const BaseReaction& r, const LoadSpread& ls,
                 const SectionLevels& lv, int show_resultant, int second) {
  page.Template(0, "1行.PFM");
  if (lv.mound_mode == 0)
    field(page, 0, " ** 検討面における地盤反力(%+1.3fm) **",
          second == 0 ? ls.first_bottom : ls.second_bottom);
  else
    page.Field(0, " ** 二層地盤の境界面に作用する地盤反力 **");
  // The resultant is printed here only when shiji_mound_limit has not already shown it for the
  // section. The caller passes 1 for the upper spread without a mound check and 0 in all other
  // cases, including the spread to the lower layer.
  if (show_resultant == 1) resultant(page, r, "%9.3f", "%9.3f");
  page.Template(0, "VQZ_SJ12.PFM");
  // The angles are also the terms of "tan(30°+θ1)" and "tan(30°-θ2)".
  page.Field(4, formula_term(r.theta1_deg, 1, 5));
  page.Field(13, formula_term(r.theta2_deg, 1, 5));
  field(page, 5, "%6.3f", ls.b0);
  field(page, 6, "%6.3f", ls.h);
  field(page, 7, "%6.3f", ls.b_spread);
  field(page, 8, "%7.3f", ls.p1);
  // The soil weight down to the plane is written as unit weight × thickness per slice. Two slices
  // fill field 9, a third continues in field 14 with its own plus sign, and a count outside 1 to 3
  // leaves both empty.
  if (ls.slices == 1) {
    field(page, 9, "%6.3f×%6.3f", ls.gi[0], ls.hi[0]);
  } else if (ls.slices == 2 || ls.slices == 3) {
    field(page, 9, "%6.3f×%6.3f + %6.3f×%6.3f", ls.gi[0], ls.hi[0], ls.gi[1], ls.hi[1]);
    if (ls.slices == 3) field(page, 14, "+ %6.3f×%6.3f", ls.gi[2], ls.hi[2]);
  }
  field(page, 10, "%7.3f", ls.p1s);
  field(page, 11, "%7.3f", ls.p2);
  field(page, 12, "%7.3f", ls.p2s);
  return 0;
}

int shiji_finite_mound(PageWriter& page, const FiniteMoundLoad& fm, const BaseReaction& r,
                       const SectionLevels& lv) {
  // The shape changes only the template; the six fields that follow are the same for all three, so
  // a change of numbering has to be made in each of them.
  if (r.shape == kShapeTrapezoidBack || r.shape == kShapeTrapezoidFront)
    page.Template(0, "VQZ_SJ27.PFM");
  else if (r.shape == kShapeTriangleBack || r.shape == kShapeTriangleFront)
    page.Template(0, "VQZ_SJ28.PFM");
  else
    page.Template(0, "VQZ_SJ29.PFM");
  field(page, 0, "%6.3f", r.b_loaded);
  field(page, 1, "%6.3f", r.x2);
  field(page, 2, "%7.3f", r.p1);
  field(page, 3, "%7.3f", r.p2);
  field(page, 4, "%7.3f", r.q_eq);
  field(page, 5, "%6.3f", r.two_x2);

  page.Template(0, "VQZ_SJ30.PFM");
  page.Field(4, formula_term(r.theta1_deg, 1, 5));
  page.Field(13, formula_term(r.theta2_deg, 1, 5));
  field(page, 6, "%6.3f", lv.ds1);
  field(page, 20, "%6.3f", r.x2);
  field(page, 21, "%6.3f", fm.b1);
  field(page, 22, "%6.3f", fm.b2);
  field(page, 23, "%7.3f", r.q_eq);
  field(page, 24, "%7.3f", fm.q2);

  page.Template(0, "VQZ_SJ31.PFM");
  field(page, 5, "%6.3f", r.width);
  // Code 0 prints the submerged weight alone, 2 the weight above water alone, and 1 the sum of
  // both, for ground water within the depth. Clay and improved ground use the same three codes for
  // their soil cover.
  if (fm.water == 0)
    field(page, 9, "%6.3f ×%6.3f", fm.ga_sub, fm.d_below);
  else if (fm.water == 2)
    field(page, 9, "%6.3f ×%6.3f", fm.ga, fm.d_above);
  else if (fm.water == 1)
    field(page, 9, "%6.3f×%6.3f＋%6.3f×%6.3f", fm.ga, fm.d_above, fm.ga_sub, fm.d_below);
  field(page, 25, "%7.3f", fm.gamma_d);
  field(page, 26, "%6.3f", fm.l1);
  field(page, 27, "%6.3f", fm.s1);
  field(page, 28, "%6.3f", fm.a1);
  field(page, 29, "%6.3f", fm.l2);
  field(page, 30, "%6.3f", fm.s2);
  field(page, 31, "%6.3f", fm.a2);

  // The last step gathers the results of the templates before it, so b1, b2, q2, gamma_d, a1 and
  // a2 are written once more under the same field numbers. Both places must print the same values.
  page.Template(0, "VQZ_SJ32.PFM", "VQZ_SJ32.PZK");
  field(page, 21, "%6.3f", fm.b1);
  field(page, 22, "%6.3f", fm.b2);
  field(page, 24, "%7.3f", fm.q2);
  field(page, 25, "%7.3f", fm.gamma_d);
  field(page, 28, "%6.3f", fm.a1);
  field(page, 31, "%6.3f", fm.a2);
  field(page, 32, "%8.3f", fm.v2);
  field(page, 33, "%9.3f", fm.m1);
  field(page, 34, "%9.3f", fm.m2);
  field(page, 35, "%7.3f", fm.q_e);
  field(page, 36, "%6.3f", fm.b1e);
  field(page, 37, "%6.3f", fm.b2e);
  field(page, 38, "%6.3f", fm.b1e + fm.b2e);
  // The sign is folded into the text so that the formula never shows a doubled one: e_used = -0.25
  // prints "+ 0.250" in field 7 and "- 0.250" in field 8, and a positive value swaps the signs.
  if (r.e_used >= 0.0) {
    field(page, 7, "-%6.3f", r.e_used);
    field(page, 8, "+%6.3f", r.e_used);
  } else {
    field(page, 7, "+%6.3f", std::fabs(r.e_used));
    field(page, 8, "-%6.3f", std::fabs(r.e_used));
  }
  return 0;
}

int shiji_mound_limit(PageWriter& page, const MoundLimit& ml, const BaseReaction& r,
                      const SectionLevels& lv) {
  page.Template(0, "1行.PFM");
  page.Field(0, ml.kind == 0 ? " ** 下層が砂質土地盤の場合の限界法肩幅 **"
                             : " ** 下層が粘性土地盤の場合の限界法肩幅 **");
  // The inclination is shown here because the limit rests on θ1 and θ2; shiji_ground_block then
  // tells shiji_spread to leave it out.
  resultant(page, r, "%8.3f", "%8.3f");
  // A raw_shape above 2 takes the mirrored template. In sand both directions share one drawing, in
  // clay each has its own.
  const bool mirrored = r.raw_shape > 2;
  if (ml.kind == 0)
    page.Template(0, mirrored ? "VQZ_SJ24.PFM" : "VQZ_SJ23.PFM", "VQZ_SJ23.PZK");
  else
    page.Template(0, mirrored ? "VQZ_SJ26.PFM" : "VQZ_SJ25.PFM",
                  mirrored ? "VQZ_SJ26.PZK" : "VQZ_SJ25.PZK");
  field(page, 4, "%5.1f", r.theta1_deg);
  field(page, 13, "%5.1f", r.theta2_deg);
  field(page, 5, "%3.0f", ml.phi);
  field(page, 6, "%6.3f", ml.k);
  field(page, 7, "%6.3f", r.x2);
  field(page, 8, "%6.3f", lv.ds1);
  field(page, 9, "%6.3f", r.width);
  field(page, 10, "%7.3f", ml.ratio);
  field(page, 11, "%7.3f", ml.limit);
  field(page, 12, "%7.3f", ml.shoulder);
  field(page, 16, "%6.3f", ml.chosen_l);
  field(page, 17, "%6.3f", ml.chosen_s);
  // The sign and the conclusion follow the mode decided with the section's levels; nothing is
  // compared here. Modes 1 and 2 both exceed the limit, but only 1 goes on with the reaction at
  // the base of the mound, while 2 and 3 use the boundary of the two layers. Another mode leaves
  // the conclusion empty.
  if (lv.mound_mode == 1) {
    page.Field(14, "＞ ");
    page.Field(15, "よって、「捨石マウンド底面に作用する地盤反力」より算定する。");
  } else if (lv.mound_mode == 2) {
    page.Field(14, "＞ ");
    page.Field(15, "よって、上層地盤は有限となるが、基礎形状より「二層地盤の境界面に");
    page.Field(20, "作用する地盤反力」を用いて算定する。");
  } else if (lv.mound_mode == 3) {
    page.Field(14, "≦ ");
    page.Field(15, "よって、「二層地盤の境界面に作用する地盤反力」より算定する。");
  }
  return 0;
}

int shiji_sand(PageWriter& page, const SandBearing& sb, int case_no, int section,
               DrawingWriter& pza, bool behind_heel) {
  const char* text_line = safety_factors() ? "許容支持力 **" : "支持力 **";
  // Computed factors depend on φ to a tenth of a degree, so the angle shows a decimal: 32.4 prints
  // as 32.4 there and as 32 with entered factors.
  const char* entered_fmt = sb.factor_mode == 1 ? "%4.1f" : "%4.0f";
  // There are three sources for φ: codes 1 to 5 derive it from N with the constants d and e, 6
  // takes it as entered, and any other code builds it from the table of N values. The last branch
  // alone uses section, case_no and pza.
  if (sb.phi_formula >= 1 && sb.phi_formula <= 5) {
    page.Template(0, "VQZ_SJ13.PFM", "VQZ_SJ13.PZK");
    field(page, 0, "%5.1f", sb.n);
    field(page, 1, "%3d", sb.d);
    field(page, 2, "%3d", sb.e);
    field(page, 3, "%4.1f", sb.phi);
    field(page, 4, entered_fmt, sb.phi_entered);
    page.Field(5, text_line);
  } else if (sb.phi_formula == 6) {
    page.Template(0, "VQZ_SJ14.PFM");
    field(page, 4, entered_fmt, sb.phi_entered);
    page.Field(5, text_line);
  } else {
    page.Template(0, "VQZ_SJ61.PFM", "VQZ_SJ61.PZK");
    page.Field(5, text_line);
    const SptCopy& spt = sb.spt;
    // The table templates come in pairs and m picks the second of each: with m = 1 the head is
    // SJ63, the rows SJ65 and the foot SJ67, otherwise 62, 64 and 66.
    const int m = eng.ground[section].n_unit_mode == 1 ? 1 : 0;
    const int n = std::clamp(spt.n_count, 0, kNRows);
    page.Template(0, CFormat("VQZ_SJ%02d.PFM", 62 + m));
    page.Template(0, CFormat("VQZ_SJ%02d.PFM", 64 + m));
    field(page, 1, "%+7.2f", spt.n_level[0]);
    // The first row holds only the level where the table starts, so the values begin with row 1.
    // Three levels give one level line and two rows with thickness, N and φ.
    for (int row = 1; row < n; ++row) {
      page.Template(0, CFormat("VQZ_SJ%02d.PFM", 64 + m));
      field(page, 1, "%+7.2f", spt.n_level[row]);
      field(page, 2, "%7.1f", spt.n_n[row]);
      field(page, 3, "%7.2f", spt.n_thickness[row]);
      field(page, 4, "%7.2f", spt.n_gamma_row[row]);
      field(page, 5, "%7.2f", spt.n_pvo[row]);
      field(page, 6, "%7.1f", spt.n_phi[row]);
    }
    page.Template(0, CFormat("VQZ_SJ%02d.PFM", 66 + m));
    field(page, 2, "%7.1f", spt.n_mean);
    field(page, 6, "%7.1f", spt.phi_mean);
    page.Template(0, "2行.PFM");
    field(page, 1, "   よって、φ=%4.1f とする。", spt.phi_adopted);
    nvalue_chart_pzk(page, spt, case_no, section, pza);
  }

  const bool computed = sb.factor_mode == 1;
  if (computed) {
    page.Template(0, "VQZ_SJ33.PFM");
    field(page, 1, "%4.1f", sb.phi_factors);
    field(page, 2, "%6.2f", sb.n_q);
    field(page, 3, "%6.2f", sb.n_gamma);
    // Factors are read at 40° at most: said where the adopted φ is larger.
    if (sb.phi_factors < sb.phi_entered) {
      page.Template(0, "1行.PFM");
      page.Field(0, "    支持力係数は、φ が40°を超えるため φ = 40°として求める。");
    }
  }
  const int method = eng.cond.PartialFactorMethod;
  // Method and kind of factor choose among six templates that share the field numbers filled
  // below, so a new template must keep that numbering.
  if (method == 1)
    page.Template(0, computed ? "VQZ_SJ34.PFM" : "VQZ_SJ36.PFM");
  else if (method == 2)
    page.Template(0, computed ? "VQZ_SJ45.PFM" : "VQZ_SJ46.PFM");
  else
    page.Template(0, computed ? "VQZ_SJ35.PFM" : "VQZ_SJ15.PFM");
  field(page, 5, "%6.2f", sb.n_gamma);
  field(page, 6, "%6.2f", sb.n_q);
  field(page, 8, "%4.2f", sb.f);
  // φ as the factors were read with it: where they are computed from it, the angle they
  // were computed at (a φ above 40° is read as 40°), to 0.1°.
  if (computed)
    field(page, 4, "%4.1f", sb.phi_factors);
  else
    field(page, 4, "%3.0f", sb.phi_entered);
  field(page, 7, "%4.2f", sb.beta);
  field(page, 9, "%6.3f", sb.gamma_sub);
  field(page, 10, "%6.3f", sb.b_spread);

  // The Nq term; its line 12 is completed by the soil-cover term.
  std::string line12;
  if (sb.water1 == 1) {
    field(page, 11, "(%6.3f×%6.3f+%6.3f×%6.3f)", sb.g1, sb.d1, sb.g1_sub, sb.d1_sub);
    line12 =
        computed ? formula_format("×(%6.2f-1.0) } ", sb.n_q) : formula_format("×%6.2f) ", sb.n_q);
  } else {
    const double g = sb.water1 == 0 ? sb.g1_sub : sb.g1;
    const double d = sb.water1 == 0 ? sb.d1_sub : sb.d1;
    if (computed)
      field(page, 11, "%6.3f×%6.3f×(%6.2f-1.0) }", g, d, sb.n_q);
    else
      field(page, 11, "%6.3f×%6.3f×%6.2f)", g, d, sb.n_q);
    line12 = computed ? std::string(9, ' ') : std::string(1, ' ');
  }
  // The cover beside the base stands outside the brackets closed above, so it is appended with a
  // plus sign. The line is written to field 12 only when both parts are joined.
  if (sb.water2 == 1)
    line12 += formula_format("+ %6.3f×%6.3f+%6.3f×%6.3f", sb.g2, sb.d2, sb.g2_sub, sb.d2_sub);
  else
    line12 += formula_format("+ %6.3f×%6.3f", sb.water2 == 0 ? sb.g2_sub : sb.g2,
                             sb.water2 == 0 ? sb.d2_sub : sb.d2);
  page.Field(12, line12);
  field(page, 14, "%8.3f", sb.qa);
  field(page, 15, "%7.3f", sb.p1s);
  judge(page, 16, sb.p1s, sb.qa, "OK ", behind_heel);
  return 0;
}

int shiji_clay(PageWriter& page, const ClayBearing& cb, bool behind_heel) {
  const int method = eng.cond.PartialFactorMethod;
  // Formula 0 is the k・B/c form and has its own template, the H/B forms share the other. The code
  // must agree with the range line that clay_terms prints into the same template.
  if (cb.formula == 0)
    page.Template(0, method == 1 ? "VQZ_SJ37.PFM" : method == 2 ? "VQZ_SJ47.PFM" : "VQZ_SJ16.PFM");
  else
    page.Template(0, method == 1 ? "VQZ_SJ38.PFM" : method == 2 ? "VQZ_SJ48.PFM" : "VQZ_SJ17.PFM");
  clay_terms(page, cb, "c$S0$Z", "%4.2f", cb.f);
  // Water within the depth is the one case that uses field 8, whose text brings its own plus sign;
  // in the others the single product in field 7 is the whole term.
  if (cb.water == 0) {
    field(page, 7, "%6.3f×%6.3f", cb.g_sub, cb.d_sub);
  } else if (cb.water == 1) {
    field(page, 7, "%6.3f×%6.3f", cb.g, cb.d);
    field(page, 8, "+%6.3f×%6.3f", cb.g_sub, cb.d_sub);
  } else if (cb.water == 2) {
    field(page, 7, "%6.3f×%6.3f", cb.g, cb.d);
  }
  field(page, 9, "%8.3f", cb.qa);

  page.Template(0, "VQZ_SJ18.PFM");
  field(page, 0, "%7.3f", cb.p1s);
  field(page, 1, "%8.3f", cb.qa);
  judge(page, 2, cb.p1s, cb.qa, "OK", behind_heel);
  page.Field(5, safety_factors() ? "許容支持力  ならば  OK" : "支持力  ならば  OK");
  return 0;
}

// Three steps: the capacity qs of the sand piles, the capacity qc of the clay between them, and
// from both with the soil cover the capacity qa, which alone is judged against the reaction.
int shiji_scp(PageWriter& page, const ScpBearing& sc, bool behind_heel) {
  page.Template(0, "VQZ_SJ19.PFM");
  field(page, 0, "%5.1f", sc.phis);
  field(page, 1, "%6.2f", sc.nr);
  field(page, 2, "%6.2f", sc.nq);
  field(page, 3, "%4.2f", sc.ng_coef);
  field(page, 4, "%4.1f", sc.fs);
  field(page, 5, "%4.2f", sc.as);
  field(page, 6, "%6.3f", sc.gs);
  field(page, 7, "%6.3f", sc.b_spread);
  field(page, 10, "%8.3f", sc.qs);
  const char* pair = "(%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)";
  // The code names which of the layer parts h1 to h4 carry weight. One product goes to field 8,
  // two go to field 9 with their own bracket, and three are split, the first in 8 and the rest in
  // 9 after a plus sign. Case 2, for example, is h1 in field 8, then h2 and h4. Each form ends
  // with Nq and its closing bracket.
  switch (sc.slice_case) {
    case 5: field(page, 8, "%6.3f×%6.3f×%6.2f)", sc.ga_sub, sc.h2, sc.nq); break;
    case 7: field(page, 8, "%6.3f×%6.3f×%6.2f)", sc.ga, sc.h1, sc.nq); break;
    case 1: field(page, 9, pair, sc.ga_sub, sc.h2, sc.gb_sub, sc.h4, sc.nq); break;
    case 4: field(page, 9, pair, sc.ga, sc.h1, sc.gb, sc.h3, sc.nq); break;
    case 6: field(page, 9, pair, sc.ga, sc.h1, sc.ga_sub, sc.h2, sc.nq); break;
    case 2:
      field(page, 8, "%6.3f×%6.3f", sc.ga, sc.h1);
      field(page, 9, "+%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)", sc.ga_sub, sc.h2, sc.gb_sub, sc.h4, sc.nq);
      break;
    case 3:
      field(page, 8, "%6.3f×%6.3f", sc.ga, sc.h1);
      field(page, 9, "+%6.3f×%6.3f+%6.3f×%6.3f)×%6.2f)", sc.gb, sc.h3, sc.gb_sub, sc.h4, sc.nq);
      break;
    default: break;
  }

  page.Template(0, sc.formula == 0 ? "VQZ_SJ20.PFM" : "VQZ_SJ21.PFM");
  clay_terms(page, sc, "c$So$Z", "%4.1f", sc.fc);
  field(page, 7, "%5.3f", sc.as);
  field(page, 8, "%8.3f", sc.qc);

  page.Template(0, "VQZ_SJ22.PFM");
  field(page, 0, "%8.3f", sc.qs);
  field(page, 1, "%8.3f", sc.qc);
  if (sc.water == 0)
    field(page, 2, "%6.3f×%6.3f", sc.g2, sc.d_sub);
  else if (sc.water == 1)
    field(page, 2, "%6.3f×%6.3f + %6.3f×%6.3f", sc.g1, sc.d, sc.g2, sc.d_sub);
  else if (sc.water == 2)
    field(page, 2, "%6.3f×%6.3f", sc.g1, sc.d);
  field(page, 4, "%8.3f", sc.qa);
  field(page, 5, "%7.3f", sc.p1s);
  judge(page, 6, sc.p1s, sc.qa, "OK", behind_heel);
  return 0;
}

int shiji_rock(PageWriter& page, const RockBearing& rb, bool behind_heel) {
  const bool sf = safety_factors();
  page.Template(0, "6行.PFM");
  page.Field(0, sf ? " ** 岩盤の許容支持力 **" : " ** 岩盤の支持力 **");
  field(page, 1, "  qa =  %8.3f (kN/m$U2$Z)", rb.qa);
  page.Field(3, sf ? "  岩盤位置の反力  ≦  岩盤の許容支持力  ならば  OK"
                   : "  岩盤位置の反力  ≦  岩盤の支持力  ならば  OK");
  // Values, units, sign and verdict share a single field here, so judge() cannot be used. The
  // comparison has to stay the same as there: strictly greater is OUT, equal is OK.
  const char* mark = behind_heel ? kBehindHeelMark : "";
  if (rb.p1s > rb.qa)
    field(page, 4, "   %7.3f(kN/m$U2$Z) ＞  %8.3f(kN/m$U2$Z)  ..........  OUT%s", rb.p1s, rb.qa,
          mark);
  else
    field(page, 4, "   %7.3f(kN/m$U2$Z) ≦  %8.3f(kN/m$U2$Z)  ..........  OK%s", rb.p1s, rb.qa,
          mark);
  return 0;
}

int shiji_ground_block(PageWriter& page, DrawingWriter& pza, int tide, int situation, int variant,
                       int explanations_done) {
  const int sw = eng.cond.heading1_print;
  const int c = tide * 4 + situation;
  const BearingCase& bc = bearing_cases[c];
  page.Heading(sw + 2, "支持地盤の検討");
  page.Template(1, "1行.PFM");
  // The explanations stand once per page, before the first ground block. The caller keeps the flag
  // and sets it after this call returns.
  if (explanations_done == 0) shiji_explanations(page);
  for (int i = 0; i < section_count(); ++i) {
    const int type = eng.ground[i].ground_type;
    // An unknown type is passed over, but the letter follows the index: if the second section is
    // skipped, the third is still headed C断面.
    if (type < 1 || type > 6) continue;
    const SectionLevels& lv = bc.levels[variant][i];
    const auto& spread = bc.spread[variant][i];
    std::string text;
    switch (type) {
      case 1: text = CFormat("［ 砂質土地盤(%+1.3fm) ］", lv.first_plane); break;
      case 2:
        text = CFormat("［ 砂質土地盤(%+1.3fm)＋粘性土地盤(%+1.3fm) ］", lv.first_plane,
                       lv.second_plane);
        break;
      case 3: text = CFormat("［ 粘性土地盤(%+1.3fm) ］", lv.first_plane); break;
      case 4:
        text = CFormat("［ 砂質土地盤(%+1.3fm)＋改良地盤(%+1.3fm) ］", lv.first_plane,
                       lv.second_plane);
        break;
      case 5: text = CFormat("［ 改良地盤(%+1.3fm) ］", lv.first_plane); break;
      default: text = CFormat("［ 岩盤(%+1.3fm) ］", lv.first_plane); break;
    }
    page.Heading(sw + 3, CFormat("%c断面 ", 'A' + i) + text);
    page.Template(explanations_done == 0 ? 1 : (i == 0 ? 0 : 1), "1行.PFM");
    // The limit check comes first because its conclusion announces which of the two reactions
    // printed next is used.
    if (lv.mound_mode > 0) shiji_mound_limit(page, bc.mound[variant][i], bc.reaction[variant], lv);
    if (lv.finite_flag == 0)
      shiji_spread(page, bc.reaction[variant], spread[0], lv, lv.mound_mode == 0 ? 1 : 0, 0);
    else
      shiji_finite_mound(page, bc.finite[variant][i], bc.reaction[variant], lv);
    const bool behind_heel = reaction_behind_heel(bc.reaction[variant]);
    if (sandy_type(type))
      shiji_sand(page, bc.sand[variant][i], c, i, pza, behind_heel);
    else if (type == 3)
      shiji_clay(page, bc.clay[variant][i], behind_heel);
    else if (type == 5)
      shiji_scp(page, bc.scp[variant][i], behind_heel);
    else
      shiji_rock(page, bc.rock[variant][i], behind_heel);
    // In two-layer ground the sand above has been judged; the load is now spread on to the lower
    // layer with spread[1] and judged there as clay or improved ground. Both layers must hold, and
    // each prints its own verdict.
    if (type == 2 || type == 4) {
      shiji_spread(page, bc.reaction[variant], spread[1], lv, 0, 1);
      if (type == 2)
        shiji_clay(page, bc.clay[variant][i], behind_heel);
      else
        shiji_scp(page, bc.scp[variant][i], behind_heel);
    }
    // The drawing is put into the collection first and then placed on the page by name. Case,
    // section and variant must be the same in both calls, or the page refers to another drawing.
    jib_pzk(pza, c, 1, i, variant, bc.reaction[variant], lv, bc.finite[variant][i], spread[0],
            spread[1]);
    page.Drawing(0, jib_name(c, i, variant));
  }
  return 0;
}

int shiji_pdt() {
  const int no = engine_settings.page_no[18];
  PageWriter page;
  if (!open_report_page(page, page_file_name(no, "SHIJI", ".PDT"), "支持力の検討")) return 1;
  DrawingWriter pza;
  if (!open_report_drawings(pza, page_file_name(no, "SHIJI", ".PZA"), "支持力の検討")) {
    // Neither file: a page without its collection would name drawings that are missing.
    page.Close();
    std::error_code ec;
    std::filesystem::remove(page_file_name(no, "SHIJI", ".PDT"), ec);
    return 1;
  }
  page.Line("支持力の検討");
  write_pdt_header(page);
  page.Heading(0, "支持力の検討");
  page.Template(1, "1行.PFM");

  int explanations_done = 0, first = 1, headed = 1, prev_tide = -1, prev_situation = -1;
  const int sw = eng.cond.heading1_print;
  for (int p = 0; p < kCases; ++p) {
    int t = 0, s = 0;
    bearing_text::walk_case(p, t, s);
    // Cases switched off are passed over before the previous tide and situation are updated, so a
    // group with no active case gets no heading. The start values of -1 make the first active case
    // open a group.
    if (eng.cases.case_on[t][s] != 1) continue;
    const int c = t * 4 + s;
    const bool new_group = eng.cond.heading_order == 0 ? t != prev_tide : s != prev_situation;
    prev_tide = t;
    prev_situation = s;
    if (new_group && sw == 1) {
      if (eng.cond.heading_order == 0)
        page.Heading(1, bearing_text::tide_text(t));
      else
        page.Heading(1, bearing_text::situation_name(s));
      page.Template(first == 1 ? 0 : 1, "1行.PFM");
      headed = 1;
    }
    const BearingCase& bc = bearing_cases[c];
    // The clamp keeps j within the two variants and prints a case at least once, even where the
    // count is 0.
    const int variants = std::clamp(bc.variants, 1, 2);
    for (int j = 0; j < variants; ++j) {
      shiji_reaction_block(page, t, s, j, variants, bc.reaction[j], first, headed);
      first = 0;
      headed = 0;
      // An unformed reaction gets the ground heading and its note, the latter only if there are
      // sections to leave out. The jump skips explanations_done, so the explanations move to the
      // first case whose reaction was formed.
      if (const UnformedReaction* unformed = unformed_reaction(bc.reaction[j])) {
        if (section_count() > 0) {
          page.Heading(sw + 2, "支持地盤の検討");
          page.Template(0, "1行.PFM");
          page.Field(0, std::string("  ") + unformed->ground);
        }
        continue;
      }
      // Without ground sections the foundation is still drawn, using the first section's slot for
      // the levels and spreads; there is no capacity to print.
      if (section_count() == 0) {
        jib_pzk(pza, c, 1, 0, j, bc.reaction[j], bc.levels[j][0], bc.finite[j][0],
                bc.spread[j][0][0], bc.spread[j][0][1]);
        page.Drawing(0, jib_name(c, 0, j));
      } else {
        shiji_ground_block(page, pza, t, s, j, explanations_done);
        explanations_done = 1;
      }
    }
  }
  page.End();
  page.Close();
  pza.Close();
  return 0;
}

}  // namespace engine
