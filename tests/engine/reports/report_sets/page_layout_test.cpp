// How the numbers of the bench sets' pages stand, as the viewer lays them out: no two
// numeric fields of a template line run together, however large the values their formats
// hold; no formula line repeats the one before it; the labels of the bearing and infill
// drawings stand clear of each other and of the drawings' lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "model/testing/data_sets.h"
#include "platform/textfile.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"
#include "test_support/report_runs.h"
#include "test_support/scratch.h"
#include "viewer/render.h"
#include "viewer_core/layout.h"

namespace {

namespace fs = std::filesystem;

// A number as a writer formats it ("%10.3f", "%+7.3f", "%5.2f", "%4d"), or the "----" of a
// value not computed, which holds a number in another case: leading blanks pad it to its
// format's width.
const std::regex kNumberCell(R"(^ *([-+]?[0-9]+(\.[0-9]+)?|-{4})$)");

// Two numeric fields of one line run together when nothing stands between the first's
// text and the second's place: the first at its largest value fills its text (its
// format's width, its leading blanks gone), the second fills its place from its first
// column. One fault per template line and field pair.
std::vector<std::string> AdjacentNumberFaults(const std::vector<viewer::Sheet>& sheets,
                                              const viewer::ReportFolder& folder) {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  for (const viewer::Sheet& sheet : sheets)
    for (const viewer::SheetItem& item : sheet.items)
      for (const viewer::FilledLine& line : item.lines) {
        const viewer::FieldSpan* before = nullptr;
        for (const viewer::FieldSpan& f : line.fields) {
          if (f.end == f.begin) continue;  // a field not written stands as its padding
          const std::string text = line.text.substr(f.begin, f.end - f.begin);
          if (!std::regex_match(text, kNumberCell)) {
            before = nullptr;
            continue;
          }
          if (before) {
            // Blanks or an operator between them keep them apart.
            if (f.begin == before->end) {
              const std::string key = folder.Pages()[sheet.page_index].file_name + " " +
                                      std::to_string(before->number) + "/" +
                                      std::to_string(f.number) + " " + line.text;
              if (seen.insert(key).second)
                faults.push_back(folder.Pages()[sheet.page_index].file_name + ": fields " +
                                 std::to_string(before->number) + " and " +
                                 std::to_string(f.number) + " run together at full width: \"" +
                                 line.text + "\"");
            }
          }
          before = &f;
        }
      }
  return faults;
}

// A formula line says what the line before it said: the same name before its first "="
// and the same numbers after it ("p' = 0.5 × 10.100 × 3.000 = 15.150" under its explanation, then
// "p' = 0.5・ω・H = 0.5 × 10.100 × 3.000 = 15.150" again). Blank lines between count not.
const std::regex kDecimal(R"(-?[0-9]+\.[0-9]+)");

std::string FormulaSignature(const std::string& t) {
  const std::size_t eq = t.find('=');
  if (eq == std::string::npos) return {};
  std::string name = t.substr(0, eq);
  name.erase(0, name.find_first_not_of(' '));
  name.erase(name.find_last_not_of(' ') + 1);
  std::set<std::string> numbers;  // the symbolic form's "0.5" is one of them
  for (std::sregex_iterator i(t.begin() + eq, t.end(), kDecimal), e; i != e; ++i)
    numbers.insert(i->str());
  std::string sig = name + " =";
  for (const std::string& n : numbers) sig += " " + n;
  return numbers.empty() ? std::string() : sig;
}

std::vector<std::string> RepeatedLineFaults(const std::vector<viewer::Sheet>& sheets,
                                            const viewer::ReportFolder& folder) {
  std::vector<std::string> faults;
  std::string last, last_page;
  for (const viewer::Sheet& sheet : sheets) {
    const std::string& page = folder.Pages()[sheet.page_index].file_name;
    if (page != last_page) last.clear(), last_page = page;
    for (const viewer::SheetItem& item : sheet.items)
      for (const viewer::FilledLine& line : item.lines) {
        if (line.text.find_first_not_of(' ') == std::string::npos) continue;
        const std::string sig = FormulaSignature(line.text);
        if (!sig.empty() && sig == last) faults.push_back(page + ": said twice: " + line.text);
        last = sig;
      }
  }
  return faults;
}

// On the residual water and buoyancy pages, a negative number right after a plus or minus
// of a formula ("0.700 - -1.000"); the design residual water level of the head-difference
// rule under the level rule's symbols ("γRWL・RWL = 1.05 ×(0.300 - -0.200) + -0.200"), or
// whose numbers do not give it.
const std::regex kBareNegativeTerm(R"([0-9)]\s*[-+]\s*-[0-9])");
const std::regex kLevelSymbolsOverAHead(R"(・RWL = [0-9.]+ ×\()");
const std::regex kHeadRule(
    R"(WL \+ \(RWL-WL\)・\S+ = (-?[0-9.]+) \+ \((-?[0-9.]+) - \(?(-?[0-9.]+)\)?\) × ([0-9.]+) = ([-+][0-9.]+) \(m\))");

std::vector<std::string> TermFaults(const std::vector<viewer::Sheet>& sheets,
                                    const viewer::ReportFolder& folder) {
  std::vector<std::string> faults;
  for (const viewer::Sheet& sheet : sheets)
    for (const viewer::SheetItem& item : sheet.items)
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        const std::string& page = folder.Pages()[sheet.page_index].file_name;
        const std::string where = page + ": ";
        const bool water = page.find("ZANSUI") != std::string::npos ||
                           page.find("FURYOKU") != std::string::npos;
        std::smatch m;
        if (water && std::regex_search(t, kBareNegativeTerm))
          faults.push_back(where + "negative term without parentheses: " + t);
        if (std::regex_search(t, kLevelSymbolsOverAHead))
          faults.push_back(where + "the level rule's symbols over a head difference: " + t);
        if (std::regex_search(t, m, kHeadRule)) {
          const double wl = std::stod(m[1]), rwl = std::stod(m[2]), wl2 = std::stod(m[3]);
          const double g = std::stod(m[4]), d = std::stod(m[5]);
          if (wl != wl2 || std::fabs(wl + (rwl - wl) * g - d) > 0.0015)
            faults.push_back(where + "WL + (RWL-WL)・γ does not give " + m[5].str() + ": " + t);
        }
      }
  return faults;
}

