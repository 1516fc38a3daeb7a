// Small records filled by hand (no load phase): what the sums take in which situation,
// the judgements at their limits, the widths and the stops, the H30 table, trial re-runs.
#include <string>

#include "checks_test_util.h"
#include "engine_control/status.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "test_support/files.h"

namespace checks_test {
namespace {

using engine::stability_cases;

// Vertical and horizontal loads of case c at point 0 in every group, as other forces.
void other_loads(int c, double v, double h, double mv = 0.0, double mh = 0.0) {
  auto& p = engine::other_force_cases[c].points[0];
  p.v_sum.fill(v);
  p.h_sum.fill(h);
  p.v_sum_moment.fill(mv);
  p.h_sum_moment.fill(mh);
}

// Every load kind of case c at point 0 given 1, 2, 3 ... so that each is traced.
void every_load(int c) {
  const int t = c / 4;
  auto& ep = engine::earth_cases[c].points[0];
  ep.sum_h = 1.0;
  ep.sum_v = 2.0;
  for (auto& set : engine::residual_water_tides[t].load) set[0].sum_force = 3.0;
  for (auto& w : engine::tide_weights[t].weight) {
    engine::PointSum& p = hand_point(w);
    p.sum_w = 100.0;
    p.sum_h = 4.0;
  }
  for (auto& b : engine::tide_weights[t].buoyancy) hand_point(b).sum_w = 30.0;
  for (auto& s : engine::dynamic_water_tides[t].set) s.net_force[0] = 5.0;
  engine::backwash_wave_tides[t][1].load[0].sum_force = 6.0;
  engine::backwash_wave_tides[t][1].uplift[0].force = -7.0;
  for (auto& g : engine::surcharge_cases[c].points) {
    g[0].sum_vd = 8.0;
    g[0].sum_hd = 9.0;
  }
}

TEST_F(ChecksTest, WhatEachSituationTakes) {
  struct Row {
    int c;
    int rwp_off;
    double pw, wh, pdw, pn, pu;
  };
  const Row rows[] = {
      {0, 0, 3.0, 0.0, 0.0, 0.0, 0.0},   // persistent
      {1, 0, 3.0, 4.0, 5.0, 0.0, 0.0},   // level-1 earthquake
      {2, 0, 3.0, 0.0, 0.0, 6.0, -7.0},  // backwash
      {2, 1, 0.0, 0.0, 0.0, 6.0, -7.0},  // backwash without residual water
      {3, 0, 3.0, 0.0, 0.0, 0.0, 0.0},   // tsunami backwash
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "case " << row.c << " rwp_off " << row.rwp_off);
    clear_loads();
    eng.cases = {};
    case_on(row.c);
    eng.wave.tide[0].wave_rwp_off = row.rwp_off;
    every_load(row.c);
    engine::sum_case_forces();
    const auto& f = stability_cases[row.c].sums[0];
    for (int g = 0; g < 5; ++g) {
      EXPECT_DOUBLE_EQ(f.pw[g], row.pw);
      EXPECT_DOUBLE_EQ(f.wh[g], row.wh);
      EXPECT_DOUBLE_EQ(f.pdw[g], row.pdw);
      EXPECT_DOUBLE_EQ(f.pn[g], row.pn);
      EXPECT_DOUBLE_EQ(f.pu[g], row.pu);
      // Buoyancy enters ΣV negative.
      EXPECT_DOUBLE_EQ(f.wf[g], -30.0);
      const double v0 = 2.0 + 100.0 - 30.0 + row.pu;
      EXPECT_DOUBLE_EQ(f.sum_v[g][0], v0);
      EXPECT_DOUBLE_EQ(f.normal[g][0], v0);
      // Variant 1 adds exactly the surcharge on the wall.
      EXPECT_DOUBLE_EQ(f.sum_v[g][1], v0 + 8.0);
      const double h0 = 1.0 + row.pw + row.wh + row.pdw + row.pn;
      EXPECT_DOUBLE_EQ(f.tangent[g][0], h0);
      EXPECT_DOUBLE_EQ(f.tangent[g][1], h0 + 9.0);
    }
  }
}

TEST_F(ChecksTest, InactiveCaseStaysCleared) {
  case_on(0);
  every_load(1);  // loads of a case that is off
  engine::sum_case_forces();
  engine::run_stability();
  const auto& off = stability_cases[1];
  EXPECT_EQ(off.sums[0].ph[0], 0.0);
  EXPECT_EQ(off.sums[0].sum_v[0][0], 0.0);
  for (int g = 0; g < 5; ++g)
    for (int v = 0; v < 2; ++v) {
      EXPECT_EQ(off.checks[0].judge_slide[g][v], engine::kJudgeOut);
      EXPECT_EQ(off.checks[0].judge_over[g][v], engine::kJudgeOut);
      EXPECT_EQ(off.checks[0].judge_slide_plain[g][v], engine::kJudgeOut);
      EXPECT_EQ(off.checks[0].f_slide[g][v], 0.0);
    }
}

TEST_F(ChecksTest, InclinedPlaneResolvesTheRoundedComponents) {
  case_on(0);
  other_loads(0, 1000.0004, 100.0);
  engine::sum_case_forces();
  // Level: N and T are the sums themselves, unrounded.
  EXPECT_DOUBLE_EQ(stability_cases[0].sums[0].normal[0][0], 1000.0004);
  EXPECT_EQ(stability_cases[0].sums[0].incline_on, 0);

  eng.check_point[0].plane_angle = 10.0;
  engine::sum_case_forces();
  const auto& f = stability_cases[0].sums[0];
  const double c = std::cos(deg(10.0)), s = std::sin(deg(10.0));
  EXPECT_EQ(f.incline_on, 1);
  EXPECT_NEAR(f.normal[0][0], r3(1000.0004 * c) - r3(100.0 * s), 1e-9);
  EXPECT_NEAR(f.tangent[0][0], r3(100.0 * c) + r3(1000.0004 * s), 1e-9);
  EXPECT_NEAR(f.normal[0][0], 967.443, 1e-9);
  EXPECT_NEAR(f.tangent[0][0], 272.129, 1e-9);
}

// Sliding with μ 1.0: R = N, S = T; required 1.2 (persistent).
TEST_F(ChecksTest, SlidingJudgementAtItsLimits) {
  struct Row {
    double n, t;
    int method;
    double ratio;
    int code;
    double resist;
  };
  const Row rows[] = {
      {100.0, 0.0, 0, 0.0, engine::kJudgeNoAction, 100.0},
      {100.0, -5.0, 0, 0.0, engine::kJudgeNegativeAction, 100.0},
      {120.0, 100.0, 0, 1.2, engine::kJudgeOk, 120.0},
      {119.99995, 100.0, 0, 1.2, engine::kJudgeOk, 119.99995},  // within 0.0001
      {119.999, 100.0, 0, 1.199, engine::kJudgeOut, 119.999},   // 1.19999 cut to 1.199
      {110.0, 100.0, 0, 1.1, engine::kJudgeOut, 110.0},
      {100.0004, 50.0, 0, 2.0, engine::kJudgeOk, 100.0004},  // R unrounded under method 0
      {100.0004, 50.0, 1, 2.0, engine::kJudgeOk, 100.0},     // rounded under H19
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.n << " / " << row.t << " method " << row.method);
    eng.check_point[0].friction = 1.0;
    eng.cond.PartialFactorMethod = row.method;
    clear_loads();
    case_on(0);
    other_loads(0, row.n, row.t);
    engine::sum_case_forces();
    engine::run_stability();
    const auto& r = stability_cases[0].checks[0];
    EXPECT_DOUBLE_EQ(r.resist_slide[0][0], row.resist);
    EXPECT_NEAR(r.f_slide[0][0], row.ratio, 1e-9);
    EXPECT_EQ(r.judge_slide[0][0], row.code);
    // Groups 1-4 require 1.0.
    EXPECT_DOUBLE_EQ(r.fs_slide[1], 1.0);
  }
}

