// CP932 conversion through glibc iconv ("CP932", whose mapping of ～ － ∑ is the
// Windows one; plain "SHIFT_JIS" differs), widths and the %s-aware formatter.
#include "platform/cp932.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>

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
  // first byte that cannot be converted (or that starts an incomplete sequence).
  bool Convert(std::string_view in, std::string& out, std::size_t& consumed) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char buf[1024];
    bool ok = true;
    while (src_left > 0) {
      char* dst = buf;
      std::size_t dst_left = sizeof buf;
      std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (r == static_cast<std::size_t>(-1)) {
        if (errno == E2BIG) continue;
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
      out.clear();
      std::size_t consumed = 0;
      if (ToCp932Converter().Convert(ch, out, consumed) && !out.empty())
        width = static_cast<int>(out.size());
    }
    fn(ch, width);
    i += ch.size();
  }
}

}  // namespace

std::optional<std::string> ToCp932(std::string_view utf8) {
  // ASCII is its own CP932; most lines of the pages, drawings and item files are ASCII
  // alone and need no conversion.
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(utf8);
  std::string out;
  std::size_t consumed = 0;
  if (!ToCp932Converter().Convert(utf8, out, consumed)) return std::nullopt;
  return out;
}

std::optional<std::string> FromCp932(std::string_view cp932) {
  std::string out;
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

int Cp932Length(std::string_view utf8) {
  int total = 0;
  ForEachChar(utf8, [&](std::string_view, int width) { total += width; });
  return total;
}

std::string Cp932Truncate(std::string_view utf8, int max_bytes) {
  std::string out;
  int total = 0;
  bool full = false;
  ForEachChar(utf8, [&](std::string_view ch, int width) {
    if (full) return;
    if (total + width > max_bytes) {
      full = true;
      return;
    }
    total += width;
    out.append(ch);
  });
  return out;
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

// snprintf of one conversion under the C locale, whatever the program's locale.
template <class T>
void AppendOne(std::string& out, const std::string& piece_fmt, T value) {
  locale_t old = uselocale(CLocale());
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, piece_fmt.c_str(), value);
  if (n >= static_cast<int>(sizeof buf)) {
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), piece_fmt.c_str(), value);
    big.resize(static_cast<std::size_t>(n));
    out += big;
  } else if (n > 0) {
    out.append(buf, static_cast<std::size_t>(n));
  }
  uselocale(old);
}

}  // namespace

std::string CFormat(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string out;
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    // flags
    bool left = false;
    std::string flags;
    while (*p && std::strchr("-+ #0'", *p)) {
      if (*p == '-') left = true;
      flags += *p++;
    }
    // width
    int width = -1;
    if (*p == '*') {
      width = va_arg(ap, int);
      if (width < 0) {
        left = true;
        flags += '-';
        width = -width;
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
        precision = va_arg(ap, int);
        if (precision < 0) precision = -1;  // a negative precision counts as none
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    // length modifier
    std::string length;
    while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
    char conv = *p;
    if (!conv) {
      out.append(start);
      break;
    }
    ++p;
    std::string piece_fmt = "%" + flags;
    if (width >= 0) piece_fmt += std::to_string(width);
    if (precision >= 0) {
      piece_fmt += '.';
      piece_fmt += std::to_string(precision);
    }
    piece_fmt += length;
    piece_fmt += conv;
    switch (conv) {
      case 's': {
        const char* s = va_arg(ap, const char*);
        std::string_view text = s ? std::string_view(s) : std::string_view("(null)");
        std::string t = precision >= 0 ? Cp932Truncate(text, precision) : std::string(text);
        out += width > 0 ? Cp932Pad(t, width, left) : t;
        break;
      }
      case 'd':
      case 'i':
      case 'u':
      case 'o':
      case 'x':
      case 'X':
        if (length == "ll" || length == "q" || length == "j")
          AppendOne(out, piece_fmt, va_arg(ap, long long));
        else if (length == "l" || length == "z" || length == "t")
          AppendOne(out, piece_fmt, va_arg(ap, long));
        else
          AppendOne(out, piece_fmt, va_arg(ap, int));
        break;
      case 'c':
        AppendOne(out, piece_fmt, va_arg(ap, int));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L")
          AppendOne(out, piece_fmt, va_arg(ap, long double));
        else
          AppendOne(out, piece_fmt, va_arg(ap, double));
        break;
      case 'p':
        AppendOne(out, piece_fmt, va_arg(ap, void*));
        break;
      default:  // unknown conversion: copied as written
        out.append(start, static_cast<std::size_t>(p - start));
        break;
    }
  }
  va_end(ap);
  return out;
}

}  // namespace plat
