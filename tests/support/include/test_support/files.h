// File contents for assertions, and the output of shell commands the tests read back.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// The file's bytes as they are; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

// Writes bytes as they are (CP932 already, or ASCII).
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// The lines of a CP932 text file in UTF-8; none when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path);

// Copies the files of from whose names keep takes into the folder to (made when missing),
// replacing files of the same name; returns how many.
int CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to,
              const std::function<bool(const std::string& name)>& keep);

// What the shell command writes to its standard output.
std::string Capture(const std::string& command);

// Whether the tool is on the search path.
bool HaveTool(const std::string& tool);

// A line of shell for a child program the test holds at a point: it goes on once the file
// exists (the test makes it when it has seen what it looks for), at the latest after a
// minute of its own waits, far beyond any load, so that a file that never comes fails the
// test instead of hanging it.
std::string ShellWaitFor(const std::filesystem::path& file);

}  // namespace test_support
