// The anchor catalogues: every file reads or stops the run naming its line; the allowable
// loads of a catalogue that reads are finite. The first byte of the input chooses the
// catalogue (bit 0: tie rod or EHD) and the partial-factor method (bits 1-2); the rest is
// the file.
#include <cmath>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1 || size > fuzz::kMaxInput) return 0;
  fuzz::SilenceMessages();
  const auto& dir = fuzz::Scratch();
  engine::reset_engine_tables();
  engine::AnchorConditions& a = engine::eng.anchor;
  a.anchor_kind = data[0] & 1;
  engine::eng.cond.PartialFactorMethod = (data[0] >> 1) % 3;
  a.anchor_tas_f = {2.5, 1.5, 2.5, 1.0, 0};  // a factor of 0 gives no allowable load
  a.anchor_ta_gr = {0.64, 1, 0.64, 0.64, 0.64};
  a.anchor_ta_gs = {1.29, 1, 1.29, 1.29, 1.29};
  a.anchor_ta_m = {1, 1.67, 1, 1, 1};
  a.anchor_tas_pf = {0.5, 0.6, 0.5, 0.5, 0.5};
  fuzz::WriteFile(a.anchor_kind == 0 ? engine::kTieRodCatalogue : engine::kGroundAnchorCatalogue,
                  fuzz::Bytes(data + 1, size - 1));
  try {
    engine::anchor_cat_read(dir);
  } catch (const engine::EngineStop&) {
    return 0;
  }
  const engine::AnchorCatalogue& c = engine::anchor_catalogue;
  fuzz::Expect(c.anchor_count == static_cast<int>(c.entry.size()), "count and entries differ");
  for (const engine::AnchorEntry& e : c.entry)
    for (double v : e.ac_allow) fuzz::Expect(std::isfinite(v), "an allowable load is not finite");
  return 0;
}
