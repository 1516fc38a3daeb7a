#include "checks_eccentric/hsk_bishop.h"

#include <cmath>
#include <optional>

#include "platform/items.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace checks_eccentric {

namespace fs = std::filesystem;

bool BishopNoCheck(double i, int16_t small_inclination_report) {
  return std::fabs(i - 0.1) >= 0.0001 && i <= 0.1 && small_inclination_report == 0;
}

std::array<std::string, 7> BishopGridHeaders(int method, const std::string& term) {
  if (method == 1)
    return {"", "上載荷重", "Hd\r\n(設計用値)", "qd\r\n(設計用値)", "2b'd\r\n(設計用値)",
            "荷重傾斜率i", "耐力作用比"};
  return {"", "上載荷重", "H", "q", "2b'", "荷重傾斜率i", method == 2 ? term : "安全率 F"};
}

std::string BishopGridRowText(const model::HskRow& row, const std::string& case_name,
                              bool no_check) {
  auto f3 = [](double v) { return vb::Format(v, "0.000"); };
  return case_name + "\t" + SurchargeLabel(row.Surcharge) + "\t" + f3(row.HDesign) + "\t" +
         f3(row.Q) + "\t" + f3(row.TwoBPrime) + "\t" + f3(row.I) + "\t" +
         (no_check                     ? std::string(kNoCheck)
          : !model::HskLoadFormed(row) ? std::string(kNoLoad)
                                       : f3(row.BishopF));
}

double BishopCellValue(const std::string& text) {
  return text == kNoCheck || text == kNoLoad ? 0.0 : vb::Val(text);
}

std::string ClipboardButtonCaption(int method) {
  return std::string("クリップボードへ\r\n") +
         (method == 1 ? "Hd，qd，2b'd をコピー" : "H，q，2b' をコピー");
}

std::string BishopClipboardText(const model::HskTable& table,
                                const std::array<std::string, 16>& case_names) {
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
    for (std::size_t k = 0; k < cells.size(); ++k) line += (k ? "\t" : "") + cells[k];
    return line + "\r\n";
  };
  std::string text = join(head);
  auto n = [](double v) { return vb::GeneralNumber(v); };
  for (const model::HskRow& r : table.Rows) {
    const std::string name = r.CaseNo >= 0 && r.CaseNo < 16 ? case_names[r.CaseNo] : "";
    const std::string with = r.Surcharge == 1 ? "あり" : "なし";
    if (h19)
      text += join({name, with, n(r.V), n(r.H), n(r.VMean), n(r.HMean), n(r.I), n(r.HDesign),
                    n(r.Q), n(r.TwoBPrime)});
    else
      text += join({name, with, n(r.V), n(r.H), n(r.I), n(r.Q), n(r.TwoBPrime)});
  }
  return text;
}

fs::path SbfPath(const model::DesignModel& m) { return fs::path(m.ExportBase + ".SBF"); }

namespace {

struct SbfLine {
  int16_t case_no, surcharge;
  double f;
};

std::optional<SbfLine> ParseSbfLine(const std::string& line) {
  if (line.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  plat::TextReader text;
  if (!text.OpenBytes(line)) return std::nullopt;
  plat::ItemReader in(text);
  try {
    SbfLine l{in.Int(), in.Int(), in.Dbl()};
    if (l.case_no < 0 || l.case_no > 15) return std::nullopt;
    return l;
  } catch (const plat::ItemError&) {
    return std::nullopt;
  }
}

}  // namespace

void ReadSbfFile(const fs::path& file, std::vector<model::HskRow>& rows) {
  std::optional<std::string> bytes = plat::ReadFileBytes(file);
  if (!bytes) return;
  for (std::string_view line : plat::SplitCp932Lines(*bytes))
    if (std::optional<SbfLine> l = ParseSbfLine(std::string(line)))
      for (model::HskRow& r : rows)
        if (r.CaseNo == l->case_no && r.Surcharge == l->surcharge) r.BishopF = l->f;
}

bool WriteSbfFile(const fs::path& file, const std::vector<model::HskRow>& rows) {
  plat::TextWriter out;
  if (!out.Open(file, plat::TextWriter::Mode::Atomic)) return false;
  plat::ItemWriter w(out);
  for (const model::HskRow& r : rows) w.Int(r.CaseNo).Int(r.Surcharge).Dbl(r.BishopF).EndLine();
  return out.Commit();
}

}  // namespace checks_eccentric

#include <memory>

namespace checks_eccentric {

double WallBaseLevel(const model::DesignModel& m, const geometry::FigureView& view) {
  geometry::FigureView fitted = view;
  auto copy = std::make_unique<model::DesignModel>(m);
  geometry::SetFigureExtents(fitted, *copy);
  // SetFigureExtents leaves its starting bound where nothing sets the base.
  return fitted.WallBaseY < 9999.0 ? fitted.WallBaseY : 0.0;
}

}  // namespace checks_eccentric
