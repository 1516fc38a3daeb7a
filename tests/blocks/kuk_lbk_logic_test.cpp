// The rectangular, wave-absorbing and L-shaped block rules on their own: checks in
// order, the confirmation, presets, the derived unit weights, the label and auxiliary
// points, the effective backfill thickness and the layer checks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "block_fixture.h"
#include "blocks/lblock/lbk_logic.h"
#include "blocks/rect/kuk_logic.h"
#include "geometry/outline.h"
#include "platform/vb.h"

namespace {

class BlockLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    m = blocktest::EmptyModel();
  }
  std::unique_ptr<model::DesignModel> m;
};

// ---- rectangular and vertical wave-absorbing

TEST_F(BlockLogic, KukItemMessagesInOrder) {
  blocks::KukEntries r = blocks::KukEntriesNew(*m, 0);
  EXPECT_EQ(blocks::KukCheck(r), "横断方向入力に誤りがあります。");
  r.ra[4] = "2";
  EXPECT_EQ(blocks::KukCheck(r), "高さ方向入力に誤りがあります。");
  r.ra[5] = "3";
  EXPECT_EQ(blocks::KukCheck(r), "");

  // Each wave item in turn, the earlier ones made positive.
  blocks::KukEntries w = blocks::KukEntriesNew(*m, 1);
  const struct {
    int box;
    const char* message;
  } items[] = {{1, "実重量入力に誤りがあります。"},     {2, "ｺﾝｸﾘｰﾄ体積入力に誤りがあります。"},
               {3, "横断方向入力に誤りがあります。"},   {4, "高さ方向入力に誤りがあります。"},
               {5, "縦断方向入力に誤りがあります。"},   {7, "ﾌﾞﾛｯｸ重心X入力に誤りがあります。"},
               {8, "ﾌﾞﾛｯｸ重心Y入力に誤りがあります。"}};
  for (const auto& it : items) {
    EXPECT_EQ(blocks::KukCheck(w), it.message);
    w.rb[it.box].assign(1, '1');
  }
  EXPECT_EQ(blocks::KukCheck(w), "");
}

TEST_F(BlockLogic, KukConfirmationByLengths) {
  const struct {
    const char* along;
    const char* metre;
    bool asks;
  } cases[] = {{"2.5", "1.0", true},  {"0.5", "1.0", true},  {"1.0", "2.0", false},
               {"2.5", "2.5", false}, {"1.0", "1.0", false}};
  for (const auto& c : cases) {
    blocks::KukEntries e = blocks::KukEntriesNew(*m, 0);
    e.ra[8] = c.along;
    e.ra[9] = c.metre;
    EXPECT_EQ(blocks::KukNeedsConfirm(e), c.asks) << c.along << " " << c.metre;
  }
  blocks::KukEntries w = blocks::KukEntriesNew(*m, 1);
  w.ra[8] = "2.5";
  EXPECT_FALSE(blocks::KukNeedsConfirm(w));  // the wave-absorbing block never asks
}

TEST_F(BlockLogic, KukPresetsAndDefaults) {
  EXPECT_STREQ(blocks::kUnitWeightPresets[2].caption, "土ブロック");
  EXPECT_STREQ(blocks::kUnitWeightPresets[2].saturated, "20.000");
  EXPECT_STREQ(blocks::kUnitWeightPresets[2].wet, "18.000");
  EXPECT_STREQ(blocks::kUnitWeightPresets[2].submerged, "10.000");
  EXPECT_EQ(blocks::kUnitWeightPresets[2].weight_kind, 2);
  EXPECT_STREQ(blocks::kUnitWeightPresets[0].submerged, "12.500");
  EXPECT_EQ(blocks::kUnitWeightPresets[0].weight_kind, 1);
  EXPECT_STREQ(blocks::kUnitWeightPresets[1].saturated, "24.000");
  EXPECT_EQ(blocks::kUnitWeightPresets[1].weight_kind, 0);
  m->BlockCount = 3;
  const blocks::KukEntries e = blocks::KukEntriesNew(*m, 0);
  EXPECT_EQ(e.ra_no_index, 3);  // D
  EXPECT_EQ(e.ra_weight_kind_index, -1);
  EXPECT_EQ(e.rb_weight_kind_index, 1);
  EXPECT_EQ(e.ra[8], "1.000");
}

