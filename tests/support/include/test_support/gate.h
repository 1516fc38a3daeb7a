// A gate a child program waits at until the test lets it through: the test holds an
// exclusive lock on a file, the child's line of shell asks for a shared one and the kernel
// wakes it when the test opens the gate. Nothing polls or sleeps.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

class Gate {
 public:
  // Closed from the start; the file is made when missing.
  explicit Gate(std::filesystem::path file);
  ~Gate();  // opens it
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  // The line of shell that waits at the gate: through once it is open, and after two
  // minutes at the latest (a guard, so that a test that never opens it fails instead of
  // hanging; the kernel times that wait).
  std::string ShellWait() const;
  // Lets every child waiting, and every later one, through.
  void Open();
  bool IsOpen() const { return fd_ < 0; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};

}  // namespace test_support
