// The help menu, the update check, the options dialog with ZUMEN.DAT and the about box.
// The shell is replaced by a recorder; Skelmo by a script that exits with a chosen code.
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "fixture.h"
#include "mainwindow/about.h"
#include "mainwindow/custom1.h"
#include "mainwindow/help.h"
#include "mainwindow/runs.h"
#include "platform/cp932.h"
#include "test_support/gate.h"

namespace mwtest {

void BuildCleanModel(model::DesignModel& m);

namespace {

using plat::Answer;

class Help : public ProgramFolder {
 protected:
  void SetUp() override {
    ProgramFolder::SetUp();
    mainwindow::SetShellOpener([this](std::string_view t) {
      opened.emplace_back(t);
      return shell_works;
    });
  }
  void TearDown() override {
    mainwindow::SetShellOpener(nullptr);
    ProgramFolder::TearDown();
  }
  void WriteInf(int lines, const std::string& seventh) {
    std::string s;
    for (int i = 1; i <= lines; ++i) s += (i == 7 ? seventh : "line" + std::to_string(i)) + "\r\n";
    WriteText(folder / "Skelmo.inf", s);
  }
  std::tm Noon() {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    return t;
  }
  std::vector<std::string> opened;
  bool shell_works = true;
};

TEST_F(Help, ManualsAreOpenedFromTheProgramFolderAndAFailureNamesThePdfViewer) {
  // Not installed: said so, and the shell is not asked.
  const fs::path manual = folder / "Quor6操作説明.pdf";
  fs::remove(manual);
  boxes.Expect(Answer::OK);
  mainwindow::OpenManual(folder, mainwindow::kManualFile);
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "マニュアルがインストールされていません。\r\n [" + manual.string() + "]");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
  boxes.Reset();

  WriteText(manual, "%PDF-1.4\n");
  WriteText(folder / "Quor6商品概説.pdf", "%PDF-1.4\n");
  mainwindow::OpenManual(folder, mainwindow::kManualFile);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (folder / "Quor6操作説明.pdf").string());
  EXPECT_EQ(boxes.Shown().size(), 0u);

  shell_works = false;
  boxes.Expect(Answer::OK);
  mainwindow::OpenManual(folder, mainwindow::kOverviewFile);
  EXPECT_EQ(opened.back(), (folder / "Quor6商品概説.pdf").string());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "pdfファイルに関連づけられたアプリケーションが見つかりません\r\n [" +
                (folder / "Quor6商品概説.pdf").string() + "]");
  EXPECT_EQ(boxes.Shown()[0].title, "Quorvin6");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);

  // The questions page: its failure is said too, naming the page.
  boxes.Expect(Answer::OK);
  mainwindow::OpenQuestionsPage();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, std::string("ページを開くことができませんでした。\r\n [") +
                                       mainwindow::kQuestionsPage +
                                       "]\r\n\r\nWebブラウザを確認して下さい。");
}

