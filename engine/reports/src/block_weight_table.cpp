// Block weight tables: one table per weighed piece, its layout chosen by the piece's
// weight mode, length and element count.
#include <cmath>
#include <cstdlib>
#include <string>

#include "body_report_text.h"
#include "engine_reports/body_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

// Prints one weight table for each piece of a set, passing over pieces whose total weight is below
// 0.0001 in size. The layout follows from the piece's mode, then from its element count and
// with_length. The loop asks the page to keep shorter tables together, writes a spacer that
// carries the piece's heading, and hands over to a Table built for that piece. Table's methods
// place a template and then fill its numbered fields, so a template has to come before its values.
// Nothing is summed here: weights, centroids and moments are read ready from the piece.
const char* gamma_label(int variant) { return variant == 0 ? " γ   " : "γ-γ'"; }

// The dimension product's prefix and suffix by the divisor.
const char* prefix(int divisor) {
  // A negative divisor such as -2 gets the five blanks here, while suffix drops the sign and gives
  // ×1/2. A caller that wants the fraction in front regardless of sign passes the absolute value,
  // as footing does.
  return divisor == 2 ? "1/2×" : divisor == 3 ? "1/3×" : "     ";
}
const char* suffix(int divisor) {
  const int d = std::abs(divisor);
  return d == 2 ? "×1/2" : d == 3 ? "×1/3" : "     ";
}

// Built afresh for each piece, because it holds references to the page and the piece and must not
// outlive them.
struct Table {
  PageWriter& page;
  const WallPiece& p;
  int variant;

  const char* pick(const char* v0, const char* v1) const { return variant == 0 ? v0 : v1; }
  void f(int nn, const std::string& text) { page.Field(nn, text); }

  // Rows 03 to 07 of the area layouts.
  void area_values(const WallElement& e) {
    f(3, CFormat("%9.3f", e.weight));
    f(4, CFormat("%8.3f", e.x));
    f(5, CFormat("%8.3f", e.y));
    f(6, CFormat("%10.3f", e.moment_x));
    f(7, CFormat("%10.3f", e.moment_y));
  }
  // The totals go into the same fields 3 to 7 as an element's values, so xg and yg stand in the
  // columns of x and y.
  void area_totals() {
    f(3, CFormat("%9.3f", p.sum_weight));
    f(4, CFormat("%8.3f", p.xg));
    f(5, CFormat("%8.3f", p.yg));
    f(6, CFormat("%10.3f", p.sum_moment_x));
    f(7, CFormat("%10.3f", p.sum_moment_y));
  }
  // The product's label and one element's product (base × height [× extent] × γ).
  std::string product_label(bool with_length) const {
    return CFormat(with_length ? "      底辺 × 高さ × 延長 ×%s" : "      底辺 × 高さ ×%s", gamma_label(variant));
  }
  // Gives only the text of the factors: divisor 2, base 1.5, height 2 and γ 22.6 without extent
  // become "1/2× 1.500× 2.000×22.600". The weight printed beside it comes from e.weight, not from
  // this product.
  static std::string product(const WallElement& e, bool with_length) {
    if (with_length)
      return formula_format("%s%6.3f×%6.3f×%6.3f×%6.3f", prefix(e.divisor), e.base, e.height,
                            e.extent, e.gamma);
    return formula_format("%s%6.3f×%6.3f×%6.3f", prefix(e.divisor), e.base, e.height, e.gamma);
  }
  std::string per_metre_label(const char* blanks) const {
    return CFormat("1m当り重量 W(kN/m)%s(L=%6.3fm)", blanks, p.length);
  }

  // Layouts A (with_length 0) and C (with_length 1): two or more elements.
  void area_table(bool with_length) {
    const char* head = with_length ? pick("VQZ_BK22.PFM", "VQZ_BK26.PFM")
                                   : pick("VQZ_BK00.PFM", "VQZ_BK11.PFM");
    const std::string label = product_label(with_length);
    page.Template(0, head);
    f(1, label);
    page.TableHead(head);
    f(1, label);
    const char* row = with_length ? pick("VQZ_BK23.PFM", "VQZ_BK27.PFM")
                                  : pick("VQZ_BK01.PFM", "VQZ_BK12.PFM");
    for (int i = 0; i < p.count; ++i) {
      const WallElement& e = p.element[i];
      page.Template(0, row);
      f(1, CFormat("%d", i + 1));
      f(2, product(e, with_length));
      area_values(e);
    }
    page.Template(0, with_length ? pick("VQZ_BK24.PFM", "VQZ_BK28.PFM")
                                 : pick("VQZ_BK02.PFM", "VQZ_BK13.PFM"));
    area_totals();
    if (with_length) {
      page.Template(0, pick("VQZ_BK25.PFM", "VQZ_BK29.PFM"));
      f(1, per_metre_label("  "));
      f(3, CFormat("%9.3f", p.weight_per_m));
    }
    page.TableEnd();
  }

