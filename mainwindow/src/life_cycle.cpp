// File-name values, the path limit, work files and side files of the data-file life cycle.
#include "mainwindow/life_cycle.h"

#include <cctype>
#include <optional>
#include <string>
#include <system_error>

#include "platform/cp932.h"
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

int DeleteWorkFiles(const fs::path& folder) {
  int deleted = 0;
  std::error_code ec;
  for (const char* pattern : kWorkFilePatterns) {
    std::vector<fs::path> hits;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
      if (!e.is_regular_file(ec)) continue;
      if (WildcardMatch(pattern, e.path().filename().string())) hits.push_back(e.path());
    }
    for (const auto& h : hits)
      if (fs::remove(h, ec)) ++deleted;
  }
  return deleted;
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
