// Data-set services: bearing-capacity factors and the shipped table, shape files and
// the shape catalogue, the file-name check.
#include <gtest/gtest.h>

#include "model/testing/rich_model.h"
#include "model_test_support.h"

using namespace model;
using namespace model_test;

namespace {

// The expected values are the rounded ones, Nq to one decimal and Ng to two. With a tolerance of
// 1e-9, a CalcSjKeisu that returned unrounded factors would fail here.
TEST(SjKeisu, FormulaValuesAt30And45Degrees) {
  auto m = std::make_unique<DesignModel>();
  InitAllData(*m);
  double ng = 0, nq = 0;
  CalcSjKeisu(*m, 30, ng, nq);
  EXPECT_NEAR(nq, 18.4, 1e-9);
  EXPECT_NEAR(ng, 15.67, 1e-9);
  CalcSjKeisu(*m, 45, ng, nq);  // capped at 40 degrees
  EXPECT_NEAR(nq, 64.2, 1e-9);
  EXPECT_NEAR(ng, 93.69, 1e-9);
}

TEST(SjKeisu, ShippedTable) {
  auto m = std::make_unique<DesignModel>();
  InitAllData(*m);
  m->ProgramFolder = std::string(QW_SOURCE_DIR) + "/data";
  // The table holds the formula values of every whole degree below 40.
  for (int phi = 0; phi < 40; ++phi) {
    // The lookup results start at -1, so a GetSjKeisu that leaves them unset cannot pass.
    double ng = -1, nq = -1, cng = 0, cnq = 0;
    // The half degree shows that the lookup drops the fraction instead of interpolating: 30.5 must
    // give the formula values of 30, which are 15.67 and 18.4.
    GetSjKeisu(*m, phi + 0.5, ng, nq);
    CalcSjKeisu(*m, phi, cng, cnq);
    EXPECT_NEAR(ng, cng, 1e-9) << phi;
    EXPECT_NEAR(nq, cnq, 1e-9) << phi;
  }
  struct Case {
    double phi, ng, nq;
  };
  // 39.9 still takes the row of 39. From 40 up the table gives 114 and 80, not the formula's 93.69
  // and 64.2, which is why the loop above stops at 39. A negative angle gives zeros.
  const Case cases[] = {{39.9, 77.33, 55.96}, {40, 114, 80}, {45, 114, 80}, {-1, 0, 0}};
  for (const Case& c : cases) {
    double ng = -1, nq = -1;
    GetSjKeisu(*m, c.phi, ng, nq);
    EXPECT_NEAR(ng, c.ng, 1e-9) << c.phi;
    EXPECT_NEAR(nq, c.nq, 1e-9) << c.phi;
  }
  // When the table cannot be opened, both outputs are set to 0 instead of keeping the caller's -1,
  // and no message box or exception is expected.
  m->ProgramFolder = "/nonexistent";
  double ng = -1, nq = -1;
  GetSjKeisu(*m, 30, ng, nq);
  EXPECT_EQ(ng, 0);
  EXPECT_EQ(nq, 0);
}

// CheckFileName returns true when the name holds a forbidden character, so true means the name
// must be refused.
TEST(CheckFileNameTest, ForbiddenCharacters) {
  EXPECT_TRUE(CheckFileName("a/b"));
  EXPECT_TRUE(CheckFileName("abc|"));
  for (const char* bad : {"a\\b", "c:", "*", "?", "\"", "<", ">"})
    EXPECT_TRUE(CheckFileName(bad)) << bad;
  EXPECT_FALSE(CheckFileName("Tide.2+A"));
  EXPECT_FALSE(CheckFileName("任意潮位Ａ"));
}

// The stated version-2 shape file.
const std::vector<std::string> kShapeA1 = {"#直立消波ブロック2",
                                           "A-1,,",
                                           "kind A",
                                           "3.0,2.0,1.5,7.2,1.4,0.9",
                                           "1",
                                           "2.0,0.0,7.2",
                                           "4",
                                           "0,0",
                                           "3,0",
                                           "3,2",
                                           "0,2",
                                           "4",
                                           "1,2,0",
                                           "2,3,0",
                                           "3,4,0",
                                           "4,1,1",
                                           "1,1.3"};

// Points the model at a "shapes" subfolder through SHDTPATH. That file has to be written before
// ShapeFolderLoad runs, because the load reads the folder from it, and its line ends in a slash.
class ShapeFiles : public ModelFolder {
 protected:
  void SetUp() override {
    ModelFolder::SetUp();
    fs::create_directories(dir_ / "shapes");
    WriteLines(dir_ / "SHDTPATH", {(dir_ / "shapes").string() + "/"});
    m_ = NewModel();
    ShapeFolderLoad(*m_);
  }
  // Writing the same file name again replaces the earlier content, so a test can reuse one name
  // for many variants.
  void Shape(const std::string& file, const std::vector<std::string>& lines) {
    WriteLines(dir_ / "shapes" / file, lines);
  }
  std::unique_ptr<DesignModel> m_;
};

TEST_F(ShapeFiles, ReadsTheStatedFile) {
  Shape("A-1.CSV", kShapeA1);
  ShoBlkShape s;
  ASSERT_TRUE(ShoBlkShapeRead(*m_, s, "A-1"));
  EXPECT_EQ(s.Name, "A-1");
  EXPECT_EQ(s.Kind, "kind A");
  EXPECT_EQ(s.Width, 3.0);
  EXPECT_EQ(s.Height, 2.0);
  EXPECT_EQ(s.Length, 1.5);
  EXPECT_EQ(s.Volume, 7.2);
  EXPECT_EQ(s.CentroidX, 1.4);
  EXPECT_EQ(s.CentroidY, 0.9);
  EXPECT_EQ(s.LayerCount, 1);
  // The first three numbers come from the layer's own line, "2.0,0.0,7.2". The fourth, 1.3, comes
  // from the trailing line "1,1.3", whose first item is LayerSwitch.
  EXPECT_EQ(s.LayerRows[0], (std::array<double, 4>{2.0, 0.0, 7.2, 1.3}));
  EXPECT_EQ(s.LayerSwitch, 1);
  ASSERT_EQ(s.PointCount, 4);
  // Points and edges are stored from index 1, unlike LayerRows, which starts at 0. Index 3 is
  // therefore the third point, "3,2", and index 0 stays 0.
  EXPECT_EQ(s.PointXs[3], 3);
  EXPECT_EQ(s.PointYs[3], 2);
  EXPECT_EQ(s.PointXs[0], 0);
  ASSERT_EQ(s.EdgeCount, 4);
  // The fourth edge line, "4,1,1", holds start point, end point and style; this edge closes the
  // outline back to point 1.
  EXPECT_EQ(s.EdgeStarts[4], 4);
  EXPECT_EQ(s.EdgeEnds[4], 1);
  EXPECT_EQ(s.EdgeStyles[4], 1);
  EXPECT_EQ(s.EdgeStyles[1], 0);
  // Found whatever the letter case of the file name.
  fs::rename(dir_ / "shapes" / "A-1.CSV", dir_ / "shapes" / "a-1.csv");
  EXPECT_TRUE(ShoBlkShapeRead(*m_, s, "A-1"));
}

TEST_F(ShapeFiles, VersionsBoundsAndRejections) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool reads;
  };
  // Builds a variant of kShapeA1. Edits use zero-based line indices of the full file and are
  // applied before the cut; drop_from is the number of lines kept, so 16 removes just the trailing
  // "1,1.3".
  auto with = [](std::initializer_list<std::pair<int, const char*>> edits, int drop_from = -1) {
    auto lines = kShapeA1;
    for (auto [i, text] : edits) lines[i] = text;
    if (drop_from >= 0) lines.resize(drop_from);
    return lines;
  };
  std::vector<std::string> v0 =
      with({{0, "#直立消波ブロック"}, {12, "1,2"}, {13, "2,3"}, {14, "3,4"}, {15, "4,1"}}, 16);
  std::vector<std::string> v1_three_lines = with(
      {{0, "#直立消波ブロック1"}, {4, "2"}, {12, "1,2"}, {13, "2,3"}, {14, "3,4"}, {15, "4,1"}},
      16);
  // The second layer row matches the count "2" set at index 4. It goes in after the edits, since
  // it moves every later line down by one.
  v1_three_lines.insert(v1_three_lines.begin() + 6, "3.0,0.0,7.2");
  // The same free items as on a single trailing line: the switch 1, then one value for each of the
  // two layers.
  for (const char* l : {"1", "0.52", "0.61"}) v1_three_lines.push_back(l);
  const Case cases[] = {
      {"without the trailing block", with({}, 16), false},
      {"version 0 ends after its edges", v0, true},
      {"version 1, free items on three lines", v1_three_lines, true},
      {"blank before the version", with({{0, "#直立消波ブロック 2"}}), true},
      {"comma before the version: version 0, edges need two items",
       with({{0, "#直立消波ブロック,2"}}, 16), true},
      {"full-width number sign", with({{0, "＃直立消波ブロック2"}}), false},
      {"five numbers", with({{3, "3.0,2.0,1.5,7.2,1.4"}}), false},
      // Val reads "3D1000" as infinity: no number of a shape.
      {"a point beyond the double range", with({{8, "3D1000,0"}}), false},
      {"a dimension beyond the double range", with({{3, "3.0,2.0,1E+999,7.2,1.4,0.9"}}), false},
      {"eight numbers", with({{3, "3.0,2.0,1.5,7.2,1.4,0.9,5,6"}}), true},
      {"empty count line", with({{4, ""}}), false},
      {"edge to a point the shape lacks", with({{15, "4,5,1"}}), false},
      {"empty name line", with({{1, ""}}), true},
  };
  for (const Case& c : cases) {
    Shape("T.CSV", c.lines);
    ShoBlkShape s;
    EXPECT_EQ(ShoBlkShapeRead(*m_, s, "T"), c.reads) << c.what;
  }
  Shape("T.CSV", v1_three_lines);
  ShoBlkShape s;
  ASSERT_TRUE(ShoBlkShapeRead(*m_, s, "T"));
  EXPECT_EQ(s.LayerSwitch, 1);
  EXPECT_EQ(s.LayerRows[0][3], 0.52);
  EXPECT_EQ(s.LayerRows[1][3], 0.61);
  // Point numbers of edges round half to even.
  Shape("T.CSV", with({{12, "1.5,2.5,0"}, {13, "3.5,3,0"}}));
  // The first edge, "1.5,2.5,0", becomes 2 to 2, and the 3.5 of the second becomes 4.
  ASSERT_TRUE(ShoBlkShapeRead(*m_, s, "T"));
  EXPECT_EQ(s.EdgeStarts[1], 2);
  EXPECT_EQ(s.EdgeEnds[1], 2);
  EXPECT_EQ(s.EdgeStarts[2], 4);
  Shape("T.CSV", v0);
  ASSERT_TRUE(ShoBlkShapeRead(*m_, s, "T"));
  // The shape is reused from the previous read, where this style and LayerSwitch were both 1. A
  // version 0 file has neither, so reading it must reset them to 0.
  EXPECT_EQ(s.EdgeStyles[4], 0);
  EXPECT_EQ(s.LayerSwitch, 0);

  // Tables at their limit and one past it: 51 layer rows, 100 points.
  for (int rows : {51, 52}) {
    // The count, the layer rows and the trailing values are all rebuilt to agree, so with 52 rows
    // the table limit is the only reason to refuse the file.
    std::vector<std::string> lines(kShapeA1.begin(), kShapeA1.begin() + 4);
    lines.push_back(std::to_string(rows));
    for (int r = 0; r < rows; ++r) lines.push_back("1,0,1");
    lines.insert(lines.end(), kShapeA1.begin() + 6, kShapeA1.begin() + 16);
    lines.push_back("1");
    for (int r = 0; r < rows; ++r) lines.push_back("0.5");
    Shape("T.CSV", lines);
    EXPECT_EQ(ShoBlkShapeRead(*m_, s, "T"), rows == 51) << rows << " layer rows";
  }
  for (int points : {100, 101}) {
    std::vector<std::string> lines(kShapeA1.begin(), kShapeA1.begin() + 6);
    lines.push_back(std::to_string(points));
    for (int p = 0; p < points; ++p) lines.push_back("1,1");
    // The edges still refer to points 1 to 4, which exist in both variants, so only the point
    // count decides the result.
    lines.insert(lines.end(), kShapeA1.begin() + 11, kShapeA1.end());
    Shape("T.CSV", lines);
    EXPECT_EQ(ShoBlkShapeRead(*m_, s, "T"), points == 100) << points << " points";
  }
}

