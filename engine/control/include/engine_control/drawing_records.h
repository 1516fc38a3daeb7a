// Drawing records: the figures of the report pages as short texts of records in integer
// drawing units (100 units a page line, x to the right, y downward). Program-written
// drawings go one after the other into a page topic's collection (.PZA) or into a single
// drawing file (.PZK); the page names a drawing by its name line.
//
// A drawing: name line ("BDV01.PZK"), head line (kind code and height in page lines,
// "46  12"), records and comment lines, "$E". Every field of a record has a leading
// blank; coordinates are written " %4d".
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/textfile.h"

namespace engine {

// Colour fields: "0x" and two hexadecimal digits per component in the order blue, green,
// red, small letters, a leading zero below 16 (blue 10, green 128, red 255: "0x0a80ff").
// The fixed colours are written in capitals.
std::string colour_field(int red, int green, int blue);
inline constexpr const char* kColourWhite = "0xFFFFFF";
inline constexpr const char* kColourBlack = "0x000000";

struct DrawPoint {
  int x = 0;
  int y = 0;
};

// The box a text or record takes on the sheet, in drawing units (y down).
struct TextBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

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

// The places of a text along a chain: slid along it (x, or y for an upright text) in steps
// of `step` up to `reach` each way, the nearest first, in each of the rows (columns for an
// upright text) given, in that order (0 its own); made only for a label that must move.
struct LabelChain {
  bool upright = false;
  int reach = 0, step = 5;
  std::array<int, 8> rows{};
  int row_count = 0;
};

// One record of a drawing, held until the drawing ends. L, Y: v = x1 y1 x2 y2 style/a pen/b
// (pen); K: x y w h angle pen and its text; A: x y r pen; P: three points and pen; D: code1
// code2 flag1 flag2, its colours in text ("outline fill") and its points; '#' a comment
// and 0 a whole line (text).
struct SheetRecord {
  char letter = 0;
  bool breakable = false;  // a hatch stroke or a centre line: broken about the texts it meets
  bool wide = false;       // written in the trial graph's field widths
  bool dropped = false;    // left out (a line wholly off its sheet)
  int label = -1;          // the label the record belongs to
  int v[7] = {};
  int first_piece = -1, pieces = 0;  // a broken line: its pieces, written in its place
  std::string text;
  std::vector<DrawPoint> points;
};

// A label: the records from `first` to `end`, its texts (and with lines_move its lines)
// moved together to the first of its places that stands clear; the lines that stay are its
// own (underline, leader, dimension line) and never stand in its way.
struct SheetLabel {
  int first = 0, end = 0;
  LabelSearch search;               // when it has no places of its own
  int first_place = 0, places = 0;  // into DrawingSheet::places
  bool chained = false;             // its places along a chain instead
  LabelChain chain;
  bool lines_move = false;
  bool clear_of_hatches = false;  // its places keep off hatch strokes too (else they break)
  bool framed = false;            // held inside `frame` besides the sheet
  TextBox frame;
  int clearance = -1;    // from other texts (-1: the rule's)
  bool leading = false;  // settled before the other labels (a level's mark on its line)
};

// A drawing as it is written: its name and head line, its records, labels and the pieces
// of its broken lines.
struct DrawingSheet {
  std::string name;
  int kind = 0, height = 0;
  bool one_blank = false;
  std::vector<SheetRecord> records;
  std::vector<SheetLabel> labels;
  std::vector<LabelPlace> places;
  std::vector<std::array<int, 4>> pieces;
  void Clear();
};

// What is done with each drawing's records when it ends, before they are written (the label
// rule of the report drawings: engine_reports label_places.h).
using DrawingLayout = void (*)(DrawingSheet&);

class DrawingWriter {
 public:
  // The layout of each drawing from the next Begin on (nullptr: written as given).
  void Lay(DrawingLayout layout) { layout_ = layout; }

  // Creates the collection or single file anew. False when it cannot be created.
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return out_.IsOpen(); }

