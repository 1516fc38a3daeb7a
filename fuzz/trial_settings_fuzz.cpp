// The dimension trial's settings <data>.SPT (trials::LoadTrialSettings): a file there is
// read or damaged, never missing; a damaged file keeps the settings and leaves the table
// cleared; a file read is written back and reads again, after which writing changes no byte.
#include <memory>

#include "checks_trials/trial_settings.h"
#include "fuzz_support.h"
#include "model/design_model.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  fuzz::SilenceMessages();
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("wall.SPT", fuzz::Bytes(data, size));
  auto m = std::make_unique<model::DesignModel>();
  m->DataFileBase = (dir / "wall").string();
  m->CheckPointCount = trials::kTrialRecords;
  const trials::TrialSettings kept{3, 0.5, 0};
  trials::TrialSettings s = kept;
  auto t = std::make_unique<trials::TrialElementTable>();
  t->Records[0].Kinds[4] = trials::kBlockMove;
  const trials::TrialReadStatus read = trials::LoadTrialSettings(s, *t, *m);
  fuzz::Expect(read != trials::kTrialMissing, "a file there read as missing");
  if (read == trials::kTrialDamaged) {
    fuzz::Expect(s == kept && *t == trials::TrialElementTable{}, "a damaged file changed the settings");
    return 0;
  }
  m->DataFileBase = (dir / "a").string();
  fuzz::Expect(trials::SaveTrialSettings(s, *t, *m), "settings read cannot be written back");
  trials::TrialSettings again;
  auto u = std::make_unique<trials::TrialElementTable>();
  fuzz::Expect(trials::LoadTrialSettings(again, *u, *m) == trials::kTrialRead,
               "settings written back do not read");
  m->DataFileBase = (dir / "b").string();
  fuzz::Expect(trials::SaveTrialSettings(again, *u, *m), "settings read back cannot be written");
  fuzz::Expect(plat::ReadFileBytes(dir / "a.SPT") == plat::ReadFileBytes(dir / "b.SPT"),
               "writing and reading back changed the file");
  return 0;
}
