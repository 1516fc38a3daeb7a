// Texts the wall-body writers share: check-point labels, tide and factor-set labels.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine_body/wall_pieces.h"
#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "platform/cp932.h"

namespace engine::body_text {

inline bool differs(double a, double b) { return std::fabs(a - b) >= 0.0001; }
inline bool above(double v) { return std::fabs(v) > 0.0001; }

inline int point_count() { return eng.check_points_in_use(); }

// "%c点" / "%s%d" by the naming switch.
inline std::string point_name(int i) {
  if (eng.cond.point_notation != 0) return plat::CFormat("%s%d", point_label.c_str(), i + 1);
  return plat::CFormat("%c点", 'a' + i);
}

inline const char* tide_label(int t) {
  static const char* const kLabels[] = {"L.W.L時  RWL=", "H.W.L時  RWL=", "任意潮位時  RWL=",
                                        "その他潮位時  RWL="};
  return kLabels[t];
}

inline const char* set_label(int j) {
  static const char* const kLabels[kFactorSets] = {
      "特性値",       "滑動(常時)",   "転倒(常時)",   "平均値(常時)", "支持力(常時)",
      "滑動(地震時)", "転倒(地震時)", "平均値(地震時)", "支持力(地震時)", "滑動(引波時)",
      "転倒(引波時)", "平均値(引波時)", "支持力(引波時)", "滑動(津波時)", "転倒(津波時)",
      "平均値(津波時)", "支持力(津波時)"};
  return kLabels[j];
}

// Tide levels the writers walk: those that are on; only tide 0 when one set serves all.
inline bool tide_written(int t) {
  if (one_set_for_all_tides == 1) return t == 0;
  return tide_any[t] == 1;
}

inline const std::string& situation_name(int s) {
  const int m = std::min(std::max(eng.cond.PartialFactorMethod, 0), 2);
  return eng.situation_names.name[m][s].sit_heading;
}

// Joins names with "、".
inline std::string join_names(std::initializer_list<std::pair<bool, const char*>> names) {
  std::string out;
  for (const auto& [on, name] : names) {
    if (!on) continue;
    if (!out.empty()) out += "、";
    out += name;
  }
  return out;
}

}  // namespace engine::body_text
