// The dimension plot file, the converter's hand-over file and the converter run.
#include "engine_reports/dimension_plot.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"
#include "engine_reports/block_shapes.h"
#include "platform/cp932.h"
#include "platform/process.h"

namespace engine {

namespace {

// Plot origins (mm) of the three views; the report drawing's own stay in block_shape.
struct PlotOrigins {
  double x[3] = {}, y[3] = {};
} plot_origin;

constexpr double kPlotScale = 10.0;

struct PlotSink : ViewSink {
  plat::TextWriter& out;
  explicit PlotSink(plat::TextWriter& o) : out(o) {}
  void Comment(const char* text) override { out.WriteLine(std::string("#") + text); }
  void Segment(int v, double x1, double y1, double x2, double y2, int) override {
    const ViewExtents& e = block_shape.view[v];
    const double X = plot_origin.x[v], Y = plot_origin.y[v];
    out.WriteLine(plat::CFormat("DL%d,%d,%d,%d,%d,%lf,%lf,%lf,%lf", 0, 1, -1, -1, -1,
                                X + (x1 - e.x_min) * kPlotScale, Y + (y1 - e.y_min) * kPlotScale,
                                X + (x2 - e.x_min) * kPlotScale, Y + (y2 - e.y_min) * kPlotScale));
  }
};

void open_failed(const char* file) { report_file_box(file); }

}  // namespace

bool convert_block_drawing(int slot, const std::string& data_path) {
  const EngineBlock& b = eng.block[slot];
  {
    // The plot of an earlier block or run would be converted as this block's if the new
    // one cannot be written.
    std::error_code ec;
    plat::RemoveFile(kPlotFile, ec);
    plat::TextWriter plot;
    if (!plot.Open(kPlotFile, kRunFileMode)) {
      open_failed(kPlotFile);
      return false;
    }
    plt_header(plot);
    if (b.type != 5) {
      caisson_view_points(slot);
      caisson_view_extents(slot);
      plot_sheet_layout();
      plot_caisson_views(slot, plot);
    } else if (b.lblock.lshape == 3) {
      lblock_view_points_inclined(slot);
      lblock_view_extents();
      plot_sheet_layout();
      plot_lblock_views_inclined(slot, plot);
    } else {
      lblock_view_points(slot);
      lblock_view_extents();
      plot_sheet_layout();
      plot_lblock_views(slot, plot);
    }
    if (!plot.Commit()) {
      open_failed(kPlotFile);
      return false;
    }
  }
  release_view_points();
  const std::string bytes = dxf_handover_bytes(data_path, slot);
  plat::TextWriter tmp;
  if (bytes.empty() || !tmp.Open(kDxfHandover, kRunFileMode) || !tmp.WriteRaw(bytes) ||
      !tmp.Commit()) {
    open_failed(kDxfHandover);
    return false;
  }
  // The converter ends with 0 only once the DXF is written (it writes through a temporary
  // file, so a failed one leaves the older DXF as it was). The older DXF is held
  // meanwhile, so that the converter's replacing it does not wait for its blocks to be freed.
  const plat::ReplacedFileHold old_dxf(dxf_file_name(data_path, slot));
  const std::filesystem::path here = std::filesystem::current_path();
  return plat::RunAndWait(here / kConverter, {kConverter}, here) == 0;
}

void plt_header(plat::TextWriter& out) {
  for (const char* l : {"ブロック形状図", "SC100,0,0", "EM0,0,420,297", "SZ420,297",
                        "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20", "LT10,1,3,3,CENTER100-10",
                        "LT10,1,4,4,PHANTOM100-10", "LY7,0,25,1,ブロック形状"})
    out.WriteLine(l);
}

void plot_sheet_layout() {
  BlockShapeDrawing& g = block_shape;
  g.scale = kPlotScale;
  const double W1 = g.view[0].width, Hh = g.view[2].height;
  plot_origin.x[0] = 10;
  plot_origin.y[0] = std::trunc(10 * Hh) + 30;
  plot_origin.x[1] = 10 + std::trunc(10 * W1) + 20;
  plot_origin.y[1] = plot_origin.y[0];
  plot_origin.x[2] = 10;
  plot_origin.y[2] = 10;
  for (int v = 0; v < 3; ++v) {
    g.origin_x[v] = int(plot_origin.x[v]);
    g.origin_y[v] = int(plot_origin.y[v]);
  }
}

void plot_caisson_views(int slot, plat::TextWriter& out) {
  PlotSink sink(out);
  caisson_view_segments(slot, sink);
}

void plot_lblock_views(int slot, plat::TextWriter& out) {
  PlotSink sink(out);
  lblock_view_segments(slot, true, sink);
}

void plot_lblock_views_inclined(int slot, plat::TextWriter& out) {
  PlotSink sink(out);
  lblock_view_segments_inclined(slot, sink);
}

std::string dxf_file_name(const std::string& data_path, int slot) {
  return plat::CFormat("%s-寸法図%d.DXF", data_path.c_str(), slot + 1);
}

std::string dxf_handover_bytes(const std::string& data_path, int slot) {
  const std::string text = "0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n" + std::string(kPlotFile) +
                           "\r\n" + dxf_file_name(data_path, slot);
  return plat::ToCp932(text).value_or(std::string());
}

int write_dimension_dxf() {
  const std::optional<std::string> data_path = read_dt_path();
  if (!data_path) stop_run("データパスファイル[DT_PATH]がオープンできません。");
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const EngineBlock& b = eng.block[slot];
    const std::string dxf = dxf_file_name(*data_path, slot);
    std::error_code ec;
    if (b.type != 2 && b.type != 3 && b.type != 5) {
      // A drawing of an earlier run, when the slot held such a block, is none of this one.
      plat::RemoveFile(dxf, ec);
      continue;
    }
    if (!convert_block_drawing(slot, *data_path)) {
      // The previous run's drawing of this block would pass as this run's.
      plat::RemoveFile(dxf, ec);
      missing_drawings.push_back({slot, dxf});
    }
  }
  return 0;
}

}  // namespace engine
