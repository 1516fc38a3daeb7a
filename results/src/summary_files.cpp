/*
 * Fills the summary's records, held per case and sub-section, from the calculation results and
 * three side files, and forms the display texts from them. FillSummaryRecords comes first: it
 * resets the records and sets the counts that the readers loop over. The readers then lay the
 * eccentric loads, the sliding factors and the user's values on top. ReadSummarySliding has to run
 * before ReadSummaryUserValues, which looks at SlidingFileRead to decide whether row 0 may be
 * replaced. MarkSummaryEmptyCases needs the column flags, so it belongs after the loads are read.
 */
#include "results/summary_files.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "item_file.h"
#include "model/hsk_table.h"
#include "model/verdict_codes.h"
#include "platform/items.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace results {
namespace {

namespace fs = std::filesystem;

// Used in two ways: a load factor must exceed it to count as present, and two values closer than
// this compare as equal.
constexpr double kTolerance = 0.0001;
constexpr const char* kNotComputed = "----";
constexpr const char* kSlidingFile = "VXMSBL.DAT";
// One heading line, two number lines and then the captions from offset 3. WriteSummaryUserValues
// has to produce the same number of lines per block, or each later block would be read from the
// wrong place.
constexpr int kBlockLines = 13;

std::string DamagedSideFile(const std::string& name, int line) {
  return name + " の " + std::to_string(line) + " 行目が読めません。";
}

std::string LevelText(double level) { return " (" + vb::Format(level, "0.000") + "m)"; }

// The three sets of a check point: the safety factors, then the set of the design
// method (H30 replacing H19; always the last under the road/river standard).
void FillPoint(const PointResult& p, const SummaryState& st, SummaryCaseRecord& r, int j) {
  const bool road = st.StandardCode >= 2;
  for (int k = 0; k < 2; ++k) {
    // The result arrays hold pairs of columns: 0 and 1 are the safety factors, 2 and 3 the H19
    // set, 4 and 5 the H30 set. Method 2 with k = 1 therefore reads index 5.
    const int pf = road || st.DesignMethod == 2 ? 4 + k : 2 + k;
    r.SfSlideValue[j][k] = p.Sliding[k];
    r.SfSlideLimit[j][k] = p.SlidingLimit[k];
    r.SfOverturnValue[j][k] = p.Overturning[k];
    r.SfOverturnLimit[j][k] = p.OverturningLimit[k];
    r.PfSlideValue[j][k] = p.Sliding[pf];
    r.PfSlideLimit[j][k] = p.SlidingLimit[pf];
    r.PfOverturnValue[j][k] = p.Overturning[pf];
    r.PfOverturnLimit[j][k] = p.OverturningLimit[pf];
    if (road) {
      // No codes in the file: a plain comparison for the sliding factor; overturning
      // is judged by its values where it is shown.
      r.SfSlideVerdict[j][k] = r.SfSlideValue[j][k] >= r.SfSlideLimit[j][k] ? 0 : 1;
      r.SfOverturnVerdict[j][k] = r.PfSlideVerdict[j][k] = r.PfOverturnVerdict[j][k] = 0;
    } else {
      r.SfSlideVerdict[j][k] = p.SlidingMark[k];
      r.SfOverturnVerdict[j][k] = p.OverturningMark[k];
      r.PfSlideVerdict[j][k] = p.SlidingMark[pf];
      r.PfOverturnVerdict[j][k] = p.OverturningMark[pf];
    }
    // Method 0 shows the safety factors and the other methods the second set. This copies from the
    // fields filled above, so it has to stay after them.
    const bool sf = st.DesignMethod == 0;
    r.SlideValue[j][k] = sf ? r.SfSlideValue[j][k] : r.PfSlideValue[j][k];
    r.SlideLimit[j][k] = sf ? r.SfSlideLimit[j][k] : r.PfSlideLimit[j][k];
    r.SlideVerdict[j][k] = sf ? r.SfSlideVerdict[j][k] : r.PfSlideVerdict[j][k];
    r.OverturnValue[j][k] = sf ? r.SfOverturnValue[j][k] : r.PfOverturnValue[j][k];
    r.OverturnLimit[j][k] = sf ? r.SfOverturnLimit[j][k] : r.PfOverturnLimit[j][k];
    r.OverturnVerdict[j][k] = sf ? r.SfOverturnVerdict[j][k] : r.PfOverturnVerdict[j][k];
    r.EccValue[j][k] = p.Eccentricity[k];
    r.EccLimit[j][k] = p.EccentricityLimitValue[k];
    r.EccVerdict[j][k] = static_cast<int16_t>(p.EccentricityMark[k]);  // whole, 16-bit by the reader
    r.EccLimitKind[j][k] = p.EccentricityLimitSwitch[k];
  }
}

// The test below looks at the wall base reaction in row 0, so BearingP1[0] must already be in the
// record when a ground row is set. The caption and level are shared by both columns, while the
// numbers are kept per column.
void SetBearingRow(SummaryCaseRecord& r, int row, int k, const GroundGroup& g, const char* caption) {
  r.BearingQa[row][k] = g.Allowable;
  r.BearingP1[row][k] = g.P1;
  r.BearingP2[row][k] = g.P2;
  r.BearingWidth[row][k] = g.Width;
  r.BearingCaption[row] = caption;
  // A section not checked (its variant's reaction not formed) has no face level of its
  // own; the other column's, read after it, stands when it has one.
  if (SummaryReactionComputed(r, k)) {
    r.BearingLevel[row] = g.Level;
    r.BearingLevelText[row] = LevelText(g.Level);
  } else if (k == 0) {
    r.BearingLevel[row] = 0;
    r.BearingLevelText[row] = " (----)";
  }
}

// The ground line of section d, column k, into bearing rows 1 and 2.
void FillGround(const BearingSection& b, int k, SummaryCaseRecord& r) {
  // Types 1 and 3 have two layers, sand above clay or above improved ground, and so fill row 2 as
  // well; type 3 gives three rows counting the wall base. Type 5 takes the rock group in place of
  // the sandy one.
  const int t = b.SectionType;
  const GroundGroup& a = t == 5 ? b.Rock : b.Sandy;
  if (t == 0 || t == 1 || t == 3) SetBearingRow(r, 1, k, a, "砂 質 土 面");
  else if (t == 2) SetBearingRow(r, 1, k, b.Clayey, "粘 性 土 面");
  else if (t == 4) SetBearingRow(r, 1, k, b.Improved, "改良地盤面 ");
  else if (t == 5) SetBearingRow(r, 1, k, a, "岩盤面 ");
  if (t == 1) {
    SetBearingRow(r, 2, k, b.Clayey, "粘 性 土 面");
  } else if (t == 3) {
    SetBearingRow(r, 2, k, b.Improved, "改良地盤面 ");
  } else {
    r.BearingP1[2][k] = r.BearingP2[2][k] = r.BearingQa[2][k] = r.BearingWidth[2][k] = 0;
    r.BearingCaption[2].clear();
  }
  r.BearingRowCount = t == 1 || t == 3 ? 3 : 2;
  // The row count and this flag are held once per record, so when both columns are filled the
  // values from column 1, which is done last, stand.
  r.BearingQgFlag = b.SectionCode;
}

// A number line of VXMMTM.DAT: exactly six number items.
std::optional<std::array<double, 6>> SixNumbers(const std::string& line) {
  const std::optional<std::vector<double>> items = plat::LineNumbers(line);
  // The six numbers are read as pairs of factor and allowable value, one pair per slip row. Any
  // other count is refused, because the caller indexes the array by fixed positions.
  if (!items || items->size() != 6) return std::nullopt;
  std::array<double, 6> v{};
  std::copy(items->begin(), items->end(), v.begin());
  return v;
}

// One line of the sliding file: case c, surcharge column k, factor f and allowable value fa. Lines
// are gathered first and applied after the whole file has been read, so a damaged file leaves the
// records as they were.
struct SlidingLine {
  int16_t c = 0, k = 0;
  double f = 0, fa = 0;
};

}  // namespace

