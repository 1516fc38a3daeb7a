// The hint line after a block's detail dialog, opened by 壁体構成 → 編集, has closed: it says
// what the next click on the figure does. The example's caisson A carries its letter at
// (6, -7), the superstructure B at (6, 0.75).
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "blocks/block_dialog.h"
#include "geometry/outline.h"
#include "modal.h"
#include "page_window.h"
#include "pages/block_editing.h"

namespace mwtest {
namespace {

class BlockDialogHint : public PageWindow<> {
 protected:
  void SetUp() override {
    PageWindow::SetUp();
    geometry::RegisterGeometryWithModel();
    pages.wall.ShowBlockDialog = blocks::ShowBlockDialog;  // as the program's start does
  }
  std::string Hint() const { return form->stv_gm->PanelText(1); }
};

// Closed with 終了 or with 取消, unchanged: the hint is 編集's again and the next click
// selects a block, as it says. Neither close changes the data set: a save writes it byte
// for byte as before.
TEST_F(BlockDialogHint, AfterTheDialogTheNextClickSelectsAsTheHintSays) {
  for (const char* button : {"cmd_fm2(2)", "cmd_fm2(3)"}) {
    SCOPED_TRACE(button);
    mainwindow::Form1& f = OpenExample();
    const std::string before = SaveAs("before");
    f.SelectPage(4);
    pages.wall.opt_mgm12(pages::kEditMode).Press();
    ClickAt(6, -7);
    ASSERT_EQ(f.ed_mode, 1);
    ASSERT_EQ(Hint(), "左ボタンで編集／右ボタンで終了");
    bool shown = false;
    const auto watch = WhenShown("FrmBlkKsn", [&](QWidget& dialog) {
      shown = true;
      Press(dialog, button);
    });
    ClickAt(6, -7);
    ASSERT_TRUE(shown);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(f.ed_mode, 0);
    EXPECT_EQ(Hint(), "編集する壁体ブロックを選択してください。");

    f.save_Click();
    EXPECT_EQ(ReadBytes(root / "before" / "saved.TJ3"), before);

    ClickAt(6, 0.75);
    EXPECT_EQ(f.ed_mode, 1);
    EXPECT_EQ(f.View().CurrentBlock, 1);
    EXPECT_EQ(Hint(), "左ボタンで編集／右ボタンで終了");
    form.reset();
  }
}

}  // namespace
}  // namespace mwtest
