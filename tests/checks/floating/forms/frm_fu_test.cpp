// FrmFU on the offscreen platform, driven through its controls: the caisson selector, the
// symmetric and the eccentric hand cases in the result rows, the page, flag and side
// files, and the boxes that stop a calculation.
#include <gtest/gtest.h>

#include <algorithm>

#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <filesystem>

#include "checks_floating/dialog_logic.h"
#include "checks_floating/side_files.h"
#include "platform/textfile.h"
#include "checks_floating_forms/frm_fu.h"
#include "floating_fixture.h"
#include "mainwindow/options.h"
#include "platform/canvas.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using namespace floating;
namespace fs = std::filesystem;

class FloatingDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    m = floating_test::HandModel(folder.path());
    m->DataFileTitle = "無題";
    m->DataFileBase = (folder.path() / "初期値").string();
    m->ChapterNumbers[22] = 22;
  }
  std::unique_ptr<FrmFU> Open() {
    auto w = std::make_unique<FrmFU>(*m, fc);
    w->Load();
    return w;
  }
  static std::vector<std::string> Row(const plat::qt::ControlArray<plat::qt::Label>& a, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(a(i).Caption());
    return v;
  }
  static plat::Rgb Colour(const plat::qt::Control& c) {
    const QColor q = c.Widget()->palette().color(QPalette::WindowText);
    return plat::MakeRgb(q.red(), q.green(), q.blue());
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> v;
    for (const auto& b : boxes.Shown()) v.push_back(b.text);
    return v;
  }

  test_support::ScratchFolder folder{"floating_dialog"};
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard{boxes};
  std::unique_ptr<model::DesignModel> m;
  FloatingCase fc;
};

