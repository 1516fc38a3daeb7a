// Page 0 explains itself: hints in the status bar on hover and focus, explanation figures
// beside the earth-pressure, reaction and uplift options, numbers rewritten in their
// pattern when a box is left, and the checks of the tide-level names and the anchor angle.
// None of the handlers writes the model; the store reads the boxes as they then stand.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "mainwindow/form1.h"
#include "model/design_model.h"
#include "pages/design_conditions.h"
#include "platform/cp932.h"
#include "platform/message.h"
#include "platform/vb.h"

namespace pages {

using plat::qt::TextBox;

namespace {

// Wires the page's mouse-over, focus and leave events to short handlers that write one status-bar
// panel, pick an explanation figure or rewrite a number. The handlers fetch box texts and pass
// them to free functions that turn strings into strings, so the wording, ranges and number
// patterns can be followed without the form. The name and angle checks are used twice: when the
// user leaves a box, and again through NameStorable and AngleStorable, which answer whether a text
// may be stored. That second route remembers refused texts in reported_, so it can stay silent
// where the first one speaks each time.
constexpr const char* kWaveHint = "波浪－引き波時の検討を行います。";
constexpr const char* kTsunamiHint = "津波－引き波時の検討を行います。";

void Message(const std::string& text) {
  plat::MsgBox(text, plat::Buttons::OK, plat::Icon::None, model::kApplicationTitle);
}

// The first character of a UTF-8 text that has no CP932 form; empty when every one has.
std::string FirstUnsavable(const std::string& text) {
  // Steps through the text by UTF-8 lead byte so that a multi-byte character is tested whole. A
  // stray continuation byte counts as one byte, and substr shortens a sequence cut off at the end,
  // so the loop ends on malformed text too.
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    const std::string ch = text.substr(i, n);
    if (!plat::IsCp932Encodable(ch)) return ch;
    i += n;
  }
  return {};
}

// These boxes hold free text. They get a Validate handler and are skipped by the number
// formatting; without that a name typed as "5" would become "5.000".
bool IsNameBox(int index) {
  return index == 3 || index == 17 || (index >= 21 && index <= 23);
}

}  // namespace

// With level 0.5 and hwl 2.0 the difference is 1.5, one third up is 1.000 and two thirds up is
// 1.500. When the level is at or above hwl, or less than 0.0001 below it, the thirds mean nothing
// and the level itself is offered as the reference.
std::string RwlReferenceText(double level, double hwl) {
  const double diff = hwl - level;
  auto n = [](double v) { return vb::Format(v, "0.000"); };
  if (diff >= 0.0001) {
    const double one_third = level + diff * 1 / 3;
    const double two_thirds = level + (diff + diff) / 3;
    return "参考値  潮位差 " + n(diff) + "   潮位差 1/3 = " + n(one_third) + "    (潮位差2/3 = " +
           n(two_thirds) + ")";
  }
  return "参考値  潮位差 " + n(diff) + "  R.W.L. = 検討潮位 = " + n(level);
}

std::string FormatTyped(const std::string& text, const char* pattern) {
  size_t b = text.find_first_not_of(' ');
  size_t e = text.find_last_not_of(' ');
  if (b == std::string::npos) return text;
  const std::string t = text.substr(b, e - b + 1);
  char* end = nullptr;
  // strtod sets errno on a range error but does not reset it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  const double v = std::strtod(t.c_str(), &end);
  // An end pointer short of the last character means trailing text. That is why the spaces were
  // trimmed first: a trailing one would fail this test.
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return text;
  // Hexadecimal and "inf"/"nan" spellings are not the forms' numbers.
  if (t.find_first_of("xXnN") != std::string::npos) return text;
  return vb::Format(v, pattern);
}

