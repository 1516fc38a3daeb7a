// Input page 7 "盛土形状": the embankment's surface points (up to 16, drawn in the
// cross-section figure as they are typed) and its soil layers (up to three).
#pragma once

#include <memory>

#include "model/design_model.h"
#include "platform_qt/controls.h"
#include "platform_qt/grids.h"

namespace mainwindow {
class Form1;
}

namespace pages {

inline constexpr int kEmbankmentPointsShown = 16;
inline constexpr int kEmbankmentLayersShown = 3;

class EmbankmentPage {
 public:
  void Build(mainwindow::Form1& form);
  void ShowEmbankment();
  void StoreEmbankment();
  // The points grid changed: the points go into the model, the figure is refitted and
  // repainted.
  void Aflg_mkj_CellEdited();

  plat::qt::ControlArray<plat::qt::Label> Lbl_Mkj{"Lbl_Mkj"};
  std::unique_ptr<plat::qt::InputGrid> Aflg_mkj, Aflg_mrd;

 private:
  void ReadPoints();
  mainwindow::Form1* form_ = nullptr;
};

}  // namespace pages
