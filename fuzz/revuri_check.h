// What a REVURI run in the scratch folder promises: exit 0 or 1; after 0 the four files
// are there, the answer and the result list hold finite numbers only and the drawing is
// small; after 1 none of them was written.
#pragma once

#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"

namespace fuzz {

inline void CheckWedgeRun(const std::filesystem::path& dir) {
  const int code = revuri::trial_wedge(dir);
  Expect(code == 0 || code == 1, "REVURI ended with another code");
  const char* outputs[] = {revuri::kAnswerFile, revuri::kResultListFile, revuri::kReportFile,
                           revuri::kDrawingFile};
  for (const char* f : outputs)
    Expect(std::filesystem::exists(dir / f) == (code == 0),
           std::string(f) + (code == 0 ? " missing after a run" : " written by a failed run"));
  if (code != 0) return;
  for (const char* f : {revuri::kAnswerFile, revuri::kResultListFile, revuri::kReportFile}) {
    const auto bytes = plat::ReadFileBytes(dir / f);
    Expect(bytes.has_value(), std::string(f) + " unreadable");
    for (const char* word : {"nan", "inf", "NAN", "INF"})
      Expect(bytes->find(word) == std::string::npos, std::string(f) + " holds " + word);
  }
  Expect(std::filesystem::file_size(dir / revuri::kDrawingFile) < 512 * 1024,
         "the drawing is larger than 512 kB");
}

}  // namespace fuzz
