// ZEKCAL on the example data set with both results-summary switches on: the summaries, the
// design-conditions page with its drawings, and the hand-over files beside the data set;
// the viewer prints every page.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/design_model.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The example with both results-summary switches on (and edit's changes) run by ZEKCAL.
::testing::AssertionResult run_summaries(const fs::path& folder,
                                         void (*edit)(model::DesignModel&) = nullptr) {
  auto m = test_support::LoadExampleModel();
  m->SummaryFigure = 1;
  m->SummaryTable = 1;
  if (edit) edit(*m);
  return test_support::RunZekcal(*m, folder);
}

// The viewer's text of one page of the run, printed with every drawing and template.
std::string pdf_text(const fs::path& folder, const std::string& page, const char* pdf) {
  const fs::path one = folder / "one";
  fs::remove_all(one);
  test_support::CopyFiles(folder, one, [&](const std::string& name) {
    const std::string ext = fs::path(name).extension().string();
    return name == page || ext == ".PZA" || ext == ".PFM";
  });
  const std::string text = test_support::PrintFolderText(one, pdf);
  if (const char* keep = std::getenv("SUMMARY_EXAMPLE_KEEP"))
    fs::copy_file(one / pdf, fs::path(keep) / pdf, fs::copy_options::overwrite_existing);
  return text;
}

TEST(SummaryExample, ZekcalWritesTheSummariesTheDesignConditionsAndTheHandOverFiles) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_summary");
  ASSERT_TRUE(run_summaries(folder.path()));

  // the data set of the run is "<folder>/data": the hand-over files lie beside it
  EXPECT_TRUE(fs::exists(folder.path() / "data.SIN"));
  EXPECT_TRUE(fs::exists(folder.path() / "data.KSN"));
  for (const char* f : {"00SKJKN.PDT", "00SKJKN.PZA", "00SKJKNS.PZA"})
    EXPECT_TRUE(fs::exists(folder.path() / f)) << f;

  const std::string conditions = pdf_text(folder.path(), "00SKJKN.PDT", "skjkn.pdf");
  EXPECT_NE(conditions.find("入力条件"), std::string::npos);
  EXPECT_NE(conditions.find("壁体天端高"), std::string::npos);
  EXPECT_NE(conditions.find("検討点毎の摩擦係数"), std::string::npos);
  EXPECT_NE(conditions.find("検 討 条 件 図"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(conditions), ::testing::IsEmpty());

  const std::string figure = pdf_text(folder.path(), "12KEKA.PDT", "keka.pdf");
  EXPECT_NE(figure.find("結果一覧表(安全率法)"), std::string::npos);
  EXPECT_NE(figure.find("壁体底面反力"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(figure), ::testing::IsEmpty());
  const std::string table = pdf_text(folder.path(), "12KEKB.PDT", "kekb.pdf");
  EXPECT_NE(table.find("結果一覧表(表形式:安全率法)"), std::string::npos);
  EXPECT_NE(table.find("水平土圧"), std::string::npos);
  EXPECT_NE(table.find("地盤支持力"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(table), ::testing::IsEmpty());
}

// An H19 run with the safety-factor forms: both summaries, the companion right after its page.
TEST(SummaryExample, PartialFactorRunKeepsTheSafetyFactorCompanion) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_summary_h19");
  ASSERT_TRUE(run_summaries(folder.path(), [](model::DesignModel& m) {
    m.PartialFactorMethod = 1;
    m.H19SafetyFactorReport = 1;
  }));
  for (const char* f : {"12KEKA.PDT", "12KEKA.PZA", "12KEKA_SF.PDT", "12KEKA_SF.PZA", "12KEKB.PDT",
                        "12KEKB_SF.PDT"})
    EXPECT_TRUE(fs::exists(folder.path() / f)) << f;
  const std::string h19 = pdf_text(folder.path(), "12KEKA.PDT", "keka_h19.pdf");
  EXPECT_NE(h19.find("結果一覧表(H19部分係数法)"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(h19), ::testing::IsEmpty());
  const std::string sf = pdf_text(folder.path(), "12KEKA_SF.PDT", "keka_sf.pdf");
  EXPECT_NE(sf.find("結果一覧表(安全率法)"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(sf), ::testing::IsEmpty());
}

}  // namespace
