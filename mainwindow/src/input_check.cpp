// CheckInputData: the error checks, the wall-inclination question and the warnings.
#include "mainwindow/input_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/action_points.h"
#include "geometry/block_points.h"
#include "geometry/overlays.h"
#include "geometry/plane.h"
#include "model/fixed_text.h"
#include "model/rounding.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace mainwindow {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kGoOn = "このまま処理を続けますか？";
// Marks a coordinate that has not been entered. It is compared exactly, so it must be stored as
// this very value.
constexpr double kUnset = 9999;

using plat::Answer;
using plat::Buttons;
using plat::Icon;

// Shows the box and nothing more; each caller sets result itself, which is what makes the finding
// block the run.
void ErrorBox(const std::string& text, const char* title, Icon icon = Icon::Critical) {
  plat::MsgBox(text, Buttons::OK, icon, title, 0);
}

// A warning question: Yes and No, No preselected.
bool AskGoOn(const std::string& text, const char* title, Icon icon) {
  return plat::MsgBox(text, Buttons::YesNo, icon, title, 1) == Answer::Yes;
}

std::string F3(double v) { return vb::FormatFixed(v, 3); }

// The stored count is clamped to the array's size, so loops over check points stay inside the
// array even if the model holds a negative or oversized count.
int PointCount(const model::DesignModel& m) {
  return std::clamp<int>(m.CheckPointCount, 0, static_cast<int>(m.CheckPoints.size()));
}

// Action points bound the soil layers: n points give n - 1 intervals between neighbours, which is
// why some loops below stop one short of this count.
int ActionCount(const model::CheckPoint& c) {
  return std::clamp<int>(c.ActionPointCount, 0, static_cast<int>(c.ActionPointXs.size()));
}

bool Selected(const model::DesignModel& m, int t, int s) { return m.CaseSelection[t][s] == 1; }

// Tells whether situation s is in use at one or more of the four tide levels. Factor checks rely
// on it so that values of unused situations raise no box.
bool SituationSelected(const model::DesignModel& m, int s) {
  for (int t = 0; t <= 3; ++t)
    if (Selected(m, t, s)) return true;
  return false;
}

// A surcharge row is empty when both its ends lie within limit of 0, so a row from 0 to 5 is in
// use. The inclusive flag decides whether an end exactly at the limit still counts as empty.
bool EmptyRow(double xmin, double xmax, double limit, bool inclusive) {
  return inclusive ? (std::fabs(xmin) <= limit && std::fabs(xmax) <= limit)
                   : (std::fabs(xmin) < limit && std::fabs(xmax) < limit);
}

// ---- checks 1 to 14 ----------------------------------------------------------------

void CheckConditions(const model::DesignModel& m, int16_t& result) {
  // The negated comparison also catches NaN, which a plain <= would let through. Throughout the
  // error checks result is set to 1 and not reset to 0, so one run can show several boxes and an
  // early finding is not lost.
  if (m.ReactionWidthMode == 1 && !(m.ReactionWidth > 0.0001)) {
    ErrorBox("反力計算時の底面幅が0.0に設定されています。値を確認して下さい。", "設計条件－支持力");
    result = 1;
  }
  if (m.TideTrialOn == 1 && !(m.TideTrialPitch > 0.0001)) {
    ErrorBox("L.W.L.からH.W.L.まで検討する際のピッチが0.0に設定されています。値を確認して下さい。",
             "設計条件－その他");
    result = 1;
  }
  if (m.SeismicCaseOn == 1 && m.ApparentSeismicMethod == 1 && m.SeismicCoefficients[1] < 0.0001) {
    ErrorBox("見かけの震度 k' 入力値が0.0に設定されています。値を確認して下さい。",
             "設計条件－基本");
    result = 1;
  }
}

// Checks 4 to 6: one box per check listing the used check points that fail it.
void CheckPointLists(const model::DesignModel& m, int16_t& result) {
  // One row per check: the box's title, its text before and after the list, and the test. The
  // tests capture nothing, so they convert to plain function pointers and the table can be static.
  struct ListCheck {
    const char* title;
    const char* head;
    const char* tail;
    bool (*fails)(const model::CheckPoint&);
  };
  static const ListCheck checks[] = {
      {"検討点：関連ブロック", "以下の検討点に対して「関連ブロック」が未設定です。",
       "[検討点]-[関連ブロック]の設定を行ってください。",
       [](const model::CheckPoint& c) { return c.RelatedBlockCount <= 0; }},
      {"検討点：土圧作用点", "以下の検討点に対して「土圧作用点」が未設定です。",
       "[検討点]-[土圧作用点]の設定を行ってください。",
       [](const model::CheckPoint& c) { return c.ActionPointCount < 2; }},
      {"検討点：摩擦係数", "以下の検討点に対して「μ:摩擦係数」が未設定です。",
       "[検討点]-[摩擦係数]の設定を行ってください。",
       [](const model::CheckPoint& c) { return !(c.Friction > 0.0001); }},
  };
  for (const ListCheck& check : checks) {
    std::string list;
    for (int i = 0; i < PointCount(m); ++i) {
      const model::CheckPoint& c = m.CheckPoints[i];
      // A negative State marks a slot that is not in use; its incomplete data must not be
      // reported.
      if (c.State < 0 || !check.fails(c)) continue;
      list += "  " + CheckPointLabel(m, i, true);
    }
    if (list.empty()) continue;
    ErrorBox(std::string(check.head) + kCrLf + list + kCrLf + check.tail, check.title);
    result = 1;
  }
}

