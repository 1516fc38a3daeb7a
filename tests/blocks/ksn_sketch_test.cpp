// The page-2 sketch and its marks on a recording canvas; the expected strokes are
// computed here from the layout's formulas.
#include "blocks/caisson/ksn_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using blocks::KsnLayoutView;
using blocks::KsnSketchInput;
using blocks::KsnSketchView;

std::string L(long x1, long y1, long x2, long y2) {
  return std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2);
}

// The Line calls as "x1 y1 x2 y2" (all colours and styles).
std::multiset<std::string> Lines(const plat::RecordingCanvas& c) {
  std::multiset<std::string> out;
  for (const auto& call : c.Calls())
    if (call.op == "Line")
      out.insert(L(call.coords[0], call.coords[1], call.coords[2], call.coords[3]));
  return out;
}

bool Has(const std::multiset<std::string>& s, const std::string& line) { return s.count(line) > 0; }

TEST(KsnSketchLayout, TableOfCounts) {
  // Pitch 1260, 960, then 840 - 60 (n - 3); Left = (5100 - n p) / 2 + 480; Right = n p + Left +
  // 180.
  for (int n = 1; n <= 10; ++n) {
    const int p = n == 1 ? 1260 : n == 2 ? 960 : 840 - 60 * (n - 3);
    const int left = (5100 - n * p) / 2 + 480;
    const KsnSketchView v = KsnLayoutView(n, false, 5460);
    EXPECT_EQ(v.Pitch, p) << n;
    EXPECT_EQ(v.Left, left) << n;
    EXPECT_EQ(v.Right, n * p + left + 180) << n;
    EXPECT_EQ(v.Top, 220);
    EXPECT_EQ(v.Bottom, 2260);
  }
  // The layout table's rows 1, 8, 10.
  EXPECT_EQ(KsnLayoutView(1, false, 5460).Left, 2400);
  EXPECT_EQ(KsnLayoutView(8, false, 5460).Right, 5370);
  EXPECT_EQ(KsnLayoutView(10, false, 5460).Left, 930);
  // LongView: half the inner height plus 220, halves to even (5461 / 2 + 220 = 2950.5).
  EXPECT_EQ(KsnLayoutView(3, true, 5460).Top, 2950);
  EXPECT_EQ(KsnLayoutView(3, true, 5461).Top, 2950);
  EXPECT_EQ(KsnLayoutView(3, true, 5463).Top, 2952);
}

struct Drawn {
  plat::RecordingCanvas canvas{5760, 5460};
  KsnSketchInput in;
  KsnSketchView cross, lng;
  explicit Drawn(KsnSketchInput i, int lin_no = -1) : in(i) {
    in.inner_height = 5460;
    cross = KsnLayoutView(in.n_across, false, 5460);
    lng = KsnLayoutView(in.n_along, true, 5460);
    blocks::KsnPaintSketch(canvas, in, lin_no, 0);
  }
};

