// The design-condition dialogs opened by their openers on the example data set and
// driven through their controls offscreen; a screenshot of each is saved.
#include "dialogs/forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <memory>

#include "dialogs/openers.h"
#include "dialogs/psf_file.h"
#include "geometry/figure_view.h"
#include "geometry/outline.h"
#include "model/design_model.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

// QW_SOURCE_DIR and QW_BIN_DIR are macros that must be defined as string literals for this file to
// compile.
const fs::path kExample = fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3";
// The folder sits beside QW_BIN_DIR. A trailing slash in the macro would make parent_path drop
// just that slash, and the shots would land inside the binary folder.
const fs::path kShots = fs::path(QW_BIN_DIR).parent_path() / "screenshots";

// Each test gets a new fixture, so it starts from a freshly loaded example whatever the tests
// before it stored. A test first queues the answers it expects from boxes and file dialogs, arms
// Next, and then calls an opener. The opener returns once the dialog is closed, and the model is
// checked after that.
class DialogsOnExample : public ::testing::Test {
 protected:
  // The application comes first because Qt widgets cannot exist without one. A failed ASSERT here
  // skips the test body, but TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    geometry::RegisterGeometryWithModel();
    m = std::make_unique<model::DesignModel>();
    model::InitAllData(*m);
    model::LoadDataFile(*m, kExample.string());
    // The grids below count on two check points: a at -1.500 and b at -12.000.
    ASSERT_EQ(m->CheckPointCount, 2);
    // The H19 export test expects this folder as the start folder of its file dialog.
    m->ProgramFolder = dir.path().string();
    // What the ground page hands the friction-angle dialog: the open section's profile.
    m->PhiEstimationWork = m->GroundSections[0];
    // Both services are handed over as raw pointers to fixture members, so TearDown has to take
    // them back before the members are destroyed.
    plat::SetMessageService(&boxes);
    plat::qt::SetFileDialogService(&files);
    fs::create_directories(kShots);
  }
  // Clears the hook first, since the stored act can hold references to locals of a test body that
  // has already returned. A message box or file request that a test did not announce with Expect
  // is meant to show up in the Unexpected counts.
  void TearDown() override {
    dialogs::SetDialogShownHook(nullptr);
    plat::SetMessageService(nullptr);
    plat::qt::SetFileDialogService(nullptr);
    EXPECT_EQ(boxes.Unexpected(), 0);
    EXPECT_EQ(files.Unexpected(), 0);
  }

  // The next dialog shown runs act (as the form's class) inside its modal loop.
  template <class F>
  void Next(std::function<void(F&)> act) {
    // act is copied into the hook because Next returns before the dialog opens. The locals it
    // captures by reference live on in the test body until the opener returns. Each act has to end
    // by closing its form, or the modal loop would not finish. If another form class appears, the
    // cast to a reference throws std::bad_cast.
    dialogs::SetDialogShownHook([act](plat::qt::Form& f) {
      QApplication::processEvents();
      act(dynamic_cast<F&>(f));
    });
  }
  // The file is named after the form, so a second shot of the same form would replace the first.
  // The save needs kShots to exist, which SetUp sees to.
  static void Shot(plat::qt::Form& f) {
    QApplication::processEvents();
    EXPECT_TRUE(f.Widget()->grab().save(
        QString::fromStdString((kShots / ("PLOX_V6_" + f.Name() + ".png")).string())));
  }
  // The texts come in the order the boxes were shown, so index 0 is the first message.
  std::vector<std::string> Texts() const {
    std::vector<std::string> v;
    for (const auto& b : boxes.Shown()) v.push_back(b.text);
    return v;
  }

  // Members are destroyed in reverse order, so the folder outlives the model and the two services.
  test_support::ScratchFolder dir;
  std::unique_ptr<model::DesignModel> m;
  plat::ScriptedMessageService boxes;
  plat::qt::ScriptedFileDialogService files;
};

// ---- 土圧強度設定 -----------------------------------------------------------------

