// The foundation drawings of the bearing page and the N-value chart, against the closed
// forms of their point tables, scales and mappings.
#include <cmath>
#include <sstream>

#include "bearing_page_fixture.h"
#include "test_support/drawing_reading.h"

namespace {

using bearing_test::BearingPageTest;
using bearing_test::count;
using bearing_test::deg;
using bearing_test::find;
using bearing_test::hand_reaction;
using bearing_test::Lines;
using bearing_test::slice;
using engine::bearing_sketch;
using engine::eng;

int tr(double v) { return static_cast<int>(std::trunc(v)); }

std::vector<int> numbers(const std::string& record) {
  std::istringstream in(record.substr(1));
  std::vector<int> v;
  int n = 0;
  while (in >> n) v.push_back(n);
  return v;
}

// Records of one letter, as numbers.
std::vector<std::vector<int>> records(const Lines& pza, char letter) {
  std::vector<std::vector<int>> out;
  for (std::size_t i = 0; i < pza.size(); ++i) {
    if (pza[i].empty() || pza[i][0] != letter || pza[i].size() < 2 || pza[i][1] != ' ') continue;
    if (i > 0 && !pza[i - 1].empty() && pza[i - 1][0] == 'K') continue;  // a text line
    out.push_back(numbers(pza[i]));
  }
  return out;
}

// The text record before the given text line.
std::vector<int> text_at(const Lines& pza, const std::string& text) {
  const auto at = find(pza, text);
  if (at < 1) return {};
  return numbers(pza[at - 1]);
}

// The hand case's first spread: B' = 10 + 2 (tan 38.5° + tan 21.5°) = 12.379 through the
// 2 m rubble, p' = 278.503 / 84.626.
engine::LoadSpread first_spread() {
  engine::LoadSpread ls;
  ls.b_spread = 12.379, ls.p1s = 278.503, ls.p2s = 84.626;
  ls.base_level = 0.0, ls.first_bottom = -2.0, ls.second_bottom = -2.0;
  return ls;
}

class BearingDrawingTest : public BearingPageTest {
 protected:
  Lines draw(const engine::BaseReaction& r, const engine::SectionLevels& lv,
             const engine::LoadSpread& a = {}, const engine::LoadSpread& b = {},
             const engine::FiniteMoundLoad& fm = {}) {
    write([&](engine::PageWriter&, engine::DrawingWriter& d) {
      engine::jib_pzk(d, 5, 1, 0, 0, r, lv, fm, a, b);
    });
    return pza;
  }
};

TEST_F(BearingDrawingTest, LayeredLayoutOfTheHandCase) {
  engine::SectionLevels lv;
  lv.ds1 = 2.0;
  const Lines d = draw(hand_reaction(), lv, first_spread());
  // Points: wall box 3 m high (B ≥ 3), the spread's corners at -2 tan 38.5° and + B'.
  const double k = 320.0 / 2.0 / 0.7;
  const double x10 = -2.0 * std::tan(deg(38.5)), x11 = x10 + 12.379;
  const double y13 = -2.0 - 278.503 / k, y12 = -2.0 - 84.626 / k;
  ASSERT_EQ(bearing_sketch.count, 14);
  EXPECT_DOUBLE_EQ(bearing_sketch.k, k);
  EXPECT_DOUBLE_EQ(bearing_sketch.p[9].y, -1.4);  // p1 drawn 320 / k = 1.4 m deep
  EXPECT_DOUBLE_EQ(bearing_sketch.p[13].y, y13);
  // Scale: 2500 over the larger range (x: x10..x11; y: y13..3).
  const double s = 2500.0 / std::max(x11 - x10, 3.0 - y13);
  EXPECT_DOUBLE_EQ(bearing_sketch.scale, s);
  const int H = tr((3.0 - y13) * s);
  auto X = [&](double x) { return 600 + tr((x - x10) * s); };
  auto Y = [&](double y) { return H + 200 - tr((y - y13) * s); };
  const double y9 = bearing_sketch.p[9].y;
  EXPECT_EQ(d[0], "JIB05A0.PZK");
  EXPECT_EQ(d[1], "46 " + std::to_string(H / 100 + 5));
  // Wall box 0-1, 1-3, 2-0, then the reaction 6-7, 7-8, 8-9, 9-6.
  const auto L = records(d, 'L');
  ASSERT_GE(L.size(), 7u);
  EXPECT_EQ(L[0], (std::vector<int>{X(10.0), Y(0.0), X(0.0), Y(0.0), 0, 2}));
  EXPECT_EQ(L[1], (std::vector<int>{X(0.0), Y(0.0), X(0.0), Y(3.0), 0, 2}));
  EXPECT_EQ(L[4], (std::vector<int>{X(10.0), Y(0.0), X(10.0), Y(-80.0 / k), 0, 2}));
  // p1's place beside the reaction's left end (X0 - 5, Y9 + 25) has the spread's side 6-10
  // through it: the value moves up along itself, in steps of 25, to the first foot above
  // that line where the label's right edge (a unit beyond X0 - 5) meets it.
  const double slope = double(Y(-2.0) - Y(0.0)) / (X(0.0) - X(x10));
  int foot = Y(y9) + 25;
  while (foot + 1 >= Y(0.0) + 4 * slope) foot -= 25;
  EXPECT_LT(foot, Y(y9) + 25);
  EXPECT_EQ(text_at(d, "p\\D1=320.000 kN/m\\U2"),
            (std::vector<int>{X(0.0) - 5, foot, 50, 50, 90, 2}));
  EXPECT_EQ(text_at(d, "p\\D2'=84.626 kN/m\\U2"),
            (std::vector<int>{X(x11) + 55, Y(y12) + 25, 50, 50, 90, 2}));
  // Rows above the base line: x (centred, it fits), e, b; the x text measures x''.
  const int yb = Y(0.0);
  EXPECT_EQ(text_at(d, "e=1.000m"), (std::vector<int>{(X(4.0) + X(5.0)) / 2 - 50 * 8 / 4,
                                                      yb - 133 - 5, 50, 50, 0, 2}));
  EXPECT_EQ(text_at(d, "x=4.000m"),
            (std::vector<int>{(X(0.0) + X(4.0) - 25 * 8) / 2, yb - 33 - 5, 50, 50, 0, 2}));
  EXPECT_EQ(text_at(d, "b=10.000m")[1], yb - 233 - 5);
  // Level marks 100 right of the spread's right end, at the base and the spread bottom.
  const int xb = X(x11) + 100 + 300;
  EXPECT_EQ(text_at(d, "0.000 m"), (std::vector<int>{xb - 8 * 50 / 2, yb - 5, 50, 50, 0, 2}));
  EXPECT_EQ(text_at(d, "-2.000 m")[1], Y(-2.0) - 5);
  // The inclination θ = 8.5° at B/2 - e.
  const auto P = records(d, 'P');
  ASSERT_EQ(P.size(), 1u);
  const double phi = deg(90.0 - 8.5);
  EXPECT_EQ(P[0], (std::vector<int>{X(4.0) + tr(std::cos(phi) * 75.0),
                                    yb - tr(std::sin(phi) * 75.0), X(4.0), yb, X(4.0), yb - 75, 2}));
  EXPECT_GE(find(d, "θ=8.5ﾟ"), 0);
  EXPECT_EQ(d.back(), "$E");
}

TEST_F(BearingDrawingTest, LoadArrows) {
  struct Case {
    int x1, x2, y1, y2, result;
    Lines recs;
  };
  const Case cases[] = {
      {0, 149, 700, 600, -1, {}},  // narrower than 150: nothing
      // w 250, rest 50: arrows at 75 and 175, h = 700 - trunc((x) 100 / 250).
      {0, 250, 700, 600, 0, {"Y   75  670   75  500 25 12 1", "Y  175  630  175  500 25 12 1"}},
      // w 200, no rest: at 100 only; 20 units long: a plain line.
      {0, 200, 520, 520, 0, {"L  100  500  100  520 0 2"}},
  };
  for (const Case& c : cases) {
    int result = 0;
    write([&](engine::PageWriter&, engine::DrawingWriter& d) {
      result = engine::jib_load_arrows(c.x1, c.x2, 500, c.y1, c.y2, 100, d);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(pza, c.recs);
  }
}

TEST_F(BearingDrawingTest, InclinationOnlyAboveItsTolerance) {
  for (double theta : {0.00001, -0.00001, 0.00002}) {
    engine::BaseReaction r = hand_reaction();
    r.theta = theta;
    const Lines d = draw(r, {});
    EXPECT_EQ(records(d, 'P').size(), theta > 0.000015 ? 1u : 0u) << theta;
  }
  // Without spreads: count 10, p1 drawn 1.4 m deep, one level mark at the wall's heel.
  EXPECT_EQ(bearing_sketch.count, 10);
  EXPECT_DOUBLE_EQ(bearing_sketch.p[9].y, -1.4);
}

TEST_F(BearingDrawingTest, NegativeEccentricityMirrorsTheFigure) {
  // A triangle at the heel: x' = 0.5, b' = 1.5, e = -4.5.
  engine::BaseReaction r = hand_reaction();
  r.shape = engine::kShapeTriangleBack;
  r.raw_shape = 4;
  r.e = -4.5, r.x = 9.5, r.x2 = 0.5, r.b_loaded = 1.5, r.p2 = 0.0;
  const Lines d = draw(r, {});
  EXPECT_DOUBLE_EQ(bearing_sketch.p[6].x, 8.5);
  EXPECT_DOUBLE_EQ(bearing_sketch.p[9].y, 0.0);    // left pressure p2 = 0
  EXPECT_DOUBLE_EQ(bearing_sketch.p[8].y, -1.4);   // right pressure p1
  const int X0 = bearing_sketch.p[0].X, X6 = bearing_sketch.p[6].X;
  const int yb = bearing_sketch.p[1].Y;
  EXPECT_GE(find(d, "p\\D2=0.000 kN/m\\U2"), 0);
  EXPECT_GE(find(d, "p\\D1=320.000 kN/m\\U2"), 0);
  // The x row from the resultant to the heel is too short: its text 25 right of the heel.
  EXPECT_EQ(text_at(d, "x'=0.500m"), (std::vector<int>{X0 + 25, yb - 38, 50, 50, 0, 2}));
  // b' row, its extension line at the inner end (the left end), b row further up.
  EXPECT_EQ(text_at(d, "b'=1.500m")[1], yb - 238);
  const auto L = records(d, 'L');
  EXPECT_NE(std::find(L.begin(), L.end(),
                      std::vector<int>{X6, yb - 233 - 25, X6, bearing_sketch.p[6].Y - 25, 0, 2}),
            L.end());
  EXPECT_EQ(text_at(d, "b=10.000m")[1], yb - 358 - 5);
  // The θ text at the far end of the inclination line (175 wide) would run over the heel's
  // face at X0: it moves, in steps of 10, the nearest first, to a place clear of the face
  // (70 to the left at the least), of the e row's dimension line 35 above its foot (40 up
  // at the least, or 20 down where its own inclination line runs through it): 70 left and
  // 40 up.
  const double phi = deg(90.0 - 8.5);
  const int X5 = bearing_sketch.p[5].X;
  const int xe = X5 + tr(std::cos(phi) * 100.0), ye = yb - tr(std::sin(phi) * 100.0);
  ASSERT_GT(xe + 175, X0);
  EXPECT_EQ(text_at(d, "θ=8.5ﾟ"), (std::vector<int>{xe - 70, ye - 40, 50, 50, 0, 2}));
  EXPECT_LT(xe - 70 + 175, X0);
}

TEST_F(BearingDrawingTest, GroundAnchorOnlyWithMethodNeedAndUplift) {
  struct Case {
    int sw, need, uplift;
    double angle;
    bool drawn;
  };
  const Case cases[] = {{1, 1, 1, 30.0, true}, {0, 1, 1, 30.0, false}, {1, 0, 1, 30.0, false},
                        {1, 1, 0, 30.0, false}, {1, 1, 1, 0.0, false}};
  for (const Case& c : cases) {
    eng.anchor.anchor_sw = c.sw;
    eng.anchor.anchor_uplift = c.uplift;
    eng.anchor.anchor_angle = c.angle;
    eng.anchor.anchor_base_x = 2.0;
    engine::anchor_needed = c.need;
    const Lines d = draw(hand_reaction(), {});
    const auto at = text_at(d, "グラウンドアンカー");
    EXPECT_EQ(!at.empty(), c.drawn) << c.sw << c.need << c.uplift << c.angle;
    if (!c.drawn) continue;
    const double s = bearing_sketch.scale, ta = std::tan(deg(30.0));
    const int xg = 600 + tr((2.0 - bearing_sketch.x_min) * s);
    const int Y1 = bearing_sketch.p[1].Y, Y3 = bearing_sketch.p[3].Y;
    const int xt = tr(xg - (Y1 - Y3) / ta);
    // The anchor starts left of the sheet: its line is cut at the sheet's edge, and its name
    // moves down along it, by steps of 25, to the first place on the sheet (its lower left
    // corner, the text's point, at x 0 or more).
    ASSERT_LT(xt + 3, 0);
    int k = 25;
    while (xt + 3 + std::lround(k * std::cos(deg(30.0))) < 0) k += 25;
    EXPECT_EQ(k, 250);
    EXPECT_EQ(
        at, (std::vector<int>{xt + 3 + int(std::lround(k * std::cos(deg(30.0)))),
                              Y3 - 3 + int(std::lround(k * std::sin(deg(30.0)))), 50, 50, 330, 2}));
    const auto L = records(d, 'L');
    const int y_edge = int(std::lround(Y3 + double(-xt) * (Y1 - Y3) / (xg - xt)));
    EXPECT_NE(std::find(L.begin(), L.end(), std::vector<int>{0, y_edge, xg, Y1, 0, 2}), L.end());
    EXPECT_NE(std::find(L.begin(), L.end(),
                        std::vector<int>{tr(100.0 / ta + xg), Y1 + 100, xg, Y1, 1, 2}),
              L.end());
  }
}

// A new data set's wall gives a reaction of nothing (no width, no pressure): its rows and
// values still stand on the sheet, none over another or struck by a line, in each layout.
TEST_F(BearingDrawingTest, AReactionOfNothingReadsWholeInEveryLayout) {
  struct Case {
    const char* what;
    int mound_mode;
    double ds1, ds2;
  };
  const Case cases[] = {
      {"layered", 0, 0.0, 0.0}, {"mound", 2, 1.0, 0.0}, {"finite mound", 1, 1.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::BaseReaction r;  // every value 0
    engine::SectionLevels lv;
    lv.mound_mode = c.mound_mode, lv.finite_flag = c.mound_mode == 1 ? 1 : 0;
    lv.ds1 = c.ds1, lv.ds2 = c.ds2, lv.ds1_minus_ds2 = c.ds1 - c.ds2;
    const Lines d = draw(r, lv);
    const viewer::DrawingFile f = viewer::ParseDrawings(d);
    ASSERT_EQ(f.drawings.size(), 1u);
    for (const test_support::UnreadablePart& p : test_support::UnreadableParts(f.drawings[0]))
      ADD_FAILURE() << test_support::UnreadableName(p.kind) << ": " << p.what;
  }
}

TEST_F(BearingDrawingTest, SecondSpreadWithoutFirstStartsAtTheBaseCorners) {
  engine::LoadSpread second = first_spread();
  second.first_bottom = 0.0, second.second_bottom = -3.0;
  engine::LoadSpread first;  // no first layer
  const Lines d = draw(hand_reaction(), {}, first, second);
  ASSERT_EQ(bearing_sketch.count, 18);
  EXPECT_DOUBLE_EQ(bearing_sketch.p[10].x, bearing_sketch.p[6].x);
  EXPECT_DOUBLE_EQ(bearing_sketch.p[11].x, bearing_sketch.p[7].x);
  EXPECT_DOUBLE_EQ(bearing_sketch.p[14].y, -3.0);
  EXPECT_DOUBLE_EQ(bearing_sketch.k, 320.0 / 3.0 / 0.7);
  EXPECT_TRUE(std::isfinite(bearing_sketch.scale));
  EXPECT_GE(find(d, "-3.000 m"), 0);
  EXPECT_EQ(find(d, "-2.000 m"), -1);
}

engine::FiniteMoundLoad finite_load() {
  engine::FiniteMoundLoad fm;
  fm.q2 = 200.0, fm.b1 = 5.0, fm.b2 = 6.0, fm.gamma_d = 20.0, fm.a1 = 7.0, fm.a2 = 8.0;
  fm.q_e = 180.0, fm.b1e = 6.5, fm.b2e = 7.0;
  return fm;
}

TEST_F(BearingDrawingTest, FiniteMoundPanelsAndHeadLine) {
  eng.ground_count = 1;
  auto& g = eng.ground[0];
  g.l1 = 2.0, g.s1 = 3.0, g.l2 = 2.5, g.s2 = 3.5, g.tl1 = 4.0, g.ts1 = 2.0, g.tl2 = 4.5;
  g.ts2 = 2.5;
  for (const double ds2 : {1.0, 0.0}) {
    engine::SectionLevels lv;
    lv.mound_mode = 1, lv.finite_flag = 1, lv.ds1 = 3.0, lv.ds2 = ds2, lv.ds1_minus_ds2 = 3.0 - ds2;
    engine::BaseReaction r = hand_reaction();
    r.e_used = 0.5;  // differs from e: the extra extension line in panel 3
    const Lines d = draw(r, lv, {}, {}, finite_load());
    ASSERT_EQ(bearing_sketch.count, 58);
    const double k = 320.0 / 3.0 / 0.9;
    EXPECT_DOUBLE_EQ(bearing_sketch.k, k);
    const double s = bearing_sketch.scale;
    EXPECT_DOUBLE_EQ(s, 3000.0 / std::max(bearing_sketch.x_max - bearing_sketch.x_min,
                                           bearing_sketch.y_max - bearing_sketch.y_min));
    const int H = tr((bearing_sketch.y_max - bearing_sketch.y_min) * s);
    auto plain_y = [&](int i) { return 200 + tr(H - (bearing_sketch.p[i].y - bearing_sketch.y_min) * s); };
    const int s2 = ds2 > 0.0001 ? 550 : 400, s3 = ds2 > 0.0001 ? 1000 : 900;
    for (int i : {14, 19, 30, 44, 49}) EXPECT_EQ(bearing_sketch.p[i].Y - plain_y(i), s2) << i;
    for (int i : {20, 25, 32, 50, 55}) EXPECT_EQ(bearing_sketch.p[i].Y - plain_y(i), s3) << i;
    for (int i : {0, 13, 28, 56, 57}) EXPECT_EQ(bearing_sketch.p[i].Y, plain_y(i)) << i;
    EXPECT_EQ(d[1], "46 " + std::to_string(H / 100 + (ds2 > 0.0001 ? 16 : 15)));
    // Points of the panels by the closed forms: rubble base, spread and rubble loads.
    const double y2 = -3.0 - 200.0 / k, y3 = y2 - 3.0 - 20.0 / k;
    EXPECT_DOUBLE_EQ(bearing_sketch.p[10].x, 4.5 - 5.0);
    EXPECT_DOUBLE_EQ(bearing_sketch.p[28].y, y2);
    EXPECT_DOUBLE_EQ(bearing_sketch.p[32].y, y3 - 3.0 - 180.0 / k);
    // Extra extension line at B/2 - e used in panel 3.
    const int X57 = bearing_sketch.p[57].X, Y33 = bearing_sketch.p[33].Y;
    const auto L = records(d, 'L');
    const int row3 = std::max(bearing_sketch.p[32].Y, Y33) + 75;
    EXPECT_NE(std::find(L.begin(), L.end(), std::vector<int>{X57, Y33 + 15, X57, row3 + 15, 0, 2}),
              L.end());
    // The excavation row and the seabed level mark only with an excavation.
    EXPECT_EQ(find(d, "4.500m") >= 0, ds2 > 0.0001);  // tl2 on the excavation row
    EXPECT_EQ(find(d, "-2.000 m") >= 0, ds2 > 0.0001);
    // The reaction trapezoid 34-35-36-37 with attributes 1 1 and no arrows of its own.
    EXPECT_NE(std::find(L.begin(), L.end(),
                        std::vector<int>{bearing_sketch.p[34].X, bearing_sketch.p[34].Y,
                                         bearing_sketch.p[35].X, bearing_sketch.p[35].Y, 1, 1}),
              L.end());
  }
}

TEST_F(BearingDrawingTest, MoundLayoutCutMoundAndNoExcavation) {
  eng.ground_count = 1;
  auto& g = eng.ground[0];
  g.l1 = 2.0, g.s1 = 3.0, g.l2 = 2.5, g.s2 = 3.5, g.tl1 = 4.0, g.ts1 = 2.0, g.tl2 = 4.5;
  g.ts2 = 2.5;
  engine::LoadSpread ls = first_spread();
  {
    // DS1 ≤ DS2: the mound cut where the excavation slopes cross the base level.
    engine::SectionLevels lv;
    lv.mound_mode = 2, lv.ds1 = 2.0, lv.ds2 = 4.0, lv.ds1_minus_ds2 = -2.0;
    const Lines d = draw(hand_reaction(), lv, ls);
    ASSERT_EQ(bearing_sketch.count, 23);
    EXPECT_DOUBLE_EQ(bearing_sketch.p[4].x, 10.0 + 4.5 + 2.5 * 2.0 / 4.0);
    EXPECT_DOUBLE_EQ(bearing_sketch.p[5].x, -4.0 - 2.0 * 2.0 / 4.0);
    EXPECT_DOUBLE_EQ(bearing_sketch.p[20].x, bearing_sketch.p[4].x);
    EXPECT_DOUBLE_EQ(bearing_sketch.p[6].y, -2.0 + 4.0);
    EXPECT_DOUBLE_EQ(bearing_sketch.k, 320.0 / 2.0 / 0.9);
    const int H = tr((bearing_sketch.y_max - bearing_sketch.y_min) * bearing_sketch.scale);
    EXPECT_EQ(d[1], "46 " + std::to_string(H / 100 + 7));
    // No mound dimensions (DS1 - DS2 < 0); the slope projections 112 above the excavation row.
    EXPECT_EQ(find(d, "3.000m"), -1);  // s1
    EXPECT_GE(find(d, "1.000m"), 0);   // x9 - x21 = ts1 D/d
    EXPECT_GE(find(d, "1.250m"), 0);   // x20 - x8 = ts2 D/d
  }
  {
    // No excavation: its points at the mound's slope feet, no excavation row.
    engine::SectionLevels lv;
    lv.mound_mode = 3, lv.ds1 = 2.0, lv.ds2 = 0.0, lv.ds1_minus_ds2 = 2.0;
    const Lines d = draw(hand_reaction(), lv, ls);
    for (int i : {6, 8}) {
      EXPECT_DOUBLE_EQ(bearing_sketch.p[i].x, 10.0 + 2.5 + 3.5);
      EXPECT_DOUBLE_EQ(bearing_sketch.p[i].y, -2.0);
    }
    for (int i : {7, 9}) EXPECT_DOUBLE_EQ(bearing_sketch.p[i].x, -2.0 - 3.0);
    EXPECT_GE(find(d, "3.000m"), 0);  // mound dimensions on the b row
    EXPECT_EQ(find(d, "4.000m"), -1);  // no excavation row (tl1)
  }
  {
    // DS1 = 0: drawn as the layered layout without spread draws it, p1 1.4 m deep.
    engine::SectionLevels lv;
    lv.mound_mode = 2, lv.ds1 = 0.0, lv.ds2 = 1.0, lv.ds1_minus_ds2 = -1.0;
    draw(hand_reaction(), lv, ls);
    EXPECT_DOUBLE_EQ(bearing_sketch.k, 320.0 / 2.0 / 0.7);
    EXPECT_TRUE(std::isfinite(bearing_sketch.scale));
    EXPECT_DOUBLE_EQ(bearing_sketch.p[15].y, -1.4);
  }
}

TEST_F(BearingDrawingTest, NValueChartRangesAndOneRow) {
  engine::SptCopy t;
  t.n_count = 2;
  t.n_level = {-1.25, -3.5};
  t.n_phi = {0.0, 31.5};
  t.phi_adopted = 31.5;
  const Lines page = write([&](engine::PageWriter& p, engine::DrawingWriter& d) {
    engine::nvalue_chart_pzk(p, t, 5, 1, d);
  });
  EXPECT_EQ(page, Lines{"$0                  JIBF05B.PZK"});
  EXPECT_EQ(slice(pza, 0, 2), (Lines{"JIBF05B.PZK", "46 20"}));
  // φ 29..34 moved outwards to 25..35, z -6..1.25 to -10..5: sx = 110, sz = 100.
  const auto A = records(pza, 'A');
  ASSERT_EQ(A.size(), 1u);
  EXPECT_EQ(A[0], (std::vector<int>{700 + 715, 1800 - 650, 10, 1}));
  const auto L = records(pza, 'L');
  // Frame (4), one vertical grid line at 30 (x 1250), horizontal at -5 and 0, adopted φ.
  ASSERT_EQ(L.size(), 4u + 1u + 2u + 1u);
  EXPECT_EQ(L[4], (std::vector<int>{1250, 1800, 1250, 300, 0, 1}));
  EXPECT_EQ(L[5], (std::vector<int>{700, 1300, 1800, 1300, 0, 1}));
  EXPECT_EQ(L[6], (std::vector<int>{700, 800, 1800, 800, 0, 1}));
  EXPECT_EQ(L[7], (std::vector<int>{1415, 1800, 1415, 300, 1, 2}));
  EXPECT_EQ(text_at(pza, "25"), (std::vector<int>{700 - 25, 300 - 25, 50, 50, 0, 2}));
  EXPECT_EQ(text_at(pza, "-10"), (std::vector<int>{700 - 25 - 75, 1800 + 25, 50, 50, 0, 2}));
  EXPECT_EQ(text_at(pza, "採用φ=31.5"), (std::vector<int>{1415 - 5 * 50 / 2, 1875, 50, 50, 0, 2}));
  EXPECT_EQ(pza.back(), "$E");

  // A profile without a layer row: no chart and no drawing line.
  t.n_count = 1;
  const Lines none = write([&](engine::PageWriter& p, engine::DrawingWriter& d) {
    engine::nvalue_chart_pzk(p, t, 5, 1, d);
  });
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(pza.empty());
}

}  // namespace
