// Page breaking of the viewer: which block lands on which sheet, with a sheet of ten
// lines so that every rule shows on a few lines of input.
#include "viewer_core/layout.h"

#include <gtest/gtest.h>

using namespace viewer;

namespace {

class MemoryLibrary : public ReportLibrary {
 public:
  MemoryLibrary() {
    for (int n = 1; n <= 9; ++n) {
      Template t;
      t.name = std::to_string(n) + "行.PFM";
      for (int k = 0; k < n; ++k)
        t.lines.push_back(std::string("{").append(k < 10 ? "0" : "").append(std::to_string(k)) + "}");
      templates[t.name] = t;
    }
    Drawing tall;
    tall.name = "TALL.PZK";
    tall.height_lines = 25;
    drawings["TALL.PZK"] = tall;
    Drawing small;
    small.name = "SMALL.PZK";
    small.height_lines = 4;
    drawings["SMALL.PZK"] = small;
  }
  const Template* FindTemplate(const std::string& name, std::string*) override {
    auto it = templates.find(name);
    return it == templates.end() ? nullptr : &it->second;
  }
  const Drawing* FindDrawing(const std::string& name) override {
    auto it = drawings.find(name);
    return it == drawings.end() ? nullptr : &it->second;
  }
  std::map<std::string, Template> templates;
  std::map<std::string, Drawing> drawings;
};

Page Body(std::vector<std::string> body) {
  std::vector<std::string> lines{"title", "  26   1   2   3   4   5        data"};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back("$E");
  return ParsePage(lines);
}

// Each sheet as "top:first-line-text" items, for compact expectations.
std::vector<std::vector<std::string>> Show(const std::vector<Sheet>& sheets) {
  std::vector<std::vector<std::string>> out;
  for (const Sheet& s : sheets) {
    std::vector<std::string> items;
    for (const SheetItem& it : s.items) {
      std::string text = it.kind == SheetItem::Kind::Heading   ? it.heading
                         : it.kind == SheetItem::Kind::Drawing ? it.drawing->name
                         : it.lines.empty()                    ? std::string("-")
                                                               : it.lines.front().text;
      items.push_back(std::to_string(it.top) + ":" + text + (it.repeated_head ? "(head)" : ""));
    }
    out.push_back(items);
  }
  return out;
}

std::vector<Sheet> Lay(const std::vector<Page>& pages, MemoryLibrary& lib) {
  std::vector<const Page*> ptrs;
  for (const Page& p : pages) ptrs.push_back(&p);
  LayoutOptions o;
  o.lines_per_sheet = 10;
  return LayoutPages(ptrs, lib, {}, o);
}

using Sheets = std::vector<std::vector<std::string>>;

}  // namespace

TEST(Layout, NewSheetOnOneAndOnEveryPage) {
  MemoryLibrary lib;
  auto s = Lay({Body({"$0  2行.PFM", "00  a", "$1  1行.PFM", "00  b", "$0  1行.PFM", "00  c"}),
                Body({"$0  1行.PFM", "00  d"})},
               lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:a"}, {"0:b", "1:c"}, {"0:d"}}));
  EXPECT_EQ(s[2].page_index, 1);
}

TEST(Layout, TwoKeepsWithTheBlockBefore) {
  MemoryLibrary lib;
  // 6 lines used; the "$0" block (2) and its "$2" continuation (3) do not fit the 4 left.
  auto s = Lay({Body({"$0  6行.PFM", "00  first", "$0  2行.PFM", "00  group", "$2  3行.PFM",
                      "00  continued"})},
               lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:first"}, {"0:group", "2:continued"}}));
}

TEST(Layout, KeepTogetherCountsTemplateLines) {
  MemoryLibrary lib;
  auto s = Lay({Body({"$0  6行.PFM", "00  first", "$R  5", "$0  2行.PFM", "00  x", "$0  3行.PFM",
                      "00  y", "$0  1行.PFM", "00  z"})},
               lib);
  // x and y (5 lines) go together onto a new sheet although x alone would fit; z is not kept.
  EXPECT_EQ(Show(s), (Sheets{{"0:first"}, {"0:x", "2:y", "5:z"}}));
}

// A heading inside a "$R" range keeps with it and counts one line, as the writers count
// it: the section (heading, its blank line, two sub-headings and their tables) leaves the
// sheet together; only the block after the count may stay behind.
TEST(Layout, KeepTogetherHoldsTheHeadingsOfItsRange) {
  MemoryLibrary lib;
  auto s = Lay(
      {Body({"$0  5行.PFM", "00  first", "$R  7", "$M1 節", "$0  1行.PFM", "$M2 項一",
             "$0  1行.PFM", "00  x", "$M2 項二", "$0  2行.PFM", "00  y", "$0  1行.PFM", "00  z"})},
      lib);
  EXPECT_EQ(Show(s),
            (Sheets{{"0:first"},
                    {"0:0.1 節", "1:", "2:0.1.1 項一", "3:x", "4:0.1.2 項二", "5:y", "7:z"}}));
  // Without the range the sub-heading would take the sheet's foot with its table.
  s = Lay({Body({"$0  5行.PFM", "00  first", "$M1 節", "$0  1行.PFM", "$M2 項一", "$0  1行.PFM",
                 "00  x", "$M2 項二", "$0  2行.PFM", "00  y"})},
          lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:first", "5:0.1 節", "6:", "7:0.1.1 項一", "8:x"},
                             {"0:0.1.2 項二", "1:y"}}));
}