TEST_F(DialogsOnExample, EarthPressureLevelsStoredAndReopened) {
  Next<dialogs::FrmInpDat>([&](dialogs::FrmInpDat& f) {
    // Cases chosen in the example: LWL 常時, LWL 地震時, HWL 常時.
    for (int c = 0; c < 16; ++c)
      EXPECT_EQ(f.SSTab1->TabEnabled(c), c == 0 || c == 1 || c == 4) << c;
    EXPECT_EQ(f.SSTab1->Tab(), 0);
    // The sixteen tabs run four conditions to a tide level: tab 9 = 4 * 2 + 1 is the third level
    // (任意A) with the second condition (地震時). The model uses the two parts as separate indices, so
    // tab 4 is case [1][0].
    EXPECT_EQ(f.SSTab1->TabRowOf(8), 1);
    EXPECT_EQ(f.SSTab1->TabCaption(9), "任意A 地震時");
    // The frame of the tab in front is enabled and that of tab 4 is not; pressing tab 4 below
    // swaps the two.
    EXPECT_TRUE(f.Frame1(0).Enabled());
    EXPECT_FALSE(f.Frame1(4).Enabled());
    plat::qt::InputGrid& g = f.QEL_FLG1(0);
    EXPECT_EQ(g.Rows(), 200);
    EXPECT_EQ(g.Width(), 6090);
    // Action points +3.0 and -1.5 / -12.0, split at the R.W.L. +0.5.
    EXPECT_EQ(g.CellText(1, 0), "a");
    // Columns 1 and 2 hold the upper and lower level of a row. Point a has rows 1 and 2, from
    // 3.000 to 0.500 and from 0.500 to -1.500; point b has rows 3 and 4.
    EXPECT_EQ(g.CellText(1, 1), "3.000");
    EXPECT_EQ(g.CellText(1, 2), "0.500");
    EXPECT_EQ(g.CellText(2, 1), "0.500");
    EXPECT_EQ(g.CellText(2, 2), "-1.500");
    EXPECT_EQ(g.CellText(4, 0), "b");
    EXPECT_EQ(g.CellText(4, 2), "-12.000");
    EXPECT_EQ(g.DataRows(), 4);
    EXPECT_EQ(f.Lbl_Rwl(4).Caption(), "検討潮位   1.500m\r\n残留水位   1.500m");
    EXPECT_EQ(f.Label1->Caption(),
              "現在登録済みの土圧作用レベルにおける土圧強度を入力して下さい。");
    EXPECT_TRUE(g.UserEdit(1, 3, "10.5"));
    EXPECT_TRUE(g.UserEdit(4, 4, "25"));
    // Typed numbers read as the rows are written once the cell is left.
    EXPECT_EQ(g.CellText(1, 3), "10.500");
    EXPECT_EQ(g.CellText(4, 4), "25.000");
    // Leaving tab 0 must not lose its numbers: Command1 is pressed with tab 4 in front, and the
    // values typed on tab 0 are still expected in the model.
    f.SSTab1->PressTab(4);
    EXPECT_TRUE(f.Frame1(4).Enabled());
    EXPECT_FALSE(f.Frame1(0).Enabled());
    Shot(f);
    f.Command1->Press();
  });
  dialogs::OpenEarthPressure(*m, nullptr);
  const model::EarthPressureInputCase& e = m->EarthPressureInputCases[0][0];
  EXPECT_EQ(e.State, 0);
  EXPECT_EQ(e.LevelCounts[0], 2);
  EXPECT_EQ(e.LevelCounts[1], 2);
  // Column 3 goes to table 0 and column 4 to table 1. Row 4 is the second row of b, so its 25 has
  // 1 for both row and point.
  EXPECT_EQ(e.IntensityTables[0][0][0], 10.5);
  EXPECT_EQ(e.IntensityTables[1][1][1], 25);
  // Tab 4 was split at its own residual level, the 1.500m of its label, and not at the 0.500 used
  // for tab 0.
  EXPECT_EQ(m->EarthPressureInputCases[1][0].IntensityTables[2][0][1], 1.5);

  // Opened again: no new initialisation, the stored intensities show.
  m->CaseSelection[0][1] = 0;
  Next<dialogs::FrmInpDat>([&](dialogs::FrmInpDat& f) {
    // CaseSelection[0][1] was set to 0 just above and the tab is still enabled, so a reopened
    // dialog goes by the stored cases and not by the current selection.
    EXPECT_TRUE(f.SSTab1->TabEnabled(1));
    EXPECT_EQ(f.QEL_FLG1(0).CellText(1, 3), "10.500");
    f.Command3->Press();
  });
  dialogs::OpenEarthPressure(*m, nullptr);
}

TEST_F(DialogsOnExample, EarthPressureRefusedRowsKeepTheDialogOpen) {
  // Queues the answer for the one box the refused Command1 will show.
  boxes.Expect(plat::Answer::OK);
  Next<dialogs::FrmInpDat>([&](dialogs::FrmInpDat& f) {
    plat::qt::InputGrid& g = f.QEL_FLG1(1);
    EXPECT_TRUE(g.UserEdit(3, 0, "a"));  // a, a, a, b: the third row's letter returns
    EXPECT_TRUE(g.UserEdit(4, 0, "a"));  // a, a, a, a: fine; then b, a
    EXPECT_TRUE(g.UserEdit(5, 0, "b"));
    // The letters now read a, a, a, a, b, a. The a in row 6 is cut off from the others by the b in
    // row 5, which is why the message names row 6; the heading row is row 0 and is not counted.
    EXPECT_TRUE(g.UserEdit(6, 0, "a"));
    EXPECT_TRUE(g.UserEdit(1, 3, "99"));
    // The cell colours follow the letters after an edit (a even, b odd).
    f.Command1->Press();
    EXPECT_TRUE(f.Loaded());
    f.Command3->Press();
  });
  // A second model gets the same initialisation without a dialog. Comparing against it shows that
  // neither the typed 99 nor the changed letters were stored.
  auto initialised = std::make_unique<model::DesignModel>(*m);
  dialogs::InitPressureLevelTable(*initialised);
  dialogs::OpenEarthPressure(*m, nullptr);
  // ASSERT stops the test here if no box was shown, since Texts()[0] would then read past the end.
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0],
            "LWL 地震時 の 6 "
            "行目：検討点「a」の行が続いていません。同じ検討点の行は続けて入力して下さい。");
  EXPECT_EQ(boxes.Shown()[0].title, "土圧強度設定");
  // Only the opening's initialisation is in the model (取消 keeps it).
  EXPECT_TRUE(m->EarthPressureInputCases == initialised->EarthPressureInputCases);
}

