// The data-file life cycle's plain rules: the file-name values of the model, the path
// limit, the work files of earlier runs and the side files that follow a save as.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/design_model.h"

namespace mainwindow {

inline constexpr const char* kUntitled = "無題";
// Base path of the side files of an untitled data set, in the program folder.
inline constexpr const char* kUntitledBase = "untitled";
inline constexpr const char* kCaptionPrefix = "Quorvin6 Ver.";

// SetDataFileName: fills the model's file-name values from path. An empty path makes
// the data set untitled: title "無題", base paths <program folder>/untitled; the data
// folder keeps its value.
void SetDataFileName(model::DesignModel& m, const std::string& path);
bool IsUntitled(const model::DesignModel& m);
// The window caption: caption text, " - ", title.
std::string WindowCaption(const model::DesignModel& m);

// True when the path takes 255 bytes or more in CP932 (254 pass).
bool PathTooLong(std::string_view path);
// The five-line refusal of a long path; last line before "処理を中止します" differs
// between open and save.
std::string LongPathMessage(bool for_save);

// The 41 patterns of the work files of earlier runs, in their order.
extern const std::array<const char*, 41> kWorkFilePatterns;
// What else a run makes in the program folder, and the examinations after it: the
// engine's finished mark, check list, plot hand-over, text and CSV tables for the user,
// the summary's CSV. None of it may outlive the run it came from: a later command would
// open it as the present data set's (結果表示(受働抵抗考慮) opens 検討点毎の結果.CSV).
extern const std::array<const char*, 31> kRunOutputFiles;
// Wildcard match of * and ?, ASCII letters without regard to case.
bool WildcardMatch(std::string_view pattern, std::string_view name);
// Whether a file of the program folder is a run's: it matches one of the 41 patterns or
// is one of kRunOutputFiles (without regard to ASCII letter case).
bool IsRunFile(std::string_view name);
// DeleteWorkFiles: deletes the regular files of folder that are a run's (IsRunFile), the
// one list of every path that clears results: a run before it starts, a run that did not
// finish, and a change of data set. Returns the number of files deleted.
int DeleteWorkFiles(const std::filesystem::path& folder);
// The data set that was open is left (new, open, import): its run's files go, and with
// them what names that run's data set or the untitled set's tables in the program folder
// (DT_PATH, by which 結果表示(震度トライアル) finds <base>_KhTrl.CSV; untitled_KhTrl.CSV,
// untitled_SPTrial.CSV, untitled_TRH.CSV, untitled_TRV.CSV), so that no command of the
// next data set opens them.
void DeleteFilesOfDataSetLeft(const std::filesystem::path& folder);

// The summary's own file: the slip factors and captions the user typed in 検討結果のまとめ,
// kept by its 帳票作成. It is one of the run's files.
inline constexpr const char* kSummaryValuesFile = "VXMMTM.DAT";
// Before a command deletes the run's files: when the summary's file holds what the user
// typed (ResultWindows().summary_values_typed; its presence while that is not registered),
// the question whether to go on ("「検討結果のまとめ」で入力した値…削除されます。",
// Yes and No, No preselected, with the command's title); true to go on. for_run: a run
// replaces the results, else the data set is left.
bool ConfirmRemovingSummaryValues(const std::filesystem::path& folder, bool for_run,
                                  const char* title);
// The snapshots and hand-over files of an earlier run that the load sequence removes.
extern const std::array<const char*, 13> kLeftOverFiles;
void DeleteLeftOverFiles(const std::filesystem::path& folder);

// Save as: copies <old>.KFD, .SBB and .SBL that exist to the new base path, overwriting
// each whole or not at all; returns the paths of the copies that could not be written
// (the others are made all the same). Nothing when both bases are equal.
std::vector<std::string> CopySideFiles(const std::string& old_base, const std::string& new_base);
// The box after a save as whose side files could not all be written: each path, and the
// data file that is saved.
std::string SideFileFailureMessage(const std::vector<std::string>& failed,
                                   const std::string& data_file);

// ShapeFolderSave: the shape folder as the one line of <program folder>/SHDTPATH.
bool ShapeFolderSave(const model::DesignModel& m);

}  // namespace mainwindow