TEST_F(BlockLogic, KukNewRectangleOutlineLabelAndAux) {
  blocks::KukEntries e = blocks::KukEntriesNew(*m, 0);
  e.ra[4] = "2.000";
  e.ra[5] = "3.000";
  e.ra[6] = "5.000";
  e.ra[7] = "-1.000";
  blocks::KukStoreBlock(*m, 0, e);
  const model::PolygonPart& p = m->Blocks[0].Polygon;
  EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockRectangle);
  EXPECT_EQ(m->BlockCount, 1);
  EXPECT_EQ(p.WeightKind, -1);
  // Outline (0,0)-(0,3)-(2,3)-(2,0) from the reference point.
  const double xs[4] = {5, 5, 7, 7}, ys[4] = {-1, 2, 2, -1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(p.PointXs[10 + k], xs[k]);
    EXPECT_DOUBLE_EQ(p.PointYs[10 + k], ys[k]);
  }
  EXPECT_DOUBLE_EQ(p.LabelX, 6.0);
  EXPECT_DOUBLE_EQ(p.LabelY, 0.5);
  // The cleared auxiliary point moved with the reference point from (0, 0).
  EXPECT_DOUBLE_EQ(p.CentroidX, 5.0);
  EXPECT_DOUBLE_EQ(p.CentroidY, -1.0);
}

TEST_F(BlockLogic, KukEditedRectangleLabelFollowsOrStays) {
  blocks::KukEntries e = blocks::KukEntriesNew(*m, 0);
  e.ra[4] = "2";
  e.ra[5] = "3";
  blocks::KukStoreBlock(*m, 0, e);
  // At its centre: follows a new width.
  blocks::KukEntries ed = blocks::KukEntriesOf(*m, 0);
  EXPECT_EQ(ed.label_sw, -1);
  ed.ra[4] = "4";
  blocks::KukStoreBlock(*m, 0, ed);
  EXPECT_DOUBLE_EQ(m->Blocks[0].Polygon.LabelX, 2.0);
  EXPECT_EQ(m->BlockCount, 1);
  // Moved by the user: reference X 0 -> 3 and width 4 -> 6 shift label and aux by 3.
  model::PolygonPart& p = m->Blocks[0].Polygon;
  p.LabelX = 0.7;
  p.CentroidX = 0.2;
  blocks::KukEntries moved = blocks::KukEntriesOf(*m, 0);
  EXPECT_EQ(moved.label_sw, 0);
  moved.ra[6] = "3";
  moved.ra[4] = "6";
  blocks::KukStoreBlock(*m, 0, moved);
  EXPECT_DOUBLE_EQ(p.LabelX, 3.7);
  EXPECT_DOUBLE_EQ(p.CentroidX, 3.2);
}

