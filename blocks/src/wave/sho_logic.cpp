// The layered wave-absorbing block rules and the shape picker's list.
#include "blocks/wave/sho_logic.h"

#include <cmath>
#include <memory>

#include "geometry/block_points.h"
#include "geometry/outline.h"
#include "model/fixed_text.h"
#include "model/rounding.h"
#include "platform/folders.h"
#include "platform/vb.h"

namespace blocks {

namespace {

// Fills ShoEntries for a new or stored shape block, writes them back, and supplies the picker with
// its file list and preview scale. ShoShowShape puts a picked shape's values into the entries,
// while the shape joins the model's catalogue only in ShoRegister. Two fields steer that method:
// blk_sw, 0 for a new and 1 for an edited block, and pending, the name of a picked shape not yet
// added.
constexpr double kTol = 0.0001;
double V(const std::string& s) { return vb::Val(s); }
std::string F3(double v) { return vb::Format(v, "###0.000"); }

}  // namespace

std::string ShoListLine(const std::string& name, const model::ShoBlkShape& s) {
  std::string line = model::funPadStr(name, 20, 1);
  line += ' ';
  line += model::funPadStr(s.Kind, 16, 1);
  const double values[6] = {s.Width, s.Height, s.Length, s.Volume, s.CentroidX, s.CentroidY};
  for (int k = 0; k < 6; ++k) {
    line += ' ';
    // Position 3 is the volume, which gets width 9 where the others get 7. The picker shows
    // kShoListHeader above these lines, so a changed width shifts the columns against it.
    line += model::funFmtNum(values[k], k == 3 ? 9 : 7, 3, 0, 0);
  }
  return line;
}

std::string ShoTooManyFilesMessage() {
  return "形状ファイルが" + std::to_string(kShoMaxFiles) + "を超えています。\r\n先頭の" +
         std::to_string(kShoMaxFiles) + "ファイルを表示します。";
}

ShoFileList ListShoBlkShapeFiles(const model::DesignModel& m) {
  ShoFileList out;
  auto shape = std::make_unique<model::ShoBlkShape>();
  for (const std::string& file : plat::ListFiles(m.ShapeFolder, "*.csv")) {
    // Cuts the four characters of ".csv": "a1.csv" becomes "a1".
    const std::string name = file.substr(0, file.size() - 4);
    // Unreadable files are left out and do not count toward the limit.
    if (!model::ShoBlkShapeRead(m, *shape, name)) continue;
    // Tested before adding, so more is set only when a further readable file exists; exactly
    // kShoMaxFiles files raise no message.
    if (static_cast<int>(out.names.size()) == kShoMaxFiles) {
      out.more = true;
      break;
    }
    out.names.push_back(name);
    out.lines.push_back(ShoListLine(name, *shape));
  }
  return out;
}

ShoPreview ShoPreviewOf(const model::ShoBlkShape& shape, double w, double h) {
  ShoPreview p;
  // The added 1 leaves a margin, and the smaller ratio fits both directions. A 3 by 4 shape in
  // 4000 by 2000 gets min(1000, 400) = 400, then x0 = 1.5 - 5 = -3.5 and y0 = 2 + 2.5 = 4.5, which
  // puts the shape's middle at (2000, 1000).
  p.s = std::min(w / (shape.Width + 1), h / (shape.Height + 1));
  p.x0 = shape.Width / 2 - w / (2 * p.s);
  p.y0 = shape.Height / 2 + h / (2 * p.s);
  return p;
}

std::string ShoFolderWithSlash(const std::string& folder) {
  return !folder.empty() && folder.back() == '/' ? folder : folder + "/";
}

ShoEntries ShoEntriesNew(const model::DesignModel& m) {
  ShoEntries e;
  e.shb = {"", "0.000", "0.000", "22.600", "12.500"};
  for (auto& s : e.lbl) s = "0.000";
  e.no_index = m.BlockCount < 0 ? 0 : (m.BlockCount > 19 ? 19 : m.BlockCount);
  return e;
}

ShoEntries ShoEntriesOf(const model::DesignModel& m, int slot) {
  const model::ShapeBlockPart& b = m.Blocks[slot].ShapeBlock;
  ShoEntries e;
  e.blk_sw = 1;
  e.shb = {b.Name, F3(b.ReferenceX), F3(b.ReferenceY), F3(b.UnitWeights[0]),
           F3(b.UnitWeights[1])};
  e.lbl = {F3(b.Volume), F3(b.Width), F3(b.Height), F3(b.Length), F3(b.CentroidX - b.ReferenceX),
           F3(b.CentroidY - b.ReferenceY)};
  e.facing_left = b.Facing == 0;
  e.previous_entry = b.CatalogueIndex;
  e.no_index = m.BlockNos[slot];
  e.weight_kind_index = b.WeightKind;
  // The stored centroid is that of the left-facing shape, so a right-facing one is mirrored within
  // the width: reference 10, width 4 and centroid 11.5 give 12.5.
  const double dx =
      b.Facing == 0 ? b.CentroidX : b.ReferenceX + b.Width - (b.CentroidX - b.ReferenceX);
  e.label_sw = std::fabs(b.LabelX - dx) < kTol && std::fabs(b.LabelY - b.CentroidY) < kTol ? -1 : 0;
  return e;
}

void ShoShowShape(ShoEntries& e, const model::ShoBlkShape& s) {
  e.shb[0] = s.Name;
  e.lbl = {F3(s.Volume), F3(s.Width), F3(s.Height), F3(s.Length), F3(s.CentroidX),
           F3(s.CentroidY)};
}

std::string ShoRegister(model::DesignModel& m, int slot, const ShoEntries& e) {
  if (e.blk_sw == 0 && e.pending.empty()) return {};
  // Work on a copy: an edited block keeps its shape when the new one cannot be added.
  auto work = std::make_unique<model::DesignModel>(m);
  model::BlockRecord& r = work->Blocks[slot];
  model::ShapeBlockPart& b = r.ShapeBlock;
  const double rx = V(e.shb[1]), ry = V(e.shb[2]);
  if (!e.pending.empty()) {
    if (e.blk_sw == 1) {
      // The block stops being a shape block before its old catalogue entry is deleted, and both
      // happen before the new shape is added.
      r.TypeCode = model::kBlockEmpty;
      model::DeleteShoBlkShape(*work, e.previous_entry);
    }
    const int16_t k = model::AddShoBlkShape(*work, e.pending);
    if (k < 0) {
      // Reading the file again tells the two failures apart: if it can be read, the catalogue was
      // full. m is still unchanged, as only the copy was edited.
      auto probe = std::make_unique<model::ShoBlkShape>();
      return model::ShoBlkShapeRead(m, *probe, e.pending) ? kShoMsgCatalogueFull
                                                          : kShoMsgUnreadable;
    }
    const model::ShoBlkShape& s = work->ShoBlkShapes[k];
    r.TypeCode = model::kBlockShape;
    b.CatalogueIndex = k;
    b.Name = s.Name;
    // Uses the fixed factor, not the unit weight in shb[3]: volume 10.5 gives 237.3.
    b.Weight = model::funRound(*work, s.Volume * 22.6, 0.001, 0);
    b.Volume = s.Volume;
    b.Width = s.Width;
    b.Height = s.Height;
    b.Length = s.Length;
    b.FaceSlope = 0;
    b.CentroidX = rx + s.CentroidX;
    b.CentroidY = ry + s.CentroidY;
    b.ReferenceX = rx;
    b.ReferenceY = ry;
    if (e.blk_sw == 0) ++work->BlockCount;
  } else {
    b.ReferenceX = rx;
    b.ReferenceY = ry;
    // Without a new shape, the shown offsets are added to the new reference, so the centroid moves
    // along with the block.
    b.CentroidX = V(e.lbl[4]) + rx;
    b.CentroidY = V(e.lbl[5]) + ry;
    b.Name = e.shb[0];
  }
  b.Facing = e.facing_left ? 0 : 1;
  b.UnitWeights[0] = V(e.shb[3]);
  b.UnitWeights[1] = V(e.shb[4]);
  work->BlockNos[slot] = static_cast<int16_t>(e.no_index);
  b.WeightKind = static_cast<int16_t>(e.weight_kind_index);
  geometry::BuildBlockOutline(*work, slot);
  if (e.label_sw == -1) geometry::SetBlockLabelPoint(*work, static_cast<int16_t>(slot));
  // The only write to the caller's model, reached after every step on the copy is done.
  m = *work;
  return {};
}

}  // namespace blocks
