// Text files: CR LF on every line, CP932 on disk, atomic replacement and readers that
// take LF or CR LF.
#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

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
  // ASCII lines of every length around the writer's own line buffer
  std::vector<std::string> lines;
  std::string want;
  for (std::size_t n : {1, 253, 254, 255, 256, 1000}) {
    lines.push_back(std::string(n, 'a' + static_cast<char>(n % 26)));
    want += lines.back() + "\r\n";
  }
  ASSERT_TRUE(plat::WriteAllLines(path, lines));
  EXPECT_EQ(plat::ReadFileBytes(path).value(), want);
  // One full-width character at every place of a line that is ASCII otherwise (the ASCII
  // test goes eight bytes at a time): always converted.
  lines.clear();
  want.clear();
  for (std::size_t at = 0; at <= 20; ++at) {
    lines.push_back(std::string(at, 'x') + "壁" + std::string(20 - at, 'y'));
    want += std::string(at, 'x') + "\x95\xC7" + std::string(20 - at, 'y') + "\r\n";
  }
  ASSERT_TRUE(plat::WriteAllLines(path, lines));
  EXPECT_EQ(plat::ReadFileBytes(path).value(), want);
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

// A target that is a symbolic link stays a link in both atomic modes: the file it points
// to (through a chain of links, relative or absolute, into another folder) gets the new
// lines, its temporary beside it, and nothing is left in either folder. A dangling link
// makes the file it names; a loop of links and a link into a folder that is not there
// fail with the link and its target as they were.
TEST(TextWriter, AtomicWriteThroughALinkKeepsTheLinkAndReplacesItsTarget) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    // Makes the link at `link` (in folder a) and returns the file it finally names.
    std::function<fs::path(const fs::path& a, const fs::path& b, const fs::path& link)> make;
  };
  const Case cases[] = {
      {"an absolute link into another folder",
       [](const fs::path&, const fs::path& b, const fs::path& link) {
         WriteBytes(b / "real.TJ3", "old\r\n");
         fs::create_symlink(b / "real.TJ3", link);
         return b / "real.TJ3";
       }},
      {"a relative link",
       [](const fs::path&, const fs::path& b, const fs::path& link) {
         WriteBytes(b / "real.TJ3", "old\r\n");
         fs::create_symlink(fs::path("..") / b.filename() / "real.TJ3", link);
         return b / "real.TJ3";
       }},
      {"a link to a link",
       [](const fs::path& a, const fs::path& b, const fs::path& link) {
         WriteBytes(b / "real.TJ3", "old\r\n");
         fs::create_symlink(b / "real.TJ3", a / "middle.TJ3");
         fs::create_symlink("middle.TJ3", link);
         return b / "real.TJ3";
       }},
      {"a dangling link",
       [](const fs::path&, const fs::path& b, const fs::path& link) {
         fs::create_symlink(b / "new.TJ3", link);
         return b / "new.TJ3";
       }},
  };
  for (const plat::TextWriter::Mode mode :
       {plat::TextWriter::Mode::Atomic, plat::TextWriter::Mode::AtomicNoSync})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      test_support::ScratchFolder dir;
      const fs::path a = dir / "a", b = dir / "b";
      fs::create_directories(a);
      fs::create_directories(b);
      const fs::path link = a / "wall.TJ3";
      const fs::path target = c.make(a, b, link);
      const int in_a = EntryCount(a);
      ASSERT_TRUE(plat::WriteAllLines(link, {"new"}, mode));
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << "the link was replaced";
      EXPECT_EQ(plat::ReadFileBytes(target).value(), "new\r\n");
      EXPECT_EQ(EntryCount(a), in_a) << "a temporary was left beside the link";
      EXPECT_EQ(EntryCount(b), 1) << "a temporary was left beside the target";
    }
  // A loop, and a link into a folder that is not there: nothing is made or changed.
  test_support::ScratchFolder dir;
  fs::create_symlink(dir / "y.TJ3", dir / "x.TJ3");
  fs::create_symlink(dir / "x.TJ3", dir / "y.TJ3");
  fs::create_symlink(dir / "missing" / "z.TJ3", dir / "z.TJ3");
  for (const char* name : {"x.TJ3", "z.TJ3"}) {
    plat::TextWriter w;
    EXPECT_FALSE(w.Open(dir / name, plat::TextWriter::Mode::Atomic)) << name;
    EXPECT_FALSE(w.Error().empty()) << name;
  }
  EXPECT_EQ(EntryCount(dir.path()), 3);
  EXPECT_EQ(fs::read_symlink(dir / "x.TJ3"), dir / "y.TJ3");
}

