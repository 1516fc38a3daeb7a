// The load sequence: trace lines, work files of an earlier run, option files, layout.
#include <QAction>
#include <QMenu>

#include "fixture.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/options.h"
#include "platform/cp932.h"

namespace mwtest {
namespace {

using mainwindow::ReadProgramOptions;

// Adds nothing to ProgramFolder; it only gives these tests their own suite name. folder, root,
// boxes and OpenMainWindow come from the base.
class Load : public ProgramFolder {};

TEST_F(Load, TraceLinesAndWorkFilesOfAnEarlierRun) {
  for (const char* f : {"VXMJKN.CAL", "VXMJKN.ORG", "VXMBLK.EDT", "KH_TRIAL.CAL", "VXMRES.DAT",
                        "01JIJYU.PDT", "M_ANCHOR.PFM", "KENTOU.PFM", "FORMPOS.DAT"})
    WriteText(folder / f, "x\r\n");
  // Old text is planted here so that the exact comparison below also shows that a load replaces
  // the trace and does not append to it.
  WriteText(folder / "ErrorCheck.txt", "old\r\n");
  mainwindow::Form1& f = OpenMainWindow();
  // The bytes are compared whole, so a step added, dropped, renamed or moved in the load sequence
  // fails here, as does a changed line end.
  EXPECT_EQ(ReadBytes(folder / "ErrorCheck.txt"),
            "Form_Load Start\r\nGetRecentFiles OK\r\nDelete CheckFiles OK\r\nFileNew "
            "OK\r\nParameterSet OK\r\n"
            "SHB_DataPath_Read OK\r\nForm_Load END\r\n");
  // M_ANCHOR.PFM goes while KENTOU.PFM stays, so the clean-up must not be widened to everything
  // with the extension PFM.
  for (const char* gone :
       {"VXMJKN.CAL", "VXMBLK.EDT", "KH_TRIAL.CAL", "VXMRES.DAT", "01JIJYU.PDT", "M_ANCHOR.PFM"})
    EXPECT_FALSE(fs::exists(folder / gone)) << gone;
  // Shipped templates and the engine's hand-over files stay.
  EXPECT_TRUE(fs::exists(folder / "KENTOU.PFM"));
  EXPECT_TRUE(fs::exists(folder / "FORMPOS.DAT"));
  // The new data set's snapshot.
  EXPECT_TRUE(fs::exists(folder / "VXMJKN.ORG"));
  EXPECT_EQ(f.Caption(), "Quorvin6 Ver.6.10 - 無題");
  // DataFolder ends in a slash, ready for a file name to be appended; ExportBase is a full path
  // with neither slash nor extension.
  EXPECT_EQ(f.Model().DataFolder, (folder / "DATA").string() + "/");
  EXPECT_EQ(f.Model().ExportBase, (folder / "untitled").string());
  EXPECT_EQ(f.tab_no, 0);
  EXPECT_TRUE(f.tab_gm(0).Visible());
  EXPECT_FALSE(f.FigureVisible());
  EXPECT_EQ(f.close_sw, -1);
  EXPECT_EQ(boxes.Unexpected(), 0);
  f.close_sw = 0;
}

TEST_F(Load, DataFolderFromTheFirstRecentFile) {
  WriteText(root / "data" / "A.TJ3", "x");
  // The setting has to be stored before the window opens, because the load reads it. Only the
  // folder part is used: root/data/A.TJ3 gives root/data/, and the title stays untitled.
  plat::qt::SaveSetting("ZEK_WIN6", "Recent Files2", "RecentFile1",
                        (root / "data" / "A.TJ3").string());
  mainwindow::Form1& f = OpenMainWindow();
  EXPECT_EQ(f.Model().DataFolder, (root / "data").string() + "/");
  EXPECT_EQ(f.Model().DataFileTitle, "無題");
  // The untitled data set never takes the recent file's path for its side files.
  EXPECT_EQ(f.Model().ExportBase, (folder / "untitled").string());
  f.close_sw = 0;
}

TEST_F(Load, OptionFiles) {
  struct Case {
    const char* name;
    // In these three fields nullptr means no file, while "" means a file that is there but empty.
    // The reader treats the two differently for PDT_NO.DAT.
    const char* marume;  // nullptr: absent
    const char* pdt_no;
    const char* shosanm;
    int rounding;
    std::vector<int> chapters_head;  // entries 0..n-1
    int entry3, entry63, entry64;
    const char* term;
  };
  // Without PDT_NO.DAT, the entries checked hold their own index up to 63, and entry 64 is 0. With
  // the file, its lines replace that numbering and the rest is 0: 5, 7, 12, then 0. An empty file
  // therefore gives zeros, not the default. The rounding switch comes from the second line of
  // MARUME.DAT, rounded half to even: 1.5 and 2.5 both give 2, and a lone first line gives 0.
  const Case cases[] = {
      {"absent", nullptr, nullptr, nullptr, 0, {0, 1, 2}, 3, 63, 0, "作用耐力比"},
      {"pdt 5 7 12",
       "x\r\n1\r\n",
       "5\r\n7\r\n12\r\n",
       "照査比\r\n",
       1,
       {5, 7, 12},
       0,
       0,
       0,
       "照査比"},
      {"empty pdt, marume 1.5", "x\r\n1.5\r\n", "", nullptr, 2, {0, 0, 0}, 0, 0, 0, "作用耐力比"},
      {"marume 2.5 halves to even",
       "x\r\n2.5\r\n",
       nullptr,
       "",
       2,
       {0, 1, 2},
       3,
       63,
       0,
       "作用耐力比"},
      {"marume one line", "1\r\n", nullptr, nullptr, 0, {0, 1, 2}, 3, 63, 0, "作用耐力比"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder. Without this, the third case would still find the term file
    // written by the second and report 照査比 instead of the default.
    for (const char* f : {"MARUME.DAT", "PDT_NO.DAT", "SETSHOSANM.DAT"}) fs::remove(folder / f);
    if (c.marume) WriteText(folder / "MARUME.DAT", c.marume);
    if (c.pdt_no) WriteText(folder / "PDT_NO.DAT", c.pdt_no);
    // The file is written in code page 932, but the expected term is compared in this source's
    // encoding, so the reader has to convert it.
    if (c.shosanm) WriteText(folder / "SETSHOSANM.DAT", *plat::ToCp932(c.shosanm));
    const auto o = ReadProgramOptions(folder);
    EXPECT_EQ(o.rounding_switch, c.rounding);
    for (std::size_t i = 0; i < c.chapters_head.size(); ++i)
      EXPECT_EQ(o.chapter_numbers[i], c.chapters_head[i]);
    EXPECT_EQ(o.chapter_numbers[3], c.entry3);
    EXPECT_EQ(o.chapter_numbers[63], c.entry63);
    EXPECT_EQ(o.chapter_numbers[64], c.entry64);
    EXPECT_EQ(o.report_term, c.term);
  }
}

TEST_F(Load, PresenceSwitchesReachTheModelAndTheMenus) {
  // The files are empty on purpose: being there is what switches an option on.
  for (const char* f : {"ECOHSLIT.DAT", "SETKSNZR.DAT", "KH_TRIAL.DAT", "KNTLVROT.DAT"})
    WriteText(folder / f, "");
  fs::create_directory(folder / "SP_TRIAL.DAT");  // a folder is no option file
  WriteText(folder / "MARUME.DAT", "x\r\n1\r\n");
  mainwindow::Form1& f = OpenMainWindow();
  // Switches that are on do not share one value: some hold -1, OptionKsnZr holds 1. Compare with
  // the exact number or with 0.
  EXPECT_EQ(f.Model().OptionEcoSlit, -1);
  EXPECT_EQ(f.Model().OptionKsnHachi, 0);
  EXPECT_EQ(f.Model().OptionKsnZr, 1);
  EXPECT_EQ(f.Model().OptionKsnMx, 0);
  EXPECT_EQ(f.Model().OptionKhTrial, -1);
  EXPECT_EQ(f.Model().OptionKntLvRot, -1);
  EXPECT_EQ(f.Model().MarumeSetting, 1);
  EXPECT_TRUE(f.mnuCalCalKh->Visible());
  EXPECT_TRUE(f.mnuDataMovRot->Visible());
  EXPECT_FALSE(f.CmdSpTrial->Visible());
  f.close_sw = 0;
}

TEST_F(Load, ResizeLaysOutFigureAndPages) {
  mainwindow::Form1& f = OpenMainWindow();
  f.Resize(12120, 9225);
  // The sizes are read only after pending events have run, so that the layout following the resize
  // is done.
  QApplication::processEvents();
  ASSERT_EQ(f.Width(), 12120);
  ASSERT_EQ(f.Height(), 9225);
  // The figure takes what the fixed margins leave: 12120 - 5265 = 6855 wide and 9225 - 2790 = 6435
  // high. The view is 60 less each way, 6795 by 6375.
  EXPECT_EQ(f.pic_gm->Width(), 6855);
  EXPECT_EQ(f.pic_gm->Height(), 6435);
  EXPECT_EQ(f.View().PictureWidth, 6795);
  EXPECT_EQ(f.View().PictureHeight, 6375);
  EXPECT_EQ(f.tab_gm(0).Width(), 11775);
  EXPECT_EQ(f.tab_gm(0).Height(), 6915);
  EXPECT_EQ(f.tab_gm(5).Left(), 7470);
  EXPECT_EQ(f.tab_gm(5).Width(), 4335);
  EXPECT_EQ(f.tab_gm(5).Height(), 6855);
  EXPECT_EQ(f.vsb_gm->Height(), 6915);
  EXPECT_EQ(f.hsb_gm->Width(), 7335);
  EXPECT_EQ(f.fra_tb3(0).Height(), 6915 - 480);

  f.Resize(15000, 10500);
  QApplication::processEvents();
  EXPECT_EQ(f.pic_gm->Width(), 15000 - 5265);
  EXPECT_EQ(f.tab_gm(9).Left(), 15000 - 4650);
  // A height of 2800 twips or less changes nothing.
  f.Resize(15000, 2790);
  QApplication::processEvents();
  EXPECT_EQ(f.pic_gm->Width(), 15000 - 5265);
  // The 2790 subtracted is the layout's margin, not the window height just asked for. The figure
  // keeps 10500 - 2790 = 7710 from the resize before.
  EXPECT_EQ(f.pic_gm->Height(), 10500 - 2790);
  f.close_sw = 0;
}

// The file and help menus hold their items in the menu bar's order (separators aside),
// with the system's captions.
TEST_F(Load, MenusHoldTheirItemsInOrder) {
  mainwindow::Form1& f = OpenMainWindow();
  // Returns the actions themselves, so the comparisons go by identity and a changed caption does
  // not disturb them.
  auto order = [](plat::qt::MenuItem* menu) {
    std::vector<QAction*> v;
    for (QAction* a : menu->Menu()->actions())
      if (!a->isSeparator()) v.push_back(a);
    return v;
  };
  EXPECT_EQ(order(f.mnuHelp),
            (std::vector<QAction*>{f.help->Action(), f.helpB->Action(), f.helpC->Action(),
                                   f.ver->Action(), f.mnuHelpRevrec->Action(),
                                   f.mnuHelpUpdate->Action(), f.mnuHelpNewver->Action()}));
  EXPECT_EQ(f.help->Caption(), "操作説明書(&H)");
  EXPECT_EQ(f.helpB->Caption(), "商品概説書(&G)");
  EXPECT_EQ(f.helpC->Caption(), "よくあるご質問(&Q)");
  EXPECT_EQ(f.ver->Caption(), "ﾊﾞｰｼﾞｮﾝ情報(&A)");
  EXPECT_EQ(f.mnuHelpNewver->Caption(), "起動時に最新バージョンをチェック(&V)");
  const auto file = order(f.mnuFile);
  // Stops the test on a wrong count, since file[7] below would otherwise read past the end of a
  // short list.
  ASSERT_EQ(file.size(), 11u);
  EXPECT_EQ(file.front(), f.new_->Action());
  EXPECT_EQ(file[7], f.printout->Action());
  EXPECT_EQ(file.back(), f.end->Action());
  f.close_sw = 0;
}

TEST(WorkFiles, PatternsMatchWithoutRegardToCase) {
  EXPECT_TRUE(mainwindow::WildcardMatch("*.PDT", "01jijyu.pdt"));
  EXPECT_TRUE(mainwindow::WildcardMatch("*TSU_HAATSU.PZA", "05TSU_HAATSU.PZA"));
  EXPECT_TRUE(mainwindow::WildcardMatch("KSN_XYZ_*.CSV", "KSN_XYZ_A.csv"));
  // A pattern has to cover the whole name: the K in front fails here, and the trailing .bak fails
  // in the next check.
  EXPECT_FALSE(mainwindow::WildcardMatch("B*.PFM", "KB.PFM"));
  EXPECT_FALSE(mainwindow::WildcardMatch("VXMRES.DAT", "VXMRES.DAT.bak"));
  // Pins the length of the list, so adding or dropping a pattern means changing this number too.
  EXPECT_EQ(mainwindow::kWorkFilePatterns.size(), 41u);
}

}  // namespace
}  // namespace mwtest
