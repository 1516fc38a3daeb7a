// The report folder: which pages are listed (and what stands for one that is no file), where
// templates and drawings are found, that a damaged file is still shown, and the title of a set.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/textfile.h"
#include "test_support/scratch.h"
#include "viewer_core/layout.h"

namespace fs = std::filesystem;
using namespace viewer;

namespace {

class Folder : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(dir_ / "templates"); }
  void Write(const fs::path& p, const std::vector<std::string>& lines) {
    ASSERT_TRUE(plat::WriteAllLines(dir_ / p, lines)) << p;
  }
  test_support::ScratchFolder scratch_{"viewer_folder"};
  fs::path dir_ = scratch_.path();
};

}  // namespace

TEST_F(Folder, PagesInFileNameOrderOnlyPdt) {
  Write("10DOSUI.PDT", {"動水圧", "h", "$E"});
  Write("00CHKLST.pdt", {"チェックリスト", "h"});
  Write("08JIJYU.PDT", {"自重の算定", "h", "$E"});
  Write("08JIJYU.PZA", {"BDV01.PZK", "46  3", "$E"});
  Write("note.txt", {"x"});
  ReportFolder f(dir_);
  ASSERT_EQ(f.Pages().size(), 3u);
  EXPECT_EQ(f.Pages()[0].file_name, "00CHKLST.pdt");
  EXPECT_EQ(f.Pages()[1].page.title, "自重の算定");
  EXPECT_EQ(f.Pages()[2].file_name, "10DOSUI.PDT");
}

// An entry named like a page that is no file (a folder, a FIFO, a link to nothing) is not
// read: it stands in its place with a sheet that says so, as a page that cannot be read.
TEST_F(Folder, APageThatIsNoFileGetsANoteSheet) {
  Write("01A.PDT", {"土圧の算定", "h", "$0  1行.PFM", "00  a", "$E"});
  fs::create_directory(dir_ / "02B.PDT");
  ASSERT_EQ(mkfifo((dir_ / "03C.PDT").c_str(), 0600), 0);
  fs::create_symlink(dir_ / "gone.PDT", dir_ / "04D.PDT");
  Write("05E.PDT", {"支持力の検討", "h", "$0  1行.PFM", "00  e", "$E"});
  ReportFolder f(dir_);
  struct Case {
    const char* name;
    const char* problem;  // empty: read
  } cases[] = {{"01A.PDT", ""},
               {"02B.PDT", "フォルダです"},
               {"03C.PDT", "ファイルではありません"},
               {"04D.PDT", "リンク先がありません"},
               {"05E.PDT", ""}};
  ASSERT_EQ(f.Pages().size(), std::size(cases));
  std::vector<const Page*> pages;
  for (const auto& pf : f.Pages()) pages.push_back(&pf.page);
  const auto sheets = LayoutPages(pages, f);
  ASSERT_EQ(sheets.size(), std::size(cases));  // one sheet each, the notes among them
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const ReportFolder::PageFile& pf = f.Pages()[i];
    EXPECT_EQ(pf.file_name, c.name);
    EXPECT_EQ(pf.problem, c.problem) << c.name;
    if (*c.problem == '\0') continue;
    EXPECT_EQ(pf.page.title, c.name);
    ASSERT_EQ(sheets[i].items.size(), 1u) << c.name;
    const SheetItem& note = sheets[i].items[0];
    EXPECT_TRUE(note.missing_note) << c.name;
    ASSERT_EQ(note.lines.size(), 1u);
    EXPECT_EQ(note.lines[0].text,
              std::string("※ 帳票ファイル ") + c.name + " を読めません(" + c.problem + ")。");
  }
}

// A printed set is titled by what it holds: the one page's title, or the first with how
// many more, after the data name of the first page's header.
TEST(DocumentTitle, ByWhatTheSetHolds) {
  Page check = ParsePage({"入力データチェックリスト", "  26   3   5   9   7   2        岸壁A  "});
  Page bearing = ParsePage({"支持力の検討", "  26   3   5   9   7   2        岸壁A"});
  Page unnamed = ParsePage({"試行くさび法 土圧算定", "  26   3   5   9   7   2        "});
  Page no_header = ParsePage({"動水圧の算定"});
  struct Case {
    std::vector<const Page*> pages;
    std::string title;
  } cases[] = {
      {{&check}, "岸壁A - 入力データチェックリスト"},
      {{&bearing}, "岸壁A - 支持力の検討"},
      {{&check, &bearing}, "岸壁A - 入力データチェックリスト ほか 1 帳票"},
      {{&bearing, &check, &unnamed}, "岸壁A - 支持力の検討 ほか 2 帳票"},
      {{&unnamed, &check}, "試行くさび法 土圧算定 ほか 1 帳票"},
      {{&no_header}, "動水圧の算定"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DocumentTitle(c.pages), c.title) << c.title;
}

TEST_F(Folder, TemplatesFromThePagesFolderFirstThenInstalled) {
  Write("CHKLST0.PFM", {"CHKLST0.PFM", "1", "generated"});
  Write("templates/1行.PFM", {"1行.PFM", "1", "{00}"});
  Write("templates/chklst0.pfm", {"chklst0.pfm", "1", "installed copy"});
  Write("templates/BAD.PFM", {"BAD.PFM", "many"});
  ReportFolder f(dir_, {dir_ / "templates"});
  std::string problem;
  const Template* t = f.FindTemplate("CHKLST0.PFM", &problem);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->lines.front(), "generated");
  ASSERT_NE(f.FindTemplate("1行.pfm", &problem), nullptr);  // letter case does not matter
  EXPECT_EQ(f.FindTemplate("NONE.PFM", &problem), nullptr);
  EXPECT_TRUE(problem.empty());
  EXPECT_EQ(f.FindTemplate("BAD.PFM", &problem), nullptr);
  EXPECT_FALSE(problem.empty());  // present but unreadable: the note says why
}

