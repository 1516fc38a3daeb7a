/*
 * Prepares the example model and its variants, and runs ZEKCAL on a model. A test loads the
 * example, may change it with the two modifiers, and hands it to RunZekcal, which passes the data
 * on through files in the folder.
 */
#include "test_support/example_run.h"

#include "model/testing/data_sets.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace fs = std::filesystem;

namespace test_support {

std::unique_ptr<model::DesignModel> LoadExampleModel() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  // A failed read is recorded without stopping the test, and the caller still gets a model, never
  // null.
  if (model::ReadDataFile(*m, file.string()) != model::ReadStatus::Ok)
    ADD_FAILURE() << file << " does not read";
  return m;
}

void MakeExampleCellular(model::DesignModel& m) {
  for (auto& b : m.Blocks) {
    if (b.TypeCode != model::kBlockCaisson) continue;
    b.TypeCode = model::kBlockCellular;
    b.Caisson.HeightDims[1] = 0.0;
    b.Caisson.HeightDims[3] = b.Caisson.HeightDims[0];
    b.Caisson.HaunchDims = {};
    for (int l = 0; l < b.Caisson.FillLayerCount; ++l) b.Caisson.FillPullOutSwitches[l] = 0;
    // Needs at least one fill layer; with three, the switches become 0, 0, 1.
    b.Caisson.FillPullOutSwitches[b.Caisson.FillLayerCount - 1] = 1;
  }
  m.CellularPullOutOn = 1;
  m.CellularEarthPressureFactor = 0.6;
  m.CellularFrictionFactor = 0.7;
  m.CellularSurcharge = 10.0;
  m.CellularPullOutOverturnFactors = {1.2, 1.1, 1.2, 1.0, 0.0};
}

void AddExampleTsunamiCase(model::DesignModel& m) { model::fixtures::AddExampleTsunamiCase(m); }

::testing::AssertionResult RunZekcal(model::DesignModel& m, const fs::path& folder,
                                     const std::string& data_set) {
  // Set before the write, which goes to this folder; the caller's model keeps the new value.
  m.ProgramFolder = folder.string();
  if (!model::WriteDataFile(m, "CAL", 1))
    return ::testing::AssertionFailure() << "VXMJKN.CAL is not written in " << folder;
  // Must precede the run, or RunProgram would supply a DT_PATH naming "data" whatever data_set
  // says.
  WriteBytes(folder / "DT_PATH", (folder / data_set).string() + "\r\n");
  const int code = RunProgram("ZEKCAL", {}, folder);
  if (code != 0) return ::testing::AssertionFailure() << "ZEKCAL ended with " << code;
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
