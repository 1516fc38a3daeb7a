// The dimension trial's records beside the design model: what each study point varies,
// the trial count, pitch and judge flag, the study point shown, the case names of the
// result table, the mouse tool, the last engine run's results and the judgement grid.
// They live with the dialog for as long as the program runs; only the settings and the
// element table are stored (the .SPT settings file).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "checks_trials/trial_results.h"
#include "model/design_model.h"
#include "platform/canvas.h"

namespace trials {

inline constexpr int kTrialRecords = 16;      // study points 0-15; the dialog uses 0-14
inline constexpr int kTrialSlots = 21;        // block slots 0-20; slot 20 is never used
inline constexpr int kTrialVertices = 121;    // vertex flags 0-120
inline constexpr int kTrialCheckPoints = 16;  // earth-pressure flags 0-15
inline constexpr int kUsedRecords = 15;       // records, slots and flags the dialog clears
inline constexpr int kUsedSlots = 20;

// Element kinds of a block slot in a study point's record.
enum : int16_t { kNoElement = -1, kVertexMove = 0, kBlockMove = 1, kMemberDeform = 2 };

struct TrialElementRecord {
  TrialElementRecord() { Kinds.fill(kNoElement); }
  std::array<int16_t, kTrialSlots> Kinds{};
  std::array<std::array<int16_t, kTrialVertices>, kTrialSlots> VertexFlags{};
  std::array<int16_t, kTrialCheckPoints> EarthPressureFlags{};
  int16_t HasElements = 0;  // set by the trial run
  friend bool operator==(const TrialElementRecord&, const TrialElementRecord&) = default;
};

// TrialElementTable: one record per study point, indexed by check-point number.
struct TrialElementTable {
  std::array<TrialElementRecord, kTrialRecords> Records{};
  friend bool operator==(const TrialElementTable&, const TrialElementTable&) = default;
};

// TrialSettings: trial count A, pitch D (m, may be negative), judge flag (1 = a study
// point stops as soon as its checks pass).
struct TrialSettings {
  int16_t Count = 20;
  double Pitch = 0.1;
  int16_t Judge = 1;
  friend bool operator==(const TrialSettings&, const TrialSettings&) = default;
};

// TrialCaseNames: case c = tide level x 4 + situation.
using TrialCaseNames = std::array<std::string, 16>;

// The four situations of a tide level, as the result table and the grid name them.
extern const std::array<const char*, 4> kTrialSituationNames;

// FillTrialCaseNames: cases 0-7 "LWL 常時" ... "HWL 津波引波時" whatever the tide levels are
// called; cases 8-15 the name of tide level 2 or 3 directly followed by the situation.
void FillTrialCaseNames(TrialCaseNames& names, const model::DesignModel& m);

// TrialMouseMode: the mouse tool of the trial picture.
enum TrialMouseMode : int16_t {
  kMouseNone = -1,
  kMouseZoomIn = 1,
  kMouseZoomOut = 2,
  kMouseDeformBlock = 10,     // deform: choosing a block
  kMouseDeformVertices = 11,  // deform: choosing vertices of the edit block
  kMouseBlockMove = 20,
  kMouseEarthPressure = 30,
};

// ClearTrialElements: records 0-14, slots 0-19, vertices 0-120 and earth-pressure flags
// 0-14 cleared; has-elements flags, record 15 and slot 20 left as they are.
void ClearTrialElements(TrialElementTable& table);

// One cell of the judgement grid GridA (32 rows x 18 columns).
struct TrialGridCell {
  std::string Text;
  plat::Rgb Color = plat::MakeRgb(0, 0, 0);
};
inline constexpr int kGridRows = 32;
inline constexpr int kGridCols = 18;
using TrialGrid = std::array<std::array<TrialGridCell, kGridCols>, kGridRows>;

// Everything the dimension-trial dialog keeps beside the model.
struct TrialSession {
  TrialElementTable Elements;
  TrialSettings Settings;
  int16_t StudyPoint = -1;  // TrialStudyPoint: -1 when the model has no check point
  TrialCaseNames CaseNames;
  int16_t MouseMode = kMouseNone;
  int16_t EditBlock = -1;  // TrialEditBlock: the polygon slot whose vertices are chosen
  TrialResultTable Results;
  TrialGrid Grid;
};

}  // namespace trials
