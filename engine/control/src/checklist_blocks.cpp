// Input check list: the wall composition, as the block list of CHECKLIST.TXT and as the
// block table of the check-list page, with the catalogue wave-absorbing shapes in use.
#include <algorithm>
#include <vector>

#include "checklist_tables.h"
#include "engine_control/checklist.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Material class names; a class outside 0-3 has no name of its own and shows "--".
const char* class_text(int c) {
  static const char* const kNames[] = {"γRC", "γNC", "γsand", "γetc"};
  return c >= 0 && c <= 3 ? kNames[c] : "--";
}
const char* class_page(int c) {
  // Same class order as the table in class_text, so one index names the same class in both
  // outputs; these strings carry the page's $ markup, which must stay out of the plain text list.
  static const char* const kNames[] = {"γ$SRC$Z", "γ$SNC$Z", "γ$SSAND$Z", "γ$Setc$Z"};
  return c >= 0 && c <= 3 ? kNames[c] : "--";
}

// Used slots in the order of their letters; two slots of one letter in slot order.
std::vector<int> blocks_by_letter() {
  // The outer loop runs over letters and the inner one over slots, which gives the order without a
  // sort. With labels 1, 0, 0 in slots 1, 3 and 5 the result is 3, 5, 1. A used slot whose label
  // lies outside 0-19 is left out of both outputs.
  std::vector<int> slots;
  for (int letter = 0; letter < 20; ++letter) {
    for (int slot = 0; slot < 20; ++slot) {
      // A negative type marks a slot as unused.
      if (cl::block_type(slot) >= 0 && cl::block_label(slot) == letter) slots.push_back(slot);
    }
  }
  return slots;
}

// Label 0 gives 'A' and 19 gives 'T', the whole range that blocks_by_letter lets through.
char letter_of(int slot) { return static_cast<char>('A' + cl::block_label(slot)); }

// Catalogue entries used by some type-8 block, in catalogue order.
std::vector<int> shapes_in_use() {
  std::vector<int> used;
  // At most the first 20 catalogue entries are considered, however many the catalogue reports.
  const int count = std::min(cl::shape_count(), 20);
  for (int e = 0; e < count; ++e) {
    for (int slot = 0; slot < 20; ++slot) {
      // The type is tested first, so wab8 is asked only about type 8 slots.
      if (cl::block_type(slot) == 8 && cl::wab8(slot).shape_index == e) {
        used.push_back(e);
        // One user is enough: leaving the slot loop here keeps an entry from being listed twice
        // when several blocks share it.
        break;
      }
    }
  }
  return used;
}

// Single thickness per layer: one for all cells, or one cell across.
template <class Caisson>
bool single_thickness(const Caisson& b) {
  // When this holds, callers print only thickness column 0 of each layer; otherwise they print one
  // column per cell across.
  return b.fill_mode == 0 || (b.fill_mode == 1 && b.cells_across == 1);
}

// ---- CHECKLIST.TXT ----

void poly_text(ChecklistOut& o, int slot, bool rectangle) {
  // Serves type 0 and type 1 blocks. A rectangle gets its three dimensions and returns early, a
  // general polygon goes on to the table of its points.
  const auto& b = cl::poly(slot);
  // The unit weights are stored as wet, submerged, saturated but printed saturated first, hence
  // the index order 2, 0, 1.
  o << CFormat("     単位体積重量(kN/m3)  飽和   %8.3f\n", b.gamma[2]);
  o << CFormat("                          湿潤   %8.3f\n", b.gamma[0]);
  o << CFormat("                          水中   %8.3f\n", b.gamma[1]);
  o << CFormat("     配置基準             x      %8.3f\n", b.place_x);
  o << CFormat("                          y      %8.3f\n", b.place_y);
  if (rectangle) {
    // For a rectangle, entry 0 of the point arrays holds the two side lengths, not a corner.
    o << CFormat("     寸法             横断方向   %8.3f\n", b.point_x[0]);
    o << CFormat("                      鉛直方向   %8.3f\n", b.point_y[0]);
    o << CFormat("                      縦断方向   %8.3f\n", b.weight_length);
    o << CFormat("     延長 (m換算)                %8.3f\n", b.length_per_metre);
    o << CFormat("     部分係数(H19)                 %s\n", class_text(b.psf_class));
    o << "\n";
    return;
  }
  o << CFormat("     延長 (重量算定)             %8.3f\n", b.weight_length);
  o << CFormat("     延長 (m換算)                %8.3f\n", b.length_per_metre);
  o << CFormat("     部分係数(H19)                 %s\n", class_text(b.psf_class));
  o << "     構成点座標\n";
  o << "        No      X       Y        No      X       Y        No      X       Y\n";
  // poly_page and block_lines bound the count with the same limit of 118; change all three
  // together, or the table and its reserved line count will differ.
  const int n = cl::limit(b.point_count, 118);
  // Three points go on a row, and the 0-based index is printed from 1. Four points give a full
  // row, then a row with point 4 and two dashed groups.
  for (int i = 0; i < n; i += 3) {
    o << CFormat("        %2d  %7.3f %7.3f", i + 1, b.point_x[i], b.point_y[i]);
    for (int k = i + 1; k < i + 3; ++k) {
      if (k < n) {
        o << CFormat("      %2d  %7.3f %7.3f", k + 1, b.point_x[k], b.point_y[k]);
      } else {
        o << "      --    -----   -----";
      }
    }
    o << "\n";
  }
  o << "\n";
}