  // Name line and head line "%d  %d" (kind code, height in page lines); one_blank writes
  // "%d %d" as the few writers that put one blank. The drawing's records are held until
  // End, which lays them out and writes them; records outside a drawing go out at once.
  void Begin(std::string_view name, int kind, int height, bool one_blank = false);

  // L: straight line; style 0 ordinary, 1-3 the other line styles; pen 1-4.
  void Line(int x1, int y1, int x2, int y2, int style, int pen);
  // K: text whose bottom edge starts at (x, y); w the width of a full-width character,
  // h the height, angle in degrees; the next line holds the text (drawing markup:
  // backslash U raises, backslash D lowers the one character after it).
  void Text(int x, int y, int w, int h, int angle, int pen, std::string_view text);
  // Y: dimension line with an arrowhead of length a and width b at each end.
  void Dimension(int x1, int y1, int x2, int y2, int a, int b, int pen);
  // A: full circle of radius r around (x, y).
  void Circle(int x, int y, int r, int pen);
  // P: triangle of three points (the arrowheads of load arrows).
  void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, int pen);
  // D: filled polygon; "D %2d  %d  %d  %s %d  %s %d" then one "%4d %4d" line per point.
  // outline and fill are colour fields.
  void Polygon(int code1, int code2, std::string_view outline, int flag1, std::string_view fill,
               int flag2, std::vector<DrawPoint> points);
  // A record or text line written whole by the caller.
  void Record(std::string_view line);
  // "#..." comment line naming the part of the drawing that follows.
  void Comment(std::string_view text);
  // "$E": ends the drawing.
  void End();
  // One more "$E" after the last drawing: the collection ends there (the trial graph's).
  void EndCollection();

  // A label: the records until EndLabel are one label of the drawing (its text, its own
  // lines), which the layout moves to the first place about the written one that stands
  // clear (LabelSearch), or to the first of the places given. lines_move: its lines move
  // with its text (a frame about it); else they stay (a dimension line, an underline).
  // clear_of_hatches: its places keep off hatch strokes and centre lines as well; where
  // none does it stays where written and they are broken about it.
  void BeginLabel(const LabelSearch& search, bool lines_move = false,
                  bool clear_of_hatches = false);
  void BeginLabel(const std::vector<LabelPlace>& places, bool lines_move = false,
                  bool clear_of_hatches = false);
  void BeginLabel(const LabelChain& chain, bool lines_move = false, bool clear_of_hatches = false);
  // The label being written is held inside the frame besides the sheet.
  void LabelFrame(const TextBox& frame);
  // The label being written keeps this clearance from other texts (more than the rule's).
  void LabelClearance(int clearance);
  // The label being written is settled before the others: they keep clear of it.
  void LabelLeads();
  void EndLabel();
  // While on, lines are hatch strokes or centre lines that the layout breaks about the
  // texts they meet.
  void Breakable(bool on) { breakable_ = on; }
  // While on, K, A and L records take the trial graph's field widths: "%4d" angle, "%4d"
  // pen, "%2d %2d" line codes.
  void WideCodes(bool on) { wide_ = on; }

  // Closes the file (a drawing not ended is written as it is); false when any write failed.
  bool Close();
  bool Failed() const { return out_.Failed(); }

 private:
  SheetRecord& Add(char letter);
  SheetRecord& Slot(char letter, SheetRecord& local);
  void Put(std::string_view line);
  void Write(const SheetRecord& r);
  void Flush();
  plat::TextWriter out_;
  DrawingLayout layout_ = nullptr;
  DrawingSheet sheet_;
  bool holding_ = false, breakable_ = false, wide_ = false;
  int label_ = -1;
};

// Opens a drawing collection; when it cannot be created shows "帳票-<topic>  PZAFile
// OPEN不可" (title "error") and returns false.
bool open_drawing_collection(DrawingWriter& drawing, const std::filesystem::path& path,
                             std::string_view topic);

}  // namespace engine
