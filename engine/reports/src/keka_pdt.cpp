// The results summary drawing 結果一覧表: per calculated case a table of the case's
// conditions, per check point its loads, sums and ratios, the infill pull-out rows and the
// base reaction and bearing capacities under the wall.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine_checks/anchor.h"
#include "engine_checks/bearing.h"
#include "engine_checks/infill.h"
#include "engine_checks/stability.h"
#include "engine_control/drawing_records.h"
#include "engine_control/page_writer.h"
#include "engine_control/settings.h"
#include "engine_control/tables.h"
#include "engine_reports/bearing_pages.h"
#include "engine_reports/label_places.h"
#include "engine_reports/summary_reports.h"
#include "platform/cp932.h"

namespace engine {

namespace {

using plat::CFormat;

constexpr int kChar = 75;     // character box
constexpr int kRow = 95;      // row pitch
constexpr int kRight = 4235;  // right edge of the table
// Column widths in half-width characters, each half of kChar wide. value() formats to the same
// widths, so changing one moves both the rules and the numbers.
constexpr std::array<int, 13> kWidth = {8, 8, 8, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6};

// Each column starts after the previous one's characters plus a gap of 20: 8 characters take 8 *
// 75 / 2 + 20 = 320, 10 take 395 and 6 take 245. The last column starts at 3990 and ends at 3990 +
// 245 = 4235, which is kRight, so a change of widths must also change kRight.
constexpr std::array<int, 13> column_x() {
  std::array<int, 13> x{};
  for (int c = 1; c < 13; ++c) x[c] = x[c - 1] + kWidth[c - 1] * kChar / 2 + 20;
  return x;
}
constexpr std::array<int, 13> X = column_x();

// Both title arrays are indexed by the method: 0 safety factor, 1 H19, 2 H30. keka_pdt clamps the
// method to this range before using them.
const char* const kTitle[3] = {"結果一覧(安全率法)", "結果一覧(H19部分係数法)",
                               "結果一覧(H30部分係数法)"};
const char* const kHeading[3] = {"結果一覧表(安全率法)", "結果一覧表(H19部分係数法)",
                                 "結果一覧表(H30部分係数法)"};

// The records of one drawing, kept until its height is known.
struct Sheet {
  // One record holds either kind: for a line a to d are its two end points, for a text a and b are
  // the position and c and d both the character size.
  struct Rec {
    bool text;
    int a, b, c, d;
    std::string t;
  };
  std::vector<Rec> recs;
  // Largest y recorded so far. y grows downward, so this is the depth of the drawing, from which
  // keka_pdt takes the height.
  int bottom = 0;
  void line(int x1, int y1, int x2, int y2) {
    recs.push_back({false, x1, y1, x2, y2, {}});
    bottom = std::max({bottom, y1, y2});
  }
  void text(int x, int y, const std::string& t, int size = kChar) {
    recs.push_back({true, x, y, size, size, t});
    bottom = std::max(bottom, y);
  }
  void emit(DrawingWriter& out) const {
    for (const Rec& r : recs) {
      if (r.text)
        out.Text(r.a, r.b, r.c, r.d, 0, 2, r.t);
      else
        out.Line(r.a, r.b, r.c, r.d, 0, 1);
    }
  }
};

std::string value(int c, double v) { return CFormat("%*.3f", kWidth[c], v); }

// Fills the head above the table: water levels and seismic coefficients on the left, backfill
// properties on the right. Its lowest text must stay above the title band that header() draws from
// v - 150.
void conditions_block(Sheet& s) {
  s.text(10, 90, " 潮  位");
  s.text(10, 185, CFormat("   H.W.L. %+8.3f (m)", eng.tide[1].tide_level));
  s.text(10, 280, CFormat("   L.W.L. %+8.3f (m)", eng.tide[0].tide_level));
  s.text(10, 375, CFormat("   R.W.L. %+8.3f (m)", eng.tide[0].rwl));
  const auto& kh = eng.cond.kh;
  // Separate coefficients take three rows, down to y = 660, instead of one at 565. keka_pdt asks
  // the same function when it sets v, and so moves the table down by one row to make room.
  if (summary_seismic_apart()) {
    s.text(10, 470, CFormat(" 設計震度 土圧用   %5.3f", kh[0]));
    s.text(10, 565, CFormat("          慣性力用 %5.3f", kh[2]));
    s.text(10, 660, CFormat("          動水圧用 %5.3f", kh[3]));
  } else {
    s.text(10, 565, CFormat(" 設計震度    %5.3f", kh[0]));
  }
  const int x0 = 15 * kChar + 10;
  s.text(x0, 90, " 裏込め材");
  // Writes four rows downward from y. For layered backfill it starts at 280, below the row of
  // layer levels, and ends at 280 + 3 * 95 = 565.
  auto soil = [&](int x, int y, double phi, double sat, double wet, double sub) {
    s.text(x, y, CFormat("     φ = %5.2f (ﾟ)", phi));
    s.text(x, y + kRow, CFormat("   飽和 = %5.2f (kN/m\\U3)", sat));
    s.text(x, y + 2 * kRow, CFormat("   湿潤 = %5.2f (kN/m\\U3)", wet));
    s.text(x, y + 3 * kRow, CFormat("   水中 = %5.2f (kN/m\\U3)", sub));
  };
  const EngineConditions& c = eng.cond;
  if (c.backfill_layers == 1) {
    soil(x0, 185, c.backfill_phi, c.backfill_sat, c.backfill_wet, c.backfill_sub);
    return;
  }
  // The layers are those of the last check point. The count is raised to at least 1 first, so a
  // count of 0 reads point 0 and not index -1.
  const EngineCheckPoint& p = eng.check_point[std::clamp(eng.check_point_count, 1, kCheckPoints) - 1];
  int x = x0;
  for (int k = 0; k + 1 < std::min(p.ep_count, kActionPoints); ++k) {
    // An empty layer is passed over before x moves on, so it leaves no gap between the columns.
    if (std::fabs(p.ep_y[k] - p.ep_y[k + 1]) < 0.0001) continue;
    s.text(x, 185, CFormat("  %+7.3f～%+7.3f", p.ep_y[k], p.ep_y[k + 1]));
    soil(x, 280, p.soil_phi[k], p.soil_saturated[k], p.soil_wet[k], p.soil_submerged[k]);
    x += 12 * kChar;
  }
}

// Index of the force sums and index of the moment sums. They are kept apart because H19 reads
// group 1 for forces but group 2 for moments, while the other methods read group 0 for both.
struct Groups {
  int f = 0, m = 0;
};

// v is the y of the table's top rule. The title band lies above it from v - 150, and five heading
// rows of 95 lie below it, ending at v + 475, where point_rows goes on.
void header(Sheet& s, int v, int tide, int situation, int method) {
  s.line(0, v, 0, v - 150);
  s.line(0, v - 150, kRight, v - 150);
  s.line(kRight, v - 150, kRight, v);
  const TideLevel& t = eng.tide[tide];
  s.text(10, v - 37,
         CFormat(" %s   検討潮位 : %s %+7.3fm (R.W.L.=%+1.3fm)",
                 eng.situation_names.name[method][situation].sit_heading.c_str(),
                 t.tide_name.c_str(), t.tide_level, t.rwl));
  const char* ratio = method == 0 ? "  安全率  " : "耐力作用比";
  s.text(X[12] - 187, v + 185,
         method == 2 ? CFormat("%10s", engine_settings.ratio_term.c_str()) : std::string(ratio));
  if (method == 2) s.text(X[12] - 225, v + 280, "m･Sd/Rd≦1.0");

  for (int c = 0; c < 12; ++c) s.line(X[c], v, X[c], v + 475);
  // This rule starts lower than the others because the sliding and overturning columns share one
  // ratio heading above v + 285.
  s.line(X[12], v + 285, X[12], v + 475);
  s.line(0, v, kRight, v);
  const bool wave = situation == 2;
  // Indexed by column, then by heading row: name, direction, symbol, force unit, moment unit. The
  // columns must keep the order of the force and moment arrays in point_rows.
  const std::array<std::array<std::string, 5>, 11> cells = {{
      {"水平土圧", "", "   PH   ", "  kN/m  ", " kN･m/m "},
      {"鉛直土圧", "", "   PV   ", "  kN/m  ", " kN･m/m "},
      {"残留水圧", "", "   PW   ", "  kN/m  ", " kN･m/m "},
      {" 壁体重量 ", "", "    W     ", "   kN/m   ", "  kN･m/m  "},
      {"   浮力   ", "", "    FW    ", "   kN/m   ", "  kN･m/m  "},
      {wave ? "  引波力  " : "  地震力  ", "", wave ? "    Pn    " : "    WH    ", "   kN/m   ",
       "  kN･m/m  "},
      {wave ? " 揚圧力 " : " 動水圧 ", "", wave ? "   Pu   " : "   Pdw  ", "  kN/m  ", " kN･m/m "},
      {"上載荷重", " (鉛直)", "    Q   ", "  kN/m  ", " kN･m/m "},
      {"上載荷重", " (水平)", "   QH   ", "  kN/m  ", " kN･m/m "},
      {" 他外力 ", " (鉛直)", "   PK   ", "  kN/m  ", " kN･m/m "},
      {" 他外力 ", " (水平)", "   PKH  ", "  kN/m  ", " kN･m/m "},
  }};
  std::string slide = "1.000", over = "1.000";
  // The safety-factor method shows the required factors of the situation. Under standard 3 the
  // overturning cell stays blank, because that standard judges by e or d and point_rows prints the
  // limit beside each point. The partial-factor methods compare with 1.0.
  if (method == 0) {
    slide = CFormat("%6.3f", eng.safety.sf[0][situation]);
    over = eng.cond.standard == 3 ? "      " : CFormat("%6.3f", eng.safety.sf[1][situation]);
  } else {
    slide = over = CFormat("%6.3f", 1.0);
  }
  for (int r = 0; r < 5; ++r) {
    const int y = v + kRow * (r + 1) - 5;
    for (int c = 0; c < 11; ++c) s.text(X[c] + 10, y, cells[c][r]);
    s.text(X[11] + 10, y, r == 3 ? " 滑動 " : r == 4 ? slide : "");
    s.text(X[12] + 10, y, r == 3 ? " 転倒 " : r == 4 ? over : "");
  }
  s.line(0, v + 285, kRight, v + 285);
  s.line(0, v + 475, kRight, v + 475);
}

// v picks the surcharge variant, 0 without and 1 with the load on the wall. single only matters
// for H30, where a lone row has room for wider spacing.
std::string infill_text(int method, const InfillPoint& p, int v, bool single = false) {
  if (single && method == 2)
    return CFormat("Mf=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f  (γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)", p.sum_mf,
                   p.wt[2][v], p.ph[2][v], p.gamma_r[v], p.gamma_s[v], p.m[v]);
  switch (method) {
    case 0:
      return CFormat("Mf=%1.3f  ΣMV=%1.3f  ΣMH=%1.3f", p.sum_mf, p.wt[0][v], p.ph[0][v]);
    case 1:
      return CFormat("Mfd=%1.3f  ΣMV=%1.3f  γaΣMH=%1.3f", p.mfd, p.wt[1][v],
                     p.h19_design_action[v]);
    default:
      return CFormat("Mf=%1.3f ΣMV=%1.3f ΣMH=%1.3f (γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)", p.sum_mf,
                     p.wt[2][v], p.ph[2][v], p.gamma_r[v], p.gamma_s[v], p.m[v]);
  }
}

// The anchor's share in the sums of a result row whose factors take it in (group 0, under
// the safety-factor method and H30), appended to each sum as the factor adds it: TV to ΣV,
// TH to ΣH (taken off), to ΣV (inside μ) or after μ (a resisting force outside it); the
// moments of TV and TH to ΣMV and ΣMH by the moment option. Each term carries the sign it
// takes in the factor; a term below 0.0001 is left out.
struct AnchorShare {
  std::string v, h, mv, mh, after_mu;
};
AnchorShare anchor_share(int method, const PointForceSums& f) {
  AnchorShare a;
  // H19 gets no share, nor does a case whose anchor is off; all terms stay empty and sums_text
  // then changes nothing.
  if (method == 1 || f.anchor_on[0] != 1) return a;
  auto term = [](double x) { return std::fabs(x) < 0.0001 ? std::string() : CFormat("%+1.3f", x); };
  const int h_mode = eng.anchor.anchor_h_mode;
  // The road standard places the resultant with M(TH) taken off ΣMH, whatever the option.
  const int m_mode = eng.cond.standard == 3 ? 0 : eng.anchor.anchor_m_mode;
  // With TV = 12 and TH = 30, option 0 gives ΣV "+12.000" and ΣH "-30.000"; option 2 gives ΣV
  // "+12.000+30.000" and leaves ΣH alone; option 1 writes "TH=30.000" after μ.
  a.v = term(f.tv[0]);
  if (h_mode == 0) a.h = term(-f.th[0]);
  if (h_mode == 1 && std::fabs(f.th[0]) >= 0.0001) a.after_mu = CFormat("TH=%1.3f", f.th[0]);
  if (h_mode == 2) a.v += term(f.th[0]);
  // M(TH) where the check takes it (anchored_moments).
  a.mv = term(f.m_tv[0]);
  if (anchor_mth_resists(m_mode))
    a.mv += term(f.m_th[0]);
  else
    a.mh = term(-f.m_th[0]);
  return a;
}

// The sums of a result row with the anchor's share where its factors take it in, in the
// drawing's character box, or smaller where the terms would run into the ratio cells.
// The sums after a variant's heading in size 60 (the longer, "〔壁体上の上載荷重を考慮しない〕",
// 16 full-width characters from 10 to 970): a tenth of its height clear of it.
constexpr int kSumsAfterVariant = 980;

void sums_text(Sheet& s, int x, int y, int method, const PointForceSums& f,
               const PointCheckResults& r, const H30Check& h, int v, bool tight, bool ratios) {
  std::string t = summary_sums_text(method, f, r, h, v, tight);
  const AnchorShare a = ratios ? anchor_share(method, f) : AnchorShare{};
  // Puts a term directly behind the number that follows the key, so "ΣMV=50.000" becomes
  // "ΣMV=50.000+3.000". It relies on the labels of summary_sums_text and on the blank between its
  // sums; a key that is not found leaves the text as it is.
  auto after = [&](const std::string& key, const std::string& share) {
    if (share.empty()) return;
    const std::size_t at = t.find(key);
    if (at == std::string::npos) return;
    const std::size_t end = t.find(' ', at);
    t.insert(end == std::string::npos ? t.size() : end, share);
  };
  after("ΣMV=", a.mv);
  after("ΣMH=", a.mh);
  after("ΣV=", a.v);
  after("ΣH=", a.h);
  if (!a.after_mu.empty()) t += (tight ? " " : "  ") + a.after_mu;
  // Room up to 10 short of the ratio columns. From x = 10 this is 3725, enough for 99 half-width
  // characters at full size; 100 characters would need 3750, so the size drops to 3725 * 2 / 100 =
  // 74. It does not go below 40.
  const int room = X[11] - 10 - x;
  const int length = plat::Cp932Length(t);
  s.text(x, y, t, length * kChar / 2 <= room ? kChar : std::max(40, room * 2 / length));
}

// A pull-out check without an action formed no ratio: "----", as a check not made.
std::string pullout_cell(int method, const InfillPoint& p, int v) {
  return infill_formed(method, p, v) ? value(12, summary_pullout_ratio(method, p, v))
                                     : CFormat("%*s", kWidth[12], "----");
}

// The rows of the check points; returns the y of the table's last line.
int point_rows(Sheet& s, int v, int c, int situation, int method) {
  const StabilityCase& sc = stability_cases[c];
  const InfillCase& ic = infill_cases[c];
  const BearingCase& bc = bearing_cases[c];
  const int n = eng.check_points_in_use();
  const Groups g = method == 1 ? Groups{1, 2} : Groups{0, 0};
  // Notes whether some check point already shows both surcharge variants; if so, the last point
  // needs no extra row for the bearing results.
  bool any_two = false;
  for (int j = 0; j < n; ++j) any_two = any_two || sc.variants[j] == 2;
  const bool road = eng.cond.standard == 3;
  int y = v + 475;
  // Fills the two ratio cells of the row ending at yy and draws their left edges. Empty strings
  // still draw the edges, which keeps the grid whole on rows without ratios.
  auto ratio_pair = [&](int yy, const std::string& a, const std::string& b) {
    s.text(X[11] + 10, yy - 5, a);
    s.text(X[12] + 10, yy - 5, b);
    s.line(X[11], yy, X[11], yy - kRow);
    s.line(X[12], yy, X[12], yy - kRow);
  };
  for (int j = 0; j < n; ++j) {
    const PointForceSums& f = sc.sums[j];
    const PointCheckResults& r = sc.checks[j];
    const H30Check& h = sc.h30[j];
    // When only the bearing check has two variants, the last point still shows the sums of both,
    // so that each reaction below has its loads in the table. The second row then has empty ratio
    // cells.
    const bool extra = j == n - 1 && !any_two && bc.variants == 2;
    const bool two = sc.variants[j] == 2 || extra;

    // Two row pitches: the level text goes in the lower row, and the upper one is left as a gap
    // before the point.
    y += 2 * kRow;
    s.line(0, y, kRight, y);
    std::string level = CFormat(" %+1.3f m 面  ", eng.check_point[j].pos_y);
    if (method == 2)
      level += CFormat("  滑動(γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)  転倒(γ\\DR=%1.2f,γ\\DS=%1.2f,m=%1.2f)",
                       h.gr_slide, h.gs_slide, h.m_slide, h.gr_over, h.gs_over, h.m_over);
    s.text(10, y - 5, level);

    const bool eq = situation == 1;
    // Same order as the columns of header(). The two surcharge columns show 0 unless both variants
    // are listed, since only then does the surcharge on the wall differ between the rows.
    const std::array<double, 11> force = {
        f.ph[g.f], f.pv[g.f], f.pw[g.f], f.wv[g.f], f.wf[g.f], eq ? f.wh[g.f] : f.pn[g.f],
        eq ? f.pdw[g.f] : f.pu[g.f], two ? f.jkv[g.f] : 0.0, two ? f.jkh[g.f] : 0.0, f.tgv[g.f],
        f.tgh[g.f]};
    const std::array<double, 11> moment = {
        f.m_ph[g.m], f.m_pv[g.m], f.m_pw[g.m], f.m_wv[g.m], f.m_wf[g.m],
        eq ? f.m_wh[g.m] : f.m_pn[g.m], eq ? f.m_pdw[g.m] : f.m_pu[g.m],
        two ? f.m_jkv[g.m] : 0.0, two ? f.m_jkh[g.m] : 0.0, f.m_tgv[g.m], f.m_tgh[g.m]};
    y += kRow;
    for (int col = 0; col < 11; ++col) s.text(X[col] + 10, y - 5, value(col, force[col]));
    if (road) {
      // The active limit setting gives the label printed in the force row; the limit's value
      // follows in the moment row of the same column.
      const int choice = eng.cond.road_overturn_mode == 0 ? eng.safety.e_limit[situation]
                                                          : eng.safety.d_limit[situation];
      const char* label = choice == 1                           ? "B/3="
                          : eng.cond.road_overturn_mode == 0 ? "B/6="
                                                                : "B/2=";
      s.text(X[12] + 10, y - 5, label);
    }
    y += kRow;
    for (int col = 0; col < 11; ++col) s.text(X[col] + 10, y - 5, value(col, moment[col]));
    if (road) s.text(X[12] + 10, y - 5, value(12, r.ecc_limit[0]));
    for (int col = 0; col < 12; ++col) s.line(X[col + 1], y - 2 * kRow, X[col + 1], y);
    s.line(0, y, kRight, y);
    y += kRow;
    s.line(0, y, kRight, y);

    if (two) {
      s.text(10, y - 10, "〔壁体上の上載荷重を考慮しない〕", 60);
      sums_text(s, kSumsAfterVariant, y - 5, method, f, r, h, 0, true, true);
    } else {
      sums_text(s, 10, y - 5, method, f, r, h, 0, false, true);
    }
    ratio_pair(y, summary_slide_text(method, r, h, 0, kWidth[11]),
               summary_over_text(method, r, h, 0, kWidth[12]));
    if (two) {
      y += kRow;
      s.line(0, y, kRight, y);
      s.text(10, y - 10, "〔壁体上の上載荷重を考慮する〕", 60);
      // The last argument is false for the extra row, which keeps the anchor terms out of sums
      // that have no ratio beside them.
      sums_text(s, kSumsAfterVariant, y - 5, method, f, r, h, 1, true, sc.variants[j] == 2);
      if (sc.variants[j] == 2)
        ratio_pair(y, summary_slide_text(method, r, h, 1, kWidth[11]),
                   summary_over_text(method, r, h, 1, kWidth[12]));
      else
        ratio_pair(y, "", "");
    }

    const InfillPoint& ip = ic.points[j];
    // Points without a computed pull-out check get no row. The check has a single ratio, which
    // goes in the overturning column; the sliding cell is dashed.
    if (ip.computed == 1) {
      y += kRow;
      s.line(0, y, kRight, y);
      if (ic.variants[j] == 2) {
        s.text(10, y - 10, "〔抜出検討：壁体上の上載荷重を考慮しない〕", 60);
        // 1270 is where the heading ends: 21 full-width characters of size 60 from x = 10. A
        // longer heading or a larger size needs this start moved, here and in the second variant.
        s.text(1270, y - 5, infill_text(method, ip, 0));
      } else {
        s.text(10, y - 5, "〔抜出検討〕 " + infill_text(method, ip, 0, true));
      }
      ratio_pair(y, "  ----", pullout_cell(method, ip, 0));
      if (ic.variants[j] == 2) {
        y += kRow;
        s.line(0, y, kRight, y);
        s.text(10, y - 10, "〔抜出検討：壁体上の上載荷重を考慮する〕", 60);
        s.text(1270, y - 5, infill_text(method, ip, 1));
        ratio_pair(y, "  ----", pullout_cell(method, ip, 1));
      }
    }
  }
  // The side rules are drawn last because their length is known only after all rows. The returned
  // y is where bearing_block starts.
  s.line(0, v, 0, y);
  s.line(kRight, v, kRight, y);
  return y;
}

// Draws one or two variants side by side, the second starting half the table width to the right. y
// restarts from y_t for each, so both columns begin level; the deeper one sets the sheet's bottom.
void bearing_block(Sheet& s, int y_t, int c) {
  const BearingCase& bc = bearing_cases[c];
  const int sections = std::clamp(eng.ground_count, 0, kGroundSections);
  const int variants = bc.variants == 2 ? 2 : 1;
  for (int p = 0; p < variants; ++p) {
    const int x = 10 + p * (kRight / 2);
    int y = y_t + 2 * kRow;
    // Moves down one row before writing, so y is always the row last used and a gap is made by
    // adding to y between calls.
    auto put = [&](const std::string& t) {
      y += kRow;
      s.text(x, y - 5, t);
    };
    if (variants == 2) {
      s.text(x, y - 5, p == 0 ? "〔壁体上の上載荷重を考慮しない場合〕" : "〔壁体上の上載荷重を考慮した場合〕");
      y += kRow;
    }
    const BaseReaction& r = bc.reaction[p];
    // A reaction not formed: "----" for what was not computed, not the zeros left.
    const bool formed = unformed_reaction(r) == nullptr;
    auto v8 = [&](double v) { return formed ? CFormat("%8.3f", v) : std::string("    ----"); };
    // Without a vertical force neither x nor e was computed; θ neither, nor for a
    // resultant outside the base that formed no reaction.
    auto v6 = [&](bool computed, const char* format, double v) {
      return computed ? CFormat(format, v) : std::string("  ----");
    };
    const bool has_v = std::fabs(r.v) >= 0.0001;
    s.text(x, y - 5, "  壁体底面反力");
    put(CFormat("    P1 =%s (kN/m\\U2)    偏心量 e =%s (m)", v8(r.p1).c_str(),
                v6(has_v, "%6.3f", r.e).c_str()));
    put(CFormat("    P2 =%s (kN/m\\U2)           x =%s (m)", v8(r.p2).c_str(),
                v6(has_v, "%6.3f", r.x).c_str()));
    put(CFormat("     b =%s (m)               θ=%s (度)", v8(r.b_loaded).c_str(),
                v6(resultant_placed(r), "%6.1f", spread_theta(r)).c_str()));
    if (reaction_behind_heel(r)) {
      // The closing box's warning, in lines that keep within the variant's half.
      put(std::string("  ") + kBehindHeelMark + " " + kBehindHeelWarning[0]);
      const std::string second = kBehindHeelWarning[1];
      // The sentence is broken before "計算" to fit the half width. The text must contain that word:
      // without it find returns npos and the second substr throws std::out_of_range.
      const std::size_t cut = second.find("計算");
      put("     " + second.substr(0, cut));
      put("     " + second.substr(cut));
    }
    if (sections > 0) {
      y += 2 * kRow;
      s.text(x, y - 5, "  地盤支持力");
    }
    for (int i = 0; i < sections; ++i) {
      // Type 3 is clay, 5 SCP, 6 rock, and other values are treated as sand. Types 2 and 4 are
      // sand with a second plane below, clay for 2 and SCP for 4, so they print two planes with a
      // capacity each.
      const int type = eng.ground[i].ground_type;
      const SectionLevels& lv = bc.levels[p][i];
      if (sections >= 2) put(CFormat("   %c断面", 'A' + i));
      const char* plane = type == 3   ? "   粘性土面(%+7.3fm)"
                          : type == 5 ? "   SCP改良面(%+7.3fm)"
                          : type == 6 ? "   岩盤面(%+7.3fm)"
                                      : "   砂質土面(%+7.3fm)";
      auto level = [&](const char* format, double v) {
        // The number is not formed, but the plane's name is still wanted: the text is formatted
        // with 0.0, cut at the bracket and closed with dashes, so each name is written only in its
        // format string.
        if (formed) return CFormat(format, v);
        std::string t = CFormat(format, 0.0);  // the face's name with "----" for its level
        return t.substr(0, t.find('(')) + "(    ----)";
      };
      // A blank after each "=" and before each unit: a value of its field's full width
      // stands clear of both.
      put(level(plane, lv.first_plane));
      // With the flag set, the two lengths and the load come from bc.finite; otherwise the spread
      // width and end pressures come from the first entry of bc.spread. The second entry belongs
      // to the lower plane.
      if (lv.finite_flag != 0) {
        const FiniteMoundLoad& fm = bc.finite[p][i];
        put(CFormat("     L1 = %s (m)       L2 = %s (m)", v8(fm.b1e).c_str(), v8(fm.b2e).c_str()));
        put(CFormat("     q\\DG = %s (kN/m\\U2)", v8(fm.q_e).c_str()));
      } else {
        const LoadSpread& ls = bc.spread[p][i][0];
        put(CFormat("     b' = %s (m)", v8(ls.b_spread).c_str()));
        put(CFormat("    P1' = %s (kN/m\\U2)   P2' = %s (kN/m\\U2)", v8(ls.p1s).c_str(),
                    v8(ls.p2s).c_str()));
      }
      const double qa = type == 3   ? bc.clay[p][i].qa
                        : type == 5 ? bc.scp[p][i].qa
                        : type == 6 ? bc.rock[p][i].qa
                                    : bc.sand[p][i].qa;
      put(CFormat("     qa = %s (kN/m\\U2)", v8(qa).c_str()));
      if (type == 2 || type == 4) {
        const LoadSpread& ls = bc.spread[p][i][1];
        put(level(type == 2 ? "   粘性土面(%+7.3fm)" : "   SCP改良面(%+7.3fm)", lv.second_plane));
        put(CFormat("     b' = %s (m)", v8(ls.b_spread).c_str()));
        put(CFormat("    P1' = %s (kN/m\\U2)   P2' = %s (kN/m\\U2)", v8(ls.p1s).c_str(),
                    v8(ls.p2s).c_str()));
        put(CFormat("     qa = %s (kN/m\\U2)",
                    v8(type == 2 ? bc.clay[p][i].qa : bc.scp[p][i].qa).c_str()));
      }
      // Leaves a blank row before the next section.
      y += kRow;
    }
  }
}

}  // namespace

// True when the coefficients for earth pressure, inertia and dynamic water pressure are not all
// equal within 0.0001. Both the texts in the head and the table's position depend on this answer.
bool summary_seismic_apart() {
  const auto& kh = eng.cond.kh;
  return std::fabs(kh[0] - kh[2]) >= 0.0001 || std::fabs(kh[2] - kh[3]) >= 0.0001;
}

std::string summary_sums_text(int method, const PointForceSums& f, const PointCheckResults& r,
                              const H30Check& h, int v, bool tight) {
  const int d = eng.cond.friction_digits;
  const char* sep = tight ? " " : "  ";
  // Builds the format first, so that the three methods differ only in labels and arguments. Each
  // branch must pass five values in this order, then the digits for the last number, because
  // "%1.*f" reads its precision from the argument list.
  auto form = [&](const char* h1, const char* h2, const char* mu) {
    return std::string(sep) + "ΣV=%1.3f" + sep + h1 + "=%1.3f" + sep + "ΣMV=%1.3f" + sep + h2 +
           "=%1.3f" + sep + mu + "=%1.*f";
  };
  std::string fmt;
  switch (method) {
    case 0:
      fmt = form("ΣH", "ΣMH", "μ");
      return CFormat(fmt.c_str() + (tight ? 1 : 0), f.normal[0][v], f.tangent[0][v],
                     f.moment_v[0][v], f.moment_h[0][v], d, r.mu_d[0]);
    case 1:
      fmt = form("γaΣH", "γaΣMH", "fd");
      // In the tight form the leading separator is one blank and is skipped; the wide form keeps
      // its two as an indent. H19 takes group 1 for the sliding sums and group 2 for the
      // overturning sums.
      return CFormat(fmt.c_str() + (tight ? 1 : 0), f.normal[1][v], r.act_slide[1][v],
                     f.moment_v[2][v], r.act_over[2][v], d, r.mu_d[1]);
    default:
      fmt = form("ΣH", "ΣMH", "f");
      return CFormat(fmt.c_str() + (tight ? 1 : 0), f.normal[0][v], f.tangent[0][v],
                     f.moment_v[0][v], f.moment_h[0][v], d, h.mu);
  }
}

double summary_slide_ratio(int method, const PointCheckResults& r, const H30Check& h, int v) {
  return method == 0 ? r.f_slide[0][v] : method == 1 ? r.f_slide[1][v] : h.ratio_slide[v];
}

double summary_over_value(int method, const PointCheckResults& r, const H30Check& h, int v) {
  // The road standard judges |e| against its bound: a signed e behind the middle would
  // read as within it.
  if (eng.cond.standard == 3)
    return eng.cond.road_overturn_mode == 0 ? std::fabs(r.ecc[v]) : r.x[v];
  // H19 keeps overturning in row 2 and sliding in row 1. The judgement codes in summary_over_text
  // use the same rows, so a cell's number and its code belong to one check.
  return method == 0 ? r.f_over[0][v] : method == 1 ? r.f_over[2][v] : h.ratio_over[v];
}

double summary_pullout_ratio(int method, const InfillPoint& p, int v) {
  return method == 0 ? p.sf[v] : method == 1 ? p.h19_ratio[v] : p.h30_ratio[v];
}

namespace {
// A check whose action is zero or less was not made: its cell is "----". Under H30 a
// resistance of zero forms no ratio, one below zero a negative one that would read as met
// beside "≦1.0": both fail, "OUT".
std::string ratio_text(int code, bool h30, double value, int width) {
  // The code is tested before the number is used, so a ratio left over from a check that was not
  // made is never printed.
  if (judge_not_made(code)) return CFormat("%*s", width, "----");
  if (h30 && judge_fails_by_resistance(code)) return CFormat("%*s", width, "OUT");
  return CFormat("%*.3f", width, value);
}
}  // namespace

std::string summary_slide_text(int method, const PointCheckResults& r, const H30Check& h, int v,
                               int width) {
  // The code must come from the same method and row as summary_slide_ratio, or the dashes would
  // describe another check than the number.
  const int code = method == 0   ? r.judge_slide[0][v]
                   : method == 1 ? r.judge_slide[1][v]
                                 : h.judge_slide[v];
  return ratio_text(code, method == 2, summary_slide_ratio(method, r, h, v), width);
}

std::string summary_over_text(int method, const PointCheckResults& r, const H30Check& h, int v,
                              int width) {
  // The road standard shows e or d, which no normal force leaves unformed.
  if (eng.cond.standard == 3)
    return r.judge_ecc[v] == kEccentricityNotFormed ? CFormat("%*s", width, "----")
                               : CFormat("%*.3f", width, summary_over_value(method, r, h, v));
  const int code = method == 0   ? r.judge_over[0][v]
                   : method == 1 ? r.judge_over[2][v]
                                 : h.judge_over[v];
  return ratio_text(code, method == 2, summary_over_value(method, r, h, v), width);
}

// A safety-factor run while a partial-factor method is set gets its own file names, such as
// "KEKA_SF", so it does not overwrite the files of the partial-factor run.
std::string summary_stem(const char* stem, int method) {
  const bool companion = method == 0 && eng.cond.PartialFactorMethod != 0;
  return std::string(stem) + (companion ? "_SF" : "");
}

// Order 0 returns k itself, running through the situations of each tide. The other order swaps the
// two: k = 1 gives case 4 and k = 6 gives 2 * 4 + 1 = 9, so each situation runs through the tides.
// Over k = 0 to 15 each case comes once.
int summary_case(int k) {
  return eng.cond.heading_order == 0 ? (k / 4) * 4 + k % 4 : (k % 4) * 4 + k / 4;
}

// Writes two files for one method: the page file, which only names the drawings, and the drawing
// file that holds them. For each case the head, table and bearing block go into a Sheet, which is
// then replayed into the drawing. The result is 0 even when a file could not be opened.
int keka_pdt(int method) {
  method = std::clamp(method, 0, 2);
  const std::string stem = summary_stem("KEKA", method);
  const int nn = engine_settings.page_no[25];
  std::vector<int> cases;
  for (int k = 0; k < kCases; ++k) {
    const int c = summary_case(k);
    // The same list serves the pages and the drawings, so each name on a page has its drawing and
    // both keep the chosen order.
    if (eng.cases.case_on[c / 4][c % 4] == 1) cases.push_back(c);
  }

  PageWriter page;
  if (open_report_page(page, page_file_name(nn, stem, ".PDT"), kTitle[method])) {
    page.Line(kTitle[method]);
    write_pdt_header(page);
    page.Unnumbered(0, kHeading[method]);
    for (int c : cases) page.Drawing(1, CFormat("KEKKA%02d%d.PZK", c, method));
    page.End();
    page.Close();
  }

  DrawingWriter out;
  if (!open_report_drawings(out, page_file_name(nn, stem, ".PZA"), kTitle[method])) return 0;
  // y of the table's top rule: 8 * 95 = 760, or 855 when the three seismic coefficients take extra
  // rows in the head.
  const int v = ((summary_seismic_apart() ? 1 : 0) + 8) * kRow;
  for (int c : cases) {
    Sheet s;
    conditions_block(s);
    header(s, v, c / 4, c % 4, method);
    // The order matters: the table's height depends on its rows, and the bearing block hangs from
    // the y returned here.
    const int y_t = point_rows(s, v, c, c % 4, method);
    bearing_block(s, y_t, c);
    // a table taller than the usual head gets its own height
    const int height = std::max(65, s.bottom / 100 + 2);
    out.Begin(CFormat("KEKKA%02d%d.PZK", c, method), 46, height);
    s.emit(out);
    out.End();
  }
  out.Close();
  return 0;
}

// Registers the two summary reports by name; the method chosen by the caller is handed on to each.
void add_summary_reports(EnginePhases& phases) {
  phases.reports["keka_pdt"] = [](int method) { return keka_pdt(method); };
  phases.reports["kekb_pdt"] = [](int method) { return kekb_pdt(method); };
}

}  // namespace engine
