/*
 * Sets up a one-caisson model with round dimensions, the inputs to run it with, and line lookup
 * for the written pages. A test may edit the returned caisson record in place, but must then call
 * Rebuild, because the outline is built from the record and does not follow later edits.
 */
#include "floating_fixture.h"

#include "geometry/outline.h"
#include "platform/textfile.h"

namespace floating_test {

std::unique_ptr<model::DesignModel> HandModel(const std::filesystem::path& folder) {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  m->ProgramFolder = folder.string();
  m->WaterUnitWeight = 10.1;
  HandCaisson(*m, 0);
  return m;
}

model::CaissonPart& HandCaisson(model::DesignModel& m, int slot) {
  model::BlockRecord& b = m.Blocks[static_cast<std::size_t>(slot)];
  b.TypeCode = model::kBlockCaisson;
  model::CaissonPart& c = b.Caisson;
  // Clears what the slot held, so a repeated call starts from the same caisson.
  c = model::CaissonPart{};
  c.Name = "ケーソン";
  c.FootingType = 5;
  c.UnitWeights[0] = 24.0;
  c.UnitWeights[1] = 13.9;
  c.CellsAcross = 2;
  c.CellsAlong = 3;
  c.HeightDims = {12.0, 0.5, 0.0, 0.0};
  c.WidthDims = {10.0, 0.0, 0.5, 0.25};
  c.LengthDims = {15.0, 0.5, 0.25, 0.0};
  c.HaunchDims = {0.0, 0.0, 0.0, 0.0};
  // Rooms fill what walls and partitions leave: (10.0 - 2 x 0.5 - 0.25) / 2 = 4.375 across, (15.0
  // - 2 x 0.5 - 2 x 0.25) / 3 = 4.5 along.
  c.CellWidths[0] = c.CellWidths[1] = 4.375;
  c.CellLengths[0] = c.CellLengths[1] = c.CellLengths[2] = 4.5;
  Rebuild(m, slot);
  return c;
}

void Rebuild(model::DesignModel& m, int slot) { geometry::BuildBlockOutline(m, slot); }

floating::FloatingInputs DefaultInputs() {
  return {0.0, 22.6, 0.0, 18.0, 0.005, 0.01, 0.0, 0.0, 0.0, 22.6, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
}

floating::FloatingInputNames DefaultNames() {
  return {"コンクリート", "砂", "押さえｺﾝｸﾘｰﾄ", ""};
}

std::vector<std::string> FileLines(const std::filesystem::path& p) {
  return plat::ReadAllLines(p).value_or(std::vector<std::string>{});
}

int FindLine(const std::vector<std::string>& lines, const std::string& text, int from) {
  // A negative from, such as an earlier miss, searches from the top.
  for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<std::size_t>(i)] == text) return i;
  return -1;
}

}  // namespace floating_test
