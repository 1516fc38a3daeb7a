// CP932 conversion through glibc iconv ("CP932", whose mapping of ～ － ∑ is the
// Windows one; plain "SHIFT_JIS" differs), widths and the %s-aware formatter.
//
// CP932 is stateless: a text converts as the concatenation of its characters. So each
// character is asked of iconv once per process and its answer remembered in a table;
// the lines of the pages, drawings and tables then convert without an iconv call. A
// text the tables cannot take apart exactly (a damaged UTF-8 sequence, a character
// beyond the BMP, an answer iconv gives in more than one character) goes to iconv
// whole, as before.
#include "platform/cp932.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "ascii.h"

namespace plat {
namespace {

// One iconv descriptor per direction and thread, reset before every use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can. Returns false and sets consumed to the offset of the
  // first byte that cannot be converted (or that starts an incomplete sequence);
  // incomplete (when given) tells the two apart.
  bool Convert(std::string_view in, std::string& out, std::size_t& consumed,
               bool* incomplete = nullptr) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char buf[1024];
    bool ok = true;
    if (incomplete) *incomplete = false;
    while (src_left > 0) {
      char* dst = buf;
      std::size_t dst_left = sizeof buf;
      std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (r == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
        if (incomplete) *incomplete = errno == EINVAL;
        ok = false;  // EILSEQ or EINVAL
        break;
      }
    }
    if (ok) {
      char* dst = buf;
      std::size_t dst_left = sizeof buf;
      iconv(cd_, nullptr, nullptr, &dst, &dst_left);
      out.append(buf, static_cast<std::size_t>(dst - buf));
    }
    consumed = in.size() - src_left;
    return ok;
  }

 private:
  iconv_t cd_;
};

Converter& ToCp932Converter() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

Converter& FromCp932Converter() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

// The remembered answers. An entry is 0 until asked; then kAsked with, when the
// character converts, kConverts and the result. The tables are zero-filled statics: a
// page of one is touched only when a character of it is met. Several threads may fill
// one entry; they write the same value.
constexpr std::uint32_t kAsked = 1u << 31;
constexpr std::uint32_t kConverts = 1u << 30;
constexpr std::uint32_t kWhole = 1u << 29;  // iconv's answer does not fit: convert the text whole

// UTF-8 to CP932, by BMP code point: the CP932 bytes (one when below 0x100, else two,
// lead byte high).
std::atomic<std::uint32_t> to_cp932_table[0x10000];
// CP932 to UTF-8: the code point of a single byte, of a lead and trail byte pair.
// A single byte that iconv finds incomplete is a lead byte (kLead).
constexpr std::uint32_t kLead = 1u << 28;
std::atomic<std::uint32_t> from_single_table[0x100];
std::atomic<std::uint32_t> from_pair_table[0x10000];

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The BMP code point of the canonical 1- to 3-byte UTF-8 sequence at the start of
// text and its length; 0 as the length for anything else (a damaged or overlong
// sequence, a surrogate, a character beyond the BMP), which only iconv may judge.
[[gnu::always_inline]] inline std::size_t DecodeBmp(std::string_view text, std::uint32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  auto cont = [&](std::size_t k) {
    return k < text.size() && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80;
  };
  if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
    cp = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
    return 2;
  }
  if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
    cp = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[1]) & 0x3Fu) << 6) |
         (static_cast<unsigned char>(text[2]) & 0x3Fu);
    if (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000)) return 0;
    return 3;
  }
  return 0;
}

// The one code point of a UTF-8 text iconv gave for one character; false when it gave
// none or more than one.
bool SingleCodePoint(const std::string& utf8, std::uint32_t& cp) {
  if (utf8.empty()) return false;
  const auto b0 = static_cast<unsigned char>(utf8[0]);
  std::size_t n = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : 4;
  if (utf8.size() != n) return false;
  cp = n == 1 ? b0 : n == 2 ? (b0 & 0x1Fu) : n == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
  for (std::size_t k = 1; k < n; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3Fu);
  return true;
}

