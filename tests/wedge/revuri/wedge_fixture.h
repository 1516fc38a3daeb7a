// Shared fixtures of the trial-wedge calculator tests: a flat-ground input and its
// input file.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/textfile.h"
#include "revuri/revuri.h"

namespace wedge_test {

// H = 5, B = 2, delta = 15, phi = 35, gamma = 18, gamma' = 10, gamma_t = 20, pitch 0.1;
// level ground at the wall top carrying q from the wall on.
inline std::unique_ptr<revuri::WedgeState> FlatGround(double alpha = 0, double q = 0) {
  auto s = std::make_unique<revuri::WedgeState>();
  revuri::WedgeInput& in = s->in;
  in.H = 5;
  in.B = 2;
  in.alpha = alpha;
  in.delta = 15;
  in.phi = 35;
  in.gamma = 18;
  in.gamma_sub = 10;
  in.gamma_sat = 20;
  in.pitch = 0.1;
  in.x[0] = 5 * std::tan(alpha * 3.141592653589793 / 180);
  in.y[0] = -5;
  in.x[2] = 100;
  in.q[2] = q;
  in.x[3] = 1100;
  return s;
}

// Writes REVURI.DAT (version 2 layout) for the state's input.
inline void WriteInputFile(const std::filesystem::path& folder, const revuri::WedgeInput& in) {
  std::vector<std::string> l = {"\"Ver\",2"};
  for (double v : {in.H, in.B, in.alpha, in.delta}) l.push_back(plat::CFormat("%.15g", v));
  l.push_back(std::to_string(in.delta_option));
  for (double v : {in.phi, in.gamma, in.gamma_sub, in.Hw, in.Kh, in.gamma_sat})
    l.push_back(plat::CFormat("%.15g", v));
  l.push_back(std::to_string(in.kh_option));
  l.push_back(plat::CFormat("%.15g", in.pitch));
  for (int k = 0; k < 30; ++k)
    l.push_back(plat::CFormat("%.15g,%.15g,%.15g", in.x[k], in.y[k], in.q[k]));
  for (int r = 0; r < 20; ++r) l.push_back("0,0,0");
  plat::WriteAllLines(folder / revuri::kInputFile, l);
}

}  // namespace wedge_test
