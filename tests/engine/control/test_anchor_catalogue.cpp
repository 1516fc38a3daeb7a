// Anchor catalogue: the derived allowable loads and their rounding; hatch colours.
#include <gtest/gtest.h>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/tables.h"
#include "engine_test_util.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using namespace engine;
using test_support::WriteBytes;

// Checks the anchor catalogue reader and the hatch colour table through small files written into a
// scratch folder. An anchor test sets the kind and factors in the global eng, writes a catalogue,
// calls anchor_cat_read and then looks at the global anchor_catalogue. Loads are worked out during
// the read, so a changed kind or factor shows only after another call. Stops are caught by
// stop_of, and their text is taken from the scripted message service. The hatch colour tests do
// without the fixture and work on the global hatch_colours.
class AnchorCatalogueFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are global, so a kind, factor or method set by one test would otherwise reach the
    // next. Several tests also count on the tie-rod kind being in force without setting it.
    reset_engine_tables();
    plat::SetMessageService(&boxes);
  }
  // The service was given a pointer to boxes, which dies with the fixture, so it is withdrawn
  // first.
  void TearDown() override { plat::SetMessageService(nullptr); }
  test_support::WorkingScratchFolder folder;
  plat::ScriptedMessageService boxes;
};

// Two heading lines, the entry count, then a name line and a line of seven values for each entry.
// The 9s stand in the load columns, so a load taken from the file instead of derived would show up
// as 9.
const char* kOneAnchor = "head 1\r\nhead 2\r\n1\r\nA-1\r\n602,500,9,9,32,0,115\r\n";

TEST_F(AnchorCatalogueFile, SafetyFactorMethodRoundsTieRodsByTheRuleAndEhdDown) {
  // 602 / 3 = 200.667: a tie rod takes the user's rule (200.7), an EHD anchor rounds
  // down (200.6).
  eng.anchor.anchor_tas_f = {3, 3, 3, 3, 3};
  WriteBytes("TIBULANK.DAT", kOneAnchor);
  // Both files hold the same entry, so any difference in the loads comes from anchor_kind alone.
  WriteBytes("EHDANK.DAT", kOneAnchor);
  eng.anchor.anchor_kind = 0;
  anchor_cat_read();
  ASSERT_EQ(anchor_catalogue.anchor_count, 1);
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[0], 200.7);
  EXPECT_EQ(anchor_catalogue.entry[0].ac_name, "A-1");
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_tys, 500);
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_tendon, 32);
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_drill_dia, 115);
  eng.anchor.anchor_kind = 1;
  anchor_cat_read();
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[0], 200.6);
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[1], 200.6);  // never the 9 of the file
}

TEST_F(AnchorCatalogueFile, H30Loads) {
  eng.cond.PartialFactorMethod = 2;
  // Index 0 and index 1 get different factors, so a mixed-up situation index changes the result.
  // The first three arrays give the tie-rod loads, anchor_tas_pf the EHD ones.
  eng.anchor.anchor_ta_gr = {0.64, 1, 0.64, 0.64, 0.64};
  eng.anchor.anchor_ta_gs = {1.29, 1, 1.29, 1.29, 1.29};
  eng.anchor.anchor_ta_m = {1, 1.67, 1, 1, 1};
  eng.anchor.anchor_tas_pf = {0.5, 0.6, 0.5, 0.5, 0.5};
  WriteBytes("TIBULANK.DAT", kOneAnchor);
  WriteBytes("EHDANK.DAT", kOneAnchor);
  anchor_cat_read();
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[0], 248.1);  // 0.64 x 500 / 1.29
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[1], 299.4);  // 500 / 1.67 = 299.40
  eng.anchor.anchor_kind = 1;
  anchor_cat_read();
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[1], 300.0);  // 0.6 x 500
}

