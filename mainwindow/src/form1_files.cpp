// Form1: new, open, save and save as, the change snapshots, the close prompt, the work
// files and the recent files and folders.
#include <system_error>

#include "import/wall_import.h"
#include "mainwindow/form1.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/startup.h"
#include "platform/message.h"

namespace fs = std::filesystem;

namespace mainwindow {

namespace {

constexpr const char* kOpenFilter =
    "(*.TJ3) Quorvin6 or 5|*.TJ3|(*.TJ2) Quorvin2007 or システム２|*.TJ2|(*.TJK) "
    "Quorvinシステム|*.TJK";
constexpr const char* kMorvaneFilter =
    "(*.CJ3) Morvane5|*.CJ3|(*.CB2) Morvane2007 or システム２|*.CB2|(*.CBK) Morvaneシステム|*.CBK";
constexpr const char* kSaveFilter = "Quorvin6 or 5 (*.TJ3)|*.TJ3";

// The file-name values, kept so that a failed save can put them back.
struct NameFields {
  std::string path, base, folder, title, export_base, export_title, data_title;
  static NameFields Of(const model::DesignModel& m) {
    return {m.DataFilePath, m.DataFileBase, m.DataFolder, m.DataFileTitle,
            m.ExportBase,   m.ExportTitle,  m.Title};
  }
  void Restore(model::DesignModel& m) const {
    m.DataFilePath = path;
    m.DataFileBase = base;
    m.DataFolder = folder;
    m.DataFileTitle = title;
    m.ExportBase = export_base;
    m.ExportTitle = export_title;
    m.Title = data_title;
  }
};

bool EndsWithNoCase(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) !=
        std::tolower(static_cast<unsigned char>(tail[i])))
      return false;
  return true;
}

// Writes the data set to its file as chosen. The writer names its file <base>.TJ3; a
// chosen name whose extension differs from that in letter case only ("x.tj3") is
// another file here, so that name is written as it is.
bool WriteChosenDataFile(model::DesignModel& m, std::string& refusal) {
  const std::string& path = m.DataFilePath;
  if (!EndsWithNoCase(path, ".TJ3") || path.compare(path.size() - 4, 4, ".TJ3") == 0)
    return model::WriteDataFile(m, m.DataFileBase, 0, &refusal);
  return model::WriteDataFileTo(m, path, 0, &refusal);
}

}  // namespace

void Form1::SetCaptionFromModel() { SetCaption(WindowCaption(model_)); }

void Form1::ReportSaveFailure(const std::string& path, const char* title,
                              const std::string& refusal) {
  // A value the file cannot carry is said as it is: the name and the folder are not at fault.
  const std::string advice = refusal.empty()
                                 ? std::string("ファイル名およびファイルの保存場所を確認して下さい。")
                                 : refusal + "\r\nこの値を直してから保存して下さい。";
  plat::MsgBox("ファイルを保存できませんでした。\r\n [" + path + "]\r\n\r\n" + advice,
               plat::Buttons::OK, plat::Icon::Exclamation, title);
}

void Form1::DeleteWorkFiles() {
  std::error_code ec;
  fs::current_path(program_folder_, ec);
  DeleteFilesOfDataSetLeft(program_folder_);
}

void Form1::NewData(int mode) {
  if (mode == 0 && ConfirmSaveIfModified() == 2) return;
  if (mode == 0 && !ConfirmRemovingSummaryValues(program_folder_, false, "新規作成")) return;
  SetDataFileName(model_, "");
  const fs::path initial = program_folder_ / (std::string(model::kInitialValuesName) + ".TJ3");
  std::error_code ec;
  bool read = false;
  // The defaults first: what the initial values do not carry (cellular load layers,
  // anchors per check point, some seismic coefficients) must not stay from the data set
  // that was open, so that a new data set is the one a fresh start gives.
  model::InitAllData(model_);
  if (fs::is_regular_file(initial, ec))
    read = model::ReadDataFile(model_, initial.string()) == model::ReadStatus::Ok;
  // A damaged initial-values file has been reported by the reader: start from the defaults.
  if (!read) model::InitAllData(model_);
  model::WriteDataFile(model_, "ORG", 1);
  SetCaptionFromModel();
  ShowAllPages();
  SelectPage(0);
  DeleteWorkFiles();
}