TEST_F(Folder, DrawingsFromSingleFilesAndCollections) {
  Write("18SHIJI.PZA",
        {"KENTO01.PZK", "46  5", "L 0 0 1 1 0 1", "$E", "KENTO02.PZK", "46 7", "$E"});
  Write("M_FU011.PZK", {"M_FU011.PZK", "46  26", "A 10 10 10 2", "$E"});
  Write("templates/VXM_DKK.PZK", {"VXM_DKK.PZK", "46  9", "$E"});
  ReportFolder f(dir_, {dir_ / "templates"});
  const Drawing* d = f.FindDrawing("KENTO02.PZK");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->height_lines, 7);
  ASSERT_NE(f.FindDrawing("m_fu011.pzk"), nullptr);
  EXPECT_EQ(f.FindDrawing("M_FU011.PZK")->records.size(), 1u);
  ASSERT_NE(f.FindDrawing("VXM_DKK.PZK"), nullptr);
  EXPECT_EQ(f.FindDrawing("NONE.PZK"), nullptr);
}

TEST_F(Folder, ADamagedByteDoesNotHideThePage) {
  // 0x82 0x20 is no CP932 character; the rest of the page is good.
  std::ofstream(dir_ / "01X.PDT", std::ios::binary)
      << "\x8c\x9f\x93\xa2 \x82\x20\r\n  26   1   1   1   1   1        d\r\n$0  "
         "1\x8d\x73.PFM\r\n00  ok\r\n$E\r\n";
  ReportFolder f(dir_);
  ASSERT_EQ(f.Pages().size(), 1u);
  const Page& p = f.Pages()[0].page;
  EXPECT_EQ(p.title.rfind("検討 ", 0), 0u) << p.title;
  EXPECT_NE(p.title.find("\xEF\xBF\xBD"), std::string::npos);  // U+FFFD in place of the bad byte
  ASSERT_EQ(p.items.size(), 1u);
  EXPECT_EQ(std::get<Placement>(p.items[0]).template_name, "1行.PFM");
}

// The summary page's heads as it fills them: a case without the with-surcharge column
// (VQZ_MT04, its point rows VQZ_MT05) still heads the column where its rows' dashes stand,
// with the texts and at the columns of the two-column head (VQZ_MT00, VQZ_MT01).
TEST(InstalledTemplates, TheSummarysOneColumnHeadNamesItsDashedColumn) {
  ReportFolder f(fs::temp_directory_path() / "viewer_no_such_folder",
                 {fs::path(QW_SOURCE_DIR) / "data" / "templates"});
  const std::map<int, std::string> heads{{1, " 壁体上の上載荷重を     "},
                                         {2, "       考慮しない場合   "},
                                         {3, " 壁体上の上載荷重を     "},
                                         {4, "       考慮した場合     "}};
  const std::map<int, std::string> row{{1, "滑  動"}, {2, "a点"}, {3, "    1.500 ≧ 1.200    "},
                                       {4, "    ────────"}};
  auto filled = [&](const char* name, const std::map<int, std::string>& fields) {
    const Template* t = f.FindTemplate(name, nullptr);
    EXPECT_NE(t, nullptr) << name;
    std::vector<std::string> out;
    if (t)
      for (const FilledLine& l : FillTemplate(*t, fields)) out.push_back(l.text);
    return out;
  };
  const auto both = filled("VQZ_MT00.PFM", heads);
  const auto one = filled("VQZ_MT04.PFM", {{1, heads.at(1)}, {2, heads.at(2)}});
  ASSERT_EQ(both.size(), 2u);
  ASSERT_EQ(one.size(), 2u);
  auto trimmed = [](std::string s) { return s.substr(0, s.find_last_not_of(' ') + 1); };
  EXPECT_EQ(trimmed(one[0]), trimmed(both[0]));
  EXPECT_EQ(trimmed(one[1]), trimmed(both[1]));
  const auto rows_one = filled("VQZ_MT05.PFM", row), rows_both = filled("VQZ_MT01.PFM", row);
  ASSERT_EQ(rows_one.size(), 1u);
  EXPECT_EQ(rows_one, rows_both);
  // The dashes stand in the second head's column.
  const auto column = [](const std::string& line, const std::string& what, std::size_t from) {
    return DisplayColumns(line.substr(0, line.find(what, from)));
  };
  const int head = column(one[0], "壁体上の上載荷重を", one[0].find("壁体上の上載荷重を") + 1);
  const int dashes = column(rows_one[0], "────────", 0);
  EXPECT_GE(dashes, head - 1);
  EXPECT_LT(dashes, head + 18);
}