TEST_F(BlockLogic, KukWaveUnitWeightsAndCentroid) {
  m->WaterUnitWeight = 10.1;
  blocks::KukEntries e = blocks::KukEntriesNew(*m, 1);
  e.rb = {"消波", "100", "4", "2", "2", "2", "0.1", "0.8", "0.9", "10", "-5"};
  blocks::KukStoreBlock(*m, 2, e);
  const model::WaveBlockPart& w = m->Blocks[2].WaveBlock;
  EXPECT_EQ(m->Blocks[2].TypeCode, model::kBlockWave);
  // 100 / 8 = 12.5; (100 - 10.1 x 4) / 8 = 59.6 / 8 = 7.45.
  EXPECT_DOUBLE_EQ(w.UnitWeights[0], 12.5);
  EXPECT_DOUBLE_EQ(w.UnitWeights[1], 7.45);
  EXPECT_DOUBLE_EQ(w.CentroidX, 10.8);
  EXPECT_DOUBLE_EQ(w.CentroidY, -4.1);
  EXPECT_DOUBLE_EQ(w.LabelX, 10.8);  // new: the centroid
  // Outline point 1: ref + H x slope across, ref + H up.
  EXPECT_DOUBLE_EQ(w.CornerXs[1], 10.2);
  EXPECT_DOUBLE_EQ(w.CornerYs[1], -3.0);
  // A moved label stays at its absolute position when the reference point changes.
  m->Blocks[2].WaveBlock.LabelX = 11.5;
  blocks::KukEntries ed = blocks::KukEntriesOf(*m, 2);
  EXPECT_EQ(ed.label_sw, 0);
  EXPECT_EQ(ed.rb[7], "0.800");  // shown relative to the reference point
  ed.rb[9] = "12";
  blocks::KukStoreBlock(*m, 2, ed);
  EXPECT_DOUBLE_EQ(m->Blocks[2].WaveBlock.LabelX, 11.5);
  EXPECT_DOUBLE_EQ(m->Blocks[2].WaveBlock.CentroidX, 12.8);
}

// ---- L-shaped

blocks::LbkEntries LPassing(const model::DesignModel& m) {
  blocks::LbkEntries e = blocks::LbkEntriesNew(m);
  // L, H, B, Tz, Tt, Tf, Lf, Hf, Sh, La, Ha, Sa, Bb
  e.lb2 = {"6", "6", "10", "0.5", "0.8", "0.5", "3", "0", "0.3", "1", "0.5", "0.2", "0"};
  return e;
}

geometry::FillWorkTable Layers(std::initializer_list<double> t) {
  std::vector<blocks::LbkLayerRow> rows;
  for (double v : t) rows.push_back({"砂", vb::Format(v, "0.00000"), "20", "18", "10", "ＷNC"});
  geometry::FillWorkTable w;
  blocks::LbkLayersToWork(rows, w);
  return w;
}

TEST_F(BlockLogic, LbkDimensionChecks) {
  const struct {
    const char* what;
    int shape_index;
    int box;  // -1 none, 100 + k a txt_LB1 box
    const char* text;
    const char* message;
  } cases[] = {
      {"passing", 0, -1, "", ""},
      {"L zero", 0, 0, "0", "寸法値の入力に誤りがあります。"},
      {"Ha zero type 1", 0, 10, "0", "寸法値の入力に誤りがあります。"},
      {"Ha zero type 4: not tested", 3, 10, "0", ""},
      {"La negative type 2", 1, 9, "-1", "寸法値の入力に誤りがあります。"},
      {"Sh negative", 0, 8, "-0.1", "寸法値の入力に誤りがあります。"},
      {"Hf 0.2 under Sh 0.3", 0, 7, "0.2", blocks::kLbkMsgHaunch},
      {"Hf 0.3 with Sh 0.3", 0, 7, "0.3", ""},
      {"Hf 0.0001 counts as none", 0, 7, "0.0001", ""},
      {"under water 0", 0, 102, "0", blocks::kLbkMsgUnitWeight},
      {"count 3", 0, 103, "3", blocks::kLbkMsgCount},
      {"count 0", 0, 103, "0", blocks::kLbkMsgCount},
      {"type 3 Ha = H", 2, 7, "6", "寸法値の入力に誤りがあります。"},
      {"type 3 Ha just under H", 2, 7, "5.9995", ""},
  };
  for (const auto& c : cases) {
    blocks::LbkEntries e = LPassing(*m);
    e.shape_index = c.shape_index;
    if (c.box >= 100)
      e.lb1[c.box - 100] = c.text;
    else if (c.box >= 0)
      e.lb2[c.box] = c.text;
    EXPECT_EQ(blocks::LbkCheckDimensions(e), c.message) << c.what;
  }
  // Two counterforts must both lie inside the width.
  blocks::LbkEntries two = LPassing(*m);
  two.lb1[3] = "2";
  for (const auto& [bb, msg] : {std::pair{"5", ""}, std::pair{"0.4", "寸法値の入力に誤りがあります。"},
                                std::pair{"9.6", "寸法値の入力に誤りがあります。"}}) {
    two.lb2[12] = bb;
    EXPECT_EQ(blocks::LbkCheckDimensions(two), msg) << bb;
  }
  // New block without entries: the dimension message.
  EXPECT_EQ(blocks::LbkCheckDimensions(blocks::LbkEntriesNew(*m)), "寸法値の入力に誤りがあります。");
}