TEST_F(AnchorCatalogueFile, MissingCatalogueStops) {
  // Nothing has been written to the scratch folder, so the open itself fails.
  auto stop = engine_test::stop_of([] { anchor_cat_read(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "タイブルアンカーファイル (TIBULANK.DAT) "
            "が見つかりません。\nインストールが正常に行われていない可能性があります。");
  eng.anchor.anchor_kind = 1;
  // Without the reset, Shown()[0] would still be the tie-rod message.
  boxes.Reset();
  engine_test::stop_of([] { anchor_cat_read(); });
  EXPECT_EQ(boxes.Shown()[0].text,
            "EHDアンカーファイル (EHDANK.DAT) "
            "が見つかりません。\nインストールが正常に行われていない可能性があります。");
}

TEST_F(AnchorCatalogueFile, CountBeyondTheEntriesStops) {
  // The count promises two entries but the file ends after one.
  WriteBytes("TIBULANK.DAT", "head 1\r\nhead 2\r\n2\r\nA-1\r\n602,500,0,0,32,0,115\r\n");
  auto stop = engine_test::stop_of([] { anchor_cat_read(); });
  ASSERT_TRUE(stop);
  EXPECT_NE(boxes.Shown()[0].text.find("足りません"), std::string::npos);
  // Here the count is right, but the value line has four items where seven are needed.
  WriteBytes("TIBULANK.DAT", "head 1\r\nhead 2\r\n1\r\nA-1\r\n602,500,0,0\r\n");
  boxes.Reset();
  ASSERT_TRUE(engine_test::stop_of([] { anchor_cat_read(); }));
  EXPECT_NE(boxes.Shown()[0].text.find("7個"), std::string::npos);
}

TEST_F(AnchorCatalogueFile, ValuesThatGiveNoFiniteLoadStopNamingTheLine) {
  struct Case {
    const char* what;
    const char* values;  // the value line of the second entry (line 7)
    std::array<double, 5> tas_f;
  };
  const Case cases[] = {
      // 1.8E+307 / 1 is finite, but its quotient by the unit 0.1 is not: the rounding
      // keeps the value, so the load stays finite and the catalogue reads.
      {"quotient beyond the range", "1.8E+307,500,0,0,32,0,115", {1, 1, 1, 1, 1}},
      // 1.0E+308 / 0.5 = 2E+308 overflows: no allowable load.
      {"load beyond the range", "1.0E+308,500,0,0,32,0,115", {0.5, 0.5, 0.5, 0.5, 0.5}},
      {"not a number", "nan,500,0,0,32,0,115", {3, 3, 3, 3, 3}},
      {"infinite diameter", "602,500,0,0,32,0,inf", {3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    eng.anchor.anchor_tas_f = c.tas_f;
    WriteBytes("TIBULANK.DAT", std::string("head 1\r\nhead 2\r\n2\r\nA-1\r\n602,500,0,0,32,0,115\r\n"
                                           "A-2\r\n") + c.values + "\r\n");
    boxes.Reset();
    auto stop = engine_test::stop_of([] { anchor_cat_read(); });
    // The one case that must read through; the others must stop.
    if (c.what == std::string("quotient beyond the range")) {
      ASSERT_FALSE(stop) << c.what;
      EXPECT_DOUBLE_EQ(anchor_catalogue.entry[1].ac_allow[0], 1.8E+307);
      continue;
    }
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->code, -1);
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.what;
    EXPECT_EQ(boxes.Shown()[0].text.rfind("アンカーファイル (TIBULANK.DAT) の 7 行目: ", 0), 0u)
        << boxes.Shown()[0].text;
  }
  // A factor of 0 is the condition file's: that situation has no allowable load, no stop.
  eng.anchor.anchor_tas_f = {3, 0, 3, 3, 3};
  // Only index 1 has the zero factor, so index 0 must still give 602 / 3, rounded to 200.7.
  WriteBytes("TIBULANK.DAT", kOneAnchor);
  ASSERT_FALSE(engine_test::stop_of([] { anchor_cat_read(); }));
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[1], 0.0);
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_allow[0], 200.7);
}

TEST_F(AnchorCatalogueFile, InstalledCataloguesRead) {
  const auto data = std::filesystem::path(QW_SOURCE_DIR) / "data";
  for (int kind : {0, 1}) {
    eng.anchor.anchor_kind = kind;
    eng.anchor.anchor_tas_f = {2.5, 1.5, 2.5, 2.5, 2.5};
    // The folder is passed in here because the working folder is the empty scratch one.
    EXPECT_FALSE(engine_test::stop_of([&] { anchor_cat_read(data); })) << kind;
    EXPECT_GT(anchor_catalogue.anchor_count, 0);
  }
  // tie rods: φ23 SBPR 930/1080, A = 415.48 mm2: Tus 448.7 kN, Tys 386.4 kN
  eng.anchor.anchor_kind = 0;
  // The loop ended on the EHD kind, so the tie rods have to be read again before their first entry
  // is checked.
  anchor_cat_read(data);
  // 415.48 x 1080 / 1000 = 448.72 and 415.48 x 930 / 1000 = 386.40, each to one decimal.
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_tus, 448.7);
  EXPECT_DOUBLE_EQ(anchor_catalogue.entry[0].ac_tys, 386.4);
}

TEST(HatchColours, OneLineFillsAllTen) {
  test_support::WorkingScratchFolder folder;
  EXPECT_EQ(hatch_color_read(), 1);  // missing: the defaults
  EXPECT_EQ(hatch_colours[4].r, 250);
  EXPECT_EQ(hatch_colours[9].b, 255);
  WriteBytes("HATCHCLR.DAT", "10,20,30\r\n");
  EXPECT_EQ(hatch_color_read(), 0);
  for (const auto& c : hatch_colours) {
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 20);
    EXPECT_EQ(c.b, 30);
  }
  // Two lines fill entries 0 and 1; entries 2 to 9 take the second colour.
  WriteBytes("HATCHCLR.DAT", "1,2,3\r\n4,5,6\r\n");
  hatch_color_read();
  EXPECT_EQ(hatch_colours[1].r, 4);
  EXPECT_EQ(hatch_colours[9].r, 4);  // the last colour read repeats
  // No fixture resets this global table, so the defaults are put back for later tests.
  hatch_colours = default_hatch_colours();
}

TEST(HatchColours, ByUnitWeight) {
  hatch_colours = default_hatch_colours();
  EXPECT_EQ(hatch_color_by_weight(24.0).r, 226);
  // 0.00005 below 24 still counts as 24, so the weight is matched with a tolerance.
  EXPECT_EQ(hatch_color_by_weight(23.99995).r, 226);
  EXPECT_EQ(hatch_color_by_weight(22.6).r, 242);
  EXPECT_EQ(hatch_color_by_weight(18).r, 252);
  EXPECT_EQ(hatch_color_by_weight(10.1).r, 192);
  EXPECT_EQ(hatch_color_by_weight(10.5).r, 255);  // none of the tests: white
  EXPECT_EQ(hatch_color_by_weight(10.05).r, 255);  // between 10 and 10.1: white
  EXPECT_EQ(hatch_color_by_weight(9.0).r, 255);
}

}  // namespace
