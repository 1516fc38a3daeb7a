/*
 * Turns the stored check results into two text files: a print page made of layout commands and
 * numbered text lines, and a CSV table whose rows come from SummaryCsvRows. WriteSummaryReport
 * writes the page first and then the table, and stops at the first failure. A Page object prepares
 * the sixteen case titles, walks the cases and their sections, and lets Block append the lines of
 * one record to a shared list. The helpers in summary_text serve page and table alike, so a change
 * of rounding or labels there shows in both.
 */
#include "results/summary_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/fixed_text.h"
#include "model/rounding.h"
#include "model/verdict_codes.h"
#include "platform/textfile.h"
#include "results/summary_files.h"
#include "summary_text.h"

namespace results {

namespace summary_text {

std::string Pad(const std::string& text, int width) {
  return model::funPadStr(text, static_cast<int16_t>(width), 1);
}

// A setting outside 1 to 3 is pulled to the nearer end: 0 prints one decimal and 5 prints three.
int Decimals(const SummaryState& st) { return std::clamp<int>(st.ReportDecimals, 1, 3); }

// Safe-side rounding of a value judged against a limit: down for a factor that must reach
// its limit, up for a ratio that must not exceed it.
double ByMethod(const model::DesignModel& m, const SummaryState& st, double v) {
  // Mode 2 rounds up and mode 1 down. With two decimals 1.198 becomes 1.19 as a safety factor and
  // 1.20 under design method 2, so rounding does not flatter the result.
  return model::funRoundDigits(m, v, static_cast<int16_t>(Decimals(st)), st.DesignMethod == 2 ? 2 : 1);
}
double Up(const model::DesignModel& m, const SummaryState& st, double v) {
  return model::funRoundDigits(m, v, static_cast<int16_t>(Decimals(st)), 2);
}
double Down(const model::DesignModel& m, const SummaryState& st, double v) {
  return model::funRoundDigits(m, v, static_cast<int16_t>(Decimals(st)), 1);
}

std::string LevelText(double level) { return Num(level, 7, 3, 1); }

std::string CsvPointLabel(const SummaryState& st, int p, double level) {
  if (st.PointNotation == 1) return st.PointPrefix + std::to_string(p + 1) + " (" + LevelText(level) + "m)";
  return static_cast<char>('a' + p) + std::string("点 (") + LevelText(level) + "m) ";
}

std::string PointLabel(const SummaryState& st, int p, double level) {
  std::string label(st.PointNotation == 1 ? 0 : 1, ' ');
  return label.append(CsvPointLabel(st, p, level));
}

bool HasSlip(const SummaryCaseRecord& r, int j, int k) {
  // A pair with one factor missing counts as unused, so a value left at zero drops the pair from
  // its column.
  return r.SlipFmin[j][k] > 0.0001 && r.SlipFa[j][k] > 0.0001;
}

}  // namespace summary_text

namespace {

using namespace summary_text;

// Carries its own line number 04, so it fits the second result column alone; an empty first column
// is written as a separate text starting with 03.
constexpr const char* kNone = "04      ────────";
const char* const kHeadBoth = " 壁体上の上載荷重を     ";
const char* const kHeadWithout = "       考慮しない場合   ";
const char* const kHeadWith = "       考慮した場合     ";

class Page {
 public:
  Page(const model::DesignModel& m, const SummaryState& st) : m_(m), st_(st), dec_(Decimals(st)) {
    // Case titles in the order the design conditions choose.
    for (int t = 0; t < 4; ++t)
      for (int s = 0; s < 4; ++s) {
        // Titles are indexed as tide times 4 plus situation: case 6 is tide 1, situation 2.
        // TurnRow recovers the situation from the same numbering with a remainder by 4.
        const std::string tide = m.TideLevelNames[t] + LevelText(m.TideLevels[t]) + "m";
        const std::string& situation = model::SituationName(m, s, st.DesignMethod);
        titles_[t * 4 + s] = m.HeadingOrder == 1 ? situation + "  " + tide : tide + "  " + situation;
      }
  }

