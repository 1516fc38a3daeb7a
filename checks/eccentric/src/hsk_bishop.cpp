/*
 * Turns the load rows of the slope-stability check into texts for a grid and for the clipboard,
 * and takes F values back from typed cells or from a side file. Grid texts mark missing results
 * with kNoCheck or kNoLoad, and a cell holding either marker reads back as 0. The side file
 * carries case, surcharge and F on each line; reading it matches lines to rows already in memory
 * by the first two items and changes nothing but their F. The wall base level is worked out apart
 * from this, on copies of the view and the model.
 */
#include "checks_eccentric/hsk_bishop.h"

#include <cmath>
#include <optional>

#include "platform/cp932.h"
#include "platform/items.h"
#include "platform/number_box.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace checks_eccentric {

namespace fs = std::filesystem;

// The first test keeps an inclination of 0.1 from being skipped through rounding: 0.09995 lies
// within 0.0001 of 0.1 and gives false, while 0.05 gives true. Above 0.1, or with a nonzero
// small_inclination_report, the result is false as well.
bool BishopNoCheck(double i, int16_t small_inclination_report) {
  return std::fabs(i - 0.1) >= 0.0001 && i <= 0.1 && small_inclination_report == 0;
}

// The seven entries stand in the order of the seven tab-separated cells of BishopGridRowText, so a
// column moved here has to move there too.
std::array<std::string, 7> BishopGridHeaders(int method, const std::string& term) {
  if (method == 1)
    return {"", "上載荷重", "Hd\r\n(設計用値)", "qd\r\n(設計用値)", "2b'd\r\n(設計用値)",
            "荷重傾斜率i", "耐力作用比"};
  return {"", "上載荷重", "H", "q", "2b'", "荷重傾斜率i", method == 2 ? term : "安全率 F"};
}

std::string BishopGridRowText(const model::HskRow& row, const std::string& case_name,
                              bool no_check) {
  // H, q and 2b' are the load of the slope-stability analysis: without it they are none
  // (the engine's zeros), as the trial's CSV writes them; i is the resultant's.
  const bool formed = model::HskLoadFormed(row);
  auto f3 = [](double v) { return vb::Format(v, "0.000"); };
  auto load = [&](double v) { return formed ? f3(v) : std::string(kNoLoad); };
  // no_check outranks a load that was not formed: such a row ends in kNoCheck even when its load
  // cells show kNoLoad.
  return case_name + "\t" + SurchargeLabel(row.Surcharge) + "\t" + load(row.HDesign) + "\t" +
         load(row.Q) + "\t" + load(row.TwoBPrime) + "\t" + f3(row.I) + "\t" +
         (no_check  ? std::string(kNoCheck)
          : !formed ? std::string(kNoLoad)
                    : f3(row.BishopF));
}

double BishopCellValue(const std::string& text) {
  return text == kNoCheck || text == kNoLoad ? 0.0 : vb::Val(text);
}

bool BishopTypedFOk(const std::string& text, const std::string& header, std::string* message) {
  // An emptied cell is no result (F 0), as the box rule has it.
  return plat::CheckNumberBox("「" + header + "」", text, {0, model::kHskBishopFMax}, message)
      .has_value();
}

std::string ClipboardButtonCaption(int method) {
  return std::string("クリップボードへ\r\n") +
         (method == 1 ? "Hd，qd，2b'd をコピー" : "H，q，2b' をコピー");
}

std::string BishopClipboardText(const model::HskTable& table,
                                const std::array<std::string, 16>& case_names) {
  // Method 1 gives ten columns, the other methods seven. Each head below must keep the count and
  // order of its join in the row loop.
  const bool h19 = table.Head.Method == 1;
  std::vector<std::string> head;
  if (h19)
    head = {"H19部分係数法検討パターン", "壁体上の上載荷重考慮", "V(特性値)", "H(特性値)",
            "V(平均値)", "H(平均値)", "i(平均値)", "Hd(設計用値)", "qd(設計用値)",
            "2b'd(設計用値)"};
  else
    head = {std::string(table.Head.Method == 2 ? "H30部分係数法" : "安全率法") + "検討パターン",
            "壁体上の上載荷重考慮", "V", "H", "i", "q", "2b'"};
  auto join = [](const std::vector<std::string>& cells) {
    std::string line;
    // The tab goes before each cell but the first, so no line ends in an extra empty column.
    for (std::size_t k = 0; k < cells.size(); ++k) line += (k ? "\t" : "") + cells[k];
    return line + "\r\n";
  };
  std::string text = join(head);
  auto n = [](double v) { return vb::GeneralNumber(v); };
  for (const model::HskRow& r : table.Rows) {
    // A case number outside 0 to 15 gets an empty name instead of an index past the array; the row
    // is still written.
    const std::string name = r.CaseNo >= 0 && r.CaseNo < 16 ? case_names[r.CaseNo] : "";
    const std::string with = r.Surcharge == 1 ? "あり" : "なし";
    // The analysis's load, as the grid shows it: none where the engine formed none.
    auto load = [&](double v) { return model::HskLoadFormed(r) ? n(v) : std::string(kNoLoad); };
    if (h19)
      text += join({name, with, n(r.V), n(r.H), n(r.VMean), n(r.HMean), n(r.I), load(r.HDesign),
                    load(r.Q), load(r.TwoBPrime)});
    else
      text += join({name, with, n(r.V), n(r.H), n(r.I), load(r.Q), load(r.TwoBPrime)});
  }
  return text;
}

