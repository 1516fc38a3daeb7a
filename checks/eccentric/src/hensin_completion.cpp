#include "checks_eccentric/hensin_completion.h"

#include <optional>
#include <system_error>

#include "model/fixed_text.h"
#include "model/verdict_codes.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace checks_eccentric {

namespace fs = std::filesystem;

fs::path HensinPageBase(const fs::path& folder, int page_no) {
  return folder / (vb::Format(page_no, "00") + "HENSIN");
}

namespace {

constexpr std::string_view kMarker = "## HSK END  ";

// The result block of one row, each line in UTF-8 without its line end.
std::vector<std::string> ResultBlock(const model::HskRow& r, int method, const std::string& term) {
  static const char* const templates[3] = {"$0  VQZ_HKK4.PFM", "$0  VQZ_HKK5.PFM",
                                           "$0  VQZ_HKK6.PFM"};
  const int t = method == 1 ? 1 : method == 2 ? 2 : 0;
  std::vector<std::string> lines = {templates[t], "00  " + model::funFmtNum(r.BishopF, 6, 3, 0, 0),
                                    "01  " + model::funFmtNum(r.AllowableF, 6, 3, 0, 0)};
  // Under H30 the typed value is action over resistance: it passes when it does not exceed
  // the allowable value. The stored values are compared, not their texts.
  bool ok;
  if (t == 2) {
    ok = r.BishopF <= r.AllowableF;
    lines.push_back(ok ? "02  ≦" : "02  ＞");
  } else {
    ok = r.BishopF >= r.AllowableF;
    lines.push_back(ok ? "02  ≧" : "02  ＜");
  }
  // A load resting on a resultant behind the heel is marked, as on every other page.
  const bool behind = model::ResultantBehindHeel(r.B, r.E);
  lines.push_back(std::string(ok ? "03  OK" : "03  OUT") + (behind ? model::kBehindHeelMark : ""));
  if (t == 2) lines.push_back("10  " + term);
  return lines;
}

}  // namespace

HensinStatus CompleteHensinReport(const fs::path& folder, int page_no, const model::HskTable& table,
                                  const std::string& term) {
  const fs::path base = HensinPageBase(folder, page_no);
  fs::path ppp = base;
  ppp += ".PPP";
  fs::path pdt = base;
  pdt += ".PDT";
  std::optional<std::string> bytes = plat::ReadFileBytes(ppp);
  if (!bytes) return HensinStatus::NoCopy;
  plat::TextWriter out;
  if (!out.Open(pdt, plat::TextWriter::Mode::AtomicNoSync)) return HensinStatus::Failed;
  std::size_t start = 0;
  bool first = true;
  while (start < bytes->size()) {
    std::size_t lf = bytes->find('\n', start);
    std::size_t next = lf == std::string::npos ? bytes->size() : lf + 1;
    const std::string_view line = std::string_view(*bytes).substr(start, next - start);
    start = next;
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (first || text.substr(0, kMarker.size()) != kMarker) {
      out.WriteRaw(line);  // the title and every other line, byte for byte
      first = false;
      continue;
    }
    const std::string_view digits = text.size() > 13 ? text.substr(13, 2) : std::string_view();
    const std::string_view row_digit = text.size() > 15 ? text.substr(15, 1) : std::string_view();
    const int c = static_cast<int>(vb::Val(digits));
    const int v = static_cast<int>(vb::Val(row_digit));
    for (const model::HskRow& r : table.Rows) {
      if (r.CaseNo != c || r.Surcharge != v) continue;
      // A row whose load was not formed has nothing to check an F against.
      if (r.BishopF != 0 && model::HskLoadFormed(r))
        for (const std::string& l : ResultBlock(r, table.Head.Method, term)) out.WriteLine(l);
      break;  // the first row of that case and state
    }
  }
  return out.Commit() ? HensinStatus::Written : HensinStatus::Failed;
}

}  // namespace checks_eccentric
