// frmHarbors end to end: ZEKCAL on the example data set, the dialog opened through the main
// window's menu command, F typed and 終了; 取消; the damaged table; the .SBB inputs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QTableWidget>
#include <QWidget>
#include <cstdlib>

#include "checks_eccentric/chart_windows.h"
#include "checks_eccentric/fishing_port.h"
#include "checks_eccentric/hsk_bishop.h"
#include "checks_eccentric_forms/hsk_forms.h"
#include "checks_eccentric_forms/register.h"
#include "mainwindow/form1.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/startup.h"
#include "model/hsk_table.h"
#include "model/side_files.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform/vb.h"
#include "platform_qt/clipboard.h"
#include "platform_qt/services.h"
#include "results/summary_files.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using checks_eccentric::frmHarbors;

class Harbors : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    plat::SetMessageService(&boxes);
    plat::qt::SetSettingsFolder(folder / "config");
    mainwindow::Program() = {};
    mainwindow::Program().version_text = "6.10";
    checks_eccentric::RegisterEccentricLoadWindows();
    form = std::make_unique<mainwindow::Form1>(folder.path());
    form->Show();
    QApplication::processEvents();
    fs::copy_file(fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3", data_file());
    form->OpenCommandLineFile(data_file().string());
    ASSERT_EQ(form->Model().DataFileTitle, "caisson");
    ASSERT_TRUE(test_support::RunZekcal(form->Model(), folder.path(), "caisson"));
    // The data as last opened equals the data shown: no stale-data note.
    ASSERT_TRUE(model::WriteDataFile(form->Model(), "ORG", 1));
    ASSERT_TRUE(model::WriteDataFile(form->Model(), "EDT", 1));
    boxes = {};
  }
  void TearDown() override {
    checks_eccentric::SetEccentricDialogShownHook({});
    form.reset();
    plat::SetMessageService(nullptr);
    plat::qt::SetSettingsFolder({});
    EXPECT_EQ(boxes.Unexpected(), 0);
  }
  fs::path data_file() const { return folder / "caisson.TJ3"; }
  fs::path hsk() const { return folder / "VXMHSK.DAT"; }
  // Opens the dialog through the menu command and acts on it.
  void Open(std::function<void(frmHarbors&)> act) {
    bool shown = false;
    checks_eccentric::SetEccentricDialogShownHook([&](plat::qt::Form& f) {
      shown = true;
      act(static_cast<frmHarbors&>(f));
    });
    mainwindow::henshin_Click(*form);
    opened = shown;
  }
  void Save(QWidget* w, const char* name) {
    QApplication::processEvents();
    const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "tests";
    fs::create_directories(shots);
    w->grab().save(QString::fromStdString((shots / name).string()));
  }

  test_support::ProgramFolderCopy folder{"qw_harbors"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<mainwindow::Form1> form;
  bool opened = false;
};

TEST_F(Harbors, TypedFGoesToTheTableThePageAndTheSideFile) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  model::HskTable engine;
  ASSERT_EQ(model::ReadHskTable(hsk(), engine).Status, model::HskReadStatus::Ok);
  ASSERT_GE(engine.Rows.size(), 2u);
  const std::string engine_page = test_support::ReadBytes(folder / "09HENSIN.PDT");
  ASSERT_NE(engine_page.find("## HSK END"), std::string::npos);
  std::vector<std::string> typed;
  Open([&](frmHarbors& f) {
    ASSERT_EQ(f.AGrid1->Rows(), static_cast<int>(engine.Rows.size()) + 1);
    EXPECT_EQ(f.AGrid1->CellText(0, 6), "安全率 F");
    EXPECT_EQ(f.Txt_Sbr(4).Text(), vb::Format(f.BaseLevel(), "0.000"));
    EXPECT_EQ(f.Txt_Sbr(24).Text(), "10.000");
    // Every row that needs a check gets an F; the first one well above its allowable F,
    // the second below it.
    int n = 0;
    for (int r = 1; r < f.AGrid1->Rows(); ++r) {
      if (f.AGrid1->CellText(r, 6) == checks_eccentric::kNoCheck) {
        EXPECT_FALSE(f.AGrid1->UserEdit(r, 6, "1.5"));
        typed.push_back("");
        continue;
      }
      typed.push_back(n++ % 2 == 0 ? "2.5" : "0.5");
      ASSERT_TRUE(f.AGrid1->UserEdit(r, 6, typed.back()));
      // A typed F reads as the grid writes F once the cell is left.
      EXPECT_EQ(f.AGrid1->CellText(r, 6), typed.back() + std::string("00"));
    }
    f.Command2->Press();
    EXPECT_EQ(plat::qt::ClipboardText(),
              checks_eccentric::BishopClipboardText(f.Table(), f.CaseNames()));
    Save(f.Widget(), "PLOX_V6_frmHarbors.png");
    f.cmnClose->Press();
  });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(boxes.Shown().empty());

  model::HskTable back;
  ASSERT_EQ(model::ReadHskTable(hsk(), back).Status, model::HskReadStatus::Ok);
  ASSERT_EQ(back.Rows.size(), engine.Rows.size());
  EXPECT_EQ(back.Head, engine.Head);
  for (std::size_t k = 0; k < back.Rows.size(); ++k) {
    const double f = typed[k].empty() ? 0.0 : std::stod(typed[k]);
    EXPECT_DOUBLE_EQ(back.Rows[k].BishopF, f) << k;
    EXPECT_EQ(back.Rows[k].FishingF, 0) << k;
    model::HskRow same = back.Rows[k];
    same.BishopF = engine.Rows[k].BishopF;
    EXPECT_EQ(same, engine.Rows[k]) << k;
  }
  // The side file: case, surcharge, F per row.
  const std::vector<std::string> sbf = test_support::ReadLines(folder / "caisson.SBF");
  ASSERT_EQ(sbf.size(), back.Rows.size());
  EXPECT_EQ(sbf[0], std::to_string(back.Rows[0].CaseNo) + "," +
                        std::to_string(back.Rows[0].Surcharge) + "," +
                        (typed[0].empty() ? "0" : typed[0]));
  // The page: a result block per typed row, no marker left, viewed without notes.
  const std::vector<std::string> page = test_support::ReadLines(folder / "09HENSIN.PDT");
  EXPECT_THAT(page, ::testing::Not(::testing::Contains(::testing::StartsWith("## HSK END"))));
  EXPECT_THAT(page, ::testing::Contains("00   2.500"));
  EXPECT_EQ(test_support::ReadBytes(folder / "09HENSIN.PPP"), engine_page);
  const fs::path view = folder / "view";
  test_support::CopyFiles(folder.path(), view,
                          [](const std::string& n) { return n == "09HENSIN.PDT"; });
  const std::string text = test_support::PrintFolderText(view);
  EXPECT_NE(text.find("安全率 F"), std::string::npos);
  EXPECT_NE(text.find("OUT"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("HARBORS_KEEP"))
    fs::copy(view, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);

  // The next opening after a new run offers the typed values again.
  ASSERT_TRUE(test_support::RunZekcal(form->Model(), folder.path(), "caisson"));
  Open([&](frmHarbors& f) {
    for (std::size_t k = 0; k < typed.size(); ++k)
      if (!typed[k].empty()) {
        EXPECT_EQ(f.AGrid1->CellText(static_cast<int>(k) + 1, 6),
                  typed[k] == "2.5" ? "2.500" : "0.500");
      }
    f.Command1->Press();
  });
}