void wab4_text(ChecklistOut& o, int slot) {
  const auto& b = cl::wab4(slot);
  o << CFormat("     実重量(kN/個)              %9.3f\n", b.wab_piece_weight);
  o << CFormat("     コンクリート体積(m3)        %8.3f\n", b.volume);
  o << CFormat("     寸法(m)          横断方向   %8.3f\n", b.size_across);
  o << CFormat("                      鉛直方向   %8.3f\n", b.size_vertical);
  o << CFormat("                      縦断方向   %8.3f\n", b.size_along);
  o << CFormat("     鉛直面勾配                    %4.2f\n", b.face_slope);
  // The centroid is printed as stored here, whereas wab8_text first subtracts the placement point.
  o << CFormat("     ブロック重心         x      %8.3f\n", b.centroid_x);
  o << CFormat("                          y      %8.3f\n", b.centroid_y);
  o << CFormat("     ブロック配置基準     x      %8.3f\n", b.place_x);
  o << CFormat("                          y      %8.3f\n", b.place_y);
  o << CFormat("     部分係数(H19)                 %s\n", class_text(b.psf_class));
  o << "\n";
}

void wab8_text(ChecklistOut& o, int slot) {
  const auto& b = cl::wab8(slot);
  o << CFormat("     コンクリート体積(m3)        %8.3f\n", b.volume);
  o << CFormat("     寸法(m)          横断方向   %8.3f\n", b.size_across);
  o << CFormat("                      鉛直方向   %8.3f\n", b.size_vertical);
  o << CFormat("                      縦断方向   %8.3f\n", b.size_along);
  o << CFormat("     単位体積重量(kN/m3)  γ     %8.3f\n", b.gamma[0]);
  o << CFormat("                          γ'    %8.3f\n", b.gamma[1]);
  // The stored centroid includes the placement, so it is subtracted to show the position within
  // the block: centroid 5.2 with placement 3.0 prints 2.200.
  o << CFormat("     ブロック重心         x      %8.3f\n", b.centroid_x - b.place_x);
  o << CFormat("                          y      %8.3f\n", b.centroid_y - b.place_y);
  o << CFormat("     ブロック配置基準     x      %8.3f\n", b.place_x);
  o << CFormat("                          y      %8.3f\n", b.place_y);
  // Only 0 means facing left; every other value prints as facing right.
  o << "     ブロックの向き              " << (b.facing == 0 ? "左向き\n" : "右向き\n");
  o << CFormat("     部分係数(H19)                 %s\n", class_text(b.psf_class));
  o << "\n";
}

void lblock_text(ChecklistOut& o, int slot) {
  const auto& b = cl::lblock(slot);
  // Shapes 1 to 3 have their own wording; any other value reads as having no footing.
  o << "     形状タイプ     "
    << (b.lshape == 1   ? "  フーチング水平\n"
        : b.lshape == 2 ? "  フーチング台形\n"
        : b.lshape == 3 ? "  前 壁 傾 斜   \n"
                        : "  フーチングなし\n");
  o << CFormat("     配置基準             x      %8.3f\n", b.place_x);
  o << CFormat("                          y      %8.3f\n", b.place_y);
  o << CFormat("     単位体積重量(kN/m3)  水上   %8.3f\n", b.gamma[0]);
  o << CFormat("                          水中   %8.3f\n", b.gamma[1]);
  // Shape 3 has no counterfort count in this list; the page shows dashes in its place.
  if (b.lshape != 3) o << CFormat("     扶壁数                             %d\n", b.counterforts);
  o << CFormat("     部分係数(H19)                  %s\n", class_text(b.psf_class));
  o << "\n";
  o << CFormat("     全奥行       %6.3f      全高          %6.3f      全幅            %6.3f\n",
               b.total_depth, b.total_height, b.total_width);
  o << CFormat("     前壁厚       %6.3f      底版厚        %6.3f      扶壁厚          %6.3f\n",
               b.front_wall, b.bottom_slab, b.rib_thickness);
  // Two fields change meaning with the shape: for shape 3, rib_top_length is the horizontal length
  // of the front wall and rib_back_height the height of its vertical part. Label and value must
  // therefore be chosen together.
  o << CFormat(
      b.lshape != 3
          ? "     扶壁頂長     %6.3f      扶壁背面高    %6.3f      ハンチ幅        %6.3f\n"
          : "     前壁水平長さ %6.3f      前壁鉛直部高  %6.3f      ハンチ幅        %6.3f\n",
      b.rib_top_length, b.rib_back_height, b.haunch_width);
  if (b.lshape <= 2) {
    o << CFormat("     フーチング長 %6.3f      フーチング高  %6.3f      フーチングハンチ%6.3f\n",
                 b.footing_length, b.footing_height, b.footing_haunch);
  } else if (b.lshape == 3) {
    // For shape 3 the footing fields hold the length and height deducted from the counterfort, and
    // footing_haunch is not printed.
    o << CFormat("     扶壁控除長さ %6.3f      扶壁控除高さ  %6.3f\n", b.footing_length,
                 b.footing_height);
  }
  o << "\n";
  const int n = cl::limit(b.backfill_count, 8);
  if (n > 0) {
    o << "     裏込め材\n"
      << "       名称               層厚    飽和   湿潤   水中    部分係数\n";
    for (int i = 0; i < n; ++i) {
      o << CFormat("       %-16s  %6.3f  %6.3f %6.3f %6.3f   %s\n", cl::S(b.backfill_name[i]),
                   b.backfill_thickness[i], b.backfill_saturated[i], b.backfill_wet[i],
                   b.backfill_submerged[i], class_text(b.backfill_psf_class[i]));
    }
  }
  o << "\n";
}

