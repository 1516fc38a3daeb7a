/*
 * Turns drawing calls into text records and passes them line by line to out_. While a drawing is
 * laid out, each call stores its record in records_ and adds a mark to sheet_; End settles the
 * labels on the sheet, and Flush then writes the records where their marks say. Without layout a
 * record is written at once from its own values. Record i belongs to mark i, so a method that
 * takes a Slot while holding must also add one mark.
 */
#include "engine_control/drawing_records.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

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
  // The loop over the width stops on the 'd', which the for loop then steps over. Values are taken
  // in order with no count check, so a format needs exactly as many fields as values. For "%4d"
  // and 57 the width is 4 and the length 2: two blanks count, then "57".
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
        // Sixteen blanks are stored but only width - len of them count; the digits and later
        // fields overwrite the rest.
        std::memset(buf_ + n_, ' ', 16);
        n_ += width - len;
      }
      std::memcpy(buf_ + n_, digits, 16);
      n_ += len;
    }
  }
  // The view points into this object, so it is good only while the record lives; a temporary
  // passed to Put lasts until that call is done.
  operator std::string_view() const { return {buf_, n_}; }

 private:
  // The longest record (seven fields of at most 11 characters and its letters) stays below
  // 100 bytes; the blanks and digits of a field are stored 16 at a time past its end.
  char buf_[192];
  std::size_t n_ = 0;
};

template <class... Args>
NumberRecord numbers(const char* format, Args... args) {
  // Other integer types must be cast by the caller, as Write does with the point count of a 'D'
  // record.
  static_assert((std::is_same_v<Args, int> && ...), "int fields only");
  return NumberRecord(format, {args...});
}

}  // namespace

// The bytes go out blue first and red last, each cut to its low 8 bits: red 255, green 128, blue 0
// gives "0x0080ff".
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
  // With no open file, or after a failure, lines are dropped silently, so the drawing methods need
  // no checks of their own.
  if (!out_.IsOpen() || out_.Failed()) return;
  out_.WriteLine(line);
}

