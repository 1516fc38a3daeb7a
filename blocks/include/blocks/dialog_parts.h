// Small pieces the block dialogs share: a caption, a number box that selects its text on
// focus and rewrites its number when it loses the focus, and the two fixed lists.
#pragma once

#include <string>

#include "platform_qt/controls.h"

namespace blocks {

// A caption at (left, top).
plat::qt::Label& PlaceCaption(plat::qt::ControlArray<plat::qt::Label>& arr, int index,
                              plat::qt::Parent parent, int left, int top, int width,
                              const char* text);
// Selects the whole text on focus; with a non-empty pattern the number read from the
// text is written back in it when the box loses the focus.
void MakeEntryBox(plat::qt::TextBox& box, const char* pattern);
// "A" to "T" and "ＷRC", "ＷNC", "Ｗsand", "Ｗ".
void FillNoList(plat::qt::ComboBox& list);
void FillWeightKindList(plat::qt::ComboBox& list);

}  // namespace blocks
