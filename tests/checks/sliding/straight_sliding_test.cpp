// The straight-line sliding calculation against hand calculations from the closed form.
#include "checks_sliding/straight_sliding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using sliding::SlidingCase;
using sliding::SlidingCases;
using sliding::SlidingInputs;
using sliding::SlidingResult;
using sliding::SlidingResults;

constexpr double kPi = 3.14159265358979;

model::DesignModel Model() {
  model::DesignModel m;
  model::InitAllData(m);
  return m;
}

// The hand example: wall base -10, sea-side top -10 and bottom -13, b1 2, 1:1.5, no block,
// φ 40, γ 20, γ' 10, kh 0.1; Fa 1.2 / 1.0.
SlidingInputs Example() {
  SlidingInputs in;
  in.WallBase = -10, in.SeaTop = -10, in.SeaBottom = -13, in.SeaShoulder = 2, in.SeaSlope = 1.5;
  in.LandTop = -10, in.LandBottom = -13, in.LandShoulder = 1, in.LandSlope = 1.5;
  in.Phi = 40, in.GammaSat = 20, in.GammaSub = 10, in.Kh = 0.1;
  in.Factor = {1.2, 1.0, 1.2, 1.2};
  in.GammaR = {1, 1, 1, 1};
  in.GammaS = {1, 1, 1, 1};
  in.BlockGammaSat = 22.6, in.BlockGammaSub = 12.5;
  return in;
}

SlidingCase Row(int case_no, double V = 1000, double H = 300, double B = 10, double b = 10) {
  SlidingCase c;
  c.CaseNo = static_cast<int16_t>(case_no), c.RowCount = 1, c.V = V, c.H = H, c.B = B, c.BPrime = b;
  return c;
}

SlidingResult Calc(const SlidingInputs& in, const SlidingCase& c, int method,
                   const model::DesignModel& m = Model()) {
  SlidingCases rows{};
  rows[0] = c;
  SlidingResults out{};
  sliding::CalcStraightSliding(m, in, rows, 1, method, out);
  return out[0];
}

// R0 and S0 of the closed form at the rounded angle α (degrees).
struct Plane {
  double R0, S0;
};
Plane PlaneAt(double alpha_deg, double sum_w, double sum_h, double phi) {
  const double a = alpha_deg * kPi / 180;
  return {(std::cos(a) * sum_w - std::sin(a) * sum_h) * std::tan(phi * kPi / 180),
          std::sin(a) * sum_w + std::cos(a) * sum_h};
}

// Persistent: h2 0, L1 = b1 = 2, L2 = 2 + 10 = 12, L3 = 3 x 1.5 + 12 = 16.5,
// A = 12 x 3 / 2 = 18, ΣW = 1000 + 18 x 10 = 1180, α = atan(3 / 16.5) = 10.3048 -> 10.305,
// F = R0 / S0 = 929.135 / 506.249 = 1.8353 -> 1.835 (down).
// Earthquake: H2 = 18 x 20 x 0.1 = 36, ΣH = 336, F = 923.731 / 541.668 = 1.7053 -> 1.705.
TEST(StraightSliding, HandExampleSafetyFactor) {
  const SlidingResult p = Calc(Example(), Row(0), 0);
  EXPECT_EQ(p.StepFlag, 0);
  EXPECT_DOUBLE_EQ(p.h2, 0);
  EXPECT_DOUBLE_EQ(p.h, 3);
  EXPECT_DOUBLE_EQ(p.b2, 10);
  EXPECT_DOUBLE_EQ(p.L1, 2.0);
  EXPECT_DOUBLE_EQ(p.L2, 12.0);
  EXPECT_DOUBLE_EQ(p.L3, 16.5);
  EXPECT_DOUBLE_EQ(p.MoundArea, 18.0);
  EXPECT_DOUBLE_EQ(p.MoundWeight, 180.0);
  EXPECT_DOUBLE_EQ(p.SumW, 1180.0);
  EXPECT_DOUBLE_EQ(p.SumH, 300.0);
  EXPECT_DOUBLE_EQ(p.MoundInertia, 0);
  EXPECT_NEAR(p.AlphaDeg, 10.305, 1e-9);
  EXPECT_DOUBLE_EQ(p.AlphaRad, p.AlphaDeg * kPi / 180);  // the rounded angle
  EXPECT_NEAR(p.F, 1.835, 1e-9);
  EXPECT_DOUBLE_EQ(p.Fa, 1.2);
  EXPECT_TRUE(sliding::SlidingVerdict(p, 0));

  const SlidingResult e = Calc(Example(), Row(1), 0);
  EXPECT_DOUBLE_EQ(e.MoundInertia, 36.0);
  EXPECT_DOUBLE_EQ(e.SumH, 336.0);
  EXPECT_NEAR(e.F, 1.705, 1e-9);
  EXPECT_DOUBLE_EQ(e.Fa, 1.0);
  // The other methods' fields stay zero.
  EXPECT_EQ(e.RatioH19, 0);
  EXPECT_EQ(e.RatioH30, 0);
}

