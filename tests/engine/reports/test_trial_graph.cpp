// The trial result graph: the axis step search on the examples of its description, and
// the records of small trial tables computed by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine_checks/stability.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/trials.h"
#include "platform/message.h"
#include "test_support/drawing_reading.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using engine::eng;

TEST(TrialGraphAxis, StepSearchExamples) {
  struct Row {
    double largest, smallest;
    bool level;
    double step, top;
    int divisions;
    double bottom;
  };
  const Row rows[] = {
      {1.5, 1.1, false, 0.1, 1.6, 5, 1.1},    // sliding factors 1.1 to 1.5
      {2.0, 0.0, true, 1.0, 3.0, 4, -1.0},    // levels 0.0 to 2.0
      {1.2, 1.2, false, 0.1, 1.2, 3, 0.9},    // 1.2 alone: 1.2 / 0.1 truncates to 11
      {2.0, 1.0, false, 0.25, 2.25, 5, 1.0},  // a step of 2.5 times a power of ten
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.largest);
    engine::TrialGraphAxis a;
    ASSERT_TRUE(engine::trial_axis_step(r.largest, r.smallest, r.level, 2800.0, a));
    EXPECT_NEAR(a.step, r.step, 1e-12);
    EXPECT_NEAR(a.top, r.top, 1e-12);
    EXPECT_EQ(a.divisions, r.divisions);
    EXPECT_NEAR(a.bottom, r.bottom, 1e-12);
    EXPECT_NEAR(a.scale, 2800.0 / (r.top - r.bottom), 1e-6);
  }
  engine::TrialGraphAxis a;
  EXPECT_FALSE(engine::trial_axis_step(1.0e15, -1.0e15, false, 2800.0, a));
  EXPECT_FALSE(
      engine::trial_axis_step(std::numeric_limits<double>::infinity(), 1.0, false, 2800.0, a));
}

class TrialGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::reset_engine_tables();
    engine::engine_settings = engine::EngineSettings{};
    eng.check_point_count = 1;
    eng.check_point[0].pos_y_in = -1.5;
    engine::point_label = "Sec.";
  }
  // Steps at the levels; sliding s0/s1 and overturning 1.2 everywhere.
  void Table(const std::vector<double>& levels, const std::vector<double>& s0,
             const std::vector<double>& s1) {
    auto& t = engine::tide_trial_table;
    t.steps.assign(levels.size() + 1, engine::TideTrialStep{});
    t.k = static_cast<int>(levels.size());
    for (std::size_t r = 0; r < levels.size(); ++r) {
      t.steps[r].level = levels[r];
      for (int v = 0; v < 2; ++v) {
        t.steps[r].sliding[0][0][v] = s0[r];
        t.steps[r].sliding[1][0][v] = s1[r];
        t.steps[r].overturning[0][0][v] = 1.2;
        t.steps[r].overturning[1][0][v] = 1.2;
      }
    }
  }
  std::vector<std::string> Collection() { return test_support::ReadLines(folder_ / "24TRIALG.PZA"); }
  int Count(const std::vector<std::string>& lines, const std::string& l) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), l));
  }
  // The curve segments and legend samples ("%2d %2d" style and width, width 2).
  int StyledLines(const std::vector<std::string>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.size() > 6 && l[0] == 'L' && l.substr(l.size() - 3) == "  2";
    }));
  }

  test_support::WorkingScratchFolder folder_{"qw_trial_graph"};
  plat::ScriptedMessageService boxes_;
  plat::ScopedMessageService guard_{boxes_};
};

