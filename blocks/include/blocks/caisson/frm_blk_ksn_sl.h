// FrmBlkKsnSL, the slit openings dialog "スリット形状": for four wall lines of a cellular
// block the depth of the openings below the top, their height and their width in
// chambers 1-8, edited in the model's slit work area (SlitShapeWork).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace blocks {

// The work-area slot of each column of boxes (base 0, 10, 20, 30).
inline constexpr std::array<int, 4> kSlitColumnSlots = {1, 3, 0, 4};

// The records of the columns from the boxes' texts: the has-slits flag is 1 when the
// height or a width is above 0.0001; slot 2 and the slots' other fields stay.
void KsnReadSlitBoxes(const std::array<std::string, 40>& texts,
                      std::array<model::SlitShape, 5>& work);

class FrmBlkKsnSL : public plat::qt::Form {
 public:
  explicit FrmBlkKsnSL(model::DesignModel& m);
  ~FrmBlkKsnSL() override;

  int16_t EndSw = 0;  // -1 after 終了, else 0

  void Form_Load();
  void Command1_Click(int index);

  plat::qt::ControlArray<plat::qt::TextBox> Text1{"Text1"};
  plat::qt::ControlArray<plat::qt::CommandButton> Command1{"Command1"};
  plat::qt::ControlArray<plat::qt::Label> Label1{"Label1"};
  std::unique_ptr<plat::qt::PictureBox> Image1;

 private:
  model::DesignModel& m_;
};

}  // namespace blocks
