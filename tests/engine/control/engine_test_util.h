// Shared helpers of the engine_control tests: a scratch working folder (the engine
// opens every file under its plain relative name) and stop capture.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine_control/status.h"
#include "platform/message.h"

namespace engine_test {

namespace fs = std::filesystem;

// Runs the test in a fresh empty folder made the working folder, restored afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    previous_ = fs::current_path();
    char tmpl[] = "/tmp/engine_test_XXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::current_path(dir_);
  }
  ~ScratchFolder() {
    fs::current_path(previous_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& path() const { return dir_; }

 private:
  fs::path previous_;
  fs::path dir_;
};

// Writes bytes as they are (CP932 already, or ASCII).
inline void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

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
