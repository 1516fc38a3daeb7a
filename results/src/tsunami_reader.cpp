#include <algorithm>
#include <cmath>

#include "platform/items.h"
#include "platform/textfile.h"
#include "results/tsunami_records.h"

namespace results {

ReadOutcome ReadDisplayTsunamiResults(const std::filesystem::path& folder, TsunamiResults& out) {
  ReadOutcome o;
  o.path = folder / "VXMRES_T.DAT";
  out = TsunamiResults{};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(o.path, ec)) return o;
  o.status = ReadStatus::Damaged;
  plat::TextReader text;
  if (!text.Open(o.path)) {
    o.detail = text.Error();
    return o;
  }
  plat::ItemReader r(text);
  TsunamiResults t;
  try {
    t.TsunamiPointCount = r.Int();
    const int n = t.TsunamiPointCount;
    if (n < 0 || n > kMaxPoints) {
      o.line = r.LineNo();
      o.detail = "check-point count out of 0 to 15";
      return o;
    }
    r.Int();
    r.Int();
    r.Str();
    while (!r.AtEof()) {
      const int k = r.Int();
      if (k < 0 || k > 3 || t.Cases[k].Present) {
        o.line = r.LineNo();
        o.detail = "tsunami case out of 0 to 3 or twice";
        return o;
      }
      TsunamiResultCase& c = t.Cases[k];
      c.Present = 1;
      if (t.first_case < 0) t.first_case = k;
      c.Level = r.Dbl();
      c.CaseName = r.Str();
      c.MethodNote = r.TextLine();
      for (int j = 0; j < n; ++j) {
        c.PointX[j] = r.Dbl();
        c.PointY[j] = r.Dbl();
        c.ResistingMoment[j] = r.Dbl();
        c.OverturningMoment[j] = r.Dbl();
        c.SafetyFactor[j] = r.Dbl();
        c.Judgement[j] = r.Int();
        c.ResistingMomentAnchored[j] = r.Dbl();
        c.OverturningMomentAnchored[j] = r.Dbl();
        c.SafetyFactorAnchored[j] = r.Dbl();
        c.JudgementAnchored[j] = r.Int();
        c.RequiredFactor[j] = r.Dbl();
        c.AnchorApplied[j] = std::fabs(c.SafetyFactorAnchored[j]) > 0.0001 ? 1 : 0;
      }
    }
  } catch (const plat::ItemError& e) {
    o.line = std::min(e.LineNo(), static_cast<int>(text.LineCount()));
    o.detail = e.what();
    return o;
  }
  out = std::move(t);
  o.status = ReadStatus::Read;
  return o;
}

}  // namespace results
