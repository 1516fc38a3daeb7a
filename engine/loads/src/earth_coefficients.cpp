// The active earth-pressure coefficient and failure angle of one layer end by the seismic
// Coulomb wedge, with the questions asked when the formula leaves its range.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine_control/run_driver.h"
#include "engine_control/status.h"
#include "engine_loads/earth_computed.h"
#include "platform/message.h"

namespace engine {

// Turns the angles of one layer end, given in radians, into an active pressure coefficient and a
// failure angle. Both functions test the angles against the same four range conditions; a miss
// leads to a question and, if the run goes on, to a zero result. The range answer is shared by
// both functions, while the steep-wall answer kept here (0 not asked, 1 zero coefficient, 2 use
// the formula, 3 cancelled) holds until a caller sets it back to 0. A refusal leaves by throwing
// EngineStop, not by a return code.
int steep_wall_answer = 0;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

std::string fmt(const char* f, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
  char buf[512];
  std::snprintf(buf, sizeof buf, f, a, b, c, d);
  return buf;
}

[[noreturn]] void stop_without_flag() { throw EngineStop{-1, false}; }

struct Range {
  bool c1, c2, c3, c4;
  bool all() const { return c1 && c2 && c3 && c4; }
};

// For φ below 90° these conditions keep the sines under the roots from going negative and the
// cosines positive. δ = -φ is accepted because it just makes a numerator zero, while β+θ = φ is
// refused because failure_angle divides by sin(φ-β-θ).
Range range_of(double beta, double phi, double delta, double psi, double theta) {
  return {std::fabs(delta) <= phi, std::fabs(beta + theta) < phi,
          std::fabs(delta + psi + theta) < kPi / 2.0, std::fabs(psi - beta) < kPi / 2.0};
}

// The range message: head, the failed conditions, and the question of the routine.
std::string range_message(bool for_ka, const Range& r, double beta, double phi, double delta,
                          double psi, double theta) {
  const double b = beta / kDegree, f = phi / kDegree, dl = delta / kDegree, ps = psi / kDegree,
               th = theta / kDegree;
  std::string m = for_ka ? "主働土圧係数計算式の適用範囲を超えました。\n"
                         : "主働崩壊角計算式の適用範囲を超えました。\n";
  if (!r.c1) m += fmt(" φ≧|δ|    φ=%5.2f , δ=%5.2f \n", f, dl);
  if (!r.c2) m += fmt(" φ＞|β+θ| φ=%5.2f , β=%5.2f , θ=%5.2f \n", f, b, th);
  if (!r.c3) m += fmt(" |δ+ψ+θ|＜90°  δ=%5.2f , ψ=%5.2f , θ=%5.2f\n", dl, ps, th);
  if (!r.c4) m += fmt(" |ψ-β|＜90°   ψ=%5.2f , β=%5.2f\n", ps, b);
  m += "\nこの条件では√内が負の値になります。\n断面諸元を変更するなどデータを修正し、再計算してください。\n";
  if (for_ka)
    m += "または、このまま土圧係数を 0.0 として計算を続行しますか？\n"
         "\n[はい(Y)]   土圧係数を 0.0 として計算を続行する\n[いいえ(N)] 計算をキャンセルしデータを修正する\n";
  else
    m += "または、このまま崩壊角を 0.0 として計算を続行しますか？\n"
         "\n[はい(Y)]   崩壊角を 0.0 として計算を続行する\n[いいえ(N)] 計算をキャンセルしデータを修正する\n";
  return m;
}

// Asks once per run; No ends the run.
void ask_range(const std::string& text) {
  // The first Yes also covers later misses of the other function, which then take their zero
  // result without a question. A No throws before the flag is set.
  if (earth_warning_answered != 0) return;
  const plat::Answer a =
      plat::MsgBox(text, plat::Buttons::YesNo, plat::Icon::Exclamation, "Warning", 1);
  if (a == plat::Answer::No) stop_without_flag();
  earth_warning_answered = 1;
}

}  // namespace

