// Level marks, water-level symbol, dimension chains and arrow heads: record lines worked by
// hand from the stated positions (frame Y = oy - trunc(s (y - y0))).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing_test_util.h"
#include "engine_reports/drawing_primitives.h"

namespace {

using drawing_test::K;
using drawing_test::L;
using drawing_test::Y;
using engine::eng;

class LevelDrawing : public drawing_test::DrawingCase {
 protected:
  static std::vector<std::string> WaterMark(int x, int y) {
    return {L(x, y, x - 20, y - 40, 0, 2),           L(x - 20, y - 40, x + 20, y - 40, 0, 2),
            L(x + 20, y - 40, x, y, 0, 2),           L(x - 60, y + 10, x + 60, y + 10, 0, 2),
            L(x - 40, y + 20, x + 40, y + 20, 0, 2), L(x - 20, y + 30, x + 20, y + 30, 0, 2)};
  }
  // The K records with their text lines.
  static std::vector<std::string> Texts(const std::vector<std::string>& lines) {
    std::vector<std::string> texts;
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i][0] == 'K') {
        texts.push_back(lines[i]);
        texts.push_back(lines[i + 1]);
      }
    return texts;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
  void SetList(int list, std::vector<double> xs, std::vector<double> ys) {
    auto& d = eng.dimension_lists[list];
    d.count = int(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
      d.x[i] = xs[i];
      d.y[i] = ys[i];
    }
  }
};

TEST_F(LevelDrawing, WaterMarkAtAngleZero) {
  EXPECT_EQ(engine::draw_water_mark(out, 500, 300, 0.0), 0);
  const std::vector<std::string> want = {L(500, 300, 480, 260, 0, 2), L(480, 260, 520, 260, 0, 2),
                                         L(520, 260, 500, 300, 0, 2), L(440, 310, 560, 310, 0, 2),
                                         L(460, 320, 540, 320, 0, 2), L(480, 330, 520, 330, 0, 2)};
  EXPECT_EQ(Records(), want);
}

TEST(RotatePoint, TurnsScalesAndMoves) {
  // dx = 2, dy = 0: x = 10 + 2 (2 * 0.6), y = 20 + 2 (0 - 2 * 0.8)
  double x = 0.0, y = 0.0;
  engine::rotate_point(3.0, 1.0, 1.0, 1.0, 0.6, 0.8, 2.0, 10.0, 20.0, x, y);
  EXPECT_DOUBLE_EQ(x, 12.4);
  EXPECT_DOUBLE_EQ(y, 16.8);
}

// Tide H.W.L. +4.5 (Y 50, pushed to the 64 row with the jog), check point a at -3, the crown
// equal to the H.W.L. left out, the wall bottom -10 with an empty name. Names right-aligned
// to the 6 bytes of "H.W.L."; X3 = ox + 40 + 20 (6 + 10) + 120.
TEST_F(LevelDrawing, LevelScaleAlignsNamesAndPushesRows) {
  engine::tide_any[1] = 1;
  eng.tide[1].tide_name = "H.W.L.";
  eng.tide[1].tide_level = 4.5;
  eng.check_point_count = 1;
  eng.check_point[0].pos_y = -3.0;
  eng.check_point[0].pos_y_in = -2.0;  // the entered point: not chosen
  engine::crown_level_used = 4.50005;
  engine::wall_bottom_level = -10.0;
  EXPECT_EQ(engine::draw_level_scale(out, 2000, 500, 100.0, 0.0, -1, 0, 0, 0.0), 0);
  std::vector<std::string> want = {L(2000, 50, 2020, 50, 0, 2), L(2020, 50, 2040, 64, 0, 2),
                                   L(2040, 64, 2480, 64, 0, 2), K(2180, 56, 40, 0),
                                   "H.W.L.  +4.500"};
  for (const std::string& l : WaterMark(2100, 64)) want.push_back(l);
  for (const std::string& l :
       {L(2000, 800, 2480, 800, 0, 2), K(2180, 792, 40, 0), std::string("  a点   -3.000"),
        L(2000, 1500, 2480, 1500, 0, 2), K(2180, 1492, 40, 0), std::string("       -10.000")})
    want.push_back(l);
  EXPECT_EQ(Records(), want);
  // the page's bytes: CP932 (点 is 93 5F) and CR LF
  EXPECT_NE(Bytes().find("K 2180  792   40   40 0 2\r\n  a\x93\x5f   -3.000\r\n"),
            std::string::npos);
}