// Levels 0 and 2 (axis -1 to 3, 500 units a metre); sliding 1.0 and 2.0 persistent, 1.5
// and 1.5 seismic (axis 1.0 to 2.25 by 0.25, 2240 units a unit).
TEST_F(TrialGraphTest, RecordsOfTwoStepsByHand) {
  Table({0.0, 2.0}, {1.0, 2.0}, {1.5, 1.5});
  ASSERT_EQ(engine::write_trial_graph(), 0);
  const auto d = Collection();
  const std::vector<std::string> head = {"M_GRP000.PZK",
                                         "45  31",
                                         "#タイトル",
                                         "K  150  130   80   80    0 2",
                                         "検討点 a ( -1.500m)   壁体上の上載荷重を考慮しない場合",
                                         "#枠線",
                                         "L   10 2850   10   10 0 2",
                                         "L   10   10 4240   10 0 2",
                                         "L 4240   10 4240 2850 0 2",
                                         "L 4240 2850   10 2850 0 2",
                                         "L   10  180 4240  180 0 2",
                                         "#データ枠",
                                         "L  450 2520  450  520 0 2"};
  ASSERT_GT(d.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + head.size()), head);
  // Ticks: the first of the sliding axis, the levels -1.00 and 0.00.
  for (const char* l : {"L  450 2520  450 2500 0 2", "K  370 2650   80   80    0 2",
                        "L 1010 2520 1010 2500 0 2", "K  200 2560   80   80    0 2", "-1.00",
                        "L  450 2020  470 2020 0 2", "K  240 2060   80   80    0 2",
                        "K  140 1680   80   80   90 2"})
    EXPECT_EQ(Count(d, l), 1) << l;
  // Markers and curves: the persistent line, the seismic (style 1) line.
  EXPECT_EQ(Count(d, "A  450 2020   10    2"), 1);
  EXPECT_EQ(Count(d, "A 2690 1020   10    2"), 1);
  EXPECT_EQ(Count(d, "L  450 2020 2690 1020  0  2"), 1);
  EXPECT_EQ(Count(d, "L 1570 2020 1570 1020  1  2"), 1);
  // The persistent sliding minimum 1.000 with its underline: left of its point (450, 2020)
  // it would stand over the level axis' "0.00" (240..440 by 1980..2060), above and below
  // its underline; right of it above, the persistent curve runs through it; right of it
  // below (480..630 by 2030..2090), underlined from the point to 450 + 180, it stands
  // clear. The equal seismic minima report the lowest level.
  EXPECT_EQ(Count(d, "K  480 2090   60   60    0 2"), 1);
  EXPECT_EQ(Count(d, "L  450 2020  630 2020 0 2"), 1);
  EXPECT_EQ(Count(d, "   Min =  1.000"), 1);
  EXPECT_EQ(Count(d, "   Min =  1.500"), 1);
  EXPECT_EQ(Count(d, "   W.L.= +0.000"), 4);
  EXPECT_EQ(Count(d, "L 3350 1840 3350  520 0 2"), 1);
  // The collection ends with a second $E.
  ASSERT_GE(d.size(), 2u);
  EXPECT_EQ(d[d.size() - 1], "$E");
  EXPECT_EQ(d[d.size() - 2], "$E");
  const auto page = test_support::ReadLines(folder_ / "24TRIALG.PDT");
  ASSERT_EQ(page.size(), 5u);
  EXPECT_EQ(page[0], "連続計算結果グラフ");
  EXPECT_EQ(page[2], "$N0 連続計算結果グラフ");
  EXPECT_EQ(page[3], "$1" + std::string(18, ' ') + "M_GRP000.PZK");
  EXPECT_EQ(page[4], "$E");
}

// Both overturning curves at 2.0 everywhere reach their minimum at one point: the axis
// 1.8 to 2.1 (step 0.1, 3 divisions, 2800 / 0.3 units a unit) puts it at
// x = 450 + trunc(0.2 · 9333.3) = 2316, level 0 at y = 2020. The persistent label stands
// left of it above its underline, w = (5 + 1) · 60 / 2 = 180: at (2136, 2020); the seismic
// one would stand over it and goes below the underline, 70 lower. The sliding labels keep
// the places of the hand case of two steps.
TEST_F(TrialGraphTest, MinimumLabelsAtOnePointStandApart) {
  Table({0.0, 2.0}, {1.0, 2.0}, {1.5, 1.5});
  for (auto& step : engine::tide_trial_table.steps)
    for (int s = 0; s < 2; ++s)
      for (int v = 0; v < 2; ++v) step.overturning[s][0][v] = 2.0;
  ASSERT_EQ(engine::write_trial_graph(), 0);
  const auto d = Collection();
  EXPECT_EQ(Count(d, "K 2136 2020   60   60    0 2"), 1);
  EXPECT_EQ(Count(d, "K 2136 2090   60   60    0 2"), 1);
  EXPECT_EQ(Count(d, "L 2316 2020 2136 2020 0 2"), 2);
  EXPECT_EQ(Count(d, "2.000"), 2);
  EXPECT_EQ(Count(d, "K  480 2090   60   60    0 2"), 1);
  EXPECT_EQ(Count(d, "K 1390 2020   60   60    0 2"), 1);
}