// Serves type 2 and type 3 blocks; cellular is true for type 3 and adds the pull-out switch column
// and its legend, while everything else is shared.
void caisson_text(ChecklistOut& o, int slot, bool cellular) {
  const auto& b = cl::caisson(slot);
  static const char* const kKind[] = {
      "  水平形状、両側\n",       "  台形形状、両側\n", "  水平形状、片側(海側)\n",
      "  台形形状、片側(海側)\n", "  フーチングなし\n", "  水平形状、片側(陸側)\n",
      "  台形形状、片側(陸側)\n",
  };
  // Kinds count from 1 and the table from 0, hence the subtraction. The range test must come
  // first; a kind outside 1-7 reads like kind 5, no footing.
  o << "     フーチング種類"
    << (b.footing_kind >= 1 && b.footing_kind <= 7 ? kKind[b.footing_kind - 1]
                                                   : "  フーチングなし\n");
  o << CFormat("     配置基準               x    %8.3f\n", b.place_x);
  o << CFormat("                            y    %8.3f\n", b.place_y);
  o << CFormat("     単位体積重量 (kN/m3)  γ     %7.3f\n", b.gamma[0]);
  o << CFormat("                           γ'    %7.3f\n", b.gamma[1]);
  // A per-metre length below 0.0001 in size counts as not given, and the block length takes its
  // place: 0.0 with a length of 15.0 prints 15.000. caisson_page applies the same rule.
  o << CFormat("     m換算延長                     %6.3f\n",
               std::abs(b.length_per_metre) >= 0.0001 ? b.length_per_metre : b.length);
  o << CFormat("     部分係数(H19)                  %s\n", class_text(b.psf_class));
  o << "\n";
  o << CFormat(
      "     幅                %6.3f      側壁厚(横断方向)  %6.3f      隔壁厚(横断方向)  %6.3f\n",
      b.width, b.side_wall_across, b.partition_across);
  o << CFormat(
      "     延長              %6.3f      側壁厚(縦断方向)  %6.3f      隔壁厚(縦断方向)  %6.3f\n",
      b.length, b.side_wall_along, b.partition_along);
  o << CFormat("     高さ              %6.3f      底版厚            %6.3f\n", b.height,
               b.bottom_slab);
  o << CFormat("     ハンチ            %6.3f\n", b.haunch_width);
  o << CFormat(
      "     フーチング幅      %6.3f      フーチング高      %6.3f      フーチングハンチ  %6.3f\n",
      b.footing_width, b.footing_height, b.footing_haunch);
  o << "\n";
  // The bounded counts drive the loops over the cell arrays, while the line with the numbers of
  // cells prints the stored counts.
  const int across = cl::limit(b.cells_across, 10);
  const int along = cl::limit(b.cells_along, 10);
  o << CFormat("     室数  (横断方向)  %3d         室数  (縦断方向)  %3d\n", b.cells_across,
               b.cells_along);
  o << CFormat("     室寸法(横断方向)  %6.3f      室寸法(縦断方向)  %6.3f\n", b.cell_across[0],
               b.cell_along[0]);
  // The first sizes are already printed, so rows start at index 1 and run to the larger count.
  // With 4 cells across and 2 along, row 1 has both values and rows 2 and 3 only the left one.
  for (int r = 1; r < std::max(across, along); ++r) {
    // Blanks replace a missing size so that the value for the other direction keeps to its own
    // column.
    o << (r < across ? CFormat("                       %6.3f", b.cell_across[r])
                     : std::string(29, ' '));
    o << (r < along ? CFormat("                        %6.3f", b.cell_along[r])
                    : std::string(29, ' '));
    o << "\n";
  }
  o << "\n";
  const int layers = cl::limit(b.fill_count, 8);
  if (layers > 0) {
    o << "     中詰め材\n";
    if (single_thickness(b)) {
      o << "      名称              層厚    飽和   湿潤   水中     部分係数  "
        << (cellular ? "抜出SW\n" : "\n");
      for (int i = 0; i < layers; ++i) {
        o << CFormat("      %-16s  %6.3f  %6.3f %6.3f %6.3f   %s  ", cl::S(b.fill_name[i]),
                     b.fill_thickness[i][0], b.fill_saturated[i], b.fill_wet[i],
                     b.fill_submerged[i], class_text(b.fill_psf_class[i]));
        o << (cellular ? CFormat("%1d\n", b.fill_pullout[i]) : std::string("\n"));
      }
    } else {
      // Thickness differs by cell, so the heading gets one lettered column per cell across, A to J
      // at most, and each layer row below fills the same number of columns.
      o << "      名称              ";
      for (int c = 0; c < across; ++c) o << CFormat("層厚%c  ", 'A' + c);
      o << "  飽和   湿潤   水中     部分係数  " << (cellular ? "抜出SW\n" : "\n");
      for (int i = 0; i < layers; ++i) {
        o << CFormat("      %-16s  ", cl::S(b.fill_name[i]));
        for (int c = 0; c < across; ++c) o << CFormat("%6.3f ", b.fill_thickness[i][c]);
        o << CFormat("  %6.3f", b.fill_saturated[i]) << CFormat(" %6.3f", b.fill_wet[i])
          << CFormat(" %6.3f", b.fill_submerged[i])
          << CFormat("   %s ", class_text(b.fill_psf_class[i]));
        o << (cellular ? CFormat("  %1d  \n", b.fill_pullout[i]) : std::string("\n"));
      }
    }
  }
  // The legend for switch values 0, 1 and 2 follows the column it explains, so it appears only for
  // cellular blocks, even when they have no fill layers.
  if (cellular)
    o << "     ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする\n";
  o << "\n";
}