TEST(Layout, HeadingsGoWithTheirSectionAndAreNumbered) {
  MemoryLibrary lib;
  auto s = Lay({Body({"$M0 章", "$1  1行.PFM", "00  a", "$0  6行.PFM", "00  b", "$M1 節",
                      "$0  2行.PFM", "00  c"}),
                Body({"$M0 次の章", "$M1 節", "$M2 項", "$0  1行.PFM", "00  d", "$N1 番号なし",
                      "$0  1行.PFM", "00  e"})},
               lib);
  EXPECT_EQ(Show(s),
            (Sheets{{"0:1 章", "2:a", "3:b"},
                    {"0:1.1 節", "1:c"},
                    {"0:2 次の章", "2:2.1 節", "3:2.1.1 項", "4:d", "5:番号なし", "6:e"}}));
}

TEST(Layout, OneUnderHeadingBreaksBeforeTheHeading) {
  MemoryLibrary lib;
  auto s = Lay({Body({"$0  1行.PFM", "00  a", "$M1 ケース2", "$1  1行.PFM", "00  b"})}, lib);
  // Without a chapter heading before it the section counts under chapter 0.
  EXPECT_EQ(Show(s), (Sheets{{"0:a"}, {"0:0.1 ケース2", "1:b"}}));
}

// The writers put a blank line under a heading ("$0  1行.PFM") before what it heads: the
// heading keeps with the first block that prints something, the blank lines between go
// with them; so does a "$1" below them, and a sheet-sized drawing is shrunk under both.
TEST(Layout, HeadingKeepsWithWhatItHeadsPastItsBlankLines) {
  MemoryLibrary lib;
  // 8 lines used: heading, blank and x (3) leave the sheet together.
  auto s = Lay({Body({"$0  8行.PFM", "00  first", "$M1 節", "$0  1行.PFM", "$0  1行.PFM", "00  x",
                      "$0  1行.PFM", "00  y"})},
               lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:first"}, {"0:0.1 節", "1:", "2:x", "3:y"}}));
  // Two headings with their blank lines and the first row: one group.
  s = Lay({Body({"$0  6行.PFM", "00  first", "$M1 節", "$0  1行.PFM", "$M2 項", "$0  1行.PFM",
                 "$0  1行.PFM", "00  x"})},
          lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:first"}, {"0:0.1 節", "1:", "2:0.1.1 項", "3:", "4:x"}}));
  // "$1" under the heading's blank line: the sheet begins with the heading.
  s = Lay({Body({"$0  1行.PFM", "00  a", "$M1 ケース2", "$0  1行.PFM", "$1  1行.PFM", "00  b"})},
          lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:a"}, {"0:0.1 ケース2", "1:", "2:b"}}));
  // A sheet-sized drawing under a heading and its blank line takes the lines they leave.
  s = Lay({Body({"$N0 結果一覧表", "$0  1行.PFM", "$1                  TALL.PZK"})}, lib);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(Show(s)[0], (std::vector<std::string>{"0:結果一覧表", "2:", "3:TALL.PZK"}));
  EXPECT_EQ(s[0].items[2].height, 7);
}

TEST(Layout, TableHeadRepeatsOnAContinuedSheet) {
  MemoryLibrary lib;
  std::vector<std::string> body{"$0  2行.PFM", "00  HEAD", "$H  2行.PFM"};
  for (int r = 0; r < 6; ++r) {
    body.push_back("$0  3行.PFM");
    body.push_back("00  row" + std::to_string(r));
  }
  body.push_back("$H  ");
  body.push_back("$0  3行.PFM");
  body.push_back("00  after");
  auto s = Lay({Body(body)}, lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:HEAD", "2:row0", "5:row1"},
                             {"0:HEAD(head)", "2:row2", "5:row3"},
                             {"0:HEAD(head)", "2:row4", "5:row5"},
                             {"0:after"}}));
}

TEST(Layout, MissingTemplateShowsNoteAndFieldsInOrder) {
  MemoryLibrary lib;
  auto s = Lay(
      {Body({"$0  VXM_NONE.PFM", "03  three", "01  one", "02  ", "$0  1行.PFM", "00  next"})}, lib);
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].items.size(), 2u);
  const SheetItem& it = s[0].items[0];
  EXPECT_TRUE(it.missing_note);
  ASSERT_EQ(it.lines.size(), 3u);
  EXPECT_EQ(it.lines[0].text, MissingTemplateNote("VXM_NONE.PFM", ""));
  EXPECT_EQ(it.lines[1].text, "one");
  EXPECT_EQ(it.lines[2].text, "three");
  EXPECT_EQ(s[0].items[1].top, 3);
}