TEST_F(ChecksTest, EccentricityWithoutNormalForceAndTheEnteredWidth) {
  case_on(0);
  other_loads(0, 0.0, 10.0, 0.0, 50.0);
  engine::sum_case_forces();
  engine::run_stability();
  const auto& r = stability_cases[0].checks[0];
  EXPECT_EQ(r.x[0], 0.0);
  EXPECT_EQ(r.ecc[0], 0.0);
  EXPECT_EQ(r.judge_over[0][0], engine::kJudgeOut);  // Mr 0 against Ms 50

  eng.cond.reaction_width_mode = 1;
  eng.cond.reaction_width = 7.5;
  eng.check_point[0].pos_y = 5.0;  // no outline point on this plane: the input width serves
  other_loads(0, 100.0, 10.0, 400.0, 50.0);
  engine::sum_case_forces();
  engine::run_stability();
  EXPECT_DOUBLE_EQ(r.width[0], 7.5);
  EXPECT_NEAR(r.x[0], (400.0 - 50.0) / 100.0, 1e-9);
  EXPECT_NEAR(r.ecc[0], 7.5 / 2.0 - 3.5, 1e-9);
  EXPECT_NEAR(r.ecc_limit[0], 1.25, 1e-9);
}

// H30 with γR = γS = m = 1 and μ 1: ratio T / N, rounded up.
TEST_F(ChecksTest, H30JudgementAtItsLimits) {
  test_support::WorkingScratchFolder work("qw_h30");
  struct Row {
    double n, t, mv, mh;
    double ratio;
    int code, ecc_code;
  };
  const Row rows[] = {
      {100.0, 100.0, 600.0, 100.0, 1.0, engine::kJudgeOk, 0},
      {100.0, 100.01, 600.0, 100.0, 1.001, engine::kJudgeOut, 0},
      {-50.0, 10.0, 600.0, 100.0, -0.2, engine::kJudgeNegativeResistance, 2},
      {100.0, 0.0, 600.0, 0.0, 0.0, engine::kJudgeNoAction, 2},  // no overturning moment
      {0.0, 10.0, 600.0, 100.0, 0.0, engine::kJudgeNoResistance, 2},  // N = 0
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.n << " / " << row.t);
    eng.check_point[0].friction = 1.0;
    for (int s = 0; s < 4; ++s) eng.h30.sliding[s] = eng.h30.overturning[s] = {1.0, 1.0, 1.0};
    clear_loads();
    case_on(0);
    other_loads(0, row.n, row.t, row.mv, row.mh);
    engine::sum_case_forces();
    engine::run_stability_h30();
    const auto& h = stability_cases[0].h30[0];
    EXPECT_NEAR(h.ratio_slide[0], row.ratio, 1e-9);
    EXPECT_EQ(h.judge_slide[0], row.code);
    EXPECT_EQ(h.judge_ecc[0], row.ecc_code);
    if (row.ecc_code == 2) {
      EXPECT_EQ(h.ecc[0], 0.0);
      EXPECT_EQ(h.width[0], 0.0);  // not formed
    } else {
      EXPECT_DOUBLE_EQ(h.width[0], kB);
      EXPECT_NEAR(h.ecc[0], kB / 2.0 - (row.mv - row.mh) / row.n, 1e-9);
    }
    // Without anchors the pass without them keeps its cleared values.
    EXPECT_EQ(h.ratio_slide_plain[0], 0.0);
    EXPECT_EQ(h.judge_slide_plain[0], engine::kJudgeOut);
  }
}

