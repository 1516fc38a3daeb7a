// What a program may ask of every TextWriter: a line its check refuses fails the writer, so
// the file is never committed; the watcher hears of a writer's first failure, once, with
// the file and the reason. Without either the writers write as they always did.
#include "platform/write_watch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;

struct Heard {
  std::string file, reason;
};
std::vector<Heard> heard;

void Hear(const fs::path& file, const std::string& reason) {
  heard.push_back({file.filename().string(), reason});
}

std::optional<std::string> NoX(const fs::path&, std::string_view line) {
  if (line.find('X') == std::string_view::npos) return std::nullopt;
  return "refused: " + std::string(line);
}

class WriteWatch : public ::testing::Test {
 protected:
  void SetUp() override { heard.clear(); }
  void TearDown() override {
    plat::SetLineCheck(nullptr);
    plat::SetWriteFailureWatcher(nullptr);
  }
  test_support::ScratchFolder folder{"qw_write_watch"};
};

TEST_F(WriteWatch, ARefusedLineFailsItsWriterAndTheWatcherHearsOnce) {
  plat::SetLineCheck(NoX);
  plat::SetWriteFailureWatcher(Hear);
  const fs::path file = folder.path() / "T.CSV";
  plat::TextWriter out;
  ASSERT_TRUE(out.Open(file, plat::TextWriter::Mode::AtomicNoSync));
  EXPECT_TRUE(out.WriteLine("1,2"));
  EXPECT_FALSE(out.WriteLine("1,X"));
  EXPECT_FALSE(out.Write("3"));  // failed: nothing more is written or heard
  EXPECT_FALSE(out.Commit());
  EXPECT_EQ(out.Error(), "refused: 1,X");
  EXPECT_FALSE(fs::exists(file));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].file, "T.CSV");
  EXPECT_EQ(heard[0].reason, "refused: 1,X");
  // A partial line is checked too.
  plat::TextWriter part;
  ASSERT_TRUE(part.Open(folder.path() / "P.CSV", plat::TextWriter::Mode::Replace));
  EXPECT_FALSE(part.Write("X"));
  part.Commit();
  EXPECT_EQ(heard.size(), 2u);
}

// Every way a writer cannot begin is heard once, with the file and the writer's reason: a
// folder that is not there, a loop of links, a folder or a FIFO in the file's place.
TEST_F(WriteWatch, AWriterThatCannotWriteIsHeardWithItsFile) {
  plat::SetWriteFailureWatcher(Hear);
  const fs::path dir = folder.path();
  fs::create_symlink(dir / "Y.DAT", dir / "X.DAT");
  fs::create_symlink(dir / "X.DAT", dir / "Y.DAT");
  fs::create_directories(dir / "F.DAT");
  ASSERT_EQ(::mkfifo((dir / "P.DAT").c_str(), 0600), 0);
  for (const fs::path& file : {dir / "no such folder" / "R.DAT", dir / "X.DAT", dir / "F.DAT",
                               dir / "P.DAT"}) {
    SCOPED_TRACE(file.string());
    heard.clear();
    plat::TextWriter out;
    EXPECT_FALSE(out.Open(file, plat::TextWriter::Mode::AtomicNoSync));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].file, file.filename().string());
    EXPECT_EQ(heard[0].reason, out.Error());
    EXPECT_FALSE(out.Error().empty());
  }
}

TEST_F(WriteWatch, WithoutAWatchEveryLineIsWritten) {
  const fs::path file = folder.path() / "W.CSV";
  ASSERT_TRUE(plat::WriteAllLines(file, {"X = inf"}));
  EXPECT_EQ(test_support::ReadBytes(file), "X = inf\r\n");
  EXPECT_FALSE(plat::WriteAllLines(folder.path() / "no such folder" / "W.CSV", {"1"}));
  EXPECT_TRUE(heard.empty());
}

}  // namespace
