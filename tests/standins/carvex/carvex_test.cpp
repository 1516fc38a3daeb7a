// Carvex: the hand-over file, the plot records of the engine's block plot and of the main
// program's section plot, and the DXF read back by an independent reader (ezdxf).
#include "carvex/carvex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/cp932.h"
#include "platform/process.h"
#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace fs = std::filesystem;

namespace {

using test_support::Capture;

// The engine's block plot as it writes it: six decimals, one layer.
const std::vector<std::string> kBlockPlot = {
    "ブロック形状図",
    "SC100,0,0",
    "EM0,0,420,297",
    "SZ420,297",
    "LT1,1,1,1,DOT10-10",
    "LT2,2,2,2,HIDDEN20-20",
    "LT10,1,3,3,CENTER100-10",
    "LT10,1,4,4,PHANTOM100-10",
    "LY7,0,25,1,ブロック形状",
    "#断面図-本体",
    "DL0,1,-1,-1,-1,10.000000,180.000000,130.000000,180.000000",
    "DL0,1,-1,-1,-1,130.000000,180.000000,130.000000,300.250000",
    "#平面図-周囲",
    "DL0,1,-1,-1,-1,10.000000,10.000000,10.000000,160.000000"};

// The main program's section plot: plain reals, text records, layers used undeclared.
std::vector<std::string> SectionPlot() {
  std::vector<std::string> p = {"Quorvin断面図",           "SC100,0,0",
                                "EM0,0,420,297",           "SZ420,297",
                                "LT1,1,1,1,DOT10-10",      "LT2,2,2,2,HIDDEN20-20",
                                "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10"};
  const char* letters = "ABCDEFGHIJKLMNOPQRST";
  // Pairs the layer numbers 1 to 20 with the letters A to T, so n = 20 yields "LY7,0,25,20,ブロックT".
  // The string holds exactly 20 letters, so a higher bound needs more of them. With the four
  // layers added below, the plot declares 24, the count the parser test expects.
  for (int n = 1; n <= 20; ++n)
    p.push_back("LY7,0,25," + std::to_string(n) + ",ブロック" + letters[n - 1]);
  p.push_back("LY7,0,25,21,マウンド");
  p.push_back("LY7,0,25,22,根固ブロック港外側");
  p.push_back("LY7,0,25,23,根固ブロック港内側");
  p.push_back("LY7,0,25,24,潮位");
  // The order from here on matters: the parser test picks records by position, counting DL and VJ
  // lines from 0. The H.W.L. text is records[2], the line with the short reals records[5], and the
  // text with commas must stay last.
  p.push_back("DL0,1,-1,-1,-1,20,20,60.5,20");
  p.push_back("VJ0,1,-1,-1,-1,38,40,2,2,0,0,A");
  p.push_back("VJ0,24,-1,-1,-1,0,195.2,2,2,0,0,H.W.L.   +2.500");
  p.push_back("DL0,24,-1,-1,-1,-2,195,18,195");
  p.push_back("VJ0,24,-1,-1,-1,0,160.2,2,2,0,0,天端高    0.000");
  p.push_back("DL0,21,-1,-1,-1,.2,-.5,1E-05,3");
  p.push_back("DL0,30,-1,-1,-1,1,2,3,4");             // layer 30 used but not declared
  p.push_back("VJ0,22,-1,-1,-1,5,6,2,2,0,0,a, b,c");  // a text may hold commas
  return p;
}

}  // namespace

