// The starter's side of a screen module's report: only a regular file named SCREEN.ERR is
// a report; anything else in its place is left as it stands and, when a child could not
// hand its report over (exit code 2), named as the reason.
#include "platform/screen_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenModuleReport, OnlyARegularFileIsTakenClearedOrLeftUnnamed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;  // makes SCREEN.ERR in the folder
    bool report;                                // taken as a report
    const char* named;                          // the word for it when it keeps a report out
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, false, nullptr},
      {"a report",
       [](const fs::path& p) { test_support::WriteBytes(p, "/bin/X_QT.so\r\nwhy\r\nsaid\r\n"); },
       true, nullptr},
      {"a folder with a file inside",
       [](const fs::path& p) {
         fs::create_directories(p);
         test_support::WriteBytes(p / "memo.txt", "kept");
       },
       false, "フォルダ"},
      {"an empty folder", [](const fs::path& p) { fs::create_directories(p); }, false, "フォルダ"},
      {"a link to a file",
       [](const fs::path& p) {
         test_support::WriteBytes(p.parent_path() / "other.txt", "a\r\nb\r\n");
         fs::create_symlink(p.parent_path() / "other.txt", p);
       },
       false, "リンク"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder scratch{"qw_screen_report"};
    const fs::path folder = scratch.path();
    const fs::path file = folder / plat::kScreenModuleReportFile;
    c.make(file);
    const auto type = fs::symlink_status(file).type();

    const std::string lost =
        plat::ScreenModuleReportLostText(folder, plat::kScreenModuleReportLostExit);
    if (c.named)
      EXPECT_EQ(lost, std::string("表示モジュールを読み込めず、画面に表示できなかったメッセージも"
                                  "受け取れませんでした。\r\nメッセージを受け渡すファイル[") +
                          file.string() + "]の名前で" + c.named +
                          "があるため、書き込めません。\r\nこの" + c.named +
                          "を削除するか名前を変えてから、もう一度実行して下さい。");
    else
      EXPECT_EQ(lost, "");
    // Another ending has its own reason.
    EXPECT_EQ(plat::ScreenModuleReportLostText(folder, 1), "");

    const auto report = plat::TakeScreenModuleReport(folder);
    EXPECT_EQ(report.has_value(), c.report);
    if (c.report) {
      EXPECT_EQ(report->module, "/bin/X_QT.so");
      EXPECT_EQ(report->reason, "why");
      EXPECT_EQ(report->said, std::vector<std::string>{"said"});
      EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
      continue;
    }
    plat::ClearScreenModuleReport(folder);
    EXPECT_EQ(fs::symlink_status(file).type(), type) << "what stands there was touched";
  }
  // A report left before the start is cleared.
  test_support::ScratchFolder scratch{"qw_screen_report"};
  test_support::WriteBytes(scratch.path() / plat::kScreenModuleReportFile, "old\r\n");
  plat::ClearScreenModuleReport(scratch.path());
  EXPECT_FALSE(fs::exists(scratch.path() / plat::kScreenModuleReportFile));
}

}  // namespace
