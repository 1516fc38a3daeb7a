// Form1, the main window of PLOX_V6: its load sequence and layout, the ten input pages
// and their protocol, the data-file life cycle (new, open, save, save as, the change
// snapshots and the close prompt) and the recent files and folders.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/figure_view.h"
#include "mainwindow/input_pages.h"
#include "mainwindow/options.h"
#include "mainwindow/recent.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/services.h"

namespace mainwindow {

class frmSplash;

inline constexpr int kPageCount = 10;
// Captions of the page buttons and of the items of "データ入力(&I)".
extern const std::array<const char*, kPageCount> kPageButtonCaptions;
extern const std::array<const char*, kPageCount> kPageMenuCaptions;
// Which pages show the cross-section figure (pages 4, 5, 6, 7, 9).
bool PageShowsFigure(int page);

class Form1 : public plat::qt::Form {
 public:
  explicit Form1(std::filesystem::path program_folder);
  ~Form1() override;

  model::DesignModel& Model() { return model_; }
  geometry::FigureView& View() { return view_; }
  const ProgramOptions& Options() const { return options_; }
  const std::filesystem::path& ProgramFolder() const { return program_folder_; }
  // Installs the page routines (not owned); nullptr restores the empty pages.
  void SetInputPages(InputPages* pages);
  // The splash window the load sequence unloads (not owned).
  void SetSplash(frmSplash* splash) { splash_ = splash; }

  // ---- the window ----
  void Form_Load();
  void Form_Resize();
  void Form_Activate();
  void Form_QueryUnload(bool& cancel);
  void Form_Unload();
  void end_Click();

  // ---- page protocol ----
  void opt_menu_Click(int i);
  void inp_menu_Click(int i);
  void tab_gm_Click(int i, int previous_tab);
  void CommitInputPages(int p);
  void ShowAllPages();
  // Clears and sets page button i, so that the page switch runs even for the visible page.
  void SelectPage(int i);
  int tab_no = 0;
  int sec_no = 0;
  int ed_mode = -1, kt_mode = -1, sn_mode = -1, TK_mode = -1, TK_mode2 = -1;
  int bs_mode = 0;
  int close_sw = 0;

  // ---- data-file life cycle ----
  void NewData(int mode);
  // False only when the chosen file could not be read (the current data set is kept).
  // Mode 0 asks for the file, 2 asks in the folder `name`, 1 and 3 open `name`; what
  // cannot be read (a folder, a FIFO, a damaged file) is said in its box ("開く エラー").
  bool OpenDataFile(const std::string& name, int mode);
  void SaveDataFile(int mode);
  std::string AskSaveFileName();
  int ConfirmSaveIfModified();
  void DeleteWorkFiles();
  void new_Click() { NewData(0); }
  void open_Click() { OpenDataFile("", 0); }
  void save_Click() { SaveDataFile(0); }
  void add_save_Click() { SaveDataFile(-1); }
  void mnuNewDataOUT_Click();
  // Morvane's wall body into a new, untitled data set.
  void mnuFileOpenVXBBLK_Click();
  // True when the present model differs from the last load or save (writes the EDT
  // snapshot after storing all pages).
  bool DataModified();

  // ---- recent files and folders ----
  void UpdateFileMenu(const std::string& name) { recent_files_.Update(name); }
  void UpdateDirMenu(const std::string& name) { recent_dirs_.Update(name); }
  void GetRecentFiles() { recent_files_.Get(); }
  void GetRecentDirs() { recent_dirs_.Get(); }
  bool LastRecentFileExists() const;
  void mnuRecentFile_Click(int index);
  // Opens the named file without a dialog, as an entry of the recent-file list does;
  // a name that is not there gets the list's message, anything else the open's.
  void OpenNamedFile(const std::string& path);
  // Opens the file named on the command line. A file that is there but cannot be read
  // takes the road of ファイル → 開く; only a missing one gets the list's message.
  void OpenCommandLineFile(const std::string& path);
  void mnuRecentDir_Click(int index);
  void mnuFileRecentClear_Click(int) { recent_files_.Clear(); }
  void mnuFileRecentDirClear_Click(int) { recent_dirs_.Clear(); }
  RecentList& RecentFiles() { return recent_files_; }
  RecentList& RecentDirs() { return recent_dirs_; }

  // ---- figure ----
  void pic_gm_Paint();
  void zentai_Click();
  // Zoom-in and zoom-out mode: the next clicks on the figure zoom about the clicked point,
  // as the hint line says while the mode lasts.
  void kakudai1_Click();
  void syukusyou1_Click();
  // Ends a zoom mode: bs_mode 0, the default pointer, toolbar buttons 8-10 released, and
  // the hint of the page's next click back (fit does the same).
  void EndZoomMode();
  bool FigureVisible() const;
  void Toolbar1_ButtonClick(int button);
  // Commands of the toolbar and the menus that other parts of the program provide.
  std::function<void()> OnRun, OnPrint, OnZoomIn, OnZoomOut, OnHelp, OnScene3D;