// A row whose load the engine did not form (q and 2b' 0, as for a resultant before the
// toe): its F cell reads "----" and takes no typing, even with an F restored from the side
// file, and 終了 leaves its marker without a verdict.
TEST_F(Harbors, ARowWithoutItsLoadTakesNoF) {
  model::HskTable t;
  ASSERT_EQ(model::ReadHskTable(hsk(), t).Status, model::HskReadStatus::Ok);
  ASSERT_FALSE(t.Rows.empty());
  t.Rows[0].Q = t.Rows[0].TwoBPrime = 0;
  ASSERT_TRUE(model::SaveHskTable(hsk(), t));
  test_support::WriteBytes(
      folder / "caisson.SBF",
      std::to_string(t.Rows[0].CaseNo) + "," + std::to_string(t.Rows[0].Surcharge) + ",1.5\r\n");
  Open([&](frmHarbors& f) {
    EXPECT_EQ(f.AGrid1->CellText(1, 6), "----");
    EXPECT_FALSE(f.AGrid1->UserEdit(1, 6, "2.5"));
    EXPECT_EQ(f.AGrid1->CellText(1, 6), "----");
    f.cmnClose->Press();
  });
  ASSERT_TRUE(opened);
  model::HskTable back;
  ASSERT_EQ(model::ReadHskTable(hsk(), back).Status, model::HskReadStatus::Ok);
  EXPECT_EQ(back.Rows[0].BishopF, 0);
  // No other row has an F either: the page is the engine's copy without its markers.
  std::vector<std::string> want;
  for (const std::string& l : test_support::ReadLines(folder / "09HENSIN.PPP"))
    if (l.rfind("## HSK END", 0) != 0) want.push_back(l);
  EXPECT_EQ(test_support::ReadLines(folder / "09HENSIN.PDT"), want);
}

// The example with its L.W.L. 地震時 row (row 2) without a formed load, typed on as a user
// does: 1.2 and Enter in L.W.L. 常時, then a click on row 2's "----" and "1.5". The locked
// cell takes none of the keys and the selection stays there: 終了 writes the .SBF byte for
// byte as after the 1.2 alone. Row 2's H, q and 2b' read "----", its i a number.
TEST_F(Harbors, KeysOnALockedCellChangeNoOtherRow) {
  model::HskTable t;
  ASSERT_EQ(model::ReadHskTable(hsk(), t).Status, model::HskReadStatus::Ok);
  ASSERT_GE(t.Rows.size(), 3u);
  ASSERT_EQ(t.Rows[1].CaseNo, 1);  // L.W.L. 地震時
  t.Rows[1].Q = t.Rows[1].TwoBPrime = 0;
  ASSERT_TRUE(model::SaveHskTable(hsk(), t));
  // Each key goes where the keyboard's focus is; the editor commits by a queued call.
  auto type = [](const char* keys) {
    for (const char* k = keys; *k; ++k) QTest::keyClick(QApplication::focusWidget(), *k);
  };
  auto enter = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
  };
  std::string sbf[2];
  for (int keys_on_locked = 0; keys_on_locked < 2; ++keys_on_locked) {
    SCOPED_TRACE(keys_on_locked);
    fs::remove(folder / "caisson.SBF");
    Open([&](frmHarbors& f) {
      QTableWidget* table = f.AGrid1->Table();
      QApplication::setActiveWindow(f.Widget());
      table->setFocus();
      EXPECT_EQ(f.AGrid1->CellText(2, 2), "----");
      EXPECT_EQ(f.AGrid1->CellText(2, 3), "----");
      EXPECT_EQ(f.AGrid1->CellText(2, 4), "----");
      EXPECT_EQ(f.AGrid1->CellText(2, 5), vb::Format(t.Rows[1].I, "0.000"));
      EXPECT_EQ(f.AGrid1->CellText(2, 6), "----");
      f.AGrid1->SetCurrentCell(1, 6);
      type("1.2");
      enter();
      EXPECT_EQ(f.AGrid1->CellText(1, 6), "1.200");
      if (keys_on_locked) {
        const QRect cell = table->visualItemRect(table->item(2, 6));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(f.AGrid1->Row(), 2);
        type("1.5");
        EXPECT_EQ(f.AGrid1->Row(), 2);
        EXPECT_EQ(f.AGrid1->Col(), 6);
        enter();
        EXPECT_EQ(f.AGrid1->CellText(1, 6), "1.200");
        EXPECT_EQ(f.AGrid1->CellText(2, 6), "----");
      }
      f.cmnClose->Press();
    });
    ASSERT_TRUE(opened);
    sbf[keys_on_locked] = test_support::ReadBytes(folder / "caisson.SBF");
  }
  std::string want;
  for (std::size_t k = 0; k < t.Rows.size(); ++k)
    want += std::to_string(t.Rows[k].CaseNo) + "," + std::to_string(t.Rows[k].Surcharge) + "," +
            (k == 0 ? "1.2" : "0") + "\r\n";
  EXPECT_EQ(sbf[0], want);
  EXPECT_EQ(sbf[1], sbf[0]);
}

