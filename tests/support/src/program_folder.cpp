#include "test_support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/process.h"
#include "platform/textfile.h"
#include "test_support/files.h"

namespace fs = std::filesystem;

namespace test_support {

fs::path ProgramFolder() { return fs::path(QW_BIN_DIR); }

std::vector<std::string> ProgramFolderEntries() {
  std::vector<std::string> names;
  std::string built = QW_PROGRAM_FOLDER_FILES;
  for (std::size_t from = 0; from < built.size();) {
    const std::size_t end = std::min(built.find('|', from), built.size());
    if (end > from) names.push_back(built.substr(from, end - from));
    from = end + 1;
  }
  for (const auto& e : fs::directory_iterator(fs::path(QW_SOURCE_DIR) / "data"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void CopyProgramFolder(const fs::path& folder) {
  fs::create_directories(folder);
  for (const std::string& name : ProgramFolderEntries()) {
    const fs::path source = ProgramFolder() / name, target = folder / name;
    if (!fs::exists(fs::symlink_status(source))) continue;  // a face or module not made here
    // The report faces are large and only read: the copy links to them.
    if (name == "fonts" && fs::is_directory(source)) {
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(target))) fs::create_directory_symlink(source, target, ec);
      continue;
    }
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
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

std::string PrintFolderText(const fs::path& folder, const std::string& pdf) {
  const int code = RunProgram("ViewQEL2007", {"/PDTOPEN", "--pdf", pdf}, folder);
  if (code != 0) {
    ADD_FAILURE() << "ViewQEL2007 ended with " << code << " in " << folder;
    return {};
  }
  return Capture("pdftotext -layout '" + (folder / pdf).string() + "' -");
}

std::vector<std::string> ViewerNotes(const std::string& text) {
  // pdftotext spaces the words of a line as it likes: the marks are matched without spaces.
  const auto has = [](const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
  };
  std::vector<std::string> notes;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string bare;
    for (char c : line)
      if (c != ' ') bare += c;
    const bool note =
        (has(bare, "※様式") && (has(bare, "がありません") || has(bare, "を読めません"))) ||
        (has(bare, "※図") && has(bare, "がありません")) || has(bare, "行目を解釈できません") ||
        (has(bare, "※帳票ファイル") && has(bare, "を読めません"));
    if (note) notes.push_back(line.substr(line.find_first_not_of(' ')));
  }
  return notes;
}

}  // namespace test_support
