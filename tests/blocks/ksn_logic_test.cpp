// The caisson dialog's rules on their own: free room and division, the checks of 終了 in
// order, the storing, and the slit boxes.
#include "blocks/caisson/ksn_logic.h"

#include <gtest/gtest.h>

#include <memory>

#include "block_fixture.h"
#include "blocks/caisson/frm_blk_ksn_sl.h"
#include "geometry/outline.h"

namespace {

using blocks::KsnEntries;

// A caisson that passes every check: width 10, side walls 0.5, partitions 0.4, three
// cells 2.7/2.7/2.8 (free width 10 - 1 - 0.8 = 8.2); length 20, walls 0.5, one cell 19;
// height 10, slab 1 (effective thickness 9); footing 1.0 x 0.5.
KsnEntries Passing() {
  // Every test changes this set in place, so it must pass on its own; a failure after one change
  // then comes from that change.
  KsnEntries e;
  // Index 0 is the name, 1 and 2 are among the unit weights, and 3 and 4 give the reference point,
  // X 1 and Y -12, from which the label point is worked out in the store test.
  e.ks1 = {"K1", "24.000", "13.900", "1.000", "-12.000", "0.000"};
  for (auto& s : e.ks2) s = "0.000";
  // Three boxes for each group in turn: width, length, height, footing. Index 1 is the side wall
  // and 2 the partition across, 7 the slab, 9 the footing height and 10 its length.
  const char* dims[12] = {"10", "0.5", "0.4", "20",  "0.5", "0",
                          "10", "1",   "0.3", "0.5", "1",   "0.2"};
  for (int k = 0; k < 12; ++k) e.ks2[k] = dims[k];
  // Cells across start at box 12 and cells along at box 22, which leaves room for ten across.
  e.ks2[12] = "2.7";
  e.ks2[13] = "2.7";
  e.ks2[14] = "2.8";
  e.ks2[22] = "19";
  e.across_text = "3";
  e.along_text = "1";
  // Index of the last cell across, one less than across_text. It is a separate field, so a test
  // that changes only across_text leaves it at 2; the dimension checks go by the text.
  e.acr_no = 2;
  for (auto& s : e.ksh) s = "0.000";
  for (auto& s : e.rot) s = "0.000";
  return e;
}

geometry::FillWorkTable Fill(std::initializer_list<double> thicknesses) {
  // The count has to start at 0, because the loop uses it as the row to write. The table gets six
  // rows, so a call may pass at most six thicknesses.
  geometry::FillWorkTable w;
  w.FillLayers.resize(6);
  for (double t : thicknesses) {
    for (double& c : w.FillLayers[w.FillLayerCount].Thicknesses) c = t;
    ++w.FillLayerCount;
  }
  return w;
}

TEST(KsnFreeRoom, DivisionAndColours) {
  // Width 10, walls 0.5 both sides, partitions 0.3, 3 cells: 10 - 1 - 0.6 = 8.4 = 3 x 2.8.
  EXPECT_NEAR(blocks::KsnFreeWidth(10, 0.5, 0.3, 3, 0), 8.4, 1e-12);
  // One side wall (港外のみ), two cells: 10 - 0.5 - 0.3 = 9.2.
  EXPECT_NEAR(blocks::KsnFreeWidth(10, 0.5, 0.3, 2, 1), 9.2, 1e-12);
  // Wall setting 2 also takes off one side wall only, so the room equals that of setting 1.
  EXPECT_NEAR(blocks::KsnFreeWidth(10, 0.5, 0.3, 2, 2), 9.2, 1e-12);
  // Along always two side walls.
  EXPECT_NEAR(blocks::KsnFreeLength(20, 0.5, 0.4, 4), 20 - 1 - 1.2, 1e-12);

  struct Case {
    double F;
    int n;
    std::string room;
    std::vector<std::string> cells;
  } cases[] = {
      {8.4, 3, "8.400", {"2.800", "2.800", "2.800"}},
      {10, 3, "10.000", {"3.333", "3.333", "3.334"}},  // the last box takes the remainder
      {9.2, 1, "9.200", {"9.200"}},
      {0, 2, "", {"", ""}},  // no room: label and boxes emptied
      {-1, 3, "", {"", "", ""}},
  };
  // Results are compared as three-decimal text. For 10 over 3 the first two boxes show 3.333, and
  // the last shows 10 - 6.666 = 3.334, so the texts add up to the room again.
  for (const Case& c : cases) {
    const blocks::KsnDivision d = blocks::KsnDivide(c.F, c.n);
    EXPECT_EQ(d.room, c.room) << c.F;
    EXPECT_EQ(d.cells, c.cells) << c.F;
  }
  // A difference of 0.00005 still counts as a match and gives blue; 0.0002 does not and gives red.
  EXPECT_EQ(blocks::KsnMatchColor(8.4, 8.40005), plat::MakeRgb(0, 0, 255));
  EXPECT_EQ(blocks::KsnMatchColor(8.4, 8.4002), plat::MakeRgb(255, 0, 0));
}

TEST(KsnCountLists, SizeByKindOptionAndStoredCount) {
  // Ten entries need the first argument true, plus either the second argument or the third with a
  // stored count that eight entries could not hold: 9 extends the list, 4 does not. With the first
  // argument false the size stays 8 whatever the others say.
  EXPECT_EQ(blocks::KsnCountListSize(true, false, false, 0), 8);
  EXPECT_EQ(blocks::KsnCountListSize(true, true, false, 0), 10);
  EXPECT_EQ(blocks::KsnCountListSize(true, false, true, 9), 10);
  EXPECT_EQ(blocks::KsnCountListSize(true, false, true, 4), 8);
  EXPECT_EQ(blocks::KsnCountListSize(false, true, true, 9), 8);
}

TEST(KsnChecks, FirstFailingMessageInOrder) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(KsnEntries&);
    bool shape_free;
    std::string message;
  } cases[] = {
      {"passes", [](KsnEntries&) {}, false, ""},
      {"unit weight 0.00001", [](KsnEntries& e) { e.ks1[1] = "0.00001"; }, false,
       blocks::kKsnMsgUnitWeight},
      {"unit weight 0.00002", [](KsnEntries& e) { e.ks1[2] = "0.00002"; }, false, ""},
      {"unit weight not a number", [](KsnEntries& e) { e.ks1[1] = "x24"; }, false,
       blocks::kKsnMsgUnitWeight},
      {"one cell, partition 0",
       [](KsnEntries& e) {
         // With one cell there is no partition to subtract, so a zero thickness is allowed and the
         // single cell must fill 10 - 1 = 9.
         e.across_text = "1";
         e.ks2[2] = "0";
         e.ks2[12] = "9";
       },
       false, ""},
      {"two cells, partition 0",
       [](KsnEntries& e) {
         // The cells would not add up either (2.7 + 2.7 against 9), so this also shows that the
         // shape message comes before the sum message.
         e.across_text = "2";
         e.ks2[2] = "0";
       },
       false, blocks::kKsnMsgShape},
      {"footing type 5 ignores the footing boxes",
       [](KsnEntries& e) {
         // The index is zero-based, so 4 selects footing type 5.
         e.footing_index = 4;
         e.ks2[9] = e.ks2[10] = "0";
       },
       false, ""},
      {"footing height 0", [](KsnEntries& e) { e.ks2[9] = "0"; }, false, blocks::kKsnMsgShape},
      {"cellular without slab",
       [](KsnEntries& e) {
         e.blk_no = 1;
         e.ks2[7] = "0";
       },
       false, ""},
      {"caisson without slab", [](KsnEntries& e) { e.ks2[7] = "0"; }, false, blocks::kKsnMsgShape},
      {"caisson without slab, SETKSNZR.DAT", [](KsnEntries& e) { e.ks2[7] = "0"; }, true, ""},
      {"cellular zero side wall, SETKSNZR.DAT",
       [](KsnEntries& e) {
         // The shape_free flag waives the slab of a caisson but not the side wall.
         e.blk_no = 1;
         e.ks2[1] = "0";
       },
       true, blocks::kKsnMsgShape},
      {"cells 2.7 x 3", [](KsnEntries& e) { e.ks2[14] = "2.7"; }, false,
       "横断室寸法に誤りがあります。\r\n\r\n幅－側壁/隔壁厚=8.2  入力値合計=8.1"},
      // 港外のみ: 10 - 0.5 - 0.8 = 8.7.
      {"one side wall", [](KsnEntries& e) { e.wal_sw = 1; }, false,
       "横断室寸法に誤りがあります。\r\n\r\n幅－側壁/隔壁厚=8.7  入力値合計=8.2"},
      {"cell 0.00005 across",
       [](KsnEntries& e) {
         // The third cell makes up the difference, 2.7 + 0.00005 + 5.49995 = 8.2, so the sum is
         // right and only the minimum cell size can fail. The along case below has no such makeup:
         // its sum is far from 19, yet the cell message is the one reported.
         e.ks2[13] = "0.00005";
         e.ks2[14] = "5.49995";
       },
       false, blocks::kKsnMsgCellAcross},
      {"cell 0.00005 along", [](KsnEntries& e) { e.ks2[22] = "0.00005"; }, false,
       blocks::kKsnMsgCellAlong},
      // Length 20 - 1 = 19; cells 18 give message 6.
      {"cells along", [](KsnEntries& e) { e.ks2[22] = "18"; }, false,
       "縦断室寸法に誤りがあります。\r\n\r\n長さ－側壁/隔壁厚=19  入力値合計=18"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one change from leaking into the next.
    KsnEntries e = Passing();
    c.change(e);
    EXPECT_EQ(blocks::KsnCheckDimensions(e, c.shape_free), c.message) << c.what;
  }
}

