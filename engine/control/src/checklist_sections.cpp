// Input check list, sections 9 to 16: ground, check points, other external forces,
// dimension-line points, backwash wave, fill shape, earth-pressure input, tsunami push wave.
#include "checklist_tables.h"
#include "engine_control/checklist.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Check points are lettered by index, 0 as a and 2 as c. The same letters are used in all
// sections, which is how a reader matches a force or pressure row to its point.
char point_letter(int i) { return static_cast<char>('a' + i); }
// The letter comes from the block's label, not from its slot, so blocks listed in slot order need
// not appear in alphabetical order.
char block_letter(int slot) { return static_cast<char>('A' + cl::block_label(slot)); }

}  // namespace

// Writes each ground section as groups of lines chosen by its type. The groups overlap, so their
// order in the code is the order in the list: embedment, unit weights, sand, clay, improved
// ground, rock.
void checklist_ground(ChecklistOut& o) {
  const int standard = cl::conditions().standard;
  o << "@-1\n\n\n"
    << "【地盤条件】"
    << "\n\n";
  const int count = cl::ground_count();
  o << CFormat(" ◎ 検討断面数                                  %d\n", count);
  for (int i = 0; i < count; ++i) {
    const auto& g = cl::ground(i);
    const int type = g.ground_type;
    // The first section follows the title directly; only later ones get their own @-1 line.
    if (i > 0) o << "@-1\n";
    static const char* const kType[] = {
        "\n ◎ 砂質土地盤\n",     "\n ◎ 砂質土地盤＋粘性土地盤\n",
        "\n ◎ 粘性土地盤\n",     "\n ◎ 砂質土＋ＳＣＰ改良地盤\n",
        "\n ◎ ＳＣＰ改良地盤\n", "\n ◎ 岩盤\n",
    };
    // The captions are indexed by type - 1, so the range test guards the array. A type outside 1
    // to 6 gets no caption, only the section count and the lines that do not depend on the type.
    if (type >= 1 && type <= 6) o << kType[type - 1];
    // A section may belong to two groups: type 2 prints the sand and the clay lines, type 4 the
    // sand and the improved-ground lines. Type 6 belongs to none and has its own lines at the end.
    const bool sand = type == 1 || type == 2 || type == 4;
    const bool clay = type == 2 || type == 3;
    const bool scp = type == 4 || type == 5;
    if (type == 1 || type == 2 || type == 4 || type == 5) {
      o << CFormat("  ◇ 基礎の根入れ深さ                           DS1  %6.3f    DS2  %6.3f\n",
                   g.ds1, g.ds2);
    }
    if (type == 2 || type == 4) {
      o << CFormat("  ◇ 基礎下の根入れ深さ                         DN1  %6.3f    DN2  %6.3f\n",
                   g.dn1, g.dn2);
    }
    // Clay alone takes its embedment from DN1 and DN2 but prints it under the caption that the
    // other types use for DS1 and DS2. In types 2 and 4 the DN pair is a second line below the DS
    // pair.
    if (type == 3) {
      o << CFormat("  ◇ 基礎の根入れ深さ                           DN1  %6.3f    DN2  %6.3f\n",
                   g.dn1, g.dn2);
    }
    if (type == 6) {
      o << CFormat("  ◇ 基礎の根入れ深さ                           DS1  %6.3f\n", g.ds1);
    }
    o << CFormat("  ◇ 基礎の単位体積重量                         γa  %6.3f    γa' %6.3f\n",
                 g.gamma_a, g.gamma_a_sub);
    // Rock has no ground layer below the foundation to weigh, so of the unit weights only γa is
    // listed for type 6.
    if (type >= 1 && type <= 5) {
      o << CFormat("  ◇ 基礎下の単位体積重量                       γb  %6.3f    γb' %6.3f\n",
                   g.gamma_b, g.gamma_b_sub);
      o << CFormat("  ◇ 土かぶり用の単位体積重量                   γc  %6.3f    γc' %6.3f\n",
                   g.gamma_c, g.gamma_c_sub);
    }
    if (sand) {
      o << CFormat("  ◇ 基礎の形状係数                             β   %6.3f\n", g.shape_beta);
      o << CFormat("  ◇ 平均Ｎ値                                   Ｎ   %5.1f\n", g.n_value);
      o << "  ◇ φを求める式                               ";
      // Only names the formula; the angle printed after the switch is the stored g.phi. For N = 12
      // the first formula reads sqrt(144) + 15 = 27 degrees.
      switch (g.phi_formula) {
        case 1:
          o << "φ = sqrt(12･N)+15ﾟ（港湾）\n";
          break;
        case 2:
          o << "φ = sqrt(12･N)+20ﾟ（港湾）\n";
          break;
        case 3:
          o << "φ = sqrt(12･N)+25ﾟ（港湾）\n";
          break;
        case 4:
          o << "φ = sqrt(20･N)+15ﾟ（漁港）\n";
          break;
        case 5:
          o << "φ = sqrt(15･N)+15ﾟ（道路･河川）\n";
          break;
        case 6:
          o << "入力値を使用\n";
          break;
        default:
          o << "マイヤホフの式\n"
            << "                                                φ = 25+3.2*sqrt(100N/(70+pvo'))\n";
      }
      o << CFormat("                                                φ   %6.3f\n", g.phi);
      // Only formula 7 has the layer table that leads from N values to φ. The default branch above
      // also takes other values, which get the formula text but no table.
      if (g.phi_formula == 7) {
        o << "   □ N値→φ\n";
        o << "                     標高     N値     単重     層厚       pvo'   φ   \n";
        // Caps the stored count at 52 for the loop. Row 0 holds only the top level, so a count of
        // 4 prints that level and three layer rows, and a count of 0 or 1 prints the level and the
        // means.
        const int rows = cl::limit(g.n_count, 52);
        // The top level stands above the first row even when the table has no rows.
        o << CFormat("                   %+7.2f\n", g.n_level[0]);
        for (int j = 1; j < rows; ++j) {
          o << CFormat("                   %+7.2f   %5.1f   %6.2f   %6.2f   %7.2f  %5.1f\n",
                       g.n_level[j], g.n_n[j], g.n_gamma_row[j], g.n_thickness[j], g.n_pvo[j],
                       g.n_phi[j]);
        }
        o << CFormat("                     平均N値 %5.1f                       平均φ %5.1f\n",
                     g.n_mean, g.phi_mean);
      }
      o << "\n";
      // Nγ and Nq are shown only when they were entered. For calculated factors the list just says
      // so and gives no numbers.
      if (g.nq_mode == 0) {
        o << "  ◇ 支持力係数算出                             入力値使用\n";
        o << CFormat("                                                Nγ  %6.3f     Nq   %6.3f\n",
                     g.n_gamma, g.n_q);
      } else {
        o << "  ◇ 支持力係数算出                             計算値使用\n";
      }
    }
    // The fishing-port lines of a sand section (type 1) follow its sand group, those of a
    // clay section (type 3) its clay group.
    auto fishing_port = [&](bool with_nq) {
      o << "  ◇ 支持力検討方法                             ";
      if (g.bearing_method == 0) {
        o << "旧基準の方法\n";
      } else {
        o << "限界法肩幅より上層地盤が「有限」\n"
          << "                                                か「無限」を判定して検討\n";
      }
      // The choice of γ in the Nq term concerns sand only, so the clay call passes false and these
      // lines drop out.
      if (with_nq) {
        o << "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い ";
        if (g.nq_gamma_mode == 0) {
          o << " 基礎捨石のγを使用\n";
        } else {
          o << "「基礎捨石のγ」と「在来地盤のγ」の\n"
            << "                                                 小さい方を使用\n";
        }
      }
      o << CFormat("  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1  %6.3f    ｓ1  %6.3f\n",
                   g.l1, g.s1);
      o << CFormat("  ◇ マウンド法肩幅、法面水平距離(港内側)       ｌ2  %6.3f    ｓ2  %6.3f\n",
                   g.l2, g.s2);
      o << CFormat("  ◇ 床掘底面法肩幅、法面水平距離(港外側)       tl1  %6.3f    ts1  %6.3f\n",
                   g.tl1, g.ts1);
      o << CFormat("  ◇ 床掘底面法肩幅、法面水平距離(港内側)       tl2  %6.3f    ts2  %6.3f\n",
                   g.tl2, g.ts2);
    };
    // Standard 2 is the only one with these lines, and only the pure types 1 and 3 print them. The
    // layered types 2 and 4 do not, although they pass through the sand group.
    if (type == 1 && standard == 2) fishing_port(true);
    if (clay) {
      o << CFormat("  ◇ 粘着力増加係数                             ｋ   %6.3f\n", g.clay_k);
      o << CFormat("  ◇ 基準面における土の粘着力                   ｃ   %6.3f\n", g.clay_c);
      o << CFormat("  ◇ 粘着力基準高                                    %6.3f\n", g.clay_level);
    }
    if (type == 3 && standard == 2) fishing_port(false);
    if (scp) {
      o << CFormat("  ◇ 置換率                                     α   %6.3f\n", g.scp_as);
      o << CFormat("  ◇ 砂杭         内部摩擦角                    φ   %6.3f\n", g.scp_phi);
      o << CFormat("  ◇ 砂杭         単位体積重量                  γs  %6.3f\n", g.scp_gamma);
      o << CFormat("  ◇ 砂杭         支持力係数                    Ｎr  %6.3f    Ｎq  %6.3f\n",
                   g.scp_nr, g.scp_nq);
      o << CFormat("  ◇ 砂杭間粘性土 粘着力増加係数                ｋ   %6.3f\n", g.scp_k);
      o << CFormat("  ◇ 砂杭間粘性土 粘着力                        ｃ   %6.3f\n", g.scp_c);
      o << CFormat("  ◇ 砂杭間粘性土 粘着力基準高                       %6.3f\n", g.scp_level);
    }
    if (type == 6) {
      // The four values are indexed by situation: ordinary, earthquake, wave, tsunami.
      o << CFormat("  ◇ 岩盤の許容支持力 常  時 (kN/m2)            qa   %8.3f\n", g.rock_qa[0]);
      o << CFormat("  ◇ 岩盤の許容支持力 地震時 (kN/m2)            qa   %8.3f\n", g.rock_qa[1]);
      o << CFormat("  ◇ 岩盤の許容支持力 波圧時 (kN/m2)            qa   %8.3f\n", g.rock_qa[2]);
      o << CFormat("  ◇ 岩盤の許容支持力 津波時 (kN/m2)            qa   %8.3f\n", g.rock_qa[3]);
    }
  }
  if (count > 0) o << "\n";
}

