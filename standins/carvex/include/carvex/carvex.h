// Carvex, the DXF converter: reads the hand-over file DXF_CONV.TMP and the plot file it
// names, and writes the DXF file it names, one LINE per DL record and one TEXT per VJ
// record on the plot's layers, in sheet millimetres.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace carvex {

// The name of the hand-over file, read in the working folder.
inline constexpr const char* kHandoverFile = "DXF_CONV.TMP";

// DXF_CONV.TMP: lines 1 and 2 are fixed numbers the writers always give as "0.000000"
// (unused here), line 3 the font for texts, line 4 the plot file, line 5 the DXF file.
struct Handover {
  std::string font;
  std::string plot_path;
  std::string dxf_path;
};

// nullopt with a message when fewer than five lines or an empty path.
std::optional<Handover> ParseHandover(const std::vector<std::string>& lines, std::string* error);

struct Layer {
  int number = 0;
  int colour = 7;  // the first number of the LY line, an AutoCAD colour index
  std::string name;
};

struct Line {
  int layer = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Text {
  int layer = 0;
  double x = 0, y = 0;           // lower-left corner
  double height = 0, width = 0;  // character height and width
  double angle = 0;              // first of the two trailing reals: rotation in degrees
  std::string text;
};

struct Plot {
  std::string title;
  std::vector<Layer> layers;                      // as declared, in file order
  std::vector<std::variant<Line, Text>> records;  // in file order
};

// Reads a plot file: the title line, SC, EM, SZ, LT and LY lines, "#" comments, DL and
// VJ records. nullopt with "n行目: ..." for the first line it cannot read.
std::optional<Plot> ParsePlot(const std::vector<std::string>& lines, std::string* error);

// The DXF (release 12, ASCII, text in code page 932) as lines in UTF-8. Layers that are
// used but not declared are named by their number. A control character in a layer name,
// a text or the font becomes a blank: every value stays one line.
std::vector<std::string> DxfLines(const Plot& plot, const std::string& font);

// The whole conversion in a working folder: relative paths of DXF_CONV.TMP are taken
// there. Both input files are read completely before anything is written; the DXF is
// written through a temporary file. False with a message when anything fails.
bool Convert(const std::filesystem::path& working_folder, std::string* error);

// Formats a real for the DXF: the shortest text that reads back as the same double.
std::string FormatReal(double v);

}  // namespace carvex
