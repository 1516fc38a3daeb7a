// The straight-line sliding inputs (.SBL) as the dialog reads them (ReadSlidingInputs): a
// file there is read or damaged, never missing; a damaged file leaves the inputs as they
// were; a file read sets the start option to 0 or 1.
#include "checks_sliding/sliding_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("data.SBL", fuzz::Bytes(data, size));
  const sliding::SlidingInputs before = sliding::SlidingDefaults(-7.5);
  sliding::SlidingInputs in = before;
  const auto status = sliding::ReadSlidingInputs(dir / "data.SBL", in);
  fuzz::Expect(status != sliding::SlidingInputsStatus::Missing, "a file there read as missing");
  if (status == sliding::SlidingInputsStatus::Damaged) {
    fuzz::Expect(sliding::BoxValues(in) == sliding::BoxValues(before) && in.StartPoint == 0,
                 "a damaged file changed the inputs");
    return 0;
  }
  fuzz::Expect(in.StartPoint == 0 || in.StartPoint == 1, "a start option other than 0 or 1");
  return 0;
}