// Collects each broken rule instead of stopping at the first, and an empty result means the name
// is accepted. The order matters to NameStorable, which shows just the front entry.
std::vector<std::string> TideNameMessages(int index, const std::string& text) {
  std::vector<std::string> out;
  const std::string bad = FirstUnsavable(text);
  if (!bad.empty()) out.push_back("保存できない文字「" + bad + "」が含まれています。");
  const int n = plat::Cp932Length(text);
  // A length of 15 passes and 16 is reported. The length is the one Cp932Length gives, not the
  // size of the UTF-8 string.
  if (n > 15)
    out.push_back("潮位名称は半角15文字までとして下さい。\r\n[" + text + "] = " + std::to_string(n) +
                  "文字");
  // Boxes 21 to 23 are not tested for file-name characters; a true result from CheckFileName means
  // the text is refused.
  if ((index == 3 || index == 17) && model::CheckFileName(text))
    out.push_back("ファイル名に使用できない文字 \\/\"<>?:|* は入力しないで下さい。\r\n[" + text + "]");
  return out;
}

// Both limits themselves pass: 0.0001 and 179.999 are accepted, while 0 and 179.9995 are refused.
std::string AnchorAngleMessage(const std::string& text) {
  const double x = BoxNumber(text);
  if (x < 0.0001 || x > 179.999) return "傾斜角 0度＜α＜180度 の範囲で設定して下さい。";
  return {};
}

// ---- connections ----------------------------------------------------------------------

void DesignConditionsPage::ConnectHints() {
  // Each lambda copies its index, because it runs long after the loop has ended. It also holds
  // this, so the page must outlive the events of its controls.
  for (int i = 0; i <= 18; ++i) Chk_KntPtn(i).MouseOver = [this, i] { Chk_KntPtn_MouseMove(i); };
  Frame3->MouseOver = [this] { Frame3_MouseMove(); };
  for (int i : fra_gm1.Indices()) fra_gm1(i).MouseOver = [this, i] { fra_gm1_MouseMove(i); };
  for (int i : Fra_Anka.Indices()) Fra_Anka(i).MouseOver = [this, i] { Fra_Anka_MouseMove(i); };
  for (int i : fra_a.Indices()) fra_a(i).MouseOver = [this, i] { fra_a_MouseMove(i); };
  for (int i : opt_a.Indices()) opt_a(i).MouseOver = [this, i] { opt_a_MouseMove(i); };
  for (int i : fra_e.Indices()) fra_e(i).MouseOver = [this, i] { fra_e_MouseMove(i); };
  for (int i : fra_b.Indices()) fra_b(i).MouseOver = [this, i] { fra_b_MouseMove(i); };
  for (int i : opt_Fuyo.Indices()) opt_Fuyo(i).MouseOver = [this, i] { opt_Fuyo_MouseMove(i); };
  for (int i : opt_gm1.Indices()) opt_gm1(i).GotFocus = [this, i] { opt_gm1_GotFocus(i); };
  for (int i : opt_e.Indices()) opt_e(i).GotFocus = [this, i] { opt_e_GotFocus(i); };
  for (int i : Opt_gm1B.Indices()) Opt_gm1B(i).GotFocus = [this, i] { Opt_gm1B_GotFocus(i); };
  for (int i : txt_gm1.Indices()) {
    TextBox& t = txt_gm1(i);
    t.GotFocus = [this, i] { txt_gm1_GotFocus(i); };
    t.LostFocus = [this, i] { txt_gm1_LostFocus(i); };
    // LostFocus is connected to the name boxes as well, but txt_gm1_LostFocus returns early for
    // them.
    if (IsNameBox(i)) t.Validate = [this, i](bool& cancel) { txt_gm1_Validate(i, cancel); };
  }
  for (int i : txt_gm2.Indices()) {
    txt_gm2(i).GotFocus = [this, i] { txt_gm2_GotFocus(i); };
    txt_gm2(i).LostFocus = [this, i] { txt_gm2_LostFocus(i); };
  }
  for (int i : Txt_Anka.Indices()) {
    Txt_Anka(i).GotFocus = [this, i] { Txt_Anka_GotFocus(i); };
    Txt_Anka(i).LostFocus = [this, i] { Txt_Anka_LostFocus(i); };
  }
  Txt_Anka(0).Validate = [this](bool& cancel) { Txt_Anka_Validate(cancel); };
  for (int i : Txt_seru.Indices()) {
    Txt_seru(i).GotFocus = [this, i] { Txt_seru(i).SelectAll(); };
    Txt_seru(i).LostFocus = [this, i] { Txt_seru_LostFocus(i); };
  }
  for (int i : txt_gm1B.Indices()) txt_gm1B(i).GotFocus = [this, i] { txt_gm1B(i).SelectAll(); };
  Txt_a->GotFocus = [this] { Txt_a->SelectAll(); };
  Txt_a->LostFocus = [this] { Txt_a_LostFocus(); };
}

