// VXMHSK.DAT as every user reads it (model::ReadHskTable): read or damaged, never missing;
// a damaged file leaves the caller's table as it was; a table read holds at most 32 rows of
// cases 0-15 and surcharge flags 0/1, and is rewritten (the dialogs' 終了 must never fail
// on a table they opened) and reads back equal.
#include "fuzz_support.h"
#include "model/hsk_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  fuzz::WriteFile("VXMHSK.DAT", fuzz::Bytes(data, size));
  model::HskTable t;
  t.Head.DataName = "kept";
  const model::HskReadResult r = model::ReadHskTable(dir / "VXMHSK.DAT", t);
  fuzz::Expect(r.Status != model::HskReadStatus::Missing, "a file there read as missing");
  if (r.Status == model::HskReadStatus::Damaged) {
    fuzz::Expect(t.Head.DataName == "kept" && t.Rows.empty(), "a damaged file changed the table");
    fuzz::Expect(r.Line >= 1, "a damaged file names no line");
    return 0;
  }
  fuzz::Expect(t.Rows.size() <= static_cast<std::size_t>(model::kHskMaxRows), "too many rows");
  for (const model::HskRow& row : t.Rows) {
    fuzz::Expect(row.CaseNo >= 0 && row.CaseNo <= 15, "a case outside 0-15");
    fuzz::Expect(row.Surcharge == 0 || row.Surcharge == 1, "a surcharge flag not 0 or 1");
  }
  std::string error;
  fuzz::Expect(model::SaveHskTable(dir / "REWRITE.DAT", t, &error),
               "a table read cannot be rewritten: " + error);
  model::HskTable back;
  fuzz::Expect(model::ReadHskTable(dir / "REWRITE.DAT", back).Status == model::HskReadStatus::Ok,
               "the rewrite does not read");
  fuzz::Expect(back.Rows.size() == t.Rows.size() && back.Head == t.Head, "the rewrite reads back otherwise");
  return 0;
}
