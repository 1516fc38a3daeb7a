// Speed of the cross-section figure's repaint: a section of 20 blocks (ten caissons and
// ten rectangles of the example, side by side) with 15 check points of 15 action points
// each, on the check-point page, painted into an image as the figure's own canvas does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>

#include "geometry/outline.h"
#include "model/design_model.h"
#include "pages/block_editing.h"
#include "pages/figure.h"
#include "platform_qt/services.h"

namespace {

std::unique_ptr<model::DesignModel> TwentyBlockSection() {
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  model::LoadDataFile(*m, std::string(QW_SOURCE_DIR) + "/examples/caisson_quay_wall.TJ3");
  for (int slot = 2; slot < 20; ++slot) {
    m->Blocks[slot] = m->Blocks[slot % 2];
    pages::MoveBlockPoints(m->Blocks[slot], 12.0 * (slot / 2), 0);
    geometry::BuildBlockOutline(*m, slot);
    m->BlockNos[slot] = static_cast<int16_t>(slot);
  }
  m->BlockCount = 20;
  m->CheckPointCount = 15;
  for (int i = 0; i < 15; ++i) {
    auto& c = m->CheckPoints[i];
    c = m->CheckPoints[1];
    c.X = 12.0 + 12.0 * i;
    c.ActionPointCount = 15;
    for (int j = 0; j < 15; ++j) {
      c.ActionPointXs[j] = c.X - 1;
      c.ActionPointYs[j] = 3.0 - j;
    }
    c.RelatedBlocks.fill(1);
    c.RelatedBlockCount = 20;
  }
  return m;
}

void BM_FigureRepaint(benchmark::State& state) {
  auto m = TwentyBlockSection();
  geometry::FigureView view;
  view.PictureWidth = 6795;
  view.PictureHeight = 6375;
  geometry::SetFigureExtents(view, *m);
  view.CurrentCheckPoint = 0;
  QImage image(457, 429, QImage::Format_RGB32);
  plat::qt::QtCanvas canvas(&image);
  canvas.SetBackColor(0x000000);
  canvas.SetFont("ＭＳ ゴシック", 9);
  pages::FigureModes modes;
  modes.kt_mode = 0;
  modes.check_point_tab = 1;
  modes.figure_width = 6855;
  for (auto _ : state) {
    const plat::qt::QtCanvas::Batch batch(canvas);  // as the figure's repaint opens it
    pages::PaintFigure(canvas, *m, view, modes);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FigureRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  plat::qt::EnsureApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
