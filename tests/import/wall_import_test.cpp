// The Morvane wall-body import of tests/data/import.
#include "import/wall_import.h"

#include "import_fixture.h"

namespace importer::testing {
namespace {

using model::DesignModel;

// A model with a data set open, to see that a refused import keeps it.
std::unique_ptr<DesignModel> OpenSet() {
  // The title and the count of 1 differ from what the imports below leave (an empty title, 2 or 3
  // blocks), so values carried over from the open set show up.
  auto m = std::make_unique<DesignModel>();
  model::InitAllData(*m);
  m->Title = "今の岸壁";
  m->BlockCount = 1;
  m->Blocks[0].TypeCode = model::kBlockRectangle;
  return m;
}

TEST_F(ImportFiles, ACj3ImportsTheSectionAfterItsTagLine) {
  auto m = OpenSet();
  ASSERT_TRUE(ImportWallComposition(*m, Path("WALL.CJ3").string()));
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->Title, "");  // a reset data set
  EXPECT_EQ(m->BlockCount, 2);
  EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockRectangle);
  EXPECT_EQ(m->Blocks[0].Polygon.Name, "方塊A");
  EXPECT_EQ(m->Blocks[0].Polygon.PointXs[0], 4);
  // Numbers 4 and 7 differ from the slot indexes 0 and 1, so this fails if blocks are merely
  // numbered in slot order, as they are below version 2200.
  EXPECT_EQ(m->BlockNos[0], 4);
  EXPECT_EQ(m->BlockNos[1], 7);
  EXPECT_EQ(m->Blocks[1].Polygon.PointYs[2], 1);
  EXPECT_EQ(m->Blocks[2].TypeCode, model::kBlockEmpty);
  // The rectangle's corners are built: points 10-13 absolute.
  EXPECT_EQ(m->Blocks[0].Polygon.PointXs[10], 2);
}

// The .CJ2 of the same name must lie beside the .CB2; the refusal cases below remove or empty it
// and the import then fails.
TEST_F(ImportFiles, ACb2TakesItsVersionFromTheCj2) {
  auto m = OpenSet();
  ASSERT_TRUE(ImportWallComposition(*m, Path("WALL2.CB2").string()));
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->BlockCount, 3);
  EXPECT_EQ(m->BlockSetCode, 7);
  const auto& c = m->Blocks[0].Caisson;
  // Version 3010: per-room thickness read (from 3009), extents still 1.0 (read from 3011).
  EXPECT_EQ(c.FillLayerThicknesses[0][1], 7.5);
  EXPECT_EQ(c.FillThicknessMode, 1);
  EXPECT_EQ(m->Blocks[2].Polygon.WeightLength, 1.0);
  EXPECT_EQ(m->Blocks[1].Caisson.FillPullOutSwitches[1], 2);
  EXPECT_EQ(m->BlockNos[0], 19);
  EXPECT_EQ(c.FillWeightKinds[0], 3);  // from 3000 as stored
  EXPECT_NE(c.OutlineCount, 4);        // caissons rebuilt below 3028
}

TEST_F(ImportFiles, ACbkIsVersion1000) {
  auto m = OpenSet();
  ASSERT_TRUE(ImportWallComposition(*m, Path("WALLK.CBK").string()));
  EXPECT_TRUE(boxes_.Shown().empty());
  EXPECT_EQ(m->BlockCount, 2);
  EXPECT_EQ(m->BlockNos[1], 1);  // numbered in slot order below 2200
  // Weight kinds from the unit weights as stored (no unit conversion in an import).
  EXPECT_EQ(m->Blocks[0].Caisson.WeightKind, 3);
  // Indexed by layer, then room: [1][1] takes the value of [1][0], since version 1000 is below
  // 3009, where thicknesses per room begin.
  EXPECT_EQ(m->Blocks[0].Caisson.FillLayerThicknesses[1][1], 1.0);  // copied from room 0
}

TEST_F(ImportFiles, ARefusedImportNamesFileAndLineAndKeepsTheOpenSet) {
  // path is what the import is given; named can be the companion it needs, so a missing WALL2.CJ2
  // is reported under its own name although WALL2.CB2 was asked for.
  struct Case {
    const char* what;
    const char* path;
    std::function<void(ImportFiles&)> damage;
    const char* named;  // the file the box names
    const char* line;
  } cases[] = {
      {"no tag line", "WALL.CJ3", [](ImportFiles& t) { t.SetLine("WALL.CJ3", 5, "#壁体構成 "); }, "WALL.CJ3", "38行目"},
      {"damaged item", "WALL.CJ3", [](ImportFiles& t) { t.SetLine("WALL.CJ3", 9, "x,10"); }, "WALL.CJ3", "9行目"},
      {"missing .CJ2", "WALL2.CB2", [](ImportFiles& t) { fs::remove(t.Path("WALL2.CJ2")); }, "WALL2.CJ2", "ファイルがありません"},
      {"empty .CJ2", "WALL2.CB2", [](ImportFiles& t) { t.WriteLines("WALL2.CJ2", {}); }, "WALL2.CJ2", "途中で終わっています"},
      {"missing .CJK", "WALLK.CBK", [](ImportFiles& t) { fs::remove(t.Path("WALLK.CJK")); }, "WALLK.CJK", "ファイルがありません"},
      {"an L-shaped slot", "WALL2.CB2", [](ImportFiles& t) { t.SetLine("WALL2.CB2", 47, "5,0,3"); }, "WALL2.CB2", "ブロックC"},
      {"cut block file", "WALL2.CB2",
       [](ImportFiles& t) {
         // Keeps the first 30 lines; the box must name the last one present, not the 31st.
         auto lines = t.Lines("WALL2.CB2");
         lines.resize(30);
         t.WriteLines("WALL2.CB2", lines);
       },
       "WALL2.CB2", "30行目"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Damage must not reach the next row: without fresh copies, the .CJ2 removed in one row would
    // go on stopping the later WALL2.CB2 rows.
    test_support::CopyFiles(fs::path(QW_TEST_DATA) / "import", dir_.path(),
                            [](const std::string& n) { return n != "README.md"; });
    c.damage(*this);
    boxes_.Reset();
    auto m = OpenSet();
    const DesignModel before = *m;
    EXPECT_FALSE(ImportWallComposition(*m, Path(c.path).string()));
    // Compares the whole model, so a partial write before the refusal is caught too.
    EXPECT_TRUE(*m == before);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    const auto& box = boxes_.Shown()[0];
    EXPECT_EQ(box.title, "Morvaneの壁体構成インポート");
    EXPECT_NE(box.text.find("[" + Path(c.named).string() + "]"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(c.line), std::string::npos) << box.text;
  }
}

}  // namespace
}  // namespace importer::testing
