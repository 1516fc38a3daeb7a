// frmSuberi offscreen, driven through its controls, on eccentric-load tables in the
// engine's form; and from the main window's menu after a run of ZEKCAL on the example.
#include "checks_sliding_forms/frm_suberi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "../../../mainwindow/fixture.h"
#include "checks_sliding/sliding_files.h"
#include "checks_sliding_forms/register.h"
#include "dialogs/openers.h"
#include "geometry/outline.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/result_commands.h"
#include "platform/cp932.h"
#include "platform/vb.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;
using sliding::frmSuberi;

constexpr double kPi = 3.14159265358979;

void Write(const fs::path& p, const std::string& utf8) {
  test_support::WriteBytes(p, plat::ToCp932(utf8).value());
}

// Two cases of the engine's form: persistent (one row) and the earthquake (two rows), all
// with V 1000, H 300, B 10, b' 8.
std::string Table(int method) {
  std::string t =
      "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n";
  char head[80];
  std::snprintf(head, sizeof head, "%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"data.TJ3\"\r\n", method, 0,
                26, 12, 19, 9, 5, 7);
  t += head;
  for (const char* row : {"0,0,1,", "1,0,2,", "1,1,2,"})
    t += std::string(row) +
         "1000.000,300.000,10.000,8.000,4.000,1.000,150.000,50.000,1.000,0.000,0.000,0.000,45.000,"
         "0.3000,25.000,300.000,8.000,0,0.000,0.000\r\n";
  return t;
}

class Suberi : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    plat::SetMessageService(&boxes);
    model::InitAllData(m);
    m.ProgramFolder = dir.path().string();
    m.ChapterNumbers[19] = 9;
    m.CaseSelection[0][0] = 1;
    m.CaseSelection[0][1] = 1;
    m.ResistanceRatioTerm = "作用耐力比";
    mainwindow::SetDataFileName(m, (dir / "data.TJ3").string());
  }
  void TearDown() override {
    plat::SetMessageService(nullptr);
    EXPECT_EQ(boxes.Unexpected(), 0);
  }
  std::unique_ptr<frmSuberi> Open(int method = 0) {
    Write(dir / "VXMHSK.DAT", Table(method));
    auto f = std::make_unique<frmSuberi>(m, view, dir.path());
    f->Load();
    return f;
  }
  static void Type(plat::qt::TextBox& box, const std::string& text) {
    box.GotFocus();
    box.SetText(text);
    box.LostFocus();
  }
  // The hand example's mound: base -10, both layers -10 to -13, b1 2, 1:1.5.
  static void TypeMound(frmSuberi& f) {
    for (auto [k, v] :
         {std::pair{0, "-10"}, {1, "-10"}, {2, "-13"}, {9, "-10"}, {10, "-13"}, {11, "2"}})
      Type(f.Txt_Sbr(k), v);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> v;
    for (const auto& b : boxes.Shown()) v.push_back(b.text);
    return v;
  }

  test_support::ScratchFolder dir{"sliding_dialog"};
  model::DesignModel m;
  geometry::FigureView view;
  plat::ScriptedMessageService boxes;
};

