// Anchor tension and selection on the hand case with friction 0.1 (sliding 0.790 without
// anchor): the required tensions from their closed forms, the refinement, the design
// tension and its components in the second check pass, the H30 form, the uplift, the
// selection boxes and the body length.
#include <optional>

#include "checks_test_util.h"
#include "engine_checks/anchor.h"
#include "engine_control/anchor_catalogue.h"
#include "engine_control/status.h"
#include "platform/message.h"

namespace checks_test {
namespace {

using engine::anchor_demand;

constexpr double kMuLow = 0.1, kAlpha = 30.0, kXa = 5.0, kYa = 8.0, kSpacing = 2.0;

std::optional<engine::EngineStop> stop_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const engine::EngineStop& s) {
    return s;
  }
  return std::nullopt;
}

class AnchorTest : public ChecksTest {
 protected:
  void SetUp() override {
    ChecksTest::SetUp();
    eng.check_point[0].friction = kMuLow;
    auto& a = eng.anchor;
    a.anchor_sw = 1;
    a.anchor_angle = kAlpha;
    a.anchor_x = kXa;
    a.anchor_y = kYa;
    a.anchor_spacing = kSpacing;
    engine::anchor_tension_call = [](int m) { return engine::anchor_tension(m); };
    anchor_demand = engine::AnchorDemand{};
    engine::anchor_catalogue = engine::AnchorCatalogue{};
    const char* shorts[5] = {"常時", "地震時", "波浪時", "津波時", "津波押波"};
    const char* longs[5] = {"永続状態", "変動状態", "波浪", "津波", "津波(押し波)時"};
    for (auto& method : eng.situation_names.name)
      for (int s = 0; s < 5; ++s) method[s] = {longs[s], shorts[s]};
  }
  void TearDown() override {
    engine::anchor_tension_call = nullptr;
    anchor_demand = engine::AnchorDemand{};
    engine::anchor_catalogue = engine::AnchorCatalogue{};
    ChecksTest::TearDown();
  }
  void run(int c = 0) {
    case_on(c);
    hand_loads(c, c % 4 == 1);
    engine::sum_case_forces();
    if (eng.cond.PartialFactorMethod == 2)
      engine::run_stability_h30();
    else
      engine::run_stability();
  }
  static void add_anchor(const char* name, double allow, double tendon = 32.0,
                         double drill = 135.0) {
    engine::AnchorEntry e;
    e.ac_name = name;
    e.ac_allow = {allow, allow, allow, allow, allow};
    e.ac_tendon = tendon;
    e.ac_drill_dia = drill;
    e.ac_tus = 600.0;
    e.ac_tys = 500.0;
    engine::anchor_catalogue.entry.push_back(e);
    engine::anchor_catalogue.anchor_count = int(engine::anchor_catalogue.entry.size());
  }
};

// PH 262.032, N = W + PV = 2070.211, ΣMv 10702.11, ΣMh 873.44.
// Ts = (1.2·PH − μ·N) / (μ·sin α + 1.2·cos α) = 98.618 → 98.62; its check:
// (N + 49.31)·0.1 / (PH − 85.407) = 1.200, so the refinement keeps it. Design 99 kN/m,
// TV 49.500, TH 85.737, 198 kN per anchor; second pass (N + 49.5)·0.1 / (PH − 85.737)
// = 1.202. Overturning: (1.2·ΣMh − ΣMv) < 0, so 0.
TEST_F(AnchorTest, SafetyFactorHandCase) {
  run();
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  const double ph = r3(e.ph), n = kW + r3(e.pv);
  const double sa = std::sin(deg(kAlpha)), ca = std::cos(deg(kAlpha));
  const double ts = (1.2 * ph - kMuLow * n) / (kMuLow * sa + 1.2 * ca);
  EXPECT_NEAR(ts, 98.618, 0.0005);
  const auto& r = rec(0).checks[0];
  EXPECT_NEAR(r.f_slide_plain[0][0], 0.790, 0.0005);
  EXPECT_NEAR(anchor_demand.t_point[0][0][0][0], 98.62, 1e-9);
  EXPECT_DOUBLE_EQ(anchor_demand.t_point[0][0][0][1], 0.0);
  EXPECT_EQ(anchor_demand.needed, 1);
  EXPECT_EQ(engine::anchor_needed, 1);
  EXPECT_DOUBLE_EQ(anchor_demand.t_design[0], 99.0);
  EXPECT_NEAR(anchor_demand.tv[0], 49.5, 1e-9);
  EXPECT_NEAR(anchor_demand.th[0], 85.737, 1e-9);
  EXPECT_NEAR(anchor_demand.t_anchor[0], 198.0, 1e-9);
  const auto& f = rec(0).sums[0];
  EXPECT_EQ(f.anchor_on[0], 1);
  EXPECT_NEAR(f.m_tv[0], r3(kXa * 49.5), 1e-9);
  EXPECT_NEAR(f.m_th[0], r3(kYa * 85.737), 1e-9);
  for (int g = 1; g < 5; ++g) EXPECT_EQ(f.anchor_on[g], 0) << g;  // group 0 only
  const double second = std::floor((n + 49.5) * kMuLow / (ph - 85.737) * 1000.0) / 1000.0;
  EXPECT_NEAR(second, 1.202, 1e-9);
  EXPECT_NEAR(r.f_slide[0][0], second, 1e-9);
  EXPECT_EQ(r.judge_slide[0][0], engine::kJudgeOk);
  EXPECT_EQ(r.judge_slide_plain[0][0], engine::kJudgeOut);
}

