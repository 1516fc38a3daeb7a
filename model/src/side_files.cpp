// The .SBB side file: the mound and soil inputs of the Bishop check, one number a line.
#include "model/side_files.h"

#include <optional>
#include <vector>

#include "platform/items.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace model {

namespace fs = std::filesystem;

// The order is the file format: entry k describes line k + 1 of the .SBB file. Entries flagged
// true take the caller's base level instead of their listed default.
const std::array<SbbInput, kSbbCount> kSbbInputs{{
    {"法肩幅      （海側）", 0.0, false},
    {"捨石法勾配（海側） 1：", 2.0, false},
    {"法肩幅      （陸側）", 0.0, false},
    {"捨石法勾配（陸側） 1：", 1.5, false},
    {"壁体底面高", 0.0, true},
    {"φ", 35.0, false},
    {"γ （飽和）", 20.0, false},
    {"γ （湿潤）", 18.0, false},
    {"基準粘着力", 20.0, false},
    {"粘着力勾配", 0.0, false},
    {"φ", 45.0, false},
    {"γ （飽和）", 20.0, false},
    {"γ （湿潤）", 18.0, false},
    {"基準粘着力", 0.0, false},
    {"粘着力勾配", 0.0, false},
    {"捨石天端高（海側）", 0.0, true},
    {"捨石下端高（海側）", 0.0, false},
    {"捨石天端高（陸側）", 0.0, true},
    {"捨石下端高（陸側）", 0.0, false},
    {"根固ブロックB（海側）", 0.0, false},
    {"根固ブロックH（海側）", 0.0, false},
    {"根固ブロックB（陸側）", 0.0, false},
    {"根固ブロックH（陸側）", 0.0, false},
    {"根固ブロックγ（水上）", 22.6, false},
    {"γ （水中）", 10.0, false},
    {"γ （水中）", 10.0, false},
}};

SbbValues SbbDefaults(double base_level) {
  SbbValues v{};
  for (int k = 0; k < kSbbCount; ++k)
    v[k] = kSbbInputs[k].AtBaseLevel ? base_level : kSbbInputs[k].Default;
  return v;
}

fs::path SbbPath(const DesignModel& m) { return fs::path(m.ExportBase + ".SBB"); }

// On any result but Read, values holds the defaults: numbers go into a local array first, so a bad
// line halfway leaves no mixture.
SbbStatus ReadSbbValues(const fs::path& file, double base_level, SbbValues& values) {
  values = SbbDefaults(base_level);
  std::optional<std::vector<std::string>> lines = plat::ReadAllLines(file);
  // A file that exists but cannot be read is reported apart from one that is not there.
  if (!lines) return fs::exists(file) ? SbbStatus::Damaged : SbbStatus::Absent;
  // Blank lines at the end (an editor's last line feed) are no values.
  std::size_t n = lines->size();
  while (n > 0 && (*lines)[n - 1].find_first_not_of(" \t") == std::string::npos) --n;
  // Surplus lines are cut off here and never parsed.
  if (n > static_cast<std::size_t>(kSbbCount)) n = kSbbCount;
  // Fewer lines than the old count, or exactly one more, make the file damaged.
  if (n < static_cast<std::size_t>(kSbbOldCount) || n == kSbbOldCount + 1u) return SbbStatus::Damaged;
  SbbValues read{};
  // Preset for files that end before these two entries; lines that are present overwrite them
  // below.
  read[24] = read[25] = kSbbOldSubmergedGamma;
  for (std::size_t k = 0; k < n; ++k) {
    std::optional<double> v = plat::LineNumber((*lines)[k]);
    if (!v) return SbbStatus::Damaged;
    read[k] = *v;
  }
  values = read;
  return SbbStatus::Read;
}

SbbStatus ReadSbbValues(const DesignModel& m, double base_level, SbbValues& values) {
  // An untitled data set never takes the inputs of an earlier one.
  if (m.DataFileTitle == "無題" || m.ExportBase.empty()) {
    // The caller gets usable defaults here too, without the disk being touched.
    values = SbbDefaults(base_level);
    return SbbStatus::Absent;
  }
  return ReadSbbValues(SbbPath(m), base_level, values);
}

std::string SbbDamagedMessage(const fs::path& file) {
  return file.string() + " を読めません。初期値を表示します。";
}

// Writes every value in table order, so the file has the full count when read back. False means
// that opening or committing failed.
bool WriteSbbValues(const fs::path& file, const SbbValues& values) {
  plat::TextWriter out;
  if (!out.Open(file, plat::TextWriter::Mode::Atomic)) return false;
  for (double v : values) out.WriteLine(vb::GeneralNumber(v));
  return out.Commit();
}

}  // namespace model
