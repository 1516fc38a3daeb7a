// Input check list: the partial factors of the H19 and H30 methods and the anchor
// catalogue, as lists of CHECKLIST.TXT and as tables of the check-list page (the factor
// tables also stand on the design-conditions page, mode 1).
#include <cmath>
#include <string>

#include "checklist_tables.h"
#include "engine_control/checklist.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Situation s is examined for some tide level.
bool situation_active(int s) {
  // One examined tide level is enough, so the loop stops at the first hit. The mode 1 tables use
  // this to leave out whole situations; the mode 0 tables and the text lists do not ask it.
  for (int t = 0; t < 4; ++t) {
    if (cl::case_on(t, s) == 1) return true;
  }
  return false;
}

// True when a block of type 3 is related to at least one check point. A type 3 block that no check
// point refers to does not count, so it does not bring up the pull-out tables by itself.
bool cellular_related() {
  for (int slot = 0; slot < 20; ++slot) {
    if (cl::block_type(slot) != 3) continue;
    for (int i = 0; i < cl::check_point_count(); ++i) {
      if (cl::check_point(i).related[slot] == 1) return true;
    }
  }
  return false;
}

// ---- H19, text ----

enum class Pattern { F, A, B, C };

// Builds the sliding, overturning and μ/Xk cells of one row. F shows sliding only, C shows sliding
// and overturning, B shows all three, and A shows all three except that μ/Xk becomes a dash in the
// earthquake situation (s = 1).
std::string h19_columns(Pattern p, int row, int s) {
  // Each situation owns four consecutive columns of psf: sliding, overturning, μ/Xk and bearing.
  // For s = 2 the set starts at 9, so this function reads columns 9, 10 and 11, and the bearing
  // factor of the same situation stands in column 12.
  const int set = 1 + 4 * s;
  std::string text;
  for (int k = 0; k < 3; ++k) {
    const double v = cl::psf(row, set + k);
    if (k == 0 || (k == 1 && p != Pattern::F)) {
      text += CFormat("   %4.2f ", v);
    } else if (p == Pattern::F) {
      // A full-width dash takes two columns, so this cell is 8 wide like the two-decimal numbers.
      // The dash for μ/Xk below has one more blank to match its 9-wide three-decimal number.
      text += "    －  ";
    } else if (p == Pattern::C || (p == Pattern::A && s == 1)) {
      text += "    －   ";
    } else {
      text += CFormat("   %5.3f ", v);
    }
  }
  return text;
}

// ---- H30 ----

bool below(double v) { return std::fabs(v) < 0.0001; }

// CHECKLIST.TXT: a factor below 0.0001 is not in use and stands in parentheses.
std::string h30_text_triple(const H30FactorGroup& g) {
  // Returns the three cells and the line end, so callers must not add a newline. Both forms of
  // each cell are 9 wide, which keeps the columns aligned with or without parentheses.
  std::string text;
  for (double v : {g.gamma_r, g.gamma_s}) {
    text += below(v) ? CFormat("  (%4.2f) ", v) : CFormat("   %4.2f  ", v);
  }
  // m stands plain only when neither γR nor γS is in use. With γR = 0, γS = 0 and m = 1.2 the row
  // reads (0.00) (0.00) 1.20; with γR = 0.8, γS = 1.1 and m = 1.0 it reads 0.80 1.10 (1.00).
  text += below(g.gamma_r) && below(g.gamma_s) ? CFormat("    %4.2f \n", g.m)
                                               : CFormat("   (%4.2f)\n", g.m);
  return text;
}

// The page: a γR or γS of 1.0 stands in parentheses, m when either differs from 1.0.
void h30_page_triple(PageWriter& p, const H30FactorGroup& g) {
  // The page tests against 1.0 and the text list against 0, so one group can carry different
  // parentheses in the two outputs. With γR = γS = 1.0 and m = 1.2 the page shows (1.00) (1.00)
  // 1.20, the text list 1.00 1.00 (1.20).
  const bool r_one = std::fabs(g.gamma_r - 1.0) < 0.0001;
  const bool s_one = std::fabs(g.gamma_s - 1.0) < 0.0001;
  p.Field(3, r_one ? CFormat("(%4.2f)", g.gamma_r) : CFormat("%4.2f", g.gamma_r));
  p.Field(4, s_one ? CFormat("(%4.2f)", g.gamma_s) : CFormat("%4.2f", g.gamma_s));
  p.Field(5, !r_one || !s_one ? CFormat("(%4.2f)", g.m) : CFormat("%4.2f", g.m));
}