// An empty text clears the panel. Opt_AGm_Click writes the same panel directly, so the last writer
// wins.
void DesignConditionsPage::Hint(std::string_view text) {
  if (form_->stv_gm) form_->stv_gm->SetPanelText(1, text);
}

// The number is stored before the refresh so that the repaint can find the new figure, and it is
// kept even when there is no picture to refresh.
void DesignConditionsPage::ShowExplanation(int box, int figure) {
  figure_[box] = figure;
  if (pic_a[box]) pic_a[box]->Refresh();
}

// ---- hover ----------------------------------------------------------------------------

void DesignConditionsPage::Chk_KntPtn_MouseMove(int index) {
  // By the index alone: box 18 of the push-wave frame reads as a wave case.
  if (index % 4 == 2) Hint(kWaveHint);
  if (index % 4 == 3) Hint(kTsunamiHint);
}

void DesignConditionsPage::Frame3_MouseMove() {
  Hint("津波押し波による直立消波ブロック式係船岸における上部工及び直立消波ブロックの検討(転倒)を行います。");
}

void DesignConditionsPage::fra_gm1_MouseMove(int index) {
  // Other frames leave the panel as it is, so an earlier hint stays visible.
  if (index == 6)
    Hint("通常、各項目同じ値を入力します。深層混合処理地盤の本体工を検討する際にそれぞれ設定する場合があります。");
}

void DesignConditionsPage::Fra_Anka_MouseMove(int index) {
  switch (index) {
    case 3: Hint("0.0の場合、滑動･転倒を満足する必要アンカー張力を計算します。"); break;
    case 5:
      // The hint follows the design method chosen at this moment. With neither the safety-factor
      // nor the H30 option set, the panel is cleared rather than left with a formula that does not
      // apply.
      if (Opt_AGm(0).Value())
        Hint("安全率法 Tas=1/F･Tus → F={3.8 or 2.5}");
      else if (Opt_AGm(2).Value())
        Hint("部分係数法(H30) Tas=fs･Tys → fs={0.5 or 0.6}");
      else
        Hint("");
      break;
    case 7:
      Hint("[滑動照査]  作用力として → 作用力から差し引く    抵抗力として → 抵抗力に足す");
      break;
    case 8:
      Hint("[転倒照査]  転倒モーメントとして→転倒モーメントから差し引く   抵抗モーメントとして→抵抗モーメントに足す");
      break;
    case 10: Hint("反力分布幅内にアンカー底面位置が入るように必要アンカー張力を計算します。"); break;
    default: Hint(""); break;
  }
}

void DesignConditionsPage::fra_a_MouseMove(int index) {
  if (index == 1) ShowExplanation(0, 1);
}
void DesignConditionsPage::opt_a_MouseMove(int index) {
  // Options 6, 7 and 8 become figures 2, 3 and 4, the surcharge-width cases of
  // DrawConditionsFigure. They share picture 0 with figures 1 and 12, so the last one hovered
  // replaces the others.
  if (index >= 6 && index <= 8) ShowExplanation(0, index - 4);
}
void DesignConditionsPage::fra_e_MouseMove(int index) {
  if (index == 0) ShowExplanation(0, 12);
}
void DesignConditionsPage::fra_b_MouseMove(int index) {
  // The figure numbers are not consecutive, hence the table; index 1 gives figure 10.
  constexpr int kFigures[3] = {5, 10, 11};
  if (index >= 0 && index <= 2) ShowExplanation(1, kFigures[index]);
}
void DesignConditionsPage::opt_Fuyo_MouseMove(int index) {
  if (index >= 0 && index <= 2) ShowExplanation(2, 7 + index);
}

