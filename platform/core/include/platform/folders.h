// Folder listings for the file pickers: the files of a folder whose names match a pattern
// ("*.csv") without regard to letter case, and the subfolders of a folder.
#pragma once

#include <string>
#include <vector>

namespace plat {

// True when `name` matches `pattern` of '*' (any run) and '?' (one character), ASCII
// letters compared without case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// Names of the regular files of `folder` that match `pattern`, sorted by name; empty when
// the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);

// Names of the subfolders of `folder`, sorted; empty when it cannot be read.
std::vector<std::string> ListSubfolders(const std::string& folder);

}  // namespace plat
