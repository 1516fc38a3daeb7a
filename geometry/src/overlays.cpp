#include "geometry/overlays.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "geometry/draw_block.h"
#include "geometry/fields.h"
#include "geometry/plane.h"
#include "model/fixed_text.h"
#include "platform/cp932.h"
#include "platform/vb.h"

namespace geometry {
namespace {

using namespace model;
using namespace fields;

plat::Rgb Colour(int index) { return plat::QBColor(index); }

bool AllSlotsEmpty(const DesignModel& m) {
  for (int slot = 0; slot <= 19; ++slot)
    if (m.Blocks[slot].TypeCode != -1) return false;
  return true;
}

bool CheckedInAnySituation(const DesignModel& m, int t) {
  for (int s = 0; s < 4; ++s)
    if (m.CaseSelection[t][s] == 1) return true;
  return false;
}

// The sum of a tide level's four flags: the label list takes a level when it is positive.
int CheckedFlags(const DesignModel& m, int t) {
  int sum = 0;
  for (int s = 0; s < 4; ++s) sum += m.CaseSelection[t][s];
  return sum;
}

void PrintAt(plat::Canvas& c, double x, double y, const std::string& text) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}

// A level label's text: the name padded to L bytes, then the level as +9.999 in 8.
std::string LevelText(const std::string& name, int L, double value) {
  return funPadStr(name, static_cast<int16_t>(L), 1) + funFmtNum(value, 8, 3, 1, 0);
}

struct LevelLabel {
  double value = -999;
  std::string text;
};

// The level column left of the wall: the tide labels given (highest first), then the crown
// and installation heights, all in one column as the report's level column places them:
// each row at its level, or 210 twips below the row above when that is nearer, so two
// labels at one level stand apart. At a shared level the heights come after the tides.
// A label off its level is led to it by a stepped leader. The tide labels are drawn
// first, then the heights.
template <typename Labels>
void DrawLevelColumn(plat::Canvas& c, const DesignModel& m, const FigureView& view,
                     const Labels& labels, int L) {
  const int64_t H = 90 * (L + 8) + 15;
  const int64_t xw = MapX(view, view.WallMinX);
  const int64_t p0x = xw - 645, p1x = p0x - 90, p2x = p1x - 90;
  struct Row {
    const LevelLabel* tide;  // nullptr for a height
    double value;
    const char* caption;
    int64_t y0 = 0, y2 = 0;
  };
  std::vector<Row> rows;
  for (const LevelLabel& e : labels)
    if (!e.text.empty()) rows.push_back({&e, e.value, nullptr});
  rows.push_back({nullptr, m.CrownLevel, "天端高 "});
  rows.push_back({nullptr, view.WallBaseY, "設置高 "});
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.value > b.value; });
  int64_t yp = 0;
  for (Row& r : rows) {
    r.y0 = MapY(view, r.value);
    r.y2 = (r.y0 - yp >= 210) ? r.y0 : yp + 210;
    yp = r.y2;
  }
  // The leader from the wall's edge to the label's line, which ends at `end`.
  auto leader = [&](const Row& r, int64_t end) {
    if (r.y2 == r.y0) {
      c.Line(end, r.y2, p0x, r.y0);
    } else {
      c.Line(p0x, r.y0, p1x, r.y0);
      c.Line(p1x, r.y0, p2x, r.y2);
      c.Line(p2x, r.y2, end, r.y2);
    }
  };
  for (const Row& r : rows) {
    if (!r.tide) continue;
    c.SetForeColor(Colour(12));
    c.SetDrawStyle(plat::DrawStyle::Solid);
    leader(r, p2x - H);
    c.SetDrawMode(plat::DrawMode::CopyPen);
    c.SetForeColor(Colour(10));
    PrintAt(c, p2x - H + 15, r.y2 - 180, r.tide->text);
  }
  // A height at its level keeps its own place; one stepped off it stands where the tide
  // labels stand, clear of its leader's jog.
  for (const Row& r : rows) {
    if (r.tide) continue;
    const bool at_level = r.y2 == r.y0;
    c.SetDrawMode(plat::DrawMode::CopyPen);
    c.SetForeColor(Colour(11));
    PrintAt(c, at_level ? xw - H - 645 : p2x - H + 15, r.y2 - 170,
            std::string(r.caption) + funFmtNum(r.value, 7, 3, 1, 0));
    c.SetForeColor(Colour(12));
    c.SetDrawStyle(plat::DrawStyle::Solid);
    leader(r, at_level ? xw - H - 660 : p2x - H);
  }
}