// A desktop opener that fails only after a while (a loaded machine, a slow look-up): the
// command returns at once and its box comes when the opener ends, however long it took
// within its start-up grace (here an hour, so that no clock decides). The stand-ins wait at
// a gate the test opens once both commands have returned with nothing said; the test then
// waits for the boxes themselves.
TEST_F(Help, AnOpenerThatFailsLateIsSaidWhenItEnds) {
  // The fixture's boxes, the event loop left at each one.
  struct AwaitedBoxes : plat::ScriptedMessageService {
    plat::Answer Show(const std::string& text, plat::Buttons buttons, plat::Icon icon,
                      int default_button, const std::string& title) override {
      const plat::Answer a =
          ScriptedMessageService::Show(text, buttons, icon, default_button, title);
      loop.quit();
      return a;
    }
    // Waits for the boxes themselves; false once the deadline has passed without them, so
    // that the test fails instead of waiting for ever. The deadline leaves the loop with
    // its own code: a box leaves it with 0, and a guard that quit as a box does could not
    // be told from one.
    bool Await(std::size_t count, std::chrono::milliseconds deadline) {
      QTimer guard;
      guard.setSingleShot(true);
      QObject::connect(&guard, &QTimer::timeout, &loop, [this] { loop.exit(1); });
      guard.start(deadline);
      while (Shown().size() < count)
        if (loop.exec() != 0) break;
      return Shown().size() >= count;
    }
    QEventLoop loop;
  } late_boxes;
  plat::ScopedMessageService guard(late_boxes);
  mainwindow::SetShellOpener(nullptr);
  const fs::path opener = root / "late_opener";
  test_support::Gate gate(root / "gate");
  WriteScript(opener, "echo \"$1\" >> '" + (root / "handed").string() + "'\n" +
                          gate.ShellWait() + "exit 3");
  plat::qt::SetShellOpenerProgram(opener);
  plat::qt::SetShellOpenGrace(std::chrono::hours(1));
  const fs::path manual = folder / "Quor6操作説明.pdf";
  WriteText(manual, "%PDF-1.4\n");
  late_boxes.Expect(Answer::OK);
  late_boxes.Expect(Answer::OK);
  mainwindow::OpenManual(folder, mainwindow::kManualFile);
  mainwindow::OpenQuestionsPage();
  EXPECT_TRUE(late_boxes.Shown().empty());  // both handed on, nothing said yet
  gate.Open();
  const bool came = late_boxes.Await(2, std::chrono::minutes(2));
  plat::qt::SetShellOpenerProgram({});
  plat::qt::SetShellOpenGrace(std::chrono::milliseconds(-1));
  ASSERT_TRUE(came) << "the openers' boxes did not come within two minutes";
  // The file names are UTF-8 on disk, as the openers got them.
  const std::string bytes = ReadBytes(root / "handed");
  std::vector<std::string> handed;
  for (std::size_t at = 0, end; (end = bytes.find('\n', at)) != std::string::npos; at = end + 1)
    handed.push_back(bytes.substr(at, end - at));
  std::sort(handed.begin(), handed.end());
  std::vector<std::string> both{manual.string(), mainwindow::kQuestionsPage};
  std::sort(both.begin(), both.end());
  EXPECT_EQ(handed, both);
  std::vector<std::string> texts;
  for (const auto& b : late_boxes.Shown()) {
    texts.push_back(b.text);
    EXPECT_EQ(b.icon, plat::Icon::Exclamation);
    EXPECT_EQ(b.title, "Quorvin6");
  }
  std::sort(texts.begin(), texts.end());  // the two openers end in either order
  std::vector<std::string> said{
      "pdfファイルに関連づけられたアプリケーションが見つかりません\r\n [" + manual.string() + "]",
      std::string("ページを開くことができませんでした。\r\n [") + mainwindow::kQuestionsPage +
          "]\r\n\r\nWebブラウザを確認して下さい。"};
  std::sort(said.begin(), said.end());
  EXPECT_EQ(texts, said);
}

TEST_F(Help, RevisionHistoryOpensTheSeventhLineWithATimeStamp) {
  EXPECT_EQ(mainwindow::TimeStampQuery(Noon()), "?20260105-090703");
  // Missing and six-line files do nothing visible.
  mainwindow::OpenRevisionHistory(folder, Noon());
  WriteInf(6, "");
  mainwindow::OpenRevisionHistory(folder, Noon());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(boxes.Shown().size(), 0u);

  WriteInf(8, "https://quorvin.example/history.html");
  mainwindow::OpenRevisionHistory(folder, Noon());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://quorvin.example/history.html?20260105-090703");
}

TEST_F(Help, RevisionHistoryRefusesAnAddressThatIsNoWebPage) {
  for (const char* address :
       {"/bin/sh", "file:///etc/passwd", "C:\\Windows\\notepad.exe", "http://"}) {
    boxes.Reset();
    WriteInf(7, address);
    boxes.Expect(Answer::OK);
    mainwindow::OpenRevisionHistory(folder, Noon());
    EXPECT_TRUE(opened.empty()) << address;
    ASSERT_EQ(boxes.Shown().size(), 1u) << address;
    EXPECT_EQ(boxes.Shown()[0].title, "更新履歴の確認");
  }
  EXPECT_TRUE(mainwindow::IsWebAddress("HTTP://quorvin.example/"));
}

TEST_F(Help, UpdateCheckWaitsDisabledAndGoesOnUnlessAskedToEnd) {
  // The updater waits until the window has been looked at.
  WriteScript(folder / "Skelmo",
              "echo \"args:$#\" >> skelmo_ran\n: > '" + (root / "skelmo_waits").string() + "'\n" +
                  test_support::ShellWaitFor(root / "looked") + "exit $(cat skelmo_code)");
  WriteText(folder / "skelmo_code", "0\n");
  mainwindow::Form1& f = OpenMainWindow();
  ASSERT_EQ(f.close_sw, -1);
  int ended = 0;
  bool enabled_during = true;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!fs::exists(root / "skelmo_waits")) return;
    enabled_during = f.Widget()->isEnabled();
    WriteText(root / "looked", "");
    look.stop();
  });
  look.start(5);
  EXPECT_EQ(mainwindow::RunUpdateCheck(f, [&] { ++ended; }), 0);
  look.stop();
  EXPECT_EQ(ReadBytes(folder / "skelmo_ran"), "args:0\n");
  EXPECT_FALSE(enabled_during);
  EXPECT_TRUE(f.Widget()->isEnabled());
  EXPECT_EQ(f.close_sw, -1);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(f.Loaded());
  f.close_sw = 0;
}

