// blk_dv on the stated polygons: pieces (kind, centroid, extents) in their sorted order
// and the division lines in the order made; the counter-clockwise error; the guards.
#include <gtest/gtest.h>

#include <vector>

#include "engine_control/block_division.h"
#include "engine_test_util.h"

namespace {

using namespace engine;
using engine_test::stop_of;

// Runs blk_dv on small polygons and checks what it leaves in a BlockDivision: parallel piece and
// line arrays plus their counts. Table cases give the vertices, cut direction and expected
// results, and one loop compares them entry by entry, so order counts as much as value. The other
// tests take degenerate outlines and the stopping paths, where stop_of hands back the stop raised
// inside the call and a scripted message service records the boxes shown.
struct Piece {
  // In the table 3 marks a triangle and 4 a rectangle.
  int kind;
  // w and h are not always the bounding box. The last case's triangle (2,3), (4,0), (2,0.5) has w
  // 2.5, its vertical side, and h 2, its reach in x, so w * h / 2 still gives the area, 2.5.
  double cx, cy, w, h;
};
struct Line {
  double x1, y1, x2, y2;
};
struct DivisionCase {
  const char* name;
  std::vector<double> x, y;
  // 0 cuts vertically, 1 horizontally. The quadrilateral yields the same two pieces either way,
  // but different lines.
  int cut_dir;
  std::vector<Piece> pieces;
  std::vector<Line> lines;
};

const DivisionCase kCases[] = {
    {"rectangle, vertical cuts",
     {0, 0, 3, 3},
     {0, 2, 2, 0},
     0,
     {{4, 1.5, 1, 3, 2}},
     {{0, 2, 3, 2}, {3, 2, 3, 0}, {3, 0, 0, 0}}},
    {"rectangle, horizontal cuts",
     {0, 0, 3, 3},
     {0, 2, 2, 0},
     1,
     {{4, 1.5, 1, 3, 2}},
     {{3, 0, 3, 2}, {3, 2, 0, 2}, {0, 2, 0, 0}}},
    {"triangle, vertical cuts", {0, 0, 4}, {0, 3, 0}, 0, {{3, 4.0 / 3, 1, 4, 3}}, {}},
    {"triangle, horizontal cuts", {0, 0, 4}, {0, 3, 0}, 1, {{3, 4.0 / 3, 1, 4, 3}}, {}},
    {"quadrilateral, vertical cuts",
     {0, 0, 4, 4},
     {0, 2, 3, 0},
     0,
     {{3, 8.0 / 3, 7.0 / 3, 4, 1}, {4, 2, 1, 4, 2}},
     {{4, 3, 4, 2}, {0, 2, 4, 2}, {4, 2, 4, 0}, {4, 0, 0, 0}}},
    {"quadrilateral, horizontal cuts",
     {0, 0, 4, 4},
     {0, 2, 3, 0},
     1,
     {{3, 8.0 / 3, 7.0 / 3, 4, 1}, {4, 2, 1, 4, 2}},
     {{4, 0, 4, 2}, {4, 2, 0, 2}, {0, 2, 0, 0}}},
    {"L-shape, vertical cuts",
     {0, 0, 2, 2, 5, 5},
     {0, 4, 4, 2, 2, 0},
     0,
     {{4, 1, 2, 2, 4}, {4, 3.5, 1, 3, 2}},
     {{2, 2, 5, 2}, {5, 2, 5, 0}, {5, 0, 2, 0}, {0, 4, 2, 4}, {2, 4, 2, 0}, {2, 0, 0, 0}}},
    {"L-shape, horizontal cuts",
     {0, 0, 2, 2, 5, 5},
     {0, 4, 4, 2, 2, 0},
     1,
     {{4, 1, 3, 2, 2}, {4, 2.5, 1, 5, 2}},
     {}},
    {"quadrilateral cut at the nearer neighbour",
     {0, 0, 2, 4},
     {1, 3, 3, 0},
     0,
     {{4, 1, 2, 2, 2}, {3, 4.0 / 3, 5.0 / 6, 2, 0.5}, {3, 8.0 / 3, 7.0 / 6, 2.5, 2}},
     {{0, 3, 2, 3}, {2, 3, 2, 1}, {2, 1, 0, 1}, {2, 1, 2, 0.5}}},
};

TEST(BlockDivision, StatedPolygons) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    BlockDivision d;
    ASSERT_EQ(blk_dv(c.x.data(), c.y.data(), static_cast<int>(c.x.size()), d, c.cut_dir), 0);
    // The counts must agree before the loop indexes the expected vector; a mismatch ends the whole
    // test, later cases included.
    ASSERT_EQ(d.piece_count, static_cast<int>(c.pieces.size()));
    for (int i = 0; i < d.piece_count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(d.piece_kind[i], c.pieces[i].kind);
      EXPECT_NEAR(d.piece_cx[i], c.pieces[i].cx, 1e-12);
      EXPECT_NEAR(d.piece_cy[i], c.pieces[i].cy, 1e-12);
      EXPECT_NEAR(d.piece_w[i], c.pieces[i].w, 1e-12);
      EXPECT_NEAR(d.piece_h[i], c.pieces[i].h, 1e-12);
    }
    // Only the horizontal L-shape is skipped. The horizontal triangle also has an empty list, but
    // with a single piece it goes on and must produce zero lines.
    if (c.lines.empty() && c.cut_dir == 1 && c.pieces.size() > 1) continue;  // lines not stated
    ASSERT_EQ(d.line_count, static_cast<int>(c.lines.size()));
    for (int i = 0; i < d.line_count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(d.line_x1[i], c.lines[i].x1, 1e-12);
      EXPECT_NEAR(d.line_y1[i], c.lines[i].y1, 1e-12);
      EXPECT_NEAR(d.line_x2[i], c.lines[i].x2, 1e-12);
      EXPECT_NEAR(d.line_y2[i], c.lines[i].y2, 1e-12);
    }
  }
}

