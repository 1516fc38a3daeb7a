// The H30 situation names of a data set read from its file and handed straight to the
// writers, with no input page stored in between: the example under H30 with situation
// names of its own, saved as a .TJ3, read into a fresh model and calculated by ZEKCAL. The
// summary page and table, the results window's tabs and the straight-line sliding labels
// and page name the situations as the design-conditions page shows them for that file.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "checks_sliding/sliding_report.h"
#include "checks_sliding_forms/frm_suberi.h"
#include "geometry/figure_view.h"
#include "geometry/outline.h"
#include "mainwindow/life_cycle.h"
#include "page_window.h"
#include "pages/main_input_pages.h"
#include "platform/vb.h"
#include "results/result_window.h"
#include "results/summary_report.h"
#include "results/summary_window.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace mwtest {
namespace {

using Lines = std::vector<std::string>;

bool Contains(const Lines& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class H30Names : public PageWindow<> {};

TEST_F(H30Names, AFileReadUnderH30NamesItsSituationsAsThePageShowsThem) {
  geometry::RegisterGeometryWithModel();
  test_support::ProgramFolderCopy run("qw_h30_names");
  const std::array<std::string, 4> longs = {"永続(港湾H30)", "L1地震(港湾H30)", "波浪(港湾H30)",
                                            "津波(港湾H30)"};
  const std::array<std::string, 4> shorts = {"永続30", "地震30", "波浪30", "津波30"};
  const std::string file = (run / "h30.TJ3").string();
  {
    auto source = test_support::LoadExampleModel();
    source->PartialFactorMethod = 2;
    for (std::size_t s = 0; s < 4; ++s) {
      source->SituationNames[s][1] = longs[s];
      source->SituationShortNames[s][1] = shorts[s];
    }
    ASSERT_TRUE(model::WriteDataFile(*source, (run / "h30").string(), 0));
  }

  // What the design-conditions page shows for the file: the partial-factor names.
  mainwindow::Form1& f = OpenMainWindow(&pages);
  f.OpenNamedFile(file);
  ASSERT_EQ(boxes.Shown().size(), 0u);
  std::array<std::string, 4> shown_long, shown_short;
  for (int s = 0; s < 4; ++s) {
    shown_long[static_cast<std::size_t>(s)] = pages.conditions.txt_gm1B(s).Text();
    shown_short[static_cast<std::size_t>(s)] = pages.conditions.txt_gm1B(4 + s).Text();
  }
  EXPECT_EQ(shown_long, longs);
  EXPECT_EQ(shown_short, shorts);

  // The file read straight into a model and calculated; no page sees this model.
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  ASSERT_EQ(model::LoadDataFile(*m, file), model::ReadStatus::Ok);
  ASSERT_EQ(m->PartialFactorMethod, 2);
  ASSERT_TRUE(test_support::RunZekcal(*m, run.path()));
  m->ProgramFolder = run.path().string();
  mainwindow::SetDataFileName(*m, file);
  std::vector<int> cases;
  for (int c = 0; c < 16; ++c)
    if (m->CaseSelection[c / 4][c % 4] == 1) cases.push_back(c);
  ASSERT_FALSE(cases.empty());
  auto title = [&](int c, const std::array<std::string, 4>& names) {
    return m->TideLevelNames[c / 4] + " " + names[static_cast<std::size_t>(c % 4)];
  };

  {
    SCOPED_TRACE("the results window's tabs");
    results::frmDispResult w(*m, run.path());
    w.Load();
    for (int c : cases) EXPECT_EQ(w.SSTabA->TabCaption(c), title(c, shown_short));
  }
  {
    SCOPED_TRACE("the straight-line sliding labels and page");
    geometry::FigureView view;
    sliding::frmSuberi d(*m, view, run.path());
    d.Load();
    ASSERT_TRUE(d.Usable());
    EXPECT_EQ(d.Records().header.Method, 2);
    for (int c : cases) EXPECT_EQ(d.Records().labels[c], title(c, shown_short));
    // The mound of the example: -10.000 to -13.000 under the wall base, shoulder 2.000.
    for (auto [k, v] : {std::pair{0, -10.0}, {1, -10.0}, {2, -13.0}, {9, -10.0}, {10, -13.0}, {11, 2.0}}) {
      d.Txt_Sbr(k).SetText(vb::Format(v, "0.000"));
      d.Txt_Sbr(k).LostFocus();
    }
    d.Command2->Press();
    ASSERT_EQ(boxes.Shown().size(), 0u) << boxes.Shown()[0].text;
    const Lines page = test_support::ReadLines(run / sliding::SlidingPageName(*m, ".PDT"));
    for (int c : cases) EXPECT_TRUE(Contains(page, shown_long[static_cast<std::size_t>(c % 4)])) << c;
  }
  {
    SCOPED_TRACE("the summary page and table");
    results::frmMatom w(*m, run.path());
    w.Load();
    ASSERT_TRUE(w.Readable());
    EXPECT_EQ(w.State().DesignMethod, 2);
    const Lines page = results::SummaryReportLines(*m, w.State());
    const Lines csv = results::SummaryCsvRows(*m, w.State());
    for (int c : cases) {
      EXPECT_TRUE(Contains(page, shown_long[static_cast<std::size_t>(c % 4)])) << c;
      EXPECT_TRUE(Contains(csv, "\"" + title(c, shown_long) + "\",")) << c;
    }
  }
}

}  // namespace
}  // namespace mwtest