// Writes the points with their friction, then the related blocks, the earth-pressure action points
// and the backfill, all over the same point index so that the letters agree between the lists.
void checklist_check_points(ChecklistOut& o) {
  const auto& c = cl::conditions();
  const auto& a = cl::anchor();
  // The anchor column needs both the anchor itself and its setting per point. The head and the
  // rows test this one flag, so they cannot get out of step.
  const bool anchor_column = a.anchor_sw == 1 && a.anchor_per_point == 1;
  const int count = cl::check_point_count();
  o << "@-1\n\n\n"
    << "【検討点】"
    << "\n\n";
  o << " ◎ 検討点一覧                                μ";
  if (anchor_column) o << "      アンカー張力";
  o << "\n";
  // Any setting other than 2 means three decimals. The width stays 5, so a coefficient of 0.6
  // prints as " 0.60" or "0.600" and the column keeps its edge.
  const int digits = c.friction_digits == 2 ? 2 : 3;
  for (int i = 0; i < count; ++i) {
    const auto& p = cl::check_point(i);
    o << "                   "
      << CFormat("%c点   (%7.3f,%7.3f)  %5.*f", point_letter(i), p.pos_x, p.pos_y, digits,
                 p.friction);
    if (anchor_column) {
      o << (a.anchor_points[i] == 0 ? "      考慮しない\n" : "      考慮する\n");
    } else {
      o << "\n";
    }
  }
  for (int i = 0; i < count; ++i) {
    const auto& p = cl::check_point(i);
    // The caption stands before the first point only, and the others get blanks of the same width.
    // A point without related blocks still prints its letter and an empty line.
    o << (i == 0 ? "\n ◎ 関連ﾌﾞﾛｯｸ      " : "                   ");
    o << CFormat("%c点  ", point_letter(i));
    for (int slot = 0; slot < 20; ++slot) {
      if (p.related[slot] == 1) o << CFormat(" %c", block_letter(slot));
    }
    o << "\n";
  }
  for (int i = 0; i < count; ++i) {
    const auto& p = cl::check_point(i);
    o << (i == 0 ? "\n ◎ 土圧作用点     " : "                   ");
    const int n = cl::limit(p.ep_count, 16);
    // A check point without action points still ends its line.
    if (n == 0) o << CFormat("%c点\n", point_letter(i));
    for (int j = 0; j < n; ++j) {
      // The letter stands on the first action point only. The 24 blanks on later lines equal the
      // 19 columns before the letter plus the 5 of the letter cell.
      o << (j == 0 ? CFormat("%c点  ", point_letter(i)) : std::string(24, ' '));
      o << CFormat(" %d(%7.3f,%7.3f)\n", j + 1, p.ep_x[j], p.ep_y[j]);
    }
  }
  o << "@-1\n\n\n"
    << " ◎ 背面土条件\n";
  o << "  ◇ タイプ                                "
    << (c.backfill_layers == 1 ? "単  層\n" : "複数層\n");
  o << CFormat("  ◇ 地表面傾斜角 β (度)                  %6.3f\n", c.backfill_beta);
  // A single layer has one set of soil values in the conditions. Otherwise the values are kept per
  // check point and per interval between its action points.
  if (c.backfill_layers == 1) {
    o << CFormat("  ◇ 内部摩擦角   φ (度)                  %6.3f\n", c.backfill_phi);
    o << CFormat("  ◇ 壁面摩擦角   δ (度)  常  時          %6.3f\n", c.backfill_delta);
    o << CFormat("                  δe(度)  地震時          %6.3f\n", c.backfill_delta_e);
    o << CFormat("  ◇ 単位体積重量 (kN/m3)  飽  和          %6.3f\n", c.backfill_sat);
    o << CFormat("                  (kN/m3)  湿  潤          %6.3f\n", c.backfill_wet);
    o << CFormat("                  (kN/m3)  水  中          %6.3f\n", c.backfill_sub);
  } else {
    o << "                                           φ     δ    δe    飽和   湿潤   水中\n";
    for (int i = 0; i < count; ++i) {
      const auto& p = cl::check_point(i);
      const int n = cl::limit(p.ep_count, 16);
      // Layers lie between neighbouring action points, so n points give n - 1 rows: four points
      // give the intervals 0-1, 1-2 and 2-3. With none or one the loop does not run, and the point
      // has no line in this table.
      for (int j = 0; j + 1 < n; ++j) {
        o << (j == 0 ? CFormat("                   %c点 ", point_letter(i)) : std::string(23, ' '));
        o << CFormat("%7.3f～%7.3f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f\n", p.ep_y[j],
                     p.ep_y[j + 1], p.soil_phi[j], p.soil_delta[j], p.soil_delta_e[j],
                     p.soil_saturated[j], p.soil_wet[j], p.soil_submerged[j]);
      }
    }
  }
  o << "\n";
}

