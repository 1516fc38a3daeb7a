// Caissons (type 2) and cellular blocks (type 3), weighed member by member: the concrete
// body as a list of boxes, prisms and pyramids with their numbers of like members, and
// each fill layer as the fill of every cell less the concrete standing in it (deductions
// carry a negative divisor). The member list also serves the quantity page per lift.
//
// Coordinates of the members: x across from the block's front end (the outer edge of a
// sea-side footing, else the front face), y up from the block's bottom, z along from one
// end face. The pieces keep x and y, shifted to the block's place and rounded to 0.001.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine_body/wall_pieces.h"

namespace engine {

inline constexpr int kListMembers = 100;  // members of a CaissonMemberList
// Entries of a MemberWorkList: every member a caisson fill layer can give unmerged, 26 a
// cell (the fill, its vertical haunch and the band's pieces of each height zone, the band
// haunch with its corners, the slab haunches and corners) over the data model's 10 by 10
// cells, and the room above a lowered band.
inline constexpr int kWorkEntries = kPieceElements;

// The members of a caisson (or cellular block) between two levels. gamma is left to the
// builder.
struct CaissonMemberList {
  int count = 0;
  char name[kListMembers][kNameBytes] = {};
  char note[kListMembers][kNameBytes] = {};
  std::array<int, kListMembers> divisor{}, multiplier{};
  std::array<double, kListMembers> width{}, length{}, height{};
  std::array<double, kListMembers> y{}, x{}, z{};
  std::array<double, kListMembers> gamma{};
};

// One member of a merging list; like members (same kind, sizes and height of centroid)
// are held once with their total multiplier and the sums of their positions.
struct MemberEntry {
  char name[kNameBytes] = {};
  char note[kNameBytes] = {};
  int divisor = 1;  // 1 box, 2 prism, 3 pyramid; negative: a deduction
  int multiplier = 0;
  double width = 0.0, length = 0.0, height = 0.0;
  double y = 0.0, x = 0.0, z = 0.0;
  double gamma = 0.0;
  int member_kind = 0;  // merge key and output order, 0-12
  int weight_kind = 0;
  double sum_x = 0.0, sum_z = 0.0;
  int merged = 0;
};

struct MemberWorkList {
  int count = 0;
  std::vector<MemberEntry> entry;  // the first count in use
};

// A member with its labels (cut to 23 bytes) and the rest left to the caller.
MemberEntry make_member(const char* name, const char* note, int kind, int divisor, int multiplier,
                        double width, double length, double height, double x, double y, double z);

// merge_member: 1 when refused (height below 0.0001), 2 when the list is full and the
// member is new, else 0.
int merge_member(MemberWorkList& list, const MemberEntry& m);
// merge_member that stops the run naming the block when the list is full.
void merge_or_stop(int slot, MemberWorkList& list, const MemberEntry& m);
// Each entry's x and z become the means of the positions merged into it.
void average_positions(MemberWorkList& list);
// Volume of an entry: width · length · height / divisor · multiplier.
double member_volume(const MemberEntry& m);

// Stops the run naming the block: "ブロックX の<what>" and "データを確認して下さい。".
[[noreturn]] void stop_block_data(int slot, const char* what);
// Stops the run unless every cell across and along is wider than 0 (and the counts fit)
// and the pieces have a length to be weighed over.
void check_cells(int slot, const CaissonPart& c);

// The member as an element of a piece: sizes, divisor, multiplier, unit weight, the
// position shifted by (ref_x, ref_y) and rounded, and its labels when labels is true.
void member_element(WallElement& e, const MemberEntry& m, double ref_x, double ref_y, bool labels);
// Member i of a list as an entry.
MemberEntry list_member(const CaissonMemberList& list, int i);
// The fields of a member-weighed piece (mode 1) that every caisson and cellular piece
// shares; the per-metre length is length_per_m unless it is 0, then the block's length.
void member_piece(WallPiece& p, int slot, const std::string& name, int weight_kind, int is_fill,
                  double length_per_m, double length);

// Cell centres and the mean (Xm), weighted (Xc), reduced (Xh) and partition (Xp)
// centres; xh_ok is false when the reduced widths sum to nothing.
struct CellCentres {
  double xm = 0.0, xc = 0.0, xh = 0.0, xp = 0.0;
  bool xh_ok = true;
  std::array<double, kCells> x{};
};

// The centres of the cells across from `start` (the inner face of the sea-side wall) and
// of the cell row: xm the mean, xc weighted by the cell widths, xh by the widths less the
// two vertical haunches (xh_ok false when those sum to nothing). xp is left to the caller.
CellCentres cell_row_centres(const CaissonPart& c, int nx, double start, double tp, double hv);

// ---- Caisson ------------------------------------------------------------------------

// list_caisson_members: the members between top and bottom (from the caisson bottom),
// the head band corner pieces merged. A list past 100 members stops the run.
void list_caisson_members(int slot, CaissonMemberList& list, double top, double bottom,
                          CellCentres& centres);

// The fill members of layer i of a caisson, merged into list (emptied first), every one
// with the given unit weight and the layer's weight kind. Positions are sums until
// average_positions.
void list_caisson_fill(int slot, int layer, const CellCentres& centres, double gamma,
                       MemberWorkList& list);

// build_caisson: the body piece, then one fill piece per layer (even an empty one); the
// level is not used (the caisson is always built whole). Clip 1 takes the unit weights
// less their submerged values. Returns 0.
int build_caisson(int slot, const EngineBlock& block, PieceSet& set, double level, int clip);

// ---- Cellular block ------------------------------------------------------------------

inline constexpr int kCellularRows = 12;

// list_cellular_members: the twelve body rows at the level (clip 1: the part below it;
// inactive rows keep multiplier 0) with their unit weights.
void list_cellular_members(int slot, double level, int clip, CaissonMemberList& list,
                           CellCentres& centres);

// group_equal_lengths: the distinct values in order of first appearance (compared
// exactly) and how often each occurs.
void group_equal_lengths(const double* lengths, int count, double* distinct, int* counts,
                         int& distinct_count);

// build_cellular: the body piece, then per fill layer its part above and below the water
// line (named "%s-水上" / "%s-水中" when both exist). With clip 1 and the level at or
// below the bottom, nothing. Returns 0.
int build_cellular(int slot, const EngineBlock& block, PieceSet& set, double level, int clip);

}  // namespace engine