TEST(KsnSketch, CaissonCellsFootingsAndCellular) {
  Drawn d({1, 3, 2, 0});  // "2.両側・台形", 3 across, 2 along, caisson
  const auto s = Lines(d.canvas);
  const KsnSketchView& v = d.cross;
  EXPECT_TRUE(Has(s, L(0, 2730, 5760, 2730)));  // separator
  for (int i = 0; i < 3; ++i) {
    const int a = v.Left + i * v.Pitch + 120, b = v.Left + (i + 1) * v.Pitch + 60, B = v.Bottom;
    EXPECT_TRUE(Has(s, L(a, v.Top, a, B - 180)));
    EXPECT_TRUE(Has(s, L(a, B - 180, a + 60, B - 120)));
    EXPECT_TRUE(Has(s, L(a + 60, B - 120, b - 60, B - 120)));
    EXPECT_TRUE(Has(s, L(a, B - 180, b, B - 180)));  // dotted haunch edge
  }
  // Trapezoidal footings on both sides and the outline gap in black.
  const int Lf = v.Left, R = v.Right, B = v.Bottom;
  EXPECT_TRUE(Has(s, L(Lf, B - 240, Lf - 360, B - 150)));
  EXPECT_TRUE(Has(s, L(R, B - 240, R + 360, B - 150)));
  bool black_gap = false;
  for (const auto& c : d.canvas.Calls())
    if (c.op == "Line" && c.color == 0 && c.coords == std::vector<long>{Lf, B - 225, Lf, B - 15})
      black_gap = true;
  EXPECT_TRUE(black_gap);
  // Long view: two cells, no footing.
  EXPECT_TRUE(Has(s, L(d.lng.Left + 120, d.lng.Top, d.lng.Left + 120, d.lng.Bottom - 180)));
  EXPECT_FALSE(Has(s, L(d.lng.Left, d.lng.Bottom - 240, d.lng.Left - 360, d.lng.Bottom - 150)));

  // Horizontal footings (type 1): haunch, top, end, base; gap from B - 285.
  Drawn h({0, 1, 1, 0});
  const auto hs = Lines(h.canvas);
  const int hl = h.cross.Left, hb = h.cross.Bottom;
  EXPECT_EQ(hl, 2400);
  EXPECT_TRUE(Has(hs, L(hl, hb - 300, hl - 60, hb - 240)));
  EXPECT_TRUE(Has(hs, L(hl - 60, hb - 240, hl - 360, hb - 240)));
  EXPECT_TRUE(Has(hs, L(hl, hb - 285, hl, hb - 15)));
  EXPECT_TRUE(Has(hs, L(3840 + 360, hb - 240, 3840 + 360, hb)));

  // Type 5: no footing strokes at all.
  Drawn none({4, 1, 1, 0});
  const auto ns = Lines(none.canvas);
  EXPECT_FALSE(Has(ns, L(2400, 2260 - 285, 2400, 2260 - 15)));
  EXPECT_FALSE(Has(ns, L(2400, 2260, 2400 - 360, 2260)) ||
               Has(ns, L(2400 - 360, 2260, 2400, 2260)));

  // Cellular: cells open to the base, dotted over the full height, no slab line.
  Drawn cel({1, 3, 2, 1});
  const auto cs = Lines(cel.canvas);
  const int a0 = cel.cross.Left + 120, b0 = cel.cross.Left + cel.cross.Pitch + 60;
  EXPECT_TRUE(Has(cs, L(a0, cel.cross.Top, a0, cel.cross.Bottom)));
  EXPECT_TRUE(Has(cs, L(a0 + 60, cel.cross.Top, a0 + 60, cel.cross.Bottom)));
  EXPECT_FALSE(Has(cs, L(a0 + 60, cel.cross.Bottom - 120, b0 - 60, cel.cross.Bottom - 120)));
  EXPECT_TRUE(Has(
      cs, L(cel.cross.Left, cel.cross.Bottom - 240, cel.cross.Left - 360, cel.cross.Bottom - 150)));
}

// The strokes of the mark alone (yellow).
std::multiset<std::string> Mark(KsnSketchInput in, int box) {
  Drawn d(in, box);
  std::multiset<std::string> out;
  for (const auto& c : d.canvas.Calls())
    if (c.op == "Line" && c.color == plat::QBColor(14))
      out.insert(L(c.coords[0], c.coords[1], c.coords[2], c.coords[3]));
  return out;
}

