// The drive list and the folder list of the file pickers.
#include "platform_qt/folder_lists.h"

#include <filesystem>
#include <system_error>

#include "platform/folders.h"

namespace plat::qt {

namespace fs = std::filesystem;

namespace {

// Opening the iterator is the test: a missing folder, a plain file or a folder without read
// permission sets ec, so the answer is false and no exception leaves here.
bool Readable(const std::string& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  return !ec;
}

}  // namespace

DriveListBox::DriveListBox(Parent parent, std::string name, int index)
    : ComboBox(parent, std::move(name), index) {
  AddItem("/");
  SetListIndex(0);
}

std::string DriveListBox::DriveOf(const std::string&) { return "/"; }

bool DriveListBox::SetDrive(const std::string& drive) {
  if (!Readable(drive)) return false;
  const bool changed = drive != drive_;
  drive_ = drive;
  if (changed) DriveChange();
  return true;
}

DirListBox::DirListBox(Parent parent, std::string name, int index)
    : ListBox(parent, std::move(name), index) {
  DblClick = [this] {
    const int i = ListIndex();
    if (i >= 0 && i < static_cast<int>(entries_.size())) SetPath(entries_[i]);
  };
}

// The double-click handler passes an element of entries_ as path, so path must not be read after
// entries_.clear(); from there on p holds the value.
bool DirListBox::SetPath(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(path), ec);
  if (ec || !Readable(p.string())) return false;
  std::vector<fs::path> chain;
  // For /home/ann the chain becomes /, /home, /home/ann. The root is its own parent, so without
  // the break the loop would not end.
  for (fs::path q = p; !q.empty(); q = q.parent_path()) {
    chain.insert(chain.begin(), q);
    if (q == q.root_path()) break;
  }
  path_ = p.string();
  entries_.clear();
  Clear();
  int depth = 0;
  for (const fs::path& q : chain) {
    entries_.push_back(q.string());
    AddItem(std::string(depth * 2, ' ') + (q == q.root_path() ? q.string() : q.filename().string()));
    ++depth;
  }
  // Rows and entries_ grow in step, so a row number indexes entries_. For /home/ann current is 2,
  // and its subfolders are indented by six blanks.
  const int current = static_cast<int>(entries_.size()) - 1;
  for (const std::string& sub : plat::ListSubfolders(path_)) {
    entries_.push_back((p / sub).string());
    AddItem(std::string(depth * 2, ' ') + sub);
  }
  SetListIndex(current);
  PathChange();
  return true;
}

}  // namespace plat::qt
