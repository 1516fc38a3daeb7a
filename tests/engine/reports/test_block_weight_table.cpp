// Block weight tables: the lines of every layout as the page language gives them, the
// spacers, the keep-together counts and their limit of 50.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "body_report_fixture.h"

namespace {

using namespace engine;
using body_report_test::BodyReportTest;
using body_report_test::Lines;

// Each test fills a set with piece(), writes it through table() and compares literal page lines. A
// "$0" line names a form, two-digit lines carry its fields, and "$R" carries the keep-together
// count of the piece that follows, so a changed form name, field number or padding blank fails a
// test.
class BlockWeightTable : public BodyReportTest {
 protected:
  // The piece k of the set with n elements: element i has base 1 + i, height 2, extent 3,
  // gamma 20, weight 10 (i + 1), centroid (0.5, 0.25), moments 5 and 2.5 per unit weight.
  static WallPiece& piece(PieceSet& set, int k, int slot, int mode, int with_length, int n,
                          double length = 1.0) {
    // The count only grows, so pieces are added by rising k. The reference returned at the end
    // lets a test overwrite single values before the set is written.
    set.count = std::max(set.count, k + 1);
    WallPiece& p = set.pieces[k];
    p = WallPiece{};
    p.block = slot;
    std::strcpy(p.name, "矩形");
    p.mode = mode;
    p.with_length = with_length;
    p.length = length;
    p.count = n;
    for (int i = 0; i < n; ++i) {
      WallElement& e = p.element[i];
      e = WallElement{};
      std::strcpy(e.name, "部材");
      std::strcpy(e.note, "摘要");
      // Only the second element has a divisor other than 1, so a set of two shows a line without
      // the factor 1/2 and a line with it.
      e.divisor = i == 1 ? 2 : 1;
      e.base = 1.0 + i;
      e.height = 2.0;
      e.extent = 3.0;
      e.multiplier = 1;
      e.volume = 6.0;
      e.gamma = 20.0;
      // Deliberately not base × height × gamma: element 0 would give 1 · 2 · 20 = 40 but holds 10.
      // The expected 10.000 therefore proves that the table prints the stored weight and does not
      // recompute it.
      e.weight = 10.0 * (i + 1);
      e.x = 0.5;
      e.y = 0.25;
      e.moment_x = 5.0 * (i + 1);
      e.moment_y = 2.5 * (i + 1);
    }
    p.sum_volume = 6.0 * n;
    // Sum of 10 (i + 1) over the elements: 10 for n = 1, 30 for n = 2.
    p.sum_weight = 10.0 * n * (n + 1) / 2;
    p.xg = 0.5;
    p.yg = 0.25;
    p.sum_moment_x = p.sum_weight * 0.5;
    p.sum_moment_y = p.sum_weight * 0.25;
    p.weight_per_m = p.sum_weight / length;
    return p;
  }

  // Variant 0 heads the weight factor with γ, variant 1 with γ-γ'.
  Lines table(const PieceSet& set, int variant) {
    return write([&](PageWriter& page) { block_weight_table(page, set, variant); });
  }

