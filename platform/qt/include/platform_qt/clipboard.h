// The system clipboard for plain text.
#pragma once

#include <string>
#include <string_view>

namespace plat::qt {

// Clears the clipboard and puts the UTF-8 text on it as plain text.
void SetClipboardText(std::string_view utf8);
// The clipboard's plain text (empty when it holds none).
std::string ClipboardText();

}  // namespace plat::qt
