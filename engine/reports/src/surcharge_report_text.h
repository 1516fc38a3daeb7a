// Text helpers shared by the surcharge and other-forces writers: check-point labels,
// situation names and the CSV file of a list of lines.
#pragma once

#include <string>
#include <vector>

#include "body_report_text.h"

namespace engine::surcharge_text {

// "%c点" with 'a' + k, or "Sec.%d" with k + 1 when the notation switch is set.
using body_text::point_name;

// The situation name of the partial-factor method in force.
using body_text::situation_name;

// Writes the lines as a CP932 CSV; a file that cannot be created or written gets the box
// "<file> OPEN不可" and leaves an older file as it was.
void write_csv(const std::string& file, const std::vector<std::string>& lines);

}  // namespace engine::surcharge_text