int ka_active(double beta, double phi, double delta, double psi, double theta, double& ka) {
  const Range r = range_of(beta, phi, delta, psi, theta);
  if (!r.all()) {
    ask_range(range_message(true, r, beta, phi, delta, psi, theta));
    ka = 0.0;
    return 1;
  }
  // With θ = 0 and φ = 30° this is reached at ψ = -60° and below. Answer 2 falls through to the
  // formula, and later calls reuse it.
  if (kPi / 2.0 + psi + theta <= phi) {
    if (steep_wall_answer == 0) {
      const plat::Answer a = plat::MsgBox(
          fmt("壁面が傾斜しすぎているためψ=%5.2f 土圧係数の計算範囲を超えます。\n処理を選択して下さい。\n\n"
              "土圧係数を 0.0 として計算を続行する。[はい(Y)]\nこの値で土圧係数の計算を続行する。[いいえ(N)]\n"
              "土圧作用点の位置を変更する等データを修正する。[キャンセル] ",
              psi / kDegree),
          plat::Buttons::YesNoCancel, plat::Icon::Exclamation, "Warning", 2);
      if (a == plat::Answer::Yes) {
        steep_wall_answer = 1;
      } else if (a == plat::Answer::No) {
        steep_wall_answer = 2;
      } else if (a == plat::Answer::Cancel) {
        steep_wall_answer = 3;
        stop_without_flag();
      }
    }
    if (steep_wall_answer == 1) {
      ka = 0.0;
      return 1;
    }
  }
  // With φ = 30°, δ = 15° and the other angles 0, a = 0.7071 * 0.5 / 0.9659 = 0.366, s = 1.605 and
  // ka = 0.75 / (0.9659 * 2.576) = 0.301.
  const double a = std::sin(phi + delta) * std::sin(phi - beta - theta) /
                   (std::cos(delta + psi + theta) * std::cos(psi - beta));
  const double c = std::cos(psi);
  const double s = 1.0 + std::sqrt(a);
  ka = std::pow(std::cos(phi - psi - theta), 2) /
       (std::cos(theta) * c * c * std::cos(delta + psi + theta) * s * s);
  return 0;
}

int failure_angle(double beta, double phi, double delta, double psi, double theta,
                  double& omega) {
  // This runs ahead of the range test, so the value may be meaningless for angles out of range;
  // the -1 set below replaces it then and leads to omega = 0.
  double b = std::cos(psi + delta + theta) * std::sin(phi + delta) /
             (std::cos(psi - beta) * std::sin(phi - beta - theta));
  const Range r = range_of(beta, phi, delta, psi, theta);
  if (!r.all()) {
    ask_range(range_message(false, r, beta, phi, delta, psi, theta));
    b = -1.0;
  }
  const double s = phi + delta + psi - beta;
  // At 90° both tan(s) and 1/cos(s) in the last formula blow up, so the run is stopped, without a
  // choice for the user.
  if (std::fabs(s - kPi / 2.0) < 1e-8) {
    plat::MsgBox(fmt("砂質土主働崩壊角計算式のtan項の値(φ+δ+ψ-β)が 90°になりました。\n φ=%5.2f δ=%5.2f "
                     "ψ=%5.2f β=%5.2f\n\n土圧作用点の位置を変更する等データを修正して下さい。計算を中止します。",
                     phi / kDegree, delta / kDegree, psi / kDegree, beta / kDegree),
                 plat::Buttons::OK, plat::Icon::Exclamation, "Warning");
    stop_without_flag();
  }
  if (b < 0.0) {
    omega = 0.0;
  } else {
    // With φ = 30° and the other angles 0, b = 1 and s = 30°, so the denominator is -0.577 + 1.155
    // = 0.577 and omega is 60°.
    omega = beta + std::atan(1.0 / (-std::tan(s) + std::sqrt(b) / std::cos(s)));
  }
  return 0;
}

}  // namespace engine
