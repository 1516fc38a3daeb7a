// The input pages of PLOX_V6: one object per page, each routine of the main window's page
// protocol forwarded to the page that owns it, and the cross-section figure's repaint,
// mouse and pan strips. A page joins by becoming a member here and taking its routines.
#pragma once

#include "mainwindow/input_pages.h"
#include "pages/backwash_wave.h"
#include "pages/check_point_page.h"
#include "pages/design_conditions.h"
#include "pages/dimension_lines.h"
#include "pages/embankment_page.h"
#include "pages/external_forces.h"
#include "pages/figure.h"
#include "pages/figure_menus.h"
#include "pages/ground_page.h"
#include "pages/tsunami_check_points.h"
#include "pages/tsunami_conditions.h"
#include "pages/wall_composition.h"

namespace pages {

class MainInputPages : public mainwindow::InputPages {
 public:
  MainInputPages();

  void Build(mainwindow::Form1& form) override;
  void PaintFigure(mainwindow::Form1& form, plat::Canvas& canvas) override;
  void ApplyOptions(mainwindow::Form1& form, const mainwindow::ProgramOptions& o) override;

  // Page 0.
  void ShowDesignConditions() override { conditions.ShowDesignConditions(); }
  void StoreDesignConditions() override { conditions.StoreDesignConditions(); }

  void Layout(mainwindow::Form1& form) override;

  // Page 2.
  void ShowExternalForces() override { external_forces.ShowExternalForces(); }
  void StoreExternalForces() override { external_forces.StoreExternalForces(); }
  // Page 3.
  void ShowBackwashWave() override { backwash.ShowBackwashWave(); }
  void StoreBackwashWave() override { backwash.StoreBackwashWave(); }
  // Page 7.
  void ShowEmbankment() override { embankment.ShowEmbankment(); }
  void StoreEmbankment() override { embankment.StoreEmbankment(); }
  // Page 8.
  void ShowTsunamiConditions() override { tsunami.ShowTsunamiConditions(); }
  void StoreTsunamiConditions() override { tsunami.StoreTsunamiConditions(); }
  // Page 1.
  void ShowGroundSections() override { ground.ShowGroundSections(); }
  void StoreGroundSections() override { ground.StoreGroundSections(); }
  void ShowGroundSection(int s) override { ground.ShowGroundSection(s); }
  void StoreGroundSection(int s) override { ground.StoreGroundSection(s); }
  void ShowGroundFigure(int t) override { ground.ShowGroundFigure(t); }
  // Page 4.
  void UpdateBlockEditModes() override { wall.UpdateBlockEditModes(); }
  void SelectBlockRegisterMode() override { wall.SelectBlockRegisterMode(); }
  void ShowBlockEditModeHint() override { wall.ShowEditModeHint(); }
  // Page 5.
  void ShowCheckPoints() override { check_points.ShowCheckPoints(); }
  void StoreCheckPoints() override { check_points.StoreCheckPoints(); }
  void RefreshCheckPointTab(int sub_tab) override { check_points.RefreshCheckPointTab(sub_tab); }
  // Page 6.
  void ShowDimensionModeHint() override { dimensions.ShowDimensionModeHint(); }
  // Page 9.
  void ShowTsunamiCheckPoints() override { tsunami_points.ShowTsunamiCheckPoints(); }

  // The figure's events.
  void pic_gm_MouseDown(int button, double x, double y);
  void pic_gm_MouseMove(double x, double y);
  void hsb_gm_Change();
  void vsb_gm_Change();

  DesignConditionsPage conditions;
  GroundPage ground;
  WallCompositionPage wall;
  CheckPointPage check_points;
  DimensionLinePage dimensions;
  ExternalForcesPage external_forces;
  BackwashWavePage backwash;
  EmbankmentPage embankment;
  TsunamiConditionsPage tsunami;
  TsunamiCheckPointPage tsunami_points;
  FigureMenus menus;

 private:
  // What the repaint reads of the window's modes and of the check-point page.
  FigureModes Modes();
  // The crown height taken by mouse goes into page 0's txt_gm1(9).
  void ShowCrownLevel(double level) { conditions.ShowCrownLevel(level); }
  mainwindow::Form1* form_ = nullptr;
};

}  // namespace pages