void CheckLevelsAndTides(const model::DesignModel& m, double base_y, int16_t& result) {
  // 7: every slot against the one before it, used or not.
  bool reversed = false;
  // Neighbours may be equal or differ by less than 0.0001. Levels 3.0, 1.0, 1.5 are refused
  // because the third rises above the second.
  for (int i = 1; i < PointCount(m); ++i) {
    const double y = m.CheckPoints[i].Y, prev = m.CheckPoints[i - 1].Y;
    if (std::fabs(y - prev) >= 0.0001 && y > prev) reversed = true;
  }
  if (reversed) {
    ErrorBox(std::string("検討レベルが上下逆転している箇所があります。") + kCrLf +
                 "検討点は標高の高いレベルから低いレベルに設定して下さい。",
             "検討点");
    result = 1;
  }
  // 8: backwash tide levels below the wall's base (the arbitrary level B has no
  // backwash study of its own here).
  if (m.BackwashCaseOn == 1) {
    std::string lines;
    for (int t = 0; t <= 2; ++t) {
      // Index 2 is the situation used for backwash. A tide level exactly at the wall's base
      // passes, as the test is strict.
      if (!Selected(m, t, 2) || !(m.TideLevels[t] < base_y)) continue;
      lines += kCrLf;
      lines += "  検討潮位(" + m.TideLevelNames[t] + ") = " + F3(m.TideLevels[t]) +
               " ,   壁体底面高 = " + F3(base_y);
    }
    if (!lines.empty()) {
      ErrorBox(
          "引き波時の検討潮位が壁体設置高より下にあります。" + lines + kCrLf + kCrLf +
              "この検討潮位では引き波波圧が作用しません。引き波時の検討チェックを外して下さい。",
          "引き波時：検討潮位");
      result = 1;
    }
  }
  // 9: toe points of the negative uplift, for every tide level whose backwash case
  // considers the uplift (tide level B included: its case is as real as the others).
  bool uplift = false;
  // A switch value of 0 means the uplift is considered, so a single selected backwash case with 0
  // is enough to require the toe points.
  for (int t = 0; t <= 3; ++t)
    if (Selected(m, t, 2) && m.UpliftSwitches[t] == 0) uplift = true;
  if (uplift) {
    bool missing = false;
    for (int i = 0; i < PointCount(m); ++i) {
      const auto& toe = m.ToePoints[i];
      // Entries 0 and 3 belong to one toe point, 1 and 4 to the other. A point counts as missing
      // only when both of its entries are unset, and one missing point is enough for the box.
      if ((toe[0] == kUnset && toe[3] == kUnset) || (toe[1] == kUnset && toe[4] == kUnset))
        missing = true;
    }
    if (missing) {
      ErrorBox("引波時の揚圧力作用点(前趾または後趾点)が設定されていません。設定を確認して下さい。",
               "検討点：負の揚圧力");
      result = 1;
    }
  }
}

void CheckSurcharges(const model::DesignModel& m, int16_t& result) {
  const auto& xmin = m.SurchargeXmins;
  const auto& xmax = m.SurchargeXmaxs;
  constexpr const char* kTitle = "設計条件－上載荷重";
  // 10
  bool reversed = false;
  // Equal ends are accepted, so rows left at 0 and 0 do not count as reversed.
  for (int r = 0; r <= 4; ++r)
    if (std::fabs(xmin[r] - xmax[r]) >= 0.0001 && xmin[r] > xmax[r]) reversed = true;
  if (reversed) {
    ErrorBox(std::string("上載荷重の作用位置(Xmin,Xmax)が逆に設定されています。") + kCrLf +
                 "Xmin<Xmaxとなるように設定して下さい。",
             kTitle);
    result = 1;
  }
  // 11: a later row starting strictly inside an earlier one.
  bool overlap = false;
  for (int i = 0; i <= 3; ++i)
    for (int j = i + 1; j <= 4; ++j) {
      if (EmptyRow(xmin[j], xmax[j], 0.00001, true)) continue;
      // Both comparisons are strict so that rows may touch. Rows 0 to 5 and 3 to 8 overlap because
      // 0 < 3 < 5, while 0 to 5 and 5 to 8 pass because 5 < 5 is false.
      if (xmin[i] < xmin[j] && xmin[j] < xmax[i]) overlap = true;
    }
  if (overlap) {
    ErrorBox(std::string("上載荷重の作用範囲がオーバーラップして設定されています。") + kCrLf +
                 "オーバーラップしないように設定して下さい。",
             kTitle);
    result = 1;
  }
  // 12: one box per pair out of order, up to the first empty row.
  for (int i = 0; i <= 3; ++i) {
    // Without this stop a used row followed by an empty one would look out of order, since the
    // empty row starts at about 0. Rows 0 to 5, 6 to 8 and an empty third compare one pair and
    // then end.
    if (EmptyRow(xmin[i + 1], xmax[i + 1], 0.00001, false)) break;
    // This also fires for overlapping rows: 0 to 5 followed by 3 to 8 gives 5 > 3, so that input
    // gets this box in addition to the one from check 11.
    if (xmax[i] > xmin[i + 1]) {
      ErrorBox(std::string("上載荷重の設定順が逆になっています。") + kCrLf +
                   "海側から順番に設定して下さい。",
               kTitle);
      result = 1;
    }
  }
  // 13
  if (m.SurfaceSlopeAngle > 0.0001) {
    int rows = 0;
    for (int r = 0; r <= 4; ++r)
      if (xmin[r] > 0.0001 || xmax[r] > 0.0001) ++rows;
    if (rows >= 2) {
      ErrorBox(std::string("地表面傾斜角βを考慮する場合、上載荷重は１つのみ有効となります。") +
                   kCrLf + "上載荷重を１つに変更して下さい。",
               kTitle);
      result = 1;
    }
  }
  // 14: the surcharge must start landward of every starting earth-pressure action point.
  double start = 99999;
  bool any = false;
  for (int r = 0; r <= 2; ++r) {
    if (EmptyRow(xmin[r], xmax[r], 0.00001, true)) continue;
    any = true;
    start = std::min(start, xmin[r]);
  }
  if (!any) return;
  std::string lines;
  for (int i = 0; i < PointCount(m); ++i) {
    const double x = m.CheckPoints[i].ActionPointXs[0];
    // A check point is listed when its first action point has a smaller X than the surcharge
    // start. With rows starting at 2.0 and 6.0 the start is 2.0: an action point at 1.5 is listed,
    // one at 2.0 passes.
    if (!(x < start)) continue;
    const std::string label = m.CheckPointNotation == 0 ? " , 検討点" + CheckPointLabel(m, i, false)
                                                        : " , " + CheckPointLabel(m, i, false);
    lines += "上載荷重開始点=" + F3(start) + label + " 土圧作用点X=" + F3(x) + kCrLf;
  }
  if (lines.empty()) return;
  ErrorBox(std::string("上載荷重開始位置は土圧作用点より海側に設定する必要があります。") + kCrLf +
               "上載荷重の開始位置をチェックして下さい。" + kCrLf + lines,
           kTitle);
  result = 1;
}