TEST_F(BlockLogic, LbkEffectiveThickness) {
  blocks::LbkEntries e = LPassing(*m);
  double t = 0;
  ASSERT_TRUE(blocks::LbkEffectiveThickness(*m, e, t));
  EXPECT_DOUBLE_EQ(t, 5.2);  // H - Tt = 6 - 0.8
  // Type 3: H 6, Ha 1, Lz 1, Tz 0.5, Sh 0.3, Tt 0.8; sin(atan 0.2) = 0.2 / sqrt(1.04);
  // 6 - 0.8 x 0.196116 = 5.843107 -> 5.843; less Tt 5.043.
  e.shape_index = 2;
  e.lb2[7] = "1";
  e.lb2[6] = "1";
  ASSERT_TRUE(blocks::LbkEffectiveThickness(*m, e, t));
  EXPECT_NEAR(t, 5.043, 1e-9);
  e.lb2[7] = "6";
  EXPECT_FALSE(blocks::LbkEffectiveThickness(*m, e, t));
}

TEST_F(BlockLogic, LbkLayerChecks) {
  const blocks::LbkEntries e = LPassing(*m);
  const struct {
    const char* what;
    geometry::FillWorkTable w;
    const char* message;
  } cases[] = {
      {"2 + 3.2", Layers({2.0, 3.2}), ""},
      {"2 + 3", Layers({2.0, 3.0}), blocks::kLbkMsgThickness},
      {"5.20005", Layers({2.0, 3.20005}), ""},
      {"5.2002", Layers({2.0, 3.2002}), blocks::kLbkMsgThickness},
      {"lowest 0.2 under Sh 0.3", Layers({5.0, 0.2}), blocks::kLbkMsgLowest},
      {"lowest 0.3", Layers({4.9, 0.3}), ""},
      {"zero thickness", Layers({5.2, 0}), "裏込め土層データに誤りがあります。"},
  };
  for (const auto& c : cases) EXPECT_EQ(blocks::LbkCheckLayers(*m, e, c.w), c.message) << c.what;
  geometry::FillWorkTable noname = Layers({2.0, 3.2});
  noname.FillLayers[1].Name.clear();
  EXPECT_EQ(blocks::LbkCheckLayers(*m, e, noname), "裏込め土層データに誤りがあります。");
  // No rows over an effective thickness of 0: passes (no lowest layer).
  blocks::LbkEntries flat = e;
  flat.lb2[4] = "6";
  EXPECT_EQ(blocks::LbkCheckLayers(*m, flat, Layers({})), "");
}