// Puts the column heads above each group of H30 rows; fields 2 to 4 hold the names and 12 to 14
// the symbols below them. The $S and $Z marks enclose the index of a symbol and occur only in page
// strings, as the text lists write plain γR.
void h30_head(PageWriter& p) {
  p.Template(0, "VQZ_PSF00.PFM");
  p.Field(2, "抵抗項");
  p.Field(3, "荷重項");
  p.Field(4, "調整係数");
  p.Field(12, "γ$SR$Z");
  p.Field(13, "γ$SS$Z");
  p.Field(14, "m");
}

std::string h30_name(int s) { return " " + cl::sit_heading(s, 2); }

}  // namespace

// Lists all four situations whether or not they are examined. The first argument of psf is the
// factor's row in the table, not its place in this list, so the printed order 0, 1, 2, 3, 16, 17,
// 7 and so on must be kept by hand, here and in the page version.
void checklist_psf_h19_text(ChecklistOut& o) {
  const auto& b = cl::h19();
  o << "\n"
    << "【部分係数一覧(H19港湾基準)】\n";
  for (int s = 0; s < 4; ++s) {
    o << CFormat("  ◎ %s\n", cl::S(cl::sit_heading(s, 1)));
    o << "   ◇ 滑動,転倒用\n";
    o << "                           γ滑動  γ転倒   μ/Xk\n";
    o << "     摩擦係数      γf    " << h19_columns(Pattern::F, 0, s) << "\n";
    o << "     土圧          γPH   " << h19_columns(Pattern::A, 1, s) << "\n";
    o << "                   γPV   " << h19_columns(Pattern::A, 2, s) << "\n";
    o << "     残留水位      γRWL  " << h19_columns(Pattern::A, 3, s) << "\n";
    // Backwash force and negative uplift have rows only in the wave situation, s = 2. The seismic
    // coefficient below is likewise bound to s = 1.
    if (s == 2) {
      o << "     引き波波力    γPn   " << h19_columns(Pattern::B, 16, s) << "\n";
      o << "     負の揚圧力    γPU   " << h19_columns(Pattern::B, 17, s) << "\n";
    }
    o << "     単位体積重量  γRC   " << h19_columns(Pattern::A, 7, s) << "\n";
    o << "                   γNC   " << h19_columns(Pattern::A, 8, s) << "\n";
    o << "                   γSAND " << h19_columns(Pattern::A, 9, s) << "\n";
    if (s == 1) o << "     照査用震度    γKh   " << h19_columns(Pattern::C, 12, s) << "\n";
    o << "     構造解析係数  γa    " << h19_columns(Pattern::C, 11, s) << "\n";
    o << "     ※ μ/Xk：平均値の偏り(平均値/特性値)\n";
    o << "\n";
    // The fourth column of the situation's set: 4, 8, 12 and 16 for s = 0 to 3.
    const int bearing = 4 + 4 * s;
    o << "   ◇ 基礎の支持力(Bishop)用\n";
    o << CFormat("     土圧               γPH       %4.2f\n", cl::psf(1, bearing));
    o << CFormat("     残留水位           γRWL      %4.2f\n", cl::psf(3, bearing));
    if (s == 2) o << CFormat("     引き波波力         γPn       %4.2f\n", cl::psf(16, bearing));
    if (s == 1) o << CFormat("     照査用震度         γKh       %4.2f\n", cl::psf(12, bearing));
    // From here the Bishop factors come from the per-situation arrays of cl::h19(), indexed by s
    // itself. Only the load factors above are read from the psf table with the bearing column.
    o << CFormat("     分割細片の上載荷重 γq        %4.2f\n", b.gamma_q[s]);
    o << CFormat("     分割細片重量       γW'       %4.2f\n", b.gamma_w[s]);
    o << CFormat("     せん断抵抗角の正接 γtanφ'   %4.2f\n", b.gamma_tan_phi[s]);
    o << CFormat("     粘着力             γC'       %4.2f\n", b.gamma_c[s]);
    o << CFormat("     構造解析係数       γa        %4.2f\n", b.gamma_a[s]);
    o << "\n";
  }
  o << "\n";
  // This table is turned round: the situations are the columns, in index order 0 to 3, and the
  // soil types are the rows.
  o << "【部分係数一覧(H19港湾基準：浅い基礎の支持力)】\n";
  o << "                         永続      地震      波浪      津波\n";
  o << CFormat("   ◇ 砂質土 γR        %5.2f     %5.2f     %5.2f     %5.2f\n", b.gamma_r_sandy[0],
               b.gamma_r_sandy[1], b.gamma_r_sandy[2], b.gamma_r_sandy[3]);
  o << CFormat("   ◇ 粘性土 γR        %5.2f     %5.2f     %5.2f     %5.2f\n", b.gamma_r_clayey[0],
               b.gamma_r_clayey[1], b.gamma_r_clayey[2], b.gamma_r_clayey[3]);
}

