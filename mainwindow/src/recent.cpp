// The recent files and recent folders of the file menu.
#include "mainwindow/recent.h"

#include "mainwindow/startup.h"
#include "platform_qt/services.h"

namespace mainwindow {

using plat::qt::GetSetting;
using plat::qt::SaveSetting;

// Entries count from 1. Each starts with its own key as caption, so the prefix "F" gives "F1",
// "F2" and so on; this placeholder marks an empty entry for Entries().
RecentList::RecentList(std::string section, std::string key_prefix)
    : section_(std::move(section)), prefix_(std::move(key_prefix)) {
  for (int i = 1; i <= kRecentEntries; ++i) {
    placeholders_[i] = prefix_ + std::to_string(i);
    captions_[i] = placeholders_[i];
  }
}

// The array needs kRecentEntries + 1 valid pointers, since each is used unchecked. All entries
// stay hidden until Get() finds stored names, and item 0 never gets a caption from this class.
void RecentList::Bind(plat::qt::MenuItem* entries[kRecentEntries + 1],
                      plat::qt::MenuItem* clear_sep, plat::qt::MenuItem* clear) {
  for (int i = 0; i <= kRecentEntries; ++i) {
    items_[i] = entries[i];
    items_[i]->SetVisible(false);
    if (i > 0) items_[i]->SetCaption(captions_[i]);
  }
  clear_sep_ = clear_sep;
  clear_ = clear;
  clear_sep_->SetVisible(true);
  clear_->SetEnabled(false);
}

// A name not found reports the last position, which makes Write() push the oldest entry out.
bool RecentList::OnList(const std::string& name, int& position) const {
  for (int i = 1; i <= kRecentEntries; ++i)
    if (captions_[i] == name) {
      position = i;
      return true;
    }
  position = kRecentEntries;
  return false;
}

// Moves the entries before position down by one, from the back so that none is overwritten before
// it is copied. With position 3, entry 2 goes to 3, 1 to 2 and name to 1; entries from 4 on stay
// put, and the old entry 3 is the one replaced.
void RecentList::Write(const std::string& name, int position) const {
  for (int n = position - 1; n >= 1; --n) {
    const std::string v = GetSetting(kSettingsApp, section_, prefix_ + std::to_string(n));
    if (!v.empty()) SaveSetting(kSettingsApp, section_, prefix_ + std::to_string(n + 1), v);
  }
  SaveSetting(kSettingsApp, section_, prefix_ + "1", name);
}

// An empty first entry means there is no list. The section's key count limits the loop, so the
// section should hold this list's keys alone, numbered without gaps.
void RecentList::Get() {
  if (GetSetting(kSettingsApp, section_, prefix_ + "1").empty()) return;
  const int keys = std::min<int>(
      kRecentEntries, static_cast<int>(plat::qt::GetSettingKeys(kSettingsApp, section_).size()));
  for (int i = 1; i <= keys; ++i) {
    captions_[i] = GetSetting(kSettingsApp, section_, prefix_ + std::to_string(i));
    if (items_[i]) {
      items_[i]->SetCaption(captions_[i]);
      items_[i]->SetVisible(true);
    }
  }
  if (clear_) clear_->SetEnabled(true);
}

// The search runs over the captions in memory, so Get() must have loaded the stored list before,
// or a name already stored would be entered twice.
void RecentList::Update(const std::string& name) {
  int position = kRecentEntries;
  OnList(name, position);
  Write(name, position);
  Get();
}

// Deletes the whole settings section, so two lists must not share one. Putting the placeholders
// back makes Entries() empty again.
void RecentList::Clear() {
  plat::qt::DeleteSetting(kSettingsApp, section_);
  for (int i = 0; i <= kRecentEntries; ++i) {
    if (i > 0) captions_[i] = placeholders_[i];
    if (items_[i]) {
      items_[i]->SetVisible(false);
      if (i > 0) items_[i]->SetCaption(captions_[i]);
    }
  }
  if (clear_) clear_->SetEnabled(false);
}

bool RecentList::Shown(int i) const { return items_[i] && items_[i]->Visible(); }

std::vector<std::string> RecentList::Entries() const {
  std::vector<std::string> v;
  for (int i = 1; i <= kRecentEntries; ++i)
    if (captions_[i] != placeholders_[i]) v.push_back(captions_[i]);
  return v;
}

}  // namespace mainwindow
