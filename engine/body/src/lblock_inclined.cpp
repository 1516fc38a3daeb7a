// L-shaped block of shape 3: a front wall leaning back toward the land (vertical from the
// bottom to hv, then sloping to the top, its thickness square to the slope), one
// counterfort whose back top corner may be cut off, no footing.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine_body/lblock_pieces.h"
#include "engine_control/plane_geometry.h"
#include "engine_control/rounding.h"
#include "engine_control/status.h"

namespace engine {

namespace {

// Builds the concrete and fill pieces of the leaning-wall block from corner points in a section
// whose origin is the front bottom corner, x toward the land and y up. The points give sixteen
// body rows at fixed indices. With clip 1 the level selects a band, which either reshapes the
// sizes before the rows are made or trims the finished rows to their part below the level. The
// fill is then walked from the top down, with the points on the wall's back face and the
// counterfort's back edge handed from one entry to the next. Its last entry reuses the trimmed
// bottom haunch rows.
struct Pt {
  double x, y;
};

double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The crossing of segment a-b with a horizontal line at level, counted only when it lies
// on both.
bool level_cross(Pt a, Pt b, double level, Pt& out) {
  // The horizontal line spans x from -100 to 100, so the section has to lie within that range.
  double x = 0.0, y = 0.0;
  if (seg_cross(a.x, a.y, b.x, b.y, -100.0, level, 100.0, level, x, y) != 0) return false;
  out = {x, y};
  return true;
}

// The part of a member below a level: its share f of the whole and its centroid.
struct Below {
  double f, x, y;
};

// Shoelace sum with centroid. The signed area cancels in the centroid, so corners may run either
// way round. For (0,0), (3,0), (0,3) the sum is 9, the area 4.5 and the centroid (1,1). A polygon
// of no area leaves cx and cy as they were.
double poly_area(const Pt* p, int n, double& cx, double& cy) {
  double a = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 0; i < n; ++i) {
    const Pt u = p[i], v = p[(i + 1) % n];
    const double c = u.x * v.y - v.x * u.y;
    a += c;
    sx += (u.x + v.x) * c;
    sy += (u.y + v.y) * c;
  }
  a /= 2.0;
  if (std::fabs(a) > 1e-12) {
    cx = sx / (6.0 * a);
    cy = sy / (6.0 * a);
  }
  return std::fabs(a);
}

// A section polygon (at most 4 corners) cut at the level, keeping the part below.
Below section_below(std::initializer_list<Pt> corners, double level) {
  // An edge adds at most two points, its start and a crossing, so four corners fit in eight
  // places.
  Pt in[4], out[8];
  int n = 0, m = 0;
  double top = -1e300;
  for (Pt c : corners) {
    in[n++] = c;
    top = std::max(top, c.y);
  }
  for (int i = 0; i < n; ++i) {
    const Pt u = in[i], v = in[(i + 1) % n];
    const bool ui = u.y <= level, vi = v.y <= level;
    if (ui) out[m++] = u;
    // A crossing arises when one end is below or on the level and the other above, so the height
    // difference in the divisor is not zero.
    if (ui != vi) out[m++] = {u.x + (v.x - u.x) * (level - u.y) / (v.y - u.y), level};
  }
  double fx = 0.0, fy = 0.0, bx = 0.0, by = 0.0;
  const double whole = poly_area(in, n, fx, fy);
  // A section without area has no share to compute; it counts as wholly in or wholly out, and
  // take_below does not read the centroid in either case.
  if (whole < 1e-12) return {top <= level ? 1.0 : 0.0, fx, fy};
  const double part = m >= 3 ? poly_area(out, m, bx, by) : 0.0;
  return {part / whole, bx, by};
}

// A pyramid with its base at ylo and its apex at yhi, cut at the level.
Below pyramid_below(double ylo, double yhi, double level) {
  const double h = yhi - ylo;
  if (h < 1e-12) return {level >= yhi ? 1.0 : 0.0, 0.0, ylo};
  // t is the submerged fraction of the height. At 0.5, vol is 0.2917 and the share 0.875, as the
  // lower half holds most of a pyramid; at 1 the centroid comes to a quarter of the height.
  const double t = std::clamp((level - ylo) / h, 0.0, 1.0);
  if (t <= 0.0) return {0.0, 0.0, ylo};
  const double vol = t - t * t + t * t * t / 3.0;  // of the integral of (1 - u)^2
  const double mom = t * t / 2.0 - 2.0 * t * t * t / 3.0 + t * t * t * t / 4.0;
  return {3.0 * vol, 0.0, ylo + h * mom / vol};
}

// Applies a cut share to a row: base scaled, centroid moved (x only when given).
void take_below(LBlockRow& row, const Below& b, bool move_x) {
  if (b.f >= 1.0 - 1e-12) return;
  if (b.f <= 1e-12) {
    row.multiplier = 0;
    return;
  }
  // Volume is proportional to the base, so scaling that one size gives the cut volume; the row's
  // height stays that of the whole member.
  row.base *= b.f;
  if (move_x) row.x = b.x;
  row.y = b.y;
}

}  // namespace