void checklist_other_forces(ChecklistOut& o) {
  static const char* const kTide[] = {"L.W.L. ", "H.W.L. ", "任意潮位A ", "任意潮位B "};
  static const char* const kSit[] = {" 常  時 ", " 地震時 ", " 引波時 ", " 津波時 "};
  o << "@-1\n\n\n"
    << "【その他の外力】"
    << "\n\n";
  bool any = false;
  // Looks at all 16 cases, examined or not. Forces entered only for a case that is not examined
  // thus still lead to the list below, where each examined case then reports that it has none.
  for (int k = 0; k < 16; ++k) any = any || cl::of_count(k) > 0;
  if (!any) {
    o << "    その他の外力は作用しない\n"
      << "\n";
    return;
  }
  const int points = cl::check_point_count();
  bool first = true;
  for (int k = 0; k < 16; ++k) {
    // A case index packs the tide level and the situation as k = 4t + s. For k = 6 this gives t =
    // 1 and s = 2, the backwash case at H.W.L.
    const int t = k / 4;
    const int s = k % 4;
    if (cl::case_on(t, s) != 1) continue;
    if (!first) o << "@-1\n";
    // Set only once a case is really printed, so the @-1 line separates cases and never stands
    // before the first one.
    first = false;
    o << CFormat(" ◎ %s%s ", kTide[t], kSit[s]);
    // At most 10 forces of a case are listed, whatever the stored count.
    const int n = cl::limit(cl::of_count(k), 10);
    if (n == 0) {
      o << "     その他の外力は登録されていません\n";
    } else {
      o << "\n";
      o << "       名    称           鉛直力    水平力     位置(X,Y)    M計算   鉛直力M   "
           "水平力M\n";
      o << "                          滑動用    転倒用   平均値 支持力用  ";
      // One letter per check point with no gap. The second line of each force puts a one-digit
      // flag under each letter, so both must stay one character wide.
      for (int i = 0; i < points; ++i) o << CFormat("%c", point_letter(i));
      o << "\n";
      for (int f = 0; f < n; ++f) {
        const auto& of = cl::other_force(k, f);
        o << CFormat("  %-20s %9.3f %9.3f(%7.3f,%7.3f)", cl::S(of.of_name), of.of_v, of.of_h,
                     of.of_x, of.of_y);
        // In mode 0 the moments follow from force and position, so dashes stand in their columns.
        // Otherwise the entered moments of the vertical and horizontal force are shown.
        if (of.of_m_mode == 0) {
          o << "計算値     -----     -----\n";
        } else {
          o << CFormat("入力値 %9.3f %9.3f\n", of.of_mv, of.of_mh);
        }
        // Elements 1 to 4 are the sliding, overturning, mean-value and bearing factors, in the
        // order of the head. Element 0 is not printed.
        o << CFormat("                          %6.2f    %6.2f   %6.3f   %6.2f  ", of.of_factor[1],
                     of.of_factor[2], of.of_factor[3], of.of_factor[4]);
        // Runs over a fixed 15 places and fills those beyond the last check point with blanks, so
        // the line length does not depend on the number of points.
        for (int i = 0; i < 15; ++i) o << (i < points ? CFormat("%1d", of.of_points[i]) : " ");
        o << "\n";
      }
    }
    o << "\n";
  }
  o << "\n";
}

