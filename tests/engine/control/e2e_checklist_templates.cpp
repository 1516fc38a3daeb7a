// End to end: the check-list page ZEKCAL writes names only templates the program folder
// holds, and each installed template has the fields its writer fills and the line count
// its keep-together lines count on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine_test_util.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#include "model/testing/rich_model.h"
#endif

namespace {

namespace fs = std::filesystem;

// One template directive of the page and the field lines that follow it.
struct Placement {
  std::string name;
  std::vector<int> fields;  // in writing order, one per field line
  int line = 0;             // line number on the page, for messages
};

struct Page {
  std::vector<Placement> placements;
  // "$R" lines: the count and the index of the placement that follows.
  std::vector<std::pair<int, std::size_t>> keeps;
};

Page parse_page(const std::vector<std::string>& lines) {
  static const std::regex kTemplate(R"(^\$[012]  (\S+).*$)");
  static const std::regex kField(R"(^(\d\d)  .*$|^(\d\d) ?$)");
  static const std::regex kKeep(R"(^\$R  *(\d+)$)");
  Page page;
  std::smatch m;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (std::regex_match(l, m, kTemplate) && l.find("  ", 2) == 2) {
      page.placements.push_back({m[1], {}, static_cast<int>(i + 1)});
    } else if (std::regex_match(l, m, kKeep)) {
      page.keeps.emplace_back(std::stoi(m[1]), page.placements.size());
    } else if (std::regex_match(l, m, kField) && !page.placements.empty()) {
      page.placements.back().fields.push_back(std::stoi(m[1].matched ? m[1] : m[2]));
    }
  }
  return page;
}

struct Template {
  int line_count = 0;
  std::set<int> fields;
  // A field without width followed by more text: what follows moves with the field's text.
  bool unpadded_inside = false;
};

// The template file as the viewer reads it: own name, line count, lines; fields
// "{NN}" and "{NN:W}", "{{" a literal brace, "{_}" a rule.
std::optional<Template> read_template(const fs::path& folder, const std::string& name,
                                      std::string* problem) {
  auto path = plat::FindFileNoCase(folder, name);
  if (!path) {
    *problem = "missing";
    return std::nullopt;
  }
  const std::string bytes = test_support::ReadBytes(*path);
  for (std::size_t p = bytes.find('\n'); p != std::string::npos; p = bytes.find('\n', p + 1)) {
    if (p == 0 || bytes[p - 1] != '\r') {
      *problem = "a line not ended by CR LF";
      return std::nullopt;
    }
  }
  auto lines = plat::ReadAllLines(*path);
  if (!lines || lines->size() < 2 || (*lines)[0] != path->filename().string()) {
    *problem = "first line is not its own name";
    return std::nullopt;
  }
  Template t;
  t.line_count = std::stoi((*lines)[1]);
  if (static_cast<int>(lines->size()) != t.line_count + 2) {
    *problem = "line count differs from its lines";
    return std::nullopt;
  }
  static const std::regex kField(R"(\{\{|\{(\d\d)(:\d+)?\})");
  for (std::size_t i = 2; i < lines->size(); ++i) {
    const std::string& l = (*lines)[i];
    for (std::sregex_iterator it(l.begin(), l.end(), kField), end; it != end; ++it) {
      if (!(*it)[1].matched) continue;
      t.fields.insert(std::stoi((*it)[1]));
      const std::string rest = it->suffix().str();
      if (!(*it)[2].matched && rest.find_first_not_of(' ') != std::string::npos && rest != "{_}")
        t.unpadded_inside = true;
    }
  }
  return t;
}

bool is_generated(const std::string& name) { return name.rfind("CHKLST", 0) == 0; }
bool is_generic(const std::string& name) {
  static const std::regex kGeneric(R"(^\d行Z?\.PFM$)");
  return std::regex_match(name, kGeneric);
}

