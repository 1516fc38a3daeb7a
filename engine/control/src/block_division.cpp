/*
 * Divides a polygon into triangles and rectangles, each with its centre, width and height, and
 * records dividing lines between them. blk_dv works on a copy in millimetres, its axes swapped for
 * horizontal cuts, and pass by pass either drops a redundant vertex or cuts a strip off a corner
 * that points left or right. Divider::output splits each strip into pieces and stores them in
 * metres, and the polygon shrinks until fewer than three vertices remain. The pieces are then
 * turned back to the caller's axes and sorted by strip. The vertices must run clockwise, since the
 * corner test and the naming of strip corners depend on it.
 */
#include "engine_control/block_division.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine_control/plane_geometry.h"
#include "engine_control/status.h"

namespace engine {
namespace {

constexpr double kSame = 0.0001;  // same position, in millimetres
constexpr double kPiece = 0.001;  // a length worth a piece; the neighbour search
constexpr double kPi = 3.141592653589793;
// Each pass removes a vertex or cuts off a piece; a polygon that still needs this many
// passes is not dividing and is refused rather than looped on.
constexpr int kMaxPasses = 20000;

struct Pt {
  double x = 0.0, y = 0.0;
};

[[noreturn]] void division_error() { stop_run(" ERROR:ブロック分割 ", "error"); }

class Divider {
 public:
  Divider(BlockDivision& out) : out_(out) {}

