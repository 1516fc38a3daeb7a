// Whether a text is ASCII alone, eight bytes at a time: most lines of the pages, drawings
// and tables are, and they go to the file without a conversion.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace plat {

inline bool IsAscii(std::string_view text) {
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t high = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    high |= word;
  }
  for (; n > 0; ++p, --n) high |= static_cast<unsigned char>(*p);
  return (high & 0x8080808080808080ull) == 0;
}

}  // namespace plat