fs::path SbfPath(const model::DesignModel& m) { return fs::path(m.ExportBase + ".SBF"); }

namespace {

struct SbfLine {
  int16_t case_no, surcharge;
  double f;
};

std::string Trimmed(std::string_view item) {
  const std::size_t a = item.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return std::string(item.substr(a, item.find_last_not_of(" \t") - a + 1));
}

// One line's three items, or why not: the item that cannot be what it stands for.
std::optional<SbfLine> ParseSbfLine(std::string_view line, std::string& why) {
  std::vector<std::string> items;
  // The loop ends only after storing the text behind the last comma, so "3,1," gives three items,
  // the third empty.
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    items.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (items.size() != 3) {
    why = "項目の数が " + std::to_string(items.size()) + " です (3 項目: ケース,上載荷重,F)。";
    return std::nullopt;
  }
  double v[3] = {};
  static const char* const kWanted[3] = {" 0 から 15 までの整数", " 0 か 1 ", " 0 から 99.999 までの数値"};
  for (int k = 0; k < 3; ++k) {
    const bool read = plat::ParseNumber(items[k], v[k]);
    // A value that could not be read is not range-checked. The case must be whole, so 3.5 is
    // refused, and the int16_t casts in the return then lose nothing.
    const bool fits = read && (k == 0   ? v[k] == std::floor(v[k]) && v[k] >= 0 && v[k] <= 15
                               : k == 1 ? v[k] == 0 || v[k] == 1
                                        : model::HskBishopFFits(v[k]));
    if (!fits) {
      why = std::to_string(k + 1) + " 番目の項目「" + plat::FromCp932Lossy(items[k]) + "」が" +
            kWanted[k] + "ではありません。";
      return std::nullopt;
    }
  }
  return SbfLine{static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]), v[2]};
}

}  // namespace

// Adds no rows: a line whose case and surcharge match none has no effect. A bad line is skipped
// and reading goes on, but only the first is reported. If the file cannot be read, rows stay as
// they were and the default result is returned.
SbfRead ReadSbfFile(const fs::path& file, std::vector<model::HskRow>& rows) {
  SbfRead result;
  std::optional<std::string> bytes = plat::ReadFileBytes(file);
  if (!bytes) return result;
  int line_no = 0;
  for (std::string_view line : plat::SplitCp932Lines(*bytes)) {
    // Counted before the blank test, so that the number in the message is the line's place in the
    // file.
    ++line_no;
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    std::string why;
    const std::optional<SbfLine> l = ParseSbfLine(line, why);
    if (!l) {
      if (result.BadLine == 0) {
        result.BadLine = line_no;
        result.Message = file.string() + " の " + std::to_string(line_no) + " 行目: " + why +
                         "\r\n読めない行の入力値はセットしません。";
      }
      continue;
    }
    // There is no stop at the first match: all rows with this case and surcharge take the F, and
    // of two lines for the same pair the later one wins.
    for (model::HskRow& r : rows)
      if (r.CaseNo == l->case_no && r.Surcharge == l->surcharge) r.BishopF = l->f;
  }
  return result;
}

bool WriteSbfFile(const fs::path& file, const std::vector<model::HskRow>& rows) {
  plat::TextWriter out;
  if (!out.Open(file, plat::TextWriter::Mode::Atomic)) return false;
  plat::ItemWriter w(out);
  // The item order is the one ParseSbfLine expects.
  for (const model::HskRow& r : rows) w.Int(r.CaseNo).Int(r.Surcharge).Dbl(r.BishopF).EndLine();
  return out.Commit();
}

}  // namespace checks_eccentric

#include <memory>

namespace checks_eccentric {

// The extents are computed on copies, so what the call writes into its arguments does not reach
// the caller's view or model.
double WallBaseLevel(const model::DesignModel& m, const geometry::FigureView& view) {
  geometry::FigureView fitted = view;
  auto copy = std::make_unique<model::DesignModel>(m);
  geometry::SetFigureExtents(fitted, *copy);
  // SetFigureExtents leaves its starting bound where nothing sets the base.
  return fitted.WallBaseY < 9999.0 ? fitted.WallBaseY : 0.0;
}

}  // namespace checks_eccentric
