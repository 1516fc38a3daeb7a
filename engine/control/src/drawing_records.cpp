#include "engine_control/drawing_records.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "engine_control/page_writer.h"
#include "platform/cp932.h"
#include "platform/message.h"

namespace engine {

namespace {

// A record of numbers alone: literal text and "%d" or "%<width>d" fields, as printf writes
// them, put straight into one buffer that the writer takes as it is (these records are the
// bulk of every drawing file).
class NumberRecord {
 public:
  NumberRecord(const char* format, std::initializer_list<int> values) {
    const int* value = values.begin();
    for (const char* p = format; *p; ++p) {
      if (*p != '%') {
        buf_[n_++] = *p;
        continue;
      }
      std::size_t width = 0;
      while (*++p >= '0' && *p <= '9') width = width * 10 + static_cast<std::size_t>(*p - '0');
      char digits[16];
      const auto r = std::to_chars(digits, digits + sizeof digits, *value++);
      const auto len = static_cast<std::size_t>(r.ptr - digits);
      if (len < width) {  // the widths of the records are at most 4
        std::memset(buf_ + n_, ' ', 16);
        n_ += width - len;
      }
      std::memcpy(buf_ + n_, digits, 16);
      n_ += len;
    }
  }
  operator std::string_view() const { return {buf_, n_}; }

 private:
  // The longest record (seven fields of at most 11 characters and its letters) stays below
  // 100 bytes; the blanks and digits of a field are stored 16 at a time past its end.
  char buf_[192];
  std::size_t n_ = 0;
};

template <class... Args>
NumberRecord numbers(const char* format, Args... args) {
  static_assert((std::is_same_v<Args, int> && ...), "int fields only");
  return NumberRecord(format, {args...});
}

}  // namespace

std::string colour_field(int red, int green, int blue) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string field = "0x";
  for (const int v : {blue & 0xff, green & 0xff, red & 0xff}) {
    field += kHex[v >> 4];
    field += kHex[v & 0xf];
  }
  return field;
}

bool DrawingWriter::Open(const std::filesystem::path& path) {
  return out_.Open(path, kRunFileMode);
}

void DrawingWriter::Put(std::string_view line) {
  if (!out_.IsOpen() || out_.Failed()) return;
  out_.WriteLine(line);
}

void DrawingWriter::Begin(std::string_view name, int kind, int height, bool one_blank) {
  Put(name);
  Put(numbers(one_blank ? "%d %d" : "%d  %d", kind, height));
}

void DrawingWriter::Line(int x1, int y1, int x2, int y2, int style, int pen) {
  Put(numbers("L %4d %4d %4d %4d %d %d", x1, y1, x2, y2, style, pen));
  if (kept_) kept_->lines.push_back({x1, y1, x2, y2});
}

void DrawingWriter::Text(int x, int y, int w, int h, int angle, int pen, std::string_view text) {
  Put(numbers("K %4d %4d %4d %4d %d %d", x, y, w, h, angle, pen));
  Put(text);
  if (kept_) kept_->texts.push_back({x, y, w, h, angle, std::string(text)});
}

void DrawingWriter::Dimension(int x1, int y1, int x2, int y2, int a, int b, int pen) {
  Put(numbers("Y %4d %4d %4d %4d %d %d %d", x1, y1, x2, y2, a, b, pen));
  if (kept_) kept_->lines.push_back({x1, y1, x2, y2});
}

void DrawingWriter::Circle(int x, int y, int r, int pen) {
  Put(numbers("A %4d %4d %4d %d", x, y, r, pen));
}

void DrawingWriter::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, int pen) {
  Put(numbers("P %4d %4d %4d %4d %4d %4d %d", x1, y1, x2, y2, x3, y3, pen));
}

void DrawingWriter::Polygon(int code1, int code2, std::string_view outline, int flag1,
                            std::string_view fill, int flag2,
                            const std::vector<DrawPoint>& points) {
  std::string head;
  head.reserve(48 + outline.size() + fill.size());
  head.append(numbers("D %2d  %d  %d  ", static_cast<int>(points.size()), code1, code2))
      .append(outline)
      .append(numbers(" %d  ", flag1))
      .append(fill)
      .append(numbers(" %d", flag2));
  Put(head);
  for (const DrawPoint& p : points) Put(numbers("%4d %4d", p.x, p.y));
}

void DrawingWriter::Comment(std::string_view text) {
  std::string line = "#";
  line += text;
  Put(line);
}

void DrawingWriter::End() { Put("$E"); }

void DrawingWriter::EndCollection() { Put("$E"); }

bool DrawingWriter::Close() {
  if (!out_.IsOpen()) return !out_.Failed();
  return out_.Commit();
}

bool open_drawing_collection(DrawingWriter& drawing, const std::filesystem::path& path,
                             std::string_view topic) {
  if (drawing.Open(path)) return true;
  std::string text = "帳票-";
  text += topic;
  text += "  PZAFile OPEN不可";
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, "error");
  return false;
}

}  // namespace engine
