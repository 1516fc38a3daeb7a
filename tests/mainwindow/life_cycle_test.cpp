// The page protocol and the data-file life cycle driven through the main window's
// menus, buttons and a page's text box, as a user would.
#include "mainwindow/life_cycle.h"

#include <sys/stat.h>

#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <functional>

#include "fixture.h"
#include "geometry/outline.h"
#include "mainwindow/help.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/runs.h"
#include "platform/cp932.h"

namespace mwtest {
namespace {

using plat::Answer;
using plat::qt::TextBox;

// A stand-in page 0: one text box bound to the job name, and a log of the routines run.
class JobNamePage : public mainwindow::InputPages {
 public:
  void Build(mainwindow::Form1& f) override {
    form = &f;
    txt = std::make_unique<TextBox>(f.fra_tb1(0), "txt_gm1", 0);
    txt->Move(100, 300, 3000, 300);
  }
  void ShowDesignConditions() override {
    log.push_back("show0");
    txt->SetText(form->Model().JobName);
  }
  void StoreDesignConditions() override {
    log.push_back("store0");
    form->Model().JobName = txt->Text();
  }
  void StoreGroundSection(int k) override { log.push_back("store1/" + std::to_string(k)); }
  void StoreGroundSections() override { log.push_back("store1"); }
  void ShowCheckPoints() override { log.push_back("show5"); }
  void StoreCheckPoints() override { log.push_back("store5"); }
  void ShowTsunamiConditions() override { log.push_back("show8"); }
  mainwindow::Form1* form = nullptr;
  std::unique_ptr<TextBox> txt;
  std::vector<std::string> log;
};

class LifeCycle : public ProgramFolder {
 protected:
  mainwindow::Form1& Open() { return OpenMainWindow(&page); }
  // Clears the box with the keyboard and types the text character by character.
  void Type(const std::string& text) {
    QWidget* w = page.txt->Widget();
    page.txt->SetFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    for (const QChar ch : QString::fromStdString(text)) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &press);
    }
  }
  std::string Saved(const fs::path& p) {
    auto lines = plat::ReadAllLines(p);
    std::string all;
    if (lines)
      for (auto& l : *lines) all += l + "\n";
    return all;
  }
  JobNamePage page;
};

TEST_F(LifeCycle, PageSwitchStoresTheLeftPageAndShowsTheNewOne) {
  mainwindow::Form1& f = Open();
  Type("岸壁A");
  page.log.clear();
  f.opt_menu(5).Press();
  EXPECT_EQ(f.Model().JobName, "岸壁A");
  EXPECT_EQ(page.log, (std::vector<std::string>{"store0", "show5"}));
  EXPECT_EQ(f.tab_no, 5);
  EXPECT_TRUE(f.FigureVisible());
  EXPECT_EQ(f.kt_mode, 0);
  EXPECT_TRUE(f.fra_tb5(0).Enabled());
  EXPECT_FALSE(f.fra_tb1(0).Enabled());

  // The menu item runs the same switch as the button.
  page.log.clear();
  f.inp_menu[8]->Press();
  EXPECT_EQ(f.tab_no, 8);
  EXPECT_TRUE(f.opt_menu(8).Value());
  EXPECT_EQ(page.log, (std::vector<std::string>{"store5", "show8"}));
  EXPECT_FALSE(f.FigureVisible());

  f.opt_menu(4).Press();
  EXPECT_EQ(f.ed_mode, 0);
  EXPECT_EQ(f.stv_gm->PanelText(1),
            "登録するブロックタイプを指定して詳細設定ボタンを押してください。");
  f.opt_menu(0).Press();
  EXPECT_EQ(f.ed_mode, -1);
  EXPECT_FALSE(f.FigureVisible());
  EXPECT_EQ(page.txt->Text(), "岸壁A");

  page.log.clear();
  f.CommitInputPages(9);
  f.CommitInputPages(-2);
  EXPECT_TRUE(page.log.empty());
  f.close_sw = 0;
}

TEST_F(LifeCycle, GroundSectionTabsStoreTheOpenSection) {
  mainwindow::Form1& f = Open();
  f.opt_menu(1).Press();
  EXPECT_EQ(f.stv_gm->PanelText(1), "各検討断面のタイプを指定します。");
  f.tab_gm(1).SetTab(3);  // section C
  EXPECT_EQ(f.sec_no, 3);
  EXPECT_TRUE(f.fra_tb2(1).Enabled());
  page.log.clear();
  f.tab_gm(1).SetTab(1);
  EXPECT_EQ(page.log, (std::vector<std::string>{"store1/2"}));
  page.log.clear();
  f.CommitInputPages(-1);
  ASSERT_GE(page.log.size(), 3u);
  EXPECT_EQ(page.log[1], "store1/0");
  EXPECT_EQ(page.log[2], "store1");
  f.close_sw = 0;
}

