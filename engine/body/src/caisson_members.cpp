// The caisson's concrete members between two levels (slab, walls, partitions, haunches,
// footing, head band with its corner pieces) and the merging list of like members.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine_body/caisson_pieces.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"

namespace engine {

namespace {

// The concrete between two levels is written as rows of width, length, height, divisor, multiplier
// and centroid, from which member_volume gets a volume. list_caisson_members first has check_cells
// stop on unusable sizes, then sets the cell centres, decides which parts lie between the levels
// and appends their rows. Band corner pieces take a detour through a work list, where merge_member
// joins like pieces and average_positions sets their mean place before they are appended. The same
// work list functions serve the fill layers. Data errors and full lists end the run through
// stop_block_data.
constexpr double kEps = 0.0001;
const double kRoot2 = std::sqrt(2.0);

bool near(double a, double b) { return std::fabs(a - b) < kEps; }

// The band thicknesses on the two sides of cell i of n: side walls outside, partitions
// between.
void band_sides(int i, int n, double bs, double bp, double& first, double& second) {
  first = i == 0 ? bs : bp;
  second = i == n - 1 ? bs : bp;
}

// Rows go behind those already in the list, so the caller has to clear count for a fresh list. The
// limit is tested before any write, which relies on stop_block_data not returning. gamma is not
// copied and has to be set in the list before list_member reads it.
void append(int slot, CaissonMemberList& list, const MemberEntry& m) {
  if (list.count >= kListMembers) stop_block_data(slot, "部材リストの部材数が上限 (100) を超えます。");
  const int i = list.count++;
  std::memcpy(list.name[i], m.name, kNameBytes);
  std::memcpy(list.note[i], m.note, kNameBytes);
  list.divisor[i] = m.divisor;
  list.multiplier[i] = m.multiplier;
  list.width[i] = m.width;
  list.length[i] = m.length;
  list.height[i] = m.height;
  list.x[i] = m.x;
  list.y[i] = m.y;
  list.z[i] = m.z;
}

// A member of the list in the label style of the band switch.
MemberEntry row(bool band, const char* plain, const char* name, const char* note, int divisor,
                int multiplier, double width, double length, double height, double x, double y,
                double z) {
  // Without a band the note stays empty and only the plain name is used.
  return band ? make_member(name, note, 0, divisor, multiplier, width, length, height, x, y, z)
              : make_member(plain, "", 0, divisor, multiplier, width, length, height, x, y, z);
}

constexpr const char* kBlank14 = "              ";

}  // namespace

// Three centres of the row are formed: xm is the plain mean, xc is weighted by cell width and xh
// by the width between haunches. Widths 4 and 6 with tp 0.2 and start 0 give centres 2 and 7.2, so
// xm is 4.6 and xc 5.12; with hv 0.5 xh is 5.25. nx must be at least 1 and the widths must not sum
// to zero. xp is left for list_caisson_members to fill.
CellCentres cell_row_centres(const CaissonPart& c, int nx, double start, double tp, double hv) {
  CellCentres cc;
  double sum_x = 0.0, sum_cx = 0.0, sum_c = 0.0, sum_hx = 0.0, sum_h = 0.0, pos = start;
  for (int j = 0; j < nx; ++j) {
    const double cj = c.cell_across[j];
    cc.x[j] = pos + cj / 2;
    pos += cj + tp;
    sum_x += cc.x[j];
    sum_cx += cj * cc.x[j];
    sum_c += cj;
    sum_hx += (cj - 2 * hv) * cc.x[j];
    sum_h += cj - 2 * hv;
  }
  cc.xm = sum_x / nx;
  cc.xc = sum_cx / sum_c;
  // Haunches that use up the whole width leave no weight to divide by; xh is then 0 and its row is
  // left out of the member list.
  cc.xh_ok = std::fabs(sum_h) >= kEps;
  cc.xh = cc.xh_ok ? sum_hx / sum_h : 0.0;
  return cc;
}

// Label 0 prints as A. The text is cut off at the buffer size if it is too long.
[[noreturn]] void stop_block_data(int slot, const char* what) {
  char text[256];
  std::snprintf(text, sizeof text, "ブロック%c の%s\nデータを確認して下さい。",
                'A' + eng.block_label[slot], what);
  stop_run(text);
}

void check_cells(int slot, const CaissonPart& c) {
  const int nx = c.cells_across, nz = c.cells_along;
  // The counts are tested first, and ok is part of both loop conditions, so a count beyond kCells
  // does not lead to reads past the arrays.
  bool ok = nx >= 1 && nx <= kCells && nz >= 1 && nz <= kCells;
  // The condition file holds the widths of only the first 8 cells across of a cellular
  // block: cells 9 and 10 come as 0 and get no fill, the walls standing by the width W.
  const int sized = eng.block[slot].type == 3 ? std::min(nx, 8) : nx;
  for (int j = 0; ok && j < nx; ++j) ok = j < sized ? c.cell_across[j] > 0.0 : c.cell_across[j] >= 0.0;
  for (int k = 0; ok && k < nz; ++k) ok = c.cell_along[k] > 0.0;
  if (!ok) stop_block_data(slot, "室の数または幅・長さに 0 以下の値があります。");
  // One of the two lengths is enough, as member_piece falls back from the length per metre to the
  // plain length.
  if (std::fabs(c.length_per_metre) < kEps && std::fabs(c.length) < kEps)
    stop_block_data(slot, "延長 L が 0 です。");
}

MemberEntry make_member(const char* name, const char* note, int kind, int divisor, int multiplier,
                        double width, double length, double height, double x, double y, double z) {
  MemberEntry m;
  set_piece_name(m.name, name);
  set_piece_name(m.note, note);
  m.member_kind = kind;
  m.divisor = divisor;
  m.multiplier = multiplier;
  m.width = width;
  m.length = length;
  m.height = height;
  m.x = x;
  m.y = y;
  m.z = z;
  return m;
}

// Returns 0 when the member is merged or added, 1 when it is dropped for having no height and 2
// when the list is full. Negative heights are dropped too, so callers can pass pieces that vanish
// at a level.
int merge_member(MemberWorkList& list, const MemberEntry& m) {
  if (m.height < kEps) return 1;
  for (int i = 0; i < list.count; ++i) {
    MemberEntry& e = list.entry[i];
    // Likeness means the same kind, size and level; x and z may differ. Divisor and name are not
    // compared, so within one list a kind must keep one divisor.
    if (e.member_kind == m.member_kind && near(e.width, m.width) && near(e.length, m.length) &&
        near(e.height, m.height) && near(e.y, m.y)) {
      e.multiplier += m.multiplier;
      // Each member counts once in the sums whatever its multiplier, so the later mean is right
      // only if like members carry equal multipliers. Pieces at x 2 and 7.2 give a sum of 9.2 and
      // a mean of 4.6.
      e.sum_x += m.x;
      e.sum_z += m.z;
      e.merged += 1;
      return 0;
    }
  }
  if (list.count >= kWorkEntries) return 2;
  // Storage only grows; after count is reset the old entries are overwritten. The reference is
  // taken after the resize because growing may move the entries.
  if (static_cast<int>(list.entry.size()) <= list.count) list.entry.resize(list.count + 1);
  MemberEntry& e = list.entry[list.count++];
  e = m;
  e.sum_x = m.x;
  e.sum_z = m.z;
  e.merged = 1;
  return 0;
}

void merge_or_stop(int slot, MemberWorkList& list, const MemberEntry& m) {
  // Only a full list stops the run; a dropped member is passed over silently.
  if (merge_member(list, m) == 2) {
    char what[96];
    std::snprintf(what, sizeof what, "部材の集計リストの件数が上限 (%d) を超えます。", kWorkEntries);
    stop_block_data(slot, what);
  }
}

// merged is at least 1 for every entry in use, so the division holds. The sums are kept, so a
// second run gives the same result. y needs no mean, since like members share their level.
void average_positions(MemberWorkList& list) {
  for (int i = 0; i < list.count; ++i) {
    MemberEntry& e = list.entry[i];
    e.x = e.sum_x / e.merged;
    e.z = e.sum_z / e.merged;
  }
}

void member_element(WallElement& e, const MemberEntry& m, double ref_x, double ref_y, bool labels) {
  e.base = m.width;
  e.height = m.height;
  e.extent = m.length;
  e.divisor = m.divisor;
  e.multiplier = m.multiplier;
  e.gamma = m.gamma;
  // The reference point is added before rounding, so it is the final coordinate that falls on the
  // 0.001 step.
  e.x = round_unit(ref_x + m.x, 0.001, kRoundUser);
  e.y = round_unit(ref_y + m.y, 0.001, kRoundUser);
  // Without labels just the terminator is copied; kNameBytes would read beyond the empty literal.
  std::memcpy(e.name, labels ? m.name : "", labels ? kNameBytes : 1);
  std::memcpy(e.note, labels ? m.note : "", labels ? kNameBytes : 1);
}

// The member kind and weight kind are not held in the list, so the returned entry keeps its
// defaults for them.
MemberEntry list_member(const CaissonMemberList& list, int i) {
  MemberEntry m;
  std::memcpy(m.name, list.name[i], kNameBytes);
  std::memcpy(m.note, list.note[i], kNameBytes);
  m.divisor = list.divisor[i];
  m.multiplier = list.multiplier[i];
  m.width = list.width[i];
  m.length = list.length[i];
  m.height = list.height[i];
  m.x = list.x[i];
  m.y = list.y[i];
  m.z = list.z[i];
  m.gamma = list.gamma[i];
  return m;
}

void member_piece(WallPiece& p, int slot, const std::string& name, int weight_kind, int is_fill,
                  double length_per_m, double length) {
  p.block = slot;
  p.weight_kind = weight_kind;
  p.is_fill = is_fill;
  p.mode = kModeMembers;
  p.with_length = 0;
  p.length = std::fabs(length_per_m) >= kEps ? length_per_m : length;
  set_piece_name(p.name, name);
}

double member_volume(const MemberEntry& m) {
  // The divisor must not be zero, and its sign decides between adding and deducting. Four haunches
  // of 0.3 by 0.3 by 5 give 0.45 / 2 · 4 = 0.9, and with divisor -2 they give -0.9.
  return m.width * m.length * m.height / m.divisor * m.multiplier;
}

void list_caisson_members(int slot, CaissonMemberList& list, double top, double bottom,
                          CellCentres& cc) {
  const CaissonPart& c = eng.block[slot].caisson;
  // This has to come first: the loops below index by the cell counts and cell_row_centres divides
  // by them.
  check_cells(slot, c);
  const int nx = c.cells_across, nz = c.cells_along, ft_kind = c.footing_kind;
  const double H = c.height, ts = c.bottom_slab, hf = c.footing_height, W = c.width;
  const double Lf = c.footing_width, tw = c.side_wall_across, tp = c.partition_across;
  const double L = c.length, twL = c.side_wall_along, tpL = c.partition_along;
  const double hv = c.haunch_width, hh = c.haunch_height, hfh = c.footing_haunch;
  const bool band = c.band_sw != 0;
  const double hb = c.band_height, ft = c.band_depth, hbh = c.band_haunch;
  const double bs = c.band_side_width, bp = c.band_partition_width;
  const double x0 = ft_kind >= 1 && ft_kind <= 4 ? Lf : 0.0;

  // Cell centres and the centres of the cell row.
  cc = cell_row_centres(c, nx, x0 + tw, tp, hv);
  double sum_p = 0.0, cells = 0.0;
  for (int j = 0; j < nx - 1; ++j) {
    cells += c.cell_across[j];
    sum_p += x0 + tw + cells + j * tp + tp / 2;
  }
  // The mean of the partition centres. With a single cell there is none, and the partition rows
  // that use xp then have multiplier 0.
  cc.xp = nx < 2 ? 0.0 : sum_p / (nx - 1);

  const double h = top - bottom;
  // The slab counts whole or not at all. When it is in, the walls lose ts in height and start ts
  // above bottom, so slab and walls do not overlap.
  const bool slab_in = top > ts + hv && (ts > bottom || near(ts, bottom));
  const double h1 = slab_in ? h - ts : h, y1 = slab_in ? bottom + ts : bottom;
  // The footing goes in only if the top of its haunch lies strictly between the two levels.
  const bool footing_in = ft_kind != 5 && bottom < hf + hfh && hf + hfh < top;
  const double Yb = H - ft - hb;
  // State 1 has the band bottom and its whole haunch within the section, state 2 a section
  // starting inside or above the band, and 0 is the rest. With Yb 7 and hbh 0.5, a bottom of 0
  // gives 1, of 8 gives 2 and of 6.8 gives 0, for a top above 7.
  int state = 0;
  if (top > Yb && Yb - hbh > bottom) state = 1;
  if (bottom > Yb) state = 2;
  const bool lowered = c.band_sw == 1 && c.band_partition_lowered == 1 && state == 1;
  const double h2 = lowered ? h1 - ft : h1;

  // Head band: cell faces, clear widths inside the band and their centres.
  std::array<double, kCells> xl{}, zl{}, bl{}, br{}, bf{}, bb{};
  double xb = 0.0, zb = 0.0, zp = 0.0;
  bool xb_ok = false, zb_ok = false;
  {
    double px = x0 + tw, pz = twL, wsum = 0.0, wxsum = 0.0;
    for (int j = 0; j < nx; ++j) {
      xl[j] = px;
      px += c.cell_across[j] + tp;
      band_sides(j, nx, bs, bp, bl[j], br[j]);
      const double w = c.cell_across[j] - 2 * hh - bl[j] - br[j];
      wsum += w;
      // Outer and inner faces differ in thickness, so the clear widths are off the cell centres
      // and are weighted about their own middles.
      wxsum += w * (xl[j] + hh + bl[j] + w / 2);
    }
    xb_ok = std::fabs(wsum) >= kEps;
    if (xb_ok) xb = wxsum / wsum;
    wsum = wxsum = 0.0;
    double zpsum = 0.0;
    for (int k = 0; k < nz; ++k) {
      zl[k] = pz;
      pz += c.cell_along[k] + tpL;
      band_sides(k, nz, bs, bp, bf[k], bb[k]);
      const double w = c.cell_along[k] - 2 * hh - bf[k] - bb[k];
      wsum += w;
      wxsum += w * (zl[k] + hh + bf[k] + w / 2);
      if (k < nz - 1) zpsum += zl[k] + c.cell_along[k] + tpL / 2;
    }
    zb_ok = std::fabs(wsum) >= kEps;
    if (zb_ok) zb = wxsum / wsum;
    zp = nz < 2 ? 0.0 : zpsum / (nz - 1);
  }
  // The total clear length over all cells: two haunches per cell come off, two outer band faces
  // and two faces per partition. Three cells along lose 6·hh, 2·bs and 4·bp.
  const double Lc = L - 2 * twL - (nz - 1) * tpL - 2 * nz * hh - 2 * bs - 2 * (nz - 1) * bp;
  const double Wc = W - 2 * tw - (nx - 1) * tp - 2 * nx * hh - 2 * bs - 2 * (nx - 1) * bp;
  // In state 1 the band runs down to Yb, which is hb when top equals H; in state 2 it is cut off
  // at bottom.
  const double hw = state == 1 ? top - ft - Yb : top - ft - bottom;
  const double yw = state == 1 ? Yb + hw / 2 : bottom + hw / 2;

  const double xw = x0 + W / 2, zm = L / 2;
  if (slab_in)
    append(slot, list, row(band, "底  版          ", "底版          ", kBlank14, 1, 1, W, L, ts, xw, ts / 2, zm));
  append(slot, list, row(band, "側  壁    縦断側", "側壁  法平    ", kBlank14, 1, 2, tw, L, h1, xw, y1 + h1 / 2, zm));
  append(slot, list, row(band, "側  壁    横断側", "側壁  法直    ", kBlank14, 1, 2, W - 2 * tw, twL, h1, xw, y1 + h1 / 2, zm));
  append(slot, list, row(band, "隔  壁    縦断側", "隔壁  法平    ", kBlank14, 1, nx - 1, tp, L - 2 * twL, h2, cc.xp, y1 + h2 / 2, zm));
  append(slot, list, row(band, "隔  壁    横断側", "隔壁  法直    ", kBlank14, 1, nz - 1, W - 2 * tw - (nx - 1) * tp, tpL, h2, cc.xc, y1 + h2 / 2, zm));
  // With lowered partitions only the four haunches in the outer corners run the full height. For 3
  // by 2 cells the 24 haunches split into 4 here and 20 in the next row, which are shorter by ft.
  append(slot, list, row(band, "垂直ハンチ      ", "垂直ハンチ    ", kBlank14, 2, lowered ? 4 : 4 * nx * nz, hv, hv, h1, cc.xm, y1 + h1 / 2, zm));
  if (lowered)
    append(slot, list, make_member("垂直ハンチ    ", "      (隔壁部)", 0, 2, 4 * nx * nz - 4, hv, hv, h1 - ft, cc.xm, y1 + (h1 - ft) / 2, zm));
  if (slab_in) {
    append(slot, list, row(band, "水平ハンチ縦断側", "水平ハンチ    ", "       法平   ", 2, 2 * nx, hh, L - 2 * twL - (nz - 1) * tpL - 2 * nz * hh, hh, cc.xm, ts + hh / 3, zm));
    if (cc.xh_ok)
      append(slot, list, row(band, "水平ハンチ横断側", "水平ハンチ    ", "       法直   ", 2, 2 * nz, W - 2 * tw - (nx - 1) * tp - 2 * nx * hh, hh, hh, cc.xh, ts + hh / 3, zm));
    const double yk = engine_settings.keson != 0 ? ts + 3 * hh / 8 : ts + hh / 3;
    append(slot, list, row(band, "隅角部ハンチ    ", "隅角部ハンチ  ", kBlank14, 3, 4 * nx * nz, hv, hv, hv, cc.xm, yk, zm));
  }
  if (footing_in) {
    // Kinds 1 and 2 have a footing on both sides, so one row with multiplier 2 sits at the middle
    // of the caisson. Kinds 3 and 4 lie before it and 6 and 7 behind it, each with its own
    // centroid.
    const int m = ft_kind == 1 || ft_kind == 2 ? 2 : 1;
    double xf = 0.0, xfh = 0.0;
    switch (ft_kind) {
      case 1: case 2: xf = xfh = xw; break;
      case 3: xf = Lf / 2; xfh = Lf - hfh / 3; break;
      case 4: xf = Lf / 2; xfh = 2 * Lf / 3; break;
      case 6: xf = W + Lf / 2; xfh = W + hfh / 3; break;
      case 7: xf = W + Lf / 2; xfh = W + Lf / 3; break;
      default: break;
    }
    // A sloped footing has its haunch across the full width Lf; otherwise the haunch is hfh wide
    // as well as high.
    const bool sloped = ft_kind == 2 || ft_kind == 4 || ft_kind == 7;
    append(slot, list, row(band, "フーチング      ", "フーチング    ", kBlank14, 1, m, Lf, L, hf, xf, hf / 2, zm));
    append(slot, list, row(band, "フーチングハンチ", "フーチング    ", "       ハンチ ", 2, m, sloped ? Lf : hfh, L, hfh, xfh, hf + hfh / 3, zm));
  }
  if (c.band_sw == 1 && state >= 1) {
    struct BandRow {
      const char* note;
      int multiplier;
      double width, length, x, z;
      bool ok;
    };
    // The same four rows serve twice: as band blocks of height hw and, in state 1, as the
    // triangular haunches below with divisor 2. A row whose clear widths sum to zero has no centre
    // and is skipped.
    const BandRow rows[4] = {
        {"      側壁法平", 2, bs, Lc, xw, zb, zb_ok},
        {"      側壁法直", 2, Wc, bs, xb, zm, xb_ok},
        {"      隔壁法平", 2 * (nx - 1), bp, Lc, cc.xp, zb, zb_ok},
        {"      隔壁法直", 2 * (nz - 1), Wc, bp, xb, zp, xb_ok},
    };
    for (const BandRow& b : rows)
      if (b.ok)
        append(slot, list, make_member("鉢巻拡幅部    ", b.note, 0, 1, b.multiplier, b.width, b.length, hw, b.x, yw, b.z));
    if (state == 1) {
      for (const BandRow& b : rows)
        if (b.ok)
          append(slot, list, make_member("鉢巻ハンチ    ", b.note, 0, 2, b.multiplier, b.width, b.length, hbh, b.x, Yb - hbh / 3, b.z));

      // Corner pieces of every cell, merged; corner m is the quarter turn m·π/2.
      static const int kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
      MemberWorkList work;
      // These are the levels the fill uses for a whole band haunch: yh + 2·hbh/3 equals Yb -
      // hbh/3, and yh + 5·hbh/8 equals Yb - 3·hbh/8. A change here has to be made there too.
      const double yA = H - ft - hb / 2, yA2 = H - ft - hb - hbh / 3, yB2 = H - ft - hb - 3 * hbh / 8;
      for (int j = 0; j < nx; ++j) {
        for (int k = 0; k < nz; ++k) {
          for (int m = 0; m < 4; ++m) {
            // tx and tz are the band faces meeting at corner m, ox and oz the cell corner itself;
            // the quarter turn then points the offsets into the cell.
            const double tx = m == 0 || m == 3 ? bl[j] : br[j];
            const double tz = m <= 1 ? bf[k] : bb[k];
            const double ox = m == 0 || m == 3 ? xl[j] : xl[j] + c.cell_across[j];
            const double oz = m <= 1 ? zl[k] : zl[k] + c.cell_along[k];
            const int co = kCos[m], si = kSin[m];
            auto a_piece = [&](int kind, const char* name, int divisor, double height, double y,
                               double p, double q) {
              merge_or_stop(slot, work, make_member(name, "       隅角部A", kind, divisor, 1, kRoot2 * hh, (tx + tz) / kRoot2, height, ox + (co - si) * p, y, oz + (si + co) * q));
            };
            // Two mirrored pieces flank the diagonal one, the second with the long and short
            // offsets exchanged. Their sizes agree, so they merge into one entry with multiplier 2
            // or more.
            auto b_pair = [&](int kind, const char* name, int divisor, double height, double y,
                              double p1, double p2, double q1, double q2) {
              merge_or_stop(slot, work, make_member(name, "       隅角部B", kind, divisor, 1, tx, tz, height, ox + co * p1 - si * p2, y, oz + si * q1 + co * q2));
              merge_or_stop(slot, work, make_member(name, "       隅角部B", kind, divisor, 1, tx, tz, height, ox + co * p2 - si * p1, y, oz + si * q2 + co * q1));
            };
            a_piece(7, "鉢巻拡幅部    ", 1, hb, yA, hh / 2 + tx / 2, hh / 2 + tz / 2);
            b_pair(8, "鉢巻拡幅部    ", 2, hb, yA, 2 * tx / 3 + hh, tx / 3, 2 * tz / 3 + hh, tz / 3);
            a_piece(11, "鉢巻ハンチ    ", 2, hbh, yA2, hh / 2 + tx / 3, hh / 2 + tz / 3);
            b_pair(12, "鉢巻ハンチ    ", 3, hbh, yB2, 5 * tx / 8 + hh, tx / 4, 5 * tz / 8 + hh, tz / 4);
          }
        }
      }
      // The means must be set before the rows are appended, because append copies x and z and not
      // the sums.
      average_positions(work);
      // Going through the kinds in order groups the rows by type rather than by cell. The volume
      // test also removes pieces with no width or length, which merge_member lets through since it
      // looks at height alone.
      for (int kind = 0; kind <= 12; ++kind)
        for (int i = 0; i < work.count; ++i)
          if (work.entry[i].member_kind == kind && std::fabs(member_volume(work.entry[i])) >= kEps)
            append(slot, list, work.entry[i]);
    }
  }
}

}  // namespace engine