TEST_F(Suberi, OpensWithDefaultsAndRows) {
  auto f = Open();
  ASSERT_TRUE(f->Usable());
  EXPECT_EQ(f->Caption(), "直線すべりの検討");
  EXPECT_EQ(f->Width(), 10920);
  // Defaults (no blocks: the wall base 0.000).
  const std::pair<int, const char*> defaults[] = {
      {0, "0.000"}, {1, "0.000"},  {4, "1.500"}, {5, "40.000"}, {6, "20.000"},  {7, "10.000"},
      {8, "0.100"}, {12, "1.500"}, {13, "1.20"}, {14, "1.00"},  {19, "22.600"}, {20, "12.500"},
      {21, "1.20"}, {22, "1.20"},  {23, "1.00"}, {30, "1.00"}};
  for (auto [k, text] : defaults) EXPECT_EQ(f->Txt_Sbr(k).Text(), text) << k;
  EXPECT_TRUE(f->Opt_Sbr(0).Value());
  // The rows: labels, surcharge, V, H, B, b'; no results yet.
  auto& g = *f->QELGrd;
  EXPECT_EQ(g.Rows(), 33);
  EXPECT_EQ(g.Cols(), 10);
  EXPECT_EQ(g.CellText(0, 9), "Ｆ");
  EXPECT_EQ(g.CellText(1, 0), "L.W.L. 常時");
  EXPECT_EQ(g.CellText(2, 0), "L.W.L. 地震時");
  EXPECT_EQ(g.CellText(3, 1), "上載あり");
  EXPECT_EQ(g.CellText(1, 2), "1000.000");
  EXPECT_EQ(g.CellText(1, 5), "8.000");
  EXPECT_EQ(g.CellText(1, 6), "");
  EXPECT_EQ(g.CellText(4, 0), "");
  EXPECT_TRUE(f->Command3->Enabled());
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Suberi, InputsFileAndItsFallbacks) {
  const struct {
    const char* name;
    std::string text;
    bool untitled;
    std::vector<std::pair<int, const char*>> expect;
    int option;
    std::vector<std::string> boxes;
  } cases[] = {
      {"16 values, start 2",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n2\r\n",
       false,
       {{0, "1.000"},
        {14, "15.00"},
        {15, "0.000"},
        {19, "22.600"},
        {20, "12.500"},
        {21, "1.20"},
        {23, "1.00"}},
       1,
       {}},
      {"32 values",
       [] {
         std::string s;
         for (int k = 1; k <= 32; ++k)
           s += (k == 16 ? std::string("0") : std::to_string(k) + ".5") + "\r\n";
         return s;
       }(),
       false,
       {{0, "1.500"}, {15, "17.500"}, {20, "22.500"}, {22, "24.50"}, {30, "32.50"}},
       0,
       {}},
      {"untitled keeps the defaults",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n1\r\n",
       true,
       {{0, "0.000"}, {5, "40.000"}},
       0,
       {}},
      {"damaged",
       "1\r\n2\r\nabc\r\n",
       false,
       {{0, "0.000"}, {5, "40.000"}},
       0,
       {"untitled.SBL が読めません。初期値を表示します。"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mainwindow::SetDataFileName(m, c.untitled ? "" : (dir / "untitled.TJ3").string());
    Write(dir / "untitled.SBL", c.text);
    boxes.Reset();
    if (!c.boxes.empty()) boxes.Expect(plat::Answer::OK);
    auto f = Open();
    for (auto [k, text] : c.expect) EXPECT_EQ(f->Txt_Sbr(k).Text(), text) << k;
    EXPECT_TRUE(f->Opt_Sbr(c.option).Value());
    EXPECT_EQ(Texts(), c.boxes);
  }
}

TEST_F(Suberi, FrameAndHeaderByMethod) {
  m.ResistanceRatioTerm = "照査比";
  const struct {
    int method;
    const char* caption;
    int width;
    const char* header;
    bool h30;
  } cases[] = {{0, "許容安全率", 1875, "Ｆ", false},
               {1, "部分係数(H19)", 1875, "耐力作用比", false},
               {2, "部分係数(H30)", 3435, "照査比", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    auto f = Open(c.method);
    EXPECT_EQ(f->Frame1->Caption(), c.caption);
    EXPECT_EQ(f->Frame1->Width(), c.width);
    EXPECT_EQ(f->QELGrd->CellText(0, 9), c.header);
    EXPECT_EQ(f->Lbl_Sbr(23).Caption(), c.method == 0 ? "Fa" : c.method == 1 ? "γR" : "m");
    EXPECT_EQ(f->Lbl_Sbr(24).Visible(), c.h30);
    for (int k = 23; k <= 30; ++k) {
      EXPECT_EQ(f->Txt_Sbr(k).Visible(), c.h30) << k;
      EXPECT_EQ(f->Txt_Sbr(k).Enabled(), c.h30) << k;
    }
    if (c.method == 1) {
      EXPECT_EQ(f->QELGrd->CellText(1, 0), "L.W.L. 永続状態");
    }
  }
}

TEST_F(Suberi, MissingAndDamagedTables) {
  boxes.Expect(plat::Answer::OK);
  auto f = std::make_unique<frmSuberi>(m, view, dir.path());
  f->Load();
  EXPECT_TRUE(f->Usable());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "計算結果ファイル[VXMHSK.DAT]が開けません");
  EXPECT_EQ(boxes.Shown()[0].title, "Error");
  EXPECT_EQ(f->QELGrd->CellText(1, 0), "");
  // 計算 then writes an empty VXMSBL.DAT.
  TypeMound(*f);
  f->Command2->Press();
  EXPECT_EQ(test_support::ReadBytes(dir / "VXMSBL.DAT"), "");

  boxes.Reset();
  boxes.Expect(plat::Answer::OK);
  Write(dir / "VXMHSK.DAT", Table(0) + "1,1,2,1,2\r\n");
  auto g = std::make_unique<frmSuberi>(m, view, dir.path());
  g->Load();
  EXPECT_FALSE(g->Usable());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "VXMHSK.DAT の 6 行目が読めません。");
  EXPECT_EQ(boxes.Shown()[0].title, "直線すべり");
}

// The hand example: F 1.835 (persistent), 1.705 (earthquake, both rows).
TEST_F(Suberi, CalculateShowsWritesAndColours) {
  auto f = Open();
  TypeMound(*f);
  EXPECT_EQ(f->Txt_Sbr(11).Text(), "2.000");  // reformatted on leaving
  f->Command2->Press();
  EXPECT_TRUE(boxes.Shown().empty()) << Texts()[0];
  auto& g = *f->QELGrd;
  EXPECT_EQ(g.CellText(1, 6), "1180.000");
  EXPECT_EQ(g.CellText(1, 7), "300.000");
  EXPECT_EQ(g.CellText(1, 8), "10.305");
  EXPECT_EQ(g.CellText(1, 9), "1.835");
  EXPECT_EQ(g.CellText(2, 7), "336.000");
  EXPECT_EQ(g.CellText(3, 9), "1.705");
  EXPECT_EQ(g.CellForeColor(1, 9), sliding::kSatisfied);
  EXPECT_EQ(test_support::ReadBytes(dir / "VXMSBL.DAT"),
            "0,0\r\n1.835,1.2\r\n1,0\r\n1.705,1\r\n1,1\r\n1.705,1\r\n");
  const auto sbl = test_support::ReadLines(dir / "data.SBL");
  ASSERT_EQ(sbl.size(), 32u);
  EXPECT_EQ(sbl[0], "-10");
  EXPECT_EQ(sbl[10], "-13");
  EXPECT_EQ(sbl[15], "0");
  EXPECT_EQ(sbl[20], "22.6");
  EXPECT_TRUE(fs::exists(dir / "09SUBERIL.PDT"));
  EXPECT_TRUE(fs::exists(dir / "09SUBERIL.PZA"));

  // Fa 1.90 fails the persistent row: red.
  Type(f->Txt_Sbr(13), "1.9");
  EXPECT_EQ(f->Txt_Sbr(13).Text(), "1.90");
  f->Command2->Press();
  EXPECT_EQ(g.CellForeColor(1, 9), sliding::kFailed);
  EXPECT_EQ(g.CellForeColor(2, 9), sliding::kSatisfied);

  // V typed changes F (ΣW 800 + 180 = 980: F = R0 / S0 at 10.305°, rounded down); B
  // takes no typing.
  EXPECT_TRUE(g.UserEdit(1, 2, "800"));
  EXPECT_FALSE(g.UserEdit(1, 4, "5"));
  EXPECT_FALSE(g.UserEdit(1, 6, "5"));
  f->Command2->Press();
  const double a = 10.305 * kPi / 180, t = std::tan(40 * kPi / 180);
  const double F980 = std::floor((std::cos(a) * 980 - std::sin(a) * 300) * t /
                                     (std::sin(a) * 980 + std::cos(a) * 300) * 1000 +
                                 0.001) /
                      1000;
  EXPECT_EQ(g.CellText(1, 9), vb::Format(F980, "0.000"));
  EXPECT_EQ(g.CellText(1, 6), "980.000");
  // A V that is no number is named and nothing is calculated (the rows keep ΣW 980).
  EXPECT_TRUE(g.UserEdit(1, 2, "abc"));
  boxes.Expect(plat::Answer::OK);
  f->Command2->Press();
  EXPECT_EQ(Texts(), std::vector<std::string>{f->Records().labels[0] +
                                              " 上載なし：Ｖ には数値を入力して下さい。"});
  EXPECT_EQ(g.CellText(1, 6), "980.000");
  boxes.Reset();
  // V 0 and H 0: F = tan φ / tan α.
  EXPECT_TRUE(g.UserEdit(1, 2, "0"));
  EXPECT_TRUE(g.UserEdit(1, 3, "0"));
  f->Command2->Press();
  EXPECT_EQ(g.CellText(1, 6), "180.000");
  EXPECT_EQ(g.CellText(1, 9),
            vb::Format(std::floor(t / std::tan(a) * 1000 + 0.001) / 1000, "0.000"));

  // A result of 0 leaves its cell empty and uncoloured.
  f->Records().results[0].F = 0;
  f->FillSlidingGrid();
  EXPECT_EQ(g.CellText(1, 9), "");
  EXPECT_EQ(g.CellForeColor(1, 9), sliding::kPlain);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Suberi, WarningsAndRefusalsWriteNothing) {
  auto f = Open(2);
  TypeMound(*f);
  for (const char* name : {"data.SBL", "VXMSBL.DAT", "09SUBERIL.PDT", "09SUBERIL.PZA"})
    test_support::WriteBytes(dir / name, "old\r\n");
  const struct {
    const char* name;
    int box;
    const char* text;
    const char* message;
  } cases[] = {
      {"land layer", 2, "-10",
       "マウンド厚が0.0以下となります。\r\n捨石天端、下端高を確認して下さい。"},
      {"sea layer", 10, "-9",
       "マウンド厚が0.0以下となります。\r\n捨石天端、下端高を確認して下さい。"},
      {"φ", 5, "0",
       "捨石 φ が0以下または90以上です。\r\n0より大きく90より小さい値を入力して下さい。"},
      {"γS of the earthquake", 28, "0",
       "部分係数(H30) γS（地震時）が0以下です。\r\n0より大きい値を入力して下さい。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = f->Txt_Sbr(c.box).Text();
    Type(f->Txt_Sbr(c.box), c.text);
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    f->Command2->Press();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, c.message);
    EXPECT_EQ(boxes.Shown()[0].title, "入力確認");
    EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Exclamation);
    for (const char* name : {"data.SBL", "VXMSBL.DAT", "09SUBERIL.PDT", "09SUBERIL.PZA"})
      EXPECT_EQ(test_support::ReadBytes(dir / name), "old\r\n") << name;
    EXPECT_EQ(f->QELGrd->CellText(1, 9), "");
    Type(f->Txt_Sbr(c.box), before);
  }
  // A row refused: H too large for any resistance along the plane; the grid's V and H
  // stay as typed.
  EXPECT_TRUE(f->QELGrd->UserEdit(3, 3, "9000"));
  boxes.Reset();
  boxes.Expect(plat::Answer::OK);
  f->Command2->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "L.W.L. 変動状態(L1地震) "
            "上載あり：すべり面の抵抗力が0.0以下となります。\r\nＶ、Ｈと入力値を確認して下さい。");
  EXPECT_EQ(f->QELGrd->CellText(3, 3), "9000.000");
  EXPECT_EQ(test_support::ReadBytes(dir / "VXMSBL.DAT"), "old\r\n");
}

