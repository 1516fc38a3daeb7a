// The label rule of the report drawings, on small drawings worked by hand: a label stays
// where it stands clear, else takes the first clear place of its search or its own
// places, else stays; labels that fit keep their place before crowded ones move; a frame
// moves with its text and its own lines never stand in its way; hatch strokes are broken
// about texts; lines are clipped to the sheet; the records keep their order and form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_reports/label_places.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using engine::DrawingWriter;
using engine::LabelPlace;
using engine::LabelSearch;

// The records of one drawing (10 page lines: 4300 by 1000 units) laid out by the rule,
// without its name, head line and "$E".
std::vector<std::string> Laid(const std::function<void(DrawingWriter&)>& draw) {
  test_support::ScratchFolder folder("qw_label_places");
  DrawingWriter out;
  out.LayOutLabels(true);
  EXPECT_TRUE(out.Open(folder.path() / "T.PZA"));
  out.Begin("T.PZK", 46, 10);
  draw(out);
  out.End();
  EXPECT_TRUE(out.Close());
  std::vector<std::string> lines = test_support::ReadLines(folder.path() / "T.PZA");
  EXPECT_GE(lines.size(), 3u);
  if (lines.size() < 3) return {};
  return std::vector<std::string>(lines.begin() + 2, lines.end() - 1);
}

// "12.345" in size 40: 120 across, 40 up from its point.
void Label(DrawingWriter& out, int x, int y, const LabelSearch& search) {
  out.BeginLabel(search);
  out.Text(x, y, 40, 40, 0, 2, "12.345");
  out.EndLabel();
}

std::string Found(const std::vector<std::string>& records, char letter, std::size_t nth = 0) {
  for (const std::string& r : records)
    if (!r.empty() && r[0] == letter && nth-- == 0) return r;
  return "";
}

const LabelSearch kNear{100, 100, 25, 1, 1};

