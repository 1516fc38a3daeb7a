#include "export_solids/solid_files.h"

namespace section_export {

// The files themselves come with the 3-D drawing files; until then the export writes none.
std::vector<std::string> WriteCaissonCsvs(const model::DesignModel&, const std::filesystem::path&) {
  return {};
}

std::vector<std::string> WriteLblkCsvs(const model::DesignModel&, const std::filesystem::path&) {
  return {};
}

}  // namespace section_export