  // One static set is shared by all calls and cleared each time, so a reference kept from an
  // earlier call sees the emptied set.
  static PieceSet& fresh() {
    static PieceSet set;
    set = PieceSet{};
    return set;
  }
};

TEST_F(BlockWeightTable, LayoutsAToDOfAreaPieces) {
  eng.block_label[3] = 1;  // letter B
  {
    SCOPED_TRACE("A: two elements, length 1");
    PieceSet& set = fresh();
    piece(set, 0, 3, kModeArea, 0, 2);
    // With two elements the heading form is written twice, under "$0" and under "$H", and a bare
    // "$H" closes the table. The count is 2 elements + 3, + 1 for the first piece = 6. The total
    // row holds 30 and its moments 30 · 0.5 = 15 and 30 · 0.25 = 7.5.
    EXPECT_EQ(table(set, 0), (Lines{"$R  6", "$0  1行Z.PFM", "00  《B:矩形》 ", "$0  VQZ_BK00.PFM",
                                     "01        底辺 × 高さ × γ   ", "$H  VQZ_BK00.PFM",
                                     "01        底辺 × 高さ × γ   ", "$0  VQZ_BK01.PFM", "01  1",
                                     "02        1.000× 2.000×20.000", "03     10.000",
                                     "04     0.500", "05     0.250", "06       5.000",
                                     "07       2.500", "$0  VQZ_BK01.PFM", "01  2",
                                     "02  1/2× 2.000× 2.000×20.000", "03     20.000",
                                     "04     0.500", "05     0.250", "06      10.000",
                                     "07       5.000", "$0  VQZ_BK02.PFM", "03     30.000",
                                     "04     0.500", "05     0.250", "06      15.000",
                                     "07       7.500", "$H  "}));
  }
  {
    SCOPED_TRACE("B: one element, buoyancy");
    PieceSet& set = fresh();
    piece(set, 0, 3, kModeArea, 0, 1);
    // A single element goes into one form together with its heading: no "$H" lines, no total row
    // and no moments.
    EXPECT_EQ(table(set, 1), (Lines{"$R  4", "$0  1行Z.PFM", "00  《B:矩形》 ", "$0  VQZ_BK14.PFM",
                                     "00        底辺 × 高さ ×γ-γ'", "01  1",
                                     "02        1.000× 2.000×20.000", "03     10.000",
                                     "04     0.500", "05     0.250"}));
  }
  {
    SCOPED_TRACE("C: two elements over a length of 2 m");
    PieceSet& set = fresh();
    piece(set, 0, 3, kModeArea, 1, 2, 2.0);
    const Lines l = table(set, 0);
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], "$R  9");  // 2·2 + 4, + 1 for the first piece
    EXPECT_EQ(l[3], "$0  VQZ_BK22.PFM");
    EXPECT_EQ(l[4], "01        底辺 × 高さ × 延長 × γ   ");
    EXPECT_EQ(l[9], "02        1.000× 2.000× 3.000×20.000");
    // The closing row gives weight_per_m, 30 / 2 m = 15.
    const Lines tail(l.end() - 4, l.end());
    EXPECT_EQ(tail, (Lines{"$0  VQZ_BK25.PFM", "01  1m当り重量 W(kN/m)  (L= 2.000m)",
                           "03     15.000", "$H  "}));
  }
  {
    SCOPED_TRACE("D: one element over a length of 2 m");
    PieceSet& set = fresh();
    piece(set, 0, 3, kModeArea, 1, 1, 2.0);
    // The weight per metre, 10 / 2 = 5, sits in fields 11 and 13 of the same form, not in a form
    // of its own as for two elements.
    EXPECT_EQ(table(set, 1), (Lines{"$R  5", "$0  1行Z.PFM", "00  《B:矩形》 ", "$0  VQZ_BK31.PFM",
                                     "00        底辺 × 高さ × 延長 ×γ-γ'", "01  1",
                                     "02        1.000× 2.000× 3.000×20.000", "03     10.000",
                                     "04     0.500", "05     0.250",
                                     "11  1m当り重量 W(kN/m)  (L= 2.000m)", "13      5.000"}));
  }
}