void FillSummaryRecords(const DisplayResults& d, SummaryState& st) {
  const ResultHeader& h = d.Header;
  st.PointCount = std::clamp<int16_t>(h.PointCount, 0, kSummaryPoints);
  st.SectionCount = std::clamp<int16_t>(h.SectionCount, 0, kSummaryTabsB);
  // At least one sub-section is kept even without ground sections, so that each case still has a
  // record to show.
  st.SubSectionCount = st.SectionCount != 0 ? st.SectionCount : 1;
  st.StandardCode = h.StandardCode;
  st.WallSurchargeSw = {h.TwoRow[0], h.TwoRow[1], 0};
  st.DesignMethod = h.DesignMethod;
  st.TurnCheckKind = h.OverturningByD;
  st.EccTurnSw = h.EccentricityCheck;
  st.DataTitle = h.DataTitle;
  // Values taken earlier from the side files are lost here, so the readers have to run again after
  // every call.
  st.Records = SummaryRecords{};
  const int n = st.PointCount, subs = st.SubSectionCount;
  // The case count comes from the state as the caller left it; the header does not set it.
  const int cases = std::clamp<int>(st.CaseCount, 0, kSummaryCases);
  // Bounds the index into the pull-out arrays, which hold two columns per method: method 1 with k
  // = 1 reads entry 3.
  const int method = std::clamp<int>(st.DesignMethod, 0, 2);
  for (int c = 0; c < cases; ++c) {
    // An absent case keeps its freshly reset record.
    if (d.Cases[c].Present != 1) continue;
    SummaryCaseRecord& r = st.Records[c][0];
    r.CaseNo = {static_cast<int16_t>(c), static_cast<int16_t>(c)};
    for (int j = 0; j < n; ++j) {
      const PointResult& p = d.Points[c][j];
      r.PointX[j] = p.X;
      r.PointY[j] = p.Y;
      // Column 0 is on for each point of a present case; a variant count of 1 means there is no
      // separate result with the surcharge, so column 1 stays off.
      r.PointColumnOn[j] = {1, static_cast<int16_t>(p.VariantCount == 1 ? 0 : 1)};
      FillPoint(p, st, r, j);
      if (d.Cases[c].InfillPresent == 1)
        for (int k = 0; k < 2; ++k) {
          r.InfillOn[j][k] = p.InfillFlags[k];
          r.InfillValue[j][k] = p.PullOut[k + 2 * method];
          r.InfillLimit[j][k] = p.PullOutLimit[k + 2 * method];
        }
    }
    const WallBaseReaction& w = d.Reactions[c];
    r.BearingColumnOn = {1, static_cast<int16_t>(w.VariantCount == 1 ? 0 : 1), 0};
    r.BearingLevel[0] = w.Level[1];  // both lines carry it: the last one read stands
    for (int k = 0; k < 2; ++k) {
      r.BearingP1[0][k] = w.P1[k];
      r.BearingP2[0][k] = w.P2[k];
      r.BearingQa[0][k] = w.AllowableToePressure[k];
      r.BearingWidth[0][k] = w.Width[k];
    }
    r.BearingCaption[0] = "壁 体 底 面";
    r.BearingLevelText[0] = LevelText(r.BearingLevel[0]);
    r.BearingRowCount = 1;
    // Everything but the ground rows is the same in every sub-section; the two sets
    // stay with sub-section 0.
    SummaryCaseRecord shared = r;
    for (auto* set : {&shared.SfSlideValue, &shared.SfSlideLimit, &shared.SfOverturnValue,
                      &shared.SfOverturnLimit, &shared.PfSlideValue, &shared.PfSlideLimit,
                      &shared.PfOverturnValue, &shared.PfOverturnLimit})
      *set = {};
    for (auto* set : {&shared.SfSlideVerdict, &shared.SfOverturnVerdict, &shared.PfSlideVerdict,
                      &shared.PfOverturnVerdict})
      *set = {};
    // The copies are made before the ground rows are filled, so each sub-section gets the rows of
    // its own section and none from sub-section 0.
    for (int s = 1; s < subs; ++s) st.Records[c][s] = shared;
    // This loop uses SectionCount and not SubSectionCount: without sections there is one record
    // per case but no ground line, and the row count stays at 1.
    for (int sec = 0; sec < st.SectionCount; ++sec)
      for (int k = 0; k < 2; ++k)
        if (k == 0 || r.BearingColumnOn[1] == 1) FillGround(d.Sections[c][sec][k], k, st.Records[c][sec]);
  }
}

