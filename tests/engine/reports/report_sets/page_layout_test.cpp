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
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"
#include "test_support/report_runs.h"
#include "test_support/scratch.h"
#include "test_support/text_frame.h"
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
    const test_support::Box& b = texts[i].box;
    for (const auto& l : lines)
      if (test_support::SegmentInBox(b.left, b.top, b.right, b.bottom, l[0], l[1], l[2], l[3])) {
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

// Pages the bench sets do not write: the rich model with its tabular results summary on
// (12KEKB), under H19 with its backwash pressure by the uniform formula without λ0, and
// under H30; the example with its caisson made a cellular block whose infill is checked for
// pull-out, and a tsunami case by Tanimoto's formula.
const std::vector<std::string> kVariants = {"rich_table", "rich_h30_table", "example_cellular"};

std::unique_ptr<model::DesignModel> Variant(const std::string& name) {
  std::unique_ptr<model::DesignModel> m;
  if (name == "example_cellular") {
    m = test_support::LoadExampleModel();
    test_support::MakeExampleCellular(*m);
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

// The bench sets and the variants, each run once.
std::vector<std::string> LayoutSets() {
  std::vector<std::string> sets = test_support::BenchDataSets();
  sets.insert(sets.end(), kVariants.begin(), kVariants.end());
  return sets;
}

class PageLayout : public ::testing::TestWithParam<std::string> {
 protected:
  const test_support::ReportRun& Run() {
    const bool variant =
        std::find(kVariants.begin(), kVariants.end(), GetParam()) != kVariants.end();
    const test_support::ReportRun& run =
        variant ? VariantRun(GetParam()) : test_support::RunReports(GetParam());
    EXPECT_TRUE(run.failure.empty()) << run.failure;
    return run;
  }
  static void Report(const std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults";
  }
};

TEST_P(PageLayout, AdjacentNumbersKeepABlankAtTheirLargestValues) {
  const test_support::ReportRun& run = Run();
  if (run.failure.empty()) Report(AdjacentNumberFaults(run.sheets, *run.reports));
}

TEST_P(PageLayout, NoFormulaLineRepeatsTheLineBeforeIt) {
  const test_support::ReportRun& run = Run();
  if (run.failure.empty()) Report(RepeatedLineFaults(run.sheets, *run.reports));
}

TEST_P(PageLayout, DrawingLabelsStandClearOfEachOtherAndOfLines) {
  const test_support::ReportRun& run = Run();
  if (run.failure.empty()) Report(DrawingLabelFaults(run.sheets));
}

TEST_P(PageLayout, NegativeTermsStandInParenthesesAndRulesInTheirSymbols) {
  const test_support::ReportRun& run = Run();
  if (run.failure.empty()) Report(TermFaults(run.sheets, *run.reports));
}

TEST_P(PageLayout, TanimotoPressureShowsHcAndP2WithItsTerms) {
  const test_support::ReportRun& run = Run();
  if (run.failure.empty()) Report(TanimotoFaults(run.sheets));
}

INSTANTIATE_TEST_SUITE_P(DataSets, PageLayout, ::testing::ValuesIn(LayoutSets()),
                         [](const auto& info) { return info.param; });

// The checks on the lines the read-through found before the mends, and on their mended
// forms: each finds the one and passes the other.
TEST(PageLayoutChecks, CatchTheLinesOfTheReadThrough) {
  test_support::ScratchFolder dir("page_layout_checks");
  auto write = [&](const char* file, std::initializer_list<const char*> lines) {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(dir.path() / file));
    for (const char* l : lines) out.WriteLine(l);
    ASSERT_TRUE(out.Commit());
  };
  const char* head = "  26  12  27  12   0   0        t";
  // Two "%10.3f" moments in columns as wide as they are, then a blank wider.
  write("VXM_T1.PFM", {"VXM_T1.PFM", "2", "  {01:10}{02:10}", "  {01:11}{02:11}"});
  write("02ZANSUI.PDT",
        {"x", head, "$0  VXM_T1.PFM", "01   26632.427", "02  -10778.550", "$0  4行.PFM",
         "00     水位差 = 0.700 - -1.000 = 1.700 (m)",
         "01     RWL$Sd$Z = γ$SRWL$Z・RWL = 1.05 ×(0.500 - 0.000) + 0.000 = +0.525 (m)",
         "02     RWL$Sd$Z = WL + (RWL-WL)・γ$SRWL$Z = -0.200 + (0.300 - (-0.200)) × 1.05 = +0.325 "
         "(m)",
         "03     RWL$Sd$Z = WL + (RWL-WL)・γ$SRWL$Z = 0.000 + (0.500 - 0.000) × 1.05 = +0.600 (m)",
         "$E"});
  write("03HAATSU.PDT",
        {"x", head, "$0  3行.PFM", "00      p' = 0.5・ω・H",
         "01      p' = 0.5 × 10.300 ×  4.500 =  23.175",
         "02      p' = 0.5・ω・H = 0.5 × 10.300 ×  4.500 =  23.175 (kN/m$U2$Z)", "$E"});
  write(
      "25TSU_HAATSU.PDT",
      {"x", head, "$0  5行.PFM", "00    η* = 3.0・a$SI$Z = 3.0 ×   1.000 =   3.000 (m)",
       "01    h$Sc0$Z =   2.000 (m)    h$Sc$Z = min(h$Sc0$Z, η*) =   2.000 (m)",
       "02    p$S2$Z = (1 - h$Sc$Z/η*)・p$S1$Z",
       "03    p$S2$Z = (1 - h$Sc$Z/η*)・p$S1$Z = (1 - 2.000 / 3.000) × 22.229 = 7.410 (kN/m$U2$Z)",
       "04    p$S2$Z = (1 - h$Sc$Z/η*)・p$S1$Z = (1 - 2.000 / 3.000) × 22.229 = 7.000 (kN/m$U2$Z)",
       "$E"});
  // p2 = 0.000 upright over p2' = 15.000 (the second 25 lower), the base line through both;
  // p1 clear of all.
  write("11SHIJI.PDT", {"x", head, "$0                  JIB01A0.PZK", "$E"});
  write("11SHIJI.PZA",
        {"JIB01A0.PZK", "46 10", "L  500  300  900  300 0 2", "K  700  450   50   50 90 2",
         "p\\D2=0.000 kN/m\\U2", "K  700  475   50   50 90 2", "p\\D2'=15.000 kN/m\\U2",
         "K  100  900   50   50 90 2", "p\\D1=5.000 kN/m\\U2", "$E"});
  viewer::ReportFolder reports(dir.path(),
                               {dir.path(), test_support::ProgramFolder() / "templates"});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : reports.Pages()) pages.push_back(&p.page);
  const std::vector<viewer::Sheet> sheets = viewer::LayoutPages(pages, reports);
  const auto adjacent = AdjacentNumberFaults(sheets, reports);
  ASSERT_EQ(adjacent.size(), 1u) << ::testing::PrintToString(adjacent);
  EXPECT_NE(adjacent[0].find("26632.427-10778.550"), std::string::npos);
  const auto terms = TermFaults(sheets, reports);
  ASSERT_EQ(terms.size(), 3u) << ::testing::PrintToString(terms);
  EXPECT_NE(terms[0].find("without parentheses"), std::string::npos);
  EXPECT_NE(terms[1].find("level rule's symbols"), std::string::npos);
  EXPECT_NE(terms[2].find("does not give +0.600"), std::string::npos);
  const auto repeated = RepeatedLineFaults(sheets, reports);
  ASSERT_EQ(repeated.size(), 1u) << ::testing::PrintToString(repeated);
  EXPECT_NE(repeated[0].find("p' = 0.5・ω・H = 0.5"), std::string::npos);
  const auto tanimoto = TanimotoFaults(sheets);
  ASSERT_EQ(tanimoto.size(), 2u) << ::testing::PrintToString(tanimoto);
  EXPECT_NE(tanimoto[0].find("without its terms"), std::string::npos);
  EXPECT_NE(tanimoto[1].find("not from its terms"), std::string::npos);
  const auto labels = DrawingLabelFaults(sheets);
  ASSERT_EQ(labels.size(), 3u) << ::testing::PrintToString(labels);
  EXPECT_NE(labels[0].find("\"p\\D2=0.000 kN/m\\U2\" over \"p\\D2'=15.000"), std::string::npos);
  EXPECT_NE(labels[1].find("a line through \"p\\D2=0.000"), std::string::npos);
  EXPECT_NE(labels[2].find("a line through \"p\\D2'=15.000"), std::string::npos);
}

// The results table's row templates of every column count, their force and moment fields
// filled at the largest width "%10.3f" gives: no two run together (the bench sets reach the
// widest group only through a variant, the middle ones not at all).
TEST(PageLayoutChecks, ResultsTableColumnsKeepABlankAtFullWidth) {
  test_support::ScratchFolder dir("page_layout_table");
  for (int group = 0; group < 5; ++group) {
    const std::string name = plat::CFormat("VXM_KE%02d.PFM", group * 5 + 2);
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(dir.path() / plat::CFormat("%02dKEKB.PDT", group)));
    out.WriteLine("x");
    out.WriteLine("  26  12  27  12   0   0        t");
    out.WriteLine("$0  " + name);
    for (int f = 3; f <= 13; ++f) {
      out.WriteLine(plat::CFormat("%02d  %10.3f", f, -99999.999));
      out.WriteLine(plat::CFormat("%02d  %10.3f", 20 + f, -99999.999));
    }
    out.WriteLine("$E");
    ASSERT_TRUE(out.Commit());
  }
  viewer::ReportFolder reports(dir.path(), {test_support::ProgramFolder() / "templates"});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : reports.Pages()) pages.push_back(&p.page);
  ASSERT_EQ(pages.size(), 5u);
  const auto faults = AdjacentNumberFaults(viewer::LayoutPages(pages, reports), reports);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