// Takes a catalogue index from shapes_in_use, not a block slot. shape_page builds the same rows
// for the page, so a change of layout belongs in both.
void shape_text(ChecklistOut& o, int e) {
  const auto& s = cl::shape(e);
  // Only mode 1 adds the Gx column. Heading, values and dashes all test this flag, which keeps
  // their columns in step.
  const bool gx = s.centroid_mode == 1;
  o << CFormat("     名称[%s]\n", cl::S(s.name));
  o << CFormat("     種別[%s]\n", cl::S(s.kind));
  o << CFormat("     幅  :%7.3f (m)        重心位置 X %6.3f (m)\n", s.width, s.centroid_x);
  o << CFormat("     奥行:%7.3f (m)                 Y %6.3f (m)\n", s.depth, s.centroid_y);
  o << CFormat("     高さ:%7.3f (m)        重心位置 X Sw ", s.height)
    << (s.centroid_mode == 0 ? "  各層一定\n" : "  層毎に設定\n");
  o << CFormat("     体積:%7.3f (m3)\n", s.volume);
  o << "\n"
    << "     層別体積\n";
  o << (gx ? "      No  高さ(m)   ⊿V       V       Gx         No  高さ(m)   ⊿V       V       Gx\n"
           : "      No  高さ(m)   ⊿V       V          No  高さ(m)   ⊿V       V\n");
  const int layers = cl::limit(s.layer_count, 50);
  // Two layers share a row. Five layers give rows 1-2 and 3-4, then layer 5 beside a dashed group.
  for (int i = 0; i < layers; i += 2) {
    o << CFormat("      %2d  %6.3f  %6.3f  %7.3f", i + 1, s.layer_height[i], s.layer_dv[i],
                 s.layer_v[i]);
    if (gx) o << CFormat("  %6.3f", s.layer_gx[i]);
    if (i + 1 < layers) {
      o << CFormat("        %2d  %6.3f  %6.3f  %7.3f", i + 2, s.layer_height[i + 1],
                   s.layer_dv[i + 1], s.layer_v[i + 1]);
      if (gx) o << CFormat("  %6.3f", s.layer_gx[i + 1]);
    } else {
      o << "        --    ----    ----     ----";
      if (gx) o << "    ----";
    }
    o << "\n";
  }
  o << "\n"
    << "     構成点座標\n";
  o << "      No      X        Y        No      X        Y        No      X        Y\n";
  const int points = cl::limit(s.point_count, 99);
  // Catalogue points are stored from index 1, unlike polygon points, so the index is also the
  // printed number and the last point, at index points, is included.
  for (int i = 1; i <= points; i += 3) {
    o << CFormat("      %2d  %7.3f  %7.3f", i, s.point_x[i], s.point_y[i]);
    for (int k = i + 1; k < i + 3; ++k) {
      o << (k <= points ? CFormat("      %2d  %7.3f  %7.3f", k, s.point_x[k], s.point_y[k])
                        : std::string("      --    -----    -----"));
    }
    o << "\n";
  }
  o << "\n"
    << "     構成線分\n";
  o << "      No   Ps   Pe       No   Ps   Pe       No   Ps   Pe       No   Ps   Pe\n";
  const int edges = cl::limit(s.edge_count, 199);
  // Edges are also stored from 1, four to a row; with 5 edges the second row holds edge 5 and
  // three dashed groups. The start and end entries are printed unchanged.
  for (int i = 1; i <= edges; i += 4) {
    o << CFormat("      %2d %4d %4d", i, s.edge_start[i], s.edge_end[i]);
    for (int k = i + 1; k < i + 4; ++k) {
      o << (k <= edges ? CFormat("       %2d %4d %4d", k, s.edge_start[k], s.edge_end[k])
                       : std::string("       --  ---  ---"));
    }
    o << "\n";
  }
  o << "\n";
}

// ---- the check-list page ----

// A value of the caisson field list: "------" below 0.0001.
std::string size_or_dash(double v) {
  // The sign is not removed first, so a negative size also shows as dashes.
  return v < 0.0001 ? std::string("------") : CFormat("%6.3f", v);
}

// Works out how many lines caisson_page needs: the larger cell count, 11 fixed lines, the fill
// table and the legend. A cellular block of 4 by 3 cells with 3 layers gives 4 + 11 + 5 + 1 = 21.
int caisson_lines(int slot, bool cellular) {
  const auto& b = cl::caisson(slot);
  const int m = std::max(cl::limit(b.cells_across, 10), cl::limit(b.cells_along, 10));
  const int layers = cl::limit(b.fill_count, 8);
  // From 5 cells across, each layer is counted as two lines and the heading part as three: 2
  // layers need 7 lines, against 4 for a narrower caisson.
  const int fill = b.cells_across < 5 ? 2 + layers : 3 + 2 * layers;
  return m + 11 + fill + (cellular ? 1 : 0);
}