  // Layouts B and D: one element.
  void single_area(bool with_length) {
    const WallElement& e = p.element[0];
    page.Template(0, with_length ? pick("VQZ_BK30.PFM", "VQZ_BK31.PFM")
                                 : pick("VQZ_BK03.PFM", "VQZ_BK14.PFM"));
    f(0, product_label(with_length));
    f(1, "1");
    f(2, product(e, with_length));
    f(3, CFormat("%9.3f", e.weight));
    f(4, CFormat("%8.3f", e.x));
    f(5, CFormat("%8.3f", e.y));
    if (with_length) {
      f(11, per_metre_label("  "));
      f(13, CFormat("%9.3f", p.weight_per_m));
    }
  }

  // Layout E: the members of a caisson with a head band.
  void caisson_members() {
    page.Template(0, "VQZ_BK51.PFM");
    page.TableHead("VQZ_BK51.PFM");
    for (int i = 0; i < p.count; ++i) {
      const WallElement& e = p.element[i];
      // A row is a repeat when name and note both equal those of the element directly before it.
      // With equal notes, names A, A, B print the name on rows one and three, while A, B, A prints
      // it on all three, so like members must be adjacent.
      const bool same = i > 0 && std::string(e.name) == p.element[i - 1].name &&
                        std::string(e.note) == p.element[i - 1].note;
      if (same) {
        page.Template(0, "VQZ_BK53.PFM");
      } else {
        page.Template(0, "VQZ_BK52.PFM");
        f(1, CFormat("%-12s", e.name));
        f(2, CFormat("%-12s", e.note));
      }
      f(3, formula_format("%6.3f×%6.3f×%6.3f%s", e.base, e.extent, e.height, suffix(e.divisor)));
      f(4, CFormat("%3d", e.multiplier));
      f(5, CFormat("%9.3f", e.volume));
      f(6, CFormat("%10.3f", e.weight));
      f(7, CFormat("%7.3f", e.x));
      f(8, CFormat("%11.3f", e.moment_x));
      f(9, CFormat("%7.3f", e.y));
      f(10, CFormat("%11.3f", e.moment_y));
    }
    page.Template(0, "VQZ_BK54.PFM");
    f(1, CFormat("%9.3f", p.sum_volume));
    f(2, CFormat("%10.3f", p.sum_weight));
    f(3, CFormat("%7.3f", p.xg));
    f(4, CFormat("%11.3f", p.sum_moment_x));
    f(5, CFormat("%7.3f", p.yg));
    f(6, CFormat("%11.3f", p.sum_moment_y));
    page.Template(0, "VQZ_BK55.PFM");
    f(1, per_metre_label("   "));
    f(2, CFormat("%10.3f", p.weight_per_m));
    page.TableEnd();
  }

