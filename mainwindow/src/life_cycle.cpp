// File-name values, the path limit, work files and side files of the data-file life cycle.
#include "mainwindow/life_cycle.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <system_error>

#include "mainwindow/result_commands.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;

namespace mainwindow {

void SetDataFileName(model::DesignModel& m, const std::string& path) {
  if (path.empty()) {
    m.DataFileTitle = kUntitled;
    m.ExportTitle = kUntitled;
    // Side files and hand-overs of an untitled data set never use another data set's path.
    const std::string base = (fs::path(m.ProgramFolder) / kUntitledBase).string();
    m.DataFileBase = base;
    m.ExportBase = base;
    return;
  }
  m.DataFilePath = path;
  const std::string base = path.size() > 4 ? path.substr(0, path.size() - 4) : path;
  m.DataFileBase = base;
  m.ExportBase = base;
  const std::size_t slash = path.find_last_of('/');
  std::string name;
  if (slash == std::string::npos) {
    m.DataFolder.clear();
    name = path;
  } else {
    m.DataFolder = path.substr(0, slash + 1);
    name = path.substr(slash + 1);
  }
  const std::string title = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
  m.DataFileTitle = title;
  m.ExportTitle = title;
}

bool IsUntitled(const model::DesignModel& m) { return m.DataFileTitle == kUntitled; }

std::string WindowCaption(const model::DesignModel& m) {
  return m.MainCaption + " - " + m.DataFileTitle;
}

bool PathTooLong(std::string_view path) { return plat::Cp932Length(path) >= 255; }

std::string LongPathMessage(bool for_save) {
  std::string s = "ファイル名(フォルダ名含む)が255文字を超えます。\r\n";
  s += "フォルダ階層が深いことが原因として考えられます。\r\n\r\n";
  s += for_save ? "フォルダ階層、ファイル名を確認して下さい。\r\n"
                : "ファイルをフォルダ階層の浅い場所に移動させ、再度試して下さい。\r\n";
  s += "処理を中止します";
  return s;
}

const std::array<const char*, 41> kWorkFilePatterns{
    "*.PDT",         "VXM*.PDT",        "B*.PFM",          "F*.PFM",          "M_*.PFM",
    "M_*.PZK",       "CHKLST*.PFM",     "CHKCNT.TMP",      "CHKLIST.TMP",     "REVURI1.PZK",
    "VXMRES.DAT",    "VXMHSK.DAT",      "VXMSBL.DAT",      "VXMMTM.DAT",      "TR_RES.CSV",
    "VXMRES_T.DAT",  "ANKT.DAT",        "*SKJKN.PZA",      "*SKJKNS.PZA",     "*DOATSU.PZA",
    "*JSKAJY.PZA",   "*ZANSUI.PZA",     "*HAATSU.PZA",     "*JIJYU.PZA",      "*FURYOKUA.PZA",
    "*FURYOKUB.PZA", "*DOSUI.PZA",      "*SHIJI.PZA",      "*KEKA.PZA",       "*KEKB.PZA",
    "*SUBERIL.PZA",  "*HSKKJ.PZA",      "*SNAKA.PZA",      "*TRIALG.PZA",     "*URAGOME.PZA",
    "VXMKHBSP.DAT",  "*TSU_HAATSU.PZA", "*TSU_JIJYUU.PZA", "*TSU_FURYOK.PZA", "KSN_XYZ_*.CSV",
    "LBLK_XYZ_*.CSV"};

const std::array<const char*, 31> kRunOutputFiles{
    // the engine's finished mark, check list, plot hand-over to the converter
    "mode.flg", "CHECKLIST.TXT", "PSF.CSV", "寸法図.PLT", "DXF_CONV.TMP",
    // the eccentric-load page's companion, the infill pull-out text
    "*HENSIN.PPP", "中詰め抜け出し.TXT",
    // the tables of the wall body and of the loads
    "関連ブロックチェック.csv", "壁体重量.CSV", "壁体浮力.CSV", "検討点毎の自重.CSV",
    "検討点毎の自重(中詰め控除).CSV", "検討点毎の浮力(通常).CSV", "検討点毎の浮力(中詰め控除).CSV",
    "地表面形状.CSV", "検討点毎の土圧.CSV", "地表面形状の座標.CSV", "受働土圧抵抗.CSV",
    "検討点毎の上載荷重.CSV", "検討点毎の他外力.CSV", "検討点毎の動水圧.CSV",
    "検討点毎の波圧・揚圧力.CSV", "検討点毎の残留水圧.CSV",
    // the tables of the checks
    "各ケースの外力.CSV", "検討点毎の結果.CSV", "各ケースの外力(H30港湾).CSV",
    "必要アンカー張力.CSV", "各ケースの支持力.CSV", "(津波押波時)各外力算定および転倒照査.CSV",
    "型枠の算定.CSV",
    // the summary's table
    "結果のまとめ.CSV"};

const std::array<const char*, 13> kLeftOverFiles{
    "VXMJKN.CAL", "VXMBLK.CAL", "VXMKNT.CAL",  "VXMDAP.CAL", "VXMJKN.ORG",
    "VXMBLK.ORG", "VXMKNT.ORG", "VXMDAP.ORG",  "VXMJKN.EDT", "VXMBLK.EDT",
    "VXMKNT.EDT", "VXMDAP.EDT", "KH_TRIAL.CAL"};

bool WildcardMatch(std::string_view p, std::string_view n) {
  // Iterative match with one back-track point for the last '*'.
  std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
  auto eq = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && eq(p[pi], n[ni])))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string_view::npos) {
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

bool IsRunFile(std::string_view name) {
  auto matches = [name](const char* pattern) { return WildcardMatch(pattern, name); };
  return std::any_of(kWorkFilePatterns.begin(), kWorkFilePatterns.end(), matches) ||
         std::any_of(kRunOutputFiles.begin(), kRunOutputFiles.end(), matches);
}

int DeleteWorkFiles(const fs::path& folder) {
  // One listing for the whole list: a dimension trial clears before its runs too.
  std::vector<fs::path> hits;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && IsRunFile(it->path().filename().string()))
      hits.push_back(it->path());
  int deleted = 0;
  for (const auto& h : hits)
    if (fs::remove(h, ec)) ++deleted;
  return deleted;
}

