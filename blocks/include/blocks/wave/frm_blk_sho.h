// FrmBlkSho, the layered wave-absorbing block dialog "直立消波ブロック", and FrmBlkShoSel,
// its shape picker "直立消波ブロック - 形状選択" over the shape files of a folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "blocks/wave/sho_logic.h"
#include "geometry/figure_view.h"
#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/folder_lists.h"
#include "platform_qt/form.h"

namespace blocks {

// The entry of ShowBlockDialog for kind 6.
void ShowShapeBlockDialog(model::DesignModel& m, geometry::FigureView& view,
                          geometry::FillWorkTable& work, plat::qt::Form& owner, bool register_new,
                          int kind);

class FrmBlkShoSel : public plat::qt::Form {
 public:
  explicit FrmBlkShoSel(model::DesignModel& m);
  // The chosen shape's name; empty after 取消, the close box or 選択 with nothing chosen.
  std::string BlkNm;

  void Form_Load();
  void ListShoBlkShapeFiles();
  void List1_Click();
  void Drive1_Change(const std::string& drive);
  void Dir1_Change();
  void Command1_Click(int index);
  void PaintPreview();
  const std::vector<std::string>& FileNames() const { return names_; }

  std::unique_ptr<plat::qt::DriveListBox> Drive1;
  std::unique_ptr<plat::qt::DirListBox> Dir1;
  std::unique_ptr<plat::qt::Label> Label1, Label3;
  std::unique_ptr<plat::qt::ListBox> List1;
  std::unique_ptr<plat::qt::PictureBox> Picture1;
  std::unique_ptr<plat::qt::Frame> Frame1;
  plat::qt::ControlArray<plat::qt::CommandButton> Command1{"Command1"};

 private:
  model::DesignModel& m_;
  std::vector<std::string> names_;
  std::unique_ptr<model::ShoBlkShape> preview_;
  bool has_preview_ = false;
};

class FrmBlkSho : public plat::qt::Form {
 public:
  FrmBlkSho(model::DesignModel& m, geometry::FigureView& view, bool register_new);

  ShoEntries state;
  bool Stored() const { return stored_; }

  void Form_Load();
  void Command1_Click();
  void Cmd_SHB_Click(int index);
  ShoEntries Entries() const;
  // What the picker hands back; replaced by tests.
  std::function<std::string()> Pick;

  plat::qt::ControlArray<plat::qt::TextBox> Txt_SHB{"Txt_SHB"};
  plat::qt::ControlArray<plat::qt::Label> TLbl_SHB{"TLbl_SHB"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_SHB{"Lbl_SHB"};
  plat::qt::ControlArray<plat::qt::OptionButton> Opt_SHB{"Opt_SHB"};
  std::unique_ptr<plat::qt::Frame> fra_Facing;
  std::unique_ptr<plat::qt::ComboBox> cbo_SHB, cbo_SHB_GmTp;
  std::unique_ptr<plat::qt::CommandButton> Command1;
  plat::qt::ControlArray<plat::qt::CommandButton> Cmd_SHB{"Cmd_SHB"};

 private:
  void ShowEntries(const ShoEntries& e);
  model::DesignModel& m_;
  int slot_;
  bool register_new_;
  bool stored_ = false;
};

}  // namespace blocks
