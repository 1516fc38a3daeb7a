// Fixed-width fields counted in CP932 bytes.
#include "model/fixed_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp932.h"
#include "platform/vb.h"

namespace model {

// Turns numbers and strings into columns whose width is counted in CP932 bytes. Numbers become
// fixed-decimal text first and are fitted to the width last, with negative decimals taken as 0.
std::string funFmtNum(double value, int16_t width, int16_t decimals, int16_t plus, int16_t align) {
  std::string text = vb::FormatFixed(value, std::max<int16_t>(decimals, 0));
  // The sign is joined before padding, so it uses up width. The unrounded value decides: 0.004 at
  // two decimals still gets a plus, 0 gets none.
  if (value > 0 && plus == 1) text = "+" + text;
  return plat::Cp932Pad(text, width, align != 0);
}

std::string Num(double value, int width, int decimals, int plus) {
  return funFmtNum(value, static_cast<int16_t>(width), static_cast<int16_t>(decimals),
                   static_cast<int16_t>(plus), 0);
}

std::string FormulaTerm(double value, int width, int decimals) {
  return plat::FormulaTerm(vb::FormatFixed(value, std::max(decimals, 0)), width);
}

void Field(plat::TextWriter& page, int nn, std::string_view text) {
  char head[8];
  std::snprintf(head, sizeof head, "%02d  ", nn);
  std::string line = head;
  line += text;
  page.WriteLine(line);
}

std::string funPadStr(std::string_view text, int16_t width, int16_t align) {
  return plat::Cp932Pad(text, width, align != 0);
}

int16_t funLenB(std::string_view text) {
  int n = plat::Cp932Length(text);
  // Capped because a longer count would not fit int16_t.
  return static_cast<int16_t>(std::min(n, 32767));
}

}  // namespace model
