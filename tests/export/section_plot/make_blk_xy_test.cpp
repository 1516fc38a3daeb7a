// ファイル > ブロック構成点の取り出し in the main window, offscreen, with the real converter
// in a scratch program folder: the plot, the DXF read back by an independent DXF reader,
// the closing box, a converter that fails, and a model without blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../mainwindow/fixture.h"
#include "export_section_plot/section_plot.h"
#include "mainwindow/life_cycle.h"
#include "mainwindow/result_commands.h"
#include "mainwindow/section_export.h"
#include "model/side_files.h"
#include "test_support/example_run.h"
#include "test_support/files.h"

namespace {

namespace fs = std::filesystem;
namespace se = section_export;

class SectionExport : public mwtest::ProgramFolder {
 protected:
  mainwindow::Form1& OpenExample() {
    std::error_code ec;
    fs::copy_file(fs::path(QW_BIN_DIR) / "Carvex", folder / "Carvex",
                  fs::copy_options::overwrite_existing, ec);
    EXPECT_FALSE(ec) << ec.message();
    auto& f = OpenMainWindow();
    f.Model() = *test_support::LoadExampleModel();
    mainwindow::SetDataFileName(f.Model(), (root / "data" / "WALL1.TJ3").string());
    mainwindow::ConnectSectionExport();
    mainwindow::ConnectResultCommands(f);
    return f;
  }
  void TearDown() override {
    mainwindow::ResultWindows() = {};
    mwtest::ProgramFolder::TearDown();
  }
};

// The example exports its plot and DXF; the DXF's layers and entities are the plot's.
TEST_F(SectionExport, ExampleGivesPlotAndDxf) {
  auto& f = OpenExample();
  // A mound under the wall from a stored .SBB.
  const auto& m = f.Model();
  const double y0 = m.CheckPoints[m.CheckPointCount - 1].Y;
  model::SbbValues v = model::SbbDefaults(y0);
  v[0] = 5, v[1] = 2, v[2] = 3, v[3] = 1.5, v[4] = y0;  // shoulders, slopes, wall base
  v[15] = y0, v[16] = y0 - 3, v[17] = y0, v[18] = y0 - 3;
  v[19] = 2, v[20] = 1, v[21] = 0, v[22] = 0;  // a sea-side block 2 x 1
  ASSERT_TRUE(model::WriteSbbValues(model::SbbPath(f.Model()), v));
  ASSERT_TRUE(f.mnuFileBlkXY->Enabled());
  f.mnuFileBlkXY->Click();
  ASSERT_EQ(BoxTexts(), std::vector<std::string>{"DXF-Make END"});
  const fs::path dxf = root / "data" / "WALL1-断面図.DXF";
  ASSERT_TRUE(fs::exists(dxf));
  const auto plot = test_support::ReadLines(folder / se::kSectionPlotFile);
  int lines = 0, texts = 0, mound = 0;
  for (const auto& l : plot) {
    lines += l.rfind("DL", 0) == 0;
    texts += l.rfind("VJ", 0) == 0;
    mound += l.rfind("DL0,21,", 0) == 0;
  }
  EXPECT_GT(mound, 3);
  // Kept under build/tests for a person to look at.
  const fs::path keep = fs::path(QW_BIN_DIR).parent_path() / "tests" / "section_export";
  fs::create_directories(keep);
  fs::copy_file(folder / se::kSectionPlotFile, keep / se::kSectionPlotFile,
                fs::copy_options::overwrite_existing);
  fs::copy_file(dxf, keep / dxf.filename(), fs::copy_options::overwrite_existing);
  // Debian's own python3 holds python3-ezdxf, whatever python3 the path finds first.
  std::string python;
  for (const char* p : {"/usr/bin/python3", "python3"})
    if (std::system((std::string(p) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0) {
      python = p;
      break;
    }
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const std::string counts = test_support::Capture(
      python + " -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); m=d.modelspace(); "
      "print(len(m.query('LINE')), len(m.query('TEXT')), "
      "d.layers.has_entry('ブロックA'), d.layers.has_entry('潮位'))\" '" + dxf.string() + "'");
  EXPECT_EQ(counts, std::to_string(lines) + " " + std::to_string(texts) + " True True\n");
  // The example's caisson as the four 3-D drawing files, each closed by END.
  for (const char* name : {"KSN_XYZ_LINE_TYPEB.CSV", "KSN_XYZ_POLYGON_TYPEB.CSV",
                           "KSN_XYZ_POLYGON_TYPEC.CSV", "KSN_XYZ_POINT.CSV"}) {
    const auto csv = test_support::ReadLines(folder / name);
    ASSERT_GT(csv.size(), 27u) << name;
    EXPECT_EQ(csv.front(), "$$Velto,作図,1,,,,,") << name;
    EXPECT_EQ(csv.back(), "END") << name;
  }
  EXPECT_FALSE(fs::exists(folder / "LBLK_XYZ_POLYGON_TYPEC.CSV"));
  // Two exports in a row: the same plot, written anew.
  const std::string first = test_support::ReadBytes(folder / se::kSectionPlotFile);
  f.mnuFileBlkXY->Click();
  EXPECT_EQ(test_support::ReadBytes(folder / se::kSectionPlotFile), first);
}

// A converter that fails is reported in the closing box instead of passing as success.
TEST_F(SectionExport, FailedConversionIsNamed) {
  auto& f = OpenExample();
  mwtest::WriteScript(folder / "Carvex", "exit 1");
  f.mnuFileBlkXY->Click();
  const std::string dxf = (root / "data" / "WALL1-断面図.DXF").string();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "DXF-Make END\r\nDXFファイルを作成できませんでした。\r\n" + dxf});
}

// No block: the cancel box and no file.
TEST_F(SectionExport, NoBlockCancels) {
  auto& f = OpenExample();
  for (auto& b : f.Model().Blocks) b.TypeCode = -1;
  f.mnuFileBlkXY->Click();
  EXPECT_EQ(BoxTexts(),
            std::vector<std::string>{"ブロックが登録されていません。キャンセルします。"});
  EXPECT_EQ(boxes.Shown().at(0).title, "ブロック構成点の取り出し");
  EXPECT_FALSE(fs::exists(folder / se::kSectionPlotFile));
}

}  // namespace
