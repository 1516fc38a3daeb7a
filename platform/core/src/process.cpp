// Child programs through posix_spawn and waitpid.
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <thread>

extern char** environ;

namespace plat {

namespace fs = std::filesystem;

namespace {

int DecodeStatus(int status, int& signal) {
  signal = 0;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) {
    signal = WTERMSIG(status);
    return 128 + signal;
  }
  return kStartFailed;
}

// A child nobody waits for any more is reaped when it ends, so that it never stays
// behind as a zombie for the rest of the session.
void ReapWhenDone(pid_t pid) noexcept {
  try {
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (...) {
    // No thread to spare: the child stays until the program ends, as before.
  }
}

// Blocks until the child ends or `ms` have passed, whichever comes first, so that a
// wait ends within a moment of the child's exit instead of at the next poll. Without a
// process descriptor (an old kernel) it sleeps the whole interval.
void WaitForExit(pid_t pid, int ms) {
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, ms) < 0 && errno == EINTR) {
  }
  ::close(fd);
}

}  // namespace

ChildProcess::~ChildProcess() {
  int code = 0;
  if (Running() && !Poll(code)) ReapWhenDone(pid_);
}

bool ChildProcess::Start(const fs::path& program, const std::vector<std::string>& args,
                         const fs::path& working_dir) {
  int code = 0;
  if (Running() && !Poll(code)) ReapWhenDone(pid_);  // a child started before
  pid_ = -1;
  done_ = false;
  code_ = 0;
  signal_ = 0;
  start_error_ = 0;
  // The child changes folder before it starts the program, so a relative program
  // path is made absolute first.
  std::error_code ec;
  fs::path exe = fs::absolute(program, ec);
  if (ec) {
    start_error_ = ec.value();
    return false;
  }
  std::string exe_str = exe.string();
  std::vector<std::string> argv_store;
  argv_store.push_back(program.string());
  argv_store.insert(argv_store.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_store) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  std::string dir = working_dir.string();
  if (!dir.empty()) {
    if (const int rc = posix_spawn_file_actions_addchdir_np(&actions, dir.c_str()); rc != 0) {
      posix_spawn_file_actions_destroy(&actions);
      start_error_ = rc;
      return false;
    }
  }
  // The child starts with no blocked signals and default handlers, whatever the
  // window toolkit of the parent has set.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, exe_str.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // The C library reports a failed exec (and a failed change of folder) here.
  if (rc != 0) {
    start_error_ = rc;
    return false;
  }
  pid_ = pid;
  return true;
}

bool ChildProcess::Poll(int& exit_code) {
  if (pid_ <= 0) {
    exit_code = kStartFailed;
    return true;
  }
  if (done_) {
    exit_code = code_;
    return true;
  }
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(pid_, &status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return false;
  done_ = true;
  code_ = r == pid_ ? DecodeStatus(status, signal_) : kStartFailed;
  exit_code = code_;
  return true;
}

int ChildProcess::Wait() {
  if (pid_ <= 0) return kStartFailed;
  if (done_) return code_;
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(pid_, &status, 0);
  } while (r < 0 && errno == EINTR);
  done_ = true;
  code_ = r == pid_ ? DecodeStatus(status, signal_) : kStartFailed;
  return code_;
}

ChildEnd ChildProcess::End() const {
  ChildEnd end;
  if (pid_ <= 0) {
    end.start_error = start_error_;
    return end;
  }
  end.started = true;
  end.signal = signal_;
  end.code = code_;
  return end;
}

ChildEnd RunAndWaitEnd(const fs::path& program, const std::vector<std::string>& args,
                       const fs::path& working_dir, const std::function<void()>& idle) {
  ChildProcess child;
  if (!child.Start(program, args, working_dir)) return child.End();
  if (!idle) {
    child.Wait();
    return child.End();
  }
  int code = 0;
  while (!child.Poll(code)) {
    idle();
    WaitForExit(child.Pid(), 50);
  }
  return child.End();
}

int RunAndWait(const fs::path& program, const std::vector<std::string>& args,
               const fs::path& working_dir, const std::function<void()>& idle) {
  return RunAndWaitEnd(program, args, working_dir, idle).code;
}

int StartableError(const fs::path& program) {
  struct stat st {};
  if (::stat(program.c_str(), &st) != 0) return errno;
  // exec refuses anything but a regular file with EACCES, a folder too.
  if (!S_ISREG(st.st_mode) || ::access(program.c_str(), X_OK) != 0) return EACCES;
  const int fd = ::open(program.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char head[4] = {};
  ssize_t n;
  do {
    n = ::read(fd, head, sizeof head);
  } while (n < 0 && errno == EINTR);
  ::close(fd);
  const bool elf = n == 4 && head[0] == 0x7f && head[1] == 'E' && head[2] == 'L' && head[3] == 'F';
  const bool script = n >= 2 && head[0] == '#' && head[1] == '!';
  return elf || script ? 0 : ENOEXEC;
}

std::string StartErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return "ファイルが見つかりません。";
    case EACCES:
    case EPERM:
      return "実行が許可されていません。";
    case ENOEXEC:
      return "実行できる形式のファイルではありません。";
    case ENOMEM:
    case EAGAIN:
      return "メモリーが不足しています。";
    default:
      return std::strerror(error);
  }
}

fs::path ProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

void UseCNumericLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace plat
