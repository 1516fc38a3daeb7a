// write_wedge_report: the report page REVURI.PDT in the page language (title, header,
// template directives with their field lines), with the drawing placed after the ground
// table. The page ends with its last field line, without an end directive.

#include <cmath>
#include <string>

#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"

namespace revuri {
namespace {

constexpr double kPi = 3.141592653589793;

bool AtOrigin(const WedgeInput& in, int k) {
  return std::fabs(in.x[k]) < 0.0001 && std::fabs(in.y[k]) < 0.0001;
}

class PageWriter {
 public:
  explicit PageWriter(plat::TextWriter& out) : out_(out) {}
  void Line(const std::string& text) { out_.WriteLine(text); }
  void Template(const char* name, bool new_page = false) {
    out_.WriteLine(std::string(new_page ? "$1  " : "$0  ") + name);
  }
  // One field line: the two-digit number, two blanks, the text.
  void Field(int nn, const std::string& text) {
    out_.WriteLine(plat::CFormat("%02d  ", nn) + text);
  }

 private:
  plat::TextWriter& out_;
};

// The ground row of point k: number k-1, the row's dX, dY and q.
void GroundRow(PageWriter& p, const WedgeInput& in, int k, int first_field) {
  p.Field(first_field, plat::CFormat("%3d", k - 1));
  p.Field(first_field + 1, plat::CFormat("%6.3lf", in.x[k] - in.x[k - 1]));
  p.Field(first_field + 2, plat::CFormat("%6.3lf", in.y[k] - in.y[k - 1]));
  p.Field(first_field + 3, plat::CFormat("%6.3lf", in.q[k]));
}

// The area table of one polygon: its vertices with their shoelace terms, then twice the
// area and the area.
void AreaTable(PageWriter& p, const WedgePolygon& poly, int name_no) {
  p.Template("REVURI00.PFM");
  double sum = 0;
  for (int v = 0; v < poly.count; ++v) {
    p.Template("REVURI01.PFM");
    if (v == 0) p.Field(1, plat::CFormat("A%d", name_no));
    p.Field(2, plat::CFormat("%10.3f", poly.x[v]));
    p.Field(3, plat::CFormat("%10.3f", poly.y[v]));
    const double term = shoelace_term(poly.x, poly.y, poly.count, v);
    p.Field(4, plat::CFormat("%16.6f", term));
    sum += term;
  }
  p.Template("REVURI02.PFM");
  p.Field(1, plat::CFormat("%16.6f", std::fabs(sum)));
  p.Field(2, plat::CFormat("%16.7f", std::fabs(sum) * 0.5));
}

}  // namespace

int write_wedge_report(const std::filesystem::path& folder, const WedgeState& s,
                       const std::tm& when) {
  const WedgeInput& in = s.in;
  const GoverningWedge& g = s.gov;
  plat::TextWriter out;
  if (!out.Open(folder / kReportFile, plat::TextWriter::Mode::AtomicNoSync)) {
    plat::MsgBox("[REVURI.PDT]がオープンできません。", plat::Buttons::OK, plat::Icon::None,
                 "error");
    return 1;
  }
  PageWriter p(out);
  p.Line("試行くさび法 土圧算定");
  p.Line(plat::CFormat("%4d%4d%4d%4d%4d%4d        %s", when.tm_year % 100, when.tm_mon + 1,
                       when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec, "試行くさび"));
  p.Line("$N0 試行くさび法 土圧算定");

  p.Template("REVURI03.PFM", true);
  p.Field(1, plat::CFormat("%7.3lf", in.H));
  p.Field(9, plat::CFormat("%7.3lf", in.B));
  p.Field(2, plat::CFormat("%7.3lf", in.alpha));
  p.Field(3, plat::CFormat("%7.3lf", in.delta_option == 1 ? g.delta : in.delta));
  p.Field(4, plat::CFormat("%7.3lf", in.phi));
  p.Field(5, plat::CFormat("%6.3lf", in.gamma));
  p.Field(6, plat::CFormat("%6.3lf", in.gamma_sub));
  p.Field(10, plat::CFormat("%6.3lf", in.gamma_sat));
  p.Field(7, plat::CFormat("%7.3lf", in.Hw));
  p.Field(8, plat::CFormat("%6.3lf", in.Kh));

  // The ground rows the governing wedge covers, up to the one holding the crossing.
  if (g.nv - 2 <= 10) {
    p.Template("REVURI07.PFM");
    for (int k = 2; k <= g.nv - 1; ++k) {
      if (AtOrigin(in, k)) break;
      p.Template("REVURI04.PFM");
      GroundRow(p, in, k, 1);
    }
  } else {
    p.Template("REVURI08.PFM");
    for (int k = 2; k <= g.nv - 1; k += 2) {
      if (AtOrigin(in, k)) break;
      p.Template("REVURI09.PFM");
      GroundRow(p, in, k, 1);
      if (k + 1 < g.nv && !AtOrigin(in, k + 1)) GroundRow(p, in, k + 1, 5);
    }
  }

  if (write_wedge_drawing(folder, s) != 0) {
    out.Abandon();
    return 1;
  }
  p.Line("$0                   " + std::string(kDrawingFile));

  if (g.A1 > 0.0001) {
    p.Template("1行.PFM", true);
    p.Field(0, "   すべり領域（水上部）");
    AreaTable(p, g.above, 1);
  }
  if (g.A2 > 0.0001) {
    p.Template("2行.PFM");
    p.Field(1, "   すべり領域（水中部）");
    AreaTable(p, g.below, 2);
  }

  p.Template("1行.PFM");
  p.Template("REVURI10.PFM");
  p.Field(0, plat::CFormat("%8.3lf", g.A1));
  p.Field(1, plat::CFormat("%6.3lf", in.gamma));
  p.Field(2, plat::CFormat("%8.3lf", g.A2));
  p.Field(3, plat::CFormat("%6.3lf", in.gamma_sub));
  p.Field(4, plat::CFormat("%8.3lf", g.q));
  p.Field(5, plat::CFormat("%8.3lf", g.W));

  const bool seismic = in.Kh > 0.0001;
  if (seismic && in.Hw > 0.0001 && in.kh_option == 1) {
    p.Template("REVURI11.PFM");
    p.Field(0, plat::CFormat("%8.3lf", g.A1));
    p.Field(1, plat::CFormat("%6.3lf", in.gamma));
    p.Field(2, plat::CFormat("%8.3lf", g.A2));
    p.Field(3, plat::CFormat("%6.3lf", in.gamma_sat));
    p.Field(4, plat::CFormat("%8.3lf", g.q));
    p.Field(5, plat::CFormat("%8.3lf", g.W_sat));
    p.Field(6, plat::CFormat("%8.3lf", g.W));
    p.Field(7, plat::CFormat("%6.3lf", in.Kh));
    p.Field(8, plat::CFormat("%6.3lf", g.k));
  }

  p.Template(seismic ? "REVURI06.PFM" : "REVURI05.PFM");
  p.Field(6, plat::CFormat("%8.3lf", g.W));
  p.Field(7, plat::CFormat("%3.1lf", g.omega));
  p.Field(8, plat::CFormat("%6.3lf", in.phi));
  // δ follows "ω - φ -": the δ of a trial's plane may be negative.
  p.Field(9, plat::FormulaTerm(plat::CFormat("%.3f", g.delta), 6));
  // The moment arm subtracts tan(alpha) H/3, so the sign shown is the opposite of alpha's.
  p.Field(10, in.alpha > -0.0001 ? plat::CFormat("-%6.3lf", in.alpha)
                                 : plat::CFormat("+%6.3lf", std::fabs(in.alpha)));
  p.Field(21, plat::CFormat("%7.3lf", in.alpha));
  p.Field(11, plat::CFormat("%8.3lf", g.Pa));
  const double ad = (in.alpha + g.delta) * kPi / 180;
  p.Field(12, plat::CFormat("%8.3lf", g.Pa * std::sin(ad)));
  p.Field(13, plat::CFormat("%8.3lf", g.Pa * std::cos(ad)));
  const double h3 = wedge_round(in.H / 3, 3);
  p.Field(14, plat::CFormat("%6.3lf", in.H));
  p.Field(15, plat::CFormat("%6.3lf", h3));
  if (seismic) p.Field(16, plat::CFormat("%6.3lf", g.theta));
  const double a = wedge_round(in.B - std::tan(in.alpha * kPi / 180) * in.H / 3, 3);
  p.Field(17, plat::CFormat("%6.3lf", in.B));
  p.Field(18, plat::CFormat("%6.3lf", a));
  p.Field(19, plat::CFormat("%8.3lf", wedge_round(g.Pa * std::sin(ad), 3) * a));
  p.Field(20, plat::CFormat("%8.3lf", wedge_round(g.Pa * std::cos(ad), 3) * h3));

  if (!out.Commit()) {
    plat::MsgBox("[REVURI.PDT]がオープンできません。", plat::Buttons::OK, plat::Icon::None,
                 "error");
    return 1;
  }
  return 0;
}

}  // namespace revuri