namespace {

// Two point lists side by side (upper/lower, right inner/outer).
void dimension_pair(ChecklistOut& o, int left, int right) {
  // The lists may differ in length. Each side has its own head, which says so if the side is
  // empty, and the rows run to the longer count; with both empty only the head line is written.
  const int nl = cl::dimension_count(left);
  const int nr = cl::dimension_count(right);
  o << (nl == 0 ? "           未登録     " : "           Ｘ       Ｙ");
  o << (nr == 0 ? "                     未登録" : "                     Ｘ       Ｙ") << "\n";
  for (int r = 0; r < std::max(nl, nr); ++r) {
    if (r < nl) {
      o << CFormat("       %7.3f  %7.3f", cl::dimension_x(left, r), cl::dimension_y(left, r));
    } else {
      // The blanks equal the width of a left cell, 7 + 7 + 2 + 7 = 23, and keep the right list in
      // its column once the left one has ended. The right side needs no filler because nothing
      // follows it.
      o << std::string(23, ' ');
    }
    if (r < nr) {
      o << CFormat("                %7.3f  %7.3f", cl::dimension_x(right, r),
                   cl::dimension_y(right, r));
    }
    o << "\n";
  }
}

}  // namespace

void checklist_dimension_points(ChecklistOut& o) {
  o << "@-1\n\n\n"
    << "【寸法線用構成点】"
    << "\n\n";
  // The lists are addressed by number: 0 upper, 1 lower, 2 right inner, 3 right outer, 4 levels.
  // The fifth has no partner and is written alone below.
  o << "       ◎ 上部用構成点                 ◎ 下部用構成点\n";
  dimension_pair(o, 0, 1);
  o << "\n";
  o << "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点\n";
  dimension_pair(o, 2, 3);
  o << "\n";
  o << "       ◎ 標高用構成点\n";
  const int n = cl::dimension_count(4);
  o << (n == 0 ? "           未登録     " : "           Ｘ       Ｙ") << "\n";
  for (int r = 0; r < n; ++r) {
    o << CFormat("       %7.3f  %7.3f", cl::dimension_x(4, r), cl::dimension_y(4, r)) << "\n";
  }
  o << "\n";
}

