// Page language and drawing records: the lines as the viewer reads them, CP932 bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

class PageFolder : public ::testing::Test {
 protected:
  std::string Bytes(const fs::path& p) { return plat::ReadFileBytes(p).value_or("<missing>"); }
  std::string Golden(const char* name) {
    return Bytes(fs::path(QW_TEST_DATA) / "engine/pages" / name);
  }
  test_support::ScratchFolder scratch_{"qw_pages"};
  fs::path dir_ = scratch_.path();
};

// Every directive form, with the stated examples: both template-with-drawing paddings, the
// drawing directive's eighteen blanks, "$H" with and without a name, "$R" as %d and %2d.
TEST_F(PageFolder, DirectiveFormsMatchGoldenBytes) {
  engine::PageWriter page;
  ASSERT_TRUE(page.Open(dir_ / "03JIJYU.PDT"));
  page.Line("自重の算定");
  engine::RunStamp stamp{26, 3, 5, 9, 7, 2};
  EXPECT_EQ(engine::write_pdt_header(page, stamp, "sample"), 0);
  page.Heading(0, "自重の算定");
  page.Heading(1, " H.W.L. +1.500m (R.W.L.= +2.000m)");
  page.Heading(2, "常時");
  page.Heading(3, "各ブロックの重量、重心座標");
  page.Unnumbered(0, "入力チェックリスト");
  page.Unnumbered(1, "検討条件図");
  page.Template(1, "1行.PFM");
  page.Template(0, "2行.PFM");
  page.Field(1, "【壁体構成】");
  page.Template(0, "VXM_DKK.PFM", "VXM_DKK.PZK");
  page.Template(0, "VXM_MR00.PFM", "VXM_JK00.PZK");
  page.Template(0, "VQZ_HTB23.PFM", "VQZ_HTB23.PZK");
  page.TemplateLast(2, "VQZ_PSF01.PFM");
  page.Drawing(0, "VXM_JG28.PZK");
  page.Drawing(1, "BDV01.PZK");
  page.TableHead("VXM_CHK31.PFM");
  page.TableEnd();
  page.KeepTogether(5);
  page.KeepTogether(5, true);
  page.KeepTogether(11);
  page.KeepTogether(15, true);
  page.Field(5, "");
  page.Field(0, "    アンカーの検討");
  page.Comment("# HSK END    31");
  page.End();
  ASSERT_TRUE(page.Close());
  EXPECT_EQ(Bytes(dir_ / "03JIJYU.PDT"), Golden("directives.pdt"));
}

TEST(PageHeader, StampColumnsAndName) {
  // 5 March 2026 at 09:07:02, data titled sample.
  EXPECT_EQ(engine::pdt_header_line({26, 3, 5, 9, 7, 2}, "sample"),
            "  26   3   5   9   7   2        sample");
  EXPECT_EQ(engine::pdt_header_line({0, 12, 31, 23, 59, 59}, "試行くさび"),
            "   0  12  31  23  59  59        試行くさび");
}

// A term after an operator: a negative one in parentheses, one that rounds to zero without
// its sign, right-aligned in the columns asked for.
TEST(FormulaTerm, NegativeInParentheses) {
  struct Case {
    double v;
    int decimals, width;
    const char* text;
  };
  for (const Case& c : {Case{1.0, 3, 0, "1.000"}, Case{-1.0, 3, 0, "(-1.000)"},
                        Case{-0.0004, 3, 0, "0.000"}, Case{-0.324, 3, 10, "  (-0.324)"},
                        Case{7.838, 3, 7, "  7.838"}, Case{-12.25, 1, 0, "(-12.2)"},
                        Case{-123.456, 3, 7, "(-123.456)"},
                        // Rounded as printf rounds, on the binary value -987.6499...: the
                        // main program's model::FormulaTerm rounds the decimal digits,
                        // (-987.7).
                        Case{-987.65, 1, 0, "(-987.6)"}})
    EXPECT_EQ(engine::formula_term(c.v, c.decimals, c.width), c.text) << c.v;
}

// A formula's text: CFormat's, but a "%f" number right after an operator (blanks between
// or not) is a term, in parentheses when negative and in its conversion's columns; a term
// that rounds to zero loses its sign; numbers elsewhere, "%d", "%s" and "*" widths and
// precisions as CFormat writes them.
TEST(FormulaFormat, NegativeTermsAfterOperatorsInParentheses) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {engine::formula_format("e = B/2 - d = %7.3f / 2 - %7.3f    = %7.3f (m)", 11.25, -0.206,
                              5.831),
       "e = B/2 - d =  11.250 / 2 - (-0.206)    =   5.831 (m)"},
      {engine::formula_format("(%10.3f -%10.3f) /%9.3f", -1767.433, -54.555, 695.611),
       "( -1767.433 - (-54.555)) /  695.611"},
      {engine::formula_format("kntwtl=%1.2f×(%1.3f-%1.3f)+%1.3f=%+7.3fm", 1.05, 0.3, -0.2, -0.2,
                              0.325),
       "kntwtl=1.05×(0.300-(-0.200))+(-0.200)= +0.325m"},
      {engine::formula_format("%1.3f*%1.3f + %1.3f/%1.3f", -2.0, -3.0, 4.0, -0.0004),
       "-2.000*(-3.000) + 4.000/0.000"},
      {engine::formula_format("%1.*f×%1.3f", 2, 0.6, -262.032), "0.60×(-262.032)"},
      {engine::formula_format("- %-9.3f|", -1.5), "- (-1.500) |"},
      {engine::formula_format("[%-*s] %3d - %s = %5.1f%%", 6, "T", -4, "-1", -2.5),
       "[T     ]  -4 - -1 =  -2.5%"},
      {engine::formula_format("tan(30-%1.1f) %e", -5.0, 1.5), "tan(30-(-5.0)) 1.500000e+00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(PageHeader, FileNamesCarryTwoDigitChapter) {
  EXPECT_EQ(engine::page_file_name(3, "JIJYU", ".PDT"), "03JIJYU.PDT");
  EXPECT_EQ(engine::page_file_name(0, "CHKLST", ".PDT"), "00CHKLST.PDT");
  EXPECT_EQ(engine::page_file_name(24, "TRIALG", ".PZA"), "24TRIALG.PZA");
}

