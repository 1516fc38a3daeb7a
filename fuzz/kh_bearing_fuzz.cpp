// VXMKHBSP.DAT as the seismic-coefficient trial's slope-stability export reads it
// (ReadKhBearingFile): read or damaged, never missing; a damaged file names a line of it and
// leaves the blocks as they were; a file read gives blocks of tide level 0-3, surcharge case
// 0 or 1, at most the trial limit of steps, each flagged 0 or 1.
#include "export_vrn/vrn_trial.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile(vrn::kKhBearingFile, fuzz::Bytes(data, size));
  std::vector<vrn::KhBearingBlock> blocks(1);  // what a damaged file must leave as it was
  const vrn::KhBearingRead r = vrn::ReadKhBearingFile(dir, blocks);
  fuzz::Expect(r.status != vrn::KhBearingStatus::Missing, "a file there read as missing");
  if (r.status == vrn::KhBearingStatus::Damaged) {
    fuzz::Expect(blocks.size() == 1 && blocks[0].steps.empty(), "a damaged file changed blocks");
    fuzz::Expect(r.line >= 1, "a damaged file names no line");
    return 0;
  }
  for (const vrn::KhBearingBlock& b : blocks) {
    fuzz::Expect(b.tide >= 0 && b.tide <= 3, "a tide level outside 0-3");
    fuzz::Expect(b.surcharge == 0 || b.surcharge == 1, "a surcharge case not 0 or 1");
    fuzz::Expect(b.steps.size() <= static_cast<std::size_t>(vrn::kKhTrialStepLimit),
                 "more steps than the trial holds");
    for (const vrn::KhBearingStep& s : b.steps)
      fuzz::Expect(s.valid == 0 || s.valid == 1, "a step flag not 0 or 1");
  }
  return 0;
}
