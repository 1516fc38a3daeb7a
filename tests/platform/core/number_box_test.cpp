// The windows' number boxes: what a typed text is worth and the one wording of a refusal.
#include "platform/number_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Checks the path from a typed text to an accepted number or one refusal message. BoxNumber turns
// the text into an optional value, where blank text counts as 0 and anything that is not one
// finite number gives nullopt. RangeRefusal then tests a value against a NumberRange and returns a
// message, or nullopt when the value is accepted. CheckNumberBox joins both steps, so a text that
// fails to parse gets the number message and never reaches the range test.
TEST(NumberBox, ATextIsOneFiniteNumberOrNone) {
  struct Case {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"", 0.0},          {"   ", 0.0},           {"12.5", 12.5},      {" -3 ", -3.0},
      {"+.5", 0.5},       {"1E-05", 1e-5},        {"1e308", 1e308},    {"abc", std::nullopt},
      {"nan", std::nullopt}, {"inf", std::nullopt}, {"-infinity", std::nullopt},
      {"1e309", std::nullopt},                    // beyond the double range
      {"1.5.2", std::nullopt}, {"5 kN", std::nullopt}, {"1,5", std::nullopt},
      {"0x10", std::nullopt},
      {std::string(1000000, '9'), std::nullopt},  // a million digits: beyond the range
      {"0." + std::string(1000000, '0') + "1", std::nullopt},  // ... and below it
      {"\xE3\x80\x80", std::nullopt},             // a full-width blank is no blank
  };
  // The label is cut to 20 characters because two of the texts are a million digits long and would
  // flood a failure report.
  for (const Case& c : cases)
    EXPECT_EQ(plat::BoxNumber(c.text), c.value) << c.text.substr(0, 20);
}

TEST(NumberBox, TheRefusalNamesTheFieldAndItsRange) {
  const std::string name = "「捨石 φ」";
  // The two flags leave out the lower and the upper end in turn: above0 refuses 0 but takes 100,
  // below90 takes 0 but refuses 90. The text in sized replaces only the printed upper limit; the
  // comparison still uses 9.9, so 9.901 is refused.
  const plat::NumberRange closed{0, 100}, signed_range{-1000, 1000}, above0{0, 100, true},
      below90{0, 90, false, true}, open{-90, 90, true, true}, pitch{0.1, 10},
      sized{0, 9.9, false, false, "9.900（ケーソンA の隔室高さ H－ts）"};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    // A negative value gets its own wording only where the lower end is 0 or more: -1 against
    // pitch does, -1000.5 against signed_range gets the range wording.
    const plat::NumberRange* range;
    double v;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {&closed, 0, nullptr},
      {&closed, 100, nullptr},
      {&closed, 100.001, "「捨石 φ」は 0～100 の範囲で入力して下さい。"},
      {&closed, 1e308, "「捨石 φ」は 0～100 の範囲で入力して下さい。"},
      {&closed, -0.001, "「捨石 φ」に負の値は入力できません。"},
      {&closed, nan, "「捨石 φ」は 0～100 の範囲で入力して下さい。"},
      {&signed_range, -1000, nullptr},
      {&signed_range, -1000.5, "「捨石 φ」は -1000～1000 の範囲で入力して下さい。"},
      {&above0, 0, "「捨石 φ」は 0 より大きく 100 以下の値を入力して下さい。"},
      {&above0, 100, nullptr},
      {&above0, -5, "「捨石 φ」に負の値は入力できません。"},
      {&below90, 0, nullptr},
      {&below90, 89.99, nullptr},
      {&below90, 90, "「捨石 φ」は 0 以上 90 未満の値を入力して下さい。"},
      {&open, -90, "「捨石 φ」は -90 より大きく 90 より小さい値を入力して下さい。"},
      {&open, 89.999, nullptr},
      {&pitch, 0.05, "「捨石 φ」は 0.1～10 の範囲で入力して下さい。"},
      {&pitch, -1, "「捨石 φ」に負の値は入力できません。"},
      {&sized, 9.9, nullptr},
      {&sized, 9.901, "「捨石 φ」は 0～9.900（ケーソンA の隔室高さ H－ts） の範囲で入力して下さい。"},
  };
  for (const Case& c : cases) {
    // An accepted value gives nullopt; the dereference in the failure text below runs only when a
    // message came back unexpectedly.
    const std::optional<std::string> why = plat::RangeRefusal(name, c.v, *c.range);
    if (c.message)
      EXPECT_EQ(why, std::string(c.message)) << c.v;
    else
      EXPECT_FALSE(why) << c.v << ": " << *why;
  }
}

TEST(NumberBox, CheckGivesTheValueOrTheMessage) {
  const plat::NumberRange r{0, 100};
  struct Case {
    const char* text;
    std::optional<double> value;
    const char* message;
  } cases[] = {
      {"12.5", 12.5, ""},
      {"", 0.0, ""},
      {"abc", std::nullopt, "「γ」には数値を入力して下さい。"},
      {"nan", std::nullopt, "「γ」には数値を入力して下さい。"},
      {"1e309", std::nullopt, "「γ」には数値を入力して下さい。"},
      {"1e308", std::nullopt, "「γ」は 0～100 の範囲で入力して下さい。"},
      {"-18", std::nullopt, "「γ」に負の値は入力できません。"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so an empty expectation shows that an accepted value writes no message.
    std::string message;
    EXPECT_EQ(plat::CheckNumberBox("「γ」", c.text, r, &message), c.value) << c.text;
    EXPECT_EQ(message, c.message) << c.text;
  }
  EXPECT_EQ(plat::CheckNumberBox("「γ」", "abc", r), std::nullopt);  // without a message
}

}  // namespace
