// Text files: CR LF on every line, CP932 on disk, atomic replacement and readers that
// take LF or CR LF.
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/cp932.h"
#include "test_support/scratch.h"

namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(TextWriter, CrLfAfterEveryLineTheLastToo) {
  test_support::ScratchFolder dir;
  auto path = dir / "a.txt";
  ASSERT_TRUE(plat::WriteAllLines(path, {"壁体", "", "～"}));
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "\x95\xC7\x91\xCC\r\n\r\n\x81\x60\r\n");
}

TEST(TextWriter, AtomicWriteLeavesTheOldFileWhenAbandonedOrFailed) {
  test_support::ScratchFolder dir;
  auto path = dir / "data.TJ3";
  WriteBytes(path, "old\r\n");
  {
    plat::TextWriter w;
    ASSERT_TRUE(w.Open(path, plat::TextWriter::Mode::Atomic));
    EXPECT_TRUE(w.WriteLine("new"));
    w.Abandon();
  }
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "old\r\n");
  {
    plat::TextWriter w;  // destroyed without Commit
    ASSERT_TRUE(w.Open(path, plat::TextWriter::Mode::Atomic));
    w.WriteLine("new");
  }
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "old\r\n");
  {
    plat::TextWriter w;
    ASSERT_TRUE(w.Open(path, plat::TextWriter::Mode::Atomic));
    EXPECT_TRUE(w.WriteLine("first"));
    EXPECT_FALSE(w.WriteLine("名前😀"));  // no CP932 form: refused, never written as "?"
    EXPECT_TRUE(w.Failed());
    EXPECT_FALSE(w.WriteLine("after"));
    EXPECT_FALSE(w.Error().empty());
    EXPECT_FALSE(w.Commit());
  }
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "old\r\n");
  // No temporary is left behind.
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  {
    plat::TextWriter w;
    ASSERT_TRUE(w.Open(path, plat::TextWriter::Mode::Atomic));
    EXPECT_TRUE(w.WriteLine("new"));
    EXPECT_TRUE(w.Commit());
  }
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "new\r\n");
}

int EntryCount(const std::filesystem::path& dir) {
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    (void)e;
    ++entries;
  }
  return entries;
}

TEST(TextWriter, AtomicWritersOfOneFileAndLongNames) {
  test_support::ScratchFolder dir;
  auto path = dir / "data.TJ3";
  {
    // Two saves of one file at once: each has its own temporary, the last one wins.
    plat::TextWriter a, b;
    ASSERT_TRUE(a.Open(path, plat::TextWriter::Mode::Atomic));
    ASSERT_TRUE(b.Open(path, plat::TextWriter::Mode::Atomic));
    EXPECT_TRUE(a.WriteLine("a"));
    EXPECT_TRUE(b.WriteLine("b"));
    EXPECT_TRUE(a.Commit());
    EXPECT_TRUE(b.Commit());
  }
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "b\r\n");
  EXPECT_EQ(EntryCount(dir.path()), 1);
  // A file name at the limit of the file system (255 bytes) is saved too.
  auto long_path = dir / (std::string(81, 'x') + std::string("壁体構成") + std::string(162, 'y'));
  ASSERT_EQ(long_path.filename().string().size(), 255u);
  EXPECT_TRUE(plat::WriteAllLines(long_path, {"1"}));
  EXPECT_TRUE(plat::WriteAllLines(long_path, {"2"}));
  EXPECT_EQ(plat::ReadFileBytes(long_path).value(), "2\r\n");
  EXPECT_EQ(EntryCount(dir.path()), 2);
}

TEST(TextWriter, AtomicWriteLeavesAReadOnlyFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "every file is writable for root";
  test_support::ScratchFolder dir;
  auto path = dir / "data.TJ3";
  WriteBytes(path, "old\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  plat::TextWriter w;
  EXPECT_FALSE(w.Open(path, plat::TextWriter::Mode::Atomic));
  EXPECT_FALSE(w.Error().empty());
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "old\r\n");
  EXPECT_EQ(EntryCount(dir.path()), 1);
}

