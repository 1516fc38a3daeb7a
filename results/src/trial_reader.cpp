/*
 * Parses TR_RES.CSV into a freshly reset result. The header's counts and switches are checked
 * first, because they size the step table and decide which numbers each step holds. The order of
 * the reads is therefore the file's layout.
 */
#include "item_file.h"
#include "results/trial_records.h"

namespace results {

ReadOutcome ReadTideTrialResults(const std::filesystem::path& folder, TideTrialResults& out) {
  out = TideTrialResults{};
  return ReadItemFile(folder, "TR_RES.CSV", out, [](plat::ItemReader& r, TideTrialResults& t) {
    t.StepCount = r.Int();
    t.PointCount = r.Int();
    t.Surcharge[0] = r.Int();
    t.Surcharge[1] = r.Int();
    const int n = t.PointCount;
    // The table's rows (2t + 3) and columns (6 + 4n + 3) stay within 16 bits.
    Check(t.StepCount >= 1 && t.StepCount <= 16000, "step count out of range", r);
    Check(n >= 0 && n <= kTrialPoints, "check-point count out of 0 to 16", r);
    for (int16_t sw : {t.Surcharge[0], t.Surcharge[1]})
      Check(sw == 0 || sw == 1, "surcharge switch not 0 or 1", r);
    t.Steps.resize(t.StepCount);
    // Each pass runs through the same steps and fills one half of their arrays. The two levels
    // come in both passes, and the second pass's values stay.
    for (int s = 0; s < 2; ++s)
      for (TideTrialStep& k : t.Steps) {
        k.TideLevel = r.Dbl();
        k.ResidualWaterLevel = r.Dbl();
        for (int i = 0; i < n; ++i) {
          k.Sliding[s][i][0] = r.Dbl();
          k.Overturning[s][i][0] = r.Dbl();
        }
        k.P1[s][0] = r.Dbl();
        k.P2[s][0] = r.Dbl();
        k.B[s][0] = r.Dbl();
        // With n = 2 and both switches on, a step takes 2 + 4 + 3 + 4 + 3 = 16 numbers.
        if (t.Surcharge[1] == 1)
          for (int i = 0; i < n; ++i) {
            k.Sliding[s][i][1] = r.Dbl();
            k.Overturning[s][i][1] = r.Dbl();
          }
        if (t.Surcharge[0] == 1) {
          k.P1[s][1] = r.Dbl();
          k.P2[s][1] = r.Dbl();
          k.B[s][1] = r.Dbl();
        }
      }
    Check(r.AtEof(), "items after the last step", r);
  });
}

}  // namespace results
