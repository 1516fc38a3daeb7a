// CP932 at the file boundary: the Windows mapping, byte widths, truncation and the
// %s-aware formatter.
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932, WindowsMappingOfTheDisputedCharacters) {
  struct Case {
    const char* utf8;
    const char* cp932;
  } cases[] = {
      {"～", "\x81\x60"},  // FULLWIDTH TILDE, not the wave dash of plain Shift_JIS
      {"－", "\x81\x7C"},  // FULLWIDTH HYPHEN-MINUS
      {"∑", "\x87\x94"},   // NEC special row
      {"≦", "\x81\x85"},  {"≧", "\x81\x86"},       {"･", "\xA5"},
      {"ﾟ", "\xDF"},      {"ｱｲｳ", "\xB1\xB2\xB3"}, {"A,b 1", "A,b 1"},
      {"①", "\x87\x40"},  // NEC special row
      {"髙", "\xFB\xFC"},  // IBM extension
      {"ｶﾞ", "\xB6\xDE"},  // half-width katakana with its sound mark: two 1-byte characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    auto bytes = plat::ToCp932(c.utf8);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, c.cp932);
    auto back = plat::FromCp932(*bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, c.utf8);
  }
}

// Every ASCII byte, NUL and the controls included, is its own CP932 both ways (the back
// way goes through the converter); mixed with one kanji the line still converts whole.
TEST(Cp932, AsciiIsItsOwnForm) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  EXPECT_EQ(plat::ToCp932(ascii).value(), ascii);
  EXPECT_EQ(plat::FromCp932(ascii).value(), ascii);
  EXPECT_EQ(plat::ToCp932(ascii + "壁").value(), ascii + "\x95\xc7");
}

TEST(Cp932, LookAlikesEncodeOneWay) {
  EXPECT_EQ(plat::ToCp932("〜").value(), "\x81\x60");  // WAVE DASH as FULLWIDTH TILDE
  EXPECT_EQ(plat::ToCp932("−").value(), "\x81\x7C");   // MINUS SIGN as FULLWIDTH HYPHEN-MINUS
}

TEST(Cp932, UnencodableTextIsRefused) {
  EXPECT_FALSE(plat::ToCp932("壁体😀").has_value());
  EXPECT_FALSE(plat::IsCp932Encodable("😀"));
  EXPECT_TRUE(plat::IsCp932Encodable("壁体構成～"));
  EXPECT_FALSE(plat::ToCp932("\xE3\x81").has_value());  // damaged UTF-8
}

TEST(Cp932, DamagedBytes) {
  EXPECT_FALSE(plat::FromCp932("\x82").has_value());  // lead byte without its trail
  EXPECT_FALSE(plat::FromCp932("a\xFD").has_value());
  EXPECT_EQ(plat::FromCp932Lossy("a\xFD"
                                 "b\x82\xA0"),
            "a\xEF\xBF\xBD"
            "bあ");
}

TEST(Cp932, WidthsCountBytes) {
  struct Case {
    const char* utf8;
    int bytes;
  } cases[] = {
      {"", 0}, {"abc", 3}, {"壁体", 4}, {"ｶﾞ", 2}, {"φ=30.0°", 9}, {"～－∑", 6}, {"a😀b", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::Cp932Length(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp932, TruncationNeverSplitsACharacter) {
  // 59 ASCII bytes then a full-width character: 61 bytes, cut at 60.
  std::string text(59, 'x');
  text += "壁";
  EXPECT_EQ(plat::Cp932Truncate(text, 60), std::string(59, 'x'));
  EXPECT_EQ(plat::Cp932Truncate(text, 61), text);

  std::string kanji;
  for (int i = 0; i < 40; ++i) kanji += "岸";
  std::string cut = plat::Cp932Truncate(kanji, 60);
  EXPECT_EQ(plat::Cp932Length(cut), 60);
  EXPECT_EQ(cut.size(), 30u * 3);
  EXPECT_EQ(plat::Cp932Length(plat::Cp932Truncate("ｱ" + kanji, 60)), 59);
  EXPECT_EQ(plat::Cp932Truncate("岸壁", 1), "");
}

TEST(Cp932, PaddingCountsBytesAndNeverTruncates) {
  EXPECT_EQ(plat::Cp932Pad("壁体", 6, true), "壁体  ");
  EXPECT_EQ(plat::Cp932Pad("ｱ", 3, false), "  ｱ");
  EXPECT_EQ(plat::Cp932Pad("壁体構成", 4, true), "壁体構成");
}

TEST(Cp932, CFormatPadsStringsByCp932Width) {
  EXPECT_EQ(plat::CFormat("%-6s|", "壁体"), "壁体  |");
  EXPECT_EQ(plat::CFormat("%6s|", "ｹｰｿﾝ"), "  ｹｰｿﾝ|");
  EXPECT_EQ(plat::CFormat("%.3s|", "壁体"), "壁|");  // 3 bytes hold one and a half: one
  EXPECT_EQ(plat::CFormat("%-*s|", 5, "岸"), "岸   |");
  // A negative precision counts as none; numbers round as C does (an exact tie to even).
  EXPECT_EQ(plat::CFormat("%.*s|%.*f", -1, "壁体", 2, 0.125), "壁体|0.12");
  EXPECT_EQ(plat::CFormat("01  %7.3f %4d %s%%", 12.5, -3, "m"), "01   12.500   -3 m%");
  EXPECT_EQ(plat::CFormat("L %4d %4d %1d", 10, 200, 0), "L   10  200 0");
  EXPECT_EQ(plat::CFormat("%ld,%lf,%e", 123456789L, 1.5, 1e-5), "123456789,1.500000,1.000000e-05");
}

}  // namespace