// Gives the space that checklist_block_table asks to keep together before it writes a block. These
// numbers go with the templates used by the page functions, so adding a row there means raising
// the count here.
int block_lines(int slot) {
  switch (cl::block_type(slot)) {
    case 0:
      // Adding 2 before dividing rounds up to whole rows of three points: 4 points take 2 rows,
      // and with the 7 fixed lines the result is 9.
      return (cl::limit(cl::poly(slot).point_count, 118) + 2) / 3 + 7;
    case 1:
      return 8;
    case 4:
      return 9;
    case 8:
      return 8;
    case 5: {
      const auto& b = cl::lblock(slot);
      // The twelfth line stands for the second VXM_IB08 row that lblock_page writes for shapes 1
      // to 3. Two backfill layers with shape 1 give 14.
      return cl::limit(b.backfill_count, 8) + (b.lshape <= 3 ? 12 : 11);
    }
    case 2:
      return caisson_lines(slot, false);
    case 3:
      return caisson_lines(slot, true);
    default:
      // Types without a page layout reserve nothing beyond what the caller adds itself.
      return 0;
  }
}

void poly_page(PageWriter& p, int slot) {
  const auto& b = cl::poly(slot);
  // Field numbers refer to the template named just before them, so each Template call must come
  // ahead of its own Field calls.
  p.Template(0, "VXM_IB00.PFM");
  p.Field(1, CFormat("%6.3f", b.gamma[2]));
  p.Field(2, CFormat("%6.3f", b.gamma[0]));
  p.Field(3, CFormat("%6.3f", b.gamma[1]));
  p.Field(4, CFormat("%8.3f", b.place_x));
  p.Field(5, CFormat("%8.3f", b.place_y));
  p.Field(6, CFormat("%7.3f", b.weight_length));
  p.Field(7, CFormat("%7.3f", b.length_per_metre));
  p.Field(8, class_page(b.psf_class));
  const int n = cl::limit(b.point_count, 118);
  // Each row template has three groups of three fields, so group k starts at field 3 * k. Point
  // index 4 falls in the second row with k = 1 and fills fields 3 to 5 as number 5.
  for (int i = 0; i < n; i += 3) {
    p.Template(0, "VXM_IB01.PFM");
    for (int k = 0; k < 3; ++k) {
      const int v = i + k;
      if (v < n) {
        p.Field(3 * k, CFormat("%2d", v + 1));
        p.Field(3 * k + 1, CFormat("%8.3f", b.point_x[v]));
        p.Field(3 * k + 2, CFormat("%8.3f", b.point_y[v]));
      } else {
        // Unused groups of the last row are filled with dashes rather than left without a value.
        p.Field(3 * k, "-");
        p.Field(3 * k + 1, "-----");
        p.Field(3 * k + 2, "-----");
      }
    }
  }
}

void rect_page(PageWriter& p, int slot) {
  const auto& b = cl::poly(slot);
  p.Template(0, "VXM_IB02.PFM");
  // As in poly_text, entry 0 holds the side lengths; the field order here is the template's own
  // and differs from the text list.
  p.Field(1, CFormat("%8.3f", b.point_x[0]));
  p.Field(2, CFormat("%8.3f", b.point_y[0]));
  p.Field(3, CFormat("%8.3f", b.weight_length));
  p.Field(4, CFormat("%8.3f", b.length_per_metre));
  p.Field(5, CFormat("%8.3f", b.place_x));
  p.Field(6, CFormat("%8.3f", b.place_y));
  p.Field(7, CFormat("%7.3f", b.gamma[2]));
  p.Field(8, CFormat("%7.3f", b.gamma[0]));
  p.Field(9, CFormat("%7.3f", b.gamma[1]));
  p.Field(10, class_page(b.psf_class));
}

void wab4_page(PageWriter& p, int slot) {
  const auto& b = cl::wab4(slot);
  p.Template(0, "VXM_IB03.PFM");
  // Numbering starts at 2 and leaves out 14, so a field number cannot be found by counting the
  // calls.
  p.Field(2, CFormat("%9.3f", b.wab_piece_weight));
  p.Field(3, CFormat("%8.3f", b.volume));
  p.Field(4, CFormat("%8.3f", b.size_across));
  p.Field(5, CFormat("%8.3f", b.size_vertical));
  p.Field(6, CFormat("%8.3f", b.size_along));
  p.Field(7, CFormat("%4.2f", b.face_slope));
  p.Field(8, CFormat("%8.3f", b.centroid_x));
  p.Field(9, CFormat("%8.3f", b.centroid_y));
  p.Field(10, CFormat("%8.3f", b.gamma[0]));
  p.Field(11, CFormat("%8.3f", b.gamma[1]));
  p.Field(12, CFormat("%8.3f", b.place_x));
  p.Field(13, CFormat("%8.3f", b.place_y));
  p.Field(15, class_page(b.psf_class));
}

void wab8_page(PageWriter& p, int slot) {
  const auto& b = cl::wab8(slot);
  p.Template(0, "VXM_IB04.PFM");
  p.Field(3, CFormat("%8.3f", b.volume));
  p.Field(4, CFormat("%8.3f", b.size_across));
  p.Field(5, CFormat("%8.3f", b.size_vertical));
  p.Field(6, CFormat("%8.3f", b.size_along));
  // Same subtraction as in wab8_text, so both outputs give the centroid relative to the placement
  // point.
  p.Field(8, CFormat("%8.3f", b.centroid_x - b.place_x));
  p.Field(9, CFormat("%8.3f", b.centroid_y - b.place_y));
  p.Field(10, CFormat("%8.3f", b.gamma[0]));
  p.Field(12, CFormat("%8.3f", b.place_x));
  p.Field(13, CFormat("%8.3f", b.place_y));
  p.Field(14, b.facing == 0 ? "左向き" : "右向き");
  p.Field(15, class_page(b.psf_class));
}