int build_lblock_inclined(int slot, PieceSet& set, double w, int clip) {
  const LBlockPart& b = eng.block[slot].lblock;
  const int n = b.counterforts;
  // The rows below are written for a single counterfort, some with a fixed multiplier of 1 or 2,
  // so other counts stop the run.
  if (n != 1) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "ブロック%c の前壁傾斜のL型ブロックは扶壁数が 1 でなければなりません。\n"
                  "データを確認して下さい。",
                  'A' + eng.block_label[slot]);
    stop_run(text);
  }
  const double H = b.total_height, Tt = b.bottom_slab, hv = b.rib_back_height;
  const double L = b.total_depth, Tz = b.front_wall, Lz = b.rib_top_length;
  const double B = b.total_width, Tf = b.rib_thickness, Sh = b.haunch_width;
  // A cut needs both sizes; either below 0.0001 means none.
  const bool cut = b.footing_length >= 0.0001 && b.footing_height >= 0.0001;
  const double Fa = cut ? b.footing_length : 0.0, Fb = cut ? b.footing_height : 0.0;
  // The level is measured from the block's bottom, like the section points.
  const double lev = w - b.place_y;

  const double th = std::atan2(Lz, H - hv), ct = std::cos(th), st = std::sin(th);
  const double tn = std::tan(th);
  // The thickness is laid off square to the slope. With Lz 3, H - hv 4 and Tz 0.5, ct is 0.8 and
  // st 0.6, so P3 lies 0.4 landward of P2 and 0.3 lower.
  const Pt P1{0.0, hv}, P2{Lz, H};
  const Pt P3{P2.x + Tz * ct, P2.y - Tz * st};
  const Pt P4{P2.x + (Tz + Sh) * ct, P2.y - (Tz + Sh) * st};
  const Pt P5{L, P4.y}, P6{L, Tt}, P7{L, 0.0};
  // P8, P9 and P10 follow the slope down, P8 and P9 to the top of the slab and P10 to a height Sh
  // above it.
  const Pt P8{P4.x - tn * (P4.y - Tt), Tt};
  const Pt P9{P3.x - tn * (P3.y - Tt), Tt};
  const Pt P10{P4.x - tn * (P4.y - Tt - Sh), Tt + Sh};
  // P11 is the front-face point level with P3, and P12 the back-face point level with P4. They
  // split the leaning shapes into parts with simple centroids.
  const Pt P11{P2.x - Tz * tn * st, P2.y - Tz * tn * ct};
  const Pt P12{P3.x - Sh * tn * st, P3.y - Sh * tn * ct};
  const Pt P13{L - Fa, P5.y}, P14{L, P5.y - Fb};
  const Pt Pb{P1.x + (P3.x - P11.x), hv};  // the back face at the level of hv

  const double hw = dist(P2, P11), hs = dist(P3, P12);
  double lf = dist(P1, P11), hc = std::fabs(Tt - P5.y), hb = P14.y - Tt;
  const double hl = hv - Tt;
  double r1 = std::fabs(P12.x - P9.x), rc = std::fabs(L - P9.x) - r1;
  const double wh = std::fabs(P8.x - P9.x), wb = std::fabs(L - P10.x), wt = std::fabs(P8.x - P10.x);
  // Clear width between the counterfort haunches, for the haunch between front wall and slab.
  const double Z = B - n * (2 * Sh + Tf);
  double Fa1 = Fa, Fb1 = Fb, slab = Tt;
  double x0 = (P1.x + P3.x) / 2, y0 = (P1.y + P3.y) / 2, x5 = 0.0;
  bool x5_set = false;

  // Which rule a buoyancy level follows.
  enum class Band { Whole, Slab, Face, Cut };
  Band band = Band::Whole;
  if (clip == 1) {
    // With Tt 0.5, hv 1.0, P5.y 4.5 and H 5.0, a level of 0.3 is Slab, 3.0 is Face, and both 0.8
    // and 4.7 are Cut. From H upward the block stays Whole.
    if (lev <= Tt)
      band = Band::Slab;
    else if (hv <= lev && lev <= P5.y)
      band = Band::Face;
    else if (lev < H)
      band = Band::Cut;
  }
  if (band == Band::Slab) slab = lev;
  if (band == Band::Face) {
    Pt Q1{}, Q2{}, Q3{};
    if (level_cross(P1, P2, lev, Q1) && level_cross(P3, P9, lev, Q2) &&
        level_cross(P5, P7, lev, Q3)) {
      // The sizes are replaced by those reaching up to the level, so the row formulas further down
      // serve both the whole and the cut shape.
      lf = dist(P1, Q1);
      hc = std::fabs(Q3.y - Tt);
      r1 = std::fabs(P9.x - Q2.x);
      rc = std::fabs(Q2.x - Q3.x);
      // P1 and Q2 are opposite corners of the submerged parallelogram, so its centroid is their
      // midpoint.
      x0 = (P1.x + Q2.x) / 2;
      y0 = (P1.y + Q2.y) / 2;
      x5 = Q2.x;
      x5_set = true;
      Pt Q4{};
      if (P14.y < lev && lev < P5.y && level_cross(P13, P14, lev, Q4)) {
        // The level passes through the cut corner: what remains of the sloping edge runs from Q4
        // down to P14.
        Fa1 = Q3.x - Q4.x;
        Fb1 = Q3.y - P14.y;
      } else if (lev < P14.y) {
        // Below the cut the counterfort is full depth, so the two cut rows vanish and the
        // rectangle takes the whole of rc.
        Fa1 = Fb1 = hb = 0.0;
      }
    }
  }
  if (!x5_set) x5 = P12.x;
  const double ga = clip == 0 ? b.gamma[0] : b.gamma[0] - b.gamma[1];
  const int m_low = std::fabs(hl) < 0.0001 ? 0 : 1;
  const int m_cut = Fa1 > 0.0 && Fb1 > 0.0 ? n : 0;

  std::array<LBlockRow, 16> body = {{
      {"前  壁  １      ", 1, Tz, lf, B, 1, x0, y0, ga},
      {"前  壁  ２      ", 2, Tz, hw, B, 1, P3.x - 2 * Tz * ct / 3 - hw * st / 3,
       P3.y + 2 * Tz * st / 3 - hw * ct / 3, ga},
      {"前  壁  ３      ", 2, P9.x, hl, B, m_low, P9.x / 3, Tt + hl / 3, ga},
      {"前  壁  ４      ", 2, Tz / ct, hl, B, m_low, (Tz / ct + P9.x) / 3, Tt + 2 * hl / 3, ga},
      {"底  版          ", 1, L, slab, B, 1, L / 2, slab / 2, ga},
      {"扶  壁  四角    ", 1, rc - Fa1, hc, Tf, 1, x5 + (rc - Fa1) / 2, Tt + hc / 2, ga},
      {"扶  壁  三角１  ", 2, r1, hc, Tf, n, P9.x + 2 * r1 / 3, Tt + hc / 3, ga},
      {"扶  壁  三角２  ", 2, Sh, hs, Tf, n, P4.x - 2 * Sh * ct / 3 - hs * st / 3,
       P4.y + 2 * Sh * st / 3 - hs * ct / 3, ga},
      {"扶  壁  三角３  ", 2, Fa1, Fb1, Tf, m_cut, L - 2 * Fa1 / 3, Tt + hb + Fb1 / 3, ga},
      {"扶  壁  四角２  ", 1, Fa1, hb, Tf, m_cut, L - Fa1 / 2, Tt + hb / 2, ga},
      {"ハンチ前壁/扶壁1", 2, wh, hc, Sh, 2 * n, P9.x + wh / 3 + tn * hc / 2, Tt + hc / 2, ga},
      {"ハンチ前壁/扶壁2", 3, Sh, hs, Sh, 2 * n, P4.x - 3 * Sh * ct / 4 - 3 * hs * st / 8,
       P4.y + 3 * Sh * st / 4 - 3 * hs * ct / 8, ga},
      {"ハンチ扶壁/底版1", 2, wb, Sh, Sh, 2 * n, P10.x + wb / 2, Tt + Sh / 3, ga},
      {"ハンチ扶壁/底版2", 3, wt, Sh, Sh, 2 * n, P8.x + 5 * hs / 8, Tt + Sh / 4, ga},
      {"ハンチ前壁/底版 ", 2, wh, Sh, Z, 1, P9.x + (hs + wh) / 3, Tt + Sh / 3, ga},
      {"ハンチ隅角部    ", 3, wh, Sh, Sh, 2 * n, P9.x + 5 * wh / 8 + tn * 3 * Sh / 8,
       Tt + 3 * Sh / 8, ga},
  }};

  if (band == Band::Slab) {
    for (int i = 0; i < 16; ++i)
      if (i != 4) body[i].multiplier = 0;
  } else if (band == Band::Face) {
    // These three members lie wholly above P5.y, the highest level of this band.
    body[1].multiplier = body[7].multiplier = body[11].multiplier = 0;
  } else if (band == Band::Cut) {
    // Levels the face rules do not reach: every member by its part below the level.
    const Pt Fc{L - Fa1, Tt};
    // The polygon passed for an index must be the section of that same row, since its share scales
    // the row's base.
    take_below(body[0], section_below({P1, P11, P3, Pb}, lev), true);
    take_below(body[1], section_below({P11, P2, P3}, lev), true);
    take_below(body[2], section_below({{0.0, Tt}, P9, P1}, lev), true);
    take_below(body[3], section_below({P1, Pb, P9}, lev), true);
    take_below(body[5], section_below({{P12.x, Tt}, Fc, {Fc.x, P5.y}, {P12.x, P5.y}}, lev), true);
    take_below(body[6], section_below({P9, {P12.x, Tt}, P12}, lev), true);
    take_below(body[7], section_below({P12, P4, P3}, lev), true);
    take_below(body[8], section_below({{Fc.x, P14.y}, P14, P13}, lev), true);
    take_below(body[9], section_below({Fc, P6, P14, {Fc.x, P14.y}}, lev), true);
    // This haunch keeps the same plan section over its height, so shortening it is enough; its
    // centre moves back along the lean by tn * h / 2.
    const double h = std::clamp(lev - Tt, 0.0, hc);
    if (h < hc) {
      body[10].height = h;
      body[10].x = P9.x + wh / 3 + tn * h / 2;
      body[10].y = Tt + h / 2;
      if (h <= 0.0) body[10].multiplier = 0;
    }
    // pyramid_below returns no x, so the row keeps its own.
    take_below(body[11], pyramid_below(P4.y, P3.y, lev), false);
  }
  if (band == Band::Cut || (band == Band::Face && lev < Tt + Sh)) {
    // The bottom haunches stand Sh above the slab, which a face level may not reach.
    take_below(body[12], section_below({{0.0, Tt}, {Sh, Tt}, {0.0, Tt + Sh}}, lev), false);
    take_below(body[13], pyramid_below(Tt, Tt + Sh, lev), false);
    take_below(body[14], section_below({P9, {P9.x + wh, Tt}, {P9.x + tn * Sh, Tt + Sh}}, lev),
               true);
    take_below(body[15], pyramid_below(Tt, Tt + Sh, lev), false);
  }

  LBlockWork work(slot);
  work.begin(0, b.psf_class, b.name);
  for (const LBlockRow& row : body) work.add(row);

  std::array<FillEntry, kLBlockEntries> entry;
  const int entries = lblock_fill_entries(slot, b, P5.y, lev, 0.0, true, Tt, clip, entry);
  // Points on the wall's back face and the counterfort's back edge at the top of the current
  // entry.
  Pt bt = P12, dt = P13;
  double top = P5.y;
  for (int i = 0; i < entries; ++i) {
    const FillEntry& f = entry[i];
    const bool last = i == entries - 1;
    Pt bbm = bt, dbm{L, 0.0};
    double bottom = Tt;
    if (last) {
      bbm = P9;
      dbm = P6;
    } else {
      bottom = top - f.thickness;
      Pt q{};
      if (level_cross(P3, P9, bottom, q)) bbm = q;
      if (!(P14.y < bottom && bottom < P5.y && level_cross(P13, P14, bottom, dbm)))
        dbm = {L, bottom};
    }
    // The running points move on before the skip below, so an uncounted entry still sets the top
    // of the next one.
    const Pt btop = bt, dtop = dt;
    bt = bbm;
    dt = dbm;
    top = bottom;
    if (clip == 1 && f.counted == 0) continue;
    const double te = last ? btop.y - Tt : f.thickness, g = f.gamma;
    const double wedge = btop.x - bbm.x;
    // The entry spans the foot of the cut. From 4.0 down to 2.0 with P14.y at 3.0, ch5 is 1.0 for
    // the sloping part and ch6 is 1.0 for the upright part.
    const bool across = dtop.y > P14.y && P14.y > dbm.y;
    const double cb = std::fabs(dtop.x - dbm.x);
    const double ch5 = across ? dtop.y - P14.y : dtop.y - dbm.y;
    const double ch6 = across ? P14.y - dbm.y : 0.0;
    work.begin(1, f.weight_kind, f.name);
    // The first two rows fill the space behind the wall over the full width B; the rows with a
    // negative divisor take out the counterfort and haunches.
    work.add({nullptr, 2, wedge, te, B, 1, bbm.x + 2 * wedge / 3, bbm.y + te / 3, g});
    work.add({nullptr, 1, L - btop.x, te, B, 1, btop.x + (L - btop.x) / 2, bbm.y + te / 2, g});
    work.add({"      扶壁  三角", -2, wedge, te, Tf, 1, bbm.x + 2 * wedge / 3, bbm.y + te / 3, g});
    work.add({"      扶壁  四角", -1, dtop.x - btop.x, te, Tf, 1, btop.x + (dtop.x - btop.x) / 2,
              bbm.y + te / 2, g});
    work.add({"     扶壁  三角1", -2, cb, ch5, Tf, std::fabs(cb) < 0.0001 ? 0 : 1, dtop.x + cb / 3,
              across ? P14.y + ch5 / 3 : dbm.y + ch5 / 3, g});
    work.add({"     扶壁  四角1", -1, cb, ch6, Tf,
              std::fabs(cb) < 0.0001 || std::fabs(ch6) < 0.0001 ? 0 : 1, dtop.x + cb / 2,
              across ? dbm.y + ch6 / 2 : 0.0, g});
    work.add({" ハンチ前壁/扶壁", -2, wh, te, Sh, 2, bbm.x + wh / 3 + tn * te / 2,
              (btop.y + bbm.y) / 2, g});
    if (last) {
      static const char* const kBottomHaunch[4] = {"ハンチ扶壁/底版1", "ハンチ扶壁/底版2",
                                                   " ハンチ前壁/底版", "    ハンチ隅角部"};
      for (int k = 0; k < 4; ++k) {
        // A copy of the body row with its divisor negated, so the deduction matches the concrete,
        // including a trim at the level or a zero multiplier.
        LBlockRow row = body[12 + k];
        row.label = kBottomHaunch[k];
        row.divisor = -row.divisor;
        row.gamma = g;
        work.add(row);
      }
    }
  }
  lblock_assemble(slot, set, work, true);
  return 0;
}

}  // namespace engine
