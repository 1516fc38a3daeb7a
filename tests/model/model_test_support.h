// Shared fixture of the model tests: a scratch program folder, a scripted message
// service and helpers for the lines of written files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace model_test {

namespace fs = std::filesystem;

class ModelFolder : public ::testing::Test {
 protected:
  void SetUp() override { guard_ = std::make_unique<plat::ScopedMessageService>(boxes_); }
  void TearDown() override {
    EXPECT_EQ(boxes_.Unexpected(), 0) << "a message box nobody expected";
    guard_.reset();
  }

  // A reset model whose program folder is the scratch folder.
  std::unique_ptr<model::DesignModel> NewModel() const {
    auto m = std::make_unique<model::DesignModel>();
    m->ProgramFolder = dir_.string();
    model::InitAllData(*m);
    return m;
  }

  std::string Base(const std::string& name) const { return (dir_ / name).string(); }

  static std::vector<std::string> Lines(const fs::path& path) {
    auto lines = plat::ReadAllLines(path);
    EXPECT_TRUE(lines) << path;
    return lines ? *lines : std::vector<std::string>{};
  }
  static void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(plat::WriteAllLines(path, lines));
  }
  static std::string Bytes(const fs::path& path) {
    auto b = plat::ReadFileBytes(path);
    EXPECT_TRUE(b) << path;
    return b ? *b : std::string();
  }

  test_support::ScratchFolder scratch_{"model"};
  fs::path dir_ = scratch_.path();
  plat::ScriptedMessageService boxes_;
  std::unique_ptr<plat::ScopedMessageService> guard_;
};

// Index of the first line equal to text at or after from; -1 when there is none.
inline int Find(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[i] == text) return i;
  return -1;
}

// The n lines after the tag line.
inline std::vector<std::string> After(const std::vector<std::string>& lines, const std::string& tag,
                                      int n) {
  int i = Find(lines, tag);
  EXPECT_GE(i, 0) << tag;
  if (i < 0 || i + 1 + n > static_cast<int>(lines.size())) return {};
  return std::vector<std::string>(lines.begin() + i + 1, lines.begin() + i + 1 + n);
}

inline std::vector<std::string> Repeat(const std::string& line, int n) {
  return std::vector<std::string>(n, line);
}

}  // namespace model_test