TEST_F(ShapeFiles, CatalogueAddAndDelete) {
  Shape("A-1.CSV", kShapeA1);
  auto near = kShapeA1;
  near[8] = "3.00005,0";  // within 0.0001: the same shape
  Shape("A-1B.CSV", near);
  auto other = kShapeA1;
  // B-2 and C-3 differ from A-1 in nothing but the name line, yet each gets its own catalogue
  // entry below: equal geometry alone does not make two shapes the same.
  other[1] = "B-2";
  Shape("B-2.CSV", other);
  auto third = kShapeA1;
  third[1] = "C-3";
  Shape("C-3.CSV", third);

  // The result is the index of the catalogue entry, whether new or already present, and -1 when
  // nothing could be added.
  EXPECT_EQ(AddShoBlkShape(*m_, "A-1"), 0);
  EXPECT_EQ(m_->CurrentShoBlkShape.Name, "A-1");
  EXPECT_EQ(AddShoBlkShape(*m_, "A-1"), 0);
  EXPECT_EQ(AddShoBlkShape(*m_, "A-1B"), 0);
  EXPECT_EQ(m_->ShoBlkShapeCount, 1);
  EXPECT_EQ(AddShoBlkShape(*m_, "B-2"), 1);
  EXPECT_EQ(AddShoBlkShape(*m_, "C-3"), 2);
  EXPECT_EQ(AddShoBlkShape(*m_, "missing"), -1);
  EXPECT_EQ(m_->ShoBlkShapeCount, 3);

  // Blocks use entries 0 and 2.
  m_->Blocks[4].TypeCode = kBlockShape;
  m_->Blocks[4].ShapeBlock.CatalogueIndex = 0;
  m_->Blocks[9].TypeCode = kBlockShape;
  m_->Blocks[9].ShapeBlock.CatalogueIndex = 2;
  DeleteShoBlkShape(*m_, 0);  // in use: nothing changes
  EXPECT_EQ(m_->ShoBlkShapeCount, 3);
  // An entry counts as used only while a block has the shape type. Block 4 still holds index 0,
  // but no longer protects that entry.
  m_->Blocks[4].TypeCode = kBlockEmpty;
  DeleteShoBlkShape(*m_, 0);
  EXPECT_EQ(m_->ShoBlkShapeCount, 2);
  EXPECT_EQ(m_->ShoBlkShapes[0].Name, "B-2");
  EXPECT_EQ(m_->ShoBlkShapes[1].Name, "C-3");
  // Deleting entry 0 moves the later entries down, so block 9's index must drop from 2 to 1 to
  // keep pointing at C-3.
  EXPECT_EQ(m_->Blocks[9].ShapeBlock.CatalogueIndex, 1);
  DeleteShoBlkShape(*m_, 5);  // beyond the catalogue: ignored
  EXPECT_EQ(m_->ShoBlkShapeCount, 2);

  // A full catalogue takes no further distinct shape.
  m_->ShoBlkShapeCount = kShoBlkShapeSlots;
  // The made-up names keep A-1 from matching an existing entry, which would return its index even
  // in a full catalogue.
  for (int e = 0; e < kShoBlkShapeSlots; ++e) m_->ShoBlkShapes[e].Name = std::string("X").append(std::to_string(e));
  EXPECT_EQ(AddShoBlkShape(*m_, "A-1"), -1);
  EXPECT_EQ(m_->ShoBlkShapeCount, kShoBlkShapeSlots);
}

