// The one label rule of every drawing the programs write (ZEKCAL's report drawings, the
// main program's fishing-port figures): a text stands clear of every other text, of the
// lines that are not its own and of the arrowheads, circles and fills, inside its sheet.
//
// The rule knows no record format: a writer puts what it draws on a LabelSheet in the
// order drawn (texts by their point, size, angle and width in CP932 bytes, lines and
// dimension lines by their ends, arrowheads and circles by their boxes, fills by their
// outlines), marks the labels among them, and reads after SettleLabels where each text now
// stands and which line is left out, cut or broken into pieces. In drawing units: 100 a
// page line, x to the right, y downward. The layout (SettleLabels):
//   1. every label (BeginLabel .. EndLabel), the leading ones first (LabelLeads), then in
//      the order written, stays where it is written when it stands clear there, else moves
//      to the first of its places that does (the nearest about it, or those the writer
//      gives), else stays: clear means inside the sheet (and the label's frame),
//      `kLabelClearance` from every text already placed, no line within a unit of its box
//      and none of its own lines through it (they may run along its edge); the labels
//      settled before it and every mark outside a label are in its way; labels that stand
//      clear where written are settled first; a crowded label that finds no place stays and
//      the labels kept over it move instead; where no place is clear, the first where the
//      lines only graze the box's margin; a label that keeps off hatch strokes
//      (clear_of_hatches) looks for a place off them first, and takes one over them, which
//      then break, where there is none;
//   2. hatch strokes and centre or grid lines (breakable lines) are broken about every text
//      they meet, `kBreakGap` clear of its box;
//   3. every line and dimension line is clipped to the sheet (kSheetWidth wide, its height
//      in page lines); a line wholly off it is left out.
// What stands on the sheet is indexed by place (a grid over the sheet), so that the cost
// of a label grows with what stands near it, not with the drawing.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr int kSheetWidth = 4300;
inline constexpr int kLabelClearance = 5;
inline constexpr int kBreakGap = 5;

// The box a text or mark takes on the sheet (y down).
struct SheetBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
struct SheetPoint {
  int x = 0, y = 0;
};

// A text of `bytes` CP932 bytes at (x, y), w wide per full-width character and h high:
// along the baseline and up from it, or up from (x, y) when turned to read at 90 degrees.
inline SheetBox TextBoxOf(int x, int y, int w, int h, int angle, int bytes) {
  const int len = bytes * w / 2;
  if (angle == 90) return {x - h, y - len, x, y};
  return {x, y - h, x + len, y};
}
// Whether two boxes come within clearance of each other.
inline bool BoxesMeet(const SheetBox& a, const SheetBox& b, int clearance = 0) {
  return a.left < b.right + clearance && b.left < a.right + clearance &&
         a.top < b.bottom + clearance && b.top < a.bottom + clearance;
}

// A drawing text's CP932 bytes without its markup (a backslash with U or D).
int DrawingTextBytes(std::string_view text);
// A text's box by its bytes, turned about its point by its angle (the box of the turned
// text at other angles than 0 and 90).
SheetBox TurnedTextBox(int x, int y, int w, int h, int angle, int bytes);
// A drawing text's box: its bytes without the markup, turned by its angle.
inline SheetBox DrawnTextBox(int x, int y, int w, int h, int angle, std::string_view text) {
  return TurnedTextBox(x, y, w, h, angle, DrawingTextBytes(text));
}
// Whether any part of the segment lies inside the box (closed).
bool SegmentMeets(const SheetBox& b, int x1, int y1, int x2, int y2);
// The segment cut to its part inside the frame (ends to the nearest unit); false when no
// part of it is inside.
bool ClipLine(const SheetBox& frame, int& x1, int& y1, int& x2, int& y2);

// A place a label may take instead of the one it is written at: moved by (dx, dy), its
// text turned to `angle` (kKeepAngle: as written).
inline constexpr int kKeepAngle = -1000000;
struct LabelPlace {
  int dx = 0, dy = 0, angle = kKeepAngle;
};

// The places about the written one that a label may take: steps of `step` up to the
// reaches across and up or down, the nearest first, a step across weighing wx and one up
// or down wy (of two as near, the one that moves less across, then the one that moves up).
struct LabelSearch {
  int reach_x = 0, reach_y = 0, step = 25, wx = 1, wy = 1;
};
// The places of a search, the nearest first: the same search gives the same list, made
// once.
const std::vector<LabelPlace>& SearchPlaces(const LabelSearch& search);