// ---- focus ----------------------------------------------------------------------------

void DesignConditionsPage::opt_gm1_GotFocus(int index) {
  switch (index) {
    case 9:
    case 10: Hint("桁数を変更した場合、必ず「検討点」の係数設定を確認して下さい。"); break;
    case 19:
    case 20:
      Hint("L.W.L.からH.W.L.まで指定ピッチで計算(滑動･転倒･底版反力)を行います。計算結果はデータフォルダに作成します。");
      break;
    case 27:
    case 28:
      Hint("転倒照査方法を選択して下さい。 偏心量e → |e|≦B/6   合力作用位置までの距離d (もたれ式) → d＞B/2");
      break;
    case 29:
    case 30:
      Hint("液状化土圧  土圧係数Ka=1.0、土圧鉛直力pv=0.0として計算。(計算時δe=ψ=0.0) 背面土の液状化層SWをチェック");
      break;
    // Focus on an option without its own text clears the panel, so a hint from another group does
    // not linger.
    default: Hint(""); break;
  }
}

void DesignConditionsPage::opt_e_GotFocus(int index) {
  if (index == 2 || index == 3)
    Hint("水位 RWLd = RWL･γRWL      水位差 RWLd = WL + (RWL-WL)･γRWL");
}

void DesignConditionsPage::Opt_gm1B_GotFocus(int index) {
  if (index == 10 || index == 11)
    Hint("水没(検討潮位より下に位置)するケーソンの浮力計算方法を選択して下さい。");
}

void DesignConditionsPage::txt_gm1_GotFocus(int index) {
  txt_gm1(index).SelectAll();
  // Compares the given level box with box 12, reading both as typed at the moment of focus. Box 15
  // compares box 12 with itself, so its difference is 0 and the hint names the level alone.
  auto rwl = [this](int level_box) {
    Hint(RwlReferenceText(BoxNumber(txt_gm1(level_box).Text()), BoxNumber(txt_gm1(12).Text())));
  };
  switch (index) {
    case 4: Hint("地震時 土圧計算時に使用する設計震度を入力します"); break;
    case 7: Hint("地震時 慣性力計算時に使用する設計震度を入力します"); break;
    case 28: Hint("地震時 動水圧計算時に使用する設計震度を入力します"); break;
    case 8: Hint("地震時動水圧計算時に使用する水深Ｈの地盤高を入力します"); break;
    case 11: Hint("L.W.L.の潮位を入力します"); break;
    case 12: Hint("H.W.L.の潮位を入力します"); break;
    case 13:
    case 1: Hint("L.W.L.、H.W.L.以外で検討する潮位を入力します"); break;
    case 14: rwl(11); break;
    case 15: rwl(12); break;
    case 16: rwl(13); break;
    case 2: rwl(1); break;
    case 20: Hint("液状化層の動的圧力用γ  通常、飽和砂層の単位体積重量 γ=20"); break;
    case 6:
      Hint("残留水圧、動水圧等の計算で使用します。壁体の浮力は各ブロックの単位体積重量(飽和－水中)より計算します。");
      break;
    case 17:
    case 3:
      Hint("※ ファイル名で使用する場合がありますので、使用出来ない文字 \\/\"<>?:|* は入力しないで下さい。");
      break;
    default: break;
  }
}

void DesignConditionsPage::txt_gm2_GotFocus(int index) {
  txt_gm2(index).SelectAll();
  // The table has eight boxes per row, so this matches boxes 6, 14, 22 and 30. Boxes 32 to 35
  // leave remainders 0 to 3 and fall to the empty hint.
  if (index % 8 == 6)
    Hint("許容端趾圧の値を0.0とした場合、壁体底面反力の判定をキャンセルします。");
  else
    Hint("");
}