// H19, γ 1.1 on the action: R = round(929.1346) = 929.135, S = round(506.2488 x 1.1 =
// 556.8736) = 556.874, R / S = 1.66848 -> 1.668 (down), satisfied (>= 1.0).
// H30, m 1.2, γR 0.9, γS 1.1: Rd = round(929.1346 x 0.9 = 836.2211) = 836.221,
// Sd = 556.874, m Sd / Rd = 0.79913 -> 0.800 (up), satisfied (<= 1.0).
TEST(StraightSliding, HandExamplePartialFactors) {
  SlidingInputs in = Example();
  in.Factor[0] = 1.1;
  const SlidingResult h19 = Calc(in, Row(0), 1);
  EXPECT_DOUBLE_EQ(h19.FactorH19, 1.1);
  EXPECT_NEAR(h19.ResistH19, 929.135, 1e-9);
  EXPECT_NEAR(h19.ActionH19, 556.874, 1e-9);
  EXPECT_NEAR(h19.RatioH19, 1.668, 1e-9);
  EXPECT_EQ(h19.F, 0);
  EXPECT_TRUE(sliding::SlidingVerdict(h19, 1));
  EXPECT_NEAR(sliding::SlidingValue(h19, 1), 1.668, 1e-9);
  EXPECT_EQ(sliding::SlidingAllowable(h19, 1), 1.0);

  in.Factor[0] = 1.2, in.GammaR[0] = 0.9, in.GammaS[0] = 1.1;
  const SlidingResult h30 = Calc(in, Row(0), 2);
  EXPECT_DOUBLE_EQ(h30.FactorM, 1.2);
  EXPECT_DOUBLE_EQ(h30.GammaR, 0.9);
  EXPECT_DOUBLE_EQ(h30.GammaS, 1.1);
  EXPECT_NEAR(h30.ResistH30, 836.221, 1e-9);
  EXPECT_NEAR(h30.ActionH30, 556.874, 1e-9);
  EXPECT_NEAR(h30.RatioH30, 0.800, 1e-9);
  EXPECT_TRUE(sliding::SlidingVerdict(h30, 2));
  EXPECT_EQ(h30.RatioH19, 0);
}

// A block on the shoulder, earthquake: Bf 2, Hf 1.5, block γ 22.6, γ' 12.5;
// L2 = 2 + 10 + 2 = 14, L3 = 18.5, A = 14 x 3 / 2 = 21, W3 = 2 x 1.5 x 12.5 = 37.5,
// H3 = 2 x 1.5 x 22.6 x 0.1 = 6.78, ΣW = 1000 + 210 + 37.5 = 1247.5,
// ΣH = 300 + 42 + 6.78 = 348.78, α = atan(3 / 18.5) = 9.2110 -> 9.211.
TEST(StraightSliding, FootProtectionBlock) {
  SlidingInputs in = Example();
  in.SeaBlockB = 2, in.SeaBlockH = 1.5;
  const SlidingResult r = Calc(in, Row(1), 0);
  EXPECT_DOUBLE_EQ(r.L2, 14.0);
  EXPECT_DOUBLE_EQ(r.L3, 18.5);
  EXPECT_DOUBLE_EQ(r.MoundArea, 21.0);
  EXPECT_DOUBLE_EQ(r.BlockWeight, 37.5);
  EXPECT_NEAR(r.BlockInertia, 6.78, 1e-12);
  EXPECT_DOUBLE_EQ(r.SumW, 1247.5);
  EXPECT_NEAR(r.SumH, 348.78, 1e-12);
  EXPECT_NEAR(r.AlphaDeg, 9.211, 1e-9);
  const Plane pl = PlaneAt(9.211, 1247.5, 348.78, 40);
  EXPECT_NEAR(r.F, std::floor(pl.R0 / pl.S0 * 1000 + 0.001) / 1000, 1e-9);
}

