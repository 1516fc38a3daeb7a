// The trial-wedge input file and the ground profile, the answer file and the texts of
// the window.

#include "wdg_dat/wedge_file.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/cp932.h"
#include "platform/items.h"
#include "platform/textfile.h"
#include "platform/vb.h"

namespace wdg {
namespace {

constexpr const char* kValueFormat = "###0.000";
constexpr const char* kPitchFormat = "###0.0";

// The order of the values on lines 2 to 14 of the file (-1: the delta option, -2: the
// seismic option).
constexpr int kFileOrderV2[] = {kH,        kB,  kAlpha, kDelta,    -1, kPhi,  kGamma,
                                kGammaSub, kHw, kKh,    kGammaSat, -2, kPitch};

double Num(const std::string& text) { return vb::Val(text); }

// A whole item that is a plain number (a version-0 file starts with H).
bool ParseNumber(const std::string& text, double& value) {
  std::string t = text;
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (!t.empty() && t.front() == '+') t.erase(t.begin());
  if (t.empty()) return false;
  const auto res = std::from_chars(t.data(), t.data() + t.size(), value);
  // "nan" and "inf" convert, but only a finite value is a number of the file.
  return res.ec == std::errc() && res.ptr == t.data() + t.size() && std::isfinite(value);
}

}  // namespace

WedgeFields DefaultFields() {
  WedgeFields f;
  f.jk[kH] = "5.000";
  f.jk[kB] = "2.000";
  f.jk[kAlpha] = "0.000";
  f.jk[kDelta] = "15.000";
  f.jk[kPhi] = "35.000";
  f.jk[kGamma] = "18.000";
  f.jk[kGammaSub] = "10.000";
  f.jk[kGammaSat] = "20.000";
  f.jk[kHw] = "0.000";
  f.jk[kKh] = "0.000";
  f.jk[kPitch] = "1.0";
  for (int i = 0; i < kGroundRows; ++i) f.tkx[i] = f.tky[i] = f.tkj[i] = "0.000";
  f.tkx[0] = "3.000", f.tky[0] = "2.500", f.tkj[0] = "0.000";
  f.tkx[1] = "20.000", f.tky[1] = "0.000", f.tkj[1] = "10.000";
  return f;
}

GroundProfile BuildGroundProfile(const WedgeFields& f) {
  GroundProfile p;
  int n = 0;
  for (int i = 0; i < kGroundRows; ++i) {
    const double dx = Num(f.tkx[i]);
    const double dy = Num(f.tky[i]);
    if (dx == 0 && dy == 0) continue;  // an empty row leaves no gap
    p.x[n + 2] = p.x[n + 1] + dx;
    p.y[n + 2] = p.y[n + 1] + dy;
    p.q[n + 2] = dx == 0 ? 0 : Num(f.tkj[i]);  // a vertical row carries no load
    ++n;
  }
  // With delta taken as beta' the wall back counts as vertical.
  const double alpha = f.delta_option == 1 ? 0 : Num(f.jk[kAlpha]);
  const double H = Num(f.jk[kH]);
  p.x[0] = H * std::tan(alpha * 3.14159265358979 / 180);
  p.y[0] = -H;
  p.q[0] = 0;
  p.x[n + 2] = p.x[n + 1] + 1000;
  p.y[n + 2] = p.y[n + 1];
  p.q[n + 2] = 0;
  p.n = n;
  return p;
}

bool WriteWedgeFile(const std::filesystem::path& path, const WedgeFields& f,
                    const GroundProfile& profile) {
  plat::TextWriter out;
  if (!out.Open(path, plat::TextWriter::Mode::Atomic)) return false;
  plat::ItemWriter w(out);
  w.Str("Ver").Int(2).EndLine();
  for (int box : kFileOrderV2) {
    if (box == -1) {
      w.Int(f.delta_option == 0 ? 0 : 1).EndLine();
    } else if (box == -2) {
      w.Int(f.kh_option == 0 ? 0 : 1).EndLine();
    } else {
      w.Dbl(Num(f.jk[box])).EndLine();
    }
  }
  for (int k = 0; k < 30; ++k) w.Dbl(profile.x[k]).Dbl(profile.y[k]).Dbl(profile.q[k]).EndLine();
  for (int i = 0; i < kGroundRows; ++i)
    w.Dbl(Num(f.tkx[i])).Dbl(Num(f.tky[i])).Dbl(Num(f.tkj[i])).EndLine();
  return out.Commit();
}

bool ReadWedgeFile(const std::filesystem::path& path, WedgeFields& f, std::string* error) {
  plat::TextReader in;
  if (!in.Open(path)) {
    if (error) *error = in.Error().empty() ? "ファイルを開けません。" : in.Error();
    return false;
  }
  plat::ItemReader r(in);
  try {
    int version = 0;
    double H = 0;
    const std::string first = r.Str();
    if (first == "Ver") {
      version = r.Int();
      if (version < 0) {
        if (error) *error = "版番号が正しくありません。";
        return false;
      }
      H = r.Dbl();
    } else if (!ParseNumber(first, H)) {
      if (error) *error = "1行目が数値ではありません。";
      return false;
    }
    f.jk[kH] = vb::Format(H, kValueFormat);
    for (int box : {kB, kAlpha, kDelta}) f.jk[box] = vb::Format(r.Dbl(), kValueFormat);
    f.delta_option = r.Int() == 0 ? 0 : 1;
    for (int box : {kPhi, kGamma, kGammaSub, kHw, kKh})
      f.jk[box] = vb::Format(r.Dbl(), kValueFormat);
    if (version < 2) {
      f.jk[kGammaSat] = vb::Format(Num(f.jk[kGammaSub]) + 10, kValueFormat);
      f.kh_option = 0;
      f.jk[kPitch] = "1.0";
    } else {
      f.jk[kGammaSat] = vb::Format(r.Dbl(), kValueFormat);
      f.kh_option = r.Int() == 0 ? 0 : 1;
      f.jk[kPitch] = vb::Format(r.Dbl(), kPitchFormat);
    }
    const int profile_lines = version == 0 ? 20 : 30;
    for (int k = 0; k < profile_lines * 3; ++k) r.Dbl();
    const int rows = version == 0 ? 10 : 20;  // version 0 leaves rows 11 to 20 as they are
    for (int i = 0; i < rows; ++i) {
      f.tkx[i] = vb::Format(r.Dbl(), kValueFormat);
      f.tky[i] = vb::Format(r.Dbl(), kValueFormat);
      f.tkj[i] = vb::Format(r.Dbl(), kValueFormat);
    }
  } catch (const plat::ItemError& e) {
    if (error) *error = e.what();
    return false;
  }
  return true;
}

std::optional<WedgeAnswer> ReadWedgeAnswer(const std::filesystem::path& folder) {
  plat::TextReader in;
  if (!in.Open(folder / kAnswerFile)) return std::nullopt;
  plat::ItemReader r(in);
  WedgeAnswer a;
  try {
    a.omega = r.Dbl();
    a.Pa = r.Dbl();
    a.Pah = r.Dbl();
    a.Pav = r.Dbl();
    a.W = r.Dbl();
    a.x = r.Dbl();
    a.y = r.Dbl();
    a.delta = r.Dbl();
  } catch (const plat::ItemError&) {
    return std::nullopt;
  }
  return a;
}

std::string FormatValue(const std::string& text) { return vb::Format(Num(text), kValueFormat); }

std::string FormatBox(int box, const std::string& text) {
  return vb::Format(Num(text), box == kPitch ? kPitchFormat : kValueFormat);
}

bool PitchAccepted(const std::string& text) {
  const double v = Num(text);
  return !(v < 0.1 || v > 10);
}

ResultTexts BuildResultTexts(const WedgeFields& f, const WedgeAnswer& a) {
  ResultTexts t;
  t.ans[0] = f.jk[kH];
  t.ans[11] = f.jk[kB];
  t.ans[1] = f.jk[kAlpha];
  t.ans[3] = f.jk[kPhi];
  t.ans[4] = f.jk[kGamma];
  t.ans[5] = f.jk[kGammaSub];
  t.ans[6] = f.jk[kHw];
  t.ans[10] = f.jk[kKh];
  t.ans[14] = f.jk[kGammaSat];
  t.ans[2] = vb::Format(a.delta, kValueFormat);
  t.ans[7] = vb::Format(a.W, kValueFormat) + "(kN/m)";
  t.ans[8] = vb::Format(a.omega, kPitchFormat) + "(°)  ";
  t.ans[9] = vb::Format(a.Pa, kValueFormat) + "(kN/m)";
  t.ans[12] = vb::Format(a.Pah, kValueFormat) + "(kN/m)";
  t.ans[13] = vb::Format(a.Pav, kValueFormat) + "(kN/m)";
  return t;
}

std::string CursorText(const char* axis, double value) {
  return std::string(axis) + ":" + plat::Cp932Pad(vb::Format(value, "####0.00"), 7, false);
}

}  // namespace wdg
