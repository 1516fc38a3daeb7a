// The eccentric-load page completed from its pristine copy: the result blocks by method,
// the mark of a load on a resultant behind the heel, vanishing markers (no F, no load
// formed), lines passed byte for byte, repeat and missing copy.
#include <gtest/gtest.h>

#include "checks_eccentric/hensin_completion.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using checks_eccentric::CompleteHensinReport;
using checks_eccentric::HensinStatus;

// A row whose load was formed (2b' = 5.000) on a resultant inside the base (B 10, e 1.2).
model::HskRow Row(int c, int flag, double f, double allowable) {
  model::HskRow r;
  r.CaseNo = static_cast<int16_t>(c);
  r.Surcharge = static_cast<int16_t>(flag);
  r.BishopF = f;
  r.AllowableF = allowable;
  r.B = 10.0;
  r.E = 1.2;
  r.Q = 30.0;
  r.TwoBPrime = 5.0;
  return r;
}

// A page as the engine writes it, with markers for case 3 (both rows) and case 12.
const std::vector<std::string> kPage = {
    "安定性の照査(偏心傾斜荷重)",
    "  26  12  19  10  30  15        例題岸壁",
    "$M0 偏心傾斜荷重に対する検討",
    "## HSK END    30",
    "## HSK END    31",
    "## HSK  END  120",
    "## HSK END   120",
    "$E",
};

class Completion : public ::testing::Test {
 protected:
  fs::path Ppp() const { return dir / "09HENSIN.PPP"; }
  fs::path Pdt() const { return dir / "09HENSIN.PDT"; }
  std::vector<std::string> Complete(int method, std::vector<model::HskRow> rows,
                                    const std::string& term = "作用耐力比") {
    model::HskTable t;
    t.Head.Method = static_cast<int16_t>(method);
    t.Rows = std::move(rows);
    EXPECT_EQ(CompleteHensinReport(dir.path(), 9, t, term), HensinStatus::Written);
    return test_support::ReadLines(Pdt());
  }
  void SetUp() override { ASSERT_TRUE(plat::WriteAllLines(Ppp(), kPage)); }
  test_support::ScratchFolder dir{"qw_hensin"};
};

TEST_F(Completion, ResultBlocksByMethod) {
  // F 1.2 against 1.2 under the safety-factor method; case 3 row 1 left at 0, case 12 absent.
  EXPECT_EQ(Complete(0, {Row(3, 0, 1.2, 1.2), Row(3, 1, 0, 1.2)}),
            (std::vector<std::string>{kPage[0], kPage[1], kPage[2], "$0  VQZ_HKK4.PFM",
                                      "00   1.200", "01   1.200", "02  ≧", "03  OK", kPage[5],
                                      "$E"}));
  // 1.1 against 1.2 under H19; 12.345 is wider than six columns and stays unpadded.
  EXPECT_EQ(Complete(1, {Row(3, 1, 1.1, 1.2), Row(12, 0, 12.345, 1.0)}),
            (std::vector<std::string>{kPage[0], kPage[1], kPage[2], "$0  VQZ_HKK5.PFM",
                                      "00   1.100", "01   1.200", "02  ＜", "03  OUT", kPage[5],
                                      "$0  VQZ_HKK5.PFM", "00  12.345", "01   1.000", "02  ≧",
                                      "03  OK", "$E"}));
  // H30: a ratio passes when it does not exceed the allowable value.
  const std::vector<std::string> h30 = Complete(2, {Row(3, 0, 0.95, 1.0), Row(3, 1, 1.05, 1.0)});
  EXPECT_EQ(std::vector<std::string>(h30.begin() + 3, h30.begin() + 15),
            (std::vector<std::string>{"$0  VQZ_HKK6.PFM", "00   0.950", "01   1.000", "02  ≦",
                                      "03  OK", "10  作用耐力比", "$0  VQZ_HKK6.PFM", "00   1.050",
                                      "01   1.000", "02  ＞", "03  OUT", "10  作用耐力比"}));
}

