// The option files of the program folder.
#include "mainwindow/options.h"

#include <system_error>

#include "platform/textfile.h"
#include "platform/vb.h"

namespace fs = std::filesystem;

namespace mainwindow {

namespace {

// A failing query, such as a missing folder, sets ec and yields false instead of throwing, so an
// option that cannot be looked up counts as absent.
bool Present(const fs::path& folder, const char* name) {
  std::error_code ec;
  return fs::is_regular_file(folder / name, ec);
}

}  // namespace

// Counts UTF-8 characters, not bytes: after each lead byte the inner loop skips the continuation
// bytes (10xxxxxx), so a character is never cut in half. With n = 2, "あbc" gives "あb", which is 4
// bytes. A shorter string comes back whole.
std::string LeftChars(const std::string& s, int n) {
  std::size_t i = 0;
  for (int k = 0; k < n && i < s.size(); ++k) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

// Only the first 8 characters are evaluated. A number that CInt rejects as too large for 16 bits
// becomes 0, so a bad line cannot stop the reading of the options.
int16_t OptionNumber(const std::string& line) {
  const double v = vb::Val(LeftChars(line, 8));
  try {
    return vb::CInt(v);
  } catch (const std::overflow_error&) {
    return 0;
  }
}

ProgramOptions ReadProgramOptions(const fs::path& folder) {
  ProgramOptions o;
  o.side_wall = Present(folder, "ECOHSLIT.DAT") ? -1 : 0;
  o.head_band = Present(folder, "KSNHACHI.DAT") ? -1 : 0;
  if (Present(folder, "MARUME.DAT")) {
    auto lines = plat::ReadAllLines(folder / "MARUME.DAT");
    // The value stands on the second line; with fewer lines the member keeps its default.
    if (lines && lines->size() >= 2) o.rounding_switch = OptionNumber((*lines)[1]);
  }
  if (Present(folder, "PDT_NO.DAT")) {
    // Present: every line from the first, the rest 0 (an empty file leaves all 0).
    auto lines = plat::ReadAllLines(folder / "PDT_NO.DAT");
    if (lines)
      for (std::size_t i = 0; i < lines->size() && i < o.chapter_numbers.size(); ++i)
        o.chapter_numbers[i] = OptionNumber((*lines)[i]);
  } else {
    // Without the file each chapter keeps its own number, 0 to 63, so chapter_numbers must hold at
    // least 64 entries.
    for (int k = 0; k < 64; ++k) o.chapter_numbers[k] = static_cast<int16_t>(k);
  }
  o.inclined_plane = Present(folder, "KNTLVROT.DAT") ? -1 : 0;
  o.kh_trial = Present(folder, "KH_TRIAL.DAT");
  o.liquefaction = Present(folder, "SETEKIDO.DAT");
  o.caisson_zero_size = Present(folder, "SETKSNZR.DAT") ? 1 : 0;
  o.force_reduction = Present(folder, "SETDTTEI.DAT");
  o.wide_caisson = Present(folder, "SETKSNMX.DAT") ? 1 : 0;
  if (Present(folder, "SETSHOSANM.DAT")) {
    auto lines = plat::ReadAllLines(folder / "SETSHOSANM.DAT");
    if (lines && !lines->empty() && !(*lines)[0].empty()) o.report_term = (*lines)[0];
  }
  o.dimension_trial = Present(folder, "SP_TRIAL.DAT");
  return o;
}

// The bool kh_trial turns into -1 or 0 here, the form the other switches already have. The
// liquefaction, force_reduction and dimension_trial options are not copied: they stay in
// ProgramOptions.
void ApplyOptionsToModel(const ProgramOptions& o, model::DesignModel& m) {
  m.OptionEcoSlit = o.side_wall;
  m.OptionKsnHachi = o.head_band;
  m.OptionKntLvRot = o.inclined_plane;
  m.OptionKsnZr = o.caisson_zero_size;
  m.OptionKsnMx = o.wide_caisson;
  m.OptionKhTrial = o.kh_trial ? -1 : 0;
  m.ResistanceRatioTerm = o.report_term;
  m.MarumeSetting = o.rounding_switch;
  for (std::size_t i = 0; i < m.ChapterNumbers.size() && i < o.chapter_numbers.size(); ++i)
    m.ChapterNumbers[i] = o.chapter_numbers[i];
}

}  // namespace mainwindow
