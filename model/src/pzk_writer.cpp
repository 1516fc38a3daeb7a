// Single drawing records: the letter, then right-aligned integer fields.
#include "model/pzk_writer.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/fixed_text.h"

namespace model {
namespace {

using Field = std::pair<int16_t, int16_t>;  // value, width

// Fields have no separators, so the widths alone fix the layout: an L record is 1 + 4 × 5 + 2 × 2
// = 25 characters when its values fit, and changing one width shifts everything after it.
void WriteRecord(plat::TextWriter& out, char letter, std::initializer_list<Field> fields) {
  std::string line(1, letter);
  for (const Field& f : fields) line += funFmtNum(f.first, f.second, 0, 0, 0);
  out.WriteLine(line);
}

// With integer coordinates the distance is 0 or at least 1, so the tolerance amounts to testing
// for equal points.
bool Coincide(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  double dx = double(x1) - x2, dy = double(y1) - y2;
  return std::sqrt(dx * dx + dy * dy) < 0.00001;
}

}  // namespace

void WritePzkL(plat::TextWriter& out, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t c1,
               int16_t c2) {
  // A line without length leaves no record.
  if (Coincide(x1, y1, x2, y2)) return;
  WriteRecord(out, 'L', {{x1, 5}, {y1, 5}, {x2, 5}, {y2, 5}, {c1, 2}, {c2, 2}});
}

void WritePzkY(plat::TextWriter& out, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t c1,
               int16_t c2, int16_t c3) {
  if (Coincide(x1, y1, x2, y2)) return;
  WriteRecord(out, 'Y', {{x1, 5}, {y1, 5}, {x2, 5}, {y2, 5}, {c1, 4}, {c2, 4}, {c3, 4}});
}

void WritePzkP(plat::TextWriter& out, int16_t v1, int16_t v2, int16_t v3, int16_t v4, int16_t v5,
               int16_t v6, int16_t v7) {
  WriteRecord(out, 'P', {{v1, 5}, {v2, 5}, {v3, 5}, {v4, 5}, {v5, 5}, {v6, 5}, {v7, 4}});
}

void WritePzkA(plat::TextWriter& out, int16_t x, int16_t y, int16_t r, int16_t c) {
  // Only zero is skipped; a negative r is written.
  if (r == 0) return;
  WriteRecord(out, 'A', {{x, 5}, {y, 5}, {r, 4}, {c, 2}});
}

void WritePzkK(plat::TextWriter& out, int16_t x, int16_t y, int16_t c1, int16_t c2, int16_t c3,
               int16_t c4, std::string_view text) {
  // The text takes a line of its own after the record, so an empty one drops both lines.
  if (text.empty()) return;
  WriteRecord(out, 'K', {{x, 5}, {y, 5}, {c1, 4}, {c2, 4}, {c3, 4}, {c4, 2}});
  out.WriteLine(text);
}

}  // namespace model