  // Meant for one call per Page, because the collected lines are moved out at the end.
  std::vector<std::string> Lines() {
    Add("検討結果のまとめ");
    char head[80];
    std::snprintf(head, sizeof head, "%4d%4d%4d%4d%4d%4d        ", st_.CalcDate[0], st_.CalcDate[1],
                  st_.CalcDate[2], st_.CalcTime[0], st_.CalcTime[1], st_.CalcTime[2]);
    Add(head + st_.DataTitle);
    Add("$N0 検討結果のまとめ");
    Add("$0  1行.PFM");
    Add("00    《検討結果のまとめ》");
    const int subs = std::clamp<int>(st_.SubSectionCount, 1, kSummarySubSections);
    for (int i = 0; i < kSummaryCases; ++i) {
      // With HeadingOrder 1 the cases run situation by situation: i = 0, 1, 2, 3 gives cases 0, 4,
      // 8, 12, and i = 4 goes on with case 1. Otherwise they run in stored order, tide by tide.
      const int c = m_.HeadingOrder == 1 ? (i % 4) * 4 + i / 4 : i;
      for (int s = 0; s < subs; ++s) {
        const SummaryCaseRecord& r = st_.At(c, s);
        // Both columns at -1 mark a record without results; a record with just one column filled
        // is still printed.
        if (r.CaseNo[0] == -1 && r.CaseNo[1] == -1) continue;
        Block(r, s);
      }
    }
    Add("$E");
    return std::move(lines_);
  }

 private:
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  // Equality passes under either method: a value equal to its limit gives ≦ for a ratio and ≧ for
  // a safety factor.
  std::string MethodSign(double v, double a) const {
    if (st_.DesignMethod == 2) return v > a ? "＞" : "≦";
    return v >= a ? "≧" : "＜";
  }
  static std::string PositionSign(double v, double a) { return v > a ? "＞" : "≦"; }

  // The sign comes from the stored verdict code and not from comparing v with a again, so rounding
  // cannot turn it against the verdict. A code that is neither 0, 1 nor a resistance failure
  // prints dashes beside the limit.
  std::string FactorRow(const char* nn, double v, double a, int code) const {
    const std::string limit = Num(a, 5, dec_);
    if (model::VerdictFailsByResistance(code)) {
      const std::string value = model::VerdictValueFormed(code) ? Num(ByMethod(m_, st_, v), 8, dec_) : "    ----";
      return std::string(nn) + "     " + value + "  " + ResistanceOutText(code) + "  ";
    }
    if (code == 0 || code == 1) {
      const bool ok = code != 1;
      const char* sign = st_.DesignMethod == 2 ? (ok ? " ≦ " : " ＞ ") : (ok ? " ≧ " : " ＜ ");
      return std::string(nn) + "     " + Num(ByMethod(m_, st_, v), 8, dec_) + sign + limit + "    ";
    }
    return std::string(nn) + "         ----    " + limit + "    ";
  }

  // The last point's template line takes the /F mark. Block calls this for each group of point
  // rows, so each group ends on its own mark.
  void PointTemplate(bool col1, int p) {
    std::string t = col1 ? "$0  VQZ_MT01.PFM" : "$0  VQZ_MT05.PFM";
    if (p == st_.PointCount - 1) t += " /F";
    Add(t);
  }