// H30 with γR 0.8, γS 1.1, m 1.0 for sliding: Ts = (m·γS·PH − μ·γR·N) /
// (sin α·γR·μ + cos α·γS·m), rounded up to 0.01, kept by the refinement (its ratio
// m·Sd/Rd is 1.000); the second pass ratio m·γS·(PH − TH) / (γR·μ·(N + TV)).
TEST_F(AnchorTest, H30HandCase) {
  test_support::WorkingScratchFolder work("qw_anchor_h30");
  eng.cond.PartialFactorMethod = 2;
  eng.h30.sliding[0] = {0.8, 1.1, 1.0};
  run();
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  const double ph = r3(e.ph), n = kW + r3(e.pv);
  const double sa = std::sin(deg(kAlpha)), ca = std::cos(deg(kAlpha));
  const double ts = (1.0 * 1.1 * ph - kMuLow * 0.8 * n) / (sa * 0.8 * kMuLow + ca * 1.1 * 1.0);
  EXPECT_NEAR(ts, 123.529, 0.001);
  EXPECT_NEAR(anchor_demand.t_point[0][0][0][0], std::ceil(ts * 100.0) / 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(anchor_demand.t_design[0], 124.0);
  const double tv = r3(124.0 * sa), th = r3(124.0 * ca);
  const auto& h = rec(0).h30[0];
  const double ratio = 1.1 * (ph - th) / (0.8 * kMuLow * (n + tv));
  EXPECT_NEAR(h.ratio_slide[0], ratio, 0.0015);
  EXPECT_GE(h.ratio_slide[0] + 1e-9, ratio);
  EXPECT_EQ(h.judge_slide[0], engine::kJudgeOk);
  EXPECT_EQ(h.judge_slide_plain[0], engine::kJudgeOut);
}

// An H30 run that also writes the safety-factor pages fills the safety-factor check too,
// with the H30 design tension: (N + TV)·μ / (PH − TH) with TV = 62.000, TH = 107.387.
TEST_F(AnchorTest, H30RunWithSafetyFactorPagesFillsTheSafetyFactorCheck) {
  test_support::WorkingScratchFolder work("qw_anchor_h30_sf");
  eng.cond.PartialFactorMethod = 2;
  eng.cond.sf_reports_too = 1;
  eng.h30.sliding[0] = {0.8, 1.1, 1.0};
  run();
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  const double ph = r3(e.ph), n = kW + r3(e.pv);
  const auto& r = rec(0).checks[0];
  EXPECT_NEAR(r.f_slide_plain[0][0], 0.790, 0.0005);
  const double tv = r3(124.0 * 0.5), th = r3(124.0 * std::cos(deg(kAlpha)));
  EXPECT_NEAR(r.f_slide[0][0], std::floor((n + tv) * kMuLow / (ph - th) * 1000.0) / 1000.0, 1e-9);
  EXPECT_DOUBLE_EQ(r.width[0], kB);
  // Without the switch the safety-factor check stays cleared.
  eng.cond.sf_reports_too = 0;
  run();
  EXPECT_DOUBLE_EQ(rec(0).checks[0].f_slide[0][0], 0.0);
}

// Uplift at the lowest point: s' = dy / tan α + dx rounded up to 0.01;
// Tu = (s'·N − 3ΣMv + 3ΣMh) / (3(dx sin α + dy cos α) − s' sin α), rounded up to 0.01.
TEST_F(AnchorTest, UpliftTension) {
  eng.anchor.anchor_uplift = 1;
  run();
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  const double n = kW + r3(e.pv), mv = kW * kB / 2.0 + r3(r3(e.pv) * kB), mh = r3(e.ph * kH / 3.0);
  const double sa = std::sin(deg(kAlpha)), ca = std::cos(deg(kAlpha));
  const double lever = std::ceil((kYa / std::tan(deg(kAlpha)) + kXa) * 100.0 - 1e-6) / 100.0;
  EXPECT_NEAR(lever, 18.86, 1e-9);
  const double tu = (lever * n - 3.0 * mv + 3.0 * mh) / (3.0 * (kXa * sa + kYa * ca) - lever * sa);
  EXPECT_NEAR(anchor_demand.t_uplift[0][0], std::ceil(tu * 100.0) / 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(anchor_demand.t_design[0], std::ceil(tu));
}

// The refinement raises T by 0.001 until the rounded check passes: α = 0, μN = 50,
// H = 41.68: S = r3(H − T) must reach 41.666 (50 / 41.667 = 1.19999 rounds down to 1.199).
TEST_F(AnchorTest, RefinementStepsUntilTheRoundedCheckPasses) {
  double out = 0.0;
  EXPECT_EQ(
      engine::refine_anchor_tension(0, 0.01, 0.0, 0.5, 100.0, 41.68, 0, 0, 0, 0, 1.2, 1, 1, 0, out),
      0);
  EXPECT_NEAR(out, 0.014, 1e-9);
  // Without friction the check never passes: the 1000 steps end short and say so (the run
  // then stops), where they used to hand on the last tension as if it passed.
  EXPECT_EQ(
      engine::refine_anchor_tension(0, 0.01, 0.0, 0.0, 100.0, 41.68, 0, 0, 0, 0, 1.2, 1, 1, 0, out),
      1);
  EXPECT_NEAR(out, 0.01 + engine::kTensionSteps * 0.001, 1e-6);
}

// A tension the steps do not settle stops the run in the anchor method's box, naming what
// the caller names (case, situation, point and check) and why.
TEST_F(AnchorTest, UnsettledTensionStopsTheRun) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  const auto stop = stop_of([] { engine::anchor_tension_unsettled("L.W.L. 常時  a点  転倒"); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->code, -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "アンカー工法による検討");
  EXPECT_EQ(boxes.Shown()[0].text,
            "L.W.L. 常時  a点  転倒\n\nアンカー張力が定まりません。\n張力を1000回増しても照査を満足しません。");
}

struct ClosedFormRow {
  double t;     // T of the point (N 100, μ 0.5, required 1.2, horizontal anchor)
  double want;  // the stored tension
};

// Ts = (1.2·T − 50) / 1.2 by hand: 0.004 → rounded up to 0.01, refined and kept (its check
// 50 / r3(T − 0.01) = 1.2002 rounds down to 1.200); 0.000005 and a negative form give 0.
TEST_F(AnchorTest, SmallAndNegativeClosedForms) {
  const ClosedFormRow rows[] = {{41.6707, 0.01}, {41.666672, 0.0}, {41.0, 0.0}, {41.68, 0.02}};
  eng.anchor.anchor_angle = 0.0;
  case_on(0);
  for (const ClosedFormRow& row : rows) {
    auto& f = engine::stability_cases[0].sums[0];
    f = engine::PointForceSums{};
    f.normal[0] = {100.0, 100.0}, f.tangent[0] = {row.t, row.t};
    f.moment_v[0] = {100.0, 100.0};
    auto& r = engine::stability_cases[0].checks[0];
    r.mu_d[0] = 0.5, r.fs_slide[0] = 1.2, r.fs_over[0] = 1.2;
    if (row.want == 0.01) {
      EXPECT_NEAR((1.2 * row.t - 50.0) / 1.2, 0.004, 0.00005);
    }
    engine::anchor_tension(0);
    EXPECT_NEAR(anchor_demand.t_point[0][0][0][0], row.want, 1e-9) << row.t;
    EXPECT_DOUBLE_EQ(anchor_demand.t_point[0][0][0][1], 0.0);  // 1.2·0 − 100 < 0
  }
}

// An anchor that lowers a point's factor (its denominator below 0) asks for no tension there:
// a horizontal anchor 2 below the point, moment switch 0, so that TH's moment adds to the
// overturning one: ΣMv 100, ΣMh 50 (F 2.0 without it), To = (1.2·50 − 100) / (cos0·(−2)·1.2)
// = 16.667 is where T would bring F down to 1.2, not a tension it needs; with ΣMh 90 (F 1.111)
// no tension helps either. Neither stops the run.
TEST_F(AnchorTest, AnAnchorThatLowersTheFactorAsksForNoTension) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  eng.anchor.anchor_angle = 0.0;
  eng.anchor.anchor_m_mode = 0;
  eng.anchor.anchor_x = eng.check_point[0].pos_x;
  eng.anchor.anchor_y = eng.check_point[0].pos_y - 2.0;
  case_on(0);
  for (const double mh : {50.0, 90.0}) {
    SCOPED_TRACE(mh);
    auto& f = engine::stability_cases[0].sums[0];
    f = engine::PointForceSums{};
    f.normal[0] = {100.0, 100.0}, f.tangent[0] = {0.0, 0.0};
    f.moment_v[0] = {100.0, 100.0}, f.moment_h[0] = {mh, mh};
    auto& r = engine::stability_cases[0].checks[0];
    r.mu_d[0] = 0.5, r.fs_slide[0] = 1.2, r.fs_over[0] = 1.2;
    EXPECT_FALSE(stop_of([] { engine::anchor_tension(0); }));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_DOUBLE_EQ(anchor_demand.t_point[0][0][0][1], 0.0);
    EXPECT_EQ(anchor_demand.needed, 0);
  }
}

struct DemandRow {
  const char* what;
  double input_persistent, input_quake;  // design tensions entered
  bool quake_on;
  double want_persistent, want_quake;
};

// An entered design tension replaces the computed one, only for situations in use.
TEST_F(AnchorTest, EnteredDesignTensionOnlyForActiveSituations) {
  const DemandRow rows[] = {
      {"computed", 0.0, 0.0, false, 99.0, 0.0},
      {"entered", 120.0, 0.0, false, 120.0, 0.0},
      {"inactive situation ignored", 0.0, 150.0, false, 99.0, 0.0},
      {"active situation", 0.0, 150.0, true, 99.0, 150.0},
  };
  for (const DemandRow& row : rows) {
    eng.cases = {};
    clear_loads();
    eng.anchor.anchor_tension = {row.input_persistent, row.input_quake, 0, 0, 0};
    if (row.quake_on) {
      case_on(1);
      hand_loads(1, true);
    }
    run(0);
    EXPECT_DOUBLE_EQ(anchor_demand.t_design[0], row.want_persistent) << row.what;
    EXPECT_DOUBLE_EQ(anchor_demand.t_design[1], row.want_quake) << row.what;
  }
}

// A wall that needs nothing: every tension 0, nothing added, no selection.
TEST_F(AnchorTest, NoDemandAddsNothing) {
  eng.check_point[0].friction = kMu;
  run();
  EXPECT_EQ(anchor_demand.needed, 0);
  EXPECT_DOUBLE_EQ(anchor_demand.t_point[0][0][0][0], 0.0);
  EXPECT_EQ(rec(0).sums[0].anchor_on[0], 0);
  EXPECT_DOUBLE_EQ(rec(0).sums[0].th[0], 0.0);
  add_anchor("A-1", 1000.0);
  EXPECT_EQ(engine::anchor_select(), 1);
  EXPECT_EQ(anchor_demand.selected, -1);
}

// A vanishing denominator: a demand stops the run naming case, point and check; none
// gives 0 (here α = 90° with μ = 0 for sliding, the anchor on the point for overturning,
// a horizontal anchor above the point for the uplift).
TEST_F(AnchorTest, ZeroDenominators) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  eng.tide[0].tide_name = "L.W.L.";
  eng.anchor.anchor_angle = 90.0;
  eng.check_point[0].friction = 0.0;
  auto stop = stop_of([&] { run(); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->code, -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "L.W.L. 常時  a点  滑動\n\nアンカー張力が算定できません。");
  EXPECT_EQ(boxes.Shown()[0].title, "アンカー工法による検討");

  // Overturning with the anchor head on the point: no overturning demand, tension 0.
  boxes.Reset();
  eng.anchor.anchor_angle = kAlpha;
  eng.check_point[0].friction = kMuLow;
  eng.anchor.anchor_x = 0.0, eng.anchor.anchor_y = 0.0;
  EXPECT_FALSE(stop_of([&] { run(); }).has_value());
  EXPECT_DOUBLE_EQ(anchor_demand.t_point[0][0][0][1], 0.0);
  EXPECT_TRUE(boxes.Shown().empty());

  // The uplift with a horizontal anchor above the point.
  eng.anchor.anchor_x = kXa, eng.anchor.anchor_y = kYa;
  eng.anchor.anchor_angle = 0.0;
  eng.anchor.anchor_uplift = 1;
  stop = stop_of([&] { run(); });
  ASSERT_TRUE(stop.has_value());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "L.W.L. 常時  a点  浮き上り\n\nアンカー張力が算定できません。");
}