  // Takes millimetres and stores metres. The new count is checked before anything is written at
  // its index, and the key goes to the same index so that the final sort can move both together.
  void piece(int kind, double cx, double cy, double w, double h, double key) {
    ++out_.piece_count;
    check_division_count(out_.piece_count);
    int i = out_.piece_count - 1;
    out_.piece_kind[i] = kind;
    out_.piece_cx[i] = cx / 1000.0;
    out_.piece_cy[i] = cy / 1000.0;
    out_.piece_w[i] = w / 1000.0;
    out_.piece_h[i] = h / 1000.0;
    keys_[i] = key;
  }
  void triangle(Pt a, Pt b, Pt c, double w, double h, double key) {
    piece(kPieceTriangle, (a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0, w, h, key);
  }
  void line(double x1, double y1, double x2, double y2) {
    ++out_.line_count;
    check_division_line_count(out_.line_count);
    int i = out_.line_count - 1;
    out_.line_x1[i] = x1 / 1000.0;
    out_.line_y1[i] = y1 / 1000.0;
    out_.line_x2[i] = x2 / 1000.0;
    out_.line_y2[i] = y2 / 1000.0;
  }
  void line(Pt a, Pt b) { line(a.x, a.y, b.x, b.y); }

  // The pieces of the strip L2 (bottom left), L1 (top left), R1, R2 (right).
  void output(Pt L2, Pt L1, Pt R1, Pt R2, int cut_dir) {
    // All pieces of one strip share this key, the strip's left end, which keeps them together in
    // the sort.
    const double key = L1.x / 1000.0;
    const double D = R1.x - L1.x;
    const bool right_len = std::fabs(R1.y - R2.y) >= kSame;
    const bool left_len = std::fabs(L1.y - L2.y) >= kSame;
    if (right_len && left_len) {
      // The two sides overlap in height, so the strip is a rectangle with a triangle above and
      // below where the ends differ. Left side 0 to 3000 and right side 1000 to 4000 give a top
      // triangle 1000 high, a rectangle 2000 high and a bottom triangle 1000 high. The overlap
      // also keeps top_lo from falling below bot_hi.
      if (L2.y <= R1.y && R2.y <= L1.y) {
        double top_hi = std::max(L1.y, R1.y), top_lo = std::min(L1.y, R1.y);
        double bot_hi = std::max(L2.y, R2.y), bot_lo = std::min(L2.y, R2.y);
        if (std::fabs(R1.y - L1.y) > kPiece) {
          double cx;
          // The centroid lies a third of the width from the triangle's upright side, which for the
          // top triangle is at the higher end.
          if (L1.y <= R1.y) {
            line(R1.x, R1.y, R1.x, L1.y);
            cx = (2 * R1.x + L1.x) / 3.0;
          } else {
            cx = (2 * L1.x + R1.x) / 3.0;
          }
          piece(kPieceTriangle, cx, (L1.y + R1.y + top_lo) / 3.0, R1.x - L1.x, top_hi - top_lo,
                key);
        }
        if (std::fabs(top_lo - bot_hi) > kPiece) {
          piece(kPieceRectangle, (L1.x + R1.x) / 2.0, (top_lo + bot_hi) / 2.0, R1.x - L1.x,
                top_lo - bot_hi, key);
          line(L1.x, top_lo, R1.x, top_lo);
          line(R1.x, top_lo, R1.x, bot_hi);
          line(R1.x, bot_hi, L1.x, bot_hi);
        }
        if (std::fabs(R2.y - L2.y) > kPiece) {
          double cx;
          if (R2.y <= L2.y) {
            line(R2.x, L2.y, R2.x, R2.y);
            cx = (2 * R2.x + L2.x) / 3.0;
          } else {
            cx = (2 * L2.x + R2.x) / 3.0;
          }
          piece(kPieceTriangle, cx, (R2.y + L2.y + bot_hi) / 3.0, R2.x - L2.x, bot_hi - bot_lo,
                key);
        }
      } else if (L2.y <= R1.y) {  // the right side wholly above the left
        // Without overlap no rectangle fits, so the diagonal L1 to R2 makes two triangles, each
        // with one upright side as base and D as height. Sides of 3000 and 1000 at D = 2000 give
        // areas of 3,000,000 and 1,000,000, together the whole strip.
        double s1 = R1.y - R2.y, s2 = L1.y - L2.y;
        if (cut_dir == 0) {
          triangle(L1, R1, R2, D, s1, key);
          triangle(L2, L1, R2, D, s2, key);
        } else {
          triangle(L1, R1, R2, s1, D, key);
          triangle(L2, L1, R2, s2, D, key);
        }
        line(L1, R2);
        line(R1, R2);
      } else {  // the left side wholly above the right
        double s1 = L1.y - L2.y, s2 = R1.y - R2.y;
        if (cut_dir == 0) {
          triangle(L1, L2, R1, s1, D, key);
          triangle(L2, R1, R2, s2, D, key);
        } else {
          triangle(L1, L2, R1, D, s1, key);
          triangle(L2, R1, R2, D, s2, key);
        }
        line(L2, R1);
        line(R1, R2);
      }
    } else if (right_len) {  // the left side is a point
      if (std::fabs(R1.y - R2.y) > kPiece) {
        double S = R1.y - R2.y;
        // When the point is level with an end of the side, the triangle is right-angled and its
        // two legs serve as width and height. Otherwise, for cut_dir 0, the side is stored as
        // width and the distance as height: a side of 2000 at a distance of 3000 gives 2 by 3, but
        // 3 by 2 when level.
        bool level = std::fabs(L1.y - R1.y) < kSame || std::fabs(L1.y - R2.y) < kSame;
        if (cut_dir == 0 && !level)
          triangle(L1, R1, R2, S, D, key);
        else
          triangle(L1, R1, R2, D, S, key);
        line(R1, R2);
      }
    } else {  // the right side is a point
      // A strip whose two sides are both points also arrives here and yields no piece.
      if (std::fabs(L1.y - L2.y) > kPiece) {
        double S = L1.y - L2.y;
        bool level = std::fabs(R1.y - L1.y) < kSame || std::fabs(R1.y - L2.y) < kSame;
        if (cut_dir == 0 && !level)
          triangle(L1, L2, R1, S, D, key);
        else
          triangle(L1, L2, R1, D, S, key);
      }
    }
  }

  // Used for sorting only and not part of the result; blk_dv reads it after the last cut.
  std::array<double, kDivisionPieces> keys_{};

 private:
  BlockDivision& out_;
};

// Step 4: the index of the first redundant vertex (on a straight run), or -1.
int find_redundant(const std::vector<Pt>& p) {
  const int n = static_cast<int>(p.size());
  for (int i = 0; i < n; ++i) {
    const Pt& P = p[i];
    const Pt& A = p[i == 0 ? n - 1 : i - 1];
    const Pt& B = p[i == n - 1 ? 0 : i + 1];
    double dx1 = B.x - A.x, dy1 = B.y - A.y, dx2 = P.x - A.x, dy2 = P.y - A.y;
    if (std::fabs(dx1) < kSame && std::fabs(dx2) < kSame) return i;
    if (std::fabs(dy1) < kSame && std::fabs(dy2) < kSame) return i;
    // t is a horizontal gap in millimetres between the line and a vertex, not an angle. For A
    // (0,0), P (1000,1000), B (2000,2000) it is 1000 * 2000 / 1000 - 2000 = 0, so P goes. Nothing
    // requires P to lie between A and B, so the tip of a spike that folds back on itself goes too.
    double t;
    if (std::fabs(dy2) > kPiece)
      t = dx2 * dy1 / dy2 - dx1;
    else if (std::fabs(dy1) > kPiece)
      t = dx1 * dy2 / dy1 - dx2;
    else
      continue;  // both rises below the piece length: not taken as redundant
    if (std::fabs(t) < kSame) return i;
  }
  return -1;
}

// Step 5.5: does vertex k block the piece L2, L1, R1, R2?
bool blocks(const std::vector<Pt>& p, int k, Pt L2, Pt L1, Pt R1, Pt R2) {
  const int n = static_cast<int>(p.size());
  const Pt& K = p[k];
  auto ang = [&](Pt q) { return std::atan2(q.y - K.y, q.x - K.x); };
  double a[4] = {ang(L2), ang(L1), ang(R1), ang(R2)};
  // Adds the turns seen from K on a walk round the four corners, each brought into -pi to pi.
  // Inside, they add up to a full turn of 2 pi in size; outside, they cancel to 0, so pi separates
  // the two.
  double sum = 0.0;
  for (int j = 0; j < 4; ++j) {
    double d = a[(j + 1) % 4] - a[j];
    if (d < -kPi) d += 2 * kPi;
    if (d > kPi) d -= 2 * kPi;
    sum += d;
  }
  if (std::fabs(sum) <= kPi) return false;
  // A vertex at either end of the strip may merely touch it, so its neighbours' positions against
  // the strip's x range decide. One between the ends blocks outright.
  int after = range_position(L2.x, R2.x, p[k == n - 1 ? 0 : k + 1].x);
  int before = range_position(L2.x, R2.x, p[k == 0 ? n - 1 : k - 1].x);
  if (std::fabs(K.x - L2.x) < kSame) {
    if ((after == 0 || after == 1) && (before == 0 || before == 1)) return false;
    return true;
  }
  if (std::fabs(K.x - R2.x) < kSame) {
    if (after == 0 || after == 1 || after == 2) return true;
    if (after == 3 && before != 4) return false;
    return true;
  }
  return true;
}

}  // namespace

// Resets out first, so earlier results are lost even if the division fails. Fewer than three
// vertices give no pieces and still return 0; failures end the run through stop_run instead of a
// return code.
int blk_dv(const double* pt_x, const double* pt_y, int pt_count, BlockDivision& out, int cut_dir) {
  out = BlockDivision{};
  if (pt_count > kDivisionVertices) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "ブロック分割: 頂点数 %d が上限 %d を超えています。\n処理を中止します。",
                  pt_count, kDivisionVertices);
    stop_run(text, "error blk_dv");
  }
  Divider div(out);

