// CP932 at the file boundary: the Windows mapping, byte widths, truncation and the
// %s-aware formatter.
#include "platform/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iomanip>
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// Where a text must be written whatever it holds, each character without a CP932 form,
// and each byte of a damaged sequence, becomes "?"; everything else, look-alikes too,
// stays and converts.
TEST(Cp932, ReplacedTextAlwaysConverts) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"/home/kai/Quorvin6 für Kai/ZEKCAL_QT.so", "/home/kai/Quorvin6 f?r Kai/ZEKCAL_QT.so"},
      {"壁体😀構成", "壁体?構成"},
      {"波〜−～", "波〜−～"},
      {"a\xE3\x81z", "a??z"},
      {"ascii only", "ascii only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const std::string r = plat::Cp932Replaced(c.in);
    EXPECT_EQ(r, c.out);
    EXPECT_TRUE(plat::IsCp932Encodable(r));
  }
}

TEST(Cp932, DamagedBytes) {
  EXPECT_FALSE(plat::FromCp932("\x82").has_value());  // lead byte without its trail
  EXPECT_FALSE(plat::FromCp932("a\xFD").has_value());
  EXPECT_EQ(plat::FromCp932Lossy("a\xFD"
                                 "b\x82\xA0"),
            "a\xEF\xBF\xBD"
            "bあ");
}

