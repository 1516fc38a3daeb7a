// The page texts of the data sets of whole runs (ZEKCAL on each, every page laid out as the
// viewer prints it, the H30 variants too): no value prints as negative zero in any page,
// drawing or table; every sheet has a body; no ratio, width or reaction line computes with
// a divisor or a width of zero or less; no relation is printed that its numbers deny; no
// partial-factor ratio stands without its verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/program_folder.h"
#include "test_support/report_runs.h"
#include "test_support/scratch.h"
#include "viewer_core/layout.h"

namespace {

namespace fs = std::filesystem;

// A '-' that is a sign (not after a digit, a bracket or a unit) before a number of zeros.
const std::regex kNegativeZero(R"((^|[ ,(=×*/\[+\-])-0\.0+(?![0-9]))");
// A division by a number of zero or less: "/ 0.000", "/ -0.324", "/-2.744".
const std::regex kNonPositiveDivisor(R"(/\s*\(?\s*(-[0-9]*\.?[0-9]+|0\.0+(?![0-9])))");
// b' = 3x from a resultant before the toe: "3×-0.324", "3.0 * -0.324" (not "1.23× -257.440").
const std::regex kWidthFromNegative(R"((^|[^0-9.])3(\.0)?\s*(×|\*)\s*-[0-9])");
// An adopted loaded width of zero or less that a load is then computed with.
const std::regex kAdoptedWidth(R"(採用載荷幅 = +(-?[0-9]+\.[0-9]+))");
// The eccentricity e = B/2 - d from a width B of zero or less.
const std::regex kHalfWidth(R"(e = B/2 - d = +(-?[0-9]+\.[0-9]+) / 2)");
// A printed relation between two numbers ("4.055  ≦  B/6 =  1.875", "1.20 ≦ 1.00").
const std::regex kRelation(
    R"((-?[0-9]+\.[0-9]+)\s*(≦|＞|≧|＜)\s*(?:B/[0-9]\s*=\s*)?(-?[0-9]+\.[0-9]+))");

// Whether the relation holds for the printed numbers (each printed rounded).
bool RelationHolds(double a, const std::string& sign, double b) {
  constexpr double kPrinted = 0.001;
  if (sign == "≦") return a <= b + kPrinted;
  if (sign == "＜") return a < b + kPrinted;
  if (sign == "＞") return a > b - kPrinted;
  return a >= b - kPrinted;  // ≧
}

// What the page, drawing and table texts of a run folder break: one line per fault.
std::vector<std::string> TextFaults(const fs::path& folder) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    if (ext != ".PDT" && ext != ".PZA" && ext != ".PZK" && ext != ".CSV") continue;
    const auto bytes = plat::ReadFileBytes(entry.path());
    if (!bytes) continue;
    const std::string text = plat::FromCp932Lossy(*bytes);
    std::size_t from = 0;
    int line_no = 0;
    while (from <= text.size()) {
      const std::size_t end = std::min(text.find('\n', from), text.size());
      std::string line = text.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ++line_no;
      if (std::regex_search(line, kNegativeZero))
        faults.push_back(entry.path().filename().string() + ":" + std::to_string(line_no) +
                         " negative zero: " + line);
      from = end + 1;
    }
  }
  return faults;
}