TEST(CarvexHandover, FiveLinesAndErrors) {
  std::string error;
  auto h = carvex::ParseHandover(
      {"0.000000", "0.000000", "ＭＳ ゴシック", "寸法図.PLT", "/d/w-寸法図1.DXF"}, &error);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->font, "ＭＳ ゴシック");
  EXPECT_EQ(h->plot_path, "寸法図.PLT");
  EXPECT_EQ(h->dxf_path, "/d/w-寸法図1.DXF");
  // Four lines, the DXF path being absent; the message has to name the expected count of five.
  EXPECT_FALSE(carvex::ParseHandover({"0.000000", "0.000000", "font", "寸法図.PLT"}, &error));
  EXPECT_NE(error.find("5行"), std::string::npos);
  // The count is right here, but an empty plot path is refused as well.
  EXPECT_FALSE(carvex::ParseHandover({"0", "0", "font", "", "x.DXF"}, &error));
}

TEST(CarvexPlot, RecordsOfBothWriters) {
  std::string error;
  auto block = carvex::ParsePlot(kBlockPlot, &error);
  ASSERT_TRUE(block) << error;
  EXPECT_EQ(block->title, "ブロック形状図");
  // Only the LY line makes a layer and only the three DL lines make records; the LT, SC, EM, SZ
  // and "#" lines add to neither count.
  ASSERT_EQ(block->layers.size(), 1u);
  EXPECT_EQ(block->layers[0].name, "ブロック形状");
  ASSERT_EQ(block->records.size(), 3u);
  EXPECT_EQ(std::get<carvex::Line>(block->records[1]).y2, 300.25);

  auto section = carvex::ParsePlot(SectionPlot(), &error);
  ASSERT_TRUE(section) << error;
  // 20 block layers plus 4 others. Layer 30, which a record uses without a declaration, must not
  // add a 25th.
  EXPECT_EQ(section->layers.size(), 24u);
  const auto& t = std::get<carvex::Text>(section->records[2]);
  EXPECT_EQ(t.layer, 24);
  EXPECT_EQ(t.y, 195.2);
  EXPECT_EQ(t.text, "H.W.L.   +2.500");
  const auto& small = std::get<carvex::Line>(section->records[5]);
  EXPECT_EQ(small.x1, 0.2);  // a real below 1 without its leading zero
  EXPECT_EQ(small.y1, -0.5);
  EXPECT_EQ(small.x2, 1e-05);
  // The text is whatever follows the eleventh comma, so later commas and the blank after one of
  // them stay in it.
  EXPECT_EQ(std::get<carvex::Text>(section->records.back()).text, "a, b,c");
}

TEST(CarvexPlot, DamagedLinesAreNamed) {
  // In turn: three coordinates instead of four, a number with a letter behind it, a text record
  // that ends after its tenth field, an unknown record code, and letters where numbers belong.
  for (const char* bad : {"DL0,1,-1,-1,-1,10,20,30", "DL0,1,-1,-1,-1,10,20,30,4x",
                          "VJ0,24,-1,-1,-1,0,195.2,2,2,0", "XX1,2", "DLa,b"}) {
    std::string error;
    EXPECT_FALSE(carvex::ParsePlot({"title", "SC100,0,0", bad}, &error)) << bad;
    // rfind with position 0 tests for a prefix. Lines are counted from 1 with the title included,
    // so the bad line behind two good ones is number 3.
    EXPECT_EQ(error.rfind("3行目", 0), 0u) << error;
  }
}

TEST(CarvexDxf, ControlCharactersInValuesBecomeBlanks) {
  // A lone CR (a line end to some readers) in a layer name, a text and the font, a tab
  // and a form feed: every value stays one line without control characters.
  auto plot = carvex::ParsePlot(
      {"title", "LY 1,0,0,1,A\rB", "DL 0,1,0,0,0,0,0,10,10", "VJ 0,1,0,0,0,1,2,3,3,0,0,x\ry\tz\f"},
      nullptr);
  ASSERT_TRUE(plot);
  const auto dxf = carvex::DxfLines(*plot, "font\r");
  // DXF is a sequence of line pairs, a group code and then its value; one line too many would
  // shift every pair after it.
  ASSERT_EQ(dxf.size() % 2, 0u);
  for (const std::string& l : dxf)
    for (char c : l) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << l;
  const auto has = [&](const std::string& v) {
    return std::find(dxf.begin(), dxf.end(), v) != dxf.end();
  };
  EXPECT_TRUE(has("A B"));
  // Each control character turns into one blank, and the last one is kept: the search compares
  // whole lines, so trimming or merging blanks would fail here.
  EXPECT_TRUE(has("x y z "));
  EXPECT_TRUE(has("font "));
}

