/*
 * Turns the text of report pages, templates and drawing collections into typed records, and merges
 * field values into template lines. ParsePage yields the items of a page in file order, and the
 * fields it collects for a template have the form that FillTemplate puts into the slots of a
 * parsed Template. Bad input rarely stops the work: an unreadable page line becomes a StrayLine
 * and an unreadable drawing record becomes an entry in problems, both with a line number counted
 * from 1. Nothing is kept between calls; text passes between the helpers as views, so the string
 * behind a view must outlive it.
 */
#include "viewer_core/report.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/cp932.h"

namespace viewer {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A carriage return is dropped at the end only, so lines from files with CR LF endings compare
// equal to plain ones.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The pieces are views into s and are valid only as long as its buffer. Runs of blanks count as
// one separator, so no piece is empty and a blank string gives an empty list.
std::vector<std::string_view> SplitBlanks(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && !IsBlank(s[j])) ++j;
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Accepts a value only when the whole trimmed string is a decimal integer that fits an int: " +12
// " gives 12, while "12x", "" and "99999999999" give nullopt. from_chars refuses a leading plus
// sign, hence its removal beforehand.
std::optional<int> ToInt(std::string_view s) {
  s = TrimBlanks(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<double> ToDouble(std::string_view s) {
  s = TrimBlanks(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", so the isfinite test is what keeps such values away
  // from later coordinate arithmetic.
  if (ec != std::errc() || p != s.data() + s.size() || s.empty() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// Folds only the letters a to z, so the result does not depend on the locale and bytes above 0x7F
// must match exactly.
bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char a = s[s.size() - suffix.size() + i], b = suffix[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

std::string StripCr(const std::string& s) {
  if (!s.empty() && s.back() == '\r') return s.substr(0, s.size() - 1);
  return s;
}

// Length in bytes of the UTF-8 character that begins with c.
std::size_t Utf8Len(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  // A stray continuation byte counts as one character, so a scan over damaged text still moves
  // forward.
  return 1;
}

}  // namespace

// ---- markup ----

std::vector<Run> SplitPageMarkup(std::string_view text) {
  // A code stays in force until the next one: "m$U2$Z" gives "m" as Normal and "2" as Super. Text
  // gathered so far is flushed before the script changes, and empty stretches produce no run. A
  // "$" that is followed by another character, or by nothing, remains in the text.
  std::vector<Run> runs;
  Script script = Script::Normal;
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) runs.push_back({cur, script});
    cur.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '$' && i + 1 < text.size()) {
      char c = text[i + 1];
      Script next = script;
      bool code = true;
      if (c == 'S')
        next = Script::Sub;
      else if (c == 'U')
        next = Script::Super;
      else if (c == 'Z')
        next = Script::Normal;
      else
        code = false;
      if (code) {
        flush();
        script = next;
        ++i;
        continue;
      }
    }
    cur += text[i];
  }
  flush();
  return runs;
}

// Here a code governs just the one character behind it: "cm\U2" gives "cm" as Normal and "2" as
// Super, and text after that is Normal again. Each raised or lowered character becomes a run of
// its own.
std::vector<Run> SplitDrawingMarkup(std::string_view text) {
  std::vector<Run> runs;
  std::string cur;
  auto flush = [&] {
    if (!cur.empty()) runs.push_back({cur, Script::Normal});
    cur.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 2 < text.size() + 0 && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
      // The length is taken in bytes so that a multibyte character is not cut in two. If the
      // string ends early, substr shortens the piece and the loop stops.
      std::size_t len = Utf8Len(static_cast<unsigned char>(text[i + 2]));
      flush();
      runs.push_back(
          {std::string(text.substr(i + 2, len)), text[i + 1] == 'U' ? Script::Super : Script::Sub});
      // Together with the loop's own step this passes the backslash, the letter and len bytes.
      i += 1 + len;
      continue;
    }
    cur += text[i];
  }
  flush();
  return runs;
}

// Counting run by run leaves the codes out of the width, which FillTemplate needs to pad a slot to
// what is really shown.
int DisplayColumns(std::string_view text) {
  int cols = 0;
  for (const Run& r : SplitPageMarkup(text)) cols += plat::Cp932Length(r.text);
  return cols;
}

// ---- pages ----

PageHeader ParsePageHeader(std::string_view line) {
  // On an early return valid is not set and stamp may be partly filled, so callers must test valid
  // before using stamp. raw is stored first because StampText shows it when the header cannot be
  // read.
  PageHeader h;
  h.raw = std::string(line);
  if (line.size() < 24) return h;
  for (int k = 0; k < 6; ++k) {
    // Each number sits in a column four characters wide and may be padded: "2007   3  14" starts
    // with 2007, 3 and 14.
    auto v = ToInt(line.substr(static_cast<std::size_t>(4 * k), 4));
    if (!v) return h;
    h.stamp[static_cast<std::size_t>(k)] = *v;
  }
  std::string_view rest = line.substr(24);
  // Eight blanks separate the stamp from the name; blanks beyond them belong to it.
  for (int k = 0; k < 8 && !rest.empty() && rest.front() == ' '; ++k) rest.remove_prefix(1);
  h.data_name = std::string(rest);
  h.valid = true;
  return h;
}

Page ParsePage(const std::vector<std::string>& raw_lines) {
  Page page;
  if (!raw_lines.empty()) page.title = StripCr(raw_lines[0]);
  if (raw_lines.size() > 1) page.header = ParsePageHeader(StripCr(raw_lines[1]));
  // Index of the template whose fields are being filled (an index: items grows).
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Set only right after a Placement has been appended, which is what makes the std::get in the
  // field branch valid. Headings, drawings and stray lines clear it, while "$H" and "$R" leave it
  // alone.
  std::size_t open = kNone;
  // Closing the template here means that field lines after a bad line become stray too, instead of
  // landing in the template before it.
  auto stray = [&](const std::string& s, int no) {
    page.items.push_back(StrayLine{s, no});
    open = kNone;
  };
  for (std::size_t i = 2; i < raw_lines.size(); ++i) {
    const std::string line = StripCr(raw_lines[i]);
    const int no = static_cast<int>(i) + 1;
    if (line.empty()) continue;
    if (line[0] == '#') continue;  // comment: carries nothing for the reader
    if (line[0] == '$' && line.size() >= 2) {
      const char d = line[1];
      std::string_view rest = std::string_view(line).substr(2);
      // Trailing blanks after "$E" are tolerated. Whatever follows it is not read, and this is the
      // one place where has_end is set.
      if (line == "$E" || (d == 'E' && TrimBlanks(rest).empty())) {
        page.has_end = true;
        break;
      }
      // "$M" headings are numbered and allow levels 0 to 3; "$N" headings allow only 0 and 1. A
      // higher level makes the line stray.
      if ((d == 'M' || d == 'N') && rest.size() >= 1 && IsDigit(rest[0])) {
        Heading h;
        h.numbered = d == 'M';
        h.level = rest[0] - '0';
        if ((h.numbered && h.level > 3) || (!h.numbered && h.level > 1)) {
          stray(line, no);
          continue;
        }
        // The text is everything after the one blank behind the level digit.
        std::string_view text = rest.substr(1);
        if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        h.text = std::string(text);
        page.items.push_back(std::move(h));
        open = kNone;
        continue;
      }
      if (d == '0' || d == '1' || d == '2') {
        auto tokens = SplitBlanks(rest);
        if (tokens.empty()) {
          stray(line, no);
          continue;
        }
        // Without a known extension the number of blanks before the name decides: "$0   ABC" with
        // three is a drawing, "$0  ABC" with two is a template. An extension of .PZK or .PFM
        // overrules the spacing.
        std::size_t lead = rest.find_first_not_of(' ');
        bool is_drawing =
            EndsWithNoCase(tokens[0], ".PZK") || (!EndsWithNoCase(tokens[0], ".PFM") && lead > 2);
        if (is_drawing) {
          // A drawing placed by itself takes no further words and exists only for "$0" and "$1".
          if (tokens.size() != 1 || d == '2') {
            stray(line, no);
            continue;
          }
          page.items.push_back(DrawingPlacement{d - '0', std::string(tokens[0]), no});
          open = kNone;
          continue;
        }
        Placement p;
        p.digit = d - '0';
        p.template_name = std::string(tokens[0]);
        p.line_no = no;
        bool ok = true;
        // The words after the template name may come in either order. "/F" closes the group, the
        // first other word is the drawing name, and a second such word makes the whole line stray.
        for (std::size_t t = 1; t < tokens.size(); ++t) {
          if (tokens[t] == "/F" || tokens[t] == "/f")
            p.closes_group = true;
          else if (p.drawing_name.empty())
            p.drawing_name = std::string(tokens[t]);
          else
            ok = false;
        }
        if (!ok) {
          stray(line, no);
          continue;
        }
        page.items.push_back(std::move(p));
        // Taken after push_back so that it names the new element. An index survives the
        // reallocation of items, which a pointer would not.
        open = page.items.size() - 1;
        continue;
      }
      if (d == 'H') {
        auto tokens = SplitBlanks(rest);
        if (tokens.size() > 1) {
          stray(line, no);
          continue;
        }
        // The head template stays open: fields written after "$H" still fill it.
        page.items.push_back(TableHead{tokens.empty() ? std::string() : std::string(tokens[0])});
        continue;
      }
      if (d == 'R') {
        // ToInt trims the blanks, so "$R 3" and "$R3" mean the same; a missing or negative count
        // makes the line stray.
        auto n = ToInt(rest);
        if (!n || *n < 0) {
          stray(line, no);
          continue;
        }
        page.items.push_back(KeepTogether{*n});
        continue;
      }
      stray(line, no);
      continue;
    }
    if (line.size() >= 2 && IsDigit(line[0]) && IsDigit(line[1])) {
      // A third character other than a blank or tab means ordinary text that happens to start with
      // two digits, such as "2007", and not a field.
      if (open == kNone || (line.size() > 2 && line[2] != ' ' && line[2] != '\t')) {
        stray(line, no);
        continue;
      }
      // Two blanks (or one tab) follow the field number; further blanks belong to the text.
      std::string_view text = std::string_view(line).substr(2);
      if (!text.empty() && text.front() == '\t')
        text.remove_prefix(1);
      else
        for (int k = 0; k < 2 && !text.empty() && text.front() == ' '; ++k) text.remove_prefix(1);
      // "07   abc" is stored under key 7 as " abc", since only two of the three blanks are
      // removed. Keys run from 0 to 99, and a repeated number replaces the earlier text.
      std::get<Placement>(page.items[open]).fields[(line[0] - '0') * 10 + (line[1] - '0')] =
          std::string(text);
      continue;
    }
    stray(line, no);
  }
  return page;
}

// ---- templates ----

std::optional<Template> ParseTemplate(const std::vector<std::string>& lines, std::string* error) {
  // The first line is the name, the second the number of lines, and the template body follows.
  // nullopt is returned only when that number is missing, unreadable or negative.
  if (lines.size() < 2) {
    if (error) *error = "様式ファイルに行数の行がありません";
    return std::nullopt;
  }
  auto n = ToInt(StripCr(lines[1]));
  if (!n || *n < 0) {
    if (error) *error = "様式ファイルの2行目が行数ではありません";
    return std::nullopt;
  }
  Template t;
  t.name = std::string(TrimBlanks(StripCr(lines[0])));
  // Lines beyond the stated count are ignored.
  for (std::size_t i = 2; i < lines.size() && t.lines.size() < static_cast<std::size_t>(*n); ++i)
    t.lines.push_back(StripCr(lines[i]));
  // A body that is too short still yields a template, with the message in error. A caller that
  // cares must look at error as well as at the result.
  if (error) {
    error->clear();
    if (t.lines.size() < static_cast<std::size_t>(*n)) *error = "様式ファイルの行が行数より少ない";
  }
  return t;
}

std::vector<FilledLine> FillTemplate(const Template& tpl,
                                     const std::map<int, std::string>& fields) {
  // Copies each line and replaces its slots: "{05}" takes field 5 as it is, "{05:6}" pads it to
  // six columns, "{_}" asks for a rule below the line and "{{" gives one brace. Field text goes
  // straight to the output and is not searched for slots itself.
  std::vector<FilledLine> out;
  for (const std::string& src : tpl.lines) {
    FilledLine fl;
    std::string& o = fl.text;
    for (std::size_t i = 0; i < src.size(); ++i) {
      if (src[i] != '{') {
        o += src[i];
        continue;
      }
      if (i + 1 < src.size() && src[i + 1] == '{') {
        o += '{';
        ++i;
        continue;
      }
      // A brace without a partner on the same line is copied as plain text.
      std::size_t close = src.find('}', i);
      if (close == std::string::npos) {
        o += src[i];
        continue;
      }
      std::string_view inner = std::string_view(src).substr(i + 1, close - i - 1);
      if (inner == "_") {
        fl.rule_below = true;
        i = close;
        continue;
      }
      if (inner.size() >= 2 && IsDigit(inner[0]) && IsDigit(inner[1]) &&
          (inner.size() == 2 || inner[2] == ':')) {
        // -1 means that no width was given and no padding is added, which differs from an explicit
        // width of 0 only in form.
        int width = -1;
        if (inner.size() > 2) {
          auto w = ToInt(inner.substr(3));
          // With an unreadable width only the brace is copied here; the following turns of the
          // loop copy the rest, so the slot appears as written.
          if (!w || *w < 0) {
            o += src[i];
            continue;
          }
          width = *w;
        }
        int number = (inner[0] - '0') * 10 + (inner[1] - '0');
        // A field the page does not supply counts as empty text, yet its slot is still padded and
        // recorded.
        auto it = fields.find(number);
        std::string text = it == fields.end() ? std::string() : it->second;
        // The offsets are bytes in the output line, not columns. For "abc" in "{05:6}" at the line
        // start, the text ends at 3 and the slot at 6.
        FieldSpan span{number, o.size(), 0, 0};
        o += text;
        span.end = o.size();
        if (width >= 0) {
          int cols = DisplayColumns(text);
          // Text wider than its slot is not cut; it pushes the rest of the line to the right.
          if (cols < width) o.append(static_cast<std::size_t>(width - cols), ' ');
        }
        span.slot_end = o.size();
        fl.fields.push_back(span);
        i = close;
        continue;
      }
      o += src[i];
    }
    out.push_back(std::move(fl));
  }
  return out;
}

bool IsGeneratedTemplate(std::string_view name) {
  constexpr std::string_view kStem = "CHKLST", kExt = ".PFM";
  // The <= demands at least one character between stem and extension: "CHKLST12.PFM" passes on to
  // the digit test, "CHKLST.PFM" does not. The length check also has to come first, as it keeps
  // the substr calls in range.
  if (name.size() <= kStem.size() + kExt.size() || !EndsWithNoCase(name, kExt) ||
      !EndsWithNoCase(name.substr(0, kStem.size()), kStem))
    return false;
  std::string_view number = name.substr(kStem.size(), name.size() - kStem.size() - kExt.size());
  return std::all_of(number.begin(), number.end(), IsDigit);
}

// Braces are kept as they stand and no field spans are recorded, in contrast to FillTemplate.
std::vector<FilledLine> LiteralLines(const Template& tpl) {
  std::vector<FilledLine> out;
  for (const std::string& line : tpl.lines) out.push_back({line, false, false});
  return out;
}

// ---- drawings ----

std::optional<Rgb> ParseColor(std::string_view f) {
  // The digits are ordered blue, green, red, so "0x0000FF" is pure red. A blank counts as the
  // digit 0, which makes "0x    FF" the same colour.
  if (f.size() != 8 || f[0] != '0' || (f[1] != 'x' && f[1] != 'X')) return std::nullopt;
  std::array<int, 6> d{};
  for (std::size_t i = 0; i < 6; ++i) {
    char c = f[2 + i];
    if (c == ' ')
      d[i] = 0;
    else if (IsDigit(c))
      d[i] = c - '0';
    else if (c >= 'a' && c <= 'f')
      d[i] = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d[i] = c - 'A' + 10;
    else
      return std::nullopt;
  }
  Rgb rgb;
  rgb.b = static_cast<uint8_t>(d[0] * 16 + d[1]);
  rgb.g = static_cast<uint8_t>(d[2] * 16 + d[3]);
  rgb.r = static_cast<uint8_t>(d[4] * 16 + d[5]);
  return rgb;
}

namespace {

// n integers from the blank-separated fields of s; nullopt unless exactly n.
std::optional<std::vector<int>> Ints(std::string_view s, std::size_t n) {
  auto tokens = SplitBlanks(s);
  if (tokens.size() != n) return std::nullopt;
  std::vector<int> v;
  for (auto t : tokens) {
    auto x = ToInt(t);
    if (!x) {
      // A computed value written with decimals is taken to the nearest unit.
      auto d = ToDouble(t);
      // The limit keeps the rounded value well inside an int. "12.6" becomes 13.
      if (!d || std::fabs(*d) > 1e6) return std::nullopt;
      x = static_cast<int>(std::lround(*d));
    }
    v.push_back(*x);
  }
  return v;
}

// Reads "0x" + six characters at the front of s (after blanks); advances s.
std::optional<Rgb> TakeColor(std::string_view& s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  // Takes eight characters by position instead of splitting at blanks, because blanks may stand
  // for zeros inside a colour.
  if (s.size() < 8) return std::nullopt;
  auto c = ParseColor(s.substr(0, 8));
  if (c) s.remove_prefix(8);
  return c;
}

std::optional<int> TakeInt(std::string_view& s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  std::size_t j = 0;
  while (j < s.size() && !IsBlank(s[j])) ++j;
  auto v = ToInt(s.substr(0, j));
  // The number is consumed only if it could be read, so on failure s still begins with the
  // offending word.
  if (v) s.remove_prefix(j);
  return v;
}

constexpr int kMaxPolygonPoints = 10000;  // a guard against a damaged count, not a table

int LowestY(const Drawing& d) {
  // y grows downwards, so the lowest point has the largest value. Starting from 0 gives 0 for an
  // empty drawing or one that lies wholly above its origin.
  int y = 0;
  for (const auto& r : d.records) {
    std::visit(
        [&](const auto& rec) {
          using T = std::decay_t<decltype(rec)>;
          if constexpr (std::is_same_v<T, LineRec> || std::is_same_v<T, DimensionRec>)
            y = std::max({y, rec.y1, rec.y2});
          else if constexpr (std::is_same_v<T, TextRec>)
            y = std::max(y, rec.y);
          else if constexpr (std::is_same_v<T, CircleRec>)
            y = std::max(y, rec.y + rec.r);
          else if constexpr (std::is_same_v<T, TriangleRec>)
            y = std::max({y, rec.y[0], rec.y[1], rec.y[2]});
          else
            for (auto& p : rec.points) y = std::max(y, p.second);
        },
        r);
  }
  return y;
}

}  // namespace

DrawingFile ParseDrawings(const std::vector<std::string>& raw) {
  DrawingFile file;
  std::size_t i = 0;
  // idx counts from 0, the message from 1.
  auto problem = [&](std::size_t idx, const std::string& what) {
    file.problems.push_back(std::to_string(idx + 1) + "行目: " + what);
  };
  // Each turn reads one drawing: a name, a heading line with kind and height, then records up to
  // "$E". Finding "$E" where a name should be ends the collection.
  while (i < raw.size()) {
    std::string name_line = StripCr(raw[i]);
    if (TrimBlanks(name_line).empty() || name_line[0] == '#') {
      ++i;
      continue;
    }
    if (TrimBlanks(name_line) == "$E") break;  // a second "$E": the collection ends
    Drawing d;
    d.name = std::string(TrimBlanks(name_line));
    ++i;
    bool height_known = false;
    if (i < raw.size()) {
      auto head = Ints(StripCr(raw[i]), 2);
      if (head) {
        d.kind = (*head)[0];
        d.height_lines = (*head)[1];
        // A height of zero or less counts as unknown and is worked out from the records at the
        // end.
        height_known = d.height_lines > 0;
        ++i;
      } else {
        problem(i, "図の見出し行(種別と行数)が読めません");
        // An unreadable heading that starts like a record, a comment or "$E" is left for the
        // record loop, so a missing heading line does not cost the first record. Other text is
        // skipped.
        if (!StripCr(raw[i]).empty() &&
            std::string("LKYAPD$#").find(StripCr(raw[i])[0]) == std::string::npos)
          ++i;
      }
    }
    while (i < raw.size()) {
      std::string line = StripCr(raw[i]);
      // i moves on before the record is read, because some records take further lines; at keeps
      // the position of the first one for messages.
      std::size_t at = i++;
      std::string_view t = TrimBlanks(line);
      if (t == "$E") break;
      if (t.empty() || line[0] == '#') continue;
      char code = line[0];
      std::string_view rest = std::string_view(line).substr(1);
      bool ok = true;
      switch (code) {
        case 'L': {
          auto v = Ints(rest, 6);
          if (v)
            d.records.push_back(LineRec{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]});
          else
            ok = false;
          break;
        }
        case 'K': {
          auto tokens = SplitBlanks(rest);
          std::optional<std::vector<int>> v;
          std::optional<double> angle;
          if (tokens.size() == 6) {
            // The fifth value is the angle and may have a fraction, while Ints would round it. The
            // other five are joined again and read as integers.
            std::string ints;
            for (int k : {0, 1, 2, 3, 5})
              ints += std::string(tokens[static_cast<std::size_t>(k)]) + " ";
            v = Ints(ints, 5);
            angle = ToDouble(tokens[4]);
          }
          if (!v || !angle || i >= raw.size()) {
            ok = false;
            if (i < raw.size() && v && angle) ++i;
            break;
          }
          // The text line always follows, even when it is a single blank.
          std::string text = StripCr(raw[i++]);
          d.records.push_back(TextRec{(*v)[0], (*v)[1], (*v)[2], (*v)[3], *angle, (*v)[4], text});
          break;
        }
        case 'Y': {
          auto v = Ints(rest, 7);
          if (v)
            d.records.push_back(
                DimensionRec{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5], (*v)[6]});
          else
            ok = false;
          break;
        }
        case 'A': {
          auto v = Ints(rest, 4);
          if (v)
            d.records.push_back(CircleRec{(*v)[0], (*v)[1], (*v)[2], (*v)[3]});
          else
            ok = false;
          break;
        }
        case 'P': {
          auto v = Ints(rest, 7);
          // The six coordinates come as x, y pairs and are sorted here into one array of x and one
          // of y.
          if (v)
            d.records.push_back(
                TriangleRec{{(*v)[0], (*v)[2], (*v)[4]}, {(*v)[1], (*v)[3], (*v)[5]}, (*v)[6]});
          else
            ok = false;
          break;
        }
        case 'D': {
          std::string_view s = rest;
          PolygonRec p;
          // Values are taken one after another since a colour may contain blanks, which would
          // upset splitting into words. After a failed step the later ones may read nonsense, but
          // the joint test below rejects the record.
          auto n = TakeInt(s);
          auto c1 = TakeInt(s);
          auto c2 = TakeInt(s);
          auto outline = TakeColor(s);
          auto f1 = TakeInt(s);
          auto fill = TakeColor(s);
          auto f2 = TakeInt(s);
          if (!n || !c1 || !c2 || !outline || !f1 || !fill || !f2 || !TrimBlanks(s).empty() ||
              *n < 0 || *n > kMaxPolygonPoints) {
            ok = false;
            break;
          }
          p.code1 = *c1;
          p.code2 = *c2;
          p.outline = *outline;
          p.flag1 = *f1;
          p.fill = *fill;
          p.flag2 = *f2;
          for (int k = 0; k < *n; ++k) {
            if (i >= raw.size()) {
              problem(at, "多角形の点が足りません");
              break;
            }
            auto pt = Ints(StripCr(raw[i]), 2);
            // The unreadable line is not consumed, so the record loop looks at it next; it may be
            // a new record or the closing "$E".
            if (!pt) {
              problem(i, "多角形の点が読めません");
              break;
            }
            ++i;
            p.points.emplace_back((*pt)[0], (*pt)[1]);
          }
          // A polygon that lacks points is dropped. Its problem has already been noted, so ok
          // stays true and no second message follows.
          if (p.points.size() == static_cast<std::size_t>(*n)) d.records.push_back(std::move(p));
          break;
        }
        default:
          ok = false;
      }
      if (!ok) problem(at, "読めない記録 \"" + line + "\"");
    }
    // Rounds up to whole steps of 100 units and adds one line: a lowest y of 250 gives 3 + 1 = 4
    // lines, an empty drawing gives 1.
    if (!height_known) d.height_lines = (LowestY(d) + 99) / 100 + 1;
    file.drawings.push_back(std::move(d));
  }
  return file;
}

}  // namespace viewer
