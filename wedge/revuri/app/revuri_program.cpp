/*
 * Decides from environment variables alone whether a message box may be shown; offscreen overrules
 * a named display, and an empty display variable counts as unset.
 */
#include "revuri_program.h"

#include <cstdlib>
#include <string_view>

namespace revuri {

bool DisplayNamed() {
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  if (qpa && std::string_view(qpa) == "offscreen") return false;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace revuri