TEST_F(LifeCycle, NewOpenModifySaveAndTheClosePrompt) {
  mainwindow::Form1& f = Open();
  const std::string a = (root / "data" / "wall01.TJ3").string();
  // A value typed and typed back is no modification: nothing is asked.
  Type("x");
  Type("");
  f.new_->Press();
  EXPECT_EQ(boxes.Shown().size(), 0u);

  // Modify and save an untitled data set: the name is asked, the recent list stays.
  Type("岸壁の検討");
  dialogs.Expect((root / "data" / "wall01").string());  // ".TJ3" is added
  f.save->Press();
  EXPECT_TRUE(fs::exists(a));
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - wall01");
  EXPECT_EQ(f.Model().Title, "wall01");
  EXPECT_EQ(f.RecentFiles().Entries().size(), 0u);
  EXPECT_FALSE(f.DataModified());

  // Guards lost edits: a text with no CP932 form cannot be snapshotted, so it counts as a
  // change rather than comparing the stale snapshot of the save.
  Type("한");
  EXPECT_TRUE(f.DataModified());

  // Modify, then close: the prompt asks; Cancel keeps the window and the data.
  Type("岸壁の検討2");
  boxes.Expect(Answer::Cancel);
  EXPECT_FALSE(f.Unload(0));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "現在開いているデータが保存されていません。保存しますか？");
  EXPECT_EQ(boxes.Shown()[0].title, "保存確認");
  EXPECT_EQ(boxes.Shown()[0].buttons, plat::Buttons::YesNoCancel);
  EXPECT_EQ(boxes.Shown()[0].default_button, 1);
  EXPECT_EQ(page.txt->Text(), "岸壁の検討2");
  // Yes saves under the file's name and closes.
  boxes.Expect(Answer::Yes);
  EXPECT_TRUE(f.Unload(0));
  EXPECT_NE(Saved(a).find("岸壁の検討2"), std::string::npos);
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST_F(LifeCycle, OpenShowsPageFourAndADamagedFileLeavesTheDataUntouched) {
  mainwindow::Form1& f = Open();
  Type("既存");
  dialogs.Expect((root / "data" / "good.TJ3").string());
  f.add_save->Press();
  f.new_->Press();
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - 無題");
  EXPECT_EQ(page.txt->Text(), "");

  dialogs.Expect((root / "data" / "good.TJ3").string());
  f.open->Press();
  EXPECT_EQ(f.tab_no, 4);
  EXPECT_EQ(f.Model().JobName, "既存");
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - good");
  ASSERT_FALSE(dialogs.Requests().empty());
  EXPECT_EQ(dialogs.Requests().back().init_dir, (root / "data").string() + "/");
  EXPECT_EQ(f.RecentDirs().Entries(), std::vector<std::string>{(root / "data").string() + "/"});

  // A damaged file: a message, and the data set, its name and snapshot stay.
  const std::string org_before = ReadBytes(folder / "VXMJKN.ORG");
  WriteText(root / "data" / "bad.TJ3", ReadBytes(root / "data" / "good.TJ3").substr(0, 40));
  boxes.Reset();
  dialogs.Expect((root / "data" / "bad.TJ3").string());
  f.open->Press();
  EXPECT_GE(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown().back().title, "開く エラー");
  EXPECT_EQ(f.Model().JobName, "既存");
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - good");
  EXPECT_EQ(f.Model().DataFilePath, (root / "data" / "good.TJ3").string());
  EXPECT_EQ(ReadBytes(folder / "VXMJKN.ORG"), org_before);
  EXPECT_EQ(f.RecentFiles().Entries().size(), 1u);
  f.close_sw = 0;
}