TEST_F(DialogsOnExample, EarthPressureInitialisationSurvivesCancel) {
  m->EarthPressureInputCases[0][0].State = 0;  // something present: no initialisation at load
  m->EarthPressureInputCases[0][0].CheckPointCount = 2;
  m->EarthPressureInputCases[0][0].LevelCounts[0] = 1;
  // A marker value: the initialisation may rebuild the rows but has to leave this intensity alone.
  m->EarthPressureInputCases[0][0].IntensityTables[0][0][0] = 7;
  Next<dialogs::FrmInpDat>([&](dialogs::FrmInpDat& f) {
    // Only case [0][0] was filled in by hand, so the tab of LWL 地震時 starts disabled. Command2
    // builds the rows from the model's selected cases and enables it.
    EXPECT_FALSE(f.SSTab1->TabEnabled(1));
    f.Command2->Press();
    EXPECT_TRUE(f.SSTab1->TabEnabled(1));
    EXPECT_EQ(f.QEL_FLG1(0).DataRows(), 4);
    f.Command3->Press();
  });
  dialogs::OpenEarthPressure(*m, nullptr);
  // The count went from the 1 set above to 2 although the dialog was left with Command3: the
  // button writes straight to the model and cancelling does not undo it.
  EXPECT_EQ(m->EarthPressureInputCases[0][0].LevelCounts[0], 2);
  EXPECT_EQ(m->EarthPressureInputCases[0][0].IntensityTables[0][0][0], 7);  // intensities kept
  EXPECT_EQ(m->EarthPressureInputCases[0][1].State, 1);
}

// The note names the tab the setting is on, and the initialising button shows its caption
// on one line.
TEST_F(DialogsOnExample, EarthPressureNoteAndButtonReadWhole) {
  Next<dialogs::FrmInpDat>([&](dialogs::FrmInpDat& f) {
    EXPECT_EQ(f.Label3(0).Caption(),
              "※土圧強度の水平成分を入力する場合は、必ず [設計条件] の [土圧,残留水圧] タブ "
              "[土圧係数] の設定を");
    // Button and note are read from the Qt widgets themselves, because the test is about the text
    // on screen and not the caption the wrapper holds.
    auto* button = static_cast<QPushButton*>(f.Command2->Widget());
    EXPECT_EQ(button->text().toStdString(), "土圧変化点初期化");
    auto* note = static_cast<QLabel*>(f.Label3(0).Widget());
    EXPECT_FALSE(note->text().contains(QLatin1Char('\n')));
    f.Command3->Press();
  });
  dialogs::OpenEarthPressure(*m, nullptr);
}

TEST_F(DialogsOnExample, EarthPressureForcesPerCheckPoint) {
  // With this switch on, the grid takes one row of forces per check point instead of rows split by
  // level: two data rows here in place of four, and no water levels in the label.
  m->EarthPressureLoadInput = 1;
  Next<dialogs::FrmInpDat>([&](dialogs::FrmInpDat& f) {
    plat::qt::InputGrid& g = f.QEL_FLG1(0);
    EXPECT_EQ(g.Rows(), 16);
    EXPECT_EQ(g.Width(), 6050);
    EXPECT_EQ(g.CellText(0, 1), "土圧水平力");
    EXPECT_EQ(g.DataRows(), 2);
    EXPECT_EQ(f.Lbl_Rwl(0).Caption(), "");
    EXPECT_TRUE(g.UserEdit(2, 1, "120"));
    EXPECT_TRUE(g.UserEdit(2, 4, "-3.5"));
    f.Command1->Press();
  });
  dialogs::OpenEarthPressure(*m, nullptr);
  // Row 2 is check point b, the second index 1. The first index is not the grid column: column 1
  // goes to LoadValues[1], but column 4 goes to LoadValues[2].
  EXPECT_EQ(m->EarthPressureInputCases[0][0].LoadValues[1][1], 120);
  EXPECT_EQ(m->EarthPressureInputCases[0][0].LoadValues[2][1], -3.5);
}

// ---- 受働抵抗 ---------------------------------------------------------------------

TEST_F(DialogsOnExample, PassiveResistanceStoredThroughTheGrids) {
  // Tabs 0 to 3 show one AGridPpA for each tide level, and tab 4 shows AGridPpB. The options are
  // written back by index.
  Next<dialogs::FrmInpPp>([&](dialogs::FrmInpPp& f) {
    EXPECT_EQ(f.SSTab1->Tab(), 0);
    EXPECT_TRUE(f.Option3(0).Value());
    EXPECT_TRUE(f.Option1(0).Value());
    EXPECT_TRUE(f.Option2(1).Value());
    EXPECT_EQ(f.AGridPpA(0).CellText(0, 1), "LWL\r\n常時\r\nR");
    EXPECT_EQ(f.AGridPpA(0).CellText(1, 0), "a点 ( -1.500m)");
    EXPECT_EQ(f.AGridPpA(0).CellText(2, 0), "b点 (-12.000m)");
    // The example has no third check point, so the row shows its letter without a level. It can
    // still be edited, and its value is stored under index 2.
    EXPECT_EQ(f.AGridPpA(0).CellText(3, 0), "c");
    EXPECT_EQ(f.AGridPpB->CellText(1, 1), "0");
    EXPECT_EQ(f.AGridPpB->CellText(1, 5), "18.000");
    f.SSTab1->PressTab(3);
    EXPECT_TRUE(f.AGridPpA(3).UserEdit(3, 7, "55.5"));  // 任意潮位B, 津波時 R, check point c
    f.SSTab1->PressTab(4);
    EXPECT_TRUE(f.AGridPpB->UserEdit(1, 1, "0.5"));
    EXPECT_TRUE(f.AGridPpB->UserEdit(2, 1, "1.5"));
    EXPECT_TRUE(f.AGridPpB->UserEdit(3, 1, "2.5"));
    EXPECT_TRUE(f.AGridPpB->UserEdit(1, 3, "2.5"));  // 天端幅
    // Typed numbers read as the rows are written, except SW, which keeps what was typed.
    EXPECT_EQ(f.AGridPpA(3).CellText(3, 7), "55.500");
    EXPECT_EQ(f.AGridPpB->CellText(1, 3), "2.500");
    EXPECT_EQ(f.AGridPpB->CellText(2, 1), "1.5");
    // Option3 and Option1 go from button 0 to button 1, while Option2 already stood at 1. That is
    // why all three stored modes read 1 below.
    f.Option3(1).Press();
    f.Option1(1).Press();
    Shot(f);
    f.Cmd_End(0).Press();
  });
  dialogs::OpenPassiveResistance(*m, nullptr);
  // The indices are R or MR, tide level, condition and check point. Column 7 = 2 * 3 + 1 is the R
  // column of the fourth condition, and row 3 is point c, hence [0][3][3][2].
  EXPECT_EQ(m->PassiveResistanceValues[0][3][3][2], 55.5);
  // Switch holds SW plus 1, and the results fit adding first and then rounding halves to even: 0.5
  // + 1 = 1.5 gives 2, 1.5 + 1 = 2.5 gives 2, 2.5 + 1 = 3.5 gives 4. Rounding before the addition
  // would give 1, 3 and 3.
  EXPECT_EQ(m->PassiveResistanceRows[0].Switch, 2);
  EXPECT_EQ(m->PassiveResistanceRows[1].Switch, 2);
  EXPECT_EQ(m->PassiveResistanceRows[2].Switch, 4);
  EXPECT_EQ(m->PassiveResistanceRows[0].Values[2], 2.5);
  EXPECT_EQ(m->PassiveResistanceOn, 1);
  EXPECT_EQ(m->PassiveResistanceModeA, 1);
  EXPECT_EQ(m->PassiveResistanceModeB, 1);
}

