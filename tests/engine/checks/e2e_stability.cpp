// The stability checks in whole runs of ZEKCAL on the example data set: the safety-factor
// run ends normally, and a method-2 copy writes the H30 case table, one block per active
// case with both variants and every check point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_body/body_phases.h"
#include "engine_checks/bearing.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_loads/loads_phases.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#include "test_support/example_run.h"

namespace {

namespace fs = std::filesystem;

int count_lines_starting(const std::vector<std::string>& lines, const std::string& head) {
  int n = 0;
  for (const auto& l : lines) n += l.rfind(head, 0) == 0 ? 1 : 0;
  return n;
}

TEST(StabilityRun, SafetyFactorRunEndsNormally) {
  test_support::ProgramFolderCopy folder{"qw_stab_sf"};
  auto m = test_support::LoadExampleModel();
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  EXPECT_EQ(test_support::ReadBytes(folder / "mode.flg").substr(0, 1), "0");
  EXPECT_FALSE(fs::exists(folder / "各ケースの外力(H30港湾).CSV"));
  // The bearing table of every active case, both variants.
  const std::vector<std::string> bearing = test_support::ReadLines(folder / "各ケースの支持力.CSV");
  EXPECT_GE(count_lines_starting(bearing, ",【底面反力】"), 4);
  EXPECT_EQ(count_lines_starting(bearing, ",【底面反力】"),
            count_lines_starting(bearing, ",【支持地盤】"));
  EXPECT_GT(count_lines_starting(bearing, ",,A断面"), 0);
}

// The phases in this process, so that the record can be read: every active case has its
// sums, ratios and widths at every check point; every other case stays cleared.
TEST(StabilityRun, EveryActiveCaseOfTheExampleIsFilled) {
  test_support::ProgramFolderCopy folder{"qw_stab_inproc"};
  auto m = test_support::LoadExampleModel();
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  engine::EnginePhases phases;
  engine::add_body_phases(phases);
  engine::add_loads_phases(phases);
  engine::add_check_phases(phases);
  engine::NullProgress silent;
  engine::set_progress_sink(&silent);
  const int result = engine::run_engine(phases);
  engine::set_progress_sink(nullptr);
  fs::current_path(previous);
  ASSERT_EQ(result, 0);
  using engine::eng;
  int active = 0;
  for (int c = 0; c < engine::kCases; ++c) {
    const auto& sc = engine::stability_cases[c];
    const bool on = eng.cases.case_on[c / 4][c % 4] == 1;
    active += on ? 1 : 0;
    for (int j = 0; j < eng.check_point_count; ++j) {
      SCOPED_TRACE(testing::Message() << "case " << c << " point " << j);
      if (!on) {
        EXPECT_EQ(sc.sums[j].sum_v[0][0], 0.0);
        EXPECT_EQ(sc.checks[j].judge_slide[0][0], engine::kJudgeOut);
        continue;
      }
      EXPECT_GT(sc.sums[j].normal[0][0], 0.0);
      EXPECT_GT(sc.sums[j].tangent[0][0], 0.0);
      EXPECT_GT(sc.checks[j].f_slide[0][0], 0.0);
      // The check points stand at the front ends of their planes, so the weights resist
      // overturning: a positive resisting moment and ratio (a check point at the back
      // end would give negative ones).
      EXPECT_GT(sc.checks[j].f_over[0][0], 1.0);
      EXPECT_GT(sc.checks[j].resist_over[0][0], 0.0);
      EXPECT_GT(sc.checks[j].act_over[0][0], 0.0);
      EXPECT_GT(sc.checks[j].width[0], 0.0);
      EXPECT_GT(sc.variants[j], 0);
    }
  }
  EXPECT_GE(active, 2);
  // The bearing phase filled the record of every active case: the reaction at the wall
  // bottom of both variants and the capacity of every ground section it could check.
  int checked = 0;
  for (int c = 0; c < engine::kCases; ++c) {
    if (eng.cases.case_on[c / 4][c % 4] != 1) continue;
    const auto& bc = engine::bearing_cases[c];
    for (int v = 0; v < 2; ++v) {
      SCOPED_TRACE(testing::Message() << "case " << c << " variant " << v);
      const engine::BaseReaction& r = bc.reaction[v];
      EXPECT_GT(r.v, 0.0);
      EXPECT_GT(r.width, 0.0);
      EXPECT_GT(r.p1, 0.0);
      if (r.negative != 0) continue;
      for (int i = 0; i < eng.ground_count; ++i) {
        const int type = eng.ground[i].ground_type;
        const double qa = type == 1 || type == 2 || type == 4 ? bc.sand[v][i].qa
                          : type == 3                          ? bc.clay[v][i].qa
                          : type == 5                          ? bc.scp[v][i].qa
                          : type == 6                          ? bc.rock[v][i].qa
                                                               : 1.0;
        EXPECT_GT(qa, 0.0) << "section " << i;
        EXPECT_GT(bc.spread[v][i][0].b_spread, 0.0) << "section " << i;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(StabilityRun, H30CopyWritesTheCaseTable) {
  test_support::ProgramFolderCopy folder{"qw_stab_h30"};
  auto m = test_support::LoadExampleModel();
  m->PartialFactorMethod = 2;
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  const fs::path csv = folder / "各ケースの外力(H30港湾).CSV";
  ASSERT_TRUE(fs::exists(csv));
  const std::string bytes = test_support::ReadBytes(csv);
  const auto text = plat::FromCp932(bytes);
  ASSERT_TRUE(text.has_value());
  const std::vector<std::string> lines = test_support::ReadLines(csv);
  const int cases = count_lines_starting(lines, ",,,ph,pw,wh");
  EXPECT_GE(cases, 1);
  EXPECT_EQ(count_lines_starting(lines, ",上載なし"), cases);
  EXPECT_EQ(count_lines_starting(lines, ",上載あり"), cases);
  // Every point line carries its m·Sd/Rd; the wall stands, so each is a positive number.
  const int points = count_lines_starting(lines, ",a点(");
  EXPECT_EQ(points, 2 * cases);
  for (const auto& l : lines) {
    if (l.rfind(",a点(", 0) != 0) continue;
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = l.find(',', start)) != std::string::npos; start = comma + 1)
      fields.push_back(l.substr(start, comma - start));
    fields.push_back(l.substr(start));
    ASSERT_EQ(fields.size(), 30u) << l;
    EXPECT_GT(std::stod(fields[25]), 0.0) << l;  // m·Sd/Rd of sliding
    EXPECT_GT(std::stod(fields[11]), 0.0) << l;  // Sd
  }
}

// Under the H30 method the bearing phase (with the passive moment in the base reaction)
// and the passive-resistance page read the main run's own passive record: with a berm in
// front of the wall at point b (the caisson's base, -12.0), a run with the tide-level trial writes the same passive
// page, bearing page and tables as the run without it (a trial step's record, at another
// tide level, never reaches them).
TEST(StabilityRun, H30PassiveRecordIsTheMainRunsWithATideTrial) {
  auto files = [](bool trial) {
    test_support::ProgramFolderCopy folder{trial ? "qw_stab_h30_trial" : "qw_stab_h30_plain"};
    auto m = test_support::LoadExampleModel();
    m->PartialFactorMethod = 2;
    m->PassiveResistanceOn = 1;      // by the backfill-resistance formula
    m->PassiveResistanceModeA = 1;   // its moment in the base reaction
    model::PassiveResistanceRow& r = m->PassiveResistanceRows[1];
    r.Switch = 2;
    r.Values = {-9.0, 5.0, 2.0};           // crown level, bottom and crown widths
    r.SoilValues = {18.0, 10.0, 35.0, 15.0};  // γ, γ', φ, δ
    m->TideTrialOn = trial ? 1 : 0;
    m->TideTrialPitch = 0.5;
    EXPECT_TRUE(test_support::RunZekcal(*m, folder.path()));
    // Every page, drawing and table that reads the record, the run's date line left out.
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& e : fs::directory_iterator(folder.path())) {
      const std::string name = e.path().filename().string();
      const bool page = name.size() > 2 && (name.substr(2) == "URAGOME.PDT" ||
                                            name.substr(2) == "URAGOME.PZA" ||
                                            name.substr(2) == "SHIJI.PDT" || name.substr(2) == "SHIJI.PZA");
      if (!page && name != "各ケースの支持力.CSV" && name != "各ケースの外力.CSV" &&
          name != "受働土圧抵抗.CSV")
        continue;
      std::vector<std::string> lines = test_support::ReadLines(e.path());
      if (name.size() > 4 && name.substr(name.size() - 4) == ".PDT" && lines.size() > 1)
        lines.erase(lines.begin() + 1);
      out.emplace_back(name, lines);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto plain = files(false);
  const auto trial = files(true);
  ASSERT_EQ(plain.size(), 7u);  // the passive page and drawings, the bearing's, three tables
  ASSERT_EQ(trial.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    SCOPED_TRACE(plain[i].first);
    EXPECT_EQ(trial[i].first, plain[i].first);
    EXPECT_EQ(trial[i].second, plain[i].second);
  }
}

}  // namespace
#endif