void FilledSquare(plat::Canvas& c, int64_t x, int64_t y, int side) {
  c.Box(x - side / 2, y - side / 2, x + side / 2, y + side / 2, true);
}

// Closed polyline through the four points around (x, y) given as offsets.
void Closed(plat::Canvas& c, int64_t x, int64_t y, const int64_t (&d)[4][2]) {
  for (int k = 0; k < 4; ++k) {
    const int n = (k + 1) % 4;
    c.Line(x + d[k][0], y + d[k][1], x + d[n][0], y + d[n][1]);
  }
}

// Diamond of half-diagonal w: top, right, bottom, left (or top, left, ... when mirrored).
void Diamond(plat::Canvas& c, int64_t x, int64_t y, int64_t w, bool rightFirst) {
  const int64_t s = rightFirst ? 1 : -1;
  const int64_t d[4][2] = {{0, -w}, {s * w, 0}, {0, w}, {-s * w, 0}};
  Closed(c, x, y, d);
}

void ThreeBars(plat::Canvas& c, int64_t x, int64_t y) {
  for (int d : {-15, 0, 15}) c.Line(x - 15, y + d, x + 15, y + d);
}

}  // namespace

void DrawSectionGrid(plat::Canvas& canvas, const FigureView& view) {
  const double b = view.Scale > 450 ? 1 : (view.Scale > 75 ? 2 : 5);
  canvas.SetDrawWidth(1);
  canvas.SetDrawStyle(plat::DrawStyle::Dot);
  canvas.SetForeColor(plat::MakeRgb(47, 79, 79));
  if (!std::isfinite(view.MinX) || !std::isfinite(view.MaxX) || !std::isfinite(view.MinY) ||
      !std::isfinite(view.MaxY))
    return;
  // Each line is counted from the first one rather than added up step by step: far from
  // the origin (a damaged coordinate) adding b would no longer move X, and the paint
  // would never end.
  const double x0 = b * std::floor(view.MinX / b);
  for (int64_t k = 0; x0 + k * b <= std::floor(view.MaxX); ++k) {
    const int64_t x = MapX(view, x0 + k * b);
    canvas.Line(x, 0, x, canvas.ScaleHeight());
  }
  const double y0 = b * std::floor(view.MinY / b);
  for (int64_t k = 0; y0 + k * b <= std::floor(view.MaxY); ++k) {
    const int64_t y = MapY(view, y0 + k * b);
    canvas.Line(0, y, canvas.ScaleWidth(), y);
  }
}