// Tide levels 0 and 1 both when one of them is on, 2 and 3 only when on; the R.W.L. of the
// given tide and a calculation level are water marks; rows at least 80 apart, and 95 under
// a water symbol, whose bars reach 30 below its row: the next text (60 above its row up to
// 10 above it) keeps 5 from them.
TEST_F(LevelDrawing, LevelMarkTidesCalculationLevelAndRows) {
  const char* names[4] = {"L.W.L.", "H.W.L.", "任意", "予備"};
  const double levels[4] = {0.0, 1.5, 1.0, -0.5};
  for (int t = 0; t < 4; ++t) {
    eng.tide[t].tide_name = names[t];
    eng.tide[t].tide_level = levels[t];
  }
  eng.tide[0].rwl = 0.5;
  engine::tide_any[0] = 1;  // H.W.L. is marked as well
  engine::tide_any[3] = 1;
  engine::crown_level_used = 1.5;
  engine::wall_bottom_level = -4.0;
  EXPECT_EQ(engine::draw_level_mark(out, 800, 500, 100.0, 0.0, -2, 2, -0.6, 0, 0), 0);
  const std::vector<std::string> lines = Records();
  // text at X2 - 25 m (X2 = 750), m the bytes of " name%+8.3f"; rows 350, 450 (100 under
  // the H.W.L.'s), then 500 -> 545, 550 -> 640, 560 -> 735 (each under a water symbol), 900
  const std::vector<std::string> texts = {
      K(375, 340, 50, 0), " H.W.L.  +1.500",       K(375, 440, 50, 0), " R.W.L.  +0.500",
      K(375, 535, 50, 0), " L.W.L.  +0.000",       K(425, 630, 50, 0), " 予備  -0.500",
      K(225, 725, 50, 0), " 滑動(永続)用  -0.600", K(525, 890, 50, 0), "   -4.000"};
  EXPECT_EQ(Texts(lines), texts);
  // straight leader to X3 = X2 - 25 m - 120; the jog via (ox - 25, Y) and (ox - 50, row)
  EXPECT_TRUE(Has(lines, L(800, 350, 255, 350, 0, 2)));
  EXPECT_TRUE(Has(lines, L(800, 500, 775, 500, 0, 2)));
  EXPECT_TRUE(Has(lines, L(775, 500, 750, 545, 0, 2)));
  EXPECT_TRUE(Has(lines, L(750, 545, 255, 545, 0, 2)));
  EXPECT_TRUE(Has(lines, L(800, 900, 525, 900, 0, 2)));
  // the water symbol at X3 + 85 of each water entry, none at the wall bottom
  for (const std::string& l : WaterMark(340, 350)) EXPECT_TRUE(Has(lines, l)) << l;
  for (const std::string& l : WaterMark(190, 735)) EXPECT_TRUE(Has(lines, l)) << l;
  EXPECT_EQ(Only(lines, 'L').size(), 5u * 6 + 1 + 1 + 3 + 3 + 3 + 1);

  // neither tide 0 nor 1 on: only tide 2; check point a alone (its entered level) with its
  // two trailing blanks; the crown now marked
  engine::tide_any = {0, 0, 1, 0};
  eng.check_point_count = 2;
  eng.check_point[0].pos_y_in = -1.0;
  eng.check_point[1].pos_y_in = -2.0;
  out.Close();
  out.Open(path());
  engine::draw_level_mark(out, 800, 500, 100.0, 0.0, 0, 0, 0.0, 1, -1);
  std::vector<std::string> second;
  const std::vector<std::string> records = Texts(Records());
  for (size_t i = 1; i < records.size(); i += 2) second.push_back(records[i]);
  EXPECT_EQ(second, (std::vector<std::string>{"   +1.500", " 任意  +1.000", "  a点    -1.000",
                                              "   -4.000"}));
}

TEST_F(LevelDrawing, LevelMarkNamesCheckPointsByPrefixWhenAsked) {
  eng.cond.point_notation = 1;
  eng.check_point_count = 2;
  eng.check_point[0].pos_y = -1.0;
  eng.check_point[1].pos_y = -2.0;
  engine::crown_level_used = -1.0;  // equal to check point 1's level: left out
  engine::wall_bottom_level = -2.00005;
  eng.dimension_lists[4].count = 1;  // an elevation point
  eng.dimension_lists[4].y[0] = 3.0;
  engine::draw_level_mark(out, 800, 500, 100.0, 0.0, -1, 0, 0.0, 0, -1);
  std::vector<std::string> texts;
  const std::vector<std::string> records = Texts(Records());
  for (size_t i = 1; i < records.size(); i += 2) texts.push_back(records[i]);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"   +3.000", "  Sec.1    -1.000", "  Sec.2    -2.000"}));
}