TEST(CarvexFormat, RealsReadBackExactly) {
  // 1e-05 is the value that tempts a formatter into an exponent, and 1.0 / 3 has no finite decimal
  // form. As -0.0 equals 0.0 in the comparison, the sign of zero is not checked.
  for (double v : {0.0, -0.0, 0.1, 195.2, -2.0, 1e-05, 300.25, 123456.789, 1.0 / 3}) {
    std::string s = carvex::FormatReal(v);
    EXPECT_EQ(std::strtod(s.c_str(), nullptr), v) << s;
    EXPECT_EQ(s.find('e'), std::string::npos) << s;
  }
}

class CarvexRun : public ::testing::Test {
 protected:
  // DXF_CONV.TMP as the writers leave it: CP932, the last line without a line end.
  void Handover(const std::string& plot, const std::string& dxf, const char* eol = "\r\n") {
    std::string text =
        std::string("0.000000") + eol + "0.000000" + eol + "ＭＳ ゴシック" + eol + plot + eol + dxf;
    // Binary mode keeps the line ends exactly as passed in. The conversion result is dereferenced
    // unchecked, so names given to Handover must be expressible in CP932. The temporary stream
    // closes at the end of the statement, so the file is complete before Run starts.
    std::ofstream(dir_ / carvex::kHandoverFile, std::ios::binary) << *plat::ToCp932(text);
  }
  int Run() { return test_support::RunProgram("Carvex", {"Carvex"}, dir_); }
  // Must stay declared ahead of dir_, which is initialised from its path; members are built in
  // declaration order.
  test_support::ScratchFolder scratch_{"carvex"};
  fs::path dir_ = scratch_.path();
};

