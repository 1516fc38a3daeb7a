// The wave page: per backwash case the wave length and height, the pressure intensities,
// the resultants per check point, the uplift and, under the H19 factors, the design
// values of the stability records; its drawings last.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine_checks/stability.h"
#include "engine_control/block_points.h"
#include "engine_control/page_writer.h"
#include "engine_control/run_driver.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_loads/backwash.h"
#include "engine_reports/water_reports.h"
#include "platform/cp932.h"
#include "surcharge_report_text.h"
#include "water_reports_text.h"

namespace engine {

using plat::CFormat;

namespace {

// Shared by the uplift table and the design value tables, so that a point reads the same in both.
std::string labelled_point(int i) {
  return CFormat("%s(%+7.3fm)", surcharge_text::point_name(i).c_str(), eng.check_point[i].pos_y);
}

}  // namespace

// The wavelength is shown for kind 0 alone. An entered length is printed by itself, a calculated
// one together with the depth and period it rests on.
void haatsu_wave_length(const BackwashConditions& c, PageWriter& page) {
  if (c.kind == 0) {
    page.Line("$M2 波  長");
    if (c.length_entered == 0) {
      page.Line("$0  VQZ_HT01.PFM");
      page.Line(CFormat("00  %7.3f", c.length));
      page.Line(CFormat("01  %6.3f", c.h_a));
      page.Line(CFormat("02  %6.3f", c.period));
    } else {
      page.Line("$0  VQZ_HT02.PFM");
      page.Line(CFormat("00  %7.3f", c.length));
    }
  }
  // With λ applied the height is listed among the symbols of the pressure formula in
  // haatsu_intensity, so it is not given a section here.
  if (c.lambda_applied == 1) return;
  page.Line("$M2 設計波高");
  page.Line("$0  VQZ_HT03.PFM");
  page.Line(CFormat("00  %7.3f", c.height));
}

// One of three forms is printed: kind 0, the uniform pressure without λ, and the uniform pressure
// with λ. The argument first adds a further template to the first two forms at the first tide
// written; the third is the same at all tides.
void haatsu_intensity(const BackwashConditions& c, int first, PageWriter& page) {
  const double w0 = eng.cond.water_gamma;
  if (c.kind == 0) {
    // The comparison of depth and wave height in the heading is text only. The form is chosen by
    // c.kind, which must already agree with it.
    page.Line(CFormat("$M2 波圧強度  (重複波 h=%6.3fm ＞ 2H=%6.3fm)", c.h_b, 2.0 * c.height));
    if (first == 1) {
      page.Line("$0  VQZ_HTB23.PFM    VQZ_HTB23.PZK");
      page.Line(CFormat("00  %6.3f", w0));
      page.Line(CFormat("01  %6.3f", c.h_a));
      page.Line(CFormat("02  %6.3f", c.height));
      page.Line(CFormat("03  %7.3f", c.length));
    }
    page.Line("$0  VQZ_HTB24.PFM    VQZ_HTB24.PZK");
    page.Line(CFormat("00  %6.3f", w0));
    page.Line(CFormat("01  %6.3f", c.h_a));
    page.Line(CFormat("02  %6.3f", c.height));
    page.Line(CFormat("03  %7.3f", c.length));
    page.Line(CFormat("04  %6.3f", c.delta0));
    page.Line(CFormat("05  %7.3f", c.p1));
    page.Line(CFormat("06  %7.3f", c.p2));
    return;
  }
  if (c.lambda_applied == 0) {
    // The breaking condition is quoted only when wave_formula is 1; otherwise the heading stands
    // without a reason.
    if (eng.wave.wave_formula == 1)
      page.Line(CFormat("$M2 波圧強度  (砕波 h=%6.3fm ≦ 2H=%6.3fm)", c.h_b, 2.0 * c.height));
    else
      page.Line("$M2 波圧強度");
    if (first == 1) {
      page.Line("$0  VQZ_HTB25.PFM");
      page.Line(CFormat("00  %6.3f", w0));
      page.Line(CFormat("01  %6.3f", c.height));
      page.Line(CFormat("02  %7.3f", c.p_uniform));
    }
    page.Line("$0  VQZ_HTB26.PFM");
    page.Line(CFormat("00  %6.3f", w0));
    page.Line(CFormat("01  %6.3f", c.height));
    page.Line(CFormat("02  %7.3f", c.p_uniform));
    return;
  }
  // This form is spelled out line by line on a plain template, so the spacing in the strings is
  // what aligns the values.
  page.Line("$M2 波圧強度");
  page.Line("$0  9行.PFM");
  page.Line("00  ");
  page.Line("01    p' = 0.50・ω・λ$S0$Z・H");
  page.Line("02  ");
  page.Line("03   ここに");
  page.Line("04     p':一様部における波圧強度                                         (kN/m$U2$Z)");
  page.Line(CFormat("05     ω:海水の単位体積重量                                      %6.3f (kN/m$U3$Z)",
                    w0));
  page.Line(CFormat("06    λ$S0$Z:波高の補正係数                                           %5.3f",
                    c.lambda0));
  page.Line(CFormat("07      H:壁体設置位置における進行波としての波高                  %6.3f (m)",
                    c.height));
  page.Line("08  ");
  page.Line("$0  3行.PFM");
  // With ω 10.1, λ 0.9 and H 2.0 the line reads 0.5 × 10.1 × 0.9 × 2.0 = 9.090. The result is the
  // stored p_uniform, not a product formed here.
  page.Line(formula_format(
      "00     p' = 0.5 × %6.3f × %5.3f × %6.3f                   = %7.3f (kN/m$U2$Z)", w0,
      c.lambda0, c.height, c.p_uniform));
}

void haatsu_resultants(const std::array<WavePointLoad, kCheckPoints>& loads, PageWriter& page,
                       int) {
  const int n = water_text::points();
  // The row count given with $R is 4, one for each gap between points, and the pieces of each
  // point plus one. Two points with 3 and 5 pieces give 4 + 1 + 4 + 6 = 15. The test on n keeps an
  // empty list from lowering the count.
  int rows = 4 + (n > 0 ? n - 1 : 0);
  for (int i = 0; i < n; ++i) rows += loads[i].count + 1;
  page.Line(CFormat("$R  %d", rows));
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  page.Line(h19 ? "$M2 波圧合力およびモーメント(特性値)" : "$M2 波圧合力およびモーメント");
  page.Line("$0  1行.PFM");
  const ForceReductionRow& fr = eng.force_reduction[3];
  // The line is written even without a reduction, then with nothing after its number.
  page.Line("00    " + (fr.fr_on == 1 ? CFormat("(低減係数 %1.4f  低減範囲 %1.3fm～%1.3fm)",
                                                 fr.fr_factor, fr.fr_top, fr.fr_bottom)
                                         : std::string()));
  page.Line("$0  VQZ_HTB01.PFM");
  page.Line(h19 ? "01  P$SHk$Z" : "01  P$SH$Z");
  page.Line(h19 ? "02  P$SHk$Z・y" : "02  P$SH$Z・y");
  page.Line("03  y");
  water_text::piece_table_rows(page, loads,
                               {"VQZ_HTB02.PFM", "VQZ_HTB03.PFM", "VQZ_HTB04.PFM", "      "});
}

void haatsu_uplift_intensity(const BackwashConditions& c, int, PageWriter& page, int t) {
  page.Line("$M2 揚圧力強度");
  const int option = eng.cond.backwash_uplift_mode;
  // Mode 2 ends the section with a fixed template, before any intensity is printed.
  if (option == 2) {
    page.Line("$0  VQZ_HT35.PFM");
    return;
  }
  const double w0 = eng.cond.water_gamma;
  if (c.kind == 0) {
    page.Line("$0  VQZ_HT28.PFM");
    page.Line(CFormat("01  %6.3f", w0));
    page.Line(CFormat("02  %6.3f", c.height));
    // The water depth at the wall is formed here from the tide level and the underside of the
    // wall: +0.600 over -7.400 gives 8.000.
    page.Line(CFormat("03  %6.3f", eng.tide[t].tide_level - wall_bottom_level));
    page.Line(CFormat("04  %7.3f", c.length));
    page.Line(CFormat("05  %7.3f", c.pu));
  } else if (c.lambda_applied == 0) {
    page.Line("$0  VQZ_HT29.PFM");
    page.Line(CFormat("01  %6.3f", w0));
    page.Line(CFormat("02  %6.3f", c.height));
    page.Line(CFormat("03  %7.3f", c.pu));
  } else {
    page.Line("$0  4行.PFM");
    page.Line("01    pu = p' = 0.5・ω・λ$S0$Z・H");
    page.Line(formula_format("02            = 0.5 × %6.3f × %5.3f × %6.3f    = %7.3f (kN/m$U2$Z)",
                             w0, c.lambda0, c.height, c.pu));
  }
  if (option == 0 && water_text::points() > 1) page.Line("$2  VQZ_HT31.PFM");
  page.Line("$2  1行.PFM");
}

void haatsu_uplift_moment(const std::array<WaveUplift, kCheckPoints>& uplift, PageWriter& page,
                          int) {
  const int n = water_text::points();
  // The two flags tell apart why uplift is missing: no intensity at any point, or no width for it
  // to act on.
  bool any_pu = false, any_width = false;
  for (int i = 0; i < n; ++i) {
    any_pu = any_pu || std::fabs(uplift[i].pu) > 0.0001;
    any_width = any_width || std::fabs(uplift[i].width) > 0.0001;
  }
  page.Line(!any_pu && !any_width ? std::string("$R  5") : CFormat("$R  %d", n + 4));
  const bool h19 = eng.cond.PartialFactorMethod == 1;
  page.Line(h19 ? "$M2 揚圧力およびモーメント(特性値)" : "$M2 揚圧力およびモーメント");
  page.Line("$0  1行.PFM");
  // The intensity is tested first, so when both are missing the text says that uplift does not act
  // rather than that it is not considered.
  if (!any_pu || !any_width) {
    page.Line("$0  3行.PFM");
    page.Line(!any_pu ? "00   ※ 揚圧力は作用しない" : "00   ※ 揚圧力は考慮しない");
    return;
  }
  page.Line("$0  VQZ_HTB05.PFM");
  page.Line(h19 ? "01  P$SUk$Z" : "01  P$SU$Z");
  page.Line(h19 ? "02  P$SUk$Z・x" : "02  P$SU$Z・x");
  for (int i = 0; i < n; ++i) {
    const WaveUplift& u = uplift[i];
    page.Line("$0  VQZ_HTB06.PFM");
    page.Line("01  " + labelled_point(i));
    const bool no_pu = std::fabs(u.pu) < 0.0001, no_width = std::fabs(u.width) < 0.0001;
    // The same distinction is made for a single point. Its force and moment are still printed, but
    // the arm is left out.
    if (no_pu || no_width) {
      page.Line(no_pu ? "02  作用しない            " : "02  考慮しない            ");
      page.Line(CFormat("03  %10.3f", u.force));
      page.Line(CFormat("05  %12.3f", u.moment));
      continue;
    }
    // The uplift is a triangle over the width: an intensity of 12.0 on 3.5 m gives 1/2 × 12.0 ×
    // 3.5 = 21.000.
    page.Line(formula_format("02  1/2 ×%8.3f ×%7.3f", u.pu, u.width));
    page.Line(CFormat("03  %10.3f", u.force));
    page.Line(CFormat("04  %8.3f", u.arm));
    page.Line(CFormat("05  %12.3f", u.moment));
  }
  page.Line("$0  2行.PFM");
}

// Prints how the characteristic wave force and uplift become design values for the four checks.
// The argument c selects the stability record and situation the factor columns, so the two must
// describe the same case.
void haatsu_design_values(PageWriter& page, int c, int situation, int uplift_on) {
  const auto& f = eng.psf.f;
  const int col = 4 * situation;  // + 1 sliding, 2 overturning, 3 mean, 4 bearing
  // All eight factors, four for the wave force and four for the uplift, must lie within 0.0001 of
  // 1.0 for the short note. One differing factor brings out all the tables. Situation 2 reads
  // columns 9 to 12.
  bool all_one = true;
  for (int k = 1; k <= 4; ++k)
    all_one = all_one && std::fabs(f[16][col + k] - 1.0) < 0.0001 &&
              std::fabs(f[17][col + k] - 1.0) < 0.0001;
  if (all_one) {
    page.Line("$M2 引波波力・揚圧力の設計用値");
    page.Line("$0  1行.PFM");
    page.Line("00   ※ 滑動・転倒検討時の部分係数は1.0のため、設計用値として特性値を使用する。");
    return;
  }
  const int n = water_text::points();
  // The design values are read from the stability record, which has to be filled before this page
  // is written.
  const StabilityCase& sc = stability_cases[c];
  // Without uplift other templates are used, while the uplift fields of the sliding, overturning
  // and mean value tables are still written to them.
  const bool up = uplift_on == 1;
  page.Line(CFormat("$R  %d", n + 5));
  page.Line("$M2 引波波力・揚圧力の設計用値");
  page.Line("$0  1行.PFM");
  // Repeats a template for every check point and leaves the fields after the label to the
  // callback, which receives that point's sums.
  auto rows = [&](const char* pfm, auto&& values) {
    for (int i = 0; i < n; ++i) {
      page.Line(std::string("$0  ") + pfm);
      page.Line("01   " + labelled_point(i));
      values(sc.sums[i]);
    }
  };
  // sliding (g 1) and overturning (g 2): characteristic, factor, design value of both forces
  auto factor_table = [&](int g) {
    // Sliding compares forces and overturning moments, so g serves both as the factor column and
    // as the index of the design value; index 0 is the characteristic one.
    const bool moments = g == 2;
    page.Line(up ? "$0  VXM_DV01.PFM" : "$0  VXM_DV04.PFM");
    for (const char* l :
         {moments ? "01   [転倒用]" : "01   [滑動用]", moments ? "02  P$Snk$Z・y" : "02  P$Snk$Z",
          "03  γ$SPn$Z", moments ? "04  P$Snd$Z・y" : "04  P$Snd$Z",
          moments ? "05  P$SUk$Z・x" : "05  P$SUk$Z", "06  γ$SPU$Z",
          moments ? "07  P$SUd$Z・x" : "07  P$SUd$Z", moments ? "11  (kN・m/m)" : "11  (kN/m)"})
      page.Line(l);
    rows(up ? "VXM_DV02.PFM" : "VXM_DV05.PFM", [&](const PointForceSums& s) {
      page.Line(CFormat("02  %12.3f", moments ? s.m_pn[0] : s.pn[0]));
      page.Line(CFormat("03  %6.2f", f[16][col + g]));
      page.Line(CFormat("04  %12.3f", moments ? s.m_pn[g] : s.pn[g]));
      page.Line(CFormat("05  %12.3f", moments ? s.m_pu[0] : s.pu[0]));
      page.Line(CFormat("06  %6.2f", f[17][col + g]));
      page.Line(CFormat("07  %12.3f", moments ? s.m_pu[g] : s.pu[g]));
    });
    page.Line("$0  1行.PFM");
  };
  factor_table(1);
  page.Line(CFormat("$R  %d", n + 2));
  factor_table(2);
  page.Line("$R  5");
  page.Line(up ? "$0  VXM_DV06.PFM" : "$0  VXM_DV08.PFM");
  for (const char* l : {"02  P$Snk$Z", "04  P$Snd$Z", "05  P$SUk$Z", "07  P$SUd$Z", "11   [平均値]",
                        "12  (kN/m)", "13  μ$SPn$Z", "16  μ$SPU$Z", "22  P$Snk$Z・y", "23  /P$Snk$Z",
                        "24  P$Sn$Z・y", "25  P$SUk$Z・x", "26  /P$SUk$Z", "27  P$SU$Z・x",
                        "32  (kN・m/m)"})
    page.Line(l);
  // The mean value table shows forces and moments side by side. The same factor is printed twice
  // because it applies to both.
  rows(up ? "VXM_DV07.PFM" : "VXM_DV09.PFM", [&](const PointForceSums& s) {
    page.Line(CFormat("02  %12.3f", s.pn[0]));
    page.Line(CFormat("03  %5.3f", f[16][col + 3]));
    page.Line(CFormat("04  %12.3f", s.pn[3]));
    page.Line(CFormat("05  %12.3f", s.pu[0]));
    page.Line(CFormat("06  %5.3f", f[17][col + 3]));
    page.Line(CFormat("07  %12.3f", s.pu[3]));
    page.Line(CFormat("12  %12.3f", s.m_pn[0]));
    page.Line(CFormat("13  %5.3f", f[16][col + 3]));
    page.Line(CFormat("14  %12.3f", s.m_pn[3]));
    page.Line(CFormat("15  %12.3f", s.m_pu[0]));
    page.Line(CFormat("16  %5.3f", f[17][col + 3]));
    page.Line(CFormat("17  %12.3f", s.m_pu[3]));
  });
  page.Line("$0  1行.PFM");
  page.Line("$R  3");
  // The bearing table has the wave force alone, which is why it borrows the templates without
  // uplift whatever the value of up.
  page.Line("$0  VXM_DV04.PFM");
  for (const char* l : {"01   [支持力]", "02  P$Snk$Z", "03  γ$SPn$Z", "04  P$Sn$Z"}) page.Line(l);
  rows("VXM_DV05.PFM", [&](const PointForceSums& s) {
    page.Line(CFormat("02  %12.3f", s.pn[0]));
    page.Line(CFormat("03  %6.2f", f[16][col + 4]));
    page.Line(CFormat("04  %12.3f", s.pn[4]));
  });
}

// Returns 0 both when there is nothing to print and on success, and 1 only if the page cannot be
// opened. The search for a wave comes before the opening, so a run without one leaves no empty
// page behind.
int haatsu_pdt() {
  if (situation_any[2] != 1) return 0;
  bool any_wave = false;
  for (int t = 0; t < 4; ++t)
    any_wave = any_wave || backwash_wave_tides[t][1].conditions.has_wave == 1;
  if (!any_wave) return 0;
  PageWriter page;
  if (!open_report_page(page, page_file_name(engine_settings.page_no[5], "HAATSU", ".PDT"),
                        "波力の算定"))
    return 1;
  page.Line("波力の算定");
  write_pdt_header(page);
  page.Line("$M0 波力の算定");
  page.Line("$1  1行.PFM");
  int first = 1;
  for (int t = 0; t < 4; ++t) {
    if (eng.cases.case_on[t][2] != 1) continue;
    const BackwashWaveTide& w = backwash_wave_tides[t][1];
    page.Line(CFormat("$M1  %s %+1.3fm ", eng.tide[t].tide_name.c_str(), eng.tide[t].tide_level));
    page.Line(first == 1 ? "$0  1行.PFM" : "$1  1行.PFM");
    haatsu_wave_length(w.conditions, page);
    haatsu_intensity(w.conditions, first, page);
    // Drawings of this page carry odd numbers, 2 * t + 1: tide 2 refers to HZU05.PZK.
    page.Line("$0                  " + CFormat("HZU%02d.PZK", 2 * t + 1));
    haatsu_resultants(w.load, page, 1);
    page.Line("$0  2行.PFM");
    // The setting is a switch for leaving uplift out, so it is inverted when handed to
    // haatsu_design_values as uplift_on.
    const int uplift_off = eng.wave.tide[t].wave_uplift_off;
    if (uplift_off == 0) {
      haatsu_uplift_intensity(w.conditions, first, page, t);
      haatsu_uplift_moment(w.uplift, page, 1);
    } else {
      page.Line("$M2 揚圧力およびモーメント");
      page.Line("$0  2行.PFM");
      page.Line("00    ※ 揚圧力は考慮しない");
    }
    // The record index 4 * t + 2 and the situation 2 belong together; tide 1 reads stability case
    // 6.
    if (eng.cond.PartialFactorMethod == 1) haatsu_design_values(page, 4 * t + 2, 2, 1 - uplift_off);
    // Cleared only after a tide has been written, so the added templates of haatsu_intensity come
    // with the first active tide, whichever that is.
    first = 0;
  }
  page.End();
  page.Close();
  haatsu_pza();
  return 0;
}

}  // namespace engine
