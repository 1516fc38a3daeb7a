// ZEKCAL run as a program in a scratch copy of the program folder: a complete run and
// the stops, by exit code, mode.flg and the boxes the console service reports.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "engine_test_util.h"
#include "platform/cp932.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

#ifdef QW_HAVE_MODEL
#include "model/design_model.h"
#include "model/testing/rich_model.h"
#include "test_support/example_run.h"
#endif

namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;

class ZekcalProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program and the installed data files (the other programs are not needed).
    for (const std::string& name : test_support::ProgramFolderEntries()) {
      const fs::path e = test_support::ProgramFolder() / name;
      if (fs::is_regular_file(e) && (name == "ZEKCAL" || name.find('.') != std::string::npos))
        fs::copy_file(e, folder.path() / name);
    }
    fs::copy_file(engine_test::fixture("full_model.CAL"), folder.path() / "VXMJKN.CAL");
    // DT_PATH as PLOX_V6 hands it over (the tide-level trial's tables go beside it).
    test_support::WriteBytes(folder.path() / "DT_PATH", (folder.path() / "d").string() + "\r\n");
    enter_anchor_tensions();
  }
  // The fixture has the anchor method on: entered design tensions that a catalogue anchor
  // carries (line 206, after the switch and the geometry lines) let the run reach its end.
  void enter_anchor_tensions() {
    const fs::path cal = folder.path() / "VXMJKN.CAL";
    std::string text = ReadBytes(cal);
    const std::string geometry = "\r\n1\r\n20,1.5,2.5,2,0\r\n";
    const std::size_t at = text.find(geometry);
    ASSERT_NE(at, std::string::npos);
    std::size_t line = at + geometry.size();
    for (int k = 0; k < 2; ++k) line = text.find("\r\n", line) + 2;
    const std::size_t end = text.find("\r\n", line);
    ASSERT_EQ(text.substr(line, end - line), "0,0,0,0");
    text.replace(line, end - line, "50,50,50,50");
    test_support::WriteBytes(cal, text);
  }
  // Runs ZEKCAL with the arguments in the environment env changes (env's options);
  // returns its exit code.
  int run_in(const std::string& env, const std::string& args) {
    std::string cmd = "cd '" + folder.path().string() + "' && env " + env + " ./ZEKCAL " + args +
                      " >out.txt 2>err.txt";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int run(const std::string& args = "") { return run_in(kNoDisplay, args); }
  // On a display that cannot be reached (Qt's platform not chosen).
  int run_on_display(const std::string& args = "") { return run_in(kOnDisplay, args); }
  static constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY";
  static constexpr const char* kOnDisplay = "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:87999";
  // After a run with the dynamic linker naming every library it loads (LD_DEBUG=files).
  bool loaded(const std::string& library) {
    return err().find("file=" + library) != std::string::npos;
  }
  std::string err() { return ReadBytes(folder.path() / "err.txt"); }
  std::string out() { return ReadBytes(folder.path() / "out.txt"); }
  std::string mode_flg() { return ReadBytes(folder.path() / "mode.flg"); }

  test_support::WorkingScratchFolder folder;
};

// A run's files and a user's option files in the program folder (./run calculates there)
// stay out of the copies the end-to-end tests run in.
TEST(ProgramFolderCopy, TakesWhatTheBuildMadeNotWhatARunLeft) {
  const std::string stray = "VXMJKN." + std::to_string(getpid()) + ".CAL";
  test_support::WriteBytes(test_support::ProgramFolder() / stray, "left by a run\r\n");
  test_support::WorkingScratchFolder copy;
  test_support::CopyProgramFolder(copy.path());
  fs::remove(test_support::ProgramFolder() / stray);
  EXPECT_FALSE(fs::exists(copy.path() / stray));
  for (const char* made : {"ZEKCAL", "ZEKCAL_QT.so", "ViewQEL2007", "PDT_NO.DAT", "templates"})
    EXPECT_TRUE(fs::exists(copy.path() / made)) << made;
}

TEST_F(ZekcalProgram, CompleteRun) {
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(mode_flg(), "0\r\n");
  // The fixture's resultant lies at the front toe of its last check point, so the run ends
  // with the bearing phase's closing box in place of the normal-end one.
  EXPECT_NE(err().find("[支持力・偏心傾斜荷重] 偏心位置が堤体前趾より前に位置する"),
            std::string::npos)
      << err();
  EXPECT_EQ(err().find("[END]"), std::string::npos) << err();
  EXPECT_NE(out().find("処理FILE [sample  ]"), std::string::npos) << out();
  EXPECT_NE(out().find("帳票作成"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder.path() / "PSF.CSV"));
}