TEST(Layout, DrawingsAndLongTemplates) {
  MemoryLibrary lib;
  Template longer;
  longer.name = "LONG.PFM";
  for (int k = 0; k < 23; ++k) longer.lines.push_back("line" + std::to_string(k));
  lib.templates["LONG.PFM"] = longer;
  auto s = Lay({Body({"$0                  TALL.PZK", "$0  1行.PFM     SMALL.PZK",
                      "00  with drawing", "$0                  MISSING.PZK", "$0  LONG.PFM /F"})},
               lib);
  ASSERT_GE(s.size(), 5u);
  // A drawing taller than a sheet is shrunk onto one sheet.
  EXPECT_EQ(s[0].items[0].height, 10);
  EXPECT_DOUBLE_EQ(s[0].items[0].drawing_scale, 10.0 / 25);
  // A template with its drawing takes the drawing's height.
  EXPECT_EQ(s[1].items[0].height, 4);
  EXPECT_EQ(Show(s)[1].back(), "4:" + MissingDrawingNote("MISSING.PZK"));
  // A template longer than a sheet begins a sheet and is cut between lines; the closing
  // rule goes under its last piece only.
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(Show(s)[2], (std::vector<std::string>{"0:line0"}));
  EXPECT_EQ(Show(s)[3], (std::vector<std::string>{"0:line10"}));
  EXPECT_EQ(s[4].items[0].height, 3);
  EXPECT_FALSE(s[3].items.back().rule_after);
  EXPECT_TRUE(s.back().items.back().rule_after);
}

// A sheet-sized drawing right under its heading (the results list, the dimension drawings)
// is shrunk to the lines the heading leaves: the heading never stands alone on a sheet. A
// drawing not under a heading keeps the whole sheet.
TEST(Layout, SheetSizedDrawingUnderItsHeadingSharesTheSheet) {
  MemoryLibrary lib;
  auto s = Lay({Body({"$N0 結果一覧表", "$1                  TALL.PZK",
                      "$1                  TALL.PZK"})},
               lib);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(Show(s)[0], (std::vector<std::string>{"0:結果一覧表", "2:TALL.PZK"}));
  EXPECT_EQ(s[0].items[1].height, 8);
  EXPECT_DOUBLE_EQ(s[0].items[1].drawing_scale, 8.0 / 25);
  EXPECT_EQ(s[1].items[0].height, 10);
  EXPECT_DOUBLE_EQ(s[1].items[0].drawing_scale, 10.0 / 25);
}

// The engine's generated check-list templates hold the check list's own lines, user texts
// among them: nothing in them is a field, a rule or markup.
TEST(Layout, GeneratedCheckListTemplatesStandAsWritten) {
  MemoryLibrary lib;
  Template chk;
  chk.name = "CHKLST0.PFM";
  chk.lines = {"  タイトル : 岸壁{01}{{A}}", "  材料 : {_}砂$S1$Z"};
  lib.templates["CHKLST0.PFM"] = chk;
  lib.templates["chklst12.pfm"] = chk;
  lib.templates["CHKLSTX.PFM"] = chk;  // not a generated name: the field syntax holds
  auto s = Lay({Body({"$0  CHKLST0.PFM", "$0  chklst12.pfm", "$0  CHKLSTX.PFM", "00  zero",
                      "$X  stray γ$S1$Z"})},
               lib);
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].items.size(), 4u);
  for (int k : {0, 1}) {
    const auto& lines = s[0].items[static_cast<std::size_t>(k)].lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "  タイトル : 岸壁{01}{{A}}");
    EXPECT_EQ(lines[1].text, "  材料 : {_}砂$S1$Z");
    EXPECT_FALSE(lines[1].rule_below);
    EXPECT_FALSE(lines[0].markup);
    EXPECT_FALSE(lines[1].markup);
  }
  const auto& named = s[0].items[2].lines;
  EXPECT_EQ(named[0].text, "  タイトル : 岸壁{A}}");
  EXPECT_TRUE(named[1].rule_below);
  EXPECT_TRUE(named[1].markup);
  // A line the reader could not place is shown as it stands, too.
  EXPECT_FALSE(s[0].items[3].lines[0].markup);
}

// Blank lines that close a page and spill past a full sheet print no sheet; blank lines
// before more text, and a page of nothing but blank lines, keep theirs.
TEST(Layout, TrailingBlankLinesPrintNoSheet) {
  MemoryLibrary lib;
  auto s = Lay({Body({"$0  9行.PFM", "00  a", "$0  1行.PFM", "00  b", "$0  2行.PFM"}),
                Body({"$0  9行.PFM", "00  c", "$0  2行.PFM", "$0  1行.PFM", "00  d"}),
                Body({"$0  2行.PFM"})},
               lib);
  EXPECT_EQ(Show(s), (Sheets{{"0:a", "9:b"}, {"0:c"}, {"0:", "2:d"}, {"0:"}}));
  EXPECT_EQ(s[3].page_index, 2);
}
