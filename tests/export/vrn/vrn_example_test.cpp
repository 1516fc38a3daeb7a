// End to end: the example data set after a calculation run, both Belmoss buttons of the
// Bishop-result dialog on its eccentric-load table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "export_vrn/vrn_bishop.h"
#include "model/hsk_table.h"
#include "platform/message.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// The mound the engineer types for the example (toe at the last check point (0, -12)):
// shoulders 5 (sea) and 3 (land), slopes 1:2 and 1:1.5, rubble top -12 on both sides,
// bottom -15 (sea) and -14 (land), a sea-side block 2.5 x 1.5, the default soils.
vrn::MoundValues ExampleMound() {
  return {5, 2, 3,   1.5, -12, 35,  20,  18,  20, 0, 45,   20, 18,
          0, 0, -12, -15, -12, -14, 2.5, 1.5, 0,  0, 22.6, 10, 10};
}

// Hand calculation of the goldens (one per row: cases 0, 1 and 4 without surcharge, 2b'
// 10.458, 5.644 and 10.852 as the engine's table gives them): P3 = 0 - 2.5 - 5 = -7.5,
// P4 = -7.5 - 3 × 2 = -13.5 at -15, P7 = 12 + 3 = 15, P8 = 15 + 2 × 1.5 = 18 at -14. The
// centre for 2b' = 10.458: x = ((10.458 - 13.5) / 2 - 13.5) / 2 = -7.51, y = 34.33; to 2 m
// (-8, 34), box x -12..-4, y from 30, not past the toe; xL = -12 - 1.5 × 22.458 = -45.7, up
// -46, 32.5 m from P4, so -63.5, up to 10 m -70; yD = 30 - 1.5 × 47.63 = -41.4, down -41,
// 26 m below P5, so -65, up -70; xR = 18 + 50 = 68, up 70. The other two rows differ only
// in the centre (-8, 16 and -8, 34) and end at the same edges. Sea case 7 (Zw at Ts, the
// block above it: P18 left out), land case 1 (P11-P14 left out). Blocks: rubble at
// ((−13.5 + 18) / 2, (−12 − 15) / 2), bearing layer at ((−70 + 70) / 2, −17), the sea block
// at ((0 − 2.5) / 2, (−10.5 − 12) / 2).
TEST(VrnExample, BothButtonsWriteOneFilePerRow) {
  auto m = test_support::LoadExampleModel();
  test_support::ProgramFolderCopy folder;
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  model::HskTable table;
  ASSERT_EQ(model::ReadHskTable(folder.path() / model::kHskTableFile, table).Status,
            model::HskReadStatus::Ok);
  std::vector<vrn::BishopVrnRow> rows;
  for (const model::HskRow& r : table.Rows)
    rows.push_back(
        {r.CaseNo, r.Surcharge, r.B, r.HDesign, r.Q, r.TwoBPrime, r.Reversed, r.AllowableF});
  ASSERT_EQ(rows.size(), 3u);
  // The dialog's case names: tide level and the label name of the table's method.
  std::array<std::string, 16> names;
  for (int c = 0; c < 16; ++c)
    names[c] = m->TideLevelNames[c / 4] + " " + m->SituationShortNames[c % 4][table.Head.Method];
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  m->ExportBase = (data / "caisson_quay_wall").string();
  m->ExportTitle = "caisson_quay_wall";
  // The goldens carry a fixed run stamp in place of the table's.
  const std::array<int16_t, 3> date{26, 12, 19}, time{10, 13, 16};
  const std::string golden = std::string(QW_TEST_DATA) + "/export/vrn/example/";
  const char* files[] = {"caisson_quay_wall-Bishop-0L.W.L. 常時-上載なし",
                         "caisson_quay_wall-Bishop-1L.W.L. 地震時-上載なし",
                         "caisson_quay_wall-Bishop-4H.W.L. 常時-上載なし"};
  for (const int index : {0, 1}) {
    SCOPED_TRACE(index);
    plat::ScriptedMessageService boxes;
    plat::ScopedMessageService guard(boxes);
    boxes.Expect(plat::Answer::OK);
    EXPECT_EQ(vrn::RunBelmossButton(index, *m, date, time, rows, names, ExampleMound()),
              vrn::VrnExportEnd::Done);
    EXPECT_EQ(boxes.Unexpected(), 0);
    for (const char* f : files)
      EXPECT_EQ(test_support::ReadBytes(data / (std::string(f) + ".VRN")),
                test_support::ReadBytes(golden + f + (index == 0 ? ".3300.VRN" : ".3400.VRN")))
          << f;
  }
  int count = 0;
  for (const auto& e : fs::directory_iterator(data)) count += e.path().extension() == ".VRN";
  EXPECT_EQ(count, 3);
}