TEST_F(Suberi, AFileThatCannotBeWrittenIsReported) {
  auto f = Open();
  TypeMound(*f);
  // A folder where VXMSBL.DAT would go: the rename over it fails.
  fs::create_directories(dir / "VXMSBL.DAT" / "x");
  boxes.Expect(plat::Answer::OK);
  f->Command2->Press();
  EXPECT_EQ(Texts(), std::vector<std::string>{"VXMSBL.DAT が作成できません。"});
  EXPECT_EQ(test_support::ReadLines(dir / "data.SBL").size(), 32u);
  EXPECT_TRUE(fs::exists(dir / "09SUBERIL.PDT"));
  EXPECT_EQ(f->Txt_Sbr(11).Text(), "2.000");  // nothing typed is lost
}

TEST_F(Suberi, FocusSelectsAndReformats) {
  auto f = Open();
  Type(f->Txt_Sbr(5), "35");
  EXPECT_EQ(f->Txt_Sbr(5).Text(), "35.000");
  Type(f->Txt_Sbr(27), "1.1");
  EXPECT_EQ(f->Txt_Sbr(27).Text(), "1.10");
  Type(f->Txt_Sbr(3), "x1");
  EXPECT_EQ(f->Txt_Sbr(3).Text(), "x1");  // not a number: stays as typed
}

