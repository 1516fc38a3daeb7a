// Scratch folders of the tests: made fresh, removed with everything in them at the end.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// An empty folder under the system's temporary folder, unique to this process and object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "qw_test");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A scratch folder made the working folder for its lifetime; the previous one is restored.
class WorkingScratchFolder : public ScratchFolder {
 public:
  explicit WorkingScratchFolder(const std::string& prefix = "qw_test");
  ~WorkingScratchFolder();

 private:
  std::filesystem::path previous_;
};

}  // namespace test_support