TEST_F(LifeCycle, CommandLineOpenReportsADamagedFileAsTheOpenCommandDoes) {
  mainwindow::Form1& f = Open();
  Type("既存");
  dialogs.Expect((root / "data" / "good.TJ3").string());
  f.add_save->Press();
  const std::string bad = (root / "data" / "bad.TJ3").string();
  const std::string cut = ReadBytes(root / "data" / "good.TJ3").substr(0, 40);
  WriteText(bad, cut);
  // The file ends on the line after the last one the 40 bytes hold (whole or begun).
  const auto lines = std::count(cut.begin(), cut.end(), '\n') + (cut.back() == '\n' ? 0 : 1);

  boxes.Reset();
  f.OpenCommandLineFile(bad);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "ReadFileError\r\n\r\n" + std::to_string(lines + 1) +
                                       " 行目: ファイルが途中で終わっています。");
  EXPECT_EQ(boxes.Shown()[1].text, "ファイルを読み込めませんでした。\r\n [" + bad +
                                       "]\r\n\r\n現在のデータはそのまま残ります。");
  EXPECT_EQ(boxes.Shown()[1].title, "開く エラー");
  EXPECT_EQ(f.Model().JobName, "既存");
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - good");

  // Only a file that is not there is called missing.
  const std::string missing = (root / "data" / "none.TJ3").string();
  boxes.Reset();
  f.OpenCommandLineFile(missing);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "指定されたファイルが見つかりません。\r\n [" + missing +
                                       "]\r\n\r\nファイル名およびファイルの保存場所を確認して下さい。");

  boxes.Reset();
  f.OpenCommandLineFile((root / "data" / "good.TJ3").string());
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(f.tab_no, 4);
  f.close_sw = 0;
}

TEST_F(LifeCycle, SaveAsCopiesTheSideFilesAndAFailedSaveStaysModified) {
  mainwindow::Form1& f = Open();
  fs::create_directories(root / "a");
  fs::create_directories(root / "b");
  Type("側");
  dialogs.Expect((root / "a" / "x.TJ3").string());
  f.add_save->Press();
  WriteText(root / "a" / "x.KFD", "kfd");
  WriteText(root / "a" / "x.SBL", "sbl");
  dialogs.Expect((root / "b" / "y.TJ3").string());
  f.add_save->Press();
  EXPECT_EQ(ReadBytes(root / "b" / "y.KFD"), "kfd");
  EXPECT_EQ(ReadBytes(root / "b" / "y.SBL"), "sbl");
  EXPECT_FALSE(fs::exists(root / "b" / "y.SBB"));
  EXPECT_TRUE(fs::exists(root / "a" / "x.KFD"));
  EXPECT_EQ(f.RecentFiles().Entries(), (std::vector<std::string>{(root / "b" / "y.TJ3").string(),
                                                                 (root / "a" / "x.TJ3").string()}));

  // A save that cannot be written keeps the data set modified and its name.
  Type("側2");
  boxes.Reset();
  boxes.Expect(Answer::OK);
  dialogs.Expect((root / "missing" / "z.TJ3").string());
  f.add_save->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "名前を付けて保存");
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - y");
  EXPECT_TRUE(f.DataModified());
  f.close_sw = 0;
}

// A value the data file cannot carry (a negative size that a dialog let through, or that
// came with an older data set) is said as it is: the box names the block and the value,
// the file saved before stays byte for byte and the data set stays modified.
TEST_F(LifeCycle, ASaveRefusedForAValueSaysWhichValue) {
  mainwindow::Form1& f = Open();
  fs::create_directories(root / "a");
  dialogs.Expect((root / "a" / "x.TJ3").string());
  f.add_save->Press();
  const std::string saved = ReadBytes(root / "a" / "x.TJ3");
  f.Model().Blocks[0].TypeCode = model::kBlockCaisson;
  f.Model().BlockCount = 1;
  f.Model().Blocks[0].Caisson.HeightDims[0] = -10.5;
  boxes.Reset();
  boxes.Expect(Answer::OK);
  f.save->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "上書き保存");
  EXPECT_EQ(boxes.Shown()[0].text, "ファイルを保存できませんでした。\r\n [" + (root / "a" / "x.TJ3").string() +
                                       "]\r\n\r\nブロックA の寸法・単位体積重量に負の値 (-10.5) があります。\r\n"
                                       "この値を直してから保存して下さい。");
  EXPECT_EQ(ReadBytes(root / "a" / "x.TJ3"), saved);
  EXPECT_TRUE(f.DataModified());
  f.close_sw = 0;
}