TEST(KsnChecks, FillLayersAgainstEffectiveThickness) {
  KsnEntries e = Passing();
  // Height 10 less slab 1.
  EXPECT_DOUBLE_EQ(blocks::KsnEffectiveThickness(e), 9.0);
  e.blk_no = 1;
  EXPECT_DOUBLE_EQ(blocks::KsnEffectiveThickness(e), 10.0);
  e.blk_no = 0;
  EXPECT_EQ(blocks::KsnCheckFill(e, Fill({8.0, 1.0}), 9.0), "");
  // 8.9998 misses 9 by 0.0002, beyond the tolerance. An empty table sums to 0, so it fails against
  // 9 but passes against 0.00005.
  EXPECT_EQ(blocks::KsnCheckFill(e, Fill({8.0, 0.9998}), 9.0), "層厚指定に誤りがあります。");
  EXPECT_EQ(blocks::KsnCheckFill(e, Fill({}), 9.0), "層厚指定に誤りがあります。");
  EXPECT_EQ(blocks::KsnCheckFill(e, Fill({}), 0.00005), "");
  // Per cell (mode 1): cell C (2) short fails; cell D beyond the count is not checked.
  e.thk_sw = 1;
  geometry::FillWorkTable w = Fill({8.0, 1.0});
  w.FillLayers[1].Thicknesses[2] = 0.5;
  EXPECT_EQ(blocks::KsnCheckFill(e, w, 9.0), "層厚指定に誤りがあります。");
  w.FillLayers[1].Thicknesses[2] = 1.0;
  w.FillLayers[1].Thicknesses[3] = 0.5;
  EXPECT_EQ(blocks::KsnCheckFill(e, w, 9.0), "");
  // Common mode checks cell 0 alone.
  e.thk_sw = 0;
  // Cell C now sums to 8.5, which failed in mode 1; it passes here only because the mode ignores
  // it.
  w.FillLayers[1].Thicknesses[2] = 0.5;
  EXPECT_EQ(blocks::KsnCheckFill(e, w, 9.0), "");
  // The pull-out switch after the sums: 4 is refused, 3 accepted.
  w.FillLayers[0].PullOutSwitch = 4;
  EXPECT_EQ(blocks::KsnCheckFill(e, w, 9.0), "抜出しSWは0～3の値を入力して下さい。");
  w.FillLayers[0].PullOutSwitch = 3;
  EXPECT_EQ(blocks::KsnCheckFill(e, w, 9.0), "");
}

