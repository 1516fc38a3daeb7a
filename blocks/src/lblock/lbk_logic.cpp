// The L-shaped block dialog's rules.
#include "blocks/lblock/lbk_logic.h"

#include <cmath>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "model/rounding.h"
#include "platform/vb.h"

namespace blocks {

// Holds the rules behind the L-shaped block dialog, without touching its controls. Stored blocks
// or defaults become texts in LbkEntries, and grid rows become numbers in the fill work table.
// LbkCheckLayers needs that table filled by LbkLayersToWork first, and LbkStoreBlock expects both
// checks to have passed, since it tests nothing itself. The checks return the first message that
// applies, or an empty string when the entries pass.
const char* const kWeightKindTexts[4] = {"ＷRC", "ＷNC", "Ｗsand", "Ｗ"};

namespace {

// A tenth of the smallest step F3 shows, so a difference of 0.001 still counts as one.
constexpr double kTol = 0.0001;

double V(const std::string& s) { return vb::Val(s); }
std::string F3(double v) { return vb::Format(v, "###0.000"); }

}  // namespace

// The last kind is also the fallback: an empty or unknown text gives 3, just as "Ｗ" does.
int16_t WeightKindOfText(const std::string& text) {
  for (int16_t k = 0; k < 3; ++k)
    if (text == kWeightKindTexts[k]) return k;
  return 3;
}

LbkEntries LbkEntriesNew(const model::DesignModel& m) {
  LbkEntries e;
  for (auto& s : e.lb2) s = "0.000";
  e.lb1 = {"", "24.000", "13.900", "1", "0.000", "0.000"};
  // Keeps the index within the twenty letters of the list: three existing blocks propose index 3,
  // the letter D, and from 19 blocks on it stays at T.
  e.no_index = m.BlockCount < 0 ? 0 : (m.BlockCount > 19 ? 19 : m.BlockCount);
  return e;
}

LbkEntries LbkEntriesOf(const model::DesignModel& m, int slot) {
  const model::LBlockPart& b = m.Blocks[slot].LBlock;
  LbkEntries e;
  e.blk_sw = 1;
  e.lb1 = {b.Name,
           F3(b.UnitWeights[0]),
           F3(b.UnitWeights[1]),
           vb::Format(b.CounterfortCount, "0"),
           F3(b.ReferenceX),
           F3(b.ReferenceY)};
  // Listed in the order of the dialog's boxes, not of the model's arrays; LbkStoreBlock has to use
  // the same mapping in reverse.
  const double values[12] = {b.DepthDims[0],  b.HeightDims[0], b.WidthDims[0], b.DepthDims[1],
                             b.HeightDims[1], b.WidthDims[1],  b.DepthDims[2], b.HeightDims[2],
                             b.HaunchDims[0], b.DepthDims[3],  b.HeightDims[3], b.HaunchDims[1]};
  for (int k = 0; k < 12; ++k) e.lb2[k] = F3(values[k]);
  // The model keeps the clear gap between counterforts, the dialog their spacing: a gap of 2.5 and
  // a thickness of 0.5 show as 3.000.
  e.lb2[12] = F3(b.CounterfortOffsets[1] + b.WidthDims[1]);
  e.shape_index = b.ShapeType >= 1 && b.ShapeType <= 4 ? b.ShapeType - 1 : 0;
  e.no_index = m.BlockNos[slot];
  e.weight_kind_index = b.WeightKind >= 0 && b.WeightKind <= 3 ? b.WeightKind : 0;
  e.label_sw = LbkLabelSwitch(b);
  return e;
}

void LbkDefaultLabelPoint(const model::LBlockPart& b, double& x, double& y) {
  x = b.ReferenceX + b.DepthDims[0] * 0.5;
  // For type 3 this field holds the counterfort cut-out length, not a footing length, so it must
  // not shift the label.
  if (b.ShapeType != 3) x += b.DepthDims[3];
  y = b.ReferenceY + b.HeightDims[0] * 0.5;
}

// Returns -1 while the label still sits at its default point, which lets LbkStoreBlock place it
// anew after the dimensions change. A label moved elsewhere gives 0 and is not placed again.
int16_t LbkLabelSwitch(const model::LBlockPart& b) {
  double x = 0, y = 0;
  LbkDefaultLabelPoint(b, x, y);
  return std::fabs(b.LabelX - x) < kTol && std::fabs(b.LabelY - y) < kTol ? -1 : 0;
}

bool LbkEffectiveThickness(const model::DesignModel& m, const LbkEntries& e, double& thickness) {
  const double H = V(e.lb2[1]), Tz = V(e.lb2[3]), Tt = V(e.lb2[4]), Sh = V(e.lb2[8]);
  if (e.shape_index != 2) {
    thickness = H - Tt;
    return true;
  }
  const double Lz = V(e.lb2[6]), Ha = V(e.lb2[7]);
  // A height difference near zero would make the division below meaningless. On false the caller's
  // thickness is left untouched.
  if (std::fabs(H - Ha) < kTol || Lz < 0.001) return false;
  // The wall's angle from the vertical lowers the usable top. With H 5, Ha 2 and Lz 3 it is 45
  // degrees; Tz 0.5 and Sh 0.2 then take off about 0.495, leaving a top near 4.505 before Tt is
  // subtracted.
  const double theta = std::atan(Lz / (H - Ha));
  const double top = model::funRound(m, H - Tz * std::sin(theta) - Sh * std::sin(theta), 0.001, 0);
  thickness = top - Tt;
  return true;
}

void LbkLayersToWork(const std::vector<LbkLayerRow>& rows, geometry::FillWorkTable& work) {
  // The table grows but is never shrunk, so rows past FillLayerCount may be left over and must not
  // be read as layers.
  if (work.FillLayers.size() < 6) work.FillLayers.resize(6);
  const int n = static_cast<int>(rows.size());
  if (static_cast<int>(work.FillLayers.size()) < n) work.FillLayers.resize(n);
  work.FillLayerCount = static_cast<int16_t>(n);
  for (int i = 0; i < n; ++i) {
    geometry::FillLayerRow& f = work.FillLayers[i];
    f.Name = rows[i][0];
    f.Thicknesses[0] = V(rows[i][1]);
    f.UnitWeightSaturated = V(rows[i][2]);
    f.UnitWeightWet = V(rows[i][3]);
    f.UnitWeightSubmerged = V(rows[i][4]);
    f.WeightKind = WeightKindOfText(rows[i][5]);
  }
}

std::vector<LbkLayerRow> LbkLayerRowsOf(const model::LBlockPart& b) {
  std::vector<LbkLayerRow> rows;
  for (int i = 0; i < b.FillLayerCount && i < 9; ++i) {
    const int k = b.FillWeightKinds[i];
    rows.push_back({b.FillLayerNames[i], vb::Format(b.FillLayerThicknesses[i], "0.000"),
                    vb::Format(b.FillUnitWeightsSaturated[i], "0.000"),
                    vb::Format(b.FillUnitWeightsWet[i], "0.000"),
                    vb::Format(b.FillUnitWeightsSubmerged[i], "0.000"),
                    kWeightKindTexts[k >= 0 && k <= 3 ? k : 3]});
  }
  return rows;
}

double LbkLayerSum(const std::vector<LbkLayerRow>& rows) {
  double sum = 0;
  for (const LbkLayerRow& r : rows) sum += V(r[1]);
  return sum;
}

std::string LbkCheckDimensions(const LbkEntries& e) {
  const auto& b = e.lb2;
  const int type = e.shape_index + 1;
  // The count box's own test, made again here: outline and weights know one or two.
  const double count = V(e.lb1[3]);
  if (type != 3 && (count < 1 || count > 2)) return kLbkMsgCount;
  const double L = V(b[0]), H = V(b[1]), B = V(b[2]), Tz = V(b[3]), Tt = V(b[4]), Tf = V(b[5]);
  const double L6 = V(b[6]), H7 = V(b[7]), Sh = V(b[8]);
  // Written as !(x > 0) so that a NaN is refused too. The haunch Sh may be zero.
  if (!(L > 0) || !(H > 0) || !(B > 0) || !(Tz > 0) || !(Tt > 0) || !(Tf > 0) || !(L6 > 0) ||
      Sh < 0)
    return kLbkMsgDimensions;
  if ((type == 1 || type == 2) && (V(b[9]) < 0 || !(V(b[10]) > 0) || V(b[11]) < 0))
    return kLbkMsgDimensions;
  // An inclined front wall needs a vertical part below the full height.
  if (type == 3 && H7 > H - kTol) return kLbkMsgDimensions;
  // Rounds the count just as LbkStoreBlock does, so the spacing is tested exactly when two
  // counterforts will be stored.
  if (type != 3 && vb::CInt(count) == 2) {
    const double Bb = V(b[12]);
    // The spacing must be at least one thickness, or the counterforts would overlap, and both must
    // fit in the width: B 5, Bb 3 and Tf 0.5 leave 1.5.
    if (Bb < Tf || B - Bb - Tf < 0) return kLbkMsgDimensions;
  }
  if (H7 > kTol && Sh > H7) return kLbkMsgHaunch;
  if (!(V(e.lb1[1]) > 0) || !(V(e.lb1[2]) > 0)) return kLbkMsgUnitWeight;
  return {};
}

std::string LbkCheckLayers(const model::DesignModel& m, const LbkEntries& e,
                           const geometry::FillWorkTable& work) {
  const int n = work.FillLayerCount;
  int bad = 0;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    if (work.FillLayers[i].Name.empty()) ++bad;
    if (!(work.FillLayers[i].Thicknesses[0] > 0)) ++bad;
    sum += work.FillLayers[i].Thicknesses[0];
  }
  if (bad != 0) return kLbkMsgLayers;
  double eff = 0;
  // The result is not tested: eff stays 0 if no thickness can be worked out, and a layer of 1.0
  // then ends in kLbkMsgThickness.
  LbkEffectiveThickness(m, e, eff);
  if (std::fabs(eff - sum) > kTol) return kLbkMsgThickness;
  // No layer rows over a thickness of 0: there is no lowest layer to hold against Sh.
  if (n > 0 && V(e.lb2[8]) > work.FillLayers[n - 1].Thicknesses[0]) return kLbkMsgLowest;
  return {};
}