// A null mark means the record is written from its own values. With a mark, lines, texts and
// dimensions take their position from it, while circles, triangles, polygons and plain lines stay
// as they were drawn.
void DrawingWriter::Write(const Held& r, const plat::SheetMark* mark) {
  const int* v = r.v;
  switch (r.letter) {
    case 'L': {
      const char* format = r.wide ? "L %4d %4d %4d %4d %2d %2d" : "L %4d %4d %4d %4d %d %d";
      if (!mark) {
        Put(numbers(format, v[0], v[1], v[2], v[3], v[4], v[5]));
        return;
      }
      if (mark->dropped) return;
      // A cut line becomes one 'L' record per piece, all with the style and pen of the whole. Its
      // pieces lie side by side in the sheet: first_piece 5 with 2 pieces reads entries 5 and 6.
      for (int i = 0; i < mark->pieces; ++i) {
        const std::array<int, 4>& p =
            sheet_.pieces[static_cast<std::size_t>(mark->first_piece + i)];
        Put(numbers(format, p[0], p[1], p[2], p[3], v[4], v[5]));
      }
      // No pieces means the line is uncut, not gone; its ends still come from the mark, which may
      // have moved them.
      if (mark->pieces == 0)
        Put(numbers(format, mark->x1, mark->y1, mark->x2, mark->y2, v[4], v[5]));
      return;
    }
    case 'K': {
      // Only the position and angle can change in layout; size and pen stay as given. The text
      // itself follows on a line of its own.
      const int x = mark ? mark->x : v[0], y = mark ? mark->y : v[1];
      const int angle = mark ? mark->angle : v[4];
      Put(numbers(r.wide ? "K %4d %4d %4d %4d %4d %d" : "K %4d %4d %4d %4d %d %d", x, y, v[2], v[3],
                  angle, v[5]));
      Put(r.text);
      return;
    }
    case 'Y':
      if (!mark) {
        Put(numbers("Y %4d %4d %4d %4d %d %d %d", v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
      } else if (!mark->dropped) {
        Put(numbers("Y %4d %4d %4d %4d %d %d %d", mark->x1, mark->y1, mark->x2, mark->y2, v[4],
                    v[5], v[6]));
      }
      return;
    case 'A':
      Put(numbers(r.wide ? "A %4d %4d %4d %4d" : "A %4d %4d %4d %d", v[0], v[1], v[2], v[3]));
      return;
    case 'P':
      Put(numbers("P %4d %4d %4d %4d %4d %4d %d", v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
      return;
    case 'D': {
      // text: the outline and fill colour fields, one blank between
      const std::size_t blank = r.text.find(' ');
      const std::string_view outline = std::string_view(r.text).substr(0, blank);
      // Without the test for npos, blank + 1 would wrap to 0 and the outline colour would be
      // repeated as the fill.
      const std::string_view fill = blank == std::string::npos
                                        ? std::string_view()
                                        : std::string_view(r.text).substr(blank + 1);
      std::string head;
      head.reserve(48 + r.text.size());
      // The count in the head equals the number of point lines after it. Four points with codes 1
      // and 0 and both flags 1 give "D  4  1  0  ", the outline, " 1  ", the fill and " 1".
      head.append(numbers("D %2d  %d  %d  ", static_cast<int>(r.points.size()), v[0], v[1]))
          .append(outline)
          .append(numbers(" %d  ", v[2]))
          .append(fill)
          .append(numbers(" %d", v[3]));
      Put(head);
      for (const DrawPoint& p : r.points) Put(numbers("%4d %4d", p.x, p.y));
      return;
    }
    case '#': {
      std::string line = "#";
      line += r.text;
      Put(line);
      return;
    }
    default:
      Put(r.text);
      return;
  }
}

void DrawingWriter::Begin(std::string_view name, int kind, int height, bool one_blank) {
  // Records still held from a drawing that was not ended must go out before the new heading, or
  // they would land under it.
  Flush();
  Put(name);
  Put(numbers(one_blank ? "%d %d" : "%d  %d", kind, height));
  // The layout choice is taken here for the whole drawing. The heading above has already gone
  // straight to the file, ahead of the records held from now on.
  holding_ = lay_out_;
  if (holding_) sheet_.Clear(height);
}

// A record of a laid-out drawing is held (its mark added beside it); any other goes out at
// once.
DrawingWriter::Held& DrawingWriter::Slot(char letter, Held& local) {
  // The reference into records_ holds only until the next record is added, so callers fill it at
  // once. The wide setting is copied in, and a later change does not touch records already held.
  Held& r = holding_ ? records_.emplace_back() : local;
  r.letter = letter;
  r.wide = wide_;
  return r;
}

void DrawingWriter::Line(int x1, int y1, int x2, int y2, int style, int pen) {
  Held local;
  Held& r = Slot('L', local);
  r.v[0] = x1, r.v[1] = y1, r.v[2] = x2, r.v[3] = y2, r.v[4] = style, r.v[5] = pen;
  // The breakable_ setting reaches only the layout; a record written at once ignores it.
  if (holding_)
    sheet_.AddLine(x1, y1, x2, y2, breakable_);
  else
    Write(r, nullptr);
}

void DrawingWriter::Text(int x, int y, int w, int h, int angle, int pen, std::string_view text) {
  Held local;
  Held& r = Slot('K', local);
  r.v[0] = x, r.v[1] = y, r.v[2] = w, r.v[3] = h, r.v[4] = angle, r.v[5] = pen;
  r.text = text;
  if (holding_)
    sheet_.AddText(x, y, w, h, angle, plat::DrawingTextBytes(text));
  else
    Write(r, nullptr);
}

void DrawingWriter::Dimension(int x1, int y1, int x2, int y2, int a, int b, int pen) {
  Held local;
  Held& r = Slot('Y', local);
  r.v[0] = x1, r.v[1] = y1, r.v[2] = x2, r.v[3] = y2, r.v[4] = a, r.v[5] = b, r.v[6] = pen;
  if (holding_)
    sheet_.AddDimension(x1, y1, x2, y2);
  else
    Write(r, nullptr);
}

void DrawingWriter::Circle(int x, int y, int radius, int pen) {
  Held local;
  Held& r = Slot('A', local);
  r.v[0] = x, r.v[1] = y, r.v[2] = radius, r.v[3] = pen;
  // The sheet gets the box around the circle: centre 100, 50 with radius 20 gives 80, 30, 120, 70.
  if (holding_)
    sheet_.AddMark({x - radius, y - radius, x + radius, y + radius});
  else
    Write(r, nullptr);
}

void DrawingWriter::Triangle(int x1, int y1, int x2, int y2, int x3, int y3, int pen) {
  Held local;
  Held& r = Slot('P', local);
  r.v[0] = x1, r.v[1] = y1, r.v[2] = x2, r.v[3] = y2, r.v[4] = x3, r.v[5] = y3, r.v[6] = pen;
  if (holding_)
    sheet_.AddMark({std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}),
                    std::max({y1, y2, y3})});
  else
    Write(r, nullptr);
}

void DrawingWriter::Polygon(int code1, int code2, std::string_view outline, int flag1,
                            std::string_view fill, int flag2, std::vector<DrawPoint> points) {
  Held local;
  Held& r = Slot('D', local);
  r.v[0] = code1, r.v[1] = code2, r.v[2] = flag1, r.v[3] = flag2;
  // Both colours share the one text field, and Write splits them at the first blank, so the
  // outline colour must not contain one.
  r.text.reserve(outline.size() + fill.size() + 1);
  r.text.append(outline).append(" ").append(fill);
  // The points are moved from here on; the code below has to use r.points.
  r.points = std::move(points);
  if (!holding_)
    Write(r, nullptr);
  else if (flag2 != 0)  // filled: over what was drawn before it
    sheet_.AddFill(r.points);
  else
    sheet_.AddOther();
}

void DrawingWriter::Record(std::string_view line) {
  Held local;
  // Letter 0 matches no case in Write, so the text goes out unchanged through the default branch.
  Held& r = Slot(0, local);
  r.text = line;
  if (holding_)
    sheet_.AddOther();
  else
    Write(r, nullptr);
}

void DrawingWriter::Comment(std::string_view text) {
  Held local;
  Held& r = Slot('#', local);
  r.text = text;
  if (holding_)
    sheet_.AddOther();
  else
    Write(r, nullptr);
}

void DrawingWriter::BeginLabel(const LabelSearch& search, bool lines_move, bool clear_of_hatches) {
  // Label calls matter only to the layout. When nothing is held they do nothing, and the label's
  // records go out where they are drawn.
  if (holding_) sheet_.BeginLabel(search, lines_move, clear_of_hatches);
}

void DrawingWriter::BeginLabel(const std::vector<LabelPlace>& places, bool lines_move,
                               bool clear_of_hatches) {
  if (holding_) sheet_.BeginLabel(places, lines_move, clear_of_hatches);
}

void DrawingWriter::BeginLabel(const LabelChain& chain, bool lines_move, bool clear_of_hatches) {
  if (holding_) sheet_.BeginLabel(chain, lines_move, clear_of_hatches);
}

void DrawingWriter::LabelFrame(const TextBox& frame) {
  if (holding_) sheet_.LabelFrame(frame);
}

void DrawingWriter::LabelClearance(int clearance) {
  if (holding_) sheet_.LabelClearance(clearance);
}

void DrawingWriter::LabelLeads() {
  if (holding_) sheet_.LabelLeads();
}

void DrawingWriter::EndLabel() {
  if (holding_) sheet_.EndLabel();
}

// The held records as they stand: where the layout put them, or as written when the
// drawing did not end.
void DrawingWriter::Flush() {
  // Marks and pieces are read while writing, so the sheet is cleared only after the loop. A second
  // call finds holding_ false and writes nothing.
  if (!holding_) return;
  holding_ = false;
  for (std::size_t i = 0; i < records_.size(); ++i) Write(records_[i], &sheet_.marks[i]);
  records_.clear();
  sheet_.Clear(0);
}

void DrawingWriter::End() {
  if (holding_) {
    // A label left open is closed first, then the labels are settled, and only then may Flush
    // write, since it takes the positions from the marks.
    sheet_.EndLabel();
    plat::SettleLabels(sheet_);
    Flush();
  }
  Put("$E");
}

void DrawingWriter::EndCollection() {
  // A drawing still held here is written without its labels being settled, and before the closing
  // "$E" of the collection.
  Flush();
  Put("$E");
}

bool DrawingWriter::Close() {
  // Held records must reach the writer before it commits. If no file is open, the result is true
  // unless the writer has failed.
  Flush();
  if (!out_.IsOpen()) return !out_.Failed();
  return out_.Commit();
}

bool open_drawing_collection(DrawingWriter& drawing, const std::filesystem::path& path,
                             std::string_view topic) {
  // On failure the user is told in a message box naming the topic, and the caller gets false.
  if (drawing.Open(path)) return true;
  std::string text = "帳票-";
  text += topic;
  text += "  PZAFile OPEN不可";
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, "error");
  return false;
}

}  // namespace engine
