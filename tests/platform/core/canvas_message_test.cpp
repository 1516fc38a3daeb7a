// The recording canvas's log and the message services.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/message.h"

namespace {

// Drives the recording canvas and compares its text log, then asks questions through plat::MsgBox
// and checks the answers. Drawing calls log the pen state in force at that moment, so the order of
// setters and shapes decides the expected lines. The message service is shared by the whole
// program, so the tests select one before asking.
TEST(Canvas, PaletteOfSixteenColours) {
  EXPECT_EQ(plat::QBColor(0), 0x000000u);
  EXPECT_EQ(plat::QBColor(9), 0x0000FFu);
  EXPECT_EQ(plat::QBColor(10), 0x00FF00u);
  EXPECT_EQ(plat::QBColor(11), 0x00FFFFu);
  EXPECT_EQ(plat::QBColor(12), 0xFF0000u);
  EXPECT_EQ(plat::QBColor(13), 0xFF00FFu);
  EXPECT_EQ(plat::QBColor(14), 0xFFFF00u);
  EXPECT_EQ(plat::QBColor(15), 0xFFFFFFu);
  // Outside 0 to 15 the colour is black. Masking -1 to four bits would give 15, white, instead.
  EXPECT_EQ(plat::QBColor(16), 0x000000u);
  EXPECT_EQ(plat::QBColor(-1), 0x000000u);
}

TEST(Canvas, RecordsTruncatedCoordinatesAndPenState) {
  plat::RecordingCanvas c;
  c.SetForeColor(plat::QBColor(15));
  // Truncation is toward zero: -30.7 is logged as -30, where rounding down would give -31.
  c.Line(10.9, 20.2, -30.7, 40);
  c.LineTo(50.5, 60.5);
  c.SetDrawWidth(2);
  c.SetDrawStyle(plat::DrawStyle::Dot);
  c.SetFillColor(plat::QBColor(12));
  c.Box(1, 2, 3, 4, true);
  // The fill colour is still set, but an unfilled shape logs no fill field.
  c.Polygon({{0, 0}, {100.6, 0}, {0, -100.6}}, false);
  // The mode is logged only while it differs from CopyPen, so the circle shows mode=7 and the
  // later PSet shows none.
  c.SetDrawMode(plat::DrawMode::XorPen);
  c.Circle(5, 6, 7.9);
  c.SetDrawMode(plat::DrawMode::CopyPen);
  c.PSet(-0.5, 0.5);
  c.SetCurrentX(100);
  c.SetCurrentY(200);
  // Print starts at the current position and then adds the text height to y: 200 + 240 = 440, with
  // x kept at 100.
  c.Print("w1=10.000");
  c.Print("壁体");
  // Cls adds an entry and keeps the earlier ones; it also returns the current position to 0, 0.
  c.Cls();
  std::vector<std::string> expected = {
      "Line 10 20 -30 40 color=FFFFFF width=1 style=0",
      "LineTo 50 60 color=FFFFFF width=1 style=0",
      "BoxF 1 2 3 4 color=FFFFFF width=2 style=2 fill=FF0000",
      "Polygon 0 0 100 0 0 -100 color=FFFFFF width=2 style=2",
      "Circle 5 6 7 color=FFFFFF width=2 style=2 mode=7",
      "PSet 0 0 color=FFFFFF width=2 style=2",
      "Print 100 200 \"w1=10.000\" color=FFFFFF width=2 style=2",
      "Print 100 440 \"壁体\" color=FFFFFF width=2 style=2",  // Print moved one line down
      "Cls color=FFFFFF width=2 style=2",
  };
  EXPECT_EQ(c.Lines(), expected);
  EXPECT_EQ(c.CurrentX(), 0);
  EXPECT_EQ(c.CurrentY(), 0);
}

TEST(Canvas, FixedTextMetric) {
  plat::RecordingCanvas c;
  EXPECT_EQ(c.TextWidth("ab"), 240);
  // 120 units for each CP932 byte: 2 + 2 + 1 = 5 bytes, so 600.
  EXPECT_EQ(c.TextWidth("壁体ｱ"), 600);
  EXPECT_EQ(c.TextHeight("x"), 240);
  c.Line(0, 0, 5, 6);
  EXPECT_EQ(c.CurrentX(), 5);
  EXPECT_EQ(c.CurrentY(), 6);
}

TEST(Messages, DefaultAnswers) {
  using plat::Answer;
  using plat::Buttons;
  EXPECT_EQ(plat::DefaultAnswer(Buttons::OK, 0), Answer::OK);
  EXPECT_EQ(plat::DefaultAnswer(Buttons::YesNo, 1), Answer::No);
  EXPECT_EQ(plat::DefaultAnswer(Buttons::YesNoCancel, 2), Answer::Cancel);
  EXPECT_EQ(plat::DefaultAnswer(Buttons::AbortRetryIgnore, 1), Answer::Retry);
  EXPECT_EQ(plat::DefaultAnswer(Buttons::RetryCancel, 0), Answer::Retry);
  // Index 5 is past the two buttons, so the first one answers.
  EXPECT_EQ(plat::DefaultAnswer(Buttons::OKCancel, 5), Answer::OK);
}

TEST(Messages, ConsoleAnswersTheDefaultButton) {
  plat::SetMessageService(nullptr);
  testing::internal::CaptureStderr();
  plat::Answer a =
      plat::MsgBox("続けますか？", plat::Buttons::YesNo, plat::Icon::Question, "Warning", 1);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(a, plat::Answer::No);  // a question with default No stops
  EXPECT_EQ(printed, "[Warning] 続けますか？\n");
}

TEST(Messages, ScriptedAnswersAndRecordsTheBoxes) {
  plat::ScriptedMessageService script;
  {
    plat::ScopedMessageService scope(script);
    // One answer for two boxes: the second finds none left and counts as unexpected.
    script.Expect(plat::Answer::Yes);
    EXPECT_EQ(plat::MsgBox("a", plat::Buttons::YesNo, plat::Icon::Question, "t1"),
              plat::Answer::Yes);
    EXPECT_EQ(plat::MsgBox("b", plat::Buttons::OKCancel, plat::Icon::Critical, "t2", 1),
              plat::Answer::Cancel);  // unexpected: answered with its default
  }
  // Stops here on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(script.Shown()[0].text, "a");
  EXPECT_EQ(script.Shown()[0].title, "t1");
  EXPECT_EQ(script.Shown()[1].icon, plat::Icon::Critical);
  EXPECT_EQ(script.Shown()[1].default_button, 1);
  EXPECT_EQ(script.Unexpected(), 1);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(&plat::Messages(), &plat::Messages());  // the console again after the scope
  EXPECT_EQ(dynamic_cast<plat::ConsoleMessageService*>(&plat::Messages()) != nullptr, true);
  script.Reset();
  EXPECT_TRUE(script.Shown().empty());
  EXPECT_EQ(script.Unexpected(), 0);
}

}  // namespace
