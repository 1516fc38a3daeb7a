// Input page 2 "他外力": up to ten further forces of each of the 16 calculation cases
// (case i = tide level * 4 + design state), one grid per case, two cases a sub-tab, with
// moments, the H19 factors and one switch column per check point.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/grids.h"

namespace mainwindow {
class Form1;
}

namespace pages {

inline constexpr int kForceCases = 16;
inline constexpr int kForceRowsShown = 10;

// A case as the model's stored case selection holds it (the page reads page 0's boxes
// when it has them, see ReadCasesFrom).
bool CaseTicked(const model::DesignModel& m, int case_index);

class DesignConditionsPage;

class ExternalForcesPage {
 public:
  void Build(mainwindow::Form1& form);
  // The case boxes Chk_KntPtn(0..15) of page 0, which this page follows.
  void ReadCasesFrom(const DesignConditionsPage& conditions) { conditions_ = &conditions; }
  void ShowExternalForces();
  void StoreExternalForces();
  // The window's size rule of page 2 (frames share the sub-tab, grids fill them).
  void Layout();

  plat::qt::ControlArray<plat::qt::Frame> fra_gm9{"fra_gm9"};
  plat::qt::ControlArray<plat::qt::InputGrid> Aflg_gm9{"Aflg_gm9"};
  plat::qt::ControlArray<plat::qt::Label> Lbl_tgai{"Lbl_tgai"};

 private:
  // The check points the switch columns were built for.
  using PointList = std::vector<std::pair<double, double>>;
  PointList CurrentPoints() const;
  void BuildGrid(int case_index, bool& over_limit);
  // A name cell refuses a character the data file cannot hold: the cell gets back the
  // name it had.
  void CellEdited(int case_index);
  bool CaseOn(int case_index) const;
  bool FactorsUsed() const;  // the H19 factor columns shown
  mainwindow::Form1* form_ = nullptr;
  const DesignConditionsPage* conditions_ = nullptr;
  PointList built_for_;
  std::array<std::array<std::string, kForceRowsShown + 1>, kForceCases> names_;
};

}  // namespace pages
