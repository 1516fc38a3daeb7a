// The page texts of the data sets of whole runs (ZEKCAL on each, every page laid out as the
// viewer prints it, the H30 variants too): no value prints as negative zero in any page,
// drawing or table; every sheet has a body; no ratio, width or reaction line computes with
// a divisor or a width of zero or less; no relation is printed that its numbers deny; no
// partial-factor ratio stands without its verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/testing/data_sets.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/example_run.h"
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
                         ::testing::ValuesIn(test_support::BenchDataSets()),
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
// angles; the φ of the bearing formula against the φ its factors were read with, and a
// word of why where that is less than the adopted φ; the base reaction's ΣMv against the
// force table before it (the sum row and the rows after it, on the bearing and the
// eccentric-load pages); a sentence of omission never stands as the value of an "=";
// a bearing capacity "q = ..." recomputed from its printed terms; the apparent seismic
// coefficient k' from the terms of its row by the formula printed above them; the load
// inclination i = H/V against the forces it names (the table's, after the conversion for
// an inclined plane, with the anchor's components where it names them); the resultant's
// inclination θ = tan-1(H/V) likewise against the force table of its page, and the angle
// printed below it against tan-1 of its printed terms.
const std::regex kSpreadWidth(
    R"(=\s*(-?[0-9]+\.[0-9]+)\s*\+\s*(-?[0-9]+\.[0-9]+)×[({](.*tan.*)[)}]\s*=\s*(-?[0-9]+\.[0-9]+)\s*\(m\))");
const std::regex kTangent(R"(tan\s*(\(\s*30°\s*([+\-])\s*)?([0-9]+\.?[0-9]*)°)");
const std::regex kFactorAngle(R"(支持力係数 \(φ = +([0-9.]+)°\))");
const std::regex kFormulaAngle(R"(^\s*φ = +([0-9.]+)°)");
const std::regex kBearingMv(R"(抵抗モーメント ΣMv = +(-?[0-9]+\.[0-9]+))");
const std::regex kOmittedAsValue(R"(=\s*\S*のため省略)");
const std::regex kAdoptedPhi(R"(内部摩擦角\s+φ = +([0-9.]+)°)");
const std::regex kCapacity(R"(^\s*q = (.*)$)");
const std::regex kResult(R"(^\s*= +(-?[0-9]+\.[0-9]+) \()");
const std::regex kKPrimeTerms(
    R"(R\.W\.L\.以上の Σγh = +(-?[0-9.]+)\s+Σγsat・h = +(-?[0-9.]+)\s+w = +(-?[0-9.]+)\s+γsat・h = +(-?[0-9.]+))");
const std::regex kKPrime(
    R"(Σ\(γsat-10\)・h = +(-?[0-9.]+)\s+\(γsat-10\)・h = +(-?[0-9.]+)\s+k = +([0-9.]+)\s+k' = +([0-9.]+))");
const std::regex kConverted(R"(^\s*([VH])  = (Vv - Hv|Hh \+ Vh) .*=\s+(-?[0-9]+\.[0-9]+)\s*$)");
const std::regex kInclination(R"(i = (.+?) = +(-?[0-9.]+) / +(-?[0-9.]+) = +(-?[0-9.]+))");
const std::regex kResultantAngle(
    R"(θ = tan\$U-1\$Z(.+?) = tan\$U-1\$Z\(\s*(-?[0-9.]+) / +(-?[0-9.]+)\))");
const std::regex kAngleResult(R"(^\s*= +(-?[0-9]+\.[0-9])°)");

// The value of a printed arithmetic expression (numbers, + - × / and the brackets ( ) { }),
// NaN where it does not read as one.
class Expression {
 public:
  explicit Expression(std::string text) : t_(std::move(text)) {}
  double Value() {
    const double v = Sum();
    Blank();
    return i_ == t_.size() ? v : std::nan("");
  }