struct EdgeCase {
  const char* name;
  std::function<void(SlidingInputs&, SlidingCase&)> change;
  int method;
  std::function<void(const SlidingResult&)> expect;
};

TEST(StraightSliding, EdgeCases) {
  const SlidingResult base = Calc(Example(), Row(0), 0);
  const EdgeCase cases[] = {
      // A top below the wall base: h2 = -0.5, a step; L1 = -0.5 x 1.5 + 2 = 1.25,
      // A = (2 + 1.25) x -0.5 / 2 + 11.25 x 3 / 2 = 16.0625.
      {"negative h2", [](SlidingInputs& in, SlidingCase&) { in.SeaTop = -10.5; }, 0,
       [](const SlidingResult& r) {
         EXPECT_EQ(r.StepFlag, 1);
         EXPECT_DOUBLE_EQ(r.h2, -0.5);
         EXPECT_DOUBLE_EQ(r.L1, 1.25);
         EXPECT_DOUBLE_EQ(r.L2, 11.25);
         EXPECT_DOUBLE_EQ(r.MoundArea, 16.0625);
       }},
      // A top above it: h2 = 1, L1 = 3.5, A = (2 + 3.5) x 1 / 2 + 13.5 x 3 / 2 = 23.
      {"step up", [](SlidingInputs& in, SlidingCase&) { in.SeaTop = -9; }, 0,
       [](const SlidingResult& r) {
         EXPECT_EQ(r.StepFlag, 1);
         EXPECT_DOUBLE_EQ(r.L1, 3.5);
         EXPECT_DOUBLE_EQ(r.MoundArea, 23.0);
       }},
      // Inertia in the earthquake only, whatever kh says.
      {"waves", [](SlidingInputs&, SlidingCase& c) { c.CaseNo = 2; }, 0,
       [](const SlidingResult& r) {
         EXPECT_DOUBLE_EQ(r.SumH, 300.0);
         EXPECT_DOUBLE_EQ(r.Fa, 1.2);
       }},
      {"tsunami, other tide", [](SlidingInputs&, SlidingCase& c) { c.CaseNo = 7; }, 0,
       [](const SlidingResult& r) { EXPECT_DOUBLE_EQ(r.SumH, 300.0); }},
      {"earthquake of tide 2", [](SlidingInputs&, SlidingCase& c) { c.CaseNo = 9; }, 0,
       [](const SlidingResult& r) { EXPECT_DOUBLE_EQ(r.SumH, 336.0); }},
      // The land side, its blocks and b' (start at B) take no part.
      {"land side",
       [](SlidingInputs& in, SlidingCase& c) {
         in.LandTop = -8, in.LandBottom = -15, in.LandShoulder = 5, in.LandSlope = 3;
         in.LandBlockB = 3, in.LandBlockH = 2, c.BPrime = 4;
       },
       0,
       [&base](const SlidingResult& r) {
         EXPECT_DOUBLE_EQ(r.L3, base.L3);
         EXPECT_DOUBLE_EQ(r.F, base.F);
       }},
      // Start at b' = 6: L2 = 8, L3 = 12.5, α = atan(3 / 12.5) = 13.4957 -> 13.496.
      {"start at b'", [](SlidingInputs& in, SlidingCase& c) { in.StartPoint = 1, c.BPrime = 6; }, 0,
       [](const SlidingResult& r) {
         EXPECT_DOUBLE_EQ(r.b2, 6);
         EXPECT_DOUBLE_EQ(r.L3, 12.5);
         EXPECT_NEAR(r.AlphaDeg, 13.496, 1e-9);
         const Plane pl = PlaneAt(13.496, 1000 + 12 * 10, 300, 40);
         EXPECT_NEAR(r.F, std::floor(pl.R0 / pl.S0 * 1000 + 0.001) / 1000, 1e-9);
       }},
      // V and H enter.
      {"V typed", [](SlidingInputs&, SlidingCase& c) { c.V = 800; }, 0,
       [](const SlidingResult& r) {
         EXPECT_DOUBLE_EQ(r.SumW, 980.0);
         const Plane pl = PlaneAt(10.305, 980, 300, 40);
         EXPECT_NEAR(r.F, std::floor(pl.R0 / pl.S0 * 1000 + 0.001) / 1000, 1e-9);
       }},
      // φ chosen so that R0 / S0 = 1.2004 exactly: rounded down to 1.200, which meets 1.20.
      {"F 1.2004",
       [](SlidingInputs& in, SlidingCase&) {
         const Plane unit = PlaneAt(10.305, 1180, 300, 45);  // tan 45 = 1
         in.Phi = std::atan(1.2004 * unit.S0 / unit.R0) * 180 / kPi;
       },
       0,
       [](const SlidingResult& r) {
         EXPECT_NEAR(r.F, 1.200, 1e-9);
         EXPECT_TRUE(sliding::SlidingVerdict(r, 0));
       }},
      // m chosen so that m Sd / Rd = 1.0004 (Rd = round(929.1346) with γR 1, Sd =
      // round(506.2488)): rounded up to 1.001, which fails.
      {"H30 ratio 1.0004",
       [](SlidingInputs& in, SlidingCase&) { in.Factor[0] = 1.0004 * 929.135 / 506.249; }, 2,
       [](const SlidingResult& r) {
         EXPECT_NEAR(r.ResistH30, 929.135, 1e-9);
         EXPECT_NEAR(r.ActionH30, 506.249, 1e-9);
         EXPECT_NEAR(r.RatioH30, 1.001, 1e-9);
         EXPECT_FALSE(sliding::SlidingVerdict(r, 2));
       }},
      {"no block", [](SlidingInputs&, SlidingCase& c) { c.CaseNo = 1; }, 0,
       [](const SlidingResult& r) {
         EXPECT_EQ(r.BlockWeight, 0);
         EXPECT_EQ(r.BlockInertia, 0);
       }},
      // No action along the plane: F 0 instead of a division by zero.
      {"no action", [](SlidingInputs&, SlidingCase& c) { c.V = -180, c.H = 0; }, 0,
       [](const SlidingResult& r) {
         EXPECT_EQ(r.F, 0);
         EXPECT_FALSE(std::isnan(r.F));
       }},
  };
  for (const EdgeCase& t : cases) {
    SCOPED_TRACE(t.name);
    SlidingInputs in = Example();
    SlidingCase c = Row(0);
    t.change(in, c);
    t.expect(Calc(in, c, t.method));
  }
}

