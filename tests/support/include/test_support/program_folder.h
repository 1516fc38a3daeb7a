// The program folder of the build (every executable and the installed data files), its
// copies for end-to-end runs, its programs run, and the viewer's print read back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "test_support/scratch.h"

namespace test_support {

// The build's program folder.
std::filesystem::path ProgramFolder();

// The names of what the build puts in the program folder: every program and screen
// module, the manuals, the report faces and the entries of data/. A user's own files there
// (option files, a data folder, what a run wrote) are not among them.
std::vector<std::string> ProgramFolderEntries();

// Copies what the build put in the program folder (ProgramFolderEntries) into folder,
// replacing files of the same name; the report faces (fonts/) are linked, not copied.
void CopyProgramFolder(const std::filesystem::path& folder);

// A scratch folder holding a copy of the program folder: a run may write where it stands
// without touching the build.
class ProgramFolderCopy : public ScratchFolder {
 public:
  explicit ProgramFolderCopy(const std::string& prefix = "qw_e2e");
};

// Runs the program of the program folder with the arguments in the working folder and
// returns its exit code (plat::RunAndWait's codes when it does not start). ZEKCAL in a
// folder without DT_PATH gets one naming "<working folder>/data", as the main program
// would write it.
int RunProgram(const std::string& name, const std::vector<std::string>& args,
               const std::filesystem::path& working_folder);

// The viewer's print of the pages (.PDT) of the folder to pdf (in the folder), as
// pdftotext -layout reads it; empty, with a failure added, when the viewer does not print.
std::string PrintFolderText(const std::filesystem::path& folder, const std::string& pdf = "out.pdf");

// The lines of a printed text that are the viewer's notes: a template missing or unreadable
// ("※ 様式 X がありません。…"), a drawing missing ("※ 図 X がありません。"), a page line it
// cannot place ("※ N行目を解釈できません: …"), a page it cannot read.
std::vector<std::string> ViewerNotes(const std::string& text);

}  // namespace test_support
