// A scratch program folder for the main window's tests: the companion programs as small
// scripts, SYSVER.DAT, the pictures, and settings in a temporary folder; the scripted
// message and file-dialog services installed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace mwtest {

namespace fs = std::filesystem;

inline void WriteText(const fs::path& p, const std::string& bytes) {
  test_support::WriteBytes(p, bytes);
}

// The companions are started as programs, so the file needs the interpreter line and the execute
// bit. The permissions are replaced, not added to: only the owner keeps access.
inline void WriteScript(const fs::path& p, const std::string& body) {
  WriteText(p, "#!/bin/sh\n" + body + "\n");
  fs::permissions(p, fs::perms::owner_all);
}

using test_support::ReadBytes;

class ProgramFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    folder = root / "bin";
    fs::create_directories(folder);
    fs::create_directories(root / "config");
    fs::create_directories(root / "lock");
    fs::create_directories(root / "data");
    plat::qt::SetSettingsFolder(root / "config");
    for (const auto& c : mainwindow::kCompanions) WriteScript(folder / c.file, "exit 0");
    WriteText(folder / "SYSVER.DAT", "6.10,x\r\n");
    // A failed copy of the pictures is ignored and does not stop the set-up.
    std::error_code ec;
    fs::copy(fs::path(QW_SOURCE_DIR) / "data" / "pictures", folder / "pictures",
             fs::copy_options::recursive, ec);
    // Both services are installed as pointers to members of this fixture, so TearDown has to take
    // them out before the fixture is destroyed.
    plat::SetMessageService(&boxes);
    plat::qt::SetFileDialogService(&dialogs);
    // Program() is shared by the whole process; without this reset, a version_check set by one
    // test would carry over into the next.
    mainwindow::Program() = {};
  }
  void TearDown() override {
    // The window goes first, while the services and settings folder it may use are still
    // installed.
    form.reset();
    plat::SetMessageService(nullptr);
    plat::qt::SetFileDialogService(nullptr);
    plat::qt::SetSettingsFolder({});
    std::error_code ec;
    fs::current_path("/", ec);
  }

  // The main window loaded and shown with the given pages.
  mainwindow::Form1& OpenMainWindow(mainwindow::InputPages* pages = nullptr) {
    mainwindow::Program().version_text = "6.10";
    form = std::make_unique<mainwindow::Form1>(folder);
    // The window does not own the pages. They must outlive form, as a member of a derived fixture
    // does, because TearDown resets form before members are destroyed.
    form->SetInputPages(pages);
    form->Show();
    QApplication::processEvents();
    return *form;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> v;
    for (const auto& b : boxes.Shown()) v.push_back(b.text);
    return v;
  }

  // Declared before root, which is initialised from it, and destroyed after the members below.
  test_support::ScratchFolder scratch{"qw_mainwindow"};
  fs::path root = scratch.path();
  fs::path folder;
  plat::ScriptedMessageService boxes;
  plat::qt::ScriptedFileDialogService dialogs;
  std::unique_ptr<mainwindow::Form1> form;
};

}  // namespace mwtest
