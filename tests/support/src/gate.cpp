#include "test_support/gate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace test_support {

Gate::Gate(std::filesystem::path file) : file_(std::move(file)) {
  // Close-on-exec: a child holding the descriptor would hold the lock with it.
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  EXPECT_GE(fd_, 0) << file_;
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
    ADD_FAILURE() << "no lock on " << file_;
    Open();
  }
}

Gate::~Gate() { Open(); }

std::string Gate::ShellWait() const {
  std::string quoted = "'";
  for (const char c : file_.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  return "flock -s -w 120 " + quoted + " true\n";
}

void Gate::Open() {
  if (fd_ < 0) return;
  ::close(fd_);  // the lock goes with the descriptor
  fd_ = -1;
}

}  // namespace test_support
