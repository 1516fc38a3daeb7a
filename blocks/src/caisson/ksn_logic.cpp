// The caisson and cellular block dialog's rules: free room, division, checks, storing.
#include "blocks/caisson/ksn_logic.h"

#include <cmath>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/vb.h"

namespace blocks {

namespace {

// Holds the arithmetic and rules behind the block dialog, working on entry texts and records
// without touching a form. Entries are meant to pass KsnCheckDimensions and KsnCheckFill, which
// return a message or an empty string, before KsnStoreBlock writes them into the model; the store
// itself checks nothing. The free width and length functions give the room left for cells, which
// KsnDivide shares out and the dimension check compares with the entered sum. KsnFillWorkFromBlock
// goes the other way, loading a stored block's layers into the work table.
constexpr double kTol = 0.0001;  // lengths count as equal within this

double V(const std::string& s) { return vb::Val(s); }

// Limits the count to 1 to 10, matching the ten cell boxes per direction: an entry of 0 gives 1,
// and 12 gives 10. The check and the store both use it, so they agree on how many boxes matter.
int CountOf(const std::string& list_text) {
  const int n = static_cast<int>(vb::Val(list_text));
  return n < 1 ? 1 : (n > 10 ? 10 : n);
}

}  // namespace

KsnOptions KsnOptionsOf(const model::DesignModel& m) {
  KsnOptions o;
  o.head_band = m.OptionKsnHachi != 0;
  o.eco_slit = m.OptionEcoSlit != 0;
  o.ten_cells = m.OptionKsnMx != 0;
  o.shape_free = m.OptionKsnZr != 0;
  return o;
}

// Takes off two side walls when wal_sw is 0 and one otherwise, plus n - 1 partitions. With W 10, t
// 0.5, p 0.2 and n 3 the room is 10 - 1 - 0.4 = 8.6, or 9.1 with one wall.
double KsnFreeWidth(double W, double t, double p, int n, int wal_sw) {
  const double k = wal_sw == 0 ? 2.0 : 1.0;
  return W - k * t - (n - 1) * p;
}

double KsnFreeLength(double L, double t, double p, int n) { return L - 2.0 * t - (n - 1) * p; }

// Splits F into n cell texts of three decimals; n must be at least 1. For F 8.6 and n 3 the share
// 2.8667 is rounded to 2.867, the first two cells take it, and the last gets 8.6 - 5.734 = 2.866,
// so the texts still add up to 8.6. When F is zero, negative or not a number, the room and the
// cells stay blank.
KsnDivision KsnDivide(double F, int n) {
  KsnDivision d;
  d.cells.assign(n, "");
  if (!(F > 0)) return d;
  d.room = vb::Format(F, "#0.000");
  if (n == 1) {
    d.cells[0] = d.room;
    return d;
  }
  // The share is rounded through its text so that the last cell takes the remainder.
  const double s = vb::Val(vb::Format(F / n, "#0.000"));
  for (int i = 0; i + 1 < n; ++i) d.cells[i] = vb::Format(s, "#0.000");
  d.cells[n - 1] = vb::Format(F - (n - 1) * s, "#0.000");
  return d;
}

// Uses the same tolerance as the sum tests in KsnCheckDimensions, so colour 9 and a passed check
// go together.
plat::Rgb KsnMatchColor(double sum, double target) {
  return plat::QBColor(std::fabs(sum - target) > kTol ? 12 : 9);
}

int KsnCountListSize(bool caisson, bool ten_cells, bool edit, int stored_count) {
  if (!caisson) return 8;
  if (ten_cells) return 10;
  // A stored block with nine or ten cells still gets the long list while being edited, even
  // without the ten-cell option, so that its count remains in the list.
  return edit && stored_count >= 9 ? 10 : 8;
}

void KsnDefaultLabelPoint(const model::CaissonPart& c, double& x, double& y) {
  x = c.ReferenceX + c.WidthDims[0] * 0.5;
  // Types 1 to 4 have a footing on the left, so the body starts one footing width further right.
  // With reference 0, width 10 and footing 1.5, x is 6.5 for type 1 and 5 for type 6.
  if (c.FootingType >= 1 && c.FootingType <= 4) x += c.WidthDims[1];
  y = c.ReferenceY + c.HeightDims[0] * 0.5;
}

// Gives -1 while the label still sits on its default point, the same value on which KsnStoreBlock
// places the label afresh when it arrives as label_sw.
int16_t KsnLabelSwitch(const model::CaissonPart& c) {
  double x = 0, y = 0;
  KsnDefaultLabelPoint(c, x, y);
  return std::fabs(c.LabelX - x) <= kTol && std::fabs(c.LabelY - y) <= kTol ? -1 : 0;
}

std::string KsnCheckDimensions(const KsnEntries& e, bool shape_free) {
  const auto& b = e.ks2;
  if (!(V(e.ks1[1]) > 0.00001) || !(V(e.ks1[2]) > 0.00001)) return kKsnMsgUnitWeight;

  const int n_across = CountOf(e.across_text), n_along = CountOf(e.along_text);
  // These five boxes are always required. The others depend on the choices: footing boxes 9 and 10
  // unless the index is 4, a partition thickness from two cells up, and box 7 for a caisson.
  bool ok = V(b[0]) > 0 && V(b[1]) > 0 && V(b[3]) > 0 && V(b[4]) > 0 && V(b[6]) > 0;
  if (e.footing_index != 4) ok = ok && V(b[9]) > 0 && V(b[10]) > 0;
  if (n_across >= 2) ok = ok && V(b[2]) > 0;
  if (n_along >= 2) ok = ok && V(b[5]) > 0;
  if (e.blk_no == 0) ok = ok && V(b[7]) > 0;
  // SETKSNZR.DAT lets a caisson through whatever its shape; a cellular block never.
  if (!ok && (e.blk_no == 1 || !shape_free)) return kKsnMsgShape;

  double sum = 0;
  for (int i = 0; i < n_across; ++i) {
    const double v = V(b[12 + i]);
    // Each cell in use must be at least kTol wide, so a blank box is reported here before the sums
    // are compared.
    if (v < kTol) return kKsnMsgCellAcross;
    sum += v;
  }
  const double F = KsnFreeWidth(V(b[0]), V(b[1]), V(b[2]), n_across, e.wal_sw);
  if (std::fabs(F - sum) > kTol)
    return std::string("横断室寸法に誤りがあります。\r\n\r\n幅－側壁/隔壁厚=") +
           vb::GeneralNumber(F) + "  入力値合計=" + vb::GeneralNumber(sum);

  sum = 0;
  for (int i = 0; i < n_along; ++i) {
    const double v = V(b[22 + i]);
    if (v < kTol) return kKsnMsgCellAlong;
    sum += v;
  }
  const double L = KsnFreeLength(V(b[3]), V(b[4]), V(b[5]), n_along);
  if (std::fabs(L - sum) > kTol)
    return std::string("縦断室寸法に誤りがあります。\r\n\r\n長さ－側壁/隔壁厚=") +
           vb::GeneralNumber(L) + "  入力値合計=" + vb::GeneralNumber(sum);
  return {};
}

// The height that the fill layers must add up to: the full height for a cellular block, less box 7
// for a caisson. KsnStoreBlock arrives at the same value as HeightDims[3].
double KsnEffectiveThickness(const KsnEntries& e) {
  return e.blk_no == 1 ? V(e.ks2[6]) : V(e.ks2[6]) - V(e.ks2[7]);
}

std::string KsnCheckFill(const KsnEntries& e, const geometry::FillWorkTable& work, double eff_thk) {
  const int count = work.FillLayerCount;
  // With one common thickness just cell 0 is compared; otherwise cells 0 to acr_no are, so acr_no
  // must not exceed 9. With no layers the total is 0, which passes only if the effective thickness
  // is also within kTol of 0.
  const int last_cell = e.thk_sw == 0 ? 0 : e.acr_no;
  for (int c = 0; c <= last_cell; ++c) {
    double T = 0;
    for (int j = 0; j < count; ++j) T += work.FillLayers[j].Thicknesses[c];
    if (std::fabs(eff_thk - T) > kTol) return kKsnMsgFill;
  }
  for (int j = 0; j < count; ++j) {
    const int16_t sw = work.FillLayers[j].PullOutSwitch;
    if (sw < 0 || sw > 3) return kKsnMsgPullOut;
  }
  return {};
}

void KsnStoreBlock(model::DesignModel& m, int slot, const KsnEntries& e,
                   const geometry::FillWorkTable& work,
                   const std::array<model::SlitShape, 5>& slits) {
  model::BlockRecord& r = m.Blocks[slot];
  model::CaissonPart& c = r.Caisson;
  const auto& b = e.ks2;
  const bool cellular = e.blk_no == 1;

  c.FillThicknessMode = e.thk_sw;
  c.FillLayerCount = work.FillLayerCount;
  // Runs over every row and blanks those past the count, so layers of an earlier, longer list do
  // not linger in the record.
  for (int j = 0; j < kKsnFillRows; ++j) {
    if (j < work.FillLayerCount) {
      const geometry::FillLayerRow& f = work.FillLayers[j];
      c.FillLayerNames[j] = f.Name;
      if (e.thk_sw == 1) {
        for (int k = 0; k <= 9; ++k) c.FillLayerThicknesses[j][k] = f.Thicknesses[k];
      } else {
        // One thickness for every cell across; the cells beyond keep theirs.
        for (int k = 0; k <= e.acr_no; ++k) c.FillLayerThicknesses[j][k] = f.Thicknesses[0];
      }
      c.FillUnitWeightsSaturated[j] = f.UnitWeightSaturated;
      c.FillUnitWeightsWet[j] = f.UnitWeightWet;
      c.FillUnitWeightsSubmerged[j] = f.UnitWeightSubmerged;
      c.FillWeightKinds[j] = f.WeightKind;
      c.FillPullOutSwitches[j] = f.PullOutSwitch;
    } else {
      c.FillLayerNames[j].clear();
      for (int k = 0; k <= 9; ++k) c.FillLayerThicknesses[j][k] = 0;
      c.FillUnitWeightsSaturated[j] = 0;
      c.FillUnitWeightsWet[j] = 0;
      c.FillUnitWeightsSubmerged[j] = 0;
      c.FillWeightKinds[j] = 0;
      c.FillPullOutSwitches[j] = 0;
    }
  }
  c.Name = e.ks1[0];
  // The list index counts from 0 and the record from 1, so index 4 in KsnCheckDimensions is type
  // 5, no footing, below.
  c.FootingType = static_cast<int16_t>(e.footing_index + 1);
  c.UnitWeights[0] = V(e.ks1[1]);
  c.UnitWeights[1] = V(e.ks1[2]);
  c.CellsAcross = static_cast<int16_t>(CountOf(e.across_text));
  c.CellsAlong = static_cast<int16_t>(CountOf(e.along_text));
  c.ReferenceX = V(e.ks1[3]);
  c.ReferenceY = V(e.ks1[4]);
  m.BlockNos[slot] = static_cast<int16_t>(e.no_index);
  c.WeightKind = static_cast<int16_t>(e.weight_kind_index);
  c.LengthDims[3] = V(e.ks1[5]);
  c.WidthDims[0] = V(b[0]);
  c.WidthDims[2] = V(b[1]);
  // Needs CellsAcross from above. A single cell has no partition, so whatever the box still holds
  // is stored as 0; CellsAlong is treated alike.
  c.WidthDims[3] = c.CellsAcross == 1 ? 0 : V(b[2]);
  c.LengthDims[0] = V(b[3]);
  c.LengthDims[1] = V(b[4]);
  c.LengthDims[2] = c.CellsAlong == 1 ? 0 : V(b[5]);
  c.HeightDims[0] = V(b[6]);
  c.HeightDims[1] = cellular ? 0 : V(b[7]);
  c.HaunchDims[0] = V(b[8]);
  if (c.FootingType == 5) {
    c.HeightDims[2] = 0;
    c.WidthDims[1] = 0;
    c.HaunchDims[2] = 0;
  } else {
    c.HeightDims[2] = V(b[9]);
    c.WidthDims[1] = V(b[10]);
    c.HaunchDims[2] = V(b[11]);
  }
  // Derived from the two heights just stored, so it must follow them.
  c.HeightDims[3] = c.HeightDims[0] - c.HeightDims[1];
  c.HaunchDims[1] = cellular ? 0 : c.HaunchDims[0];
  // Writes just the cells in use; entries beyond the count keep their earlier values.
  for (int i = 0; i < c.CellsAcross; ++i) c.CellWidths[i] = V(b[12 + i]);
  for (int i = 0; i < c.CellsAlong; ++i) c.CellLengths[i] = V(b[22 + i]);
  r.TypeCode = cellular ? model::kBlockCellular : model::kBlockCaisson;
  c.SideWallMode = e.wal_sw;
  c.SlitShapes = slits;

  // A head band height of practically zero means no band, and the other band entries are then
  // dropped even if filled in.
  if (std::fabs(V(e.ksh[0])) < kTol) {
    c.HasHeadBand = 0;
    c.PartitionsLowered = 0;
    c.HeadBandHeight = c.HeadBandDepth = c.HeadBandHaunchHeight = 0;
    c.HeadBandWallThickness = c.HeadBandPartitionThickness = 0;
  } else {
    c.HasHeadBand = 1;
    c.HeadBandHeight = V(e.ksh[0]);
    c.HeadBandHaunchHeight = V(e.ksh[1]);
    c.HeadBandWallThickness = V(e.ksh[2]);
    c.HeadBandPartitionThickness = V(e.ksh[3]);
    c.HeadBandDepth = V(e.ksh[4]);
    c.PartitionsLowered = c.HeadBandDepth > kTol && !e.partitions_not_lowered ? 1 : 0;
  }

  c.PitchCount = 0;
  c.Pitches.fill(0);
  for (int j = 0; j < 8; ++j) {
    const double v = V(e.rot[j]);
    // Packs the non-zero pitches to the front: entries 0, 1.2, 0, 0.8 are stored as 1.2, 0.8 with
    // a count of 2.
    if (std::fabs(v) > kTol) c.Pitches[c.PitchCount++] = v;
  }

  // The count rises when blk_sw is 0; other values leave it alone. The outline builder gets just
  // the model and the slot, so the record has to be complete by this point.
  if (e.blk_sw == 0) ++m.BlockCount;
  geometry::BuildBlockOutline(m, slot);
  if (e.label_sw == -1) geometry::SetBlockLabelPoint(m, static_cast<int16_t>(slot));
}

// Blanks the rows but leaves FillLayerCount as it was.
void KsnClearFillWork(geometry::FillWorkTable& work) {
  if (work.FillLayers.size() < 6) work.FillLayers.resize(6);
  for (int j = 0; j < kKsnFillRows; ++j) work.FillLayers[j] = geometry::FillLayerRow{};
}

// A stored count outside 0 to kKsnFillRows is brought into range. Rows past it are not blanked, so
// call KsnClearFillWork first if they must be empty.
void KsnFillWorkFromBlock(const model::CaissonPart& c, geometry::FillWorkTable& work) {
  if (work.FillLayers.size() < 6) work.FillLayers.resize(6);
  const int count = c.FillLayerCount < 0
                        ? 0
                        : (c.FillLayerCount > kKsnFillRows ? kKsnFillRows : c.FillLayerCount);
  work.FillLayerCount = static_cast<int16_t>(count);
  for (int j = 0; j < count; ++j) {
    geometry::FillLayerRow& f = work.FillLayers[j];
    f.Name = c.FillLayerNames[j];
    for (int k = 0; k <= 9; ++k) f.Thicknesses[k] = c.FillLayerThicknesses[j][k];
    f.UnitWeightSaturated = c.FillUnitWeightsSaturated[j];
    f.UnitWeightWet = c.FillUnitWeightsWet[j];
    f.UnitWeightSubmerged = c.FillUnitWeightsSubmerged[j];
    f.WeightKind = c.FillWeightKinds[j];
    f.PullOutSwitch = c.FillPullOutSwitches[j];
  }
}

}  // namespace blocks
