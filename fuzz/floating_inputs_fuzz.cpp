// <data>.KFD as the floating-stability window reads it (floating::ReadFloatingInputs): a
// file there is read or damaged, never missing; anything but read leaves the defaults; a
// file read is written back and reads again, after which writing changes no byte (the file
// keeps 15 significant digits).
#include "checks_floating/side_files.h"
#include "fuzz_support.h"
#include "platform/textfile.h"

namespace {

bool Same(const floating::FloatingSideInputs& a, const floating::FloatingSideInputs& b) {
  return a.inputs == b.inputs && a.names == b.names && a.matOption == b.matOption &&
         a.seaWater == b.seaWater;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("data.KFD", fuzz::Bytes(data, size));
  floating::FloatingSideInputs in;
  const floating::SideFileStatus s = floating::ReadFloatingInputs(dir / "data.KFD", in);
  fuzz::Expect(s != floating::SideFileStatus::Missing, "a file there read as missing");
  if (s == floating::SideFileStatus::Damaged) {
    fuzz::Expect(Same(in, floating::DefaultFloatingSideInputs()), "a damaged file left other values than the defaults");
    return 0;
  }
  fuzz::Expect(in.matOption == 0 || in.matOption == 1, "a mat option other than 0 or 1");
  fuzz::Expect(in.seaWater == 0 || in.seaWater == 1, "a sea-water flag other than 0 or 1");
  fuzz::Expect(floating::WriteFloatingInputs(dir / "a.KFD", in), "a file read cannot be written back");
  floating::FloatingSideInputs again;
  fuzz::Expect(floating::ReadFloatingInputs(dir / "a.KFD", again) == floating::SideFileStatus::Read,
               "a file written back does not read");
  fuzz::Expect(again.names == in.names && again.matOption == in.matOption && again.seaWater == in.seaWater,
               "writing and reading back changed a name or a switch");
  fuzz::Expect(floating::WriteFloatingInputs(dir / "b.KFD", again), "a file read back cannot be written");
  fuzz::Expect(plat::ReadFileBytes(dir / "a.KFD") == plat::ReadFileBytes(dir / "b.KFD"),
               "writing and reading back changed the file");
  return 0;
}