// A side file that cannot be written (here a folder stands at its name, as a full disk
// refuses it) is named in a box; the data file is saved and the other side files copied.
TEST_F(LifeCycle, SaveAsNamesASideFileThatCouldNotBeWritten) {
  mainwindow::Form1& f = Open();
  fs::create_directories(root / "a");
  fs::create_directories(root / "b" / "y.KFD");
  Type("側");
  dialogs.Expect((root / "a" / "x.TJ3").string());
  f.add_save->Press();
  WriteText(root / "a" / "x.KFD", "kfd");
  WriteText(root / "a" / "x.SBB", "sbb");
  boxes.Reset();
  boxes.Expect(Answer::OK);
  dialogs.Expect((root / "b" / "y.TJ3").string());
  f.add_save->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "次のファイルを保存できませんでした。\r\n [" +
                                       (root / "b" / "y.KFD").string() +
                                       "]\r\n\r\nデータファイルは保存されています。\r\n [" +
                                       (root / "b" / "y.TJ3").string() + "]");
  EXPECT_EQ(boxes.Shown()[0].title, "名前を付けて保存");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  EXPECT_NE(Saved(root / "b" / "y.TJ3").find("側"), std::string::npos);
  EXPECT_EQ(ReadBytes(root / "b" / "y.SBB"), "sbb");
  EXPECT_FALSE(f.DataModified());
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - y");
  f.close_sw = 0;
}

// Here letter case tells files apart: a data file chosen as "x.tj3" is the one saved,
// by the save command, the save prompt and a save-as typed so, never a new "x.TJ3" beside it.
TEST_F(LifeCycle, AFileChosenWithALowerCaseExtensionIsTheOneSaved) {
  mainwindow::Form1& f = Open();
  const fs::path lower = root / "data" / "wall.tj3", upper = root / "data" / "wall.TJ3";
  // A user's file whose name is the chosen one with ".TJ3" added is no scratch file.
  const fs::path beside = root / "data" / "wall.tj3.TJ3";
  WriteText(beside, "keep");
  Type("元");
  dialogs.Expect(lower.string());
  f.add_save->Press();
  EXPECT_NE(Saved(lower).find("元"), std::string::npos);
  EXPECT_FALSE(fs::exists(upper));

  f.new_->Press();
  dialogs.Expect(lower.string());
  f.open->Press();
  EXPECT_EQ(f.Model().JobName, "元");
  f.opt_menu(0).Press();
  Type("上書き");
  f.save->Press();
  EXPECT_NE(Saved(lower).find("上書き"), std::string::npos);
  EXPECT_FALSE(fs::exists(upper));
  EXPECT_FALSE(f.DataModified());

  Type("閉じる前");
  boxes.Expect(Answer::Yes);
  EXPECT_TRUE(f.Unload(0));
  EXPECT_NE(Saved(lower).find("閉じる前"), std::string::npos);
  EXPECT_FALSE(fs::exists(upper));
  EXPECT_EQ(f.RecentFiles().Entries(), std::vector<std::string>{lower.string()});
  EXPECT_EQ(ReadBytes(beside), "keep");
  EXPECT_EQ(boxes.Unexpected(), 0);
}

// The crown height taken from the figure belongs to an older data set just read; a
// current file opened afterwards keeps its own.
TEST_F(LifeCycle, OpeningACurrentFileKeepsItsCrownHeight) {
  mainwindow::Form1& f = Open();
  f.Model().CrownLevel = 3.5;
  f.Model().CrownLevelMode = 1;
  dialogs.Expect((root / "data" / "crown.TJ3").string());
  f.add_save->Press();
  f.Model().CrownLevelFromFigure = 1;  // as an older data set of version below 2200 leaves it
  dialogs.Expect((root / "data" / "crown.TJ3").string());
  f.open->Press();
  EXPECT_EQ(f.Model().CrownLevel, 3.5);
  EXPECT_EQ(f.Model().CrownLevelFromFigure, 0);
  f.close_sw = 0;
}

TEST_F(LifeCycle, PathLimitCountsCp932Bytes) {
  // 254 bytes pass, 255 are refused.
  const std::string base = (root / "data").string() + "/";
  const int fill254 = 254 - plat::Cp932Length(base) - 4;
  ASSERT_GT(fill254, 10);
  std::string name(fill254 % 2, 'a');
  while (plat::Cp932Length(name) < fill254) name += "岸";
  const std::string ok = base + name + ".TJ3";
  ASSERT_EQ(plat::Cp932Length(ok), 254);
  EXPECT_FALSE(mainwindow::PathTooLong(ok));
  EXPECT_TRUE(mainwindow::PathTooLong(base + name + "a.TJ3"));

  mainwindow::Form1& f = Open();
  boxes.Expect(Answer::OK);
  dialogs.Expect(base + name + "a.TJ3");
  f.open->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "開く エラー");
  EXPECT_EQ(boxes.Shown()[0].text,
            "ファイル名(フォルダ名含む)"
            "が255文字を超えます。\r\nフォルダ階層が深いことが原因として考えられます。\r\n\r\n"
            "ファイルをフォルダ階層の浅い場所に移動させ、再度試して下さい。\r\n処理を中止します");
  f.close_sw = 0;
}