// The one walk over UTF-8 text: a byte that begins no whole sequence is a character of
// its own, so the characters after it are never swallowed into it.
TEST(Cp932, Utf8CharactersKeepADamagedByteApart) {
  struct Case {
    const char* text;
    std::vector<std::string_view> chars;
  };
  const Case cases[] = {
      {"", {}},
      {"aü壁", {"a", "ü", "壁"}},
      {"x😀", {"x", "😀"}},
      {"\xC3\x41", {"\xC3", "A"}},          // a lead byte followed by no continuation ("A")
      {"\xE5\xA3\x62", {"\xE5", "\xA3", "b"}},  // a sequence cut short (by "b")
      {"\x80z", {"\x80", "z"}},  // a stray continuation byte
      {"a\xC3", {"a", "\xC3"}},  // cut at the end of the text
      {"a\nb", {"a", "\n", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::Utf8Characters(c.text), c.chars) << c.text;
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

  // A long line of one-, two- and three-byte UTF-8 characters cut at every width: the
  // longest whole-character prefix whose CP932 form fits.
  std::string line;
  for (int i = 0; i < 30; ++i) line += "a岸ｱ壁 b";
  std::vector<std::size_t> ends;  // the character boundaries of the line
  for (std::size_t i = 0; i <= line.size(); ++i)
    if (i == line.size() || (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ends.push_back(i);
  for (int width : {-1, 0, 1, 2, 3, 7, 8, 9, 60, 61, 100, 1000}) {
    std::size_t want = 0;
    for (std::size_t end : ends)
      if (static_cast<int>(plat::ToCp932(line.substr(0, end))->size()) <= width) want = end;
    EXPECT_EQ(plat::Cp932Truncate(line, width), line.substr(0, want)) << width;
  }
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

// A value that rounds to zero prints without its sign, whatever the flags; one that rounds
// to a digit keeps it.
TEST(Cp932, CFormatPrintsNoNegativeZero) {
  const struct {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"%6.3f", -0.0001, " 0.000"},     {"%1.3f", -0.0, "0.000"},
      {"%+7.3f", -0.0004, " +0.000"},   {"% .2f", -0.001, " 0.00"},
      {"%-7.2f|", -0.004, "0.00   |"},  {"%07.3f", -0.0002, "000.000"},
      {"%f", -1e-9, "0.000000"},        {"%.0f", -0.5, "0"},  // ties to even: 0
      {"%#.1f", -0.01, "0.0"},          {"%g", -0.0, "0"},
      {"%1.2f", -1.0e-17, "0.00"},      {"%1.3f", -0.0005, "-0.001"},  // just above the half
      {"%6.3f", -0.0006, "-0.001"},     {"%1.3f", -12.0, "-12.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::CFormat(c.format, c.value), c.text) << c.format;
}

// snprintf refuses a '*' width of INT_MIN (it has no positive counterpart): the conversion
// writes nothing and the rest of the line is kept.
TEST(Cp932, CFormatStarWidthOfIntMinWritesNothing) {
  volatile int int_min = INT_MIN;  // a run-time width, as a caller would pass one
  EXPECT_EQ(plat::CFormat("a%*db", int_min, 5), "ab");
  EXPECT_EQ(plat::CFormat("a%*.3f|%d", int_min, 1.5, 7), "a|7");
  EXPECT_EQ(plat::CFormat("[%*s]", int_min, "x"), "[]");
  EXPECT_EQ(plat::CFormat("a%*db", -3, 5), "a5  b");
}

}  // namespace

namespace {

// iconv itself, for the conversions the remembered tables must reproduce byte for byte.
std::optional<std::string> IconvConvert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char* dst = out.data();
  std::size_t dst_left = out.size();
  const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  const bool ok = r != static_cast<std::size_t>(-1) &&
                  iconv(cd, nullptr, nullptr, &dst, &dst_left) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - dst_left);
  return out;
}

std::string Utf8Of(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

}  // namespace

// Every character both ways, alone and inside a line, as iconv converts it; widths as
// the bytes iconv gives (1 for a character without a CP932 form).
TEST(Cp932, EveryCharacterConvertsAsIconvConvertsIt) {
  int differences = 0;
  auto expect = [&](const std::optional<std::string>& got, const std::optional<std::string>& want,
                    const std::string& what) {
    if (got == want) return;
    if (++differences <= 10) ADD_FAILURE() << what;
  };
  for (char32_t cp = 0; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp < 0xE000) continue;  // not characters: no UTF-8 form
    const std::string ch = Utf8Of(cp);
    const std::optional<std::string> want = IconvConvert("CP932", "UTF-8", ch);
    expect(plat::ToCp932(ch), want, "U+" + std::to_string(cp));
    expect(plat::ToCp932("壁" + ch + "a"), IconvConvert("CP932", "UTF-8", "壁" + ch + "a"),
           "in a line: U+" + std::to_string(cp));
    const int width = want && !want->empty() ? static_cast<int>(want->size()) : 1;
    if (plat::Cp932Length(ch) != width && ++differences <= 10)
      ADD_FAILURE() << "width of U+" << std::to_string(cp);
  }
  for (int b = 0; b < 0x100; ++b) {
    const std::string one(1, static_cast<char>(b));
    expect(plat::FromCp932(one), IconvConvert("UTF-8", "CP932", one), "byte " + std::to_string(b));
    for (int t = 0; t < 0x100; ++t) {
      const std::string two = one + static_cast<char>(t);
      expect(plat::FromCp932(two), IconvConvert("UTF-8", "CP932", two),
             "bytes " + std::to_string(b) + " " + std::to_string(t));
    }
  }
  EXPECT_EQ(differences, 0);
}

// Lines of mixed and damaged text: the converted line is iconv's, or refused where iconv
// refuses it.
TEST(Cp932, LinesConvertAsIconvConvertsThem) {
  const std::vector<std::string> utf8 = {
      "検討点 a  ±0.000 ～ － ∑ ①Ⅰ㈱ ｹｰｿﾝ",
      "〜−¥‾",
      "名前😀",         // beyond the BMP
      "\xE5\xA3",      // a cut sequence
      "a\xC0\xAFz",    // overlong
      "\xED\xA0\x80",  // a surrogate
      "\x80\xBF abc",  // stray continuation bytes
      std::string("a\0b壁", 6),
  };
  for (const std::string& s : utf8) {
    SCOPED_TRACE(s);
    EXPECT_EQ(plat::ToCp932(s), IconvConvert("CP932", "UTF-8", s));
    EXPECT_EQ(plat::IsCp932Encodable(s), IconvConvert("CP932", "UTF-8", s).has_value());
  }
  const std::vector<std::string> cp932 = {
      "\x95\xC7\x91\xCC abc \x81\x60\x81\x7C\x87\x94 \xB9\xB0",
      "\x95",                      // a lead byte at the end
      "\x95\x0A",                  // a lead byte before a line end
      "\xED\x40\xFA\x40\xF0\x40",  // the NEC and IBM rows and the user area
      "\x80\xA0\xFD\xFE\xFF",
  };
  for (const std::string& s : cp932) {
    SCOPED_TRACE(s);
    EXPECT_EQ(plat::FromCp932(s), IconvConvert("UTF-8", "CP932", s));
  }
}

// snprintf of one real, except that a value printing only zero digits prints as zero: the
// formatter shows no negative zero.
static std::string SnprintfWithoutNegativeZero(const char* fmt, double v) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, fmt, v);
  const std::string text(buf);
  if (text.find_first_of("123456789") == std::string::npos && text.find_first_of("eE") == std::string::npos)
    std::snprintf(buf, sizeof buf, fmt, 0.0);
  return buf;
}

// The formatter against snprintf for the numeric conversions, the widths and precisions
// written or given by '*', and the conversions it copies as written.
// %f over values of every kind: random bit patterns, decimals of three places, and binary
// fractions and scaled integers, which give exact ties to round half to even.
TEST(Cp932, CFormatFixedAsSnprintfOverManyValues) {
  std::mt19937_64 random(78);
  const char* formats[] = {"%.0f", "%.1f", "%.2f",    "%.3f",   "%.4f",  "%.5f",
                           "%.6f", "%.9f", "%10.3f", "%-9.2f|", "%+.3f", "%f"};
  int differ = 0;
  auto check = [&](double v) {
    for (const char* f : formats) {
      const std::string want = SnprintfWithoutNegativeZero(f, v);
      if (plat::CFormat(f, v) != want && ++differ <= 5)
        ADD_FAILURE() << f << " of " << std::setprecision(17) << v << ": " << plat::CFormat(f, v)
                      << " against " << want;
    }
  };
  std::uniform_real_distribution<double> span(-1e6, 1e6);
  for (int i = 0; i < 4000; ++i) {
    const std::uint64_t bits = random();
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) check(v);
    check(span(random));
    check(std::round(span(random) * 1000) / 1000);
    check(std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 30)));
    check(std::ldexp(static_cast<double>(random() % 1000000007),
                     static_cast<int>(random() % 40) - 20));
  }
  for (double v : {9007199254740993.0, 1.8e19, 1e10, 123456789.123456789, 0.05, 0.15, 0.25})
    check(v);
  EXPECT_EQ(differ, 0);
}

