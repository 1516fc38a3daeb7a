// The 3-D drawing CSV layout: header, record text, drop rules and face sets, against the
// lines typed from the layout's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_solids/csv3d.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace se = section_export;
using se::Point3;
using Lines = std::vector<std::string>;

// The records a writer puts between the 26 header lines and "END".
template <typename Write>
Lines Body(Write write, const char* line4 = se::kLineType14) {
  // The file sits in a scratch folder of its own, so a file left by another test cannot be read by
  // mistake.
  test_support::ScratchFolder dir("qw_csv3d");
  se::Csv3dFile f;
  // EXPECT, not ASSERT: gtest's ASSERT macros return without a value, which does not compile in a
  // function that returns Lines.
  EXPECT_TRUE(f.Open(dir.path() / "T.CSV", line4));
  write(f);
  EXPECT_TRUE(f.Close());
  const Lines all = test_support::ReadLines(dir.path() / "T.CSV");
  // 26 header lines plus END; a writer that drops everything gives exactly 27 and an empty result.
  EXPECT_GE(all.size(), 27u);
  EXPECT_EQ(all.back(), "END");
  return Lines(all.begin() + 26, all.end() - 1);
}

// Opening and closing with no record between them leaves the header and END alone. The line type
// passed to Open shows up as the fourth line.
TEST(Csv3d, HeaderAsStated) {
  test_support::ScratchFolder dir("qw_csv3d");
  se::Csv3dFile f;
  ASSERT_TRUE(f.Open(dir.path() / "T.CSV", se::kLineType254));
  ASSERT_TRUE(f.Close());
  const Lines expected = {
      "$$Velto,作図,1,,,,,", "*,,,,,,,", "*,,,,,,,", "LINETYPE,1,254,実線,0.13,,,",
      "LINETYPE,2,1,実線,0.13,,,", "LINETYPE,3,2,実線,0.13,,,", "LINETYPE,4,3,実線,0.13,,,",
      "LINETYPE,5,4,実線,0.13,,,", "LINETYPE,6,5,実線,0.13,,,", "LINETYPE,7,6,実線,0.13,,,",
      "TEXTTYPE,1,ＭＳ ゴシック,3.5mm,14,0,0,0", "PLANETYPE,1,1,,,,,", "PLANETYPE,2,2,,,,,",
      "PLANETYPE,3,3,,,,,", "PLANETYPE,4,4,,,,,", "PLANETYPE,5,5,,,,,",
      "PLANETYPE,6,6,,,,,,,,,,,,,,,,,,", "*,,,,,,,,,,,,,,,,,,,,", "*,,,,,,,,,,,,,,,,,,,,",
      "HEADER,一般図,3D,1,,,,,,,,,,,,,,,,,", "*,,,,,,,,,,,,,,,,,,,,",
      "SCALE,1/100,100,100,100,,,,,,,,,,,,,,,,", "LAYER,構造図,0,,,,,,,,,,,,,,,,,,",
      "BASEPOINT , 0, 0, 0", "Page , 0", "*,,,,,,,,,,,,,,,,,,,,", "END"};
  EXPECT_EQ(test_support::ReadLines(dir.path() / "T.CSV"), expected);
  // Checked on raw bytes because the line comparison shows neither the encoding nor the line end:
  // 8 bytes up to the comma, 2 for each of the two characters, 7 for the rest and CR LF make 21.
  EXPECT_EQ(test_support::ReadBytes(dir.path() / "T.CSV").substr(0, 21), "$$Velto,\x8d\xec\x90\x7d,1,,,,,\r\n");
}

