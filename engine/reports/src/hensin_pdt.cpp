// The eccentric inclined load page 安定性の照査(偏心傾斜荷重): per case and variant at the
// wall bottom the force table, the load inclination, the loaded width and load, the ground
// reaction and the loads of the Bishop check. Every block ends with a marker line behind
// which the main program's completion step inserts its Bishop result; the step starts
// from the byte copy nnHENSIN.PPP.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "bearing_report_text.h"
#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/force_sum_table.h"
#include "platform/textfile.h"

namespace engine {

namespace {

using bearing_text::field;
using plat::CFormat;

constexpr const char* kNoWidth = "載荷幅が0以下のため、載荷重を算定できません。";

// The design horizontal force Hd of the Bishop check under H19: the named terms of the
// situation, then their values and the stored total. The horizontal anchor component,
// which the total takes off, is named too, so that the printed sum adds up.
void hd_lines(PageWriter& page, int s, int v, const EccentricLoadH19& e) {
  const bool tgh = std::fabs(e.tgh) >= 0.0001;
  const bool anchor = std::fabs(e.th) >= 0.0001;
  std::string names = "P$SHd$Z + P$Swd$Z";
  std::string values = formula_format("%1.3f + %1.3f", e.ph, e.pw);
  if (s == 1) {
    names += " + P$SFd$Z + P$Sdwd$Z";
    values += formula_format(" + %1.3f + %1.3f", e.wh, e.pdw);
    if (v == 1) {
      names += " + H$SJ$Z";
      values += formula_format(" + %1.3f", e.jkh);
    }
  } else if (s == 2) {
    names += " + P$Snd$Z";
    values += formula_format(" + %1.3f", e.pn);
  }
  if (tgh) {
    names += " + T$Sgh$Z";
    values += CFormat(" %+1.3f", e.tgh);
  }
  if (anchor) {
    names += " - T$SH$Z";
    values += e.th < -0.0001 ? CFormat(" -(%1.3f)", e.th) : CFormat(" - %1.3f", e.th);
  }
  const std::string head = "   H$Sd$Z  = ";
  const std::string cont = "       = ";
  const std::string total = CFormat(" = %1.3f (kN/m)", e.hd);
  if (s == 1 && v == 1 && tgh) {
    page.Template(0, "3行.PFM");
    page.Field(0, head + names);
    page.Field(1, cont + values);
    page.Field(2, cont + CFormat("%1.3f  (kN/m)", e.hd));
  } else if (s == 1 || (s == 2 && tgh)) {
    page.Template(0, "2行.PFM");
    page.Field(0, head + names);
    page.Field(1, cont + values + (s == 2 ? " " : "") + total);
  } else {
    page.Template(0, "1行.PFM");
    page.Field(0, head + names + " = " + values + total);
  }
}

// A copy of the page, replacing one of that name; a copy that cannot be written gets its
// box and the run goes on.
void copy_page(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::optional<std::string> bytes = plat::ReadFileBytes(from);
  plat::TextWriter out;
  if (!bytes || !out.Open(to, kRunFileMode) || !out.WriteRaw(*bytes) || !out.Commit())
    report_file_box(to.string());
}

}  // namespace

int base_reaction_table(PageWriter& page, const BaseReaction& r) {
  page.Heading(eng.cond.heading1_print + 2, "壁体底面における地盤反力");
  return reaction_distribution(page, r);
}

int hensin_pdt() {
  const int no = engine_settings.page_no[15];
  const std::string pdt = page_file_name(no, "HENSIN", ".PDT");
  PageWriter page;
  if (!open_report_page(page, pdt, "安定性の照査(偏心傾斜荷重)")) return 1;
  const int method = eng.cond.PartialFactorMethod;
  const int sw = eng.cond.heading1_print;
  page.Line("安定性の照査(偏心傾斜荷重)");
  write_pdt_header(page);
  page.Heading(0, method == 0 ? "偏心傾斜荷重に対する検討" : "安定性の照査(偏心傾斜荷重)");
  page.Template(1, "1行.PFM");

  const int j = bearing_text::last_point();
  const int g = method == 1 ? 3 : 0;
  bool any_ended = false, group_headed = true;
  int prev_key = -1;
  for (int p = 0; p < kCases; ++p) {
    int t = 0, s = 0;
    bearing_text::walk_case(p, t, s);
    if (eng.cases.case_on[t][s] != 1) continue;
    const int c = t * 4 + s;
    const int key = eng.cond.heading_order == 0 ? t : s;
    if (key != prev_key && sw == 1) {
      page.Heading(1, eng.cond.heading_order == 0 ? bearing_text::tide_text(t)
                                                  : bearing_text::situation_name(s));
      page.Template(any_ended ? 1 : 0, "1行.PFM");
      group_headed = true;
    }
    prev_key = key;
    const StabilityCase& sc = stability_cases[c];
    const int variants = std::clamp(bearing_cases[c].variants, 1, 2);
    for (int v = 0; v < variants; ++v) {
      const EccentricLoadH19& e = sc.eccentric_h19[v];
      const EccentricLoadParams& ep = sc.eccentric_params[v];
      std::string heading = bearing_text::case_text(t, s);
      if (variants == 2)
        heading += v == 0 ? "  壁体上の上載荷重を考慮しない場合" : "  壁体上の上載荷重を考慮する場合";
      page.Heading(sw + 1, heading);
      if (sw == 1)
        page.Template(group_headed ? 0 : 1, "1行.PFM");
      else
        page.Template(any_ended ? 1 : 0, "1行.PFM");

      if (method == 1)
        page.Heading(sw + 2, s != 1 ? "平均値の偏りを考慮した各外力の平均値" : "外力一覧(特性値)");
      else
        page.Heading(sw + 2, "外力一覧");
      page.Template(0, "1行.PFM");
      // Outside H19 the page's ΣMv is the base reaction's, which may hold the passive
      // resisting moment: the table shows it as a row.
      const BaseReaction& base = ep.reaction;
      force_sum_table(page, g, g, t, s, v, j, eng.anchor.anchor_in_bearing == 1, sc.sums[j],
                      method != 1 && base.passive_added ? std::optional<double>(base.passive_moment)
                                                        : std::nullopt);
      page.Template(0, "1行.PFM");

      const double h = method == 1 ? e.h : ep.reaction.h;
      const double vv = method == 1 ? e.v : ep.reaction.v;
      const double i = method == 1 ? e.h_over_v : ep.h_over_v;
      // Outside H19 the base reaction takes the anchor in (H - TH, V + TV): the line names it.
      const bool anchored =
          method != 1 && eng.anchor.anchor_in_bearing == 1 &&
          (std::fabs(sc.sums[j].th[0]) >= 0.0001 || std::fabs(sc.sums[j].tv[0]) >= 0.0001);
      page.Template(0, "4行.PFM");
      page.Field(0, "  荷重傾斜率 i");
      field(page, 1,
            anchored ? "    i = (H - T$SH$Z)/(V + T$SV$Z) = %1.3f / %1.3f = %6.3f"
                     : "    i = H/V = %1.3f / %1.3f = %6.3f",
            h, vv, i);
      const bool omitted =
          std::fabs(i - 0.1) >= 0.0001 && i <= 0.1 && eng.cond.inclined_report_mode == 0;
      if (omitted) {
        page.Field(3, "   i<0.1のため偏心傾斜荷重に対する検討を省略する。");
      } else {
        if (method == 1) {
          static const char* const kWidth[3] = {"VQZ_HK00", "VQZ_HK04", "VQZ_HK05"};
          const int shape = std::clamp(e.shape, 0, 2);
          const std::string stem = kWidth[shape];
          // A loaded width of zero or less carries no load: it is said, not divided by.
          const bool no_width = e.two_b_used < 0.0001;
          page.Heading(sw + 2, s != 1 ? "載荷幅の平均値および載荷重の平均値" : "載荷幅および載荷重");
          if (no_width) {
            static const char* const kWidthHead[3] = {"  載荷幅  2x = 2(ΣMv - ΣMh) / V",
                                                      "  載荷幅  2b' = 2(B - x)  (逆偏心)",
                                                      "  載荷幅  2b' = B  (等分布)"};
            page.Template(0, "4行.PFM");
            page.Field(0, kWidthHead[shape]);
            field(page, 1, "    ΣMv = %10.3f (kN・m/m)   ΣMh = %10.3f (kN・m/m)", e.sum_mv,
                  e.sum_mh);
            field(page, 2, "    V = %9.3f (kN/m)   2x = %6.3f (m)", e.v, e.two_b);
            field(page, 3, "    採用載荷幅 = %6.3f (m)  %s", e.two_b_used, kNoWidth);
          } else {
            if (s != 1)
              page.Template(0, stem + ".PFM", stem + ".PZK");
            else
              page.Template(0, stem + ".PFM");
            field(page, 1, "%10.3f", e.sum_mv);
            field(page, 2, "%10.3f", e.sum_mh);
            field(page, 3, "%9.3f", e.v);
            field(page, 4, "%6.3f", e.two_b);
            field(page, 5, "%8.3f", e.q);
            field(page, 6, "%6.3f", e.two_b_used);
            // The uniform width of a resultant behind the heel: the closing box's warning.
            if (e.shape == 2 && e.x > e.width) behind_heel_note(page);
          }

          page.Heading(sw + 2, "ビショップ法に用いる設計用値");
          if (no_width) {
            page.Template(0, "1行.PFM");
            page.Field(0, std::string("  ") + kNoWidth);
          } else {
            if (s != 1)
              page.Template(0, "VQZ_HK01.PFM", "VQZ_HK01.PZK");
            else
              page.Template(0, "VQZ_HK01.PFM");
            field(page, 1, "%4.2f", e.gamma_q);
            page.Field(2, formula_term(e.q, 3, 8));  // after "γq ×"
            field(page, 3, "%8.3f", e.qd);
            field(page, 4, "%6.3f", e.two_b_used);
          }
          hd_lines(page, s, v, e);
        } else {
          const BaseReaction& r = ep.reaction;
          base_reaction_table(page, r);
          page.Template(0, "1行.PFM");
          page.Heading(sw + 2, "ビショップ法に用いる荷重");
          if (unformed_reaction(r)) {
            page.Template(0, "1行.PFM");
            page.Field(0, "  地盤反力を算定できないため、載荷重を算定できません。");
          } else if (r.raw_shape == 3 || r.raw_shape == 4) {
            page.Template(0, "2行.PFM");
            page.Field(1, "   逆偏心(e<0)するため壁体後趾からの距離(b'=b-x)を用いる。");
          }
          if (!unformed_reaction(r)) {
            page.Template(0, std::fabs(r.p2) < 0.0001 ? "VQZ_HK03.PFM" : "VQZ_HK02.PFM");
            field(page, 0, "%8.3f", r.p1);
            field(page, 1, "%8.3f", r.p2);
            field(page, 2, "%6.3f", r.x2);
            field(page, 3, "%6.3f", r.b_loaded);
            field(page, 4, "%8.3f", ep.q);
            field(page, 5, "%6.3f", ep.two_x);
            field(page, 6, "%8.3f", ep.h);
          }
        }
      }
      page.Line(CFormat("## HSK END   %2d%1d", c, v));
      any_ended = true;
      if (!omitted) group_headed = false;
    }
  }
  page.End();
  page.Close();
  copy_page(pdt, page_file_name(no, "HENSIN", ".PPP"));
  return 0;
}

}  // namespace engine
