/*
 * Carries the sliding check's data between files, SlidingRecords and the dialog's text. Case loads
 * come from model::ReadHskTable, the dialog's inputs are read and written as one plain list of
 * values, and the results go out two lines per case. BoxFields fixes the order of the 31 number
 * boxes; the captions, ranges, text checks and the inputs file all use that same index, so moving
 * one entry means changing all of them. A method other than 0 or 1 is handled as the H30 one.
 */
#include "checks_sliding/sliding_files.h"

#include <algorithm>

#include "model/hsk_table.h"
#include "platform/items.h"
#include "platform/number_box.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace sliding {
namespace fs = std::filesystem;

// Clears the loads and results only; header, labels and inputs in the records stay as they are.
void ResetSlidingCases(SlidingRecords& r) {
  r.count = 0;
  r.rows.fill(SlidingCase{});
  r.results.fill(SlidingResult{});
}

// Header and rows are written only after the table was read and its method accepted, so a Damaged
// return leaves the caller's data as it was, while Missing sets count to 0.
SlidingLoadResult ReadSlidingLoads(const fs::path& folder, SlidingRunHeader& header,
                                   SlidingCases& rows, int16_t& count) {
  model::HskTable table;
  const model::HskReadResult read = model::ReadHskTable(folder / model::kHskTableFile, table);
  if (read.Status == model::HskReadStatus::Missing) {
    count = 0;
    return {SlidingLoadStatus::Missing, "計算結果ファイル[VXMHSK.DAT]が開けません"};
  }
  if (read.Status == model::HskReadStatus::Damaged)
    return {SlidingLoadStatus::Damaged, model::HskDamagedMessage(read.Line)};
  // Tested before anything is copied, so a method taken from the table is one of 0, 1 or 2.
  if (table.Head.Method < 0 || table.Head.Method > 2)
    return {SlidingLoadStatus::Damaged, model::HskDamagedMessage(2)};
  header.Method = table.Head.Method;
  header.Reserved = table.Head.Second;
  header.Date = table.Head.Date;
  header.Time = table.Head.Time;
  header.FileName = table.Head.DataName;
  // The size is limited before it is narrowed to int16_t, so a long table cannot wrap; rows beyond
  // kSlidingRows are dropped without a message.
  count = static_cast<int16_t>(std::min<std::size_t>(table.Rows.size(), kSlidingRows));
  for (int i = 0; i < count; ++i) {
    const model::HskRow& h = table.Rows[i];
    // Filled by position, so this order has to follow the member order of SlidingCase.
    rows[i] = {h.CaseNo, h.Surcharge, h.CaseRows, h.V, h.H, h.B, h.BPrime};
  }
  return {};
}

namespace {

// The 31 number boxes in the order of the dialog and of the .SBL file.
template <class Inputs>
auto BoxFields(Inputs& in) {
  // Holds pointers into `in`, which must outlive the array. Being a template, it serves both the
  // const reader and the writer. StartPoint is not a number box and is handled separately by the
  // callers.
  return std::array{
      &in.WallBase,      &in.LandTop,     &in.LandBottom, &in.LandShoulder, &in.LandSlope,
      &in.Phi,           &in.GammaSat,    &in.GammaSub,   &in.Kh,           &in.SeaTop,
      &in.SeaBottom,     &in.SeaShoulder, &in.SeaSlope,   &in.Factor[0],    &in.Factor[1],
      &in.LandBlockB,    &in.LandBlockH,  &in.SeaBlockB,  &in.SeaBlockH,    &in.BlockGammaSat,
      &in.BlockGammaSub, &in.Factor[2],   &in.Factor[3],  &in.GammaR[0],    &in.GammaR[1],
      &in.GammaR[2],     &in.GammaR[3],   &in.GammaS[0],  &in.GammaS[1],    &in.GammaS[2],
      &in.GammaS[3]};
}

}  // namespace

