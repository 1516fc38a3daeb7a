/*
 * Turns the filled summary records into lines of comma-separated text, one block of lines for each
 * case and sub-section in use. SummaryCsvRows builds a Table over the model and state, whose Rows
 * method hands the records one by one to Block. Block asks the cell methods for text, lets Row
 * quote and join it, and appends the line to rows_. The records must be filled beforehand, since
 * the code here only reads them.
 */
#include <algorithm>
#include <optional>

#include "model/verdict_codes.h"
#include "results/summary_report.h"
#include "results/summary_files.h"
#include "summary_text.h"

namespace results {
namespace {

using namespace summary_text;
using Cell = std::optional<std::string>;  // nullopt: an empty cell

constexpr const char* kDash = "────";

// Every text between double quotes; a quote inside is doubled, so the cell reads back as
// typed.
std::string Quote(const std::string& text) {
  std::string q = "\"";
  for (char ch : text) {
    q += ch;
    if (ch == '"') q += '"';
  }
  return q + "\"";
}

// A row of `width` cells: each cell is followed by a comma except the one that ends the
// row; a row whose later cells are absent ends with the comma after its last one.
std::string Row(const std::vector<Cell>& cells, std::size_t width) {
  // A cell without a value still gets its comma, so later cells keep their column. Missing cells
  // at the end are not padded one by one: three cells at width 4 end in a single comma, four cells
  // end in none.
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]) row += Quote(*cells[i]);
    if (i + 1 < cells.size() || cells.size() < width) row += ',';
  }
  return row;
}

class Table {
 public:
  Table(const model::DesignModel& m, const SummaryState& st) : m_(m), st_(st), dec_(Decimals(st)) {}

  std::vector<std::string> Rows() {
    const int subs = std::clamp<int>(st_.SubSectionCount, 1, kSummarySubSections);
    for (int c = 0; c < kSummaryCases; ++c)
      for (int s = 0; s < subs; ++s) {
        const SummaryCaseRecord& r = st_.At(c, s);
        // MarkSummaryEmptyCases sets just column 1 to -1, so a case without the surcharge column
        // still gets its block; a record is skipped when both numbers are -1.
        if (r.CaseNo[0] == -1 && r.CaseNo[1] == -1) continue;
        Block(r, c, s);
      }
    // The finished lines are moved out of the table, so Rows is good for one call per Table.
    return std::move(rows_);
  }

 private:
  std::string F(double v, int width) const { return Num(v, width, dec_); }
  // Under method 2 a check passes when the value does not exceed the limit, the reverse of the
  // other methods, so the cell methods flip their signs on this.
  bool H30() const { return st_.DesignMethod == 2; }

  std::string FactorCell(double v, double a, int code) const {
    if (model::VerdictFailsByResistance(code))
      return (model::VerdictValueFormed(code) ? F(ByMethod(m_, st_, v), 8) : std::string("  ------")) + "  " +
             ResistanceOutText(code);
    // The sign follows the verdict code and not a fresh comparison of v and a: code 0 prints ≧, or
    // ≦ under method 2, and code 1 prints ＜ or ＞. Other codes reach the dashes below, with the
    // limit still shown.
    if (code == 0 || code == 1) {
      const bool ok = code != 1;
      return F(ByMethod(m_, st_, v), 8) + (H30() ? (ok ? " ≦ " : " ＞ ") : (ok ? " ≧ " : " ＜ ")) + F(a, 5);
    }
    return "  ------    " + F(a, 5);
  }

  std::string EccCell(const SummaryCaseRecord& r, int p, int k) const {
    const double v = r.OverturnValue[p][k], l = r.OverturnLimit[p][k];
    // Four situations make up one tide level, so case 6 gives index 2. The max turns a case number
    // of -1 into 0, which keeps the index from going negative.
    const int s = std::max<int>(r.CaseNo[0], 0) % 4;
    const bool by_d = st_.TurnCheckKind != 0;
    const int choice = by_d ? m_.ActionPointLimitChoice[s] : m_.EccentricityLimitChoice[s];
    return std::string(by_d ? " d=" : " |e|=") + F(v, 6) + " " + (v > l ? "＞" : "≦") +
           (choice == 1 ? " B/3=" : by_d ? " B/2=" : " B/6=") + F(l, 6);
  }

