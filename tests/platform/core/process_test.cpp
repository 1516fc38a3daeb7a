// Child programs: exit codes, signals, a missing program and the working folder.
#include "platform/process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

TEST(Process, ExitCodesAndSignals) {
  struct Case {
    const char* script;
    int code;
  } cases[] = {
      {"exit 0", 0},
      {"exit 1", 1},
      {"exit 3", 3},            // the updater's "end the program"
      {"kill -9 $$", 128 + 9},  // a crash is a non-zero code
      {"kill -15 $$", 128 + 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::RunAndWait("/bin/sh", {"-c", c.script}, {}), c.code) << c.script;
}

// At once: the start itself fails, no child runs to fail later.
TEST(Process, MissingProgramFailsAtOnce) {
  test_support::ScratchFolder dir;
  EXPECT_EQ(plat::RunAndWait(dir / "Skelmo", {"True"}, dir.path()), plat::kStartFailed);
  plat::ChildProcess child;
  EXPECT_FALSE(child.Start(dir / "Skelmo", {}, dir.path()));
  EXPECT_FALSE(child.Running());
  EXPECT_EQ(child.Wait(), plat::kStartFailed);
  // A working folder that does not exist is a start failure too.
  EXPECT_EQ(plat::RunAndWait("/bin/sh", {"-c", "exit 0"}, dir / "none"), plat::kStartFailed);
  plat::ChildProcess elsewhere;
  EXPECT_FALSE(elsewhere.Start("/bin/sh", {"-c", "exit 0"}, dir / "none"));
  EXPECT_FALSE(elsewhere.Running());
}

TEST(Process, ProgramThatCannotRunFailsAtOnce) {
  test_support::ScratchFolder dir;
  std::filesystem::create_directory(dir / "Carvex");  // a folder, not a program
  ASSERT_TRUE(plat::WriteAllLines(dir / "Lumdoc", {"#!/bin/sh", "exit 0"}));
  std::filesystem::permissions(dir / "Lumdoc", std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write);
  EXPECT_EQ(plat::RunAndWait(dir / "Carvex", {}, dir.path()), plat::kStartFailed);
  EXPECT_EQ(plat::RunAndWait(dir / "Lumdoc", {}, dir.path()), plat::kStartFailed);
}

// How a child ended, as the callers that must tell a crash from an exit code see it, and
// why one could not start: the look beforehand and the start itself agree.
TEST(Process, HowAChildEndedAndWhyItCouldNotStart) {
  struct Ended {
    const char* script;
    int signal, code;
  } ended[] = {{"exit 0", 0, 0}, {"exit 137", 0, 137}, {"kill -9 $$", 9, 137}, {"kill -11 $$", 11, 139}};
  for (const Ended& e : ended) {
    const plat::ChildEnd end = plat::RunAndWaitEnd("/bin/sh", {"-c", e.script}, {});
    EXPECT_TRUE(end.started) << e.script;
    EXPECT_EQ(end.signal, e.signal) << e.script;
    EXPECT_EQ(end.code, e.code) << e.script;
    EXPECT_EQ(end.Exited(), e.signal == 0) << e.script;
  }
  namespace fs = std::filesystem;
  test_support::ScratchFolder dir;
  std::ofstream(dir / "script", std::ios::binary) << "#!/bin/sh\nexit 0\n";
  fs::permissions(dir / "script", fs::perms::owner_all);
  ASSERT_TRUE(plat::WriteAllLines(dir / "unexecutable", {"#!/bin/sh", "exit 0"}));
  fs::permissions(dir / "unexecutable", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(plat::WriteAllLines(dir / "text", {"not a program"}));
  fs::permissions(dir / "text", fs::perms::owner_all);
  fs::create_directory(dir / "folder");
  struct Start {
    const char* name;
    int error;
  } starts[] = {{"script", 0}, {"missing", ENOENT}, {"unexecutable", EACCES}, {"text", ENOEXEC},
                {"folder", EACCES}};
  for (const Start& s : starts) {
    EXPECT_EQ(plat::StartableError(dir / s.name), s.error) << s.name;
    const plat::ChildEnd end = plat::RunAndWaitEnd(dir / s.name, {}, dir.path());
    EXPECT_EQ(end.started, s.error == 0) << s.name;
    EXPECT_EQ(end.start_error, s.error) << s.name;
    if (s.error != 0) {
      EXPECT_EQ(end.code, plat::kStartFailed) << s.name;
    }
  }
  EXPECT_EQ(plat::StartErrorReason(EACCES), "実行が許可されていません。");
  EXPECT_EQ(plat::StartErrorReason(ENOEXEC), "実行できる形式のファイルではありません。");
}

// A child left running when its ChildProcess goes, or when the object starts another,
// is reaped once it ends: no zombie stays behind. Both children run until the object is
// gone, and are then let end.
TEST(Process, NoZombieLeftBehind) {
  // Reaped: /proc holds no entry of that id (a zombie keeps one until it is reaped). The
  // reaper is woken as the child ends: the limit is only for a zombie nobody reaps.
  auto gone = [](pid_t pid) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::filesystem::exists("/proc/" + std::to_string(pid))) {
      if (std::chrono::steady_clock::now() > limit) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  };
  test_support::ScratchFolder dir;
  const std::string held = test_support::ShellWaitFor(dir / "release");
  pid_t first = -1, second = -1;
  {
    plat::ChildProcess child;
    ASSERT_TRUE(child.Start("/bin/sh", {"-c", held}, {}));
    first = child.Pid();
    ASSERT_TRUE(child.Start("/bin/sh", {"-c", held}, {}));
    second = child.Pid();
  }
  EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(first)));
  test_support::WriteBytes(dir / "release", "");
  EXPECT_TRUE(gone(first));
  EXPECT_TRUE(gone(second));
}