std::array<double, 31> BoxValues(const SlidingInputs& in) {
  const auto fields = BoxFields(in);
  // The array's size is deduced from the list, so a field added or dropped in BoxFields stops the
  // build here.
  static_assert(std::tuple_size_v<decltype(fields)> == 31);
  std::array<double, 31> b{};
  for (int k = 0; k < 31; ++k) b[k] = *fields[k];
  return b;
}

void SetBoxValues(SlidingInputs& in, const std::array<double, 31>& b) {
  const auto fields = BoxFields(in);
  for (int k = 0; k < 31; ++k) *fields[k] = b[k];
}

// Wall base and both mound tops start at the same level, so the step SeaTop - WallBase is 0 at
// first. Members not named here keep the initial values of SlidingInputs.
SlidingInputs SlidingDefaults(double base) {
  SlidingInputs in;
  in.WallBase = base, in.LandTop = base, in.SeaTop = base;
  in.LandSlope = 1.5, in.SeaSlope = 1.5;
  in.Phi = 40.0, in.GammaSat = 20.0, in.GammaSub = 10.0, in.Kh = 0.1;
  in.Factor = {1.2, 1.0, 1.2, 1.2};
  in.GammaR = {1.0, 1.0, 1.0, 1.0};
  in.GammaS = {1.0, 1.0, 1.0, 1.0};
  in.BlockGammaSat = 22.6, in.BlockGammaSub = 12.5;
  in.StartPoint = 0;
  return in;
}

// Reads 15 boxes, the start point, then boxes 15-30. `in` changes only on Read; an ItemError on
// any item gives Damaged and leaves it alone.
SlidingInputsStatus ReadSlidingInputs(const fs::path& file, SlidingInputs& in) {
  plat::TextReader text;
  if (!fs::is_regular_file(file)) return SlidingInputsStatus::Missing;
  // A file that is there but cannot be read as text (not CP932) is damaged, not missing.
  if (!text.Open(file)) return SlidingInputsStatus::Damaged;
  plat::ItemReader items(text);
  // The file's values after the first 16 (boxes 15-30) default to their fallbacks.
  std::array<double, 31> boxes = BoxValues(SlidingDefaults(0));
  int16_t start = 0;
  try {
    for (int k = 0; k < 15; ++k) boxes[k] = items.Dbl();
    // Any number other than 0 counts as 1, so StartPoint is 0 or 1 after a read.
    start = items.Dbl() != 0 ? 1 : 0;
    // The file may end early in this part only: one with 20 values fills boxes 15-18, and boxes
    // 19-30 keep their defaults.
    for (int k = 15; k < 31 && !items.AtEof(); ++k) boxes[k] = items.Dbl();
  } catch (const plat::ItemError&) {
    return SlidingInputsStatus::Damaged;
  }
  SetBoxValues(in, boxes);
  in.StartPoint = start;
  return SlidingInputsStatus::Read;
}

// Mirrors the order of ReadSlidingInputs, with StartPoint as the 16th line; all 31 boxes are
// written, used by the method or not. False means the file could not be opened or committed.
bool WriteSlidingInputs(const fs::path& file, const SlidingInputs& in) {
  plat::TextWriter out;
  if (!out.Open(file, plat::TextWriter::Mode::Atomic)) return false;
  plat::ItemWriter items(out);
  const std::array<double, 31> boxes = BoxValues(in);
  for (int k = 0; k < 15; ++k) items.Dbl(boxes[k]).EndLine();
  items.Int(in.StartPoint).EndLine();
  for (int k = 15; k < 31; ++k) items.Dbl(boxes[k]).EndLine();
  return out.Commit();
}

// The second line of each case depends on the method: F and Fa for method 0, otherwise the ratio
// and 1.0.
bool WriteSlidingResults(const fs::path& file, const SlidingRecords& r) {
  plat::TextWriter out;
  if (!out.Open(file, plat::TextWriter::Mode::AtomicNoSync)) return false;
  plat::ItemWriter items(out);
  const int count = std::clamp<int>(r.count, 0, kSlidingRows);
  for (int i = 0; i < count; ++i) {
    items.Int(r.rows[i].CaseNo).Int(r.rows[i].Surcharge).EndLine();
    items.Dbl(SlidingValue(r.results[i], r.header.Method))
        .Dbl(SlidingAllowable(r.results[i], r.header.Method))
        .EndLine();
  }
  return out.Commit();
}

