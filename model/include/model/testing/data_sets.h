// The data sets whole engine runs are measured and checked on, by name:
//   example       examples/caisson_quay_wall.TJ3 as saved
//   example_tide  the same with the tide-level trial at a 0.1 m pitch
//   rich, rich0..rich2  the rich test model within the engine's limits (entered loads;
//                 computed, entered intensities, entered loads), its tsunami check on
//   lblock1..lblock4  the rich model's two check points relating the rectangle and the
//                 L-shaped block of that shape
//   <name>_h30    any of these under the H30 partial factors with the eccentricity check
//                 of overturning on and no safety-factor pages beside them
// The example is read from the source tree's examples folder, given by the caller.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "model/design_model.h"
#include "model/testing/rich_model.h"

namespace model::fixtures {

// nullptr for a name that is no data set, or when the example does not read.
inline std::unique_ptr<DesignModel> MakeDataSet(const std::string& name,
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
    auto m = MakeDataSet(name.substr(0, name.size() - h30.size()), source_dir);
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
  if (name == "rich") return MakeRichModelWithinLimits();
  if (name.size() == 5 && name.compare(0, 4, "rich") == 0 && name[4] >= '0' && name[4] <= '2')
    return MakeRichModelWithinLimits(static_cast<int16_t>(name[4] - '0'));
  if (name.size() == 7 && name.compare(0, 6, "lblock") == 0 && name[6] >= '1' && name[6] <= '4')
    return MakeLBlockModel(static_cast<int16_t>(name[6] - '0'));
  return nullptr;
}

}  // namespace model::fixtures