// The installed generic templates as the writers fill them: field k of "n行.PFM" on line
// k + 1; the Z variants carry their one field 00 on their last line ("$0  2行Z.PFM" opens
// every later block heading of the weight tables with an empty line).
TEST(InstalledTemplates, GenericTemplatesAsTheWritersFillThem) {
  ReportFolder f(fs::temp_directory_path() / "viewer_no_such_folder",
                 {fs::path(QW_SOURCE_DIR) / "data" / "templates"});
  struct Case {
    const char* name;
    int field;
    std::vector<std::string> lines;
  };
  const std::string t = "text";
  const Case cases[] = {
      {"1行.PFM", 0, {t}},
      {"2行.PFM", 1, {"", t}},
      {"3行.PFM", 2, {"", "", t}},
      {"4行.PFM", 3, {"", "", "", t}},
      {"5行.PFM", 4, {"", "", "", "", t}},
      {"6行.PFM", 5, {"", "", "", "", "", t}},
      {"7行.PFM", 6, {"", "", "", "", "", "", t}},
      {"9行.PFM", 8, {"", "", "", "", "", "", "", "", t}},
      {"1行Z.PFM", 0, {t}},
      {"2行Z.PFM", 0, {"", t}},
  };
  for (const Case& c : cases) {
    std::string problem;
    const Template* tpl = f.FindTemplate(c.name, &problem);
    ASSERT_NE(tpl, nullptr) << c.name << " " << problem;
    std::vector<std::string> got;
    for (const FilledLine& l : FillTemplate(*tpl, {{c.field, t}})) got.push_back(l.text);
    EXPECT_EQ(got, c.lines) << c.name;
  }
}

TEST_F(Folder, OnlyPlainNamesOfTheFoldersAreFollowed) {
  // A page names templates and drawings; a folder part or ".." would reach files outside
  // the report and template folders, a device would never end.
  fs::create_directory(dir_ / "templates" / "sub");
  Write("templates/sub/IN.PFM", {"IN.PFM", "1", "inside a subfolder"});
  Write("OUT.PFM", {"OUT.PFM", "1", "beside the folders"});
  Write("IN.PZK", {"IN.PZK", "46  3", "L 0 0 10 10 0 1", "$E"});
  Write("templates/1行.PFM", {"1行.PFM", "1", "{00}"});
  ReportFolder f(dir_ / "templates", {dir_ / "templates"});
  std::string problem_of_plain;
  for (const std::string& name : std::vector<std::string>{"../OUT.PFM", "..", "sub/IN.PFM", "../sub/IN.PFM", (dir_ / "OUT.PFM").string(),
        "/dev/zero", "..\\OUT.PFM"}) {
    std::string problem = "x";
    EXPECT_EQ(f.FindTemplate(name, &problem), nullptr) << name;
    EXPECT_TRUE(problem.empty()) << name;  // not installed: the plain missing note
    EXPECT_EQ(f.FindDrawing(name), nullptr) << name;
  }
  EXPECT_EQ(f.FindDrawing("../IN.PZK"), nullptr);
  EXPECT_NE(f.FindTemplate("1行.PFM", &problem_of_plain), nullptr);
}

TEST_F(Folder, TemplatesAndDrawingsBeyondTheSizeBoundAreRefused) {
  std::string big(kMaxLibraryFileBytes + 1, 'x');
  std::ofstream(dir_ / "templates" / "BIG.PFM", std::ios::binary) << "BIG.PFM\r\n1\r\n" << big;
  std::ofstream(dir_ / "templates" / "BIG.PZK", std::ios::binary)
      << "BIG.PZK\r\n46  3\r\n#" << big << "\r\n$E\r\n";
  ReportFolder f(dir_, {dir_ / "templates"});
  std::string problem;
  EXPECT_EQ(f.FindTemplate("BIG.PFM", &problem), nullptr);
  EXPECT_EQ(problem, "ファイルが大きすぎます");
  EXPECT_EQ(MissingTemplateNote("BIG.PFM", problem),
            "※ 様式 BIG.PFM を読めません(ファイルが大きすぎます)。記入内容のみ示します。");
  EXPECT_EQ(f.FindDrawing("BIG.PZK"), nullptr);
  ASSERT_FALSE(f.DrawingProblems().empty());
  EXPECT_EQ(f.DrawingProblems().back(), "BIG.PZK: ファイルが大きすぎます");
}
