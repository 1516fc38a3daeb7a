// The hand caisson of the floating tests: B 10.0 across, L 15.0, H 12.0, base slab 0.5,
// walls 0.5 both ways, partitions 0.25, 2 x 3 rooms of 4.375 x 4.5, no haunches, no
// footing (type 5), γ 24.0, γw 10.1, placed at (0, 0) in slot 0, outline built.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "checks_floating/parts.h"
#include "model/design_model.h"

namespace floating_test {

std::unique_ptr<model::DesignModel> HandModel(const std::filesystem::path& folder = {});
model::CaissonPart& HandCaisson(model::DesignModel& m, int slot = 0);
// Rebuilds the outline of the slot after a change of its record.
void Rebuild(model::DesignModel& m, int slot = 0);
// Dialog defaults of the inputs and names (stabiliser 1 searched, sand 18.0).
floating::FloatingInputs DefaultInputs();
floating::FloatingInputNames DefaultNames();
// The lines of a CP932 file in UTF-8 (empty when missing).
std::vector<std::string> FileLines(const std::filesystem::path& p);
// Index of the first line equal to text at or after from; -1 when none.
int FindLine(const std::vector<std::string>& lines, const std::string& text, int from = 0);

}  // namespace floating_test
