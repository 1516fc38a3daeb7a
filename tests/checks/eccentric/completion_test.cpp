// The eccentric-load page completed from its pristine copy: the result blocks by method,
// vanishing markers, lines passed byte for byte, repeat and missing copy.
#include <gtest/gtest.h>

#include "checks_eccentric/hensin_completion.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using checks_eccentric::CompleteHensinReport;
using checks_eccentric::HensinStatus;

model::HskRow Row(int c, int flag, double f, double allowable) {
  model::HskRow r;
  r.CaseNo = static_cast<int16_t>(c);
  r.Surcharge = static_cast<int16_t>(flag);
  r.BishopF = f;
  r.AllowableF = allowable;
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
                                      "03  OK", "10  作用耐力比", "$0  VQZ_HKK6.PFM",
                                      "00   1.050", "01   1.000", "02  ＞", "03  OUT",
                                      "10  作用耐力比"}));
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
