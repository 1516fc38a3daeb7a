// The front end's input file (.ksb, and REVURI.DAT at start) through REVURI: a file reads
// or fails with a reason; one that reads is written back and reads again, after which
// writing and reading change nothing; the calculator runs on what the front end hands over.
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
  // The file keeps 15 significant digits, a box shows them all: from the first write on,
  // writing and reading change nothing.
  if (!wdg::WriteWedgeFile(dir / "a.ksb", f, wdg::BuildGroundProfile(f))) return 0;
  wdg::WedgeFields again = wdg::DefaultFields();
  fuzz::Expect(wdg::ReadWedgeFile(dir / "a.ksb", again, &error), "a written file fails: " + error);
  fuzz::Expect(wdg::WriteWedgeFile(dir / wdg::kInputFile, again, wdg::BuildGroundProfile(again)),
               "a file read back does not write");
  wdg::WedgeFields third = wdg::DefaultFields();
  fuzz::Expect(wdg::ReadWedgeFile(dir / wdg::kInputFile, third, &error), "a rewritten file fails");
  fuzz::Expect(SameFields(again, third), "writing and reading back changed the texts");
  fuzz::CheckWedgeRun(dir);
  return 0;
}