 private:
  void Blank() {
    while (i_ < t_.size() && t_[i_] == ' ') ++i_;
  }
  bool Eat(const std::string& s) {
    Blank();
    if (t_.compare(i_, s.size(), s) != 0) return false;
    i_ += s.size();
    return true;
  }
  double Sum() {
    double v = Product();
    for (;;) {
      if (Eat("+"))
        v += Product();
      else if (Eat("-"))
        v -= Product();
      else
        return v;
    }
  }
  double Product() {
    double v = Factor();
    for (;;) {
      if (Eat("×"))
        v *= Factor();
      else if (Eat("/"))
        v /= Factor();
      else
        return v;
    }
  }
  double Factor() {
    if (Eat("-")) return -Factor();
    for (const auto& [open, close] : {std::pair{"(", ")"}, std::pair{"{", "}"}})
      if (Eat(open)) {
        const double v = Sum();
        return Eat(close) ? v : std::nan("");
      }
    Blank();
    std::size_t n = 0;
    while (i_ + n < t_.size() &&
           (std::isdigit(static_cast<unsigned char>(t_[i_ + n])) || t_[i_ + n] == '.'))
      ++n;
    if (n == 0) return std::nan("");
    const double v = std::stod(t_.substr(i_, n));
    i_ += n;
    return v;
  }
  std::string t_;
  std::size_t i_ = 0;
};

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
  double adopted_phi = 0.0;
  bool why_due = false;            // factors read at less than the adopted φ: a word of why next
  std::string capacity;            // a capacity formula read so far
  int capacity_lines = 0;          // its lines (0: none being read)
  std::vector<double> kprime;      // the terms of a k' row (first line)
  bool kprime_with_above = false;  // the formula printed above them takes the Σγh above R.W.L.
  double table_v = 0.0, table_h = 0.0, anchor_v = 0.0, anchor_h = 0.0;
  bool table_on_page = false;  // a force table's sum row printed on this page
  std::string angle;           // a θ line whose result is next, with its tan-1 in degrees
  double angle_deg = 0.0;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    const std::string& page = folder.Pages()[sheets[n].page_index].file_name;
    if (page != last_page) {
      in_table = false, factor_angle.clear(), last_page = page;
      adopted_phi = 0.0, why_due = false, capacity_lines = 0, kprime.clear();
      table_on_page = false, angle.clear();
    }
    const std::string where = page + " sheet " + std::to_string(n + 1) + ": ";
    for (const viewer::SheetItem& item : sheets[n].items) {
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        std::smatch m;
        if (why_due && !std::regex_search(t, kFactorAngle)) {
          if (t.find("40°を超える") == std::string::npos)
            faults.push_back(where + "no word why the factors are read at less than φ = " +
                             std::to_string(adopted_phi) + ": " + t);
          why_due = false;
        }
        if (std::regex_search(t, m, kAdoptedPhi)) adopted_phi = std::stod(m[1]);
        if (std::regex_search(t, m, kFactorAngle) && std::stod(m[1]) < adopted_phi - 0.05)
          why_due = true;
        // q = ... over up to three lines, then "= result (".
        if (capacity_lines > 0 && std::regex_search(t, m, kResult)) {
          const double q = Expression(capacity).Value(), printed = std::stod(m[1]);
          if (!(std::fabs(q - printed) <= 0.005 + 1e-6 * std::fabs(printed)))
            faults.push_back(where + "q = " + capacity + " = " + m[1].str() + " (gives " +
                             std::to_string(q) + ")");
          capacity_lines = 0;
        } else if (capacity_lines > 0 && ++capacity_lines <= 3 &&
                   t.find_first_not_of(' ') != std::string::npos) {
          capacity += " " + t;
        } else {
          capacity_lines = 0;
        }
        if (std::regex_search(t, m, kCapacity)) capacity = m[1], capacity_lines = 1;
        // The apparent seismic coefficient by the formula printed above its rows.
        if (t.find("2・(Σγh + Σγsat・h + w) + γsat・h") != std::string::npos)
          kprime_with_above = true;
        if (t.find("2・(Σγsat・h + w) + γsat・h") != std::string::npos) kprime_with_above = false;
        if (std::regex_search(t, m, kKPrimeTerms)) {
          kprime = {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
        } else if (kprime.size() == 4 && std::regex_search(t, m, kKPrime)) {
          const double above = kprime_with_above ? kprime[0] : 0.0;
          const double k = (2.0 * (above + kprime[1] + kprime[2]) + kprime[3]) /
                           (2.0 * (above + std::stod(m[1]) + kprime[2]) + std::stod(m[2])) *
                           std::stod(m[3]);
          if (std::fabs(k - std::stod(m[4])) > 0.001)
            faults.push_back(where + t + " (its formula gives k' = " + std::to_string(k) + ")");
          kprime.clear();
        }
        // The forces the load inclination divides.
        if (std::regex_search(t, m, kConverted))
          (m[1] == "V" ? table_v : table_h) = std::stod(m[3]);
        if (t.find("アンカー張力") != std::string::npos) {
          const std::vector<std::string> w = Words(t);
          if (w.size() >= 3 && IsNumber(w[1]) && IsNumber(w[2]))
            anchor_v = std::stod(w[1]), anchor_h = std::stod(w[2]);
        }
        if (std::regex_search(t, m, kInclination)) {
          const std::string names = m[1];
          const double h = table_h - (names.find("T$SH$Z") != std::string::npos ? anchor_h : 0.0);
          const double v = table_v + (names.find("T$SV$Z") != std::string::npos ? anchor_v : 0.0);
          if (std::fabs(std::stod(m[2]) - h) > 0.002 || std::fabs(std::stod(m[3]) - v) > 0.002)
            faults.push_back(where + t + " (" + names + " = " + std::to_string(h) + " / " +
                             std::to_string(v) + ")");
        }
        if (!angle.empty() && std::regex_search(t, m, kAngleResult)) {
          if (std::fabs(std::stod(m[1]) - angle_deg) > 0.0501)
            faults.push_back(where + angle + " = " + m[1].str() + "° (gives " +
                             std::to_string(angle_deg) + "°)");
          angle.clear();
        } else if (!angle.empty() && t.find_first_not_of(' ') != std::string::npos) {
          angle.clear();
        }
        if (std::regex_search(t, m, kResultantAngle)) {
          const std::string names = m[1];
          const double h = std::stod(m[2]), v = std::stod(m[3]);
          angle = t, angle_deg = std::atan(h / v) * 180.0 / M_PI;
          const double th = table_h - (names.find("T$SH$Z") != std::string::npos ? anchor_h : 0.0);
          const double tv = table_v + (names.find("T$SV$Z") != std::string::npos ? anchor_v : 0.0);
          if (table_on_page && (std::fabs(h - th) > 0.002 || std::fabs(v - tv) > 0.002))
            faults.push_back(where + t + " (" + names + " = " + std::to_string(th) + " / " +
                             std::to_string(tv) + ")");
        }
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
          table_v = std::stod(w[w.size() - 4]), table_h = std::stod(w[w.size() - 3]);
          anchor_v = anchor_h = 0.0;
          table_on_page = true;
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

// The resultant's inclination where the reaction takes the anchor in: H - TH = 51.758 -
// 43.301 = 8.457, V + TV = 700.904 + 25.000 = 725.904, tan-1(8.457 / 725.904) = 0.67°.
// The read-through's "(H/V)" over them and an angle its terms do not give are faults.
TEST(ReportPageTextChecks, CatchInclinationsThatDoNotNameOrGiveTheirAngles) {
  test_support::ScratchFolder dir("pages_inclination_checks");
  plat::TextWriter out;
  ASSERT_TRUE(out.Open(dir.path() / "11SHIJI.PDT"));
  for (const char* l :
       {"x", "  26  12  27  12   0   0        t", "$0  9行.PFM",
        "00    合    計              700.904      51.758        1570.433         260.140",
        "01    アンカー張力           25.000      43.301         250.000         497.962",
        "02      θ = tan$U-1$Z(H/V) = tan$U-1$Z(    8.457 /   725.904)", "03        =   0.7°",
        "04      θ = tan$U-1$Z{(H - T$SH$Z)/(V + T$SV$Z)} = tan$U-1$Z(    8.457 /   725.904)",
        "05        =   0.7°",
        "06      θ = tan$U-1$Z{(H - T$SH$Z)/(V + T$SV$Z)} = tan$U-1$Z(    8.457 /   725.904)",
        "07        =   3.1°", "$E"})
    out.WriteLine(l);
  ASSERT_TRUE(out.Commit());
  viewer::ReportFolder reports(dir.path(), {test_support::ProgramFolder() / "templates"});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : reports.Pages()) pages.push_back(&p.page);
  const auto got = FormulaFaults(viewer::LayoutPages(pages, reports), reports);
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  EXPECT_NE(got[0].find("(H/V) = 51.758000 / 700.904000"), std::string::npos) << got[0];
  EXPECT_NE(got[1].find("= 3.1° (gives 0.667"), std::string::npos) << got[1];
}

}  // namespace