// 取消, or Esc typed on the grid.
TEST_F(Harbors, CancelWritesNothing) {
  const std::string before = test_support::ReadBytes(hsk());
  const std::string page = test_support::ReadBytes(folder / "09HENSIN.PDT");
  for (bool esc : {false, true}) {
    Open([esc](frmHarbors& f) {
      f.AGrid1->UserEdit(1, 6, "3");
      if (!esc) return f.Command1->Press();
      QApplication::setActiveWindow(f.Widget());
      f.AGrid1->SetFocus();
      QTest::keyClick(f.AGrid1->Widget(), Qt::Key_Escape);
      EXPECT_FALSE(f.Loaded());
    });
    ASSERT_TRUE(opened) << esc;
    EXPECT_EQ(test_support::ReadBytes(hsk()), before) << esc;
    EXPECT_EQ(test_support::ReadBytes(folder / "09HENSIN.PDT"), page) << esc;
    EXPECT_FALSE(fs::exists(folder / "caisson.SBF")) << esc;
  }
}

// A case beyond 15, or a data name without its quotes (which the rewrite on 終了 could not
// write back): the box names the line before the dialog shows, the file stays as it was.
TEST_F(Harbors, DamagedTableClosesTheDialogWithItsLine) {
  const std::vector<std::string> engine = test_support::ReadLines(hsk());
  struct Case {
    std::size_t line;  // 0-based
    std::string text;
  };
  const Case cases[] = {
      {2, "16" + engine[2].substr(engine[2].find(','))},
      {1, "   0,   0,  26,  12,  19,  12,  40,  12,quay\"A\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = engine;
    lines[c.line] = c.text;
    ASSERT_TRUE(plat::WriteAllLines(hsk(), lines));
    const std::string before = test_support::ReadBytes(hsk());
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    opened = false;
    Open([](frmHarbors&) { ADD_FAILURE() << "the dialog was shown"; });
    EXPECT_FALSE(opened);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "VXMHSK.DAT の " + std::to_string(c.line + 1) + " 行目が読めません。");
    EXPECT_EQ(boxes.Shown()[0].title, "偏心傾斜荷重");
    EXPECT_EQ(test_support::ReadBytes(hsk()), before);
  }
}

// The table gone between the menu's test and the opening: the message, no dialog.
TEST_F(Harbors, MissingTableShowsTheMessageAndNoDialog) {
  fs::remove(hsk());
  boxes.Expect(plat::Answer::OK);
  checks_eccentric::SetEccentricDialogShownHook([](plat::qt::Form&) { ADD_FAILURE() << "shown"; });
  checks_eccentric::ShowHarbors(form->Model(), form->View(), folder.path(), form.get());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "--- ERROR ---計算結果ファイル[VXMHSK.DAT]が開けません!");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Critical);
  EXPECT_FALSE(fs::exists(hsk()));
}

// Data changed since the snapshot: the box says that a result entered before may no longer
// fit, so it comes only where the grid offers one again (an F from the side file on a row
// that takes one), never for a wall whose results were never entered. The red note that
// the previous values were set stands on the same condition.
TEST_F(Harbors, ChangedDataSinceAResultWasEnteredIsNoted) {
  model::HskTable t;
  ASSERT_EQ(model::ReadHskTable(hsk(), t).Status, model::HskReadStatus::Ok);
  ASSERT_GE(t.Rows.size(), 2u);
  auto line = [&](std::size_t k, const char* f) {
    return std::to_string(t.Rows[k].CaseNo) + "," + std::to_string(t.Rows[k].Surcharge) + "," + f +
           "\r\n";
  };
  // Row 1 without its load: an F for it is not offered.
  model::HskTable unformed = t;
  unformed.Rows[1].Q = unformed.Rows[1].TwoBPrime = 0;
  struct Case {
    const char* what;
    std::string sbf;  // empty: no side file
    bool unformed_row;
    bool noted;
  } cases[] = {
      {"no side file", "", false, false},
      {"only zeros", line(0, "0") + line(1, "0"), false, false},
      {"an F for a row without its load", line(1, "1.5"), true, false},
      {"an F entered", line(0, "0") + line(1, "1.5"), false, true},
  };
  fs::remove(folder / "VXMJKN.EDT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(model::SaveHskTable(hsk(), c.unformed_row ? unformed : t));
    fs::remove(folder / "caisson.SBF");
    if (!c.sbf.empty()) test_support::WriteBytes(folder / "caisson.SBF", c.sbf);
    boxes.Reset();
    if (c.noted) boxes.Expect(plat::Answer::OK);
    bool red_note = false;
    Open([&](frmHarbors& f) {
      red_note = f.lblT(1).Visible() && f.lblT(2).Visible();
      f.Command1->Press();
    });
    EXPECT_TRUE(opened);
    // 「前回の入力値をセットしています…」 stands only where an F was set again.
    EXPECT_EQ(red_note, c.noted);
    ASSERT_EQ(boxes.Shown().size(), c.noted ? 1u : 0u);
    if (c.noted) {
      EXPECT_EQ(boxes.Shown()[0].text,
                "前回「円弧すべり結果」を入力した際よりデータが更新されています。\r\n"
                "入力値は正しくない可能性がありますので確認して下さい。");
      EXPECT_EQ(boxes.Shown()[0].title, "Bishop結果");
    }
  }
}

