// <data>.SBB as the Bishop dialog and the section plot read it (model::ReadSbbValues):
// read or damaged for a file that is there; anything but read leaves the defaults.
#include "fuzz_support.h"
#include "model/side_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("data.SBB", fuzz::Bytes(data, size));
  model::SbbValues v{};
  const model::SbbStatus s = model::ReadSbbValues(dir / "data.SBB", -5.0, v);
  fuzz::Expect(s != model::SbbStatus::Absent, "a file there read as absent");
  if (s == model::SbbStatus::Damaged)
    fuzz::Expect(v == model::SbbDefaults(-5.0), "a damaged file left other values than the defaults");
  return 0;
}
