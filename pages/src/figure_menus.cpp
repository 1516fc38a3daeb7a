/*
 * Builds the four popup menus of the figure and turns their clicks into actions of the wall
 * composition and check point pages. Mode items act by selecting the matching option button on a
 * page and running its handler, so menu and page agree on the current mode. Build stores the
 * pages, creates the items and hooks the pages' OpenPopup callbacks; after that the Open methods
 * set what is enabled for the current model and show the menu. The form and both pages must
 * outlive the menus, whose handlers keep hold of them.
 */
#include "pages/figure_menus.h"

#include <string>

#include "mainwindow/form1.h"
#include "pages/figure.h"

namespace pages {
namespace {

constexpr std::array<const char*, 7> kBlockTypes{"任意形状",   "矩形形状",
                                                 "ケーソン",   "セルラー",
                                                 "Ｌ型ブロック", "直立消波ブロック",
                                                 "直立消波ブロック(カタログ値)"};
constexpr std::array<const char*, 6> kBlockEdits{"編集", "移動", "複写", "削除", "No位置",
                                                 "天端位置"};
constexpr std::array<const char*, 3> kDisplay{"拡大", "縮小", "全表示"};

void Separator(plat::qt::MenuItem& menu, const char* name) { menu.AddItem(name, "-"); }

}  // namespace

void FigureMenus::Hint(const char* text) { form_->stv_gm->SetPanelText(1, text); }

// Adds the zoom items to any of the menus; the item index picks the form's handler, in the order
// of kDisplay.
void FigureMenus::AddDisplayItems(Item& menu, const char* name, std::array<Item*, 3>& items) {
  for (int i = 0; i < 3; ++i) {
    items[i] = &menu.AddItem(name, kDisplay[i], i);
    items[i]->Click = [this, i] {
      if (i == 0) form_->kakudai1_Click();
      if (i == 1) form_->syukusyou1_Click();
      if (i == 2) form_->zentai_Click();
    };
  }
}

void FigureMenus::AddSubTabJumps(Item& menu, const char* name, std::array<Item*, 2>& items,
                                 std::array<const char*, 2> captions, std::array<int, 2> tabs) {
  for (int i = 0; i < 2; ++i) {
    items[i] = &menu.AddItem(name, captions[i], i);
    // The tab number is copied into the handler, since the array parameter is gone once this
    // method returns.
    const int tab = tabs[i];
    items[i]->Click = [this, tab] { form_->tab_gm(5).SetTab(tab); };
  }
}

void FigureMenus::Build(mainwindow::Form1& form, WallCompositionPage& wall,
                        CheckPointPage& check_points) {
  form_ = &form;
  wall_ = &wall;
  check_points_ = &check_points;
  // cp refers to the page itself, so the handlers that capture it stay valid after Build as long
  // as the page lives.
  CheckPointPage& cp = check_points;

  // Wall composition. "登録" carries the block types: opening it selects the register mode.
  PopEditBlkMain = &form.AddMenu("PopEditBlkMain", "壁体構成");
  Item& blk = *PopEditBlkMain;
  PopEditBlk[0] = &blk.AddItem("PopEditBlk", "登録", 0);
  PopEditBlk[0]->Opened = [this] { ApplyPopupMode(1, 0); };
  PopEditBlk[0]->Click = [this] { ApplyPopupMode(1, 0); };
  for (int i = 0; i < 7; ++i) {
    PopEditBlkAdd[i] = &PopEditBlk[0]->AddItem("PopEditBlkAdd", kBlockTypes[i], i);
    PopEditBlkAdd[i]->Click = [this, i] { ApplyPopupMode(4, i); };
  }
  // Index 0 is the register item, so edit item i takes caption i - 1: item 1 reads 編集.
  for (int i = 1; i <= 6; ++i) {
    PopEditBlk[i] = &blk.AddItem("PopEditBlk", kBlockEdits[i - 1], i);
    PopEditBlk[i]->Click = [this, i] { ApplyPopupMode(1, i); };
  }
  Separator(blk, "PopEditBlkSep");
  AddDisplayItems(blk, "PopEditBlkDisp", PopEditBlkDisp);
  Separator(blk, "PopEditBlkSep1");
  PopEditBlkClr = &blk.AddItem("PopEditBlkClr", "キャンセル");
  PopEditBlkClr->Click = [this] { PopEditBlkClr_Click(); };

  // Check points (sub-tab 0).
  PopKntMain = &form.AddMenu("PopKntMain", "検討点");
  Item& knt = *PopKntMain;
  constexpr std::array<const char*, 4> kKntModes{"登録", "挿入", "移動", "関連ブロック"};
  for (int i = 0; i < 4; ++i) {
    PopKntEdit[i] = &knt.AddItem("PopKntEdit", kKntModes[i], i);
    PopKntEdit[i]->Click = [this, i] { ApplyPopupMode(2, i); };
  }
  // Deleting runs the page's command at once and selects no mode.
  PopKntEdit[4] = &knt.AddItem("PopKntEdit", "削除", 4);
  PopKntEdit[4]->Click = [&cp] { cp.cmd_KT1_Click(); };
  Separator(knt, "PopKntSep");
  PopKntInc[0] = &knt.AddItem("PopKntInc", "次の検討点", 0);
  // The argument is the direction, 1 for next and 0 for previous, the reverse of the item index.
  PopKntInc[0]->Click = [&cp] { cp.cbo_KT1_Click(1); };
  PopKntInc[1] = &knt.AddItem("PopKntInc", "前の検討点", 1);
  PopKntInc[1]->Click = [&cp] { cp.cbo_KT1_Click(0); };
  Separator(knt, "PopKntSep3");
  AddDisplayItems(knt, "PopKntDisp", PopKntDisp);
  Separator(knt, "PopKntSep1");
  AddSubTabJumps(knt, "PopKntKin", PopKntKin, {"土圧作用点", "負の揚圧力"}, {1, 3});
  Separator(knt, "PopKntSep2");
  PopKntClr = &knt.AddItem("PopKntClr", "キャンセル");
  PopKntClr->Click = [this] { PopKntClr_Click(); };

  // Earth-pressure action points (sub-tab 1).
  PopDpntMain = &form.AddMenu("PopDpntMain", "土圧作用点");
  Item& dp = *PopDpntMain;
  for (int i = 0; i < 2; ++i) {
    PopDpntEdit[i] = &dp.AddItem("PopDpntEdit", i == 0 ? "登録" : "削除", i);
    PopDpntEdit[i]->Click = [this, i] { ApplyPopupMode(3, i); };
  }
  Separator(dp, "PopDpntSep");
  PopDpntInc[0] = &dp.AddItem("PopDpntInc", "次の検討点", 0);
  PopDpntInc[0]->Click = [&cp] { cp.cmd_KT2_Click(1); };
  PopDpntInc[1] = &dp.AddItem("PopDpntInc", "前の検討点", 1);
  PopDpntInc[1]->Click = [&cp] { cp.cmd_KT2_Click(0); };
  Separator(dp, "PopDpntSep3");
  AddDisplayItems(dp, "PopDpntDisp", PopDpntDisp);
  Separator(dp, "PopDpntSep1");
  AddSubTabJumps(dp, "PopDpntKin", PopDpntKin, {"検討点", "負の揚圧力"}, {0, 3});
  Separator(dp, "PopDpntSep2");
  PopDpntClr = &dp.AddItem("PopDpntClr", "キャンセル");
  PopDpntClr->Click = [this] { PopDpntClr_Click(); };

  // Toe points (sub-tab 3).
  PopFyatMain = &form.AddMenu("PopFyatMain", "負の揚圧力");
  Item& fy = *PopFyatMain;
  for (int i = 0; i < 2; ++i) {
    PopFyatEdit[i] = &fy.AddItem("PopFyatEdit", i == 0 ? "前趾点" : "後趾点", i);
    PopFyatEdit[i]->Click = [this, i] { ApplyPopupMode(5, i); };
  }
  PopFyatEdit[2] = &fy.AddItem("PopFyatEdit", "削除", 2);
  PopFyatEdit[2]->Click = [&cp] { cp.cmd_KT4_Click(2); };
  Separator(fy, "PopFyatSep");
  PopFyatInc[0] = &fy.AddItem("PopFyatInc", "次の検討点", 0);
  PopFyatInc[0]->Click = [&cp] { cp.cmd_KT4_Click(1); };
  PopFyatInc[1] = &fy.AddItem("PopFyatInc", "前の検討点", 1);
  PopFyatInc[1]->Click = [&cp] { cp.cmd_KT4_Click(0); };
  Separator(fy, "PopFyatSep3");
  AddDisplayItems(fy, "PopFyatDisp", PopFyatDisp);
  Separator(fy, "PopFyatSep1");
  AddSubTabJumps(fy, "PopFyatKin", PopFyatKin, {"検討点", "土圧作用点"}, {0, 1});
  Separator(fy, "PopFyatSep2");
  PopFyatClr = &fy.AddItem("PopFyatClr", "キャンセル");
  PopFyatClr->Click = [this] { PopFyatClr_Click(); };

  // The menus start hidden and are brought up by PopupMenu in the Open methods.
  for (Item* menu : {PopEditBlkMain, PopKntMain, PopDpntMain, PopFyatMain})
    menu->SetVisible(false);
  wall.OpenPopup = [this] { OpenBlockMenu(); };
  check_points.OpenPopup = [this](int sub_tab) { OpenCheckPointMenu(sub_tab); };
}

// Maps a menu choice to a page control: kind 1 is the block mode, 2 the check points, 3 the earth
// pressure points, 4 the block type to register, 5 the toe points. The index is that of the option
// button, so menu and option order must agree.
void FigureMenus::ApplyPopupMode(int kind, int index) {
  WallCompositionPage& w = *wall_;
  CheckPointPage& cp = *check_points_;
  auto select = [index](plat::qt::ControlArray<plat::qt::OptionButton>& options) {
    // An index without an option button does nothing, and the handler is then not called either.
    if (!options.Exists(index)) return false;
    options(index).SetValue(true);
    return true;
  };
  switch (kind) {
    case 1:
      // The handler is called by hand because choosing from the menu only sets the option's value.
      if (select(w.opt_mgm12)) w.opt_mgm12_GotFocus(index);
      break;
    case 2:
      if (select(cp.opt_KT1)) cp.opt_KT1_GotFocus(index);
      break;
    case 3:
      if (select(cp.opt_KT2)) cp.opt_KT2_GotFocus(index);
      break;
    case 4:
      // For a block type the command button's handler follows, so one menu choice both picks the
      // type and runs the command.
      if (select(w.opt_gm12)) w.cmd_gm12_Click();
      break;
    case 5:
      if (select(cp.opt_KT4)) cp.opt_KT4_GotFocus(index);
      break;
    default:
      break;
  }
}

void FigureMenus::OpenBlockMenu() {
  const bool any = AnyBlock(form_->Model());
  // Register, item 0, is left alone, so that a first block can be entered in an empty model.
  for (int i = 1; i <= 6; ++i) PopEditBlk[i]->SetEnabled(any);
  PopEditBlkMain->PopupMenu();
}

void FigureMenus::OpenCheckPointMenu(int sub_tab) {
  const model::DesignModel& m = form_->Model();
  const bool backwash = m.BackwashCaseOn == 1;
  switch (sub_tab) {
    case 0:
      // Item 0 stays available for the first check point; inserting, moving, relating and deleting
      // need one to exist.
      for (int i = 1; i <= 4; ++i) PopKntEdit[i]->SetEnabled(m.CheckPointCount >= 1);
      // Entry 1 is the jump to the 負の揚圧力 tab, offered only while the backwash case is on.
      PopKntKin[1]->SetEnabled(backwash);
      PopKntMain->PopupMenu();
      break;
    case 1:
      PopDpntKin[1]->SetEnabled(backwash);
      PopDpntMain->PopupMenu();
      break;
    case 3:
      PopFyatMain->PopupMenu();
      break;
    default:
      break;
  }
}

void FigureMenus::PopEditBlkClr_Click() {
  WallCompositionPage& w = *wall_;
  for (int i = 0; i < 7; ++i) w.opt_mgm12(i).SetValue(false);
  // All mode options were just cleared, so this reads false and the block type options, button and
  // frame are disabled with them.
  const bool on = w.opt_mgm12(0).Value();
  for (int i = 0; i < 7; ++i) w.opt_gm12(i).SetEnabled(on);
  w.cmd_gm12->SetEnabled(on);
  w.fra_gm12->SetEnabled(on);
  Hint("");
}

void FigureMenus::PopKntClr_Click() {
  for (int i = 0; i < 4; ++i) check_points_->opt_KT1(i).SetValue(false);
  Hint("");
}

void FigureMenus::PopDpntClr_Click() {
  for (int i = 0; i < 2; ++i) check_points_->opt_KT2(i).SetValue(false);
  Hint("");
}

void FigureMenus::PopFyatClr_Click() {
  for (int i = 0; i < 3; ++i) check_points_->opt_KT4(i).SetValue(false);
  Hint("");
}

}  // namespace pages
