// The text layer of the viewer's PDF: every character that the installed templates and
// the example's report pages print comes back from pdftotext as the character written,
// never as a look-alike that shares its glyph (the radical ⼊ for 入, ‧ for ・).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

using test_support::Capture;
using test_support::HaveTool;
using test_support::ReadLines;

// The code points of a UTF-8 text beyond ASCII (ASCII has one glyph a character), blanks
// left out: a PDF's text layer holds marks, and readers space them as they see fit.
void AddWide(const std::string& text, std::set<char32_t>& into) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x7F >> n);
    for (int k = 1; k < n && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (c >= 0x80 && c != U'\u3000') into.insert(c);
    i += static_cast<std::size_t>(n);
  }
}

std::string Hex(const std::set<char32_t>& chars) {
  std::string s;
  for (char32_t c : chars) {
    char buf[16];
    std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(c));
    s += buf;
  }
  return s;
}

// The characters a template prints: its lines after the name and the count.
void AddTemplate(const fs::path& file, std::set<char32_t>& into) {
  const auto lines = ReadLines(file);
  for (std::size_t i = 2; i < lines.size(); ++i) AddWide(lines[i], into);
}

// A page line that places a template or a drawing: it names files, it prints nothing.
bool IsPlacement(const std::string& l) { return l.size() > 1 && l[0] == '$' && l[1] >= '0' && l[1] <= '9'; }

// The characters of a folder's pages (comments and placements print nothing), of its
// generated templates and of its drawings' texts.
void AddPages(const fs::path& folder, std::set<char32_t>& into) {
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".PDT") {
      for (const std::string& l : ReadLines(e.path()))
        if (!l.empty() && l[0] != '#' && !IsPlacement(l)) AddWide(l, into);
    } else if (ext == ".PFM") {
      AddTemplate(e.path(), into);
    } else if (ext == ".PZA") {
      // the text line after each text record of the drawings
      const auto lines = ReadLines(e.path());
      for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("K ", 0) == 0) AddWide(lines[i + 1], into);
    }
  }
}

class TextLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
  // What pdftotext reads from the PDF the viewer makes of the folder's pages.
  std::set<char32_t> ExportedText(const fs::path& folder) {
    const fs::path pdf = folder / "out.pdf";
    EXPECT_EQ(test_support::RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", pdf.string()}, folder),
              0);
    std::set<char32_t> got;
    AddWide(Capture("pdftotext '" + pdf.string() + "' -"), got);
    return got;
  }
  void ExpectSame(const std::set<char32_t>& written, const std::set<char32_t>& read) {
    std::set<char32_t> missing, extra;
    std::set_difference(written.begin(), written.end(), read.begin(), read.end(),
                        std::inserter(missing, missing.end()));
    std::set_difference(read.begin(), read.end(), written.begin(), written.end(),
                        std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << "written but not read back:" << Hex(missing);
    EXPECT_TRUE(extra.empty()) << "read back but never written:" << Hex(extra);
  }
};

}  // namespace

// Every installed template on one page set, its fields left empty: its own text prints.
TEST_F(TextLayer, EveryInstalledTemplateReadsBackAsWritten) {
  const test_support::ScratchFolder dir("viewer_text_templates");
  std::set<char32_t> written;
  std::vector<std::string> page = {"様式の全文", "  26   3   5   9   7   2        様式"};
  AddWide(page[0], written);
  AddWide(page[1], written);
  std::vector<fs::path> templates;
  for (const auto& e : fs::directory_iterator(test_support::ProgramFolder() / "templates"))
    if (e.path().extension() == ".PFM") templates.push_back(e.path());
  std::sort(templates.begin(), templates.end());
  ASSERT_GT(templates.size(), 10u);
  for (const fs::path& t : templates) {
    page.push_back("$0  " + t.filename().string());
    AddTemplate(t, written);
  }
  ASSERT_TRUE(plat::WriteAllLines(dir.path() / "01ALL.PDT", page));
  ExpectSame(written, ExportedText(dir.path()));
}

// The example data set calculated by ZEKCAL: its report pages as the engine wrote them.
TEST_F(TextLayer, TheExamplesReportPagesReadBackAsWritten) {
  const test_support::ProgramFolderCopy dir("viewer_text_example");
  const fs::path example = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  fs::copy_file(example, dir.path() / "VXMJKN.CAL", fs::copy_options::overwrite_existing);
  ASSERT_TRUE(plat::WriteAllLines(dir.path() / "FORMPOS.DAT", {"80", "40", "615", "808"}));
  ASSERT_TRUE(
      plat::WriteAllLines(dir.path() / "DT_PATH", {(dir.path() / "caisson_quay_wall").string()}));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, dir.path()), 0);

  std::set<char32_t> written;
  AddPages(dir.path(), written);
  // The installed templates the pages name print their own text too.
  std::set<std::string> named;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().extension() == ".PDT")
      for (const std::string& l : ReadLines(e.path()))
        if (IsPlacement(l) && l.size() > 4) {
          const std::string name = l.substr(4, l.find(' ', 4) - 4);
          if (fs::exists(dir.path() / "templates" / name)) named.insert(name);
        }
  for (const std::string& name : named) AddTemplate(dir.path() / "templates" / name, written);
  ASSERT_NE(written.count(U'入'), 0u);
  ExpectSame(written, ExportedText(dir.path()));
}
