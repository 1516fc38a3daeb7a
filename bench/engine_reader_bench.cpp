// Speed of the engine's start: VXMJKN.CAL, the anchor catalogue and the setting files
// read into the tables, as run_engine does before its first phase. Two inputs: the
// hand-written full model of the tests, and the same model with the thirteen free block
// slots filled with polygon blocks of 118 vertices (the largest file the tables take).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/condition_reader.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

// A scratch program folder, made the working folder, with the installed data files and
// the condition file.
class Folder : public test_support::WorkingScratchFolder {
 public:
  explicit Folder(const std::vector<std::string>& cal)
      : test_support::WorkingScratchFolder("engine_bench") {
    for (const char* f : {"TIBULANK.DAT", "EHDANK.DAT", "HATCHCLR.DAT", "PDT_NO.DAT"})
      fs::copy_file(fs::path(QW_SOURCE_DIR) / "data" / f, path() / f);
    plat::WriteAllLines(path() / "VXMJKN.CAL", cal);
    plat::WriteAllLines(path() / "MARUME.DAT", {"0", "1"});
    plat::WriteAllLines(path() / "KESON", {"0"});
    plat::WriteAllLines(path() / "SETSHOSANM.DAT", {"作用耐力比"});
  }
};

std::vector<std::string> full_model() {
  return *plat::ReadAllLines(fs::path(QW_TEST_DATA) / "engine/control/full_model.CAL");
}

// The free slots (lines "-1") of the wall composition become polygons of 118 vertices,
// and their type lines in the section of the extra caisson cells follow.
std::vector<std::string> largest_model() {
  auto in = full_model();
  std::vector<std::string> out;
  int section = 0;
  for (const auto& l : in) {
    if (l == "#壁体構成") section = 1;
    if (l == "#検討点") section = 0;
    if (l == "#ケーソン室数増加分") section = 12;
    if (l == "#地盤条件その２") section = 0;
    if (section == 1 && l == "-1") {
      for (const char* s :
           {"0", "多角形", "24,14,21,0,0,0", "0,0,1,1,0,0", "1,1", "0,7", "0,0", "118"})
        out.push_back(s);
      for (int k = 0; k < 118; ++k)
        out.push_back(std::to_string(k < 59 ? 0.0 : 2.0) + "," + std::to_string(k % 59 * 0.05));
      continue;
    }
    out.push_back(section == 12 && l == "-1" ? "0" : l);
  }
  return out;
}

void read_inputs(benchmark::State& state, const std::vector<std::string>& cal) {
  Folder folder(cal);
  plat::ScriptedMessageService boxes;  // a box would be a fault of the input
  plat::ScopedMessageService use(boxes);
  for (auto _ : state) {
    engine::reset_engine_tables();
    engine::clear_block_tables();
    engine::read_condition_file();
    engine::anchor_cat_read();
    engine::read_setting_files();
    benchmark::DoNotOptimize(engine::eng.block[0].type);
  }
  if (!boxes.Shown().empty()) state.SkipWithError(boxes.Shown()[0].text.c_str());
}

void BM_ReadFullModel(benchmark::State& state) { read_inputs(state, full_model()); }
void BM_ReadLargestModel(benchmark::State& state) { read_inputs(state, largest_model()); }

BENCHMARK(BM_ReadFullModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLargestModel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