namespace {

// Indexed by box number. The blanks at 13, 14, 21 and 22 are factor boxes, whose label
// SlidingBoxLabel builds from the situation; boxes from 23 up are all factors, so the table ends
// there.
const char* const kBoxCaptions[23] = {
    "壁体底面高",         "捨石天端高（陸側）",   "捨石下端高（陸側）",   "法肩幅（陸側）",
    "捨石法勾配（陸側）", "捨石 φ",               "捨石 γ （飽和）",      "捨石 γ’（水中）",
    "設計震度",           "捨石天端高（海側）",   "捨石下端高（海側）",   "法肩幅（海側）",
    "捨石法勾配（海側）", "",                     "",                     "根固ブロックB（陸側）",
    "根固ブロックH（陸側）", "根固ブロックB（海側）", "根固ブロックH（海側）", "根固ブロック γ （飽和）",
    "根固ブロック γ’（水中）", "",                 ""};
const char* const kSituations[4] = {"常時", "地震時", "波圧時", "津波時"};

// The situation of a factor box (13, 14, 21-30), -1 for the other boxes.
int FactorSituation(int k) {
  // The four factors sit in two pairs, apart from each other: 13 and 14 give 0 and 1, 21 and 22
  // give 2 and 3. The two later groups of four repeat the situations, so 28 gives (28 - 23) % 4 =
  // 1.
  if (k == 13 || k == 14) return k - 13;
  if (k == 21 || k == 22) return k - 19;
  if (k >= 23 && k <= 30) return (k - 23) % 4;
  return -1;
}

plat::NumberRange BoxRange(int k) {
  switch (k) {
    case 0: case 1: case 2: case 9: case 10: return {-100, 100};  // levels
    case 4: case 12: return {0, 20};                               // slopes 1:n
    case 5: return {0, 90};                                        // φ (0 and 90: later)
    case 6: case 7: case 19: case 20: return {0, 100};             // unit weights
    case 8: return {0, 1};                                         // kh
    // Box 21 is a factor box and gets 0 to 10; box 15 is a size and gets 0 to 100.
    default: return FactorSituation(k) >= 0 ? plat::NumberRange{0, 10} : plat::NumberRange{0, 100};  // sizes
  }
}

}  // namespace

// Only factor boxes depend on the method. A number outside the 31 boxes gives an empty label.
std::string SlidingBoxLabel(int k, int method) {
  const int s = FactorSituation(k);
  if (s < 0) return k >= 0 && k < 23 ? kBoxCaptions[k] : "";
  const std::string situation = std::string("（") + kSituations[s] + "）";
  if (method == 0) return "許容安全率 Fa" + situation;
  if (method == 1) return "部分係数(H19) γR" + situation;
  // Boxes 14, 24 and 28 all belong to situation 1 and differ only by this column: m, γR and γS.
  const char* column = k >= 27 ? "γS" : k >= 23 ? "γR" : "m";
  return std::string("部分係数(H30) ") + column + situation;
}