// The point (1.5, 2) lies on a straight edge and (3, 0) comes twice, so neither may open a strip
// of its own.
TEST(BlockDivision, RedundantVerticesGiveNoExtraPiece) {
  // A vertex on the top edge and a repeated corner.
  const double x[] = {0, 0, 1.5, 3, 3, 3}, y[] = {0, 2, 2, 2, 0, 0};
  BlockDivision d;
  blk_dv(x, y, 6, d, 0);
  ASSERT_EQ(d.piece_count, 1);
  EXPECT_EQ(d.piece_kind[0], kPieceRectangle);
}

TEST(BlockDivision, TinyRiseGivesNoTriangle) {
  // (a rise of exactly 0.000001 m is 0.001 mm only up to the binary representation)
  const double x[] = {0, 0, 3, 3}, y[] = {0, 2, 2.0000009, 0};
  BlockDivision d;
  blk_dv(x, y, 4, d, 0);
  ASSERT_EQ(d.piece_count, 1);
  EXPECT_EQ(d.piece_kind[0], kPieceRectangle);
}

TEST(BlockDivision, FewerThanThreeVerticesGiveNothing) {
  const double x[] = {0, 1}, y[] = {0, 1};
  BlockDivision d;
  EXPECT_EQ(blk_dv(x, y, 2, d, 0), 0);
  EXPECT_EQ(d.piece_count, 0);
  EXPECT_EQ(d.line_count, 0);
}

TEST(BlockDivision, CounterClockwiseRectangleStopsTheRun) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  // The answer is queued before the call because the box comes up inside blk_dv.
  boxes.Expect(plat::Answer::OK);
  // The table's rectangle walked the other way round.
  const double x[] = {0, 3, 3, 0}, y[] = {0, 0, 2, 2};
  BlockDivision d;
  auto stop = stop_of([&] { blk_dv(x, y, 4, d, 0); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->code, -1);
  // Set here, unlike the stops for too many pieces or lines, which leave it false.
  EXPECT_TRUE(stop->write_mode_flg);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, " ERROR:ブロック分割 ");
  EXPECT_EQ(boxes.Shown()[0].title, "error");
}

// A saw-tooth top: every tooth gives two strips of an upper triangle and a rectangle.
TEST(BlockDivision, HundredAndFirstPieceEndsTheRunWithoutModeFlag) {
  std::vector<double> x{0}, y{0};
  // 30 teeth x 2 strips x 2 pieces would make 120, past the limit of 100; 25 teeth would just fit.
  const int teeth = 30;
  for (int k = 0; k < teeth; ++k) {
    x.push_back(2.0 * k);
    y.push_back(2);
    x.push_back(2.0 * k + 1);
    y.push_back(3);
  }
  // Ends the last tooth at (60, 2) and drops to (60, 0), keeping the outline clockwise.
  x.push_back(2.0 * teeth);
  y.push_back(2);
  x.push_back(2.0 * teeth);
  y.push_back(0);
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  boxes.Expect(plat::Answer::OK);
  BlockDivision d;
  auto stop = stop_of([&] { blk_dv(x.data(), y.data(), static_cast<int>(x.size()), d, 0); });
  ASSERT_TRUE(stop);
  EXPECT_FALSE(stop->write_mode_flg);
  EXPECT_EQ(d.piece_count, 101);  // the guard sees the 101st piece, none is stored
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "分割数オーバー");
  EXPECT_EQ(boxes.Shown()[0].title, "error blk_dv");
}

// Both limits are inclusive: 100 pieces and 300 lines still pass.
TEST(BlockDivision, GuardLimits) {
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService use(boxes);
  EXPECT_EQ(check_division_count(100), 0);
  EXPECT_EQ(check_division_line_count(300), 0);
  auto lines = stop_of([] { check_division_line_count(301); });
  ASSERT_TRUE(lines);
  EXPECT_FALSE(lines->write_mode_flg);
  // A single box also proves that the two calls at the limit showed none.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "分割線数オーバー");
}

}  // namespace
