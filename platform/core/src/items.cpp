// Sequential items of the data files: the reader follows the forms' Input #
// statement (items separated by commas across line ends, quoted strings, blanks
// around unquoted items ignored), the writer its Write # statement.
#include "platform/items.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/cp932.h"
#include "platform/vb.h"

namespace plat {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A line feed ends a line for the reader; a lone CR does not, and reads back as it was.
bool HasLineBreak(std::string_view text) { return text.find('\n') != std::string_view::npos; }

}  // namespace

NumberRead ReadNumber(std::string_view item, double& value) {
  std::string num;
  std::size_t i = 0, n = item.size();
  if (i < n && (item[i] == '+' || item[i] == '-')) {
    if (item[i] == '-') num += '-';
    ++i;
  }
  bool digits = false;
  while (i < n && item[i] >= '0' && item[i] <= '9') num += item[i++], digits = true;
  if (i < n && item[i] == '.') {
    num += item[i++];
    while (i < n && item[i] >= '0' && item[i] <= '9') num += item[i++], digits = true;
  }
  if (!digits) return NumberRead::NotANumber;
  if (i < n && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    num += 'e';
    ++i;
    if (i < n && (item[i] == '+' || item[i] == '-')) num += item[i++];
    bool exp_digits = false;
    while (i < n && item[i] >= '0' && item[i] <= '9') num += item[i++], exp_digits = true;
    if (!exp_digits) return NumberRead::NotANumber;
  }
  if (i != n) return NumberRead::NotANumber;
  double v = 0;
  auto r = std::from_chars(num.data(), num.data() + num.size(), v);
  // The text is a number's: a value it cannot give is one the field cannot hold.
  if (r.ec == std::errc::result_out_of_range) return NumberRead::OutOfRange;
  if (r.ec != std::errc() || r.ptr != num.data() + num.size() || !std::isfinite(v))
    return NumberRead::NotANumber;
  value = v == 0 ? 0.0 : v;  // no negative zero
  return NumberRead::Ok;
}

bool ParseNumber(std::string_view item, double& value) {
  return ReadNumber(item, value) == NumberRead::Ok;
}

// ---- writer

ItemWriter& ItemWriter::Int(int value) {
  if (has_items_) line_ += ',';
  line_ += std::to_string(value);
  has_items_ = true;
  return *this;
}

ItemWriter& ItemWriter::Dbl(double value) {
  if (has_items_) line_ += ',';
  // "NaN" or "Inf" would be written but never read back as a number.
  if (!std::isfinite(value))
    out_.MarkFailed("a number item is not finite: " + vb::GeneralNumber(value));
  line_ += vb::GeneralNumber(value);
  has_items_ = true;
  return *this;
}

ItemWriter& ItemWriter::Str(std::string_view utf8) {
  if (has_items_) line_ += ',';
  // A double quote cannot be written inside a string item: it would end the item
  // early when read back, so the file is refused rather than corrupted.
  if (utf8.find('"') != std::string_view::npos)
    out_.MarkFailed("a text item cannot hold a double quote: " + std::string(utf8));
  if (HasLineBreak(utf8))
    out_.MarkFailed("a text item cannot hold a line break: " + std::string(utf8));
  line_ += '"';
  line_ += utf8;
  line_ += '"';
  has_items_ = true;
  return *this;
}

bool ItemWriter::EndLine() {
  bool ok = out_.WriteLine(line_);
  line_.clear();
  has_items_ = false;
  return ok;
}

bool ItemWriter::TextLine(std::string_view utf8) {
  if (has_items_ && !EndLine()) return false;
  // A line break would split the text into two lines and shift every later one.
  if (HasLineBreak(utf8)) {
    out_.MarkFailed("a text line cannot hold a line break: " + std::string(utf8));
    return false;
  }
  return out_.WriteLine(utf8);
}

int ItemWriter::PendingBytes() const { return Cp932Length(line_); }

// ---- reader

void ItemReader::Fail(const std::string& what, ItemFault fault, const std::string& item) const {
  throw ItemError(
      "line " + std::to_string(line_no_) + ", item " + std::to_string(item_no_) + ": " + what,
      line_no_, item_no_, fault, item);
}