TEST_F(Help, CancelInTheSavePromptStartsNoUpdater) {
  WriteScript(folder / "Skelmo", "echo ran >> skelmo_ran\nexit 3");
  mainwindow::Form1& f = OpenMainWindow();
  BuildCleanModel(f.Model());  // modified
  boxes.Expect(Answer::Cancel);
  EXPECT_EQ(mainwindow::RunUpdateCheck(f, [] {}), -1);
  EXPECT_FALSE(fs::exists(folder / "skelmo_ran"));
  EXPECT_EQ(f.close_sw, -1);
  f.close_sw = 0;
}

TEST_F(Help, ExitCodeThreeRunsTheClosePromptFirst) {
  WriteScript(folder / "Skelmo", "exit 3");
  {
    mainwindow::Form1& f = OpenMainWindow();
    BuildCleanModel(f.Model());
    int ended = 0;
    boxes.Expect(Answer::No);      // the update command's save prompt
    boxes.Expect(Answer::Cancel);  // the close prompt: the user keeps working
    EXPECT_EQ(mainwindow::RunUpdateCheck(f, [&] { ++ended; }), 3);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(f.close_sw, -1);
    boxes.Expect(Answer::No);
    boxes.Expect(Answer::No);  // this time the close prompt lets it end
    EXPECT_EQ(mainwindow::RunUpdateCheck(f, [&] { ++ended; }), 3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.Loaded());
  }
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST_F(Help, VersionCheckSwitchFollowsItsMenuItem) {
  mainwindow::Form1& f = OpenMainWindow();
  mainwindow::Program().version_check = false;
  mainwindow::ToggleVersionCheck(f);
  EXPECT_TRUE(mainwindow::Program().version_check);
  EXPECT_TRUE(f.mnuHelpNewver->Checked());
  mainwindow::ToggleVersionCheck(f);
  EXPECT_FALSE(mainwindow::Program().version_check);
  EXPECT_FALSE(f.mnuHelpNewver->Checked());
  f.close_sw = 0;
}

TEST_F(Help, ZumenSettingsFile) {
  // The line: the digit, then the comment beginning with seven blanks.
  const auto expected = plat::ToCp932("0       0：タイトル左   1：タイトル右\r\n");
  ASSERT_TRUE(expected);
  EXPECT_EQ(mainwindow::ReadZumenSettings(folder), 0);  // missing
  ASSERT_TRUE(mainwindow::WriteZumenSettings(folder, 0));
  EXPECT_EQ(ReadBytes(folder / "ZUMEN.DAT"), *expected);
  struct Case {
    const char* line;
    int16_t choice;
  };
  for (const Case& c : {Case{"1       0：タイトル左   1：タイトル右\r\n", 1}, Case{" 1  \r\n", 1},
                        Case{"\r\n", 0}, Case{"2\r\n", 0}, Case{"abc\r\n", 0}, Case{"12\r\n", 0}}) {
    WriteText(folder / "ZUMEN.DAT", *plat::ToCp932(c.line));
    EXPECT_EQ(mainwindow::ReadZumenSettings(folder), c.choice) << c.line;
  }
  boxes.Expect(Answer::OK);
  EXPECT_FALSE(mainwindow::WriteZumenSettings(folder / "missing", 1));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "図形式帳票設定ﾌｧｲﾙ［ZUMEN.DAT］を開けません。");
  EXPECT_EQ(boxes.Shown()[0].title, "Quorvin6");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::None);
}