// With the mouse and the keys, on boxes of each column: a click into a box selects its
// text and typing replaces it; leaving reformats; a second click places the caret.
TEST_F(Suberi, AClickIntoABoxAndTypingReplacesItsText) {
  auto f = Open();
  f->Show();
  QApplication::setActiveWindow(f->Widget());
  struct Case {
    int box;
    const char* before;
    const char* typed;
    const char* after;
  };
  for (const Case& c : {Case{5, "40.000", "35", "35.000"}, Case{12, "1.500", "2", "2.000"},
                        Case{21, "1.20", "1.1", "1.10"}}) {
    auto* edit = static_cast<QLineEdit*>(f->Txt_Sbr(c.box).Widget());
    ASSERT_EQ(edit->text().toStdString(), c.before) << c.box;
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    ASSERT_TRUE(f->Txt_Sbr(c.box).HasFocus()) << c.box;
    QTest::keyClicks(edit, c.typed);
    EXPECT_EQ(f->Txt_Sbr(c.box).Text(), c.typed) << c.box;
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    EXPECT_FALSE(edit->hasSelectedText()) << c.box;
    EXPECT_EQ(edit->cursorPosition(), 0) << c.box;
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(f->Txt_Sbr(c.box).Text(), c.after) << c.box;
  }
  f->Unload();
}

