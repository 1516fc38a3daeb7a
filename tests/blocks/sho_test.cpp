// The layered wave-absorbing block and its shape picker, with shape files in a scratch
// folder: list lines, preview mapping, the catalogue on registering and the picker's
// folder handling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "block_fixture.h"
#include "blocks/wave/frm_blk_sho.h"
#include "blocks/wave/sho_logic.h"
#include "geometry/outline.h"
#include "model/fixed_text.h"
#include "platform/folders.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "platform_qt/services.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

// A shape file: B 3, H 1 (points (0,0)-(3,0)-(3,1)-(0,1)), the last edge dotted.
std::vector<std::string> ShapeLines(const std::string& name, const std::string& v) {
  return {"#直立消波ブロック2", name + ",,", "消波A", "3.0,1.0,2.0," + v + ",1.0,0.4", "1",
          "1.0,0.0," + v, "4", "0,0", "3,0", "3,1", "0,1", "4", "1,2,0", "2,3,0", "3,4,0",
          "4,1,1", "1,1.3"};
}

class ShoBlocks : public blocktest::BlockDialogTest {
 protected:
  void SetUp() override {
    BlockDialogTest::SetUp();
    dir = scratch.path() / "shapes";
    fs::create_directories(dir / "sub");
    m->ShapeFolder = dir.string() + "/";
  }
  void Shape(const std::string& file, const std::string& name, const std::string& v = "1.2345") {
    ASSERT_TRUE(plat::WriteAllLines(dir / file, ShapeLines(name, v)));
  }
  test_support::ScratchFolder scratch{"sho_blocks"};
  fs::path dir;
};

TEST_F(ShoBlocks, ListLinesOnlyShapeFilesPreviewMapping) {
  Shape("B2.CSV", "B2");
  Shape("a1.csv", "A1");
  ASSERT_TRUE(plat::WriteAllLines(dir / "other.csv", {"1,2,3"}));
  const blocks::ShoFileList list = blocks::ListShoBlkShapeFiles(*m);
  ASSERT_EQ(list.names.size(), 2u);
  EXPECT_EQ(list.names[0], "B2");  // name order, upper case before lower
  EXPECT_EQ(list.names[1], "a1");
  // Name padded to 20, kind to 16 bytes (全角 counts 2), then B, H, L in 7, V in 9.
  auto shape = std::make_unique<model::ShoBlkShape>();
  ASSERT_TRUE(model::ShoBlkShapeRead(*m, *shape, "B2"));
  EXPECT_EQ(list.lines[0], std::string("B2") + std::string(18, ' ') + " 消波A" +
                               std::string(11, ' ') + "   3.000   1.000   2.000     1.235   1.000   0.400")
      << list.lines[0];
  EXPECT_EQ(model::funPadStr("消波ブロック", 20, 1), "消波ブロック" + std::string(8, ' '));
  // B 3, H 1 in 4000 x 2000: s = min(4000/4, 2000/2) = 1000, x0 = 1.5 - 2 = -0.5,
  // y0 = 0.5 + 1 = 1.5; (0, 0) -> (500, 1500), (3, 1) -> (3500, 500).
  const blocks::ShoPreview p = blocks::ShoPreviewOf(*shape, 4000, 2000);
  EXPECT_DOUBLE_EQ(p.s, 1000);
  EXPECT_DOUBLE_EQ((0 - p.x0) * p.s, 500);
  EXPECT_DOUBLE_EQ((p.y0 - 0) * p.s, 1500);
  EXPECT_DOUBLE_EQ((3 - p.x0) * p.s, 3500);
  EXPECT_DOUBLE_EQ((p.y0 - 1) * p.s, 500);
  EXPECT_EQ(blocks::ShoFolderWithSlash("/x/y"), "/x/y/");
  EXPECT_EQ(blocks::ShoFolderWithSlash("/"), "/");
  EXPECT_TRUE(plat::MatchesPattern("A.CsV", "*.csv"));
  EXPECT_FALSE(plat::MatchesPattern("A.csvx", "*.csv"));
}

