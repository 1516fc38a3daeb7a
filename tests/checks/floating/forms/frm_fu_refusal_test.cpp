// FrmFU refuses what no caisson can take, before anything runs or is written: a box that
// is no number, a negative or a too large value in each number box, fills that do not fit
// the room, and a run whose caisson does not float. The side file, the page and its
// drawing stay byte for byte as they were. Then the note on where the ballast goes, and
// Enter in a box, which calculates.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "checks_floating/dialog_logic.h"
#include "checks_floating/side_files.h"
#include "checks_floating_forms/frm_fu.h"
#include "floating_fixture.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

using namespace floating;
namespace fs = std::filesystem;

class FloatingRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    // A named data set, so that its .KFD is read and written; what an earlier run left.
    m = floating_test::HandModel(folder.path());
    m->DataFileTitle = "quay";
    m->DataFileBase = (folder.path() / "quay").string();
    m->ChapterNumbers[22] = 22;
    ASSERT_TRUE(WriteFloatingInputs(Kfd(), DefaultFloatingSideInputs()));
    test_support::WriteBytes(folder.path() / "22FYJ00.PDT", "earlier page\r\n");
    test_support::WriteBytes(folder.path() / "M_FU001.PZK", "earlier drawing\r\n");
    before = Files();
  }
  fs::path Kfd() const { return folder.path() / "quay.KFD"; }
  std::vector<std::string> Files() const {
    return {test_support::ReadBytes(Kfd()), test_support::ReadBytes(folder.path() / "22FYJ00.PDT"),
            test_support::ReadBytes(folder.path() / "M_FU001.PZK"),
            test_support::ReadBytes(folder.path() / "M_FU000.PZK")};
  }
  std::unique_ptr<FrmFU> Open() {
    auto w = std::make_unique<FrmFU>(*m, fc);
    w->Load();
    return w;
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> v;
    for (const auto& b : boxes.Shown()) v.push_back(b.text);
    return v;
  }
  // Nothing computed, shown or written.
  void ExpectNothingDone(const FrmFU& w) {
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(m->FloatingReportMade, 0);
    EXPECT_EQ(w.Lbl_Kek(0).Caption(), "");
    EXPECT_EQ(w.Lbl_KekOrg(0).Caption(), "");
    EXPECT_EQ(w.Lbl_Fill->Caption(), "");
  }

  test_support::ScratchFolder folder{"floating_refusals"};
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService guard{boxes};
  std::unique_ptr<model::DesignModel> m;
  FloatingCase fc;
  std::vector<std::string> before;
};

// The hand caisson: H 12.0, ts 0.5 (room height 11.5), B 10.0.
TEST_F(FloatingRefusals, EachNumberBoxRefusesTextNegativeAndTooLargeValues) {
  const std::string room = "11.500（ケーソンA の隔室高さ H－ts）";
  const std::string width = "10.000（ケーソンA の幅 B）";
  const std::string height = "12.000（ケーソンA の高さ H）";
  struct Case {
    int box;
    const char* large;  // just beyond the range
    std::string range;  // as the message writes it
  };
  const Case cases[] = {
      {0, "11.501", "0～" + room},   {1, "100.01", "0～100"},       {3, "12", "0～" + room},
      {4, "101", "0～100"},          {6, "10.001", "0～" + width},  {7, "11.6", "0～" + room},
      {8, "12.001", "0～" + height}, {9, "999999999", "0～100"},    {10, "999999999", "0～" + room},
      {11, "100.5", "0～100"},       {13, "12.5", "0～" + height},  {14, "13", "0～" + height},
      {15, "100.001", "0～100"},     {17, "100000.1", "0～100000"}, {18, "1000.001", "-1000～1000"},
      {19, "1e9", "-1000～1000"},
  };
  for (const Case& k : cases) {
    const std::string label = FloatingBoxLabel(k.box);
    const bool signedBox = k.box == 18 || k.box == 19;
    struct Entry {
      const char* text;
      std::string message;
    };
    const std::vector<Entry> entries = {
        {"abc", "「" + label + "」には数値を入力して下さい。"},
        {"1.5.2", "「" + label + "」には数値を入力して下さい。"},
        {signedBox ? "-1000.5" : "-1",
         signedBox ? "「" + label + "」は " + k.range + " の範囲で入力して下さい。"
                   : "「" + label + "」に負の値は入力できません。"},
        {k.large, "「" + label + "」は " + k.range + " の範囲で入力して下さい。"},
    };
    for (const Entry& e : entries) {
      SCOPED_TRACE(label + " " + e.text);
      boxes.Reset();
      auto w = Open();
      w->Txt_Inp(k.box).SetText(e.text);
      w->Command1->Press();
      EXPECT_EQ(Boxes(), std::vector<std::string>{e.message});
      ExpectNothingDone(*w);
    }
  }
  // The ends of the ranges pass.
  FloatingBoxTexts t = FloatingBoxTextsOf(DefaultFloatingSideInputs());
  for (const auto& [box, text] : {std::pair{0, "11.5"},
                                  {6, "10"},
                                  {8, "12"},
                                  {17, "100000"},
                                  {18, "-1000"},
                                  {19, "1000"},
                                  {1, "100"}}) {
    FloatingBoxTexts one = t;
    one[static_cast<std::size_t>(box)] = text;
    EXPECT_FALSE(CheckFloatingBoxes(one, FloatingLimitsOf(*m, 0), 0)) << box;
  }
}