// With no SHDTPATH the program folder is used with a slash added; a path given in the file is
// taken as it stands and replaces the fallback.
TEST_F(ModelFolder, ShapeFolderFallsBackToTheProgramFolder) {
  auto m = NewModel();
  ShapeFolderLoad(*m);
  EXPECT_EQ(m->ShapeFolder, dir_.string() + "/");
  WriteLines(dir_ / "SHDTPATH", {"/srv/shapes/"});
  ShapeFolderLoad(*m);
  EXPECT_EQ(m->ShapeFolder, "/srv/shapes/");
}

TEST_F(ModelFolder, BlockResetLeavesOtherSlotsAndNumbers) {
  auto m = fixtures::MakeRichModel();
  // The copy must be taken before InitBlock, as it is the reference for the comparison at the end.
  auto before = std::make_unique<DesignModel>(*m);
  InitBlock(*m, 2);
  EXPECT_EQ(m->Blocks[2].TypeCode, kBlockEmpty);
  EXPECT_EQ(m->Blocks[2].Polygon.WeightKind, -1);
  EXPECT_EQ(m->Blocks[2].Polygon.WeightLength, 1.0);
  EXPECT_EQ(m->Blocks[2].Polygon.PointXs[1], 0);  // cleared to 0, not 9999
  EXPECT_EQ(m->Blocks[2].LBlock.CounterfortCount, 1);
  // Putting the old slot back cancels the one permitted change, so any remaining difference
  // between the models is something InitBlock should have left alone.
  m->Blocks[2] = before->Blocks[2];
  EXPECT_TRUE(*m == *before) << "only the slot changes; BlockCount and BlockNos stay";
}

}  // namespace
