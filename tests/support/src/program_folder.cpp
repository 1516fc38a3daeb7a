#include "test_support/program_folder.h"

#include "platform/process.h"

namespace fs = std::filesystem;

namespace test_support {

fs::path ProgramFolder() { return fs::path(QW_BIN_DIR); }

void CopyProgramFolder(const fs::path& folder) {
  fs::copy(ProgramFolder(), folder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

ProgramFolderCopy::ProgramFolderCopy(const std::string& prefix) : ScratchFolder(prefix) {
  CopyProgramFolder(path());
}

int RunProgram(const std::string& name, const std::vector<std::string>& args,
               const fs::path& working_folder) {
  return plat::RunAndWait(ProgramFolder() / name, args, working_folder);
}

}  // namespace test_support
