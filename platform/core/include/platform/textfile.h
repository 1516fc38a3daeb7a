// Text files of the system: CP932 on disk, UTF-8 in memory, CR LF after every line.
// Readers accept CR LF and LF and drop the CR.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Writes lines to a text file. In the two atomic modes the lines go to a temporary file
// in the same folder, renamed over the target by Commit(): a failed or abandoned write,
// or a crash, never leaves a half file where a good one was. Replace and Append write in
// place.
//   Atomic        syncs the temporary to the disk before the rename: for the files the
//                 user authored and could not make again (the data file, the side files
//                 a dialog saves from what the user typed).
//   AtomicNoSync  renames without waiting for the disk: for the files the programs make
//                 anew (pages, drawings, tables, results, hand-over files, exports); a
//                 crash may leave the old file in place of the new one, never half of
//                 either.
// In both atomic modes a target that is a symbolic link stays one: the temporary goes
// beside the file the link points to (links followed to the end) and replaces that file,
// so a data set opened through a link is saved into the file it names. A target that is
// there but is no plain file (a folder, a FIFO, a device) is refused at Open(), as a
// read-only one is: the rename would replace it.
// docs/platform.md has the table of which file is which; each writer chooses in one place.
class TextWriter {
 public:
  enum class Mode { Replace, Append, Atomic, AtomicNoSync };

  TextWriter() = default;
  ~TextWriter();  // abandons an uncommitted Atomic write, closes otherwise
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  bool Open(const std::filesystem::path& path, Mode mode = Mode::Replace);
  bool IsOpen() const { return file_ != nullptr; }

  // Writes the UTF-8 text converted to CP932, then CR LF. False (and the writer
  // failed) when the text has no CP932 form or the write fails.
  bool WriteLine(std::string_view utf8);
  // Writes the UTF-8 text without a line end.
  bool Write(std::string_view utf8);
  // Writes bytes that are already CP932, unchanged.
  bool WriteRaw(std::string_view bytes);

  // Marks the writer failed from outside (an item that cannot be written): every
  // later write and the Commit() then fail, so no partial file replaces a good one.
  void MarkFailed(std::string message);

  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }

  // Closes the file; in Atomic mode renames the temporary over the target. False when
  // anything failed (the target is then left as it was).
  bool Commit();
  // Closes the file and, in Atomic mode, removes the temporary.
  void Abandon();

 private:
  void Fail(std::string message);
  std::FILE* file_ = nullptr;
  std::filesystem::path target_;
  std::filesystem::path temp_;
  Mode mode_ = Mode::Replace;
  bool failed_ = false;
  std::string error_;
};

// Keeps the file now at `path` alive while something replaces it, and frees it on a
// background thread afterwards. A rename over a file frees the old file's blocks before it
// returns (on a disk mounted with online discard, a wait for the device); with the old
// file held, the rename only unlinks it and the freeing overlaps the writer's next work.
// Holds nothing when there is no file or it cannot be opened; the replacement itself is
// unchanged either way.
class ReplacedFileHold {
 public:
  explicit ReplacedFileHold(const std::filesystem::path& path);
  ~ReplacedFileHold();  // the old file goes to the background closer
  ReplacedFileHold(const ReplacedFileHold&) = delete;
  ReplacedFileHold& operator=(const ReplacedFileHold&) = delete;

 private:
  int fd_ = -1;
};

// Removes the file at `path` as std::filesystem::remove does (false and ec clear when there
// was none), but frees its blocks on the background closer: the name is gone on return.
bool RemoveFile(const std::filesystem::path& path, std::error_code& ec);

// Reads a CP932 text file line by line into UTF-8.
class TextReader {
 public:
  // False when the file cannot be opened or is not CP932 text.
  bool Open(const std::filesystem::path& path);
  // Opens on bytes already in memory (CP932), for tests and for buffers. False (and
  // no lines) when the bytes are not CP932 text; Error() names the line.
  bool OpenBytes(std::string cp932);

  // Next line without its line end; false at end of file.
  bool ReadLine(std::string& line);
  bool AtEof() const { return next_ >= lines_.size(); }
  // 1-based number of the line last read (0 before the first).
  int LineNo() const { return static_cast<int>(next_); }
  std::size_t LineCount() const { return lines_.size(); }
  const std::string& Error() const { return error_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string error_;
};

// The lines of CP932 bytes, not converted: split at each LF, a CR before it dropped, no
// line after a final LF. Views into `bytes`. 0x0A and 0x0D never occur as the second byte
// of a CP932 character, so the bytes split as they are.
std::vector<std::string_view> SplitCp932Lines(std::string_view bytes);

// Whole-file helpers.
std::optional<std::vector<std::string>> ReadAllLines(const std::filesystem::path& path);
bool WriteAllLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                   TextWriter::Mode mode = TextWriter::Mode::Atomic);
// The file's bytes unchanged; nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// File names from users or older versions are matched without regard to letter case:
// the entry of folder whose name equals name ignoring ASCII case, if any.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);

}  // namespace plat
