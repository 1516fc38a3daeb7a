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

// How a child program ended: not started (with the system's error number), ended by a
// signal, or exited with a code. code is the one number the older callers look at:
// kStartFailed, 128 + signal, or the exit code.
struct ChildEnd {
  bool started = false;
  int start_error = 0;  // errno of the failed start; 0 when started
  int signal = 0;       // the signal that ended it; 0 when it exited
  int code = kStartFailed;
  bool Exited() const { return started && signal == 0; }
};

// 0 when `program` can be started as it stands: an executable regular file in a format
// the system runs (an ELF image or a "#!" script). Otherwise the errno a start would
// give (ENOENT, EACCES, ENOEXEC ...), so that a caller can say so before it has changed
// anything for the program.
int StartableError(const std::filesystem::path& program);
// The system's reason for a start error, in the words the user reads.
std::string StartErrorReason(int error);

// A started child process.
class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // does not kill; a child still running is reaped when it ends
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts program (a path) with args in working_dir. False when it cannot be
  // started (missing, not executable); StartError() then holds the errno.
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::filesystem::path& working_dir);
  // True once the child has ended; exit_code then holds its code (128 + signal number
  // when killed by a signal).
  bool Poll(int& exit_code);
  // Blocks until the child ends; returns its code as Poll does.
  int Wait();
  bool Running() const { return pid_ > 0 && !done_; }
  pid_t Pid() const { return pid_; }
  int StartError() const { return start_error_; }
  // After Poll or Wait has seen the end: how the child ended.
  ChildEnd End() const;

 private:
  pid_t pid_ = -1;
  bool done_ = false;
  int code_ = 0;
  int signal_ = 0;
  int start_error_ = 0;
};

// Starts and waits. idle (if given) is called about every 50 ms while waiting, so a
// window can keep painting; the wait still ends as soon as the program does. Returns
// the exit code, kStartFailed when it cannot start.
int RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& working_dir,
               const std::function<void()>& idle = {});
// The same, telling how the program ended.
ChildEnd RunAndWaitEnd(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir,
                       const std::function<void()>& idle = {});

// The folder of the running executable (the program folder).
std::filesystem::path ProgramFolder();

// Sets the C numeric locale, so that numbers in files never depend on the user's.
void UseCNumericLocale();

}  // namespace plat