// Writes one column per tide level. Names and levels are given for all four, while the wave rows
// below show values only for the levels examined in the backwash situation.
void checklist_backwash(ChecklistOut& o) {
  const auto& w = cl::wave();
  const char* const dash = "    ─────";
  o << "@-2\n\n\n"
    << "【波浪引波時条件】"
    << "\n\n";
  o << " ◎ 波圧公式                          "
    << (w.wave_formula == 0   ? "p'=0.5･w･H  \n"
        : w.wave_formula == 1 ? "重複波or砕波\n"
                              : "p'=0.5･w･λ0･H  \n");
  o << " ◎ 波浪諸元\n";
  o << CFormat("                            %12s  %12s  %12s  %12s\n", cl::S(cl::tide(0).tide_name),
               cl::S(cl::tide(1).tide_name), cl::S(cl::tide(2).tide_name),
               cl::S(cl::tide(3).tide_name));
  o << CFormat("      潮  位                %12.3f  %12.3f  %12.3f  %12.3f\n",
               cl::tide(0).tide_level, cl::tide(1).tide_level, cl::tide(2).tide_level,
               cl::tide(3).tide_level);
  // One row: the label, then per tide level its value, or the dash where the level is not
  // examined in the backwash-wave situation (or the value does not apply).
  auto row = [&](const char* label, auto text_of) {
    o << label;
    for (int t = 0; t < 4; ++t) {
      // text_of is called only for an examined level, and an empty string from it is the sign for
      // a dash. Each cell, dash or text, is 14 columns wide, so a new row must return text of that
      // width.
      std::string text = cl::case_on(t, 2) == 1 ? text_of(t) : std::string();
      o << (text.empty() ? std::string(dash) : text);
    }
    o << "\n";
  };
  auto number = [](double v) { return CFormat("  %12.3f", v); };
  // Formula 2 works with the wave height H and a correction factor λ0, so the label changes and
  // the λ0 row is added. The other formulas show the design height HD.
  row(w.wave_formula == 2 ? "      波高   H            " : "      設計波高 HD         ",
      [&](int t) { return number(cl::wave_tide(t).wave_h); });
  if (w.wave_formula == 2) {
    row("      波高の補正係数λ0   ", [&](int t) { return number(cl::wave_tide(t).wave_lambda0); });
  }
  // Says which of period and length was entered. In mode 0 the period row has the number and the
  // length row a dash; in mode 1 it is the other way round.
  row("      波長SW              ", [&](int t) {
    return std::string(cl::wave_tide(t).wave_len_mode == 0 ? "     Tより計算" : "     L直接入力");
  });
  row("      周期   T            ", [&](int t) {
    return cl::wave_tide(t).wave_len_mode == 1 ? std::string() : number(cl::wave_tide(t).wave_t);
  });
  row("      波長   L            ", [&](int t) {
    return cl::wave_tide(t).wave_len_mode == 0 ? std::string() : number(cl::wave_tide(t).wave_l);
  });
  row("      hでの海底高さ       ", [&](int t) { return number(cl::wave_tide(t).sea_bed_h); });
  row("      dでの海底高さ       ", [&](int t) { return number(cl::wave_tide(t).sea_bed_d); });
  // This flag and the next are stored as "off" switches, so 0 means that the pressure is taken
  // into account.
  row("      揚圧力SW            ", [&](int t) {
    return std::string(cl::wave_tide(t).wave_uplift_off == 0 ? "      考慮する" : "    考慮しない");
  });
  row("      残留水圧SW          ", [&](int t) {
    return std::string(cl::wave_tide(t).wave_rwp_off == 0 ? "      考慮する" : "    考慮しない");
  });
  o << "\n";
}

