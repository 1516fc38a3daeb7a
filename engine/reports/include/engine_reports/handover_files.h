// The hand-over files for detail-design programs outside the system, beside the data set
// (<data path> from DT_PATH): .SIN (deep-mixing ground improvement), .KSN (caisson detail
// design) and .KL2 (L-shaped block detail design). Each is written atomically: a failed
// write keeps the older file.
#pragma once

#include <array>
#include <string>

#include "engine_control/run_driver.h"

namespace engine {

// Registers "sin_write", "ksn_write", "kl2_prepare" and "kl2_write" with the report set.
void add_handover_files(EnginePhases& phases);

// One row of the .SIN: L.W.L./H.W.L. x persistent/level-1 earthquake (row 2t + s).
struct DeepMixingRow {
  double x = 0.0, y = 0.0, b = 0.0, theta = 0.0, p1 = 0.0, gamma_a = 0.0, pdw = 0.0, lever = 0.0;
};
extern std::array<DeepMixingRow, 4> deep_mixing_rows;

// The values of the .KL2 gathered by kl2_prepare. Each list holds kKl2Entries entries; a
// list that would need more is named in `overflow` and the .KL2 is not written.
inline constexpr int kKl2Entries = 16;
struct LBlockDetailData {
  int slot = -1;
  std::array<int, 3> earth_points{};
  std::array<std::array<double, kKl2Entries>, 3> earth_level{}, earth_intensity{};
  std::array<int, 3> water_entries{};
  std::array<std::array<double, kKl2Entries>, 3> water_level{}, water_pressure{};
  std::array<std::array<double, 3>, 3> reaction{};  // per situation p1, p2, b'
  int backwash_points = 0;
  std::array<double, kKl2Entries> backwash_level{}, backwash_pressure{};
  int uplift_rows = 0;
  double uplift_width = 0.0, uplift_intensity = 0.0;
  int uplift_switch = 0, water_switch = 0;
  std::string tide_name;
  double tide_level = 0.0;
  std::string overflow;  // the list beyond its entries, empty when all fit
};
extern LBlockDetailData lblock_detail;

// The file names of the messages.
inline constexpr const char* kSinTopic = "深層混合システム用ファイル";
inline constexpr const char* kKsnTopic = "ケーソン細部設計用ファイル";
inline constexpr const char* kKl2Topic = "Ｌ細部設計用ファイル";

// sin_write: the .SIN. Returns 0. A DT_PATH or .SIN that cannot be opened stops the run.
int sin_write();
// ksn_write: the .KSN; -1 and nothing written when no caisson is related to a check point.
int ksn_write();
// kl2_prepare: clear_kl2_staging, then the values of the L-shaped block's .KL2.
int kl2_prepare();
int clear_kl2_staging();
// kl2_write: the .KL2 from lblock_detail and the block. Returns 0. With a list beyond its
// entries: no .KL2 (an older one is removed) and a box naming the list.
int kl2_write();

// The base-reaction shape as the detail-design programs count it.
int ksn_shape(int shape);

}  // namespace engine