  // Steps 1 and 2: transposed and reversed for horizontal cuts (the polygon stays
  // clockwise), in millimetres.
  std::vector<Pt> poly;
  for (int k = 0; k < pt_count; ++k) {
    if (cut_dir == 1)
      poly.push_back({pt_y[pt_count - 1 - k] * 1000.0, pt_x[pt_count - 1 - k] * 1000.0});
    else
      poly.push_back({pt_x[k] * 1000.0, pt_y[k] * 1000.0});
  }

  for (int pass = 0;; ++pass) {
    if (pass > kMaxPasses) division_error();
    if (poly.size() < 3) break;
    // Step 4: one redundant vertex removed per pass.
    int r = find_redundant(poly);
    if (r >= 0) {
      // Removal gives both neighbours new neighbours and shifts the indices, so the search starts
      // afresh.
      poly.erase(poly.begin() + r);
      continue;
    }
    // Step 5: the first corner that yields an unblocked piece.
    const int n = static_cast<int>(poly.size());
    bool cut = false;
    for (int i = 0; i < n && !cut; ++i) {
      const Pt P = poly[i];
      // ia and ib are the nearest vertices before and after P that differ from it in x by more
      // than kPiece. Those skipped on the way form one upright end with P, running from ic1 to
      // ic2.
      int ia = -1, ib = -1;
      for (int s = 1; s < n; ++s) {
        int j = ((i - s) % n + n) % n;
        if (std::fabs(poly[j].x - P.x) > kPiece) {
          ia = j;
          break;
        }
      }
      for (int s = 1; s < n; ++s) {
        int j = (i + s) % n;
        if (std::fabs(poly[j].x - P.x) > kPiece) {
          ib = j;
          break;
        }
      }
      if (ia < 0 || ib < 0) division_error();  // narrower than the tolerance
      const int ic1 = (ia + 1) % n, ic2 = (ib - 1 + n) % n;
      const Pt A = poly[ia], B = poly[ib], c1 = poly[ic1], c2 = poly[ic2];
      double dxa = A.x - P.x, dxb = B.x - P.x;
      // The slope towards A less the slope towards B. In clockwise order a negative value means
      // the inside lies between the two edges; a positive one marks a notch, where a strip would
      // fall outside the polygon. For a square's lower left corner it is 0 - 1 = -1.
      double s = (A.y - P.y) / dxa - (B.y - P.y) / dxb;
      bool left = dxa > 0 && dxb > 0, right = dxa < 0 && dxb < 0;
      if (!left && !right) continue;
      if (!(std::fabs(s) < kSame || s < 0)) continue;

      // The strip ends at the nearer neighbour: with P at 0, A at 2000 and B at 3000, the cut is
      // at 2000.
      double xcut = left ? std::min(A.x, B.x) : std::max(A.x, B.x);
      // The work copy: the group removed, the edge to the farther neighbour cut.
      std::vector<char> removed(n, 0);
      for (int j = ic1;; j = (j + 1) % n) {
        removed[j] = 1;
        if (j == ic2) break;
      }
      std::vector<Pt> work = poly;
      Pt a_cut = A, b_cut = B;
      bool b_farther = left ? B.x > A.x : B.x < A.x;
      if (A.x != B.x) {
        if (b_farther) {
          // Interpolates along the edge from c2 to B. With c2 (0,0), B (3000,1500) and xcut 2000
          // the height is 1500 - 1000 * 1500 / 3000 = 1000. The divisor cannot be zero, as c2 is
          // within kPiece of P in x and B is not. The cut point takes over the slot of c2, so a
          // one-vertex end leaves the vertex count unchanged.
          b_cut = {xcut, B.y - (B.x - xcut) * (B.y - c2.y) / (B.x - c2.x)};
          work[ic2] = b_cut;
          removed[ic2] = 0;
        } else {
          a_cut = {xcut, A.y - (A.x - xcut) * (A.y - c1.y) / (A.x - c1.x)};
          work[ic1] = a_cut;
          removed[ic1] = 0;
        }
      }
      // Clockwise order fixes the names: at a left end the walk runs A, c1, c2, B, from bottom
      // right to top right; at a right end it runs from top left to bottom left.
      Pt L2, L1, R1, R2;
      if (left) {
        L2 = c1, L1 = c2, R1 = b_cut, R2 = a_cut;
      } else {
        L2 = b_cut, L1 = a_cut, R1 = c1, R2 = c2;
      }
      bool blocked = false;
      for (int k = 0; k < n && !blocked; ++k) {
        if (k == ia || k == ib || k == ic1 || k == ic2) continue;
        // Only vertices within the strip's x range can block it, which spares the angle sum for
        // the others.
        if (poly[k].x < L2.x || poly[k].x > R2.x) continue;
        blocked = blocks(poly, k, L2, L1, R1, R2);
      }
      if (blocked) continue;

      div.output(L2, L1, R1, R2, cut_dir);
      // Built from the work copy, which holds the cut point; poly still has the old vertex there.
      std::vector<Pt> next;
      for (int j = 0; j < n; ++j)
        if (!removed[j]) next.push_back(work[j]);
      poly = std::move(next);
      cut = true;
    }
    if (!cut) division_error();
  }