// iconv's answer for the BMP character cp, remembered.
std::uint32_t ToCp932Entry(std::uint32_t cp) {
  std::uint32_t e = to_cp932_table[cp].load(std::memory_order_relaxed);
  if (e != 0) return e;
  std::string utf8, out;
  AppendUtf8(utf8, cp);
  std::size_t consumed = 0;
  if (!ToCp932Converter().Convert(utf8, out, consumed)) {
    e = kAsked;
  } else if (out.size() == 1) {
    e = kAsked | kConverts | static_cast<unsigned char>(out[0]);
  } else if (out.size() == 2 && static_cast<unsigned char>(out[0]) != 0) {
    e = kAsked | kConverts | (static_cast<std::uint32_t>(static_cast<unsigned char>(out[0])) << 8) |
        static_cast<unsigned char>(out[1]);
  } else {
    e = kAsked | kWhole;
  }
  to_cp932_table[cp].store(e, std::memory_order_relaxed);
  return e;
}

// iconv's answer for the CP932 bytes of one character (one byte, or lead and trail),
// remembered in entry.
std::uint32_t FromCp932Entry(std::atomic<std::uint32_t>& entry, std::string_view bytes) {
  std::uint32_t e = entry.load(std::memory_order_relaxed);
  if (e != 0) return e;
  std::string out;
  std::size_t consumed = 0;
  bool incomplete = false;
  std::uint32_t cp = 0;
  if (FromCp932Converter().Convert(bytes, out, consumed, &incomplete))
    e = SingleCodePoint(out, cp) ? (kAsked | kConverts | cp) : (kAsked | kWhole);
  else
    e = (incomplete && bytes.size() == 1) ? (kAsked | kLead) : kAsked;
  entry.store(e, std::memory_order_relaxed);
  return e;
}

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
std::size_t Utf8SeqLen(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

// Calls fn(char_bytes, cp932_width) for each character of the UTF-8 text; a
// character without a CP932 form (or a damaged byte) has width 1 and cp932 false.
template <class Fn>
void ForEachChar(std::string_view utf8, Fn fn) {
  std::size_t i = 0;
  std::string out;
  while (i < utf8.size()) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    std::size_t n = Utf8SeqLen(b);
    if (i + n > utf8.size()) n = 1;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) n = 1;
    std::string_view ch = utf8.substr(i, n);
    int width = 1;
    if (b >= 0x80) {
      std::uint32_t cp = 0;
      std::uint32_t e = DecodeBmp(ch, cp) == ch.size() ? ToCp932Entry(cp) : kWhole;
      if (e & kWhole) {
        out.clear();
        std::size_t consumed = 0;
        if (ToCp932Converter().Convert(ch, out, consumed) && !out.empty())
          width = static_cast<int>(out.size());
      } else if (e & kConverts) {
        width = (e & 0xFF00) ? 2 : 1;
      }
    }
    fn(ch, width);
    i += ch.size();
  }
}

// The tables' conversions; false when the text must go to iconv whole (which then also
// decides whether it converts at all).
bool ToCp932ByTable(std::string_view utf8, std::string& out) {
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    // a run of ASCII goes over as it stands
    std::size_t ascii_end = i;
    while (ascii_end < utf8.size() && static_cast<unsigned char>(utf8[ascii_end]) < 0x80)
      ++ascii_end;
    if (ascii_end > i) {
      out.append(utf8.data() + i, ascii_end - i);
      i = ascii_end;
      continue;
    }
    std::uint32_t cp = 0;
    const std::size_t n = DecodeBmp(utf8.substr(i), cp);
    if (n == 0) return false;
    std::uint32_t e = to_cp932_table[cp].load(std::memory_order_relaxed);
    if (e == 0) e = ToCp932Entry(cp);  // asked of iconv once
    if ((e & kWhole) || !(e & kConverts)) return false;
    if (e & 0xFF00) out += static_cast<char>((e >> 8) & 0xFF);
    out += static_cast<char>(e & 0xFF);
    i += n;
  }
  return true;
}

bool FromCp932ByTable(std::string_view cp932, std::string& out) {
  out.reserve(cp932.size() + cp932.size() / 2);
  std::size_t i = 0;
  while (i < cp932.size()) {
    const auto b = static_cast<unsigned char>(cp932[i]);
    std::uint32_t e = FromCp932Entry(from_single_table[b], cp932.substr(i, 1));
    std::size_t n = 1;
    if (e & kLead) {
      if (i + 1 >= cp932.size()) return false;
      const auto t = static_cast<unsigned char>(cp932[i + 1]);
      e = FromCp932Entry(from_pair_table[(static_cast<std::uint32_t>(b) << 8) | t],
                         cp932.substr(i, 2));
      n = 2;
    }
    if ((e & kWhole) || !(e & kConverts)) return false;
    AppendUtf8(out, e & 0x1FFFFF);
    i += n;
  }
  return true;
}

}  // namespace

