// The front end's input file (.ksb, and REVURI.DAT at start) through REVURI: a file reads
// or fails with a reason; one that reads is written back, reads again to the same texts,
// and the calculator runs on what the front end hands over.
#include "fuzz_support.h"
#include "revuri_check.h"
#include "wdg_dat/wedge_file.h"

namespace {

bool SameFields(const wdg::WedgeFields& a, const wdg::WedgeFields& b) {
  for (int i = 0; i < wdg::kConditionBoxes; ++i)
    if (a.jk[i] != b.jk[i]) return false;
  for (int i = 0; i < wdg::kGroundRows; ++i)
    if (a.tkx[i] != b.tkx[i] || a.tky[i] != b.tky[i] || a.tkj[i] != b.tkj[i]) return false;
  return a.delta_option == b.delta_option && a.kh_option == b.kh_option;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  fuzz::SilenceMessages();
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("in.ksb", fuzz::Bytes(data, size));
  wdg::WedgeFields f = wdg::DefaultFields();
  std::string error;
  if (!wdg::ReadWedgeFile(dir / "in.ksb", f, &error)) {
    fuzz::Expect(!error.empty(), "a failed read without a reason");
    return 0;
  }
  const wdg::GroundProfile profile = wdg::BuildGroundProfile(f);
  if (!wdg::WriteWedgeFile(dir / wdg::kInputFile, f, profile)) return 0;  // a value not finite
  wdg::WedgeFields again = wdg::DefaultFields();
  fuzz::Expect(wdg::ReadWedgeFile(dir / wdg::kInputFile, again, &error), "written file fails: " + error);
  fuzz::Expect(SameFields(f, again), "the written file reads back to other texts");
  fuzz::CheckWedgeRun(dir);
  return 0;
}
