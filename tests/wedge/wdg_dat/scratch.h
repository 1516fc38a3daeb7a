// A scratch folder for the front end's tests, removed afterwards.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace wdg_test {

// The constructor makes a folder under a random name, and the destructor deletes it with
// everything a test wrote there.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("wdg_dat_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // With an error_code a failed removal throws nothing; an exception leaving a destructor would
    // end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace wdg_test
