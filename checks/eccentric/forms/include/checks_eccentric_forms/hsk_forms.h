// frmHarbors, "偏心傾斜荷重の検討 - ビショップ法結果入力": the Bishop safety factors typed per
// case and surcharge state, the loads copied for the slope-stability program, the mound and
// soil inputs of the .SBB file and the two slope-stability data buttons. Its handlers call
// the plain functions of checks_eccentric.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export_vrn/vrn_bishop.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "model/hsk_table.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"

namespace checks_eccentric {

class frmHarbors : public plat::qt::Form {
 public:
  // view: the main window's figure view, from which the wall's base level is taken.
  frmHarbors(model::DesignModel& m, const geometry::FigureView& view,
             std::filesystem::path program_folder);

  void Form_Load();
  void cmnClose_Click();  // 終了
  void Command1_Click();  // 取消
  void Command2_Click();  // the loads to the clipboard
  void Command3_Click(int index);
  void Txt_Sbr_GotFocus(int index);
  void Txt_Sbr_LostFocus(int index);
  void OnBishopGridEdit();  // a typed F: kept when it fits its field, else refused

  // False when the table could not be read: the dialog is not shown.
  bool Readable() const { return readable_; }
  const model::HskTable& Table() const { return table_; }
  const std::array<std::string, 16>& CaseNames() const { return case_names_; }
  model::DesignModel& Model() { return m_; }
  const std::filesystem::path& ProgramFolder() const { return folder_; }
  double BaseLevel() const { return base_level_; }

  std::unique_ptr<plat::qt::InputGrid> AGrid1;
  std::unique_ptr<plat::qt::CommandButton> cmnClose, Command1, Command2;
  plat::qt::ControlArray<plat::qt::CommandButton> Command3{"Command3"};
  plat::qt::ControlArray<plat::qt::Label> lblT{"lblT"};
  plat::qt::ControlArray<plat::qt::Label> Label1{"Label1"};
  plat::qt::ControlArray<plat::qt::Label> Label2{"Label2"};
  plat::qt::ControlArray<plat::qt::TextBox> Txt_Sbr{"Txt_Sbr"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_Sbr{"Lbl_Sbr"};
  std::unique_ptr<plat::qt::Frame> Frame1, Frame2;
  std::unique_ptr<plat::qt::Label> Line1;

 private:
  void SetupBishopGrid();
  std::vector<double> CollectBishopGrid();
  bool NoCheck(const model::HskRow& r) const;

  model::DesignModel& m_;
  std::filesystem::path folder_;
  double base_level_ = 0;
  model::HskTable table_;
  std::array<std::string, 16> case_names_;
  std::vector<std::string> f_cells_;  // the F column's texts last accepted, per row
  bool readable_ = false;
};

// frmFishingPort, "偏心傾斜荷重の検討 - 漁港基準1999年版": per row tanθ, |ε|, the φ the N
// charts are entered with, N and F; typing φ or N recomputes the row; 終了 writes N, F and φ
// into VXMHSK.DAT and the page nnHSKKJ with its figures.
class frmFishingPort : public plat::qt::Form {
 public:
  frmFishingPort(model::DesignModel& m, std::filesystem::path program_folder);

  void Form_Load();
  void OnFishingGridEdit();
  void cmdG_Click();
  void cmnClose_Click();  // 終了
  void Command1_Click();  // 取消

  bool Readable() const { return readable_; }
  const model::HskTable& Table() const { return table_; }

  std::unique_ptr<plat::qt::InputGrid> AGridG;
  std::unique_ptr<plat::qt::CommandButton> cmnClose, Command1, cmdG;
  plat::qt::ControlArray<plat::qt::Label> lblT{"lblT"};

 private:
  void FillFishingGrid();
  model::DesignModel& m_;
  std::filesystem::path folder_;
  model::HskTable table_;
  std::array<std::string, 16> case_names_;
  bool readable_ = false;
};

// frmGraph1 and frmGraph2: the focused row's point on its chart, or on the two charts that
// bracket its φ (the row of Hensin().GraphRow).
class frmGraph1 : public plat::qt::Form {
 public:
  explicit frmGraph1(const model::DesignModel& m);
  void ShowGraphCase();
  void pic1_Paint();
  std::unique_ptr<plat::qt::PictureBox> pic1;
  std::unique_ptr<plat::qt::CommandButton> cmnClose;
  plat::qt::ControlArray<plat::qt::Label> lblT{"lblT"}, lblD{"lblD"}, lblX{"lblX"}, lblY{"lblY"},
      Lin1{"Lin1"};

 private:
  const model::DesignModel& m_;
};

class frmGraph2 : public plat::qt::Form {
 public:
  explicit frmGraph2(const model::DesignModel& m);
  void ShowGraphCase();
  void pic1_Paint();
  plat::qt::ControlArray<plat::qt::PictureBox> pic1{"pic1"};
  std::unique_ptr<plat::qt::CommandButton> cmnClose;
  plat::qt::ControlArray<plat::qt::Label> lblT{"lblT"}, lblD{"lblD"}, lblX{"lblX"}, lblY{"lblY"},
      Lin1{"Lin1"};

 private:
  const model::DesignModel& m_;
  bool painting_ = false;
};

// Shows frmFishingPort modally over the owner on the program folder's files.
void ShowFishingPort(model::DesignModel& m, const std::filesystem::path& program_folder,
                     plat::qt::Form* owner);

// The rows of the table as the slope-stability export takes them (case, surcharge, B, the
// analysis H, q, 2b', the reverse flag, the allowable F).
std::vector<vrn::BishopVrnRow> BishopVrnRows(const model::HskTable& table);

// Shows frmHarbors modally over the owner on the program folder's files.
void ShowHarbors(model::DesignModel& m, const geometry::FigureView& view,
                 const std::filesystem::path& program_folder, plat::qt::Form* owner);

// Called with the dialog once its modal loop runs (tests drive it from here; a dialog the
// hook leaves open is closed by its close box).
void SetEccentricDialogShownHook(std::function<void(plat::qt::Form&)> hook);

}  // namespace checks_eccentric