// The side file's lines as the dialog reads them: a line whose items cannot be a case, a
// surcharge flag and an F of the grid (not finite, beyond the field's 99.999, negative) is
// refused with its line and item named, the others still give their F; 終了 then writes
// the grid's values, and the page holds no F but those.
TEST_F(Harbors, SideFileValuesThatCannotBeAnFAreRefusedWithTheirLine) {
  model::HskTable t;
  ASSERT_EQ(model::ReadHskTable(hsk(), t).Status, model::HskReadStatus::Ok);
  ASSERT_GE(t.Rows.size(), 3u);
  const std::string c0 = std::to_string(t.Rows[0].CaseNo) + ",0,";
  const std::string c2 = std::to_string(t.Rows[2].CaseNo) + ",0,";
  const std::string base = folder.path().string() + "/caisson.SBF の ";
  const std::string tail = "\r\n読めない行の入力値はセットしません。";
  struct Case {
    std::string bad;
    std::string box;
  } cases[] = {
      {c0 + "1e308", "2 行目: 3 番目の項目「1e308」が 0 から 99.999 までの数値ではありません。"},
      {c0 + "1e309", "2 行目: 3 番目の項目「1e309」が 0 から 99.999 までの数値ではありません。"},
      {c0 + "nan", "2 行目: 3 番目の項目「nan」が 0 から 99.999 までの数値ではありません。"},
      {c0 + "100", "2 行目: 3 番目の項目「100」が 0 から 99.999 までの数値ではありません。"},
      {c0 + "-1.5", "2 行目: 3 番目の項目「-1.5」が 0 から 99.999 までの数値ではありません。"},
      {"16,0,1.5", "2 行目: 1 番目の項目「16」が 0 から 15 までの整数ではありません。"},
      {"0.5,0,1.5", "2 行目: 1 番目の項目「0.5」が 0 から 15 までの整数ではありません。"},
      {"0,2,1.5", "2 行目: 2 番目の項目「2」が 0 か 1 ではありません。"},
      {c0, "2 行目: 3 番目の項目「」が 0 から 99.999 までの数値ではありません。"},
      {"0,0", "2 行目: 項目の数が 2 です (3 項目: ケース,上載荷重,F)。"},
      {c0 + "1.5,7", "2 行目: 項目の数が 4 です (3 項目: ケース,上載荷重,F)。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    ASSERT_TRUE(model::SaveHskTable(hsk(), t));
    // Row 0 takes 2.5 from line 1; line 2 would overwrite it; line 3 gives row 2 its F.
    test_support::WriteBytes(folder / "caisson.SBF", c0 + "2.5\r\n" + c.bad + "\r\n" + c2 + "1.25\r\n");
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    Open([](frmHarbors& f) {
      EXPECT_EQ(f.AGrid1->CellText(1, 6), "2.500");
      EXPECT_EQ(f.AGrid1->CellText(3, 6), "1.250");
      f.cmnClose->Press();
    });
    ASSERT_TRUE(opened);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, base + c.box + tail);
    EXPECT_EQ(boxes.Shown()[0].title, "偏心傾斜荷重");
    model::HskTable back;
    ASSERT_EQ(model::ReadHskTable(hsk(), back).Status, model::HskReadStatus::Ok);
    EXPECT_EQ(back.Rows[0].BishopF, 2.5);
    EXPECT_EQ(back.Rows[2].BishopF, 1.25);
    // The page: the two result blocks and no other.
    const std::vector<std::string> page = test_support::ReadLines(folder / "09HENSIN.PDT");
    std::vector<std::string> results;
    for (std::size_t k = 0; k + 1 < page.size(); ++k)
      if (page[k] == "$0  VQZ_HKK4.PFM") results.push_back(page[k + 1]);
    EXPECT_EQ(results, (std::vector<std::string>{"00   2.500", "00   1.250"}));
  }
}

// A typed F: empty (no result) or a number the field holds; anything else is refused, the
// box naming the column, the cell back to its text; 終了 saves what the grid accepted.
TEST_F(Harbors, TypedFMustFitItsField) {
  struct Case {
    const char* typed;
    bool kept;
    const char* cell;  // the cell afterwards
  } cases[] = {
      {"2.5", true, "2.500"},  {"1e308", false, "2.500"}, {"100", false, "2.500"},
      {"99.9996", false, "2.500"}, {"-0.5", false, "2.500"}, {"abc", false, "2.500"},
      {"nan", false, "2.500"}, {"inf", false, "2.500"}, {"1e309", false, "2.500"},
      {"99.999", true, "99.999"}, {"", true, ""},
  };
  boxes.Reset();
  for (const Case& c : cases)
    if (!c.kept) boxes.Expect(plat::Answer::OK);
  Open([&](frmHarbors& f) {
    auto& g = *f.AGrid1;
    std::size_t shown = 0;
    for (const Case& c : cases) {
      ASSERT_TRUE(g.UserEdit(1, 6, c.typed)) << c.typed;
      EXPECT_EQ(g.CellText(1, 6), c.cell) << c.typed;
      ASSERT_EQ(boxes.Shown().size(), shown + (c.kept ? 0 : 1)) << c.typed;
      if (!c.kept) {
        const std::optional<double> v = vb::WholeNumber(c.typed);
        EXPECT_EQ(boxes.Shown()[shown].text,
                  !v       ? "「安全率 F」には数値を入力して下さい。"
                  : *v < 0 ? "「安全率 F」に負の値は入力できません。"
                           : "「安全率 F」は 0～99.999 の範囲で入力して下さい。")
            << c.typed;
        EXPECT_EQ(boxes.Shown()[shown].title, "偏心傾斜荷重");
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), 6);
        ++shown;
      }
    }
    ASSERT_TRUE(g.UserEdit(1, 6, "1.75"));
    f.cmnClose->Press();
  });
  ASSERT_TRUE(opened);
  model::HskTable back;
  ASSERT_EQ(model::ReadHskTable(hsk(), back).Status, model::HskReadStatus::Ok);
  EXPECT_EQ(back.Rows[0].BishopF, 1.75);
}

TEST_F(Harbors, MoundInputsAndTheBelmossButtons) {
  model::SbbValues sbb = model::SbbDefaults(0.0);
  sbb[0] = 1.5;
  ASSERT_TRUE(model::WriteSbbValues(folder / "caisson.SBB", sbb));
  form->Model().PartialFactorMethod = 2;
  boxes.Expect(plat::Answer::OK);
  Open([](frmHarbors& f) {
    EXPECT_EQ(f.Txt_Sbr(0).Text(), "1.500");
    f.Txt_Sbr(1).SetText("2");
    f.Txt_Sbr_LostFocus(1);
    EXPECT_EQ(f.Txt_Sbr(1).Text(), "2.000");
    f.Txt_Sbr(2).SetText("abc");
    f.Txt_Sbr_LostFocus(2);
    EXPECT_EQ(f.Txt_Sbr(2).Text(), "abc");
    f.Command3(0).Press();  // refused under H30, the inputs saved all the same
    f.Command1->Press();
  });
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "「Belmoss2007」では安全率法またはH19港湾基準が対象となります。\r\n"
            "H30港湾基準は「Belmoss６」用のデータ作成を行って下さい。");
  const std::vector<std::string> lines = test_support::ReadLines(folder / "caisson.SBB");
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "1.5");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[2], "0");
}