TEST_F(BlockWeightTable, MemberVolumeAndFootingLayouts) {
  eng.block_label[0] = 0;
  // Type 2 stays set for every layout below; only the head band is switched off again.
  eng.block[0].type = 2;
  {
    SCOPED_TRACE("E: caisson with head band, equal name and note continue");
    eng.block[0].caisson.band_sw = 1;
    PieceSet& set = fresh();
    piece(set, 0, 0, kModeMembers, 1, 2);
    const Lines l = table(set, 0);
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[0], "$0  1行Z.PFM");  // no keep-together count
    EXPECT_EQ(l[1], "00  《A:矩形》  γ= 20.000(kN/m$U3$Z)");
    EXPECT_EQ((Lines(l.begin() + 2, l.begin() + 7)),
              (Lines{"$0  VQZ_BK51.PFM", "$H  VQZ_BK51.PFM", "$0  VQZ_BK52.PFM",
                     "01  部材        ", "02  摘要        "}));
    // Member pieces print base × extent × height (1, 3, 2), whereas area pieces print base ×
    // height × extent.
    EXPECT_EQ(l[7], "03   1.000× 3.000× 2.000     ");
    // The second element repeats name and note, so its form goes straight to field 03 without 01
    // and 02. Its divisor follows the product as ×1/2 instead of leading it.
    auto second = std::find(l.begin() + 8, l.end(), "$0  VQZ_BK53.PFM");
    ASSERT_NE(second, l.end());
    EXPECT_EQ(*(second + 1), "03   2.000× 3.000× 2.000×1/2");
    EXPECT_EQ((Lines(l.end() - 4, l.end())),
              (Lines{"$0  VQZ_BK55.PFM", "01  1m当り重量 W(kN/m)   (L= 1.000m)", "02      30.000",
                     "$H  "}));
    // The next scope writes slot 0 again and expects the layout of a block without the band.
    eng.block[0].caisson.band_sw = 0;
  }
  {
    SCOPED_TRACE("F: other member piece, 2 count + 8");
    PieceSet& set = fresh();
    piece(set, 0, 0, kModeMembers, 1, 1);
    // Two tables for one piece, the weights and then, after a blank-line form, the centroids and
    // moments. The count is 2 · 1 + 8, + 1 for the first piece = 11.
    EXPECT_EQ(table(set, 1),
              (Lines{"$R  11", "$0  1行Z.PFM", "00  《A:矩形》", "$0  VQZ_BK04.PFM", "01  γ-γ'",
                     "02  Wf", "$0  VQZ_BK05.PFM", "01  部材            ",
                     "02   1.000× 3.000× 2.000     ", "03    1", "04      6.000", "05   20.000",
                     "06      10.000", "$0  VQZ_BK06.PFM", "01   計", "02      6.000",
                     "03      10.000", "$0  VQZ_BK07.PFM", "01  1m当り重量 W(kN/m)  (L= 1.000m)",
                     "03      10.000", "$0  1行.PFM", "$0  VQZ_BK15.PFM", "$0  VQZ_BK16.PFM",
                     "01  部材            ", "02      10.000", "03    0.500", "04    0.250",
                     "05        5.000", "06        2.500", "$0  VQZ_BK17.PFM", "01   計",
                     "02      10.000", "03    0.500", "04    0.250", "05        5.000",
                     "06        2.500"}));
  }
  {
    SCOPED_TRACE("G: volume per length");
    PieceSet& set = fresh();
    piece(set, 0, 0, kModeVolume, 1, 1, 2.0);
    // The formula text shows volume / length × gamma, 6 / 2 × 20, while the weight beside it is
    // again the stored 10.
    EXPECT_EQ(table(set, 0), (Lines{"$R  4", "$0  1行Z.PFM", "00  《A:矩形》 ", "$0  VQZ_BK03.PFM",
                                     "00       V   /    L  ×  γ   ", "01  1",
                                     "02     6.000 /  2.000×20.000  ", "03     10.000",
                                     "04     0.500", "05     0.250"}));
  }
  {
    SCOPED_TRACE("H: section below water, one and two elements");
    PieceSet& set = fresh();
    piece(set, 0, 0, kModeFooting, 0, 1);
    piece(set, 1, 0, kModeFooting, 0, 2);
    const Lines l = table(set, 1);
    // Section pieces print the centroid and moment in x only: after 0.500 the next piece begins.
    // As a later piece with two elements it counts 2 + 3 + 2 = 7 and takes the two-line spacer.
    EXPECT_EQ((Lines(l.begin(), l.begin() + 8)),
              (Lines{"$R  4", "$0  1行Z.PFM", "00  《A:矩形》 ", "$0  VQZ_BK18.PFM",
                     "01   1.000× 2.000×20.000", "03      10.000", "04     0.500", "$R  7"}));
    EXPECT_EQ((Lines(l.begin() + 8, l.begin() + 18)),
              (Lines{"$0  2行Z.PFM", "00  《A:矩形》 ", "$0  VQZ_BK19.PFM", "$0  VQZ_BK20.PFM",
                     "01  部材            ", "02   1.000× 2.000×20.000     ", "03   1",
                     "04     10.000", "05     0.500", "06       5.000"}));
  }
  {
    SCOPED_TRACE("I: section below water over a length");
    PieceSet& set = fresh();
    WallPiece& p = piece(set, 0, 0, kModeFooting, 1, 2, 2.0);
    p.element[1].multiplier = 2;
    // The sign of the divisor does not reach the page: -2 prints as 1/2. A multiplier of 2 is
    // appended as × 2, while a multiplier of 1 leaves blanks of the same width.
    p.element[1].divisor = -2;
    const Lines l = table(set, 1);
    EXPECT_EQ(l[0], "$0  1行Z.PFM");
    EXPECT_EQ(l[5], "11        1.000× 2.000× 3.000×20.000    ");
    EXPECT_EQ(l[11], "11  1/2× 2.000× 2.000× 3.000×20.000× 2");
    // The two 15.000 differ in origin: the moment 30 · 0.5 and the weight per metre 30 / 2.
    EXPECT_EQ((Lines(l.end() - 7, l.end())),
              (Lines{"$0  VQZ_BK38.PFM", "02      30.000", "03     0.500", "04       15.000",
                     "$0  VQZ_BK39.PFM", "01  1m当り重量 W(kN/m)  (L= 2.000m)", "02      15.000"}));
  }
}

