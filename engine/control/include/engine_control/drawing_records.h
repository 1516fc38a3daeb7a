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

#include "platform/drawing_labels.h"
#include "platform/textfile.h"

namespace engine {

// Colour fields: "0x" and two hexadecimal digits per component in the order blue, green,
// red, small letters, a leading zero below 16 (blue 10, green 128, red 255: "0x0a80ff").
// The fixed colours are written in capitals.
std::string colour_field(int red, int green, int blue);
inline constexpr const char* kColourWhite = "0xFFFFFF";
inline constexpr const char* kColourBlack = "0x000000";

// The label rule's terms (platform drawing_labels.h), which the drawings' labels take.
using DrawPoint = plat::SheetPoint;
using TextBox = plat::SheetBox;
using plat::kKeepAngle;
using plat::LabelChain;
using plat::LabelPlace;
using plat::LabelSearch;

class DrawingWriter {
 public:
  // From the next Begin on, each drawing is held until it ends and laid out by the label
  // rule (platform drawing_labels.h) before it is written; off, records go out as given.
  void LayOutLabels(bool on) { lay_out_ = on; }

  // Creates the collection or single file anew. False when it cannot be created.
  bool Open(const std::filesystem::path& path);
  bool IsOpen() const { return out_.IsOpen(); }

  // Name line and head line "%d  %d" (kind code, height in page lines); one_blank writes
  // "%d %d" as the few writers that put one blank.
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

  // A label (plat::LabelSheet::BeginLabel): the records until EndLabel are one label of
  // the drawing (its text, its own lines), which the layout moves to the first place about
  // the written one that stands clear (LabelSearch), or to the first of the places given.
  // lines_move: its lines move with its text (a frame about it); else they stay (a
  // dimension line, an underline). clear_of_hatches: its places keep off hatch strokes and
  // centre lines as well where it can; where it stands over them they are broken about it.
  // Outside a laid-out drawing a label is no more than its records.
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
  // A record as written. L, Y: v = x1 y1 x2 y2 style/a pen/b (pen); K: x y w h angle pen
  // and its text; A: x y r pen; P: three points and pen; D: code1 code2 flag1 flag2, its
  // colours in text ("outline fill") and its points; '#' a comment and 0 a whole line
  // (text).
  struct Held {
    char letter = 0;
    bool wide = false;  // in the trial graph's field widths
    int v[7] = {};
    std::string text;
    std::vector<DrawPoint> points;
  };
  Held& Slot(char letter, Held& local);
  void Put(std::string_view line);
  // The record, where the rule put it when the drawing was laid out (mark).
  void Write(const Held& r, const plat::SheetMark* mark);
  void Flush();
  plat::TextWriter out_;
  bool lay_out_ = false, holding_ = false, breakable_ = false, wide_ = false;
  std::vector<Held> records_;  // of the drawing being held
  plat::LabelSheet sheet_;     // the same, as the label rule sees them
};

// Opens a drawing collection; when it cannot be created shows "帳票-<topic>  PZAFile
// OPEN不可" (title "error") and returns false.
bool open_drawing_collection(DrawingWriter& drawing, const std::filesystem::path& path,
                             std::string_view topic);

}  // namespace engine
