// VXMRES_T.DAT as the tsunami tab reads it (ReadDisplayTsunamiResults): read or damaged,
// never missing; a damaged file leaves the records empty; a file read keeps its point
// count within the table and its first case among the four.
#include "fuzz_support.h"
#include "results/tsunami_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("VXMRES_T.DAT", fuzz::Bytes(data, size));
  results::TsunamiResults t;
  t.Cases[2].Present = 1;  // what a damaged file must not leave behind
  const results::ReadOutcome o = results::ReadDisplayTsunamiResults(dir, t);
  fuzz::Expect(o.status != results::ReadStatus::Missing, "a file there read as missing");
  if (o.status == results::ReadStatus::Damaged) {
    for (const auto& c : t.Cases) fuzz::Expect(c.Present == 0, "a damaged file left a case");
    return 0;
  }
  fuzz::Expect(t.TsunamiPointCount >= 0 && t.TsunamiPointCount <= results::kMaxPoints,
               "tsunami point count");
  fuzz::Expect(t.first_case >= -1 && t.first_case < 4, "first case out of the four");
  if (t.first_case >= 0) fuzz::Expect(t.Cases[t.first_case].Present == 1, "first case absent");
  return 0;
}