void checklist_psf_h30_text(ChecklistOut& o) {
  const auto& h = cl::h30();
  o << "\n"
    << "【部分係数一覧(H30港湾基準)】\n";
  o << "  ◎ 安定性(滑動、転倒)の照査\n";
  o << "                                           抵抗項   荷重項   調整係数\n";
  o << "                                            γR      γS        m    \n";
  for (int s = 0; s < 4; ++s) {
    // h30_text_triple closes the line. The overturning line starts with blanks in place of the
    // situation name, so the name stands once for the pair.
    o << CFormat("   %-30s  滑動  ", cl::S(cl::sit_heading(s, 2))) << h30_text_triple(h.sliding[s]);
    o << "                                   転倒  " << h30_text_triple(h.overturning[s]);
  }
  // Both conditions are needed: the pull-out check is switched on, and some check point has a
  // related block of type 3. The page version uses the same test, so the two outputs show or drop
  // the group together.
  if (cl::cellular().cp_sw == 1 && cellular_related()) {
    o << "\n"
      << "  ◎ セルラーブロック中詰め抜出しの照査\n";
    o << "                                           抵抗項   荷重項   調整係数\n";
    o << "                                            γR      γS        m    \n";
    for (int s = 0; s < 4; ++s) {
      o << CFormat("   %-30s  転倒  ", cl::S(cl::sit_heading(s, 2)))
        << h30_text_triple(h.pullout[s]);
    }
  }
  // Without a ground section there is no shallow foundation to list. With one, both soil columns
  // are printed whatever its type, whereas the mode 1 page selects them by ground type.
  if (cl::ground_count() > 0) {
    o << "\n"
      << "  ◎ 浅い基礎の支持力照査\n";
    o << "                                            調整係数 mB \n";
    o << "                                           砂質土   粘性土\n";
    for (int s = 0; s < 4; ++s) {
      o << CFormat("   %-30s          %5.2f    %5.2f", cl::S(cl::sit_heading(s, 2)), h.mb_sandy[s],
                   h.mb_clayey[s])
        << "\n";
    }
  }
}

void checklist_anchor_text(ChecklistOut& o) {
  const auto& a = cl::anchor();
  const int method = cl::conditions().PartialFactorMethod;
  o << "\n";
  o << (a.anchor_kind == 0 ? "【タイブルアンカー】\n" : "【ＥＨＤアンカー】\n");
  o << "                    引張       降伏点       許容荷重 Tas(kN)   \n";
  o << "  呼  称            荷重        荷重       常  時      地震時  \n";
  // The line is left open here. Each of the three branches below must finish it with its own
  // newline, or the first anchor would land in the heading.
  o << "                   Tus(kN)     Tys(kN)    ";
  // The heads tell how the allowable was formed: a fraction of Tus outside method 2, a multiple of
  // Tys for method 2 with the EHD anchor. For method 2 with the tie cable three factors are
  // involved, so the heads stay empty and a note below the table gives the formula.
  if (method == 2 && a.anchor_kind == 0) {
    o << "\n";
  } else if (method == 2) {
    o << CFormat(" %3.1fTys     %3.1fTys \n", a.anchor_tas_pf[0], a.anchor_tas_pf[1]);
  } else {
    o << CFormat("1/%3.1fTus    1/%3.1fTus \n", a.anchor_tas_f[0], a.anchor_tas_f[1]);
  }
  // Tus and Tys with the decimal of the allowable formed from them, in their columns, so
  // that the row reproduces it (868.6 / 2.5 = 347.4, where "869" gave 347.6).
  for (int i = 0; i < cl::anchor_count(); ++i) {
    const auto& e = cl::anchor_entry(i);
    o << CFormat("  %-12s   %8.1f    %8.1f    %8.1f    %8.1f \n", cl::S(e.ac_name), e.ac_tus,
                 e.ac_tys, e.ac_allow[0], e.ac_allow[1]);
  }
  // Must be the same condition as the empty heads above, so that the rule for the allowable
  // appears exactly once. Index 0 is the ordinary case and 1 the earthquake case, as in ac_allow.
  if (method == 2 && a.anchor_kind == 0) {
    o << "     ※ 許容荷重  Tas = γR/(m・γS)・Tys\n";
    o << CFormat("        常  時    γR = %4.2f , γS = %4.2f , m=%4.2f\n", a.anchor_ta_gr[0],
                 a.anchor_ta_gs[0], a.anchor_ta_m[0]);
    o << CFormat("        地震時    γR = %4.2f , γS = %4.2f , m=%4.2f\n", a.anchor_ta_gr[1],
                 a.anchor_ta_gs[1], a.anchor_ta_m[1]);
  }
}

