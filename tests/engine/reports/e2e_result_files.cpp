// ZEKCAL on the example data set in a scratch program folder: the result files for
// PLOX_V6 and the case tables, and with the trials switched on their tables and the
// graph page, which the viewer prints. The figures are compared with the records of the
// same run made in this process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine_body/body_phases.h"
#include "engine_checks/bearing.h"
#include "engine_checks/stability.h"
#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_loads/loads_phases.h"
#include "engine_reports/result_files.h"
#include "engine_reports/trials.h"
#include "test_support/example_run.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// ZEKCAL on the example in the folder, its data set <folder>/caisson, the tide-level
// trial at pitch (0: off).
::testing::AssertionResult run_example(const fs::path& folder, double pitch) {
  auto m = test_support::LoadExampleModel();
  if (pitch > 0.0) {
    m->TideTrialOn = 1;
    m->TideTrialPitch = pitch;
  }
  return test_support::RunZekcal(*m, folder, "caisson");
}

std::vector<std::string> lines_of(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(plat::FromCp932Lossy(test_support::ReadBytes(file)));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  for (std::string item; std::getline(in, item, ',');) v.push_back(std::atof(item.c_str()));
  return v;
}

// The same run in this process (the phases of ZEKCAL's main), leaving the records.
class InProcessRun {
 public:
  explicit InProcessRun(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
    engine::EnginePhases p;
    engine::add_body_phases(p);
    engine::add_loads_phases(p);
    engine::add_check_phases(p);
    engine::add_trial_phases(p);
    plat::ScopedMessageService guard(boxes_);
    engine::NullProgress quiet;
    engine::set_progress_sink(&quiet);
    code_ = engine::engine_main({}, p);
    engine::set_progress_sink(nullptr);
  }
  ~InProcessRun() { fs::current_path(previous_); }
  int code() const { return code_; }

 private:
  fs::path previous_;
  plat::ScriptedMessageService boxes_;
  int code_ = -1;
};

TEST(ResultFilesExample, ZekcalWritesResultFilesAndTablesEqualToItsRecords) {
  test_support::ProgramFolderCopy folder("qw_results_e2e");
  ASSERT_TRUE(run_example(folder.path(), 0.0));
  for (const char* f : {engine::kResultFile, engine::kBearingTableFile, engine::kCaseForceCsv,
                        engine::kPointResultCsv})
    EXPECT_TRUE(fs::exists(folder / f)) << f;
  EXPECT_FALSE(fs::exists(folder / engine::kTideTrialResultFile));

  const std::vector<std::string> res = lines_of(folder / engine::kResultFile);
  ASSERT_GT(res.size(), 3u);
  // Head: counts and switches of the condition file.
  InProcessRun run(folder.path());
  ASSERT_EQ(run.code(), 0);
  using engine::eng;
  const std::vector<double> head = numbers(res[0]);
  ASSERT_GE(head.size(), 8u);
  EXPECT_EQ(head[0], eng.check_point_count);
  EXPECT_EQ(head[1], eng.ground_count);
  EXPECT_EQ(head[2], eng.cond.standard - 1);
  // The first active case: its number, level line, and point a's safety factors.
  int first = -1;
  for (int c = 0; c < engine::kCases && first < 0; ++c)
    if (eng.cases.case_on[c / 4][c % 4] == 1) first = c;
  ASSERT_GE(first, 0);
  EXPECT_EQ(std::atoi(res[1].c_str()), first);
  const std::vector<double> level = numbers(res[2]);
  EXPECT_NEAR(level[0], eng.tide[first / 4].tide_level, 0.0005);
  const int n = eng.check_point_count;
  const std::vector<double> a = numbers(res[3 + n]);
  const engine::PointCheckResults& r = engine::stability_cases[first].checks[0];
  EXPECT_NEAR(a[0], r.f_slide[0][0], 0.0005);
  EXPECT_NEAR(a[2], r.f_over[0][0], 0.0005);
  EXPECT_EQ(static_cast<int>(a[4]), r.judge_slide[0][0]);

  // VXMHSK.DAT: the first row's V, H and B are those of the base reaction.
  const std::vector<std::string> hsk = lines_of(folder / engine::kBearingTableFile);
  ASSERT_GE(hsk.size(), 3u);
  EXPECT_EQ(hsk[0], "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'");
  const std::vector<double> row = numbers(hsk[2]);
  ASSERT_EQ(row.size(), 23u);
  const engine::BaseReaction& br = engine::stability_cases[static_cast<int>(row[0])]
                                       .eccentric_params[static_cast<int>(row[1])]
                                       .reaction;
  EXPECT_NEAR(row[3], br.v, 0.0005);
  EXPECT_NEAR(row[4], br.h, 0.0005);
  EXPECT_NEAR(row[5], br.width, 0.0005);

  // 検討点毎の結果.CSV: point a's level-axis V of the first case.
  const std::vector<std::string> pts = lines_of(folder / engine::kPointResultCsv);
  ASSERT_GE(pts.size(), 4u);
  const std::vector<double> pa = numbers(pts[3]);
  EXPECT_NEAR(pa[2], engine::stability_cases[first].sums[0].sum_v[0][0], 0.0005);
}

