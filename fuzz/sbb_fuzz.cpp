// <data>.SBB as the Bishop dialog and the section plot read it (model::ReadSbbValues):
// read or damaged for a file that is there; anything but read leaves the defaults; values
// read are written back and read again, after which writing changes no byte.
#include "fuzz_support.h"
#include "model/side_files.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("data.SBB", fuzz::Bytes(data, size));
  model::SbbValues v{};
  const model::SbbStatus s = model::ReadSbbValues(dir / "data.SBB", -5.0, v);
  fuzz::Expect(s != model::SbbStatus::Absent, "a file there read as absent");
  if (s == model::SbbStatus::Damaged) {
    fuzz::Expect(v == model::SbbDefaults(-5.0), "a damaged file left other values than the defaults");
    return 0;
  }
  fuzz::Expect(model::WriteSbbValues(dir / "a.SBB", v), "values read cannot be written back");
  model::SbbValues again{};
  fuzz::Expect(model::ReadSbbValues(dir / "a.SBB", -5.0, again) == model::SbbStatus::Read,
               "values written back do not read");
  fuzz::Expect(model::WriteSbbValues(dir / "b.SBB", again), "values read back cannot be written");
  fuzz::Expect(plat::ReadFileBytes(dir / "a.SBB") == plat::ReadFileBytes(dir / "b.SBB"),
               "writing and reading back changed the file");
  return 0;
}
