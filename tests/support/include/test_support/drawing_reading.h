// A drawing read as a checking engineer reads the printed sheet: what of it cannot be read.
// Each text is the box the viewer paints it in (its columns times half its width across,
// its height up from its point, turned about the point by its angle: 90 reads upward),
// narrowed to its ink: the blanks at its ends carry none, and a tenth of the height at the
// foot and the head is the face's empty margin. Then:
//   - two texts meet when their ink comes closer than a tenth of a height along the line
//     (so that "2.000m" and "1.000m" do not read "2.0001.000m") or overlaps across it;
//     one record written twice at one place reads as one and is left aside, and so is the
//     centre-line mark, the letters C and L set one into the other;
//   - a text is struck by any line, dimension line, arrowhead or circle that enters its
//     ink (its own underline, leader or dimension line runs beside it, never through it);
//   - a text is hidden by a filled polygon drawn after it over its ink;
//   - a text's ink, or a line, that leaves the sheet (4300 units wide, its head line's
//     height) is off the sheet.
#pragma once

#include <string>
#include <vector>

#include "viewer_core/report.h"

namespace test_support {

enum class Unreadable { TextsMeet, StruckText, HiddenText, TextOffSheet, LineOffSheet };

struct UnreadablePart {
  Unreadable kind;
  std::string what;  // the texts and records concerned, with their places
};

std::vector<UnreadablePart> UnreadableParts(const viewer::Drawing& d);

// The name of a kind in a test's message.
const char* UnreadableName(Unreadable kind);

}  // namespace test_support