// The VRN button: the grid's V and H (as typed) into the rows, then one Belmoss６ file per
// row beside the data set and the closing message that lists them.
TEST_F(Suberi, VrnButtonWritesOneFilePerRowWithTheGridsLoads) {
  m.CheckPointCount = 1;
  m.CheckPoints[0].X = 10;
  m.CheckPoints[0].Y = -10;
  auto f = Open();
  TypeMound(*f);
  Type(f->Txt_Sbr(3), "1.5");
  f->QELGrd->SetCellText(2, 2, "1234.5");
  boxes.Expect(plat::Answer::OK);
  f->Command3->Press();
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "直線すべりデータ(VRN：Belmoss６Ver1.0) 作成終了\r\nデータフォルダを確認して下さい。\r\n"
                         "\r\ndata-直線すべり-0L.W.L. 常時-上載なし.VRN"
                         "\r\ndata-直線すべり-1L.W.L. 地震時-上載なし.VRN"
                         "\r\ndata-直線すべり-1L.W.L. 地震時-上載あり.VRN"});
  const auto lines = test_support::ReadLines(dir / "data-直線すべり-1L.W.L. 地震時-上載なし.VRN");
  ASSERT_GT(lines.size(), 24u);
  EXPECT_EQ(lines[0], "3400   $バージョン番号");
  EXPECT_EQ(lines[14], "0.1,0");       // L8: the earthquake row's seismic coefficient
  EXPECT_EQ(lines[20], "1234.5,0,0");  // L11: V as typed in the grid
  EXPECT_EQ(lines.back(), "$   データエンド");
}

// From the main window: ZEKCAL on the example, the menu item, the example's mound typed,
// 計算; the page through the viewer.
class SuberiOnExample : public mwtest::ProgramFolder {};