TEST_F(DialogsOnExample, PassiveResistanceCancelAndRefusedSw) {
  auto before = std::make_unique<model::DesignModel>(*m);
  boxes.Expect(plat::Answer::OK);
  Next<dialogs::FrmInpPp>([&](dialogs::FrmInpPp& f) {
    EXPECT_TRUE(f.AGridPpA(0).UserEdit(1, 1, "3"));
    EXPECT_TRUE(f.AGridPpB->UserEdit(2, 1, "99999"));
    f.Cmd_End(0).Press();
    EXPECT_TRUE(f.Loaded());
    f.Cmd_End(1).Press();
  });
  dialogs::OpenPassiveResistance(*m, nullptr);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(
      Texts()[0],
      "受働土圧諸元 b点 (-12.000m) の SW「99999」は扱えません。\r\n0 または 1 を入力して下さい。");
  // The whole model is compared, so the acceptable 3 typed in the other grid was not stored
  // either: a refused SW stops the store before anything is written.
  EXPECT_TRUE(*m == *before);
  // A stored mode outside the buttons selects none; 終了 writes the fallback.
  m->PassiveResistanceOn = 7;
  Next<dialogs::FrmInpPp>([&](dialogs::FrmInpPp& f) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Option3(i).Value());
    f.Cmd_End(0).Press();
  });
  dialogs::OpenPassiveResistance(*m, nullptr);
  // Button indices are the stored values, so the fallback 2 stands for the last of the three
  // buttons.
  EXPECT_EQ(m->PassiveResistanceOn, 2);
}

// ---- 部分係数 H19 / H30 -----------------------------------------------------------

void Type(dialogs::TextBox& b, const std::string& text) {
  // The box reformats its text in LostFocus. SetText alone leaves the text as typed, which the
  // force-reduction test uses on purpose.
  b.GotFocus();
  b.SetText(text);
  b.LostFocus();
}

// Every row of H19 boxes has its caption: the fourth unit-weight row (other materials,
// Txt_Psfwet) reads その他 beside its boxes, between Sand and 照査用震度.
TEST_F(DialogsOnExample, EveryRowOfH19BoxesHasItsCaption) {
  Next<dialogs::FrmPSafetyFactor>([&](dialogs::FrmPSafetyFactor& f) {
    for (int a = 0; a < 12; ++a) {
      const int top = f.Box(a, 0).Top();
      int captions = 0;
      // The search ends at the first index that does not exist, so the captions must be numbered
      // from 0 without a gap. A caption belongs to a box row when their tops differ by less than
      // half a box height.
      for (int i = 0; f.Lbl_Psf.Exists(i); ++i)
        if (std::abs(f.Lbl_Psf(i).Top() - top) < f.Box(a, 0).Height() / 2) ++captions;
      EXPECT_GE(captions, 1) << "box row " << a;
    }
    ASSERT_TRUE(f.Lbl_Psf.Exists(12));
    EXPECT_EQ(f.Lbl_Psf(12).Caption(), "その他");
    // Top grows downwards, so a smaller value is higher on the form.
    EXPECT_LT(f.Lbl_Psf(7).Top(), f.Lbl_Psf(12).Top());  // below Sand
    EXPECT_LT(f.Lbl_Psf(12).Top(), f.Lbl_Psf(8).Top());  // above 照査用震度
    f.Cmd_End(1).Press();
  });
  dialogs::OpenH19Factors(*m, nullptr);
}