TEST(TextWriter, ReplaceAppendAndUnopenableFolder) {
  test_support::ScratchFolder dir;
  auto path = dir / "log.txt";
  ASSERT_TRUE(plat::WriteAllLines(path, {"1"}, plat::TextWriter::Mode::Replace));
  ASSERT_TRUE(plat::WriteAllLines(path, {"2"}, plat::TextWriter::Mode::Append));
  EXPECT_EQ(plat::ReadFileBytes(path).value(), "1\r\n2\r\n");
  plat::TextWriter w;
  EXPECT_FALSE(w.Open(dir / "missing" / "x.txt", plat::TextWriter::Mode::Atomic));
  EXPECT_FALSE(w.Open(dir / "missing" / "x.txt"));
  EXPECT_FALSE(w.Error().empty());
  EXPECT_FALSE(w.WriteLine("x"));
}

TEST(TextReader, AcceptsLfAndCrLf) {
  test_support::ScratchFolder dir;
  struct Case {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\nb\r\n", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"\x95\xC7,\x81\x60\n", {"壁,～"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    WriteBytes(dir / "r.txt", c.bytes);
    EXPECT_EQ(plat::ReadAllLines(dir / "r.txt").value(), c.lines);
  }
}

// The raw splitter the readers of unconverted lines share: the same lines as the reader,
// bytes left as they are (even bytes that are no CP932), a CR inside a line kept.
TEST(SplitCp932Lines, SplitsAtLfAndDropsTheCrBeforeIt) {
  struct Case {
    std::string bytes;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\n\nb\r\n", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"\r", {""}},
      {"a\rb\r\r\n", {"a\rb\r"}},
      {"\x95\xC7,\x81\x60\n\x82\r\n", {"\x95\xC7,\x81\x60", "\x82"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(plat::SplitCp932Lines(c.bytes), c.lines);
  }
}

TEST(TextReader, DamagedOrMissingFile) {
  test_support::ScratchFolder dir;
  WriteBytes(dir / "bad.txt", "ok\r\n\x82\r\n");
  plat::TextReader r;
  EXPECT_FALSE(r.Open(dir / "bad.txt"));
  EXPECT_NE(r.Error().find("line 2"), std::string::npos) << r.Error();
  EXPECT_FALSE(r.Open(dir / "none.txt"));
  EXPECT_FALSE(plat::ReadAllLines(dir / "none.txt").has_value());
  EXPECT_FALSE(plat::ReadFileBytes(dir / "none.txt").has_value());
}

TEST(TextReader, LineNumbers) {
  plat::TextReader r;
  ASSERT_TRUE(r.OpenBytes("x\r\ny\r\n"));
  std::string line;
  EXPECT_EQ(r.LineNo(), 0);
  EXPECT_TRUE(r.ReadLine(line));
  EXPECT_EQ(r.LineNo(), 1);
  EXPECT_TRUE(r.ReadLine(line));
  EXPECT_EQ(line, "y");
  EXPECT_TRUE(r.AtEof());
  EXPECT_FALSE(r.ReadLine(line));
}

TEST(FindFileNoCase, MatchesIgnoringAsciiCase) {
  test_support::ScratchFolder dir;
  WriteBytes(dir / "Marume.dat", "");
  EXPECT_EQ(plat::FindFileNoCase(dir.path(), "MARUME.DAT").value(), dir / "Marume.dat");
  EXPECT_EQ(plat::FindFileNoCase(dir.path(), "marume.dat").value(), dir / "Marume.dat");
  EXPECT_FALSE(plat::FindFileNoCase(dir.path(), "MARUME.DA").has_value());
  EXPECT_FALSE(plat::FindFileNoCase(dir / "none", "x").has_value());
}

}  // namespace