TEST_F(LifeCycle, RecentListsKeepTheirOrderAndHoldEight) {
  mainwindow::Form1& f = Open();
  auto path = [&](const std::string& n) { return (root / "data" / (n + ".TJ3")).string(); };
  for (const char* n : {"A", "B", "C"}) {
    dialogs.Expect(path(n));
    f.add_save->Press();
  }
  EXPECT_EQ(f.RecentFiles().Entries(), (std::vector<std::string>{path("C"), path("B"), path("A")}));
  f.mnuRecentFile[3]->Press();  // A, opened from the list
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - A");
  EXPECT_EQ(f.RecentFiles().Entries(), (std::vector<std::string>{path("A"), path("C"), path("B")}));
  EXPECT_EQ(plat::qt::GetSetting("ZEK_WIN6", "Recent Files2", "RecentFile2"), path("C"));

  for (const char* n : {"D", "E", "F", "G", "H", "I"}) {
    dialogs.Expect(path(n));
    f.add_save->Press();
  }
  const auto e = f.RecentFiles().Entries();
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e.front(), path("I"));
  EXPECT_EQ(e.back(), path("C"));  // B dropped
  EXPECT_TRUE(f.mnuFileRecentClear[1]->Enabled());

  // A missing file: the message, the list unchanged.
  fs::remove(path("H"));
  boxes.Expect(Answer::OK);
  f.mnuRecentFile[2]->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "指定されたファイルが見つかりません。\r\n [" + path("H") +
                "]\r\n\r\nファイル名およびファイルの保存場所を確認して下さい。");
  EXPECT_EQ(f.RecentFiles().Entries().size(), 8u);

  f.mnuFileRecentClear[1]->Press();
  EXPECT_TRUE(f.RecentFiles().Entries().empty());
  EXPECT_FALSE(f.mnuRecentFile[1]->Visible());
  EXPECT_FALSE(f.mnuFileRecentClear[1]->Enabled());
  EXPECT_EQ(plat::qt::GetSetting("ZEK_WIN6", "Recent Files2", "RecentFile1", "-"), "-");
  f.close_sw = 0;
}

TEST_F(LifeCycle, InitialValuesAreSavedAndUsedByTheNextNewDataSet) {
  mainwindow::Form1& f = Open();
  Type("初期の業務");
  f.CommitInputPages(0);
  boxes.Expect(Answer::OK);
  f.mnuNewDataOUT->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "現在のデータを初期値として保存しました。\r\n新規作成時、次回起動時、この初期値がセット"
            "されます。");
  EXPECT_TRUE(fs::exists(folder / "初期値.TJ3"));
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - 無題");  // the data set keeps its name
  boxes.Expect(Answer::No);
  f.new_->Press();
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - 無題");
  EXPECT_EQ(f.Model().ExportBase, (folder / "untitled").string());
  EXPECT_EQ(f.tab_no, 0);
  f.close_sw = 0;
}

TEST_F(LifeCycle, RecentFolderOpensTheDialogThereOrSaysItIsMissing) {
  mainwindow::Form1& f = Open();
  dialogs.Expect((root / "data" / "w.TJ3").string());
  f.add_save->Press();
  dialogs.Expect(std::nullopt);
  f.open->Press();  // cancelled: nothing changes
  dialogs.Expect((root / "data" / "w.TJ3").string());
  f.open->Press();
  ASSERT_EQ(f.RecentDirs().Entries().size(), 1u);
  dialogs.Expect(std::nullopt);
  f.mnuRecentDir[1]->Press();
  EXPECT_EQ(dialogs.Requests().back().init_dir, (root / "data").string() + "/");
  fs::remove_all(root / "data");
  boxes.Expect(Answer::OK);
  f.mnuRecentDir[1]->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "指定されたフォルダが見つかりません。\r\n [" +
                                       (root / "data").string() +
                                       "/]\r\n\r\nフォルダ名およびフォルダを確認して下さい。");
  EXPECT_EQ(dialogs.Unexpected(), 0);
  f.close_sw = 0;
}

