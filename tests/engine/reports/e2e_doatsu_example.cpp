// ZEKCAL on the example data set writes the earth-pressure chapter 土圧の算定 with its
// drawings, and the viewer prints it without a missing template, drawing or line.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <numbers>
#include <string>

#include "platform/cp932.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the example (changed by edit) and returns the PDF's text; keep names a folder the
// PDF is copied to.
std::string run_example(const std::string& prefix, const std::function<void(model::DesignModel&)>& edit,
                        const char* keep) {
  test_support::ProgramFolderCopy folder(prefix);
  auto m = test_support::LoadExampleModel();
  edit(*m);
  EXPECT_TRUE(test_support::RunZekcal(*m, folder.path()));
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
  const std::string text = test_support::PrintFolderText(folder.path());
  if (keep && *keep) test_support::CopyFiles(folder.path(), keep, [](const std::string&) { return true; });
  return text;
}

void expect_clean(const std::string& text) {
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
}

TEST(DoatsuExample, ViewerPrintsTheEarthPressureChapter) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text =
      run_example("engine_reports_doatsu", [](model::DesignModel&) {}, std::getenv("DOATSU_EXAMPLE_KEEP"));
  // The L.W.L. persistent case by hand (φ 40°, δ 15°, level ground, vertical back):
  // Ka = cos²φ / (cos δ·(1 + sqrt(sin(φ+δ)·sin φ / cos δ))²) and its horizontal part
  // k = Ka·cos δ, each to 0.0001; the failure angle ζ from cot ζ = -tan(φ+δ) +
  // sqrt(cos δ·sin(φ+δ) / sin φ) / cos(φ+δ). p = (q 10 + Σγh)·k with γt 18 from the crown
  // +3.0 to the R.W.L. +0.5 and γ' 10 below, to 0.001: the label at a (-1.5), and ΣPH at
  // b (-12.0) from the two trapezoids, each to 0.001.
  const double pi = std::numbers::pi, phi = 40.0 * pi / 180.0, delta = 15.0 * pi / 180.0;
  const auto r4 = [](double v) { return std::round(v * 1e4) / 1e4; };
  const auto r3 = [](double v) { return std::round(v * 1e3) / 1e3; };
  const double ka = r4(std::pow(std::cos(phi), 2) /
                       (std::cos(delta) *
                        std::pow(1.0 + std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta)), 2)));
  const double k = r4(ka * std::cos(delta));
  const double zeta = 180.0 / pi *
                      std::atan(1.0 / (-std::tan(phi + delta) +
                                       std::sqrt(std::cos(delta) * std::sin(phi + delta) / std::sin(phi)) /
                                           std::cos(phi + delta)));
  const int zd = static_cast<int>(zeta), zm = static_cast<int>((zeta - zd) * 60.0);
  const double zs = (zeta - zd - zm / 60.0) * 3600.0;
  const double p_crown = r3(10.0 * k), p_rwl = r3((10.0 + 18.0 * 2.5) * k);
  const double p_a = r3((10.0 + 18.0 * 2.5 + 10.0 * 2.0) * k);
  const double p_b = r3((10.0 + 18.0 * 2.5 + 10.0 * 12.5) * k);
  const double sum_ph_b = r3(r3((p_crown + p_rwl) / 2.0 * 2.5) + r3((p_rwl + p_b) / 2.0 * 12.5));
  for (const std::string& want :
       {std::string("土圧の算定"), std::string("土圧係数"), std::string("土圧強度"),
        std::string("土圧鉛直力及びモーメント"), std::string("主働土圧係数"), std::string("土層レベル"),
        std::string("a点 <"), std::string("kN/m"),
        plat::CFormat("%1.4f", ka),                            // the coefficient table
        plat::CFormat("%1.3f kN/m", p_a),                      // an intensity label of the DZU drawing
        plat::CFormat("ζ=%2d°%2d′%5.2f″", zd, zm, zs),         // the failure angle in the JSK drawing
        plat::CFormat("%1.3f", sum_ph_b)})                     // ΣPH of point b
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