// Leaving a box shows a number in the box's pattern; a text that is not one number stays
// as typed, so that 計算 refuses what the user sees (it showed "12abc" as 12.000 and
// computed with it, "1e309" as a number 309 digits long).
TEST_F(FloatingRefusals, LeavingABoxKeepsATextThatIsNoNumber) {
  auto w = Open();
  for (const char* typed : {"12abc", "1.5.2", "1e309", "nan"}) {
    SCOPED_TRACE(typed);
    boxes.Reset();
    w->Txt_Inp(1).SetText(typed);
    w->Txt_Inp(1).LostFocus();
    EXPECT_EQ(w->Txt_Inp(1).Text(), typed);
    w->Command1->Press();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"「バラスト材単重 (kN/m3)」には数値を入力して下さい。"});
    ExpectNothingDone(*w);
  }
  w->Txt_Inp(1).SetText(" 22.6 ");
  w->Txt_Inp(1).LostFocus();
  EXPECT_EQ(w->Txt_Inp(1).Text(), "22.600");
  w->Txt_Inp(6).SetText("+.005");
  w->Txt_Inp(6).LostFocus();
  EXPECT_EQ(w->Txt_Inp(6).Text(), "0.0050");
}

TEST_F(FloatingRefusals, FillsThatDoNotFitTheRoomTogether) {
  // 6.0 + 5.0 + 0.6 = 11.6 > 11.5; with sea water stabiliser 2 does not count.
  auto w = Open();
  w->Txt_Inp(0).SetText("6.0");
  w->Txt_Inp(3).SetText("5.0");
  w->Txt_Inp(10).SetText("0.6");
  w->Command1->Press();
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{
                "バラスト材・安定材１・安定材２の厚さの合計 11.600m がケーソンA の隔室高さ "
                "H－ts = 11.500m を超えます。"});
  ExpectNothingDone(*w);
  FloatingBoxTexts t = FloatingBoxTextsOf(DefaultFloatingSideInputs());
  t[0] = "6.0";
  t[3] = "5.0";
  t[10] = "0.6";
  EXPECT_FALSE(CheckFloatingBoxes(t, FloatingLimitsOf(*m, 0), 1));
  t[10] = "0.5";  // 11.5 fills the room exactly
  EXPECT_FALSE(CheckFloatingBoxes(t, FloatingLimitsOf(*m, 0), 0));
}

