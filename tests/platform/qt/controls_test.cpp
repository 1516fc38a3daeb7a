// The controls raise the system's events synchronously, for code and for the user alike,
// and keep their geometry in twips.
#include "platform_qt/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "platform/cp932.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"
#include "platform_qt/services.h"

using namespace plat::qt;

namespace {

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureApplication());
    form = std::make_unique<Form>("frmTest");
    form->Resize(9000, 6000);
    form->Show();
    QApplication::setActiveWindow(form->Widget());
    QApplication::processEvents();
  }
  std::unique_ptr<Form> form;
};

TEST_F(Controls, GeometryReadsBackInTwipsAndPlacesWholePixels) {
  TextBox t(*form, "txt_a");
  t.Move(1001, 300, 1500, 375);
  EXPECT_EQ(t.Left(), 1001);
  EXPECT_EQ(t.Width(), 1500);
  EXPECT_EQ(t.Widget()->x(), 67);  // 1001 / 15 rounded
  EXPECT_EQ(t.Widget()->width(), 100);
  EXPECT_EQ(t.FullName(), "txt_a");
  Label l(*form, "lbl_gm", 4);
  EXPECT_EQ(l.FullName(), "lbl_gm(4)");
}

TEST_F(Controls, TextAndCaptionRaiseChangeFromCodeAndTyping) {
  TextBox t(*form, "txt_gm1", 3);
  Label l(*form, "lbl_x");
  int text_changes = 0, label_changes = 0;
  std::string seen;
  t.Change = [&] {
    ++text_changes;
    seen = t.Text();
  };
  l.Change = [&] { ++label_changes; };

  t.SetText("12.5");
  EXPECT_EQ(text_changes, 1);
  EXPECT_EQ(seen, "12.5");  // the handler already sees the new text
  t.SetText("12.5");        // the same text: no change
  EXPECT_EQ(text_changes, 1);

  l.SetCaption("土圧");
  l.SetCaption("土圧");
  EXPECT_EQ(label_changes, 1);

  t.SetText("");
  text_changes = 0;
  t.SetFocus();
  QTest::keyClicks(t.Widget(), "3.0");
  EXPECT_EQ(t.Text(), "3.0");
  EXPECT_EQ(text_changes, 3);
}

TEST_F(Controls, MaxLengthCountsCp932Bytes) {
  TextBox t(*form, "txt_name");
  t.SetMaxLength(4);
  t.SetText("土圧係");  // 6 bytes: cut to what fits
  EXPECT_EQ(t.Text(), "土圧");
  t.SetText("ab土");
  EXPECT_EQ(plat::Cp932Length(t.Text()), 4);
}

TEST_F(Controls, KeyPressCanSwallowTheKey) {
  TextBox t(*form, "txt_k");
  t.KeyPress = [](int& k) {
    if (k == 'x') k = 0;
  };
  t.SetFocus();
  QTest::keyClicks(t.Widget(), "axb");
  EXPECT_EQ(t.Text(), "ab");
}

TEST_F(Controls, OptionButtonsOfOneContainerExcludeEachOther) {
  Frame fra(*form, "fra_gm1", 0);
  fra.Move(0, 0, 4000, 2000);
  ControlArray<OptionButton> opt("opt_gm1");
  std::vector<int> clicks;
  for (int i = 0; i < 3; ++i) {
    opt.Load(i, fra).Move(100, 300 + 300 * i, 1500, 255);
    opt(i).Click = [&clicks, i] { clicks.push_back(i); };
  }
  opt(1).SetValue(true);
  EXPECT_EQ(clicks, std::vector<int>({1}));
  opt(1).SetValue(true);  // already selected: no second Click
  EXPECT_EQ(clicks.size(), 1u);
  opt(2).Press();
  EXPECT_FALSE(opt(1).Value());
  EXPECT_TRUE(opt(2).Value());
  opt(2).Press();  // a click on the selected button is still a Click
  EXPECT_EQ(clicks, std::vector<int>({1, 2, 2}));
  // Clearing and setting again runs the handler even for the selected button.
  opt(2).SetValue(false);
  EXPECT_FALSE(opt(2).Value());
  opt(2).SetValue(true);
  EXPECT_EQ(clicks.back(), 2);
  EXPECT_EQ(clicks.size(), 4u);
  EXPECT_THROW(opt(7), std::out_of_range);
}

