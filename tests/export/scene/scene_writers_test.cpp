// The statement writers: each statement's text as the script's layout spells it, the
// number text, the dropping of repeated points, and statements with numbers that are not
// finite left out.
#include "export_scene/scene_writers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using scene::SceneFile;
using scene::ScenePoint;

// The end shared by the extrusion statements of group A. The spelling exrudegeo is part of the
// expected text, which is compared byte for byte; the convex solid uses another variable and
// spells out its own end.
const std::string kTail = ");  BlockA.add(exrudegeo);";

// Beyond fifteen digits the text is rounded, which makes 0.1 + 0.2 read 0.3 and sixteen digits end
// in ...346E+15. Negative zero loses its sign, and the exponent has at least two digits.
TEST(SceneNumberText, GeneralFormOfFifteenDigits) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {0.8, "0.8"},
      {1.0, "1"},
      {10.25, "10.25"},
      {-0.5, "-0.5"},
      {30, "30"},
      {0.00001, "1E-05"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {-12.6, "-12.6"},
  };
  for (const Case& c : cases) EXPECT_EQ(scene::SceneNumber(c.v), c.text) << c.v;
}

TEST(SceneWriters, StatementsAsTheLayoutSpellsThem) {
  // a to d are a 2 by 3 rectangle in the plane z = -5; e lies above its middle at z = -4.
  const ScenePoint a{0, 0, -5}, b{2, 0, -5}, c{2, 3, -5}, d{0, 3, -5}, e{1, 1.5, -4};
  struct Case {
    const char* what;
    std::function<void(SceneFile&)> write;
    std::vector<std::string> lines;
  } cases[] = {
      {"the example rectangle",
       [&](SceneFile& f) {
         scene::WriteExtrude4x(f, a, b, c, d, 1.5, 0, 192, 192, 192, 0, 0.8, "A");
       },
       {"  var exrudegeo = Set_Extrude4x(0,0,-5,2,0,-5,2,3,-5,0,3,-5,1.5,0,192,192,192,0,0.8" +
        kTail}},
      {"three points, along x, negative depth",
       [&](SceneFile& f) { scene::WriteExtrude3x(f, a, b, c, -0.00001, 2, 1, 2, 3, 1, 1.0, "A"); },
       {"  var exrudegeo = Set_Extrude3x(0,0,-5,2,0,-5,2,3,-5,-1E-05,2,1,2,3,1,1" + kTail}},
      {"a large coordinate",
       [&](SceneFile& f) {
         scene::WriteExtrude3x(f, {1234567890123456.0, 0, 0}, b, c, 1, 1, 0, 0, 0, 0, 0.8, "A");
       },
       {"  var exrudegeo = Set_Extrude3x(1.23456789012346E+15,0,0,2,0,-5,2,3,-5,1,1,0,0,0,0,0.8" +
        kTail}},
      {"group of block T's fill",
       [&](SceneFile& f) { scene::WriteBlockGroup(f, "T2"); },
       {"", "", "  // グループ作成", "  const BlockT2 = new THREE.Group();",
        "  scene.add(BlockT2);", ""}},
      {"polygon: a repeat dropped, the closing point kept",
       [&](SceneFile& f) {
         // Six points go in and five come out. The second b equals the point before it and is
         // dropped. The point next to c differs from it only in the last bits, so it stays
         // although both print as -5: points are compared as numbers, not as text. The closing a
         // repeats the first point but not its neighbour, so it stays too.
         scene::WriteExtrudeXx(f, {a, b, b, c, {2, 3, -5.000000000000001}, a}, 10.25, 1, 244, 176,
                               132, 1, 0.8, "A");
       },
       {"  px[0] = 0;    py[0] = 0;    pz[0] = -5;", "  px[1] = 2;    py[1] = 0;    pz[1] = -5;",
        "  px[2] = 2;    py[2] = 3;    pz[2] = -5;", "  px[3] = 2;    py[3] = 3;    pz[3] = -5;",
        "  px[4] = 0;    py[4] = 0;    pz[4] = -5;", "  np = 5;",
        "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,10.25,1,244,176,132,1,0.8" + kTail, ""}},
      {"polygon of one point",
       [&](SceneFile& f) { scene::WriteExtrudeXx(f, {e}, 1, 0, 1, 1, 1, 0, 1, "A"); },
       {"  px[0] = 1;    py[0] = 1.5;    pz[0] = -4;", "  np = 1;",
        "  var exrudegeo = Set_ExtrudeXx( np , px,py,pz ,1,0,1,1,1,0,1" + kTail, ""}},
      {"polygon of no point",
       [&](SceneFile& f) { scene::WriteExtrudeXx(f, {}, 1, 0, 1, 1, 1, 0, 1, "A"); },
       {}},
      {"convex solid keeps repeats",
       [&](SceneFile& f) {
         // Unlike the polygon writer, this one writes the doubled a twice, so np is 3.
         scene::WriteConvexGeo(f, {a, a, e}, 221, 221, 221, 0, 1.0, "B2");
       },
       {"  px[0] = 0;    py[0] = 0;    pz[0] = -5;", "  px[1] = 0;    py[1] = 0;    pz[1] = -5;",
        "  px[2] = 1;    py[2] = 1.5;    pz[2] = -4;", "  np = 3;",
        "  var convexgeo = Set_ConvexGeo( np , px,py,pz ,221,221,221,0,1);  "
        "BlockB2.add(convexgeo);",
        ""}},
  };
  for (const Case& c : cases) {
    SceneFile f;
    c.write(f);
    std::string expected;
    // The table leaves out the line ends; CR LF is added here to each line, including the empty
    // ones. A case without lines expects no text at all, not even np = 0.
    for (const std::string& l : c.lines) expected += l + "\r\n";
    EXPECT_EQ(f.Text(), expected) << c.what;
  }
}