TEST_F(SuberiOnExample, FromTheMenuAfterARun) {
  test_support::ProgramFolderCopy run("sliding_run");
  geometry::RegisterGeometryWithModel();  // the blocks' outlines, as PLOX_V6 reads a file
  auto example = test_support::LoadExampleModel();
  ASSERT_TRUE(test_support::RunZekcal(*example, run.path()));
  // The main window clears an earlier run's files when it starts: the run's table after it.
  auto& f = OpenMainWindow();
  for (const char* name : {"VXMHSK.DAT", "VXMRES.DAT"})
    fs::copy_file(run / name, folder / name, fs::copy_options::overwrite_existing);
  const int rows = static_cast<int>(test_support::ReadLines(folder / "VXMHSK.DAT").size()) - 2;
  ASSERT_GT(rows, 0);
  f.Model() = *example;
  f.Model().ProgramFolder = folder.string();
  f.Model().ChapterNumbers[19] = 9;
  mainwindow::SetDataFileName(f.Model(), (root / "data" / "example.TJ3").string());
  const auto saved = mainwindow::ResultWindows();
  sliding::RegisterStraightSliding();
  mainwindow::ConnectResultCommands(f);
  ASSERT_TRUE(f.mnuSuberi->Enabled());
  bool shown = false;
  dialogs::SetDialogShownHook([&](plat::qt::Form& form) {
    auto& d = dynamic_cast<frmSuberi&>(form);
    shown = true;
    EXPECT_EQ(d.QELGrd->CellText(rows, 0).empty(), false);
    const double base = vb::Val(d.Txt_Sbr(0).Text());
    EXPECT_LT(base, 0);  // the caisson's base from the figure
    const std::string top = vb::Format(base, "0.000"), bottom = vb::Format(base - 3.0, "0.000");
    for (auto [k, v] :
         {std::pair{1, top}, {2, bottom}, {9, top}, {10, bottom}, {11, std::string("2")}}) {
      d.Txt_Sbr(k).SetText(v);
      d.Txt_Sbr(k).LostFocus();
    }
    d.Command2->Press();
    QApplication::processEvents();
    const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "screenshots";
    fs::create_directories(shots);
    EXPECT_TRUE(d.Widget()->grab().save(
        QString::fromStdString((shots / "PLOX_V6_frmSuberi.png").string())));
    // The VRN button on the example's rows: one file per row and the closing message.
    d.Txt_Sbr(3).SetText("2");
    boxes.Expect(plat::Answer::OK);
    d.Command3->Press();
    d.Command1->Press();
  });
  mainwindow::mnuSuberi_Click(f);
  dialogs::SetDialogShownHook(nullptr);
  mainwindow::ResultWindows() = saved;
  ASSERT_TRUE(shown) << ::testing::PrintToString(BoxTexts());
  ASSERT_EQ(boxes.Shown().size(), 1u) << BoxTexts()[0];
  EXPECT_EQ(boxes.Shown()[0].text.rfind("直線すべりデータ(VRN：Belmoss６Ver1.0) 作成終了", 0), 0u);
  int vrn_files = 0;
  for (const auto& e : fs::directory_iterator(root / "data"))
    if (e.path().extension() == ".VRN") {
      ++vrn_files;
      EXPECT_EQ(test_support::ReadLines(e.path()).front(), "3400   $バージョン番号");
    }
  EXPECT_EQ(vrn_files, rows);
  EXPECT_EQ(static_cast<int>(test_support::ReadLines(folder / "VXMSBL.DAT").size()), 2 * rows);
  ASSERT_EQ(test_support::ReadLines(root / "data" / "example.SBL").size(), 32u);

  // A save as carries the inputs along.
  mainwindow::CopySideFiles((root / "data" / "example").string(),
                            (root / "data" / "copy").string());
  EXPECT_EQ(test_support::ReadBytes(root / "data" / "copy.SBL"),
            test_support::ReadBytes(root / "data" / "example.SBL"));

  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ScratchFolder pages("sliding_pages");
  ASSERT_EQ(test_support::CopyFiles(
                folder, pages.path(),
                [](const std::string& n) { return n.find("SUBERIL") != std::string::npos; }),
            2);
  const std::string text = test_support::PrintFolderText(pages.path());
  EXPECT_NE(text.find("直線すべりに対する検討"), std::string::npos);
  EXPECT_NE(text.find("すべり面の傾斜角"), std::string::npos);
  EXPECT_THAT(test_support::ViewerNotes(text), ::testing::IsEmpty());
}

