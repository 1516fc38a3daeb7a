// One most-recently-used list of the file menu (files or folders): up to eight entries,
// newest first, kept in the user settings and shown as menu items 1-8.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform_qt/form.h"

namespace mainwindow {

inline constexpr int kRecentEntries = 8;

class RecentList {
 public:
  // section "Recent Files2" with key prefix "RecentFile", or "Recent Dirs"/"RecentDir".
  RecentList(std::string section, std::string key_prefix);

  // The menu items: entries(0) separator, entries(1..8), clear(0) separator, clear(1).
  void Bind(plat::qt::MenuItem* entries[kRecentEntries + 1], plat::qt::MenuItem* clear_sep,
            plat::qt::MenuItem* clear);

  // OnRecentFilesList: true and the position (1-8) when name equals an entry caption
  // exactly; false and position 8 otherwise.
  bool OnList(const std::string& name, int& position) const;
  // WriteRecentFiles: entries 1 .. position-1 move down one, name becomes entry 1.
  void Write(const std::string& name, int position) const;
  // GetRecentFiles: fills the menu from the settings.
  void Get();
  // UpdateFileMenu: name to the top of the list, menu rebuilt.
  void Update(const std::string& name);
  // The clear command: the section removed, entries hidden, clear disabled.
  void Clear();

  // The caption of entry i (1-8): the placeholder "RecentFile<i>" until filled.
  std::string Caption(int i) const { return captions_[i]; }
  const std::string& Placeholder(int i) const { return placeholders_[i]; }
  bool Shown(int i) const;
  // Entries filled from the settings, newest first.
  std::vector<std::string> Entries() const;

 private:
  std::string section_, prefix_;
  std::array<std::string, kRecentEntries + 1> captions_;
  std::array<std::string, kRecentEntries + 1> placeholders_;
  std::array<plat::qt::MenuItem*, kRecentEntries + 1> items_{};
  plat::qt::MenuItem* clear_sep_ = nullptr;
  plat::qt::MenuItem* clear_ = nullptr;
};

}  // namespace mainwindow