  std::string TurnCell(const SummaryCaseRecord& r, int p, int k) const {
    // From standard code 2 on, FillPoint stores a plain 0 as the overturning verdict, so the cell
    // has to compare the values itself.
    if (st_.StandardCode >= 2) return EccCell(r, p, k);
    return FactorCell(r.OverturnValue[p][k], r.OverturnLimit[p][k], r.OverturnVerdict[p][k]);
  }

  std::string InfillCell(const SummaryCaseRecord& r, int p, int k) const {
    const double v = r.InfillValue[p][k], a = r.InfillLimit[p][k];
    // Without a pull-out action no value was formed: "----" and no sign, as the page.
    if (!model::PullOutFormed(v, H30())) return "    ----    " + F(a, 5) + " *";
    const char* sign = H30() ? (v > a ? " ＞ " : " ≦ ") : (v >= a ? " ≧ " : " ＜ ");
    return F(ByMethod(m_, st_, v), 8) + sign + F(a, 5) + " *";
  }

  std::string BearingCell(const SummaryCaseRecord& r, int i, int k) const {
    // A reaction not computed: "----" for what was not, and no sign, as the page.
    const bool formed = SummaryReactionComputed(r, k);
    auto up = [&](double v) { return formed ? F(Up(m_, st_, v), 8) : std::string("    ----"); };
    std::string t;
    if (i > 0 && r.BearingQgFlag == 1)
      t = "qG=" + up(r.BearingP1[i][k]);
    else
      t = "P1=" + up(r.BearingP1[i][k]) + " , P2=" + up(r.BearingP2[i][k]);
    if (!formed) t += "    qa =";
    else t += r.BearingP1[i][k] > r.BearingQa[i][k] ? " ＞ qa =" : " ≦ qa =";
    // The wall base, row 0, keeps its qa without a reaction, while a ground row shows dashes. The
    // sign above compares P1 with qa as stored, before Up and Down are applied for display.
    t += formed || i == 0 ? F(Down(m_, st_, r.BearingQa[i][k]), 8) : std::string("    ----");
    return Marked(r, k, t);
  }

  // A verdict resting on a reaction whose resultant lies behind the heel carries the mark.
  static std::string Marked(const SummaryCaseRecord& r, int k, const std::string& cell) {
    return SummaryReactionBehindHeel(r, k) ? cell + " " + kBehindHeelMark : cell;
  }

  std::string PairCell(const char* label, double f, double fa) const {
    const std::string v = F(ByMethod(m_, st_, f), 6);
    if (H30()) return "  " + v + (f > fa ? " ＞ " : " ≦ ") + F(fa, 6);
    return std::string(label) + v + (f >= fa ? " ≧ Fa=" : " ＜ Fa=") + F(fa, 6);
  }