// Where a placement may legitimately leave fields of its template empty, or write a
// field the template has no column for.
struct Deviation {
  std::set<int> may_leave_empty;
  std::set<int> may_write_unshown;
};
const std::map<std::string, Deviation>& deviations() {
  static const std::map<std::string, Deviation> kDeviations = {
      // the second row of a group carries no group label
      {"VQZ_PSF01.PFM", {{1}, {}}},
      // H30 with the tie-rod catalogue gives no allowable-load rule in the head
      {"VQZ_TBL11.PFM", {{3, 4}, {}}},
      // the caisson's fill rows get the pull-out switch too; only the cellular tables show it
      {"VXM_IB10.PFM", {{}, {6}}},
      {"VXM_IB12.PFM", {{}, {6}}},
      {"VXM_IB14.PFM", {{}, {6}}},
      {"VXM_IB16.PFM", {{}, {6}}},
      {"VXM_IB18.PFM", {{}, {6}}},
  };
  return kDeviations;
}

std::string names(const std::set<int>& s) {
  std::string out;
  for (int f : s) out += (out.empty() ? "" : " ") + std::to_string(f);
  return out;
}

// Checks every template the page names against the program folder's templates.
void check_page_templates(const fs::path& folder, const Page& page) {
  const fs::path installed = folder / "templates";
  std::map<std::string, std::optional<Template>> cache;
  std::set<std::string> placed_named;
  for (const Placement& p : page.placements) {
    SCOPED_TRACE(p.name + " at page line " + std::to_string(p.line));
    if (is_generated(p.name)) continue;
    auto it = cache.find(p.name);
    if (it == cache.end()) {
      std::string problem;
      it = cache.emplace(p.name, read_template(installed, p.name, &problem)).first;
      EXPECT_TRUE(it->second.has_value()) << "template " << p.name << ": " << problem;
    }
    if (!it->second) continue;
    const Template& t = *it->second;
    const std::set<int> written(p.fields.begin(), p.fields.end());
    EXPECT_EQ(written.size(), p.fields.size()) << "a field written twice";
    std::set<int> empty, unshown;
    for (int f : t.fields)
      if (!written.count(f)) empty.insert(f);
    for (int f : written)
      if (!t.fields.count(f)) unshown.insert(f);
    if (is_generic(p.name)) {
      EXPECT_TRUE(unshown.empty()) << "fields beyond its lines: " << names(unshown);
      continue;
    }
    placed_named.insert(p.name);
    EXPECT_FALSE(t.unpadded_inside) << "a field without width inside a line";
    const auto d = deviations().find(p.name);
    const Deviation none;
    const Deviation& allowed = d == deviations().end() ? none : d->second;
    for (int f : empty)
      EXPECT_TRUE(allowed.may_leave_empty.count(f)) << "template field " << f << " not written";
    for (int f : unshown)
      EXPECT_TRUE(allowed.may_write_unshown.count(f))
          << "written field " << f << " not in template";
    if (empty.empty() && unshown.empty()) {
      EXPECT_EQ(static_cast<int>(t.fields.size()), static_cast<int>(p.fields.size()));
    }
  }
  EXPECT_FALSE(placed_named.empty());

  // "$R n" keeps the next n template lines together: n must end on a template's last line,
  // within the run of templates up to the next "$R".
  for (std::size_t k = 0; k < page.keeps.size(); ++k) {
    const auto [n, first] = page.keeps[k];
    const std::size_t stop =
        k + 1 < page.keeps.size() ? page.keeps[k + 1].second : page.placements.size();
    int sum = 0;
    std::size_t i = first;
    for (; i < stop && sum < n; ++i) {
      const std::string& name = page.placements[i].name;
      auto t = cache.find(name);
      if (t == cache.end() || !t->second) break;
      sum += t->second->line_count;
    }
    EXPECT_EQ(sum, n) << "keep-together before page line " << page.placements[first].line
                      << " ends inside " << page.placements[i > first ? i - 1 : first].name;
  }
}

#ifdef QW_HAVE_MODEL
struct Variant {
  const char* what;
  int16_t method;                     // 1 H19, 2 H30
  int16_t anchor_kind;                // 0 tie rods, 1 EHD
  std::vector<std::string> expected;  // named templates the variant must place
};

