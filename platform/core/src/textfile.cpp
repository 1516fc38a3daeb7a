// Text files: CP932 on disk, UTF-8 in memory, CR LF after every line.
#include "platform/textfile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "ascii.h"
#include "platform/cp932.h"
#include "platform/write_watch.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

bool IsAtomic(TextWriter::Mode mode) {
  return mode == TextWriter::Mode::Atomic || mode == TextWriter::Mode::AtomicNoSync;
}

// The file a path names once its links are followed (a relative link from the link's own
// folder); the path itself when it is no link or names nothing yet. nullopt, with the
// reason in error, for a link that cannot be read or a chain of links without end.
std::optional<fs::path> LinkTarget(const fs::path& path, std::string& error) {
  constexpr int kMaxLinks = 40;  // as the system's own look-up gives up (ELOOP)
  fs::path at = path;
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
    if (hops == kMaxLinks) {
      error = "cannot write " + path.string() + ": " + std::strerror(ELOOP);
      return std::nullopt;
    }
    const fs::path to = fs::read_symlink(at, ec);
    if (ec) {
      error = "cannot write " + path.string() + ": " + ec.message();
      return std::nullopt;
    }
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
}

// The background closer of replaced files: one thread, started at the first file handed
// over, closing them in turn. Never destroyed, so that the thread may still be waiting
// when the program ends (the files left are then closed by the system).
struct Closer {
  std::mutex lock;
  std::condition_variable wake;
  std::vector<int> fds;
  bool running = false;
};

Closer& TheCloser() {
  static Closer* closer = new Closer;
  return *closer;
}

void CloserLoop() {
  Closer& c = TheCloser();
  std::unique_lock<std::mutex> guard(c.lock);
  for (;;) {
    c.wake.wait(guard, [&] { return !c.fds.empty(); });
    std::vector<int> batch;
    batch.swap(c.fds);
    guard.unlock();
    for (int fd : batch) ::close(fd);
    guard.lock();
  }
}

// A child made by fork has no closer thread. The lock is taken around the fork so that
// the list is copied whole; the child then makes its lock and wait state anew (the copied
// wait state names the parent's thread, which a signal would wait for in vain), without
// allocating, and starts its own thread when it needs one.
void BeforeFork() { TheCloser().lock.lock(); }
void AfterForkParent() { TheCloser().lock.unlock(); }
void AfterForkChild() {
  Closer& c = TheCloser();
  new (&c.lock) std::mutex;
  new (&c.wake) std::condition_variable;
  c.running = false;
}

void CloseLater(int fd) {
  Closer& c = TheCloser();
  {
    std::lock_guard<std::mutex> guard(c.lock);
    if (!c.running) {
      static const bool registered =
          ::pthread_atfork(BeforeFork, AfterForkParent, AfterForkChild) == 0;
      (void)registered;
      try {
        std::thread(CloserLoop).detach();
        c.running = true;
      } catch (const std::system_error&) {
        // no thread to be had: closed here, as without the hold
      }
    }
    if (c.running) {
      c.fds.push_back(fd);
      fd = -1;
    }
  }
  if (fd >= 0)
    ::close(fd);
  else
    c.wake.notify_one();
}

}  // namespace

ReplacedFileHold::ReplacedFileHold(const fs::path& path)
    : fd_(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)) {}

ReplacedFileHold::~ReplacedFileHold() {
  if (fd_ >= 0) CloseLater(fd_);
}

bool RemoveFile(const fs::path& path, std::error_code& ec) {
  const ReplacedFileHold old_file(path);
  return fs::remove(path, ec);
}

TextWriter::~TextWriter() {
  if (IsAtomic(mode_))
    Abandon();
  else if (file_)
    std::fclose(file_);
}

void TextWriter::Fail(std::string message) {
  if (failed_) return;
  error_ = std::move(message);
  failed_ = true;
  NotifyWriteFailure(target_, error_);
}

void TextWriter::MarkFailed(std::string message) { Fail(std::move(message)); }