bool ItemReader::FillLine() {
  if (!in_.ReadLine(line_)) return false;
  line_no_ = in_.LineNo();
  pos_ = 0;
  item_no_ = 0;
  have_line_ = true;
  return true;
}

bool ItemReader::AtEof() const { return !have_line_ && in_.AtEof(); }

// The next item's text. An item ends at a comma or at the line end; after an item
// that ends the line the reader stands at the start of the next line.
std::string ItemReader::NextRaw(bool& quoted) {
  if (!have_line_ && !FillLine()) {
    ++item_no_;
    throw ItemError("line " + std::to_string(in_.LineNo() + 1) +
                        ": unexpected end of file (another item was expected)",
                    in_.LineNo() + 1, 0, ItemFault::EndOfFile);
  }
  ++item_no_;
  while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  std::string item;
  quoted = pos_ < line_.size() && line_[pos_] == '"';
  if (quoted) {
    std::size_t close = line_.find('"', pos_ + 1);
    if (close == std::string::npos) Fail("a quoted text has no closing quote");
    item = line_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
    if (pos_ < line_.size() && line_[pos_] != ',')
      Fail("unexpected text after the quoted text \"" + item + "\"");
  } else {
    std::size_t comma = line_.find(',', pos_);
    std::size_t end = comma == std::string::npos ? line_.size() : comma;
    item = line_.substr(pos_, end - pos_);
    while (!item.empty() && IsBlank(item.back())) item.pop_back();
    pos_ = end;
  }
  if (pos_ < line_.size())
    ++pos_;  // the comma; the next item follows on this line
  else
    have_line_ = false;
  return item;
}

double ItemReader::Number(std::string& item) {
  bool quoted = false;
  item = NextRaw(quoted);
  if (item.empty() && !quoted) return 0;
  double v = 0;
  const NumberRead read = quoted ? NumberRead::NotANumber : ReadNumber(item, v);
  if (read == NumberRead::OutOfRange)
    Fail("beyond the range of a number: " + item, ItemFault::OutOfRange, item);
  if (read != NumberRead::Ok) Fail("not a number: \"" + item + "\"", ItemFault::NotANumber, item);
  return v;
}

double ItemReader::Dbl() {
  std::string item;
  return Number(item);
}

int16_t ItemReader::Int() {
  std::string item;
  const double v = Number(item);
  try {
    return vb::CInt(v);
  } catch (const std::overflow_error&) {
    Fail("out of the range -32768 to 32767: " + item, ItemFault::OutOfRange, item);
  }
}

int32_t ItemReader::Long() {
  std::string item;
  const double v = Number(item);
  try {
    return vb::CLng(v);
  } catch (const std::overflow_error&) {
    Fail("out of the range -2147483648 to 2147483647: " + item, ItemFault::OutOfRange, item);
  }
}

std::string ItemReader::Str() {
  bool quoted = false;
  return NextRaw(quoted);
}

std::string ItemReader::Str(bool& quoted) { return NextRaw(quoted); }

std::string ItemReader::QuotedStr() {
  bool quoted = false;
  std::string item = NextRaw(quoted);
  if (!quoted) Fail("not a text in double quotes: " + item, ItemFault::NotQuoted, item);
  return item;
}

std::string ItemReader::TextLine() {
  if (have_line_) {
    // The rest of a line whose items were partly read.
    std::string rest = line_.substr(pos_);
    have_line_ = false;
    return rest;
  }
  if (!FillLine()) {
    throw ItemError("line " + std::to_string(in_.LineNo() + 1) +
                        ": unexpected end of file (a text line was expected)",
                    in_.LineNo() + 1, 0, ItemFault::EndOfFile);
  }
  have_line_ = false;
  return line_;
}

std::optional<double> LineNumber(std::string_view line) {
  const std::optional<std::vector<double>> v = LineNumbers(line);
  if (!v || v->size() != 1) return std::nullopt;
  return v->front();
}

std::optional<std::vector<double>> LineNumbers(std::string_view cp932_line) {
  if (cp932_line.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  TextReader text;
  if (!text.OpenBytes(std::string(cp932_line))) return std::nullopt;
  ItemReader in(text);
  std::vector<double> v;
  try {
    while (!in.AtEof()) v.push_back(in.Dbl());
  } catch (const ItemError&) {
    return std::nullopt;
  }
  return v;
}

}  // namespace plat