TEST_F(Controls, OptionsOfAFrameInsideTheContainerAreAGroupOfTheirOwn) {
  Frame fra(*form, "fra_tb9");
  fra.Move(0, 0, 4000, 3000);
  ControlArray<OptionButton> outer("Opt_TuKt1");
  for (int i = 0; i < 2; ++i) outer.Load(i, fra).Move(100 + 1500 * i, 300, 1400, 255);
  Frame inner(fra, "Fra_TblTuKnt");
  inner.Move(100, 900, 3000, 900);
  ControlArray<OptionButton> nested("Opt_TblTuKnt");
  for (int i = 0; i < 2; ++i) nested.Load(i, inner).Move(100 + 1400 * i, 300, 1300, 255);
  outer(0).SetValue(true);
  nested(1).SetValue(true);
  outer(0).Press();  // the selected one clicked again stays selected
  EXPECT_TRUE(outer(0).Value());
  EXPECT_TRUE(nested(1).Value());
  outer(1).Press();
  EXPECT_FALSE(outer(0).Value());
  EXPECT_TRUE(nested(1).Value());
  nested(0).Press();
  EXPECT_TRUE(outer(1).Value());
  EXPECT_FALSE(nested(1).Value());
  nested(0).SetValue(false);
  EXPECT_FALSE(nested(0).Value());
  EXPECT_TRUE(outer(1).Value());
}

TEST_F(Controls, CheckComboListAndScrollRaiseClickAndChange) {
  CheckBox chk(*form, "Chk_KT3");
  ComboBox cbo(*form, "cbo_a");
  ListBox lst(*form, "lst_a");
  ScrollBar hsb(*form, "hsb_gm");
  int c_chk = 0, c_cbo = 0, c_lst = 0, c_hsb = 0;
  chk.Click = [&] { ++c_chk; };
  cbo.Click = [&] { ++c_cbo; };
  lst.Click = [&] { ++c_lst; };
  hsb.Change = [&] { ++c_hsb; };

  chk.SetValue(1);
  chk.SetValue(1);
  chk.Press();
  EXPECT_EQ(c_chk, 2);
  EXPECT_EQ(chk.Value(), 0);

  cbo.AddItem("L.W.L.");
  cbo.AddItem("H.W.L.");
  EXPECT_EQ(c_cbo, 0);  // filling raises nothing
  EXPECT_EQ(cbo.ListIndex(), -1);
  cbo.SetListIndex(1);
  EXPECT_EQ(c_cbo, 1);
  EXPECT_EQ(cbo.Text(), "H.W.L.");

  lst.AddItem("A");
  lst.AddItem("B");
  lst.SetListIndex(0);
  EXPECT_EQ(c_lst, 1);

  hsb.SetMin(-100);
  hsb.SetMax(100);
  hsb.SetValue(0);
  hsb.SetValue(5);
  hsb.SetValue(500);  // clamped
  EXPECT_EQ(hsb.Value(), 100);
  EXPECT_EQ(c_hsb, 2);
}

TEST_F(Controls, TabStripRaisesClickWithThePreviousTab) {
  TabStrip tab(*form, "tab_gm", 5);
  tab.Move(0, 0, 6000, 4000);
  tab.SetTabs({"検討点", "土圧作用点", "背面土条件"});
  Frame f(tab.Page(1), "fra_tb5", 1);
  std::vector<int> prev;
  tab.Click = [&](int p) { prev.push_back(p); };
  tab.SetTab(2);
  tab.SetTab(2);
  tab.SetTab(1);
  EXPECT_EQ(prev, std::vector<int>({0, 2}));
  EXPECT_EQ(tab.Tab(), 1);
  EXPECT_TRUE(f.Widget()->isVisibleTo(tab.Widget()));
  tab.SetTab(0);
  EXPECT_FALSE(f.Widget()->isVisibleTo(tab.Widget()));
}

