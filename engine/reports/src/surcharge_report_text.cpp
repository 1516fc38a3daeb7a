/*
 * Writes a list of lines out as one file and shows the file's error box on failure.
 */
#include "surcharge_report_text.h"

#include "engine_control/page_writer.h"
#include "platform/textfile.h"

namespace engine::surcharge_text {

void write_csv(const std::string& file, const std::vector<std::string>& lines) {
  if (!plat::WriteAllLines(file, lines, kRunFileMode)) report_file_box(file);
}

}  // namespace engine::surcharge_text
