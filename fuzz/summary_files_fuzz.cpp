// The results summary's readers (compiled without the window): VXMRES.DAT into the
// records, then VXMSBL.DAT and VXMMTM.DAT over them. The side files are read or damaged,
// never missing; a damaged one changes nothing of the records and leaves the straight-line
// file unread; no reader indexes beyond the records; a VXMMTM.DAT read is written back and
// reads again, after which writing changes no byte.
#include <memory>

#include "fuzz_support.h"
#include "platform/textfile.h"
#include "results/display_records.h"
#include "results/summary_files.h"

namespace {

// What a side-file reader may change: the slip values and the captions.
struct Edits {
  std::array<std::array<results::PerRow<double>, results::kSummarySubSections>, results::kSummaryCaseSlots>
      fmin, fa;
  std::array<std::array<std::string, results::kSummarySubSections>, results::kSummaryCaseSlots> captions;
};

Edits Take(const results::SummaryState& st) {
  Edits e;
  for (int c = 0; c < results::kSummaryCaseSlots; ++c)
    for (int s = 0; s < results::kSummarySubSections; ++s) {
      const results::SummaryCaseRecord& r = st.Records[c][s];
      e.fmin[c][s] = r.SlipFmin;
      e.fa[c][s] = r.SlipFa;
      std::string& t = e.captions[c][s];
      for (int i = 0; i < 3; ++i) t += r.BearingCaption[i] + "|" + r.BearingLevelText[i] + "|" + r.SlipCaption[i] + "|";
      t += r.EccLoadCaption;
    }
  return e;
}

bool Same(const Edits& a, const Edits& b) {
  return a.fmin == b.fmin && a.fa == b.fa && a.captions == b.captions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::Bytes(data, size), 3);
  const char* const names[3] = {"VXMRES.DAT", "VXMSBL.DAT", results::kSummaryUserFile};
  for (std::size_t i = 0; i < parts.size(); ++i) fuzz::WriteFile(names[i], parts[i]);
  auto d = std::make_unique<results::DisplayResults>();
  auto st = std::make_unique<results::SummaryState>();
  if (results::ReadDisplayResults(dir, *d).status == results::ReadStatus::Read)
    results::FillSummaryRecords(*d, *st);
  fuzz::Expect(st->SubSectionCount >= 1 && st->SubSectionCount <= 5, "sub-section count");
  fuzz::Expect(st->PointCount >= 0 && st->PointCount <= results::kSummaryPoints, "point count");
  for (const auto& r : st->Records)
    for (const auto& s : r) fuzz::Expect(s.BearingRowCount >= 0 && s.BearingRowCount <= 3, "bearing rows");
  if (parts.size() < 2) return 0;
  Edits before = Take(*st);
  const results::SummaryRead sliding = results::ReadSummarySliding(dir, *st);
  fuzz::Expect(sliding.status != results::SummaryReadStatus::Missing, "VXMSBL.DAT there read as missing");
  if (sliding.status == results::SummaryReadStatus::Damaged) {
    fuzz::Expect(st->SlidingFileRead == 0, "a damaged VXMSBL.DAT counted as read");
    fuzz::Expect(Same(before, Take(*st)), "a damaged VXMSBL.DAT changed the records");
  }
  if (parts.size() < 3) return 0;
  before = Take(*st);
  const results::SummaryRead saved = results::ReadSummaryUserValues(dir, *st);
  fuzz::Expect(saved.status != results::SummaryReadStatus::Missing, "VXMMTM.DAT there read as missing");
  if (saved.status == results::SummaryReadStatus::Damaged) {
    fuzz::Expect(Same(before, Take(*st)), "a damaged VXMMTM.DAT changed the records");
    return 0;
  }
  // What was read is written back and reads again; from then on writing changes no byte.
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  fuzz::Expect(results::WriteSummaryUserValues(dir / "a", *st, nullptr), "VXMMTM.DAT read cannot be written back");
  auto again = std::make_unique<results::SummaryState>(*st);
  fuzz::Expect(results::ReadSummaryUserValues(dir / "a", *again).status == results::SummaryReadStatus::Read,
               "VXMMTM.DAT written back does not read");
  fuzz::Expect(results::WriteSummaryUserValues(dir / "b", *again, nullptr), "VXMMTM.DAT read back cannot be written");
  fuzz::Expect(plat::ReadFileBytes(dir / "a" / results::kSummaryUserFile) ==
                   plat::ReadFileBytes(dir / "b" / results::kSummaryUserFile),
               "writing and reading back changed VXMMTM.DAT");
  return 0;
}
