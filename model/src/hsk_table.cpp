// VXMHSK.DAT: reading the engine's form and the rewrite, and the rewrite itself.
#include "model/hsk_table.h"

#include <cmath>
#include <optional>

#include "model/hand_back_text.h"
#include "platform/items.h"
#include "platform/textfile.h"

namespace model {

namespace fs = std::filesystem;

namespace {

bool IsWhole(double v) { return std::floor(v) == v; }

// Line 2: eight integers and the quoted name.
bool ParseHead(const std::string& line, HskTableHead& head) {
  plat::TextReader text;
  if (line.empty() || !text.OpenBytes(line)) return false;
  plat::ItemReader in(text);
  try {
    std::array<int16_t, 8> v{};
    for (int16_t& x : v) x = in.Int();
    head.Method = v[0];
    head.Second = v[1];
    head.Date = {v[2], v[3], v[4]};
    head.Time = {v[5], v[6], v[7]};
    // Unquoted, the name could hold a double quote that the rewrite cannot write back;
    // quoted, a quote of the title stands full-width (the user's spelling is given back).
    head.DataName = UserTextOfItem(in.QuotedStr());
  } catch (const plat::ItemError&) {
    return false;
  }
  return in.AtEof();
}

bool ParseRow(const std::string& line, HskRow& row) {
  // Items never run on into the next line: each row has a line of its own.
  const std::optional<std::vector<double>> items = plat::LineNumbers(line);
  if (!items || items->size() != static_cast<std::size_t>(kHskRowItems)) return false;
  const std::vector<double>& v = *items;
  // Case number and surcharge flag index the dialogs' tables: anything else is damage.
  if (!IsWhole(v[0]) || v[0] < 0 || v[0] > 15) return false;
  if (v[1] != 0 && v[1] != 1) return false;
  if (!IsWhole(v[2]) || std::fabs(v[2]) > 32767) return false;
  if (!IsWhole(v[20]) || std::fabs(v[20]) > 32767) return false;
  // A Bishop F that its field cannot hold would reach the grid, the page and the summary.
  if (!HskBishopFFits(v[12])) return false;
  row.CaseNo = static_cast<int16_t>(v[0]);
  row.Surcharge = static_cast<int16_t>(v[1]);
  row.CaseRows = static_cast<int16_t>(v[2]);
  row.V = v[3];
  row.H = v[4];
  row.B = v[5];
  row.BPrime = v[6];
  row.X = v[7];
  row.E = v[8];
  row.P1 = v[9];
  row.P2 = v[10];
  row.AllowableF = v[11];
  row.BishopF = v[12];
  row.N = v[13];
  row.FishingF = v[14];
  row.Phi = v[15];
  row.I = v[16];
  row.Q = v[17];
  row.HDesign = v[18];
  row.TwoBPrime = v[19];
  row.Reversed = static_cast<int16_t>(v[20]);
  row.VMean = v[21];
  row.HMean = v[22];
  return true;
}

bool IsBlankLine(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

HskReadResult ReadHskTable(const fs::path& file, HskTable& table) {
  std::optional<std::string> bytes = plat::ReadFileBytes(file);
  if (!bytes) return {HskReadStatus::Missing, 0};
  // Split into CP932 lines without converting: each line is parsed on its own.
  std::vector<std::string> lines;
  for (std::string_view line : plat::SplitCp932Lines(*bytes)) lines.emplace_back(line);
  if (lines.empty()) return {HskReadStatus::Damaged, 1};
  HskTable read;
  if (lines.size() < 2 || !ParseHead(lines[1], read.Head)) return {HskReadStatus::Damaged, 2};
  for (std::size_t k = 2; k < lines.size(); ++k) {
    if (IsBlankLine(lines[k])) continue;
    const int line_no = static_cast<int>(k) + 1;
    HskRow row;
    if (static_cast<int>(read.Rows.size()) == kHskMaxRows || !ParseRow(lines[k], row))
      return {HskReadStatus::Damaged, line_no};
    read.Rows.push_back(row);
  }
  table = std::move(read);
  return {HskReadStatus::Ok, 0};
}

std::string HskMissingMessage() { return "--- ERROR ---計算結果ファイル[VXMHSK.DAT]が開けません!"; }

std::string HskDamagedMessage(int line) {
  return "VXMHSK.DAT の " + std::to_string(line) + " 行目が読めません。";
}

bool SaveHskTable(const fs::path& file, const HskTable& table, std::string* error) {
  plat::TextWriter out;
  if (!out.Open(file, plat::TextWriter::Mode::Atomic)) {
    if (error) *error = out.Error();
    return false;
  }
  plat::ItemWriter w(out);
  for (const char* name : {"PtNo", "TpJ", "JcalSw", "V", "H", "B", "b'", "x", "e", "p1", "p2",
                           "許容F", "結果F-Bishop", "N", "結果F漁港", "φ", "i", "q", "H", "2b'"})
    w.Str(name);
  w.EndLine();
  const HskTableHead& h = table.Head;
  w.Int(h.Method).Int(h.Second);
  for (int16_t x : h.Date) w.Int(x);
  for (int16_t x : h.Time) w.Int(x);
  w.Str(ItemOfUserText(h.DataName)).EndLine();
  for (const HskRow& r : table.Rows) {
    w.Int(r.CaseNo).Int(r.Surcharge).Int(r.CaseRows);
    for (double x : {r.V, r.H, r.B, r.BPrime, r.X, r.E, r.P1, r.P2, r.AllowableF, r.BishopF, r.N,
                     r.FishingF, r.Phi, r.I, r.Q, r.HDesign, r.TwoBPrime})
      w.Dbl(x);
    w.Int(r.Reversed).Dbl(r.VMean).Dbl(r.HMean).EndLine();
  }
  if (!out.Commit()) {
    if (error) *error = out.Error();
    return false;
  }
  return true;
}

}  // namespace model
