// The drawings' label rule on what it knows of a drawing (its marks): the places a label
// searches, the boxes of drawn texts, lines cut to a frame; worked by hand.
#include "platform/drawing_labels.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The nearest places first: a step across or up weighing one, of two as near the one
// that moves less across, then the one that moves up.
TEST(DrawingLabels, SearchPlacesNearestFirst) {
  std::vector<std::pair<int, int>> got;
  for (const plat::LabelPlace& p : plat::SearchPlaces({50, 25, 25, 1, 1}))
    got.push_back({p.dx, p.dy});
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, -25},
                                                   {0, 25},
                                                   {-25, 0},
                                                   {25, 0},
                                                   {-25, -25},
                                                   {-25, 25},
                                                   {25, -25},
                                                   {25, 25},
                                                   {-50, 0},
                                                   {50, 0},
                                                   {-50, -25},
                                                   {-50, 25},
                                                   {50, -25},
                                                   {50, 25}}));
  // A step across weighing twice: one up or down before one across.
  got.clear();
  for (const plat::LabelPlace& p : plat::SearchPlaces({25, 25, 25, 2, 1}))
    got.push_back({p.dx, p.dy});
  EXPECT_EQ(got,
            (std::vector<std::pair<int, int>>{
                {0, -25}, {0, 25}, {-25, 0}, {25, 0}, {-25, -25}, {-25, 25}, {25, -25}, {25, 25}}));
}

// A drawn text's box counts its bytes without the drawing markup, turned by its angle.
TEST(DrawingLabels, BoxOfADrawnText) {
  auto box = [](int angle, const char* text) {
    const plat::SheetBox b = plat::DrawnTextBox(100, 500, 50, 50, angle, text);
    return std::vector<int>{b.left, b.top, b.right, b.bottom};
  };
  // "p\D1=0.000 kN/m\U2": 14 of its 18 bytes show, 14 × 25 = 350.
  EXPECT_EQ(box(0, "p\\D1=0.000 kN/m\\U2"), (std::vector<int>{100, 450, 450, 500}));
  EXPECT_EQ(box(90, "p\\D1=0.000 kN/m\\U2"), (std::vector<int>{50, 150, 100, 500}));
  // Turned by 180°: to the left of the point and below it.
  EXPECT_EQ(box(180, "ab"), (std::vector<int>{50, 500, 100, 550}));
}

// Along a chain: slid in steps each way, the nearer first, row by row in the order given;
// each place once, and the place written is none of them.
TEST(DrawingLabels, ChainPlacesRowByRow) {
  auto offsets = [](const std::vector<plat::LabelPlace>& places) {
    std::vector<std::pair<int, int>> got;
    for (const plat::LabelPlace& p : places) got.push_back({p.dx, p.dy});
    return got;
  };
  EXPECT_EQ(
      offsets(plat::ChainPlaces(false, 10, 5, {0, 60})),
      (std::vector<std::pair<int, int>>{
          {5, 0}, {-5, 0}, {10, 0}, {-10, 0}, {0, 60}, {5, 60}, {-5, 60}, {10, 60}, {-10, 60}}));
  // An upright text slides along y, its rows are columns across.
  EXPECT_EQ(offsets(plat::ChainPlaces(true, 5, 5, {0, -60})),
            (std::vector<std::pair<int, int>>{{0, 5}, {0, -5}, {-60, 0}, {-60, 5}, {-60, -5}}));
  // At most eight rows are kept.
  const plat::LabelChain c = plat::ChainAlong(false, 5, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(c.row_count, 8);
  EXPECT_EQ(offsets(plat::ChainPlaces(c)).size(), 8u * 3u);
}

}  // namespace