  // The road/river overturning row of one column, or the factor row.
  std::string TurnRow(const SummaryCaseRecord& r, int p, int k) const {
    const char* nn = k == 0 ? "03" : "04";
    if (st_.StandardCode < 2)
      return FactorRow(nn, r.OverturnValue[p][k], r.OverturnLimit[p][k], r.OverturnVerdict[p][k]);
    const double v = r.OverturnValue[p][k], a = r.OverturnLimit[p][k];
    // An unfilled column holds -1, which the lower bound turns into 0 so that the remainder stays
    // a valid index for the limit choices.
    const int s = std::max<int>(r.CaseNo[k], 0) % 4;
    if (st_.TurnCheckKind != 0)
      return std::string(nn) + "   d=" + Num(v, 6, dec_) + " " + PositionSign(v, a) +
             (m_.ActionPointLimitChoice[s] == 1 ? " B/3=" : " B/2=") + Num(a, 6, dec_);
    return std::string(nn) + "  |e|=" + Num(v, 6, dec_) + " " + PositionSign(v, a) +
           (m_.EccentricityLimitChoice[s] == 1 ? " B/3=" : " B/6=") + Num(a, 6, dec_);
  }

  // The sign follows the stored verdict: 0 prints ≦, 2 gives a dashed row without numbers, other
  // values print ＞.
  std::string EccRow(const SummaryCaseRecord& r, int p, int k) const {
    const char* nn = k == 0 ? "03" : "04";
    if (r.EccVerdict[p][k] == 2) return std::string(nn) + "      ────────";
    // The file's e is signed (a resultant behind the middle is negative); |e| is judged.
    return std::string(nn) + "  |e|=" + Num(std::fabs(r.EccValue[p][k]), 6, dec_) + " " +
           (r.EccVerdict[p][k] != 0 ? "＞" : "≦") +
           (r.EccLimitKind[p][k] == 1 ? " B/3=" : " B/6=") + Num(r.EccLimit[p][k], 6, dec_);
  }

  // F against Fa: "F=" and " Fa=" (or "Fmin=") only under the safety factors.
  std::string FactorPair(const char* nn, const char* label, double f, double fa) const {
    // The sign is judged on the unrounded factor while the text shows the rounded one: under
    // safety factors with two decimals, 1.198 against 1.2 prints as 1.19 ＜ 1.20.
    const std::string sign = MethodSign(f, fa);
    const std::string fm = Num(ByMethod(m_, st_, f), 6, dec_), a = Num(fa, 6, dec_);
    if (st_.DesignMethod == 0) return std::string(nn) + label + fm + " " + sign + " Fa=" + a;
    return std::string(nn) + "       " + fm + " " + sign + a;
  }

  void Bearing(const SummaryCaseRecord& r, int i, int k) {
    // Line numbers by column k: the first three take the reactions and the width, the fourth the
    // allowable. A qg row uses just the first and the fourth.
    const char* const nn[2][4] = {{"05", "09", "11", "06"}, {"07", "10", "12", "08"}};
    // A reaction not computed: "----" for what was not, and no sign (the wall base's qa
    // is an input and stays).
    const bool formed = SummaryReactionComputed(r, k);
    const std::string dash = "    ----";
    // Reactions are rounded up and allowables down whatever the design method is. The sign further
    // down compares the unrounded P1 with qa; P2 is printed but not judged here.
    const std::string p1 = formed ? Num(Up(m_, st_, r.BearingP1[i][k]), 8, dec_) : dash;
    const std::string p2 = formed ? Num(Up(m_, st_, r.BearingP2[i][k]), 8, dec_) : dash;
    const std::string b = formed ? Num(r.BearingWidth[i][k], 8, dec_) : dash;
    const std::string qa = formed || i == 0 ? Num(Down(m_, st_, r.BearingQa[i][k]), 8, dec_) : dash;
    const std::string f1 = nn[k][0], f2 = nn[k][1], f3 = nn[k][2];
    if (i >= 1 && r.BearingQgFlag == 1) {
      Add(f1 + "  q$SG$Z=" + p1 + " kN/m$U2$Z       ");
    } else if (i >= 1) {
      Add(f1 + "  P$S1$Z'=" + p1 + " kN/m$U2$Z       ");
      Add(f2 + "  P$S2$Z'=" + p2 + " kN/m$U2$Z       ");
      Add(f3 + "   b =" + b + " m        ");
    } else if (r.BearingQa[0][k] > 0.0001) {
      Add(f1 + "  P$S1$Z =" + p1 + " kN/m$U2$Z       ");
      Add(f2 + "  P$S2$Z =" + p2 + " kN/m$U2$Z       ");
      Add(f3 + "   b =" + b + " m       ");
    } else {
      Add(f1 + "      P$S1$Z =" + p1 + " kN/m$U2$Z   ");
      Add(f2 + "      P$S2$Z =" + p2 + " kN/m$U2$Z   ");
      Add(f3 + "       b =" + b + " m       ");
    }
    // The mark of a resultant behind the heel takes the blanks before the sign.
    const char* lead = SummaryReactionBehindHeel(r, k) ? "  ※ " : "     ";
    Add(std::string(nn[k][3]) + lead +
        (formed ? PositionSign(r.BearingP1[i][k], r.BearingQa[i][k]) : "  ") + " qa =" + qa +
        " kN/m$U2$Z");
  }

