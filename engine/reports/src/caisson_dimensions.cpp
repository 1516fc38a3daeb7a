// Caisson and cellular-block drawings: view titles and dimension chains.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <string>
#include <vector>

#include "engine_reports/block_shapes.h"
#include "engine_reports/drawing_primitives.h"
#include "platform/cp932.h"

namespace engine {

namespace {

int k_of(double x) { return int(std::trunc(x * block_shape.text_unit)); }
int cut(double v) { return int(std::trunc(v * block_shape.scale)); }

// Where a chain's text goes along its run: the segment from prev to end of length len.
// Returns the text's start position along the run (sign +1 across, -1 upwards).
int text_place(const std::vector<double>& v, size_t i, int len, int tw, int prev, int end,
               int dir) {
  const int t = block_shape.text_unit;
  const size_t n = v.size();
  const int nxt = i + 1 < n ? len + cut(v[i + 1]) : len + 200;
  const int prv = i > 1 ? len + cut(v[i - 1]) : len + 200;
  const int centred = (prev + end) / 2 - dir * (tw / 2);
  const int at_start = prev, at_end = end - dir * tw;
  if (tw < len) return centred;
  if (tw + t / 2 < nxt) return at_start;
  if (tw + t / 2 < prv) return at_end;
  if (tw < nxt + prv - len) return centred;
  const int nxt2 = i + 2 < n ? len + cut(v[i + 2]) : len + 200;
  const int prv2 = i > 2 ? len + cut(v[i - 2]) : len + 200;
  if (prv2 > nxt2) return at_end;
  if (nxt2 > prv2) return at_start;
  return centred;
}

// The texts written so far into the drawing whose titles and chains are being written
// (dim_caisson_views, dim_lblock_views...), each as its box on the sheet. A chain's text
// that would stand over one of them, or closer than kClearance, moves clear.
struct WrittenTexts {
  bool active = false;
  std::vector<TextBox> boxes;
};
WrittenTexts written;
constexpr int kClearance = 10;
constexpr int kOffsetRows = 6;

bool stands_clear(const TextBox& b) {
  return std::none_of(written.boxes.begin(), written.boxes.end(),
                      [&](const TextBox& o) { return plat::BoxesMeet(b, o, kClearance); });
}

// Where a chain's text stands clear of the texts written: where the chain puts it when it
// is clear there; else slid along its row by at most half its width; else in the chain's
// text row away from the view, or in the first offset row beyond it (one text height and
// a fifth apart) where it stands clear, slid likewise. The place of the chain when none is.
// The rows a chain's text may take: its own, the chain's text row away from the view, and
// the offset rows beyond it.
std::vector<int> chain_rows(int across, int base, int away) {
  const int far = away > 0 ? base + k_of(1.4) : base - k_of(0.4);
  std::vector<int> rows = {across};
  if (far != across) rows.push_back(far);
  for (int r = 1; r <= kOffsetRows; ++r) rows.push_back(far + away * r * k_of(1.2));
  return rows;
}

// The places about a text's place (along, across) in those rows, slid by at most half its
// width: the layout takes the first where no line runs through it either.
std::vector<LabelPlace> chain_text_places(int along, int across, bool up, int base, int away,
                                          int tw) {
  std::vector<LabelPlace> places;
  for (const int row : chain_rows(across, base, away))
    for (int s = 0; s <= tw / 2; s += 5)
      for (const int d : {s, -s}) {
        if ((d == 0 && s != 0) || (d == 0 && row == across)) continue;
        const int da = along + d - along, dc = row - across;
        places.push_back(up ? LabelPlace{dc, da, kKeepAngle} : LabelPlace{da, dc, kKeepAngle});
      }
  return places;
}

void move_clear(int& along, int& across, bool up, int base, int away, int tw, int bytes) {
  const int t = block_shape.text_unit;
  auto box = [&](int a, int c) {
    return up ? plat::TextBoxOf(c, a, t, t, 90, bytes) : plat::TextBoxOf(a, c, t, t, 0, bytes);
  };
  const std::vector<int> rows = chain_rows(across, base, away);
  for (const int row : rows) {
    const TextBox b = box(along, row);
    std::vector<int> shifts = {0};
    for (const TextBox& o : written.boxes) {
      if (up) {
        shifts.push_back(o.top - kClearance - b.bottom);
        shifts.push_back(o.bottom + kClearance - b.top);
      } else {
        shifts.push_back(o.right + kClearance - b.left);
        shifts.push_back(o.left - kClearance - b.right);
      }
    }
    std::stable_sort(shifts.begin(), shifts.end(),
                     [](int a, int b) { return std::abs(a) < std::abs(b); });
    for (const int s : shifts) {
      if (std::abs(s) > tw / 2) break;
      if (stands_clear(box(along + s, row))) {
        along += s;
        across = row;
        return;
      }
    }
  }
}

// The two chain forms: the caisson's plain ticks, and the L-shaped block's longer ticks
// across with arrows on every entry of 100 units or more.
struct ChainForm {
  int tick_across;  // half length (text units) of an across chain's tick
  bool arrows;
};
constexpr ChainForm kCaissonChain{0, false}, kLBlockChain{1, true};

void chain(int x0, int y0, const std::vector<double>& v, int alternate, bool up,
           const ChainForm& form, DrawingWriter& out, int away) {
  const int t = block_shape.text_unit;
  const int tick = up ? k_of(0.2) : form.tick_across ? k_of(0.3) : k_of(0.2);
  const int head = k_of(0.7), half = k_of(0.2);
  int prev = up ? y0 : x0, side = 1;
  double c = 0.0;
  for (size_t i = 0; i < v.size(); ++i) {
    c += v[i];
    if (v[i] <= 0.0) continue;
    const int len = cut(v[i]);
    const int pos = up ? y0 - cut(c) : x0 + cut(c);
    if (i + 1 != v.size()) {
      if (up)
        out.Line(x0 - tick, pos, x0 + tick, pos, 0, 2);
      else
        out.Line(pos, y0 - tick, pos, y0 + tick, 0, 2);
    }
    if (form.arrows && len > 99) {
      if (up) {
        out.Line(x0, pos + len, x0 - half, pos + len - head, 0, 2);
        out.Line(x0, pos + len, x0 + half, pos + len - head, 0, 2);
        out.Line(x0, pos, x0 - half, pos + head, 0, 2);
        out.Line(x0, pos, x0 + half, pos + head, 0, 2);
      } else {
        out.Line(pos - len, y0, pos - len + head, y0 - half, 0, 2);
        out.Line(pos - len, y0, pos - len + head, y0 + half, 0, 2);
        out.Line(pos, y0, pos - head, y0 - half, 0, 2);
        out.Line(pos, y0, pos - head, y0 + half, 0, 2);
      }
    }
    const std::string text = plat::CFormat("%1.3f", v[i]);
    const int tw = int(text.size()) * t / 2;
    int along = text_place(v, i, len, tw, prev, pos, up ? -1 : 1);
    int across = side > 0 ? (up ? x0 : y0) - k_of(0.4) : (up ? x0 : y0) + k_of(1.4);
    if (written.active) {
      move_clear(along, across, up, up ? x0 : y0, away, tw, int(text.size()));
      written.boxes.push_back(up ? plat::TextBoxOf(across, along, t, t, 90, int(text.size()))
                                 : plat::TextBoxOf(along, across, t, t, 0, int(text.size())));
    }
    // A line of another chain through it: the layout moves it on to the next place of its
    // rows that is clear.
    out.BeginLabel(chain_text_places(along, across, up, up ? x0 : y0, away, tw));
    out.LabelClearance(kClearance);
    if (up)
      out.Text(across, along, t, t, 90, 2, text);
    else
      out.Text(along, across, t, t, 0, 2, text);
    out.EndLabel();
    side *= alternate;
    prev = pos;
  }
}

double total(const std::vector<double>& v) {
  double s = 0.0;
  for (double x : v) s += x;
  return s;
}

// Frames of a chain: ticks at both ends and the base line; then the chain.
void below(int S, int Yb, bool outer, const std::vector<double>& v, int a, DrawingWriter& out) {
  const int T = cut(total(v));
  const int y1 = outer ? Yb + k_of(4.0) : Yb + k_of(1.8);
  const int y2 = outer ? Yb + k_of(4.0) + k_of(0.4) : Yb + k_of(2.2);
  const int base = outer ? Yb + k_of(4.2) : Yb + 2 * block_shape.text_unit;
  out.Line(S, y1, S, y2, 0, 2);
  out.Line(S + T, y1, S + T, y2, 0, 2);
  out.Line(S, base, S + T, base, 0, 2);
  chain(S, base, v, a, false, kCaissonChain, out, 1);
}

void above(int S, int top, bool outer, const std::vector<double>& v, int a, DrawingWriter& out) {
  const int T = cut(total(v));
  const int y1 = outer ? top - k_of(4.0) : top - k_of(1.8);
  const int y2 = y1 - k_of(0.4);
  const int base = outer ? top - k_of(4.2) : top - 2 * block_shape.text_unit;
  out.Line(S, y1, S, y2, 0, 2);
  out.Line(S + T, y1, S + T, y2, 0, 2);
  out.Line(S, base, S + T, base, 0, 2);
  chain(S, base, v, a, false, kCaissonChain, out, -1);
}

void right(int R, int Y, bool outer, const std::vector<double>& v, int a, DrawingWriter& out) {
  const int T = cut(total(v));
  const int x1 = outer ? R + k_of(4.4) : R + k_of(2.2);
  const int x2 = x1 + k_of(0.4);
  const int base = outer ? R + k_of(4.6) : R + k_of(2.4);
  out.Line(x1, Y, x2, Y, 0, 2);
  out.Line(x1, Y - T, x2, Y - T, 0, 2);
  out.Line(base, Y, base, Y - T, 0, 2);
  chain(base, Y, v, a, true, kCaissonChain, out, 1);
}

void title(int x, int y, const char* text, DrawingWriter& out) {
  out.Text(x, y, 80, 80, 0, 2, text);
  note_drawing_text(x, y, 80, 0, text);
}

}  // namespace

DimensionTexts::DimensionTexts() { written = {true, {}}; }
DimensionTexts::~DimensionTexts() { written = {}; }

void note_drawing_text(int x, int y, int size, int angle, std::string_view text) {
  if (written.active)
    written.boxes.push_back(plat::TextBoxOf(x, y, size, size, angle, plat::Cp932Length(text)));
}

void caisson_dim_chain_across(int x0, int y, const std::vector<double>& values, int alternate,
                              DrawingWriter& out, int away) {
  chain(x0, y, values, alternate, false, kCaissonChain, out, away);
}

void caisson_dim_chain_up(int x, int y0, const std::vector<double>& values, int alternate,
                          DrawingWriter& out, int away) {
  chain(x, y0, values, alternate, true, kCaissonChain, out, away);
}

void dim_chain_across(int x0, int y, const std::vector<double>& lengths, int flip,
                      DrawingWriter& out, int away) {
  chain(x0, y, lengths, flip, false, kLBlockChain, out, away);
}

void dim_chain_up(int x, int y0, const std::vector<double>& lengths, int flip,
                  DrawingWriter& out, int away) {
  chain(x, y0, lengths, flip, true, kLBlockChain, out, away);
}

void dim_caisson_views(int slot, DrawingWriter& out) {
  const EngineBlock& blk = eng.block[slot];
  const CaissonPart& k = blk.caisson;
  const BlockShapeDrawing& g = block_shape;
  const int t = g.text_unit;
  const bool caisson = blk.type == 2, band = k.band_sw == 1;
  const int fk = k.footing_kind, so = k.side_walls;
  const int n = std::clamp(k.cells_across, 1, kCells), m = std::clamp(k.cells_along, 1, kCells);
  const double lf = k.footing_width, fh = k.footing_haunch, hf = k.footing_height, H = k.height;
  const double ww = k.side_wall_across, wp = k.partition_across, lw = k.side_wall_along,
               lp = k.partition_along, hh = k.haunch_width, hv = caisson ? k.haunch_width : 0.0,
               ts = caisson ? k.bottom_slab : 0.0;
  const double bs = band ? k.band_side_width : 0.0, bp = band ? k.band_partition_width : 0.0;
  const double bh = band ? k.band_height : 0.0, bd = band ? k.band_depth : 0.0,
               bq = band ? k.band_haunch : 0.0;
  const auto& w = k.cell_across;
  const auto& l = k.cell_along;
  const int X1 = g.origin_x[0], Y1 = g.origin_y[0], X2 = g.origin_x[1], Y2 = g.origin_y[1],
            X3 = g.origin_x[2], Y3 = g.origin_y[2];
  const double W1 = g.view[0].width, H1 = g.view[0].height, Ws = g.view[1].width,
               Hs = g.view[1].height, Wh = g.view[2].width;
  const int Yt = Y1 - cut(H1), Zt = Y2 - cut(Hs);
  const bool sea_footing = fk < 5, land_footing = fk == 1 || fk == 2 || fk == 6 || fk == 7;
  const DimensionTexts texts;

  title(X1 + cut(W1) / 2 - 200, Y1 + 5 * t + 100, "断  面  図", out);
  {
    out.Comment("断面図-下側寸法");
    std::vector<double> v;
    if (fk == 2 || fk == 4) v.insert(v.end(), {lf, 0.0});
    else if (fk == 1 || fk == 3) v.insert(v.end(), {lf - fh, fh});
    else v.insert(v.end(), {0.0, 0.0});
    v.push_back(so == 2 ? 0.0 : ww);
    v.insert(v.end(), {hh, w[0] - 2 * hh});
    for (int i = 1; i < n; ++i) v.insert(v.end(), {hh, wp, hh, w[i] - 2 * hh});
    v.push_back(hh);
    v.push_back(so == 1 ? 0.0 : ww);
    if (fk == 1 || fk == 6) v.insert(v.end(), {fh, lf - fh});
    else if (fk == 2 || fk == 7) v.insert(v.end(), {0.0, lf});
    else v.insert(v.end(), {0.0, 0.0});
    below(X1, Y1, false, v, -1, out);
  }
  {
    out.Comment("断面図-上側－下 寸法");
    std::vector<double> v;
    if (!band) {
      v.push_back(so == 2 ? 0.0 : ww);
      v.push_back(w[0]);
      for (int i = 1; i < n; ++i) v.insert(v.end(), {wp, w[i]});
      v.push_back(so == 1 ? 0.0 : ww);
    } else {
      v.push_back(so == 2 ? bs : ww + bs);
      v.push_back(n == 1 ? w[0] - 2 * bs : w[0] - bs - bp);
      for (int i = 1; i < n; ++i) {
        v.push_back(wp + bp + bp);
        v.push_back(i == n - 1 ? w[i] - bp - bs : w[i] - bp - bp);
      }
      v.push_back(so == 1 ? bs : ww + bs);
    }
    above(sea_footing ? X1 + cut(lf) : X1, Yt, false, v, -1, out);
  }
  const std::vector<double> across = {sea_footing ? lf : 0.0, k.width, land_footing ? lf : 0.0};
  out.Comment("断面図-上側－上 寸法");
  above(X1, Yt, true, across, 1, out);
  out.Comment("断面図-右側－左 寸法");
  right(X1 + cut(W1), Y1, false, {hf, fh, H - hf - fh}, -1, out);

  title(X2 + cut(Ws) / 2 - 200, Y2 + 5 * t + 100, "側  面  図", out);
  {
    std::vector<double> v = {lw, hh, l[0] - 2 * hh};
    for (int j = 1; j < m; ++j) v.insert(v.end(), {hh, lp, hh, l[j] - 2 * hh});
    v.insert(v.end(), {hh, lw});
    below(X2, Y2, false, v, -1, out);
  }
  {
    std::vector<double> v;
    if (!band) {
      v = {lw, l[0]};
      for (int j = 1; j < m; ++j) v.insert(v.end(), {lp, l[j]});
      v.push_back(lw);
    } else {
      v = {lw + bs, m == 1 ? l[0] - 2 * bs : l[0] - bs - bp};
      for (int j = 1; j < m; ++j) {
        v.push_back(bp + bp + lp);
        v.push_back(j == m - 1 ? l[j] - bp - bs : l[j] - bp - bp);
      }
      v.push_back(lw + bs);
    }
    above(X2, Zt, false, v, -1, out);
  }
  above(X2, Zt, true, {k.length}, 1, out);
  const int R2 = X2 + cut(Ws);
  if (!band)
    right(R2, Y2, false, {ts, hv, H - ts - hv}, -1, out);
  else
    right(R2, Y2, false, {ts, hv, H - ts - hv - bh - bq - bd, bq, bh, bd}, -1, out);
  if (caisson) right(R2, Y2, true, {H}, -1, out);

  title(X3 + cut(Wh) / 2 - 200, Y3 + 6 * t + 100, "平  面  図", out);
  below(X3, Y3, false, across, 1, out);
  if (fk != 5) {
    const double b = (fk == 1 || fk == 2) ? k.width + 2 * lf
                     : (fk == 3 || fk == 4 || fk == 6 || fk == 7) ? k.width + lf
                                                                  : k.width;
    below(X3, Y3, true, {b}, -1, out);
  }
  right(X3 + cut(Wh), Y3, false, {k.length}, 1, out);
}

}  // namespace engine