std::optional<std::string> ToCp932(std::string_view utf8) {
  // ASCII is its own CP932; most lines of the pages, drawings and item files are ASCII
  // alone and need no conversion.
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  if (ToCp932ByTable(utf8, out)) return out;
  out.clear();
  std::size_t consumed = 0;
  if (!ToCp932Converter().Convert(utf8, out, consumed)) return std::nullopt;
  return out;
}

std::optional<std::string> FromCp932(std::string_view cp932) {
  std::string out;
  if (FromCp932ByTable(cp932, out)) return out;
  out.clear();
  std::size_t consumed = 0;
  if (!FromCp932Converter().Convert(cp932, out, consumed)) return std::nullopt;
  return out;
}

std::string FromCp932Lossy(std::string_view cp932) {
  std::string out;
  while (!cp932.empty()) {
    std::size_t consumed = 0;
    if (FromCp932Converter().Convert(cp932, out, consumed)) break;
    out += "\xEF\xBF\xBD";  // U+FFFD for the damaged byte
    cp932.remove_prefix(consumed + 1);
  }
  return out;
}

bool IsCp932Encodable(std::string_view utf8) { return ToCp932(utf8).has_value(); }

std::string Cp932Replaced(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t n = Utf8SeqLen(static_cast<unsigned char>(utf8[i]));
    if (i + n > utf8.size()) n = 1;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) n = 1;
    const std::string_view ch = utf8.substr(i, n);
    if (ToCp932(ch))
      out.append(ch);
    else
      out += '?';
    i += n;
  }
  return out;
}

std::vector<std::string_view> Utf8Characters(std::string_view utf8) {
  std::vector<std::string_view> chars;
  ForEachChar(utf8, [&](std::string_view ch, int) { chars.push_back(ch); });
  return chars;
}

int Cp932Length(std::string_view utf8) {
  int total = 0;
  ForEachChar(utf8, [&](std::string_view, int width) { total += width; });
  return total;
}

std::string Cp932Truncate(std::string_view utf8, int max_bytes) {
  // Every character is at least one CP932 byte and at most 4 UTF-8 bytes: what fits lies in
  // the first 4 * max_bytes bytes, and the character after them cannot fit.
  const std::size_t reach = 4 * static_cast<std::size_t>(std::max(max_bytes, 0)) + 4;
  const std::string_view head = utf8.substr(0, std::min(utf8.size(), reach));
  std::size_t end = 0;
  int total = 0;
  bool full = false;
  ForEachChar(head, [&](std::string_view ch, int width) {
    if (full) return;
    if (total + width > max_bytes) {
      full = true;
      return;
    }
    total += width;
    end = static_cast<std::size_t>(ch.data() + ch.size() - head.data());
  });
  return std::string(utf8.substr(0, end));
}

std::string Cp932Pad(std::string_view utf8, int width, bool left_align) {
  int len = Cp932Length(utf8);
  if (len >= width) return std::string(utf8);
  std::string blanks(static_cast<std::size_t>(width - len), ' ');
  return left_align ? std::string(utf8) + blanks : blanks + std::string(utf8);
}