TEST_F(DialogsOnExample, H19BoxesStoredWithTheirDerivedRows) {
  m->PsfH19.PsfH19Row2[1] = 1.156;  // more decimals than the box shows
  // Set to a wrong value beforehand to show that 終了 puts this element back to 1.0.
  m->PsfH19.PsfH19Row1[0] = 3;
  Next<dialogs::FrmPSafetyFactor>([&](dialogs::FrmPSafetyFactor& f) {
    EXPECT_EQ(f.Box(1, 0).Text(), "1.16");
    EXPECT_EQ(f.Box(1, 1).Text(), "1.30");
    // Column 2 of this row shows three decimals where its neighbours show two. The slice box in
    // the same column, Box(12, 2), does not follow that.
    EXPECT_EQ(f.Box(1, 2).Text(), "1.000");
    EXPECT_EQ(f.Box(0, 0).Text(), "0.60");
    EXPECT_FALSE(f.Box(0, 1).Enabled());
    EXPECT_EQ(f.Box(12, 2).Text(), "1.00");  // slice boxes: two decimals whatever the index
    Type(f.Box(0, 4), "1.234");
    EXPECT_EQ(f.Box(0, 4).Text(), "1.23");
    Type(f.Box(8, 4), "1.3");  // 照査用震度
    Type(f.Box(3, 5), "abc");
    EXPECT_EQ(f.Box(3, 5).Text(), "abc");
    Type(f.Box(17, 0), "-0.5");
    Shot(f);
    f.Cmd_End(0).Press();
  });
  dialogs::OpenH19Factors(*m, nullptr);
  const model::PsfH19Tables& p = m->PsfH19;
  // In these upper rows the array index is the box column plus 1: Box(0, 4) is PsfH19Row1[5] and
  // Box(1, 0) is PsfH19Row2[1].
  EXPECT_EQ(p.PsfH19Row1[5], 1.23);
  // This box was not touched, yet the 1.156 in the model became 1.16: the store reads the rounded
  // text back from the box.
  EXPECT_EQ(p.PsfH19Row2[1], 1.16);
  EXPECT_EQ(p.PsfH19Row1[0], 1.0);
  // The text abc stays in the box but is stored as 0. Box(3, 5) fills column 6 of all four
  // sub-rows, so the loop expects the same 0 in the other three.
  EXPECT_EQ(p.PsfH19Table4[0][6], 0);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(p.PsfH19Table4[k][6], 0);
  // One box feeds two rows: the 1.3 typed in Box(8, 4) has to arrive in both.
  EXPECT_EQ(p.PsfH19Row14[5], 1.3);
  EXPECT_EQ(p.PsfH19Row15[5], 1.3);
  // Slice boxes have no column shift: Box(17, 0) is column 0, and a negative number is accepted.
  EXPECT_EQ(p.PsfH19Rows4[5][0], -0.5);
}

TEST_F(DialogsOnExample, H19ExportImportAndCancel) {
  model::DesignModel& model = *m;
  // A copy taken before the dialog opens. Export and import both write to the model while the form
  // is up, so this is what cancelling has to bring back.
  const auto kept = dialogs::TakePartialFactorBlock(model);
  const fs::path out = dir / "set.psf";
  // Export (the boxes stored first), then an import of a changed file, then 取消.
  files.Expect(out.string());
  files.Expect(out.string());
  Next<dialogs::FrmPSafetyFactor>([&](dialogs::FrmPSafetyFactor& f) {
    Type(f.Box(1, 0), "1.25");
    f.Cmd_CloseFile->Press();
    // The dialog is still open, so this value reached the model through the export and not through
    // 終了.
    EXPECT_EQ(model.PsfH19.PsfH19Row2[1], 1.25);
    std::string bytes = test_support::ReadBytes(out);
    // The new text is as long as the old one, 7 characters. If the export did not contain it, find
    // would return npos and replace would throw.
    bytes.replace(bytes.find("1,1.25,"), 7, "1,1.45,");
    test_support::WriteBytes(out, bytes);
    f.Cmd_OpenFile->Press();
    EXPECT_EQ(f.Box(1, 0).Text(), "1.45");
    f.Cmd_End(1).Press();
  });
  dialogs::OpenH19Factors(model, nullptr);
  EXPECT_EQ(files.Requests()[0].filter, "部分係数ファイル (*.psf)|*.psf");
  EXPECT_EQ(files.Requests()[0].init_dir, model.ProgramFolder);
  EXPECT_TRUE(files.Requests()[0].save);
  EXPECT_TRUE(files.Requests()[0].overwrite_prompt);
  EXPECT_TRUE(files.Requests()[1].file_must_exist);
  EXPECT_TRUE(dialogs::TakePartialFactorBlock(model).PsfH19 == kept.PsfH19);

  // The close box after an import acts as 取消 too.
  files.Expect(out.string());
  Next<dialogs::FrmPSafetyFactor>([&](dialogs::FrmPSafetyFactor& f) {
    f.Cmd_OpenFile->Press();
    // The changed file from the first round is still in the folder, and its import reaches the
    // model at once, before any button closes the form.
    EXPECT_EQ(model.PsfH19.PsfH19Row2[1], 1.45);
    f.Unload(0);
  });
  dialogs::OpenH19Factors(model, nullptr);
  EXPECT_TRUE(model.PsfH19 == kept.PsfH19);
}

