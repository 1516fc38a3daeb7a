// The design-condition dialogs, each a modal form over the design model: FrmInpDat
// (entered earth pressures), FrmInpPp (passive resistance), FrmPSafetyFactor (H19
// partial factors with .psf files), FrmPsfH30 (H30 partial factors), frmFai (φ from SPT
// N-values) and FrmDtTei (external-force reduction). The handlers call the plain
// functions of logic.h and psf_file.h.
#pragma once

#include <array>
#include <memory>

#include "dialogs/logic.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"

namespace dialogs {

using plat::qt::CommandButton;
using plat::qt::ControlArray;
using plat::qt::FlexGrid;
using plat::qt::Frame;
using plat::qt::InputGrid;
using plat::qt::Label;
using plat::qt::OptionButton;
using plat::qt::PictureBox;
using plat::qt::TabStrip;
using plat::qt::TextBox;

// "土圧強度設定".
class FrmInpDat : public plat::qt::Form {
 public:
  explicit FrmInpDat(model::DesignModel& m);
  void Form_Load();
  void SSTab1_Click(int previous);
  void Command1_Click();  // 終了
  void Command2_Click();  // 土圧変化点初期化
  void Command3_Click();  // 取消
  void QEL_FLG1_CellEdited(int c);
  void ShowPressureLevelGrid(int c);
  void ShowPointForceGrid(int c);
  bool LevelMode() const { return m_.EarthPressureLoadInput == 0; }

  std::unique_ptr<TabStrip> SSTab1;
  ControlArray<Frame> Frame1{"Frame1"};
  ControlArray<InputGrid> QEL_FLG1{"QEL_FLG1"};
  ControlArray<Label> Lbl_Rwl{"Lbl_Rwl"};
  std::unique_ptr<CommandButton> Command1, Command2, Command3;
  std::unique_ptr<Label> Label1, Label4;
  ControlArray<Label> Label2{"Label2"};
  ControlArray<Label> Label3{"Label3"};

 private:
  std::vector<EpCells> GridCells(int c);
  void FillGrid(int c, const std::vector<EpGridRow>& rows, int data_rows);
  model::DesignModel& m_;
};

// "受働抵抗".
class FrmInpPp : public plat::qt::Form {
 public:
  explicit FrmInpPp(model::DesignModel& m);
  void Form_Load();
  void Cmd_End_Click(int index);
  void ShowPassiveResistance();
  void SetupPassiveGrid(int t);
  void SetupBackfillResistanceGrid();
  // False (a message shown, nothing stored) when an SW cell cannot be stored.
  bool StorePassiveResistance();

  std::unique_ptr<TabStrip> SSTab1;
  ControlArray<InputGrid> AGridPpA{"AGridPpA"};
  std::unique_ptr<InputGrid> AGridPpB;
  std::unique_ptr<Label> Label1;
  std::unique_ptr<Frame> Frame1, Frame2, Frame3;
  ControlArray<OptionButton> Option1{"Option1"}, Option2{"Option2"}, Option3{"Option3"};
  ControlArray<CommandButton> Cmd_End{"Cmd_End"};

 private:
  model::DesignModel& m_;
};

// The partial-factor block that the H19 dialog keeps for its cancel.
struct PartialFactorBlock {
  int16_t method = 0;
  model::PsfH19Tables PsfH19{};
  int16_t PsfH19Report = 0;
  model::PsfH30Tables PsfH30{};
};
PartialFactorBlock TakePartialFactorBlock(const model::DesignModel& m);
void PutPartialFactorBlock(model::DesignModel& m, const PartialFactorBlock& b);

// "部分係数設定（H19港湾基準）".
class FrmPSafetyFactor : public plat::qt::Form {
 public:
  explicit FrmPSafetyFactor(model::DesignModel& m);
  void Form_Load();
  void LoadH19Factors();
  void StoreH19Factors();
  void Cmd_End_Click(int index);
  void ImportPsfFile();
  void ExportPsfFile();
  TextBox& Box(int array, int i) { return (*arrays_[array])(i); }

  std::array<std::unique_ptr<ControlArray<TextBox>>, kH19Arrays> arrays_;
  std::unique_ptr<Frame> Fra_Psf, Fra_PsfZ;
  ControlArray<Label> LabelA{"LabelA"}, LabelB{"LabelB"}, Lbl_Psf{"Lbl_Psf"}, Lbl_Etc{"Lbl_Etc"};
  std::unique_ptr<CommandButton> Cmd_OpenFile, Cmd_CloseFile;
  ControlArray<CommandButton> Cmd_End{"Cmd_End"};

 private:
  model::DesignModel& m_;
  PartialFactorBlock kept_;
};

// "部分係数設定（H30港湾基準）".
class FrmPsfH30 : public plat::qt::Form {
 public:
  explicit FrmPsfH30(model::DesignModel& m);
  void Form_Load();
  void LoadH30Factors();
  void StoreH30Factors();
  void Command1_Click(int index);
  TextBox& Box(int array, int i) { return (*arrays_[array])(i); }

  std::array<std::unique_ptr<ControlArray<TextBox>>, kH30Arrays> arrays_;
  ControlArray<Frame> Frames{"Frame1"};
  ControlArray<Label> Labels{"Label1"};
  ControlArray<CommandButton> Command1{"Command1"};

 private:
  model::DesignModel& m_;
};

// "内部摩擦角の設定". EndSw: -1 closed with 終了, 0 otherwise.
class frmFai : public plat::qt::Form {
 public:
  explicit frmFai(model::DesignModel& m);
  void Form_Load();
  void Option1_Click(int index);
  void SetupNValueGrid(int mode);
  void ReadNValueGrid(model::PhiEstimation& into);
  void Command1_Click();           // 計算
  void Command2_Click(int index);  // 終了, 取消
  void Picture2_Paint();
  const model::PhiEstimation& Record() const { return fai_; }

  int16_t EndSw = 0;

  std::unique_ptr<Frame> Frame1, Frame2, Frame3, Frame4;
  ControlArray<OptionButton> Option1{"Option1"};
  std::unique_ptr<TextBox> Text1, Text2;
  ControlArray<Label> Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"},
      Label5{"Label5"};
  std::unique_ptr<InputGrid> AGrd_Fai;
  std::unique_ptr<FlexGrid> FGrd_FaiC;
  std::unique_ptr<PictureBox> Picture2, Picture1;
  std::unique_ptr<CommandButton> Command1;
  ControlArray<CommandButton> Command2{"Command2"};

 private:
  // 計算 on the grid as it stands: false (message shown, nothing changed) when a layer
  // has no φ.
  bool Calculate();
  void Layout(int mode);
  model::DesignModel& m_;
  model::PhiEstimation fai_{};
  bool grid_ready_ = false;
};

// "外力の低減".
class FrmDtTei : public plat::qt::Form {
 public:
  FrmDtTei(model::DesignModel& m, const geometry::FigureView& view);
  void Form_Load();
  void Option1_Click();
  void Command1_Click();

  ControlArray<Frame> Frame1{"Frame1"};
  ControlArray<OptionButton> Option1{"Option1"};
  ControlArray<Label> Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"};
  ControlArray<TextBox> Text1{"Text1"};
  std::unique_ptr<CommandButton> Command1;

 private:
  model::DesignModel& m_;
  ReductionFrame frame_;
};

// Centres a dialog on its owner (on the screen without one).
void CenterOnOwner(plat::qt::Form& dialog, const plat::qt::Form* owner);

}  // namespace dialogs
