// The members of one caisson fill layer: per cell the fill between the layer's top and
// bottom, cut into the height zones of the cell (above the head band, in the band, in its
// haunch, the plain cell, the slab haunch), less the concrete standing in the cell.
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine_body/caisson_pieces.h"
#include "engine_control/settings.h"

namespace engine {

namespace {

// Each column's layer top and bottom become zones, the two zones become a case number, and the
// case decides which prisms of fill go in and which haunches come off again. Concrete carries a
// negative divisor, so the entries add up to the net fill. The list is restarted on entry and like
// pieces are merged through merge_or_stop. That leaves x and z at those of the first piece, with
// the sums beside them, so average_positions has to run before the positions are used. The zone
// numbers, the case table and the branch conditions depend on one another and have to change
// together.
constexpr double kEps = 0.0001;
const double kRoot2 = std::sqrt(2.0);

bool near(double a, double b) { return std::fabs(a - b) < kEps; }

// Zones of a level: 10 above the band, 11 its top, 6 inside it, 7 its bottom, 8 in its
// haunch, 9 the haunch bottom, 1 the plain cell, 2 the slab haunch top, 3 inside the slab
// haunch, 4 the slab top, 5 inside the slab.
struct Marks {
  // Levels above the caisson bottom: slab top, slab haunch top, band top, band bottom and band
  // haunch bottom. The last three count only while band is set.
  double ys, ysh, yt, yb, yh;
  bool band;
};

// Marks are tested before the ranges between them, so a level within kEps of a mark takes the
// mark's zone and leaves no thin sliver. Where marks coincide the earlier test wins: with a slab
// haunch of no height, ysh equals ys and the level is 2, not 4.
int zone(const Marks& k, double y) {
  if (k.band) {
    if (near(y, k.yt)) return 11;
    if (near(y, k.yb)) return 7;
    if (near(y, k.yh)) return 9;
  }
  if (near(y, k.ysh)) return 2;
  if (near(y, k.ys)) return 4;
  if (k.band) {
    if (y > k.yt) return 10;
    if (y > k.yb) return 6;
    if (y > k.yh) return 8;
  }
  if (y > k.ysh) return 1;
  if (y > k.ys) return 3;
  return 5;
}

// The case of a cell from the zones of its top and bottom; 0 adds nothing.
int cell_case(int top, int bottom) {
  // These are the column headings of kRows, from the highest zone to the lowest, so both tables
  // must keep the same order. Top 11 with bottom 1 is row 1, column 6, which gives case 9. Tops 4
  // and 5 have no row and bottom 5 has no column; they give 0.
  static const int kBottoms[10] = {10, 11, 6, 7, 8, 9, 1, 2, 3, 4};
  static const int kRows[6][10] = {
      {17, 18, 19, 20, 21, 22, 23, 24, 25, 26},  // top 10
      {0, 0, 6, 6, 7, 8, 9, 9, 10, 11},          // top 11, 6
      {0, 0, 0, 0, 12, 13, 14, 14, 15, 16},      // top 7, 8
      {0, 0, 0, 0, 0, 0, 1, 1, 2, 4},            // top 9, 1
      {0, 0, 0, 0, 0, 0, 0, 0, 2, 4},            // top 2
      {0, 0, 0, 0, 0, 0, 0, 0, 5, 3},            // top 3
  };
  int r = -1;
  switch (top) {
    case 10: r = 0; break;
    case 11: case 6: r = 1; break;
    case 7: case 8: r = 2; break;
    case 9: case 1: r = 3; break;
    case 2: r = 4; break;
    case 3: r = 5; break;
    default: return 0;
  }
  for (int b = 0; b < 10; ++b)
    if (kBottoms[b] == bottom) return kRows[r][b];
  return 0;
}

bool in(int n, std::initializer_list<int> cases) {
  for (int c : cases)
    if (c == n) return true;
  return false;
}
bool between(int n, int lo, int hi) { return n >= lo && n <= hi; }

}  // namespace

void list_caisson_fill(int slot, int layer, const CellCentres& cc, double gamma,
                       MemberWorkList& list) {
  const CaissonPart& c = eng.block[slot].caisson;
  const int nx = c.cells_across, nz = c.cells_along;
  const double H = c.height, ts = c.bottom_slab, W = c.width, L = c.length;
  const double tw = c.side_wall_across, tp = c.partition_across, twL = c.side_wall_along,
               tpL = c.partition_along;
  const double hv = c.haunch_width, hh = c.haunch_height;
  const bool band = c.band_sw != 0, lowered = c.band_partition_lowered == 1;
  const double hbh = c.band_haunch, bs = c.band_side_width, bp = c.band_partition_width;
  // For footing kinds 1 to 4 x is counted from the outer edge of the footing, so the caisson
  // itself starts one footing width in.
  const double x0 = c.footing_kind >= 1 && c.footing_kind <= 4 ? c.footing_width : 0.0;
  Marks mk{ts, ts + hh, H - c.band_depth, 0.0, 0.0, band};
  // yb and yh hang from yt and are filled in downwards. With H 10, depth 1, band height 2 and
  // haunch 0.5 the marks are 9, 7 and 6.5.
  mk.yb = mk.yt - c.band_height;
  mk.yh = mk.yb - hbh;
  // A band haunch of no height has no slope: the terms divided by it vanish.
  auto per_hbh = [&](double v) { return hbh < kEps ? 0.0 : v / hbh; };

  // fname points into this copy, which therefore has to live until the last add of the function.
  const std::string fill = c.fill_name[layer];
  const char* fname = fill.c_str();
  const char* vh = band ? "    垂直ハンチ" : "      垂直ハンチ";
  list.count = 0;
  // merge_member compares neither gamma nor divisor. That works here because gamma is the same for
  // the whole call and each kind is used with one divisor.
  auto add = [&](const char* name, const char* note, int kind, int divisor, int multiplier,
                 double w, double l, double h, double x, double y, double z) {
    MemberEntry m = make_member(name, note, kind, divisor, multiplier, w, l, h, x, y, z);
    m.gamma = gamma;
    m.weight_kind = c.fill_psf_class[layer];
    merge_or_stop(slot, list, m);
  };

  int case0 = 0;
  double t0 = 0.0, b0 = 0.0;
  double xl = x0 + tw;
  for (int j = 0; j < nx; ++j) {
    const double cw = c.cell_across[j], X = cc.x[j];
    double T = H;
    // Layer 0 is the topmost: the layers above are taken off H column by column, so neighbouring
    // columns may fall into different cases.
    for (int i = 0; i < layer; ++i) T -= c.fill_thickness[i][j];
    double B = T - c.fill_thickness[layer][j];
    const int tz = zone(mk, T);
    int bz = zone(mk, B);
    // A layer reaching into the slab is weighed down to the slab top.
    if (bz == 5 && tz != 5 && tz != 4) {
      B = ts;
      bz = 4;
    }
    const int n = cell_case(tz, bz);
    if (j == 0) case0 = n, t0 = T, b0 = B;
    double bL = 0.0, bR = 0.0;
    // Faces against a side wall have the thickness bs, faces against a partition bp. A single cell
    // gets bs on both sides.
    bL = j == 0 ? bs : bp;
    bR = j == nx - 1 ? bs : bp;
    double zl = twL;
    for (int k = 0; k < nz; ++k) {
      const double d = c.cell_along[k];
      const double bF = k == 0 ? bs : bp, bB = k == nz - 1 ? bs : bp;
      const double zc = zl + d / 2;
      if (n != 0) {
        // Above the band.
        if (between(n, 17, 26) && !lowered) {
          // Case 17 lies wholly above the band; the other cases here reach down to or through it,
          // so this part stops at yt.
          const double hA = n == 17 ? T - B : T - mk.yt, yA = n == 17 ? B : mk.yt;
          add(fname, "", 0, 1, 1, cw, d, hA, X, yA + hA / 2, zc);
          add(vh, "", 1, -2, 4, hv, hv, hA, X, yA + hA / 2, zc);
        }
        // The cell below the band.
        if (!in(n, {6, 7, 12}) && !between(n, 17, 21)) {
          // Cases coming from the band start at yb, not yh: the full cell section runs through the
          // haunch height and the band haunch is deducted further down.
          const double hM = between(n, 8, 11) || between(n, 22, 26) ? mk.yb - B : T - B;
          // With the top inside the slab haunch the prism takes the clear section at T, narrowed
          // at a slope of 1:1. For hv 0.5 and T 0.2 above the slab, the width is cw - 1.0 + 0.4.
          const bool clear = n == 3 || n == 5;
          const double wide = clear ? cw - 2 * hv + 2 * (T - ts) : cw;
          const double deep = clear ? d - 2 * hv + 2 * (T - ts) : d;
          const double hs = n == 3 ? T - B : n == 5 ? T - ts : hv;
          add(fname, "", 0, 1, 1, wide, deep, hM, X, B + hM / 2, zc);
          add(vh, "", 1, -2, 4, hs, hs, hM, X, B + hM / 2, zc);
        }
        // Inside the band.
        if (between(n, 6, 11) || between(n, 19, 26)) {
          double hB = T - mk.yb;
          if (n == 6) hB = T - B;
          else if (n == 19 || n == 20) hB = mk.yt - B;
          else if (n >= 21) hB = mk.yt - mk.yb;
          const double yB = n == 6 || n == 19 || n == 20 ? B : mk.yb;
          // Unequal band faces shift the clear section off the cell centre, so X and zc do not
          // serve here.
          const double xc = xl + bL + (cw - bL - bR) / 2, zcb = zl + bF + (d - bF - bB) / 2;
          add(fname, "", 0, 1, 1, cw - bL - bR, d - bF - bB, hB, xc, yB + hB / 2, zcb);
          add(vh, "", 1, -2, 4, hv, hv, hB, xc, yB + hB / 2, zcb);
        }
        // A bottom inside the band haunch: the clear section at the bottom.
        if (in(n, {7, 12, 21})) {
          const double e1 = mk.yb - B;
          // The clear width grows linearly from the band bottom down. With bL and hbh both 0.3 and
          // e1 0.1 the left face still stands out 0.2; at e1 equal to hbh the width is cw again.
          const double wc = cw - bL - bR + per_hbh(e1 * bL) + per_hbh(e1 * bR);
          const double lc = d - bF - bB + per_hbh(e1 * bF) + per_hbh(e1 * bB);
          const double hH = n == 12 ? T - B : mk.yb - B;
          const double xc = xl + bL - per_hbh(e1 * bL) + wc / 2;
          const double zcb = zl + bF - per_hbh(e1 * bF) + lc / 2;
          add(fname, "", 0, 1, 1, wc, lc, hH, xc, B + hH / 2, zcb);
          add(vh, "", 1, -2, 4, hv, hv, hH, xc, B + hH / 2, zcb);
        }
        // The band haunch within the layer.
        if (between(n, 7, 16) || between(n, 21, 26)) {
          // U and D bound the slice of band haunch inside the layer, e is the height of D above
          // the haunch bottom and s the slice height. The w values are the runs of the slope
          // within the slice, the o values how far the face already stands out at D. The prism at
          // D starts from that face, so only the wedge beyond it is deducted.
          const double U = between(n, 12, 16) ? T : mk.yb;
          const double D = in(n, {7, 12, 21}) ? B : mk.yh;
          double e = D - mk.yh;
          if (e < kEps) e = 0.0;
          const double s = U - D;
          const double wL = per_hbh(s * bL), wR = per_hbh(s * bR), wF = per_hbh(s * bF),
                       wB = per_hbh(s * bB);
          const double oL = per_hbh(e * bL), oR = per_hbh(e * bR), oF = per_hbh(e * bF),
                       oB = per_hbh(e * bB);
          // The wedge is widest at its top, so its centroid lies two thirds up from D.
          const double y23 = mk.yh + e + 2 * s / 3;
          const double wx9 = cw - 2 * hv - wL - wR - oL - oR;
          const double x9 = xl + hv + oL + wL + wx9 / 2;
          add("    鉢巻ハンチ", "     水平 法直", 9, -2, 1, wx9, wF, s, x9, y23, zl + oF + wF / 3);
          add("    鉢巻ハンチ", "     水平 法直", 9, -2, 1, wx9, wB, s, x9, y23, zl + d - oB - wB / 3);
          const double lz10 = d - 2 * hv - wF - wB - oF - oB;
          const double z10 = zl + hv + oF + wF + lz10 / 2;
          add("    鉢巻ハンチ", "     水平 法平", 10, -2, 1, wL, lz10, s, xl + oL + wL / 3, y23, z10);
          add("    鉢巻ハンチ", "     水平 法平", 10, -2, 1, wR, lz10, s, xl + cw - oR - wR / 3, y23, z10);
          // Corner m is a quarter turn: 0 left front, 1 right front, 2 right back, 3 left back.
          // The sign pairs turn the offsets into the cell; for m 1, co - si is -1 and si + co is
          // +1.
          static const int kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
          for (int m = 0; m < 4; ++m) {
            const bool left = m == 0 || m == 3, front = m <= 1;
            const double wx = left ? wL : wR, wz = front ? wF : wB;
            const double ox = left ? oL : oR, oz = front ? oF : oB;
            const double Ox = left ? xl : xl + cw, Oz = front ? zl : zl + d;
            const int co = kCos[m], si = kSin[m];
            const double p = hv / 2 + ox + wx / 3, q = hv / 2 + oz + wz / 3;
            add("    鉢巻ハンチ", "       隅角部A", 11, -2, 1, kRoot2 * hv, (wx + wz) / kRoot2, s,
                Ox + (co - si) * p, y23, Oz + (si + co) * q);
            // The two B pieces of a corner use the long offset along one wall and the short one
            // along the other, then the reverse.
            const double p1 = ox + hv + 5 * wx / 8, p2 = ox + wx / 4;
            const double q1 = oz + hv + 5 * wz / 8, q2 = oz + wz / 4;
            const double y58 = mk.yh + e + 5 * s / 8;
            add("    鉢巻ハンチ", "       隅角部B", 12, -3, 1, wx, wz, s, Ox + co * p1 - si * p2, y58,
                Oz + si * q1 + co * q2);
            add("    鉢巻ハンチ", "       隅角部B", 12, -3, 1, wx, wz, s, Ox + co * p2 - si * p1, y58,
                Oz + si * q2 + co * q1);
          }
        }
        // The slab haunches.
        if (in(n, {2, 3, 4, 5, 10, 11, 15, 16, 25, 26})) {
          // g is the height of slab haunch inside the layer: all of hh when a layer from above
          // reaches the slab top, otherwise just the part cut by its bottom or top.
          const double g = in(n, {4, 11, 16, 26}) ? hh : (n == 3 || n == 5) ? T - B : mk.ysh - B;
          add(band ? "    水平ハンチ" : "    水平横ハンチ", band ? "          法直" : "", 2, -2, 2,
              cw - 2 * hv, g, g, X, B + g / 3, zc);
          add(band ? "    水平ハンチ" : "    水平縦ハンチ", band ? "          法平" : "", 3, -2, 2, g,
              d - 2 * hv, g, X, B + g / 3, zc);
        }
        // The slab corner haunches.
        if (in(n, {2, 5, 10, 15, 25})) {
          // A corner haunch cut above the slab is split into end pieces A and middle pieces B. As
          // a check, g equal to hv makes the B length zero and the A pieces 8·g³/6, the same as
          // the four whole corners of g³/3.
          const double g = n == 5 ? T - B : mk.ysh - B;
          const double side = n == 5 ? kRoot2 * (T - ts) : kRoot2 * hv;
          add(band ? " 隅角部ハンチA" : "   隅角部ハンチA", "", 5, -3, 8, g, g / kRoot2, g / kRoot2, X,
              B + 3 * g / 8, zc);
          add(band ? " 隅角部ハンチB" : "   隅角部ハンチB", "", 6, -2, 4, g, g / kRoot2,
              side - 2 * g / kRoot2, X, B + g / 3, zc);
        } else if (in(n, {3, 4, 11, 16, 26})) {
          const double a = n == 3 ? T - B : hv;
          // The setting moves only the level of the centroid; the volume stays the same.
          const double y = engine_settings.keson != 0 ? B + 3 * a / 8 : B + a / 3;
          add(band ? "  隅角部ハンチ" : "   隅角部ハンチ", "", 4, -3, 4, a, a, a, X, y, zc);
        }
      }
      zl += d + tpL;
    }
    xl += cw + tp;
  }

  // With the partitions ending at the band top, the fill above it is one room.
  if (c.band_sw == 1 && lowered && between(case0, 17, 26)) {
    // The first column's levels stand for the whole room, since no partition divides it. The
    // per-cell branch above is skipped when lowered, so this fill is not counted twice.
    const double hW = case0 == 17 ? t0 - b0 : t0 - mk.yt, y0 = case0 == 17 ? b0 : mk.yt;
    add(fname, "", 0, 1, 1, W - 2 * tw, L - 2 * twL, hW, x0 + W / 2, y0 + hW / 2, L / 2);
    add("    垂直ハンチ", "", 1, -2, 4, hv, hv, hW, x0 + W / 2, y0 + hW / 2, L / 2);
  }
}

}  // namespace engine
