// FrmTrialKh "震度トライアル": the first and last seismic coefficient and the pitch of the
// seismic-coefficient trial. "実    行" stores them in the model, switches the trial on and
// writes KH_TRIAL.CAL for ZEKCAL; "キャンセル" and the close box leave the cancel flag at -1.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"

namespace trials {

// The four lines of KH_TRIAL.CAL: the switch 1, start, end and pitch in the general
// number form.
std::vector<std::string> KhTrialLines(double start, double end, double pitch);

class FrmTrialKh : public plat::qt::Form {
 public:
  FrmTrialKh(model::DesignModel& m, std::filesystem::path program_folder);

  void Form_Load();
  void Text1_GotFocus(int index);
  void Text1_LostFocus(int index);
  void Command1_Click(int index);

  plat::qt::ControlArray<plat::qt::Label> Label1{"Label1"};
  plat::qt::ControlArray<plat::qt::TextBox> Text1{"Text1"};
  plat::qt::ControlArray<plat::qt::CommandButton> Command1{"Command1"};

  // -1 cancelled or closed, 0 run: KH_TRIAL.CAL written and the model's range stored.
  int16_t CancelFlag = -1;

 private:
  model::DesignModel& m_;
  std::filesystem::path folder_;
};

// The dialog modally over `owner`, centred on it; returns its cancel flag.
int16_t ShowSeismicTrialDialog(model::DesignModel& m, const std::filesystem::path& program_folder,
                               plat::qt::Form& owner);

// Installs the dialog as the main window's seismic-coefficient trial window.
void RegisterSeismicTrialWindow();

}  // namespace trials