TEST_F(PageFolder, TemplateFileHoldsNameCountAndLines) {
  ASSERT_TRUE(engine::write_pfm(dir_ / "CHKLST0.PFM", "CHKLST0.PFM", {"", "【設計条件－基本】"}));
  EXPECT_EQ(Bytes(dir_ / "CHKLST0.PFM"), std::string("CHKLST0.PFM\r\n2\r\n\r\n") +
                                             "\x81\x79\x90\xdd\x8c\x76\x8f\xf0\x8c\x8f"
                                             "\x81\x7c\x8a\xee\x96\x7b\x81\x7a\r\n");
  ASSERT_TRUE(engine::write_pfm(dir_ / "CHKLST1.PFM", "CHKLST1.PFM", {}));
  EXPECT_EQ(Bytes(dir_ / "CHKLST1.PFM"), "CHKLST1.PFM\r\n0\r\n");
}

// A page that cannot be created: the box of the page topic, and nothing written.
TEST_F(PageFolder, UncreatablePageShowsTopicMessage) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  boxes.Expect(plat::Answer::OK);
  engine::PageWriter page;
  EXPECT_FALSE(
      engine::open_report_page(page, dir_ / "no_such_folder" / "03JIJYU.PDT", "自重の算定"));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "帳票-自重の算定  PDTFile OPEN不可");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
  page.Line("nothing");  // a closed writer writes nothing and does not crash
  EXPECT_FALSE(fs::exists(dir_ / "no_such_folder"));

  boxes.Expect(plat::Answer::OK);
  engine::DrawingWriter drawing;
  EXPECT_FALSE(
      engine::open_drawing_collection(drawing, dir_ / "no_such_folder" / "x.PZA", "中詰め土圧図"));
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "帳票-中詰め土圧図  PZAFile OPEN不可");
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST(DrawingColour, TwoHexDigitsPerChannelBlueFirst) {
  struct Case {
    int r, g, b;
    const char* want;
  } cases[] = {
      {255, 128, 10, "0x0a80ff"},  // blue 10, green 128, red 255
      {0, 0, 0, "0x000000"},      {255, 255, 255, "0xffffff"},
      {1, 2, 3, "0x030201"},      {15, 16, 171, "0xab100f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::colour_field(c.r, c.g, c.b), c.want) << c.r << "," << c.g << "," << c.b;
  }
}

// Number fields as printf writes "%4d" and "%d": padded on the left to the width, wider
// numbers and signs whole.
TEST_F(PageFolder, DrawingNumberFieldsPadAndOverflowAsPrintf) {
  engine::DrawingWriter d;
  ASSERT_TRUE(d.Open(dir_ / "fields.PZA"));
  d.Line(-12345, 7, 0, -1, 10, -2);
  d.Circle(2147483647, -2147483647 - 1, 99999, 0);
  d.Polygon(12, -3, "a", 100, "b", -7, {{-999, 10000}});
  ASSERT_TRUE(d.Close());
  EXPECT_EQ(Bytes(dir_ / "fields.PZA"),
            "L -12345    7    0   -1 10 -2\r\n"
            "A 2147483647 -2147483648 99999 0\r\n"
            "D  1  12  -3  a 100  b -7\r\n"
            "-999 10000\r\n");
}

// Each record form, a collection of two drawings with both head-line blank counts and the
// closing second "$E".
TEST_F(PageFolder, DrawingRecordsMatchGoldenBytes) {
  engine::DrawingWriter d;
  ASSERT_TRUE(d.Open(dir_ / "03JIJYU.PZA"));
  d.Begin("BDV01.PZK", 46, 12);
  d.Comment("断面図-本体");
  d.Line(1000, 450, 1800, 450, 0, 1);
  d.Line(-10, 0, 9999, 2500, 3, 4);
  d.Text(1000, 400, 40, 50, 90, 2, "ｑ\\DR=10.000 kN/m\\U2");
  d.Text(10, 20, 40, 50, 0, 1, " ");
  d.Dimension(1000, 2000, 1800, 2000, 40, 20, 2);
  d.Circle(900, 450, 10, 2);
  d.Triangle(1000, 450, 1020, 430, 1020, 470, 2);
  d.Polygon(1, 3, engine::kColourBlack, 1, engine::colour_field(255, 128, 10), 1,
            {{1000, 450}, {1800, 450}, {1800, 2250}, {1000, 2250}});
  d.Polygon(1, 1, engine::kColourWhite, 1, engine::colour_field(255, 255, 255), 1,
            {{10, 20}, {30, 40}, {50, 60}});
  d.End();
  d.Begin("REVURI1.PZK", 45, 30, true);
  d.End();
  d.EndCollection();
  ASSERT_TRUE(d.Close());
  EXPECT_EQ(Bytes(dir_ / "03JIJYU.PZA"), Golden("drawing.pza"));
}

}  // namespace
