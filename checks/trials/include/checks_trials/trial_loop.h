// The dimension trial's run behind "トライアル": for each study point with elements, engine
// runs step after step, a row of <data path>_SPTrial.CSV per run, the judgement of sliding
// and overturning into the grid, and the step that moves the chosen elements by the pitch
// until the checks pass or the trial count is used up. Changes the design model in place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "checks_trials/trial_data.h"
#include "model/design_model.h"

namespace trials {

// What the dialog provides to the run.
class TrialHost {
 public:
  virtual ~TrialHost() = default;
  virtual std::string CountText() = 0;  // "試行回数"
  virtual std::string PitchText() = 0;  // "ピッチ(m)"
  virtual bool JudgeTicked() = 0;       // "滑動・転倒による判定を行う"
  // The study-point label shows point + 1.
  virtual void ShowStudyPoint(int16_t point) = 0;
  virtual void Repaint() = 0;
  // The dialog widened to show the grid beside the picture, or narrowed back.
  virtual void Widen(bool wide) = 0;
  // The grid's cells after a judgement.
  virtual void ShowGrid(const TrialGrid& grid) = 0;
  // One engine run on the model (RunEngineTrial): 0 when the run finished, else non-zero
  // (the reason already said).
  virtual int RunEngine(model::DesignModel& m) = 0;
  // The run's results (ReadTrialResults): kTrialRead, kTrialMissing or kTrialDamaged.
  virtual TrialReadStatus ReadResults(TrialResultTable& table) = 0;
  // Before the first engine run of a trial: the results the runs replace cleared, after
  // asking about what the user typed among them. False when the user did not go on (the
  // trial then runs and writes nothing).
  virtual bool BeginEngineRuns() { return true; }
};

// The line that ends the box of a stopped run: the wall goes back to the one it began with.
inline constexpr const char* kWallGivenBack = "壁体はトライアルを始める前の状態に戻します。";

// RectanglesToPolygons: every rectangular block becomes a four-vertex polygon at the same
// place (its corners from the outline, relative to its reference point): the trial moves
// vertices and placement points, which a rectangle does not have.
void RectanglesToPolygons(model::DesignModel& m);

// RedistributeRoomWidths: spreads the clear width f = CInt((B - t1 - t2 - tp (n - 1)) x 10)
// (units of 0.1 m) over n rooms, q = f div n each and the r = f - n q units left over to
// the rooms nearest the middle in symmetric pairs (an odd r: 0.1 to the middle room of an
// odd n, 0.05 to the middle pair of an even one). w[0..9] are cleared first, w[10] not.
// Returns f; n outside 1-11 or f <= 0 leave w unchanged (f <= 0 would give rooms of no or
// negative width).
int RedistributeRoomWidths(int16_t n, double B, double t1, double t2, double tp, double* w);

// CheckVertexCoincide: 1 when a vertex other than v lies within 0.0001 of vertex v in both
// X and Y, else 0.
int16_t CheckVertexCoincide(int16_t n, const double* X, const double* Y, int16_t v);
// CheckEdgeCrossing: 1 when edge 0-1 crosses an edge i-(i+1), i = 2 .. n - 2, within both
// segments; 0 otherwise (and for n < 4). The closing edge is not tested.
int16_t CheckEdgeCrossing(int16_t n, const double* X, const double* Y);

// What the element step reports.
enum class StepResult { Moved, VertexError, DeformationError };

// The element step of study point F: a vertex move, block move or member deformation of
// every element of record F by D. Unset vertices (X 9999), slots of another type and
// vertices beyond the polygon are left alone. A vertex error stops the slot (its other
// vertices are left) and reports VertexError; a deformation that leaves a caisson or
// cellular block no clear width, or an L-block no depth beyond its front wall, reports
// DeformationError. The caller undoes the step on an error.
StepResult TrialElementStep(model::DesignModel& m, const TrialElementRecord& record, double D);

// JudgeTrialStep: fills the grid for trial H of study point F (pitch D) and returns 1 when
// a check fails, 0 when all pass. Check points after F are neither judged nor shown.
int16_t JudgeTrialStep(TrialSession& s, int16_t F, int16_t H, double D);

// The two header rows and a data row of the CSV table (items as written, without the line
// end). A data row of a study point other than the last ends after the block columns.
// Sliding and overturning are numbers for codes 0 and 1 only: "----" for a check not made
// (2, 3), "OUT(Rd=0)" and "OUT(Rd<0)" for 4 and 5, "OUT" for a code the engine does not
// write.
std::vector<std::string> TrialCsvHeader(const model::DesignModel& m, const TrialCaseNames& names);
std::string TrialCsvRow(const model::DesignModel& m, const TrialResultTable& t, int16_t F,
                        int16_t H);
// <side-file base>_SPTrial.CSV.
std::filesystem::path TrialCsvPath(const model::DesignModel& m);

// What ended a run.
enum class TrialRunEnd {
  NoElements,   // nothing chosen: the message, nothing written
  BadSettings,  // a count or pitch that cannot run: the message, nothing written
  NoTable,      // the CSV table cannot be created
  // An engine run or its results failed: the run stops, the table is kept and the wall
  // is given back as the run found it.
  StepFailed,
  RunsRefused,  // the user did not let the runs clear the results: nothing run or written
  // Earth-pressure points off the blocks before the first step: asked, and the user did
  // not go on; nothing run or written.
  PointsOffBlocksRefused,
  // Earth-pressure points of the study point or one before it, on the blocks when the run
  // began, lie on none before a step: said (for the study point's own points, with the
  // blocks they stood on), the step not run, the table kept, the wall given back as the
  // run found it.
  PointsLeftBehind,
  Finished,  // every study point ran: "トライアル終了"
};

// RunDimensionTrial (CmdTrial_Click): the trial run on the model and the session.
TrialRunEnd RunDimensionTrial(model::DesignModel& m, TrialSession& s, TrialHost& host);

}  // namespace trials
