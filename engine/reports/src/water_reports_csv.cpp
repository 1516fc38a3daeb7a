// The three water tables: residual water pressure, dynamic water pressure and backwash
// wave pressure with uplift, one block per tide level (and factor set).
#include <algorithm>
#include <string>
#include <vector>

#include "engine_control/run_driver.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"
#include "engine_loads/dynamic_water.h"
#include "engine_loads/residual_water.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"
#include "water_reports_text.h"

namespace engine {

using plat::CFormat;

namespace water_text {

// Turns the stored water pressure results into three CSV tables. Each table function gathers its
// rows in a vector, tide by tide, and passes them to surcharge_text::write_csv in one go at the
// end, so a run with no matching tide still makes that call with an empty list. The residual and
// wave tables share point_piece_lines for the pieces of each check point, while the dynamic table
// lays out its own rows. The pressures, forces and moments are read, not calculated, so the loads
// must have been worked out before.
int points() { return eng.check_points_in_use(); }

// The leading comma leaves the first column empty. A level of -7.5 with "<" and " 面>" gives the
// label followed by "< -7.500m 面>". The wave table puts a further comma into close to skip a
// column.
std::string point_tag(int k, const char* open, const char* close) {
  return CFormat(",%s%s%+7.3fm%s", surcharge_text::point_name(k).c_str(), open,
                 eng.check_point[k].pos_y, close);
}

// j must lie in 0..16, since larger values run past the name tables. Sets 1..16 go in fours, one
// situation with its four checks: j = 7 gives 6 / 4 = 1 and 6 % 4 = 2, so "変動状態-平均値".
std::string residual_set_label(int j) {
  static const char* const kSituations[4] = {"永続状態", "変動状態", "変動状態(波圧波の谷)",
                                             "偶発状態(津波引波)"};
  static const char* const kKinds[4] = {"-滑動", "-転倒", "-平均値", "-支持力"};
  if (j == 0) return "特性値";
  return std::string(kSituations[(j - 1) / 4]) + kKinds[(j - 1) % 4];
}

}  // namespace water_text

namespace {

// Pieces per check point, the totals and the carry to the next point: the form the
// residual and wave tables share.
template <class Load>
void point_piece_lines(const Load& loads, std::vector<std::string>& lines) {
  const int n = water_text::points();
  for (int i = 0; i < n; ++i) {
    const auto& ld = loads[i];
    // Kind 3 is the triangle, hence the factor 0.5: p = 10 and h = 2 stand for a force of 0.5 × 10
    // × 2 = 10. The other kinds get 1.0.
    for (int m = 0; m < ld.count; ++m)
      lines.push_back(CFormat(",%d,", ld.number[m]) + (ld.kind[m] == 3 ? "0.5," : "1.0,") +
                      CFormat("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", ld.p[m], ld.h[m], ld.force[m],
                              ld.arm[m], ld.moment[m]));
    // The empty fields put the sums under the force and moment columns of the piece rows; a column
    // added there must be added here and in the carry row too.
    lines.push_back(water_text::point_tag(i, "<", " 面>") +
                    CFormat(",,,,%1.3f,,%1.3f", ld.sum_force, ld.sum_moment));
    // dz stands in the arm column and the carry in the moment column. The last point has no next
    // one to carry to. A carry of 0 is written as well, unlike in piece_table_rows, which leaves
    // it out.
    if (i < n - 1) lines.push_back(CFormat(",,,,,,%1.3f,%1.3f", ld.dz, ld.carry));
  }
}

}  // namespace

int residual_water_csv() {
  std::vector<std::string> lines;
  for (int t = 0; t < 4; ++t) {
    if (tide_any[t] != 1) continue;
    const ResidualWaterTide& tide = residual_water_tides[t];
    // Every factor set gets its full block, even one marked as equal to the characteristic values.
    for (int j = 0; j < kFactorSets; ++j) {
      const ResidualWaterLevel& lv = tide.level[j];
      lines.push_back(CFormat("%s時 %+1.3fm 【%s】 RWLk=%+1.3fm γRWL=%1.3f RWLd=%1.3fm  ",
                              eng.tide[t].tide_name.c_str(), lv.front_level,
                              water_text::residual_set_label(j).c_str(), lv.rwl, lv.factor,
                              lv.design_rwl) +
                      (tide.factor_state[j] == 0 ? "《特性値と同じ》" : "《特性値と違う》"));
      lines.push_back("");
      lines.push_back(",【残留水圧強度】");
      lines.push_back(",no,KntNo,Lv,p");
      const ResidualPressureProfile& pr = tide.profile[j];
      // The bound holds the loop to kResidualSegments entries should count be larger. Only the
      // upper end of each segment is listed, whereas wave_csv gives both ends.
      for (int k = 0; k < std::min(pr.count, kResidualSegments); ++k)
        lines.push_back(CFormat(",%d,%d,%1.3f,%1.3f", k, pr.point[k], pr.level_top[k], pr.p_top[k]));
      lines.push_back("");
      lines.push_back(",【残留水圧およびモーメント】");
      lines.push_back(",no,,pw,h,Pw,y,Pw・y");
      point_piece_lines(tide.load[j], lines);
      lines.push_back("");
      lines.push_back("");
    }
  }
  surcharge_text::write_csv("検討点毎の残留水圧.CSV", lines);
  return 0;
}

int dynamic_water_csv() {
  static const char* const kSetNames[5] = {"特性値", "変動状態－滑動", "変動状態－転倒",
                                           "変動状態－平均値", "変動状態－支持力"};
  std::vector<std::string> lines;
  for (int t = 0; t < 4; ++t) {
    const DynamicWaterTide& tide = dynamic_water_tides[t];
    // Both states 1 and 2 count as having results; tides with another state leave no rows at all.
    if (tide.state != 1 && tide.state != 2) continue;
    for (int j = 0; j < 5; ++j) {
      const DynamicWaterSet& s = tide.set[j];
      // The heading shows the coefficient as a product: a factor of 0.5 on a characteristic 0.2
      // reads 0.5 × 0.2 = 0.1.
      lines.push_back(formula_format(" %s時 %+7.3fm 【%s】khd = %1.3f × %1.3f = %1.3f",
                                     eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level,
                                     kSetNames[j], s.factor, s.kh_characteristic, s.kh));
      lines.push_back(CFormat(",,（港外）,地盤高,%lf,,水深Ｈ,%lf,%s", s.ground, s.depth,
                              s.has_depth == 1 ? "作用する" : "作用しない"));
      // When the crown is under water, the pressure between still water and crown does not act on
      // the wall. The extra rows show that part, which is deducted at the points below.
      if (s.crown_submerged != 1) {
        lines.push_back(",,通常作用");
      } else {
        lines.push_back(",,天端を超えて作用");
        lines.push_back("");
        lines.push_back(",静水面～天端面までの控除部分");
        lines.push_back(",Lv,,y,pdw,Pdw,Hdw,DL");
        lines.push_back(CFormat(",%lf,控除（港外）", s.crown));
        lines.push_back(CFormat(",%lf,%lf,%lf,%lf,%lf", s.crown_depth, s.crown_intensity,
                                s.crown_force, s.crown_force_depth, s.crown_force_level));
      }
      lines.push_back("");
      lines.push_back(",,,y,pdw,Pdw,Hdw,DL,Y,Pdw・Y");
      for (int i = 0; i < water_text::points(); ++i) {
        lines.push_back(water_text::point_tag(i, " ", "") + "," +
                        CFormat(",%lf,%lf,%lf,%lf,%lf,%lf,%lf", s.plane_depth[i], s.intensity[i],
                                s.force[i], s.force_depth[i], s.force_level[i], s.arm[i],
                                s.moment[i]));
        // Each point takes three rows: the full pressure, the crown part to be deducted, and the
        // net force and moment. The second and third are written even without a submerged crown,
        // so the row pattern stays the same for each point.
        lines.push_back(CFormat(",,,,,%lf,,,%lf,%lf", s.crown_force, s.crown_arm[i],
                                s.crown_moment[i]));
        lines.push_back(CFormat(",,,,,%lf,,,,%lf", s.net_force[i], s.net_moment[i]));
      }
    }
    lines.push_back("");
  }
  surcharge_text::write_csv("検討点毎の動水圧.CSV", lines);
  return 0;
}

int wave_csv() {
  std::vector<std::string> lines;
  for (int t = 0; t < 4; ++t) {
    // Only situation 2 decides whether a tide is listed; the other situations have no part in it.
    if (eng.cases.case_on[t][2] != 1) continue;
    // Of the entries held per tide, only the one at index 1 goes into this table.
    const BackwashWaveTide& w = backwash_wave_tides[t][1];
    lines.push_back(CFormat("%s時 %+7.3fm ", eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level));
    lines.push_back("");
    lines.push_back(",【波圧強度】");
    lines.push_back(",no,3 or 4,KntNo,Lv,p");
    for (int k = 0; k < std::min(w.profile.count, kWaveSegments); ++k) {
      // A segment takes two rows, its upper end with number, kind and point, then its lower end
      // with those fields blank.
      lines.push_back(CFormat(",%d,%d,%d,%1.3f,%1.3f", k, w.profile.kind[k], w.profile.point[k],
                              w.profile.level_top[k], w.profile.p_top[k]));
      lines.push_back(
          CFormat(",  ,  ,  ,%1.3f,%1.3f", w.profile.level_bottom[k], w.profile.p_bottom[k]));
    }
    lines.push_back("");
    lines.push_back(",【波圧合力およびモーメント】");
    lines.push_back(",no,,p,h,P,y,M");
    point_piece_lines(w.load, lines);
    lines.push_back("");
    lines.push_back("");
    lines.push_back(",【揚圧力およびモーメント】");
    lines.push_back(",検討点,,,yk,B,pu,x,pu・x");
    for (int i = 0; i < water_text::points(); ++i) {
      const WaveUplift& u = w.uplift[i];
      // The uplift is triangular over the width, so 0.5 is fixed text: pu = 12 and a width of 4
      // stand for 0.5 × 12 × 4 = 24.
      lines.push_back(water_text::point_tag(i, "<", " 面>,") +
                      CFormat(",0.5,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", u.pu, u.width, u.force, u.arm,
                              u.moment));
    }
    lines.push_back("");
    lines.push_back("");
  }
  surcharge_text::write_csv("検討点毎の波圧・揚圧力.CSV", lines);
  return 0;
}

}  // namespace engine