TEST(Cp932, CFormatNumbersAsSnprintf) {
  auto snprintf_of = [](const char* fmt, auto... args) {
    char buf[1024];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return std::string(buf);
  };
  EXPECT_EQ(plat::CFormat("%+08.3f|%-8.2e|%#x|%05d|% d", -3.14159, 12345.678, 255, -42, 7),
            snprintf_of("%+08.3f|%-8.2e|%#x|%05d|% d", -3.14159, 12345.678, 255, -42, 7));
  EXPECT_EQ(plat::CFormat("%*d|%-*d|%*.*f|%.*f", 6, 12, -6, 12, 9, 2, 1.005, 0, 2.5),
            snprintf_of("%*d|%-*d|%*.*f|%.*f", 6, 12, -6, 12, 9, 2, 1.005, 0, 2.5));
  EXPECT_EQ(
      plat::CFormat("%lld %zu %c %g %G", 1LL << 40, static_cast<std::size_t>(7), 'x', 1e20, 1e-20),
      snprintf_of("%lld %zu %c %g %G", 1LL << 40, static_cast<std::size_t>(7), 'x', 1e20, 1e-20));
  EXPECT_EQ(plat::CFormat("%.f|%.0e|%1.10f", 2.5, 3.5, 1.0 / 3),
            snprintf_of("%.f|%.0e|%1.10f", 2.5, 3.5, 1.0 / 3));
  // The conversions of the pages, drawings and tables over values with ties, signs, zeros
  // and large and small magnitudes.
  const double values[] = {0.0,        -0.0,
                           0.125,      0.375,
                           2.5,        -2.5,
                           1.005,      0.0005,
                           -0.0004,    1e-7,
                           123456.789, -987.65,
                           1e20,       1e300,
                           1.0 / 3,    -2.0 / 3,
                           9.9995,     0.5,
                           1.5,        4503599627370497.0,
                           5e-324,     1.7976931348623157e308};
  const char* fixed_formats[] = {"%f",     "%.3f",    "%8.3f", "%-8.2f|", "%+.1f",  "% .2f",
                                 "%08.3f", "%+09.2f", "%.0f",  "%1.10f",  "%12.4f", "%-+10.3f|",
                                 "%5.f",   "%lf",     "%#.0f", "%'.2f"};
  for (const char* f : fixed_formats)
    for (double v : values) {
      SCOPED_TRACE(std::string(f) + " " + std::to_string(v));
      EXPECT_EQ(plat::CFormat(f, v), SnprintfWithoutNegativeZero(f, v));
    }
  const long ints[] = {0, 1, -1, 7, -42, 12345, 2147483647L, -2147483647L - 1};
  const char* int_formats[] = {"%d",    "%4d",  "%-4d|", "%04d", "%+d",    "% d",
                               "%+05d", "%.3d", "%1d",   "%2d",  "%-+6d|", "%i"};
  for (const char* f : int_formats)
    for (long v : ints) {
      SCOPED_TRACE(std::string(f) + " " + std::to_string(v));
      EXPECT_EQ(plat::CFormat(f, static_cast<int>(v)), snprintf_of(f, static_cast<int>(v)));
    }
  for (long v : {0L, -5L, 1L << 40, -(1L << 50)})
    EXPECT_EQ(plat::CFormat("%ld|%8ld|%-8ld|", v, v, v), snprintf_of("%ld|%8ld|%-8ld|", v, v, v));
  EXPECT_EQ(plat::CFormat("%f %f %5.1f", HUGE_VAL, -HUGE_VAL, std::nan("")),
            snprintf_of("%f %f %5.1f", HUGE_VAL, -HUGE_VAL, std::nan("")));
  // A width longer than the formatter's own buffer.
  EXPECT_EQ(plat::CFormat("%600d|", 1), std::string(599, ' ') + "1|");
}

