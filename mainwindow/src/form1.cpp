// Form1: the main window's controls, load sequence, layout and page protocol.
#include "mainwindow/form1.h"

#include <QApplication>
#include <QWidget>
#include <system_error>

#include "geometry/draw_block.h"
#include "geometry/outline.h"
#include "geometry/overlays.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/splash.h"
#include "mainwindow/startup.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;
using namespace plat::qt;

namespace mainwindow {

// The main window is assembled in code and switches between ten input pages, each a tab strip.
// What a page holds is left to the InputPages object behind pages_; this class decides when it
// stores, shows, lays out and paints. A page switch first stores the page being left into the
// shared model, then prepares the new one and, where the figure is shown, refits and redraws it.
// The controls are built in the constructor, and the load then creates the data set and applies
// the options. The mode fields tell which page's figure operation is in use, -1 meaning none.
const std::array<const char*, kPageCount> kPageButtonCaptions{
    "設計条件", "地盤条件", "他外力",   "波浪引波", "壁体構成",
    "検討点",   "寸法線",   "盛土形状", "津波条件", "津波検討点"};
const std::array<const char*, kPageCount> kPageMenuCaptions{
    "設計条件", "地盤条件", "その他の外力", "引波条件", "壁体構成",
    "検討点",   "寸法線",   "盛土形状",     "津波条件", "津波検討点"};

namespace {

// The number of captions is also the number of tabs. BuildControls hosts frames 0 to 7 on pages 0
// and 2 and frames 0 to 3 on page 5, so a caption removed here would leave a frame without its
// tab.
const std::array<std::vector<const char*>, kPageCount> kSubTabs{{
    {"基本", "上載荷重,盛土", "土圧,残留水圧", "動水圧,波圧", "支持力", "壁体", "アンカー",
     "その他"},
    {"地盤条件", "断面－Ａ", "断面－Ｂ", "断面－Ｃ", "断面－Ｄ", "断面－Ｅ"},
    {"L.W.L.時", "L.W.L.時", "H.W.L.時", "H.W.L.時", "任意潮位A", "任意潮位A", "任意潮位B",
     "任意潮位B"},
    {"波浪引波条件"},
    {"壁体構成"},
    {"検討点", "土圧作用点", "背面土条件", "負の揚圧力"},
    {"寸法線"},
    {"盛土形状"},
    {"津波諸元"},
    {"検討点"},
}};

// A step of 840 under a button width of 855 makes neighbours overlap by 15 twips, one pixel. The
// larger steps to 3480 and 7140 leave gaps that split the row into groups of four, four and two.
constexpr std::array<int, kPageCount> kButtonLefts{0,    840,  1680, 2520, 3480,
                                                   4320, 5160, 6000, 7140, 8160};
constexpr const char* kTypeTabHint = "各検討断面のタイプを指定します。";
constexpr const char* kZoomInHint = "拡大する位置を指定してください。(右ボタンで終了)";
constexpr const char* kZoomOutHint = "縮小する位置を指定してください。(右ボタンで終了)";
constexpr const char* kBlockPageHint =
    "登録するブロックタイプを指定して詳細設定ボタンを押してください。";

// For pages 0 to 9 this is the opposite of PageShowsFigure: a page without the figure takes the
// full window width, the others a column at the right. The two must be changed together.
bool WidePage(int i) { return i <= 3 || i == 8; }

}  // namespace

// Pages 4 to 7 and 9; a number outside 0 to 9 gives false. It has to agree with the ShowFigure
// calls in opt_menu_Click.
bool PageShowsFigure(int page) { return page >= 4 && page != 8 && page <= 9; }

// The start-up trace: one line per finished step, each written through at once so that
// after a failed start the last line names the last step that finished.
class TraceFile {
 public:
  explicit TraceFile(fs::path path) : path_(std::move(path)) {}
  void Line(const char* text, bool first) {
    plat::TextWriter w;
    // The first line replaces the trace of the previous start and later ones are appended. When
    // the file cannot be opened the line is dropped and the start goes on.
    if (w.Open(path_, first ? plat::TextWriter::Mode::Replace : plat::TextWriter::Mode::Append)) {
      w.WriteLine(text);
      w.Commit();
    }
  }

