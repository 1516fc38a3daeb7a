// The read-through of the bench sets and their H30 variants for two things every page
// owes its reader: a negative term of a formula stands in parentheses ("11.250 / 2 -
// (-0.206)", never "11.250 / 2 -  -0.206") in every page, drawing and table; and a heading
// stays with what it heads: no sheet ends with a heading whose section begins on the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/report_runs.h"
#include "test_support/scratch.h"
#include "viewer_core/layout.h"

namespace {

namespace fs = std::filesystem;

// A negative number right after an operator, blanks between or not: "- -0.206",
// "+-0.200", "× -254.555", "*-1.0", "/ -8.089".
const std::regex kBareNegativeTerm(R"((?:[-+*/]|×)\s*-[0-9])");

// Every line of the run's pages, drawings and tables with such a term.
std::vector<std::string> BareTerms(const fs::path& folder) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (ext != ".PDT" && ext != ".PZA" && ext != ".PZK" && ext != ".CSV") continue;
    const auto bytes = plat::ReadFileBytes(entry.path());
    if (!bytes) continue;
    const std::string text = plat::FromCp932Lossy(*bytes);
    int line_no = 0;
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      std::string line = text.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ++line_no;
      if (std::regex_search(line, kBareNegativeTerm))
        faults.push_back(entry.path().filename().string() + ":" + std::to_string(line_no) + ": " +
                         line);
      from = end + 1;
    }
  }
  std::sort(faults.begin(), faults.end());
  return faults;
}

// What prints nothing: blank template lines without a drawing, note or rule.
bool Blank(const viewer::SheetItem& item) {
  if (item.kind != viewer::SheetItem::Kind::Lines || item.drawing || item.missing_note ||
      !item.missing_drawing.empty() || item.rule_after)
    return false;
  for (const viewer::FilledLine& line : item.lines)
    if (line.rule_below || line.text.find_first_not_of(' ') != std::string::npos) return false;
  return true;
}

// The sheets whose last printed item is a heading while their page goes on on the next
// sheet: the heading stands at the foot, its section on the next sheet.
std::vector<std::string> HeadingsAtTheFoot(const std::vector<viewer::Sheet>& sheets,
                                           const std::vector<std::string>& page_files) {
  std::vector<std::string> faults;
  for (std::size_t n = 0; n + 1 < sheets.size(); ++n) {
    if (sheets[n + 1].page_index != sheets[n].page_index) continue;
    const auto& items = sheets[n].items;
    auto last = std::find_if_not(items.rbegin(), items.rend(), Blank);
    if (last == items.rend() || last->kind != viewer::SheetItem::Kind::Heading) continue;
    const std::size_t page = static_cast<std::size_t>(sheets[n].page_index);
    faults.push_back((page < page_files.size() ? page_files[page] : std::string("?")) + " sheet " +
                     std::to_string(n + 1) + ": \"" + last->heading +
                     "\" at the foot, its section on the next sheet");
  }
  return faults;
}

class ReadThrough : public ::testing::TestWithParam<std::string> {};

TEST_P(ReadThrough, NegativeTermsStandInParentheses) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  const auto faults = BareTerms(run.folder->path());
  for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " lines";
}

TEST_P(ReadThrough, NoHeadingStandsAloneAtASheetsFoot) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : HeadingsAtTheFoot(run.sheets, run.page_files)) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(DataSets, ReadThrough, ::testing::ValuesIn(test_support::BenchDataSets()),
                         [](const auto& info) { return info.param; });

// The checks on the lines the read-through found before the mends, and on their mended
// forms: each finds the one and passes the other.
TEST(ReadThroughChecks, FindTheBareTermsAndPassTheParenthesised) {
  test_support::ScratchFolder dir("terms_headings_checks");
  auto write = [&](const char* file, std::initializer_list<const char*> lines) {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(dir.path() / file));
    for (const char* l : lines) out.WriteLine(l);
    ASSERT_TRUE(out.Commit());
  };
  write("07SHOUSA.PDT", {"x", "  26  12  27  12   0   0        t", "$0  4行.PFM",
                         "02     e = B/2 - d =  11.250 / 2 -  -0.206    =   5.831 (m)",
                         "02     e = B/2 - d =  11.250 / 2 - (-0.206)    =   5.831 (m)",
                         "02     作用 γ$Sa$Z・M$SH$Z = 1.00×-254.555 = -254.555 (kN・m/m)",
                         "03     ΣM$SV$Z = -1.000   ΣM$SH$Z = -2.000 (kN・m/m)", "$E"});
  write("壁体浮力.CSV", {"kntwtl=1.00×(0.300--0.200)+-0.200= +0.300m",
                         "kntwtl=1.00×(0.300-(-0.200))+(-0.200)= +0.300m", "-1.000000,-2.000000"});
  write("各ケースの外力.CSV", {", q   = ∑V/2b' = 343.723/-8.089 = 0.000 (kN/m2)",
                               ", qd  = γq・q = 1.000 * -2.000 = -2.000 (kN/m2)"});
  write("12KEKA.PZA",
        {"KEKKA001.PZK", "46  10", "K  -10  -20   50   50 0 2", "ΣH=552.517-43.301", "$E"});
  const std::vector<std::string> want = {
      "07SHOUSA.PDT:4: 02     e = B/2 - d =  11.250 / 2 -  -0.206    =   5.831 (m)",
      "07SHOUSA.PDT:6: 02     作用 γ$Sa$Z・M$SH$Z = 1.00×-254.555 = -254.555 (kN・m/m)",
      "各ケースの外力.CSV:1: , q   = ∑V/2b' = 343.723/-8.089 = 0.000 (kN/m2)",
      "各ケースの外力.CSV:2: , qd  = γq・q = 1.000 * -2.000 = -2.000 (kN/m2)",
      "壁体浮力.CSV:1: kntwtl=1.00×(0.300--0.200)+-0.200= +0.300m"};
  EXPECT_EQ(BareTerms(dir.path()), want);
}

TEST(ReadThroughChecks, FindTheHeadingLeftAtTheFoot) {
  using Kind = viewer::SheetItem::Kind;
  auto heading = [](const char* text) {
    viewer::SheetItem h;
    h.kind = Kind::Heading;
    h.heading = text;
    return h;
  };
  auto lines = [](const char* text) {
    viewer::SheetItem l;
    l.lines.push_back({text, false});
    return l;
  };
  // Sheet 1 ends with a heading and its blank line, the page going on on sheet 2: found.
  // Sheet 2 ends with a heading that closes its page: nothing follows it anywhere, not a
  // heading away from its section. Sheet 3 ends with its section's row.
  std::vector<viewer::Sheet> sheets(4);
  sheets[0].items = {lines("a"), heading("1.6 検討点毎の摩擦係数"), lines("   ")};
  sheets[1].items = {lines("Sec.1"), heading("1.7 部分係数")};
  sheets[2].page_index = 1;
  sheets[2].items = {heading("2.1 節"), lines("x")};
  sheets[3].page_index = 1;
  sheets[3].items = {lines("y")};
  EXPECT_EQ(HeadingsAtTheFoot(sheets, {"00SKJKN.PDT", "01DOATSU.PDT"}),
            std::vector<std::string>{
                "00SKJKN.PDT sheet 1: \"1.6 検討点毎の摩擦係数\" at the foot, its section on "
                "the next sheet"});
}

}  // namespace
