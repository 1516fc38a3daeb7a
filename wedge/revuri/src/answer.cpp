// write_wedge_answer: REVURI.ANS, the short answer WDG_DAT reads back, and the list of
// all trials for the user.

#include <cmath>
#include <string>

#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"

namespace revuri {
namespace {

constexpr double kPi = 3.141592653589793;

void ShowError(const std::string& text) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, "error");
}

}  // namespace

// Writes the two files one after the other. REVURI.ANS is committed before the list is opened, so
// a return of 1 caused by the list leaves the new answer in place.
int write_wedge_answer(const std::filesystem::path& folder, const WedgeState& s) {
  const GoverningWedge& g = s.gov;
  const WedgeInput& in = s.in;
  {
    // The inner block ends this writer's life before the second file is opened.
    plat::TextWriter out;
    if (!out.Open(folder / kAnswerFile, plat::TextWriter::Mode::AtomicNoSync)) {
      ShowError("[REVURI.ANS]がオープンできません。");
      return 1;
    }
    // The lines carry no labels, so position alone identifies a value: seven lines, with cx and cy
    // sharing the sixth. If no trial gave Pa > 0, these are zeros.
    out.WriteLine(plat::CFormat("%lf", g.omega));
    out.WriteLine(plat::CFormat("%lf", g.Pa));
    out.WriteLine(plat::CFormat("%lf", g.Pah));
    out.WriteLine(plat::CFormat("%lf", g.Pav));
    out.WriteLine(plat::CFormat("%lf", g.W));
    out.WriteLine(plat::CFormat("%lf,%lf", g.cx, g.cy));
    out.WriteLine(plat::CFormat("%lf", g.delta));
    // A failed commit shows the same text as a failed open, so the box does not tell the two
    // apart.
    if (!out.Commit()) {
      ShowError("[REVURI.ANS]がオープンできません。");
      return 1;
    }
  }

  plat::TextWriter out;
  if (!out.Open(folder / kResultListFile, plat::TextWriter::Mode::AtomicNoSync)) {
    ShowError("[試行くさび結果一覧.CSV]がオープンできません。");
    return 1;
  }
  out.WriteLine("H,B,Hw,α,φ,δ,θ,kh,γ,γ',γt");
  out.WriteLine("(m),(m),(m),(度),(度),(度),(度),,(kN/m3),(kN/m3),(kN/m3)");
  // alpha and delta as they stand after the search (0 and the last beta' with the
  // converted ground angle).
  out.WriteLine(plat::CFormat("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", in.H, in.B, in.Hw,
                              in.alpha, in.phi, in.delta, std::atan(in.Kh) * 180 / kPi, in.Kh,
                              in.gamma, in.gamma_sub, in.gamma_sat));
  out.WriteLine("");
  out.WriteLine("ω,Pa,,W',A1,A2,q,W,k',θ'");
  out.WriteLine("(度),(kN/m),,(kN/m),(m2),(m2),(kN/m),(kN/m),,(度)");
  for (int i = 0; i < s.n; ++i) {
    const WedgeTrial& t = s.trials[i];
    // Both formats take the same nine values; only the literal third column differs, so a column
    // added to one must be added to the other and to the two heading lines.
    const char* fmt = i == g.row ? "%lf,%lf,※ Max,%lf,%lf,%lf,%lf,%lf,%lf,%lf"
                                 : "%lf,%lf,,%lf,%lf,%lf,%lf,%lf,%lf,%lf";
    // The last column is the angle whose tangent is the row's own k, in degrees: k = 0.2 gives
    // 11.309932.
    out.WriteLine(plat::CFormat(fmt, t.omega, t.Pa, t.W, t.A1, t.A2, t.q, t.W_sat, t.k,
                                std::atan(t.k) * 180 / kPi));
  }
  if (!out.Commit()) {
    ShowError("[試行くさび結果一覧.CSV]がオープンできません。");
    return 1;
  }
  return 0;
}

}  // namespace revuri
