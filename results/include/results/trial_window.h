// FrmTrial: the modal window "潮位トライアル計算結果", the tide-level trial's safety
// factors per step and situation with the smallest of each check in red.
#pragma once

#include <filesystem>
#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/form.h"
#include "platform_qt/grids.h"
#include "results/trial_records.h"

namespace results {

class FrmTrial : public plat::qt::Form {
 public:
  FrmTrial(const model::DesignModel& m, std::filesystem::path program_folder);
  ~FrmTrial() override;

  void FillTideTrialGrid();
  // False after a damaged TR_RES.CSV has been reported: the window is not to be shown.
  bool Readable() const { return readable_; }

  std::unique_ptr<plat::qt::FlexGrid> MFG1;
  std::unique_ptr<plat::qt::CommandButton> Command1;
  std::unique_ptr<plat::qt::Label> Label1;

 private:
  void Form_Load();
  const model::DesignModel& m_;
  std::filesystem::path folder_;
  TideTrialResults t_;
  bool readable_ = true;
};

}  // namespace results
