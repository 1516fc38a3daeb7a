// The reader's side of the page language, the templates and the drawing records.
#include "viewer_core/report.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace viewer;
using Runs = std::vector<viewer::Run>;

namespace {

Page Parse(std::vector<std::string> body, bool end = true) {
  std::vector<std::string> lines{"自重の算定", "  26   3   5   9   7   2        岸壁(-7.5m)"};
  lines.insert(lines.end(), body.begin(), body.end());
  if (end) lines.push_back("$E");
  return ParsePage(lines);
}

}  // namespace

TEST(PageHeader, StampAndDataName) {
  PageHeader h = ParsePageHeader("  26   3   5   9   7   2         名前の前に空白");
  ASSERT_TRUE(h.valid);
  EXPECT_EQ(h.stamp, (std::array<int, 6>{26, 3, 5, 9, 7, 2}));
  // Eight blanks separate the stamp from the name; a ninth belongs to the name.
  EXPECT_EQ(h.data_name, " 名前の前に空白");
  EXPECT_FALSE(ParsePageHeader("not a header").valid);
}

// Every directive form a writer produces, one line each.
TEST(PageParser, DirectiveTable) {
  struct Case {
    const char* line;
    const char* what;  // expected item, written out
  };
  const Case cases[] = {
      {"$M0 自重の算定", "M0[自重の算定]"},
      {"$M1  H.W.L. +1.500m (R.W.L.= +2.000m)", "M1[ H.W.L. +1.500m (R.W.L.= +2.000m)]"},
      {"$M3 各ブロックの重量、重心座標", "M3[各ブロックの重量、重心座標]"},
      {"$N0 入力チェックリスト", "N0[入力チェックリスト]"},
      {"$N1 検討条件図", "N1[検討条件図]"},
      {"$1  1行.PFM", "T1[1行.PFM][][]"},
      {"$0  VXM_DKK.PFM     VXM_DKK.PZK", "T0[VXM_DKK.PFM][VXM_DKK.PZK][]"},
      {"$0  VQZ_HTB23.PFM    VQZ_HTB23.PZK", "T0[VQZ_HTB23.PFM][VQZ_HTB23.PZK][]"},
      {"$2  VQZ_PSF01.PFM /F", "T2[VQZ_PSF01.PFM][][/F]"},
      {"$0                  VXM_JG28.PZK", "D0[VXM_JG28.PZK]"},  // eighteen blanks
      {"$0                   REVURI1.PZK", "D0[REVURI1.PZK]"},   // nineteen blanks
      {"$1                  BDV01.PZK", "D1[BDV01.PZK]"},
      {"$H  VXM_CHK31.PFM", "H[VXM_CHK31.PFM]"},
      {"$H  ", "H[]"},
      {"$H", "H[]"},
      {"$R  5", "R5"},
      {"$R   5", "R5"},  // "%2d" with one digit: three blanks
      {"$R  15", "R15"},
      {"$X  what", "?[$X  what]"},
      {"$R  x", "?[$R  x]"},
      {"$M7 too deep", "?[$M7 too deep]"},
      {"01  field before any template", "?[01  field before any template]"},
  };
  for (const Case& c : cases) {
    Page p = Parse({c.line});
    ASSERT_EQ(p.items.size(), 1u) << c.line;
    std::string got = std::visit(
        [](const auto& it) -> std::string {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, Heading>)
            return std::string(it.numbered ? "M" : "N") + std::to_string(it.level) + "[" + it.text +
                   "]";
          else if constexpr (std::is_same_v<T, Placement>)
            return std::string("T").append(std::to_string(it.digit)) + "[" + it.template_name + "][" +
                   it.drawing_name + "][" + (it.closes_group ? "/F" : "") + "]";
          else if constexpr (std::is_same_v<T, DrawingPlacement>)
            return std::string("D").append(std::to_string(it.digit)) + "[" + it.drawing_name + "]";
          else if constexpr (std::is_same_v<T, TableHead>)
            return "H[" + it.template_name + "]";
          else if constexpr (std::is_same_v<T, KeepTogether>)
            return std::string("R").append(std::to_string(it.lines));
          else
            return "?[" + it.text + "]";
        },
        p.items[0]);
    EXPECT_EQ(got, c.what) << c.line;
  }
}

TEST(PageParser, FieldLinesKeepTheirBlanksAndEmptyTexts) {
  Page p = Parse(
      {"$0  VXM_IB02.PFM", "01      インデント", "05  ", "02", "07  %8.3f    1.500", "01  上書き"});
  ASSERT_EQ(p.items.size(), 1u);
  const auto& f = std::get<Placement>(p.items[0]).fields;
  EXPECT_EQ(f.at(1), "上書き");  // a field written twice keeps the later text
  EXPECT_EQ(f.at(5), "");
  EXPECT_EQ(f.at(2), "");
  EXPECT_EQ(f.at(7), "%8.3f    1.500");
  Page q = Parse({"$0  2行.PFM", "00      four blanks in front"});
  EXPECT_EQ(std::get<Placement>(q.items[0]).fields.at(0), "    four blanks in front");
}