TEST_F(BlockWeightTable, SpacersSkipLightPiecesAndEmptySetsWriteNothing) {
  PieceSet& set = fresh();
  // Only the piece's sum is made tiny; its element still weighs 10. Skipping goes by the sum, and
  // the next piece then counts as the first, with the one-line spacer.
  piece(set, 0, 0, kModeArea, 0, 1).sum_weight = 0.00009;
  piece(set, 1, 1, kModeArea, 0, 1);
  piece(set, 2, 2, kModeArea, 0, 1);
  const Lines l = table(set, 0);
  EXPECT_EQ(l[0], "$R  4");
  EXPECT_EQ(l[1], "$0  1行Z.PFM");
  // A one-element piece takes ten lines, so index 10 opens the following one. Its count is one
  // higher because its spacer is one line taller.
  EXPECT_EQ(l[10], "$R  5");
  EXPECT_EQ(l[11], "$0  2行Z.PFM");

  // This is the same object as the set above, now cleared; the lines already taken in l are copies
  // and stay valid.
  PieceSet& light = fresh();
  piece(light, 0, 0, kModeArea, 0, 1).sum_weight = -0.00009;
  EXPECT_TRUE(table(light, 0).empty());
}

// The count is n + 3 for length 1 and 2n + 4 for another length, plus 1 for a first piece or 2 for
// a later one. It is written only below 50: 45 + 3 + 1 = 49 is, 46 + 3 + 1 = 50 is not.
TEST_F(BlockWeightTable, KeepTogetherStopsBelowFifty) {
  struct Case {
    int elements;
    double length;
    bool later;
    const char* keep;  // nullptr: none
  };
  // A later piece of length 2 has the even count 2n + 6, so 48 is the highest it can show; 22
  // elements already give 50.
  const Case cases[] = {{45, 1.0, false, "$R  49"}, {46, 1.0, false, nullptr},
                        {44, 1.0, true, "$R  49"},  {45, 1.0, true, nullptr},
                        {22, 2.0, false, "$R  49"}, {23, 2.0, false, nullptr},
                        {21, 2.0, true, "$R  48"},  {22, 2.0, true, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.elements) + (c.later ? " later" : " first"));
    PieceSet& set = fresh();
    // Puts a volume piece in front so that the piece under test comes second. That one takes the
    // one-line spacer, so searching for the two-line spacer finds the right piece.
    if (c.later) piece(set, 0, 0, kModeVolume, 0, 1);
    // with_length stays 0 in all cases; the length of 2.0 alone brings the longer count.
    piece(set, c.later ? 1 : 0, 1, kModeArea, 0, c.elements, c.length);
    const Lines l = table(set, 0);
    const auto spacer = std::find(l.begin(), l.end(), c.later ? "$0  2行Z.PFM" : "$0  1行Z.PFM");
    ASSERT_NE(spacer, l.end());
    if (c.keep) {
      ASSERT_NE(spacer, l.begin());
      EXPECT_EQ(*(spacer - 1), c.keep);
    } else {
      // Without a count the spacer either opens the page or follows the last line of the piece
      // before. The first test has to come first, as there is no line before begin().
      EXPECT_TRUE(spacer == l.begin() || (spacer - 1)->rfind("$R", 0) != 0) << *(spacer - 1);
    }
  }
}

}  // namespace