// A caisson that sinks: the hand body weighs 10597.512 kN; with 8000 kN more on the centre
// line (symmetric) d = 18597.512 / (10.0 x 15.0 x 10.1) = 12.27559 -> 12.276 >= H = 12.0.
// Off the centre line (eccentric) the same weight sinks it at every step of the search
// (no fill is lighter than nothing), d = 12.27559 unrounded.
TEST_F(FloatingRefusals, ARunWhoseCaissonSinksStoresAndPrintsNothing) {
  const double d = (10597.512 + 8000) / (10.0 * 15.0 * 10.1);
  EXPECT_NEAR(d, 12.27559, 0.00001);
  struct Case {
    const char* what;
    const char* x;
  };
  for (const Case& k : {Case{"symmetric", "5.0"}, Case{"eccentric", "8.0"}}) {
    SCOPED_TRACE(k.what);
    boxes.Reset();
    auto w = Open();
    w->Txt_Inp(17).SetText("8000");
    w->Txt_Inp(18).SetText(k.x);
    w->Txt_Inp(19).SetText("12.0");
    w->Command1->Press();
    EXPECT_EQ(Boxes(),
              std::vector<std::string>{
                  "きっ水 d = 12.276m がケーソンの高さ 12.000m（マット厚を含む）以上となり、"
                  "ケーソンが浮きません。\r\nバラスト材・安定材の厚さと単重、摩擦増大マット、"
                  "任意荷重を見直して下さい。"});
    ExpectNothingDone(*w);
  }
}

// The page says "A室に コンクリート を 0.470m 投入する" for the crane case of the eccentric
// test (ballast searched in the sea-side column): the dialog says the same room.
TEST_F(FloatingRefusals, TheNoteSaysWhereTheBallastGoes) {
  auto w = Open();
  w->Txt_Inp(16).SetText("クレーン");
  w->Txt_Inp(17).SetText("500");
  w->Txt_Inp(18).SetText("8.0");
  w->Txt_Inp(19).SetText("12.0");
  w->Command1->Press();
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_EQ(w->Lbl_Kek(7).Caption(), "0.470");
  EXPECT_EQ(w->Lbl_Fill->Caption(),
            "※ バラスト材は A室 のみに投入します。安定材は全室に投入します。");
  // The note lies inside the result frame, below the last row.
  w->Show();
  const QRect frame = w->Frame1(3).Widget()->rect();
  const QRect note = w->Lbl_Fill->Widget()->geometry();
  EXPECT_TRUE(frame.contains(note));
  EXPECT_GE(note.top(), w->Lbl_Kek(5).Widget()->geometry().bottom());
  // A symmetric caisson takes no ballast whatever the box says (the load off again: the
  // .KFD now holds the crane).
  auto sym = Open();
  sym->Txt_Inp(17).SetText("0");
  sym->Txt_Inp(0).SetText("0.5");
  sym->Command1->Press();
  EXPECT_EQ(sym->Lbl_Fill->Caption(),
            "※ 対称なケーソンのためバラスト材は投入しません。安定材は全室に投入します。");
  FloatingCase half;
  half.fillColumn = 1;
  half.halfRoomSide = 2;
  EXPECT_EQ(FloatingFillNote(half, true),
            "※ バラスト材は A室港内側 のみに投入します。安定材は全室に投入します。");
}

// Enter in a box presses 計算, the dialog's default button, as the other dialogs do.
TEST_F(FloatingRefusals, EnterInABoxCalculates) {
  auto w = Open();
  w->Show();
  EXPECT_TRUE(w->Command1->Default());
  w->Txt_Inp(3).SetFocus();
  QTest::keyClick(w->Txt_Inp(3).Widget(), Qt::Key_Return);
  EXPECT_EQ(w->Lbl_KekOrg(0).Caption(), "-0.542");  // the symmetric hand case
  EXPECT_EQ(m->FloatingReportMade, -1);
  // A refused box: Enter gives its box and computes nothing.
  m->FloatingReportMade = 0;
  const std::vector<std::string> now = Files();
  boxes.Reset();
  w->Txt_Inp(1).SetText("-5");
  QTest::keyClick(w->Txt_Inp(1).Widget(), Qt::Key_Enter);
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{"「バラスト材単重 (kN/m3)」に負の値は入力できません。"});
  EXPECT_EQ(Files(), now);
  EXPECT_EQ(m->FloatingReportMade, 0);
}

}  // namespace
