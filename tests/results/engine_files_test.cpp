// The results window's readers on the files ZEKCAL itself writes for the example data set
// (and for its copy with the tide-level trial at 0.5 m): counts and values equal the
// engine's lines; the windows on those files, saved as pictures for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/hsk_table.h"
#include "model/testing/rich_model.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "results/display_records.h"
#include "results/result_window.h"
#include "results/summary_files.h"
#include "results/summary_records.h"
#include "results/summary_report.h"
#include "results/trial_records.h"
#include "results/trial_window.h"
#include "results/tsunami_records.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<double> items(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  for (std::string item; std::getline(in, item, ',');) v.push_back(std::atof(item.c_str()));
  return v;
}

class EngineFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    plat::SetMessageService(&boxes);
    m = test_support::LoadExampleModel();
  }
  void TearDown() override { plat::SetMessageService(nullptr); }
  // ZEKCAL on the example (the tide-level trial at pitch when above 0).
  void Run(double pitch) {
    m->TideTrialOn = pitch > 0.0 ? 1 : 0;
    m->TideTrialPitch = pitch;
    ASSERT_TRUE(test_support::RunZekcal(*m, folder.path(), "caisson"));
  }
  void Save(QWidget* w, const char* name) {
    QApplication::processEvents();
    const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "tests";
    fs::create_directories(shots);
    w->grab().save(QString::fromStdString((shots / name).string()));
  }

  test_support::ProgramFolderCopy folder{"qw_res_engine"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(EngineFiles, ResultFileOfARealRunReadsBackLineForLine) {
  Run(0.0);
  results::DisplayResults d;
  const results::ReadOutcome o = results::ReadDisplayResults(folder.path(), d);
  ASSERT_EQ(o.status, results::ReadStatus::Read) << o.detail << " line " << o.line;
  const std::vector<std::string> lines = test_support::ReadLines(folder / "VXMRES.DAT");
  const std::vector<double> head = items(lines[0]);
  const int n = static_cast<int>(head[0]), sections = static_cast<int>(head[1]);
  EXPECT_EQ(d.Header.PointCount, n);
  EXPECT_EQ(d.Header.SectionCount, sections);
  EXPECT_EQ(d.Header.StandardCode, head[2]);
  EXPECT_EQ(d.Header.DesignMethod, head[5]);
  // The example has no infill check: every case block has the same length.
  const std::size_t block = 1 + 1 + n + 6 * n + 1 + 2 * n + 2 * n + 1 + 2 + 2 * sections;
  ASSERT_EQ((lines.size() - 1) % block, 0u);
  int cases = 0;
  for (std::size_t at = 1; at < lines.size(); at += block, ++cases) {
    const int c = std::atoi(lines[at].c_str());
    SCOPED_TRACE(c);
    ASSERT_EQ(d.Cases[c].Present, 1);
    EXPECT_DOUBLE_EQ(d.Cases[c].TideLevel, items(lines[at + 1])[0]);
    for (int j = 0; j < n; ++j) {
      const std::vector<double> sf = items(lines[at + 2 + n + 6 * j]);
      EXPECT_DOUBLE_EQ(d.Points[c][j].Sliding[0], sf[0]);
      EXPECT_DOUBLE_EQ(d.Points[c][j].Overturning[0], sf[2]);
      EXPECT_EQ(d.Points[c][j].SlidingMark[0], sf[4]);
      const std::vector<double> e = items(lines[at + 3 + 7 * n + 2 * n + 2 * j]);
      EXPECT_DOUBLE_EQ(d.Points[c][j].EccentricityLimitValue[0], e[1]);
    }
    const std::size_t reaction = at + 3 + 11 * n + 1;
    EXPECT_DOUBLE_EQ(d.Reactions[c].P1[0], items(lines[reaction])[1]);
    EXPECT_DOUBLE_EQ(d.Reactions[c].AllowableToePressure[0], items(lines[reaction])[3]);
    const std::vector<double> ground = items(lines[reaction + 2]);
    EXPECT_EQ(d.Sections[c][0][0].SectionType, ground[0]);
    EXPECT_DOUBLE_EQ(d.Sections[c][0][0].Sandy.Allowable, ground[2]);
  }
  EXPECT_GT(cases, 0);
  // No tsunami case in the example: no VXMRES_T.DAT, the reader finds none.
  results::TsunamiResults t;
  EXPECT_EQ(results::ReadDisplayTsunamiResults(folder.path(), t).status,
            results::ReadStatus::Missing);

  results::frmDispResult w(*m, folder.path());
  w.Load();
  EXPECT_TRUE(boxes.Shown().empty());
  w.Show();
  Save(w.Widget(), "results_window_example.png");
}

// The example with one tsunami case (Tanimoto at +1.0) on two planes: the tsunami tab
// shows ZEKCAL's own VXMRES_T.DAT, each point's factor and judgement as the file holds them.
TEST_F(EngineFiles, TsunamiTabOfARealRun) {
  test_support::AddExampleTsunamiCase(*m);
  Run(0.0);
  results::TsunamiResults t;
  const results::ReadOutcome o = results::ReadDisplayTsunamiResults(folder.path(), t);
  ASSERT_EQ(o.status, results::ReadStatus::Read) << o.detail << " line " << o.line;
  const std::vector<std::string> lines = test_support::ReadLines(folder / "VXMRES_T.DAT");
  ASSERT_EQ(lines.size(), 4u + 2);
  EXPECT_EQ(t.TsunamiPointCount, 2);
  EXPECT_EQ(t.Cases[0].Present, 1);
  EXPECT_DOUBLE_EQ(t.Cases[0].Level, 1.0);
  for (int i = 0; i < 2; ++i) {
    const std::vector<double> v = items(lines[4 + i]);
    EXPECT_DOUBLE_EQ(t.Cases[0].PointX[i], v[0]);
    EXPECT_DOUBLE_EQ(t.Cases[0].SafetyFactor[i], v[4]);
    EXPECT_EQ(t.Cases[0].Judgement[i], v[5]);
  }
  results::frmDispResult w(*m, folder.path());
  w.Load();
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_TRUE(w.SSTabA->TabEnabled(16));
  w.SSTabA->PressTab(16);
  EXPECT_EQ(w.AGridT->CellText(2, 3), plat::CFormat("%1.3f", t.Cases[0].SafetyFactor[0]));
  w.Show();
  Save(w.Widget(), "results_tsunami_example.png");
}

// The rich model's title holds double quotes (岸壁標準断面, "A"案), which a whole-line text
// of the data file may: ZEKCAL writes them full-width inside the quoted items, so the
// results readers, strict about quotes, read its files as sound (the rich model with its
// tsunami case, an L-block set), and the dialogs' rewrite of VXMHSK.DAT reads back, byte
// for byte. The readers give back the user's spelling: the summary page 12MATOM heads with
// the title as every page of ZEKCAL does.
TEST_F(EngineFiles, FilesOfARunWhoseTitleHoldsQuotesRead) {
  for (const char* set : {"rich", "lblock1"}) {
    SCOPED_TRACE(set);
    auto model = std::string(set) == "rich" ? model::fixtures::MakeRichModelWithinLimits()
                                            : model::fixtures::MakeLBlockModel(1);
    const std::string title = model->Title;
    ASSERT_NE(title.find('"'), std::string::npos);
    ASSERT_TRUE(test_support::RunZekcal(*model, folder.path(), set));
    results::DisplayResults d;
    const results::ReadOutcome o = results::ReadDisplayResults(folder.path(), d);
    ASSERT_EQ(o.status, results::ReadStatus::Read) << o.detail << " line " << o.line;
    EXPECT_EQ(d.Header.DataTitle, title);
    // A page's header line: six numbers of four columns, eight blanks, the title.
    auto header_name = [](const std::string& line) { return line.size() > 32 ? line.substr(32) : ""; };
    results::SummaryState st;
    results::FillSummaryRecords(d, st);
    const std::vector<std::string> summary = results::SummaryReportLines(*model, st);
    ASSERT_GE(summary.size(), 2u);
    EXPECT_EQ(header_name(summary[1]), title);
    int pages = 0;
    for (const auto& e : fs::directory_iterator(folder.path())) {
      if (e.path().extension() != ".PDT") continue;
      const std::vector<std::string> page = test_support::ReadLines(e.path());
      ASSERT_GE(page.size(), 2u) << e.path();
      EXPECT_EQ(header_name(page[1]), title) << e.path().filename();
      ++pages;
    }
    EXPECT_GT(pages, 10);
    model::HskTable hsk;
    const model::HskReadResult h = model::ReadHskTable(folder / "VXMHSK.DAT", hsk);
    ASSERT_EQ(h.Status, model::HskReadStatus::Ok) << "line " << h.Line;
    EXPECT_EQ(hsk.Head.DataName, title);
    EXPECT_FALSE(hsk.Rows.empty());
    const std::string engine_bytes = test_support::ReadBytes(folder / "VXMHSK.DAT");
    std::string error;
    ASSERT_TRUE(model::SaveHskTable(folder / "VXMHSK.DAT", hsk, &error)) << error;
    model::HskTable again;
    ASSERT_EQ(model::ReadHskTable(folder / "VXMHSK.DAT", again).Status, model::HskReadStatus::Ok);
    EXPECT_EQ(again, hsk);
    // The title's line of the rewrite is the engine's.
    const std::string rewritten = test_support::ReadBytes(folder / "VXMHSK.DAT");
    auto title_line = [](const std::string& bytes) {
      const std::size_t at = bytes.find("\r\n") + 2;
      return bytes.substr(at, bytes.find("\r\n", at) - at);
    };
    EXPECT_EQ(title_line(rewritten).substr(title_line(rewritten).find('"')),
              title_line(engine_bytes).substr(title_line(engine_bytes).find('"')));
    if (std::string(set) == "rich") {
      results::TsunamiResults t;
      const results::ReadOutcome ot = results::ReadDisplayTsunamiResults(folder.path(), t);
      ASSERT_EQ(ot.status, results::ReadStatus::Read) << ot.detail << " line " << ot.line;
    }
    results::frmDispResult w(*model, folder.path());
    w.Load();
    EXPECT_TRUE(boxes.Shown().empty());
  }
}

TEST_F(EngineFiles, TideTrialTableOfARealRunAtHalfAMetre) {
  Run(0.5);
  results::TideTrialResults t;
  const results::ReadOutcome o = results::ReadTideTrialResults(folder.path(), t);
  ASSERT_EQ(o.status, results::ReadStatus::Read) << o.detail << " line " << o.line;
  const std::vector<std::string> lines = test_support::ReadLines(folder / "TR_RES.CSV");
  EXPECT_EQ(t.StepCount, 4);
  EXPECT_EQ(t.PointCount, std::atoi(lines[1].c_str()));
  ASSERT_EQ(lines.size(), 3u + 2 * 4);
  const double levels[4] = {0.0, 0.5, 1.0, 1.5};
  for (int s = 0; s < 2; ++s)
    for (int r = 0; r < 4; ++r) {
      const std::vector<double> v = items(lines[3 + 4 * s + r]);
      EXPECT_DOUBLE_EQ(t.Steps[r].TideLevel, levels[r]);
      EXPECT_DOUBLE_EQ(t.Steps[r].ResidualWaterLevel, v[1]);
      EXPECT_DOUBLE_EQ(t.Steps[r].Sliding[s][0][0], v[2]);
      EXPECT_DOUBLE_EQ(t.Steps[r].Overturning[s][0][0], v[3]);
      EXPECT_DOUBLE_EQ(t.Steps[r].P1[s][0], v[2 + 2 * t.PointCount]);
    }
  results::FrmTrial w(*m, folder.path());
  w.Load();
  ASSERT_TRUE(w.Readable());
  w.Show();
  Save(w.Widget(), "trial_table_example.png");
}

}  // namespace