void LbkStoreBlock(model::DesignModel& m, int slot, const LbkEntries& e,
                   const geometry::FillWorkTable& work) {
  model::BlockRecord& r = m.Blocks[slot];
  model::LBlockPart& b = r.LBlock;
  const auto& t = e.lb2;
  b.ShapeType = static_cast<int16_t>(e.shape_index + 1);
  b.Name = e.lb1[0];
  b.UnitWeights[0] = V(e.lb1[1]);
  b.UnitWeights[1] = V(e.lb1[2]);
  b.CounterfortCount = vb::CInt(V(e.lb1[3]));
  b.ReferenceX = V(e.lb1[4]);
  b.ReferenceY = V(e.lb1[5]);
  m.BlockNos[slot] = static_cast<int16_t>(e.no_index);
  b.WeightKind = static_cast<int16_t>(e.weight_kind_index);
  b.DepthDims[0] = V(t[0]);
  b.HeightDims[0] = V(t[1]);
  b.WidthDims[0] = V(t[2]);
  b.DepthDims[1] = V(t[3]);
  b.HeightDims[1] = V(t[4]);
  b.WidthDims[1] = V(t[5]);
  b.DepthDims[2] = V(t[6]);
  b.HeightDims[2] = V(t[7]);
  b.HaunchDims[0] = V(t[8]);
  // Type 4 has no footing. Its boxes are hidden but may still hold numbers typed for another
  // shape, so zeros are stored instead.
  if (b.ShapeType == 4) {
    b.DepthDims[3] = b.HeightDims[3] = b.HaunchDims[1] = 0;
  } else {
    b.DepthDims[3] = V(t[9]);
    b.HeightDims[3] = V(t[10]);
    if (b.ShapeType != 3) b.HaunchDims[1] = V(t[11]);
  }
  if (b.CounterfortCount == 2) {
    const double B = V(t[2]), Bb = V(t[12]), Tf = V(t[5]);
    // Offset 1 is the gap between the counterforts, offset 0 the margin on either side: B 5, Bb 3
    // and Tf 0.5 give 2.5 and 0.75. A single counterfort is centred, with a margin of 2.25.
    b.CounterfortOffsets[1] = Bb - Tf;
    b.CounterfortOffsets[0] = (B - Bb - Tf) * 0.5;
  } else {
    b.CounterfortOffsets[0] = (b.WidthDims[0] - b.WidthDims[1]) * 0.5;
  }
  const int n = work.FillLayerCount;
  b.FillLayerCount = static_cast<int16_t>(n);
  for (int i = 0; i < n && i < 9; ++i) {
    const geometry::FillLayerRow& f = work.FillLayers[i];
    b.FillLayerNames[i] = f.Name;
    b.FillLayerThicknesses[i] = f.Thicknesses[0];
    b.FillUnitWeightsSaturated[i] = f.UnitWeightSaturated;
    b.FillUnitWeightsWet[i] = f.UnitWeightWet;
    b.FillUnitWeightsSubmerged[i] = f.UnitWeightSubmerged;
    b.FillWeightKinds[i] = f.WeightKind;
  }
  r.TypeCode = model::kBlockL;
  // Only a new block raises the count; storing an existing one again must not.
  if (e.blk_sw == 0) ++m.BlockCount;
  // The outline is built from the record, so it has to follow the writes above.
  geometry::BuildBlockOutline(m, slot);
  if (e.label_sw == -1) geometry::SetBlockLabelPoint(m, static_cast<int16_t>(slot));
}

}  // namespace blocks
