// Starting a program of the program folder and waiting for its exit code. A crash or
// a missing program is a non-zero code, never a hang.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace plat {

// Exit code for a program that could not be started.
constexpr int kStartFailed = 127;

// A started child process.
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // does not kill; a child still running is reaped when it ends
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts program (a path) with args in working_dir. False when it cannot be
  // started (missing, not executable).
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::filesystem::path& working_dir);
  // True once the child has ended; exit_code then holds its code (128 + signal number
  // when killed by a signal).
  bool Poll(int& exit_code);
  // Blocks until the child ends; returns its code as Poll does.
  int Wait();
  bool Running() const { return pid_ > 0 && !done_; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  bool done_ = false;
  int code_ = 0;
};

// Starts and waits. idle (if given) is called about every 50 ms while waiting, so a
// window can keep painting; the wait still ends as soon as the program does. Returns
// the exit code, kStartFailed when it cannot start.
int RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& working_dir,
               const std::function<void()>& idle = {});

// The folder of the running executable (the program folder).
std::filesystem::path ProgramFolder();

// Sets the C numeric locale, so that numbers in files never depend on the user's.
void UseCNumericLocale();

}  // namespace plat
