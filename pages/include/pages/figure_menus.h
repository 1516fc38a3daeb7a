// The pop-up menus of the cross-section figure: hidden top-level entries of the main
// window's menu bar, opened at the mouse by the wall-composition page and by sub-tabs 0, 1
// and 3 of the check-point page when a right click finds their editor idle. The items
// repeat the page's options, arrows and delete button, the sub-tab jumps, the figure's
// display commands and a cancel.
#pragma once

#include <array>

#include "pages/check_point_page.h"
#include "pages/wall_composition.h"
#include "platform_qt/form.h"

namespace mainwindow {
class Form1;
}

namespace pages {

class FigureMenus {
 public:
  // Builds the four menus and installs their openers in the pages.
  void Build(mainwindow::Form1& form, WallCompositionPage& wall, CheckPointPage& check_points);

  // Selects option `index` of the array of `kind` as a click does and runs its follow-up:
  // 1 opt_mgm12 (hint), 2 opt_KT1 (hint), 3 opt_KT2 (hint), 4 opt_gm12 (the detail
  // dialog), 5 opt_KT4 (hint). Any other kind, or an index outside the array, does nothing.
  void ApplyPopupMode(int kind, int index);

  // Each sets the enabling of its guarded items and opens its menu at the mouse.
  void OpenBlockMenu();
  void OpenCheckPointMenu(int sub_tab);

  void PopEditBlkClr_Click();
  void PopKntClr_Click();
  void PopDpntClr_Click();
  void PopFyatClr_Click();

  using Item = plat::qt::MenuItem;
  Item* PopEditBlkMain = nullptr;
  std::array<Item*, 7> PopEditBlk{}, PopEditBlkAdd{};
  std::array<Item*, 3> PopEditBlkDisp{};
  Item* PopEditBlkClr = nullptr;

  Item* PopKntMain = nullptr;
  std::array<Item*, 5> PopKntEdit{};
  std::array<Item*, 2> PopKntInc{}, PopKntKin{};
  std::array<Item*, 3> PopKntDisp{};
  Item* PopKntClr = nullptr;

  Item* PopDpntMain = nullptr;
  std::array<Item*, 2> PopDpntEdit{}, PopDpntInc{}, PopDpntKin{};
  std::array<Item*, 3> PopDpntDisp{};
  Item* PopDpntClr = nullptr;

  Item* PopFyatMain = nullptr;
  std::array<Item*, 3> PopFyatEdit{};
  std::array<Item*, 2> PopFyatInc{}, PopFyatKin{};
  std::array<Item*, 3> PopFyatDisp{};
  Item* PopFyatClr = nullptr;

 private:
  void AddDisplayItems(Item& menu, const char* name, std::array<Item*, 3>& items);
  void AddSubTabJumps(Item& menu, const char* name, std::array<Item*, 2>& items,
                      std::array<const char*, 2> captions, std::array<int, 2> tabs);
  void Hint(const char* text);
  mainwindow::Form1* form_ = nullptr;
  WallCompositionPage* wall_ = nullptr;
  CheckPointPage* check_points_ = nullptr;
};

}  // namespace pages
