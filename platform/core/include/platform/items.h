// The sequential item reader and writer of the system's data files: items separated
// by commas across line ends, strings in double quotes, whole-line text items.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/textfile.h"

namespace plat {

// What is wrong with an item, for a reader that names it in its own words.
enum class ItemFault {
  Malformed,   // a quoted text without its closing quote, or text after it
  NotANumber,  // a number item that is no number ("abc", "nan", "inf", a quoted text)
  OutOfRange,  // a number beyond its field: a 16-bit or 32-bit integer, or the double range
  NotQuoted,   // an unquoted item where the layout quotes a text
  EndOfFile,   // the file ends where another item or line was expected
};

// A malformed item, an item beyond its field or an unexpected end of file. what() says
// which item on which line (in English, for logs and tests); Fault() and Item() give a
// reader what it needs to say it to the user.
class ItemError : public std::runtime_error {
 public:
  ItemError(const std::string& message, int line_no, int item_no,
            ItemFault fault = ItemFault::Malformed, std::string item = {})
      : std::runtime_error(message),
        line_no_(line_no),
        item_no_(item_no),
        fault_(fault),
        item_(std::move(item)) {}
  int LineNo() const { return line_no_; }
  int ItemNo() const { return item_no_; }  // 0 for an end of file
  ItemFault Fault() const { return fault_; }
  const std::string& Item() const { return item_; }  // the item's text as read

 private:
  int line_no_;
  int item_no_;
  ItemFault fault_;
  std::string item_;
};

// Collects items and writes them as one comma-separated line. Numbers use the general
// number form (16-bit integers plain decimal); strings are quoted.
class ItemWriter {
 public:
  explicit ItemWriter(TextWriter& out) : out_(out) {}

  ItemWriter& Int(int value);
  ItemWriter& Dbl(double value);
  ItemWriter& Str(std::string_view utf8);  // written "like this"
  // Ends the line of pending items (an empty line when none are pending).
  bool EndLine();
  // One whole-line text item written unchanged without quotes.
  bool TextLine(std::string_view utf8);
  // CP932 bytes of the pending line so far.
  int PendingBytes() const;

  TextWriter& Out() { return out_; }

 private:
  TextWriter& out_;
  std::string line_;
  bool has_items_ = false;
};

// Reads items one at a time across line ends. After the last item of a line the
// reader stands at the start of the next line, so TextLine() then reads that line.
class ItemReader {
 public:
  explicit ItemReader(TextReader& in) : in_(in) {}

  int16_t Int();            // a 16-bit integer item (a real value rounds half to even)
  int32_t Long();           // a 32-bit integer item
  double Dbl();             // a number item: ".5", "0.5", "1E-05", "1e-5", "-3"
  std::string Str();        // a quoted string or an unquoted item up to the comma
  std::string Str(bool& quoted);  // the same, saying whether it was quoted
  // A text that the file's layout quotes: an unquoted item there is damage, not a text.
  std::string QuotedStr();
  std::string TextLine();   // the rest of the current line (or the next whole line)
  bool AtEof() const;

  // The line and the place on it of the item read last (1 for the first item of a line).
  int LineNo() const { return line_no_; }
  int ItemNo() const { return item_no_; }

 private:
  std::string NextRaw(bool& quoted);
  // The next item as a number (its text in item): 0 when empty, Fail when quoted or no
  // number.
  double Number(std::string& item);
  [[noreturn]] void Fail(const std::string& what, ItemFault fault = ItemFault::Malformed,
                         const std::string& item = {}) const;
  bool FillLine();

  TextReader& in_;
  std::string line_;
  std::size_t pos_ = 0;
  bool have_line_ = false;
  int line_no_ = 0;
  int item_no_ = 0;
};

// The number rule of every item reader, on one item's text without its blanks: sign,
// digits, at most one point, an optional exponent (E or D); ".5", "-.5", "1E-05", "1D3" read.
// NotANumber for anything else ("nan" and "inf" too); OutOfRange for a number of that form
// whose value a double cannot hold ("1E309", "1E-400"). value is set only with Ok.
enum class NumberRead { Ok, NotANumber, OutOfRange };
NumberRead ReadNumber(std::string_view item, double& value);
// ReadNumber(item, value) == NumberRead::Ok.
bool ParseNumber(std::string_view item, double& value);

// The number items of one CP932 line on its own (items never run on into a next line):
// nullopt for a blank line, bytes that are no CP932 text or an item that is no number.
std::optional<std::vector<double>> LineNumbers(std::string_view cp932_line);
// A line holding exactly one number item by the same rules (side files of one value a line).
// Lines of ASCII digits read alike in CP932 and UTF-8, so a line of ReadAllLines may come too.
std::optional<double> LineNumber(std::string_view line);

}  // namespace plat
