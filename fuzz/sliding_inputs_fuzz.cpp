// The straight-line sliding inputs (.SBL) as the dialog reads them (ReadSlidingInputs): a
// file there is read or damaged, never missing; a damaged file leaves the inputs as they
// were; a file read sets the start option to 0 or 1, is written back and reads again, after
// which writing changes no byte.
#include "checks_sliding/sliding_files.h"
#include "fuzz_support.h"
#include "platform/textfile.h"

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
  fuzz::Expect(sliding::WriteSlidingInputs(dir / "a.SBL", in), "inputs read cannot be written back");
  sliding::SlidingInputs again = before;
  fuzz::Expect(sliding::ReadSlidingInputs(dir / "a.SBL", again) == sliding::SlidingInputsStatus::Read,
               "inputs written back do not read");
  fuzz::Expect(again.StartPoint == in.StartPoint, "writing and reading back changed the start option");
  fuzz::Expect(sliding::WriteSlidingInputs(dir / "b.SBL", again), "inputs read back cannot be written");
  fuzz::Expect(plat::ReadFileBytes(dir / "a.SBL") == plat::ReadFileBytes(dir / "b.SBL"),
               "writing and reading back changed the file");
  return 0;
}
