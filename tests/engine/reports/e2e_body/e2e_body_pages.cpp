// ZEKCAL on the example data set: the self-weight and buoyancy chapters, their drawing
// collections and the six CSV tables are left in the program folder; the pages name only
// installed templates and drawings of their collections, every keep-together count ends
// on a template's last line, and the viewer prints both chapters with the block values.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const fs::path& p) {
  auto lines = plat::ReadAllLines(p);
  EXPECT_TRUE(lines.has_value()) << p;
  return lines ? *lines : std::vector<std::string>{};
}

// The line count of an installed template (nullopt when it is missing).
std::optional<int> template_lines(const fs::path& folder, const std::string& name) {
  auto path = plat::FindFileNoCase(folder / "templates", name);
  if (!path) return std::nullopt;
  auto lines = plat::ReadAllLines(*path);
  if (!lines || lines->size() < 2) return std::nullopt;
  return std::stoi((*lines)[1]);
}

// The drawing names of a collection: the line before each "46  %d" line.
std::set<std::string> drawings_of(const fs::path& p) {
  std::set<std::string> names;
  const auto lines = lines_of(p);
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i].rfind("46  ", 0) == 0) names.insert(lines[i - 1]);
  return names;
}

// Checks the page's templates, drawings and keep-together counts. A "$R n" block counts
// the lines that follow it: one for each heading, the template's lines for each template.
void check_page(const fs::path& folder, const fs::path& page, const std::set<std::string>& drawings,
                std::vector<std::string>* fields) {
  SCOPED_TRACE(page.filename().string());
  static const std::regex kTemplate(R"(^\$[012]  (\S+)$)");
  static const std::regex kDrawing(R"(^\$[012] {18}(\S+\.PZK)$)");
  static const std::regex kKeep(R"(^\$R  (\d+)$)");
  static const std::regex kField(R"(^\d\d[ \t] ?(.*)$)");
  const auto lines = lines_of(page);
  int keep = 0, keep_line = 0;
  std::smatch m;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    int taken = 0;
    if (std::regex_match(l, m, kKeep)) {
      EXPECT_EQ(keep, 0) << "keep-together of line " << keep_line << " left open";
      keep = std::stoi(m[1]);
      keep_line = static_cast<int>(i + 1);
      continue;
    }
    if (std::regex_match(l, m, kDrawing)) {
      EXPECT_TRUE(drawings.count(m[1])) << "drawing " << m[1] << " not in its collection";
      taken = 1;
    } else if (std::regex_match(l, m, kTemplate)) {
      const auto n = template_lines(folder, m[1]);
      EXPECT_TRUE(n.has_value()) << "template " << m[1] << " missing";
      taken = n.value_or(0);
    } else if (l.rfind("$M", 0) == 0) {
      taken = 1;
    } else if (std::regex_match(l, m, kField)) {
      fields->push_back(m[1]);
    }
    if (keep > 0 && taken > 0) {
      keep -= taken;
      EXPECT_GE(keep, 0) << "keep-together of line " << keep_line << " ends inside line " << i + 1;
    }
  }
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  const auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// ZEKCAL on the example under the given design method, then the checks above and the
// viewer's PDF (left as body.pdf in the folder).
void run_example(int16_t method, const std::vector<const char*>& headings) {
  test_support::ProgramFolderCopy folder("qw_body_pages");
  model::DesignModel m;
  model::InitAllData(m);
  ASSERT_EQ(model::ReadDataFile(m, (fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3")
                                       .string()),
            model::ReadStatus::Ok);
  m.PartialFactorMethod = method;
  m.ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {"SPTRIAL"}, folder.path()), 0);

  const fs::path dir = folder.path();
  for (const char* csv : {"壁体重量.CSV", "壁体浮力.CSV", "検討点毎の自重.CSV",
                          "検討点毎の浮力(通常).CSV", "検討点毎の自重(中詰め控除).CSV",
                          "検討点毎の浮力(中詰め控除).CSV"})
    EXPECT_TRUE(fs::exists(dir / csv)) << csv;

  // The example's tides L.W.L. and H.W.L. are on: a section drawing for the first (for
  // each when the weights differ by tide), the characteristic set's buoyancy drawing of
  // each (both residual water levels lie above the wall bottom).
  const auto bdv = drawings_of(dir / "03JIJYU.PZA");
  EXPECT_TRUE(bdv.count("BDV00.PZK"));
  const auto fdv = drawings_of(dir / "04FURYOKUA.PZA");
  EXPECT_TRUE(fdv.count("FDVA000.PZK") && fdv.count("FDVA100.PZK"));

  std::vector<std::string> fields;
  check_page(dir, dir / "03JIJYU.PDT", bdv, &fields);
  check_page(dir, dir / "04FURYOKU.PDT", fdv, &fields);

  // The superstructure (block B, a rectangle) is listed whatever the caisson's builder.
  bool superstructure = false;
  for (const auto& f : fields) superstructure = superstructure || f.find("《B:") != std::string::npos;
  EXPECT_TRUE(superstructure);

  if (!test_support::HaveTool("pdftotext") || !test_support::HaveTool("pdfinfo"))
    return;
  ASSERT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", "body.pdf"}, dir), 0);
  const std::string info = test_support::Capture("pdfinfo '" + (dir / "body.pdf").string() + "'");
  EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
  const std::string text =
      test_support::Capture("pdftotext -layout '" + (dir / "body.pdf").string() + "' -");
  for (const char* want : {"自重の算定", "浮力の算定", "各ブロックの重量、重心座標", "検討点毎の重量",
                           "各ブロックの浮力、浮心", "上部工", "(kN/m)"})
    EXPECT_NE(text.find(want), std::string::npos) << want;
  for (const char* want : headings) EXPECT_NE(text.find(want), std::string::npos) << want;
  for (const char* bad : {"がありません", "解釈できません"})
    EXPECT_EQ(text.find(bad), std::string::npos) << bad;
  // Every value the tables wrote into a field comes back from the PDF.
  static const std::regex kNumber(R"(^ *[-+]?\d+\.\d{3}$)");
  int numbers = 0;
  for (const auto& f : fields) {
    if (!std::regex_match(f, kNumber)) continue;
    ++numbers;
    EXPECT_NE(text.find(trim(f)), std::string::npos) << "value " << f << " not printed";
  }
  EXPECT_GT(numbers, 10);
}

TEST(BodyChapters, ExampleRunLeavesChaptersTablesAndDrawingsTheViewerPrints) {
  if (!test_support::HaveTool("pdftotext") || !test_support::HaveTool("pdfinfo"))
    std::printf("pdftotext / pdfinfo (poppler-utils) are not installed: no PDF checks\n");
  SCOPED_TRACE("safety factors");
  run_example(0, {"W・x", "検討点毎の慣性力"});
}

// Under the H19 partial factors the design values and inertia forces of the level-1
// earthquake come in: their tables, templates and keep-together counts in a real run.
TEST(BodyChapters, ExampleUnderH19PartialFactors) {
  SCOPED_TRACE("H19");
  run_example(1, {"検討点毎の重量(特性値)", "慣性力およびモーメント(特性値)"});
}

}  // namespace