TEST_F(ChecksTest, BaseWidthStops) {
  const std::string message = "反力計算で用いる底面幅が計算できませんでした。\n処理を中止します。";
  struct Row {
    const char* what;
    int points;
    int standard;
    std::string text;
  };
  const Row rows[] = {
      {"lowest plane", 1, 1, message},
      {"road and river", 2, 3, message},
      {"the other plane", 2, 1, "a点" + message},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    eng.check_point_count = row.points;
    eng.check_point[0].pos_y = 5.0;  // no outline point of the block on it
    eng.check_point[1] = eng.check_point[0];
    eng.check_point[1].pos_y = row.points == 2 ? 0.0 : 5.0;
    eng.cond.standard = row.standard;
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService use(boxes);
    boxes.Expect(plat::Answer::OK);
    test_support::WorkingScratchFolder work("qw_width");
    try {
      engine::base_width(0);
      ADD_FAILURE() << "no stop";
    } catch (const engine::EngineStop& stop) {
      EXPECT_EQ(stop.code, -1);
      EXPECT_TRUE(stop.write_mode_flg);
      EXPECT_EQ(engine::finish_process(stop), 1);
      EXPECT_EQ(test_support::ReadBytes(work / "mode.flg").substr(0, 2), "-1");
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, row.text);
    EXPECT_EQ(boxes.Shown()[0].title, "error");
  }
  // A plane of one outline point only, not the lowest, keeps its width 0.
  eng.check_point[0].pos_y = 10.0;
  eng.block[0].polygon.point_x[13] = kB;  // the top edge shrinks to one point
  eng.block[0].polygon.point_y[12] = 9.0;
  EXPECT_EQ(engine::base_width(0), 0.0);
}