TEST_F(LifeCycle, UnloadWritesTheShapeFolderAndTheVersionCheckSwitch) {
  mainwindow::Form1& f = Open();
  mainwindow::Program().version_check = true;
  EXPECT_TRUE(f.Unload(1));  // nothing modified: no prompt
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_EQ(plat::qt::GetSetting("ZEK_WIN6", "Settings", "VerCheckFlag"), "True");
  EXPECT_TRUE(fs::exists(folder / "SHDTPATH"));
}

// A finished run's files as the engine and the examinations leave them in the program
// folder, one for each name of the run's list (a pattern's "*" as "12", "?" as "X"), and
// what names the run's data set: DT_PATH, its seismic-trial table beside it, and an
// untitled set's tables in the program folder. The summary's typed values are left out
// (their question has its own test).
std::vector<fs::path> LeaveRunOf(const fs::path& folder, const std::string& base) {
  std::vector<fs::path> made;
  auto make = [&](const fs::path& p) {
    WriteText(p, "of the previous run\r\n");
    made.push_back(p);
  };
  auto concrete = [](std::string name) {
    for (char& c : name)
      if (c == '?') c = 'X';
    for (std::size_t at; (at = name.find('*')) != std::string::npos;) name.replace(at, 1, "12");
    return name;
  };
  for (const char* p : mainwindow::kWorkFilePatterns)
    if (std::string(p) != mainwindow::kSummaryValuesFile) make(folder / concrete(p));
  for (const char* p : mainwindow::kRunOutputFiles) make(folder / concrete(p));
  for (const char* table : {"untitled_KhTrl.CSV", "untitled_SPTrial.CSV", "untitled_TRH.CSV"})
    make(folder / table);
  WriteText(folder / "DT_PATH", base + "\r\n");
  made.push_back(folder / "DT_PATH");
  WriteText(base + "_KhTrl.CSV", "the previous set's seismic trial\r\n");
  return made;
}

// After 新規作成, 開く of another data set or the Morvane import, no command opens a result
// of the data set that was open: every file of its run is gone (the engine's CSV tables and
// check list, the summary's table and page, DT_PATH that named it), so the results, the
// per-check-point table, the seismic-trial table, the examinations and printing each say
// there is nothing; the previous set's own table beside its data file stays its own.
TEST_F(LifeCycle, AfterANewOrAnotherDataSetNoCommandOpensThePreviousSetsResults) {
  geometry::RegisterGeometryWithModel();
  test_support::CopyFiles(fs::path(QW_TEST_DATA) / "import", root / "import",
                          [](const std::string& n) { return n != "README.md"; });
  std::vector<std::string> opened;
  mainwindow::SetShellOpener([&](std::string_view t) {
    opened.emplace_back(t);
    return true;
  });
  int windows = 0;
  auto window = [&](mainwindow::Form1&) { ++windows; };
  mainwindow::ResultWindows() = {window, window, window, window, window, window, window, window, {}};
  mainwindow::Form1& f = Open();
  mainwindow::ConnectResultCommands(f);
  Type("前のデータ");
  const std::string first = (root / "data" / "first").string();
  dialogs.Expect(first + ".TJ3");
  f.add_save->Press();
  Type("次のデータ");
  dialogs.Expect((root / "data" / "second.TJ3").string());
  f.add_save->Press();
  struct Case {
    const char* what;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"新規作成", [&] { f.new_->Press(); }},
      {"開く",
       [&] {
         dialogs.Expect(first + ".TJ3");
         f.open->Press();
       }},
      {"Morvaneの壁体構成インポート",
       [&] {
         boxes.Expect(Answer::Yes);
         dialogs.Expect((root / "import" / "WALL.CJ3").string());
         f.mnuFileOpenVXBBLK->Press();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<fs::path> made = LeaveRunOf(folder, (root / "data" / "second").string());
    boxes.Reset();
    c.leave();
    for (const fs::path& p : made) EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::exists(root / "data" / "second_KhTrl.CSV"));
    boxes.Reset();
    for (int k = 0; k < 8; ++k) boxes.Expect(Answer::OK);
    mainwindow::ShowResults(f);
    mainwindow::mnuDispResultP_Click(f);
    mainwindow::mnuDispResultKh_Click(f);
    mainwindow::henshin_Click(f);
    mainwindow::henshin_OLD_Click(f);
    mainwindow::mnuSuberi_Click(f);
    mainwindow::matome_Click(f);
    mainwindow::PrintReports(f);
    const std::string none = "計算結果データがありません。\r\n計算を実行してください。";
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  none, none, "震度トライアル計算結果が見つかりません。\r\n計算を実行して下さい。",
                  none, none, none, none, "未計算の為、印刷する帳票はありません。"}));
    EXPECT_EQ(opened, std::vector<std::string>{});
    EXPECT_EQ(windows, 0);
    // The set's own run is found again after its next run (DT_PATH names it).
    if (f.Model().DataFilePath == first + ".TJ3") {
      WriteText(folder / "DT_PATH", first + "\r\n");
      WriteText(first + "_KhTrl.CSV", "this set's seismic trial\r\n");
      mainwindow::mnuDispResultKh_Click(f);
      EXPECT_EQ(opened, std::vector<std::string>{first + "_KhTrl.CSV"});
      opened.clear();
      fs::remove(folder / "DT_PATH");
    }
  }
  mainwindow::SetShellOpener(nullptr);
  mainwindow::ResultWindows() = {};
  mainwindow::RunWindows() = {};  // ConnectResultCommands set the run's results window
  f.close_sw = 0;
}