// Where a column ends: crown 0 (Y 400 at oy 500, scale 100, y0 -1), ten elevation points
// 0.1 apart (Y 410 .. 490, the first one the crown's), the wall bottom -1 (Y 500) and the
// R.W.L. -5 of tide 0 (Y 900, a water level) instead of the elevation point -5. Every row
// after the first is pushed: draw_level_mark's rows are 400 + 80 i for the 11 levels down to
// -1, then 1280 for the R.W.L., whose symbol's bars reach 30 further; draw_level_scale's
// rows 400 + 64 i, then 1104, bars at 1134. Each is the largest y the routine writes.
TEST_F(LevelDrawing, ColumnBottomTakesPushedRowsAndWaterBars) {
  engine::crown_level_used = 0.0;
  engine::wall_bottom_level = -1.0;
  std::vector<double> ys;
  for (int i = 0; i < 10; ++i) ys.push_back(-0.1 * i);
  ys.push_back(-5.0);
  SetList(4, std::vector<double>(ys.size(), 0.0), ys);
  eng.tide[0].rwl = -5.0;

  auto largest_y = [](const std::vector<std::string>& lines) {
    int y = 0;
    for (const std::string& l : lines) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (l[0] == 'L' && std::sscanf(l.c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2) == 4)
        y = std::max({y, y1, y2});
    }
    return y;
  };
  EXPECT_EQ(engine::level_mark_bottom(500, 100.0, -1.0, -2, 0, 0.0, 0, 0), 1280 + 30);
  EXPECT_EQ(engine::draw_level_mark(out, 800, 500, 100.0, -1.0, -2, 0, 0.0, 0, 0), 0);
  EXPECT_EQ(largest_y(Records()), 1310);
  // With tide -1 no R.W.L.: the elevation point -5 is marked, without a symbol.
  EXPECT_EQ(engine::level_mark_bottom(500, 100.0, -1.0, -2, 0, 0.0, 0, -1), 1280);
  EXPECT_EQ(engine::level_scale_bottom(500, 100.0, -1.0, -1, 0, 1, -5.0), 1104 + 30);
}

TEST(LinesHolding, LeaveFiftyUnitsUnderTheLowestMark) {
  EXPECT_EQ(engine::lines_holding(0), 1);
  EXPECT_EQ(engine::lines_holding(49), 1);
  EXPECT_EQ(engine::lines_holding(50), 2);
  EXPECT_EQ(engine::lines_holding(1310), 14);
  EXPECT_EQ(engine::lines_holding(2950), 31);
}

// Points at x = 0, 0.00005 and 5: the second is skipped, one piece, no overall dimension.
// Row Yd = oy - trunc(s (top - y0)) - 150 = 50; the text "5.000" (h 62) centred at 1250.
TEST_F(LevelDrawing, DimensionSkipsPointsCloserThanATenThousandth) {
  SetList(0, {5.0, 0.0, 0.00005}, {0, 0, 0});
  EXPECT_EQ(engine::draw_dimension(out, 0, 1000, 500, 100.0, 0.0, 0.0, 3.0), 0);
  const std::vector<std::string> want = {L(1000, 40, 1000, 60, 0, 2), L(1500, 40, 1500, 60, 0, 2),
                                         Y(1000, 50, 1500, 50), K(1188, 35, 50, 0), "5.000"};
  EXPECT_EQ(Records(), want);
  EXPECT_DOUBLE_EQ(eng.dimension_lists[0].x[0], 0.0);  // the list stays sorted
  EXPECT_DOUBLE_EQ(eng.dimension_lists[0].x[2], 5.0);
}

TEST_F(LevelDrawing, DimensionListsOfFewerThanTwoPointsDrawNothing) {
  SetList(1, {1.0}, {0.0});
  EXPECT_EQ(engine::draw_dimension(out, 1, 1000, 500, 100.0, 0.0, 0.0, 3.0), -1);
  EXPECT_EQ(engine::draw_dimension_v(out, 2, 1000, 500, 100.0, 0.0, 0.0, 3.0), -1);
  EXPECT_TRUE(Records().empty());
}

// Pieces of 120 units are plain lines, 122 units a dimension record (scale 80: X(4.53125) =
// 1000 + trunc(362.5)); the overall dimension 125 below the row.
TEST_F(LevelDrawing, DimensionPiecesUpTo120UnitsArePlainLines) {
  SetList(1, {0.0, 1.5, 3.0, 4.53125}, {0, 0, 0, 0});
  engine::draw_dimension(out, 1, 1000, 500, 80.0, 0.0, 0.0, 3.0);
  const std::vector<std::string> lines = Records();
  EXPECT_TRUE(Has(lines, L(1000, 650, 1120, 650, 0, 2)));
  EXPECT_TRUE(Has(lines, L(1120, 650, 1240, 650, 0, 2)));
  EXPECT_EQ(Only(lines, 'Y'),
            (std::vector<std::string>{Y(1240, 650, 1362, 650), Y(1000, 775, 1362, 775)}));
  EXPECT_EQ(lines.back(), "4.531");
}