TEST_F(CarvexRun, ConvertedDxfReadsBackWithEveryRecord) {
  std::string python;
  for (const char* p : {"/usr/bin/python3", "python3"})
    if (std::system((std::string(p) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0) {
      python = p;
      break;
    }
  if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";

  ASSERT_TRUE(plat::WriteAllLines(dir_ / "Quorvin断面図.PLT", SectionPlot()));
  // The main program names the plot by full path, LF line ends here.
  Handover((dir_ / "Quorvin断面図.PLT").string(), "wall-断面図.DXF", "\n");
  ASSERT_EQ(Run(), 0);
  ASSERT_TRUE(fs::exists(dir_ / "wall-断面図.DXF"));

  // Prints one line per entity in drawing order. Any type other than LINE or TEXT gives a "?|"
  // line, so a stray entity breaks the comparison below instead of passing unnoticed.
  const std::string script =
      "import ezdxf,sys\n"
      "d=ezdxf.readfile(sys.argv[1])\n"
      "for e in d.modelspace():\n"
      "  if e.dxftype()=='LINE':\n"
      "    "
      "print('L|%s|%r|%r|%r|%r'%(e.dxf.layer,e.dxf.start.x,e.dxf.start.y,e.dxf.end.x,e.dxf.end.y))"
      "\n"
      "  elif e.dxftype()=='TEXT':\n"
      "    "
      "print('T|%s|%r|%r|%r|%s'%(e.dxf.layer,e.dxf.insert.x,e.dxf.insert.y,e.dxf.height,e.dxf.text)"
      ")\n"
      "  else: print('?|'+e.dxftype())\n";
  std::ofstream(dir_ / "read.py") << script;
  std::string out = Capture(python + " '" + (dir_ / "read.py").string() + "' '" +
                            (dir_ / "wall-断面図.DXF").string() + "' 2>&1");
  auto plot = carvex::ParsePlot(SectionPlot(), nullptr);
  ASSERT_TRUE(plot);
  std::ostringstream want;
  auto r = [](double v) {  // Python's repr of a float
    // Letting Python format the expected numbers gives both sides the same spelling, 20 becoming
    // "20.0". The substr drops the newline that print adds.
    std::string s = Capture("python3 -c 'print(repr(float(\"" + carvex::FormatReal(v) + "\")))'");
    return s.substr(0, s.size() - 1);
  };
  std::map<int, std::string> names;
  for (const auto& l : plot->layers) names[l.number] = l.name;
  // A layer without a declaration goes by its number in the DXF.
  names[30] = "30";
  for (const auto& rec : plot->records) {
    if (const auto* l = std::get_if<carvex::Line>(&rec))
      want << "L|" << names[l->layer] << "|" << r(l->x1) << "|" << r(l->y1) << "|" << r(l->x2)
           << "|" << r(l->y2) << "\n";
    else {
      const auto& t = std::get<carvex::Text>(rec);
      want << "T|" << names[t.layer] << "|" << r(t.x) << "|" << r(t.y) << "|" << r(t.height) << "|"
           << t.text << "\n";
    }
  }
  // The expected text comes from the same parser the conversion is built on, so a misread value
  // could agree on both sides; the literal lines below do not depend on it.
  EXPECT_EQ(out, want.str());
  // Hand-checked against the records: the level line of H.W.L. and its mark.
  EXPECT_NE(out.find("L|潮位|-2.0|195.0|18.0|195.0\n"), std::string::npos);
  EXPECT_NE(out.find("T|潮位|0.0|195.2|2.0|H.W.L.   +2.500\n"), std::string::npos);
}

TEST_F(CarvexRun, EngineHandoverWithBareNames) {
  ASSERT_TRUE(plat::WriteAllLines(dir_ / "寸法図.PLT", kBlockPlot));
  Handover("寸法図.PLT", (dir_ / "untitled-寸法図1.DXF").string());
  ASSERT_EQ(Run(), 0);
  auto lines = plat::ReadAllLines(dir_ / "untitled-寸法図1.DXF");
  ASSERT_TRUE(lines);
  EXPECT_EQ(std::count(lines->begin(), lines->end(), "LINE"), 3);
  EXPECT_NE(std::find(lines->begin(), lines->end(), "ブロック形状"), lines->end());
  // The plot has "300.250000"; the match is on a whole line, so the trailing zeros must be gone.
  EXPECT_NE(std::find(lines->begin(), lines->end(), "300.25"), lines->end());
}

TEST_F(CarvexRun, FailuresExitOneAndKeepAnOlderDxf) {
  // Has to precede the first Handover call, which leaves the file in the folder for the rest of
  // the test.
  EXPECT_EQ(Run(), 1);  // no DXF_CONV.TMP
  Handover("missing.PLT", "out.DXF");
  EXPECT_EQ(Run(), 1);
  std::ofstream(dir_ / "out.DXF") << "older drawing";
  // The DL line is one coordinate short, so the run fails on reading the plot while out.DXF
  // already exists.
  ASSERT_TRUE(plat::WriteAllLines(dir_ / "bad.PLT", {"title", "DL0,1,-1,-1,-1,1,2,3"}));
  Handover("bad.PLT", "out.DXF");
  EXPECT_EQ(Run(), 1);
  std::ifstream in(dir_ / "out.DXF");
  std::string s;
  std::getline(in, s);
  EXPECT_EQ(s, "older drawing");
  // With a plot that converts, the absent output folder is the only reason left for exit code 1.
  ASSERT_TRUE(plat::WriteAllLines(dir_ / "good.PLT", kBlockPlot));
  Handover("good.PLT", "no/such/folder/out.DXF");
  EXPECT_EQ(Run(), 1);
}
