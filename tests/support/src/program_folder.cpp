#include "test_support/program_folder.h"

#include "platform/process.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;

namespace test_support {

fs::path ProgramFolder() { return fs::path(QW_BIN_DIR); }

void CopyProgramFolder(const fs::path& folder) {
  fs::create_directories(folder);
  for (const auto& e : fs::directory_iterator(ProgramFolder())) {
    const fs::path target = folder / e.path().filename();
    // The report faces are large and only read: the copy links to them.
    if (e.path().filename() == "fonts" && e.is_directory()) {
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(target))) fs::create_directory_symlink(e.path(), target, ec);
      continue;
    }
    fs::copy(e.path(), target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

ProgramFolderCopy::ProgramFolderCopy(const std::string& prefix) : ScratchFolder(prefix) {
  CopyProgramFolder(path());
}

int RunProgram(const std::string& name, const std::vector<std::string>& args,
               const fs::path& working_folder) {
  // The main program writes DT_PATH before it starts the engine; a test run that did not
  // gets the data set "data" of the working folder, so the hand-over files stay there.
  if (name == "ZEKCAL" && !fs::exists(working_folder / "DT_PATH"))
    plat::WriteAllLines(working_folder / "DT_PATH", {(working_folder / "data").string()});
  return plat::RunAndWait(ProgramFolder() / name, args, working_folder);
}

}  // namespace test_support
