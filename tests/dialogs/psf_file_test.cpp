// .psf partial-factor files: the current layout written byte for byte, both layouts
// read, and every failure leaving the table and an older file as they were.
#include "dialogs/psf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "dialogs/logic.h"
#include "model/design_model.h"
#include "test_support/files.h"
#include "test_support/scratch.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadBytes;
using test_support::WriteBytes;

// The defaults of a new data set in the 26-line layout: the header as a quoted string,
// the 18 factor rows of 17 sets, the 7 situation rows of 4, general number form, CR LF.
const char* const kDefaultPsf =
    "\"ZEK0002\"\r\n"
    "1,0.6,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"        // Psfmf
    "1,1.15,1.3,1,1.15,1,1,1,1,1,1,1,1,1,1,1,1\r\n"  // Psfph
    "1,1.15,1.3,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"     // Psfpv
    "1,1,1.05,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"       // Psfwl 0-3
    "1,1,1.05,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
    "1,1,1.05,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
    "1,1,1.05,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
    "1,0.95,0.95,0.98,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"   // Psfw RC
    "1,1,1,1.02,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"         // NC
    "1,1,0.95,1.02,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"      // Sand
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"            // other
    "1,1,1,1,1,1,1.1,1,1,1.2,1.2,1,1,1.2,1.2,1,1\r\n"  // Psfaa
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"            // Psfkh
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"            // Psfdw
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"            // Psfqk
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"            // Psfq
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"            // Psfpn
    "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"            // Psfpu
    "1,1,1,1\r\n"                                      // PsfSqq
    "1,1,1,1\r\n"                                      // PsfSww
    "0.7,1,1,1\r\n"                                    // PsfSfi
    "0.9,1,1,1\r\n"                                    // PsfScc
    "1,1,1.2,1.2\r\n"                                  // PsfSaa
    "0.4,0.4,0.4,0.4\r\n"                              // PsfZs
    "0.66,0.66,0.66,0.66\r\n";                         // PsfZc

model::PsfH19Tables Defaults() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  return m->PsfH19;
}

TEST(PsfFile, DefaultsWrittenByteForByteAndReadBack) {
  test_support::ScratchFolder dir;
  const model::PsfH19Tables p = Defaults();
  ASSERT_TRUE(dialogs::WritePsfFile(p, dir / "a.psf"));
  EXPECT_EQ(ReadBytes(dir / "a.psf"), kDefaultPsf);
  model::PsfH19Tables back{};
  ASSERT_EQ(dialogs::ReadPsfFile(back, dir / "a.psf"), dialogs::PsfRead::Ok);
  EXPECT_EQ(back, p);
  // Element 17 is no set: the file neither writes nor reads it.
  back.PsfH19Row1[17] = 5;
  ASSERT_EQ(dialogs::ReadPsfFile(back, dir / "a.psf"), dialogs::PsfRead::Ok);
  EXPECT_EQ(back.PsfH19Row1[17], 5);
}

TEST(PsfFile, OlderLayoutFillsSetsZeroToTwelveAndThreeSituations) {
  test_support::ScratchFolder dir;
  std::string text = "\"ZEK0001\"\r\n";
  for (int r = 0; r < 18; ++r) {
    for (int s = 0; s <= 12; ++s) text += std::to_string(100 * r + s) + (s < 12 ? "," : "\r\n");
  }
  for (int a = 0; a < 5; ++a)
    text += std::to_string(a) + ".5," + std::to_string(a) + ".6," + std::to_string(a) + ".7\r\n";
  text += "7.1,7.2,7.3,8.1,8.2,8.3\r\n";
  WriteBytes(dir / "old.psf", text);
  model::PsfH19Tables p = Defaults();
  ASSERT_EQ(dialogs::ReadPsfFile(p, dir / "old.psf"), dialogs::PsfRead::Ok);
  EXPECT_EQ(p.PsfH19Row1[12], 12);
  EXPECT_EQ(p.PsfH19Row1[13], 1.0);  // sets 13-16 keep their values
  EXPECT_EQ(p.PsfH19Table4[3][5], 605);
  EXPECT_EQ(p.PsfH19Row18[12], 1712);
  EXPECT_EQ(p.PsfH19Rows4[4][2], 4.7);
  EXPECT_EQ(p.PsfH19Rows4[0][3], 1.0);  // situation 3 kept
  EXPECT_EQ(p.PsfH19Rows4[5][2], 7.3);
  EXPECT_EQ(p.PsfH19Rows4[6][0], 8.1);
  EXPECT_EQ(p.PsfH19Rows4[6][3], 0.66);
}

TEST(PsfFile, HeadersAndFailuresLeaveTheTable) {
  test_support::ScratchFolder dir;
  const std::string body = std::string(kDefaultPsf).substr(std::string("\"ZEK0002\"\r\n").size());
  std::string thirteen;  // the current layout with 13 values a line: runs out of items
  for (int r = 0; r < 18; ++r) thirteen += "1,1,1,1,1,1,1,1,1,1,1,1,1\r\n";
  for (int r = 0; r < 7; ++r) thirteen += "1,1,1,1\r\n";
  const struct {
    const char* what;
    std::string bytes;
    dialogs::PsfRead result;
  } cases[] = {
      {"ZEK0003 in the current layout", "\"ZEK0003\"\r\n" + body, dialogs::PsfRead::Ok},
      {"unquoted header", "ZEK0002\r\n" + body, dialogs::PsfRead::Ok},
      {"items beyond the layout", "\"ZEK0002\"\r\n" + body + "9,9\r\n", dialogs::PsfRead::Ok},
      {"lower case header", "\"zek0002\"\r\n" + body, dialogs::PsfRead::NotPsf},
      {"empty first item", "," + body, dialogs::PsfRead::NotPsf},
      {"a number first", "1.5," + body, dialogs::PsfRead::NotPsf},
      {"empty file", "", dialogs::PsfRead::Failed},
      {"13 values a line", "\"ZEK0002\"\r\n" + thirteen, dialogs::PsfRead::Failed},
      {"an item that is no number", "\"ZEK0002\"\r\nx," + body, dialogs::PsfRead::Failed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir / "in.psf", c.bytes);
    model::PsfH19Tables p = Defaults();
    p.PsfH19Row2[3] = 42;  // a value no file above holds
    EXPECT_EQ(dialogs::ReadPsfFile(p, dir / "in.psf"), c.result);
    EXPECT_EQ(p.PsfH19Row2[3], c.result == dialogs::PsfRead::Ok ? 1.0 : 42);
  }
  model::PsfH19Tables p = Defaults();
  EXPECT_EQ(dialogs::ReadPsfFile(p, dir / "missing.psf"), dialogs::PsfRead::Failed);
  EXPECT_EQ(p, Defaults());
}

TEST(PsfFile, FailedWriteLeavesTheOlderFile) {
  test_support::ScratchFolder dir;
  WriteBytes(dir / "keep.psf", "older");
  EXPECT_FALSE(dialogs::WritePsfFile(Defaults(), dir / "no_such_folder" / "x.psf"));
  EXPECT_FALSE(fs::exists(dir / "no_such_folder"));
  // A target that is a folder cannot be replaced: nothing half-written stays beside it.
  fs::create_directory(dir / "folder.psf");
  EXPECT_FALSE(dialogs::WritePsfFile(Defaults(), dir / "folder.psf"));
  EXPECT_EQ(ReadBytes(dir / "keep.psf"), "older");
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

}  // namespace
