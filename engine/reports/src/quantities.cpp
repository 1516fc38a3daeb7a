// Formwork and concrete quantities: the computation per block and the page and CSV.
#include "engine_reports/quantities.h"


#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine_body/caisson_pieces.h"
#include "engine_body/wall_pieces.h"
#include "engine_control/page_writer.h"
#include "engine_control/rounding.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "platform/cp932.h"
#include "platform/vb.h"

namespace engine {

using plat::CFormat;

namespace {

// Lengths, areas and volumes smaller than this are treated as zero. It is also the tolerance for
// calling two sizes equal when items are merged.
constexpr double kTiny = 0.0001;
const double kSqrt2 = std::sqrt(2.0);
const double kSqrt3 = std::sqrt(3.0);

double round3(double v) { return round_unit(v, 0.001, kRoundUser); }

// A count below 2 prints nothing, so a single item shows no factor.
std::string count_text(int count) { return count < 2 ? std::string() : CFormat("×%d", count); }

// The sign is dropped: a divisor of -2 reads ×1/2 here, while caisson_quantities divides by the
// signed value and gets a negative volume.
std::string divisor_text(int divisor) {
  const int d = std::abs(divisor);
  return d == 2 ? "×1/2" : d == 3 ? "×1/3" : "";
}

// Ends the run through stop_run, so callers need no error path after it. The label is turned into
// a letter, with 0 giving A.
[[noreturn]] void stop_quantities(int slot, const char* what) {
  stop_run(CFormat("ブロック%c の%s\nデータを確認して下さい。", 'A' + eng.block_label[slot], what),
           "型枠計算");
}

}  // namespace

// ---- Formwork items -------------------------------------------------------------------

double formwork_area(const FormworkItem& it) {
  // The kind fixes how the three sizes are read: a flat rectangle, a 45 degree strip, a corner
  // triangle, a right triangle, and then the forms whose slant length comes from b and c. Kind 5
  // with a = 2, b = 0.3, c = 0.4 and a count of 2 gives 2 × 0.5 × 2 = 2.000. An unknown kind has
  // no area.
  const double a = it.a, b = it.b, c = it.c;
  double s = 0.0;
  switch (it.kind) {
    case 1: s = a * b; break;
    case 2: s = kSqrt2 * a * b; break;
    // With a and b both equal to the haunch size this is the face that cuts off a cube's corner:
    // an equilateral triangle of side √2·a, whose area is √3/2·a².
    case 3: s = kSqrt3 / 2.0 * a * b; break;
    case 4: s = 0.5 * a * b; break;
    case 5: s = a * std::sqrt(b * b + c * c); break;
    // The face stands diagonally in the corner, so the two wall offsets added up in c move it by
    // only c/√2 square to itself.
    case 6: s = kSqrt2 * a * std::sqrt(b * b + (c / kSqrt2) * (c / kSqrt2)); break;
    case 7: s = 0.5 * a * std::sqrt(b * b + c * c); break;
    default: s = 0.0;
  }
  // Rounded after the count is applied, so an item of many pieces is rounded once and not once for
  // each piece.
  return round3(s * it.count);
}

// Writes out the same expression that formwork_area evaluates, so a change to a kind has to be
// made in both. The text brings its own lead: a comma for the CSV, or the field number 02 for the
// page.
std::string formwork_formula(const FormworkItem& it, bool csv) {
  const std::string n = count_text(it.count);
  const char* lead = csv ? "," : "02  ";
  const char* sq = csv ? "^2" : "$U2$Z";
  switch (it.kind) {
    case 5:
      return formula_format("%s%6.3f×√(%6.3f%s+%6.3f%s)%s", lead, it.a, it.b, sq, it.c, sq,
                            n.c_str());
    case 6:
      return formula_format("%s√2×%6.3f×√{%6.3f%s+(%6.3f/√2)%s}%s", lead, it.a, it.b, sq, it.c, sq,
                            n.c_str());
    case 7:
      return formula_format("%s1/2×%6.3f×√(%6.3f%s+%6.3f%s)%s", lead, it.a, it.b, sq, it.c, sq,
                            n.c_str());
    default: break;
  }
  const char* prefix = it.kind == 2 ? "√2×" : it.kind == 3 ? "1/2×√3×" : it.kind == 4 ? "1/2×" : "";
  return formula_format("%s%s%6.3f×%6.3f%s", lead, prefix, it.a, it.b, n.c_str());
}

void add_formwork_item(FormworkList& list, const std::string& name, int kind, double a, double b,
                       double c, int count) {
  FormworkItem it{name, kind, a, b, c, count, 0.0};
  it.area = formwork_area(it);
  list.push_back(it);
}

void merge_formwork_item(FormworkList& list, const std::string& name, int kind, double a, double b,
                         double c, int count) {
  for (FormworkItem& it : list) {
    // The name is not compared: an item with the same kind and sizes joins the existing one and
    // takes over its name. The area is then recomputed from the new count, so it must not be added
    // up separately.
    if (it.kind == kind && std::fabs(it.a - a) < kTiny && std::fabs(it.b - b) < kTiny &&
        std::fabs(it.c - c) < kTiny) {
      it.count += count;
      it.area = formwork_area(it);
      return;
    }
  }
  add_formwork_item(list, name, kind, a, b, c, count);
}

// Trims the string in place and returns how many bytes were removed.
int trim_blanks(std::string& text) {
  const size_t before = text.size();
  text = vb::TrimBlanks(text);
  return int(before - text.size());
}

// ---- Caisson and cellular block ---------------------------------------------------------

namespace {

// Kinds 1 and 2 have a footing on both sides and kind 5 has none. Kinds 3 and 4 have it on the
// first-named side, and the other kinds on the second.
bool footing_both(int g) { return g == 1 || g == 2; }
// In these kinds the haunch is as wide as it is high and leaves a level part on the footing. In
// the others it spans the whole footing width.
bool footing_level(int g) { return g == 1 || g == 3 || g == 6; }

// The footing items of a block with footing kind g (not 5).
void footing_items(FormworkList& f, const CaissonPart& k, int g) {
  // Each footing has one face along and two ends. Kind 1 gives 2 long faces, 4 ends, 2 haunch
  // strips and 4 haunch triangles; kind 4 gives 1, 2, none and 2.
  const double L = k.length, hf = k.footing_height, wf = k.footing_width, fc = k.footing_haunch;
  add_formwork_item(f, "フーチング縦断側", 1, L, hf, 0.0, footing_both(g) ? 2 : 1);
  add_formwork_item(f, "フーチング横断側", 1, wf, hf, 0.0, footing_both(g) ? 4 : 2);
  if (footing_level(g)) add_formwork_item(f, "フーチングハンチ縦断側", 2, fc, L, 0.0, g == 1 ? 2 : 1);
  add_formwork_item(f, "フーチングハンチ横断側", 4, footing_level(g) ? fc : wf, fc, 0.0,
                    footing_both(g) ? 4 : 2);
}

// The side walls along of a slice of height h in a part with footing kind g; sea and
// land names differ between caissons and cellular blocks.
void side_walls_along(FormworkList& f, const CaissonPart& k, int g, double h, const char* sea,
                      const char* land) {
  // The wall face left above the footing and its haunch, used only on a side that has a footing. A
  // slice of 10 with 0.8 and 0.2 below leaves 9.
  const double low = h - k.footing_height - k.footing_haunch;
  if (footing_both(g)) {
    add_formwork_item(f, "側壁  縦断側", 1, k.length, low, 0.0, 2);
  } else if (g == 5) {
    add_formwork_item(f, "側壁  縦断側", 1, k.length, h, 0.0, 2);
  } else if (g == 3 || g == 4) {
    add_formwork_item(f, sea, 1, k.length, low, 0.0, 1);
    add_formwork_item(f, land, 1, k.length, h, 0.0, 1);
  } else {
    add_formwork_item(f, sea, 1, k.length, h, 0.0, 1);
    add_formwork_item(f, land, 1, k.length, low, 0.0, 1);
  }
}

double inner_length(const CaissonPart& k) {
  return k.length - 2 * k.side_wall_along - (k.cells_along - 1) * k.partition_along -
         2 * k.cells_along * k.haunch_width;
}
double inner_width(const CaissonPart& k) {
  return k.width - 2 * k.side_wall_across - (k.cells_across - 1) * k.partition_across -
         2 * k.cells_across * k.haunch_width;
}

// The head band's corner haunches of every cell corner, merged by kind and sizes.
FormworkList band_corner_items(const CaissonPart& k) {
  // Each corner of each cell is visited, and equal pieces are merged into a few counted items. For
  // a single cell with P above zero, the four corners become one A item with count 4 and one B
  // item with count 8.
  FormworkList m;
  const double P = k.band_side_width, Q = k.band_partition_width, th = k.band_haunch;
  for (int i = 0; i < k.cells_across; ++i)
    for (int j = 0; j < k.cells_along; ++j)
      for (int corner = 0; corner < 4; ++corner) {
        const bool first_across = corner < 2, first_along = corner % 2 == 0;
        // A corner beside the caisson's outer wall takes the side width P, and one beside a
        // partition takes Q. The two directions are judged separately.
        const double w1 = (first_across ? i == 0 : i == k.cells_across - 1) ? P : Q;
        const double w2 = (first_along ? j == 0 : j == k.cells_along - 1) ? P : Q;
        // With no band width on either side the face stays upright and the plain 45 degree strip
        // is enough. Otherwise it leans and needs the slanted kind 6.
        if (w1 + w2 < kTiny)
          merge_formwork_item(m, "鉢巻部 隅角部ハンチA", 2, k.haunch_height, th, 0.0, 1);
        else
          merge_formwork_item(m, "鉢巻部 隅角部ハンチA", 6, k.haunch_height, th, w1 + w2, 1);
        // The two B triangles are mirror images: each has one width as its base and leans by the
        // other. If the base is zero the item has no area, and the writers skip it.
        if (w2 < kTiny)
          merge_formwork_item(m, "鉢巻部 隅角部ハンチB", 4, w1, th, 0.0, 1);
        else
          merge_formwork_item(m, "鉢巻部 隅角部ハンチB", 7, w1, th, w2, 1);
        if (w1 < kTiny)
          merge_formwork_item(m, "鉢巻部 隅角部ハンチB", 4, w2, th, 0.0, 1);
        else
          merge_formwork_item(m, "鉢巻部 隅角部ハンチB", 7, w2, th, w1, 1);
      }
  return m;
}

// Lists the formwork of the slice from z0 to z1. Flags set first tell whether the footing, the
// bottom slab and the head band belong to this slice, and the lengths and heights below depend on
// them.
FormworkList lift_formwork(const CaissonPart& k, double z0, double z1) {
  FormworkList f;
  const double hs = z1 - z0, c = k.haunch_width;
  const int nT = k.cells_across, nL = k.cells_along;
  const double foot_top = k.footing_height + k.footing_haunch;
  // The footing goes to the lift that holds its top. With the top at 1.0 and lifts of 0 to 3 and 3
  // to 6, the first lift takes the footing and the second is treated as kind 5, with none.
  const int g = (z1 > foot_top && foot_top > z0) ? k.footing_kind : 5;
  const double zb = k.height - k.band_depth - k.band_height;
  // zb is the underside of the band. 2 means that the lift starts above it, 1 that the lift takes
  // in both the underside and the haunch below it, and 0 that no band items are listed.
  const int t = z0 > zb ? 2 : (z1 > zb && zb - k.band_haunch > z0) ? 1 : 0;
  const int j = (z1 > k.bottom_slab + c && k.bottom_slab > z0) ? 1 : 0;
  const bool lowered = k.band_partition_lowered == 1;
  const double Lc = inner_length(k), Wc = inner_width(k);
  // The upright inner face, less whatever other items cover. A 10 m lift with a slab of 0.6 and a
  // haunch of 0.2 leaves 9.2; a band of 1.0 with a haunch of 0.3 brings that down to 7.9.
  double hi = hs;
  if (j == 1) hi -= k.bottom_slab + c;
  if (t == 1) hi -= k.band_height + k.band_haunch;
  if (t == 1 && lowered) hi -= k.band_depth;

  side_walls_along(f, k, g, hs, "側壁  縦断側(港外側)", "側壁  縦断側(港内側)");
  add_formwork_item(f, "側壁  横断側", 1, k.width, hs, 0.0, 2);
  add_formwork_item(f, "内側  縦断側", 1, Lc, hi, 0.0, 2 * nT);
  add_formwork_item(f, "内側  横断側", 1, Wc, hi, 0.0, 2 * nL);
  add_formwork_item(f, "垂直ハンチ", 2, c, hi, 0.0, 4 * nT * nL);
  // The stretch above a lowered band was taken out of hi, so it is put back here. It is counted
  // once round the caisson, 2, 2 and 4, and not cell by cell.
  if (t == 1 && lowered) {
    add_formwork_item(f, "内側  縦断側 (鉢巻上)", 1, Lc, k.band_depth, 0.0, 2);
    add_formwork_item(f, "内側  横断側 (鉢巻上)", 1, Wc, k.band_depth, 0.0, 2);
    add_formwork_item(f, "垂直ハンチ   (鉢巻上)", 2, c, k.band_depth, 0.0, 4);
  }
  if (j == 1) {
    add_formwork_item(f, "水平ハンチ縦断側", 2, c, Lc, 0.0, 2 * nT);
    add_formwork_item(f, "水平ハンチ横断側", 2, c, Wc, 0.0, 2 * nL);
    add_formwork_item(f, "隅角部ハンチ", 3, c, c, 0.0, 4 * nT * nL);
  }
  if (g != 5) footing_items(f, k, k.footing_kind);
  if (k.band_sw == 1 && t > 0) {
    const double P = k.band_side_width, Q = k.band_partition_width, th = k.band_haunch;
    // The band narrows the cells by P at both ends and by Q on both faces of each partition. With
    // three cells along, that takes 2P + 4Q off the length.
    const double Lb = Lc - 2 * P - 2 * (nL - 1) * Q, Wb = Wc - 2 * P - 2 * (nT - 1) * Q;
    // Counted from the underside of the band, or over the whole lift when the lift starts above
    // it.
    const double hh = z1 - (t == 1 ? zb : z0);
    add_formwork_item(f, "鉢巻部 内側 法平", 1, Lb, hh, 0.0, 2 * nT);
    add_formwork_item(f, "鉢巻部 内側 法直", 1, Wb, hh, 0.0, 2 * nL);
    add_formwork_item(f, "鉢巻部 垂直ハンチ", 2, c, hh, 0.0, 4 * nT * nL);
    if (t == 1) {
      // A band width of zero leaves an upright strip, so kind 1 is used and the printed formula
      // shows no needless root.
      auto sloped = [&](const char* name, double a, double w, int count) {
        if (std::fabs(w) < kTiny)
          add_formwork_item(f, name, 1, a, th, 0.0, count);
        else
          add_formwork_item(f, name, 5, a, th, w, count);
      };
      sloped("鉢巻部 水平ハンチ 法平", Lb, P, 2);
      // These are the partition faces. With a single row of cells the count is 0, so the item has
      // no area and is not printed.
      sloped("鉢巻部 水平ハンチ 法平", Lb, Q, 2 * nT - 2);
      sloped("鉢巻部 水平ハンチ 法直", Wb, P, 2);
      sloped("鉢巻部 水平ハンチ 法直", Wb, Q, 2 * nL - 2);
      for (const FormworkItem& it : band_corner_items(k)) f.push_back(it);
    }
  }
  return f;
}

// Adds areas already rounded to three decimals, so the total agrees with the rows printed above
// it.
double sum_areas(const FormworkList& f) {
  double s = 0.0;
  for (const FormworkItem& it : f) s += it.area;
  return s;
}

}  // namespace

// Computes a caisson's concrete and formwork lift by lift from the bottom up, with nothing printed
// yet. ktwaku_caisson writes both of its sections from this one result.
CaissonQuantities caisson_quantities(int slot) {
  const CaissonPart& k = eng.block[slot].caisson;
  CaissonQuantities q;
  std::vector<double> heights;
  // Separate lifts are used only when there is more than one, and at most eight are read.
  // Otherwise the full height counts as a single lift.
  if (k.pitch_count > 1)
    heights.assign(k.pitch.begin(), k.pitch.begin() + std::min(k.pitch_count, 8));
  else
    heights.push_back(k.height);
  double z0 = 0.0;
  for (double hs : heights) {
    CaissonLift lift;
    lift.bottom = z0;
    lift.top = z0 + hs;
    lift.height = hs;
    // Static, so it is shared between calls and still holds the previous lift. The reset on the
    // next line must stay, and the function cannot run twice at the same time.
    static CaissonMemberList list;
    list = CaissonMemberList{};
    CellCentres centres;
    // The top is passed before the bottom, the reverse of the order in lift_formwork.
    list_caisson_members(slot, list, lift.top, lift.bottom, centres);
    for (int i = 0; i < list.count; ++i) {
      ConcreteMember m{list.name[i], list.note[i], list.width[i], list.height[i], list.length[i],
                       list.divisor[i], list.multiplier[i], 0.0};
      // A divisor of 0 is taken as 1, so a member left without one keeps its full volume.
      const int d = m.divisor == 0 ? 1 : m.divisor;
      m.volume = round3(m.d1 * m.d2 * m.d3 / d * m.count);
      // Members that round to nothing are dropped. The test is on the absolute value, so a
      // negative volume stays and reduces the sum.
      if (std::fabs(m.volume) < kTiny) continue;
      lift.volume += m.volume;
      lift.members.push_back(m);
    }
    lift.forms = lift_formwork(k, lift.bottom, lift.top);
    // Checked on the finished list, and going over the limit ends the whole run with a message
    // instead of cutting the list short.
    if (int(lift.forms.size()) > kFormworkItems)
      stop_quantities(slot, "型枠の項目数が上限 (40) を超えます。");
    lift.form_area = sum_areas(lift.forms);
    q.lifts.push_back(std::move(lift));
    z0 += hs;
  }
  const int g = k.footing_kind;
  // The base is widened by each footing. A width of 10 with footings of 1.5 gives 13 for two, 11.5
  // for one and 10 for none.
  q.bottom_a = k.width + (footing_both(g) ? 2 * k.footing_width
                          : (g == 3 || g == 4 || g == 6 || g == 7) ? k.footing_width
                                                                   : 0.0);
  q.bottom_b = k.length;
  q.bottom_area = q.bottom_a * q.bottom_b;
  return q;
}

// Here the inner faces run the full height, since no slab, band or lift is taken into account. The
// side walls and footing come from the same helpers as the caisson's.
FormworkList cellular_formwork(const CaissonPart& k) {
  FormworkList f;
  const double H = k.height, c = k.haunch_width;
  const int nT = k.cells_across, nL = k.cells_along;
  side_walls_along(f, k, k.footing_kind, H, "側壁  縦断側(海側)", "側壁  縦断側(陸側)");
  add_formwork_item(f, "側壁  横断側", 1, k.width, H, 0.0, 2);
  add_formwork_item(f, "内側  縦断側", 1, inner_length(k), H, 0.0, 2 * nT);
  add_formwork_item(f, "内側  横断側", 1, inner_width(k), H, 0.0, 2 * nL);
  add_formwork_item(f, "垂直ハンチ", 2, c, H, 0.0, 4 * nT * nL);
  if (k.footing_kind != 5) footing_items(f, k, k.footing_kind);
  return f;
}

// ---- L-shaped block ---------------------------------------------------------------------

std::vector<LBlockFormwork> lblock_formwork(const LBlockPart& l) {
  // The first entry has to be the bottom area: ktwaku_lblock reads items[0] as the bottom formwork
  // and starts the ordinary rows at 1.
  std::vector<LBlockFormwork> out;
  const double D = l.total_depth, H = l.total_height, W = l.total_width, tf = l.front_wall,
               tb = l.bottom_slab, tc = l.rib_thickness, a = l.rib_top_length,
               hk = l.rib_back_height, c = l.haunch_width, lf = l.footing_length,
               hf = l.footing_height, fc = l.footing_haunch;
  const int n = l.counterforts, shape = l.lshape;
  // u and v are the horizontal run and the height of the rib's sloping back edge.
  const double Dt = D + lf, u = Dt - lf - tf - a, v = H - tb - hk;
  // True when the haunch is taller than the upright part of the rib's back, so the sloping edge
  // cuts into the haunch.
  const bool slope = c - hk > 0.00001;
  // How far the slope has run in by the top of the haunch, by similar triangles. With u = 3, v =
  // 6, c = 0.5 and hk = 0.2 it is 3/6 × 0.3 = 0.15. A v near zero gives 0, which avoids the
  // division.
  const double w = slope && std::fabs(v) >= kTiny ? u / v * (c - hk) : 0.0;
  // The formula text and the area are passed separately, and nothing checks one against the other,
  // so edit them together.
  auto item = [&](const char* name, const std::string& formula, double area) {
    out.push_back({name, formula, round3(area)});
  };
  const std::string times_n = n >= 2 ? CFormat("×%d", n) : std::string();

  out.push_back({"底 面 積", formula_format("%1.3f×%1.3f", Dt, W), Dt * W});
  item("底版(側面)", formula_format("%1.3f×%1.3f×2", Dt - lf, tb), (Dt - lf) * tb * 2);
  item("底版(背面)", formula_format("%1.3f×%1.3f", W, tb), W * tb);
  if (shape <= 2) {
    item("フーチング(側面)", formula_format("%1.3f×%1.3f×2", lf, hf), lf * hf * 2);
    item("フーチング(前面)", formula_format("%1.3f×%1.3f", hf, W), hf * W);
    // In shape 2 the haunch spans the whole footing length, which leaves no separate sloping front
    // face. Shape 1 has one and lists it below.
    const double x = shape == 2 ? lf : fc;
    item("フーチングハンチ(側面)", formula_format("1/2×%1.3f×%1.3f×2", x, fc), x * 0.5 * fc * 2);
    if (shape == 1)
      item("フーチングハンチ(前面)", formula_format("√2×%1.3f×%1.3f", fc, W), kSqrt2 * fc * W);
  }
  item("前壁(前面)", formula_format("%1.3f×%1.3f", H - hf - fc, W), (H - hf - fc) * W);
  // The width left between the ribs after each takes its thickness and a haunch on both sides. A
  // width of 10 with c = 0.2, tc = 0.4 and two ribs leaves 8.4. The lengthwise haunch uses the
  // same width.
  const double back = W - (2 * c + tc) * n;
  item("前壁(背面)", formula_format("%1.3f×%1.3f", back, H - tb - c), back * (H - tb - c));
  item("前壁(側面)", formula_format("%1.3f×%1.3f×2", tf, H - tb), (H - tb) * tf * 2);
  // The rib's side is split into an upright strip, a triangle and a level strip, and each counts
  // only what lies outside the haunches. A strip fully covered by the haunch is left out.
  if (a > c)
    item("扶壁(側面:縦)", formula_format("%1.3f×%1.3f×%d", a - c, H - tb - c, 2 * n),
         (a - c) * (H - tb - c) * 2 * n);
  // The triangle starts at the higher of the rib's back and the haunch. When the haunch is higher,
  // the base is shortened by w to match.
  const double e = hk - c >= kTiny ? hk : c;
  const double tri = Dt - lf - tf - a - w;
  item("扶壁(側面:三角)", formula_format("1/2×%1.3f×%1.3f×%d", tri, H - tb - e, 2 * n),
       0.5 * tri * (H - tb - e) * 2 * n);
  if (hk > c)
    item("扶壁(側面:横)", formula_format("%1.3f×%1.3f×%d", Dt - lf - tf - a, hk - c, 2 * n),
         (Dt - lf - tf - a) * (hk - c) * 2 * n);
  if (hk > 0.00001)
    item("扶壁(背面)", formula_format("%1.3f×%1.3f", tc, hk) + times_n, tc * hk * n);
  // The slanted back face is the length of the slope times the rib thickness. A run of 3 and a
  // height of 4 give 5, and two ribs of 0.4 then make 4.000.
  item("扶壁(背面:傾斜)",
       formula_format("√(%1.3f$U2$Z + %1.3f$U2$Z)×%1.3f", u, H - tb - hk, tc) + times_n,
       std::sqrt(u * u + (H - tb - hk) * (H - tb - hk)) * tc * n);
  // When the slope cuts the haunch, its face is a trapezium with e1 at the bottom and e1 - w at
  // the top, so the mean of the two lengths is used.
  const double e1 = Dt - lf - tf - c;
  if (slope)
    item("水平ハンチ:横断(側面)",
         formula_format("√2×%1.3f×(%1.3f+%1.3f)×1/2×%d", c, e1, e1 - w, 2 * n),
         kSqrt2 * c * (e1 + (e1 - w)) * 0.5 * 2 * n);
  else
    item("水平ハンチ:横断(側面)", formula_format("√2×%1.3f×%1.3f×%d", c, e1, 2 * n),
         kSqrt2 * c * e1 * 2 * n);
  // The haunch's edge on the back face follows the slope when it is cut, so its length grows from
  // c to √(c² + w²).
  const double r = slope ? std::sqrt(c * c + w * w) : c;
  item("水平ハンチ:横断(背面)", formula_format("1/2×%1.3f×%1.3f×%d", c, r, 2 * n),
       c * 0.5 * r * 2 * n);
  item("水平ハンチ:縦断(側面)", formula_format("1/2×%1.3f×%1.3f×2", c, c), c * c * 0.5 * 2);
  item("水平ハンチ:縦断(背面)", formula_format("√2×%1.3f×%1.3f", c, back), kSqrt2 * c * back);
  item("垂直ハンチ", formula_format("√2×%1.3f×%1.3f×%d", c, H - tb - c, 2 * n),
       kSqrt2 * c * (H - tb - c) * 2 * n);
  item("隅角部ハンチ", formula_format("1/2×√3×%1.3f×%1.3f×%d", c, c, 2 * n),
       c * c * (kSqrt3 / 2) * 2 * n);
  return out;
}

// ---- Writers ----------------------------------------------------------------------------

namespace {

std::string member_formula(const ConcreteMember& m) {
  return formula_format("%6.3f×%6.3f×%6.3f%s%s", m.d1, m.d2, m.d3, divisor_text(m.divisor).c_str(),
                        count_text(m.count).c_str());
}

// Takes its argument by value because trim_blanks changes the strings in place; the caller's
// member keeps its blanks.
std::string member_names(ConcreteMember m) {
  trim_blanks(m.name);
  trim_blanks(m.note);
  return m.name + " " + m.note;
}

void block_head(const std::string& name, PageWriter& page) {
  page.Template(0, "2行.PFM");
  page.Field(0, "〔" + name + "〕");
}

// The caisson's per-lift sections (concrete or formwork) on the page and in the CSV.
template <class RowsPage, class RowsCsv, class Total>
void lift_sections(const CaissonQuantities& q, PageWriter& page, plat::TextWriter& csv,
                   const char* unit_page, const char* head_csv, const char* sum_csv,
                   RowsPage rows_page, RowsCsv rows_csv, Total total) {
  // A block with a single lift gets neither the section titles nor the closing summary over the
  // lifts.
  const bool many = q.lifts.size() > 1;
  for (size_t s = 0; s < q.lifts.size(); ++s) {
    const CaissonLift& lift = q.lifts[s];
    if (many) {
      page.Template(0, "2行.PFM");
      page.Field(1, CFormat("   %d断面 (h =%6.3fm)", int(s) + 1, lift.height));
      csv.WriteLine(CFormat(",%d断面 (h =%6.3fm)", int(s) + 1, lift.height));
    } else {
      page.Template(0, "1行.PFM");
    }
    page.Template(0, "VQZ_WK00.PFM");
    page.Field(3, unit_page);
    page.TableHead("VQZ_WK00.PFM");
    // A field line belongs to the template named just before it, so the unit has to be given again
    // after TableHead.
    page.Field(3, unit_page);
    rows_page(lift);
    page.Template(0, "VQZ_WK02.PFM");
    page.Field(3, CFormat("%1.3f", total(lift)));
    page.TableEnd();
    csv.WriteLine(head_csv);
    rows_csv(lift);
    csv.WriteLine(CFormat(",計,,%1.3f", total(lift)));
  }
  if (!many) {
    csv.WriteLine("");
    return;
  }
  double sum_h = 0.0, sum = 0.0;
  page.Template(0, "1行.PFM");
  page.Template(0, "VQZ_WK03.PFM");
  page.Field(3, unit_page);
  csv.WriteLine("");
  csv.WriteLine(sum_csv);
  // The summary calls total again for each lift, so the callback must give the same value each
  // time it is asked.
  for (size_t s = 0; s < q.lifts.size(); ++s) {
    const CaissonLift& lift = q.lifts[s];
    page.Template(0, "VQZ_WK04.PFM");
    page.Field(1, CFormat("%d断面", int(s) + 1));
    page.Field(2, CFormat("%1.3f", lift.height));
    page.Field(3, CFormat("%1.3f", total(lift)));
    csv.WriteLine(CFormat(",%d断面,%1.3f,%1.3f", int(s) + 1, lift.height, total(lift)));
    sum_h += lift.height;
    sum += total(lift);
  }
  page.Template(0, "VQZ_WK05.PFM");
  page.Field(2, CFormat("%1.3f", sum_h));
  page.Field(3, CFormat("%1.3f", sum));
  csv.WriteLine(CFormat(",計,%1.3f,%1.3f", sum_h, sum));
  csv.WriteLine("");
}

void member_row(const ConcreteMember& m, PageWriter& page) {
  page.Template(0, "VQZ_WK01.PFM");
  page.Field(1, member_names(m));
  page.Field(2, member_formula(m));
  page.Field(3, CFormat("%1.3f", m.volume));
}

// Formwork rows of a cellular or L-shaped block: name, page formula, CSV formula, area.
struct FormRow {
  // The page formula already starts with its field number and is written with Line, not Field. The
  // CSV formula must come without a leading comma, since form_section adds the separators.
  std::string name, page_formula, csv_formula;
  double area;
};

void form_section(const std::vector<FormRow>& rows, PageWriter& page, plat::TextWriter& csv) {
  page.Template(0, "1行.PFM");
  page.Field(0, "  [型  枠]");
  page.Template(0, "VQZ_WK00.PFM");
  page.Field(3, " 数量 (m$U2$Z)");
  csv.WriteLine(",, [型  枠]");
  csv.WriteLine(",,名称,計算式,数量 (m2)");
  double total = 0.0;
  for (const FormRow& r : rows) {
    page.Template(0, "VQZ_WK01.PFM");
    page.Field(1, r.name);
    page.Line(r.page_formula);
    page.Field(3, CFormat("%1.3f", r.area));
    csv.WriteLine(CFormat(",,%s,%s,%1.3f", r.name.c_str(), r.csv_formula.c_str(), r.area));
    total += r.area;
  }
  page.Template(0, "VQZ_WK02.PFM");
  page.Field(3, CFormat("%1.3f", total));
  page.Template(0, "2行.PFM");
  csv.WriteLine(CFormat(",,合計,,%1.3f", total));
}

// The bottom formwork on the page: one closed row.
void bottom_section(PageWriter& page, const std::string& name, const std::string& formula,
                    double area) {
  page.Template(0, "2行.PFM");
  page.Field(1, "  [底面型枠]");
  page.Template(0, "VQZ_WK00.PFM");
  page.Field(3, " 数量 (m$U2$Z)");
  page.TemplateLast(0, "VQZ_WK01.PFM");
  page.Field(1, name);
  page.Field(2, formula);
  page.Field(3, CFormat("%1.3f", area));
  page.Template(0, "2行.PFM");
}

}  // namespace

// The same lift routine runs twice, for concrete and for formwork, with callbacks for the rows and
// the total. Page and CSV are written side by side, so a new row normally needs both callbacks.
int ktwaku_caisson(const EngineBlock& block, int slot, PageWriter& page, plat::TextWriter& csv) {
  const CaissonQuantities q = caisson_quantities(slot);
  block_head(block.caisson.name, page);
  csv.WriteLine("〔" + block.caisson.name + "〕");

  page.Template(0, "1行.PFM");
  page.Field(0, "  [コンクリート体積]");
  csv.WriteLine(",[コンクリート体積]");
  lift_sections(
      q, page, csv, " 体積 (m$U3$Z)", ",名称,算定式,体積(m3)", ",段,高さ,体積(m3)",
      [&](const CaissonLift& l) {
        for (const ConcreteMember& m : l.members) member_row(m, page);
      },
      [&](const CaissonLift& l) {
        for (const ConcreteMember& m : l.members)
          csv.WriteLine(CFormat(",%s,%s,%1.3f", member_names(m).c_str(), member_formula(m).c_str(),
                                m.volume));
      },
      [](const CaissonLift& l) { return l.volume; });

  page.Template(1, "1行.PFM");
  page.Field(0, "  [型枠面積]");
  csv.WriteLine(",[型枠面積]");
  lift_sections(
      q, page, csv, " 面積 (m$U2$Z)", ",名称,算定式,面積(m2)", ",段,高さ,面積(m2)",
      [&](const CaissonLift& l) {
        for (const FormworkItem& it : l.forms) {
          // Items without area are skipped, and the CSV callback has the same limit. The two must
          // agree, or the page and the table would list different rows.
          if (std::fabs(it.area) < kTiny) continue;
          page.Template(0, "VQZ_WK01.PFM");
          page.Field(1, it.name);
          page.Line(formwork_formula(it, false));
          page.Field(3, CFormat("%1.3f", it.area));
        }
      },
      [&](const CaissonLift& l) {
        for (const FormworkItem& it : l.forms)
          if (std::fabs(it.area) >= kTiny)
            csv.WriteLine(CFormat(",%s%s,%1.3f", it.name.c_str(), formwork_formula(it, true).c_str(),
                                  it.area));
      },
      [](const CaissonLift& l) { return l.form_area; });

  bottom_section(page, "底面積", formula_format("%6.3f×%6.3f", q.bottom_a, q.bottom_b),
                 q.bottom_area);
  csv.WriteLine(",[底面型枠]");
  csv.WriteLine(",名称,算定式,面積(m2)");
  csv.WriteLine(formula_format(",底面積,%6.3f×%6.3f,%1.3f", q.bottom_a, q.bottom_b, q.bottom_area));
  csv.WriteLine("");
  return 0;
}

int concrete_from_pieces(int slot, PageWriter& page, plat::TextWriter& csv) {
  // One set for all tides is read from index 0. Otherwise the first tide in use is taken, and if
  // none is marked the search ends on the last one.
  int tide = 0;
  if (one_set_for_all_tides != 1)
    while (tide < kTides - 1 && tide_any[tide] != 1) ++tide;
  const PieceSet& set = wall_sets[tide];
  const WallPiece* piece = nullptr;
  // There is no break, so the last matching piece of the block is the one used. Fill pieces are
  // passed over.
  for (int i = 0; i < set.count && i < kSetPieces; ++i)
    if (set.pieces[i].block == slot && set.pieces[i].is_fill == 0) piece = &set.pieces[i];
  // Nothing has been written yet at this point. The callers ignore the result and go on to the
  // formwork.
  if (piece == nullptr) return 1;
  page.Template(0, "1行.PFM");
  page.Field(0, "  [コンクリート]");
  page.Template(0, "VQZ_WK00.PFM");
  page.Field(3, " V (m$U3$Z)");
  csv.WriteLine(",, [コンクリート]");
  csv.WriteLine(",,名称,計算式,V (m3)");
  for (int i = 0; i < piece->count && i < kPieceElements; ++i) {
    const WallElement& e = piece->element[i];
    // The volume is taken over as stored and not worked out again from the three sizes shown
    // beside it.
    const ConcreteMember m{e.name, e.note, e.base, e.height, e.extent, e.divisor, e.multiplier,
                           e.volume};
    member_row(m, page);
    csv.WriteLine(CFormat(",,%s,%s,%1.3f", member_names(m).c_str(), member_formula(m).c_str(),
                          m.volume));
  }
  page.Template(0, "VQZ_WK02.PFM");
  page.Field(3, CFormat("%1.3f", piece->sum_volume));
  page.Template(0, "2行.PFM");
  csv.WriteLine(CFormat(",,合計,,%1.3f", piece->sum_volume));
  csv.WriteLine("");
  return 0;
}

int ktwaku_cellular(const EngineBlock& block, int slot, PageWriter& page, plat::TextWriter& csv) {
  block_head(block.caisson.name, page);
  csv.WriteLine(",〔" + block.caisson.name + "〕");
  concrete_from_pieces(slot, page, csv);
  std::vector<FormRow> rows;
  // The formula's leading comma is cut off with substr(1), so the CSV lead in formwork_formula has
  // to stay one character long.
  for (const FormworkItem& it : cellular_formwork(block.caisson))
    rows.push_back({it.name, formwork_formula(it, false), formwork_formula(it, true).substr(1),
                    it.area});
  form_section(rows, page, csv);
  csv.WriteLine("");
  csv.WriteLine("");
  return 0;
}

int ktwaku_lblock(const LBlockPart& block, int slot, PageWriter& page, plat::TextWriter& csv) {
  block_head(block.name, page);
  csv.WriteLine(",〔" + block.name + "〕");
  concrete_from_pieces(slot, page, csv);
  if (block.lshape == 3) {
    // The inclined front wall's record holds other lengths in the places the vertical
    // wall's formwork reads: its formwork is not computed.
    page.Template(0, "1行.PFM");
    page.Field(0, "  [型  枠]");
    page.Template(0, "1行.PFM");
    page.Field(0, std::string("  ") + kInclinedFrontNote);
    page.Template(0, "2行.PFM");
    csv.WriteLine(",, [型  枠]");
    csv.WriteLine(std::string(",,") + kInclinedFrontNote);
    csv.WriteLine("");
    csv.WriteLine("");
    return 0;
  }
  const std::vector<LBlockFormwork> items = lblock_formwork(block);
  std::vector<FormRow> rows;
  // Starts at 1 because entry 0, the bottom area, has its own section below and must stay out of
  // the formwork total.
  for (size_t i = 1; i < items.size(); ++i)
    rows.push_back({items[i].name, "02  " + items[i].formula,
                    items[i].formula, items[i].area});
  form_section(rows, page, csv);
  const LBlockFormwork& bottom = items[0];
  bottom_section(page, bottom.name, bottom.formula, bottom.area);
  csv.WriteLine("");
  csv.WriteLine(",, [底面型枠]");
  csv.WriteLine(",,名称,計算式,数量 (m2)");
  csv.WriteLine(CFormat(",,%s,%s,%1.3f", bottom.name.c_str(), bottom.formula.c_str(), bottom.area));
  csv.WriteLine("");
  csv.WriteLine("");
  return 0;
}

// Returns 0 without creating a file when no block of a listed type is related, and 1 when the page
// or the table cannot be opened.
int ktwaku_pdt() {
  bool any = false;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const int type = eng.block[slot].type;
    if ((type == 2 || type == 3 || type == 5) && block_related(slot)) any = true;
  }
  if (!any) return 0;
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[23], "KTWAKU", ".PDT"),
                        "型枠の算定"))
    return 1;
  plat::TextWriter csv;
  if (!open_report_table(csv, kQuantityCsv)) return 1;
  page.Line("型枠の算定");
  write_pdt_header(page);
  page.Heading(0, "型枠の算定");
  page.Template(1, "1行.PFM");
  // The outer loop goes by label and the inner one finds the slot that carries it, so blocks
  // appear in label order: slot 5 with label 0 comes before slot 0 with label 1.
  for (int number = 0; number < kBlockSlots; ++number)
    for (int slot = 0; slot < kBlockSlots; ++slot) {
      const EngineBlock& b = eng.block[slot];
      if (!b.used() || eng.block_label[slot] != number) continue;
      if (b.type == 2) ktwaku_caisson(b, slot, page, csv);
      if (b.type == 3) ktwaku_cellular(b, slot, page, csv);
      if (b.type == 5) ktwaku_lblock(b.lblock, slot, page, csv);
    }
  page.End();
  page.Close();
  csv.Commit();
  return 0;
}

void add_quantity_reports(EnginePhases& phases) {
  // Registered under its name in the phase table. The integer that the table passes in is not
  // used.
  phases.reports["ktwaku_pdt"] = [](int) { return ktwaku_pdt(); };
}

}  // namespace engine