SummaryRead ReadSummaryEccentricLoads(const fs::path& folder, SummaryState& st) {
  model::HskTable t;
  const model::HskReadResult res = model::ReadHskTable(folder / model::kHskTableFile, t);
  if (res.Status != model::HskReadStatus::Ok) {
    // On failure the records are left untouched; only ReadOk changes, and the caller gets the
    // message to show.
    st.ReadOk = false;
    if (res.Status == model::HskReadStatus::Missing) return {SummaryReadStatus::Missing, kHskMissingMessage};
    return {SummaryReadStatus::Damaged, model::HskDamagedMessage(res.Line)};
  }
  st.CalcDate = t.Head.Date;
  st.CalcTime = t.Head.Time;
  const int subs = std::clamp<int>(st.SubSectionCount, 1, kSummarySubSections);
  for (const model::HskRow& row : t.Rows) {
    // The table's reader keeps cases 0-15 and rows 0/1 only.
    const int c = row.CaseNo, k = row.Surcharge;
    SummaryCaseRecord& r = st.Records[c][0];
    r.EccLoadFa[k] = row.AllowableF;
    // The Bishop factor has priority and the Fishing one is used when Bishop's is not above the
    // tolerance: 0 and 1.35 show 1.35. If neither is above it, the allowable value set just before
    // is cleared too and the column is switched off.
    if (row.BishopF > kTolerance) {
      r.EccLoadF[k] = row.BishopF;
      r.EccLoadOn[k] = 1;
    } else if (row.FishingF > kTolerance) {
      r.EccLoadF[k] = row.FishingF;
      r.EccLoadOn[k] = 1;
    } else {
      r.EccLoadFa[k] = r.EccLoadF[k] = 0;
      r.EccLoadOn[k] = 0;
    }
    r.EccLoadCaption = "偏心傾斜荷重";
    r.BehindHeel[k] = ResultantBehindHeel(row.B, row.E) ? 1 : 0;
    // The loads do not depend on the ground section, so the values of sub-section 0 are repeated
    // in the others.
    for (int s = 1; s < subs; ++s) {
      SummaryCaseRecord& o = st.Records[c][s];
      o.EccLoadFa[k] = r.EccLoadFa[k];
      o.EccLoadF[k] = r.EccLoadF[k];
      o.EccLoadOn[k] = r.EccLoadOn[k];
      o.EccLoadCaption = r.EccLoadCaption;
      o.BehindHeel[k] = r.BehindHeel[k];
    }
  }
  st.ReadOk = true;
  return {};
}