void DesignConditionsPage::Txt_Anka_GotFocus(int index) {
  Txt_Anka(index).SelectAll();
  if (index == 24) Hint("0.0の場合、標準(カタログ値)の削孔径を使用します。");
}

// ---- leaving a box --------------------------------------------------------------------

void DesignConditionsPage::txt_gm1_LostFocus(int index) {
  if (index == 0 || IsNameBox(index)) return;
  txt_gm1(index).SetText(FormatTyped(txt_gm1(index).Text(), "0.000"));
}

void DesignConditionsPage::txt_gm2_LostFocus(int index) {
  // Goes through BoxNumber instead of FormatTyped, so the box is rewritten on every exit, even
  // when the text was not a plain number.
  txt_gm2(index).SetText(vb::Format(BoxNumber(txt_gm2(index).Text()), "###0.000"));
}

void DesignConditionsPage::Txt_Anka_LostFocus(int index) {
  // Boxes in neither list get three decimals, among them the angle in box 0. For example "7"
  // becomes "7.0" in box 6, "7.00" in box 30 and "7.000" in box 0.
  const bool one = (index >= 6 && index <= 9) || index == 22 || index == 24 ||
                   (index >= 16 && index <= 19) || index == 21 || (index >= 44 && index <= 48) ||
                   index == 20;
  const bool two = index == 23 || (index >= 29 && index <= 43);
  Txt_Anka(index).SetText(FormatTyped(Txt_Anka(index).Text(), one ? "0.0" : two ? "0.00" : "0.000"));
}

void DesignConditionsPage::Txt_seru_LostFocus(int index) {
  Txt_seru(index).SetText(FormatTyped(Txt_seru(index).Text(), index <= 1 ? "0.00" : "0.000"));
}

void DesignConditionsPage::Txt_a_LostFocus() { Txt_a->SetText(FormatTyped(Txt_a->Text(), "0.0000")); }

void DesignConditionsPage::txt_gm1_Validate(int index, bool& cancel) {
  // Shows one message per broken rule; cancel is left untouched when there is none.
  for (const std::string& text : TideNameMessages(index, txt_gm1(index).Text())) {
    Message(text);
    cancel = true;
  }
}

void DesignConditionsPage::Txt_Anka_Validate(bool& cancel) {
  // An angle of 0 is refused here, although AngleStorable lets it through.
  const std::string text = AnchorAngleMessage(Txt_Anka(0).Text());
  if (text.empty()) return;
  Message(text);
  cancel = true;
}

// The key is the name box's index, or -1 for the angle, which no box index can equal. A good text
// erases the entry, so the same bad text entered again later is reported again. The result stays
// true for a refused text even when no message is shown.
bool DesignConditionsPage::Refused(int key, const std::string& text, const std::string& message) {
  if (message.empty()) {
    reported_.erase(key);
    return false;
  }
  // One save stores more than once: a refused text is reported once until it changes.
  auto it = reported_.find(key);
  if (it == reported_.end() || it->second != text) {
    Message(message);
    reported_[key] = text;
  }
  return true;
}

bool DesignConditionsPage::NameStorable(int index) {
  const std::string text = txt_gm1(index).Text();
  const std::vector<std::string> texts = TideNameMessages(index, text);
  return !Refused(index, text, texts.empty() ? std::string() : texts.front());
}

bool DesignConditionsPage::AngleStorable() {
  // Below 0.0001 in magnitude the store makes the angle 1.0, so only the rest is refused.
  const std::string text = Txt_Anka(0).Text();
  // So "0" may be stored, while "-5" and "200" are refused by the range check.
  const bool zero = std::fabs(BoxNumber(text)) < 0.0001;
  return !Refused(-1, text, zero ? std::string() : AnchorAngleMessage(text));
}

}  // namespace pages