TEST_F(FloatingDialog, SelectorStepsRoundTheCaissonsAndColoursTheAsymmetricOne) {
  floating_test::HandCaisson(*m, 2).CellWidths = {4.0, 4.75};
  floating_test::HandCaisson(*m, 5);
  m->Blocks[2].Caisson.CellWidths[0] = 4.0;
  m->Blocks[2].Caisson.CellWidths[1] = 4.75;
  m->Blocks[2].Caisson.Name = "非対称";
  auto w = Open();
  EXPECT_EQ(w->caissonSlots, (std::vector<int16_t>{0, 2, 5}));
  EXPECT_EQ(w->asymmetricFlags, (std::vector<int16_t>{0, 1, 0}));
  EXPECT_EQ(w->Label1->Caption(), " A ");
  EXPECT_EQ(w->Label3->Caption(), " 1/3 ");
  EXPECT_EQ(Colour(*w->Label2), plat::QBColor(9));
  EXPECT_TRUE(w->cmdFU(0).Visible());
  w->cmdFU(1).Press();
  EXPECT_EQ(w->Label1->Caption(), " C ");
  EXPECT_EQ(w->Label2->Caption(), "非対称");
  EXPECT_EQ(w->Label3->Caption(), " 2/3 ");
  EXPECT_EQ(Colour(*w->Label2), plat::QBColor(12));
  w->cmdFU(1).Press();
  w->cmdFU(1).Press();
  EXPECT_EQ(w->Label3->Caption(), " 1/3 ");  // from the last to the first
  w->cmdFU(0).Press();
  EXPECT_EQ(w->Label3->Caption(), " 3/3 ");  // and back
  const fs::path shot = fs::path(QW_BIN_DIR).parent_path() / "tests" / "floating_dialog.png";
  w->Show();
  EXPECT_TRUE(w->Widget()->grab().save(QString::fromStdString(shot.string()), "PNG"));
  // One caisson: no stepping.
  m->Blocks[2].TypeCode = -1;
  m->Blocks[5].TypeCode = -1;
  auto one = Open();
  EXPECT_FALSE(one->cmdFU(0).Visible());
  EXPECT_FALSE(one->cmdFU(1).Visible());
  EXPECT_EQ(one->Label3->Caption(), " 1/1 ");
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST_F(FloatingDialog, SymmetricHandCaseShowsBothRows) {
  auto w = Open();
  EXPECT_EQ(w->Txt_Inp(6).Text(), "0.0050");  // the defaults
  EXPECT_EQ(w->Txt_Inp(12).Text(), "押さえｺﾝｸﾘｰﾄ");
  w->Command1->Press();
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_EQ(Row(w->Lbl_KekOrg, 12),
            (std::vector<std::string>{"-0.542", "0.350", "6.995", "5.000", "5.231", "5.000", "3.498",
                                      "0.000", "0.000", "0.000", "5.005", "----"}));
  EXPECT_EQ(Row(w->Lbl_HanOrg, 3), (std::vector<std::string>{"OUT", "OK", "----"}));
  EXPECT_EQ(Colour(w->Lbl_HanOrg(0)), plat::QBColor(12));
  EXPECT_EQ(Row(w->Lbl_Kek, 12),
            (std::vector<std::string>{"0.410", "0.403", "8.062", "5.000", "4.655", "5.000", "4.031",
                                      "0.000", "0.760", "0.000", "3.938", "----"}));
  EXPECT_EQ(Row(w->Lbl_Han, 3), (std::vector<std::string>{"OK", "OK", "----"}));
  EXPECT_EQ(Colour(w->Lbl_Han(0)), plat::QBColor(9));
  EXPECT_FALSE(w->Lbl_KekOrg(8).Visible());
  w->Show();
  EXPECT_TRUE(w->Widget()->grab().save(
      QString::fromStdString((fs::path(QW_BIN_DIR).parent_path() / "tests" /
                              "floating_dialog_results.png").string()),
      "PNG"));
  // The page, the flag and the untitled side files.
  EXPECT_TRUE(fs::exists(folder.path() / "22FYJ00.PDT"));
  const auto page = floating_test::FileLines(folder.path() / "22FYJ00.PDT");
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[0], "浮遊時安定計算");
  EXPECT_EQ(page[1].size(), 32u);  // six "  nn" and eight blanks
  EXPECT_EQ(page[2], "$M0 ケーソン浮遊時の安定計算");
  EXPECT_EQ(m->FloatingReportMade, -1);
  EXPECT_EQ(floating_test::FileLines(folder.path() / "UNTITLED.KFU"),
            (std::vector<std::string>{"1", "8.062", "0", "0"}));
  FloatingSideInputs kfd;
  EXPECT_EQ(ReadFloatingInputs(folder.path() / "UNTITLED.KFD", kfd), SideFileStatus::Read);
  EXPECT_EQ(kfd.names[1], "砂");
  // Untitled: the .KFD is never read back.
  w->Txt_Inp(0).SetText("0.300");
  w->Command1->Press();
  auto again = Open();
  EXPECT_EQ(again->Txt_Inp(0).Text(), "0.000");
}

// "上段：投入前  下段：投入後": each value's before label lies just above its after label in
// the same column, beside its name; each judgement beside its value, before above after.
TEST_F(FloatingDialog, TheResultsLieInTwoRowsBeforeAboveAfter) {
  auto w = Open();
  w->Show();
  auto box = [](const plat::qt::Control& c) { return c.Widget()->geometry(); };
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const QRect up = box(w->Lbl_KekOrg(i)), down = box(w->Lbl_Kek(i)), name = box(w->Lbl_KekName(i));
    EXPECT_EQ(up.left(), down.left());
    EXPECT_EQ(up.width(), down.width());
    EXPECT_LE(up.bottom(), down.top());  // no overlap
    EXPECT_LE(down.top() - up.bottom(), 2);  // and nothing between them
    EXPECT_LE(name.right(), up.left());
    EXPECT_GT(name.bottom(), up.top());
    EXPECT_LT(name.top(), down.bottom());
    // Values of a column are stacked in their order, pair after pair.
    if (i % 6 != 0) {
      EXPECT_GE(up.top(), box(w->Lbl_Kek(i - 1)).bottom());
    }
  }
  const int judged[3] = {0, 10, 11};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const QRect up = box(w->Lbl_HanOrg(k)), down = box(w->Lbl_Han(k));
    EXPECT_EQ(up.left(), down.left());
    EXPECT_EQ(up.top(), box(w->Lbl_KekOrg(judged[k])).top());
    EXPECT_EQ(down.top(), box(w->Lbl_Kek(judged[k])).top());
    EXPECT_GE(up.left(), box(w->Lbl_KekOrg(judged[k])).right());
  }
  // Everything inside the result frame.
  const QRect frame = w->Frame1(3).Widget()->rect();
  for (int i = 0; i < 12; ++i)
    for (const plat::qt::Control* c : {&w->Lbl_KekOrg(i), &w->Lbl_Kek(i), &w->Lbl_KekName(i)})
      EXPECT_TRUE(frame.contains(box(*c))) << i;
}

