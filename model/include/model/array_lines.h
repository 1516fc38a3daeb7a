// Whole arrays as item lines of a data file: one line of n items, or one line per row
// of a 2-D array. The readers take their items across line ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/items.h"

namespace model {

// Write elements 0 to n-1 as the items of one line. n must lie within the array.
void WriteDblArray(std::span<const double> values, int n, plat::ItemWriter& out);
void WriteIntArray(std::span<const int16_t> values, int n, plat::ItemWriter& out);
// Read elements 0 to n-1; throws plat::ItemError on a bad item or the end of file.
void ReadDblArray(std::span<double> values, int n, plat::ItemReader& in);
void ReadIntArray(std::span<int16_t> values, int n, plat::ItemReader& in);

// One line per row r = 0 to rows-1 with the elements (r, 0) to (r, cols-1). A count
// beyond the array throws std::out_of_range (also for the 1-D forms).
template <std::size_t R, std::size_t C>
void WriteDblArray2(const std::array<std::array<double, C>, R>& values, int rows, int cols,
                    plat::ItemWriter& out) {
  for (int r = 0; r < rows; ++r) WriteDblArray(values.at(r), cols, out);
}
template <std::size_t R, std::size_t C>
void ReadDblArray2(std::array<std::array<double, C>, R>& values, int rows, int cols,
                   plat::ItemReader& in) {
  for (int r = 0; r < rows; ++r) ReadDblArray(values.at(r), cols, in);
}

}  // namespace model
