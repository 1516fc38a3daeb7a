// frmMatom offscreen on typed result files: which case opens, the scroll bars, the heights
// by the eccentricity check, the slip boxes, storing at a tab change, what is shown and
// hidden, and the files it reports.
#include "results/summary_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "dialogs/openers.h"
#include "model/design_model.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "results/summary_files.h"
#include "results/summary_report.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

namespace fs = std::filesystem;
using results::frmMatom;

const char* const kHsk =
    "ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n"
    "   0,   0,  26,  12,  19,   9,   5,   7,\"data.TJ3\"\r\n";

class SummaryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    plat::SetMessageService(&boxes);
    m = std::make_unique<model::DesignModel>();
    model::InitAllData(*m);
  }
  void TearDown() override {
    plat::SetMessageService(nullptr);
    dialogs::SetDialogShownHook(nullptr);
  }
  // Cases of the numbers given, n check points, the given ground sections.
  void WriteFiles(std::vector<int> cases, int points = 2, int eccentric = 0, int sections = 1) {
    FileSpec f;
    f.points = points;
    f.sections = sections;
    f.eccentric = eccentric;
    for (int c : cases) {
      CaseSpec s;
      s.number = c;
      s.variants = 2;
      s.bearing_variants = 2;
      s.ground_types.assign(sections, 2);  // sand over clay: three bearing rows
      f.cases.push_back(s);
    }
    WriteLines(dir / "VXMRES.DAT", VxmresLines(f));
    test_support::WriteBytes(dir / "VXMHSK.DAT", plat::ToCp932(kHsk).value());
  }
  std::unique_ptr<frmMatom> Open() {
    auto w = std::make_unique<frmMatom>(*m, dir.path());
    w->Load();
    return w;
  }
  static void Type(plat::qt::TextBox& box, const std::string& text) {
    box.GotFocus();
    box.SetText(text);
    box.LostFocus();
  }
  test_support::ScratchFolder dir{"qw_summary_window"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(SummaryWindow, OpensOnTheFirstCaseWithResults) {
  WriteFiles({5, 6});
  auto w = Open();
  ASSERT_TRUE(w->Readable());
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(w->Caption(), "検討結果のまとめ");
  EXPECT_EQ(w->STabA->Tab(), 5);
  EXPECT_EQ(w->STabA->TabCaption(5), "HWL地震時");
  EXPECT_EQ(w->STabA->TabCaption(4), "HWL常 時");
  EXPECT_EQ(w->STabA->TabCaption(8), "任意A常時");
  EXPECT_EQ(w->STabA->TabRowOf(8), 1);
  EXPECT_EQ(w->STabB->Tab(), 0);
  EXPECT_EQ(w->STabB->TabCaption(0), "A断面");
  EXPECT_EQ(w->State().CurCase, 5);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(w->STabA->TabEnabled(c), c == 5 || c == 6) << c;
  EXPECT_FALSE(w->STabB->TabEnabled(1));
  EXPECT_EQ(w->LblKK(0).Caption(), "a点(+0.000m)");
  EXPECT_EQ(w->LblLKL(0).Caption(), "1.500");
  EXPECT_EQ(w->LblLKSign(0).Caption(), ">");
  EXPECT_EQ(w->LblLKR(0).Caption(), "1.200");
  EXPECT_EQ(w->TxtC(0).Text(), "壁 体 底 面");
  EXPECT_EQ(w->TxtC(1).Text(), " (-8.000m)");
}

// Keys typed at the focused control: Esc presses キャンセル, which keeps nothing; Enter on
// the decimals dialog presses its default button 終了 with the digits chosen.
TEST_F(SummaryWindow, EscPressesCancelAndEnterEndsTheDecimalsDialog) {
  auto show = [](plat::qt::Form& f) {
    f.Show();
    QApplication::setActiveWindow(f.Widget());
  };
  WriteFiles({0});
  auto w = Open();
  ASSERT_TRUE(w->Readable());
  show(*w);
  w->TxtLLL(1).SetFocus();
  QTest::keyClicks(w->TxtLLL(1).Widget(), "1.25");
  QTest::keyClick(w->TxtLLL(1).Widget(), Qt::Key_Escape);
  EXPECT_FALSE(w->Loaded());
  EXPECT_FALSE(fs::exists(dir / "VXMMTM.DAT"));

  results::FrmFiguresDialog d;
  d.Load();
  show(d);
  EXPECT_TRUE(d.CmdOK->Default());
  d.Opt(1).Press();
  d.Opt(1).SetFocus();
  QTest::keyClick(d.Opt(1).Widget(), Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(d.Decimals(), 1);
  d.Unload();
}

TEST_F(SummaryWindow, ScrollBarsByPointCountMoveTogether) {
  struct Case {
    int points;
    bool shown;
    int max;
  };
  for (const Case& c : {Case{4, false, 0}, Case{5, true, 2}, Case{15, true, 12}}) {
    WriteFiles({0}, c.points);
    auto w = Open();
    EXPECT_EQ(w->VsbK->Visible(), c.shown) << c.points;
    EXPECT_EQ(w->VsbTe->Visible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(w->VsbK->Max(), c.max);
      EXPECT_EQ(w->VsbT->Max(), c.max);
      EXPECT_EQ(w->VsbTe->Max(), c.max);
    }
    if (c.points != 15) continue;
    w->VsbT->SetValue(3);
    EXPECT_EQ(w->VsbK->Value(), 3);
    EXPECT_EQ(w->VsbTe->Value(), 3);
    EXPECT_EQ(w->LblKK(0).Caption(), "d点(-6.000m)");  // the fourth point at -2 x 3
    EXPECT_EQ(w->LblKTe(0).Caption(), "d点(-6.000m)");
    w->VsbTe->SetValue(12);
    EXPECT_EQ(w->LblKT(0).Caption(), "m点(-24.000m)");
    EXPECT_EQ(w->LblKK(2).Caption(), "o点(-28.000m)");
    EXPECT_EQ(w->LblKK(3).Caption(), "");
    EXPECT_EQ(w->LblLKL(3).Caption(), "");
  }
}

TEST_F(SummaryWindow, HeightsByTheEccentricityCheck) {
  for (int ecc : {0, 1}) {
    WriteFiles({0}, 2, ecc);
    auto w = Open();
    const int g = w->TabRowGrowth();
    EXPECT_EQ(w->Height(), (ecc ? 10605 : 9330) + g);
    EXPECT_EQ(w->CmdMake->Top(), (ecc ? 9600 : 8325) + g);
    EXPECT_EQ(w->CmdCancel->Top(), (ecc ? 9600 : 8325) + g);
    EXPECT_EQ(w->Frame1->Visible(), ecc == 1);
    EXPECT_EQ(w->STabA->Height(), (ecc ? 9315 : 8040) + g);
    EXPECT_EQ(w->STabB->Height(), ecc ? 8295 : 7020);
    EXPECT_EQ(w->Frame2->Top() - w->FraMtm->Top(), ecc ? 4140 : 2940);
  }
}

// The eccentricity row's caption reads in whole words, one a line, each inside its label and
// the label inside its column's rules (1080 and 1800), as Qt draws it.
TEST_F(SummaryWindow, TheEccentricityCaptionReadsInWholeWords) {
  WriteFiles({0}, 2, 1);
  auto w = Open();
  QLabel* caption = nullptr;
  for (QLabel* l : w->Frame1->Widget()->findChildren<QLabel*>())
    if (l->text().contains(QStringLiteral("偏心量"))) caption = l;
  ASSERT_NE(caption, nullptr);
  const QStringList lines = caption->text().split(QLatin1Char('\n'));
  EXPECT_EQ(lines, (QStringList{QStringLiteral("転  倒"), QStringLiteral("偏心量e"),
                                QStringLiteral("による")}));
  const QFontMetricsF fm(caption->font());
  for (const QString& line : lines)
    EXPECT_LE(fm.horizontalAdvance(line), caption->contentsRect().width()) << line.toStdString();
  EXPECT_LE(lines.size() * fm.lineSpacing(), caption->contentsRect().height());
  EXPECT_GT(caption->x(), (1080 + 15) / 15 - 1);
  EXPECT_LE(caption->x() + caption->width(), 1800 / 15);
}

TEST_F(SummaryWindow, SlipBoxesAreCheckedWhenLeft) {
  WriteFiles({0});
  auto w = Open();
  const std::pair<const char*, const char*> typed[] = {{"1.25", "1.250"},
                                                       {"-0.5", "0.000"},
                                                       {"100", "0.000"},
                                                       {"99.999", "99.999"},
                                                       {"abc", "0.000"}};
  for (auto [in, out] : typed) {
    Type(w->TxtLLL(1), in);
    EXPECT_EQ(w->TxtLLL(1).Text(), out) << in;
  }
  Type(w->TxtLLL(1), "1.3");
  Type(w->TxtLLR(1), "1.2");
  EXPECT_EQ(w->LblLLSign(1).Caption(), ">");
  Type(w->TxtLLR(1), "1.300");
  EXPECT_EQ(w->LblLLSign(1).Caption(), "=");
  Type(w->TxtRLR(2), "1.5");
  EXPECT_EQ(w->LblRLSign(2).Caption(), "<");
  EXPECT_EQ(w->TxtLLL(0).MaxLength(), 6);
  EXPECT_EQ(w->TxtC(6).MaxLength(), 14);
  EXPECT_EQ(w->TxtC(7).MaxLength(), 10);
}

TEST_F(SummaryWindow, TabChangeStoresCancelLosesMakeSaves) {
  WriteFiles({0}, 2, 0, 2);
  {
    auto w = Open();
    Type(w->TxtLLL(1), "1.25");
    w->TxtC(7).SetText("直線");
    w->STabB->PressTab(1);
    EXPECT_EQ(w->TxtLLL(1).Text(), "0.000");
    w->STabB->PressTab(0);
    EXPECT_EQ(w->TxtLLL(1).Text(), "1.250");
    EXPECT_EQ(w->TxtC(7).Text(), "直線");
    Type(w->TxtLLL(2), "2");
    w->CmdCancel->Press();
    EXPECT_FALSE(fs::exists(dir / "VXMMTM.DAT"));
  }
  {
    auto w = Open();
    EXPECT_EQ(w->TxtLLL(1).Text(), "0.000");
    Type(w->TxtLLL(1), "1.25");
    Type(w->TxtRLR(0), "1.1");
    dialogs::SetDialogShownHook([](plat::qt::Form& f) {
      auto& d = dynamic_cast<results::FrmFiguresDialog&>(f);
      d.Opt(1).Press();
      d.CmdOK->Press();
    });
    w->CmdMake->Press();
    EXPECT_EQ(w->State().ReportDecimals, 1);
    EXPECT_FALSE(w->Loaded());
    EXPECT_EQ(test_support::ReadLines(dir / "VXMMTM.DAT").size(), 416u);
    // No PDT_NO.DAT in the model: the page number 0 of a new model.
    EXPECT_TRUE(fs::exists(dir / results::SummaryPageName(*m)));
    EXPECT_TRUE(fs::exists(dir / "結果のまとめ.CSV"));
  }
  auto w = Open();
  EXPECT_EQ(w->TxtLLL(1).Text(), "1.250");
  EXPECT_EQ(w->TxtRLR(0).Text(), "1.100");
  EXPECT_EQ(w->LblRLSign(0).Caption(), "<");
}

// The file 帳票作成 writes holds something typed only when the user typed it: a slip factor
// or a caption of any case and ground section. The straight-line slip factor that VXMSBL.DAT
// gives, the captions the results give and a box typed back to what it showed are not.
TEST_F(SummaryWindow, TheSavedFileHoldsTypedValuesOnlyWhenSomethingWasTyped) {
  struct Case {
    const char* what;
    bool sliding_file;  // VXMSBL.DAT beside the results
    std::function<void(frmMatom&)> type;
    bool typed;
  };
  const Case cases[] = {
      {"nothing typed", false, [](frmMatom&) {}, false},
      {"nothing typed, the straight-line slip from its file", true, [](frmMatom&) {}, false},
      {"a circular slip's Fmin", false, [](frmMatom& w) { Type(w.TxtLLL(1), "1.25"); }, true},
      {"an allowable with the surcharge, in section B", false,
       [](frmMatom& w) {
         w.STabB->PressTab(1);
         Type(w.TxtRLR(2), "1.1");
       },
       true},
      {"the straight-line slip typed where no file gives it", false,
       [](frmMatom& w) { Type(w.TxtLLL(0), "1.3"); }, true},
      {"a slip row's caption", false, [](frmMatom& w) { w.TxtC(7).SetText("直線"); }, true},
      {"a bearing row's caption", false, [](frmMatom& w) { w.TxtC(0).SetText("底面"); }, true},
      {"a box typed back to what it showed", false,
       [](frmMatom& w) {
         Type(w.TxtLLL(1), "1.25");
         Type(w.TxtLLL(1), "0");
         const std::string caption = w.TxtC(0).Text();
         w.TxtC(0).SetText("底面");
         w.TxtC(0).SetText(caption);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir / "VXMMTM.DAT");
    fs::remove(dir / "VXMSBL.DAT");
    WriteFiles({0}, 2, 0, 2);
    if (c.sliding_file) WriteLines(dir / "VXMSBL.DAT", {"0,0", "1.234,1.2"});
    EXPECT_FALSE(results::SummaryUserValuesTyped(dir.path())) << "before any 帳票作成";
    auto w = Open();
    ASSERT_TRUE(w->Readable());
    if (c.sliding_file) {
      ASSERT_EQ(w->TxtLLL(0).Text(), "1.234");
    }
    c.type(*w);
    dialogs::SetDialogShownHook([](plat::qt::Form& f) {
      dynamic_cast<results::FrmFiguresDialog&>(f).CmdOK->Press();
    });
    w->CmdMake->Press();
    dialogs::SetDialogShownHook(nullptr);
    ASSERT_TRUE(fs::exists(dir / "VXMMTM.DAT"));
    EXPECT_EQ(results::SummaryUserValuesTyped(dir.path()), c.typed);
    // The window cannot show the file without the results: nothing of it to lose.
    fs::remove(dir / "VXMRES.DAT");
    EXPECT_FALSE(results::SummaryUserValuesTyped(dir.path()));
  }
  // Nor a damaged file of its own, which it leaves out.
  WriteFiles({0}, 2, 0, 2);
  WriteLines(dir / "VXMMTM.DAT", {"0,A断面", "x"});
  EXPECT_FALSE(results::SummaryUserValuesTyped(dir.path()));
}

TEST_F(SummaryWindow, WhatIsShownAndHidden) {
  WriteFiles({0}, 2, 0, 1);
  auto w = Open();
  results::SummaryCaseRecord& r = w->State().At(0, 0);
  // Three rows first: every caption box and row caption shown.
  EXPECT_TRUE(w->TxtC(4).Visible());
  EXPECT_EQ(w->LblLSL(1).Caption(), "250.000");
  EXPECT_EQ(w->LblRSL(1).Caption(), "251.000");
  EXPECT_EQ(w->LblLSL(8).Caption(), "b=8.000");
  EXPECT_EQ(w->LblL(6).Caption(), "p =");
  // Wall bottom alone with qa 0: no allowable group; rows 1 and 2 gone.
  r.BearingRowCount = 1;
  r.BearingQa[0][0] = 0;
  w->RefreshSummaryView();
  EXPECT_FALSE(w->LblLSR(0).Visible());
  EXPECT_FALSE(w->LblL(3).Visible());
  EXPECT_TRUE(w->LblR(3).Visible());  // column 1 has its toe pressure
  EXPECT_EQ(w->LblLSL(4).Caption(), "150.000");
  EXPECT_FALSE(w->TxtC(2).Visible());
  EXPECT_FALSE(w->LblL(6).Visible());
  EXPECT_EQ(w->LblLSL(1).Caption(), "");
  EXPECT_EQ(w->LblLSR(2).Caption(), "");
  // Two rows in the qg form.
  r.BearingRowCount = 2;
  r.BearingQgFlag = 1;
  w->RefreshSummaryView();
  EXPECT_EQ(w->LblL(6).Caption(), "qg=");
  EXPECT_EQ(w->LblR(6).Caption(), "qg=");
  EXPECT_EQ(w->LblLSL(1).Top(), 840);  // on its row's line, beside "qg="
  EXPECT_FALSE(w->LblLSL(5).Visible());
  EXPECT_FALSE(w->LblLSL(8).Visible());
  EXPECT_TRUE(w->LblLSR(1).Visible());
  // No eccentric inclined load: no values, captions or caption box.
  EXPECT_FALSE(w->TxtC(6).Visible());
  EXPECT_FALSE(w->LblL(18).Visible());
  EXPECT_EQ(w->LblLSL(3).Caption(), "");
  r.EccLoadOn = {1, 0};
  r.EccLoadF = {1.35, 0};
  r.EccLoadFa = {1.2, 0};
  w->RefreshSummaryView();
  EXPECT_TRUE(w->TxtC(6).Visible());
  EXPECT_EQ(w->LblLSL(3).Caption(), "1.350");
  EXPECT_EQ(w->LblLSSign(3).Caption(), ">");
  EXPECT_FALSE(w->LblR(18).Visible());
  // Nothing with the surcharge: the right-hand slip boxes and the column-1 cells go.
  r.CaseNo[1] = -1;
  r.PointColumnOn[0][1] = 0;
  r.BearingColumnOn[1] = 0;
  w->RefreshSummaryView();
  EXPECT_FALSE(w->TxtRLL(0).Visible());
  EXPECT_FALSE(w->LblR(20).Visible());
  EXPECT_TRUE(w->TxtLLL(0).Visible());
  EXPECT_EQ(w->LblRKL(0).Caption(), "");
  EXPECT_EQ(w->LblRSL(0).Caption(), "");
  EXPECT_FALSE(w->LblR(0).Visible());
  // Road/river overturning by d in the window.
  m->ActionPointLimitChoice[0] = 0;
  w->State().StandardCode = 2;
  w->State().TurnCheckKind = 1;
  w->RefreshSummaryView();
  EXPECT_EQ(w->LblLTL(0).Caption(), "d=2.000");
  EXPECT_EQ(w->LblLTR(0).Caption(), "B/2=1.200");
}

// A bearing row's width text stands a blank clear of the unit's raised "2" before it, as
// the pages write "kN/m2 b=…", and ends a blank clear of the column's rule (the widest,
// "b=99.999"). The two reactions of a row stand one above the other, their lines apart,
// clear of the rule above and of the qa line below, in every row. Measured in each label's
// own font, as Qt draws it.
TEST_F(SummaryWindow, TheWidthTextStandsABlankClearOfTheUnit) {
  WriteFiles({0}, 2, 0, 1);
  auto w = Open();
  w->Show();
  QApplication::processEvents();
  struct Side {
    const char* name;
    plat::qt::ControlArray<plat::qt::Label>& captions;
    plat::qt::ControlArray<plat::qt::Label>& values;
    int rule;  // twips: the column's right-hand rule
  } sides[] = {{"column 0", w->LblL, w->LblLSL, 3390 + 2820},
               {"column 1", w->LblR, w->LblRSL, 3390 + 2 * 2820}};
  auto text_left = [](QLabel* l, const QString& t) {
    const QRect r = l->contentsRect();
    const int free =
        r.width() - static_cast<int>(std::ceil(QFontMetricsF(l->font()).horizontalAdvance(t)));
    const Qt::Alignment a = l->alignment() & Qt::AlignHorizontal_Mask;
    return l->x() + r.x() + (a & Qt::AlignRight ? free : a & Qt::AlignHCenter ? free / 2 : 0);
  };
  for (const Side& s : sides)
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << s.name << ", row " << i);
      auto* two = static_cast<QLabel*>(s.captions(6 * i + 2).Widget());
      auto* width = static_cast<QLabel*>(s.values(i + 7).Widget());
      ASSERT_EQ(two->text(), "2");
      ASSERT_EQ(width->parentWidget(), two->parentWidget());
      ASSERT_TRUE(width->isVisible());
      const QString widest = QStringLiteral("b=99.999");
      const QFontMetricsF fm(width->font());
      const double two_end =
          text_left(two, "2") + QFontMetricsF(two->font()).horizontalAdvance("2");
      const double b_start = text_left(width, widest);
      EXPECT_GE(b_start - two_end, fm.horizontalAdvance(' '))
          << "\"2\" ends at " << two_end << " px, \"b=\" starts at " << b_start;
      EXPECT_LE(b_start + fm.horizontalAdvance(widest) + fm.horizontalAdvance(' '), s.rule / 15.0);
      // The line boxes of the two reactions and of the qa line, top to bottom.
      auto* p1 = static_cast<QLabel*>(s.values(i).Widget());
      auto* p2 = static_cast<QLabel*>(s.values(i + 4).Widget());
      auto* qa = static_cast<QLabel*>(s.captions(6 * i + 3).Widget());
      ASSERT_TRUE(p1->isVisible() && p2->isVisible());
      auto box = [](QLabel* l) {
        const double h = QFontMetricsF(l->font()).height();
        const double top = l->y() + (l->height() - h) / 2;  // centred in the label
        return std::pair<double, double>{top, top + h};
      };
      const double rule_above = (i == 0 ? 60 + 15 : 720 + 660 * (i - 1) + 15) / 15.0;
      EXPECT_GE(box(p1).first, rule_above);
      EXPECT_LE(box(p1).second, box(p2).first) << p1->text().toStdString() << " over "
                                               << p2->text().toStdString();
      EXPECT_LE(box(p2).second, box(qa).first + 0.5);
    }
}

// VXMHSK.DAT's row of case 0 without the surcharge on the wall: the lblock1 reaction, its
// resultant x = 11.250 / 2 + 9.801 = 15.426 behind the heel of B = 11.250; with it, e = 0.5
// inside the base.
TEST_F(SummaryWindow, AResultantBehindTheHeelIsMarkedBesideItsVerdicts) {
  WriteFiles({0}, 2, 0, 1);
  test_support::WriteBytes(
      dir / "VXMHSK.DAT",
      plat::ToCp932(std::string(kHsk) +
                    "0,0,2,530.122,552.517,11.250,11.250,5.6250,-9.801,47.122,47.122,1.000,0.000,"
                    "0.000,0.000,45.000,1.015,48.418,598.888,11.250,2,544.703,553.153\r\n"
                    "0,1,2,530.122,552.517,11.250,11.250,5.6250,0.500,47.122,47.122,1.000,0.000,"
                    "0.000,0.000,45.000,1.015,48.418,598.888,11.250,0,544.703,553.153\r\n")
          .value());
  auto w = Open();
  ASSERT_TRUE(w->Readable());
  results::SummaryCaseRecord& r = w->State().At(0, 0);
  ASSERT_EQ(r.BearingRowCount, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(w->LblLHeel(i).Visible()) << i;
    EXPECT_EQ(w->LblLHeel(i).Caption(), "※");
    EXPECT_FALSE(w->LblRHeel(i).Visible()) << i;
  }
  EXPECT_TRUE(w->LblHeelNote->Visible());
  EXPECT_EQ(w->LblHeelNote->Caption(),
            "※ 偏心位置が底面幅より後：反力は等分布、値を確認して下さい。");
  // Mark and note read whole in this platform's face.
  for (plat::qt::Label* l : {&w->LblLHeel(0), w->LblHeelNote.get()})
    EXPECT_LE(l->Widget()->sizeHint().width(), l->Widget()->width()) << l->Caption();
  // The eccentric inclined load rests on the same reaction.
  EXPECT_FALSE(w->LblLHeel(3).Visible());
  r.EccLoadOn = {1, 1};
  w->RefreshSummaryView();
  EXPECT_TRUE(w->LblLHeel(3).Visible());
  EXPECT_FALSE(w->LblRHeel(3).Visible());
  // A reaction not formed shows ---- and needs no mark.
  r.BearingP1[0][0] = 0;
  w->RefreshSummaryView();
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(w->LblLHeel(i).Visible()) << i;
  EXPECT_FALSE(w->LblHeelNote->Visible());
}

TEST_F(SummaryWindow, MissingOrDamagedFilesKeepItClosed) {
  auto w = Open();
  EXPECT_FALSE(w->Readable());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "計算結果ファイル [VXMRES.DAT] が開けません!");
  EXPECT_EQ(boxes.Shown()[0].title, "Error");
  EXPECT_EQ(boxes.Shown()[0].icon, plat::Icon::Critical);
  boxes.Reset();
  WriteFiles({0});
  test_support::WriteBytes(dir / "VXMRES.DAT", "   2,   1,   0\r\n  99\r\n");
  w = Open();
  EXPECT_FALSE(w->Readable());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("[VXMRES.DAT]"), std::string::npos);
  boxes.Reset();
  WriteFiles({0});
  fs::remove(dir / "VXMHSK.DAT");
  w = Open();
  EXPECT_FALSE(w->Readable());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "偏心傾斜荷重データファイル [VXMHSK.DAT] が開けません!");
  // An unwritable VXMMTM.DAT: reported, the window stays open with the values.
  boxes.Reset();
  WriteFiles({0});
  w = Open();
  ASSERT_TRUE(w->Readable());
  fs::create_directories(dir / "VXMMTM.DAT" / "held");
  Type(w->TxtLLL(1), "1.25");
  w->CmdMake->Press();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "VXMMTM.DAT が作成できません。");
  EXPECT_TRUE(w->Loaded());
  EXPECT_EQ(w->TxtLLL(1).Text(), "1.250");
}

