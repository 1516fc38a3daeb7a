#include <algorithm>

#include "platform/items.h"
#include "platform/textfile.h"
#include "results/trial_records.h"

namespace results {

ReadOutcome ReadTideTrialResults(const std::filesystem::path& folder, TideTrialResults& out) {
  ReadOutcome o;
  o.path = folder / "TR_RES.CSV";
  out = TideTrialResults{};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(o.path, ec)) return o;
  o.status = ReadStatus::Damaged;
  plat::TextReader text;
  if (!text.Open(o.path)) {
    o.detail = text.Error();
    return o;
  }
  plat::ItemReader r(text);
  TideTrialResults t;
  auto damaged = [&](const std::string& what) {
    o.line = r.LineNo();
    o.detail = what;
    return o;
  };
  try {
    t.StepCount = r.Int();
    t.PointCount = r.Int();
    t.Surcharge[0] = r.Int();
    t.Surcharge[1] = r.Int();
    const int n = t.PointCount;
    // The table's rows (2t + 3) and columns (6 + 4n + 3) stay within 16 bits.
    if (t.StepCount < 1 || t.StepCount > 16000) return damaged("step count out of range");
    if (n < 0 || n > kTrialPoints) return damaged("check-point count out of 0 to 16");
    for (int16_t sw : {t.Surcharge[0], t.Surcharge[1]})
      if (sw != 0 && sw != 1) return damaged("surcharge switch not 0 or 1");
    t.Steps.resize(t.StepCount);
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
    if (!r.AtEof()) return damaged("items after the last step");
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
