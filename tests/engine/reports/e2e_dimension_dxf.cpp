// The dimension plot file and the hand-over file by their bytes, and the converter run
// per block: each DXF read back by an independent reader, its lines those of the plot.
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../body/body_fixtures.h"
#include "engine_control/outlines.h"
#include "engine_control/run_driver.h"
#include "engine_reports/block_shapes.h"
#include "engine_reports/dimension_plot.h"
#include "platform/cp932.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

using namespace body_test;
namespace fs = std::filesystem;

class DimensionDxf : public BodyTest {
 protected:
  // A caisson 12 m high, 10 m wide, 15 m long, one cell, no footing, in the slot.
  static void caisson(int slot) {
    EngineBlock& b = eng.block[slot];
    b.type = 2;
    eng.block_label[slot] = slot;
    CaissonPart& c = b.caisson;
    c.name = "ケーソン";
    c.footing_kind = 5;
    c.place_y = -12.0;
    c.width = 10.0, c.length = 15.0 + slot, c.height = 12.0;
    c.bottom_slab = 0.5;
    c.side_wall_across = c.side_wall_along = 0.4;
    c.haunch_width = c.haunch_height = 0.3;
    c.cells_across = c.cells_along = 1;
    c.cell_across[0] = 9.2;
    c.cell_along[0] = c.length - 0.8;
    make_block_outlines();
  }
  void data_path(const std::string& path) {
    std::ofstream("DT_PATH", std::ios::binary) << *plat::ToCp932(path) << "\r\n";
  }
  bool with_converter() {
    const fs::path carvex = test_support::ProgramFolder() / kConverter;
    if (!fs::exists(carvex)) return false;
    fs::copy_file(carvex, kConverter, fs::copy_options::overwrite_existing);
    return true;
  }
};

TEST_F(DimensionDxf, HandoverFileBytes) {
  const std::string want = "0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n寸法図.PLT\r\n/d/岸壁-寸法図3.DXF";
  EXPECT_EQ(dxf_handover_bytes("/d/岸壁", 2), *plat::ToCp932(want));
}

// Plan 15 m long at y 10 to 160 mm; the section from trunc(10 · 15) + 30 = 180 mm, its
// top at 180 + 120; the side view right of the 10 m section at 10 + 100 + 20 = 130.
TEST_F(DimensionDxf, PlotOfOneCaisson) {
  caisson(0);
  data_path((fs::current_path() / "岸壁").string());
  ASSERT_EQ(write_dimension_dxf(), 0);
  const auto l = test_support::ReadLines(kPlotFile);
  ASSERT_GT(l.size(), 12u);
  const std::vector<std::string> head = {"ブロック形状図", "SC100,0,0", "EM0,0,420,297", "SZ420,297",
                                         "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20",
                                         "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10",
                                         "LY7,0,25,1,ブロック形状", "#断面図-本体"};
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 10), head);
  std::string group;
  double plan_lo = 1e9, plan_hi = -1e9, sect_lo = 1e9, sect_hi = -1e9, side_x = 1e9;
  for (const std::string& r : l) {
    if (r[0] == '#') group = r;
    if (r.rfind("DL", 0) != 0) continue;
    int a, b, c, d, e;
    double x1, y1, x2, y2;
    ASSERT_EQ(std::sscanf(r.c_str(), "DL%d,%d,%d,%d,%d,%lf,%lf,%lf,%lf", &a, &b, &c, &d, &e, &x1,
                          &y1, &x2, &y2), 9) << r;
    EXPECT_EQ(r.find(' '), std::string::npos);
    EXPECT_EQ(std::vector<int>({a, b, c, d, e}), std::vector<int>({0, 1, -1, -1, -1}));
    if (group.rfind("#平面図", 0) == 0) {
      plan_lo = std::min({plan_lo, y1, y2});
      plan_hi = std::max({plan_hi, y1, y2});
    } else if (group.rfind("#断面図", 0) == 0) {
      sect_lo = std::min({sect_lo, y1, y2});
      sect_hi = std::max({sect_hi, y1, y2});
    } else {
      side_x = std::min({side_x, x1, x2});
    }
  }
  EXPECT_DOUBLE_EQ(plan_lo, 10.0);
  EXPECT_DOUBLE_EQ(plan_hi, 160.0);
  EXPECT_DOUBLE_EQ(sect_lo, 180.0);
  EXPECT_NEAR(sect_hi, 300.0, 1e-9);
  EXPECT_DOUBLE_EQ(side_x, 130.0);
  // Without a converter in the folder the run goes on and writes no DXF.
  EXPECT_FALSE(fs::exists("岸壁-寸法図1.DXF"));
}