// Each test gets its own empty model, so the block counts start from zero and the tests do not
// depend on their order.
class KsnStore : public ::testing::Test {
 protected:
  void SetUp() override {
    m = blocktest::EmptyModel();
  }
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(KsnStore, FieldsCountsPitchesHeadBandAndLabel) {
  KsnEntries e = Passing();
  // Zero and blank boxes are skipped and the rest close up, so 5.0 and 6.0 end up as pitches 0 and
  // 1.
  e.rot = {"5.0", "0.0", "6.0", "", "", "", "", ""};
  e.ksh = {"0", "0.3", "0.6", "0.5", "0.8"};  // height 0: no head band at all
  e.no_index = 3;
  // A marker value in a cell past the three in use, to show that storing leaves it alone.
  m->Blocks[0].Caisson.CellWidths[3] = 7.7;
  geometry::FillWorkTable w = Fill({8.0, 1.0});
  w.FillLayers[0].Name = "中詰砂";
  std::array<model::SlitShape, 5> slits{};
  slits[2].SlitDepth = 1.5;
  blocks::KsnStoreBlock(*m, 0, e, w, slits);

  const model::CaissonPart& c = m->Blocks[0].Caisson;
  EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson);
  EXPECT_EQ(m->BlockCount, 1);
  EXPECT_EQ(m->BlockNos[0], 3);
  EXPECT_EQ(c.Name, "K1");
  EXPECT_EQ(c.CellsAcross, 3);
  EXPECT_EQ(c.CellWidths[2], 2.8);
  EXPECT_EQ(c.CellWidths[3], 7.7);  // beyond the count: kept
  EXPECT_EQ(c.LengthDims[2], 0);    // one cell along: partition stored as 0
  EXPECT_EQ(c.HeightDims[3], 9.0);  // 10 - 1
  EXPECT_EQ(c.HaunchDims[1], 0.3);
  EXPECT_EQ(c.PitchCount, 2);
  EXPECT_EQ(c.Pitches[0], 5.0);
  EXPECT_EQ(c.Pitches[1], 6.0);
  EXPECT_EQ(c.HasHeadBand, 0);
  EXPECT_EQ(c.HeadBandHaunchHeight, 0);
  EXPECT_EQ(c.FillLayerCount, 2);
  EXPECT_EQ(c.FillLayerNames[0], "中詰砂");
  EXPECT_EQ(c.FillLayerThicknesses[0][2], 8.0);
  EXPECT_EQ(c.SlitShapes[2].SlitDepth, 1.5);
  // Label point: ref + width / 2 + footing length, ref + height / 2.
  EXPECT_DOUBLE_EQ(c.LabelX, 1.0 + 5.0 + 1.0);
  EXPECT_DOUBLE_EQ(c.LabelY, -12.0 + 5.0);
  EXPECT_GT(c.OutlinePointTotal, 0);

