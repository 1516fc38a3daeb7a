// The routines of the ten input pages that the main window's page protocol calls. The
// pages' own contents are built by their own libraries: each implements the routines
// it owns in a subclass and installs it with Form1::SetInputPages. This base does
// nothing, so the protocol runs with empty page hosts.
#pragma once

#include "mainwindow/options.h"
#include "platform/canvas.h"

namespace mainwindow {

class Form1;

class InputPages {
 public:
  virtual ~InputPages() = default;

  // Builds the page controls on their hosts (the frames of Form1::tab_gm(i)); called
  // once by the load sequence before the first data set is shown.
  virtual void Build(Form1&) {}
  // Shows or hides the page controls that the option files switch.
  virtual void ApplyOptions(Form1&, const ProgramOptions&) {}
  // Sizes the page controls after the main window has laid out its hosts.
  virtual void Layout(Form1&) {}
  // The repaint of the cross-section figure (pic_gm's Paint): the grid, the blocks with
  // their letters and the water levels unless a page library draws its overlays too.
  virtual void PaintFigure(Form1& form, plat::Canvas& canvas);

  // Page 0.
  virtual void ShowDesignConditions() {}
  virtual void StoreDesignConditions() {}
  // Page 1: sections 0-4 of the working copy; sub-tab 0 the type tab.
  virtual void ShowGroundSections() {}
  virtual void StoreGroundSections() {}
  virtual void ShowGroundSection(int) {}
  virtual void StoreGroundSection(int) {}
  virtual void ShowGroundFigure(int) {}
  // Page 2.
  virtual void ShowExternalForces() {}
  virtual void StoreExternalForces() {}
  // Page 3.
  virtual void ShowBackwashWave() {}
  virtual void StoreBackwashWave() {}
  // Page 4: enables the wall-composition edit modes; selects mode 0 "登録"; writes the
  // hint of the selected edit mode (opt_mgm12_GotFocus).
  virtual void UpdateBlockEditModes() {}
  virtual void SelectBlockRegisterMode() {}
  virtual void ShowBlockEditModeHint() {}
  // Page 5.
  virtual void ShowCheckPoints() {}
  virtual void StoreCheckPoints() {}
  virtual void RefreshCheckPointTab(int) {}
  // Page 6: the hint of the chosen dimension mode when it is 0 or 1 (opt_SP_GotFocus).
  virtual void ShowDimensionModeHint() {}
  // Page 7.
  virtual void ShowEmbankment() {}
  virtual void StoreEmbankment() {}
  // Page 8.
  virtual void ShowTsunamiConditions() {}
  virtual void StoreTsunamiConditions() {}
  // Page 9 (no store routine: its fields are stored as they change).
  virtual void ShowTsunamiCheckPoints() {}
};

}  // namespace mainwindow
