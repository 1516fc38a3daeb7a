// The results summary on the files of a real run: ZEKCAL on the example, then the
// straight-line sliding dialog's 計算; the records equal the engine's lines and the
// sliding dialog's rows, and the window is saved as a picture for a look.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "checks_sliding_forms/frm_suberi.h"
#include "dialogs/openers.h"
#include "geometry/outline.h"
#include "model/design_model.h"
#include "model/hsk_table.h"
#include "model/testing/rich_model.h"
#include "mainwindow/options.h"
#include "mainwindow/life_cycle.h"
#include "platform/message.h"
#include "platform/vb.h"
#include "platform_qt/services.h"
#include "results/result_window.h"
#include "results/summary_report.h"
#include "results/summary_window.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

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

  // 帳票作成 with two decimals; a table held open elsewhere is reported and the window
  // stays, the next press writes it.
  mainwindow::ApplyOptionsToModel(mainwindow::ReadProgramOptions(folder.path()), *m);
  ASSERT_EQ(results::SummaryPageName(*m), "12MATOM.PDT");
  dialogs::SetDialogShownHook([](plat::qt::Form& f) {
    auto& d = dynamic_cast<results::FrmFiguresDialog&>(f);
    d.Opt(2).Press();
    d.CmdOK->Press();
  });
  fs::create_directories(folder / "結果のまとめ.CSV" / "held");
  w.CmdMake->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "結果のまとめ.CSV が作成できません。");
  EXPECT_TRUE(w.Loaded());
  fs::remove_all(folder / "結果のまとめ.CSV");
  w.CmdMake->Press();
  dialogs::SetDialogShownHook(nullptr);
  EXPECT_FALSE(w.Loaded());
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(st.ReportDecimals, 2);
  const std::vector<std::string> csv = test_support::ReadLines(folder / "結果のまとめ.CSV");
  ASSERT_GT(csv.size(), 4u);
  EXPECT_EQ(csv[1], ",,\"壁体上の上載荷重を考慮しない場合\",");
  // The straight-line row of the first case, its factor in two decimals.
  bool straight = false;
  for (const std::string& row : csv) straight = straight || row.rfind("\"直線すべり\",\"\",\"Fmin=", 0) == 0;
  EXPECT_TRUE(straight);

  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ScratchFolder pages("qw_summary_pages");
  ASSERT_EQ(test_support::CopyFiles(folder.path(), pages.path(),
                                    [](const std::string& n) { return n == "12MATOM.PDT"; }),
            1);
  const std::string text = test_support::PrintFolderText(pages.path());
  EXPECT_NE(text.find("《検討結果のまとめ》"), std::string::npos);
  EXPECT_NE(text.find("直線すべり"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (!test_support::HaveTool("pdftoppm")) return;
  EXPECT_EQ(std::system(("pdftoppm -png -r 80 -f 1 -l 1 '" + (pages / "out.pdf").string() + "' '" +
                         (shots / "summary_page").string() + "'")
                            .c_str()),
            0);
}

// The example with block A narrowed (width 5, cells 1.2 / 1.2 / 1.1) and the seismic
// coefficients for earth pressure and inertia at 0.3: under L.W.L. 地震時 the resultant
// falls before the front toe and the engine forms no base reaction. The summary window and
// its page say "----" for what was not computed and show no relation to qa; the wall
// base keeps its allowable toe pressure, an input.
TEST(SummaryOnExample, AReactionNotComputedReadsAsNoPass) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scoped(boxes);
  geometry::RegisterGeometryWithModel();
  test_support::ProgramFolderCopy folder("qw_summary_not_formed");
  auto m = test_support::LoadExampleModel();
  model::CaissonPart& c = m->Blocks[0].Caisson;
  ASSERT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson);
  c.WidthDims[0] = 5.0;
  c.CellWidths[0] = 1.2, c.CellWidths[1] = 1.2, c.CellWidths[2] = 1.1;
  model::RunBlockOutlineBuilder(*m, 0);
  m->SeismicCoefficients[0] = m->SeismicCoefficients[2] = 0.3;
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  m->ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(*m, (folder / "example.TJ3").string());

  results::frmMatom w(*m, folder.path());
  w.Load();
  ASSERT_TRUE(w.Readable());
  const int lwl_earthquake = 1;
  ASSERT_TRUE(w.STabA->TabEnabled(lwl_earthquake));
  w.STabA->SetTab(lwl_earthquake);
  const results::SummaryCaseRecord& r = w.State().At(lwl_earthquake, 0);
  ASSERT_LE(r.BearingP1[0][0], 0.0001) << "the narrowed wall's reaction was formed";
  ASSERT_GE(r.BearingRowCount, 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.LblLSL(i).Caption(), "----");      // P1 (or qG)
    EXPECT_EQ(w.LblLSL(i + 4).Caption(), "----");  // P2
    EXPECT_EQ(w.LblLSL(i + 7).Caption(), "b=----");
    EXPECT_EQ(w.LblLSSign(i).Caption(), " ");
  }
  EXPECT_EQ(w.LblLSR(0).Caption(), vb::Format(r.BearingQa[0][0], "0.000"));
  EXPECT_GT(r.BearingQa[0][0], 0.0001);
  EXPECT_EQ(w.LblLSR(1).Caption(), "----");
  EXPECT_EQ(r.BearingLevelText[1], " (----)");

  mainwindow::ApplyOptionsToModel(mainwindow::ReadProgramOptions(folder.path()), *m);
  dialogs::SetDialogShownHook([](plat::qt::Form& f) { dynamic_cast<results::FrmFiguresDialog&>(f).CmdOK->Press(); });
  w.CmdMake->Press();
  dialogs::SetDialogShownHook(nullptr);
  EXPECT_TRUE(boxes.Shown().empty());
  const std::vector<std::string> page = test_support::ReadLines(folder / "12MATOM.PDT");
  // The block of L.W.L. 地震時: its wall base and ground rows.
  const auto block = std::find_if(page.begin(), page.end(), [](const std::string& l) {
    return l.rfind("01    L.W.L.", 0) == 0 && l.find("地震時") != std::string::npos;
  });
  ASSERT_NE(block, page.end());
  const auto end = std::find_if(block + 1, page.end(), [](const std::string& l) { return l.rfind("$R", 0) == 0; });
  const std::vector<std::string> lines(block, end);
  auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
  EXPECT_TRUE(has("05  P$S1$Z =    ---- kN/m$U2$Z       ")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has("11   b =    ---- m       "));
  EXPECT_TRUE(has("05  P$S1$Z'=    ---- kN/m$U2$Z       "));
  EXPECT_TRUE(has("06        qa =    ---- kN/m$U2$Z"));
  EXPECT_TRUE(has("04  " + std::string(" (----)") + std::string(9, ' ')));
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("   0.000 kN"), std::string::npos) << l;
    EXPECT_EQ(l.find("≦ qa"), std::string::npos) << l;
  }
}