void DrawWaterLevels(plat::Canvas& canvas, const DesignModel& m, const FigureView& view,
                     int residualTide) {
  if (AllSlotsEmpty(m)) return;

  int L = 6;
  for (int t : {2, 3}) {
    if (!CheckedInAnySituation(m, t)) continue;
    const int len = plat::Cp932Length(m.TideLevelNames[t]);
    if (len > L) L = len;
  }

  LevelLabel list[5];
  int n = 0;
  if (CheckedFlags(m, 0) + CheckedFlags(m, 1) > 0) {
    list[n++] = {m.TideLevels[1], LevelText(m.TideLevelNames[1], L, m.TideLevels[1])};
    const double rwl = m.ResidualWaterLevels[residualTide == 1 ? 1 : 0];
    list[n++] = {rwl, LevelText("R.W.L.", L, rwl)};
    list[n++] = {m.TideLevels[0], LevelText(m.TideLevelNames[0], L, m.TideLevels[0])};
  }
  for (int t : {2, 3})
    if (CheckedFlags(m, t) > 0)
      list[n++] = {m.TideLevels[t], LevelText(m.TideLevelNames[t], L, m.TideLevels[t])};
  for (int i = 0; i + 1 < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (list[i].value < list[j].value) std::swap(list[i], list[j]);

  DrawLevelColumn(canvas, m, view, std::span<const LevelLabel>(list, n), L);

  if (m.GroundSurfaceShape == 1) {
    const int count = Clamp(m.EmbankmentPointCount, Capacity(m.EmbankmentXs));
    int64_t px = 0, py = 0;
    for (int i = 0; i < count; ++i) {
      const int64_t x = MapX(view, m.EmbankmentXs[i]), y = MapY(view, m.EmbankmentYs[i]);
      canvas.SetForeColor(Colour(15));
      PrintAt(canvas, x - 80, y - 200, std::to_string(i + 1));
      if (i > 0) {
        canvas.SetForeColor(Colour(12));
        canvas.Line(px, py, x, y);
      }
      px = x;
      py = y;
    }
  }
  DrawSurchargeLoads(canvas, m, view);
}

void DrawTsunamiWaterLevels(plat::Canvas& canvas, const DesignModel& m, const FigureView& view) {
  if (AllSlotsEmpty(m)) return;
  int L = 6;
  for (int i = 0; i < 4; ++i) {
    const TsunamiTideLevel& t = m.TsunamiTideLevels[i];
    if (t.Checked != 1) continue;
    const int len = plat::Cp932Length(t.Name);
    if (len > L) L = len;
  }
  // Four slots kept highest first; a level below every slot (below -999) is not shown.
  LevelLabel slots[4];
  for (int i = 3; i >= 0; --i) {
    const TsunamiTideLevel& t = m.TsunamiTideLevels[i];
    if (t.Checked != 1) continue;
    for (int j = 0; j < 4; ++j) {
      if (slots[j].value > t.Level) continue;
      for (int k = 3; k > j; --k) slots[k] = slots[k - 1];
      slots[j] = {t.Level, LevelText(t.Name, L, t.Level)};
      break;
    }
  }
  DrawLevelColumn(canvas, m, view, slots, L);
}

void DrawSurchargeLoads(plat::Canvas& canvas, const DesignModel& m, const FigureView& view) {
  double qmax = 0;
  for (int i = 0; i < 5; ++i)
    if (m.SurchargeIntensities[i][0][0] > qmax) qmax = m.SurchargeIntensities[i][0][0];
  const double f = qmax != 0 ? 200 / qmax : 0;

  canvas.SetDrawStyle(plat::DrawStyle::Solid);
  canvas.SetForeColor(Colour(15));
  struct Placed {
    int64_t x1, x2, y;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < 5; ++i) {
    const double left = m.SurchargeXmins[i], right = m.SurchargeXmaxs[i];
    if (!(std::fabs(right - left) > 0.0001)) continue;
    const double q = m.SurchargeIntensities[i][0][0];
    // A right edge of 998 or more reaches infinitely far landwards: drawn 8 m long.
    const bool unbounded = right >= 998;
    double drawnRight = right;
    if (unbounded) drawnRight = left >= view.WallMaxX ? left + 8 : view.WallMaxX + 8;
    const int64_t x1 = MapX(view, left), x2 = MapX(view, drawnRight);
    const int64_t yb =
        static_cast<int64_t>(TruncTwips((view.MaxY - view.WallTopY) * view.Scale)) - 300;
    const int64_t yt = yb - TruncTwips(q * f);
    if (unbounded) {
      canvas.Line(x2, yt, x1, yt);
      canvas.Line(x1, yt, x1, yb);
      canvas.Line(x1, yb, x2, yb);
    } else {
      canvas.Box(x1, yb, x2, yt, false);
    }
    for (int64_t x = x1; x <= x2 - 100; x += 80) canvas.Line(x, yb, x, yt);
    std::string caption = "w";
    caption += std::to_string(i + 1);
    caption += '=';
    caption += vb::Format(q, "0.000");
    // Labels that share a place stand apart, as the level labels do: one that would meet
    // an earlier strip's label (within a line's 210 twips of its height) follows it on its
    // line, one blank after its text; where that runs past the figure's right edge, it
    // takes the first line above where it fits. The zero-load strips of older data sets
    // all lie on the base line from the same edge, under the loaded strip's hatching.
    const int64_t width = 90 * plat::Cp932Length(caption);
    auto settle = [&](int64_t x, int64_t y) {
      for (bool moved = true; moved;) {
        moved = false;
        for (const Placed& p : placed)
          if (x < p.x2 && p.x1 < x + width && y > p.y - 210 && y < p.y + 210) {
            x = p.x2 + 90;
            y = p.y;
            moved = true;
          }
      }
      return std::pair{x, y};
    };
    auto [x, y] = settle(x1 + 45, yt - 180);
    const int64_t joined = y;
    for (int line = 1; line < 5 && view.PictureWidth > 0 && x + width > view.PictureWidth; ++line)
      if (const auto [ax, ay] = settle(x1 + 45, joined - 210 * line);
          ax + width <= view.PictureWidth)
        x = ax, y = ay;
    placed.push_back({x, x + width, y});
    PrintAt(canvas, x, y, caption);
  }
}

void DrawPointMark(plat::Canvas& canvas, const FigureView& view, int16_t mode) {
  canvas.SetForeColor(Colour(mode == 1 ? 9 : 0));
  ThreeBars(canvas, MapX(view, view.PickedX), MapY(view, view.PickedY));
}

void DrawRelatedBlocks(plat::Canvas& canvas, const DesignModel& m, const FigureView& view,
                       int16_t index, int16_t kind) {
  const int16_t* flags;
  if (kind == 0) {
    if (index < 0 || index >= Capacity(m.CheckPoints)) return;
    flags = m.CheckPoints[index].RelatedBlocks.data();
  } else {
    if (index < 0 || index >= Capacity(m.TsunamiCheckPoints)) return;
    flags = m.TsunamiCheckPoints[index].RelatedBlocks.data();
  }
  for (int16_t slot = 0; slot <= 19; ++slot)
    if (flags[slot] == 1) DrawBlock(canvas, m, view, slot, 1);
}

void DrawCheckPoints(plat::Canvas& canvas, const DesignModel& m, const FigureView& view,
                     int16_t index, int16_t mode) {
  if (index < 0 || index >= Capacity(m.CheckPoints)) return;
  const CheckPoint& current = m.CheckPoints[index];
  if (current.State < 0 || current.X == 9999 || current.Y == 9999) return;

  auto mark = [&](int i, int squareColour, int textColour) {
    const CheckPoint& p = m.CheckPoints[i];
    const int64_t x = MapX(view, p.X), y = MapY(view, p.Y);
    canvas.SetForeColor(Colour(squareColour));
    FilledSquare(canvas, x, y, 60);
    canvas.SetCurrentX(m.CheckPointNotation == 1 ? x - 550 : x - 140);
    canvas.SetCurrentY(y - 75);
    canvas.SetDrawMode(plat::DrawMode::CopyPen);
    canvas.SetForeColor(Colour(textColour));
    canvas.Print(CheckPointLabel(m, i));
    canvas.SetCurrentX(x - 660);
    canvas.Print(" μ=" + vb::GeneralNumber(p.Friction));
  };
  const int count = Clamp(m.CheckPointCount, Capacity(m.CheckPoints));
  for (int i = 0; i < count; ++i) mark(i, 9, 2);
  mark(index, mode == 1 ? 14 : 9, mode == 0 ? 10 : 14);
}

void DrawEarthPressurePoints(plat::Canvas& canvas, const DesignModel& m, const FigureView& view,
                             int16_t checkPoint, int16_t numbered) {
  if (checkPoint < 0 || checkPoint >= Capacity(m.CheckPoints)) return;
  const CheckPoint& p = m.CheckPoints[checkPoint];
  canvas.SetForeColor(Colour(11));
  const int n = Clamp(p.ActionPointCount, Capacity(p.ActionPointXs));
  for (int i = 0; i < n; ++i) {
    if (p.ActionPointXs[i] == 9999) continue;
    const int64_t x = MapX(view, p.ActionPointXs[i]), y = MapY(view, p.ActionPointYs[i]);
    FilledSquare(canvas, x, y, 90);
    if (numbered == 1) PrintAt(canvas, x + 100, y - 75, std::to_string(i + 1));
  }
}

void DrawToePoints(plat::Canvas& canvas, const DesignModel& m, const FigureView& view,
                   int16_t checkPoint) {
  if (m.BackwashCaseOn != 1) return;
  if (checkPoint < 0 || checkPoint >= Capacity(m.ToePoints)) return;
  const auto& toe = m.ToePoints[checkPoint];
  canvas.SetForeColor(Colour(10));
  if (toe[0] != 9999 && toe[3] != 9999)
    FilledSquare(canvas, MapX(view, toe[0]), MapY(view, toe[3]), 60);
  if (toe[1] != 9999 && toe[4] != 9999) {
    const int64_t x = MapX(view, toe[1]), y = MapY(view, toe[4]);
    canvas.Line(x - 45, y, x + 45, y);
    canvas.Line(x, y - 45, x, y + 45);
    for (int w : {15, 30, 45}) Diamond(canvas, x, y, w, /*rightFirst=*/true);
  }
}

void DrawSoilLayerSegment(plat::Canvas& canvas, const DesignModel& m, const FigureView& view,
                          int16_t checkPoint, int16_t n, int16_t mode) {
  if (checkPoint < 0 || checkPoint >= Capacity(m.CheckPoints)) return;
  const CheckPoint& p = m.CheckPoints[checkPoint];
  if (n < 0 || n + 1 >= Capacity(p.ActionPointXs)) return;
  canvas.SetForeColor(Colour(mode == 0 ? 11 : 0));
  canvas.SetDrawMode(plat::DrawMode::CopyPen);
  canvas.Line(MapX(view, p.ActionPointXs[n]), MapY(view, p.ActionPointYs[n]),
              MapX(view, p.ActionPointXs[n + 1]), MapY(view, p.ActionPointYs[n + 1]));
}

void DrawDimensionPoints(plat::Canvas& canvas, const DesignModel& m, const FigureView& view) {
  static constexpr int kColours[5] = {11, 10, 13, 14, 15};
  for (int k = 0; k < 5; ++k) {
    canvas.SetForeColor(Colour(kColours[k]));
    const int n = Clamp(m.DimensionLineCounts[k], Capacity(m.DimensionLineXs[k]));
    for (int j = 0; j < n; ++j) {
      const int64_t x = MapX(view, m.DimensionLineXs[k][j]);
      const int64_t y = MapY(view, m.DimensionLineYs[k][j]);
      ThreeBars(canvas, x, y);
      std::string text = " ";
      text += std::to_string(j + 1);
      const int64_t w = j + 1 > 9 ? 290 : 190;
      canvas.SetDrawMode(plat::DrawMode::CopyPen);
      switch (k) {
        case 0:
          PrintAt(canvas, x - w / 2, y - 225, text);
          break;
        case 1:
          PrintAt(canvas, x - w / 2, y + 75, text);
          break;
        case 2:
          PrintAt(canvas, x - w - 20, y - 75, text);
          break;
        case 3:
          PrintAt(canvas, x + 75, y - 75, text);
          break;
        default:
          PrintAt(canvas, x - w - 20, y - 210, text);
          break;
      }
    }
  }
}

void DrawTsunamiCheckPoint(plat::Canvas& canvas, const DesignModel& m, const FigureView& view,
                           int16_t index, int16_t mode, int16_t level) {
  if (index < 0 || index >= Capacity(m.TsunamiCheckPoints)) return;
  const TsunamiCheckPoint& p = m.TsunamiCheckPoints[index];
  static constexpr int kMark[3] = {11, 14, 9};
  static constexpr int kLabel[3] = {10, 14, 2};
  const bool known = mode >= 0 && mode <= 2;
  auto markColour = [&] {
    if (known) canvas.SetForeColor(Colour(kMark[mode]));
  };

  if (level >= 0 && p.X != 9999 && p.Y != 9999) {
    const int64_t x = MapX(view, p.X), y = MapY(view, p.Y);
    markColour();
    for (int64_t n : {45, 30, 15}) {
      const int64_t d[4][2] = {{-n, -n}, {n, -n}, {n, n}, {-n, n}};
      Closed(canvas, x, y, d);
    }
    canvas.SetDrawMode(plat::DrawMode::CopyPen);
    if (known) canvas.SetForeColor(Colour(kLabel[mode]));
    PrintAt(canvas, x + 90, y - 200, CheckPointLabel(m, index));
  }
  auto toe = [&](double X, double Y) {
    if (X == 9999 || Y == 9999) return;
    const int64_t x = MapX(view, X), y = MapY(view, Y);
    markColour();
    for (int n : {60, 45, 30, 15}) Diamond(canvas, x, y, n, /*rightFirst=*/false);
  };
  if (level > 0) toe(p.FrontToeX, p.FrontToeY);
  if (level >= 2) toe(p.RearToeX, p.RearToeY);
}

void DrawAnchor(plat::Canvas& canvas, const DesignModel& m, const FigureView& view) {
  if (m.BlockCount <= 0) return;
  const int64_t xa = MapX(view, m.AnchorX), ya = MapY(view, m.AnchorY);
  const double e = view.WallBaseY - 0.5;
  const double tangent = std::tan(m.AnchorAngle * kPi / 180);
  canvas.SetDrawWidth(1);
  canvas.SetForeColor(Colour(11));
  canvas.SetDrawStyle(plat::DrawStyle::Solid);
  canvas.Circle(xa, ya, 60);
  canvas.Circle(xa, ya, 30);
  // A horizontal anchor (0 or 180 degrees, refused by the conditions page) has no end.
  if (tangent == 0) return;
  const double endX = (m.AnchorY - e) / tangent + m.AnchorX;
  canvas.SetDrawWidth(3);
  canvas.SetForeColor(Colour(4));
  canvas.SetDrawStyle(plat::DrawStyle::Solid);
  canvas.Line(xa, ya, MapX(view, endX), MapY(view, e));
  canvas.SetDrawWidth(1);
}

std::string CheckPointLabel(const model::DesignModel& m, int i) {
  if (m.CheckPointNotation == 1) return "Sec." + std::to_string(i + 1);
  return std::string(1, static_cast<char>('a' + i));
}

}  // namespace geometry
