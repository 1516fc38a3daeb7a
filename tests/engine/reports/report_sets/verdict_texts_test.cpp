// What the report set says of checks that were not made or that rest on a reaction the
// closing box warns of, over the data sets of whole runs (their H30 variants too) and the
// variants a user can choose beside them:
// - the completed eccentric-load page (F typed on every row that takes one): no verdict
//   for a row whose load was not formed, and a verdict on a load resting on a resultant
//   behind the heel marked "※", no other;
// - the passive-resistance page and 受働土圧抵抗.CSV: no factor over a ΣH or ΣMH of zero or
//   less;
// - the CSV tables: no 0 under a factor, a product or a width that was not computed (an
//   H30 run makes no safety-factor check);
// - 12KEKA's result rows: their printed terms give the ratios beside them, and they keep
//   to their cell;
// - one θ per case and variant: 12KEKA, 12KEKB and the bearing drawings print the θ the
//   spread used, as 各ケースの支持力.CSV does;
// - 12KEKB's bearing rows of each variant read as 12KEKA's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "checks_eccentric/hensin_completion.h"
#include "checks_eccentric/hsk_bishop.h"
#include "model/hsk_table.h"
#include "model/testing/data_sets.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"
#include "test_support/report_runs.h"
#include "test_support/scratch.h"
#include "viewer_core/layout.h"

namespace {

namespace fs = std::filesystem;

const char* const kBehindHeel = "偏心位置が底面幅より後に位置する結果となりました。";
const char* const kNoLoad = "載荷重を算定できません";

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string c; std::getline(in, c, ',');) cells.push_back(c);
  if (!line.empty() && line.back() == ',') cells.push_back("");
  return cells;
}
bool IsNumber(const std::string& t) {
  return std::regex_match(t, std::regex(R"(\s*-?[0-9]+\.[0-9]+\s*)"));
}
std::optional<double> Number(const std::vector<std::string>& cells, std::size_t i) {
  if (i >= cells.size() || !IsNumber(cells[i])) return std::nullopt;
  return std::stod(cells[i]);
}
std::vector<std::string> Lines(const fs::path& file) {
  const auto bytes = plat::ReadFileBytes(file);
  std::vector<std::string> lines;
  if (!bytes) return lines;
  std::stringstream in(plat::FromCp932Lossy(*bytes));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}
std::optional<fs::path> Find(const fs::path& folder, const std::string& suffix) {
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if (n.size() >= suffix.size() &&
        n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
      return e.path();
  }
  return std::nullopt;
}

// ---- the completed eccentric-load page

