// The cross-section view: the model rectangle shown in the drawing area, its scale, the
// wall's extents and the indices the pages treat as current. SetFigureExtents fits the
// view to the model after every change of the blocks, the view or the shown page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/design_model.h"

namespace geometry {

struct FigureView {
  double MinX = 0;     // m, left edge of the shown model rectangle
  double MinY = 0;     // m, bottom edge
  double MaxX = 0;     // m, right edge
  double MaxY = 0;     // m, top edge
  double PickedX = 0;  // m, the block vertex a move or copy snapped to
  double PickedY = 0;
  int32_t PictureWidth = 0;   // twips, usable width of the drawing area
  int32_t PictureHeight = 0;  // twips, usable height
  double Scale = 0;           // twips per metre
  double WallMinX = 0;        // m, least X over block and embankment points
  double WallMaxX = 0;        // m, greatest X over the same points
  double WallBaseY = 0;       // m, least Y: the installation level
  double WallTopY = 0;        // m, greatest Y
  double CrownY = 0;          // m, greatest Y over block points alone; -9999.9 when none
  int16_t HScrollValue = 0;
  int16_t VScrollValue = 0;
  int16_t CurrentBlock = 0;              // slot 0-19; negative = none
  int16_t CurrentCheckPoint = 0;         // negative = none
  int16_t CurrentPoint = 0;              // action point or soil layer; negative = none
  int16_t CurrentTsunamiCheckPoint = 0;  // negative = none
};

// The drawing area's size when the main window loads (twips).
inline constexpr int32_t kInitialPictureWidth = 6795;
inline constexpr int32_t kInitialPictureHeight = 6375;

// FollowWallCrown: with CrownLevelMode 0 (automatic) and at least one used block slot,
// the model's CrownLevel becomes the top of the wall as it stands (CrownY of the extents:
// the highest block point).
void FollowWallCrown(model::DesignModel& m);

// FollowWall: the view's wall extents (WallMinX, WallMaxX, WallBaseY, WallTopY, CrownY)
// from the blocks and embankment points as they stand, then FollowWallCrown; the shown
// rectangle and the scale stay. Every change of the blocks and page 0's store call it
// (SetFigureExtents through it), so that the model, the data file and the engine never
// hold another automatic crown, and the level labels (設置高 among them) never show a
// wall that has since moved.
void FollowWall(FigureView& view, model::DesignModel& m);

// SetFigureExtents: recomputes the model rectangle from the blocks, the embankment points
// and the tide levels, records the wall's extents and CrownY, then calls SetFigureScale.
// Any zoom or scroll is discarded. The extents and the crown are FollowWall's, so that
// painting never changes the model.
void SetFigureExtents(FigureView& view, model::DesignModel& m);

// SetFigureScale: fits the current model rectangle into the drawing area, keeping a strip
// on the left for the level labels and 420 twips at the top; Scale never below 1.
void SetFigureScale(FigureView& view, const model::DesignModel& m);

// Model point to drawing-area twips: (X - MinX) * Scale and (MaxY - Y) * Scale, truncated
// toward zero to a 32-bit value (clamped to its range). The result is 64-bit so that the
// twip offsets the drawing adds can never overflow.
int64_t MapX(const FigureView& view, double X);
int64_t MapY(const FigureView& view, double Y);
// Twips back to model metres, for the mouse handling.
double UnmapX(const FigureView& view, double x);
double UnmapY(const FigureView& view, double y);
// Truncation toward zero to a 32-bit integer, clamped to its range (NaN gives 0).
int32_t TruncTwips(double v);

// The figure's scale stays within these through zooming; panning stops below the floor.
inline constexpr double kMinFigureScale = 0.00001;
inline constexpr double kMaxFigureScale = 10000;

// ZoomFigure: the mouse position (x, y) in twips becomes the centre of the picture while
// the scale grows by 1.25 (zoom_in) or shrinks by 0.8, held within the limits above.
void ZoomFigure(FigureView& view, double x, double y, bool zoom_in);

// PanFigure: a new value of the horizontal or vertical pan strip moves the window one
// step of 200 twips: right (down) when it is above the last seen value, else left (up);
// only the direction counts. Nothing at all, not even the last seen value, while the
// scale is below the floor; false then.
bool PanFigure(FigureView& view, bool horizontal, int16_t value);

// The status-bar read-out of the mouse position: "X:" and " Y:", each coordinate held
// within +-999.99 and formatted "####0.00" right-aligned in 7 characters.
std::string CoordinateReadout(const FigureView& view, double x, double y);

// FillWorkTable: the work table of fill-layer rows and polygon points that the caisson,
// cellular, L-shaped and polygon block dialogs share; the dialogs fill it from the block
// record when they open and copy it back when they store.
struct FillLayerRow {
  std::string Name;
  double Thicknesses[11] = {};  // the layer's thickness in cells 0 to 10
  double UnitWeightSaturated = 0;
  double UnitWeightWet = 0;
  double UnitWeightSubmerged = 0;
  int16_t WeightKind = 0;
  int16_t PullOutSwitch = 0;
};
struct FillWorkPoint {
  double X = 0;
  double Y = 0;
};
struct FillWorkTable {
  std::vector<FillLayerRow> FillLayers;
  int16_t FillLayerCount = 0;
  std::vector<FillWorkPoint> PolygonPoints;
  int16_t PolygonPointCount = 0;
};

}  // namespace geometry
