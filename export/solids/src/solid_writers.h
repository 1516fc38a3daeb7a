// The writers of one block's 3-D drawing files, for the two dispatchers. Each returns the
// path of a file it could not write, empty when all were written.
#pragma once

#include <filesystem>
#include <array>
#include <optional>
#include <string>

#include "export_solids/csv3d.h"
#include "export_solids/solid_files.h"
#include "model/design_model.h"

namespace section_export {

std::string WriteKsnTypeB(const model::CaissonPart& c, const std::filesystem::path& folder);
std::string WriteKsnTypeC(const model::CaissonPart& c, const std::filesystem::path& folder);
std::string WriteLblkTypeC(const model::LBlockPart& l, const std::filesystem::path& folder);

std::string WriteLblkTypeCVariant3(const model::LBlockPart& l, const InclinedSection& s,
                                   const std::filesystem::path& folder);

}  // namespace section_export
