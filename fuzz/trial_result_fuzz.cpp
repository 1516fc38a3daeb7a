// TR_RES.CSV as the tide-level trial table reads it (ReadTideTrialResults): read or
// damaged, never missing; a damaged file leaves the table empty; a file read has as many
// steps as its count says, and counts and switches the grid can hold.
#include "fuzz_support.h"
#include "results/trial_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("TR_RES.CSV", fuzz::Bytes(data, size));
  results::TideTrialResults t;
  t.StepCount = 7;  // what a damaged file must not leave behind
  const results::ReadOutcome o = results::ReadTideTrialResults(dir, t);
  fuzz::Expect(o.status != results::ReadStatus::Missing, "a file there read as missing");
  if (o.status == results::ReadStatus::Damaged) {
    fuzz::Expect(t.StepCount == 0 && t.Steps.empty(), "a damaged file left steps");
    return 0;
  }
  fuzz::Expect(t.StepCount >= 1 && static_cast<std::size_t>(t.StepCount) == t.Steps.size(),
               "step count and steps differ");
  fuzz::Expect(t.PointCount >= 0 && t.PointCount <= results::kTrialPoints, "point count");
  for (int16_t sw : {t.Surcharge[0], t.Surcharge[1]})
    fuzz::Expect(sw == 0 || sw == 1, "a surcharge switch not 0 or 1");
  return 0;
}
