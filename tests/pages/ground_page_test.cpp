// The ground page (page 1) in the main window on the offscreen platform, with the example
// data set open (one sandy section 断面Ａ: DS1 2, φ 30.5 from N 20, computed factors), and
// a factor table of our own in the program folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <string>

#include "fixture.h"
#include "pages/ground_page.h"
#include "pages/main_input_pages.h"
#include "pages/page_dialogs.h"

namespace mwtest {
namespace {

// Header, then fields of 4, 8 and 6 characters in one stream.
constexpr const char* kFactorTable =
    "angle  Ng    Nq\r\n"
    "   0    0.00  1.00"
    "  30   21.00 18.00"
    "  32   25.31 23.18"
    "  33   28.00 26.00";

// Fixture for the tests that need the window. OpenExample has to come first, because M(), Tabs()
// and Hint() reach through the form it opens. The controls are reached by index: the txt_gm4 boxes
// are shared by all sections, so Text() and Type() act on whichever section's sub-tab is open.
class GroundPage : public ProgramFolder {
 protected:
  mainwindow::Form1& OpenExample() {
    // Written before the window opens, so the table is already in the folder whenever the page
    // reads it.
    WriteText(folder / "sj_keisu", kFactorTable);
    mainwindow::Form1& f = OpenMainWindow(&pages);
    f.OpenNamedFile((fs::path(QW_SOURCE_DIR) / "examples" / "caisson_quay_wall.TJ3").string());
    EXPECT_EQ(boxes.Shown().size(), 0u);
    f.SelectPage(1);
    return f;
  }
  pages::GroundPage& P() { return pages.ground; }
  model::DesignModel& M() { return form->Model(); }
  plat::qt::TabStrip& Tabs() { return form->tab_gm(1); }
  std::string Text(int box) { return P().txt_gm4(box).Text(); }
  std::string Computed(int label) { return P().lbl_gm4(label).Caption(); }
  std::string Hint() { return form->stv_gm->PanelText(1); }
  // Typing into a field: focus, text, leaving it.
  void Type(int box, const char* text, bool leave = true) {
    plat::qt::TextBox& b = P().txt_gm4(box);
    b.GotFocus();
    b.SetText(text);
    // With leave false the field keeps the focus, so what follows shows only the effect of the
    // change itself, without what leaving the field does.
    if (leave) b.LostFocus();
  }
  void Count(int c) { P().cbo_gm3->SetListIndex(c); }
  // Section option s, then type option of GroundType `type`.
  void GiveType(int s, int type) {
    // The section comes first: a type option acts on the chosen section and does nothing without
    // one. The type options follow the five section options, so type 1 is option 5 and type 6 is
    // option 10.
    P().opt_gm3(s).Press();
    P().opt_gm3(type + 4).Press();
  }
  void Store() { form->CommitInputPages(1); }
  // form is still null when a test stops before opening the window. PageDialogs() is shared
  // between tests and is emptied here because a replaced dialog may hold references to the locals
  // of a test that has ended.
  void TearDown() override {
    if (form) form->close_sw = 0;
    pages::PageDialogs() = {};
    ProgramFolder::TearDown();
  }
  pages::MainInputPages pages;
};

// ---- plain functions -----------------------------------------------------------------------

TEST(GroundFormulas, PhiFromTheMeanNValueByFormula) {
  struct Case {
    int formula;
    double n, phi;
  };
  // The formula number is the zero-based list index. For N 20, formula 0 gives √240 + 15 = 30.49
  // and formula 1 gives 35.49. Indexes 5 and 6, and -1 for no selection, have no direct formula
  // and give 0.
  const Case cases[] = {
      {0, 20, std::sqrt(12.0 * 20) + 15}, {1, 20, std::sqrt(12.0 * 20) + 20},
      {2, 3, std::sqrt(12.0 * 3) + 25},   {3, 5, std::sqrt(20.0 * 5) + 15},
      {4, 15, std::sqrt(15.0 * 15) + 15}, {5, 20, 0},
      {6, 20, 0},                         {-1, 20, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(pages::PhiFromMeanN(c.formula, c.n), c.phi) << c.formula;
}

TEST(GroundFormulas, HintsKeepTheirSpacing) {
  EXPECT_STREQ(pages::GroundFieldHint(0),
               "ＤS1：砂質土地盤の基礎の根入れ深さ－１   （壁体底面からの距離）(m)");
  EXPECT_STREQ(pages::GroundFieldHint(9), "γc’：土かぶり用の水中単位体積重量(kN/m3)");
  EXPECT_STREQ(pages::GroundFieldHint(10),
               "β：形状係数  港湾基準(部分係数法)では1.0、漁港(安全率法)では0.5を入力します");
  EXPECT_STREQ(pages::GroundFieldHint(41),
               "φの算定式を選択します。土被り圧を考慮した式は、φ=25+3.2*(100N/(70+pvo'))^0.5 ");
  EXPECT_STREQ(pages::GroundFieldHint(43),
               "計算値の場合  Nq=(1+sinφ)/(1-sinφ)*exp(πtanφ) Nγ=(Nq-1)*tan(1.4φ)  "
               "支持力式のNq項はγ2D（Nq-1）");
  // Codes without a hint must give an empty string, not null: EXPECT_STREQ tells the two apart.
  for (int code : {11, 24, 25, 34, 39, 40, 44, -1}) EXPECT_STREQ(pages::GroundFieldHint(code), "");
}

// ---- sub-tab 0 and the store ---------------------------------------------------------------

TEST_F(GroundPage, ShowsTheExampleSection) {
  OpenExample();
  EXPECT_EQ(P().cbo_gm3->ListIndex(), 1);
  EXPECT_EQ(P().lbl_gm3(1).Caption(), "砂質土地盤");
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(P().lbl_gm3(i).Caption(), "未設定");
  EXPECT_TRUE(P().opt_gm3(0).Value());
  // Option 5 is type 1, the sandy type of the first section.
  EXPECT_TRUE(P().opt_gm3(5).Value());
  EXPECT_TRUE(Tabs().TabEnabled(1));
  EXPECT_FALSE(Tabs().TabEnabled(2));
  // The count is 1, so the second section cannot be chosen.
  EXPECT_FALSE(P().opt_gm3(1).Enabled());
  EXPECT_EQ(Tabs().Tab(), 0);
  EXPECT_EQ(Hint(), "各検討断面のタイプを指定します。");
}

TEST_F(GroundPage, CountZeroDisablesEverySection) {
  OpenExample();
  Count(0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(P().opt_gm3(i).Enabled());
    EXPECT_FALSE(P().opt_gm3(i).Value());
    EXPECT_FALSE(Tabs().TabEnabled(i + 1));
  }
  // A type with no section chosen changes nothing.
  P().opt_gm3(10).Press();
  EXPECT_EQ(P().lbl_gm3(1).Caption(), "砂質土地盤");
  Store();
  EXPECT_EQ(M().GroundSectionCount, 0);
  // A count of 0 does not erase the record: its type is still there after the store.
  EXPECT_EQ(M().GroundSections[0].GroundType, 1);
}

// A, C typed and B unset, stored while 断面－Ｃ is open: A and C move to the front; the
// open section's controls reach C's record and nothing else.
TEST_F(GroundPage, StoreCompactsTheTypedSections) {
  OpenExample();
  Count(3);
  EXPECT_FALSE(Tabs().TabEnabled(2));  // B unset
  EXPECT_FALSE(Tabs().TabEnabled(3));
  // Index 2 is the third section, so its name appears in label 3 and its detail on sub-tab 3.
  // Having a type is what enables that sub-tab; being within the count is not enough.
  GiveType(2, 6);
  EXPECT_EQ(P().lbl_gm3(3).Caption(), "岩盤");
  EXPECT_TRUE(Tabs().TabEnabled(3));
  Tabs().SetTab(3);
  EXPECT_EQ(form->sec_no, 3);
  Type(35, "500");
  Store();
  const model::GroundSection* g = M().GroundSections.data();
  // Three sections were counted but only two have a type, so the stored count drops to 2.
  EXPECT_EQ(M().GroundSectionCount, 2);
  EXPECT_EQ(g[0].GroundType, 1);
  EXPECT_DOUBLE_EQ(g[0].Ds1, 2.0);
  // Box 35 was filled while C was open. A value here would mean that the open controls had been
  // written to the wrong record.
  EXPECT_DOUBLE_EQ(g[0].RockBearingCapacities[0], 0.0);
  EXPECT_EQ(g[1].GroundType, 6);
  EXPECT_DOUBLE_EQ(g[1].RockBearingCapacities[0], 500.0);
  // Moving C forward clears the type of its old record, which is what marks the record as unset.
  EXPECT_EQ(g[2].GroundType, 0);
  EXPECT_DOUBLE_EQ(g[2].RockBearingCapacities[0], 500.0);  // C's values stay in record 2
  EXPECT_EQ(P().lbl_gm3(1).Caption(), "砂質土地盤");
  EXPECT_EQ(P().lbl_gm3(2).Caption(), "岩盤");
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(P().lbl_gm3(i).Caption(), "未設定");
  EXPECT_EQ(Tabs().Tab(), 0);
  // After a store the working copy must match the committed records, or the next visit to a
  // sub-tab would start from the old order.
  EXPECT_EQ(M().GroundSectionsWork[1], g[1]);
}

TEST_F(GroundPage, ACountBelowTheTypedSectionsIsKept) {
  OpenExample();
  Count(2);
  GiveType(1, 3);
  Count(1);
  Store();
  // The count is the smaller of the chosen number and the typed sections: 1 chosen with 2 typed
  // gives 1 here, while 3 chosen with 2 typed gives 2. The second section's type stays in its
  // record, ready for a higher count.
  EXPECT_EQ(M().GroundSectionCount, 1);
  EXPECT_EQ(M().GroundSections[0].GroundType, 1);
  EXPECT_EQ(M().GroundSections[1].GroundType, 3);
  EXPECT_FALSE(Tabs().TabEnabled(2));
  EXPECT_FALSE(P().opt_gm3(1).Enabled());
}

// ---- the section-detail frame --------------------------------------------------------------

TEST_F(GroundPage, SectionControlsFollowTheirChoices) {
  OpenExample();
  Tabs().SetTab(1);
  EXPECT_EQ(Text(0), "2.000");
  EXPECT_EQ(Text(11), "20.0");
  EXPECT_EQ(Text(12), "30.500");
  EXPECT_EQ(P().cbo_gm4->ListIndex(), 0);
  EXPECT_FALSE(P().cmd_gm4(5).Enabled());
  P().cbo_gm4->SetListIndex(6);
  EXPECT_TRUE(P().cmd_gm4(5).Enabled());
  P().cbo_gm4->SetListIndex(5);
  EXPECT_FALSE(P().cmd_gm4(5).Enabled());
  // 計算値 (the example's choice) disables the entered factors; 入力値 enables them.
  EXPECT_TRUE(P().Opt_Jb_NrNq(1).Value());
  EXPECT_FALSE(P().txt_gm4(13).Enabled());
  // Text can be set while the box is disabled. It must outlast both switches of the factor source,
  // since the entered value is kept even when the computed one is in use.
  Type(13, "7.5");
  P().Opt_Jb_NrNq(0).Press();
  EXPECT_TRUE(P().txt_gm4(13).Enabled());
  P().Opt_Jb_NrNq(1).Press();
  EXPECT_EQ(Text(13), "7.50");
  // The arrows copy the computed label with a 0 appended, also when it reads 0.00.
  P().cbo_gm4->SetListIndex(5);
  EXPECT_EQ(Computed(17), "0.00");
  P().cmd_gm4(0).Press();
  EXPECT_EQ(Text(12), "0.000");
  // Leaving the section's sub-tab writes its controls to the working copy.
  Tabs().SetTab(0);
  // The stored code is the list index plus one, so index 5 is stored as 6 and code 0 selects
  // nothing.
  EXPECT_EQ(M().GroundSectionsWork[0].PhiFormula, 6);
  EXPECT_EQ(M().GroundSectionsWork[0].NFactorSource, 1);
  EXPECT_DOUBLE_EQ(M().GroundSectionsWork[0].NGamma, 7.5);
}

TEST_F(GroundPage, DamagedCodesSelectNothingAndAreKept) {
  OpenExample();
  M().GroundSections[0].PhiFormula = 0;
  M().GroundSections[0].FishingPortBearingMethod = 7;
  // The records were changed directly in the model, so the page has to load them again before the
  // sub-tab is opened.
  P().ShowGroundSections();
  Tabs().SetTab(1);
  EXPECT_EQ(P().cbo_gm4->ListIndex(), -1);
  EXPECT_FALSE(P().Opt_gm4(0).Value());
  EXPECT_FALSE(P().Opt_gm4(1).Value());
  // With no list entry or option selected there is nothing to write, so the store must leave both
  // codes as they were instead of replacing them with a default.
  Store();
  EXPECT_EQ(M().GroundSections[0].PhiFormula, 0);
  EXPECT_EQ(M().GroundSections[0].FishingPortBearingMethod, 7);
}

TEST_F(GroundPage, FrictionAngleDialog) {
  OpenExample();
  int16_t answer = 0;
  int opened = 0;
  // The replacement dialog fills the work record the same way on both calls. answer is captured by
  // reference, so the test can turn the first call's cancel (0) into an accept (-1) without
  // installing another function.
  pages::PageDialogs().friction_angle = [&](model::DesignModel& m, plat::qt::Form&) {
    ++opened;
    EXPECT_EQ(m.PhiEstimationWork.TableRowCount, 0);
    m.PhiEstimationWork.TableRowCount = 3;
    m.PhiEstimationWork.TableValuesC[2] = 32.9;
    return answer;
  };
  Tabs().SetTab(1);
  P().cbo_gm4->SetListIndex(6);
  P().Opt_Jb_NrNq(0).Press();  // the table
  P().cmd_gm4(5).Press();      // 取消
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Text(12), "30.500");
  // A cancelled dialog leaves its rows in PhiEstimationWork, but none of them may reach the
  // section.
  EXPECT_EQ(M().GroundSectionsWork[0].TableRowCount, 0);
  answer = -1;
  // Clears the three rows left by the cancelled call, so the second opening starts from 0 rows
  // again.
  M().PhiEstimationWork = {};
  P().cmd_gm4(5).Press();  // 終了
  // φ comes from the last of the three rows, TableValuesC[2]. The table lookup then drops the
  // fraction: 32.9 reads the record for 32, not 33.
  EXPECT_EQ(Text(12), "32.900");
  EXPECT_EQ(Computed(18), "25.31");  // the 32° record
  EXPECT_EQ(Computed(19), "23.18");
  EXPECT_EQ(M().GroundSectionsWork[0].TableRowCount, 3);
  // Accepting the dialog changes the working copy only; the committed record follows with the
  // store.
  EXPECT_EQ(M().GroundSections[0].TableRowCount, 0);
  Store();
  EXPECT_EQ(M().GroundSections[0].TableRowCount, 3);
  EXPECT_DOUBLE_EQ(M().GroundSections[0].Phi, 32.9);
}

// ---- recalculation -------------------------------------------------------------------------

TEST_F(GroundPage, RecalculationFollowsTheTyping) {
  OpenExample();
  Tabs().SetTab(1);
  // φN = √(12·20) + 15 = 30.49 → "30.5" + "0".
  EXPECT_EQ(Computed(17), "30.50");
  // 計算値 of 30.5: Nq = (1+sin)/(1-sin)·e^(π tan), Nγ = (Nq-1)·tan(1.4φ).
  auto factors = [](double deg, double& ng, double& nq) {
    const double p = deg * 3.14159265358979 / 180;
    nq = (1 + std::sin(p)) / (1 - std::sin(p)) * std::exp(3.14159265358979 * std::tan(p));
    ng = (nq - 1) * std::tan(1.4 * p);
  };
  // Rounds to two decimals before printing, so the text does not depend on how printf treats a
  // value close to a half.
  auto two = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", std::round(v * 100) / 100);
    return std::string(b);
  };
  double ng = 0, nq = 0;
  // The factors follow the φ entered in the example, 30.5, and not the unrounded 30.49 of the
  // N-value formula.
  factors(30.5, ng, nq);
  EXPECT_EQ(Computed(18), two(ng));
  EXPECT_EQ(Computed(19), two(nq));

  Type(12, "30");
  EXPECT_EQ(Computed(18), "15.67");
  EXPECT_EQ(Computed(19), "18.40");
  Type(12, "40");
  EXPECT_EQ(Computed(18), "93.69");
  EXPECT_EQ(Computed(19), "64.20");
  Type(12, "45");  // capped at 40
  EXPECT_EQ(Computed(18), "93.69");
  // A negative φ takes φN with three decimals, and the factors follow.
  Type(12, "-1");
  EXPECT_EQ(Text(12), "30.500");
  factors(30.5, ng, nq);
  EXPECT_EQ(Computed(18), two(ng));
  // Zero is not negative, so it stays as typed. The formula then gives Nq = 1·e^0 = 1.
  Type(12, "0");
  EXPECT_EQ(Text(12), "0.000");
  EXPECT_EQ(Computed(19), "1.00");

  // The table: whole degrees, 114/80 from 40 on.
  P().Opt_Jb_NrNq(0).Press();
  // The table in the folder ends at 33, so the values for 45 cannot come from one of its records.
  Type(12, "45");
  EXPECT_EQ(Computed(18), "114.00");
  EXPECT_EQ(Computed(19), "80.00");
  Type(12, "32.9");
  EXPECT_EQ(Computed(18), "25.31");
  Type(13, "-1");
  EXPECT_EQ(Text(13), "25.31");  // 25.310 by the change, reformatted on leaving
  Type(13, "-1", false);
  EXPECT_EQ(Text(13), "25.31");
  Type(12, "31");  // no record: 0 and 0
  EXPECT_EQ(Computed(18), "0.00");

  // The mean N-value: 0 and below leave the label; the entered and overburden formulas
  // give 0.
  Type(11, "0");
  EXPECT_EQ(Computed(17), "30.50");
  Type(11, "-3");
  EXPECT_EQ(Computed(17), "30.50");
  Type(11, "25");
  P().cbo_gm4->SetListIndex(5);
  EXPECT_EQ(Computed(17), "0.00");
  P().cbo_gm4->SetListIndex(6);
  EXPECT_EQ(Computed(17), "0.00");
  // φN reads 0.00 under this formula, so there is nothing to take over and the negative entry
  // stays, only formatted.
  Type(12, "-1");
  EXPECT_EQ(Text(12), "-1.000");
  // A negative φ takes a new φN at once: √(20·25) + 15 = 37.36.
  P().cbo_gm4->SetListIndex(3);
  EXPECT_EQ(Computed(17), "37.40");
  EXPECT_EQ(Text(12), "37.400");

  // φs always reads the table.
  P().Opt_Jb_NrNq(1).Press();
  // The negative entry is in place before the angle is typed, so the change to 33 fills the box
  // with the new 28.00 and an appended 0.
  Type(20, "-1");
  Type(19, "33");
  EXPECT_EQ(Computed(26), "28.00");
  EXPECT_EQ(Computed(27), "26.00");
  EXPECT_EQ(Text(20), "28.000");
}

TEST_F(GroundPage, HintsByField) {
  OpenExample();
  Tabs().SetTab(1);
  P().txt_gm4(14).GotFocus();
  EXPECT_EQ(Hint(), "支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします");
  P().cmd_gm4(2).GotFocus();  // arrows keep the panel
  EXPECT_EQ(Hint(), "支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします");
  P().cmd_gm4(5).GotFocus();
  EXPECT_EQ(Hint(), "次式 φ=25+3.2*(100N/(70+pvo'))^0.5 を用いて、N値からφを算定します。");
  // A field without a hint empties the panel, unlike the arrows, which leave the previous text
  // standing.
  P().txt_gm4(11).GotFocus();
  EXPECT_EQ(Hint(), "");
  P().cbo_gm4->GotFocus();
  EXPECT_EQ(Hint(), "φの算定式を選択します。土被り圧を考慮した式は、φ=25+3.2*(100N/(70+pvo'))^0.5 ");
  P().Fra_Jb_NrNq_MouseMove();
  EXPECT_EQ(Hint(),
            "計算値の場合  Nq=(1+sinφ)/(1-sinφ)*exp(πtanφ) Nγ=(Nq-1)*tan(1.4φ)  "
            "支持力式のNq項はγ2D（Nq-1）");
}

// ---- figure and levels ---------------------------------------------------------------------

TEST_F(GroundPage, FramesAndPicturePerType) {
  mainwindow::Form1& f = OpenExample();
  // Compares all eleven frames as one string, so a failure shows the whole pattern. For frames 3
  // and 10 the expected string is 00010000001.
  auto shown = [&](std::initializer_list<int> frames) {
    std::string s;
    for (int i = 0; i <= 10; ++i) s += P().fra_gm4(i).Visible() ? '1' : '0';
    std::string want(11, '0');
    for (int i : frames) want[i] = '1';
    EXPECT_EQ(s, want);
  };
  // Set before the sub-tab opens, because the picture is chosen at that moment from the type and
  // the standard together.
  M().DesignStandard = 2;
  Tabs().SetTab(1);
  EXPECT_EQ(P().Picture(), 8);
  shown({0, 3, 5, 6, 7, 8});
  EXPECT_EQ(P().fra_gm4(6).Top(), 3360);
  EXPECT_EQ(P().fra_gm4(7).Top(), 3360);

  Tabs().SetTab(0);
  GiveType(0, 3);  // 粘性土地盤, shown when the sub-tab is opened again
  EXPECT_EQ(P().Picture(), 8);
  Tabs().SetTab(1);
  EXPECT_EQ(P().Picture(), 9);
  shown({1, 4, 5, 6, 7});
  EXPECT_EQ(P().fra_gm4(6).Top(), 4920);
  mainwindow::ProgramOptions o;
  o.inclined_plane = -1;
  pages.ApplyOptions(f, o);
  // The sub-tab is left and opened again so that the frames are laid out with the new option;
  // frame 9 then joins the others.
  Tabs().SetTab(0);
  Tabs().SetTab(1);
  shown({1, 4, 5, 6, 7, 9});
  // Lets pending layout and paint events run, so the picture shows the finished page.
  QApplication::processEvents();
  const fs::path png = fs::path(QW_BIN_DIR).parent_path() / "tests" / "PLOX_V6_ground_clay.png";
  EXPECT_TRUE(f.Widget()->grab().save(QString::fromStdString(png.string()), "PNG"));

  Tabs().SetTab(0);
  GiveType(0, 6);
  Tabs().SetTab(1);
  EXPECT_EQ(P().Picture(), 10);
  shown({3, 10});
  // Rock uses the same frame 3 as sand but only its first depth box; the second is hidden on its
  // own.
  EXPECT_FALSE(P().txt_gm4(1).Visible());
  EXPECT_TRUE(P().txt_gm4(0).Visible());
  EXPECT_EQ(P().Lbl_SijNm(1).Caption(), "岩盤面");

  Tabs().SetTab(0);
  P().opt_gm3(0).SetValue(false);
  // The second section is within the count but has no type, so asking for its figure hides the
  // frame.
  Count(2);
  P().lbl_gm3(2).SetCaption("未設定");
  P().ShowGroundFigure(2);
  EXPECT_FALSE(f.fra_tb2(1).Visible());
}

// Every type under both standards shows its schematic; each is saved for looking at.
TEST_F(GroundPage, SchematicPerTypeAndStandard) {
  OpenExample();
  struct Case {
    int type, standard, picture;
  };
  // Types 1 and 3 appear twice because their picture changes with the standard: 1 to 8 and 3 to 9.
  // The eight picture numbers all differ, so no saved file overwrites another.
  const Case cases[] = {{1, 1, 1}, {1, 2, 8}, {2, 2, 2}, {3, 1, 3},
                        {3, 2, 9}, {4, 1, 4}, {5, 2, 5}, {6, 1, 10}};
  for (const Case& c : cases) {
    M().DesignStandard = static_cast<int16_t>(c.standard);
    // Back to sub-tab 0 on each round, since the new type and standard take effect when sub-tab 1
    // is opened.
    Tabs().SetTab(0);
    GiveType(0, c.type);
    Tabs().SetTab(1);
    EXPECT_EQ(P().Picture(), c.picture) << c.type << "/" << c.standard;
    QApplication::processEvents();
    const fs::path png = fs::path(QW_BIN_DIR).parent_path() / "tests" /
                         ("PLOX_V6_ground_picture" + std::to_string(c.picture) + ".png");
    EXPECT_TRUE(P().pic_gm4->SavePng(png.string()));
  }
}

TEST_F(GroundPage, LevelLegend) {
  mainwindow::Form1& f = OpenExample();
  Count(2);
  GiveType(1, 2);
  Tabs().SetTab(2);
  // The levels count down from the wall base: -12.5 - 2.0 = -14.5 for the sand, then -14.5 - 3.0 =
  // -17.5 for the clay.
  f.View().WallBaseY = -12.5;
  Type(0, "2.0");
  Type(4, "3.0");
  EXPECT_EQ(P().Lbl_SijNm(0).Caption(), "壁体底面");
  EXPECT_EQ(P().Lbl_SijLv(0).Caption(), "-12.500");
  EXPECT_EQ(P().Lbl_SijNm(1).Caption(), "砂質土面");
  EXPECT_EQ(P().Lbl_SijLv(1).Caption(), "-14.500");
  EXPECT_EQ(P().Lbl_SijNm(2).Caption(), "粘性土面");
  EXPECT_EQ(P().Lbl_SijLv(2).Caption(), "-17.500");
  // DS2 and DN2 leave the legend alone.
  Type(0, "1.0", false);
  Type(1, "5");
  Type(5, "5");
  EXPECT_EQ(P().Lbl_SijLv(1).Caption(), "-14.500");

  Tabs().SetTab(0);
  // Without a sand layer the clay starts at the wall base: -12.5 - 3.0 = -15.5. Its text keeps
  // index 2 but is shown with marker 1, and marker 2 is hidden.
  GiveType(1, 3);
  Tabs().SetTab(2);
  EXPECT_FALSE(P().Lbl_SijNm(1).Visible());
  EXPECT_TRUE(P().Shp_Sij(1).Visible());
  EXPECT_EQ(P().Lbl_SijNm(2).Caption(), "粘性土面");
  EXPECT_EQ(P().Lbl_SijLv(2).Caption(), "-15.500");
  EXPECT_EQ(P().Lbl_SijLv(2).Top(), 600);
  EXPECT_FALSE(P().Shp_Sij(2).Visible());
}

// ---- through the window --------------------------------------------------------------------

TEST_F(GroundPage, TheExampleCommitsUnchanged) {
  mainwindow::Form1& f = OpenExample();
  Tabs().SetTab(1);
  Tabs().SetTab(0);
  // Leaving the page commits it. Formatting the values into the boxes and reading them back must
  // not alter the data, or merely looking at the page would mark the file as modified.
  f.SelectPage(0);
  f.SelectPage(1);
  EXPECT_FALSE(f.DataModified());
  // A new data set has no sections: the page keeps it so.
  f.new_->Press();
  f.SelectPage(1);
  EXPECT_EQ(P().cbo_gm3->ListIndex(), 0);
  EXPECT_FALSE(Tabs().TabEnabled(1));
  f.SelectPage(0);
  EXPECT_FALSE(f.DataModified());
}

TEST_F(GroundPage, TypedSectionsSurviveSaveAndReopen) {
  mainwindow::Form1& f = OpenExample();
  Count(2);
  GiveType(1, 1);
  Tabs().SetTab(2);
  Type(0, "1.5");
  Type(10, "1.0");
  Type(11, "12");
  Type(26, "2.5");
  // The second section is no longer the open one when the page is left, so its values can only
  // reach the model through the working copy.
  Tabs().SetTab(1);
  f.SelectPage(0);
  f.SelectPage(1);
  EXPECT_EQ(M().GroundSectionCount, 2);
  EXPECT_DOUBLE_EQ(M().GroundSections[1].Ds1, 1.5);
  EXPECT_DOUBLE_EQ(M().GroundSections[1].FishingPortDistances[0], 2.5);
  // The same name in two folders: the file holds its own name.
  const fs::path first = root / "data" / "ground.TJ3", second = root / "copy" / "ground.TJ3";
  fs::create_directories(second.parent_path());
  // The file name is queued before the button is pressed, because the save asks for it during the
  // press.
  dialogs.Expect(first.string());
  f.add_save->Press();
  f.OpenNamedFile(first.string());
  EXPECT_EQ(M().GroundSectionCount, 2);
  f.SelectPage(1);
  Tabs().SetTab(2);
  EXPECT_EQ(Text(0), "1.500");
  EXPECT_EQ(Text(11), "12.0");
  Tabs().SetTab(0);
  dialogs.Expect(second.string());
  f.add_save->Press();
  // Saving the reopened data must give the same bytes, which shows that nothing typed was lost or
  // changed by the file format.
  EXPECT_EQ(ReadBytes(first), ReadBytes(second));

  auto shot = [&](const char* name) {
    QApplication::processEvents();
    const fs::path png = fs::path(QW_BIN_DIR).parent_path() / "tests" / name;
    EXPECT_TRUE(f.Widget()->grab().save(QString::fromStdString(png.string()), "PNG"));
    std::printf("screenshot: %s\n", png.c_str());
  };
  shot("PLOX_V6_ground_sections.png");
  Tabs().SetTab(1);
  shot("PLOX_V6_ground.png");
}

}  // namespace
}  // namespace mwtest
