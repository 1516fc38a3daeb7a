#include "export_solids/solid_files.h"

#include <system_error>

#include "caisson_mm.h"
#include "export_solids/csv3d.h"
#include "solid_writers.h"

namespace section_export {
namespace {

// Every block of a kind writes the same files, so only the highest slot's survives: that
// block alone is written. -1 when the model has none.
int HighestSlot(const model::DesignModel& m, int16_t type) {
  for (int slot = model::kBlockSlots - 1; slot >= 0; --slot)
    if (m.Blocks[slot].TypeCode == type) return slot;
  return -1;
}

std::string NotBuilt(const model::DesignModel& m, int slot) {
  const int n = ((m.BlockNos[slot] % 26) + 26) % 26;
  return "ブロック" + std::string(1, static_cast<char>('A' + n)) +
         ": 3次元ファイルを作成できませんでした。";
}

std::string NotWritten(const std::string& path) { return path + " を作成できませんでした。"; }

// One export, one file set: files of an earlier export never describe a block the model
// no longer has.
void Remove(const std::filesystem::path& folder, std::initializer_list<const char*> names) {
  std::error_code ec;
  for (const char* name : names) std::filesystem::remove(folder / name, ec);
}

}  // namespace

std::vector<std::string> WriteCaissonCsvs(const model::DesignModel& m,
                                          const std::filesystem::path& folder) {
  Remove(folder, {kKsnLineTypeB, kKsnPolygonTypeB, kKsnPolygonTypeC, kKsnPoint});
  const int slot = HighestSlot(m, model::kBlockCaisson);
  if (slot < 0) return {};
  const model::CaissonPart& c = m.Blocks[slot].Caisson;
  if (!CaissonMm(c).Writable()) return {NotBuilt(m, slot)};
  std::string failed = WriteKsnTypeB(c, folder);
  if (failed.empty()) failed = WriteKsnTypeC(c, folder);
  if (!failed.empty()) return {NotWritten(failed)};
  return {};
}

std::vector<std::string> WriteLblkCsvs(const model::DesignModel& m,
                                       const std::filesystem::path& folder) {
  Remove(folder, {kLblkPolygonTypeC});
  const int slot = HighestSlot(m, model::kBlockL);
  if (slot < 0) return {};
  const model::LBlockPart& l = m.Blocks[slot].LBlock;
  std::string failed;
  if (l.ShapeType == 3) {
    const auto section = BuildInclinedSectionMm(l);
    if (!section) return {NotBuilt(m, slot)};
    failed = WriteLblkTypeCVariant3(l, *section, folder);
  } else {
    failed = WriteLblkTypeC(l, folder);
  }
  if (!failed.empty()) return {NotWritten(failed)};
  return {};
}

}  // namespace section_export