// F = 1.5 typed on every row the dialog lets take one (not on "検討不要"), the page
// completed as 終了 does, and read against the engine's copy section by section: what
// stands in place of each marker after what the section said of its load.
std::vector<std::string> HensinFaults(const fs::path& run, const model::DesignModel& m) {
  std::vector<std::string> faults;
  const auto ppp = Find(run, "HENSIN.PPP");
  if (!ppp) return faults;
  test_support::ScratchFolder dir("qw_verdict_hensin");
  fs::copy_file(*ppp, dir / ppp->filename());
  model::HskTable table;
  if (model::ReadHskTable(run / "VXMHSK.DAT", table).Status != model::HskReadStatus::Ok)
    return {"VXMHSK.DAT does not read"};
  for (model::HskRow& r : table.Rows)
    r.BishopF = checks_eccentric::BishopNoCheck(r.I, m.BishopSmallInclinationReport) ? 0.0 : 1.5;
  const int page_no = std::stoi(ppp->filename().string().substr(0, 2));
  if (checks_eccentric::CompleteHensinReport(dir.path(), page_no, table, "作用耐力比") !=
      checks_eccentric::HensinStatus::Written)
    return {"the page was not completed"};
  const std::vector<std::string> copy = Lines(*ppp);
  const std::vector<std::string> page = Lines(dir / (ppp->filename().replace_extension(".PDT")));
  std::size_t at = 0;
  bool no_load = false, behind = false;
  for (const std::string& line : copy) {
    if (line.rfind("## HSK END", 0) != 0) {
      if (at >= page.size() || page[at] != line) return {"the page lost the line " + line};
      no_load = no_load || line.find(kNoLoad) != std::string::npos;
      behind = behind || line.find(kBehindHeel) != std::string::npos;
      ++at;
      continue;
    }
    // The block in place of the marker, if any: up to the next line of the copy.
    std::string verdict;
    bool block = false;
    while (at < page.size() && page[at].rfind("$0  VQZ_HKK", 0) == 0) {
      block = true;
      for (++at; at < page.size() && std::regex_match(page[at], std::regex("[0-9]{2}  .*")); ++at)
        if (page[at].rfind("03  ", 0) == 0) verdict = page[at].substr(4);
    }
    const std::string where = ppp->filename().string() + " " + line + ": ";
    if (block && no_load) faults.push_back(where + "a verdict for a load not formed: " + verdict);
    const bool marked = verdict.find("※") != std::string::npos;
    if (block && behind && !marked)
      faults.push_back(where + "a bare verdict on a resultant behind the heel: " + verdict);
    if (block && !behind && marked)
      faults.push_back(where + "a marked verdict without a resultant behind the heel: " + verdict);
    no_load = behind = false;
  }
  return faults;
}

// ---- the passive-resistance page

const std::regex kSlideSums(R"(ΣV = +(-?[0-9.]+) \(kN/m\) +ΣH = +(-?[0-9.]+) \(kN/m\))");
const std::regex kOverSums(R"(ΣMV = *(-?[0-9.]+) \(kN・m/m\) +ΣMH = *(-?[0-9.]+) \(kN・m/m\))");
const std::regex kSlideFactor(R"(Fs = \(f・ΣV \+ R\)/ΣH\s+(=\s*)?(\S+))");
const std::regex kOverFactor(R"(Fo = \(ΣMV \+ MR\)/ΣMH\s+(=\s*)?(\S+))");

std::vector<std::string> PassivePageFaults(const std::vector<viewer::Sheet>& sheets,
                                           const viewer::ReportFolder& folder) {
  std::vector<std::string> faults;
  double h = 0.0, mh = 0.0;
  for (const viewer::Sheet& sheet : sheets) {
    const std::string& name = folder.Pages()[sheet.page_index].file_name;
    if (name.find("URAGOME") == std::string::npos) continue;
    for (const viewer::SheetItem& item : sheet.items)
      for (const viewer::FilledLine& line : item.lines) {
        const std::string& t = line.text;
        std::smatch m;
        if (std::regex_search(t, m, kSlideSums)) h = std::stod(m[2]);
        if (std::regex_search(t, m, kOverSums)) mh = std::stod(m[2]);
        for (const auto& [re, action, what] :
             {std::tuple{&kSlideFactor, h, "ΣH"}, std::tuple{&kOverFactor, mh, "ΣMH"}}) {
          if (!std::regex_search(t, m, *re)) continue;
          const bool number = IsNumber(m[2]);
          if (action <= 0.0 && number)
            faults.push_back(name + ": a factor over " + what + " = " + std::to_string(action) +
                             ": " + t);
          if (action <= 0.0 && t.find("0.0以下のため省略") == std::string::npos)
            faults.push_back(name + ": no reason beside the factor not formed: " + t);
        }
      }
  }
  return faults;
}

// ---- the CSV tables

// A factor cell: none where its action is zero or less; not 0 where action and resistance
// are above zero (a factor formed would be too: a 0 is one not computed).
void FactorCell(std::vector<std::string>& faults, const std::string& where,
                const std::vector<std::string>& cells, std::size_t i, std::optional<double> action,
                std::optional<double> resistance) {
  const std::optional<double> f = Number(cells, i);
  if (!f || !action) return;
  if (*action <= 0.0)
    faults.push_back(where + ": factor " + cells[i] + " beside an action of " +
                     std::to_string(*action));
  else if (*f == 0.0 && resistance && *resistance > 0.0)
    faults.push_back(where + ": factor 0 beside an action and a resistance above zero");
}

