// Input check list, sections 1 to 8: the design conditions.
#include "checklist_tables.h"
#include "engine_control/checklist.h"
#include "engine_control/run_driver.h"
#include "platform/cp932.h"

namespace engine {

using plat::CFormat;

namespace {

// Walks the pairs in the order given and returns the text of the first code that matches. A code
// that isn't listed gets `other`, so callers use that slot for their last choice as well as for
// unexpected values. The returned pointer is one of those passed in, here string literals, so it
// stays valid after the call.
const char* pick(int code, std::initializer_list<std::pair<int, const char*>> texts,
                 const char* other) {
  for (const auto& [c, t] : texts) {
    if (c == code) return t;
  }
  return other;
}

// Writes the "@-1" line first and the heading after it, with fixed blank lines around both, so the
// eight sections open alike. A new section should start through here before it writes any text.
void chapter(ChecklistOut& o, const char* heading) { o << "@-1\n\n\n" << heading << "\n\n"; }

void section_basic(ChecklistOut& o) {
  const auto& c = cl::conditions();
  chapter(o, "【設計条件－基本】");
  o << CFormat(" ◎ 業務名称 [%-64s]\n", cl::S(c.job_name));
  // Codes 1 and 2 are listed; any other value prints the road and river text.
  o << " ◎ 設計基準                               "
    << pick(c.standard, {{1, "港湾基準\n"}, {2, "漁港基準\n"}}, "道路、河川基準\n");
  // Needs exactly 3, whereas the name above falls to the road and river text for any code but 1
  // and 2.
  if (c.standard == 3) {
    o << " ◎ 道路、河川基準での転倒照査方法         "
      << (c.road_overturn_mode == 0 ? "偏心量 e による照査\n"
                                    : "合力作用位置までの距離 d による照査\n");
  }
  // Partial factors are listed for standard 1 alone, and the eccentricity choice below also needs
  // method 2. Under another standard a stored method value leaves no trace in the list.
  if (c.standard == 1) {
    o << " ◎ 部分係数を考慮した検討                 "
      << pick(c.PartialFactorMethod,
              {{0, "検討しない(安全率法)\n"}, {1, "検討する(材料係数:H19)  \n"}},
              "検討する(荷重抵抗係数:H30)  \n");
    if (c.PartialFactorMethod == 2) {
      o << "  ◇ 偏心量eによる転倒照査                 "
        << (c.eccentric_overturn == 0 ? "検討しない\n" : "検討する\n");
    }
  }
  o << "\n";
  o << " ◎ 検討ケース(海←陸の検討)\n";
  o << "              1:検討する       \n";
  o << "              0:検討しない     常時   地震時  波圧時  津波時    潮位    R.W.L.\n";
  // One row per tide, with the four flags in the column order of the heading: normal, earthquake,
  // wave, tsunami. The + in %+7.3f prints a sign on positive levels too, so 1.5 appears as +1.500.
  for (int t = 0; t < 4; ++t) {
    const auto& tide = cl::tide(t);
    o << CFormat("  ◇ %-16s            %1d       %1d       %1d       %1d    %+7.3f  %+7.3f\n",
                 cl::S(tide.tide_name), cl::case_on(t, 0), cl::case_on(t, 1), cl::case_on(t, 2),
                 cl::case_on(t, 3), tide.tide_level, tide.rwl);
  }
  o << "\n";
  o << " ◎ 検討ケース 津波押波時(海→陸の検討)\n";
  o << "              1:検討する       \n";
  o << "              0:検討しない     検討     前面水位\n";
  // Tsunami push runs from sea to land and has its own three water levels, with a single on/off
  // flag in place of the four situation flags above.
  for (int i = 0; i < 3; ++i) {
    const auto& tt = cl::tsunami_tide(i);
    o << CFormat("  ◇ %-16s            %1d       %+7.3f\n", cl::S(tt.tt_name), tt.tt_on,
                 tt.tt_level);
  }
  o << CFormat("  ◇ 転倒安全率    %5.2f\n", cl::tsunami_overturn_sf());
  o << "\n";
  o << " ◎ 安 全 率                              常  時    地震時    波圧時    津波時\n";
  // Row r of this table is printed with safety_factor(r, 0..3), so the order of the texts must
  // follow the first index of that function. A row inserted or moved here alone would put the
  // wrong label on the values. The toe pressure row uses a width of 6 and one blank less between
  // values, which keeps its columns in line with the others.
  static const char* const kRows[] = {
      "  ◇ 滑    動                              %5.2f     %5.2f     %5.2f     %5.2f\n",
      "  ◇ 転    倒                              %5.2f     %5.2f     %5.2f     %5.2f\n",
      "  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f     %5.2f     %5.2f\n",
      "  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f     %5.2f     %5.2f\n",
      "  ◇ 支 持 力(SCP地盤:砂)                  %5.2f     %5.2f     %5.2f     %5.2f\n",
      "  ◇ 支 持 力(SCP地盤:粘)                  %5.2f     %5.2f     %5.2f     %5.2f\n",
      "  ◇ 許容端趾圧                           %6.2f    %6.2f    %6.2f    %6.2f\n",
      "  ◇ 偏心傾斜荷重                          %5.2f     %5.2f     %5.2f     %5.2f\n",
  };
  // The 8 has to equal the number of texts in kRows; each text takes exactly four numbers.
  for (int r = 0; r < 8; ++r) {
    o << CFormat(kRows[r], cl::safety_factor(r, 0), cl::safety_factor(r, 1),
                 cl::safety_factor(r, 2), cl::safety_factor(r, 3));
  }
  // A limit code outside 0 and 1 has no text of its own: its column stays blank.
  auto limit = [](int code, const char* zero, const char* one) {
    return code == 0 ? zero : code == 1 ? one : "";
  };
  // Code 0 means a different limit in the two overturning rows: B/6 for the eccentricity e here,
  // B/2 for the distance d below. Code 1 is B/3 in both. Codes 0, 1, 0, 1 print B/6, B/3, B/6, B/3
  // in this row.
  o << CFormat("  ◇ 転倒(偏心量e)  |e|≦                  %5s     %5s     %5s     %5s\n",
               limit(cl::e_limit(0), "B/6", "B/3"), limit(cl::e_limit(1), "B/6", "B/3"),
               limit(cl::e_limit(2), "B/6", "B/3"), limit(cl::e_limit(3), "B/6", "B/3"));
  o << CFormat("  ◇ 転倒(作用位置d)  d＞                  %5s     %5s     %5s     %5s\n",
               limit(cl::d_limit(0), "B/2", "B/3"), limit(cl::d_limit(1), "B/2", "B/3"),
               limit(cl::d_limit(2), "B/2", "B/3"), limit(cl::d_limit(3), "B/2", "B/3"));
  const auto& cp = cl::cellular();
  o << CFormat("  ◇ 転倒(セルラー抜出時)                  %5.2f     %5.2f     %5.2f     %5.2f\n",
               cp.cp_sf[0], cp.cp_sf[1], cp.cp_sf[2], cp.cp_sf[3]);
  o << "\n";
  o << " ◎ 設計震度\n";
  // kh holds four coefficients: 0 for earth pressure, 2 for inertia and 3 for dynamic water
  // pressure. Index 1, the apparent coefficient, is left out here because it is printed below only
  // when the mode says it was entered.
  o << CFormat("  ◇ 土圧用                                %8.3f\n", c.kh[0]);
  o << CFormat("  ◇ 慣性力用                              %8.3f\n", c.kh[2]);
  o << CFormat("  ◇ 動水圧用                              %8.3f\n", c.kh[3]);
  // Mode 1 shows the entered value and mode 3 names one formula; the remaining values, 0 and 2
  // included, name the other formula.
  if (c.apparent_kh_mode == 1) {
    o << CFormat(" ◎ 見かけの震度                           入力値を使用 [%6.3f]\n", c.kh[1]);
  } else if (c.apparent_kh_mode == 3) {
    o << " ◎ 見かけの震度                           荒井･横井の提案式使用\n";
  } else {
    o << " ◎ 見かけの震度                           二建の提案式使用\n";
  }
  o << "\n";
  o << CFormat(" ◎ 水の単位体積重量                       %8.2f (kN/m3)\n", c.water_gamma);
  o << "\n";
}

// The same five surcharge rows are printed in one of two layouts. With mode 0 a row supplies four
// values, one per situation; otherwise it supplies sixteen, four situations for each of four
// tides.
void section_surcharge(ChecklistOut& o) {
  const auto& c = cl::conditions();
  chapter(o, "【設計条件－上載荷重,盛土】");
  o << " ◎ 上載荷重\n";
  if (c.surcharge_mode == 0) {
    o << "  ◇ ケースでまとめる\n";
    o << "                         作用位置(m)          作用力(kN/m2)\n";
    o << "                                         常  時   地震時   波圧時   津波時\n";
    // Unused slots are skipped instead of ending the loop, so a gap between used rows hides
    // nothing. If no slot is in use, the headings stand alone.
    for (int r = 0; r < 5; ++r) {
      const auto& row = cl::surcharge(r);
      if (row.sc_used != 1) continue;
      o << CFormat("                     %7.3f～%7.3f   %7.3f  %7.3f  %7.3f  %7.3f\n", row.sc_from,
                   row.sc_to, row.sc_value[0], row.sc_value[1], row.sc_value[2], row.sc_value[3]);
    }
  } else {
    o << "  ◇ ケース毎に設定する\n";
    o << "                   作用位置(m)                      作用力(kN/m2)\n";
    o << "                                              常  時   地震時   波圧時   津波時\n";
    for (int r = 0; r < 5; ++r) {
      const auto& row = cl::surcharge(r);
      if (row.sc_used != 1) continue;
      // The sixteen values run tide by tide, at index tide * 4 + situation. For example v[9] is
      // tide 2, situation 1: the earthquake value under the third tide.
      const auto& v = row.sc_value;
      // The range is printed on the first of the four lines only. The first two tides have fixed
      // labels, while the third and fourth take their names from the tide table.
      o << CFormat("               %7.3f～%7.3f   L.W.L. 時  %7.3f  %7.3f  %7.3f  %7.3f\n",
                   row.sc_from, row.sc_to, v[0], v[1], v[2], v[3]);
      o << CFormat("                                  H.W.L. 時  %7.3f  %7.3f  %7.3f  %7.3f\n",
                   v[4], v[5], v[6], v[7]);
      o << CFormat("                         %16s時  %7.3f  %7.3f  %7.3f  %7.3f\n",
                   cl::S(cl::tide(2).tide_name), v[8], v[9], v[10], v[11]);
      o << CFormat("                         %16s時  %7.3f  %7.3f  %7.3f  %7.3f\n",
                   cl::S(cl::tide(3).tide_name), v[12], v[13], v[14], v[15]);
    }
  }
  o << "\n";
  o << " ◎ 壁体上の上載荷重を考慮した支持力計算        "
    << (c.bearing_with_wall_surcharge == 0 ? "計算しない\n" : "計算する\n");
  o << " ◎ 壁体上の上載荷重を考慮した滑動/転倒の計算   "
    << (c.stability_with_wall_surcharge == 0 ? "計算しない\n" : "計算する\n");
  // Both texts begin with a line break, which makes the blank line before this item; a new choice
  // needs it too.
  o << (c.embankment_mode == 0 ? "\n ◎ 盛土形状                               直線形状\n"
                               : "\n ◎ 盛土形状                               盛土形状\n");
  // Printed whatever the embankment mode is, so it also appears beside the straight shape.
  o << (c.embankment_angle_mode == 0
            ? " ◎ 盛土形状内の崩壊角                     第１層の崩壊角を使用\n"
            : " ◎ 盛土形状内の崩壊角                     90度(直上がり)を使用\n");
}

void section_earth(ChecklistOut& o) {
  const auto& c = cl::conditions();
  chapter(o, "【設計条件－土圧,残留水圧】");
  o << " ◎ 土圧係数                           "
    << (c.ep_component_mode == 0 ? "土圧合力より水平(cos)／鉛直(sin)を計算\n"
                                 : "土圧強度を水平力とし、鉛直力は(tan)で計算\n");
  o << " ◎ 地震時残留水位での土圧強度         "
    << (c.ep_rwl_continuous == 0 ? "不連続\n" : "連続\n");
  o << " ◎ 土圧鉛直力 sin(ψ+δ)<0 の場合     "
    << (c.ep_negative_vertical == 0 ? "－値で計算\n" : "0.0として計算\n");
  o << " ◎ 上載荷重複数作用時                 ";
  // The third text runs over two lines, and the blanks that open its second line bring it under
  // the value column.
  if (c.multi_surcharge_mode == 0) {
    o << "各土層の崩壊面で求めたＷを使用\n";
  } else if (c.multi_surcharge_mode == 1) {
    o << "各検討面（最下土圧作用点）で求めたＷを使用\n";
  } else {
    o << "最下検討面の最下土圧作用点で求めたＷを\n"
      << "                                       全ての土層で使用\n";
  }
  o << " ◎ 土圧強度の低減                     ";
  // The ratio appears only when the flag is exactly 1; otherwise a stored ratio is left off the
  // list.
  if (c.ep_reduce_flag == 1) {
    o << CFormat("低減する  低減率=%6.4f\n", c.ep_reduce_ratio);
  } else {
    o << "低減しない\n";
  }
  o << " ◎ 土圧計算                           "
    << pick(c.ep_input_mode, {{0, "計算する\n"}, {1, "土圧強度入力値を使用\n"}},
            "土圧入力値を使用\n");
  // A run with liquefaction names it, its layers and the dynamic water's γ; a run without
  // keeps its list as it was.
  if (c.liquefaction_sw == 1) {
    o << " ◎ 液状化土圧、動水圧                 考慮する\n";
    o << CFormat("  ◇ 動水圧用γ (kN/m3)                %8.3f\n", c.liquefaction_gamma);
    // Names come back in print order, ready to use. The function is defined at the end of the
    // file, so this call relies on its declaration in a header.
    const std::vector<std::string> layers = liquefied_layers();
    // in the value column of the lines around them
    const std::string head = "  ◇ 液状化層                          ";
    // These 39 blanks take the place of `head` from the second layer on, counting a full-width
    // character as two columns. Change the two together or the names no longer line up.
    const std::string more(39, ' ');
    // An empty result still gets a line saying none; the loop below then does nothing.
    if (layers.empty()) o << head << "なし\n";
    for (std::size_t i = 0; i < layers.size(); ++i) o << (i == 0 ? head : more) << layers[i] << "\n";
  }
  o << "\n";
  o << " ◎ 残留水圧下端                       "
    << (c.rwp_bottom_mode == 0 ? "検討面まで作用\n" : "最下土圧作用点まで作用\n");
  // Mode 0 applies the factor to the level itself, the other choice to its height above the front
  // water level. With RWL 1.5, WL 0.5 and a factor of 1.1, the formulas give 1.65 and 0.5 + 1.0 *
  // 1.1 = 1.60. The text only names the formula; nothing is calculated here.
  o << " ◎ R.W.L.の部分係数                   "
    << (c.rwl_factor_mode == 0 ? "水位   RWLd = RWL･γRWL\n" : "水位差 RWLd = WL + (RWL-WL)･γRWL\n");
}

void section_water(ChecklistOut& o) {
  const auto& c = cl::conditions();
  chapter(o, "【設計条件－動水圧,波圧】");
  o << " ◎ 地震時動水圧                           "
    << (c.seismic_dwp_sw == 1 ? "考慮する  \n" : "考慮しない\n");
  o << " ◎ 動水圧計算時水深Ｈにおける地盤高       ";
  // The entered level is shown only when it is in use. The crown, the lower wave limit and the
  // reaction width follow the same pattern: mode 0 prints the automatic choice and hides the
  // stored number.
  if (c.dwp_ground_mode == 0) {
    o << "壁体底面位置を使用\n";
  } else {
    o << CFormat("入力位置を使用  %+8.3f\n", c.dwp_ground_level);
  }
  o << "\n";
  o << " ◎ 天端高                                 ";
  if (c.crown_mode == 0) {
    o << "自動設定\n";
  } else {
    o << CFormat("入力位置を使用  [%+8.3f]\n", c.crown_level);
  }
  o << " ◎ 波圧作用下限高                         ";
  if (c.wave_lower_mode == 0) {
    o << "自動(壁体底面)\n";
  } else {
    // No + in this format, unlike the crown level above, so a positive level prints without a
    // sign.
    o << CFormat("入力位置を使用  [%8.3f] m\n", c.wave_lower_level);
  }
  o << "\n";
  o << " ◎ 波浪引き波時揚圧力           "
    << pick(c.backwash_uplift_mode,
            {{0, "壁体底面はpuの値､底面以外ではその面の波圧強度\n"},
             {1, "全ての検討面でpuの値を使用\n"}},
            "全ての検討面で波圧強度を使用\n");
}

void section_bearing(ChecklistOut& o) {
  const auto& c = cl::conditions();
  chapter(o, "【設計条件－支持力】");
  o << " ◎ 偏心量 e<0 の場合の反力            "
    << (c.reaction_negative_e == 0 ? "等分布とする\n" : "偏心の方向を逆にする\n");
  // θ is the slope of the resultant force. For H/V = 0.2 it is about 11.3 degrees, so the first
  // text means spreads of 41.3 and 18.7 degrees, and the second 30 degrees on both sides.
  o << " ◎ 偏心量 e<0 の場合の分散角          "
    << (c.spread_negative_e == 0 ? "30ﾟ+θ,30ﾟ-θ (θ=tan-1(H/V) )\n" : "30ﾟ   ,30ﾟ    (θ=0 )\n");
  o << " ◎ 背面側分散角                       "
    << (c.spread_back == 0 ? "30ﾟ-θ (θ=tan-1(H/V) )\n" : "30ﾟ    (θ=0 )\n");
  o << " ◎ ２層目の地盤反力計算方法           "
    << (c.second_layer_reaction == 0 ? "１層目の地盤反力より求める\n"
                                     : "壁体底面の地盤反力より求める\n");
  o << " ◎ 反力計算時底面幅                   ";
  if (c.reaction_width_mode == 0) {
    o << "自動(壁体底面幅)\n";
  } else {
    o << CFormat("入力幅を使用    [%8.3f] m\n", c.reaction_width);
  }
  o << " ◎ 偏心傾斜率 i<0.1 での帳票作成      "
    << (c.inclined_report_mode == 0 ? "検討を省略する\n" : "検討する\n");
}

// Combines two sources: the cellular block settings for the pull-out check and the general
// conditions for the wall items after it.
void section_wall(ChecklistOut& o) {
  const auto& c = cl::conditions();
  const auto& cp = cl::cellular();
  chapter(o, "【設計条件－壁体】");
  o << " ◎ セルラー抜け出しの検討                     \n";
  o << "  ◇ 検討SW                                "
    << (cp.cp_sw == 0 ? "検討しない\n" : "検討する\n");
  // The coefficients, the surcharge and the load table are printed even when the switch above says
  // the check is off.
  o << CFormat("  ◇ 土圧係数 K                            %5.2f\n", cp.cp_k);
  o << CFormat("  ◇ 摩擦係数 f                            %5.2f\n", cp.cp_f);
  o << CFormat("  ◇ 上載荷重                              %5.2f (kN/m2)\n", cp.cp_surcharge);
  // A negative count is treated like zero and prints none in place of the table.
  if (cp.cp_load_count <= 0) {
    o << "  ◇ 載荷重                                "
      << "なし\n";
  } else {
    o << "  ◇ 載荷重                                "
      << "\n";
    o << "                     標高        単重(水上)  単重(水中)\n";
    // The stored count goes through cl::limit with 3 before it drives the index into the cp_
    // arrays. The printed number starts from 1.
    for (int i = 0; i < cl::limit(cp.cp_load_count, 3); ++i) {
      o << CFormat("            %1d  %6.3f ～ %6.3f    %6.3f      %6.3f  \n", i + 1, cp.cp_from[i],
                   cp.cp_to[i], cp.cp_gamma[i], cp.cp_gamma_sub[i]);
    }
  }
  o << "\n";
  o << " ◎ 任意形状ブロック分割方向               "
    << (c.poly_cut_dir == 0 ? "縦切り\n" : "横切り\n");
  // The two texts name different routes to buoyancy: submerged section area times the unit weight
  // of water, or member volume times the difference between the total and submerged unit weights.
  o << " ◎ ケーソン水没時の浮力計算               "
    << (c.caisson_buoyancy_mode == 0 ? "浮力部分断面積A×γw\n" : "部材体積V×(γt－γ')\n");
  o << " ◎ 直立消波ブロックの浮力計算             "
    << (c.buoyancy_line == 0 ? "通常のR.W.L.で計算\n" : "前面潮位で計算\n");
}

// Lists the anchor settings in full whether or not the switch is on. Its per-situation arrays have
// five entries: the usual four situations, then tsunami push at index 4.
void section_anchor(ChecklistOut& o) {
  const auto& c = cl::conditions();
  const auto& a = cl::anchor();
  chapter(o, "【設計条件－アンカー工法】");
  o << " ◎ アンカー工法による検討                     \n";
  o << "  ◇ 検討SW                                "
    << (a.anchor_sw == 0 ? "検討しない\n" : "検討する\n");
  o << "  ◇ アンカー種類                          "
    << (a.anchor_kind == 0 ? "タイブルアンカー\n" : "ＥＨＤアンカー\n");
  o << CFormat("  ◇ 設置位置(x,y)                        (%7.3f,%7.3f)\n", a.anchor_x, a.anchor_y);
  o << CFormat("  ◇ 傾角 α                               %7.3f (度)\n", a.anchor_angle);
  o << CFormat("  ◇ 間隔 L                                %7.3f (m)\n", a.anchor_spacing);
  o << "\n";
  // 0.0 is a signal here, not a force: as the next label says, it stands for the calculated value.
  // It is printed as 0.000, and the label tells the reader how to take it.
  o << CFormat("  ◇ 設計アンカー張力    (常  時)          %7.3f (kN/m)\n", a.anchor_tension[0]);
  o << CFormat("      (0.0の場合計算値)  (地震時)          %7.3f (kN/m)\n", a.anchor_tension[1]);
  o << CFormat("                         (波圧時)          %7.3f (kN/m)\n", a.anchor_tension[2]);
  o << CFormat("                         (津波時)          %7.3f (kN/m)\n", a.anchor_tension[3]);
  o << CFormat("                     (津波押波時)          %7.3f (kN/m)\n", a.anchor_tension[4]);
  o << "\n";
  // Both tests are needed, since method 2 counts only under standard 1. This is the same condition
  // that shows the eccentricity line in the basic section.
  const bool h30 = c.standard == 1 && c.PartialFactorMethod == 2;
  // Three layouts for the allowable load. Method 2 with anchor kind 0 prints three factors per
  // situation, method 2 with another kind prints one factor f, and all other runs print a safety
  // factor F whatever the kind.
  if (h30 && a.anchor_kind == 0) {
    o << "                                            γR    γS      m  \n";
    static const char* const kTa[] = {
        "  ◇ 許容荷重Ta  部分係数   (常  時)       %5.2f  %5.2f  %5.2f \n",
        "                            (地震時)       %5.2f  %5.2f  %5.2f \n",
        "                            (波圧時)       %5.2f  %5.2f  %5.2f \n",
        "                            (津波時)       %5.2f  %5.2f  %5.2f \n",
        "                        (津波押波時)       %5.2f  %5.2f  %5.2f \n",
    };
    // Row s of the text table and entry s of the arrays must mean the same situation; the loops
    // below that print from text tables depend on this too.
    for (int s = 0; s < 5; ++s) {
      o << CFormat(kTa[s], a.anchor_ta_gr[s], a.anchor_ta_gs[s], a.anchor_ta_m[s]);
    }
  } else if (h30) {
    static const char* const kPf[] = {
        "  ◇ 許容荷重Tas 部分係数f  (常  時)       %5.1f \n",
        "                            (地震時)       %5.1f \n",
        "                            (波圧時)       %5.1f \n",
        "                            (津波時)       %5.1f \n",
        "                        (津波押波時)       %5.1f \n",
    };
    for (int s = 0; s < 5; ++s) o << CFormat(kPf[s], a.anchor_tas_pf[s]);
  } else {
    static const char* const kF[] = {
        "  ◇ 許容荷重Tas 安全率F  (常  時)         %5.1f \n",
        "                          (地震時)         %5.1f \n",
        "                          (波圧時)         %5.1f \n",
        "                          (津波時)         %5.1f \n",
        "                      (津波押波時)         %5.1f \n",
    };
    for (int s = 0; s < 5; ++s) o << CFormat(kF[s], a.anchor_tas_f[s]);
  }
  o << "\n";
  static const char* const kTau[] = {
      "  ◇ 許容付着応力度τa   (常  時)          %7.3f (N/mm2)\n",
      "                         (地震時)          %7.3f (N/mm2)\n",
      "                         (波圧時)          %7.3f (N/mm2)\n",
      "                         (津波時)          %7.3f (N/mm2)\n",
      "                     (津波押波時)          %7.3f (N/mm2)\n",
  };
  for (int s = 0; s < 5; ++s) o << CFormat(kTau[s], a.anchor_tau_a[s]);
  o << CFormat("  ◇ アンカー周面の摩擦抵抗τ              %7.3f (N/mm2)\n", a.anchor_tau);
  // As with the tension, 0.0 is a signal: it means the catalogue diameter is used.
  o << CFormat("  ◇ 削孔径 dA (0.0の場合カタログ値)       %7.1f (mm)\n", a.anchor_drill_dia);
  // Unlike the allowable load above, this safety factor is printed under every design method.
  static const char* const kFs[] = {
      "  ◇ 安全率 Fs  (常  時)                   %5.1f\n",
      "                (地震時)                   %5.1f\n",
      "                (波圧時)                   %5.1f\n",
      "                (津波時)                   %5.1f\n",
      "            (津波押波時)                   %5.1f\n",
  };
  for (int s = 0; s < 5; ++s) o << CFormat(kFs[s], a.anchor_fs[s]);
  o << CFormat("  ◇ アンカー体長丸め単位                  %7.3f (m)\n", a.anchor_length_unit);
  // The 10 m maximum is part of the label; the value is printed as stored.
  o << CFormat("  ◇ 最小アンカー体長(最大10m)             %7.3f (m)\n", a.anchor_min_length);
  o << "\n";
  o << "  ◇ アンカー張力の考慮                    "
    << (a.anchor_per_point == 0 ? "全検討点で考慮する\n" : "検討点毎に指定する\n");
  o << "  ◇ 浮き上りの考慮                        "
    << (a.anchor_uplift == 0 ? "考慮しない\n" : "考慮する\n");
  o << "  ◇ アンカー水平力の取扱い                "
    << (a.anchor_h_mode == 0 ? "作用力として\n" : "抵抗力として\n");
  o << "  ◇ アンカー水平力Ｍの取扱い              "
    << (a.anchor_m_mode == 0 ? "転倒モーメントとして\n" : "抵抗モーメントとして\n");
  o << "\n";
}

void section_other(ChecklistOut& o) {
  const auto& c = cl::conditions();
  chapter(o, "【設計条件－その他】");
  o << " ◎ 帳票各名称                             \n";
  // Shared by the two loops below. The second argument of sit_heading and sit_short picks the set
  // of names: 1 for the partial factor method, 0 for the safety factor method.
  static const char* const kSit[] = {
      "      常  時 [%-30s] [%-20s]\n",
      "      地震時 [%-30s] [%-20s]\n",
      "      波圧時 [%-30s] [%-20s]\n",
      "      津波時 [%-30s] [%-20s]\n",
  };
  o << "  ◇ 状態の名称(部分係数法)             \n";
  for (int s = 0; s < 4; ++s) {
    o << CFormat(kSit[s], cl::S(cl::sit_heading(s, 1)), cl::S(cl::sit_short(s, 1)));
  }
  o << "\n";
  o << "  ◇ 状態の名称(安全率法)               \n";
  for (int s = 0; s < 4; ++s) {
    o << CFormat(kSit[s], cl::S(cl::sit_heading(s, 0)), cl::S(cl::sit_short(s, 0)));
  }
  o << "\n";
  o << "  ◇ 状態の名称(津波押波時:安全率法)    \n";
  // Tsunami push is situation 4 and is listed with the safety factor names alone, so it has its
  // own line outside the loops of four.
  o << CFormat("      津波押波時 [%-30s] [%-20s]\n", cl::S(cl::sit_heading(4, 0)),
               cl::S(cl::sit_short(4, 0)));
  o << "\n";
  o << " ◎ 帳票 見出し順序                        "
    << (c.heading_order == 0 ? "潮位－状態(H.W.L.+9.999m 常時)\n"
                             : "状態－潮位(常時 H.W.L.+9.999m)\n");
  o << " ◎ 帳票 見出し印字                        "
    << (c.heading1_print == 0 ? "見出し1 印字しない\n" : "見出し1 印字する\n");
  o << "\n";
  o << " ◎ 検討点表記                             "
    << (c.point_notation == 0 ? "a点 , b点 ...\n" : "Sec.1 , Sec.2 ...\n");
  // The rules differ when the dropped part is exactly half. Rule A goes to the even digit, so 2.5
  // becomes 2 and 3.5 becomes 4; rule B rounds a positive half up, giving 3 and 4.
  o << " ◎ 丸め方法                               "
    << (c.rounding_rule == 0 ? "五捨五入（JIS Z8401 規則A）\n" : "四捨五入（JIS Z8401 規則B）\n");
  o << " ◎ 結果一覧表作成                         \n";
  o << "  ◇ 図形式                                "
    << (c.summary_figure == 0 ? "作成しない\n" : "作成する\n");
  o << "  ◇ 表形式(Word,Excelコンバータ用)        "
    << (c.summary_table == 0 ? "作成しない\n" : "作成する\n");
  o << " ◎ L.W.L.からH.W.L.まで検討               ";
  if (c.tide_trial_sw == 0) {
    o << "検討しない\n";
  } else {
    o << CFormat("指定ピッチで検討する %8.3f\n", c.tide_trial_pitch);
  }
  o << " ◎ 帳票 壁体、各外力のハッチング          "
    << (c.hatching_sw == 0 ? "ハッチングしない\n" : "ハッチングする\n");
  // Only 2 prints two digits; any other value, 0 included, is shown as three.
  o << " ◎ 摩擦係数 桁数                          " << (c.friction_digits == 2 ? "2桁\n" : "3桁\n");
}

}  // namespace

// The call order is the chapter order on the printed list. The sections share nothing but the
// output and pass no results on, so moving one changes only where its chapter appears.
void checklist_conditions(ChecklistOut& out) {
  section_basic(out);
  section_surcharge(out);
  section_earth(out);
  section_water(out);
  section_bearing(out);
  section_wall(out);
  section_anchor(out);
  section_other(out);
}

// Builds the names of the liquefied layers from the engine's current input, in one of two ways: a
// single entry for a one-layer backfill, or a scan of the check points in use. Returns an empty
// list when nothing is flagged, which the earth pressure section prints as none.
std::vector<std::string> liquefied_layers() {
  std::vector<std::string> layers;
  const EngineConditions& c = eng.cond;
  // A one-layer backfill has a single flag for the whole soil. The return inside this branch keeps
  // the flags of the check points out of the result, even when the backfill itself isn't flagged.
  if (c.backfill_layers == 1) {
    if (c.backfill_liquefied != 0) layers.push_back("背面土(単層)");
    return layers;
  }
  // Layers are collected per check point and not merged, so soil flagged at two check points is
  // listed twice, under each point's name.
  for (int i = 0; i < eng.check_points_in_use(); ++i) {
    const EngineCheckPoint& p = eng.check_point[i];
    // Bounds the stored count by the size constant of the action points before it is used as an
    // index.
    const int n = cl::limit(p.ep_count, kActionPoints);
    // A layer lies between two neighbouring points, so n points give n - 1 layers and j + 1 must
    // stay below n. With n = 3, layer 1 runs from ep_y[0] to ep_y[1] and layer 2 from ep_y[1] to
    // ep_y[2]; with n of 0 or 1 there is none. The flag at index j belongs to the layer that
    // starts at point j.
    for (int j = 0; j + 1 < n; ++j)
      if (p.soil_liquefied[j] != 0)
        layers.push_back(check_point_name(i) + CFormat(" 第%d層 (%+7.3fm～%+7.3fm)", j + 1,
                                                       p.ep_y[j], p.ep_y[j + 1]));
  }
  return layers;
}

}  // namespace engine
