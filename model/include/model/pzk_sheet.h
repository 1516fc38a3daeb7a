// A drawing's records held until the drawing is complete and laid out by the one rule of
// every drawing: a text stands clear of every other text, of the lines that are not its
// own and of the arrowheads and circles, inside its sheet.
//
//   1. every label (PzkDrawing::BeginLabel .. EndLabel), in the order written, stays where
//      it is written when it stands clear there, else moves to the first of its places
//      that does (the nearest about it, or those the writer gives), else stays: clear means
//      inside the sheet (and the label's frame), `kPzkLabelClearance` from every text
//      already placed, no line within a unit of its box and none of its own lines through
//      it; labels that stand clear where written are settled first; a crowded label that
//      finds no place stays and the labels kept over it move instead; where no place is
//      clear, the first where the lines only graze the box's margin;
//      a label that keeps off hatch strokes (clear_of_hatches) looks for a place off them
//      first, and takes one over them, which then break, where there is none;
//   2. hatch strokes and grid lines (PzkDrawing::Breakable) are broken about every text
//      they meet, `kPzkBreakGap` clear of its box;
//   3. every line is clipped to the sheet (4300 units wide, its height in page lines).
// The records are indexed by place (a grid over the sheet). ZEKCAL keeps the same rule for
// its report drawings (engine_reports label_places.h): the programs link nothing of each
// other, and a test holds the two copies together. The writer formats the records itself.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace model {

inline constexpr int kPzkSheetWidth = 4300;
inline constexpr int kPzkLabelClearance = 5;
inline constexpr int kPzkBreakGap = 5;

// The box a text or record takes on the sheet, in drawing units (y down).
struct PzkBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
struct PzkPoint {
  int x = 0, y = 0;
};

// A text of `bytes` CP932 bytes at (x, y), w wide per full-width character and h high:
// along the baseline and up from it, or up from (x, y) when turned to read at 90 degrees.
inline PzkBox PzkBoxOf(int x, int y, int w, int h, int angle, int bytes) {
  const int len = bytes * w / 2;
  if (angle == 90) return {x - h, y - len, x, y};
  return {x, y - h, x + len, y};
}
inline bool PzkBoxesMeet(const PzkBox& a, const PzkBox& b, int clearance = 0) {
  return a.left < b.right + clearance && b.left < a.right + clearance &&
         a.top < b.bottom + clearance && b.top < a.bottom + clearance;
}

// A place a label may take instead of the one it is written at: moved by (dx, dy), its
// text turned to `angle` (kPzkKeepAngle: as written).
inline constexpr int kPzkKeepAngle = -1000000;
struct PzkPlace {
  int dx = 0, dy = 0, angle = kPzkKeepAngle;
};
// The places about the written one: steps of `step` up to the reaches across and up or
// down, the nearest first, a step across weighing wx and one up or down wy (of two as
// near, the one that moves less across, then the one that moves up).
struct PzkSearch {
  int reach_x = 0, reach_y = 0, step = 25, wx = 1, wy = 1;
};

// The places of a text along a chain: slid along it (x, or y for an upright text) in steps
// of `step` up to `reach` each way, the nearest first, in each of the rows given; made only
// for a label that must move.
struct PzkChain {
  bool upright = false;
  int reach = 0, step = 5;
  std::array<int, 8> rows{};
  int row_count = 0;
};

// One record. L: v = x1 y1 x2 y2 style pen; K: x y w h angle pen and its text; A: x y r
// pen; P: three points and pen; D: code1 code2 flag1 flag2 and its points.
struct PzkRecord {
  char letter = 0;
  bool breakable = false;  // a hatch stroke or a grid line: broken about the texts it meets
  bool wide = false;       // unused by the rule: kept for the writer
  bool dropped = false;    // left out (a line wholly off its sheet)
  int label = -1;
  int v[7] = {};
  int first_piece = -1, pieces = 0;  // a broken line: its pieces, written in its place
  std::string text;
  std::vector<PzkPoint> points;
};

struct PzkLabel {
  int first = 0, end = 0;
  PzkSearch search;
  int first_place = 0, places = 0;
  bool chained = false;
  PzkChain chain;
  bool lines_move = false;
  bool clear_of_hatches = false;
  bool framed = false;
  PzkBox frame;
  int clearance = -1;
  bool leading = false;  // settled before the other labels
};

struct PzkSheet {
  int height = 0;  // page lines
  std::vector<PzkRecord> records;
  std::vector<PzkLabel> labels;
  std::vector<PzkPlace> places;
  std::vector<std::array<int, 4>> pieces;
};

// A text's CP932 bytes without the drawing markup (a backslash with U or D).
int PzkTextBytes(std::string_view text);
// A drawn text's box, turned about its point by its angle.
PzkBox PzkTextBox(int x, int y, int w, int h, int angle, std::string_view text);
bool PzkSegmentMeets(const PzkBox& b, int x1, int y1, int x2, int y2);
// The segment cut to its part inside the frame (ends to the nearest unit); false when no
// part of it is inside.
bool PzkClipLine(const PzkBox& frame, int& x1, int& y1, int& x2, int& y2);
const std::vector<PzkPlace>& PzkSearchPlaces(const PzkSearch& search);
std::vector<PzkPlace> PzkChainPlaces(bool upright, int reach, int step,
                                     const std::vector<int>& across);
PzkChain PzkChainAlong(bool upright, int reach, int step, std::initializer_list<int> across);
std::vector<PzkPlace> PzkChainPlaces(const PzkChain& chain);
// The layout of a sheet (the rule above).
void SettlePzkLabels(PzkSheet& sheet);

// The records of one drawing as they are written, with its labels and breakable lines.
class PzkDrawing {
 public:
  explicit PzkDrawing(int height_lines) { sheet_.height = height_lines; }
  void Line(int x1, int y1, int x2, int y2, int style, int pen);
  void Text(int x, int y, int w, int h, int angle, int pen, std::string_view text);
  void Circle(int x, int y, int r, int pen);
  void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, int pen);
  // A label: the records until EndLabel; lines_move: its lines move with its texts.
  void BeginLabel(const PzkSearch& search, bool lines_move = false, bool clear_of_hatches = false);
  void BeginLabel(const std::vector<PzkPlace>& places, bool lines_move = false,
                  bool clear_of_hatches = false);
  // The label being written is held inside the frame besides the sheet.
  void LabelFrame(const PzkBox& frame);
  void EndLabel();
  // While on, lines are grid lines or hatch strokes, broken about the texts they meet.
  void Breakable(bool on) { breakable_ = on; }
  // The laid-out sheet.
  PzkSheet& Settled();

 private:
  PzkRecord& Add(char letter);
  PzkSheet sheet_;
  bool breakable_ = false;
  int label_ = -1;
};

}  // namespace model
