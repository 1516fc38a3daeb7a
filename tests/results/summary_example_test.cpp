// The results summary on the files of a real run: ZEKCAL on the example, then the
// straight-line sliding dialog's 計算; the records equal the engine's lines and the
// sliding dialog's rows, and the window is saved as a picture for a look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "checks_sliding_forms/frm_suberi.h"
#include "geometry/outline.h"
#include "mainwindow/life_cycle.h"
#include "platform/message.h"
#include "platform/vb.h"
#include "platform_qt/services.h"
#include "results/summary_window.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<double> Items(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  for (std::string item; std::getline(in, item, ',');) v.push_back(std::atof(item.c_str()));
  return v;
}

TEST(SummaryOnExample, AfterARunAndTheSlidingCheck) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scoped(boxes);
  geometry::RegisterGeometryWithModel();
  test_support::ProgramFolderCopy folder("qw_summary_example");
  auto m = test_support::LoadExampleModel();
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  m->ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(*m, (folder / "example.TJ3").string());
  {
    geometry::FigureView view;
    sliding::frmSuberi d(*m, view, folder.path());
    d.Load();
    ASSERT_TRUE(d.Usable());
    const double base = -10.0;
    for (auto [k, v] : {std::pair{0, base}, {1, base}, {2, base - 3.0}, {9, base}, {10, base - 3.0}, {11, 2.0}}) {
      d.Txt_Sbr(k).SetText(vb::Format(v, "0.000"));
      d.Txt_Sbr(k).LostFocus();
    }
    d.Command2->Press();
  }
  ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
  const std::vector<std::string> sbl = test_support::ReadLines(folder / "VXMSBL.DAT");
  ASSERT_GE(sbl.size(), 2u);

  results::frmMatom w(*m, folder.path());
  w.Load();
  ASSERT_TRUE(w.Readable());
  EXPECT_TRUE(boxes.Shown().empty());
  const results::SummaryState& st = w.State();

  // The records against ZEKCAL's own lines: head, then each case block.
  const std::vector<std::string> lines = test_support::ReadLines(folder / "VXMRES.DAT");
  const std::vector<double> head = Items(lines[0]);
  const int n = static_cast<int>(head[0]), sections = static_cast<int>(head[1]);
  EXPECT_EQ(st.PointCount, n);
  EXPECT_EQ(st.SectionCount, sections);
  EXPECT_EQ(st.DesignMethod, head[5]);
  const std::size_t block = 1 + 1 + n + 6 * n + 1 + 2 * n + 2 * n + 1 + 2 + 2 * sections;
  int cases = 0;
  for (std::size_t at = 1; at + block <= lines.size(); at += block, ++cases) {
    const int c = std::atoi(lines[at].c_str());
    SCOPED_TRACE(c);
    const results::SummaryCaseRecord& r = st.At(c, 0);
    EXPECT_EQ(r.CaseNo[0], c);
    EXPECT_TRUE(w.STabA->TabEnabled(c));
    const int set = st.DesignMethod == 0 ? 0 : st.DesignMethod == 1 ? 2 : 4;
    for (int j = 0; j < n; ++j) {
      EXPECT_DOUBLE_EQ(r.PointY[j], Items(lines[at + 2 + j])[1]);
      const std::vector<double> shown = Items(lines[at + 2 + n + 6 * j + set]);
      EXPECT_DOUBLE_EQ(r.SlideValue[j][0], shown[0]);
      EXPECT_DOUBLE_EQ(r.OverturnLimit[j][0], shown[3]);
    }
    const std::vector<double> wall = Items(lines[at + 3 + 11 * n + 1]);
    EXPECT_DOUBLE_EQ(r.BearingP1[0][0], wall[1]);
    EXPECT_DOUBLE_EQ(r.BearingQa[0][0], wall[3]);
  }
  EXPECT_GT(cases, 0);
  // Every row of the sliding dialog fills the straight-line row of its case.
  for (std::size_t i = 0; i + 1 < sbl.size(); i += 2) {
    const std::vector<double> key = Items(sbl[i]), value = Items(sbl[i + 1]);
    const results::SummaryCaseRecord& r = st.At(static_cast<int>(key[0]), 0);
    EXPECT_DOUBLE_EQ(r.SlipFmin[0][static_cast<int>(key[1])], value[0]);
    EXPECT_DOUBLE_EQ(r.SlipFa[0][static_cast<int>(key[1])], value[1]);
  }
  const int shown_case = st.CurCase;
  EXPECT_EQ(w.TxtLLL(0).Text(), vb::Format(st.At(shown_case, 0).SlipFmin[0][0], "0.000"));
  w.Show();
  QApplication::processEvents();
  const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "tests";
  fs::create_directories(shots);
  EXPECT_TRUE(w.Widget()->grab().save(QString::fromStdString((shots / "PLOX_V6_frmMatom.png").string())));
}

}  // namespace
