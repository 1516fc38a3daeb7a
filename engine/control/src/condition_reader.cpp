/*
 * Loads the design-condition file into the global tables of `eng`, line by line and strictly in
 * file order. The bytes are split into lines and turned into UTF-8, a cursor class hands the lines
 * out one at a time, and a reader for each group of sections stores the items. The format has no
 * keys, so position alone gives a number its meaning, and one line too many or too few shifts
 * everything after it. Counts, types and sizes are therefore checked as they are read, and a bad
 * one stops the run with its line number. Later sections rely on counts from earlier ones.
 */
#include "engine_control/condition_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "engine_control/anchor_catalogue.h"
#include "engine_control/run_files.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "platform/cp932.h"
#include "platform/items.h"
#include "platform/textfile.h"

namespace engine {

// ---- Items ------------------------------------------------------------------------

int is_prefix(std::string_view a, std::string_view b) { return b.substr(0, a.size()) == a ? 1 : 0; }

// Cuts the next token off the front of line. Blanks and commas both separate and runs of them
// collapse, so `1,,2` gives 1 and then 2. Inside quotes separators are kept and a doubled quote
// stands for one. A lone `-` returns 0 and leaves line as it was, so a further call meets it
// again. At the end of the line the token is empty but the result is still 1.
int csv_token(std::string& line, std::string& token) {
  token.clear();
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == ',')) ++i;
  std::size_t end = i;
  if (i < line.size() && line[i] == '"') {
    std::size_t j = i + 1;
    while (j < line.size()) {
      if (line[j] == '"') {
        if (j + 1 < line.size() && line[j + 1] == '"') {
          token.push_back('"');
          j += 2;
          continue;
        }
        ++j;  // the closing quote
        break;
      }
      token.push_back(line[j++]);
    }
    end = j;
  } else {
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != ',') ++j;
    token.assign(line, i, j - i);
    end = j;
  }
  if (!token.empty() && is_prefix(token, "-") && token.size() == 1) {
    token.clear();
    return 0;
  }
  line.erase(0, end);
  return 1;
}

// A lone `-` ends the values, and the rest of the n become 0: `1.5 2 - 4` with n = 4 gives 1.5, 2,
// 0, 0. The tokens taken are removed from line, so a caller can take leading items first and pass
// the remainder here.
int parse_doubles(std::string& line, double* values, int n) {
  std::string token;
  bool stopped = false;
  for (int i = 0; i < n; ++i) {
    if (!stopped && csv_token(line, token) == 0) stopped = true;
    values[i] = stopped ? 0.0 : leading_double(token);
  }
  return 0;
}

int parse_ints(std::string& line, int* values, int n) {
  std::string token;
  bool stopped = false;
  for (int i = 0; i < n; ++i) {
    if (!stopped && csv_token(line, token) == 0) stopped = true;
    values[i] = stopped ? 0 : leading_int(token);
  }
  return 0;
}

// The gap between the two ranges, 0xA0 to 0xDF, holds the single-byte half-width katakana of
// CP932, so those bytes must not be taken as the start of a pair.
int sjis_lead_byte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 1 : 0;
}

// Here size is a buffer size that includes the terminator, and n is the limit in bytes. With n = 3
// and two double-byte characters, count reaches 2, the second character would end at 4, and the
// text is cut to 2 bytes.
void sjis_truncate(std::string& text, std::size_t size, std::size_t n) {
  if (size == 0) return;
  if (text.size() > size - 1) text.resize(size - 1);
  // From here on the text has at least n bytes, so count cannot pass its end and the final resize
  // only shortens. A text of exactly n bytes still goes through the loop, which drops a lead byte
  // left without its partner at the end.
  if (text.size() < n) return;
  std::size_t count = 0;
  while (count < text.size()) {
    std::size_t w = sjis_lead_byte(static_cast<unsigned char>(text[count])) ? 2 : 1;
    if (count + w > n) break;  // a double-byte character would pass n: ends before it
    count += w;
    if (count == n) break;
  }
  text.resize(count);
}

// The limit n counts CP932 bytes although the text is UTF-8. Thirty kanji take 90 bytes in UTF-8
// but 60 in CP932, so they go past the shortcut and still fit a limit of 60.
std::string cut_text(std::string_view utf8, std::size_t n) {
  // No character is wider in CP932 than in UTF-8, so a text of at most n UTF-8 bytes is
  // kept whole without measuring it (the names of every piece and sum row pass here).
  if (utf8.size() <= n) return std::string(utf8);
  // The same cut as sjis_truncate on the text's CP932 bytes, without the round trip.
  return plat::Cp932Truncate(utf8, static_cast<int>(n));
}

// Counts characters, not bytes, so the cut cannot fall inside a UTF-8 sequence. The ellipsis is
// added when at least one character follows the first kQuotedCharacters; a text of exactly that
// length comes back whole.
std::string quoted_excerpt(std::string_view utf8) {
  std::size_t at = 0;
  for (std::size_t n = 0; at < utf8.size(); ++n) {
    if (n == kQuotedCharacters) return std::string(utf8.substr(0, at)) + "…";
    ++at;  // past the lead byte, then its continuation bytes
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
  }
  return std::string(utf8);
}

// Converts comma-separated items straight into the caller's variables and returns how many were
// converted. The first item that does not convert ends the scan, and its field and those after it
// keep the values they had: `1,,3` sets the first of three fields and returns 1. Callers that need
// a default must set it beforehand.
int scan_line(std::string_view line, const std::vector<ScanField>& fields) {
  std::size_t pos = 0;
  int converted = 0;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (f > 0) {
      if (pos >= line.size() || line[pos] != ',') break;
      ++pos;
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    std::size_t start = pos;
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (pos < line.size() && line[pos] == '+') ++start;
    const char* first = line.data() + start;
    const char* last = line.data() + line.size();
    std::from_chars_result r{};
    if (auto* ip = std::get_if<int*>(&fields[f])) {
      long long v = 0;
      r = std::from_chars(first, last, v);
      // On overflow from_chars leaves v untouched but still moves past the digits, so the sign
      // alone picks the limit. A 20-digit number of nines ends as INT32_MAX, while 3000000000 fits
      // v and is clamped just below.
      if (r.ec == std::errc::result_out_of_range) {
        v = (*first == '-') ? INT32_MIN : INT32_MAX;
        r.ec = std::errc{};
      }
      if (r.ec != std::errc{}) break;
      if (v > INT32_MAX) v = INT32_MAX;
      if (v < INT32_MIN) v = INT32_MIN;
      **ip = static_cast<int>(v);
    } else {
      double v = 0.0;
      r = std::from_chars(first, last, v);
      // Unlike the integer branch, a double out of range is not replaced by a limit; it ends the
      // scan.
      if (r.ec != std::errc{}) break;
      *std::get<double*>(fields[f]) = v;
    }
    pos = static_cast<std::size_t>(r.ptr - line.data());
    ++converted;
  }
  return converted;
}

// ---- The file -----------------------------------------------------------------------