TEST_F(DialogsOnExample, H19FileFailuresShowTheirMessages) {
  // A folder under the chosen name makes the write fail without touching file permissions.
  fs::create_directory(dir / "folder.psf");
  // The wrong file differs from the short one in the case of its first line, so the format check
  // is case-sensitive. The short file passes that check and then runs out of numbers.
  test_support::WriteBytes(dir / "wrong.psf", "\"zek0002\"\r\n");
  test_support::WriteBytes(dir / "short.psf", "\"ZEK0002\"\r\n1,2\r\n");
  // The answers are used in the order of the presses below: save, open, open, save. Three of them
  // end in a message box.
  files.Expect((dir / "folder.psf").string());
  files.Expect((dir / "wrong.psf").string());
  files.Expect((dir / "short.psf").string());
  files.Expect(std::nullopt);  // a cancelled save: nothing shown
  for (int i = 0; i < 3; ++i) boxes.Expect(plat::Answer::OK);
  const auto before = m->PsfH19;
  Next<dialogs::FrmPSafetyFactor>([&](dialogs::FrmPSafetyFactor& f) {
    f.Cmd_CloseFile->Press();
    f.Cmd_OpenFile->Press();
    f.Cmd_OpenFile->Press();
    f.Cmd_CloseFile->Press();
    f.Cmd_End(0).Press();
  });
  dialogs::OpenH19Factors(*m, nullptr);
  const std::vector<std::string> expected = {
      "係数を正しく書き込めない！",
      "Quorvin2007の形式ではありません。\r\nファイルを選択し直して下さい。",
      "係数が正しく読めない！"};
  EXPECT_EQ(Texts(), expected);
  EXPECT_EQ(boxes.Shown()[1].title, "インポートエラー");
  // The form was closed with 終了, which stores the boxes, so the equality also shows that the
  // numbers read from the short file before it failed were dropped.
  EXPECT_TRUE(m->PsfH19 == before);
}

TEST_F(DialogsOnExample, H30DefaultsAndStore) {
  const auto before = m->PsfH30;
  Next<dialogs::FrmPsfH30>([&](dialogs::FrmPsfH30& f) {
    // The first index of Box is the factor and the second the condition, so the list reads three
    // factors for condition 0 and then three for condition 1.
    const std::vector<std::string> persistent = {f.Box(0, 0).Text(), f.Box(1, 0).Text(),
                                                 f.Box(2, 0).Text(), f.Box(0, 1).Text(),
                                                 f.Box(1, 1).Text(), f.Box(2, 1).Text()};
    EXPECT_EQ(persistent,
              std::vector<std::string>({"0.87", "1.06", "1.00", "0.99", "1.23", "1.00"}));
    for (int i = 3; i <= 7; ++i) EXPECT_EQ(f.Box(2, i).Text(), i == 3 ? "1.10" : "1.20") << i;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(f.Box(6, k).Text(), "2.50");
      EXPECT_EQ(f.Box(7, k).Text(), "1.50");
    }
    Type(f.Box(0, 0), "abc");
    // Command1(1) cancels, so the abc typed above must not reach the model; Command1(0) further
    // down stores.
    f.Command1(1).Press();
  });
  dialogs::OpenH30Factors(*m, nullptr);
  EXPECT_TRUE(m->PsfH30 == before);
  Next<dialogs::FrmPsfH30>([&](dialogs::FrmPsfH30& f) {
    Type(f.Box(0, 0), "1.234");
    EXPECT_EQ(f.Box(0, 0).Text(), "1.23");
    Type(f.Box(10, 3), "abc");
    EXPECT_EQ(f.Box(10, 3).Text(), "abc");
    Shot(f);
    f.Command1(0).Press();
  });
  dialogs::OpenH30Factors(*m, nullptr);
  EXPECT_EQ(m->PsfH30.PsfH30GammaR[0][0], 1.23);
  // Unreadable text is stored as 0, as in the H19 dialog. Here the column is used as the index
  // without a shift.
  EXPECT_EQ(m->PsfH30.PsfH30BishopM[3], 0);
}

// ---- 内部摩擦角の設定 -------------------------------------------------------------

TEST_F(DialogsOnExample, FrictionAngleCalculatedAndHandedBack) {
  Next<dialogs::frmFai>([&](dialogs::frmFai& f) {
    EXPECT_TRUE(f.Option1(0).Value());
    EXPECT_EQ(f.AGrd_Fai->Width(), 1950);
    // Column 2 holds a weight for each layer and is hidden while the single weight in Text1
    // applies. Option1(1) shows it and widens the grid by 800, from 1950 to 2750.
    EXPECT_FALSE(f.AGrd_Fai->ColVisible(2));
    EXPECT_TRUE(f.FGrd_FaiC->WordWrap());  // "有効土被り圧" wraps in its 800-wide column
    EXPECT_EQ(f.Text1->Text(), "10.00");
    plat::qt::InputGrid& g = *f.AGrd_Fai;
    // Row 1 gives just the ground level, so it has no N value and no result, shown as ---. Layers
    // start at row 2.
    EXPECT_TRUE(g.UserEdit(1, 0, "0"));
    EXPECT_TRUE(g.UserEdit(2, 0, "-5"));
    EXPECT_TRUE(g.UserEdit(2, 1, "10"));
    EXPECT_TRUE(g.UserEdit(3, 0, "-10"));
    EXPECT_TRUE(g.UserEdit(3, 1, "20"));
    f.Command1->Press();
    EXPECT_EQ(f.FGrd_FaiC->CellText(1, 0), "---");
    // The overburden is 10.00 * 5 = 50.00 at -5 and 100 at -10. The angles fit 25 + 3.2 * sqrt(100
    // N / (70 + overburden)): N = 10 gives 34.2 and N = 20 gives 36.0.
    EXPECT_EQ(f.FGrd_FaiC->CellText(2, 1), "50.00");
    EXPECT_EQ(f.FGrd_FaiC->CellText(2, 2), "34.2");
    EXPECT_EQ(f.FGrd_FaiC->CellText(3, 2), "36.0");
    // Means over the two layers: (34.2 + 36.0) / 2 = 35.1 for φ and (10 + 20) / 2 = 15.0 for N.
    EXPECT_EQ(f.Label2(0).Caption(), "35.1");
    EXPECT_EQ(f.Label2(1).Caption(), "15.0");
    EXPECT_EQ(f.Text2->Text(), "0.0");  // the mean φ is not taken over
    EXPECT_EQ(g.CellText(1, 1), "---");
    f.Text2->SetText("35.0");
    // Switching to one weight per layer keeps the typed cells.
    EXPECT_TRUE(g.UserEdit(4, 0, "-12"));
    f.Option1(1).Press();
    EXPECT_EQ(f.AGrd_Fai->Width(), 2750);
    EXPECT_EQ(f.Command2(0).Left(), 8660);
    EXPECT_TRUE(f.AGrd_Fai->ColVisible(2));
    EXPECT_EQ(g.CellText(4, 0), "-12.00");
    EXPECT_TRUE(g.UserEdit(4, 1, "0"));
    EXPECT_TRUE(g.UserEdit(4, 2, "10"));
    f.Picture2->Refresh();
    Shot(f);
    // The grids scroll together.
    f.AGrd_Fai->SetTopRow(20);
    QApplication::processEvents();
    EXPECT_EQ(f.FGrd_FaiC->TopRow(), f.AGrd_Fai->TopRow());
    // Without this check, two grids that both stayed at the top would pass as scrolling together.
    EXPECT_GT(f.FGrd_FaiC->TopRow(), 1);
    f.Command2(0).Press();  // 終了 calculates the row typed after 計算
  });
  // The opener returns -1 when 終了 closed the form. Cancelling, the close box and a refused opening
  // return 0, as the next test shows.
  EXPECT_EQ(dialogs::OpenFrictionAngle(*m, nullptr), -1);
  const model::PhiEstimation& e = m->PhiEstimationWork;
  // The ground-level row is counted, so three layers make 4 rows, and TableColumns[3] is the last
  // layer.
  EXPECT_EQ(e.TableRowCount, 4);
  EXPECT_EQ(e.TableSwitch, 1);
  EXPECT_DOUBLE_EQ(e.TableColumns[3][dialogs::kFaiPhi], 25.0);  // N = 0
  // Element 2 is the φ typed in Text2 and element 1 the calculated mean; the two are kept apart.
  EXPECT_DOUBLE_EQ(e.TableValuesC[2], 35.0);
  EXPECT_DOUBLE_EQ(e.TableValuesC[1], 31.7);  // (34.2 + 36.0 + 25.0) / 3
}