namespace {

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

// The text of one CFormat call: built on the stack, moved to a string only when it
// outgrows the buffer (report lines stay far below it), so that a call allocates once.
class FormatOut {
 public:
  void append(const char* s, std::size_t n) {
    if (n == 0) return;  // an empty view may carry no pointer at all
    if (!spilled_ && n_ + n <= sizeof small_) {
      std::memcpy(small_ + n_, s, n);
      n_ += n;
      return;
    }
    Spill().append(s, n);
  }
  void append(std::string_view s) { append(s.data(), s.size()); }
  void append(std::size_t count, char c) {
    if (!spilled_ && n_ + count <= sizeof small_) {
      std::memset(small_ + n_, c, count);
      n_ += count;
      return;
    }
    Spill().append(count, c);
  }
  void push_back(char c) { append(&c, 1); }
  std::string str() const { return spilled_ ? big_ : std::string(small_, n_); }
  // Whether the text, but for blanks, ends with an operator a formula's term follows.
  bool EndsWithOperator() const {
    const std::string_view t = spilled_ ? std::string_view(big_) : std::string_view(small_, n_);
    const std::size_t n = t.find_last_not_of(' ');
    if (n == std::string_view::npos) return false;
    if (t[n] == '-' || t[n] == '+' || t[n] == '*' || t[n] == '/') return true;
    if (n >= 1 && t.substr(n - 1, 2) == "\xC3\x97") return true;  // ×
    // The full-width plus and minus of a formula ("＋", "－") are operators as "+" and "-".
    return n >= 2 && (t.substr(n - 2, 3) == "\xEF\xBC\x8B" || t.substr(n - 2, 3) == "\xEF\xBC\x8D");
  }

 private:
  std::string& Spill() {
    if (!spilled_) {
      big_.assign(small_, n_);
      spilled_ = true;
    }
    return big_;
  }
  char small_[512];
  std::size_t n_ = 0;
  bool spilled_ = false;
  std::string big_;
};

// snprintf of one conversion (the caller has set the C locale).
template <class T>
void AppendOne(FormatOut& out, const char* piece_fmt, T value) {
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, piece_fmt, value);
  if (n >= static_cast<int>(sizeof buf)) {
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), piece_fmt, value);
    big.resize(static_cast<std::size_t>(n));
    out.append(big);
  } else if (n > 0) {
    out.append(buf, static_cast<std::size_t>(n));
  }
}

// A number printf would write with only the flags "-+ 0", given its text from to_chars
// ("-12.50"): the sign the flags ask for, then the padding to width. False (nothing
// appended) for any other flag, which the caller leaves to snprintf.
bool AppendNumber(FormatOut& out, std::string_view number, std::string_view flags, bool left,
                  int width) {
  bool plus = false, space = false, zero = false;
  for (char f : flags) {
    if (f == '+')
      plus = true;
    else if (f == ' ')
      space = true;
    else if (f == '0')
      zero = true;
    else if (f != '-')
      return false;
  }
  std::string_view sign;
  if (!number.empty() && number[0] == '-') {
    sign = "-";
    number.remove_prefix(1);
  } else if (plus) {
    sign = "+";
  } else if (space) {
    sign = " ";
  }
  const std::size_t len = sign.size() + number.size();
  const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > len
                              ? static_cast<std::size_t>(width) - len
                              : 0;
  if (left) {
    out.append(sign);
    out.append(number);
    out.append(pad, ' ');
  } else if (zero) {
    out.append(sign);
    out.append(pad, '0');
    out.append(number);
  } else {
    out.append(pad, ' ');
    out.append(sign);
    out.append(number);
  }
  return true;
}

// %d and %f the common way without snprintf: to_chars gives the digits printf gives (both
// exact, ties to even). False when the conversion needs snprintf.
template <class T>
bool AppendInteger(FormatOut& out, T value, std::string_view flags, bool left, int width,
                   int precision) {
  if (precision >= 0) return false;
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  if (r.ec != std::errc{}) return false;
  return AppendNumber(out, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), flags,
                      left, width);
}

