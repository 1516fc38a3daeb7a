// The buoyancy page 浮力の算定: per tide level and factor set the design water level, the
// submerged pieces with their tables and drawing, and the buoyancy per check point.
#include <string>

#include "body_report_text.h"
#include "engine_control/settings.h"
#include "engine_reports/body_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using body_text::above;
using plat::CFormat;

constexpr int kEarthquake = 1;

// The notes of set 0 under H19: which checks take the characteristic level as design level.
void unit_level_notes(PageWriter& page, int t) {
  const TideWeights& tw = tide_weights[t];
  const auto& on = eng.cases.case_on[t];
  const double rwl = buoyancy_sets[0][t].rwl;
  // This note speaks for all checks of the tide at once, so the lists per situation are not built
  // after it.
  if (!above(rwl)) {
    page.Template(2, "3行.PFM");
    page.Field(0, " ※ 残留水位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時における");
    page.Field(1, "    水位の設計用値は±0.000mとなる。よって、各照査時の浮力の設計用値として特性値");
    page.Field(2, "    を使用する。");
    return;
  }
  auto f = [&](int j) { return tw.level_differs[j] == 1 ? 1 : 0; };
  std::array<std::string, 4> lists;
  bool any = false;
  int width = 0;  // the longest active situation name, in CP932 bytes
  for (int s = 0; s < 4; ++s) {
    if (on[s] != 1) continue;
    // The sets of a situation follow set 0 in groups of four. Situation 1 starts after 4, so its
    // sliding and overturning flags are 5 and 6; situation 2 reads 9, 10 and 11.
    const int b = 4 * s;
    lists[s] = s == kEarthquake ? buoyancy_unit_checks_eq(f(5), f(6))
                                : buoyancy_unit_checks(f(b + 1), f(b + 2), f(b + 3));
    any = any || !lists[s].empty();
    // The width is counted in CP932 bytes, in which a Japanese character takes two, so that the
    // padded names line up in a fixed-width page.
    width = std::max(width, plat::Cp932Length(body_text::situation_name(s)));
  }
  if (!any) return;
  page.Template(2, "2行.PFM");
  page.Field(0, " ※以下のケースでは各係数が1.0のため、残留水位の設計用値は特性値と同値となる。");
  page.Field(1, "   よって、各照査時の浮力の設計用値として特性値を使用する。");
  for (int s = 0; s < 4; ++s) {
    if (on[s] != 1 || lists[s].empty()) continue;
    page.Template(2, "1行.PFM");
    page.Field(0, "     " + plat::Cp932Pad(body_text::situation_name(s), width, true) + "  " + lists[s]);
  }
}

}  // namespace

// Despite its name, first is a template argument: 0 for the first set printed under a tide and 1
// for later ones.
int buoyancy_level_line(PageWriter& page, double design_level, double char_level,
                        double tide_level, double factor, int situation, int kind, int first) {
  static const char* const kKind[] = {"滑動用", "転倒用", "平均値", "支持力用"};
  // The mask keeps the index within the four names; a kind of 5 would read entry 1.
  page.Heading(2, CFormat("%s(%s) 残留水位 %+7.3fm", kKind[kind & 3],
                          body_text::situation_name(situation).c_str(), design_level));
  page.Template(first, "2行.PFM");
  const char* symbol = kind == 2 ? "μ$SRWL$Z/RWL$Sk$Z" : "γ$SRWL$Z";
  // The head-difference rule in the symbols the design conditions name it by, its numbers
  // in their order; a negative level after an operator in parentheses.
  if (eng.cond.rwl_factor_mode != 0)
    page.Field(0, formula_format("   WL + (RWL-WL)・%s = %1.3f + (%1.3f - %s) × %1.2f = %+1.3f (m)",
                                 symbol, tide_level, char_level, formula_term(tide_level).c_str(),
                                 factor, design_level));
  else
    page.Field(0, CFormat("   %s・RWL = %1.2f ×%s = %+1.3f (m)", symbol, factor,
                          formula_term(char_level).c_str(), design_level));
  return 0;
}

// A flag of 0 puts the check into the list, meaning its level does not differ from the
// characteristic one. The flags 0, 1, 0 name sliding and the mean value.
std::string buoyancy_unit_checks(int sliding, int overturning, int mean) {
  return body_text::join_names({{sliding == 0, "滑動"}, {overturning == 0, "転倒"},
                                {mean == 0, "支持力(平均値)"}});
}

std::string buoyancy_unit_checks_eq(int sliding, int overturning) {
  return body_text::join_names({{sliding == 0, "滑動"}, {overturning == 0, "転倒"}});
}

// The drawings are made before the page is opened, so they exist even if opening fails. A
// buoyancy_line of 2 ends the report before either.
int furyoku_pdt() {
  if (eng.cond.buoyancy_line == 2) return 1;
  furyoku_pza();
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[9], "FURYOKU", ".PDT"),
                        "浮力算定"))
    return 0;
  page.Line("浮力の算定");
  write_pdt_header(page);
  page.Heading(0, "浮力の算定");
  page.Template(1, "1行.PFM");
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  const int sets = h19 ? kFactorSets : 1;
  // Tracks whether a tide with buoyancy has been printed, while first below does the same for the
  // sets within a tide. A tide without buoyancy leaves written untouched.
  bool written = false;
  for (int t = 0; t < kTides; ++t) {
    if (tide_any[t] != 1) continue;
    const TideLevel& tide = eng.tide[t];
    const TideWeights& tw = tide_weights[t];
    page.Heading(1, CFormat(" %s %+1.3fm (R.W.L.= %+1.3fm)", tide.tide_name.c_str(),
                            tide.tide_level, tide.rwl));
    page.Template(written ? 1 : 0, "1行.PFM");
    if (tw.buoyancy_acts == 0) {
      page.Template(0, "3行.PFM");
      page.Field(0, " 残留水位は堤体底面以下に位置するため浮力は作用しない");
      continue;
    }
    written = true;
    bool first = true;
    for (int j = 0; j < sets; ++j) {
      if (j % 4 == 0 && j > 0) continue;  // the bearing sets take the mean value's level
      // Inverts the numbering of the sets: set 6 belongs to situation 5 / 4 = 1 and kind 5 % 4 =
      // 1, overturning. Its situation must be switched on for this tide and its level must differ
      // from the characteristic one.
      if (j >= 1 && (tw.level_differs[j] != 1 || eng.cases.case_on[t][(j - 1) / 4] != 1)) continue;
      const PieceSet& set = buoyancy_sets[j][t];
      if (j == 0 && h19) {
        page.Heading(2, CFormat("残留水位(特性値) %+7.3fm", set.design_level));
        page.Template(first ? 0 : 1, "1行.PFM");
      } else if (j >= 1) {
        buoyancy_level_line(page, set.design_level, set.rwl, tide.tide_level, set.level_factor,
                            (j - 1) / 4, (j - 1) % 4, first ? 0 : 1);
      }
      first = false;
      // With a single set there is no heading for the set itself, so the block heading moves up
      // one level.
      page.Heading(sets == 1 ? 2 : 3, "各ブロックの浮力、浮心");
      page.Template(0, "1行.PFM");
      block_weight_table(page, set, 1);
      page.Template(0, "2行.PFM");
      page.Drawing(0, CFormat("FDVA%1d%02d.PZK", t, j));
      point_weight_table(tw.buoyancy[j], kOneSide, 1, sets == 1 ? 3 : j + 5, page);
      if (j == 0 && h19) unit_level_notes(page, t);
      page.Template(2, "2行.PFM");
    }
  }
  page.End();
  page.Close();
  return 0;
}

}  // namespace engine
