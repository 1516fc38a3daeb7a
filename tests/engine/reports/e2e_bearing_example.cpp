// ZEKCAL on the example data set writes the bearing capacity page with its foundation
// drawings and the eccentric inclined load page with its copy, and the viewer prints both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/design_model.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(BearingExample, ZekcalWritesTheBearingAndEccentricLoadPagesThatTheViewerPrints) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_bearing");
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  ASSERT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  const fs::path dir = folder.path();
  ASSERT_TRUE(fs::exists(dir / "11SHIJI.PDT"));
  ASSERT_TRUE(fs::exists(dir / "11SHIJI.PZA"));
  ASSERT_TRUE(fs::exists(dir / "09HENSIN.PDT"));
  EXPECT_EQ(test_support::ReadBytes(dir / "09HENSIN.PPP"),
            test_support::ReadBytes(dir / "09HENSIN.PDT"));

  // Only the two pages of this chapter go to the viewer.
  const fs::path view = dir / "view";
  fs::create_directory(view);
  for (const char* name : {"11SHIJI.PDT", "11SHIJI.PZA", "09HENSIN.PDT"})
    fs::copy_file(dir / name, view / name);
  ASSERT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"}, view), 0);
  const std::string text =
      test_support::Capture("pdftotext -layout '" + (view / "out.pdf").string() + "' -");
  EXPECT_NE(text.find("支持力の検討"), std::string::npos);
  EXPECT_NE(text.find("壁体底面における地盤反力"), std::string::npos);
  EXPECT_NE(text.find("荷重傾斜率"), std::string::npos);
  EXPECT_EQ(text.find("PFM"), std::string::npos);  // no missing-template note
  EXPECT_EQ(text.find("PZK"), std::string::npos);  // no missing-drawing note
  if (const char* keep = std::getenv("BEARING_EXAMPLE_KEEP")) {
    fs::remove_all(keep);
    fs::copy(view, keep, fs::copy_options::recursive);
  }
}

}  // namespace