// The three face orders: the corner numbers of each triangle, read back from the text.
TEST(SceneWriters, FaceOrders) {
  // Corner k lies at x = k with y and z zero, so the first digit of a corner's coordinates names
  // it. This holds only up to corner 9, because one character is read for each.
  std::vector<ScenePoint> p;
  for (int k = 1; k <= 6; ++k) p.push_back({static_cast<double>(k), 0, 0});
  auto faces = [](const SceneFile& f) {
    std::string order;
    std::size_t at = 0;
    while ((at = f.Text().find("Set_Polygon(", at)) != std::string::npos) {
      // 12 is the length of "Set_Polygon(", which puts at on the first corner's x.
      at += 12;
      for (int k = 0; k < 3; ++k) {
        order += f.Text()[at];
        // Steps over the commas after x, y and z to reach the next corner's x.
        at = f.Text().find(',', f.Text().find(',', f.Text().find(',', at) + 1) + 1) + 1;
      }
      order += ' ';
    }
    return order;
  };
  SceneFile pyramid, five, six;
  scene::WritePyramidFaces(pyramid, p[0], p[1], p[2], p[3], p[4], 192, 192, 192, 0, 0.8, "A");
  scene::WriteFivePointFaces(five, p[0], p[1], p[2], p[3], p[4], 192, 192, 192, 0, 0.8, "A");
  scene::WriteSixPointFaces(six, p[0], p[1], p[2], p[3], p[4], p[5], 192, 192, 192, 0, 0.8, "A");
  // The pyramid and five-point writers give the same six triangles with the same turning, but in
  // another order; 253 and 325 are one face started at different corners. In all three lists each
  // edge is met once in each direction, as 12 in 123 and 21 in 215, so the faces close. Swapping
  // two digits of a triangle would turn that face inside out.
  EXPECT_EQ(faces(pyramid), "123 341 215 435 145 253 ");
  EXPECT_EQ(faces(five), "123 341 145 435 215 325 ");
  EXPECT_EQ(faces(six), "123 341 156 621 365 543 326 145 ");
  // The order check reads only the x values, so one whole statement is compared here for its
  // colour, opacity and group.
  EXPECT_NE(
      pyramid.Text().find("  var exrudegeo = Set_Polygon(1,0,0,2,0,0,3,0,0,192,192,192,0,0.8);  "
                          "BlockA.add(exrudegeo);\r\n"),
      std::string::npos);
}

