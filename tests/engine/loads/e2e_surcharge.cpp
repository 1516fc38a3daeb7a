// The surcharge on the wall and the other external forces in whole runs: ZEKCAL on the
// example data set (its surcharge of 10/5 kN/m2) and on the same wall with an other force,
// the pages printed by the viewer; the PDF holds both chapters with their labels and
// values and no note of a missing template or a line that could not be placed.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#include "test_support/example_run.h"

namespace {

namespace fs = std::filesystem;

// The surcharge from x = 5.0, so that 6 m of it lies on the wall (back face 11.0), and
// both switches of the surcharge on the wall on.
void surcharge_on_the_wall(model::DesignModel& m) {
  m.SurchargeXmins[0] = 5.0;
  m.SurchargeOnWallCalc = 1;
  m.SurchargeOnWallCalc2 = 1;
}

// One force in every case: V 100 at X 3.0, H 20 at Y -6.0, factors 1.1, 1.2, 1.0, 0.9.
void add_other_force(model::DesignModel& m) {
  for (int t = 0; t < 4; ++t) {
    for (int s = 0; s < 4; ++s) {
      m.OtherForceRowCounts[t][s] = 1;
      auto& f = m.OtherForceRows[0][t][s];
      f.Name = "係船柱牽引力";
      f.Values = {100.0, 20.0, 3.0, -6.0};
      f.MomentInput = 0;
      f.Factors = {1.0, 1.1, 1.2, 1.0, 0.9, 0.0};
      f.CheckPointSwitches.fill(1);
    }
  }
}

TEST(SurchargeRun, PagesOfTheExampleThroughTheViewer) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder{"qw_surcharge"};
  auto m = test_support::LoadExampleModel();
  surcharge_on_the_wall(*m);
  add_other_force(*m);
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  EXPECT_TRUE(fs::exists(folder / "検討点毎の上載荷重.CSV"));
  EXPECT_TRUE(fs::exists(folder / "検討点毎の他外力.CSV"));

  // the two chapters alone, so the PDF holds just them
  const fs::path pages = folder / "pages";
  const int copied = test_support::CopyFiles(folder.path(), pages, [](const std::string& name) {
    return name.ends_with("JSKAJYU.PDT") || name.ends_with("GAIRYOKU.PDT");
  });
  ASSERT_EQ(copied, 2) << test_support::ReadLines(folder / "検討点毎の上載荷重.CSV").size();
  const std::string text = test_support::PrintFolderText(pages);
  for (const char* want :
       {"壁体上の上載荷重の算定", "その他外力の算定", "鉛直力", "慣性力", "検討点", "モーメント",
        // about a at the front end (1.0, -1.5): the 6 m strip of 10 kN/m2 centred at x 8.0
        // gives 60 x 7.0 = 420.000, the force V 100 at x 3.0 gives 100 x 2.0 = 200.000;
        // the inertia 4.5 at 4.5 above a gives 20.250, H 20 at 6.0 above b gives 120.000
        "係船柱牽引力", "水平力", "420.000", "20.250", "200.000", "120.000"})
    EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("QW_RENDER_DIR"))  // a copy to look at
    fs::copy(pages, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

// The installed templates hold the line counts the pages keep together: two-line column
// heads, one-line rows.
TEST(SurchargeRun, TemplateLineCounts) {
  const fs::path dir = fs::path(QW_SOURCE_DIR) / "data" / "templates";
  for (const char* name :
       {"VQZ_JW01", "VQZ_JW04", "VQZ_GA21", "VQZ_GA24", "VQZ_JW02", "VQZ_JW03", "VQZ_JW05",
        "VQZ_JW06", "VQZ_GA22", "VQZ_GA23", "VQZ_GA25", "VQZ_GA26"}) {
    const auto lines = test_support::ReadLines(dir / (std::string(name) + ".PFM"));
    ASSERT_GE(lines.size(), 2u) << name;
    const bool head = std::string(name).ends_with("01") || std::string(name).ends_with("04") ||
                      std::string(name).ends_with("21") || std::string(name).ends_with("24");
    EXPECT_EQ(lines[0], std::string(name) + ".PFM");
    EXPECT_EQ(lines[1], head ? "2" : "1") << name;
    EXPECT_EQ(lines.size(), head ? 4u : 3u) << name;
  }
}

}  // namespace
#endif
