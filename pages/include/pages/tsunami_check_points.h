// Input page 9 "津波検討点": the check points of the tsunami push-wave case, a list of its
// own, each a check point with a front and a rear toe placed by three clicks on the figure,
// its related blocks and its anchor-tension choice. Every change is stored at once; the
// page has no store routine.
#pragma once

#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"

namespace mainwindow {
class Form1;
}

namespace pages {

constexpr int kTsunamiCheckPointLimit = 15;

// The moves of the list over records 0-14. Each returns false and changes nothing when the
// list is full (register, insert) or the index is not one of the used points.
bool RegisterTsunamiCheckPoint(model::DesignModel& m, double x, double y);
bool InsertTsunamiCheckPoint(model::DesignModel& m, int before, double x, double y);
bool DeleteTsunamiCheckPoint(model::DesignModel& m, int index);
// The values of a free record.
model::TsunamiCheckPoint EmptyTsunamiCheckPoint();

// The hint of mode option Opt_TuKt1(i), nullptr for any other index.
const char* TsunamiModeHint(int index);

class TsunamiCheckPointPage {
 public:
  void Build(mainwindow::Form1& form);

  // The page protocol.
  void ShowTsunamiCheckPoints();
  // The design-conditions page: the anchor choice is enabled exactly while the anchors are
  // checked with the tension given per check point.
  void EnableAnchorTensionChoice(bool on);

  void Lbl_TuKt1_Change();
  void Tukentou_edit(int button, double x, double y);
  void DeleteCurrentTsunamiCheckPoint();
  void Cmd_TuKt_Click(int i);
  void Cmd_TuKtDel_Click();
  void Opt_TuKt1_Click(int i);
  void Opt_TblTuKnt_Click();
  void Fra_TblTuKnt_MouseMove();
  void Txt_TuKt1_Change(int i);
  void Txt_TuKt1_LostFocus(int i);
  // Lbl_TuKt(3-5) show which point the next click sets.
  void ShowMarkers();

  plat::qt::ControlArray<plat::qt::Label> Lbl_gm9{"Lbl_gm9"};
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_TuKt1{"Opt_TuKt1"};
  std::unique_ptr<plat::qt::CommandButton> Cmd_TuKtDel;
  std::unique_ptr<plat::qt::Label> Lbl_TuKtNo;
  std::unique_ptr<plat::qt::Label> Lbl_TuKt1;
  plat::qt::ControlArray<plat::qt::CommandButton> Cmd_TuKt{"Cmd_TuKt"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_TuKt{"Lbl_TuKt"};
  plat::qt::ControlArray<plat::qt::TextBox> Txt_TuKt1{"Txt_TuKt1"};
  std::unique_ptr<plat::qt::Frame> Fra_TblTuKnt;
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_TblTuKnt{"Opt_TblTuKnt"};

 private:
  // The point whose number Lbl_TuKt1 shows, when it is one of the used points, else -1.
  int ShownPoint() const;
  // Writes n into Lbl_TuKt1 and shows it, also when the number stays the same.
  void ShowNumber(int n);
  // A pending registration or insertion (its toes awaited) is taken back.
  void TakeBackPendingPoint();
  void ModeHint();
  // The hint of what the next click on the figure does: an awaited toe, else the mode.
  void NextClickHint();
  void Repaint();
  void Hint(const char* text);
  model::DesignModel& Model();
  mainwindow::Form1* form_ = nullptr;
};

}  // namespace pages