  // ---- controls, under the system's names ----
  plat::qt::Toolbar* Toolbar1 = nullptr;
  plat::qt::StatusBar* stv_gm = nullptr;
  std::unique_ptr<plat::qt::Frame> frm_menu;
  plat::qt::ControlArray<plat::qt::OptionButton> opt_menu{"opt_menu"};
  std::unique_ptr<plat::qt::CommandButton> CmdSpTrial;
  plat::qt::ControlArray<plat::qt::TabStrip> tab_gm{"tab_gm"};
  // Page hosts: the sub-tab frames of each page.
  plat::qt::ControlArray<plat::qt::Frame> fra_tb1{"fra_tb1"}, fra_tb2{"fra_tb2"},
      fra_tb3{"fra_tb3"}, fra_tb4{"fra_tb4"}, fra_tb5{"fra_tb5"};
  std::unique_ptr<plat::qt::Frame> fra_tb7, fra_tb8, fra_tb9;
  std::unique_ptr<plat::qt::ScrollBar> vsb_gm, hsb_gm;
  std::unique_ptr<plat::qt::PictureBox> pic_gm;
  plat::qt::CommonDialog dlg1;

  // Menu items (the file, view and input menus belong here; the others are filled by
  // the commands that own them).
  plat::qt::MenuItem *mnuFile = nullptr, *mnuDisp = nullptr, *mnuInput = nullptr, *mnuCal = nullptr,
                     *mnuKentou = nullptr, *mnuHelp = nullptr, *mnuOpt = nullptr;
  plat::qt::MenuItem *new_ = nullptr, *open = nullptr, *mnuFileOpenVXBBLK = nullptr,
                     *save = nullptr, *add_save = nullptr, *mnuFileBlkXY = nullptr,
                     *mnuNewDataOUT = nullptr, *printout = nullptr, *end = nullptr;
  plat::qt::MenuItem *mnuRecentFileM = nullptr, *mnuRecentDirM = nullptr;
  std::array<plat::qt::MenuItem*, kRecentEntries + 1> mnuRecentFile{}, mnuRecentDir{};
  std::array<plat::qt::MenuItem*, 2> mnuFileRecentClear{}, mnuFileRecentDirClear{};
  plat::qt::MenuItem *zentai = nullptr, *kakudai1 = nullptr, *syukusyou1 = nullptr;
  std::array<plat::qt::MenuItem*, kPageCount> inp_menu{};
  plat::qt::MenuItem *mnuDataMov = nullptr, *mnuDataMovRot = nullptr;
  plat::qt::MenuItem *mnuCalCal = nullptr, *kekka = nullptr, *mnuDispResultP = nullptr,
                     *mnuDispResultKh_Sepa = nullptr, *mnuCalCalKh = nullptr,
                     *mnuDispResultKh = nullptr;
  plat::qt::MenuItem *MnuFuyuji = nullptr, *henshin = nullptr, *henshin_OLD = nullptr,
                     *mnuSuberi = nullptr, *matome = nullptr, *mnuRevuri = nullptr;
  plat::qt::MenuItem *help = nullptr, *helpB = nullptr, *helpC = nullptr, *ver = nullptr,
                     *mnuHelpRevrec = nullptr, *mnuHelpUpdate = nullptr, *mnuHelpNewver = nullptr;

  // The visible page's host (tab_gm(i)).
  plat::qt::TabStrip& Page(int i) { return tab_gm(i); }

 private:
  void BuildControls();
  void BuildMenus();
  void BuildToolbar();
  void DisableSubTabFrames();
  void EnableSelectedFrame(int page);
  void ShowFigure(bool on);
  // Toolbar buttons 8 (fit), 9 (zoom in) and 10 (zoom out) are one group: `pressed` shows
  // pressed and the others released; 0 releases all three.
  void SetZoomButtons(int pressed);
  // bs_mode 1 (zoom in) or 2 (zoom out) with its pointer, button and hint.
  void StartZoomMode(int mode);
  // The zoom mode's hint gives way to the one the page had before it.
  void LeaveZoomHint();
  void SetCaptionFromModel();
  void Trace(const char* line);
  void ReportSaveFailure(const std::string& path, const char* title,
                         const std::string& refusal = {});

  std::filesystem::path program_folder_;
  std::array<std::vector<plat::qt::Frame*>, kPageCount> page_frames_;
  model::DesignModel model_;
  geometry::FigureView view_;
  ProgramOptions options_;
  InputPages empty_pages_;
  InputPages* pages_ = &empty_pages_;
  frmSplash* splash_ = nullptr;
  RecentList recent_files_{"Recent Files2", "RecentFile"};
  RecentList recent_dirs_{"Recent Dirs", "RecentDir"};
  std::unique_ptr<class TraceFile> trace_;
  bool page_visible_ = false;
  std::string hint_before_zoom_;
};

}  // namespace mainwindow
