#include "surcharge_report_text.h"

#include "platform/message.h"
#include "platform/textfile.h"

namespace engine::surcharge_text {

void write_csv(const std::string& file, const std::vector<std::string>& lines) {
  if (!plat::WriteAllLines(file, lines))
    plat::MsgBox(file + " OPEN不可", plat::Buttons::OK, plat::Icon::None, "error");
}

}  // namespace engine::surcharge_text