// Tabs in rows: 16 tabs in two rows of eight keep the one-row contract (Click with the
// previous tab, pages shown by the selected tab) and a disabled tab refuses a click.
TEST_F(Controls, TabStripInRowsKeepsItsContract) {
  TabStrip tab(*form, "SSTab1");
  tab.Move(0, 0, 10815, 6315);
  std::vector<std::string> captions;
  for (int i = 0; i < 16; ++i) captions.push_back("tab " + std::to_string(i));
  tab.SetTabs(captions);
  tab.SetTabRows(2);
  Frame f(tab.Page(9), "Frame1", 9);
  std::vector<int> prev;
  tab.Click = [&](int p) { prev.push_back(p); };
  EXPECT_EQ(tab.TabRows(), 2);
  EXPECT_EQ(tab.TabRowOf(7), 0);
  EXPECT_EQ(tab.TabRowOf(8), 1);
  EXPECT_EQ(tab.TabRowOf(16), -1);
  tab.PressTab(9);
  EXPECT_EQ(tab.Tab(), 9);
  EXPECT_TRUE(f.Widget()->isVisibleTo(tab.Widget()));
  tab.SetTabEnabled(3, false);
  EXPECT_FALSE(tab.TabEnabled(3));
  tab.PressTab(3);
  EXPECT_EQ(tab.Tab(), 9);
  tab.SetTab(0);
  EXPECT_FALSE(f.Widget()->isVisibleTo(tab.Widget()));
  EXPECT_EQ(prev, std::vector<int>({0, 9}));
  tab.SetTabCaption(8, "任意A 常時");
  EXPECT_EQ(tab.TabCaption(8), "任意A 常時");
}

TEST_F(Controls, ValidateCancelKeepsTheFocus) {
  TextBox a(*form, "txt_a"), b(*form, "txt_b");
  a.Move(0, 0, 1500, 300);
  b.Move(0, 600, 1500, 300);
  bool refuse = true;
  int lost = 0, validated = 0;
  a.Validate = [&](bool& cancel) {
    ++validated;
    cancel = refuse;
  };
  a.LostFocus = [&] { ++lost; };
  a.SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(a.HasFocus());
  b.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(validated, 1);
  EXPECT_EQ(lost, 0);
  EXPECT_TRUE(a.HasFocus());

  refuse = false;
  b.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(validated, 2);
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(b.HasFocus());

  // A control that does not cause validation is reached without Validate.
  TextBox c(*form, "txt_c");
  c.SetCausesValidation(false);
  b.SetFocus();
  a.SetFocus();
  QApplication::processEvents();
  const int before = validated;
  c.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(validated, before);
}

TEST_F(Controls, PictureBoxMouseEventsInTwipsAndPaint) {
  PictureBox pic(*form, "pic_gm");
  pic.Move(300, 300, 3000, 1500);
  pic.SetBackColor(0x000000);
  int paints = 0;
  pic.Paint = [&] {
    ++paints;
    auto& c = pic.Canvas();
    c.SetForeColor(0xFF0000);
    c.Box(150, 150, 1500, 750, true);
  };
  std::vector<std::vector<double>> downs;
  pic.MouseDown = [&](int b, int s, double x, double y) {
    downs.push_back({double(b), double(s), x, y});
  };
  QTest::mousePress(pic.Widget(), Qt::RightButton, Qt::ShiftModifier, QPoint(20, 10));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0], (std::vector<double>{2, 1, 300, 150}));

  const QImage img = pic.Snapshot();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(img.width(), 200);
  EXPECT_EQ(QColor(img.pixel(50, 30)), QColor(255, 0, 0));  // inside the box
  EXPECT_EQ(QColor(img.pixel(150, 80)), QColor(0, 0, 0));   // outside
  EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 3000);
  paints = 0;
  pic.Refresh();
  EXPECT_EQ(paints, 1);
}

TEST(QtCanvasTest, PrintMovesToTheNextLineAndPenStateHolds) {
  ASSERT_TRUE(EnsureApplication());
  QImage img(300, 200, QImage::Format_RGB32);
  QtCanvas c(&img);
  c.SetBackColor(0x000000);
  c.Cls();
  c.SetForeColor(0xFFFFFF);
  c.SetCurrentX(150);
  c.SetCurrentY(300);
  const double h = c.TextHeight("A");
  EXPECT_GT(h, 0);
  c.Print("地盤");
  EXPECT_DOUBLE_EQ(c.CurrentX(), 150);
  EXPECT_DOUBLE_EQ(c.CurrentY(), 300 + h);
  // A full-width character is twice a half-width one in the fixed-pitch font.
  EXPECT_NEAR(c.TextWidth("地"), 2 * c.TextWidth("a"), 1.0);
  c.SetDrawWidth(3);
  c.Line(0, 1500, 4500, 1500);  // 100 px down
  EXPECT_EQ(QColor(img.pixel(10, 100)), QColor(255, 255, 255));
  EXPECT_DOUBLE_EQ(c.CurrentX(), 4500);
  EXPECT_DOUBLE_EQ(c.ScaleHeight(), 3000);
}

