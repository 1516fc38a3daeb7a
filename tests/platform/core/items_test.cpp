// Sequential items of the data files: reading every form an older writer produced,
// whole-line text items, and clear errors for damaged files.
#include "platform/items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/cp932.h"
#include "test_support/scratch.h"

namespace {

// A reader over UTF-8 text stored as CP932, lines ending in CR LF.
struct Fixture {
  explicit Fixture(const std::string& utf8) {
    bool ok = in.OpenBytes(plat::ToCp932(utf8).value());
    EXPECT_TRUE(ok);
  }
  plat::TextReader in;
  plat::ItemReader items{in};
};

TEST(ItemReader, NumberFormsOfOlderWriters) {
  Fixture f(".5,0.5,1E-05,1e-5,-.5,1.5E+10, 7 ,  -3\r\n");
  const double expected[] = {0.5, 0.5, 1e-5, 1e-5, -0.5, 1.5e10, 7, -3};
  for (double e : expected) EXPECT_DOUBLE_EQ(f.items.Dbl(), e);
  EXPECT_TRUE(f.items.AtEof());
}

TEST(ItemReader, ItemsRunAcrossLineEndsThenWholeLines) {
  Fixture f(
      "6008,\"壁体, 標準断面\",1\r\n"
      "2.5,-1\r\n"
      "#壁体構成\r\n"
      "a, b,c\r\n"
      "\r\n"
      "\"x\",,9\r\n");
  EXPECT_EQ(f.items.Int(), 6008);
  EXPECT_EQ(f.items.Str(), "壁体, 標準断面");  // a quoted string holds commas
  EXPECT_EQ(f.items.Int(), 1);
  EXPECT_DOUBLE_EQ(f.items.Dbl(), 2.5);  // the next line, as Input # reads
  EXPECT_EQ(f.items.Int(), -1);
  EXPECT_EQ(f.items.TextLine(), "#壁体構成");  // after a line's last item: the next line
  EXPECT_EQ(f.items.TextLine(), "a, b,c");     // a text line keeps commas and blanks
  EXPECT_EQ(f.items.TextLine(), "");
  EXPECT_EQ(f.items.Str(), "x");
  EXPECT_EQ(f.items.Int(), 0);  // empty item between two commas
  EXPECT_EQ(f.items.LineNo(), 6);
  EXPECT_EQ(f.items.Long(), 9);
  EXPECT_TRUE(f.items.AtEof());
}

TEST(ItemReader, EmptyItemsAndRoundingOfIntegerItems) {
  Fixture f(",\r\n2.5,3.5,-2.5,\" \"\r\n");
  EXPECT_DOUBLE_EQ(f.items.Dbl(), 0);
  EXPECT_EQ(f.items.Str(), "");
  EXPECT_EQ(f.items.Int(), 2);
  EXPECT_EQ(f.items.Int(), 4);
  EXPECT_EQ(f.items.Int(), -2);
  EXPECT_EQ(f.items.Str(), " ");
}

// Runs the reads and returns the error, failing the test when none is thrown.
template <class Fn>
plat::ItemError ErrorOf(Fn fn) {
  try {
    fn();
  } catch (const plat::ItemError& e) {
    return e;
  }
  ADD_FAILURE() << "no ItemError";
  return plat::ItemError("", 0, 0);
}

TEST(ItemReader, ErrorsNameTheLineAndTheItem) {
  {
    Fixture f("1,2\r\n3,abc,5\r\n");
    auto e = ErrorOf([&] {
      f.items.Int();
      f.items.Int();
      f.items.Int();
      f.items.Dbl();
    });
    EXPECT_STREQ(e.what(), "line 2, item 2: not a number: \"abc\"");
    EXPECT_EQ(e.LineNo(), 2);
    EXPECT_EQ(e.ItemNo(), 2);
  }
  {
    Fixture f("100,40000\r\n");
    auto e = ErrorOf([&] {
      f.items.Int();
      f.items.Int();
    });
    EXPECT_EQ(e.LineNo(), 1);
    EXPECT_EQ(e.ItemNo(), 2);
    EXPECT_NE(std::string(e.what()).find("40000"), std::string::npos) << e.what();
  }
  {
    Fixture f("1,2\r\n");
    auto e = ErrorOf([&] {
      f.items.Int();
      f.items.Int();
      f.items.Int();
    });
    EXPECT_NE(std::string(e.what()).find("end of file"), std::string::npos) << e.what();
    EXPECT_EQ(e.LineNo(), 2);
  }
  {
    Fixture f("\"title\r\n");
    EXPECT_EQ(ErrorOf([&] { f.items.Str(); }).LineNo(), 1);
  }
  {
    Fixture f("1.5.2\r\n");
    EXPECT_EQ(ErrorOf([&] { f.items.Dbl(); }).ItemNo(), 1);
  }
  {
    Fixture f("\"12\"\r\n");  // a number item is never a quoted text
    ErrorOf([&] { f.items.Int(); });
  }
  {
    Fixture f("");
    ErrorOf([&] { f.items.TextLine(); });
  }
}

// A text the layout quotes: the quoted form reads, an unquoted item (even an empty one) is
// an error on its line; Str says which form an item had.
TEST(ItemReader, QuotedTextWhereTheLayoutQuotesIt) {
  Fixture f("\"a,b\",\"\",quay\"A\"\r\n7,\r\n");
  EXPECT_EQ(f.items.QuotedStr(), "a,b");
  EXPECT_EQ(f.items.QuotedStr(), "");
  auto e = ErrorOf([&] { f.items.QuotedStr(); });
  EXPECT_EQ(e.LineNo(), 1);
  EXPECT_EQ(e.ItemNo(), 3);
  bool quoted = true;
  EXPECT_EQ(f.items.Str(quoted), "7");
  EXPECT_FALSE(quoted);
  EXPECT_EQ(ErrorOf([&] { f.items.QuotedStr(); }).LineNo(), 2);
}

// The number rule on one item's text: the forms of older writers read; words, hexadecimal,
// blanks and values beyond the double range do not.
TEST(ItemReader, TheNumberRuleOfOneItem) {
  struct Case {
    const char* text;
    bool number;
    double value;
  };
  const Case cases[] = {
      {".5", true, 0.5},     {"-.5", true, -0.5},   {"+2", true, 2},       {"1E-05", true, 1e-5},
      {"1D3", true, 1000},   {"-0", true, 0},       {"nan", false, 0},     {"inf", false, 0},
      {"-infinity", false, 0}, {"0x10", false, 0},  {"1e999", false, 0},   {" 1", false, 0},
      {"", false, 0},        {"1.", true, 1},       {".", false, 0},       {"1e", false, 0},
  };
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(plat::ParseNumber(c.text, v), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  double z = -1;
  ASSERT_TRUE(plat::ParseNumber("-0", z));
  EXPECT_FALSE(std::signbit(z));
}

// A reader names what is wrong with an item: a number's text whose value no double holds is
// beyond the field ("1E309" reads as nothing, never as 0 or inf), a word or "nan" is no
// number; 1E308 is the last power of ten that reads.
TEST(ItemReader, AnItemBeyondItsFieldIsToldFromOneThatIsNoNumber) {
  struct Case {
    const char* text;
    plat::NumberRead read;
  };
  const Case cases[] = {
      {"1e308", plat::NumberRead::Ok},          {"-1.7976931348623157E308", plat::NumberRead::Ok},
      {"1e309", plat::NumberRead::OutOfRange},  {"-1D309", plat::NumberRead::OutOfRange},
      {"1E-400", plat::NumberRead::OutOfRange}, {"nan", plat::NumberRead::NotANumber},
      {"inf", plat::NumberRead::NotANumber},    {"-inf", plat::NumberRead::NotANumber},
      {"1e", plat::NumberRead::NotANumber},
  };
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(plat::ReadNumber(c.text, v), c.read) << c.text;
    if (c.read != plat::NumberRead::Ok) {
      EXPECT_EQ(v, -1) << c.text << ": the value is left";
    }
  }
  double v = 0;
  ASSERT_EQ(plat::ReadNumber("1e308", v), plat::NumberRead::Ok);
  EXPECT_EQ(v, 1e308);
  // A million digits: beyond the range before the point or below it after the point, and a
  // number whose million digits after the point are zeros.
  EXPECT_EQ(plat::ReadNumber(std::string(1000000, '9'), v), plat::NumberRead::OutOfRange);
  EXPECT_EQ(plat::ReadNumber("0." + std::string(1000000, '0') + "1", v),
            plat::NumberRead::OutOfRange);
  ASSERT_EQ(plat::ReadNumber("-1." + std::string(1000000, '0'), v), plat::NumberRead::Ok);
  EXPECT_EQ(v, -1);

  struct ItemCase {
    const char* line;
    int reads;  // items read before the failing one
    plat::ItemFault fault;
    const char* item;
  };
  const ItemCase items[] = {
      {"1,1e309\r\n", 1, plat::ItemFault::OutOfRange, "1e309"},
      {"nan\r\n", 0, plat::ItemFault::NotANumber, "nan"},
      {"1,\"2\"\r\n", 1, plat::ItemFault::NotANumber, "2"},
      {"1,70000\r\n", 1, plat::ItemFault::OutOfRange, "70000"},
      {"1\r\n", 1, plat::ItemFault::EndOfFile, ""},
  };
  for (const ItemCase& c : items) {
    Fixture f(c.line);
    auto e = ErrorOf([&] {
      for (int k = 0; k < c.reads; ++k) f.items.Dbl();
      f.items.Int();
    });
    EXPECT_EQ(e.Fault(), c.fault) << c.line;
    EXPECT_EQ(e.Item(), c.item) << c.line;
  }
}

// The ends of the integer ranges after rounding half to even: -32768.5 rounds to the even
// -32768 and is read, 32767.5 rounds to 32768 and is not; likewise for 32-bit items.
TEST(ItemReader, IntegerItemsAtTheEndsOfTheirRanges) {
  {
    Fixture f("-32768.5,32767.4,-2147483648.5,2147483647.4,32767.5\r\n");
    EXPECT_EQ(f.items.Int(), -32768);
    EXPECT_EQ(f.items.Int(), 32767);
    EXPECT_EQ(f.items.Long(), INT32_MIN);
    EXPECT_EQ(f.items.Long(), INT32_MAX);
    EXPECT_EQ(ErrorOf([&] { f.items.Int(); }).ItemNo(), 5);
  }
  {
    Fixture f("2147483647.5\r\n");
    EXPECT_EQ(ErrorOf([&] { f.items.Long(); }).ItemNo(), 1);
  }
}

TEST(ItemWriter, LinesOfTheDataFile) {
  // The writer's lines are checked through the file's bytes.
  test_support::ScratchFolder dir;
  std::string path = (dir / "items_writer_test.txt").string();
  plat::TextWriter out;
  ASSERT_TRUE(out.Open(path, plat::TextWriter::Mode::Atomic));
  plat::ItemWriter w(out);
  w.Int(6008).Int(-1).Dbl(24).Dbl(10.1).Dbl(0.5).Dbl(1e-5).Dbl(-0.0).Str("壁体, A");
  EXPECT_EQ(w.PendingBytes(), 37);
  EXPECT_TRUE(w.EndLine());
  EXPECT_TRUE(w.TextLine("#壁体構成"));
  EXPECT_TRUE(w.EndLine());  // an empty line
  w.Dbl(9999).Int(9999);     // a 16-bit item and a double of one whole value: one text
  EXPECT_TRUE(w.EndLine());
  ASSERT_TRUE(out.Commit());
  auto bytes = plat::ReadFileBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(plat::FromCp932(*bytes).value(),
            "6008,-1,24,10.1,0.5,1E-05,0,\"壁体, A\"\r\n#壁体構成\r\n\r\n9999,9999\r\n");
}

TEST(ItemWriter, RoundTripThroughTheReader) {
  test_support::ScratchFolder dir;
  std::string path = (dir / "items_roundtrip_test.txt").string();
  const double values[] = {0.1, -3.75, 1.0 / 3, 1e-7, 2.5e15, 123456.789};
  {
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(path, plat::TextWriter::Mode::Atomic));
    plat::ItemWriter w(out);
    for (double v : values) w.Dbl(v);
    w.Str("ｹｰｿﾝ").EndLine();
    ASSERT_TRUE(out.Commit());
  }
  plat::TextReader in;
  ASSERT_TRUE(in.Open(path));
  plat::ItemReader r(in);
  for (double v : values) EXPECT_NEAR(r.Dbl(), v, std::fabs(v) * 1e-14);
  EXPECT_EQ(r.Str(), "ｹｰｿﾝ");
  EXPECT_TRUE(r.AtEof());
}