SummaryRead ReadSummarySliding(const fs::path& folder, SummaryState& st) {
  // Cleared before reading, so that a flag left from an earlier folder cannot hold back the user's
  // row 0 values if this read fails.
  st.SlidingFileRead = 0;
  std::vector<SlidingLine> rows;
  const ReadOutcome o = ReadItemFile(folder, kSlidingFile, rows, [](plat::ItemReader& r, std::vector<SlidingLine>& v) {
    while (!r.AtEof()) {
      SlidingLine l;
      l.c = r.Int();
      // Case and column are used as array indexes once the file is read, so both are checked here,
      // where the reader still knows the line.
      Check(l.c >= 0 && l.c < kSummaryCases, "case out of 0 to 15", r);
      l.k = r.Int();
      Check(l.k == 0 || l.k == 1, "surcharge row other than 0 or 1", r);
      l.f = r.Dbl();
      l.fa = r.Dbl();
      v.push_back(l);
    }
  });
  if (o.status == ReadStatus::Missing) return {SummaryReadStatus::Missing, {}};
  if (o.status == ReadStatus::Damaged)
    return {SummaryReadStatus::Damaged, DamagedSideFile(kSlidingFile, std::max(o.line, 1))};
  const int subs = std::clamp<int>(st.SubSectionCount, 1, kSummarySubSections);
  // A later line for the same case and column replaces an earlier one. The sliding factor belongs
  // to row 0 and is the same in each sub-section.
  for (const SlidingLine& l : rows)
    for (int s = 0; s < subs; ++s) {
      st.Records[l.c][s].SlipFmin[0][l.k] = l.f;
      st.Records[l.c][s].SlipFa[0][l.k] = l.fa;
    }
  st.ReadOk = true;
  st.SlidingFileRead = 1;
  return {};
}