  // The eccentric inclined load of column k, marked when its load rests on a reaction
  // whose resultant lies behind the heel.
  std::string EccLoadRow(const SummaryCaseRecord& r, const char* nn, int k) const {
    const std::string row = FactorPair(nn, "     F=", r.EccLoadF[k], r.EccLoadFa[k]);
    return SummaryReactionBehindHeel(r, k) ? row + " " + kBehindHeelMark : row;
  }

  // Appends one record in print order: title, column heads, sliding, overturning, eccentricity,
  // bearing, eccentric load, slip and notes. The line total opens the block, so it is summed
  // before the rows are written; a condition that adds rows below has its counterpart in that sum
  // and the two must be changed together.
  void Block(const SummaryCaseRecord& r, int s) {
    const bool col1 = r.CaseNo[1] != -1;
    const int n = std::clamp<int>(st_.PointCount, 0, kSummaryPoints);
    const int rows = std::clamp<int>(r.BearingRowCount, 0, kSummaryRows);
    const bool ecc_load = r.EccLoadOn[0] > 0 || r.EccLoadOn[1] > 0;
    int count[kSummaryRows];
    // A bit mask rather than a count: 1 for the first column, 2 for the second, 3 for both. Below,
    // 2 gives a dashed first column and 1 a dashed second one.
    for (int j = 0; j < kSummaryRows; ++j) count[j] = (HasSlip(r, j, 0) ? 1 : 0) + (col1 && HasSlip(r, j, 1) ? 2 : 0);
    // Example: two points with the eccentricity check on, no eccentric load, one bearing row and
    // one slip row give 4 + 4 + 2 + 4 + 1 = 15, or 16 with the heel note.
    int total = 4 + 2 * n + (st_.EccTurnSw == 1 ? n : 0) + (ecc_load ? 1 : 0);
    for (int i = 0; i < rows; ++i) total += i >= 1 && r.BearingQgFlag == 1 ? 6 : 4;
    for (int j : count) total += j > 0 ? 1 : 0;
    const bool behind = SummaryBehindHeelNoted(r);
    if (behind) ++total;  // its note stays with the block
    Add("$R   " + std::to_string(total) + " ");
    Add("$0  2行.PFM");
    // A record filled in the second column alone takes its title from that column's case; the
    // clamp keeps the number inside titles_.
    const int c = std::clamp<int>(r.CaseNo[0] >= 0 ? r.CaseNo[0] : r.CaseNo[1], 0, kSummaryCases - 1);
    std::string title = "01    " + titles_[c];
    if (st_.SubSectionCount >= 2) title += std::string("  ") + static_cast<char>('A' + s) + " 断面";
    Add(title);
    Add(col1 ? "$0  VQZ_MT00.PFM" : "$0  VQZ_MT04.PFM");
    Add(std::string("01  ") + kHeadBoth);
    Add(std::string("02  ") + kHeadWithout);
    if (col1) {
      Add(std::string("03  ") + kHeadBoth);
      Add(std::string("04  ") + kHeadWith);
    }
    for (int p = 0; p < n; ++p) {
      PointTemplate(col1, p);
      if (p == 0) Add("01  滑  動");
      Add("02  " + PointLabel(st_, p, r.PointY[p]));
      Add(FactorRow("03", r.SlideValue[p][0], r.SlideLimit[p][0], r.SlideVerdict[p][0]));
      Add(r.PointColumnOn[p][1] == 1 ? FactorRow("04", r.SlideValue[p][1], r.SlideLimit[p][1], r.SlideVerdict[p][1])
                                     : kNone);
    }
    bool infill = false;
    for (int p = 0; p < n; ++p) {
      const bool inf = r.InfillOn[p][0] == 1 || r.InfillOn[p][1] == 1;
      // An infill point takes two templates: this one for its overturning row and a second,
      // through PointTemplate, for the pull-out row. When the point is the last one, the /F mark
      // thus falls on the second.
      if (inf)
        Add(col1 ? "$0  VQZ_MT21.PFM" : "$0  VQZ_MT25.PFM");
      else
        PointTemplate(col1, p);
      if (p == 0) Add("01  転  倒");
      Add("02  " + PointLabel(st_, p, r.PointY[p]));
      Add(TurnRow(r, p, 0));
      Add(r.PointColumnOn[p][1] == 1 ? TurnRow(r, p, 1) : kNone);
      if (!inf) continue;
      infill = true;
      PointTemplate(col1, p);
      auto row = [&](const char* nn, int k) {
        const double v = r.InfillValue[p][k], a = r.InfillLimit[p][k];
        // Without a pull-out action no value was formed: "----" and no sign.
        const bool formed = model::PullOutFormed(v, st_.DesignMethod == 2);
        return std::string(nn) + "     " +
               (formed ? Num(ByMethod(m_, st_, v), 8, dec_) : "    ----") + " " +
               (formed ? MethodSign(v, a) : "  ") + " " + Num(a, 5, dec_) + " *  ";
      };
      if (r.InfillOn[p][0] == 1) Add(row("03", 0));
      Add(r.PointColumnOn[p][1] == 1 && r.InfillOn[p][1] == 1 ? row("04", 1) : kNone);
    }
    if (st_.EccTurnSw == 1)
      for (int p = 0; p < n; ++p) {
        PointTemplate(col1, p);
        if (p == 0) Add("01  転  倒");
        Add("02  " + PointLabel(st_, p, r.PointY[p]));
        Add(EccRow(r, p, 0));
        Add(r.PointColumnOn[p][1] == 1 ? EccRow(r, p, 1) : kNone);
      }
    // Decides where the bearing group gets its /F mark: on the last bearing row, or on the
    // eccentric load's own template when that row follows.
    const bool load_follows = r.EccLoadOn[0] != 0 || (col1 && r.EccLoadOn[1] != 0);
    for (int i = 0; i < rows; ++i) {
      std::string t;
      const bool qg = i >= 1 && r.BearingQgFlag == 1;
      // Row 0 has templates of its own for a wall base without an allowable, that is when qa stays
      // under 0.0001 in the columns shown.
      if (col1)
        t = qg ? "VQZ_MT02.PFM"
               : i != 0 || r.BearingQa[i][0] >= 0.0001 || r.BearingQa[i][1] >= 0.0001 ? "VQZ_MT14.PFM"
                                                                                      : "VQZ_MT16.PFM";
      else
        t = qg ? "VQZ_MT06.PFM" : i == 0 && r.BearingQa[0][0] < 0.0001 ? "VQZ_MT17.PFM" : "VQZ_MT15.PFM";
      Add("$0  " + t + (i == rows - 1 && !load_follows ? " /F" : ""));
      if (i == 0) Add("01  支持力");
      Add("03  " + Pad(r.BearingCaption[i], 16));
      Add("04  " + Pad(r.BearingLevelText[i], 16));
      Bearing(r, i, 0);
      if (r.BearingColumnOn[1] == 1) Bearing(r, i, 1);
    }
    if (ecc_load) {
      Add(col1 ? "$0  VQZ_MT01.PFM /F" : "$0  VQZ_MT05.PFM /F");
      Add("02  " + Pad(r.EccLoadCaption, 16));
      Add(r.EccLoadOn[0] == 0 ? std::string("03      ────────") : EccLoadRow(r, "03", 0));
      if (col1) Add(r.EccLoadOn[1] == 0 ? std::string(kNone) : EccLoadRow(r, "04", 1));
    }
    for (int j = 0; j < kSummaryRows; ++j) {
      if (count[j] == 0) continue;
      Add(std::string(col1 ? "$0  VQZ_MT03.PFM" : "$0  VQZ_MT07.PFM") + (j == 0 ? " /F" : ""));
      if (j == 0) Add("01  直線すべり");
      // The circular heading goes to the first circular row in use: row 1, or row 2 when row 1 is
      // empty.
      if (j == 1 || (j == 2 && count[1] == 0)) Add("01  円形すべり");
      Add("02  " + Pad(r.SlipCaption[j], 12));
      Add(count[j] == 2 ? std::string("03      ────────") : FactorPair("03", "  Fmin=", r.SlipFmin[j][0], r.SlipFa[j][0]));
      if (col1)
        Add(count[j] <= 1 ? std::string(kNone) : FactorPair("04", "  Fmin=", r.SlipFmin[j][1], r.SlipFa[j][1]));
    }
    if (infill) {
      Add("$0  1行.PFM");
      Add("00     * セルラー中詰め抜け出しの検討結果");
    }
    if (behind) {
      Add("$0  1行.PFM");
      Add(std::string("00     ") + kBehindHeelNote);
    }
  }