// The verdict of a load on a resultant behind the heel (x = B/2 - e beyond B) is marked, as
// every other page marks it; a row whose load was not formed (q and 2b' 0) gets no verdict,
// whatever F was typed.
TEST_F(Completion, BehindTheHeelMarkedAndNoLoadNoVerdict) {
  struct Case {
    const char* what;
    int method;
    double f, b, e, two_b;
    std::vector<std::string> block;  // the lines in place of case 3's first marker
  } cases[] = {
      {"x 10.500 behind B 10",
       0,
       1.5,
       10.0,
       -5.5,
       10.0,
       {"$0  VQZ_HKK4.PFM", "00   1.500", "01   1.200", "02  ≧", "03  OK※"}},
      {"x 10.0005, half a unit behind",
       0,
       1.1,
       10.0,
       -5.0005,
       10.0,
       {"$0  VQZ_HKK4.PFM", "00   1.100", "01   1.200", "02  ＜", "03  OUT※"}},
      {"x at the heel",
       1,
       1.5,
       10.0,
       -5.0,
       10.0,
       {"$0  VQZ_HKK5.PFM", "00   1.500", "01   1.200", "02  ≧", "03  OK"}},
      {"H30 ratio over its allowable, behind",
       2,
       1.25,
       11.25,
       -6.0,
       11.25,
       {"$0  VQZ_HKK6.PFM", "00   1.250", "01   1.200", "02  ＞", "03  OUT※", "10  作用耐力比"}},
      {"no load formed: 2b' 0", 0, 1.5, 10.0, 1.2, 0.0, {}},
      {"no load formed behind the heel", 2, 0.9, 10.0, -5.5, 0.0, {}},
  };
  for (const Case& c : cases) {
    model::HskRow r = Row(3, 0, c.f, 1.2);
    r.B = c.b, r.E = c.e, r.TwoBPrime = c.two_b;
    const double x = c.b / 2 - c.e;  // the resultant's place from the toe
    EXPECT_EQ(c.block.size() > 1 && c.block[4].find("※") != std::string::npos,
              x > c.b + 0.0001 && c.two_b > 0)
        << c.what;
    std::vector<std::string> want = {kPage[0], kPage[1], kPage[2]};
    want.insert(want.end(), c.block.begin(), c.block.end());
    want.insert(want.end(), {kPage[5], "$E"});
    EXPECT_EQ(Complete(c.method, {r}), want) << c.what;
  }
}

TEST_F(Completion, LinesPassByteForByteAndRepeatsEqualOnce) {
  // A line end without CR and a last line without any stay as they are.
  std::string odd = test_support::ReadBytes(Ppp());
  odd.erase(odd.find("\r\n$M0"), 1);  // the CR
  odd.resize(odd.size() - 2);  // "$E" without its line end
  test_support::WriteBytes(Ppp(), odd);
  Complete(0, {Row(3, 0, 1.2, 1.2)});
  const std::string first = test_support::ReadBytes(Pdt());
  EXPECT_EQ(first.substr(0, first.find("$0  VQZ")), odd.substr(0, odd.find("## HSK END    30")));
  EXPECT_EQ(first.substr(first.size() - 4), "\r\n$E");
  Complete(0, {Row(3, 0, 1.5, 1.2)});
  Complete(0, {Row(3, 0, 1.2, 1.2)});
  EXPECT_EQ(test_support::ReadBytes(Pdt()), first);
  EXPECT_EQ(test_support::ReadBytes(Ppp()), odd);
}

TEST_F(Completion, NoCopyLeavesThePage) {
  fs::remove(Ppp());
  ASSERT_TRUE(plat::WriteAllLines(Pdt(), kPage));
  model::HskTable t;
  t.Rows = {Row(3, 0, 1.2, 1.2)};
  EXPECT_EQ(CompleteHensinReport(dir.path(), 9, t, "作用耐力比"), HensinStatus::NoCopy);
  EXPECT_EQ(test_support::ReadLines(Pdt()), kPage);
  EXPECT_EQ(checks_eccentric::HensinPageBase("/p", 3), fs::path("/p/03HENSIN"));
}

}  // namespace