// ---- checks 15 to 31 ---------------------------------------------------------------

int EmbankmentCount(const model::DesignModel& m) {
  return std::clamp<int>(m.EmbankmentPointCount, 0, static_cast<int>(m.EmbankmentXs.size()));
}

// The first embankment point within 0.0001 of (x, y), or -1.
int EmbankmentMatch(const model::DesignModel& m, double x, double y) {
  // Both coordinates have to agree within the tolerance. Where points coincide the lowest index
  // wins, and check 18 uses that index as the start of its scan.
  for (int k = 0; k < EmbankmentCount(m); ++k)
    if (std::fabs(m.EmbankmentXs[k] - x) < 0.0001 && std::fabs(m.EmbankmentYs[k] - y) < 0.0001)
      return k;
  return -1;
}

void CheckEmbankment(const model::DesignModel& m, int16_t& result) {
  if (m.GroundSurfaceShape != 1) return;
  // Seeding from slot 0 rather than from 0.0 keeps an embankment lying wholly below or above zero
  // correct. With a count of 0 the two stay equal and check 15 cannot fire.
  double ymax = m.EmbankmentYs[0], ymin = m.EmbankmentYs[0];
  for (int k = 0; k < EmbankmentCount(m); ++k) {
    ymax = std::max(ymax, m.EmbankmentYs[k]);
    ymin = std::min(ymin, m.EmbankmentYs[k]);
  }
  constexpr const char* kLayers = "盛土形状：土層条件";
  constexpr const char* kPoints = "盛土形状：構成点";
  // 15
  if (ymax - ymin > 0.0001 && m.EmbankmentLayerCount == 0) {
    ErrorBox("盛土部分の土層条件が設定されていません。", kLayers);
    result = 1;
  }
  // 16
  const double top = m.EmbankmentLayerTops[0];
  // The first layer's upper limit has to reach the highest embankment point. A highest point of
  // 5.0 with a limit of 4.5 fails, while a limit above the point is accepted.
  if (m.EmbankmentLayerCount > 0 && std::fabs(ymax - top) >= 0.0001 && ymax > top) {
    ErrorBox(std::string("盛土部分の指定土層が盛土形状の構成点Ｙｍａｘより下に設定されています。") +
                 kCrLf + "  構成点のＹｍａｘ = " + vb::GeneralNumber(ymax) + kCrLf +
                 "  土層条件の層上限 = " + vb::GeneralNumber(top),
             kLayers);
    result = 1;
  }
  // 17
  bool unmatched = false;
  for (int i = 0; i < PointCount(m); ++i) {
    const auto& c = m.CheckPoints[i];
    if (EmbankmentMatch(m, c.ActionPointXs[0], c.ActionPointYs[0]) < 0) unmatched = true;
  }
  if (unmatched) {
    ErrorBox("盛土形状の構成点は、各検討点の開始土圧作用点を含めて設定して下さい。", kPoints);
    result = 1;
  }
  // 18: landward of its starting point the embankment may not dip below it.
  bool dips = false;
  // Kept outside the loop, so a check point without a matching embankment point scans from the
  // previous match, or from 0. Check 17 has already raised an error in that case, so the fallback
  // cannot let the input through.
  int from = 0;
  for (int i = 0; i < PointCount(m); ++i) {
    const auto& c = m.CheckPoints[i];
    const int match = EmbankmentMatch(m, c.ActionPointXs[0], c.ActionPointYs[0]);
    if (match >= 0) from = match;
    const double ys = c.ActionPointYs[0];
    // Points before the match are left out. With a starting level of 3.0, embankment levels 1.0,
    // 3.0, 4.0, 2.5 and the match at index 1, the 1.0 is ignored and the 2.5 is reported.
    for (int k = from; k < EmbankmentCount(m); ++k) {
      const double y = m.EmbankmentYs[k];
      if (std::fabs(y - ys) >= 0.0001 && y < ys) {
        dips = true;
        break;
      }
    }
  }
  if (dips) {
    ErrorBox("開始土圧作用点より盛土形状が下がるケースでは計算できません。", kPoints);
    result = 1;
  }
}

