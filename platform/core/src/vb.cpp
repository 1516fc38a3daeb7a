// The forms' numeric conventions. Rounding works on the shortest decimal text that
// reads back as the double (std::to_chars), so 987.65 rounds as the decimal 987.65
// the user sees, not as the binary 987.649999... that printf would round.
#include "platform/vb.h"

#include "platform/items.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace vb {

std::optional<double> WholeNumber(std::string_view s) {
  // The boxes take a number by the same rule as the data files' items.
  double v = 0;
  if (!plat::ParseNumber(TrimBlanks(s), v)) return std::nullopt;
  return v;
}
namespace {

// value = (neg ? -1 : 1) * 0.d1d2d3... * 10^point, i.e. `point` digits stand before
// the decimal point. No trailing zeros in digits; zero has no digits.
struct Decimal {
  bool neg = false;
  std::string digits;
  int point = 0;
  bool IsZero() const { return digits.empty(); }
};

Decimal ToDecimal(double v) {
  Decimal d;
  d.neg = std::signbit(v);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  int exp10 = std::atoi(std::string(s.substr(e + 1)).c_str());
  d.point = exp10 + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
  return d;
}

// Keeps `keep` leading digits, rounding the rest half away from zero.
void RoundDigits(Decimal& d, int keep) {
  if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

// Rounds to `decimals` places; int_part without leading zeros (empty for 0),
// frac_part exactly `decimals` digits.
void SplitFixed(Decimal d, int decimals, std::string& int_part, std::string& frac_part) {
  RoundDigits(d, d.point + decimals);
  int_part.clear();
  frac_part.clear();
  int n = static_cast<int>(d.digits.size());
  for (int i = 0; i < d.point; ++i) int_part += i < n ? d.digits[static_cast<std::size_t>(i)] : '0';
  for (int i = d.point; i < d.point + decimals; ++i)
    frac_part += (i >= 0 && i < n) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

const char* NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Inf" : "Inf";
}

// One section of a Format pattern.
struct Section {
  std::string prefix, suffix;
  int int_zeros = 0;        // "0" placeholders before the point
  bool has_digits = false;  // any placeholder at all
  bool has_point = false;
  bool thousands = false;
  std::string frac;  // "0"/"#" placeholders after the point
  bool percent = false;
  // The digit run in pattern order: a placeholder ('0'/'#', text empty) or literal
  // text standing between placeholders, before and after the point.
  struct Token {
    char ph = 0;
    std::string text;
  };
  std::vector<Token> int_tokens, frac_tokens;
};

// Splits the pattern at ';' outside quotes and escapes.
std::vector<std::string> SplitSections(std::string_view pattern) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '\\' && i + 1 < pattern.size()) {
      out.back() += c;
      out.back() += pattern[++i];
      continue;
    }
    if (!quoted && c == ';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

Section ParseSection(std::string_view s) {
  Section sec;
  // Mark which characters are literal (quoted or escaped).
  std::vector<bool> literal(s.size(), false);
  std::vector<bool> drop(s.size(), false);
  bool quoted = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') {
      quoted = !quoted;
      drop[i] = true;
    } else if (quoted) {
      literal[i] = true;
    } else if (s[i] == '\\' && i + 1 < s.size()) {
      drop[i] = true;
      literal[++i] = true;
    }
  }
  // Only the first unquoted "." is the decimal point; a later one is text.
  std::size_t point_at = s.size();
  for (std::size_t i = 0; i < s.size() && point_at == s.size(); ++i)
    if (!literal[i] && !drop[i] && s[i] == '.') point_at = i;
  auto is_ph = [&](std::size_t i) {
    return !literal[i] && !drop[i] && (s[i] == '0' || s[i] == '#' || i == point_at);
  };
  std::size_t first = s.size(), last = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (is_ph(i)) {
      if (first == s.size()) first = i;
      last = i;
    }
  auto add_literal = [&](std::string& to, std::size_t i) {
    if (drop[i]) return;
    if (!literal[i] && s[i] == '%') sec.percent = true;
    to += s[i];
  };
  if (first == s.size()) {
    for (std::size_t i = 0; i < s.size(); ++i) add_literal(sec.prefix, i);
    return sec;
  }
  for (std::size_t i = 0; i < first; ++i) add_literal(sec.prefix, i);
  for (std::size_t i = last + 1; i < s.size(); ++i) add_literal(sec.suffix, i);
  auto add_text = [&](std::size_t i) {
    auto& tokens = sec.has_point ? sec.frac_tokens : sec.int_tokens;
    if (tokens.empty() || tokens.back().ph) tokens.emplace_back();
    add_literal(tokens.back().text, i);
  };
  for (std::size_t i = first; i <= last; ++i) {
    if (drop[i]) continue;
    char c = s[i];
    if (literal[i]) {
      add_text(i);
    } else if (i == point_at) {
      sec.has_point = true;
    } else if (c == '0' || c == '#') {
      sec.has_digits = true;
      if (sec.has_point) {
        sec.frac += c;
        sec.frac_tokens.push_back({c, {}});
      } else {
        if (c == '0') ++sec.int_zeros;
        sec.int_tokens.push_back({c, {}});
      }
    } else if (c == ',' && !sec.has_point) {
      sec.thousands = true;
    } else if (c != ',') {
      add_text(i);
    }
  }
  return sec;
}