// The bench set lblock1 (the L-shaped block of shape 1): under L.W.L. 常時 the resultant
// lies behind the heel and the engine takes the reaction as uniform. Its VXMHSK.DAT row
// gives x = B/2 - e = 5.625 + 9.801 = 15.426 on B = 11.250; the results window, the summary
// window, 12MATOM.PDT and 結果のまとめ.CSV mark every verdict resting on that reaction and
// carry the note; L.W.L. 地震時, whose resultant falls before the toe, forms none and shows
// "----" without a mark.
TEST(SummaryOnLBlock, AResultantBehindTheHeelIsMarkedInEverySummary) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scoped(boxes);
  geometry::RegisterGeometryWithModel();
  test_support::ProgramFolderCopy folder("qw_summary_lblock");
  auto m = model::fixtures::MakeLBlockModel(1);
  // The set's title holds double quotes, which the result files' readers take as the end
  // of the title and refuse what follows: one without them.
  m->Title = "岸壁標準断面 A案";
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  m->ProgramFolder = folder.path().string();
  mainwindow::SetDataFileName(*m, (folder / "lblock1.TJ3").string());
  model::HskTable hsk;
  ASSERT_EQ(model::ReadHskTable(folder / model::kHskTableFile, hsk).Status,
            model::HskReadStatus::Ok);
  const int lwl = 0, lwl_earthquake = 1;
  const auto row = std::find_if(hsk.Rows.begin(), hsk.Rows.end(),
                                [](const model::HskRow& r) { return r.CaseNo == 0; });
  ASSERT_NE(row, hsk.Rows.end());
  EXPECT_DOUBLE_EQ(row->B, 11.25);
  EXPECT_NEAR(row->B / 2 - row->E, 15.426, 1e-9);
  const std::string note = "※ 偏心位置が底面幅より後：反力は等分布、値を確認して下さい。";

  {
    results::frmDispResult w(*m, folder.path());
    w.Load();
    w.SSTabA->SetTab(lwl);
    EXPECT_EQ(w.Grd3->CellText(2, 5), "OK※");
    EXPECT_TRUE(w.Lbl_Heel->Visible());
    w.SSTabA->SetTab(lwl_earthquake);
    EXPECT_EQ(w.Grd3->CellText(2, 1), "----");
    EXPECT_EQ(w.Grd3->CellText(2, 5).find("※"), std::string::npos);
    EXPECT_FALSE(w.Lbl_Heel->Visible());
  }

  results::frmMatom w(*m, folder.path());
  w.Load();
  ASSERT_TRUE(w.Readable());
  w.STabA->SetTab(lwl);
  EXPECT_TRUE(w.LblLHeel(0).Visible());
  EXPECT_TRUE(w.LblHeelNote->Visible());
  w.STabA->SetTab(lwl_earthquake);
  EXPECT_FALSE(w.LblLHeel(0).Visible());
  EXPECT_FALSE(w.LblHeelNote->Visible());
  mainwindow::ApplyOptionsToModel(mainwindow::ReadProgramOptions(folder.path()), *m);
  dialogs::SetDialogShownHook(
      [](plat::qt::Form& f) { dynamic_cast<results::FrmFiguresDialog&>(f).CmdOK->Press(); });
  w.CmdMake->Press();
  dialogs::SetDialogShownHook(nullptr);
  EXPECT_TRUE(boxes.Shown().empty());

  // A case's block of the page (its first ground section): from its title to the next "$R".
  const std::vector<std::string> page = test_support::ReadLines(folder / "12MATOM.PDT");
  auto block = [&](const char* situation) {
    const auto at = std::find_if(page.begin(), page.end(), [&](const std::string& l) {
      return l.rfind("01    ", 0) == 0 && l.find("L.W.L.") != std::string::npos &&
             l.find(situation) != std::string::npos;
    });
    const auto end = std::find_if(at == page.end() ? at : at + 1, page.end(),
                                  [](const std::string& l) { return l.rfind("$R", 0) == 0; });
    return std::vector<std::string>(at, end);
  };
  const std::vector<std::string> persistent =
      block(model::SituationName(*m, 0, w.State().DesignMethod).c_str());
  ASSERT_FALSE(persistent.empty()) << ::testing::PrintToString(page);
  int marked_qa = 0;
  for (const std::string& l : persistent) {
    if (l.find(" qa =") == std::string::npos) continue;
    EXPECT_EQ(l.rfind("  ※ ", 2), 2u) << l;  // every qa row: the wall base and the ground
    ++marked_qa;
  }
  EXPECT_GE(marked_qa, 2);
  EXPECT_EQ(persistent.back(), "00     " + note);
  const std::vector<std::string> earthquake =
      block(model::SituationName(*m, 1, w.State().DesignMethod).c_str());
  ASSERT_FALSE(earthquake.empty());
  for (const std::string& l : earthquake) EXPECT_EQ(l.find("※"), std::string::npos) << l;

  const std::vector<std::string> csv = test_support::ReadLines(folder / "結果のまとめ.CSV");
  const auto wall = std::find_if(
      csv.begin(), csv.end(), [](const std::string& r) { return r.rfind("\"支持力\"", 0) == 0; });
  ASSERT_NE(wall, csv.end());
  EXPECT_NE(wall->find("≦ qa = 400.000 ※\""), std::string::npos) << *wall;
  EXPECT_NE(std::find(csv.begin(), csv.end(), "\" " + note + "\""), csv.end());
}

}  // namespace
