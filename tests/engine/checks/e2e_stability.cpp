// The stability checks in whole runs of ZEKCAL on the example data set: the safety-factor
// run ends normally, and a method-2 copy writes the H30 case table, one block per active
// case with both variants and every check point.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<model::DesignModel> example_model() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  const fs::path file = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
  EXPECT_EQ(model::ReadDataFile(*m, file.string()), model::ReadStatus::Ok);
  return m;
}

int count_lines_starting(const std::vector<std::string>& lines, const std::string& head) {
  int n = 0;
  for (const auto& l : lines) n += l.rfind(head, 0) == 0 ? 1 : 0;
  return n;
}

TEST(StabilityRun, SafetyFactorRunEndsNormally) {
  test_support::ProgramFolderCopy folder{"qw_stab_sf"};
  auto m = example_model();
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  EXPECT_EQ(test_support::ReadBytes(folder / "mode.flg").substr(0, 1), "0");
  EXPECT_FALSE(fs::exists(folder / "各ケースの外力(H30港湾).CSV"));
}

TEST(StabilityRun, H30CopyWritesTheCaseTable) {
  test_support::ProgramFolderCopy folder{"qw_stab_h30"};
  auto m = example_model();
  m->PartialFactorMethod = 2;
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  ASSERT_EQ(test_support::RunProgram("ZEKCAL", {}, folder.path()), 0);
  const fs::path csv = folder / "各ケースの外力(H30港湾).CSV";
  ASSERT_TRUE(fs::exists(csv));
  const std::string bytes = test_support::ReadBytes(csv);
  const auto text = plat::FromCp932(bytes);
  ASSERT_TRUE(text.has_value());
  const std::vector<std::string> lines = test_support::ReadLines(csv);
  const int cases = count_lines_starting(lines, ",,,ph,pw,wh");
  EXPECT_GE(cases, 1);
  EXPECT_EQ(count_lines_starting(lines, ",上載なし"), cases);
  EXPECT_EQ(count_lines_starting(lines, ",上載あり"), cases);
  // Every point line carries its m·Sd/Rd; the wall stands, so each is a positive number.
  const int points = count_lines_starting(lines, ",a点(");
  EXPECT_EQ(points, 2 * cases);
  for (const auto& l : lines) {
    if (l.rfind(",a点(", 0) != 0) continue;
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = l.find(',', start)) != std::string::npos; start = comma + 1)
      fields.push_back(l.substr(start, comma - start));
    fields.push_back(l.substr(start));
    ASSERT_EQ(fields.size(), 30u) << l;
    EXPECT_GT(std::stod(fields[25]), 0.0) << l;  // m·Sd/Rd of sliding
    EXPECT_GT(std::stod(fields[11]), 0.0) << l;  // Sd
  }
}

}  // namespace
#endif