// Lays the integer digits into the placeholders of the pattern from the right: the
// first placeholder takes every extra leading digit, a "#" without a digit shows
// nothing, and literal text stands where the pattern has it.
std::string LayIntDigits(const Section& sec, const std::string& digits) {
  int n = static_cast<int>(digits.size());
  int slots = 0;
  for (const Section::Token& t : sec.int_tokens) slots += t.ph ? 1 : 0;
  std::string out;
  int next = 0;  // index of the next digit to show
  int slot = 0;
  auto put = [&](int upto) {
    for (; next < upto; ++next) {
      if (sec.thousands && next > 0 && (n - next) % 3 == 0) out += ',';
      out += digits[static_cast<std::size_t>(next)];
    }
  };
  if (slots == 0) put(n);  // ".000": the whole part still shows
  for (const Section::Token& t : sec.int_tokens) {
    if (!t.ph) {
      out += t.text;
      continue;
    }
    ++slot;
    put(std::max(0, n - (slots - slot)));
  }
  return out;
}

// Lays the fraction digits into the placeholders after the point, left to right.
std::string LayFracDigits(const Section& sec, const std::string& digits) {
  std::string out;
  std::size_t next = 0;
  for (const Section::Token& t : sec.frac_tokens) {
    if (!t.ph)
      out += t.text;
    else if (next < digits.size())
      out += digits[next++];
  }
  return out;
}

double ParseC(const std::string& text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    v = strtod_l(text.c_str(), nullptr, c);
  }
  return v;
}

int64_t RoundHalfEven(double value) {
  double f = std::floor(value);
  double diff = value - f;
  double r = f;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0)) r = f + 1;
  return static_cast<int64_t>(r);
}

}  // namespace

double Val(std::string_view text) {
  // Blanks, tabs and line feeds are skipped wherever they stand.
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  std::size_t i = 0;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    uint64_t v = 0;
    int n = 0;
    for (i = 2; i < s.size(); ++i) {
      char c = s[i];
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (base == 16 && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (base == 16 && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        break;
      if (d >= base) break;
      v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
      if (++n > 22) break;
    }
    // Hexadecimal and octal constants are 16-bit, or 32-bit when they need it.
    if (v <= 0xFFFF) return static_cast<int16_t>(static_cast<uint16_t>(v));
    if (v <= 0xFFFFFFFFu) return static_cast<int32_t>(static_cast<uint32_t>(v));
    return static_cast<double>(v);
  }
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') num += '-';
    ++i;
  }
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    num += s[i++];
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    num += s[i++];
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      num += s[i++];
      digits = true;
    }
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    bool exp_digits = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      exp += s[j++];
      exp_digits = true;
    }
    if (exp_digits) num += exp;
  }
  double v = ParseC(num);
  return v == 0 ? 0.0 : v;  // no negative zero
}