// Returns the first problem found, boxes before loads. A box problem carries its number; a load
// problem carries -1 with the grid position, where row 0 is the header and Ｖ and Ｈ are columns 2
// and 3. A bad Ｈ in the second case gives row 2, column 3.
std::optional<SlidingTextProblem> CheckSlidingTexts(
    const std::array<std::string, 31>& boxes,
    const std::vector<std::array<std::string, 2>>& loads, const SlidingRecords& r) {
  const int method = r.header.Method == 0 || r.header.Method == 1 ? r.header.Method : 2;
  for (int k = 0; k < 31; ++k) {
    if (k >= 23 && method != 2) continue;  // hidden and unused
    std::string why;
    if (!plat::CheckNumberBox("「" + SlidingBoxLabel(k, method) + "」", boxes[k], BoxRange(k), &why))
      return SlidingTextProblem{k, 0, 0, why};
  }
  // The shorter of typed rows and loaded cases sets the limit, so neither is indexed past its end.
  const int rows = std::min<int>(static_cast<int>(loads.size()), r.count);
  for (int i = 0; i < rows; ++i) {
    const SlidingCase& c = r.rows[i];
    const std::string row = r.labels[std::clamp<int>(c.CaseNo, 0, 15)] + " " +
                            (c.Surcharge == 0 ? "上載なし" : "上載あり");
    for (int j = 0; j < 2; ++j) {
      const std::string what = row + "：" + (j == 0 ? "Ｖ " : "Ｈ ");
      std::string why;
      if (!plat::CheckNumberBox(what, loads[static_cast<std::size_t>(i)][j], {-100000, 100000}, &why))
        return SlidingTextProblem{-1, i + 1, 2 + j, why};
    }
  }
  return std::nullopt;
}

// Takes values in box order: 1 and 2 are top and bottom on the land side, 9 and 10 on the sea
// side. Equal levels count as no layer.
bool MoundLayersThick(const std::array<double, 31>& b) {
  return b[1] - b[2] >= 0.0001 && b[9] - b[10] >= 0.0001;
}

std::string SlidingInputsDamagedMessage(const std::string& file) {
  return file + " が読めません。初期値を表示します。";
}

std::string CannotWriteMessage(const std::string& file) { return file + " が作成できません。"; }

std::array<std::string, kGridCols> SlidingGridHeader(int method, const std::string& ratio_term) {
  const std::string last = method == 0 ? "Ｆ" : method == 1 ? "耐力作用比" : ratio_term;
  return {"", "", "Ｖ", "Ｈ", "Ｂ", "b'", "ΣＷ", "ΣＨ", "α", last};
}

// Builds one tab-separated line per case, in the column order of SlidingGridHeader.
std::vector<SlidingGridRow> SlidingGridRows(const SlidingRecords& r) {
  std::vector<SlidingGridRow> out;
  const int count = std::clamp<int>(r.count, 0, kSlidingRows);
  const auto f3 = [](double v) { return vb::Format(v, "0.000"); };
  // Calculated values of 0 or less print as blanks, while the loads are shown whatever their sign.
  const auto positive = [&](double v) { return v > 0 ? f3(v) : std::string(); };
  for (int i = 0; i < count; ++i) {
    const SlidingCase& c = r.rows[i];
    const SlidingResult& res = r.results[i];
    const double value = SlidingValue(res, r.header.Method);
    SlidingGridRow row;
    row.text = r.labels[std::clamp<int>(c.CaseNo, 0, 15)] + "\t" +
               (c.Surcharge == 0 ? "上載なし" : "上載あり") + "\t" + f3(c.V) + "\t" + f3(c.H) +
               "\t" + f3(c.B) + "\t" + f3(c.BPrime) + "\t" + positive(res.SumW) + "\t" +
               positive(res.SumH) + "\t" + positive(res.AlphaDeg) + "\t" + positive(value);
    // A blank value gets no verdict colour, since a ratio of 0 stands for one that could not be
    // formed.
    if (value > 0) row.value_colour = SlidingVerdict(res, r.header.Method) ? kSatisfied : kFailed;
    out.push_back(row);
  }
  return out;
}

// The captions match the factor names in SlidingBoxLabel: one column for methods 0 and 1, three
// for H30.
SlidingFrameLayout FrameLayout(int method) {
  switch (method) {
    case 0:
      return {"許容安全率", 1875, {"Fa", "", ""}, false};
    case 1:
      return {"部分係数(H19)", 1875, {"γR", "", ""}, false};
    default:
      return {"部分係数(H30)", 3435, {"m", "γR", "γS"}, true};
  }
}

}  // namespace sliding