// 19: the only question of the error phase; asked once, for the first layer found.
void CheckWallInclination(const model::DesignModel& m, int16_t& result) {
  for (int i = 0; i < PointCount(m); ++i) {
    const auto& c = m.CheckPoints[i];
    for (int l = 0; l + 1 < ActionCount(c); ++l) {
      const double dy = c.ActionPointYs[l + 1] - c.ActionPointYs[l];
      // Two action points at the same level enclose no layer height, so the pair is skipped.
      if (std::fabs(dy) <= 0.0001) continue;
      const double dx = c.ActionPointXs[l + 1] - c.ActionPointXs[l];
      double psi = (geometry::funAtn2(dx, dy) + geometry::kPi / 2) * 180 / geometry::kPi;
      psi = model::funRound(m, psi, 0.1, 0);
      // With the single-layer setting one φ serves the whole height; otherwise the interval's own
      // φ is taken.
      const double phi = m.SoilLayerMode == 1 ? m.SingleLayerPhis[0] : c.LayerPhis[l];
      // ψ is rounded before this test, so the decision and the number in the box come from the
      // same value. With φ = 35, ψ = -60 gives 30 < 35 and asks, while ψ = -50 gives 40 and moves
      // on.
      if (!(psi + 90 < phi)) continue;
      const std::string text = "壁面が傾斜しすぎているためψ=" + vb::FormatFixed(psi, 1) +
                               " 土圧係数の計算範囲を超えます。" + kCrLf +
                               "処理を選択して下さい。" + kCrLf + kCrLf +
                               "計算を続行する。[はい(Y)] " + kCrLf +
                               "土圧作用点の位置を変更する等データを修正する。[いいえ(N)]";
      // No counts as an error and blocks the run; Yes leaves result as it was, so earlier errors
      // still stand.
      if (plat::MsgBox(text, Buttons::YesNo, Icon::Exclamation, "検討点：土圧作用点", 0) ==
          Answer::No)
        result = 1;
      return;
    }
  }
}

// 20: every entered intensity row must act at an action point's level or the R.W.L.
void CheckEnteredIntensities(const model::DesignModel& m, int16_t& result) {
  if (m.EarthPressureMode != 1) return;
  bool off = false;
  for (int t = 0; t <= 3; ++t)
    for (int s = 0; s <= 3; ++s) {
      if (!Selected(m, t, s)) continue;
      const auto& rec = m.EarthPressureInputCases[t][s];
      for (int c = 0; c < PointCount(m); ++c) {
        const auto& cp = m.CheckPoints[c];
        // Levels are compared exactly, with no tolerance: the entered number must equal the tide
        // level's residual water level or one of this check point's action-point levels.
        auto on_level = [&](double level) {
          if (level == m.ResidualWaterLevels[t]) return true;
          for (int j = 0; j < ActionCount(cp); ++j)
            if (level == cp.ActionPointYs[j]) return true;
          return false;
        };
        // The limit of 17 rows keeps a bad count from indexing outside the intensity tables.
        const int rows = std::clamp<int>(rec.LevelCounts[c], 0, 17);
        for (int r = 0; r < rows; ++r) {
          if (!on_level(rec.IntensityTables[2][c][r])) off = true;
          // Table 3 is tested on the last row alone, table 2 on each row. Three rows therefore
          // give four tests: three levels from table 2 and the closing one from table 3.
          if (r == rows - 1 && !on_level(rec.IntensityTables[3][c][r])) off = true;
        }
      }
    }
  if (off) {
    ErrorBox(std::string("入力した土圧強度の作用レベルと土圧作用点がずれています。") + kCrLf +
                 "作用レベルを確認して下さい。",
             "設計条件：土圧強度入力");
    result = 1;
  }
}

// 21: mound and excavation widths of the fishing-port bearing method.
void CheckFishingPortGround(const model::DesignModel& m, int16_t& result) {
  if (m.DesignStandard != 2) return;
  std::string items;
  const int sections =
      std::clamp<int>(m.GroundSectionCount, 0, static_cast<int>(m.GroundSections.size()));
  for (int i = 0; i < sections; ++i) {
    const auto& g = m.GroundSections[i];
    if (g.FishingPortBearingMethod != 1) continue;
    double a, b;
    // The ground type decides which pair of depths is compared; types other than 1 and 3 need no
    // widths here and are skipped.
    if (g.GroundType == 1) {
      a = g.Ds1;
      b = g.Ds2;
    } else if (g.GroundType == 3) {
      a = g.Dn1;
      b = g.Dn2;
    } else {
      continue;
    }
    // Which widths are required follows from a and b. Equal depths 1.0 and 1.0 need the excavation
    // only, 2.0 and 0 the mound only, and 2.0 and 0.5 need both.
    bool mound = false, excavation = true;
    if (a - b >= 0.0001) {
      mound = true;
      excavation = b != 0;
    }
    auto has_zero = [](const std::array<double, 4>& w) {
      return std::any_of(w.begin(), w.end(), [](double v) { return v == 0; });
    };
    // Sections are named by position, so index 0 becomes A and index 2 becomes C.
    const std::string letter(1, static_cast<char>('A' + i));
    if (mound && has_zero(g.FishingPortDistances))
      items += "  マウンド幅（" + letter + "断面）" + kCrLf;
    if (excavation && has_zero(g.FishingPortTs))
      items += "  床掘り幅（" + letter + "断面）" + kCrLf;
  }
  if (items.empty()) return;
  ErrorBox("マウンド形状または床掘り形状を設定して下さい。" + std::string(kCrLf) + items,
           "地盤条件");
  result = 1;
}

