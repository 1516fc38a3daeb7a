// .psf partial-factor files.
#include "dialogs/psf_file.h"

#include <array>
#include <vector>

#include "platform/items.h"
#include "platform/textfile.h"

namespace dialogs {

namespace {

// The 18 factor rows in the order of the file and the data file.
std::vector<std::array<double, 18>*> FactorRows(model::PsfH19Tables& p) {
  // Pointers let writing and reading share one row order; reordering this list changes the file
  // format.
  return {&p.PsfH19Row1,      &p.PsfH19Row2,      &p.PsfH19Row3,      &p.PsfH19Table4[0],
          &p.PsfH19Table4[1], &p.PsfH19Table4[2], &p.PsfH19Table4[3], &p.PsfH19Table5[0],
          &p.PsfH19Table5[1], &p.PsfH19Table5[2], &p.PsfH19Table5[3], &p.PsfH19Row12,
          &p.PsfH19Row13,     &p.PsfH19Row14,     &p.PsfH19Row15,     &p.PsfH19Row16,
          &p.PsfH19Row17,     &p.PsfH19Row18};
}

}  // namespace

bool WritePsfFile(const model::PsfH19Tables& p, const std::filesystem::path& path) {
  plat::TextWriter out;
  if (!out.Open(path, plat::TextWriter::Mode::Atomic)) return false;
  plat::ItemWriter w(out);
  w.Str(kPsfHeader).EndLine();
  // FactorRows needs mutable tables, and p is const.
  model::PsfH19Tables copy = p;
  for (auto* row : FactorRows(copy)) {
    // Each row has 18 places, but 0 to 16 are written, matching the reader's loop.
    for (int s = 0; s <= 16; ++s) w.Dbl((*row)[s]);
    w.EndLine();
  }
  for (const auto& row : p.PsfH19Rows4) {
    for (int k = 0; k < 4; ++k) w.Dbl(row[k]);
    w.EndLine();
  }
  return out.Commit();
}

PsfRead ReadPsfFile(model::PsfH19Tables& p, const std::filesystem::path& path) {
  plat::TextReader in;
  if (!in.Open(path)) return PsfRead::Failed;
  plat::ItemReader r(in);
  // Values are read into a copy, so an ItemError halfway through leaves p untouched.
  model::PsfH19Tables copy = p;
  try {
    const std::string header = r.Str();
    // Three characters decide whether the file is accepted. Any header that starts with them,
    // other than ZEK0001, is read in the wide layout.
    if (header.compare(0, 3, "ZEK") != 0) return PsfRead::NotPsf;
    if (header == "ZEK0001") {
      // This layout has 13 numbers per factor row and 3 per short row. Columns 13 to 16 and the
      // fourth short value keep what p held before.
      for (auto* row : FactorRows(copy))
        for (int s = 0; s <= 12; ++s) (*row)[s] = r.Dbl();
      for (int a = 0; a < 5; ++a)
        for (int k = 0; k < 3; ++k) copy.PsfH19Rows4[a][k] = r.Dbl();
      for (int a = 5; a < 7; ++a)
        for (int k = 0; k < 3; ++k) copy.PsfH19Rows4[a][k] = r.Dbl();
    } else {
      for (auto* row : FactorRows(copy))
        for (int s = 0; s <= 16; ++s) (*row)[s] = r.Dbl();
      for (auto& row : copy.PsfH19Rows4)
        for (int k = 0; k < 4; ++k) row[k] = r.Dbl();
    }
  } catch (const plat::ItemError&) {
    return PsfRead::Failed;
  }
  p = copy;
  return PsfRead::Ok;
}

}  // namespace dialogs
