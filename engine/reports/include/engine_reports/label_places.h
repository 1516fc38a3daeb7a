// The one rule of every report drawing: a text stands clear of every other text, of the
// lines that are not its own and of the arrowheads and circles, inside its sheet.
//
// A drawing is held by its DrawingWriter until it ends (engine_control drawing_records.h),
// and laid out then (`settle_labels`):
//   1. every label (DrawingWriter::BeginLabel .. EndLabel), the leading ones first
//      (LabelLeads), then in the order written, stays where it is written when it stands
//      clear there, else moves to the first of its places
//      that does (the nearest about it, or those the writer gives), else stays: clear means
//      inside the sheet (and the label's frame), `kLabelClearance` from every text already
//      placed, no line within a unit of its box and none of its own lines through it (they
//      may run along its edge); the labels settled before it and every record outside a
//      label are in its way; labels that stand clear where written are settled first; a
//      crowded label that finds no place stays and the labels kept over it move instead;
//      where no place is clear, the first where the lines only graze the box's margin; a
//      label that keeps off hatch strokes (clear_of_hatches) looks for a place off them
//      first, and takes one over them, which then break, where there is none;
//   2. hatch strokes and centre lines (DrawingWriter::Breakable) are broken about every text
//      they meet, `kBreakGap` clear of its box;
//   3. every line and dimension line is clipped to the sheet (4300 units wide, the height of
//      its head line); a line wholly off it is left out.
// The records of a drawing are indexed by place (a grid over the sheet), so that the cost
// of a label grows with what stands near it, not with the drawing.
//
// The main program's fishing-port charts keep their own copy of this rule (model
// pzk_writer.h, the programs link nothing of each other); a test holds the two together.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine_control/drawing_records.h"

namespace engine {

inline constexpr int kSheetWidth = 4300;
inline constexpr int kLabelClearance = 5;
inline constexpr int kBreakGap = 5;

// A text of `bytes` CP932 bytes at (x, y), w wide per full-width character and h high:
// along the baseline and up from it, or up from (x, y) when turned to read at 90 degrees.
inline TextBox text_box(int x, int y, int w, int h, int angle, int bytes) {
  const int len = bytes * w / 2;
  if (angle == 90) return {x - h, y - len, x, y};
  return {x, y - h, x + len, y};
}
// Whether two boxes come within clearance of each other.
inline bool texts_meet(const TextBox& a, const TextBox& b, int clearance = 0) {
  return a.left < b.right + clearance && b.left < a.right + clearance &&
         a.top < b.bottom + clearance && b.top < a.bottom + clearance;
}

// A text's CP932 bytes without the drawing markup (a backslash with U or D).
int drawing_text_bytes(std::string_view text);
// A drawn text's box: its bytes without the markup, turned about its point by its angle
// (the box of the turned text at other angles than 0 and 90).
TextBox drawn_text_box(int x, int y, int w, int h, int angle, std::string_view text);
// Whether any part of the segment lies inside the box (closed).
bool segment_meets(const TextBox& b, int x1, int y1, int x2, int y2);
// The segment cut to its part inside the frame (ends to the nearest unit); false when no
// part of it is inside.
bool clip_line(const TextBox& frame, int& x1, int& y1, int& x2, int& y2);

// The places of a search, the nearest first (LabelSearch): the same search gives the same
// list, made once.
const std::vector<LabelPlace>& search_places(const LabelSearch& search);

// The layout of a drawing (the rule above).
void settle_labels(DrawingSheet& sheet);

// A drawing collection of the report pages: open_drawing_collection (its box when it
// cannot be created) with every drawing laid out by settle_labels.
bool open_report_drawings(DrawingWriter& drawing, const std::filesystem::path& path,
                          std::string_view topic);

// A label of one text: where written, or the nearest clear place of the search.
void label_text(DrawingWriter& out, const LabelSearch& search, int x, int y, int w, int h,
                int angle, int pen, std::string_view text);
// Places of a text along a chain: slid along it (x, or y for an upright text) in steps of
// `step` up to `reach` each way, the nearest first, in each of the rows (columns for an
// upright text) `across` gives, in that order (0 its own).
std::vector<LabelPlace> chain_places(bool upright, int reach, int step,
                                     const std::vector<int>& across);
// The same places as a chain, made only when the label must move (at most 8 rows).
LabelChain chain_along(bool upright, int reach, int step, std::initializer_list<int> across);
std::vector<LabelPlace> chain_places(const LabelChain& chain);
// Places to the left along a line, steps of 25 up to `reach`.
std::vector<LabelPlace> leftward_places(int reach);
// The diagrams' numbers: near their place, steps of 10 up to 200 each way.
inline constexpr LabelSearch kNumberSearch{200, 200, 10, 1, 1};
// A level's text beside the right end of its line: along the line first (a step across
// weighing one, up or down six), 1000 each way, 100 up or down.
inline constexpr LabelSearch kAlongLevelLine{1000, 100, 25, 1, 6};
// A load's value over its load: up first (a step across weighing three).
inline constexpr LabelSearch kOverLoad{600, 300, 25, 3, 1};
// A soil layer's values: across its layer first (a step up or down weighing three).
inline constexpr LabelSearch kAcrossLayer{1200, 150, 25, 1, 3};

// A label of one text written at the first of its spots (absolute places, a spot's angle
// its text's), moved by the layout to the first of the others that stands clear of the
// finished drawing; the records written until end_label are its own lines.
struct LabelSpot {
  int x = 0, y = 0, angle = 0;
};
void place_label(DrawingWriter& out, const std::vector<LabelSpot>& spots, int size, int pen,
                 std::string_view text, const TextBox& frame);

}  // namespace engine
