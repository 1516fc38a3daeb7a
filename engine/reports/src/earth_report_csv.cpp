// The CSV tables of the earth pressure for the engineer's own checks: every layer of every
// check point with its intensities, forces and moments, the failure-angle iterations, and
// the loaded ground-surface segments of each case.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine_reports/earth_reports.h"
#include "platform/cp932.h"
#include "body_report_text.h"
#include "surcharge_report_text.h"

namespace engine {

namespace {

using plat::CFormat;

// The positions in both label lists are the tide and situation indices of case_on, so their order
// cannot be changed on its own.
const char* const kTideLabels[4] = {"L.W.L.", "H.W.L.", "任  意", "任  意"};
const char* const kSituationLabels[4] = {"常  時", "地震時", "波圧波の谷時", "津波引き波時"};

using body_text::point_count;

using Lines = std::vector<std::string>;

void case_heading(Lines& out, int t, int s) {
  out.push_back(CFormat("【%s(%+1.3fm) %s】R.W.L.=%+1.3fm", kTideLabels[t], eng.tide[t].tide_level,
                        kSituationLabels[s], eng.tide[t].rwl));
}

void point_line(Lines& out, int p) {
  out.push_back(
      CFormat(",%s<%+7.3fm 面>", body_text::point_name(p).c_str(), eng.check_point[p].pos_y));
}

// The values every row shares after its angles: k, θ, Ka ... ω of one end.
std::string end_values(const EarthPressurePoint& e, int j, int k) {
  // The empty fields between the groups answer to the empty columns in the heading of layer_rows.
  // A value added or removed here shifts all that follow and needs the same change in the heading
  // and in the totals row.
  return CFormat("%1.2f,%1.2f,%1.4f,,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.4f,%1.3f,,%1.3f,,", e.k_seis[j][k],
                 e.theta[j][k], e.ka[j][k], e.show_thick[j][k], e.show_weight[j][k],
                 e.overburden[j][k], e.w_conv[j][k], e.q_eff[j][k], e.k_used[j][k], e.p[j][k],
                 e.force[j][k]) +
         CFormat("%1.3f,%1.3f,%1.3f,%1.3f,,%1.3f,%1.3f,%1.3f,%1.3f,,%f", e.cos_hv[j][k],
                 e.force_h[j][k], e.arm_y[j][k], e.moment_h[j][k], e.vfac[j][k], e.force_v[j][k],
                 e.arm_x[j][k], e.moment_v[j][k], e.omega[j][k]);
}

// A layer takes two rows, upper end first. The angles belong to the whole layer and are printed in
// the first row only; the second leaves their four columns empty so that end_values starts in the
// same column.
void layer_rows(Lines& out, const EarthPressurePoint& e) {
  out.push_back(
      ",,Lv,β,φ,δ,ψ,k or k',θ,Ka,,h,γh,∑γh,ω,ω･cosψ/cos(ψ-β),Ka･cos(δ+ψ),pa,,PG,,cos(ψ+δ),PH,y,"
      "PH･y,,sin(ψ+δ),PV,x,PV･x,,ζa");
  for (int j = 0; j < layer_count(e); ++j) {
    out.push_back(CFormat(",,%1.3f,%1.1f,%1.1f,%1.1f,%1.1f,", e.level[j][0], e.beta[j], e.phi[j],
                          e.delta[j], e.psi[j]) +
                  end_values(e, j, 0));
    out.push_back(CFormat(",,%1.3f,,,,,", e.level[j][1]) + end_values(e, j, 1));
  }
  // The 22 leading commas bring the first sum under PH. The others follow under PH･y, PV and PV･x.
  out.push_back(CFormat(",,,,,,,,,,,,,,,,,,,,,,%1.3f,,%1.3f,,,%1.3f,,%1.3f", e.sum_h, e.sum_mh,
                        e.sum_v, e.sum_mv));
  out.push_back("");
}

void iteration_rows(Lines& out, const EarthPressurePoint& e) {
  out.push_back(",,Lv,,ζa");
  for (int j = 0; j < layer_count(e); ++j) {
    std::string row = CFormat(",,%1.3f,%1.3f,", e.level[j][0], e.level[j][1]);
    // The row grows with the number of iterations held for the layer, so rows may differ in
    // length. A layer without iterations shows just its two levels.
    for (double w : e.omega_iter[j]) row += CFormat(",%f", w);
    out.push_back(row);
  }
  out.push_back("");
}

// Visits the cases that are switched on, situation by situation within a tide. The record index is
// 4 * t + s, so tide 2 with situation 1 reads record 9.
void each_case(const std::function<void(int, int, const EarthPressureCase&)>& body) {
  for (int t = 0; t < 4; ++t)
    for (int s = 0; s < 4; ++s)
      if (eng.cases.case_on[t][s] == 1) body(t, s, earth_cases[4 * t + s]);
}

}  // namespace

// Goes through the cases twice for the first table, layers first and iterations after them, and
// writes it in one piece. The ground-surface segments go to a table of their own.
int earth_csv() {
  Lines points;
  each_case([&](int t, int s, const EarthPressureCase& rec) {
    case_heading(points, t, s);
    for (int p = 0; p < point_count(); ++p) {
      point_line(points, p);
      layer_rows(points, rec.points[p]);
    }
    points.push_back("");
  });
  for (int i = 0; i < 3; ++i) points.push_back("");
  each_case([&](int t, int s, const EarthPressureCase& rec) {
    case_heading(points, t, s);
    for (int p = 0; p < point_count(); ++p) {
      point_line(points, p);
      iteration_rows(points, rec.points[p]);
    }
    points.push_back("");
  });
  surcharge_text::write_csv(kEarthPointCsv, points);
  Lines out;
  each_case([&](int t, int s, const EarthPressureCase& rec) {
    const GroundLineSet& g = rec.ground_line;
    out.push_back(CFormat("【%s - %s】", kTideLabels[t], kSituationLabels[s]));
    out.push_back(CFormat("jsk.np = %d", g.count));
    // The count is printed as it stands, but the loop is held to the shortest of the five columns.
    // A count of 5 over columns of 4 lists four segments, and a negative count lists none.
    const int n = std::min({std::max(g.count, 0), int(g.x1.size()), int(g.y1.size()),
                            int(g.x2.size()), int(g.y2.size()), int(g.value.size())});
    for (int i = 0; i < n; ++i)
      out.push_back(CFormat(">>> [%7.3f %7.3f]-[%7.3f %7.3f]  ww=%7.3f", g.x1[i], g.y1[i], g.x2[i],
                            g.y2[i], g.value[i]));
    out.push_back("");
  });
  surcharge_text::write_csv(kGroundLineCsv, out);
  return 0;
}

// Enters the reports under the names by which they are looked up. The integer argument of a report
// is ignored by both.
void add_earth_reports(EnginePhases& phases) {
  phases.reports["earth_csv"] = [](int) { return earth_csv(); };
  phases.reports["doatsu_pdt"] = [](int) { return doatsu_pdt(); };
}

}  // namespace engine