TEST(ItemWriter, TextItemWithAQuoteFailsTheFile) {
  test_support::ScratchFolder dir;
  std::string path = (dir / "items_quote_test.txt").string();
  plat::WriteAllLines(path, {"old"});
  plat::TextWriter out;
  ASSERT_TRUE(out.Open(path, plat::TextWriter::Mode::Atomic));
  plat::ItemWriter w(out);
  w.Str("say \"hi\"");
  EXPECT_FALSE(w.EndLine());
  EXPECT_FALSE(out.Commit());
  EXPECT_EQ(plat::ReadAllLines(path).value(), std::vector<std::string>{"old"});
}

// An item the reader could not give back as written (a number that is not finite, a
// text broken over lines) fails the file, so the old file stays.
TEST(ItemWriter, ItemThatCannotBeReadBackFailsTheFile) {
  const std::function<void(plat::ItemWriter&)> cases[] = {
      [](plat::ItemWriter& w) { w.Dbl(INFINITY); },
      [](plat::ItemWriter& w) { w.Dbl(-INFINITY); },
      [](plat::ItemWriter& w) { w.Dbl(NAN); },
      [](plat::ItemWriter& w) { w.Str("壁体\r\nA"); },
      [](plat::ItemWriter& w) { w.Str("a\nb"); },
      [](plat::ItemWriter& w) { w.TextLine("first\r\nsecond"); },
  };
  test_support::ScratchFolder dir;
  std::string path = (dir / "items_unreadable_test.txt").string();
  int n = 0;
  for (const auto& write : cases) {
    plat::WriteAllLines(path, {"old"});
    plat::TextWriter out;
    ASSERT_TRUE(out.Open(path, plat::TextWriter::Mode::Atomic));
    plat::ItemWriter w(out);
    w.Int(1);
    write(w);
    w.EndLine();
    EXPECT_FALSE(out.Commit()) << "case " << n;
    EXPECT_FALSE(out.Error().empty()) << "case " << n;
    EXPECT_EQ(plat::ReadAllLines(path).value(), std::vector<std::string>{"old"}) << "case " << n;
    ++n;
  }
}

}  // namespace