// Mode 0 writes the check-list page with a title, all situations and the shallow-foundation table.
// Mode 1 writes only the examined situations under a section heading and leaves that last table
// out.
void checklist_psf_h19(PageWriter& p, int mode) {
  const auto& b = cl::h19();
  if (mode == 0) {
    p.Template(1, "2行.PFM");
    p.Field(0, "【部分係数一覧】");
  }
  // Row counts of one situation's block, which must follow any row added or removed below. For s =
  // 0: title 1, head 1, 8 factor rows, note 2, Bishop head 1, 7 Bishop rows and 2 closing rows
  // give 22. s = 1 adds one row to each table (24); s = 2 adds two and one (25).
  static const int kKeep[] = {22, 24, 25, 22};
  bool first = true;
  for (int s = 0; s < 4; ++s) {
    // Skipped before first is touched, so the section heading goes above the first situation
    // really printed. If only s = 2 is examined, 25 + 2 = 27 rows are kept together, the 2 being
    // the heading and its blank row.
    if (mode == 1 && !situation_active(s)) continue;
    p.KeepTogether(kKeep[s] + (mode == 1 && first ? 2 : 0), true);
    if (mode == 1 && first) {
      p.Heading(1, "部分係数");
      p.Template(0, "1行.PFM");
    }
    first = false;
    p.Template(0, "1行.PFM");
    p.Field(0, "  " + cl::sit_heading(s, 1));
    p.Template(0, "VXM_CHK31.PFM");
    p.Field(0, " 滑動,転倒");
    p.Field(1, " γ滑動");
    p.Field(2, " γ転倒");
    p.Field(3, " μ/Xk");
    // One row: label, the three factors of sliding, overturning and the mean bias; a
    // field that does not apply shows a dash.
    const int set = 1 + 4 * s;
    auto row = [&](const char* label, int r, bool last, bool no2, bool no3) {
      // The last row of a group uses TemplateLast. A group of one row, such as the friction
      // coefficient, therefore passes last = true at once.
      if (last) {
        p.TemplateLast(0, "VXM_CHK32.PFM");
      } else {
        p.Template(0, "VXM_CHK32.PFM");
      }
      p.Field(0, label);
      p.Field(1, CFormat("%1.2f", cl::psf(r, set)));
      p.Field(2, no2 ? std::string("－  ") : CFormat("%1.2f", cl::psf(r, set + 1)));
      p.Field(3, no3 ? std::string("－  ") : CFormat("%1.3f", cl::psf(r, set + 2)));
    };
    // Gives the same dashes as patterns A and C of the text list: in the earthquake situation μ/Xk
    // is shown for none of the rows.
    const bool quake = s == 1;
    row(" 摩擦係数      γ$Sf$Z", 0, true, true, true);
    row(" 土圧          γ$SPH$Z", 1, false, false, quake);
    row("               γ$SPV$Z", 2, true, false, quake);
    row(" 残留水位      γ$SRWL$Z", 3, true, false, quake);
    if (s == 2) {
      row(" 引き波波力    γ$SPn$Z", 16, false, false, false);
      row(" 負の揚圧力    γ$SPU$Z", 17, true, false, false);
    }
    row(" 単位体積重量  γ$SRC$Z", 7, false, false, quake);
    row("               γ$SNC$Z", 8, false, false, quake);
    row("               γ$SSAND$Z", 9, true, false, quake);
    if (quake) row(" 照査用震度    γ$SKh$Z", 12, true, false, true);
    row(" 構造解析係数  γ$Sa$Z", 11, true, false, true);
    p.Template(0, "2行.PFM");
    p.Field(0, "  ※ μ/Xk：平均値の偏り(平均値/特性値)");
    p.Template(0, "VXM_CHK41.PFM");
    const int bearing = 4 + 4 * s;
    // Takes the value instead of a table row, because the Bishop factors come from two sources,
    // psf and the arrays of b. The structural analysis factor ends the group in every situation,
    // so the optional rows stand before it and never need the last flag.
    auto bishop = [&](const char* label, double v, bool last) {
      if (last) {
        p.TemplateLast(0, "VXM_CHK42.PFM");
      } else {
        p.Template(0, "VXM_CHK42.PFM");
      }
      p.Field(0, label);
      p.Field(1, CFormat("%1.2f", v));
    };
    bishop(" 土圧               γ$SPH$Z", cl::psf(1, bearing), false);
    bishop(" 残留水位           γ$SRWL$Z", cl::psf(3, bearing), false);
    if (s == 2) bishop(" 引き波波力         γ$SPn$Z", cl::psf(16, bearing), false);
    if (quake) bishop(" 照査用震度         γ$SKh$Z", cl::psf(12, bearing), false);
    bishop(" 分割細片の上載荷重 γ$Sq$Z", b.gamma_q[s], false);
    bishop(" 分割細片重量       γ$SW'$Z", b.gamma_w[s], false);
    bishop(" せん断抵抗角の正接 γ$Stanφ'$Z", b.gamma_tan_phi[s], false);
    bishop(" 粘着力             γ$SC'$Z", b.gamma_c[s], false);
    bishop(" 構造解析係数       γ$Sa$Z", b.gamma_a[s], true);
    p.Template(0, "2行.PFM");
  }
  if (mode == 0) {
    p.Template(0, "6行.PFM");
    p.Field(0, "【部分係数一覧(浅い基礎の支持力)】");
    p.Field(1, "                                            永続      地震      波浪      津波");
    // Each factor ends under its column name.
    auto factors = [](const char* label, const std::array<double, 4>& v) {
      // Padding by CP932 width counts a Japanese character as two columns. The label fills 43, the
      // first number takes columns 44 to 48, and each further one lies 10 columns on, the pitch of
      // the names in field 1.
      return plat::Cp932Pad(label, 43, true) +
             CFormat("%5.2f     %5.2f     %5.2f     %5.2f", v[0], v[1], v[2], v[3]);
    };
    p.Field(2, factors("  ◇ 砂質土 γR", b.gamma_r_sandy));
    p.Field(3, factors("  ◇ 粘性土 γR", b.gamma_r_clayey));
  }
}