// One painter shared by a batch draws what a painter per call draws: pens, styles, an
// exclusive-or pen that is later put back to a copy pen, fills, text and a clear between.
TEST(QtCanvasTest, ABatchDrawsTheSameImageAsSeparateCalls) {
  ASSERT_TRUE(EnsureApplication());
  auto draw = [](QtCanvas& c) {
    c.SetBackColor(0x202020);
    c.Line(0, 0, 4500, 3000);
    c.Cls();
    c.SetForeColor(0x00FF00);
    c.SetDrawStyle(plat::DrawStyle::Dot);
    c.Line(0, 300, 4500, 300);
    c.SetDrawStyle(plat::DrawStyle::Solid);
    c.SetDrawMode(plat::DrawMode::XorPen);
    c.Box(300, 300, 1500, 1500, true);
    c.SetDrawMode(plat::DrawMode::CopyPen);
    c.SetFillColor(0x0000FF);
    c.Polygon({{1500, 1500}, {3000, 1500}, {2250, 2700}}, true);
    c.SetDrawWidth(2);
    c.Circle(3600, 900, 450);
    c.PSet(4200, 2700);
    c.SetCurrentX(150);
    c.SetCurrentY(2400);
    c.Print("地盤 A");
  };
  QImage single(300, 200, QImage::Format_RGB32), batched(300, 200, QImage::Format_RGB32);
  QtCanvas a(&single), b(&batched);
  draw(a);
  {
    const QtCanvas::Batch batch(b);
    draw(b);
  }
  EXPECT_TRUE(single == batched);
  b.Line(0, 2900, 4500, 2900);  // after the batch: a painter per call again
  EXPECT_EQ(QColor(batched.pixel(10, 193)), QColor(0, 255, 0));
}

// A box whose GotFocus selects its text, clicked into: the press that gives the focus
// leaves the whole text selected, so that typing replaces it; a second click places the
// caret. Tab into the box selects as well; a box without the rule takes the caret.
TEST_F(Controls, AClickIntoASelectOnFocusBoxKeepsTheTextSelectedUntilTheNextClick) {
  TextBox first(*form, "Text1", 0), box(*form, "Text1", 1), plain(*form, "Text1", 2);
  for (TextBox* t : {&first, &box, &plain}) t->Move(300, 300 + 450 * t->Index(), 1155, 270);
  for (TextBox* t : {&first, &box}) t->GotFocus = [t] { t->SelectAll(); };
  auto* edit = static_cast<QLineEdit*>(box.Widget());
  const QPoint inside(edit->width() / 2, edit->height() / 2);
  const QPoint left_end(2, edit->height() / 2);
  struct Case {
    const char* what;
    bool drag;  // the first press moves before its release
  };
  for (const Case& c : {Case{"click", false}, Case{"press and drag", true}}) {
    box.SetText("0.250");
    first.SetFocus();
    ASSERT_TRUE(first.HasFocus());
    if (c.drag) {
      QTest::mousePress(edit, Qt::LeftButton, {}, inside);
      QTest::mouseMove(edit, left_end);
      QTest::mouseRelease(edit, Qt::LeftButton, {}, left_end);
    } else {
      QTest::mouseClick(edit, Qt::LeftButton, {}, inside);
    }
    ASSERT_TRUE(box.HasFocus()) << c.what;
    EXPECT_EQ(edit->selectedText(), "0.250") << c.what;
    QTest::keyClicks(edit, "0.3");
    EXPECT_EQ(box.Text(), "0.3") << c.what;
    // The focus stays: the next click is an ordinary one and places the caret.
    QTest::mouseClick(edit, Qt::LeftButton, {}, left_end);
    EXPECT_FALSE(edit->hasSelectedText()) << c.what;
    EXPECT_EQ(edit->cursorPosition(), 0) << c.what;
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(box.Text(), "10.3") << c.what;
  }
  // Tab into the box.
  box.SetText("0.250");
  first.SetFocus();
  QTest::keyClick(first.Widget(), Qt::Key_Tab);
  ASSERT_TRUE(box.HasFocus());
  EXPECT_EQ(edit->selectedText(), "0.250");
  // Without the rule the click places the caret.
  plain.SetText("0.250");
  auto* plain_edit = static_cast<QLineEdit*>(plain.Widget());
  QTest::mouseClick(plain_edit, Qt::LeftButton, {}, left_end);
  ASSERT_TRUE(plain.HasFocus());
  EXPECT_FALSE(plain_edit->hasSelectedText());
  EXPECT_EQ(plain_edit->cursorPosition(), 0);
}