// Guards the open template across later items: the fields still reach it however many
// keep-together and table-head lines stand between.
TEST(PageParser, FieldsAfterTableHeadAndKeepTogetherFillTheOpenTemplate) {
  std::vector<std::string> body{"$0  VXM_CHK31.PFM", "00   滑動,転倒"};
  for (int k = 0; k < 40; ++k) body.push_back(k % 2 ? "$R  5" : "$H  VXM_CHK31.PFM");
  body.push_back("01   γ滑動");
  Page p = Parse(body);
  ASSERT_EQ(p.items.size(), 41u);
  const auto& f = std::get<Placement>(p.items[0]).fields;
  EXPECT_EQ(f.at(0), " 滑動,転倒");
  EXPECT_EQ(f.at(1), " γ滑動");
}

TEST(PageParser, CommentsAnywhereAndAPageWithoutEnd) {
  Page p = Parse({"# 先頭", "$0  2行.PFM", "## HSK END    31", "01  【壁体構成】", "#",
                  "$0  1行.PFM", "00  last"},
                 /*end=*/false);
  EXPECT_FALSE(p.has_end);
  ASSERT_EQ(p.items.size(), 2u);
  // The comment between the directive and its field line does not close the template.
  EXPECT_EQ(std::get<Placement>(p.items[0]).fields.at(1), "【壁体構成】");
  EXPECT_EQ(std::get<Placement>(p.items[1]).fields.at(0), "last");

  Page q = Parse({"$0  1行.PFM", "00  a", "$E", "$0  1行.PFM", "00  after the end"}, false);
  EXPECT_TRUE(q.has_end);
  EXPECT_EQ(q.items.size(), 1u);
}

TEST(Markup, PageRuns) {
  EXPECT_EQ(SplitPageMarkup("kN/m$U2$Z"), (Runs{{"kN/m", Script::Normal}, {"2", Script::Super}}));
  EXPECT_EQ(SplitPageMarkup("μ$SRWL$Z/RWL$Sk$Z"), (Runs{{"μ", Script::Normal},
                                                        {"RWL", Script::Sub},
                                                        {"/RWL", Script::Normal},
                                                        {"k", Script::Sub}}));
  EXPECT_EQ(SplitPageMarkup("tan$U-1$Z φ"),
            (Runs{{"tan", Script::Normal}, {"-1", Script::Super}, {" φ", Script::Normal}}));
  EXPECT_EQ(SplitPageMarkup("$5 stays"), (Runs{{"$5 stays", Script::Normal}}));
  EXPECT_EQ(DisplayColumns("γ$SRWL$Z"), 5);  // γ is full width; the codes take no column
}

TEST(Markup, DrawingRunsRaiseOrLowerOneCharacter) {
  EXPECT_EQ(SplitDrawingMarkup("ｑ\\DR=10.000 kN/m\\U2"), (Runs{{"ｑ", Script::Normal},
                                                                {"R", Script::Sub},
                                                                {"=10.000 kN/m", Script::Normal},
                                                                {"2", Script::Super}}));
  EXPECT_EQ(SplitDrawingMarkup("(kN/m\\U3)"),
            (Runs{{"(kN/m", Script::Normal}, {"3", Script::Super}, {")", Script::Normal}}));
}

TEST(Template, ParseAndFill) {
  auto t = ParseTemplate({"VXM_T.PFM", "3", "名称:{01:8}|{02}", "{_}{00}", "{{01}} {9x} {03:}"});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, "VXM_T.PFM");
  auto lines = FillTemplate(*t, {{0, "zero"}, {1, "あい"}, {2, "kN/m$U2$Z"}});
  ASSERT_EQ(lines.size(), 3u);
  // Padding counts CP932 columns: two full-width characters are four.
  EXPECT_EQ(lines[0].text, "名称:あい    |kN/m$U2$Z");
  EXPECT_FALSE(lines[0].rule_below);
  EXPECT_EQ(lines[1].text, "zero");
  EXPECT_TRUE(lines[1].rule_below);
  EXPECT_EQ(lines[2].text, "{01}} {9x} {03:}");
  // A text wider than its field is never cut.
  auto wide = FillTemplate(*t, {{1, "123456789012"}});
  EXPECT_EQ(wide[0].text, "名称:123456789012|");
  // Where each field stands, in bytes of the line: its text, then its padding; a field not
  // written is an empty text; "{03:}" is no field.
  auto span = [](int n, std::size_t b, std::size_t e, std::size_t s) {
    return std::tuple{n, b, e, s};
  };
  auto spans = [](const FilledLine& l) {
    std::vector<std::tuple<int, std::size_t, std::size_t, std::size_t>> v;
    for (const FieldSpan& f : l.fields) v.push_back({f.number, f.begin, f.end, f.slot_end});
    return v;
  };
  EXPECT_EQ(spans(lines[0]), (std::vector{span(1, 7, 13, 17), span(2, 18, 27, 27)}));
  EXPECT_EQ(spans(lines[1]), (std::vector{span(0, 0, 4, 4)}));
  EXPECT_TRUE(spans(lines[2]).empty());
  EXPECT_EQ(spans(wide[0]), (std::vector{span(1, 7, 19, 19), span(2, 20, 20, 20)}));
}

