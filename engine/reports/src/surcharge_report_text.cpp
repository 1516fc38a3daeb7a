#include "surcharge_report_text.h"

#include <algorithm>

#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"

namespace engine::surcharge_text {

std::string point_name(int k) {
  if (eng.cond.point_notation == 0) return std::string(1, static_cast<char>('a' + k)) + "点";
  return plat::CFormat("%s%d", point_label.c_str(), k + 1);
}

std::string situation_name(int s) {
  const int method = std::clamp(eng.cond.PartialFactorMethod, 0, 2);
  return eng.situation_names.name[method][s].sit_heading;
}

void write_csv(const std::string& file, const std::vector<std::string>& lines) {
  plat::TextWriter out;
  bool ok = out.Open(file, plat::TextWriter::Mode::Atomic);
  for (const std::string& l : lines) ok = ok && out.WriteLine(l);
  if (ok) ok = out.Commit();
  if (!ok) plat::MsgBox(file + " OPEN不可", plat::Buttons::OK, plat::Icon::None, "error");
}

}  // namespace engine::surcharge_text
