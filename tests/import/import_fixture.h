// The older sets and Morvane files of tests/data/import, copied into a scratch folder
// where a test may damage or remove them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geometry/outline.h"
#include "import/old_data_set.h"
#include "model/design_model.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace importer::testing {

namespace fs = std::filesystem;

class ImportFiles : public ::testing::Test {
 public:
  void SetUp() override {
    geometry::RegisterGeometryWithModel();
    RegisterOldDataSetReader();
    test_support::CopyFiles(fs::path(QW_TEST_DATA) / "import", dir_.path(),
                            [](const std::string& n) { return n != "README.md"; });
    plat::SetMessageService(&boxes_);
  }
  void TearDown() override { plat::SetMessageService(nullptr); }

  fs::path Path(const std::string& name) const { return dir_ / name; }

  // A model reset as the open command leaves it for `name`.
  std::unique_ptr<model::DesignModel> Fresh(const std::string& name) const {
    auto m = std::make_unique<model::DesignModel>();
    m->ProgramFolder = dir_.path().string();
    model::InitAllData(*m);
    const std::string path = Path(name).string();
    m->DataFilePath = path;
    m->DataFileBase = path.substr(0, path.size() - 4);
    return m;
  }

  // Opens the set like the open command: reset, then LoadDataFile.
  std::unique_ptr<model::DesignModel> Open(const std::string& name,
                                           model::ReadStatus expect = model::ReadStatus::Ok) {
    auto m = Fresh(name);
    EXPECT_EQ(model::LoadDataFile(*m, Path(name).string()), expect) << name;
    return m;
  }

  std::vector<std::string> Lines(const std::string& name) const {
    return test_support::ReadLines(Path(name));
  }
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
    ASSERT_TRUE(plat::WriteAllLines(Path(name), lines));
  }
  // Replaces line n (1-based) of the file.
  void SetLine(const std::string& name, int n, const std::string& text) const {
    auto lines = Lines(name);
    ASSERT_LE(n, static_cast<int>(lines.size()));
    lines[n - 1] = text;
    WriteLines(name, lines);
  }
  // The first line number whose text starts with `prefix`.
  int LineOf(const std::string& name, const std::string& prefix) const {
    auto lines = Lines(name);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i + 1);
    return 0;
  }

  // An opened older set says one thing: the note of its reading (format, what was
  // converted, what to check), an information box with OK.
  void ExpectOnlyTheNote() const {
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    const auto& box = boxes_.Shown()[0];
    EXPECT_EQ(box.title, "旧データの読み込み");
    EXPECT_EQ(box.icon, plat::Icon::Information);
    EXPECT_EQ(box.buttons, plat::Buttons::OK);
  }

  test_support::ScratchFolder dir_{"qw_import"};
  plat::ScriptedMessageService boxes_;
};

}  // namespace importer::testing