TEST_F(DialogsOnExample, FrictionAngleRefusalsAndCancel) {
  boxes.Expect(plat::Answer::OK);
  boxes.Expect(plat::Answer::OK);
  const model::PhiEstimation before = m->PhiEstimationWork;
  Next<dialogs::frmFai>([&](dialogs::frmFai& f) {
    EXPECT_TRUE(f.AGrd_Fai->UserEdit(1, 0, "0"));
    EXPECT_TRUE(f.AGrd_Fai->UserEdit(2, 0, "-5"));
    EXPECT_TRUE(f.AGrd_Fai->UserEdit(2, 1, "-3"));
    // Both 計算 and 終了 refuse the negative N value, each with its own box, and 終了 leaves the form
    // open. Grid row 2 is called layer 1 in the message because row 1 is the ground level.
    f.Command1->Press();
    f.Command2(0).Press();
    EXPECT_TRUE(f.Loaded());
    f.Command2(1).Press();
  });
  EXPECT_EQ(dialogs::OpenFrictionAngle(*m, nullptr), 0);
  EXPECT_EQ(Texts().size(), 2u);
  EXPECT_EQ(
      Texts()[0],
      "1 層目（標高 -5.00m）のφが求められません。\r\nN値、標高、単位体積重量を確認して下さい。");
  EXPECT_TRUE(m->PhiEstimationWork == before);
  // A mode no option shows opens as one weight per layer; more than 50 rows do not open.
  m->PhiEstimationWork.TableSwitch = 7;
  Next<dialogs::frmFai>([&](dialogs::frmFai& f) {
    EXPECT_TRUE(f.Option1(1).Value());
    f.Unload(0);
  });
  EXPECT_EQ(dialogs::OpenFrictionAngle(*m, nullptr), 0);
  m->PhiEstimationWork.TableRowCount = 51;
  // No Next is armed for this opening: the opener shows its message and returns before there is a
  // form to drive.
  boxes.Expect(plat::Answer::OK);
  EXPECT_EQ(dialogs::OpenFrictionAngle(*m, nullptr), 0);
  EXPECT_EQ(Texts().back(),
            "N値の入力は 50 行までです（この断面は 51 行）。\r\n内部摩擦角の設定を開けません。");
}

// ---- 外力の低減 -------------------------------------------------------------------

