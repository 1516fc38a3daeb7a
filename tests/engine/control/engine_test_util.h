// Shared helpers of the engine_control tests: the folder's fixtures and stop capture. The
// engine opens every file under its plain relative name, so its tests run in a
// test_support::WorkingScratchFolder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/message.h"

namespace engine_test {

namespace fs = std::filesystem;

inline fs::path fixture(const std::string& name) {
  return fs::path(QW_TEST_DATA) / "engine" / "control" / name;
}

// The example L-shaped block in eng.block[slot] (type 5, of the given kind): X0 = 0,
// Y0 = 0, Lf = 1, hf = 0.5, fh = 0.2, tf = 0.5, Lc = 1, D = 5, Ht = 6, tb = 0.6, Hc = 2,
// hw = 0.3. Kind 1 has its pocket at x 1.5 to 6, from the slab top 0.6 to the top 6.
inline engine::LBlockPart& example_lblock(int slot, int kind) {
  auto& b = engine::eng.block[slot];
  b.type = 5;
  auto& l = b.lblock;
  l.lshape = kind;
  l.footing_length = 1.0;
  l.footing_height = 0.5;
  l.footing_haunch = 0.2;
  l.front_wall = 0.5;
  l.rib_top_length = 1.0;
  l.total_depth = 5.0;
  l.total_height = 6.0;
  l.bottom_slab = 0.6;
  l.rib_back_height = 2.0;
  l.haunch_width = 0.3;
  return l;
}

// Runs f and returns the stop it ended with, if any.
inline std::optional<engine::EngineStop> stop_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const engine::EngineStop& s) {
    return s;
  }
  return std::nullopt;
}

}  // namespace engine_test