// The position of the character drawn at a box's left edge, as last painted: 0 when the
// box shows its text from the first character.
int FirstShown(QLineEdit* e) {
  (void)e->grab();  // the line edit scrolls to its caret when it paints
  const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
  return e->cursorPositionAt(QPoint(frame + 3, e->height() / 2));
}

// A text set by the program and the text of a box that was left read from the first
// character, whatever the alignment; the one being typed keeps the caret where it is.
TEST_F(Controls, ABoxShowsItsTextFromTheFirstCharacter) {
  TextBox left(*form, "txt_gm2", 3), right(*form, "txt_gm2", 6), other(*form, "txt_gm1");
  left.Move(300, 300, 825, 300);
  right.Move(300, 700, 825, 300);
  other.Move(300, 1100, 825, 300);
  right.SetAlignment(Align::Right);
  ComboBox combo(*form, "Combo1", -1, 0);
  combo.Move(300, 1500, 825, 300);
  auto* le = static_cast<QLineEdit*>(left.Widget());
  auto* re = static_cast<QLineEdit*>(right.Widget());
  for (TextBox* t : {&left, &right}) t->SetText("12345678.000");
  EXPECT_EQ(FirstShown(le), 0);
  EXPECT_EQ(FirstShown(re), 0);
  combo.SetText("震動に関する変動状態");
  QLineEdit* ce = static_cast<QComboBox*>(combo.Widget())->lineEdit();
  ASSERT_NE(ce, nullptr);
  EXPECT_EQ(FirstShown(ce), 0);
  // Typed: the end is shown while the box has the focus, the beginning once it is left.
  for (auto [box, edit] : {std::pair{&left, le}, {&right, re}}) {
    box->SetText("");
    box->SetFocus();
    QTest::keyClicks(edit, "99999999999");
    EXPECT_GT(FirstShown(edit), 0) << box->FullName();
    other.SetFocus();
    ASSERT_FALSE(box->HasFocus());
    EXPECT_EQ(FirstShown(edit), 0) << box->FullName();
  }
  // A refused keystroke of a box with a limit leaves the caret after the last one kept.
  TextBox name(*form, "txt_name");
  name.Move(300, 1900, 2500, 300);
  name.SetMaxLength(4);
  name.SetFocus();
  QTest::keyClicks(name.Widget(), "abcde");
  EXPECT_EQ(name.Text(), "abcd");
  EXPECT_EQ(static_cast<QLineEdit*>(name.Widget())->cursorPosition(), 4);
}

