// Whatever reads a snapshot or a data file back into the live model while the input pages
// are open leaves the pages and the model agreeing: the data file a save writes afterwards
// is the one the read gave, byte for byte. The dimension trial cancelled by its button or
// its close box, and applied; the seismic trial cancelled; a file opened over another; the
// initial values of a new data set; an older data set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>

#include "checks_trials/trial_loop.h"
#include "checks_trials_forms/frm_trial_kh.h"
#include "checks_trials_forms/frm_trial_sp.h"
#include "geometry/outline.h"
#include "import/old_data_set.h"
#include "import/wall_import.h"
#include "mainwindow/runs.h"
#include "modal.h"
#include "model/testing/rich_model.h"
#include "page_window.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace mwtest {
namespace {

// The wall as a trial step leaves it: every block moved by the pitch, its outline
// rebuilt, and the first check point's first earth-pressure action point along.
void StepTheWall(model::DesignModel& m, double pitch) {
  trials::TrialElementRecord moves;
  for (int s = 0; s < m.BlockCount; ++s) moves.Kinds[s] = trials::kBlockMove;
  trials::TrialElementStep(m, moves, pitch);
  for (int s = 0; s < 20; ++s) geometry::BuildBlockOutline(m, s);
  m.CheckPoints[0].ActionPointXs[0] += pitch;
}

class ModelReads : public PageWindow<> {
 protected:
  void SetUp() override {
    PageWindow::SetUp();
    geometry::RegisterGeometryWithModel();
    importer::RegisterOldDataSetReader();
    WriteText(folder / "SP_TRIAL.DAT", "");
    trials::RegisterDimensionTrialWindow();
    trials::RegisterSeismicTrialWindow();
  }
  void TearDown() override {
    mainwindow::RunWindows() = {};
    model::SetOldDataSetReader(nullptr);
    PageWindow::TearDown();
  }
  // The data sets of the table: the example as it is shipped, and the rich test model
  // (every page, every block type) as the program writes it.
  fs::path DataSet(const std::string& which) {
    const fs::path file = root / "data" / (which + ".TJ3");
    if (which == "example") {
      fs::copy_file(ExampleFile(), file, fs::copy_options::overwrite_existing);
    } else {
      auto m = model::fixtures::MakeRichModelWithinLimits();
      m->ProgramFolder = folder.string();
      EXPECT_TRUE(model::WriteDataFile(*m, (root / "data" / which).string(), 0));
    }
    return file;
  }
  mainwindow::Form1& Open(const fs::path& file) {
    mainwindow::Form1& f = OpenMainWindow(&pages);
    mainwindow::ConnectRunAndHelpCommands(f);  // as the program's start does
    f.OpenNamedFile(file.string());
    // The rich model holds an anchor against the tide-level trial, which the page says
    // and mends on its show; the save prompt of a later read is answered by its default.
    boxes.Reset();
    return f;
  }
  // Section A's detail open on the ground page: its boxes are what a store reads.
  void OpenGroundSectionA() {
    form->SelectPage(1);
    form->tab_gm(1).SetTab(1);
  }
};

struct Where {
  const char* data_set;
  bool ground_section_open;
};

void PrintTo(const Where& w, std::ostream* os) {
  *os << w.data_set << (w.ground_section_open ? ", ground section A open" : ", as opened");
}

class TrialCancel : public ModelReads, public ::testing::WithParamInterface<Where> {};

// キャンセル and the close box, on the data set the window has open, with the pages as
// the open left them or with ground section A's boxes showing.
TEST_P(TrialCancel, GivesBackTheDataFileByteForByte) {
  const Where w = GetParam();
  mainwindow::Form1& f = Open(DataSet(w.data_set));
  if (w.ground_section_open) OpenGroundSectionA();
  const std::string before = SaveAs("before");
  ASSERT_FALSE(before.empty());
  const model::DesignModel model_before_trial = f.Model();
  for (const bool close_box : {false, true}) {
    SCOPED_TRACE(close_box ? "close box" : "キャンセル");
    bool shown = false;
    const auto watch = WhenShown("FrmTrialSp", [&](QWidget& dialog) {
      shown = true;
      StepTheWall(f.Model(), 0.5);
      if (close_box)
        dialog.close();
      else
        Press(dialog, "CmdEnd(1)");
    });
    ASSERT_TRUE(f.CmdSpTrial->Enabled() && f.CmdSpTrial->Visible());
    f.CommitInputPages(-1);
    const model::DesignModel model_before = f.Model();
    f.CmdSpTrial->Press();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(f.Model() == model_before) << "the model is not as before the trial";
    EXPECT_EQ(SaveAs(close_box ? "after_close" : "after_cancel"), before);
  }
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
  // The engine computes with what it computed before the trial.
  if (!w.ground_section_open) {
    test_support::ProgramFolderCopy engine{"qw_reads_engine"};
    auto without = std::make_unique<model::DesignModel>(model_before_trial);
    ASSERT_TRUE(test_support::RunZekcal(*without, engine.path()));
    const std::string results = ReadBytes(engine.path() / "VXMRES.DAT");
    ASSERT_FALSE(results.empty());
    fs::remove(engine.path() / "VXMRES.DAT");
    f.CommitInputPages(-1);
    auto after = std::make_unique<model::DesignModel>(f.Model());
    ASSERT_TRUE(test_support::RunZekcal(*after, engine.path()));
    EXPECT_EQ(ReadBytes(engine.path() / "VXMRES.DAT"), results);
  }
}

INSTANTIATE_TEST_SUITE_P(DataSets, TrialCancel,
                         ::testing::Values(Where{"example", false}, Where{"example", true},
                                           Where{"rich", false}, Where{"rich", true}),
                         [](const auto& i) {
                           return std::string(i.param.data_set) +
                                  (i.param.ground_section_open ? "_SectionOpen" : "_AsOpened");
                         });

// 上書き保存 and a cancelled 寸法トライアル with 断面-A open and a value typed into one of its
// boxes: the page stays on 断面-A with the box as typed, and each later save writes the
// file of the first, byte for byte.
TEST_F(ModelReads, ASaveAndACancelledTrialLeaveTheOpenSectionAsItWas) {
  for (const char* data_set : {"example", "rich"}) {
    SCOPED_TRACE(data_set);
    mainwindow::Form1& f = Open(DataSet(data_set));
    OpenGroundSectionA();
    plat::qt::TextBox& box = pages.ground.txt_gm4(2);
    Type(box, "18.25");
    auto on_section_a = [&](const char* after) {
      EXPECT_EQ(f.tab_gm(1).Tab(), 1) << after;
      EXPECT_EQ(f.sec_no, 1) << after;
      EXPECT_EQ(box.Text(), "18.25") << after;
    };
    const std::string before = SaveAs("before");
    ASSERT_NE(before.find("18.25"), std::string::npos) << "the typed value is saved";
    on_section_a("名前を付けて保存");
    f.save_Click();
    on_section_a("上書き保存");
    EXPECT_EQ(ReadBytes(root / "before" / "saved.TJ3"), before);
    bool shown = false;
    const auto watch = WhenShown("FrmTrialSp", [&](QWidget& dialog) {
      shown = true;
      Press(dialog, "CmdEnd(1)");
    });
    f.CmdSpTrial->Press();
    EXPECT_TRUE(shown);
    on_section_a("キャンセル");
    EXPECT_EQ(SaveAs("after_cancel"), before);
    form.reset();
  }
}

// 適用: the save writes the wall as the dialog left it, and every other line as before.
TEST_F(ModelReads, TrialApplyKeepsTheChangedWallAndEveryOtherValue) {
  for (const char* data_set : {"example", "rich"}) {
    SCOPED_TRACE(data_set);
    mainwindow::Form1& f = Open(DataSet(data_set));
    OpenGroundSectionA();
    auto left = std::make_unique<model::DesignModel>();
    const auto watch = WhenShown("FrmTrialSp", [&](QWidget& dialog) {
      StepTheWall(f.Model(), 0.5);
      *left = f.Model();
      Press(dialog, "CmdEnd(0)");
    });
    f.CmdSpTrial->Press();
    left->DataFilePath = f.Model().DataFilePath;
    ASSERT_TRUE(model::WriteDataFileTo(*left, root / "left.TJ3", 0));
    std::string expected = ReadBytes(root / "left.TJ3");
    const std::string saved = SaveAs(std::string("applied_") + data_set);
    // The title line is the name the file is saved under.
    const std::size_t title = expected.find("\r\n") + 2;
    expected.replace(title, expected.find("\r\n", title) - title, "saved");
    EXPECT_EQ(saved, expected);
    form.reset();
  }
}

// The seismic trial's dialog cancelled: nothing is read back, and nothing changes.
TEST_F(ModelReads, SeismicTrialCancelLeavesTheDataFile) {
  mainwindow::Form1& f = Open(DataSet("example"));
  OpenGroundSectionA();
  const std::string before = SaveAs("before");
  bool shown = false;
  const auto watch = WhenShown("FrmTrialKh", [&](QWidget& dialog) {
    shown = true;
    Press(dialog, "Command1(1)");
  });
  f.mnuCalCalKh->Click();
  EXPECT_TRUE(shown);
  EXPECT_EQ(SaveAs("after"), before);
}

// A data file read over another data set while the pages show it (ground section A's
// boxes open): the save writes what the file gave, whatever the pages held before.
TEST_F(ModelReads, AFileOpenedOverAnotherIsSavedAsItWasRead) {
  const fs::path rich = DataSet("rich"), example = DataSet("example");
  for (const auto& [first, second] : {std::pair{rich, example}, std::pair{example, rich}}) {
    SCOPED_TRACE(second.filename().string());
    mainwindow::Form1& f = Open(first);
    OpenGroundSectionA();
    f.OpenNamedFile(second.string());
    boxes.Reset();
    const std::string once = SaveAs("once");
    f.OpenNamedFile((root / "once" / "saved.TJ3").string());
    boxes.Reset();
    OpenGroundSectionA();
    EXPECT_EQ(SaveAs("twice"), once);
    // The first open's own save gives the same file.
    form.reset();
    Open(second);
    EXPECT_EQ(SaveAs("alone"), once);
    form.reset();
  }
}

// 新規作成 with initial values, an older data set and the Morvane wall import, over the
// rich model: the save is the same whether the pages stood as the open left them or
// ground section A's boxes were open (fields the file or the reset does not name keep
// the rich model's values in both).
TEST_F(ModelReads, NewDataOlderSetsAndTheWallImportStartFromWhatTheyRead) {
  test_support::CopyFiles(fs::path(QW_TEST_DATA) / "import", root / "data",
                          [](const std::string& n) { return n != "README.md"; });
  auto initial = test_support::LoadExampleModel();
  initial->ProgramFolder = folder.string();
  ASSERT_TRUE(model::WriteDataFile(*initial, (folder / model::kInitialValuesName).string(), 2));
  struct Read {
    const char* what;
    std::function<void(mainwindow::Form1&)> read;
  };
  const fs::path rich = DataSet("rich");
  const Read reads[] = {
      {"新規作成", [](mainwindow::Form1& f) { f.NewData(1); }},
      {"S3044.TJ2",
       [&](mainwindow::Form1& f) { f.OpenNamedFile((root / "data" / "S3044.TJ2").string()); }},
      {"S1130.TJK",
       [&](mainwindow::Form1& f) { f.OpenNamedFile((root / "data" / "S1130.TJK").string()); }},
      {"WALL.CJ3",
       [&](mainwindow::Form1& f) {
         boxes.Expect(plat::Answer::Yes);
         dialogs.Expect((root / "data" / "WALL.CJ3").string());
         f.mnuFileOpenVXBBLK_Click();
       }},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.what);
    std::string saves[2];
    for (const bool section_open : {false, true}) {
      mainwindow::Form1& f = Open(rich);
      if (section_open) OpenGroundSectionA();
      r.read(f);
      boxes.Reset();
      saves[section_open] = SaveAs(section_open ? "section_open" : "as_opened");
      form.reset();
    }
    EXPECT_EQ(saves[1], saves[0]);
  }
}

// 新規作成 with initial values starts the data set a fresh start gives: what the initial
// values do not carry (the cellular load layers, the anchors per check point, seismic
// coefficients) is not kept from the data set that was open before.
TEST_F(ModelReads, NewDataWithInitialValuesKeepsNothingOfTheDataSetBefore) {
  auto initial = test_support::LoadExampleModel();
  initial->ProgramFolder = folder.string();
  ASSERT_TRUE(model::WriteDataFile(*initial, (folder / model::kInitialValuesName).string(), 2));
  OpenMainWindow(&pages);
  boxes.Reset();
  const std::string fresh = SaveAs("fresh");
  form.reset();
  mainwindow::Form1& f = Open(DataSet("rich"));
  f.NewData(1);
  boxes.Reset();
  EXPECT_EQ(SaveAs("after_rich"), fresh);
}

}  // namespace
}  // namespace mwtest