namespace {

const char* kFileError = "条件設定ファイル (VXMJKN.CAL) ";

// Whether an item, blanks around it dropped, is one whole number of the kind, as the
// writer writes it. An empty item is left to the reading, as the writer writes some.
enum class ItemRead { kNumber, kNoNumber, kBeyondField };

// Judges an item without storing it. As an integer, `12` is a number, `1.5` and `12a` are not, and
// 3000000000 is beyond the field.
ItemRead read_item(std::string_view item, bool integer) {
  while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
  while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
  if (item.empty()) return ItemRead::kNumber;
  if (integer) {
    if (item.front() == '+') item.remove_prefix(1);
    long long v = 0;
    const auto r = std::from_chars(item.data(), item.data() + item.size(), v);
    // Tested before the range, so a long run of digits followed by a letter counts as no number
    // rather than as one that is too large.
    if (r.ptr != item.data() + item.size() || r.ptr == item.data()) return ItemRead::kNoNumber;
    // An int field holds 32 bits: a larger integer would be read as another number.
    if (r.ec == std::errc::result_out_of_range || v < INT32_MIN || v > INT32_MAX)
      return ItemRead::kBeyondField;
    return r.ec == std::errc{} ? ItemRead::kNumber : ItemRead::kNoNumber;
  }
  // The number rule of every item reader ("nan" and "inf" are no numbers, 1E309 no double),
  // less the exponent D, which the C conversions of the reading do not take.
  if (item.find_first_of("Dd") != std::string_view::npos) return ItemRead::kNoNumber;
  double v = 0.0;
  switch (plat::ReadNumber(item, v)) {
    case plat::NumberRead::Ok:
      return ItemRead::kNumber;
    case plat::NumberRead::OutOfRange:
      return ItemRead::kBeyondField;
    case plat::NumberRead::NotANumber:
      break;
  }
  return ItemRead::kNoNumber;
}

// True for an empty item as well, so a caller that needs a value has to test for that separately,
// as strict_int does.
bool whole_number(std::string_view item, bool integer) {
  return read_item(item, integer) == ItemRead::kNumber;
}

// VXMJKN.CAL as lines, with the checks that keep the reading in step with the writer.
class CalFile {
 public:
  // Takes over the lines, which are not changed afterwards; the references that line() returns
  // stay valid as long as this object lives.
  explicit CalFile(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The next line; a file that ends here is a stop.
  const std::string& line() {
    if (next_ >= lines_.size()) {
      char text[256];
      std::snprintf(text, sizeof text,
                    "%sが途中で終わっています (%zu 行目の次)。\nデータを確認して下さい。",
                    kFileError, lines_.size());
      stop_run(text);
    }
    // After this step next_ is also the 1-based number of the line just handed out. line_no() and
    // item_text() depend on that, so checks on a line must be made before the next one is read.
    return lines_[next_++];
  }
  int line_no() const { return static_cast<int>(next_); }

  void tag() { line(); }  // tag lines are read over, never compared
  // A text of the user's, as the run writes it.
  std::string text(std::size_t n) {
    // Cut first and registered second, so that the text passed to allow_user_text is the same one
    // that is stored.
    std::string t = cut_text(line(), n);
    allow_user_text(t);
    return t;
  }
  // A "%d,%lf,..." line: each item there must be a whole number of its field's kind.
  void scan(const std::vector<ScanField>& fields) { scan_line(numbers(fields), fields); }
  // Checks the items of the next line one by one and returns the line for scanning. Items beyond
  // the number of fields are not looked at, and a shorter line passes: `5,7` for three fields
  // checks two items, then start is 4, past the length 3, and the loop ends.
  const std::string& numbers(const std::vector<ScanField>& fields) {
    const std::string& l = line();
    std::size_t start = 0;
    for (std::size_t k = 0; k < fields.size() && start <= l.size(); ++k) {
      std::size_t end = l.find(',', start);
      if (end == std::string::npos) end = l.size();
      check_item(l.substr(start, end - start), k, std::holds_alternative<int*>(fields[k]));
      start = end + 1;
    }
    return l;
  }
  // A line of n items split by csv_token, every one of the kind.
  std::string items(int n, bool integer) {
    // The check eats up a copy, because csv_token shortens the string it reads; the line itself is
    // returned whole for the caller to parse again. A lone `-` ends the check just as it ends the
    // parsing.
    std::string l = line();
    std::string rest = l, token;
    for (int k = 0; k < n && csv_token(rest, token) != 0; ++k) check_item(token, k, integer);
    return l;
  }
  void doubles(double* v, int n) {
    std::string l = items(n, false);
    parse_doubles(l, v, n);
  }
  void ints(int* v, int n) {
    std::string l = items(n, true);
    parse_ints(l, v, n);
  }
  // v starts at 0, so a blank line reads as 0 here and in integer(). Where a blank must stop the
  // run, count() or strict_int() is used.
  double real() {
    double v = 0.0;
    scan({&v});
    return v;
  }
  int integer() {
    int v = 0;
    scan({&v});
    return v;
  }

  // A "%d" line that sizes what follows: it must hold a number from 0 to max.
  int count(const char* what, int max) {
    // Both limits are allowed. The loops that follow write into fixed tables with this count as
    // their bound, so the check has to come before the first of those lines is read.
    int v = strict_int(what);
    if (v < 0 || v > max) {
      char text[384];
      std::snprintf(
          text, sizeof text,
          "%sの %d 行目: %sの数 %d が範囲 (0～%d) を超えています。\nデータを確認して下さい。",
          kFileError, line_no(), what, v, max);
      stop_run(text);
    }
    return v;
  }
  // A "%d" line that decides what follows (a block type, a point state).
  int strict_int(const char* what) {
    int v = 0;
    const std::string& l = line();
    // whole_number lets an empty item through; the demand that scan_line converts exactly one
    // field is what catches a blank line.
    if (!whole_number(std::string_view(l).substr(0, l.find(',')), true) ||
        scan_line(l, {&v}) != 1) {
      char text[384];
      std::snprintf(text, sizeof text,
                    "%sの %d 行目: %sが数値ではありません。\nデータを確認して下さい。", kFileError,
                    line_no(), what);
      stop_run(text);
    }
    return v;
  }
  // index counts from 0, while the message counts items from 1.
  void check_item(std::string_view item, std::size_t index, bool integer) {
    const ItemRead read = read_item(item, integer);
    if (read == ItemRead::kNumber) return;
    item_fault(static_cast<int>(index) + 1, item,
               read == ItemRead::kBeyondField
                   ? std::string("が") + (integer ? "整数" : "数値") + "の範囲を超えています。"
                   : std::string("が") + (integer ? "整数" : "数値") + "ではありません。");
  }
  // Item k (1-based) of the line read last holds a size (a length, a thickness, a width, a
  // weight): a negative one cannot be what the field means.
  void size(int k, double value, const char* what) {
    // k must be the position of the value in the line read last, because the message quotes the
    // item from that line. Zero is accepted.
    if (value < 0) item_fault(k, item_text(k), std::string(": ") + what + "に負の値は使えません。");
  }
  // Items first to first + n - 1 are sizes.
  void sizes(int first, const double* v, int n, const char* what) {
    for (int k = 0; k < n; ++k) size(first + k, v[k], what);
  }
  // Item k is an angle of internal friction: 0 or more and below 90 degrees.
  void friction_angle(int k, double phi) {
    // Written as a negated range so that a value which compares false with everything would stop
    // as well. 0 passes and 90 does not.
    if (!(phi >= 0.0 && phi < 90.0))
      item_fault(k, item_text(k), ": 内部摩擦角 φ は 0 以上 90 未満の値でなければなりません。");
  }
  // "<file>の <line> 行目: <k> 番目の項目「<item>」<reason>" and the stop.
  [[noreturn]] void item_fault(int k, std::string_view item, const std::string& reason) {
    stop_run(std::string(kFileError) + "の " + std::to_string(line_no()) +
             " 行目: " + std::to_string(k) + " 番目の項目「" + quoted_excerpt(item) + "」" + reason +
             "\nデータを確認して下さい。");
  }
  // The text of item k (1-based) of the line read last, blanks around it dropped.
  std::string item_text(int k) const {
    // Walks over k - 1 commas to reach the item: for `1.0, 2.5 ,3` and k = 2, start becomes 4 and
    // the result is `2.5`. If the line has fewer items, start ends past its length and the result
    // is empty.
    const std::string& l = lines_[next_ - 1];
    std::size_t start = 0;
    for (int i = 1; i < k && start <= l.size(); ++i) {
      const std::size_t comma = l.find(',', start);
      start = comma == std::string::npos ? l.size() + 1 : comma + 1;
    }
    if (start > l.size()) return {};
    std::string item = l.substr(start, l.find(',', start) - start);
    const std::size_t a = item.find_first_not_of(" \t");
    const std::size_t b = item.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : item.substr(a, b - a + 1);
  }
  [[noreturn]] void bad_value(const char* what, int value) {
    char text[384];
    std::snprintf(text, sizeof text,
                  "%sの %d 行目: %s %d は読み込めません。\nデータを確認して下さい。", kFileError,
                  line_no(), what, value);
    stop_run(text);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// What a size is, as the stop names it (the words of PLOX_V6's data-file box).
constexpr const char* kBlockSize = "ブロックの寸法";
constexpr const char* kBlockWeight = "ブロックの重量";
constexpr const char* kUnitWeight = "単位体積重量";
constexpr const char* kLayerThickness = "層厚";
constexpr const char* kGroundDepth = "地盤条件の根入れ深さ・層厚";
constexpr const char* kMoundWidth = "マウンド・床掘りの肩幅";

// Field widths in CP932 bytes, without the terminator.
constexpr std::size_t kTitleBytes = 279;
constexpr std::size_t kNameBytes = 27;
constexpr std::size_t kLayerNameBytes = 23;
constexpr std::size_t kTideNameBytes = 15;
constexpr std::size_t kTsunamiNameBytes = 31;
constexpr std::size_t kShapeTextBytes = 63;
constexpr std::size_t kReportNameBytes = 60;

// Reads the lines before the first tag: general conditions, factors, tides, surcharges,
// earth-pressure settings, anchors and names. It has to run first, because later readers and the
// final merge use what it sets, such as backfill_layers and ep_reduce_flag.
void read_head(CalFile& f) {
  EngineConditions& c = eng.cond;
  c.file_version = f.strict_int("データのバージョン");
  c.title = f.text(kTitleBytes);
  c.job_name = f.text(kReportNameBytes);
  f.scan({&c.standard, &c.road_overturn_mode});
  f.scan({&c.PartialFactorMethod, &c.sf_reports_too});
  for (auto& row : eng.psf.f) f.doubles(row.data(), kPsfColumns);
  H19BearingFactors& h = eng.h19;
  // The order of this list is the order of the lines in the file, four factors to a line; moving
  // an entry would put the factors into the wrong tables.
  for (auto* row : {&h.gamma_q, &h.gamma_w, &h.gamma_tan_phi, &h.gamma_c, &h.gamma_a,
                    &h.gamma_r_sandy, &h.gamma_r_clayey})
    f.doubles(row->data(), 4);
  // The names of all tides come before the first pair of levels, so these two loops cannot be
  // joined.
  for (auto& t : eng.tide) t.tide_name = f.text(kTideNameBytes);
  for (auto& t : eng.tide) f.scan({&t.tide_level, &t.rwl});
  for (auto& row : eng.cases.case_on) f.ints(row.data(), 4);
  c.water_gamma = f.real();
  f.doubles(c.kh.data(), 8);
  c.apparent_kh_mode = f.integer();
  for (auto& row : eng.safety.sf) f.doubles(row.data(), 4);
  f.ints(eng.safety.e_limit.data(), 4);
  f.ints(eng.safety.d_limit.data(), 4);
  c.surcharge_mode = f.integer();
  for (auto& sc : eng.surcharge) {
    // One line holds the two ends of the surcharge and then a value for each case. All of them are
    // checked together; after that, csv_token takes the ends off the front, so that parse_doubles
    // finds the case values next.
    std::string l = f.items(2 + kCases, false);
    std::string token;
    csv_token(l, token);
    sc.sc_from = leading_double(token);
    csv_token(l, token);
    sc.sc_to = leading_double(token);
    parse_doubles(l, sc.sc_value.data(), kCases);
    // sc_used is derived, not read. A row counts when some case has a value above 0.0001 and its
    // ends lie at least 0.0001 apart: 0 to 5 with a single 10 is used, 2 to 2 with the same 10 is
    // not.
    bool any = false;
    for (double v : sc.sc_value) any = any || v > 0.0001;
    sc.sc_used = any && std::fabs(sc.sc_from - sc.sc_to) >= 0.0001 ? 1 : 0;
  }
  f.scan({&c.bearing_with_wall_surcharge, &c.stability_with_wall_surcharge});
  f.scan({&c.embankment_mode, &c.embankment_angle_mode});
  f.scan({&c.ep_component_mode, &c.ep_rwl_continuous, &c.ep_negative_vertical,
          &c.multi_surcharge_mode, &c.ep_reduce_ratio, &c.ep_input_mode, &c.liquefaction_sw,
          &c.liquefaction_gamma});
  // A ratio of 0.8 differs from 1 by 0.2 and sets the flag; 1.00005 is treated as no reduction.
  // merge_earth_pressure_reduction reads the flag after the last section.
  c.ep_reduce_flag = std::fabs(c.ep_reduce_ratio - 1.0) >= 0.0001 ? 1 : 0;

  // These lines are expected in modes 1 and 2 only. In any other mode the next line is already the
  // one with rwp_bottom_mode.
  if (c.ep_input_mode == 1 || c.ep_input_mode == 2) {
    for (int g = 0; g < kCases; ++g) {
      int t = 0, s = 0;
      f.scan({&t, &s});
      if (t < 0 || t > 3) f.bad_value("土圧入力の潮位番号", t);
      if (s < 0 || s > 3) f.bad_value("土圧入力の状態番号", s);
      // Each block names its own tide and situation, so the blocks may come in any order; tide 2
      // with situation 1 goes to entry 9. The range checks above keep this index between 0 and 15,
      // and a repeated pair overwrites the earlier one.
      auto& cs = eng.ep_input[t * 4 + s];
      int unused = 0, n = 0;
      f.scan({&unused, &n});
      if (n < 0 || n > kCheckPoints) {
        // the count shares its line with the unused state: checked on its own
        char text[384];
        std::snprintf(text, sizeof text,
                      "%sの %d 行目: 土圧入力の検討点の数 %d が範囲 (0～%d) "
                      "を超えています。\nデータを確認して下さい。",
                      kFileError, f.line_no(), n, kCheckPoints);
        stop_run(text);
      }
      for (int p = 0; p < n; ++p) {
        EarthPressureInput& e = cs[p];
        if (c.ep_input_mode == 1) {
          e.epi_count = f.count("土圧強度の入力行", kEpBands);
          for (int k = 0; k < e.epi_count; ++k)
            f.scan({&e.epi_level_top[k], &e.epi_level_bottom[k], &e.epi_top[k], &e.epi_bottom[k]});
        } else {
          // entered loads: vertical, horizontal, vertical moment, horizontal moment
          f.scan({&e.epi_v, &e.epi_h, &e.epi_mv, &e.epi_mh});
        }
      }
    }
  }

  f.scan({&c.rwp_bottom_mode, &c.rwl_factor_mode});
  f.scan({&c.seismic_dwp_sw, &c.dwp_ground_mode, &c.dwp_ground_level});
  f.scan({&c.crown_mode, &c.crown_level, &c.wave_lower_mode, &c.wave_lower_level,
          &c.backwash_uplift_mode});
  f.scan({&c.reaction_negative_e, &c.spread_negative_e, &c.spread_back, &c.second_layer_reaction,
          &c.reaction_width_mode, &c.reaction_width, &c.inclined_report_mode});
  CellularPullOut& cp = eng.cellular;
  {
    f.scan({&cp.cp_sw, &cp.cp_k, &cp.cp_f, &cp.cp_surcharge, &cp.cp_load_count});
    // This count is the fifth item of a shared line, so count() cannot read it. It bounds the loop
    // below, which fills fixed arrays.
    if (cp.cp_load_count < 0 || cp.cp_load_count > kCellularLoads) {
      char text[384];
      std::snprintf(text, sizeof text,
                    "%sの %d 行目: セルラー抜出しの載荷重の数 %d が範囲 (0～%d) "
                    "を超えています。\nデータを確認して下さい。",
                    kFileError, f.line_no(), cp.cp_load_count, kCellularLoads);
      stop_run(text);
    }
  }
  for (int i = 0; i < cp.cp_load_count; ++i)
    f.scan({&cp.cp_from[i], &cp.cp_to[i], &cp.cp_gamma[i], &cp.cp_gamma_sub[i]});
  f.scan({&c.poly_cut_dir, &c.caisson_buoyancy_mode});

  AnchorConditions& a = eng.anchor;
  a.anchor_sw = f.integer();
  int unused = 0;
  f.scan({&a.anchor_angle, &a.anchor_x, &a.anchor_y, &a.anchor_spacing, &unused});
  f.scan({&a.anchor_tau_a[0], &a.anchor_tau, &a.anchor_length_unit, &a.anchor_min_length});
  f.scan({&a.anchor_fs[0], &a.anchor_fs[1], &a.anchor_fs[2], &a.anchor_fs[3]});
  f.scan({&a.anchor_tension[0], &a.anchor_tension[1], &a.anchor_tension[2], &a.anchor_tension[3]});
  a.anchor_per_point = f.integer();
  f.ints(a.anchor_points.data(), kCheckPoints);
  f.scan({&a.anchor_tas_f[0], &a.anchor_tas_f[1], &a.anchor_tas_f[2], &a.anchor_tas_f[3]});
  // The fifth entry of each of the three tables stands on a line of its own, in the order tension,
  // tas_f, fs, after the lines with entries 0 to 3.
  f.scan({&a.anchor_tension[4], &a.anchor_tas_f[4], &a.anchor_fs[4]});

  f.scan({&c.point_notation, &c.rounding_rule, &c.summary_figure, &c.summary_table, &c.kh_digits,
          &c.heading_order, &c.heading1_print});
  f.scan({&c.tide_trial_sw, &c.tide_trial_pitch});
  auto& names = eng.situation_names.name;
  // For each method, four headings are followed by four short names. The fifth situation of both
  // methods comes only after this loop, which is why index 4 is handled separately.
  for (int m = 0; m < 2; ++m) {
    for (int s = 0; s < 4; ++s) names[m][s].sit_heading = f.text(kReportNameBytes);
    for (int s = 0; s < 4; ++s) names[m][s].sit_short = f.text(kReportNameBytes);
  }
  names[0][4].sit_heading = f.text(kReportNameBytes);
  names[0][4].sit_short = f.text(kReportNameBytes);
  names[1][4].sit_heading = f.text(kReportNameBytes);
  names[1][4].sit_short = f.text(kReportNameBytes);
  c.backfill_layers = f.integer();
  f.scan({&c.backfill_beta, &c.backfill_phi, &c.backfill_delta, &c.backfill_delta_e,
          &c.backfill_wet, &c.backfill_sub, &c.backfill_sat, &c.backfill_liquefied});
  // The numbers passed to the checks are positions in the line just scanned: beta is item 1, phi
  // item 2, the wet unit weight item 5. With any other layer setting the values are stored
  // unchecked, and read_check_points checks the soil of the separate layers instead.
  if (c.backfill_layers == 1) {  // the single backfill layer's soil, where it is used
    f.friction_angle(2, c.backfill_phi);
    f.size(5, c.backfill_wet, kUnitWeight);
    f.size(6, c.backfill_sub, kUnitWeight);
    f.size(7, c.backfill_sat, kUnitWeight);
  }
}

// Section 1, #壁体構成.
void read_wall_composition(CalFile& f) {
  f.tag();
  f.integer();  // the block count: a slot is used by its type
  // Receive items that are not kept. They must stay in the scan lists, since leaving one out would
  // shift the items after it into the wrong fields.
  double d_unused = 0.0;
  int i_unused = 0;
  // Goes over the whole slot table, not up to the block count, because an empty slot also has its
  // type line.
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    EngineBlock& b = eng.block[slot];
    b.type = f.strict_int("ブロックの種類");
    int& label = eng.block_label[slot];
    switch (b.type) {
      case 0:
      case 1: {
        PolygonPart& p = b.polygon;
        p.name = f.text(kNameBytes);
        f.doubles(p.gamma.data(), 6);
        f.sizes(1, p.gamma.data(), 6, kUnitWeight);
        f.scan({&p.place_x, &p.place_y, &p.label_x, &p.label_y, &d_unused, &d_unused});
        f.scan({&p.weight_length, &p.length_per_metre});
        f.size(1, p.weight_length, kBlockSize);
        f.size(2, p.length_per_metre, kBlockSize);
        f.scan({&p.psf_class, &label});
        f.scan({&d_unused, &i_unused});
        // Type 0 lists its corners, whose coordinates may be negative. Type 1 has a single pair,
        // held in point 0 for the time being, which gives dimensions and is checked as such.
        if (b.type == 0) {
          p.point_count = f.count("任意形状ブロックの頂点", kPolygonPoints);
          for (int j = 0; j < p.point_count; ++j) f.scan({&p.point_x[j], &p.point_y[j]});
        } else {
          p.point_count = f.integer();  // the corners replace it when the outline is built
          f.scan({&p.point_x[0], &p.point_y[0]});
          f.size(1, p.point_x[0], kBlockSize);
          f.size(2, p.point_y[0], kBlockSize);
        }
        break;
      }
      case 2:
      case 3: {
        CaissonPart& k = b.caisson;
        k.name = f.text(kNameBytes);
        k.footing_kind = f.integer();
        f.doubles(k.gamma.data(), 6);
        f.sizes(1, k.gamma.data(), 6, kUnitWeight);
        f.scan({&k.place_x, &k.place_y, &k.label_x, &k.label_y, &d_unused, &d_unused});
        f.scan({&k.psf_class, &label});
        double v[4];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        // These lines have four items whether or not all are needed. An item that is not stored,
        // such as the fourth one here, is still checked with the others and stops the run when
        // negative.
        k.height = v[0], k.bottom_slab = v[1], k.footing_height = v[2];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        k.width = v[0], k.footing_width = v[1], k.side_wall_across = v[2],
        k.partition_across = v[3];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        k.length = v[0], k.side_wall_along = v[1], k.partition_along = v[2],
        k.length_per_metre = v[3];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        k.haunch_width = v[0], k.haunch_height = v[1], k.footing_haunch = v[2];
        {
          // Two counts share the line, so they are checked here rather than by count(); either one
          // outside 0 to kCells stops the run.
          f.scan({&k.cells_across, &k.cells_along});
          if (k.cells_across < 0 || k.cells_across > kCells || k.cells_along < 0 ||
              k.cells_along > kCells) {
            char text[384];
            std::snprintf(text, sizeof text,
                          "%sの %d 行目: 室数 %d, %d が範囲 (0～%d) "
                          "を超えています。\nデータを確認して下さい。",
                          kFileError, f.line_no(), k.cells_across, k.cells_along, kCells);
            stop_run(text);
          }
        }
        // The first eight cells in each direction are read here. Cells 9 and 10, indexes 8 and 9,
        // follow much later in section 12; the fill thicknesses are divided the same way.
        f.doubles(k.cell_across.data(), 8);
        f.sizes(1, k.cell_across.data(), 8, kBlockSize);
        f.doubles(k.cell_along.data(), 8);
        f.sizes(1, k.cell_along.data(), 8, kBlockSize);
        k.fill_mode = f.integer();
        k.fill_count = f.count("中詰め材の層", kFillLayers);
        for (int j = 0; j < k.fill_count; ++j) {
          k.fill_name[j] = f.text(kLayerNameBytes);
          f.doubles(k.fill_thickness[j].data(), 8);
          f.sizes(1, k.fill_thickness[j].data(), 8, kLayerThickness);
          f.scan({&k.fill_saturated[j], &k.fill_wet[j], &k.fill_submerged[j], &k.fill_psf_class[j],
                  &k.fill_pullout[j]});
          f.size(1, k.fill_saturated[j], kUnitWeight);
          f.size(2, k.fill_wet[j], kUnitWeight);
          f.size(3, k.fill_submerged[j], kUnitWeight);
        }
        k.side_walls = f.integer();
        for (auto& s : k.slit) {
          f.scan({&s.slit_on, &s.depth, &s.height});
          // The checks start at item 2 because item 1 is the on/off switch.
          f.size(2, s.depth, kBlockSize);
          f.size(3, s.height, kBlockSize);
          f.doubles(s.slit_width.data(), 8);
          f.sizes(1, s.slit_width.data(), 8, kBlockSize);
        }
        f.scan({&k.band_sw, &k.band_partition_lowered});
        f.scan({&k.band_height, &k.band_depth, &k.band_haunch, &k.band_side_width,
                &k.band_partition_width});
        {
          // The five values are gathered from separate members into one array so that sizes() can
          // check them as items 1 to 5 of the line just scanned.
          const double band[5] = {k.band_height, k.band_depth, k.band_haunch, k.band_side_width,
                                  k.band_partition_width};
          f.sizes(1, band, 5, kBlockSize);
        }
        k.pitch_count = f.count("断面", 8);  // lifts of the quantity page
        f.doubles(k.pitch.data(), 8);
        f.sizes(1, k.pitch.data(), 8, kBlockSize);
        break;
      }
      case 4: {
        WaveBlockPart& w = b.wave;
        w.name = f.text(kNameBytes);
        f.doubles(w.gamma.data(), 6);
        f.sizes(1, w.gamma.data(), 6, kUnitWeight);
        f.scan({&w.place_x, &w.place_y, &w.label_x, &w.label_y, &w.centroid_x, &w.centroid_y});
        f.scan({&w.wab_piece_weight, &w.volume});
        f.size(1, w.wab_piece_weight, kBlockWeight);
        f.size(2, w.volume, kBlockSize);
        f.scan({&w.size_across, &w.size_vertical, &w.size_along, &w.face_slope});
        f.size(1, w.size_across, kBlockSize);
        f.size(2, w.size_vertical, kBlockSize);
        f.size(3, w.size_along, kBlockSize);
        f.scan({&w.psf_class, &label});
        break;
      }
      case 5: {
        LBlockPart& l = b.lblock;
        l.name = f.text(kNameBytes);
        l.lshape = f.integer();
        f.doubles(l.gamma.data(), 6);
        f.sizes(1, l.gamma.data(), 6, kUnitWeight);
        f.scan({&l.place_x, &l.place_y, &l.label_x, &l.label_y, &d_unused, &d_unused});
        f.scan({&l.psf_class, &label});
        l.counterforts = f.integer();
        double v[4];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        l.total_height = v[0], l.bottom_slab = v[1], l.rib_back_height = v[2],
        l.footing_height = v[3];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        l.total_depth = v[0], l.front_wall = v[1], l.rib_top_length = v[2], l.footing_length = v[3];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        l.total_width = v[0], l.rib_thickness = v[1];
        f.doubles(v, 4);
        f.sizes(1, v, 4, kBlockSize);
        l.haunch_width = v[0], l.footing_haunch = v[1];
        f.doubles(l.rib_list1.data(), 8);
        f.doubles(l.rib_list2.data(), 8);
        l.backfill_count = f.count("裏込め材の層", kFillLayers);
        for (int j = 0; j < l.backfill_count; ++j) {
          l.backfill_name[j] = f.text(kLayerNameBytes);
          f.scan({&l.backfill_thickness[j], &l.backfill_saturated[j], &l.backfill_wet[j],
                  &l.backfill_submerged[j], &l.backfill_psf_class[j]});
          f.size(1, l.backfill_thickness[j], kLayerThickness);
          f.size(2, l.backfill_saturated[j], kUnitWeight);
          f.size(3, l.backfill_wet[j], kUnitWeight);
          f.size(4, l.backfill_submerged[j], kUnitWeight);
        }
        break;
      }
      case 8: {
        ShapeBlockPart& s = b.shape;
        s.name = f.text(kNameBytes);
        f.doubles(s.gamma.data(), 6);
        f.sizes(1, s.gamma.data(), 6, kUnitWeight);
        f.scan({&s.place_x, &s.place_y, &s.label_x, &s.label_y, &s.centroid_x, &s.centroid_y});
        f.scan({&d_unused, &s.volume});
        // The weight is not stored for this type, yet a negative one still stops the run.
        f.size(1, d_unused, kBlockWeight);
        f.size(2, s.volume, kBlockSize);
        f.scan({&s.size_across, &s.size_vertical, &s.size_along, &d_unused});
        f.size(1, s.size_across, kBlockSize);
        f.size(2, s.size_vertical, kBlockSize);
        f.size(3, s.size_along, kBlockSize);
        f.scan({&s.psf_class, &label});
        f.scan({&s.facing, &s.shape_index});
        break;
      }
      default:
        // A negative type marks an empty slot. Types without a case, such as 6, 7 or 9, stop the
        // run, because the number of lines belonging to them would be unknown.
        if (b.type >= 0) f.bad_value("ブロックの種類", b.type);
        break;  // an empty slot has no further lines
    }
  }

  EngineShoBlkCatalogue& cat = eng.sho_catalogue;
  cat.count = f.count("消波ブロック形状", kShapeEntries);
  for (int e = 0; e < cat.count; ++e) {
    EngineShoBlkShape& s = cat.entry[e];
    s.name = f.text(kShapeTextBytes);
    s.kind = f.text(kShapeTextBytes);
    f.scan(
        {&s.width, &s.height, &s.depth, &s.volume, &s.centroid_x, &s.centroid_y, &s.centroid_mode});
    f.size(1, s.width, kBlockSize);
    f.size(2, s.height, kBlockSize);
    f.size(3, s.depth, kBlockSize);
    f.size(4, s.volume, kBlockSize);
    s.layer_count = f.count("消波ブロック形状の層", kShapeLayers);
    for (int j = 0; j < s.layer_count; ++j)
      f.scan({&s.layer_height[j], &s.layer_dv[j], &s.layer_v[j], &s.layer_gx[j]});
    s.point_count = f.count("消波ブロック形状の点", kShapePoints);
    // Points and edges are stored from index 1 while the layers above start at 0. Element 0 is not
    // written here, and the arrays need room for one element more than the largest count.
    for (int j = 1; j <= s.point_count; ++j) f.scan({&s.point_x[j], &s.point_y[j]});
    s.edge_count = f.count("消波ブロック形状の辺", kShapeEdges);
    for (int j = 1; j <= s.edge_count; ++j)
      f.scan({&s.edge_start[j], &s.edge_end[j], &s.edge_attr[j]});
  }
}

// Section 2, #検討点 and #受働抵抗.
void read_check_points(CalFile& f) {
  f.tag();
  eng.check_point_count = f.count("検討点", kCheckPoints);
  // Goes over the whole table, because points beyond check_point_count also have a state line. A
  // negative state means that no further lines follow for that point.
  for (auto& p : eng.check_point) {
    p.state = f.strict_int("検討点の状態");
    if (p.state < 0) continue;
    f.scan({&p.pos_x_in, &p.pos_y_in, &p.friction});
    // The position as entered is kept in the _in members; pos_x and pos_y start as copies of it.
    p.pos_x = p.pos_x_in;
    p.pos_y = p.pos_y_in;
    f.integer();  // the related-block count: the flags follow
    f.ints(p.related.data(), kBlockSlots);
    p.ep_count = f.count("土圧作用点", kActionPoints);
    for (int j = 0; j < p.ep_count; ++j) f.scan({&p.ep_x[j], &p.ep_y[j]});
    p.surface_slope = f.real();
    // A second loop over the same action points: the file gives all their coordinates first, then
    // the surface slope, then the soil of each. When the single backfill layer is in use, the soil
    // values are still read to stay in step, but not checked.
    for (int j = 0; j < p.ep_count; ++j) {
      f.scan({&p.soil_phi[j], &p.soil_delta[j], &p.soil_delta_e[j], &p.soil_wet[j],
              &p.soil_submerged[j], &p.soil_saturated[j], &p.soil_liquefied[j]});
      // the layers' own soil, where the single backfill layer does not replace it
      if (eng.cond.backfill_layers == 1) continue;
      f.friction_angle(1, p.soil_phi[j]);
      f.size(4, p.soil_wet[j], kUnitWeight);
      f.size(5, p.soil_submerged[j], kUnitWeight);
      f.size(6, p.soil_saturated[j], kUnitWeight);
    }
    p.plane_angle = f.real();
  }

  f.tag();
  PassiveResistanceInput& pr = eng.passive;
  pr.pp_mode = f.integer();
  pr.pp_in_bearing = f.integer();
  pr.pp_no_conversion = f.integer();
  // Unlike the points above, these lines exist only for the first check_point_count points, and
  // the same holds for the loop after it.
  for (int p = 0; p < eng.check_point_count; ++p) {
    double v[2 * kCases];
    f.doubles(v, 2 * kCases);
    for (int c = 0; c < kCases; ++c) {
      // Each case has two neighbouring items, resistance first and moment second: case 3 takes
      // v[6] and v[7].
      pr.pp_r[p][c] = v[2 * c];
      pr.pp_mr[p][c] = v[2 * c + 1];
    }
  }
  for (int p = 0; p < eng.check_point_count; ++p) {
    EngineCheckPoint& cp = eng.check_point[p];
    double d1 = 0.0, d2 = 0.0;
    int i1 = 0;
    // the writer's order: base width (底面幅) before crown width (天端幅)
    f.scan({&cp.pp_sw, &cp.pp_crown_level, &cp.pp_base_width, &cp.pp_crown_width, &cp.pp_gamma,
            &cp.pp_gamma_sub, &cp.pp_phi, &cp.pp_delta, &cp.pp_k, &d1, &d2, &i1});
  }
}

// Section 3, #地盤条件.
void read_ground(CalFile& f) {
  f.tag();
  eng.ground_count = f.count("地盤条件の断面", kGroundSections);
  for (int g = 0; g < eng.ground_count; ++g) {
    EngineGroundSection& s = eng.ground[g];
    s.ground_type = f.integer();
    f.scan({&s.gamma_a, &s.gamma_a_sub, &s.gamma_b, &s.gamma_b_sub, &s.gamma_c, &s.gamma_c_sub,
            &s.ds1, &s.ds2, &s.dn1, &s.dn2, &s.d3});
    {
      // Inside this block g is the array of unit weights and hides the section index of the loop.
      // The reference s was taken before, so it still means the right section.
      const double g[6] = {s.gamma_a,     s.gamma_a_sub, s.gamma_b,
                           s.gamma_b_sub, s.gamma_c,     s.gamma_c_sub};
      f.sizes(1, g, 6, kUnitWeight);
      const double d[5] = {s.ds1, s.ds2, s.dn1, s.dn2, s.d3};
      // Same line as the unit weights: those are items 1 to 6, so the depths are counted from 7 to
      // 11.
      f.sizes(7, d, 5, kGroundDepth);
    }
    f.scan({&s.shape_beta, &s.n_gamma, &s.n_q, &s.nq_mode, &s.phi, &s.n_value, &s.phi_formula});
    f.friction_angle(5, s.phi);
    f.size(6, s.n_value, "平均N値");
    f.scan({&s.clay_k, &s.clay_c, &s.clay_level});
    f.scan({&s.scp_as, &s.scp_phi, &s.scp_gamma, &s.scp_nr, &s.scp_nq, &s.scp_k, &s.scp_c,
            &s.scp_level});
    f.scan({&s.l1, &s.s1, &s.l2, &s.s2, &s.tl1, &s.ts1, &s.tl2, &s.ts2});
    {
      const double w[8] = {s.l1, s.s1, s.l2, s.s2, s.tl1, s.ts1, s.tl2, s.ts2};
      f.sizes(1, w, 8, kMoundWidth);
    }
    f.scan({&s.bearing_method, &s.nq_gamma_mode});
    // Entry 0 of rock_qa is read here; entries 1 to 3 follow in section 13.
    s.rock_qa[0] = f.real();
    s.n_count = f.count("N値表の行", kNRows);
    for (int r = 0; r < s.n_count; ++r) {
      f.scan({&s.n_level[r], &s.n_n[r], &s.n_thickness[r], &s.n_gamma_row[r], &s.n_pvo[r],
              &s.n_phi[r]});
      f.size(2, s.n_n[r], "N値");
    }
    double d1 = 0.0, d2 = 0.0, d3 = 0.0;
    f.scan({&s.n_unit_mode, &d1, &d2, &s.n_mean});
    f.size(4, s.n_mean, "平均N値");
    f.scan({&d3, &s.phi_mean, &d1});
  }
}

// Section 4, #他外力.
void read_other_forces(CalFile& f) {
  f.tag();
  OtherForceInput& o = eng.other_force;
  // Every case has its own count followed by its own rows, so a case without forces is just a line
  // with 0.
  for (int c = 0; c < kCases; ++c) {
    o.of_count[c] = f.count("他外力", kOtherForces);
    for (int j = 0; j < o.of_count[c]; ++j) {
      OtherForceRow& r = o.row[c][j];
      r.of_name = f.text(kLayerNameBytes);
      f.scan({&r.of_v, &r.of_h, &r.of_x, &r.of_y, &r.of_m_mode, &r.of_mv, &r.of_mh, &r.of_factor[0],
              &r.of_factor[1], &r.of_factor[2], &r.of_factor[3], &r.of_factor[4]});
      // A line of flags, one for each possible check point, follows each force.
      f.ints(r.of_points.data(), kCheckPoints);
    }
  }
}

// Sections 5 to 8.
void read_wave_to_tsunami(CalFile& f) {
  f.tag();  // #波条件
  WaveCondition& w = eng.wave;
  w.wave_formula = f.integer();
  for (auto& t : w.tide)
    f.scan({&t.wave_len_mode, &t.wave_uplift_off, &t.wave_rwp_off, &t.wave_h, &t.wave_t, &t.wave_l,
            &t.sea_bed_h, &t.sea_bed_d});
  // One line for each check point counted in section 2, so read_check_points must have run before
  // this.
  for (int p = 0; p < eng.check_point_count; ++p) {
    UpliftToe& u = eng.uplift_toes[p];
    f.scan({&u.front_x, &u.front_y, &u.rear_x, &u.rear_y});
  }

  f.tag();  // #寸法
  for (auto& d : eng.dimension_lists) {
    d.count = f.count("寸法線の構成点", kDimensionPoints);
    for (int j = 0; j < d.count; ++j) f.scan({&d.x[j], &d.y[j]});
  }

  f.tag();  // #盛土形状
  EmbankmentShape& e = eng.embankment;
  e.emb_count = f.count("盛土形状の点", kEmbankmentPoints);
  double d1 = 0.0, d2 = 0.0;
  // The last two items of each point line are read over and not kept.
  for (int j = 0; j < e.emb_count; ++j) f.scan({&e.emb_x[j], &e.emb_y[j], &d1, &d2});
  e.emb_layer_count = f.count("盛土の層", kEmbankmentLayers);
  for (int j = 0; j < e.emb_layer_count; ++j)
    f.scan({&e.emb_top[j], &e.emb_gamma[j], &e.emb_gamma_sub[j], &e.emb_gamma_sat[j]});

  f.tag();  // #津波押し波時
  TsunamiTide& ts = eng.tsunami;
  f.scan({&ts.tsunami_sw, &ts.tsunami_overturn_sf, &ts.tsunami_buoyancy_mode});
  for (auto& t : ts.tide) {
    t.tt_name = f.text(kTsunamiNameBytes);
    f.scan({&t.tt_on, &t.tt_formula, &t.tt_overflow});
    f.scan({&t.tt_level, &t.tt_ai, &t.tt_eta, &t.tt_alpha, &t.tt_u, &t.tt_cl, &t.tt_extra1,
            &t.tt_extra2});
  }
  eng.tsunami_point_count = f.count("津波押し波時の検討点", kTsunamiPoints);
  // These points have no short form: whatever tp_state holds, all the lines of the point are read,
  // and only for the counted points.
  for (int k = 0; k < eng.tsunami_point_count; ++k) {
    EngineTsunamiCheckPoint& p = eng.tsunami_point[k];
    p.tp_state = f.integer();
    f.scan({&p.x, &p.y, &p.front_x, &p.front_y, &p.rear_x, &p.rear_y});
    f.integer();  // the related-block count: the flags follow
    f.ints(p.tp_related.data(), kBlockSlots);
    p.tp_anchor = f.integer();
  }
}

// Sections 9 to 21.
void read_later_sections(CalFile& f) {
  f.tag();  // 9 #ハッチングSW
  eng.cond.hatching_sw = f.integer();

  f.tag();  // 10 #外力の低減
  for (auto& r : eng.force_reduction) f.scan({&r.fr_on, &r.fr_factor, &r.fr_top, &r.fr_bottom});

  f.tag();  // 11 #セルラー抜出し安全率
  auto& sf = eng.cellular.cp_sf;
  f.scan({&sf[0], &sf[1], &sf[2], &sf[3]});

  f.tag();  // 12 #ケーソン室数増加分
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    EngineBlock& b = eng.block[slot];
    // The type is given a second time for every slot and replaces the one from section 1. Only
    // type 2 has further lines here; type 3, although it is also read as a caisson, has none.
    b.type = f.strict_int("ブロックの種類");
    if (b.type != 2) continue;
    CaissonPart& k = b.caisson;
    f.scan({&k.cell_across[8], &k.cell_across[9]});
    // The pointer starts at element 8 but the items are numbered from 1, because this line holds
    // just the two added cells.
    f.sizes(1, &k.cell_across[8], 2, kBlockSize);
    f.scan({&k.cell_along[8], &k.cell_along[9]});
    f.sizes(1, &k.cell_along[8], 2, kBlockSize);
    // Read again and stored over the earlier count. The loop below depends on it, as it takes one
    // line for each layer.
    k.fill_count = f.count("中詰め材の層", kFillLayers);
    for (int j = 0; j < k.fill_count; ++j) {
      f.scan({&k.fill_thickness[j][8], &k.fill_thickness[j][9]});
      f.sizes(1, &k.fill_thickness[j][8], 2, kLayerThickness);
    }
  }

  f.tag();  // 13 #地盤条件その２
  // The section count is also repeated, and the new value is the one that stays in the table.
  eng.ground_count = f.count("地盤条件の断面", kGroundSections);
  for (int g = 0; g < eng.ground_count; ++g) {
    auto& q = eng.ground[g].rock_qa;
    f.scan({&q[1], &q[2], &q[3]});
  }

  f.tag();  // 14 #H30港湾基準
  H30FactorTable& h = eng.h30;
  // Sliding and overturning lines alternate by situation, whereas the four pull-out lines follow
  // as a block; this is why there are two loops.
  for (int s = 0; s < 4; ++s) {
    f.scan({&h.sliding[s].gamma_r, &h.sliding[s].gamma_s, &h.sliding[s].m});
    f.scan({&h.overturning[s].gamma_r, &h.overturning[s].gamma_s, &h.overturning[s].m});
  }
  for (int s = 0; s < 4; ++s)
    f.scan({&h.pullout[s].gamma_r, &h.pullout[s].gamma_s, &h.pullout[s].m});
  f.doubles(h.mb_sandy.data(), 4);
  f.doubles(h.mb_clayey.data(), 4);
  for (int s = 0; s < 4; ++s) f.scan({&h.bishop[s].gamma_r, &h.bishop[s].gamma_s, &h.bishop[s].m});

  f.tag();  // 15 #波条件その２
  auto& w = eng.wave.tide;
  f.scan({&w[0].wave_lambda0, &w[1].wave_lambda0, &w[2].wave_lambda0, &w[3].wave_lambda0});

  AnchorConditions& a = eng.anchor;
  f.tag();  // 16 #アンカー条件その２
  f.scan({&a.anchor_h_mode, &a.anchor_m_mode, &a.anchor_in_bearing});

  f.tag();  // 17 #アンカー条件その３
  f.scan({&a.anchor_kind, &a.anchor_uplift, &a.anchor_base_x, &a.anchor_base_y,
          &a.anchor_uplift_value, &a.anchor_drill_dia});
  // Entries 1 to 4 of the table whose entry 0 was read with the first anchor lines in read_head.
  f.scan({&a.anchor_tau_a[1], &a.anchor_tau_a[2], &a.anchor_tau_a[3], &a.anchor_tau_a[4]});

  f.tag();  // 18 #浮力ライン
  eng.cond.buoyancy_line = f.integer();

  f.tag();  // 19 #摩擦係数 桁数
  eng.cond.friction_digits = f.integer();

  f.tag();  // 20 #アンカー条件その４
  // Four lines of five values, one line for each table in the order listed.
  for (auto* row : {&a.anchor_ta_gr, &a.anchor_ta_gs, &a.anchor_ta_m, &a.anchor_tas_pf}) {
    auto& r = *row;
    f.scan({&r[0], &r[1], &r[2], &r[3], &r[4]});
  }

  f.tag();  // 21 #偏心量eによる転倒照査
  eng.cond.eccentric_overturn = f.integer();
}

// The earth-pressure reduction of the design conditions and row 0 of the reductions.
void merge_earth_pressure_reduction() {
  // Settles which reduction applies, so that row 0 ends with the factor to use in each branch. A
  // row switched on in section 10 wins. Otherwise a ratio from the design conditions is copied
  // into it: with fr_on 0 and a ratio of 0.8, row 0 becomes on with 0.8 and ep_reduce_by_section
  // is 0. With neither, the factor is set to 1.0. Both inputs must have been read by then.
  ForceReductionRow& r = eng.force_reduction[0];
  EngineConditions& c = eng.cond;
  if (r.fr_on == 1) {
    c.ep_reduce_by_section = 1;
  } else if (c.ep_reduce_flag == 1) {
    r.fr_on = 1;
    r.fr_factor = c.ep_reduce_ratio;
    c.ep_reduce_by_section = 0;
  } else {
    r.fr_factor = 1.0;
    c.ep_reduce_by_section = 0;
  }
}

}  // namespace

// Always returns 0: a missing, unreadable or inconsistent file ends in stop_run instead of an
// error result. The tables are filled as the reading goes on, so a stop in the middle leaves the
// earlier sections already stored.
int read_condition_file(const std::filesystem::path& file) {
  std::error_code ec;
  // The overload with an error code is used so that a path which cannot be examined counts as not
  // found instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    stop_run(
        "条件設定ファイル (VXMJKN.CAL) "
        "が見つかりません。\nインストールが正常に行われていない可能性があります。",
        "error");
  }
  // Lines of ASCII, nearly all of the file, need no conversion; the others go through
  // the CP932 codec, which also refuses bytes that are not CP932.
  auto bytes = plat::ReadFileBytes(file);
  std::vector<std::string> lines;
  bool damaged = !bytes;
  if (bytes) {
    // An estimate of 16 bytes to a line, used only to save reallocations; a wrong guess does no
    // harm to the result.
    lines.reserve(bytes->size() / 16);
    for (std::string_view l : plat::SplitCp932Lines(*bytes)) {
      bool ascii = true;
      for (char ch : l) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
      if (ascii) {
        lines.emplace_back(l);
      } else if (auto u = plat::FromCp932(l)) {
        lines.push_back(std::move(*u));
      } else {
        // One line that cannot be converted condemns the whole file. The stop comes before any
        // section is read, so the tables are still untouched at that point.
        damaged = true;
        break;
      }
    }
  }
  if (damaged) {
    stop_run(std::string(kFileError) + "が読み込めません。\nファイルが壊れている可能性があります。",
             "error");
  }
  CalFile f(std::move(lines));

  // The calls follow the file, and each reader continues at the line where the one before it
  // ended; they cannot be reordered or left out.
  read_head(f);
  read_wall_composition(f);
  read_check_points(f);
  read_ground(f);
  read_other_forces(f);
  read_wave_to_tsunami(f);
  read_later_sections(f);
  // Items after the last section are not read.

  hatch_color_read();
  merge_earth_pressure_reduction();
  auto& names = eng.situation_names.name;
  // The file has names for two methods only; method 2 uses those of method 1, including the fifth
  // situation.
  names[2] = names[1];
  return 0;
}

}  // namespace engine