TEST_F(BlockLogic, LbkStoreCounterfortsLayersAndLabel) {
  blocks::LbkEntries e = LPassing(*m);
  e.lb1[3] = "2";
  e.lb2[12] = "5";
  e.no_index = 4;
  blocks::LbkStoreBlock(*m, 1, e, Layers({2.0, 1.0, 1.0, 1.2}));
  model::LBlockPart& b = m->Blocks[1].LBlock;
  EXPECT_EQ(m->Blocks[1].TypeCode, model::kBlockL);
  EXPECT_EQ(m->BlockCount, 1);
  EXPECT_EQ(m->BlockNos[1], 4);
  EXPECT_EQ(b.CounterfortCount, 2);
  EXPECT_DOUBLE_EQ(b.CounterfortOffsets[0], 2.25);  // (10 - 5 - 0.5) / 2
  EXPECT_DOUBLE_EQ(b.CounterfortOffsets[1], 4.5);   // 5 - 0.5
  EXPECT_EQ(blocks::LbkEntriesOf(*m, 1).lb2[12], "5.000");
  // Label: ref + L / 2 + La, ref + H / 2.
  EXPECT_DOUBLE_EQ(b.LabelX, 3.0 + 1.0);
  EXPECT_DOUBLE_EQ(b.LabelY, 3.0);
  EXPECT_EQ(b.FillWeightKinds[0], 1);

  // Edited: one counterfort centred, two layers over four (2 and 3 keep theirs), L 6 -> 8
  // moves the label point to ref + La + 4.
  blocks::LbkEntries ed = blocks::LbkEntriesOf(*m, 1);
  EXPECT_EQ(ed.label_sw, -1);
  EXPECT_EQ(ed.lb1[3], "2");
  ed.lb1[3] = "1";
  ed.lb2[0] = "8";
  blocks::LbkStoreBlock(*m, 1, ed, Layers({2.0, 3.2}));
  EXPECT_DOUBLE_EQ(b.CounterfortOffsets[0], 4.75);
  EXPECT_DOUBLE_EQ(b.CounterfortOffsets[1], 4.5);  // left as it was
  EXPECT_EQ(b.FillLayerCount, 2);
  EXPECT_DOUBLE_EQ(b.FillLayerThicknesses[1], 3.2);
  EXPECT_DOUBLE_EQ(b.FillLayerThicknesses[2], 1.0);
  EXPECT_DOUBLE_EQ(b.FillLayerThicknesses[3], 1.2);
  EXPECT_DOUBLE_EQ(b.LabelX, 1.0 + 4.0);
  EXPECT_EQ(m->BlockCount, 1);

  // Type 4 stores 0 for the footing; type 3 keeps Sa.
  ed = blocks::LbkEntriesOf(*m, 1);
  ed.shape_index = 3;
  blocks::LbkStoreBlock(*m, 1, ed, Layers({5.2}));
  EXPECT_EQ(b.DepthDims[3], 0);
  EXPECT_EQ(b.HeightDims[3], 0);
  EXPECT_EQ(b.HaunchDims[1], 0);
  b.HaunchDims[1] = 0.7;
  ed = blocks::LbkEntriesOf(*m, 1);
  ed.shape_index = 2;
  ed.lb2[11] = "0.1";
  ed.lb2[9] = "1";  // Fa
  blocks::LbkStoreBlock(*m, 1, ed, Layers({5.2}));
  EXPECT_EQ(b.HaunchDims[1], 0.7);
  EXPECT_EQ(b.DepthDims[3], 1);

  // A label point the user moved stays.
  b.LabelX = 0.1;
  ed = blocks::LbkEntriesOf(*m, 1);
  EXPECT_EQ(ed.label_sw, 0);
  blocks::LbkStoreBlock(*m, 1, ed, Layers({5.2}));
  EXPECT_DOUBLE_EQ(b.LabelX, 0.1);
}

TEST_F(BlockLogic, LbkLayerRowsAndKinds) {
  EXPECT_EQ(blocks::WeightKindOfText("ＷNC"), 1);
  EXPECT_EQ(blocks::WeightKindOfText("Ｗ"), 3);
  EXPECT_EQ(blocks::WeightKindOfText(""), 3);
  model::LBlockPart& b = m->Blocks[0].LBlock;
  b.FillLayerCount = 3;
  b.FillLayerThicknesses = {1, 2, 2.5};
  b.FillWeightKinds = {0, 2, 3};
  const auto rows = blocks::LbkLayerRowsOf(b);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][1], "2.000");
  EXPECT_EQ(rows[1][5], "Ｗsand");
  EXPECT_DOUBLE_EQ(blocks::LbkLayerSum(rows), 5.5);
}

}  // namespace
