// VXMRES.DAT as the results window reads it (ReadDisplayResults): a file is read or
// damaged, never missing; a damaged file leaves nothing of itself, and its line lies in
// the file; a file read keeps every count and code within its record.
#include <memory>

#include "fuzz_support.h"
#include "results/display_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("VXMRES.DAT", fuzz::Bytes(data, size));
  auto d = std::make_unique<results::DisplayResults>();
  d->Cases[3].Present = 1;  // what a damaged file must not leave behind
  const results::ReadOutcome o = results::ReadDisplayResults(dir, *d);
  fuzz::Expect(o.status != results::ReadStatus::Missing, "a file there read as missing");
  if (o.status == results::ReadStatus::Damaged) {
    for (const auto& c : d->Cases) fuzz::Expect(c.Present == 0, "a damaged file left a case");
    fuzz::Expect(d->Header.PointCount == 0, "a damaged file left its counts");
    fuzz::Expect(o.line >= 0, "a damage line below 0");
    return 0;
  }
  const results::ResultHeader& h = d->Header;
  fuzz::Expect(h.PointCount >= 0 && h.PointCount <= results::kMaxPoints, "point count");
  fuzz::Expect(h.SectionCount >= 0 && h.SectionCount <= results::kMaxSections, "section count");
  fuzz::Expect(d->Cases[16].Present == 0, "the tsunami slot filled from VXMRES.DAT");
  for (int c = 0; c < results::kCaseCount; ++c) {
    if (d->Cases[c].Present != 1) continue;
    for (int k = 0; k < h.SectionCount; ++k)
      for (const auto& b : d->Sections[c][k])
        fuzz::Expect(b.SectionType >= 0 && b.SectionType <= 5, "a ground type out of 0-5");
  }
  return 0;
}