// Enter presses the default button (the focused command button instead), Esc the cancel
// button; neither while a multi-line box or a grid cell is being edited, nor a hidden or
// disabled button.
TEST_F(Controls, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  TextBox box(*form, "Text1");
  box.Move(300, 300, 1155, 270);
  TextBox notes(*form, "Text2", -1, true);
  notes.Move(300, 700, 3000, 900);
  InputGrid grid(*form, "Grid1");
  grid.Move(300, 1700, 4000, 1200);
  grid.SetRows(3);
  grid.SetCols(2);
  Frame page(*form, "fra_page");
  page.Move(5000, 300, 3000, 3000);
  CommandButton ok(page, "cmdOK"), cancel(page, "cmdCancel"), other(page, "cmdOther");
  ok.Move(100, 300, 1200, 435);
  cancel.Move(100, 900, 1200, 435);
  other.Move(100, 1500, 1200, 435);
  std::string pressed;
  ok.Click = [&] { pressed += "ok "; };
  cancel.Click = [&] { pressed += "cancel "; };
  other.Click = [&] { pressed += "other "; };
  // One default per form: the last one set.
  other.SetDefault(true);
  ok.SetDefault(true);
  cancel.SetCancel(true);
  EXPECT_TRUE(ok.Default());
  EXPECT_FALSE(other.Default());
  EXPECT_TRUE(cancel.Cancel());
  EXPECT_FALSE(ok.Cancel());
  std::vector<int> form_keys;
  form->KeyPress = [&](int k) { form_keys.push_back(k); };

  auto key = [&](Control& at, Qt::Key k) {
    pressed.clear();
    at.SetFocus();
    QTest::keyClick(QApplication::focusWidget(), k);
    return pressed;
  };
  EXPECT_EQ(key(box, Qt::Key_Return), "ok ");
  EXPECT_EQ(key(box, Qt::Key_Enter), "ok ");
  EXPECT_EQ(key(box, Qt::Key_Escape), "cancel ");
  EXPECT_EQ(key(grid, Qt::Key_Return), "ok ");  // the grid itself, no cell being edited
  EXPECT_EQ(key(other, Qt::Key_Return), "other ");
  EXPECT_EQ(key(cancel, Qt::Key_Return), "cancel ");
  EXPECT_EQ(key(other, Qt::Key_Escape), "cancel ");
  EXPECT_TRUE(form_keys.empty());  // a pressed button took the key
  // The multi-line box keeps Enter for its new line; Esc still cancels.
  notes.SetText("a");
  EXPECT_EQ(key(notes, Qt::Key_Return), "");
  EXPECT_EQ(notes.Text(), "\na");
  EXPECT_EQ(key(notes, Qt::Key_Escape), "cancel ");
  // A cell being edited keeps both keys.
  pressed.clear();
  grid.SetFocus();
  QTableWidget* table = grid.Table();
  table->setCurrentCell(1, 1);
  grid.SetCellText(1, 1, "");
  table->editItem(table->item(1, 1));
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, table);
  QTest::keyClicks(editor, "12");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(pressed, "");
  QApplication::processEvents();
  EXPECT_EQ(grid.CellText(1, 1), "12");
  // Hidden or disabled: the key goes to the form.
  ok.SetEnabled(false);
  EXPECT_EQ(key(box, Qt::Key_Return), "");
  ok.SetEnabled(true);
  page.SetVisible(false);
  EXPECT_EQ(key(box, Qt::Key_Return), "");
  EXPECT_EQ(key(box, Qt::Key_Escape), "");
  EXPECT_EQ(form_keys, (std::vector<int>{13, 13, 27}));
  page.SetVisible(true);
  ok.SetDefault(false);
  EXPECT_EQ(key(box, Qt::Key_Return), "");
}

// In a modal form Esc presses the cancel button: the marked one, else the one captioned
// キャンセル, 取消 or Cancel; without one it acts as the close box (QueryUnload, user mode). A cell
// being edited keeps it, and a form that is not modal is not closed by it.
TEST_F(Controls, EscInAModalFormCancelsOrClosesIt) {
  struct Case {
    const char* caption;  // of the form's one other button; nullptr: none
    bool marked;          // that button is the marked cancel button
    const char* pressed;  // what Esc should press: "button" or "close"
  };
  const Case cases[] = {{"取  消", false, "button"},
                        {"キャンセル", false, "button"},
                        {"Cancel", false, "button"},
                        {"閉じる", true, "button"},
                        {"終了", false, "close"},
                        {nullptr, false, "close"}};
  for (const Case& c : cases) {
    const std::string name = c.caption ? c.caption : "(none)";
    Form dialog("frmDialog");
    dialog.SetBorderStyle(BorderStyle::FixedDialog);
    dialog.Resize(6000, 4000);
    TextBox box(dialog, "Text1");
    box.Move(300, 300, 1500, 300);
    InputGrid grid(dialog, "Grid1");
    grid.Move(300, 900, 3000, 1200);
    grid.SetRows(3);
    grid.SetCols(2);
    std::unique_ptr<CommandButton> button;
    std::string seen;
    if (c.caption) {
      button = std::make_unique<CommandButton>(dialog, "Command1");
      button->Move(3600, 300, 1200, 435);
      button->SetCaption(c.caption);
      button->SetCancel(c.marked);
      button->Click = [&] {
        seen += "button ";
        dialog.Unload();
      };
    }
    dialog.QueryUnload = [&](bool&, int mode) {
      if (mode == 0) seen += "close ";
    };
    // The widget the window's keys go to (the window need not be the active one offscreen).
    auto focused = [&] {
      QWidget* w = dialog.Widget()->focusWidget();
      return w ? w : dialog.Widget();
    };
    // Esc in the box, then (the form shown again) in the grid, then in a cell being edited.
    for (const char* where : {"box", "grid", "cell"}) {
      seen.clear();
      bool timed_out = false;
      QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(dialog.Widget());
        if (std::string(where) == "box") box.SetFocus();
        if (std::string(where) == "grid") grid.SetFocus();
        if (std::string(where) == "cell") {
          grid.SetFocus();
          grid.Table()->setCurrentCell(1, 1);
          grid.Table()->editItem(grid.Table()->item(1, 1));
        }
        const QWidget* expected = std::string(where) == "box"    ? box.Widget()
                                  : std::string(where) == "grid" ? grid.Widget()
                                                                 : focused();
        EXPECT_EQ(focused(), expected) << where;
        QTest::keyClick(focused(), Qt::Key_Escape);
        if (std::string(where) == "cell" && dialog.Visible()) {
          EXPECT_TRUE(seen.empty()) << name;
          // The editor is gone; the next Esc is the form's.
          QApplication::processEvents();
          QTest::keyClick(focused(), Qt::Key_Escape);
        }
      });
      // A guard that ends with this round: a form Esc left open is hidden (after a minute, far
      // beyond any load: only a form left open meets it).
      QTimer guard;
      guard.setSingleShot(true);
      QObject::connect(&guard, &QTimer::timeout, [&] {
        if (!dialog.Visible()) return;
        timed_out = true;
        dialog.Hide();
      });
      guard.start(60000);
      dialog.ShowModal();
      EXPECT_FALSE(timed_out) << name << " in the " << where << ": Esc left the form open";
      EXPECT_EQ(seen, std::string(c.pressed) + " ") << name << " in the " << where;
    }
  }
  // Not modal: Esc neither closes the form nor reaches a button it does not mark.
  CommandButton quit(*form, "cmdQuit");
  quit.SetCaption("キャンセル");
  bool pressed = false, asked = false;
  quit.Click = [&] { pressed = true; };
  form->QueryUnload = [&](bool&, int) { asked = true; };
  quit.SetFocus();
  QTest::keyClick(quit.Widget(), Qt::Key_Escape);
  EXPECT_FALSE(pressed);
  EXPECT_FALSE(asked);
  EXPECT_TRUE(form->Visible());
}