// What the laid-out sheets break: a sheet without a body, a line dividing by zero or less,
// a width formed from a negative resultant, a load computed with an adopted width of zero
// or less, an eccentricity from a width of zero or less, a relation its numbers deny, a
// partial-factor ratio without its verdict.
std::vector<std::string> SheetFaults(const std::vector<viewer::Sheet>& sheets,
                                     const viewer::ReportFolder& folder) {
  std::vector<std::string> faults;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    const std::string where = folder.Pages()[sheets[n].page_index].file_name + " sheet " +
                              std::to_string(n + 1) + ": ";
    bool body = false;
    bool width_not_positive = false;
    for (const viewer::SheetItem& item : sheets[n].items) {
      if (item.kind != viewer::SheetItem::Kind::Lines || item.drawing) body = true;
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        if (t.find_first_not_of(' ') != std::string::npos) body = true;
        std::smatch m;
        // A line that says its check is omitted ("…のため省略") divides nothing.
        const bool omitted = t.find("省略") != std::string::npos;
        if (!omitted &&
            (std::regex_search(t, kNonPositiveDivisor) || std::regex_search(t, kWidthFromNegative)))
          faults.push_back(where + t);
        if (std::regex_search(t, m, kAdoptedWidth)) width_not_positive = std::stod(m[1]) <= 0.0;
        if (std::regex_search(t, m, kHalfWidth) && std::stod(m[1]) <= 0.0)
          faults.push_back(where + t);
        for (auto it = std::sregex_iterator(t.begin(), t.end(), kRelation);
             it != std::sregex_iterator(); ++it)
          if (!RelationHolds(std::stod((*it)[1]), (*it)[2], std::stod((*it)[3])))
            faults.push_back(where + "false relation: " + t);
        // A ratio m·Sd/Rd printed gets its verdict (or the reason it has none).
        if (t.find("m・S") != std::string::npos && t.find("/R") != std::string::npos &&
            t.find("OK") == std::string::npos && t.find("OUT") == std::string::npos && !omitted)
          faults.push_back(where + "no verdict: " + t);
        if (width_not_positive && t.find("V / 採用載荷幅") != std::string::npos)
          faults.push_back(where + t);
      }
    }
    if (!body) faults.push_back(where + "no body");
  }
  return faults;
}

std::vector<std::string> LaidOutFaults(const fs::path& folder) {
  viewer::ReportFolder reports(folder, {folder / "templates", test_support::ProgramFolder() / "templates"});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : reports.Pages()) pages.push_back(&p.page);
  return SheetFaults(viewer::LayoutPages(pages, reports), reports);
}

class ReportPageTexts : public ::testing::TestWithParam<std::string> {};

TEST_P(ReportPageTexts, NoNegativeZeroNoEmptySheetNoDivisionByZeroOrLess) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : TextFaults(run.folder->path())) ADD_FAILURE() << f;
  for (const std::string& f : SheetFaults(run.sheets, *run.reports)) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(DataSets, ReportPageTexts,
                         ::testing::ValuesIn(test_support::ReportDataSets()),
                         [](const auto& info) { return info.param; });

// The checks themselves, on the lines the read-through found before the mends.
TEST(ReportPageTextChecks, CatchTheFaultsOfTheReadThrough) {
  test_support::ScratchFolder dir("pages_read_right_checks");
  plat::TextWriter out;
  ASSERT_TRUE(out.Open(dir.path() / "01X.PDT"));
  for (const char* l :
       {"x", "  26  12  27  12   0   0        t", "$0  9行.PFM",
        "00   b' = 3x = 3×-0.324 = 0.000 (m)", "01   p1 = 2V / b' = 2× 695.611 / 0.000 =  0.000",
        "02   耐力作用比   322.250 / -763.081 = 0.000", "03     採用載荷幅 = -2.744 (m)",
        "04   載荷重  q = V / 採用載荷幅 =    0.000", "05   扶壁 三角 -0.000",
        "06   (1.000-0.000) 11.250 / 2 - -0.324 tan(30°-0.0)",
        "07   作用  S$Sd$Z = γ$SS$Z・ΣM$SH$Z = 1.23×  -257.440 =   -316.651", "$0  4行.PFM",
        "00        作用耐力比  m・S$Sd$Z/R$Sd$Z = 1.00×  267.128 /     0.000 =  0.000  ",
        "01     e = B/2 - d =   0.000 / 2 -   7.838    =   0.000 (m)",
        "02    |e| =  4.055  ≦  B/6 =  1.875 ... OUT",
        "03    m・S$Sd$Z/R$Sd$Z = 1.20× 175.656 / 297.248 = 0.710  ≦ 1.00 ... OK",
        "$E"})
    out.WriteLine(l);
  ASSERT_TRUE(out.Commit());
  const auto text = TextFaults(dir.path());
  ASSERT_EQ(text.size(), 1u);
  EXPECT_NE(text[0].find("扶壁"), std::string::npos);
  viewer::ReportFolder reports(dir.path(), {test_support::ProgramFolder() / "templates"});
  const viewer::Page page = viewer::ParsePage(
      {"x", "  26  12  27  12   0   0        t", "$0  2行.PFM", "$1  1行.PFM", "00  a", "$E"});
  // A sheet of blank lines has no body.
  EXPECT_EQ(SheetFaults(viewer::LayoutPages({&page}, reports), reports),
            std::vector<std::string>{"01X.PDT sheet 1: no body"});
  const auto laid = LaidOutFaults(dir.path());
  // Four of the first template; the ratio by zero (its divisor, no verdict), the half of
  // a width of zero and the relation its numbers deny.
  EXPECT_EQ(laid.size(), 8u) << ::testing::PrintToString(laid);
}

}  // namespace