std::vector<std::string> CsvFaults(const fs::path& folder) {
  std::vector<std::string> faults;
  // 受働土圧抵抗.CSV: ,point,ΣV,ΣH,ΣMV,ΣMH,,R,y,MR,,Fs,Fo,,Fs,Fo (without / with R); the
  // plain Fs is μ·ΣV/ΣH, whose μ the table does not give.
  for (const std::string& line : Lines(folder / "受働土圧抵抗.CSV")) {
    const auto c = Cells(line);
    if (c.size() < 16 || c[1].find("点(") == std::string::npos) continue;
    const std::string where = "受働土圧抵抗.CSV " + c[1];
    FactorCell(faults, where, c, 11, Number(c, 3), std::nullopt);
    FactorCell(faults, where, c, 12, Number(c, 5), Number(c, 4));
    FactorCell(faults, where, c, 14, Number(c, 3), Number(c, 2));
    FactorCell(faults, where, c, 15, Number(c, 5), Number(c, 4));
  }
  // 検討点毎の結果.CSV: the inclined V, H, MV, MH (13-16), μ (18), Fs, Fo (19, 20), with R
  // (25, 26).
  for (const std::string& line : Lines(folder / "検討点毎の結果.CSV")) {
    const auto c = Cells(line);
    if (c.size() < 27 || c[1].find("点(") == std::string::npos) continue;
    const std::string where = "検討点毎の結果.CSV " + c[1];
    const auto v = Number(c, 13), mu = Number(c, 18);
    FactorCell(faults, where, c, 19, Number(c, 14),
               v && mu ? std::optional<double>(*v * *mu) : std::nullopt);
    FactorCell(faults, where, c, 25, Number(c, 14), std::nullopt);
    for (std::size_t i : {20u, 26u}) FactorCell(faults, where, c, i, Number(c, 16), Number(c, 15));
  }
  // 各ケースの外力.CSV: the action (10) and its product with γa (11), the resistance (19)
  // and its product with μ (20, force lines), μ (22), F (23); B, d, e and the bound (25-28).
  for (const std::string& line : Lines(folder / "各ケースの外力.CSV")) {
    const auto c = Cells(line);
    if (c.size() < 24 || !Number(c, 3)) continue;
    const std::string where = "各ケースの外力.CSV " + line.substr(0, 40);
    const auto act = Number(c, 10), act_g = Number(c, 11);
    if (act && std::fabs(*act) > 0.0001 && act_g && *act_g == 0.0)
      faults.push_back(where + ": 作用・γa 0 beside an action of " + c[10]);
    const bool force_line = Number(c, 20).has_value() || c[20] == "----";
    if (force_line) {
      const auto res = Number(c, 19), res_mu = Number(c, 20), mu = Number(c, 22);
      if (res && *res > 0.0 && mu && *mu > 0.0 && res_mu && *res_mu == 0.0)
        faults.push_back(where + ": 耐力・μ 0 beside a resistance of " + c[19]);
      FactorCell(faults, where, c, 23, act_g, res_mu);
    } else {
      FactorCell(faults, where, c, 23, act_g, Number(c, 19));
    }
    if (const auto b = Number(c, 25); b && *b <= 0.0)
      faults.push_back(where + ": a base width of " + c[25]);
  }
  return faults;
}

// ---- 12KEKA's result rows

// The value of a printed sum with its terms ("530.122+25.000-43.301").
double Terms(const std::string& t) {
  static const std::regex number(R"([+-]?[0-9]+\.[0-9]+)");
  double sum = 0.0;
  for (std::sregex_iterator i(t.begin(), t.end(), number), e; i != e; ++i)
    sum += std::stod(i->str());
  return sum;
}

