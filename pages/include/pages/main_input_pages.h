// The input pages of PLOX_V6: one object per page, each routine of the main window's page
// protocol forwarded to the page that owns it, and the cross-section figure's repaint,
// mouse and pan strips. A page joins by becoming a member here and taking its routines.
#pragma once

#include "mainwindow/input_pages.h"
#include "pages/check_point_page.h"
#include "pages/dimension_lines.h"
#include "pages/figure.h"
#include "pages/figure_menus.h"
#include "pages/tsunami_check_points.h"
#include "pages/wall_composition.h"

namespace pages {

class MainInputPages : public mainwindow::InputPages {
 public:
  MainInputPages();

  void Build(mainwindow::Form1& form) override;
  void PaintFigure(mainwindow::Form1& form, plat::Canvas& canvas) override;
  void ApplyOptions(mainwindow::Form1& form, const mainwindow::ProgramOptions& o) override;

  // Page 4.
  void UpdateBlockEditModes() override { wall.UpdateBlockEditModes(); }
  void SelectBlockRegisterMode() override { wall.SelectBlockRegisterMode(); }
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

  WallCompositionPage wall;
  CheckPointPage check_points;
  DimensionLinePage dimensions;
  TsunamiCheckPointPage tsunami_points;
  FigureMenus menus;

 private:
  // What the repaint reads of the window's modes and of the check-point page.
  FigureModes Modes();
  // The crown height taken by mouse: page 0 shows it in txt_gm1(9) once that page exists.
  void ShowCrownLevel(double) {}
  mainwindow::Form1* form_ = nullptr;
};

}  // namespace pages