SummaryRead ReadSummaryUserValues(const fs::path& folder, SummaryState& st) {
  const fs::path file = folder / kSummaryUserFile;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return {SummaryReadStatus::Missing, {}};
  const std::optional<std::vector<std::string>> lines = plat::ReadAllLines(file);
  if (!lines) return {SummaryReadStatus::Damaged, DamagedSideFile(kSummaryUserFile, 1)};
  const int subs = std::clamp<int>(st.SubSectionCount, 1, kSummarySubSections);
  SummaryRecords read = st.Records;  // applied only when every block reads
  std::size_t at = 0;
  for (int c = 0; c < kSummaryCases; ++c)
    for (int s = 0; s < subs; ++s) {
      if (lines->size() < at + kBlockLines)
        return {SummaryReadStatus::Damaged,
                DamagedSideFile(kSummaryUserFile, static_cast<int>(lines->size()) + 1)};
      SummaryCaseRecord& r = read[c][s];
      for (int k = 0; k < 2; ++k) {
        const auto v = SixNumbers((*lines)[at + 1 + k]);
        if (!v) return {SummaryReadStatus::Damaged, DamagedSideFile(kSummaryUserFile, static_cast<int>(at + 2 + k))};
        for (int row = 0; row < kSummaryRows; ++row) {
          if (row == 0 && st.SlidingFileRead == 1) continue;  // VXMSBL.DAT's values stand
          r.SlipFmin[row][k] = (*v)[2 * row];
          r.SlipFa[row][k] = (*v)[2 * row + 1];
        }
      }
      const auto captions = SummaryCaptions(r);
      // SummaryCaptions gives pointers to the record's own strings, so assigning through them
      // fills the working copy.
      for (std::size_t i = 0; i < captions.size(); ++i) *captions[i] = vb::TrimBlanks((*lines)[at + 3 + i]);
      at += kBlockLines;
    }
  st.Records = read;
  return {};
}

bool WriteSummaryUserValues(const fs::path& folder, const SummaryState& st, std::string* message) {
  const fs::path file = folder / kSummaryUserFile;
  plat::TextWriter out;
  // Success is known only after Commit, so a failed open and a failed commit end in the same
  // message. The message pointer may be null.
  bool ok = out.Open(file, plat::TextWriter::Mode::Atomic);
  if (ok) {
    plat::ItemWriter items(out);
    const int subs = std::clamp<int>(st.SubSectionCount, 1, kSummarySubSections);
    for (int c = 0; c < kSummaryCases; ++c)
      for (int s = 0; s < subs; ++s) {
        const SummaryCaseRecord& r = st.Records[c][s];
        // The heading for case 3, sub-section 1 reads "3,B断面". The order of lines from here on
        // must match what ReadSummaryUserValues expects.
        items.TextLine(std::to_string(c) + "," + static_cast<char>('A' + s) + "断面");
        for (int k = 0; k < 2; ++k) {
          for (int row = 0; row < kSummaryRows; ++row) items.Dbl(r.SlipFmin[row][k]).Dbl(r.SlipFa[row][k]);
          items.EndLine();
        }
        for (const std::string* caption : SummaryCaptions(r)) items.TextLine(*caption);
      }
    ok = out.Commit();
  }
  if (!ok && message) *message = std::string(kSummaryUserFile) + " が作成できません。";
  return ok;
}

bool SummaryUserValuesTyped(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_regular_file(folder / kSummaryUserFile, ec)) return false;
  // The records as the window fills them before its own file, then with it.
  auto results = std::make_unique<DisplayResults>();
  if (ReadDisplayResults(folder, *results).status != ReadStatus::Read) return false;
  auto shown = std::make_unique<SummaryState>();
  FillSummaryRecords(*results, *shown);
  if (ReadSummaryEccentricLoads(folder, *shown).status != SummaryReadStatus::Read) return false;
  // The result is ignored because the sliding file may be absent. When it was read, row 0 is equal
  // in both states and so cannot count as typed.
  ReadSummarySliding(folder, *shown);
  // Copied only after the other sources are in, so that any difference found below comes from the
  // user file.
  auto with_file = std::make_unique<SummaryState>(*shown);
  if (ReadSummaryUserValues(folder, *with_file).status != SummaryReadStatus::Read) return false;
  const int subs = std::clamp<int>(shown->SubSectionCount, 1, kSummarySubSections);
  for (int c = 0; c < kSummaryCases; ++c)
    for (int s = 0; s < subs; ++s) {
      SummaryCaseRecord& a = shown->Records[c][s];
      SummaryCaseRecord& b = with_file->Records[c][s];
      if (a.SlipFmin != b.SlipFmin || a.SlipFa != b.SlipFa) return true;
      const auto before = SummaryCaptions(a), after = SummaryCaptions(b);
      // The file keeps a caption without its padding blanks.
      for (std::size_t i = 0; i < before.size(); ++i)
        if (vb::TrimBlanks(*before[i]) != vb::TrimBlanks(*after[i])) return true;
    }
  return false;
}

