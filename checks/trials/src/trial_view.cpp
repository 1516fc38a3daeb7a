/*
 * Paints the trial picture and finds the vertex or check point nearest to a given position.
 * RepaintTrialPicture clears the canvas and works in layers, so later marks cover earlier ones:
 * grid and water levels, plain blocks, the study point's elements, the block being edited, then
 * captions and legend. A mode number, turned into a QBColor index by ModeColour, gives a block,
 * its arrow and its vertex numbers the same colour. Positions stay in model units until Mx and My
 * map them, while sizes such as 75 or 330 are canvas units.
 */
#include "checks_trials/trial_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/block_points.h"
#include "geometry/draw_block.h"
#include "geometry/overlays.h"
#include "geometry/plane.h"
#include "platform/vb.h"

namespace trials {

namespace {

// A point counts as not entered when a coordinate holds exactly this value.
constexpr double kUnset = 9999;
const char* const kFont = "ＭＳ ゴシック";

// Modes 0 and 4 share colour 13. An unknown mode gives -1, which each caller handles in its own
// way: the pen stays as it was, the block is not drawn, or the label falls back to 13.
int16_t ModeColour(int16_t mode) {
  switch (mode) {
    case 0:
      return 13;
    case 1:
      return 14;
    case 2:
      return 10;
    case 3:
      return 11;
    case 4:
      return 13;
    default:
      return -1;
  }
}

double Mx(const geometry::FigureView& v, double X) {
  return static_cast<double>(geometry::MapX(v, X));
}
double My(const geometry::FigureView& v, double Y) {
  return static_cast<double>(geometry::MapY(v, Y));
}

bool UsedSlot(const model::DesignModel& m, int slot) {
  // The range is tested first so that Blocks is not indexed with a bad slot such as -1.
  return slot >= 0 && slot < kUsedSlots && m.Blocks[slot].TypeCode >= 0;
}

bool VertexSet(const model::PolygonPart& p, int k) {
  return p.PointXs[k] != kUnset && p.PointYs[k] != kUnset;
}

int VertexCount(const model::PolygonPart& p) {
  // The stored count is held within the coordinate array, so loops up to this result cannot run
  // past it.
  return std::clamp<int>(p.PointCount, 0, static_cast<int>(p.PointXs.size()));
}

void Text(plat::Canvas& c, double x, double y, const std::string& text) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

}  // namespace

void SetTrialPenColor(plat::Canvas& canvas, int16_t mode) {
  const int16_t colour = ModeColour(mode);
  if (colour >= 0) canvas.SetForeColor(plat::QBColor(colour));
}

void SPT_blk_dsp(plat::Canvas& canvas, const model::DesignModel& m,
                 const geometry::FigureView& view, int16_t slot, int16_t state) {
  const int16_t colour = ModeColour(state);
  if (colour < 0) return;
  // Only the plain state mixes colours: its third pen is 15, while the other states use one colour
  // for all three.
  geometry::BlockPens pens{colour, colour, state == 0 ? int16_t{15} : colour};
  geometry::DrawBlockWithPens(canvas, m, view, slot, pens);
}

void SPT_blkno_dsp(plat::Canvas& canvas, const model::DesignModel& m,
                   const geometry::FigureView& view, int16_t slot, int16_t mode) {
  const int16_t colour = ModeColour(mode);
  geometry::DrawBlockLabelWithPen(canvas, m, view, slot, colour >= 0 ? colour : int16_t{13});
}

void SPT_knt_dtpnt_disp(plat::Canvas& canvas, const model::DesignModel& m,
                        const geometry::FigureView& view, int16_t k) {
  if (k < 0 || k >= kTrialCheckPoints) return;
  const model::CheckPoint& p = m.CheckPoints[k];
  canvas.SetForeColor(plat::QBColor(11));
  const int n = std::clamp<int>(p.ActionPointCount, 0, static_cast<int>(p.ActionPointXs.size()));
  for (int i = 0; i < n; ++i) {
    if (p.ActionPointXs[i] == kUnset) continue;
    const double x = Mx(view, p.ActionPointXs[i]), y = My(view, p.ActionPointYs[i]);
    // The 30 is added after mapping, so the mark stays 60 units wide at any scale.
    canvas.Box(x - 30, y - 30, x + 30, y + 30, true);
  }
}

// Writes the vertex number beside its corner, placed from the angle between the two adjoining
// edges. Slots that are unused or no polygon, and vertices out of range or unset, draw nothing.
void SPT_PntNo_dsp(plat::Canvas& canvas, const model::DesignModel& m,
                   const geometry::FigureView& view, int16_t slot, int16_t v, int16_t mode) {
  if (!UsedSlot(m, slot) || m.Blocks[slot].TypeCode != model::kBlockPolygon) return;
  const model::PolygonPart& p = m.Blocks[slot].Polygon;
  const int n = VertexCount(p);
  if (v < 0 || v >= n || !VertexSet(p, v)) return;
  canvas.SetDrawWidth(3);
  canvas.SetFont(kFont, 8);
  SetTrialPenColor(canvas, mode);
  // The neighbours along the outline, which leaves unset points out.
  auto step = [&](int from, int dir) {
    for (int k = 1; k < n; ++k) {
      // The second remainder keeps the index positive: from 0 going back with n = 5, -1 % 5 is -1,
      // and (-1 + 5) % 5 is 4.
      const int j = ((from + dir * k) % n + n) % n;
      if (VertexSet(p, j)) return j;
    }
    // With no other set vertex the start itself comes back; the near test below then leaves the
    // label at the vertex.
    return from;
  };
  const int a = step(v, -1), nx = step(v, +1);
  const double PX = p.PointXs[v], PY = p.PointYs[v];
  const double AX = p.PointXs[a], AY = p.PointYs[a];
  const double NX = p.PointXs[nx], NY = p.PointYs[nx];
  // Until an offset can be worked out, the label point is the vertex itself. The text starts 60
  // left of and 45 above the label point in either case.
  double RX = PX, RY = PY, dx = -60, dy = -45;
  const auto near = [&](double x, double y) {
    return std::fabs(x - PX) < 0.001 && std::fabs(y - PY) < 0.001;
  };
  if (!near(AX, AY) && !near(NX, NY)) {
    const double theta = geometry::funAngle2(PX, PY, AX, AY, NX, NY);
    const double t = std::tan(theta / 2);
    // An angle of zero between the edges would make the division below fail, so the label then
    // stays at the vertex.
    if (t != 0 && std::isfinite(t)) {
      // This is how far from the corner a circle of radius 75 touches both edges. At 90 degrees
      // tan 45 is 1 and the distance is 75 canvas units; at 60 degrees it is about 130. Dividing
      // by Scale turns it into model units.
      const double d1 = 75 / (view.Scale * t);
      double QX = 0, QY = 0;
      geometry::funExtendPoint(AX, AY, PX, PY, -d1, QX, QY);
      geometry::funPerpPoint(AX, AY, QX, QY, -75 / view.Scale, RX, RY);
    }
  }
  // The outline is stored relative to the reference point, which is added only now because a shift
  // does not alter the angle. Numbers shown start at 1, so index 0 reads 1.
  Text(canvas, Mx(view, RX + p.ReferenceX) + dx, My(view, RY + p.ReferenceY) + dy, vb::Str(v + 1));
  // Font size and line width go back to the values RepaintTrialPicture sets; the pen colour is not
  // restored.
  canvas.SetFont(kFont, 9);
  canvas.SetDrawWidth(1);
}

// Points an arrow from the left at a polygon vertex, which is also circled and numbered, or at the
// block's label point when v is negative or the block is no polygon.
void SPT_Arrow_disp(plat::Canvas& canvas, const model::DesignModel& m,
                    const geometry::FigureView& view, int16_t slot, int16_t v, int16_t mode) {
  if (!UsedSlot(m, slot)) return;
  const model::BlockRecord& b = m.Blocks[slot];
  SetTrialPenColor(canvas, mode);
  double ax = 0, ay = 0;
  if (b.TypeCode == model::kBlockPolygon && v >= 0) {
    const model::PolygonPart& p = b.Polygon;
    if (v >= VertexCount(p) || !VertexSet(p, v)) return;
    ax = Mx(view, p.PointXs[v] + p.ReferenceX);
    ay = My(view, p.PointYs[v] + p.ReferenceY);
    canvas.SetDrawWidth(1);
    canvas.Circle(ax, ay, 75);
    SPT_PntNo_dsp(canvas, m, view, slot, v, mode);
    SetTrialPenColor(canvas, mode);
  } else {
    double X = 0, Y = 0;
    geometry::GetBlockLabelPoint(b, X, Y);
    ax = Mx(view, X);
    ay = My(view, Y);
  }
  canvas.Box(ax - 330, ay - 30, ax - 255, ay + 30, true);
  // The head: eleven horizontal lines, longest at the middle.
  static const int kHead[11][2] = {{75, 240},  {60, 225},  {45, 195},  {30, 180},
                                   {15, 150},  {0, 135},   {-15, 150}, {-30, 180},
                                   {-45, 195}, {-60, 225}, {-75, 240}};
  // Each line starts at the shaft's end, 255 left of the target. The middle one stops at 135 and
  // is 120 long, the outer ones stop at 240 and are 15 long. The tip thus stays 60 clear of the
  // circle of radius 75.
  for (const auto& h : kHead) canvas.Line(ax - 255, ay + h[0], ax - h[1], ay + h[0]);
}

void RepaintTrialPicture(plat::Canvas& canvas, const model::DesignModel& m,
                         const geometry::FigureView& view, const TrialSession& s, double width,
                         double height) {
  canvas.Cls();
  canvas.SetFont(kFont, 9);
  geometry::DrawSectionGrid(canvas, view);
  canvas.SetDrawStyle(plat::DrawStyle::Solid);
  canvas.SetDrawWidth(1);
  geometry::DrawWaterLevels(canvas, m, view, 1);  // the R.W.L. of H.W.L.
  for (int16_t slot = 0; slot < kUsedSlots; ++slot)
    if (UsedSlot(m, slot)) SPT_blk_dsp(canvas, m, view, slot, 0);
  const int16_t sp = s.StudyPoint;
  // Without a valid study point the picture ends here, with no element marks, captions or legend.
  if (sp < 0 || sp >= kTrialRecords) return;
  geometry::DrawCheckPoints(canvas, m, view, sp, 0);
  const TrialElementRecord& r = s.Elements.Records[sp];
  for (int16_t slot = 0; slot < kUsedSlots; ++slot) {
    if (!UsedSlot(m, slot)) continue;
    switch (r.Kinds[slot]) {
      case kVertexMove: {
        // A vertex move on a block that is no polygon leaves the block in its plain colours.
        if (m.Blocks[slot].TypeCode != model::kBlockPolygon) break;
        SPT_blk_dsp(canvas, m, view, slot, 2);
        const int n = VertexCount(m.Blocks[slot].Polygon);
        for (int16_t v = 0; v < n; ++v)
          if (r.VertexFlags[slot][v] == 1) SPT_Arrow_disp(canvas, m, view, slot, v, 2);
        break;
      }
      case kBlockMove:
        SPT_blk_dsp(canvas, m, view, slot, 3);
        // The -1 asks for the arrow at the block's label point instead of at a vertex.
        SPT_Arrow_disp(canvas, m, view, slot, -1, 3);
        break;
      case kMemberDeform:
        SPT_blk_dsp(canvas, m, view, slot, 4);
        SPT_Arrow_disp(canvas, m, view, slot, -1, 4);
        break;
      default:
        break;
    }
  }
  // Flags beyond the current number of check points are not drawn.
  const int points = std::clamp<int>(m.CheckPointCount, 0, kUsedRecords);
  for (int16_t k = 0; k < points; ++k)
    if (r.EarthPressureFlags[k] == 1) SPT_knt_dtpnt_disp(canvas, m, view, k);
  // Drawn after the element colours so that the block being edited stands out even when it already
  // has an element.
  if (s.EditBlock >= 0) SPT_blk_dsp(canvas, m, view, s.EditBlock, 1);

  canvas.SetDrawMode(plat::DrawMode::CopyPen);
  canvas.SetForeColor(plat::QBColor(15));
  Text(canvas, 30, 30, "海側");
  Text(canvas, width - 480, 30, "陸側");
  struct Entry {
    const char* text;
    int colour;
    double text_y, top, bottom;
  };
  // The colours repeat ModeColour for modes 2, 3 and 4 and must change with it. Positions count up
  // from the bottom edge: each box is 210 high (960 - 750) with a gap of 105 (750 - 645) to the
  // next.
  const Entry legend[3] = {{"構成点移動", 10, height - 930, height - 960, height - 750},
                           {"基準点移動", 11, height - 615, height - 645, height - 435},
                           {"部材変形", 13, height - 300, height - 330, height - 120}};
  for (const Entry& e : legend) {
    canvas.SetForeColor(plat::QBColor(e.colour));
    Text(canvas, 90, e.text_y, e.text);
    canvas.Line(60, e.top, 1000, e.top);
    canvas.Line(1000, e.top, 1000, e.bottom);
    canvas.Line(1000, e.bottom, 60, e.bottom);
    canvas.Line(60, e.bottom, 60, e.top);
  }
}

int16_t SPT_Sel_BlkPnt(const model::DesignModel& m, double X, double Y, double tol, int16_t slot) {
  if (!UsedSlot(m, slot) || m.Blocks[slot].TypeCode != model::kBlockPolygon) return -1;
  const model::PolygonPart& p = m.Blocks[slot].Polygon;
  // X, Y and tol must be in model units, since the vertices are offered unmapped, with the
  // reference point added as in the drawing.
  geometry::NearestPick pick(X, Y, tol);
  int16_t best = -1;
  for (int16_t k = 0; k < VertexCount(p); ++k)
    if (VertexSet(p, k) && pick.Offer(p.PointXs[k] + p.ReferenceX, p.PointYs[k] + p.ReferenceY))
      best = k;
  return best;
}

int16_t SPT_Sel_Knt(const model::DesignModel& m, double X, double Y, double tol) {
  geometry::NearestPick pick(X, Y, tol);
  int16_t best = -1;
  for (int16_t k = 0; k < kUsedRecords; ++k) {
    const model::CheckPoint& c = m.CheckPoints[k];
    // Check points with a negative state or an unset coordinate cannot be picked; -1 is returned
    // when no point is accepted.
    if (c.State < 0 || c.X == kUnset || c.Y == kUnset) continue;
    if (pick.Offer(c.X, c.Y)) best = k;
  }
  return best;
}

const char* TrialModeMessage(int16_t mode) {
  switch (mode) {
    case kMouseZoomIn:
      return "[拡大] 拡大する位置を左クリックして下さい。(マウス右：拡大終了)";
    case kMouseZoomOut:
      return "[縮小] 縮小する位置を左クリックして下さい。(マウス右：縮小終了)";
    case kMouseDeformBlock:
      return "[変形] 構成点移動または部材変形させるブロックを選択して下さい。(マウス右：設定終了)";
    case kMouseDeformVertices:
      return "[変形] 移動させる構成点を選択してください。(マウス右：ブロック選択へ戻る)";
    case kMouseBlockMove:
      return "[移動] 移動させるブロックを選択して下さい。";
    case kMouseEarthPressure:
      return "[土圧作用点] 移動させる土圧作用点を検討点単位で設定します。検討点を選択して下さい。";
    default:
      // Other modes give an empty text, not null, so the result can be shown without a test.
      return "";
  }
}

}  // namespace trials
