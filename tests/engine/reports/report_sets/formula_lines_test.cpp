// The read-through of the bench sets and their H30 variants as a checking engineer reads
// them:
// - every formula line of every CSV table and of every page, evaluated as a reader
//   evaluates it (usual precedence: ^ before × and /, those before + and -), gives the
//   result printed after its "=", within what the printed digits of its terms and of the
//   result allow;
// - no "----" is followed by a comparison sign on any page, drawing or table;
// - no factor is printed over an overturning moment of zero or less (the tsunami push
//   wave's page and table);
// - the sets run as a save and an open give them (the L-block sets with the tsunami check
//   their tide levels ask for), and a set saved and opened again saves as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "model/testing/data_sets.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/report_runs.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

// ---- a reader's evaluation of a printed expression

struct Token {
  enum Kind { Number, Op, Open, Close, Function } kind;
  double value = 0.0;
  int decimals = -1;  // printed decimals of a number; -1: written without a point (exact)
  std::string text;   // the operator or function
};

// The function whose name starts s at i, or nullptr.
const char* FunctionAt(const std::string& s, std::size_t i) {
  for (const char* f : {"sqrt", "tan", "sin", "cos"})
    if (s.compare(i, std::strlen(f), f) == 0) return f;
  return nullptr;
}

// The tokens of a segment, or nothing when it is not a numeric expression (a letter, a
// symbol or "----" in it). Full-width operators and "・" read as their ASCII forms, braces
// as parentheses, "√" as sqrt and "°" as nothing (angles are in degrees).
std::optional<std::vector<Token>> Tokens(std::string s) {
  for (const auto& [from, to] :
       std::vector<std::pair<std::string, std::string>>{{"×", "*"}, {"・", "*"}, {"＊", "*"},
                                                        {"／", "/"}, {"＋", "+"}, {"－", "-"},
                                                        {"{", "("}, {"}", ")"}, {"（", "("},
                                                        {"）", ")"}, {"°", ""}, {"√", "sqrt"}, {"tan^-1", "tan-1"}})
    for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
  std::vector<Token> out;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == ' ') {
      ++i;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t j = i;
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      int decimals = -1;
      if (j < s.size() && s[j] == '.') {
        const std::size_t point = j++;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        decimals = static_cast<int>(j - point - 1);
      }
      out.push_back({Token::Number, std::stod(s.substr(i, j - i)), decimals, ""});
      i = j;
    } else if (s.compare(i, 5, "tan-1") == 0) {
      out.push_back({Token::Function, 0, -1, "atan"});
      i += 5;
    } else if (const char* f = FunctionAt(s, i)) {
      out.push_back({Token::Function, 0, -1, f});
      i += std::strlen(f);
    } else if (std::string("+-*/^").find(c) != std::string::npos) {
      out.push_back({Token::Op, 0, -1, std::string(1, c)});
      ++i;
    } else if (c == '(' || c == ')') {
      out.push_back({c == '(' ? Token::Open : Token::Close, 0, -1, ""});
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// Recursive descent with the usual precedence: expression = term {(+|-) term}, term =
// unary {(*|/) unary}, unary = [-|+] unary | power, power = primary [^ unary]. The numbers
// are taken from values (in order), so that a term can be moved by its printed half unit.
class Evaluator {
 public:
  Evaluator(const std::vector<Token>& t, const std::vector<double>& values) : t_(t), v_(values) {}
  std::optional<double> Run() {
    const std::optional<double> r = Expression();
    if (!r || i_ != t_.size() || !std::isfinite(*r)) return std::nullopt;
    return r;
  }

 private:
  bool Is(Token::Kind k, const char* op = nullptr) const {
    return i_ < t_.size() && t_[i_].kind == k && (!op || t_[i_].text == op);
  }
  std::optional<double> Expression() {
    std::optional<double> v = Term();
    while (v && (Is(Token::Op, "+") || Is(Token::Op, "-"))) {
      const bool plus = t_[i_++].text == "+";
      const std::optional<double> w = Term();
      if (!w) return std::nullopt;
      v = plus ? *v + *w : *v - *w;
    }
    return v;
  }
  std::optional<double> Term() {
    std::optional<double> v = Unary();
    while (v && (Is(Token::Op, "*") || Is(Token::Op, "/"))) {
      const bool times = t_[i_++].text == "*";
      const std::optional<double> w = Unary();
      if (!w) return std::nullopt;
      v = times ? *v * *w : *v / *w;
    }
    return v;
  }
  std::optional<double> Unary() {
    if (Is(Token::Op, "-") || Is(Token::Op, "+")) {
      const bool minus = t_[i_++].text == "-";
      const std::optional<double> v = Unary();
      if (!v) return std::nullopt;
      return minus ? -*v : *v;
    }
    return Power();
  }
  std::optional<double> Power() {
    const std::optional<double> b = Primary();
    if (!b || !Is(Token::Op, "^")) return b;
    ++i_;
    const std::optional<double> e = Unary();
    if (!e) return std::nullopt;
    return std::pow(*b, *e);
  }
  std::optional<double> Primary() {
    if (Is(Token::Number)) {
      ++i_;
      return v_[k_++];
    }
    if (Is(Token::Function)) {
      const std::string f = t_[i_++].text;
      // its argument in parentheses, or a number as it stands ("sin30.000")
      if (!Is(Token::Open) && !Is(Token::Number)) return std::nullopt;
      const std::optional<double> a = Primary();
      if (!a) return std::nullopt;
      constexpr double kDegree = 3.141592653589793 / 180.0;
      if (f == "sqrt") return std::sqrt(*a);
      if (f == "tan") return std::tan(*a * kDegree);
      if (f == "sin") return std::sin(*a * kDegree);
      if (f == "cos") return std::cos(*a * kDegree);
      return std::atan(*a) / kDegree;
    }
    if (Is(Token::Open)) {
      ++i_;
      const std::optional<double> v = Expression();
      if (!v || !Is(Token::Close)) return std::nullopt;
      ++i_;
      return v;
    }
    return std::nullopt;
  }

  const std::vector<Token>& t_;
  const std::vector<double>& v_;
  std::size_t i_ = 0, k_ = 0;
};

std::optional<double> Evaluate(const std::vector<Token>& t) {
  std::vector<double> values;
  for (const Token& k : t)
    if (k.kind == Token::Number) values.push_back(k.value);
  return Evaluator(t, values).Run();
}

// Whether n stands as a literal of the symbolic formula: its digits a whole digit run there.
bool Literal(const std::string& symbolic, double n) {
  const std::string digits = std::to_string(static_cast<long long>(n));
  static const std::regex run("[0-9]+");
  for (std::sregex_iterator i(symbolic.begin(), symbolic.end(), run), e; i != e; ++i)
    if (i->str() == digits) return true;
  return false;
}

// The result the printed digits allow: each term moved by `term_units` of a unit of its
// last printed digit (half a unit: a value rounded once) moves the value (summed over the
// terms); the result itself is rounded or cut to its last digit, a whole unit.
std::optional<double> Slack(const std::vector<Token>& t, double value, int result_decimals,
                            double term_units) {
  std::vector<double> values;
  std::vector<int> decimals;
  for (const Token& k : t)
    if (k.kind == Token::Number) values.push_back(k.value), decimals.push_back(k.decimals);
  double slack = std::pow(10.0, -std::max(result_decimals, 0));
  for (std::size_t n = 0; n < values.size(); ++n) {
    if (decimals[n] < 0) continue;  // "2", "30": exact
    std::vector<double> moved = values;
    moved[n] += term_units * std::pow(10.0, -decimals[n]);
    const std::optional<double> w = Evaluator(t, moved).Run();
    if (!w) return std::nullopt;
    slack += std::fabs(*w - value);
  }
  return slack * 1.0001 + 1e-9;
}

// A formula step: an expression of at least two numbers (or a function of one) followed by
// "=" and a number (the result, its unit after it); symbolic is the line's formula in
// symbols before it ("e = b/2-x"), whose literal numbers the step writes as constants
// ("11.250/2.0-3.281": the 2.0 is the 2 of b/2, exact, not a value rounded to 0.1).
struct Step {
  std::string expression, result, symbolic;
};
std::vector<Step> Steps(const std::string& line) {
  std::vector<std::string> seg;
  for (std::size_t from = 0;;) {
    const std::size_t at = line.find('=', from);
    seg.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  static const std::regex result(R"(^\s*([+-]?[0-9]+(\.[0-9]+)?)(\s|\(|m$|m\s|°|$))");
  std::vector<Step> steps;
  std::string symbolic;
  for (std::size_t n = 0; n + 1 < seg.size(); ++n) {
    std::string e = seg[n];
    e.erase(0, e.find_first_not_of(", "));
    e.erase(e.find_last_not_of(' ') + 1);
    const auto t = Tokens(e);
    if (!t) {
      if (steps.empty()) symbolic += seg[n] + "=";
      continue;
    }
    const auto numbers = std::count_if(t->begin(), t->end(),
                                       [](const Token& k) { return k.kind == Token::Number; });
    const bool function = std::any_of(t->begin(), t->end(),
                                      [](const Token& k) { return k.kind == Token::Function; });
    std::smatch m;
    if ((numbers < 2 && !function) || !std::regex_search(seg[n + 1], m, result)) continue;
    steps.push_back({e, m[1], symbolic});
  }
  return steps;
}

// What a step is off by beyond what its digits allow; nothing when it gives its result.
// A term is taken to be rounded once (half a unit), or as a sum of rounded values where
// term_units says so.
std::optional<std::string> StepFault(const Step& s, double term_units = 0.5) {
  auto t = Tokens(s.expression);
  if (!t) return "does not evaluate";
  // A whole number printed "2.0" where the symbols write "2" is that constant.
  for (Token& k : *t)
    if (k.kind == Token::Number && k.decimals == 1 && k.value == std::floor(k.value) &&
        Literal(s.symbolic, k.value))
      k.decimals = -1;
  const std::optional<double> v = Evaluate(*t);
  if (!v) return "does not evaluate";
  const double value = *v;
  const std::size_t point = s.result.find('.');
  const int decimals = point == std::string::npos ? 0 : int(s.result.size() - point - 1);
  const std::optional<double> slack = Slack(*t, value, decimals, term_units);
  if (!slack) return "does not evaluate";
  const double printed = std::stod(s.result);
  if (std::fabs(value - printed) <= *slack) return std::nullopt;
  return plat::CFormat("evaluates to %.6g, not %s (allowed %.3g)", value, s.result.c_str(), *slack);
}

std::vector<std::string> FileLines(const fs::path& file) {
  std::vector<std::string> lines;
  const auto bytes = plat::ReadFileBytes(file);
  if (!bytes) return lines;
  const std::string text = plat::FromCp932Lossy(*bytes);
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

std::vector<fs::path> Files(const fs::path& folder, std::initializer_list<const char*> exts) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    for (const char* e : exts)
      if (ext == e) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The text of a page line as it reads: the page markup dropped, a superscript as a power.
std::string PageText(const std::string& line) {
  std::string text;
  for (const viewer::Run& r : viewer::SplitPageMarkup(line))
    text += (r.script == viewer::Script::Super ? "^" : "") + r.text;
  return text;
}

// ---- the evaluator against hand values

TEST(FormulaEvaluation, UsualPrecedenceFullWidthOperatorsAndFunctions) {
  struct Case {
    const char* text;
    double want;
  };
  const Case cases[] = {
      {"2*(3+4)^2", 98.0},
      {"2.0*(1849.139 - 260.140)/683.112", 2.0 * (1849.139 - 260.140) / 683.112},
      // As printed before its mend, qG's line reads P²/2·(…)², not P²/(2(…)²).
      {"996.734^2 / 2*(sqrt(999.088)+sqrt(1972.939))^2",
       996.734 * 996.734 / 2 * std::pow(std::sqrt(999.088) + std::sqrt(1972.939), 2)},
      {"996.734^2 / (2*(sqrt(999.088)+sqrt(1972.939))^2)", 85.942},
      {"1.00×(0.300-(-0.200))+(-0.200)", 0.3},
      {"18.000＋(-1.500)×2", 15.0},
      {"10.000 + 2.000*{tan(30+8.5)+tan(30-8.5)}",
       10.0 + 2.0 * (std::tan(38.5 * M_PI / 180) + std::tan(21.5 * M_PI / 180))},
      {"4.000 + 2.000*tan(30°+8.5)", 4.0 + 2.0 * std::tan(38.5 * M_PI / 180)},
      {"tan-1(38.981/722.979)", std::atan(38.981 / 722.979) * 180 / M_PI},
      {"-2^2", -4.0},
      // a function of a number written without parentheses, as the anchor page writes it
      {"130.000 × sin30.000", 65.0},
      {"130.000 × cos30.000", 130.0 * std::sqrt(3.0) / 2},
      {"1/2*200.000*5.500^2", 3025.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto t = Tokens(c.text);
    ASSERT_TRUE(t);
    const std::optional<double> v = Evaluate(*t);
    ASSERT_TRUE(v);
    EXPECT_NEAR(*v, c.want, std::fabs(c.want) * 1e-5 + 1e-9);
  }
  for (const char* no : {"b/2-x", "----", "2.0*(1.0", "Ln/B=3.252    Ln"})
    EXPECT_FALSE(Tokens(no) && Evaluate(*Tokens(no))) << no;
}

TEST(FormulaEvaluation, StepsOfALineAndTheirDigits) {
  // The steps of a line: only expressions of numbers before a printed result.
  const std::vector<Step> s =
      Steps(",, x = (Mv-Mh)/V = (2134.445-(-237.822))/722.979 = 3.281 (m)");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].expression, "(2134.445-(-237.822))/722.979");
  EXPECT_EQ(s[0].result, "3.281");
  EXPECT_FALSE(StepFault(s[0]));
  EXPECT_EQ(Steps("kntwtl=1.00×(0.300-(-0.200))+(-0.200)= +0.300m").size(), 1u);
  EXPECT_TRUE(Steps(",,p1 = ---- (kN/m2)").empty());
  EXPECT_TRUE(Steps(",,Ln/B=3.252    Ln=36.585 (m)").empty());
  // 2.0 / 3.0 × 722.979 / 3.281 = 146.903 within its digits; a result a unit off is not.
  EXPECT_FALSE(StepFault({"2.0/3.0* 722.979 / 3.281", "146.903", ",,p1 = 2/3*v/x ="}));
  // The 2.0 of "b/2" is exact: a result 0.001 beyond the slack of the other terms is off.
  const std::vector<Step> e = Steps(",, e = b/2-x = 11.250/2.0-3.281 = 2.346 (m)");
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].symbolic, ",, e = b/2-x =");
  EXPECT_TRUE(StepFault(e[0]));
  EXPECT_FALSE(StepFault(Steps(",, e = b/2-x = 11.250/2.0-3.281 = 2.344 (m)")[0]));
  // A page line as the viewer prints it: markup dropped, a superscript a power, a result
  // in degrees.
  EXPECT_EQ(PageText("θ = tan$U-1$Z(H/V) = tan$U-1$Z(  280.809 /  2040.330)"),
            "θ = tan^-1(H/V) = tan^-1(  280.809 /  2040.330)");
  const std::vector<Step> phi = Steps(PageText("     = √( 12× 20.0) +  15 = 30.5°"));
  ASSERT_EQ(phi.size(), 1u);
  EXPECT_FALSE(StepFault(phi[0]));
  EXPECT_TRUE(StepFault({"√( 12× 20.0) +  15", "31.5", ""}));
  // A term that is a sum of values rounded each, read with a whole unit: 1083.312 / 11.493
  // (B1' 4.894 + B2' 6.599 of 4.8935 and 6.5989) gives 94.258, the closed form 94.264.
  EXPECT_TRUE(StepFault({"1083.312 / 11.493", "94.264", ""}));
  EXPECT_FALSE(StepFault({"1083.312 / 11.493", "94.264", ""}, 1.0));
  EXPECT_TRUE(StepFault({"1083.312 / 11.493", "94.274", ""}, 1.0));
  // A value printed to one decimal (θ) keeps its half unit.
  EXPECT_FALSE(StepFault({"tan-1(38.981/722.979)", "3.1", ""}));
  EXPECT_TRUE(StepFault({"996.734^2 / 2*(sqrt(999.088)+sqrt(1972.939))^2", "85.942", ""}));
  EXPECT_FALSE(StepFault({"996.734^2 / (2*(sqrt(999.088)+sqrt(1972.939))^2)", "85.942", ""}));
}

