/*
 * Reads the text of a number box, checks the value against a range and words the refusal.
 * CheckNumberBox runs the steps in order: text that is no number is refused before the range is
 * looked at.
 */
#include "platform/number_box.h"

#include <utility>

#include "platform/vb.h"

namespace plat {

std::optional<double> BoxNumber(std::string_view text) {
  // An empty box counts as 0 and still meets the range check, so a range from 1 refuses it.
  if (text.find_first_not_of(' ') == std::string_view::npos) return 0.0;
  return vb::WholeNumber(text);
}

std::string NotANumberMessage(const std::string& name) { return name + "には数値を入力して下さい。"; }

std::optional<std::string> RangeRefusal(const std::string& name, double v, const NumberRange& r) {
  // Written as "not inside" so that a nan is outside every range.
  const bool above_lo = r.open_lo ? v > r.lo : v >= r.lo;
  const bool below_hi = r.open_hi ? v < r.hi : v <= r.hi;
  if (above_lo && below_hi) return std::nullopt;
  // With a range of 0 to 10, -1 gets this message; with -5 to 5, -7 gets the range wording below.
  if (v < 0 && r.lo >= 0) return name + "に負の値は入力できません。";
  const std::string lo = vb::GeneralNumber(r.lo);
  const std::string hi = r.hi_text.empty() ? vb::GeneralNumber(r.hi) : r.hi_text;
  if (r.open_lo && r.open_hi) return name + "は " + lo + " より大きく " + hi + " より小さい値を入力して下さい。";
  if (r.open_lo) return name + "は " + lo + " より大きく " + hi + " 以下の値を入力して下さい。";
  if (r.open_hi) return name + "は " + lo + " 以上 " + hi + " 未満の値を入力して下さい。";
  return name + "は " + lo + "～" + hi + " の範囲で入力して下さい。";
}

std::optional<double> CheckNumberBox(const std::string& name, std::string_view text,
                                     const NumberRange& r, std::string* message) {
  const std::optional<double> v = BoxNumber(text);
  std::optional<std::string> why = v ? RangeRefusal(name, *v, r) : NotANumberMessage(name);
  // No refusal means v holds a value; message is then left untouched.
  if (!why) return v;
  if (message) *message = std::move(*why);
  return std::nullopt;
}

std::string ReformatNumberBox(std::string_view text, std::string_view pattern) {
  const std::optional<double> v = vb::WholeNumber(text);
  // Text that does not parse comes back as typed.
  return v ? vb::Format(*v, pattern) : std::string(text);
}

}  // namespace plat