void MarkSummaryEmptyCases(SummaryState& st) {
  const int subs = std::clamp<int>(st.SubSectionCount, 1, kSummarySubSections);
  const int n = std::clamp<int>(st.PointCount, 0, kSummaryPoints);
  for (int c = 0; c < kSummaryCases; ++c)
    for (int s = 0; s < subs; ++s) {
      SummaryCaseRecord& r = st.Records[c][s];
      // Reads flags set by FillSummaryRecords and ReadSummaryEccentricLoads. A single one in
      // column 1 keeps the column; otherwise its case number becomes -1 and the CSV rows leave the
      // column out.
      bool any = r.BearingColumnOn[1] == 1 || r.EccLoadOn[1] == 1;
      for (int j = 0; j < n && !any; ++j) any = r.PointColumnOn[j][1] == 1;
      if (!any) r.CaseNo[1] = -1;
    }
}

std::string GetCompareSign(double a, double b) {
  // Against 1.2, a value of 1.20004 gives "=" and 1.2002 gives ">".
  if (std::fabs(a - b) >= kTolerance) return a > b ? ">" : "<";
  return "=";
}

// A negative number brings its own minus sign from the formatting; zero gets a plus.
std::string GetSignPrefix(double v) { return v >= 0 ? "+" : ""; }

std::string CheckSlipValue(const std::string& text) {
  double v = vb::Val(text);
  // A value out of range becomes 0 and is not moved to the nearest bound, so "-1" ends as "0.000".
  if (v < 0 || v > kSlipValueMax) v = 0;
  return vb::Format(v, "#0.000");
}

std::string SummaryNumber(double v) { return vb::Format(v, "0.000"); }

std::string SummaryPointLabel(const SummaryState& st, int j, double level) {
  // With notation 0, point 1 at level -2.5 reads "b点(-2.500m)"; otherwise the prefix and the
  // number 2 stand before the bracket.
  std::string s = st.PointNotation != 0 ? st.PointPrefix + std::to_string(j + 1) + "("
                                        : std::string(1, static_cast<char>('a' + j)) + "点(";
  return s + GetSignPrefix(level) + SummaryNumber(level) + "m)";
}

// The signs are assigned as characters: assigning these one-byte literals makes g++ 12
// report a false -Wrestrict.
CheckTexts VerdictTexts(int code, double value, double limit, int method) {
  CheckTexts t;
  if (model::VerdictFailsByResistance(code)) {
    // No relation to the limit to print: the check fails, and why.
    t.value = model::VerdictValueFormed(code) ? SummaryNumber(value) : "----";
    t.sign.assign(1, ' ');
    t.limit = ResistanceOutText(code);
    return t;
  }
  if (code <= 1) {
    const bool met = code == 0;
    t.value = SummaryNumber(value);
    // Method 2 turns the direction round: a check that is met prints '<' there and '>' under the
    // other methods. The sign comes from the code, so it can differ from what the rounded numbers
    // suggest.
    t.sign.assign(1, met != (method == 2) ? '>' : '<');
  } else {
    t.value = "----";
    t.sign.assign(1, ' ');
  }
  t.limit = SummaryNumber(limit);
  return t;
}