// The bearing capacity's inputs that the engine cannot compute with: a factor that divides
// it set to 0 or less for a design state in use, and in any ground section a mean N or an
// N value below 0 or an angle of internal friction outside 0 to below 90 (the engine's
// reader refuses these whatever the ground type).
void CheckBearingInputs(const model::DesignModel& m, int16_t& result) {
  const int sections =
      std::clamp<int>(m.GroundSectionCount, 0, static_cast<int>(m.GroundSections.size()));
  // These flags gather which soils occur in the sections, so a factor is demanded only where it is
  // used. Type 2 sets both sandy and clayey, and type 4 both sandy and scp.
  bool sandy = false, clayey = false, scp = false;
  for (int i = 0; i < sections; ++i) {
    const int type = m.GroundSections[i].GroundType;
    sandy = sandy || type == 1 || type == 2 || type == 4;
    clayey = clayey || type == 2 || type == 3;
    scp = scp || type == 4 || type == 5;
  }
  // The H19 resistance factors γR multiply: only the safety factors and mB divide.
  static const char* const kStates[4] = {"常時", "地震時", "波圧時", "津波時"};
  std::string factors;
  for (int s = 0; s <= 3; ++s) {
    if (!SituationSelected(m, s)) continue;
    // The negated test refuses 0, negative values and NaN. Each entry starts with its own line
    // break, so the list can be appended straight to the box's first sentence.
    auto add = [&](bool used, double f, const char* name) {
      if (used && !(f > 0)) factors += std::string(kCrLf) + "  " + name + "  " + kStates[s];
    };
    // Method 0 divides by safety factors and method 2 by mB; method 1 adds nothing here. The two
    // SCP factors below are tested whatever the method.
    if (m.PartialFactorMethod == 0) {
      add(sandy, m.SafetyFactors[s][2], "安全率 支持力（砂質土地盤）");
      add(clayey, m.SafetyFactors[s][3], "安全率 支持力（粘性土地盤）");
    } else if (m.PartialFactorMethod == 2) {
      add(sandy, m.PsfH30.PsfH30MbSand[s], "調整係数 mB（砂質土）");
      add(clayey, m.PsfH30.PsfH30MbClay[s], "調整係数 mB（粘性土）");
    }
    add(scp, m.SafetyFactors[s][4], "安全率 支持力（SCP地盤：砂）");
    add(scp, m.SafetyFactors[s][5], "安全率 支持力（SCP地盤：粘）");
  }
  if (!factors.empty()) {
    ErrorBox("以下の支持力の係数が0.0以下に設定されています。" + factors + kCrLf +
                 "値を確認して下さい。",
             "設計条件－支持力");
    result = 1;
  }
  std::string values;
  for (int i = 0; i < sections; ++i) {
    const auto& g = m.GroundSections[i];
    const std::string head = std::string(kCrLf) + "  " + static_cast<char>('A' + i) + "断面  ";
    if (g.MeanN < 0) values += head + "平均N値 = " + vb::GeneralNumber(g.MeanN);
    // 0 is accepted and 90 is not. Written as a negated range, the test refuses NaN too.
    if (!(g.Phi >= 0 && g.Phi < 90))
      values += head + "内部摩擦角 φ = " + vb::GeneralNumber(g.Phi) + " (0 以上 90 未満)";
    const int rows = std::clamp<int>(g.TableRowCount, 0, static_cast<int>(g.TableColumns.size()));
    // Rows are reported one by one with their number counted from 1, so the user can find the
    // cell. An N value of 0 passes.
    for (int r = 0; r < rows; ++r)
      if (g.TableColumns[r][1] < 0)
        values += head + "N値表 " + std::to_string(r + 1) +
                  " 行目のN値 = " + vb::GeneralNumber(g.TableColumns[r][1]);
    if (g.TableValuesB[1] < 0)
      values += head + "N値表の平均N値 = " + vb::GeneralNumber(g.TableValuesB[1]);
  }
  if (!values.empty()) {
    ErrorBox("地盤条件に計算できない値が設定されています。" + values + kCrLf +
                 "N値は0以上、内部摩擦角 φ は0以上90未満の値として下さい。",
             "地盤条件");
    result = 1;
  }
}

// After 21: the backfill soil the engine cannot compute with, as its reader refuses it: φ
// outside 0 to below 90 or a unit weight below 0, of the single backfill layer or, when the
// backfill is layered, of each check point's layers that are handed over. The check-point
// page lets these be typed, so the data file keeps them; the check stops them before a run.
void CheckBackfillSoil(const model::DesignModel& m, int16_t& result) {
  std::string values;
  // Adds a line for each value that fails and nothing for good ones, so an empty string at the end
  // means the soil is acceptable. A weight of 0 passes, a φ of 90 does not.
  auto soil = [&](const std::string& head, double phi, double wet, double sub, double sat) {
    if (!(phi >= 0 && phi < 90))
      values += head + "内部摩擦角 φ = " + vb::GeneralNumber(phi) + " (0 以上 90 未満)";
    for (const auto& [name, w] : {std::pair{"γ", wet}, {"γ'", sub}, {"γsat", sat}})
      if (w < 0) values += head + name + " = " + vb::GeneralNumber(w) + " (0 以上)";
  };
  if (m.SoilLayerMode == 1) {
    soil(std::string(kCrLf) + "  背面土  ", m.SingleLayerPhis[0], m.SingleLayerWetWeights[0],
         m.SingleLayerSubmergedWeights[0], m.SingleLayerSaturatedWeights[0]);
  } else {
    for (int i = 0; i < PointCount(m); ++i) {
      const auto& c = m.CheckPoints[i];
      for (int k = 0; k < ActionCount(c); ++k) {
        // The values are read from the layer slot returned here, while the box names the layer by
        // its position k + 1. Keep the two apart, as l need not equal k.
        const int l = model::CheckPointSoilLayer(c, k);
        soil(std::string(kCrLf) + "  " + CheckPointLabel(m, i, true) + " 第" + std::to_string(k + 1) +
                 "層  ",
             c.LayerPhis[l], c.LayerWetWeights[l], c.LayerSubmergedWeights[l],
             c.LayerSaturatedWeights[l]);
      }
    }
  }
  if (values.empty()) return;
  ErrorBox("背面土に計算できない値が設定されています。" + values + kCrLf +
               "内部摩擦角 φ は0以上90未満、単位体積重量は0以上の値として下さい。",
           "検討点：背面土条件");
  result = 1;
}