// The text of %.<precision>f of a finite value by integer arithmetic, where the value
// scaled by 10^precision fits 64 bits: |value| = m * 2^e exactly, times 10^precision in
// 128 bits, rounded half to even on the exact remainder, which is what printf does. The
// text's length, or 0 when the value needs the general conversion.
std::size_t FixedByIntegers(double value, int precision, char* buf) {
  static constexpr std::uint64_t kPow10[] = {1,      10,      100,      1000,      10000,
                                             100000, 1000000, 10000000, 100000000, 1000000000};
  if (precision < 0 || precision > 9) return 0;
  // |value| = m * 2^e from the bits of the double (a subnormal has no hidden bit)
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? mantissa : mantissa | (std::uint64_t{1} << 52);
  const int e = m == 0 ? 0 : (biased == 0 ? 1 : biased) - 1075;
  const unsigned __int128 n = static_cast<unsigned __int128>(m) * kPow10[precision];
  unsigned __int128 q = 0;
  if (e >= 0) {
    if (e > 10) return 0;
    q = n << e;
  } else {
    const int k = -e;
    if (k >= 127) return 0;
    q = n >> k;
    const unsigned __int128 rem = n - (q << k), half = static_cast<unsigned __int128>(1) << (k - 1);
    if (rem > half || (rem == half && (q & 1) != 0)) ++q;
  }
  if (q > static_cast<unsigned __int128>(UINT64_MAX)) return 0;
  const auto scaled = static_cast<std::uint64_t>(q);
  std::size_t n_out = 0;
  if (std::signbit(value)) buf[n_out++] = '-';
  const auto r = std::to_chars(buf + n_out, buf + n_out + 24, scaled / kPow10[precision]);
  n_out = static_cast<std::size_t>(r.ptr - buf);
  if (precision > 0) {
    buf[n_out++] = '.';
    std::uint64_t frac = scaled % kPow10[precision];
    for (int i = precision - 1; i >= 0; --i) {
      buf[n_out + static_cast<std::size_t>(i)] = static_cast<char>('0' + frac % 10);
      frac /= 10;
    }
    n_out += static_cast<std::size_t>(precision);
  }
  return n_out;
}

bool AppendFixed(FormatOut& out, double value, std::string_view flags, bool left, int width,
                 int precision) {
  if (!std::isfinite(value)) return false;
  char buf[400];
  const int digits = precision >= 0 ? precision : 6;
  if (const std::size_t n = FixedByIntegers(value, digits, buf))
    return AppendNumber(out, std::string_view(buf, n), flags, left, width);
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits);
  if (r.ec != std::errc{}) return false;
  return AppendNumber(out, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), flags,
                      left, width);
}

// Whether %.<precision>f of the value prints only zeros: such a value prints without its
// sign, so that no page or table shows "-0.000" for a value that rounds to nothing.
bool RoundsToZero(double value, int precision) {
  char buf[400];
  std::size_t n = FixedByIntegers(std::fabs(value), precision, buf);
  if (n == 0) {
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed,
                                 precision);
    if (r.ec != std::errc{}) return false;
    n = static_cast<std::size_t>(r.ptr - buf);
  }
  for (std::size_t i = 0; i < n; ++i)
    if (buf[i] != '0' && buf[i] != '.') return false;
  return true;
}