// Each box of the dialog refuses a text that is no number, a negative value where the
// box cannot hold one and a value beyond its range, each with its own message; the typed
// V and H of the grid likewise. A refusal computes nothing and leaves the .SBL, VXMSBL.DAT,
// the page and its drawings byte for byte as they were.
TEST_F(Suberi, EachBoxRefusesTextNegativeAndTooLargeValues) {
  auto f = Open(2);  // H30: the γR and γS boxes 23-30 are in use
  TypeMound(*f);
  const std::vector<std::string> files = {"data.SBL", "VXMSBL.DAT", "09SUBERIL.PDT", "09SUBERIL.PZA"};
  for (const std::string& name : files) test_support::WriteBytes(dir / name, "old\r\n");
  struct Box {
    int k;
    const char* label;
    bool levels;        // may be negative
    const char* large;  // just beyond the range
    const char* range;
  };
  const Box table[] = {
      {0, "壁体底面高", true, "100.001", "-100～100"},
      {1, "捨石天端高（陸側）", true, "-100.5", "-100～100"},
      {2, "捨石下端高（陸側）", true, "-101", "-100～100"},
      {3, "法肩幅（陸側）", false, "100.001", "0～100"},
      {4, "捨石法勾配（陸側）", false, "20.001", "0～20"},
      {5, "捨石 φ", false, "90.5", "0～90"},
      {6, "捨石 γ （飽和）", false, "100.1", "0～100"},
      {7, "捨石 γ’（水中）", false, "101", "0～100"},
      {8, "設計震度", false, "1.01", "0～1"},
      {9, "捨石天端高（海側）", true, "999999999", "-100～100"},
      {10, "捨石下端高（海側）", true, "-1e6", "-100～100"},
      {11, "法肩幅（海側）", false, "999999999", "0～100"},
      {12, "捨石法勾配（海側）", false, "21", "0～20"},
      {13, "部分係数(H30) m（常時）", false, "10.01", "0～10"},
      {14, "部分係数(H30) m（地震時）", false, "11", "0～10"},
      {15, "根固ブロックB（陸側）", false, "100.5", "0～100"},
      {16, "根固ブロックH（陸側）", false, "101", "0～100"},
      {17, "根固ブロックB（海側）", false, "1000", "0～100"},
      {18, "根固ブロックH（海側）", false, "100.01", "0～100"},
      {19, "根固ブロック γ （飽和）", false, "200", "0～100"},
      {20, "根固ブロック γ’（水中）", false, "100.1", "0～100"},
      {21, "部分係数(H30) m（波圧時）", false, "12", "0～10"},
      {22, "部分係数(H30) m（津波時）", false, "10.5", "0～10"},
      {23, "部分係数(H30) γR（常時）", false, "99", "0～10"},
      {26, "部分係数(H30) γR（津波時）", false, "10.01", "0～10"},
      {28, "部分係数(H30) γS（地震時）", false, "15", "0～10"},
      {30, "部分係数(H30) γS（津波時）", false, "10.2", "0～10"},
  };
  for (const Box& b : table) {
    const std::string label = std::string("「") + b.label + "」";
    std::vector<std::pair<std::string, std::string>> entries = {
        {"abc", label + "には数値を入力して下さい。"},
        {"1,5", label + "には数値を入力して下さい。"},
        // Leaving the box shows neither as a number: the box read "2O" as 2.000.
        {"2O", label + "には数値を入力して下さい。"},
        {"1.5.2", label + "には数値を入力して下さい。"},
        {b.large, label + "は " + b.range + " の範囲で入力して下さい。"}};
    if (!b.levels) entries.push_back({"-10", label + "に負の値は入力できません。"});
    for (const auto& [text, message] : entries) {
      SCOPED_TRACE(label + " " + text);
      const std::string before = f->Txt_Sbr(b.k).Text();
      Type(f->Txt_Sbr(b.k), text);
      if (!vb::WholeNumber(text)) {
        EXPECT_EQ(f->Txt_Sbr(b.k).Text(), text);
      }
      boxes.Reset();
      boxes.Expect(plat::Answer::OK);
      f->Command2->Press();
      EXPECT_EQ(Texts(), std::vector<std::string>{message});
      EXPECT_EQ(boxes.Shown().size() == 1 ? boxes.Shown()[0].title : "", "入力確認");
      for (const std::string& name : files)
        EXPECT_EQ(test_support::ReadBytes(dir / name), "old\r\n") << name;
      EXPECT_EQ(f->QELGrd->CellText(1, 6), "");
      f->Txt_Sbr(b.k).SetText(before);
    }
  }
  // The typed V and H of the grid.
  const std::string row3 = f->Records().labels[1] + " 上載あり";
  const std::pair<std::pair<int, const char*>, std::string> cells[] = {
      {{2, "x"}, row3 + "：Ｖ には数値を入力して下さい。"},
      {{2, "nan"}, row3 + "：Ｖ には数値を入力して下さい。"},
      {{3, "1e309"}, row3 + "：Ｈ には数値を入力して下さい。"},
      {{3, "100000.5"}, row3 + "：Ｈ は -100000～100000 の範囲で入力して下さい。"},
      {{2, "-1e9"}, row3 + "：Ｖ は -100000～100000 の範囲で入力して下さい。"},
  };
  for (const auto& [cell, message] : cells) {
    SCOPED_TRACE(message);
    EXPECT_TRUE(f->QELGrd->UserEdit(3, cell.first, cell.second));
    boxes.Reset();
    boxes.Expect(plat::Answer::OK);
    f->Command2->Press();
    EXPECT_EQ(Texts(), std::vector<std::string>{message});
    for (const std::string& name : files)
      EXPECT_EQ(test_support::ReadBytes(dir / name), "old\r\n") << name;
    EXPECT_TRUE(f->QELGrd->UserEdit(3, cell.first, cell.first == 2 ? "1000" : "300"));
  }
  // The boxes γR and γS are not looked at when the run's method does not use them.
  auto safety = Open(0);
  TypeMound(*safety);
  safety->Txt_Sbr(27).SetText("abc");
  boxes.Reset();
  safety->Command2->Press();
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  EXPECT_NE(test_support::ReadBytes(dir / "VXMSBL.DAT"), "old\r\n");
}

