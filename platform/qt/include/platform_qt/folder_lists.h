// The drive list and the folder list of the file pickers. Here the drive list holds the
// one root "/"; the folder list shows the folder's parents from the root down, the
// folder itself and its subfolders, and a double-click on an entry opens it.
#pragma once

#include <string>
#include <vector>

#include "platform_qt/controls.h"

namespace plat::qt {

class DriveListBox : public ComboBox {
 public:
  DriveListBox(Parent parent, std::string name, int index = -1);
  std::string Drive() const { return drive_; }
  // False when the drive cannot be read; the list then stays as it was.
  bool SetDrive(const std::string& drive);
  // The drive of a path ("/" for every absolute path).
  static std::string DriveOf(const std::string& path);
  Event<> DriveChange;

 private:
  std::string drive_ = "/";
};

class DirListBox : public ListBox {
 public:
  DirListBox(Parent parent, std::string name, int index = -1);
  std::string Path() const { return path_; }
  // False when the folder cannot be read; the list then stays as it was.
  bool SetPath(const std::string& path);
  // The entries as shown: parents, the folder, then its subfolders (full paths).
  const std::vector<std::string>& Entries() const { return entries_; }
  // Raised after the folder changed (by SetPath or by the user).
  Event<> PathChange;

 private:
  std::string path_;
  std::vector<std::string> entries_;
};

}  // namespace plat::qt
