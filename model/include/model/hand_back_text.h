// A user's text (the data title, a tide level's name) inside a quoted item of the files
// ZEKCAL hands back (VXMRES.DAT, VXMHSK.DAT, VXMRES_T.DAT). An item cannot hold a double
// quote, so the engine writes one inside such a text as the full-width "＂". Their readers
// give the user's spelling back ("A" where the file has ＂A＂), so that every page prints
// the title as the engine's pages do; a program that writes such a file again (the
// eccentric-load dialogs' VXMHSK.DAT) writes the quote as the engine does. A full-width
// quote the user typed comes back half-width: the files cannot tell the two apart.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace model {

namespace hand_back_detail {
inline constexpr std::string_view kFullWidthQuote = "＂";
inline std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, from.size(), from) == 0) {
      out += to;
      i += from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}
}  // namespace hand_back_detail

// Header-only: the results readers are also built without the model library (fuzzing).
inline std::string UserTextOfItem(std::string_view item) {
  return hand_back_detail::Replaced(item, hand_back_detail::kFullWidthQuote, "\"");
}
inline std::string ItemOfUserText(std::string_view text) {
  return hand_back_detail::Replaced(text, "\"", hand_back_detail::kFullWidthQuote);
}

}  // namespace model
