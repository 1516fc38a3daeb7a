// Start-up: the companions, the version text, the single instance and the updater.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QMessageBox>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>

#include "fixture.h"
#include "mainwindow/splash.h"
#include "platform/process.h"
#include "test_support/program_folder.h"

namespace mwtest {
namespace {

using mainwindow::Running;
using mainwindow::StartApplication;
using mainwindow::StartOptions;

class Startup : public ProgramFolder {
 protected:
  int Start(Running& running) {
    StartOptions o;
    o.program_folder = folder;
    o.lock_folder = root / "lock";
    return StartApplication(o, running);
  }
};

TEST_F(Startup, EachMissingCompanionIsNamedInOrder) {
  struct Case {
    std::vector<std::string> remove;
    std::string as_directory;  // replaced by a folder of that name
    std::string not_executable;
    std::string expected;
  };
  const std::string program = "実行ファイル[";
  const std::string module = "表示モジュール[" + folder.string() + "/";
  // A screen module need not be executable, only there.
  const Case cases[] = {
      {{"ZEKCAL", "REVURI"}, "", "", program + "ZEKCAL.EXE"},
      {{}, "Skelmo", "", program + "Skelmo.exe"},
      {{"Lumdoc", "WDG_DAT"}, "", "", program + "Lumdoc.exe"},
      {{}, "", "Carvex", program + "Carvex.exe"},
      {{"REVURI", "ZEKCAL_QT.so"}, "", "", program + "REVURI.exe"},
      {{"ZEKCAL_QT.so"}, "", "REVURI_QT.so", module + "ZEKCAL_QT.so"},
      {{}, "REVURI_QT.so", "ZEKCAL_QT.so", module + "REVURI_QT.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    for (const auto& comp : mainwindow::kCompanions) {
      fs::remove_all(folder / comp.file);
      WriteScript(folder / comp.file, "exit 0");
    }
    for (const auto& r : c.remove) fs::remove(folder / r);
    if (!c.as_directory.empty()) {
      fs::remove(folder / c.as_directory);
      fs::create_directory(folder / c.as_directory);
    }
    if (!c.not_executable.empty())
      fs::permissions(folder / c.not_executable, fs::perms::owner_read | fs::perms::owner_write);
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    Running running;
    EXPECT_EQ(Start(running), 1);
    EXPECT_EQ(running.main, nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              c.expected + "]が見つかりません。\r\n" +
                  "セットアップが正常に行われていない可能性があります。\r\n" +
                  "システムを終了します。");
    EXPECT_EQ(boxes.Shown()[0].title, "エラー");
    EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Critical);
  }
}

TEST_F(Startup, VersionTextGivesTheCaptionAndTheUpdaterGetsTheSwitch) {
  WriteScript(folder / "Skelmo", "echo \"$1\" > skelmo_args.txt\nexit 0");
  Running running;
  ASSERT_EQ(Start(running), mainwindow::kKeepRunning);
  ASSERT_NE(running.main, nullptr);
  EXPECT_EQ(mainwindow::Program().version_text, "6.10");
  EXPECT_EQ(running.main->Caption(), "Quorvin6 Ver.6.10 - 無題");
  EXPECT_EQ(running.main->Model().MainCaption, "Quorvin6 Ver.6.10");
  EXPECT_EQ(ReadBytes(folder / "skelmo_args.txt"), "False\n");  // VerCheckFlag absent
  EXPECT_EQ(boxes.Shown().size(), 0u);
  // The started window's run, print and help commands are live, not empty menu items.
  EXPECT_TRUE(running.main->mnuCalCal->Click.Connected());
  EXPECT_TRUE(running.main->printout->Click.Connected());
  EXPECT_TRUE(running.main->ver->Click.Connected());
  EXPECT_TRUE(static_cast<bool>(running.main->OnRun));

  // A box without a title of its own (the end of a VRN export) reads the program's title,
  // not the executable's name.
  std::string title = "(none shown)";
  plat::qt::SetMessageBoxHook([&](QMessageBox& box) {
    title = box.windowTitle().toStdString();
    box.accept();
  });
  plat::qt::QtMessageService().Show("作成終了", plat::Buttons::OK, plat::Icon::None, 0, "");
  plat::qt::SetMessageBoxHook(nullptr);
  EXPECT_EQ(title, "Quorvin6");

  mainwindow::frmSplash splash((folder / "pictures" / "splash.png").string());
  splash.Load();
  EXPECT_EQ(splash.lblVersion->Caption(), "ﾊﾞｰｼﾞｮﾝ 6.10");
  EXPECT_EQ(splash.lblProductName->Caption(), "Quorvin6");
  running.main->close_sw = 0;
}

TEST_F(Startup, ASecondInstanceIsRefused) {
  plat::qt::SingleInstanceLock first;
  ASSERT_TRUE(first.Acquire("PLOX_V6", root / "lock"));
  boxes.Expect(plat::Answer::OK);
  Running running;
  EXPECT_EQ(Start(running), 1);
  EXPECT_EQ(running.main, nullptr);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(boxes.Shown()[0].title, "ロードエラー");
}

// The real PLOX_V6, started twice on one copy of the program folder, each with a runtime
// folder of its own (as ./run gives one when none is set): the second ends with the box
// and leaves the first one's files alone; a PLOX_V6 of another program folder runs beside.
class SecondInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(test_support::ProgramFolder() / "PLOX_V6")) GTEST_SKIP() << "PLOX_V6 is not built";
    for (const char* v : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* old = std::getenv(v);
      saved.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
    }
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
  }
  void TearDown() override {
    for (auto& c : children)
      if (c->Running()) {
        ::kill(c->Pid(), SIGKILL);
        c->Wait();
      }
    for (const auto& [name, value] : saved)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }
  // PLOX_V6 of folder with its own runtime folder, its messages into err_file.
  plat::ChildProcess& Start(const fs::path& folder, const std::string& runtime,
                            const std::string& err_file) {
    const fs::path dir = scratch / runtime;
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    children.push_back(std::make_unique<plat::ChildProcess>());
    EXPECT_TRUE(children.back()->Start("/bin/sh", {"-c", "exec ./PLOX_V6 2>" + err_file}, folder));
    return *children.back();
  }
  // Whether some process holds the lock file.
  static bool Locked(const fs::path& lock) {
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
  }
  // Until the program holds its single-instance lock, wherever it keeps it, and its main
  // window has loaded (the load clears the previous session's files); false when it ends
  // before. The limit is far beyond any start on a loaded machine, only for a program that
  // hangs.
  bool WaitUntilUp(plat::ChildProcess& c, const fs::path& folder,
                   const std::vector<fs::path>& locks) {
    const auto limit = std::chrono::steady_clock::now() + kHangs;
    int code = 0;
    while (!c.Poll(code) && std::chrono::steady_clock::now() < limit) {
      const bool locked = std::any_of(locks.begin(), locks.end(), Locked);
      if (locked && ReadBytes(folder / "ErrorCheck.txt").find("Form_Load END") != std::string::npos)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // The child's exit code, or -1 when it is still running after `wait`.
  static int EndWithin(plat::ChildProcess& c, std::chrono::steady_clock::duration wait) {
    const auto limit = std::chrono::steady_clock::now() + wait;
    int code = 0;
    while (!c.Poll(code)) {
      if (std::chrono::steady_clock::now() >= limit) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return code;
  }
  static constexpr std::chrono::minutes kHangs{3};
  test_support::ScratchFolder scratch{"qw_instances"};
  std::vector<std::unique_ptr<plat::ChildProcess>> children;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(SecondInstance, OneProgramFolderServesOnePloxV6) {
  const fs::path folder = scratch / "bin";
  test_support::CopyProgramFolder(folder);
  plat::ChildProcess& first = Start(folder, "run1", "first.err");
  ASSERT_TRUE(WaitUntilUp(first, folder, {folder / "PLOX_V6.lock", scratch / "run1" / "PLOX_V6.lock"}))
      << test_support::ReadBytes(folder / "first.err");
  // The first one's hand-over files, results and pages.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"VXMRES.DAT", "first results\r\n"}, {"01DOATSU.PDT", "first page\r\n"},
      {"VXMJKN.CAL", "first model\r\n"},   {"FORMPOS.DAT", "1\r\n2\r\n3\r\n4\r\n"},
      {"DT_PATH", "/data/first\r\n"}};
  for (const auto& [name, bytes] : files) WriteText(folder / name, bytes);

  plat::ChildProcess& second = Start(folder, "run2", "second.err");
  const int code = EndWithin(second, kHangs);
  EXPECT_EQ(code, 1) << "the second PLOX_V6 did not end";
  EXPECT_NE(test_support::ReadBytes(folder / "second.err").find("[ロードエラー] このアプリケーションは既に起動しています。"),
            std::string::npos)
      << test_support::ReadBytes(folder / "second.err");
  for (const auto& [name, bytes] : files) EXPECT_EQ(ReadBytes(folder / name), bytes) << name;
  EXPECT_TRUE(first.Running());

  // Another program folder: its PLOX_V6 starts beside the first.
  const fs::path other = scratch / "other";
  test_support::CopyProgramFolder(other);
  plat::ChildProcess& beside = Start(other, "run3", "beside.err");
  EXPECT_TRUE(WaitUntilUp(beside, other, {other / "PLOX_V6.lock"})) << test_support::ReadBytes(other / "beside.err");
  // And it stays up.
  EXPECT_EQ(EndWithin(beside, std::chrono::seconds(1)), -1)
      << test_support::ReadBytes(other / "beside.err");
}

TEST_F(Startup, UpdaterExitCodeThreeEndsTheProgramOtherCodesGoOn) {
  plat::qt::SaveSetting("ZEK_WIN6", "Settings", "VerCheckFlag", "True");
  WriteScript(folder / "Skelmo", "echo \"$1\" > skelmo_args.txt\nexit 3");
  Running running;
  EXPECT_EQ(Start(running), 0);
  EXPECT_EQ(running.main, nullptr);
  EXPECT_EQ(ReadBytes(folder / "skelmo_args.txt"), "True\n");
  EXPECT_FALSE(fs::exists(folder / "ErrorCheck.txt"));  // nothing written

  WriteScript(folder / "Skelmo", "exit 1");
  Running again;
  EXPECT_EQ(Start(again), mainwindow::kKeepRunning);
  ASSERT_NE(again.main, nullptr);
  again.main->close_sw = 0;
}

TEST_F(Startup, SysVerItemAndAMissingFile) {
  EXPECT_EQ(mainwindow::SysVerItem("6.10,x"), "6.10");
  EXPECT_EQ(mainwindow::SysVerItem("  \"6.10\",2026"), "6.10");
  EXPECT_EQ(mainwindow::SysVerItem("6.10"), "6.10");
  fs::remove(folder / "SYSVER.DAT");
  boxes.Expect(plat::Answer::OK);
  mainwindow::ReadSysVer(folder);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "システムファイルを確認して下さい。[SYSVER.DAT]");
  EXPECT_EQ(boxes.Shown()[0].title, "Quorvin6");
  EXPECT_EQ(mainwindow::Program().version_text, "");
}

}  // namespace
}  // namespace mwtest
