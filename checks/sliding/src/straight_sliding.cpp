/*
 * Checks sliding along a straight plane that falls from the wall's base through the mound to its
 * sea-side bottom. CalcRow does the work for one case: wedge geometry, weights, inertia, the
 * plane's angle, then the comparison the method asks for. CheckSlidingInputs runs it on a scratch
 * result to refuse unusable input, and CalcStraightSliding, which tests nothing itself, fills the
 * real results. The verdict and value functions read only the fields of the given method, so it
 * must be the one used in the calculation.
 */
#include "checks_sliding/straight_sliding.h"

#include <algorithm>
#include <cmath>

#include "model/rounding.h"

namespace sliding {
namespace {

constexpr const char* kSituationRows[4] = {"常時", "地震時", "波圧時", "津波時"};

int ClampMethod(int method) { return method == 0 || method == 1 ? method : 2; }

// Rounds to steps of 0.001. The callers pass mode 0 for the angle and forces, 1 for F and the H19
// ratio, and 2 for the H30 ratio.
double Round3(const model::DesignModel& m, double v, int16_t mode) {
  return model::funRound(m, v, 0.001, mode);
}

// One row of the check; returns R0, the resistance along the plane, for the input check.
double CalcRow(const model::DesignModel& m, const SlidingInputs& in, const SlidingCase& c,
               int method, SlidingResult& r) {
  // Picks the situation's factors and must not be negative: case 9 gives 1, the earthquake.
  const int s = c.CaseNo % 4;
  const double n = in.SeaSlope;
  const double Bf = in.SeaBlockB, Hf = in.SeaBlockH;
  r.b2 = in.StartPoint == 0 ? c.B : c.BPrime;
  r.b1 = in.SeaShoulder;
  r.WallBase = in.WallBase;
  r.SeaTop = in.SeaTop;
  r.SeaBottom = in.SeaBottom;
  r.SeaSlope = n;
  r.BlockWidth = Bf;
  r.BlockHeight = Hf;
  // Height of the sea-side mound top above the wall base. With SeaTop -8 and WallBase -10 it is 2
  // and the step flag is set.
  r.h2 = in.SeaTop - in.WallBase;
  r.StepFlag = r.h2 != 0 ? 1 : 0;
  r.h = in.WallBase - in.SeaBottom;
  // The lengths build on each other, so their order matters. With h2 = 2, n = 1.5, b1 = 5, b2 =
  // 10, no block and h = 4: L1 = 8, L2 = 18, L3 = 24.
  r.L1 = r.h2 * n + r.b1;
  r.L2 = r.L1 + r.b2 + Bf;
  r.L3 = r.h * n + r.L2;
  // A trapezoid above the wall base plus a triangle below it. With the same numbers: (5 + 8) * 2 /
  // 2 + 18 * 4 / 2 = 49.
  r.MoundArea = (r.b1 + r.L1) * r.h2 * 0.5 + r.L2 * r.h * 0.5;
  r.MoundWeight = r.MoundArea * in.GammaSub;
  // Inertia uses the saturated unit weight, while the weight above uses the submerged one. For an
  // area of 49, GammaSat 20 and Kh 0.1 it is 98.
  r.MoundInertia = s == 1 ? r.MoundArea * in.GammaSat * in.Kh : 0;
  r.BlockWeight = Bf * Hf * in.BlockGammaSub;
  r.BlockInertia = s == 1 ? Bf * Hf * in.BlockGammaSat * in.Kh : 0;
  r.V = c.V;
  r.H = c.H;
  r.SumW = r.V + r.MoundWeight + r.BlockWeight;
  r.SumH = r.H + r.MoundInertia + r.BlockInertia;
  // The angle is rounded first; everything after it follows the printed degrees.
  r.AlphaRad = std::atan(r.L3 != 0 ? r.h / r.L3 : 0);
  r.AlphaDeg = Round3(m, r.AlphaRad * 180 / kPi, 0);
  r.AlphaRad = r.AlphaDeg * kPi / 180;
  const double tan_phi = std::tan(in.Phi * kPi / 180);
  const double ca = std::cos(r.AlphaRad), sa = std::sin(r.AlphaRad);
  // The horizontal force counts twice: it lifts the wedge off the plane, which lowers R0, and it
  // adds to the driving force S0.
  const double R0 = (ca * r.SumW - sa * r.SumH) * tan_phi;
  const double S0 = sa * r.SumW + ca * r.SumH;
  switch (ClampMethod(method)) {
    case 0:
      // A driving force near 0 gives F = 0 instead of a division by it; the grid shows that as a
      // blank.
      r.F = std::fabs(S0) >= 0.0001 ? Round3(m, R0 / S0, 1) : 0;
      r.Fa = in.Factor[s];
      break;
    case 1:
      r.FactorH19 = in.Factor[s];
      r.ResistH19 = Round3(m, R0, 0);
      r.ActionH19 = Round3(m, S0 * r.FactorH19, 0);
      // Formed from the rounded forces, so the printed ratio can be followed from the printed
      // figures.
      r.RatioH19 = std::fabs(r.ActionH19) >= 0.0001 ? Round3(m, r.ResistH19 / r.ActionH19, 1) : 0;
      break;
    default:
      r.FactorM = in.Factor[s];
      r.GammaR = in.GammaR[s];
      r.GammaS = in.GammaS[s];
      r.ResistH30 = Round3(m, R0 * r.GammaR, 0);
      r.ActionH30 = Round3(m, S0 * r.GammaS, 0);
      // Action over resistance, so smaller is better: m = 1.2, action 400 and resistance 500 give
      // 0.96, which passes the limit of 1.0.
      r.RatioH30 = std::fabs(r.ResistH30) >= 0.0001
                       ? Round3(m, r.FactorM * r.ActionH30 / r.ResistH30, 2)
                       : 0;
      break;
  }
  return R0;
}

std::string Refusal(const std::string& what, const std::string& hint) {
  return what + "\r\n" + hint;
}

// Tests just the factors the method uses in situation s; an empty string means they are usable.
// The negated comparisons refuse NaN as well.
std::string FactorRefusal(int method, int s, const SlidingInputs& in) {
  const std::string row = std::string("（") + kSituationRows[s] + "）";
  const std::string hint = "0より大きい値を入力して下さい。";
  switch (ClampMethod(method)) {
    case 0:
      if (!(in.Factor[s] > 0)) return Refusal("許容安全率" + row + "が0以下です。", hint);
      return {};
    case 1:
      if (!(in.Factor[s] > 0)) return Refusal("部分係数(H19) γR" + row + "が0以下です。", hint);
      return {};
    default:
      if (!(in.Factor[s] > 0)) return Refusal("部分係数(H30) m" + row + "が0以下です。", hint);
      if (!(in.GammaR[s] > 0)) return Refusal("部分係数(H30) γR" + row + "が0以下です。", hint);
      if (!(in.GammaS[s] > 0)) return Refusal("部分係数(H30) γS" + row + "が0以下です。", hint);
      return {};
  }
}

}  // namespace

// The index is the case number, so label 6 joins tide 1 and situation 2; HeadingOrder only swaps
// the words.
SlidingCaseLabels BuildSlidingCaseLabels(const model::DesignModel& m, int method) {
  SlidingCaseLabels labels;
  for (int c = 0; c < 16; ++c) {
    const std::string& tide = m.TideLevelNames[c / 4];
    const std::string& situation = model::SituationShortName(m, c % 4, method);
    labels[c] = m.HeadingOrder == 1 ? situation + " " + tide : tide + " " + situation;
  }
  return labels;
}

// Returns the first refusal, or an empty string when the calculation may run. Shared inputs come
// first, then factors, then each case's geometry and resistance, since the later steps rely on the
// earlier ones.
std::string CheckSlidingInputs(const model::DesignModel& m, const SlidingInputs& in,
                               const SlidingCases& rows, int count, int method,
                               const SlidingCaseLabels& labels) {
  if (!(in.Phi > 0 && in.Phi < 90))
    return Refusal("捨石 φ が0以下または90以上です。",
                   "0より大きく90より小さい値を入力して下さい。");
  // A positive thickness gives the plane a slope; at 0 it would be level.
  if (!(in.WallBase - in.SeaBottom >= 0.0001))
    return Refusal("壁体底面下のマウンド厚が0.0以下となります。",
                   "壁体底面高、捨石下端高（海側）を確認して下さい。");
  const struct {
    double value;
    const char* caption;
  } widths[] = {{in.SeaShoulder, "法肩幅（海側）"},
                {in.SeaSlope, "捨石法勾配（海側）"},
                {in.SeaBlockB, "根固ブロックB（海側）"},
                {in.SeaBlockH, "根固ブロックH（海側）"}};
  for (const auto& w : widths)
    if (w.value < 0)
      return Refusal(std::string(w.caption) + "が負の値です。", "0以上の値を入力して下さい。");
  count = std::clamp(count, 0, kSlidingRows);
  // Factors are tested for the situations that occur in the rows, so a zero factor of an unused
  // situation is accepted.
  for (int i = 0; i < count; ++i) {
    const std::string f = FactorRefusal(method, rows[i].CaseNo % 4, in);
    if (!f.empty()) return f;
  }
  // A separate loop, so that a bad factor in any row is reported before a case is calculated.
  for (int i = 0; i < count; ++i) {
    const SlidingCase& c = rows[i];
    SlidingResult scratch;
    const double R0 = CalcRow(m, in, c, method, scratch);
    const std::string row = labels[std::clamp<int>(c.CaseNo, 0, 15)] + " " +
                            (c.Surcharge == 0 ? "上載なし" : "上載あり");
    if (!(scratch.L3 >= 0.0001))
      return Refusal(row + "：すべり面の水平長さが0.0以下となります。", "入力値を確認して下さい。");
    // Tests the resistance before factors and rounding. It drops to 0 or below when the uplift
    // from SumH outweighs the part of SumW that presses on the plane.
    if (!(R0 >= 0.0001))
      return Refusal(row + "：すべり面の抵抗力が0.0以下となります。",
                     "Ｖ、Ｈと入力値を確認して下さい。");
  }
  return {};
}

// results[i] belongs to rows[i]. Entries past count, and fields of the other methods, keep their
// earlier contents.
void CalcStraightSliding(const model::DesignModel& m, const SlidingInputs& in,
                         const SlidingCases& rows, int count, int method, SlidingResults& results) {
  count = std::clamp(count, 0, kSlidingRows);
  for (int i = 0; i < count; ++i) CalcRow(m, in, rows[i], method, results[i]);
}

// H30 passes at or below 1.0, the other two at or above their limit; equality passes in all three.
bool SlidingVerdict(const SlidingResult& r, int method) {
  switch (ClampMethod(method)) {
    case 0:
      return r.F >= r.Fa;
    case 1:
      return r.RatioH19 >= 1.0;
    default:
      return r.RatioH30 <= 1.0;
  }
}

double SlidingValue(const SlidingResult& r, int method) {
  switch (ClampMethod(method)) {
    case 0:
      return r.F;
    case 1:
      return r.RatioH19;
    default:
      return r.RatioH30;
  }
}

// Only method 0 has a limit that varies by situation; both ratios are measured against 1.0.
double SlidingAllowable(const SlidingResult& r, int method) {
  return ClampMethod(method) == 0 ? r.Fa : 1.0;
}

}  // namespace sliding