namespace {

// What stands at the path chosen to open, when it is no file that can be read as a data
// file: the box's first line; empty for a regular file (or a link to one). Reading a FIFO
// would wait for a writer that never comes.
std::string NoDataFileReason(const std::string& path) {
  std::error_code ec;
  switch (fs::status(path, ec).type()) {
    case fs::file_type::regular:
    case fs::file_type::none:  // no telling (no permission): the read says it
      return {};
    case fs::file_type::not_found:
      return "指定されたファイルが見つかりません。";
    case fs::file_type::directory:
      return "指定された名前はフォルダのため、データファイルとして読み込めません。";
    default:
      return "指定された名前は通常のファイルではないため、データファイルとして読み込めません。";
  }
}

// The open's box for what cannot be read as a data file; false for a regular file.
bool RefuseNoDataFile(const std::string& path) {
  const std::string reason = NoDataFileReason(path);
  if (reason.empty()) return false;
  plat::MsgBox(reason + "\r\n [" + path + "]\r\n\r\n現在のデータはそのまま残ります。",
               plat::Buttons::OK, plat::Icon::Exclamation, "開く エラー");
  return true;
}

}  // namespace

bool Form1::OpenDataFile(const std::string& name, int mode) {
  const bool ask = mode == 0 || mode == 2;
  // A name given is looked at before the save prompt: nothing is asked for what cannot open.
  if (!ask && RefuseNoDataFile(name)) return false;
  if (ConfirmSaveIfModified() == 2) return true;
  std::string path = name;
  if (ask) {
    dlg1.InitDir = mode == 0 ? model_.DataFolder : name;
    dlg1.Filter = kOpenFilter;
    dlg1.FilterIndex = 1;
    dlg1.FileMustExist = true;
    dlg1.OverwritePrompt = false;
    dlg1.HideReadOnly = true;
    dlg1.FileName.clear();
    dlg1.DialogTitle.clear();
    if (!dlg1.ShowOpen()) return true;
    path = dlg1.FileName;
    if (RefuseNoDataFile(path)) return false;
  }
  if (PathTooLong(path)) {
    plat::MsgBox(LongPathMessage(false), plat::Buttons::OK, plat::Icon::None, "開く エラー");
    return true;
  }
  // The file is read into a copy: a read that fails leaves the data set, its name and
  // its snapshots as they were.
  auto work_copy = std::make_unique<model::DesignModel>(model_);
  model::DesignModel& work = *work_copy;
  model::InitAllData(work);
  // The crown-level fix-up is the file's own: an older file read before must not carry it over.
  work.CrownLevelFromFigure = 0;
  SetDataFileName(work, path);
  const bool ok = model::LoadDataFile(work, path) == model::ReadStatus::Ok;
  if (!ok) {
    plat::MsgBox("ファイルを読み込めませんでした。\r\n [" + path + "]\r\n\r\n" +
                     "現在のデータはそのまま残ります。",
                 plat::Buttons::OK, plat::Icon::Exclamation, "開く エラー");
    return false;
  }
  // Asked once the file has been read: a refusal leaves the data set open as it was.
  if (!ConfirmRemovingSummaryValues(program_folder_, false, "開く")) return true;
  model_ = std::move(work);
  model::WriteDataFile(model_, "ORG", 1);
  SetCaptionFromModel();
  // The strips go back to 0 before the refit, as fit does: a strip set afterwards would
  // pan the newly opened figure one step.
  view_.HScrollValue = 0;
  view_.VScrollValue = 0;
  vsb_gm->SetValue(0);
  hsb_gm->SetValue(0);
  geometry::SetFigureExtents(view_, model_);
  bs_mode = 0;
  if (model_.CrownLevelFromFigure != 0) model_.CrownLevel = view_.CrownY;
  ShowAllPages();
  SelectPage(4);
  UpdateFileMenu(model_.DataFilePath);
  UpdateDirMenu(model_.DataFolder);
  DeleteWorkFiles();
  return true;
}