TEST(Template, BadCountAndShortFile) {
  std::string error;
  EXPECT_FALSE(ParseTemplate({"X.PFM", "two"}, &error));
  EXPECT_FALSE(error.empty());
  auto t = ParseTemplate({"X.PFM", "3", "only one"}, &error);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->lines.size(), 1u);
}

TEST(Drawing, ColourFields) {
  EXPECT_EQ(ParseColor("0x0a80ff"), (Rgb{255, 128, 10}));  // blue 10, green 128, red 255
  EXPECT_EQ(ParseColor("0xFFFFFF"), (Rgb{255, 255, 255}));
  EXPECT_EQ(ParseColor("0xff 0 a"), (Rgb{10, 0, 255}));  // blanks in place of leading zeros
  EXPECT_FALSE(ParseColor("0xgg0000"));
  EXPECT_FALSE(ParseColor("ff0000"));
}

TEST(Drawing, CollectionWithEveryRecordForm) {
  DrawingFile f = ParseDrawings({"BDV01.PZK",
                                 "46  12",
                                 "#断面図-本体",
                                 "L 1000  450 1800  450 0 1",
                                 "K 1000  400   40   50 90 2",
                                 "ｑ\\DR=10.000 kN/m\\U2",
                                 "K   10   20   40   50 0 1",
                                 " ",  // a text of one blank still has its line
                                 "Y 1000 2000 1800 2000 40 20 2",
                                 "A  900  450   10 2",
                                 "P 1000  450 1020  430 1020  470 2",
                                 "D  4  1  3  0x000000 1  0xff 0 a 1",
                                 "1000  450",
                                 "1800  450",
                                 "1800 2250",
                                 "1000 2250",
                                 "$E",
                                 "FYJ.PZK",
                                 "45 30",
                                 "L 0 0 10 10 3 4",
                                 "$E",
                                 "$E",  // a second "$E": no further drawing
                                 "LOST.PZK",
                                 "46  1",
                                 "$E"});
  EXPECT_TRUE(f.problems.empty()) << f.problems.front();
  ASSERT_EQ(f.drawings.size(), 2u);
  const Drawing& d = f.drawings[0];
  EXPECT_EQ(d.name, "BDV01.PZK");
  EXPECT_EQ(d.kind, 46);
  EXPECT_EQ(d.height_lines, 12);
  ASSERT_EQ(d.records.size(), 7u);
  const auto& k = std::get<TextRec>(d.records[1]);
  EXPECT_EQ(k.text, "ｑ\\DR=10.000 kN/m\\U2");
  EXPECT_EQ(k.angle, 90);
  EXPECT_EQ(std::get<TextRec>(d.records[2]).text, " ");
  const auto& poly = std::get<PolygonRec>(d.records[6]);
  EXPECT_EQ(poly.points.size(), 4u);
  EXPECT_EQ(poly.points[2], (std::pair<int, int>{1800, 2250}));
  EXPECT_EQ(poly.fill, (Rgb{10, 0, 255}));
  EXPECT_EQ(poly.outline, (Rgb{0, 0, 0}));
  // One blank or two in the head line carry the same numbers.
  EXPECT_EQ(f.drawings[1].kind, 45);
  EXPECT_EQ(f.drawings[1].height_lines, 30);
}

TEST(Drawing, SingleFileWithoutEndAndDamagedRecords) {
  DrawingFile f = ParseDrawings({"REVURI1.PZK", "45 30", "L 10 10 20 20 1 4", "L 1 2 3",
                                 "D  3  1  3  0x000000 1  0x112233 1", "1 1", "2 2"});
  ASSERT_EQ(f.drawings.size(), 1u);
  EXPECT_EQ(f.drawings[0].records.size(), 1u);  // the complete record before the end of file
  EXPECT_EQ(f.problems.size(), 2u);             // the short line and the short polygon
  // A head line without a height: taken from the lowest point drawn.
  DrawingFile g = ParseDrawings({"X.PZK", "46", "L 0 0 10 1250 0 1", "$E"});
  ASSERT_EQ(g.drawings.size(), 1u);
  EXPECT_EQ(g.drawings[0].height_lines, 14);
}