TEST_F(ZekcalProgram, SptrialRunHasNoClosingBox) {
  EXPECT_EQ(run("SPTRIAL"), 0);
  EXPECT_EQ(mode_flg(), "0\r\n");
  EXPECT_EQ(err().find("[END]"), std::string::npos) << err();
  EXPECT_EQ(run("sptrial"), 0);  // any other text is a normal run, with its closing box
  EXPECT_NE(err().find("[支持力・偏心傾斜荷重]"), std::string::npos);
}

// A screen module that cannot be loaded is said on the console, and in a report beside the
// run for PLOX_V6, which has the screen: the module's path, the loader's reason and the
// boxes said on the console instead. The run goes on there and ends with its own code. A
// run that needs no module leaves no report.
TEST_F(ZekcalProgram, AScreenModuleThatCannotBeLoadedIsReportedBesideTheRun) {
  const fs::path module = folder.path() / "ZEKCAL_QT.so";
  const fs::path report = folder.path() / "SCREEN.ERR";
  auto report_lines = [&] { return plat::ReadAllLines(report).value_or(std::vector<std::string>{}); };
  auto said = [&](const std::string& text) {
    const auto lines = report_lines();
    return std::find(lines.begin() + std::min<std::size_t>(2, lines.size()), lines.end(), text) !=
           lines.end();
  };
  struct Case {
    const char* what;
    const char* contents;  // nullptr: no module file
    const char* reason;
  } cases[] = {
      {"missing", nullptr, "cannot open shared object file"},
      {"not a module", "not a shared object\n", "ZEKCAL_QT.so"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(module);
    fs::remove(report);
    if (c.contents) test_support::WriteBytes(module, c.contents);
    EXPECT_EQ(run_on_display(), 0);
    EXPECT_EQ(mode_flg(), "0\r\n");
    EXPECT_NE(err().find("[error] 表示モジュール ZEKCAL_QT.so を読み込めません。\n"),
              std::string::npos)
        << err();
    EXPECT_NE(err().find(c.reason), std::string::npos) << err();
    EXPECT_NE(out().find("帳票作成"), std::string::npos);  // the run went on on the console
    EXPECT_TRUE(fs::exists(folder.path() / "PSF.CSV"));
    const auto lines = report_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], module.string());
    EXPECT_NE(lines[1].find(c.reason), std::string::npos) << lines[1];
    // The closing box the user would have seen.
    EXPECT_TRUE(said("偏心位置が堤体前趾より前に位置する結果となりました。")) << ReadBytes(report);
    fs::remove(report);
    EXPECT_EQ(run(), 0);  // without a display no module is needed
    EXPECT_FALSE(fs::exists(report));
  }
  // A stop keeps its exit code, and its message is in the report.
  fs::remove(folder.path() / "TIBULANK.DAT");
  EXPECT_EQ(run_on_display(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_TRUE(said("タイブルアンカーファイル (TIBULANK.DAT) が見つかりません。")) << ReadBytes(report);
}

// A program folder whose name holds a character without a CP932 form: the module's path
// and the loader's reason hold it too. The report is written all the same, the character
// as "?". One that cannot be written (a folder stands in its place) leaves nobody told
// what the console said: the run, finished or stopped, ends with 2, an abnormal end to
// every starter.
TEST_F(ZekcalProgram, TheReportIsWrittenWhateverTheProgramFolderIsNamed) {
  const fs::path dir = folder.path() / "Quorvin6 für Kai";
  fs::create_directories(dir);
  for (const auto& e : fs::directory_iterator(folder.path()))
    if (e.is_regular_file() && e.path().filename() != "ZEKCAL_QT.so")
      fs::copy_file(e.path(), dir / e.path().filename());
  // DT_PATH, copied, names a data set outside it: a CP932 file cannot name one inside.
  auto run_here = [&] {
    const std::string cmd =
        "cd '" + dir.string() + "' && env " + kOnDisplay + " ./ZEKCAL >out.txt 2>err.txt";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const fs::path report = dir / "SCREEN.ERR";
  std::string module = (dir / "ZEKCAL_QT.so").string();
  module.replace(module.find("ü"), std::string("ü").size(), "?");

  EXPECT_EQ(run_here(), 0);
  EXPECT_EQ(ReadBytes(dir / "mode.flg"), "0\r\n");
  const auto lines = plat::ReadAllLines(report);
  ASSERT_TRUE(lines.has_value()) << "no report beside the run";
  ASSERT_GE(lines->size(), 3u);
  EXPECT_EQ((*lines)[0], module);
  EXPECT_NE((*lines)[1].find(module + ": cannot open shared object file"), std::string::npos)
      << (*lines)[1];
  EXPECT_NE(std::find(lines->begin(), lines->end(),
                      "偏心位置が堤体前趾より前に位置する結果となりました。"),
            lines->end());

  fs::remove(report);
  fs::create_directories(report / "held");
  EXPECT_EQ(run_here(), 2);
  EXPECT_EQ(ReadBytes(dir / "mode.flg"), "0\r\n");  // the run itself finished
  fs::remove(dir / "TIBULANK.DAT");
  EXPECT_EQ(run_here(), 2);
  EXPECT_EQ(ReadBytes(dir / "mode.flg"), "-1\r\n");
  EXPECT_TRUE(fs::is_directory(report / "held"));
}

TEST_F(ZekcalProgram, StopsWriteMinusOneAndExitWithOne) {
  fs::remove(folder.path() / "TIBULANK.DAT");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_NE(err().find("タイブルアンカーファイル (TIBULANK.DAT) が見つかりません。"),
            std::string::npos);

  fs::remove(folder.path() / "VXMJKN.CAL");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_NE(err().find("条件設定ファイル (VXMJKN.CAL) が見つかりません。"), std::string::npos);

  // a damaged condition file: a check-point count beyond the table
  auto lines = *plat::ReadAllLines(engine_test::fixture("full_model.CAL"));
  auto it = std::find(lines.begin(), lines.end(), "#検討点");
  ASSERT_NE(it, lines.end());
  *(it + 1) = "16";
  plat::WriteAllLines(folder.path() / "VXMJKN.CAL", lines);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_NE(err().find("検討点の数 16"), std::string::npos) << err();
}

// The text files a run left in the folder and below it that hold a figure that is no
// number, as printf writes it ("inf", "-nan"), set off from the words around it.
std::vector<std::string> files_with_non_finite_figures(const fs::path& folder) {
  static const std::regex figure(R"((^|[^A-Za-z0-9_])[-+]?(inf|nan)([^A-Za-z0-9_]|$))");
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    const std::string bytes = ReadBytes(e.path());
    if (bytes.find('\0') != std::string::npos) continue;  // a program, a picture, a manual
    const auto text = plat::FromCp932(bytes);
    if (text && std::regex_search(*text, figure)) found.push_back(e.path().string());
  }
  return found;
}

// The boxes the console service said, by their titles.
int boxes_said(const std::string& err) {
  int n = 0;
  for (std::size_t p = 0; (p = err.find('[', p)) != std::string::npos; ++p)
    if (p == 0 || err[p - 1] == '\n') ++n;
  return n;
}

// A number no double holds is refused where it is read, not read as 0.
TEST_F(ZekcalProgram, ANumberBeyondTheDoubleRangeIsRefusedWhereItIsRead) {
  auto lines = *plat::ReadAllLines(folder.path() / "VXMJKN.CAL");
  lines[238] = "1e309,20.5,0,0,0,0";
  ASSERT_TRUE(plat::WriteAllLines(folder.path() / "VXMJKN.CAL", lines));
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  EXPECT_EQ(err(),
            "[error] 条件設定ファイル (VXMJKN.CAL) の 239 行目: 1 番目の項目「1e309」が数値の範囲を"
            "超えています。\nデータを確認して下さい。\n");
}

// The first write that fails stops the run with one message naming the file (a folder
// stands where the wall-weight table goes, as a full disk refuses it): no later writer
// runs, so the report set says nothing more and the results are not written.
TEST_F(ZekcalProgram, TheFirstFailedWriteStopsTheRunWithOneMessage) {
  fs::create_directories(folder.path() / "壁体重量.CSV");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  // The fixture's anchor selection says its anchor before the report set; then only the stop.
  const std::string said = err();
  const std::string stop =
      "[error] ファイル[壁体重量.CSV]を書き込めません。\nディスクの空き容量と書き込みの権限を確認し"
      "て下さい。\n処理を中止します。\n";
  ASSERT_GE(said.size(), stop.size());
  EXPECT_EQ(said.substr(said.size() - stop.size()), stop) << said;
  EXPECT_EQ(said.find("[error]"), said.size() - stop.size()) << said;
  EXPECT_EQ(boxes_said(said), 2) << said;
  EXPECT_TRUE(fs::is_directory(folder.path() / "壁体重量.CSV"));
  for (const char* later : {"03JIJYU.PDT", "11SHIJI.PDT", "VXMRES.DAT", "VXMHSK.DAT"})
    EXPECT_FALSE(fs::exists(folder.path() / later)) << later;
}

#ifdef QW_HAVE_MODEL
// The example with a caisson unit weight of 1E308: the number reads, but the caisson
// weighs more than a double holds (1E308 × its volume). The figure that is no number stops
// the run at the first file it would stand in, the wall-weight table that opens the report
// set, with one message naming the file and the figure; no file of the run holds it, and
// no normal end is said.
TEST_F(ZekcalProgram, TheExampleWithAUnitWeightOf1E308StopsAtItsFirstFigureThatIsNoNumber) {
  auto m = test_support::LoadExampleModel();
  ASSERT_TRUE(m);
  ASSERT_EQ(m->Blocks[0].TypeCode, model::kBlockCaisson);
  m->Blocks[0].Caisson.UnitWeights[0] = 1e308;
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(mode_flg(), "-1\r\n");
  const std::string said = err();
  EXPECT_EQ(boxes_said(said), 1) << said;
  const std::string head =
      "[error] "
      "計算結果に数値として表せない値「inf」が現れたため、ファイル[壁体重量.CSV]を作成できま"
      "せん。\n  ";
  const std::string tail = "\n入力データを確認して下さい。\n処理を中止します。\n";
  ASSERT_EQ(said.rfind(head, 0), 0u) << said;
  ASSERT_GT(said.size(), head.size() + tail.size());
  EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << said;
  // The line is named by the part around its figure: a cell of the table.
  const std::string line = said.substr(head.size(), said.size() - head.size() - tail.size());
  EXPECT_NE(line.find(",inf,"), std::string::npos) << line;
  EXPECT_FALSE(fs::exists(folder.path() / "壁体重量.CSV"));
  EXPECT_EQ(files_with_non_finite_figures(folder.path()), std::vector<std::string>{});
}

// The hand-over as PLOX_V6 makes it: the model written by its data-file writer. The rich
// model within the engine's limits runs every phase, the tsunami check among them.
TEST_F(ZekcalProgram, RunOnTheModelsHandOverFile) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    auto m = model::fixtures::MakeRichModelWithinLimits(static_cast<int16_t>(mode));
    ASSERT_EQ(m->TsunamiOn, 1);
    m->ProgramFolder = folder.path().string();
    ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
    const fs::path result = folder.path() / "VXMRES_T.DAT";
    const fs::path table = folder.path() / "(津波押波時)各外力算定および転倒照査.CSV";
    fs::remove(result);
    fs::remove(table);
    EXPECT_EQ(run(), 0) << err();
    EXPECT_EQ(mode_flg(), "0\r\n");
    // the tsunami check's result file for the main program and its table
    EXPECT_FALSE(ReadBytes(result).empty());
    EXPECT_FALSE(ReadBytes(table).empty());
  }
}

