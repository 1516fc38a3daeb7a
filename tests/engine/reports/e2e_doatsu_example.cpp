// ZEKCAL on the example data set writes the earth-pressure chapter 土圧の算定 with its
// drawings, and the viewer prints it without a missing template, drawing or line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>

#include "model/design_model.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the example (changed by edit) and returns the PDF's text; keep names a folder the
// PDF is copied to.
std::string run_example(const std::string& prefix, const std::function<void(model::DesignModel&)>& edit,
                        const char* keep) {
  test_support::ProgramFolderCopy folder(prefix);
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  EXPECT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  m->ProgramFolder = folder.path().string();
  edit(*m);
  EXPECT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  EXPECT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  bool page = false;
  for (const auto& e : fs::directory_iterator(folder.path()))
    page = page || e.path().filename().string().find("DOATSU.PDT") != std::string::npos;
  EXPECT_TRUE(page);
  // The chapter alone: the other pages of the run are other writers' business.
  for (const auto& e : fs::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".PDT" &&
        name.find("DOATSU") == std::string::npos)
      fs::remove(e.path());
  }
  EXPECT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "out.pdf"}, folder.path()),
            0);
  if (keep && *keep) {
    fs::create_directories(keep);
    for (const auto& e : fs::directory_iterator(folder.path()))
      if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(keep) / e.path().filename(),
                                             fs::copy_options::overwrite_existing);
  }
  return test_support::Capture("pdftotext -layout '" + (folder.path() / "out.pdf").string() + "' -");
}

void expect_clean(const std::string& text) {
  EXPECT_EQ(text.find("がありません"), std::string::npos) << text;  // template or drawing
  EXPECT_EQ(text.find("を読めません"), std::string::npos) << text;
  EXPECT_EQ(text.find("解釈できません"), std::string::npos) << text;  // unplaceable line
}

TEST(DoatsuExample, ViewerPrintsTheEarthPressureChapter) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text =
      run_example("engine_reports_doatsu", [](model::DesignModel&) {}, std::getenv("DOATSU_EXAMPLE_KEEP"));
  for (const char* want : {"土圧の算定", "土圧係数", "土圧強度", "土圧鉛直力及びモーメント",
                           "主働土圧係数", "土層レベル", "a点 <", "kN/m",
                           "0.2011",         // Ka of φ 40°, δ 15°
                           "14.565 kN/m",    // an intensity label of the DZU drawing
                           "ζ=63° 9′ 9.31″",  // the failure angle in the JSK drawing
                           "301.010"})       // ΣPH of point b
    EXPECT_NE(text.find(want), std::string::npos) << want;
  expect_clean(text);
}

}  // namespace

namespace {

// Under H19 with the earthquake and the backwash case on, and the group headings: the
// design values come from the stability record, the backwash case of the same earth
// pressure gets its note.
TEST(DoatsuExample, ViewerPrintsTheH19ChapterWithGroupHeadings) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text = run_example(
      "engine_reports_doatsu_h19",
      [](model::DesignModel& m) {
        m.PartialFactorMethod = 1;
        m.HeadingPrint = 1;
        m.CaseSelection[0][1] = 1;
        m.CaseSelection[0][2] = 1;
        for (int k = 0; k < 18; ++k) m.PsfH19.PsfH19Row2[k] = m.PsfH19.PsfH19Row3[k] = 1.0;
        m.PsfH19.PsfH19Row2[1] = 1.2;  // persistent sliding
        m.PsfH19.PsfH19Row3[2] = 1.1;  // persistent overturning
        m.PsfH19.PsfH19Row2[3] = 1.05;  // persistent mean
      },
      std::getenv("DOATSU_H19_KEEP"));
  for (const char* want : {"土圧の算定", "土圧水平力・鉛直力の設計用値", "[滑動用]", "[転倒用]",
                           "[平均値]", "物部・岡部"})
    EXPECT_NE(text.find(want), std::string::npos) << want;
  expect_clean(text);
}

}  // namespace

namespace {

// Under H30 the chapter carries the situation names of the partial factors and no design
// values (the H30 check has its own page).
TEST(DoatsuExample, ViewerPrintsTheH30Chapter) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text = run_example(
      "engine_reports_doatsu_h30", [](model::DesignModel& m) { m.PartialFactorMethod = 2; },
      std::getenv("DOATSU_H30_KEEP"));
  EXPECT_NE(text.find("土圧鉛直力及びモーメント"), std::string::npos);
  EXPECT_EQ(text.find("設計用値"), std::string::npos);
  expect_clean(text);
}

}  // namespace
