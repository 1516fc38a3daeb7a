// The engine's reading of its small text files (settings, anchor catalogue): split at LF,
// a trailing CR dropped, bytes kept as they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The file's lines without their line ends, still CP932 bytes; nullopt when it does not
// open.
std::optional<std::vector<std::string>> file_byte_lines(const std::filesystem::path& path);

}  // namespace engine