TEST(ResultFilesExample, TideTrialAtHalfMetreGivesFourStepsAndTheGraphPage) {
  if (!test_support::HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  test_support::ProgramFolderCopy folder("qw_trial_e2e");
  test_support::WriteBytes(folder / "KH_TRIAL.CAL", "1\r\n0.10\r\n0.20\r\n0.05\r\n");
  ASSERT_TRUE(run_example(folder.path(), 0.5));
  const std::vector<std::string> tr = lines_of(folder / engine::kTideTrialResultFile);
  ASSERT_GE(tr.size(), 3u);
  EXPECT_EQ(tr[0], "4");
  const int k = 4;
  ASSERT_EQ(tr.size(), 3u + 2 * k);
  const double levels[4] = {0.0, 0.5, 1.0, 1.5}, rwl[4] = {0.50, 0.83, 1.17, 1.50};
  for (int s = 0; s < 2; ++s)
    for (int r = 0; r < k; ++r) {
      const std::vector<double> v = numbers(tr[3 + s * k + r]);
      EXPECT_NEAR(v[0], levels[r], 1e-9);
      EXPECT_NEAR(v[1], rwl[r], 1e-9);
    }
  EXPECT_TRUE(fs::exists(folder / "caisson_TRH.CSV"));
  EXPECT_TRUE(fs::exists(folder / "caisson_TRV.CSV"));
  EXPECT_TRUE(fs::exists(folder / "23TRIALG.PDT"));
  EXPECT_TRUE(fs::exists(folder / "23TRIALG.PZA"));

  // The seismic-coefficient trial: three rows per tide level in VXMKHBSP.DAT.
  const std::vector<std::string> kh = lines_of(folder / engine::kKhBearingFile);
  ASSERT_GE(kh.size(), 4u);
  EXPECT_EQ(kh[0].substr(kh[0].size() - 2), ",3");
  EXPECT_EQ(kh[1].substr(0, 5), "0.100");
  EXPECT_EQ(kh[2].substr(0, 5), "0.150");
  EXPECT_EQ(kh[3].substr(0, 5), "0.200");
  EXPECT_TRUE(fs::exists(folder / "caisson_KhTrl.CSV"));
  if (const char* keep = std::getenv("RESULT_FILES_KEEP"))
    fs::copy(folder.path(), keep,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing |
                 fs::copy_options::skip_symlinks);

  // The graph page through the viewer, and its first page as a picture for a look.
  ASSERT_EQ(test_support::CopyFiles(folder.path(), folder / "graph",
                                    [](const std::string& name) {
                                      return name == "23TRIALG.PDT" || name == "23TRIALG.PZA";
                                    }),
            2);
  ASSERT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"},
                                     folder / "graph"),
            0);
  // The program runs as its tests one by one, whole and shuffled, all at once: each run
  // makes its own picture, which then takes the kept name in one step.
  const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "tests";
  const std::string own = "trial_graph." + std::to_string(::getpid());
  fs::create_directories(shots);
  ASSERT_EQ(
      std::system(("pdftoppm -png -singlefile -r 80 -f 1 -l 1 '" +
                   (folder / "graph" / "out.pdf").string() + "' '" + (shots / own).string() + "'")
                      .c_str()),
      0);
  fs::rename(shots / (own + ".png"), shots / "trial_graph-1.png");
}

}  // namespace
