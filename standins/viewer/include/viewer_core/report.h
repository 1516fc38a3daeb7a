// The reader's side of the report files: pages (.PDT), line templates (.PFM) and
// drawings (.PZK single files and .PZA collections). Everything here works on lines
// already converted to UTF-8; no display, no Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace viewer {

// ---- inline markup ----

enum class Script { Normal, Sub, Super };

struct Run {
  std::string text;
  Script script = Script::Normal;
  bool operator==(const Run&) const = default;
};

// Page texts: "$S" begins subscript, "$U" superscript, "$Z" returns to normal. The
// codes themselves are dropped; any other "$" stays literal.
std::vector<Run> SplitPageMarkup(std::string_view text);

// Drawing texts: "\U" raises and "\D" lowers the one character after it.
std::vector<Run> SplitDrawingMarkup(std::string_view text);

// The width of a text in CP932 columns once its page markup is removed.
int DisplayColumns(std::string_view text);

// ---- pages ----

// "$M0".."$M3" (numbered) or "$N0"/"$N1" (unnumbered).
struct Heading {
  bool numbered = true;
  int level = 0;
  std::string text;
};

// "$0", "$1" or "$2" with a template; the field lines that follow fill its fields.
struct Placement {
  int digit = 0;
  std::string template_name;
  std::string drawing_name;   // installed drawing that belongs to the template, or empty
  bool closes_group = false;  // "/F"
  std::map<int, std::string> fields;
  int line_no = 0;
};

// "$0" or "$1" with a drawing written by the program.
struct DrawingPlacement {
  int digit = 0;
  std::string drawing_name;
  int line_no = 0;
};

// "$H  name" declares a table head; an empty name ends the table.
struct TableHead {
  std::string template_name;
};

// "$R  n": keep the next n template lines on one page.
struct KeepTogether {
  int lines = 0;
};

// A line the reader could not place; it is shown as it stands so nothing is lost.
struct StrayLine {
  std::string text;
  int line_no = 0;
};

using PageItem =
    std::variant<Heading, Placement, DrawingPlacement, TableHead, KeepTogether, StrayLine>;

// Line 2 of a page: "%4d%4d%4d%4d%4d%4d        %s".
struct PageHeader {
  bool valid = false;
  std::array<int, 6> stamp{};  // two-digit year, month, day, hour, minute, second
  std::string data_name;
  std::string raw;
};

struct Page {
  std::string title;
  PageHeader header;
  std::vector<PageItem> items;
  bool has_end = false;  // "$E" seen; the end of the file ends the page as well
};

// Reads a page from its lines. Never fails: lines it cannot place become StrayLine.
Page ParsePage(const std::vector<std::string>& lines);
PageHeader ParsePageHeader(std::string_view line);

// ---- line templates ----

struct Template {
  std::string name;
  std::vector<std::string> lines;
};

// Line 1 the template's name, line 2 its line count n, then n lines. nullopt with a
// message when the count is missing or not a number; a file shorter than its count
// gives the lines there are.
std::optional<Template> ParseTemplate(const std::vector<std::string>& lines,
                                      std::string* error = nullptr);

// Where one field stands in a filled line: its text from byte `begin` to `end` of the
// line's text, then its padding up to `slot_end`.
struct FieldSpan {
  int number = 0;
  std::size_t begin = 0, end = 0, slot_end = 0;
};

// One line of a filled template.
struct FilledLine {
  std::string text;                    // page markup still inside
  bool rule_below = false;             // "{_}"
  bool markup = true;                  // false: drawn as it stands, "$S", "$U", "$Z" included
  std::vector<FieldSpan> fields = {};  // in the order they stand (written or not)
};

// Fills a template's lines: "{NN}" becomes field NN's text, "{NN:W}" the text padded
// with blanks to W columns (never cut), "{_}" draws a rule under the line, "{{" is a
// literal "{". Anything else in braces stays as written.
std::vector<FilledLine> FillTemplate(const Template& tpl, const std::map<int, std::string>& fields);

// The engine's generated check-list templates ("CHKLST0.PFM", "CHKLST1.PFM" ...) hold the
// check list's own lines, user texts among them: no fields, rules or markup.
bool IsGeneratedTemplate(std::string_view name);
std::vector<FilledLine> LiteralLines(const Template& tpl);

// ---- drawings ----

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct LineRec {
  int x1, y1, x2, y2, style, pen;
};
struct TextRec {
  int x, y, w, h;
  double angle;
  int pen;
  std::string text;  // drawing markup still inside
};
struct DimensionRec {
  int x1, y1, x2, y2, a, b, pen;
};
struct CircleRec {
  int x, y, r, pen;
};
struct TriangleRec {
  std::array<int, 3> x, y;
  int pen;
};
struct PolygonRec {
  int code1 = 0, code2 = 0;
  Rgb outline;
  int flag1 = 0;
  Rgb fill;
  int flag2 = 0;
  std::vector<std::pair<int, int>> points;
};

using DrawingRecord =
    std::variant<LineRec, TextRec, DimensionRec, CircleRec, TriangleRec, PolygonRec>;

struct Drawing {
  std::string name;
  int kind = 0;
  int height_lines = 0;  // page lines of 100 units
  std::vector<DrawingRecord> records;
};

struct DrawingFile {
  std::vector<Drawing> drawings;
  std::vector<std::string> problems;  // "n行目: ..." for each record that was left out
};

// Reads a collection (.PZA) or a single drawing (.PZK): drawings one after the other,
// each ended by "$E" or by the end of the file; "$E" where a name line is due ends the
// collection. A head line without a usable height takes the height from the records.
DrawingFile ParseDrawings(const std::vector<std::string>& lines);

// "0x" and six hexadecimal digits blue, green, red; a blank stands for a zero digit
// (some writers pad with blanks). nullopt when it is no colour.
std::optional<Rgb> ParseColor(std::string_view field);

}  // namespace viewer