TEST_F(FloatingDialog, EccentricCaseAndTheOffCentreFlag) {
  floating_test::HandCaisson(*m, 3);  // a second caisson: its page is ...FYJ01.PDT
  auto w = Open();
  w->cmdFU(1).Press();
  // 0.0001 kN off the centre never flags; 0.0002 m off with weight does.
  w->Txt_Inp(17).SetText("0.0001");
  w->Txt_Inp(18).SetText("8.0");
  w->Command1->Press();
  EXPECT_EQ(w->asymmetricFlags[1], 0);
  EXPECT_TRUE(fs::exists(folder.path() / "22FYJ01.PDT"));
  w->Txt_Inp(16).SetText("クレーン");
  w->Txt_Inp(17).SetText("500");
  w->Txt_Inp(18).SetText("8.0");
  w->Txt_Inp(19).SetText("12.0");
  w->Command1->Press();
  EXPECT_EQ(w->asymmetricFlags[1], 1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_EQ(Row(w->Lbl_KekOrg, 3), (std::vector<std::string>{"----", "----", "----"}));
  EXPECT_EQ(Row(w->Lbl_HanOrg, 3), (std::vector<std::string>{"----", "----", "----"}));
  const auto lower = Row(w->Lbl_Kek, 12);
  EXPECT_EQ(lower[0], "0.433");
  EXPECT_EQ(lower[2], "8.623");
  EXPECT_EQ(lower[7], "0.470");
  EXPECT_EQ(lower[8], "0.630");
  EXPECT_EQ(Colour(w->Lbl_Kek(3)), plat::QBColor(9));
  EXPECT_EQ(Colour(w->Lbl_Kek(5)), plat::QBColor(9));
  // The name turns red at the next display of the selector.
  EXPECT_EQ(Colour(*w->Label2), plat::QBColor(9));
  w->cmdFU(0).Press();
  w->cmdFU(1).Press();
  EXPECT_EQ(Colour(*w->Label2), plat::QBColor(12));
  const auto page = floating_test::FileLines(folder.path() / "22FYJ01.PDT");
  EXPECT_NE(std::find(page.begin(), page.end(), "$0  VXM_FU06.PFM"), page.end());
  // A load 0.0002 m off the centre line flags the first caisson too.
  w->cmdFU(0).Press();
  w->Txt_Inp(17).SetText("10");
  w->Txt_Inp(18).SetText("5.0002");
  w->Command1->Press();
  EXPECT_EQ(w->asymmetricFlags[0], 1);
}

TEST_F(FloatingDialog, BoxesThatCannotBeUsedStopBeforeAnythingIsWritten) {
  struct Case {
    int box;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {0, "abc", "「バラスト材厚さ (m)」には数値を入力して下さい。"},
      {1, "-1", "「バラスト材単重 (kN/m3)」に負の値は入力できません。"},
      {9, "0.5x", "「摩擦増大マット単重 (kN/m3)」には数値を入力して下さい。"},
      {16, "荷重\xF0\x9F\x98\x80", "「任意荷重 名称」に使用できない文字があります。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    boxes.Reset();
    auto w = Open();
    w->Txt_Inp(k.box).SetText(k.text);
    w->Command1->Press();
    EXPECT_EQ(Boxes(), std::vector<std::string>{k.message});
    EXPECT_FALSE(fs::exists(folder.path() / "22FYJ00.PDT"));
    EXPECT_FALSE(fs::exists(folder.path() / "UNTITLED.KFD"));
    EXPECT_EQ(m->FloatingReportMade, 0);
    EXPECT_EQ(w->Lbl_KekOrg(0).Caption(), "");
  }
  // The load's X and Y may be negative; an empty box counts 0.
  boxes.Reset();
  auto w = Open();
  w->Txt_Inp(19).SetText("-2.0");
  w->Txt_Inp(15).SetText("");
  w->Command1->Press();
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_EQ(m->FloatingReportMade, -1);
  // A caisson the calculation cannot take: its message, nothing written.
  m->FloatingReportMade = 0;
  fs::remove(folder.path() / "22FYJ00.PDT");
  fs::remove(folder.path() / "UNTITLED.KFD");
  boxes.Reset();
  m->Blocks[0].Caisson.CellsAlong = 0;
  w->Command1->Press();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"ケーソンA の隔室数が 1～10 の範囲にありません。"});
  EXPECT_FALSE(fs::exists(folder.path() / "22FYJ00.PDT"));
  EXPECT_FALSE(fs::exists(folder.path() / "UNTITLED.KFD"));
  EXPECT_EQ(m->FloatingReportMade, 0);
}

