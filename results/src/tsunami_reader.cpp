/*
 * Reads VXMRES_T.DAT into a reset result: a point count, three skipped items, then case blocks
 * until the file ends. Each block starts with the number of the slot it fills, so blocks may come
 * in any order and some may be absent.
 */
#include <cmath>

#include "item_file.h"
#include "model/hand_back_text.h"
#include "results/tsunami_records.h"

namespace results {

ReadOutcome ReadDisplayTsunamiResults(const std::filesystem::path& folder, TsunamiResults& out) {
  out = TsunamiResults{};
  return ReadItemFile(folder, "VXMRES_T.DAT", out, [](plat::ItemReader& r, TsunamiResults& t) {
    t.TsunamiPointCount = r.Int();
    const int n = t.TsunamiPointCount;
    Check(n >= 0 && n <= kMaxPoints, "check-point count out of 0 to 15", r);
    r.Int();
    r.Int();
    r.Str();
    while (!r.AtEof()) {
      const int k = r.Int();
      Check(k >= 0 && k <= 3 && !t.Cases[k].Present, "tsunami case out of 0 to 3 or twice", r);
      TsunamiResultCase& c = t.Cases[k];
      c.Present = 1;
      // Keeps the first case in file order, not the lowest number.
      if (t.first_case < 0) t.first_case = k;
      c.Level = r.Dbl();
      c.CaseName = model::UserTextOfItem(r.Str());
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
        // Derived, not read: an anchored factor within 0.0001 of zero counts as no anchor.
        c.AnchorApplied[j] = std::fabs(c.SafetyFactorAnchored[j]) > 0.0001 ? 1 : 0;
      }
    }
  });
}

}  // namespace results
