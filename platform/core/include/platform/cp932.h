// Code page 932 (Windows-31J) at the file boundary.
// In memory every string is UTF-8; on disk every text file is CP932. Widths, limits
// and paddings are counted in CP932 bytes: a full-width character 2, ASCII and
// half-width katakana 1.
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// UTF-8 to CP932 bytes. nullopt when a character has no CP932 form (nothing is
// written with replacement characters unless Cp932Replaced made them).
std::optional<std::string> ToCp932(std::string_view utf8);

// CP932 bytes to UTF-8. nullopt on a byte sequence that is not CP932.
std::optional<std::string> FromCp932(std::string_view cp932);

// CP932 bytes to UTF-8, a damaged byte becoming U+FFFD; for display of foreign text.
std::string FromCp932Lossy(std::string_view cp932);

// True when every character of the UTF-8 text has a CP932 form.
bool IsCp932Encodable(std::string_view utf8);

// The UTF-8 text with each character that has no CP932 form (and each damaged byte) as
// "?": for the few texts that must be written whatever they hold (a report of names and
// paths from outside, a comment in a script); the writers themselves never replace.
std::string Cp932Replaced(std::string_view utf8);

// The characters of the UTF-8 text in their order, each as its bytes: a byte that does
// not begin a whole sequence (a stray continuation byte, a lead byte whose sequence is cut
// short) is a character of its own. The walk every CP932 routine here makes.
std::vector<std::string_view> Utf8Characters(std::string_view utf8);

// Length of the UTF-8 text in CP932 bytes. A character without a CP932 form counts
// as 1 (it would come back as "?").
int Cp932Length(std::string_view utf8);

// The longest prefix of the UTF-8 text whose CP932 form has at most max_bytes bytes;
// never splits a character.
std::string Cp932Truncate(std::string_view utf8, int max_bytes);

// Pads with blanks to width CP932 bytes: left_align puts the blanks behind, otherwise
// in front. A text already as wide or wider is returned unchanged (never truncated).
std::string Cp932Pad(std::string_view utf8, int width, bool left_align);

// printf-like formatting in which %s conversions take UTF-8 const char* and their
// width and precision ("%-16s", "%12s", "%.60s") count CP932 bytes. Numeric
// conversions behave as in snprintf under the C locale.
std::string CFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// CFormat from a va_list. With formula_terms, a "%f" number that stands right after an
// operator of a printed formula (the text so far ends, but for blanks, with -, +, ×, *, /
// or the full-width ＋ and －) is a term, written by FormulaTerm in the conversion's width
// ("11.250 / 2 - (-0.206)", never "11.250 / 2 -  -0.206").
std::string VCFormat(const char* fmt, va_list ap, bool formula_terms = false);

// The one rule for a number standing as a term after an operator of a printed formula:
// its text (as the writer's own formatter rounded it) in parentheses when negative
// ("(-1.250)"), without its sign when it rounds to zero ("-0.000" gives "0.000"), padded
// to width CP932 columns (right-aligned unless left_align). VCFormat's formula mode, the
// engine's formula_term and the main program's model::FormulaTerm all write it.
std::string FormulaTerm(std::string number, int width = 0, bool left_align = false);

}  // namespace plat
