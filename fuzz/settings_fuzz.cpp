// The engine's setting files with FORMPOS.DAT, DT_PATH and HATCHCLR.DAT: none fails but by
// the run's stop (a trial coefficient that is no number, a path that does not fit), the
// window place is computed for any numbers, colours stay within 0-255. The input holds
// the files one after the other, cut by lines "----", in the order of kFiles.
#include "engine_control/anchor_catalogue.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "fuzz_support.h"

namespace {
const char* const kFiles[] = {"KESON",       "ARAYOKO.DAT", "SETZANSU.DAT", "MARUME.DAT",
                              "SETSHOSANM.DAT", "KH_TRIAL.CAL", "PDT_NO.DAT", "FORMPOS.DAT",
                              "DT_PATH",     "HATCHCLR.DAT"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  const auto parts = fuzz::SplitParts(fuzz::Bytes(data, size), std::size(kFiles));
  for (std::size_t i = 0; i < parts.size(); ++i) fuzz::WriteFile(kFiles[i], parts[i]);
  try {
    engine::read_setting_files(dir);
  } catch (const engine::EngineStop&) {
    // the trial's coefficients are refused: the other settings are still to be read
  }
  for (int n : engine::engine_settings.page_no) (void)engine::chapter_file(n % 70, "TEST");
  const auto form = engine::read_formpos(dir / "FORMPOS.DAT");
  (void)engine::engine_window_place(form, 1920, 1080);
  if (form) (void)engine::engine_window_place(std::nullopt, form->width, form->height);
  try {
    (void)engine::read_dt_path(dir / "DT_PATH");
  } catch (const engine::EngineStop&) {
    // a line that does not fit is refused
  }
  engine::hatch_color_read(dir);
  for (const engine::HatchColour& c : engine::hatch_colours)
    fuzz::Expect(c.r >= 0 && c.r <= 255 && c.g >= 0 && c.g <= 255 && c.b >= 0 && c.b <= 255,
                 "a hatch colour beyond 0-255");
  return 0;
}