TEST_F(Help, OptionsDialogShowsAndRewritesTheChoice) {
  WriteText(folder / "ZUMEN.DAT", *plat::ToCp932("1       0：タイトル左   1：タイトル右\r\n"));
  {
    mainwindow::Custom1 d(folder);
    d.Load();
    EXPECT_EQ(d.Caption(), "カスタマイズ");
    EXPECT_TRUE(d.opt_f(1).Value());
    EXPECT_FALSE(d.opt_f(0).Value());
    d.opt_f(0).Press();
    d.cmd(1).Press();  // cancel: nothing written
  }
  EXPECT_EQ(mainwindow::ReadZumenSettings(folder), 1);
  {
    mainwindow::Custom1 d(folder);
    d.Load();
    d.opt_f(0).Press();
    d.cmd(0).Press();
    EXPECT_FALSE(d.Loaded());
  }
  EXPECT_EQ(ReadBytes(folder / "ZUMEN.DAT"),
            *plat::ToCp932("0       0：タイトル左   1：タイトル右\r\n"));
}

TEST_F(Help, AboutBoxShowsTitleVersionAndNoticeAndOpensTheHomePage) {
  mainwindow::Program().version_text = "6.10";
  mainwindow::frmAbout box(QW_BIN_DIR);
  box.Load();
  EXPECT_EQ(box.Caption(), "Quorvin6のﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(box.lblVersion->Caption(), "ﾊﾞｰｼﾞｮﾝ 6.10");
  EXPECT_EQ(box.lblTitle(0).Caption(), "Quorvin6");
  EXPECT_EQ(box.Text1->Text(), std::string(mainwindow::kMakerNotice));
  EXPECT_TRUE(box.Text1->Locked());
  box.Show();
  QApplication::processEvents();
  // Laid out to fit: every text within its control, every control within the box, the
  // notice without a scroll bar, and the program icon drawn.
  const QRect client = box.Client()->rect();
  for (plat::qt::Control* c : std::initializer_list<plat::qt::Control*>{
           &box.lblTitle(0), box.lblVersion.get(), &box.lblContact(0), &box.lblContact(1),
           box.Text5.get()}) {
    const QWidget* w = c->Widget();
    EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(c->Caption())),
              w->width())
        << c->Caption();
    EXPECT_TRUE(client.contains(w->geometry())) << c->Caption();
  }
  EXPECT_TRUE(client.contains(box.Text1->Widget()->geometry()));
  EXPECT_TRUE(client.contains(box.cmdOK->Widget()->geometry()));
  auto* notice = static_cast<QPlainTextEdit*>(box.Text1->Widget());
  EXPECT_EQ(notice->verticalScrollBar()->maximum(), 0);
  const QImage icon = box.picIcon->Snapshot();
  ASSERT_FALSE(icon.isNull());
  EXPECT_NE(icon.pixel(16, 16), icon.pixel(1, 1));  // the picture, not an empty box
  const fs::path shot = fs::path(QW_BIN_DIR).parent_path() / "tests" / "PLOX_V6_about_box.png";
  EXPECT_TRUE(box.Widget()->grab().save(QString::fromStdString(shot.string()), "PNG"));
  std::printf("about box screenshot: %s\n", shot.c_str());
  box.Text5_Click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind(std::string(mainwindow::kHomePage) + "?", 0), 0u) << opened[0];
  EXPECT_EQ(opened[0].size(), std::string(mainwindow::kHomePage).size() + 16);
  // OK is the default and the cancel button: Enter and Esc close the box, also from the
  // read-only notice.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    box.Show();
    QApplication::setActiveWindow(box.Widget());
    box.Text1->SetFocus();
    QTest::keyClick(box.Text1->Widget(), key);
    EXPECT_FALSE(box.Loaded()) << key;
    box.Load();
  }
}

TEST_F(Help, MenusAndToolbarReachTheCommands) {
  mainwindow::Form1& f = OpenMainWindow();
  mainwindow::ConnectRunAndHelpCommands(f);
  boxes.Expect(Answer::OK);
  boxes.Expect(Answer::OK);
  f.printout->Press();
  f.Toolbar1->Press(6);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"未計算の為、印刷する帳票はありません。",
                                                  "未計算の為、印刷する帳票はありません。"}));
  WriteText(folder / mainwindow::kManualFile, "%PDF-1.4\n");
  WriteText(folder / mainwindow::kOverviewFile, "%PDF-1.4\n");
  f.help->Press();
  f.Toolbar1->Press(12);
  f.helpB->Press();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], (folder / mainwindow::kManualFile).string());
  EXPECT_EQ(opened[1], opened[0]);
  EXPECT_EQ(opened[2], (folder / mainwindow::kOverviewFile).string());
  const bool before = mainwindow::Program().version_check;
  f.mnuHelpNewver->Press();
  EXPECT_NE(mainwindow::Program().version_check, before);
  EXPECT_EQ(boxes.Unexpected(), 0);
  f.close_sw = 0;
}

}  // namespace
}  // namespace mwtest