// What the user typed into the summary (VXMMTM.DAT, kept by its 帳票作成) goes with the
// results of the data set that is left: new, open and the import say so first and ask,
// No preselected. No leaves the data set and the values; Yes goes on and removes them.
TEST_F(LifeCycle, LeavingADataSetAsksBeforeTheSummarysTypedValuesGo) {
  geometry::RegisterGeometryWithModel();
  test_support::CopyFiles(fs::path(QW_TEST_DATA) / "import", root / "import",
                          [](const std::string& n) { return n != "README.md"; });
  mainwindow::Form1& f = Open();
  const std::string other = (root / "data" / "other.TJ3").string();
  Type("他のデータ");
  dialogs.Expect(other);
  f.add_save->Press();
  Type("まとめのデータ");
  const std::string set = (root / "data" / "set.TJ3").string();
  dialogs.Expect(set);
  f.add_save->Press();
  const std::string question =
      "「検討結果のまとめ」で入力した値（すべりの安全率、見出し）は、現在のデータの計算結果と"
      "ともに削除されます。\r\n\r\n続けますか？";
  struct Case {
    const char* what;
    std::function<void(Answer)> leave;  // the answer to the question
    std::size_t before;                 // boxes before the question
  };
  const Case cases[] = {
      {"新規作成",
       [&](Answer a) {
         boxes.Expect(a);
         f.new_->Press();
       },
       0},
      {"開く",
       [&](Answer a) {
         dialogs.Expect(other);
         boxes.Expect(a);
         f.open->Press();
       },
       0},
      {"Morvaneの壁体構成インポート",
       [&](Answer a) {
         boxes.Expect(Answer::Yes);
         dialogs.Expect((root / "import" / "WALL.CJ3").string());
         boxes.Expect(a);
         f.mnuFileOpenVXBBLK->Press();
       },
       1},
  };
  for (const Case& c : cases) {
    for (const Answer a : {Answer::No, Answer::Yes}) {
      SCOPED_TRACE(std::string(c.what) + (a == Answer::Yes ? " yes" : " no"));
      // The set open again, unmodified, with the summary's values and a result.
      if (f.Model().DataFilePath != set || mainwindow::IsUntitled(f.Model())) {
        dialogs.Expect(set);
        f.open->Press();
      }
      ASSERT_EQ(f.Model().JobName, "まとめのデータ");
      WriteText(folder / "VXMMTM.DAT", "typed\r\n");
      WriteText(folder / "VXMRES.DAT", "result\r\n");
      boxes.Reset();
      c.leave(a);
      ASSERT_EQ(boxes.Shown().size(), c.before + 1);
      const auto& q = boxes.Shown()[c.before];
      EXPECT_EQ(q.text, question);
      EXPECT_EQ(q.title, c.what);
      EXPECT_EQ(q.buttons, plat::Buttons::YesNo);
      EXPECT_EQ(q.default_button, 1);
      EXPECT_EQ(fs::exists(folder / "VXMMTM.DAT"), a == Answer::No);
      EXPECT_EQ(fs::exists(folder / "VXMRES.DAT"), a == Answer::No);
      EXPECT_EQ(f.Model().JobName == "まとめのデータ", a == Answer::No);
      EXPECT_EQ(f.Model().DataFilePath == set && !mainwindow::IsUntitled(f.Model()),
                a == Answer::No);
    }
  }
  // Without the summary's file nothing is asked.
  boxes.Reset();
  f.new_->Press();
  EXPECT_EQ(boxes.Shown().size(), 0u);
  f.close_sw = 0;
}

