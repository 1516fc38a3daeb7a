/*
 * Loads FrmTrial from generated TR_RES.CSV files and checks the grid it fills: its shape under the
 * surcharge switches, the red marking of the smallest factors, and the refusal of a damaged file.
 * Each window takes the fixture's model and scratch folder, and reads the file in Load, so the
 * file has to be written before that call. Message boxes go to a scripted service, where a test
 * can count them and read their text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "model/design_model.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "results/trial_window.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

class TrialWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Widgets need a QApplication; if this fails, the fatal assertion keeps the test body from
    // running.
    ASSERT_TRUE(plat::qt::EnsureApplication());
    plat::SetMessageService(&boxes);
    m = std::make_unique<model::DesignModel>();
    model::InitAllData(*m);
  }
  // Unregisters boxes before the fixture that owns it is destroyed.
  void TearDown() override { plat::SetMessageService(nullptr); }
  test_support::ScratchFolder dir{"qw_trial"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<model::DesignModel> m;
};

// t steps of n points: factor of step k, point i, check c = base + 0.1 k (persistent) with
// the sliding factor of point 0 given per step.
std::vector<std::string> Lines(int t, int n, int b, int s, std::vector<std::string> slide0) {
  // Both situations get identical values. Only the sliding factor of point 0 changes from step to
  // step, so slide0 needs at least t entries; the other points slide at 1.5, and overturning is
  // 2.0 throughout.
  std::vector<std::string> l = {std::to_string(t) + "," + std::to_string(n) + "," +
                                std::to_string(b) + "," + std::to_string(s)};
  for (int sit = 0; sit < 2; ++sit)
    for (int k = 0; k < t; ++k) {
      // A step fills a single line here, while TrialLines spreads the same order of values over
      // several.
      std::string line = std::to_string(k) + ".0,0.5";
      for (int i = 0; i < n; ++i) {
        line += ',';
        line += i == 0 ? slide0[k] : std::string("1.5");
        line += ",2.0";
      }
      line += ",100,50,6";
      if (s == 1)
        for (int i = 0; i < n; ++i) line += ",1.7,2.7";
      if (b == 1) line += ",110,60,7";
      l.push_back(line);
    }
  return l;
}

TEST_F(TrialWindow, ShapeByTheSurchargeSwitches) {
  struct Row {
    int b, s, rows, cols, fixed;
  };
  // Three check points, two steps: 2t + 2 + h rows, 6 + 2n(1 + S) + 3B columns.
  const Row rows[] = {{0, 0, 6, 12, 2}, {1, 0, 7, 15, 3}, {0, 1, 7, 18, 3}, {1, 1, 7, 21, 3}};
  for (const Row& r : rows) {
    WriteLines(dir / "TR_RES.CSV", Lines(2, 3, r.b, r.s, {"1.2", "1.3"}));
    results::FrmTrial w(*m, dir.path());
    w.Load();
    ASSERT_TRUE(w.Readable());
    const auto& g = *w.MFG1;
    EXPECT_EQ(g.Rows(), r.rows);
    EXPECT_EQ(g.Cols(), r.cols);
    EXPECT_EQ(g.FixedRows(), r.fixed);
    // Either switch adds one heading row, which pushes everything below it down by one.
    const int h = r.fixed - 2;
    EXPECT_EQ(g.CellText(h, 3), "検討点a");
    EXPECT_EQ(g.CellText(h, 9), "壁体底面反力");
    EXPECT_EQ(g.CellText(h + 1, 1), "検討潮位");
    EXPECT_EQ(g.CellText(h + 1, 11), "b");
    // With three points the group without surcharge takes columns 3 to 11 (3 x 2 factors, then 3
    // reaction values). The group with it starts at 12, and its reaction follows six factors later
    // at 18.
    if (r.b == 1 && r.s == 1) {
      EXPECT_EQ(g.CellText(0, 11), "壁体上の上載荷重を考慮しない");
      EXPECT_EQ(g.CellText(0, 12), "壁体上の上載荷重を考慮する");
      EXPECT_EQ(g.CellText(3, 12), "1.700");
      EXPECT_EQ(g.CellText(3, 18), "110.000");
    }
    if (h == 0) {
      EXPECT_EQ(g.CellText(0, 3), "検討点a");
    }
    EXPECT_EQ(g.CellText(2 + h, 0), "常  時");
    // The second situation starts after the two steps of the first, hence 2 + h + 2.
    EXPECT_EQ(g.CellText(4 + h, 0), "地震時");
    EXPECT_EQ(g.CellText(3 + h, 1), "1.000");
  }
}

TEST_F(TrialWindow, SmallestFactorsInRed) {
  const plat::Rgb red = plat::MakeRgb(255, 0, 0), black = plat::MakeRgb(0, 0, 0);
  struct Row {
    std::vector<std::string> slide;
    std::vector<bool> red;
  };
  // Factors 0.00005 apart count as equal and 0.001 apart do not. A factor of 1000 is not marked,
  // even when no smaller one exists.
  const Row rows[] = {
      {{"1.200", "1.200", "1.300"}, {true, true, false}},   // ties are both red
      {{"1.201", "1.200", "1.300"}, {false, true, false}},  // 0.001 apart: not equal
      {{"0.000", "1.200", "1.300"}, {true, false, false}},
      {{"999.0", "1000.000", "999.00005"}, {true, false, true}},
      {{"1000.000", "1000.000", "1000.000"}, {false, false, false}},
  };
  m->CheckPointNotation = 1;
  for (const Row& r : rows) {
    WriteLines(dir / "TR_RES.CSV", Lines(3, 2, 0, 0, r.slide));
    results::FrmTrial w(*m, dir.path());
    w.Load();
    const auto& g = *w.MFG1;
    EXPECT_EQ(g.CellText(0, 3), "Sec.1");
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(g.CellForeColor(2 + k, 3), r.red[k] ? red : black) << r.slide[k];
      // Three steps per situation put the second one at rows 5 to 7, with the same pattern because
      // Lines repeats the factors.
      EXPECT_EQ(g.CellForeColor(5 + k, 3), r.red[k] ? red : black) << r.slide[k];
    }
    EXPECT_EQ(g.CellForeColor(2, 9), black);  // reactions are never marked
  }
  WriteLines(dir / "TR_RES.CSV", Lines(2, 3, 1, 1, {"1.2", "1.3"}));
  results::FrmTrial w(*m, dir.path());
  w.Load();
  w.Show();
  // Lets Qt handle the pending show and layout events before the picture is grabbed. The picture
  // itself is not compared with anything.
  QApplication::processEvents();
  const auto shots = std::filesystem::path(QW_BIN_DIR).parent_path() / "tests";
  std::filesystem::create_directories(shots);
  w.Widget()->grab().save(QString::fromStdString((shots / "trial_table.png").string()));
}

TEST_F(TrialWindow, DamagedFileIsReportedAndNotShown) {
  WriteLines(dir / "TR_RES.CSV", {"2,17,0,0"});
  results::FrmTrial w(*m, dir.path());
  w.Load();
  EXPECT_FALSE(w.Readable());
  // Fatal, because the next line reads the first box.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("TR_RES.CSV"), std::string::npos);
}

}  // namespace
}  // namespace results_test
