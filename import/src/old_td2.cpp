// The earth-pressure input file of an older data set (.TD2): the tagged layout of the
// versions 2200-3014 and the option layout from 3015 on.
#include <string>

#include "import/old_data_set.h"
#include "old_items.h"

namespace importer::detail {
namespace {

using model::DesignModel;
using model::EarthPressureInputCase;

constexpr int kPoints = 17;
constexpr int kRows = 17;

// The record a case code names; the code is tide level × 3 + situation.
EarthPressureInputCase& CaseOf(OldItems& in, DesignModel& m) {
  const int16_t read = in.I();
  int16_t code = read;
  if (m.FileVersion < 3005) {
    code = ConvertOldTd2Code(read);
    if (code < 0) in.Fail("土圧ケース番号 " + std::to_string(read) + " が 0～6 の範囲外です");
  }
  // Tide level 4 is no case of the model.
  if (code < 0 || code > 11) in.Fail("土圧ケース番号 " + std::to_string(code) + " が 0～11 の範囲外です");
  EarthPressureInputCase& e = m.EarthPressureInputCases[code / 3][code % 3];
  e.State = code;
  return e;
}

void LevelEntry(OldItems& in, DesignModel& m) {
  EarthPressureInputCase& e = CaseOf(in, m);
  e.CheckPointCount = in.Count(0, kPoints, "土圧の検討点数");
  for (int p = 0; p < e.CheckPointCount; ++p) {
    const int k = in.Count(1, kRows + 1, "作用位置の数");
    e.LevelCounts[p] = static_cast<int16_t>(k - 1);
    for (int r = 0; r < k - 1; ++r)
      for (int table : {2, 3, 0, 1}) e.IntensityTables[table][p][r] = in.D();
  }
}

void ForceEntry(OldItems& in, DesignModel& m) {
  EarthPressureInputCase& e = CaseOf(in, m);
  e.CheckPointCount = in.Count(0, kPoints, "土圧の検討点数");
  for (int p = 0; p < e.CheckPointCount; ++p)
    for (int k = 0; k < 4; ++k) e.LoadValues[k][p] = in.D();
}

}  // namespace

void ReadOldTd2(OldItems& in, DesignModel& m) {
  if (m.FileVersion <= 3014) {
    const std::string tag = in.Str();
    if (tag == "D_KYODO") {
      m.EarthPressureLoadInput = 0;
      while (!in.AtEof()) LevelEntry(in, m);
    } else if (tag == "DOATSU") {
      m.EarthPressureLoadInput = 1;
      while (!in.AtEof()) ForceEntry(in, m);
    }
    return;
  }
  if (m.EarthPressureMode == 0) {
    in.I();
    return;
  }
  const int n = in.Count(0, 12, "土圧ケース数");
  const bool levels = m.EarthPressureMode == 1;
  m.EarthPressureLoadInput = levels ? 0 : 1;
  for (int k = 0; k < n; ++k) levels ? LevelEntry(in, m) : ForceEntry(in, m);
}

}  // namespace importer::detail
