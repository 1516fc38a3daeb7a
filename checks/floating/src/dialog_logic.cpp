/*
 * Turns dialog texts into calculation inputs, and outputs back into display strings. Texts pass
 * CheckFloatingBoxes, which stops at the first problem, then ReadFloatingBoxes, which applies no
 * ranges itself; FloatingBoxTextsOf makes the way back. Labels, kInputOf, RangeOf and the checks
 * share one box order, so moving a box means changing them together. The remaining functions pick
 * caissons, judge their symmetry and format notes, page names and the result row.
 */
#include "checks_floating/dialog_logic.h"

#include <algorithm>
#include <cmath>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "platform/number_box.h"
#include "platform/vb.h"

namespace floating {

namespace {

// Box i feeds input kInputOf[i] (-1 for the names).
constexpr std::array<int, kInputBoxes> kInputOf = {0, 1,  -1, 2,  3,  -1, 4,  5,  6,  7,
                                                   8, 9,  -1, 10, 11, 12, -1, 13, 14, 15};
// Entry k is the box of names[k]; these must be exactly the boxes holding -1 in kInputOf.
// names[3], the extra load's name, comes from box 16.
constexpr std::array<int, 4> kNameBoxes = {2, 5, 12, 16};

}  // namespace

const char* FloatingBoxLabel(int box) {
  static const char* const labels[kInputBoxes] = {
      "バラスト材厚さ (m)",     "バラスト材単重 (kN/m3)",     "バラスト材名称",
      "安定材１ 厚さ (m)",      "安定材１ 単重 (kN/m3)",      "安定材１ 名称",
      "Gｘ，Cx 許容幅 (m)",     "計算ピッチ (m)",             "摩擦増大マット厚さ (m)",
      "摩擦増大マット単重 (kN/m3)", "安定材２ 厚さ (m)",      "安定材２ 単重 (kN/m3)",
      "安定材２ 名称",          "乾舷許容値 (m)",             "据付余裕高許容値 (m)",
      "据付時マウンド水深 (m)", "任意荷重 名称",              "任意荷重 重量 (kN)",
      "任意荷重 重心X (m)",     "任意荷重 重心Y (m)"};
  return box >= 0 && box < kInputBoxes ? labels[box] : "";
}

// Indexes the table directly, so box must lie in 0 to kInputBoxes - 1.
bool IsNameBox(int box) { return kInputOf[static_cast<std::size_t>(box)] < 0; }

std::vector<int16_t> ListCaissons(const model::DesignModel& m) {
  std::vector<int16_t> slots;
  for (int s = 0; s < model::kBlockSlots; ++s)
    if (m.Blocks[static_cast<std::size_t>(s)].TypeCode == model::kBlockCaisson)
      slots.push_back(static_cast<int16_t>(s));
  return slots;
}

// Compares each room width with its mirror image: 4, 5, 4 is symmetric, while 4, 5, 5 differs by 1
// at the ends. Footing types 3, 4, 6 and 7 count as asymmetric even with equal widths.
bool IsAsymmetricCaisson(const model::DesignModel& m, int slot) {
  const model::CaissonPart& c = m.Blocks[static_cast<std::size_t>(slot)].Caisson;
  const int n = std::clamp<int>(c.CellsAcross, 0, 11);
  for (int j = 0; j < n; ++j)
    if (std::fabs(c.CellWidths[static_cast<std::size_t>(j)] -
                  c.CellWidths[static_cast<std::size_t>(n - 1 - j)]) > 0.0001)
      return true;
  const int F = c.FootingType;
  return F == 3 || F == 4 || F == 6 || F == 7;
}

bool LoadIsOffCentre(const model::DesignModel& m, int slot, const FloatingInputs& in) {
  // A negligible load has no say, wherever it sits; the negated form also returns false for a NaN
  // weight.
  if (!(std::fabs(in[13]) > 0.0001)) return false;
  const model::CaissonPart& c = m.Blocks[static_cast<std::size_t>(slot)].Caisson;
  double centre = c.WidthDims[0] / 2;
  // For types below 5 the footing length shifts the centre: B = 10 and bf = 1.5 give 6.5, against
  // 5 for the other types.
  if (c.FootingType < 5) centre += c.WidthDims[1];
  return std::fabs(in[14] - centre) > 0.0001;
}

FloatingLimits FloatingLimitsOf(const model::DesignModel& m, int slot) {
  const model::CaissonPart& c = m.Blocks[static_cast<std::size_t>(slot)].Caisson;
  FloatingLimits l;
  l.letter = static_cast<char>('A' + slot);
  l.height = c.HeightDims[0];
  l.roomHeight = c.HeightDims[0] - c.HeightDims[1];
  l.width = c.WidthDims[0];
  return l;
}

namespace {

// The values number box `box` accepts: a thickness or the pitch up to the room height, the
// Gx/Cx allowance up to B, the mat and the two allowances up to H (each bound named by the
// size it comes from), the rest fixed.
plat::NumberRange RangeOf(int box, const FloatingLimits& k) {
  const std::string letter(1, k.letter);
  auto caisson = [&](double v, const char* what) {
    return plat::NumberRange(0, v, false, false,
                             vb::Format(v, "0.000") + "（ケーソン" + letter + " の" + what + "）");
  };
  switch (box) {
    case 0:
    case 3:
    case 7:
    case 10: return caisson(k.roomHeight, "隔室高さ H－ts");
    case 6: return caisson(k.width, "幅 B");
    case 8:
    case 13:
    case 14: return caisson(k.height, "高さ H");
    case 1:
    case 4:
    case 9:
    case 11:
    case 15: return {0, 100};
    case 17: return {0, 100000};
    default: return {-1000, 1000};  // the load's X and Y
  }
}

}  // namespace

std::optional<BoxProblem> CheckFloatingBoxes(const FloatingBoxTexts& texts,
                                             const FloatingLimits& limits, int16_t seaWater) {
  std::array<double, kInputBoxes> v{};
  for (int box = 0; box < kInputBoxes; ++box) {
    const std::string& t = texts[static_cast<std::size_t>(box)];
    const std::string label = FloatingBoxLabel(box);
    if (IsNameBox(box)) {
      if (!plat::ToCp932(t)) return BoxProblem{box, "「" + label + "」に使用できない文字があります。"};
      continue;
    }
    std::string why;
    const std::optional<double> n = plat::CheckNumberBox("「" + label + "」", t, RangeOf(box, limits), &why);
    if (!n) return BoxProblem{box, why};
    v[static_cast<std::size_t>(box)] = *n;
  }
  // The fills stand one on another in a room (the ballast column holds all three).
  const double total = v[0] + v[3] + (seaWater == 1 ? 0.0 : v[10]);
  if (total > limits.roomHeight)
    return BoxProblem{0, "バラスト材・安定材１・安定材２の厚さの合計 " + vb::Format(total, "0.000") +
                             "m がケーソン" + std::string(1, limits.letter) + " の隔室高さ H－ts = " +
                             vb::Format(limits.roomHeight, "0.000") + "m を超えます。"};
  return std::nullopt;
}

FloatingSideInputs ReadFloatingBoxes(const FloatingBoxTexts& texts, int16_t matOption,
                                     int16_t seaWater) {
  FloatingSideInputs r;
  for (int box = 0; box < kInputBoxes; ++box) {
    const int input = kInputOf[static_cast<std::size_t>(box)];
    if (input >= 0) r.inputs[static_cast<std::size_t>(input)] = vb::Val(texts[static_cast<std::size_t>(box)]);
  }
  for (std::size_t k = 0; k < 4; ++k) r.names[k] = texts[static_cast<std::size_t>(kNameBoxes[k])];
  r.matOption = matOption != 0 ? 1 : 0;
  r.seaWater = seaWater == 1 ? 1 : 0;
  // Clears the thickness and unit weight of stabiliser 2 whatever its boxes say, so
  // BuildStabiliserParts returns an empty list for it. Its name is kept.
  if (r.seaWater == 1) r.inputs[8] = r.inputs[9] = 0;
  return r;
}

FloatingBoxTexts FloatingBoxTextsOf(const FloatingSideInputs& in) {
  FloatingBoxTexts t;
  for (int box = 0; box < kInputBoxes; ++box) {
    const int input = kInputOf[static_cast<std::size_t>(box)];
    // Only the allowance in box 6 gets a fourth decimal; 0.0004 would otherwise come back as
    // 0.000.
    if (input >= 0)
      t[static_cast<std::size_t>(box)] =
          vb::Format(in.inputs[static_cast<std::size_t>(input)], box == 6 ? "0.0000" : "0.000");
  }
  for (std::size_t k = 0; k < 4; ++k) t[static_cast<std::size_t>(kNameBoxes[k])] = in.names[k];
  return t;
}

std::string ReformatFloatingBox(int box, const std::string& text) {
  return plat::ReformatNumberBox(text, box == 6 ? "#0.0000" : "#0.000");
}

std::string FloatingFillNote(const FloatingCase& fc, bool eccentric) {
  if (!eccentric) return "※ 対称なケーソンのためバラスト材は投入しません。安定材は全室に投入します。";
  // fillColumn counts from 1, so column 2 is room B; CalcFloatingEccentric sets 0 when the centre
  // of gravity is central.
  if (fc.fillColumn < 1) return "※ 重心が中央にあるためバラスト材は投入しません。安定材は全室に投入します。";
  std::string room(1, static_cast<char>('A' + fc.fillColumn - 1));
  room += "室";
  if (fc.halfRoomSide == 1) room += "港外側";
  if (fc.halfRoomSide == 2) room += "港内側";
  return "※ バラスト材は " + room + " のみに投入します。安定材は全室に投入します。";
}

std::string FloatingPageName(const model::DesignModel& m, int listIndex) {
  return vb::Format(m.ChapterNumbers[22], "00") + "FYJ" + vb::Format(listIndex, "00") + ".PDT";
}

std::array<std::string, 2> FloatingPageHead(int year, int month, int day, int hour, int minute,
                                            int second) {
  std::string line;
  // Six two-digit fields, each led by two blanks, and eight trailing blanks make a line of 32
  // characters; the remainder by 100 keeps the year to two digits.
  for (int v : {year % 100, month, day, hour, minute, second}) line += "  " + vb::Format(v, "00");
  line += "        ";
  return {"浮遊時安定計算", line};
}

// v follows the order in which CalcFloatingEccentric fills outputs: 0 and 1 are GM and its
// required value, 3 and 5 the X of gravity and buoyancy, 10 and 11 the freeboard and installation
// margin.
FloatingResultRow FloatingResultRowOf(const FloatingOutputs& v, const FloatingInputs& in,
                                      bool colourGxCx) {
  constexpr int kBlue = 9, kRed = 12, kBlack = 0;
  FloatingResultRow row;
  for (std::size_t i = 0; i < 12; ++i) row.values[i] = vb::Format(v[i], "0.000");
  auto judge = [&](std::size_t k, bool ok) {
    row.verdicts[k] = ok ? "OK" : "OUT";
    row.verdictColours[k] = ok ? kBlue : kRed;
  };
  judge(0, v[0] >= v[1]);
  judge(1, v[10] >= in[10]);
  // The installation margin is judged only when its allowance and the mound depth are both
  // entered. Otherwise dashes also replace the value formatted above, so this must follow the
  // loop.
  if (in[11] > 0.0001 && in[12] > 0.0001) {
    judge(2, v[11] >= in[11]);
  } else {
    row.verdicts[2] = "----";
    row.verdictColours[2] = kBlack;
    row.values[11] = "----";
  }
  if (colourGxCx) row.gxCxColour = std::fabs(v[3] - v[5]) >= in[4] ? kRed : kBlue;
  return row;
}

}  // namespace floating