namespace {

// What reads as a check met or failed that was not made, or as a bare verdict on a
// reaction the closing box warns of:
// - 12KEKA's table: beside an action of zero or less (ΣH or γaΣH, ΣMH or γaΣMH) the ratio
//   cell is "----"; under H30 no ratio cell holds a number of zero or less (no resistance
//   or a negative one: "OUT");
// - 11SHIJI: a reaction on a resultant behind the heel (x > B in "e = B/2 - x") has the
//   closing box's warning beside it and every verdict after it marked "※"; no other
//   verdict is;
// - 各ケースの外力(H30港湾).CSV: no m･Sd/Rd cell holds a number of zero or less.
const std::regex kSummarySums(
    R"(ΣV=(-?[0-9.]+)\s+(?:γaΣH|ΣH)=(-?[0-9.]+)\s+ΣMV=(-?[0-9.]+)\s+(?:γaΣMH|ΣMH)=(-?[0-9.]+))");
const std::regex kReactionPlace(R"(e\s+= B/2 - x = +(-?[0-9.]+) / 2 - +(-?[0-9.]+) = )");
const std::regex kVerdict(R"(\.{3,}\s*(OK|OUT)((?:※)?))");  // ※ is three bytes
const char* const kBehindHeelWarning = "偏心位置が底面幅より後に位置する結果となりました。";

std::string Trimmed(const std::string& t) {
  const auto a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

std::vector<std::string> SummaryFaults(const std::vector<viewer::Sheet>& sheets) {
  std::vector<std::string> faults;
  for (const viewer::Sheet& sheet : sheets)
    for (const viewer::SheetItem& item : sheet.items) {
      const viewer::Drawing* d = item.drawing;
      if (!d || d->name.rfind("KEKKA", 0) != 0 || d->name.size() < 8) continue;
      const bool h30 = d->name[7] == '2';
      std::map<int, std::vector<std::pair<int, std::string>>> rows;  // by y: (x, text)
      for (const viewer::DrawingRecord& r : d->records)
        if (const auto* t = std::get_if<viewer::TextRec>(&r)) rows[t->y].push_back({t->x, t->text});
      for (auto& [y, texts] : rows) {
        std::sort(texts.begin(), texts.end());
        std::smatch m;
        const auto sums = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
          return std::regex_search(t.second, m, kSummarySums);
        });
        if (sums == texts.end()) continue;
        std::regex_search(sums->second, m, kSummarySums);
        const double actions[2] = {std::stod(m[2]), std::stod(m[4])};
        std::vector<std::string> cells;
        for (const auto& [x, t] : texts)
          if (x > 3700) cells.push_back(Trimmed(t));
        if (cells.size() != 2) {
          faults.push_back(d->name + ": no two ratio cells beside " + sums->second);
          continue;
        }
        for (int c = 0; c < 2; ++c) {
          const bool number = IsNumber(cells[c]);
          if (actions[c] <= 0.0 && cells[c] != "----")
            faults.push_back(d->name + ": " + cells[c] +
                             " beside an action of zero or less: " + sums->second);
          else if (h30 && number && std::stod(cells[c]) <= 0.0)
            faults.push_back(d->name + ": ratio " + cells[c] + " reads as met: " + sums->second);
        }
      }
    }
  return faults;
}

