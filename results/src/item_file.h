// The skeleton every engine result file is read by: absent, read whole, or damaged at a
// line; a damaged file leaves nothing of itself in the caller's records.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/items.h"
#include "platform/textfile.h"
#include "results/display_records.h"

namespace results {

// A count or index outside its record, found by the reader itself.
struct Damage : std::runtime_error {
  Damage(const std::string& what, int line) : std::runtime_error(what), line(line) {}
  int line;
};

inline void Check(bool ok, const std::string& what, const plat::ItemReader& r) {
  if (!ok) throw Damage(what, r.LineNo());
}

// An item the layout writes with "%d" into a 16-bit field: a number that is not a whole
// number within -32768 to 32767 is damage of its line (no rounding, no cast of a real).
inline int16_t WholeInt16(plat::ItemReader& r, const char* what) {
  const double v = r.Dbl();
  Check(std::floor(v) == v && v >= -32768 && v <= 32767,
        std::string(what) + " is no 16-bit integer: " + std::to_string(v), r);
  return static_cast<int16_t>(v);
}

// Reads <folder>/<name> with `parse(reader, records)`. Missing: `out` untouched.
// Damaged: `out` reset to its empty state.
template <class Records, class Parse>
ReadOutcome ReadItemFile(const std::filesystem::path& folder, const char* name, Records& out,
                         Parse parse) {
  ReadOutcome o;
  o.path = folder / name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(o.path, ec)) return o;
  o.status = ReadStatus::Damaged;
  out = Records{};
  plat::TextReader text;
  if (!text.Open(o.path)) {
    o.detail = text.Error();
    return o;
  }
  plat::ItemReader r(text);
  Records d;  // filled apart
  try {
    parse(r, d);
  } catch (const plat::ItemError& e) {
    // A file that ends inside a block is reported at its last line.
    o.line = std::min(e.LineNo(), static_cast<int>(text.LineCount()));
    o.detail = e.what();
    return o;
  } catch (const Damage& e) {
    o.line = e.line;
    o.detail = e.what();
    return o;
  }
  out = std::move(d);
  o.status = ReadStatus::Read;
  return o;
}

}  // namespace results
