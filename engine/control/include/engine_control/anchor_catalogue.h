// The anchor catalogue (TIBULANK.DAT tie-rod anchors, EHDANK.DAT ground anchors), from
// which the anchor selection takes the first anchor that carries the required tension,
// and the hatch colours of the report drawings (HATCHCLR.DAT).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

inline constexpr const char* kTieRodCatalogue = "TIBULANK.DAT";
inline constexpr const char* kGroundAnchorCatalogue = "EHDANK.DAT";
inline constexpr const char* kHatchColourFile = "HATCHCLR.DAT";

struct AnchorEntry {
  std::string ac_name;               // at most 23 bytes
  double ac_tus = 0.0;               // tensile load Tus (kN per anchor)
  std::array<double, 5> ac_allow{};  // allowable load per situation 0-3 and the push wave
  double ac_tendon = 0.0;            // bond dimension (mm): diameter (tie rod) or perimeter
  double ac_unused = 0.0;
  double ac_drill_dia = 0.0;  // drilling diameter (mm)
  double ac_tys = 0.0;        // yield-point load Tys (kN per anchor)
};

struct AnchorCatalogue {
  int anchor_count = 0;
  std::vector<AnchorEntry> entry;
};
extern AnchorCatalogue anchor_catalogue;

// anchor_cat_read: reads the catalogue of anchor_kind (0 tie rod, 1 EHD) from folder and
// derives the allowable loads ac_allow of every entry (rounded to 0.1) by the partial-
// factor method in force. Returns 0. Stops the run (mode.flg -1) when the file is
// missing or its entries are fewer or shorter than its count says.
int anchor_cat_read(const std::filesystem::path& folder = ".");

struct HatchColour {
  int r = 0, g = 0, b = 0;
};
inline constexpr int kHatchColours = 10;
// Lines 1-10 of HATCHCLR.DAT: 1-4 wall body by unit weight (24, 22.6, 11, 10),
// 5 earth pressure, 6 residual water, 7 hydrodynamic, 8 backwash wave, 9 tsunami
// push wave, 10 submerged parts in the buoyancy drawings.
extern std::array<HatchColour, kHatchColours> hatch_colours;
std::array<HatchColour, kHatchColours> default_hatch_colours();

// hatch_color_read: 0 when HATCHCLR.DAT was read, 1 when the defaults were set (the file
// is missing or empty). A missing line repeats the colour of the line before it.
int hatch_color_read(const std::filesystem::path& folder = ".");

// hatch_color_by_weight: the colour that fills a wall-body area of unit weight gamma
// (24 or more, 22.6 or more, 11 or more, 10 or 10.1, each within 0.0001 and in this
// order; white for any other).
HatchColour hatch_color_by_weight(double gamma);

}  // namespace engine