PointRowTexts SummaryPointRow(const SummaryState& st, const SummaryCaseRecord& r, int j,
                              const LimitChoices& lim) {
  PointRowTexts row;
  // A point outside the count gives an empty row instead of reading past the arrays.
  if (j < 0 || j >= st.PointCount || j >= kSummaryPoints) return row;
  row.label = SummaryPointLabel(st, j, r.PointY[j]);
  for (int k = 0; k < 2; ++k) {
    if (k == 1 && r.PointColumnOn[j][1] != 1) break;
    row.slide[k] = VerdictTexts(r.SlideVerdict[j][k], r.SlideValue[j][k], r.SlideLimit[j][k], st.DesignMethod);
    if (st.StandardCode < 2) {
      row.turn[k] = VerdictTexts(r.OverturnVerdict[j][k], r.OverturnValue[j][k], r.OverturnLimit[j][k],
                                 st.DesignMethod);
    } else {
      const bool by_d = st.TurnCheckKind != 0;
      const int s = std::max<int>(r.CaseNo[k], 0) % 4;
      const int choice = by_d ? lim.dist[s] : lim.ecc[s];
      CheckTexts& t = row.turn[k];
      t.value = (by_d ? "d=" : "|e|=") + SummaryNumber(r.OverturnValue[j][k]);
      t.limit = (choice == 1 ? "B/3=" : by_d ? "B/2=" : "B/6=") + SummaryNumber(r.OverturnLimit[j][k]);
      // Here the values are compared directly, with the limit taken without its sign, so "=" can
      // appear, unlike in the eccentricity texts below.
      t.sign = GetCompareSign(r.OverturnValue[j][k], std::fabs(r.OverturnLimit[j][k]));
    }
    CheckTexts& e = row.ecc[k];
    const int code = r.EccVerdict[j][k];
    // Code 2: the engine made no check (no normal force or moment).
    e.value = code == 2 ? "----" : "|e|=" + SummaryNumber(std::fabs(r.EccValue[j][k]));
    e.sign.assign(1, code == 2 ? ' ' : code != 0 ? '>' : '<');
    e.limit = (r.EccLimitKind[j][k] != 0 ? "B/3=" : "B/6=") + SummaryNumber(r.EccLimit[j][k]);
  }
  return row;
}

bool SummaryReactionComputed(const SummaryCaseRecord& r, int k) {
  // The wall base value in row 0 decides for the whole column, ground rows included. The range
  // test on k comes first and protects the index.
  return k >= 0 && k < 2 && ReactionComputed(r.BearingP1[0][k]);
}

bool SummaryReactionBehindHeel(const SummaryCaseRecord& r, int k) {
  return SummaryReactionComputed(r, k) && r.BehindHeel[k] == 1;
}

bool SummaryBehindHeelNoted(const SummaryCaseRecord& r) {
  // Column 1 counts only while it is shown, so the note does not appear for a mark that is nowhere
  // on the page.
  return SummaryReactionBehindHeel(r, 0) ||
         (r.BearingColumnOn[1] == 1 && SummaryReactionBehindHeel(r, 1));
}

BearingCellTexts SummaryBearingCell(const SummaryCaseRecord& r, int i, int k) {
  BearingCellTexts t;
  t.single = r.BearingQgFlag == 1 && i > 0;
  // For the wall base an allowable pressure below 0.0001 counts as not given; ground rows have
  // theirs marked as shown regardless.
  t.allowable_shown = i != 0 || r.BearingQa[0][k] >= kTolerance;
  if (!SummaryReactionComputed(r, k)) {
    // Nothing was computed to compare: no values, no sign; the wall base keeps its
    // allowable toe pressure, which is an input.
    t.p1 = kNotComputed;
    if (!t.single) {
      t.p2 = kNotComputed;
      t.width = std::string("b=") + kNotComputed;
    }
    t.qa = i == 0 ? SummaryNumber(r.BearingQa[i][k]) : kNotComputed;
    t.sign.assign(1, ' ');
    return t;
  }
  t.p1 = SummaryNumber(r.BearingP1[i][k]);
  if (!t.single) {
    t.p2 = SummaryNumber(r.BearingP2[i][k]);
    t.width = "b=" + SummaryNumber(r.BearingWidth[i][k]);
  }
  t.qa = SummaryNumber(r.BearingQa[i][k]);
  // Only P1 is compared with the allowable value, P2 being for information; values within 0.0001
  // of each other give "=".
  t.sign = GetCompareSign(r.BearingP1[i][k], r.BearingQa[i][k]);
  t.behind_heel = SummaryReactionBehindHeel(r, k);
  return t;
}

}  // namespace results
