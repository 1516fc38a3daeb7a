// L-shaped counterfort block, shapes 1, 2 and 4 (horizontal, trapezoidal and no
// footing), and the fill entries and piece assembly that shape 3 shares.
#include "engine_body/lblock_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine_control/condition_reader.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"

namespace engine {

namespace {

// Builds the counterfort block from rows of size, multiplier, unit weight and centroid, collected
// in groups that become one piece each. Body rows come first, then one group per counted fill
// entry, starting from the gross volume behind the wall and deducting the concrete that stands in
// it. The row formulas work from the block's own corner; the placing offset is added at assembly,
// where rows with a zero multiplier are dropped. The layer splitting and the assembly are also
// used for shape 3, which is handed to its own builder.
double r(double v) { return round_unit(v, 0.001, kRoundUser); }

[[noreturn]] void stop_work_full(int slot, const char* table, int limit) {
  char text[256];
  std::snprintf(text, sizeof text,
                "ブロック%c の%sが上限 (%d) を超えます。\nデータを確認して下さい。",
                'A' + eng.block_label[slot], table, limit);
  stop_run(text);
}

}  // namespace

// Opens a group that starts at the next free row. It has to come before add, which extends the
// latest group, so a group's rows are contiguous.
void LBlockWork::begin(int is_fill, int weight_kind, const std::string& name) {
  if (groups >= kLBlockGroups) stop_work_full(slot_, "L型ブロックの部材数", kLBlockGroups);
  group[groups] = Group{rows, 0, is_fill, weight_kind, name};
  ++groups;
}

void LBlockWork::add(const LBlockRow& r) {
  if (rows >= kLBlockRows) stop_work_full(slot_, "L型ブロックの要素数", kLBlockRows);
  row[rows++] = r;
  ++group[groups - 1].count;
}

// Splits the layers at the level from the top down, giving one or two entries per layer. With clip
// set, entries above the level are still returned but with counted 0, because the callers need
// their thickness to find where the next entry starts.
int lblock_fill_entries(int slot, const LBlockPart& b, double top, double level, double tolerance,
                        bool last_bottom_fixed, double last_bottom, int clip,
                        std::array<FillEntry, kLBlockEntries>& out) {
  int n = 0;
  auto add = [&](const std::string& name, double t, double gamma, int kind, int counted) {
    if (n >= kLBlockEntries) stop_work_full(slot, "L型ブロックの裏込め材の数", kLBlockEntries);
    out[n++] = FillEntry{cut_text(name, kLBlockNameBytes), t, gamma, kind, counted};
  };
  const int layers = std::min(b.backfill_count, kFillLayers);
  for (int i = 0; i < layers; ++i) {
    const bool last = i == layers - 1;
    // A fixed last bottom overrides the stored thickness, so the fill ends exactly on the given
    // height.
    const double t = last && last_bottom_fixed ? top - last_bottom : b.backfill_thickness[i];
    const double bottom = top - t;
    const double sat = b.backfill_saturated[i], wet = b.backfill_wet[i];
    const double below = clip == 0 ? sat : sat - b.backfill_submerged[i];
    const int kind = b.backfill_psf_class[i];
    const std::string& name = b.backfill_name[i];
    // With a tolerance, a level that nearly meets a layer boundary counts as meeting it, which
    // avoids a sliver entry; with zero the comparison is exact.
    const bool top_under =
        tolerance > 0.0 ? (std::fabs(level - top) < tolerance || level > top) : top <= level;
    const bool bottom_over = tolerance > 0.0
                                 ? (std::fabs(bottom - level) < tolerance || bottom > level)
                                 : bottom >= level;
    if (top_under) {
      add(name, t, below, kind, 1);
    } else if (bottom_over) {
      add(name, t, wet, kind, clip == 0 ? 1 : 0);
    } else {
      // A layer from 3.0 to 1.0 with the level at 2.0 gives two entries of 1.0, the upper one
      // first to keep the top-down order.
      add(name + "-水上", top - level, wet, kind, clip == 0 ? 1 : 0);
      add(name + "-水中", level - bottom, below, kind, 1);
    }
    top = bottom;
  }
  return n;
}

void lblock_assemble(int slot, PieceSet& set, const LBlockWork& work, bool round_sizes) {
  const LBlockPart& b = eng.block[slot].lblock;
  for (int g = 0; g < work.groups; ++g) {
    const LBlockWork::Group& grp = work.group[g];
    WallPiece& piece = next_piece(set, slot);
    int count = 0;
    // Rows are counted before anything is written, so the capacity check comes ahead of the first
    // element.
    for (int k = grp.first; k < grp.first + grp.count; ++k)
      if (work.row[k].multiplier != 0) ++count;
    check_piece_elements(slot, count);
    int i = 0;
    for (int k = grp.first; k < grp.first + grp.count; ++k) {
      const LBlockRow& row = work.row[k];
      if (row.multiplier == 0) continue;
      WallElement& e = piece.element[i++];
      set_piece_name(e.name, row.label ? std::string(row.label) : grp.name);
      e.divisor = row.divisor;
      // Sizes are rounded on request, whereas positions are rounded in both cases, after the
      // placing offset has been added.
      e.base = round_sizes ? r(row.base) : row.base;
      e.height = round_sizes ? r(row.height) : row.height;
      e.extent = round_sizes ? r(row.extent) : row.extent;
      e.multiplier = row.multiplier;
      e.gamma = row.gamma;
      e.x = r(b.place_x + row.x);
      e.y = r(b.place_y + row.y);
    }
    piece.block = slot;
    piece.count = count;
    piece.mode = kModeMembers;
    piece.length = b.total_width;
    piece.is_fill = grp.is_fill;
    piece.weight_kind = grp.weight_kind;
    // A fill piece takes the name of its first element as stored; a body piece, or a fill piece
    // left without elements, takes the group name.
    set_piece_name(piece.name,
                   grp.is_fill && count > 0 ? std::string(piece.element[0].name) : grp.name);
    ++set.count;
  }
}

int lblock_entry(int slot, PieceSet& set, const WaterLine& line, int clip) {
  return build_lblock(slot, set, line.y1, clip);
}

int build_lblock(int slot, PieceSet& set, double w, int clip) {
  const LBlockPart& b = eng.block[slot].lblock;
  const double y0 = b.place_y;
  // A level at or below the bottom returns -1 with no piece written. The test precedes the branch
  // for shape 3, so it covers that shape too.
  if (clip == 1 && (w < y0 || std::fabs(w - y0) < 0.0001)) return -1;
  if (b.lshape == 3) {
    build_lblock_inclined(slot, set, w, clip);
    return 0;
  }
  const double H = b.total_height, Tt = b.bottom_slab, Hf = b.rib_back_height;
  const double L = b.total_depth, Tz = b.front_wall, Lf = b.rib_top_length;
  const double B = b.total_width, Tf = b.rib_thickness, Sh = b.haunch_width;
  const bool footing = b.lshape == 1 || b.lshape == 2;
  // Without a footing La is zero, so the same x formulas serve both cases: La shifts the body
  // behind the footing.
  const double La = footing ? b.footing_length : 0.0, Ha = b.footing_height, Sa = b.footing_haunch;
  const int n = b.counterforts;
  // Run and fall of the counterfort's sloping back edge.
  const double s = L - Tz - Lf, v = H - Tt - Hf;
  // A counterfort without a sloping edge is a rectangle of length L - Tz.
  const bool flat = v < 0.0001;

  // Counted shape of the counterfort: top length, run and fall of the slope, back height.
  double Lc = Lf, sc = s, vc = v, hc = Hf;
  if (flat) {
    // With no fall, the run is added to the top length and the shape becomes a plain rectangle.
    Lc = Lf + s;
    sc = vc = 0.0;
  }
  const double yt = y0 + H, yk = y0 + Tt + Hf, ys = y0 + Tt;
  if (clip == 1) {
    if (flat) {
      if (w < yt) hc = w - ys;
    } else {
      // Counterfort length at the level, by the slope. With Lf 1, s 2, v 4 and the level 1 below
      // the top, Lc is 1.5, leaving a run of 1.5 and a fall of 3.
      Lc = r(Lf + s / v * (yt - w));
      sc = Lf + s - Lc;
      vc = w - yk;
      hc = Hf;
      // Longer than the full length means the level is under the foot of the slope, so a rectangle
      // up to the level remains.
      if (Lc > Lf + s) {
        Lc = Lf + s;
        sc = vc = 0.0;
        hc = w - ys;
      } else if (Lc < Lf) {
        // Shorter than the top length means the level is above the block, so the full shape is
        // restored.
        Lc = Lf;
        sc = s;
        vc = v;
      }
    }
  }
  const bool tapered = hc < 0.0001;
  // When the slope comes down to the slab, it cuts off the end of the bottom haunch. Over the
  // height Sh it takes a run e: for s 2, v 4 and Sh 0.2, that is 0.1.
  const double e = tapered && !flat ? r(s / v * Sh) : 0.0;
  const double gb = clip == 0 ? b.gamma[0] : b.gamma[0] - b.gamma[1];
  const bool keson = engine_settings.keson != 0;
  // The keson setting changes just the centroid used for the corner haunches, not their volume.
  const double kx = keson ? 5.0 * Sh / 8.0 : Sh / 3.0, ky = keson ? 3.0 * Sh / 8.0 : Sh / 3.0;
  const bool slab_only = clip == 1 && (w <= ys || std::fabs(w - ys) < 0.0001);

  LBlockWork work(slot);
  work.begin(0, b.psf_class, b.name);
  const double hv = hc + vc;
  const int m_tri = sc == 0.0 ? 0 : n;
  const int m_hor = sc == 0.0 || tapered ? 0 : n;
  if (slab_only) {
    // With the level inside the slab, the slab is counted up to the level and the members standing
    // on it are left out.
    const double d = w - y0;
    work.add({"底  版          ", 1, L, d, B, 1, La + L / 2, d / 2, gb});
  } else {
    work.add({"底  版          ", 1, L, Tt, B, 1, La + L / 2, Tt / 2, gb});
    work.add({"前  壁          ", 1, Tz, hv, B, 1, La + Tz / 2, Tt + hv / 2, gb});
    work.add({"扶  壁    （縦）", 1, Lc, hv, Tf, n, La + Tz + Lc / 2, Tt + hv / 2, gb});
    work.add(
        {"扶  壁  （三角）", 2, sc, vc, Tf, m_tri, La + Tz + Lc + sc / 3, Tt + hc + vc / 3, gb});
    work.add({"扶  壁    （横）", 1, sc, hc, Tf, m_hor, La + Tz + Lc + sc / 2, Tt + hc / 2, gb});
    work.add({"垂直ハンチ      ", 2, Sh, hv, Sh, 2 * n, La + Tz + Sh / 3, Tt + hv / 2, gb});
    // The straight haunch stops short by e; the row with divisor 3 adds the tapering end.
    const double run = L - Tz - Sh - e;
    work.add({"水平ハンチ横断側", 2, run, Sh, Sh, 2 * n, La + Tz + Sh + run / 2, Tt + Sh / 3, gb});
    work.add({"水平ハンチ横断側", 3, e, Sh, Sh, tapered ? 2 * n : 0, La + L - 5 * e / 8,
              Tt + Sh / 4, gb});
    // Clear width after the counterforts and their haunches: B 4, two counterforts, Sh 0.2 and Tf
    // 0.3 leave 2.6.
    work.add({"水平ハンチ縦断側", 2, Sh, Sh, B - n * (2 * Sh + Tf), 1, La + Tz + Sh / 3,
              Tt + Sh / 3, gb});
    work.add({"隅角部ハンチ    ", 3, Sh, Sh, Sh, 2 * n, La + Tz + kx, Tt + ky, gb});
  }
  if (footing) {
    work.add({"フーチング      ", 1, La, Ha, B, 1, La / 2, Ha / 2, gb});
    const bool level_top = b.lshape == 1;
    // Shape 1 has a haunch as wide as it is high against the wall; shape 2 slopes over the whole
    // footing length.
    work.add({"フーチングハンチ", 2, level_top ? Sa : La, Sa, B, 1,
              level_top ? La - Sa / 3 : 2 * La / 3, Ha + Sa / 3, gb});
  }

  if (!slab_only) {
    std::array<FillEntry, kLBlockEntries> entry;
    const int entries = lblock_fill_entries(slot, b, y0 + H, w, 0.0001, false, 0.0, clip, entry);
    const double Hr = r(H), kr = r(Tt + hc), tr = r(Tt);
    const double vr = H - Tt - hc;
    double running = Hr;
    for (int i = 0; i < entries; ++i) {
      const FillEntry& f = entry[i];
      // Each bottom is rounded from the rounded top and becomes the next top, so entries join
      // without gaps; this happens before uncounted ones are skipped.
      const double zt = r(running), zb = r(zt - f.thickness);
      running = zb;
      if (clip == 1 && f.counted == 0) continue;
      const double te = f.thickness, g = f.gamma;
      double Lt = Lf + s, Lb = Lf + s;
      if (vr >= 0.0001) {
        // Counterfort length at the entry's top and bottom, held to the full length once the slope
        // has ended.
        Lt = std::min(r(Lf + s / vr * (Hr - zt)), Lf + s);
        Lb = std::min(r(Lf + s / vr * (Hr - zb)), Lf + s);
      }
      // Parts of the entry above and below the foot of the slope: from 4.0 to 1.0 with kr at 2.0,
      // a is 2.0 and bb is 1.0.
      const double a = std::max(zt - kr, 0.0), bb = std::max(kr - zb, 0.0);
      const int top_zone = kr < zt && zt <= Hr ? 1 : 2;
      int bottom_zone = 2;  // also an entry ending inside the bottom haunches
      if (std::fabs(zb - tr) < 0.0001)
        bottom_zone = 3;
      else if (kr < zb && zb <= Hr)
        bottom_zone = 1;
      const bool slab = bottom_zone == 3;
      const bool sloped = top_zone == 1;

      work.begin(1, f.weight_kind, f.name);
      // Gross volume behind the wall over the full width; the rows with negative divisors below
      // are taken from it. The null label gives this row, and so the piece, the entry's name.
      work.add({nullptr, 1, L - Tz, te, B, 1, La + Tz + (L - Tz) / 2, zb + te / 2, g});
      work.add({"      扶壁   縦 ", -1, Lt, te, Tf, n,
                sloped ? La + Tz + Lt / 2 : La + Tz + (L - Tz) / 2, zb + te / 2, g});
      if (sloped) {
        const bool whole = bottom_zone == 1;
        // An entry wholly beside the slope has a triangle of its full height; one reaching past
        // the foot has a triangle of height a and a rectangle below it.
        work.add({"      扶壁  三角", -2, Lb - Lt, whole ? te : a, Tf, n,
                  La + Tz + Lt + (Lb - Lt) / 3, whole ? zb + te / 3 : zb + bb + a / 3, g});
        if (bottom_zone != 1 && !tapered)
          work.add({"      扶壁   横 ", -1, Lb - Lt, bb, Tf, n, La + Tz + Lt + (Lb - Lt) / 2,
                    zb + bb / 2, g});
      }
      work.add({"      垂直ハンチ", -2, Sh, te, Sh, 2 * n, La + Tz + Sh / 3, zb + te / 2, g});
      // The bottom haunches rest on the slab, so they are deducted from the entry that ends there.
      if (slab) {
        const double run = sloped ? L - Tz - Sh - e : L - Tz - Sh;
        work.add(
            {"    水平ハンチ横", -2, run, Sh, Sh, 2 * n, La + Tz + Sh + run / 2, Tt + Sh / 3, g});
        if (sloped && tapered)
          work.add({"    水平ハンチ横", -3, e, Sh, Sh, 2 * n, La + L - 5 * e / 8, Tt + Sh / 4, g});
        work.add({"    水平ハンチ縦", -2, Sh, Sh, B - n * (2 * Sh + Tf), 1, La + Tz + Sh / 3,
                  Tt + Sh / 3, g});
        work.add({"    隅角部ハンチ", -3, Sh, Sh, Sh, 2 * n, La + Tz + kx, Tt + ky, g});
      }
    }
  }
  lblock_assemble(slot, set, work, false);
  return 0;
}

}  // namespace engine