TEST_F(ChecksTest, H30CaseTableBytes) {
  test_support::WorkingScratchFolder work("qw_h30csv");
  eng.cond.PartialFactorMethod = 2;
  eng.tide[0].tide_name = "L.W.L.";
  eng.tide[0].tide_level = 1.0;
  case_on(0);
  hand_loads(0, false);
  engine::sum_case_forces();
  engine::run_stability_h30();
  const std::string bytes = test_support::ReadBytes(work / engine::kExternalForceH30Csv);
  const auto cp = [](const std::string& utf8) { return *plat::ToCp932(utf8); };
  const EarthResultant e = earth(coulomb_ka(30.0, 15.0));
  char point_line[512];
  std::snprintf(point_line, sizeof point_line,
                ",a点( +0.000m 面),%f,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,"
                "%f,1.000000,%f,,%f,2000.000000,0.000000,0.000000,0.000000,0.000000,%f,"
                "0.600000,1.000000,%f,,1.200000,0.254000,,0.000000,0.000000,----",
                r3(e.ph), r3(e.ph), r3(e.ph), r3(e.pv), 2000.0 + r3(e.pv),
                r3(0.6 * (2000.0 + r3(e.pv))));
  const std::string expected_head =
      cp(" L.W.L.  +1.000m 常  時") + "\r\n" +
      cp(",,,ph,pw,wh,pdw,pn,jkH,tgH,ΣH,γS,Sd,,pv,wv,wf,pu,jkV,tgV,ΣV,μ,γR,Rd,,m,m･Sd/Rd,,"
         "AnkTV,AnkTH,m･Sd/Rd") +
      "\r\n" + cp(",上載なし") + "\r\n" + cp(point_line) + "\r\n";
  // Without the anchor method no ratio without the anchor was formed: "----", not a 0
  // that would read as met.
  EXPECT_EQ(bytes.substr(0, expected_head.size()), expected_head);
  // The moment line: the "---" in place of μ.
  EXPECT_NE(bytes.find(",---,1.000000,"), std::string::npos);
  EXPECT_NE(bytes.find(cp(",上載あり") + "\r\n"), std::string::npos);
  // One blank line closes the case.
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
}

TEST_F(ChecksTest, H30TableThatCannotBeCreatedIsSkipped) {
  test_support::WorkingScratchFolder work("qw_h30ro");
  std::filesystem::create_directory(work / engine::kExternalForceH30Csv);  // in the way
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  boxes.Expect(plat::Answer::OK);
  case_on(0);
  hand_loads(0, false);
  engine::sum_case_forces();
  EXPECT_EQ(engine::run_stability_h30(), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, std::string(engine::kExternalForceH30Csv) + " OPEN不可");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
  EXPECT_NEAR(stability_cases[0].h30[0].ratio_slide[0], 0.254, 0.0005);
}

// Two trial steps: the second leaves nothing of the first.
TEST_F(ChecksTest, TrialStepsRebuildTheRecords) {
  case_on(1);
  hand_loads(1, true);
  other_loads(1, 0.0, 25.0);
  engine::sum_case_forces();
  engine::run_stability();
  const double first = stability_cases[1].checks[0].f_slide[0][0];

  clear_loads();
  for (auto& w : engine::tide_weights[0].weight) {
    engine::PointSum& p = hand_point(w);
    p.sum_w = kW;
    p.sum_mom_x2 = kW * kB / 2.0;
    p.sum_h = kW * 0.1;
    p.sum_mom_y1 = kW * 0.1 * kH / 2.0;
  }
  engine::sum_case_forces();
  engine::run_stability();
  const auto& f = stability_cases[1].sums[0];
  EXPECT_EQ(f.tgh[0], 0.0);
  EXPECT_EQ(f.ph[0], 0.0);
  EXPECT_DOUBLE_EQ(f.wh[0], kW * 0.1);
  const double second = kW * kMu / (kW * 0.1);
  EXPECT_NEAR(stability_cases[1].checks[0].f_slide[0][0], second, 0.002);
  EXPECT_NE(stability_cases[1].checks[0].f_slide[0][0], first);
}

}  // namespace
}  // namespace checks_test
