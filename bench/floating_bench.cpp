// The eccentric floating search that runs all its 10 001 evaluations: a caisson whose
// unloaded Gx lies over the slab's centre while the one-sided footing keeps Cx off it, so
// no ballast column is chosen and the tolerance is never met. The page goes to /dev/null.
#include <benchmark/benchmark.h>

#include <memory>

#include "checks_floating/eccentric.h"
#include "geometry/outline.h"
#include "model/design_model.h"

namespace {

std::unique_ptr<model::DesignModel> Caisson() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  m->ProgramFolder = "/tmp";
  m->WaterUnitWeight = 10.1;
  model::BlockRecord& b = m->Blocks[0];
  b.TypeCode = model::kBlockCaisson;
  model::CaissonPart& c = b.Caisson;
  c.FootingType = 3;
  c.UnitWeights[0] = 24.0;
  c.CellsAcross = 2;
  c.CellsAlong = 3;
  c.HeightDims = {12.0, 0.5, 0.5, 0.0};
  c.WidthDims = {10.0, 1.0, 0.5, 0.25};
  c.LengthDims = {15.0, 0.5, 0.25, 0.0};
  c.CellWidths[0] = c.CellWidths[1] = 4.375;
  c.CellLengths[0] = c.CellLengths[1] = c.CellLengths[2] = 4.5;
  geometry::BuildBlockOutline(*m, 0);
  return m;
}

void BM_EccentricSearchToTheEnd(benchmark::State& state) {
  auto m = Caisson();
  floating::FloatingInputs in = {0, 22.6, 0, 18, 0.005, 0.01, 0, 0, 0, 22.6, 1, 1, 0, 990, 7.0, 12};
  floating::FloatingInputNames names = {"コンクリート", "砂", "押さえｺﾝｸﾘｰﾄ", "荷重"};
  floating::FloatingCase fc;
  floating::FloatingOutputs out{};
  for (auto _ : state) {
    plat::TextWriter page;
    page.Open("/dev/null");
    const floating::FloatingRun run =
        floating::CalcFloatingEccentric(*m, fc, 0, page, in, names, out, 0, 0);
    benchmark::DoNotOptimize(run.status);
    if (run.message != floating::kSearchFailed) state.SkipWithError("the search did not run out");
  }
}
BENCHMARK(BM_EccentricSearchToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
