// The head band of a caisson or cellular block: the widening of the walls over the band's
// height and the haunch under it, each in three passes over the cells (face pieces,
// chamfer pieces, the pieces closing the gaps between them). The points of a cell are
// kept in a local array, built afresh for every cell in every pass.
#include <array>

#include "export_scene/scene_caisson.h"

namespace scene {

namespace {

using Points = std::array<ScenePoint, 40>;

// The widening's sixteen points of cell (i, j).
void WideningPoints(const CaissonFrame& k, int i, int j, Points& P) {
  const double xc = k.xa[i], yc = k.ya[j], a = k.cellWidth[i], b = k.cellLength[j];
  const double h = k.haunch, tx0 = k.tx0[i], tx1 = k.tx1[i], ty0 = k.ty0[j], ty1 = k.ty1[j];
  // The widening stands on zb and the haunch hangs from it, so both point builders must derive
  // this level alike, or the two solids would part.
  const double zb = k.refY + k.height - k.bandFromTop - k.bandHeight;
  // The corners go round the cell from low x and low y, four points each: the two chamfer ends on
  // the wall faces, then the same two moved inward by the widenings. With xc = yc = 0, h = 0.2 and
  // tx0 = ty0 = 0.3 the first corner is (0, 0.2), (0.2, 0), (0.5, 0.3), (0.3, 0.5).
  P[0] = {xc, yc + h, zb};
  P[1] = {P[0].x + h, P[0].y - h, zb};
  P[2] = {P[1].x + tx0, P[1].y + ty0, zb};
  P[3] = {P[0].x + tx0, P[0].y + ty0, zb};
  P[4] = {xc + a - h, yc, zb};
  P[5] = {P[4].x + h, P[4].y + h, zb};
  P[6] = {P[5].x - tx1, P[5].y + ty0, zb};
  P[7] = {P[4].x - tx1, P[4].y + ty0, zb};
  P[8] = {xc + a, yc + b - h, zb};
  P[9] = {P[8].x - h, P[8].y + h, zb};
  P[10] = {P[9].x - tx1, P[9].y - ty1, zb};
  P[11] = {P[8].x - tx1, P[8].y - ty1, zb};
  P[12] = {xc + h, yc + b, zb};
  P[13] = {P[12].x - h, P[12].y - h, zb};
  P[14] = {P[13].x + tx0, P[13].y - ty1, zb};
  P[15] = {P[12].x + tx0, P[12].y - ty1, zb};
}

// The haunch's forty points of cell (i, j).
void HaunchPoints(const CaissonFrame& k, int i, int j, Points& P) {
  const double xc = k.xa[i], yc = k.ya[j], a = k.cellWidth[i], b = k.cellLength[j];
  const double h = k.haunch, tx0 = k.tx0[i], tx1 = k.tx1[i], ty0 = k.ty0[j], ty1 = k.ty1[j];
  const double zb = k.refY + k.height - k.bandFromTop - k.bandHeight;
  // The numbering goes by ring here, not by corner: 0 to 7 are the chamfer ends on the walls, and
  // n + 8 is point n moved inward. Apart from 0 and 1, an index from WideningPoints means a
  // different point here.
  P[0] = {xc, yc + h, zb};
  P[1] = {P[0].x + h, P[0].y - h, zb};
  P[2] = {xc + a - h, yc, zb};
  P[3] = {P[2].x + h, P[2].y + h, zb};
  P[4] = {xc + a, yc + b - h, zb};
  P[5] = {P[4].x - h, P[4].y + h, zb};
  P[6] = {xc + h, yc + b, zb};
  P[7] = {P[6].x - h, P[6].y - h, zb};
  P[8] = {P[0].x + tx0, P[0].y + ty0, zb};
  P[9] = {P[1].x + tx0, P[1].y + ty0, zb};
  P[10] = {P[2].x - tx1, P[2].y + ty0, zb};
  P[11] = {P[3].x - tx1, P[3].y + ty0, zb};
  P[12] = {P[4].x - tx1, P[4].y - ty1, zb};
  P[13] = {P[5].x - tx1, P[5].y - ty1, zb};
  P[14] = {P[6].x + tx0, P[6].y - ty1, zb};
  P[15] = {P[7].x + tx0, P[7].y - ty1, zb};
  // Only the wall ring is lowered, not the inner one, because the haunch narrows to nothing at its
  // foot.
  for (int n = 0; n < 8; ++n) P[16 + n] = {P[n].x, P[n].y, P[n].z - k.bandHaunchHeight};
  // Points 24 to 31 lie on the wall faces opposite the inner ring, two to a wall, and mark where a
  // straight face piece ends and a corner begins. Their lowered twins follow at n + 8.
  P[24] = {P[9].x, P[1].y, zb};
  P[25] = {P[10].x, P[1].y, zb};
  P[26] = {P[3].x, P[11].y, zb};
  P[27] = {P[3].x, P[12].y, zb};
  P[28] = {P[13].x, P[5].y, zb};
  P[29] = {P[14].x, P[5].y, zb};
  P[30] = {P[7].x, P[15].y, zb};
  P[31] = {P[7].x, P[8].y, zb};
  for (int n = 0; n < 8; ++n)
    P[32 + n] = {P[24 + n].x, P[24 + n].y, P[24 + n].z - k.bandHaunchHeight};
}

template <typename Cell>
void Pass(SceneFile& f, const CaissonFrame& k, const char* comment, Cell cell) {
  // The heading is written once, before the cells, and stands even if there are none. The cells
  // follow with j running fastest, which fixes the order of the output.
  f.Line(comment);
  for (int i = 0; i < k.nx; ++i)
    for (int j = 0; j < k.ny; ++j) cell(i, j);
}

}  // namespace

void EmitCaissonHeadband(SceneFile& f, const CaissonFrame& k, const std::string& g) {
  if (!k.band) return;
  const int16_t c = kBodyGrey;
  const double op = kBodyOpacity, d = k.bandHeight;
  // Both helpers extrude along z by the band height, so the widening needs points at its underside
  // only.
  auto four = [&](const ScenePoint& a, const ScenePoint& b, const ScenePoint& e,
                  const ScenePoint& q) { WriteExtrude4x(f, a, b, e, q, d, 0, c, c, c, 0, op, g); };
  auto three = [&](const ScenePoint& a, const ScenePoint& b, const ScenePoint& e) {
    WriteExtrude3x(f, a, b, e, d, 0, c, c, c, 0, op, g);
  };
  // Only the height is taken from z. The widening's points share one level, so P[0] can supply it
  // for every corner built this way.
  auto xy = [](double x, double y, const ScenePoint& z) { return ScenePoint{x, y, z.z}; };
  // The passes share this array by reference. WideningPoints fills only the first sixteen entries,
  // so the later ones may be read only after HaunchPoints has run for the cell.
  Points P{};

  Pass(f, k, "  //  鉢巻拡幅部-側壁隔壁面", [&](int i, int j) {
    WideningPoints(k, i, j, P);
    // A face piece covers just the stretch between the inner corner points. With the numbers
    // above, a = 4 and tx1 = 0.3, it runs from x = 0.5 to 3.5; the corners are left to the next
    // two passes.
    four(xy(P[2].x, P[1].y, P[0]), xy(P[7].x, P[4].y, P[0]), P[7], P[2]);
    four(xy(P[5].x, P[6].y, P[0]), xy(P[8].x, P[11].y, P[0]), P[11], P[6]);
    four(xy(P[10].x, P[9].y, P[0]), xy(P[15].x, P[12].y, P[0]), P[15], P[10]);
    four(xy(P[13].x, P[14].y, P[0]), xy(P[0].x, P[3].y, P[0]), P[3], P[14]);
  });
  Pass(f, k, "  //  鉢巻拡幅部-隅角部A", [&](int i, int j) {
    WideningPoints(k, i, j, P);
    for (int n = 0; n < 16; n += 4) four(P[n], P[n + 1], P[n + 2], P[n + 3]);
  });
  Pass(f, k, "  //  鉢巻拡幅部-隅角部B", [&](int i, int j) {
    WideningPoints(k, i, j, P);
    // Each corner leaves two triangles open between the chamfer piece and its neighbouring face
    // pieces; the first is (0.2, 0), (0.5, 0), (0.5, 0.3). The outlines turn anticlockwise seen
    // from above, so keep the point order when editing.
    three(P[1], xy(P[2].x, P[1].y, P[0]), P[2]);
    three(P[0], P[3], xy(P[0].x, P[3].y, P[0]));
    three(P[5], xy(P[5].x, P[6].y, P[0]), P[6]);
    three(P[4], P[7], xy(P[7].x, P[4].y, P[0]));
    three(P[9], xy(P[10].x, P[9].y, P[0]), P[10]);
    three(P[8], P[11], xy(P[8].x, P[11].y, P[0]));
    three(P[13], xy(P[13].x, P[14].y, P[0]), P[14]);
    three(P[12], P[15], xy(P[15].x, P[12].y, P[0]));
  });

  Pass(f, k, "  //  鉢巻ハンチ-側壁隔壁面", [&](int i, int j) {
    HaunchPoints(k, i, j, P);
    const double h = k.haunch, a = k.cellWidth[i], b = k.cellLength[j];
    // These lengths equal the distances from P[9] to P[10] and from P[11] to P[12], so the haunch
    // ends flush with the face pieces above it.
    const double along_x = a - (h + h) - k.tx0[i] - k.tx1[i];
    const double along_y = b - (h + h) - k.ty0[j] - k.ty1[j];
    WriteExtrude3x(f, P[24], P[9], P[32], along_x, 2, c, c, c, 0, op, g);
    WriteExtrude3x(f, P[26], P[11], P[34], along_y, 1, c, c, c, 0, op, g);
    // The last two walls are walked back towards low x and low y, hence the negative lengths; the
    // profile and its direction thus turn together round the cell.
    WriteExtrude3x(f, P[28], P[13], P[36], -along_x, 2, c, c, c, 0, op, g);
    WriteExtrude3x(f, P[30], P[15], P[38], -along_y, 1, c, c, c, 0, op, g);
  });
  Pass(f, k, "  //  鉢巻ハンチ-隅角部A", [&](int i, int j) {
    HaunchPoints(k, i, j, P);
    for (int n = 0; n < 8; n += 2)
      WriteSixPointFaces(f, P[n], P[n + 1], P[9 + n], P[8 + n], P[16 + n], P[17 + n], c, c, c, 0,
                         op, g);
  });
  Pass(f, k, "  //  鉢巻ハンチ-隅角部B", [&](int i, int j) {
    HaunchPoints(k, i, j, P);
    auto five = [&](int a, int b, int e, int q, int r) {
      WriteFivePointFaces(f, P[a], P[b], P[e], P[q], P[r], c, c, c, 0, op, g);
    };
    // The first four points form an upright rectangle on the wall between chamfer end and face
    // piece, and the fifth is the inner point at the top. The first four calls close one side of
    // each corner, the last four the other.
    five(1, 17, 32, 24, 9);
    five(3, 19, 34, 26, 11);
    five(5, 21, 36, 28, 13);
    five(7, 23, 38, 30, 15);
    five(31, 39, 16, 0, 8);
    five(25, 33, 18, 2, 10);
    five(27, 35, 20, 4, 12);
    five(29, 37, 22, 6, 14);
  });
}

}  // namespace scene
