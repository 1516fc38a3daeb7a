// The number boxes and cells of the windows that check what was typed before they compute
// (the side checks, the trial wedge, the eccentric-load grids): what a text is worth, and
// the message that refuses a value its field cannot mean. One rule and one wording for all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

// BoxNumber: the value of a box's text. Blanks only count 0 (an emptied box); any other
// text must be one finite number by the rule of the data files' items (vb::WholeNumber:
// "nan", "inf", "1e309", "1.5.2" and "5 kN" are none).
std::optional<double> BoxNumber(std::string_view text);

// The values a field can mean: lo to hi, an end marked open left out. hi_text, when not
// empty, is how a message writes hi (a size of the wall the bound comes from).
struct NumberRange {
  NumberRange(double lo_, double hi_, bool open_lo_ = false, bool open_hi_ = false,
              std::string hi_text_ = {})
      : lo(lo_), hi(hi_), open_lo(open_lo_), open_hi(open_hi_), hi_text(std::move(hi_text_)) {}
  double lo, hi;
  bool open_lo, open_hi;
  std::string hi_text;
};

// The message for a text that is no number; name as the message writes the field
// ("「捨石 φ」", "地表面形状 3 行目の「⊿X(m)」"): name + "には数値を入力して下さい。".
std::string NotANumberMessage(const std::string& name);

// RangeRefusal: the message that refuses v in the field named name, nullopt when v lies in
// r (nan lies in none). A negative v where r starts at 0 or above: name + "に負の値は入力
// できません。"; otherwise by the ends: "は 0～100 の範囲で入力して下さい。", "は 0 より大きく
// 100 以下の値を入力して下さい。", "は 0 以上 90 未満の値を入力して下さい。", "は -90 より大きく
// 90 より小さい値を入力して下さい。" (the numbers in the general number form).
std::optional<std::string> RangeRefusal(const std::string& name, double v, const NumberRange& r);

// CheckNumberBox: the box's value (BoxNumber) when it lies in r; nullopt otherwise, with
// NotANumberMessage or RangeRefusal in *message.
std::optional<double> CheckNumberBox(const std::string& name, std::string_view text,
                                     const NumberRange& r, std::string* message = nullptr);

// ReformatNumberBox: a box's text after it lost the focus: a text that is one number
// (vb::WholeNumber) in pattern, any other text as typed ("12abc", "1.5.2" and "nan" are not
// shown as a number the window would then compute with; an empty box stays empty).
std::string ReformatNumberBox(std::string_view text, std::string_view pattern);

}  // namespace plat
