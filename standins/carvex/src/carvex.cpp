/*
 * Turns a plot file into a DXF file in three stages: Convert reads the hand-over lines, ParsePlot
 * builds a Plot from the plot file, and DxfLines renders that Plot as code and value lines. The
 * parsers cut each line into string views and refuse a bad item instead of guessing, so nothing is
 * written unless the whole plot was understood. Failures travel as an empty optional or false,
 * with the reason in a string that Convert passes on to its caller.
 */
#include "carvex/carvex.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "platform/textfile.h"

namespace carvex {

namespace fs = std::filesystem;

namespace {

// Returns a view into the same characters, not a copy; ParsePlot relies on this when it computes
// an offset from a pointer.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The first n comma-separated items; with rest, everything after the n-th comma goes
// into *rest (a text may hold commas).
std::optional<std::vector<std::string_view>> Items(std::string_view s, std::size_t n,
                                                   std::string_view* rest = nullptr) {
  std::vector<std::string_view> items;
  // Without rest, n - 1 items are cut here and the last is taken below; with rest, n items are
  // cut, each needing a comma after it. For n = 4, "7,0,0,3,Wall" gives 7, 0, 0, 3 and leaves
  // "Wall" in rest.
  while (items.size() + 1 < n || (rest && items.size() < n)) {
    std::size_t c = s.find(',');
    if (c == std::string_view::npos) return std::nullopt;
    items.push_back(Trim(s.substr(0, c)));
    s.remove_prefix(c + 1);
  }
  if (rest) {
    *rest = s;
  } else {
    // A further comma means more than n items, which is refused just like too few.
    if (s.find(',') != std::string_view::npos) return std::nullopt;
    items.push_back(Trim(s));
  }
  return items;
}

std::optional<double> Real(std::string_view s) {
  s = Trim(s);
  // from_chars does not accept a leading plus sign, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end pointer must reach the end of the item, or "12abc" would pass as 12. from_chars also
  // accepts "inf" and "nan", which the last test turns away.
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::optional<int> Int(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // "3.0" is refused here, since parsing stops at the point.
  if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// A DXF value is one line: a control character in it (a lone CR, a tab, a form feed)
// would end the line for some readers or break the group structure, so each becomes a
// blank.
std::string DxfText(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return out;
}

// Returns false so that Convert can return the call directly; the parsers ignore the result and
// return nullopt. A null error drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

std::optional<Handover> ParseHandover(const std::vector<std::string>& lines, std::string* error) {
  if (lines.size() < 5) {
    Fail(error, std::string(kHandoverFile) + "の行が5行に足りません。");
    return std::nullopt;
  }
  Handover h;
  h.font = std::string(Trim(lines[2]));
  h.plot_path = std::string(Trim(lines[3]));
  h.dxf_path = std::string(Trim(lines[4]));
  if (h.plot_path.empty() || h.dxf_path.empty()) {
    Fail(error,
         std::string(kHandoverFile) + "にプロットファイル名またはDXFファイル名がありません。");
    return std::nullopt;
  }
  return h;
}

std::optional<Plot> ParsePlot(const std::vector<std::string>& lines, std::string* error) {
  Plot plot;
  if (lines.empty()) {
    Fail(error, "プロットファイルが空です。");
    return std::nullopt;
  }
  plot.title = lines[0];
  std::set<int> declared;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i]);
    const std::string where = std::to_string(i + 1) + "行目: ";
    // Returns nullopt itself, so a caller can report the line and leave ParsePlot in one
    // statement.
    auto bad = [&](const char* what) {
      Fail(error, where + what + " [" + std::string(line) + "]");
      return std::nullopt;
    };
    if (line.empty() || line.front() == '#') continue;
    std::string_view code = line.substr(0, 2);
    std::string_view body = line.size() > 2 ? line.substr(2) : std::string_view();
    if (code == "SC" || code == "EM" || code == "SZ" || code == "LT") continue;  // sheet set-up
    if (code == "LY") {
      std::string_view name;
      auto it = Items(body, 4, &name);
      // Items 0 and 3 are the colour and the layer number; the two between are only counted. A
      // name may hold commas, as it is the rest of the line.
      auto colour = it ? Int((*it)[0]) : std::nullopt;
      auto number = it ? Int((*it)[3]) : std::nullopt;
      if (!colour || !number) return bad("画層の行が読めません");
      // The first declaration of a number wins; later ones are dropped without an error.
      if (declared.insert(*number).second)
        plot.layers.push_back(Layer{*number, *colour, std::string(Trim(name))});
      continue;
    }
    if (code == "DL") {
      auto it = Items(body, 9);
      if (!it) return bad("線の記録の項目数が違います");
      Line l;
      // Item 1 is the layer and items 5 to 8 the end points; the others must be present but are
      // not parsed.
      auto layer = Int((*it)[1]);
      auto x1 = Real((*it)[5]), y1 = Real((*it)[6]), x2 = Real((*it)[7]), y2 = Real((*it)[8]);
      if (!layer || !x1 || !y1 || !x2 || !y2) return bad("線の記録の数値が読めません");
      l.layer = *layer;
      l.x1 = *x1, l.y1 = *y1, l.x2 = *x2, l.y2 = *y2;
      plot.records.push_back(l);
      continue;
    }
    if (code == "VJ") {
      // This view will point into lines[i], because Trim and Items only narrow views. Its offset
      // there lets the text be copied from the untrimmed line, which keeps trailing blanks.
      std::string_view text;
      auto it = Items(body, 11, &text);
      if (!it) return bad("文字の記録の項目数が違います");
      Text t;
      auto layer = Int((*it)[1]);
      auto x = Real((*it)[5]), y = Real((*it)[6]), h = Real((*it)[7]), w = Real((*it)[8]),
           a = Real((*it)[9]), z = Real((*it)[10]);
      // z must be a number too, although its value is not kept.
      if (!layer || !x || !y || !h || !w || !a || !z) return bad("文字の記録の数値が読めません");
      t.layer = *layer;
      t.x = *x, t.y = *y, t.height = *h, t.width = *w, t.angle = *a;
      // The text runs to the line end, blanks included.
      t.text = lines[i].substr(static_cast<std::size_t>(text.data() - lines[i].data()));
      while (!t.text.empty() && t.text.back() == '\r') t.text.pop_back();
      plot.records.push_back(t);
      continue;
    }
    return bad("読めない記録です");
  }
  return plot;
}

std::string FormatReal(double v) {
  if (v == 0) return "0.0";  // also -0
  // Fixed notation can be long: the largest double has 309 digits and the tiniest need over 320
  // characters, so a much smaller buffer would make to_chars fail.
  char buf[400];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  std::string s = ec == std::errc() ? std::string(buf, p) : "0.0";
  // Whole numbers get a fraction, so 420 is written as "420.0".
  if (s.find('.') == std::string::npos) s += ".0";
  return s;
}

std::vector<std::string> DxfLines(const Plot& plot, const std::string& font) {
  std::vector<std::string> out;
  // Emits one DXF group as two lines, the code padded to three columns and then the value; g(0,
  // "LINE") gives "  0" and "LINE".
  auto g = [&](int code, const std::string& value) {
    char c[8];
    std::snprintf(c, sizeof c, "%3d", code);
    out.emplace_back(c);
    out.push_back(value);
  };
  // Layer names by number: declared ones, then the numbers used without a declaration.
  std::map<int, std::string> name_of;
  std::vector<std::pair<std::string, int>> table;  // name, colour; unique names
  std::set<std::string> names;
  auto add = [&](const std::string& name, int colour) {
    // Two layer numbers may share a name. They then share one table row with the first one's
    // colour, while name_of still maps both numbers.
    if (names.insert(name).second)
      table.emplace_back(name, colour >= 1 && colour <= 255 ? colour : 7);
  };
  for (const Layer& l : plot.layers) {
    std::string name = l.name.empty() ? std::to_string(l.number) : DxfText(l.name);
    name_of[l.number] = name;
    add(name, l.colour);
  }
  for (const auto& r : plot.records) {
    int layer = std::visit([](const auto& x) { return x.layer; }, r);
    // Layer 12 used without a declaration becomes a layer named "12" with colour 7.
    if (!name_of.count(layer)) {
      name_of[layer] = std::to_string(layer);
      add(name_of[layer], 7);
    }
  }
  // Layer 0 is the standard layer of a DXF drawing, so it is added when no layer has that name.
  if (!names.count("0")) table.insert(table.begin(), {"0", 7});

  g(0, "SECTION"), g(2, "HEADER");
  g(9, "$ACADVER"), g(1, "AC1009");
  g(9, "$DWGCODEPAGE"), g(3, "ANSI_932");
  // The extents and limits are fixed at 420 by 297, whatever the records hold.
  g(9, "$EXTMIN"), g(10, "0.0"), g(20, "0.0"), g(30, "0.0");
  g(9, "$EXTMAX"), g(10, "420.0"), g(20, "297.0"), g(30, "0.0");
  g(9, "$LIMMIN"), g(10, "0.0"), g(20, "0.0");
  g(9, "$LIMMAX"), g(10, "420.0"), g(20, "297.0");
  g(0, "ENDSEC");

  g(0, "SECTION"), g(2, "TABLES");
  g(0, "TABLE"), g(2, "LTYPE"), g(70, "1");
  g(0, "LTYPE"), g(2, "CONTINUOUS"), g(70, "0"), g(3, "Solid line"), g(72, "65"), g(73, "0"),
      g(40, "0.0");
  g(0, "ENDTAB");
  // The row count is written before the rows, so table must be complete by now.
  g(0, "TABLE"), g(2, "LAYER"), g(70, std::to_string(table.size()));
  for (const auto& [name, colour] : table) {
    g(0, "LAYER"), g(2, name), g(70, "0"), g(62, std::to_string(colour)), g(6, "CONTINUOUS");
  }
  g(0, "ENDTAB");
  g(0, "TABLE"), g(2, "STYLE"), g(70, "1");
  g(0, "STYLE"), g(2, "STANDARD"), g(70, "0"), g(40, "0.0"), g(41, "1.0"), g(50, "0.0"), g(71, "0"),
      g(42, "2.0"), g(3, DxfText(font)), g(4, "");
  g(0, "ENDTAB");
  g(0, "ENDSEC");

  g(0, "SECTION"), g(2, "ENTITIES");
  for (const auto& r : plot.records) {
    if (const Line* l = std::get_if<Line>(&r)) {
      // The lookup finds a name for each record, because the loop over the records above added the
      // undeclared numbers.
      g(0, "LINE"), g(8, name_of[l->layer]);
      g(10, FormatReal(l->x1)), g(20, FormatReal(l->y1)), g(30, "0.0");
      g(11, FormatReal(l->x2)), g(21, FormatReal(l->y2)), g(31, "0.0");
    } else {
      const Text& t = std::get<Text>(r);
      g(0, "TEXT"), g(8, name_of[t.layer]);
      g(10, FormatReal(t.x)), g(20, FormatReal(t.y)), g(30, "0.0");
      // Group 41 below is a ratio: height 5 and width 4 give 0.8. It is left out when either size
      // is not positive.
      g(40, FormatReal(t.height));
      // The plot gives the width of a character; a square character is the style's own.
      if (t.height > 0 && t.width > 0 && t.width != t.height) g(41, FormatReal(t.width / t.height));
      // A missing group 50 means no rotation, so a zero angle needs none.
      if (t.angle != 0) g(50, FormatReal(t.angle));
      g(1, DxfText(t.text));
      g(7, "STANDARD");
    }
  }
  g(0, "ENDSEC");
  g(0, "EOF");
  return out;
}

bool Convert(const fs::path& folder, std::string* error) {
  // Relative names are taken from the given folder, not from the process's current directory.
  auto resolve = [&](const std::string& p) {
    fs::path path(p);
    return path.is_absolute() ? path : folder / path;
  };
  auto handover_lines = plat::ReadAllLines(folder / kHandoverFile);
  if (!handover_lines) return Fail(error, std::string(kHandoverFile) + "を読めません。");
  // Collects the reason from either parser; for the plot file, its name is put in front.
  std::string why;
  auto handover = ParseHandover(*handover_lines, &why);
  if (!handover) return Fail(error, why);
  const fs::path plot_path = resolve(handover->plot_path);
  auto plot_lines = plat::ReadAllLines(plot_path);
  if (!plot_lines)
    return Fail(error, "プロットファイル[" + handover->plot_path + "]を読めません。");
  auto plot = ParsePlot(*plot_lines, &why);
  if (!plot) return Fail(error, "プロットファイル[" + handover->plot_path + "] " + why);

  // Everything is read: the engine may now overwrite both files for its next block.
  const fs::path dxf_path = resolve(handover->dxf_path);
  if (!plat::WriteAllLines(dxf_path, DxfLines(*plot, handover->font),
                           plat::TextWriter::Mode::AtomicNoSync))
    return Fail(error, "DXFファイル[" + handover->dxf_path + "]を書けません。");
  return true;
}

}  // namespace carvex
