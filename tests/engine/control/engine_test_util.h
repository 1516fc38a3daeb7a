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
#include "platform/message.h"

namespace engine_test {

namespace fs = std::filesystem;

inline fs::path fixture(const std::string& name) {
  return fs::path(QW_TEST_DATA) / "engine" / "control" / name;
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