std::vector<std::string> VerdictFaults(const std::vector<viewer::Sheet>& sheets,
                                       const viewer::ReportFolder& folder) {
  std::vector<std::string> faults;
  int place = -1;  // of the last reaction: -1 not printed on the page, 0 on the base, 1 behind
  bool warned = false;
  std::string last_page;
  for (std::size_t n = 0; n < sheets.size(); ++n) {
    const std::string& page = folder.Pages()[sheets[n].page_index].file_name;
    if (page != last_page) place = -1, warned = false, last_page = page;
    const std::string where = page + " sheet " + std::to_string(n + 1) + ": ";
    for (const viewer::SheetItem& item : sheets[n].items)
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        std::smatch m;
        if (std::regex_search(t, m, kReactionPlace)) {
          place = std::stod(m[2]) > std::stod(m[1]) + 0.0005 ? 1 : 0;
          warned = false;
        }
        if (t.find(kBehindHeelWarning) != std::string::npos) {
          warned = true;
          if (place == 0) faults.push_back(where + "a warning without a resultant behind the heel");
        }
        if (!std::regex_search(t, m, kVerdict)) continue;
        if (place == 1 && (!warned || m[2] != "※"))
          faults.push_back(where + "bare verdict on a resultant behind the heel: " + t);
        else if (place != 1 && m[2] == "※")
          faults.push_back(where + "marked verdict without a resultant behind the heel: " + t);
      }
  }
  return faults;
}

