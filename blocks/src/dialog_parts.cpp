// Pieces the block dialogs share.
#include "blocks/dialog_parts.h"

#include "blocks/lblock/lbk_logic.h"
#include "platform/vb.h"

namespace blocks {

// Sets up captions, entry boxes and pick lists for the block dialogs, working on the control or
// array passed in and keeping no state between calls.
plat::qt::Label& PlaceCaption(plat::qt::ControlArray<plat::qt::Label>& arr, int index,
                              plat::qt::Parent parent, int left, int top, int width,
                              const char* text) {
  plat::qt::Label& l = arr.Load(index, parent);
  l.Move(left, top, width, 255);
  l.SetCaption(text);
  return l;
}

void MakeEntryBox(plat::qt::TextBox& box, const char* pattern) {
  plat::qt::TextBox* t = &box;
  t->GotFocus = [t] { t->SelectAll(); };
  if (pattern != nullptr && *pattern != '\0') {
    // The handler runs after this call has returned, so it holds its own copy of the pattern.
    const std::string p = pattern;
    t->LostFocus = [t, p] { t->SetText(vb::Format(vb::Val(t->Text()), p)); };
  }
}

void FillNoList(plat::qt::ComboBox& list) {
  // Runs from A to T, so valid list indexes are 0 to 19.
  for (int i = 0; i < 20; ++i) list.AddItem(std::string(1, static_cast<char>('A' + i)));
}

void FillWeightKindList(plat::qt::ComboBox& list) {
  for (const char* t : kWeightKindTexts) list.AddItem(t);
}

}  // namespace blocks
