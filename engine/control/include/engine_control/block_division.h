// Block division: the outline of a polygon or rectangular block cut into strips by
// parallel cut lines through its corners, each strip divided into at most three pieces
// (upper triangle, rectangle, lower triangle) or two triangles, with the division lines
// the drawings show inside the block. The wall-piece builders sum weights and moments
// over these pieces.
#pragma once

#include <array>

namespace engine {

inline constexpr int kDivisionVertices = 200;
inline constexpr int kDivisionPieces = 100;
inline constexpr int kDivisionLines = 300;

inline constexpr int kPieceTriangle = 3;
inline constexpr int kPieceRectangle = 4;

// The pieces and lines of one division, in metres.
struct BlockDivision {
  std::array<double, kDivisionPieces> piece_cx{}, piece_cy{}, piece_w{}, piece_h{};
  std::array<int, kDivisionPieces> piece_kind{};
  int piece_count = 0;
  std::array<double, kDivisionLines> line_x1{}, line_y1{}, line_x2{}, line_y2{};
  int line_count = 0;
};

// blk_dv: divides the polygon (pt_count vertices in metres, clockwise with y up, the
// first not repeated) with vertical cuts (cut_dir 0) or horizontal cuts (cut_dir 1).
// Pieces are sorted strip by strip (left to right, top down within a strip; for
// horizontal cuts top down, left to right within a strip); lines keep the order made.
// Fewer than 3 vertices give no piece. Returns 0. Stops the run: no usable corner
// (" ERROR:ブロック分割 ", mode.flg -1), more than 200 vertices (mode.flg -1), more
// than 100 pieces or 300 lines (exit code 1, no mode.flg).
int blk_dv(const double* pt_x, const double* pt_y, int pt_count, BlockDivision& out, int cut_dir);

}  // namespace engine
