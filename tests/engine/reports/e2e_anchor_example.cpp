// ZEKCAL on the example data set with the anchor method on, friction lowered so that
// the wall needs anchors, under H30 with the safety-factor pages too: the anchor pages,
// the CSV and both verification pages read in the viewer and export to PDF.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "test_support/example_run.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// One full run feeds every check, which go from the mode flag and output files through the CSV to
// the printed text. The ASSERT steps end the test early because later ones read what they guard.
TEST(AnchorExample, AnchorAndVerificationPagesReadAsPdf) {
  // Tested before the run, so a machine without the tool skips at once instead of failing at the
  // text searches.
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_anchor");
  auto m = test_support::LoadExampleModel();
  m->PartialFactorMethod = 2;
  m->H19SafetyFactorReport = 1;
  for (auto& p : m->CheckPoints) p.Friction = 0.3;
  m->AnchorCheckOn = 1;
  m->AnchorKind = 0;  // tie rod, TIBULANK.DAT
  m->AnchorAngle = 30.0;
  // Placed relative to check point 0, so the anchor follows the example's geometry: an X of 2.0
  // there would give 6.0 here, at the same Y.
  m->AnchorX = m->CheckPoints[0].X + 4.0;
  m->AnchorY = m->CheckPoints[0].Y;
  m->AnchorSpacing = 2.0;
  m->AnchorBondStresses = {0.8, 1.2, 0.8, 0.8, 0.8};
  m->AnchorSkinFriction = 0.3;
  m->AnchorLengthSafetyFactors = {2.5, 1.5, 2.5, 2.5, 2.5};
  m->AnchorLengthRounding = 0.5;
  m->AnchorMinLength = 3.0;
  m->AnchorTaGammaRs = {1.0, 1.0, 1.0, 1.0, 1.0};
  m->AnchorTaGammaSs = {1.0, 1.0, 1.0, 1.0, 1.0};
  m->AnchorTaMs = {1.67, 1.0, 1.67, 1.0, 1.0};
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  // Only the first byte counts, so a line end after it is ignored; an empty file yields an empty
  // string and fails the comparison.
  EXPECT_EQ(test_support::ReadBytes(folder / "mode.flg").substr(0, 1), "0");
  ASSERT_TRUE(fs::exists(folder / "07ANCHOR.PDT"));
  ASSERT_TRUE(fs::exists(folder / "30ANCHORSEL.PDT"));
  ASSERT_TRUE(fs::exists(folder / "07SHOUSA.PDT"));
  ASSERT_TRUE(fs::exists(folder / "08SHOUSA.PDT"));
  // The file is CP932, so it is converted before the search for a UTF-8 literal.
  const std::string csv =
      plat::FromCp932Lossy(test_support::ReadBytes(folder / "必要アンカー張力.CSV"));
  EXPECT_NE(csv.find(",種別,,PC鋼棒"), std::string::npos);
  const fs::path pages = folder.path() / "anchor";
  const std::set<std::string> chapter = {"07ANCHOR.PDT", "07SHOUSA.PDT", "08SHOUSA.PDT",
                                         "30ANCHORSEL.PDT"};
  // The filter admits just the four chapter names, so a page missing from the run lowers the
  // count.
  EXPECT_EQ(test_support::CopyFiles(folder.path(), pages,
                                    [&](const std::string& name) { return chapter.count(name) > 0; }),
            4);
  const std::string text = test_support::PrintFolderText(pages);
  EXPECT_NE(text.find("アンカー張力の算定"), std::string::npos);
  EXPECT_NE(text.find("アンカーの選定"), std::string::npos);
  EXPECT_NE(text.find("アンカー体長"), std::string::npos);
  EXPECT_NE(text.find("安定性の照査"), std::string::npos);
  EXPECT_NE(text.find("アンカー張力"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  // Failed EXPECT checks do not stop the test, so the pages can still be kept for inspection; a
  // repeat run overwrites the earlier copies.
  if (const char* keep = std::getenv("ANCHOR_EXAMPLE_KEEP"))
    fs::copy(pages, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

}  // namespace
