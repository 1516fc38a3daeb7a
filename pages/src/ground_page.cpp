/*
 * Edits up to five ground sections: a first tab picks how many there are and the type of each, and
 * a shared detail frame shows the values of one section at a time. Showing copies the model's
 * sections into work copies; the detail frame is loaded from and stored to a work copy, and
 * StoreGroundSections moves the work copies back, closes gaps and shows the page again. The types
 * live in label captions while the page is open. Two flags, showing_ and fields_loading_, hold
 * back section stores and recalculation while code fills the controls.
 */
#include "pages/ground_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/figure_view.h"
#include "mainwindow/form1.h"
#include "pages/page_dialogs.h"
#include "platform/vb.h"

namespace pages {
namespace {

using plat::qt::ComboBox;
using plat::qt::CommandButton;
using plat::qt::Frame;
using plat::qt::Label;
using plat::qt::OptionButton;
using plat::qt::Parent;
using plat::qt::PictureBox;
using plat::qt::TextBox;

constexpr const char* kUnset = "未設定";
// The position is the GroundType code. The captions double as data: a section's type is found by
// comparing its label with these texts, so labels, options and this table must use the same
// strings.
constexpr std::array<const char*, 7> kTypeTexts{
    kUnset, "砂質土地盤", "砂質土地盤＋粘性土地盤", "粘性土地盤", "砂質土地盤＋ＳＣＰ改良地盤",
    "ＳＣＰ改良地盤", "岩盤"};
constexpr std::array<const char*, 5> kSectionCaptions{"断面Ａ", "断面Ｂ", "断面Ｃ", "断面Ｄ",
                                                      "断面Ｅ"};
// In the order of the cases in PhiFromMeanN; the model stores the list index plus 1.
constexpr std::array<const char*, 7> kPhiFormulas{
    "φ=（√12N）+15ﾟ(港湾)",      "φ=（√12N）+20ﾟ(港湾)", "φ=（√12N）+25ﾟ(港湾)",
    "φ=（√20N）+15ﾟ(漁港)",      "φ=（√15N）+15ﾟ(道路・河川)", "入力値を使用",
    "土被り圧考慮 φ=25+3.2*(100N/(70+pvo'))^0.5"};
constexpr int kFishingPort = 2;
constexpr int kOverburdenFormula = 6;

// A field of the section-detail frame: its text box, the value it binds in a section and
// its show pattern, in the order the show writes them.
struct GroundField {
  int box;
  double& (*value)(model::GroundSection&);
  const char* pattern;
};

#define QW_FIELD(box, expr, pattern) \
  GroundField { box, [](model::GroundSection& g) -> double& { return expr; }, pattern }
// Each box from 0 to 38 appears once. The order matters as well, because ShowGroundSection sets
// the linked list and options right after boxes 9, 14, 29 and 33 are written. The accessor returns
// a reference, so the same row serves both showing and storing.
const std::array<GroundField, 39> kFields{
    QW_FIELD(0, g.Ds1, "###0.000"),
    QW_FIELD(1, g.Ds2, "###0.000"),
    QW_FIELD(2, g.GammaA, "###0.000"),
    QW_FIELD(3, g.GammaASub, "###0.000"),
    QW_FIELD(4, g.Dn1, "###0.000"),
    QW_FIELD(5, g.Dn2, "###0.000"),
    QW_FIELD(6, g.GammaB, "###0.000"),
    QW_FIELD(7, g.GammaBSub, "###0.000"),
    QW_FIELD(8, g.GammaC, "###0.000"),
    QW_FIELD(9, g.GammaCSub, "###0.000"),
    QW_FIELD(10, g.ShapeFactor, "###0.000"),
    QW_FIELD(11, g.MeanN, "##0.0"),
    QW_FIELD(12, g.Phi, "###0.000"),
    QW_FIELD(13, g.NGamma, "###0.00"),
    QW_FIELD(14, g.Nq, "###0.00"),
    QW_FIELD(15, g.ClayCohesionGrowth, "###0.000"),
    QW_FIELD(16, g.ClayCohesion, "###0.000"),
    QW_FIELD(24, g.ClayReferenceLevel, "###0.000"),
    QW_FIELD(17, g.ScpValues[0], "###0.000"),
    QW_FIELD(18, g.ScpValues[2], "###0.000"),
    QW_FIELD(19, g.ScpValues[1], "###0.000"),
    QW_FIELD(20, g.ScpValues[3], "###0.00"),
    QW_FIELD(21, g.ScpValues[4], "###0.00"),
    QW_FIELD(22, g.ScpValues[5], "###0.000"),
    QW_FIELD(23, g.ScpValues[6], "###0.000"),
    QW_FIELD(25, g.ScpValues[7], "###0.000"),
    QW_FIELD(26, g.FishingPortDistances[0], "0.000"),
    QW_FIELD(27, g.FishingPortDistances[1], "0.000"),
    QW_FIELD(28, g.FishingPortDistances[2], "0.000"),
    QW_FIELD(29, g.FishingPortDistances[3], "0.000"),
    QW_FIELD(30, g.FishingPortTs[0], "0.000"),
    QW_FIELD(31, g.FishingPortTs[1], "0.000"),
    QW_FIELD(32, g.FishingPortTs[2], "0.000"),
    QW_FIELD(33, g.FishingPortTs[3], "0.000"),
    QW_FIELD(34, g.D3, "0.000"),
    QW_FIELD(35, g.RockBearingCapacities[0], "0.000"),
    QW_FIELD(36, g.RockBearingCapacities[1], "0.000"),
    QW_FIELD(37, g.RockBearingCapacities[2], "0.000"),
    QW_FIELD(38, g.RockBearingCapacities[3], "0.000"),
};
#undef QW_FIELD

// Hints 0-43 ("" where a code has none).
constexpr std::array<const char*, 44> kHints{
    "ＤS1：砂質土地盤の基礎の根入れ深さ－１   （壁体底面からの距離）(m)",
    "ＤS2：砂質土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)",
    "γa：基礎捨石の水上単位体積重量(kN/m3)",
    "γa’：基礎捨石の水中単位体積重量(kN/m3)",
    "ＤN1：粘性土地盤の基礎の根入れ深さ－１   （基礎捨石底面からの距離）(m)",
    "ＤN2：粘性土地盤の基礎の根入れ深さ－２   （海底面からの距離）(m)",
    "γb：基礎捨石下の層の水上単位体積重量(kN/m3)",
    "γb’：基礎捨石下の層の水中単位体積重量(kN/m3)",
    "γc：土かぶり用の水上単位体積重量(kN/m3)",
    // The submerged weight of the cover (the text reads "水上" by a slip).
    "γc’：土かぶり用の水中単位体積重量(kN/m3)",
    "β：形状係数  港湾基準(部分係数法)では1.0、漁港(安全率法)では0.5を入力します",
    "",
    "砂質土内部摩擦角 φ(度)  →をクリックすると計算値(左側)をコピーします",
    "支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします",
    "支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします",
    "粘着力増加係数 ｋ(kN/m3)",
    "粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)",
    "ＳＣＰ改良地盤の置換率 αs",
    "砂杭の水中単位体積重量 γs(kN/m3)",
    "砂杭の内部摩擦角 φs(度)",
    "砂杭の支持力係数 Ｎr  →をクリックすると計算値(左側)をコピーします",
    "砂杭の支持力係数 Ｎq  →をクリックすると計算値(左側)をコピーします",
    "砂杭間粘性土の粘着力増加係数 ｋ(kN/m3)",
    "砂杭間粘性土の粘着力基準高の地点での土の粘着力 ｃ(kN/㎡)",
    "",
    "",
    "海側のマウンド肩幅(m)",
    "海側のマウンド法面の水平距離(m)",
    "陸側のマウンド肩幅(m)",
    "陸側のマウンド法面の水平距離(m)",
    "海側の床掘り底面肩幅(m)",
    "海側の床掘り法面の水平距離(m)",
    "陸側の床掘り底面肩幅(m)",
    "陸側の床掘り法面の水平距離(m)",
    "",
    "岩盤の許容支持力 qa(kN/m2) 常時 を入力します",
    "岩盤の許容支持力 qa(kN/m2) 地震時 を入力します",
    "岩盤の許容支持力 qa(kN/m2) 波浪引波時 を入力します",
    "岩盤の許容支持力 qa(kN/m2) 津波引波時 を入力します",
    "",
    "",
    "φの算定式を選択します。土被り圧を考慮した式は、φ=25+3.2*(100N/(70+pvo'))^0.5 ",
    "次式 φ=25+3.2*(100N/(70+pvo'))^0.5 を用いて、N値からφを算定します。",
    "計算値の場合  Nq=(1+sinφ)/(1-sinφ)*exp(πtanφ) Nγ=(Nq-1)*tan(1.4φ)  支持力式のNq項はγ2D（Nq-1）",
};

// The GroundType code of a label text; -1 for any other text.
int TypeOfText(const std::string& text) {
  for (int t = 0; t < static_cast<int>(kTypeTexts.size()); ++t)
    if (text == kTypeTexts[t]) return t;
  return -1;
}

// Twips a caption takes: 100 a half-width character, 200 a full-width one.
int CaptionWidth(const char* utf8) {
  int w = 0;
  for (const char* p = utf8; *p; ++p) {
    // Only lead bytes add width, as continuation bytes from 0x80 to 0xBF match neither branch:
    // "ＤS1" gives 200 + 100 + 100 = 400.
    const unsigned char b = static_cast<unsigned char>(*p);
    if (b < 0x80) {
      w += 100;
    } else if (b >= 0xC0) {
      // Half-width katakana: U+FF61 to U+FF9F (EF BD A1 to EF BE 9F).
      const unsigned char b1 = static_cast<unsigned char>(p[1]);
      // p[2] is read only when p[1] is 0xBD and thus not the terminator, so the test stays inside
      // the string.
      const bool kana = b == 0xEF && (b1 == 0xBE || (b1 == 0xBD && p[2] != '\0' &&
                                                     static_cast<unsigned char>(p[2]) >= 0xA1));
      w += kana ? 100 : 200;
    }
  }
  return w;
}

}  // namespace

const char* GroundTypeText(int type) {
  return type >= 0 && type < static_cast<int>(kTypeTexts.size()) ? kTypeTexts[type] : "";
}

// Takes the zero-based list index. Formula 0 with N = 12 gives √144 + 15 = 27. The entered-value
// and overburden choices, and no choice at all, give 0, which txt_gm4_Change does not copy into
// the φ box. n must not be negative because of the root.
double PhiFromMeanN(int formula, double n) {
  switch (formula) {
    case 0:
      return std::sqrt(12 * n) + 15;
    case 1:
      return std::sqrt(12 * n) + 20;
    case 2:
      return std::sqrt(12 * n) + 25;
    case 3:
      return std::sqrt(20 * n) + 15;
    case 4:
      return std::sqrt(15 * n) + 15;
    default:
      return 0;
  }
}

void SandFactors(const model::DesignModel& m, double phi, bool computed, double& n_gamma,
                 double& n_q) {
  if (computed)
    model::CalcSjKeisu(m, phi, n_gamma, n_q);
  else
    model::GetSjKeisu(m, phi, n_gamma, n_q);
}

// Codes up to 38 are box numbers; 41 to 43 belong to the φ formula list, its button and the Nγ,Nq
// options. A code outside the table gives an empty text.
const char* GroundFieldHint(int code) {
  return code >= 0 && code < static_cast<int>(kHints.size()) ? kHints[code] : "";
}

// ---- building ----------------------------------------------------------------------------

void GroundPage::Build(mainwindow::Form1& form) {
  form_ = &form;
  BuildSectionList();
  BuildSectionDetail();
}

void GroundPage::ApplyOptions(const mainwindow::ProgramOptions& o) {
  inclined_plane_ = o.inclined_plane != 0;
}

// Takes the next index for a caption that is not looked up later. The numbers used by hand, 1 to
// 3, 17 to 19, 26 and 27, have to stay outside this running range.
void GroundPage::Caption(Parent parent, const char* text, int left, int top, int width) {
  Label& l = lbl_gm4.Load(next_caption_++, parent);
  l.Move(left, top, width, 210);
  l.SetCaption(text);
}

// Creates one input box and wires its events. The caption ends 60 twips left of the box: "γb" is
// 300 wide, so with left = 540 it starts at 180. A null caption adds none, for places where the
// caller made its own label.
TextBox& GroundPage::Field(Parent parent, int box, const char* caption, int left, int top,
                           int width) {
  if (caption) {
    const int w = std::max(300, CaptionWidth(caption));
    Caption(parent, caption, std::max(0, left - w - 60), top + 60, w);
  }
  TextBox& t = txt_gm4.Load(box, parent);
  t.Move(left, top, width, 270);
  t.SetAlignment(plat::qt::Align::Right);
  t.Change = [this, box] { txt_gm4_Change(box); };
  t.GotFocus = [this, box] { txt_gm4_GotFocus(box); };
  t.LostFocus = [this, box] { txt_gm4_LostFocus(box); };
  return t;
}

void GroundPage::BuildSectionList() {
  Frame& page = form_->fra_tb2(0);
  page.Move(120, 360, 11415, 6315);
  Label& count = lbl_gm3.Load(0, page);
  count.Move(510, 645, 1050, 210);
  count.SetCaption("検討断面数");
  cbo_gm3 = std::make_unique<ComboBox>(page, "cbo_gm3");
  cbo_gm3->Move(1680, 600, 855, 300);
  for (int c = 0; c <= 5; ++c) cbo_gm3->AddItem("   " + std::to_string(c));
  cbo_gm3->Click = [this] { cbo_gm3_Click(); };

  Frame& sections = fra_gm3.Load(0, page);
  sections.Move(480, 1080, 3972, 2940);
  sections.SetCaption("検討断面");
  for (int i = 0; i < 5; ++i) {
    OptionButton& o = opt_gm3.Load(i, sections);
    o.Move(240, 360 + 480 * i, 855, 255);
    o.SetCaption(kSectionCaptions[i]);
    o.Click = [this, i] { opt_gm3_Click(i); };
    // Label 0 is the count caption, so section i has label i + 1, the same number as its detail
    // tab.
    Label& l = lbl_gm3.Load(i + 1, sections);
    l.Move(1200, 360 + 480 * i, 2415, 300);
    l.SetBorder(true);
    l.SetCaption(kUnset);
    l.Change = [this, i] { lbl_gm3_Change(i + 1); };
  }
  Frame& types = fra_gm3.Load(1, page);
  types.Move(4800, 1080, 3012, 2940);
  types.SetCaption("断面ﾀｲﾌﾟ");
  for (int i = 5; i <= 10; ++i) {
    OptionButton& o = opt_gm3.Load(i, types);
    // As wide as the frame allows: the captions are wider in the fonts here.
    o.Move(240, 420 + 420 * (i - 5), 2700, 240);
    // Options 5 to 10 stand for types 1 to 6, an offset of 4 used across this page.
    o.SetCaption(kTypeTexts[i - 4]);
    o.Click = [this, i] { opt_gm3_Click(i); };
  }
}

void GroundPage::BuildSectionDetail() {
  Frame& page = form_->fra_tb2(1);
  page.Move(120, 360, 11475, 6435);
  pic_gm4 = std::make_unique<PictureBox>(page, "pic_gm4");
  pic_gm4->Move(240, 240, 5415, 2985);
  pic_gm4->SetBackColor(0x000000);
  pic_gm4->Paint = [this] { PaintPicture(); };

  constexpr std::array<const char*, 3> kLegendNames{"壁体底面", "砂質土面", "粘性土面"};
  for (int i = 0; i < 3; ++i) {
    Label& box = Shp_Sij.Load(i, page);
    box.Move(6060, 240 + 300 * i, 1995, 315);
    box.SetBorder(true);
    Label& name = Lbl_SijNm.Load(i, page);
    name.Move(6180, 300 + 300 * i, 915, 225);
    name.SetCaption(kLegendNames[i]);
    Label& level = Lbl_SijLv.Load(i, page);
    level.Move(7260, 300 + 300 * i, 700, 225);
    level.SetAlignment(plat::qt::Align::Right);
    level.SetCaption("-99.999");
    Label& line = Lne_Sij.Load(i, page);
    line.Move(7140, 240 + 300 * i, 15, 300);
    line.SetBackColor(0x000000);
  }

  auto frame = [&](int i, const char* caption, int l, int t, int w, int h) -> Frame& {
    Frame& f = fra_gm4.Load(i, page);
    f.Move(l, t, w, h);
    if (caption)
      f.SetCaption(caption);
    else
      f.SetBorder(false);
    return f;
  };
  // Built back to front: the later frame lies on top where two overlap.
  Frame& sand_depth = frame(3, nullptr, 6060, 1200, 1515, 855);
  Field(sand_depth, 0, "ＤS1", 540, 180);
  Label& ds2 = lbl_gm4.Load(1, sand_depth);
  ds2.Move(60, 600, 420, 210);
  ds2.SetCaption("ＤS2");
  Field(sand_depth, 1, nullptr, 540, 540);
  Frame& cover = frame(5, nullptr, 7860, 1680, 3315, 1155);
  Caption(cover, "土かぶり用", 2280, 180, 1000);
  Field(cover, 6, "γb", 540, 420);
  Field(cover, 7, "γb’", 540, 780);
  Field(cover, 8, "γc", 2280, 420);
  Field(cover, 9, "γc’", 2280, 780);
  // Over the cover frame: the strip they share holds only DN2 of the two.
  Frame& clay_depth = frame(4, nullptr, 7860, 1200, 1515, 855);
  Field(clay_depth, 4, "ＤN1", 540, 180);
  Field(clay_depth, 5, "ＤN2", 540, 540);
  Frame& forced = frame(9, "強制土被り用厚さ", 9600, 840, 1575, 855);
  Field(forced, 34, "Ｄ3", 540, 360);
  Label& ga = lbl_gm4.Load(2, page);
  ga.Move(6180, 2160, 400, 210);
  ga.SetCaption("γa");
  Field(page, 2, nullptr, 6600, 2100);
  Label& ga_sub = lbl_gm4.Load(3, page);
  ga_sub.Move(6180, 2520, 400, 210);
  ga_sub.SetCaption("γa’");
  Field(page, 3, nullptr, 6600, 2460);

  BuildSandFrame(frame(0, "砂質土地盤", 240, 3360, 4485, 2910));
  Frame& clay = frame(1, "粘性土地盤", 4860, 3360, 2985, 1485);
  Field(clay, 15, "粘着力増加係数 ｋ", 1800, 300);
  Field(clay, 16, "土の粘着力       ｃ", 1800, 660);
  Field(clay, 24, "粘着力基準高", 1800, 1020);
  // Shares its place with the clay frame; ShowGroundFigure hides one of them or moves this one.
  Frame& method = frame(7, "支持力検討方法－漁港基準", 4860, 3360, 3255, 1455);
  Frame& nq_term = frame(8, "許容支持力式のNq項のγの取り扱い", 4860, 4920, 3255, 1335);
  Caption(nq_term, "(上層地盤が有限の場合)", 420, 210, 2400);
  constexpr std::array<const char*, 4> kMethodCaptions{
      "旧基準の方法", "限界法肩幅より上層地盤が「有限」か「無限」を判定して検討",
      "基礎捨石のγaを使用する", "「基礎捨石のγa」と「在来地盤のγc」の小さい方を使用する"};
  for (int i = 0; i < 4; ++i) {
    OptionButton& o = Opt_gm4.Load(i, i < 2 ? method : nq_term);
    constexpr std::array<int, 4> kTops{420, 780, 540, 840};
    o.Move(240, kTops[i], 2895, i % 2 ? 480 : 255);
    o.SetCaption(kMethodCaptions[i]);
  }
  Frame& rock = frame(10, "岩盤", 6000, 3360, 2295, 2055);
  Caption(rock, "許容支持力 (kN/m2)", 240, 300, 1800);
  constexpr std::array<const char*, 4> kStates{"常時", "地震時", "波圧時", "津波時"};
  for (int i = 0; i < 4; ++i) Field(rock, 35 + i, kStates[i], 1140, 660 + 300 * i, 915);
  Frame& widths = frame(6, nullptr, 8220, 3360, 2715, 1455);
  constexpr std::array<const char*, 8> kWidths{"ｌ1", "ｓ1", "ｌ2", "ｓ2",
                                               "Tl1", "Tｓ1", "Tl2", "Tｓ2"};
  for (int i = 0; i < 8; ++i)
    Field(widths, 26 + i, kWidths[i], i < 4 ? 360 : 1740, 180 + 300 * (i % 4), 795);
  BuildScpFrame(frame(2, "ＳＣＰ改良地盤", 8280, 3360, 2820, 3000));

  // Runs after both soil frames are built, as buttons 0 to 2 and 5 come from the sand frame and 3
  // and 4 from the SCP frame.
  for (int i = 0; i < 6; ++i) {
    CommandButton& b = cmd_gm4(i);
    b.Click = [this, i] { cmd_gm4_Click(i); };
    b.GotFocus = [this, i] { cmd_gm4_GotFocus(i); };
  }
}

void GroundPage::BuildSandFrame(Frame& f) {
  Field(f, 10, "形状係数β", 1440, 240);
  Label& port = lbl_gm4.Load(next_caption_++, f);
  port.Move(2340, 240, 2000, 210);
  port.SetCaption("※港湾(部分係数法)  1.0");
  port.SetForeColor(0xFF0000);
  Label& fishing = lbl_gm4.Load(next_caption_++, f);
  fishing.Move(2520, 480, 1800, 210);
  fishing.SetCaption("漁港(安全率法) 0.5");
  fishing.SetForeColor(0xFF0000);
  Field(f, 11, "平均Ｎ値", 1440, 600);
  Caption(f, "φを求める式", 120, 1020, 1260);
  cbo_gm4 = std::make_unique<ComboBox>(f, "cbo_gm4");
  cbo_gm4->Move(1440, 960, 2715, 300);
  for (const char* item : kPhiFormulas) cbo_gm4->AddItem(item);
  cbo_gm4->Click = [this] { cbo_gm4_Click(); };
  cbo_gm4->GotFocus = [this] { cbo_gm4_GotFocus(); };

  // Makes one row with the computed value on the left, the copy button, and the input box. The
  // label, button and box numbers must match the tables in cmd_gm4_Click.
  auto computed = [&](int label, int button, int box, const char* name, int top) {
    Caption(f, name, 120, top + 60, 390);
    Label& l = lbl_gm4.Load(label, f);
    l.Move(510, top + 60, 525, 210);
    l.SetForeColor(0x000080);
    l.SetAlignment(plat::qt::Align::Right);
    l.SetCaption("0.00");
    CommandButton& b = cmd_gm4.Load(button, f);
    b.Move(1080, top, 300, 252);
    b.SetCaption("→");
    Field(f, box, nullptr, 1440, top);
  };
  computed(17, 0, 12, "φ", 1440);
  computed(18, 1, 13, "Ｎγ", 2040);
  computed(19, 2, 14, "Ｎq", 2400);
  CommandButton& estimate = cmd_gm4.Load(5, f);
  estimate.Move(2640, 1380, 1335, 375);
  estimate.SetCaption("φの算定");
  Fra_Jb_NrNq = std::make_unique<Frame>(f, "Fra_Jb_NrNq");
  Fra_Jb_NrNq->Move(2460, 1860, 1815, 915);
  Fra_Jb_NrNq->SetCaption("Nγ,Nqの算出");
  for (int i = 0; i < 2; ++i) {
    OptionButton& o = Opt_Jb_NrNq.Load(i, *Fra_Jb_NrNq);
    o.Move(240, 300 + 240 * i, 1500, 240);
    o.SetCaption(i == 0 ? "入力値（漁港）" : "計算値（港湾）");
    o.Click = [this, i] { Opt_Jb_NrNq_Click(i); };
    // The frame has no mouse events in the control layer: its hint shows on the options.
    o.GotFocus = [this] { Fra_Jb_NrNq_MouseMove(); };
  }
}

void GroundPage::BuildScpFrame(Frame& f) {
  Field(f, 17, "置換率         αs", 1680, 300, 840);
  Field(f, 18, "砂杭            γs", 1680, 660);
  Field(f, 19, "φs", 1680, 960);
  auto computed = [&](int label, int button, int box, const char* name, int top) {
    Caption(f, name, 120, top + 60, 390);
    Label& l = lbl_gm4.Load(label, f);
    l.Move(720 - 90, top + 60, 615, 255);
    l.SetForeColor(0x000080);
    l.SetAlignment(plat::qt::Align::Right);
    l.SetCaption("0.00");
    CommandButton& b = cmd_gm4.Load(button, f);
    b.Move(1320, top, 300, 252);
    b.SetCaption("→");
    Field(f, box, nullptr, 1680, top);
  };
  computed(26, 3, 20, "Ｎγ", 1260);
  computed(27, 4, 21, "Ｎq", 1560);
  Field(f, 22, "砂杭間粘性土  ｋ", 1680, 1920);
  Field(f, 23, "ｃ", 1680, 2220);
  Field(f, 25, "粘着力基準高", 1680, 2520);
}

// ---- the page protocol -------------------------------------------------------------------

model::DesignModel& GroundPage::Model() { return form_->Model(); }

// Val reads the leading number of the text, so an empty box counts as 0.
double GroundPage::Value(int box) const { return vb::Val(txt_gm4(box).Text()); }

// Makes sure the handler runs: an option already on would raise no click when set on again, so the
// handler is called directly.
void GroundPage::Check(OptionButton& o, void (GroundPage::*handler)(int), int index) {
  if (o.Value()) {
    (this->*handler)(index);
  } else {
    o.SetValue(true);
  }
}

void GroundPage::ShowGroundSections() { ShowSections(false); }

// Loads the page from the model. showing_ stays set to the end, so a section store set off by the
// control changes or the tab switch is ignored and cannot overwrite the fresh work copies.
void GroundPage::ShowSections(bool keep_open_section) {
  model::DesignModel& m = Model();
  showing_ = true;
  for (int i = 0; i < 5; ++i) m.GroundSectionsWork[i] = m.GroundSections[i];
  const int count = m.GroundSectionCount;
  // Setting the list to its present index would raise no click, so the handler is called in that
  // case; the labels below follow the same pattern.
  if (cbo_gm3->ListIndex() == count)
    cbo_gm3_Click();
  else
    cbo_gm3->SetListIndex(count);
  for (int i = 0; i < 5; ++i) {
    const int type = m.GroundSections[i].GroundType;
    const std::string caption = type >= 1 && type <= 6 ? opt_gm3(type + 4).Caption() : kUnset;
    if (lbl_gm3(i + 1).Caption() == caption)
      lbl_gm3_Change(i + 1);
    else
      lbl_gm3(i + 1).SetCaption(caption);
    opt_gm3(i).SetValue(false);
  }
  for (int i = 5; i <= 10; ++i) opt_gm3(i).SetValue(false);
  if (count > 0) {
    Check(opt_gm3(0), &GroundPage::opt_gm3_Click, 0);
    const int type = m.GroundSections[0].GroundType;
    if (type >= 1 && type <= 6) opt_gm3(type + 4).SetValue(true);
  }
  if (!keep_open_section) form_->tab_gm(1).SetTab(0);
  showing_ = false;
}

// Loads the detail frame from work copy s, counted from 0. Change handling is off until the boxes
// are filled, since a half-loaded section would compute from a mix of old and new values.
void GroundPage::ShowGroundSection(int s) {
  if (s < 0 || s > 4) return;
  model::GroundSection& g = Model().GroundSectionsWork[s];
  fields_loading_ = true;
  for (const GroundField& f : kFields) {
    txt_gm4(f.box).SetText(vb::Format(f.value(g), f.pattern));
    switch (f.box) {
      case 9: {
        // Stored formulas are counted from 1; anything outside 1 to 7 clears the list.
        const int index = g.PhiFormula >= 1 && g.PhiFormula <= 7 ? g.PhiFormula - 1 : -1;
        if (cbo_gm4->ListIndex() == index)
          cbo_gm4_Click();
        else
          cbo_gm4->SetListIndex(index);
        break;
      }
      case 14:
        if (g.NFactorSource == 0 || g.NFactorSource == 1) {
          Check(Opt_Jb_NrNq(g.NFactorSource), &GroundPage::Opt_Jb_NrNq_Click, g.NFactorSource);
        } else {
          for (int i = 0; i < 2; ++i) Opt_Jb_NrNq(i).SetValue(false);
        }
        break;
      case 29:
      case 33: {
        // Both cases share one body: box 29 leads to options 0 and 1, box 33 to options 2 and 3.
        const int code = f.box == 29 ? g.FishingPortBearingMethod : g.NqGammaRule;
        const int base = f.box == 29 ? 0 : 2;
        for (int i = base; i < base + 2; ++i) Opt_gm4(i).SetValue(code == i - base);
        break;
      }
      default:
        break;
    }
  }
  fields_loading_ = false;
  // Recomputes now that loading is over: 11 gives φ, 12 the sand factors and 19 the sand pile
  // factors. Stored negative values give way to computed ones above 0 at this point.
  for (int box : {11, 12, 19}) txt_gm4_Change(box);
}

void GroundPage::StoreGroundSection(int s) {
  if (showing_ || s < 0 || s > 4) return;
  model::GroundSection& g = Model().GroundSectionsWork[s];
  for (const GroundField& f : kFields) f.value(g) = Value(f.box);
  // No selection is index -1 and is stored as 0, which shows as no selection again.
  g.PhiFormula = static_cast<int16_t>(cbo_gm4->ListIndex() + 1);
  g.NFactorSource = Opt_Jb_NrNq(0).Value() ? 0 : 1;
  if (Opt_gm4(0).Value()) g.FishingPortBearingMethod = 0;
  if (Opt_gm4(1).Value()) g.FishingPortBearingMethod = 1;
  if (Opt_gm4(2).Value()) g.NqGammaRule = 0;
  if (Opt_gm4(3).Value()) g.NqGammaRule = 1;
}

// Takes the values from the work copies, so boxes typed in the open section count only after
// StoreGroundSection has run for it.
void GroundPage::StoreGroundSections() {
  model::DesignModel& m = Model();
  const int open = form_->tab_gm(1).Tab() - 1;  // the section whose boxes are shown, or -1
  for (int i = 0; i < 5; ++i) m.GroundSections[i] = m.GroundSectionsWork[i];
  m.GroundSectionCount = static_cast<int16_t>(cbo_gm3->ListIndex());
  for (int i = 0; i < 5; ++i) {
    // The type picked on the first tab is held only in the label, so it overrides the one in the
    // work copy; an unknown text leaves that one in place.
    const int type = TypeOfText(lbl_gm3(i + 1).Caption());
    if (type >= 0) m.GroundSections[i].GroundType = static_cast<int16_t>(type);
  }
  int n = 0;
  bool open_stays = false;
  // Moves typed sections down over the gaps. With types 1, 0, 3, 0, 0 section 2 goes to place 1
  // and n ends at 2; had section 2 been open, open_stays is false because it moved.
  for (int i = 0; i < 5; ++i) {
    if (m.GroundSections[i].GroundType == 0) continue;
    if (i == open) open_stays = n == i;
    if (n != i) m.GroundSections[n] = m.GroundSections[i];
    ++n;
  }
  for (int i = n; i < 5; ++i) m.GroundSections[i].GroundType = 0;
  // The chosen count is lowered to the typed sections but not raised: 4 chosen with two typed
  // gives 2, 1 chosen with three typed stays 1.
  if (m.GroundSectionCount > n) m.GroundSectionCount = static_cast<int16_t>(n);
  if (cbo_gm3->ListIndex() == n)
    cbo_gm3_Click();
  else
    cbo_gm3->SetListIndex(n);
  // A store (a save, a run, a trial) leaves the page as the user had it: the open
  // section's sub-tab stays, its boxes as typed, when the compaction left that section
  // in its place; otherwise the type tab opens.
  ShowSections(open_stays && open < m.GroundSectionCount &&
               form_->tab_gm(1).TabEnabled(open + 1));
}

// ---- sub-tab 0 ---------------------------------------------------------------------------

void GroundPage::cbo_gm3_Click() {
  // Enables the sections below the chosen count and clears the section options; then the first
  // section is selected, which also sets its type option. With a count of 3 and types on the first
  // two, tabs 1 and 2 are open and tab 3 waits for a type.
  const int c = cbo_gm3->ListIndex();
  plat::qt::TabStrip& tabs = form_->tab_gm(1);
  for (int i = 0; i < 5; ++i) {
    opt_gm3(i).SetValue(false);
    const bool on = i >= c ? false : true;
    opt_gm3(i).SetEnabled(on);
    lbl_gm3(i + 1).SetEnabled(on);
    tabs.SetTabEnabled(i + 1, on);
  }
  if (c > 0) Check(opt_gm3(0), &GroundPage::opt_gm3_Click, 0);
  for (int k = 1; k <= 5; ++k)
    if (lbl_gm3(k).Caption() == kUnset) tabs.SetTabEnabled(k, false);
}

// Works in two directions. Choosing a section shows its type by turning on the matching option;
// choosing a type writes its caption to the label of the selected section, and the label's Change
// then opens that tab.
void GroundPage::opt_gm3_Click(int index) {
  if (index >= 0 && index <= 4) {
    const std::string caption = vb::TrimBlanks(lbl_gm3(index + 1).Caption());
    if (caption == kUnset) {
      for (int i = 5; i <= 10; ++i) opt_gm3(i).SetValue(false);
      return;
    }
    for (int t = 1; t <= 6; ++t) {
      if (caption == opt_gm3(t + 4).Caption()) {
        opt_gm3(t + 4).SetValue(true);
        return;
      }
    }
  } else if (index >= 5 && index <= 10) {
    for (int s = 0; s < 5; ++s)
      if (opt_gm3(s).Value()) lbl_gm3(s + 1).SetCaption(opt_gm3(index).Caption());
  }
}

// Only ever enables a tab; disabling is left to cbo_gm3_Click. The list index is compared because
// a label beyond the chosen count must not open its tab.
void GroundPage::lbl_gm3_Change(int index) {
  if (index < 1 || index > 5) return;
  if (lbl_gm3(index).Caption() != kUnset && cbo_gm3->ListIndex() >= index)
    form_->tab_gm(1).SetTabEnabled(index, true);
}

// ---- the section-detail frame ------------------------------------------------------------

void GroundPage::cbo_gm4_Click() {
  // The φ button works only with the overburden formula. Change 11 is run next to recompute φ with
  // the new formula.
  cmd_gm4(5).SetEnabled(cbo_gm4->ListIndex() == kOverburdenFormula);
  txt_gm4_Change(11);
}

// Reads option 0 and not the argument. Factors can be typed only in the entered mode; change 12
// then refreshes both from the current φ.
void GroundPage::Opt_Jb_NrNq_Click(int) {
  const bool entered = Opt_Jb_NrNq(0).Value();
  txt_gm4(13).SetEnabled(entered);
  txt_gm4(14).SetEnabled(entered);
  txt_gm4_Change(12);
}

void GroundPage::cmd_gm4_Click(int index) {
  constexpr std::array<int, 5> kLabels{17, 18, 19, 26, 27};
  constexpr std::array<int, 5> kBoxes{12, 13, 14, 20, 21};
  if (index >= 0 && index <= 4) {
    // The labels carry two decimals, so the added zero turns "27.00" into "27.000".
    txt_gm4(kBoxes[index]).SetText(lbl_gm4(kLabels[index]).Caption() + "0");
    return;
  }
  if (index != 5) return;
  const int s = form_->sec_no - 1;
  if (s < 0 || s > 4) return;
  const FrictionAngleDialog& open = PageDialogs().friction_angle;
  if (!open) return;
  model::DesignModel& m = Model();
  model::PhiEstimation& profile = m.GroundSectionsWork[s];
  // The dialog edits a separate copy of the profile, so any result other than -1 leaves the
  // section untouched.
  m.PhiEstimationWork = profile;
  if (open(m, *form_) != -1) return;
  txt_gm4(12).SetText(vb::Format(m.PhiEstimationWork.TableValuesC[2], "0.000"));
  // The profile goes into the same record again: the store of the section leaves it alone.
  static_cast<model::PhiEstimation&>(m.GroundSectionsWork[s]) = m.PhiEstimationWork;
}

// Shows the factors for φ and fills a factor box only where it is negative, so typed factors
// survive a change of φ.
void GroundPage::SandFactorUpdate(double phi) {
  double n_gamma = 0, n_q = 0;
  SandFactors(Model(), phi, Opt_Jb_NrNq(1).Value(), n_gamma, n_q);
  lbl_gm4(18).SetCaption(vb::Format(n_gamma, "##0.00"));
  CopyComputed(13, lbl_gm4(18), nullptr);
  lbl_gm4(19).SetCaption(vb::Format(n_q, "##0.00"));
  CopyComputed(14, lbl_gm4(19), nullptr);
}

// A negative field takes its computed counterpart when that is above 0: the label's text
// with a "0" appended, or its value in `pattern`.
void GroundPage::CopyComputed(int box, const Label& computed, const char* pattern) {
  const double v = vb::Val(computed.Caption());
  // A box at -1 with a computed 12.34 becomes "12.340" without a pattern and "12.34" with
  // "##0.00"; a box at 0 or more is kept.
  if (Value(box) >= 0 || v <= 0) return;
  txt_gm4(box).SetText(pattern ? vb::Format(v, pattern) : computed.Caption() + "0");
}

// Passes a change on to what depends on it: N leads to φ, φ to Nγ and Nq, and the pile angle to
// its own two factors. Text set here may raise Change again; that ends because a filled box is no
// longer negative.
void GroundPage::txt_gm4_Change(int index) {
  if (fields_loading_) return;
  switch (index) {
    case 11: {
      const double n = Value(11);
      if (n <= 0) return;
      // One decimal is kept and a zero added: N = 12 with the first formula shows "27.00".
      lbl_gm4(17).SetCaption(vb::Format(PhiFromMeanN(cbo_gm4->ListIndex(), n), "##0.0") + "0");
      if (Value(12) < 0 && vb::Val(lbl_gm4(17).Caption()) > 0) {
        txt_gm4(12).SetText(lbl_gm4(17).Caption() + "0");
        SandFactorUpdate(Value(12));
      }
      break;
    }
    case 12:
      CopyComputed(12, lbl_gm4(17), "##0.000");
      SandFactorUpdate(Value(12));
      break;
    case 13:
      CopyComputed(13, lbl_gm4(18), "##0.00");
      break;
    case 14:
      CopyComputed(14, lbl_gm4(19), "##0.00");
      break;
    case 20:
      CopyComputed(20, lbl_gm4(26), "##0.00");
      break;
    case 21:
      CopyComputed(21, lbl_gm4(27), "##0.00");
      break;
    case 19: {
      double n_gamma = 0, n_q = 0;
      // Uses GetSjKeisu whatever the Nγ,Nq option says; that option covers only the sand factors.
      model::GetSjKeisu(Model(), Value(19), n_gamma, n_q);
      lbl_gm4(26).SetCaption(vb::Format(n_gamma, "##0.00"));
      CopyComputed(20, lbl_gm4(26), nullptr);
      lbl_gm4(27).SetCaption(vb::Format(n_q, "##0.00"));
      CopyComputed(21, lbl_gm4(27), nullptr);
      break;
    }
    default:
      break;
  }
}

// Rewrites the typed text in the box's own pattern. Boxes 0 and 4 hold the depths DS1 and DN1 from
// which the levels are worked out, so leaving them updates the legend.
void GroundPage::txt_gm4_LostFocus(int index) {
  const char* pattern = "###0.000";
  if (index == 11) pattern = "##0.0";
  if (index == 13 || index == 14 || index == 20 || index == 21) pattern = "##0.00";
  txt_gm4(index).SetText(vb::Format(Value(index), pattern));
  if (index == 0 || index == 4) LayoutGroundLevels(form_->tab_gm(1).Tab());
}

void GroundPage::txt_gm4_GotFocus(int index) {
  ShowGroundFieldHint(index);
  txt_gm4(index).SelectAll();
}

void GroundPage::cbo_gm4_GotFocus() { ShowGroundFieldHint(41); }

void GroundPage::cmd_gm4_GotFocus(int index) {
  if (index == 5) ShowGroundFieldHint(42);
}

void GroundPage::Fra_Jb_NrNq_MouseMove() { ShowGroundFieldHint(43); }

void GroundPage::ShowGroundFieldHint(int code) {
  form_->stv_gm->SetPanelText(1, GroundFieldHint(code));
}

// ---- figure and levels -------------------------------------------------------------------

void GroundPage::ShowGroundFigure(int t) {
  // t is the tab: 0 shows the type list and 1 to 5 the detail frame, arranged for the type that
  // section's label names.
  form_->fra_tb2(t == 0 ? 0 : 1).SetVisible(true);
  // Starts from one known state, frames shown except the forced cover, because the previous
  // section may have hidden or shown others; the cases below then list what to hide.
  for (int i = 0; i <= 10; ++i) fra_gm4(i).SetVisible(i != 9);
  lbl_gm4(1).SetVisible(true);
  txt_gm4(1).SetVisible(true);
  const int type = t >= 1 && t <= 5 ? TypeOfText(lbl_gm3(t).Caption()) : -1;
  const bool fishing = Model().DesignStandard == kFishingPort;
  std::vector<int> hidden;
  int picture = 0;
  switch (type) {
    case 0:
      form_->fra_tb2(1).SetVisible(false);
      break;
    case 1:
      if (fishing) {
        hidden = {1, 2, 4, 10};
        // Frames 6 and 7 move with the type: at the top here, where the clay frame is hidden, and
        // below that frame for clay ground, at 4920.
        fra_gm4(6).SetTop(3360);
        fra_gm4(7).SetTop(3360);
        picture = 8;
      } else {
        hidden = {1, 2, 4, 6, 7, 8, 10};
        picture = 1;
      }
      break;
    case 2:
      hidden = {2, 6, 7, 8, 10};
      picture = 2;
      break;
    case 3:
      if (fishing) {
        hidden = {0, 2, 3, 8, 10};
        fra_gm4(6).SetTop(4920);
        fra_gm4(7).SetTop(4920);
        // The forced cover thickness appears in this case only, and only with the inclined plane
        // option.
        fra_gm4(9).SetVisible(inclined_plane_);
        picture = 9;
      } else {
        hidden = {0, 2, 3, 6, 7, 8, 10};
        picture = 3;
      }
      break;
    case 4:
      hidden = {1, 6, 7, 8, 10};
      picture = 4;
      break;
    case 5:
      hidden = {0, 1, 4, 5, 6, 7, 8, 10};
      picture = 5;
      break;
    case 6:
      hidden = {0, 1, 2, 4, 5, 6, 7, 8};
      // Frame 3 remains for DS1, which sets the rock level, but its DS2 row is hidden.
      lbl_gm4(1).SetVisible(false);
      txt_gm4(1).SetVisible(false);
      picture = 10;
      break;
    default:
      break;
  }
  for (int i : hidden) fra_gm4(i).SetVisible(false);
  // Repaints only for a new picture; 0 means no picture was chosen, and the last number is kept.
  if (picture != 0 && picture != picture_) {
    picture_ = picture;
    pic_gm4->Refresh();
  }
  LayoutGroundLevels(t);
}

void GroundPage::LayoutGroundLevels(int t) {
  const double base = form_->View().WallBaseY;
  const double ds1 = Value(0), dn1 = Value(4);
  auto level = [](double v) { return vb::Format(v, "0.000"); };
  Lbl_SijNm(0).SetCaption("壁体底面");
  Lbl_SijLv(0).SetCaption(level(base));
  for (int i = 1; i <= 2; ++i) {
    // Undoes the hiding and shifting a former section type left behind.
    for (Label* l : {&Lbl_SijNm(i), &Lbl_SijLv(i), &Shp_Sij(i), &Lne_Sij(i)}) l->SetVisible(true);
    Lbl_SijNm(i).SetTop(300 + 300 * i);
    Lbl_SijLv(i).SetTop(300 + 300 * i);
  }
  auto row = [&](int i, const char* name, double v) {
    Lbl_SijNm(i).SetCaption(name);
    Lbl_SijLv(i).SetCaption(level(v));
  };
  auto hide = [&](int i, bool labels_only) {
    Lbl_SijNm(i).SetVisible(false);
    Lbl_SijLv(i).SetVisible(false);
    if (!labels_only) {
      Shp_Sij(i).SetVisible(false);
      Lne_Sij(i).SetVisible(false);
    }
  };
  // Label 0 stands in for a tab out of range; its text is no type, so no case matches and just the
  // base row is written.
  switch (TypeOfText(lbl_gm3(t >= 0 && t <= 5 ? t : 0).Caption())) {
    case 1:
      row(1, "砂質土面", base - ds1);
      hide(2, false);
      break;
    case 2:
      row(1, "砂質土面", base - ds1);
      row(2, "粘性土面", base - ds1 - dn1);
      break;
    case 3:
      // With clay only, the second row is moved up into the place of the first, whose box and line
      // stay while its texts are hidden; 600 is the first row's top.
      hide(1, true);
      row(2, "粘性土面", base - dn1);
      Lbl_SijNm(2).SetTop(600);
      Lbl_SijLv(2).SetTop(600);
      Shp_Sij(2).SetVisible(false);
      Lne_Sij(2).SetVisible(false);
      break;
    case 4:
      row(1, "砂質土面", base - ds1);
      row(2, "SCP地盤面", base - ds1 - dn1);
      break;
    case 5:
      row(1, "SCP地盤面", base - ds1);
      hide(2, false);
      break;
    case 6:
      row(1, "岩盤面", base - ds1);
      hide(2, false);
      break;
    default:
      break;
  }
}

void GroundPage::PaintPicture() {
  plat::Canvas& c = pic_gm4->Canvas();
  c.Cls();
  if (picture_ != 0) DrawGroundPicture(c, picture_, pic_gm4->ScaleWidth(), pic_gm4->ScaleHeight());
}

}  // namespace pages
