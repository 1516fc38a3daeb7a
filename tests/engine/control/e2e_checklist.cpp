// End to end: ZEKCAL run in a scratch program folder on a condition file written by the
// main program's writer leaves CHECKLIST.TXT and a complete check-list page with its
// generated templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/textfile.h"
#include "test_support/program_folder.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#endif

namespace fs = std::filesystem;

namespace {

#ifdef QW_HAVE_MODEL
TEST(ChecklistEndToEnd, ZekcalLeavesCheckListTextPageAndTemplates) {
  const test_support::ProgramFolderCopy copy("qw_chk_e2e");
  const fs::path& folder = copy.path();

  model::DesignModel m;
  model::InitAllData(m);
  m.ProgramFolder = folder.string();
  m.JobName = "岸壁の検討";
  ASSERT_TRUE(model::WriteDataFile(m, "CAL", 1));

  const int code = test_support::RunProgram("ZEKCAL", {"SPTRIAL"}, folder);
  EXPECT_EQ(code, 0);

  auto txt = plat::ReadAllLines(folder / "CHECKLIST.TXT");
  ASSERT_TRUE(txt.has_value());
  ASSERT_GE(txt->size(), 5u);
  EXPECT_EQ((*txt)[2], "【設計条件－基本】");
  EXPECT_EQ((*txt)[4].rfind(" ◎ 業務名称 [岸壁の検討", 0), 0u) << (*txt)[4];
  for (const std::string& line : *txt) EXPECT_NE(line.substr(0, 1), "@");

  // The page names one template per section of CHKLIST.TMP, each whole.
  auto tmp = plat::ReadAllLines(folder / "CHKLIST.TMP");
  ASSERT_TRUE(tmp.has_value());
  int sections = 0;
  for (const std::string& line : *tmp) sections += line.substr(0, 1) == "@";
  auto pdt = plat::ReadAllLines(folder / "00CHKLST.PDT");
  ASSERT_TRUE(pdt.has_value());
  ASSERT_GE(pdt->size(), 3u + sections);
  EXPECT_EQ((*pdt)[0], "入力データチェックリスト");
  EXPECT_EQ((*pdt)[2], "$N0 入力チェックリスト");
  int total = 0;
  for (int n = 0; n < sections; ++n) {
    const std::string name = "CHKLST" + std::to_string(n) + ".PFM";
    EXPECT_EQ((*pdt)[3 + n], "$0  " + name);
    auto pfm = plat::ReadAllLines(folder / name);
    ASSERT_TRUE(pfm.has_value()) << name;
    ASSERT_GE(pfm->size(), 2u);
    EXPECT_EQ((*pfm)[0], name);
    EXPECT_EQ(std::stoi((*pfm)[1]) + 2, static_cast<int>(pfm->size())) << name;
    total += std::stoi((*pfm)[1]);
  }
  EXPECT_EQ(total + sections, static_cast<int>(tmp->size()));
  EXPECT_FALSE(fs::exists(folder / ("CHKLST" + std::to_string(sections) + ".PFM")));
  EXPECT_NE((*pdt).back(), "$E");
}
#endif

}  // namespace
