// Whole arrays as item lines.
#include "model/array_lines.h"

#include <stdexcept>
#include <string>

namespace model {
namespace {

// Runs before the first item is written or read, so a refused count leaves the writer or reader
// where it was. n may equal the size: 17 passes for an array of 17, 18 throws.
void CheckCount(int n, std::size_t size) {
  if (n < 0 || static_cast<std::size_t>(n) > size)
    throw std::out_of_range("array line of " + std::to_string(n) + " items for an array of " +
                            std::to_string(size));
}

}  // namespace

// The line is ended once after the items, also when n is 0.
void WriteDblArray(std::span<const double> values, int n, plat::ItemWriter& out) {
  CheckCount(n, values.size());
  for (int i = 0; i < n; ++i) out.Dbl(values[i]);
  out.EndLine();
}

void WriteIntArray(std::span<const int16_t> values, int n, plat::ItemWriter& out) {
  CheckCount(n, values.size());
  for (int i = 0; i < n; ++i) out.Int(values[i]);
  out.EndLine();
}

// Takes n items wherever the lines break; entries from n on keep their values.
void ReadDblArray(std::span<double> values, int n, plat::ItemReader& in) {
  CheckCount(n, values.size());
  for (int i = 0; i < n; ++i) values[i] = in.Dbl();
}

void ReadIntArray(std::span<int16_t> values, int n, plat::ItemReader& in) {
  CheckCount(n, values.size());
  for (int i = 0; i < n; ++i) values[i] = in.Int();
}

}  // namespace model