TEST_F(TrialGraphTest, OneStepDrawsMarkersWithoutLines) {
  Table({1.0}, {1.2}, {1.3});
  engine::write_trial_graph();
  const auto d = Collection();
  // Only the four legend samples are styled lines.
  EXPECT_EQ(StyledLines(d), 4);
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l[0] == 'A'; }),
            2 + 2);  // two sliding markers and the two legend circles
}

TEST_F(TrialGraphTest, NumberedNotationAndTheSecondVariant) {
  Table({0.0, 2.0}, {1.0, 2.0}, {1.5, 1.5});
  eng.cond.point_notation = 1;
  eng.cond.stability_with_wall_surcharge = 1;
  eng.check_point_count = 2;
  engine::write_trial_graph();
  const auto d = Collection();
  EXPECT_EQ(Count(d, "Sec.1 ( -1.500m)   壁体上の上載荷重を考慮しない場合"), 1);
  EXPECT_EQ(Count(d, "Sec.1 ( -1.500m)   壁体上の上載荷重を考慮した場合"), 1);
  const auto page = test_support::ReadLines(folder_ / "24TRIALG.PDT");
  const std::string blanks(18, ' ');
  EXPECT_EQ(std::vector<std::string>(page.begin() + 3, page.end()),
            (std::vector<std::string>{"$1" + blanks + "M_GRP000.PZK", "$0" + blanks + "M_GRP010.PZK",
                                      "$1" + blanks + "M_GRP001.PZK", "$0" + blanks + "M_GRP011.PZK",
                                      "$E"}));
}

TEST_F(TrialGraphTest, ValuesNoStepFitsDrawFrameAndTicksWithoutCurves) {
  Table({0.0, 2.0}, {1.0e15, -1.0e15}, {std::nan(""), 1.0});
  engine::write_trial_graph();
  const auto d = Collection();
  EXPECT_EQ(Count(d, "#データ枠"), 1);
  EXPECT_EQ(Count(d, "K  240 2060   80   80    0 2"), 1);  // the level ticks
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l[0] == 'A'; }), 0);
}

// A step without an overturning moment has no overturning factor (its 0 stays in the
// tables): the persistent overturning curve keeps its one computed step, 1.200 at level 0,
// as its minimum; the seismic one has none and says so. Sliding 1.0 and 2.0 in both.
TEST_F(TrialGraphTest, FactorsNotComputedAreNeitherPlottedNorTheMinimum) {
  auto& t = engine::tide_trial_table;
  t.steps.assign(2, engine::TideTrialStep{});
  for (int r = 0; r < 2; ++r) {
    for (int s = 0; s < 2; ++s) {
      auto& k = engine::stability_cases[s].checks[0];
      const bool over = s == 0 && r == 0;
      for (int v = 0; v < 2; ++v) {
        k.f_slide[0][v] = 1.0 + r;
        k.judge_slide[0][v] = engine::kJudgeOk;
        k.f_over[0][v] = over ? 1.2 : 0.0;
        k.judge_over[0][v] = over ? engine::kJudgeOk
                                  : (r == 0 ? engine::kJudgeNoAction : engine::kJudgeNegativeAction);
      }
    }
    ASSERT_EQ(engine::store_tide_trial(r, 2.0 * r), 0);
  }
  for (int s = 0; s < 2; ++s) engine::stability_cases[s].checks[0] = engine::PointCheckResults{};
  t.k = 2;
  ASSERT_EQ(engine::write_trial_graph(), 0);
  const auto d = Collection();
  EXPECT_EQ(Count(d, "   Min =  1.000"), 2);
  EXPECT_EQ(Count(d, "   Min =  1.200"), 1);
  EXPECT_EQ(Count(d, "   Min =  0.000"), 0);
  EXPECT_EQ(Count(d, "0.000"), 0);
  EXPECT_EQ(Count(d, "   W.L.= +0.000"), 3);
  EXPECT_EQ(Count(d, "   Min =   ----"), 1);
  EXPECT_EQ(Count(d, "   (算定値なし)"), 1);
  // Styled lines: the four legend samples and one segment of each sliding curve; the
  // overturning curves have no two computed steps to join.
  EXPECT_EQ(StyledLines(d), 4 + 2);
}

