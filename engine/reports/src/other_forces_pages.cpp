/*
 * Writes the other external forces of each check point in two forms: a CSV of the cases that have
 * forces, and a paged report of those that are also switched on. A case number packs a tide t and
 * a situation s as c = 4t + s, and both outputs unpack it the same way. The horizontal and
 * vertical lists go through one set of routines, because a ForceList shows either of them under
 * the same field names. The settings in eng and the results in other_force_cases are only read
 * here, so they must be filled before either entry point runs.
 */
#include <string>
#include <vector>

#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/other_forces.h"
#include "engine_reports/surcharge_pages.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"

namespace engine {

using plat::CFormat;
using surcharge_text::point_name;
using surcharge_text::situation_name;

namespace {

// Indexed by c % 4 and used in the CSV headings. The pages take their wording from situation_name
// instead.
const char* const kSituationLabels[4] = {"常  時", "地震時", "波圧時(波の谷)", "津波時(引き波)"};

using body_text::point_count;

// One list of a point (vertical or horizontal) seen through the same fields.
struct ForceList {
  // The count is a copy, but the other members refer into the OtherForcePoint, so a ForceList must
  // not outlive the point it was made from.
  int count;
  const std::array<std::string, kOtherForceSlots>& name;
  const std::array<double, kOtherForceSlots>&force, &arm, &moment;
  const std::array<int, kOtherForceSlots>& given;
  const std::array<OtherForcePoint::Groups, kOtherForceSlots>&factor, &design, &design_moment;
  const OtherForcePoint::Groups &sum, &sum_moment;
};

// The values are matched to the fields by position. Several neighbours share a type, so two
// swapped arrays would still compile and print in the wrong columns.
ForceList vertical(const OtherForcePoint& p) {
  return {p.v_count,  p.v_name,   p.v_force,         p.v_arm, p.v_moment,    p.v_moment_given,
          p.v_factor, p.v_design, p.v_design_moment, p.v_sum, p.v_sum_moment};
}
ForceList horizontal(const OtherForcePoint& p) {
  return {p.h_count,  p.h_name,   p.h_force,         p.h_arm, p.h_moment,    p.h_moment_given,
          p.h_factor, p.h_design, p.h_design_moment, p.h_sum, p.h_sum_moment};
}

using ListOf = ForceList (*)(const OtherForcePoint&);

void csv_part(const OtherForcePoints& points, ListOf list, std::vector<std::string>& lines) {
  for (int k = 0; k < point_count(); ++k) {
    const ForceList l = list(points[k]);
    for (int j = 0; j < l.count; ++j) {
      std::string line = CFormat(",%s,%lf", l.name[j].c_str(), l.force[j]);
      // With the given flag at 1 a dash stands in the arm column and the moment is still printed.
      // The page does the same in field 04.
      line += l.given[j] == 1 ? ",――" : CFormat(",%lf", l.arm[j]);
      line += CFormat(",%lf", l.moment[j]);
      for (int g = 0; g < kOtherForceGroups; ++g)
        line += CFormat(",,%lf,%lf,%lf", l.factor[j][g], l.design[j][g], l.design_moment[j][g]);
      lines.push_back(line);
    }
    // The sum line is written for each point, even one without forces. The blank fields stand for
    // force, arm, moment and factor, so the sums fall under the design value and design moment of
    // each group.
    std::string line =
        CFormat(",%s %+7.3fm", point_name(k).c_str(), eng.check_point[k].pos_y) + ",,,";
    for (int g = 0; g < kOtherForceGroups; ++g)
      line += CFormat(",,,%lf,%lf", l.sum[g], l.sum_moment[g]);
    lines.push_back(line);
  }
}

// Lines a point's list takes in a section: its force lines and a sum line for more than one.
int contribution(int count) { return count > 1 ? count + 1 : count; }

std::string label_line(int k) {
  return CFormat("01  %s(%+7.3fm)", point_name(k).c_str(), eng.check_point[k].pos_y);
}

// The sections of one list (horizontal or vertical) of a case's block.
void block_part(const OtherForcePoints& points, ListOf list, bool horizontal_part,
                PageWriter& page) {
  // Only method 1 prints the further groups with their factors. Otherwise the loop stops after
  // group 0.
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  const int n = point_count(), last = n - 1;
  const char* kind = horizontal_part ? "水平力" : "鉛直力";
  const char* f = horizontal_part ? "H" : "V";
  const char* a = horizontal_part ? "y" : "x";
  bool written = false;
  for (int g = 0; g < (h19 ? kOtherForceGroups : 1); ++g) {
    // Groups 0 to 2 list each check point, while the later ones list the last point alone.
    const int from = g <= 2 ? 0 : last, to = n;
    // The 4 covers the title, table head and closing row around the force lines. Adding a row to
    // the layout means changing this start value too.
    int count = 0, lines = 4;
    for (int k = from; k < to; ++k) {
      count += list(points[k]).count;
      lines += contribution(list(points[k]).count);
    }
    if (count == 0 || last < 0) continue;
    written = true;
    page.Line(CFormat("$R  %d", lines));
    page.Line("$0  1行.PFM");
    if (g == 0) {
      page.Line(h19 ? CFormat("00   %s[特性値]", kind) : CFormat("00   %s", kind));
      page.Line("$0  VQZ_GA21.PFM");
      page.Line(CFormat("03  %s%s", f, h19 ? "k" : ""));
      page.Line(CFormat("04  %s", a));
      page.Line(CFormat("05  %s%s・%s", f, h19 ? "k" : "", a));
    } else {
      // Indexed by g, so kOtherForceGroups must not grow past these five entries without a new
      // text.
      const char* use[] = {"", "滑動用", "転倒用", "支持力用:平均値", "支持力用"};
      page.Line(CFormat("00   %s[%s]", kind, use[g]));
      page.Line("$0  VQZ_GA24.PFM");
      page.Line(CFormat("04  %s", a));
      if (g == 3) {
        page.Line(CFormat("03  %s", f));
        page.Line(CFormat("05  %s・%s", f, a));
        page.Line(CFormat("07  μ$S%s$Z/%sk", f, f));
      } else {
        page.Line(CFormat("03  %sd", f));
        page.Line(CFormat("05  %sd・%s", f, a));
        page.Line(CFormat("07  γ$S%s$Z", f));
      }
    }
    // A single force shares its row with the point's label. With more, the label moves to the sum
    // row, so three forces take four rows, as contribution() counts them.
    const char* one = g == 0 ? "VQZ_GA22.PFM" : "VQZ_GA25.PFM";
    const char* more = g == 0 ? "VQZ_GA23.PFM" : "VQZ_GA26.PFM";
    for (int k = from; k < to; ++k) {
      const ForceList l = list(points[k]);
      for (int j = 0; j < l.count; ++j) {
        page.Line(CFormat("$0  %s", l.count == 1 ? one : more));
        if (l.count == 1) page.Line(label_line(k));
        page.Line("02  " + l.name[j]);
        page.Line(CFormat("03  %8.3f", l.design[j][g]));
        page.Line(l.given[j] == 1 ? std::string("04  -----") : CFormat("04  %7.3f", l.arm[j]));
        page.Line(CFormat("05  %10.3f", l.design_moment[j][g]));
        if (g != 0) page.Line(CFormat(g == 3 ? "07  %6.3f" : "07  %6.2f", l.factor[j][g]));
      }
      if (l.count > 1) {
        page.Line(CFormat("$0  %s /F", more));
        page.Line(label_line(k));
        page.Line(CFormat("03  %8.3f", l.sum[g]));
        page.Line(CFormat("05  %10.3f", l.sum_moment[g]));
      }
    }
    page.Line("$0  1行.PFM");
  }
  if (written) page.Line("$2  1行.PFM");
}

}  // namespace

void other_force_csv_case(const OtherForcePoints& points, int c, std::vector<std::string>& lines) {
  const int t = c / 4, s = c % 4;
  lines.push_back(CFormat(" %s %+7.3fm %s", eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level,
                          kSituationLabels[s]));
  lines.push_back(",水平力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,");
  lines.push_back(",,Hk,y,Hk・y,,γH,Hd,Hd・y,,γH,Hd,Hd・y,,γH,Hd,Hd・y,,μH/Hk,H,H・y,,γH,Hd,Hd・y");
  csv_part(points, horizontal, lines);
  lines.push_back("");
  lines.push_back(",鉛直力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,");
  lines.push_back(",,Vk,x,Vk・x,,γV,Vd,Vd・x,,γV,Vd,Vd・x,,γV,Vd,Vd・x,,μv/Vk,V,V・x,,γV,Vd,Vd・x");
  csv_part(points, vertical, lines);
  lines.push_back("");
}

// The case switches are not consulted here, unlike in gairyoku_pdt. A case without forces still
// leaves one blank line.
int other_force_csv() {
  std::vector<std::string> lines;
  for (int c = 0; c < kCases; ++c) {
    if (other_force_cases[c].any_force == 1)
      other_force_csv_case(other_force_cases[c].points, c, lines);
    lines.push_back("");
  }
  surcharge_text::write_csv("検討点毎の他外力.CSV", lines);
  return 0;
}

void other_forces_block(const OtherForcePoints& points, int c, bool new_group, bool first_block,
                        PageWriter& page) {
  const int t = c / 4, s = c % 4;
  const TideLevel& tide = eng.tide[t];
  const bool h1 = eng.cond.heading1_print == 1;
  int nh = 4, nv = 4;
  for (int k = 0; k < point_count(); ++k) {
    nh += contribution(points[k].h_count);
    nv += contribution(points[k].v_count);
  }
  // Room is asked for the headings plus the taller list, not for both. Three horizontal forces and
  // one vertical at a single point give nh = 8 and nv = 5, so 10 lines, or 12 with a group
  // heading.
  page.Line(CFormat("$R  %d", std::max(nh, nv) + 2 + (new_group && h1 ? 2 : 0)));
  const std::string sit = situation_name(s);
  if (new_group && h1) {
    page.Line(eng.cond.heading_order == 0
                  ? CFormat("$M1 %s %+1.3fm", tide.tide_name.c_str(), tide.tide_level)
                  : CFormat("$M1 %s", sit.c_str()));
    page.Line(first_block ? "$0  1行.PFM" : "$1  1行.PFM");
  }
  // The case heading drops to level 2 when a group heading stands above it, and is level 1 when
  // heading1_print is 0.
  const int d = eng.cond.heading1_print + 1;
  page.Line(
      eng.cond.heading_order == 0
          ? CFormat("$M%d %s %+1.3fm %s", d, tide.tide_name.c_str(), tide.tide_level, sit.c_str())
          : CFormat("$M%d %s %s %+1.3fm", d, sit.c_str(), tide.tide_name.c_str(), tide.tide_level));
  page.Line("$0  1行.PFM");
  block_part(points, horizontal, true, page);
  block_part(points, vertical, false, page);
}

// Returns 1 both when no case qualifies and when the page file cannot be opened, and 0 once the
// report is written.
int gairyoku_pdt() {
  bool any = false;
  for (int c = 0; c < kCases; ++c)
    any = any || (eng.cases.case_on[c / 4][c % 4] == 1 && other_force_cases[c].any_force == 1);
  if (!any) return 1;
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[12], "GAIRYOKU", ".PDT"),
                        "その他外力の算定"))
    return 1;
  page.Line("その他外力の算定");
  write_pdt_header(page);
  page.Line("$M0 その他外力の算定");
  page.Line("$1  1行.PFM");
  int previous = -1;
  bool first = true;
  for (int k = 0; k < kCases; ++k) {
    // k runs in printing order and c is rebuilt from t and s. With k = 6, heading order 0 gives
    // tide 1, situation 2 and c = 6; the other order gives tide 2, situation 1 and c = 9.
    const int t = eng.cond.heading_order == 0 ? k / 4 : k % 4;
    const int s = eng.cond.heading_order == 0 ? k % 4 : k / 4;
    const int c = 4 * t + s;
    if (eng.cases.case_on[t][s] != 1 || other_force_cases[c].any_force != 1) continue;
    const int group = eng.cond.heading_order == 0 ? t : s;
    other_forces_block(other_force_cases[c].points, c, first || group != previous, first, page);
    // Set only for printed cases, so a group whose first cases are skipped still gets its heading
    // at the first one that appears.
    previous = group;
    first = false;
  }
  page.End();
  page.Close();
  return 0;
}

}  // namespace engine