// ---- the runs

class FormulaReadThrough : public ::testing::TestWithParam<std::string> {};

TEST_P(FormulaReadThrough, EveryCsvFormulaLineGivesItsResult) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  int checked = 0, bearing = 0;
  for (const fs::path& file : Files(run.folder->path(), {".CSV"})) {
    const std::vector<std::string> lines = FileLines(file);
    for (std::size_t n = 0; n < lines.size(); ++n)
      for (const Step& s : Steps(lines[n])) {
        ++checked;
        if (file.filename() == "各ケースの支持力.CSV") ++bearing;
        if (const auto fault = StepFault(s))
          ADD_FAILURE() << file.filename().string() << ":" << n + 1 << ": " << lines[n] << ": "
                        << s.expression << " " << *fault;
      }
  }
  EXPECT_GT(checked, 0);
  EXPECT_GT(bearing, 0) << "no formula line of 各ケースの支持力.CSV read";
}

// Every formula line of every page as the viewer prints it: its markup dropped, a line that
// begins with "=" or "+" read on with the line before it (a formula written over two
// lines). A page's term may be a sum of values rounded each ("B1' + B2'" beside B1' and
// B2'): a whole unit of its last digit.
TEST_P(FormulaReadThrough, EveryPageFormulaLineGivesItsResult) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  int checked = 0;
  for (std::size_t n = 0; n < run.sheets.size(); ++n)
    for (const viewer::SheetItem& item : run.sheets[n].items) {
      std::vector<std::string> formulas;
      for (const viewer::FilledLine& line : item.lines) {
        const std::string text = line.markup ? PageText(line.text) : line.text;
        const std::size_t first = text.find_first_not_of(' ');
        if (!formulas.empty() && first != std::string::npos &&
            (text[first] == '=' || text[first] == '+'))
          formulas.back() += text.substr(first);
        else
          formulas.push_back(text);
      }
      for (const std::string& text : formulas)
        for (const Step& s : Steps(text)) {
          ++checked;
          if (const auto fault = StepFault(s, 1.0))
            ADD_FAILURE() << "sheet " << n + 1 << ": " << text << ": " << s.expression << " "
                          << *fault;
        }
    }
  EXPECT_GT(checked, 0);
}