const std::regex kRowSums(
    R"(ΣV=(\S+)\s+(γaΣH|ΣH)=(\S+)\s+ΣMV=(\S+)\s+(γaΣMH|ΣMH)=(\S+)\s+(μ|f|fd)=([0-9.]+)(\s+TH=([0-9.]+))?)");
const std::regex kFactors(
    R"(滑動\(γ\\DR=([0-9.]+),γ\\DS=([0-9.]+),m=([0-9.]+)\)\s+転倒\(γ\\DR=([0-9.]+),γ\\DS=([0-9.]+),m=([0-9.]+)\))");

// Each ratio cell beside a row of sums against the ratio its printed terms give by the
// method's closed form: the safety factors μ·ΣV/ΣH (with a TH outside μ added to the
// resistance) and ΣMV/ΣMH, rounded down; H19's fd·ΣV/γaΣH and ΣMV/γaΣMH; H30's
// m·γS·ΣH/(γR·μ·ΣV) and m·γS·ΣMH/(γR·ΣMV), rounded up. The sums keep to their cell.
std::vector<std::string> SummaryRowFaults(viewer::ReportFolder& folder, const fs::path& run,
                                          int* checked) {
  std::vector<std::string> faults;
  for (const auto& entry : fs::directory_iterator(run)) {
    const std::string file = entry.path().filename().string();
    if (file.find("KEKA") == std::string::npos || entry.path().extension() != ".PZA") continue;
    for (const std::string& line : Lines(entry.path())) {
      if (line.rfind("KEKKA", 0) != 0) continue;
      const viewer::Drawing* d = folder.FindDrawing(line);
      if (!d) continue;
      const int method = d->name[7] - '0';
      // The road standard shows e or d in the overturning cell, no ratio.
      bool road = false;
      for (const viewer::DrawingRecord& r : d->records)
        if (const auto* t = std::get_if<viewer::TextRec>(&r))
          road = road || t->text == "B/3=" || t->text == "B/6=" || t->text == "B/2=";
      std::map<int, std::vector<const viewer::TextRec*>> rows;
      for (const viewer::DrawingRecord& r : d->records)
        if (const auto* t = std::get_if<viewer::TextRec>(&r)) rows[t->y].push_back(t);
      std::smatch f;
      std::array<double, 6> gamma{1, 1, 1, 1, 1, 1};
      for (auto& [y, texts] : rows) {
        for (const viewer::TextRec* t : texts)
          if (std::regex_search(t->text, f, kFactors))
            for (int k = 0; k < 6; ++k) gamma[k] = std::stod(f[k + 1]);
        const auto sums = std::find_if(texts.begin(), texts.end(), [](const viewer::TextRec* t) {
          return std::regex_search(t->text, kRowSums);
        });
        if (sums == texts.end()) continue;
        std::smatch m;
        std::regex_search((*sums)->text, m, kRowSums);
        const std::string where = d->name + ": " + (*sums)->text;
        if (test_support::TextBox(**sums).right > 3745 + 0.5)
          faults.push_back(where + ": runs into the ratio cells");
        const double v = Terms(m[1]), h = Terms(m[3]), mv = Terms(m[4]), mh = Terms(m[6]);
        const double mu = std::stod(m[8]), th = m[10].matched ? std::stod(m[10]) : 0.0;
        double slide, over;
        if (method == 2) {
          slide =
              std::ceil(gamma[2] * gamma[1] * h / (gamma[0] * (mu * v + th)) * 1000 - 1e-6) / 1000;
          over = std::ceil(gamma[5] * gamma[4] * mh / (gamma[3] * mv) * 1000 - 1e-6) / 1000;
        } else {
          slide = std::floor((mu * v + th) / h * 1000 + 1e-6) / 1000;
          over = std::floor(mv / mh * 1000 + 1e-6) / 1000;
        }
        for (const viewer::TextRec* t : texts) {
          if (t->x != 3755 && (t->x != 4000 || road)) continue;
          const std::string cell = t->text;
          if (!IsNumber(cell)) continue;
          const double want = t->x == 3755 ? slide : over;
          ++*checked;
          if (std::fabs(std::stod(cell) - want) > 0.0015)
            faults.push_back(where + ": " + cell + " where its terms give " + std::to_string(want));
        }
      }
    }
  }
  return faults;
}

