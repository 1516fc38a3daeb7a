// Fixed-width fields of report pages and drawing records, counted in CP932 bytes (a
// full-width character 2, a half-width one 1). Fields never truncate: a wider value
// overflows its column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/textfile.h"

namespace model {

// funFmtNum: value with exactly `decimals` decimals (decimal rounding, half away from
// zero; leading zero; "-" sign; no point with 0 decimals), "+" in front of a positive
// value when plus = 1, padded with blanks to width: in front when align = 0, behind
// otherwise.
std::string funFmtNum(double value, int16_t width, int16_t decimals, int16_t plus, int16_t align);

// Num: the number field of report pages, funFmtNum right-aligned in width bytes, "+" in
// front of a positive value when plus = 1.
std::string Num(double value, int width, int decimals, int plus = 0);

// FormulaTerm: a number as a term after an operator of a printed formula: rounded as the
// main program rounds its figures (VB's Format, vb::FormatFixed: -987.65 to one decimal is
// -987.7), then plat::FormulaTerm, the one rule of a negative term: in parentheses
// ("5.000×(-1.250)", never "5.000×-1.250"), right-aligned in width bytes; a value that
// rounds to zero has no sign.
std::string FormulaTerm(double value, int width, int decimals);

// Field: a field line of a report page, the two-digit field number, two blanks and the
// text.
void Field(plat::TextWriter& page, int nn, std::string_view text);

// funPadStr: text padded with blanks to width bytes, in front when align = 0, behind
// otherwise; never truncated.
std::string funPadStr(std::string_view text, int16_t width, int16_t align);

// funLenB: the length of the text in CP932 bytes. Measures only: the text is not
// changed (a character without a CP932 form counts 1).
int16_t funLenB(std::string_view text);

}  // namespace model
