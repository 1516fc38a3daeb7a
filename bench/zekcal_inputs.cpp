// zekcal_inputs <case> <folder>: writes the condition file VXMJKN.CAL and DT_PATH of one
// data set into a folder (a copy of the program folder), as PLOX_V6 hands a run over, so
// that a script can run ZEKCAL there. The cases are those the end-to-end tests run:
//   example       examples/caisson_quay_wall.TJ3 as saved
//   example_tide  the same with the tide-level trial at a 0.1 m pitch
//   rich, rich0..rich2  the rich test model (entered loads; computed, entered
//                 intensities, entered loads)
//                 within the engine's limits, its tsunami check on
//   lblock1..lblock4  the rich model's two check points relating the rectangle and the
//                 L-shaped block of that shape (the wall-body end-to-end test's data sets)
// Exit code 0 when written, 2 on a wrong call, 1 when the data set cannot be made.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "model/design_model.h"
#include "model/testing/rich_model.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<model::DesignModel> example() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  if (model::ReadDataFile(*m, file.string()) != model::ReadStatus::Ok) return nullptr;
  return m;
}

std::unique_ptr<model::DesignModel> make(const std::string& name) {
  if (name == "example") return example();
  if (name == "example_tide") {
    auto m = example();
    if (m) {
      m->TideTrialOn = 1;
      m->TideTrialPitch = 0.1;
    }
    return m;
  }
  if (name == "rich") return model::fixtures::MakeRichModelWithinLimits();
  if (name.size() == 5 && name.compare(0, 4, "rich") == 0 && name[4] >= '0' && name[4] <= '2')
    return model::fixtures::MakeRichModelWithinLimits(static_cast<int16_t>(name[4] - '0'));
  if (name.size() == 7 && name.compare(0, 6, "lblock") == 0 && name[6] >= '1' && name[6] <= '4')
    return model::fixtures::MakeLBlockModel(static_cast<int16_t>(name[6] - '0'));
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(
        stderr,
        "usage: zekcal_inputs example|example_tide|rich|rich0..rich2|lblock1..lblock4 <folder>\n");
    return 2;
  }
  auto m = make(argv[1]);
  if (!m) {
    std::fprintf(stderr, "zekcal_inputs: no data set %s\n", argv[1]);
    return 1;
  }
  const fs::path folder = fs::absolute(argv[2]);
  m->ProgramFolder = folder.string();
  if (!model::WriteDataFile(*m, "CAL", 1)) {
    std::fprintf(stderr, "zekcal_inputs: VXMJKN.CAL not written in %s\n", folder.c_str());
    return 1;
  }
  if (!plat::WriteAllLines(folder / "DT_PATH", {(folder / "d").string()})) {
    std::fprintf(stderr, "zekcal_inputs: DT_PATH not written in %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