  // Layout F: members of any other mode-1 piece: volumes, then centroids and moments.
  void members() {
    // The elements are walked twice: first for dimensions, volume and weight, then for centroid
    // and moments, each pass closing with its own totals. The line count in block_weight_table
    // relies on these two passes.
    page.Template(0, "VQZ_BK04.PFM");
    f(1, pick("γ", "γ-γ'"));
    f(2, pick("W", "Wf"));
    for (int i = 0; i < p.count; ++i) {
      const WallElement& e = p.element[i];
      page.Template(0, "VQZ_BK05.PFM");
      f(1, CFormat("%-16s", e.name));
      f(2, formula_format("%6.3f×%6.3f×%6.3f%s", e.base, e.extent, e.height, suffix(e.divisor)));
      f(3, CFormat("%3d", e.multiplier));
      f(4, CFormat("%9.3f", e.volume));
      f(5, CFormat("%7.3f", e.gamma));
      f(6, CFormat("%10.3f", e.weight));
    }
    page.Template(0, "VQZ_BK06.PFM");
    f(1, " 計");
    f(2, CFormat("%9.3f", p.sum_volume));
    f(3, CFormat("%10.3f", p.sum_weight));
    page.Template(0, "VQZ_BK07.PFM");
    f(1, per_metre_label("  "));
    f(3, CFormat("%10.3f", p.weight_per_m));
    page.Template(0, "1行.PFM");
    page.Template(0, pick("VQZ_BK08.PFM", "VQZ_BK15.PFM"));
    for (int i = 0; i < p.count; ++i) {
      const WallElement& e = p.element[i];
      page.Template(0, pick("VQZ_BK09.PFM", "VQZ_BK16.PFM"));
      f(1, CFormat("%-16s", e.name));
      f(2, CFormat("%10.3f", e.weight));
      f(3, CFormat("%7.3f", e.x));
      f(4, CFormat("%7.3f", e.y));
      f(5, CFormat("%11.3f", e.moment_x));
      f(6, CFormat("%11.3f", e.moment_y));
    }
    page.Template(0, pick("VQZ_BK10.PFM", "VQZ_BK17.PFM"));
    f(1, " 計");
    f(2, CFormat("%10.3f", p.sum_weight));
    f(3, CFormat("%7.3f", p.xg));
    f(4, CFormat("%7.3f", p.yg));
    f(5, CFormat("%11.3f", p.sum_moment_x));
    f(6, CFormat("%11.3f", p.sum_moment_y));
  }

  // Layout G: a volume given per length (the first element).
  void volume() {
    // The division by the length is printed, not carried out, and the weight is taken from the
    // element. The templates are those of single_area, with another formula in field 0.
    const WallElement& e = p.element[0];
    page.Template(0, pick("VQZ_BK03.PFM", "VQZ_BK14.PFM"));
    f(0, CFormat("     V   /    L  × %s", gamma_label(variant)));
    f(1, "1");
    f(2, formula_format("  %6.3f / %6.3f×%6.3f  ", e.volume, p.length, e.gamma));
    f(3, CFormat("%9.3f", e.weight));
    f(4, CFormat("%8.3f", e.x));
    f(5, CFormat("%8.3f", e.y));
  }

  // Layouts H and I: the caisson section below water.
  void footing() {
    // Without a length, a lone element gets one row and returns, and any other count gets rows
    // plus totals. With a length, the rows further down apply and end in the per-metre row. The
    // variant plays no part in either.
    if (p.with_length == 0) {
      if (p.count == 1) {
        const WallElement& e = p.element[0];
        page.Template(0, "VQZ_BK18.PFM");
        f(1, formula_format("%6.3f×%6.3f×%6.3f", e.base, e.height, e.gamma));
        f(3, CFormat("%10.3f", e.weight));
        f(4, CFormat("%8.3f", e.x));
        return;
      }
      page.Template(0, "VQZ_BK19.PFM");
      for (int i = 0; i < p.count; ++i) {
        const WallElement& e = p.element[i];
        page.Template(0, "VQZ_BK20.PFM");
        f(1, CFormat("%-16s", e.name));
        f(2, formula_format("%6.3f×%6.3f×%6.3f%s", e.base, e.height, e.gamma, suffix(e.divisor)));
        f(3, CFormat("%2d", e.multiplier));
        f(4, CFormat("%9.3f", e.weight));
        f(5, CFormat("%8.3f", e.x));
        f(6, CFormat("%10.3f", e.moment_x));
      }
      page.Template(0, "VQZ_BK21.PFM");
      f(4, CFormat("%9.3f", p.sum_weight));
      f(5, CFormat("%8.3f", p.xg));
      f(6, CFormat("%10.3f", p.sum_moment_x));
      return;
    }
    page.Template(0, "VQZ_BK36.PFM");
    for (int i = 0; i < p.count; ++i) {
      const WallElement& e = p.element[i];
      page.Template(0, "VQZ_BK37.PFM");
      f(1, CFormat("%-16s", e.name));
      // The absolute value lets a divisor of -2 print its 1/2× in front, where product would leave
      // blanks.
      std::string dims = formula_format("%s%6.3f×%6.3f×%6.3f×%6.3f", prefix(std::abs(e.divisor)),
                                        e.base, e.height, e.extent, e.gamma);
      // A multiplier below 2 leaves four blanks, the width of × and two digits, so the text keeps
      // its length.
      dims += e.multiplier >= 2 ? CFormat("×%2d", e.multiplier) : std::string("    ");
      f(11, dims);
      f(12, CFormat("%10.3f", e.weight));
      f(13, CFormat("%8.3f", e.x));
      f(14, CFormat("%11.3f", e.moment_x));
    }
    if (p.count >= 2) {
      page.Template(0, "VQZ_BK38.PFM");
      f(2, CFormat("%10.3f", p.sum_weight));
      f(3, CFormat("%8.3f", p.xg));
      f(4, CFormat("%11.3f", p.sum_moment_x));
    }
    page.Template(0, "VQZ_BK39.PFM");
    f(1, per_metre_label("  "));
    f(2, CFormat("%10.3f", p.weight_per_m));
  }
};