// ---- θ, and 12KEKB's bearing rows against 12KEKA's

// Per case and variant, as 各ケースの支持力.CSV gives it (blocks by situation, then tide
// level, both variants each): the θ of the block's first θ line.
std::map<std::pair<int, int>, std::string> CsvTheta(const fs::path& run,
                                                    const std::vector<int>& cases) {
  std::vector<int> order = cases;
  std::sort(order.begin(), order.end(),
            [](int a, int b) { return std::pair(a % 4, a / 4) < std::pair(b % 4, b / 4); });
  std::map<std::pair<int, int>, std::string> theta;
  int block = -1;
  bool taken = false;
  const std::regex value(R"(^,,θ = .*?(-?[0-9]+\.[0-9]) \(度\))");
  for (const std::string& line : Lines(run / "各ケースの支持力.CSV")) {
    if (line.rfind("【", 0) == 0) ++block, taken = false;
    std::smatch m;
    if (block < 0 || taken || block / 2 >= int(order.size()) || !std::regex_search(line, m, value))
      continue;
    theta[{order[block / 2], block % 2}] = m[1];
    taken = true;
  }
  return theta;
}

struct Summary {
  std::vector<int> cases;  // in the page's order
  std::map<std::pair<int, int>, std::string> theta;
  std::map<std::pair<int, int>, std::vector<std::string>> bearing;  // "key=value" in order
};

std::string Key(std::string k) {
  k.erase(std::remove(k.begin(), k.end(), ' '), k.end());
  const std::size_t d = k.find("\\D");
  if (d != std::string::npos) k.erase(d, 2);
  return k;
}

const std::regex kBearingTerm(R"((b'|P1'|P2'|L1|L2|q\\DG|qG|qa) *= *(-?[0-9.]+|----))");

Summary Keka(viewer::ReportFolder& folder, const fs::path& run) {
  Summary s;
  for (const auto& entry : fs::directory_iterator(run)) {
    const std::string file = entry.path().filename().string();
    if (file.find("KEKA") == std::string::npos || file.find("_SF") != std::string::npos ||
        entry.path().extension() != ".PZA")
      continue;
    for (const std::string& line : Lines(entry.path())) {
      if (line.rfind("KEKKA", 0) != 0) continue;
      const viewer::Drawing* d = folder.FindDrawing(line);
      if (!d) continue;
      const int c = std::stoi(line.substr(5, 2));
      s.cases.push_back(c);
      bool bearing = false;
      for (const viewer::DrawingRecord& r : d->records) {
        const auto* t = std::get_if<viewer::TextRec>(&r);
        if (!t) continue;
        const int p = t->x > 2000 ? 1 : 0;
        std::smatch m;
        if (std::regex_search(t->text, m, std::regex(R"(θ= *(-?[0-9.]+|----) \(度\))"))) {
          s.theta[{c, p}] = m[1];
          bearing = true;
        }
        if (!bearing) continue;
        for (std::sregex_iterator i(t->text.begin(), t->text.end(), kBearingTerm), e; i != e; ++i)
          s.bearing[{c, p}].push_back(Key((*i)[1]) + "=" + (*i)[2].str());
      }
    }
  }
  return s;
}

