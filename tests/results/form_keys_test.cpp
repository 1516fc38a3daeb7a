// Enter and Esc typed at the focused control of the results' windows: Enter presses the
// default button (終了 of the decimals dialog and of the results window), Esc the summary
// window's キャンセル.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform_qt/services.h"
#include "results/result_window.h"
#include "results/summary_window.h"
#include "test_support/files.h"
#include "test_support/scratch.h"
#include "vxmres_fixture.h"

namespace results_test {
namespace {

namespace fs = std::filesystem;

// Key sends its event to QApplication::focusWidget(), which is null while no widget of the program
// has the focus, so the form is activated and the pending events are run before a test types.
void ShowActive(plat::qt::Form& f) {
  f.Show();
  QApplication::setActiveWindow(f.Widget());
  QApplication::processEvents();
}

// The event goes to the widget that holds the focus after SetFocus, so the key has to find its way
// from there to the form's button, as it would from the keyboard.
void Key(plat::qt::Control& at, Qt::Key key) {
  at.SetFocus();
  QTest::keyClick(QApplication::focusWidget(), key);
}

class FormKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::qt::EnsureApplication());
    plat::SetMessageService(&boxes);
    m = std::make_unique<model::DesignModel>();
    model::InitAllData(*m);
    FileSpec f;
    CaseSpec c;
    c.number = 0;
    c.ground_types = {2};
    f.cases = {c};
    WriteLines(dir / "VXMRES.DAT", VxmresLines(f));
    test_support::WriteBytes(
        dir / "VXMHSK.DAT",
        plat::ToCp932("ptno,tpj,jcalsw,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,"
                      "2b'\r\n   0,   0,  26,  12,  19,   9,   5,   7,\"data.TJ3\"\r\n")
            .value());
  }
  // The service was given a pointer to boxes, which dies with the fixture, so it is taken back
  // here. A box shown during a test fails that test.
  void TearDown() override {
    plat::SetMessageService(nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
  }
  test_support::ScratchFolder dir{"qw_form_keys"};
  plat::ScriptedMessageService boxes;
  std::unique_ptr<model::DesignModel> m;
};

TEST_F(FormKeys, EnterOnTheDecimalsDialogPressesItsEndButtonWithTheChosenDigits) {
  results::FrmFiguresDialog d;
  d.Load();
  ShowActive(d);
  EXPECT_TRUE(d.CmdOK->Default());
  d.Opt(1).Press();
  // The focus is on the option and not on the button, so Enter can close the dialog only through
  // the default button.
  Key(d.Opt(1), Qt::Key_Return);
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(d.Decimals(), 1);
  d.Unload();
}

TEST_F(FormKeys, EnterOnTheResultsWindowPressesItsEndButton) {
  results::frmDispResult w(*m, dir.path());
  w.Load();
  ShowActive(w);
  ASSERT_TRUE(w.Loaded());
  Key(*w.grd1, Qt::Key_Enter);  // the keypad's Enter, on the grid
  EXPECT_FALSE(w.Loaded());
}

TEST_F(FormKeys, EscOnTheSummaryWindowPressesItsCancelButtonAndKeepsNothing) {
  results::frmMatom w(*m, dir.path());
  w.Load();
  ASSERT_TRUE(w.Readable());
  ShowActive(w);
  w.TxtLLL(1).SetFocus();
  // Gives the window an unsaved edit, so the absent VXMMTM.DAT shows that Esc left without writing
  // it.
  QTest::keyClicks(w.TxtLLL(1).Widget(), "1.25");
  Key(w.TxtLLL(1), Qt::Key_Escape);
  EXPECT_FALSE(w.Loaded());
  EXPECT_FALSE(fs::exists(dir / "VXMMTM.DAT"));
}

}  // namespace
}  // namespace results_test