// The example run's file with an eccentricity code of 1E+10: the box of a damaged file
// naming line 23, as in the results window, and no summary of it.
TEST_F(SummaryWindow, AnEccentricityCodeBeyondSixteenBitsIsDamage) {
  WriteFiles({0});
  fs::copy_file(
      fs::path(QW_TEST_DATA) / ".." / "fuzz" / "result_file" / "eccentricity-code-1e10.DAT",
      dir / "VXMRES.DAT", fs::copy_options::overwrite_existing);
  auto w = Open();
  EXPECT_FALSE(w->Readable());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_NE(boxes.Shown()[0].text.find("[VXMRES.DAT]  23 行目"), std::string::npos);
}

TEST_F(SummaryWindow, DecimalsDialog) {
  struct Case {
    int press;  // 0: none
    bool close_box;
    int decimals;
  };
  for (const Case& c : {Case{0, false, 3}, Case{1, false, 1}, Case{2, false, 2}, Case{3, false, 3},
                        Case{1, true, 3}}) {
    results::FrmFiguresDialog d;
    d.Load();
    EXPECT_EQ(d.Caption(), "小数点以下桁数");
    EXPECT_EQ(d.Opt(1).Caption(), "小数点以下を1桁に設定");
    EXPECT_EQ(d.Opt(2).Caption(), "小数点以下を２桁に設定");
    EXPECT_EQ(d.Opt(3).Caption(), "小数点以下を３桁に設定");
    EXPECT_EQ(d.CmdOK->Caption(), "終了");
    EXPECT_TRUE(d.Opt(3).Value());
    dialogs::SetDialogShownHook([&](plat::qt::Form&) {
      if (c.press) d.Opt(c.press).Press();
      if (!c.close_box) d.CmdOK->Press();
    });
    dialogs::ShowDialog(d, nullptr);
    EXPECT_EQ(d.Decimals(), c.decimals) << c.press << c.close_box;
  }
}

}  // namespace
}  // namespace results_test