TEST(StraightSliding, VerdictsAtTheirLimits) {
  SlidingResult r;
  r.F = 1.2, r.Fa = 1.2, r.RatioH19 = 1.0, r.RatioH30 = 1.0;
  EXPECT_TRUE(sliding::SlidingVerdict(r, 0));
  EXPECT_TRUE(sliding::SlidingVerdict(r, 1));
  EXPECT_TRUE(sliding::SlidingVerdict(r, 2));
  r.F = 1.199, r.RatioH19 = 0.999, r.RatioH30 = 1.001;
  EXPECT_FALSE(sliding::SlidingVerdict(r, 0));
  EXPECT_FALSE(sliding::SlidingVerdict(r, 1));
  EXPECT_FALSE(sliding::SlidingVerdict(r, 2));
}

TEST(StraightSliding, RowsBeyondTheCountAreLeftAlone) {
  SlidingCases rows{};
  rows[0] = Row(0), rows[1] = Row(1);
  SlidingResults out{};
  sliding::CalcStraightSliding(Model(), Example(), rows, 1, 0, out);
  EXPECT_GT(out[0].F, 0);
  EXPECT_EQ(out[1].F, 0);
  sliding::CalcStraightSliding(Model(), Example(), rows, 99, 0, out);  // clamped to 32
  EXPECT_GT(out[1].F, 0);
}

TEST(StraightSliding, CaseLabels) {
  model::DesignModel m = Model();
  auto labels = sliding::BuildSlidingCaseLabels(m, 0);
  EXPECT_EQ(labels[0], "L.W.L. 常時");
  EXPECT_EQ(labels[5], "H.W.L. 地震時");
  labels = sliding::BuildSlidingCaseLabels(m, 2);  // the partial-factor names
  EXPECT_EQ(labels[1], "L.W.L. 変動状態(L1地震)");
  m.HeadingOrder = 1;
  labels = sliding::BuildSlidingCaseLabels(m, 1);
  EXPECT_EQ(labels[4], "永続状態 H.W.L.");
}

struct Refusal {
  const char* name;
  std::function<void(SlidingInputs&, SlidingCase&)> change;
  int method;
  const char* message;  // empty: accepted
};