namespace {

// A formula line's result against its own printed terms: the spread width
// "= b0 + h×{tan(30°+θ1) + tan(30°-θ2)} = B' (m)" recomputed from b0, h and the printed
// angles; the φ of the bearing formula against the φ its factors were read with; the
// base reaction's ΣMv against the force table before it (the sum row and the rows after
// it, on the bearing and the eccentric-load pages); a sentence of omission never stands as
// the value of an "=".
const std::regex kSpreadWidth(
    R"(=\s*(-?[0-9]+\.[0-9]+)\s*\+\s*(-?[0-9]+\.[0-9]+)×[({](.*tan.*)[)}]\s*=\s*(-?[0-9]+\.[0-9]+)\s*\(m\))");
const std::regex kTangent(R"(tan\s*(\(\s*30°\s*([+\-])\s*)?([0-9]+\.?[0-9]*)°)");
const std::regex kFactorAngle(R"(支持力係数 \(φ = +([0-9.]+)°\))");
const std::regex kFormulaAngle(R"(^\s*φ = +([0-9.]+)°)");
const std::regex kBearingMv(R"(抵抗モーメント ΣMv = +(-?[0-9]+\.[0-9]+))");
const std::regex kOmittedAsValue(R"(=\s*\S*のため省略)");

bool IsNumber(const std::string& t) { return std::regex_match(t, std::regex(R"(-?[0-9]+\.[0-9]+)")); }
bool IsRule(const std::string& t) { return t.rfind("─", 0) == 0; }

std::vector<std::string> Words(const std::string& t) {
  std::vector<std::string> w;
  std::istringstream in(t);
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

std::vector<std::string> FormulaFaults(const std::vector<viewer::Sheet>& sheets,
                                       const viewer::ReportFolder& folder) {
  std::vector<std::string> faults;
  std::string factor_angle;
  bool in_table = false;  // after a force table's sum row
  double table_mv = 0.0;  // its ΣMv so far, the rows after the sum added
  std::string last_page;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    const std::string& page = folder.Pages()[sheets[n].page_index].file_name;
    if (page != last_page) in_table = false, factor_angle.clear(), last_page = page;
    const std::string where = page + " sheet " + std::to_string(n + 1) + ": ";
    for (const viewer::SheetItem& item : sheets[n].items) {
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        std::smatch m;
        if (std::regex_search(t, m, kSpreadWidth)) {
          double sum = 0.0;
          const std::string terms = m[3];
          for (std::sregex_iterator i(terms.begin(), terms.end(), kTangent), e; i != e; ++i) {
            const double a = std::stod((*i)[3]);
            const double deg = (*i)[1].matched ? ((*i)[2] == "+" ? 30.0 + a : 30.0 - a) : a;
            sum += std::tan(deg * M_PI / 180.0);
          }
          const double width = std::stod(m[1]) + std::stod(m[2]) * sum;
          if (std::fabs(width - std::stod(m[4])) > 0.005)
            faults.push_back(where + t + " (gives " + std::to_string(width) + ")");
        }
        if (std::regex_search(t, m, kFactorAngle)) factor_angle = m[1];
        if (!factor_angle.empty() && std::regex_search(t, m, kFormulaAngle)) {
          if (std::stod(m[1]) != std::stod(factor_angle))
            faults.push_back(where + t + " (factors at φ = " + factor_angle + "°)");
          factor_angle.clear();
        }
        const std::vector<std::string> w = Words(t);
        const bool row = w.size() >= 5 && t.find('=') == std::string::npos &&
                         std::all_of(w.end() - 4, w.end(), [](const std::string& s) {
                           return IsNumber(s) || IsRule(s);
                         });
        if (row && t.find("合    計") != std::string::npos) {
          in_table = true;
          table_mv = std::stod(w[w.size() - 2]);
        } else if (row && in_table && IsNumber(w[w.size() - 2])) {
          table_mv += std::stod(w[w.size() - 2]);
        }
        if (std::regex_search(t, m, kBearingMv)) {
          if (in_table && std::fabs(table_mv - std::stod(m[1])) > 0.002)
            faults.push_back(where + t + " (table " + std::to_string(table_mv) + ")");
          in_table = false;
        }
        if (std::regex_search(t, kOmittedAsValue)) faults.push_back(where + t);
      }
    }
  }
  return faults;
}