// The second argument only decides whether a 2 follows the letter: 5 gives C2, not C5.
TEST(SceneWriters, GroupLetters) {
  EXPECT_EQ(scene::BlockGroupLetter(0, 0), "A");
  EXPECT_EQ(scene::BlockGroupLetter(19, 0), "T");
  EXPECT_EQ(scene::BlockGroupLetter(19, 1), "T2");
  EXPECT_EQ(scene::BlockGroupLetter(2, 5), "C2");
}

// "Inf" or "NaN" in a statement would stop the whole page: the statement is left out and
// its block remembered; the statements around it stay.
TEST(SceneWriters, NonFiniteNumbersLeaveTheStatementOut) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ScenePoint a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};
  SceneFile f;
  // The losses below are booked to the block set here, so the call must come before the writers.
  f.SetBlock(4);
  scene::WriteExtrude4x(f, a, b, c, d, inf, 0, 1, 1, 1, 0, 0.8, "E");
  scene::WriteExtrude3x(f, a, b, {nan, 0, 0}, 1, 0, 1, 1, 1, 0, 0.8, "E");
  scene::WritePyramidFaces(f, a, b, c, d, {0, 0, -inf}, 1, 1, 1, 0, 0.8, "E");
  // The points are all finite here; the opacity alone is enough to drop the faces.
  scene::WriteFivePointFaces(f, a, b, c, d, a, 1, 1, 1, 0, nan, "E");
  scene::WriteSixPointFaces(f, a, b, c, d, a, {inf, 0, 0}, 1, 1, 1, 0, 0.8, "E");
  scene::WriteExtrudeXx(f, {a, b, {0, nan, 0}}, 1, 0, 1, 1, 1, 0, 0.8, "E");
  scene::WriteConvexGeo(f, {a, b, c, {0, 0, inf}}, 1, 1, 1, 0, 0.8, "E");
  // Nothing may remain of a refused statement, which covers the px lines before a polygon and the
  // finite triangles of a face set. One bad corner drops the whole set.
  EXPECT_EQ(f.Text(), "");
  f.SetBlock(1);
  scene::WriteExtrude4x(f, a, b, c, d, 1, 0, 1, 1, 1, 0, 0.8, "B");
  // Block 1 has already written a good statement; it still counts as a block with a loss, and the
  // good statement stays.
  scene::WriteExtrude4x(f, a, b, c, d, -inf, 0, 1, 1, 1, 0, 0.8, "B");
  // Block 4 lost seven statements before block 1 lost one, yet each appears once and in ascending
  // order.
  EXPECT_EQ(f.LostBlocks(), (std::vector<int>{1, 4}));
  EXPECT_EQ(f.Text().find("Inf"), std::string::npos);
  EXPECT_NE(f.Text().find("Set_Extrude4x"), std::string::npos);
}

TEST(SceneWriters, NameCommentsStayOneLineOfCp932) {
  SceneFile f;
  f.NameComment("上部工");
  f.NameComment("");
  // CR and LF become a space each, which keeps the rest of the name from running on as script. The
  // two characters that CP932 lacks become one question mark each, however many bytes they take in
  // UTF-8.
  f.NameComment("a\r\nb\u00e9\U0001F600c");
  EXPECT_EQ(f.Text(), "  //  上部工\r\n  //  \r\n  //  a  b??c\r\n");
}

TEST(SceneGroupList, HoldsFortyOneNames) {
  scene::SceneGroupList list;
  // Equal names are not merged by Add: 41 times "A" fills the list, and the next name is refused
  // without changing the count.
  for (int k = 0; k < 41; ++k) EXPECT_TRUE(list.Add("A"));
  EXPECT_FALSE(list.Add("B"));
  EXPECT_EQ(list.Count(), 41);
}

}  // namespace