TEST(LabelRule, ALabelTakesTheFirstPlaceThatStandsClear) {
  struct Case {
    const char* what;
    std::function<void(DrawingWriter&)> draw;
    const char* label;  // the label's K record as laid out
  };
  const Case cases[] = {
      {"clear where written", [](DrawingWriter& o) { Label(o, 100, 300, kNear); },
       "K  100  300   40   40 0 2"},
      // A line at y 290 runs through its box (260..300): one step up clears it (235..275,
      // a unit from the line being 276).
      {"a line through it: one step up",
       [](DrawingWriter& o) {
         o.Line(0, 290, 1000, 290, 0, 2);
         Label(o, 100, 300, kNear);
       },
       "K  100  275   40   40 0 2"},
      // "abc" (50 high) stands at 100..175 by 250..300. The label at (150, 320) meets it;
      // one step up still does, one step down (305..345) keeps the clearance of 5.
      {"a text in the way: one step down",
       [](DrawingWriter& o) {
         o.Text(100, 300, 50, 50, 0, 2, "abc");
         Label(o, 150, 320, kNear);
       },
       "K  150  345   40   40 0 2"},
      // At x 4250 the box runs to 4370, past the sheet: of the places 75 away the first
      // inside it is 75 to the left.
      {"never past the sheet's edge", [](DrawingWriter& o) { Label(o, 4250, 300, kNear); },
       "K 4175  300   40   40 0 2"},
      {"the places of its own: the first clear",
       [](DrawingWriter& o) {
         o.Line(0, 290, 1000, 290, 0, 2);
         o.BeginLabel(std::vector<LabelPlace>{{0, -10}, {0, 60}});
         o.Text(100, 300, 40, 40, 0, 2, "12.345");
         o.EndLabel();
       },
       "K  100  360   40   40 0 2"},
      // No place clear of the line: the first where it only grazes the box's margin (a
      // tenth of the height): 10 up (250..290) it runs along the box's foot.
      {"no clear place: the first the line only grazes",
       [](DrawingWriter& o) {
         o.Line(0, 290, 1000, 290, 0, 2);
         o.BeginLabel(std::vector<LabelPlace>{{0, 5}, {0, -10}});
         o.Text(100, 300, 40, 40, 0, 2, "12.345");
         o.EndLabel();
       },
       "K  100  290   40   40 0 2"},
      // 5 up or 5 across and down the line still runs 4 or more inside the box.
      {"nowhere clear: where written",
       [](DrawingWriter& o) {
         o.Line(0, 290, 1000, 290, 0, 2);
         o.BeginLabel(std::vector<LabelPlace>{{0, -5}, {5, 5}});
         o.Text(100, 300, 40, 40, 0, 2, "12.345");
         o.EndLabel();
       },
       "K  100  300   40   40 0 2"},
      // A place that turns the text: upright, 40 across left of its point and 120 up; at
      // its point it still meets the line, 20 higher (160..280) it is clear.
      {"a place that turns it upright",
       [](DrawingWriter& o) {
         o.Line(0, 290, 1000, 290, 0, 2);
         o.BeginLabel(std::vector<LabelPlace>{{0, 0, 90}, {0, -20, 90}});
         o.Text(100, 300, 40, 40, 0, 2, "12.345");
         o.EndLabel();
       },
       "K  100  280   40   40 90 2"},
      // Its own dimension line (written inside the label) may run along its foot ...
      {"its own line along it is no obstacle",
       [](DrawingWriter& o) {
         o.BeginLabel(kNear);
         o.Dimension(0, 300, 1000, 300, 40, 20, 2);
         o.Text(100, 300, 40, 40, 0, 2, "12.345");
         o.EndLabel();
       },
       "K  100  300   40   40 0 2"},
      // ... but never through it (more than 2 inside its box): one step up.
      {"its own line through it moves it",
       [](DrawingWriter& o) {
         o.BeginLabel(kNear);
         o.Dimension(0, 290, 1000, 290, 40, 20, 2);
         o.Text(100, 300, 40, 40, 0, 2, "12.345");
         o.EndLabel();
       },
       "K  100  275   40   40 0 2"},
      // A hatch stroke is broken about it instead.
      {"a hatch stroke does not move it",
       [](DrawingWriter& o) {
         o.Breakable(true);
         o.Line(0, 290, 1000, 290, 0, 2);
         o.Breakable(false);
         Label(o, 100, 300, kNear);
       },
       "K  100  300   40   40 0 2"},
      // "グラウンドアンカー" (450 by 50) turned to 330° from (100, 500): its upper edge runs
      // from (125, 456.7) down to (514.7, 681.7), 615 under x 400. The label at 400..520 by
      // 520..560 lies inside the turned text's box but above the text itself.
      {"a turned text: its own rectangle is in the way, not its box",
       [](DrawingWriter& o) {
         o.Text(100, 500, 50, 50, 330, 2, "グラウンドアンカー");
         Label(o, 400, 560, kNear);
       },
       "K  400  560   40   40 0 2"},
      // The arrowhead takes 150..160 by 270..290: one step up or down still meets it, two
      // up (210..250) is clear.
      {"an arrowhead in the way",
       [](DrawingWriter& o) {
         o.Triangle(150, 280, 160, 270, 160, 290, 2);
         Label(o, 100, 300, kNear);
       },
       "K  100  250   40   40 0 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> r = Laid(c.draw);
    std::string label;  // the K record of "12.345"
    for (std::size_t i = 0; i + 1 < r.size(); ++i)
      if (r[i + 1] == "12.345") label = r[i];
    EXPECT_EQ(label, c.label);
  }
}

// Labels settle in the order written, each clear of those before it; but one that stands
// clear where it is written keeps that place before any crowded one moves.
TEST(LabelRule, LabelsThatFitKeepTheirPlaceBeforeCrowdedOnesMove) {
  // Two at one place: the first stays, the second goes two steps up (one step still meets).
  std::vector<std::string> r = Laid([](DrawingWriter& o) {
    Label(o, 100, 300, kNear);
    Label(o, 100, 300, kNear);
  });
  EXPECT_EQ(Found(r, 'K', 0), "K  100  300   40   40 0 2");
  EXPECT_EQ(Found(r, 'K', 1), "K  100  250   40   40 0 2");

  // The first is struck by the line at 290; the second (230..270) stands clear. The first
  // does not take the second's place: one step up meets it, so do one down (the line) and
  // two up, two down (310..350) is clear.
  r = Laid([](DrawingWriter& o) {
    o.Line(0, 290, 1000, 290, 0, 2);
    Label(o, 100, 300, kNear);
    Label(o, 100, 270, kNear);
  });
  EXPECT_EQ(Found(r, 'K', 0), "K  100  350   40   40 0 2");
  EXPECT_EQ(Found(r, 'K', 1), "K  100  270   40   40 0 2");
}

// A leading label (a level's mark on its line) is settled before the labels written before
// it: at one place, it stays and the other goes two steps up.
TEST(LabelRule, ALeadingLabelComesFirst) {
  const std::vector<std::string> r = Laid([](DrawingWriter& o) {
    Label(o, 100, 300, kNear);
    o.BeginLabel(kNear);
    o.LabelLeads();
    o.Text(100, 300, 40, 40, 0, 2, "R.W.L");
    o.EndLabel();
  });
  EXPECT_EQ(Found(r, 'K', 0), "K  100  250   40   40 0 2");
  EXPECT_EQ(Found(r, 'K', 1), "K  100  300   40   40 0 2");
}

// A crowded label that finds no place stays where it is written; a label that kept its own
// place over it moves instead.
TEST(LabelRule, ALabelThatCannotMoveStaysAndTheOneOverItMoves) {
  const std::vector<std::string> r = Laid([](DrawingWriter& o) {
    o.Line(0, 290, 120, 290, 0, 2);  // through the first's box (100..220 by 260..300)
    o.BeginLabel(std::vector<LabelPlace>{{0, -5}});
    o.Text(100, 300, 40, 40, 0, 2, "12.345");
    o.EndLabel();
    // clear of the line where written (180..300 by 280..320), but over the first's place:
    // one step up still meets it, one step down keeps the clearance
    Label(o, 180, 320, kNear);
  });
  EXPECT_EQ(Found(r, 'K', 0), "K  100  300   40   40 0 2");
  EXPECT_EQ(Found(r, 'K', 1), "K  180  345   40   40 0 2");
}

// A framed label moves with its frame; the frame keeps off other texts too.
TEST(LabelRule, AFrameMovesWithItsText) {
  const std::vector<std::string> r = Laid([](DrawingWriter& o) {
    o.Text(100, 300, 50, 50, 0, 2, "abc");
    o.BeginLabel(kNear, true);
    o.Text(100, 300, 40, 40, 0, 2, "12.345");
    o.Line(95, 255, 225, 255, 0, 2);
    o.Line(225, 255, 225, 305, 0, 2);
    o.Line(225, 305, 95, 305, 0, 2);
    o.Line(95, 305, 95, 255, 0, 2);
    o.EndLabel();
  });
  // Two steps up the text keeps no clearance from "abc" (250); two down it does (310..350),
  // and the frame (305..355) stays off "abc".
  EXPECT_EQ(r, (std::vector<std::string>{
                   "K  100  300   50   50 0 2", "abc", "K  100  350   40   40 0 2", "12.345",
                   "L   95  305  225  305 0 2", "L  225  305  225  355 0 2",
                   "L  225  355   95  355 0 2", "L   95  355   95  305 0 2"}));
}

TEST(LabelRule, HatchStrokesBreakAboutTextsAndLinesStayOnTheSheet) {
  const std::vector<std::string> r = Laid([](DrawingWriter& o) {
    o.Text(100, 300, 50, 50, 0, 2, "abc");  // 100..175 by 250..300
    o.Breakable(true);
    o.Line(0, 275, 400, 275, 1, 2);    // through it: out from 95 to 180 (5 clear of its box)
    o.Line(0, 600, 400, 600, 1, 2);    // far from it: as written
    o.Line(137, 200, 137, 400, 0, 1);  // across it from above to below
    o.Breakable(false);
    o.Line(-100, 500, 500, 500, 0, 2);             // off the left edge: from 0
    o.Line(5000, 100, 6000, 100, 0, 2);            // wholly off: left out
    o.Dimension(4000, 800, 4800, 800, 40, 20, 2);  // to the right edge
    o.Line(0, 280, 1000, 280, 0, 2);               // not a hatch stroke: as it is
  });
  EXPECT_EQ(
      r, (std::vector<std::string>{"K  100  300   50   50 0 2", "abc", "L    0  275   95  275 1 2",
                                   "L  180  275  400  275 1 2", "L    0  600  400  600 1 2",
                                   "L  137  200  137  245 0 1", "L  137  305  137  400 0 1",
                                   "L    0  500  500  500 0 2", "Y 4000  800 4300  800 40 20 2",
                                   "L    0  280 1000  280 0 2"}));
}

// Outside a drawing and without the rule, records go out as written.
TEST(LabelRule, WithoutTheRuleRecordsStayAsWritten) {
  test_support::ScratchFolder folder("qw_label_places");
  DrawingWriter out;
  ASSERT_TRUE(out.Open(folder.path() / "T.PZA"));
  out.Begin("T.PZK", 46, 10);
  out.Line(0, 290, 1000, 290, 0, 2);
  Label(out, 100, 300, kNear);
  out.Line(-100, 500, 500, 500, 0, 2);
  out.End();
  ASSERT_TRUE(out.Close());
  EXPECT_EQ(test_support::ReadBytes(folder.path() / "T.PZA"),
            "T.PZK\r\n46  10\r\nL    0  290 1000  290 0 2\r\nK  100  300   40   40 0 2\r\n"
            "12.345\r\nL -100  500  500  500 0 2\r\n$E\r\n");
}

}  // namespace