void DeleteFilesOfDataSetLeft(const fs::path& folder) {
  DeleteWorkFiles(folder);
  std::error_code ec;
  fs::remove(folder / "DT_PATH", ec);
  // The tables an untitled data set's runs and trials left in the program folder, named
  // after it: the next untitled set would find them under its own name.
  for (const char* table : {"_KhTrl.CSV", "_SPTrial.CSV", "_TRH.CSV", "_TRV.CSV"})
    fs::remove(folder / (std::string(kUntitledBase) + table), ec);
}

bool ConfirmRemovingSummaryValues(const fs::path& folder, bool for_run, const char* title) {
  // The summary knows its file; without it registered, the file's presence counts.
  const auto& typed = ResultWindows().summary_values_typed;
  std::error_code ec;
  if (typed ? !typed(folder) : !fs::is_regular_file(folder / kSummaryValuesFile, ec)) return true;
  const std::string when = for_run ? "計算を行うと、前回の計算結果とともに削除されます。"
                                   : "現在のデータの計算結果とともに削除されます。";
  const std::string go_on = for_run ? "計算を続けますか？" : "続けますか？";
  return plat::MsgBox("「検討結果のまとめ」で入力した値（すべりの安全率、見出し）は、" + when +
                          "\r\n\r\n" + go_on,
                      plat::Buttons::YesNo, plat::Icon::Exclamation, title, 1) == plat::Answer::Yes;
}

void DeleteLeftOverFiles(const fs::path& folder) {
  std::error_code ec;
  for (const char* name : kLeftOverFiles) fs::remove(folder / name, ec);
}

std::vector<std::string> CopySideFiles(const std::string& old_base, const std::string& new_base) {
  std::vector<std::string> failed;
  if (old_base.empty() || old_base == new_base) return failed;
  std::error_code ec;
  for (const char* ext : {".KFD", ".SBB", ".SBL"}) {
    const fs::path from = old_base + ext;
    if (!fs::is_regular_file(from, ec)) continue;
    // The user's own files: replaced whole and synced, never copied over in place.
    const std::optional<std::string> bytes = plat::ReadFileBytes(from);
    plat::TextWriter out;
    if (!bytes || !out.Open(new_base + ext, plat::TextWriter::Mode::Atomic) ||
        !out.WriteRaw(*bytes) || !out.Commit())
      failed.push_back(new_base + ext);
  }
  return failed;
}

std::string SideFileFailureMessage(const std::vector<std::string>& failed,
                                   const std::string& data_file) {
  std::string s = "次のファイルを保存できませんでした。\r\n";
  for (const std::string& f : failed) s += " [" + f + "]\r\n";
  s += "\r\nデータファイルは保存されています。\r\n [" + data_file + "]";
  return s;
}

bool ShapeFolderSave(const model::DesignModel& m) {
  return plat::WriteAllLines(fs::path(m.ProgramFolder) / model::kShapeFolderFile, {m.ShapeFolder},
                             plat::TextWriter::Mode::Atomic);
}

}  // namespace mainwindow