TEST_F(DialogsOnExample, ForceReductionOnTheExampleWall) {
  geometry::FigureView view;
  // Options come in pairs and boxes in threes. Entry i has Option1(2i) for off and Option1(2i + 1)
  // for on; Text1(3i) is its factor, followed by the upper and lower level. Option1(7) therefore
  // belongs to entry 3.
  m->ExternalForceReductions[3].Flag = 5;
  Next<dialogs::FrmDtTei>([&](dialogs::FrmDtTei& f) {
    EXPECT_EQ(f.Label2(2).Caption(), "3.000m");
    EXPECT_EQ(f.Label2(3).Caption(), "-12.000m");
    EXPECT_TRUE(f.Option1(0).Value());
    EXPECT_FALSE(f.Text1(0).Enabled());
    EXPECT_TRUE(f.Option1(7).Value());  // a flag other than 0 shows 低減する
    EXPECT_EQ(f.Text1(0).Text(), "1.0000");
    f.Option1(1).Press();
    EXPECT_TRUE(f.Text1(0).Enabled());
    Type(f.Text1(0), "0.5");
    EXPECT_EQ(f.Text1(0).Text(), "0.5000");
    Type(f.Text1(1), "1");
    // Below the wall: the stored lower level is pulled up to the -12.000m shown in Label2(3).
    Type(f.Text1(2), "-20");
    f.Option1(3).Press();
    f.Text1(3).SetText("0.99995");  // still in the box: not yet rounded to its pattern
    Type(f.Text1(4), "1");
    Shot(f);
    f.Command1->Press();
  });
  dialogs::OpenForceReduction(*m, view, nullptr);
  const auto& r = m->ExternalForceReductions;
  EXPECT_EQ(r[0].Flag, 1);
  EXPECT_EQ(r[0].Factor, 0.5);
  EXPECT_EQ(r[0].LowerLevel, -12.0);
  // Option1(3) was pressed, but 0.99995 is 1.0000 at the box's four decimals, so the entry counts
  // as not reduced. The factor itself is stored as typed.
  EXPECT_EQ(r[1].Flag, 0);
  EXPECT_EQ(r[1].Factor, 0.99995);
  EXPECT_EQ(r[2].LowerLevel, 0);
  EXPECT_EQ(r[3].Flag, 0);  // factor 1: switched off
  // The close box stores nothing.
  const auto before = m->ExternalForceReductions;
  Next<dialogs::FrmDtTei>([&](dialogs::FrmDtTei& f) {
    Type(f.Text1(0), "0.25");
    f.Unload(0);
  });
  dialogs::OpenForceReduction(*m, view, nullptr);
  EXPECT_TRUE(m->ExternalForceReductions == before);
}

// ---- What the dialogs stored survives a save and a reopen -------------------------

TEST_F(DialogsOnExample, StoredValuesSurviveSaveAndReopen) {
  m->EarthPressureMode = 1;  // entered intensities are saved with the data file
  Next<dialogs::FrmInpDat>([&](dialogs::FrmInpDat& f) {
    EXPECT_TRUE(f.QEL_FLG1(0).UserEdit(1, 3, "10.5"));
    f.Command1->Press();
  });
  dialogs::OpenEarthPressure(*m, nullptr);
  Next<dialogs::FrmInpPp>([&](dialogs::FrmInpPp& f) {
    EXPECT_TRUE(f.AGridPpA(1).UserEdit(2, 2, "7.25"));
    f.Cmd_End(0).Press();
  });
  dialogs::OpenPassiveResistance(*m, nullptr);
  Next<dialogs::FrmPSafetyFactor>([&](dialogs::FrmPSafetyFactor& f) {
    Type(f.Box(2, 0), "1.21");
    f.Cmd_End(0).Press();
  });
  dialogs::OpenH19Factors(*m, nullptr);
  Next<dialogs::FrmPsfH30>([&](dialogs::FrmPsfH30& f) {
    Type(f.Box(4, 2), "1.07");
    f.Command1(0).Press();
  });
  dialogs::OpenH30Factors(*m, nullptr);
  Next<dialogs::frmFai>([&](dialogs::frmFai& f) {
    EXPECT_TRUE(f.AGrd_Fai->UserEdit(1, 0, "2"));
    EXPECT_TRUE(f.AGrd_Fai->UserEdit(2, 0, "-4"));
    EXPECT_TRUE(f.AGrd_Fai->UserEdit(2, 1, "12"));
    f.Text2->SetText("33.5");
    f.Command2(0).Press();
  });
  ASSERT_EQ(dialogs::OpenFrictionAngle(*m, nullptr), -1);
  // What the ground page does with 終了's profile, on a data set with one section.
  m->GroundSectionCount = 1;
  // Calls the base-class assignment, so just the friction-angle part of the section is replaced
  // and its other members stay.
  m->GroundSections[0].PhiEstimation::operator=(m->PhiEstimationWork);
  geometry::FigureView view;
  Next<dialogs::FrmDtTei>([&](dialogs::FrmDtTei& f) {
    // Option1(5) switches on entry 2, whose boxes are Text1(6) to Text1(8).
    f.Option1(5).Press();
    Type(f.Text1(6), "0.8");
    Type(f.Text1(7), "-2");
    Type(f.Text1(8), "-9");
    f.Command1->Press();
  });
  dialogs::OpenForceReduction(*m, view, nullptr);

  ASSERT_TRUE(model::WriteDataFileTo(*m, dir / "a.TJ3", 0));
  auto back = std::make_unique<model::DesignModel>();
  model::InitAllData(*back);
  ASSERT_EQ(model::ReadDataFile(*back, (dir / "a.TJ3").string()), model::ReadStatus::Ok);
  // Read from the new model, not from m, so the value can only have come from the file.
  EXPECT_EQ(back->EarthPressureInputCases[0][0].IntensityTables[0][0][0], 10.5);
  EXPECT_EQ(back->PassiveResistanceValues[1][1][0][1], 7.25);  // HWL 常時 MR of b
  EXPECT_EQ(back->PsfH19.PsfH19Row3[1], 1.21);
  EXPECT_EQ(back->PsfH30.PsfH30InfillGammaS[2], 1.07);
  EXPECT_EQ(back->GroundSections[0].TableValuesC[2], 33.5);
  EXPECT_EQ(back->ExternalForceReductions[2].LowerLevel, -9);
  ASSERT_TRUE(model::WriteDataFileTo(*back, dir / "b.TJ3", 0));
  EXPECT_EQ(test_support::ReadBytes(dir / "a.TJ3"), test_support::ReadBytes(dir / "b.TJ3"));
}

}  // namespace