std::vector<std::string> CsvFaults(const fs::path& folder) {
  std::vector<std::string> faults;
  const fs::path csv = folder / "各ケースの外力(H30港湾).CSV";
  if (!fs::exists(csv)) return faults;
  std::vector<std::size_t> ratio_columns;
  for (const std::string& line : plat::ReadAllLines(csv).value_or(std::vector<std::string>{})) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string c; std::getline(in, c, ',');) cells.push_back(c);
    if (line.rfind(",,,ph,", 0) == 0) {
      ratio_columns.clear();
      for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == "m･Sd/Rd") ratio_columns.push_back(i);
      continue;
    }
    for (std::size_t i : ratio_columns)
      if (i < cells.size() && IsNumber(cells[i]) && std::stod(cells[i]) <= 0.0)
        faults.push_back(csv.filename().string() + ": ratio " + cells[i] +
                         " reads as met: " + line);
  }
  return faults;
}

// The explanation of the bearing page names each formula its capacities are computed
// with: every formula head of a sandy or clay capacity ("  支持力  q = γR×{... (Nq-1)} ...")
// has an explanation line of its kind with the same factor (1/F, γR, 1/mB) and, for sand,
// the same Nq term.
std::vector<std::string> ExplanationFaults(const std::vector<viewer::Sheet>& sheets,
                                           const viewer::ReportFolder& folder) {
  struct Formula {
    bool head;
    std::string key, text;
  };
  std::map<std::string, std::vector<Formula>> pages;
  for (const viewer::Sheet& sheet : sheets)
    for (const viewer::SheetItem& item : sheet.items)
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        const bool sand = t.find("N$Sγ$Z") != std::string::npos;
        const bool clay = t.find("c$S0$Z) + γD") != std::string::npos;
        std::size_t at = t.find("q$Sa$Z = ");
        if (at == std::string::npos) at = t.find("q = ");
        if (!(sand || clay) || at == std::string::npos) continue;
        const std::size_t eq = t.find("= ", at) + 2, times = t.find("×", eq);
        if (times == std::string::npos) continue;
        std::string key = (sand ? "sand " : "clay ") + t.substr(eq, times - eq);
        if (sand) key += t.find("(N$Sq$Z-1)") != std::string::npos ? " (Nq-1)" : " Nq";
        const bool head = t.rfind("  許容支持力  q", 0) == 0 || t.rfind("  支持力  q", 0) == 0;
        pages[folder.Pages()[sheet.page_index].file_name].push_back({head, key, t});
      }
  std::vector<std::string> faults;
  for (const auto& [page, formulas] : pages)
    for (const Formula& f : formulas) {
      if (!f.head) continue;
      const bool explained = std::any_of(formulas.begin(), formulas.end(), [&](const Formula& e) {
        return !e.head && e.key == f.key;
      });
      if (!explained) faults.push_back(page + ": no explanation of " + f.key + ": " + f.text);
    }
  return faults;
}