 private:
  fs::path path_;
};

Form1::Form1(fs::path program_folder)
    : Form("Form1", true), program_folder_(std::move(program_folder)) {
  geometry::RegisterGeometryWithModel();
  model::InitAllData(model_);
  BuildMenus();
  BuildToolbar();
  BuildControls();
  // The window events are attached after the three Build steps, because Form_Load and Form_Resize
  // use the tab strips, scroll bars and frames without testing for null.
  LoadEvent = [this] { Form_Load(); };
  ResizeEvent = [this] { Form_Resize(); };
  ActivateEvent = [this] { Form_Activate(); };
  QueryUnload = [this](bool& cancel, int) { Form_QueryUnload(cancel); };
  UnloadEvent = [this](bool&) { Form_Unload(); };
}

Form1::~Form1() = default;

// A null pointer selects the built-in empty pages, so pages_ can be called without a test. Set the
// pages before the form loads: Form_Load calls Build on whichever object is current, and this
// setter does not build.
void Form1::SetInputPages(InputPages* pages) { pages_ = pages ? pages : &empty_pages_; }

// ---- building -------------------------------------------------------------------------

void Form1::BuildMenus() {
  mnuFile = &AddMenu("mnuFile", "ファイル(&F)");
  new_ = &mnuFile->AddItem("new", "新規作成(&N)");
  open = &mnuFile->AddItem("open", "開く(&O)");
  mnuFileOpenVXBBLK = &mnuFile->AddItem("mnuFileOpenVXBBLK", "Morvaneの壁体構成インポート(&I)");
  mnuFile->AddItem("mnuFileSep1", "-");
  save = &mnuFile->AddItem("save", "上書き保存(&S)");
  add_save = &mnuFile->AddItem("add_save", "名前を付けて保存(&A)");
  mnuFile->AddItem("mnuFileSep2", "-");
  mnuFileBlkXY = &mnuFile->AddItem("mnuFileBlkXY", "ブロック構成点の取り出し");
  mnuNewDataOUT = &mnuFile->AddItem("mnuNewDataOUT", "現在のデータを初期値として保存");
  mnuFile->AddItem("mnuFileSep3", "-");
  printout = &mnuFile->AddItem("printout", "帳票印刷(&P)");
  mnuFile->AddItem("mnuFileSep4", "-");
  mnuRecentFileM = &mnuFile->AddItem("mnuRecentFileM", "最近開いたファイル一覧");
  // Index 0 is a separator, so an item's index equals its position in the recent list, 1 to 8; the
  // click handlers are therefore attached from 1.
  for (int i = 0; i <= kRecentEntries; ++i)
    mnuRecentFile[i] = &mnuRecentFileM->AddItem("mnuRecentFile",
                                                i == 0 ? "-" : "RecentFile" + std::to_string(i), i);
  mnuFileRecentClear[0] = &mnuRecentFileM->AddItem("mnuFileRecentClear", "-", 0);
  mnuFileRecentClear[1] =
      &mnuRecentFileM->AddItem("mnuFileRecentClear", "最近開いたファイル一覧の消去(&C)", 1);
  mnuRecentDirM = &mnuFile->AddItem("mnuRecentDirM", "最近開いたフォルダ一覧");
  for (int i = 0; i <= kRecentEntries; ++i)
    mnuRecentDir[i] =
        &mnuRecentDirM->AddItem("mnuRecentDir", i == 0 ? "-" : "RecentDir" + std::to_string(i), i);
  mnuFileRecentDirClear[0] = &mnuRecentDirM->AddItem("mnuFileRecentDirClear", "-", 0);
  mnuFileRecentDirClear[1] =
      &mnuRecentDirM->AddItem("mnuFileRecentDirClear", "最近開いたフォルダ一覧の消去(&D)", 1);
  mnuFile->AddItem("mnuFileSep5", "-");
  end = &mnuFile->AddItem("end", "Quorvin6の終了(&X)");

  mnuDisp = &AddMenu("mnuDisp", "表示(&D)");
  zentai = &mnuDisp->AddItem("zentai", "全表示");
  kakudai1 = &mnuDisp->AddItem("kakudai1", "拡大");
  syukusyou1 = &mnuDisp->AddItem("syukusyou1", "縮小");

  mnuInput = &AddMenu("mnuInput", "データ入力(&I)");
  for (int i = 0; i < kPageCount; ++i)
    inp_menu[i] = &mnuInput->AddItem("inp_menu", kPageMenuCaptions[i], i);
  mnuInput->AddItem("mnuInputSep", "-");
  mnuDataMov = &mnuInput->AddItem("mnuDataMov", "沈下によるデータ移動...");
  mnuDataMovRot = &mnuInput->AddItem("mnuDataMovRot", "データの移動・回転...");

  mnuCal = &AddMenu("mnuCal", "安定計算(&C)");
  mnuCalCal = &mnuCal->AddItem("mnuCalCal", "計算・帳票作成");
  kekka = &mnuCal->AddItem("kekka", "結果表示");
  mnuDispResultP = &mnuCal->AddItem("mnuDispResultP", "結果表示(受働抵抗考慮)");
  mnuDispResultKh_Sepa = &mnuCal->AddItem("mnuDispResultKh_Sepa", "-");
  mnuCalCalKh = &mnuCal->AddItem("mnuCalCalKh", "震度トライアル計算");
  mnuDispResultKh = &mnuCal->AddItem("mnuDispResultKh", "結果表示(震度トライアル)");

  mnuKentou = &AddMenu("mnuKentou", "検討(&K)");
  MnuFuyuji = &mnuKentou->AddItem("MnuFuyuji", "浮遊時検討");
  henshin = &mnuKentou->AddItem("henshin", "偏心傾斜荷重-ビショップ結果入力");
  henshin_OLD = &mnuKentou->AddItem("henshin_OLD", "偏心傾斜荷重-漁港基準1999年版");
  mnuSuberi = &mnuKentou->AddItem("mnuSuberi", "直線すべり");
  matome = &mnuKentou->AddItem("matome", "結果のまとめ");
  mnuRevuri = &mnuKentou->AddItem("mnuRevuri", "試行くさび法による土圧計算");

  mnuOpt = &AddMenu("mnuOpt", "オプション(&O)");
  mnuOpt->SetVisible(false);

  mnuHelp = &AddMenu("mnuHelp", "ヘルプ(&H)");
  help = &mnuHelp->AddItem("help", "操作説明書(&H)");
  helpB = &mnuHelp->AddItem("helpB", "商品概説書(&G)");
  helpC = &mnuHelp->AddItem("helpC", "よくあるご質問(&Q)");
  mnuHelp->AddItem("mnuHelpSep1", "-");
  ver = &mnuHelp->AddItem("ver", "ﾊﾞｰｼﾞｮﾝ情報(&A)");
  mnuHelp->AddItem("mnuHelpSep2", "-");
  mnuHelpRevrec = &mnuHelp->AddItem("mnuHelpRevrec", "更新履歴の確認(&R)");
  mnuHelpUpdate = &mnuHelp->AddItem("mnuHelpUpdate", "最新バージョンの確認(&U)");
  mnuHelpNewver = &mnuHelp->AddItem("mnuHelpNewver", "起動時に最新バージョンをチェック(&V)");

  new_->Click = [this] { new_Click(); };
  open->Click = [this] { open_Click(); };
  save->Click = [this] { save_Click(); };
  add_save->Click = [this] { add_save_Click(); };
  mnuNewDataOUT->Click = [this] { mnuNewDataOUT_Click(); };
  end->Click = [this] { end_Click(); };
  zentai->Click = [this] { zentai_Click(); };
  kakudai1->Click = [this] { kakudai1_Click(); };
  syukusyou1->Click = [this] { syukusyou1_Click(); };
  // The toolbar's zoom buttons go through these hooks while the menu items call the methods
  // directly. Replacing a hook changes the toolbar button only.
  OnZoomIn = [this] { kakudai1_Click(); };
  OnZoomOut = [this] { syukusyou1_Click(); };
  for (int i = 0; i < kPageCount; ++i) inp_menu[i]->Click = [this, i] { inp_menu_Click(i); };
  for (int i = 1; i <= kRecentEntries; ++i) {
    mnuRecentFile[i]->Click = [this, i] { mnuRecentFile_Click(i); };
    mnuRecentDir[i]->Click = [this, i] { mnuRecentDir_Click(i); };
  }
  mnuFileRecentClear[1]->Click = [this] { mnuFileRecentClear_Click(1); };
  mnuFileRecentDirClear[1]->Click = [this] { mnuFileRecentDirClear_Click(1); };
  recent_files_.Bind(mnuRecentFile.data(), mnuFileRecentClear[0], mnuFileRecentClear[1]);
  recent_dirs_.Bind(mnuRecentDir.data(), mnuFileRecentDirClear[0], mnuFileRecentDirClear[1]);
  mnuFileOpenVXBBLK->Click = [this] { mnuFileOpenVXBBLK_Click(); };
}

void Form1::BuildToolbar() {
  Toolbar1 = &AddToolbar("Toolbar1");
  const std::string pics = (program_folder_ / "pictures").string() + "/";
  struct B {
    const char* key;
    const char* text;
    const char* picture;
    int style;
  };
  // Buttons are numbered from 1 with the separators counted, so the three zoom buttons are 8, 9
  // and 10 and the 3-D button is 14. Toolbar1_ButtonClick and SetZoomButtons use these numbers,
  // and an entry inserted here shifts all that follow it. Style 3 marks the separators, style 1
  // the buttons that can stay pressed.
  const B buttons[14] = {{"new", "新規", "tb_new.png", 0},
                         {"open", "開く", "tb_open.png", 0},
                         {"save", "上書き保存", "tb_save.png", 0},
                         {"sep1", "", "", 3},
                         {"calc", "計算", "tb_calc.png", 0},
                         {"print", "印刷", "tb_print.png", 0},
                         {"sep2", "", "", 3},
                         {"fit", "全表示", "tb_fit.png", 1},
                         {"zoomin", "拡大", "tb_zoomin.png", 1},
                         {"zoomout", "縮小", "tb_zoomout.png", 1},
                         {"sep3", "", "", 3},
                         {"help", "ヘルプ", "tb_help.png", 0},
                         {"sep4", "", "", 3},
                         {"scene3d", "壁体の3次元表示", "tb_3d.png", 0}};
  for (const B& b : buttons)
    Toolbar1->AddButton(b.key, b.text, *b.picture ? pics + b.picture : "", b.style);
  Toolbar1->ButtonClick = [this](int b) { Toolbar1_ButtonClick(b); };
  stv_gm = &AddStatusBar("stv_gm");
  // Panel 1 carries the page and zoom hints, panel 2 the position read-out; SetPanelText counts
  // from 1.
  stv_gm->AddPanel(0);
  stv_gm->AddPanel(2400);
}

void Form1::BuildControls() {
  const std::string pics = (program_folder_ / "pictures").string() + "/";
  frm_menu = std::make_unique<Frame>(*this, "frm_menu");
  frm_menu->Move(0, 420, 10815, 570);
  frm_menu->SetBorder(false);
  for (int i = 0; i < kPageCount; ++i) {
    OptionButton& b = opt_menu.Load(i, *frm_menu, true);
    b.Move(kButtonLefts[i], 0, i < 8 ? 855 : 1035, 555);
    b.SetCaption(kPageButtonCaptions[i]);
    b.SetPicture(pics + "page" + std::to_string(i) + ".png");
    b.Click = [this, i] { opt_menu_Click(i); };
  }
  CmdSpTrial = std::make_unique<CommandButton>(*frm_menu, "CmdSpTrial");
  CmdSpTrial->Move(9480, 0, 1335, 555);
  CmdSpTrial->SetCaption("寸法トライアル");

  // The scroll bars lie behind the figure: created first, so the figure is on top.
  vsb_gm = std::make_unique<ScrollBar>(*this, "vsb_gm", -1, false);
  hsb_gm = std::make_unique<ScrollBar>(*this, "hsb_gm", -1, true);
  // The negative minimum leaves room to scroll below 0, the value zentai_Click returns to.
  vsb_gm->SetMin(-32768);
  hsb_gm->SetMin(-32767);
  for (ScrollBar* s : {vsb_gm.get(), hsb_gm.get()}) {
    s->SetSmallChange(1);
    s->SetLargeChange(1);
    s->SetValue(0);
  }
  pic_gm = std::make_unique<PictureBox>(*this, "pic_gm");
  pic_gm->SetBackColor(0x000000);
  pic_gm->Canvas().SetFont("ＭＳ ゴシック", 9);
  pic_gm->Paint = [this] { pic_gm_Paint(); };
  // Each bar is as long as the figure plus 240 twips at either end. The vertical one runs from
  // 1020 to 7935 around a picture from 1260 to 7695, so only its ends show. Form_Resize keeps the
  // same differences.
  vsb_gm->Move(300, 1020, 6855, 6915);
  hsb_gm->Move(60, 1260, 7335, 6435);
  pic_gm->Move(300, 1260, 6855, 6435);

  for (int i = 0; i < kPageCount; ++i) {
    TabStrip& t = tab_gm.Load(i, *this);
    std::vector<std::string> caps(kSubTabs[i].begin(), kSubTabs[i].end());
    t.SetTabs(caps);
    t.Click = [this, i](int previous) { tab_gm_Click(i, previous); };
  }
  // Creates a frame on one tab and leaves it disabled until its page and tab are chosen. The size
  // is provisional: Form_Resize stretches the frames it finds in page_frames_, so a frame not
  // entered there would keep 4000 by 3000.
  auto host = [this](ControlArray<Frame>& arr, int index, int page, int tab) -> Frame& {
    Frame& f = arr.Load(index, tab_gm(page).Page(tab));
    f.Move(120, 360, 4000, 3000);
    f.SetEnabled(false);
    return f;
  };
  for (int k = 0; k < 8; ++k) page_frames_[0].push_back(&host(fra_tb1, k, 0, k));
  page_frames_[1].push_back(&host(fra_tb2, 0, 1, 0));
  // Page 1 has six tabs but two frames. Tab 0 has its own; frame 1 serves tabs 1 to 5 and is moved
  // to the selected one by tab_gm_Click.
  page_frames_[1].push_back(&host(fra_tb2, 1, 1, 1));
  for (int k = 0; k < 8; ++k) page_frames_[2].push_back(&host(fra_tb3, k, 2, k));
  page_frames_[3].push_back(&host(fra_tb4, 0, 3, 0));
  for (int k = 0; k < 4; ++k) page_frames_[5].push_back(&host(fra_tb5, k, 5, k));
  // Pages 7, 8 and 9 have one frame each, held by a plain member instead of a control array. Pages
  // 4 and 6 get no frame here.
  auto single = [this](std::unique_ptr<Frame>& f, const char* name, int page) {
    f = std::make_unique<Frame>(tab_gm(page).Page(0), name);
    f->Move(120, 360, 4000, 3000);
    f->SetEnabled(false);
    page_frames_[page].push_back(f.get());
  };
  single(fra_tb7, "fra_tb7", 7);
  single(fra_tb8, "fra_tb8", 8);
  single(fra_tb9, "fra_tb9", 9);
}

// ---- load sequence ---------------------------------------------------------------------

void Form1::Trace(const char* line) {
  // The trace object exists only while Form_Load runs; a call at another time writes nothing.
  if (trace_) trace_->Line(line, false);
}

// The order matters in several places. The recent lists are read before the default data folder is
// derived from them, and the pages are built before they receive the options. Near the end
// close_sw becomes -1, the value with which Form_QueryUnload asks about unsaved data.
void Form1::Form_Load() {
  std::error_code ec;
  // With the error_code overload a failed change of folder does not throw, and the load carries
  // on.
  fs::current_path(program_folder_, ec);
  trace_ = std::make_unique<TraceFile>(program_folder_ / "ErrorCheck.txt");
  trace_->Line("Form_Load Start", true);
  view_.PictureWidth = geometry::kInitialPictureWidth;
  view_.PictureHeight = geometry::kInitialPictureHeight;
  model_.ProgramFolder = program_folder_.string();
  // At 15 twips per pixel this is 12120 by 9225, the size behind the fixed positions used so far:
  // a wide page is 12120 - 345 = 11775 by 9225 - 2310 = 6915, just as Form_Resize computes it.
  Resize(808 * kTwipsPerPixel, 615 * kTwipsPerPixel);
  CenterOnScreen();
  GetRecentFiles();
  GetRecentDirs();
  Trace("GetRecentFiles OK");
  for (int i = 0; i < kPageCount; ++i) {
    if (WidePage(i))
      tab_gm(i).Move(60, 1020, 11775, 6915);
    else
      tab_gm(i).Move(7500, 1060, 4335, 6855);
    tab_gm(i).SetVisible(false);
    tab_gm(i).SetEnabled(false);
  }
  // No page has been shown yet, so the first opt_menu_Click must not store one into the model.
  page_visible_ = false;
  pages_->Build(*this);
  model_.MainCaption = std::string(kCaptionPrefix) + Program().version_text;
  SetCaption(model_.MainCaption);
  tab_no = 0;
  model_.Title.clear();
  fs::current_path(program_folder_, ec);
  DeleteLeftOverFiles(program_folder_);
  Trace("Delete CheckFiles OK");
  NewData(-1);
  Trace("FileNew OK");
  // The default data folder: the first recent file's, else <program folder>/DATA. The
  // data set stays untitled with its side files under the untitled base path.
  if (LastRecentFileExists()) {
    const std::string recent = recent_files_.Caption(1);
    // The folder keeps its closing slash: "/work/a" gives "/work/". A name without a slash gives
    // an empty folder.
    const std::size_t slash = recent.find_last_of('/');
    model_.DataFolder = slash == std::string::npos ? std::string() : recent.substr(0, slash + 1);
  } else {
    model_.DataFolder = (program_folder_ / "DATA").string() + "/";
  }
  SetDataFileName(model_, "");
  dlg1.FileName = kUntitled;
  Trace("ParameterSet OK");
  for (Frame* f : page_frames_[0]) f->SetBorder(false);
  for (Frame* f : page_frames_[1]) f->SetBorder(false);
  fra_tb7->SetBorder(false);
  fra_tb8->SetBorder(false);
  if (splash_) splash_->Unload();
  model::ShapeFolderLoad(model_);
  Trace("SHB_DataPath_Read OK");
  options_ = ReadProgramOptions(program_folder_);
  ApplyOptionsToModel(options_, model_);
  // The option is -1 when its file exists, so the test is for non-zero, not for a positive value.
  const bool rot = options_.inclined_plane != 0;
  mnuDispResultP->SetVisible(rot);
  mnuDispResultP->SetEnabled(rot);
  mnuDataMovRot->SetVisible(rot);
  mnuDataMovRot->SetEnabled(rot);
  for (MenuItem* m : {mnuCalCalKh, mnuDispResultKh, mnuDispResultKh_Sepa}) {
    m->SetVisible(options_.kh_trial);
    m->SetEnabled(options_.kh_trial);
  }
  CmdSpTrial->SetVisible(options_.dimension_trial);
  CmdSpTrial->SetEnabled(options_.dimension_trial);
  pages_->ApplyOptions(*this, options_);
  mnuHelpNewver->SetChecked(Program().version_check);
  close_sw = -1;
  Trace("Form_Load END");
  trace_.reset();
}

// ---- layout -------------------------------------------------------------------------------

void Form1::Form_Resize() {
  const int W = Width(), H = Height();
  // A window at most 2800 high or 5200 wide keeps the layout it had.
  if (!(H > 2800 && W > 5200)) return;
  // Nothing is laid out before the form counts as loaded, since pages_->Layout works on pages that
  // Form_Load builds.
  if (!Loaded()) return;
  pic_gm->Move(300, 1260, W - 5265, H - 2790);
  vsb_gm->Move(300, 1020, W - 5265, H - 2310);
  hsb_gm->Move(60, 1260, W - 4785, H - 2790);
  // The view's size is the picture less 60 twips, 4 pixels, in each direction. It has to be
  // current before SetFigureExtents fits the drawing to it below.
  view_.PictureWidth = pic_gm->Width() - 60;
  view_.PictureHeight = pic_gm->Height() - 60;
  for (int i = 0; i < kPageCount; ++i) {
    if (WidePage(i))
      tab_gm(i).Move(60, 1020, W - 345, H - 2310);
    else
      tab_gm(i).Move(W - 4650, 1060, 4335, H - 2370);
  }
  // The sub-tab frames fill their page below the tab row.
  for (int i = 0; i < kPageCount; ++i)
    for (Frame* f : page_frames_[i]) {
      // The frame starts at 120, 360 in its page, so 240 leaves 120 free at both sides and 480
      // leaves 120 below.
      f->SetWidth(tab_gm(i).Width() - 240);
      f->SetHeight(tab_gm(i).Height() - 480);
    }
  pages_->Layout(*this);
  if (FigureVisible()) {
    geometry::SetFigureExtents(view_, model_);
    pic_gm_Paint();
  }
}

void Form1::Form_Activate() {
  if (FigureVisible()) pic_gm_Paint();
}

void Form1::Form_QueryUnload(bool& cancel) {
  // The answer 2 is Cancel and keeps the window open. With any other close_sw the question is not
  // asked at all.
  if (close_sw == -1 && ConfirmSaveIfModified() == 2) cancel = true;
}

void Form1::Form_Unload() {
  ShapeFolderSave(model_);
  SaveSetting(kSettingsApp, "Settings", "VerCheckFlag", Program().version_check ? "True" : "False");
}

void Form1::end_Click() { Unload(1); }

// ---- figure ---------------------------------------------------------------------------

bool Form1::FigureVisible() const { return pic_gm && pic_gm->Visible(); }

// Picture and bars are switched together: the bars lie behind the picture and would be left
// standing without it. FigureVisible can therefore ask the picture alone.
void Form1::ShowFigure(bool on) {
  pic_gm->SetVisible(on);
  vsb_gm->SetVisible(on);
  hsb_gm->SetVisible(on);
  // The read-out belongs to the figure: a page without one shows no position.
  if (!on && stv_gm) stv_gm->SetPanelText(2, "");
}

// The drawing order decides what lies on top. The labels have a loop of their own after all
// blocks, so that no later block covers the label of an earlier one, and the water levels come
// last. Solid is set after the grid so that the blocks do not depend on the style the grid drew
// with.
void InputPages::PaintFigure(Form1& form, plat::Canvas& c) {
  const model::DesignModel& m = form.Model();
  const geometry::FigureView& view = form.View();
  c.Cls();
  geometry::DrawSectionGrid(c, view);
  c.SetDrawStyle(plat::DrawStyle::Solid);
  for (int16_t slot = 0; slot < model::kBlockSlots; ++slot)
    geometry::DrawBlock(c, m, view, slot, 0);
  for (int16_t slot = 0; slot < model::kBlockSlots; ++slot)
    geometry::DrawBlockLabel(c, m, view, slot, 0);
  geometry::DrawWaterLevels(c, m, view);
}

void Form1::pic_gm_Paint() {
  plat::Canvas& canvas = pic_gm->Canvas();
  // The batch needs a name to last until the function returns; an unnamed temporary would end
  // before PaintFigure is called.
  const QtCanvas::Batch batch(canvas);  // one painter for the whole figure
  pages_->PaintFigure(*this, canvas);
}

// Passing 0 matches none of the three buttons and so releases them all.
void Form1::SetZoomButtons(int pressed) {
  for (int b = 8; b <= 10; ++b) Toolbar1->SetButtonValue(b, b == pressed);
}

// Leaves the zoom mode but keeps the magnification reached; zentai_Click is the one that also
// refits the figure.
void Form1::EndZoomMode() {
  bs_mode = 0;
  pic_gm->SetMousePointer(0);
  SetZoomButtons(0);
  LeaveZoomHint();
}

void Form1::zentai_Click() {
  // Setting the strips raises their Change, which pans once; the refit below overrides it.
  view_.HScrollValue = 0;
  hsb_gm->SetValue(0);
  view_.VScrollValue = 0;
  vsb_gm->SetValue(0);
  bs_mode = 0;
  // The refit comes after both scroll values in view_ have been set to 0, so no earlier pan enters
  // into it.
  geometry::SetFigureExtents(view_, model_);
  pic_gm->SetMousePointer(0);
  SetZoomButtons(0);
  LeaveZoomHint();
  pic_gm_Paint();
}

// Mode 1 enlarges, 2 reduces. Going straight from one to the other does not save the hint again:
// the panel then shows the first mode's hint, which would otherwise be restored later as if it
// were the page's own.
void Form1::StartZoomMode(int mode) {
  // The hint the page wrote for its next click: zooming leaves the page's state alone, so
  // it holds again once the zoom mode ends.
  if (bs_mode != 1 && bs_mode != 2 && stv_gm) hint_before_zoom_ = stv_gm->PanelText(1);
  pic_gm->SetMousePointer(99);
  bs_mode = mode;
  SetZoomButtons(mode == 1 ? 9 : 10);
  if (stv_gm) stv_gm->SetPanelText(1, mode == 1 ? kZoomInHint : kZoomOutHint);
}

void Form1::LeaveZoomHint() {
  if (!stv_gm) return;
  const std::string shown = stv_gm->PanelText(1);
  // Only the zoom mode's own hint is taken back: a page switch meanwhile wrote its own.
  if (shown == kZoomInHint || shown == kZoomOutHint) stv_gm->SetPanelText(1, hint_before_zoom_);
}

void Form1::kakudai1_Click() { StartZoomMode(1); }

void Form1::syukusyou1_Click() { StartZoomMode(2); }

void Form1::Toolbar1_ButtonClick(int button) {
  // Hooks may be unset, and calling an empty std::function throws; such a button does nothing
  // instead.
  auto call = [](const std::function<void()>& f) {
    if (f) f();
  };
  switch (button) {
    case 1:
      new_Click();
      break;
    case 2:
      open_Click();
      break;
    case 3:
      save_Click();
      break;
    case 5:
      call(OnRun);
      break;
    case 6:
      call(OnPrint);
      break;
    case 8:
      zentai_Click();
      break;
    case 9:
      call(OnZoomIn);
      break;
    case 10:
      call(OnZoomOut);
      break;
    case 12:
      call(OnHelp);
      break;
    case 14:
      call(OnScene3D);
      break;
    default:
      break;
  }
}

// ---- page protocol --------------------------------------------------------------------

void Form1::DisableSubTabFrames() {
  // Frames of pages 7 and 9 are not disabled here. They stay enabled once shown, and it is their
  // hidden and disabled tab strip that keeps input away from them.
  for (int p : {0, 1, 2, 3, 5})
    for (Frame* f : page_frames_[p]) f->SetEnabled(false);
  fra_tb8->SetEnabled(false);
}

// Reads the strip's current tab, so a caller that changes the tab must do so first. On page 1,
// tabs 1 to 5 all lead to the shared frame 1. Pages 4 and 6 have nothing to enable.
void Form1::EnableSelectedFrame(int page) {
  const int tab = tab_gm(page).Tab();
  switch (page) {
    case 0:
      fra_tb1(tab).SetEnabled(true);
      break;
    case 1:
      fra_tb2(tab == 0 ? 0 : 1).SetEnabled(true);
      break;
    case 2:
      fra_tb3(tab).SetEnabled(true);
      break;
    case 3:
      fra_tb4(0).SetEnabled(true);
      break;
    case 5:
      fra_tb5(tab).SetEnabled(true);
      break;
    case 7:
      fra_tb7->SetEnabled(true);
      break;
    case 8:
      fra_tb8->SetEnabled(true);
      break;
    case 9:
      fra_tb9->SetEnabled(true);
      break;
    default:
      break;
  }
}

// Switches to page i. The old page is stored, hidden and disabled before the new one is filled,
// and the new strip becomes visible last, with its contents ready. Choosing the current page again
// is allowed: it is stored, filled anew and shown once more.
void Form1::opt_menu_Click(int i) {
  if (page_visible_) {
    CommitInputPages(tab_no);
    stv_gm->SetPanelText(1, "");
  }
  tab_gm(tab_no).SetVisible(false);
  tab_gm(tab_no).SetEnabled(false);
  DisableSubTabFrames();
  tab_gm(i).SetEnabled(true);
  // For the figure pages: the extents are computed first because painting uses them.
  // ShowFigure(true) has run before each call.
  auto refit = [this] {
    geometry::SetFigureExtents(view_, model_);
    pic_gm_Paint();
  };
  switch (i) {
    case 0:
      pages_->ShowDesignConditions();
      EnableSelectedFrame(0);
      ShowFigure(false);
      break;
    case 1:
      pages_->ShowGroundSections();
      EnableSelectedFrame(1);
      if (tab_gm(1).Tab() == 0) stv_gm->SetPanelText(1, kTypeTabHint);
      ShowFigure(false);
      break;
    case 2:
      pages_->ShowExternalForces();
      // This page opens on its first tab each time, so frame 0 is the one to enable. Should SetTab
      // raise Click, tab_gm_Click ends with the same frame enabled.
      fra_tb3(0).SetEnabled(true);
      tab_gm(2).SetTab(0);
      ShowFigure(false);
      break;
    case 3:
      pages_->ShowBackwashWave();
      EnableSelectedFrame(3);
      ShowFigure(false);
      break;
    case 4:
      // Each figure page claims the mouse through its own mode field by setting it to 0 and the
      // other three to -1: ed_mode here, kt_mode on page 5, sn_mode on page 6, TK_mode on page 9.
      // Page 7 sets all four to -1. A new figure page must keep this up, or two operations would
      // be active at once.
      ed_mode = 0;
      kt_mode = sn_mode = TK_mode = -1;
      pages_->SelectBlockRegisterMode();
      stv_gm->SetPanelText(1, kBlockPageHint);
      ShowFigure(true);
      refit();
      pages_->UpdateBlockEditModes();
      break;
    case 5:
      ShowFigure(true);
      tab_gm(5).SetTab(0);
      kt_mode = 0;
      ed_mode = sn_mode = TK_mode = -1;
      pages_->ShowCheckPoints();
      EnableSelectedFrame(5);
      refit();
      break;
    case 6:
      ed_mode = kt_mode = TK_mode = -1;
      sn_mode = 0;
      ShowFigure(true);
      pages_->ShowDimensionModeHint();
      refit();
      break;
    case 7:
      pages_->ShowEmbankment();
      ed_mode = kt_mode = sn_mode = TK_mode = -1;
      ShowFigure(true);
      EnableSelectedFrame(7);
      refit();
      break;
    case 8:
      pages_->ShowTsunamiConditions();
      fra_tb8->SetEnabled(true);
      ShowFigure(false);
      break;
    case 9:
      ShowFigure(true);
      tab_gm(9).SetTab(0);
      TK_mode = 0;
      ed_mode = kt_mode = sn_mode = -1;
      pages_->ShowTsunamiCheckPoints();
      fra_tb9->SetEnabled(true);
      refit();
      break;
    default:
      break;
  }
  tab_gm(i).SetVisible(true);
  // Updated only now, because the steps above need the number of the page being left.
  tab_no = i;
  page_visible_ = true;
}

// Goes through the option button, so that the button row follows the menu; the button's Click then
// switches the page.
void Form1::inp_menu_Click(int i) { opt_menu(i).SetValue(true); }

void Form1::tab_gm_Click(int i, int previous_tab) {
  DisableSubTabFrames();
  stv_gm->SetPanelText(1, "");
  tab_gm(i).SetEnabled(true);
  const int tab = tab_gm(i).Tab();
  switch (i) {
    case 0:
    case 2:
    case 3:
      EnableSelectedFrame(i);
      break;
    case 1: {
      // The section being left must be stored before the shared frame is refilled. Tab 0 is no
      // section, hence the shift by one: going from tab 3 to tab 5 stores section 2 and shows
      // section 4.
      if (previous_tab > 0) pages_->StoreGroundSection(previous_tab - 1);
      sec_no = tab;
      if (tab >= 1 && tab <= 5) {
        // The one section frame moves to the selected section's tab.
        Frame& f = fra_tb2(1);
        // Qt hides a widget and moves it to 0, 0 when its parent changes, so position and
        // visibility have to be set again afterwards.
        f.Widget()->setParent(tab_gm(1).Page(tab).Host());
        f.SetLeft(120);
        f.SetTop(360);
        f.SetVisible(true);
        f.SetEnabled(true);
        stv_gm->SetPanelText(1, "");
        pages_->ShowGroundSection(tab - 1);
      } else {
        fra_tb2(0).SetEnabled(true);
        stv_gm->SetPanelText(1, kTypeTabHint);
      }
      pages_->ShowGroundFigure(tab);
      break;
    }
    case 5:
      EnableSelectedFrame(5);
      pages_->RefreshCheckPointTab(tab);
      break;
    default:
      break;
  }
}

// Takes a page number, or -1 to store the input pages together without leaving the one in view.
// Pages 4 and 6 have no store call here; leaving them only ends their mode.
void Form1::CommitInputPages(int p) {
  switch (p) {
    case -1:
      pages_->StoreDesignConditions();
      // sec_no holds the tab number of page 1, so 3 stands for section index 2, and 0 means that
      // no section is open and none is stored.
      if (sec_no >= 1) pages_->StoreGroundSection(sec_no - 1);
      pages_->StoreGroundSections();
      pages_->StoreExternalForces();
      pages_->StoreBackwashWave();
      pages_->StoreCheckPoints();
      pages_->StoreEmbankment();
      pages_->StoreTsunamiConditions();
      // A figure page that stays in view stays in use. On the wall-composition page the
      // store ends the operation under way (the selection's highlight goes) and the hint
      // says what the next click does again. The dimension-line page has nothing under way
      // between clicks: it stays idle, its points drawn and the next click taken as its
      // hint says.
      if (tab_no == 4 && page_visible_ && ed_mode >= 0) {
        const bool under_way = ed_mode > 0;
        ed_mode = -1;
        pages_->ShowBlockEditModeHint();
        if (under_way) pic_gm_Paint();
      }
      ed_mode = -1;
      if (tab_no != 6 || !page_visible_) sn_mode = -1;
      break;
    case 0:
      pages_->StoreDesignConditions();
      break;
    case 1:
      if (sec_no >= 1) pages_->StoreGroundSection(sec_no - 1);
      pages_->StoreGroundSections();
      break;
    case 2:
      pages_->StoreExternalForces();
      break;
    case 3:
      pages_->StoreBackwashWave();
      break;
    case 4:
      ed_mode = -1;
      break;
    case 5:
      pages_->StoreCheckPoints();
      break;
    case 6:
      sn_mode = -1;
      break;
    case 7:
      pages_->StoreEmbankment();
      break;
    case 8:
      pages_->StoreTsunamiConditions();
      break;
    default:
      break;
  }
}

// After the model has been changed other than through the pages, call this before selecting a
// page: opt_menu_Click first stores the page in view and would write its old field values back
// over the change.
void Form1::ShowAllPages() {
  pages_->ShowDesignConditions();
  pages_->ShowGroundSections();
  pages_->ShowExternalForces();
  pages_->ShowBackwashWave();
  pages_->ShowCheckPoints();
  pages_->ShowEmbankment();
  pages_->ShowTsunamiConditions();
}

// The button is switched off first so that switching it on is a change and raises Click even when
// page i is already selected. The page in view is stored on the way, as with any switch.
void Form1::SelectPage(int i) {
  opt_menu(i).SetValue(false);
  opt_menu(i).SetValue(true);
}

}  // namespace mainwindow
