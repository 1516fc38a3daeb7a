// Speed of the dimension trial on the example data set, in a copy of the program folder:
// one trial step as the dialog runs it (hand-over files, the run with the window disabled
// and painting, the results read back) against a bare "ZEKCAL SPTRIAL" run waited for
// without a window. The folders are made on a disk, where every fsync is paid in full:
// beside the bench (build/bench/trial_run) unless TMPDIR names another place; each result
// is labelled with the kind of folder it ran in.
#include <benchmark/benchmark.h>
#include <sys/vfs.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "checks_trials/trial_settings.h"
#include "checks_trials_forms/frm_trial_sp.h"
#include "checks_trials_forms/trial_engine.h"
#include "checks_trials/trial_view.h"
#include "geometry/outline.h"
#include "mainwindow/life_cycle.h"
#include "platform/message.h"
#include "platform/process.h"
#include "platform_qt/form.h"
#include "platform_qt/services.h"
#include "test_support/example_run.h"
#include "test_support/files.h"
#include "test_support/program_folder.h"

namespace {

namespace fs = std::filesystem;

// "disk" or "RAM folder" (tmpfs), for the label of a result.
std::string FolderKind(const fs::path& dir) {
  struct statfs st {};
  constexpr long kTmpfsMagic = 0x01021994;
  if (::statfs(dir.c_str(), &st) == 0 && st.f_type == kTmpfsMagic) return "RAM folder";
  return "disk";
}

struct Example {
  Example() {
    plat::qt::EnsureApplication();
    geometry::RegisterGeometryWithModel();
    m = test_support::LoadExampleModel();
    m->ProgramFolder = folder.path().string();
    mainwindow::SetDataFileName(*m, (folder.path() / "caisson.TJ3").string());
  }
  test_support::ProgramFolderCopy folder{"qw_trial_bench"};
  std::unique_ptr<model::DesignModel> m;
};

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A bare run and a trial step taken in turns, so that the load of the machine falls on
// both alike; the counters give the mean and the least of each, and the step's share.
void BM_TrialStepAgainstBareRun(benchmark::State& state) {
  Example e;
  plat::qt::Form window("FrmTrialSp");
  window.Show();
  trials::TrialResultTable t;
  double bare_sum = 0, step_sum = 0, bare_min = 1e9, step_min = 1e9, share_sum = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    if (trials::RunEngineTrial(*e.m, e.folder.path(), {0, 0, 8415, 12000}, window) != 0 ||
        trials::ReadTrialResults(e.folder.path(), t) != trials::kTrialRead)
      state.SkipWithError("the trial step failed");
    auto t1 = std::chrono::steady_clock::now();
    plat::RunAndWait(e.folder.path() / "ZEKCAL", {"SPTRIAL"}, e.folder.path());
    auto t2 = std::chrono::steady_clock::now();
    const double step = Ms(t1 - t0), bare = Ms(t2 - t1);
    step_sum += step;
    bare_sum += bare;
    share_sum += step - bare;
    step_min = std::min(step_min, step);
    bare_min = std::min(bare_min, bare);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["step_ms"] = step_sum / n;
  state.counters["bare_ms"] = bare_sum / n;
  state.counters["step_min_ms"] = step_min;
  state.counters["bare_min_ms"] = bare_min;
  state.counters["share_ms"] = share_sum / n;
  state.SetLabel(FolderKind(e.folder.path()));
}
BENCHMARK(BM_TrialStepAgainstBareRun)->Unit(benchmark::kMillisecond)->Iterations(20);

// N = 20 steps of the trial as the dialog runs them (the caisson widened by 0.05 m per
// step, judging off), against 20 bare runs of the folder's ZEKCAL; share_per_step_ms is
// PLOX_V6's part per step.
void TwentyStepsAgainstBareRuns(benchmark::State& state, Example& e,
                                plat::ScriptedMessageService& boxes) {
  const fs::path dir = e.folder.path();
  const int last = e.m->CheckPointCount - 1;
  trials::TrialElementTable table;
  trials::ClearTrialElements(table);
  table.Records[last].Kinds[0] = trials::kMemberDeform;
  double trial_ms = 0, bare_ms = 0;
  for (auto _ : state) {
    auto m = std::make_unique<model::DesignModel>(*e.m);
    trials::SaveTrialSettings({19, 0.05, 0}, table, *m);
    trials::FrmTrialSp dialog(*m, dir);
    dialog.Load();
    dialog.Show();
    auto t0 = std::chrono::steady_clock::now();
    dialog.CmdTrial->Press();
    auto t1 = std::chrono::steady_clock::now();
    if (boxes.Shown().size() != 1 || boxes.Shown()[0].text != "トライアル終了")
      state.SkipWithError(boxes.Shown().empty() ? "no end message" : boxes.Shown()[0].text.c_str());
    boxes.Reset();
    for (int k = 0; k < 20; ++k) plat::RunAndWait(dir / "ZEKCAL", {"SPTRIAL"}, dir);
    auto t2 = std::chrono::steady_clock::now();
    trial_ms += Ms(t1 - t0);
    bare_ms += Ms(t2 - t1);
    dialog.CmdEnd(0).Press();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["trial_ms"] = trial_ms / n;
  state.counters["bare_ms"] = bare_ms / n;
  state.counters["share_per_step_ms"] = (trial_ms - bare_ms) / n / 20;
  state.SetLabel(FolderKind(dir));
}

void BM_TwentyTrialSteps(benchmark::State& state) {
  Example e;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  TwentyStepsAgainstBareRuns(state, e, boxes);
}
BENCHMARK(BM_TwentyTrialSteps)->Unit(benchmark::kMillisecond)->Iterations(2);

// PLOX_V6's share alone: the same 20 steps with a stand-in engine that only copies the
// result files of one real run into place, against 20 bare runs of the stand-in.
void BM_TwentyTrialStepsStandInEngine(benchmark::State& state) {
  Example e;
  plat::ScriptedMessageService boxes;
  plat::ScopedMessageService scope(boxes);
  const fs::path dir = e.folder.path();
  {
    plat::qt::Form window("FrmTrialSp");
    trials::RunEngineTrial(*e.m, dir, {}, window);
  }
  fs::create_directories(dir / "res");
  for (const char* f : {"VXMRES.DAT", "VXMHSK.DAT"}) fs::copy_file(dir / f, dir / "res" / f);
  fs::remove(dir / "ZEKCAL");
  test_support::WriteBytes(dir / "ZEKCAL", "#!/bin/sh\ncp res/VXMRES.DAT res/VXMHSK.DAT .\n");
  fs::permissions(dir / "ZEKCAL", fs::perms::owner_all);
  TwentyStepsAgainstBareRuns(state, e, boxes);
}
BENCHMARK(BM_TwentyTrialStepsStandInEngine)->Unit(benchmark::kMillisecond)->Iterations(5);

// The trial picture's repaint on the example, every block an element of the study point
// (the rectangle as the polygon the dialog makes of it, all its vertices chosen; the caisson
// deformed), the action points moving, into an image of the picture's size with one painter.
void BM_RepaintTrialPicture(benchmark::State& state) {
  Example e;
  trials::FrmTrialSp dialog(*e.m, e.folder.path());
  dialog.Load();  // the rectangle becomes a polygon; the view is fitted
  trials::TrialSession s = dialog.Session;
  trials::TrialElementRecord& r = s.Elements.Records[0];
  for (int slot = 0; slot < 20; ++slot) {
    const int16_t type = e.m->Blocks[slot].TypeCode;
    if (type == model::kBlockPolygon) {
      r.Kinds[slot] = trials::kVertexMove;
      for (int v = 0; v < e.m->Blocks[slot].Polygon.PointCount; ++v) r.VertexFlags[slot][v] = 1;
    } else if (type >= 0) {
      r.Kinds[slot] = trials::kMemberDeform;
    }
  }
  for (int k = 0; k < e.m->CheckPointCount; ++k) r.EarthPressureFlags[k] = 1;
  s.StudyPoint = 0;
  QImage image(529, 497, QImage::Format_RGB32);
  plat::qt::QtCanvas canvas(&image);
  canvas.SetBackColor(0x000000);
  for (auto _ : state) {
    const plat::qt::QtCanvas::Batch batch(canvas);
    trials::RepaintTrialPicture(canvas, *e.m, dialog.TrialView, s, 7935, 7455);
  }
  dialog.CmdEnd(0).Press();
}
BENCHMARK(BM_RepaintTrialPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("TMPDIR") == nullptr) {
    const fs::path dir = plat::ProgramFolder() / "trial_run";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec) ::setenv("TMPDIR", dir.c_str(), 1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