// An L-shaped block (level footing 1.0 long, depth 8.0, width 10.0, one counterfort): 15
// section, 15 side and 17 plan records (the counterfort's back end written, no group
// comments); the section's bottom at trunc(10 · 10) + 30 = 130 mm, the side view from
// 10 + trunc(10 · 9) + 20 = 120 mm.
TEST_F(DimensionDxf, PlotOfOneLShapedBlock) {
  EngineBlock& b = eng.block[1];
  b.type = 5;
  eng.block_label[1] = 1;
  LBlockPart& l = b.lblock;
  l.name = "L型";
  l.lshape = 1, l.counterforts = 1, l.place_y = -10.0;
  l.total_height = 10.0, l.bottom_slab = 1.0, l.rib_back_height = 2.0, l.footing_height = 0.8;
  l.total_depth = 8.0, l.front_wall = 0.6, l.rib_top_length = 2.0, l.footing_length = 1.0;
  l.total_width = 10.0, l.rib_thickness = 0.5, l.haunch_width = 0.3, l.footing_haunch = 0.4;
  l.rib_list2[0] = 4.75;
  make_block_outlines();
  data_path((fs::current_path() / "岸壁").string());
  ASSERT_EQ(write_dimension_dxf(), 0);
  int records = 0, comments = 0;
  double lowest = 1e9, leftmost_right_half = 1e9;
  for (const std::string& r : test_support::ReadLines(kPlotFile)) {
    comments += r[0] == '#';
    double x1, y1, x2, y2;
    if (std::sscanf(r.c_str(), "DL0,1,-1,-1,-1,%lf,%lf,%lf,%lf", &x1, &y1, &x2, &y2) != 4)
      continue;
    ++records;
    if (records <= 15) lowest = std::min({lowest, y1, y2});
    if (records > 15 && records <= 30) leftmost_right_half = std::min({leftmost_right_half, x1, x2});
  }
  EXPECT_EQ(records, 15 + 15 + 17);
  EXPECT_EQ(comments, 0);
  EXPECT_DOUBLE_EQ(lowest, 130.0);
  EXPECT_DOUBLE_EQ(leftmost_right_half, 120.0);
}

TEST_F(DimensionDxf, NoBlockReadsDtPathOnly) {
  rectangle(0, 0, 0.0, -5.0, 4.0, 5.0, 20, 10, 20);
  EXPECT_NE(stop_text([] { write_dimension_dxf(); }).find("データパスファイル[DT_PATH]"),
            std::string::npos);
  data_path("x");
  ASSERT_EQ(write_dimension_dxf(), 0);
  EXPECT_FALSE(fs::exists(kPlotFile));
  EXPECT_FALSE(fs::exists(kDxfHandover));
}

// Blocks A and C: two converter runs, -寸法図1 then -寸法図3; the plot holds C. Each DXF's
// lines are the plot's DL records.
TEST_F(DimensionDxf, ConverterRunsPerBlockAndTheDxfReadsBack) {
  if (!with_converter()) GTEST_SKIP() << "Carvex is not built";
  caisson(0);
  caisson(2);
  const fs::path base = fs::current_path() / "untitled";
  data_path(base.string());
  ASSERT_EQ(write_dimension_dxf(), 0);
  ASSERT_TRUE(fs::exists("untitled-寸法図1.DXF"));
  ASSERT_TRUE(fs::exists("untitled-寸法図3.DXF"));
  EXPECT_FALSE(fs::exists("untitled-寸法図2.DXF"));
  EXPECT_NE(plat::FromCp932Lossy(test_support::ReadBytes(kDxfHandover)).find("untitled-寸法図3.DXF"),
            std::string::npos);
  std::string python;
  for (const char* p : {"/usr/bin/python3", "python3"})
    if (std::system((std::string(p) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0) {
      python = p;
      break;
    }
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  std::ofstream("read.py") << "import ezdxf,sys\n"
                              "d=ezdxf.readfile(sys.argv[1])\n"
                              "for e in d.modelspace():\n"
                              "  if e.dxftype()=='LINE':\n"
                              "    print('%.6f,%.6f,%.6f,%.6f'%(e.dxf.start.x,e.dxf.start.y,"
                              "e.dxf.end.x,e.dxf.end.y))\n";
  const std::string got =
      test_support::Capture(python + " read.py '" +
                            (fs::current_path() / "untitled-寸法図3.DXF").string() + "'");
  std::string want;
  for (const std::string& r : test_support::ReadLines(kPlotFile))
    if (r.rfind("DL0,1,-1,-1,-1,", 0) == 0) want += r.substr(15) + "\n";
  EXPECT_EQ(got, want);
}

// A converter that is missing or fails: the block's DXF of the previous run is gone, so
// it cannot pass as this run's, and the closing message names the block and its file.
TEST_F(DimensionDxf, ADrawingThatCouldNotBeMadeIsNamedAndLeavesNoStaleFile) {
  const fs::path base = fs::current_path() / "岸壁";
  const std::string one = base.string() + "-寸法図1.DXF", three = base.string() + "-寸法図3.DXF";
  const std::string note = "次のブロックの寸法図(DXF)を作成できませんでした。\nブロック1 [" + one +
                           "]\nブロック3 [" + three + "]";
  struct Case {
    const char* what;
    const char* converter;  // "" for none
  } cases[] = {{"missing", ""}, {"failing", "#!/bin/sh\necho no >&2\nexit 1\n"}};
  caisson(0);
  caisson(2);
  data_path(base.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(kConverter);
    if (*c.converter) {
      std::ofstream(kConverter, std::ios::binary) << c.converter;
      fs::permissions(kConverter, fs::perms::owner_all);
    }
    test_support::WriteBytes(one, "stale 1");
    test_support::WriteBytes(three, "stale 3");
    missing_drawings.clear();
    ASSERT_EQ(write_dimension_dxf(), 0);
    EXPECT_FALSE(fs::exists(one));
    EXPECT_FALSE(fs::exists(three));
    EXPECT_EQ(missing_drawings_note(), note);
  }
  // The run's closing message carries the note; with the eccentric-position warning in
  // place of the normal end the note comes in a box of its own.
  plat::ScriptedMessageService boxes;
  const plat::ScopedMessageService scoped(boxes);
  sptrial_mode = 0;
  negative_reaction_flag = 0;
  eccentric_position_flag = 0;
  closing_messages();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "安定計算 正常終了しました。\n\n" + note);
  EXPECT_EQ(boxes.Shown()[0].title, "END");
  eccentric_position_flag = 2;
  boxes.Reset();
  closing_messages();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, note);
  EXPECT_EQ(boxes.Shown()[1].title, "寸法図");
  eccentric_position_flag = 0;
  missing_drawings.clear();
  boxes.Reset();
  closing_messages();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "安定計算 正常終了しました。");
}