// What is there but is no plain file is refused by both atomic modes (a rename would put
// a file in its place): a folder, a FIFO, and a link to either. It stays as it was.
TEST(TextWriter, AtomicWriteRefusesAFolderOrAFifoInItsPlace) {
  namespace fs = std::filesystem;
  test_support::ScratchFolder dir;
  fs::create_directories(dir / "folder.TJ3");
  ASSERT_EQ(::mkfifo((dir / "fifo.TJ3").c_str(), 0600), 0);
  fs::create_symlink(dir / "fifo.TJ3", dir / "to_fifo.TJ3");
  fs::create_symlink(dir / "folder.TJ3", dir / "to_folder.TJ3");
  for (const plat::TextWriter::Mode mode :
       {plat::TextWriter::Mode::Atomic, plat::TextWriter::Mode::AtomicNoSync})
    for (const char* name : {"folder.TJ3", "fifo.TJ3", "to_fifo.TJ3", "to_folder.TJ3"}) {
      plat::TextWriter w;
      EXPECT_FALSE(w.Open(dir / name, mode)) << name;
      EXPECT_NE(w.Error().find(name), std::string::npos) << w.Error();
      EXPECT_FALSE(w.Commit()) << name;
    }
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "folder.TJ3")));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "fifo.TJ3")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "to_fifo.TJ3")));
  EXPECT_EQ(EntryCount(dir.path()), 4);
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

// Lines of one whole version of a file, some hundred kilobytes: far more than one write.
std::vector<std::string> Version(const std::string& tag) {
  std::vector<std::string> lines;
  for (int i = 0; i < 8000; ++i) lines.push_back(tag + " 検討点 " + std::to_string(i));
  return lines;
}

// A child writer, killed when the test is done with it (or stops on a failure).
class ChildWriter {
 public:
  explicit ChildWriter(pid_t pid) : pid_(pid) {}
  ~ChildWriter() { Kill(); }
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_;
};

std::string BytesOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += plat::ToCp932(l).value() + "\r\n";
  return bytes;
}

// A writer killed between its writes and the rename, and a writer killed at any moment
// while it replaces the file again and again: the file is always one version whole, both
// for the files synced to the disk and for those renamed without waiting.
TEST(TextWriter, AKilledWriterNeverLeavesAHalfFile) {
  const std::vector<std::string> old_lines = Version("old"), new_lines = Version("new");
  const std::string old_bytes = BytesOf(old_lines), new_bytes = BytesOf(new_lines);
  for (auto mode : {plat::TextWriter::Mode::Atomic, plat::TextWriter::Mode::AtomicNoSync}) {
    SCOPED_TRACE(mode == plat::TextWriter::Mode::Atomic ? "Atomic" : "AtomicNoSync");
    test_support::ScratchFolder dir;
    const auto path = dir / "VXMJKN.CAL";
    ASSERT_TRUE(plat::WriteAllLines(path, old_lines));

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      plat::TextWriter w;
      bool ok = w.Open(path, mode);
      for (const std::string& l : new_lines) ok = ok && w.WriteLine(l);
      char c = ok ? 'w' : 'f';
      (void)!::write(ready[1], &c, 1);
      ::pause();  // killed here, before Commit
      ::_exit(0);
    }
    ChildWriter first(pid);
    char c = 0;
    ::close(ready[1]);
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(c, 'w');
    first.Kill();
    EXPECT_EQ(plat::ReadFileBytes(path).value(), old_bytes);

    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int k = 0;; ++k) plat::WriteAllLines(path, k % 2 ? old_lines : new_lines, mode);
    }
    ChildWriter second(pid);
    // Read while it writes (until it has replaced the file at least once, and some more),
    // then kill it at some moment of its work.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool replaced = false;
    for (int k = 0; k < 60 || (!replaced && std::chrono::steady_clock::now() < deadline); ++k) {
      const std::string now = plat::ReadFileBytes(path).value_or("");
      ASSERT_TRUE(now == old_bytes || now == new_bytes) << "a half file after " << k << " reads";
      replaced = replaced || now == new_bytes;
      std::this_thread::sleep_for(std::chrono::microseconds(300 + 97 * (k % 60)));
    }
    EXPECT_TRUE(replaced);
    second.Kill();
    const std::string last = plat::ReadFileBytes(path).value_or("");
    EXPECT_TRUE(last == old_bytes || last == new_bytes);
  }
}

