// The numeric conventions of the forms' language, implemented once: Val, Format,
// Str, CInt, Fix, Int and the general number form of data files, and its Trim.
// Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

// Val: the leading number of the text (blanks skipped anywhere, "&H" hex, "1E-05",
// ".5"); 0 when there is none.
double Val(std::string_view text);
// The whole text (blanks around it and a leading "+" allowed) as one finite number;
// nullopt for anything else, an empty text included. For boxes that must hold a number.
std::optional<double> WholeNumber(std::string_view text);

// Format(value, pattern) for the patterns the system uses: digit placeholders "0" and
// "#", one ".", an optional "," thousands group, literal prefix/suffix text, "%"
// (times 100), and "positive;negative" sections. Rounds in decimal, half away from
// zero (987.65 with "0.0" gives "987.7"), not by the binary value.
std::string Format(double value, std::string_view pattern);

// Fixed decimals, rounded in decimal half away from zero, leading zero, "-" sign, no
// "-0" for a value that rounds to zero.
std::string FormatFixed(double value, int decimals);

// Str: the general number form with a leading blank for values >= 0.
std::string Str(double value);

// CInt: to a 16-bit integer, half to even. Throws std::overflow_error outside
// -32768..32767.
int16_t CInt(double value);
// CLng: 32-bit, half to even.
int32_t CLng(double value);

// Fix drops the fraction (toward zero); Int is the floor.
double Fix(double value);
double Int(double value);

// The general number form of data files: at most 15 significant digits, shortest
// text, no trailing zeros, no point for a whole value, "0.5" for values between -1 and
// 1, exponent form "1E-05" / "1E+16" outside 1E-4 <= |v| < 1E15, "-0" written as "0".
std::string GeneralNumber(double value);

// TrimBlanks: the forms' Trim, leading and trailing ASCII blanks removed; full-width
// blanks and tabs stay.
std::string TrimBlanks(std::string_view text);

}  // namespace vb