void checklist_fill_shape(ChecklistOut& o) {
  const auto& e = cl::embankment();
  o << "@-2\n\n\n"
    << "【盛土形状】"
    << "\n\n";
  o << " ◎ 盛土形状構成点       No       Ｘ         Ｙ\n";
  // Points are numbered from 1 and capped at 16, the layers below at 5. An empty shape still
  // prints both heads.
  for (int i = 0; i < cl::limit(e.emb_count, 16); ++i) {
    o << CFormat("                         %2d    %7.3f    %7.3f\n", i + 1, e.emb_x[i], e.emb_y[i]);
  }
  o << "\n\n";
  o << " ◎ 盛土土層         層上限       γ         γ' \n";
  for (int i = 0; i < cl::limit(e.emb_layer_count, 5); ++i) {
    o << CFormat("                    %7.3f     %6.3f     %6.3f\n", e.emb_top[i], e.emb_gamma[i],
                 e.emb_gamma_sub[i]);
  }
  o << "\n";
}

// Input mode 1 lists pressure intensities by level range; any other mode lists the resultant
// forces and moments. The title and the table of each case follow the same mode.
void checklist_earth_input(ChecklistOut& o) {
  const int mode = cl::conditions().ep_input_mode;
  static const char* const kSit[] = {" 常  時\n", " 地震時\n", " 波圧時\n", " 津波時\n"};
  o << "@-2\n\n\n" << (mode == 1 ? "【土圧強度】" : "【土圧】") << "\n\n";
  const int points = cl::check_point_count();
  for (int k = 0; k < 16; ++k) {
    const int t = k / 4;
    const int s = k % 4;
    if (cl::case_on(t, s) != 1) continue;
    // The situation text carries the line end, so it must come last. Unlike the other external
    // forces, every case here has its own @-1 line, the first included.
    o << "@-1\n" << CFormat("   ◎ %s", cl::S(cl::tide(t).tide_name)) << kSit[s];
    if (mode == 1) {
      o << "                  作用レベル  作用レベル    土圧強度    土圧強度  \n";
      o << "        検討点       上限        下限         上限        下限    \n";
      for (int i = 0; i < points; ++i) {
        const auto& e = cl::earth_input(k, i);
        // A check point gives one row per entered range, up to 16, and none if it has no ranges.
        // In the other mode each point gives exactly one row.
        for (int j = 0; j < cl::limit(e.epi_count, 16); ++j) {
          o << CFormat("           %c       %+8.3f    %+8.3f     %8.3f    %8.3f  \n",
                       point_letter(i), e.epi_level_top[j], e.epi_level_bottom[j], e.epi_top[j],
                       e.epi_bottom[j]);
        }
      }
    } else {
      o << "                                           土圧水平力  土圧鉛直力  \n";
      o << "        検討点    土圧水平力  土圧鉛直力   モーメント  モーメント  \n";
      for (int i = 0; i < points; ++i) {
        const auto& e = cl::earth_input(k, i);
        o << CFormat("           %c      %9.3f   %9.3f    %9.3f   %9.3f   \n", point_letter(i),
                     e.epi_h, e.epi_v, e.epi_mh, e.epi_mv);
      }
    }
    o << "\n";
  }
}