void lblock_page(PageWriter& p, int slot) {
  const auto& b = cl::lblock(slot);
  p.Template(0, "VXM_IB07.PFM");
  p.Field(2, b.lshape == 1   ? "フーチング水平"
             : b.lshape == 2 ? "フーチング台形"
             : b.lshape == 3 ? "前 壁 傾 斜   "
                             : "フーチングなし");
  p.Field(3, CFormat("%7.3f", b.place_x));
  p.Field(4, CFormat("%7.3f", b.place_y));
  p.Field(5, CFormat("%7.3f", b.gamma[0]));
  p.Field(6, CFormat("%7.3f", b.gamma[1]));
  p.Field(7, CFormat("%6.3f", b.total_depth));
  p.Field(8, CFormat("%6.3f", b.total_height));
  p.Field(9, CFormat("%6.3f", b.total_width));
  p.Field(10, CFormat("%6.3f", b.front_wall));
  p.Field(11, CFormat("%6.3f", b.bottom_slab));
  p.Field(12, CFormat("%6.3f", b.rib_thickness));
  // Mirrors the text list, where shape 3 has no counterfort line; here the field still needs
  // something to show.
  p.Field(13, b.lshape == 3 ? std::string("---") : CFormat("%d", b.counterforts));
  p.Field(14, class_page(b.psf_class));
  // This template is a plain row of three texts, with the labels passed in together with the
  // values. That is why it can serve again below for the footing or the deducted part.
  p.Template(0, "VXM_IB08.PFM");
  if (b.lshape == 3) {
    p.Field(1, CFormat("前壁水平長さ %6.3f", b.rib_top_length));
    p.Field(2, CFormat("前壁鉛直部高  %6.3f", b.rib_back_height));
  } else {
    p.Field(1, CFormat("扶壁頂長     %6.3f", b.rib_top_length));
    p.Field(2, CFormat("扶壁背面高    %6.3f", b.rib_back_height));
  }
  p.Field(3, CFormat("ハンチ幅        %6.3f", b.haunch_width));
  if (b.lshape == 1 || b.lshape == 2) {
    p.Template(0, "VXM_IB08.PFM");
    p.Field(1, CFormat("フーチング長 %6.3f", b.footing_length));
    p.Field(2, CFormat("フーチング高  %6.3f", b.footing_height));
    p.Field(3, CFormat("フーチングハンチ%6.3f", b.footing_haunch));
  } else if (b.lshape == 3) {
    p.Template(0, "VXM_IB08.PFM");
    p.Field(1, CFormat("扶壁控除長さ %6.3f", b.footing_length));
    p.Field(2, CFormat("扶壁控除高さ  %6.3f", b.footing_height));
    // Shape 3 has only two values for this row, so the third field gets dashes.
    p.Field(3, "----------------");
  }
  const int n = cl::limit(b.backfill_count, 8);
  if (n > 0) {
    p.Template(0, "1行.PFM");
    p.Field(0, "   裏込め材");
    p.Template(0, "VXM_IB09.PFM");
    for (int i = 0; i < n; ++i) {
      p.Template(0, "VXM_IB10.PFM");
      // Thickness goes to field 10 although it is not the first column; caisson_page uses the same
      // number and continues from 10 upward when there is one thickness per cell.
      p.Field(10, CFormat("%6.3f", b.backfill_thickness[i]));
      p.Field(1, CFormat("%-16s", cl::S(b.backfill_name[i])));
      p.Field(2, CFormat("%6.3f", b.backfill_saturated[i]));
      p.Field(3, CFormat("%6.3f", b.backfill_wet[i]));
      p.Field(4, CFormat("%6.3f", b.backfill_submerged[i]));
      p.Field(5, class_page(b.backfill_psf_class[i]));
    }
  }
}