// "----" stands for a value not computed: no relation to an allowable may follow it.
TEST_P(FormulaReadThrough, NoDashesFollowedByAComparisonSign) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  static const std::regex sign(R"(-{3,}\s*(≧|≦|＜|＞|<|>|≥|≤))");
  for (const fs::path& file :
       Files(run.folder->path(), {".PDT", ".PZA", ".PZK", ".CSV", ".PPP", ".TXT"})) {
    const std::vector<std::string> lines = FileLines(file);
    for (std::size_t n = 0; n < lines.size(); ++n)
      if (std::regex_search(lines[n], sign))
        ADD_FAILURE() << file.filename().string() << ":" << n + 1 << ": " << lines[n];
  }
  for (const viewer::Sheet& sheet : run.sheets)
    for (const viewer::SheetItem& item : sheet.items)
      for (const viewer::FilledLine& line : item.lines)
        if (std::regex_search(line.text, sign)) ADD_FAILURE() << "sheet: " << line.text;
}

// The tsunami push wave's overturning: a factor stands only over a moment above zero, on
// the page (VXM_TSUAN03: Mr, Mo, F) and in the table (MD before F, twice a row).
TEST_P(FormulaReadThrough, NoFactorOverAMomentOfZeroOrLess) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  static const std::regex number(R"(^\s*-?[0-9]+\.[0-9]+\s*$)");
  int checked = 0;
  for (const fs::path& file : Files(run.folder->path(), {".PDT"})) {
    if (file.filename().string().find("TSU_TENTOU") == std::string::npos) continue;
    const std::vector<std::string> lines = FileLines(file);
    for (std::size_t n = 0; n + 5 < lines.size(); ++n) {
      if (lines[n] != "$0  VXM_TSUAN03.PFM") continue;
      ++checked;
      const double mo = std::stod(lines[n + 2].substr(4));
      const std::string f = lines[n + 3].substr(4);
      if (mo <= 0.0 && std::regex_match(f, number))
        ADD_FAILURE() << file.filename().string() << ":" << n + 4 << ": F " << f << " over Mo "
                      << mo;
      if (mo <= 0.0 && lines[n + 5].find("転倒モーメントが0.0以下のため省略") == std::string::npos)
        ADD_FAILURE() << file.filename().string() << ":" << n + 6 << ": no reason beside Mo " << mo;
    }
  }
  const fs::path csv = run.folder->path() / "(津波押波時)各外力算定および転倒照査.CSV";
  for (const std::string& line : FileLines(csv)) {
    // ,"label",MW,MU,MB,MP,MR,MD,F,sw,,MTV,MTH,MR,MD,F,sw
    if (line.rfind(",\"", 0) != 0) continue;
    std::vector<std::string> c;
    const std::string rest = line.substr(line.rfind('"') + 1);
    for (std::size_t from = 1;;) {
      const std::size_t at = rest.find(',', from);
      c.push_back(rest.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
      from = at + 1;
    }
    ASSERT_EQ(c.size(), 15u) << line;
    for (const auto& [md, f] : {std::pair{5, 6}, std::pair{12, 13}}) {
      if (!std::regex_match(c[md], number)) continue;
      ++checked;
      if (std::stod(c[md]) <= 0.0 && std::regex_match(c[f], number))
        ADD_FAILURE() << csv.filename().string() << ": F " << c[f] << " over MD " << c[md] << ": "
                      << line;
    }
  }
  if (fs::exists(csv)) {
    EXPECT_GT(checked, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(DataSets, FormulaReadThrough, ::testing::ValuesIn(test_support::BenchDataSets()),
                         [](const auto& info) { return info.param; });

// ---- the sets as a save and an open give them

// Every set saved again after its open saves as it was: the sets are what a user who saves
// them and opens them again has.
TEST(SavedDataSets, SaveAndOpenAgainChangeNothing) {
  test_support::ScratchFolder dir("qw_saved_sets");
  for (const std::string& name : test_support::BenchDataSets()) {
    SCOPED_TRACE(name);
    auto m = model::fixtures::MakeDataSet(name, QW_SOURCE_DIR);
    ASSERT_TRUE(m);
    ASSERT_TRUE(model::WriteDataFileTo(*m, dir / "first.TJ3", 0));
    auto again = model::fixtures::SavedAndOpened(std::move(m));
    ASSERT_TRUE(again);
    ASSERT_TRUE(model::WriteDataFileTo(*again, dir / "second.TJ3", 0));
    EXPECT_EQ(plat::ReadFileBytes(dir / "first.TJ3"), plat::ReadFileBytes(dir / "second.TJ3"));
  }
}

// The L-block sets and their H30 variants, saved and opened: the tsunami check their tide
// levels ask for runs, weighing block A, the caisson of ten cells across by four along each
// of its own size (a fill layer of more members than the old list of 100 held), and the
// run ends normally.
TEST(SavedDataSets, LBlockSetsRunWithTheirTsunamiCheck) {
  for (const char* name : {"lblock1", "lblock2", "lblock3", "lblock4", "lblock1_h30",
                           "lblock2_h30", "lblock3_h30", "lblock4_h30"}) {
    SCOPED_TRACE(name);
    auto m = model::fixtures::MakeDataSet(name, QW_SOURCE_DIR);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->TsunamiOn, 1);
    const test_support::ReportRun& run = test_support::RunReports(name);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    const std::vector<std::string> flag = FileLines(run.folder->path() / "mode.flg");
    ASSERT_FALSE(flag.empty());
    EXPECT_EQ(flag[0].substr(flag[0].find_first_not_of(' ')), "0");
    const std::vector<std::string> weights = FileLines(run.folder->path() / "26TSU_JIJYUU.PDT");
    EXPECT_FALSE(weights.empty());
    EXPECT_NE(std::find(weights.begin(), weights.end(), "$M1 各ブロックの重量、重心"), weights.end());
  }
}

}  // namespace