void checklist_psf_h30(PageWriter& p, int mode) {
  const auto& h = cl::h30();
  if (mode == 0) {
    p.Template(1, "3行.PFM");
    p.Field(2, "【部分係数一覧】");
  } else {
    p.Heading(1, "部分係数");
    p.Template(0, "1行.PFM");
  }
  // Mode 0 lists every situation, mode 1 the examined ones. All the groups below share this test,
  // so they show the same situations.
  auto listed = [&](int s) { return mode == 0 || situation_active(s); };

  h30_head(p);
  for (int s = 0; s < 4; ++s) {
    if (!listed(s)) continue;
    p.Template(2, "VQZ_PSF01.PFM");
    p.Field(1, h30_name(s));
    p.Field(2, "滑動");
    h30_page_triple(p, h.sliding[s]);
    // Second row of the pair, closed with TemplateLast. Field 1 stays unset so that the situation
    // name appears only beside sliding.
    p.TemplateLast(2, "VQZ_PSF01.PFM");
    p.Field(2, "転倒");
    h30_page_triple(p, h.overturning[s]);
  }

  p.Template(0, "2行.PFM");
  p.Field(1, "   支持力(ビショップ)の照査");
  h30_head(p);
  for (int s = 0; s < 4; ++s) {
    if (!listed(s)) continue;
    p.Template(2, "VQZ_PSF01.PFM");
    p.Field(1, h30_name(s));
    p.Field(2, "支持力");
    h30_page_triple(p, h.bishop[s]);
  }

  if (cl::cellular().cp_sw == 1 && cellular_related()) {
    p.Template(0, "2行.PFM");
    p.Field(1, "   セルラーブロック中詰め抜出しの照査");
    h30_head(p);
    for (int s = 0; s < 4; ++s) {
      if (!listed(s)) continue;
      p.TemplateLast(0, "VQZ_PSF01.PFM");
      p.Field(1, h30_name(s));
      p.Field(2, "転倒");
      h30_page_triple(p, h.pullout[s]);
    }
  }

  // Picks the soil columns over all ground sections. Types 1, 2 and 4 have sand and types 2 and 3
  // clay, so sections of type 1 and type 3 together give both columns, while types 5 and 6 alone
  // give no table in mode 1. In mode 0 one section of any type turns both on.
  bool sand = false;
  bool clay = false;
  for (int i = 0; i < cl::ground_count(); ++i) {
    const int type = cl::ground(i).ground_type;
    sand = sand || mode == 0 || type == 1 || type == 2 || type == 4;
    clay = clay || mode == 0 || type == 2 || type == 3;
  }
  if (sand || clay) {
    p.Template(0, "2行.PFM");
    p.Field(1, "   浅い基礎の支持力照査");
    p.Template(0, "VQZ_PSF02.PFM");
    p.Field(2, "調整係数");
    p.Field(12, "m$SB$Z");
    for (int s = 0; s < 4; ++s) {
      if (!listed(s)) continue;
      if (sand && clay) {
        p.Template(0, "VQZ_PSF04.PFM");
        p.Field(1, h30_name(s));
        p.Field(2, "砂質土");
        p.Field(3, CFormat("%5.2f", h.mb_sandy[s]));
        p.Field(12, "粘性土");
        p.Field(13, CFormat("%5.2f", h.mb_clayey[s]));
      } else {
        p.Template(0, "VQZ_PSF03.PFM");
        p.Field(1, h30_name(s));
        // Exactly one of the two flags is set in this branch, so testing sand alone decides both
        // the name and the value.
        p.Field(2, sand ? "砂質土" : "粘性土");
        p.Field(3, CFormat("%5.2f", sand ? h.mb_sandy[s] : h.mb_clayey[s]));
      }
    }
  }
}