// 22 and 23; 23 stores the related-block count of every tsunami check point.
void CheckTsunami(model::DesignModel& m, int16_t& result) {
  if (m.TsunamiOn != 1) return;
  // There is no return after this box: a count below 1 is clamped to 0 further down, the loop does
  // not run and the second box cannot follow.
  if (m.TsunamiCheckPointCount < 1) {
    ErrorBox(std::string("津波押波時用の検討点が設定されていません。") + kCrLf,
             "津波押波時：検討点", Icon::None);
    result = 1;
  }
  bool unrelated = false;
  const int count =
      std::clamp<int>(m.TsunamiCheckPointCount, 0, static_cast<int>(m.TsunamiCheckPoints.size()));
  for (int k = 0; k < count; ++k) {
    auto& p = m.TsunamiCheckPoints[k];
    // A negative stored count marks a point to be skipped; recounting it would overwrite that
    // mark.
    if (p.RelatedBlockCount < 0) continue;
    int16_t related = 0;
    // A relation counts only if the block slot is itself in use. Three flags set, one of them on a
    // block with a negative TypeCode, give a count of 2.
    for (int slot = 0; slot < model::kBlockSlots; ++slot)
      if (p.RelatedBlocks[slot] == 1 && m.Blocks[slot].TypeCode >= 0) ++related;
    // The corrected count is written to the model at once and stays there even if this or another
    // check ends in an error.
    if (p.RelatedBlockCount != related) p.RelatedBlockCount = related;
    if (related < 1) unrelated = true;
  }
  if (unrelated) {
    ErrorBox(std::string("津波押波時用の検討点に対する関連ブロックが未設定です。") + kCrLf +
                 "関連ブロックの設定を行ってください。",
             "津波押波時 検討点：関連ブロック");
    result = 1;
  }
}

void CheckAnchor(model::DesignModel& m, int16_t& result) {
  if (m.AnchorCheckOn != 1) return;
  constexpr const char* kMethod = "アンカー工法";
  constexpr const char* kAnchor = "設計条件：アンカー";
  // Shows one box per failed condition and goes on, so a design that breaks several rules is told
  // about each of them. Conditions are evaluated by the caller before the call.
  auto refuse = [&](bool fails, const char* sentence) {
    if (!fails) return;
    ErrorBox(std::string(sentence) + kCrLf, kMethod);
    result = 1;
  };
  refuse(m.DesignStandard == 3,
         "道路・河川基準による検討の場合、[アンカー工法による検討] は行えません。");
  refuse(m.PartialFactorMethod == 1,
         "H19港湾基準 部分係数法による検討の場合、[アンカー工法による検討] は行えません。");
  refuse(m.PassiveResistanceOn != 0,
         "受働抵抗を考慮する場合、[アンカー工法による検討] は行えません。");
  bool inclined = false;
  for (int i = 0; i < PointCount(m); ++i)
    if (std::fabs(m.CheckPoints[i].SurfaceInclination) >= 0.0001) inclined = true;
  refuse(inclined, "検討面に傾斜がある場合、[アンカー工法による検討] は行えません。");
  refuse(m.CellularPullOutOn == 1,
         "セルラー抜出し検討を行う場合、[アンカー工法による検討] は行えません。");
  // 29: one box naming every situation in use whose τa is missing, as the anchor page
  // names its rows (one box per situation said the same sentence four times over).
  {
    constexpr const char* kStates[4] = {"常時", "地震時", "波圧時", "津波時"};
    std::string items;
    // The bond stress is required only for situations selected at some tide level. The negated
    // comparison treats NaN as missing too.
    for (int s = 0; s <= 3; ++s)
      if (SituationSelected(m, s) && !(m.AnchorBondStresses[s] >= 0.0001))
        items += std::string("  ") + kStates[s] + kCrLf;
    if (!items.empty()) {
      ErrorBox("アンカー定着長検討時の「許容付着応力度τa」を設定して下さい。" + std::string(kCrLf) +
                   items,
               kAnchor);
      result = 1;
    }
  }
  // 30
  if (m.AnchorSkinFriction < 0.0001) {
    ErrorBox("アンカー定着長検討時の「周面の摩擦抵抗τ」を設定して下さい。", kAnchor);
    result = 1;
  }
  // 31: with the uplift considered the anchor must pass through the wall's base, and the
  // crossing is stored for the engine.
  if (m.AnchorUplift != 1) return;
  const AnchorCrossing c = AnchorBaseCrossing(m);
  // This has to come before the test of c.code, because the code and the coordinates are filled in
  // only when the crossing is defined. The two messages below mirror the two early exits of
  // AnchorBaseCrossing.
  if (!c.defined) {
    // A crossing that cannot be computed is an input error, never a division by zero
    // or a read of a check point that does not exist.
    const std::string text =
        PointCount(m) < 1
            ? std::string(
                  "検討点が設定されていないため、アンカーと壁体底面の交点を求められません。") +
                  kCrLf + "壁体底面の検討点を設定して下さい。"
            : std::string(
                  "アンカーの傾斜角αが水平のため、アンカーと壁体底面の交点を求められません。") +
                  kCrLf + "[設計条件]-[アンカー]-[傾斜角α]を確認して下さい。";
    ErrorBox(text, kAnchor);
    result = 1;
    return;
  }
  // A nonzero code means the anchor line does not meet the base between its two ends, so there is
  // no uplift to consider and the setting itself is refused.
  if (c.code != 0) {
    ErrorBox(std::string(
                 "壁体底面の後側にアンカーが配置されるため、浮き上がりの考慮は必要ありません。") +
                 kCrLf + "設定を見直してください。" + kCrLf +
                 "[設計条件]-[アンカー]-[浮き上りの考慮] →「考慮しない」",
             kAnchor, Icon::Exclamation);
    result = 1;
    return;
  }
  // Reached only with a valid crossing; the returns above leave the stored values as they were. X
  // is rounded before it is stored, Y is taken as computed.
  m.AnchorUpliftValues[1] = model::funRound(m, c.x, 0.01, 2);
  m.AnchorUpliftValues[2] = c.y;
}

