#include "test_support/scratch.h"

#include <unistd.h>

#include <atomic>
#include <random>

namespace fs = std::filesystem;

namespace test_support {

ScratchFolder::ScratchFolder(const std::string& prefix) {
  // The process id and a counter keep folders of parallel test programs apart; the random
  // part keeps a folder a crashed run left behind from being taken up again.
  static std::atomic<int> counter{0};
  std::random_device rd;
  path_ = fs::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" +
                                       std::to_string(counter++) + "_" + std::to_string(rd()));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

WorkingScratchFolder::WorkingScratchFolder(const std::string& prefix)
    : ScratchFolder(prefix), previous_(fs::current_path()) {
  fs::current_path(path());
}

WorkingScratchFolder::~WorkingScratchFolder() {
  std::error_code ec;
  fs::current_path(previous_, ec);
}

}  // namespace test_support