// The lines of a mode-0 table ("$R" of layouts A to D), before the spacer is added.
int area_lines(const WallPiece& p, int variant) {
  const int count = p.count;
  // A length within 0.0001 of 1.0 takes the shorter count at the end: three elements need 3 + 3 =
  // 6 lines, one needs 1 + 2 = 3.
  if (body_text::differs(p.length, 1.0)) {
    // Variant 0 allows two lines per element from two elements up: three elements give 2 × 3 + 4 =
    // 10 lines, against 3 + 4 = 7 for variant 1.
    const int n = (variant == 1 || count < 2) ? count : 2 * count;
    return n + (count >= 2 ? 4 : 3);
  }
  return count + (count >= 2 ? 3 : 2);
}

bool caisson_with_band(const WallPiece& p) {
  // The slot is checked before it is used as an index; a piece outside the range counts as having
  // no band and gets the general member layout.
  if (p.block < 0 || p.block >= kBlockSlots) return false;
  const EngineBlock& b = eng.block[p.block];
  return b.type == 2 && b.caisson.band_sw == 1;
}

}  // namespace

int block_weight_table(PageWriter& page, const PieceSet& set, int variant) {
  bool first = true;
  const int pieces = std::min(std::max(set.count, 0), kSetPieces);
  for (int k = 0; k < pieces; ++k) {
    const WallPiece& p = set.pieces[k];
    // Skipped before any output, so such a piece uses up neither a heading nor the first table's
    // smaller spacer.
    if (std::fabs(p.sum_weight) < 0.0001) continue;
    // A slot out of range falls back to 0 to keep the lookups inside their array. A label of 2
    // gives the letter C.
    const int slot = p.block >= 0 && p.block < kBlockSlots ? p.block : 0;
    const char letter = static_cast<char>('A' + eng.block_label[slot]);

    // The keep-together count of the layout (-1: none).
    int lines = -1;
    if (p.mode == kModeArea) {
      lines = area_lines(p, variant);
    } else if (p.mode == kModeMembers) {
      // Two lines per element because members() lists them twice. A banded caisson stays at -1 and
      // makes no keep-together request.
      if (!caisson_with_band(p)) lines = 2 * p.count + 8;
    } else if (p.mode == kModeVolume) {
      lines = 3;
    } else if (p.mode == kModeFooting && p.with_length == 0) {
      lines = p.count == 1 ? 3 : p.count + 3;
    }
    if (lines >= 0) {
      // The spacer counts as well: one line before the first table, two before later ones. Totals
      // of 50 or more are not requested: 20 general members need 48 lines, so 49 is asked for as a
      // first table, but 50 as a later one is not.
      const int keep = lines + (first ? 1 : 2);
      if (keep < 50) page.KeepTogether(keep);
    }
    page.Template(0, first ? "1行Z.PFM" : "2行Z.PFM");
    first = false;

    Table t{page, p, variant};
    if (p.mode == kModeMembers) {
      if (caisson_with_band(p)) {
        // This layout has no γ column, so the heading shows the first element's γ for the whole
        // piece.
        page.Field(0, CFormat("《%c:%s》  γ=%7.3f(kN/m$U3$Z)", letter, p.name, p.element[0].gamma));
        t.caisson_members();
      } else {
        page.Field(0, CFormat("《%c:%s》", letter, p.name));
        t.members();
      }
      continue;
    }
    page.Field(0, CFormat("《%c:%s》 ", letter, p.name));
    if (p.mode == kModeArea) {
      if (p.count >= 2)
        t.area_table(p.with_length == 1);
      else
        t.single_area(p.with_length == 1);
    } else if (p.mode == kModeVolume) {
      t.volume();
    } else if (p.mode == kModeFooting) {
      t.footing();
    }
  }
  return 0;
}

}  // namespace engine
