// 天端高表示 自動設定: the crown level is the top of the wall as it stands, in the model, in
// every data file a save writes and on the engine's report, after each block is added,
// edited, moved or deleted and whichever pages were shown or stored in between; with
// 入力位置を使用 the entered level stays; the figure's level labels, 設置高 among them, follow
// the wall at once and stand apart. On a wall built from an empty model (新規作成 without
// initial values), an L-shaped block at (0, -3), 6 m high.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "page_window.h"
#include "pages/block_editing.h"
#include "platform/canvas.h"
#include "platform/textfile.h"
#include "test_support/example_run.h"
#include "test_support/program_folder.h"

namespace mwtest {
namespace {

constexpr int kLBlockKind = 4;  // opt_gm12(4) "Ｌ型ブロック"

class CrownLevel : public PageWindow<> {
 protected:
  void SetUp() override {
    PageWindow::SetUp();
    geometry::RegisterGeometryWithModel();
    // The block dialog as the L-block dialog registers or changes a block: its fields,
    // outline and label point, the count for a new one.
    pages.wall.ShowBlockDialog = [this](model::DesignModel& m, geometry::FigureView& view,
                                        geometry::FillWorkTable&, plat::qt::Form&,
                                        bool register_new, int) {
      const int slot = view.CurrentBlock;
      model::LBlockPart& l = m.Blocks[slot].LBlock;
      if (register_new) {
        m.Blocks[slot].TypeCode = model::kBlockL;
        l.ShapeType = 1;
        l.ReferenceX = next.x;
        l.ReferenceY = next.y;
        l.DepthDims = {5.0, 0.6, 1.0, 1.2};
        l.HeightDims = {next.height, 0.8, 2.0, 0.5};
        l.HaunchDims = {0.3, 0.2, 0, 0};
        m.BlockNos[slot] = m.BlockCount;
        ++m.BlockCount;
      } else {
        l.HeightDims[0] = next.height;
      }
      geometry::BuildBlockOutline(m, slot);
      geometry::SetBlockLabelPoint(m, static_cast<int16_t>(slot));
    };
  }
  mainwindow::Form1& EmptyWall() {
    mainwindow::Form1& f = OpenMainWindow(&pages);
    f.NewData(1);
    EXPECT_EQ(f.Model().CrownLevelMode, 0) << "a new data set sets the crown automatically";
    f.SelectPage(0);  // the crown box shows 0.000 for the empty wall
    f.SelectPage(4);
    return f;
  }
  void AddBlock(double x, double y, double height) {
    next = {x, y, height};
    pages.wall.opt_mgm12(0).SetValue(true);
    pages.wall.opt_gm12(kLBlockKind).SetValue(true);
    pages.wall.cmd_gm12->Press();
  }
  // The figure's mouse in one of the editing modes of 壁体構成.
  void Mode(int edit_mode) { pages.wall.opt_mgm12(edit_mode).SetValue(true); }
  // 名前を付けて保存: the crown level the file carries, read back as a data set.
  double SavedCrown(const char* where) {
    fs::create_directories(root / where);
    const fs::path file = root / where / "wall.TJ3";
    dialogs.Expect(file.string());
    form->add_save_Click();
    auto read = std::make_unique<model::DesignModel>();
    model::InitAllData(*read);
    EXPECT_EQ(model::ReadDataFile(*read, file.string()), model::ReadStatus::Ok) << where;
    return read->CrownLevel;
  }
  // The top of an L-shaped block: its reference level plus its total height.
  double Top(int slot) const {
    const model::LBlockPart& l = form->Model().Blocks[slot].LBlock;
    return l.ReferenceY + l.HeightDims[0];
  }
  struct Next {
    double x = 0, y = 0, height = 0;
  } next;
};

TEST_F(CrownLevel, AutomaticFollowsTheWallThroughEveryChangeAndStore) {
  mainwindow::Form1& f = EmptyWall();
  const model::DesignModel& m = f.Model();
  AddBlock(0, -3, 6);
  ASSERT_EQ(m.Blocks[0].TypeCode, model::kBlockL);
  EXPECT_DOUBLE_EQ(m.CrownLevel, 3.0);
  EXPECT_DOUBLE_EQ(SavedCrown("added"), 3.0);
  // Page 0 shown and stored again, the figure's page back: still the wall's top.
  f.SelectPage(0);
  EXPECT_EQ(pages.conditions.txt_gm1(9).Text(), "3.000");
  f.SelectPage(1);
  f.SelectPage(4);
  EXPECT_DOUBLE_EQ(SavedCrown("stored"), 3.0);

  // Edited through its dialog: 6.5 m high.
  Mode(pages::kEditMode);
  next.height = 6.5;
  ClickAt(2, 0);
  ClickAt(2, 0);
  EXPECT_DOUBLE_EQ(m.CrownLevel, 3.5);
  EXPECT_DOUBLE_EQ(SavedCrown("edited"), 3.5);

  // Moved up by the mouse: its top corner taken, then a point about a metre above it.
  Mode(pages::kMoveMode);
  ClickAt(0, 3.5);
  ClickAt(0, 3.5);
  ClickAt(0, 4.5);
  Mode(0);
  ASSERT_GT(Top(0), 4.4);
  EXPECT_DOUBLE_EQ(m.CrownLevel, Top(0));
  EXPECT_DOUBLE_EQ(SavedCrown("moved"), Top(0));

  // A second block on top raises the crown; deleted, the crown comes back down.
  const double first = Top(0);
  AddBlock(10, first, 3);
  EXPECT_DOUBLE_EQ(m.CrownLevel, first + 3);
  EXPECT_DOUBLE_EQ(SavedCrown("second"), first + 3);
  Mode(pages::kDeleteMode);
  ClickAt(12, first + 1);
  ClickAt(12, first + 1);
  Mode(0);
  ASSERT_EQ(m.Blocks[1].TypeCode, model::kBlockEmpty);
  EXPECT_DOUBLE_EQ(m.CrownLevel, first);
  EXPECT_DOUBLE_EQ(SavedCrown("deleted"), first);
  EXPECT_EQ(boxes.Unexpected(), 0);
}

TEST_F(CrownLevel, AnEnteredLevelStaysWhateverTheWallDoes) {
  mainwindow::Form1& f = EmptyWall();
  AddBlock(0, -3, 6);
  f.SelectPage(0);
  pages.conditions.opt_gm1(18).SetValue(true);  // 入力位置を使用
  Type(pages.conditions.txt_gm1(9), "1.25");
  f.SelectPage(4);
  EXPECT_DOUBLE_EQ(SavedCrown("entered"), 1.25);
  Mode(pages::kEditMode);
  next.height = 7;
  ClickAt(2, 0);
  ClickAt(2, 0);
  AddBlock(10, 4, 2);
  EXPECT_DOUBLE_EQ(f.Model().CrownLevel, 1.25);
  EXPECT_DOUBLE_EQ(SavedCrown("changed"), 1.25);
  f.SelectPage(0);
  EXPECT_EQ(pages.conditions.txt_gm1(9).Text(), "1.250");
}

// A level as the figure's heights print it: "+" before a positive value, 3 decimals,
// right-aligned in 7 characters.
std::string HeightText(const char* caption, double v) {
  char digits[32];
  std::snprintf(digits, sizeof digits, v > 0 ? "%+.3f" : "%.3f", v);
  std::string t = digits;
  return std::string(caption) + " " + std::string(t.size() < 7 ? 7 - t.size() : 0, ' ') + t;
}

// The labels of the figure's level column as painted: text and the y it is printed at.
std::map<std::string, long> LevelColumn(pages::MainInputPages& pages, mainwindow::Form1& f) {
  plat::RecordingCanvas c;
  pages.PaintFigure(f, c);
  std::map<std::string, long> labels;
  for (const auto& call : c.Calls())
    if (call.op == "Print" && call.coords.size() >= 2)
      for (const char* name : {"H.W.L.", "R.W.L.", "L.W.L.", "天端高", "設置高"})
        if (call.text.rfind(name, 0) == 0) labels[call.text] = call.coords[1];
  return labels;
}

// The level labels stand apart: rows 210 twips apart, less the 10 twips by which a
// height's text sits lower on its row than a tide's.
void ExpectApart(const std::map<std::string, long>& labels) {
  for (auto a = labels.begin(); a != labels.end(); ++a)
    for (auto b = std::next(a); b != labels.end(); ++b)
      EXPECT_GE(std::labs(a->second - b->second), 200) << a->first << " / " << b->first;
}

// 設置高 follows the wall as 天端高 does: a block moved up by the mouse shows its new base
// at once. In a new data set every tide level is 0 like the base of a block standing at
// 0: the five labels at one level stand apart.
TEST_F(CrownLevel, TheLevelLabelsFollowTheWallAndStandApart) {
  mainwindow::Form1& f = EmptyWall();
  AddBlock(0, 0, 6);
  auto labels = LevelColumn(pages, f);
  EXPECT_EQ(labels.size(), 5u);
  EXPECT_TRUE(labels.count(HeightText("設置高", 0.0))) << HeightText("設置高", 0.0);
  EXPECT_TRUE(labels.count(HeightText("天端高", 6.0)));
  ExpectApart(labels);

  // Moved up by the mouse, about a metre: its top corner, then a point above it. The
  // figure as the move leaves it, and after the mode is left (which refits).
  Mode(pages::kMoveMode);
  ClickAt(0, 6);
  ClickAt(0, 6);
  ClickAt(0, 7);
  const double base = f.Model().Blocks[0].LBlock.ReferenceY;
  ASSERT_GT(base, 0.9);
  for (const char* when : {"moved", "mode left"}) {
    SCOPED_TRACE(when);
    labels = LevelColumn(pages, f);
    EXPECT_EQ(labels.size(), 5u);
    EXPECT_TRUE(labels.count(HeightText("設置高", base))) << HeightText("設置高", base);
    EXPECT_TRUE(labels.count(HeightText("天端高", base + 6))) << HeightText("天端高", base + 6);
    ExpectApart(labels);
    Mode(0);
  }
  EXPECT_EQ(boxes.Unexpected(), 0);
}

// The engine's report of the wall built from empty: "壁体天端高" is the wall's top, and
// its check list says 自動設定.
TEST_F(CrownLevel, TheReportPrintsTheWallsTop) {
  mainwindow::Form1& f = EmptyWall();
  AddBlock(0, -3, 6);
  Mode(pages::kEditMode);
  next.height = 6.5;
  ClickAt(2, 0);
  ClickAt(2, 0);
  f.SelectPage(5);
  f.SelectPage(4);
  f.CommitInputPages(-1);  // as the run hands the model over
  test_support::ProgramFolderCopy engine{"qw_crown_engine"};
  auto m = std::make_unique<model::DesignModel>(f.Model());
  ASSERT_TRUE(test_support::RunZekcal(*m, engine.path()));
  std::string conditions;
  for (const std::string& line : test_support::ReadLines(engine.path() / "00SKJKN.PDT"))
    if (line.find("壁体天端高") != std::string::npos) conditions = line;
  EXPECT_NE(conditions.find("壁体天端高"), std::string::npos);
  EXPECT_NE(conditions.find("  3.500 (m)"), std::string::npos) << conditions;
  bool automatic = false;
  for (const std::string& line : test_support::ReadLines(engine.path() / "CHECKLIST.TXT"))
    automatic = automatic || (line.find("◎ 天端高") != std::string::npos &&
                              line.find("自動設定") != std::string::npos);
  EXPECT_TRUE(automatic);
}

}  // namespace
}  // namespace mwtest