// The tsunami wave pressure by Tanimoto's formula: p2 = (1 - hc/η*)・p1 printed with its
// terms and a result they give (or the reason it is not used), hc = min(hc0, η*) with the
// hc0 and η* printed beside and above it.
const std::regex kEtaStar(R"(η\* = 3\.0・a\$SI\$Z = 3\.0 × +(-?[0-9.]+) = +(-?[0-9.]+) \(m\))");
const std::regex kHc(R"(h\$Sc0\$Z = +(-?[0-9.]+) \(m\) +h\$Sc\$Z = min\(h\$Sc0\$Z, η\*\) = +(-?[0-9.]+))");
const std::regex kP2Terms(
    R"(^ *p\$S2\$Z = \(1 - h\$Sc\$Z/η\*\)・p\$S1\$Z = \(1 - (-?[0-9.]+) / ([0-9.]+)\) × ([0-9.]+) = ([0-9.]+) )");

std::vector<std::string> TanimotoFaults(const std::vector<viewer::Sheet>& sheets) {
  std::vector<std::string> faults;
  double eta = std::nan(""), hc = std::nan("");
  for (const viewer::Sheet& sheet : sheets)
    for (const viewer::SheetItem& item : sheet.items)
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        std::smatch m;
        if (std::regex_search(t, m, kEtaStar)) eta = std::stod(m[2]);
        if (std::regex_search(t, m, kHc)) {
          hc = std::stod(m[2]);
          if (std::fabs(std::min(std::stod(m[1]), eta) - hc) > 0.0005)
            faults.push_back("hc is not min(hc0, η*): " + t);
        }
        if (t.find("p$S2$Z = (1 - h$Sc$Z/η*)・p$S1$Z") == std::string::npos) continue;
        if (std::regex_search(t, m, kP2Terms)) {
          const double a = std::stod(m[1]), b = std::stod(m[2]), p1 = std::stod(m[3]);
          if (a != hc || b != eta || std::fabs((1.0 - a / b) * p1 - std::stod(m[4])) > 0.0015)
            faults.push_back("p2 not from its terms: " + t);
        } else if (t.find("用いない") == std::string::npos) {
          faults.push_back("p2 without its terms: " + t);
        }
      }
  return faults;
}