bool IsFlag(char c) {
  return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

bool IsLengthModifier(char c) {
  return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

// The C locale for the numeric conversions of one CFormat call, whatever the program's
// locale.
class CLocaleScope {
 public:
  CLocaleScope() : old_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(old_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t old_;
};

// A conversion's own pattern for snprintf; short enough, as a rule, to need no allocation.
class Piece {
 public:
  void Add(char c) { text_ += c; }
  void Add(const char* s, std::size_t n) { text_.append(s, n); }
  void AddNumber(int v) {
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", v);
    text_.append(digits, static_cast<std::size_t>(n));
  }
  const char* c_str() const { return text_.c_str(); }

 private:
  std::string text_;
};

}  // namespace

std::string CFormat(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = VCFormat(fmt, ap);
  va_end(ap);
  return text;
}

std::string FormulaTerm(std::string number, int width, bool left_align) {
  if (!number.empty() && number[0] == '-') {
    if (number.find_first_not_of("-0.") == std::string::npos)
      number.erase(0, 1);
    else
      number = "(" + number + ")";
  }
  return Cp932Pad(number, width, left_align);
}

std::string VCFormat(const char* fmt, va_list ap, bool formula_terms) {
  // The C locale only for the conversions left to snprintf (the others are locale-free).
  std::optional<CLocaleScope> c_locale;
  FormatOut out;
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      const char* next = std::strchr(p, '%');
      const std::size_t n = next ? static_cast<std::size_t>(next - p) : std::strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out.push_back('%');
      ++p;
      continue;
    }
    // flags
    bool left = false;
    const char* flags = p;
    while (IsFlag(*p)) {
      if (*p == '-') left = true;
      ++p;
    }
    const std::size_t flag_count = static_cast<std::size_t>(p - flags);
    const std::string_view flags_view(flags, flag_count);
    bool star = false;
    bool star_left = false;
    bool refused = false;
    // width
    int width = -1;
    if (*p == '*') {
      star = true;
      width = va_arg(ap, int);
      if (width < 0) {
        left = star_left = true;
        // INT_MIN has no positive counterpart: snprintf refuses such a width, and so the
        // conversion writes nothing (its argument is still taken).
        refused = width == INT_MIN;
        width = refused ? -1 : -width;
      }
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      width = 0;
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    // precision
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        star = true;
        precision = va_arg(ap, int);
        if (precision < 0) precision = -1;  // a negative precision counts as none
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    // length modifier
    const char* length = p;
    while (IsLengthModifier(*p)) ++p;
    const std::string_view len(length, static_cast<std::size_t>(p - length));
    char conv = *p;
    if (!conv) {
      out.append(std::string_view(start));
      break;
    }
    ++p;
    // The conversion's own pattern for snprintf, made only for the conversions that need
    // it: as written, or with the widths and precisions given by '*' written out.
    auto piece = [&]() {
      if (!c_locale) c_locale.emplace();
      Piece pattern;
      if (star) {
        pattern.Add('%');
        pattern.Add(flags, flag_count);
        if (star_left) pattern.Add('-');
        if (width >= 0) pattern.AddNumber(width);
        if (precision >= 0) {
          pattern.Add('.');
          pattern.AddNumber(precision);
        }
        pattern.Add(len.data(), len.size());
        pattern.Add(conv);
      } else {
        pattern.Add(start, static_cast<std::size_t>(p - start));
      }
      return pattern;
    };
    FormatOut scratch;
    FormatOut& dst = refused ? scratch : out;
    switch (conv) {
      case 's': {
        const char* s = va_arg(ap, const char*);
        std::string_view text = s ? std::string_view(s) : std::string_view("(null)");
        std::string cut;
        if (precision >= 0) text = cut = Cp932Truncate(text, precision);
        if (width > 0)
          dst.append(Cp932Pad(text, width, left));
        else
          dst.append(text);
        break;
      }
      case 'd':
      case 'i':
        if (len.empty()) {
          const int v = va_arg(ap, int);
          if (!AppendInteger(dst, v, flags_view, left, width, precision))
            AppendOne(dst, piece().c_str(), v);
          break;
        }
        if (len == "l") {
          const long v = va_arg(ap, long);
          if (!AppendInteger(dst, v, flags_view, left, width, precision))
            AppendOne(dst, piece().c_str(), v);
          break;
        }
        [[fallthrough]];
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        if (len == "ll" || len == "q" || len == "j")
          AppendOne(dst, piece().c_str(), va_arg(ap, long long));
        else if (len == "l" || len == "z" || len == "t")
          AppendOne(dst, piece().c_str(), va_arg(ap, long));
        else
          AppendOne(dst, piece().c_str(), va_arg(ap, int));
        break;
      case 'c':
        AppendOne(dst, piece().c_str(), va_arg(ap, int));
        break;
      case 'f':
        if (len.empty() || len == "l") {
          double v = va_arg(ap, double);
          if (std::signbit(v) && std::isfinite(v) && RoundsToZero(v, precision >= 0 ? precision : 6))
            v = 0.0;
          // A negative term after an operator: FormulaTerm's form, in the conversion's width.
          if (formula_terms && v < 0.0 && !refused && out.EndsWithOperator()) {
            FormatOut number;
            if (AppendFixed(number, v, {}, false, -1, precision)) {
              dst.append(FormulaTerm(number.str(), width, left));
              break;
            }
          }
          if (!AppendFixed(dst, v, flags_view, left, width, precision))
            AppendOne(dst, piece().c_str(), v);
          break;
        }
        [[fallthrough]];
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (len == "L") {
          AppendOne(dst, piece().c_str(), va_arg(ap, long double));
        } else {
          double v = va_arg(ap, double);
          if (v == 0.0) v = 0.0;  // a negative zero prints as zero
          AppendOne(dst, piece().c_str(), v);
        }
        break;
      case 'p':
        AppendOne(dst, piece().c_str(), va_arg(ap, void*));
        break;
      default:  // unknown conversion: copied as written
        dst.append(start, static_cast<std::size_t>(p - start));
        break;
    }
  }
  return out.str();
}

}  // namespace plat
