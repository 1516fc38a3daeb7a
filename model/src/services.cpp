// Data-set services: loading with the version fix-ups, comparison of snapshots, the
// bearing-capacity factors of sandy ground, the shape catalogue, file-name check.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "datafile_internal.h"
#include "model/rounding.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace model {
namespace {

using namespace detail;

// Reader for paths that do not end in '3'; while it is null, LoadDataFile returns Failed for them.
OldDataSetReader g_old_reader = nullptr;

// The file's lines as bytes, CR dropped; nullopt when it cannot be read.
std::optional<std::vector<std::string>> RawLines(const std::filesystem::path& path) {
  auto bytes = plat::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string_view line : plat::SplitCp932Lines(*bytes)) lines.emplace_back(line);
  return lines;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 0.0001; }

// Layer rows count from 0, points and edges from 1. Counts are compared before their entries, so
// one bound serves both shapes, and the second limit keeps the index inside the arrays.
bool SameShape(const ShoBlkShape& a, const ShoBlkShape& b) {
  if (a.Name != b.Name || a.Kind != b.Kind) return false;
  if (!Near(a.Width, b.Width) || !Near(a.Length, b.Length) || !Near(a.Height, b.Height) ||
      !Near(a.CentroidX, b.CentroidX) || !Near(a.CentroidY, b.CentroidY) ||
      !Near(a.Volume, b.Volume))
    return false;
  if (a.LayerSwitch != b.LayerSwitch || a.LayerCount != b.LayerCount) return false;
  for (int r = 0; r < a.LayerCount && r < kMaxShapeLayers; ++r)
    for (int c = 0; c < 4; ++c)
      if (!Near(a.LayerRows[r][c], b.LayerRows[r][c])) return false;
  if (a.PointCount != b.PointCount) return false;
  for (int p = 1; p <= a.PointCount && p <= kMaxShapePoints; ++p)
    if (!Near(a.PointXs[p], b.PointXs[p]) || !Near(a.PointYs[p], b.PointYs[p])) return false;
  if (a.EdgeCount != b.EdgeCount) return false;
  for (int g = 1; g <= a.EdgeCount && g <= kMaxShapeEdges; ++g)
    if (a.EdgeStarts[g] != b.EdgeStarts[g] || a.EdgeEnds[g] != b.EdgeEnds[g]) return false;
  return true;
}

}  // namespace

void SetOldDataSetReader(OldDataSetReader reader) { g_old_reader = reader; }

// The conditions overlap: version 5006 passes all three, 6002 the last two, and 6003 only the
// last, which leaves its AnchorMomentAsResisting as read.
void ApplyVersionFixUps(DesignModel& m) {
  if (m.FileVersion <= 5006) m.SeismicCoefficients[3] = m.SeismicCoefficients[0];
  if (m.FileVersion < 6003) {
    m.AnchorHorizontalAsAction = 0;
    m.AnchorMomentAsResisting = 0;
    m.AnchorTensionInBearing = 1;
  }
  if (m.FileVersion <= 6003) {
    // Older files held one bond stress for every situation.
    m.AnchorHorizontalAsAction = 0;
    m.AnchorTensionInBearing = 1;
    for (int s = 1; s < 4; ++s) m.AnchorBondStresses[s] = m.AnchorBondStresses[0];
    m.AnchorBondStressTsunamiPush = m.AnchorBondStresses[0];
  }
}

ReadStatus LoadDataFile(DesignModel& m, const std::string& path) {
  // After a failed read the model is still the reset one, whose FileVersion belongs to
  // the previous data set: fixing it up would change the defaults.
  ReadStatus status = ReadStatus::Failed;
  // The last character of the path selects the reader; the empty check comes first because back()
  // needs a non-empty string.
  if (!path.empty() && path.back() == '3')
    status = ReadDataFile(m, path);
  else if (g_old_reader)
    status = g_old_reader(m, path);
  if (status != ReadStatus::Ok) return status;
  ApplyVersionFixUps(m);
  // ReadDataFile has derived them already; the older reader takes them from its own file.
  DeriveCaseSwitches(m);
  return status;
}

// The two case switches are 1 or 2, where one selected entry in the situation's column is enough
// for 1. TsunamiOn is 0 or 1, so the three cannot be tested alike.
void DeriveCaseSwitches(DesignModel& m) {
  auto any_case_of = [&m](int situation) -> int16_t {
    for (int t = 0; t < 4; ++t)
      if (m.CaseSelection[t][situation] == 1) return 1;
    return 2;
  };
  m.SeismicCaseOn = any_case_of(1);
  m.BackwashCaseOn = any_case_of(2);
  m.TsunamiOn = 0;
  for (int r = 0; r < 3; ++r)
    if (m.TsunamiTideLevels[r].Checked == 1) m.TsunamiOn = 1;
}

// Returns true when the files differ, and also when either cannot be read, so a missing snapshot
// counts as a change.
bool CompareJknFiles(const DesignModel& m, const std::string& ext1, const std::string& ext2) {
  std::filesystem::path folder = ProgramFolderOf(m);
  auto a = RawLines(folder / (std::string(kHandOverBase) + ext1));
  auto b = RawLines(folder / (std::string(kHandOverBase) + ext2));
  if (!a || !b) return true;
  return *a != *b;
}