// 12KEKB: per case (from VXM_KE70) the base-reaction fields 06/16 (θ) and, from the first
// VXM_KE61 on, the bearing fields of each variant (01-05, 11-15).
Summary Kekb(const fs::path& run, const std::vector<int>& cases) {
  Summary s;
  const auto page = Find(run, "KEKB.PDT");
  if (!page) return s;
  int k = -1;
  enum { kOther, kReaction, kBearing } part = kOther;
  const std::regex field(R"(^([0-9])([0-9])  (.*)$)");
  for (const std::string& line : Lines(*page)) {
    if (line.rfind("$1  VXM_KE70.PFM", 0) == 0) ++k, part = kOther;
    if (line.rfind("$0  VXM_KE5", 0) == 0) part = kReaction;
    if (line.rfind("$0  VXM_KE61.PFM", 0) == 0) part = kBearing;
    if (k < 0 || k >= int(cases.size())) continue;
    std::smatch m;
    if (!std::regex_match(line, m, field)) continue;
    const int p = m[1] == "1" ? 1 : 0, n = std::stoi(m[2]);
    const std::string text = m[3];
    const bool bearing = part == kBearing;
    if (part == kReaction && n == 6 && (m[1] == "0" || m[1] == "1")) {
      std::smatch v;
      if (std::regex_search(text, v, std::regex(R"((-?[0-9]+\.[0-9]|----))")))
        s.theta[{cases[k], p}] = v[1];
    }
    if (!bearing) continue;
    for (std::sregex_iterator i(text.begin(), text.end(), kBearingTerm), e; i != e; ++i)
      s.bearing[{cases[k], p}].push_back(Key((*i)[1]) + "=" + (*i)[2].str());
  }
  return s;
}

// The θ label of each bearing drawing JIBccSv.PZK (case cc, variant v), where it has one.
std::map<std::pair<int, int>, std::string> DrawingTheta(viewer::ReportFolder& folder,
                                                        const fs::path& run) {
  std::map<std::pair<int, int>, std::string> theta;
  const auto pza = Find(run, "SHIJI.PZA");
  if (!pza) return theta;
  for (const std::string& line : Lines(*pza)) {
    if (line.rfind("JIB", 0) != 0) continue;
    const viewer::Drawing* d = folder.FindDrawing(line);
    if (!d) continue;
    const std::pair<int, int> key{std::stoi(line.substr(3, 2)), line[6] - '0'};
    for (const viewer::DrawingRecord& r : d->records)
      if (const auto* t = std::get_if<viewer::TextRec>(&r)) {
        std::smatch m;
        if (std::regex_search(t->text, m, std::regex(R"(^θ=(-?[0-9.]+)ﾟ)"))) theta[key] = m[1];
      }
  }
  return theta;
}

std::vector<std::string> ThetaAndTableFaults(viewer::ReportFolder& folder, const fs::path& run) {
  std::vector<std::string> faults;
  const Summary keka = Keka(folder, run);
  const auto csv = CsvTheta(run, keka.cases);
  auto name = [](const std::pair<int, int>& k) {
    return "case " + std::to_string(k.first) + " variant " + std::to_string(k.second);
  };
  auto against_csv = [&](const char* what,
                         const std::map<std::pair<int, int>, std::string>& theta) {
    for (const auto& [k, t] : theta) {
      const auto c = csv.find(k);
      if (c == csv.end() || t == "----") continue;
      if (std::fabs(std::stod(t) - std::stod(c->second)) > 0.05)
        faults.push_back(std::string(what) + " " + name(k) + ": θ " + t +
                         " where the spread used " + c->second);
    }
  };
  against_csv("12KEKA", keka.theta);
  const Summary kekb = Kekb(run, keka.cases);
  against_csv("12KEKB", kekb.theta);
  // A drawing labels the inclination it draws: none where the spread took θ = 0.
  against_csv("11SHIJI drawing", DrawingTheta(folder, run));
  for (const auto& [k, rows] : kekb.bearing) {
    const auto a = keka.bearing.find(k);
    if (a != keka.bearing.end() && a->second != rows)
      faults.push_back("12KEKB " + name(k) + ": " + ::testing::PrintToString(rows) +
                       " where 12KEKA reads " + ::testing::PrintToString(a->second));
  }
  return faults;
}