void caisson_page(PageWriter& p, int slot, bool cellular) {
  const auto& b = cl::caisson(slot);
  p.Template(0, "VXM_IB05.PFM");
  const char* kind = "フーチングなし";
  // Kind 5 and unknown kinds match no case and keep the initial text, no footing.
  switch (b.footing_kind) {
    case 1:
      kind = "水平形状、両側";
      break;
    case 2:
      kind = "台形形状、両側";
      break;
    case 3:
      kind = "水平形状、片側";
      break;
    case 4:
      kind = "台形形状、片側";
      break;
    case 6:
      kind = "水平形状、片側(陸側)";
      break;
    case 7:
      kind = "台形形状、片側(陸側)";
      break;
    default:
      break;
  }
  p.Field(2, kind);
  p.Field(3, CFormat("%7.3f", b.gamma[0]));
  p.Field(4, CFormat("%7.3f", b.gamma[1]));
  // The position in this array decides the field: entry i goes to field 5 + i, so width lands in
  // 5, height in 11 and footing_haunch in 15. Inserting or reordering an entry shifts the values
  // after it.
  const double sizes[] = {b.width,           b.side_wall_across, b.partition_across, b.length,
                          b.side_wall_along, b.partition_along,  b.height,           b.bottom_slab,
                          b.footing_width,   b.footing_height,   b.footing_haunch};
  for (int i = 0; i < 11; ++i) p.Field(5 + i, size_or_dash(sizes[i]));
  p.Field(16, CFormat("%3d", b.cells_across));
  p.Field(17, CFormat("%3d", b.cells_along));
  p.Field(20, CFormat("%8.3f", b.place_x));
  p.Field(21, CFormat("%8.3f", b.place_y));
  // Written directly, not through size_or_dash, so a haunch of zero shows as 0.000.
  p.Field(22, CFormat("%6.3f", b.haunch_width));
  p.Field(23, class_page(b.psf_class));
  p.Field(24,
          CFormat("%6.3f", std::abs(b.length_per_metre) >= 0.0001 ? b.length_per_metre : b.length));

  const int across = cl::limit(b.cells_across, 10);
  const int along = cl::limit(b.cells_along, 10);
  p.Template(0, "VXM_IB06.PFM");
  p.Field(0, CFormat("室寸法  %6.3f", b.cell_across[0]));
  p.Field(1, CFormat("室寸法  %6.3f", b.cell_along[0]));
  // One row per further cell, up to the larger of the two counts; with the first row above this
  // makes the m lines counted in caisson_lines. Only the first row carries the label.
  for (int k = 1; k < std::max(across, along); ++k) {
    p.Template(0, "VXM_IB06.PFM");
    p.Field(
        0, k < across ? CFormat("        %6.3f", b.cell_across[k]) : std::string("        ------"));
    p.Field(1,
            k < along ? CFormat("        %6.3f", b.cell_along[k]) : std::string("        ------"));
  }

  const int layers = cl::limit(b.fill_count, 8);
  if (layers > 0) {
    p.Template(0, "1行.PFM");
    p.Field(0, "   中詰め材");
    if (single_thickness(b)) {
      // Cellular blocks take another heading and row template pair, 20 and 21 in place of 09 and
      // 10.
      p.Template(0, cellular ? "VXM_IB20.PFM" : "VXM_IB09.PFM");
      for (int i = 0; i < layers; ++i) {
        p.Template(0, cellular ? "VXM_IB21.PFM" : "VXM_IB10.PFM");
        p.Field(10, CFormat("%6.3f", b.fill_thickness[i][0]));
        p.Field(1, CFormat("%-16s", cl::S(b.fill_name[i])));
        p.Field(2, CFormat("%6.3f", b.fill_saturated[i]));
        p.Field(3, CFormat("%6.3f", b.fill_wet[i]));
        p.Field(4, CFormat("%6.3f", b.fill_submerged[i]));
        p.Field(5, class_page(b.fill_psf_class[i]));
        p.Field(6, CFormat("%1d", b.fill_pullout[i]));
      }
    } else {
      // At least one column is assumed, so the template number below stays valid when no cells are
      // given.
      const int c = std::max(across, 1);
      int head = 0;
      int fields = c;
      if (c <= 4) {
        // Up to 4 cells, each cell count has its own pair of heading and row templates. Three
        // cells give 13 and 14, or 24 and 25 when cellular.
        head = cellular ? 2 * c + 18 : 2 * c + 7;
      } else if (c <= 8) {
        // From 5 to 8 cells one template with 8 thickness fields is shared; a caisson with 6 cells
        // fills the last two with dashes.
        head = cellular ? 28 : 17;
        fields = 8;
      } else {
        // Above 8 cells, plain and cellular blocks use the same pair, 31 and 32, with 10 thickness
        // fields.
        head = 31;
        fields = 10;
      }
      p.Template(0, CFormat("VXM_IB%02d.PFM", head));
      for (int i = 0; i < layers; ++i) {
        p.Template(0, CFormat("VXM_IB%02d.PFM", head + 1));
        p.Field(1, CFormat("%-16s", cl::S(b.fill_name[i])));
        p.Field(2, CFormat("%6.3f", b.fill_saturated[i]));
        p.Field(3, CFormat("%6.3f", b.fill_wet[i]));
        p.Field(4, CFormat("%6.3f", b.fill_submerged[i]));
        p.Field(5, class_page(b.fill_psf_class[i]));
        p.Field(6, CFormat("%1d  ", b.fill_pullout[i]));
        for (int k = 0; k < fields; ++k) {
          // Every thickness field of the row gets a value: cell k goes to field 10 + k, and fields
          // past the last cell get dashes.
          p.Field(10 + k, k < c ? CFormat("%6.3f", b.fill_thickness[i][k]) : std::string("---"));
        }
      }
    }
  }
  if (cellular) {
    p.Template(0, "1行.PFM");
    p.Field(0, "   ※ 抜出SW  0:控除しない  1:控除する、載荷重としない  2:控除する、載荷重とする");
  }
}