void Form1::mnuFileOpenVXBBLK_Click() {
  if (plat::MsgBox("Morvaneの壁体構成データを読み込みます\r\n"
                   "この操作を行うと現在のデータは初期化されます。よろしいですか？",
                   plat::Buttons::YesNo, plat::Icon::Exclamation, "確認") != plat::Answer::Yes)
    return;
  if (ConfirmSaveIfModified() == 2) return;
  dlg1.InitDir.clear();
  dlg1.Filter = kMorvaneFilter;
  dlg1.FilterIndex = 1;
  dlg1.FileMustExist = true;
  dlg1.OverwritePrompt = false;
  dlg1.HideReadOnly = true;
  dlg1.FileName.clear();
  dlg1.DialogTitle.clear();
  if (!dlg1.ShowOpen()) return;
  if (!ConfirmRemovingSummaryValues(program_folder_, false, "Morvaneの壁体構成インポート")) return;
  // The import fills a reset copy: a file it cannot read leaves the open data set.
  if (!importer::ImportWallComposition(model_, dlg1.FileName)) return;
  SetDataFileName(model_, "");
  model::WriteDataFile(model_, "ORG", 1);
  SetCaptionFromModel();
  ShowAllPages();
  SelectPage(0);
  DeleteWorkFiles();
}

std::string Form1::AskSaveFileName() {
  dlg1.Filter = kSaveFilter;
  dlg1.FilterIndex = 1;
  dlg1.OverwritePrompt = true;
  dlg1.FileMustExist = false;
  dlg1.HideReadOnly = true;
  dlg1.InitDir = model_.DataFolder;
  dlg1.FileName = model_.DataFileTitle;
  dlg1.DialogTitle.clear();
  if (!dlg1.ShowSave()) return {};
  std::string path = dlg1.FileName;
  if (!EndsWithNoCase(path, ".TJ3")) path += ".TJ3";
  if (PathTooLong(path)) {
    plat::MsgBox(LongPathMessage(true), plat::Buttons::OK, plat::Icon::None, "名前を付けて保存");
    return {};
  }
  return path;
}

void Form1::SaveDataFile(int mode) {
  CommitInputPages(-1);
  const NameFields before = NameFields::Of(model_);
  const std::string old_base =
      (!IsUntitled(model_) && mode == -1) ? model_.DataFileBase : std::string();
  std::string chosen;
  if (IsUntitled(model_) || mode == -1) {
    chosen = AskSaveFileName();
    if (chosen.empty()) return;
    SetDataFileName(model_, chosen);
    model_.Title = model_.DataFileTitle;
  }
  std::string refusal;
  if (!WriteChosenDataFile(model_, refusal)) {
    // Nothing was written: the data set keeps its name and stays modified.
    const std::string target = model_.DataFileBase + ".TJ3";
    before.Restore(model_);
    ReportSaveFailure(target, mode == -1 ? "名前を付けて保存" : "上書き保存", refusal);
    return;
  }
  if (!old_base.empty()) {
    const std::vector<std::string> failed = CopySideFiles(old_base, model_.DataFileBase);
    if (!failed.empty())
      plat::MsgBox(SideFileFailureMessage(failed, model_.DataFileBase + ".TJ3"), plat::Buttons::OK,
                   plat::Icon::Exclamation, "名前を付けて保存");
  }
  model::WriteDataFile(model_, "ORG", 1);
  SetCaptionFromModel();
  if (mode == -1) UpdateFileMenu(chosen);
}