// A plot that cannot be written (a file-size limit stands in for a full disk or a quota):
// the box, the note, and no converter run, so the plot of the previous run left in the
// folder is never converted as this one's.
TEST_F(DimensionDxf, APlotThatCannotBeWrittenIsNotConverted) {
  caisson(0);
  const std::string base = (fs::current_path() / "quay").string();
  const std::string dxf = base + "-寸法図1.DXF";
  data_path(base);
  // Converts whatever plot it finds: a copy of it as the DXF.
  test_support::WriteBytes(kConverter,
                           "#!/bin/sh\necho ran > converter_ran\n"
                           "cp 寸法図.PLT \"$(sed -n 5p DXF_CONV.TMP)\"\n");
  fs::permissions(kConverter, fs::perms::owner_all);
  test_support::WriteBytes(kPlotFile, "DL0,1,-1,-1,-1,0,0,1,1\r\n");  // the previous run's
  test_support::WriteBytes(dxf, "stale 1");
  missing_drawings.clear();
  boxes_.texts.clear();
  {
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 2048;  // the hand-over file fits, the plot of a caisson does not
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int code = write_dimension_dxf();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    ASSERT_EQ(code, 0);
  }
  EXPECT_FALSE(fs::exists("converter_ran"));
  EXPECT_FALSE(fs::exists(dxf));
  EXPECT_FALSE(fs::exists(kPlotFile));
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"寸法図.PLT OPEN不可"});
  EXPECT_EQ(missing_drawings_note(),
            "次のブロックの寸法図(DXF)を作成できませんでした。\nブロック1 [" + dxf + "]");
}

// A slot that held a caisson in an earlier run and holds none now keeps no DXF of it; it
// is not listed, as nothing was asked of it.
TEST_F(DimensionDxf, ASlotWithoutADrawnBlockKeepsNoEarlierDrawing) {
  rectangle(1, 1, 0.0, -5.0, 4.0, 5.0, 20, 10, 20);
  const std::string base = (fs::current_path() / "quay").string();
  data_path(base);
  for (const char* n : {"1", "2", "3"}) test_support::WriteBytes(base + "-寸法図" + n + ".DXF", "old");
  missing_drawings.clear();
  ASSERT_EQ(write_dimension_dxf(), 0);
  for (const char* n : {"1", "2", "3"}) EXPECT_FALSE(fs::exists(base + "-寸法図" + n + ".DXF")) << n;
  EXPECT_TRUE(missing_drawings.empty());
}

// With the converter the DXF is made and nothing is listed.
TEST_F(DimensionDxf, AMadeDrawingIsNotListed) {
  if (!with_converter()) GTEST_SKIP() << "Carvex is not built";
  caisson(0);
  const fs::path base = fs::current_path() / "岸壁";
  data_path(base.string());
  test_support::WriteBytes(base.string() + "-寸法図1.DXF", "stale 1");
  missing_drawings.clear();
  ASSERT_EQ(write_dimension_dxf(), 0);
  EXPECT_TRUE(missing_drawings.empty());
  EXPECT_NE(test_support::ReadBytes(base.string() + "-寸法図1.DXF"), "stale 1");
}

}  // namespace
