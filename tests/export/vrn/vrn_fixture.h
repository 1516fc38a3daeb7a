// Shared fixture of the VRN writer tests: a model with one check point, the scripted
// message service, a scratch data folder and lookups in a file's lines.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/design_model.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "test_support/scratch.h"

namespace vrn_test {

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The value line after the n-th (from 1) occurrence of the comment "$   <comment>".
inline std::string After(const std::vector<std::string>& lines, const std::string& comment,
                         int n = 1) {
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k] == "$   " + comment && --n == 0) return lines[k + 1];
  return "<missing " + comment + ">";
}

// The lines from after the comment up to the next comment line.
inline std::vector<std::string> Group(const std::vector<std::string>& lines,
                                      const std::string& comment) {
  auto at = std::find(lines.begin(), lines.end(), "$   " + comment);
  std::vector<std::string> out;
  if (at == lines.end()) return out;
  for (++at; at != lines.end() && at->rfind("$   ", 0) != 0; ++at) out.push_back(*at);
  return out;
}

class VrnFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    guard_ = std::make_unique<plat::ScopedMessageService>(boxes_);
    m_ = std::make_unique<model::DesignModel>();
    m_->ProgramFolder = dir_.string();
    model::InitAllData(*m_);
    m_->CheckPointCount = 1;
    m_->CheckPoints[0].State = 0;
    m_->CheckPoints[0].X = 10;
    m_->CheckPoints[0].Y = -8;
    m_->RoundingRule = 1;
    m_->MarumeSetting = 0;
    m_->WaterUnitWeight = 10.1;
    m_->JobName = "テスト岸壁";
    m_->ExportBase = (dir_ / "岸壁").string();
    m_->ExportTitle = "岸壁";
    m_->PartialFactorMethod = 0;
  }
  void TearDown() override {
    EXPECT_EQ(boxes_.Unexpected(), 0) << "a message box nobody expected";
    guard_.reset();
  }

  std::vector<std::string> Lines(const std::string& path) const {
    auto lines = plat::ReadAllLines(path);
    EXPECT_TRUE(lines) << path;
    return lines ? *lines : std::vector<std::string>{};
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& b : boxes_.Shown()) t.push_back(b.text);
    return t;
  }

  test_support::ScratchFolder scratch_{"qw_vrn"};
  std::filesystem::path dir_ = scratch_.path();
  plat::ScriptedMessageService boxes_;
  std::unique_ptr<plat::ScopedMessageService> guard_;
  std::unique_ptr<model::DesignModel> m_;
};

}  // namespace vrn_test