// A curve whose factors are all 999.9 or more is drawn, and has its minimum: the least of
// its factors, at its level (here 1234.567 at +2.000, persistent sliding), never the
// "(算定値なし)" of a curve without a computed step.
TEST_F(TrialGraphTest, LargeFactorsHaveTheirMinimum) {
  Table({0.0, 2.0}, {1500.0, 1234.567}, {999.9, 2000.0});
  ASSERT_EQ(engine::write_trial_graph(), 0);
  const auto d = Collection();
  EXPECT_EQ(Count(d, "   Min =1234.567"), 1);
  EXPECT_EQ(Count(d, "   Min =999.900"), 1);
  EXPECT_EQ(Count(d, "   W.L.= +2.000"), 1);
  EXPECT_EQ(Count(d, "   (算定値なし)"), 0);
  EXPECT_EQ(Count(d, "   Min =   ----"), 0);
  // Both sliding curves are drawn: their markers at both steps.
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l[0] == 'A'; }),
            2 * 2 + 2);  // two curves of two steps, and the two legend samples
}

// A factor below the axis' range (-28 where the sliding axis, from trunc toward zero, runs
// -20 to 10: 2800 / 30 units a unit, x = 450 + trunc(-8 · 93.3) = -296, past the sheet's
// left edge): its marker is not drawn, its curve stops at the data frame, and its minimum
// is labelled inside the frame; nothing of the drawing leaves the sheet or is unreadable.
TEST_F(TrialGraphTest, AFactorOffTheAxisStaysInsideTheFrame) {
  Table({0.0, 2.0}, {-28.0, 1.0}, {1.5, 1.5});
  ASSERT_EQ(engine::write_trial_graph(), 0);
  const auto d = Collection();
  EXPECT_EQ(Count(d, "   Min =-28.000"), 1);
  const viewer::DrawingFile f = viewer::ParseDrawings(d);
  ASSERT_EQ(f.drawings.size(), 1u);
  for (const test_support::UnreadablePart& p : test_support::UnreadableParts(f.drawings[0]))
    ADD_FAILURE() << test_support::UnreadableName(p.kind) << ": " << p.what;
  int curves = 0;
  bool labelled = false;
  for (std::size_t i = 0; i < d.size(); ++i) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, style = 0, pen = 0;
    // the curves' segments: "%2d %2d" codes; the legend's samples stand right of the frame
    if (std::sscanf(d[i].c_str(), "L %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &style, &pen) == 6 &&
        d[i].substr(d[i].size() - 3) == "  2" && x1 < 3300) {
      ++curves;
      for (const int x : {x1, x2}) EXPECT_TRUE(x >= 450 && x <= 3250) << d[i];
      for (const int y : {y1, y2}) EXPECT_TRUE(y >= 520 && y <= 2520) << d[i];
    }
    if (d[i] == "-28.000" && i > 0) {
      int x = 0, y = 0;
      ASSERT_EQ(std::sscanf(d[i - 1].c_str(), "K %d %d", &x, &y), 2);
      labelled = x >= 0 && y >= 60;
    }
  }
  EXPECT_EQ(curves, 4);  // the persistent sliding curve cut at the frame, and the three others
  EXPECT_TRUE(labelled);
}

TEST_F(TrialGraphTest, CollectionThatCannotBeCreatedIsSkipped) {
  Table({0.0}, {1.0}, {1.0});
  fs::create_directory(folder_ / "24TRIALG.PZA");
  EXPECT_EQ(engine::write_trial_graph(), 0);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, "帳票-連続計算結果グラフ  PZAFile OPEN不可");
  EXPECT_FALSE(fs::exists(folder_ / "24TRIALG.PDT"));
}

}  // namespace