// The places of a text along a chain: slid along it (x, or y for an upright text) in steps
// of `step` up to `reach` each way, the nearest first, in each of the rows (columns for an
// upright text) given, in that order (0 its own); made only for a label that must move (at
// most 8 rows).
struct LabelChain {
  bool upright = false;
  int reach = 0, step = 5;
  std::array<int, 8> rows{};
  int row_count = 0;
};
LabelChain ChainAlong(bool upright, int reach, int step, std::initializer_list<int> across);
std::vector<LabelPlace> ChainPlaces(const LabelChain& chain);
std::vector<LabelPlace> ChainPlaces(bool upright, int reach, int step,
                                    const std::vector<int>& across);

// One thing drawn on the sheet, as the rule sees it.
struct SheetMark {
  enum class Kind : std::uint8_t {
    other,      // nothing in the way (a comment, an outline without fill)
    text,       // at (x, y), w wide per full-width character, h high, turned by angle
    line,       // from (x1, y1) to (x2, y2)
    dimension,  // a dimension line: a line that never gives way
    mark,       // an arrowhead or a circle: its box
    fill,       // a filled polygon: outline_count points from first_point (LabelSheet)
  };
  Kind kind = Kind::other;
  bool breakable = false;  // a line that gives way to the texts (a hatch stroke, a grid line)
  int label = -1;          // the label it belongs to
  int x = 0, y = 0, w = 0, h = 0, angle = 0, bytes = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  SheetBox box;
  int first_point = 0, point_count = 0;
  // After the layout, a line: left out (wholly off its sheet), else cut to its sheet
  // (x1..y2), or broken into `pieces` pieces from first_piece (LabelSheet::pieces).
  bool dropped = false;
  int first_piece = -1, pieces = 0;
};

// A label: the marks from `first` to `end`, its texts (and with lines_move its lines)
// moved together to the first of its places that stands clear; the lines that stay are its
// own (underline, leader, dimension line) and never stand in its way.
struct SheetLabel {
  int first = 0, end = 0;
  LabelSearch search;               // when it has no places of its own
  int first_place = 0, places = 0;  // into LabelSheet::places
  bool chained = false;             // its places along a chain instead
  LabelChain chain;
  bool lines_move = false;
  bool clear_of_hatches = false;  // its places keep off hatch strokes too (else they break)
  bool framed = false;            // held inside `frame` besides the sheet
  SheetBox frame;
  int clearance = -1;    // from other texts (-1: the rule's)
  bool leading = false;  // settled before the other labels (a level's mark on its line)
};

// What a drawing holds, in the order drawn, and its labels.
struct LabelSheet {
  int height = 0;  // page lines
  std::vector<SheetMark> marks;
  std::vector<SheetLabel> labels;
  std::vector<LabelPlace> places;
  std::vector<SheetPoint> points;  // the fills' outlines
  std::vector<std::array<int, 4>> pieces;

  void Clear(int height_lines);
  // The marks: each belongs to the label being written, if any (inline: a drawing's
  // every record passes here).
  void AddText(int x, int y, int w, int h, int angle, int bytes) {
    SheetMark& m = Add(SheetMark::Kind::text);
    m.x = x, m.y = y, m.w = w, m.h = h, m.angle = angle, m.bytes = bytes;
  }
  void AddLine(int x1, int y1, int x2, int y2, bool breakable) {
    SheetMark& m = Add(SheetMark::Kind::line);
    m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2;
    m.breakable = breakable;
  }
  void AddDimension(int x1, int y1, int x2, int y2) {
    SheetMark& m = Add(SheetMark::Kind::dimension);
    m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2;
  }
  void AddMark(const SheetBox& box) { Add(SheetMark::Kind::mark).box = box; }
  // An outline of fewer than three points covers nothing.
  void AddFill(const std::vector<SheetPoint>& outline);
  void AddOther() { Add(SheetMark::Kind::other); }
  // A label: the marks until EndLabel. lines_move: its lines move with its text (a frame
  // about it); else they stay (a dimension line, an underline). clear_of_hatches: its
  // places keep off breakable lines as well; where none does they are broken about it.
  void BeginLabel(const LabelSearch& search, bool lines_move = false,
                  bool clear_of_hatches = false);
  void BeginLabel(const std::vector<LabelPlace>& places, bool lines_move = false,
                  bool clear_of_hatches = false);
  void BeginLabel(const LabelChain& chain, bool lines_move = false, bool clear_of_hatches = false);
  // The label being written is held inside the frame besides the sheet.
  void LabelFrame(const SheetBox& frame);
  // The label being written keeps this clearance from other texts.
  void LabelClearance(int clearance);
  // The label being written is settled before the others: they keep clear of it.
  void LabelLeads();
  void EndLabel();

 private:
  SheetMark& Add(SheetMark::Kind kind) {
    SheetMark& m = marks.emplace_back();
    m.kind = kind;
    m.label = label_;
    return m;
  }
  int label_ = -1;
};

// The layout of a sheet (the rule above): its texts moved, its lines cut, broken or left
// out.
void SettleLabels(LabelSheet& sheet);

}  // namespace plat
