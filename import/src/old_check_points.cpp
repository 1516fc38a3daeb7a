// The check-point file of an older data set (.TK2, .TKT): fifteen check points, then by
// version the saturated unit weights, the passive resistance and the liquefiable layers.
#include "import/old_data_set.h"
#include "old_items.h"

namespace importer::detail {

// All fifteen records are read whatever CheckPointCount says, and each later section passes over
// the points again. The gates use m.FileVersion, which the main file must have set before.
void ReadOldCheckPoints(OldItems& in, model::DesignModel& m) {
  for (int c = 0; c < 15; ++c) {
    model::CheckPoint& p = m.CheckPoints[c];
    p.State = in.I();
    p.X = in.D();
    p.Y = in.D();
    p.Friction = in.D();
    p.RelatedBlockCount = in.Count(0, 20, "関連ブロック数");
    in.I(p.RelatedBlocks, 20);
    p.ActionPointCount = in.Count(0, 16, "土圧作用位置の数");
    in.D(p.ActionPointXs, 16);
    in.D(p.ActionPointYs, 16);
    p.SpareValue = in.D();
    in.D(p.LayerPhis, 16);
    in.D(p.LayerDeltas, 16);
    in.D(p.LayerSeismicDeltas, 16);
    in.D(p.LayerWetWeights, 16);
    in.D(p.LayerSubmergedWeights, 16);
  }
  const int v = m.FileVersion;
  if (v >= 2000)
    for (int c = 0; c < 15; ++c) in.D(m.CheckPoints[c].LayerSaturatedWeights, 16);
  // A file of a sufficient version may still end here; that is no fault, and the fields below then
  // keep what the model held.
  if (!in.AtEof() && v >= 3029) {
    for (int c = 0; c < 15; ++c) m.CheckPoints[c].SurfaceInclination = in.D();
    m.PassiveResistanceOn = in.I();
    m.PassiveResistanceModeA = in.I();
    m.PassiveResistanceModeB = in.I();
    for (int u = 0; u < 15; ++u)
      for (int t = 0; t < 9; ++t) {
        // The two tables alternate item by item, and the case runs fastest: t = 5 goes to tide
        // level 1, situation 2, for the same row u in both.
        m.PassiveResistanceValues[0][t / 3][t % 3][u] = in.D();
        m.PassiveResistanceValues[1][t / 3][t % 3][u] = in.D();
      }
    for (int u = 0; u < 15; ++u) {
      model::PassiveResistanceRow& r = m.PassiveResistanceRows[u];
      r.Switch = in.I();
      in.D(r.Values, 3);
      r.SoilValues[0] = in.D();
      r.SoilValues[1] = in.D();
      r.SoilValues[2] = in.D();
      r.SoilValues[3] = in.D();
      r.ApparentSeismicCoefficient = in.D();
      in.D(r.MoreValues, 2);
      r.Flag = in.I();
    }
  }
  if (!in.AtEof() && v >= 3044)
    for (int c = 0; c < 15; ++c) in.I(m.CheckPoints[c].LayerLiquefied, 16);
}

}  // namespace importer::detail