// Looks up the truncated angle, so 30.7 uses the row of 30. Without a file or a matching row both
// factors stay 0 below 40 degrees.
void GetSjKeisu(const DesignModel& m, double phi, double& NGamma, double& Nq) {
  NGamma = 0;
  Nq = 0;
  const double whole = vb::Fix(phi);
  auto bytes = plat::ReadFileBytes(ProgramFolderOf(m) / kSjKeisuFile);
  if (bytes) {
    // After the heading line the records are one stream of fields 4, 8 and 6 wide; the
    // line end after a record counts toward the next record's 4 characters.
    std::size_t pos = bytes->find('\n');
    pos = pos == std::string::npos ? bytes->size() : pos + 1;
    // A record takes 4 + 8 + 6 = 18 characters; an incomplete tail is ignored.
    while (pos + 18 <= bytes->size()) {
      double angle = vb::Fix(vb::Val(std::string_view(*bytes).substr(pos, 4)));
      double ng = vb::Val(std::string_view(*bytes).substr(pos + 4, 8));
      double nq = vb::Val(std::string_view(*bytes).substr(pos + 12, 6));
      pos += 18;
      if (angle == whole) {
        NGamma = ng;
        Nq = nq;
        break;
      }
    }
  }
  // Runs after the search so that from 40 degrees up these fixed values replace whatever the table
  // gave.
  if (whole >= 40) {
    NGamma = 114;
    Nq = 80;
  }
}

// Angles above 40 are held at 40. For 30 degrees nq is 3 × 6.134 = 18.40 and ng is 17.40 × tan 42°
// = 15.67; ng is taken from nq before rounding.
void CalcSjKeisu(const DesignModel& m, double phi, double& NGamma, double& Nq) {
  const double pi = 3.14159265358979;
  double phi_used = phi > 40 ? 40 : phi;
  double r = phi_used * pi / 180;
  double nq = (1 + std::sin(r)) / (1 - std::sin(r)) * std::exp(pi * std::tan(r));
  double ng = (nq - 1) * std::tan(1.4 * r);
  Nq = funRound(m, nq, 0.01, 0);
  NGamma = funRound(m, ng, 0.01, 0);
}

// Returns the shape's catalogue index, or -1 when reading fails or no slot is free.
// CurrentShoBlkShape is overwritten in every case. The search for an equal shape precedes the full
// check, so a known shape is still found in a full catalogue.
int16_t AddShoBlkShape(DesignModel& m, const std::string& name) {
  if (!ShoBlkShapeRead(m, m.CurrentShoBlkShape, name)) return -1;
  int count = std::clamp<int>(m.ShoBlkShapeCount, 0, kShoBlkShapeSlots);
  for (int e = 0; e < count; ++e)
    if (SameShape(m.ShoBlkShapes[e], m.CurrentShoBlkShape)) return static_cast<int16_t>(e);
  if (count >= kShoBlkShapeSlots) return -1;  // the catalogue is full
  m.ShoBlkShapes[count] = m.CurrentShoBlkShape;
  m.ShoBlkShapeCount = static_cast<int16_t>(count + 1);
  return static_cast<int16_t>(count);
}

// Does nothing, and does not tell the caller, when k is out of range or a block still refers to
// the shape.
void DeleteShoBlkShape(DesignModel& m, int16_t k) {
  if (k < 0 || k >= m.ShoBlkShapeCount || k >= kShoBlkShapeSlots) return;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = m.Blocks[slot];
    if (b.TypeCode == kBlockShape && b.ShapeBlock.CatalogueIndex == k) return;
  }
  for (int j = k; j + 1 < m.ShoBlkShapeCount; ++j) m.ShoBlkShapes[j] = m.ShoBlkShapes[j + 1];
  --m.ShoBlkShapeCount;
  // Later entries have moved down one, so references above k must follow: after deleting 2, index
  // 3 becomes 2.
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = m.Blocks[slot];
    if (b.TypeCode == kBlockShape && b.ShapeBlock.CatalogueIndex > k) --b.ShapeBlock.CatalogueIndex;
  }
}

// True means the name holds a character that Windows forbids in file names; an empty name gives
// false.
bool CheckFileName(const std::string& name) {
  return name.find_first_of("\\/:*?\"<>|") != std::string::npos;
}

int SituationNameColumn(int method) { return method == 0 ? 0 : method == 1 ? 1 : 2; }

// Situations outside 0 to 4 are clamped to the nearest end. The reference points into the model
// and lives no longer than it.
const std::string& SituationName(const DesignModel& m, int situation, int method) {
  return m.SituationNames[static_cast<std::size_t>(std::clamp(situation, 0, 4))]
                         [static_cast<std::size_t>(SituationNameColumn(method))];
}

const std::string& SituationShortName(const DesignModel& m, int situation, int method) {
  return m.SituationShortNames[static_cast<std::size_t>(std::clamp(situation, 0, 4))]
                              [static_cast<std::size_t>(SituationNameColumn(method))];
}

// Covers situations 0 to 3; situation 4 keeps its own column 2.
void CopyH30SituationNames(DesignModel& m) {
  for (std::size_t s = 0; s < 4; ++s) {
    m.SituationNames[s][2] = m.SituationNames[s][1];
    m.SituationShortNames[s][2] = m.SituationShortNames[s][1];
  }
}

}  // namespace model