TEST_P(ReportPageTexts, ExplanationsNameTheFormulasComputedWith) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  std::set<std::string> seen;  // each fault once, not for every case
  for (const std::string& f : ExplanationFaults(run.sheets, *run.reports))
    if (seen.insert(f.substr(0, f.find(": ", f.find(": ") + 2))).second) ADD_FAILURE() << f;
}

TEST_P(ReportPageTexts, NoListReadsAsMetWhatWasNotAndNoBareVerdictBehindTheHeel) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : SummaryFaults(run.sheets)) ADD_FAILURE() << f;
  for (const std::string& f : VerdictFaults(run.sheets, *run.reports)) ADD_FAILURE() << f;
  for (const std::string& f : CsvFaults(run.folder->path())) ADD_FAILURE() << f;
}

}  // namespace

namespace {

// The rules on the lines the read-through found before the mends, and on their mended forms.
TEST(ReportPageTextChecks, CatchListsVerdictsAndFormulasThatReadWrong) {
  test_support::ScratchFolder dir("pages_lists_checks");
  auto write = [&](const fs::path& file, std::initializer_list<const char*> lines) {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(dir.path() / file));
    for (const char* l : lines) out.WriteLine(l);
    ASSERT_TRUE(out.Commit());
  };
  const char* head = "  26  12  27  12   0   0        t";
  write("11SHIJI.PDT",
        {"x", head, "$0  9行.PFM",
         "00    偏心量        e   = B/2 - x = 11.250 / 2 - 15.426 = -9.801 (m)",
         "01    p$S1$Z =   47.122 (kN/m$U2$Z)  ≦  許容端趾圧 =  400.000 (kN/m$U2$Z)  ... OK",
         "02      q = 0.66×(0.000× 0.000×10.064 + 5.52× 25.000) + 10.000× 0.500",
         "03        =  214.090 (kN/m$U2$Z)", "04    採用する内部摩擦角  φ = 41.8°",
         "05    支持力係数 (φ = 40.0°)   N$Sq$Z =  64.20   N$Sγ$Z =  93.69",
         "06    許容支持力  q$Sa$Z = 1/F×{βγ'B'N$Sγ$Z + γ$S1$ZD$S1$Z(N$Sq$Z-1)} + γ$S2$ZD$S2$Z",
         "07    * 砂質土地盤: 許容支持力 q$Sa$Z = 1/F×(βγ'B'N$Sγ$Z + γ$S1$ZD$S1$ZN$Sq$Z) + "
         "γ$S2$ZD$S2$Z *",
         "08    偏心量        e   = B/2 - x = 11.250 / 2 -  4.000 =  1.625 (m)", "$E"});
  write("01DOATSU.PDT",
        {"x", head, "$0  6行.PFM", "00          2・(Σγsat・h + w) + γsat・h",
         "01  R.W.L.以上の Σγh =  84.600   Σγsat・h =   0.000   w =  10.500   γsat・h = 206.000",
         "02  Σ(γsat-10)・h =   0.000   (γsat-10)・h = 103.000   k = 0.150   k' = 0.203",
         "03  2・(Σγh + Σγsat・h + w) + γsat・h",
         "04  R.W.L.以上の Σγh =  84.600   Σγsat・h =   0.000   w =  10.500   γsat・h = 206.000",
         "05  Σ(γsat-10)・h =   0.000   (γsat-10)・h = 103.000   k = 0.150   k' = 0.203", "$E"});
  write("09HENSIN.PDT",
        {"x", head, "$0  9行.PFM",
         "00    合    計              700.904      51.758        1570.433         260.140",
         "01    アンカー張力           25.000      43.301         250.000         497.962",
         "02     V  = Vv - Hv  =    700.237 -     2.258  =    697.979",
         "03     H  = Hh + Vh  =     51.709 +    30.573  =     82.282",
         "04      i = H/V = 38.981 / 722.979 =  0.053",
         "05      i = (H - T$SH$Z)/(V + T$SV$Z) = 38.981 / 722.979 =  0.053", "$E"});
  viewer::ReportFolder reports(dir.path(), {test_support::ProgramFolder() / "templates"});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : reports.Pages()) pages.push_back(&p.page);
  const std::vector<viewer::Sheet> sheets = viewer::LayoutPages(pages, reports);
  // The bare verdict on the resultant behind the heel; the reaction on the base after it
  // has no warning to carry.
  auto verdicts = VerdictFaults(sheets, reports);
  ASSERT_EQ(verdicts.size(), 1u) << ::testing::PrintToString(verdicts);
  EXPECT_NE(verdicts[0].find("bare verdict"), std::string::npos);
  // The clay capacity divided by γR (its terms give 96.080), φ without a word why, k' by a
  // formula without the Σγh above the R.W.L. (0.275), i = H/V of H - TH and V + TV.
  // (The pages in the viewer's order: 01DOATSU, 09HENSIN, 11SHIJI.)
  auto formulas = FormulaFaults(sheets, reports);
  ASSERT_EQ(formulas.size(), 4u) << ::testing::PrintToString(formulas);
  EXPECT_NE(formulas[0].find("k' = 0.2745"), std::string::npos) << formulas[0];
  EXPECT_NE(formulas[1].find("i = H/V"), std::string::npos) << formulas[1];
  EXPECT_NE(formulas[2].find("(gives 96.080"), std::string::npos) << formulas[2];
  EXPECT_NE(formulas[3].find("no word why"), std::string::npos) << formulas[3];
  // The head with (Nq-1) against an explanation with Nq.
  auto explained = ExplanationFaults(sheets, reports);
  ASSERT_EQ(explained.size(), 1u) << ::testing::PrintToString(explained);
  EXPECT_NE(explained[0].find("sand 1/F (Nq-1)"), std::string::npos);

  // 12KEKA: 0.000 beside an overturning moment below zero, under H30 also a 0.000 ratio
  // with a moment above it; the mended row has "----" and "OUT".
  write("12KEKA.PDT", {"x", head, "$N0 結果一覧表", "$1                  KEKKA002.PZK", "$E"});
  write("12KEKA.PZA", {"KEKKA002.PZK",
                       "46  65",
                       "K   10 2275   75   75 0 2",
                       "  ΣV=0.000  ΣH=60.932  ΣMV=0.000  ΣMH=-254.555  f=0.000",
                       "K 3755 2275   75   75 0 2",
                       "   OUT",
                       "K 4000 2275   75   75 0 2",
                       " 0.000",
                       "K   10 2370   75   75 0 2",
                       "  ΣV=0.000  ΣH=60.932  ΣMV=0.000  ΣMH=-254.555  f=0.000",
                       "K 3755 2370   75   75 0 2",
                       "   OUT",
                       "K 4000 2370   75   75 0 2",
                       "  ----",
                       "K   10 2465   75   75 0 2",
                       "  ΣV=10.000  ΣH=60.932  ΣMV=10.000  ΣMH=254.555  f=0.000",
                       "K 3755 2465   75   75 0 2",
                       " 0.000",
                       "K 4000 2465   75   75 0 2",
                       " 0.500",
                       "$E"});
  fs::remove(dir.path() / "11SHIJI.PDT");
  fs::remove(dir.path() / "01DOATSU.PDT");
  fs::remove(dir.path() / "09HENSIN.PDT");
  viewer::ReportFolder keka(dir.path(), {test_support::ProgramFolder() / "templates"});
  std::vector<const viewer::Page*> keka_pages;
  for (const auto& p : keka.Pages()) keka_pages.push_back(&p.page);
  const auto lists = SummaryFaults(viewer::LayoutPages(keka_pages, keka));
  ASSERT_EQ(lists.size(), 2u) << ::testing::PrintToString(lists);
  EXPECT_NE(lists[0].find("0.000 beside an action of zero or less"), std::string::npos);
  EXPECT_NE(lists[1].find("ratio 0.000 reads as met"), std::string::npos);
}

