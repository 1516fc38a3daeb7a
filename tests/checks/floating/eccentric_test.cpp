// The eccentric floating calculation and its page on the hand caisson with a crane load
// off the centre line, worked out from the closed form: d = W / (B L γw), V = B L d,
// KB = d / 2, I = L B^3 / 12, GM = I / V - (KG - KB) (not rounded).
#include "checks_floating/eccentric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "checks_floating/report_eccentric.h"
#include "floating_fixture.h"
#include "model/rounding.h"
#include "platform/vb.h"
#include "test_support/scratch.h"

namespace {

using namespace floating;
using floating_test::DefaultInputs;
using floating_test::DefaultNames;
using floating_test::FileLines;
using floating_test::FindLine;
using floating_test::HandModel;

struct Ecc {
  test_support::ScratchFolder folder{"floating_ecc"};
  std::unique_ptr<model::DesignModel> m = HandModel(folder.path());
  FloatingCase fc;
  FloatingOutputs out{};
  FloatingRun run;
  std::vector<std::string> page;
  FloatingInputNames names = DefaultNames();

  FloatingRun Go(const FloatingInputs& in, int16_t seaWater = 0, int16_t matOption = 0) {
    out.fill(-99);
    plat::TextWriter w;
    EXPECT_TRUE(w.Open(folder.path() / "22FYJ00.PDT"));
    run = CalcFloatingEccentric(*m, fc, 0, w, in, names, out, matOption, seaWater);
    EXPECT_TRUE(w.Commit());
    page = FileLines(folder.path() / "22FYJ00.PDT");
    return run;
  }
  double R3(double v) const { return model::funRound(*m, v, 0.001, 0); }
};

// The crane: 500 kN at x 8.0, y 12.0.
FloatingInputs CraneInputs() {
  FloatingInputs in = DefaultInputs();
  in[13] = 500;
  in[14] = 8.0;
  in[15] = 12.0;
  return in;
}

TEST(FloatingEccentric, FixedBallastAndSandSucceedInOneEvaluation) {
  Ecc e;
  e.names[3] = "クレーン";
  FloatingInputs in = CraneInputs();
  in[0] = 0.5;  // ballast 0.5 m of 22.6
  in[2] = 1.0;  // sand 1.0 m of 18.0
  e.Go(in);
  // Before filling Gx = (52987.560 + 4000) / 11097.512 = 5.135 > x0 = 5.0: ballast in
  // room A (column 1, whole room).
  EXPECT_EQ(e.fc.fillColumn, 1);
  EXPECT_EQ(e.fc.halfRoomSide, 0);
  // Ballast 4.375 x 13.5 x 0.5 = 29.531 m3, 667.401 kN at x 2.688.
  EXPECT_DOUBLE_EQ(e.fc.ballast.totalVolume, 29.531);
  EXPECT_DOUBLE_EQ(e.fc.ballast.totalWeight, 667.401);
  EXPECT_DOUBLE_EQ(e.fc.ballast.gx, 2.688);
  // Sand: room A on the ballast and room B on the floor, 59.063 m3 each.
  EXPECT_DOUBLE_EQ(e.fc.stabiliser1.totalVolume, 118.126);
  EXPECT_DOUBLE_EQ(e.fc.stabiliser1.totalWeight, 2126.268);
  const double W = 10597.512 + 667.401 + 2126.268 + 500;  // 13891.181
  const double d = W / 1515.0;                            // 9.169 (not rounded)
  const double V = e.R3(150.0 * d);                       // 1375.364
  const double GM = 1250.0 / V - (4.650 - e.R3(d / 2));   // 0.844
  EXPECT_EQ(e.run.status, 2);
  EXPECT_TRUE(e.run.message.empty());
  EXPECT_NEAR(e.out[0], GM, 1e-12);
  EXPECT_NEAR(e.out[0], 0.844, 0.0005);
  EXPECT_NEAR(e.out[1], 0.05 * d, 1e-12);
  EXPECT_NEAR(e.out[2], d, 1e-12);
  EXPECT_DOUBLE_EQ(e.out[3], 4.997);
  EXPECT_DOUBLE_EQ(e.out[4], 4.650);
  EXPECT_DOUBLE_EQ(e.out[5], 5.000);
  EXPECT_DOUBLE_EQ(e.out[6], 4.585);
  EXPECT_DOUBLE_EQ(e.out[7], 0.5);
  EXPECT_DOUBLE_EQ(e.out[8], 1.0);
  EXPECT_NEAR(e.out[10], 12.0 - d, 1e-12);  // 2.831
  // The balance carries the load before " = ", so the equation holds.
  const int at = FindLine(e.page, "$0  VXM_FU06.PFM");
  ASSERT_GE(at, 0);
  const auto& line = e.page[static_cast<std::size_t>(at) + 1];
  EXPECT_EQ(line.substr(0, 4), "01  ");
  EXPECT_NE(line.find(" + 500.000×8.000 = 13891.176×5.000"), std::string::npos) << line;
  EXPECT_EQ(e.page[static_cast<std::size_t>(at) + 2], "02  13891.181×4.997 ≒ 13891.176×5.000");
  // Draught (no footing), freeboard and GM blocks as the formats give them.
  const int draft = FindLine(e.page, "$0  VXM_FU13.PFM");
  ASSERT_GE(draft, 0);
  EXPECT_EQ(std::vector<std::string>(e.page.begin() + draft + 1, e.page.begin() + draft + 13),
            (std::vector<std::string>{"01   13891.181", "05  10.1", "06  10.000", "07  15.000",
                                      "08   9.169", "$0  VXM_FU14.PFM", "01   12.000",
                                      "02   9.169", "03   2.831", "04  ≧  1.000",
                                      "05  ≧  1.000 (m) ･････ OK", "06   0.000"}));
  const int gm = FindLine(e.page, "$0  VXM_FU08.PFM");
  ASSERT_GE(gm, 0);
  EXPECT_EQ(std::vector<std::string>(e.page.begin() + gm + 1, e.page.begin() + gm + 10),
            (std::vector<std::string>{"00    1250.000", "01    1375.364", "02   4.650", "03   4.585",
                                      "04   0.844", "06   0.458", "05  ＞", "07  ≧", "08  OK"}));
}

// The hand state of the crane caisson with ballast t in room column A and sand s in every
// room, each part rounded as the part lists round it (volume, weight, lever, moment to
// 0.001): the body 10597.512 kN with W x 52987.560 and W y 55434.45 (parts_test), the
// crane 500 kN at (8.0, 12.0); the ballast 4.375 x 13.5 x t at x 2.6875, y 0.5 + t / 2;
// the sand of column A on the ballast (y 0.5 + t + s / 2), that of column B on the floor
// (x 7.3125, y 0.5 + s / 2). The box floats with Cx 5.0; d = W / (B L γw) not rounded.
struct HandState {
  double W, Gx, KG, d, GM;
};
HandState Hand(const Ecc& e, double t, double s) {
  double W = 10597.512 + 500, Mx = 52987.560 + 4000, My = 55434.45 + 6000;
  auto part = [&](double volume, double gamma, double x, double y) {
    const double w = e.R3(e.R3(volume) * gamma);
    W += w;
    Mx += e.R3(w * e.R3(x));
    My += e.R3(w * e.R3(y));
  };
  const double column = 4.375 * 13.5;  // 59.0625 m2
  if (t > 0) part(column * t, 22.6, 2.6875, 0.5 + t / 2);
  if (s > 0) {
    part(column * s, 18.0, 2.6875, 0.5 + t + s / 2);
    part(column * s, 18.0, 7.3125, 0.5 + s / 2);
  }
  HandState h{W, e.R3(Mx / W), e.R3(My / W), W / 1515.0, 0};
  h.GM = 1250.0 / e.R3(150.0 * h.d) - (h.KG - e.R3(h.d / 2));
  return h;
}

TEST(FloatingEccentric, SearchedBallastThenStabiliser) {
  Ecc e;
  e.Go(CraneInputs());
  EXPECT_EQ(e.run.status, 2);
  EXPECT_TRUE(e.run.message.empty());
  // Phase 0 raises the ballast by the pitch 0.01 until |Gx - Cx| <= 0.005: Gx falls from
  // 5.135 as (56987.560 + 2.688 Wb) / (11097.512 + Wb), within 5.005 for Wb >= 623.4 kN,
  // i.e. t >= 623.4 / (59.0625 x 22.6) = 0.467: 0.46 is still out (Gx 5.007), 0.47 in
  // (W 11724.865, Gx 5.004).
  EXPECT_GT(Hand(e, 0.46, 0).Gx - 5.0, 0.005);
  EXPECT_LE(Hand(e, 0.47, 0).Gx - 5.0, 0.005);
  // Phase 1 raises the sand from 0.01, the same in both columns, so Gx stays within the
  // tolerance; GM first exceeds 0.05 d at 0.63 (at 0.62: W 13043.149, KG 4.851, d 8.609,
  // GM 0.422 <= 0.430).
  for (int k = 1; k <= 63; ++k) {
    const HandState h = Hand(e, 0.47, k * 0.01);
    EXPECT_LE(std::fabs(h.Gx - 5.0), 0.005) << k;
    EXPECT_EQ(h.GM > 0.05 * h.d, k == 63) << k << ": GM " << h.GM << ", 0.05 d " << 0.05 * h.d;
  }
  // W 13064.389, Gx 5.004, KG 4.845, d 8.623: GM 1250 / 1293.504 - (4.845 - 4.312) =
  // 0.433 > 0.05 d = 0.431.
  const HandState h = Hand(e, 0.47, 0.63);
  EXPECT_NEAR(e.out[7], 0.47, 1e-9);  // 47 pitches of 0.01
  EXPECT_NEAR(e.out[8], 0.63, 1e-9);
  EXPECT_NEAR(e.out[0], h.GM, 1e-12);
  EXPECT_NEAR(e.out[1], 0.05 * h.d, 1e-12);
  EXPECT_NEAR(e.out[2], h.d, 1e-12);
  EXPECT_DOUBLE_EQ(e.out[3], h.Gx);
  EXPECT_DOUBLE_EQ(e.out[4], h.KG);
  EXPECT_DOUBLE_EQ(e.out[5], 5.0);
  EXPECT_NEAR(e.out[0], 0.433, 0.0005);
  EXPECT_NEAR(e.out[1], 0.431, 0.0005);
  EXPECT_NEAR(e.out[2], 8.623, 0.0005);
  // The page's tables were built with the thicknesses the outputs show.
  EXPECT_GE(FindLine(e.page, "01   安定材 重量・重心    全室に 砂 を 0.630m 投入する  γ=18.00 (kN/m$U3$Z)"), 0);
  EXPECT_GE(FindLine(e.page, "01   バラスト材 重量・重心    A室に コンクリート を 0.470m 投入する  γ=22.60 (kN/m$U3$Z)"), 0);
  EXPECT_EQ(e.page.back(), "$0                  M_FU001.PZK");
}

TEST(FloatingEccentric, EdgeCasesOfTheSearch) {
  struct Case {
    const char* what;
    void (*setup)(model::DesignModel&, FloatingInputs&);
    int16_t seaWater;
    const char* message;  // nullptr: success
    int ballastColumn, halfRoomSide;
  };
  const Case cases[] = {
      {"given thicknesses that fail: one evaluation, the fixed message",
       [](model::DesignModel&, FloatingInputs& in) { in[2] = 0.01; }, 0, kFixedFailed, 1, 0},
      {"Gx over the slab's centre but Cx off it: no ballast column, all evaluations",
       [](model::DesignModel& m, FloatingInputs& in) {
         // A sea-side footing of 180 kN at x 0.5 and 990 kN at x 7.0 bring Gx back to
         // x0 = 6.0 exactly; the footing's buoyancy keeps Cx off it.
         auto& c = m.Blocks[0].Caisson;
         c.FootingType = 3;
         c.WidthDims[1] = 1.0;
         c.HeightDims[2] = 0.5;
         in[13] = 990;
         in[14] = 7.0;
       },
       0, kSearchFailed, 0, 0},
      {"a sea-side lean goes to the land-side column",
       [](model::DesignModel&, FloatingInputs& in) { in[14] = 2.0; }, 0, nullptr, 2, 0},
      // The stabiliser then lies in the other half and moves Gx away again: the search
      // runs out, as designed.
      {"one room column: ballast in the sea-side half",
       [](model::DesignModel& m, FloatingInputs&) {
         auto& c = m.Blocks[0].Caisson;
         c.CellsAcross = 1;
         c.WidthDims[3] = 0;
         c.CellWidths = {};
         c.CellWidths[0] = 9.0;
       },
       0, kSearchFailed, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Ecc e;
    FloatingInputs in = CraneInputs();
    k.setup(*e.m, in);
    floating_test::Rebuild(*e.m);
    e.Go(in, k.seaWater);
    EXPECT_EQ(e.run.status, 2);
    // Without success the box says which condition the shown row misses, with its values.
    std::string expected;
    if (k.message) {
      expected = std::string(k.message) + "\r\n";
      const double offset = std::fabs(e.out[3] - e.out[5]);
      const bool far = offset > 0.005, low = !(e.out[0] > e.out[1]);
      EXPECT_TRUE(far || low);
      if (far)
        expected += "|Gx－Cx| = " + vb::Format(offset, "0.0000") + "m が Gx，Cx 許容幅 0.0050m を超えています。";
      if (far && low) expected += "\r\n";
      if (low)
        expected += "GM = " + vb::Format(e.out[0], "0.000") + "m が 0.05d = " +
                    vb::Format(e.out[1], "0.000") + "m 以下です。";
      if (std::string(k.message) == kFixedFailed) expected += std::string("\r\n") + kFixedHint;
    }
    EXPECT_EQ(e.run.message, expected);
    EXPECT_EQ(e.fc.fillColumn, k.ballastColumn);
    EXPECT_EQ(e.fc.halfRoomSide, k.halfRoomSide);
    EXPECT_DOUBLE_EQ(e.out[9], 0.0);  // stabiliser 2 as typed
  }
}

TEST(FloatingEccentric, DraughtGuardShowsTheEvaluatedThicknesses) {
  // Given 5 m of ballast sinks the caisson below H - 1.0: the guard resets the fills for
  // the next step, but this single evaluation (fixed) was built with 5 m, which is what
  // the outputs and the page show.
  Ecc e;
  FloatingInputs in = CraneInputs();
  in[0] = 5.0;
  e.Go(in);
  EXPECT_EQ(e.run.message.rfind(std::string(kFixedFailed) + "\r\n|Gx－Cx| = ", 0), 0u);
  EXPECT_DOUBLE_EQ(e.out[7], 5.0);
  EXPECT_GT(e.out[2], 11.0);
  EXPECT_GE(FindLine(e.page, "01   バラスト材 重量・重心    A室に コンクリート を 5.000m 投入する  γ=22.60 (kN/m$U3$Z)"), 0);
}

TEST(FloatingEccentric, SeaWaterFreeSurfaces) {
  // Ballast only (fixed 0.5 of 10.1): the rooms of the ballast column, one width 4.375 and
  // the grouped lengths (4.5 x 3); B < L: i = 4.375^3 x 4.5 / 12 x 3 = 94.208, no e²A.
  Ecc e;
  FloatingInputs in = CraneInputs();
  in[0] = 0.5;
  in[1] = 10.1;
  e.Go(in, 1);
  const double i = e.R3(4.375 * 4.375 * 4.375 * 4.5 / 12 * 3);
  EXPECT_DOUBLE_EQ(i, 94.208);
  const int at = FindLine(e.page, "$0  VXM_FU20.PFM");
  ASSERT_GE(at, 0);
  EXPECT_EQ(e.page[static_cast<std::size_t>(at) - 1].rfind("$R", 0), std::string::npos);
  EXPECT_GE(FindLine(e.page, "05      94.208", at), 0);
  EXPECT_GE(FindLine(e.page, "04    1155.792", at), 0);  // 1250 - 94.208
  const int rows = FindLine(e.page, "01   4.500", at);
  ASSERT_GE(rows, 0);
  EXPECT_EQ(std::vector<std::string>(e.page.begin() + rows, e.page.begin() + rows + 4),
            (std::vector<std::string>{"01   4.500", "02   4.375", "03    3", "04    94.208"}));
  // Sea water with no ballast: applied, no groups, no deduction.
  Ecc none;
  FloatingInputs c = CraneInputs();
  c[13] = 0;
  c[2] = 0.5;
  none.Go(c, 1);
  EXPECT_GE(FindLine(none.page, "$0  VXM_FU20.PFM"), 0);
  EXPECT_GE(FindLine(none.page, "05       0.000"), 0);
}

TEST(FloatingEccentric, PageCases) {
  // Footing 5 (FU13), a mat of weight with matOption 0 (FU05 is for footings: here FU13;
  // the freeboard takes FU19), allowances 0, mound 0, no ballast room (no balance), B = L.
  Ecc e;
  auto& c = e.m->Blocks[0].Caisson;
  c.LengthDims[0] = 10.0;
  c.CellLengths = {};
  c.CellsAlong = 2;
  c.CellLengths[0] = c.CellLengths[1] = 4.375;
  floating_test::Rebuild(*e.m);
  FloatingInputs in = DefaultInputs();
  in[2] = 1.0;
  in[6] = 0.2;
  in[7] = 20.0;
  in[10] = 0;
  in[11] = 0;
  e.Go(in);
  const auto& p = e.page;
  EXPECT_EQ(p[0], "$M0 ケーソン浮遊時の安定計算");
  EXPECT_GE(FindLine(p, "$0  VXM_FU13.PFM"), 0);
  const int fb = FindLine(p, "$0  VXM_FU19.PFM");
  ASSERT_GE(fb, 0);
  EXPECT_EQ(p[static_cast<std::size_t>(fb) + 4], "06   0.200");
  EXPECT_EQ(FindLine(p, "$0  VXM_FU16.PFM"), -1);
  EXPECT_EQ(FindLine(p, "$0  VXM_FU06.PFM"), -1);
  EXPECT_EQ(FindLine(p, "$0  VXM_FU15.PFM"), -1);
  EXPECT_GE(FindLine(p, "01  B・L"), 0);
  // The mat table follows the fill tables, before the totals.
  const int mat = FindLine(p, "01   摩擦増大マット 重量・重心  γ=20.00 (kN/m$U3$Z)");
  const int totals = FindLine(p, "01   全体の重量・重心(摩擦増大マット厚分補正)");
  ASSERT_GE(mat, 0);
  EXPECT_GT(totals, mat);
  // With footings (type 1) and the mat not counted under them: FU05 without line 09.
  Ecc f;
  auto& g = f.m->Blocks[0].Caisson;
  g.FootingType = 1;
  g.WidthDims[1] = 1.0;
  g.HeightDims[2] = 0.5;
  floating_test::Rebuild(*f.m);
  f.Go(in, 0, 0);
  const int d5 = FindLine(f.page, "$0  VXM_FU05.PFM");
  ASSERT_GE(d5, 0);
  // Footing volume 1.0 x 15 x 0.5 x 2 = 15.000 m3.
  EXPECT_EQ(f.page[static_cast<std::size_t>(d5) + 2], "04    15.000");
  EXPECT_EQ(f.page[static_cast<std::size_t>(d5) + 7], "$0  VXM_FU19.PFM");
  // Counted: FU12 with the mat under the footings, 1.0 x 15 x 2 x 0.2 = 6.000 m3.
  Ecc h;
  h.m->Blocks[0].Caisson = g;
  floating_test::Rebuild(*h.m);
  h.Go(in, 0, 1);
  const int d12 = FindLine(h.page, "$0  VXM_FU12.PFM");
  ASSERT_GE(d12, 0);
  EXPECT_EQ(h.page[static_cast<std::size_t>(d12) + 7], "09     6.000");
}

TEST(FloatingEccentric, VerdictLines) {
  struct Case {
    double gm, required;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0.4, 0.4, {"05  ＞", "07  ≧", "08  OK"}},
      {-0.1, 0.4, {"05  ＜", "07  ＜", "08  OUT"}},
  };
  for (const Case& k : cases) {
    test_support::ScratchFolder folder("floating_ecc");
    auto m = HandModel(folder.path());
    FloatingCase fc;
    FloatingPartList buoy;
    FloatingTotals t;
    FloatingResult r;
    r.gm = k.gm;
    r.gmRequired = k.required;
    r.draft = 8.0;
    plat::TextWriter w;
    ASSERT_TRUE(w.Open(folder.path() / "p.pdt"));
    WriteFloatingReportEccentric(*m, 0, w, fc.body, fc.ballast, fc.stabiliser1, t, buoy, r, fc,
                                 DefaultNames(), fc.mat, 0);
    ASSERT_TRUE(w.Commit());
    const auto p = FileLines(folder.path() / "p.pdt");
    const int gm = FindLine(p, "$0  VXM_FU08.PFM");
    ASSERT_GE(gm, 0);
    EXPECT_EQ(std::vector<std::string>(p.begin() + gm + 7, p.begin() + gm + 10), k.lines);
  }
}

// The crane left of the origin (x -2.0): its term W×x follows a "+", so its lever stands in
// parentheses ("500.000×(-2.000)"), and the printed terms still give the totals' line:
// ΣW = Σ W_i and ΣW·Gx = Σ W_i·x_i, Gx to 0.001.
TEST(FloatingEccentric, BalanceWithALoadLeftOfTheOrigin) {
  Ecc e;
  e.names[3] = "クレーン";
  FloatingInputs in = CraneInputs();
  in[14] = -2.0;
  in[0] = 0.5;
  in[2] = 1.0;
  e.Go(in);
  const int at = FindLine(e.page, "$0  VXM_FU06.PFM");
  ASSERT_GE(at, 0);
  const std::string line = e.page[static_cast<std::size_t>(at) + 1];
  const std::string totals = e.page[static_cast<std::size_t>(at) + 2];
  EXPECT_NE(line.find(" + 500.000×(-2.000) = "), std::string::npos) << line;
  EXPECT_EQ(line.find("×-"), std::string::npos) << line;
  // The terms "W×x" before " = " and the totals "ΣW×Gx" before " ≒ ".
  auto product = [](const std::string& t, double& w, double& x) {
    const std::size_t times = t.find("×");
    ASSERT_NE(times, std::string::npos) << t;
    w = std::stod(t.substr(0, times));
    std::string lever = t.substr(times + 2);
    if (!lever.empty() && lever.front() == '(') lever = lever.substr(1, lever.size() - 2);
    x = std::stod(lever);
  };
  const std::string lhs = line.substr(4, line.find(" = ") - 4);
  double sum_w = 0, sum_wx = 0;
  for (std::size_t from = 0; from <= lhs.size();) {
    const std::size_t plus = std::min(lhs.find(" + ", from), lhs.size());
    double w = 0, x = 0;
    product(lhs.substr(from, plus - from), w, x);
    sum_w += w, sum_wx += w * x;
    from = plus + 3;
  }
  double total_w = 0, gx = 0;
  product(totals.substr(4, totals.find(" ≒ ") - 4), total_w, gx);
  EXPECT_NEAR(sum_w, total_w, 0.0025);
  EXPECT_NEAR(sum_wx / total_w, gx, 0.0005 + 1e-4);
}

TEST(FloatingEccentric, StabiliserTwoUsesTheThreeLineBalance) {
  Ecc e;
  e.names[3] = "クレーン";
  FloatingInputs in = CraneInputs();
  in[0] = 0.5;
  in[2] = 1.0;
  in[8] = 0.2;
  in[6] = 0.1;
  in[7] = 20.0;
  e.Go(in);
  const int at = FindLine(e.page, "$0  VXM_FU15.PFM");
  ASSERT_GE(at, 0);
  const std::string& l2 = e.page[static_cast<std::size_t>(at) + 2];
  EXPECT_EQ(l2.substr(0, 9), "02     + ");
  // The mat's term, then the load's, before " = ".
  const auto matAt = l2.find(" + " + std::string("300.000×5.000"));
  const auto loadAt = l2.find(" + 500.000×8.000 = ");
  EXPECT_NE(matAt, std::string::npos) << l2;
  EXPECT_NE(loadAt, std::string::npos) << l2;
  EXPECT_LT(matAt, loadAt);
  EXPECT_EQ(e.page[static_cast<std::size_t>(at) + 3].substr(0, 4), "03  ");
}

TEST(FloatingEccentric, RefusalsWriteNothing) {
  Ecc e;
  e.m->Blocks[0].Caisson.UnitWeights[0] = 0;  // no weight: V = 0
  e.Go(DefaultInputs());
  EXPECT_EQ(e.run.status, -1);
  EXPECT_EQ(e.run.message, kNoDisplacement);
  EXPECT_TRUE(e.page.empty());
  Ecc f;
  f.m->Blocks[0].Caisson.FootingType = 0;
  f.Go(CraneInputs());
  EXPECT_EQ(f.run.status, -1);
  EXPECT_TRUE(f.page.empty());
  // Room groups limit only with sea water.
  auto& c = f.m->Blocks[0].Caisson;
  c.FootingType = 5;
  c.CellsAcross = c.CellsAlong = 5;
  for (int i = 0; i < 5; ++i) {
    c.CellWidths[static_cast<std::size_t>(i)] = 1.5 + 0.1 * i;
    c.CellLengths[static_cast<std::size_t>(i)] = 2.5 + 0.1 * i;
  }
  EXPECT_EQ(CheckFloatingCaisson(*f.m, 0, 0, false), "");
  EXPECT_EQ(CheckFloatingCaisson(*f.m, 0, 1, false), "ケーソンA の隔室寸法の組合せが 21 を超えます。");
}

}  // namespace