// The Belmoss６ button: the inputs saved, then one 3400 file per row of the table beside the
// data set and the closing message that lists them.
TEST_F(Harbors, Belmoss6ButtonWritesOneFilePerRow) {
  boxes.Expect(plat::Answer::OK);
  Open([](frmHarbors& f) {
    const char* mound[] = {"5",   "2",   "3",   "1.5", "-12", "35",   "20",  "18",  "20",
                           "0",   "45",  "20",  "18",  "0",   "0",    "-12", "-15", "-12",
                           "-14", "2.5", "1.5", "0",   "0",   "22.6", "10",  "10"};
    for (int k = 0; k < model::kSbbCount; ++k) f.Txt_Sbr(k).SetText(mound[k]);
    f.Command3(1).Press();
    f.Command1->Press();
  });
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(
      boxes.Shown()[0].text,
      "Bishopデータ(VRN：Belmoss６Ver1.0) 作成終了\r\nデータフォルダを確認して下さい。\r\n"
      "\r\ncaisson-Bishop-0L.W.L. 常時-上載なし.VRN\r\ncaisson-Bishop-1L.W.L. 地震時-上載なし.VRN"
      "\r\ncaisson-Bishop-4H.W.L. 常時-上載なし.VRN");
  for (const char* name :
       {"caisson-Bishop-0L.W.L. 常時-上載なし.VRN", "caisson-Bishop-1L.W.L. 地震時-上載なし.VRN",
        "caisson-Bishop-4H.W.L. 常時-上載なし.VRN"}) {
    const std::vector<std::string> lines = test_support::ReadLines(folder / name);
    ASSERT_FALSE(lines.empty()) << name;
    EXPECT_EQ(lines[0], "3400   $バージョン番号");
    EXPECT_EQ(lines.back(), "$   データエンド");
  }
  EXPECT_EQ(test_support::ReadLines(folder / "caisson.SBB")[4], "-12");
}

}  // namespace

// ---- frmFishingPort on the same fixture

namespace {

using checks_eccentric::frmFishingPort;
using checks_eccentric::Hensin;
using checks_eccentric::HensinEvalRow;

class FishingPort : public Harbors {
 protected:
  // Opens frmFishingPort through its menu command; the chart windows it opens are handed to
  // on_graph.
  void OpenFishing(std::function<void(frmFishingPort&)> act,
                   std::function<void(plat::qt::Form&)> on_graph = {}) {
    bool shown = false;
    checks_eccentric::SetEccentricDialogShownHook([&](plat::qt::Form& f) {
      if (f.Name() == "frmFishingPort") {
        shown = true;
        act(static_cast<frmFishingPort&>(f));
      } else {
        graphs.push_back(f.Name());
        if (on_graph) on_graph(f);
      }
    });
    mainwindow::henshin_OLD_Click(*form);
    opened = shown;
  }
  // The box of a row whose point the charts give no N for, from the engine's row: tanθ =
  // H/V and |ε| = |2e/B| to 0.001.
  std::string PointOutsideMessage(std::size_t k) {
    model::HskTable t;
    EXPECT_EQ(model::ReadHskTable(hsk(), t).Status, model::HskReadStatus::Ok);
    const model::HskRow& r = t.Rows.at(k);
    auto r3 = [](double v) { return vb::Format(std::round(v * 1000) / 1000, "0.000"); };
    return "|ε| = " + r3(std::fabs(2 * r.E / r.B)) + ", tanθ = " + r3(r.H / r.V) +
           " の点は図表の曲線の範囲外のため、Ｎ値を求められません。";
  }
  std::vector<std::string> graphs;
};

TEST_F(FishingPort, EngineTableOpensOnThe45DegreeChartAndTypedValuesStay) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  model::HskTable engine;
  ASSERT_EQ(model::ReadHskTable(hsk(), engine).Status, model::HskReadStatus::Ok);
  const model::DesignModel& m = form->Model();
  const double gamma = m.GroundSections[0].GammaASub;
  OpenFishing(
      [&](frmFishingPort& f) {
        auto& g = *f.AGridG;
        ASSERT_EQ(g.Rows(), static_cast<int>(engine.Rows.size()) + 1);
        EXPECT_EQ(g.CellText(0, 4), "φ");
        for (int r = 1; r < g.Rows(); ++r) {
          const auto& e = Hensin().Eval[r - 1];
          EXPECT_EQ(g.CellText(r, 4), "45.0");
          EXPECT_EQ(e.ChartCount, 1);
          EXPECT_EQ(e.ChartIndex[0], 3);
          // tanθ = H/V and |ε| = |2e/B| to 0.001, as shown.
          const model::HskRow& row = engine.Rows[r - 1];
          EXPECT_EQ(g.CellText(r, 2), vb::Format(std::round(row.H / row.V * 1000) / 1000, "0.000"));
        }
        g.SetCurrentCell(1, 0);
        f.cmdG->Press();  // φ 45: one chart
        Save(f.Widget(), "PLOX_V6_frmFishingPort.png");
        // φ 37.5 in row 1: N halfway between the 35° and 40° readings; F = q·B/V.
        ASSERT_TRUE(g.UserEdit(1, 4, "37.5"));
        const auto& e = Hensin().Eval[0];
        EXPECT_EQ(e.ChartIndex, (std::array<int16_t, 2>{1, 2}));
        EXPECT_NEAR(e.N, e.ChartN[0] + 0.5 * (e.ChartN[1] - e.ChartN[0]), 1e-9);
        EXPECT_EQ(g.CellText(1, 5), vb::Format(e.N, "0.00"));
        const model::HskRow& row = engine.Rows[0];
        const double q = std::round(gamma * row.B * e.N / 2 * 1000) / 1000;
        EXPECT_NEAR(e.F, std::floor(q * row.B / row.V * 1000 + 1e-6) / 1000, 1e-9);
        g.SetCurrentCell(1, 0);
        f.cmdG->Press();  // two charts
        // N 25 typed in row 2: F from it.
        ASSERT_TRUE(g.UserEdit(2, 5, "25"));
        const model::HskRow& row2 = engine.Rows[1];
        const double q2 = std::round(gamma * row2.B * 25 / 2 * 1000) / 1000;
        EXPECT_EQ(g.CellText(2, 6),
                  vb::Format(std::floor(q2 * row2.B / row2.V * 1000 + 1e-6) / 1000, "0.000"));
        f.cmnClose->Press();
      },
      [&](plat::qt::Form& w) {
        Save(w.Widget(),
             w.Name() == "frmGraph1" ? "PLOX_V6_frmGraph1.png" : "PLOX_V6_frmGraph2.png");
      });
  ASSERT_TRUE(opened);
  EXPECT_EQ(graphs, (std::vector<std::string>{"frmGraph1", "frmGraph2"}));
  EXPECT_TRUE(boxes.Shown().empty());
  model::HskTable back;
  ASSERT_EQ(model::ReadHskTable(hsk(), back).Status, model::HskReadStatus::Ok);
  for (std::size_t k = 0; k < back.Rows.size(); ++k) {
    EXPECT_EQ(back.Rows[k].BishopF, 0) << k;
    EXPECT_DOUBLE_EQ(back.Rows[k].N, Hensin().Eval[k].N) << k;  // 15 digits in the file
    EXPECT_DOUBLE_EQ(back.Rows[k].FishingF, Hensin().Eval[k].F) << k;
    EXPECT_DOUBLE_EQ(back.Rows[k].Phi, Hensin().Eval[k].Phi) << k;
  }
  EXPECT_EQ(back.Rows[0].Phi, 37.5);
  EXPECT_EQ(back.Rows[1].N, 25);
  // The page and its figures through the viewer.
  ASSERT_TRUE(fs::exists(folder / "09HSKKJ.PDT"));
  const std::vector<std::string> pza = test_support::ReadLines(folder / "09HSKKJ.PZA");
  EXPECT_THAT(pza, ::testing::Contains("M_HSK00.PZK"));
  const fs::path view = folder / "view_hskkj";
  test_support::CopyFiles(folder.path(), view, [](const std::string& n) {
    return n.find("HSKKJ") != std::string::npos;
  });
  const std::string text = test_support::PrintFolderText(view);
  EXPECT_NE(text.find("偏心傾斜荷重の検討"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("HSKKJ_KEEP"))
    fs::copy(view, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  // Reopening keeps the typed N (the first evaluation does not recompute a stored N).
  OpenFishing([&](frmFishingPort& f) {
    EXPECT_EQ(f.AGridG->CellText(2, 5), "25.00");
    EXPECT_EQ(f.AGridG->CellText(1, 4), "37.5");
    f.Command1->Press();
  });
}

TEST_F(FishingPort, CancelAndRowsWithoutV) {
  const std::string before = test_support::ReadBytes(hsk());
  boxes.Expect(plat::Answer::OK);
  boxes.Expect(plat::Answer::OK);
  OpenFishing([](frmFishingPort& f) {
    f.AGridG->UserEdit(1, 4, "30");
    // φ 0: row 2's point (L.W.L. 地震時) lies above every curve of the 30° chart the
    // extrapolation starts from; and no graph check.
    f.AGridG->UserEdit(2, 4, "0");
    f.cmdG->Press();
    f.Command1->Press();
  });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(graphs.empty());
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, PointOutsideMessage(1));
  EXPECT_EQ(boxes.Shown()[1].text, "φ = 0 時のグラフチェックは無効です");
  EXPECT_EQ(boxes.Shown()[1].title, "偏心傾斜荷重");
  boxes = {};
  EXPECT_EQ(test_support::ReadBytes(hsk()), before);
  EXPECT_FALSE(fs::exists(folder / "09HSKKJ.PDT"));
  // V = 0 in a row: its message, no dialog, nothing written, the program goes on.
  std::vector<std::string> lines = test_support::ReadLines(hsk());
  std::string& row = lines[2];
  const std::size_t v = row.find(',', row.find(',', row.find(',') + 1) + 1) + 1;
  row = row.substr(0, v) + "0" + row.substr(row.find(',', v));
  ASSERT_TRUE(plat::WriteAllLines(hsk(), lines));
  const std::string zero_v = test_support::ReadBytes(hsk());
  boxes.Expect(plat::Answer::OK);
  OpenFishing([](frmFishingPort&) { ADD_FAILURE() << "shown"; });
  EXPECT_FALSE(opened);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "鉛直力(t)が不正です！");
  EXPECT_EQ(test_support::ReadBytes(hsk()), zero_v);
  EXPECT_FALSE(fs::exists(folder / "09HSKKJ.PDT"));
}