// Selection: the first catalogue anchor that carries 198 kN; its box; the body length
// from the bond and ground lengths: tie rod D 32 mm, τa 0.8: 198000 / (π·32·0.8) =
// 2461.9 mm; ground d 135 mm, τ 0.3, Fs 2.5: 198000·2.5 / (π·135·0.3) = 3890.5 mm;
// the greater rounded up to 0.5 m: 4.0 m, or the minimum when that is longer.
TEST_F(AnchorTest, SelectionAndBodyLength) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  eng.anchor.anchor_tau_a = {0.8, 0.8, 0.8, 0.8, 0.8};
  eng.anchor.anchor_fs = {2.5, 2.5, 2.5, 2.5, 2.5};
  eng.anchor.anchor_tau = 0.3;
  eng.anchor.anchor_length_unit = 0.5;
  eng.anchor.anchor_min_length = 3.0;
  add_anchor("A-1", 150.0);
  add_anchor("A-2", 198.00005);
  add_anchor("A-3", 400.0);
  run();
  ASSERT_EQ(engine::anchor_select(), 0);
  EXPECT_EQ(anchor_demand.selected, 1);  // equal within 0.0001 carries; A-3 also would
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "アンカー種別");
  EXPECT_EQ(boxes.Shown()[0].text,
            "選択されたアンカー[A-2]\n\n   [常時]  198.000(kN)      Tas= 198.0(kN)    ");
  const double pi = 3.141592653589793;
  const double bond = 198.0 * 1000.0 / (pi * 32.0 * 0.8);
  const double ground = 198.0 * 1000.0 * 2.5 / (pi * 135.0 * 0.3);
  EXPECT_NEAR(anchor_demand.bond_len[0], std::round(bond * 10.0) / 10.0, 1e-9);
  EXPECT_NEAR(anchor_demand.bond_len[0], 2461.9, 1e-9);
  EXPECT_NEAR(anchor_demand.ground_len[0], std::round(ground * 10.0) / 10.0, 1e-9);
  EXPECT_NEAR(anchor_demand.ground_len[0], 3890.5, 1e-9);
  EXPECT_DOUBLE_EQ(anchor_demand.drill, 135.0);
  EXPECT_NEAR(anchor_demand.len_max, 4.0, 1e-9);
  EXPECT_NEAR(anchor_demand.length, 4.0, 1e-9);
  EXPECT_NEAR(engine::anchor_body_length, 4.0, 1e-9);
  // The minimum length when longer; an entered drill diameter replaces the catalogue's.
  eng.anchor.anchor_min_length = 4.5;
  eng.anchor.anchor_drill_dia = 270.0;
  engine::anchor_select();
  EXPECT_DOUBLE_EQ(anchor_demand.drill, 270.0);
  EXPECT_NEAR(anchor_demand.ground_len[0], 1945.2, 0.05);
  EXPECT_NEAR(anchor_demand.len_max, 2.5, 1e-9);
  EXPECT_NEAR(anchor_demand.length, 4.5, 1e-9);
}