TEST(KsnMarks, BoxesByRule) {
  const KsnSketchView v3 = KsnLayoutView(3, false, 5460);
  const int Lf = v3.Left, R = v3.Right, T = v3.Top, B = v3.Bottom, p = v3.Pitch;
  // Box 0: extension lines B + 60 to B + 240 at both faces; span at B + 150, 15 clear.
  auto m0 = Mark({2, 3, 1, 0}, 0);
  EXPECT_TRUE(Has(m0, L(Lf, B + 60, Lf, B + 240)));
  EXPECT_TRUE(Has(m0, L(R, B + 60, R, B + 240)));
  EXPECT_TRUE(Has(m0, L(Lf + 15, B + 150, R - 15, B + 150)));
  EXPECT_TRUE(Has(m0, L(Lf + 15 + 90, B + 150 - 45, Lf + 15, B + 150)));
  EXPECT_EQ(m0.size(), 7u);

  // Box 2: n - 1 pinches; nothing with one cell.
  auto m2 = Mark({2, 3, 1, 0}, 2);
  EXPECT_EQ(m2.size(), 2u * 6u);
  EXPECT_TRUE(Has(m2, L(Lf + p + 60 - 195, T + 900, Lf + p + 45, T + 900)));
  EXPECT_TRUE(Has(m2, L(Lf + 2 * p + 120 + 195, T + 900, Lf + 2 * p + 135, T + 900)));
  EXPECT_TRUE(Mark({2, 1, 1, 0}, 2).empty());

  // Box 6: at R + 150 without a right footing (type 3), R + 510 with one (type 1).
  auto m6 = Mark({2, 3, 1, 0}, 6);
  EXPECT_TRUE(Has(m6, L(R + 60, T, R + 240, T)));
  EXPECT_TRUE(Has(m6, L(R + 60, B, R + 240, B)));
  EXPECT_TRUE(Has(m6, L(R + 150, T + 15, R + 150, B - 15)));
  auto m6f = Mark({0, 3, 1, 0}, 6);
  EXPECT_TRUE(Has(m6f, L(R + 60, T, R + 600, T)));
  EXPECT_TRUE(Has(m6f, L(R + 420, B, R + 600, B)));
  EXPECT_TRUE(Has(m6f, L(R + 510, T + 15, R + 510, B - 15)));

  // Box 8: caisson has the vertical haunch pinch, cellular only the horizontal ones.
  auto m8 = Mark({2, 3, 1, 0}, 8);
  EXPECT_TRUE(Has(m8, L(Lf + 120 - 195, T + 900, Lf + 105, T + 900)));
  EXPECT_TRUE(Has(m8, L(Lf + 120 + p / 2, B - 180 - 195, Lf + 120 + p / 2, B - 195)));
  auto m8c = Mark({2, 3, 1, 1}, 8);
  EXPECT_EQ(m8c.size(), 2u * 6u);  // two horizontal pinches (both views)
  EXPECT_FALSE(Has(m8c, L(Lf + 120 + p / 2, B - 180 - 195, Lf + 120 + p / 2, B - 195)));

  // Boxes 9-11: left for types 1-4 (type 2 only on the left), right for 6-7, none for 5.
  auto m9h = Mark({0, 3, 1, 0}, 9);
  EXPECT_TRUE(Has(m9h, L(Lf - 420, B - 240, Lf - 600, B - 240)));
  EXPECT_TRUE(Has(m9h, L(Lf - 510, B - 225, Lf - 510, B - 15)));
  EXPECT_TRUE(Has(m9h, L(Lf - 510 - 45, B - 225 + 75, Lf - 510, B - 225)));  // 75 back
  auto m9t = Mark({1, 3, 1, 0}, 9);
  EXPECT_TRUE(Has(m9t, L(Lf - 420, B - 150, Lf - 600, B - 150)));
  EXPECT_TRUE(Has(m9t, L(Lf - 510, B - 150 - 195, Lf - 510, B - 165)));
  for (const auto& s : m9t) EXPECT_EQ(s.find(std::to_string(R + 420)), std::string::npos);
  auto m9r = Mark({5, 3, 1, 0}, 9);
  EXPECT_TRUE(Has(m9r, L(R + 420, B - 240, R + 600, B - 240)));
  EXPECT_TRUE(Mark({4, 3, 1, 0}, 9).empty());
  EXPECT_TRUE(Mark({4, 3, 1, 0}, 10).empty());
  auto m10 = Mark({2, 3, 1, 0}, 10);
  EXPECT_TRUE(Has(m10, L(Lf - 360, B + 60, Lf - 360, B + 240)));
  EXPECT_TRUE(Has(m10, L(Lf - 345, B + 150, Lf - 15, B + 150)));
  auto m11 = Mark({6, 3, 1, 0}, 11);  // trapezoidal on the right: yw B - 240, yt B - 150
  EXPECT_TRUE(Has(m11, L(R + 60, B - 240, R + 600, B - 240)));
  EXPECT_TRUE(Has(m11, L(R + 420, B - 150, R + 600, B - 150)));
  EXPECT_TRUE(Has(m11, L(R + 510, B - 240 - 195, R + 510, B - 255)));

  // Box 12 (cell 1 across) and 22 (cell 1 along); box 15 beyond three cells draws nothing.
  auto m12 = Mark({2, 3, 2, 0}, 12);
  EXPECT_TRUE(Has(m12, L(Lf + 120 + 15, T + 900, Lf + p + 60 - 15, T + 900)));
  EXPECT_TRUE(Mark({2, 3, 2, 0}, 15).empty());
  const KsnSketchView v2 = KsnLayoutView(2, true, 5460);
  auto m22 = Mark({2, 3, 2, 0}, 22);
  EXPECT_TRUE(Has(m22, L(v2.Left + 135, v2.Top + 900, v2.Left + v2.Pitch + 45, v2.Top + 900)));
  EXPECT_TRUE(Mark({2, 3, 2, 0}, 40).empty());
}

TEST(KsnMarks, ErasedInBlack) {
  // The mark drawn yellow, then again in colour 0: the same strokes, the last in black.
  KsnSketchInput in{0, 3, 1, 0, 5460};
  plat::RecordingCanvas c(5760, 5460);
  const KsnSketchView cross = KsnLayoutView(3, false, 5460), lng = KsnLayoutView(1, true, 5460);
  c.SetForeColor(plat::QBColor(14));
  blocks::set_blk_lin(c, in, cross, lng, 0);
  const size_t n = c.Calls().size();
  c.SetForeColor(plat::QBColor(0));
  blocks::set_blk_lin(c, in, cross, lng, 0);
  ASSERT_EQ(c.Calls().size(), 2 * n);
  for (size_t i = 0; i < n; ++i) {
    EXPECT_EQ(c.Calls()[i].coords, c.Calls()[n + i].coords);
    EXPECT_EQ(c.Calls()[n + i].color, 0u);
  }
}

}  // namespace