// A data set opened through a symbolic link (a shared folder's file linked into one's
// own) and saved with 上書き保存: the link stays a link and the file it points to holds the
// saved data; nothing else appears beside either.
TEST_F(LifeCycle, ASaveThroughALinkUpdatesItsTargetAndKeepsTheLink) {
  mainwindow::Form1& f = Open();
  fs::create_directories(root / "shared");
  Type("共有の岸壁");
  const fs::path target = root / "shared" / "wall.TJ3";
  dialogs.Expect(target.string());
  f.add_save->Press();
  const fs::path link = root / "data" / "wall.TJ3";
  fs::create_symlink(fs::path("..") / "shared" / "wall.TJ3", link);
  f.new_->Press();
  f.OpenNamedFile(link.string());
  ASSERT_EQ(f.Model().JobName, "共有の岸壁");
  f.SelectPage(0);
  Type("共有の岸壁2");
  boxes.Reset();
  f.save->Press();
  EXPECT_EQ(boxes.Shown().size(), 0u);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link was replaced by a file";
  EXPECT_NE(Saved(target).find("共有の岸壁2"), std::string::npos);
  EXPECT_FALSE(f.DataModified());
  std::vector<std::string> in_data, in_shared;
  for (const auto& e : fs::directory_iterator(root / "data"))
    in_data.push_back(e.path().filename());
  for (const auto& e : fs::directory_iterator(root / "shared"))
    in_shared.push_back(e.path().filename());
  EXPECT_EQ(in_data, std::vector<std::string>{"wall.TJ3"});
  EXPECT_EQ(in_shared, std::vector<std::string>{"wall.TJ3"});
  f.close_sw = 0;
}

// A folder or a FIFO named x.TJ3, opened from the recent list, the command line or the
// open dialog, is said as what it is, not as missing, before anything is asked or read
// (reading a FIFO would wait for ever); only a name that is not there is called missing.
// The data set stays as it was.
TEST_F(LifeCycle, AFolderOrAFifoNamedAsADataFileIsSaidAsWhatItIs) {
  mainwindow::Form1& f = Open();
  Type("開いたまま");
  const std::string kept = (root / "data" / "kept.TJ3").string();
  dialogs.Expect(kept);
  f.add_save->Press();
  Type("変更中");  // modified: a save prompt would come before an open that could go on
  const fs::path folder_named = root / "data" / "folder.TJ3";
  const fs::path fifo = root / "data" / "fifo.TJ3";
  fs::create_directories(folder_named);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string tail = "\r\n\r\n現在のデータはそのまま残ります。";
  struct Case {
    const char* what;
    fs::path path;
    std::function<void(const std::string&)> open;
    std::string text;
    const char* title;
  };
  const std::string as_folder =
      "指定された名前はフォルダのため、データファイルとして読み込めません。";
  const std::string as_fifo =
      "指定された名前は通常のファイルではないため、データファイルとして読み込めません。";
  const Case cases[] = {
      {"a folder from the recent list", folder_named,
       [&](const std::string& p) { f.OpenNamedFile(p); }, as_folder, "開く エラー"},
      {"a FIFO from the command line", fifo,
       [&](const std::string& p) { f.OpenCommandLineFile(p); }, as_fifo, "開く エラー"},
      {"a FIFO from the open dialog", fifo,
       [&](const std::string& p) {
         boxes.Expect(Answer::No);  // the save prompt
         dialogs.Expect(p);
         f.open->Press();
       },
       as_fifo, "開く エラー"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Reset();
    c.open(c.path.string());
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().text, c.text + "\r\n [" + c.path.string() + "]" + tail);
    EXPECT_EQ(boxes.Shown().back().title, c.title);
    EXPECT_EQ(boxes.Shown().back().icon, plat::Icon::Exclamation);
    EXPECT_EQ(page.txt->Text(), "変更中");
    EXPECT_EQ(f.Model().DataFilePath, kept);
  }
  // Missing is missing.
  boxes.Reset();
  const std::string none = (root / "data" / "none.TJ3").string();
  f.OpenNamedFile(none);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "指定されたファイルが見つかりません。\r\n [" + none +
                            "]\r\n\r\nファイル名およびファイルの保存場所を確認して下さい。"});
  f.close_sw = 0;
}

}  // namespace
}  // namespace mwtest
