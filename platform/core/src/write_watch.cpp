// The process's check of the lines its writers write and its watcher of failed writes.
#include "platform/write_watch.h"

#include <atomic>

namespace plat {

namespace {

// Set once at a program's start and read by every write: atomic, so that a writer on
// another thread sees the one installed.
std::atomic<LineCheck> line_check{nullptr};
std::atomic<WriteFailureWatcher> failure_watcher{nullptr};

}  // namespace

void SetLineCheck(LineCheck check) { line_check.store(check); }

std::optional<std::string> CheckLine(const std::filesystem::path& file, std::string_view utf8) {
  const LineCheck check = line_check.load(std::memory_order_relaxed);
  if (check == nullptr) return std::nullopt;
  return check(file, utf8);
}

void SetWriteFailureWatcher(WriteFailureWatcher watcher) { failure_watcher.store(watcher); }

void NotifyWriteFailure(const std::filesystem::path& file, const std::string& reason) {
  if (const WriteFailureWatcher watcher = failure_watcher.load()) watcher(file, reason);
}

}  // namespace plat
