// ZEKCAL on the example data set writes the bearing capacity page with its foundation
// drawings and the eccentric inclined load page with its copy, and the viewer prints both.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(BearingExample, ZekcalWritesTheBearingAndEccentricLoadPagesThatTheViewerPrints) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_bearing");
  auto m = test_support::LoadExampleModel();
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  const fs::path dir = folder.path();
  ASSERT_TRUE(fs::exists(dir / "11SHIJI.PDT"));
  ASSERT_TRUE(fs::exists(dir / "11SHIJI.PZA"));
  ASSERT_TRUE(fs::exists(dir / "09HENSIN.PDT"));
  EXPECT_EQ(test_support::ReadBytes(dir / "09HENSIN.PPP"),
            test_support::ReadBytes(dir / "09HENSIN.PDT"));

  // Only the two pages of this chapter go to the viewer.
  const fs::path view = dir / "view";
  const std::set<std::string> chapter = {"11SHIJI.PDT", "11SHIJI.PZA", "09HENSIN.PDT"};
  test_support::CopyFiles(dir, view, [&](const std::string& name) { return chapter.count(name) > 0; });
  const std::string text = test_support::PrintFolderText(view);
  EXPECT_NE(text.find("支持力の検討"), std::string::npos);
  EXPECT_NE(text.find("壁体底面における地盤反力"), std::string::npos);
  EXPECT_NE(text.find("荷重傾斜率"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("BEARING_EXAMPLE_KEEP")) {
    fs::remove_all(keep);
    fs::copy(view, keep, fs::copy_options::recursive);
  }
}

}  // namespace
