// A block's letter after its block dialog changed the block's size: the editing modes and
// the dimension trial pick a block only at its letter, so a letter the edit leaves outside
// the block goes back to the block's centre, and one still inside stays where the user
// put it. The example's caisson A (0, -12), 10 m wide after a 1 m footing, 10.5 m high,
// three cells of 2.9, 2.8, 2.8 m between 0.5 m side walls and 0.25 m partitions, carries
// its letter at (6, -7), a quarter metre below the centre of its body.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <string>

#include "blocks/block_dialog.h"
#include "geometry/outline.h"
#include "modal.h"
#include "page_window.h"
#include "pages/block_editing.h"

namespace mwtest {
namespace {

class BlockLetter : public PageWindow<> {
 protected:
  void SetUp() override {
    PageWindow::SetUp();
    geometry::RegisterGeometryWithModel();
    pages.wall.ShowBlockDialog = blocks::ShowBlockDialog;  // as the program's start does
  }
};

void Enter(QWidget& dialog, const char* box, double value) {
  auto* edit = dialog.findChild<QLineEdit*>(box);
  ASSERT_NE(edit, nullptr) << box;
  edit->setText(QString::number(value));
}

TEST_F(BlockLetter, AnEditThatLeavesTheLetterOutsideCentresIt) {
  struct Edit {
    const char* what;
    double width;
    double cells[3];  // the width less two side walls and two partitions, 1.5 m
    double letter_x, letter_y;
  };
  const Edit edits[] = {
      // The body ends at 1 + 4 = 5 m: the letter at 6 lies outside it; back to the centre.
      {"4 m wide", 4, {0.9, 0.8, 0.8}, 1 + 4 / 2.0, -12 + 10.5 / 2},
      // The body ends at 1 + 5 = 6 m, at the letter: on the outer face it stands half
      // outside the block; back to the centre as well.
      {"5 m wide", 5, {1.2, 1.2, 1.1}, 1 + 5 / 2.0, -12 + 10.5 / 2},
      // The body ends at 8 m: the letter at 6 still lies within it and stays.
      {"7 m wide", 7, {1.9, 1.8, 1.8}, 6, -7},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    mainwindow::Form1& f = OpenExample();
    SaveAs("before");
    ASSERT_EQ(f.Model().Blocks[0].TypeCode, model::kBlockCaisson);
    // What the save is to write: the model with the edited width and cells, the letter
    // where the hand calculation puts it.
    auto expected = std::make_unique<model::DesignModel>(f.Model());
    model::CaissonPart& c = expected->Blocks[0].Caisson;
    ASSERT_EQ(c.LabelX, 6);
    ASSERT_EQ(c.LabelY, -7);
    c.WidthDims[0] = e.width;
    for (int i = 0; i < 3; ++i) c.CellWidths[i] = e.cells[i];
    c.LabelX = e.letter_x;
    c.LabelY = e.letter_y;
    geometry::BuildBlockOutline(*expected, 0);

    // 編集 by the mouse: the letter picks the block, a second click opens its dialog.
    f.SelectPage(4);
    pages.wall.opt_mgm12(pages::kEditMode).SetValue(true);
    ClickAt(6, -7);
    bool shown = false;
    const auto watch = WhenShown("FrmBlkKsn", [&](QWidget& dialog) {
      shown = true;
      Enter(dialog, "txt_KS2(0)", e.width);
      for (int i = 0; i < 3; ++i)
        Enter(dialog, ("txt_KS2(" + std::to_string(12 + i) + ")").c_str(), e.cells[i]);
      Press(dialog, "cmd_fm2(2)");  // 終了
      if (dialog.isVisible()) Press(dialog, "cmd_fm2(3)");
    });
    ClickAt(6, -7);
    ASSERT_TRUE(shown);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});

    const std::string saved = SaveAs(std::string("edited_") + e.what);
    expected->DataFilePath = f.Model().DataFilePath;
    ASSERT_TRUE(model::WriteDataFileTo(*expected, root / "expected.TJ3", 0));
    EXPECT_EQ(saved, ReadBytes(root / "expected.TJ3"));
    form.reset();
  }
}

}  // namespace
}  // namespace mwtest