// ---- warnings ------------------------------------------------------------------------

std::string Coordinate(double v) { return model::funFmtNum(v, 8, 3, 1, 0); }

// Warnings 1 to 8; false at the first No.
bool Warnings(const model::DesignModel& m) {
  const std::string q = kGoOn;
  // 1
  {
    std::string items;
    for (int i = 0; i < PointCount(m); ++i) {
      const auto& c = m.CheckPoints[i];
      // A result of 0 means the point lies on no block point. The list is collected first so that
      // one question covers all such points, and an empty list asks nothing.
      if (funOnBlockPoint(m, c.X, c.Y) != 0) continue;
      items += std::string(kCrLf) + "  " + CheckPointLabel(m, i, true) + " (" + Coordinate(c.X) +
               "," + Coordinate(c.Y) + ")";
    }
    if (!items.empty() && !AskGoOn("以下の検討点がブロック構成点からずれています。" +
                                       std::string(kCrLf) + items + kCrLf + kCrLf + q,
                                   "検討点：検討点位置", Icon::None))
      return false;
  }
  // 2: the dimension trial asks the same before its first step.
  if (!geometry::AskActionPointsOffBlocks(m)) return false;
  // 3
  {
    std::string items;
    for (int slot = 0; slot < model::kBlockSlots; ++slot) {
      if (m.Blocks[slot].TypeCode < 0) continue;
      // One check point that relates to the block is enough. A block that none relates to drops
      // out of the weight calculation, as the question tells the user.
      bool carried = false;
      for (int i = 0; i < PointCount(m); ++i)
        if (m.CheckPoints[i].RelatedBlocks[slot] == 1) carried = true;
      // The letter comes from the block's own number, not its slot: a block numbered 2 is shown as
      // C wherever it is stored.
      if (!carried)
        items += std::string(kCrLf) + "   ブロック" + static_cast<char>('A' + m.BlockNos[slot]);
    }
    if (!items.empty() &&
        !AskGoOn("検討点に関連付けられていないブロックがあります。" + items + kCrLf + kCrLf +
                     "これらのブロックは重量計算に考慮されません。" + kCrLf + q + kCrLf + kCrLf +
                     " ※重量を考慮するには[いいえ]"
                     "をクリックし、検討点の関連ブロック設定を行って下さい。",
                 "検討点：関連ブロック設定", Icon::None))
      return false;
  }
  const int sections =
      std::clamp<int>(m.GroundSectionCount, 0, static_cast<int>(m.GroundSections.size()));
  // 4 and 5
  if (m.PartialFactorMethod == 1 || m.PartialFactorMethod == 2) {
    bool beta = false, factors = false;
    for (int i = 0; i < sections; ++i) {
      const auto& g = m.GroundSections[i];
      // Only sections with sandy ground, alone or combined, are looked at. One match sets the
      // flag, so several sections still lead to one question per topic.
      if (g.GroundType != 1 && g.GroundType != 2 && g.GroundType != 4) continue;
      if (std::fabs(g.ShapeFactor - 0.5) < 0.0001) beta = true;
      if (g.NFactorSource == 0) factors = true;
    }
    if (beta &&
        !AskGoOn(std::string("支持地盤の形状係数βが0.5となっています。") + kCrLf +
                     "部分係数法(H19,H30港湾基準)では連続基礎のβは1.0となります。" + kCrLf + q,
                 "地盤条件：形状係数β", Icon::Exclamation))
      return false;
    if (factors &&
        !AskGoOn(
            std::string("支持地盤のNγ,Nqの算出SWが[入力値]となっています。") + kCrLf +
                "部分係数法(H19,H30港湾基準)では計算値(プラントル,マイヤホフの式)となります。" +
                kCrLf + q,
            "地盤条件：Nγ,Nqの算出", Icon::Exclamation))
      return false;
  }
  // 6
  if (m.DesignStandard == 1 && m.PartialFactorMethod == 0) {
    bool clay = false;
    for (int i = 0; i < sections; ++i)
      if (m.GroundSections[i].GroundType == 2 || m.GroundSections[i].GroundType == 3) clay = true;
    bool unusual = false;
    // Without clayey ground the loop does not run at all. The factor is compared exactly with 1.5,
    // and only for situations in use.
    for (int s = 0; s <= 3 && clay; ++s)
      if (SituationSelected(m, s) && m.SafetyFactors[s][3] != 1.5) unusual = true;
    if (unusual &&
        !AskGoOn(std::string("支持力（粘性土地盤）の安全率を確認してください。") + kCrLf +
                     "港湾基準(旧)の安全率は1.5が標準となっています。" + kCrLf + q,
                 "設計条件－基本：安全率", Icon::Exclamation))
      return false;
  }
  // 7 and 8: a tie-rod anchor placed through the wall's base takes the persistent factors.
  if (m.AnchorCheckOn == 1 && m.AnchorKind == 0) {
    const AnchorCrossing c = AnchorBaseCrossing(m);
    // The factor questions concern an anchor that really passes through the base; an undefined
    // crossing or one outside the base skips them without a message.
    if (c.defined && c.code == 0) {
      constexpr const char* kAnchor = "設計条件：アンカー";
      bool holds = false;
      std::string text;
      // Method 1 does not get this far with the anchor check on: CheckAnchor refuses it, and
      // CheckInputData returns before the warnings.
      if (m.PartialFactorMethod == 2) {
        for (int s = 0; s <= 3; ++s)
          if (m.AnchorTaGammaRs[s] == 1.0 || m.AnchorTaGammaSs[s] == 1.0 || m.AnchorTaMs[s] == 1.67)
            holds = true;
        text =
            "鉛直配置(壁体底面内)の場合、許容荷重Taの部分係数は常時の値(γR=0.64、γS=1.29、m=1.00)"
            "として下さい。";
      } else {
        // All four situations are examined, whether selected or not, and one value of exactly 2.5
        // triggers the question that asks for 3.8.
        for (int s = 0; s <= 3; ++s)
          if (m.AnchorTasSafetyFactors[s] == 2.5) holds = true;
        text = "鉛直配置(壁体底面内)の場合、許容荷重Tasの安全率は常時の値F=3.8として下さい。";
      }
      if (holds && !AskGoOn(text + kCrLf + q, kAnchor, Icon::Exclamation)) return false;
      bool fs = false;
      for (int s = 0; s <= 3; ++s)
        if (m.AnchorLengthSafetyFactors[s] == 2.0) fs = true;
      if (fs && !AskGoOn(std::string("鉛直配置(壁体底面内)の場合、定着長la "
                                     "算定式の安全率は常時の値Fs=2.5として下さい。") +
                             kCrLf + q,
                         kAnchor, Icon::Exclamation))
        return false;
    }
  }
  return true;
}

