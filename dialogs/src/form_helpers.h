// Small pieces the dialog forms share.
#pragma once

#include <string>

#include "dialogs/logic.h"
#include "platform_qt/controls.h"
#include "platform_qt/grids.h"

namespace dialogs {

inline constexpr plat::Rgb kNoHighlight = plat::MakeRgb(255, 255, 255);
inline constexpr plat::Rgb kTipBack = plat::MakeRgb(255, 255, 225);

// Select-all on entry, the box's pattern on leaving (a text that is no number stays).
inline void NumberBox(plat::qt::TextBox& box, const char* pattern) {
  box.GotFocus = [&box] { box.SelectAll(); };
  box.LostFocus = [&box, pattern] { box.SetText(ReformatNumberText(box.Text(), pattern)); };
  box.SetAlignment(plat::qt::Align::Right);
}

inline void ColourRow(plat::qt::GridBase& g, int row, plat::Rgb colour) {
  for (int c = 0; c < g.Cols(); ++c) g.SetCellBackColor(row, c, colour);
}

inline plat::qt::Label& PlaceLabel(plat::qt::ControlArray<plat::qt::Label>& a, int i,
                                   plat::qt::Parent parent, int x, int y, int w, int h,
                                   const std::string& text, bool centre = false) {
  plat::qt::Label& l = a.Load(i, parent);
  l.Move(x, y, w, h);
  l.SetCaption(text);
  if (centre) l.SetAlignment(plat::qt::Align::Center);
  return l;
}

}  // namespace dialogs