TEST(ChecklistTemplates, PageNamesOnlyInstalledTemplatesWithTheirFields) {
  const std::vector<Variant> variants = {
      {"H19, EHD anchors",
       1,
       1,
       {"VXM_IB00.PFM", "VXM_IB01.PFM", "VXM_IB02.PFM", "VXM_IB03.PFM", "VXM_IB04.PFM",
        "VXM_IB05.PFM", "VXM_IB06.PFM", "VXM_IB07.PFM", "VXM_IB08.PFM", "VXM_CHK31.PFM",
        "VXM_CHK32.PFM", "VXM_CHK41.PFM", "VXM_CHK42.PFM", "VQZ_TBL11.PFM", "VQZ_TBL12.PFM"}},
      {"H30, tie-rod anchors",
       2,
       0,
       {"VQZ_PSF00.PFM", "VQZ_PSF01.PFM", "VQZ_PSF02.PFM", "VQZ_PSF04.PFM", "VQZ_TBL11.PFM"}},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    test_support::WorkingScratchFolder folder;
    test_support::CopyProgramFolder(folder.path());
    auto m = model::fixtures::MakeRichModel(2);
    for (auto& n : m->DimensionLineCounts) n = std::min<int16_t>(n, 50);
    // Ten cells of ten widths by four lengths, each filled to its own depth, give the
    // caisson more fill members than a piece holds (a stop naming the block): cells of one
    // size, as a weighable caisson has.
    m->Blocks[0].Caisson.CellWidths.fill(0.8);
    m->Blocks[0].Caisson.CellLengths.fill(4.5);
    // the action points on the caisson's back, where the ground line over the wall ends
    for (auto& p : m->CheckPoints) p.ActionPointXs.fill(11.0);
    m->PartialFactorMethod = v.method;
    m->AnchorKind = v.anchor_kind;
    m->ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
    ASSERT_EQ(test_support::RunProgram("ZEKCAL", {"SPTRIAL"}, folder.path()), 0);

    auto lines = plat::ReadAllLines(folder.path() / "00CHKLST.PDT");
    ASSERT_TRUE(lines.has_value());
    const Page page = parse_page(*lines);
    std::set<std::string> placed;
    for (const Placement& p : page.placements) placed.insert(p.name);
    for (const std::string& name : v.expected) EXPECT_TRUE(placed.count(name)) << name;
    check_page_templates(folder.path(), page);
  }
}
#endif

// The templates of the fill tables the rich model does not reach: by cell count, the
// row template holds the pull-out switch (cellular only) and one thickness per cell.
TEST(ChecklistTemplates, FillTablesByCellCount) {
  struct Case {
    int head;
    int cells;
    bool cellular;
  };
  const Case cases[] = {{9, 1, false},  {11, 2, false}, {13, 3, false}, {15, 4, false},
                        {17, 8, false}, {20, 1, true},  {22, 2, true},  {24, 3, true},
                        {26, 4, true},  {28, 8, true},  {31, 10, true}};
  const fs::path installed = fs::path(QW_BIN_DIR) / "templates";
  for (const Case& c : cases) {
    char head[32], row[32];
    std::snprintf(head, sizeof head, "VXM_IB%02d.PFM", c.head);
    std::snprintf(row, sizeof row, "VXM_IB%02d.PFM", c.head + 1);
    SCOPED_TRACE(row);
    std::string problem;
    auto h = read_template(installed, head, &problem);
    ASSERT_TRUE(h.has_value()) << head << ": " << problem;
    auto r = read_template(installed, row, &problem);
    ASSERT_TRUE(r.has_value()) << row << ": " << problem;
    const bool wide = c.cells > 4;
    EXPECT_TRUE(h->fields.empty());
    EXPECT_EQ(h->line_count, wide ? 3 : 2);
    EXPECT_EQ(r->line_count, wide ? 2 : 1);
    std::set<int> want = {1, 2, 3, 4, 5};
    if (c.cellular) want.insert(6);
    for (int k = 0; k < c.cells; ++k) want.insert(10 + k);
    EXPECT_EQ(r->fields, want);
  }
}

}  // namespace