  // Model and state are held by reference and must outlive the Page; SummaryReportLines meets this
  // by using a temporary within one expression.
  const model::DesignModel& m_;
  const SummaryState& st_;
  int dec_;
  std::string titles_[kSummaryCases];
  std::vector<std::string> lines_;
};

// A file that cannot be opened and one that cannot be committed both come back as false; the
// single WriteLine calls are not checked here.
bool WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  plat::TextWriter out;
  if (!out.Open(file, plat::TextWriter::Mode::AtomicNoSync)) return false;
  for (const std::string& l : lines) out.WriteLine(l);
  return out.Commit();
}

}  // namespace

// Chapter number 7 gives "07MATOM.PDT"; a three-digit number is written in full, since the format
// sets a minimum width.
std::string SummaryPageName(const model::DesignModel& m) {
  char nn[16];
  std::snprintf(nn, sizeof nn, "%02d", static_cast<int>(m.ChapterNumbers[2]));
  return std::string(nn) + "MATOM.PDT";
}

std::vector<std::string> SummaryReportLines(const model::DesignModel& m, const SummaryState& st) {
  return Page(m, st).Lines();
}

// When the table fails, the page has already been written, and a retry writes both again. The
// failed pointer may be null; it receives the name of the file that could not be written and is
// left as it was on success.
bool WriteSummaryReport(const std::filesystem::path& folder, const model::DesignModel& m,
                        const SummaryState& st, std::string* failed) {
  const std::string page = SummaryPageName(m);
  if (!WriteLines(folder / page, SummaryReportLines(m, st))) {
    if (failed) *failed = page;
    return false;
  }
  if (!WriteSummaryCsv(folder, m, st)) {
    if (failed) *failed = kSummaryCsvFile;
    return false;
  }
  return true;
}

bool WriteSummaryCsv(const std::filesystem::path& folder, const model::DesignModel& m,
                     const SummaryState& st) {
  return WriteLines(folder / kSummaryCsvFile, SummaryCsvRows(m, st));
}

}  // namespace results
