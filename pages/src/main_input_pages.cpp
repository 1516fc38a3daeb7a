/*
 * Joins the input pages of the main window and sends the figure's mouse and scroll events to the
 * page they concern. The constructor links pages to one another through callbacks, Build creates
 * their controls and hooks the figure's events, and a click then goes to the page of the current
 * tab unless a zoom mode takes it first. form_ is set by Build, and the event handlers use it
 * without a check, so they are hooked only there.
 */
#include "pages/main_input_pages.h"

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "platform_qt/controls.h"

namespace pages {

MainInputPages::MainInputPages() {
  wall.CrownLevelTaken = [this](double level) { ShowCrownLevel(level); };
  conditions.AnchorTensionChoiceChanged = [this](bool on) {
    check_points.EnableAnchorTensionChoice(on);
    tsunami_points.EnableAnchorTensionChoice(on);
  };
  conditions.LiquefiedMarkChanged = [this](bool on) { check_points.ShowLiquefiedMark(on); };
}

void MainInputPages::Build(mainwindow::Form1& form) {
  form_ = &form;
  conditions.Build(form);
  ground.Build(form);
  wall.Build(form);
  check_points.Build(form);
  // The callbacks from the constructor pass on later changes; the state that holds now is handed
  // over here once.
  check_points.EnableAnchorTensionChoice(conditions.AnchorTensionChoice());
  check_points.ShowLiquefiedMark(conditions.LiquefiedMark());
  dimensions.Build(form);
  external_forces.Build(form);
  external_forces.ReadCasesFrom(conditions);
  backwash.Build(form);
  embankment.Build(form);
  tsunami.Build(form);
  tsunami_points.Build(form);
  // This call touches the frame and option buttons that Build creates, so it has to come after
  // tsunami_points.Build.
  tsunami_points.EnableAnchorTensionChoice(conditions.AnchorTensionChoice());
  menus.Build(form, wall, check_points);
  form.pic_gm->MouseDown = [this](int button, int, double x, double y) {
    pic_gm_MouseDown(button, x, y);
  };
  form.pic_gm->MouseMove = [this](int, int, double x, double y) { pic_gm_MouseMove(x, y); };
  form.hsb_gm->Change = [this] { hsb_gm_Change(); };
  form.vsb_gm->Change = [this] { vsb_gm_Change(); };
}

void MainInputPages::ApplyOptions(mainwindow::Form1&, const mainwindow::ProgramOptions& o) {
  conditions.ApplyOptions(o);
  ground.ApplyOptions(o);
  check_points.ApplyOptions(o);
}

void MainInputPages::Layout(mainwindow::Form1&) {
  conditions.Layout();
  external_forces.Layout();
}

FigureModes MainInputPages::Modes() {
  mainwindow::Form1& f = *form_;
  FigureModes modes;
  modes.ed_mode = f.ed_mode;
  modes.kt_mode = f.kt_mode;
  modes.sn_mode = f.sn_mode;
  modes.TK_mode = f.TK_mode;
  modes.check_point_tab = f.tab_gm(5).Tab();
  modes.single_layer = check_points.SingleLayer();
  modes.figure_width = f.pic_gm->Width();
  return modes;
}

void MainInputPages::PaintFigure(mainwindow::Form1& form, plat::Canvas& canvas) {
  // Before Build there is no form_ for Modes to read, so the base class paints instead.
  if (!form_) {
    InputPages::PaintFigure(form, canvas);
    return;
  }
  pages::PaintFigure(canvas, form.Model(), form.View(), Modes());
}

void MainInputPages::pic_gm_MouseDown(int button, double x, double y) {
  mainwindow::Form1& f = *form_;
  const bool any = AnyBlock(f.Model());
  // Modes 1 and 2 take the click before the tab is looked at: the right button ends the mode,
  // another button zooms, with true passed for mode 1 and false for mode 2.
  if (f.bs_mode == 1 || f.bs_mode == 2) {
    if (button == plat::qt::kRightButton) {
      f.EndZoomMode();
      return;
    }
    if (!any) return;
    geometry::ZoomFigure(f.View(), x, y, f.bs_mode == 1);
    f.pic_gm_Paint();
    return;
  }
  // Tab 4 alone accepts clicks while the model has no block; on the other tabs the click ends
  // here.
  if (f.tab_no != 4 && !any) return;
  switch (f.tab_no) {
    case 4:
      wall.EditBlocksByMouse(button, x, y);
      break;
    case 6:
      dimensions.EditDimensionPointsByMouse(button, x, y);
      break;
    case 5:
      switch (f.tab_gm(5).Tab()) {
        case 0:
          check_points.kentou_edit(button, x, y);
          break;
        case 1:
          check_points.EditEarthPressurePointsByMouse(button, x, y);
          break;
        case 2:
          check_points.EditSoilLayersByMouse(button, x, y);
          break;
        default:
          check_points.EditToePointsByMouse(button, x, y);
          break;
      }
      break;
    case 9:
      tsunami_points.Tukentou_edit(button, x, y);
      break;
    default:
      break;
  }
}

void MainInputPages::pic_gm_MouseMove(double x, double y) {
  mainwindow::Form1& f = *form_;
  if (!AnyBlock(f.Model())) return;
  f.stv_gm->SetPanelText(2, geometry::CoordinateReadout(f.View(), x, y));
}

void MainInputPages::hsb_gm_Change() {
  // A repaint follows only when PanFigure returns true, so a scroll event it answers with false
  // costs no drawing.
  if (geometry::PanFigure(form_->View(), true, static_cast<int16_t>(form_->hsb_gm->Value())))
    form_->pic_gm_Paint();
}

void MainInputPages::vsb_gm_Change() {
  if (geometry::PanFigure(form_->View(), false, static_cast<int16_t>(form_->vsb_gm->Value())))
    form_->pic_gm_Paint();
}

}  // namespace pages