// φ typed into row 1, and the N box: a text that is no number is refused naming the box,
// the row keeps its values and nothing is computed; a φ whose chart reading gives N <= 0
// shows "----" and says that it lies outside the charts. N by hand from the two charts'
// readings at the row's point (N = N1 + (φ - φ1)/5·(N2 - N1)).
TEST_F(FishingPort, PhiMustBeANumberAndBelowTheChartsThereIsNoN) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  model::HskTable engine;
  ASSERT_EQ(model::ReadHskTable(hsk(), engine).Status, model::HskReadStatus::Ok);
  const model::DesignModel& m = form->Model();
  const double gamma = m.GroundSections[0].GammaASub;
  const model::HskRow& row = engine.Rows[0];
  struct Case {
    const char* typed;
    bool refused;
    int chart1, chart2;  // chart indexes (chart2 -1: one chart)
    bool below;
  } cases[] = {
      {"abc", true, 0, 0, false},  {"20", false, 0, 1, true},   {"29.9", false, 0, 1, false},
      {"30", false, 0, -1, false}, {"45", false, 3, -1, false}, {"46", false, 2, 3, false},
      {"2O", true, 0, 0, false},   {"", true, 0, 0, false},     {"1e308", true, 0, 0, false},
      {"90", true, 0, 0, false},   {"-5", true, 0, 0, false},   {"nan", true, 0, 0, false},
      {"1e309", true, 0, 0, false},
  };
  const double phis[4] = {30, 35, 40, 45};
  OpenFishing([&](frmFishingPort& f) {
    auto& g = *f.AGridG;
    EXPECT_TRUE(f.lblT(8).Visible());  // the installed charts are the stand-ins
    EXPECT_EQ(f.lblT(8).Caption(), "※ Ｎ値は近似の代用図表(FAI30～45.CSV)による値です。");
    for (const Case& c : cases) {
      const HensinEvalRow before = Hensin().Eval[0];
      const std::string phi_cell = g.CellText(1, 4), n_cell = g.CellText(1, 5),
                        f_cell = g.CellText(1, 6);
      boxes = {};
      boxes.Expect(plat::Answer::OK);
      ASSERT_TRUE(g.UserEdit(1, 4, c.typed)) << c.typed;
      const HensinEvalRow& e = Hensin().Eval[0];
      if (c.refused) {
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.typed;
        const std::optional<double> v = vb::WholeNumber(c.typed);
        EXPECT_EQ(boxes.Shown()[0].text, !v       ? "「φ」には数値を入力して下さい。"
                                         : *v < 0 ? "「φ」に負の値は入力できません。"
                                                  : "「φ」は 0 以上 90 未満の値を入力して下さい。")
            << c.typed;
        EXPECT_EQ(boxes.Shown()[0].title, "偏心傾斜荷重");
        EXPECT_EQ(e.Phi, before.Phi) << c.typed;
        EXPECT_EQ(e.N, before.N) << c.typed;
        EXPECT_EQ(e.F, before.F) << c.typed;
        EXPECT_EQ(g.CellText(1, 4), phi_cell) << c.typed;
        EXPECT_EQ(g.CellText(1, 5), n_cell) << c.typed;
        EXPECT_EQ(g.CellText(1, 6), f_cell) << c.typed;
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), 4);
        continue;
      }
      const double phi = std::stod(c.typed);
      const double n1 =
          checks_eccentric::ReadChartN(m, Hensin(), c.chart1, e.AbsEps, e.TanTheta).value();
      double n = n1;
      if (c.chart2 >= 0) {
        const double n2 =
            checks_eccentric::ReadChartN(m, Hensin(), c.chart2, e.AbsEps, e.TanTheta).value();
        n = n1 + (phi - phis[c.chart1]) / 5 * (n2 - n1);
      }
      EXPECT_EQ(n <= 0, c.below) << c.typed << ": " << n;
      EXPECT_EQ(e.OutsideCharts, c.below) << c.typed;
      if (c.below) {
        EXPECT_EQ(e.N, 0) << c.typed;
        EXPECT_EQ(e.F, 0) << c.typed;
        EXPECT_EQ(g.CellText(1, 5), "----");
        EXPECT_EQ(g.CellText(1, 6), "----");
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.typed;
        EXPECT_EQ(boxes.Shown()[0].text,
                  "φ = 20.0 は図表の範囲外のため、Ｎ値を求められません。\r\nφを確認して下さい。");
        continue;
      }
      EXPECT_NEAR(e.N, n, 1e-9) << c.typed;
      const double q = std::round(gamma * row.B * n / 2 * 1000) / 1000;
      EXPECT_NEAR(e.F, std::floor(q * row.B / row.V * 1000 + 1e-6) / 1000, 1e-9) << c.typed;
      EXPECT_EQ(g.CellText(1, 5), vb::Format(n, "0.00")) << c.typed;
      EXPECT_TRUE(boxes.Shown().empty()) << c.typed;
    }
    // The N box refuses a text too.
    boxes = {};
    boxes.Expect(plat::Answer::OK);
    const std::string n_cell = g.CellText(2, 5);
    ASSERT_TRUE(g.UserEdit(2, 5, "N=5"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "「N」には数値を入力して下さい。");
    EXPECT_EQ(g.CellText(2, 5), n_cell);
    // ... and an N its field cannot hold: F would overflow the page, and beyond.
    boxes = {};
    boxes.Expect(plat::Answer::OK);
    const std::string f_cell = g.CellText(2, 6);
    ASSERT_TRUE(g.UserEdit(2, 5, "1e308"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "「N」は 0～999.99 の範囲で入力して下さい。");
    EXPECT_EQ(g.CellText(2, 5), n_cell);
    EXPECT_EQ(g.CellText(2, 6), f_cell);
    // Row 1 back below the charts for the page.
    boxes.Expect(plat::Answer::OK);
    ASSERT_TRUE(g.UserEdit(1, 4, "20"));
    boxes = {};
    f.cmnClose->Press();
  });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(boxes.Shown().empty());
  // The file keeps N and F 0 for the row; the page shows "----" and the stand-in note.
  model::HskTable back;
  ASSERT_EQ(model::ReadHskTable(hsk(), back).Status, model::HskReadStatus::Ok);
  EXPECT_EQ(back.Rows[0].N, 0);
  EXPECT_EQ(back.Rows[0].FishingF, 0);
  EXPECT_EQ(back.Rows[0].Phi, 20);
  const std::vector<std::string> page = test_support::ReadLines(folder / "09HSKKJ.PDT");
  EXPECT_THAT(page, ::testing::Contains("06    ----"));
  EXPECT_THAT(page, ::testing::Contains("09    ----"));
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[page.size() - 3], "$0  1行.PFM");
  EXPECT_EQ(page[page.size() - 2], "00  ※ Ｎ値は近似の代用図表(FAI30～45.CSV)による値です。");
  const fs::path view = folder / "view_hskkj";
  test_support::CopyFiles(folder.path(), view, [](const std::string& n) {
    return n.find("HSKKJ") != std::string::npos;
  });
  const std::string text = test_support::PrintFolderText(view);
  EXPECT_NE(text.find("----"), std::string::npos);
  EXPECT_NE(text.find("近似の代用図表"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  if (const char* keep = std::getenv("HSKKJ_KEEP"))
    fs::copy(view, keep, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

// Row 2 of the example (L.W.L. 地震時) at φ 30: its point lies above the upper end of every
// curve of the 30° chart, where no curve is cut. N and F read "----" in the grid and the
// chart window, the box names the point; 終了 writes N and F 0, the page shows "----" and
// the reason in the verdict's place with no sign, and the summary finds no result for the
// row (no F, no sign), as for a check not made.
TEST_F(FishingPort, ARowAboveEveryCurveHasNoNAndNoVerdict) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  model::HskTable engine;
  ASSERT_EQ(model::ReadHskTable(hsk(), engine).Status, model::HskReadStatus::Ok);
  ASSERT_GE(engine.Rows.size(), 2u);
  const model::HskRow& row = engine.Rows[1];
  ASSERT_EQ(row.CaseNo, 1);
  {
    auto charts = std::make_unique<checks_eccentric::HensinModule>();
    ASSERT_EQ(checks_eccentric::ReadFaiCharts(folder.path(), *charts).Status,
              checks_eccentric::FaiReadStatus::Ok);
    double top = 0;
    for (int j = 0; j < charts->Charts[0].CurveCount; ++j)
      top = std::max(top, charts->Charts[0].Curves[j].Y[0]);
    ASSERT_GT(std::round(row.H / row.V * 1000) / 10, top);
    ASSERT_LE(row.H / row.V, 0.6);  // inside the 30° chart's range
  }
  boxes.Expect(plat::Answer::OK);
  OpenFishing(
      [&](frmFishingPort& f) {
        auto& g = *f.AGridG;
        ASSERT_TRUE(g.UserEdit(2, 4, "30"));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, PointOutsideMessage(1));
        EXPECT_EQ(g.CellText(2, 5), "----");
        EXPECT_EQ(g.CellText(2, 6), "----");
        const HensinEvalRow& e = Hensin().Eval[1];
        EXPECT_TRUE(e.OutsideCharts);
        EXPECT_EQ(e.F, 0);
        g.SetCurrentCell(2, 0);
        f.cmdG->Press();
        f.cmnClose->Press();
      },
      [&](plat::qt::Form& w) {
        auto& one = static_cast<checks_eccentric::frmGraph1&>(w);
        one.pic1_Paint();
        EXPECT_EQ(one.lblD(7).Caption(), "----");
      });
  ASSERT_TRUE(opened);
  EXPECT_EQ(graphs, std::vector<std::string>{"frmGraph1"});
  model::HskTable back;
  ASSERT_EQ(model::ReadHskTable(hsk(), back).Status, model::HskReadStatus::Ok);
  EXPECT_EQ(back.Rows[1].N, 0);
  EXPECT_EQ(back.Rows[1].FishingF, 0);
  EXPECT_EQ(back.Rows[1].Phi, 30);
  const std::vector<std::string> page = test_support::ReadLines(folder / "09HSKKJ.PDT");
  auto at = std::find(page.begin(), page.end(), "$0  VXM_HKG1.PFM    M_HSK10.PZK");
  ASSERT_NE(at, page.end());
  std::vector<std::string> block;
  for (++at; at != page.end() && at->rfind("$", 0) != 0; ++at) block.push_back(*at);
  EXPECT_THAT(block, ::testing::IsSupersetOf({"06    ----", "08      ----", "09    ----",
                                              "11  図表の範囲外"}));
  EXPECT_THAT(block, ::testing::Not(::testing::Contains(::testing::StartsWith("10  "))));
  const fs::path view = folder / "view_hskkj";
  test_support::CopyFiles(folder.path(), view, [](const std::string& n) {
    return n.find("HSKKJ") != std::string::npos;
  });
  const std::string text = test_support::PrintFolderText(view);
  EXPECT_NE(text.find("図表の範囲外"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
  // The summary reads F from the table: none for the row.
  auto st = std::make_unique<results::SummaryState>();
  ASSERT_EQ(results::ReadSummaryEccentricLoads(folder.path(), *st).status,
            results::SummaryReadStatus::Read);
  EXPECT_EQ(st->At(1, 0).EccLoadOn[0], 0);
  EXPECT_EQ(st->At(1, 0).EccLoadF[0], 0);
  EXPECT_EQ(st->At(0, 0).EccLoadOn[0], 1);  // the rows read from the charts have theirs
}

// An office's own charts (here small ones without the stand-in line): no note in the
// dialog, none on the page.
TEST_F(FishingPort, AnOfficesOwnChartsCarryNoNote) {
  for (const char* name : checks_eccentric::kFaiFiles) {
    std::string text = test_support::ReadBytes(folder / name);
    text = text.substr(0, text.find("STAND-IN"));
    ASSERT_TRUE(plat::WriteAllLines(folder / name, {text.substr(0, text.size() - 2)}));
  }
  Hensin().FaiChartsLoaded = false;
  OpenFishing([&](frmFishingPort& f) {
    EXPECT_FALSE(f.lblT(8).Visible());
    f.cmnClose->Press();
  });
  ASSERT_TRUE(opened);
  EXPECT_FALSE(Hensin().FaiStandIn());
  const std::vector<std::string> page = test_support::ReadLines(folder / "09HSKKJ.PDT");
  EXPECT_THAT(page, ::testing::Not(::testing::Contains(::testing::HasSubstr("代用図表"))));
  // The stand-ins back for the other tests of this program.
  Hensin().FaiChartsLoaded = false;
}

// The chart check windows on the installed charts: each curve value, written from its
// place in the windows' 8-point font (measured on the window's own picture), lies inside
// the picture, its frame, and clear of every other; frmGraph1 draws one chart on 5000 x
// 4000 twips, frmGraph2 each of two on 4000 x 3200.
TEST(FishingPortCharts, TheWindowsCurveValuesStandApartInsideTheFrame) {
  ASSERT_TRUE(plat::qt::EnsureApplication());
  auto h = std::make_unique<checks_eccentric::HensinModule>();
  ASSERT_EQ(checks_eccentric::ReadFaiCharts(fs::path(QW_BIN_DIR), *h).Status,
            checks_eccentric::FaiReadStatus::Ok);
  model::DesignModel m;
  checks_eccentric::frmGraph1 one(m);
  checks_eccentric::frmGraph2 two(m);
  struct Box {
    double x1, y1, x2, y2;
    std::string text;
  };
  for (plat::qt::PictureBox* pic : {one.pic1.get(), &two.pic1(0)})
    for (int g = 0; g < 4; ++g) {
      SCOPED_TRACE(testing::Message()
                   << "chart " << g << " on " << pic->ScaleWidth() << " x " << pic->ScaleHeight());
      plat::Canvas& measure = pic->Canvas();
      measure.SetFont("ＭＳ ゴシック", 8);
      const double W = pic->ScaleWidth(), H = pic->ScaleHeight();
      plat::RecordingCanvas c(W, H);
      checks_eccentric::DrawFaiChart(c, h->Charts[g], g, 95, 10, W, H);
      std::vector<Box> boxes;
      for (const auto& call : c.Calls())
        if (call.op == "Print")
          boxes.push_back({double(call.coords[0]), double(call.coords[1]),
                           call.coords[0] + measure.TextWidth(call.text),
                           call.coords[1] + measure.TextHeight(call.text), call.text});
      ASSERT_GE(boxes.size(), 5u);
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.x1 > 0 && a.x2 < W && a.y1 > 0 && a.y2 < H)
            << "\"" << a.text << "\" (" << a.x1 << ", " << a.y1 << ") - (" << a.x2 << ", " << a.y2
            << ") touches the frame";
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          const Box& b = boxes[j];
          EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
              << "\"" << a.text << "\" and \"" << b.text << "\" run into each other";
        }
      }
    }
}

}  // namespace
