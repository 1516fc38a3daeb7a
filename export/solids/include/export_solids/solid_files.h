// The 3-D drawing CSV files of the section export: every caisson and every L-shaped block
// in millimetres in the block's own frame, for an outside 3-D drawing program.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/design_model.h"

namespace section_export {

// The section of an L-shaped block with the inclined front wall, P0-P15 in mm (x across
// from the front face's foot, z up from the underside); nullopt when it cannot be built (an
// inclined part of no height, or a plane construction that finds no point).
struct InclinedSection {
  std::array<double, 16> x{}, z{};
};
std::optional<InclinedSection> BuildInclinedSectionMm(const model::LBlockPart& l);

// WriteCaissonCsvs / WriteLblkCsvs: the files of the caissons and of the L-shaped blocks
// in folder. Return the lines the export's closing box adds (files that could not be
// written); empty when all went well.
std::vector<std::string> WriteCaissonCsvs(const model::DesignModel& m,
                                          const std::filesystem::path& folder);
std::vector<std::string> WriteLblkCsvs(const model::DesignModel& m,
                                       const std::filesystem::path& folder);

}  // namespace section_export