TEST_P(ReportPageTexts, FormulasGiveTheResultsPrintedBesideThem) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : FormulaFaults(run.sheets, *run.reports)) ADD_FAILURE() << f;
}

// The formula checks on the lines the read-through found, and on their mended forms.
TEST(ReportPageTextChecks, CatchFormulasThatDoNotGiveTheirResults) {
  test_support::ScratchFolder dir("pages_formulas_checks");
  plat::TextWriter out;
  ASSERT_TRUE(out.Open(dir.path() / "11SHIJI.PDT"));
  for (const char* l :
       {"x", "  26  12  27  12   0   0        t", "$0  9行.PFM",
        "00   = 12.000 +  2.000×(tan  9.6° + tan  9.6°) = 14.398 (m)",
        "01   = 12.000 +  2.000×{tan(30°+  9.6°) + tan(30°-  9.6°)} = 14.398 (m)",
        "02   支持力係数 (φ = 30.5°)   Nq =  20.00", "03     φ =  30°   Nγ =  15.00",
        "04   合    計              475.865     528.867       9084.584      2984.681",
        "05   受働抵抗 MR        ─────  ─────        -51.000    ──────",
        "06   抵抗モーメント ΣMv =   9033.584 (kN・m/m)",
        "07   F = ΣMV / ΣMH = 0.000 / -254.555 = 転倒モーメントが0.0以下のため省略", "$E"})
    out.WriteLine(l);
  ASSERT_TRUE(out.Commit());
  const auto faults = [&] {
    viewer::ReportFolder reports(dir.path(), {test_support::ProgramFolder() / "templates"});
    std::vector<const viewer::Page*> pages;
    for (const auto& p : reports.Pages()) pages.push_back(&p.page);
    return FormulaFaults(viewer::LayoutPages(pages, reports), reports);
  };
  auto got = faults();
  ASSERT_EQ(got.size(), 3u) << ::testing::PrintToString(got);
  EXPECT_NE(got[0].find("(gives 12.67"), std::string::npos) << got[0];
  EXPECT_NE(got[1].find("φ =  30°"), std::string::npos) << got[1];
  EXPECT_NE(got[2].find("のため省略"), std::string::npos) << got[2];
  // Without its passive row the table sums to 9084.584, not the ΣMv printed.
  ASSERT_TRUE(out.Open(dir.path() / "11SHIJI.PDT"));
  for (const char* l : {"x", "  26  12  27  12   0   0        t", "$0  2行.PFM",
                        "00   合    計              475.865     528.867       9084.584      2984.681",
                        "01   抵抗モーメント ΣMv =   9033.584 (kN・m/m)", "$E"})
    out.WriteLine(l);
  ASSERT_TRUE(out.Commit());
  got = faults();
  ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
  EXPECT_NE(got[0].find("table 9084.584"), std::string::npos) << got[0];
}

}  // namespace
