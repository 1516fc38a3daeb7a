// The rectangular and vertical wave-absorbing block dialog's rules.
#include "blocks/rect/kuk_logic.h"

#include <cmath>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "platform/vb.h"

namespace blocks {

namespace {

// Moves a block between its model record and the texts of the entry dialog. blk_no 0 selects the
// ra texts and the record's Polygon part, any other value the rb texts and the WaveBlock part.
// KukEntriesNew gives the defaults, KukEntriesOf overwrites them with the stored values, and
// KukStoreBlock parses the texts back into the record. KukStoreBlock does not call KukCheck, so
// the caller has to check first: the wave branch divides by width × height × length.
constexpr double kTol = 0.0001;

// Text without a leading number reads as 0, so KukCheck refuses an empty box just as it refuses a
// typed zero.
double V(const std::string& s) { return vb::Val(s); }
std::string F3(double v) { return vb::Format(v, "###0.000"); }

}  // namespace

KukEntries KukEntriesNew(const model::DesignModel& m, int blk_no) {
  KukEntries e;
  e.blk_sw = 0;
  e.blk_no = static_cast<int16_t>(blk_no);
  e.label_sw = -1;
  for (auto& s : e.ra) s = "0.000";
  for (auto& s : e.rb) s = "0.000";
  e.ra[0].clear();
  e.rb[0].clear();
  e.ra[8] = e.ra[9] = "1.000";
  // The next free list position, held within 0 to 19: a count of 7 selects 7, a count of 25
  // selects 19.
  const int no = m.BlockCount < 0 ? 0 : (m.BlockCount > 19 ? 19 : m.BlockCount);
  e.ra_no_index = e.rb_no_index = no;
  e.ra_weight_kind_index = -1;
  e.rb_weight_kind_index = 1;
  return e;
}

// Tells whether the label still sits at its default point, within kTol. For a rectangle that is
// the middle: width 4 with the reference at X 10 expects the label at X 12. For a wave block it is
// the stored centroid.
int16_t KukLabelSwitch(const model::BlockRecord& r, int blk_no) {
  if (blk_no == 0) {
    const model::PolygonPart& p = r.Polygon;
    return std::fabs(p.PointXs[0] * 0.5 + p.ReferenceX - p.LabelX) < kTol &&
                   std::fabs(p.PointYs[0] * 0.5 + p.ReferenceY - p.LabelY) < kTol
               ? -1
               : 0;
  }
  const model::WaveBlockPart& w = r.WaveBlock;
  return std::fabs(w.CentroidX - w.LabelX) < kTol && std::fabs(w.CentroidY - w.LabelY) < kTol
             ? -1
             : 0;
}

KukEntries KukEntriesOf(const model::DesignModel& m, int slot) {
  const model::BlockRecord& r = m.Blocks[slot];
  KukEntries e = KukEntriesNew(m, r.TypeCode == model::kBlockRectangle ? 0 : 1);
  e.blk_sw = 1;
  const int16_t no = m.BlockNos[slot];
  if (e.blk_no == 0) {
    const model::PolygonPart& p = r.Polygon;
    e.ra[0] = p.Name;
    // Boxes 1, 2 and 3 hold UnitWeights 2, 0 and 1; KukStoreBlock undoes the same permutation, so
    // the two must change together.
    e.ra[1] = F3(p.UnitWeights[2]);
    e.ra[2] = F3(p.UnitWeights[0]);
    e.ra[3] = F3(p.UnitWeights[1]);
    e.ra[4] = F3(p.PointXs[0]);
    e.ra[5] = F3(p.PointYs[0]);
    e.ra[6] = F3(p.ReferenceX);
    e.ra[7] = F3(p.ReferenceY);
    e.ra[8] = vb::Format(p.WeightLength, "0.000");
    e.ra[9] = vb::Format(p.EquivalentLength, "0.000");
    e.ra_no_index = no;
    e.ra_weight_kind_index = p.WeightKind;
  } else {
    const model::WaveBlockPart& w = r.WaveBlock;
    e.rb[0] = w.Name;
    e.rb[1] = F3(w.Weight);
    e.rb[2] = F3(w.Volume);
    e.rb[3] = F3(w.Width);
    e.rb[4] = F3(w.Height);
    e.rb[5] = F3(w.Length);
    e.rb[6] = F3(w.FaceSlope);
    // The record keeps the centroid in absolute coordinates, the box shows its offset from the
    // reference point.
    e.rb[7] = F3(w.CentroidX - w.ReferenceX);
    e.rb[8] = F3(w.CentroidY - w.ReferenceY);
    e.rb[9] = F3(w.ReferenceX);
    e.rb[10] = F3(w.ReferenceY);
    e.rb_no_index = no;
    e.rb_weight_kind_index = w.WeightKind;
  }
  e.label_sw = KukLabelSwitch(r, e.blk_no);
  return e;
}

// Returns the message for the first box that is not above zero, or an empty string when all pass.
// The face slope, rb[6], is not in the list, so a slope of 0 is accepted.
std::string KukCheck(const KukEntries& e) {
  struct Item {
    int box;
    const char* name;
  };
  static constexpr Item kRect[] = {{4, "横断方向"}, {5, "高さ方向"}};
  static constexpr Item kWave[] = {{1, "実重量"},    {2, "ｺﾝｸﾘｰﾄ体積"}, {3, "横断方向"},
                                   {4, "高さ方向"},  {5, "縦断方向"},   {7, "ﾌﾞﾛｯｸ重心X"},
                                   {8, "ﾌﾞﾛｯｸ重心Y"}};
  if (e.blk_no == 0) {
    for (const Item& it : kRect)
      if (!(V(e.ra[it.box]) > 0)) return std::string(it.name) + kKukMsgTail;
  } else {
    for (const Item& it : kWave)
      if (!(V(e.rb[it.box]) > 0)) return std::string(it.name) + kKukMsgTail;
  }
  return {};
}

// True for a rectangle whose weight length was changed while the equivalent length is still 1:
// "2.000" with "1.000" asks, "2.000" with "2.000" does not.
bool KukNeedsConfirm(const KukEntries& e) {
  return e.blk_no == 0 && std::fabs(V(e.ra[8]) - 1) > kTol && std::fabs(V(e.ra[9]) - 1) < kTol;
}

void KukStoreBlock(model::DesignModel& m, int slot, const KukEntries& e) {
  model::BlockRecord& r = m.Blocks[slot];
  if (e.blk_no == 0) {
    model::PolygonPart& p = r.Polygon;
    r.TypeCode = model::kBlockRectangle;
    p.Name = e.ra[0];
    p.UnitWeights[0] = V(e.ra[2]);
    p.UnitWeights[1] = V(e.ra[3]);
    p.UnitWeights[2] = V(e.ra[1]);
    p.PointXs[0] = V(e.ra[4]);
    p.PointYs[0] = V(e.ra[5]);
    m.BlockNos[slot] = static_cast<int16_t>(e.ra_no_index);
    p.WeightKind = static_cast<int16_t>(e.ra_weight_kind_index);
    // The label and auxiliary points follow the reference point by the same shift.
    const double x = V(e.ra[6]), dx = x - p.ReferenceX;
    // dx is taken from the old ReferenceX, so that field may be overwritten only afterwards.
    // Moving the reference from 2 to 5 takes a label at 4 to 7.
    p.CentroidX += dx;
    p.LabelX += dx;
    p.ReferenceX = x;
    const double y = V(e.ra[7]), dy = y - p.ReferenceY;
    p.CentroidY += dy;
    p.LabelY += dy;
    p.ReferenceY = y;
    p.WeightLength = V(e.ra[8]);
    p.EquivalentLength = V(e.ra[9]);
  } else {
    model::WaveBlockPart& w = r.WaveBlock;
    r.TypeCode = model::kBlockWave;
    w.Name = e.rb[0];
    w.Weight = V(e.rb[1]);
    w.Volume = V(e.rb[2]);
    w.Width = V(e.rb[3]);
    w.Height = V(e.rb[4]);
    w.Length = V(e.rb[5]);
    w.FaceSlope = V(e.rb[6]);
    // Turns the typed offset back into an absolute position: offset 2.5 with the reference at 10
    // stores 12.5.
    w.CentroidX = V(e.rb[7]) + V(e.rb[9]);
    w.CentroidY = V(e.rb[8]) + V(e.rb[10]);
    m.BlockNos[slot] = static_cast<int16_t>(e.rb_no_index);
    w.WeightKind = static_cast<int16_t>(e.rb_weight_kind_index);
    w.ReferenceX = V(e.rb[9]);
    w.ReferenceY = V(e.rb[10]);
    // Three decimals through the text, as the unit weights are shown.
    const double bhl = w.Width * w.Height * w.Length;
    // Weight 226, volume 10, water 10 and an enclosing box of 20 give 11.300 here and (226 - 100)
    // / 20 = 6.300 below.
    w.UnitWeights[0] = V(vb::Format(w.Weight / bhl, "0.000"));
    w.UnitWeights[1] = V(vb::Format((w.Weight - m.WaterUnitWeight * w.Volume) / bhl, "0.000"));
  }
  // An edited block, blk_sw 1, is already counted.
  if (e.blk_sw == 0) ++m.BlockCount;
  geometry::BuildBlockOutline(m, slot);
  if (e.label_sw == -1) geometry::SetBlockLabelPoint(m, static_cast<int16_t>(slot));
}

}  // namespace blocks