// The file a replacement takes the place of is freed by a background closer: many
// replacements leave no file open behind them, and a child forked while the closer runs
// replaces the file too (the closer's lock is never copied held).
TEST(TextWriter, ReplacedFilesAreFreedAndAForkedWriterCarriesOn) {
  auto open_files = [] {
    int n = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd"))
      ++n;
    return n;
  };
  test_support::ScratchFolder dir;
  const auto path = dir / "VXMJKN.CAL";
  ASSERT_TRUE(plat::WriteAllLines(path, Version("0")));
  const int before = open_files();
  for (int k = 1; k <= 300; ++k) {
    const auto mode = k % 2 ? plat::TextWriter::Mode::AtomicNoSync : plat::TextWriter::Mode::Atomic;
    ASSERT_TRUE(plat::WriteAllLines(path, Version(std::to_string(k)), mode));
  }
  EXPECT_EQ(plat::ReadFileBytes(path).value(), BytesOf(Version("300")));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (open_files() > before && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_LE(open_files(), before);

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    bool ok = true;
    for (int k = 0; k < 50; ++k)
      ok = ok && plat::WriteAllLines(path, Version("child"), plat::TextWriter::Mode::AtomicNoSync);
    ::_exit(ok ? 0 : 1);
  }
  // The child's end itself, through its process descriptor; a child held by a lock copied
  // held would never end, and is a failure after a minute instead of a test that hangs.
  int status = 0;
  const int child = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  ASSERT_GE(child, 0) << std::strerror(errno);
  pollfd end{child, POLLIN, 0};
  int ready = 0;
  while ((ready = ::poll(&end, 1, 60000)) < 0 && errno == EINTR) {
  }
  ::close(child);
  if (ready != 1) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "the forked writer did not finish";
  }
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(plat::ReadFileBytes(path).value(), BytesOf(Version("child")));
}

// A removal whose freeing is left to the closer: the name is gone at once, a missing file is
// no error, and a folder that is not empty stays with the error said.
TEST(RemoveFile, TheNameGoesAtOnceAndAMissingFileIsNoError) {
  test_support::ScratchFolder dir;
  const auto page = dir / "12KEKA.PDT";
  ASSERT_TRUE(plat::WriteAllLines(page, Version("1")));
  std::error_code ec;
  EXPECT_TRUE(plat::RemoveFile(page, ec));
  EXPECT_FALSE(ec);
  EXPECT_FALSE(std::filesystem::exists(page));
  EXPECT_FALSE(plat::RemoveFile(page, ec));
  EXPECT_FALSE(ec);
  const auto folder = dir / "sub";
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(plat::WriteAllLines(folder / "a.txt", Version("1")));
  EXPECT_FALSE(plat::RemoveFile(folder, ec));
  EXPECT_TRUE(ec);
  EXPECT_TRUE(std::filesystem::exists(folder / "a.txt"));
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