// ---- the runs

struct Checked {
  const fs::path folder;
  viewer::ReportFolder& reports;
  const std::vector<viewer::Sheet>& sheets;
  const model::DesignModel& model;
};

void CheckAll(const Checked& c) {
  for (const std::string& f : HensinFaults(c.folder, c.model)) ADD_FAILURE() << f;
  for (const std::string& f : PassivePageFaults(c.sheets, c.reports)) ADD_FAILURE() << f;
  for (const std::string& f : CsvFaults(c.folder)) ADD_FAILURE() << f;
  int checked = 0;
  for (const std::string& f : SummaryRowFaults(c.reports, c.folder, &checked)) ADD_FAILURE() << f;
  if (Find(c.folder, "KEKA.PZA")) {
    EXPECT_GT(checked, 0) << "no ratio of 12KEKA checked";
  }
  for (const std::string& f : ThetaAndTableFaults(c.reports, c.folder)) ADD_FAILURE() << f;
}

class VerdictTexts : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> BenchSets() {
  std::vector<std::string> sets = test_support::ReportDataSets();
  for (const char* s : {"rich0", "rich2", "rich2_h30"})
    if (std::find(sets.begin(), sets.end(), s) == sets.end()) sets.push_back(s);
  return sets;
}

TEST_P(VerdictTexts, NoVerdictOrValueForWhatWasNotMade) {
  const test_support::ReportRun& run = test_support::RunReports(GetParam());
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  auto m = model::fixtures::MakeDataSet(GetParam(), QW_SOURCE_DIR);
  ASSERT_TRUE(m);
  CheckAll({run.folder->path(), *run.reports, run.sheets, *m});
}

INSTANTIATE_TEST_SUITE_P(DataSets, VerdictTexts, ::testing::ValuesIn(BenchSets()),
                         [](const auto& info) { return info.param; });

// The variants beside the data sets: lblock1 on the port standard with the safety factors
// (its anchor taken into the factors, its resultants behind the heel), and the rich model
// with the tabular summary 12KEKB, under H19 and H30.
std::unique_ptr<model::DesignModel> Variant(const std::string& name) {
  const bool lblock = name == "lblock1_port_sf";
  auto m = model::fixtures::MakeDataSet(lblock ? "lblock1" : name.substr(0, name.find("_table")),
                                        QW_SOURCE_DIR);
  if (!m) return m;
  if (lblock) {
    m->DesignStandard = 1;
    m->PartialFactorMethod = 0;
    m->H19SafetyFactorReport = 0;
  } else {
    m->SummaryTable = 1;
  }
  return m;
}

class VerdictVariants : public ::testing::TestWithParam<std::string> {};

TEST_P(VerdictVariants, NoVerdictOrValueForWhatWasNotMade) {
  auto m = Variant(GetParam());
  ASSERT_TRUE(m);
  test_support::ProgramFolderCopy folder("qw_verdicts_" + GetParam());
  ASSERT_TRUE(test_support::RunZekcal(*m, folder.path(), GetParam()));
  viewer::ReportFolder reports(folder.path(), {folder.path() / "templates"});
  std::vector<const viewer::Page*> pages;
  for (const auto& p : reports.Pages()) pages.push_back(&p.page);
  const std::vector<viewer::Sheet> sheets = viewer::LayoutPages(pages, reports);
  CheckAll({folder.path(), reports, sheets, *m});
  if (GetParam() != "lblock1_port_sf") {
    EXPECT_TRUE(Find(folder.path(), "KEKB.PDT")) << "no 12KEKB";
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, VerdictVariants,
                         ::testing::Values("lblock1_port_sf", "rich_table", "rich_h30_table"),
                         [](const auto& info) { return info.param; });

}  // namespace
