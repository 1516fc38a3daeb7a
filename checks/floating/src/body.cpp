/*
 * Breaks one caisson into boxes, prisms and corner pieces, each list entry standing for several
 * equal pieces at their mean centroid. A first pass across the rooms gathers the wall, room and
 * partition positions and turns them into the mean arms that later entries share. The slab, wall,
 * haunch and footing entries then go in by a fixed sequence, which FootingEntry depends on, and an
 * entry with no pieces still takes its place. Head-band strips follow; their corner pieces are
 * merged in a local buffer before they join the list. Volumes and moments are left to SumPartList.
 */
#include "checks_floating/body.h"

#include <cmath>

#include "caisson_fields.h"

namespace floating {

namespace {

constexpr double kPi = 3.14159265358979;  // as the corner turns were always taken

// Both flags must be exactly 1. The name style further down tests only for non-zero, so another
// flag value changes the names but adds no head-band entries.
bool Lowered(const model::CaissonPart& c) { return c.HasHeadBand == 1 && c.PartitionsLowered == 1; }

// Appends at list.count without a bounds check, so the order of calls fixes the entry numbers. The
// unit weight is not set here.
struct Adder {
  FloatingPartList& list;
  void operator()(const char* n1, const char* n2, double a, double b, double c, int divisor,
                  int pieces, double x, double y) {
    const auto i = static_cast<std::size_t>(list.count);
    list.name1[i] = n1;
    list.name2[i] = n2;
    list.a[i] = a;
    list.b[i] = b;
    list.c[i] = c;
    list.divisor[i] = static_cast<int16_t>(divisor);
    list.pieces[i] = static_cast<int16_t>(pieces);
    list.x[i] = x;
    list.y[i] = y;
    list.count = static_cast<int16_t>(list.count + 1);
  }
};

}  // namespace

// Lowered partitions split the vertical haunches into two entries, which pushes everything behind
// them back by one.
int FootingEntry(const model::DesignModel& m, int slot) {
  return Lowered(m.Blocks[static_cast<std::size_t>(slot)].Caisson) ? 10 : 9;
}

void BuildCaissonBodyParts(const model::DesignModel& m, int slot, FloatingPartList& list,
                           double& meanRoomCentreX, std::array<double, 11>& roomCentreX) {
  const Caisson k(m, slot);
  const auto& c = k.c;
  const int F = c.FootingType;
  const int nB = k.nB, nL = k.nL;
  const double X0 = k.X0();

  // 1. Positions.
  std::array<double, 11> Z{}, xr{};
  // Each sum serves one kind of arm. With X0 = 0, tB = 0.4, pB = 0.2 and rooms of 3 and 4 m, Z is
  // 0.4 and 3.6, the centres are 1.9 and 5.6, and the partition centre is 3.5. The plain mean Xm
  // is 3.75, while the width-weighted Xw is 28.1 / 7 = 4.014.
  double sumX = 0, sumW = 0, sumWX = 0, sumH = 0, sumHX = 0, sumQ = 0;
  double z = X0 + k.tB;
  for (int i = 0; i < nB; ++i) {
    const auto u = static_cast<std::size_t>(i);
    Z[u] = z;
    xr[u] = z + k.w(i) / 2;
    sumX += xr[u];
    sumW += k.w(i);
    sumWX += k.w(i) * xr[u];
    sumH += k.w(i) - 2 * k.h;
    sumHX += (k.w(i) - 2 * k.h) * xr[u];
    if (i < nB - 1) sumQ += z + k.w(i) + k.pB / 2;
    z += k.w(i) + k.pB;
  }
  const double Xm = sumX / nB;
  const double Xw = sumWX / sumW;
  const double Xh = sumHX / sumH;
  // With a single room the partition entries that use this arm have 0 pieces, so the 0 has no
  // effect on the moments.
  const double Xp = nB > 1 ? sumQ / (nB - 1) : 0.0;
  const bool lowered = Lowered(c);
  const double hD = c.HeadBandDepth;
  const double Hp = lowered ? k.H - k.ts - hD : k.H - k.ts;
  meanRoomCentreX = Xm;
  for (int i = 0; i < 10; ++i)
    roomCentreX[static_cast<std::size_t>(i)] = i < nB ? xr[static_cast<std::size_t>(i)] : 0.0;

  // 2. Name style: 14 bytes a line with a head band flag, else 12.
  const bool s2 = c.HasHeadBand != 0;
  const char* b12 = "            ";
  const char* b14 = "              ";
  auto nm = [&](const char* one, const char* two) { return s2 ? two : one; };

  // 3. Standard entries.
  list.count = 0;
  Adder add{list};
  const double xc = X0 + k.B / 2;
  const double hw = k.H - k.ts;
  add(nm("底  版      ", "底版          "), s2 ? b14 : b12, k.B, k.L, k.ts, 1, 1, xc, k.ts / 2);
  add(nm("側  壁      ", "側壁  法平    "), nm("     縦断側 ", b14), k.tB, k.L, hw, 1, 2, xc,
      k.ts + hw / 2);
  add(nm("側  壁      ", "側壁  法直    "), nm("     横断側 ", b14), k.B - 2 * k.tB, k.tL, hw, 1,
      2, xc, k.ts + hw / 2);
  add(nm("隔  壁      ", "隔壁  法平    "), nm("     縦断側 ", b14), k.pB, k.L - 2 * k.tL, Hp, 1,
      nB - 1, Xp, k.ts + Hp / 2);
  // All rooms' widths are pooled into one long strip, so its centroid is the width-weighted Xw and
  // not Xm.
  add(nm("隔  壁      ", "隔壁  法直    "), nm("     横断側 ", b14),
      k.B - 2 * k.tB - (nB - 1) * k.pB, k.pL, Hp, 1, nL - 1, Xw, k.ts + Hp / 2);
  // With lowered partitions only four haunches keep the full height and the rest stop at the
  // partition top: 2 by 3 rooms give 4 and 20.
  add(nm("垂直ハンチ  ", "垂直ハンチ    "), s2 ? b14 : b12, k.h, k.h, hw, 2,
      lowered ? 4 : 4 * nB * nL, Xm, k.ts + hw / 2);
  if (lowered)
    add("垂直ハンチ    ", "      (隔壁部)", k.h, k.h, Hp, 2, 4 * nB * nL - 4, Xm, k.ts + Hp / 2);
  add(nm("水平ハンチ  ", "水平ハンチ    "), nm("     縦断側 ", "       法平   "), k.h2,
      k.L - 2 * k.tL - (nL - 1) * k.pL - 2 * nL * k.h2, k.h2, 2, 2 * nB, Xm, k.ts + k.h2 / 3);
  add(nm("水平ハンチ  ", "水平ハンチ    "), nm("     横断側 ", "       法直   "),
      k.B - 2 * k.tB - (nB - 1) * k.pB - 2 * nB * k.h2, k.h2, k.h2, 2, 2 * nL, Xh,
      k.ts + k.h2 / 3);
  add(nm("隅角部ハンチ", "隅角部ハンチ  "), s2 ? b14 : b12, k.h, k.h, k.h, 3, 4 * nB * nL, Xm,
      k.ts + 3 * k.h2 / 8);

  // 4. Footings by type.
  int fp = 0, hp = 0;
  // fx and hx are the arms of footing and haunch, ha the haunch's size across. A haunch's centroid
  // lies ha / 3 from the wall face: with bf = 1.5 and hc = 0.6, type 3 gives 1.5 - 0.2 = 1.3 and
  // type 4 gives 1.0. Types 1 and 2 have a pair, whose mean arm is the caisson's centre line.
  double fx = 0, ha = 0, hx = 0;
  switch (F) {
    case 1: fp = hp = 2; fx = hx = k.bf + k.B / 2; ha = k.hc; break;
    case 2: fp = hp = 2; fx = hx = k.bf + k.B / 2; ha = k.bf; break;
    case 3: fp = hp = 1; fx = k.bf / 2; ha = k.hc; hx = k.bf - k.hc / 3; break;
    case 4: fp = hp = 1; fx = k.bf / 2; ha = k.bf; hx = 2 * k.bf / 3; break;
    case 6: fp = hp = 1; fx = k.B + k.bf / 2; ha = k.hc; hx = k.B + k.hc / 3; break;
    case 7: fp = hp = 1; fx = k.B + k.bf / 2; ha = k.bf; hx = k.B + k.bf / 3; break;
    default: break;  // 5 and any other code: no footing
  }
  add(nm("フーチング  ", "フーチング    "), s2 ? b14 : b12, k.bf, k.L, k.tf, 1, fp, fx, k.tf / 2);
  add(nm("フーチング  ", "フーチング    "), nm("     ハンチ ", "       ハンチ "), ha, k.L, k.hc, 2,
      hp, hx, k.tf + k.hc / 3);

  if (c.HasHeadBand == 1) {
    // 5. Head-band strips.
    const double hH = c.HeadBandHeight, hK = c.HeadBandHaunchHeight;
    const double hS = c.HeadBandWallThickness, hP = c.HeadBandPartitionThickness;
    auto sea = [&](int i) { return i == 0 ? hS : hP; };
    auto land = [&](int i) { return i == nB - 1 ? hS : hP; };
    auto first = [&](int j) { return j == 0 ? hS : hP; };
    auto last = [&](int j) { return j == nL - 1 ? hS : hP; };
    double sumO = 0, sumOC = 0;
    for (int i = 0; i < nB; ++i) {
      // Clear width between the strips of room i. For the first of two rooms with w = 4, h2 = 0.2,
      // hS = 0.3 and hP = 0.1 it is 3.2, centred at Z + 2.1.
      const double o = k.w(i) - 2 * k.h2 - sea(i) - land(i);
      sumO += o;
      sumOC += o * (Z[static_cast<std::size_t>(i)] + k.h2 + sea(i) + o / 2);
    }
    const double Xo = sumOC / sumO;
    const double Lo = k.L - 2 * k.tL - (nL - 1) * k.pL - 2 * nL * k.h2 - 2 * hS - 2 * (nL - 1) * hP;
    // Equals sumO, because the strips across all rooms take 2 hS + 2 (nB - 1) hP; Xo is therefore
    // the centroid of this pooled length.
    const double Bo = k.B - 2 * k.tB - (nB - 1) * k.pB - 2 * nB * k.h2 - 2 * hS - 2 * (nB - 1) * hP;
    const double yH = k.H - hD - hH / 2;
    const double yK = k.H - hD - hH - hK / 3;
    const double yK8 = k.H - hD - hH - 3 * hK / 8;
    const char* band = "鉢巻拡幅部    ";
    const char* bh = "鉢巻ハンチ    ";
    add(band, "      側壁法平", hS, Lo, hH, 1, 2, xc, yH);
    add(band, "      側壁法直", Bo, hS, hH, 1, 2, Xo, yH);
    add(band, "      隔壁法平", hP, Lo, hH, 1, 2 * (nB - 1), Xp, yH);
    add(band, "      隔壁法直", Bo, hP, hH, 1, 2 * (nL - 1), Xo, yH);
    add(bh, "      側壁法平", hS, Lo, hK, 2, 2, xc, yK);
    add(bh, "      側壁法直", Bo, hS, hK, 2, 2, Xo, yK);
    add(bh, "      隔壁法平", hP, Lo, hK, 2, 2 * (nB - 1), Xp, yK);
    add(bh, "      隔壁法直", Bo, hP, hK, 2, 2 * (nL - 1), Xo, yK);

    // 6. Corner pieces, merged where kind, sizes and height agree.
    FloatingPartBuffer buffer;
    const double r2 = std::sqrt(2.0);
    for (int i = 0; i < nB; ++i) {
      const double Zi = Z[static_cast<std::size_t>(i)];
      for (int j = 0; j < nL; ++j) {
        for (int d = 0; d < 4; ++d) {
          const bool seaSide = d == 0 || d == 3;
          const double v = seaSide ? Zi : Zi + k.w(i);
          const double tx = seaSide ? sea(i) : land(i);
          const double tz = d <= 1 ? first(j) : last(j);
          const double th = d * kPi / 2;
          auto piece = [&](const char* n1, const char* n2, double a, double b, double cc,
                           int divisor, int kind, double y, double P, double Q) {
            FloatingPartEntry e;
            e.name1 = n1;
            e.name2 = n2;
            e.a = a;
            e.b = b;
            e.c = cc;
            e.divisor = static_cast<int16_t>(divisor);
            e.kind = static_cast<int16_t>(kind);
            e.y = y;
            e.pieces = 1;
            // Turns the local offsets (P, Q) by quarter turns so that they point into the room
            // from every corner: x is v + P, v - Q, v - P and v + Q for d = 0 to 3.
            e.x = v + P * std::cos(th) - Q * std::sin(th);
            AddOrMergePart(buffer, e);
          };
          // In plan, A and the two B pieces fill the corner between strip ends. With h2 = 0.2 and
          // tx = tz = 0.3, A covers 0.2 * 0.6 = 0.12 and each B 0.045, together 0.21 = 0.5² -
          // 0.2².
          piece(band, "       隅角部A", r2 * k.h2, (tx + tz) / r2, hH, 1, 7, yH, (k.h2 + tx) / 2,
                (k.h2 + tx) / 2);
          piece(band, "       隅角部B", tx, tz, hH, 2, 8, yH, k.h2 + 2 * tx / 3, tx / 3);
          piece(band, "       隅角部B", tx, tz, hH, 2, 8, yH, tx / 3, k.h2 + 2 * tx / 3);
          piece(bh, "       隅角部A", r2 * k.h2, (tx + tz) / r2, hK, 2, 11, yK, k.h2 / 2 + tx / 3,
                k.h2 / 2 + tx / 3);
          piece(bh, "       隅角部B", tx, tz, hK, 3, 12, yK8, k.h2 + 5 * tx / 8, tx / 4);
          piece(bh, "       隅角部B", tx, tz, hK, 3, 12, yK8, tx / 4, k.h2 + 5 * tx / 8);
        }
      }
    }
    // Output runs by kind, not by room, so equal-named pieces stand together. A pieces depend on
    // tx + tz (three sizes at most), B pieces on both (four), each for band and haunch: 2 * (3 +
    // 4) = 14.
    for (int kind = 0; kind <= 12; ++kind) {
      for (int e = 0; e < buffer.count; ++e) {
        const FloatingPartEntry& p = buffer.entry[static_cast<std::size_t>(e)];
        if (p.kind != kind) continue;
        if (std::fabs(p.a * p.b * p.c / p.divisor * p.pieces) <= 0.0001) continue;
        if (list.count >= kListParts) return;  // cannot happen: at most 14 corner entries
        // Merged pieces have equal volumes, so the plain mean of their x values is their common
        // centroid.
        add(p.name1.c_str(), p.name2.c_str(), p.a, p.b, p.c, p.divisor, p.pieces,
            p.sumX / p.merged, p.y);
      }
    }
  }

  // 7. Unit weight.
  for (int i = 0; i < list.count; ++i) list.unitWeight[static_cast<std::size_t>(i)] = k.gamma;
}

}  // namespace floating