std::string Format(double value, std::string_view pattern) {
  if (pattern.empty()) return GeneralNumber(value);
  if (!std::isfinite(value)) return NonFinite(value);
  std::vector<std::string> sections = SplitSections(pattern);
  std::string chosen = sections[0];
  bool show_minus = value < 0;
  double v = value;
  if (sections.size() >= 3 && value == 0 && !sections[2].empty()) {
    chosen = sections[2];
  } else if (sections.size() >= 2 && value < 0 && !sections[1].empty()) {
    chosen = sections[1];
    show_minus = false;  // the negative section carries its own sign
    v = -value;
  }
  Section sec = ParseSection(chosen);
  std::string out;
  if (show_minus) out += '-';
  out += sec.prefix;
  if (sec.has_digits || sec.has_point) {
    Decimal d = ToDecimal(std::fabs(v));
    if (sec.percent && !d.IsZero()) d.point += 2;
    std::string int_part, frac_part;
    SplitFixed(d, static_cast<int>(sec.frac.size()), int_part, frac_part);
    while (static_cast<int>(int_part.size()) < sec.int_zeros)
      int_part.insert(int_part.begin(), '0');
    out += LayIntDigits(sec, int_part);
    // Optional ("#") decimals drop their trailing zeros.
    std::size_t keep = frac_part.size();
    while (keep > 0 && sec.frac[keep - 1] == '#' && frac_part[keep - 1] == '0') --keep;
    frac_part.resize(keep);
    if (sec.has_point) out += '.';
    out += LayFracDigits(sec, frac_part);
  }
  out += sec.suffix;
  return out;
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (decimals < 0) decimals = 0;
  std::string int_part, frac_part;
  SplitFixed(ToDecimal(value), decimals, int_part, frac_part);
  bool zero = int_part.find_first_not_of('0') == std::string::npos &&
              frac_part.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (value < 0 && !zero) out += '-';
  out += int_part.empty() ? "0" : int_part;
  if (decimals > 0) {
    out += '.';
    out += frac_part;
  }
  return out;
}

std::string Str(double value) {
  std::string g = GeneralNumber(value);
  if (g[0] == '-' || g[0] == 'N') return g;
  g.insert(g.begin(), ' ');
  return g;
}

int16_t CInt(double value) {
  // -32768.5 rounds to the even -32768 and fits; 32767.5 rounds to 32768 and does not.
  if (!(value >= -32768.5 && value < 32767.5))
    throw std::overflow_error("CInt: value out of the 16-bit range");
  int64_t r = RoundHalfEven(value);
  if (r < -32768 || r > 32767) throw std::overflow_error("CInt: value out of the 16-bit range");
  return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
  if (!(value >= -2147483648.5 && value < 2147483647.5))
    throw std::overflow_error("CLng: value out of the 32-bit range");
  int64_t r = RoundHalfEven(value);
  if (r < INT32_MIN || r > INT32_MAX)
    throw std::overflow_error("CLng: value out of the 32-bit range");
  return static_cast<int32_t>(r);
}

double Fix(double value) { return std::trunc(value); }
double Int(double value) { return std::floor(value); }

std::string GeneralNumber(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal d = ToDecimal(value);
  const Decimal exact = d;
  RoundDigits(d, 15);
  // Next to the largest double, rounding up would write a number beyond the double range,
  // which no reader takes back: those digits are cut instead.
  if (d.point == 309 && d.digits + std::string(15 - d.digits.size(), '0') > "179769313486231") {
    d = exact;
    d.digits.resize(15);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  }
  if (d.IsZero()) return "0";
  std::string out = d.neg ? "-" : "";
  int n = static_cast<int>(d.digits.size());
  int exp10 = d.point - 1;
  if (exp10 < -4 || exp10 >= 15) {
    out += d.digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    out += exp10 < 0 ? "E-" : "E+";
    int a = std::abs(exp10);
    if (a < 10) out += '0';
    out += std::to_string(a);
  } else if (d.point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.point), '0');
    out += d.digits;
  } else if (d.point >= n) {
    out += d.digits + std::string(static_cast<std::size_t>(d.point - n), '0');
  } else {
    out.append(d.digits, 0, static_cast<std::size_t>(d.point));
    out += '.';
    out.append(d.digits, static_cast<std::size_t>(d.point));
  }
  return out;
}

std::string TrimBlanks(std::string_view text) {
  std::size_t a = 0, b = text.size();
  while (a < b && text[a] == ' ') ++a;
  while (b > a && text[b - 1] == ' ') --b;
  return std::string(text.substr(a, b - a));
}

}  // namespace vb