// Writes three water levels as columns, then the points and blocks of the push-wave check. These
// points are a list of their own with their own letters, so point a here need not be point a of
// the ordinary check.
void checklist_tsunami(ChecklistOut& o) {
  const char* const dash = "    ──────";
  const auto& a = cl::anchor();
  const bool anchor_column = a.anchor_sw == 1 && a.anchor_per_point == 1;
  o << "@-2\n\n\n"
    << "【津波押し波時】"
    << "\n\n";
  o << " ◎ 津波諸元\n";
  o << CFormat("                              %12s    %12s    %12s\n",
               cl::S(cl::tsunami_tide(0).tt_name), cl::S(cl::tsunami_tide(1).tt_name),
               cl::S(cl::tsunami_tide(2).tt_name));
  o << CFormat("      前面水位                %12.3f    %12.3f    %12.3f\n",
               cl::tsunami_tide(0).tt_level, cl::tsunami_tide(1).tt_level,
               cl::tsunami_tide(2).tt_level);
  auto row = [&](const char* label, auto text_of) {
    o << label;
    for (int i = 0; i < 3; ++i) {
      // A level that is switched off shows dashes in every row, before the formula is looked at.
      // Its name and water level above are still printed.
      if (cl::tsunami_tide(i).tt_on == 0) {
        o << dash;
      } else {
        o << text_of(cl::tsunami_tide(i));
      }
    }
    o << "\n";
  };
  row("      津波式              ", [](const auto& tt) {
    switch (tt.tt_formula) {
      case 0:
        return std::string("          谷本式");
      case 1:
        return std::string("      修正谷本式");
      case 2:
        return std::string("      静水圧差式");
      case 3:
        return std::string("        水工研式");
      default:
        return std::string();
    }
  });
  // Shows the number only where the formula of that level uses it. The number and the dash are
  // both 16 columns wide, as are the formula names above.
  auto value = [dash](bool shown, double v) {
    return shown ? CFormat("    %12.3f", v) : std::string(dash);
  };
  // The amplitude belongs to formulas 0 and 1. Formula 2, the hydrostatic difference, uses none of
  // the values below, so its column has dashes down to the end.
  row("      振幅ai(m)           ",
      [&](const auto& tt) { return value(tt.tt_formula == 0 || tt.tt_formula == 1, tt.tt_ai); });
  row("      津波高η(m)         ",
      [&](const auto& tt) { return value(tt.tt_formula == 3, tt.tt_eta); });
  row("      補正係数αI         ",
      [&](const auto& tt) { return value(tt.tt_formula == 3, tt.tt_alpha); });
  // Overflow velocity and lift coefficient need formula 3 and also tt_overflow = 0. With formula 3
  // and tt_overflow = 1 the column shows η and αI but dashes in these two rows.
  row("      越流流速U(m/s)      ",
      [&](const auto& tt) { return value(tt.tt_formula == 3 && tt.tt_overflow == 0, tt.tt_u); });
  row("      揚力係数CL          ",
      [&](const auto& tt) { return value(tt.tt_formula == 3 && tt.tt_overflow == 0, tt.tt_cl); });
  o << "\n";
  o << " ◎ 検討点一覧(津波押波時)\n";
  o << "                         検討点            前趾点            後趾点        ";
  if (anchor_column) o << " アンカー張力";
  o << "\n";
  const int n = cl::tsunami_point_count();
  for (int i = 0; i < n; ++i) {
    const auto& p = cl::tsunami_point(i);
    o << "             "
      << CFormat("%c点  (%7.3f,%7.3f) (%7.3f,%7.3f) (%7.3f,%7.3f)", point_letter(i), cl::tp_x(p),
                 cl::tp_y(p), cl::tp_front_x(p), cl::tp_front_y(p), cl::tp_rear_x(p),
                 cl::tp_rear_y(p));
    // The column appears under the same two settings as in the ordinary check, but the flag is
    // read from the tsunami point itself and not from the anchor's list per point.
    if (anchor_column) {
      o << (p.tp_anchor == 0 ? "  考慮しない\n" : "  考慮する\n");
    } else {
      o << "\n";
    }
  }
  o << "\n ◎ 関連ブロック(津波押波時)\n";
  for (int i = 0; i < n; ++i) {
    const auto& p = cl::tsunami_point(i);
    // The caption has its own line here, so all points have the same indent and the first needs no
    // special case. A point without related blocks prints just its letter.
    o << "             " << CFormat("%c点  ", point_letter(i));
    for (int slot = 0; slot < 20; ++slot) {
      if (p.tp_related[slot] == 1) o << CFormat(" %c", block_letter(slot));
    }
    o << "\n";
  }
  o << "\n";
}

}  // namespace engine
