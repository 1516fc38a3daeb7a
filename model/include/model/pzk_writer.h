// Single drawing records of the report pages' drawings (.PZK): a record letter
// followed by right-aligned integer fields, one line each.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/textfile.h"

namespace model {

// Line: L x1 y1 x2 y2 (5 each) c1 c2 (2 each); nothing when the two points coincide.
void WritePzkL(plat::TextWriter& out, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t c1,
               int16_t c2);
// Dimension line: Y x1 y1 x2 y2 (5 each) c1 c2 c3 (4 each); nothing for coinciding points.
void WritePzkY(plat::TextWriter& out, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t c1,
               int16_t c2, int16_t c3);
// P record: six values of 5 and a seventh of 4; always written.
void WritePzkP(plat::TextWriter& out, int16_t v1, int16_t v2, int16_t v3, int16_t v4, int16_t v5,
               int16_t v6, int16_t v7);
// Arc: A x y (5 each) r (4) c (2); nothing when r = 0.
void WritePzkA(plat::TextWriter& out, int16_t x, int16_t y, int16_t r, int16_t c);
// Text: K x y (5 each) c1 c2 c3 (4 each) c4 (2), then the text alone on the next line;
// nothing when the text is empty.
void WritePzkK(plat::TextWriter& out, int16_t x, int16_t y, int16_t c1, int16_t c2, int16_t c3,
               int16_t c4, std::string_view text);

}  // namespace model