TEST_F(Controls, FormUnloadAsksQueryUnloadAndMenusAndToolbarRaiseClick) {
  Form main("Form1", true);
  MenuItem& file = main.AddMenu("mnuFile", "ファイル(&F)");
  MenuItem& open = file.AddItem("open", "開く(&O)");
  file.AddItem("sep", "-");
  int opened = 0;
  open.Click = [&] { ++opened; };
  open.Press();
  open.SetEnabled(false);
  open.Press();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(file.Find("open"), &open);

  Toolbar& tb = main.AddToolbar("Toolbar1");
  tb.AddButton("new", "新規作成", "");
  tb.AddButton("sep", "", "", 3);
  tb.AddButton("zoom", "拡大", "", 1);
  std::vector<int> pressed;
  tb.ButtonClick = [&](int b) { pressed.push_back(b); };
  tb.Press(1);
  tb.Press(3);
  EXPECT_EQ(pressed, std::vector<int>({1, 3}));
  StatusBar& sb = main.AddStatusBar("stv_gm");
  sb.AddPanel(0);
  sb.SetPanelText(1, "ヒント");
  EXPECT_EQ(sb.PanelText(1), "ヒント");

  bool refuse = true;
  int asked = 0;
  main.QueryUnload = [&](bool& cancel, int) {
    ++asked;
    cancel = refuse;
  };
  main.Show();
  main.SetEnabled(false);  // waiting for a child: the user cannot close it
  main.Widget()->close();
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(main.Visible());
  main.SetEnabled(true);
  EXPECT_FALSE(main.Unload());
  EXPECT_TRUE(main.Visible());
  main.Widget()->close();  // the user closes the window
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(main.Visible());
  refuse = false;
  EXPECT_TRUE(main.Unload());
  EXPECT_FALSE(main.Visible());
}

}  // namespace

// ---- the Japanese line layout of captions and boxes -------------------------------------

namespace {

// The lines as shown, their blanks and the captions' padding dropped: what a reader reads.
std::vector<QString> ShownLines(const QString& shown) {
  std::vector<QString> lines;
  for (QString line : shown.split(QLatin1Char('\n'))) {
    line.remove(QLatin1Char('\r'));
    lines.push_back(line);
  }
  return lines;
}
QString Unblanked(QString t) {
  t.remove(QLatin1Char(' '));
  t.remove(QChar(0x3000));
  t.remove(QLatin1Char('\n'));
  t.remove(QLatin1Char('\r'));
  return t;
}

}  // namespace

