// The data sets whole engine runs are measured and checked on, by name:
//   example       examples/caisson_quay_wall.TJ3 as saved
//   example_tide  the same with the tide-level trial at a 0.1 m pitch
//   rich, rich0..rich2  the rich test model within the engine's limits (entered loads;
//                 computed, entered intensities, entered loads), its tsunami check on
//   lblock1..lblock4  the rich model's two check points relating the rectangle and the
//                 L-shaped block of that shape
//   caisson_tsunami_sf  the example with its tsunami push wave (AddExampleTsunamiCase),
//                 which needs an anchor, the anchor method on with the handling a new data
//                 set has (horizontal force and its moment resisting) and the tensions
//                 sized; the push wave's bond stress left 0, as a new data set leaves it
//   <name>_h30    any of these under the H30 partial factors with the eccentricity check
//                 of overturning on and no safety-factor pages beside them
// The example is read from the source tree's examples folder, given by the caller. Every
// data set is what a save and an open give it: written as a data file and read back, so
// that what the file does not carry is derived as a user who opens it has it (the case
// switches among them: the tsunami check follows its tide levels).
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "model/design_model.h"
#include "model/testing/rich_model.h"

namespace model::fixtures {

// The example's tsunami check on: the first tsunami level "津波(谷本)" at +1.0 by Tanimoto's
// formula (overturning factor 1.2, buoyancy within the uplift), on two planes at check
// points a and b with their rear toes, where the moments are taken, at 11.0 and 12.0.
inline void AddExampleTsunamiCase(DesignModel& m) {
  m.TsunamiOn = 1;
  m.TsunamiOverturnSafetyFactor = 1.2;
  m.TsunamiBuoyancyMode = 0;
  TsunamiTideLevel& t0 = m.TsunamiTideLevels[0];
  t0.Checked = 1;
  t0.Level = 1.0;
  t0.Name = "津波(谷本)";
  t0.Formula = 0;
  t0.Values = {1.0, 0.0, 0.0};
  m.TsunamiCheckPointCount = 2;
  for (int i = 0; i < 2; ++i) {
    TsunamiCheckPoint& p = m.TsunamiCheckPoints[i];
    const CheckPoint& cp = m.CheckPoints[i];
    p.State = 0;
    p.FrontToeX = cp.X;
    p.FrontToeY = p.RearToeY = p.Y = cp.Y;
    p.RearToeX = p.X = i == 0 ? 11.0 : 12.0;
    p.RelatedBlockCount = cp.RelatedBlockCount;
    p.RelatedBlocks = cp.RelatedBlocks;
  }
}

// The model as a save and an open give it: written as a data file into the temporary
// folder, read into a fresh model (InitAllData, LoadDataFile) and the file removed; nullptr
// when it does not write or read back.
inline std::unique_ptr<DesignModel> SavedAndOpened(std::unique_ptr<DesignModel> m) {
  if (!m) return m;
  static std::atomic<int> count{0};
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("qw_data_set_" + std::to_string(::getpid()) + "_" + std::to_string(count++) + ".TJ3");
  auto opened = std::make_unique<DesignModel>();
  InitAllData(*opened);
  opened->ProgramFolder = m->ProgramFolder;
  const bool ok = WriteDataFileTo(*m, file, 0) && LoadDataFile(*opened, file.string()) == ReadStatus::Ok;
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  if (!ok) return nullptr;
  return opened;
}

// The data set of that name as it stands in memory (MakeDataSet saves and opens it).
inline std::unique_ptr<DesignModel> BuildDataSet(const std::string& name,
                                                 const std::filesystem::path& source_dir) {
  auto example = [&]() -> std::unique_ptr<DesignModel> {
    auto m = std::make_unique<DesignModel>();
    InitAllData(*m);
    const std::filesystem::path file = source_dir / "examples" / "caisson_quay_wall.TJ3";
    if (ReadDataFile(*m, file.string()) != ReadStatus::Ok) return nullptr;
    return m;
  };
  const std::string h30 = "_h30";
  if (name.size() > h30.size() && name.compare(name.size() - h30.size(), h30.size(), h30) == 0) {
    auto m = BuildDataSet(name.substr(0, name.size() - h30.size()), source_dir);
    if (m) {
      m->PartialFactorMethod = 2;
      m->H19SafetyFactorReport = 0;
      m->EccentricityOverturnCheck = 1;
    }
    return m;
  }
  if (name == "example") return example();
  if (name == "example_tide") {
    auto m = example();
    if (m) {
      m->TideTrialOn = 1;
      m->TideTrialPitch = 0.1;
    }
    return m;
  }
  if (name == "caisson_tsunami_sf") {
    auto m = example();
    if (m) {
      AddExampleTsunamiCase(*m);
      // The anchor head on the crown, 70° down into the backfill.
      m->AnchorCheckOn = 1;
      m->AnchorKind = 0;
      m->AnchorAngle = 70.0;
      m->AnchorX = 2.0;
      m->AnchorY = 3.0;
      m->AnchorSpacing = 2.0;
      m->AnchorBondStresses = {0.8, 1.2, 0.8, 0.8, 0.0};
    }
    return m;
  }
  if (name == "rich") return MakeRichModelWithinLimits();
  if (name.size() == 5 && name.compare(0, 4, "rich") == 0 && name[4] >= '0' && name[4] <= '2')
    return MakeRichModelWithinLimits(static_cast<int16_t>(name[4] - '0'));
  if (name.size() == 7 && name.compare(0, 6, "lblock") == 0 && name[6] >= '1' && name[6] <= '4')
    return MakeLBlockModel(static_cast<int16_t>(name[6] - '0'));
  return nullptr;
}

// nullptr for a name that is no data set, or when the example does not read, or the set
// does not save and open again.
inline std::unique_ptr<DesignModel> MakeDataSet(const std::string& name,
                                                const std::filesystem::path& source_dir) {
  return SavedAndOpened(BuildDataSet(name, source_dir));
}

}  // namespace model::fixtures