  // An edit: no new count; a moved label point stays.
  e.blk_sw = 1;
  // With label_sw 0 the label keeps its X. Recentring on the new width would have given 1 + 5.5 +
  // 1 = 7.5.
  e.label_sw = 0;
  m->Blocks[0].Caisson.LabelX = 3.0;
  e.ks2[0] = "11";
  // Keeps the entries consistent with width 11: 2.7 + 2.7 + 3.8 = 9.2 = 11 - 1 - 0.8.
  e.ks2[14] = "3.8";
  blocks::KsnStoreBlock(*m, 0, e, w, slits);
  EXPECT_EQ(m->BlockCount, 1);
  EXPECT_EQ(m->Blocks[0].Caisson.LabelX, 3.0);
}

TEST_F(KsnStore, HeadBandFootingFiveCellularAndCommonThickness) {
  struct Case {
    const char* depth;
    bool not_lowered;
    int16_t lowered;
  } cases[] = {{"0", false, 0}, {"0.5", false, 1}, {"0.5", true, 0}, {"0.00005", false, 0}};
  // All cases store into the same block, so the flag must be written each time; the third case has
  // to clear the 1 left by the second.
  for (const Case& c : cases) {
    KsnEntries e = Passing();
    e.ksh = {"0.8", "0.3", "0.6", "0.5", c.depth};
    e.partitions_not_lowered = c.not_lowered;
    blocks::KsnStoreBlock(*m, 1, e, Fill({9.0}), {});
    EXPECT_EQ(m->Blocks[1].Caisson.HasHeadBand, 1);
    EXPECT_EQ(m->Blocks[1].Caisson.HeadBandHeight, 0.8);
    EXPECT_EQ(m->Blocks[1].Caisson.PartitionsLowered, c.lowered) << c.depth;
  }
  KsnEntries e = Passing();
  e.footing_index = 4;
  e.blk_no = 1;
  // Mode 0 writes the one thickness into cells 0 to acr_no; the cells beyond stay.
  m->Blocks[2].Caisson.FillLayerThicknesses[0][5] = 4.4;
  geometry::FillWorkTable w = Fill({});
  w.FillLayerCount = 1;
  // Only cell 0 is filled in, so the 10.0 expected in cell 2 can come only from the spreading done
  // by the store.
  w.FillLayers[0].Thicknesses[0] = 10.0;
  blocks::KsnStoreBlock(*m, 2, e, w, {});
  const model::CaissonPart& c = m->Blocks[2].Caisson;
  EXPECT_EQ(m->Blocks[2].TypeCode, model::kBlockCellular);
  EXPECT_EQ(c.FootingType, 5);
  // The boxes still hold footing, slab and haunch values; the store writes zeros because type 5
  // has no footing and a cellular block has no slab.
  EXPECT_EQ(c.HeightDims[2], 0);
  EXPECT_EQ(c.WidthDims[1], 0);
  EXPECT_EQ(c.HaunchDims[2], 0);
  EXPECT_EQ(c.HeightDims[1], 0);
  EXPECT_EQ(c.HaunchDims[1], 0);
  EXPECT_EQ(c.FillLayerThicknesses[0][2], 10.0);
  EXPECT_EQ(c.FillLayerThicknesses[0][5], 4.4);
  // Footing type 5: the label point has no footing length added.
  EXPECT_DOUBLE_EQ(c.LabelX, 1.0 + 5.0);
}

TEST(KsnSlitBoxes, FlagsAndSlots) {
  std::array<model::SlitShape, 5> work{};
  work[2].SlitDepth = 7;  // no column edits slot 2
  std::array<std::string, 40> t;
  for (auto& s : t) s = "0.000";
  t[0] = "1.000";   // column 1 (slot 1): distance only
  t[14] = "0.500";  // column 2 (slot 3): chamber 3 width
  t[22] = "";       // column 3 (slot 0): an emptied box reads 0
  // HasSlit follows the chamber widths, not the distance: slot 1 gets a distance of 1.0 and stays
  // without a slit, while one width of 0.5 is enough for slot 3.
  blocks::KsnReadSlitBoxes(t, work);
  EXPECT_EQ(work[1].HasSlit, 0);
  EXPECT_EQ(work[1].SlitDepth, 1.0);
  EXPECT_EQ(work[3].HasSlit, 1);
  EXPECT_EQ(work[3].SlitWidths[2], 0.5);
  EXPECT_EQ(work[3].SlitWidths[1], 0);
  EXPECT_EQ(work[0].HasSlit, 0);
  EXPECT_EQ(work[0].SlitWidths[0], 0);
  EXPECT_EQ(work[2].SlitDepth, 7);
}

}  // namespace