TEST(StraightSliding, InputRefusals) {
  const Refusal cases[] = {
      {"example", [](SlidingInputs&, SlidingCase&) {}, 0, ""},
      {"φ 0", [](SlidingInputs& in, SlidingCase&) { in.Phi = 0; }, 0,
       "捨石 φ が0以下または90以上です。\r\n0より大きく90より小さい値を入力して下さい。"},
      {"φ 90", [](SlidingInputs& in, SlidingCase&) { in.Phi = 90; }, 0,
       "捨石 φ が0以下または90以上です。\r\n0より大きく90より小さい値を入力して下さい。"},
      {"φ 89.9", [](SlidingInputs& in, SlidingCase&) { in.Phi = 89.9; }, 0, ""},
      {"Fa 0", [](SlidingInputs& in, SlidingCase&) { in.Factor[0] = 0; }, 0,
       "許容安全率（常時）が0以下です。\r\n0より大きい値を入力して下さい。"},
      // Only the situations of the rows count.
      {"Fa of waves unused", [](SlidingInputs& in, SlidingCase&) { in.Factor[2] = 0; }, 0, ""},
      {"H19 γ of the earthquake",
       [](SlidingInputs& in, SlidingCase& c) { c.CaseNo = 5, in.Factor[1] = -1; }, 1,
       "部分係数(H19) γR（地震時）が0以下です。\r\n0より大きい値を入力して下さい。"},
      {"H30 m", [](SlidingInputs& in, SlidingCase&) { in.Factor[0] = 0; }, 2,
       "部分係数(H30) m（常時）が0以下です。\r\n0より大きい値を入力して下さい。"},
      {"H30 γR", [](SlidingInputs& in, SlidingCase& c) { c.CaseNo = 3, in.GammaR[3] = 0; }, 2,
       "部分係数(H30) γR（津波時）が0以下です。\r\n0より大きい値を入力して下さい。"},
      {"H30 γS", [](SlidingInputs& in, SlidingCase&) { in.GammaS[0] = 0; }, 2,
       "部分係数(H30) γS（常時）が0以下です。\r\n0より大きい値を入力して下さい。"},
      {"H30 γS unused under H19", [](SlidingInputs& in, SlidingCase&) { in.GammaS[0] = 0; }, 1, ""},
      {"no mound under the wall", [](SlidingInputs& in, SlidingCase&) { in.SeaBottom = -10; }, 0,
       "壁体底面下のマウンド厚が0."
       "0以下となります。\r\n壁体底面高、捨石下端高（海側）を確認して下さい。"},
      {"negative shoulder", [](SlidingInputs& in, SlidingCase&) { in.SeaShoulder = -1; }, 0,
       "法肩幅（海側）が負の値です。\r\n0以上の値を入力して下さい。"},
      {"negative slope", [](SlidingInputs& in, SlidingCase&) { in.SeaSlope = -0.5; }, 0,
       "捨石法勾配（海側）が負の値です。\r\n0以上の値を入力して下さい。"},
      {"negative block width", [](SlidingInputs& in, SlidingCase&) { in.SeaBlockB = -1; }, 0,
       "根固ブロックB（海側）が負の値です。\r\n0以上の値を入力して下さい。"},
      {"negative block height", [](SlidingInputs& in, SlidingCase&) { in.SeaBlockH = -1; }, 0,
       "根固ブロックH（海側）が負の値です。\r\n0以上の値を入力して下さい。"},
      // A vertical face with no shoulder, no block and b2 0: L3 = 0.
      {"no plane",
       [](SlidingInputs& in, SlidingCase& c) { in.SeaSlope = 0, in.SeaShoulder = 0, c.B = 0; }, 0,
       "L.W.L. 常時 上載なし：すべり面の水平長さが0.0以下となります。\r\n入力値を確認して下さい。"},
      // H large enough that cos α ΣW < sin α ΣH: no resistance along the plane.
      {"no resistance", [](SlidingInputs&, SlidingCase& c) { c.H = 7000, c.Surcharge = 1; }, 2,
       "L.W.L. 常時 "
       "上載あり：すべり面の抵抗力が0.0以下となります。\r\nＶ、Ｈと入力値を確認して下さい。"},
  };
  const model::DesignModel m = Model();
  const auto labels = sliding::BuildSlidingCaseLabels(m, 0);
  for (const Refusal& t : cases) {
    SCOPED_TRACE(t.name);
    SlidingInputs in = Example();
    SlidingCases rows{};
    rows[0] = Row(0);
    t.change(in, rows[0]);
    EXPECT_EQ(sliding::CheckSlidingInputs(m, in, rows, 1, t.method, labels), t.message);
  }
}

}  // namespace
