// REVURI.DAT through the whole calculator: read, check, search_wedges, the answer, the
// result list, the page and the drawing.
#include "fuzz_support.h"
#include "revuri_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  fuzz::SilenceMessages();
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile(revuri::kInputFile, fuzz::Bytes(data, size));
  fuzz::CheckWedgeRun(dir);
  return 0;
}