bool TextWriter::Open(const fs::path& path, Mode mode) {
  Abandon();
  failed_ = false;
  error_.clear();
  mode_ = mode;
  target_ = path;
  temp_.clear();
  if (IsAtomic(mode)) {
    // A link stays a link: the file it points to is the one replaced (a rename over the
    // link itself would put a plain file in its place and leave the file it named as it
    // was). Written as in place.
    std::string unresolved;
    const std::optional<fs::path> resolved = LinkTarget(path, unresolved);
    if (!resolved) {
      Fail(std::move(unresolved));
      return false;
    }
    target_ = *resolved;
    // The temporary lives beside the target so that the rename never crosses a
    // file system.
    fs::path dir = target_.parent_path();
    // A read-only file stays as it is: the rename would otherwise replace it. A folder of
    // the name fails here too, as opening it in place would, not only at the rename, and
    // so does anything else that is no plain file (a FIFO, a device), which a rename would
    // silently replace.
    struct stat target {};
    const bool exists = ::stat(target_.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode)) {
      Fail("cannot write " + path.string() + ": " +
           (S_ISDIR(target.st_mode) ? std::strerror(EISDIR) : "not a regular file"));
      return false;
    }
    if (exists && ::access(target_.c_str(), W_OK) != 0) {
      Fail("cannot write " + path.string() + ": " + std::strerror(errno));
      return false;
    }
    std::string name = std::string(".").append(target_.filename().string()).append(".tmpXXXXXX");
    // A name near the file-name limit still gets a temporary, a shorter one.
    if (name.size() > NAME_MAX) name = ".tmpXXXXXX";
    std::string templ = (dir / name).string();
    int fd = mkstemp(templ.data());
    if (fd < 0) {
      Fail("cannot create a temporary file beside " + path.string() + ": " + std::strerror(errno));
      return false;
    }
    // mkstemp makes the file private; give it the mode the target has or a new
    // file would get.
    mode_t perms;
    if (exists) {
      perms = target.st_mode & 07777;
    } else {
      mode_t mask = ::umask(0);
      ::umask(mask);
      perms = 0666 & ~mask;
    }
    ::fchmod(fd, perms);
    temp_ = templ;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
      ::close(fd);
      fs::remove(temp_);
      temp_.clear();
      Fail("cannot write " + path.string() + ": " + std::strerror(errno));
      return false;
    }
    return true;
  }
  file_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
  if (!file_) {
    Fail("cannot open " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

bool TextWriter::WriteRaw(std::string_view bytes) {
  if (!file_) {
    Fail("the file is not open");
    return false;
  }
  if (failed_) return false;
  if (!bytes.empty() && ::fwrite_unlocked(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    Fail("cannot write " + target_.string() + ": " + std::strerror(errno));
    return false;
  }
  return true;
}

bool TextWriter::Write(std::string_view utf8) {
  if (failed_) return false;
  if (std::optional<std::string> refused = CheckLine(target_, utf8)) {
    Fail(std::move(*refused));
    return false;
  }
  std::optional<std::string> bytes = ToCp932(utf8);
  if (!bytes) {
    Fail("text without a CP932 form: \"" + std::string(utf8) + "\"");
    return false;
  }
  return WriteRaw(*bytes);
}

bool TextWriter::WriteLine(std::string_view utf8) {
  if (failed_) return false;
  if (std::optional<std::string> refused = CheckLine(target_, utf8)) {
    Fail(std::move(*refused));
    return false;
  }
  // ASCII is its own CP932 (most lines of the pages, drawings and tables): written as it
  // stands, without a converted copy.
  if (IsAscii(utf8)) {
    char line[256];
    if (utf8.size() + 2 > sizeof line) return WriteRaw(utf8) && WriteRaw("\r\n");
    std::memcpy(line, utf8.data(), utf8.size());
    line[utf8.size()] = '\r';
    line[utf8.size() + 1] = '\n';
    return WriteRaw(std::string_view(line, utf8.size() + 2));
  }
  std::optional<std::string> bytes = ToCp932(utf8);
  if (!bytes) {
    Fail("text without a CP932 form: \"" + std::string(utf8) + "\"");
    return false;
  }
  bytes->append("\r\n");
  return WriteRaw(*bytes);
}

bool TextWriter::Commit() {
  if (!file_) {
    if (!failed_) Fail("the file is not open");
    return false;
  }
  if (std::fflush(file_) != 0)
    Fail("cannot write " + target_.string() + ": " + std::strerror(errno));
  if (mode_ == Mode::Atomic && !failed_ && ::fsync(::fileno(file_)) != 0)
    Fail("cannot write " + target_.string() + ": " + std::strerror(errno));
  if (std::fclose(file_) != 0)
    Fail("cannot close " + target_.string() + ": " + std::strerror(errno));
  file_ = nullptr;
  if (IsAtomic(mode_)) {
    if (!failed_) {
      const ReplacedFileHold old_file(target_);
      if (std::rename(temp_.c_str(), target_.c_str()) != 0)
        Fail("cannot replace " + target_.string() + ": " + std::strerror(errno));
    }
    if (failed_) {
      std::error_code ec;
      fs::remove(temp_, ec);
    }
    temp_.clear();
  }
  return !failed_;
}

void TextWriter::Abandon() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) {
    std::error_code ec;
    fs::remove(temp_, ec);
    temp_.clear();
  }
}

std::vector<std::string_view> SplitCp932Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t lf = bytes.find('\n', start);
    std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    std::size_t stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.push_back(bytes.substr(start, stop - start));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

bool TextReader::OpenBytes(std::string cp932) {
  lines_.clear();
  next_ = 0;
  error_.clear();
  int line_no = 0;
  for (std::string_view raw : SplitCp932Lines(cp932)) {
    ++line_no;
    std::optional<std::string> text = FromCp932(raw);
    if (!text) {
      error_ = "line " + std::to_string(line_no) + ": not CP932 text";
      lines_.clear();
      return false;
    }
    lines_.push_back(std::move(*text));
  }
  return true;
}

bool TextReader::Open(const fs::path& path) {
  lines_.clear();
  next_ = 0;
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    error_ = "cannot open " + path.string();
    return false;
  }
  if (!OpenBytes(std::move(*bytes))) {
    error_ = path.string() + ", " + error_;
    return false;
  }
  return true;
}

bool TextReader::ReadLine(std::string& line) {
  if (next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

std::optional<std::vector<std::string>> ReadAllLines(const fs::path& path) {
  TextReader reader;
  if (!reader.Open(path)) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

bool WriteAllLines(const fs::path& path, const std::vector<std::string>& lines,
                   TextWriter::Mode mode) {
  TextWriter writer;
  if (!writer.Open(path, mode)) return false;
  for (const std::string& line : lines)
    if (!writer.WriteLine(line)) break;
  return writer.Commit();
}

std::optional<std::string> ReadFileBytes(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string bytes;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  bool ok = !std::ferror(f);  // a folder opens but cannot be read
  std::fclose(f);
  if (!ok) return std::nullopt;
  return bytes;
}

std::optional<fs::path> FindFileNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  if (fs::exists(folder / name, ec)) return folder / name;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (entry.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < entry.size() && same; ++i) same = lower(entry[i]) == lower(name[i]);
    if (same) return it->path();
  }
  return std::nullopt;
}

}  // namespace plat