TEST(Process, WorkingFolderAndArguments) {
  test_support::ScratchFolder dir;
  EXPECT_EQ(
      plat::RunAndWait("/bin/sh", {"-c", "pwd > out.txt; echo \"$1\" >> out.txt", "sh", "a b"},
                       dir.path()),
      0);
  auto lines = plat::ReadAllLines(dir / "out.txt");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 2u);
  EXPECT_EQ(std::filesystem::canonical((*lines)[0]), std::filesystem::canonical(dir.path()));
  EXPECT_EQ((*lines)[1], "a b");  // an argument is never split by a shell
}

// The child ends once the idle work has run twice.
TEST(Process, IdleRunsWhileWaiting) {
  test_support::ScratchFolder dir;
  int idle_calls = 0;
  EXPECT_EQ(plat::RunAndWait("/bin/sh",
                             {"-c", test_support::ShellWaitFor(dir / "release") + "exit 2"}, {},
                             [&] {
                               if (++idle_calls == 2) test_support::WriteBytes(dir / "release", "");
                             }),
            2);
  EXPECT_GE(idle_calls, 2);
}

TEST(Process, PollAndWait) {
  test_support::ScratchFolder dir;
  plat::ChildProcess child;
  ASSERT_TRUE(
      child.Start("/bin/sh", {"-c", test_support::ShellWaitFor(dir / "release") + "exit 5"}, {}));
  EXPECT_TRUE(child.Running());
  int code = -1;
  EXPECT_FALSE(child.Poll(code));
  test_support::WriteBytes(dir / "release", "");
  EXPECT_EQ(child.Wait(), 5);
  EXPECT_TRUE(child.Poll(code));
  EXPECT_EQ(code, 5);
  EXPECT_FALSE(child.Running());
}

TEST(Process, ProgramFolderIsTheTestProgramsFolder) {
  EXPECT_EQ(std::filesystem::canonical(plat::ProgramFolder()),
            std::filesystem::canonical(std::filesystem::path(QW_BIN_DIR).parent_path() / "tests"));
}

}  // namespace