// Qt comes with the screen module, and only to a run that shows something: a dimension-trial
// run that ends normally shows nothing on a display, a run without a display shows nothing
// anywhere; a run without SPTRIAL shows its window (here on the console, as the display
// cannot be reached) and its closing box.
TEST_F(ZekcalProgram, OnlyARunThatShowsSomethingLoadsQt) {
  // The example: its dimension-trial run ends without a box.
  auto m = test_support::LoadExampleModel();
  m->ProgramFolder = folder.path().string();
  ASSERT_TRUE(model::WriteDataFile(*m, "CAL", 1));
  struct Case {
    const char* what;
    bool display;
    const char* args;
    bool qt;
  } cases[] = {
      {"SPTRIAL on a display", true, "SPTRIAL", false},
      {"SPTRIAL without a display", false, "SPTRIAL", false},
      {"a normal run without a display", false, "", false},
      {"a normal run on a display", true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int code =
        run_in(std::string(c.display ? kOnDisplay : kNoDisplay) + " LD_DEBUG=files", c.args);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(mode_flg(), "0\r\n");
    EXPECT_EQ(loaded("libQt6Core"), c.qt);
    EXPECT_EQ(loaded(folder.path().string() + "/ZEKCAL_QT.so"), c.qt);
  }
}
#endif

}  // namespace
