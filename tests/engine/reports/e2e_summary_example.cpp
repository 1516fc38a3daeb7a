// ZEKCAL on the example data set with both results-summary switches on: the summaries, the
// design-conditions page with its drawings, and the hand-over files beside the data set;
// the viewer prints every page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

std::string pdf_text(const fs::path& folder, const fs::path& page, const char* pdf) {
  fs::path one = folder / "one";
  fs::remove_all(one);
  fs::create_directories(one);
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".PZA" || e.path().extension() == ".PFM")
      fs::copy_file(e.path(), one / e.path().filename());
  fs::copy_file(folder / page, one / page);
  EXPECT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", pdf}, one), 0);
  if (const char* keep = std::getenv("SUMMARY_EXAMPLE_KEEP"))
    fs::copy_file(one / pdf, fs::path(keep) / pdf, fs::copy_options::overwrite_existing);
  return test_support::Capture("pdftotext -layout '" + (one / pdf).string() + "' -");
}

TEST(SummaryExample, ZekcalWritesTheSummariesTheDesignConditionsAndTheHandOverFiles) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_summary");
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  ASSERT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  m->SummaryFigure = 1;
  m->SummaryTable = 1;
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);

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
  EXPECT_EQ(conditions.find("PFM"), std::string::npos);  // no missing-template note
  EXPECT_EQ(conditions.find("PZK"), std::string::npos);  // no missing-drawing note

  const std::string figure = pdf_text(folder.path(), "12KEKA.PDT", "keka.pdf");
  EXPECT_NE(figure.find("結果一覧表(安全率法)"), std::string::npos);
  EXPECT_NE(figure.find("壁体底面反力"), std::string::npos);
  EXPECT_EQ(figure.find("PZK"), std::string::npos);
  const std::string table = pdf_text(folder.path(), "12KEKB.PDT", "kekb.pdf");
  EXPECT_NE(table.find("結果一覧表(表形式:安全率法)"), std::string::npos);
  EXPECT_NE(table.find("水平土圧"), std::string::npos);
  EXPECT_NE(table.find("地盤支持力"), std::string::npos);
  EXPECT_EQ(table.find("PFM"), std::string::npos);
}

// An H19 run with the safety-factor forms: both summaries, the companion right after its page.
TEST(SummaryExample, PartialFactorRunKeepsTheSafetyFactorCompanion) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ProgramFolderCopy folder("engine_reports_summary_h19");
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  ASSERT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  m->SummaryFigure = 1;
  m->SummaryTable = 1;
  m->PartialFactorMethod = 1;
  m->H19SafetyFactorReport = 1;
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  for (const char* f : {"12KEKA.PDT", "12KEKA.PZA", "12KEKA_SF.PDT", "12KEKA_SF.PZA", "12KEKB.PDT",
                        "12KEKB_SF.PDT"})
    EXPECT_TRUE(fs::exists(folder.path() / f)) << f;
  const std::string h19 = pdf_text(folder.path(), "12KEKA.PDT", "keka_h19.pdf");
  EXPECT_NE(h19.find("結果一覧表(H19部分係数法)"), std::string::npos);
  EXPECT_EQ(h19.find("PZK"), std::string::npos);
  const std::string sf = pdf_text(folder.path(), "12KEKA_SF.PDT", "keka_sf.pdf");
  EXPECT_NE(sf.find("結果一覧表(安全率法)"), std::string::npos);
  EXPECT_EQ(sf.find("PZK"), std::string::npos);
}

}  // namespace