int Form1::ConfirmSaveIfModified() {
  if (!DataModified()) return 1;
  const plat::Answer a =
      plat::MsgBox("現在開いているデータが保存されていません。保存しますか？",
                   plat::Buttons::YesNoCancel, plat::Icon::Information, "保存確認", 1);
  if (a == plat::Answer::Cancel) return 2;
  if (a == plat::Answer::No) return 1;
  const NameFields before = NameFields::Of(model_);
  std::string chosen;
  if (IsUntitled(model_)) {
    chosen = AskSaveFileName();
    if (chosen.empty()) return 2;
    SetDataFileName(model_, chosen);
    model_.Title = model_.DataFileTitle;
  }
  std::string refusal;
  if (!WriteChosenDataFile(model_, refusal)) {
    // Going on would discard the unsaved data: the command stops.
    const std::string target = model_.DataFileBase + ".TJ3";
    before.Restore(model_);
    ReportSaveFailure(target, "保存確認", refusal);
    return 2;
  }
  if (!chosen.empty()) {
    UpdateFileMenu(chosen);
    SetCaptionFromModel();
  }
  model::WriteDataFile(model_, "ORG", 1);
  return 1;
}

bool Form1::DataModified() {
  CommitInputPages(-1);
  // A snapshot that cannot be written (text with no CP932 form, an over-long line) must
  // count as a change: comparing a stale one could skip the save prompt and lose edits.
  if (!model::WriteDataFile(model_, "EDT", 1)) return true;
  return model::CompareJknFiles(model_, "EDT", "ORG");
}

void Form1::mnuNewDataOUT_Click() {
  const fs::path base = program_folder_ / model::kInitialValuesName;
  std::string refusal;
  if (!model::WriteDataFile(model_, base.string(), 2, &refusal)) {
    ReportSaveFailure(base.string() + ".TJ3", kProgramTitle, refusal);
    return;
  }
  plat::MsgBox(
      "現在のデータを初期値として保存しました。\r\n新規作成時、次回起動時、この初期値がセットされま"
      "す。",
      plat::Buttons::OK, plat::Icon::None, kProgramTitle);
}

bool Form1::LastRecentFileExists() const {
  const std::string first = recent_files_.Caption(1);
  if (first == recent_files_.Placeholder(1) || first.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(first, ec);
}

void Form1::mnuRecentFile_Click(int index) { OpenNamedFile(recent_files_.Caption(index)); }

void Form1::OpenNamedFile(const std::string& caption) {
  std::error_code ec;
  // Only a name that is not there is called missing; what stands there otherwise (a
  // folder, a FIFO, a damaged file) is said by the open itself.
  if (fs::exists(caption, ec)) {
    OpenDataFile(caption, 1);
    return;
  }
  plat::MsgBox("指定されたファイルが見つかりません。\r\n [" + caption + "]\r\n\r\n" +
                   "ファイル名およびファイルの保存場所を確認して下さい。",
               plat::Buttons::OK, plat::Icon::Exclamation, "確認");
}

void Form1::OpenCommandLineFile(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) {
    OpenDataFile(path, 3);
    return;
  }
  OpenNamedFile(path);
}

void Form1::mnuRecentDir_Click(int index) {
  const std::string caption = recent_dirs_.Caption(index);
  std::error_code ec;
  bool has_file = false;
  for (const auto& e : fs::directory_iterator(caption, ec))
    if (e.is_regular_file(ec)) {
      has_file = true;
      break;
    }
  if (has_file) {
    OpenDataFile(caption, 2);
    return;
  }
  plat::MsgBox("指定されたフォルダが見つかりません。\r\n [" + caption + "]\r\n\r\n" +
                   "フォルダ名およびフォルダを確認して下さい。",
               plat::Buttons::OK, plat::Icon::Exclamation, "確認");
}

}  // namespace mainwindow
