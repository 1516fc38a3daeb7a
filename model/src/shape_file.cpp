// Wave-absorbing block shape files (<name>.CSV in the shape folder) and the shape
// folder file SHDTPATH. Shape files are made outside the system and only read here.
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "datafile_internal.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace model {
namespace {

using namespace detail;

constexpr const char* kShapeHeader = "#直立消波ブロック";

struct ShapeFault {};

std::vector<std::string> SplitItems(const std::string& line) {
  std::vector<std::string> items;
  std::size_t pos = 0;
  while (true) {
    std::size_t comma = line.find(',', pos);
    items.push_back(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return items;
}

std::string BeforeComma(const std::string& line) { return line.substr(0, line.find(',')); }

// The leading number of an item rounded to a 16-bit integer, halves to even.
int16_t ToInt16(double v) {
  try {
    return vb::CInt(v);
  } catch (const std::overflow_error&) {
    throw ShapeFault{};
  }
}

// A real item; one beyond the double range (Val gives infinity) makes the file damaged.
double Real(std::string_view item) {
  const double v = vb::Val(item);
  if (!std::isfinite(v)) throw ShapeFault{};
  return v;
}

// UTF-8 characters [from, from + n) of a text (0-based character positions).
std::string Chars(const std::string& s, std::size_t from, std::size_t n) {
  std::size_t i = 0, ch = 0, begin = std::string::npos;
  while (i < s.size()) {
    if (ch == from) begin = i;
    if (ch == from + n) return s.substr(begin, i - begin);
    unsigned char c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++ch;
  }
  if (begin == std::string::npos) return {};
  return s.substr(begin);
}

class Lines {
 public:
  explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  const std::string& Next() {
    if (next_ >= lines_.size()) throw ShapeFault{};
    return lines_[next_++];
  }
  // Items of the next line; at least `need` of them.
  std::vector<double> Numbers(std::size_t need) {
    std::vector<std::string> items = SplitItems(Next());
    if (items.size() < need) throw ShapeFault{};
    std::vector<double> v;
    for (std::size_t i = 0; i < need; ++i) v.push_back(Real(items[i]));
    return v;
  }
  int16_t CountLine() {
    const std::string& line = Next();
    if (line.find_first_not_of(" \t") == std::string::npos) throw ShapeFault{};
    return ToInt16(vb::Val(line));
  }
  // The next free item after the lines read so far: items end at a comma, a blank or
  // a line end; two commas in a row hold an empty item.
  std::string FreeItem() {
    while (true) {
      if (!have_free_ || free_pos_ >= free_.size()) {
        free_ = Next();
        free_pos_ = 0;
        have_free_ = true;
      }
      while (free_pos_ < free_.size() && (free_[free_pos_] == ' ' || free_[free_pos_] == '\t'))
        ++free_pos_;
      if (free_pos_ >= free_.size()) {
        have_free_ = false;
        continue;
      }
      if (free_[free_pos_] == ',') {
        ++free_pos_;
        return {};
      }
      std::size_t end = free_.find_first_of(", \t", free_pos_);
      if (end == std::string::npos) end = free_.size();
      std::string item = free_.substr(free_pos_, end - free_pos_);
      free_pos_ = end;
      while (free_pos_ < free_.size() && (free_[free_pos_] == ' ' || free_[free_pos_] == '\t'))
        ++free_pos_;
      if (free_pos_ < free_.size() && free_[free_pos_] == ',') ++free_pos_;
      if (free_pos_ >= free_.size()) have_free_ = false;
      return item;
    }
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string free_;
  std::size_t free_pos_ = 0;
  bool have_free_ = false;
};

std::optional<std::filesystem::path> ShapePath(const DesignModel& m, const std::string& name) {
  std::filesystem::path path(m.ShapeFolder + name + ".CSV");
  if (std::filesystem::is_regular_file(path)) return path;
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  auto found = plat::FindFileNoCase(folder, path.filename().string());
  if (found && std::filesystem::is_regular_file(*found)) return found;
  return std::nullopt;
}

void ReadShapeLines(Lines& in, ShoBlkShape& shape) {
  const std::string& first = in.Next();
  if (Chars(first, 0, 9) != kShapeHeader) throw ShapeFault{};
  const int version = ToInt16(vb::Val(Chars(first, 9, 3)));
  shape.Name = BeforeComma(in.Next());
  shape.Kind = BeforeComma(in.Next());
  std::vector<double> six = in.Numbers(6);
  shape.Width = six[0];
  shape.Height = six[1];
  shape.Length = six[2];
  shape.Volume = six[3];
  shape.CentroidX = six[4];
  shape.CentroidY = six[5];
  shape.LayerCount = in.CountLine();
  if (shape.LayerCount > kMaxShapeLayers) throw ShapeFault{};
  for (int r = 0; r < shape.LayerCount; ++r) {
    std::vector<double> row = in.Numbers(3);
    for (int c = 0; c < 3; ++c) shape.LayerRows[r][c] = row[c];
  }
  shape.PointCount = in.CountLine();
  if (shape.PointCount > kMaxShapePoints) throw ShapeFault{};
  for (int p = 1; p <= shape.PointCount; ++p) {
    std::vector<double> xy = in.Numbers(2);
    shape.PointXs[p] = xy[0];
    shape.PointYs[p] = xy[1];
  }
  shape.EdgeCount = in.CountLine();
  if (shape.EdgeCount > kMaxShapeEdges) throw ShapeFault{};
  for (int g = 1; g <= shape.EdgeCount; ++g) {
    std::vector<double> edge = in.Numbers(version >= 2 ? 3 : 2);
    shape.EdgeStarts[g] = ToInt16(edge[0]);
    shape.EdgeEnds[g] = ToInt16(edge[1]);
    shape.EdgeStyles[g] = version >= 2 ? ToInt16(edge[2]) : 0;
    // An edge must join two points of the shape: the drawings index the points by it.
    for (int16_t point : {shape.EdgeStarts[g], shape.EdgeEnds[g]})
      if (point < 1 || point > shape.PointCount) throw ShapeFault{};
  }
  if (version >= 1) {
    shape.LayerSwitch = ToInt16(vb::Val(in.FreeItem()));
    for (int r = 0; r < shape.LayerCount; ++r) shape.LayerRows[r][3] = Real(in.FreeItem());
  }
}

}  // namespace

bool ShoBlkShapeRead(const DesignModel& m, ShoBlkShape& shape, const std::string& name) {
  ShoBlkShapeClear(shape);
  auto path = ShapePath(m, name);
  if (!path) return false;
  auto lines = plat::ReadAllLines(*path);
  if (!lines) return false;
  try {
    Lines in(std::move(*lines));
    ReadShapeLines(in, shape);
  } catch (const ShapeFault&) {
    return false;
  }
  return true;
}

void ShapeFolderLoad(DesignModel& m) {
  auto lines = plat::ReadAllLines(ProgramFolderOf(m) / kShapeFolderFile);
  if (lines && !lines->empty()) {
    m.ShapeFolder = (*lines)[0];
    return;
  }
  std::string folder = ProgramFolderOf(m).string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  m.ShapeFolder = folder;
}

}  // namespace model