bool AnyCaseSelected(const model::DesignModel& m) {
  for (int t = 0; t <= 3; ++t)
    for (int s = 0; s <= 3; ++s)
      if (Selected(m, t, s)) return true;
  return false;
}

}  // namespace

// Takes the base label from the geometry code and adds the suffix 点 when with_ten is set, except
// under notation 1.
std::string CheckPointLabel(const model::DesignModel& m, int i, bool with_ten) {
  std::string s = geometry::CheckPointLabel(m, i);
  if (with_ten && m.CheckPointNotation != 1) s += "点";
  return s;
}

AnchorCrossing AnchorBaseCrossing(const model::DesignModel& m) {
  AnchorCrossing c;
  if (PointCount(m) < 1) return c;
  const double tan_alpha = std::tan(m.AnchorAngle * geometry::kPi / 180);
  // The tangent is a divisor below, so an angle at or very near horizontal must leave here. The
  // result is returned without defined being set, which callers test first.
  if (!std::isfinite(tan_alpha) || std::fabs(tan_alpha) < 1e-12) return c;
  // The last check point is taken as the wall's base, which relies on the points being ordered
  // from high to low as check 7 demands.
  const double yb = m.CheckPoints[PointCount(m) - 1].Y;
  double xl = 0, xr = 0;
  geometry::funBottomXRange(m, xl, xr);
  const double y1 = yb - 1;
  // Gives a second point on the anchor's line, one unit below the base, so that the line runs
  // through the base level. An anchor at (1, 4) with α = 45° and a base at 0 gives (6, -1), and
  // the line meets the base at X = 5.
  const double x1 = (m.AnchorY - y1) / tan_alpha + m.AnchorX;
  c.defined = true;
  c.code = geometry::funIntersect(m.AnchorX, m.AnchorY, x1, y1, xl, yb, xr, yb, c.x, c.y);
  return c;
}

// Returns 1 to stop and 0 to go on. The error checks all run before anything is decided, and the
// tsunami and anchor checks also store values in the model, which is why it is not const.
int16_t CheckInputData(model::DesignModel& m, const geometry::FigureView& view) {
  int16_t result = 0;
  CheckConditions(m, result);
  CheckPointLists(m, result);
  CheckLevelsAndTides(m, view.WallBaseY, result);
  CheckSurcharges(m, result);
  CheckEmbankment(m, result);
  CheckWallInclination(m, result);
  CheckEnteredIntensities(m, result);
  CheckFishingPortGround(m, result);
  CheckBearingInputs(m, result);
  CheckBackfillSoil(m, result);
  CheckTsunami(m, result);
  CheckAnchor(m, result);
  // Warnings are asked only about input without errors; otherwise the user would answer questions
  // about a run that cannot start.
  if (result == 1) return 1;
  // With no case selected there is nothing to warn about, so the input passes without a question.
  if (!AnyCaseSelected(m)) return 0;
  return Warnings(m) ? 0 : 1;
}

}  // namespace mainwindow
