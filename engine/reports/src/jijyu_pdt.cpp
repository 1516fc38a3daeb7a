// The self-weight page 自重の算定: per tide level the block weight tables, the drawing of
// the pieces, the weights per check point and, under the H19 partial factors, the design
// values; the inertia forces when the level-1 earthquake is examined.
#include <string>

#include "body_report_text.h"
#include "engine_control/settings.h"
#include "engine_reports/body_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

// Row 1 of the situation tables. It has no third factor set, and its inertia tables follow in the
// last part of write_pass.
constexpr int kEarthquake = 1;

// The factor sets of the self-weight checks of each situation.
const std::vector<int>& situation_sets(int s) {
  // Set numbers follow 4 * s + 1, + 2, + 3, so situation 2 owns 9, 10 and 11. Situation 1 stops at
  // 6. The same arithmetic picks the tables in write_pass, so both must change together.
  static const std::vector<int> kSets[4] = {{1, 2, 3}, {5, 6}, {9, 10, 11}, {13, 14, 15}};
  return kSets[s];
}

// t selects the weights and wall set, level is the depth of the headings, and a situation takes
// part only where its entry in on is exactly 1.
void write_pass(PageWriter& page, int t, int level, const std::array<int, 4>& on) {
  const TideWeights& tw = tide_weights[t];
  page.Heading(level, "各ブロックの重量、重心座標");
  page.Template(0, "1行.PFM");
  block_weight_table(page, wall_sets[t], 0);
  page.Template(0, "2行.PFM");
  page.Drawing(0, CFormat("BDV%02d.PZK", t));
  point_weight_table(tw.weight[0], kOneSide, 0, level, page);

  const bool h19 = eng.cond.PartialFactorMethod == 1;
  if (h19) {
    std::array<int, 4> ones{};
    bool any_ones = false, any_differs = false;
    for (int s = 0; s < 4; ++s) {
      if (on[s] != 1) continue;
      ones[s] = 1;
      // One set with a factor other than 1.0 clears the flag for the whole situation: flags 1, 0,
      // 1 for sets 1 to 3 move situation 0 from the note to the design tables.
      for (int j : situation_sets(s)) ones[s] = ones[s] && tw.weight_factors_one[j] == 1;
      any_ones = any_ones || ones[s];
      any_differs = any_differs || !ones[s];
    }
    if (any_ones) {
      page.Template(0, "1行.PFM");
      page.Field(0, " ※以下のケースでは各係数が1.0のため、設計用値として特性値を使用する。");
      for (int s = 0; s < 4; ++s) {
        if (on[s] != 1 || !ones[s]) continue;
        page.Template(2, "1行.PFM");
        page.Field(0, "    " + body_text::situation_name(s));
      }
      page.Template(2, "2行.PFM");
    }
    if (any_differs) {
      page.Heading(level, "重量およびモーメント(設計用値)");
      page.Template(0, "1行.PFM");
      for (int s = 0; s < 4; ++s) {
        if (on[s] != 1 || ones[s]) continue;
        page.Heading(level + 1, body_text::situation_name(s));
        // Sets whose factors are all 1.0 are left out even when the situation itself is listed.
        // For s = 2 the sliding table reads set 9 and the moment table set 10.
        if (tw.weight_factors_one[4 * s + 1] != 1)
          sliding_design_table(tw.weight[4 * s + 1], 0, s, page);
        if (tw.weight_factors_one[4 * s + 2] != 1)
          moment_design_table(tw.weight[4 * s + 2], kOneSide, 1, page);
        // For the earthquake 4 * s + 3 would be set 7, which situation_sets does not list.
        if (s != kEarthquake) moment_design_table(tw.weight[4 * s + 3], kOneSide, 0, page);
      }
    }
  }

  if (on[kEarthquake] != 1) return;
  page.Template(2, "1行.PFM");
  inertia_table(tw.weight[0], kOneSide, level, 0, page);
  if (!h19) return;
  const int sets[3] = {5, 6, 8};
  bool ones[3];
  bool any_differs = false;
  for (int k = 0; k < 3; ++k) {
    // Inertia depends on the weight and on the seismic coefficient, so both factors must be 1.0
    // before a set can do without its design table.
    ones[k] = tw.weight_factors_one[sets[k]] == 1 && tw.kh_factor_one[sets[k]] == 1;
    any_differs = any_differs || !ones[k];
  }
  // The flags go in inverted: true stands for a set that has a factor other than 1.0.
  const std::string note = checks_with_unit_factors(!ones[0], !ones[1], !ones[2]);
  if (!note.empty()) {
    page.Template(0, "2行.PFM");
    page.Field(0, "  ※ " + note + "照査時の部分係数は1.0のため、設計用値として特性値を使用する。");
  }
  if (!any_differs) return;
  page.Heading(level, "慣性力およびモーメント(設計用値)");
  page.Template(0, "1行.PFM");
  bool first = true;
  for (int k = 0; k < 3; ++k) {
    if (ones[k]) continue;
    inertia_table(tw.weight[sets[k]], kOneSide, first && note.empty() ? level : 0, sets[k], page);
    first = false;
  }
}

}  // namespace

int jijyu_pdt() {
  jijyu_pza();
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[8], "JIJYU", ".PDT"),
                        "自重算定"))
    return 1;
  page.Line("自重の算定");
  write_pdt_header(page);
  page.Heading(0, "自重の算定");
  page.Template(1, "1行.PFM");
  if (one_set_for_all_tides == 1) {
    // Tide 0 stands for all tides here, with the situations merged over them. No tide heading is
    // printed, so the headings start one level higher than in the loop below.
    write_pass(page, 0, 1, situation_any);
  } else {
    bool first = true;
    for (int t = 0; t < kTides; ++t) {
      if (tide_any[t] != 1) continue;
      const TideLevel& tide = eng.tide[t];
      page.Heading(1, CFormat(" %s %+1.3fm (R.W.L.= %+1.3fm)", tide.tide_name.c_str(),
                              tide.tide_level, tide.rwl));
      page.Template(first ? 0 : 1, "1行.PFM");
      first = false;
      write_pass(page, t, 2, eng.cases.case_on[t]);
    }
  }
  page.End();
  page.Close();
  return 0;
}

}  // namespace engine
