// FAI30.CSV to FAI45.CSV as the fishing-port check reads them (ReadFaiCharts; the input cut
// into the four files by "----" lines): read, missing or damaged; only a whole read sets the
// charts loaded, with counts the tables hold; a chart read is searched without fault.
#include "checks_eccentric/fishing_port.h"
#include "fuzz_support.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size > fuzz::kMaxInput) return 0;
  const auto& dir = fuzz::Scratch();
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::Bytes(data, size), 4);
  for (std::size_t g = 0; g < parts.size(); ++g) fuzz::WriteFile(checks_eccentric::kFaiFiles[g], parts[g]);
  auto h = std::make_unique<checks_eccentric::HensinModule>();
  const checks_eccentric::FaiReadResult r = checks_eccentric::ReadFaiCharts(dir, *h);
  if (r.Status != checks_eccentric::FaiReadStatus::Ok) {
    fuzz::Expect(!h->FaiChartsLoaded, "a failed read set the charts loaded");
    return 0;
  }
  fuzz::Expect(h->FaiChartsLoaded, "a whole read left the charts unloaded");
  model::DesignModel m;
  for (int g = 0; g < checks_eccentric::kFaiCharts; ++g) {
    const auto& ch = h->Charts[g];
    fuzz::Expect(ch.CurveCount >= 2 && ch.CurveCount <= checks_eccentric::kFaiCurves, "curve count");
    for (double eps : {0.0, 0.3, 1.0})
      for (double tan : {0.0, 0.25, 0.6}) checks_eccentric::ReadChartN(m, *h, g, eps, tan);
  }
  return 0;
}
