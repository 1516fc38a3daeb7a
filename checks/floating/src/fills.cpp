/*
 * Describes fills, mat and extra load as lists of simple solids, and groups equal rooms so that
 * one entry can stand for several. A fill layer is made of boxes with the haunches taken off as
 * separate parts, sized by where the layer's top and bottom lie against the haunch. The builders
 * set geometry and count, and the caller sums the list afterwards. The extra load is the
 * exception: it has no parts and its sums are written directly.
 */
#include "checks_floating/fills.h"

#include <cmath>

#include "caisson_fields.h"

namespace floating {

namespace {

// Overwrites the descriptive fields of one entry but not count, which each builder sets itself.
// Divisor 1 marks a box, -2 a triangular prism and -3 a corner piece, negative because haunches
// take room from the fill.
void SetPart(FloatingPartList& list, int index, const std::string& n1, const std::string& n2,
             double a, double b, double c, int pieces, int divisor, double x, double y,
             double gamma) {
  const auto i = static_cast<std::size_t>(index);
  list.name1[i] = n1;
  list.name2[i] = n2;
  list.a[i] = a;
  list.b[i] = b;
  list.c[i] = c;
  list.pieces[i] = static_cast<int16_t>(pieces);
  list.divisor[i] = static_cast<int16_t>(divisor);
  list.x[i] = x;
  list.y[i] = y;
  list.unitWeight[i] = gamma;
}

// Level class of a fill level: 2 at the haunch top, 4 at the floor, 1 above the haunch
// top, 3 above the floor, 5 below it.
int LevelClass(double level, double floor, double haunchTop) {
  // Equality within 0.0001 comes first, so rounding cannot push a level into a neighbouring class.
  // With floor 0.6 and haunch top 0.8, level 0.7 is class 3. Without a haunch the two levels
  // coincide and the floor gives 2, so a layer on it counts as clear of haunches.
  if (std::fabs(level - haunchTop) < 0.0001) return 2;
  if (std::fabs(level - floor) < 0.0001) return 4;
  if (level > haunchTop) return 1;
  if (level > floor) return 3;
  return 5;
}

// Case 1 lies clear above the haunch, 2 starts inside it and reaches its top or beyond, 3 starts
// on the floor and ends inside it, 4 covers it whole and 5 lies inside it. Other pairs give 0, for
// which BuildFillLayerParts adds only boxes and vertical haunches.
int LayerCase(int top, int bottom) {
  if (top == 1 && (bottom == 1 || bottom == 2)) return 1;
  if ((top == 1 || top == 2) && bottom == 3) return 2;
  if ((top == 1 || top == 2) && bottom == 4) return 4;
  if (top == 3 && bottom == 3) return 5;
  if (top == 3 && bottom == 4) return 3;
  return 0;
}

// Mean of the room centres across over the rooms whose width lies within 0.0001 of w.
double MeanCentreOfWidth(const Caisson& k, const std::array<double, 11>& centres, double w) {
  double sum = 0;
  int n = 0;
  for (int i = 0; i < k.nB; ++i)
    if (std::fabs(k.w(i) - w) < 0.0001) {
      sum += centres[static_cast<std::size_t>(i)];
      ++n;
    }
  // Widths 4, 5, 4 with centres 2, 7, 12 give 7 for width 4; no match gives 0 instead of a
  // division by zero.
  return n > 0 ? sum / n : 0.0;
}

}  // namespace

// Groups by exact equality in order of first appearance: 4, 5, 4 becomes 4 twice and 5 once.
// values[0] is read unconditionally, so n must be at least 1. A new size that finds the table full
// is left out.
SizeGroups GroupRoomSizes(const double* values, int n) {
  SizeGroups g;
  g.count = 1;
  g.value[0] = values[0];
  g.pieces[0] = 1;
  for (int i = 1; i < n; ++i) {
    bool found = false;
    for (int k = 0; k < g.count; ++k)
      if (g.value[static_cast<std::size_t>(k)] == values[i]) {
        ++g.pieces[static_cast<std::size_t>(k)];
        found = true;
        break;
      }
    if (!found && g.count < static_cast<int16_t>(g.value.size())) {
      g.value[static_cast<std::size_t>(g.count)] = values[i];
      g.pieces[static_cast<std::size_t>(g.count)] = 1;
      ++g.count;
    }
  }
  return g;
}

// list1 varies fastest. Widths 4 (2 pieces) and 5 (1) with lengths 3 (3) and 6 (1) give 6, 3, 2
// and 1 pieces, 12 rooms in all. A full table ends the work early with the count so far.
SizeCombinations CombineRoomSizes(const SizeGroups& list1, const SizeGroups& list2) {
  SizeCombinations c;
  for (int i = 0; i < list2.count; ++i)
    for (int j = 0; j < list1.count; ++j) {
      const auto k = static_cast<std::size_t>(i * list1.count + j);
      if (k >= c.first.size()) return c;
      c.first[k] = list1.value[static_cast<std::size_t>(j)];
      c.second[k] = list2.value[static_cast<std::size_t>(i)];
      c.pieces[k] = static_cast<int16_t>(list1.pieces[static_cast<std::size_t>(j)] *
                                         list2.pieces[static_cast<std::size_t>(i)]);
      c.count = static_cast<int16_t>(k + 1);
    }
  return c;
}

PairGroups GroupRoomSizePairs(const double* sizes, const double* offsets, int n) {
  PairGroups g;
  g.count = 1;
  g.size[0] = sizes[0];
  g.offset[0] = offsets[0];
  g.pieces[0] = 1;
  for (int i = 1; i < n; ++i) {
    bool found = false;
    for (int k = 0; k < g.count; ++k) {
      const auto u = static_cast<std::size_t>(k);
      // Size and offset must both match, so equal rooms at different offsets stay apart.
      if (std::fabs(g.size[u] - sizes[i]) < 0.0001 && std::fabs(g.offset[u] - offsets[i]) < 0.0001) {
        ++g.pieces[u];
        found = true;
        break;
      }
    }
    if (!found && g.count < static_cast<int16_t>(g.size.size())) {
      const auto u = static_cast<std::size_t>(g.count);
      g.size[u] = sizes[i];
      g.offset[u] = offsets[i];
      g.pieces[u] = 1;
      ++g.count;
    }
  }
  return g;
}

bool CombineRoomSizePairs(const PairGroups& across, const PairGroups& along, bool alongInner,
                          FloatingResult& result) {
  const PairGroups& l1 = alongInner ? along : across;
  const PairGroups& l2 = alongInner ? across : along;
  // Tested before the first write, so a false return leaves result as it was.
  if (l1.count * l2.count > kRoomGroups) return false;
  for (int i = 0; i < l2.count; ++i)
    for (int j = 0; j < l1.count; ++j) {
      const auto k = static_cast<std::size_t>(i * l1.count + j);
      const auto ui = static_cast<std::size_t>(i), uj = static_cast<std::size_t>(j);
      // alongInner changes only the order of the groups; roomX still holds the size across and
      // roomY the size along.
      const std::size_t ia = alongInner ? ui : uj;  // index into across
      const std::size_t il = alongInner ? uj : ui;  // index into along
      result.roomX[k] = across.size[ia];
      result.roomOffsetX[k] = across.offset[ia];
      result.roomY[k] = along.size[il];
      result.roomOffsetY[k] = along.offset[il];
      result.roomPieces[k] = static_cast<int16_t>(l1.pieces[uj] * l2.pieces[ui]);
    }
  result.roomGroupCount = static_cast<int16_t>(l1.count * l2.count);
  return true;
}

void BuildFillLayerParts(const model::DesignModel& m, int slot, FloatingPartList& list,
                         double thickness, const std::string& name, double unitWeight,
                         double baseLevel, const std::array<double, 11>& roomCentreX,
                         double meanRoomCentreX) {
  if (thickness < 0.0001) {
    list.count = 0;
    return;
  }
  const Caisson k(m, slot);
  const SizeGroups widths = GroupRoomSizes(k.c.CellWidths.data(), k.nB);
  const SizeGroups lengths = GroupRoomSizes(k.c.CellLengths.data(), k.nL);
  const SizeCombinations rooms = CombineRoomSizes(widths, lengths);
  const double floor = k.ts, haunchTop = floor + k.h;
  const double bottom = floor + baseLevel, top = bottom + thickness;
  const int lc = LayerCase(LevelClass(top, floor, haunchTop), LevelClass(bottom, floor, haunchTop));
  const bool band = k.c.HasHeadBand != 0;
  const std::string b14 = "              ";
  const int corners = k.nB * k.nL;
  int n = 0;
  auto add = [&](const std::string& n1, const std::string& n2, double a, double b, double c,
                 int pieces, int divisor, double x, double y) {
    if (n >= kListParts) return;
    SetPart(list, n++, n1, n2, a, b, c, pieces, divisor, x, y, unitWeight);
  };
  const bool shrunk = lc == 3 || lc == 5;
  for (int g = 0; g < rooms.count; ++g) {
    const auto u = static_cast<std::size_t>(g);
    double a = rooms.first[u], b = rooms.second[u];
    if (shrunk) {
      // The layer ends inside the haunch, so the box takes the width at the layer's top: width 4,
      // h = 0.2 and a top 0.1 above the floor give 4 - 0.4 + 0.2 = 3.8.
      a = a - 2 * k.h + 2 * (top - floor);
      b = b - 2 * k.h + 2 * (top - floor);
    }
    add(name, b14, a, b, thickness, rooms.pieces[u], 1,
        MeanCentreOfWidth(k, roomCentreX, rooms.first[u]), bottom + thickness * 0.5);
  }
  if (k.h > 0.0001) {
    const double a = lc == 3 ? thickness : lc == 5 ? top - floor : k.h;
    add("    垂直ハンチ", b14, a, a, thickness, corners * 4, -2, meanRoomCentreX,
        bottom + thickness / 2);
  }
  if (lc >= 2 && lc <= 5) {
    // Height of haunch inside the layer: case 2 stops at the haunch top, cases 3 and 5 at the
    // layer's own top.
    const double side = lc == 2 ? haunchTop - bottom : thickness;  // cases 2, 3 and 5
    for (int i = 0; i < widths.count; ++i) {
      const auto u = static_cast<std::size_t>(i);
      const double b = lc == 4 ? k.h2 : side;
      add(band ? "    水平ハンチ" : "  水平横ハンチ", band ? "          法直" : b14,
          widths.value[u] - 2 * k.h, b, b, widths.pieces[u] * k.nL * 2, -2,
          MeanCentreOfWidth(k, roomCentreX, widths.value[u]), bottom + b / 3);
    }
    for (int j = 0; j < lengths.count; ++j) {
      const auto u = static_cast<std::size_t>(j);
      const double a = lc == 4 ? k.h : side;
      add(band ? "    水平ハンチ" : "  水平縦ハンチ", band ? "          法平" : b14, a,
          lengths.value[u] - 2 * k.h, a, lengths.pieces[u] * k.nB * 2, -2, meanRoomCentreX,
          bottom + a / 3);
    }
  }
  if (lc == 3 || lc == 4) {
    const double a = lc == 3 ? thickness : k.h;
    add("  隅角部ハンチ", b14, a, a, a, corners * 4, -3, meanRoomCentreX, bottom + a * 3 / 8);
  }
  if (lc == 2 || lc == 5) {
    const double a = lc == 2 ? haunchTop - bottom : thickness;
    const double b = a / std::sqrt(2.0);
    add(" 隅角部ハンチA", b14, a, b, b, corners * 8, -3, meanRoomCentreX, bottom + a * 3 / 8);
    // c is what the haunch diagonal leaves after two lengths b. In case 2 with h = 0.2 and a
    // bottom 0.05 above the floor, a = 0.15 and b = 0.106, so c = 0.283 - 0.212 = 0.071.
    const double c = lc == 2 ? std::sqrt(2.0) * k.h - 2 * b : std::sqrt(2.0) * (top - floor) - 2 * b;
    add(" 隅角部ハンチB", b14, a, b, c, corners * 4, -2, meanRoomCentreX, bottom + a / 3);
  }
  list.count = static_cast<int16_t>(n);
}

void BuildMatParts(const model::DesignModel& m, int slot, FloatingPartList& list, double t,
                   double gamma) {
  if (t == 0 || gamma == 0) {
    ClearPartList(list);
    return;
  }
  const Caisson k(m, slot);
  const int F = k.c.FootingType;
  // Types 1 and 2 add two footing lengths, 5 none and the rest one: B = 10 and bf = 1.5 give 13,
  // 10 and 11.5.
  const double a = F == 1 || F == 2 ? k.B + 2 * k.bf : F == 5 ? k.B : k.B + k.bf;
  SetPart(list, 0, "摩擦増大    ", "     マット ", a, k.L, t, 1, 1, a / 2, t / 2, gamma);
  list.count = 1;
}

void BuildExtraLoadPart(FloatingPartList& list, const std::string& name, double W, double X,
                        double Y) {
  if (W == 0) {
    ClearPartList(list);
    return;
  }
  // Weight and moments go straight into the sums while count stays 0: a load of 50 at X = 6.5
  // gives a moment of 325.
  list.name1[0] = name;
  list.totalWeight = W;
  list.gx = X;
  list.gy = Y;
  list.totalMomentX = W * X;
  list.totalMomentY = W * Y;
  list.count = 0;
}

void BuildBallastParts(const model::DesignModel& m, int slot, FloatingPartList& list, int col,
                       double t, double gamma, const std::array<double, 11>& roomCentreX,
                       int16_t halfRoomSide) {
  // col counts from 0 and the caller passes fillColumn - 1, so "no ballast column" arrives as -1.
  if (col < 0 || t == 0) {
    list.count = 0;
    return;
  }
  const Caisson k(m, slot);
  const double hv = k.h, hh = k.h2;
  // Narrowing per side when the fill ends below the haunch top: hv = 0.2 and t = 0.05 give e =
  // 0.15 and a box 0.3 narrower than the room.
  const double e = hv > t ? hv - t : 0.0;
  const int s = halfRoomSide;
  const int ny = k.nL;
  // One box covers the whole column of rooms along the caisson, so the lengths are summed and its
  // piece count stays 1.
  double along = 0, alongClear = 0;
  for (int j = 0; j < ny; ++j) {
    along += k.l(j) - 2 * e;
    alongClear += k.l(j) - 2 * hv;
  }
  const double rx = k.w(col);
  std::array<double, 5> x{};
  x.fill(roomCentreX[static_cast<std::size_t>(col)]);
  if (s != 0) {
    const double xs = k.xs(), r = k.w(0);
    // Side 1 is the sea half. With xs = 0.4, r = 4 and e = 0 the box centre is 0.4 + 2 - 1 = 1.4,
    // while side 2 gives 3.4.
    if (s == 1) {
      x[0] = xs + r / 2 - (r / 2 - e) / 2;
      x[1] = x[3] = xs + e + (hv - e) / 3;
      x[2] = xs + r / 2 - (r - 2 * hv) / 4;
      x[4] = xs + e + 5 * (hv - e) / 8;
    } else {
      x[0] = xs + 3 * r / 4 - e / 2;
      x[1] = x[3] = xs + r - e - (hv - e) / 3;
      x[2] = xs + r / 2 + (r - 2 * hv) / 4;
      x[4] = xs + r - e - 5 * (hv - e) / 8;
    }
  }
  const double y01 = k.ts + t / 2, y23 = k.ts + (hh - e) / 3, y4 = k.ts + 3 * (hh - e) / 8;
  // A half room touches two of the room's four vertical corners.
  const int half = s != 0 ? 2 : 4;
  const std::string h = "      ハンチ";
  SetPart(list, 0, "バラスト材  ", "", s != 0 ? (rx - 2 * e) / 2 : rx - 2 * e, along, t, 1, 1, x[0],
          y01, gamma);
  SetPart(list, 1, "     垂直   ", h, hv - e, hv - e, t, ny * half, -2, x[1], y01, gamma);
  SetPart(list, 2, "     水平横 ", h, s != 0 ? rx / 2 - hv : rx - 2 * hv, hh - e, hh - e, ny * 2, -2,
          x[2], y23, gamma);
  SetPart(list, 3, "     水平縦 ", h, hh - e, alongClear, hh - e, s != 0 ? 1 : 2, -2, x[3], y23,
          gamma);
  SetPart(list, 4, "     隅角部 ", h, hv - e, hv - e, hv - e, ny * half, -3, x[4], y4, gamma);
  list.count = 5;
}

// Lists each room column apart, because ballast can raise the base in one of them. tb is the
// ballast thickness; tl, the layer of stabiliser 1 underneath, counts for kind 1.
void BuildStabiliserParts(const model::DesignModel& m, int slot, FloatingPartList& list,
                          double t, double gamma, const std::array<double, 11>& roomCentreX,
                          int col, double tb, int16_t halfRoomSide, double tl, int kind) {
  if (t == 0) {
    list.count = 0;
    return;
  }
  const Caisson k(m, slot);
  const double hv = k.h, hh = k.h2;
  const int s = halfRoomSide;
  const int ny = k.nL;
  const int half = s != 0 ? 2 : 4;
  const std::string h = "      ハンチ";
  int k0 = 0;
  // A column is begun only with five free entries, since either branch below writes up to the
  // fifth.
  for (int col_k = 0; col_k < k.nB && k0 + 5 <= kListParts; ++col_k) {
    // In a half room the ballast lies beside the stabiliser, not under it, so the base is not
    // raised.
    const bool onBallast = col_k == col && s == 0;
    // With tb = 1.2 and tl = 0.3, kind 1 starts at 1.5 on the ballast column and at 0.3 elsewhere.
    const double zb = kind == 0 ? (onBallast ? tb : 0.0) : (onBallast ? tb + tl : tl);
    const double hc = zb + t < hv ? hv - zb - t : 0.0;
    const double z = zb > hv ? 0.0 : zb;
    // Haunch height met by the layer: hv = 0.2, base 0.05 and t = 0.1 give hc = 0.05 and hov =
    // 0.1. A base above the haunch top makes z and hc 0, so the vertical haunch keeps its full
    // legs.
    const double hov = hv - z - hc, hoh = hh - z - hc;
    double along = 0, alongClear = 0;
    for (int j = 0; j < ny; ++j) {
      along += k.l(j) - 2 * hc;
      alongClear += k.l(j) - 2 * hc - 2 * hov;
    }
    const double aBox = s != 0 ? (k.w(col_k) - 2 * hc) / 2 : k.w(col_k) - 2 * hc;
    const double aAcross = s != 0 ? aBox - hov : aBox - 2 * hov;
    std::array<double, 5> x{};
    x.fill(roomCentreX[static_cast<std::size_t>(col_k)]);
    if (s != 0) {
      const double xs = k.xs(), r = k.w(0);
      const std::array<double, 5> a = {aBox, hov, aAcross, hoh, hov};
      // Opposite of BuildBallastParts: side 1 has ballast in the sea half, so the stabiliser takes
      // the land half.
      if (s == 1) {
        x = {xs + r / 2 + a[0] / 2, xs + r - hc - a[1] / 3, xs + r / 2 + a[2] / 2,
             xs + r - hc - a[3] / 3, xs + r - hc - 5 * a[4] / 8};
      } else {
        x = {xs + r / 2 - a[0] / 2, xs + hc + a[1] / 3, xs + r / 2 - a[2] / 2, xs + hc + a[3] / 3,
             xs + hc + 5 * a[4] / 8};
      }
    }
    const double base = zb + k.ts;
    // The box's second name line is written too, so no name of an earlier build stays.
    SetPart(list, k0, std::string("安定材") + static_cast<char>('A' + col_k) + "室   ", "", aBox,
            along, t, 1, 1, x[0], base + t / 2, gamma);
    SetPart(list, k0 + 1, "     垂直   ", h, hov, hov, t, ny * half, -2, x[1], base + t / 2, gamma);
    if (zb >= hv) {
      // Above the haunch only the box and vertical haunches count. The blanks clear entries of an
      // earlier build; k0 moves by two, so a following column overwrites them.
      for (int i = k0 + 2; i < k0 + 5; ++i) SetPart(list, i, "", "", 0, 0, 0, 0, 1, 0, 0, 0);
      k0 += 2;
    } else {
      SetPart(list, k0 + 2, "     水平横 ", h, aAcross, hoh, hoh, ny * 2, -2, x[2], base + hoh / 3,
              gamma);
      SetPart(list, k0 + 3, "     水平縦 ", h, hoh, alongClear, hoh, s != 0 ? 1 : 2, -2, x[3],
              base + hoh / 3, gamma);
      SetPart(list, k0 + 4, "     隅角部 ", h, hov, hov, hov, ny * half, -3, x[4],
              base + 3 * hov / 8, gamma);
      k0 += 5;
    }
  }
  list.count = static_cast<int16_t>(k0);
}

}  // namespace floating
