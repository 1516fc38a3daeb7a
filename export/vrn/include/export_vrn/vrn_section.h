// The section every VRN writer models under the wall: how the wall base, a foot-protection
// block and the rubble top meet on each side, which of the 19 point entries that leaves
// out, the outline segments in their fixed order, and the checks and messages the
// writers share.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "export_vrn/vrn_file.h"
#include "export_vrn/vrn_lists.h"

namespace model {
struct DesignModel;
}

namespace vrn {

// The mound under the wall as every writer names it (x landwards, levels in m).
struct MoundSection {
  double zw = 0;                         // wall base level of the side cases
  double top_sea = 0, bottom_sea = 0;    // rubble top and bottom, sea side
  double top_land = 0, bottom_land = 0;  // the same, land side
  double shoulder_sea = 0, shoulder_land = 0;
  double slope_sea = 0, slope_land = 0;     // 1 : n
  double block_sea_w = 0, block_sea_h = 0;  // foot-protection blocks
  double block_land_w = 0, block_land_h = 0;
};

// The 19 section points P0-P18 by coordinate.
struct SectionPoints {
  std::array<double, 19> x{};
  std::array<double, 19> y{};
};

// Points 0-4, 7, 8 and 11-18: the wall base from (x0, y0) over the base width b, the strip
// end or sliding start x2 on it, the blocks beside the base, the shoulders and the slope
// feet (the slope run (top - bottom) × n rounded to 0.001 by half).
void SetMoundPoints(SectionPoints& p, const model::DesignModel& m, const MoundSection& s, double x0,
                    double y0, double b, double x2);

// Points 5, 6, 9 and 10, the outer boundary, from the corner (xmin, ymin) of the search
// window: the left edge 1.5 times the window's distance to point 2 further seaward (up
// by magnitude to 1 m), at least 50 m seaward of point 4, then up to 10 m; the bottom
// 1.5 times the distance from the corner to point 2 below it (down to 1 m), at least 50 m
// below point 5, then up to 10 m; the right edge 50 m landward of point 8, up to 10 m.
void SetOuterBoundary(SectionPoints& p, const model::DesignModel& m, const MoundSection& s,
                      double xmin, double ymin);

// The circle-centre search window: the centre rounded to 2 m (x by half, y down), 8 m
// square around it; moved seaward to end at sea_end (up to 2 m) when it reaches past it.
struct SearchWindow {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
SearchWindow CentreWindow(const model::DesignModel& m, double& cx, double& cy, double sea_end);

// LandSideCase / SeaSideCase: 1-3 without a block (|width| < 0.0001): the wall base level
// zw at, below or above the rubble top; 4-8 with one: its top zw + height at the rubble
// top (4), below it (6), or above it with zw at (7), above (8) or below (5) the rubble
// top. Levels within 0.0001 count as equal.
int16_t LandSideCase(double zw, double top, double block_width, double block_height);
int16_t SeaSideCase(double zw, double top, double block_width, double block_height);

// Numbers -1 the entries the side cases leave out: land 1 drops 11-14, 2 and 3 drop
// 11-13, 4 and 7 drop 14; sea 1 drops 15-18, 2 and 3 drop 15-17, 4 and 7 drop 18.
void DropUnusedPoints(VrnPointList& points, int16_t land, int16_t sea);

// The outline (wall base, slopes, rubble bottom, sea bed, the three edges, the land
// ground), the land-side and sea-side groups by their cases, and the three edges again
// as kind 2.
void AddSectionSegments(VrnSegmentList& segments, bool sea_vertical, bool land_vertical,
                        int16_t land, int16_t sea);

// Fill colours of the ground blocks: ARGB (alpha 255) written as signed integers.
inline constexpr int32_t kRubbleColour = -7311296;   // 144, 112, 64
inline constexpr int32_t kBearingColour = -8388608;  // 128, 0, 0
inline constexpr int32_t kBlockColour = -8355712;    // 128, 128, 128

// The design situation of a calculation case (case number mod 4).
inline int Situation(int16_t case_no) { return ((case_no % 4) + 4) % 4; }

// The slope counts as vertical at a gradient of 0.00001 or less.
inline bool VerticalSlope(double n) { return n <= 0.00001; }

// The last check point in use (the sea-side end of the wall base); false when the model
// has none, after the box "検討点が設定されていないため、VRNデータを作成できません。".
bool LastCheckPoint(const model::DesignModel& m, double& x, double& y);

// Refuses a rubble top not above its bottom on either side ("エラー" box); true when both
// are in order.
bool MoundLevelsInOrder(double top_sea, double bottom_sea, double top_land, double bottom_land);
// Asks whether to go on with a shoulder width of exactly 0 ("入力確認", Yes/No); true to
// go on (also when neither width is 0).
bool ConfirmShoulderWidths(double sea, double land);

// The file of one result row, as the Bishop and the straight-line sliding writers name
// it: "<export base>-<file word>-<case number><case name>-<surcharge word>.VRN", titled
// "[<job name>-]<title word>-<case name>-<surcharge word>" (the case name without its
// ASCII blanks at either end, empty for a case number outside 0-15; the surcharge word
// "上載あり" or "上載なし"). False after refusing a too-long name or reporting a
// failed write; otherwise adds CR LF and the file's name in the data folder to list.
bool WriteRowVrn(const model::DesignModel& m, int16_t case_no, int16_t surcharge,
                 const std::array<std::string, 16>& case_names, std::string_view file_word,
                 std::string_view title_word, VrnForm form, VrnWriterKind kind,
                 const std::function<VrnContent(const std::string& title)>& content,
                 std::string& list);

}  // namespace vrn
