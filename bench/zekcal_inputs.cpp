// zekcal_inputs <case> <folder>: writes the condition file VXMJKN.CAL and DT_PATH of one
// data set into a folder (a copy of the program folder), as PLOX_V6 hands a run over, so
// that a script can run ZEKCAL there. The cases are the data sets of
// model/testing/data_sets.h, the ones the end-to-end tests run.
// Exit code 0 when written, 2 on a wrong call, 1 when the data set cannot be made.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "model/design_model.h"
#include "model/testing/data_sets.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(
        stderr,
        "usage: zekcal_inputs example|example_tide|rich|rich0..rich2|lblock1..lblock4[_h30] "
        "<folder>\n");
    return 2;
  }
  auto m = model::fixtures::MakeDataSet(argv[1], QW_SOURCE_DIR);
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
