// Cellular block pieces: the walls (without bottom slab) on an optional footing, their
// slit openings deducted, and each fill layer split at the water line.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_body/caisson_pieces.h"
#include "engine_control/rounding.h"

namespace engine {

namespace {

// Computes the weight pieces of a cellular block, either whole or, with clip set, just the part
// below a level. The concrete is first listed as rows at fixed positions, a zero multiplier
// switching a row off, and the remaining rows become one piece. The cell centres from that listing
// then place the fill, which is cut layer by layer and cell by cell at the level and gathered into
// an above-water and a below-water list per layer. Each list that holds something becomes a piece.
constexpr double kEps = 0.0001;

// Fills index i of the parallel arrays, with an empty note and z at zero. It does not touch
// list.count, which the caller sets.
void set_row(CaissonMemberList& list, int i, const char* name, int divisor, int multiplier,
             double a, double b, double c, double y, double x, double gamma) {
  set_piece_name(list.name[i], name);
  list.note[i][0] = '\0';
  list.divisor[i] = divisor;
  list.multiplier[i] = multiplier;
  list.width[i] = a;
  list.length[i] = b;
  list.height[i] = c;
  list.y[i] = y;
  list.x[i] = x;
  list.z[i] = 0.0;
  list.gamma[i] = gamma;
}

}  // namespace

// Collects the different lengths in order of first appearance: 3.0, 3.5, 3.0 gives lengths 3.0 and
// 3.5 with counts 2 and 1. The match is exact, so values that differ by rounding form separate
// groups. Both output arrays need room for count entries.
void group_equal_lengths(const double* lengths, int count, double* distinct, int* counts,
                         int& distinct_count) {
  distinct_count = 0;
  for (int i = 0; i < count; ++i) {
    int g = 0;
    while (g < distinct_count && distinct[g] != lengths[i]) ++g;
    if (g == distinct_count) {
      distinct[g] = lengths[i];
      counts[g] = 0;
      ++distinct_count;
    }
    ++counts[g];
  }
}

// Reads the block from eng.block[slot], while the fill in build_cellular uses the block passed in,
// so both must describe the same block.
void list_cellular_members(int slot, double level, int clip, CaissonMemberList& list,
                           CellCentres& cc) {
  const CaissonPart& c = eng.block[slot].caisson;
  check_cells(slot, c);
  const int nx = c.cells_across, nz = c.cells_along, ft = c.footing_kind, sw = c.side_walls;
  const double Y0 = c.place_y, H = c.height, hf = c.footing_height, W = c.width;
  const double Lf = c.footing_width, tw = c.side_wall_across, tp = c.partition_across;
  const double L = c.length, twL = c.side_wall_along, tpL = c.partition_along;
  const double hv = c.haunch_width, hfh = c.footing_haunch;
  const double x0 = ft >= 1 && ft <= 4 ? Lf : 0.0;
  const double front = sw == 2 ? 0.0 : tw;  // the sea-side wall, when there is one

  cc = cell_row_centres(c, nx, x0 + front, tp, hv);
  // p is the near face of a partition. With x0 0, wall 0.4, cells of 3.0 and partitions of 0.2,
  // the faces lie at 3.4 and 6.6, the centres at 3.5 and 6.7, and xp is 5.1.
  double sum_p = 0.0, p = x0 + front + c.cell_across[0];
  for (int j = 0; j < nx - 1; ++j) {
    if (j > 0) p += tp + c.cell_across[j];
    sum_p += p + tp / 2;
  }
  cc.xp = nx < 2 ? 0.0 : sum_p / (nx - 1);

  // Zone of the level: 0 above the top, 1 the walls, 2 the footing haunch, 3 the footing,
  // 4 below the bottom (and the whole block with clip 0).
  const double h = level;
  int zone = 4;
  if (clip != 0) {
    if (h > Y0 + H) zone = 0;
    else if (h > Y0 + hf + hfh) zone = 1;
    else if (h > Y0 + hf) zone = 2;
    else if (h > Y0) zone = 3;
  }
  // The walls reach up to the level, or keep their full height when the level is above the top or
  // there is no clip.
  const double Hw = zone == 0 || zone == 4 ? H : h - Y0;
  const double hf1 = zone == 3 ? h - Y0 : hf;
  // Height of the haunch left above the level; it is zero outside zone 2, which makes the haunch
  // formulas below give the full shape.
  const double e = zone == 2 ? Y0 + hf + hfh - h : 0.0;
  // In the footing zone the haunch rows drop out. In the haunch zone the submerged trapezoid needs
  // two rows, a triangle and a rectangle; elsewhere one triangle is enough.
  const int rows = zone == 3 ? 6 : zone == 2 ? 8 : 7;
  const double gamma = zone == 4 ? c.gamma[0] : c.gamma[0] - c.gamma[1];
  // A footing haunch of no height has no slope: the ratios by it vanish.
  const double f = hfh < kEps ? 0.0 : Lf * e / hfh;
  // For Lf 1.5, haunch height 0.3 and e 0.1, f is 0.5 and slope_rest 1.0: the submerged part is a
  // rectangle 0.5 wide and a triangle 1.0 wide, both 0.2 high.
  const double slope_rest = hfh < kEps ? 0.0 : (hfh - e) * Lf / hfh;

  // Kinds 1 and 2 have a footing on both sides, so one row counts twice and sits at the common
  // centre W / 2 + Lf.
  const int m = ft == 1 || ft == 2 ? 2 : ft == 5 ? 0 : 1;
  const bool sloped = ft == 2 || ft == 4 || ft == 7, level_f = ft == 1 || ft == 3 || ft == 6;
  double xf[3] = {0.0, 0.0, 0.0};
  switch (ft) {
    case 1: case 2: xf[0] = xf[1] = xf[2] = W / 2 + Lf; break;
    case 3: xf[0] = Lf / 2; xf[1] = (Lf - e) - (hfh - e) / 3; xf[2] = Lf - e / 2; break;
    case 4: xf[0] = Lf / 2; xf[1] = 2 * (Lf - f) / 3; xf[2] = Lf - f / 2; break;
    case 6: xf[0] = W + Lf / 2; xf[1] = W + e + (hfh - e) / 3; xf[2] = W + e / 2; break;
    case 7: xf[0] = W + Lf / 2; xf[1] = W + f + slope_rest / 3; xf[2] = W + f / 2; break;
    default: break;
  }

  // Inner width left for the transverse walls: two side walls are taken off when sw is 0,
  // otherwise one.
  const double cross = sw == 0 ? W - 2 * tw : W - tw;
  const double x_long = sw == 0 ? x0 + W / 2 : sw == 1 ? x0 + tw / 2 : x0 + W - tw / 2;
  list.count = kCellularRows;
  set_row(list, 0, "側 壁   縦断側  ", 1, sw == 0 ? 2 : 1, tw, L, Hw, Hw / 2, x_long, gamma);
  set_row(list, 1, "側 壁   横断側  ", 1, 2, cross, twL, Hw, Hw / 2, x0 + front + cross / 2, gamma);
  set_row(list, 2, "隔 壁   縦断側  ", 1, nx - 1, tp, L - 2 * twL, Hw, Hw / 2, cc.xp, gamma);
  // The thickness of the longitudinal partitions is taken off here, so the concrete at the
  // crossings is counted once.
  set_row(list, 3, "隔 壁   横断側  ", 1, nz - 1, cross - (nx - 1) * tp, tpL, Hw, Hw / 2, cc.xc, gamma);
  set_row(list, 4, "垂直ハンチ      ", 2, hv < kEps ? 0 : 4 * nx * nz, hv, hv, Hw, Hw / 2, cc.xm, gamma);
  set_row(list, 5, "フーチング      ", 1, m, Lf, L, hf1, hf1 / 2, xf[0], gamma);
  const double a6 = level_f ? hfh - e : sloped ? Lf - f : 0.0;
  const double a7 = level_f ? e : sloped ? f : 0.0;
  set_row(list, 6, zone == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "フーチングハンチ", 2, m, a6, L, hfh - e,
          hf1 + (hfh - e) / 3, xf[1], gamma);
  set_row(list, 7, zone == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     " : "フーチングハンチ", 1, m, a7, L, hfh - e,
          hf1 + (hfh - e) / 2, xf[2], gamma);
  // Unused rows are switched off rather than removed, so the slit rows keep indices 8 to 11.
  for (int i = rows; i < 8; ++i) list.multiplier[i] = 0;

  // Slit openings, deducted from the walls they pierce.
  struct Slit {
    const char* name;
    int group, multiplier;
    bool along;
    double extent;
    bool allowed;
  };
  const Slit slits[4] = {
      {" 側壁港内側 控除", 1, 1, true, 0.0, sw != 1},
      {" 側壁港外側 控除", 0, 1, true, 0.0, sw != 2},
      {" 隔壁横断側 控除", 3, nz - 1, false, tpL, true},
      {" 側壁横断側 控除", 4, 2, false, twL, true},
  };
  for (int r = 0; r < 4; ++r) {
    const Slit& s = slits[r];
    const SlitGroup& g = c.slit[s.group];
    // Bottom elevation of the slit. With the top at 2.0, depth 1.0 and height 3.0 it is -2.0; a
    // level of 0.0 then leaves 2.0 of the slit submerged. A level under the slit gives a negative
    // height, which is set to zero.
    const double yb = Y0 + H - g.depth - g.height;
    double sh = g.height;
    if (clip != 0) {
      sh = std::min(h - yb, g.height);
      if (sh < 1e-5) sh = 0.0;
    }
    const double y = (yb - Y0) + sh / 2;
    double sum_w = 0.0, sum_wx = 0.0;
    const int cells = std::min(s.along ? nz : nx, 8);
    for (int k = 0; k < cells; ++k) {
      sum_w += g.slit_width[k];
      // Slits in transverse walls sit in different cells across the block, so their common centre
      // is weighted by slit width.
      if (!s.along) sum_wx += cc.x[k] * g.slit_width[k];
    }
    int mult = g.slit_on == 1 && s.allowed ? s.multiplier : 0;
    double x = 0.0;
    if (r == 0) x = x0 + W - tw / 2;
    else if (r == 1) x = x0 + tw / 2;
    else if (std::fabs(sum_w) < kEps) mult = 0;  // no opening to centre
    else x = sum_wx / sum_w;
    if (s.along)
      set_row(list, 8 + r, s.name, -1, mult, tw, sum_w, sh, y, x, gamma);
    else
      set_row(list, 8 + r, s.name, -1, mult, sum_w, s.extent, sh, y, x, gamma);
  }
}

int build_cellular(int slot, const EngineBlock& block, PieceSet& set, double level, int clip) {
  const CaissonPart& c = block.caisson;
  const double Y0 = c.place_y;
  // At or below the block's bottom nothing is submerged, and no piece is written.
  if (clip != 0 && (std::fabs(level - Y0) < kEps || level < Y0)) return 0;
  CaissonMemberList list;
  CellCentres cc;
  list_cellular_members(slot, level, clip, list, cc);

  WallPiece& body = next_piece(set, slot);
  int n = 0;
  for (int i = 0; i < list.count; ++i) {
    if (list.multiplier[i] == 0) continue;
    check_piece_elements(slot, n + 1);
    member_element(body.element[n++], list_member(list, i), c.place_x, Y0, true);
  }
  body.count = n;
  body.infill_switch = 0;
  member_piece(body, slot, c.name, c.psf_class, 0, c.length_per_metre, c.length);
  ++set.count;

  const int nx = c.cells_across, layers = std::max(0, std::min(c.fill_count, kFillLayers));
  double lengths[kCells];
  int counts[kCells], groups = 0;
  // Cells of equal length share one entry whose multiplier is their count, which keeps the fill
  // lists short.
  group_equal_lengths(c.cell_along.data(), c.cells_along, lengths, counts, groups);
  const double d = level - Y0;
  // Layer i uses list 2 * i for its part above the level and 2 * i + 1 for the part below.
  std::array<MemberWorkList, 2 * kFillLayers> work;
  std::array<double, kCells> top{};
  // Layer thickness varies by cell column, so each column keeps its own running top, starting at
  // the full height.
  top.fill(c.height);
  for (int i = 0; i < layers; ++i) {
    const bool same = std::fabs(c.fill_saturated[i] - c.fill_wet[i]) < kEps;
    const double g_above = c.fill_wet[i];
    const double g_below = clip == 0 ? c.fill_saturated[i] : c.fill_saturated[i] - c.fill_submerged[i];
    const std::string fname = c.fill_name[i];
    for (int j = 0; j < nx; ++j) {
      const double t = top[j], b = t - c.fill_thickness[i][j];
      top[j] = b;
      // The part above and below water: height and bottom.
      double ah = 0.0, ab = 0.0, bh = 0.0, bb = 0.0;
      if (std::fabs(t - d) < kEps || d > t) {
        bh = t - b, bb = b;
      } else if (std::fabs(b - d) < kEps || d <= b) {
        ah = t - b, ab = b;
      } else if (clip == 0 && same) {
        ah = t - b, ab = b;
      } else {
        // A layer from 8 down to 3 with the level at 5 gives 3 above, standing on 5, and 2 below,
        // standing on 3.
        ah = t - d, ab = d, bh = d - b, bb = b;
      }
      // With clip set, just the submerged part counts.
      if (clip != 0) ah = 0.0;
      const double heights[2] = {ah, bh}, bottoms[2] = {ab, bb}, gammas[2] = {g_above, g_below};
      for (int g = 0; g < groups; ++g) {
        for (int part = 0; part < 2; ++part) {
          if (heights[part] < kEps) continue;
          MemberEntry m = make_member(fname.c_str(), "", 0, 1, counts[g], c.cell_across[j], lengths[g],
                                      heights[part], cc.x[j], bottoms[part] + heights[part] / 2, 0.0);
          m.gamma = gammas[part];
          m.weight_kind = c.fill_psf_class[i];
          merge_or_stop(slot, work[2 * i + part], m);
        }
        // Without vertical haunches there is nothing to deduct.
        for (int part = 0; part < 2 && c.haunch_width >= kEps; ++part) {
          if (heights[part] < kEps) continue;
          // Four corner triangles per cell, taken from the same list and with the same unit weight
          // as the fill whose room they occupy.
          MemberEntry m = make_member("      垂直ハンチ", "", 3, -2, 4 * counts[g], c.haunch_width,
                                      c.haunch_width, heights[part], cc.x[j],
                                      bottoms[part] + heights[part] / 2, 0.0);
          m.gamma = gammas[part];
          m.weight_kind = c.fill_psf_class[i];
          merge_or_stop(slot, work[2 * i + part], m);
        }
      }
    }
  }

  for (int w = 0; w < 2 * layers; ++w) {
    MemberWorkList& list_w = work[w];
    if (list_w.count == 0) continue;
    // Runs after the last cell column has been gathered and before the entries are copied into the
    // piece.
    average_positions(list_w);
    const int i = w / 2;
    // w ^ 1 is the other half of the same layer, for example 3 for 2. The water suffix is added
    // when both halves exist; a layer on one side of the level keeps its plain name.
    const bool both = work[w ^ 1].count > 0;
    std::string name = c.fill_name[i];
    if (both) name += w % 2 == 0 ? "-水上" : "-水中";
    WallPiece& p = next_piece(set, slot);
    n = 0;
    for (int kind = 0; kind <= 6; ++kind) {
      bool first = true;
      for (int e = 0; e < list_w.count; ++e) {
        const MemberEntry& m = list_w.entry[e];
        if (m.member_kind != kind) continue;
        check_piece_elements(slot, n + 1);
        WallElement& el = p.element[n++];
        member_element(el, m, c.place_x, Y0, first);
        // Done after member_element so that the suffixed name replaces the one carried by the
        // merged entry.
        if (first && kind == 0) set_piece_name(el.name, name);
        first = false;
      }
    }
    p.count = n;
    p.infill_switch = c.fill_pullout[i];
    member_piece(p, slot, name, c.fill_psf_class[i], 1, c.length_per_metre, c.length);
    ++set.count;
  }
  return 0;
}

}  // namespace engine