TEST(Csv3d, RecordsAndDropRules) {
  const Lines got = Body([](se::Csv3dFile& f) {
    se::WriteCsvLine(f, {1500, 600, 12000}, {1500, 600, 500});
    se::WriteCsvLine(f, {0, 0, 0}, {0.00001, 0, 0});    // exactly the limit: kept
    se::WriteCsvLine(f, {0, 0, 0}, {0.000009, 0, 0});   // shorter: dropped
    se::WriteCsvTriangle(f, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});          // area 0.5
    // Half of 0.00002 x 1. A line of length 0.00001 is kept but a triangle of area 0.00001 is not,
    // so the two limits cannot share one comparison.
    se::WriteCsvTriangle(f, {0, 0, 0}, {0.00002, 0, 0}, {0, 1, 0});    // area 0.00001: dropped
    se::WriteCsvTriangle(f, {0, 0, 0}, {1, 1, 1}, {2, 2, 2});          // collinear: dropped
    se::WriteCsvTriangle(f, {5, 5, 5}, {5, 5, 5}, {5, 5, 5});          // equal: dropped
    f.Layer("底版");
    // Orient::Y writes each point as (x, z, y) with code "1", so (1, 2, 3) becomes 1,3,2. The
    // negative depth keeps its sign.
    se::WritePrismRecord(f, "P", {1, 2, 3}, {4, 5, 6}, {-7, 8, 9}, {0, 0, 0}, -10, se::Orient::Y);
    // Orient::X writes (y, z, x) with code "2": (1, 2, 3) becomes 2,3,1.
    se::WriteTrianglePrismRecord(f, "T", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, 1.25, se::Orient::X);
    se::WriteCsvPoint(f, {1250, 0, -0.5});
  });
  // Eleven calls leave seven records: one line and three triangles are dropped without a trace.
  const Lines expected = {
      "\"DRAW-LINE\",,1500,600,12000,1500,600,500,\"1\",\"0\"",
      "\"DRAW-LINE\",,0,0,0,1E-05,0,0,\"1\",\"0\"",
      "\"DRAW-POLYGON\",,0,0,0,1,0,0,0,1,0,\"1\",\"4\"",
      "LAYER,底版,,,,,,,,,,,,,,,,,,,",
      "\"DRAW-PRISM\",\"P\",1,3,2,4,6,5,-7,9,8,0,0,0,-10,\"0\",\"1\",\"1\",\"1\",\"0\"",
      "\"DRAW-TRIANGLEPRISM\",\"T\",2,3,1,5,6,4,8,9,7,1.25,\"0\",\"1\",\"2\",\"1\",\"0\"",
      "\"DRAW-POINT\",\"点\",1250,0,-0.5,\"1\",\"1\",\"0\",\"0\""};
  EXPECT_EQ(got, expected);
}

// Face sets write all their triangles in their fixed order, coinciding points or not.
TEST(Csv3d, FaceSetsInTheirOrder) {
  // Each x is the point's own number, so a record tells which points it used. All six lie on one
  // line, so every triangle has area 0 and would be lost if the face sets went through the drop
  // rule of WriteCsvTriangle.
  const Point3 p1{1, 0, 0}, p2{2, 0, 0}, p3{3, 0, 0}, p4{4, 0, 0}, p5{5, 0, 0}, p6{6, 0, 0};
  const Lines got = Body([&](se::Csv3dFile& f) {
    se::WriteCornerHaunchFaces(f, p1, p2, p3, p4, p5);
    se::WriteFivePointCsvFaces(f, "L", p1, p2, p3, p4, p5);
    se::WriteHeadbandCornerFaces(f, p1, p2, p3, p4, p5, p6);
    se::WriteHaunchFaces(f, p1, p2, p3, p4, p5, p6);
  });
  // ASSERT, since the checks below index up to got[27].
  ASSERT_EQ(got.size(), 6u + 6 + 8 + 8);
  // The x of each triangle's three points gives the point numbers.
  auto order = [](const std::string& r) {
    std::string s;
    // Skips the record name and the layer item, to the first x. Only one character is read, so
    // point numbers must stay below 10.
    size_t p = r.find(',', r.find(',') + 1) + 1;
    for (int k = 0; k < 3; ++k) {
      s += r.substr(p, 1);
      // Three commas on, past x, y and z, starts the next point: 1,0,0,2,0,0,3,0,0 gives "123".
      p = r.find(',', p);
      p = r.find(',', p + 1);
      p = r.find(',', p + 1) + 1;
    }
    return s;
  };
  // The order of the points sets which way a face is turned, so "341" and "314" are different
  // faces.
  const char* expected[] = {"123", "341", "215", "435", "145", "253",   // corner haunch
                            "123", "341", "145", "435", "215", "325",   // five-point pyramid
                            "123", "341", "156", "621", "365", "543", "326", "145",  // band wedge
                            "132", "456", "125", "154", "236", "265", "314", "346"};  // haunch
  for (int k = 0; k < 28; ++k) EXPECT_EQ(order(got[k]), expected[k]) << k;
  // Records 0, 6, 12 and 20 are the first of each set. Only the five-point set takes its layer
  // name from the caller; the others bring their own.
  EXPECT_NE(got[0].find("\"隅角部ハンチ\""), std::string::npos);
  EXPECT_NE(got[6].find("\"L\""), std::string::npos);
  EXPECT_NE(got[12].find("\"鉢巻ハンチ隅角部A\""), std::string::npos);
  EXPECT_NE(got[20].find("\"ハンチ\""), std::string::npos);
}

}  // namespace