  // Step 7: back to the caller's axes, then the strips in order.
  const int pc = out.piece_count;
  // Widths and heights swap along with the centres. The order of a line's end points is not
  // affected.
  if (cut_dir == 1) {
    for (int i = 0; i < pc; ++i) {
      std::swap(out.piece_cx[i], out.piece_cy[i]);
      std::swap(out.piece_w[i], out.piece_h[i]);
    }
    for (int i = 0; i < out.line_count; ++i) {
      std::swap(out.line_x1[i], out.line_y1[i]);
      std::swap(out.line_x2[i], out.line_y2[i]);
    }
  }
  auto& key = div.keys_;
  for (int i = 0; i < pc; ++i) {
    for (int j = i + 1; j < pc; ++j) {
      // Vertical cuts run by increasing x and, within a strip, from the larger cy down; horizontal
      // cuts run from the larger y down and, within a strip, by increasing cx. Strip keys 0, 2, 1
      // become 0, 1, 2 or 2, 1, 0. Exact equality is enough because pieces of a strip carry the
      // same stored key.
      bool exchange =
          cut_dir == 1
              ? (key[i] < key[j] || (key[i] == key[j] && out.piece_cx[j] <= out.piece_cx[i]))
              : (key[j] < key[i] || (key[i] == key[j] && out.piece_cy[i] <= out.piece_cy[j]));
      if (!exchange) continue;
      // Every array indexed by piece must be exchanged here, or a piece would end up with
      // another's values; the dividing lines have their own index and keep their order.
      std::swap(key[i], key[j]);
      std::swap(out.piece_cx[i], out.piece_cx[j]);
      std::swap(out.piece_cy[i], out.piece_cy[j]);
      std::swap(out.piece_w[i], out.piece_w[j]);
      std::swap(out.piece_h[i], out.piece_h[j]);
      std::swap(out.piece_kind[i], out.piece_kind[j]);
    }
  }
  return 0;
}

}  // namespace engine