void shape_page(PageWriter& p, int e, bool first) {
  const auto& s = cl::shape(e);
  const bool gx = s.centroid_mode == 1;
  // Both branches end with a new two-line template, so the name and kind written next land there
  // and not in the title. Only the opening template of each shape passes 1 as its first argument.
  if (first) {
    p.Template(1, "2行.PFM");
    p.Field(0, "【直立消波ブロック諸元】");
    p.Template(0, "2行.PFM");
  } else {
    p.Template(1, "2行.PFM");
  }
  p.Field(0, CFormat("   名称[%s]", cl::S(s.name)));
  p.Field(1, CFormat("   種別[%s]", cl::S(s.kind)));
  p.Template(0, "5行.PFM");
  p.Field(0, CFormat("   幅  :%7.3f (m)        重心位置 X %6.3f (m)", s.width, s.centroid_x));
  p.Field(1, CFormat("   奥行:%7.3f (m)                 Y %6.3f (m)", s.depth, s.centroid_y));
  p.Field(2, CFormat("   高さ:%7.3f (m)        重心位置 X Sw ", s.height) +
                 (s.centroid_mode == 0 ? "  各層一定" : "  層毎に設定"));
  // The $ markup takes the place of the plain 3 that shape_text prints after the unit.
  p.Field(3, CFormat("   体積:%7.3f (m$U3$Z)", s.volume));
  p.Template(0, "2行.PFM");
  p.Field(0, "   層別体積");
  p.Field(1, gx ? "    No  高さ(m)   ⊿V       V       Gx         No  高さ(m)   ⊿V       V       Gx"
                : "    No  高さ(m)   ⊿V       V          No  高さ(m)   ⊿V       V");
  const int layers = cl::limit(s.layer_count, 50);
  for (int i = 0; i < layers; i += 2) {
    // The whole row is built as one string because the one-line template is given a single text
    // field; columns therefore line up only through the format widths.
    std::string line = CFormat("      %2d  %6.3f  %6.3f  %7.3f", i + 1, s.layer_height[i],
                               s.layer_dv[i], s.layer_v[i]);
    if (gx) line += CFormat("  %6.3f", s.layer_gx[i]);
    if (i + 1 < layers) {
      line += CFormat("        %2d  %6.3f  %6.3f  %7.3f", i + 2, s.layer_height[i + 1],
                      s.layer_dv[i + 1], s.layer_v[i + 1]);
      if (gx) line += CFormat("  %6.3f", s.layer_gx[i + 1]);
    } else {
      line += "        --    ----    ----     ----";
      if (gx) line += "    ----";
    }
    p.Template(0, "1行.PFM");
    p.Field(0, line);
  }
  p.Template(0, "3行.PFM");
  p.Field(1, "   構成点座標");
  p.Field(2, "    No      X        Y        No      X        Y        No      X        Y");
  const int points = cl::limit(s.point_count, 99);
  // Points run from 1 to the count inclusive, as in shape_text; the inner loop adds dashes until
  // each row has three groups.
  for (int i = 1; i <= points; i += 3) {
    std::string line;
    for (int k = i; k < i + 3; ++k) {
      line += k <= points ? CFormat("      %2d  %7.3f  %7.3f", k, s.point_x[k], s.point_y[k])
                          : std::string("      --    -----    -----");
    }
    p.Template(0, "1行.PFM");
    p.Field(0, line);
  }
  p.Template(0, "3行.PFM");
  p.Field(1, "   構成線分");
  p.Field(2, "    No   Ps   Pe       No   Ps   Pe       No   Ps   Pe       No   Ps   Pe");
  const int edges = cl::limit(s.edge_count, 199);
  // Four edges go on a row, and the first needs no test because the loop condition already covers
  // it.
  for (int i = 1; i <= edges; i += 4) {
    std::string line = CFormat("      %2d %4d %4d", i, s.edge_start[i], s.edge_end[i]);
    for (int k = i + 1; k < i + 4; ++k) {
      line += k <= edges ? CFormat("       %2d %4d %4d", k, s.edge_start[k], s.edge_end[k])
                         : std::string("       --  ---  ---");
    }
    p.Template(0, "1行.PFM");
    p.Field(0, line);
  }
}

}  // namespace

void checklist_block_text(ChecklistOut& o) {
  o << "【壁体構成】\n"
    << "\n";
  for (int slot : blocks_by_letter()) {
    o << CFormat("  ◎ %cブロック 《%s》\n", letter_of(slot), cl::S(cl::block_name(slot)));
    switch (cl::block_type(slot)) {
      case 0:
        poly_text(o, slot, false);
        break;
      case 1:
        poly_text(o, slot, true);
        break;
      case 2:
        caisson_text(o, slot, false);
        break;
      case 3:
        caisson_text(o, slot, true);
        break;
      case 4:
        wab4_text(o, slot);
        break;
      case 5:
        lblock_text(o, slot);
        break;
      case 8:
        wab8_text(o, slot);
        break;
      default:
        // A used slot of any other type still gets its heading, followed by a blank line in place
        // of data.
        o << "\n";
        break;
    }
  }
  o << "\n";
  bool first = true;
  for (int e : shapes_in_use()) {
    // The section title comes only with the first shape, so a wall without catalogue shapes has no
    // empty section; later shapes are set apart by a blank line.
    o << (first ? "【直立消波ブロック諸元】\n\n" : "\n");
    first = false;
    shape_text(o, e);
  }
}

void checklist_block_table(PageWriter& p) {
  bool first = true;
  for (int slot : blocks_by_letter()) {
    // The space must be requested before the block's first template is written. The first block
    // adds 2 lines for the section title: a leading rectangle asks for 8 + 2 = 10.
    p.KeepTogether(block_lines(slot) + (first ? 2 : 0), true);
    if (first) {
      p.Template(0, "2行.PFM");
      p.Field(1, "【壁体構成】");
    }
    first = false;
    p.Template(0, "2行.PFM");
    // Field 0 of the two-line template is left unset, and the block heading goes on its second
    // line.
    p.Field(1, CFormat("   %cブロック 《%s》", letter_of(slot), cl::S(cl::block_name(slot))));
    switch (cl::block_type(slot)) {
      case 0:
        poly_page(p, slot);
        break;
      case 1:
        rect_page(p, slot);
        break;
      case 2:
        caisson_page(p, slot, false);
        break;
      case 3:
        caisson_page(p, slot, true);
        break;
      case 4:
        wab4_page(p, slot);
        break;
      case 5:
        lblock_page(p, slot);
        break;
      case 8:
        wab8_page(p, slot);
        break;
      default:
        break;
    }
  }
  // A separate flag from the one for blocks, since the shape section has its own title, which
  // shape_page writes once.
  bool first_shape = true;
  for (int e : shapes_in_use()) {
    shape_page(p, e, first_shape);
    first_shape = false;
  }
}

}  // namespace engine