// No anchor carries: the box with a "%8.3f(kN)" line per situation in use (the form
// "----- (kN)" without tension), the tsunami line, and a stop with mode.flg -1.
TEST_F(AnchorTest, NoAnchorCarries) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  eng.tsunami.tsunami_sw = 1;
  add_anchor("A-1", 150.0);
  case_on(0);
  case_on(1);
  anchor_demand.needed = 1;
  anchor_demand.t_anchor = {198.0, 0.0, 0.0, 0.0};
  const auto stop = stop_of([] { engine::anchor_select(); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->code, -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "アンカー工法による検討");
  EXPECT_EQ(boxes.Shown()[0].text,
            "必要張力を満足するアンカーが見つかりませんでした。"
            "\n   [常時          ]  198.000(kN)"
            "\n   [地震時        ]    ----- (kN)"
            "\n   [津波(押し波)時]    ----- (kN)"
            "\n\nアンカー諸元、壁体構成等を見直して下さい。\n\n処理を中止します。");
}

// A catalogue entry without a tendon dimension where a bond stress is given.
TEST_F(AnchorTest, DamagedCatalogueEntryStops) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  eng.anchor.anchor_tau_a[0] = 0.8;
  add_anchor("A-0", 400.0, 0.0);
  run();
  ASSERT_TRUE(stop_of([] { engine::anchor_select(); }).has_value());
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_NE(boxes.Shown()[1].text.find("アンカー[A-0]"), std::string::npos);
}

}  // namespace
}  // namespace checks_test