TEST_F(ShoBlocks, RegisterWeightFacingAndCatalogue) {
  Shape("S1.CSV", "S1");
  Shape("S2.CSV", "S2", "2.0");
  blocks::ShoEntries e = blocks::ShoEntriesNew(*m);
  EXPECT_EQ(blocks::ShoRegister(*m, 0, e), "");  // no shape: nothing stored
  EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockEmpty);
  EXPECT_EQ(m->BlockCount, 0);
  e.pending = "S1";
  e.shb = {"typed", "10", "0", "24.000", "14.000"};
  e.facing_left = false;
  ASSERT_EQ(blocks::ShoRegister(*m, 0, e), "");
  const model::ShapeBlockPart& b = m->Blocks[0].ShapeBlock;
  EXPECT_EQ(m->Blocks[0].TypeCode, model::kBlockShape);
  EXPECT_EQ(b.Name, "S1");  // the shape's name, not the box
  EXPECT_DOUBLE_EQ(b.Weight, 27.9);  // 1.2345 x 22.6 = 27.8997, whatever γ says
  EXPECT_DOUBLE_EQ(b.CentroidX, 11.0);
  EXPECT_DOUBLE_EQ(b.LabelX, 12.0);  // mirrored: 10 + 3 - 1
  EXPECT_EQ(m->BlockCount, 1);
  EXPECT_EQ(m->ShoBlkShapeCount, 1);

  // Two blocks share an entry; giving the first another shape keeps it for the second.
  ASSERT_EQ(blocks::ShoRegister(*m, 1, e), "");
  EXPECT_EQ(m->ShoBlkShapeCount, 1);
  blocks::ShoEntries ed = blocks::ShoEntriesOf(*m, 0);
  EXPECT_EQ(ed.label_sw, -1);
  ed.pending = "S2";
  ASSERT_EQ(blocks::ShoRegister(*m, 0, ed), "");
  EXPECT_EQ(m->ShoBlkShapeCount, 2);
  EXPECT_EQ(m->Blocks[1].ShapeBlock.CatalogueIndex, 0);
  EXPECT_EQ(m->Blocks[0].ShapeBlock.CatalogueIndex, 1);
  EXPECT_EQ(m->BlockCount, 2);

  // Editing the only block of entry 0 with its shape again: entry 0 goes, S2 moves to 0,
  // S1 is appended as 1.
  ed = blocks::ShoEntriesOf(*m, 1);
  ed.pending = "S1";
  ASSERT_EQ(blocks::ShoRegister(*m, 1, ed), "");
  EXPECT_EQ(m->Blocks[0].ShapeBlock.CatalogueIndex, 0);
  EXPECT_EQ(m->Blocks[1].ShapeBlock.CatalogueIndex, 1);
  EXPECT_EQ(m->ShoBlkShapes[0].Name, "S2");

  // Without a new shape: reference X 10 -> 11 moves the centroid by 1.
  ed = blocks::ShoEntriesOf(*m, 1);
  ed.shb[1] = "11";
  ed.shb[0] = "改名";
  ASSERT_EQ(blocks::ShoRegister(*m, 1, ed), "");
  EXPECT_DOUBLE_EQ(m->Blocks[1].ShapeBlock.CentroidX, 12.0);
  EXPECT_EQ(m->Blocks[1].ShapeBlock.Name, "改名");

  // A file removed before 登録: a message, and the block keeps its shape.
  auto before = std::make_unique<model::DesignModel>(*m);
  fs::remove(dir / "S2.CSV");
  ed = blocks::ShoEntriesOf(*m, 0);
  ed.pending = "S2";
  EXPECT_EQ(blocks::ShoRegister(*m, 0, ed), "形状ファイルを読み込めません。");
  EXPECT_TRUE(*before == *m);
}

TEST_F(ShoBlocks, PickerListsPreviewsAndKeepsTheFolder) {
  Shape("S1.CSV", "S1");
  Shape("S2.CSV", "S2", "2.0");
  blocks::FrmBlkShoSel sel(*m);
  sel.Load();
  ASSERT_EQ(sel.List1->ListCount(), 2);
  EXPECT_EQ(sel.List1->ListIndex(), 0);
  EXPECT_EQ(sel.Label3->Caption(), "S1");
  sel.Show();
  QApplication::processEvents();
  const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "screenshots";
  fs::create_directories(shots);
  sel.Widget()->grab().save(QString::fromStdString((shots / "sho_picker.png").string()));
  // Browsing to the empty subfolder sets it as the shape folder, empties the list and
  // keeps the preview; 取消 then keeps the folder and hands back nothing.
  ASSERT_TRUE(sel.Dir1->SetPath((dir / "sub").string()));
  EXPECT_EQ(m->ShapeFolder, (dir / "sub").string() + "/");
  EXPECT_EQ(sel.List1->ListCount(), 0);
  EXPECT_EQ(sel.Label3->Caption(), "S1");
  sel.Command1(0).Press();  // 選択 with nothing selected
  EXPECT_EQ(sel.BlkNm, "");
  EXPECT_EQ(m->ShapeFolder, (dir / "sub").string() + "/");
  // The folder list: the parents, the folder, its subfolders.
  blocks::FrmBlkShoSel again(*m);
  m->ShapeFolder = dir.string() + "/";
  again.Load();
  ASSERT_GE(again.Dir1->Entries().size(), 3u);
  EXPECT_EQ(again.Dir1->Entries().front(), "/");
  EXPECT_EQ(again.Dir1->Entries().back(), (dir / "sub").string());
  again.List1->SetListIndex(1);
  EXPECT_EQ(again.Label3->Caption(), "S2");
  again.Command1(0).Press();
  EXPECT_EQ(again.BlkNm, "S2");
}

TEST_F(ShoBlocks, DialogNewBlockThroughThePicker) {
  Shape("S1.CSV", "S1");
  m->BlockCount = 2;
  view.CurrentBlock = 2;
  blocks::FrmBlkSho f(*m, view, true);
  f.Load();
  EXPECT_EQ(f.cbo_SHB->List(f.cbo_SHB->ListIndex()), "C");
  EXPECT_EQ(f.Txt_SHB(3).Text(), "22.600");
  EXPECT_TRUE(f.Opt_SHB(0).Value());
  std::vector<std::string> answers = {"S1", ""};
  f.Pick = [&answers] {
    const std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  };
  f.Command1->Press();
  EXPECT_EQ(f.Txt_SHB(0).Text(), "S1");
  EXPECT_EQ(f.TLbl_SHB(1).Caption(), "3.000");
  f.Command1->Press();  // 取消 in the picker: the first choice stays
  f.Txt_SHB(0).SetText("別名");
  f.Show();
  QApplication::processEvents();
  const fs::path shots = fs::path(QW_BIN_DIR).parent_path() / "screenshots";
  f.Widget()->grab().save(QString::fromStdString((shots / "sho_dialog.png").string()));
  f.Cmd_SHB(0).Press();
  EXPECT_TRUE(f.Stored());
  EXPECT_EQ(m->Blocks[2].ShapeBlock.Name, "S1");
  EXPECT_EQ(m->BlockCount, 3);
  EXPECT_EQ(m->BlockNos[2], 2);
}

}  // namespace