// Captions wrap where a Japanese line breaks: at blanks, after a closing mark and after a
// particle before the next word; a word ("初期化", "配置される", "達しません。") stays whole,
// nothing is lost, and a line never starts with a closing mark. A caption that cannot fit
// whole is in a control wide enough for it.
TEST_F(Controls, CaptionsWrapBetweenWordsNeverInsideOne) {
  struct Case {
    const char* what;
    const char* caption;
    int width, height;  // twips
    const char* font;
    double points;
    std::vector<const char*> whole;  // words no line break may split
    int max_lines;
  };
  const Case cases[] = {
      {"the anchor tab's note", "※壁体底面にアンカーが配置    される場合が対象。", 1980, 640,
       "ＭＳ Ｐゴシック", 9, {"アンカーが", "配置される", "場合が", "対象。"}, 3},
      {"外力の低減's red note", "※上限高、下限高の位置で土圧作用点を", 1180, 750, "ＭＳ Ｐゴシック", 8,
       {"上限高、", "下限高の", "位置で", "土圧作用点を"}, 4},
      {"the padding blanks of a short label", "津波   押波時", 700, 390, "ＭＳ Ｐゴシック", 9,
       {"津波", "押波時"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Label l(*form, "lbl_note");
    l.SetFont(c.font, c.points);
    l.Move(0, 0, c.width, c.height);
    l.SetCaption(c.caption);
    auto* q = static_cast<QLabel*>(l.Widget());
    const QString shown = q->text();
    EXPECT_EQ(Unblanked(shown), Unblanked(QString::fromUtf8(c.caption)));
    const std::vector<QString> lines = ShownLines(shown);
    EXPECT_LE(static_cast<int>(lines.size()), c.max_lines) << shown.toStdString();
    const QFontMetricsF fm(q->font());
    for (const QString& line : lines) {
      EXPECT_LE(fm.horizontalAdvance(line), q->contentsRect().width()) << line.toStdString();
      EXPECT_FALSE(line.startsWith(QStringLiteral("。")) || line.startsWith(QStringLiteral("、")));
    }
    const QString joined_lines = [&] {
      QString t;
      for (const QString& line : lines) t += Unblanked(line) + QLatin1Char('|');
      return t;
    }();
    for (const char* w : c.whole)
      EXPECT_TRUE(joined_lines.contains(QString::fromUtf8(w))) << w << " in " << joined_lines.toStdString();
  }
}

// A word wider than its line still breaks between its characters (nothing is cut off), and
// not before a closing mark.
TEST_F(Controls, AWordWiderThanItsLineBreaksBetweenCharacters) {
  Label l(*form, "lbl_narrow");
  l.SetFont("ＭＳ Ｐゴシック", 9);
  l.Move(0, 0, 600, 1200);
  l.SetCaption("土圧変化点初期化。");
  const QString shown = static_cast<QLabel*>(l.Widget())->text();
  EXPECT_EQ(Unblanked(shown), QStringLiteral("土圧変化点初期化。"));
  EXPECT_GT(shown.count(QLatin1Char('\n')), 0);
  for (const QString& line : ShownLines(shown)) EXPECT_FALSE(line.startsWith(QStringLiteral("。")));
}

// The boxes lay out their texts by the same rule: the engine's stop box keeps "達しません。"
// on one line, and the box has nothing left to break.
TEST_F(Controls, AMessageBoxBreaksItsTextBetweenWords) {
  const std::string text =
      "ブロック上面をたどって検討点 b の土圧作用点 No.1 (11.000, -12.000) に達しません。(ケース: "
      "L.W.L. 常  時)\n土圧作用点の位置を確認して下さい。";
  QString shown;
  int label_width = 0;
  QFont font;
  SetMessageBoxHook([&](QMessageBox& box) {
    shown = box.text();
    font = box.font();
    for (QLabel* l : box.findChildren<QLabel*>())
      if (l->text() == shown) label_width = l->width();
    box.accept();
  });
  QtMessageService qt_boxes;
  qt_boxes.Show(text, plat::Buttons::OK, plat::Icon::Exclamation, 0, "ZEKCAL");
  SetMessageBoxHook(nullptr);
  EXPECT_EQ(Unblanked(shown), Unblanked(QString::fromStdString(text)));
  bool whole = false;
  const QFontMetricsF fm(font);
  for (const QString& line : ShownLines(shown)) {
    if (line.contains(QStringLiteral("達しません。"))) whole = true;
    EXPECT_LE(fm.horizontalAdvance(line), label_width) << line.toStdString();
  }
  EXPECT_TRUE(whole) << shown.toStdString();
}