// The formula mode: a "%f" term right after an operator (blanks between or not) that is
// negative stands in parentheses within its width, left-aligned with "-"; everything else,
// and every number without the mode, as CFormat writes it.
static std::string Formula(bool terms, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = plat::VCFormat(fmt, ap, terms);
  va_end(ap);
  return text;
}

TEST(VCFormat, FormulaTermsInParentheses) {
  const char* fmt = "%7.3f / 2 -%8.3f × %-8.2f+%1.3f = %+1.3f; -%s %d";
  EXPECT_EQ(Formula(false, fmt, 11.25, -0.206, -1.5, -0.0004, -2.0, "x", -3),
            plat::CFormat(fmt, 11.25, -0.206, -1.5, -0.0004, -2.0, "x", -3));
  EXPECT_EQ(Formula(true, fmt, 11.25, -0.206, -1.5, -0.0004, -2.0, "x", -3),
            " 11.250 / 2 -(-0.206) × (-1.50) +0.000 = -2.000; -x -3");
  EXPECT_EQ(Formula(true, "(%1.3f-%*.*f)", -1.0, 9, 1, -12.25), "(-1.000-  (-12.2))");
  // The full-width plus and minus are operators as "+" and "-"; a full-width letter ending
  // in the same lead bytes is not.
  EXPECT_EQ(Formula(true, "%6.3f×%6.3f＋%6.3f×%6.3f", 18.0, 2.0, 10.0, -1.5),
            "18.000× 2.000＋10.000×(-1.500)");
  EXPECT_EQ(Formula(true, "%6.3f＋%6.3f", 18.0, -1.5), "18.000＋(-1.500)");
  EXPECT_EQ(Formula(true, "%6.3f－%6.3f", 18.0, -1.5), "18.000－(-1.500)");
  EXPECT_EQ(Formula(true, "Ａ%6.3f", -1.5), "Ａ-1.500");
}

// The one rule of a negative term: VCFormat's formula mode writes what FormulaTerm makes
// of the number's own text, right- or left-aligned in the conversion's width.
TEST(FormulaTerm, OneRuleForTheFormulaModeAndTheTerm) {
  struct Case {
    double v;
    const char* right;  // "%9.3f" after "-"
    const char* left;   // "%-9.3f" after "-"
  };
  for (const Case& c : {Case{-1.25, " (-1.250)", "(-1.250) "}, Case{-0.0004, "    0.000", "0.000    "},
                        Case{2.5, "    2.500", "2.500    "}, Case{-12345.5, "(-12345.500)", "(-12345.500)"}}) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(Formula(true, "-%9.3f", c.v), std::string("-") + c.right);
    EXPECT_EQ(Formula(true, "-%-9.3f", c.v), std::string("-") + c.left);
    if (c.v < -0.001) {
      EXPECT_EQ(plat::FormulaTerm(plat::CFormat("%.3f", c.v), 9), c.right);
      EXPECT_EQ(plat::FormulaTerm(plat::CFormat("%.3f", c.v), 9, true), c.left);
    }
  }
  EXPECT_EQ(plat::FormulaTerm("-0.000", 6), " 0.000");
}