// The page's head carries the time of the check's own calculation, not the engine run's
// (26/12/19 09:05:07 in VXMHSK.DAT), and the run's data file name.
TEST_F(Suberi, ThePageHeadCarriesTheTimeOfTheCheck) {
  auto f = Open();
  TypeMound(*f);
  // The head's six fields as a local time, whatever the seconds the press took.
  const std::time_t before = std::time(nullptr);
  f->Command2->Press();
  const std::time_t after = std::time(nullptr);
  const auto page = test_support::ReadLines(dir / "09SUBERIL.PDT");
  ASSERT_GE(page.size(), 2u);
  const std::string head = page[1].substr(0, 24);
  std::tm t{};
  ASSERT_EQ(std::sscanf(head.c_str(), "%4d%4d%4d%4d%4d%4d", &t.tm_year, &t.tm_mon, &t.tm_mday,
                        &t.tm_hour, &t.tm_min, &t.tm_sec),
            6)
      << page[1];
  std::tm b{};
  localtime_r(&before, &b);
  EXPECT_EQ(t.tm_year, b.tm_year % 100) << page[1];
  t.tm_year = b.tm_year;  // the head keeps two digits of the year
  t.tm_mon -= 1;
  t.tm_isdst = -1;
  const std::time_t written = std::mktime(&t);
  EXPECT_LE(before, written) << page[1];
  EXPECT_LE(written, after) << page[1];
  EXPECT_NE(head, "  26  12  19   9   5   7");
  EXPECT_EQ(page[1].substr(24), "        data.TJ3");
}

// Enter in a box presses 計  算, the default button; a number too wide for its grid column
// widens the column, so that every result shows whole.
TEST_F(Suberi, EnterCalculatesAndEveryResultFitsItsCell) {
  auto f = Open();
  f->Show();
  TypeMound(*f);
  EXPECT_TRUE(f->Command2->Default());
  EXPECT_TRUE(f->QELGrd->UserEdit(1, 2, "98765.432"));
  f->Txt_Sbr(5).SetFocus();
  QTest::keyClick(f->Txt_Sbr(5).Widget(), Qt::Key_Return);
  auto& g = *f->QELGrd;
  // ΣW = V + A γ': no step (h2 = 0), L2 = b1 + B = 2 + 10, A = 12 x 3 / 2 = 18, 180 kN.
  EXPECT_EQ(g.CellText(1, 6), "98945.432");
  const QFontMetrics fm(g.Table()->font());
  for (int c = 2; c < 10; ++c)
    for (int r = 0; r <= 3; ++r) {
      const int text = fm.horizontalAdvance(QString::fromStdString(g.CellText(r, c)));
      EXPECT_LE(text + 6, g.Table()->columnWidth(c)) << r << "," << c << " " << g.CellText(r, c);
    }
  // Every column still in view: the label column gave back what the grid lacked.
  int sum = 0;
  for (int c = 0; c < 10; ++c) sum += g.Table()->columnWidth(c);
  EXPECT_LE(sum, g.Table()->viewport()->width());
  EXPECT_GE(g.Table()->columnWidth(0),
            fm.horizontalAdvance(QString::fromStdString(g.CellText(2, 0))));
  // Back to small values the columns narrow again, not below their own widths.
  const int wide = g.ColWidth(6);
  EXPECT_TRUE(g.UserEdit(1, 2, "100"));
  f->Command2->Press();
  EXPECT_LT(g.ColWidth(6), wide);
  EXPECT_GE(g.ColWidth(6), 900);
  EXPECT_EQ(g.ColWidth(8), 840);  // α of 7 characters fits its own width
}

}  // namespace
