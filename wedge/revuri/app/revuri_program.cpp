#include "revuri_program.h"

#include <cstdlib>

#include "platform/message.h"
#include "platform_qt/services.h"
#include "revuri/revuri.h"

namespace revuri {

bool DisplayNamed() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

int RunWithMessageBoxes() {
  const bool qt = plat::qt::EnsureApplication();
  if (qt) plat::qt::InstallMessageService();
  const int code = revuri_main();
  if (qt) plat::SetMessageService(nullptr);
  return code;
}

}  // namespace revuri
