// Drawing records: the figures of the report pages as short texts of records in integer
// drawing units (100 units a page line, x to the right, y downward). Program-written
// drawings go one after the other into a page topic's collection (.PZA) or into a single
// drawing file (.PZK); the page names a drawing by its name line.
//
// A drawing: name line ("BDV01.PZK"), head line (kind code and height in page lines,
// "46  12"), records and comment lines, "$E". Every field of a record has a leading
// blank; coordinates are written " %4d".
#pragma once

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

// The room the records of one drawing take, for a label that must stand clear of them:
// each L and Y record as a segment, each K record with its place, size, angle and text,
// in drawing units, as a DrawingWriter writes them while it keeps them here (Keep).
struct DrawnRecords {
  struct Segment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  struct Text {
    int x = 0, y = 0, w = 0, h = 0, angle = 0;
    std::string text;
  };
  std::vector<Segment> lines;
  std::vector<Text> texts;
};

class DrawingWriter {
 public:
  // While records is set, every L, Y and K record written is also kept there; nullptr
  // stops (the bulk of the drawings keeps nothing).
  void Keep(DrawnRecords* records) { kept_ = records; }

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
               int flag2, const std::vector<DrawPoint>& points);
  // A record or text line written whole by the caller, for the few drawings whose
  // records have field widths of their own (the trial graph's "K ... %4d 2").
  void Record(std::string_view line) { Put(line); }
  // "#..." comment line naming the part of the drawing that follows.
  void Comment(std::string_view text);
  // "$E": ends the drawing.
  void End();
  // One more "$E" after the last drawing: the collection ends there (the trial graph's).
  void EndCollection();

  // Closes the file; false when any write failed.
  bool Close();
  bool Failed() const { return out_.Failed(); }

 private:
  void Put(std::string_view line);
  plat::TextWriter out_;
  DrawnRecords* kept_ = nullptr;
};

// Opens a drawing collection; when it cannot be created shows "帳票-<topic>  PZAFile
// OPEN不可" (title "error") and returns false.
bool open_drawing_collection(DrawingWriter& drawing, const std::filesystem::path& path,
                             std::string_view topic);

}  // namespace engine