// The labels of the bearing drawings (JIB…: the pressure values "p\D1=… kN/m\U2",
// "ｑ'=…") and of the infill drawings (SNAKA…: the values of a block's dimension chain,
// "%1.3f" in size 40) stand clear of every other text and no line runs through them. A
// text box is taken a little inside its edges, so that a line just under a text counts as
// clear.
constexpr double kInside = 2.0;

bool Crosses(const test_support::Box& b, double x1, double y1, double x2, double y2) {
  // The segment clipped to the box (Liang-Barsky): any part of it left inside?
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  for (const auto& [p, q] : {std::pair{-dx, x1 - b.left}, std::pair{dx, b.right - x1},
                             std::pair{-dy, y1 - b.top}, std::pair{dy, b.bottom - y1}}) {
    if (p == 0.0) {
      if (q < 0.0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0.0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool IsLabel(const std::string& drawing, const viewer::TextRec& t) {
  static const std::regex metres(R"(^-?\d+\.\d{3}$)");
  if (drawing.rfind("JIB", 0) == 0) return t.text.find("kN/m\\U2") != std::string::npos;
  if (drawing.rfind("SNAKA", 0) == 0) return t.h == 40 && std::regex_match(t.text, metres);
  return false;
}

std::vector<std::string> LabelFaults(const viewer::Drawing& d) {
  std::vector<std::string> faults;
  struct Text {
    test_support::Box box;
    std::string text;
    bool label;
  };
  std::vector<Text> texts;
  std::vector<std::array<double, 4>> lines;
  for (const viewer::DrawingRecord& r : d.records) {
    if (const auto* t = std::get_if<viewer::TextRec>(&r)) {
      test_support::Box b = test_support::TextBox(*t);
      b = {b.left + kInside, b.top + kInside, b.right - kInside, b.bottom - kInside};
      texts.push_back({b, t->text, IsLabel(d.name, *t)});
    } else if (const auto* l = std::get_if<viewer::LineRec>(&r)) {
      lines.push_back({double(l->x1), double(l->y1), double(l->x2), double(l->y2)});
    } else if (const auto* y = std::get_if<viewer::DimensionRec>(&r)) {
      lines.push_back({double(y->x1), double(y->y1), double(y->x2), double(y->y2)});
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!texts[i].label) continue;
    for (std::size_t j = 0; j < texts.size(); ++j)
      if (j != i && (j > i || !texts[j].label) && texts[i].box.Overlaps(texts[j].box))
        faults.push_back(d.name + ": \"" + texts[i].text + "\" over \"" + texts[j].text + "\"");
    for (const auto& l : lines)
      if (Crosses(texts[i].box, l[0], l[1], l[2], l[3])) {
        faults.push_back(d.name + ": a line through \"" + texts[i].text + "\"");
        break;
      }
  }
  return faults;
}

std::vector<std::string> DrawingLabelFaults(const std::vector<viewer::Sheet>& sheets) {
  std::vector<std::string> faults;
  for (const viewer::Sheet& sheet : sheets)
    for (const viewer::SheetItem& item : sheet.items)
      if (item.drawing)
        for (const std::string& f : LabelFaults(*item.drawing)) faults.push_back(f);
  return faults;
}

class PageLayout : public ::testing::TestWithParam<std::string> {
 protected:
  const test_support::ReportRun& Run() {
    const test_support::ReportRun& run = test_support::RunReports(GetParam());
    EXPECT_TRUE(run.failure.empty()) << run.failure;
    return run;
  }
};

TEST_P(PageLayout, AdjacentNumbersKeepABlankAtTheirLargestValues) {
  const test_support::ReportRun& run = Run();
  const std::vector<std::string> faults = AdjacentNumberFaults(run.sheets, *run.reports);
  for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " field pairs run together";
}

TEST_P(PageLayout, NoFormulaLineRepeatsTheLineBeforeIt) {
  const test_support::ReportRun& run = Run();
  for (const std::string& f : RepeatedLineFaults(run.sheets, *run.reports)) ADD_FAILURE() << f;
}

TEST_P(PageLayout, DrawingLabelsStandClearOfEachOtherAndOfLines) {
  const test_support::ReportRun& run = Run();
  const auto faults = DrawingLabelFaults(run.sheets);
  for (std::size_t i = 0; i < faults.size() && i < 2000; ++i) ADD_FAILURE() << faults[i];
}

TEST_P(PageLayout, NegativeTermsStandInParenthesesAndRulesInTheirSymbols) {
  const test_support::ReportRun& run = Run();
  for (const std::string& f : TermFaults(run.sheets, *run.reports)) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(DataSets, PageLayout, ::testing::ValuesIn(test_support::BenchDataSets()),
                         [](const auto& info) { return info.param; });

// Pages the bench sets do not write: the rich model with its tabular results summary on
// (12KEKB), under H19 with its backwash pressure by the uniform formula without λ0; the
// example with its caisson made a cellular block
// whose infill is checked for pull-out, and a tsunami case by Tanimoto's formula.
std::unique_ptr<model::DesignModel> Variant(const std::string& name) {
  std::unique_ptr<model::DesignModel> m;
  if (name == "example_cellular") {
    m = test_support::LoadExampleModel();
    for (auto& b : m->Blocks) {
      if (b.TypeCode != model::kBlockCaisson) continue;
      b.TypeCode = model::kBlockCellular;
      b.Caisson.HeightDims[1] = 0.0;
      b.Caisson.HeightDims[3] = b.Caisson.HeightDims[0];
      b.Caisson.HaunchDims = {};
      for (int l = 0; l < b.Caisson.FillLayerCount; ++l) b.Caisson.FillPullOutSwitches[l] = 0;
      b.Caisson.FillPullOutSwitches[b.Caisson.FillLayerCount - 1] = 1;
    }
    m->CellularPullOutOn = 1;
    m->CellularEarthPressureFactor = 0.6;
    m->CellularFrictionFactor = 0.7;
    m->CellularSurcharge = 10.0;
    m->CellularPullOutOverturnFactors = {1.2, 1.1, 1.2, 1.0, 0.0};
    test_support::AddExampleTsunamiCase(*m);
  } else {
    m = model::fixtures::MakeDataSet(name.substr(0, name.size() - 6), QW_SOURCE_DIR);
    if (m) {
      m->SummaryTable = 1;
      if (name == "rich_table") m->PressureFormula = 0;
    }
  }
  return m;
}

const test_support::ReportRun& VariantRun(const std::string& name) {
  static std::map<std::string, std::unique_ptr<test_support::ReportRun>> runs;
  auto& run = runs[name];
  if (run) return *run;
  run = std::make_unique<test_support::ReportRun>();
  auto m = Variant(name);
  if (!m) {
    run->failure = "no variant " + name;
    return *run;
  }
  run->folder = std::make_unique<test_support::ProgramFolderCopy>("qw_layout_" + name);
  if (const auto ran = test_support::RunZekcal(*m, run->folder->path(), name); !ran) {
    run->failure = ran.message();
    return *run;
  }
  if (const char* keep = std::getenv("PAGE_LAYOUT_KEEP"))
    fs::copy(run->folder->path(), fs::path(keep) / name,
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  run->reports = std::make_unique<viewer::ReportFolder>(
      run->folder->path(), std::vector<fs::path>{run->folder->path() / "templates"});
  for (const auto& pf : run->reports->Pages()) run->pages.push_back(&pf.page);
  run->sheets = viewer::LayoutPages(run->pages, *run->reports, {}, viewer::SheetLayoutOptions());
  return *run;
}

class VariantLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(VariantLayout, AdjacentNumbersKeepABlankAtTheirLargestValues) {
  const test_support::ReportRun& run = VariantRun(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  const std::vector<std::string> faults = AdjacentNumberFaults(run.sheets, *run.reports);
  for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " field pairs run together";
}

TEST_P(VariantLayout, NoFormulaLineRepeatsTheLineBeforeIt) {
  const test_support::ReportRun& run = VariantRun(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : RepeatedLineFaults(run.sheets, *run.reports)) ADD_FAILURE() << f;
}

TEST_P(VariantLayout, DrawingLabelsStandClearOfEachOtherAndOfLines) {
  const test_support::ReportRun& run = VariantRun(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  const auto faults = DrawingLabelFaults(run.sheets);
  for (std::size_t i = 0; i < faults.size() && i < 2000; ++i) ADD_FAILURE() << faults[i];
}

// The cellular wall's tsunami case is by Tanimoto's formula.
TEST_P(VariantLayout, TanimotoPressureShowsHcAndP2WithItsTerms) {
  const test_support::ReportRun& run = VariantRun(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const std::string& f : TanimotoFaults(run.sheets)) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Variants, VariantLayout,
                         ::testing::Values("rich_table", "rich_h30_table", "example_cellular"),
                         [](const auto& info) { return info.param; });

}  // namespace
