// The viewer's notes in place of what a page names and it cannot find, read back from the
// print: the other end-to-end tests expect none of them, so the notes must be seen here.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine_control/page_writer.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"
#include "test_support/scratch.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ViewerNotes, AMissingTemplateAndDrawingEachGiveANote) {
  if (!test_support::HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  test_support::ScratchFolder folder("viewer_notes");
  engine::PageWriter page;
  ASSERT_TRUE(engine::open_report_page(page, folder / "01NOTE.PDT", "注記"));
  page.Line("注記");
  engine::write_pdt_header(page);
  page.Heading(0, "注記の確認");
  page.Template(0, "NOSUCH.PFM");
  page.Drawing(0, "NOSUCH.PZK");
  page.End();
  ASSERT_TRUE(page.Close());
  const std::string text = test_support::PrintFolderText(folder.path());
  EXPECT_THAT(test_support::ViewerNotes(text),
              ElementsAre(HasSubstr("NOSUCH.PFM"), HasSubstr("NOSUCH.PZK")))
      << text;
}

TEST(ViewerNotes, PageTextIsNoNote) {
  EXPECT_THAT(test_support::ViewerNotes("  ※ 図は参考\n  様式 A がありません\n判定 OK\n"),
              ::testing::IsEmpty());
  EXPECT_THAT(test_support::ViewerNotes("   ※  様式 1行.PFM がありません。記入内容のみ示します。\n"),
              ElementsAre("※  様式 1行.PFM がありません。記入内容のみ示します。"));
}

}  // namespace