// After a seismic-coefficient trial from 0.10 to 0.20 by 0.05 the engine leaves one block (L.W.L.,
// without surcharge; H.W.L.'s earthquake case is off) of three valid steps, x 3.497, 2.822 and
// 2.146. Hand calculation of the windows (toe (0, -12), P4 (-13.5, -15)): centre x
// ((x + (-13.5)) / 2 - 13.5) / 2 = -9.25, -9.42, -9.59, each to 2 m -10; y 10.57, 8.70, 6.90,
// down to 2 m 10, 8, 6; each window reaches past the toe (-10 + 4 > 0), so x -14..-6 (0 up to
// 2 m, less 8), y 6..14, 4..12, 2..10: together x -14..-6, y 2..14. The section of the last
// step: X5 = -14 - 1.5 × 16.146 = -38.2, up -39, 25.5 m from P4, so -63.5, up to 10 m -70;
// Y6 = 2 - 1.5 × 21.37 = -30.1, down -30, so -65, up -70; X9 = 68, up 70. The loads of the
// last step: q 516.029 from 0 to 2.146, H 1458.723 at Zb -12. The .SDD lists all three steps.
TEST(VrnExample, TheBelmoss2007ButtonAfterASeismicTrial) {
  auto m = test_support::LoadExampleModel();
  test_support::ProgramFolderCopy folder;
  test_support::WriteBytes(folder / "KH_TRIAL.CAL", "1\r\n0.10\r\n0.20\r\n0.05\r\n");
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path()));
  m->SeismicTrialRange.Switch = 1;
  model::HskTable table;
  ASSERT_EQ(model::ReadHskTable(folder.path() / model::kHskTableFile, table).Status,
            model::HskReadStatus::Ok);
  std::vector<vrn::BishopVrnRow> rows;
  for (const model::HskRow& r : table.Rows)
    rows.push_back(
        {r.CaseNo, r.Surcharge, r.B, r.HDesign, r.Q, r.TwoBPrime, r.Reversed, r.AllowableF});
  std::array<std::string, 16> names;
  for (int c = 0; c < 16; ++c)
    names[c] = m->TideLevelNames[c / 4] + " " + m->SituationShortNames[c % 4][table.Head.Method];
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  m->ExportBase = (data / "caisson_quay_wall").string();
  m->ExportTitle = "caisson_quay_wall";
  const std::array<int16_t, 3> date{26, 12, 19}, time{10, 13, 16};
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard(boxes);
  boxes.Expect(plat::Answer::OK);
  boxes.Expect(plat::Answer::OK);
  EXPECT_EQ(vrn::RunBelmossButton(0, *m, date, time, rows, names, ExampleMound()),
            vrn::VrnExportEnd::Done);
  EXPECT_EQ(boxes.Unexpected(), 0);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "震度トライアルデータ作成終了");
  const std::string golden = std::string(QW_TEST_DATA) + "/export/vrn/example/";
  EXPECT_EQ(test_support::ReadBytes(data / "caisson_quay_wall.VRN"),
            test_support::ReadBytes(golden + "caisson_quay_wall.3200.VRN"));
  EXPECT_EQ(test_support::ReadBytes(data / "caisson_quay_wall.SDD"),
            test_support::ReadBytes(golden + "caisson_quay_wall.SDD"));
}

}  // namespace