void checklist_anchor_table(PageWriter& p) {
  const auto& a = cl::anchor();
  const bool h30 = cl::conditions().PartialFactorMethod == 2;
  const int count = cl::anchor_count();
  // One row per anchor plus the fixed rows: 6 for the blank rows, title and table head, and 3 more
  // when the formula note follows. Five tie cables under H30 need 5 + 9 = 14.
  p.KeepTogether(count + (h30 && a.anchor_kind == 0 ? 9 : 6));
  p.Template(0, "2行.PFM");
  p.Template(0, "1行.PFM");
  p.Field(0, a.anchor_kind == 0 ? "【タイブルアンカー】" : "【ＥＨＤアンカー】");
  p.Template(0, "VQZ_TBL11.PFM");
  // Field numbers belong to each form: the allowables are fields 3 and 4 in this head but 4 and 5
  // in the data rows. Under H30 with the tie cable both heads stay unset and the note at the end
  // explains the values.
  if (!h30) {
    p.Field(3, CFormat("1/%3.1fTus", a.anchor_tas_f[0]));
    p.Field(4, CFormat("1/%3.1fTus", a.anchor_tas_f[1]));
  } else if (a.anchor_kind != 0) {
    p.Field(3, CFormat("%3.1fTys", a.anchor_tas_pf[0]));
    p.Field(4, CFormat("%3.1fTys", a.anchor_tas_pf[1]));
  }
  for (int i = 0; i < count; ++i) {
    const auto& e = cl::anchor_entry(i);
    p.Template(0, "VQZ_TBL12.PFM");
    p.Field(1, e.ac_name);
    p.Field(2, CFormat("%8.1f", e.ac_tus));  // the allowable's decimal, as the text list
    p.Field(3, CFormat("%8.1f", e.ac_tys));
    p.Field(4, CFormat("%8.1f", e.ac_allow[0]));
    p.Field(5, CFormat("%8.1f", e.ac_allow[1]));
  }
  if (h30 && a.anchor_kind == 0) {
    p.Template(0, "3行.PFM");
    p.Field(0, "   ※ 許容荷重  Ta = γ$SR$Z/(m・γ$SS$Z)・Tys");
    p.Field(1, CFormat("      常  時    γ$SR$Z=%4.2f , γ$SS$Z=%4.2f , m=%4.2f", a.anchor_ta_gr[0],
                       a.anchor_ta_gs[0], a.anchor_ta_m[0]));
    p.Field(2, CFormat("      地震時    γ$SR$Z=%4.2f , γ$SS$Z=%4.2f , m=%4.2f", a.anchor_ta_gr[1],
                       a.anchor_ta_gs[1], a.anchor_ta_m[1]));
  }
}

}  // namespace engine