TEST_F(FloatingDialog, StoredInputsOfANamedDataSet) {
  m->DataFileTitle = "quay";
  m->DataFileBase = (folder.path() / "quay").string();
  FloatingSideInputs in = DefaultFloatingSideInputs();
  in.inputs[0] = 0.25;
  in.inputs[4] = 0.002;
  in.names[3] = "クレーン";
  in.matOption = 1;
  in.seaWater = 1;
  ASSERT_TRUE(WriteFloatingInputs(folder.path() / "quay.KFD", in));
  auto w = Open();
  EXPECT_EQ(w->Txt_Inp(0).Text(), "0.250");
  EXPECT_EQ(w->Txt_Inp(6).Text(), "0.0020");
  EXPECT_EQ(w->Txt_Inp(16).Text(), "クレーン");
  EXPECT_TRUE(w->Opt_Mat(1).Value());
  EXPECT_EQ(w->Check1->Value(), 1);
  // A damaged file (too short, "nan" or "inf" for a number, bytes that are no CP932 text):
  // its name in a message, the defaults shown, the file left as it was.
  const fs::path kfd = folder.path() / "quay.KFD";
  const std::vector<std::string> stored = floating_test::FileLines(kfd);
  std::vector<std::string> damaged = {"1\r\n2\r\n"};
  for (const char* number : {"nan", "inf"}) {
    std::vector<std::string> lines = stored;
    lines[0] = number;
    ASSERT_TRUE(plat::WriteAllLines(kfd, lines));
    damaged.push_back(test_support::ReadBytes(kfd));
  }
  damaged.push_back("0.25\r\n22.6\r\n\x82\r\n");
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.substr(0, 8));
    test_support::WriteBytes(kfd, bytes);
    boxes.Reset();
    auto d = Open();
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "浮遊時検討の入力ファイル quay.KFD が読めません。初期値を表示します。"});
    EXPECT_EQ(d->Txt_Inp(0).Text(), "0.000");
    EXPECT_EQ(d->Txt_Inp(1).Text(), "22.600");
    EXPECT_TRUE(d->Opt_Mat(0).Value());
    EXPECT_EQ(test_support::ReadBytes(kfd), bytes);
  }
  // A box is reformatted on leaving it; a text that is no number stays.
  EXPECT_EQ(ReformatFloatingBox(6, "0.01"), "0.0100");
  EXPECT_EQ(ReformatFloatingBox(2, "1"), "1.000");
  EXPECT_EQ(ReformatFloatingBox(0, "abc"), "abc");
}

TEST_F(FloatingDialog, ChapterNumberOfThePage) {
  // Without PDT_NO.DAT every entry is its own number; the installed table holds 22 too.
  auto none = mainwindow::ReadProgramOptions(folder.path());
  mainwindow::ApplyOptionsToModel(none, *m);
  EXPECT_EQ(FloatingPageName(*m, 1), "22FYJ01.PDT");
  auto installed = mainwindow::ReadProgramOptions(QW_BIN_DIR);
  mainwindow::ApplyOptionsToModel(installed, *m);
  EXPECT_EQ(FloatingPageName(*m, 0), "22FYJ00.PDT");
}

}  // namespace
