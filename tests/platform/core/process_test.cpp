// Child programs: exit codes, signals, a missing program and the working folder.
#include "platform/process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/textfile.h"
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

TEST(Process, MissingProgramFailsAtOnce) {
  test_support::ScratchFolder dir;
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(plat::RunAndWait(dir / "Skelmo", {"True"}, dir.path()), plat::kStartFailed);
  plat::ChildProcess child;
  EXPECT_FALSE(child.Start(dir / "Skelmo", {}, dir.path()));
  EXPECT_FALSE(child.Running());
  EXPECT_EQ(child.Wait(), plat::kStartFailed);
  // A working folder that does not exist is a start failure too.
  EXPECT_EQ(plat::RunAndWait("/bin/sh", {"-c", "exit 0"}, dir / "none"), plat::kStartFailed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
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

// A child left running when its ChildProcess goes, or when the object starts another,
// is reaped once it ends: no zombie stays behind.
TEST(Process, NoZombieLeftBehind) {
  auto gone = [](pid_t pid) {
    for (int i = 0; i < 100; ++i) {
      if (!std::filesystem::exists("/proc/" + std::to_string(pid))) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  };
  pid_t first = -1, second = -1;
  {
    plat::ChildProcess child;
    ASSERT_TRUE(child.Start("/bin/sh", {"-c", "sleep 0.1"}, {}));
    first = child.Pid();
    ASSERT_TRUE(child.Start("/bin/sh", {"-c", "sleep 0.1"}, {}));
    second = child.Pid();
  }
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

TEST(Process, IdleRunsWhileWaiting) {
  int idle_calls = 0;
  EXPECT_EQ(plat::RunAndWait("/bin/sh", {"-c", "sleep 0.3; exit 2"}, {}, [&] { ++idle_calls; }), 2);
  EXPECT_GE(idle_calls, 2);
}

TEST(Process, PollAndWait) {
  plat::ChildProcess child;
  ASSERT_TRUE(child.Start("/bin/sh", {"-c", "sleep 0.2; exit 5"}, {}));
  EXPECT_TRUE(child.Running());
  int code = -1;
  EXPECT_FALSE(child.Poll(code));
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
