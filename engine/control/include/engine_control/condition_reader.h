// The condition-file reader: VXMJKN.CAL, which PLOX_V6's data-file writer writes just
// before the run, read line by line in the writer's order into the engine's tables.
// Each line is taken apart with a scanf-style format or with the item tokenizer below.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

inline constexpr const char* kConditionFile = "VXMJKN.CAL";

// read_condition_file: reads VXMJKN.CAL from the working folder into the tables (after
// reset by the caller), then reads the hatch colours, merges the earth-pressure
// reduction into row 0 of the force reductions and copies the report names of method 1
// into method 2. The block outlines and the water-line ends are added after it by the
// block-outline builders. Returns 0. Stops the run (mode.flg -1) when the file is
// missing, damaged, ends early, or holds a count beyond its table.
int read_condition_file(const std::filesystem::path& file = kConditionFile);

// csv_token: takes the next item off the front of line into token: blanks and commas
// skipped; a quoted item runs to the next single quote ("" gives one quote; the end of
// the line also ends it); an unquoted one to the next blank, comma or the end. Returns
// 0 and leaves line as it was when the item is exactly "-"; else 1 (an empty item at
// the end of the line).
int csv_token(std::string& line, std::string& token);

// parse_doubles / parse_ints: n items by csv_token, each converted as a decimal number
// (an empty or non-numeric item gives 0); a "-" item and every later one give 0.
// Return 0.
int parse_doubles(std::string& line, double* values, int n);
int parse_ints(std::string& line, int* values, int n);

// is_prefix: 1 when a equals b or is a leading part of it, else 0.
int is_prefix(std::string_view a, std::string_view b);

// sjis_lead_byte: 1 for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
int sjis_lead_byte(unsigned char c);

// sjis_truncate: on CP932 bytes. Cuts text to size - 1 bytes, then, when it holds n
// bytes or more, to at most n bytes without splitting a double-byte character.
void sjis_truncate(std::string& cp932, std::size_t size, std::size_t n);

// A UTF-8 text cut to at most n CP932 bytes without splitting a character (the cut of
// sjis_truncate).
std::string cut_text(std::string_view utf8, std::size_t n);

// The text of an item or a line of a file as a message quotes it: at most
// kQuotedCharacters characters, a longer one cut there and marked "…" (a line of a
// million digits would make a box that no screen lays out).
inline constexpr std::size_t kQuotedCharacters = 40;
std::string quoted_excerpt(std::string_view utf8);

// One field of a scanf-style line format ("%d,%lf,..."): the fields in order, joined
// by commas. scan_line converts as scanf does: blanks before a number are skipped, the
// comma must follow each number; the first field that does not convert ends the scan,
// and it and the later fields keep their values. Returns the number converted.
using ScanField = std::variant<int*, double*>;
int scan_line(std::string_view line, const std::vector<ScanField>& fields);

}  // namespace engine