  void Block(const SummaryCaseRecord& r, int c, int s) {
    const bool col1 = r.CaseNo[1] != -1;
    const int n = std::clamp<int>(st_.PointCount, 0, kSummaryPoints);
    // A negative case number falls back to the loop index, so the title lookup gets no negative
    // index. Case 6 reads tide level name 1 and situation 2.
    const int tc = r.CaseNo[0] >= 0 ? r.CaseNo[0] : c;
    const std::string title =
        m_.TideLevelNames[tc / 4] + " " + model::SituationName(m_, tc % 4, st_.DesignMethod);
    if (st_.SubSectionCount >= 2)
      rows_.push_back(Row({title, std::string(1, static_cast<char>('A' + s)) + " 断面"}, 2));
    else
      rows_.push_back(Row({title}, 2));
    std::vector<Cell> head = {std::nullopt, std::nullopt, std::string("壁体上の上載荷重を考慮しない場合")};
    if (col1) head.push_back(std::string("壁体上の上載荷重を考慮した場合"));
    rows_.push_back(Row(head, 4));
    // Rule A: the point's column 1, absent without any, else the dash.
    auto rule_a = [&](std::vector<Cell>& row, int p, const std::string& with) {
      // The flag comes before col1, so a point with column 1 switched on prints it in either case.
      // With neither, nothing is appended and Row closes the short line with a comma.
      if (r.PointColumnOn[p][1] == 1)
        row.push_back(with);
      else if (col1)
        row.push_back(std::string(kDash));
    };
    for (int p = 0; p < n; ++p) {
      std::vector<Cell> row = {p == 0 ? Cell("滑  動") : std::nullopt, CsvPointLabel(st_, p, r.PointY[p]),
                               FactorCell(r.SlideValue[p][0], r.SlideLimit[p][0], r.SlideVerdict[p][0])};
      rule_a(row, p, FactorCell(r.SlideValue[p][1], r.SlideLimit[p][1], r.SlideVerdict[p][1]));
      rows_.push_back(Row(row, 4));
    }
    bool infill = false;
    for (int p = 0; p < n; ++p) {
      std::vector<Cell> row = {p == 0 ? Cell("転  倒") : std::nullopt, CsvPointLabel(st_, p, r.PointY[p]),
                               TurnCell(r, p, 0)};
      rule_a(row, p, TurnCell(r, p, 1));
      rows_.push_back(Row(row, 4));
      if (r.InfillOn[p][0] != 1 && r.InfillOn[p][1] != 1) continue;
      // Remembered so that the note explaining the asterisk is printed once below the rows, and
      // only if an infill row was.
      infill = true;
      std::vector<Cell> in = {std::nullopt, std::nullopt, InfillCell(r, p, 0)};
      rule_a(in, p, InfillCell(r, p, 1));
      rows_.push_back(Row(in, 4));
    }
    const int bearing = std::clamp<int>(r.BearingRowCount, 0, kSummaryRows);
    for (int i = 0; i < bearing; ++i) {
      std::vector<Cell> row = {i == 0 ? Cell("支持力") : std::nullopt, r.BearingCaption[i] + r.BearingLevelText[i],
                               BearingCell(r, i, 0)};
      if (r.BearingColumnOn[1] == 1)
        row.push_back(BearingCell(r, i, 1));
      else if (col1)
        row.push_back(std::string(kDash));
      rows_.push_back(Row(row, 4));
    }
    if (r.EccLoadOn[0] > 0 || r.EccLoadOn[1] > 0) {
      std::vector<Cell> row = {std::nullopt, r.EccLoadCaption,
                               r.EccLoadOn[0] != 0
                                   ? Marked(r, 0, PairCell("F=", r.EccLoadF[0], r.EccLoadFa[0]))
                                   : kDash};
      if (col1)
        row.push_back(r.EccLoadOn[1] != 0
                          ? Marked(r, 1, PairCell("F=", r.EccLoadF[1], r.EccLoadFa[1]))
                          : kDash);
      rows_.push_back(Row(row, 4));
    }
    bool circular = false;
    for (int j = 0; j < kSummaryRows; ++j) {
      const bool has0 = HasSlip(r, j, 0), has1 = col1 && HasSlip(r, j, 1);
      if (!has0 && !has1) continue;
      Cell first;
      if (j == 0) {
        first = "直線すべり";
      } else if (!circular) {
        // The group name goes on the first circular row that is printed, not on a fixed one: if
        // row 1 has no values and row 2 has, row 2 carries it.
        first = "円形すべり";
        circular = true;
      }
      std::vector<Cell> row = {first, r.SlipCaption[j],
                               has0 ? PairCell("Fmin=", r.SlipFmin[j][0], r.SlipFa[j][0]) : kDash};
      if (col1) row.push_back(has1 ? PairCell("Fmin=", r.SlipFmin[j][1], r.SlipFa[j][1]) : kDash);
      rows_.push_back(Row(row, 4));
    }
    if (infill) rows_.push_back(Quote(" * セルラー中詰め抜け出しの検討結果"));
    if (SummaryBehindHeelNoted(r)) rows_.push_back(Quote(std::string(" ") + kBehindHeelNote));
    rows_.push_back("");
    rows_.push_back("");
  }

  const model::DesignModel& m_;
  const SummaryState& st_;
  int dec_;
  std::vector<std::string> rows_;
};

}  // namespace

std::vector<std::string> SummaryCsvRows(const model::DesignModel& m, const SummaryState& st) {
  return Table(m, st).Rows();
}

}  // namespace results
