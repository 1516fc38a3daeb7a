// A scratch program folder for the trial dialogs and engine runs: a fake ZEKCAL script
// that copies what it finds aside, or a copy of the build's program folder for the real
// engine; the scripted message service installed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geometry/outline.h"
#include "mainwindow/life_cycle.h"
#include "model/design_model.h"
#include "platform/message.h"
#include "platform_qt/form.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace trials_test {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::WriteBytes;

// A window as it looks now, saved under build/tests/ for review.
inline void SaveShot(QWidget* w, const std::string& name) {
  QApplication::processEvents();
  const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "tests";
  fs::create_directories(shots);
  w->grab().save(QString::fromStdString((shots / name).string()));
}

inline void WriteScript(const fs::path& p, const std::string& body) {
  WriteBytes(p, "#!/bin/sh\n" + body + "\n");
  fs::permissions(p, fs::perms::owner_all);
}

inline std::vector<std::string> BoxTexts(const plat::ScriptedMessageService& boxes) {
  std::vector<std::string> v;
  for (const auto& b : boxes.Shown()) v.push_back(b.text);
  return v;
}

class TrialFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    geometry::RegisterGeometryWithModel();  // the data-file reader builds the outlines
    plat::SetMessageService(&boxes);
    model::InitAllData(*m);
    m->ProgramFolder = folder.string();
    mainwindow::SetDataFileName(*m, "");
  }
  void TearDown() override {
    plat::SetMessageService(nullptr);
    std::error_code ec;
    fs::current_path("/", ec);
  }
  // ZEKCAL copies the hand-over files it finds and its arguments aside, lists the folder
  // and exits with the code in engine_code (0 when absent).
  void InstallFakeEngine(const std::string& extra = "") {
    WriteScript(folder / "ZEKCAL",
                "mkdir -p seen\n"
                "for f in FORMPOS.DAT DT_PATH VXMJKN.CAL KH_TRIAL.CAL; do [ -f \"$f\" ] && cp "
                "\"$f\" seen/; done\n"
                "echo \"$@\" > seen/args\n"
                "ls > seen/listing\n" +
                    extra + "exit $(cat engine_code 2>/dev/null || echo 0)");
  }
  bool Seen(const char* name) const { return fs::exists(folder / "seen" / name); }
  std::string SeenText(const char* name) const { return ReadBytes(folder / "seen" / name); }
  bool Listed(const std::string& name) const {
    return SeenText("listing").find(name + "\n") != std::string::npos;
  }
  std::vector<std::string> BoxTexts() const { return trials_test::BoxTexts(boxes); }

  test_support::ScratchFolder scratch{"qw_trials"};
  fs::path folder = scratch.path();
  std::unique_ptr<model::DesignModel> m = std::make_unique<model::DesignModel>();
  plat::ScriptedMessageService boxes;
};

}  // namespace trials_test
