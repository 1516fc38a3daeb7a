// Labels placed clear of what their drawing has: the first spot whose box lies inside the
// frame, keeps the clearance from every text and has no line through or against it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_reports/drawing_primitives.h"

namespace {

using engine::DrawingWriter;
using engine::DrawnRecords;
using engine::LabelSpot;

TEST(LabelPlaces, FirstSpotThatStandsClear) {
  // A line along y = 100 from x 0 to 1000 and "abc" (50 high) at (500, 300): its box is
  // 500..575 across, 250..300 down. The label "12.345" in size 40 is 120 by 40.
  struct Case {
    const char* what;
    std::vector<LabelSpot> spots;
    LabelSpot taken;
  };
  const Case cases[] = {
      {"clear where wanted", {{100, 50, 0}}, {100, 50, 0}},
      {"the line through the first", {{100, 120, 0}, {100, 60, 0}}, {100, 60, 0}},
      {"one unit under the line is against it", {{100, 141, 0}, {100, 142, 0}}, {100, 142, 0}},
      {"over the text", {{450, 300, 0}, {370, 300, 0}}, {370, 300, 0}},
      {"within the clearance of the text", {{376, 300, 0}, {370, 300, 0}}, {370, 300, 0}},
      {"outside the frame", {{-10, 50, 0}, {3000, 50, 0}, {100, 50, 0}}, {100, 50, 0}},
      // Upright: 40 across to the left of x, 120 up from y.
      {"upright over the line", {{700, 150, 90}, {700, 250, 90}}, {700, 250, 90}},
      {"nowhere clear: the first", {{450, 300, 0}, {100, 120, 0}}, {450, 300, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawnRecords drawn;
    DrawingWriter out;  // not opened: it writes nothing, but keeps what it is given
    out.Keep(&drawn);
    out.Line(0, 100, 1000, 100, 0, 2);
    out.Text(500, 300, 50, 50, 0, 2, "abc");
    const LabelSpot s =
        engine::place_label(out, drawn, c.spots, 40, 2, "12.345", {0, 0, 2000, 1000}, 5);
    EXPECT_EQ(std::vector<int>({s.x, s.y, s.angle}),
              std::vector<int>({c.taken.x, c.taken.y, c.taken.angle}));
    ASSERT_EQ(drawn.texts.size(), 2u);  // the label is kept as it is written
    EXPECT_EQ(std::vector<int>({drawn.texts[1].x, drawn.texts[1].y, drawn.texts[1].angle}),
              std::vector<int>({c.taken.x, c.taken.y, c.taken.angle}));
  }
}

// A drawn text's box counts its bytes without the drawing markup, turned by its angle.
TEST(LabelPlaces, BoxOfADrawnText) {
  auto box = [](int angle, const char* text) {
    const engine::TextBox b = engine::drawn_text_box({100, 500, 50, 50, angle, text});
    return std::vector<int>{b.left, b.top, b.right, b.bottom};
  };
  // "p\D1=0.000 kN/m\U2": 14 of its 18 bytes show, 14 × 25 = 350.
  EXPECT_EQ(box(0, "p\\D1=0.000 kN/m\\U2"), (std::vector<int>{100, 450, 450, 500}));
  EXPECT_EQ(box(90, "p\\D1=0.000 kN/m\\U2"), (std::vector<int>{50, 150, 100, 500}));
  // Turned by 180°: to the left of the point and below it.
  EXPECT_EQ(box(180, "ab"), (std::vector<int>{50, 500, 100, 550}));
}

}  // namespace
