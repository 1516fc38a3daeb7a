// Start-up: the companions, the version text, the single instance and the updater.
#include "fixture.h"
#include "mainwindow/splash.h"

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
  const Case cases[] = {
      {{"ZEKCAL", "REVURI"}, "", "", "ZEKCAL.EXE"},
      {{}, "Skelmo", "", "Skelmo.exe"},
      {{"Lumdoc", "WDG_DAT"}, "", "", "Lumdoc.exe"},
      {{}, "", "Carvex", "Carvex.exe"},
      {{"REVURI"}, "", "", "REVURI.exe"},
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
              "実行ファイル[" + c.expected + "]が見つかりません。\r\n" +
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
