// What every fuzz target shares: a scratch folder of its own process (the readers take
// files, not bytes), the fuzz input cut into several files, silent message boxes, and a
// check that aborts with a message (the fuzzer then keeps the input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The scratch folder of this process: created on first use, removed at exit, emptied on
// each call. It is never made the current folder: libFuzzer reads its corpus by relative
// paths.
const std::filesystem::path& Scratch();

// Writes bytes to Scratch() / name.
void WriteFile(const std::string& name, std::string_view bytes);

// The input as text.
inline std::string_view Bytes(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each line "----" (with LF or CR LF) into at most `parts` pieces; the
// last piece takes the rest. A seed of several files is written with those lines.
std::vector<std::string> SplitParts(std::string_view input, std::size_t parts);

// Message boxes answer at once and print nothing.
void SilenceMessages();

// A broken promise of a reader: prints what and aborts.
[[noreturn]] void Broken(const std::string& what);
inline void Expect(bool ok, const std::string& what) {
  if (!ok) Broken(what);
}

// Inputs beyond this size are skipped: no reader meets files of megabytes from a user
// edit, and the fuzzer's time is better spent on small ones.
inline constexpr std::size_t kMaxInput = 64 * 1024;

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
