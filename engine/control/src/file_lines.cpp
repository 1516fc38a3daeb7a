#include "file_lines.h"

#include "platform/textfile.h"

namespace engine {

std::optional<std::vector<std::string>> file_byte_lines(const std::filesystem::path& path) {
  auto bytes = plat::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes->size()) {
    std::size_t end = bytes->find('\n', start);
    std::string l =
        bytes->substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(std::move(l));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