// Two variants a user can choose beside the data sets: the example with φ above 40°
// (N = 60: φ = √(12×60) + 15 = 41.8°), and the L-shaped block of lblock1 on the port
// standard with the safety factors, whose resultants lie behind the heel.
std::unique_ptr<model::DesignModel> Variant(const std::string& name) {
  auto m =
      model::fixtures::MakeDataSet(name == "example_phi42" ? "example" : "lblock1", QW_SOURCE_DIR);
  if (!m) return m;
  if (name == "example_phi42") {
    for (auto& g : m->GroundSections)
      if (g.GroundType == 1) g.MeanN = 60.0, g.Phi = 41.8;
  } else {
    m->DesignStandard = 1;
    m->PartialFactorMethod = 0;
    m->H19SafetyFactorReport = 0;
  }
  return m;
}

class VariantPageTexts : public ::testing::TestWithParam<std::string> {};

TEST_P(VariantPageTexts, ReadAsTheChecksWent) {
  auto m = Variant(GetParam());
  ASSERT_TRUE(m);
  test_support::ProgramFolderCopy folder("qw_reports_" + GetParam());
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path(), GetParam()));
  viewer::ReportFolder reports(folder.path(), {folder.path() / "templates"});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : reports.Pages()) pages.push_back(&p.page);
  const std::vector<viewer::Sheet> sheets = viewer::LayoutPages(pages, reports);
  ASSERT_FALSE(sheets.empty());
  for (const std::string& f : SheetFaults(sheets, reports)) ADD_FAILURE() << f;
  for (const std::string& f : FormulaFaults(sheets, reports)) ADD_FAILURE() << f;
  for (const std::string& f : ExplanationFaults(sheets, reports)) ADD_FAILURE() << f;
  for (const std::string& f : SummaryFaults(sheets)) ADD_FAILURE() << f;
  for (const std::string& f : VerdictFaults(sheets, reports)) ADD_FAILURE() << f;
  // What the variant is for: the factors read at 40° with the word why; the verdicts on a
  // resultant behind the heel marked.
  int why = 0, marked = 0;
  for (const viewer::Sheet& s : sheets)
    for (const viewer::SheetItem& item : s.items)
      for (const viewer::FilledLine& l : item.lines) {
        why += l.text.find("40°を超える") != std::string::npos;
        marked += l.text.find("OK※") != std::string::npos;
      }
  EXPECT_GT(GetParam() == "example_phi42" ? why : marked, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantPageTexts,
                         ::testing::Values("example_phi42", "lblock1_port_sf"),
                         [](const auto& info) { return info.param; });

}  // namespace