// Three 50-unit pieces below the wall (Yd 650, rows 635 and 715): the texts "0.500" (h 62)
// at 963 on row 1, 1013 on row 2, and the third after the first row's last text, 1087 + 25.
TEST_F(LevelDrawing, CollidingDimensionTextsAlternateRows) {
  SetList(1, {0.0, 0.5, 1.0, 1.5}, {0, 0, 0, 0});
  engine::draw_dimension(out, 1, 1000, 500, 100.0, 0.0, 0.0, 3.0);
  const std::vector<std::string> want = {
      L(1000, 640, 1000, 660, 0, 2), L(1050, 640, 1050, 660, 0, 2), L(1000, 650, 1050, 650, 0, 2),
      K(963, 635, 50, 0), "0.500", L(1100, 640, 1100, 660, 0, 2), L(1050, 650, 1100, 650, 0, 2),
      K(1013, 715, 50, 0), "0.500", L(1150, 640, 1150, 660, 0, 2), L(1100, 650, 1150, 650, 0, 2),
      K(1112, 635, 50, 0), "0.500",
      // overall: row 775, text at (1075 - 62, 755)
      L(1000, 765, 1000, 785, 0, 2), L(1150, 765, 1150, 785, 0, 2), Y(1000, 775, 1150, 775),
      K(1013, 755, 50, 0), "1.500"};
  EXPECT_EQ(Records(), want);
}

// Right inner list at Xd = X(right) + 250 = 1650 (columns 1630 and 1720), sorted by level
// from the lowest: -3 (Y 800), -1 (600), 0 (500), 0.5 (450); B1 = B2 = 950 at the start.
TEST_F(LevelDrawing, VerticalChainWithUprightTexts) {
  SetList(2, {0, 0, 0, 0}, {0.0, -3.0, 0.5, -1.0});
  EXPECT_EQ(engine::draw_dimension_v(out, 2, 1000, 500, 100.0, 0.0, 0.0, 4.0), 0);
  const std::vector<std::string> want = {
      L(1640, 800, 1660, 800, 0, 2),
      // Yt = 700 + 62 below B1 - 25 = 925: column 1, B1 = 638
      L(1640, 600, 1660, 600, 0, 2), Y(1650, 800, 1650, 600), K(1630, 762, 50, 90), "2.000",
      // Yt = 550 + 62 = 612 < 613: column 1, B1 = 488
      L(1640, 500, 1660, 500, 0, 2), L(1650, 600, 1650, 500, 0, 2), K(1630, 612, 50, 90), "1.000",
      // Yt = 475 + 62 = 537, not below 463: column 2
      L(1640, 450, 1660, 450, 0, 2), L(1650, 500, 1650, 450, 0, 2), K(1720, 537, 50, 90), "0.500"};
  EXPECT_EQ(Records(), want);
  const auto& d = eng.dimension_lists[2];
  EXPECT_EQ((std::vector<double>{d.y[0], d.y[1], d.y[2], d.y[3]}),
            (std::vector<double>{-3.0, -1.0, 0.0, 0.5}));
}

TEST_F(LevelDrawing, ArrowHeadsOfTheFourDirections) {
  EXPECT_EQ(engine::draw_arrow_head(out, 100, 100, 200, 100, 2, 35, 12), 0);  // to the right
  EXPECT_EQ(engine::draw_arrow_head(out, 300, 100, 200, 100, 2, 35, 12), 0);  // to the left
  EXPECT_EQ(engine::draw_arrow_head(out, 200, 0, 200, 100, 3, 35, 12), 0);    // downward
  EXPECT_EQ(engine::draw_arrow_head(out, 200, 300, 200, 100, 3, 35, 12), 0);  // upward
  EXPECT_EQ(engine::draw_arrow_head(out, 200, 100, 200, 100, 2, 35, 12), 1);  // coincident
  EXPECT_EQ(engine::draw_arrow_head(out, 100, 50, 200, 100, 2, 35, 12), 0);   // oblique
  const std::vector<std::string> want = {L(200, 100, 165, 88, 0, 2),  L(200, 100, 165, 112, 0, 2),
                                         L(200, 100, 235, 88, 0, 2),  L(200, 100, 235, 112, 0, 2),
                                         L(200, 100, 188, 65, 0, 3),  L(200, 100, 212, 65, 0, 3),
                                         L(200, 100, 188, 135, 0, 3), L(200, 100, 212, 135, 0, 3)};
  EXPECT_EQ(Records(), want);
}

}  // namespace
