// Folder listings for the file pickers.
#include "platform/folders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace plat {

namespace {

// std::tolower is undefined for negative values other than EOF, so bytes above 127 must pass
// through unsigned char first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The whole name must match, ignoring case. For "a.txt" against "*.txt", the star first tries the
// full name, fails on 'a', then succeeds from ".txt".
bool Match(const char* n, const char* p) {
  for (; *p != '\0'; ++p, ++n) {
    if (*p == '*') {
      for (const char* k = n;; ++k) {
        if (Match(k, p + 1)) return true;
        // Checked after the recursive try so a star can also match nothing at the end, as in "abc"
        // against "abc*".
        if (*k == '\0') return false;
      }
    }
    if (*n == '\0') return false;
    if (*p != '?' && Lower(*p) != Lower(*n)) return false;
  }
  return *n == '\0';
}

template <class Keep>
std::vector<std::string> List(const std::string& folder, Keep keep) {
  std::vector<std::string> out;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec), end;
  // A folder that can't be opened gives an empty list; an error midway keeps the names gathered so
  // far.
  for (; !ec && it != end; it.increment(ec))
    if (keep(*it)) out.push_back(it->path().filename().string());
  // Directory iteration order is unspecified. This sort is case-sensitive, unlike matching, so "Z"
  // precedes "a".
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  return Match(name.c_str(), pattern.c_str());
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern) {
  return List(folder, [&](const std::filesystem::directory_entry& e) {
    // A separate error code means an entry whose type can't be read is skipped without ending the
    // listing.
    std::error_code ec;
    return e.is_regular_file(ec) && MatchesPattern(e.path().filename().string(), pattern);
  });
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  return List(folder, [](const std::filesystem::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
  });
}

}  // namespace plat
