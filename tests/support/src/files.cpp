/*
 * Small helpers around files and the shell. Most report failure only through an empty or false
 * result, so a caller that must tell a missing file from an empty one has to check for itself.
 */
#include "test_support/files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/textfile.h"

namespace fs = std::filesystem;

namespace test_support {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces earlier contents; the parent folder must exist, and a failed write is not reported.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> ReadLines(const fs::path& path) {
  auto lines = plat::ReadAllLines(path);
  return lines ? *lines : std::vector<std::string>{};
}

int CopyFiles(const fs::path& from, const fs::path& to,
              const std::function<bool(const std::string& name)>& keep) {
  fs::create_directories(to);
  int n = 0;
  for (const auto& e : fs::directory_iterator(from)) {
    const std::string name = e.path().filename().string();
    // Subfolders are not entered, and keep is asked about regular files only.
    if (!e.is_regular_file() || !keep(name)) continue;
    fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing);
    ++n;
  }
  return n;
}

std::string Capture(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The exit status is dropped, so a failing command shows only in its output.
  pclose(p);
  return out;
}

bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ShellWaitFor(const fs::path& file) {
  std::string quoted = "'";
  // A single quote closes the string, adds an escaped quote and reopens it: it's becomes
  // 'it'\''s'.
  for (const char c : file.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  // 6000 waits of 0.01 s make the minute; afterwards the script goes on either way.
  return "i=0; while [ ! -e " + quoted +
         " ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i + 1)); done\n";
}

}  // namespace test_support
