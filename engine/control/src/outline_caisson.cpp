// Caisson and cellular block outlines (types 2 and 3): the outer working outline with
// the cell lines after it, and the hatch polygon with the cells cut in from the top.
// Nothing here is rounded; block_point rounds the outer outline when it hands it out.
#include <cstdio>

#include "engine_control/outlines.h"
#include "engine_control/status.h"
#include "engine_control/tables.h"

namespace engine {
namespace {

// Appends points to a fixed table; a point beyond it stops the run rather than being
// written past the end.
class PointSink {
 public:
  PointSink(double* x, double* y, int capacity, int slot)
      : x_(x), y_(y), capacity_(capacity), slot_(slot) {}
  void add(double x, double y) {
    if (n_ >= capacity_) {
      char text[160];
      std::snprintf(text, sizeof text, "ブロック%c の外形点数が%dを超えます。",
                    'A' + eng.block_label[slot_], capacity_);
      stop_run(text, "error");
    }
    x_[n_] = x;
    y_[n_] = y;
    ++n_;
  }
  int count() const { return n_; }

 private:
  double* x_;
  double* y_;
  int capacity_;
  int slot_;
  int n_ = 0;
};

// The block's symbols, with the footing cleared for a block without footing.
struct CaissonDims {
  int K, N;
  double X0, Y0, H, tb, hf, B, bf, fh, tw, tp, hw, hh;
  double A, Hb, Hh, Ws, Wp;
  bool lowered;  // head band and partitions lowered under it
  double Xf, Xb, Yt;
};

int cell_count(int slot, const CaissonPart& c) {
  if (c.cells_across > kCells) {
    char text[160];
    std::snprintf(text, sizeof text, "ブロック%c の室数 (%d) が%dを超えます。",
                  'A' + eng.block_label[slot], c.cells_across, kCells);
    stop_run(text, "error");
  }
  return c.cells_across;
}

CaissonDims dims_of(CaissonPart& c) {
  if (c.footing_kind == 5) {
    c.footing_height = 0.0;
    c.footing_width = 0.0;
    c.footing_haunch = 0.0;
  }
  CaissonDims d{};
  d.K = c.footing_kind;
  d.N = c.cells_across;
  d.X0 = c.place_x;
  d.Y0 = c.place_y;
  d.H = c.height;
  d.tb = c.bottom_slab;
  d.hf = c.footing_height;
  d.B = c.width;
  d.bf = c.footing_width;
  d.fh = c.footing_haunch;
  d.tw = c.side_wall_across;
  d.tp = c.partition_across;
  d.hw = c.haunch_width;
  d.hh = c.haunch_height;
  d.A = c.band_depth;
  d.Hb = c.band_height;
  d.Hh = c.band_haunch;
  d.Ws = c.band_side_width;
  d.Wp = c.band_partition_width;
  d.lowered = c.band_sw == 1 && c.band_partition_lowered == 1;
  d.Xf = (d.K >= 1 && d.K <= 4) ? d.X0 + d.bf : d.X0;
  d.Xb = d.Xf + d.B;
  d.Yt = d.Y0 + d.H;
  return d;
}

void front_footing(const CaissonDims& d, PointSink& s) {
  if (d.K == 1 || d.K == 3) {
    s.add(d.X0, d.Y0 + d.hf);
    s.add(d.X0 + d.bf - d.fh, d.Y0 + d.hf);
    s.add(d.X0 + d.bf, d.Y0 + d.hf + d.fh);
  } else if (d.K == 2 || d.K == 4) {
    s.add(d.X0, d.Y0 + d.hf);
    s.add(d.X0 + d.bf, d.Y0 + d.hf + d.fh);
  }
}

// The back side from the top back corner down; the working outline also takes the
// foot of the back face, the hatch polygon closes along the bottom without it.
void back_side(const CaissonDims& d, PointSink& s, bool with_back_foot) {
  if (d.K == 1 || d.K == 6) {
    s.add(d.Xb, d.Y0 + d.hf + d.fh);
    s.add(d.Xb + d.fh, d.Y0 + d.hf);
    s.add(d.Xb + d.bf, d.Y0 + d.hf);
    s.add(d.Xb + d.bf, d.Y0);
    if (with_back_foot) s.add(d.Xb, d.Y0);
  } else if (d.K == 2 || d.K == 7) {
    s.add(d.Xb, d.Y0 + d.hf + d.fh);
    s.add(d.Xb + d.bf, d.Y0 + d.hf);
    s.add(d.Xb + d.bf, d.Y0);
    if (with_back_foot) s.add(d.Xb, d.Y0);
  } else {
    s.add(d.Xb, d.Y0);
  }
}

// The 14 points of caisson cell k, from the top of its front face down past the head
// band, across the bottom haunches and up the back face.
void caisson_cell(const CaissonDims& d, const CaissonPart& c, int k, double xs,
                  std::array<double, 14>& px, std::array<double, 14>& py) {
  const double C = c.cell_across[k];
  const double Wl = k == 0 ? d.Ws : d.Wp;
  const double Wr = k == d.N - 1 ? d.Ws : d.Wp;
  const double ya = d.Yt - d.A, yb = d.Yt - d.A - d.Hb, yh = d.Yt - d.A - d.Hb - d.Hh;
  px = {xs,     xs,     xs + Wl,     xs + Wl,     xs,     xs,    xs + d.hw, xs + C - d.hw,
        xs + C, xs + C, xs + C - Wr, xs + C - Wr, xs + C, xs + C};
  py = {d.Yt, ya, ya, yb, yh,  d.Y0 + d.tb + d.hh, d.Y0 + d.tb, d.Y0 + d.tb, d.Y0 + d.tb + d.hh,
        yh,   yb, ya, ya, d.Yt};
}

// Start of the first cellular cell: the front face, behind the front wall when there is
// one.
double cellular_first_cell(const CaissonDims& d, const CaissonPart& c) {
  return d.Xf + (c.side_walls == 2 ? 0.0 : d.tw);
}

}  // namespace

int caisson_block_shape(int slot) {
  EngineBlock& b = eng.block[slot];
  CaissonPart& c = b.caisson;
  if (cell_count(slot, c) <= 0) return 1;
  const CaissonDims d = dims_of(c);
  PointSink s(c.outline_x.data(), c.outline_y.data(), kOutlinePoints, slot);

  s.add(d.X0, d.Y0);
  front_footing(d, s);
  s.add(d.Xf, d.Yt);
  s.add(d.Xb, d.Yt);
  back_side(d, s, true);
  const bool closing = b.type == 2 ? (d.K >= 1 && d.K <= 4) : d.K != 5;
  if (closing) s.add(d.X0 + d.bf, d.Y0);
  c.outline_count = s.count();

  if (b.type == 2) {
    double xs = d.Xf + d.tw;
    for (int k = 0; k < d.N; ++k) {
      std::array<double, 14> px, py;
      caisson_cell(d, c, k, xs, px, py);
      for (int j = 0; j < 14; ++j) s.add(px[j], py[j]);
      xs += c.cell_across[k] + d.tp;
    }
  } else {
    const double x1 = cellular_first_cell(d, c);
    double xs = x1;
    for (int k = 0; k < d.N; ++k) {
      const double C = c.cell_across[k];
      s.add(xs, d.Yt);
      s.add(xs, d.Y0);
      s.add(xs + C, d.Yt);
      s.add(xs + C, d.Y0);
      xs += C + d.tp;
    }
    xs = x1;
    for (int k = 0; k < d.N; ++k) {
      const double C = c.cell_across[k];
      s.add(xs + d.hw, d.Yt);
      s.add(xs + d.hw, d.Y0);
      s.add(xs + C - d.hw, d.Yt);
      s.add(xs + C - d.hw, d.Y0);
      xs += C + d.tp;
    }
  }
  return 0;
}

int caisson_hatch_outline(int slot) {
  EngineBlock& b = eng.block[slot];
  CaissonPart& c = b.caisson;
  if (cell_count(slot, c) <= 0) return 1;
  const CaissonDims d = dims_of(c);
  BlockOutline& o = block_outlines[slot];
  PointSink s(o.x.data(), o.y.data(), kOutlineMax, slot);

  s.add(d.X0, d.Y0);
  front_footing(d, s);
  s.add(d.Xf, d.Yt);
  if (b.type == 2) {
    double xs = d.Xf + d.tw;
    for (int k = 0; k < d.N; ++k) {
      std::array<double, 14> px, py;
      caisson_cell(d, c, k, xs, px, py);
      // Lowered partitions end A below the top; the front and back walls reach it.
      if (d.lowered && k > 0) py[0] = d.Yt - d.A;
      if (d.lowered && k < d.N - 1) py[13] = d.Yt - d.A;
      for (int j = 0; j < 14; ++j) s.add(px[j], py[j]);
      xs += c.cell_across[k] + d.tp;
    }
  } else {
    double xs = cellular_first_cell(d, c);
    for (int k = 0; k < d.N; ++k) {
      const double C = c.cell_across[k];
      s.add(xs, d.Yt);
      s.add(xs, d.Y0);
      s.add(xs + C, d.Y0);
      s.add(xs + C, d.Yt);
      xs += C + d.tp;
    }
  }
  s.add(d.Xb, d.Yt);
  back_side(d, s, false);
  o.count = s.count();
  o.fill_weight = c.gamma[0];
  return 0;
}

}  // namespace engine
