/*
 * Keeps one folder path per process, which Scratch sets and empties, WriteFile writes into and an
 * exit handler deletes. A target calls Scratch first, then writes its pieces, since a later
 * Scratch call would wipe them. Broken ends in abort, which skips exit handlers, so a failing run
 * leaves its folder behind.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/message.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ec;
  if (!Folder().empty()) fs::remove_all(Folder(), ec);
}

class SilentMessages : public plat::MessageService {
 public:
  plat::Answer Show(const std::string&, plat::Buttons buttons, plat::Icon, int,
                    const std::string&) override {
    switch (buttons) {
      case plat::Buttons::OKCancel:
      case plat::Buttons::OK:
        return plat::Answer::OK;
      case plat::Buttons::YesNo:
      case plat::Buttons::YesNoCancel:
        return plat::Answer::Yes;
      case plat::Buttons::RetryCancel:
        return plat::Answer::Cancel;
      case plat::Buttons::AbortRetryIgnore:
        return plat::Answer::Abort;
    }
    return plat::Answer::OK;
  }
};

}  // namespace

const fs::path& Scratch() {
  fs::path& folder = Folder();
  std::error_code ec;
  if (folder.empty()) {
    std::string pattern = (fs::temp_directory_path() / "qw-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Broken("cannot make a scratch folder");
    folder = pattern;
    // Folder's static was built above, before this registration, so the handler runs while the
    // path still exists.
    std::atexit(RemoveFolder);
  } else {
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
  }
  return folder;
}

void WriteFile(const std::string& name, std::string_view bytes) {
  // Uses Folder, not Scratch, which would delete the files written before this one.
  std::ofstream(Folder() / name, std::ios::binary).write(bytes.data(),
                                                          static_cast<std::streamsize>(bytes.size()));
}

// Always returns at least one piece, perhaps empty. With parts = 2, "a\n----\nb" has cut 2 and
// after 7, giving "a\n" and "b".
std::vector<std::string> SplitParts(std::string_view input, std::size_t parts) {
  std::vector<std::string> out;
  while (out.size() + 1 < parts) {
    std::size_t cut = std::string_view::npos, after = 0;
    for (std::size_t p = 0; p < input.size(); p = input.find('\n', p) + 1) {
      std::string_view rest = input.substr(p);
      for (std::string_view sep : {std::string_view("----\r\n"), std::string_view("----\n")})
        if (rest.substr(0, sep.size()) == sep) {
          cut = p, after = p + sep.size();
          break;
        }
      // Stops at the last line: npos + 1 would wrap p to 0 and loop forever.
      if (cut != std::string_view::npos || input.find('\n', p) == std::string_view::npos) break;
    }
    if (cut == std::string_view::npos) break;
    out.emplace_back(input.substr(0, cut));
    input.remove_prefix(after);
  }
  out.emplace_back(input);
  return out;
}

void SilenceMessages() {
  // Static because the message service keeps being reached through this pointer after the return.
  static SilentMessages silent;
  plat::SetMessageService(&silent);
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "fuzz: broken promise: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
