/*
 * Loads the whole file and copies each line into its own string, because the byte buffer dies on
 * return.
 */
#include "file_lines.h"

#include "platform/textfile.h"

namespace engine {

std::optional<std::vector<std::string>> file_byte_lines(const std::filesystem::path& path) {
  auto bytes = plat::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string_view l : plat::SplitCp932Lines(*bytes)) lines.emplace_back(l);
  return lines;
}

}  // namespace engine
